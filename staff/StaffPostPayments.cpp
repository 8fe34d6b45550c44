#include "staff/StaffPostPayments.h"

#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyRows.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/PaySupplements.h"
#include "staff/StaffSql.h"

#include <QCoreApplication>

namespace vc::staff {

namespace {

db::Database& attachment(db::Database* database) { return database ? *database : requireMainConnection(); }

db::StoredRowKey storedPaymentRow(const TStaffKey& staff, int id)
{
    return StaffRowKey(QStringLiteral("REG_SHTAT_OPL"), staff, {{QStringLiteral("REG_SHTAT_OPL_ID"), id}});
}

// The row's stored columns as they are written.
QVariantMap storedPaymentColumns(const TStaffPaymentRow& row)
{
    return {{QStringLiteral("DIC_OPL_ID"), isNullValue(row.Kind) ? QVariant() : QVariant(intValue(row.Kind))},
            {QStringLiteral("PROCENT"), isNullValue(row.Percent) ? QVariant() : QVariant(doubleValue(row.Percent))},
            {QStringLiteral("SUMMA"),
             isNullValue(row.Amount) ? QVariant() : QVariant::fromValue(moneyValue(row.Amount).rescaled(2))},
            {QStringLiteral("OPL_FROM"), row.From.isValid() ? QVariant(row.From) : QVariant()},
            {QStringLiteral("OPL_TO"), row.To.isValid() ? QVariant(row.To) : QVariant()},
            {QStringLiteral("SALARY_LIST"), isNullValue(row.SalaryList) ? QVariant() : QVariant(intValue(row.SalaryList))}};
}

} // namespace

QList<TStaffPaymentRow> ListStaffPaymentRows(const TStaffKey& staff, TPaymentView view, const QDate& fromLow,
                                             const QDate& fromHigh, const QDate& workingDate, db::Database* database)
{
    QString sql = QStringLiteral(
        "select k_opl.reg_shtat_opl_id, k_opl.dic_opl_id, k_opl.procent, k_opl.summa, k_opl.opl_from, k_opl.opl_to, "
        "k_opl.salary_list, o.nazva, t.nazva, v.nazva, s.stavka from reg_shtat_opl k_opl join reg_shtat s on "
        "k_opl.dic_oblast_id = s.dic_oblast_id and k_opl.gruppa = s.gruppa and k_opl.territoriy = s.territoriy and "
        "k_opl.nom_ustan = s.nom_ustan and k_opl.reg_shtat_id = s.reg_shtat_id left join dic_opl o on "
        "k_opl.dic_opl_id = o.dic_opl_id left join dic_vid_opl v on o.dic_vid_opl_id = v.dic_vid_opl_id left join "
        "dic_tip_opl t on o.dic_tip_opl_id = t.dic_tip_opl_id where ") +
                  staffWhere(QStringLiteral("k_opl."));
    QVariantMap p = staffParams(staff);
    if (fromLow.isValid()) {
        sql += QStringLiteral(" and k_opl.opl_from >= :low");
        p.insert(QStringLiteral("low"), fromLow);
    }
    if (fromHigh.isValid()) {
        sql += QStringLiteral(" and k_opl.opl_from <= :high");
        p.insert(QStringLiteral("high"), fromHigh);
    }
    if (view == TPaymentView::InForce) {
        sql += QStringLiteral(" and not (k_opl.opl_to is not null and k_opl.opl_to < :d)");
        p.insert(QStringLiteral("d"), workingDate);
    } else if (view == TPaymentView::Ended) {
        sql += QStringLiteral(" and (k_opl.opl_to is not null and k_opl.opl_to < :d)");
        p.insert(QStringLiteral("d"), workingDate);
    }
    sql += QStringLiteral(" order by k_opl.dic_opl_id, k_opl.opl_from");
    QList<TStaffPaymentRow> rows;
    db::Transaction tr(attachment(database), db::TransactionParams::readOnly());
    tr.start();
    db::Query q(tr.database(), tr);
    q.prepare(sql);
    q.setParams(p);
    q.execute();
    while (q.next()) {
        TStaffPaymentRow r;
        r.Staff = staff;
        r.Id = intValue(q.value(0));
        r.Kind = q.value(1);
        r.Percent = q.value(2);
        r.Amount = isNullValue(q.value(3)) ? QVariant() : QVariant::fromValue(moneyValue(q.value(3)));
        r.From = q.value(4).toDate();
        r.To = q.value(5).toDate();
        r.SalaryList = q.value(6);
        r.KindName = q.value(7).toString().trimmed();
        r.TypeName = q.value(8).toString().trimmed();
        r.ListColumnName = q.value(9).toString().trimmed();
        r.Rates = moneyValue(q.value(10));
        rows.append(r);
    }
    tr.commit();
    return rows;
}

void StoreStaffPaymentRow(TStaffPaymentRow& row, const TStaffPaymentRow* asRead, db::Database* database)
{
    db::Database& d = attachment(database);
    int id = row.Id;
    db::RunInTransaction(d, [&](db::Transaction& tr) {
        if (id > 0) {
            // a row read earlier: only what the user changed, while it is as read
            db::UpdateStoredRow(d, tr, storedPaymentRow(row.Staff, id), asRead ? storedPaymentColumns(*asRead) : QVariantMap(),
                                storedPaymentColumns(row));
            return;
        }
        id = intValue(scalarValue(tr, QStringLiteral("select coalesce(max(reg_shtat_opl_id), 0) + 1 from reg_shtat_opl "
                                                     "where ") + staffWhere(),
                                  staffParams(row.Staff))
                          .value_or(1));
        db::Query q(d, tr);
        q.prepare(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                 "reg_shtat_opl_id, dic_opl_id, procent, summa, opl_from, opl_to, salary_list) values "
                                 "(:dic_oblast_id, :gruppa, :territoriy, :nom_ustan, :reg_shtat_id, :id, :dic_opl_id, "
                                 ":procent, :summa, :opl_from, :opl_to, :salary_list)"));
        q.setParams(staffParams(row.Staff));
        q.setParam(QStringLiteral("id"), id);
        const QVariantMap columns = storedPaymentColumns(row);
        for (auto it = columns.begin(); it != columns.end(); ++it)
            q.setParam(it.key().toLower(), it.value());
        q.execute();
    });
    row.Id = id;
}

void DeleteStaffPaymentRow(const TStaffPaymentRow& asRead, db::Database* database)
{
    db::Database& d = attachment(database);
    db::RunInTransaction(d, [&](db::Transaction& tr) {
        db::DeleteStoredRow(d, tr, storedPaymentRow(asRead.Staff, asRead.Id), storedPaymentColumns(asRead));
    });
}

double StaffCategoryPercent(const TStaffKey& staff, int kind)
{
    if (kind != 101)
        return -1;
    int category = 6, type = -1, post = -1;
    db::Transaction tr(requireMainConnection(), db::TransactionParams::readOnly());
    tr.start();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select dic_med_prac_id, dic_kateg_id, k4_prof from reg_shtat where ") + staffWhere());
    q.setParams(staffParams(staff));
    q.execute();
    if (q.next()) {
        type = intValue(q.value(0));
        post = intValue(q.value(2));
        const int c = intValue(q.value(1));
        if (type != 3 && type != 6 && c >= 2 && c <= 4)
            category = c;
    }
    q.close();
    tr.commit();
    return GetCategoryBonusPercent(category, type, post);
}

QVariant StaffAddPayment(const TStaffKey& staff, db::Database* database)
{
    db::Transaction tr(attachment(database), db::TransactionParams::readOnly());
    tr.start();
    const auto v = scalarValue(tr, QStringLiteral("select addpayment from reg_shtat where ") + staffWhere(), staffParams(staff));
    tr.commit();
    return v && !isNullValue(*v) ? QVariant::fromValue(moneyValue(*v)) : QVariant();
}

void SetStaffAddPayment(const TStaffKey& staff, const db::Decimal& amount, const QVariant& asRead, db::Database* database)
{
    db::Database& d = attachment(database);
    const db::StoredRowKey row = StaffRowKey(QStringLiteral("REG_SHTAT"), staff);
    const QVariantMap read{{QStringLiteral("ADDPAYMENT"), asRead}};
    db::RunInTransaction(d, [&](db::Transaction& tr) {
        // the post locked and its top-up as the page showed it, even when the amount is the same
        db::CheckStoredRow(d, tr, row, read);
        db::UpdateStoredRow(d, tr, row, read, {{QStringLiteral("ADDPAYMENT"), QVariant::fromValue(amount.rescaled(2))}});
    });
}

} // namespace vc::staff

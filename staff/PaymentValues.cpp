#include "staff/PaymentValues.h"

#include "core/data/SqlText.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Money.h"
#include "core/rules/PaySupplements.h"
#include "core/rules/StaffTypeRules.h"
#include "core/settings/Settings.h"
#include "staff/SalaryRules.h"
#include "staff/StaffSql.h"

namespace vc::staff {

int TPaymentValueList::AddValue(int kind, const db::Decimal& value)
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].PaymentType == kind) {
            m_items[i].Value = DecimalAdd(m_items[i].Value, value);
            return i;
        }
    m_items.append({kind, value.rescaled(2)});
    return int(m_items.size()) - 1;
}

void TPaymentValueList::Append(const TPaymentValueList& other)
{
    for (const TPaymentValue& v : other.m_items)
        AddValue(v.PaymentType, v.Value);
}

db::Decimal TPaymentValueList::GetValue(const QList<int>& kinds) const
{
    db::Decimal sum(0, 2);
    for (const TPaymentValue& v : m_items)
        if (kinds.contains(v.PaymentType))
            sum = DecimalAdd(sum, v.Value);
    return sum;
}

namespace payments {

namespace {

db::Decimal exactPercent(const db::Decimal& value, double percent)
{
    const db::Decimal product = DecimalMul(value.rescaled(2), DecimalOf(percent, 6));
    return db::Decimal(product.units, product.scale + 2);
}

db::Decimal times(const db::Decimal& value, const db::Decimal& rates) { return DecimalMul(value, rates); }

db::Decimal storedSum(db::Transaction& tr, const SqlCondition& from)
{
    const auto v = scalarValue(tr, QStringLiteral("select sum(k_opl.summa) sm ") + from.text, from.params);
    return v ? moneyValue(*v) : db::Decimal(0, 2);
}

bool isHead(const QVariant& kSklad) { return kSklad.toString().trimmed() == QStringLiteral("керівник"); }

struct PostRow {
    int type = 0, kind = 0, componentId = 0, postCode = 0, staffType = 0, staffRowId = 0;
    double percent = 0;
    QString list;
    db::Decimal rates;
    bool head = false;
};

QList<PostRow> postRows(db::Transaction& tr, const TPostKey& post, const QDate& date, int paymentType)
{
    QString sql = QStringLiteral(
        "select o1.dic_tip_opl_id, o.dic_opl_id, o.reg_kadr_opl_id, o.procent, s.k4_prof, s.dic_med_prac_id, "
        "r.reg_shtat_id, o1.calculation_method, r.stavka, s.k_sklad from reg_kadr_opl o "
        "inner join dic_opl o1 on o.dic_opl_id = o1.dic_opl_id "
        "inner join reg_kadr_rabota r on r.dic_oblast_id = o.org_dic_oblast_id and r.gruppa = o.org_gruppa and "
        "r.territoriy = o.org_territoriy and r.nom_ustan = o.org_nom_ustan and r.reg_kadr_pd_id = o.org_reg_kadr_pd_id "
        "and r.reg_kadr_rabota_id = o.reg_kadr_rabota_id "
        "left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and "
        "s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
        "where o.org_dic_oblast_id = :dic_oblast_id and o.org_gruppa = :gruppa and o.org_territoriy = :territoriy and "
        "o.org_nom_ustan = :nom_ustan and o.org_reg_kadr_pd_id = :reg_kadr_pd_id "
        "and o.reg_kadr_rabota_id = :reg_kadr_rabota_id and (o.OPL_FROM <= :sDate or o.OPL_FROM is null) "
        "and (o.OPL_TO > :sDate or o.OPL_TO is null)");
    if (paymentType > 0)
        sql += QStringLiteral(" and o1.dic_tip_opl_id = :dic_tip_opl_id");
    sql += QStringLiteral(" order by o1.dic_tip_opl_id, o.dic_opl_id");
    std::unique_ptr<db::Query> qOwn;
    db::Query& q = preparedQuery(tr, sql, qOwn);
    q.setParams(workerParams(post.Worker));
    q.setParam(QStringLiteral("reg_kadr_rabota_id"), post.Post);
    q.setParam(QStringLiteral("sDate"), date);
    if (paymentType > 0)
        q.setParam(QStringLiteral("dic_tip_opl_id"), paymentType);
    q.execute();
    QList<PostRow> rows;
    while (q.next()) {
        PostRow r;
        r.type = intValue(q.value(0));
        r.kind = intValue(q.value(1));
        r.componentId = intValue(q.value(2));
        r.percent = doubleValue(q.value(3));
        r.postCode = intValue(q.value(4));
        r.staffType = intValue(q.value(5));
        r.staffRowId = intValue(q.value(6));
        r.list = q.value(7).toString().trimmed();
        r.rates = isNullValue(q.value(8)) ? db::Decimal(0, 2) : moneyValue(q.value(8));
        r.head = isHead(q.value(9));
        rows.append(r);
    }
    return rows;
}

int postCategory(db::Transaction& tr, const TPostKey& post, const PostRow& first, const QDate& date)
{
    int category = -1;
    TPaymentUtil::GetQualificationCategory(category, post.Worker, first.staffRowId, first.postCode, first.staffType,
                                           date, &tr);
    return category;
}

// A component's amount `all` (on the post's rates) counted into its group by its payment type:
// 2 an increase (`onRate` the amount on one rate), 3 a surcharge, 4 an allowance; and under
// its kind in the list of values, when one is kept.
void addToTotals(TPaymentTotals& out, int type, int kind, const db::Decimal& all, const db::Decimal& onRate)
{
    switch (type) {
    case 2:
        out.Increase = DecimalAdd(out.Increase, all);
        out.IncreaseOnRate = DecimalAdd(out.IncreaseOnRate, onRate);
        break;
    case 3:
        out.Surcharge = DecimalAdd(out.Surcharge, all);
        break;
    case 4:
        out.Allowance = DecimalAdd(out.Allowance, all);
        break;
    default:
        break;
    }
    if (out.Values)
        out.Values->AddValue(kind, all);
}

} // namespace

db::Decimal CalcPostPaymentAmount(const QString& calculationList, const TPostKey& post, bool useDic, const QDate& date,
                                  double percent, int payKind, int category, int staffRowId, int componentId,
                                  db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    // the post's staff row (the post names its institution in its org_ columns)
    std::unique_ptr<db::Query> qOwn;
    db::Query& q = preparedQuery(t, QStringLiteral("select s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan, s.dic_med_prac_id, s.k4_prof, "
                            "s.k_sklad from reg_kadr_rabota r join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id "
                            "and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = "
                            "r.org_nom_ustan and s.reg_shtat_id = :staff where ") +
             workerWhere(QStringLiteral("r.")) + QStringLiteral(" and r.reg_kadr_rabota_id = :post"), qOwn);
    q.setParams(workerParams(post.Worker));
    q.setParam(QStringLiteral("staff"), staffRowId);
    q.setParam(QStringLiteral("post"), post.Post);
    q.execute();
    TStaffKey staff{post.Worker.Institution, staffRowId};
    int staffType = 0, postCode = 0;
    bool head = false;
    if (q.next()) {
        staff.Institution = InstitutionKeyAt(q);
        staffType = intValue(q.value(4));
        postCode = intValue(q.value(5));
        head = isHead(q.value(6));
    }
    q.close();
    const db::Decimal salary =
        TPaymentUtil::GetStaffSalary(staff, date, GradesForCategory(category), false, useDic, false, &t);
    bool named = false;
    const SqlCondition from = GetWorkerPaymentSumSql(calculationList, post, componentId, named);
    db::Decimal base(0, 2);
    if (named) {
        if (payKind == paykind::Category) {
            if (staffType == 1 || staffType == 4 || postCode == 2006 || ((staffType == 2 || staffType == 5) && head)) {
                base = TPaymentUtil::GetMinimalWage(date, &t).MinimalWageCalc;
            } else {
                const auto v = scalarValue(t, QStringLiteral("select oklad from dic_tarif where dic_tarif_id = 1"));
                base = v ? moneyValue(*v) : db::Decimal(0, 2);
            }
        } else {
            base = salary;
        }
    }
    return RoundDecimal(exactPercent(DecimalAdd(storedSum(t, from), base), percent), 2);
}

db::Decimal GetCurrentWorkerPaymentByPost(const TPostKey& post, const QDate& date, int kind, bool increaseOnRate,
                                          bool surchargeOnRate, db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    const QList<PostRow> rows = postRows(t, post, date, 0);
    if (rows.isEmpty())
        return db::Decimal(0, 2);
    const int category = postCategory(t, post, rows.first(), date);
    db::Decimal total(0, 2);
    for (const PostRow& r : rows) {
        if (kind != -1 && r.kind != kind)
            continue;
        const db::Decimal v = RoundBonusAmount(CalcPostPaymentAmount(r.list, post, true, date, r.percent, r.kind,
                                                                     category, r.staffRowId, r.componentId, &t));
        if ((r.type == 2 && increaseOnRate) || ((r.type == 3 || r.type == 4) && surchargeOnRate))
            total = DecimalAdd(total, v);
        else
            total = DecimalAdd(total, RoundBonusAmount(times(v, r.rates)));
    }
    return RoundBonusAmount(total);
}

TPaymentTotals GetPaymentValues(const TPostKey& post, const QDate& date, bool useDic, bool byType, db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    TPaymentTotals out;
    const QList<PostRow> rows = postRows(t, post, date, 0);
    if (byType)
        out.Values = std::make_shared<TPaymentValueList>();
    if (rows.isEmpty())
        return out;
    int category = postCategory(t, post, rows.first(), date);
    if (category == -1 && !rows.first().head) {
        // a newly hired worker keeps his highest valid category for 36 months on the row
        QVariantMap p = workerParams(post.Worker);
        p.insert(QStringLiteral("staff"), rows.first().staffRowId);
        const auto hired = scalarValue(t,
                                       QStringLiteral("select first 1 priyiom_date_on from reg_kadr_rabota where "
                                                      "stan_zapisi <> '2' and reg_shtat_id = :staff and ") +
                                           workerWhere(),
                                       p);
        const QDate working = PayWorkingDate();
        if (hired && hired->toDate().isValid() && working < hired->toDate().addMonths(36)) {
            QVariantMap a = workerParams(post.Worker);
            a.insert(QStringLiteral("d"), working);
            const auto best = scalarValue(t,
                                          QStringLiteral("select first 1 dic_kateg_id from reg_kadr_attest where "
                                                         "termin_date_to >= :d and ") +
                                              workerWhere() +
                                              QStringLiteral(" order by dic_kateg_id desc, attest_nakaz_date desc, "
                                                             "termin_date_to desc"),
                                          a);
            category = best && !isNullValue(*best) ? intValue(*best) : -1;
        }
    }
    for (const PostRow& r : rows) {
        const db::Decimal v = RoundBonusAmount(CalcPostPaymentAmount(r.list, post, useDic, date, r.percent, r.kind,
                                                                     category, r.staffRowId, r.componentId, &t));
        addToTotals(out, r.type, r.kind, RoundBonusAmount(times(v, r.rates)), v);
    }
    out.Increase = RoundBonusAmount(out.Increase);
    out.IncreaseOnRate = RoundBonusAmount(out.IncreaseOnRate);
    out.Surcharge = RoundBonusAmount(out.Surcharge);
    out.Allowance = RoundBonusAmount(out.Allowance);
    return out;
}

db::Decimal GetTypeSum(const TPostKey& post, const QDate& date, int paymentType, db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    const QList<PostRow> rows = postRows(t, post, date, paymentType);
    if (rows.isEmpty())
        return db::Decimal(0, 2);
    const int category = postCategory(t, post, rows.first(), date);
    db::Decimal sum(0, 2);
    for (const PostRow& r : rows)
        sum = DecimalAdd(sum, CalcPostPaymentAmount(r.list, post, true, date, r.percent, r.kind, category,
                                                    r.staffRowId, r.componentId, &t));
    return RoundBonusAmount(sum);
}

db::Decimal GetStaffPaymentValue(const TStaffKey& staff, int payKind, double percent, db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    const QDate date = PayWorkingDate();
    std::unique_ptr<db::Query> qOwn;
    db::Query& q = preparedQuery(t, QStringLiteral("select dic_med_prac_id, k4_prof, dic_kateg_id from reg_shtat where ") + staffWhere(), qOwn);
    q.setParams(staffParams(staff));
    q.execute();
    int staffType = 0, postCode = 0, category = 0;
    if (q.next()) {
        staffType = intValue(q.value(0));
        postCode = intValue(q.value(1));
        category = intValue(q.value(2));
    }
    q.close();
    const bool others = staffType == 6 && !IsDoctorLikePost(postCode);
    TSettings* s = TSettings::GetInstance();
    const bool average = others ? s->intValue(TIniSetting::vl4OthersVacanciesCalculatingMethod) == 0
                                : s->intValue(TIniSetting::vlVacanciesCalculatingMethod) == 0;
    const db::Decimal salary =
        TPaymentUtil::GetStaffSalary(staff, date, GradesForCategory(category), average, false, true, &t);
    const auto listValue = scalarValue(t, QStringLiteral("select calculation_method from dic_opl where dic_opl_id = :k"),
                                       {{QStringLiteral("k"), payKind}});
    const QString list = listValue && !isNullValue(*listValue) ? listValue->toString().trimmed() : QString();
    if (list.isEmpty())
        return db::Decimal(0, 2);
    bool named = false;
    const SqlCondition from = StaffPaysOfListSql(list, staff, date, named);
    db::Decimal sum = storedSum(t, from);
    if (named) {
        bool doctors = false;
        if (payKind == paykind::Category) {
            const auto cnt = scalarValue(
                t,
                QStringLiteral("select count(reg_shtat_id) cnt from reg_shtat where ((dic_med_prac_id = 1) or "
                               "(dic_med_prac_id = 4) or (k_sklad = 'керівник' and (dic_med_prac_id = 2 or "
                               "dic_med_prac_id = 5)) or (k4_prof = 2006)) and ") +
                    staffWhere(),
                staffParams(staff));
            doctors = cnt && intValue(*cnt) >= 1;
        }
        sum = DecimalAdd(sum, doctors ? TPaymentUtil::GetMinimalWage(date, &t).MinimalWageCalc : salary);
    }
    return RoundBonusAmount(exactPercent(sum, percent));
}

TPaymentTotals GetStaffPaymentValues(const TStaffKey& staff, const QDate& date, bool byType, double rates,
                                     db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    TPaymentTotals out;
    if (byType)
        out.Values = std::make_shared<TPaymentValueList>();
    struct Item {
        int kind, type;
        double percent;
        db::Decimal rates;
    };
    QList<Item> items;
    {
        std::unique_ptr<db::Query> qOwn;
        db::Query& q = preparedQuery(t, QStringLiteral("select o.dic_opl_id, d.dic_tip_opl_id, o.procent, s.stavka from reg_shtat_opl o "
                                "left join dic_opl d on o.dic_opl_id = d.dic_opl_id left join reg_shtat s on "
                                "s.dic_oblast_id = o.dic_oblast_id and s.gruppa = o.gruppa and s.territoriy = "
                                "o.territoriy and s.nom_ustan = o.nom_ustan and s.reg_shtat_id = o.reg_shtat_id where ") +
                 staffWhere(QStringLiteral("o.")) +
                 QStringLiteral(" and o.salary_list = 1 and (o.OPL_FROM <= :d or o.OPL_FROM is null) and "
                                "(o.OPL_TO > :d or o.OPL_TO is null) order by o.dic_opl_id"), qOwn);
        q.setParams(staffParams(staff));
        q.setParam(QStringLiteral("d"), date);
        q.execute();
        while (q.next())
            items.append({intValue(q.value(0)), intValue(q.value(1)), doubleValue(q.value(2)), moneyValue(q.value(3))});
    }
    for (const Item& it : items) {
        const db::Decimal r = rates == -1 ? it.rates : DecimalOf(rates, 4);
        const db::Decimal v = GetStaffPaymentValue(staff, it.kind, it.percent, &t);
        addToTotals(out, it.type, it.kind, RoundBonusAmount(times(v, r)), RoundBonusAmount(v));
    }
    return out;
}

} // namespace payments

} // namespace vc::staff

#include "staff/PaymentRows.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/Formatting.h"
#include "core/rules/Money.h"
#include "core/rules/PayServices.h"
#include "core/rules/PaySupplements.h"
#include "core/settings/Settings.h"
#include "staff/SalaryRules.h"
#include "staff/StaffSql.h"

#include <optional>

namespace vc::staff {

namespace {

// Runs `f` in `tr`, or in a transaction of its own that is committed after it (rolled back and
// the failure raised on an error).
template <class F>
auto inTransaction(db::Transaction* tr, F&& f)
{
    if (tr)
        return f(*tr);
    return db::RunInTransaction(requireMainConnection(), f);
}

// Both institution keys and both worker columns of a post's pay rows, and the post.
QString postRowsWhere()
{
    return QStringLiteral("dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and territoriy = :territoriy and "
                          "nom_ustan = :nom_ustan and reg_kadr_pd_id = :reg_kadr_pd_id and "
                          "org_dic_oblast_id = :dic_oblast_id and org_gruppa = :gruppa and "
                          "org_territoriy = :territoriy and org_nom_ustan = :nom_ustan and "
                          "org_reg_kadr_pd_id = :reg_kadr_pd_id and reg_kadr_rabota_id = :reg_kadr_rabota_id");
}

QVariantMap postRowsParams(const TPostKey& post)
{
    QVariantMap p = workerParams(post.Worker);
    p.insert(QStringLiteral("reg_kadr_rabota_id"), post.Post);
    return p;
}

int execute(db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    db::Query q(tr.database(), tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    return int(q.rowsAffected());
}

struct PostInfo {
    bool found = false;
    QDate hired;
    int staffRowId = 0;
};

PostInfo readPost(db::Transaction& tr, const TPostKey& post)
{
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select priyiom_date_on, reg_shtat_id from reg_kadr_rabota where ") + workerWhere() +
              QStringLiteral(" and reg_kadr_rabota_id = :reg_kadr_rabota_id"));
    q.setParams(postRowsParams(post));
    q.execute();
    PostInfo info;
    if (q.next()) {
        info.found = true;
        info.hired = q.value(0).toDate();
        info.staffRowId = intValue(q.value(1));
    }
    return info;
}

QString removeScopeLine(TRemoveScope scope)
{
    switch (scope) {
    case TRemoveScope::OpenOnly:
        return QStringLiteral(" and (opl_to is null)");
    case TRemoveScope::InForceOnDate:
        return QStringLiteral(" and ((opl_to is null) or (opl_to >= :closedate))");
    case TRemoveScope::All:
        break;
    }
    return QString();
}

QString calculationList(db::Transaction& tr, int kind)
{
    const auto v = scalarValue(tr, QStringLiteral("select calculation_method from dic_opl where dic_opl_id = :k"),
                               {{QStringLiteral("k"), kind}});
    return v && !isNullValue(*v) ? v->toString() : QString();
}

db::Decimal postAmount(db::Transaction& tr, const TPostKey& post, int staffRowId, int category, int kind,
                       double percent)
{
    db::Query q(tr.database(), tr);
    return RoundDecimal(
               CalcWorkerPaymentAmount(calculationList(tr, kind), post, 0, staffRowId, qMax(category, 0), kind, percent, q, tr),
               2)
        .rescaled(2);
}

// Computes and, unless `calcOnly`, writes a supplement of a post: open from the hire date, or
// over [from, to] when given.
TSupplement postSupplement(db::Transaction* tr, const TPostKey& post, const PostInfo& info, int category, int kind,
                           double percent, bool calcOnly, const QDate& from = QDate(), const QDate& to = QDate())
{
    TSupplement s;
    if (percent <= 0)
        return s;
    return inTransaction(tr, [&](db::Transaction& t) {
        s.Percent = percent;
        s.Value = postAmount(t, post, info.staffRowId, category, kind, percent);
        s.Applies = true;
        if (!calcOnly) {
            s.Outcome = TPaymentRows::SetPayment(&t, post, kind, from.isValid() ? from : info.hired, to, percent, s.Value);
            if (s.Outcome == TWriteOutcome::Skipped) {
                // a row of the kind already in force: nothing granted now
                s.Applies = false;
                s.Value = db::Decimal(0, 2);
            }
        }
        return s;
    });
}

// Whether the rows of `table` (a post's or a staff row's pay components) that `where` chooses,
// with the values of `params`, hold one of `kind` still in force on `date`.
bool holdsKindInForce(db::Transaction& t, const QString& table, const QString& where, QVariantMap params, int kind,
                      const QDate& date)
{
    params.insert(QStringLiteral("dic_opl_id"), kind);
    params.insert(QStringLiteral("d"), date);
    const auto count = scalarValue(t,
                                   QStringLiteral("select count(%1_id) from %1 where ").arg(table) + where +
                                       QStringLiteral(" and dic_opl_id = :dic_opl_id and (opl_to is null or opl_to >= :d)"),
                                   params);
    return count && intValue(*count) > 0;
}

int experienceYears(const TWorkerKey& worker, int kind, const QDate& date)
{
    const auto e = GetExperience(worker, kind, date);
    return e ? e->years : 0;
}

} // namespace

TWriteOutcome TPaymentRows::SetPayment(db::Transaction* tr, const TPostKey& post, int kind, const QDate& date,
                                       const QDate& endDate, double percent, const db::Decimal& amount,
                                       const QString& orderNumber, const QDate& orderDate)
{
    return inTransaction(tr, [&](db::Transaction& t) {
        if (holdsKindInForce(t, QStringLiteral("reg_kadr_opl"), postRowsWhere(), postRowsParams(post), kind, date))
            return TWriteOutcome::Skipped;
        const PostInfo info = readPost(t, post);
        QDate from = date;
        if (info.hired.isValid() && from < info.hired)
            from = info.hired;
        const auto maxId = scalarValue(t, QStringLiteral("select max(reg_kadr_opl_id) from reg_kadr_opl where ") +
                                              workerWhere(),
                                       workerParams(post.Worker));
        const int id = (maxId ? intValue(*maxId) : 0) + 1;
        const bool withOrder = !orderNumber.trimmed().isEmpty() && orderDate.isValid() &&
                               !(info.hired.isValid() && orderDate < info.hired);
        db::Query q(t.database(), t);
        q.prepare(QStringLiteral("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                 "reg_kadr_opl_id, reg_kadr_pd_id, org_dic_oblast_id, org_gruppa, org_territoriy, "
                                 "org_nom_ustan, dic_opl_id, procent, summa, opl_from, opl_to, org_reg_kadr_pd_id, "
                                 "reg_kadr_rabota_id, nakaz_nom, nakaz_data) values (:dic_oblast_id, :gruppa, "
                                 ":territoriy, :nom_ustan, :reg_kadr_opl_id, :reg_kadr_pd_id, :dic_oblast_id, :gruppa, "
                                 ":territoriy, :nom_ustan, :dic_opl_id, :procent, :summa, :opl_from, :opl_to, "
                                 ":reg_kadr_pd_id, :reg_kadr_rabota_id, :nakaz_nom, :nakaz_data)"));
        q.setParams(postRowsParams(post));
        q.setParam(QStringLiteral("reg_kadr_opl_id"), id);
        q.setParam(QStringLiteral("dic_opl_id"), kind);
        q.setParam(QStringLiteral("procent"), RoundToDecimals(percent, 2));
        q.setParam(QStringLiteral("summa"), QVariant::fromValue(amount.rescaled(2)));
        q.setParam(QStringLiteral("opl_from"), from);
        q.setParam(QStringLiteral("opl_to"), endDate.isValid() ? QVariant(endDate) : QVariant());
        q.setParam(QStringLiteral("nakaz_nom"), withOrder ? QVariant(orderNumber.trimmed()) : QVariant());
        q.setParam(QStringLiteral("nakaz_data"), withOrder ? QVariant(orderDate) : QVariant());
        q.execute();
        return TWriteOutcome::Written;
    });
}

TWriteOutcome TPaymentRows::SetStaffPayment(db::Transaction* tr, const TStaffKey& staff, int kind, const QDate& date,
                                            const QDate& endDate, double percent, const db::Decimal& amount)
{
    return inTransaction(tr, [&](db::Transaction& t) {
        if (holdsKindInForce(t, QStringLiteral("reg_shtat_opl"), staffWhere(), staffParams(staff), kind, date))
            return TWriteOutcome::Skipped;
        const auto maxId = scalarValue(t, QStringLiteral("select max(reg_shtat_opl_id) from reg_shtat_opl where ") +
                                              staffWhere(),
                                       staffParams(staff));
        db::Query q(t.database(), t);
        q.prepare(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                 "reg_shtat_id, reg_shtat_opl_id, dic_opl_id, procent, summa, opl_from, opl_to, "
                                 "salary_list) values (:dic_oblast_id, :gruppa, :territoriy, :nom_ustan, "
                                 ":reg_shtat_id, :reg_shtat_opl_id, :dic_opl_id, :procent, :summa, :opl_from, "
                                 ":opl_to, 1)"));
        q.setParams(staffParams(staff));
        q.setParam(QStringLiteral("reg_shtat_opl_id"), (maxId ? intValue(*maxId) : 0) + 1);
        q.setParam(QStringLiteral("dic_opl_id"), kind);
        q.setParam(QStringLiteral("procent"), RoundToDecimals(percent, 2));
        q.setParam(QStringLiteral("summa"), QVariant::fromValue(amount.rescaled(2)));
        q.setParam(QStringLiteral("opl_from"), date);
        q.setParam(QStringLiteral("opl_to"), endDate.isValid() ? QVariant(endDate) : QVariant());
        q.execute();
        return TWriteOutcome::Written;
    });
}

int TPaymentRows::ClosePayment(db::Transaction& tr, const TPostKey& post, int kind, const QDate& date,
                               const QString& orderNumber, const QDate& orderDate)
{
    const bool withOrder = !orderNumber.trimmed().isEmpty() && orderDate.isValid();
    QVariantMap p = postRowsParams(post);
    p.insert(QStringLiteral("dic_opl_id"), kind);
    p.insert(QStringLiteral("opl_to_new"), date);
    if (withOrder) {
        p.insert(QStringLiteral("nakaz_nom0"), orderNumber.trimmed());
        p.insert(QStringLiteral("nakaz_data0"), orderDate);
    }
    return execute(tr,
                   QStringLiteral("update reg_kadr_opl set opl_to = :opl_to_new") +
                       (withOrder ? QStringLiteral(", nakaz_nom0 = :nakaz_nom0, nakaz_data0 = :nakaz_data0")
                                  : QString()) +
                       QStringLiteral(" where ") + postRowsWhere() +
                       QStringLiteral(" and dic_opl_id = :dic_opl_id and (opl_to is null)"),
                   p);
}

int TPaymentRows::CloseStaffPayment(db::Transaction& tr, const TStaffKey& staff, int kind, const QDate& date)
{
    QVariantMap p = staffParams(staff);
    p.insert(QStringLiteral("dic_opl_id"), kind);
    p.insert(QStringLiteral("opl_to_new"), date);
    return execute(tr,
                   QStringLiteral("update reg_shtat_opl set opl_to = :opl_to_new where ") + staffWhere() +
                       QStringLiteral(" and dic_opl_id = :dic_opl_id and (opl_to is null)"),
                   p);
}

namespace {

// Deletes the pays of the kind in `table` of the rows `rowsWhere` names (with `rowsParams`), those
// of the scope.
int removePays(db::Transaction& tr, const QString& table, const QString& rowsWhere, QVariantMap rowsParams, int kind,
               const QDate& date, TRemoveScope scope)
{
    rowsParams.insert(QStringLiteral("dic_opl_id"), kind);
    if (scope == TRemoveScope::InForceOnDate)
        rowsParams.insert(QStringLiteral("closedate"), date);
    return execute(tr,
                   QStringLiteral("delete from ") + table + QStringLiteral(" where ") + rowsWhere +
                       QStringLiteral(" and dic_opl_id = :dic_opl_id") + removeScopeLine(scope),
                   rowsParams);
}

} // namespace

int TPaymentRows::RemovePayment(db::Transaction& tr, const TPostKey& post, int kind, const QDate& date,
                                TRemoveScope scope)
{
    return removePays(tr, QStringLiteral("reg_kadr_opl"), postRowsWhere(), postRowsParams(post), kind, date, scope);
}

int TPaymentRows::RemoveStaffPayment(db::Transaction& tr, const TStaffKey& staff, int kind, const QDate& date,
                                     TRemoveScope scope)
{
    return removePays(tr, QStringLiteral("reg_shtat_opl"), staffWhere(), staffParams(staff), kind, date, scope);
}

double TPaymentRows::SeniorityPercent(int years)
{
    auto* s = TSettings::GetInstance();
    if (years >= 20)
        return s->doubleValue(TIniSetting::vlSeniorityBonus20);
    if (years >= 10)
        return s->doubleValue(TIniSetting::vlSeniorityBonus10);
    if (years >= 3)
        return s->doubleValue(TIniSetting::vlSeniorityBonus3);
    return 0;
}

double TPaymentRows::DriverPercent(int years)
{
    auto* s = TSettings::GetInstance();
    if (years >= 7)
        return s->doubleValue(TIniSetting::vlDriverBonusEx20);
    if (years >= 5)
        return s->doubleValue(TIniSetting::vlDriverBonusEx10);
    if (years >= 3)
        return s->doubleValue(TIniSetting::vlDriverBonusEx3);
    return 0;
}

TSupplement TPaymentRows::SetDiplomPayment(db::Transaction* tr, const TPostKey& post, const QDate& date, int category,
                                           bool calcOnly)
{
    db::Transaction& read = tr ? *tr : requireDefaultTransaction();
    QVariantMap p = workerParams(post.Worker);
    p.insert(QStringLiteral("yes"), QStringLiteral("так"));
    p.insert(QStringLiteral("medical"), QStringLiteral("медична"));
    p.insert(QStringLiteral("since"), date.addMonths(-60));
    const auto issued = scalarValue(read,
                                    QStringLiteral("select first 1 diplom_vid_date from reg_kadr_obraz where "
                                                   "diplom_vidznaka = :yes and dic_riven_osvit_id = 1 and "
                                                   "med_not = :medical and ") +
                                        workerWhere() + QStringLiteral(" and diplom_vid_date >= :since order by "
                                                                       "diplom_vid_date"),
                                    p);
    if (!issued || isNullValue(*issued))
        return {};
    const PostInfo info = readPost(read, post);
    if (!info.found)
        return {};
    const auto percent = scalarValue(read, QStringLiteral("select procent from dic_opl where dic_opl_id = 103"));
    const QDate from = issued->toDate();
    return postSupplement(tr, post, info, category, paykind::FixedPercent,
                          percent ? RoundToDecimals(doubleValue(*percent), 2) : 0, calcOnly, from, from.addMonths(60));
}

TSupplement TPaymentRows::SetExperienceDoctorPayment(db::Transaction* tr, const TPostKey& post, const QDate& date,
                                                     int category, bool calcOnly)
{
    db::Transaction& read = tr ? *tr : requireDefaultTransaction();
    const PostInfo info = readPost(read, post);
    if (!info.found || info.staffRowId < 1)
        return {};
    const double percent = SeniorityPercent(experienceYears(post.Worker, 2, date));
    return postSupplement(tr, post, info, category, paykind::MedicalSeniority, percent, calcOnly);
}

TSupplement TPaymentRows::SetExperienceDriverPayment(db::Transaction* tr, const TPostKey& post, const QDate& date,
                                                     int category)
{
    db::Transaction& read = tr ? *tr : requireDefaultTransaction();
    const PostInfo info = readPost(read, post);
    if (!info.found || info.staffRowId < 1)
        return {};
    const double percent = DriverPercent(experienceYears(post.Worker, 5, date));
    return postSupplement(tr, post, info, category, paykind::DriverContinuity, percent, false);
}

TSupplement TPaymentRows::SetHeadPayment(db::Transaction* tr, const TPostKey& post, const QDate& date, int category,
                                         bool calcOnly)
{
    Q_UNUSED(date);
    db::Transaction& read = tr ? *tr : requireDefaultTransaction();
    QVariantMap p = workerParams(post.Worker, QStringLiteral("w_"));
    p.insert(QStringLiteral("post"), post.Post);
    p.insert(QStringLiteral("head"), QStringLiteral("керівник"));
    const auto head = scalarValue(read,
                                  QStringLiteral("select r.reg_shtat_id from reg_kadr_rabota r join reg_shtat s on "
                                                 "s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and "
                                                 "s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and "
                                                 "s.reg_shtat_id = r.reg_shtat_id where ") +
                                      workerWhere(QStringLiteral("r."), QStringLiteral("w_")) +
                                      QStringLiteral(" and r.reg_kadr_rabota_id = :post and s.k_sklad = :head"),
                                  p);
    if (!head)
        return {};
    const PostInfo info = readPost(read, post);
    const double percent = GetAutoBonusPercent(paykind::Category, post, &read);
    return postSupplement(tr, post, info, category, paykind::Category, percent, calcOnly);
}

TSupplement TPaymentRows::SetHeadSubdivisionPayment(db::Transaction* tr, const TPostKey& post, const QDate& date,
                                                    int category, bool calcOnly)
{
    Q_UNUSED(date);
    db::Transaction& read = tr ? *tr : requireDefaultTransaction();
    QVariantMap p = workerParams(post.Worker, QStringLiteral("w_"));
    p.insert(QStringLiteral("post"), post.Post);
    db::Query q(read.database(), read);
    q.prepare(QStringLiteral("select s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan, s.dic_podrazd_id from "
                             "reg_kadr_rabota r join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and "
                             "s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and "
                             "s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id where ") +
              workerWhere(QStringLiteral("r."), QStringLiteral("w_")) +
              QStringLiteral(" and r.reg_kadr_rabota_id = :post and s.k4_prof = 301"));
    q.setParams(p);
    q.execute();
    if (!q.next())
        return {};
    const TInstitutionKey institution = InstitutionKeyAt(q);
    const int subdivision = intValue(q.value(4));
    q.close();
    const PostInfo info = readPost(read, post);
    const double percent = GetHeadBonusPercent(institution, subdivision, false);
    return postSupplement(tr, post, info, category, paykind::HeadOfSubdivision, percent, calcOnly);
}

TSupplement TPaymentRows::SetHeadSubdivisionStaffPayment(db::Transaction* tr, const TStaffKey& staff, const QDate& date,
                                                         int category, bool calcOnly)
{
    Q_UNUSED(category);
    db::Transaction& read = tr ? *tr : requireDefaultTransaction();
    const auto sub = scalarValue(read, QStringLiteral("select dic_podrazd_id from reg_shtat where ") + staffWhere(),
                                 staffParams(staff));
    if (!sub || staff.Staff < 1)
        return {};
    TSupplement s;
    s.Percent = GetHeadBonusPercent(staff.Institution, intValue(*sub), false);
    if (s.Percent <= 0)
        return {};
    // the percentage of the row's salary, to kopecks
    const db::Decimal salary = TPaymentUtil::GetStaffSalary(staff, date, 0, false, calcOnly, true, &read);
    s.Value = RoundDecimal(PercentOf(salary, s.Percent, 6), 2).rescaled(2);
    s.Applies = true;
    if (!calcOnly)
        s.Outcome = SetStaffPayment(tr, staff, paykind::HeadOfSubdivision, date, QDate(), s.Percent, s.Value);
    return s;
}

} // namespace vc::staff

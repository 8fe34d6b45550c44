#include "core/rules/PaySupplements.h"

#include "core/data/TmpQuery.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/Formatting.h"
#include "core/rules/Lookups.h"

#include <memory>
#include "core/rules/Money.h"
#include "core/rules/PayServices.h"
#include "core/rules/RulesSql.h"
#include "core/settings/ProgramTuning.h"
#include "core/settings/Settings.h"
#include "core/keys/KeyParams.h"

#include <QRegularExpression>
#include <functional>
#include <initializer_list>
#include <limits>
#include <utility>

namespace vc {

namespace {

const QString kSupplementLineBreak = QStringLiteral("\r\n");

bool isNullSupplement(const QVariant& v) { return !v.isValid() || v.isNull(); }

int intOf(const QVariant& v) { return isNullSupplement(v) ? 0 : v.toInt(); }

double doubleOf(const QVariant& v) {
    if (isNullSupplement(v))
        return 0.0;
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}

db::Decimal decimalOf(const QVariant& v) {
    if (isNullSupplement(v))
        return db::Decimal(0, 2);
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>();
    if (v.metaType().id() == QMetaType::Int || v.metaType().id() == QMetaType::LongLong)
        return db::Decimal(v.toLongLong(), 0);
    return DecimalOf(v.toDouble(), 15);
}

double setting(TIniSetting s) { return TSettings::GetInstance()->doubleValue(s); }

db::Transaction& orDefault(db::Transaction* tr) { return tr ? *tr : requireDefaultTransaction(); }

// "<alias><column> = :<prefix><column>" for the institution columns
QString institutionCondition(const QString& alias, const QString& prefix = QString()) {
    return QStringLiteral("%1dic_oblast_id = :%2dic_oblast_id and %1gruppa = :%2gruppa and "
                          "%1territoriy = :%2territoriy and %1nom_ustan = :%2nom_ustan")
        .arg(alias, prefix);
}

QString workerCondition(const QString& alias, const QString& prefix = QString()) {
    return institutionCondition(alias, prefix) +
           QStringLiteral(" and %1reg_kadr_pd_id = :%2reg_kadr_pd_id").arg(alias, prefix);
}

// The component columns org_… of a worker post: "<alias>org_dic_oblast_id = :_dic_oblast_id …"
QString postComponentsCondition(const QString& alias, const QString& prefix) {
    return QStringLiteral("%1org_dic_oblast_id = :%2dic_oblast_id and %1org_gruppa = :%2gruppa and "
                          "%1org_territoriy = :%2territoriy and %1org_nom_ustan = :%2nom_ustan and "
                          "%1org_reg_kadr_pd_id = :%2reg_kadr_pd_id and %1reg_kadr_rabota_id = :%2reg_kadr_rabota_id")
        .arg(alias, prefix);
}

QVariantMap postParams(const TPostKey& post, const QString& prefix) {
    QVariantMap p = WorkerColumnParams(post.Worker, prefix);
    p.insert(prefix + QStringLiteral("reg_kadr_rabota_id"), post.Post);
    return p;
}

QString validAt(const QString& alias, const QString& param) {
    return QStringLiteral("(%1OPL_FROM <= :%2 or %1OPL_FROM is null) and (%1OPL_TO > :%2 or %1OPL_TO is null)")
        .arg(alias, param);
}

QVariant dateParam(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// The report closed: the comma and line break of the last line dropped, one line break added.
void closeReport(QString& report) { report = DropLastChars(report, 3) + kSupplementLineBreak; }

// Starts the transaction when needed and, with the commit flag, rolls back what an earlier run
// without it left pending in the query's transaction.
void prepareRun(bool commit, db::Query& query, db::Transaction& transaction) {
    if (&query.transaction() != &transaction)
        query.setTransaction(transaction);
    if (!commit)
        return;
    transaction.startIfNeeded();
    if (query.transaction().isActive())
        query.transaction().rollback();
}

bool writeOne(db::Query& query, bool commit, const QString& sql, const QVariantMap& params, const QString& where) {
    db::Transaction& tr = query.transaction();
    query.close();
    query.setSql(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.setParam(it.key(), it.value());
    tr.startIfNeeded();
    try {
        query.execute();
    } catch (const std::exception& e) {
        WriteSqlErrorLog(where, query, e);
        throw;
    }
    query.close();
    if (!commit)
        return true;
    try {
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(where + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        try {
            if (tr.isActive())
                tr.rollback();
        } catch (const std::exception&) {
            // the transaction is gone with the connection
        }
        return false;
    }
    return true;
}

// The base of a percentage: the salary when the list names it; for kind 101 on the staff rows of
// doctors, pharmacists, nursing heads and post 2006 the calculation minimum wage instead.
db::Decimal paymentBase(bool salaryNamed, int payKind, const db::Decimal& salary, const TStaffKey& staffRow) {
    if (!salaryNamed)
        return db::Decimal(0, 2);
    if (payKind != paykind::Category)
        return salary;
    QVariantMap params = InstitutionColumnParams(staffRow.Institution);
    params.insert(QStringLiteral("reg_shtat_id"), staffRow.Staff);
    const auto count = ScalarIn(
        requireDefaultTransaction(),
        QStringLiteral("select count(reg_shtat_id) cnt from reg_shtat where ((dic_med_prac_id = 1) or "
                       "(dic_med_prac_id = 4) or (k_sklad = 'керівник' and (dic_med_prac_id = 2 or "
                       "dic_med_prac_id = 5)) or (k4_prof = 2006)) and ") +
            institutionCondition(QString()) + QStringLiteral(" and reg_shtat_id = :reg_shtat_id"),
        params, QStringLiteral("CalcPaymentAmount"));
    if (count && intOf(*count) >= 1)
        return GetMinimalWage(PayWorkingDate()).MinimalWageCalc;
    return salary;
}

db::Decimal percentOfSum(const SqlCondition& fromPart, const db::Decimal& base, double percent, db::Query& query,
                         db::Transaction& transaction) {
    if (&query.transaction() != &transaction)
        query.setTransaction(transaction);
    transaction.startIfNeeded();
    query.close();
    query.setSql(QStringLiteral("select sum(k_opl.summa) sm ") + fromPart.text);
    for (auto it = fromPart.params.cbegin(); it != fromPart.params.cend(); ++it)
        query.setParam(it.key(), it.value());
    db::Decimal sum(0, 2);
    try {
        query.execute();
        if (query.next())
            sum = decimalOf(query.value(0));
        query.close();
    } catch (const std::exception& e) {
        WriteSqlErrorLog(QStringLiteral("CalcPaymentAmount"), query, e);
        query.close();
        throw;
    }
    return RoundBonusAmount(PercentOf(DecimalAdd(sum, base), percent, 12));
}

// Opens the shared scratch data set on a statement.
db::DataSet& openTemp2(const QString& sql, const QVariantMap& params) {
    db::DataSet& ds = requireVellData().pFIBDataSetTemp2();
    ds.close();
    ds.setSelect(sql, params);
    ds.open();
    return ds;
}

// The components a recalculation walks, read in the transaction that writes them: a run that
// has already changed percentages or amounts in it (not committed yet) reads its own changes,
// so a second identical run finds nothing left to change.
struct ComponentRows {
    std::unique_ptr<db::DataSet> own;
    db::DataSet* ds = nullptr;
    ComponentRows(db::Transaction& transaction, const QString& sql, const QVariantMap& params) {
        if (!transaction.isActive()) {
            ds = &openTemp2(sql, params); // nothing written yet: the shared reading is the same
            return;
        }
        own = std::make_unique<db::DataSet>(transaction.database(), transaction);
        own->setSelect(sql, params);
        own->open();
        ds = own.get();
    }
};

// The worker a component row of reg_kadr_opl belongs to.
TWorkerKey componentOwner(db::DataSet& ds) {
    TWorkerKey owner;
    owner.Institution = {ds.asInt(QStringLiteral("dic_oblast_id")), ds.asInt(QStringLiteral("gruppa")),
                         ds.asInt(QStringLiteral("territoriy")), ds.asInt(QStringLiteral("nom_ustan"))};
    owner.Worker = ds.asInt(QStringLiteral("reg_kadr_pd_id"));
    return owner;
}

} // namespace

QDate PayWorkingDate() {
    const QDate d = GetSystemDate(requireMainConnection());
    return d.isValid() ? d : QDate(1899, 12, 30);
}

// ---- rounding

db::Decimal RoundAmountByMethod(const db::Decimal& value, int method) {
    const db::Decimal kopecks = RoundDecimal(value, 2).rescaled(2);
    switch (method) {
    case 2:
        return kopecks;
    case 1:
        return RoundDecimalToTens(kopecks).rescaled(2);
    default:
        return RoundDecimal(kopecks, 0).rescaled(2);
    }
}

db::Decimal RoundSalaryAmount(const db::Decimal& value) {
    return RoundAmountByMethod(value, TSettings::GetInstance()->intValue(TIniSetting::vlRoundSalaryMethod));
}

db::Decimal RoundSalaryAmount(double value) { return RoundSalaryAmount(DecimalOf(value, 15)); }

db::Decimal RoundBonusAmount(const db::Decimal& value) {
    return RoundAmountByMethod(value, TSettings::GetInstance()->intValue(TIniSetting::vlRoundBonusesMethod));
}

db::Decimal RoundBonusAmount(double value) { return RoundBonusAmount(DecimalOf(value, 15)); }

double GetPositiveAverage(double a, double b, double c, double d) {
    int n = 0;
    for (double v : {a, b, c, d})
        if (v > 0)
            ++n;
    return n == 0 ? 0.0 : (a + b + c + d) / n;
}

// ---- percentages

double GetCategoryBonusPercent(int category, int staffType, int postCode) {
    const bool doctors = (staffType == 1 || staffType == 4) && postCode != 2006;
    double p;
    switch (category) {
    case 2:
        p = setting(doctors ? TIniSetting::vlCategoryBonus2 : TIniSetting::vlCategoryBonus2MainNurse);
        break;
    case 3:
        p = setting(doctors ? TIniSetting::vlCategoryBonus1 : TIniSetting::vlCategoryBonus1MainNurse);
        break;
    case 4:
        p = setting(doctors ? TIniSetting::vlCategoryBonusH : TIniSetting::vlCategoryBonusHMainNurse);
        break;
    default:
        return -1;
    }
    return RoundToDecimals(p, 2);
}

namespace {

double categoryPercent(const TPostKey& post, db::Transaction& tr, const QDate& date) {
    const TWorkerKey& w = post.Worker;
    QVariantMap params = WorkerColumnParams(w);
    params.insert(QStringLiteral("reg_kadr_rabota_id"), post.Post);
    const auto rows = RowsIn(
        tr,
        QStringLiteral("select distinct r.stavka, r.dic_tip_sumis_id, r.reg_kadr_rabota_id, r.reg_shtat_id, "
                       "r.reg_kadr_attest_id, r.noviy from reg_kadr_rabota r where ") +
            workerCondition(QStringLiteral("r.")) +
            QStringLiteral("   and r.reg_kadr_rabota_id = :reg_kadr_rabota_id   and (r.stan_zapisi = '1') "
                           "order by r.reg_shtat_id "),
        params, QStringLiteral("GetAutoBonusPercent"));
    int staffType = -1;
    int postCode = -1;
    int category = 0;
    if (!rows.isEmpty()) {
        const int staffRowId = intOf(rows.first().value(3));
        QVariantMap staffParams = InstitutionColumnParams(w.Institution);
        staffParams.insert(QStringLiteral("reg_shtat_id"), staffRowId);
        const auto staff = RowsIn(tr,
                                  QStringLiteral("select dic_tarif_id, k4_prof, dic_med_prac_id, "
                                                 "is_percent_chief_salar1 from reg_shtat where ") +
                                      institutionCondition(QString()) +
                                      QStringLiteral(" and reg_shtat_id = :reg_shtat_id"),
                                  staffParams, QStringLiteral("GetAutoBonusPercent"));
        postCode = staff.isEmpty() ? 0 : intOf(staff.first().value(1));
        staffType = staff.isEmpty() ? 0 : intOf(staff.first().value(2));
        category = GetQualificationCategory(w, date, staffType, postCode, staffRowId);
        if (category == -1) {
            QVariantMap hireParams = WorkerColumnParams(w);
            hireParams.insert(QStringLiteral("reg_shtat_id"), staffRowId);
            const auto hire = ScalarIn(tr,
                                       QStringLiteral("select priyiom_date_on from reg_kadr_rabota where ") +
                                           workerCondition(QString()) +
                                           QStringLiteral(" and reg_shtat_id = :reg_shtat_id and stan_zapisi <> '2'"),
                                       hireParams, QStringLiteral("GetAutoBonusPercent"));
            const QDate hired = hire ? hire->toDate() : QDate();
            if (hired.isValid() && date < hired.addYears(3)) {
                QVariantMap attestParams = WorkerColumnParams(w);
                attestParams.insert(QStringLiteral("on_date"), date);
                const auto valid = ScalarIn(
                    tr,
                    QStringLiteral("select dic_kateg_id from reg_kadr_attest where termin_date_to >= :on_date and ") +
                        workerCondition(QString()) +
                        QStringLiteral(" order by dic_kateg_id desc, attest_nakaz_date desc, TERMIN_DATE_TO desc"),
                    attestParams, QStringLiteral("GetAutoBonusPercent"));
                category = valid ? intOf(*valid) : 0;
                if (category == 0)
                    category = -1;
            }
        }
    }
    return GetCategoryBonusPercent(category, staffType, postCode);
}

// The percent the settings give for the worker's years of an experience kind: the setting of the
// first step (the most years first) he has reached, 0 below them all, -1 when his experience is
// unknown (no automatic value).
double percentByYears(const TPostKey& post, int experienceKind, const QDate& date,
                      std::initializer_list<std::pair<int, TIniSetting>> steps) {
    const auto experience = GetExperience(post.Worker, experienceKind, date);
    if (!experience)
        return -1;
    for (const auto& [years, percent] : steps)
        if (experience->years >= years)
            return setting(percent);
    return 0;
}

double driverPercent(const TPostKey& post, db::Transaction& tr, const QDate& date) {
    QVariantMap params = WorkerColumnParams(post.Worker);
    params.insert(QStringLiteral("reg_kadr_rabota_id"), post.Post);
    const auto code = ScalarIn(
        tr,
        QStringLiteral("select s.k4_prof from reg_kadr_rabota r inner join reg_shtat s on "
                       "(s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and "
                       "s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and "
                       "s.reg_shtat_id = r.reg_shtat_id) where ") +
            workerCondition(QStringLiteral("r.")) + QStringLiteral(" and r.reg_kadr_rabota_id = :reg_kadr_rabota_id"),
        params, QStringLiteral("GetAutoBonusPercent"));
    const int postCode = code ? intOf(*code) : 0;
    if (postCode != 6017 && postCode != 6147)
        return -1;
    return percentByYears(post, 5, date,
                          {{7, TIniSetting::vlDriverBonusEx20}, {5, TIniSetting::vlDriverBonusEx10}, {3, TIniSetting::vlDriverBonusEx3}});
}

double seniorityPercent(const TPostKey& post, const QDate& date) {
    return percentByYears(post, 2, date,
                          {{20, TIniSetting::vlSeniorityBonus20}, {10, TIniSetting::vlSeniorityBonus10}, {3, TIniSetting::vlSeniorityBonus3}});
}

} // namespace

double GetAutoBonusPercent(int payKind, const TPostKey& post, db::Transaction* transaction) {
    if (payKind != paykind::Category && payKind != paykind::MedicalSeniority && payKind != paykind::DriverContinuity)
        return -1;
    db::Transaction& tr = orDefault(transaction);
    const QDate date = PayWorkingDate();
    double p = -1;
    switch (payKind) {
    case paykind::Category:
        p = categoryPercent(post, tr, date);
        break;
    case paykind::DriverContinuity:
        p = driverPercent(post, tr, date);
        break;
    default:
        p = seniorityPercent(post, date);
        break;
    }
    return p == -1 ? -1 : RoundToDecimals(p, 2);
}

int HeadBonusPercentForRates(const db::Decimal& rates, bool emergency) {
    auto atMost = [&](int limit) { return rates <= db::Decimal(limit, 0); };
    if (emergency) {
        if (atMost(40))
            return 0;
        if (atMost(120))
            return 10;
        if (atMost(240))
            return 20;
        return 25;
    }
    if (atMost(3))
        return 10;
    if (atMost(6))
        return 20;
    return 25;
}

int GetHeadBonusPercent(const TInstitutionKey& institution, int subdivisionId, bool emergency) {
    db::Transaction& tr = requireDefaultTransaction();
    QVariantMap params = InstitutionColumnParams(institution);
    params.insert(QStringLiteral("dic_podrazd_id"), subdivisionId);
    const auto priority = ScalarIn(tr,
                                   QStringLiteral("select prioritet from dic_podrazd where ") +
                                       institutionCondition(QString()) +
                                       QStringLiteral(" and dic_podrazd_id = :dic_podrazd_id"),
                                   params, QStringLiteral("GetHeadBonusPercent"));
    params.insert(QStringLiteral("prioritet"),
                  (priority && !isNullSupplement(*priority) ? priority->toString().trimmed() : QString()) + QStringLiteral(".%"));
    QString sql = QStringLiteral("select sum(stavka) from reg_shtat s left join dic_podrazd p on "
                                 "(s.dic_oblast_id = p.dic_oblast_id and s.gruppa = p.gruppa and "
                                 "s.territoriy = p.territoriy and s.nom_ustan = p.nom_ustan and "
                                 "s.dic_podrazd_id = p.dic_podrazd_id) where ") +
                  institutionCondition(QStringLiteral("s.")) + u' ';
    if (!emergency)
        sql += QStringLiteral(
            "  and (   (((s.dic_med_prac_id = 1) or (s.dic_med_prac_id = 4)) and (s.k4_prof <> 1035))   or "
            "((s.dic_med_prac_id = 6) and ((s.k4_prof = 6006) or (s.k4_prof = 6039) or(s.k4_prof = 6166) or "
            "(s.k4_prof = 6291) or (s.k4_prof = 6292) or (s.k4_prof = 6293) or (s.k4_prof = 6074) ))) ");
    sql += QStringLiteral("  and (p.prioritet like (:prioritet)    or s.dic_podrazd_id = :dic_podrazd_id)");
    const auto sum = ScalarIn(tr, sql, params, QStringLiteral("GetHeadBonusPercent"));
    return HeadBonusPercentForRates(sum ? decimalOf(*sum) : db::Decimal(0, 2), emergency);
}

namespace {

const QString kAutoKinds = QStringLiteral("((o.dic_opl_id = 101) or (o.dic_opl_id = 320) or (o.dic_opl_id = 301) or "
                                          "(o.dic_opl_id = 103)or (o.dic_opl_id = 105))");

} // namespace

double SumWorkerBonusPercents(const TPostKey& post, int componentId) {
    QVariantMap params = postParams(post, QStringLiteral("_"));
    params.insert(QStringLiteral("sDate"), dateParam(PayWorkingDate()));
    QString sql = QStringLiteral("select sum(o.procent) from reg_kadr_opl o where ") +
                  postComponentsCondition(QStringLiteral("o."), QStringLiteral("_")) + QStringLiteral(" and ") +
                  validAt(QStringLiteral("o."), QStringLiteral("sDate")) + QStringLiteral(" and ") + kAutoKinds;
    if (componentId >= 1) {
        sql += QStringLiteral(" and o.reg_kadr_opl_id = :_reg_kadr_opl_id");
        params.insert(QStringLiteral("_reg_kadr_opl_id"), componentId);
    }
    const auto v = TmpQueryValue(sql, params);
    requireVellData().TmpQuery().close();
    return v ? doubleOf(*v) : 0.0;
}

double RecalcWorkerBonusPercents(bool commit, const TPostKey& post, db::Query& query, db::Transaction& transaction,
                                 QString& report, int componentId, bool emergency) {
    prepareRun(commit, query, transaction);
    report.clear();
    QVariantMap params = postParams(post, QStringLiteral("_"));
    params.insert(QStringLiteral("sDate"), dateParam(PayWorkingDate()));
    QString sql = QStringLiteral(
        "select o.dic_opl_id, o.summa, o1.calculation_method, o2.nazva tip_name, o.reg_kadr_opl_id, "
        "o.reg_kadr_rabota_id, o.procent, r.stavka,        o.dic_oblast_id, o.gruppa, o.territoriy, o.nom_ustan, "
        "o.reg_kadr_pd_id, r.reg_shtat_id from reg_kadr_opl o inner join dic_opl o1 on o.dic_opl_id = "
        "o1.dic_opl_id inner join dic_tip_opl o2 on o1.dic_tip_opl_id = o2.dic_tip_opl_id inner join "
        "reg_kadr_rabota r on    r.dic_oblast_id = o.org_dic_oblast_id and   r.gruppa = o.org_gruppa and   "
        "r.territoriy = o.org_territoriy and   r.nom_ustan = o.org_nom_ustan and   r.reg_kadr_pd_id = "
        "o.org_reg_kadr_pd_id and   r.reg_kadr_rabota_id = o.reg_kadr_rabota_id where ");
    sql += postComponentsCondition(QStringLiteral("o."), QStringLiteral("_")) + QStringLiteral("   and ") +
           validAt(QStringLiteral("o."), QStringLiteral("sDate")) + QStringLiteral("   and ") + kAutoKinds + u' ';
    if (componentId >= 1) {
        sql += QStringLiteral(" and o.reg_kadr_opl_id = :_reg_kadr_opl_id ");
        params.insert(QStringLiteral("_reg_kadr_opl_id"), componentId);
    }
    sql += QStringLiteral(" order by o.dic_opl_id ");
    ComponentRows rows(transaction, sql, params);
    db::DataSet& ds = *rows.ds;
    if (ds.isEmpty())
        return 0;

    db::Decimal sum(0, 2);
    for (ds.first(); !ds.eof(); ds.next()) {
        const int kind = ds.asInt(QStringLiteral("dic_opl_id"));
        const double stored = doubleOf(ds.value(QStringLiteral("procent")));
        const TWorkerKey owner = componentOwner(ds);
        const int componentRow = ds.asInt(QStringLiteral("reg_kadr_opl_id"));
        const QString kindName = ds.asString(QStringLiteral("tip_name"));
        const int staffRowId = ds.asInt(QStringLiteral("reg_shtat_id"));
        const int postId = ds.asInt(QStringLiteral("reg_kadr_rabota_id"));

        double p;
        if (kind == paykind::FixedPercent) {
            const auto v = ScalarIn(transaction, QStringLiteral("select PROCENT from DIC_OPL where DIC_OPL_ID = 103"), {},
                                    QStringLiteral("RecalcWorkerBonusPercents"));
            p = v ? doubleOf(*v) : 0.0;
        } else if (kind == paykind::HeadOfSubdivision) {
            QVariantMap staffParams = InstitutionColumnParams(owner.Institution);
            staffParams.insert(QStringLiteral("reg_shtat_id"), staffRowId);
            const auto subdivision = ScalarIn(transaction,
                                              QStringLiteral("select dic_podrazd_id from reg_shtat where ") +
                                                  institutionCondition(QString()) +
                                                  QStringLiteral(" and reg_shtat_id = :reg_shtat_id"),
                                              staffParams, QStringLiteral("RecalcWorkerBonusPercents"));
            p = GetHeadBonusPercent(owner.Institution, subdivision ? intOf(*subdivision) : 0, emergency);
        } else {
            p = GetAutoBonusPercent(kind, TPostKey{owner, postId}, &transaction);
        }
        if (p == -1)
            p = (kind == paykind::Category || kind == paykind::HeadOfSubdivision) ? 0.0 : stored;

        sum = DecimalAdd(sum, Kopecks(p));
        if (!SameKopecks(p, stored)) {
            report += kindName + QStringLiteral(": ") + NumberText(stored) + QStringLiteral("% буде замінено на ") +
                      NumberText(p) + QStringLiteral("%,") + kSupplementLineBreak;
            if (!UpdateWorkerPayPercent(query, commit, owner, componentRow, p))
                return -1;
        }
    }
    closeReport(report);
    return sum.toDouble();
}

namespace {

// One pay component of a worker: `column` (procent or summa) set to the value of the parameter
// `param` where it differs; `caller` names the write in the log.
bool updateWorkerPayColumn(db::Query& query, bool commit, const TWorkerKey& owner, int componentId, const QString& column,
                           const QString& param, const QVariant& value, const QString& caller) {
    QVariantMap params = WorkerColumnParams(owner, QStringLiteral("_"));
    params.insert(QStringLiteral("_reg_kadr_opl_id"), componentId);
    params.insert(param, value);
    return writeOne(query, commit,
                    QStringLiteral("update reg_kadr_opl s set s.%1 = :%2 where ").arg(column, param) +
                        workerCondition(QStringLiteral("s."), QStringLiteral("_")) +
                        QStringLiteral("   and s.reg_kadr_opl_id = :_reg_kadr_opl_id   and (s.%1 <> :%2 "
                                       "or s.%1 is null) ").arg(column, param),
                    params, caller);
}

} // namespace

bool UpdateWorkerPayPercent(db::Query& query, bool commit, const TWorkerKey& owner, int componentId, double percent) {
    return updateWorkerPayColumn(query, commit, owner, componentId, QStringLiteral("procent"), QStringLiteral("PercentNew"),
                                 percent, QStringLiteral("UpdateWorkerPayPercent"));
}

bool UpdateWorkerPayAmount(db::Query& query, bool commit, const TWorkerKey& owner, int componentId,
                           const db::Decimal& amount) {
    return updateWorkerPayColumn(query, commit, owner, componentId, QStringLiteral("summa"), QStringLiteral("SalaryNew"),
                                 QVariant::fromValue(amount), QStringLiteral("UpdateWorkerPayAmount"));
}

bool UpdateStaffPayAmount(db::Query& query, bool commit, const TStaffKey& staffRow, int componentId,
                          const db::Decimal& amount) {
    QVariantMap params = InstitutionColumnParams(staffRow.Institution, QStringLiteral("_"));
    params.insert(QStringLiteral("_reg_shtat_id"), staffRow.Staff);
    params.insert(QStringLiteral("_reg_shtat_opl_id"), componentId);
    params.insert(QStringLiteral("SalaryNew"), QVariant::fromValue(amount));
    return writeOne(query, commit,
                    QStringLiteral("update reg_shtat_opl s set s.summa = :SalaryNew where ") +
                        institutionCondition(QStringLiteral("s."), QStringLiteral("_")) +
                        QStringLiteral("   and s.reg_shtat_id = :_reg_shtat_id   and s.reg_shtat_opl_id = "
                                       ":_reg_shtat_opl_id   and (s.summa <> :SalaryNew or s.summa is null) "),
                    params, QStringLiteral("UpdateStaffPayAmount"));
}

// ---- amounts

db::Decimal GetStaffPostSalary(const TStaffKey& staffRow, int category, db::Transaction* tr) {
    QVariantMap params = InstitutionColumnParams(staffRow.Institution);
    params.insert(QStringLiteral("reg_shtat_id"), staffRow.Staff);
    const auto rows = RowsIn(tr ? *tr : requireDefaultTransaction(),
                             QStringLiteral("select oklad_shtat, oklad_shtat_2, oklad_shtat_1, oklad_shtat_v, "
                                            "is_percent_chief_salar1, k_sklad from reg_shtat where ") +
                                 institutionCondition(QString()) + QStringLiteral(" and reg_shtat_id = :reg_shtat_id"),
                             params, QStringLiteral("GetStaffPostSalary"));
    if (rows.isEmpty())
        return db::Decimal(0, 2);
    const auto& r = rows.first();
    int column = 0;
    if (intOf(r.value(4)) == 0 && r.value(5).toString().trimmed() != QStringLiteral("керівник")) {
        if (category == 2)
            column = 1;
        else if (category == 3)
            column = 2;
        else if (category == 4)
            column = 3;
    }
    return decimalOf(r.value(column));
}

QList<TPayKindRange> ParsePayKindList(const QString& list, bool* salaryNamed) {
    static const QRegularExpression item(QStringLiteral("((\\d+%{0,1})|(\\d+\\s*-\\s*\\d+))((\\s*,\\s*)|$)"));
    auto number = [](const QString& digits) {
        bool ok = false;
        const qint64 v = digits.toLongLong(&ok);
        return ok ? v : std::numeric_limits<qint64>::max();
    };
    bool named = false;
    QList<TPayKindRange> ranges;
    for (auto it = item.globalMatch(list); it.hasNext();) {
        const QString text = it.next().captured(1);
        if (text == QStringLiteral("1"))
            named = true;
        const qsizetype dash = text.indexOf(u'-');
        if (dash >= 0) {
            const QString low = text.left(dash).trimmed();
            const QString high = text.mid(dash + 1).trimmed();
            if (low == QStringLiteral("1"))
                named = true;
            ranges.append({number(low), number(high)});
        } else if (text.endsWith(u'%')) {
            const QString p = text.chopped(1).trimmed();
            ranges.append({number((p + QStringLiteral("00")).left(3)), number((p + QStringLiteral("99")).left(3))});
        } else {
            ranges.append({number(text), number(text)});
        }
    }
    if (salaryNamed)
        *salaryNamed = named;
    return ranges;
}

SqlCondition AppendPayKindCondition(const QString& calculationList, const SqlCondition& sql, bool& salaryNamed) {
    const QList<TPayKindRange> ranges = ParsePayKindList(calculationList, &salaryNamed);
    if (ranges.isEmpty())
        return sql;
    SqlCondition out = sql;
    // "+ 0": the kinds are checked on the few rows the other conditions find, not looked up in
    // the kind's index (which holds every row of the kind)
    QString condition = QStringLiteral(" and (");
    for (int i = 0; i < ranges.size(); ++i) {
        const QString low = QStringLiteral("pay_kind_low%1").arg(i);
        const QString high = QStringLiteral("pay_kind_high%1").arg(i);
        if (ranges[i].low == ranges[i].high) {
            condition += QStringLiteral(" (k_opl.dic_opl_id + 0 = :%1) or").arg(low);
        } else {
            condition += QStringLiteral(" (k_opl.dic_opl_id + 0 >= :%1 and k_opl.dic_opl_id + 0 <= :%2) or").arg(low, high);
            out.params.insert(high, ranges[i].high);
        }
        out.params.insert(low, ranges[i].low);
    }
    condition.chop(2);
    out.text += condition + u')';
    return out;
}

SqlCondition GetWorkerPaymentSumSql(const QString& calculationList, const TPostKey& post, int excludedComponentId,
                                    bool& salaryNamed) {
    return GetWorkerPaymentSumSql(calculationList, post, excludedComponentId, salaryNamed, PayWorkingDate());
}

SqlCondition GetWorkerPaymentSumSql(const QString& calculationList, const TPostKey& post, int excludedComponentId,
                                    bool& salaryNamed, const QDate& workingDate) {
    SqlCondition from;
    from.text = QStringLiteral("from reg_kadr_opl k_opl where k_opl.reg_kadr_opl_id <> :k_excluded_id and ") +
                postComponentsCondition(QStringLiteral("k_opl."), QStringLiteral("k_")) + QStringLiteral(" and ") +
                validAt(QStringLiteral("k_opl."), QStringLiteral("k_date"));
    from.params = postParams(post, QStringLiteral("k_"));
    from.params.insert(QStringLiteral("k_excluded_id"), excludedComponentId);
    from.params.insert(QStringLiteral("k_date"), dateParam(workingDate));
    return AppendPayKindCondition(calculationList, from, salaryNamed);
}

db::Decimal CalcWorkerPaymentAmount(const QString& calculationList, const TPostKey& post, int componentId,
                                    int staffRowId, int category, int payKind, double percent, db::Query& query,
                                    db::Transaction& transaction) {
    const TStaffKey staffRow{post.Worker.Institution, staffRowId};
    const db::Decimal salary = GetStaffPostSalary(staffRow, category, &transaction);
    bool named = false;
    const SqlCondition from = GetWorkerPaymentSumSql(calculationList, post, componentId, named);
    return percentOfSum(from, paymentBase(named, payKind, salary, staffRow), percent, query, transaction);
}

db::Decimal CalcStaffPaymentAmount(const QString& calculationList, const SqlCondition& fromPart, int payKind,
                                   const db::Decimal& salary, double percent, db::Query& query,
                                   db::Transaction& transaction, const TStaffKey& staffRow) {
    bool named = false;
    const SqlCondition from = AppendPayKindCondition(calculationList, fromPart, named);
    return percentOfSum(from, paymentBase(named, payKind, salary, staffRow), percent, query, transaction);
}

namespace {

std::optional<QVariant> sumIn(db::Transaction* tr, const QString& sql, const QVariantMap& params, const QString& where) {
    if (tr) {
        tr->startIfNeeded();
        return ScalarIn(*tr, sql, params, where);
    }
    const auto v = TmpQueryValue(sql, params);
    requireVellData().TmpQuery().close();
    return v;
}

// One component's amount as worked out (-1: it cannot be, the stored one stays) against the
// stored one: added to the sum, and when it differs, told in the report and written by `write`.
// False when the write failed.
bool settleAmount(db::Decimal amount, const db::Decimal& stored, const QString& kindName, db::Decimal& sum, QString& report,
                  const std::function<bool(const db::Decimal&)>& write) {
    if (amount == db::Decimal(-1, 0))
        amount = stored;
    sum = DecimalAdd(sum, RoundBonusAmount(amount));
    if (SameKopecks(amount, stored))
        return true;
    report += kindName + QStringLiteral(": ") + NumberText(stored) + QStringLiteral(" грн. буде замінено на ") + NumberText(amount) +
              QStringLiteral(" грн.,") + kSupplementLineBreak;
    return write(amount);
}

// A recalculation of the amounts of the components `sql` reads (each row with summa, tip_name and
// its key `keyField`): each component's amount as `amountOf` works it out for the row, settled
// against the stored one (settleAmount), a changed one written by `write`. The sum of the
// amounts; 0 when there is no component, -100 when a write failed.
db::Decimal settleAmounts(db::Transaction& transaction, const QString& sql, const QVariantMap& params,
                          const QString& keyField, QString& report,
                          const std::function<db::Decimal(db::DataSet&, int)>& amountOf,
                          const std::function<bool(db::DataSet&, int, const db::Decimal&)>& write) {
    ComponentRows rows(transaction, sql, params);
    db::DataSet& ds = *rows.ds;
    if (ds.isEmpty())
        return db::Decimal(0, 2);

    db::Decimal sum(0, 2);
    for (ds.first(); !ds.eof(); ds.next()) {
        const db::Decimal stored = decimalOf(ds.value(QStringLiteral("summa")));
        const int componentRow = ds.asInt(keyField);
        const QString kindName = ds.asString(QStringLiteral("tip_name"));
        const db::Decimal amount = RoundBonusAmount(amountOf(ds, componentRow));
        if (!settleAmount(amount, stored, kindName, sum, report,
                          [&](const db::Decimal& a) { return write(ds, componentRow, a); }))
            return db::Decimal(-100, 2);
    }
    closeReport(report);
    return sum.rescaled(2);
}

} // namespace

db::Decimal SumWorkerPaymentAmount(const TPostKey& post, int payKind, const QDate& date, db::Transaction* tr) {
    QVariantMap params = postParams(post, QStringLiteral("_"));
    params.insert(QStringLiteral("sDate"), dateParam(date.isValid() ? date : PayWorkingDate()));
    params.insert(QStringLiteral("dic_opl_id"), payKind);
    const auto v = sumIn(tr,
                         QStringLiteral("select sum(o.summa) from reg_kadr_opl o where ") +
                             postComponentsCondition(QStringLiteral("o."), QStringLiteral("_")) +
                             QStringLiteral(" and o.dic_opl_id = :dic_opl_id and ") +
                             validAt(QStringLiteral("o."), QStringLiteral("sDate")),
                         params, QStringLiteral("SumWorkerPaymentAmount"));
    return RoundDecimal(v ? decimalOf(*v) : db::Decimal(0, 2), 2).rescaled(2);
}

db::Decimal SumStaffPaymentAmount(const TStaffKey& staffRow, int payKind, const QDate& date, db::Transaction* tr) {
    QVariantMap params = InstitutionColumnParams(staffRow.Institution);
    params.insert(QStringLiteral("reg_shtat_id"), staffRow.Staff);
    params.insert(QStringLiteral("sDate"), dateParam(date.isValid() ? date : PayWorkingDate()));
    params.insert(QStringLiteral("dic_opl_id"), payKind);
    const auto v = sumIn(tr,
                         QStringLiteral("select sum(o.summa) from reg_shtat_opl o where ") +
                             institutionCondition(QStringLiteral("o.")) +
                             QStringLiteral(" and o.reg_shtat_id = :reg_shtat_id and o.dic_opl_id = :dic_opl_id"
                                            " and ") +
                             validAt(QStringLiteral("o."), QStringLiteral("sDate")),
                         params, QStringLiteral("SumStaffPaymentAmount"));
    return RoundDecimal(v ? decimalOf(*v) : db::Decimal(0, 2), 2).rescaled(2);
}

db::Decimal RecalcWorkerPaymentAmounts(bool commit, const TPostKey& post, int staffRowId, int category, int payKind,
                                       db::Query& query, db::Transaction& transaction, QString& report,
                                       const QDate& date) {
    const QDate on = date.isValid() ? date : PayWorkingDate();
    prepareRun(commit, query, transaction);
    report.clear();
    QVariantMap params = postParams(post, QStringLiteral("_"));
    params.insert(QStringLiteral("sDate"), dateParam(on));
    params.insert(QStringLiteral("dic_opl_id"), payKind);
    const QString sql =
        QStringLiteral("select o.dic_opl_id, o.summa, o1.calculation_method, o2.nazva tip_name, o.reg_kadr_opl_id, "
                       "o.procent, r.stavka, o.dic_oblast_id, o.gruppa, o.territoriy, o.nom_ustan, o.reg_kadr_pd_id "
                       "from reg_kadr_opl o inner join dic_opl o1 on o.dic_opl_id = o1.dic_opl_id inner join "
                       "dic_tip_opl o2 on o1.dic_tip_opl_id = o2.dic_tip_opl_id inner join reg_kadr_rabota r on "
                       "r.dic_oblast_id = o.org_dic_oblast_id and r.gruppa = o.org_gruppa and r.territoriy = "
                       "o.org_territoriy and r.nom_ustan = o.org_nom_ustan and r.reg_kadr_pd_id = "
                       "o.org_reg_kadr_pd_id and r.reg_kadr_rabota_id = o.reg_kadr_rabota_id where ") +
        postComponentsCondition(QStringLiteral("o."), QStringLiteral("_")) + QStringLiteral(" and ") +
        validAt(QStringLiteral("o."), QStringLiteral("sDate")) +
        QStringLiteral(" and o.dic_opl_id = :dic_opl_id order by o.dic_opl_id");
    return settleAmounts(
        transaction, sql, params, QStringLiteral("reg_kadr_opl_id"), report,
        [&](db::DataSet& ds, int componentRow) {
            return CalcWorkerPaymentAmount(ds.asString(QStringLiteral("calculation_method")), post, componentRow, staffRowId,
                                           category, ds.asInt(QStringLiteral("dic_opl_id")),
                                           doubleOf(ds.value(QStringLiteral("procent"))), query, transaction);
        },
        [&](db::DataSet& ds, int componentRow, const db::Decimal& amount) {
            return UpdateWorkerPayAmount(query, commit, componentOwner(ds), componentRow, amount);
        });
}

db::Decimal RecalcStaffPaymentAmounts(bool commit, const TStaffKey& staffRow, int payKind, const db::Decimal& salary,
                                      db::Query& query, db::Transaction& transaction, QString& report,
                                      const QDate& date) {
    const QDate on = date.isValid() ? date : PayWorkingDate();
    prepareRun(commit, query, transaction);
    report.clear();
    QVariantMap params = InstitutionColumnParams(staffRow.Institution, QStringLiteral("_"));
    params.insert(QStringLiteral("_reg_shtat_id"), staffRow.Staff);
    params.insert(QStringLiteral("sDate"), dateParam(on));
    params.insert(QStringLiteral("dic_opl_id"), payKind);
    const QString sql =
        QStringLiteral("select o.dic_opl_id, o.summa, o1.calculation_method, o2.nazva tip_name, o.reg_shtat_opl_id, "
                       "o.procent from reg_shtat_opl o inner join dic_opl o1 on o.dic_opl_id = o1.dic_opl_id inner "
                       "join dic_tip_opl o2 on o1.dic_tip_opl_id = o2.dic_tip_opl_id where ") +
        institutionCondition(QStringLiteral("o."), QStringLiteral("_")) +
        QStringLiteral(" and o.reg_shtat_id = :_reg_shtat_id and ") + validAt(QStringLiteral("o."), QStringLiteral("sDate")) +
        QStringLiteral(" and o.dic_opl_id = :dic_opl_id order by o.dic_opl_id");
    return settleAmounts(
        transaction, sql, params, QStringLiteral("reg_shtat_opl_id"), report,
        [&](db::DataSet& ds, int componentRow) {
            SqlCondition from;
            from.text = QStringLiteral("from reg_shtat_opl k_opl where k_opl.reg_shtat_opl_id <> :k_excluded_id and ") +
                        institutionCondition(QStringLiteral("k_opl."), QStringLiteral("k_")) +
                        QStringLiteral(" and k_opl.reg_shtat_id = :k_reg_shtat_id and ") +
                        validAt(QStringLiteral("k_opl."), QStringLiteral("k_date"));
            from.params = InstitutionColumnParams(staffRow.Institution, QStringLiteral("k_"));
            from.params.insert(QStringLiteral("k_reg_shtat_id"), staffRow.Staff);
            from.params.insert(QStringLiteral("k_excluded_id"), componentRow);
            from.params.insert(QStringLiteral("k_date"), dateParam(on));
            return CalcStaffPaymentAmount(ds.asString(QStringLiteral("calculation_method")), from,
                                          ds.asInt(QStringLiteral("dic_opl_id")), salary,
                                          doubleOf(ds.value(QStringLiteral("procent"))), query, transaction, staffRow);
        },
        [&](db::DataSet&, int componentRow, const db::Decimal& amount) {
            return UpdateStaffPayAmount(query, commit, staffRow, componentRow, amount);
        });
}

// ---- texts

QString GetCombinationSuffix(int kind) {
    if (kind == 0)
        return QString();
    if (kind == 1 || kind == 2)
        return QStringLiteral(" (суміс.)");
    if (kind >= 3 && kind <= 6)
        return QStringLiteral(" (суміщ.)");
    if (kind >= 201 && kind <= 203)
        return QStringLiteral(" (надб.)");
    return QStringLiteral(" (сум.)");
}

QString GetCombinationSuffixSql(const QString& alias) {
    return QStringLiteral("case ") + alias + QStringLiteral("dic_tip_sumis_id ") + QStringLiteral("  when 0 then case ") +
           alias +
           QStringLiteral("NOVIY when 'ні' then '(внутр.суміс.)' else '' end "
                          "  when 1 then ' (суміс.)' "
                          "  when 2 then ' (суміс.)' "
                          "  when 3 then ' (суміщ.)' "
                          "  when 4 then ' (суміщ.)' "
                          "  when 6 then ' (суміщ.)' "
                          "  when 201 then ' (надб.)' "
                          "  when 202 then ' (надб.)' "
                          "  when 203 then ' (надб.)' "
                          "else ' (сум.)' "
                          "end ");
}

int GetAttestationCategory(const TWorkerKey& worker, int attestationId, const QDate& date, QString& name) {
    db::DataSet& ds = requireVellData().pFIBDataSetTemp6();
    ds.close();
    ds.clearParams();
    ds.setSelectSql(QStringLiteral("select kateg.dic_kateg_id, kateg.skor_nazva, attest.TERMIN_DATE_TO\r"
                                   "from reg_kadr_attest attest, dic_kateg kateg\r"
                                   "where ") +
                    workerCondition(QStringLiteral("attest.")) +
                    QStringLiteral(" and attest.reg_kadr_attest_id = :reg_kadr_attest_id"
                                   " and attest.dic_kateg_id=kateg.dic_kateg_id\r"
                                   "order by attest.attest_nakaz_date desc, TERMIN_DATE_TO desc"));
    const QVariantMap params = WorkerColumnParams(worker);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        ds.setParam(it.key(), it.value());
    ds.setParam(QStringLiteral("reg_kadr_attest_id"), attestationId);
    ds.open();
    const QDate validTo = ds.isEmpty() ? QDate() : ds.asDate(QStringLiteral("TERMIN_DATE_TO"));
    if (ds.isEmpty() || (validTo.isValid() && !(validTo > date))) {
        ds.close();
        name = GetCategoryShortName(6);
        return -1;
    }
    const int category = ds.asInt(QStringLiteral("dic_kateg_id"));
    name = ds.asString(QStringLiteral("skor_nazva"));
    ds.close();
    if (category == 1 && GetWorkerStaffType(worker) == 4)
        name = QStringLiteral("провізор-спец.");
    return category;
}

} // namespace vc

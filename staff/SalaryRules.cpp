#include "staff/SalaryRules.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/Money.h"
#include "core/rules/PaySupplements.h"
#include "core/rules/StaffTypeRules.h"
#include "core/settings/Settings.h"
#include "staff/StaffSql.h"
#include "staff/QualificationCategory.h"

#include <array>

namespace vc::staff {

namespace {

int rulesSetting(TIniSetting s) { return TSettings::GetInstance()->intValue(s); }

// Percentage rows may follow each other only this deep; a row met again stops at once.
constexpr int kMaxPercentDepth = 16;

db::Decimal levelSalary(const TStaffRowPay& r, int inc)
{
    switch (inc) {
    case 0:
        return r.salary;
    case 1:
        return r.salary2;
    case 2:
        return r.salary1;
    default:
        return r.salaryV;
    }
}

db::Decimal fourLevelAverage(const TStaffRowPay& r) { return PositiveAverage({r.salary, r.salary2, r.salary1, r.salaryV}); }

db::Decimal staffSalary(db::Transaction& tr, const TStaffKey& staff, const QDate& date, int incTariff, bool mvalue,
                        bool useDic, bool vacant, QList<TStaffKey>& path);

// The salary a percentage row takes its share of; 0 when the base row is this row or would
// close a cycle.
db::Decimal percentBase(db::Transaction& tr, const TStaffKey& self, const std::optional<TStaffKey>& base,
                        const QDate& date, bool useDic, QList<TStaffKey>& path)
{
    if (!base || *base == self)
        return db::Decimal(0, 2);
    if (path.contains(*base) || path.size() >= kMaxPercentDepth) {
        WriteLog(QStringLiteral("Оклади рядків штатного розпису у відсотках посилаються один на одного по колу: "
                                "рядок %1 установи %2.%3.%4.%5 отримує 0")
                     .arg(self.Staff)
                     .arg(self.Institution.Region)
                     .arg(self.Institution.Group)
                     .arg(self.Institution.Territory)
                     .arg(self.Institution.Institution));
        return db::Decimal(0, 2);
    }
    return staffSalary(tr, *base, date, 0, false, useDic, false, path);
}

db::Decimal gradeAverage(db::Transaction& tr, int grade, const QDate& date, bool byTariffList)
{
    QList<db::Decimal> values;
    const TMinimalWage wage = TPaymentUtil::GetMinimalWage(date, &tr);
    for (int g = grade; g < grade + 4; ++g) {
        if (byTariffList)
            values.append(TPaymentUtil::GetSalaryByTariff(g, date, &tr));
        else
            values.append(TPaymentUtil::CalcTariffSalary(TPaymentUtil::GetTariffCoefficient(g, &tr), wage,
                                                         date < MinimalWageFloorEnd()));
    }
    return PositiveAverage(values);
}

db::Decimal tariffRowSalary(db::Transaction& tr, const TStaffKey& staff, const TStaffRowPay& r, const QDate& date,
                            int incTariff, bool mvalue, bool useDic, bool vacant)
{
    const bool otherStaff = r.staffType == 6 && !IsDoctorLikePost(r.postCode);
    if (otherStaff && rulesSetting(TIniSetting::vl4OthersVacanciesCalculatingMethod) == 1)
        mvalue = false;
    const int inc = qMax(0, incTariff);
    const int g = r.grade;
    const int t = g + inc;
    if (g <= 0) {
        if (!mvalue)
            return r.salary;
        return r.staffType == 6 ? TPaymentUtil::GetAvgSalary(staff, date, &tr) : fourLevelAverage(r);
    }
    if (!useDic) {
        if (mvalue)
            return otherStaff ? TPaymentUtil::GetAvgSalary(staff, date, &tr) : fourLevelAverage(r);
        return levelSalary(r, inc);
    }
    if (vacant && mvalue && otherStaff)
        return TPaymentUtil::GetAvgSalary(staff, date, &tr);
    if (!mvalue) {
        if (t <= 14 && date >= TariffListStart())
            return TPaymentUtil::GetSalaryByTariff(t, date, &tr);
        return TPaymentUtil::CalcTariffSalary(TPaymentUtil::GetTariffCoefficient(t, &tr),
                                              TPaymentUtil::GetMinimalWage(date, &tr), date < MinimalWageFloorEnd());
    }
    // The four values are the row's own grade without a category and at the three categories.
    if (g > 7)
        return gradeAverage(tr, g, date, false);
    return gradeAverage(tr, g, date, date >= TariffListStart());
}

db::Decimal staffSalary(db::Transaction& tr, const TStaffKey& staff, const QDate& date, int incTariff, bool mvalue,
                        bool useDic, bool vacant, QList<TStaffKey>& path)
{
    const std::optional<TStaffRowPay> row = ReadStaffRowPay(tr, staff);
    if (!row)
        return db::Decimal(0, 2);
    const TStaffRowPay& r = *row;
    path.append(staff);
    db::Decimal result(0, 2);
    switch (r.calcType) {
    case salarytype::Manual:
        result = r.salary;
        break;
    case salarytype::ChiefPhysicianPercent: {
        const auto head = HeadStaffRow(tr, staff.Institution);
        if (head)
            result = PercentOf(percentBase(tr, staff, head, date, useDic, path), r.percent, 2);
        break;
    }
    case salarytype::ChiefAccountantPercent:
        result = PercentOf(percentBase(tr, staff, ChiefAccountantStaffRow(tr, staff.Institution), date, useDic, path),
                           r.percent, 2);
        break;
    case salarytype::HeadSalary:
        result = HeadRowSalary(tr, staff, r.salary, date, useDic);
        break;
    case salarytype::Tariff:
        result = tariffRowSalary(tr, staff, r, date, incTariff, mvalue, useDic, vacant);
        break;
    default:
        break; // an unknown type has no salary
    }
    path.removeLast();
    return RoundSalaryAmount(result);
}

const QDate kBuiltInDates[8] = {QDate(2011, 7, 1), QDate(2011, 10, 1), QDate(2011, 12, 1), QDate(2012, 1, 1),
                                QDate(2012, 4, 1), QDate(2012, 7, 1),  QDate(2012, 10, 1), QDate(2012, 12, 1)};
const int kBuiltInAmounts[7][8] = {
    {960, 985, 1004, 1073, 1094, 1102, 1118, 1134}, {965, 990, 1009, 1078, 1099, 1107, 1123, 1139},
    {975, 1000, 1019, 1088, 1109, 1117, 1133, 1149}, {985, 1010, 1029, 1098, 1119, 1127, 1143, 1159},
    {995, 1020, 1039, 1108, 1129, 1137, 1153, 1169}, {1005, 1030, 1049, 0, 0, 0, 0, 0},
    {1015, 1040, 0, 0, 0, 0, 0, 0},
};

} // namespace

std::optional<TStaffKey> HeadStaffRow(db::Transaction& tr, const TInstitutionKey& institution)
{
    std::unique_ptr<db::Query> qOwn;
    db::Query& q = preparedQuery(tr, QStringLiteral("select nach_dic_oblast_id, nach_gruppa, nach_territoriy, nach_nom_ustan, nach_reg_shtat_id "
                            "from reg_ustan where ") +
             institutionWhere(), qOwn);
    q.setParams(institutionParams(institution));
    q.execute();
    if (!q.next())
        return std::nullopt;
    return StaffKeyAt(q);
}

std::optional<TStaffKey> ChiefAccountantStaffRow(db::Transaction& tr, const TInstitutionKey& institution)
{
    std::unique_ptr<db::Query> qOwn;
    db::Query& q = preparedQuery(tr, QStringLiteral("select first 1 reg_shtat_id from reg_shtat where k4_prof = 201 and ") + institutionWhere() +
             QStringLiteral(" order by reg_shtat_id"), qOwn);
    q.setParams(institutionParams(institution));
    q.execute();
    if (!q.next())
        return std::nullopt;
    return TStaffKey{institution, intValue(q.value(0))};
}

db::Decimal HeadSalaryInForce(db::Transaction& tr, const TInstitutionKey& institution, const QDate& date)
{
    QVariantMap p = institutionParams(institution);
    p.insert(QStringLiteral("d"), date);
    const auto v = scalarValue(tr,
                               QStringLiteral("select first 1 salary from dic_head_salary where begindate <= :d and ") +
                                   institutionWhere() + QStringLiteral(" order by begindate desc, dic_head_salary_id desc"),
                               p);
    return v ? moneyValue(*v) : db::Decimal(0, 2);
}

db::Decimal HeadRowSalary(db::Transaction& tr, const TStaffKey& staff, const db::Decimal& stored, const QDate& date,
                          bool fromDictionary)
{
    if (!fromDictionary)
        return stored;
    const auto head = HeadStaffRow(tr, staff.Institution);
    if (!head)
        return db::Decimal(0, 2);
    if (*head == staff) {
        const db::Decimal h = HeadSalaryInForce(tr, staff.Institution, date);
        if (h.units != 0)
            return h;
    }
    return stored;
}

QDate TariffListStart() { return QDate(2011, 7, 1); }
QDate MinimalWageFloorEnd() { return QDate(2017, 1, 1); }
bool IsValidTariffGrade(int grade) { return grade >= 1 && grade <= 25; }

int GradesForCategory(int category)
{
    switch (category) {
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    default:
        return 0;
    }
}

db::Decimal PositiveAverage(const QList<db::Decimal>& values)
{
    qint64 sum = 0; // kopecks
    qint64 count = 0;
    for (const db::Decimal& v : values) {
        const db::Decimal k = v.rescaled(2);
        if (k.units > 0) {
            sum += k.units;
            ++count;
        }
    }
    if (count == 0)
        return db::Decimal(0, 2);
    const qint64 q = sum / count;
    const qint64 rem = sum % count;
    return db::Decimal(rem * 2 >= count ? q + 1 : q, 2);
}

TMinimalWage TPaymentUtil::GetMinimalWage(const QDate& date, db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    std::unique_ptr<db::Query> qOwn;
    db::Query& q = preparedQuery(t, QStringLiteral("select first 1 MINIMAL_SALARY, MINIMAL_SALARY_CALC from DIC_MINIMAL_SALARY "
                            "where BEGINDATE <= :BEGINDATE order by BEGINDATE desc"), qOwn);
    q.setParam(QStringLiteral("BEGINDATE"), date);
    q.execute();
    TMinimalWage w{db::Decimal(0, 2), db::Decimal(0, 2)};
    if (q.next()) {
        w.MinimalWage = moneyValue(q.value(0));
        w.MinimalWageCalc = moneyValue(q.value(1));
    }
    return w;
}

db::Decimal TPaymentUtil::CalcTariffSalary(double coefficient, const TMinimalWage& wage, bool floor)
{
    db::Decimal amount = DecimalMul(DecimalOf(coefficient, 6), wage.MinimalWageCalc.rescaled(2));
    if (floor && amount < wage.MinimalWage)
        amount = wage.MinimalWage;
    const db::Decimal rounded = rulesSetting(TIniSetting::vlRoundSalaryMethod) == 1 ? RoundDecimalToTens(amount)
                                                                                : RoundDecimal(amount, 0);
    return rounded.rescaled(2);
}

db::Decimal TPaymentUtil::BuiltInGradeSalary(int grade, const QDate& date)
{
    if (grade < 1 || grade > 7 || date < kBuiltInDates[0] || date >= QDate(2013, 1, 1))
        return db::Decimal(0, 2);
    int period = 0;
    for (int i = 0; i < 8; ++i)
        if (date >= kBuiltInDates[i])
            period = i;
    return db::Decimal(qint64(kBuiltInAmounts[grade - 1][period]) * 100, 2);
}

db::Decimal TPaymentUtil::GetConstantSalary(int grade, const QDate& date, db::Transaction* tr)
{
    if (grade < 1 || grade > 14 || date < TariffListStart())
        return db::Decimal(0, 2);
    // The list's row of the date with the salaries of every grade: one statement for all grades,
    // prepared once in a run that keeps its statements.
    std::unique_ptr<db::Query> own;
    db::Query& q = preparedQuery(transactionOrDefault(tr),
                                 QStringLiteral("select first 1 salary1, salary2, salary3, salary4, salary5, salary6, "
                                                "salary7, salary8, salary9, salary10, salary11, salary12, salary13, "
                                                "salary14 from dic_minimal_salary where begindate <= :d order by "
                                                "begindate desc"),
                                 own);
    q.setParam(QStringLiteral("d"), date);
    q.execute();
    const QVariant v = q.next() ? q.value(grade - 1) : QVariant();
    q.close();
    if (v.isValid()) {
        const db::Decimal listed = moneyValue(v);
        if (listed.units != 0)
            return listed;
    }
    return BuiltInGradeSalary(grade, date);
}

double TPaymentUtil::GetTariffCoefficient(int grade, db::Transaction* tr)
{
    const auto v = scalarValue(transactionOrDefault(tr),
                               QStringLiteral("select koef from dic_tarif where dic_tarif_id = :g"),
                               {{QStringLiteral("g"), grade}});
    return v ? doubleValue(*v) : 0.0;
}

db::Decimal TPaymentUtil::GetSalaryByTariff(int grade, const QDate& date, db::Transaction* tr)
{
    if (grade <= 14 && date >= TariffListStart()) {
        const db::Decimal constant = GetConstantSalary(grade, date, tr);
        if (constant.units != 0)
            return constant;
    }
    return CalcTariffSalary(GetTariffCoefficient(grade, tr), GetMinimalWage(date, tr), date < MinimalWageFloorEnd());
}

db::Decimal TPaymentUtil::GetStaffSalary(const TStaffKey& staff, const QDate& date, int incTariff, bool mvalue,
                                         bool useDic, bool vacant, db::Transaction* tr)
{
    QList<TStaffKey> path;
    return staffSalary(transactionOrDefault(tr), staff, date, incTariff, mvalue, useDic, vacant, path);
}

db::Decimal TPaymentUtil::GetAvgSalary(const TStaffKey& staff, const QDate& date, db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    const std::optional<TStaffRowPay> row = ReadStaffRowPay(t, staff);
    if (!row)
        return db::Decimal(0, 2);
    const TStaffRowPay& r = *row;
    const int low = int(r.salary2.rescaled(0).units);
    const int high = int(r.salary1.rescaled(0).units);
    if (!IsValidTariffGrade(low) || !IsValidTariffGrade(high) || high < low)
        return db::Decimal(0, 2);
    qint64 sum = 0;
    for (int g = low; g <= high; ++g)
        sum += GetSalaryByTariff(g, date, &t).rescaled(2).units;
    const qint64 n = high - low + 1;
    // mean to kopecks, half away from zero (the amounts are positive)
    const qint64 mean = sum / n + ((sum % n) * 2 >= n ? 1 : 0);
    return RoundSalaryAmount(db::Decimal(mean, 2));
}

db::Decimal TPaymentUtil::GetStaffSalaryForYear(const TStaffKey& staff, const QDate& date, int incTariff,
                                                bool mvalue, db::Transaction* tr)
{
    db::Decimal sum(0, 2);
    for (int month = 0; month < 12; ++month)
        sum = DecimalAdd(sum, GetStaffSalary(staff, date.addMonths(month), incTariff, mvalue, true, false, tr));
    return sum;
}

QString TPaymentUtil::GetQualificationCategory(int& category, const TWorkerKey& worker, int staffRowId, int postCode,
                                               int staffType, const QDate& date, db::Transaction* tr,
                                               TCategoryReads* kept)
{
    db::Transaction& t = transactionOrDefault(tr);
    QVariantMap rowParams = institutionParams(worker.Institution);
    rowParams.insert(QStringLiteral("reg_shtat_id"), staffRowId);
    if (postCode == -1) {
        const auto v = scalarValue(
            t, QStringLiteral("select k4_prof from reg_shtat where ") + staffWhere(), rowParams);
        postCode = v ? intValue(*v) : 0;
    }
    // the row's speciality (the row of that number in the worker's institution)
    std::optional<int> speciality;
    const auto specialityKey = std::make_pair(worker.Institution, staffRowId);
    bool known = false;
    if (kept)
        if (const auto it = kept->specialities.find(specialityKey); it != kept->specialities.end()) {
            speciality = it->second;
            known = true;
        }
    if (!known) {
        const auto specId = scalarValue(t, QStringLiteral("select dic_spec_id from reg_shtat where ") + staffWhere(),
                                        rowParams);
        if (specId && !isNullValue(*specId))
            speciality = intValue(*specId);
        if (kept)
            kept->specialities.emplace(specialityKey, speciality);
    }
    const bool noSpeciality = !speciality;

    // the newest attestation of the worker for the row's speciality, with its category as the
    // dictionary has it (none when the dictionary lacks it)
    int found = -1;
    bool attested = false;
    int held = -1;
    QString heldName;
    QDate until;
    {
        std::unique_ptr<db::Query> qOwn;
        db::Query& q = preparedQuery(t, QStringLiteral("select first 1 a.dic_kateg_id, a.reg_kadr_attest_id, k.dic_kateg_id, "
                                                       "k.skor_nazva, a.termin_date_to from reg_kadr_attest a left join "
                                                       "dic_kateg k on k.dic_kateg_id = a.dic_kateg_id where ") +
                 workerWhere(QStringLiteral("a.")) +
                 // the worker's key finds his few attestations; the speciality's index would read
                 // those of every worker with the speciality
                 (noSpeciality ? QStringLiteral(" and a.dic_spec_id + 0 is null") : QStringLiteral(" and a.dic_spec_id + 0 = :specId")) +
                 QStringLiteral(" order by a.ATTEST_NAKAZ_DATE desc nulls last, a.TERMIN_DATE_TO desc nulls last"), qOwn);
        q.setParams(workerParams(worker));
        if (!noSpeciality)
            q.setParam(QStringLiteral("specId"), *speciality);
        q.execute();
        if (q.next()) {
            found = isNullValue(q.value(0)) ? -1 : intValue(q.value(0));
            attested = !isNullValue(q.value(2));
            if (attested) {
                held = intValue(q.value(2));
                heldName = q.value(3).toString();
                const QVariant v = q.value(4);
                until = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
            }
        } else if (staffType != 3 && staffType != 6) {
            found = DefaultPostCategory;
        }
        q.close();
    }
    category = found;
    if (staffType == 3 || (staffType == 6 && !IsDoctorLikePost(postCode)))
        return QString();

    category = -1;
    QString text;
    if (kept && kept->noneName) {
        text = *kept->noneName;
    } else {
        if (const auto none = scalarValue(t, QStringLiteral("select skor_nazva from dic_kateg where dic_kateg_id = 6")))
            text = isNullValue(*none) ? QString() : none->toString();
        if (kept)
            kept->noneName = text;
    }
    // the attestation's category while its term runs
    if (attested && (!until.isValid() || until > date)) {
        category = held;
        text = category == 1 && staffType == 4 ? QStringLiteral("провізор-спец.") : heldName;
    }
    return text;
}

int TPaymentUtil::GetIncTarif(const TPostKey& post, const QDate& date, db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    std::unique_ptr<db::Query> qOwn;
    db::Query& q = preparedQuery(t, QStringLiteral("select r.reg_shtat_id, s.k4_prof, s.dic_med_prac_id from reg_kadr_rabota r "
                            "join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and "
                            "s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and "
                            "s.reg_shtat_id = r.reg_shtat_id where ") +
             workerWhere(QStringLiteral("r.")) + QStringLiteral(" and r.reg_kadr_rabota_id = :post"), qOwn);
    q.setParams(workerParams(post.Worker));
    q.setParam(QStringLiteral("post"), post.Post);
    q.execute();
    if (!q.next())
        return 0;
    int category = -1;
    TQualificationCategory::Get(category, post.Worker, intValue(q.value(0)), intValue(q.value(1)), intValue(q.value(2)),
                                date, &t);
    return GradesForCategory(category);
}

int TPaymentUtil::GetPostTariff(int postCode, db::Transaction* tr)
{
    const auto v = scalarValue(transactionOrDefault(tr),
                               QStringLiteral("select dic_tarif_id from dic_dolgnost where k4_prof = :k"),
                               {{QStringLiteral("k"), postCode}});
    return v ? intValue(*v) : 0;
}

bool TPaymentUtil::ValidTariffScale(const QDate& date)
{
    const QDate d = date.isValid() ? date : PayWorkingDate();
    db::Transaction tr(requireMainConnection(), db::TransactionParams::readOnly());
    db::Query q(tr.database(), tr);
    q.setSql(QStringLiteral("select dic_tarif_id, oklad from dic_tarif order by dic_tarif_id"));
    q.execute();
    QList<std::pair<int, db::Decimal>> grid;
    while (q.next())
        grid.append({intValue(q.value(0)), moneyValue(q.value(1))});
    q.close();
    for (const auto& [grade, stored] : grid)
        if (stored != GetSalaryByTariff(grade, d, &tr))
            return false;
    return true;
}

void TPaymentUtil::UpdateTariffScale(const QDate& date)
{
    const QDate d = date.isValid() ? date : PayWorkingDate();
    db::Transaction tr(requireMainConnection());
    tr.start();
    QList<int> grades;
    {
        db::Query q(tr.database(), tr);
        q.setSql(QStringLiteral("select dic_tarif_id from dic_tarif"));
        q.execute();
        while (q.next())
            grades.append(intValue(q.value(0)));
    }
    db::Query upd(tr.database(), tr);
    upd.prepare(QStringLiteral("update dic_tarif set oklad = :oklad where dic_tarif_id = :dic_tarif_id"));
    for (int grade : grades) {
        upd.setParam(QStringLiteral("oklad"), QVariant::fromValue(GetSalaryByTariff(grade, d, &tr)));
        upd.setParam(QStringLiteral("dic_tarif_id"), grade);
        upd.execute();
    }
    tr.commit();
}

} // namespace vc::staff

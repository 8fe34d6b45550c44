#include "staff/Payment.h"

#include "core/data/SqlText.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "core/rules/Formatting.h"
#include "core/rules/Money.h"
#include "core/rules/PaySupplements.h"
#include "core/rules/StaffTypeRules.h"
#include "core/settings/Settings.h"
#include "staff/SalaryRules.h"
#include "staff/StaffSql.h"

#include <QCoreApplication>
#include <optional>

namespace vc::staff {

namespace {

constexpr int kMaxDepth = 16;

// value × percent / 100 without rounding (at most 10 digits after the point)
db::Decimal exactPercent(const db::Decimal& value, double percent)
{
    const db::Decimal product = DecimalMul(value.rescaled(2), DecimalOf(percent, 6));
    return db::Decimal(product.units, product.scale + 2);
}

db::Decimal sumOf(db::Transaction& tr, const SqlCondition& from)
{
    const auto v = scalarValue(tr, QStringLiteral("select sum(k_opl.summa) sm ") + from.text, from.params);
    return v ? moneyValue(*v) : db::Decimal(0, 2);
}

void noteCycle(const QString& what)
{
    WriteLog(QStringLiteral("Розрахунок оплати праці: посилання по колу (%1), ця частина дорівнює 0").arg(what));
}

} // namespace

struct TPayment::Row : TStaffRowPay {
    TStaffKey key;
    bool othersTariff() const { return staffType == 6 && !IsDoctorLikePost(postCode); }
    bool headRow() const { return head || postCode == 2006; }
    bool juniorOrIntern() const
    {
        return (staffType == 1 && (postCode == 1035 || postCode == 1100)) || (staffType == 4 && postCode == 4006) ||
               staffType == 3;
    }
};

// What a calculator that keeps its reads has read: rows by key (nullopt: no such row), grade
// salaries by date and grade, the calculation lists by kind, the posts' staff rows and the rows'
// doctor counts.
struct TPayment::Kept {
    std::map<TStaffKey, std::optional<Row>> rows;
    std::map<std::tuple<QDate, bool, int>, db::Decimal> gradeSalaries;
    std::map<int, QString> lists;
    std::map<TPostKey, TStaffKey> postRows;
    std::map<TStaffKey, bool> withDoctors;
    std::optional<QDate> workingDate; // the one the components' sums are taken at
};

void TPayment::SetKeepReads(bool on) { FKept = on ? std::make_shared<Kept>() : nullptr; }

void TPayment::KnowPostStaffRow(const TPostKey& post, const TStaffKey& staff)
{
    if (FKept)
        FKept->postRows.insert_or_assign(post, staff);
}

TPayment::TPayment(db::Transaction* tr)
    : FTransaction(&transactionOrDefault(tr)),
      FMinimalWage{db::Decimal(0, 2), db::Decimal(0, 2)},
      FAverageOthersSalary(TSettings::GetInstance()->intValue(TIniSetting::vl4OthersVacanciesCalculatingMethod) == 0),
      FAverageMedicalSalary(TSettings::GetInstance()->intValue(TIniSetting::vlVacanciesCalculatingMethod) == 0),
      FDate(PayWorkingDate())
{
}

void TPayment::SetDate(const QDate& date)
{
    FDate = date;
    FMinimalWage = GetMinimalWage(date, FTransaction);
}

const TMinimalWage& TPayment::MinimalWage()
{
    if (FMinimalWage.MinimalWage.units == 0)
        FMinimalWage = GetMinimalWage(FDate, FTransaction);
    return FMinimalWage;
}

TMinimalWage TPayment::GetMinimalWage(const QDate& date, db::Transaction* tr)
{
    return TPaymentUtil::GetMinimalWage(date, tr);
}

db::Decimal TPayment::RoundSalary(const db::Decimal& value)
{
    const db::Decimal r = TSettings::GetInstance()->intValue(TIniSetting::vlRoundSalaryMethod) == 1
                              ? RoundDecimalToTens(value)
                              : RoundDecimal(value, 0);
    return r.rescaled(2);
}

bool TPayment::readRow(const TStaffKey& staff, Row& r)
{
    if (FKept) {
        if (const auto it = FKept->rows.find(staff); it != FKept->rows.end()) {
            if (it->second)
                r = *it->second;
            return it->second.has_value();
        }
    }
    const std::optional<TStaffRowPay> pay = ReadStaffRowPay(*FTransaction, staff);
    if (!pay) {
        if (FKept)
            FKept->rows.emplace(staff, std::nullopt);
        return false;
    }
    static_cast<TStaffRowPay&>(r) = *pay;
    r.key = staff;
    if (FKept)
        FKept->rows.emplace(staff, r);
    return true;
}

db::Decimal TPayment::TariffSalary(int grade)
{
    if (!FKept)
        return gradeSalary(grade);
    const auto key = std::make_tuple(FDate, FCalculateSalary, grade);
    if (const auto it = FKept->gradeSalaries.find(key); it != FKept->gradeSalaries.end())
        return it->second;
    const db::Decimal salary = gradeSalary(grade);
    FKept->gradeSalaries.emplace(key, salary);
    return salary;
}

db::Decimal TPayment::gradeSalary(int grade)
{
    if (!FCalculateSalary) {
        const auto v = scalarValue(*FTransaction, QStringLiteral("select oklad from dic_tarif where dic_tarif_id = :g"),
                                   {{QStringLiteral("g"), grade}});
        return v ? moneyValue(*v) : db::Decimal(0, 2);
    }
    if (grade <= 14 && FDate >= TariffListStart()) {
        const db::Decimal constant = TPaymentUtil::GetConstantSalary(grade, FDate, FTransaction);
        if (constant.units != 0)
            return constant;
    }
    const TMinimalWage& wage = MinimalWage();
    db::Decimal amount =
        DecimalMul(DecimalOf(TPaymentUtil::GetTariffCoefficient(grade, FTransaction), 6), wage.MinimalWageCalc);
    if (FDate < MinimalWageFloorEnd() && amount < wage.MinimalWage)
        amount = wage.MinimalWage;
    return RoundSalary(amount);
}

db::Decimal TPayment::averageGradeSalary(const Row& r)
{
    const int low = int(r.salary2.rescaled(0).units);
    const int high = int(r.salary1.rescaled(0).units);
    if (!IsValidTariffGrade(low) || !IsValidTariffGrade(high) || high < low)
        return db::Decimal(0, 2);
    db::Decimal sum(0, 2);
    for (int g = low; g <= high; ++g)
        sum = DecimalAdd(sum, TariffSalary(g));
    const qint64 n = high - low + 1;
    const qint64 units = sum.rescaled(2).units;
    return RoundSalary(db::Decimal(units / n + ((units % n) * 2 >= n ? 1 : 0), 2));
}

db::Decimal TPayment::StaffSalary(const TStaffKey& staff, int category, bool vacant)
{
    QList<TStaffKey> path;
    return staffSalary(staff, category, vacant, path);
}

db::Decimal TPayment::staffSalary(const TStaffKey& staff, int category, bool vacant, QList<TStaffKey>& path)
{
    Row r;
    if (!readRow(staff, r))
        return db::Decimal(0, 2);
    int inc = GradesForCategory(category);
    auto percentOfRow = [&](const std::optional<TStaffKey>& base) -> db::Decimal {
        if (!base || *base == staff)
            return db::Decimal(0, 2);
        if (path.contains(*base) || path.size() >= kMaxDepth) {
            noteCycle(QStringLiteral("оклади у відсотках, рядок штату %1").arg(staff.Staff));
            return db::Decimal(0, 2);
        }
        path.append(staff);
        const db::Decimal b = staffSalary(*base, 0, false, path);
        path.removeLast();
        return exactPercent(b, r.percent);
    };
    db::Decimal result(0, 2);
    switch (r.calcType) {
    case salarytype::Manual:
        result = r.salary;
        break;
    case salarytype::ChiefPhysicianPercent:
        result = percentOfRow(HeadStaffRow(*FTransaction, staff.Institution));
        break;
    case salarytype::ChiefAccountantPercent:
        result = percentOfRow(ChiefAccountantStaffRow(*FTransaction, staff.Institution));
        break;
    case salarytype::HeadSalary:
        result = HeadRowSalary(*FTransaction, staff, r.salary, FDate, FCalculateSalary);
        break;
    case salarytype::Tariff: {
        if (r.headRow())
            inc = 0;
        if (vacant && FAverageOthersSalary && r.othersTariff()) {
            result = averageGradeSalary(r);
        } else if (FCalculateSalary && r.grade >= 1) {
            if (!vacant || !FAverageMedicalSalary || r.othersTariff() || r.juniorOrIntern() || r.headRow())
                result = TariffSalary(r.grade + inc);
            else
                result = PositiveAverage({TariffSalary(r.grade), TariffSalary(r.grade + 1), TariffSalary(r.grade + 2),
                                          TariffSalary(r.grade + 3)});
        } else if (!vacant || !FAverageMedicalSalary || r.headRow()) {
            result = inc == 0 ? r.salary : inc == 1 ? r.salary2 : inc == 2 ? r.salary1 : r.salaryV;
        } else {
            result = PositiveAverage({r.salary, r.salary2, r.salary1, r.salaryV});
        }
        break;
    }
    default:
        break;
    }
    return RoundSalary(result);
}

db::Decimal TPayment::StaffMinimalSalary(const TStaffKey& staff)
{
    Row r;
    if (!readRow(staff, r))
        return db::Decimal(0, 2);
    return RoundSalary(r.addPayment);
}

QString TPayment::calculationList(int payKind)
{
    if (FKept)
        if (const auto it = FKept->lists.find(payKind); it != FKept->lists.end())
            return it->second;
    const auto v = scalarValue(*FTransaction,
                               QStringLiteral("select calculation_method from dic_opl where dic_opl_id = :k"),
                               {{QStringLiteral("k"), payKind}});
    const QString list = v && !isNullValue(*v) ? v->toString().trimmed() : QString();
    if (FKept)
        FKept->lists.emplace(payKind, list);
    return list;
}

bool TPayment::countsWithDoctors(const TStaffKey& staff)
{
    if (FKept)
        if (const auto it = FKept->withDoctors.find(staff); it != FKept->withDoctors.end())
            return it->second;
    const auto v = scalarValue(*FTransaction,
                               QStringLiteral("select count(reg_shtat_id) cnt from reg_shtat where ((dic_med_prac_id = 1) "
                                              "or (dic_med_prac_id = 4) or (k_sklad = 'керівник' and (dic_med_prac_id = 2 "
                                              "or dic_med_prac_id = 5)) or (k4_prof = 2006)) and ") +
                                   staffWhere(),
                               staffParams(staff));
    const bool counts = v && intValue(*v) >= 1;
    if (FKept)
        FKept->withDoctors.emplace(staff, counts);
    return counts;
}

db::Decimal TPayment::CalculatePayment(const TPostKey& post, int paymentId, int category, int payKind, double percent)
{
    QSet<int> visiting;
    return postPayment(post, paymentId, category, payKind, percent, visiting);
}

db::Decimal TPayment::postPayment(const TPostKey& post, int paymentId, int category, int payKind, double percent,
                                  QSet<int>& visiting)
{
    if (visiting.contains(paymentId) || visiting.size() >= kMaxDepth) {
        noteCycle(QStringLiteral("складові оплати посади, рядок %1").arg(paymentId));
        return db::Decimal(0, 2);
    }
    visiting.insert(paymentId);
    const TStaffKey staff = postStaffRow(post);
    const db::Decimal salary = StaffSalary(staff, category, false);
    bool named = false;
    const QString list = calculationList(payKind);
    if (FKept && !FKept->workingDate)
        FKept->workingDate = PayWorkingDate();
    const SqlCondition from = FKept ? GetWorkerPaymentSumSql(list, post, paymentId, named, *FKept->workingDate)
                                    : GetWorkerPaymentSumSql(list, post, paymentId, named);
    db::Decimal base(0, 2);
    if (named) {
        if (payKind == paykind::Category) {
            Row r;
            const bool found = readRow(staff, r);
            const bool doctorBase = found && (r.staffType == 1 || r.staffType == 4 || r.postCode == 2006 ||
                                              ((r.staffType == 2 || r.staffType == 5) && r.head));
            base = doctorBase ? MinimalWage().MinimalWageCalc : TariffSalary(1);
        } else {
            base = salary;
        }
    }
    db::Decimal others(0, 2);
    if (FCalculateSalary) {
        struct Item {
            int id, kind;
            double percent;
        };
        QList<Item> items;
        std::unique_ptr<db::Query> cOwn;
        db::Query& c = preparedQuery(*FTransaction, QStringLiteral("select k_opl.reg_kadr_opl_id, k_opl.dic_opl_id, k_opl.procent ") + from.text, cOwn);
        c.setParams(from.params);
        c.execute();
        while (c.next())
            items.append({intValue(c.value(0)), intValue(c.value(1)), RoundToDecimals(doubleValue(c.value(2)), 2)});
        c.close();
        for (const Item& it : items)
            others = DecimalAdd(others, postPayment(post, it.id, category, it.kind, it.percent, visiting));
    } else {
        others = sumOf(*FTransaction, from);
    }
    visiting.remove(paymentId);
    return RoundDecimal(exactPercent(DecimalAdd(others, base), percent), 2);
}

// The staff row a post stands on; an empty key when the post is not found.
TStaffKey TPayment::postStaffRow(const TPostKey& post)
{
    if (FKept)
        if (const auto it = FKept->postRows.find(post); it != FKept->postRows.end())
            return it->second;
    std::unique_ptr<db::Query> own;
    db::Query& q = preparedQuery(*FTransaction,
                                 QStringLiteral("select org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                                                "reg_shtat_id from reg_kadr_rabota where ") +
                                     workerWhere() + QStringLiteral(" and reg_kadr_rabota_id = :post"),
                                 own);
    q.setParams(workerParams(post.Worker));
    q.setParam(QStringLiteral("post"), post.Post);
    q.execute();
    TStaffKey staff;
    if (q.next())
        staff = StaffKeyAt(q);
    q.close();
    if (FKept)
        FKept->postRows.emplace(post, staff);
    return staff;
}

db::Decimal TPayment::CalculateVacantPayment(const TStaffKey& staff, int category, int payKind, double percent)
{
    QSet<int> visiting;
    return vacantPayment(staff, category, payKind, percent, visiting);
}

db::Decimal TPayment::vacantPayment(const TStaffKey& staff, int category, int payKind, double percent,
                                    QSet<int>& visiting)
{
    if (visiting.contains(payKind) || visiting.size() >= kMaxDepth) {
        noteCycle(QStringLiteral("списки розрахунку, вид оплати %1").arg(payKind));
        return db::Decimal(0, 2);
    }
    const db::Decimal salary = StaffSalary(staff, category, true);
    const QString list = calculationList(payKind);
    if (list.isEmpty())
        return db::Decimal(0, 2);
    visiting.insert(payKind);
    bool named = false;
    const SqlCondition from = StaffPaysOfListSql(list, staff, FDate, named);
    db::Decimal others(0, 2);
    if (FCalculateSalary) {
        QList<std::pair<int, double>> items;
        std::unique_ptr<db::Query> cOwn;
        db::Query& c = preparedQuery(*FTransaction, QStringLiteral("select k_opl.dic_opl_id, k_opl.procent ") + from.text, cOwn);
        c.setParams(from.params);
        c.execute();
        while (c.next())
            items.append({intValue(c.value(0)), RoundToDecimals(doubleValue(c.value(1)), 2)});
        c.close();
        for (const auto& [kind, pct] : items)
            others = DecimalAdd(others, vacantPayment(staff, category, kind, pct, visiting));
    } else {
        others = sumOf(*FTransaction, from);
    }
    db::Decimal base(0, 2);
    if (named)
        base = payKind == paykind::Category && countsWithDoctors(staff) ? MinimalWage().MinimalWageCalc : salary;
    visiting.remove(payKind);
    return RoundBonusAmount(exactPercent(DecimalAdd(others, base), percent));
}

db::Decimal TPayment::HeadSalaryInForce(const QDate& date, const TInstitutionKey& institution, db::Transaction* tr)
{
    return staff::HeadSalaryInForce(transactionOrDefault(tr), institution, date);
}

bool TPayment::EqualHeadSalary(const QDate& date, const TStaffKey& staff, const db::Decimal& value, db::Transaction* tr)
{
    return SameKopecks(HeadSalaryInForce(date, staff.Institution, tr), value);
}

void TPayment::SetHeadSalaryIntoDictionary(const QDate& date, const TInstitutionKey& institution,
                                           const db::Decimal& value, db::Transaction& tr)
{
    const auto maxId = scalarValue(tr,
                                   QStringLiteral("select max(dic_head_salary_id) from dic_head_salary where ") +
                                       institutionWhere(),
                                   institutionParams(institution));
    // the identifier is unique over the table: the next one after the largest in use
    const auto maxAll = scalarValue(tr, QStringLiteral("select max(dic_head_salary_id) from dic_head_salary"));
    const int id = qMax(maxId ? intValue(*maxId) : 0, maxAll ? intValue(*maxAll) : 0) + 1;
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("insert into dic_head_salary (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                             "dic_head_salary_id, begindate, salary) values (:dic_oblast_id, :gruppa, :territoriy, "
                             ":nom_ustan, :dic_head_salary_id, :begindate, :salary)"));
    q.setParams(institutionParams(institution));
    q.setParam(QStringLiteral("dic_head_salary_id"), id);
    q.setParam(QStringLiteral("begindate"), date);
    q.setParam(QStringLiteral("salary"), QVariant::fromValue(value.rescaled(2)));
    q.execute();
}

} // namespace vc::staff

namespace vc::staff {

namespace {

// Whole hryvnias, halves to the even hryvnia (the head-salary comparison rounds so).
db::Decimal wholeHryvniasHalfEven(const db::Decimal& value)
{
    const qint64 kop = RoundDecimal(value, 2).rescaled(2).units;
    const qint64 sign = kop < 0 ? -1 : 1;
    const qint64 a = kop * sign;
    qint64 whole = a / 100;
    const qint64 rest = a % 100;
    if (rest > 50 || (rest == 50 && (whole % 2) == 1))
        ++whole;
    return db::Decimal(sign * whole * 100, 2);
}

struct Holder {
    TPostKey post;
    db::Decimal rates{0, 2};
};

QList<Holder> holdersOf(db::Transaction& tr, const TStaffKey& staff)
{
    QList<Holder> list;
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                             "reg_kadr_rabota_id, stavka from reg_kadr_rabota where stan_zapisi <> '2' and ") +
              institutionWhere(QStringLiteral("org_"), QStringLiteral("o_")) +
              QStringLiteral(" and reg_shtat_id = :reg_shtat_id order by reg_kadr_pd_id, reg_kadr_rabota_id"));
    q.setParams(institutionParams(staff.Institution, QStringLiteral("o_")));
    q.setParam(QStringLiteral("reg_shtat_id"), staff.Staff);
    q.execute();
    while (q.next()) {
        Holder h;
        h.post = PostKeyAt(q);
        h.rates = moneyValue(q.value(6));
        list.append(h);
    }
    return list;
}

} // namespace

int TPayment::PostCategory(const TPostKey& post, const TStaffKey& staff)
{
    Row r;
    if (!readRow(staff, r))
        return -1;
    int category = -1;
    TPaymentUtil::GetQualificationCategory(category, post.Worker, staff.Staff, r.postCode, r.staffType, FDate,
                                           FTransaction);
    return category;
}

db::Decimal TPayment::GetCalculatedHeadSalary(const QDate& date, const TStaffKey& staff, QString& decidedBy,
                                              db::Transaction* tr)
{
    db::Transaction& t = transactionOrDefault(tr);
    TPayment calc(&t);
    calc.FDate = date;
    calc.FCalculateSalary = true;
    // the holder's supplements of the kinds listed, valid on the date, for his rates
    auto supplements = [&](const Holder& h, int category, const QString& kinds) {
        struct Item {
            int id, kind;
            double percent;
        };
        QList<Item> items;
        {
            db::Query q(t.database(), t);
            q.prepare(QStringLiteral("select o.reg_kadr_opl_id, o.dic_opl_id, o.procent from reg_kadr_opl o where ") +
                      workerWhere(QStringLiteral("o.")) +
                      QStringLiteral(" and o.reg_kadr_rabota_id = :post and o.opl_from is not null and "
                                     "o.opl_from <= :d and (o.opl_to is null or o.opl_to > :d) and o.dic_opl_id in (") +
                      kinds + QStringLiteral(") order by o.reg_kadr_opl_id"));
            q.setParams(workerParams(h.post.Worker));
            q.setParam(QStringLiteral("post"), h.post.Post);
            q.setParam(QStringLiteral("d"), date);
            q.execute();
            while (q.next())
                items.append({intValue(q.value(0)), intValue(q.value(1)), RoundToDecimals(doubleValue(q.value(2)), 2)});
        }
        db::Decimal sum(0, 2);
        for (const Item& it : items) {
            const db::Decimal perRate = calc.CalculatePayment(h.post, it.id, category, it.kind, it.percent);
            sum = DecimalAdd(sum, RoundBonusAmount(DecimalMul(perRate, h.rates)));
        }
        return sum;
    };

    decidedBy.clear();
    const QList<Holder> holders = holdersOf(t, staff);
    if (holders.isEmpty()) {
        Row r;
        if (!calc.readRow(staff, r))
            return db::Decimal(0, 2);
        return calc.TariffSalary(r.grade).rescaled(2);
    }
    const Holder& head = holders.first();
    const int k = calc.PostCategory(head.post, staff);
    const db::Decimal own = calc.StaffSalary(staff, k, false).rescaled(2);
    const db::Decimal extra = supplements(head, k, QStringLiteral("101"));
    db::Decimal best = wholeHryvniasHalfEven(DecimalAdd(own, extra));
    std::optional<Holder> winner;
    TStaffKey winnerRow;
    if (k >= 1) {
        QList<TStaffKey> rows;
        {
            db::Query q(t.database(), t);
            q.prepare(QStringLiteral("select reg_shtat_id from reg_shtat where k4_prof = 301 and ") +
                      institutionWhere() + QStringLiteral(" order by reg_shtat_id"));
            q.setParams(institutionParams(staff.Institution));
            q.execute();
            while (q.next())
                rows.append({staff.Institution, intValue(q.value(0))});
        }
        for (const TStaffKey& row : rows) {
            for (const Holder& h : holdersOf(t, row)) {
                const int c = calc.PostCategory(h.post, row);
                const bool counts = k > 4 ? c >= k : (c <= k || c > 4);
                if (!counts)
                    continue;
                const db::Decimal total =
                    DecimalAdd(calc.StaffSalary(row, c, false).rescaled(2), supplements(h, c, QStringLiteral("102, 105")));
                if (total > best) {
                    best = wholeHryvniasHalfEven(total);
                    winner = h;
                    winnerRow = row;
                }
            }
        }
    }
    if (!winner)
        return own;
    db::Query q(t.database(), t);
    q.prepare(QStringLiteral("select p.fio, r.nazva_pos_shtat, r.nazva_podr from reg_kadr_pd p left join "
                             "reg_kadr_rabota r on r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa and "
                             "r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and "
                             "r.reg_kadr_pd_id = p.reg_kadr_pd_id where ") +
              workerWhere(QStringLiteral("p.")) + QStringLiteral(" and r.reg_kadr_rabota_id = :post"));
    q.setParams(workerParams(winner->post.Worker));
    q.setParam(QStringLiteral("post"), winner->post.Post);
    q.execute();
    if (q.next())
        decidedBy = q.value(0).toString().trimmed() + QCoreApplication::translate("vc::staff::TPayment", " що займає посаду ") +
                    u'"' + q.value(1).toString().trimmed() + u'"' +
                    QCoreApplication::translate("vc::staff::TPayment", " підрозділу ") + u'"' +
                    q.value(2).toString().trimmed() + u'"';
    return best;
}

} // namespace vc::staff

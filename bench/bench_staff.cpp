// The staff list, the tariff list and the salary recalculation of the largest institution of a
// demo database, against the principal statements they run, replayed bare on the same database
// in the same run (the staff rows of every subdivision, the posts of every row, the pay
// components of every post and vacancy, the staff row that values each line).
//
//   VC_BENCH_DB=/path/demo50k.fdb build/bench/bench_staff --benchmark_repetitions=3
//
// With VC_BENCH_DUMP=<file> it first writes every row of the staff and tariff lists (with their
// options off and on, every text and amount) into the file, so that two builds can be compared.
//
// The database is made by: build/scripts/vc-makedb --demo --workers 50000 <file>
#include "bench/BenchDatabase.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "staff/PaymentReport.h"
#include "staff/SalaryRecalc.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace vc;

namespace {

struct Env : bench::BenchDatabase {
    Env() : BenchDatabase(bench::LargestBy::StaffRows) {}
};

Env& env()
{
    static Env e;
    return e;
}

QVariantMap instParams()
{
    const TInstitutionKey& k = env().inst;
    return {{QStringLiteral("r"), k.Region}, {QStringLiteral("g"), k.Group}, {QStringLiteral("t"), k.Territory},
            {QStringLiteral("i"), k.Institution}};
}

int runAll(db::Query& q, const QVariantMap& params)
{
    q.setParams(params);
    q.execute();
    int n = 0;
    while (q.next())
        ++n;
    q.close();
    return n;
}

void BM_StaffList(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    int rows = 0;
    for (auto _ : state) {
        staff::TPaymentReport r(staff::TPaymentReportType::prtStaff);
        r.Subdivision.Institution = env().inst;
        r.ReportDate = env().date;
        rows = int(r.Execute().size());
    }
    state.counters["rows"] = rows;
}

void BM_TariffList(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    int rows = 0;
    for (auto _ : state) {
        staff::TPaymentReport r(staff::TPaymentReportType::prtTariff);
        r.Subdivision.Institution = env().inst;
        r.ReportDate = env().date;
        rows = int(r.Execute().size());
    }
    state.counters["rows"] = rows;
}

void BM_Recalculation(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    int lines = 0;
    for (auto _ : state) {
        staff::TRecalcOptions o;
        o.Institution = env().inst;
        o.Date = env().date;
        o.SaveMode = staff::TSaveMode::NoSave;
        lines = int(staff::RunSalaryRecalc(o).Lines.size());
    }
    state.counters["lines"] = lines;
}

// Mode 1 alone (the staff rows' salaries), the part the bare replay below covers.
void BM_RecalculationMode1(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    int lines = 0;
    for (auto _ : state) {
        staff::TRecalcOptions o;
        o.Institution = env().inst;
        o.Date = env().date;
        o.SaveMode = staff::TSaveMode::NoSave;
        o.StaffPayments = false;
        lines = int(staff::RunSalaryRecalc(o).Lines.size());
    }
    state.counters["lines"] = lines;
}

// The principal statements of a list, bare: per subdivision its staff rows; per staff row its
// posts and its vacancy's components; per post its components and the row that values it.
void BM_BareStatements(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    db::Database& database = env().data->pFIBDatabase();
    int statements = 0;
    for (auto _ : state) {
        statements = 0;
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query subs(database, tr), rows(database, tr), posts(database, tr), pays(database, tr),
            vacancy(database, tr), row(database, tr);
        subs.prepare(QStringLiteral("select dic_podrazd_id from dic_podrazd where payment = 1 and dic_oblast_id = :r "
                                    "and gruppa = :g and territoriy = :t and nom_ustan = :i"));
        rows.prepare(QStringLiteral("select s.reg_shtat_id from reg_shtat s left join dic_dolgnost d on d.k4_prof = "
                                    "s.k4_prof where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t and "
                                    "s.nom_ustan = :i and s.dic_podrazd_id = :sub"));
        posts.prepare(QStringLiteral("select r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, "
                                     "r.reg_kadr_rabota_id from reg_kadr_rabota r left join reg_kadr_pd p on "
                                     "p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa and p.territoriy = "
                                     "r.territoriy and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id "
                                     "where r.org_dic_oblast_id = :r and r.org_gruppa = :g and r.org_territoriy = :t and "
                                     "r.org_nom_ustan = :i and r.reg_shtat_id = :s and r.stan_zapisi = '1' order by p.fio"));
        pays.prepare(QStringLiteral("select o.reg_kadr_opl_id from reg_kadr_opl o left join dic_opl d on o.dic_opl_id = "
                                    "d.dic_opl_id where o.org_dic_oblast_id = :r and o.org_gruppa = :g and "
                                    "o.org_territoriy = :t and o.org_nom_ustan = :i and o.org_reg_kadr_pd_id = :w and "
                                    "o.reg_kadr_rabota_id = :p and o.opl_from is not null and o.opl_from <= :d and "
                                    "(o.opl_to is null or o.opl_to > :d)"));
        vacancy.prepare(QStringLiteral("select o.dic_opl_id from reg_shtat_opl o left join dic_opl d on o.dic_opl_id = "
                                       "d.dic_opl_id where o.dic_oblast_id = :r and o.gruppa = :g and o.territoriy = :t "
                                       "and o.nom_ustan = :i and o.reg_shtat_id = :s and o.opl_from is not null and "
                                       "o.opl_from <= :d and (o.opl_to is null or o.opl_to > :d) and o.salary_list = 1"));
        row.prepare(QStringLiteral("select is_percent_chief_salar1, percent_chief_salary, dic_tarif_id, dic_med_prac_id, "
                                   "k4_prof, k_sklad, oklad_shtat, oklad_shtat_2, oklad_shtat_1, oklad_shtat_v, addpayment "
                                   "from reg_shtat where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                                   "nom_ustan = :i and reg_shtat_id = :s"));
        QVariantMap p = instParams();
        p.insert(QStringLiteral("d"), env().date);
        QList<int> subIds;
        subs.setParams(p);
        subs.execute();
        while (subs.next())
            subIds << subs.value(0).toInt();
        subs.close();
        ++statements;
        for (int sub : subIds) {
            p.insert(QStringLiteral("sub"), sub);
            QList<int> rowIds;
            rows.setParams(p);
            rows.execute();
            while (rows.next())
                rowIds << rows.value(0).toInt();
            rows.close();
            ++statements;
            for (int s : rowIds) {
                p.insert(QStringLiteral("s"), s);
                QList<std::pair<int, int>> postIds;
                posts.setParams(p);
                posts.execute();
                while (posts.next())
                    postIds << std::pair(posts.value(4).toInt(), posts.value(5).toInt());
                posts.close();
                ++statements;
                for (const auto& [w, post] : postIds) {
                    p.insert(QStringLiteral("w"), w);
                    p.insert(QStringLiteral("p"), post);
                    runAll(row, p);
                    runAll(pays, p);
                    statements += 2;
                }
                runAll(row, p);
                runAll(vacancy, p);
                statements += 2;
            }
        }
        tr.commit();
    }
    state.counters["statements"] = statements;
}

// The principal statements of the recalculation's first mode, bare: per subdivision its staff
// rows; per row its grade's stored salary, the row itself, and for its grade and the three above
// the tariff-list row, the coefficient and the minimum wage of the date.
void BM_RecalculationBare(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    db::Database& database = env().data->pFIBDatabase();
    int statements = 0;
    for (auto _ : state) {
        statements = 0;
        db::Transaction tr(database);
        db::Query subs(database, tr), rows(database, tr), oklad(database, tr), row(database, tr), list(database, tr),
            koef(database, tr), wage(database, tr);
        subs.prepare(QStringLiteral("select dic_podrazd_id from dic_podrazd where dic_oblast_id = :r and gruppa = :g and "
                                    "territoriy = :t and nom_ustan = :i order by prioritet, nazva"));
        rows.prepare(QStringLiteral("select s.reg_shtat_id, s.dic_tarif_id from reg_shtat s where s.dic_oblast_id = :r "
                                    "and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :i and s.dic_podrazd_id = "
                                    ":sub and s.stavka > 0 and coalesce(s.is_percent_chief_salar1, 0) not in (1, 4) "
                                    "order by s.prioritet, s.nazva"));
        oklad.prepare(QStringLiteral("select oklad from dic_tarif where dic_tarif_id = :g1"));
        row.prepare(QStringLiteral("select dic_tarif_id, dic_med_prac_id, k4_prof, oklad_shtat, oklad_shtat_2, "
                                   "oklad_shtat_1, oklad_shtat_v from reg_shtat where dic_oblast_id = :r and gruppa = :g "
                                   "and territoriy = :t and nom_ustan = :i and reg_shtat_id = :s"));
        list.prepare(QStringLiteral("select first 1 salary1 from dic_minimal_salary where begindate <= :d order by "
                                    "begindate desc"));
        koef.prepare(QStringLiteral("select koef from dic_tarif where dic_tarif_id = :g1"));
        wage.prepare(QStringLiteral("select first 1 minimal_salary, minimal_salary_calc from dic_minimal_salary where "
                                    "begindate <= :d order by begindate desc"));
        QVariantMap p = instParams();
        p.insert(QStringLiteral("d"), env().date);
        QList<int> subIds;
        subs.setParams(p);
        subs.execute();
        while (subs.next())
            subIds << subs.value(0).toInt();
        subs.close();
        ++statements;
        for (int sub : subIds) {
            p.insert(QStringLiteral("sub"), sub);
            QList<std::pair<int, int>> rowIds;
            rows.setParams(p);
            rows.execute();
            while (rows.next())
                rowIds << std::pair(rows.value(0).toInt(), rows.value(1).toInt());
            rows.close();
            ++statements;
            for (const auto& [s, grade] : rowIds) {
                p.insert(QStringLiteral("s"), s);
                p.insert(QStringLiteral("g1"), grade);
                runAll(oklad, p);
                runAll(row, p);
                statements += 2;
                for (int g = grade; g < grade + 4; ++g) {
                    p.insert(QStringLiteral("g1"), g);
                    runAll(list, p);
                    runAll(koef, p);
                    runAll(wage, p);
                    statements += 3;
                }
            }
        }
        tr.rollback();
    }
    state.counters["statements"] = statements;
}

// Every row of a list, its columns in name order.
void dumpList(QTextStream& out, const QString& title, staff::TPaymentReport& r)
{
    r.Subdivision.Institution = env().inst;
    r.ReportDate = env().date;
    const QList<staff::TReportRow> rows = r.Execute();
    out << "== " << title << ": " << rows.size() << " rows\n";
    for (const staff::TReportRow& row : rows) {
        out << row.style;
        QStringList names = row.text.keys();
        std::sort(names.begin(), names.end());
        for (const QString& n : names)
            out << ' ' << n << '=' << '"' << row.text.value(n) << '"';
        names = row.value.keys();
        std::sort(names.begin(), names.end());
        for (const QString& n : names)
            out << ' ' << n << '=' << row.value.value(n).toString();
        out << '\n';
    }
}

void dumpLists(const QString& path)
{
    QFile file(path);
    if (!env().ok || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    for (const auto type : {staff::TPaymentReportType::prtStaff, staff::TPaymentReportType::prtTariff}) {
        const QString name = type == staff::TPaymentReportType::prtStaff ? QStringLiteral("staff") : QStringLiteral("tariff");
        {
            staff::TPaymentReport r(type);
            dumpList(out, name + QStringLiteral(" default"), r);
        }
        {
            staff::TPaymentReport r(type);
            r.Calculate = false;
            dumpList(out, name + QStringLiteral(" stored"), r);
        }
        {
            staff::TPaymentReport r(type);
            r.SalaryAndIncreaseOnRate = true;
            r.SalaryAndIncreaseSummaryOnRate = true;
            r.DiffPayment = true;
            r.DiffExtPayment = true;
            r.CalcAddPayment = true;
            r.ShowIncreasePercent = true;
            r.ShowIncreasePercentWithValue = true;
            r.SummaryByPayment = true;
            r.SESReport = true;
            r.PercentInPost = true;
            r.EndDate = env().date.addMonths(3);
            r.SetSummaryMode(staff::TSummaryMode::smByMedTypeWithProf);
            dumpList(out, name + QStringLiteral(" options"), r);
        }
    }
}

} // namespace

BENCHMARK(BM_RecalculationBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStatements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaffList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TariffList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recalculation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculationMode1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (const QString dump = qEnvironmentVariable("VC_BENCH_DUMP"); !dump.isEmpty())
        dumpLists(dump);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

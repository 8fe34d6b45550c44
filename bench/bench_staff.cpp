// The staff list, the tariff list and the salary recalculation of the largest institution of a
// demo database, against the statements they run, recorded and replayed bare on the same
// database in the same run (the same texts with the same values in the same number; both sides
// counted, a mismatch reported instead of a time).
//
//   VC_BENCH_DB=/path/demo50k.fdb build/bench/bench_staff --benchmark_repetitions=3
//
// With VC_BENCH_DUMP=<file> it first writes every row of the staff and tariff lists (with their
// options off and on, every text and amount) into the file, so that two builds can be compared.
//
// The database is made by: build/scripts/vc-makedb --demo --workers 50000 <file>
#include "bench/BenchDatabase.h"
#include "bench/StatementTrace.h"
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

bench::BenchDatabase& env() { return bench::SharedDatabase<bench::LargestBy::StaffRows>(); }

// The rows of a payment list of the largest institution on the working date.
int paymentListRows(staff::TPaymentReportType type)
{
    staff::TPaymentReport r(type);
    r.Subdivision.Institution = env().inst;
    r.ReportDate = env().date;
    return int(r.Execute().size());
}

void BM_StaffList(benchmark::State& state)
{
    bench::RunProgramSide(state, env().ok, [] { return paymentListRows(staff::TPaymentReportType::prtStaff); });
}

void BM_TariffList(benchmark::State& state)
{
    bench::RunProgramSide(state, env().ok, [] { return paymentListRows(staff::TPaymentReportType::prtTariff); });
}

// The lines of a recalculation of the largest institution on the working date, not saved; with
// `staffPayments` false mode 1 alone (the staff rows' salaries).
int recalculationLines(bool staffPayments)
{
    staff::TRecalcOptions o;
    o.Institution = env().inst;
    o.Date = env().date;
    o.SaveMode = staff::TSaveMode::NoSave;
    if (!staffPayments)
        o.StaffPayments = false;
    return int(staff::RunSalaryRecalc(o).Lines.size());
}

void recalculation(benchmark::State& state, bool staffPayments)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    int lines = 0;
    for (auto _ : state)
        lines = recalculationLines(staffPayments);
    state.counters["lines"] = lines;
}

void BM_Recalculation(benchmark::State& state) { recalculation(state, true); }

// Mode 1 alone (the staff rows' salaries), the part the bare replay below covers.
void BM_RecalculationMode1(benchmark::State& state) { recalculation(state, false); }

// The staff list and the tariff list, as BM_StaffList and BM_TariffList run them.
void runLists()
{
    for (const auto type : {staff::TPaymentReportType::prtStaff, staff::TPaymentReportType::prtTariff})
        paymentListRows(type);
}

// The recalculation's first mode, as BM_RecalculationMode1 runs it.
void runRecalculationMode1()
{
    recalculationLines(false);
}

// The statements of the staff and tariff lists, bare: the lists' own statements, the same texts
// with the same values in the same number.
void BM_BareStatements(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    bench::RunBareSide(state, env().data->pFIBDatabase(), runLists);
}

// The statements of the recalculation's first mode, bare, likewise.
void BM_RecalculationBare(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    bench::RunBareSide(state, env().data->pFIBDatabase(), runRecalculationMode1);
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

// The configured report of table 1000 (report 1 of REPORTS, as the demo maker stores it) for the
// largest institution of a demo database, against the statements it runs, recorded and replayed
// bare on the same database in the same run (the same texts with the same values in the same
// number; both sides counted, a mismatch reported instead of a time); and the report of the
// largest institution of the largest region against every institution, with the ratio of their
// times beside the institution's share of the workers.
//
//   VC_BENCH_DB=/path/demo50k.fdb build/bench/bench_reportengine --benchmark_repetitions=3
//
// The database is made by: build/scripts/vc-makedb --demo --workers 50000 <file>
#include "bench/BenchDatabase.h"
#include "bench/Scope.h"
#include "bench/StatementTrace.h"
#include "reports/engine/ReportConfiguration.h"
#include "reports/engine/ReportEngine.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>

using namespace vc;

namespace {

bench::BenchDatabase& env() { return bench::SharedDatabase<bench::LargestBy::StaffRows>(); }

// The largest institution; with `scope` 0 the largest institution of the largest region, with 1
// every institution.
reports::TReportChoice choice(int scope = -1)
{
    const TInstitutionKey k = scope == 1 ? TInstitutionKey{-1, -1, -1, -1} : scope == 0 ? env().regionInst : env().inst;
    return {k, -1, env().date};
}

// Report 1 as stored, ready to form; null, the benchmark skipped with the reason, without a
// database or on a database made before the demo maker stored it.
std::unique_ptr<reports::TReport> storedReport(benchmark::State& state)
{
    if (!env().ok) {
        state.SkipWithError("VC_BENCH_DB is not set");
        return nullptr;
    }
    reports::TStoredReport stored;
    try {
        stored = reports::ReadStoredReport(env().data->pFIBDatabase(), 1);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
    return std::make_unique<reports::TReport>(std::make_unique<reports::TReportConfiguration>(stored.json));
}

// Forms the report as its window does; returns its rows.
int form(reports::TReport& report, int scope = -1)
{
    reports::FillSelectionConditions(report.Conditions(), 1, choice(scope));
    report.Execute(env().data->pFIBDatabase());
    return int(report.DataSet().rows.size());
}

void BM_ConfiguredReport(benchmark::State& state)
{
    const std::unique_ptr<reports::TReport> report = storedReport(state);
    if (!report)
        return;
    int rows = 0;
    for (auto _ : state)
        rows = form(*report);
    state.counters["rows"] = rows;
}

// The same report's statements, recorded and replayed bare.
void BM_BareStatements(benchmark::State& state)
{
    const std::unique_ptr<reports::TReport> report = storedReport(state);
    if (!report)
        return;
    bench::RunBareSide(state, env().data->pFIBDatabase(), [&] { form(*report); });
}

// The largest institution of the largest region against every institution.
void BM_ConfiguredReportScope(benchmark::State& state)
{
    const std::unique_ptr<reports::TReport> report = storedReport(state);
    if (!report)
        return;
    bench::RunScopeRatio(state, env().regionInstShare, [&](bool whole) { form(*report, whole ? 1 : 0); });
}

BENCHMARK(BM_ConfiguredReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStatements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfiguredReportScope)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunBenchmarksMain(argc, argv);
}

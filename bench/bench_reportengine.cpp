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

// The largest institution; with `scope` 0 the largest institution of the largest region, with 1
// every institution.
reports::TReportChoice choice(int scope = -1)
{
    const TInstitutionKey k = scope == 1 ? TInstitutionKey{-1, -1, -1, -1} : scope == 0 ? env().regionInst : env().inst;
    return {k, -1, env().date};
}

// Report 1 as stored; a database made before the demo maker stored it skips with the reason.
bool readReport(db::Database& database, reports::TStoredReport& stored, benchmark::State& state)
{
    try {
        stored = reports::ReadStoredReport(database, 1);
        return true;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return false;
    }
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
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    reports::TStoredReport stored;
    if (!readReport(env().data->pFIBDatabase(), stored, state))
        return;
    reports::TReport report(std::make_unique<reports::TReportConfiguration>(stored.json));
    int rows = 0;
    for (auto _ : state)
        rows = form(report);
    state.counters["rows"] = rows;
}

// The same report's statements, recorded and replayed bare.
void BM_BareStatements(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    reports::TStoredReport stored;
    if (!readReport(env().data->pFIBDatabase(), stored, state))
        return;
    reports::TReport report(std::make_unique<reports::TReportConfiguration>(stored.json));
    bench::RunBareSide(state, env().data->pFIBDatabase(), [&] { form(report); });
}

// The largest institution of the largest region against every institution.
void BM_ConfiguredReportScope(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    reports::TStoredReport stored;
    if (!readReport(env().data->pFIBDatabase(), stored, state))
        return;
    reports::TReport report(std::make_unique<reports::TReportConfiguration>(stored.json));
    bench::RunScopeRatio(state, env().regionInstShare, [&](bool whole) { form(report, whole ? 1 : 0); });
}

BENCHMARK(BM_ConfiguredReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStatements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfiguredReportScope)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

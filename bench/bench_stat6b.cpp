// Form 6-Б (table 1 and table 2) over the largest institution of a demo database and over all its
// institutions, as the statistical report window forms it, against the statements it runs,
// recorded and replayed bare on the same database in the same run (the same texts with the same
// values in the same number; both sides counted, a mismatch reported instead of a time); and each
// table of the largest institution of the largest region against every institution, with the ratio
// of their times beside the institution's share of the workers.
//
//   VC_BENCH_DB=/path/demo50k.fdb build/bench/bench_stat6b --benchmark_repetitions=3
//
// The database is made by: build/scripts/vc-makedb --demo --workers 50000 <file>
#include "bench/BenchDatabase.h"
#include "bench/Scope.h"
#include "bench/StatementTrace.h"
#include "reports/engine/StatReport.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace vc;

namespace {

bench::BenchDatabase& env() { return bench::SharedDatabase<bench::LargestBy::Workers>(); }

db::Database& database() { return env().data->pFIBDatabase(); }

// The window's parameters: the institution `k` or, with `all`, every institution.
QVariantMap params(bool all, const TInstitutionKey& k)
{
    return {{QStringLiteral("dic_oblast_id"), all ? -1 : k.Region},
            {QStringLiteral("gruppa"), all ? -1 : k.Group},
            {QStringLiteral("territoriy"), all ? -1 : k.Territory},
            {QStringLiteral("nom_ustan"), all ? -1 : k.Institution}};
}

// Forms the report of `kind` as the window does; returns the figure of "Всього" (the last row's
// workers) so that an empty run shows.
int form(stat::TReportType kind, bool all, const TInstitutionKey& k)
{
    stat::TMemoryTable table;
    const std::unique_ptr<stat::TCommonReport> report = stat::TCommonReport::GetReport(kind, table);
    report->SetCondition(stat::CardCondition(all ? TInstitutionKey{-1, -1, -1, -1} : k));
    report->SetJoin(QString::fromUtf8(stat::kMainPostJoin));
    const QVariantMap p = params(all, k);
    report->Execute(database(), &p);
    return table.rowCount() > 0 ? table.Value(table.rowCount() - 1, QStringLiteral("WorkerCount")).toInt() : 0;
}

// range(0): the kind; range(1): 1 for every institution.
void BM_Form6B(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    const auto kind = stat::TReportType(state.range(0));
    const bool all = state.range(1) != 0;
    int workers = 0;
    for (auto _ : state)
        workers = form(kind, all, env().inst);
    state.counters["last_row_workers"] = workers;
}

void BM_Form6BBare(benchmark::State& state)
{
    const auto kind = stat::TReportType(state.range(0));
    const bool all = state.range(1) != 0;
    bench::RunBareSide(state, env(), [&] { form(kind, all, env().inst); });
}

// range(0): the kind; the largest institution of the largest region against every institution.
void BM_Form6BScope(benchmark::State& state)
{
    const auto kind = stat::TReportType(state.range(0));
    bench::RunScopeRatio(state, env(), [&](bool whole) { form(kind, whole, env().regionInst); });
}

void Cases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"kind", "all"});
    for (const int kind : {int(stat::form6b), int(stat::form6bt2)})
        for (const int all : {0, 1})
            b->Args({kind, all});
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_Form6B)->Apply(Cases);
BENCHMARK(BM_Form6BBare)->Apply(Cases);
BENCHMARK(BM_Form6BScope)
    ->ArgName("kind")
    ->Arg(int(stat::form6b))
    ->Arg(int(stat::form6bt2))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::RunBenchmarksMain(argc, argv);
}

// Form 20 table 1100 over the whole demo region (every institution, no level) as the report forms
// it, against the statements it runs, recorded and replayed bare on the same database in the same
// run (the same texts with the same values in the same number).
//
//   VC_BENCH_DB=/path/demo50k.fdb build/bench/bench_form20 --benchmark_repetitions=3
//
// The database is made by: build/scripts/vc-makedb --demo --workers 50000 <file>
#include "bench/BenchDatabase.h"
#include "bench/Scope.h"
#include "bench/StatementTrace.h"
#include "reports/engine/Form20.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace vc;

namespace {

bench::BenchDatabase& env() { return bench::SharedDatabase<bench::LargestBy::Workers>(); }

db::Database& database() { return env().data->pFIBDatabase(); }

// Forms table 1100 of every institution (or, with `one`, of the largest institution of the
// largest region); returns its rows so that an empty run shows.
int form(bool one = false)
{
    form20::TForm20Report report(form20::TForm20Table::t1100);
    form20::TForm20Options options;
    if (one) {
        const TInstitutionKey& k = env().regionInst;
        options.conditions.region = k.Region;
        options.conditions.group = k.Group;
        options.conditions.territory = k.Territory;
        options.conditions.institution = k.Institution;
    }
    report.Execute(database(), options);
    return report.Result().rowCount();
}

void BM_Form20Table1100(benchmark::State& state)
{
    bench::RunProgramSide(state, env().ok, [] { return form(); });
}

void BM_Form20Table1100Bare(benchmark::State& state)
{
    bench::RunBareSide(state, env(), [] { form(); });
}

// One institution of the largest region against every institution.
void BM_Form20Table1100Scope(benchmark::State& state)
{
    bench::RunScopeRatio(state, env(), [](bool whole) { form(!whole); });
}

} // namespace

BENCHMARK(BM_Form20Table1100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form20Table1100Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Form20Table1100Scope)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::RunBenchmarksMain(argc, argv);
}

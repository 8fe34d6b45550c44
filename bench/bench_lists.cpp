// The staffing completeness and the age distribution of the largest institution of a demo
// database (grouped by subdivisions with their posts), against the statements they run, recorded
// and replayed bare on the same database in the same run (the same texts with the same values in
// the same number; both sides counted, a mismatch reported instead of a time); and each list of
// the largest institution of the largest region against the list of every institution, with the
// ratio of their times beside the institution's share of the workers.
//
//   VC_BENCH_DB=/path/demo50k.fdb build/bench/bench_lists --benchmark_repetitions=3
//
// The database is made by: build/scripts/vc-makedb --demo --workers 50000 <file>
#include "bench/BenchDatabase.h"
#include "bench/Scope.h"
#include "bench/StatementTrace.h"
#include "reports/lists/InternalLists.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>

using namespace vc;

namespace {

struct Env : bench::BenchDatabase {
    Env() : BenchDatabase(bench::LargestBy::Workers) {}
    // The largest institution; with `scope` 0 the largest institution of the largest region, with
    // 1 every institution.
    reports::TListConditions conditions(int scope = -1) const
    {
        reports::TListConditions c;
        const TInstitutionKey k = scope == 1 ? TInstitutionKey{-1, -1, -1, -1} : scope == 0 ? regionInst : inst;
        c.region = k.Region, c.group = k.Group, c.territory = k.Territory, c.institution = k.Institution;
        c.levels.institution = c.levels.subdivision = c.levels.post = true;
        return c;
    }
};

Env& env()
{
    static Env e;
    return e;
}

int staffing(int scope = -1)
{
    return int(lists::BuildStaffingReport(env().data->pFIBDatabase(), env().conditions(scope)).rows.size());
}

int ageDistribution(int scope = -1)
{
    return int(lists::BuildAgeDistributionReport(env().data->pFIBDatabase(), env().conditions(scope), env().date)
                   .table.rows.size());
}

void BM_StaffingReport(benchmark::State& state)
{
    bench::RunProgramSide(state, env().ok, [] { return staffing(); });
}

void BM_StaffingBare(benchmark::State& state)
{
    bench::RunBareSide(state, env(), [] { staffing(); });
}

void BM_AgeDistribution(benchmark::State& state)
{
    bench::RunProgramSide(state, env().ok, [] { return ageDistribution(); });
}

void BM_AgeDistributionBare(benchmark::State& state)
{
    bench::RunBareSide(state, env(), [] { ageDistribution(); });
}

// One institution of the largest region against every institution.
void BM_StaffingScope(benchmark::State& state)
{
    bench::RunScopeRatio(state, env(), [](bool whole) { staffing(whole ? 1 : 0); });
}

void BM_AgeDistributionScope(benchmark::State& state)
{
    bench::RunScopeRatio(state, env(), [](bool whole) { ageDistribution(whole ? 1 : 0); });
}

} // namespace

BENCHMARK(BM_StaffingReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaffingBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgeDistribution)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgeDistributionBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaffingScope)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgeDistributionScope)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::RunBenchmarksMain(argc, argv);
}

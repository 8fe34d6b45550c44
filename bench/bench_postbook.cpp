// The staff-post book (with the workers, their salaries and categories) of the largest
// institution of a demo database, against the statements it runs, recorded and replayed bare on
// the same database in the same run (the same texts with the same values in the same number; both
// sides counted, a mismatch reported instead of a time). The book is always of one institution.
//
//   VC_BENCH_DB=/path/demo50k.fdb build/bench/bench_postbook --benchmark_repetitions=3
//
// The database is made by: build/scripts/vc-makedb --demo --workers 50000 <file>
#include "bench/BenchDatabase.h"
#include "bench/StatementTrace.h"
#include "reports/lists/StaffPostBook.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>

using namespace vc;

namespace {

bench::BenchDatabase& env() { return bench::SharedDatabase<bench::LargestBy::StaffRows>(); }

int book()
{
    lists::TPostBookOptions o;
    o.institution = env().inst;
    o.date = o.workingDate = env().date;
    o.names = o.salary = true;
    return int(lists::BuildStaffPostBook(env().data->pFIBDatabase(), o).size());
}

void BM_StaffPostBook(benchmark::State& state)
{
    bench::RunProgramSide(state, env().ok, [] { return book(); });
}

void BM_BareStatements(benchmark::State& state)
{
    bench::RunBareSide(state, env(), [] { book(); });
}

BENCHMARK(BM_StaffPostBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStatements)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunBenchmarksMain(argc, argv);
}

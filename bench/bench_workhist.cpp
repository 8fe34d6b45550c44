// The length of service of every worker of a large database at one date, against reading the
// same stored records and book entries bare through the data layer in the same run. The
// database is the 50,000-worker demo (vc-makedb --demo --workers 50000 FILE), named by
// VC_WORKHIST_DB or the first argument:
//   build/bench/bench_workhist /path/demo50k.fdb --benchmark_repetitions=3
#include "bench/BenchDatabase.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/workhistory/ExperienceBatch.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace vc;
using namespace vc::personnel;

namespace {

QString g_path;
const QDate kDate(2026, 1, 1);

db::ConnectParams params() { return bench::DatabaseParams(g_path); }

// The rows the computation needs, read and dropped.
void BM_BareRead(benchmark::State& state) {
    bench::RunBareRead(
        state, params(),
        {"select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, dic_experience_type_id, years, "
         "months, days, accededate from reg_kadr_experience",
         "select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, trud_date_from, trud_date_to, "
         "experiencies, substract from reg_kadr_trud where trud_date_from is not null and experiencies is not "
         "null"});
}

// Reading the same and computing the general service of every worker at the date.
void BM_ServiceOfEveryWorker(benchmark::State& state) {
    for (auto _ : state) {
        bench::ReadOnlyAttachment a(params());
        TExperienceBatch batch;
        batch.Load({a.db, a.tr}, {-1, -1, -1, -1});
        qint64 total = 0;
        for (const auto& [worker, data] : batch.workers())
            total += batch.Compute(worker, 1, kDate).amount.total30();
        benchmark::DoNotOptimize(total);
        state.counters["workers"] = double(batch.workers().size());
    }
}

BENCHMARK(BM_BareRead)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ServiceOfEveryWorker)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return vc::bench::RunOnDatabase(argc, argv, "VC_WORKHIST_DB", g_path, "name the demo database: VC_WORKHIST_DB or the first argument");
}

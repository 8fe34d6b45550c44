// Forming a month's work schedule for the largest subdivision of a demo database and the P-5 time
// sheet of its largest institution, against the statements they run, recorded and replayed bare
// on the same database in the same run (the same texts with the same values in the same number;
// both sides counted, a mismatch reported instead of a time).
//
//   VC_BENCH_DB=/path/demo.fdb build/bench/bench_schedules --benchmark_repetitions=3
//
// The database is made by: build/scripts/vc-makedb --demo --workers 20000 <file>
#include "bench/BenchDatabase.h"
#include "bench/StatementTrace.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "vacations/schedules/ScheduleStore.h"
#include "vacations/schedules/TimeSheet.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace vc;
using namespace vc::schedules;

namespace {

struct Env {
    QTemporaryDir home;
    std::unique_ptr<TVellData> data;
    TInstitutionKey subInst;
    int subdivision = 0;
    TInstitutionKey inst;
    QDate month;
    bool ok = false;
    Env() {
        const QString path = qEnvironmentVariable("VC_BENCH_DB");
        if (path.isEmpty())
            return;
        data = bench::OpenData(home, path);
        db::Transaction tr(data->pFIBDatabase(), db::TransactionParams::readOnly());
        db::Query q(data->pFIBDatabase(), tr);
        q.prepare(QStringLiteral(
            "select first 1 s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan, s.dic_podrazd_id, count(*)"
            " from reg_kadr_rabota r join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa"
            " and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id"
            " where r.stan_zapisi <> '2' group by 1, 2, 3, 4, 5 order by 6 desc"));
        q.execute();
        if (!q.next())
            return;
        subInst = {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
        subdivision = q.value(4).toInt();
        q.close();
        q.prepare(QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, count(*) from reg_kadr_rabota"
                                 " where stan_zapisi <> '2' group by 1, 2, 3, 4 order by 5 desc"));
        q.execute();
        q.next();
        inst = {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
        const QDate today = QDate::currentDate();
        month = QDate(today.year(), today.month(), 1);
        ok = true;
    }
};

Env& env() {
    static Env e;
    return e;
}

db::Database& database() { return env().data->pFIBDatabase(); }

TScheduleHeader header() {
    TScheduleHeader h = TScheduleHeader::New(env().subInst, 999999, env().month.addDays(-10));
    h.Year = env().month.year();
    h.Month = env().month.month();
    h.Subdivision = TSubdivisionKey{env().subInst, env().subdivision};
    return h;
}

TSheetOptions sheetOptions() {
    TSheetOptions o;
    o.Institution = env().inst;
    o.From = env().month;
    o.Till = env().month.addMonths(1).addDays(-1);
    return o;
}

void BM_FormMonth(benchmark::State& state) {
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    int posts = 0;
    for (auto _ : state)
        posts = int(TScheduleStore::Form(database(), header(), true, {}).Posts.size());
    state.counters["posts"] = posts;
}

// Forming, bare: the statements forming runs, the same texts with the same values in the same
// number.
void BM_FormMonthBare(benchmark::State& state) {
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    bench::RunBareSide(state, database(), [] { TScheduleStore::Form(database(), header(), true, {}); });
}

void BM_TimeSheet(benchmark::State& state) {
    bench::RunProgramSide(state, env().ok, [] { return int(TTimeSheet::Build(database(), sheetOptions()).Rows.size()); });
}

// The time sheet, bare, likewise.
void BM_TimeSheetBare(benchmark::State& state) {
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    bench::RunBareSide(state, database(), [] { TTimeSheet::Build(database(), sheetOptions()); });
}

} // namespace

BENCHMARK(BM_FormMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormMonthBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimeSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimeSheetBare)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::RunBenchmarksMain(argc, argv);
}

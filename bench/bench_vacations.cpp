// The remaining vacation days of every worker of a large database, against reading the same
// vacation, absence and post rows bare through the data layer in the same run; and the data of
// the worker with the most vacation records read and computed as the worker's vacations window
// does; and the computing alone. The database is the 50,000-worker demo, named by VC_BENCH_DB or the first argument:
//   build/bench/bench_vacations /path/demo50k.fdb --benchmark_repetitions=3
#include "bench/BenchDatabase.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "vacations/VacationBatch.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace vc;
using namespace vc::vacations;

namespace {

QString g_path;

db::ConnectParams params() { return bench::DatabaseParams(g_path); }

// The rows the entitlement needs, read and dropped.
void BM_BareRead(benchmark::State& state) {
    bench::RunBareRead(
        state, params(),
        {"select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_vidp_id, dic_vidpustka_vid_id,"
         " reg_kadr_rabota_id, reg_key_rabota_id, period_date_from, period_date_to, vidp_date_from, vidp_date_to,"
         " vidp_kilk_dniv, vikor_dni, ostal_dni, komp_dni, otziv_date_from, otziv_date_to, otziv_dni, subdays, adddays,"
         " nazva_dolgn, nazva_podr from reg_kadr_vidp",
         "select rr.dic_oblast_id, rr.gruppa, rr.territoriy, rr.nom_ustan, rr.reg_kadr_pd_id, rr.reg_kadr_rabota_id,"
         " rr.priyiom_date_on, rr.stan_zapisi, rr.noviy, rr.dic_tip_sumis_id, rr.nazva_pos_shtat, rr.nazva_podr,"
         " rs.reg_shtat_id, rs.vidp_osn_dni, rs.dic_vidpustka_vid_id1, rs.vidp_dod_dni1, rs.dic_vidpustka_vid_id2,"
         " rs.vidp_dod_dni2 from reg_kadr_rabota rr left join reg_shtat rs on (rs.dic_oblast_id = rr.org_dic_oblast_id"
         " and rs.gruppa = rr.org_gruppa and rs.territoriy = rr.org_territoriy and rs.nom_ustan = rr.org_nom_ustan"
         " and rs.reg_shtat_id = rr.reg_shtat_id)",
         "select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_rabota_id, transfer_rabota_id"
         " from posttransfer",
         "select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, neprac_date_from, neprac_date_to"
         " from reg_kadr_neprac where dic_vidsutnist_id = 6"});
}

// Reading the same into the workers' vacation data, without computing.
void BM_ReadIntoWorkers(benchmark::State& state) {
    for (auto _ : state) {
        bench::ReadOnlyAttachment a(params());
        const auto all = ReadAllWorkerVacations(a.db, a.tr);
        a.tr.commit();
        benchmark::DoNotOptimize(all.size());
        state.counters["workers"] = double(all.size());
    }
}

// What the days left are computed from: the kinds, the calendar and every worker's vacation data.
struct RestInput {
    TVacationKinds kinds;
    TVacationCalendar calendar;
    QMap<TWorkerKey, TWorkerVacationData> all;
};

RestInput readRestInput() {
    bench::ReadOnlyAttachment a(params());
    RestInput in{ReadVacationKinds(a.db, a.tr), TVacationCalendar::Read(a.db, a.tr), ReadAllWorkerVacations(a.db, a.tr)};
    a.tr.commit();
    return in;
}

// Reading the same and computing the days left of every post, kind and working year of every
// worker.
void BM_RestOfEveryWorker(benchmark::State& state) {
    for (auto _ : state) {
        const RestInput in = readRestInput();
        const auto rests = RestRowsOfAll(in.all, in.kinds, in.calendar);
        qint64 rows = 0;
        qint64 days = 0; // the sum of the days left, to compare runs
        for (const auto& r : rests) {
            rows += r.size();
            for (const TRestRow& row : r)
                days += row.rest;
        }
        benchmark::DoNotOptimize(rows);
        state.counters["workers"] = double(in.all.size());
        state.counters["rest_rows"] = double(rows);
        state.counters["rest_days"] = double(days);
    }
}

// The days left of every worker computed from data read once before: the computing alone.
void BM_RestComputedOnly(benchmark::State& state) {
    const RestInput in = readRestInput();
    for (auto _ : state) {
        const auto rests = RestRowsOfAll(in.all, in.kinds, in.calendar);
        benchmark::DoNotOptimize(rests.size());
    }
}

// The worker with the most vacation records: read and computed as the vacations window does.
void BM_OneWorkerWithMostVacations(benchmark::State& state) {
    db::Database db(params());
    db.attach();
    TWorkerKey worker;
    {
        db::Transaction tr(db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(db, tr);
        q.prepare(QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, count(*) from"
                                 " reg_kadr_vidp group by 1, 2, 3, 4, 5 order by 6 desc"));
        q.execute();
        if (q.next()) {
            worker = {{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()}, q.value(4).toInt()};
            state.counters["records"] = q.value(5).toDouble();
        }
        tr.commit();
    }
    for (auto _ : state) {
        db::Transaction tr(db, db::TransactionParams::readOnly());
        tr.start();
        const auto [kinds, calendar, data] = ReadWorkerVacationInput(db, tr, worker);
        tr.commit();
        benchmark::DoNotOptimize(RestRows(data, kinds, calendar).size());
    }
}

} // namespace

BENCHMARK(BM_BareRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ReadIntoWorkers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_RestOfEveryWorker)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_RestComputedOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_OneWorkerWithMostVacations)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    return vc::bench::RunOnDatabase(argc, argv, "VC_BENCH_DB", g_path, "usage: bench_vacations <database> [benchmark options]");
}

// Forming a month's work schedule for the largest subdivision of a demo database and the P-5 time
// sheet of its largest institution, against the statements they run, replayed bare on the same
// database in the same run (the calendar, the work-time types, the previous month's days, the
// posts, the vacations and absences).
//
//   VC_BENCH_DB=/path/demo.fdb build/bench/bench_schedules --benchmark_repetitions=3
//
// The database is made by: build/scripts/vc-makedb --demo --workers 20000 <file>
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
        qputenv("VELLUMCARE_HOME", home.path().toLocal8Bit());
        data = std::make_unique<TVellData>();
        db::ConnectParams p;
        p.databaseName = path;
        data->pFIBDatabase().setParams(p);
        data->pFIBDatabase().attach();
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

int runAll(db::Query& q, const QVariantMap& params) {
    q.setParams(params);
    q.execute();
    int n = 0;
    while (q.next())
        ++n;
    q.close();
    return n;
}

TScheduleHeader header() {
    TScheduleHeader h = TScheduleHeader::New(env().subInst, 999999, env().month.addDays(-10));
    h.Year = env().month.year();
    h.Month = env().month.month();
    h.Subdivision = TSubdivisionKey{env().subInst, env().subdivision};
    return h;
}

const char* kPosts =
    "select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, r.reg_kadr_rabota_id,"
    " sd.dic_podrazd_id, sd.prioritet, sd.nazva, p.tab_nom, p.fio, p.sex, s.nazva, r.dic_tip_sumis_id, r.stavka,"
    " s.reg_shtat_id, r.dic_work_type_id, p.dic_stan_zapisi_id, r.stan_zapisi, r.priyiom_date_off"
    " from reg_kadr_pd p join reg_kadr_rabota r on r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa"
    " and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id"
    " and r.dic_tip_sumis_id < 3 and (r.stan_zapisi <> '2' or r.priyiom_date_off >= :from)"
    " left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa"
    " and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id"
    " left join dic_podrazd sd on sd.dic_oblast_id = s.dic_oblast_id and sd.gruppa = s.gruppa"
    " and sd.territoriy = s.territoriy and sd.nom_ustan = s.nom_ustan and sd.dic_podrazd_id = s.dic_podrazd_id"
    " where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :n"
    " and p.dic_stan_zapisi_id in (0, 1, 4, 6, 8)";

// The statements of forming or of the sheet, bare: `sub` restricts the posts to the subdivision.
int bareStatements(const TInstitutionKey& k, int sub, bool absences) {
    db::Transaction tr(database(), db::TransactionParams::readOnly());
    tr.start();
    db::Query q(database(), tr);
    const QVariantMap params{{QStringLiteral("r"), k.Region},          {QStringLiteral("g"), k.Group},
                             {QStringLiteral("t"), k.Territory},       {QStringLiteral("n"), k.Institution},
                             {QStringLiteral("from"), env().month},    {QStringLiteral("d1"), env().month},
                             {QStringLiteral("d2"), env().month.addMonths(1)}, {QStringLiteral("sub"), sub},
                             {QStringLiteral("y"), env().month.addDays(-1).year()},
                             {QStringLiteral("m"), env().month.addDays(-1).month()}};
    int n = 0;
    q.setSql(QStringLiteral("select svyata_date, nazva, die_from, die_to from dic_svyata"));
    n += runAll(q, params);
    q.setSql(QStringLiteral("select date_from, date_to from dic_day_transfer"));
    n += runAll(q, params);
    if (!absences) {
        q.setSql(QStringLiteral("select * from dic_work_type"));
        n += runAll(q, params);
        q.setSql(QStringLiteral("select first 1 reg_schedule_id from reg_schedule where dic_oblast_id = :r and gruppa = :g"
                                " and territoriy = :t and nom_ustan = :n and report_year = :y and report_month = :m"
                                " and dic_podrazd_id = :sub order by repdate desc"));
        n += runAll(q, params);
        q.setSql(QStringLiteral("select * from reg_schedule_details d where d.dic_oblast_id = :r and d.gruppa = :g"
                                " and d.territoriy = :t and d.nom_ustan = :n and d.reg_schedule_id in (select first 1"
                                " reg_schedule_id from reg_schedule where dic_oblast_id = :r and gruppa = :g and territoriy = :t"
                                " and nom_ustan = :n and report_year = :y and report_month = :m and dic_podrazd_id = :sub)"));
        n += runAll(q, params);
    }
    q.setSql(QString::fromLatin1(kPosts) +
             (sub > 0 ? QStringLiteral(" and sd.dic_podrazd_id = :sub order by 8, 7, 10, 5, 6")
                      : QStringLiteral(" and sd.dic_podrazd_id is not null order by 8, 7, 16, 11, 6")));
    n += runAll(q, params);
    q.setSql(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, vidp_date_from,"
                            " vidp_date_to, dic_vidpustka_vid_id from reg_kadr_vidp where dic_oblast_id = :r and gruppa = :g"
                            " and territoriy = :t and nom_ustan = :n and vikoristav = 'надано' and vidp_date_from <= :d2"
                            " and vidp_date_to >= :d1"));
    n += runAll(q, params);
    if (absences) {
        q.setSql(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, neprac_date_from,"
                                " neprac_date_to, dic_vidsutnist_id from reg_kadr_neprac where dic_oblast_id = :r"
                                " and gruppa = :g and territoriy = :t and nom_ustan = :n and neprac_date_from <= :d2"
                                " and neprac_date_to >= :d1"));
        n += runAll(q, params);
    }
    return n;
}

void BM_FormMonth(benchmark::State& state) {
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    int posts = 0;
    for (auto _ : state)
        posts = int(TScheduleStore::Form(database(), header(), true, {}).Posts.size());
    state.counters["posts"] = posts;
}

void BM_FormMonthBare(benchmark::State& state) {
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    int rows = 0;
    for (auto _ : state)
        rows = bareStatements(env().subInst, env().subdivision, false);
    state.counters["rows"] = rows;
}

void BM_TimeSheet(benchmark::State& state) {
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    int rows = 0;
    for (auto _ : state) {
        TSheetOptions o;
        o.Institution = env().inst;
        o.From = env().month;
        o.Till = env().month.addMonths(1).addDays(-1);
        rows = int(TTimeSheet::Build(database(), o).Rows.size());
    }
    state.counters["rows"] = rows;
}

void BM_TimeSheetBare(benchmark::State& state) {
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    int rows = 0;
    for (auto _ : state)
        rows = bareStatements(env().inst, 0, true);
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK(BM_FormMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormMonthBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimeSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimeSheetBare)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The staffing completeness and the age distribution of the largest institution of a demo
// database (grouped by subdivisions with their posts), against the statements they run,
// replayed bare on the same database in the same run (the subdivisions' codes, the staff rows,
// the persons on them and, for the staffing, the rates of kinds of employment without working
// time) with the rows fetched and nothing else done.
//
//   VC_BENCH_DB=/path/demo50k.fdb build/bench/bench_lists --benchmark_repetitions=3
//
// The database is made by: build/scripts/vc-makedb --demo --workers 50000 <file>
#include "bench/BenchDatabase.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "reports/lists/InternalLists.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace vc;

namespace {

struct Env : bench::BenchDatabase {
    Env() : BenchDatabase(bench::LargestBy::Workers) {}
    reports::TListConditions conditions() const
    {
        reports::TListConditions c;
        c.region = inst.Region, c.group = inst.Group, c.territory = inst.Territory, c.institution = inst.Institution;
        c.levels.institution = c.levels.subdivision = c.levels.post = true;
        return c;
    }
};

Env& env()
{
    static Env e;
    return e;
}

int fetchAll(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    db::Query q(database, tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    int n = 0;
    while (q.next()) {
        for (int i = 0; i < q.fieldCount(); ++i)
            benchmark::DoNotOptimize(q.value(i));
        ++n;
    }
    return n;
}

const QString kPersons = QStringLiteral(
    "select distinct r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, r.reg_shtat_id, "
    "k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, k.sex, k.narodg_date, k.fio "
    "from reg_kadr_rabota r join reg_kadr_pd k on k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa "
    "and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = r.reg_kadr_pd_id "
    "where r.org_dic_oblast_id = r.dic_oblast_id and r.org_gruppa = r.gruppa and r.org_territoriy = r.territoriy "
    "and r.org_nom_ustan = r.nom_ustan and r.dic_tip_sumis_id = 0 and r.noviy = 'так' and r.stan_zapisi <> '2' "
    "and r.org_dic_oblast_id = :dic_oblast_id and r.org_gruppa = :gruppa and r.org_territoriy = :territoriy "
    "and r.org_nom_ustan = :nom_ustan");

// the statements both lists start with: the subdivisions' codes and the staff rows
int bareStaffRows(db::Database& database, db::Transaction& tr, const QString& own)
{
    const reports::TListSql s = reports::BuildStaffListSql(env().conditions(), false);
    int n = fetchAll(database, tr,
                     QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet from "
                                    "dic_podrazd where dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and "
                                    "territoriy = :territoriy and nom_ustan = :nom_ustan"),
                     s.params);
    n += fetchAll(database, tr, s.sql + own, s.params);
    return n;
}

void BM_StaffingReport(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    int rows = 0;
    for (auto _ : state)
        rows = int(lists::BuildStaffingReport(env().data->pFIBDatabase(), env().conditions()).rows.size());
    state.counters["rows"] = rows;
}

void BM_StaffingBare(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    db::Database& database = env().data->pFIBDatabase();
    const reports::TListSql s = reports::BuildStaffListSql(env().conditions(), false);
    const QString filter = QStringLiteral(" and r.org_dic_oblast_id = :dic_oblast_id and r.org_gruppa = :gruppa and "
                                          "r.org_territoriy = :territoriy and r.org_nom_ustan = :nom_ustan");
    const QString persons = QStringLiteral(
        "select org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, count(*) from "
        "(select distinct r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, r.reg_shtat_id, "
        "r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id from reg_kadr_rabota r "
        "where r.dic_tip_sumis_id = 0 and r.noviy = 'так' and r.stan_zapisi = '1'%1%2) "
        "group by org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id");
    int rows = 0;
    for (auto _ : state) {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        tr.start();
        rows = bareStaffRows(database, tr, QString());
        rows += fetchAll(database, tr, persons.arg(QString(), filter), s.params);
        rows += fetchAll(database, tr, persons.arg(QStringLiteral(" and r.postiyno = 'тимчасово' and r.za_osn = 'ні'"), filter),
                         s.params);
        rows += fetchAll(database, tr,
                         QStringLiteral("select r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, "
                                        "r.reg_shtat_id, sum(r.stavka) from reg_kadr_rabota r join dic_tip_sumis tips on "
                                        "tips.dic_tip_sumis_id = r.dic_tip_sumis_id where r.stan_zapisi = '1' and tips.tip2 = 1 "
                                        "and not (r.postiyno = 'тимчасово' and r.za_osn = 'так')") +
                             filter +
                             QStringLiteral(" group by r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, "
                                            "r.org_nom_ustan, r.reg_shtat_id"),
                         s.params);
        tr.commit();
    }
    state.counters["rows"] = rows;
}

void BM_AgeDistribution(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    int rows = 0;
    for (auto _ : state)
        rows = int(lists::BuildAgeDistributionReport(env().data->pFIBDatabase(), env().conditions(), env().date)
                       .table.rows.size());
    state.counters["rows"] = rows;
}

void BM_AgeDistributionBare(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    db::Database& database = env().data->pFIBDatabase();
    const reports::TListSql s = reports::BuildStaffListSql(env().conditions(), false);
    int rows = 0;
    for (auto _ : state) {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        tr.start();
        rows = bareStaffRows(database, tr, QStringLiteral(" and shtat.stavka_fiz > 0"));
        rows += fetchAll(database, tr, kPersons, s.params);
        tr.commit();
    }
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK(BM_StaffingReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StaffingBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgeDistribution)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgeDistributionBare)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

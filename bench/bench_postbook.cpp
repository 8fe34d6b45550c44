// The staff-post book (with the workers, their salaries and categories) of the largest
// institution of a demo database, against the statements it runs, replayed bare on the same
// database in the same run (the subdivisions, the staff rows, the posts with their workers, and
// per post its attestation with the category and the check that the speciality still holds).
//
//   VC_BENCH_DB=/path/demo50k.fdb build/bench/bench_postbook --benchmark_repetitions=3
//
// The database is made by: build/scripts/vc-makedb --demo --workers 50000 <file>
#include "bench/BenchDatabase.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "reports/lists/StaffPostBook.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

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

void BM_StaffPostBook(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    int rows = 0;
    for (auto _ : state) {
        lists::TPostBookOptions o;
        o.institution = env().inst;
        o.date = o.workingDate = env().date;
        o.names = o.salary = true;
        rows = int(lists::BuildStaffPostBook(env().data->pFIBDatabase(), o).size());
    }
    state.counters["rows"] = rows;
}

void BM_BareStatements(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    db::Database& database = env().data->pFIBDatabase();
    const TInstitutionKey& k = env().inst;
    int statements = 0;
    for (auto _ : state) {
        statements = 0;
        db::Transaction tr(database, db::TransactionParams::readOnly());
        tr.start();
        QVariantMap p{{QStringLiteral("r"), k.Region}, {QStringLiteral("g"), k.Group}, {QStringLiteral("t"), k.Territory},
                      {QStringLiteral("i"), k.Institution}, {QStringLiteral("d"), env().date}};
        db::Query subs(database, tr), rows(database, tr), posts(database, tr), attest(database, tr), valid(database, tr);
        subs.prepare(QStringLiteral("select dic_podrazd_id, prioritet, nazva, separate from dic_podrazd where "
                                    "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :i"));
        rows.prepare(QStringLiteral("select s.reg_shtat_id, s.dic_podrazd_id, s.nazva, s.stavka, s.stavka_svob, s.stavka_zan, "
                                    "s.dic_med_prac_id, s.k4_prof, s.oklad_shtat, s.oklad_shtat_2, s.oklad_shtat_1, "
                                    "s.oklad_shtat_v from reg_shtat s join dic_tip_prac p on p.dic_tip_prac_id = "
                                    "s.dic_tip_prac_id where s.dic_oblast_id = :r and s.gruppa = :g and s.territoriy = :t "
                                    "and s.nom_ustan = :i and s.stavka > 0 order by s.prioritet, s.nazva"));
        posts.prepare(QStringLiteral("select r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, "
                                     "r.reg_kadr_attest_id, r.stan_zapisi, k.prizvische, k.imya, k.pobatkovi, s.koef "
                                     "from reg_kadr_rabota r join reg_kadr_pd k on k.dic_oblast_id = r.dic_oblast_id and "
                                     "k.gruppa = r.gruppa and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan "
                                     "and k.reg_kadr_pd_id = r.reg_kadr_pd_id left join dic_tip_sumis s on "
                                     "s.dic_tip_sumis_id = r.dic_tip_sumis_id where r.org_dic_oblast_id = :r and "
                                     "r.org_gruppa = :g and r.org_territoriy = :t and r.org_nom_ustan = :i and "
                                     "r.stan_zapisi <> '2'"));
        attest.prepare(QStringLiteral("select a.dic_kateg_id, k.skor_nazva, a.nazva_spec, a.attest_nakaz_date, "
                                      "a.termin_date_to, a.dic_spec_id from reg_kadr_attest a join dic_kateg k on "
                                      "k.dic_kateg_id = a.dic_kateg_id where a.dic_oblast_id = :wr and a.gruppa = :wg and "
                                      "a.territoriy = :wt and a.nom_ustan = :wi and a.reg_kadr_pd_id = :w and "
                                      "a.reg_kadr_attest_id = :a"));
        valid.prepare(QStringLiteral("select reg_kadr_attest_id from reg_kadr_attest where dic_oblast_id = :wr and "
                                     "gruppa = :wg and territoriy = :wt and nom_ustan = :wi and reg_kadr_pd_id = :w and "
                                     "dic_spec_id = :speciality and termin_date_to >= :d"));
        for (db::Query* q : {&subs, &rows}) {
            q->setParams(p);
            q->execute();
            while (q->next()) {
            }
            q->close();
            ++statements;
        }
        QList<QVariantMap> linked;
        posts.setParams(p);
        posts.execute();
        while (posts.next())
            if (!posts.value(5).isNull())
                linked << QVariantMap{{QStringLiteral("wr"), posts.value(0)}, {QStringLiteral("wg"), posts.value(1)},
                                      {QStringLiteral("wt"), posts.value(2)}, {QStringLiteral("wi"), posts.value(3)},
                                      {QStringLiteral("w"), posts.value(4)}, {QStringLiteral("a"), posts.value(5)},
                                      {QStringLiteral("d"), env().date}};
        posts.close();
        ++statements;
        for (QVariantMap& w : linked) {
            attest.setParams(w);
            attest.execute();
            QVariant speciality;
            if (attest.next())
                speciality = attest.value(5);
            attest.close();
            ++statements;
            if (speciality.isNull())
                continue;
            w.insert(QStringLiteral("speciality"), speciality);
            valid.setParams(w);
            valid.execute();
            valid.next();
            valid.close();
            ++statements;
        }
        tr.commit();
    }
    state.counters["statements"] = statements;
}

BENCHMARK(BM_StaffPostBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStatements)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// A ten-criteria universal selection over a demo database (every institution of it), against
// its generated statement replayed bare on the same database in the same run, the rows fetched
// and nothing else done.
//
//   VC_BENCH_DB=/path/demo50k.fdb build/bench/bench_universal --benchmark_repetitions=3
//
// The database is made by: build/scripts/vc-makedb --demo --workers 50000 <file>
#include "bench/BenchDatabase.h"
#include "reports/universal/Selection.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace vc;
using namespace vc::universal;

namespace {

struct Env : bench::BenchDatabase {
    Env() : BenchDatabase(bench::LargestBy::Workers)
    {
        if (!ok)
            return;
        db::Transaction tr(data->pFIBDatabase(), db::TransactionParams::readOnly());
        db::Query q(data->pFIBDatabase(), tr);
        q.prepare(QStringLiteral("select dic_stan_zapisi_id, nazva3 from dic_stan_zapisi"));
        q.execute();
        while (q.next())
            lookups.workerStatuses << qMakePair(q.value(0).toInt(), q.value(1).toString().trimmed());
    }
    SelectionLookups lookups;
};

Env& env()
{
    static Env e;
    return e;
}

// surname, first name, birth date range, sex, posts' rate range and hiring date, the school,
// the subdivision's name, the post's name and the default worker status
Matrix tenCriteria()
{
    Matrix m;
    m.Tick(4, 6, QStringLiteral("К"));
    m.Tick(4, 7);
    m.Tick(4, 11, QStringLiteral("01.01.1960"), QStringLiteral("31.12.1990"));
    m.Tick(4, 10);
    m.Tick(11, 17, QStringLiteral("0.25"), QStringLiteral("1.00"));
    m.Tick(11, 7, QStringLiteral("01.01.2000"), {});
    m.Tick(11, 22);
    m.Tick(6, 2);
    m.Tick(28, 2);
    return m;
}

int fetchAll(db::Query& q)
{
    int n = 0;
    while (q.next()) {
        for (int i = 0; i < q.fieldCount(); ++i)
            benchmark::DoNotOptimize(q.value(i));
        ++n;
    }
    return n;
}

void BM_UniversalSelection(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    db::Database& database = env().data->pFIBDatabase();
    int rows = 0;
    for (auto _ : state) {
        Matrix m = tenCriteria();
        const Selection s = BuildSelection(m, env().lookups, env().date);
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        q.prepare(s.Sql());
        const QVariantList p = s.Params();
        for (int i = 0; i < p.size(); ++i)
            q.setParam(i, p[i]);
        q.execute();
        QList<QVariantList> fetched;
        while (q.next())
            fetched << q.takeRow();
        ApplyServiceAsOf(s, fetched);
        rows = int(fetched.size());
    }
    state.counters["rows"] = rows;
}

void BM_UniversalBare(benchmark::State& state)
{
    if (!env().ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    db::Database& database = env().data->pFIBDatabase();
    Matrix m = tenCriteria();
    const Selection s = BuildSelection(m, env().lookups, env().date);
    const QString sql = s.Sql();
    const QVariantList p = s.Params();
    int rows = 0;
    for (auto _ : state) {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        q.prepare(sql);
        for (int i = 0; i < p.size(); ++i)
            q.setParam(i, p[i]);
        q.execute();
        rows = fetchAll(q);
    }
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK(BM_UniversalSelection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UniversalBare)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::RunBenchmarksMain(argc, argv);
}

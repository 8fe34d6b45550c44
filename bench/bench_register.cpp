// The personnel register's worker list against the same select run by isql-fb (output to
// /dev/null) on the same database in the same run: the full view of the whole database opened
// until every row is in the grid's model, and a surname-prefix filter; the program's resident
// memory with the full list open.
//
//   build/scripts/vc-makedb --demo <demo.fdb>
//   VC_BENCH_DB=<demo.fdb> build/bench/bench_register --benchmark_repetitions=5 \
//       --benchmark_report_aggregates_only=true
#include "core/db/Cp1251.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "personnel/register/WorkerListQuery.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include <cstdio>

using namespace vc;
using namespace vc::personnel;

namespace {

QString databasePath() { return qEnvironmentVariable("VC_BENCH_DB"); }

long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+)"));
    return rss.match(QString::fromLatin1(f.readAll())).captured(1).toLong();
}

TWorkerListQuery fullList()
{
    TWorkerListScope all;
    all.showAllRegions = true;
    return TWorkerListQuery::Build(TWorkerRegistryView::wvFull, {}, all);
}

TWorkerListQuery surnamePrefix()
{
    TWorkerListFilter f;
    f.surname = QStringLiteral("ко");
    TWorkerListScope all;
    all.showAllRegions = true;
    return TWorkerListQuery::Build(TWorkerRegistryView::wvShort, f, all);
}

// The statement with its values written in, for isql-fb only (the program binds them).
QString literalSql(const TSqlStatement& st)
{
    QString sql = st.sql;
    for (auto it = st.params.begin(); it != st.params.end(); ++it) {
        QString value = it.value().typeId() == QMetaType::QString
                            ? QLatin1Char('\'') + it.value().toString().replace(QLatin1Char('\''), QStringLiteral("''")) +
                                  QLatin1Char('\'')
                            : it.value().toString();
        sql.replace(QRegularExpression(QStringLiteral(":%1\\b").arg(it.key())), value);
    }
    return sql;
}

void openInProgram(benchmark::State& state, const TWorkerListQuery& query, bool memory)
{
    if (databasePath().isEmpty())
        return state.SkipWithError("VC_BENCH_DB is not set");
    db::ConnectParams p;
    p.databaseName = databasePath();
    db::Database database(p);
    int rows = 0;
    // each run attaches and detaches, as isql-fb does
    for (auto _ : state) {
        database.attach();
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::DataSet ds(database, tr);
        db::DataSetModel model(&ds);
        const TSqlStatement st = query.Select();
        ds.setSelectSql(st.sql);
        for (auto it = st.params.begin(); it != st.params.end(); ++it)
            ds.setParam(it.key(), it.value());
        tr.start();
        ds.open();
        rows = model.rowCount();
        ds.close();
        tr.commit();
        database.detach();
    }
    state.counters["rows"] = rows;
    if (memory) {
        // the memory of the list taken in a fresh process of its own: the resident size after
        // earlier repetitions holds what they left behind (allocator pools, the engine's cache)
        QProcess fresh;
        fresh.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory-of-full-view")});
        if (!fresh.waitForFinished(600000) || fresh.exitCode() != 0)
            return state.SkipWithError("the fresh process for the memory failed");
        const QStringList figures = QString::fromLatin1(fresh.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
        if (figures.size() != 3)
            return state.SkipWithError("the fresh process printed no figures");
        const double freshRows = figures[0].toDouble(), before = figures[1].toDouble(), after = figures[2].toDouble();
        state.counters["rss_kb"] = after;
        state.counters["kb_per_row"] = freshRows > 0 ? (after - before) / freshRows : 0;
    }
}

void runIsql(benchmark::State& state, const TWorkerListQuery& query)
{
    if (databasePath().isEmpty())
        return state.SkipWithError("VC_BENCH_DB is not set");
    // the connection speaks Windows-1251, as the program's does
    const QByteArray script = db::toCp1251(QStringLiteral("set heading off;\n") + literalSql(query.Select()) +
                                           QStringLiteral(";\nquit;\n"));
    for (auto _ : state) {
        QProcess isql;
        isql.setStandardOutputFile(QProcess::nullDevice());
        isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("WIN1251"),
                                               QStringLiteral("-user"), QStringLiteral("SYSDBA"), databasePath()});
        isql.write(script);
        isql.closeWriteChannel();
        if (!isql.waitForFinished(600000) || isql.exitCode() != 0)
            state.SkipWithError("isql-fb failed");
    }
}

void BM_FullViewProgram(benchmark::State& s) { openInProgram(s, fullList(), true); }
void BM_FullViewIsql(benchmark::State& s) { runIsql(s, fullList()); }
void BM_SurnamePrefixProgram(benchmark::State& s) { openInProgram(s, surnamePrefix(), false); }
void BM_SurnamePrefixIsql(benchmark::State& s) { runIsql(s, surnamePrefix()); }

} // namespace

BENCHMARK(BM_FullViewProgram)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_FullViewIsql)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_SurnamePrefixProgram)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_SurnamePrefixIsql)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The full view opened once in this process: prints the rows, the resident size before it was
// opened and with it open (kB).
int memoryOfFullView()
{
    db::ConnectParams p;
    p.databaseName = databasePath();
    db::Database database(p);
    database.attach();
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::DataSet ds(database, tr);
    db::DataSetModel model(&ds);
    const TSqlStatement st = fullList().Select();
    ds.setSelectSql(st.sql);
    for (auto it = st.params.begin(); it != st.params.end(); ++it)
        ds.setParam(it.key(), it.value());
    const long before = residentKb();
    tr.start();
    ds.open();
    const int rows = model.rowCount();
    const long after = residentKb();
    std::printf("%d %ld %ld\n", rows, before, after);
    ds.close();
    tr.commit();
    database.detach();
    return 0;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--memory-of-full-view") == 0)
        return memoryOfFullView();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

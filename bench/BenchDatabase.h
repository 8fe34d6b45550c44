#pragma once
// The demo database a benchmark runs on (VC_BENCH_DB), opened with a private work folder, with its
// largest institution, the largest institution of its largest region (with that institution's
// share of the workers) and its working date.
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/keys/Keys.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "bench/Scope.h"
#include "bench/StatementTrace.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <memory>

namespace vc::bench {

// The database a benchmark program runs on: its first argument when that is not an option (then
// taken out of the arguments the benchmark library reads), else the environment's `variable`.
inline QString DatabaseArgument(int& argc, char** argv, const char* variable)
{
    QString path = qEnvironmentVariable(variable);
    if (argc > 1 && argv[1][0] != '-') {
        path = QString::fromLocal8Bit(argv[1]);
        for (int i = 1; i + 1 < argc; ++i)
            argv[i] = argv[i + 1];
        --argc;
    }
    return path;
}

// The connection to the database file at `path`.
inline db::ConnectParams DatabaseParams(const QString& path)
{
    db::ConnectParams p;
    p.databaseName = path;
    return p;
}

// An attachment of its own to the database with a read-only transaction started on it: what a
// benchmark that reads bare opens in each iteration.
struct ReadOnlyAttachment {
    db::Database db;
    db::Transaction tr;

    explicit ReadOnlyAttachment(const db::ConnectParams& params)
        : db(params), tr(attached(db), db::TransactionParams::readOnly())
    {
        tr.start();
    }

private:
    static db::Database& attached(db::Database& d)
    {
        d.attach();
        return d;
    }
};

// The rows of the selects `sqls`, each read through the data layer and dropped; returns how many.
inline qint64 CountSelectedRows(db::Database& db, db::Transaction& tr, std::initializer_list<const char*> sqls)
{
    qint64 rows = 0;
    for (const char* sql : sqls) {
        db::Query q(db, tr);
        q.prepare(QString::fromUtf8(sql));
        q.execute();
        while (q.next())
            ++rows;
    }
    return rows;
}

// The bare read of a benchmark: in every iteration an attachment of its own to `params` reads
// the rows of the selects `sqls` and drops them (committing its read-only transaction); the rows
// as the counter "rows".
inline void RunBareRead(benchmark::State& state, const db::ConnectParams& params, std::initializer_list<const char*> sqls)
{
    for (auto _ : state) {
        ReadOnlyAttachment a(params);
        const qint64 rows = CountSelectedRows(a.db, a.tr, sqls);
        a.tr.commit();
        benchmark::DoNotOptimize(rows);
        state.counters["rows"] = double(rows);
    }
}

// Opens the database at `path` as the program does, with `home` for its work folder.
inline std::unique_ptr<TVellData> OpenData(const QTemporaryDir& home, const QString& path)
{
    qputenv("VELLUMCARE_HOME", home.path().toLocal8Bit());
    auto data = std::make_unique<TVellData>();
    data->pFIBDatabase().setParams(DatabaseParams(path));
    data->pFIBDatabase().attach();
    return data;
}

// Runs the registered benchmarks with the options of the command line the benchmark library reads.
inline int RunBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The main of a benchmark over the database its first argument or `variable` names (`path`);
// without one it says `usage` and returns 2.
inline int RunOnDatabase(int argc, char** argv, const char* variable, QString& path, const char* usage)
{
    QCoreApplication app(argc, argv);
    path = DatabaseArgument(argc, argv, variable);
    if (path.isEmpty()) {
        std::fprintf(stderr, "%s\n", usage);
        return 2;
    }
    return RunBenchmarks(argc, argv);
}

enum class LargestBy { Workers, StaffRows };

struct BenchDatabase {
    QTemporaryDir home;
    std::unique_ptr<TVellData> data;
    TInstitutionKey inst;
    // The largest institution (by workers) of the region with the most workers, and its share of
    // all the workers of the database: a report of that one institution should take about that
    // share of the report of every institution.
    TInstitutionKey regionInst;
    double regionInstShare = 0;
    QDate date;
    bool ok = false;

    // The largest institution counts the rows of the posts (Workers) or of the staff rows.
    explicit BenchDatabase(LargestBy by)
    {
        const QString path = qEnvironmentVariable("VC_BENCH_DB");
        if (path.isEmpty())
            return;
        data = OpenData(home, path);
        db::Transaction tr(data->pFIBDatabase(), db::TransactionParams::readOnly());
        db::Query q(data->pFIBDatabase(), tr);
        q.prepare(by == LargestBy::Workers
                      ? QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, count(*) "
                                       "from reg_kadr_pd group by 1, 2, 3, 4 order by 5 desc")
                      : QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, count(*) "
                                       "from reg_shtat group by 1, 2, 3, 4 order by 5 desc"));
        q.execute();
        if (!q.next())
            return;
        inst = {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
        q.close();
        q.prepare(QStringLiteral("select first 1 p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, count(*), "
                                 "(select count(*) from reg_kadr_pd) from reg_kadr_pd p where p.dic_oblast_id = "
                                 "(select first 1 dic_oblast_id from reg_kadr_pd group by 1 order by count(*) desc) "
                                 "group by 1, 2, 3, 4 order by 5 desc"));
        q.execute();
        if (q.next()) {
            regionInst = {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
            regionInstShare = q.value(5).toDouble() > 0 ? q.value(4).toDouble() / q.value(5).toDouble() : 0;
        }
        q.close();
        q.prepare(QStringLiteral("select syst_date from prg_tuning"));
        q.execute();
        date = q.next() && q.value(0).toDate().isValid() ? q.value(0).toDate() : QDate::currentDate();
        ok = true;
    }
};

// The one database of a benchmark program, opened at its first use.
template <LargestBy By>
BenchDatabase& SharedDatabase()
{
    static BenchDatabase d(By);
    return d;
}

// The bare side of a benchmark over the demo database (RunBareSide on its attachment); skipped
// when VC_BENCH_DB names none.
template <class State>
void RunBareSide(State& state, BenchDatabase& env, const std::function<void()>& work)
{
    if (!env.ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    RunBareSide(state, env.data->pFIBDatabase(), work);
}

// One institution of the demo database's largest region against every institution
// (RunScopeRatio with that institution's share); skipped when VC_BENCH_DB names no database.
template <class State>
void RunScopeRatio(State& state, const BenchDatabase& env, const std::function<void(bool whole)>& work)
{
    if (!env.ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    RunScopeRatio(state, env.regionInstShare, work);
}

// The main of a benchmark over VC_BENCH_DB.
inline int RunBenchmarksMain(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}

} // namespace vc::bench

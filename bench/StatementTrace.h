#pragma once
// The program's side of a benchmark recorded statement by statement, and its bare side: the same
// texts run with the same values, in the same order and number, on the same attachment, with no
// program around them. Both sides count the statements they run through the same watcher; a
// benchmark whose two counts differ reports the mismatch instead of a time to compare.
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/StatementWatch.h"
#include "core/db/Transaction.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <algorithm>

#include <functional>
#include <memory>
#include <utility>

namespace vc::bench {

struct StatementTrace {
    struct Statement {
        QString sql;
        QList<QVariant> values;
    };
    QList<Statement> statements;
};

// Runs `work` with `watcher` told of every statement run (on any attachment); the watcher is
// taken off again however `work` ends.
inline void WatchStatements(db::StatementWatcher watcher, const std::function<void()>& work) {
    db::SetStatementWatcher(std::move(watcher));
    try {
        work();
    } catch (...) {
        db::SetStatementWatcher({});
        throw;
    }
    db::SetStatementWatcher({});
}

// Runs `work` and returns the statements it ran (on any attachment).
inline StatementTrace RecordStatements(const std::function<void()>& work) {
    StatementTrace trace;
    WatchStatements([&](const db::Database&, const QString& sql, const QList<QVariant>& values) {
        trace.statements.append({sql, values});
    }, work);
    return trace;
}

// Runs `work` and returns the number of statements it ran (on any attachment).
inline int CountStatements(const std::function<void()>& work) {
    int n = 0;
    WatchStatements([&](const db::Database&, const QString&, const QList<QVariant>&) { ++n; }, work);
    return n;
}

// The trace run bare on `database` in one transaction that is rolled back at the end (a write of the program's
// side changes nothing): each text prepared once, its values bound by position, every row of a
// select fetched. Returns the rows fetched; `statements` gets the statements run, counted as the
// program's are, and `ran` (when given) the statements themselves.
inline int ReplayStatements(db::Database& database, const StatementTrace& trace, int* statements,
                            StatementTrace* ran = nullptr) {
    int rows = 0;
    int n = 0;
    WatchStatements([&](const db::Database&, const QString& sql, const QList<QVariant>& values) {
        ++n;
        if (ran)
            ran->statements.append({sql, values});
    }, [&] {
        db::Transaction tr(database);
        tr.start();
        QHash<QString, std::shared_ptr<db::Query>> prepared;
        for (const StatementTrace::Statement& s : trace.statements) {
            std::shared_ptr<db::Query>& q = prepared[s.sql];
            if (!q) {
                q = std::make_shared<db::Query>(database, tr);
                q->prepare(s.sql);
            }
            for (int i = 0; i < s.values.size(); ++i)
                q->setParam(i, s.values[i]);
            q->execute();
            if (q->isOpen())
                while (q->next())
                    ++rows;
            q->close();
        }
        prepared.clear();
        tr.rollback();
    });
    *statements = n;
    return rows;
}

} // namespace vc::bench

namespace vc::bench {

// The first place where two recordings differ (a text, its values, or their number); empty when
// they ran the same statements with the same values.
inline QString FirstDifference(const StatementTrace& a, const StatementTrace& b) {
    const qsizetype n = std::min(a.statements.size(), b.statements.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (a.statements[i].sql != b.statements[i].sql)
            return QStringLiteral("statement %1: \"%2\" against \"%3\"")
                .arg(i + 1)
                .arg(a.statements[i].sql.simplified().left(120), b.statements[i].sql.simplified().left(120));
        if (a.statements[i].values != b.statements[i].values)
            return QStringLiteral("statement %1 (\"%2\"): other values").arg(i + 1).arg(a.statements[i].sql.simplified().left(120));
    }
    if (a.statements.size() != b.statements.size())
        return QStringLiteral("%1 statements against %2").arg(a.statements.size()).arg(b.statements.size());
    return {};
}

// The program's side of the same work: `work` (the rows it gives) in every iteration, the rows
// as the counter "rows"; without the demo database (`ok` false) the run is skipped.
template <class State>
void RunProgramSide(State& state, bool ok, const std::function<int()>& work) {
    if (!ok)
        return state.SkipWithError("VC_BENCH_DB is not set");
    int rows = 0;
    for (auto _ : state)
        rows = work();
    state.counters["rows"] = rows;
}

// The bare side of a benchmark: `work` (the program's side) run once unrecorded (what the program
// reads once per process is read), then recorded twice, and its statements replayed in every
// iteration. The run fails instead of giving a time when the program's two recordings differ
// (texts, values or number) or when the replay ran other texts or another number than the
// program; the counters hold both sides' statements.
template <class State>
void RunBareSide(State& state, db::Database& database, const std::function<void()>& work) {
    work();
    const StatementTrace trace = RecordStatements(work);
    const StatementTrace again = RecordStatements(work);
    int bare = 0, rows = 0;
    StatementTrace replayed;
    rows = ReplayStatements(database, trace, &bare, &replayed);
    const QString differs = FirstDifference(trace, again);
    const QString replayDiffers = FirstDifference(trace, replayed);
    for (auto _ : state)
        rows = ReplayStatements(database, trace, &bare);
    state.counters["statements"] = double(trace.statements.size());
    state.counters["bare_statements"] = bare;
    state.counters["rows"] = rows;
    if (!differs.isEmpty())
        state.SkipWithError(QStringLiteral("the program's two runs differ: %1").arg(differs).toLocal8Bit().constData());
    else if (!replayDiffers.isEmpty() || bare != int(trace.statements.size()))
        state.SkipWithError(QStringLiteral("the statements differ: the program runs %1, the bare side %2 (%3)")
                                .arg(trace.statements.size())
                                .arg(bare)
                                .arg(replayDiffers)
                                .toLocal8Bit()
                                .constData());
}

} // namespace vc::bench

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

#include <functional>
#include <memory>

namespace vc::bench {

struct StatementTrace {
    struct Statement {
        QString sql;
        QList<QVariant> values;
    };
    QList<Statement> statements;
};

// Runs `work` and returns the statements it ran (on any attachment).
inline StatementTrace RecordStatements(const std::function<void()>& work) {
    StatementTrace trace;
    db::SetStatementWatcher([&](const db::Database&, const QString& sql, const QList<QVariant>& values) {
        trace.statements.append({sql, values});
    });
    try {
        work();
    } catch (...) {
        db::SetStatementWatcher({});
        throw;
    }
    db::SetStatementWatcher({});
    return trace;
}

// Runs `work` and returns the number of statements it ran (on any attachment).
inline int CountStatements(const std::function<void()>& work) {
    int n = 0;
    db::SetStatementWatcher([&](const db::Database&, const QString&, const QList<QVariant>&) { ++n; });
    try {
        work();
    } catch (...) {
        db::SetStatementWatcher({});
        throw;
    }
    db::SetStatementWatcher({});
    return n;
}

// The trace run bare on `database` in one transaction that is rolled back at the end (a write of the program's
// side changes nothing): each text prepared once, its values bound by position, every row of a
// select fetched. Returns the rows fetched; `statements` gets the statements run, counted as the
// program's are.
inline int ReplayStatements(db::Database& database, const StatementTrace& trace, int* statements) {
    int rows = 0;
    *statements = CountStatements([&] {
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
    return rows;
}

} // namespace vc::bench

namespace vc::bench {

// The bare side of a benchmark: `work` (the program's side) recorded once, then its statements
// replayed in every iteration; the counters hold both sides' statements, and a mismatch is
// reported instead of a time.
template <class State>
void RunBareSide(State& state, db::Database& database, const std::function<void()>& work) {
    const StatementTrace trace = RecordStatements(work);
    const int program = CountStatements(work);
    int bare = 0, rows = 0;
    for (auto _ : state)
        rows = ReplayStatements(database, trace, &bare);
    state.counters["statements"] = program;
    state.counters["bare_statements"] = bare;
    state.counters["rows"] = rows;
    if (bare != program || int(trace.statements.size()) != program)
        state.SkipWithError(QStringLiteral("the statements differ: the program runs %1, the bare side %2")
                                .arg(program)
                                .arg(bare)
                                .toLocal8Bit()
                                .constData());
}

} // namespace vc::bench

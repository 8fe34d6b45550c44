#pragma once
// A watcher of every statement the queries run, for the benchmarks: they count the statements of
// the program's side and replay the same texts with the same values bare, so that both sides do
// the same work. Not for the program itself (no watcher is set there).
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace vc::db {

class Database;

// Called before each execution with the attachment, the statement's text as written and its
// values by position.
using StatementWatcher = std::function<void(const Database& database, const QString& sql, const QList<QVariant>& values)>;
// Sets the watcher (an empty one: none); on one thread at a time.
void SetStatementWatcher(StatementWatcher watcher);

} // namespace vc::db

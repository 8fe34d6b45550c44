#pragma once
// SQL text kept in the database (configured reports, condition items of kind "sql", the own
// select of a report row) is data that any user with write access to those tables can change.
// It runs only as one SELECT in a read-only transaction: the text must begin with SELECT (or
// WITH), must not move a sequence (a read-only transaction does not stop GEN_ID or NEXT VALUE
// FOR), the engine must prepare it as a select, and the query's transaction must be read-only.

#include <QString>

namespace vc::db {

class Query;

// The first word of the text, comments and blanks skipped, is SELECT or WITH.
bool LooksLikeSelect(const QString& sql);

// The text calls GEN_ID or NEXT VALUE FOR outside its string literals, quoted names and
// comments: running it would move a sequence, which no transaction takes back.
bool MovesSequence(const QString& sql);

// Prepares `sql` on `q` and tells whether it may run: true for one SELECT on a read-only
// transaction; false (nothing run) otherwise. When `why` is given it gets the reason for the user
// of a refused text that moves a sequence (empty for the other refusals, which the callers name
// themselves). Errors of the preparation are raised.
bool PrepareStoredSelect(Query& q, const QString& sql, QString* why = nullptr);

// The reason PrepareStoredSelect gives for a text that moves a sequence.
QString MovesSequenceMessage();

} // namespace vc::db

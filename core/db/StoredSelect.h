#pragma once
// SQL text kept in the database (configured reports, condition items of kind "sql", the own
// select of a report row) is data that any user with write access to those tables can change.
// It runs only as one SELECT in a read-only transaction: the text must begin with SELECT (or
// WITH), the engine must prepare it as a select, and the query's transaction must be read-only.

#include <QString>

namespace vc::db {

class Query;

// The first word of the text, comments and blanks skipped, is SELECT or WITH.
bool LooksLikeSelect(const QString& sql);

// Prepares `sql` on `q` and tells whether it may run: true for one SELECT on a read-only
// transaction; false (nothing run) otherwise. Errors of the preparation are raised.
bool PrepareStoredSelect(Query& q, const QString& sql);

} // namespace vc::db

#pragma once
// Table and column names that the program's own code passes into statements it assembles.
// Values never go this way (they are bound parameters); names are checked so that nothing but a
// plain identifier can reach the statement text. The one check of names for the whole program.

#include <QString>

namespace vc {

// A plain SQL identifier: a Latin letter followed by Latin letters, digits, "_" or "$"
// (at most 63 characters).
bool IsSqlName(const QString& name);
// The name itself; anything that is not a plain identifier throws std::invalid_argument naming
// `what` ("table", "column"...).
const QString& RequireSqlName(const QString& name, const char* what = "name");

// A text that may stand in SQL as an alias, a column prefix ("p.") or a qualified column
// ("ustan.DIC_OBLAST_ID"): empty, or made only of Latin letters, digits, "_", "$" and ".".
bool IsSqlNameOrPrefix(const QString& text);
// The text itself; anything else throws std::invalid_argument.
const QString& RequireSqlNameOrPrefix(const QString& text);

} // namespace vc

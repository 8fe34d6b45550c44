#pragma once
// Table and column names that the program's own code passes into statements it assembles.
// Values never go this way (they are bound parameters); names are checked so that nothing but a
// plain identifier can reach the statement text.

#include <QString>

namespace vc {

// A plain SQL identifier: a Latin letter followed by Latin letters, digits, "_" or "$"
// (at most 63 characters).
bool IsSqlName(const QString& name);
// The name itself; anything that is not a plain identifier throws std::invalid_argument.
QString RequireSqlName(const QString& name);

} // namespace vc

#pragma once
// Every row of a statement as one text, to compare what a database holds before and after.
#include "core/tests/support/TestDatabase.h"

#include <QStringList>

namespace vc::test {

// The rows of `sql` with those of `params` it names, each its values as text joined by '|'.
inline QStringList DumpRows(db::Database& d, const QString& sql, const QVariantMap& params = {})
{
    QStringList out;
    for (const QVariantList& row : SelectRows(d, sql, params)) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << v.toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace vc::test

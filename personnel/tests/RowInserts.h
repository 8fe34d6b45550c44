#pragma once
// Rows a test puts into the database by their columns alone: the insert of a map of column names
// to values, each value bound by the name of its column.
#include <QStringList>
#include <QVariantMap>

namespace vc::test {

// "insert into <table> (<columns>) values (:<columns>)" for the keys of `row`; run it with `row`
// as its parameters.
inline QString InsertStatement(const QString& table, const QVariantMap& row) {
    QStringList columns, params;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        columns << it.key();
        params << QLatin1Char(':') + it.key();
    }
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(table, columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
}

} // namespace vc::test

#pragma once
// The content of a database as one digest per user table (its rows as text, sorted, so that the
// physical order a backup and restore may change does not count).
#include "core/db/Database.h"
#include "core/tests/support/TestDatabase.h"

#include <QCryptographicHash>
#include <QMap>
#include <QStringList>

namespace vc::test {

inline QMap<QString, QByteArray> TableFingerprints(db::Database& d)
{
    QMap<QString, QByteArray> out;
    const auto tables = SelectRows(d, QStringLiteral("select trim(rdb$relation_name) from rdb$relations "
                                                     "where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null"));
    for (const QVariantList& t : tables) {
        const QString table = t.value(0).toString();
        QStringList rows;
        for (const QVariantList& r : SelectRows(d, QStringLiteral("select * from \"%1\"").arg(table))) {
            QStringList cells;
            for (const QVariant& v : r)
                cells << (v.isValid() ? v.toString() : QStringLiteral("<null>"));
            rows << cells.join(QChar(0x1f));
        }
        rows.sort();
        out.insert(table, QCryptographicHash::hash(rows.join(QChar(0x1e)).toUtf8(), QCryptographicHash::Sha256).toHex());
    }
    return out;
}

// The tables whose content differs between two sets of fingerprints (or that only one holds).
inline QStringList DifferingTables(const QMap<QString, QByteArray>& a, const QMap<QString, QByteArray>& b)
{
    QStringList out;
    for (auto it = a.begin(); it != a.end(); ++it)
        if (b.value(it.key()) != it.value())
            out << it.key();
    for (auto it = b.begin(); it != b.end(); ++it)
        if (!a.contains(it.key()))
            out << it.key();
    return out;
}

} // namespace vc::test

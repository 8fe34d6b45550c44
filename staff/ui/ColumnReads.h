#pragma once
// The filter lists of the staff-schedule windows read from the dictionaries: one bound read of the
// first column of a select, in a read-only transaction of its own.

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace vc::db {
class Database;
}

namespace vc::staff {

QVariantList ReadColumn(db::Database& database, const QString& sql, const QVariantMap& params = {});
// The column's texts trimmed, blanks and repeats left out, in the select's order.
QStringList ReadNames(db::Database& database, const QString& sql, const QVariantMap& params = {});

} // namespace vc::staff

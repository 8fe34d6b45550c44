#pragma once
// The rows of a select read whole: the lists the program reads from its own tables and from the
// database's metadata, and the rows a caller maps onto its own records.
#include "core/db/Forward.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace vc::db {

// Runs `sql` in `tr` with those of `params` it names; every row's values. Errors are raised.
QList<QVariantList> SelectRows(Transaction& tr, const QString& sql, const QVariantMap& params = {});

// The same; the first column of the first row (invalid when there is none).
QVariant SelectValue(Transaction& tr, const QString& sql, const QVariantMap& params = {});

// The same; the first column of every row as text, trimmed when `trim`.
QStringList SelectTexts(Transaction& tr, const QString& sql, const QVariantMap& params = {}, bool trim = false);

} // namespace vc::db

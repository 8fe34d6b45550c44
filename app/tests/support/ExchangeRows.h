#pragma once
// An exchange archive the program wrote, read back by the end-to-end tests: each table's rows
// by the table's name.

#include "service/exchange/DbExport.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace vc::apptest {

// The rows of each table the archive at `path` carries, by table name; `error` says why the
// archive could not be read (empty when it could).
inline QHash<QString, QList<QVariantMap>> ExchangeRowsByTable(const QString& path, const QString& password,
                                                              QString& error)
{
    QHash<QString, QList<QVariantMap>> byName;
    for (const auto& t : service::ReadExchangeFile(path, &error, password))
        byName.insert(t.name, t.rows);
    return byName;
}

} // namespace vc::apptest

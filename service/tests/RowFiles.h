#pragma once
// Row files for the exchange tests and benchmarks: the rows of a select written as the export
// writes a table's rows.
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "service/exchange/BatchFile.h"

#include <QDir>
#include <QList>
#include <QString>

namespace vc::test {

// The rows of `sql`, read from `d`, written into "<table>.dat" of `folder`; the rows written, -1
// when the file could not be written.
inline qint64 WriteTableRows(db::Database& d, const QString& folder, const QString& table, const QString& sql)
{
    db::Transaction tr(d, db::TransactionParams::readOnly());
    db::Query q(d, tr);
    q.prepare(sql);
    q.execute();
    QList<service::TBatchColumn> columns;
    for (const db::FieldInfo& f : q.fields())
        columns << service::TBatchColumn::of(f);
    service::TBatchFileWriter w;
    bool ok = w.Open(QDir(folder).filePath(table + QStringLiteral(".dat")), columns);
    while (ok && q.next())
        ok = w.WriteRow(q.row());
    ok = w.Close() && ok;
    tr.commit();
    return ok ? w.Rows() : -1;
}

} // namespace vc::test

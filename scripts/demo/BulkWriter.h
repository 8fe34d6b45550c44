#pragma once
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QElapsedTimer>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace vc::demo {

class BulkWriter;

// One prepared insert into one table, executed again for every row with new values. The columns
// are the ones the first row sets, in that order; every later row sets the same columns (a
// column it leaves out stays null). Values always travel as bound parameters.
class TableInserter {
public:
    TableInserter(BulkWriter& writer, QString table);
    TableInserter(const TableInserter&) = delete;
    TableInserter& operator=(const TableInserter&) = delete;

    // `column` must be a string literal (it is kept by address).
    TableInserter& set(const char* column, const QVariant& value);
    // Writes the row and starts a new one.
    void insert();
    qint64 rows() const { return m_rows; }
    qint64 nanoseconds() const { return m_nanos; } // spent in the engine's insert
    const QString& table() const { return m_table; }

private:
    int indexOf(const char* column) const;

    BulkWriter* m_writer;
    QString m_table;
    std::vector<const char*> m_columns;
    QList<QVariant> m_values;
    int m_next = 0; // the column the next set() most likely names
    std::unique_ptr<db::Query> m_query;
    qint64 m_rows = 0;
    qint64 m_nanos = 0;
};

// The demo's write transaction: the inserters of every table, committed every `commitRows` rows
// so that the engine's undo log stays small.
class BulkWriter {
public:
    BulkWriter(db::Database& db, int commitRows);
    ~BulkWriter();

    TableInserter& table(const QString& name);
    db::Database& database() { return *m_db; }
    db::Transaction& transaction() { return m_tr; }

    // Called by the inserters after each row.
    void rowWritten();
    void commit();
    qint64 totalRows() const { return m_total; }
    double commitSeconds() const { return m_commitNanos / 1e9; }
    QMap<QString, qint64> rowsByTable() const;
    QMap<QString, double> secondsByTable() const;

private:
    db::Database* m_db;
    db::Transaction m_tr;
    int m_commitRows;
    qint64 m_total = 0;
    qint64 m_sinceCommit = 0;
    qint64 m_commitNanos = 0;
    std::vector<std::unique_ptr<TableInserter>> m_tables;
};

} // namespace vc::demo

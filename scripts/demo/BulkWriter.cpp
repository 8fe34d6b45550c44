#include "scripts/demo/BulkWriter.h"

#include <cstring>
#include <stdexcept>

namespace vc::demo {

TableInserter::TableInserter(BulkWriter& writer, QString table)
    : m_writer(&writer), m_table(std::move(table)) {}

int TableInserter::indexOf(const char* column) const {
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == column || std::strcmp(m_columns[i], column) == 0)
            return int(i);
    return -1;
}

TableInserter& TableInserter::set(const char* column, const QVariant& value) {
    if (!m_query) { // the first row names the columns
        if (indexOf(column) >= 0)
            throw std::logic_error(std::string("column set twice: ") + m_table.toStdString() + "." + column);
        m_columns.push_back(column);
        m_values.append(value);
        return *this;
    }
    int i = m_next;
    if (i >= int(m_columns.size()) ||
        (m_columns[size_t(i)] != column && std::strcmp(m_columns[size_t(i)], column) != 0))
        i = indexOf(column);
    if (i < 0)
        throw std::logic_error(std::string("column not in the first row: ") + m_table.toStdString() + "." +
                               column);
    m_values[i] = value;
    m_next = i + 1;
    return *this;
}

void TableInserter::insert() {
    if (!m_query) {
        QString sql = QStringLiteral("insert into ") + m_table + QStringLiteral(" (");
        QString marks;
        for (size_t i = 0; i < m_columns.size(); ++i) {
            if (i) {
                sql += QStringLiteral(", ");
                marks += QStringLiteral(", ");
            }
            sql += QString::fromLatin1(m_columns[i]);
            marks += u'?';
        }
        sql += QStringLiteral(") values (") + marks + u')';
        m_query = std::make_unique<db::Query>(m_writer->database(), m_writer->transaction());
        m_query->prepare(sql);
    }
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < m_values.size(); ++i) {
        m_query->setParam(i, m_values[i]);
        m_values[i] = QVariant();
    }
    m_query->execute();
    m_nanos += timer.nsecsElapsed();
    m_next = 0;
    ++m_rows;
    m_writer->rowWritten();
}

BulkWriter::BulkWriter(db::Database& db, int commitRows)
    : m_db(&db), m_tr(db, db::TransactionParams::write()), m_commitRows(qMax(1, commitRows)) {}

BulkWriter::~BulkWriter() {
    m_tables.clear(); // the statements go before the transaction (which rolls back what is left)
}

TableInserter& BulkWriter::table(const QString& name) {
    for (auto& t : m_tables)
        if (t->table() == name)
            return *t;
    m_tables.push_back(std::make_unique<TableInserter>(*this, name));
    return *m_tables.back();
}

void BulkWriter::rowWritten() {
    ++m_total;
    if (++m_sinceCommit >= m_commitRows)
        commit();
}

void BulkWriter::commit() {
    QElapsedTimer timer;
    timer.start();
    m_tr.commit();
    m_commitNanos += timer.nsecsElapsed();
    m_sinceCommit = 0;
}

QMap<QString, qint64> BulkWriter::rowsByTable() const {
    QMap<QString, qint64> out;
    for (const auto& t : m_tables)
        out.insert(t->table(), t->rows());
    return out;
}

QMap<QString, double> BulkWriter::secondsByTable() const {
    QMap<QString, double> out;
    for (const auto& t : m_tables)
        out.insert(t->table(), t->nanoseconds() / 1e9);
    return out;
}

} // namespace vc::demo

#pragma once
// The register export by template: the chosen register tables (and the tables they refer to,
// first) written into an exchange archive without a password, each chosen column as stored and
// every other column as the template's default value for it. The template is an XML file in
// Windows-1251: a "table" element per table, a "field" element per column with its tick ("expr")
// and default ("defv"); key columns are never in it and always exported.
//
// The exporter only reads, in one read-only snapshot: the change marks, order links and photos it
// leaves out are replaced in the rows it writes, never in the database. A default is a value of
// the column's type, never a piece of a statement.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace vc::db {
class Database;
} // namespace vc::db

namespace vc::service {

struct TRegExportField {
    QString name;
    bool expr = true; // exported as stored; false: the default goes out instead
    QString defv;
    bool empty = false; // not ticked and not mandatory: exported empty (not in the template file)
};
struct TRegExportTable {
    QString name;
    QList<TRegExportField> fields;
};

// The template file's bytes (declaration "windows-1251", the texts in that code page).
QByteArray RegisterTemplateBytes(const QList<TRegExportTable>& tables);
// Reads a template; table and column names must be identifiers. False with the reason.
bool ParseRegisterTemplate(const QByteArray& bytes, QList<TRegExportTable>* tables, QString* error);

class TGdbExport {
public:
    explicit TGdbExport(db::Database& database);

    // Workers' photos are written (else they go out empty).
    bool isExportPhoto = false;

    // A table to export, with the select of its rows (its values bound; empty: the whole table).
    void AddTable(const QString& table, const QString& select = {}, const QVariantMap& params = {});
    // The tables of a template, each with its columns' defaults.
    void ApplyTemplate(const QList<TRegExportTable>& tables);
    // The select of a table's rows whenever the table is written, also as a table another one
    // refers to (its values bound); a select given to AddTable goes first.
    void SetTableSelect(const QString& table, const QString& select, const QVariantMap& params = {});
    // The tables each table refers to (its foreign keys), a table itself not among them.
    const QMap<QString, QStringList>& MasterTables() const { return m_masters; }

    // Writes the archive (no password); false with the reason (the failed tables named).
    bool DoExport(const QString& path);
    QString LastError() const { return m_error; }
    // The tables in the order written, with their rows.
    QList<QPair<QString, qint64>> Written() const { return m_written; }

private:
    struct Table {
        QString name, sql;
        QVariantMap params;
        QMap<QString, QString> defaults; // column -> default text, for the columns not ticked
        bool templated = false;
        QSet<QString> empties; // columns exported empty
    };
    void collect(const QString& table, QStringList* order, QStringList* visiting);

    db::Database& m_db;
    QList<Table> m_tables;
    QMap<QString, QStringList> m_masters;
    QMap<QString, QPair<QString, QVariantMap>> m_selects;
    QString m_error;
    QList<QPair<QString, qint64>> m_written;
};

} // namespace vc::service

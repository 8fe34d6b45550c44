#pragma once
// The exchange export: the rows of chosen tables, each picked by its own select, written into one
// exchange file that another installation reads. The registers give the selects (which rows of a
// table belong to what they export); the exporter reads them all in one snapshot and writes the
// file, which replaces an older one only when it was written completely.

#include <QList>
#include <QString>
#include <QVariantMap>

namespace vc::db {
class Database;
} // namespace vc::db

namespace vc::service {

// Kinds of tables the exchange knows: the registers' tables (institutions, subdivisions, staff,
// workers and their records, orders).
enum class TTableKind { ttRegistry };

// The order registry's tables, written only when the order registry is exported.
bool IsOrderRegistryTable(const QString& table);

class TDbExport {
public:
    explicit TDbExport(db::Database& database) : m_db(database) {}

    // Ticks (or unticks) every table of the kind; only ticked tables are written.
    void CheckAll(TTableKind kind, bool checked);
    bool IsChecked(const QString& table) const;
    // The select that picks the table's rows to export (its values bound), under its alias; a
    // table is written in the order its select was first given.
    void SetSQLString(const QString& table, const QString& select, const QString& alias,
                      const QVariantMap& params = {});

    // Workers' photos are written (else the card's photo columns stay out of the file).
    bool isExportPersonnelPhoto = false;
    // The order registry's tables are written.
    bool isExportOrderRegistry = true;
    // The exchange file.
    QString filePath;

    // Writes the file; false with the reason in LastError() when nothing could be written (the
    // older file, if any, is kept).
    bool DoExport();
    QString LastError() const { return m_error; }
    // The rows written per table by the last export.
    int ExportedRows(const QString& table) const { return m_written.value(table.toUpper(), 0); }

private:
    struct TableSelect {
        QString table, alias, sql;
        QVariantMap params;
    };
    db::Database& m_db;
    QList<TableSelect> m_selects;
    bool m_registryChecked = false;
    QString m_error;
    QMap<QString, int> m_written;
};

// What an exchange file holds, read back: per table its rows as column -> value texts (a null
// column is absent). Used by the import side and the tests.
struct TExchangeTable {
    QString name;
    QList<QVariantMap> rows;
};
QList<TExchangeTable> ReadExchangeFile(const QString& path, QString* error = nullptr);

} // namespace vc::service

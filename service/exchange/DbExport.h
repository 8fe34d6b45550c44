#pragma once
// The exchange export: the rows of the chosen tables written into one exchange archive
// (ExchangeArchive.h) that another installation imports. The table list comes from the
// database's table dictionary; a table is checked alone, by kind, or with its option group; a
// checked table pulls in the tables it refers to, written before it. A caller may restrict a
// table to its own select (its values bound), whose rows are then exported.
//
// The exporter reads in one read-only snapshot of its own and never writes to the database: the
// columns it hides (the trigger mark, personal data, photos, order links, work schedules) are
// replaced by constants in its select. Every table must be written whole: a failed table fails
// the export and no archive is left behind (an older file of the same name stays as it was).

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace vc::db {
class Database;
class Query;
class Transaction;
} // namespace vc::db

namespace vc::service {

class TArchive;

// Kinds of tables: registers, dictionaries, and tables that are never exported.
enum class TTableKind { ttRegistry = 0, ttDictionary = 1, ttAdditional = 2 };

// The order registry's tables, written only when the order registry is exported.
bool IsOrderRegistryTable(const QString& table);
// The option group of a table (1 order registry, 2 military registration, 3 vacations and sick
// leave, 4 pay, 5 additional dictionaries, 6 work schedules and vacations plans); 0 for none.
int ExportTableGroup(const QString& table);
// The group's caption, as the refusal to tick one of its tables names it.
QString ExportGroupCaption(int group);

struct TExportTable {
    int id = 0;
    QString name;
    QString description;
    TTableKind kind = TTableKind::ttRegistry;
    bool checked = false;
    int index = 0; // among the tables of its kind
    QString sql;   // the caller's select of the rows to export; empty: the whole table
    QString alias;
    QVariantMap params;
    qint64 recordCount = 0; // rows written by the last export
    qint64 version = 0;     // dictionary version written by the last export
};

// An institution's key; a part that is 0 is not given (for the levels).
// A level of the institution tree: 0 for a region, group or territory not given; an institution
// number of -1 for none (0 is a valid number).
struct TExportInstitution {
    int region = 0, group = 0, territory = 0, institution = -1;
};

// The foreign keys between the database's tables, each way, a table's references to itself left out.
struct TTableReferences {
    QMap<QString, QStringList> masters; // table -> tables it refers to
    QMap<QString, QStringList> details; // table -> tables referring to it
};
// Read through a query of an open transaction.
TTableReferences ReadTableReferences(db::Query& q);

class TDbExport {
public:
    // Reads the table list of the database's table dictionary.
    explicit TDbExport(db::Database& database);

    const QList<TExportTable>& Tables() const { return m_tables; }
    int ItemCount(TTableKind kind) const;
    int CheckCount(TTableKind kind) const;
    // 0 none of the kind checked, 1 all, 2 some.
    int GetCheckedState(TTableKind kind) const;

    // Toggles the table at `index` of the kind and carries the change to the tables it refers to
    // (checked) or that refer to it (unchecked). A table of an option group is refused: false,
    // with the message that names the group's option in `refusal`.
    bool ChangeStatus(int index, TTableKind kind, QString* refusal = nullptr);
    // Checks or unchecks by kind: registers checked take the dictionaries too, dictionaries
    // unchecked take the registers too. Tables of option groups are left to their options.
    void CheckAll(TTableKind kind, bool checked);
    bool IsChecked(const QString& table) const;
    // An option group's tables follow its option (set the option, then call this, or let the
    // export apply every option).
    void CheckManualTableGroup(int group, bool checked);

    // The select that picks the table's rows to export (its values bound), whose columns the
    // table's rows are reached through under `alias`. Once a caller gave one, register tables
    // without their own select are not written: a selection export carries only its rows.
    void SetSQLString(const QString& table, const QString& select, const QString& alias, const QVariantMap& params = {});
    // Restricts every table that carries the institution key (registers and the institutions' own
    // dictionaries, such as the subdivisions) to the institutions of a level (the parts given) or
    // to the listed institutions (at least one, at most 50) under the level; registers without
    // that key are left out; the institutions' own table stays whole with isExportAllInstitution.
    void CheckLevel(const TExportInstitution& level);
    bool CheckInstitution(const TExportInstitution& level, const QList<TExportInstitution>& institutions);

    // Options.
    bool isExportPersonnelInfo = true;
    bool isExportPersonnelPhoto = false;
    bool isExportOrderRegistry = false;
    bool isExportMilitary = false;
    bool isExportVacation = false;
    bool isExportPayment = false;
    bool isExportAdditionalDirectory = false;
    bool isExportSchedule = false;
    bool isExportAllInstitution = false;
    // The exchange archive (".7z") and its password (empty: none).
    QString filePath;
    QString password;

    // Personal data of workers would leave without an archive password: the caller warns first.
    bool PersonalDataUnprotected() const;

    // How many attachments may read tables at once (0: by the machine's cores). They are used
    // only when their snapshots are sure to be the export's one: every table is reserved against
    // writing while they start, which is refused while any transaction holds changes.
    int readerCount = 0;

    // Writes the archive; false with the reason in LastError() (the tables that failed named).
    bool DoExport();
    // The attachments that read the tables of the last export.
    int ReadersUsed() const { return m_readersUsed; }
    QString LastError() const { return m_error; }
    // The rows written per table by the last export.
    int ExportedRows(const QString& table) const { return int(m_written.value(table.toUpper(), 0)); }
    // The tables of the last export in the order written.
    QStringList ExportOrder() const { return m_order; }

    // The column part of a table's export select (exposed for the tests).
    QString ColumnList(const QString& table, const QStringList& columns, const QString& alias) const;
    // The constant that replaces a column ("'0'", "'-'", "Null"), empty when it is exported.
    QString ConstantFor(const QString& table, const QString& column) const;

private:
    struct TExportReader;
    struct TTableOutcome;
    std::vector<std::unique_ptr<TExportReader>> openReaders(db::Transaction& tr);
    TTableOutcome exportTable(db::Database& db, db::Transaction& tr, const TExportTable& t, TArchive& arc) const;
    TExportTable* find(const QString& name);
    const TExportTable* find(const QString& name) const;
    void setChecked(TExportTable& t, bool on);
    void loadDependencies();
    void collect(const QString& table, QStringList* out, QStringList* visiting);
    bool* groupOption(int group);

    db::Database& m_db;
    QList<TExportTable> m_tables;
    TTableReferences m_references;
    bool m_dependenciesRead = false;
    bool m_selection = false;
    QString m_error;
    QMap<QString, qint64> m_written;
    QStringList m_order;
    int m_readersUsed = 0;
};

// What an exchange archive holds, read back: per table its rows as column -> value (a null
// column is absent). For the tests and the callers' checks.
struct TExchangeTable {
    QString name;
    QList<QVariantMap> rows;
};
QList<TExchangeTable> ReadExchangeFile(const QString& path, QString* error = nullptr, const QString& password = {});

} // namespace vc::service

#pragma once
// The exchange import: an exchange archive of another installation merged into this database,
// or compared with it. The archive is opened through the one door of ExchangeArchive.h (listed,
// names and sizes checked, each row file then unpacked as it is read, never written to the disk);
// its version must not be newer than this database's. Only tables this database's table dictionary lists and its metadata holds are
// offered; the archive's column names are matched against the table's own columns, every name
// quoted, every value bound.
//
// An import is one transaction: the chosen tables (and the tables they refer to that the archive
// carries, first) are written and committed together, or, at the first table that cannot be read
// whole, a row that cannot be written, or a text longer than its column, nothing at all is kept
// and the protocol lists every such row. Deleting an incoming institution before its row is
// written happens inside that transaction too.

#include "core/keys/Keys.h"
#include "service/exchange/ExchangeArchive.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace vc::db {
class Database;
class Transaction;
} // namespace vc::db

namespace vc::service {

enum class TDbImportMode { imAppend = 0, imUpdate = 1, imCompare = 2 };
enum class TDbTableViewMode { tvmDirectory = 0, tvmRegistry = 1, tvmAll = 2 };

struct TDbImportTable {
    QString name;
    int id = 0;
    QString description;
    QString fullDescription;
    bool isDirectory = false;
    bool isNeedImport = false; // listed by the table dictionary and present in the database
    bool isSelect = false;
    bool isProcessed = false;
    qint64 recordCount = 0;
    qint64 version = 0;
    qint64 newVersion = 0;
    int appendCount = 0, updateCount = 0, appendErrorCount = 0, updateErrorCount = 0;
};

struct TDbImportProtocolRow {
    QString description;
    QString tableType; // "Довідник" / "Реєстр"
    int appendCount = 0, appendErrorCount = 0, updateCount = 0, updateErrorCount = 0;
    QString errorMsg;
    bool isError = false;
    QString file;
    int style = 0; // 1: the heading row of an archive in a several-file import
};

// A row the import could not take, with why.
struct TDbImportIssue {
    QString table;
    QString key;
    QString text;
};

struct TDbImportInstitution {
    QString region, group, territory, name;
};

// One finding of the comparison.
struct TComparisonRow {
    enum Kind { MissingInDatabase, Differs, MissingInFile };
    Kind kind = Differs;
    QString table;
    QStringList columns;     // every compared column of the table, in the file's order
    QList<QVariant> database; // per column (empty for MissingInDatabase)
    QList<QVariant> file;     // per column (empty for MissingInFile)
    QList<int> differing;     // columns whose values differ
    QString key;              // "COLUMN=value, ..." of the primary key
};

class TDbImport {
public:
    explicit TDbImport(db::Database& database);
    ~TDbImport();

    // Opens and checks an archive (the password: this exchange's, empty when none) and builds
    // the table list. False with the reason in GetError(); nothing is written by it.
    bool Assign(const QString& fileName, const QString& password = {});
    // The same for the members of an archive already extracted into `folder`.
    bool AssignExtracted(const QString& folder);
    bool IsAssigned() const { return !m_fileName.isEmpty(); }
    int ErrorCode() const { return m_errorCode; }
    QString GetError() const { return m_error; }

    QList<TDbImportTable>& Tables() { return m_tables; }
    // The tables offered in a view (only those that can be imported).
    QList<TDbImportTable*> View(TDbTableViewMode mode);
    void SelectAll(bool on);
    bool Select(const QString& table, bool on);
    int SelectedCount() const;

    TDbImportMode ImportMode = TDbImportMode::imUpdate;
    // Delete each incoming institution (and nothing else) before its row is imported again.
    bool IsClearInstituttion = false;
    // Import group and territory dictionary rows that no institution of the archive uses.
    bool EmptyTerritories = false;
    // Compare dictionary rows with this database's and recode them on the way in: a row that is
    // here already is skipped, a row here under another key takes that key, a new row whose key
    // holds other data here gets a fresh key; the rows that follow refer to the keys taken.
    bool RecodeDictionaries = false;
    // The run is one of a several-file import: the protocol gets a heading row per archive.
    bool IsMultiImport = false;
    // The institution that the students of no institution (key 0) are imported into; set at
    // creation when the database holds exactly one institution.
    TInstitutionKey SelectedInstitution{0, 0, 0, 0};
    // Asked once when students of no institution arrive and none is selected: true with the
    // chosen institution; false leaves the rest of those students out. Unset: left out.
    std::function<bool(TInstitutionKey*)> chooseInstitution;
    // The last run imported posts whose intern post this database lacks, without that post.
    bool InternPostsRemoved() const { return m_internPostsRemoved; }

    // Imports the selected tables in one transaction; true when everything was written. The
    // protocol, the issues and the institutions met are filled either way.
    bool Execute();
    const QList<TDbImportProtocolRow>& Protocol() const { return m_protocol; }
    const QList<TDbImportIssue>& Issues() const { return m_issues; }
    const QList<TDbImportInstitution>& Institutions() const { return m_institutions; }
    void ClearProtocol();
    // The tables written by the last Execute, in order.
    QStringList ImportOrder() const { return m_order; }
    // Tables of the last Execute whose row file held another number of rows than the archive's
    // table list gives for them (a file whose writing broke off part-way): what the user is told.
    QStringList CountMismatches() const { return m_countMismatches; }

    // Compares the selected tables with the database (nothing is written): rows the database
    // lacks, rows whose values differ (the audit, photo and mark columns not counted; texts
    // compared trimmed, letter case ignored unless `caseSensitive`), and rows of the database
    // the archive lacks within the archive's institutions (whole dictionaries). False with the
    // reason in GetError() when an archive's table cannot be read whole.
    bool Compare(QList<TComparisonRow>* out, bool caseSensitive = false, bool missingInDb = true, bool differences = true,
                 bool missingInFile = true);

    // Told after every row an import reads (the table, the rows of it read so far): a gauge.
    std::function<void(const QString& table, qint64 rows)> progress;

    // Limits of the archive (the tests change them): a row file's largest size as listed; the
    // temporary folder's disk as the tests give it, its free space and the part of it kept for
    // everything else (negative: as the disk reports it, the archive reader's own reserve). The
    // import writes no member to that disk (each is read as the archive unpacks it), so the disk
    // does not bound it; the archive reader holds to them only what it would write there.
    qint64 maxMember = kMaxExchangeMember;
    qint64 freeSpace = -1;
    qint64 diskReserve = -1;

private:
    struct Columns;
    bool fail(int code, const QString& text);
    bool readTables(const QString& fileName);
    bool readColumns(const QString& table, Columns* out, QString* error);
    QStringList importOrder();
    bool importTable(TDbImportTable& t, class TDbImportRun& run);
    void suspendAuditLog(db::Transaction& tr, bool on);
    QList<std::pair<QString, qint64>> generatorTops(db::Transaction& tr);
    void loadArchiveInstitutions();
    void checkInstitutionRows(class TDbImportRun& run);

    db::Database& m_db;
    std::unique_ptr<TExchangeArchiveReader> m_reader;
    QString m_fileName;
    int m_errorCode = 0;
    QString m_error;
    QList<TDbImportTable> m_tables;
    QList<TDbImportProtocolRow> m_protocol;
    QList<TDbImportIssue> m_issues;
    QList<TDbImportInstitution> m_institutions;
    QStringList m_order;
    QStringList m_countMismatches;
    QMap<QString, QStringList> m_masters;
    bool m_internPostsRemoved = false;
    bool m_internRefused = false;
    bool m_haveArchiveInstitutions = false;
    QSet<QString> m_archiveGroups, m_archiveTerritories; // "region/group", "region/group/territory"
};

// The comparison written as a spreadsheet (OpenDocument, flat XML: a sheet per table, the
// database's and the file's value of each column side by side, rows the database lacks in
// green, differing values in red, rows the file lacks in blue). False with the reason.
bool WriteComparisonSpreadsheet(const QList<TComparisonRow>& rows, const QString& path, QString* error);
// The text a value is compared and shown by.
QString ComparisonText(const QVariant& v);

} // namespace vc::service

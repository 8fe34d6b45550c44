#pragma once

// Private to service/exchange: what the import's reading, writing and comparison share: the local table as the import
// sees it, the state of one run, and the matching of a file's columns to the table's.

#include "core/metadata/DatabaseStruct.h"
#include "core/metadata/DictionaryData.h"
#include "core/db/Transaction.h"
#include "service/exchange/BatchFile.h"
#include "service/exchange/DbImport.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <memory>

namespace vc::db {
class Database;
class DbError;
} // namespace vc::db

namespace vc::service {

// The local table as the import sees it.
struct TDbImport::Columns {
    QStringList names;            // stored columns, position order
    QMap<QString, int> charLength; // text columns: characters they hold
    QStringList key;              // primary key columns, in order
    QSet<QString> blobs;
    bool keyless = false; // no primary key: the row's values are its key
};

// State of one Execute.
class TDbImportRun {
public:
    explicit TDbImportRun(db::Database& d) : tr(d, params()) {}
    // a load of many rows: a refused run is undone by the transaction's end, without an undo
    // log of every row kept by the way
    static db::TransactionParams params()
    {
        db::TransactionParams p = db::TransactionParams::write();
        p.words << QStringLiteral("no_auto_undo");
        return p;
    }
    db::Transaction tr;
    bool broken = false; // a table could not be read whole: nothing is kept
    // per table that carries the institution key: the archive's rows of each institution
    // ("region/group/territory/number" -> its key and rows), checked against the database after
    // the last table
    struct InstitutionRows {
        QList<QVariant> key;
        qint64 rows = 0;
    };
    QMap<QString, QHash<QString, InstitutionRows>> institutionRows;
    // the dictionary recoding of the run, reading through the run's own transaction so that
    // the rows written before count; it ends with the run
    std::unique_ptr<TDatabaseStruct> structure;
    std::unique_ptr<TDictionaryDataSets> dictionaries;
    TDictionaryDataSets& Dictionaries()
    {
        if (!dictionaries) {
            structure = std::make_unique<TDatabaseStruct>(&tr);
            dictionaries = std::make_unique<TDictionaryDataSets>(&tr, structure.get());
        }
        return *dictionaries;
    }
};

namespace dbimport {

extern const QStringList kInstitutionKey;

// The file's columns matched to the table's own; -1 for a file column the table lacks.
struct Matched {
    QList<int> fileToLocal;
    QStringList used;     // local names, in file order, of the matched columns
    QList<int> usedFile;  // their file column indexes
    QList<int> keyFile;   // file column index of each key column
};

bool matchColumns(const QList<TBatchColumn>& fileColumns, const QStringList& local, QStringList& key, bool keyless, Matched* m, QString* error);
QString keyText(const QStringList& key, const QList<int>& keyFile, const QList<QVariant>& row);
QString refusalText(db::Database& d, const db::DbError& e);

} // namespace dbimport
} // namespace vc::service

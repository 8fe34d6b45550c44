#pragma once

#include "core/db/Forward.h"

#include <QString>
#include <QStringList>

namespace vc {

// Answers structure questions about the program's database from its system tables: the
// non-key columns of a table, the tables its foreign keys reference and the columns of an
// index. The application instance keeps one (TApplicationInstance::DatabaseStruct).
// Errors of the statements reach the caller.
class TDatabaseStruct {
public:
    // atrans: the transaction to read in; nullptr for the data module's default transaction,
    // looked up at every call (so the reader outlives reconnections).
    explicit TDatabaseStruct(db::Transaction *atrans = nullptr);
    TDatabaseStruct(const TDatabaseStruct &) = delete;
    TDatabaseStruct &operator=(const TDatabaseStruct &) = delete;

    // The table's columns that are not part of its primary key, in column order, trimmed. The
    // name is matched as given (tables are stored upper-case).
    QStringList FieldList(const QString &table);
    // The tables that the table's foreign keys reference, ordered by name, one entry per foreign
    // key; indexList (when given) is cleared and receives the index name of each foreign key, entry
    // by entry. The name is upper-cased here.
    QStringList DependentTables(const QString &table, QStringList *indexList = nullptr);
    // The columns of an index in key order, trimmed and joined with ";"; empty when no index has
    // that name.
    QString IndexFields(const QString &indexName);

    db::Transaction &Transaction() const;

private:
    db::Transaction *m_tr;
};

} // namespace vc

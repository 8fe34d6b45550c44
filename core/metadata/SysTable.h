#pragma once

#include "core/db/Forward.h"

#include <QString>
#include <QStringList>

namespace vc {

// Questions about the structure of the program's own database, answered from its system tables
// (RDB$RELATIONS, RDB$RELATION_FIELDS, RDB$FIELDS, RDB$RELATION_CONSTRAINTS, RDB$REF_CONSTRAINTS,
// RDB$INDICES, RDB$INDEX_SEGMENTS, RDB$TRIGGERS, RDB$DEPENDENCIES). Generic code (lists that
// remember keys, dictionary correction and recoding, exchange export and import, copies between
// institutions) uses these instead of knowing the tables.
//
// Every routine reads in `atrans`, or in the data module's default transaction when it is
// nullptr. Names are bound as parameters; table names are expected upper-case as the system
// tables keep them, except where a routine says it upper-cases the name itself. Lists of names
// come back trimmed, empty when nothing matches. Errors reach the caller, except where said.

// The transaction given, or the data module's default one.
db::Transaction &MetadataTransaction(db::Transaction *atrans);

// Counts of the user part of the database.
struct TDatabaseStatistics {
    int tables = 0;
    int columns = 0;
    int columnsLength = 0; // the sum of the declared lengths of the user columns
    int keys = 0;          // primary-key, foreign-key and unique constraints
    int triggers = 0;
    bool operator==(const TDatabaseStatistics &) const = default;
};

// Fills `stats`: the first four counts start at 0, the trigger count is written only when its
// query succeeds. A failing query is logged, not raised; the result is false when any failed.
bool GetDatabaseStatistics(TDatabaseStatistics &stats, db::Transaction *atrans = nullptr);

// Tables whose primary keys the table's foreign keys reference (once per constraint).
QStringList GetMasterTables(const QString &table, db::Transaction *atrans = nullptr);
// Tables whose foreign keys reference the table's primary key (once per constraint).
QStringList GetDetailTables(const QString &table, db::Transaction *atrans = nullptr);
// All columns of the table in column order, upper-cased.
QStringList GetFieldNames(const QString &table, db::Transaction *atrans = nullptr);
// The same without the audit columns C_USER, P_USER, C_DATE, P_DATE.
QStringList GetDataFieldNames(const QString &table, db::Transaction *atrans = nullptr);
// Primary-key columns in column order (not key order); the name is upper-cased here.
QStringList GetPrimaryKeyFields(const QString &table, db::Transaction *atrans = nullptr);
// Number of primary-key columns, 0 without a primary key; the name is upper-cased here.
int GetPrimaryKeyCount(const QString &table, db::Transaction *atrans = nullptr);
// Pairs (constraint name, column) of the detail's foreign keys to the master's primary key,
// flattened: element 2i is the constraint, 2i+1 the column.
QStringList GetForeignKeyFields(const QString &master, const QString &detail, db::Transaction *atrans = nullptr);
// For each key length, the table above this one along its composite key that has that many key
// columns (position = key columns - 1), from the database procedure PR_GET_PK_TABLES; empty when
// the procedure names none. Levels the procedure leaves out are filled from the named tables' own
// hierarchies. The name is upper-cased here.
QStringList GetKeyHierarchyTables(const QString &table, db::Transaction *atrans = nullptr);

// "insert into T (A, B) values (:A, :B)" over all columns.
QString BuildInsertSql(const QString &table, db::Transaction *atrans = nullptr);
// "update T set B = :B, C = :C where A = :A": non-key columns set, key columns in the where part.
QString BuildUpdateSql(const QString &table, db::Transaction *atrans = nullptr);
// "delete from T where 0 = 0 and K1 = :K1 and K2 = :K2" by the primary key (upper-cased for
// the lookup, written as given).
QString BuildDeleteSql(const QString &table, db::Transaction *atrans = nullptr);
// The builders raise DbError for a table that does not exist, and BuildUpdateSql/BuildDeleteSql
// for a table without a primary key (their statements would touch every row), and
// std::invalid_argument for a name that is not a plain SQL name.

// The display name of the table from DIC_TABLES, empty when none; the name is upper-cased here.
QString GetTableCaption(const QString &table, db::Transaction *atrans = nullptr);

// Drops the table and, first, everything that depends on it (procedures through
// DropProcedureCascade, views and other relations through DropTableCascade). With atrans nullptr
// the work runs in a transaction of its own, committed at the end. Nothing happens for a table
// that does not exist. An error of a dependent's drop is raised (with an own transaction nothing
// is committed); an error of the table's own final drop is ignored.
void DropTableCascade(const QString &table, db::Transaction *atrans = nullptr);
// Drops the procedure after everything that depends on it, in `atrans`. Errors are raised.
void DropProcedureCascade(const QString &procedure, db::Transaction &atrans);

} // namespace vc

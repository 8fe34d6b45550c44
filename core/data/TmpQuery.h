#pragma once
// One-off reads and statements on the data module's scratch components.
//
// Most reads of the program are short queries assembled at run time. Instead of making a query
// each time, callers run them on the data module's temporary query (TmpQuery) or temporary data
// set (pFIBDataSetTmp) and read the columns from there until the next call (every call closes
// the previous result first, so copy what you need). Values go in as bound parameters.
//
// A read tells "no row" and "error" apart: "no row" is false; a database error is written to
// the log (where it happened, the engine's text and the statement with its literals blanked,
// never the values of its parameters) and raised, so that the action that asked stops.
// Main thread only: the scratch components are single shared objects.

#include "core/db/Forward.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace vc {

// Runs `sql` on TmpQuery (its transaction started when needed) and stands on the first row:
// true when there is one, false when there is none. A database error is logged as
// "bug in OpenTmpQuery" and raised.
bool OpenTmpQuery(const QString& sql, const QVariantMap& params = {});
// The same on pFIBDataSetTmp (open, with every row fetched); logged as "bug in OpenTmpDataSet".
bool OpenTmpDataSet(const QString& sql, const QVariantMap& params = {});
// The first column of the first row of `sql` on TmpQuery; nullopt when there is no row (a null
// value is an invalid QVariant). Errors as OpenTmpQuery.
std::optional<QVariant> TmpQueryValue(const QString& sql, const QVariantMap& params = {});

// Runs `sql` on the data module's general query (pFIBQuery1) with the parameters K1 = k1 (a text
// without K1 is accepted) and K2 = k2 in the default transaction, and commits: true. On an
// error the default transaction is rolled back (retaining), the error logged, and the result
// is false.
bool ExecKeyQuery(const QString& sql, int k1, int k2);
// Runs `sql` with its parameters in a transaction of its own on the main connection and
// commits: true; on an error rolls back, logs, false.
bool ExecSqlCommitted(const QString& sql, const QVariantMap& params = {});

// Replaces the select text of a data set without closing or opening it.
void SetDataSetSql(db::DataSet& dataSet, const QString& sql);

// Whether `detailTable` has rows that refer, through one of its foreign keys to the primary key
// of `masterTable`, to the master row whose key is `keyValue`. False when no foreign key of
// the detail table refers to the master table. Database errors are raised.
bool IsKeyUsedIn(int keyValue, const QString& masterTable, const QString& detailTable);

// The ";"-separated list is not empty and every listed column exists in the data set and is
// null or equals `value`.
bool AreFieldsEmpty(const db::DataSet& dataSet, const QString& fieldList, const QVariant& value = QVariant());
// The list is not empty and every listed column exists, is not null and differs from `value`
// (a null `value` excludes nothing).
bool AreFieldsSet(const db::DataSet& dataSet, const QString& fieldList, const QVariant& value = QVariant());
// AreFieldsSet over the current row of a query.
bool AreQueryFieldsSet(const db::Query& query, const QString& fieldList, const QVariant& value = QVariant());

} // namespace vc

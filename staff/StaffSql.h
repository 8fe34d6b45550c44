#pragma once
// Small read helpers of the staff-schedule rules: a query in the caller's transaction (the
// default one when none is given), the key parameters of institutions, workers and staff rows,
// and values read from QVariants of any numeric type.

#include "core/db/Decimal.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace vc::db {
class Query;
class Transaction;
} // namespace vc::db

namespace vc::staff {

db::Transaction& transactionOrDefault(db::Transaction* tr);

bool isNullValue(const QVariant& v);
int intValue(const QVariant& v);
double doubleValue(const QVariant& v);
// At two decimals; null reads 0.00.
db::Decimal moneyValue(const QVariant& v);

// "<alias>dic_oblast_id = :<prefix>dic_oblast_id and … nom_ustan = :<prefix>nom_ustan"
QString institutionWhere(const QString& alias = QString(), const QString& prefix = QString());
QVariantMap institutionParams(const TInstitutionKey& key, const QString& prefix = QString());
QString staffWhere(const QString& alias = QString(), const QString& prefix = QString());
QVariantMap staffParams(const TStaffKey& key, const QString& prefix = QString());
QString workerWhere(const QString& alias = QString(), const QString& prefix = QString());
QVariantMap workerParams(const TWorkerKey& key, const QString& prefix = QString());

// Runs a select with its parameters in the transaction and hands the first row's first column
// back; nullopt when there is no row. Database errors are raised.
std::optional<QVariant> scalarValue(db::Transaction& tr, const QString& sql, const QVariantMap& params = {});
// Binds every parameter of the map the statement names.
void bindParams(db::Query& query, const QVariantMap& params);

} // namespace vc::staff

#pragma once
// Small read helpers of the staff-schedule rules: a query in the caller's transaction (the
// default one when none is given), the key parameters of institutions, workers and staff rows,
// and values read from QVariants of any numeric type.

#include "core/data/SqlText.h"
#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "core/keys/QueryKeys.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <unordered_map>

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

// "from reg_shtat_opl k_opl where …": the staff row's pays valid at `date`, restricted to the
// kinds of the calculation list; `salaryNamed` tells whether the list names the salary.
SqlCondition StaffPaysOfListSql(const QString& calculationList, const TStaffKey& staff, const QDate& date,
                                bool& salaryNamed);

// The prepared statements of one run (a list, a recalculation): while an object of this class
// lives, the statements run through scalarValue and preparedQuery on its database are prepared
// once and kept, and handed back to the database with it (Query::setKeepPrepared), so that the
// next run finds them prepared. Runs nest; the innermost serves.
class TStatementCache {
public:
    explicit TStatementCache(db::Database& database);
    ~TStatementCache();
    TStatementCache(const TStatementCache&) = delete;
    TStatementCache& operator=(const TStatementCache&) = delete;

    // The current run's cache for the database; nullptr outside a run.
    static TStatementCache* current(db::Database& database);
    // The kept statement of the text, in `tr`, its parameters cleared.
    db::Query& query(db::Transaction& tr, const QString& sql);

private:
    db::Database& m_database;
    TStatementCache* m_previous;
    std::unordered_map<QString, std::unique_ptr<db::Query>> m_queries;
};

// A query of the text in `tr`: the kept one of the current run, else a new one held in `local`.
db::Query& preparedQuery(db::Transaction& tr, const QString& sql, std::unique_ptr<db::Query>& local);

// The pay columns of a staff row (REG_SHTAT).
struct TStaffRowPay {
    int calcType = 0;     // IS_PERCENT_CHIEF_SALAR1
    double percent = 0;   // PERCENT_CHIEF_SALARY
    int grade = 0;        // DIC_TARIF_ID
    int staffType = 0;    // DIC_MED_PRAC_ID
    int postCode = 0;     // K4_PROF
    bool head = false;    // K_SKLAD "керівник"
    db::Decimal salary, salary2, salary1, salaryV; // OKLAD_SHTAT, OKLAD_SHTAT_2, OKLAD_SHTAT_1, OKLAD_SHTAT_V
    db::Decimal addPayment; // ADDPAYMENT
};
// The staff row's pay columns, read through preparedQuery; nullopt when there is no such row.
std::optional<TStaffRowPay> ReadStaffRowPay(db::Transaction& tr, const TStaffKey& key);

// Runs a select with its parameters in the transaction and hands the first row's first column
// back; nullopt when there is no row. Database errors are raised.
std::optional<QVariant> scalarValue(db::Transaction& tr, const QString& sql, const QVariantMap& params = {});

} // namespace vc::staff

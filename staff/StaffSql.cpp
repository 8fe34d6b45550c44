#include "staff/StaffSql.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/Money.h"
#include "core/rules/PaySupplements.h"

namespace vc::staff {

db::Transaction& transactionOrDefault(db::Transaction* tr) { return tr ? *tr : requireDefaultTransaction(); }

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

int intValue(const QVariant& v)
{
    if (isNullValue(v))
        return 0;
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return int(v.value<db::Decimal>().rescaled(0).units);
    return v.toInt();
}

double doubleValue(const QVariant& v)
{
    if (isNullValue(v))
        return 0.0;
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}

db::Decimal moneyValue(const QVariant& v)
{
    if (isNullValue(v))
        return db::Decimal(0, 2);
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().rescaled(2);
    const int type = v.metaType().id();
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Short)
        return db::Decimal(v.toLongLong() * 100, 2);
    return Kopecks(v.toDouble());
}

SqlCondition StaffPaysOfListSql(const QString& calculationList, const TStaffKey& staff, const QDate& date,
                                bool& salaryNamed)
{
    SqlCondition selection;
    selection.text = QStringLiteral("from reg_shtat_opl k_opl where ") + staffWhere(QStringLiteral("k_opl.")) +
                     QStringLiteral(" and (k_opl.OPL_FROM is null or k_opl.OPL_FROM <= :k_date) and "
                                    "(k_opl.OPL_TO is null or k_opl.OPL_TO > :k_date)");
    selection.params = staffParams(staff);
    selection.params.insert(QStringLiteral("k_date"), date);
    salaryNamed = false;
    return AppendPayKindCondition(calculationList, selection, salaryNamed);
}

QString institutionWhere(const QString& alias, const QString& prefix)
{
    return QStringLiteral("%1dic_oblast_id = :%2dic_oblast_id and %1gruppa = :%2gruppa and "
                          "%1territoriy = :%2territoriy and %1nom_ustan = :%2nom_ustan")
        .arg(alias, prefix);
}

QVariantMap institutionParams(const TInstitutionKey& k, const QString& prefix)
{
    return InstitutionColumnParams(k, prefix);
}

QString staffWhere(const QString& alias, const QString& prefix)
{
    return institutionWhere(alias, prefix) + QStringLiteral(" and %1reg_shtat_id = :%2reg_shtat_id").arg(alias, prefix);
}

QVariantMap staffParams(const TStaffKey& k, const QString& prefix)
{
    QVariantMap p = institutionParams(k.Institution, prefix);
    p.insert(prefix + QStringLiteral("reg_shtat_id"), k.Staff);
    return p;
}

QString workerWhere(const QString& alias, const QString& prefix)
{
    return institutionWhere(alias, prefix) +
           QStringLiteral(" and %1reg_kadr_pd_id = :%2reg_kadr_pd_id").arg(alias, prefix);
}

QVariantMap workerParams(const TWorkerKey& k, const QString& prefix)
{
    return WorkerColumnParams(k, prefix);
}

namespace {
thread_local TStatementCache* g_cache = nullptr;
}

TStatementCache::TStatementCache(db::Database& database) : m_database(database), m_previous(g_cache)
{
    g_cache = this;
}

TStatementCache::~TStatementCache()
{
    g_cache = m_previous;
    m_queries.clear();
}

TStatementCache* TStatementCache::current(db::Database& database)
{
    for (TStatementCache* c = g_cache; c; c = c->m_previous)
        if (&c->m_database == &database)
            return c;
    return nullptr;
}

db::Query& TStatementCache::query(db::Transaction& tr, const QString& sql)
{
    std::unique_ptr<db::Query>& q = m_queries[sql];
    if (!q) {
        q = std::make_unique<db::Query>(m_database, tr);
        q->setKeepPrepared(true); // the next run of the same statement finds it prepared
        q->prepare(sql);
    } else {
        q->close();
        q->setTransaction(tr);
        q->clearParams();
    }
    return *q;
}

db::Query& preparedQuery(db::Transaction& tr, const QString& sql, std::unique_ptr<db::Query>& local)
{
    if (TStatementCache* cache = TStatementCache::current(tr.database()))
        return cache->query(tr, sql);
    local = std::make_unique<db::Query>(tr.database(), tr);
    local->prepare(sql);
    return *local;
}

std::optional<QVariant> scalarValue(db::Transaction& tr, const QString& sql, const QVariantMap& params)
{
    std::unique_ptr<db::Query> local;
    db::Query& q = preparedQuery(tr, sql, local);
    q.setParams(params);
    q.execute();
    if (!q.next()) {
        q.close();
        return std::nullopt;
    }
    QVariant v = q.value(0);
    q.close();
    return v;
}

std::optional<TStaffRowPay> ReadStaffRowPay(db::Transaction& tr, const TStaffKey& key)
{
    std::unique_ptr<db::Query> own;
    db::Query& q = preparedQuery(tr,
                                 QStringLiteral("select is_percent_chief_salar1, percent_chief_salary, dic_tarif_id, "
                                                "dic_med_prac_id, k4_prof, k_sklad, oklad_shtat, oklad_shtat_2, "
                                                "oklad_shtat_1, oklad_shtat_v, addpayment from reg_shtat where ") +
                                     staffWhere(),
                                 own);
    q.setParams(staffParams(key));
    q.execute();
    if (!q.next()) {
        q.close();
        return std::nullopt;
    }
    TStaffRowPay r;
    r.calcType = intValue(q.value(0));
    r.percent = doubleValue(q.value(1));
    r.grade = intValue(q.value(2));
    r.staffType = intValue(q.value(3));
    r.postCode = intValue(q.value(4));
    r.head = q.value(5).toString().trimmed() == QStringLiteral("керівник");
    r.salary = moneyValue(q.value(6));
    r.salary2 = moneyValue(q.value(7));
    r.salary1 = moneyValue(q.value(8));
    r.salaryV = moneyValue(q.value(9));
    r.addPayment = moneyValue(q.value(10));
    q.close();
    return r;
}

} // namespace vc::staff

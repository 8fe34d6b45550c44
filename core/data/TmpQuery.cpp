#include "core/data/TmpQuery.h"

#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "core/objects/CustomObject.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <vector>

namespace vc {

namespace {

void bind(db::Query& q, const QVariantMap& params) {
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
}

QStringList paramNamesOf(const QString& sql) {
    QStringList names;
    db::rewriteNamedParams(sql, &names);
    return names;
}

QStringList fieldNames(const QString& fieldList) {
    QStringList out;
    for (const QString& f : fieldList.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!f.trimmed().isEmpty())
            out << f.trimmed();
    return out;
}

bool isNullish(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// Values of different kinds compared the way the program's settings texts need: texts as texts,
// dates as dates, numbers by value.
bool sameValue(const QVariant& a, const QVariant& b) {
    const int ta = a.metaType().id(), tb = b.metaType().id();
    if (ta == QMetaType::QString || tb == QMetaType::QString)
        return TCustomObject::StrValue(a) == TCustomObject::StrValue(b);
    if (ta == QMetaType::QDate || tb == QMetaType::QDate || ta == QMetaType::QDateTime ||
        tb == QMetaType::QDateTime)
        return TCustomObject::DateValue(a) == TCustomObject::DateValue(b);
    if (ta == QMetaType::Bool || tb == QMetaType::Bool)
        return a.toBool() == b.toBool();
    return TCustomObject::FloatValue(a) == TCustomObject::FloatValue(b);
}

template <class Row> bool fieldsSet(const Row& row, const QString& fieldList, const QVariant& value) {
    const QStringList names = fieldNames(fieldList);
    if (names.isEmpty())
        return false;
    for (const QString& n : names) {
        if (row.fieldIndex(n) < 0)
            return false;
        const QVariant v = row.value(n);
        if (isNullish(v))
            return false;
        if (!isNullish(value) && sameValue(v, value))
            return false;
    }
    return true;
}

} // namespace

bool OpenTmpQuery(const QString& sql, const QVariantMap& params) {
    db::Query& q = requireVellData().TmpQuery();
    try {
        q.close();
        q.setSql(sql);
        q.transaction().startIfNeeded();
        bind(q, params);
        q.execute();
        return q.next();
    } catch (const std::exception& e) {
        WriteSqlErrorLog(QStringLiteral("bug in OpenTmpQuery"), q, e);
        throw;
    }
}

std::optional<QVariant> TmpQueryValue(const QString& sql, const QVariantMap& params) {
    db::Query& q = requireVellData().TmpQuery();
    try {
        return q.firstValue(sql, params);
    } catch (const std::exception& e) {
        WriteSqlErrorLog(QStringLiteral("bug in OpenTmpQuery"), q, e);
        throw;
    }
}

bool OpenTmpDataSet(const QString& sql, const QVariantMap& params) {
    db::DataSet& ds = requireVellData().pFIBDataSetTmp();
    try {
        ds.close();
        ds.setSelect(sql, params);
        ds.open();
        return !ds.isEmpty();
    } catch (const std::exception& e) {
        const auto* dbe = dynamic_cast<const db::DbError*>(&e);
        WriteSqlErrorLog(QStringLiteral("bug in OpenTmpDataSet"), sql, paramNamesOf(sql),
                         dbe ? dbe->text() : QString::fromUtf8(e.what()));
        throw;
    }
}

namespace {

// The one execute-and-commit of this file: sets `q` up, runs it in `tr` and commits; on an error
// logs it under `where`, rolls back (keeping the transaction open when `retaining`: the default
// transaction stays in use) and answers false.
bool executeCommitted(db::Query& q, db::Transaction& tr, const QString& where, bool retaining,
                      const std::function<void()>& setUp) {
    try {
        setUp();
        tr.startIfNeeded();
        q.execute();
        q.close();
        tr.commit();
        return true;
    } catch (const std::exception& e) {
        WriteSqlErrorLog(where, q, e);
        try {
            q.close();
            if (tr.isActive())
                retaining ? tr.rollbackRetaining() : tr.rollback();
        } catch (const std::exception&) {
            // the connection is gone: nothing to roll back
        }
        return false;
    }
}

} // namespace

bool ExecKeyQuery(const QString& sql, int k1, int k2) {
    TVellData& data = requireVellData();
    db::Query& q = data.pFIBQuery1();
    return executeCommitted(q, data.pFIBTransaction1(), QStringLiteral("ExecKeyQuery"), true, [&] {
        q.close();
        q.setSql(sql);
        q.prepare();
        if (q.hasParam(QStringLiteral("K1")))
            q.setParam(QStringLiteral("K1"), k1);
        q.setParam(QStringLiteral("K2"), k2);
    });
}

bool ExecSqlCommitted(const QString& sql, const QVariantMap& params) {
    db::Database& database = requireVellData().pFIBDatabase();
    db::Transaction tr(database, db::TransactionParams::write());
    db::Query q(database, tr);
    return executeCommitted(q, tr, QStringLiteral("ExecSqlCommitted"), false, [&] {
        q.setSql(sql);
        bind(q, params);
    });
}

void SetDataSetSql(db::DataSet& dataSet, const QString& sql) {
    dataSet.setSelectSql(sql);
}

bool IsKeyUsedIn(int keyValue, const QString& masterTable, const QString& detailTable) {
    TVellData& data = requireVellData();
    // The columns of the detail table's foreign keys to the master's primary key, from the
    // system tables; the names come from there, not from the caller.
    struct Reference {
        QString constraint;
        QStringList columns;
    };
    std::vector<Reference> references;
    QString detail;
    {
        db::Query m(data.pFIBDatabase(), data.Transaction4TmpQuery());
        m.setSql(QStringLiteral(
            "select trim(c.rdb$constraint_name) as fk_key, trim(d.rdb$field_name) as fk_field, "
            "trim(c.rdb$relation_name) as detail "
            "from rdb$relation_constraints a "
            "left join rdb$ref_constraints b on (a.rdb$constraint_name=b.rdb$const_name_uq) "
            "and (a.rdb$constraint_type='PRIMARY KEY') "
            "left join rdb$relation_constraints c on (b.rdb$constraint_name=c.rdb$constraint_name) "
            "and (c.rdb$constraint_type='FOREIGN KEY') "
            "left join rdb$index_segments d on (c.rdb$constraint_name = d.rdb$index_name) "
            "where (upper(trim(a.rdb$relation_name))=upper(:master)) "
            "  and (upper(trim(c.rdb$relation_name))=upper(:detail)) "
            "order by c.rdb$constraint_name, d.rdb$field_position "));
        m.setParam(QStringLiteral("master"), masterTable.trimmed());
        m.setParam(QStringLiteral("detail"), detailTable.trimmed());
        try {
            m.transaction().startIfNeeded();
            m.execute();
            while (m.next()) {
                const QString name = m.value(0).toString();
                if (references.empty() || references.back().constraint != name)
                    references.push_back({name, {}});
                references.back().columns << m.value(1).toString();
                detail = m.value(2).toString();
            }
            m.close();
        } catch (const std::exception& e) {
            WriteSqlErrorLog(QStringLiteral("IsKeyUsedIn"), m, e);
            throw;
        }
    }
    if (references.empty())
        return false;
    // A row refers to the master row when the columns of any one foreign key hold its key.
    QStringList any;
    for (const Reference& r : references) {
        QStringList all;
        for (const QString& column : r.columns)
            all << QLatin1Char('"') + column + QStringLiteral("\" = :key_value");
        any << QLatin1Char('(') + all.join(QStringLiteral(" and ")) + QLatin1Char(')');
    }
    const QString sql = QStringLiteral("select first 1 1 from \"") + detail +
                        QStringLiteral("\" where 0=0 and (") + any.join(QStringLiteral(" or ")) +
                        QLatin1Char(')');
    return OpenTmpDataSet(sql, {{QStringLiteral("key_value"), keyValue}});
}

bool AreFieldsEmpty(const db::DataSet& dataSet, const QString& fieldList, const QVariant& value) {
    const QStringList names = fieldNames(fieldList);
    if (names.isEmpty())
        return false;
    for (const QString& n : names) {
        if (dataSet.fieldIndex(n) < 0)
            return false;
        const QVariant v = dataSet.value(n);
        if (isNullish(v))
            continue;
        if (isNullish(value) || !sameValue(v, value))
            return false;
    }
    return true;
}

bool AreFieldsSet(const db::DataSet& dataSet, const QString& fieldList, const QVariant& value) {
    return fieldsSet(dataSet, fieldList, value);
}

bool AreQueryFieldsSet(const db::Query& query, const QString& fieldList, const QVariant& value) {
    if (!query.isOpen() || query.eof())
        return false;
    return fieldsSet(query, fieldList, value);
}

} // namespace vc

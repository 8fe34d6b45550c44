#include "core/objects/CustomObject.h"
#include "core/db/DataSet.h"
#include "core/db/DbError.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/CommonDataUtil.h"
#include "core/log/Log.h"
#include "core/objects/DefaultTransaction.h"

#include <cmath>

namespace vc {

namespace {

bool isDecimal(const QVariant& v) { return v.metaType() == QMetaType::fromType<db::Decimal>(); }

} // namespace

TCustomObject::TCustomObject(TCustomObject* aparent) : FParent(aparent) {}

TCustomObject::~TCustomObject() = default;

bool TCustomObject::GetKey(const db::DataSet* ads, KeyRef akey) { return ads && !akey.isNull(); }

bool TCustomObject::Load(KeyRef akey, bool, db::Transaction*) { return !akey.isNull(); }

bool TCustomObject::LoadData(db::DataSet* ads) { return ads != nullptr; }

bool TCustomObject::SetDataSet(db::DataSet* ads) { return ads != nullptr; }

QString TCustomObject::SQLCondition(const QString&, const QString&) const { return QString(); }

QString TCustomObject::SQLConditionWithTable(const QString& atable, const QString& apostfix) const {
    return SQLCondition(atable + u'.', apostfix);
}

std::unique_ptr<db::Transaction> TCustomObject::CreateTransaction() {
    return std::make_unique<db::Transaction>(requireMainConnection(), db::TransactionParams::write());
}

std::unique_ptr<db::DataSet> TCustomObject::CreateDataset(db::Transaction* atrans) {
    return std::make_unique<db::DataSet>(requireMainConnection(), atrans ? *atrans : requireDefaultTransaction());
}

db::Query* TCustomObject::GetQuery(db::Transaction* atrans) { return TCommonDataUtil::require().GetQuery(atrans); }

void TCustomObject::Release(db::Query* aquery) {
    if (TCommonDataUtil* pool = TCommonDataUtil::Instance())
        pool->Release(aquery);
}

void TCustomObject::BindParams(db::Query& aquery, const QVariantMap& params) {
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        aquery.setParam(it.key(), it.value());
}

void TCustomObject::logFailure(const QString& where, const db::Query* aquery, const std::exception& e) {
    if (aquery) {
        WriteSqlErrorLog(where, *aquery, e);
        return;
    }
    const auto* dbe = dynamic_cast<const db::DbError*>(&e);
    WriteLog(where + QStringLiteral(": ") + (dbe ? dbe->text() : QString::fromUtf8(e.what())));
}

bool TCustomObject::OpenQuery(const QString& asql, db::Query*& aquery, db::Transaction* atrans) {
    return OpenQuery(asql, aquery, QVariantMap(), atrans);
}

bool TCustomObject::OpenQuery(const QString& asql, db::Query*& aquery, const QVariantMap& params,
                              db::Transaction* atrans) {
    if (aquery) {
        Release(aquery);
        aquery = nullptr;
    }
    try {
        aquery = GetQuery(atrans);
        aquery->setSql(asql);
        BindParams(*aquery, params);
        aquery->execute();
        return aquery->next();
    } catch (const std::exception& e) {
        logFailure(QStringLiteral("OpenQuery"), aquery, e);
        return false;
    }
}

QVariant TCustomObject::GetValue(const QString& afieldname, const QString& asql, db::Transaction* atrans) {
    return GetValue(afieldname, asql, QVariantMap(), atrans);
}

QVariant TCustomObject::GetValue(const QString& afieldname, const QString& asql, const QVariantMap& params,
                                 db::Transaction* atrans) {
    TCommonDataUtil* pool = TCommonDataUtil::Instance();
    db::Query* q = nullptr;
    QVariant result;
    try {
        if (!pool)
            throw std::logic_error("the query pool has not been made");
        q = pool->GetQuery(atrans);
        result = q->firstValue(asql, params, afieldname).value_or(QVariant());
    } catch (const std::exception& e) {
        // A lookup of the business objects: logged, and read as no value.
        logFailure(QStringLiteral("GetValue"), q, e);
        result = QVariant();
    }
    if (pool)
        pool->Release(q);
    return result;
}

int TCustomObject::IntValue(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return 0;
    if (isDecimal(value))
        return int(value.value<db::Decimal>().rescaled(0).units);
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return int(std::lround(value.toDouble()));
    case QMetaType::QString: {
        bool ok = false;
        const QString s = value.toString().trimmed();
        const int i = s.toInt(&ok);
        if (ok)
            return i;
        const double d = s.toDouble(&ok);
        return ok ? int(std::lround(d)) : 0;
    }
    default: {
        bool ok = false;
        const qlonglong i = value.toLongLong(&ok);
        return ok ? int(i) : 0;
    }
    }
}

double TCustomObject::FloatValue(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return 0.0;
    if (isDecimal(value))
        return value.value<db::Decimal>().toDouble();
    bool ok = false;
    const double d = value.metaType().id() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                                 : value.toDouble(&ok);
    return ok ? d : 0.0;
}

QDate TCustomObject::DateValue(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QDate();
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        return value.toDateTime().date();
    case QMetaType::QString: {
        const QString s = value.toString().trimmed();
        QDate d = QDate::fromString(s, QStringLiteral("dd.MM.yyyy"));
        if (!d.isValid())
            d = QDate::fromString(s, Qt::ISODate);
        return d;
    }
    default:
        return QDate();
    }
}

QString TCustomObject::StrValue(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QString();
    if (isDecimal(value))
        return value.value<db::Decimal>().toString();
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
        return dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

int TCustomObject::IntValue(const QString& afieldname, const QString& asql, const QVariantMap& params,
                            db::Transaction* atrans) {
    return IntValue(GetValue(afieldname, asql, params, atrans));
}

double TCustomObject::FloatValue(const QString& afieldname, const QString& asql, const QVariantMap& params,
                                 db::Transaction* atrans) {
    return FloatValue(GetValue(afieldname, asql, params, atrans));
}

QDate TCustomObject::DateValue(const QString& afieldname, const QString& asql, const QVariantMap& params,
                               db::Transaction* atrans) {
    return DateValue(GetValue(afieldname, asql, params, atrans));
}

QString TCustomObject::StrValue(const QString& afieldname, const QString& asql, const QVariantMap& params,
                                db::Transaction* atrans) {
    return StrValue(GetValue(afieldname, asql, params, atrans));
}

QVariant TCustomObject::IntOrNull(int value, int limit) { return value <= limit ? QVariant() : QVariant(value); }

QVariant TCustomObject::FloatOrNull(double value, int limit) {
    return value <= limit ? QVariant() : QVariant(value);
}

} // namespace vc

#include "core/objects/ParentObject.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/CustomObject.h"
#include "core/objects/DefaultTransaction.h"

#include <QDate>
#include <QDateTime>

namespace vc {

TParentObject::TParentObject(const void* _par, db::Transaction* pTransaction) : _parent(_par) {
    if (pTransaction) {
        _transaction = pTransaction;
    } else {
        _ownTransaction =
            std::make_unique<db::Transaction>(requireMainConnection(), db::TransactionParams::write());
        _transaction = _ownTransaction.get();
        _localtransaction = true;
    }
    _query = std::make_unique<db::Query>(_transaction->database(), *_transaction);
}

TParentObject::~TParentObject() {
    _query.reset();
    _ownTransaction.reset(); // rolls back what was not committed
    _transaction = nullptr;
}

QVariant TParentObject::IntToVar(int value) { return value == -1 ? QVariant() : QVariant(value); }

int TParentObject::VarToInt(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return -1;
    bool ok = false;
    const int i = value.toInt(&ok);
    return ok ? i : -1;
}

QVariant TParentObject::EmptyToNull(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString().isEmpty() ? QVariant() : value;
    case QMetaType::QDate:
        return value.toDate().isNull() ? QVariant() : value;
    case QMetaType::QDateTime:
        return value.toDateTime().isNull() ? QVariant() : value;
    default:
        return value;
    }
}

bool TParentObject::OpenDataSet(db::DataSet* ads, const QString& asql, const QVariantMap& params) {
    ads->close();
    ads->setSelectSql(asql);
    ads->clearParams();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        ads->setParam(it.key(), it.value());
    ads->open();
    return !ads->isEmpty();
}

QVariant TParentObject::GetSingleValue(const QString& afieldname, const QString& asql, const QVariantMap& params) {
    if (afieldname.isEmpty())
        return QVariant();
    QVariant result;
    try {
        result = _query->firstValue(asql, params, afieldname).value_or(QVariant());
    } catch (const std::exception& e) {
        // Logged, and read as no value, as the object's other lookups.
        TCustomObject::logFailure(QStringLiteral("GetSingleValue"), _query.get(), e);
        result = QVariant();
        try {
            _query->close();
        } catch (...) {
        }
    }
    return result;
}

} // namespace vc

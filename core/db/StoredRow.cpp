#include "core/db/StoredRow.h"

#include "core/db/Cp1251.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace vc::db {

namespace {

bool storedIsEmpty(const QVariant& v) {
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

bool storedIsDecimal(const QVariant& v) { return v.metaType() == QMetaType::fromType<Decimal>(); }

bool storedIsNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return storedIsDecimal(v);
    }
}

QString quotedColumn(const QString& name) { return QLatin1Char('"') + name.toUpper() + QLatin1Char('"'); }

QString storedKeyCondition(const StoredRowKey& row, QVariantMap* params) {
    QStringList where;
    for (auto it = row.key.begin(); it != row.key.end(); ++it) {
        where << quotedColumn(it.key()) + QStringLiteral(" = :K_") + it.key().toUpper();
        params->insert(QStringLiteral("K_") + it.key().toUpper(), it.value());
    }
    return where.join(QStringLiteral(" and "));
}

DbError lockedMessage(const StoredRowKey& row, const DbError& cause) {
    return DbError::forUser(QCoreApplication::translate("vc::db::DataSet",
                                                        "Запис %1 зараз змінює інший користувач. "
                                                        "Ваші зміни не збережено: спробуйте зберегти ще раз пізніше.")
                                .arg(StoredRowName(row)),
                            &cause);
}

quint64 runStored(Database& database, Transaction& tr, const StoredRowKey& row, const QString& sql, const QVariantMap& params) {
    tr.startIfNeeded();
    Query q(database, tr);
    q.prepare(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    try {
        q.execute();
    } catch (const DbError& e) {
        if (e.isLockConflict())
            throw lockedMessage(row, e);
        throw;
    }
    return q.rowsAffected();
}

} // namespace

void RefuseTextOutsideCp1251(const QVariantMap& values) {
    QStringList missing;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it.value().typeId() != QMetaType::QString)
            continue;
        for (const QString& ch : charactersOutsideCp1251(it.value().toString()))
            if (!missing.contains(ch))
                missing << ch;
    }
    if (!missing.isEmpty())
        throw DbError::forUser(outsideCp1251Message(missing));
}

QString StoredRowName(const StoredRowKey& row) {
    QStringList key;
    for (auto it = row.key.begin(); it != row.key.end(); ++it)
        key << it.key().toUpper() + QStringLiteral(" = ") + it.value().toString();
    const QString t = QCoreApplication::translate("vc::db::DataSet", "таблиці %1").arg(row.table.toUpper());
    return key.isEmpty() ? t : t + QStringLiteral(" (") + key.join(QStringLiteral(", ")) + QStringLiteral(")");
}

bool SameStoredValue(const QVariant& a, const QVariant& b) {
    const bool ea = storedIsEmpty(a), eb = storedIsEmpty(b);
    if (ea || eb)
        return ea && eb;
    if (storedIsNumber(a) && storedIsNumber(b)) {
        if (storedIsDecimal(a) || storedIsDecimal(b)) {
            const int scale = std::max(storedIsDecimal(a) ? a.value<Decimal>().scale : 0, storedIsDecimal(b) ? b.value<Decimal>().scale : 0);
            auto dec = [scale](const QVariant& v) {
                return storedIsDecimal(v) ? v.value<Decimal>() : Decimal::fromDouble(v.toDouble(), scale);
            };
            return dec(a) == dec(b);
        }
        return a.toDouble() == b.toDouble();
    }
    if ((a.typeId() == QMetaType::QDate || a.typeId() == QMetaType::QDateTime) &&
        (b.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDateTime))
        return a.toDateTime() == b.toDateTime();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString() == b.toString(); // CHAR padding is part of the value read
    return a == b;
}

void UpdateStoredRow(Database& database, Transaction& tr, const StoredRowKey& row, const QVariantMap& original,
                     const QVariantMap& edited) {
    QStringList changed;
    for (auto it = edited.begin(); it != edited.end(); ++it) {
        const QString c = it.key().toUpper();
        if (row.key.contains(c))
            continue;
        if (original.contains(c) && SameStoredValue(original.value(c), it.value()))
            continue;
        changed << c;
    }
    if (changed.isEmpty())
        return;
    tr.startIfNeeded();
    // The columns' types: a BLOB or a time of day is written without a condition (the engine
    // compares neither cheaply nor exactly).
    QList<bool> comparable, text;
    {
        QStringList cols;
        for (const QString& c : changed)
            cols << quotedColumn(c);
        Query types(database, tr);
        types.prepare(QStringLiteral("select %1 from %2 where 1 = 0").arg(cols.join(QStringLiteral(", ")), row.table));
        for (int i = 0; i < types.fieldCount(); ++i) {
            const FieldType t = types.field(i).type;
            comparable << (t != FieldType::Blob && t != FieldType::TextBlob && t != FieldType::Time &&
                           t != FieldType::Timestamp);
            text << (t == FieldType::Char || t == FieldType::VarChar);
        }
    }
    QVariantMap params;
    QStringList sets;
    QString where = storedKeyCondition(row, &params);
    for (int i = 0; i < changed.size(); ++i) {
        const QString& c = changed[i];
        sets << quotedColumn(c) + QStringLiteral(" = :N_") + c;
        params.insert(QStringLiteral("N_") + c, edited.value(c));
        if (original.contains(c) && comparable.value(i)) {
            if (text.value(i) && storedIsEmpty(original.value(c))) {
                // an empty text read is the same as null, as SameStoredValue holds
                where += QStringLiteral(" and coalesce(%1, '') = ''").arg(quotedColumn(c));
            } else {
                where += QStringLiteral(" and %1 is not distinct from :O_%2").arg(quotedColumn(c), c);
                params.insert(QStringLiteral("O_") + c, original.value(c));
            }
        }
    }
    const quint64 n = runStored(database, tr, row,
                          QStringLiteral("update %1 set %2 where %3").arg(row.table, sets.join(QStringLiteral(", ")), where),
                          params);
    if (n == 0)
        throw DbError::forUser(QCoreApplication::translate("vc::db::DataSet",
                                                           "Запис %1 не збережено: запис змінено або видалено іншим "
                                                           "користувачем. Ваші зміни залишено; відкрийте запис "
                                                           "знову, щоб побачити чинні дані.")
                                   .arg(StoredRowName(row)));
}

void DeleteStoredRow(Database& database, Transaction& tr, const StoredRowKey& row) {
    QVariantMap params;
    const QString where = storedKeyCondition(row, &params);
    if (runStored(database, tr, row, QStringLiteral("delete from %1 where %2").arg(row.table, where), params) == 0)
        throw DbError::forUser(QCoreApplication::translate("vc::db::StoredRow",
                                                           "Запис %1 не вилучено: його вже вилучив інший користувач.")
                                   .arg(StoredRowName(row)));
}

std::optional<QVariant> LockStoredValue(Database& database, Transaction& tr, const StoredRowKey& row, const QString& column) {
    QVariantMap params;
    const QString where = storedKeyCondition(row, &params);
    tr.startIfNeeded();
    Query q(database, tr);
    q.prepare(QStringLiteral("select %1 from %2 where %3 with lock").arg(column.isEmpty() ? QStringLiteral("1") : quotedColumn(column), row.table, where));
    q.setParams(params);
    try {
        q.execute();
        std::optional<QVariant> found;
        if (q.next())
            found = q.value(0);
        q.close();
        return found;
    } catch (const DbError& e) {
        if (e.isLockConflict())
            throw lockedMessage(row, e);
        throw;
    }
}

bool LockStoredRow(Database& database, Transaction& tr, const StoredRowKey& row) {
    return LockStoredValue(database, tr, row, QString()).has_value();
}

} // namespace vc::db

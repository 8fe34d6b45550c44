#include "core/db/StoredRow.h"

#include "core/db/Cp1251.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Decimal.h"
#include "core/db/NumberValue.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

namespace vc::db {

namespace {

bool storedIsEmpty(const QVariant& v) {
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

bool storedIsDecimal(const QVariant& v) { return v.metaType() == QMetaType::fromType<Decimal>(); }

QString quotedColumn(const QString& name) { return QLatin1Char('"') + name.toUpper() + QLatin1Char('"'); }

QString storedKeyCondition(const StoredRowKey& row, QVariantMap* params) {
    QStringList where;
    for (auto it = row.key.begin(); it != row.key.end(); ++it) {
        where << quotedColumn(it.key()) + QStringLiteral(" = :K_") + it.key().toUpper();
        params->insert(QStringLiteral("K_") + it.key().toUpper(), it.value());
    }
    return where.join(QStringLiteral(" and "));
}

DbError lockedMessage(Database& database, const StoredRowKey& row, const DbError& cause) {
    return DbError::forUser(QCoreApplication::translate("vc::db::DataSet",
                                                        "Запис%1 зараз змінює інший користувач. "
                                                        "Ваші зміни не збережено: спробуйте зберегти ще раз пізніше.")
                                .arg(StoredRowName(database, row)),
                            &cause);
}

bool rowIsThere(Database& database, Transaction& tr, const StoredRowKey& row) {
    QVariantMap params;
    const QString where = storedKeyCondition(row, &params);
    tr.startIfNeeded();
    Query q(database, tr);
    q.prepare(QStringLiteral("select 1 from %1 where %2").arg(row.table, where));
    q.setParams(params);
    q.execute();
    const bool there = q.next();
    q.close();
    return there;
}

// A column the engine cannot compare with a value read exactly (a BLOB by content, a time read
// to the millisecond of one stored to a tenth of it): compared in the program after a locked read.
bool comparedAfterRead(FieldType t) {
    return t == FieldType::Blob || t == FieldType::TextBlob || t == FieldType::Time || t == FieldType::Timestamp;
}

enum class StoredState { Same, Changed, Missing };

// Locks the row and reads `columns`: whether each still holds its value of `original`.
StoredState lockAndCompare(Database& database, Transaction& tr, const StoredRowKey& row, const QStringList& columns,
                           const QVariantMap& original) {
    QVariantMap params;
    const QString where = storedKeyCondition(row, &params);
    QStringList cols;
    for (const QString& c : columns)
        cols << quotedColumn(c);
    tr.startIfNeeded();
    Query q(database, tr);
    q.prepare(QStringLiteral("select %1 from %2 where %3 with lock")
                  .arg(cols.isEmpty() ? QStringLiteral("1") : cols.join(QStringLiteral(", ")), row.table, where));
    q.setParams(params);
    try {
        q.execute();
        if (!q.next())
            return StoredState::Missing;
        for (int i = 0; i < columns.size(); ++i)
            if (!SameStoredValue(original.value(columns[i]), q.value(i))) {
                q.close();
                return StoredState::Changed;
            }
        q.close();
        return StoredState::Same;
    } catch (const DbError& e) {
        if (e.isLockConflict())
            throw lockedMessage(database, row, e);
        throw;
    }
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
            throw lockedMessage(database, row, e);
        throw;
    }
    return q.rowsAffected();
}

} // namespace

DbError StoredRowRefusal(Database& database, const StoredRowKey& row, bool deleted, bool deleting) {
    // A row deleted has no name to read: the sentence goes without it.
    const QString name = deleted ? QString() : StoredRowName(database, row);
    QString text;
    if (deleting)
        text = deleted ? QCoreApplication::translate("vc::db::StoredRow", "Запис%1 не вилучено: його вже вилучив інший користувач.")
                       : QCoreApplication::translate("vc::db::StoredRow",
                                                     "Запис%1 не вилучено: його тим часом змінив інший користувач. "
                                                     "Перегляньте його чинні дані й за потреби вилучіть ще раз.");
    else
        text = deleted ? QCoreApplication::translate("vc::db::StoredRow",
                                                     "Запис%1 не збережено: його тим часом вилучив інший користувач.")
                       : QCoreApplication::translate("vc::db::StoredRow",
                                                     "Запис%1 не збережено: його тим часом змінив інший користувач. "
                                                     "Ваші зміни залишено; відкрийте запис знову, щоб побачити чинні "
                                                     "дані.");
    DbError e = DbError::forUser(text.arg(name));
    e.setStaleRow(deleted);
    return e;
}

DbError StoredRowRefusal(Database& database, Transaction& tr, const StoredRowKey& row, bool deleting) {
    bool there = true;
    try {
        there = rowIsThere(database, tr, row);
    } catch (const DbError& e) {
        if (e.isLostConnection())
            throw;
        // unknown: told as changed, the milder of the two
    }
    return StoredRowRefusal(database, row, !there, deleting);
}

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

namespace {

QString dateText(const QVariant& v) {
    const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// The first row of `sql` in a read-only transaction of its own; empty when there is none.
QVariantList firstRow(Database& database, const QString& sql, const QVariantMap& params) {
    Transaction tr(database, TransactionParams::readOnly());
    tr.start();
    Query q(database, tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    QVariantList out;
    if (q.next())
        for (int i = 0; i < q.fieldCount(); ++i)
            out << q.value(i);
    q.close();
    tr.commit();
    return out;
}

} // namespace

QString StoredRowName(Database& database, const StoredRowKey& row) {
    QVariantMap key;
    for (auto it = row.key.begin(); it != row.key.end(); ++it)
        key.insert(it.key().toUpper(), it.value());
    const QString table = row.table.toUpper();
    static const QStringList kInstitution{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"),
                                          QStringLiteral("TERRITORIY"), QStringLiteral("NOM_USTAN")};
    bool inInstitution = true;
    QVariantMap p;
    for (const QString& c : kInstitution) {
        inInstitution = inInstitution && key.contains(c);
        p.insert(c, key.value(c));
    }
    const QString institution = QStringLiteral("dic_oblast_id = :DIC_OBLAST_ID and gruppa = :GRUPPA and territoriy = "
                                               ":TERRITORIY and nom_ustan = :NOM_USTAN");
    try {
        if (!database.isAttached())
            return {};
        if (inInstitution && table.startsWith(QStringLiteral("REG_NAKAZ")) && key.contains(QStringLiteral("DIC_GR_NAKAZ_ID")) &&
            key.contains(QStringLiteral("REG_NAKAZ_ID"))) {
            p.insert(QStringLiteral("GR"), key.value(QStringLiteral("DIC_GR_NAKAZ_ID")));
            p.insert(QStringLiteral("O"), key.value(QStringLiteral("REG_NAKAZ_ID")));
            const QVariantList r = firstRow(database,
                                            QStringLiteral("select n.number, n.nakaz_date, g.skor from reg_nakaz n left join "
                                                           "dic_gr_nakaz g on g.dic_gr_nakaz_id = n.dic_gr_nakaz_id where n.") +
                                                QString(institution).replace(QStringLiteral(" and "), QStringLiteral(" and n.")) +
                                                QStringLiteral(" and n.dic_gr_nakaz_id = :GR and n.reg_nakaz_id = :O"),
                                            p);
            if (r.isEmpty())
                return {};
            QString number = r.value(0).isNull() ? QString() : QString::number(r.value(0).toLongLong());
            const QString abbreviation = r.value(2).toString().trimmed();
            if (!number.isEmpty() && !abbreviation.isEmpty()) {
                bool separated = false;
                for (const QChar c : QStringLiteral("- /=*"))
                    separated = separated || abbreviation.contains(c);
                number += separated ? abbreviation : QLatin1Char('-') + abbreviation;
            }
            QString order = QCoreApplication::translate("vc::db::StoredRow", " наказу №%1").arg(number);
            if (const QString date = dateText(r.value(1)); !date.isEmpty())
                order += QCoreApplication::translate("vc::db::StoredRow", " від %1").arg(date);
            if (key.contains(QStringLiteral("REG_NAKAZ_TXT_P_ID")) && key.contains(QStringLiteral("REG_NAKAZ_TXT_ID")))
                return QCoreApplication::translate("vc::db::StoredRow", " пункту %1.%2").arg(key.value(QStringLiteral("REG_NAKAZ_TXT_ID")).toString(),
                                               key.value(QStringLiteral("REG_NAKAZ_TXT_P_ID")).toString()) +
                       order;
            return order;
        }
        if (inInstitution && key.contains(QStringLiteral("REG_KADR_PD_ID"))) {
            p.insert(QStringLiteral("W"), key.value(QStringLiteral("REG_KADR_PD_ID")));
            const QVariantList r = firstRow(
                database, QStringLiteral("select fio from reg_kadr_pd where ") + institution + QStringLiteral(" and reg_kadr_pd_id = :W"), p);
            const QString fio = r.value(0).toString().trimmed();
            return fio.isEmpty() ? QString() : QCoreApplication::translate("vc::db::StoredRow", " працівника %1").arg(fio);
        }
        // a row of a dictionary or register known by its name
        QVariantMap params;
        const QString where = storedKeyCondition(row, &params);
        static const QRegularExpression plainName(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
        if (!plainName.match(table).hasMatch())
            return {};
        if (firstRow(database,
                     QStringLiteral("select 1 from rdb$relation_fields where rdb$relation_name = :T and "
                                    "rdb$field_name = 'NAZVA'"),
                     {{QStringLiteral("T"), table}})
                .isEmpty())
            return {};
        const QVariantList r = firstRow(database, QStringLiteral("select nazva from %1 where %2").arg(table, where), params);
        const QString name = r.value(0).toString().trimmed();
        return name.isEmpty() ? QString() : QStringLiteral(" «") + name + QStringLiteral("»");
    } catch (const std::exception&) {
        return {};
    }
}

bool SameStoredValue(const QVariant& a, const QVariant& b) {
    const bool ea = storedIsEmpty(a), eb = storedIsEmpty(b);
    if (ea || eb)
        return ea && eb;
    if (IsNumberValue(a) && IsNumberValue(b)) {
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
    // The columns' types: which ones the engine compares in the update's condition.
    QList<bool> readBack, text;
    {
        QStringList cols;
        for (const QString& c : changed)
            cols << quotedColumn(c);
        Query types(database, tr);
        types.prepare(QStringLiteral("select %1 from %2 where 1 = 0").arg(cols.join(QStringLiteral(", ")), row.table));
        for (int i = 0; i < types.fieldCount(); ++i) {
            const FieldType t = types.field(i).type;
            readBack << comparedAfterRead(t);
            text << (t == FieldType::Char || t == FieldType::VarChar);
        }
    }
    // A BLOB, a time or a time stamp read: the row locked and those columns compared as read.
    QStringList afterRead;
    for (int i = 0; i < changed.size(); ++i)
        if (readBack.value(i) && original.contains(changed[i]))
            afterRead << changed[i];
    if (!afterRead.isEmpty())
        if (const StoredState state = lockAndCompare(database, tr, row, afterRead, original); state != StoredState::Same)
            throw StoredRowRefusal(database, row, state == StoredState::Missing);
    QVariantMap params;
    QStringList sets;
    QString where = storedKeyCondition(row, &params);
    for (int i = 0; i < changed.size(); ++i) {
        const QString& c = changed[i];
        sets << quotedColumn(c) + QStringLiteral(" = :N_") + c;
        params.insert(QStringLiteral("N_") + c, edited.value(c));
        if (original.contains(c) && !readBack.value(i)) {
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
        throw StoredRowRefusal(database, tr, row);
}

void CheckStoredRow(Database& database, Transaction& tr, const StoredRowKey& row, const QVariantMap& original, bool deleting) {
    QStringList columns;
    QVariantMap read;
    for (auto it = original.begin(); it != original.end(); ++it) {
        const QString c = it.key().toUpper();
        if (row.key.contains(c))
            continue;
        columns << c;
        read.insert(c, it.value());
    }
    if (const StoredState state = lockAndCompare(database, tr, row, columns, read); state != StoredState::Same)
        throw StoredRowRefusal(database, row, state == StoredState::Missing, deleting);
}

void DeleteStoredRow(Database& database, Transaction& tr, const StoredRowKey& row, const QVariantMap& original) {
    if (!original.isEmpty())
        CheckStoredRow(database, tr, row, original, true);
    QVariantMap params;
    const QString where = storedKeyCondition(row, &params);
    if (runStored(database, tr, row, QStringLiteral("delete from %1 where %2").arg(row.table, where), params) == 0)
        throw StoredRowRefusal(database, row, true, true);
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
            throw lockedMessage(database, row, e);
        throw;
    }
}

bool LockStoredRow(Database& database, Transaction& tr, const StoredRowKey& row) {
    return LockStoredValue(database, tr, row, QString()).has_value();
}

} // namespace vc::db

#include "core/db/DataSetPrivate.h"

#include <initializer_list>

namespace vc::db {

using namespace datasetimpl;

namespace {

// The text read by the first of the formats that reads it whole; invalid when none does.
template <class T>
T readByFormats(const QString& text, std::initializer_list<QString> formats) {
    for (const QString& format : formats) {
        const T value = T::fromString(text, format);
        if (value.isValid())
            return value;
    }
    return T();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// conversion

// A text the column cannot hold is refused here, where the user typed it, rather than stored
// as "?" or cut by the engine: characters outside Windows-1251 (an emoji, "Ł") and texts longer
// than the column.
void DataSet::checkText(const FieldInfo& f, const QString& text) {
    const QString name = f.label.isEmpty() ? f.name : f.label;
    const QStringList missing = charactersOutsideCp1251(text);
    if (!missing.isEmpty())
        throw DbError::forUser(
            QCoreApplication::translate("vc::db::DataSet",
                                        "Поле «%1» містить символи, яких база даних не може зберегти: %2. "
                                        "Замініть або вилучіть їх.")
                .arg(name, QStringLiteral("«") + missing.join(QStringLiteral("», «")) + QStringLiteral("»")));
    if ((f.type == FieldType::Char || f.type == FieldType::VarChar) && f.length > 0 && text.size() > f.length)
        throw DbError::forUser(QCoreApplication::translate("vc::db::DataSet",
                                                           "Поле «%1» може містити не більше %2 символів; "
                                                           "введено %3.")
                                   .arg(name)
                                   .arg(f.length)
                                   .arg(text.size()));
}

QVariant DataSet::convertValue(const FieldInfo& f, const QVariant& v) {
    if (nullish(v))
        return QVariant();
    const int t = v.typeId();
    const bool text = t == QMetaType::QString || t == QMetaType::QByteArray;
    const QString s = text && t == QMetaType::QString ? v.toString().trimmed() : QString();
    auto fail = [&]() -> QVariant {
        throw DbError(QStringLiteral("Значення \"%1\" не підходить для поля %2").arg(toText(v), f.name));
    };
    auto wholeNumber = [&](qint64 lo, qint64 hi) -> QVariant {
        qint64 x = 0;
        if (t == QMetaType::QString) {
            if (s.isEmpty())
                return QVariant();
            bool ok = false;
            x = s.toLongLong(&ok);
            if (!ok)
                return fail();
        } else if (isDecimal(v)) {
            const Decimal dv = v.value<Decimal>();
            const Decimal whole = dv.rescaled(0);
            if (Decimal::compare(whole, dv) != 0)
                return fail();
            x = whole.units;
        } else if (isFloating(t)) {
            const double dv = v.toDouble();
            if (!std::isfinite(dv) || dv != std::floor(dv) || dv < -9.2e18 || dv > 9.2e18)
                return fail();
            x = qint64(dv);
        } else if (isIntegral(t)) {
            if (t == QMetaType::ULongLong && v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
                return fail();
            x = v.toLongLong();
        } else {
            return fail();
        }
        if (x < lo || x > hi)
            return fail();
        return x;
    };
    switch (f.type) {
    case FieldType::Char:
    case FieldType::VarChar:
    case FieldType::TextBlob: {
        if (f.binary)
            return t == QMetaType::QByteArray ? v : QVariant(toText(v).toUtf8());
        // Empty is null; the row holds what the database will keep (plain apostrophes).
        const QVariant out = t == QMetaType::QString
                                 ? (v.toString().isEmpty() ? QVariant()
                                    : v.toString().contains(QChar(0x02BC)) ? QVariant(withPlainApostrophes(v.toString()))
                                                                            : v)
                                 : QVariant(toText(v));
        if (out.isValid())
            checkText(f, out.toString());
        return out;
    }
    case FieldType::SmallInt: {
        const QVariant r = wholeNumber(-32768, 32767);
        return r.isValid() ? QVariant(int(r.toLongLong())) : r;
    }
    case FieldType::Integer: {
        const QVariant r = wholeNumber(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        return r.isValid() ? QVariant(int(r.toLongLong())) : r;
    }
    case FieldType::BigInt: {
        const QVariant r =
            wholeNumber(std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
        return r.isValid() ? QVariant(qlonglong(r.toLongLong())) : r;
    }
    case FieldType::Numeric: {
        Decimal dv;
        if (isDecimal(v)) {
            dv = v.value<Decimal>();
        } else if (t == QMetaType::QString) {
            if (s.isEmpty())
                return QVariant();
            if (!Decimal::parse(s, &dv))
                return fail();
        } else if (isFloating(t)) {
            const double x = v.toDouble();
            if (!std::isfinite(x))
                return fail();
            dv = Decimal::fromDouble(x, f.scale);
        } else if (isIntegral(t)) {
            dv = Decimal(v.toLongLong(), 0);
        } else {
            return fail();
        }
        return QVariant::fromValue(dv.rescaled(f.scale));
    }
    case FieldType::Float:
    case FieldType::Double: {
        if (isDecimal(v))
            return v.value<Decimal>().toDouble();
        if (t == QMetaType::QString) {
            if (s.isEmpty())
                return QVariant();
            bool ok = false;
            const double x = QString(s).replace(u',', u'.').toDouble(&ok);
            return ok ? QVariant(x) : fail();
        }
        if (isFloating(t) || isIntegral(t))
            return v.toDouble();
        return fail();
    }
    case FieldType::Date: {
        if (t == QMetaType::QDate)
            return v.toDate().isValid() ? v : QVariant();
        if (t == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? QVariant(v.toDateTime().date()) : QVariant();
        if (t == QMetaType::QString) {
            if (s.isEmpty())
                return QVariant();
            const QDate dt = readByFormats<QDate>(
                s, {QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy"), QStringLiteral("yyyy-MM-dd")});
            if (dt.isValid())
                return dt;
        }
        return fail();
    }
    case FieldType::Time: {
        if (t == QMetaType::QTime)
            return v.toTime().isValid() ? v : QVariant();
        if (t == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? QVariant(v.toDateTime().time()) : QVariant();
        if (t == QMetaType::QString) {
            if (s.isEmpty())
                return QVariant();
            const QTime tm = readByFormats<QTime>(
                s, {QStringLiteral("hh:mm:ss"), QStringLiteral("h:mm:ss"), QStringLiteral("hh:mm"), QStringLiteral("h:mm")});
            if (tm.isValid())
                return tm;
        }
        return fail();
    }
    case FieldType::Timestamp: {
        if (t == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? v : QVariant();
        if (t == QMetaType::QDate)
            return v.toDate().isValid() ? QVariant(QDateTime(v.toDate(), QTime(0, 0))) : QVariant();
        if (t == QMetaType::QString) {
            if (s.isEmpty())
                return QVariant();
            const QDateTime dt = readByFormats<QDateTime>(
                s, {QStringLiteral("dd.MM.yyyy hh:mm:ss"), QStringLiteral("dd.MM.yyyy hh:mm"),
                    QStringLiteral("yyyy-MM-dd hh:mm:ss"), QStringLiteral("yyyy-MM-ddThh:mm:ss")});
            if (dt.isValid())
                return dt;
            const QDate day = readByFormats<QDate>(s, {QStringLiteral("dd.MM.yyyy"), QStringLiteral("yyyy-MM-dd")});
            if (day.isValid())
                return QDateTime(day, QTime(0, 0));
        }
        return fail();
    }
    case FieldType::Blob:
        return t == QMetaType::QByteArray ? v : QVariant(toText(v).toUtf8());
    case FieldType::Boolean: {
        if (t == QMetaType::Bool)
            return v;
        if (isIntegral(t))
            return v.toLongLong() != 0;
        if (t == QMetaType::QString) {
            if (s.isEmpty())
                return QVariant();
            const QString l = s.toLower();
            if (l == u"1" || l == u"true" || l == QStringLiteral("так"))
                return true;
            if (l == u"0" || l == u"false" || l == QStringLiteral("ні"))
                return false;
        }
        return fail();
    }
    case FieldType::Null:
        break;
    }
    return v;
}

} // namespace vc::db

#include "office/office/CellValue.h"

#include "core/db/Decimal.h"

#include <QDateTime>

#include <cmath>

namespace vc::output {

namespace {

double serialOf(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }

// A double as a spreadsheet shows it: 15 significant digits, no binary noise.
double rounded(double d) {
    if (!std::isfinite(d) || d == 0)
        return d;
    return QString::number(d, 'g', 15).toDouble();
}

QString numberText(double d) {
    QString s = QString::number(d, 'g', 15);
    if (s.contains(QLatin1Char('e'))) // very large or small: plain digits where they fit
        s = QString::number(d, 'f', std::abs(d) < 1 ? 15 : 0);
    return s;
}

TCellValue number(double value, const QString& text, const QString& format = {}) {
    TCellValue c;
    c.kind = TCellValue::Kind::Number;
    c.number = value;
    c.text = text;
    c.format = format;
    return c;
}

} // namespace

TCellValue cellValueOf(const QVariant& v) {
    TCellValue c;
    if (!v.isValid() || v.isNull())
        return c;
    if (v.metaType() == QMetaType::fromType<db::Decimal>()) {
        const db::Decimal d = v.value<db::Decimal>();
        const QString format =
            d.scale > 0 ? QStringLiteral("0.") + QString(d.scale, QLatin1Char('0')) : QStringLiteral("0");
        return number(d.toDouble(), d.toString(), format);
    }
    switch (v.typeId()) {
    case QMetaType::QString:
        c.kind = TCellValue::Kind::Text;
        c.text = v.toString();
        return c;
    case QMetaType::QChar:
        c.kind = TCellValue::Kind::Text;
        c.text = QString(v.toChar());
        return c;
    case QMetaType::Bool: return number(v.toBool() ? 1 : 0, v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar: return number(double(v.toLongLong()), QString::number(v.toLongLong()));
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar: return number(double(v.toULongLong()), QString::number(v.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = rounded(v.toDouble());
        return number(d, numberText(d));
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        if (!d.isValid())
            return c;
        return number(serialOf(d), d.toString(QStringLiteral("dd.MM.yyyy")), QString::fromLatin1(kDateFormat));
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid())
            return c;
        const double serial = serialOf(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
        if (dt.time() == QTime(0, 0))
            return number(serial, dt.date().toString(QStringLiteral("dd.MM.yyyy")), QString::fromLatin1(kDateFormat));
        return number(serial, dt.toString(QStringLiteral("dd.MM.yyyy hh:mm")), QString::fromLatin1(kDateTimeFormat));
    }
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        if (!t.isValid())
            return c;
        return number(t.msecsSinceStartOfDay() / 86400000.0, t.toString(QStringLiteral("hh:mm")),
                      QString::fromLatin1(kTimeFormat));
    }
    case QMetaType::QByteArray:
        c.kind = TCellValue::Kind::Text;
        c.text = QString::fromUtf8(v.toByteArray());
        return c;
    default: break;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && v.canConvert<double>())
        return number(rounded(d), numberText(rounded(d)));
    c.kind = TCellValue::Kind::Text;
    c.text = v.toString();
    return c;
}

} // namespace vc::output

#include "core/db/Decimal.h"

#include <QMetaType>

#include <cmath>

namespace vc::db {
namespace {

// A NUMERIC value read through QVariant converts like the built-in numbers: toDouble() gives the
// value, toString() its text in the column's scale ("0.30"), toInt()/toLongLong() the value
// rounded half away from zero, as a double converts. Without these every reader of a QVariant
// would get 0 and "" and each window would have to remember the type.
struct RegisterConversions {
    RegisterConversions() {
        QMetaType::registerConverter<Decimal, double>(&Decimal::toDouble);
        QMetaType::registerConverter<Decimal, QString>(&Decimal::toString);
        QMetaType::registerConverter<Decimal, qlonglong>([](const Decimal& d) { return d.rescaled(0).units; });
        QMetaType::registerConverter<Decimal, int>([](const Decimal& d) { return int(d.rescaled(0).units); });
        QMetaType::registerConverter<Decimal, float>([](const Decimal& d) { return float(d.toDouble()); });
    }
};
const RegisterConversions registerConversions;

} // namespace

qint64 pow10(int n) {
    static const qint64 table[] = {1LL,
                                   10LL,
                                   100LL,
                                   1000LL,
                                   10000LL,
                                   100000LL,
                                   1000000LL,
                                   10000000LL,
                                   100000000LL,
                                   1000000000LL,
                                   10000000000LL,
                                   100000000000LL,
                                   1000000000000LL,
                                   10000000000000LL,
                                   100000000000000LL,
                                   1000000000000000LL,
                                   10000000000000000LL,
                                   100000000000000000LL,
                                   1000000000000000000LL};
    return (n >= 0 && n <= 18) ? table[n] : 1;
}

bool Decimal::parse(const QString& text, Decimal* out) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    int i = 0;
    bool neg = false;
    if (t[0] == u'-' || t[0] == u'+') {
        neg = t[0] == u'-';
        ++i;
    }
    unsigned __int128 units = 0;
    int scale = -1;
    bool anyDigit = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.' || c == u',') {
            if (scale >= 0)
                return false;
            scale = 0;
            continue;
        }
        if (!c.isDigit() || c.unicode() > '9')
            return false;
        anyDigit = true;
        if (scale >= 18)
            continue; // digits beyond what we can keep are dropped (truncation of noise)
        units = units * 10 + (c.unicode() - '0');
        if (units > static_cast<unsigned __int128>(INT64_MAX))
            return false;
        if (scale >= 0)
            ++scale;
    }
    if (!anyDigit)
        return false;
    if (out) {
        out->units = neg ? -static_cast<qint64>(units) : static_cast<qint64>(units);
        out->scale = scale < 0 ? 0 : scale;
    }
    return true;
}

Decimal Decimal::fromString(const QString& text, bool* ok) {
    Decimal d;
    const bool good = parse(text, &d);
    if (ok)
        *ok = good;
    return good ? d : Decimal();
}

Decimal Decimal::fromDouble(double v, int scale) {
    // Go through the double's shortest faithful decimal text (15 significant digits) so that
    // 0.145 and 1234.565 round as written, not as their binary neighbours.
    Decimal exact;
    if (std::isfinite(v) && parse(QString::number(v, 'g', 15), &exact) &&
        (scale <= exact.scale || exact.units == 0 ||
         std::abs(exact.units) <= INT64_MAX / pow10(scale - exact.scale)))
        return exact.rescaled(scale);
    // Exponent form or out of range: arithmetic rounding, half away from zero.
    const double scaled = v * static_cast<double>(pow10(scale));
    return Decimal(static_cast<qint64>(scaled < 0 ? std::ceil(scaled - 0.5) : std::floor(scaled + 0.5)), scale);
}

QString Decimal::toString() const {
    const bool neg = units < 0;
    const unsigned long long a = neg ? 0ULL - static_cast<unsigned long long>(units)
                                     : static_cast<unsigned long long>(units);
    QString digits = QString::number(a);
    if (scale > 0) {
        if (digits.size() <= scale)
            digits = QString(scale - digits.size() + 1, u'0') + digits;
        digits.insert(digits.size() - scale, u'.');
    }
    return neg ? u'-' + digits : digits;
}

double Decimal::toDouble() const {
    return static_cast<double>(units) / static_cast<double>(pow10(scale));
}

Decimal Decimal::rescaled(int newScale) const {
    if (newScale == scale)
        return *this;
    if (newScale > scale)
        return Decimal(units * pow10(newScale - scale), newScale);
    const qint64 div = pow10(scale - newScale);
    qint64 q = units / div;
    const qint64 r = units % div;
    if (r != 0 && (r < 0 ? -r : r) * 2 >= div)
        q += units < 0 ? -1 : 1;
    return Decimal(q, newScale);
}

int Decimal::compare(const Decimal& a, const Decimal& b) {
    const int s = a.scale > b.scale ? a.scale : b.scale;
    const __int128 x = static_cast<__int128>(a.units) * pow10(s - a.scale);
    const __int128 y = static_cast<__int128>(b.units) * pow10(s - b.scale);
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace vc::db

#include "core/rules/Money.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vc {

namespace {

using i128 = __int128;

constexpr i128 kMaxUnits = INT64_MAX;

i128 pow10wide(int n) {
    i128 r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

// q rounded half away from zero after dividing by 10^n
i128 divRound(i128 v, int n) {
    if (n <= 0)
        return v;
    if (n > 36)
        return 0;
    const i128 d = pow10wide(n);
    i128 q = v / d;
    const i128 r = v % d;
    const i128 ar = r < 0 ? -r : r;
    if (ar * 2 >= d)
        q += v < 0 ? -1 : 1;
    return q;
}

db::Decimal fromWide(i128 units, int scale) {
    // bring the value into 64 bits by giving up digits after the point when needed
    while ((units > kMaxUnits || units < -kMaxUnits) && scale > 0) {
        units = divRound(units, 1);
        --scale;
    }
    if (units > kMaxUnits || units < -kMaxUnits)
        return db::Decimal(0, 0);
    return db::Decimal(static_cast<qint64>(units), scale);
}

i128 unitsAt(const db::Decimal& d, int scale) {
    if (scale >= d.scale)
        return static_cast<i128>(d.units) * pow10wide(scale - d.scale);
    return divRound(d.units, d.scale - scale);
}

} // namespace

db::Decimal DecimalOf(double value, int scale) {
    if (scale < 0)
        scale = 0;
    if (scale > 15)
        scale = 15;
    if (!std::isfinite(value) || value == 0.0)
        return db::Decimal(0, scale);
    // d.dddddddddddddde±XX: the 15 significant digits a double holds faithfully
    const QString text = QString::number(value, 'e', 14);
    const qsizetype ePos = text.indexOf(u'e');
    if (ePos < 0)
        return db::Decimal(0, scale);
    QString mantissa = text.left(ePos);
    const int exponent = text.mid(ePos + 1).toInt();
    const bool negative = mantissa.startsWith(u'-');
    if (negative)
        mantissa.remove(0, 1);
    mantissa.remove(u'.');
    i128 digits = 0;
    for (const QChar c : mantissa)
        digits = digits * 10 + (c.unicode() - '0');
    // value = digits × 10^(exponent - 14); units at `scale` = digits × 10^(exponent - 14 + scale)
    const int shift = exponent - 14 + scale;
    i128 units;
    if (shift >= 0) {
        if (shift > 22)
            return db::Decimal(0, scale);
        units = digits * pow10wide(shift);
    } else {
        units = divRound(digits, -shift);
    }
    return fromWide(negative ? -units : units, scale);
}

db::Decimal RoundDecimal(const db::Decimal& value, int scale) {
    if (scale < 0)
        scale = 0;
    if (scale >= value.scale)
        return value;
    return db::Decimal(static_cast<qint64>(divRound(value.units, value.scale - scale)), scale);
}

db::Decimal RoundDecimalToTens(const db::Decimal& value) {
    // units of tens, rounded, then back at the value's scale
    const i128 tens = divRound(value.units, value.scale + 1);
    return fromWide(tens * pow10wide(value.scale + 1), value.scale);
}

db::Decimal DecimalAdd(const db::Decimal& a, const db::Decimal& b) {
    const int s = a.scale > b.scale ? a.scale : b.scale;
    return fromWide(unitsAt(a, s) + unitsAt(b, s), s);
}

db::Decimal DecimalSub(const db::Decimal& a, const db::Decimal& b) {
    const int s = a.scale > b.scale ? a.scale : b.scale;
    return fromWide(unitsAt(a, s) - unitsAt(b, s), s);
}

db::Decimal DecimalMul(const db::Decimal& a, const db::Decimal& b) {
    int scale = a.scale + b.scale;
    i128 units = static_cast<i128>(a.units) * b.units;
    if (scale > 18) {
        units = divRound(units, scale - 18);
        scale = 18;
    }
    return fromWide(units, scale);
}

db::Decimal PercentOf(const db::Decimal& value, double percent, int scale) {
    const db::Decimal p = DecimalOf(percent, 10);
    // value × p / 100, computed exactly in 128 bits, then rounded once
    const i128 product = static_cast<i128>(value.units) * p.units; // scale value.scale + 10
    const int productScale = value.scale + p.scale + 2;                 // the division by 100
    if (scale >= productScale)
        return fromWide(product * pow10wide(scale - productScale), scale);
    return fromWide(divRound(product, productScale - scale), scale);
}

bool SameKopecks(double a, double b) { return Kopecks(a) == Kopecks(b); }

bool SameKopecks(const db::Decimal& a, const db::Decimal& b) { return RoundDecimal(a, 2) == RoundDecimal(b, 2); }

QString NumberText(const db::Decimal& value) {
    QString t = value.toString();
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    if (t == QStringLiteral("-0"))
        t = QStringLiteral("0");
    return t;
}

QString NumberText(double value) {
    if (!std::isfinite(value))
        return QString::number(value);
    if (std::fabs(value) < 1e15 && std::fabs(value) >= 1e-5)
        return NumberText(DecimalOf(value, 15 - std::max(0, int(std::floor(std::log10(std::fabs(value)))) + 1)));
    return QString::number(value, 'g', 15);
}

} // namespace vc

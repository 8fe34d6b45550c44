#pragma once
#include <QMetaType>
#include <QString>
#include <compare>
#include <cstdint>

namespace vc::db {

// An exact fixed-point number: NUMERIC/DECIMAL values travel as this, never as double.
// value = units / 10^scale.
struct Decimal {
    qint64 units = 0;
    int scale = 0; // digits after the point, 0..18

    Decimal() = default;
    Decimal(qint64 u, int s) : units(u), scale(s) {}

    // "123.45", "-0.5", "12" (a comma is accepted as the point); false on anything else or overflow.
    static bool parse(const QString& text, Decimal* out);
    static Decimal fromString(const QString& text, bool* ok = nullptr);
    // Rounded half away from zero to the given scale.
    static Decimal fromDouble(double v, int scale);

    QString toString() const; // always with `scale` digits after the point
    double toDouble() const;
    // The same value at another scale, rounded half away from zero when digits are dropped.
    Decimal rescaled(int newScale) const;

    friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        const int c = compare(a, b);
        return c < 0 ? std::strong_ordering::less
                     : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }
    static int compare(const Decimal& a, const Decimal& b);
};

qint64 pow10(int n);

} // namespace vc::db

Q_DECLARE_METATYPE(vc::db::Decimal)

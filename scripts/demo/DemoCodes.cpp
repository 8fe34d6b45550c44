#include "scripts/demo/DemoCodes.h"

#include "orders/LinkedOrderItem.h"

namespace vc::demo {

int personalTaxCheckDigit(const QString& firstNine) {
    static const int weights[9] = {-1, 5, 7, 9, 4, 6, 10, 5, 7};
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += weights[i] * firstNine.at(i).digitValue();
    return ((sum % 11) + 11) % 11 % 10;
}

QString personalTaxNumber(const QDate& birth, bool male, int serial) {
    const qint64 days = QDate(1899, 12, 31).daysTo(birth);
    int s = ((serial % 10000) + 10000) % 10000;
    if (((s % 2) != 0) != male)
        s = s % 10 == 9 ? s - 1 : s + 1;
    const QString nine =
        QStringLiteral("%1%2").arg(days % 100000, 5, 10, QLatin1Char('0')).arg(s, 4, 10, QLatin1Char('0'));
    return nine + QString::number(personalTaxCheckDigit(nine));
}

int organisationCheckDigit(const QString& firstSeven) {
    const int code = firstSeven.toInt();
    const bool middle = code >= 3000000 && code < 6000000;
    auto sumWith = [&](int shift) {
        int sum = 0;
        for (int i = 0; i < 7; ++i) {
            const int base = middle ? (i == 0 ? 7 : i) : i + 1;
            sum += (base + shift) * firstSeven.at(i).digitValue();
        }
        return sum % 11;
    };
    int r = sumWith(0);
    if (r == 10) {
        r = sumWith(2);
        if (r == 10)
            r = 0;
    }
    return r;
}

QString organisationCode(int sevenDigits) {
    const QString seven = QStringLiteral("%1").arg(sevenDigits % 10000000, 7, 10, QLatin1Char('0'));
    return seven + QString::number(organisationCheckDigit(seven));
}

QString orderNumberText(int number, const QString& abbreviation) {
    return orders::OrderNumberText(number, abbreviation, true);
}

} // namespace vc::demo

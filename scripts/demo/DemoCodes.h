#pragma once
#include <QDate>
#include <QString>

namespace vc::demo {

// The taxpayer's registration number of a person (10 digits): the days from 31.12.1899 to the
// birth date, four digits of a serial number whose last one is odd for men and even for women,
// and the check digit.
QString personalTaxNumber(const QDate& birth, bool male, int serial);
int personalTaxCheckDigit(const QString& firstNine);

// The state-register (EDRPOU) code of an organisation: seven digits and the check digit.
QString organisationCode(int sevenDigits);
int organisationCheckDigit(const QString& firstSeven);

// The number text of an order: the number joined with its group's abbreviation, with "-" in
// between unless the abbreviation has its own separator ("15-к", "7/в").
QString orderNumberText(int number, const QString& abbreviation);

} // namespace vc::demo

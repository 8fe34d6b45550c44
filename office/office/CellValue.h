#pragma once
// How the office layer writes one value of the program, on every side: text tables, single
// cells and bulk blocks of spreadsheets, in ODF and in the Microsoft formats alike.
//
// - nothing (null, an invalid date): an empty cell;
// - a text: the text as it stands (a leading apostrophe or "=" included: never a formula);
// - an exact number (NUMERIC): its value, shown with its own scale ("1234.50");
// - an integer: its value;
// - a double: its value rounded to the 15 significant digits a spreadsheet shows (0.1 + 0.2
//   is 0.3);
// - a date: the date, shown "dd.MM.yyyy"; a date and time with a time of day: "dd.MM.yyyy hh:mm";
// - a Boolean: 1 or 0.

#include <QString>
#include <QVariant>

namespace vc::output {

struct TCellValue {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    QString text;      // the text a text table gets (the shown value of a number)
    double number = 0; // Number: the value; dates as days since 30.12.1899
    QString format;    // the number format a cell needs to show it so (empty: the cell's own)
};

TCellValue cellValueOf(const QVariant& v);
// The text of a value as a text table shows it.
inline QString cellText(const QVariant& v) { return cellValueOf(v).text; }

// The number formats of the values (spreadsheet format codes).
inline constexpr const char* kDateFormat = "DD.MM.YYYY";
inline constexpr const char* kDateTimeFormat = "DD.MM.YYYY HH:MM";
inline constexpr const char* kTimeFormat = "HH:MM";

} // namespace vc::output

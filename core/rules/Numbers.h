#pragma once
// Numbers as the user types them into the program's number fields (rates, amounts, bounds of a
// range), whatever the decimal separator of the desktop's language.

#include <QString>

#include <optional>

namespace vc {

// The typed text as a number: blanks and no-break spaces are ignored, the decimal separator is
// a comma or a point (one of them, once), a minus may lead. nullopt for an empty text and for
// anything else ("0.75" and "0,75" are 0.75; "1.2.3", "0,7a", "." are no numbers).
std::optional<double> ParseTypedNumber(const QString& text);
// The text could still become a number as typing goes on: empty, a lone minus, digits ending in
// the separator, or a number.
bool IsTypedNumberPrefix(const QString& text);
// Digits after the decimal separator of a typed text (0 without one).
int TypedDecimals(const QString& text);

// The check a window runs before it takes a typed number: a text that is no number is refused
// with the error "Некоректне число" followed by the field's caption and the text typed; false
// then. An empty text passes when `emptyAllowed`.
bool AcceptTypedNumber(const QString& text, const QString& caption, bool emptyAllowed = true);

// The upper bound of a range is not below the lower: true. Otherwise the error box "Помилка при
// вводі числа:" CR LF "значення поля "<name1>" повинно бути не більше за "<name2>"" and false.
bool CheckNumbersOrder(const QString& name1, const QString& name2, double from, double to);
QString NumbersOrderMessage(const QString& name1, const QString& name2);

} // namespace vc

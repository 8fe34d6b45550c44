#pragma once
// Small text and number routines shared by the reports, dictionary standardisation and the
// pay and statistics code. None of them touches the database.

#include <QFlags>
#include <QString>
#include <array>

namespace vc {

// ---- report layout

// The indentation of grouped report rows, levels 1 to 6: 1, 3, 5, 7, 9 and 11 spaces; with
// `grouping` the first four are followed by the captions of region, group, territory and
// institution ("Oблacть - ", "Гpупa - ", "Тepитopiя - ", "Заклад - "; the first three carry
// some Latin letters, as the printed forms always had them).
std::array<QString, 6> ReportGroupPrefixes(bool grouping);
// The same with the setting isPrintGrouping.
void GetReportGroupPrefixes(QString& level1, QString& level2, QString& level3, QString& level4, QString& level5,
                            QString& level6);

enum class TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

// The font of a report row by its letter code, compared in upper case: "Ж" bold, "К" italic,
// "П" underline, "ЖК", "ЖП", "КП", "ЖКП" the combinations; "З" and anything else regular.
TFontStyles LettersToFontStyle(const QString& letters);

// A report row's code range: each bound is -1 for an empty text or "*", else the text's integer
// value (anything else throws std::invalid_argument).
void ParseCodeBounds(int& codeFrom, int& codeTo, const QString& fromText, const QString& toText);

// ---- text

// Every occurrence of `find`, left to right without overlaps, replaced (the replacement is not
// scanned again); an empty `find` changes nothing.
QString ReplaceAllText(const QString& text, const QString& find, const QString& replacement);
// The text without its last `count` characters.
QString DropLastChars(const QString& text, int count);
// The trimmed text, or a single space when that is empty.
QString TrimOrBlank(const QString& text);
// The text without a leading "-" (a lone "-" stays).
QString StripLeadingMinus(const QString& text);
// The first character in upper case.
QString UpperFirstChar(const QString& text);
// The last two characters of "0" + text: "5" gives "05".
QString PadTwoDigits(const QString& text);
// The decimal value padded on the left with "0" to `width` characters.
QString ZeroPad(qint64 value, int width);

// Trims the text in place; true when it changed.
bool TrimText(QString& text);
// Every run of two or more white-space characters becomes one space; true when any was found.
bool CollapseSpaces(QString& text);
// Drops the leading dashes of a text that begins with dashes directly followed by a letter,
// digit or underscore; true then.
bool StripLeadingDashes(QString& text);
// Lower-cases the capitalised words after the first (and the first when `lowerFirst` and it is
// a capitalised word), and the abbreviations (capitals and digits, possibly in brackets) when
// `lowerAbbreviations`. The text is rebuilt word by word with single spaces and trimmed; true
// when any word changed. A text without capitals stays as it is (false).
bool LowerCaseWords(QString& text, bool lowerFirst, bool lowerAbbreviations);

// A district's name as an address writes it: the trimmed name followed by `sign` (" р-н",
// " район"), unless the name already says it is a district ("Олександрійський район",
// "Барський р-н"), in which case it stands alone. An empty name stays empty.
QString DistrictWithSign(const QString& name, const QString& sign);
// The same rule as a Firebird expression for a query's select list: `column` names a column of
// the program's own tables (a dictionary's district name), `sign` is a text of the program. A
// NULL or blank name gives ''.
QString DistrictWithSignSql(const QString& column, const QString& sign);

// True for an empty text and for a text that contains an e-mail address anywhere.
bool IsEmailValid(const QString& text);

// The surname as the anonymisation of a database garbles it: letters swapped by position (see
// the implementation); the same letters, so this is a mask for demonstrations, not protection
// of personal data.
QString AnonymizeSurname(const QString& surname);

// ---- numbers

// Rounded half away from zero to `digits` decimals (0 to 15), on the exact decimal value of the
// number: 1.125 gives 1.13, -1.125 gives -1.13, 1.005 gives 1.01.
double RoundToDecimals(double value, int digits);
// Rounded half away from zero to a whole number: -0.5 gives -1.
qint64 RoundToInt(double value);
// Rounded half away from zero to whole tens: 14.9 gives 10, 15 gives 20.
qint64 RoundToTens(double value);
// The quotient, or 0 when the denominator is 0.
double SafeDivide(double numerator, double denominator);
// The new position of the item at `a` when the item at `b` moves to `c`.
int GetShiftedPosition(int a, int b, int c);

} // namespace vc

#pragma once
// Text routines for SQL texts and regular expressions, and the two forms of subdivision
// priority codes.
//
// A priority code (DIC_PODRAZD.PRIORITET) places a subdivision in its institution's tree: one
// group of digits per level, separated by ".". Stored form: every group has three digits
// ("001.002.015"), so a level adds four characters and the parent's code is the code without
// its last four. Display form: the groups without leading zeros ("1.2.15").

#include <QString>
#include <QVariantMap>

namespace vc {

// An SQL condition whose values are bound parameters: append `text` to the statement and bind
// `params` (by name) on the query.
struct SqlCondition {
    QString text;
    QVariantMap params;
    bool isEmpty() const { return text.isEmpty(); }
};

// Every apostrophe doubled (the inside of an SQL string literal).
QString EscapeQuotes(const QString& text);
// Every pair of adjacent apostrophes reduced to one.
QString UnescapeQuotes(const QString& text);
// The text as an SQL string literal: between apostrophes, apostrophes inside doubled. Only for
// SQL texts that are stored (saved report conditions); statements that run bind their values.
QString QuoteSqlLiteral(const QString& text);
// A backslash before every ".", "(" and ")".
QString EscapeRegexChars(const QString& text);
// Every carriage return and every line feed replaced by one space (CR LF gives two spaces).
QString LineBreaksToSpaces(const QString& text);

// "001.000.015" → "1..15": leading zeros of every group dropped (a group of zeros becomes empty).
QString PriorityToDisplay(const QString& code);
// "1.2.15" → "001.002.015": every group made three digits (short ones padded with zeros, long
// ones cut to their last three). Empty for an empty code.
QString PriorityToStorage(const QString& code);

// The condition matching every ancestor of a stored priority code, for appending after a
// where clause: "  and ((<alias>prioritet=:<prefix>1) \r  or (<alias>prioritet=:<prefix>2) \r) \r"
// with the parent first and one parameter per ancestor. Empty for a code of six characters or
// fewer (a top-level code has no ancestor). The alias includes its dot ("s.") or is empty.
SqlCondition GetParentPriorityCondition(const QString& code, const QString& alias,
                                        const QString& paramPrefix = QStringLiteral("parent_prioritet"));

// For a list of priority codes in any form (separated by commas or blanks): `format` with its
// placeholder %1 filled with each code's stored form as an SQL literal, the pieces joined by
// " or ", the whole in brackets when there are two codes or more; empty for an empty list. For
// stored report conditions (see QuoteSqlLiteral).
QString BuildPriorityOrCondition(const QString& format, const QString& codeList);

} // namespace vc

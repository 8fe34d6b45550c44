#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vc::db {

// Windows-1251 is the database's character set and that of the legacy files.
// These two functions are the only place where its bytes become text and back.
QString fromCp1251(const char* data, qsizetype size);
inline QString fromCp1251(const QByteArray& bytes) { return fromCp1251(bytes.constData(), bytes.size()); }
// Text that Windows-1251 cannot hold is refused: a DbError for the user naming the characters
// (an emoji, "Ł"), never a silent '?'. The modifier-letter apostrophe (U+02BC), which some
// Ukrainian keyboard layouts type in Мар'яна, becomes the plain apostrophe.
QByteArray toCp1251(QStringView text);
// The Ukrainian message that refuses `missing` (as charactersOutsideCp1251 gives them).
QString outsideCp1251Message(const QStringList& missing);
// The characters of `text` that Windows-1251 lacks, each once, in order of appearance (an emoji
// counts as one character); empty when every character fits.
QStringList charactersOutsideCp1251(QStringView text);
// A text searched for (a value bound to a select): what a filter compares with. Never refused: a
// character Windows-1251 lacks, and whatever goes beyond `room` bytes (when it is above 0),
// becomes a byte that no stored text holds, so that the search quietly finds nothing. The typographic
// apostrophe (U+2019) is searched as the plain one, like U+02BC.
QByteArray toCp1251Searched(QStringView text, qsizetype room);
// `text` with the modifier-letter apostrophe replaced by the plain one: what the database keeps.
QString withPlainApostrophes(QString text);

} // namespace vc::db

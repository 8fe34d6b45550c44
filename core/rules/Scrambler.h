#pragma once
// The text scrambler of the stored secrets (the passwords of the program's user list and the
// password of exchange and backup archives). Scrambling and unscrambling are one operation:
// every character is combined with a fixed per-position mask by exclusive or.
//
// This hides a text from a casual look; it is no protection against anyone who has the
// program. The mask table is part of the stored data: changing it makes every stored value
// unreadable.

#include <QString>
#include <array>

namespace vc {

inline constexpr int ScrambledLength = 31;

// The fixed masks of positions 1 to 31 (each below 16, so that letters stay letters of the same
// block: Latin stays Latin and Cyrillic А to я stays А to я).
const std::array<quint16, ScrambledLength>& ScrambleMasks();

// The scrambled (or unscrambled) form of `text`: always 31 characters; characters after the
// 31st are dropped and missing ones count as spaces. Unscrambling gives the text back padded
// with spaces (UnscrambleText trims them).
QString ScrambleText(const QString& text);
// ScrambleText with the trailing spaces of the result removed.
QString UnscrambleText(const QString& scrambled);

} // namespace vc

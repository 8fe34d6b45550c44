#pragma once
// The engine's refusals in the user's words: the one table every path that tells a user why the
// database refused something asks (the error box, the exchange import's protocol), by the codes
// the engine gave, never by its text.
#include <QString>

namespace vc::db {

class DbError;

// What is wrong with a damaged database file, for a message that names the file in its own words
// (a restore's check of an unpacked copy): "файл не є базою даних…", "файл бази даних коротший,
// ніж має бути…", "сторінки … пошкоджені"; empty when the failure is no damage of the file
// (DbError::isCorruption() false). DbErrorUserText tells a damaged file with it.
QString DamagedFileText(const DbError& e);

// The refusal in the user's words, for the refusals a user can meet and act on (a value of the
// wrong type or out of range, an impossible date, a record another workstation holds, a key or
// reference refused, a text too long, a damaged or read-only database, a lost connection); empty
// for any other error (the engine's own text is then all there is to tell). A text the program
// wrote for the user is given as it stands.
QString DbErrorUserText(const DbError& e);

} // namespace vc::db

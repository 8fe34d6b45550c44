#pragma once
// What is wrong with a damaged database file, in the user's words, read from the engine's codes
// of the failure: for a message that names the file in its own words (a restore's check of an
// unpacked copy), so that the engine's English text ("… is not a valid database", "I/O error
// during "read" … File size is less than expected") stays in the log.
#include <QString>

namespace vc::db {

class DbError;

// "файл не є базою даних…", "файл бази даних коротший, ніж має бути…", "сторінки … пошкоджені";
// empty when the failure is no damage of the file (DbError::isCorruption() false).
QString DamagedFileText(const DbError& error);

} // namespace vc::db

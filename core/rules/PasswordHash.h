#pragma once
// Passwords of the program's own user list (REG_USERS.PASS_WORD) for connections to a local
// database file, where the engine itself checks nothing.
//
// A password is stored as a salted PBKDF2-HMAC-SHA256 hash of the whole password:
//   "P1$" + salt (16 bytes) + "$" + hash (24 bytes), both in unpadded base64: 58 characters,
// within the column's 64. Rows written by older program versions hold the scrambled text of
// the password (its full form or its first 8 characters); such a row still lets its user in
// once, and the log-on then replaces it by the hash.

#include "core/db/Forward.h"

#include <QString>

namespace vc {

// Iterations of the key derivation.
inline constexpr int PasswordHashIterations = 120000;

// A new stored form of `password` (fresh random salt).
QString HashPassword(const QString& password);
// True when `stored` is a hash made by HashPassword.
bool IsPasswordHash(const QString& stored);
// True when `password` matches the stored hash.
bool VerifyPasswordHash(const QString& password, const QString& stored);
// True when `stored` is the old scrambled form of `password`: the scrambled full password, or,
// for a password of 9 characters or more, the scrambled first 8 characters.
bool VerifyLegacyPassword(const QString& password, const QString& stored);

// The local user check of the log-on: reads the user's row of REG_USERS (the user name as a
// bound parameter, on an administrator's attachment of the same local file) and compares the trimmed password with it. A row in the old scrambled form
// that matches is rewritten as a hash in a transaction of its own. False when there is no row
// or the password does not match. Database errors are raised.
bool CheckLocalUser(db::Database& database, const QString& userName, const QString& password);

// Stores the password of a local user (inserts or updates the row), committed.
void SetLocalUserPassword(db::Database& database, const QString& userName, const QString& password);

} // namespace vc

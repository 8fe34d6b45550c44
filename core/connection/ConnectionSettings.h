#pragma once
#include <QByteArray>
#include <QString>

namespace vc {

// The connection's secrets, kept in the settings store (isSysdbaPassword, isEncryptionKey)
// rather than in the code. Both default to the values the program has always used, so that an
// installation that sets nothing keeps working. Neither is ever logged or put on a command line.

// The administrator's password for local connections and local services.
QString sysdbaPassword();

// The encryption key: always 24 bytes. The setting holds them as 48 hexadecimal digits; a
// value that is not exactly that gives the default key.
constexpr int EncryptionKeyLength = 24;
QByteArray encryptionKey();
QByteArray defaultEncryptionKey();

} // namespace vc

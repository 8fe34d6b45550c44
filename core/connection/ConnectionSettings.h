#pragma once
#include <QByteArray>
#include <QString>
#include <array>

namespace vc {

// Secrets of the connection that the program keeps in its settings file rather than in its
// code: the password of the server's administrator (SYSDBA) used for local administrative
// work, and the key handed to the database-encryption kit. Both have the values the program
// has always used as their defaults, so that an installation that sets nothing keeps working.
// Neither value is ever written to the log or put on a command line.
enum class TConnectionSetting {
    isSysdbaPassword,
    isEncryptionKey,
};

// One row of the table: file, section, key, default text and type name, as the settings store
// describes its settings.
struct ConnectionSettingDef {
    TConnectionSetting setting;
    const char *name;
    const char *file;
    const char *section;
    const char *key;
    const char *defaultText;
    const char *type;
};

const std::array<ConnectionSettingDef, 2> &connectionSettingDefs();
const ConnectionSettingDef &connectionSettingDef(TConnectionSetting s);

// The text of a setting: the file's value, untrimmed; the default when the key is missing.
QString connectionSetting(TConnectionSetting s);
bool setConnectionSetting(TConnectionSetting s, const QString &value);

// The administrator's password for local connections and local services.
QString sysdbaPassword();

// The encryption key: always 24 bytes. The setting holds them as 48 hexadecimal digits; a
// value that is not exactly that gives the default key.
constexpr int EncryptionKeyLength = 24;
QByteArray encryptionKey();
QByteArray defaultEncryptionKey();

} // namespace vc

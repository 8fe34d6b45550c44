#include "core/connection/ConnectionSettings.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"

namespace vc {

namespace {

const std::array<ConnectionSettingDef, 2> kDefs{{
    {TConnectionSetting::isSysdbaPassword, "isSysdbaPassword", "KeyReg.ini", "Connect_par",
     "sysdba_password", "plumvoice", "dtString"},
    {TConnectionSetting::isEncryptionKey, "isEncryptionKey", "KeyReg.ini", "Connect_par",
     "encryption_key", "56656C6C756D436172652E446243727970744B65792E3234", "dtString"},
}};

IniFile settingsFile(const ConnectionSettingDef &d) {
    return IniFile(workFilePath(QString::fromLatin1(d.file)));
}

} // namespace

const std::array<ConnectionSettingDef, 2> &connectionSettingDefs() { return kDefs; }

const ConnectionSettingDef &connectionSettingDef(TConnectionSetting s) {
    return kDefs[static_cast<size_t>(s)];
}

QString connectionSetting(TConnectionSetting s) {
    const ConnectionSettingDef &d = connectionSettingDef(s);
    const IniFile ini = settingsFile(d);
    const QString section = QString::fromLatin1(d.section);
    const QString key = QString::fromLatin1(d.key);
    if (!ini.valueExists(section, key))
        return QString::fromLatin1(d.defaultText);
    return ini.readString(section, key, QString::fromLatin1(d.defaultText));
}

bool setConnectionSetting(TConnectionSetting s, const QString &value) {
    const ConnectionSettingDef &d = connectionSettingDef(s);
    IniFile ini = settingsFile(d);
    return ini.writeString(QString::fromLatin1(d.section), QString::fromLatin1(d.key), value);
}

QString sysdbaPassword() { return connectionSetting(TConnectionSetting::isSysdbaPassword); }

QByteArray defaultEncryptionKey() {
    return QByteArray::fromHex(connectionSettingDef(TConnectionSetting::isEncryptionKey).defaultText);
}

QByteArray encryptionKey() {
    const QString text = connectionSetting(TConnectionSetting::isEncryptionKey).trimmed();
    if (text.size() == 2 * EncryptionKeyLength) {
        bool hex = true;
        for (QChar c : text)
            hex = hex && ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'));
        if (hex)
            return QByteArray::fromHex(text.toLatin1());
    }
    return defaultEncryptionKey();
}

} // namespace vc

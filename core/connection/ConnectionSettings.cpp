#include "core/connection/ConnectionSettings.h"
#include "core/settings/Settings.h"

namespace vc {

QString sysdbaPassword() { return TSettings::GetInstance()->stringValue(TIniSetting::isSysdbaPassword); }

QByteArray defaultEncryptionKey() {
    return QByteArray::fromHex(settingDef(TIniSetting::isEncryptionKey).defaultText);
}

QByteArray encryptionKey() {
    const QString text = TSettings::GetInstance()->stringValue(TIniSetting::isEncryptionKey).trimmed();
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

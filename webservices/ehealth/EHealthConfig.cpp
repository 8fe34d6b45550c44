#include "webservices/ehealth/EHealthConfig.h"

#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/log/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QUrl>

#include <optional>

namespace vc::webservices {

namespace {

std::optional<TEHealthConfig>& overridden()
{
    static std::optional<TEHealthConfig> c;
    return c;
}

QString withSlash(QString s)
{
    s = s.trimmed();
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}

} // namespace

QString EHealthConfigFilePath() { return workFilePath(QStringLiteral("ehealth.ini")); }

TEHealthConfig EHealthConfig()
{
    if (overridden())
        return *overridden();
    const QString path = EHealthConfigFilePath();
    QFile file(path);
    if (file.exists()) {
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther;
        if (file.permissions() & others) {
            if (file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
                WriteLog(QStringLiteral("EHealthConfig: access to ") + path + QStringLiteral(" narrowed to its owner"));
        }
    }
    const IniFile ini(path);
    const QString s = QStringLiteral("EHealth");
    TEHealthConfig c;
    c.apiUrl = withSlash(ini.readString(s, QStringLiteral("ApiUrl")));
    c.signInUrl = withSlash(ini.readString(s, QStringLiteral("SignInUrl")));
    c.legalEntityUrl = withSlash(ini.readString(s, QStringLiteral("LegalEntityUrl")));
    c.redirectUrl = ini.readString(s, QStringLiteral("RedirectUrl"), QStringLiteral("http://127.0.0.1:8917/ehealth")).trimmed();
    c.apiKey = ini.readString(s, QStringLiteral("ApiKey")).trimmed();
    c.timeoutMs = qMax(1000, ini.readInteger(s, QStringLiteral("TimeoutSeconds"), 30) * 1000);
    c.caFile = ini.readString(s, QStringLiteral("CaFile")).trimmed();
    return c;
}

void SetEHealthConfig(const TEHealthConfig& config) { overridden() = config; }
void ResetEHealthConfig() { overridden().reset(); }

bool IsAllowedAddress(const QString& url, QString* why)
{
    const QUrl u(url);
    QString reason;
    if (url.trimmed().isEmpty() || !u.isValid() || u.host().isEmpty())
        reason = QCoreApplication::translate("vc::webservices", "Адресу сервера eHealth не вказано в налаштуваннях (%1).")
                     .arg(EHealthConfigFilePath());
    else if (u.scheme() == QLatin1String("https"))
        ;
    else if (u.scheme() == QLatin1String("http")) {
        const QHostAddress host(u.host());
        if (!(u.host() == QLatin1String("localhost") || (!host.isNull() && host.isLoopback())))
            reason = QCoreApplication::translate("vc::webservices", "Адреса %1 не захищена (не https): дані не надіслано.").arg(u.host());
    } else
        reason = QCoreApplication::translate("vc::webservices", "Адреса %1 не захищена (не https): дані не надіслано.").arg(url);
    if (why)
        *why = reason;
    return reason.isEmpty();
}

} // namespace vc::webservices

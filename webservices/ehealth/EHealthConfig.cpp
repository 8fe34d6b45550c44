#include "webservices/ehealth/EHealthConfig.h"

#include "webservices/WebHttp.h"

#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/log/Log.h"

#include <QCoreApplication>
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
    // the settings file kept to its owner, as every web service's
    const IniFile ini(WebServiceSettingsFile(QStringLiteral("ehealth.ini")));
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
    // an address missing from the settings names their file; the rest is every web service's rule
    const QUrl u(url);
    if (url.trimmed().isEmpty() || !u.isValid() || u.host().isEmpty()) {
        if (why)
            *why = QCoreApplication::translate("vc::webservices", "Адресу сервера eHealth не вказано в налаштуваннях (%1).")
                       .arg(EHealthConfigFilePath());
        return false;
    }
    return WebAddressAllowed(url, why);
}

} // namespace vc::webservices

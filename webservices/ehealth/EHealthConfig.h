#pragma once
// The installation's settings of the eHealth link: the addresses of the national API, of its
// sign-in page and of the legal-entity information service, the sign-in's return address, the
// API key and the request time-out. They live in the settings file "ehealth.ini" of the work
// folder ([EHealth]), which the program keeps readable by its user only: the key is never built into
// the program. The tokens obtained by a sign-in stay in memory.
#include <QString>
#include <QStringList>

namespace vc::webservices {

struct TEHealthConfig {
    QString apiUrl;         // the national API's root, ending with "/"
    QString signInUrl;      // the sign-in page's base, ending with "/"
    QString legalEntityUrl; // the legal-entity information service's root, ending with "/"
    QString redirectUrl;    // where the sign-in page returns the browser (a loopback address)
    QString apiKey;         // the "API-key" header
    int timeoutMs = 30000;  // every request
    QString caFile;         // further trusted certificates (PEM), empty: the system's only
};

// The settings in force: those set by SetEHealthConfig, else read from "ehealth.ini" (its
// permissions narrowed to the owner when others may read it).
TEHealthConfig EHealthConfig();
void SetEHealthConfig(const TEHealthConfig& config);
void ResetEHealthConfig();
QString EHealthConfigFilePath();

// The address may be used: HTTPS, or plain HTTP to this computer only (the sign-in's return
// and test servers); empty `why` then.
bool IsAllowedAddress(const QString& url, QString* why = nullptr);

} // namespace vc::webservices

#pragma once
// One HTTPS request of the program's outside services (the national health service's staff API,
// MASTER, the registers of certificates), blocking until the answer comes or the time-out
// passes. Only HTTPS addresses are used, with the server's certificate checked; a plain HTTP
// address is refused unless it names this computer (the test servers). The settings of each
// service (its address, key and time-out) live in a settings file of the work folder readable by
// its user only: no key or password is part of the program.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace vc::webservices {

struct TWebRequest {
    QByteArray method = "GET";
    QString url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray contentType; // empty: none
    QByteArray body;
    int timeoutMs = 30000;
    QString caFile; // further trusted certificates (PEM)
    bool followRedirects = false;
};

struct TWebAnswer {
    bool answered = false;  // an HTTP answer came
    int status = 0;
    QByteArray body;
    bool timedOut = false;
    int networkError = 0;   // QNetworkReply::NetworkError when no answer came
    QString transportError; // why no answer came, in the user's words
};

// True when the address may be used; `why` the reason otherwise.
bool WebAddressAllowed(const QString& url, QString* why = nullptr);
TWebAnswer WebSend(const TWebRequest& request);

// The settings file of a service in the work folder, its access narrowed to the owner when others
// may read it; the path.
QString WebServiceSettingsFile(const QString& fileName);

} // namespace vc::webservices

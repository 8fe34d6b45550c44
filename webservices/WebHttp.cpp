#include "webservices/WebHttp.h"

#include "core/files/WorkFolder.h"
#include "core/log/Log.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace vc::webservices {

bool WebAddressAllowed(const QString& url, QString* why)
{
    const QUrl u(url.trimmed());
    QString reason;
    if (url.trimmed().isEmpty() || !u.isValid() || u.host().isEmpty())
        reason = QCoreApplication::translate("vc::webservices", "Адресу сервера не вказано або вказано невірно.");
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

TWebAnswer WebSend(const TWebRequest& request)
{
    TWebAnswer answer;
    QString why;
    if (!WebAddressAllowed(request.url, &why)) {
        answer.transportError = why;
        return answer;
    }
    QNetworkAccessManager manager;
    manager.setRedirectPolicy(request.followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                      : QNetworkRequest::ManualRedirectPolicy);
    QNetworkRequest r{QUrl(request.url.trimmed())};
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!request.caFile.isEmpty())
        ssl.addCaCertificates(QSslCertificate::fromPath(request.caFile, QSsl::Pem));
    r.setSslConfiguration(ssl);
    r.setTransferTimeout(request.timeoutMs);
    if (!request.contentType.isEmpty())
        r.setRawHeader("Content-Type", request.contentType);
    for (const auto& h : request.headers)
        r.setRawHeader(h.first, h.second);
    QNetworkReply* reply = nullptr;
    if (request.method == "GET" && request.body.isEmpty())
        reply = manager.get(r);
    else if (request.method == "POST")
        reply = manager.post(r, request.body);
    else
        reply = manager.sendCustomRequest(r, request.method, request.body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A limit on the whole answer besides the transfer's: a server trickling bytes does not hold
    // the window forever.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    limit.start(request.timeoutMs * 2);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const auto error = reply->error();
    answer.networkError = int(error);
    if (status.isValid() && error != QNetworkReply::OperationCanceledError && error != QNetworkReply::TimeoutError) {
        answer.answered = true;
        answer.status = status.toInt();
        answer.body = reply->readAll();
    } else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        answer.timedOut = true;
        answer.transportError = QCoreApplication::translate("vc::webservices", "Сервер не відповів за %1 с.").arg(request.timeoutMs / 1000.0);
    } else if (error == QNetworkReply::SslHandshakeFailedError) {
        answer.transportError = QCoreApplication::translate("vc::webservices", "Не вдалося перевірити сертифікат сервера: %1").arg(reply->errorString());
    } else {
        answer.transportError = QCoreApplication::translate("vc::webservices", "Помилка з'єднання з сервером: %1").arg(reply->errorString());
    }
    if (!answer.answered)
        WriteLog(QStringLiteral("WebSend: ") + QUrl(request.url).adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString() +
                 QStringLiteral(": ") + reply->errorString());
    delete reply;
    return answer;
}

QString WebServiceSettingsFile(const QString& fileName)
{
    const QString path = workFilePath(fileName);
    QFile file(path);
    if (file.exists()) {
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther;
        if ((file.permissions() & others) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            WriteLog(QStringLiteral("WebServiceSettingsFile: access to ") + path + QStringLiteral(" narrowed to its owner"));
    }
    return path;
}

} // namespace vc::webservices

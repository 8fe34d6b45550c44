#include "webservices/ehealth/EHealthSignIn.h"

#include "core/log/Log.h"
#include "webservices/ehealth/EHealth.h"
#include "webservices/ehealth/EHealthConfig.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace vc::webservices {

namespace {
} // namespace

QString EHealthSignInScope()
{
    return QStringLiteral("legal_entity:read  employee_request:read employee_request:write employee_request:approve "
                          "employee_request:reject employee:read employee:write employee:details employee:deactivate  "
                          "division:write division:read division:details division:activate division:deactivate");
}

void EHealthExchangeCode(const QString& clientId, const QString& clientSecret, const QString& code,
                         QString& refreshToken, QString& token, const QString& redirectUri)
{
    TOrderedJson inner = TOrderedJson::object();
    inner.set(QStringLiteral("client_id"), clientId)
        .set(QStringLiteral("client_secret"), clientSecret)
        .set(QStringLiteral("code"), code)
        .set(QStringLiteral("grant_type"), "authorization_code")
        .set(QStringLiteral("redirect_uri"), redirectUri)
        .set(QStringLiteral("scope"), EHealthSignInScope());
    THttpRequest r;
    r.method = THttpMethod::Post;
    r.url = EHealthConfig().apiUrl + QStringLiteral("oauth/tokens");
    r.json = true;
    r.body = TOrderedJson::object().set(QStringLiteral("token"), inner).toUtf8();
    const THttpAnswer a = EHealthHttp(r);
    if (!a.answered)
        return;
    const QJsonObject o = a.json();
    const int metaCode = EHealthGetMetaCode(o);
    if (metaCode != 201) {
        WriteLog(QStringLiteral("GetAuthToken Error code: ") + QString::number(metaCode));
        return;
    }
    const QJsonObject data = o.value(QStringLiteral("data")).toObject();
    if (data.value(QStringLiteral("value")).isString())
        token = data.value(QStringLiteral("value")).toString();
    const QJsonValue rt = data.value(QStringLiteral("details")).toObject().value(QStringLiteral("refresh_token"));
    if (rt.isString())
        refreshToken = rt.toString();
}

TEHealthSignInSession::TEHealthSignInSession(QObject* parent) : QObject(parent) {}
TEHealthSignInSession::~TEHealthSignInSession() = default;

bool TEHealthSignInSession::start(const QString& clientId, QString& error)
{
    const TEHealthConfig config = EHealthConfig();
    const QUrl redirect(config.redirectUrl);
    const QHostAddress host(redirect.host());
    const bool loopback = redirect.host() == QLatin1String("localhost") || (!host.isNull() && host.isLoopback());
    if (redirect.scheme() != QLatin1String("http") || !loopback) {
        error = QCoreApplication::translate("vc::webservices", "Адреса повернення після входу в eHealth має бути адресою цього комп'ютера (http://127.0.0.1:порт/...), "
                   "а в налаштуваннях вказано \"%1\".").arg(config.redirectUrl);
        return false;
    }
    QString why;
    if (!IsAllowedAddress(config.signInUrl, &why)) {
        error = why;
        return false;
    }
    m_server = new QTcpServer(this);
    const QHostAddress listenOn = host.isNull() ? QHostAddress(QHostAddress::LocalHost) : host;
    if (!m_server->listen(listenOn, quint16(redirect.port(0)))) {
        error = QCoreApplication::translate("vc::webservices", "Не вдалося прийняти відповідь входу в eHealth на %1: %2").arg(config.redirectUrl, m_server->errorString());
        return false;
    }
    QUrl actual = redirect;
    actual.setPort(m_server->serverPort());
    m_redirect = actual.toString();
    m_path = actual.path().isEmpty() ? QStringLiteral("/") : actual.path();
    QByteArray random(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    m_state = QString::fromLatin1(random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    QUrl page(config.signInUrl + QStringLiteral("sign-in"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("client_id"), QString::fromLatin1(QUrl::toPercentEncoding(clientId)));
    q.addQueryItem(QStringLiteral("redirect_uri"), QString::fromLatin1(QUrl::toPercentEncoding(m_redirect)));
    q.addQueryItem(QStringLiteral("state"), m_state);
    page.setQuery(q);
    m_signInUrl = page;
    connect(m_server, &QTcpServer::newConnection, this, &TEHealthSignInSession::onConnection);
    return true;
}

void TEHealthSignInSession::onConnection()
{
    while (QTcpSocket* s = m_server->nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadable(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }
}

void TEHealthSignInSession::onReadable(QTcpSocket* socket)
{
    const QByteArray head = socket->property("vcHead").toByteArray() + socket->readAll();
    socket->setProperty("vcHead", head);
    if (head.size() > 16384) {
        socket->abort();
        return;
    }
    if (!head.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> first = head.left(head.indexOf("\r\n")).split(' ');
    auto reply = [socket](int status, const QString& text) {
        const QByteArray html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body><p>" +
                                text.toHtmlEscaped().toUtf8() + "</p></body></html>";
        socket->write("HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Bad Request") +
                      "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
                      QByteArray::number(html.size()) + "\r\n\r\n" + html);
        socket->disconnectFromHost();
    };
    if (first.size() < 2 || first[0] != "GET") {
        reply(400, QCoreApplication::translate("vc::webservices", "Невідомий запит."));
        return;
    }
    const QUrl target(QString::fromLatin1(first[1]));
    if (target.path() != m_path || m_done) {
        // another page of the browser (an icon, a repeated request): not the sign-in's answer
        reply(400, QCoreApplication::translate("vc::webservices", "Невідомий запит."));
        return;
    }
    const QUrlQuery query(target);
    const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    const QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    m_done = true;
    if (state.isEmpty() || state != m_state) {
        m_refusal = QCoreApplication::translate("vc::webservices", "Відповідь сторінки входу не належить до цього входу (невірний параметр state). Вхід скасовано.");
        WriteLog(QStringLiteral("EHealth sign-in: the answer's state does not match; refused"));
        reply(400, m_refusal);
    } else if (!QRegularExpression(QStringLiteral("^[A-Za-z0-9_\\-.~]+$")).match(code).hasMatch()) {
        m_refusal = query.hasQueryItem(QStringLiteral("error"))
                        ? QCoreApplication::translate("vc::webservices", "Сторінка входу eHealth відмовила: %1").arg(query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded))
                        : QCoreApplication::translate("vc::webservices", "Сторінка входу eHealth не повернула код авторизації.");
        reply(400, m_refusal);
    } else {
        m_code = code;
        reply(200, QCoreApplication::translate("vc::webservices", "Вхід у систему eHealth виконано. Поверніться до програми."));
    }
    m_server->close();
    emit finished();
}

} // namespace vc::webservices

#include "moc_EHealthSignIn.cpp"

#pragma once
// A stand-in of an outside service for the tests: HTTPS on a loopback port with a certificate made
// for the run, answering through a handler the test gives (the service's contract), recording
// every request. A handler's answer of status 0 sends nothing at all (the client's time-out).
#include "webservices/tests/LoopbackHttps.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslServer>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

namespace vc::webservices::test {

struct WebTestRequest {
    QByteArray method;
    QString target; // path with the query, as sent
    QString path;   // path only, decoded
    QHash<QByteArray, QByteArray> headers; // names lower-cased
    QByteArray body;
};

struct WebTestAnswer {
    int status = 200; // 0: no answer
    QByteArray body;
    QByteArray contentType = "application/json";
};

class WebTestServer : public QObject {
public:
    using Handler = std::function<WebTestAnswer(const WebTestRequest&)>;

    WebTestServer()
    {
        m_certFile = ListenOnLoopbackTls(m_dir, m_server);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
        });
    }

    bool ok() const { return m_server.isListening() && !m_server.sslConfiguration().localCertificate().isNull(); }
    QString certFile() const { return m_certFile; }
    // "https://127.0.0.1:<port>" without a closing slash.
    QString root() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_server.serverPort()); }

    Handler handler;
    QList<WebTestRequest> requests;

    QList<WebTestRequest> requestsTo(const QByteArray& method, const QString& path) const
    {
        QList<WebTestRequest> out;
        for (const auto& r : requests)
            if (r.method == method && r.path == path)
                out << r;
        return out;
    }

private:
    void read(QTcpSocket* s)
    {
        RawHttpRequest raw;
        if (!ReadWholeRequest(s, raw))
            return;
        WebTestRequest r;
        r.method = raw.method;
        r.target = QString::fromLatin1(raw.target);
        r.path = QUrl(r.target).path();
        r.headers = raw.headers;
        r.body = raw.body;
        requests.append(r);
        const WebTestAnswer a = handler ? handler(r) : WebTestAnswer{404, QByteArray()};
        if (a.status == 0)
            return;
        s->write("HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Type: " + a.contentType +
                 "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(a.body.size()) + "\r\n\r\n" + a.body);
        s->disconnectFromHost();
    }

    QTemporaryDir m_dir;
    QString m_certFile;
    QSslServer m_server;
};

} // namespace vc::webservices::test

#pragma once
// A stand-in of an outside service for the tests: HTTPS on a loopback port with a certificate made
// for the run, answering through a handler the test gives (the service's contract), recording
// every request. A handler's answer of status 0 sends nothing at all (the client's time-out).
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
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
        const QString key = m_dir.filePath(QStringLiteral("key.pem"));
        m_certFile = m_dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), key, QStringLiteral("-out"), m_certFile, QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1")});
        openssl.waitForFinished(30000);
        QFile kf(key), cf(m_certFile);
        kf.open(QIODevice::ReadOnly);
        cf.open(QIODevice::ReadOnly);
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setLocalCertificate(QSslCertificate(cf.readAll()));
        ssl.setPrivateKey(QSslKey(kf.readAll(), QSsl::Ec));
        ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(ssl);
        m_server.listen(QHostAddress::LocalHost, 0);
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
        QByteArray buf = s->property("buf").toByteArray() + s->readAll();
        s->setProperty("buf", buf);
        const int end = buf.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buf.left(end).split('\n');
        WebTestRequest r;
        const QList<QByteArray> first = lines.first().trimmed().split(' ');
        r.method = first.value(0);
        r.target = QString::fromLatin1(first.value(1));
        r.path = QUrl(r.target).path();
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                r.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const int length = r.headers.value("content-length").toInt();
        if (buf.size() < end + 4 + length)
            return;
        r.body = buf.mid(end + 4, length);
        s->setProperty("buf", QByteArray());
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

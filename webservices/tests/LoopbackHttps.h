#pragma once
// What the tests' stand-in services share: a key and a certificate for 127.0.0.1 made for the run
// by openssl in a folder of the test, set on a server that then listens on a loopback port; and
// the reading of an HTTP request as its parts come in.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace vc::webservices::test {

// Makes the key and the certificate in `dir`, sets them on `server` and starts it listening on a
// free loopback port; the certificate's file (what the client is told to trust).
inline QString ListenOnLoopbackTls(const QTemporaryDir& dir, QSslServer& server)
{
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString certFile = dir.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), certFile, QStringLiteral("-days"), QStringLiteral("2"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1")});
    openssl.waitForFinished(30000);
    QFile kf(key), cf(certFile);
    kf.open(QIODevice::ReadOnly);
    cf.open(QIODevice::ReadOnly);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setLocalCertificate(QSslCertificate(cf.readAll()));
    ssl.setPrivateKey(QSslKey(kf.readAll(), QSsl::Ec));
    ssl.setPeerVerifyMode(QSslSocket::VerifyNone);
    server.setSslConfiguration(ssl);
    server.listen(QHostAddress::LocalHost, 0);
    return certFile;
}

// One HTTP request as it came: the method, the target as sent, the headers (names lower-cased)
// and the body.
struct RawHttpRequest {
    QByteArray method;
    QByteArray target;
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
};

// Adds what `s` has sent to what it sent before; true, with `out` filled and the socket's store
// emptied, once the head and the whole body have come.
inline bool ReadWholeRequest(QTcpSocket* s, RawHttpRequest& out)
{
    QByteArray buf = s->property("buf").toByteArray() + s->readAll();
    s->setProperty("buf", buf);
    const int end = buf.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QList<QByteArray> lines = buf.left(end).split('\n');
    RawHttpRequest r;
    const QList<QByteArray> first = lines.first().trimmed().split(' ');
    r.method = first.value(0);
    r.target = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            r.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const int length = r.headers.value("content-length").toInt();
    if (buf.size() < end + 4 + length)
        return false;
    r.body = buf.mid(end + 4, length);
    s->setProperty("buf", QByteArray());
    out = r;
    return true;
}

} // namespace vc::webservices::test

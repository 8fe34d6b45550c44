#pragma once
// A site on the loopback interface for the tests of the new-version check: serves fixed bodies
// by path (the query ignored), or, when silent, takes connections and never answers.
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

namespace vc::test {

class LocalSite : public QObject {
public:
    LocalSite()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                s->setParent(this);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(s); });
            }
        });
    }
    bool ok() const { return m_server.isListening(); }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }
    void serve(const QString& path, const QByteArray& body) { m_bodies.insert(path, body); }
    bool Silent = false;
    QStringList Requested;

private:
    void answer(QTcpSocket* s)
    {
        QByteArray& buffer = m_buffers[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n") || Silent)
            return;
        const QList<QByteArray> line = buffer.left(buffer.indexOf("\r\n")).split(' ');
        QString path = QString::fromUtf8(line.value(1));
        path = path.left(path.indexOf(QLatin1Char('?')) < 0 ? path.size() : path.indexOf(QLatin1Char('?')));
        Requested << path;
        const auto it = m_bodies.constFind(path);
        const QByteArray body = it == m_bodies.constEnd() ? QByteArray("not here") : *it;
        s->write((it == m_bodies.constEnd() ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n") +
                 QByteArray("Content-Length: ") + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, QByteArray> m_bodies;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace vc::test

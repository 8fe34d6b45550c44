#pragma once
// The sign-in to the national eHealth system as a desktop program does it: the system's browser
// shows the national sign-in page, which sends the browser back to the installation's return
// address on this computer with an authorisation code. A listener on that loopback address takes
// the code, but only together with the random `state` this sign-in sent; the code is then
// exchanged for an access token and a refresh token.
#include <QObject>
#include <QString>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

namespace vc::webservices {

// The permissions asked in the code exchange.
QString EHealthSignInScope();
// The code exchange: on meta code 201 the token and the refresh token are set.
void EHealthExchangeCode(const QString& clientId, const QString& clientSecret, const QString& code,
                         QString& refreshToken, QString& token, const QString& redirectUri);

class TEHealthSignInSession : public QObject {
    Q_OBJECT
public:
    explicit TEHealthSignInSession(QObject* parent = nullptr);
    ~TEHealthSignInSession() override;

    // Starts listening on the return address (an http address on this computer); false and
    // `error` when that cannot be.
    bool start(const QString& clientId, QString& error);
    // The sign-in page with the client id, the return address and the state.
    QUrl signInUrl() const { return m_signInUrl; }
    QString redirectUri() const { return m_redirect; }
    QString state() const { return m_state; }

    QString code() const { return m_code; }
    QString refusal() const { return m_refusal; }

signals:
    // The browser came back: with a code (refusal empty), or refused (wrong state, no code).
    void finished();

private:
    void onConnection();
    void onReadable(QTcpSocket* socket);

    QTcpServer* m_server = nullptr;
    QString m_redirect;
    QString m_path;
    QString m_state;
    QUrl m_signInUrl;
    QString m_code;
    QString m_refusal;
    bool m_done = false;
};

} // namespace vc::webservices

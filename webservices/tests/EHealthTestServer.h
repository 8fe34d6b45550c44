#pragma once
// A stand-in of the national eHealth API and of the legal-entity information service for the
// tests: HTTPS on a loopback port with a certificate made for the run, answering as the client
// expects (paths, methods, members, status codes, error bodies). It records every request and
// can be told to refuse the next one of a path (a status with a body, malformed JSON, or no
// answer at all).
#include "webservices/tests/LoopbackHttps.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSslServer>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

namespace vc::webservices::test {

struct EHealthRecordedRequest {
    QByteArray method;
    QString path;  // with the query
    QHash<QByteArray, QByteArray> headers; // names lower-cased
    QByteArray body;
};

struct EHealthFault {
    int status = 0;          // 0: no answer at all (the client's time-out)
    QByteArray body;
};

class EHealthTestServer : public QObject {
public:
    EHealthTestServer()
    {
        m_certFile = ListenOnLoopbackTls(m_dir, m_server);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                m_open.append(s);
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
            }
        });
        m_validTokens << QStringLiteral("tok1");
    }

    bool ok() const { return m_server.isListening() && !m_server.sslConfiguration().localCertificate().isNull(); }
    QString certFile() const { return m_certFile; }
    QString root() const { return QStringLiteral("https://127.0.0.1:%1/").arg(m_server.serverPort()); }

    QList<EHealthRecordedRequest> requests;
    QMap<QString, EHealthFault> faults;   // path prefix (method and path, "POST /api/divisions") → once
    QStringList m_validTokens;
    QMap<QString, QJsonObject> divisions; // id → last body
    QList<QJsonObject> employeeRequests;
    QString clientSecret = QStringLiteral("secret-1");
    QString approvedEmployee;              // employee id of every request asked about

    QList<EHealthRecordedRequest> requestsTo(const QString& methodAndPath) const
    {
        QList<EHealthRecordedRequest> out;
        for (const auto& r : requests)
            if ((QString::fromLatin1(r.method) + QLatin1Char(' ') + r.path).startsWith(methodAndPath))
                out << r;
        return out;
    }

    static QByteArray dictionaries()
    {
        QJsonArray data;
        auto dict = [&](const char* name, QJsonObject values) {
            data.append(QJsonObject{{QStringLiteral("name"), QString::fromLatin1(name)}, {QStringLiteral("values"), values}});
        };
        dict("PHONE_TYPE", {{"LAND_LINE", "стаціонарний"}, {"MOBILE", "мобільний"}});
        dict("STREET_TYPE", {{"STREET", "вулиця"}, {"AVENUE", "проспект"}});
        dict("SETTLEMENT_TYPE", {{"CITY", "місто"}, {"VILLAGE", "село"}});
        dict("GENDER", {{"FEMALE", "жіноча"}, {"MALE", "чоловіча"}});
        dict("POSITION", {{"P1", "Головний лікар"}, {"P3", "Директор"}, {"P7", "Лікар"}, {"P8", "Лікар-терапевт"}});
        dict("EMPLOYEE_TYPE", {{"DOCTOR", "Лікар"}, {"OWNER", "Керівник"}});
        dict("EDUCATION_DEGREE", {{"BACHELOR", "бакалавр"}, {"EXPERT", "спеціаліст"}, {"MASTER", "магістр"}});
        dict("QUALIFICATION_TYPE", {{"SPECIALIZATION", "спеціалізація"}, {"STAZHUVANNYA", "стажування"}});
        dict("SPECIALITY_TYPE", {{"THERAPIST", "терапевт"}, {"FAMILY_DOCTOR", "сімейний лікар"}});
        dict("SPECIALITY_LEVEL", {{"FIRST", "перша"}, {"HIGHEST", "вища"}, {"SECOND", "друга"}});
        dict("SPEC_QUALIFICATION_TYPE", {{"AWARDING", "присвоєння"}, {"DEFENSE", "підтвердження"}});
        dict("SCIENCE_DEGREE", {{"CANDIDATE_OF_SCIENCE", "кандидат наук"}});
        dict("LEGAL_FORM", {{"140", "державне підприємство"}, {"430", "комунальна організація"}});
        dict("OWNER_PROPERTY_TYPE", {{"PRIVATE", "приватна"}, {"STATE", "державна"}});
        dict("KVEDS", {{"86.10", "86.10 Діяльність лікарняних закладів"}, {"86.21", "86.21 Загальна медична практика"}});
        dict("ACCREDITATION_CATEGORY", {{"FIRST", "перша категорія"}, {"HIGHEST", "вища категорія"}});
        dict("LEGAL_ENTITY_TYPE", {{"MSP", "Надавач медичних послуг"}, {"PHARMACY", "Аптека"}});
        return QJsonDocument(QJsonObject{{"meta", QJsonObject{{"code", 200}}}, {"data", data}}).toJson(QJsonDocument::Compact);
    }

private:
    static QByteArray ok(int code, const QJsonValue& data)
    {
        return QJsonDocument(QJsonObject{{"meta", QJsonObject{{"code", code}}}, {"data", data}}).toJson(QJsonDocument::Compact);
    }
    static QByteArray errorBody(int code, const QString& message, const QJsonArray& invalid = {})
    {
        QJsonObject e{{"message", message}};
        if (!invalid.isEmpty())
            e.insert(QStringLiteral("invalid"), invalid);
        return QJsonDocument(QJsonObject{{"meta", QJsonObject{{"code", code}}}, {"error", e}}).toJson(QJsonDocument::Compact);
    }

    void read(QTcpSocket* s)
    {
        RawHttpRequest raw;
        if (!ReadWholeRequest(s, raw))
            return;
        EHealthRecordedRequest r;
        r.method = raw.method;
        r.path = QString::fromLatin1(raw.target).mid(1);
        r.headers = raw.headers;
        r.body = raw.body;
        requests.append(r);
        answer(s, r);
    }

    void send(QTcpSocket* s, int status, const QByteArray& body)
    {
        s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body);
        s->disconnectFromHost();
    }

    void answer(QTcpSocket* s, const EHealthRecordedRequest& r)
    {
        const QString line = QString::fromLatin1(r.method) + QLatin1Char(' ') + r.path;
        for (auto it = faults.begin(); it != faults.end(); ++it)
            if (line.startsWith(it.key())) {
                const EHealthFault f = it.value();
                faults.erase(it);
                if (f.status != 0)
                    send(s, f.status, f.body);
                return; // no status: no answer
            }
        const QUrl url(QStringLiteral("/") + r.path);
        const QString path = url.path().mid(1);
        const QUrlQuery query(url);
        const QJsonObject body = QJsonDocument::fromJson(r.body).object();
        if (r.method == "GET" && path.startsWith(QLatin1String("api/v1/legal-entity-info/"))) {
            send(s, 200, QJsonDocument(QJsonObject{{"urgent", QJsonObject{{"security", QJsonObject{{"client_id", "client-" + path.section('/', -1)},
                                                                                                     {"client_secret", clientSecret}}}}}})
                             .toJson(QJsonDocument::Compact));
            return;
        }
        if (r.method == "POST" && path == QLatin1String("oauth/tokens")) {
            const QJsonObject t = body.value(QStringLiteral("token")).toObject();
            if (t.value(QStringLiteral("grant_type")).toString() == QLatin1String("refresh_token")) {
                if (t.value(QStringLiteral("refresh_token")).toString() != QLatin1String("rt1")) {
                    send(s, 401, errorBody(401, QStringLiteral("invalid refresh token")));
                    return;
                }
                m_validTokens = {QStringLiteral("tok2")};
                send(s, 201, ok(201, QJsonObject{{"value", "tok2"}, {"details", QJsonObject{{"refresh_token", "rt2"}}}}));
            } else {
                send(s, 201, ok(201, QJsonObject{{"value", "tok1"}, {"details", QJsonObject{{"refresh_token", "rt1"}}}}));
            }
            return;
        }
        if (r.method == "GET" && path == QLatin1String("api/dictionaries")) {
            send(s, 200, dictionaries());
            return;
        }
        if (r.method == "GET" && path.startsWith(QLatin1String("api/uaddresses/"))) {
            const QString name = query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded).replace(QLatin1Char('+'), QLatin1Char(' '));
            QJsonArray data;
            if (path.endsWith(QLatin1String("regions")))
                data.append(QJsonObject{{"id", "reg-" + name}, {"name", name}});
            else if (path.endsWith(QLatin1String("districts"))) {
                if (!name.isEmpty())
                    data.append(QJsonObject{{"id", "dis-" + name}, {"name", name}});
            } else if (path.endsWith(QLatin1String("settlements")))
                data.append(QJsonObject{{"id", "set-" + name}, {"name", name}, {"type", "CITY"}, {"district", "Район"}, {"district_id", "dis-1"}});
            send(s, 200, ok(200, data));
            return;
        }
        // the rest needs the token and the key
        const QByteArray auth = r.headers.value("authorization");
        if (!auth.startsWith("Bearer ") || !m_validTokens.contains(QString::fromLatin1(auth.mid(7))) || r.headers.value("api-key").isEmpty()) {
            send(s, 401, errorBody(401, QStringLiteral("Invalid access token")));
            return;
        }
        if (r.method == "POST" && path == QLatin1String("api/divisions")) {
            const QString id = QStringLiteral("div-%1").arg(divisions.size() + 1);
            divisions.insert(id, body);
            send(s, 201, ok(201, QJsonObject{{"id", id}}));
        } else if (r.method == "PATCH" && path.startsWith(QLatin1String("api/divisions/"))) {
            const QString id = path.section('/', -1);
            if (!divisions.contains(id)) {
                send(s, 404, errorBody(404, QStringLiteral("not found")));
                return;
            }
            divisions.insert(id, body);
            send(s, 200, ok(200, QJsonObject{{"id", id}}));
        } else if (r.method == "POST" && path == QLatin1String("api/employee_requests")) {
            employeeRequests.append(body);
            send(s, 201, ok(201, QJsonObject{{"id", QStringLiteral("req-%1").arg(employeeRequests.size())}}));
        } else if (r.method == "GET" && path.startsWith(QLatin1String("api/employee_requests/"))) {
            QJsonObject data{{"id", path.section('/', -1)}};
            if (!approvedEmployee.isEmpty())
                data.insert(QStringLiteral("employee_id"), approvedEmployee);
            send(s, 200, ok(200, data));
        } else if (r.method == "PATCH" && path.startsWith(QLatin1String("api/employees/"))) {
            send(s, 200, ok(200, QJsonObject{{"id", path.section('/', 2, 2)}}));
        } else {
            send(s, 404, errorBody(404, QStringLiteral("not found")));
        }
    }

    QTemporaryDir m_dir;
    QString m_certFile;
    QSslServer m_server;
    QList<QTcpSocket*> m_open;
};

} // namespace vc::webservices::test

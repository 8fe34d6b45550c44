#pragma once
// A stand-in of MASTER's web API for the tests, over the HTTPS stand-in: the log-in and its
// ticket, the accounting objects, the personnel cards, passports and issuing organisations read
// in pages (the token of the next page), and the three imports, which keep what they were sent.
// Every call but the log-in needs the ticket. A fault given for a path answers the next call of
// it so, once.
#include "webservices/tests/WebTestServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

namespace vc::webservices::test {

class MasterTestServer {
public:
    WebTestServer http;
    QString user = QStringLiteral("buh"), password = QStringLiteral("p\"ass\\word");
    QString ticket = QStringLiteral("TICKET-1");
    QJsonArray objects;                   // OBJ elements
    QList<QJsonObject> cards;             // KDK, by their order
    QList<QJsonObject> documents;         // KDKD
    QList<QJsonObject> organisations;     // OPD
    QList<QJsonArray> kdkPackages, kdkdPackages, opdPackages; // as received
    QMap<QString, WebTestAnswer> faults;  // path → the next answer of it
    int pageSize = 2;
    QString kdkSuccess = QStringLiteral("True"), opdSuccess = QStringLiteral("true");

    MasterTestServer()
    {
        http.handler = [this](const WebTestRequest& r) { return answer(r); };
    }
    QString root() const { return http.root(); }

private:
    static QByteArray json(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

    WebTestAnswer page(const WebTestRequest& r, const QList<QJsonObject>& all, const QString& success)
    {
        const QJsonObject body = QJsonDocument::fromJson(r.body).object();
        int from = 0;
        if (body.contains(QStringLiteral("Token")))
            from = body.value(QStringLiteral("Token")).toString().mid(5).toInt();
        else if (body.value(QStringLiteral("ReceivingParams")).toObject().value(QStringLiteral("ReceivingStrategy")).toString() != QLatin1String("All"))
            return {200, json({{"IsSuccess", "False"}})};
        QJsonArray data;
        for (int i = from; i < std::min<int>(from + pageSize, all.size()); ++i)
            data.append(all[i]);
        const QString next = from + pageSize < all.size() ? QStringLiteral("page-%1").arg(from + pageSize) : QString();
        return {200, json({{"IsSuccess", success}, {"Data", data}, {"NextToken", next}})};
    }

    static void keep(QList<QJsonObject>& into, const QJsonArray& data, const char* idName)
    {
        for (const QJsonValue& v : data) {
            const QJsonObject o = v.toObject();
            const QString id = o.value(QString::fromLatin1(idName)).toString();
            auto it = std::find_if(into.begin(), into.end(), [&](const QJsonObject& c) { return c.value(QString::fromLatin1(idName)).toString() == id; });
            if (it != into.end())
                *it = o;
            else
                into.append(o);
        }
    }

    WebTestAnswer answer(const WebTestRequest& r)
    {
        const QString path = r.path;
        if (faults.contains(path))
            return faults.take(path);
        if (r.method != "POST")
            return {405, "{}"};
        const QJsonObject body = QJsonDocument::fromJson(r.body).object();
        if (path == QLatin1String("/WS/api/LOGIN")) {
            if (body.value(QStringLiteral("login")).toString() == user && body.value(QStringLiteral("password")).toString() == password)
                return {200, json({{"Success", "True"}, {"Ticket", ticket}})};
            return {200, json({{"Success", "False"}})};
        }
        if (r.headers.value("ticket") != ticket.toUtf8())
            return {401, "{\"Message\":\"no ticket\"}"};
        if (path == QLatin1String("/ws/api/DT.EXPORT._A01_OBJ_.RECEIVE_PACKAGE_"))
            return {200, json({{"IsSuccess", "True"}, {"Data", objects}, {"NextToken", ""}})};
        if (path == QLatin1String("/ws/api/DT.EXPORT._A01_KDK_.RECEIVE_PACKAGE_"))
            return page(r, cards, kdkSuccess);
        if (path == QLatin1String("/ws/api/DT.EXPORT._A01_KDKD_.RECEIVE_PACKAGE_"))
            return page(r, documents, kdkSuccess);
        if (path == QLatin1String("/ws/api/DT.EXPORT._A01_OPD_.RECEIVE_PACKAGE_"))
            return page(r, organisations, opdSuccess);
        const QJsonArray data = body.value(QStringLiteral("Data")).toArray();
        if (path == QLatin1String("/ws/api/DT.IMPORT._A01_I__KDK_")) {
            kdkPackages.append(data);
            QJsonArray stored;
            for (const QJsonValue& v : data) {
                QJsonObject o = v.toObject();
                // the employee id is MASTER's own: a card keeps the one it was given
                for (const QJsonObject& c : cards)
                    if (c.value(QStringLiteral("Id")) == o.value(QStringLiteral("Id")) && !c.value(QStringLiteral("EmployeeId")).toString().isEmpty())
                        o.insert(QStringLiteral("EmployeeId"), c.value(QStringLiteral("EmployeeId")));
                if (o.value(QStringLiteral("EmployeeId")).toString().isEmpty())
                    o.insert(QStringLiteral("EmployeeId"), QStringLiteral("EMP-") + o.value(QStringLiteral("Id")).toString());
                stored.append(o);
            }
            keep(cards, stored, "Id");
            return {200, json({{"Status", "Success"}})};
        }
        if (path == QLatin1String("/ws/api/DT.IMPORT._A01_I__KDKD_")) {
            kdkdPackages.append(data);
            keep(documents, data, "Identifier");
            return {200, json({{"Status", "Success"}})};
        }
        if (path == QLatin1String("/ws/api/DT.IMPORT._A01_I__OPD_")) {
            opdPackages.append(data);
            keep(organisations, data, "Id");
            return {200, json({{"Status", "Success"}})};
        }
        return {404, "{}"};
    }
};

} // namespace vc::webservices::test

#pragma once
// A stand-in of the CPD registers for the tests, over the HTTPS stand-in: the published report's
// query interface (the conditions of the query read: names, numbers, years), the register site
// (its page with the form's token, and its answer for one certificate number) and the ministry's
// interface (the course's dates).
#include "webservices/tests/WebTestServer.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace vc::webservices::test {

struct CpdPlanted {
    QString course, points, last, first, middle, number;
    QDate issued;
    QString fullName() const { return last + QLatin1Char(' ') + first + QLatin1Char(' ') + middle; }
};

class CpdTestServer {
public:
    WebTestServer http;
    QList<CpdPlanted> certificates;
    QString siteNumber; // the one number the register site knows
    QMap<QString, WebTestAnswer> faults; // path → the next answer of it
    QString csrf = QStringLiteral("tok-123");

    CpdTestServer()
    {
        http.handler = [this](const WebTestRequest& r) { return answer(r); };
    }

    // The values of the query's condition on a property (the literals, as sent).
    static QStringList conditionValues(const QJsonObject& query, const QString& property)
    {
        QStringList out;
        const QJsonArray where = query.value("queries").toArray().at(0).toObject().value("Query").toObject().value("Commands").toArray()
                                     .at(0).toObject().value("SemanticQueryDataShapeCommand").toObject().value("Query").toObject()
                                     .value("Where").toArray();
        for (const QJsonValue& w : where) {
            const QJsonObject in = w.toObject().value("Condition").toObject().value("In").toObject();
            if (in.value("Expressions").toArray().at(0).toObject().value("Column").toObject().value("Property").toString() != property)
                continue;
            for (const QJsonValue& v : in.value("Values").toArray())
                out << v.toArray().at(0).toObject().value("Literal").toObject().value("Value").toString();
        }
        return out;
    }

    // A text as the report's query quotes it.
    static QString literal(QString s) { return QLatin1Char('\'') + s.replace(QStringLiteral("'"), QStringLiteral("''")) + QLatin1Char('\''); }

private:
    static QString unquote(QString s)
    {
        if (s.startsWith(QLatin1Char('\'')) && s.endsWith(QLatin1Char('\'')))
            s = s.mid(1, s.size() - 2);
        return s.replace(QStringLiteral("''"), QStringLiteral("'"));
    }

    WebTestAnswer answer(const WebTestRequest& r)
    {
        if (faults.contains(r.path))
            return faults.take(r.path);
        if (r.method == "POST" && r.path == QLatin1String("/public/reports/querydata")) {
            if (r.headers.value("x-powerbi-resourcekey") != "3c0f1a2d-7e5b-4c9a-a1f0-6d2e9b7c4a58")
                return {403, "{}"};
            const QJsonObject q = QJsonDocument::fromJson(r.body).object();
            const QStringList names = conditionValues(q, QStringLiteral("user_full_name"));
            const QStringList numbers = conditionValues(q, QStringLiteral("code"));
            const QStringList years = conditionValues(q, QStringLiteral("Рік"));
            QJsonArray d0, d1, d2, d3, d4, d5, rows;
            for (const CpdPlanted& c : certificates) {
                if (!names.isEmpty() && unquote(names.first()) != c.fullName())
                    continue;
                if (!numbers.isEmpty() && unquote(numbers.first()) != c.number)
                    continue;
                if (!years.isEmpty() && !years.contains(QString::number(c.issued.year()) + QLatin1Char('L')))
                    continue;
                d0.append(c.course);
                d1.append(c.points);
                d2.append(c.last);
                d3.append(c.first);
                d4.append(c.middle);
                d5.append(c.number);
                rows.append(QJsonObject{{"C", QJsonArray{0, 1, QString::number(QDateTime(c.issued, QTime(10, 0), Qt::UTC).toMSecsSinceEpoch())}}});
            }
            const QJsonObject ds{{"ValueDicts", QJsonObject{{"D0", d0}, {"D1", d1}, {"D2", d2}, {"D3", d3}, {"D4", d4}, {"D5", d5}}},
                                 {"PH", QJsonArray{QJsonObject{{"DM0", rows}}}}};
            const QJsonObject result{
                {"results", QJsonArray{QJsonObject{{"result", QJsonObject{{"data", QJsonObject{{"dsr", QJsonObject{{"DS", QJsonArray{ds}}}}}}}}}}}};
            return {200, QJsonDocument(result).toJson(QJsonDocument::Compact)};
        }
        if (r.method == "GET" && r.path == QLatin1String("/"))
            return {200, "<html><head><meta name=\"csrf-token\" content=\"" + csrf.toUtf8() + "\"></head></html>", "text/html"};
        if (r.method == "POST" && r.path == QLatin1String("/js/ajax/action.php")) {
            if (r.headers.value("x-csrf-token") != csrf.toUtf8())
                return {419, "{}"};
            const QUrlQuery form(QString::fromUtf8(r.body));
            QString number;
            for (int i = 1; i <= 4; ++i)
                number += (i > 1 ? QStringLiteral("-") : QString()) + form.queryItemValue(QStringLiteral("part%1").arg(i), QUrl::FullyDecoded);
            if (siteNumber.isEmpty() || number != siteNumber)
                return {200, "{\"error\":\"1\",\"html\":\"\"}"};
            return {200, QStringLiteral("{\"error\":\"0\",\"html\":\"<p>Тренінг: Невідкладна допомога</p><p>Кількість балів: 15 </p>"
                                        "<p>Сертифікат виписано на: Коваль Ольга Іванівна</p><p>Спеціальності за якими проходило "
                                        "навчання:<br>Терапія, Педіатрія</p>\"}")
                             .toUtf8()};
        }
        if (r.method == "GET" && r.path == QLatin1String("/cdp-api/public/event-widgets/filter-all"))
            return {200, "{\"content\":[{\"startDate\":\"2023-03-01T00:00:00\",\"endDate\":\"2023-03-03T00:00:00\"}]}"};
        return {404, "{}"};
    }
};

} // namespace vc::webservices::test

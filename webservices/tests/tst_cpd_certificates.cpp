// The look-up of CPD certificates against stand-ins of the registers on this computer: the
// report's query written by the JSON writer (a name with an apostrophe or a quote stays a value,
// the year condition only when asked), its answer read, the register site's answer for a number
// the report lacks, and each failure told in Ukrainian.
#include "core/tests/support/TestMain.h"
#include "webservices/Certificates.h"
#include "webservices/tests/CpdTestServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QtTest>

using namespace vc;
using namespace vc::webservices;

class TestCpdCertificates : public QObject {
    Q_OBJECT
    vc::webservices::test::CpdTestServer* server = nullptr;
    const QString number = QStringLiteral("ABCD-EFGH-1234567-890123");

    void configure(int timeoutMs = 800)
    {
        SetCpdConfig({server->http.root(), server->http.root(), server->http.root(), timeoutMs, server->http.certFile()});
    }

private slots:
    void initTestCase()
    {
        server = new vc::webservices::test::CpdTestServer;
        QVERIFY(server->http.ok());
        configure();
        server->certificates = {
            {QStringLiteral("Курс А"), QStringLiteral("10"), QStringLiteral("Об'єдкова"), QStringLiteral("Зоя"), QStringLiteral("\"Іванівна\""),
             QStringLiteral("AAAA-BBBB-1111111-000001"), QDate(2023, 4, 5)},
            {QStringLiteral("Курс Б"), QStringLiteral("5"), QStringLiteral("Об'єдкова"), QStringLiteral("Зоя"), QStringLiteral("\"Іванівна\""),
             QStringLiteral("AAAA-BBBB-1111111-000002"), QDate(2024, 1, 9)},
            {QStringLiteral("Курс В"), QStringLiteral("20"), QStringLiteral("Об'єдкова"), QStringLiteral("Зоя"), QStringLiteral("\"Іванівна\""),
             QStringLiteral("AAAA-BBBB-1111111-000003"), QDate(2023, 11, 30)},
            {QStringLiteral("Курс Г"), QStringLiteral("8"), QStringLiteral("Петренко"), QStringLiteral("Іван"), QStringLiteral("Петрович"),
             QStringLiteral("CCCC-DDDD-2222222-000004"), QDate(2022, 2, 2)}};
        server->siteNumber = number;
    }
    void cleanupTestCase()
    {
        ResetCpdConfig();
        delete server;
    }

    // The query: the top's members in their order; the name a value between the report's quotes
    // (an apostrophe doubled, a double quote escaped by the writer); the years only when asked.
    void query()
    {
        TCertificate c;
        const QString name = QStringLiteral("Об'єдкова Зоя \"Іванівна\"");
        const QByteArray text = c.BuildQuery(name, QString());
        QVERIFY(text.startsWith("{\"version\":\"1.0.0\",\"queries\":["));
        QVERIFY(text.endsWith(",\"cancelQueries\":[],\"modelId\":8341757}"));
        const QJsonObject q = QJsonDocument::fromJson(text).object();
        QCOMPARE(vc::webservices::test::CpdTestServer::conditionValues(q, QStringLiteral("user_full_name")),
                 QStringList{QStringLiteral("'Об''єдкова Зоя \"Іванівна\"'")});
        QVERIFY(vc::webservices::test::CpdTestServer::conditionValues(q, QStringLiteral("Рік")).isEmpty());
        c.AddYearToFilter(QStringLiteral("2023"));
        c.AddYearToFilter(QString());
        const QJsonObject withYear = QJsonDocument::fromJson(c.BuildQuery(QString(), number)).object();
        QCOMPARE(vc::webservices::test::CpdTestServer::conditionValues(withYear, QStringLiteral("Рік")), QStringList{QStringLiteral("2023L")});
        QCOMPARE(vc::webservices::test::CpdTestServer::conditionValues(withYear, QStringLiteral("code")), QStringList{"'" + number + "'"});
        QVERIFY(vc::webservices::test::CpdTestServer::conditionValues(withYear, QStringLiteral("user_full_name")).isEmpty());
        QCOMPARE(TCertificate::CertificateNumberPart(number, 3), QStringLiteral("1234567"));
        QCOMPARE(TCertificate::CertificateNumberPart(number.left(23), 1), QString());
    }

    // By the name: three courses with the holder's names and their dates; a year narrows them.
    void byName()
    {
        TCertificate c;
        QCOMPARE(c.LoadData(QStringLiteral("Об'єдкова Зоя \"Іванівна\""), QString()), 0);
        const TRecArray found = c.GetDataSet();
        QVERIFY2(!c.IsError(), qPrintable(c.ErrorText()));
        QVERIFY(c.IsNHSULoad());
        QCOMPARE(found.size(), 3);
        QCOMPARE(found[1].CourseName, QStringLiteral("Курс Б"));
        QCOMPARE(found[1].Lastname, QStringLiteral("Об'єдкова"));
        QCOMPARE(found[1].Middlename, QStringLiteral("\"Іванівна\""));
        QCOMPARE(found[1].TimeCreated, QStringLiteral("09.01.2024"));
        QCOMPARE(c.GetDataSet().size(), 3); // read twice, the same rows

        TCertificate y;
        y.AddYearToFilter(QStringLiteral("2023"));
        y.LoadData(QStringLiteral("Об'єдкова Зоя \"Іванівна\""), QString());
        QCOMPARE(y.GetDataSet().size(), 2);
        QCOMPARE(TCertificate().LoadData(QString(), QString()), 1);
    }

    // A number the report lacks: the register site's certificate, with the ministry's dates.
    void byNumberFromTheSite()
    {
        TCertificate c;
        c.LoadData(QString(), number);
        const TRecArray found = c.GetDataSet();
        QVERIFY2(!c.IsError(), qPrintable(c.ErrorText()));
        QVERIFY(!c.IsNHSULoad());
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].CourseName, QStringLiteral("Невідкладна допомога"));
        QCOMPARE(found[0].typeCourse, QStringLiteral("Тренінг"));
        QCOMPARE(found[0].PointsBPR, QStringLiteral("15"));
        QCOMPARE(found[0].Lastname, QStringLiteral("Коваль"));
        QCOMPARE(found[0].Middlename, QStringLiteral("Іванівна"));
        QCOMPARE(found[0].SpecName, QStringLiteral("Терапія"));
        QCOMPARE(found[0].startDate, QStringLiteral("2023-03-01"));
        QCOMPARE(found[0].CustomCert, number);
        // a number known to nobody: nothing, and no error
        TCertificate none;
        none.LoadData(QString(), QStringLiteral("ZZZZ-ZZZZ-0000000-000000"));
        QVERIFY(none.GetDataSet().isEmpty());
        QVERIFY(!none.IsError());
    }

    // Failures, each told in the user's words; nothing found from them.
    void failures()
    {
        const QString path = QStringLiteral("/public/reports/querydata");
        const struct {
            vc::webservices::test::WebTestAnswer answer;
            QString text;
        } cases[] = {{{500, "{}"}, QStringLiteral("Помилка HTTP: 500")},
                     {{0, {}}, QStringLiteral("Не вдалося підключитися до сервера (таймаут).")},
                     {{200, "{\"results\": ["}, QStringLiteral("Empty answer")}};
        for (const auto& f : cases) {
            server->faults.insert(path, f.answer);
            TCertificate c;
            c.LoadData(QStringLiteral("Петренко Іван Петрович"), QString());
            QVERIFY(c.GetDataSet().isEmpty());
            QVERIFY(c.IsError());
            QCOMPARE(c.ErrorText(), f.text);
        }
        // a port nobody listens on
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        SetCpdConfig({QStringLiteral("https://127.0.0.1:%1").arg(port), QString(), QString(), 800, server->http.certFile()});
        TCertificate c;
        c.LoadData(QStringLiteral("Петренко Іван Петрович"), QString());
        QCOMPARE(c.ErrorText(), QStringLiteral("Сервер відхилив з'єднання."));
        configure();
    }
};

VC_TEST_GUILESS_MAIN(TestCpdCertificates)
#include "tst_cpd_certificates.moc"

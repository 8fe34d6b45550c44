// The national health service's staff API against a stand-in on this computer: the requests it
// sends, the vocabulary kept for the run, and each refusal told without anything kept wrongly.
#include "core/tests/support/TestMain.h"
#include "webservices/NhsuStaff.h"
#include "webservices/NhsuStaffReport.h"
#include "core/tests/support/TestPaths.h"
#include "webservices/WebHttp.h"
#include "webservices/tests/WebTestServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QtTest>

using namespace vc;
using namespace vc::webservices;
using vc::webservices::test::WebTestAnswer;
using vc::webservices::test::WebTestRequest;

class TestNhsuStaff : public QObject {
    Q_OBJECT

    vc::webservices::test::WebTestServer* server = nullptr;
    QByteArray vocabulary;
    WebTestAnswer uploadAnswer{200, "{}"};

private slots:
    void initTestCase()
    {
        server = new vc::webservices::test::WebTestServer;
        QVERIFY(server->ok());
        SetNhsuConfig({server->root(), QStringLiteral("key-from-settings"), 500, server->certFile()});
        server->handler = [this](const WebTestRequest& r) -> WebTestAnswer {
            if (r.path == QLatin1String("/api/staff/vocabulary") && r.method == "GET")
                return {vocabulary.isEmpty() ? 503 : 200, vocabulary};
            if (r.path == QLatin1String("/api/staff/upload")) {
                if (r.headers.value("api-key") != "key-from-settings")
                    return {401, "{\"error\":\"no key\"}"};
                return uploadAnswer;
            }
            return {404, "{\"error\":\"not found\"}"};
        };
    }
    void cleanupTestCase()
    {
        ResetNhsuConfig();
        TStaffPositionsService::Reset();
        delete server;
    }

    // Unreachable first: the list keeps its lines and nothing is cached; then the vocabulary is
    // loaded once and ordered by name, then identifier as text; an empty name is no line.
    void vocabulary_loadOrderAndRetry()
    {
        TStaffPositionsService::Reset();
        vocabulary.clear();
        QStringList list{QStringLiteral("old=line")};
        TStaffPositionsService::GetPositionList(list);
        QCOMPARE(list, QStringList{QStringLiteral("old=line")});
        QVERIFY(!TStaffPositionsService::LastError().isEmpty());

        vocabulary = QStringLiteral("{\"data\":{\"7\":\"Лікар\",\"12\":\"Лікар\",\"3\":\"Аптекар\",\"5\":\"\",\"9\":42}}").toUtf8();
        server->requests.clear();
        TStaffPositionsService::GetPositionList(list);
        QCOMPARE(list, (QStringList{QStringLiteral("9=42"), QStringLiteral("3=Аптекар"), QStringLiteral("12=Лікар"),
                                    QStringLiteral("7=Лікар")}));
        QCOMPARE(TStaffPositionsService::GetValueById(QStringLiteral("5")), QString());
        QCOMPARE(TStaffPositionsService::GetValueById(QStringLiteral("3")), QStringLiteral("Аптекар"));
        QCOMPARE(TStaffPositionsService::GetIdByValue(QStringLiteral("Аптекар")), QStringLiteral("3"));
        QStringList items;
        TStaffPositionsService::FillCombobox(items);
        TStaffPositionsService::FillCombobox(items);
        QCOMPARE(items.size(), 10);
        QCOMPARE(items.first(), QStringLiteral(""));
        // the vocabulary was asked once, without a key
        QCOMPARE(server->requestsTo("GET", QStringLiteral("/api/staff/vocabulary")).size(), 1);
        QVERIFY(!server->requests.first().headers.contains("api-key"));
    }

    // A vocabulary that cannot be read is a failed load told in Ukrainian; the next use asks again.
    void vocabulary_malformed()
    {
        TStaffPositionsService::Reset();
        vocabulary = "{\"data\": [1, 2";
        QStringList list{QStringLiteral("x=y")};
        TStaffPositionsService::GetPositionList(list);
        QCOMPARE(list, QStringList{QStringLiteral("x=y")});
        QVERIFY(TStaffPositionsService::LastError().contains(QStringLiteral("неможливо прочитати")));
        // an identifier given twice (once written with an escape) fails the load; equal names
        // inside a value or outside "data" do not
        vocabulary = "{\"data\": {\"7\": \"Лікар\", \"12\": \"Водій\", \"\\u0037\": \"Сестра\"}}";
        TStaffPositionsService::GetPositionList(list);
        QCOMPARE(list, QStringList{QStringLiteral("x=y")});
        QVERIFY2(TStaffPositionsService::LastError().contains(QStringLiteral("повторений ідентифікатор посади \"7\"")),
                 qPrintable(TStaffPositionsService::LastError()));
        vocabulary = "{\"meta\":{\"a\":1,\"a\":[2,{\"b\":\"}\"}]},\"data\":{\"1\":\"Лікар\",\"2\":{\"x\":1,\"x\":2}}}";
        TStaffPositionsService::GetPositionList(list);
        QCOMPARE(list, (QStringList{QStringLiteral("2={\"x\":2}"), QStringLiteral("1=Лікар")}));
        TStaffPositionsService::Reset();
        vocabulary = "{\"data\":{\"1\":\"Лікар\"}}";
        TStaffPositionsService::GetPositionList(list);
        QCOMPARE(list, QStringList{QStringLiteral("1=Лікар")});
    }

    // The upload's body: the members in their order, values escaped by the writer, the file as one
    // line of Base64; the key from the settings in the header. Only 200 is success.
    void upload_bodyAndStatuses()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        QByteArray bytes(200, 'x');
        bytes[0] = char(0xFF);
        file.write(bytes);
        file.flush();
        server->requests.clear();
        uploadAnswer = {200, "{}"};
        QString error = QStringLiteral("untouched");
        QVERIFY(TStaffNSZUService::CreateStaff(file.fileName(), QStringLiteral("rt\"1\\"), QStringLiteral("client"),
                                               QStringLiteral("01234567"), QStringLiteral("2024-07-01"), error));
        QCOMPARE(error, QStringLiteral("untouched"));
        const auto sent = server->requestsTo("POST", QStringLiteral("/api/staff/upload"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].headers.value("content-type"), QByteArray("application/json"));
        QCOMPARE(sent[0].body.left(20), QByteArray("{\"refresh_token\":\"rt"));
        const QJsonObject o = QJsonDocument::fromJson(sent[0].body).object();
        QCOMPARE(o.value("refresh_token").toString(), QStringLiteral("rt\"1\\"));
        QCOMPARE(o.value("data").toString().toLatin1(), bytes.toBase64());
        QVERIFY(!sent[0].body.contains("\n"));
        const QList<QByteArray> order{"\"refresh_token\"", "\"client_id\"", "\"edrpou\"", "\"date\"", "\"data\""};
        int at = -1;
        for (const QByteArray& m : order) {
            const int i = sent[0].body.indexOf(m);
            QVERIFY2(i > at, m.constData());
            at = i;
        }

        // refusals: the answer's body is the error; no answer: the time-out told in Ukrainian
        const struct {
            int status;
            QByteArray body;
        } refusals[] = {{201, "{\"created\":true}"}, {401, "{\"error\":\"unauthorized\"}"}, {422, "{\"error\":{\"date\":\"invalid\"}}"},
                        {500, "Internal Server Error"}};
        for (const auto& r : refusals) {
            uploadAnswer = {r.status, r.body};
            error.clear();
            QVERIFY(!TStaffNSZUService::CreateStaff(file.fileName(), QStringLiteral("rt"), QStringLiteral("c"), QStringLiteral("1"),
                                                    QStringLiteral("2024-07-01"), error));
            QCOMPARE(error, QString::fromUtf8(r.body));
        }
        uploadAnswer = {0, {}};
        QVERIFY(!TStaffNSZUService::CreateStaff(file.fileName(), QStringLiteral("rt"), QStringLiteral("c"), QStringLiteral("1"),
                                                QStringLiteral("2024-07-01"), error));
        QVERIFY2(error.contains(QStringLiteral("не відповів")), qPrintable(error));
    }

    // The staff download hands out the body even on a refusal.
    void staff_download()
    {
        uploadAnswer = {404, "{\"error\":\"no staff\"}"};
        QString response;
        QVERIFY(!TStaffNSZUService::GetStaff(QStringLiteral("rt"), QStringLiteral("c"), QStringLiteral("2024-07-01"), response));
        QCOMPARE(response, QStringLiteral("{\"error\":\"no staff\"}"));
        uploadAnswer = {200, "{\"data\":[]}"};
        QVERIFY(TStaffNSZUService::GetStaff(QStringLiteral("rt"), QStringLiteral("c"), QStringLiteral("2024-07-01"), response));
        const auto sent = server->requestsTo("GET", QStringLiteral("/api/staff/upload"));
        QCOMPARE(QJsonDocument::fromJson(sent.last().body).object().keys().size(), 3);
    }

    // The printout's cells: the code beside the name only when there is a name, the headings
    // dated, the rows from the fifth sheet row; the template is ours in Dot/.
    void printSheet()
    {
        const QList<TNhsuReportRow> rows{{QStringLiteral("Лікар"), 3, 2.5, QStringLiteral("1")},
                                         {QStringLiteral("Водій"), 0, 0, QString()}};
        const TNhsuPrintSheet s = NhsuStaffPrintSheet(rows, QStringLiteral("КНП \"Лікарня\""), QStringLiteral("01234567"),
                                                      QDate(2024, 7, 1));
        QCOMPARE(s.cells.size(), 4);
        const auto cell = [&s](int col, int row) {
            for (const TNhsuPrintCell& c : s.cells)
                if (c.col == col && c.row == row)
                    return c.text;
            return QStringLiteral("<none>");
        };
        QCOMPARE(cell(1, 2), QStringLiteral("КНП \"Лікарня\"")); // B3
        QCOMPARE(cell(0, 2), QStringLiteral("01234567"));          // A3
        QCOMPARE(cell(1, 3), QStringLiteral("Фактична чисельність станом на 01.07.2024 року"));
        QCOMPARE(cell(2, 3), QStringLiteral("Чисельність в еквіваленті повної зайнятості станом на 01.07.2024 року"));
        QCOMPARE(s.rows.size(), 2);
        QCOMPARE(s.rows[0], (QVariantList{QStringLiteral("Лікар"), 3.0, 2.5}));
        QCOMPARE(kNhsuPrintFirstRow, 5);
        const TNhsuPrintSheet unnamed = NhsuStaffPrintSheet(rows, QString(), QStringLiteral("01234567"), QDate(2024, 7, 1));
        QCOMPARE(unnamed.cells.size(), 3);
        for (const TNhsuPrintCell& c : unnamed.cells)
            QVERIFY(!(c.col == 0 && c.row == 2));
        QVERIFY(QFileInfo::exists(vc::test::sourceDir() + QStringLiteral("/Dot/staff.fods")));
    }

    // Only HTTPS leaves this computer; the certificate is checked.
    void addresses()
    {
        QString why;
        QVERIFY(!WebAddressAllowed(QStringLiteral("http://nhsu.example.org/api"), &why));
        QVERIFY(why.contains(QStringLiteral("не захищена")));
        QVERIFY(WebAddressAllowed(QStringLiteral("http://127.0.0.1:8080/api")));
        QVERIFY(WebAddressAllowed(QStringLiteral("https://nhsu.example.org/api")));
        TWebRequest r;
        r.url = server->root() + QStringLiteral("/api/staff/vocabulary");
        r.timeoutMs = 2000; // no CA file: the stand-in's certificate is not trusted
        const TWebAnswer a = WebSend(r);
        QVERIFY(!a.answered);
        QVERIFY2(a.transportError.contains(QStringLiteral("сертифікат")), qPrintable(a.transportError));
    }
};

VC_TEST_GUILESS_MAIN(TestNhsuStaff)
#include "tst_nhsu_staff.moc"

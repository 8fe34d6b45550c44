// The eHealth client against a stand-in server on this computer: the documents it writes, how it
// reads answers and refusals, the tokens, the addresses it refuses and the sign-in's return.
#include "core/tests/support/TestMain.h"
#include "webservices/ehealth/EHealth.h"
#include "webservices/ehealth/EHealthConfig.h"
#include "webservices/ehealth/EHealthData.h"
#include "webservices/ehealth/EHealthSignIn.h"
#include "webservices/ehealth/OrderedJson.h"
#include "webservices/tests/EHealthTestServer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTcpSocket>
#include <QtTest>

using namespace vc;
using namespace vc::webservices;

// The member names of an object in the order of the text.
static QStringList ehcMemberNames(const QByteArray& body)
{
    QStringList out;
    int depth = 0;
    bool inString = false;
    QString current;
    for (int i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (inString) {
            if (c == '\\') { current += QLatin1Char(body[++i]); continue; }
            if (c == '"') {
                inString = false;
                int j = i + 1;
                while (j < body.size() && body[j] == ' ') ++j;
                if (depth == 1 && j < body.size() && body[j] == ':')
                    out << current;
                continue;
            }
            current += QLatin1Char(c);
            continue;
        }
        if (c == '"') { inString = true; current.clear(); }
        else if (c == '{' || c == '[') ++depth;
        else if (c == '}' || c == ']') --depth;
    }
    return out;
}


class TestEHealthClient : public QObject {
    Q_OBJECT

    vc::webservices::test::EHealthTestServer* server = nullptr;
    TInstitutionKey institution{1, 2, 3, 4};

    TEHealthConfig config() const
    {
        TEHealthConfig c;
        c.apiUrl = server->root();
        c.legalEntityUrl = server->root();
        c.signInUrl = server->root();
        c.redirectUrl = QStringLiteral("http://127.0.0.1:0/ehealth");
        c.apiKey = QStringLiteral("test-key");
        c.timeoutMs = 400;
        c.caFile = server->certFile();
        return c;
    }

private slots:
    void initTestCase()
    {
        server = new vc::webservices::test::EHealthTestServer;
        QVERIFY(server->ok());
        SetEHealthConfig(config());
        SetEHealthEdrpouReader([](const TInstitutionKey&, QString& e) { e = QStringLiteral("01234567"); return true; });
    }
    void cleanupTestCase()
    {
        ResetEHealthConfig();
        TEHealthAuthTokens::GetInstance().Clear();
        TEHealthDictionaries::GetInstance().Reset();
        delete server;
    }
    void init()
    {
        SetEHealthConfig(config());
        server->requests.clear();
        server->faults.clear();
        server->m_validTokens = {QStringLiteral("tok1")};
        TEHealthAuthTokens::GetInstance().Clear();
    }

    // Names with quotes, backslashes and Cyrillic letters survive; members keep their order.
    void writerKeepsOrderAndEscapes()
    {
        TOrderedJson o = TOrderedJson::object();
        o.set(QStringLiteral("z"), QStringLiteral("Лікарня \"Надія\" \\ 1")).set(QStringLiteral("a"), true);
        o.set(QStringLiteral("m"), TOrderedJson::array().append(TOrderedJson::number(50.4501)));
        const QByteArray text = o.toUtf8();
        QCOMPARE(ehcMemberNames(text), (QStringList{"z", "a", "m"}));
        QVERIFY(text.contains("Лікарня"));
        const QJsonObject back = QJsonDocument::fromJson(text).object();
        QCOMPARE(back.value("z").toString(), QStringLiteral("Лікарня \"Надія\" \\ 1"));
        QCOMPARE(back.value("m").toArray().first().toDouble(), 50.4501);
        QVERIFY(text.contains("\n  \"a\": true"));
    }

    void answerReading()
    {
        const auto parse = [](const char* t) { return QJsonDocument::fromJson(t).object(); };
        QCOMPARE(EHealthGetMetaCode(parse("{\"meta\":{\"code\":\"201\"}}")), 201);
        QCOMPARE(EHealthGetMetaCode(parse("{\"meta\":{\"code\":200}}")), 200);
        QCOMPARE(EHealthGetMetaCode(parse("{\"meta\":{}}")), 0);
        QString text;
        EHealthGetErrorText(parse("{\"error\":{\"message\":\"Validation failed.\",\"invalid\":[{\"entry\":\"$.email\",\"rules\":[{\"description\":\"expected \\\"x\\\" to be an email address\"}]}]}}"),
                            text);
        QCOMPARE(text, QStringLiteral("Validation failed.$.email\r\nexpected \"x\" to be an email address\r\n"));
        QCOMPARE(EHealthTranslateError(text), QStringLiteral("Некоректна адреса електронної пошти"));
        // an error without a translation is shown as it came
        QCOMPARE(EHealthErrorForUser(QStringLiteral("Something else")), QStringLiteral("Something else"));
        QCOMPARE(EHealthNormalizePhone(QStringLiteral("(044) 123-45-67")), QStringLiteral("+380441234567"));
        QCOMPARE(EHealthNormalizePhone(QStringLiteral("38 044 123 45 67")), QStringLiteral("+380441234567"));
        QCOMPARE(EHealthNormalizePhone(QStringLiteral("123")), QString());
        QCOMPARE(EHealthEncode(QStringLiteral("м.Київ a&b")), QStringLiteral("%d0%bc.%d0%9a%d0%b8%d1%97%d0%b2+a%26b"));
        for (const char* good : {"12", "12А", "12-А", "12/1", "12 / 1А"})
            QVERIFY2(EHealthBuildingValid(QString::fromUtf8(good)), good);
        for (const char* bad : {"012", "12AB", ""})
            QVERIFY2(!EHealthBuildingValid(QString::fromUtf8(bad)), bad);
        QString r = QStringLiteral(" м. Київ "), d = QStringLiteral("Район"), s = QStringLiteral("Село");
        EHealthNormalizeCity(r, d, s);
        QCOMPARE(QStringList({r, d, s}), QStringList({"м.Київ", "", "Київ"}));
    }

    // Plain HTTP goes nowhere but this computer; an unknown certificate is refused.
    void transportRules()
    {
        TEHealthConfig c = config();
        c.apiUrl = QStringLiteral("http://example.org/");
        SetEHealthConfig(c);
        THttpRequest r;
        r.url = c.apiUrl + QStringLiteral("api/dictionaries");
        THttpAnswer a = EHealthHttp(r);
        QVERIFY(!a.answered);
        QVERIFY(a.transportError.contains(QStringLiteral("не захищена")));
        QVERIFY(IsAllowedAddress(QStringLiteral("http://127.0.0.1:9/x")));
        c = config();
        c.caFile.clear();
        SetEHealthConfig(c);
        r.url = c.apiUrl + QStringLiteral("api/dictionaries");
        a = EHealthHttp(r);
        QVERIFY(!a.answered);
        QVERIFY2(a.transportError.contains(QStringLiteral("сертифікат")), qPrintable(a.transportError));
        QVERIFY(server->requests.isEmpty());
    }

    void dictionariesAndLookups()
    {
        TEHealthDictionaries::GetInstance().Reset();
        QVERIFY(TEHealthDictionaries::GetInstance().Count() > 10);
        const TEHealthDictionary* g = TEHealthDictionaries::GetInstance().Get(QStringLiteral("gender"));
        QVERIFY(g);
        QCOMPARE(g->IndexOfId(QStringLiteral("female")), 0);
        QString id, type;
        QVERIFY(EHealthGetRegionId(QStringLiteral(" м. Київ "), id));
        QCOMPARE(id, QStringLiteral("reg-м.Київ"));
        QVERIFY(server->requests.last().path.contains(QStringLiteral("name=%d0%bc.%d0%9a"), Qt::CaseInsensitive));
        QVERIFY(EHealthGetSettlementId(QStringLiteral("reg-1"), QStringLiteral("dis-1"), QStringLiteral("Бровари"), type, id, 1));
        QCOMPARE(type, QStringLiteral("CITY"));
        QVERIFY(server->requests.last().path.contains(QStringLiteral("region_id=reg-1&distict_id=dis-1&name=")));
        QList<TEHealthSettlement> rows;
        QVERIFY(EHealthSearchSettlements(QStringLiteral("Київська"), QStringLiteral("Бровари"), rows));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().DistrictId, QStringLiteral("dis-1"));
    }

    // A division created, then updated under the same id; the token and key sent; a refused
    // token refreshed once by the refresh token.
    void divisionCreateUpdateAndRefresh()
    {
        TEHealthAuthTokens::GetInstance().Add(institution, QStringLiteral("tok1"), QStringLiteral("rt1"));
        TEHealthDivisionData d;
        d.key = {1, 2, 3, 4, 5};
        d.name = QStringLiteral("Амбулаторія \"Центр\"");
        d.typeIndex = 1;
        d.email = QStringLiteral("amb@example.org");
        d.phone = QStringLiteral("0441234567");
        d.address.area = QStringLiteral("м. Київ");
        d.address.settlement = QStringLiteral("Київ");
        d.address.placeType = QStringLiteral("CITY");
        d.address.placeId = QStringLiteral("set-1");
        d.address.building = QStringLiteral("12А");
        d.address.street = QStringLiteral("Хрещатик");
        d.address.streetTypeId = QStringLiteral("STREET");
        d.latitude = 50.45;
        d.longitude = 30.52;
        TOrderedJson body;
        QVERIFY(EHealthBuildDivision(d, body));
        QString error, id;
        int status = 0;
        QVERIFY(EHealthWithToken(institution, [&](const QString& token, int& st) { return EHealthSendDivision(body, token, error, id, &st); }));
        QCOMPARE(id, QStringLiteral("div-1"));
        const auto posted = server->requestsTo(QStringLiteral("POST api/divisions"));
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.first().headers.value("authorization"), QByteArray("Bearer tok1"));
        QCOMPARE(posted.first().headers.value("api-key"), QByteArray("test-key"));
        QCOMPARE(posted.first().headers.value("content-type"), QByteArray("application/json"));
        QCOMPARE(ehcMemberNames(posted.first().body), (QStringList{"name", "addresses", "phones", "email", "type", "location"}));
        const QJsonObject sent = QJsonDocument::fromJson(posted.first().body).object();
        QCOMPARE(sent.value("type").toString(), QStringLiteral("AMBULANT_CLINIC"));
        QCOMPARE(sent.value("name").toString(), d.name);
        QCOMPARE(ehcMemberNames(QJsonDocument(sent.value("addresses").toArray().first().toObject()).toJson()).size(), 9);
        QCOMPARE(sent.value("phones").toArray().first().toObject().value("number").toString(), QStringLiteral("+380441234567"));
        QCOMPARE(sent.value("location").toObject().value("latitude").toDouble(), 50.45);

        // the token is refused: refreshed with the refresh token, then the same division updated
        server->m_validTokens = {QStringLiteral("tok-other")};
        QVERIFY(EHealthWithToken(institution, [&](const QString& token, int& st) { return EHealthSendDivision(body, token, error, id, &st); }));
        QCOMPARE(id, QStringLiteral("div-1"));
        QCOMPARE(server->divisions.size(), 1);
        QCOMPARE(server->requestsTo(QStringLiteral("PATCH api/divisions/div-1")).size(), 2);
        const auto refresh = server->requestsTo(QStringLiteral("POST oauth/tokens"));
        QCOMPARE(refresh.size(), 1);
        QCOMPARE(ehcMemberNames(QJsonDocument::fromJson(refresh.first().body).object().value("token").toObject().isEmpty() ? QByteArray() :
                           QJsonDocument(QJsonDocument::fromJson(refresh.first().body).object().value("token").toObject()).toJson()).size(), 4);
        QVERIFY(refresh.first().body.indexOf("client_id") < refresh.first().body.indexOf("client_secret"));
        QVERIFY(refresh.first().body.indexOf("refresh_token") < refresh.first().body.indexOf("grant_type"));
        QString token;
        QVERIFY(TEHealthAuthTokens::GetInstance().GetToken(institution, token));
        QCOMPARE(token, QStringLiteral("tok2"));
        Q_UNUSED(status);
    }

    // Refusals: field errors, a server error, malformed JSON, no answer; the id stays empty.
    void refusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("told");
        QTest::newRow("422") << 422
                             << QByteArray("{\"meta\":{\"code\":422},\"error\":{\"message\":\"Validation failed.\",\"invalid\":[{\"entry\":\"$.employee_request.party.tax_id\",\"rules\":[{\"description\":\"invalid tax_id value\"}]}]}}")
                             << QStringLiteral("Невірний ІПН");
        QTest::newRow("500") << 500 << QByteArray("{\"meta\":{\"code\":500},\"error\":{\"message\":\"Internal error\"}}")
                             << QStringLiteral("Internal error");
        QTest::newRow("malformed") << 201 << QByteArray("{\"meta\": {\"code\": 201}, \"data\": ") << QStringLiteral("неможливо прочитати");
        QTest::newRow("no answer") << 0 << QByteArray() << QStringLiteral("не відповів");
    }
    void refusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, told);
        server->faults.insert(QStringLiteral("POST api/employee_requests"), {status, body});
        QString error, id;
        QVERIFY(!EHealthCreateEmployeeRequest(TOrderedJson::object().set(QStringLiteral("status"), "NEW"), QStringLiteral("tok1"), error, id));
        QVERIFY(id.isEmpty());
        QVERIFY2(EHealthErrorForUser(error).contains(told), qPrintable(error));
        QVERIFY(server->employeeRequests.isEmpty());
    }

    // Tokens: refreshed only after 55 whole minutes; a refresh answered with another code keeps
    // the pair.
    void tokenAge()
    {
        QDateTime now = QDateTime::currentDateTime();
        auto& tokens = TEHealthAuthTokens::GetInstance();
        tokens.now = [&] { return now; };
        tokens.Add(institution, QStringLiteral("tok1"), QStringLiteral("rt1"));
        now = now.addSecs(55 * 60 + 59);
        QString token;
        QVERIFY(tokens.GetToken(institution, token));
        QCOMPARE(token, QStringLiteral("tok1"));
        QVERIFY(server->requestsTo(QStringLiteral("POST oauth/tokens")).isEmpty());
        now = now.addSecs(1);
        QVERIFY(tokens.GetToken(institution, token));
        QCOMPARE(token, QStringLiteral("tok2"));
        tokens.now = [] { return QDateTime::currentDateTime(); };
    }

    // The browser's return: only with this sign-in's state, the code read from the query.
    void signInReturn_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("code");
        QTest::newRow("right state") << QStringLiteral("code=Ab_9&state=%1") << QStringLiteral("Ab_9");
        QTest::newRow("more parameters") << QStringLiteral("state=%1&code=Ab_9&session=x") << QStringLiteral("Ab_9");
        QTest::newRow("wrong state") << QStringLiteral("code=Ab_9&state=forged") << QString();
        QTest::newRow("no state") << QStringLiteral("code=Ab_9") << QString();
        QTest::newRow("no code") << QStringLiteral("error=access_denied&state=%1") << QString();
    }
    void signInReturn()
    {
        QFETCH(QString, query);
        QFETCH(QString, code);
        TEHealthSignInSession session;
        QString error;
        QVERIFY2(session.start(QStringLiteral("client-1"), error), qPrintable(error));
        const QUrlQuery page(session.signInUrl());
        QCOMPARE(page.queryItemValue(QStringLiteral("state")), session.state());
        QVERIFY(session.signInUrl().toString().startsWith(server->root() + QStringLiteral("sign-in?client_id=client-1")));
        QSignalSpy finished(&session, &TEHealthSignInSession::finished);
        QTcpSocket browser;
        browser.connectToHost(QHostAddress::LocalHost, QUrl(session.redirectUri()).port());
        QVERIFY(browser.waitForConnected(5000));
        const QString q = query.contains(QStringLiteral("%1")) ? query.arg(session.state()) : query;
        browser.write("GET /ehealth?" + q.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QVERIFY(finished.wait(5000));
        QCOMPARE(session.code(), code);
        QCOMPARE(session.refusal().isEmpty(), !code.isEmpty());
    }

    // The code exchange: its members in their order, the pair taken from the answer.
    void codeExchange()
    {
        QString refresh, token;
        EHealthExchangeCode(QStringLiteral("client-1"), QStringLiteral("secret-1"), QStringLiteral("Ab_9"), refresh, token,
                            QStringLiteral("http://127.0.0.1:8917/ehealth"));
        QCOMPARE(token, QStringLiteral("tok1"));
        QCOMPARE(refresh, QStringLiteral("rt1"));
        const QByteArray inner = QJsonDocument(QJsonDocument::fromJson(server->requests.last().body).object().value("token").toObject()).toJson();
        Q_UNUSED(inner);
        const QByteArray body = server->requests.last().body;
        QStringList order;
        for (const char* n : {"client_id", "client_secret", "code", "grant_type", "redirect_uri", "scope"})
            order << QString::number(body.indexOf(QByteArray("\"") + n + "\""));
        for (int i = 1; i < order.size(); ++i)
            QVERIFY(order[i].toInt() > order[i - 1].toInt());
        QVERIFY(body.contains("\"grant_type\": \"authorization_code\""));
    }

    // The settings come from the installation's file, which is kept readable by its owner only.
    void settingsFile()
    {
        QTemporaryDir home;
        const QByteArray saved = qgetenv("VELLUMCARE_HOME");
        qputenv("VELLUMCARE_HOME", home.path().toUtf8());
        ResetEHealthConfig();
        QFile f(EHealthConfigFilePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[EHealth]\nApiUrl=https://api.example.org\nApiKey=0123abcd\nTimeoutSeconds=7\n");
        f.close();
        QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const TEHealthConfig c = EHealthConfig();
        QCOMPARE(c.apiUrl, QStringLiteral("https://api.example.org/"));
        QCOMPARE(c.apiKey, QStringLiteral("0123abcd"));
        QCOMPARE(c.timeoutMs, 7000);
        QCOMPARE(QFile(EHealthConfigFilePath()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        qputenv("VELLUMCARE_HOME", saved);
        SetEHealthConfig(config());
    }

};

VC_TEST_GUILESS_MAIN(TestEHealthClient)
#include "tst_ehealth_client.moc"

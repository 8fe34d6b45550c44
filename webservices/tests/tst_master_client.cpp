// The MASTER client against a stand-in of its web API on this computer: the log-in, the paged
// readings, the packages it sends (members in their order, 50 workers a package, the same ids on
// a resend), the passports with their issuing organisations, and each refusal told in Ukrainian.
#include "core/tests/support/TestMain.h"
#include "webservices/Master.h"
#include "webservices/tests/MasterTestServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace vc;
using namespace vc::webservices;
using vc::webservices::test::WebTestAnswer;

// The member names of the first object of the text, in their order.
static QStringList mstMemberOrder(const QByteArray& text, int from)
{
    QStringList out;
    int depth = 0;
    for (int i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']') {
            if (--depth == 0)
                break;
        } else if (c == '"') {
            int end = i + 1;
            while (end < text.size() && text[end] != '"')
                end += text[end] == '\\' ? 2 : 1;
            if (depth == 1 && end + 1 < text.size() && text[end + 1] == ':')
                out << QString::fromUtf8(text.mid(i + 1, end - i - 1));
            i = end;
        }
    }
    return out;
}

static QJsonObject mstCard(const QString& id, const QString& last, const QString& object = QStringLiteral("1"))
{
    return {{"Id", id}, {"ObjectCode", object}, {"LastName", last}, {"FirstName", "Ольга"}, {"MiddleName", "Іванівна"},
            {"Gender", "2"}, {"BirthDate", "1980-05-06T00:00:00"}, {"TaxNumber", "1234567890"}, {"PersonalCardNumber", "77"},
            {"OrganizationWorkStartDate", "0001-01-01T00:00:00"}, {"TerminationDate", "2020-01-01"}};
}

class TestMasterClient : public QObject {
    Q_OBJECT
    vc::webservices::test::MasterTestServer* server = nullptr;

    std::unique_ptr<TMasterImport> loggedIn()
    {
        auto m = std::make_unique<TMasterImport>();
        m->Host = server->root();
        if (!m->Login(server->user, server->password))
            return nullptr;
        return m;
    }

private slots:
    void initTestCase()
    {
        server = new vc::webservices::test::MasterTestServer;
        QVERIFY(server->http.ok());
        SetMasterConfig({800, server->http.certFile()});
    }
    void cleanupTestCase()
    {
        ResetMasterConfig();
        delete server;
    }

    // The log-in: a refused one told in Ukrainian; the body's members in their order with the
    // password escaped; the ticket sent with the later calls; plain HTTP elsewhere refused.
    void login()
    {
        TMasterImport m;
        m.Host = server->root();
        QVERIFY(!m.Login(server->user, QStringLiteral("wrong")));
        QCOMPARE(m.ErrorCode(), 2);
        QVERIFY(m.ErrorMessage().startsWith(QStringLiteral("Не вдалося з'єднатись з сервером.")));
        server->http.requests.clear();
        QVERIFY(m.Login(server->user, server->password));
        const QByteArray body = server->http.requests.last().body;
        QCOMPARE(mstMemberOrder(body, 0), (QStringList{"login", "password"}));
        QCOMPARE(QJsonDocument::fromJson(body).object().value("password").toString(), server->password);
        server->objects = QJsonArray{QJsonObject{{"ObjectName", "Лікарня"}, {"ObjectCode", "00001"}},
                                     QJsonObject{{"ObjectName", "Аптека"}, {"ObjectCode", "2"}},
                                     QJsonObject{{"ObjectName", "Лікарня"}, {"ObjectCode", "3"}},
                                     QJsonObject{{"ObjectName", "Порожній"}, {"ObjectCode", ""}}};
        QVERIFY(m.LoadObjects());
        QCOMPARE(m.OrgObjects(), (QList<QPair<QString, QString>>{{"Лікарня", "3"}, {"Аптека", "2"}}));
        QCOMPARE(server->http.requests.last().headers.value("ticket"), QByteArray("TICKET-1"));

        TMasterImport plain;
        plain.Host = QStringLiteral("http://master.example.org");
        QVERIFY(!plain.Login(server->user, server->password));
        QVERIFY(plain.ErrorMessage().contains(QStringLiteral("не захищена")));
        // an answer that is no JSON, a server error, no answer in time: no ticket, told
        for (const WebTestAnswer& a : {WebTestAnswer{200, "not json"}, WebTestAnswer{500, "{}"}, WebTestAnswer{0, {}}}) {
            server->faults.insert(QStringLiteral("/WS/api/LOGIN"), a);
            TMasterImport f;
            f.Host = server->root();
            QVERIFY(!f.Login(server->user, server->password));
            QCOMPARE(f.ErrorCode(), 1);
            QVERIFY(f.ErrorMessage().startsWith(QStringLiteral("Не вдалося з'єднатись з сервером.")));
        }
    }

    // The cards of the chosen object read over pages; another object's skipped; the flags compared
    // as texts: "true" refused by the card reading and taken by the organisations'.
    void pagedReadings()
    {
        auto m = loggedIn();
        QVERIFY(m);
        QJsonObject male = mstCard("A3", "Петренко");
        male.insert("Gender", "1");
        QJsonObject none = mstCard("A4", "Сидоренко");
        none.insert("Gender", "0");
        server->cards = {mstCard("A1", "Коваль"), mstCard("X1", "Чужий", "2"), male, none, mstCard("A5", "Бондар")};
        server->http.requests.clear();
        QVERIFY(m->LoadPersonnel());
        QCOMPARE(m->MasterDataset().size(), 4);
        QCOMPARE(server->http.requests.size(), 3); // pages of two
        QCOMPARE(QJsonDocument::fromJson(server->http.requests[1].body).object().value("Token").toString(), QStringLiteral("page-2"));
        QCOMPARE(m->MasterDataset()[1].SEX, QStringLiteral("чоловіча"));
        QCOMPARE(m->MasterDataset()[2].SEX, QStringLiteral("жіноча"));
        QCOMPARE(m->MasterDataset()[0].NARODG_DATE, QDate(1980, 5, 6));
        QVERIFY(!m->MasterDataset()[0].PRIN_DATE.isValid()); // MASTER's empty date
        QVERIFY(!m->MasterDataset()[0].ZVILN_DATA.isValid()); // a date without "T"
        QCOMPARE(m->MasterDataset()[0].EmployeeId, QStringLiteral("77"));

        server->kdkSuccess = QStringLiteral("true");
        QVERIFY(!m->LoadPersonnel());
        QCOMPARE(m->ErrorMessage(), QStringLiteral("Не вдалося отримати працівників."));
        server->kdkSuccess = QStringLiteral("True");
        server->organisations = {QJsonObject{{"Id", "O1"}, {"Code", "7"}, {"Name", "Шевченківський РВ"}}};
        QVERIFY(m->LoadIssuedOrganization());
        QCOMPARE(m->IssuedOrganization().first().CODE, 7);
        server->opdSuccess = QStringLiteral("True");
        QVERIFY(!m->LoadIssuedOrganization());
        server->opdSuccess = QStringLiteral("true");
        // a malformed page ends the reading with the error
        server->faults.insert(QStringLiteral("/ws/api/DT.EXPORT._A01_KDK_.RECEIVE_PACKAGE_"), {200, "{\"IsSuccess\": \"True\", \"Data\": ["});
        QVERIFY(!m->LoadPersonnel());
        QCOMPARE(m->ErrorCode(), 1);
    }

    void dates()
    {
        QCOMPARE(TMasterImport::GetDateFromIso(QStringLiteral("2024-02-29T10:00:00")), QDate(2024, 2, 29));
        QVERIFY(!TMasterImport::GetDateFromIso(QStringLiteral("0001-01-01T00:00:00")).isValid());
        QVERIFY(!TMasterImport::GetDateFromIso(QStringLiteral("2024-02-29")).isValid());
        QCOMPARE(TMasterImport::DateToIso(QDate(987, 3, 4)), QStringLiteral("0987-03-04T00:00:00"));
        QCOMPARE(TMasterImport::DateToIso(QDate()), QStringLiteral("0001-01-01T00:00:00"));
        const QString id = TMasterImport::NewMasterId();
        QCOMPARE(id.size(), 36);
        QCOMPARE(id, id.toUpper());
    }

    // 120 workers go in packages of 50, 50 and 20, each object's members in their order; a resend
    // of the list carries the same ids (MASTER holds 120 cards, not 240); a worker held back by
    // "Оновлювати дані" off is not sent; the passports MASTER lacks follow, their new issuer first.
    void exportPackages()
    {
        auto m = loggedIn();
        QVERIFY(m);
        server->cards.clear();
        server->documents.clear();
        server->organisations = {QJsonObject{{"Id", "O1"}, {"Code", "7"}, {"Name", "Шевченківський РВ"}}};
        server->kdkPackages.clear();
        server->kdkdPackages.clear();
        server->opdPackages.clear();
        for (int i = 0; i < 121; ++i) {
            TMasterRow r;
            r.RECSTATE = msNew;
            r.ObjectCode = QStringLiteral("00001");
            r.PRIZVISCHE = QStringLiteral("Працівник \"%1\"").arg(i, 3, 10, QLatin1Char('0'));
            r.IMYA = QStringLiteral("Ім'я");
            r.SEX = i % 3 == 0 ? QStringLiteral("чоловіча") : i % 3 == 1 ? QStringLiteral("жіноча") : QString();
            r.TAB_NOM = QString::number(i);
            r.NARODG_DATE = QDate(1970, 1, 1).addDays(i);
            r.PASPORT_SER = i < 2 ? QStringLiteral("АВ") : QString();
            r.PASPORT_NOM = i < 3 ? QStringLiteral("12345%1").arg(i) : QString();
            r.PASPORT_VID_KIM = i == 1 ? QStringLiteral("ДНІПРОВСЬКИЙ РВ") : QStringLiteral("Дніпровський РВ");
            if (i == 120) {
                r.RECSTATE = msUnchanged;
                r.heldBack = true;
                r.MASTERID = QStringLiteral("HELD");
                r.CHANGES = QStringLiteral("Прізвище: Інше. ");
            }
            m->ExportDataset().append(r);
        }
        int steps = 0;
        m->OnNextStep = [&] { ++steps; };
        QVERIFY2(m->ExportExecute(), qPrintable(m->ErrorMessage()));
        QCOMPARE(steps, 121);
        QCOMPARE(server->kdkPackages.size(), 3);
        QCOMPARE(server->kdkPackages[0].size(), 50);
        QCOMPARE(server->kdkPackages[2].size(), 20);
        QCOMPARE(server->cards.size(), 120);
        QCOMPARE(m->ResultData().size(), 121);
        QCOMPARE(m->ResultData().first().CHANGES, QStringLiteral("Експортовано"));
        QVERIFY(m->ResultData().last().CHANGES.startsWith(QStringLiteral("Не надіслано")));
        const QJsonObject first = server->kdkPackages[0][0].toObject();
        QCOMPARE(first.value("Gender").toString(), QStringLiteral("1"));
        QCOMPARE(server->kdkPackages[0][2].toObject().value("Gender").toString(), QStringLiteral("0"));
        QCOMPARE(first.value("LastName").toString(), QStringLiteral("Працівник \"000\""));
        QCOMPARE(first.value("PassportNumber").toString(), QStringLiteral("АВ 123450"));
        QCOMPARE(server->kdkPackages[0][2].toObject().value("PassportNumber").toString(), QStringLiteral("123452"));
        QCOMPARE(first.value("OrganizationWorkStartDate").toString(), QStringLiteral("0001-01-01T00:00:00"));
        QCOMPARE(first.value("PeriodRequisites").toArray().size(), 0);
        QCOMPARE(first.value("Id").toString(), m->ExportDataset()[0].MASTERID);
        // the member order of a worker
        const QByteArray sent = server->http.requestsTo("POST", QStringLiteral("/ws/api/DT.IMPORT._A01_I__KDK_")).first().body;
        QCOMPARE(mstMemberOrder(sent, sent.indexOf("{\"Id\"")),
                 (QStringList{"Id", "ObjectCode", "OldCode", "LastName", "FirstName", "MiddleName", "Gender", "BirthDate", "BirthPlace",
                              "LastWorkPlace", "PassportNumber", "PassportIssueDate", "OrganizationWorkStartDate", "Address",
                              "RegistrationAddress", "PostalCode", "RegistrationPostalCode", "WorkPhone", "HomePhone", "MobilePhone",
                              "Email", "TerminationDate", "TaxNumber", "OrganizationCode", "PersonalCardNumber", "EmployeeId",
                              "HiringType", "PensionerCategoryCode", "Grade", "InsuranceCertificateNumber", "PensionCertificateSeries",
                              "PensionCertificateNumber", "Status", "SkypeName", "UserId", "PeriodRequisites"}));
        for (const QJsonObject& c : server->cards)
            QVERIFY(c.value("Id").toString() != QLatin1String("HELD"));
        // passports: one new issuer (the two spellings are one), code 8; three documents
        QCOMPARE(server->opdPackages.size(), 1);
        QCOMPARE(server->opdPackages[0].size(), 1);
        const QJsonObject org = server->opdPackages[0][0].toObject();
        QCOMPARE(org.value("Code").toString(), QStringLiteral("8"));
        QCOMPARE(org.value("NameShort").toString(), QString());
        QCOMPARE(server->kdkdPackages.size(), 1);
        QCOMPARE(server->kdkdPackages[0].size(), 3);
        const QJsonObject doc = server->kdkdPackages[0][0].toObject();
        QCOMPARE(doc.value("KindAdditionalDocument").toString(), QStringLiteral("IP"));
        QCOMPARE(doc.value("CodeOrganizationThatIssuedDocument").toString(), QStringLiteral("8"));
        QCOMPARE(doc.value("UniqueDocumentNumberOrder").toString(), QStringLiteral("0"));
        QCOMPARE(doc.value("Patronymic").toString(), QString());
        QVERIFY(doc.value("EmployeeId").toString().startsWith(QStringLiteral("EMP-")));

        // again: the same ids, no new cards, no second passport
        QVERIFY2(m->ExportExecute(), qPrintable(m->ErrorMessage()));
        QCOMPARE(server->cards.size(), 120);
        QCOMPARE(server->kdkdPackages.size(), 1);

        // exactly 50: one package
        server->kdkPackages.clear();
        m->ExportDataset() = m->ExportDataset().mid(0, 50);
        QVERIFY(m->ExportExecute());
        QCOMPARE(server->kdkPackages.size(), 1);
    }

    // Refused packages: told in Ukrainian, the protocol keeps the rows up to the failure.
    void exportRefusals()
    {
        auto m = loggedIn();
        QVERIFY(m);
        const QString path = QStringLiteral("/ws/api/DT.IMPORT._A01_I__KDK_");
        const struct {
            WebTestAnswer answer;
            QString message;
        } cases[] = {
            {{200, "{\"Status\":\"Failed\"}"}, QStringLiteral("Помилка екпорту даних")},
            {{500, "Internal Server Error"}, QStringLiteral("Помилка екпорту даних. Сервер не відповідає.")},
            {{200, "{\"Status\":"}, QStringLiteral("Помилка екпорту даних. Сервер не відповідає.")},
            {{0, {}}, QStringLiteral("Помилка екпорту даних. Сервер не відповідає.")},
        };
        for (const auto& c : cases) {
            m->ExportDataset().clear();
            for (int i = 0; i < 60; ++i) {
                TMasterRow r;
                r.PRIZVISCHE = QStringLiteral("Відмова %1").arg(i);
                m->ExportDataset().append(r);
            }
            server->faults.insert(path, c.answer);
            QVERIFY(!m->ExportExecute());
            QCOMPARE(m->ErrorMessage(), c.message);
            QCOMPARE(m->ResultData().size(), 50);
        }
    }
};

VC_TEST_GUILESS_MAIN(TestMasterClient)
#include "tst_master_client.moc"

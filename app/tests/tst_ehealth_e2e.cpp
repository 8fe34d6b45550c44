// The eHealth editors reached as the user reaches them, sending to a stand-in of the national
// register on this computer: the sign-in through the browser's return, the documents sent, a
// repeated sending updating the same record, and the refusals told with nothing stored wrongly.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "app/tests/support/ProgramFixture.h"
#include "personnel/posts/ui/PostsForm.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "webservices/ui/WorkerEHealthEditor.h"
#include "webservices/ui/InstitutionEHealthEditor.h"
#include "institutions/ustan/UstanRegister.h"
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include "webservices/ehealth/EHealth.h"
#include "webservices/ehealth/EHealthConfig.h"
#include "webservices/tests/EHealthTestServer.h"
#include "webservices/ui/EHealthWidgets.h"
#include "webservices/ui/SubdivisionEHealthEditor.h"

#include <QComboBox>
#include <QTableWidget>
#include <QLineEdit>
#include <QScreen>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

using namespace vc;

namespace {

// The text members of `object` that `expected` names, each as it gives.
void compareTexts(const QJsonObject& object, std::initializer_list<std::pair<const char*, QString>> expected)
{
    for (const auto& [name, text] : expected)
        QCOMPARE(object.value(QLatin1String(name)).toString(), text);
}

} // namespace

class TstEHealthE2E : public QObject {
    Q_OBJECT
    db::Database& database() const { return m_program->Program().DataModule().pFIBDatabase(); }
    // A city of the settlements' dictionary added to `p` as :ro (its region), :rr (its district)
    // and :rn.
    void addCity(QVariantMap& p) const
    {
        const auto place = apptest::Rows(database(), QStringLiteral("select first 1 dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id "
                                                                    "from dic_nas_punkt where dic_tip_nas_punkt_id = 1"));
        QVERIFY(!place.isEmpty());
        p.insert(QStringLiteral("ro"), place[0][0]);
        p.insert(QStringLiteral("rr"), place[0][1]);
        p.insert(QStringLiteral("rn"), place[0][2]);
    }
    // The browser: comes back to the sign-in's return address with a code and a state.
    void browserReturns(bool rightState);
    // The subdivision register on the test's subdivision; `run` on its eHealth editor.
    void withEditor(const std::function<void(webservices::TFormReg_Podrazd_EHealth_Ed*)>& run);
    QString storedId() const;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void subdivisionSignInSendAndResend();
    void subdivisionRefusals();
    void subdivisionIdNotStored();
    void workerWithoutTaxNumber();
    void institutionFile();
    void settlementSearch();

private:
    std::unique_ptr<apptest::TDemoHome> m_home;
    std::unique_ptr<apptest::TTestProgram> m_program;
    std::unique_ptr<webservices::test::EHealthTestServer> m_server;
    QVariantMap m_key;
    QList<QTcpSocket*> m_browsers;
};

void TstEHealthE2E::initTestCase()
{
    m_server = std::make_unique<webservices::test::EHealthTestServer>();
    QVERIFY(m_server->ok());
    webservices::TEHealthConfig c;
    c.apiUrl = c.legalEntityUrl = c.signInUrl = m_server->root();
    c.redirectUrl = QStringLiteral("http://127.0.0.1:0/ehealth");
    c.apiKey = QStringLiteral("test-key");
    c.timeoutMs = 1500;
    c.caFile = m_server->certFile();
    webservices::SetEHealthConfig(c);
    m_home = std::make_unique<apptest::TDemoHome>(10);
    m_program = std::make_unique<apptest::TTestProgram>(*m_home);
    QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    // a subdivision with an actual address, a phone and an e-mail; its institution with a code
    const auto r = apptest::Rows(database(), QStringLiteral("select first 1 p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.dic_podrazd_id "
                                                            "from dic_podrazd p order by 1, 2, 3, 4, 5"));
    QVERIFY(!r.isEmpty());
    m_key = {{"o", r[0][0]}, {"g", r[0][1]}, {"t", r[0][2]}, {"u", r[0][3]}, {"p", r[0][4]}};
    QVariantMap p = m_key;
    addCity(p);
    if (QTest::currentTestFailed())
        return;
    apptest::Exec(database(), QStringLiteral("update dic_podrazd set nazva = 'Амбулаторія \"Центр\"', dic_tip_podrazd_id = 104, "
                                             "real_dic_oblast_nas_id = :ro, real_dic_rayon_ustan_id = :rr, real_dic_nas_punkt_id = :rn, "
                                             "real_building = '12А', real_street_name = 'Шевченка', real_zip_code = '01001', "
                                             "seatphone = '(044) 123-45-67', email = 'amb@example.org', latitude = null, e_health = null, e_health_id = null "
                                             "where dic_oblast_id = :o and gruppa = :g and territoriy = :t and nom_ustan = :u and dic_podrazd_id = :p"),
                  p);
    apptest::Exec(database(), QStringLiteral("update reg_ustan set kod_edrpou = '01234567' where dic_oblast_id = :o and gruppa = :g "
                                             "and territoriy = :t and nom_ustan = :u"),
                  QVariantMap{{"o", m_key["o"]}, {"g", m_key["g"]}, {"t", m_key["t"]}, {"u", m_key["u"]}});
}

void TstEHealthE2E::cleanupTestCase()
{
    qDeleteAll(m_browsers);
    m_program.reset();
    webservices::ResetEHealthConfig();
    m_server.reset();
}

void TstEHealthE2E::browserReturns(bool rightState)
{
    webservices::SetEHealthBrowserOpener([this, rightState](const QUrl& page) {
        const QUrlQuery q(page);
        const QUrl back(q.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        const QString state = rightState ? q.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) : QStringLiteral("forged");
        auto* browser = new QTcpSocket;
        m_browsers << browser;
        browser->connectToHost(QHostAddress::LocalHost, quint16(back.port()));
        browser->waitForConnected(5000);
        browser->write("GET " + back.path().toLatin1() + "?code=c0de_1&state=" + QUrl::toPercentEncoding(state) +
                       " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        return true;
    });
}

void TstEHealthE2E::withEditor(const std::function<void(webservices::TFormReg_Podrazd_EHealth_Ed*)>& run)
{
    QVERIFY(m_program->RunMenuCommand(QStringLiteral("N11z"), [&](QWidget* w) {
        auto* reg = qobject_cast<TFormDic_Podrazd*>(w);
        QVERIFY2(reg, w->metaObject()->className());
        QVERIFY(reg->pFIBDataSet1().locate(QStringLiteral("dic_oblast_id;gruppa;territoriy;nom_ustan"),
                                           QVariantList{m_key["o"], m_key["g"], m_key["t"], m_key["u"]}));
        QVERIFY(reg->d_s().locate(QStringLiteral("dic_oblast_id;gruppa;territoriy;nom_ustan;dic_podrazd_id"),
                                  QVariantList{m_key["o"], m_key["g"], m_key["t"], m_key["u"], m_key["p"]}));
        QAction* command = reg->findChild<QAction*>(QStringLiteral("zEHealth"));
        QVERIFY(command && command->isVisible());
        QVERIFY(apptest::WithNextWindow([command] { command->trigger(); }, [&](QWidget* e) {
            auto* ed = qobject_cast<webservices::TFormReg_Podrazd_EHealth_Ed*>(e);
            QVERIFY2(ed, e->metaObject()->className());
            run(ed);
        }));
    }));
}

QString TstEHealthE2E::storedId() const
{
    return apptest::Scalar(database(), QStringLiteral("select e_health_id from dic_podrazd where dic_oblast_id = :o and gruppa = :g "
                                                      "and territoriy = :t and nom_ustan = :u and dic_podrazd_id = :p"),
                           m_key)
        .toString();
}

void TstEHealthE2E::subdivisionSignInSendAndResend()
{
    // a forged return of the sign-in page is refused: no token, nothing sent or stored
    browserReturns(false);
    m_program->ClearMessages();
    withEditor([&](webservices::TFormReg_Podrazd_EHealth_Ed* ed) {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size().boundedTo(QSize(1366, 768));
        QVERIFY(ed->frameGeometry().width() <= screen.width() && ed->sizeHint().height() <= screen.height());
        QCOMPARE(ed->findChild<QLineEdit*>(QStringLiteral("eRealPlace"))->text().isEmpty(), false);
        QCOMPARE(ed->findChild<QComboBox*>(QStringLiteral("bType"))->currentIndex(), 1);
        ed->Send();
    });
    QStringList errors = m_program->Errors();
    QVERIFY2(errors.size() == 2 && errors[0].contains(QStringLiteral("state")) &&
                 errors[1] == QStringLiteral("Помилка авторизації в системі eHealth"),
             qPrintable(errors.join('\n')));
    QVERIFY(m_server->requestsTo(QStringLiteral("POST oauth/tokens")).isEmpty());
    QVERIFY(m_server->divisions.isEmpty());
    QVERIFY(storedId().isEmpty());

    // signed in: the division created and its id stored; sent again: the same one updated
    browserReturns(true);
    m_program->ClearMessages();
    withEditor([&](webservices::TFormReg_Podrazd_EHealth_Ed* ed) { ed->Send(); });
    QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
    QCOMPARE(m_program->Messages().last().text, QStringLiteral("Дані відправлені успішно"));
    QCOMPARE(storedId(), QStringLiteral("div-1"));
    QCOMPARE(apptest::Scalar(database(), QStringLiteral("select e_health from dic_podrazd where dic_oblast_id = :o and gruppa = :g "
                                                         "and territoriy = :t and nom_ustan = :u and dic_podrazd_id = :p"), m_key).toInt(), 1);
    const auto posted = m_server->requestsTo(QStringLiteral("POST api/divisions"));
    QCOMPARE(posted.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(posted.first().body).object();
    // members in their order: name, addresses, phones, email, type (no location without coordinates)
    QStringList order;
    for (const char* n : {"\n  \"name\"", "\n  \"addresses\"", "\n  \"phones\"", "\n  \"email\"", "\n  \"type\""})
        order << QString::number(posted.first().body.indexOf(n));
    for (int i = 1; i < order.size(); ++i)
        QVERIFY(order[i].toInt() > order[i - 1].toInt());
    QCOMPARE(body.keys().size(), 5);
    compareTexts(body, {
        {"name", QStringLiteral("Амбулаторія \"Центр\"")},
        {"type", QStringLiteral("AMBULANT_CLINIC")},
        {"email", QStringLiteral("amb@example.org")}});
    const QJsonObject phone = body.value("phones").toArray().first().toObject();
    QCOMPARE(phone.value("type").toString(), QStringLiteral("LAND_LINE"));
    QCOMPARE(phone.value("number").toString(), QStringLiteral("+380441234567"));
    const QJsonObject address = body.value("addresses").toArray().first().toObject();
    compareTexts(address, {
        {"type", QStringLiteral("RESIDENCE")},
        {"country", QStringLiteral("UA")},
        {"building", QStringLiteral("12А")},
        {"street", QStringLiteral("Шевченка")},
        {"zip", QStringLiteral("01001")},
        {"settlement_type", QStringLiteral("CITY")}});
    QVERIFY(address.value("settlement_id").toString().startsWith(QStringLiteral("set-")));

    m_program->ClearMessages();
    withEditor([&](webservices::TFormReg_Podrazd_EHealth_Ed* ed) { ed->Send(); });
    QCOMPARE(m_program->Messages().last().text, QStringLiteral("Дані відправлені успішно"));
    QCOMPARE(m_server->requestsTo(QStringLiteral("PATCH api/divisions/div-1")).size(), 1);
    QCOMPARE(m_server->divisions.size(), 1);
    QCOMPARE(storedId(), QStringLiteral("div-1"));
}

void TstEHealthE2E::subdivisionRefusals()
{
    struct Case {
        int status;
        QByteArray body;
        QString told;
    };
    const QList<Case> cases = {
        {422, "{\"meta\":{\"code\":422},\"error\":{\"message\":\"Validation failed.\",\"invalid\":[{\"entry\":\"$.email\",\"rules\":"
              "[{\"description\":\"expected 'x' to be an email address\"}]}]}}",
         QStringLiteral("Некоректна адреса електронної пошти")},
        {500, "{\"meta\":{\"code\":500},\"error\":{\"message\":\"Internal server error\"}}", QStringLiteral("Internal server error")},
        {200, "{\"meta\":{\"code\":200},\"data\":{\"id\":", QStringLiteral("неможливо прочитати")},
        {0, {}, QStringLiteral("не відповів")},
    };
    for (const Case& c : cases) {
        m_server->faults.insert(QStringLiteral("PATCH api/divisions/div-1"), {c.status, c.body});
        m_program->ClearMessages();
        withEditor([&](webservices::TFormReg_Podrazd_EHealth_Ed* ed) { ed->Send(); });
        const QStringList errors = m_program->Errors();
        QVERIFY2(errors.size() == 1 && errors[0].startsWith(QStringLiteral("Під час відправки даних виникли помилки:\r\n")) &&
                     errors[0].contains(c.told),
                 qPrintable(errors.join('\n')));
        QCOMPARE(storedId(), QStringLiteral("div-1"));
    }
    // the register no longer takes the token: refreshed, and the sending goes through
    m_server->m_validTokens = {QStringLiteral("expired")};
    m_program->ClearMessages();
    withEditor([&](webservices::TFormReg_Podrazd_EHealth_Ed* ed) { ed->Send(); });
    QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
    QCOMPARE(m_server->requestsTo(QStringLiteral("POST oauth/tokens")).size(), 2);
    QCOMPARE(m_server->divisions.size(), 1);
}

void TstEHealthE2E::subdivisionIdNotStored()
{
    // the database refuses the id: the user is told, and the next sending updates the record the
    // register made instead of making another
    apptest::Exec(database(), QStringLiteral("update dic_podrazd set e_health_id = null where dic_oblast_id = :o and gruppa = :g "
                                             "and territoriy = :t and nom_ustan = :u and dic_podrazd_id = :p"),
                  m_key);
    // another user holds the row: the store meets a lock conflict
    auto holder = std::make_unique<db::Transaction>(database());
    holder->start();
    {
        db::Query q(database(), *holder);
        q.setSql(QStringLiteral("update dic_podrazd set cabinet = cabinet where dic_oblast_id = :o and gruppa = :g "
                                "and territoriy = :t and nom_ustan = :u and dic_podrazd_id = :p"));
        q.setParams(m_key);
        q.execute();
    }
    m_program->ClearMessages();
    withEditor([&](webservices::TFormReg_Podrazd_EHealth_Ed* ed) { ed->Send(); });
    QStringList errors = m_program->Errors();
    QVERIFY2(errors.size() == 1 && errors[0].contains(QStringLiteral("div-2")) && !errors[0].contains(QStringLiteral("успішно")),
             qPrintable(errors.join(QStringLiteral("\n----\n"))));
    QCOMPARE(m_server->divisions.size(), 2);
    QVERIFY(storedId().isEmpty());
    m_program->ClearMessages();
    withEditor([&](webservices::TFormReg_Podrazd_EHealth_Ed* ed) { ed->Send(); });
    QCOMPARE(m_server->requestsTo(QStringLiteral("PATCH api/divisions/div-2")).size(), 1);
    QCOMPARE(m_server->divisions.size(), 2);
    holder->rollback();
    holder.reset();
    m_program->ClearMessages();
    withEditor([&](webservices::TFormReg_Podrazd_EHealth_Ed* ed) { ed->Send(); });
    QCOMPARE(m_program->Messages().last().text, QStringLiteral("Дані відправлені успішно"));
    QCOMPARE(storedId(), QStringLiteral("div-2"));
    QCOMPARE(m_server->divisions.size(), 2);
}

// A worker without a tax number: sent with no_tax_id and the passport only in the documents;
// sent again once the register made the employee: the employee's id goes with it.
void TstEHealthE2E::workerWithoutTaxNumber()
{
    QVariantMap w;
    QVERIFY(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* win) {
        auto* reg = qobject_cast<personnel::TFormReg_Kadr_PD*>(win);
        QVERIFY(reg && reg->ActiveDataSet().isOpen() && !reg->ActiveDataSet().isEmpty());
        db::DataSet& ds = reg->ActiveDataSet();
        for (const char* f : {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_KADR_PD_ID"})
            w.insert(QString::fromLatin1(f).toLower().left(1) == QLatin1String("r") ? QStringLiteral("w") : QString::fromLatin1(f).left(1).toLower(),
                     ds.value(QString::fromLatin1(f)));
    }));
    QVariantMap k{{"o", w["d"]}, {"g", w["g"]}, {"t", w["t"]}, {"u", w["n"]}, {"w", w["w"]}};
    const QString of = QStringLiteral(" where dic_oblast_id = :o and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w");
    const int posts = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_rabota") + of, k).toInt();
    QVERIFY2(posts > 0, "the first worker of the register has a post");
    apptest::Exec(database(), QStringLiteral("update reg_kadr_pd set ident_kod = '0', pasport_ser = 'АБ', pasport_nom = '123456', "
                                             "tel_rab1 = '044 111-22-33', tel_mob = null, email = 'w@example.org', sex = 'жіноча'") + of, k);
    apptest::Exec(database(), QStringLiteral("update reg_kadr_rabota set e_health_id = null, e_health_request_id = null") + of, k);
    apptest::Exec(database(), QStringLiteral("update or insert into dic_spec (dic_spec_id, nazva) values (114, 'Терапія') matching (dic_spec_id)"));
    const QVariant institut = apptest::Scalar(database(), QStringLiteral("select first 1 dic_institut_id from dic_institut"));
    const QVariant organ = apptest::Scalar(database(), QStringLiteral("select first 1 dic_a_organ_id from dic_a_organ"));
    const QVariant kateg = apptest::Scalar(database(), QStringLiteral("select first 1 dic_kateg_id from dic_kateg where dic_kateg_id = 3"));
    QVERIFY(institut.isValid() && organ.isValid() && kateg.isValid());
    // one education, one course and one attestation linked to every post of the worker
    const int obraz = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_obraz") + of, k).toInt();
    const int kval = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_kval") + of, k).toInt();
    const QVariant attest = apptest::Scalar(database(), QStringLiteral("select first 1 reg_kadr_attest_id from reg_kadr_attest") + of, k);
    QVERIFY2(obraz > 0 && kval > 0 && attest.isValid(), "the demo worker has an education, a course and an attestation");
    QVariantMap e = k;
    e.insert(QStringLiteral("i"), institut);
    apptest::Exec(database(), QStringLiteral("update reg_kadr_obraz set dic_institut_id = :i, diplom_ser = 'МВ', diplom_nom = '1234', "
                                             "nazva_spec_dipl = 'Лікувальна справа', higher_education_level = 4, diplom_vid_date = '2010-06-30'") + of, e);
    apptest::Exec(database(), QStringLiteral("update reg_kadr_kval set nazva_prohodg = 'НМАПО', certificate_num_k = 'K-1', nakaz_data = '2022-01-10', "
                                             "dic_spec_id = 114") + of, k);
    QVariantMap a = k;
    a.insert(QStringLiteral("a"), attest);
    QVariantMap ao = a;
    ao.insert(QStringLiteral("org"), organ);
    apptest::Exec(database(), QStringLiteral("delete from reg_kadr_attest") + of + QStringLiteral(" and reg_kadr_attest_id <> :a and not exists "
                                             "(select 1 from reg_kadr_rabota r where r.reg_kadr_attest_id = reg_kadr_attest.reg_kadr_attest_id "
                                             "and r.attest_reg_kadr_pd_id = reg_kadr_attest.reg_kadr_pd_id)"), a);
    apptest::Exec(database(), QStringLiteral("update reg_kadr_attest set dic_spec_id = 114, dic_kateg_id = 3, dic_a_organ_id = :org, "
                                             "kategoriya_tip = 'присвоєна', certificate_num_a = 'A-1', attest_nakaz_date = '2021-03-01', "
                                             "termin_date_to = '2026-03-01'") + of + QStringLiteral(" and reg_kadr_attest_id = :a"), ao);
    apptest::Exec(database(), QStringLiteral("update reg_kadr_rabota set attest_dic_oblast_id = dic_oblast_id, attest_gruppa = gruppa, "
                                             "attest_territoriy = territoriy, attest_nom_ustan = nom_ustan, attest_reg_kadr_pd_id = reg_kadr_pd_id, "
                                             "reg_kadr_attest_id = :a") + of, a);
    const int before = int(m_server->employeeRequests.size());
    bool pickPost = true;
    auto send = [&] {
        m_program->ClearMessages();
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* win) {
            auto* reg = qobject_cast<personnel::TFormReg_Kadr_PD*>(win);
            QVERIFY(reg->ActiveDataSet().locate(QStringLiteral("dic_oblast_id;gruppa;territoriy;nom_ustan;reg_kadr_pd_id"),
                                                QVariantList{k["o"], k["g"], k["t"], k["u"], k["w"]}));
            QAction* command = reg->findChild<QAction*>(QStringLiteral("zEHealth"));
            QVERIFY(command && command->isVisible());
            QVERIFY(apptest::WithNextWindow([command] { command->trigger(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<webservices::TFormReg_Kadr_EHealth_Ed*>(e);
                QVERIFY2(ed, e->metaObject()->className());
                QCOMPARE(ed->findChild<QLineEdit*>(QStringLiteral("eTaxNumber"))->text(), QStringLiteral("АБ123456"));
                if (pickPost) {
                    // Ctrl+F1 in the post list: the posts window of the worker, Enter takes its current post
                    pickPost = false;
                    const auto& listed = ed->data().posts;
                    QVERIFY(!listed.isEmpty());
                    auto* postList = ed->findChild<QComboBox*>(QStringLiteral("bPost1"));
                    // a shortcut of a field answers only in the active window
                    QApplication::setActiveWindow(ed);
                    QVERIFY(apptest::WithNextWindow([postList] {
                        postList->setFocus();
                        QTest::keyClick(postList, Qt::Key_F1, Qt::ControlModifier);
                    }, [](QWidget* pw) {
                        auto* posts = qobject_cast<personnel::TPostsForm*>(pw);
                        QVERIFY2(posts, pw->metaObject()->className());
                        QTest::keyClick(posts->PostsGrid(), Qt::Key_Return);
                    }));
                    QVERIFY(postList->currentIndex() >= 0);
                    // a post that is not the worker's changes nothing; a listed one is chosen
                    ed->ChoosePostById(-5);
                    const int at = postList->currentIndex();
                    QVERIFY(at >= 0);
                    ed->ChoosePostById(listed.last().key.Post);
                    QCOMPARE(postList->currentIndex(), int(listed.size()) - 1);
                    ed->ChoosePostById(listed.first().key.Post);
                    QCOMPARE(postList->currentIndex(), 0);
                }
                // the position has no preselection for most classifier codes: the user picks one
                auto* position = ed->findChild<QComboBox*>(QStringLiteral("bPost"));
                if (position->currentIndex() < 0)
                    position->setCurrentIndex(0);
                ed->Send();
            }));
        }));
    };
    send();
    QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
    QCOMPARE(m_program->Messages().last().text, QStringLiteral("Дані відправлені успішно"));
    QCOMPARE(m_server->employeeRequests.size(), before + 1);
    const QJsonObject request = m_server->employeeRequests.last().value("employee_request").toObject();
    const QJsonObject party = request.value("party").toObject();
    QCOMPARE(party.value("no_tax_id").toBool(), true);
    QVERIFY(!party.contains("tax_id"));
    QCOMPARE(party.value("documents").toArray().first().toObject().value("number").toString(), QStringLiteral("АБ123456"));
    QCOMPARE(party.value("gender").toString(), QStringLiteral("FEMALE"));
    QCOMPARE(party.value("phones").toArray().first().toObject().value("number").toString(), QStringLiteral("+380441112233"));
    compareTexts(request, {
        {"legal_entity_id", QStringLiteral("client-01234567")},
        {"status", QStringLiteral("NEW")},
        {"employee_type", QStringLiteral("DOCTOR")}});
    QVERIFY(!request.contains("employee_id"));
    const QJsonObject doctor = request.value("doctor").toObject();
    const QJsonObject education = doctor.value("educations").toArray().first().toObject();
    compareTexts(education, {
        {"degree", QStringLiteral("MASTER")},
        {"diploma_number", QStringLiteral("МВ1234")},
        {"issued_date", QStringLiteral("2010-06-30")}});
    const QJsonObject speciality = doctor.value("specialities").toArray().first().toObject();
    compareTexts(speciality, {
        {"speciality", QStringLiteral("THERAPIST")},
        {"level", QStringLiteral("FIRST")},
        {"qualification_type", QStringLiteral("AWARDING")}});
    QCOMPARE(speciality.value("speciality_officio").toBool(), true);
    // member order of the request and of its party
    const QByteArray raw = m_server->requestsTo(QStringLiteral("POST api/employee_requests")).last().body;
    QStringList order;
    for (const char* n : {"\"legal_entity_id\"", "\"position\"", "\"start_date\"", "\"status\"", "\"employee_type\"", "\"party\"",
                          "\"first_name\"", "\"last_name\"", "\"second_name\"", "\"no_tax_id\"", "\"birth_date\"", "\"gender\"",
                          "\"email\"", "\"documents\"", "\"phones\"", "\"doctor\"", "\"educations\"", "\"qualifications\"",
                          "\"specialities\""})
        order << QString::number(raw.indexOf(n));
    for (int i = 1; i < order.size(); ++i)
        QVERIFY2(order[i].toInt() > order[i - 1].toInt(), qPrintable(order.join(',')));
    const QString stored = apptest::Scalar(database(), QStringLiteral("select first 1 e_health_request_id from reg_kadr_rabota") + of +
                                                           QStringLiteral(" and e_health_request_id is not null"), k).toString();
    QCOMPARE(stored, QStringLiteral("req-%1").arg(before + 1));

    // not yet decided: a second request is refused, nothing sent
    send();
    QVERIFY2(m_program->Errors().size() == 1 && m_program->Errors().first().contains(stored), qPrintable(m_program->Errors().join('\n')));
    QCOMPARE(m_server->employeeRequests.size(), before + 1);
    // decided: the employee's id goes with the next request
    m_server->approvedEmployee = QStringLiteral("emp-7");
    send();
    QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
    QCOMPARE(m_server->employeeRequests.size(), before + 2);
    QCOMPARE(m_server->employeeRequests.last().value("employee_request").toObject().value("employee_id").toString(), QStringLiteral("emp-7"));
}

// The institution's legal-entity file: written with its members in their order, escaped by the
// writer, with the byte-order mark and CRLF line ends, after the consent.
void TstEHealthE2E::institutionFile()
{
    const QVariantMap u{{"o", m_key["o"]}, {"g", m_key["g"]}, {"t", m_key["t"]}, {"u", m_key["u"]}};
    const QString of = QStringLiteral(" where dic_oblast_id = :o and gruppa = :g and territoriy = :t and nom_ustan = :u");
    apptest::Exec(database(), QStringLiteral("update or insert into dic_tip_street (dic_tip_street_id, nazva) values (9901, 'вулиця') "
                                             "matching (dic_tip_street_id)"));
    QVariantMap p = u;
    addCity(p);
    if (QTest::currentTestFailed())
        return;
    apptest::Exec(database(), QStringLiteral("update reg_ustan set povna_nazva = 'КНП \"Лікарня №1\" \\ центр', public_name = null, "
                                             "legal_form = '430', kveds = '86.10; 86.21', e_mail = 'hosp@example.org', tel_sekr = '0442223344', "
                                             "ownership_patterns = 'Комунальна', dic_oblast_nas_id = :ro, dic_rayon_ustan_id = :rr, "
                                             "dic_nas_punkt_id = :rn, real_dic_oblast_nas_id = :ro, real_dic_rayon_ustan_id = :rr, real_dic_nas_punkt_id = :rn, "
                                             "real_building = '5', dic_tip_street_id = 9901, adres = 'Хрещатик', building = '5', apartment = null, "
                                             "zip_code = '01001', address_equals = 1, nach_reg_shtat_id = null, tel_gl_vrach = '-', mail_gl_vrach = null") + of, p);
    apptest::Exec(database(), QStringLiteral("update reg_ustan_sert set kateg = 'перша', protocol_nom = '12', protocol_date = '2020-05-05'") + of, u);
    apptest::Exec(database(), QStringLiteral("delete from reg_ustan_license") + of, u);
    apptest::Exec(database(), QStringLiteral("insert into reg_ustan_license (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_ustan_license_id, "
                                             "license_number, issued_by, active_from_date, expiry_date, what_licensed, order_no, issued_date) "
                                             "values (:o, :g, :t, :u, 1, 'АЕ 123456', 'МОЗ України', '2019-01-01', null, 'медична практика', '77', '2018-12-20')"), u);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("legal_entity.json"));
    // the save dialog answered as the user does: the file's name, then "Зберегти"
    test::OnShown<QFileDialog>([path](QFileDialog* d) {
        d->selectFile(path);
        static_cast<QDialog*>(d)->accept();
    });
    m_program->SetAnswerer([](const MessageRequest& r) { return r.kind == TMsgDlgType::mtConfirmation ? int(mrYes) : int(mrOk); });
    m_program->ClearMessages();
    QVERIFY(m_program->RunMenuCommand(QStringLiteral("N6z"), [&](QWidget* win) {
        auto* reg = qobject_cast<ustan::TFormReg_Ustan*>(win);
        QVERIFY(reg);
        QVERIFY(reg->pFIBDataSetReg_Ustan().locate(QStringLiteral("dic_oblast_id;gruppa;territoriy;nom_ustan"),
                                                   QVariantList{m_key["o"], m_key["g"], m_key["t"], m_key["u"]}));
        QAction* command = reg->findChild<QAction*>(QStringLiteral("zEHealth"));
        QVERIFY(command);
        QVERIFY(apptest::WithNextWindow([command] { command->trigger(); }, [&](QWidget* e) {
            auto* ed = qobject_cast<webservices::TFormReg_Ustan_EHealth_Ed*>(e);
            QVERIFY2(ed, e->metaObject()->className());
            QCOMPARE(ed->findChild<QComboBox*>(QStringLiteral("bKVED2"))->currentIndex(), 1);
            // the head is not on the staff schedule: typed by the user
            ed->findChild<QLineEdit*>(QStringLiteral("eLastName"))->setText(QStringLiteral("Коваль"));
            ed->findChild<QLineEdit*>(QStringLiteral("eFirstName"))->setText(QStringLiteral("Олена"));
            ed->findChild<QLineEdit*>(QStringLiteral("eOwnerEmail"))->setText(QStringLiteral("head@example.org"));
            ed->findChild<QLineEdit*>(QStringLiteral("eTaxNumber"))->setText(QStringLiteral("КМ123456"));
            ed->findChild<QLineEdit*>(QStringLiteral("ePassport"))->setText(QStringLiteral("КМ123456"));
            ed->findChild<QDateEdit*>(QStringLiteral("deBirthDate"))->setDate(QDate(1970, 5, 6));
            ed->findChild<QComboBox*>(QStringLiteral("bPost"))->setCurrentIndex(0);
            ed->findChild<QComboBox*>(QStringLiteral("bGender"))->setCurrentIndex(0);
            ed->Generate();
            for (QLabel* l : ed->findChildren<QLabel*>())
                if (l->styleSheet().contains(QStringLiteral("red")))
                    qWarning("ehealth e2e: missing %s", qPrintable(l->objectName()));
        }));
    }));
    m_program->SetAnswerer({});
    test::OnShown<QFileDialog>({});
    QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
    QCOMPARE(m_program->Messages().last().text, QStringLiteral("Файл згенеровано успішно"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF{\r\n"));
    QVERIFY(bytes.endsWith("}\r\n"));
    QVERIFY(!bytes.mid(3).replace("\r\n", "").contains('\n'));
    QStringList order;
    for (const char* n : {"type", "name", "short_name", "edrpou", "owner_property_type", "legal_form", "kveds", "addresses", "phones",
                          "email", "owner", "medical_service_provider", "security", "public_offer"})
        order << QString::number(bytes.indexOf(QByteArray("\r\n  \"") + n + "\":"));
    for (int i = 0; i < order.size(); ++i)
        QVERIFY2(order[i].toInt() > 0 && (i == 0 || order[i].toInt() > order[i - 1].toInt()), qPrintable(order.join(',')));
    const QJsonObject o = QJsonDocument::fromJson(bytes.mid(3)).object();
    QCOMPARE(o.value("name").toString(), QStringLiteral("КНП \"Лікарня №1\" \\ центр"));
    QCOMPARE(o.value("kveds").toArray(), (QJsonArray{"86.10", "86.21"}));
    QCOMPARE(o.value("addresses").toArray().size(), 1);
    QCOMPARE(o.value("addresses").toArray().first().toObject().value("street_type").toString(), QStringLiteral("STREET"));
    QCOMPARE(o.value("phones").toArray().first().toObject().value("number").toString(), QStringLiteral("+380442223344"));
    const QJsonObject owner = o.value("owner").toObject();
    QCOMPARE(owner.value("tax_id").toString(), QStringLiteral("КМ123456"));
    QCOMPARE(owner.value("birth_date").toString(), QStringLiteral("1970-05-06"));
    const QJsonArray licences = o.value("medical_service_provider").toObject().value("licenses").toArray();
    QCOMPARE(licences.size(), 1);
    QCOMPARE(licences.first().toObject().value("issued_date").toString(), QStringLiteral("2018-12-20"));
    QVERIFY(!licences.first().toObject().contains("expiry_date"));
    QCOMPARE(o.value("public_offer").toObject().value("consent").toBool(), true);
    QVERIFY(o.value("public_offer").toObject().value("consent_text").toString().startsWith(QStringLiteral("Відповідно до Закону України")));
}

// The settlement picked in the national address register goes into the division sent.
void TstEHealthE2E::settlementSearch()
{
    m_program->ClearMessages();
    withEditor([&](webservices::TFormReg_Podrazd_EHealth_Ed* ed) {
        QVERIFY(apptest::WithNextWindow([ed] { ed->SearchSettlement(); }, [&](QWidget* w) {
            auto* search = qobject_cast<webservices::TFormEHealthSettlement*>(w);
            QVERIFY2(search, w->metaObject()->className());
            search->searchField()->setText(QStringLiteral("   "));
            search->Search();
            QCOMPARE(search->grid()->rowCount(), 0);
            search->searchField()->setText(QStringLiteral("Бровари"));
            QTest::keyClick(search->searchField(), Qt::Key_Return);
            QCOMPARE(search->grid()->rowCount(), 1);
            search->accept();
        }));
        QCOMPARE(ed->findChild<QLineEdit*>(QStringLiteral("eRealPlace"))->text(), QStringLiteral("Бровари"));
        QCOMPARE(ed->findChild<QLineEdit*>(QStringLiteral("eRealDistrict"))->text(), QStringLiteral("Район"));
        ed->Send();
    });
    QCOMPARE(m_program->Messages().last().text, QStringLiteral("Дані відправлені успішно"));
    const QJsonObject address = QJsonDocument::fromJson(m_server->requestsTo(QStringLiteral("PATCH api/divisions/")).last().body)
                                    .object().value("addresses").toArray().first().toObject();
    compareTexts(address, {
        {"settlement", QStringLiteral("Бровари")},
        {"settlement_id", QStringLiteral("set-Бровари")},
        {"region", QStringLiteral("Район")}});
}

VC_TEST_MAIN(TstEHealthE2E)
#include "tst_ehealth_e2e.moc"

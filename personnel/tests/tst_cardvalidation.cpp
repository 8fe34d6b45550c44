// The checks of a personnel card: each ordered check refuses with its message and field, a
// valid card passes, and so do the names and tax numbers the demo data is made of.
#include "core/tests/support/TestMain.h"
#include "personnel/card/CardValidation.h"
#include "personnel/tests/PersonnelFixture.h"
#include "scripts/demo/DemoCodes.h"
#include "scripts/demo/DemoNames.h"

#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstCardValidation : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;

    TCardState validCard() const {
        TCardState c;
        c.row = {{"DIC_OBLAST_ID", 3}, {"GRUPPA", 1}, {"TERRITORIY", 2}, {"NOM_USTAN", 1}, {"REG_KADR_PD_ID", 1},
                 {"TAB_NOM", "1"}, {"PRIZVISCHE", "Кам'янська"}, {"IMYA", "Мар'яна"}, {"POBATKOVI", "Олегівна"},
                 {"SEX", "жіноча"}, {"IDENT_KOD", "2934508761"}, {"NARODG_DATE", QDate(1980, 5, 1)},
                 {"T2_DATE", QDate(2010, 1, 10)}, {"PRIN_DATE", QDate(2010, 1, 10)}, {"PRIN_NAKAZ_NOM", "1-к"},
                 {"PRIN_NAKAZ_DATA", QDate(2010, 1, 10)}, {"PASPORT_VID_DATE", QDate(1996, 6, 1)}, {"GROMAD_UKR", "так"},
                 {"PROP_DIC_OBLAST_ID", 3}, {"PROP_DIC_RAYON_USTAN_ID", 1}, {"ADRES_DIC_OBLAST_ID", 3},
                 {"ADRES_DIC_RAYON_USTAN_ID", 1}, {"DIC_MED_PRAC_ID2", 1}, {"TEL", "(0382) 65-43-21"},
                 {"TEL_RAB1", "0382-65-43-22"}};
        c.oldRow = c.row;
        c.workingDate = QDate(2024, 6, 30);
        c.today = QDate(2024, 6, 30);
        return c;
    }

private slots:
    void initTestCase() {
        f.open();
        const TWorkerKey w = f.addWorker(1, "Кам'янська М.О.");
        f.addPost(w, 1, 1, 1.0); // accede 10.01.2010
        // another card of the institution: its tab number, code and person are taken
        f.addWorker(2, "Зайнятий Т.Н.");
        f.exec("update reg_kadr_pd set tab_nom = '77', ident_kod = '1111111111', prizvische = 'Д''яченко', imya = 'Ілля', "
               "pobatkovi = 'Ігорович', sex = 'чоловіча', narodg_date = '1975-02-03' where reg_kadr_pd_id = 2");
    }

    void validCardPasses() {
        for (TCardPage page : {TCardPage::Passport, TCardPage::Additional, TCardPage::WorkBook, TCardPage::Other}) {
            TCardState c = validCard();
            c.page = page;
            f.messages.clear();
            const TCardCheck r = ValidateCard(*f.db, c);
            QVERIFY2(r.ok, qPrintable(r.message));
            QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(" | ")));
        }
    }

    // The card's staff type against the main post's: Yes stores the post's type, No goes on, Cancel
    // stays on the card; a post whose type is unknown asks nothing (no null type is offered).
    void staffTypeOfThePosts_data() {
        QTest::addColumn<QString>("postType");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("stored");
        QTest::newRow("Yes") << "2" << int(mrYes) << true << 2;
        QTest::newRow("No") << "2" << int(mrNo) << true << 1;
        QTest::newRow("Cancel") << "2" << int(mrCancel) << false << 1;
        QTest::newRow("post of unknown type") << "" << int(mrYes) << true << 1;
    }
    void staffTypeOfThePosts() {
        QFETCH(QString, postType);
        QFETCH(int, answer);
        f.exec("update reg_kadr_pd set dic_med_prac_id2 = 1 where reg_kadr_pd_id = 1");
        f.exec("update reg_kadr_rabota set nazva_med_prac = (select nazva from dic_med_prac where dic_med_prac_id = :t) "
               "where reg_kadr_pd_id = 1 and reg_kadr_rabota_id = 1",
               {{"t", postType.isEmpty() ? QVariant() : QVariant(postType.toInt())}});
        TCardState c = validCard();
        f.messages.clear();
        f.answer = answer;
        const TCardCheck r = ValidateCard(*f.db, c);
        f.answer = mrNo;
        QTEST(r.ok, "ok");
        QTEST(f.scalar("select dic_med_prac_id2 from reg_kadr_pd where reg_kadr_pd_id = 1").toInt(), "stored");
        if (postType.isEmpty()) {
            QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(" | ")));
        } else {
            QCOMPARE(f.messages.value(0), QString("Тип мед.персоналу вказаний у паспортній частині не відповідає типу мед.персоналу "
                                                  "основної посади\nЗмінити тип медперсоналу у паспортній частині?"));
            if (!r.ok)
                QCOMPARE(r.field, QString("DIC_MED_PRAC_ID2"));
        }
        QFETCH(int, stored);
        if (r.ok)
            QCOMPARE(c.row.value("DIC_MED_PRAC_ID2").toInt(), stored);
        f.exec("update reg_kadr_rabota set nazva_med_prac = null where reg_kadr_pd_id = 1");
        f.exec("update reg_kadr_pd set dic_med_prac_id2 = 1 where reg_kadr_pd_id = 1");
    }

    void refusals_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("P-2 date before birth") << "t2-before-birth" << int(mrNo) << "T2_DATE" << "Дата менша за\nдату народження (01.05.1980)";
        QTest::newRow("hire order missing") << "no-hire-order" << int(mrYes) << "PRIN_NAKAZ_NOM" << "Не заповнена дата або номер наказу прийому на роботу.";
        QTest::newRow("P-2 a month and a day after the post") << "t2-late" << int(mrYes) << "T2_DATE" << "на одну з посад\nзначно менша за дату заповнення форми П-2";
        QTest::newRow("P-2 far from the hire date") << "t2-far-from-hire" << int(mrYes) << "T2_DATE" << "відрізняється від дати заповнення форми П2 більш ніж на місяць";
        QTest::newRow("P-2 after the working date") << "t2-future" << int(mrNo) << "T2_DATE" << "Дата заповнення форми П-2 більша за системну.";
        QTest::newRow("hired after the post") << "hire-after-post" << int(mrYes) << "PRIN_DATE" << "не може бути більше за дату прийому (10.01.2010) на посаду";
        QTest::newRow("dismissal data of a working worker") << "dismissal-data" << int(mrYes) << "ZVILN_DATA" << "Для працюючого співробітника заповнена дата або наказ на звільнення з роботи.";
        QTest::newRow("passport too early, declined") << "passport-early" << int(mrNo) << "PASPORT_VID_DATE" << "Дата видачі паспорту повинна бути \nбільша на 14 років за дату народження.";
        QTest::newRow("passport too early, accepted") << "passport-early" << int(mrYes) << "PASPORT_VID_DATE" << "Недопустимо мала дата видачі паспорту";
        QTest::newRow("identification code twice") << "ident-twice" << int(mrNo) << "IDENT_KOD" << "Дублюється ідентифікаційний номер";
        QTest::newRow("citizenship empty") << "no-citizenship" << int(mrNo) << "GROMAD_UKR" << "Громадянство України повинно мати значення \"так\" або \"ні\"";
        QTest::newRow("home phone empty") << "no-home-phone" << int(mrYes) << "TEL" << "Телефон домашній: ";
        QTest::newRow("work phone wrong") << "bad-work-phone" << int(mrNo) << "TEL_RAB1" << "Телефон робочий 1: ";
        QTest::newRow("tab number taken") << "tab-taken" << int(mrNo) << "TAB_NOM" << "Цей табельний номер вже зайнято!";
        QTest::newRow("code of nine digits") << "ident-9" << int(mrNo) << "IDENT_KOD" << "повинно мати 10 цифр або дорівнювати 0";
        QTest::newRow("code empty") << "ident-empty" << int(mrNo) << "IDENT_KOD" << "повинно мати 10 цифр або дорівнювати 0";
        QTest::newRow("surname empty") << "no-surname" << int(mrNo) << "PRIZVISCHE" << "Прізвище не може бути пустим";
        QTest::newRow("birth date empty") << "no-birth" << int(mrNo) << "NARODG_DATE" << "Значення поля \"Дата народження\" не може бути пустим!!!";
        QTest::newRow("person already there") << "person-exists" << int(mrNo) << "PRIZVISCHE" << "Ця людина вже є!";
        QTest::newRow("registration address") << "no-registration" << int(mrNo) << "PROP_DIC_NAS_PUNKT_ID" << "Значення поля \"Населений пункт\" не може бути пустим!!!";
        QTest::newRow("residence address") << "no-residence" << int(mrNo) << "ADRES_DIC_NAS_PUNKT_ID" << "Значення поля \"Населений пункт\" не може бути пустим!!!";
        QTest::newRow("staff type") << "no-staff-type" << int(mrNo) << "DIC_MED_PRAC_ID2" << "Заповніть поле \"Тип мед персоналу\"!";
        QTest::newRow("born today") << "born-today" << int(mrNo) << "NARODG_DATE" << "Дата народження більша за сьогоднішню!";
        QTest::newRow("P-2 before twelve years of age") << "t2-child" << int(mrNo) << "NARODG_DATE" << "значення поля \"Дата народження + 12 років\" повинно бути не більше за \"Дата заповнення форми П-2\"";
        QTest::newRow("work book: dismissed before hired") << "book-order" << int(mrNo) << "PRIN_DATE" << "Помилка при вводі дати:";
    }
    void refusals() {
        QFETCH(QString, change);
        QFETCH(int, answer);
        TCardState c = validCard();
        auto& r = c.row;
        if (change == "t2-before-birth") { r["T2_DATE"] = QDate(1979, 1, 1); }
        else if (change == "no-hire-order") r["PRIN_NAKAZ_NOM"] = "";
        else if (change == "t2-late") { r["T2_DATE"] = QDate(2010, 2, 11); r["PRIN_DATE"] = QVariant(); }
        else if (change == "t2-far-from-hire") { r["PRIN_DATE"] = QDate(2009, 12, 1); r["PRIN_NAKAZ_DATA"] = QDate(2009, 12, 1); }
        else if (change == "t2-future") r["T2_DATE"] = QDate(2024, 7, 1);
        else if (change == "hire-after-post") { r["PRIN_DATE"] = QDate(2010, 1, 20); r["T2_DATE"] = QDate(2010, 1, 20); }
        else if (change == "dismissal-data") r["ZVILN_NAKAZ_NOM"] = "5-к";
        else if (change == "passport-early") r["PASPORT_VID_DATE"] = QDate(1990, 1, 1);
        else if (change == "ident-twice") r["IDENT_KOD"] = "1111111111";
        else if (change == "no-citizenship") r["GROMAD_UKR"] = "";
        else if (change == "no-home-phone") { c.verifyPhone = true; r["TEL"] = ""; }
        else if (change == "bad-work-phone") { c.verifyPhone = true; r["TEL_RAB1"] = "12345"; }
        else if (change == "tab-taken") r["TAB_NOM"] = "77";
        else if (change == "ident-9") r["IDENT_KOD"] = "123456789";
        else if (change == "ident-empty") r["IDENT_KOD"] = "";
        else if (change == "no-surname") r["PRIZVISCHE"] = " ";
        else if (change == "no-birth") r["NARODG_DATE"] = QVariant();
        else if (change == "person-exists") {
            c.inserting = true;
            r["REG_KADR_PD_ID"] = 0;
            r["PRIZVISCHE"] = "Д'яченко"; r["IMYA"] = "Ілля"; r["POBATKOVI"] = "Ігорович"; r["SEX"] = "чоловіча";
            r["NARODG_DATE"] = QDate(1975, 2, 3); r["PASPORT_VID_DATE"] = QDate(1995, 1, 1);
        }
        else if (change == "no-registration") r["PROP_DIC_RAYON_USTAN_ID"] = QVariant();
        else if (change == "no-residence") r["ADRES_DIC_OBLAST_ID"] = QVariant();
        else if (change == "no-staff-type") r["DIC_MED_PRAC_ID2"] = QVariant();
        else if (change == "born-today") { r["NARODG_DATE"] = c.today; r["PASPORT_VID_DATE"] = QVariant(); r["T2_DATE"] = QVariant();
                                           r["PRIN_DATE"] = QVariant(); r["PRIN_NAKAZ_DATA"] = QVariant(); }
        else if (change == "t2-child") { r["NARODG_DATE"] = QDate(2000, 1, 1); r["PASPORT_VID_DATE"] = QVariant(); }
        else if (change == "book-order") { c.page = TCardPage::WorkBook; r["ZVILN_DATA"] = QDate(2009, 1, 1); }
        f.answer = answer;
        f.messages.clear();
        const TCardCheck result = ValidateCard(*f.db, c);
        f.answer = mrNo;
        QVERIFY(!result.ok);
        QTEST(result.field, "field");
        QFETCH(QString, message);
        QVERIFY2(!f.messages.isEmpty() && f.messages.last().contains(message), qPrintable(f.messages.join(" | ")));
    }

    void answersThatGoOn() {
        // an empty mobile phone passes; an empty home phone asked and answered No goes on
        TCardState c = validCard();
        c.verifyPhone = true;
        c.row["TEL_MOB"] = "";
        c.row["TEL"] = "";
        f.answer = mrNo;
        QVERIFY(ValidateCard(*f.db, c).ok);
        // a P-2 date exactly one month after the post's date passes
        c = validCard();
        c.row["T2_DATE"] = QDate(2010, 2, 10);
        c.row["PRIN_DATE"] = QVariant();
        f.messages.clear();
        QVERIFY(ValidateCard(*f.db, c).ok);
        QVERIFY(f.messages.isEmpty());
        // an identification card clears the passport series
        c = validCard();
        c.idCard = true;
        c.row["PASPORT_SER"] = "НК";
        QVERIFY(ValidateCard(*f.db, c).ok);
        QCOMPARE(c.row["PASPORT_SER"].toString(), QString());
        // an existing card is never refused as a person already there
        c = validCard();
        c.row["REG_KADR_PD_ID"] = 2;
        c.row["TAB_NOM"] = "77";
        c.row["IDENT_KOD"] = "0";
        QVERIFY(ValidateCard(*f.db, c).ok);
    }

    void demoNamesAndTaxNumbersPass() {
        demo::Random rnd(17);
        demo::NameMaker names(rnd);
        for (int i = 0; i < 40; ++i) {
            const bool male = i % 2 == 0;
            const demo::PersonName n = names.make(male ? demo::Sex::Male : demo::Sex::Female);
            const QDate birth = QDate(1960, 1, 1).addDays(rnd.range(0, 10000));
            TCardState c = validCard();
            c.inserting = true;
            c.row["REG_KADR_PD_ID"] = 0;
            c.row["PRIZVISCHE"] = n.surname;
            c.row["IMYA"] = n.name;
            c.row["POBATKOVI"] = n.patronymic;
            c.row["NARODG_DATE"] = birth;
            c.row["PASPORT_VID_DATE"] = birth.addYears(16);
            c.row["T2_DATE"] = QDate(2010, 1, 10);
            c.row["IDENT_KOD"] = demo::personalTaxNumber(birth, male, rnd.range(0, 9999));
            QVERIFY(IsValidIdentCode(c.row["IDENT_KOD"].toString()));
            f.messages.clear();
            const TCardCheck r = ValidateCard(*f.db, c);
            QVERIFY2(r.ok, qPrintable(n.full() + ": " + f.messages.join(" | ")));
        }
    }
};

VC_TEST_GUILESS_MAIN(TstCardValidation)
#include "tst_cardvalidation.moc"

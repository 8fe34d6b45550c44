// The check of a post row before it is stored: every result code from a minimal post, with the
// message the user sees.
#include "core/tests/support/TestMain.h"
#include "personnel/posts/PostRules.h"
#include "personnel/tests/PersonnelFixture.h"

#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstPostRules : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;
    TWorkerKey worker;

    QVariantMap minimalRow() const {
        return {{"DIC_OBLAST_ID", 3}, {"GRUPPA", 1}, {"TERRITORIY", 2}, {"NOM_USTAN", 1}, {"REG_KADR_PD_ID", worker.Worker},
                {"REG_KADR_RABOTA_ID", 50}, {"ORG_DIC_OBLAST_ID", 3}, {"ORG_GRUPPA", 1}, {"ORG_TERRITORIY", 2},
                {"ORG_NOM_USTAN", 1}, {"REG_SHTAT_ID", 1}, {"STAVKA", 1.0}, {"DIC_TIP_SUMIS_ID", 0},
                {"POSTIYNO", "постійно"}, {"ZA_OSN", "ні"}, {"STAN_ZAPISI", "1"},
                {"PRIYIOM_DATE_ON", QDate(2010, 1, 10)}};
    }

private slots:
    void initTestCase() {
        f.open();
        worker = f.addWorker(1, "Кам'янська Мар'яна Олегівна");
        // a live post on staff row 4 for the duplicate check
        f.addPost(worker, 7, 4, 0.5, 2);
    }
    void cleanup() { postVerifier() = VerifyPostBasic; }

    void codes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message"); // the message shown (a part of it); the question for declined ones
        QTest::newRow("2 no accede date") << 2 << "Необхідно заповнити дату прийому.";
        QTest::newRow("3 contract of a combination") << 3 << "Вид працевлаштування по контракту може бути тільки \"основне місце роботи\"";
        QTest::newRow("4 contract without end") << 4 << "Не вказаний кінцевий термін працевлаштування за контрактом.";
        QTest::newRow("5 contract ends before accede") << 5 << "Дата кінцевого терміну працевлаштування за контрактом менша за\nдату прийому (10.01.2010)";
        QTest::newRow("6 temporary ends before accede") << 6 << "Дата кінцевого терміну тимчасового працевлаштування менша за\nдату прийому (10.01.2010)";
        QTest::newRow("7 accede long before P-2") << 7 << "Дата прийому значно менша за\nдату заповнення форми П-2 (11.02.2010)";
        QTest::newRow("8 leaves before accede") << 8 << "Дата звільнення менша за\nдату прийому 10.01.2010";
        QTest::newRow("9 no main worker") << 9 << "Необхідно вибрати основного працівника.";
        QTest::newRow("10 hiring order without number") << 10 << "Не заповнений номер наказу (прийом на посаду).";
        QTest::newRow("11 dismissal order without number") << 11 << "Не заповнений номер наказу (звільнення з посади).";
        QTest::newRow("12 hiring order without date") << 12 << "Не заповнена дата наказу (прийом на посаду).";
        QTest::newRow("13 dismissal order without date") << 13 << "Не заповнена дата наказу (звільнення з посади).";
        QTest::newRow("14 staff type question cancelled") << 14 << "Змінити тип медперсоналу у паспортній частині?";
        QTest::newRow("16 accede before birth") << 16 << "Дата прийому менша за дату народження (01.05.1980)";
        QTest::newRow("17 leaves before birth") << 17 << "Дата звільнення менша за дату народження (01.05.1980)";
        QTest::newRow("18 hiring order before birth") << 18 << "Дата наказу на прийом менша за дату народження (01.05.1980)";
        QTest::newRow("19 dismissal order before birth") << 19 << "Дата наказу на звільнення менша за дату народження (01.05.1980)";
        QTest::newRow("20 end of term before birth") << 20 << "Дата кінцевого терміну працевлаштування менша за дату народження (01.05.1980)";
        QTest::newRow("21 no staff position") << 21 << "Не вибрано посаду штатного розпису.";
        QTest::newRow("22 rate limits") << 22 << "ставки";
        QTest::newRow("23 employment type rules") << 23 << "вид";
        QTest::newRow("24 main worker missing") << 24 << "основний";
        QTest::newRow("25 signed order") << 25 << "Наказ №17-к";
        QTest::newRow("30 other verifier code") << 30 << "інше";
        QTest::newRow("31 main worker rates") << 31 << "Для основного працівника повинно бути:";
        QTest::newRow("32 rate above one") << 32 << "Ставка не повинна бути більша за 1";
        QTest::newRow("33 duplicate post") << 33 << "Працівник вже має запис по вибраній посаді";
        QTest::newRow("41 intern without distribution") << 41 << "Не заповнена посада на яку розподілено інтерна.";
    }
    void codes() {
        QFETCH(int, code);
        QFETCH(QString, message);
        TPostCheck check;
        check.row = minimalRow();
        QVERIFY(check.worker.Load(*f.db, worker));
        check.action = TFPostAction::paAccede;
        auto& r = check.row;
        auto verifierGives = [](int v, const QString& text) {
            postVerifier() = [v, text](db::Database&, db::Transaction&, const QVariantMap&, const QList<int>&, TLevelValidation) {
                return TPostVerifyResult{v, text};
            };
        };
        f.answer = mrNo;
        switch (code) {
        case 2: r.remove("PRIYIOM_DATE_ON"); break;
        case 3: r["POSTIYNO"] = "контракт"; r["DIC_TIP_SUMIS_ID"] = 2; break;
        case 4: r["POSTIYNO"] = "контракт"; break;
        case 5: r["POSTIYNO"] = "контракт"; r["TEMP_DATE"] = QDate(2009, 1, 1); break;
        case 6: r["POSTIYNO"] = "тимчасово"; r["TEMP_DATE"] = QDate(2009, 1, 1); break;
        case 7: check.worker.T2Date = QDate(2010, 2, 11); break;
        case 8: r["PRIYIOM_DATE_OFF"] = QDate(2010, 1, 9); break;
        case 9: r["POSTIYNO"] = "тимчасово"; r["ZA_OSN"] = "так"; break;
        case 10: r["NAKAZ_DATA"] = QDate(2010, 1, 10); break;
        case 11: r["NAKAZ_DATA0"] = QDate(2011, 1, 10); break;
        case 12: r["NAKAZ_NOM"] = "5-к"; break;
        case 13: r["NAKAZ_NOM0"] = "6-к"; break;
        case 14: f.answer = mrCancel; f.exec("update reg_kadr_pd set dic_med_prac_id2 = 2 where reg_kadr_pd_id = 1"); break;
        case 16: r["PRIYIOM_DATE_ON"] = QDate(1979, 1, 1); check.worker.T2Date = {}; break;
        case 17: r["PRIYIOM_DATE_OFF"] = QDate(1979, 1, 1); break;
        case 18: r["NAKAZ_DATA"] = QDate(1979, 1, 1); r["NAKAZ_NOM"] = "1"; break;
        case 19: r["NAKAZ_DATA0"] = QDate(1979, 1, 1); r["NAKAZ_NOM0"] = "1"; break;
        case 20: r["POSTIYNO"] = "тимчасово"; r["TEMP_DATE"] = QDate(1979, 1, 1); break;
        case 21: r["REG_SHTAT_ID"] = 99; break;
        case 22: verifierGives(4, "Перевищено кількість ставки"); break;
        case 23: verifierGives(10, "Невірний вид працевлаштування"); break;
        case 24: verifierGives(29, "Не вказаний основний працівник"); break;
        case 25: check.order = {true, "17-к"}; break;
        case 30: verifierGives(77, "інше"); break;
        case 31: verifierGives(8, "вид"); check.level = TLevelValidation::lvAdditional; break;
        case 32: r["STAVKA"] = 1.25; break;
        case 33: r["REG_SHTAT_ID"] = 4; r["DIC_TIP_SUMIS_ID"] = 2; break;
        case 41: r["REG_SHTAT_ID"] = 2; break;
        }
        f.messages.clear();
        QString shown;
        db::Transaction tr(*f.db);
        const int result = ValidatePost(*f.db, tr, check, &shown);
        tr.rollback();
        if (code == 14)
            f.exec("update reg_kadr_pd set dic_med_prac_id2 = 1 where reg_kadr_pd_id = 1");
        QCOMPARE(result, code);
        QVERIFY2(!f.messages.isEmpty(), "the user is told");
        QVERIFY2(f.messages.last().contains(message), qPrintable(f.messages.last()));
    }

    void validRowPassesAndIsNormalised() {
        TPostCheck check;
        check.row = minimalRow();
        check.row["STAVKA"] = 0.745;
        check.row["REG_KADR_PD_ID_V"] = 3; // not temporary: the main worker's columns are cleared
        check.row["V_NOM_USTAN"] = 5;
        QVERIFY(check.worker.Load(*f.db, worker));
        check.workerInfo = true;
        f.messages.clear();
        db::Transaction tr(*f.db);
        QCOMPARE(ValidatePost(*f.db, tr, check), 0);
        tr.rollback();
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(check.row["STAVKA"].toDouble(), 0.75);
        QCOMPARE(check.row["IN_P2"].toString(), QString("так"));
        QVERIFY(!check.row["V_NOM_USTAN"].isValid());
        QCOMPARE(check.row["ZA_OSN"].toString(), QString("ні"));
    }

    void prefixNamesTheWorker() {
        TPostCheck check;
        check.row = minimalRow();
        check.row.remove("PRIYIOM_DATE_ON");
        QVERIFY(check.worker.Load(*f.db, worker));
        check.workerInfo = true;
        f.messages.clear();
        db::Transaction tr(*f.db);
        QCOMPARE(ValidatePost(*f.db, tr, check), 2);
        QCOMPARE(f.messages.last(), QString("Працівник Кам'янська Мар'яна Олегівна:\nНеобхідно заповнити дату прийому."));
    }

    void answeringYesGoesOn() {
        // the missing dismissal-order date is asked once; Yes stores
        TPostCheck check;
        check.row = minimalRow();
        check.row["NAKAZ_NOM0"] = "6-к";
        QVERIFY(check.worker.Load(*f.db, worker));
        f.answer = mrYes;
        f.messages.clear();
        db::Transaction tr(*f.db);
        QCOMPARE(ValidatePost(*f.db, tr, check), 0);
        QCOMPARE(f.messages.size(), 1);
        f.answer = mrNo;
    }

    void newPostDefaults_data() {
        QTest::addColumn<QString>("posts"); // "type:rate:state" separated by blanks
        QTest::addColumn<bool>("noValidateRate");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("rate");
        QTest::newRow("no posts") << "" << false << true << 0 << 1.0;
        QTest::newRow("external 1.2") << "1:0.7:1 1:0.5:1" << false << true << 1 << 0.3;
        QTest::newRow("external 1.5 refused") << "1:1.0:1 1:0.5:1" << false << false << 0 << 1.0;
        QTest::newRow("external 0.2") << "1:0.2:1" << false << true << 1 << 0.3;
        QTest::newRow("main 1.0") << "0:1.0:1" << false << true << 2 << 0.5;
        QTest::newRow("main, internal and combination") << "0:1.0:1 2:0.25:1 3:0.25:1" << false << true << 3 << 0.25;
        QTest::newRow("combinations full: start values") << "0:1.0:1 3:0.5:1" << false << true << 0 << 1.0;
        QTest::newRow("temporarily free, main 0.5") << "0:1.0:3 0:0.5:1" << false << true << 0 << 0.45;
        QTest::newRow("temporarily free, main 0.95 refused") << "0:1.0:3 0:0.95:1" << false << false << 0 << 1.0;
        QTest::newRow("temporarily free, main 0.95 without the rate check") << "0:1.0:3 0:0.95:1" << true << true << 0 << 0.05;
        QTest::newRow("tenths add up exactly") << "0:0.1:1 0:0.2:1 0:0.7:1" << false << true << 2 << 0.5;
    }
    void newPostDefaults() {
        QFETCH(QString, posts);
        QFETCH(bool, noValidateRate);
        static int next = 300;
        const TWorkerKey w = f.addWorker(++next, "Ставка Тест");
        int id = 0;
        for (const QString& p : posts.split(' ', Qt::SkipEmptyParts)) {
            const QStringList parts = p.split(':');
            f.addPost(w, ++id, 1, parts[1].toDouble(), parts[0].toInt(), parts[2]);
        }
        db::Transaction tr(*f.db);
        const TNewPostDefaults d = GetNewPostDefaults(*f.db, tr, w, nullptr, noValidateRate);
        tr.rollback();
        QTEST(d.ok, "ok");
        QTEST(d.type, "type");
        QTEST(d.rate, "rate");
    }

    void mainPostAndRates() {
        const TWorkerKey w = f.addWorker(400, "Сумісник Зовнішній", 1);
        f.addPost(w, 1, 1, 0.5, 1, "1", {{"priyiom_date_on", QDate(2015, 1, 1)}});
        f.addPost(w, 2, 4, 0.5, 1, "1", {{"priyiom_date_on", QDate(2012, 1, 1)}});
        f.addPost(w, 3, 4, 0.25, 3, "3");
        db::Transaction tr(*f.db);
        QCOMPARE(GetMainPostKey(*f.db, tr, w, 1).Post, 2); // equal rates: the earlier accede date
        QCOMPARE(GetMainPostKey(*f.db, tr, w, 0).Post, -1); // none marked "так"
        QCOMPARE(GetRate(*f.db, tr, w, -1, -1, false), 1.0);
        QCOMPARE(GetRate(*f.db, tr, w, 1, 2, false), 0.5);
        QCOMPARE(GetRate(*f.db, tr, w, 5, -1, true), 0.25);
        tr.rollback();
    }

    void seededEmploymentTypes() {
        // the codes the program relies on are the seeded dictionary's
        QCOMPARE(f.scalar("select nazva from dic_tip_sumis where dic_tip_sumis_id = :id", {{"id", int(etExtendedZone)}}).toString(),
                 QString("розширення зони обслуговування або збільшення обсягу робіт"));
        QCOMPARE(f.scalar("select nazva from dic_tip_sumis where dic_tip_sumis_id = :id", {{"id", int(etAbsentDuties)}}).toString(),
                 QString("виконання обов'язків тимчасово відсутніх працівників"));
        QCOMPARE(f.scalar("select nazva from dic_tip_sumis where dic_tip_sumis_id = :id", {{"id", int(etExternal)}}).toString(),
                 QString("сумісництво зовнішнє"));
    }
};

VC_TEST_GUILESS_MAIN(TstPostRules)
#include "tst_postrules.moc"

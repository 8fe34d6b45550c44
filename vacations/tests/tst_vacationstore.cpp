// The entitlement against the database: a worker's working year recounted and verified (the
// unpaid-leave deduction carried once and the rests the same on a second verification), a sick
// leave saved during a vacation giving its days back, a record without a post linked to its post,
// the cache of remaining days following every recount, and names with apostrophes bound as values;
// the save checks of a vacation in their order with their messages, a failing check query stopping
// the save, and a vacation stored and deleted with its working year recounted.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "vacations/VacationEdit.h"
#include "vacations/WorkerVacations.h"
#include "vacations/tests/VacationTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::vacations;

class TstVacationStore : public QObject, protected test::OneWorkerDatabase {
    Q_OBJECT

    const QString postName = QStringLiteral("Сестра медична з обов'язків здоров'я");
    const QString podrName = QStringLiteral("Кам'янець-Подільське відділення");

    QVariant value(const QString& sql, const QVariantMap& params = {}) { return test::SelectValue(*db, sql, params); }
    // Ten days of the main kind from 01.07.2024 on post 1, of the working year from 01.06.2024 with
    // 24 days due.
    TVacationRow tenDaysInJuly() const {
        TVacationRow row;
        row.worker = worker;
        row.postId = 1;
        row.kind = MainVacationKind;
        row.year = {QDate(2024, 6, 1), QDate(2025, 5, 31)};
        row.from = QDate(2024, 7, 1);
        row.to = QDate(2024, 7, 10);
        row.due = 24;
        row.used = 10;
        return row;
    }
    // OSTAL_DNI, SUBDAYS, ADDDAYS, VIDP_KILK_DNIV of a record as "rest/sub/add/due".
    QString days(int id) {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        q.setSql(QStringLiteral("select ostal_dni, subdays, adddays, vidp_kilk_dniv from reg_kadr_vidp"
                                " where reg_kadr_pd_id = 7 and reg_kadr_vidp_id = :id"));
        q.setParam(QStringLiteral("id"), id);
        tr.start();
        q.execute();
        if (!q.next())
            return QStringLiteral("none");
        return QStringLiteral("%1/%2/%3/%4").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt())
            .arg(q.value(3).toInt());
    }
    void addVacation(int id, int kind, const QVariant& post, const QDate& y1, const QDate& y2, const QDate& from,
                     const QDate& to, int due, int used) {
        exec(QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                            " reg_kadr_vidp_id, reg_kadr_rabota_id, dic_vidpustka_vid_id, period_date_from,"
                            " period_date_to, vidp_date_from, vidp_date_to, vidp_kilk_dniv, vikor_dni, ostal_dni,"
                            " nazva_dolgn, nazva_podr) values (3, 1, 2, 1, 7, :id, :post, :kind, :y1, :y2, :d1, :d2,"
                            " :due, :used, 99, :pn, :sn)"),
             {{"id", id}, {"post", post}, {"kind", kind}, {"y1", y1.isValid() ? QVariant(y1) : QVariant()},
              {"y2", y2.isValid() ? QVariant(y2) : QVariant()}, {"d1", from}, {"d2", to}, {"due", due},
              {"used", used}, {"pn", postName}, {"sn", podrName}});
    }
    void addSickLeave(int id, const QDate& from, const QDate& to) {
        exec(QStringLiteral("insert into reg_kadr_neprac (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                            " reg_kadr_neprac_id, neprac_date_from, neprac_date_to, neprac_dni, dic_vidsutnist_id)"
                            " values (3, 1, 2, 1, 7, :id, :d1, :d2, :n, 6)"),
             {{"id", id}, {"d1", from}, {"d2", to}, {"n", int(from.daysTo(to)) + 1}});
    }
    int cachedRest() {
        return value(QStringLiteral("select rest from reg_vacation_rest where reg_kadr_pd_id = 7 and vtype = 1"
                                    " and postid = 1 and bperiod = :b"),
                     {{"b", QDate(2023, 6, 1)}})
            .toInt();
    }

private slots:
    void initTestCase() {
        openDatabase();
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 1, 'Лікарня')"));
        exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, prioritet)"
                            " values (3, 1, 2, 1, 1, :n, '001')"),
             {{"n", podrName}});
        exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id,"
                            " nazva, vidp_osn_dni, dic_vidpustka_vid_id1, vidp_dod_dni1) values (3, 1, 2, 1, 1, 1, :n, 24, 10, 7)"),
             {{"n", postName}});
        exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio,"
                            " prizvische) values (3, 1, 2, 1, 7, 'Мар''яна Дем''яненко', 'Дем''яненко')"));
        exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                            " reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id,"
                            " stavka, dic_tip_sumis_id, stan_zapisi, noviy, priyiom_date_on, nazva_pos, nazva_pos_shtat,"
                            " nazva_podr) values (3, 1, 2, 1, 7, 1, 3, 1, 2, 1, 1, 1, 0, '1', 'так', '2023-06-01', :n, :n, :s)"),
             {{"n", postName}, {"s", podrName}});
        exec(QStringLiteral("update or insert into dic_vidsutnist (dic_vidsutnist_id, nazva) values (6, 'Лікарняний')"
                            " matching (dic_vidsutnist_id)"));
        // working year 01.06.2023–31.05.2024: 7 days in July 2023, 10 in April 2024 with 2 days of
        // sick leave inside, 30 days unpaid in February 2024; the July record has no post yet
        const QDate y1(2023, 6, 1), y2(2024, 5, 31);
        addVacation(1, 1, QVariant(), y1, y2, QDate(2023, 7, 3), QDate(2023, 7, 9), 24, 7);
        addVacation(2, 1, 1, y1, y2, QDate(2024, 4, 1), QDate(2024, 4, 10), 24, 10);
        addVacation(3, 99, 1, {}, {}, QDate(2024, 2, 1), QDate(2024, 3, 1), 30, 30);
        addSickLeave(1, QDate(2024, 4, 5), QDate(2024, 4, 6));
    }
    void cleanupTestCase() { db.reset(); }

    // The deduction of 2 days on the first record, the sick-leave days on the second:
    // 24 - 7 - 2 = 15, 15 - 10 + 2 = 7; the same again on the second verification.
    void verifyTwiceGivesTheSame() {
        VerifyVacations(*db, worker);
        QCOMPARE(value(QStringLiteral("select reg_kadr_rabota_id from reg_kadr_vidp where reg_kadr_vidp_id = 1")).toInt(), 1);
        QCOMPARE(days(1), QStringLiteral("15/2/0/24"));
        QCOMPARE(days(2), QStringLiteral("7/0/2/24"));
        QCOMPARE(cachedRest(), 7);
        QCOMPARE(value(QStringLiteral("select postname from reg_vacation_rest where reg_kadr_pd_id = 7")).toString(), postName);
        VerifyVacations(*db, worker);
        QCOMPARE(days(1), QStringLiteral("15/2/0/24"));
        QCOMPARE(days(2), QStringLiteral("7/0/2/24"));
        QCOMPARE(value(QStringLiteral("select count(*) from reg_vacation_rest where reg_kadr_pd_id = 7")).toInt(), 1);
        // the entitlement read afresh agrees with what was stored
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        const TWorkerVacationData data = ReadWorkerVacations(*db, tr, worker);
        const TEntitlement e = ComputeEntitlement(data, ReadVacationKinds(*db, tr), TVacationCalendar::Read(*db, tr), 1, 1,
                                                  {QDate(2023, 6, 1), QDate(2024, 5, 31)});
        QCOMPARE(e.rest, 7);
        QCOMPARE(e.subDays, 0);
    }

    // A sick leave saved during the July vacation gives its 2 days back to both records.
    void sickLeaveDuringVacation() {
        addSickLeave(2, QDate(2023, 7, 8), QDate(2023, 7, 12));
        SetVacationAddDays(*db, worker, QDate(2023, 7, 8), QDate(2023, 7, 12));
        QCOMPARE(days(1), QStringLiteral("17/2/2/24"));
        QCOMPARE(days(2), QStringLiteral("9/0/2/24"));
        QCOMPARE(cachedRest(), 9);
        // a leave outside every vacation changes nothing
        SetVacationAddDays(*db, worker, QDate(2023, 9, 1), QDate(2023, 9, 3));
        QCOMPARE(days(2), QStringLiteral("9/0/2/24"));
    }

    // Once nothing is left, the cached row of the year goes.
    void cacheRowRemovedWhenNothingLeft() {
        addVacation(4, 1, 1, {QDate(2023, 6, 1)}, {QDate(2024, 5, 31)}, QDate(2024, 5, 13), QDate(2024, 5, 21), 24, 9);
        db::Transaction tr(*db);
        tr.start();
        TWorkerVacationData data = ReadWorkerVacations(*db, tr, worker);
        QVERIFY(UpdateVacationDays(*db, tr, data, ReadVacationKinds(*db, tr), TVacationCalendar::Read(*db, tr), 1, 1,
                                   {QDate(2023, 6, 1), QDate(2024, 5, 31)}));
        QVERIFY(!UpdateVacationDays(*db, tr, data, ReadVacationKinds(*db, tr), TVacationCalendar::Read(*db, tr), 1, 1, {}));
        tr.commit();
        QCOMPARE(days(4), QStringLiteral("0/0/0/24"));
        QCOMPARE(value(QStringLiteral("select count(*) from reg_vacation_rest where reg_kadr_pd_id = 7")).toInt(), 0);
    }

    // The save checks: each case reaches its message (or passes), every question answered "Так"
    // unless the case says otherwise.
    void saveChecks_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("усе гаразд") << "" << "";
        QTest::newRow("без днів і компенсації") << "nodays"
                                                << "Заповніть \"Надати, подовжити\" або \"Компенсація\"!";
        QTest::newRow("без тривалості") << "nodue" << "Заповніть тривалість!";
        QTest::newRow("лише компенсація") << "componly" << "";
        QTest::newRow("компенсація з датою") << "compdate"
                                             << "Заповніть \"Надати, подовжити\" або скорегуйте період відпустки!";
        QTest::newRow("завелика компенсація") << "bigcomp" << "Недопустимо велика компенсація або період відпустки!";
        QTest::newRow("матеріальна допомога до додаткової")
            << "material" << "Матеріальна допомога надається тільки до щорічної основної відпустки";
        QTest::newRow("одна дата періоду") << "oneperiod"
                                           << "Дати \"За період з\" і \"по\" мають бути обидві або пусті або заповнені";
        QTest::newRow("перетин з відпусткою") << "overlap"
                                              << "Період: \"Відпустка з\" - \"по\" пересікається з уже існуючими відпустками!!!";
        QTest::newRow("відкликання раніше відпустки")
            << "recall" << "Відкликання не може починатися раніше, \r\nніж почалася відпустка того ж виду в тому ж робочому періоді.";
        QTest::newRow("дата наказу без номера, відповідь Ні") << "order" << "-";
    }
    void saveChecks() {
        QFETCH(QString, change);
        QFETCH(QString, message);
        TVacationRow row = tenDaysInJuly();
        row.rest = 14;
        bool answerNo = false;
        if (change == "nodays") {
            row.used = 0;
            row.from = row.to = QDate();
        } else if (change == "nodue") {
            row.due = 0;
        } else if (change == "componly") {
            row.used = 0;
            row.comp = 5;
            row.from = row.to = QDate();
        } else if (change == "compdate") {
            row.used = 0;
            row.comp = 5;
            row.to = QDate();
        } else if (change == "bigcomp") {
            row.used = 20;
            row.comp = 10;
        } else if (change == "material") {
            row.kind = 10;
            row.due = 7;
            row.used = 7;
            row.to = QDate(2024, 7, 7);
            row.materialHelp = true;
        } else if (change == "oneperiod") {
            row.kind = 30;
            row.year = {QDate(2024, 6, 1), QDate()};
        } else if (change == "overlap") {
            row.year = {QDate(2023, 6, 1), QDate(2024, 5, 31)};
            // within what is left of the year, so that the overlap is what stops it
            row.from = QDate(2024, 5, 15);
            row.to = QDate(2024, 5, 16);
            row.used = 2;
        } else if (change == "recall") {
            row.year = {QDate(2023, 6, 1), QDate(2024, 5, 31)};
            row.recall = true;
            row.from = row.to = QDate();
            row.used = 0;
            row.recallFrom = row.recallTo = QDate(2024, 3, 1);
        } else if (change == "order") {
            row.orderDate = QDate(2024, 6, 20);
            answerNo = true;
        }
        QStringList asked;
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        const TVacationKinds kinds = ReadVacationKinds(*db, tr);
        const auto stop = CheckVacationSave(*db, tr, row, kinds, [&](const QString& text, TAskKind kind) {
            asked << text;
            return !(answerNo && kind == TAskKind::Question && text.startsWith(QStringLiteral("Не заповнений номер")));
        });
        if (message.isEmpty()) {
            QVERIFY2(!stop, stop ? qPrintable(stop->message) : "");
        } else if (message == QStringLiteral("-")) {
            QVERIFY(stop);
            QVERIFY(stop->message.isEmpty());
            QCOMPARE(stop->focus, QStringLiteral("orderNumber"));
        } else {
            QVERIFY(stop);
            QCOMPARE(stop->message, message);
        }
    }

    // A check query that cannot run stops the save: the error reaches the caller, never a pass.
    void failingCheckQueryStops() {
        db::Database detached(schema->params());
        db::Transaction tr(detached, db::TransactionParams::readOnly());
        TVacationRow row = tenDaysInJuly();
        TVacationKinds kinds;
        TVacationKind main;
        main.id = 1;
        main.countByPeriod = true;
        kinds.insert(1, main);
        bool raised = false;
        try {
            CheckVacationSave(detached, tr, row, kinds, [](const QString&, TAskKind) { return true; });
        } catch (const std::exception&) {
            raised = true;
        }
        QVERIFY(raised);
    }

    // Stored with its year recounted: 10 days in July 2024 of a year with nothing else, 24 - 10;
    // deleted again, the cached rest of the year follows.
    void saveAndDelete() {
        TVacationRow row = tenDaysInJuly();
        row.postName = postName;
        row.podrName = podrName;
        row.rest = 5; // recounted on saving
        row.orderNumber = QStringLiteral("12-в");
        row.orderDate = QDate(2024, 6, 20);
        const int id = SaveVacationRow(*db, row);
        QCOMPARE(id, 5);
        QCOMPARE(days(id), QStringLiteral("14/0/0/24"));
        QCOMPARE(value(QStringLiteral("select rest from reg_vacation_rest where reg_kadr_pd_id = 7 and bperiod = :b"),
                       {{"b", QDate(2024, 6, 1)}})
                     .toInt(),
                 14);
        DeleteVacationRow(*db, worker, id);
        QCOMPARE(days(id), QStringLiteral("none"));
        QCOMPARE(value(QStringLiteral("select count(*) from reg_vacation_rest where reg_kadr_pd_id = 7 and bperiod = :b"),
                       {{"b", QDate(2024, 6, 1)}})
                     .toInt(),
                 0);
    }
};

VC_TEST_GUILESS_MAIN(TstVacationStore)
#include "tst_vacationstore.moc"

// The save checks of a vacation that guard its order and its working period: a record an order
// brought about is changed only after the question (unless the settings allow it); a second
// vacation of a working period longer than what is left of it is refused with its message; an
// order dated after the vacation's start, or a vacation more than three months after its order,
// asks first. Each refusal stops with nothing stored.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/settings/Settings.h"
#include "core/tests/support/TestDatabase.h"
#include "vacations/VacationEdit.h"
#include "vacations/tests/VacationTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::vacations;

class TstVacationChecks : public QObject, protected test::OneWorkerDatabase {
    Q_OBJECT

    const TVacationPeriod year{QDate(2024, 6, 1), QDate(2025, 5, 31)};

    TVacationRow row(int id, const QDate& from, int used) const {
        TVacationRow r;
        r.worker = worker;
        r.id = id;
        r.postId = 1;
        r.kind = 1;
        r.year = year;
        r.from = from;
        r.to = from.addDays(used - 1);
        r.due = 24;
        r.used = used;
        return r;
    }
    // The stop of the checks (nullopt: may be stored) and the questions asked; `no` answers "Ні"
    // to the question that begins with it.
    std::optional<TSaveStop> check(const TVacationRow& r, QStringList* asked, const QString& no = QString()) {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        TVacationKinds kinds;
        TVacationKind main;
        main.id = 1;
        main.countByPeriod = true;
        kinds.insert(1, main);
        return CheckVacationSave(*db, tr, r, kinds, [&](const QString& text, TAskKind) {
            *asked << text;
            return no.isEmpty() || !text.startsWith(no);
        });
    }

private slots:
    void initTestCase() {
        openWithWorker();
        exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                            " reg_kadr_rabota_id, stavka, dic_tip_sumis_id, stan_zapisi, noviy, priyiom_date_on)"
                            " values (3, 1, 2, 1, 7, 1, 1, 0, '1', 'так', '2023-06-01')"));
        // 20 of the 24 days of the year taken in July 2024, by an order
        exec(QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                            " reg_kadr_vidp_id, reg_kadr_rabota_id, dic_vidpustka_vid_id, period_date_from, period_date_to,"
                            " vidp_date_from, vidp_date_to, vidp_kilk_dniv, vikor_dni, ostal_dni, dic_gr_nakaz_id, reg_nakaz_id,"
                            " reg_nakaz_txt_id, reg_nakaz_txt_p_id) values (3, 1, 2, 1, 7, 1, 1, 1, '2024-06-01', '2025-05-31',"
                            " '2024-07-01', '2024-07-20', 24, 20, 4, 1, 1, 1, 1)"));
    }
    void cleanupTestCase() { db.reset(); }

    void orderRecord() {
        TSettings* settings = TSettings::GetInstance();
        QVERIFY(settings);
        settings->SetValue(TIniSetting::isCanEditNakazRecords, false);
        const QString question = QStringLiteral("Запис внесений наказом!");
        QStringList asked;
        TVacationRow stored = row(1, QDate(2024, 7, 1), 20);
        auto stop = check(stored, &asked, question);
        QVERIFY(stop);
        QVERIFY(stop->message.isEmpty());
        QVERIFY(asked.first().startsWith(question));
        asked.clear();
        QVERIFY(!check(stored, &asked));
        // allowed by the settings: no question
        settings->SetValue(TIniSetting::isCanEditNakazRecords, true);
        asked.clear();
        QVERIFY(!check(stored, &asked));
        QVERIFY(asked.filter(question).isEmpty());
        // a new record is never asked
        settings->SetValue(TIniSetting::isCanEditNakazRecords, false);
        asked.clear();
        QVERIFY(!check(row(0, QDate(2025, 2, 3), 4), &asked));
        QVERIFY(asked.filter(question).isEmpty());
    }

    void restOfThePeriod_data() {
        QTest::addColumn<int>("used");
        QTest::addColumn<QString>("message");
        // 24 - 20 = 4 days left
        QTest::newRow("the 4 left") << 4 << QString();
        QTest::newRow("5 of 4") << 5
                                << QStringLiteral("За період з 01.06.2024 по 31.05.2025 не має залишку 5 днів відпустки того ж виду.");
    }
    void restOfThePeriod() {
        QFETCH(int, used);
        QFETCH(QString, message);
        QStringList asked;
        const auto stop = check(row(0, QDate(2025, 2, 3), used), &asked);
        if (message.isEmpty()) {
            QVERIFY2(!stop, stop ? qPrintable(stop->message) : "");
        } else {
            QVERIFY(stop);
            QCOMPARE(stop->message, message);
            QCOMPARE(stop->focus, QStringLiteral("from"));
        }
    }

    void orderDate_data() {
        QTest::addColumn<QDate>("orderDate");
        QTest::addColumn<QString>("question");
        QTest::newRow("before, close") << QDate(2025, 1, 20) << QString();
        QTest::newRow("after the start") << QDate(2025, 2, 5) << QStringLiteral("Дата наказу більша за дату початку відпустки.");
        QTest::newRow("over three months before")
            << QDate(2024, 11, 2) << QStringLiteral("Відпустка починається більш ніж через три місяці після дати наказу.");
        QTest::newRow("three months to the day") << QDate(2024, 11, 3) << QString();
    }
    void orderDate() {
        QFETCH(QDate, orderDate);
        QFETCH(QString, question);
        TVacationRow r = row(0, QDate(2025, 2, 3), 4);
        r.orderNumber = QStringLiteral("7-в");
        r.orderDate = orderDate;
        QStringList asked;
        const auto stop = check(r, &asked, question.isEmpty() ? QStringLiteral("\x01") : question);
        if (question.isEmpty()) {
            QVERIFY2(!stop, stop ? qPrintable(stop->message) : "");
            QVERIFY(asked.filter(QStringLiteral("наказу")).isEmpty());
        } else {
            QVERIFY(stop);
            QCOMPARE(stop->focus, QStringLiteral("orderDate"));
            QVERIFY(asked.last().startsWith(question));
        }
    }
};

VC_TEST_MAIN(TstVacationChecks)
#include "tst_vacationchecks.moc"

// Vacation schedules: the half-month snapping of a schedule by months, the months stored as dates,
// the planned period carried from the last main vacation with its end by the vacation calendar,
// the subdivision headings and running numbers; against the database, a schedule formed from the
// registers (a chosen subdivision with the one below it, names with apostrophes), stored and read
// back, and a save that fails on one row storing nothing at all.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "vacations/VacationBatch.h"
#include "vacations/VacationPlan.h"
#include "vacations/tests/VacationTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::vacations;

namespace {

// Independence Day (24 August) and Constitution Day (28 June), every year.
TVacationCalendar planCalendar() {
    return TVacationCalendar({THoliday{QDate(2000, 8, 24), QStringLiteral("День Незалежності"), {}, {}},
                              THoliday{QDate(2000, 6, 28), QStringLiteral("День Конституції"), {}, {}}},
                             {});
}

TVacationPlanRow worker(int sub, const QString& prio, const QString& name, const QString& tab, int staff) {
    TVacationPlanRow r;
    r.subdivisionId = sub;
    r.priority = prio;
    r.name = name;
    r.tabNumber = tab;
    r.tabDigits = tab.toInt();
    r.staffId = staff;
    return r;
}

} // namespace

class TstVacationPlan : public QObject, protected test::VacationDatabase {
    Q_OBJECT

    const TInstitutionKey inst{3, 1, 2, 1};

    QVariant value(const QString& sql, const QVariantMap& params = {}) { return test::SelectValue(*db, sql, params); }
    void addWorker(int id, const QString& fio, const QString& tab, const QString& sex, int sub, int staff,
                   const QDate& lastVacation) {
        exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, tab_nom, sex)"
                            " values (3, 1, 2, 1, :id, :fio, :tab, :sex)"),
             {{"id", id}, {"fio", fio}, {"tab", tab}, {"sex", sex}});
        exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                            " reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id,"
                            " stavka, dic_tip_sumis_id, stan_zapisi, noviy, priyiom_date_on) values (3, 1, 2, 1, :id, 1, 3, 1, 2, 1,"
                            " :staff, 1, 0, '1', 'так', '2015-03-02')"),
             {{"id", id}, {"staff", staff}});
        (void)sub;
        if (lastVacation.isValid())
            exec(QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                                " reg_kadr_vidp_id, reg_kadr_rabota_id, dic_vidpustka_vid_id, vidp_date_from, vidp_date_to,"
                                " vikor_dni) values (3, 1, 2, 1, :id, 1, 1, 1, :d, :d, 24)"),
                 {{"id", id}, {"d", lastVacation}});
    }

private slots:
    void snapping_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        // start: d > n - 3 -> the 1st of the next month; d < 12 -> the 1st; else the 15th
        // end: d <= 3 -> the 15th of the previous month; d <= 18 -> the 1st; else the 15th
        QTest::newRow("28 of a 30-day month") << QDate(2024, 9, 28) << 2025 << QDate(2025, 10, 1) << QDate(2025, 9, 15);
        QTest::newRow("27 of a 30-day month") << QDate(2024, 9, 27) << 2025 << QDate(2025, 9, 15) << QDate(2025, 9, 15);
        QTest::newRow("the 11th") << QDate(2024, 5, 11) << 2025 << QDate(2025, 5, 1) << QDate(2025, 5, 1);
        QTest::newRow("the 12th") << QDate(2024, 5, 12) << 2025 << QDate(2025, 5, 15) << QDate(2025, 5, 1);
        QTest::newRow("the 3rd") << QDate(2025, 5, 3) << 2025 << QDate(2025, 5, 1) << QDate(2025, 4, 15);
        QTest::newRow("the 18th") << QDate(2025, 5, 18) << 2025 << QDate(2025, 5, 15) << QDate(2025, 5, 1);
        QTest::newRow("the 19th") << QDate(2025, 5, 19) << 2025 << QDate(2025, 5, 15) << QDate(2025, 5, 15);
        QTest::newRow("30 December into the next year") << QDate(2024, 12, 30) << 2025 << QDate(2026, 1, 1) << QDate(2025, 12, 15);
        QTest::newRow("2 January back a year") << QDate(2024, 1, 2) << 2025 << QDate(2025, 1, 1) << QDate(2024, 12, 15);
        QTest::newRow("29 February into a common year") << QDate(2024, 2, 29) << 2025 << QDate(2025, 3, 1) << QDate(2025, 2, 15);
    }
    void snapping() {
        QFETCH(QDate, date);
        QFETCH(int, year);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QCOMPARE(SnapStart(date, year), start);
        QCOMPARE(SnapEnd(date, year), end);
    }

    void monthsStoredAsDates() {
        QCOMPARE(StartMonthDate(11, 2025), QDate(2025, 11, 1));
        QCOMPARE(EndMonthDate(11, 1, 2025), QDate(2026, 1, 1));  // January after November: the next year
        QCOMPARE(EndMonthDate(3, 3, 2025), QDate(2025, 3, 1));
        QVERIFY(!StartMonthDate(0, 2025).isValid());
        QVERIFY(!EndMonthDate(5, 13, 2025).isValid());
        TVacationPlanRow r;
        r.periodFromM = 11;
        r.periodTillM = 1;
        r.transferFromM = 0;
        SetDatesFromMonths(r, 2025);
        QCOMPARE(r.periodFrom, QDate(2025, 11, 1));
        QCOMPARE(r.periodTill, QDate(2026, 1, 1));
        QVERIFY(!r.transferFrom.isValid() && !r.transferTill.isValid());
        QCOMPARE(MonthName(6), QStringLiteral("Червень"));
        QVERIFY(MonthName(0).isEmpty());
    }

    void plannedFromLastVacation_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("till");
        // 24 days from 1 July: 1 + 23 = 24 July, the same as the entry editor gives
        QTest::newRow("by dates, carried") << 1 << 2025 << QDate(2023, 7, 1) << 24 << QDate(2025, 7, 1) << QDate(2025, 7, 24);
        // before the cut-off a holiday lengthens the main vacation: 20.08 + 23 = 12.09, + 24 August
        QTest::newRow("by dates, holiday before the cut-off") << 1 << 2021 << QDate(2020, 8, 20) << 24 << QDate(2021, 8, 20)
                                                              << QDate(2021, 9, 13);
        // after it the holiday is a vacation day
        QTest::newRow("by dates, holiday after the cut-off") << 1 << 2025 << QDate(2024, 8, 20) << 24 << QDate(2025, 8, 20)
                                                             << QDate(2025, 9, 12);
        QTest::newRow("by dates, 29 February") << 1 << 2025 << QDate(2024, 2, 29) << 10 << QDate(2025, 2, 28) << QDate(2025, 3, 9);
        // by months: 28 June (a 30-day month) starts 1 July; 1.07 + 23 = 24.07 ends on the 15th
        QTest::newRow("by months, snapped") << 0 << 2025 << QDate(2024, 6, 28) << 24 << QDate(2025, 7, 1) << QDate(2025, 7, 15);
        // a vacation begun in the report year keeps its own day, also by months
        QTest::newRow("by months, in the report year") << 0 << 2025 << QDate(2025, 3, 5) << 20 << QDate(2025, 3, 5)
                                                       << QDate(2025, 3, 15);
        QTest::newRow("no last vacation") << 1 << 2025 << QDate() << 24 << QDate() << QDate();
    }
    void plannedFromLastVacation() {
        QFETCH(int, kind);
        QFETCH(int, year);
        QFETCH(QDate, last);
        QFETCH(int, days);
        QFETCH(QDate, from);
        QFETCH(QDate, till);
        TVacationPlanHeader h;
        h.year = year;
        h.kind = TPlanKind(kind);
        TVacationPlanRow r;
        r.days = days;
        PlanFromLastVacation(r, last, h, planCalendar(), true);
        QCOMPARE(r.periodFrom, from);
        QCOMPARE(r.periodTill, till);
        QCOMPARE(r.periodFromM, from.isValid() ? from.month() : 0);
        QCOMPARE(r.periodTillM, till.isValid() ? till.month() : 0);
        QCOMPARE(r.days, days);
    }

    void headingsAndNumbers() {
        // two subdivisions: a heading before each, the numbers start again under each
        const QList<TVacationPlanRow> two = WithHeadings(
            {worker(2, QStringLiteral("002"), QStringLiteral("Ярема"), QStringLiteral("5"), 3),
             worker(1, QStringLiteral("001"), QStringLiteral("Бондар"), QStringLiteral("10"), 2),
             worker(1, QStringLiteral("001"), QStringLiteral("Аврам"), QStringLiteral("9"), 1)},
            TPlanSort::StaffRow);
        QCOMPARE(two.size(), 5);
        QVERIFY(two[0].heading && two[3].heading);
        QCOMPARE(two[1].name, QStringLiteral("Аврам"));
        QCOMPARE(two[2].name, QStringLiteral("Бондар"));
        QCOMPARE(two[4].name, QStringLiteral("Ярема"));
        QCOMPARE(RunningNumbers(two), (QList<int>{0, 1, 2, 0, 1}));
        QCOMPARE(two[0].group + 1, two[1].group);
        // one subdivision: no heading, 1, 2, 3; by personnel number the digits count (9 < 10 < 11)
        const QList<TVacationPlanRow> one = WithHeadings(
            {worker(1, QStringLiteral("001"), QStringLiteral("Аврам"), QStringLiteral("11"), 1),
             worker(1, QStringLiteral("001"), QStringLiteral("Бондар"), QStringLiteral("9"), 2),
             worker(1, QStringLiteral("001"), QStringLiteral("Ярема"), QStringLiteral("10"), 3)},
            TPlanSort::PersonnelNumber);
        QCOMPARE(one.size(), 3);
        QCOMPARE(RunningNumbers(one), (QList<int>{1, 2, 3}));
        QCOMPARE(one[0].name, QStringLiteral("Бондар"));
        QCOMPARE(one[2].name, QStringLiteral("Аврам"));
    }

    // ---- the database

    void initTestCase() {
        openDatabase();
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva)"
                            " values (3, 1, 2, 1, 'Лікарня', 'Кам''янець-Подільська міська лікарня')"));
        // 001 Хірургія with 001.001 below it; 002 Терапія
        const QList<std::tuple<int, const char*, const char*>> subs = {
            {1, "001", "Хірургія"}, {2, "001.001", "Операційний блок"}, {3, "002", "Терапія"}};
        for (const auto& [id, prio, name] : subs)
            exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva,"
                                " prioritet) values (3, 1, 2, 1, :id, :n, :p)"),
                 {{"id", id}, {"n", QString::fromUtf8(name)}, {"p", QString::fromLatin1(prio)}});
        for (int staff = 1; staff <= 3; ++staff)
            exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id,"
                                " nazva, vidp_osn_dni, dic_vidpustka_vid_id1, vidp_dod_dni1) values (3, 1, 2, 1, :id, :id,"
                                " 'Сестра медична', 24, 11, 4)"),
                 {{"id", staff}});
        addWorker(1, QStringLiteral("Мар'яна Дем'яненко"), QStringLiteral("12"), QStringLiteral("жіноча"), 1, 1, QDate(2024, 7, 1));
        addWorker(2, QStringLiteral("Остап Вишня"), QStringLiteral("3"), QStringLiteral("чоловіча"), 2, 2, QDate());
        addWorker(3, QStringLiteral("Ганна Коваль"), QStringLiteral("7"), QStringLiteral("жіноча"), 3, 3, QDate(2024, 9, 2));
    }
    void cleanupTestCase() { db.reset(); }

    void formSaveReadBack() {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        tr.start();
        TVacationPlanHeader h = NewPlanHeader(*db, tr, inst, QDate(2024, 12, 10));
        QCOMPARE(h.year, 2025); // a month after 10 December
        QCOMPARE(h.institutionName, QStringLiteral("Кам'янець-Подільська міська лікарня"));
        h.kind = TPlanKind::Dates;
        h.subdivisionId = 1; // Хірургія and the block below it, not Терапія
        QList<TVacationPlanRow> rows = FormPlan(*db, tr, h);
        tr.commit();
        QCOMPARE(rows.size(), 4); // two subdivisions: two headings
        QVERIFY(rows[0].heading);
        QCOMPARE(rows[0].name, QStringLiteral("1. Хірургія"));
        QCOMPARE(rows[1].name, QStringLiteral("Мар'яна Дем'яненко"));
        QCOMPARE(rows[1].sex, QStringLiteral("ж"));
        QCOMPARE(rows[1].days, 28); // 24 + 4 of kind 11
        QCOMPARE(rows[1].periodFrom, QDate(2025, 7, 1));
        QCOMPARE(rows[1].periodTill, QDate(2025, 7, 28));
        QCOMPARE(rows[2].name, QStringLiteral("1.1. Операційний блок"));
        QCOMPARE(rows[3].name, QStringLiteral("Остап Вишня"));
        QVERIFY(!rows[3].periodFrom.isValid()); // no main vacation: an empty period
        QCOMPARE(rows[3].sex, QStringLiteral("ч"));

        rows[3].periodFrom = QDate(2025, 8, 4);
        rows[3].periodTill = QDate(2025, 8, 31);
        rows[3].reasonOrder = QStringLiteral("7-о/с");
        rows[3].substituteName = QStringLiteral("Мар'яна Дем'яненко");
        h.responsible.name = QStringLiteral("Кам'янська О.");
        h.responsible.post = QStringLiteral("Головна сестра");
        SavePlan(*db, h, rows);
        QVERIFY(h.id > 0);
        QVERIFY(rows[1].detailsId > 0 && rows[3].detailsId > 0);
        QVERIFY(!rows[1].changed);
        const QVariantMap key{{"id", h.id}};
        QCOMPARE(value(QStringLiteral("select count(*) from reg_vacation_details where reg_vacation_id = :id"), key).toInt(), 2);

        db::Transaction tr2(*db, db::TransactionParams::readOnly());
        tr2.start();
        const TVacationPlanHeader back = ReadPlanHeader(*db, tr2, inst, h.id);
        const QList<TVacationPlanRow> stored = ReadPlanRows(*db, tr2, back);
        tr2.commit();
        QCOMPARE(back.year, 2025);
        QCOMPARE(int(back.kind), int(TPlanKind::Dates));
        QCOMPARE(back.subdivisionId, 1);
        QCOMPARE(back.responsible.name, QStringLiteral("Кам'янська О."));
        QCOMPARE(stored.size(), 4);
        QCOMPARE(stored[3].periodFrom, QDate(2025, 8, 4));
        QCOMPARE(stored[3].periodTill, QDate(2025, 8, 31));
        QCOMPARE(stored[3].reasonOrder, QStringLiteral("7-о/с"));
        QCOMPARE(stored[3].substituteName, QStringLiteral("Мар'яна Дем'яненко"));
        QVERIFY(!stored[3].reasonOrderDate.isValid());
        QCOMPARE(stored[1].periodTill, QDate(2025, 7, 28));

        // cleared periods are stored as nulls
        QList<TVacationPlanRow> again = stored;
        again[3].periodFrom = again[3].periodTill = QDate();
        again[3].changed = true;
        TVacationPlanHeader hb = back;
        SavePlan(*db, hb, again);
        QVERIFY(value(QStringLiteral("select date_from from reg_vacation_details where reg_vacation_details_id = :d"),
                      {{"d", stored[3].detailsId}})
                    .isNull());
        DeletePlan(*db, inst, h.id);
        QCOMPARE(value(QStringLiteral("select count(*) from reg_vacation_details where reg_vacation_id = :id"), key).toInt(), 0);
        QCOMPARE(value(QStringLiteral("select count(*) from reg_vacation where reg_vacation_id = :id"), key).toInt(), 0);
    }

    // The schedule lists the workers of the chosen statuses, by their codes; no codes: every
    // status.
    void formedForTheChosenStatuses_data() {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("candidates") << QList<int>{8} << QStringList{QStringLiteral("Остап Вишня")};
        QTest::newRow("main workers") << QList<int>{0}
                                      << QStringList{QStringLiteral("Мар'яна Дем'яненко"), QStringLiteral("Ганна Коваль")};
        QTest::newRow("both") << QList<int>{0, 8}
                              << QStringList{QStringLiteral("Мар'яна Дем'яненко"), QStringLiteral("Остап Вишня"),
                                             QStringLiteral("Ганна Коваль")};
        QTest::newRow("every status") << QList<int>{}
                                      << QStringList{QStringLiteral("Мар'яна Дем'яненко"), QStringLiteral("Остап Вишня"),
                                                     QStringLiteral("Ганна Коваль")};
        QTest::newRow("dismissed: nobody") << QList<int>{9} << QStringList{};
    }
    void formedForTheChosenStatuses() {
        QFETCH(QList<int>, codes);
        QFETCH(QStringList, names);
        exec(QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 0"));
        exec(QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 8 where reg_kadr_pd_id = 2"));
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        tr.start();
        TVacationPlanHeader h = NewPlanHeader(*db, tr, inst, QDate(2024, 12, 10));
        h.statusCodes = codes;
        const QList<TVacationPlanRow> rows = FormPlan(*db, tr, h);
        tr.commit();
        QStringList listed;
        for (const TVacationPlanRow& r : rows)
            if (!r.heading)
                listed << r.name;
        QCOMPARE(listed, names);
    }

    // The data of every worker read at once is the data read worker by worker.
    void batchReadAgreesWithOneWorker() {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        tr.start();
        const auto all = ReadAllWorkerVacations(*db, tr);
        QCOMPARE(all.size(), 3);
        const TVacationKinds kinds = ReadVacationKinds(*db, tr);
        const TVacationCalendar cal = TVacationCalendar::Read(*db, tr);
        for (int w = 1; w <= 3; ++w) {
            const TWorkerKey key{inst, w};
            const TWorkerVacationData one = ReadWorkerVacations(*db, tr, key);
            QVERIFY(all.contains(key));
            const TWorkerVacationData& batch = all[key];
            QCOMPARE(batch.records.size(), one.records.size());
            QCOMPARE(batch.posts.size(), one.posts.size());
            for (int i = 0; i < one.records.size(); ++i) {
                QCOMPARE(batch.records[i].id, one.records[i].id);
                QCOMPARE(batch.records[i].from, one.records[i].from);
            }
            const QList<TRestRow> a = RestRows(batch, kinds, cal), b = RestRows(one, kinds, cal);
            QCOMPARE(a.size(), b.size());
            for (int i = 0; i < a.size(); ++i)
                QCOMPARE(a[i].rest, b[i].rest);
        }
        tr.commit();
    }

    // A row the database refuses (an order number longer than its column) stores nothing: no
    // header, no row before it, and the numbers the save took are not kept.
    void failedSaveStoresNothing() {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        tr.start();
        TVacationPlanHeader h = NewPlanHeader(*db, tr, inst, QDate(2025, 2, 3));
        QCOMPARE(h.year, 2025);
        h.kind = TPlanKind::Months;
        QList<TVacationPlanRow> rows = FormPlan(*db, tr, h);
        tr.commit();
        QCOMPARE(rows.size(), 6); // three subdivisions
        const int before = value(QStringLiteral("select count(*) from reg_vacation")).toInt();
        const int detailsBefore = value(QStringLiteral("select count(*) from reg_vacation_details")).toInt();
        rows.last().reasonOrder = QString(40, QLatin1Char('7'));
        QVERIFY_THROWS_EXCEPTION(std::exception, SavePlan(*db, h, rows));
        QCOMPARE(value(QStringLiteral("select count(*) from reg_vacation")).toInt(), before);
        QCOMPARE(value(QStringLiteral("select count(*) from reg_vacation_details")).toInt(), detailsBefore);
        QCOMPARE(h.id, 0);
        for (const TVacationPlanRow& r : rows) {
            QCOMPARE(r.detailsId, 0);
            QCOMPARE(r.changed, !r.heading);
        }
        // mended, the same rows are stored; by months the months become first days
        rows.last().reasonOrder = QStringLiteral("12");
        rows[1].periodFromM = 11;
        rows[1].periodTillM = 1;
        SavePlan(*db, h, rows);
        QVERIFY(h.id > 0);
        QCOMPARE(value(QStringLiteral("select count(*) from reg_vacation_details where reg_vacation_id = :id"), {{"id", h.id}}).toInt(),
                 3);
        QCOMPARE(value(QStringLiteral("select date_till from reg_vacation_details where reg_vacation_details_id = :d"),
                       {{"d", rows[1].detailsId}})
                     .toDate(),
                 QDate(2026, 1, 1));
    }
};

VC_TEST_MAIN(TstVacationPlan)
#include "tst_vacationplan.moc"

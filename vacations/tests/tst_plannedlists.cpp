// The planned-vacation lists without a database: the half of a vacation's start and end with the
// rounding days, the halves a planned part marks (by dates, by months across the turn of a month,
// transferred, outside the period), one line per worker with all his parts, the headings' totals
// (a nested subdivision into its parent, the rest into "Всього") against sums counted here, the
// percentages, and the notice text with its days word and the schedule's year.
#include "core/tests/support/TestMain.h"
#include "vacations/PlannedLists.h"

#include <QTest>

using namespace vc;
using namespace vc::vacations;

namespace {

const QDate kJanuary(2025, 1, 1);

TPlannedVacation part(int worker, int sub, const char* prio, const QDate& from, const QDate& till, int days = 14,
                      int kind = 1) {
    TPlannedVacation v;
    v.worker = {{3, 1, 2, 1}, worker};
    v.subdivisionId = sub;
    v.priority = QString::fromLatin1(prio);
    v.subdivisionName = QStringLiteral("Відділення %1").arg(sub);
    v.name = QStringLiteral("Працівник %1").arg(worker);
    v.dateFrom = from;
    v.dateTill = till;
    v.days = days;
    v.scheduleKind = kind;
    v.scheduleYear = 2025;
    v.medTypeId = worker % 2 + 1;
    v.medTypeName = worker % 2 ? QStringLiteral("Лікарі") : QStringLiteral("Сестри");
    return v;
}

} // namespace

class TstPlannedLists : public QObject {
    Q_OBJECT

private slots:
    void halfOfADay_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("isStart");
        QTest::addColumn<int>("code");
        // rounding 3, the period from January
        QTest::newRow("start 14 March: 17 > 15") << QDate(2025, 3, 14) << true << 32;
        QTest::newRow("start 12 March: 15 is not past") << QDate(2025, 3, 12) << true << 31;
        QTest::newRow("start 12 February: 15 > 14") << QDate(2025, 2, 12) << true << 22;
        QTest::newRow("start 29 January: past the month") << QDate(2025, 1, 29) << true << 21;
        QTest::newRow("start 28 December: the 13th month") << QDate(2025, 12, 29) << true << 131;
        QTest::newRow("end 2 April: into March") << QDate(2025, 4, 2) << false << 32;
        QTest::newRow("end 18 March: 15 is not past") << QDate(2025, 3, 18) << false << 31;
        QTest::newRow("end 19 March") << QDate(2025, 3, 19) << false << 32;
        QTest::newRow("end 3 January: before the period") << QDate(2025, 1, 3) << false << 2;
    }
    void halfOfADay() {
        QFETCH(QDate, date);
        QFETCH(bool, isStart);
        QFETCH(int, code);
        QCOMPARE(HalfMonthCode(date, kJanuary, 3, isStart), code);
    }

    void halvesOfAPart_data() {
        QTest::addColumn<TPlannedVacation>("v");
        QTest::addColumn<QList<int>>("halves");
        QTest::newRow("by dates inside one half") << part(1, 1, "001", QDate(2025, 3, 14), QDate(2025, 3, 27)) << QList<int>{32};
        QTest::newRow("by dates over three halves") << part(1, 1, "001", QDate(2025, 3, 3), QDate(2025, 4, 25))
                                                    << QList<int>{31, 32, 41, 42};
        // a month part July - August: the second half of July and the first of August
        QTest::newRow("by months across the turn") << part(1, 1, "001", QDate(2025, 7, 1), QDate(2025, 8, 1), 24, 0)
                                                   << QList<int>{72, 81};
        // no end: the start plus its days
        QTest::newRow("no end") << part(1, 1, "001", QDate(2025, 5, 5), QDate(), 24) << QList<int>{51, 52};
        TPlannedVacation moved = part(1, 1, "001", QDate(2025, 3, 3), QDate(2025, 3, 10));
        moved.transferFrom = QDate(2025, 9, 20);
        moved.transferTill = QDate(2025, 10, 3);
        QTest::newRow("transferred: its transfer dates") << moved << QList<int>{92};
        QTest::newRow("after the 13th month") << part(1, 1, "001", QDate(2026, 2, 2), QDate(2026, 2, 20)) << QList<int>{};
        QTest::newRow("no start") << part(1, 1, "001", QDate(), QDate()) << QList<int>{};
    }
    void halvesOfAPart() {
        QFETCH(TPlannedVacation, v);
        QFETCH(QList<int>, halves);
        QCOMPARE(VacationHalves(v, kJanuary, 3), halves);
    }

    void workerListWithTotals() {
        const QList<TPlannedVacation> parts = {
            part(1, 1, "001", QDate(2025, 3, 14), QDate(2025, 3, 27)), part(1, 1, "001", QDate(2025, 8, 4), QDate(2025, 8, 17)),
            part(2, 1, "001", QDate(2025, 3, 3), QDate(2025, 3, 10)), part(3, 2, "001.001", QDate(2025, 3, 20), QDate(2025, 4, 10)),
            part(4, 3, "002", QDate(2025, 3, 14), QDate(2025, 3, 27))};
        const QList<TPlannedListRow> rows = BuildWorkerList(parts, kJanuary, 3, false);
        // 001, 1, 2, 001.001, 3, 002, 4, Всього
        QCOMPARE(rows.size(), 8);
        QVERIFY(rows[0].header && rows[3].header && rows[5].header && rows[7].total);
        QCOMPARE(rows[0].name, QStringLiteral("1. Відділення 1"));
        QCOMPARE(rows[1].number, 1);
        QCOMPARE(rows[2].number, 2);
        QCOMPARE(rows[4].number, 1); // again from 1 under the next heading
        // worker 1: both parts on one line
        QCOMPARE(rows[1].halves.value(32), -1);
        QCOMPARE(rows[1].halves.value(81), -1);
        // the totals against the halves counted here
        QHash<int, int> all;
        QHash<int, QSet<int>> byWorker;
        for (const TPlannedVacation& v : parts)
            for (int c : VacationHalves(v, kJanuary, 3))
                byWorker[c].insert(v.worker.Worker);
        for (auto it = byWorker.cbegin(); it != byWorker.cend(); ++it)
            all[it.key()] = int(it.value().size());
        QCOMPARE(rows[7].halves, all);
        // the second half of March: worker 1 of 001, worker 3 of the nested 001.001 (added into
        // 001), worker 4 of 002; worker 2's 3-10 March is the first half only
        QCOMPARE(rows[0].halves.value(32), 2);
        QCOMPARE(rows[0].halves.value(31), 1);
        QCOMPARE(rows[3].halves.value(32), 1);
        QCOMPARE(rows[5].halves.value(32), 1);
        QCOMPARE(rows[7].halves.value(32), 3);
        // by dates: no totals
        const QList<TPlannedListRow> dated = BuildWorkerList(parts, kJanuary, 3, true);
        QCOMPARE(dated.size(), 7);
        QVERIFY(!dated.last().total);
        QCOMPARE(dated[1].dateFrom, QDate(2025, 3, 14));
    }

    void typeListAndPercent() {
        const QList<TPlannedVacation> parts = {part(1, 1, "001", QDate(2025, 3, 14), QDate(2025, 3, 27)),
                                               part(3, 1, "001", QDate(2025, 3, 3), QDate(2025, 3, 10)),
                                               part(5, 1, "001", QDate(2025, 3, 20), QDate(2025, 3, 30)),
                                               part(2, 1, "001", QDate(2025, 6, 2), QDate(2025, 6, 12))};
        const QList<TPlannedListRow> rows = BuildTypeList(parts, kJanuary, 3, [](int, int type) { return type == 2 ? 7 : 4; });
        // one subdivision: no heading; Лікарі (3 vacations of 7 workers), Сестри, Всього
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].name, QStringLiteral("Лікарі"));
        QCOMPARE(rows[0].vacationCount, 3);
        QCOMPARE(rows[0].generalCount, 7);
        QCOMPARE(HalfText(rows[0].vacationCount, true, rows[0].generalCount), QStringLiteral("43"));
        QCOMPARE(rows[1].vacationCount, 1);
        QVERIFY(rows[2].total);
        QCOMPARE(rows[2].vacationCount, 4);
        QCOMPARE(rows[2].generalCount, 11);
        QCOMPARE(HalfText(-1, false, 0), QStringLiteral("+"));
        QCOMPARE(HalfText(0, false, 5), QString());
        QCOMPARE(HalfText(2, true, 0), QString());
    }

    void notice_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("words");
        QTest::newRow("24") << 24 << QStringLiteral("24 календарних дні");
        QTest::newRow("21") << 21 << QStringLiteral("21 календарний день");
        QTest::newRow("28") << 28 << QStringLiteral("28 календарних днів");
        QTest::newRow("11") << 11 << QStringLiteral("11 календарних днів");
    }
    void notice() {
        QFETCH(int, days);
        QFETCH(QString, words);
        const QString text = NoticeText(QStringLiteral("Дем'яненко Мар'яна Іванівна "), 2026, days, QDate(2026, 6, 1), QDate(2026, 6, 24));
        QCOMPARE(text, QStringLiteral("Дем'яненко Мар'яна Іванівна повідомляємо, що згідно із Ст.79 КзПП України та з графіком "
                                      "відпусток на 2026 рік вам буде надано щорічну основну відпустку тривалістю ") +
                           words + QStringLiteral(" з 01.06.2026 по 24.06.2026"));
        QCOMPARE(NoticeDate(QDate(2025, 6, 5)), QStringLiteral("\"5\" червня 2025"));
    }
};

Q_DECLARE_METATYPE(vc::vacations::TPlannedVacation)

VC_TEST_MAIN(TstPlannedLists)
#include "tst_plannedlists.moc"

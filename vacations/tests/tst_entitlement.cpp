// The entitlement of a post on a table of cases computed by hand: a full year, unpaid leave after
// 24.12.2023, a transfer between posts, sick leave inside a vacation, a recall, the additional
// kinds 10, 11 and 16, 29 February and hiring on the 31st; the working year from the hiring date;
// the one calendar of vacations (holiday bounds, the 24.02.2022 cut-off, the end of a vacation
// entered by its days agreeing with the days counted from its dates); the recount of a year
// carrying the deduction once, stable when repeated.
#include "core/tests/support/TestMain.h"
#include "vacations/WorkerVacations.h"
#include "vacations/tests/VacationRecords.h"

#include <QTest>

using namespace vc;
using namespace vc::vacations;

namespace {

QDate d(int day, int month, int year) { return QDate(year, month, day); }

TVacationCalendar calendar() {
    return TVacationCalendar(
        {{d(1, 1, 2000), QStringLiteral("Новий рік"), {}, {}},
         {d(7, 1, 2000), QStringLiteral("Різдво Христове"), {}, d(1, 1, 2024)},
         {d(8, 3, 2000), QStringLiteral("Міжнародний жіночий день"), {}, d(1, 1, 2024)},
         {d(24, 8, 2000), QStringLiteral("День незалежності України"), {}, {}}},
        {});
}

TVacationKinds kinds() {
    TVacationKinds k;
    const auto add = [&](int id, bool byPeriod, bool holidays, int dni) {
        TVacationKind v;
        v.id = id;
        v.countByPeriod = byPeriod;
        v.countsHolidays = holidays;
        v.dni = dni;
        v.name = QStringLiteral("вид %1").arg(id);
        k.insert(id, v);
    };
    add(1, true, true, 24);
    add(10, true, true, 0);
    add(11, true, true, 0);
    add(16, true, true, 0);
    add(99, false, false, 0);
    return k;
}

TPostInfo post(int id, const QDate& hired, const QString& state = QStringLiteral("1")) {
    TPostInfo p;
    p.id = id;
    p.hired = hired;
    p.state = state;
    p.main = true;
    p.postName = QStringLiteral("Сестра медична");
    p.podrName = QStringLiteral("Відділення кардіології");
    p.staff.found = true;
    p.staff.mainDays = 24;
    p.staff.kind1 = 10;
    p.staff.days1 = 7;
    p.staff.kind2 = 11;
    p.staff.days2 = 4;
    return p;
}

} // namespace

Q_DECLARE_METATYPE(TWorkerVacationData)
Q_DECLARE_METATYPE(TVacationPeriod)

class TstEntitlement : public QObject {
    Q_OBJECT

private slots:
    // Days due, deduction and days left of one kind, post and working year.
    void entitlement_data() {
        QTest::addColumn<TWorkerVacationData>("data");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("postId");
        QTest::addColumn<TVacationPeriod>("year");
        QTest::addColumn<int>("due");
        QTest::addColumn<int>("deduction");
        QTest::addColumn<int>("rest");

        const TVacationPeriod y2024{d(1, 6, 2024), d(31, 5, 2025)};
        {
            // 24 days due by the staff row, nothing taken yet
            TWorkerVacationData w;
            w.posts << post(1, d(1, 6, 2023));
            QTest::newRow("повний рік, нічого не використано") << w << 1 << 1 << y2024 << 24 << 0 << 24;
            // 14 days in July (no holiday): 24 - 14
            w.records << test::VacationRecord(1, 1, 1, y2024, d(1, 7, 2024), d(14, 7, 2024), 24);
            QTest::newRow("повний рік, 14 днів використано") << w << 1 << 1 << y2024 << 24 << 0 << 10;
            // and the other 10 in September: nothing left
            w.records << test::VacationRecord(2, 1, 1, y2024, d(2, 9, 2024), d(11, 9, 2024), 24);
            QTest::newRow("повний рік, усе використано") << w << 1 << 1 << y2024 << 24 << 0 << 0;
        }
        {
            // Working year 01.06.2023–31.05.2024 (366 days), 30 days unpaid 01.02–01.03.2024: the days
            // before 24.12.2023 (207) earn R(24/366*207) = 14 in full, the 10 left are earned over
            // 160 days, 130 of them worked: 10 - R(10/160*130) = 10 - 8 = 2 taken off.
            const TVacationPeriod y{d(1, 6, 2023), d(31, 5, 2024)};
            TWorkerVacationData w;
            w.posts << post(1, d(1, 6, 2023));
            w.records << test::VacationRecord(5, 99, 1, {}, d(1, 2, 2024), d(1, 3, 2024), 0);
            QTest::newRow("неоплачувана відпустка після 24.12.2023") << w << 1 << 1 << y << 24 << 2 << 22;
            // a record carrying the deduction: 24 - 10 - 2, the deduction not taken again
            TVacationRecord r = test::VacationRecord(6, 1, 1, y, d(1, 4, 2024), d(10, 4, 2024), 24);
            r.subDays = 2;
            w.records << r;
            QTest::newRow("відрахування враховано один раз") << w << 1 << 1 << y << 24 << 2 << 12;
            // the same leave in a year that ends before the cut-off shortens nothing
            TWorkerVacationData old;
            old.posts << post(1, d(1, 6, 2022));
            old.records << test::VacationRecord(7, 99, 1, {}, d(1, 2, 2023), d(1, 3, 2023), 0);
            QTest::newRow("неоплачувана відпустка до 24.12.2023")
                << old << 1 << 1 << TVacationPeriod{d(1, 6, 2022), d(31, 5, 2023)} << 24 << 0 << 24;
        }
        {
            // 10 days taken on post 1, then transferred to post 2: the year goes on there with 14 left
            const TVacationPeriod y{d(1, 3, 2024), d(28, 2, 2025)};
            TWorkerVacationData w;
            w.posts << post(1, d(1, 3, 2023), QStringLiteral("2")) << post(2, d(1, 9, 2024));
            w.transfers << TPostTransfer{1, 2};
            w.records << test::VacationRecord(1, 1, 1, y, d(1, 4, 2024), d(10, 4, 2024), 24);
            QTest::newRow("переведення на іншу посаду") << w << 1 << 2 << y << 24 << 0 << 14;
        }
        {
            // 14 days in July with 3 days of sick leave inside, given back: 24 - 14 + 3
            TWorkerVacationData w;
            w.posts << post(1, d(1, 6, 2023));
            TVacationRecord r = test::VacationRecord(1, 1, 1, y2024, d(1, 7, 2024), d(14, 7, 2024), 24);
            r.addDays = 3;
            w.records << r;
            w.sickLeaves << TLeave{d(10, 7, 2024), d(12, 7, 2024)};
            QTest::newRow("лікарняний під час відпустки") << w << 1 << 1 << y2024 << 24 << 0 << 13;
        }
        {
            // 14 days in August, recalled for the last 3 (12–14.08): 24 - 14 + 3
            TWorkerVacationData w;
            w.posts << post(1, d(1, 6, 2023));
            TVacationRecord r = test::VacationRecord(1, 1, 1, y2024, d(1, 8, 2024), d(14, 8, 2024), 24);
            r.recallFrom = d(12, 8, 2024);
            r.recallTo = d(14, 8, 2024);
            r.recallDays = 3;
            w.records << r;
            QTest::newRow("відкликання з відпустки") << w << 1 << 1 << y2024 << 24 << 0 << 13;
            // a vacation with 24.08 inside after the cut-off: all 14 days count
            TWorkerVacationData w2;
            w2.posts << post(1, d(1, 6, 2023));
            w2.records << test::VacationRecord(1, 1, 1, y2024, d(20, 8, 2024), d(2, 9, 2024), 24);
            QTest::newRow("свято після 24.02.2022 не подовжує") << w2 << 1 << 1 << y2024 << 24 << 0 << 10;
            // before the cut-off 24.08.2021 is left out: 14 calendar days use 13
            const TVacationPeriod y2021{d(1, 6, 2021), d(31, 5, 2022)};
            TWorkerVacationData w3;
            w3.posts << post(1, d(1, 6, 2021));
            w3.records << test::VacationRecord(1, 1, 1, y2021, d(20, 8, 2021), d(2, 9, 2021), 24);
            QTest::newRow("свято до 24.02.2022 подовжує") << w3 << 1 << 1 << y2021 << 24 << 0 << 11;
        }
        {
            // additional kinds: 10 and 11 from the staff row (7 and 4), 16 from its first record (3)
            TWorkerVacationData w;
            w.posts << post(1, d(1, 6, 2023));
            QTest::newRow("вид 10 за штатним розписом") << w << 10 << 1 << y2024 << 7 << 0 << 7;
            w.records << test::VacationRecord(1, 11, 1, y2024, d(1, 10, 2024), d(2, 10, 2024), 4);
            QTest::newRow("вид 11, 2 дні використано") << w << 11 << 1 << y2024 << 4 << 0 << 2;
            w.records << test::VacationRecord(2, 16, 1, y2024, d(7, 10, 2024), d(9, 10, 2024), 3);
            QTest::newRow("вид 16, усе використано") << w << 16 << 1 << y2024 << 3 << 0 << 0;
            // unpaid leave after the cut-off does not shorten an additional kind
            w.records << test::VacationRecord(3, 99, 1, {}, d(1, 11, 2024), d(30, 11, 2024), 0);
            QTest::newRow("вид 10 і неоплачувана відпустка") << w << 10 << 1 << y2024 << 7 << 0 << 7;
        }
        {
            // 24 days from 15.02.2024 of a leap year end on 09.03.2024 (8 March no longer a holiday)
            const TVacationPeriod y{d(29, 2, 2024), d(27, 2, 2025)};
            TWorkerVacationData w;
            w.posts << post(1, d(29, 2, 2024));
            w.records << test::VacationRecord(1, 1, 1, y, d(1, 3, 2024), d(10, 3, 2024), 24);
            QTest::newRow("29 лютого") << w << 1 << 1 << y << 24 << 0 << 14;
        }
        {
            // hired on 31.01.2023: working year 31.01.2023–30.01.2024; unpaid leave 01.01–20.01.2024
            // (20 days): 365 days, 328 of them up to 24.12.2023 earn R(24/365*328) = R(21.57) = 22,
            // the 2 left are earned over 365 - 328 + 1 = 38 days, 18 of them worked:
            // 2 - R(2/38*18) = 2 - R(0.95) = 1 taken off
            const TVacationPeriod y{d(31, 1, 2023), d(30, 1, 2024)};
            TWorkerVacationData w;
            w.posts << post(1, d(31, 1, 2023));
            w.records << test::VacationRecord(1, 99, 1, {}, d(1, 1, 2024), d(20, 1, 2024), 0);
            QTest::newRow("прийнята 31-го числа") << w << 1 << 1 << y << 24 << 1 << 23;
        }
    }
    void entitlement() {
        QFETCH(TWorkerVacationData, data);
        QFETCH(int, kind);
        QFETCH(int, postId);
        QFETCH(TVacationPeriod, year);
        const TEntitlement e = ComputeEntitlement(data, kinds(), calendar(), kind, postId, year);
        QTEST(e.due, "due");
        QTEST(e.deduction, "deduction");
        QTEST(e.rest, "rest");
    }

    // The working year of a post: the latest recorded one of any kind, else from the hiring date.
    void workingYear_data() {
        QTest::addColumn<QDate>("hired");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::newRow("давно прийнятий") << d(10, 3, 2015) << d(13, 12, 2024) << d(10, 3, 2023) << d(9, 3, 2024);
        QTest::newRow("31.12 у день річниці") << d(31, 12, 2022) << d(31, 12, 2023) << d(31, 12, 2022) << d(30, 12, 2023);
        QTest::newRow("31.12 наступного дня") << d(31, 12, 2022) << d(1, 1, 2024) << d(31, 12, 2023) << d(30, 12, 2024);
        QTest::newRow("через рік") << d(10, 3, 2023) << d(5, 1, 2025) << d(10, 3, 2024) << d(9, 3, 2025);
        QTest::newRow("29.02 перший рік") << d(29, 2, 2020) << d(1, 12, 2020) << d(29, 2, 2020) << d(27, 2, 2021);
        QTest::newRow("31.01") << d(31, 1, 2023) << d(1, 6, 2023) << d(31, 1, 2023) << d(30, 1, 2024);
    }
    void workingYear() {
        QFETCH(QDate, hired);
        QFETCH(QDate, today);
        TWorkerVacationData w;
        w.posts << post(1, hired);
        const TVacationPeriod p = WorkingYear(w, 1, today);
        QTEST(p.begin, "begin");
        QTEST(p.end, "end");
    }
    void workingYearFromRecords() {
        TWorkerVacationData w;
        w.posts << post(1, d(10, 3, 2015));
        w.records << test::VacationRecord(1, 16, 1, {d(10, 3, 2021), d(9, 3, 2022)}, d(1, 4, 2021), d(2, 4, 2021), 2)
                  << test::VacationRecord(2, 1, 1, {d(10, 3, 2022), d(9, 3, 2023)}, d(1, 4, 2022), d(2, 4, 2022), 24);
        QCOMPARE(WorkingYear(w, 1, d(1, 12, 2024)), (TVacationPeriod{d(10, 3, 2022), d(9, 3, 2023)}));
        // 29.02.2020 and the next working year starts on 28.02.2021
        QCOMPARE(IncPeriod(YearFrom(d(29, 2, 2020))), (TVacationPeriod{d(28, 2, 2021), d(27, 2, 2022)}));
        // a post without a hiring date and records has no working year
        TWorkerVacationData none;
        none.posts << post(1, QDate());
        QVERIFY(WorkingYear(none, 1, d(1, 12, 2024)).IsEmpty());
    }

    void deduction() {
        QCOMPARE(DecVacationDays(24, {d(1, 6, 2023), d(31, 5, 2024)}, 30, true), 2);
        // a year wholly after the cut-off: 24 - R(24/365*335) = 24 - 22 = 2
        QCOMPARE(DecVacationDays(24, {d(1, 1, 2025), d(31, 12, 2025)}, 30, true), 2);
        QCOMPARE(SubDaysDeduction(10, 7, {d(1, 1, 2025), d(31, 12, 2025)}, {{d(1, 2, 2025), d(2, 3, 2025)}}), 0);
        // leave running past the year's end counts only inside it
        QCOMPARE(UnpaidDaysInYear({d(1, 1, 2024), d(31, 12, 2024)}, {{d(20, 12, 2024), d(10, 1, 2025)}}), 12);
    }

    // The proportional proposal for kinds 10, 11, 16: 7 days over 2024 (366 days, 2 holidays),
    // 60 days not worked: R(7/364*304) = R(5.85) = 6.
    void proportional() {
        const TVacationPeriod y{d(1, 1, 2024), d(31, 12, 2024)};
        const int holidays = int(calendar().HolidayLines(true, y.begin, y.end).size());
        QCOMPARE(holidays, 2);
        QCOMPARE(ProportionalDays(7, y, holidays, 60), 6);
        QCOMPARE(ProportionalDays(7, y, holidays, 0), 7);
        QVERIFY(IsProportionalKind(10) && IsProportionalKind(11) && IsProportionalKind(16) && !IsProportionalKind(1));
    }

    // The recount of a year: the deduction carried by the first record only, sick leave given back,
    // recalled days given back, and a second recount over what the first stored changes nothing.
    void recount() {
        const TVacationPeriod y{d(1, 6, 2023), d(31, 5, 2024)};
        QList<TVacationRecord> recs;
        recs << test::VacationRecord(3, 1, 1, y, d(1, 4, 2024), d(10, 4, 2024), 24);
        recs << test::VacationRecord(2, 1, 1, y, d(1, 7, 2023), d(7, 7, 2023), 0);
        TVacationRecord recalled = test::VacationRecord(4, 1, 1, y, d(13, 5, 2024), d(16, 5, 2024), 0);
        recalled.recallFrom = d(16, 5, 2024);
        recalled.recallTo = d(16, 5, 2024);
        recalled.recallDays = 1;
        recs << recalled;
        const QList<TLeave> sick{{d(5, 4, 2024), d(6, 4, 2024)}};
        QList<TVacationRecord> ordered = InRecountOrder(recs);
        QCOMPARE(ordered.first().id, 2);
        // the year's days due are carried by its first record
        ordered[0].due = 24;
        const QList<TRecountedDays> first = RecountYear(ordered, 2, sick);
        QCOMPARE(first.size(), 3);
        // 24 - 7 - 2 = 15; 15 - 10 + 2 = 7; 7 - 4 + 1 = 4
        QCOMPARE(first[0].rest, 15);
        QCOMPARE(first[0].subDays, 2);
        QCOMPARE(first[1].rest, 7);
        QCOMPARE(first[1].subDays, 0);
        QCOMPARE(first[1].addDays, 2);
        QCOMPARE(first[2].rest, 4);
        for (int i = 0; i < ordered.size(); ++i) {
            ordered[i].due = first[i].due;
            ordered[i].rest = first[i].rest;
            ordered[i].subDays = first[i].subDays;
            ordered[i].addDays = first[i].addDays;
        }
        const QList<TRecountedDays> second = RecountYear(ordered, 2, sick);
        for (const TRecountedDays& r : second)
            QVERIFY2(!r.changed, qPrintable(QString::number(r.id)));
        QCOMPARE(second[2].rest, 4);
    }

    // One calendar: the holiday bounds exclusive, holidays lengthening vacations only before
    // 24.02.2022, the days from the dates agreeing with the end from the days.
    void calendarRules() {
        const TVacationCalendar c = calendar();
        QCOMPARE(c.VacationEnd(true, 24, d(28, 12, 2021)), d(22, 1, 2022));
        QCOMPARE(c.VacationEnd(true, 24, d(28, 12, 2022)), d(20, 1, 2023));
        QCOMPARE(c.VacationEnd(false, 24, d(28, 12, 2021)), d(20, 1, 2022));
        QCOMPARE(c.VacationDays(true, d(28, 12, 2021), d(22, 1, 2022)), 24);
        // 01.03–15.03.2022 with 8 March: 15 days both ways
        QCOMPARE(c.VacationDays(true, d(1, 3, 2022), d(15, 3, 2022)), 15);
        QCOMPARE(c.VacationEnd(true, 15, d(1, 3, 2022)), d(15, 3, 2022));
        QCOMPARE(c.HolidayLines(true, d(1, 3, 2022), d(15, 3, 2022)).size(), 1);
        QVERIFY(c.HolidayLines(false, d(1, 3, 2022), d(15, 3, 2022)).isEmpty());
        // 24 days from 15.02.2020 of a leap year: 8 March lengthens, ends 10.03.2020
        QCOMPARE(c.VacationEnd(true, 24, d(15, 2, 2020)), d(10, 3, 2020));
        QCOMPARE(c.VacationEnd(true, 24, d(15, 2, 2024)), d(9, 3, 2024));
        // working days: Saturday 01.01.2022 to Monday 10.01.2022 with 01.01 and 07.01
        QCOMPARE(c.WorkDays(d(1, 1, 2022), d(10, 1, 2022)), 5);
        QCOMPARE(c.WorkDays(d(10, 1, 2022), d(1, 1, 2022)), 0);
        // bounds: DIE_FROM 31.12.2021 counts on 01.01.2022, DIE_FROM 01.01.2022 does not
        const TVacationCalendar from31({{d(1, 1, 2015), QStringLiteral("Новий рік"), d(31, 12, 2021), {}}}, {});
        const TVacationCalendar from1({{d(1, 1, 2015), QStringLiteral("Новий рік"), d(1, 1, 2022), {}}}, {});
        QVERIFY(from31.IsHoliday(d(1, 1, 2022)));
        QVERIFY(!from1.IsHoliday(d(1, 1, 2022)));
        QVERIFY(from1.IsHoliday(d(1, 1, 2023)));
        QCOMPARE(c.HolidayDaysOfMonth(d(15, 8, 2024)), QList<int>{24});
        // transfers: Monday 03.01 off, Saturday 08.01 working
        const TVacationCalendar t({}, {{d(3, 1, 2022), d(8, 1, 2022)}});
        QCOMPARE(t.WorkDays(d(3, 1, 2022), d(9, 1, 2022)), 5);
        // the calendar's own holiday check agrees with the shared rule on every day of years
        // with both bounds, a leap-day holiday, a holiday without a date and one of no name
        const QList<THoliday> mixed{{d(1, 5, 2000), QStringLiteral("День праці"), d(30, 4, 2020), d(1, 5, 2024)},
                                    {d(29, 2, 2000), QStringLiteral("Високосний"), {}, {}},
                                    {QDate(), QStringLiteral("Без дати"), {}, {}},
                                    {d(28, 6, 1997), QString(), {}, d(28, 6, 2023)},
                                    c.Holidays().value(0)};
        const TVacationCalendar m(mixed, {});
        for (QDate day = d(1, 1, 2019); day <= d(31, 12, 2025); day = day.addDays(1))
            QVERIFY2(m.IsHoliday(day) == HolidayOn(mixed, day).has_value(), qPrintable(day.toString(Qt::ISODate)));
        QVERIFY(!m.IsHoliday(QDate()));
        QVERIFY(m.IsHoliday(d(29, 2, 2024)) && !m.IsHoliday(d(1, 5, 2024)) && m.IsHoliday(d(1, 5, 2023)));
    }
};

VC_TEST_GUILESS_MAIN(TstEntitlement)
#include "tst_entitlement.moc"

// A month of a subdivision's work schedule against the database: formed from the posts (a working
// week, a duty continued from the same schedule's previous month and not from another schedule's,
// a half rate, a vacation, a post closed during the month, a nested subdivision and a foreign one),
// checked day by day against values worked out here; stored in one transaction and loaded again
// unchanged; a failing store leaving nothing behind; and the P-5 sheet of the month from the
// schedule and from the posts (sick leave over a weekend, a day covered twice counted once, the
// dismissed worker listed with his dismissal), printed into a Calc sheet and read back: letter
// codes, hours, totals per group and the totals row's sum formulas as the office evaluated them.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "office/engine/OfficeService.h"
#include "vacations/schedules/ScheduleStore.h"
#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"
#include "office/tests/OfficeFixture.h"
#include "vacations/schedules/TimeSheet.h"
#include "vacations/schedules/TimeSheetPrint.h"
#include "vacations/tests/VacationTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::schedules;

namespace {

const TInstitutionKey kInst{3, 1, 2, 1};
const QString kWeek = QStringLiteral("8:00-17:00");
const QString kHalf = QStringLiteral("8:00-12:00");
const QString kDuty1 = QStringLiteral("8:00-24:00");
const QString kDuty2 = QStringLiteral("0:00-8:00");

bool isWeekend(const QDate& d) { return d.dayOfWeek() >= 6; }

// The time sheet of subdivision 1 for April 2024, taken from schedule 50.
TSheetOptions aprilSheetOfSchedule50() {
    TSheetOptions o;
    o.Institution = kInst;
    o.Subdivisions = {TSubdivisionKey{kInst, 1}};
    o.From = QDate(2024, 4, 1);
    o.Till = QDate(2024, 4, 30);
    o.ScheduleId = 50;
    return o;
}

} // namespace

class TstScheduleMonth : public QObject, protected test::VacationDatabase {
    Q_OBJECT

    int count(const QString& sql) {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        q.setSql(sql);
        tr.start();
        return q.scalar().toInt();
    }
    void addWorker(int id, const QString& fio, const QString& sex, int staff, double rate, const QVariant& workType,
                   const QString& state = QStringLiteral("1"), const QVariant& closed = QVariant()) {
        exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio,"
                            " prizvische, tab_nom, sex, dic_stan_zapisi_id) values (3, 1, 2, 1, :id, :fio, :fio, :tab,"
                            " :sex, 0)"),
             {{"id", id}, {"fio", fio}, {"tab", QString::number(id)}, {"sex", sex}});
        exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                            " reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan,"
                            " reg_shtat_id, stavka, dic_tip_sumis_id, stan_zapisi, priyiom_date_on, priyiom_date_off,"
                            " dic_work_type_id) values (3, 1, 2, 1, :id, 1, 3, 1, 2, 1, :staff, :rate, 0, :state,"
                            " '2020-01-01', :closed, :wt)"),
             {{"id", id}, {"staff", staff}, {"rate", rate}, {"state", state}, {"closed", closed}, {"wt", workType}});
    }
    // A stored March 2024 schedule with one day of worker 2's post.
    void addMarchSchedule(int id, const QVariant& subdivision, int day, int sh, int fh) {
        exec(QStringLiteral("insert into reg_schedule (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_schedule_id,"
                            " sub_dic_oblast_id, sub_gruppa, sub_territoriy, sub_nom_ustan, dic_podrazd_id, repdate,"
                            " report_year, report_month) values (3, 1, 2, 1, :id, :r, :g, :t, :n, :sub, '2024-02-20',"
                            " 2024, 3)"),
             {{"id", id}, {"r", subdivision.isValid() ? QVariant(3) : QVariant()},
              {"g", subdivision.isValid() ? QVariant(1) : QVariant()},
              {"t", subdivision.isValid() ? QVariant(2) : QVariant()},
              {"n", subdivision.isValid() ? QVariant(1) : QVariant()}, {"sub", subdivision}});
        exec(QStringLiteral("insert into reg_schedule_details (dic_oblast_id, gruppa, territoriy, nom_ustan,"
                            " reg_schedule_id, pd_dic_oblast_id, pd_gruppa, pd_territoriy, pd_nom_ustan, reg_kadr_pd_id,"
                            " reg_kadr_rabota_id, fio, report_day, start_h, start_m, finish_h, finish_m, break_h,"
                            " break_m) values (3, 1, 2, 1, :id, 3, 1, 2, 1, 2, 1, 'x', :day, :sh, 0, :fh, 0, 0, 0)"),
             {{"id", id}, {"day", day}, {"sh", sh}, {"fh", fh}});
    }

    TScheduleHeader header() const {
        TScheduleHeader h = TScheduleHeader::New(kInst, 50, QDate(2024, 3, 20));
        h.Subdivision = TSubdivisionKey{kInst, 1};
        return h;
    }
    static const TSchedulePost* post(const TScheduleMonth& m, int worker) {
        for (const auto& p : m.Posts)
            if (p.Post.Worker.Worker == worker)
                return &p;
        return nullptr;
    }

    // The day texts of April 2024 worked out from the rules: a working week (weekends off), the
    // vacation of the 15th to the 19th, the duty continuing the 31st of March's first day (its
    // second part on the 1st, one day off after and one before, then every fourth day), the half
    // rate, and the post closed on the 10th.
    static QString expected(int worker, int day) {
        const QDate d(2024, 4, day);
        switch (worker) {
        case 1:
            if (day >= 15 && day <= 19)
                return QStringLiteral("В");
            return isWeekend(d) ? QStringLiteral("ВХ") : kWeek;
        case 2:
            if (day == 1)
                return kDuty2;
            if (day < 4)
                return QString();
            return (day - 4) % 4 == 0 ? kDuty1 : (day - 4) % 4 == 1 ? kDuty2 : QString();
        case 3: return isWeekend(d) ? QStringLiteral("ВХ") : kHalf;
        case 4:
            if (day > 10)
                return QStringLiteral("X");
            return isWeekend(d) ? QStringLiteral("ВХ") : kWeek;
        }
        return QString();
    }

private slots:
    void initTestCase() {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        openDatabase();
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 1, 'Лікарня')"));
        const QList<std::tuple<int, QString, QString>> subs{
            {1, QStringLiteral("Кам'янець-Подільське терапевтичне відділення"), QStringLiteral("001")},
            {2, QStringLiteral("Палата інтенсивної терапії"), QStringLiteral("001.001")},
            {3, QStringLiteral("Хірургічне відділення"), QStringLiteral("002")}};
        for (const auto& [id, name, prio] : subs) {
            exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id,"
                                " nazva, prioritet) values (3, 1, 2, 1, :id, :n, :p)"),
                 {{"id", id}, {"n", name}, {"p", prio}});
            exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id,"
                                " dic_podrazd_id, nazva) values (3, 1, 2, 1, :id, :id, :n)"),
                 {{"id", id}, {"n", QStringLiteral("Сестра медична з обов'язків здоров'я")}});
        }
        addWorker(1, QStringLiteral("Мар'яна Дем'яненко"), QStringLiteral("жіноча"), 1, 1.0, QVariant());
        addWorker(2, QStringLiteral("Олег Кам'янський"), QStringLiteral("чоловіча"), 2, 1.0, 8);
        addWorker(3, QStringLiteral("Ганна Петренко"), QStringLiteral("жіноча"), 1, 0.5, QVariant());
        addWorker(4, QStringLiteral("Іван Сидоренко"), QStringLiteral("чоловіча"), 1, 1.0, QVariant(),
                  QStringLiteral("2"), QDate(2024, 4, 10));
        addWorker(5, QStringLiteral("Петро Хірург"), QStringLiteral("чоловіча"), 3, 1.0, QVariant());
        exec(QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                            " reg_kadr_vidp_id, reg_kadr_rabota_id, dic_vidpustka_vid_id, vidp_date_from, vidp_date_to,"
                            " vidp_kilk_dniv, vikoristav) values (3, 1, 2, 1, 1, 1, 1, 1, '2024-04-15', '2024-04-19', 5,"
                            " 'надано')"));
        exec(QStringLiteral("update or insert into dic_vidsutnist (dic_vidsutnist_id, nazva) values (6, 'Лікарняний')"
                            " matching (dic_vidsutnist_id)"));
        exec(QStringLiteral("update or insert into dic_vidsutnist (dic_vidsutnist_id, nazva) values (11, 'Відрядження')"
                            " matching (dic_vidsutnist_id)"));
        // sick leave from Friday the 5th to Tuesday the 9th; an assignment on the vacation's last day
        exec(QStringLiteral("insert into reg_kadr_neprac (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                            " reg_kadr_neprac_id, neprac_date_from, neprac_date_to, neprac_dni, dic_vidsutnist_id)"
                            " values (3, 1, 2, 1, 3, 1, '2024-04-05', '2024-04-09', 5, 6)"));
        exec(QStringLiteral("insert into reg_kadr_neprac (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                            " reg_kadr_neprac_id, neprac_date_from, neprac_date_to, neprac_dni, dic_vidsutnist_id)"
                            " values (3, 1, 2, 1, 1, 1, '2024-04-19', '2024-04-19', 1, 11)"));
        // March: the subdivision's own schedule ends with a duty's first day; a whole-institution
        // schedule of the same month holds another day for the same post, which must not be taken
        addMarchSchedule(10, 1, 31, 8, 24);
        addMarchSchedule(11, QVariant(), 31, 0, 8);
    }
    void cleanupTestCase() {
        db.reset();
        output::OfficeService::instance().shutdown();
    }

    void formedDayByDay() {
        TScheduleMonth m = TScheduleStore::Form(*db, header(), true, {});
        QCOMPARE(m.Days(), 30);
        QStringList names;
        for (const auto& p : m.Posts)
            names << p.Name;
        QCOMPARE(names.size(), 4); // the nested subdivision's post is in, the surgeons' not
        QVERIFY(!post(m, 5));
        for (int w = 1; w <= 4; ++w) {
            const TSchedulePost* p = post(m, w);
            QVERIFY2(p, qPrintable(QString::number(w)));
            for (int d = 1; d <= 30; ++d)
                QVERIFY2(p->Days[size_t(d)].Text(QStringLiteral("ВХ")) == expected(w, d),
                         qPrintable(QStringLiteral("worker %1 day %2: %3").arg(w).arg(d)
                                        .arg(p->Days[size_t(d)].Text(QStringLiteral("ВХ")))));
        }
        QCOMPARE(post(m, 2)->Days[33].Text("ВХ"), kDuty1);
        QCOMPARE(post(m, 1)->Sex, QStringLiteral("ж"));
        QCOMPARE(post(m, 2)->SubdivisionName, QStringLiteral("Палата інтенсивної терапії"));
        // 22 working days less 5 of vacation, 8 hours each
        QCOMPARE(post(m, 1)->MinutesTotal, 17 * 480);
        QVERIFY(m.NeedSave());
    }

    void storedAndLoadedUnchanged() {
        TScheduleHeader h = header();
        TScheduleMonth m = TScheduleStore::Form(*db, h, true, {});
        TScheduleStore::Save(*db, h, m);
        QVERIFY(!m.NeedSave());
        QCOMPARE(count(QStringLiteral("select count(*) from reg_schedule where reg_schedule_id = 50 and dic_podrazd_id = 1")), 1);
        // the working days like day 0 are not stored
        QCOMPARE(count(QStringLiteral("select count(*) from reg_schedule_details where reg_schedule_id = 50"
                                      " and reg_kadr_pd_id = 1 and report_day = 2")),
                 0);
        TScheduleMonth loaded = TScheduleStore::Form(*db, h, false, {});
        QVERIFY(!loaded.NeedSave());
        for (int w = 1; w <= 4; ++w)
            for (int d = 1; d <= 30; ++d)
                QCOMPARE(post(loaded, w)->Days[size_t(d)].Text(QStringLiteral("ВХ")), expected(w, d));
        // a break changed by hand survives storing and loading
        TSchedulePost& p = loaded.Posts[0];
        const int w = p.Post.Worker.Worker;
        QCOMPARE(w, 1);
        loaded.SetCell(p, 2, TScheduleCell::Time(8, 0, 17, 0, 0, 30), true);
        TScheduleStore::Save(*db, h, loaded);
        TScheduleMonth again = TScheduleStore::Form(*db, h, false, {});
        QCOMPARE(post(again, 1)->Days[2].BreakM, 30);
        QCOMPARE(post(again, 1)->Days[2].BreakH, 0);
        QVERIFY(!again.NeedSave());
        // a second schedule of the same month and subdivision is found
        TScheduleHeader other = header();
        other.Id = 51;
        QVERIFY(TScheduleStore::ExistsForPeriod(*db, other));
    }

    // A store that fails on its last post leaves neither header nor days.
    void failedStoreLeavesNothing() {
        TScheduleHeader h = header();
        h.Id = 60;
        h.Month = 5;
        TScheduleMonth m = TScheduleStore::Form(*db, h, true, {});
        QVERIFY(m.Posts.size() > 1);
        m.SetCell(m.Posts.last(), 3, TScheduleCell::Time(8, 0, 70000, 0), true);
        bool failed = false;
        try {
            TScheduleStore::Save(*db, h, m);
        } catch (const std::exception&) {
            failed = true;
        }
        QVERIFY(failed);
        QVERIFY(m.NeedSave());
        QCOMPARE(count(QStringLiteral("select count(*) from reg_schedule where reg_schedule_id = 60")), 0);
        QCOMPARE(count(QStringLiteral("select count(*) from reg_schedule_details where reg_schedule_id = 60")), 0);
    }

    void timeSheetFromSchedule() {
        const TSheetOptions o = aprilSheetOfSchedule50();
        QVERIFY(CheckSheetOptions(o).isEmpty());
        const TTimeSheet sheet = TTimeSheet::Build(*db, o);
        auto row = [&](int worker) -> const TSheetRow* {
            for (const auto& r : sheet.Rows)
                if (!r.IsHeader && r.Post.Worker.Worker == worker)
                    return &r;
            return nullptr;
        };
        // two subdivisions: each has its header
        QCOMPARE(sheet.Rows.first().IsHeader, true);
        const TSheetRow* sick = row(3);
        QVERIFY(sick);
        for (int d = 1; d <= 30; ++d) {
            const QDate date(2024, 4, d);
            const QString want = (d >= 5 && d <= 9) ? QStringLiteral("ТН")
                                 : isWeekend(date) ? QStringLiteral("ВХ")
                                                   : QStringLiteral("4");
            QCOMPARE(sick->DayText(d, QStringLiteral("ВХ")), want);
        }
        QCOMPARE(sick->Absence, 5);
        QCOMPARE(sick->Groups[GroupTempDisability], 5);
        QCOMPARE(sick->WorkedDays, 19);
        QCOMPARE(sick->HoursText(), QStringLiteral("76"));
        // the vacation's last day is also an assignment: shown as the later row, counted once
        const TSheetRow* vac = row(1);
        QCOMPARE(vac->DayText(15, "ВХ"), QStringLiteral("В"));
        QCOMPARE(vac->DayText(19, "ВХ"), QStringLiteral("ВД"));
        QCOMPARE(vac->DayText(2, "ВХ"), QStringLiteral("8:30")); // the break changed by hand
        QCOMPARE(vac->Absence, 5);
        QCOMPARE(vac->Groups[GroupVacation], 4);
        QCOMPARE(vac->Groups[GroupAssignment], 1);
        // duty parts: a duty's day is counted without its break, its minutes never taken for codes
        const TSheetRow* duty = row(2);
        QCOMPARE(duty->DayText(1, "ВХ"), QStringLiteral("8"));
        QCOMPARE(duty->DayText(4, "ВХ"), QStringLiteral("16"));
        QCOMPARE(duty->DayText(2, "ВХ"), QString());
        const TSheetRow* closed = row(4);
        QCOMPARE(closed->DayText(11, "ВХ"), QStringLiteral("X"));
        QCOMPARE(closed->DayText(10, "ВХ"), QStringLiteral("8"));
        // the duty's hours by kind: seven days of 8:00-24:00 (the 4th, 8th ... 28th: 2 night hours
        // and 4 evening hours each) and eight of 0:00-8:00 (the 1st, 5th ... 29th: 6 night hours
        // each); on the weekends the 13th and 21st (8 hours each), the 20th and 28th (16 each); no
        // holiday is a day off in 2024
        QCOMPARE(duty->NightMinutes, (7 * 2 + 8 * 6) * 60);
        QCOMPARE(duty->EveningMinutes, 7 * 4 * 60);
        QCOMPARE(duty->DayOffMinutes, (8 + 16 + 8 + 16) * 60);
        QCOMPARE(duty->HolidayMinutes, 0);
        // the working week has none of them
        QCOMPARE(vac->NightMinutes + vac->EveningMinutes + vac->DayOffMinutes, 0);
    }

    // The night hours are those from 22:00 to 6:00, the evening hours those from 18:00 to 22:00.
    void nightAndEveningHours_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("finish");
        QTest::addColumn<int>("night");
        QTest::addColumn<int>("evening");
        QTest::newRow("8:00-17:00") << 8 * 60 << 17 * 60 << 0 << 0;
        QTest::newRow("8:00-20:00") << 8 * 60 << 20 * 60 << 0 << 120;
        QTest::newRow("20:00-24:00") << 20 * 60 << 24 * 60 << 120 << 120;
        QTest::newRow("0:00-8:00") << 0 << 8 * 60 << 360 << 0;
        QTest::newRow("0:00-24:00") << 0 << 24 * 60 << 480 << 240;
        QTest::newRow("5:30-6:30") << 5 * 60 + 30 << 6 * 60 + 30 << 30 << 0;
        QTest::newRow("21:45-22:15") << 21 * 60 + 45 << 22 * 60 + 15 << 15 << 15;
    }
    void nightAndEveningHours() {
        QFETCH(int, start);
        QFETCH(int, finish);
        QFETCH(int, night);
        QFETCH(int, evening);
        QCOMPARE(NightEveningMinutes(start, finish), std::make_pair(night, evening));
    }


    // The sheet of the month printed into its template and read back, on both sides: the head,
    // the legend (or none), the codes and hours of the days, the worker's totals, and the totals
    // row's sum formulas as the office evaluated them.
    void timeSheetPrinted_data() {
        QTest::addColumn<bool>("excel");
        QTest::addColumn<bool>("legend");
        QTest::newRow("Calc, with the legend") << false << true;
        QTest::newRow("Excel, with the legend") << true << true;
        QTest::newRow("Calc, without the legend") << false << false;
    }
    void timeSheetPrinted() {
        if (!output::OfficeService::isInstalled())
            QSKIP("LibreOffice is not installed");
        QFETCH(bool, excel);
        QFETCH(bool, legend);
        const TSheetOptions o = aprilSheetOfSchedule50();
        const TTimeSheet sheet = TTimeSheet::Build(*db, o);
        TSheetPrintHead head;
        head.InstitutionName = QStringLiteral("Лікарня");
        head.SubdivisionNames = QStringLiteral("Кам'янець-Подільське терапевтичне відділення");
        head.Edrpou = QStringLiteral("01993456");
        head.DocumentNumber = QStringLiteral("17/4");
        head.ReportDate = QDate(2024, 5, 2);
        head.Legend = legend;
        head.Signers[0] = {QStringLiteral("Головна медична сестра"), QStringLiteral("Мар'яна Кам'янська")};
        TSheetPrintLayout layout;
        if (excel) {
            TExcel doc;
            QVERIFY(PrintTimeSheet(doc, sheet, head, &layout));
            QVERIFY(doc.DocumentVisible());
        } else {
            TOpenOffice doc;
            QVERIFY(PrintTimeSheet(doc, sheet, head, &layout));
            QVERIFY(doc.DocumentVisible());
        }
        QCOMPARE(QFileInfo(output::lastStoredDocument()).suffix(), excel ? QStringLiteral("xlsx") : QStringLiteral("ods"));
        const test::StoredSheet s = excel ? test::readXlsx(output::lastStoredDocument()) : test::readOds(output::lastStoredDocument());
        QCOMPARE(layout.FirstRow, legend ? 35 : 16);
        QCOMPARE(s.text(0, 1), QStringLiteral("Лікарня"));
        QCOMPARE(s.text(0, 3), QStringLiteral("Кам'янець-Подільське терапевтичне відділення"));
        QCOMPARE(s.text(7, 5), QStringLiteral("01993456"));
        QCOMPARE(s.text(20, 6), QStringLiteral("Номер документа"));
        QCOMPARE(s.text(24, 6), QStringLiteral("17/4"));
        QCOMPARE(s.text(0, 8), legend ? QStringLiteral("Умовні позначення") : QString());
        // the template's titles right above the data
        QCOMPARE(s.text(1, layout.FirstRow - 2), QStringLiteral("Таб. №"));
        QCOMPARE(s.text(21, layout.FirstRow - 2), QStringLiteral("Відпрацьовано за місяць"));
        // a subdivision line takes one row, its worker's block follows at once
        QVERIFY(sheet.Rows.size() > 1 && sheet.Rows[0].IsHeader && !sheet.Rows[1].IsHeader);
        QCOMPARE(s.text(0, layout.FirstRow), sheet.Rows[0].Number + QStringLiteral(". ") + sheet.Rows[0].Name);
        QVERIFY(s.text(3, layout.FirstRow + 1).startsWith(sheet.Rows[1].Name.trimmed()));
        // the block of the worker on sick leave
        int b = -1;
        for (int r = layout.FirstRow; r < layout.TotalsRow; ++r)
            if (s.text(3, r).startsWith(QStringLiteral("Ганна Петренко")))
                b = r;
        QVERIFY(b > 0);
        QCOMPARE(s.text(3, b), QStringLiteral("Ганна Петренко, Сестра медична з обов'язків здоров'я, ставка: 0.5"));
        QCOMPARE(s.text(5, b), QStringLiteral("Р"));       // the 1st
        QCOMPARE(s.at(5, b + 1).number, 4.0);
        QCOMPARE(s.text(9, b), QStringLiteral("ТН"));      // the 5th
        QCOMPARE(s.text(10, b), QStringLiteral("ТН"));     // Saturday the 6th
        QCOMPARE(s.text(5 + 4, b + 2), QStringLiteral("ВХ")); // Saturday the 20th
        QCOMPARE(s.text(20, b + 2), QStringLiteral("X"));  // no 31st in April
        QCOMPARE(s.at(21, b).number, 19.0);
        QCOMPARE(s.at(22, b).number, 76.0);
        // the half rate's day has no night, evening or weekend hours: those cells stay empty
        for (int c = 23; c <= 27; ++c)
            QCOMPARE(s.text(c, b), QString());
        // the duty's hours by kind under "нічних", "вечірніх", "вихідних"; "святкових" empty
        int duty = -1;
        for (int r = layout.FirstRow; r < layout.TotalsRow; ++r)
            if (s.text(1, r) == QStringLiteral("2") && !s.text(3, r).isEmpty())
                duty = r;
        QVERIFY(duty > 0);
        QCOMPARE(s.text(24, layout.FirstRow - 1), QStringLiteral("нічних"));
        QCOMPARE(s.at(24, duty).number, 62.0);
        QCOMPARE(s.at(25, duty).number, 28.0);
        QCOMPARE(s.at(26, duty).number, 48.0);
        QCOMPARE(s.text(27, duty), QString());
        // temporary disability: the first absence pair, its code and days
        QCOMPARE(s.text(28, b), QStringLiteral("ТН"));
        QCOMPARE(s.at(29, b).number, 5.0);
        // the totals row: formulas the office evaluated
        int days = 0, absences = 0;
        for (const auto& r : sheet.Rows)
            if (!r.IsHeader) {
                days += r.WorkedDays;
                absences += r.Absence;
            }
        const int t = layout.TotalsRow;
        QVERIFY(!s.at(21, t).formula.isEmpty());
        QCOMPARE(s.at(21, t).number, double(days));
        // the six absence pairs' days summed
        double absenceDays = 0;
        for (int i = 0; i < 6; ++i)
            absenceDays += s.at(29 + 2 * i, t).number;
        QCOMPARE(absenceDays, double(absences));
        QCOMPARE(s.text(3, t), QStringLiteral("Разом"));
        // the signatures under the table: the responsible person's post, name and the date of
        // drawing up; the blank date lines of the two not given
        QCOMPARE(s.text(4, t + 2), QStringLiteral("Головна медична сестра"));
        QCOMPARE(s.text(5, t + 4), QStringLiteral("Мар'яна Кам'янська"));
        QCOMPARE(s.text(0, t + 4), QStringLiteral("2 травня 2024 р."));
        QCOMPARE(s.text(11, t + 4), QStringLiteral("\"___\" _______20__ р."));
        QCOMPARE(s.text(26, t + 4), QStringLiteral("\"___\" _______20__ р."));
        QCOMPARE(s.text(16, t + 2), QString());
    }

    // Without a schedule: the standard day by the rate, the Friday shortened, and the post closed
    // during the month listed with its dismissal.
    void timeSheetFromPosts() {
        TSheetOptions o;
        o.Institution = kInst;
        o.From = QDate(2024, 4, 1);
        o.Till = QDate(2024, 4, 30);
        const TTimeSheet sheet = TTimeSheet::Build(*db, o);
        int headers = 0;
        const TSheetRow* closed = nullptr;
        const TSheetRow* half = nullptr;
        for (const auto& r : sheet.Rows) {
            headers += r.IsHeader ? 1 : 0;
            if (!r.IsHeader && r.Post.Worker.Worker == 4)
                closed = &r;
            if (!r.IsHeader && r.Post.Worker.Worker == 3)
                half = &r;
        }
        QCOMPARE(headers, 3);
        QVERIFY(closed);
        QCOMPARE(closed->DayText(5, "ВХ"), QStringLiteral("7"));
        QCOMPARE(closed->DayText(10, "ВХ"), QStringLiteral("8"));
        QCOMPARE(closed->DayText(11, "ВХ"), QStringLiteral("X"));
        QCOMPARE(closed->WorkedDays, 8);
        QCOMPARE(half->DayText(1, "ВХ"), QStringLiteral("4"));
        QCOMPARE(half->DayText(12, "ВХ"), QStringLiteral("3:30"));
        // the checks of the window
        TSheetOptions bad = o;
        bad.From = QDate(2024, 4, 2);
        QCOMPARE(CheckSheetOptions(bad), QStringLiteral("Період повинен починатися з 1-го числа місяця"));
        bad = o;
        bad.FullH = 17;
        QCOMPARE(CheckSheetOptions(bad), QStringLiteral("Велика тривалість дня"));
        bad = o;
        bad.Institution = {};
        QCOMPARE(CheckSheetOptions(bad), QStringLiteral("Потрібно вибрати медичний заклад"));
    }
};

VC_TEST_GUILESS_MAIN(TstScheduleMonth)
#include "tst_schedulemonth.moc"

// The absences tab: days and working days of a period with weekends, holidays and day transfers,
// the checks in order, and through the tab window the counts following the dates (with the
// dictionary's transfers), an overlap with another absence refused (a shared day) or accepted
// (the day before), the vacation question, and absences without a reason staying listed.
#include "core/tests/support/TestMain.h"
#include "personnel/cardtabs/AbsenceRules.h"
#include "personnel/cardtabs/ui/PracticeTabForms.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/forms/WorkingDate.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/widgets/DateEdit.h"

#include <QLineEdit>
#include <QCalendarWidget>
#include <QTest>

using namespace vc;
using namespace vc::cardtabs;
using test::edit;

class TstCardTabAbsences : public QObject {
    Q_OBJECT

    test::CardTabFixture f;

    std::unique_ptr<TCardTabForm> openTab() { return f.openTab(QStringLiteral("TFormReg_Kadr_Neprac")); }
    static std::function<void(TTableEditForm*)> period(const QDate& from, const QDate& to) {
        return [=](TTableEditForm* ed) {
            qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("NEPRAC_DATE_FROM")))->setDate(from);
            qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("NEPRAC_DATE_TO")))->setDate(to);
        };
    }
    static QList<THoliday> holidays() {
        // New Year, 8 March until 2023 only, Independence Day
        return {{QDate(2000, 1, 1), QStringLiteral("Новий рік"), {}, {}},
                {QDate(2000, 3, 8), QStringLiteral("Міжнародний жіночий день"), {}, QDate(2023, 1, 1)},
                {QDate(2000, 8, 24), QStringLiteral("День незалежності України"), {}, {}}};
    }
    static QList<TDayTransfer> transfers() {
        // Friday 08.01.2021 off for Saturday 16.01.2021; Monday 23.08.2021 off for Saturday 28.08.2021
        return {{QDate(2021, 1, 8), QDate(2021, 1, 16)}, {QDate(2021, 8, 23), QDate(2021, 8, 28)}};
    }

private slots:
    void initTestCase() {
        f.create();
        f.exec(QStringLiteral("delete from dic_svyata"));
        f.exec(QStringLiteral("insert into dic_svyata (dic_svyata_id, nazva, svyata_date) values (1, 'Новий рік', '2000-01-01')"));
        f.exec(QStringLiteral("update or insert into dic_vidsutnist (dic_vidsutnist_id, nazva) values (6, 'лікарняний') matching (dic_vidsutnist_id)"));
        SetWorkingDateSource([] { return QDate(2024, 3, 20); });
    }
    void cleanupTestCase() { f.destroy(); }
    void init() {
        f.exec(QStringLiteral("delete from reg_kadr_neprac"));
        f.exec(QStringLiteral("delete from reg_kadr_vidp"));
    }

    // Monday to Friday without holidays and transferred days off, with transferred working days.
    void days_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("workDays");
        QTest::newRow("середа") << QDate(2024, 3, 20) << QDate(2024, 3, 20) << 1 << 1;
        QTest::newRow("субота") << QDate(2024, 3, 23) << QDate(2024, 3, 23) << 1 << 0;
        QTest::newRow("тиждень") << QDate(2024, 3, 18) << QDate(2024, 3, 24) << 7 << 5;
        QTest::newRow("Новий рік у понеділок") << QDate(2024, 1, 1) << QDate(2024, 1, 7) << 7 << 4;
        QTest::newRow("8 березня 2022") << QDate(2022, 3, 7) << QDate(2022, 3, 11) << 5 << 4;
        QTest::newRow("8 березня 2024 вже робочий") << QDate(2024, 3, 4) << QDate(2024, 3, 8) << 5 << 5;
        QTest::newRow("30.01–02.03 високосного") << QDate(2024, 1, 30) << QDate(2024, 3, 2) << 33 << 24;
        QTest::newRow("кінець раніше початку") << QDate(2024, 3, 20) << QDate(2024, 3, 19) << 0 << 0;
        // the day transfers
        QTest::newRow("вихідна п'ятниця в кінці") << QDate(2021, 1, 4) << QDate(2021, 1, 8) << 5 << 4;
        QTest::newRow("вихідна п'ятниця сама") << QDate(2021, 1, 8) << QDate(2021, 1, 8) << 1 << 0;
        QTest::newRow("вихідна п'ятниця на початку") << QDate(2021, 1, 8) << QDate(2021, 1, 12) << 5 << 2;
        QTest::newRow("робоча субота на початку") << QDate(2021, 1, 16) << QDate(2021, 1, 17) << 2 << 1;
        QTest::newRow("робоча субота в кінці") << QDate(2021, 1, 11) << QDate(2021, 1, 16) << 6 << 6;
        QTest::newRow("робоча субота всередині") << QDate(2021, 1, 11) << QDate(2021, 1, 17) << 7 << 6;
        QTest::newRow("обидва дні на краях") << QDate(2021, 1, 8) << QDate(2021, 1, 16) << 9 << 6;
        QTest::newRow("обидва дні всередині") << QDate(2021, 1, 7) << QDate(2021, 1, 17) << 11 << 7;
        QTest::newRow("вихідний понеділок перед святом") << QDate(2021, 8, 23) << QDate(2021, 8, 29) << 7 << 4;
        QTest::newRow("без перенесень у періоді") << QDate(2021, 2, 1) << QDate(2021, 2, 7) << 7 << 5;
    }
    void days() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, days);
        QFETCH(int, workDays);
        const TAbsenceDays n = CountAbsenceDays(from, to, holidays(), transfers());
        QCOMPARE(n.days, days);
        QCOMPARE(n.workDays, workDays);
    }

    // The calendars: one month, or the first and the last month of a longer period.
    void calendars_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QDate>("to1");
        QTest::addColumn<QDate>("month2");
        QTest::newRow("один місяць") << QDate(2024, 3, 4) << QDate(2024, 3, 8) << QDate(2024, 3, 8) << QDate();
        QTest::newRow("30.01–02.03") << QDate(2024, 1, 30) << QDate(2024, 3, 2) << QDate(2024, 1, 31) << QDate(2024, 3, 1);
        QTest::newRow("через рік") << QDate(2023, 12, 30) << QDate(2024, 1, 2) << QDate(2023, 12, 31) << QDate(2024, 1, 1);
        QTest::newRow("кінець раніше") << QDate(2024, 3, 20) << QDate(2024, 3, 19) << QDate(2024, 3, 20) << QDate();
        QTest::newRow("без кінця") << QDate(2024, 3, 20) << QDate() << QDate(2024, 3, 20) << QDate();
    }
    void calendars() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QDate, to1);
        QFETCH(QDate, month2);
        const TAbsenceCalendars c = AbsenceCalendarMonths(from, to);
        QCOMPARE(c.firstMonth, QDate(from.year(), from.month(), 1));
        QCOMPARE(c.from1, from);
        QCOMPARE(c.to1, to1);
        QCOMPARE(c.second, month2.isValid());
        if (month2.isValid()) {
            QCOMPARE(c.secondMonth, month2);
            QCOMPARE(c.from2, month2);
            QCOMPARE(c.to2, to);
        }
        QVERIFY(!AbsenceCalendarMonths(QDate(), to).firstMonth.isValid());
    }

    // The editor shows the period's months, the second calendar only for a second month, and the
    // holidays in bold.
    void calendarsInTheEditor() {
        auto tab = openTab();
        QVERIFY(tab);
        bool secondFirst = true, secondThen = false;
        int page1 = 0, page2 = 0;
        QFont::Weight newYear = QFont::Normal;
        test::OnNextEditor([&](TTableEditForm* ed) {
            auto* c1 = ed->findChild<QCalendarWidget*>(QStringLiteral("Calendar1"));
            auto* c2 = ed->findChild<QCalendarWidget*>(QStringLiteral("Calendar2"));
            QVERIFY(c1 && c2);
            secondFirst = c2->isVisible();
            period(QDate(2023, 12, 30), QDate(2024, 1, 2))(ed);
            secondThen = c2->isVisible();
            page1 = c1->monthShown();
            page2 = c2->monthShown();
            newYear = QFont::Weight(c2->dateTextFormat(QDate(2024, 1, 1)).fontWeight());
            ed->reject();
        });
        test::PressListKey(*tab, Qt::Key_F7);
        QVERIFY(!secondFirst);
        QVERIFY(secondThen);
        QCOMPARE(page1, 12);
        QCOMPARE(page2, 1);
        QCOMPARE(newYear, QFont::Bold);
    }

    void checks() {
        TAbsenceCheckInput in{QDate(2024, 3, 18), QDate(2024, 3, 22), 5, 5, false, false};
        QVERIFY(CheckAbsenceRow(in).isEmpty());
        in.workDays = 6;
        QCOMPARE(CheckAbsenceRow(in).value(0).field, QStringLiteral("WORK_DAYS"));
        in.workDays = 5;
        in.overlapsAbsence = in.overlapsVacation = true;
        QCOMPARE(CheckAbsenceRow(in).size(), 1);
        QCOMPARE(CheckAbsenceRow(in).first().kind, TCheckKind::Error);
        in.overlapsAbsence = false;
        QCOMPARE(CheckAbsenceRow(in).first().kind, TCheckKind::ConfirmAsk);
        in.to = QDate(2024, 3, 17);
        QCOMPARE(CheckAbsenceRow(in).first().field, QStringLiteral("NEPRAC_DATE_FROM"));
    }

    // A new absence: the working date, one day, its working days; the counts follow the dates and
    // are stored; a period sharing a day with it is refused, the day after is accepted.
    void countsAndOverlaps() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QString shownDays, shownWork;
        QVERIFY(edit(*tab, Qt::Key_F7, [&](TTableEditForm* ed) {
            QCOMPARE(ed->DataSet().value(QStringLiteral("NEPRAC_DATE_FROM")).toDate(), QDate(2024, 3, 20));
            QCOMPARE(ed->DataSet().value(QStringLiteral("NEPRAC_DNI")).toInt(), 1);
            QCOMPARE(ed->DataSet().value(QStringLiteral("WORK_DAYS")).toInt(), 1);
            period(QDate(2024, 3, 18), QDate(2024, 3, 24))(ed);
            shownDays = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NEPRAC_DNI")))->text();
            shownWork = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("WORK_DAYS")))->text();
        }));
        QCOMPARE(shownDays, QStringLiteral("7"));
        QCOMPARE(shownWork, QStringLiteral("5"));
        QCOMPARE(f.rows(QStringLiteral("select neprac_date_from, neprac_date_to, neprac_dni, work_days from reg_kadr_neprac")),
                 QStringList{QStringLiteral("18.03.2024|24.03.2024|7|5")});
        // reason 0 (not chosen) stays listed
        QCOMPARE(tab->d_s().recordCount(), 1);

        QVERIFY(!edit(*tab, Qt::Key_F7, period(QDate(2024, 3, 24), QDate(2024, 3, 26))));
        QVERIFY(messages.saw(QStringLiteral("пересікається з уже існуючими!!!")));
        QVERIFY(edit(*tab, Qt::Key_F7, period(QDate(2024, 3, 25), QDate(2024, 3, 26))));
        QCOMPARE(f.rows(QStringLiteral("select count(*) from reg_kadr_neprac")), QStringList{QStringLiteral("2")});
        QCOMPARE(tab->d_s().recordCount(), 2);
    }

    // The editor counts the working days with the transfers of the dictionary.
    void transfersInTheEditor() {
        f.exec(QStringLiteral("insert into dic_day_transfer (dic_day_transfer_id, dic_svyata_id, date_from, date_to) "
                              "values (1, 1, '2021-01-08', '2021-01-16')"));
        auto tab = openTab();
        QVERIFY(tab);
        QStringList shown;
        test::OnNextEditor([&](TTableEditForm* ed) {
            const auto workDays = [ed] {
                return qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("WORK_DAYS")))->text();
            };
            period(QDate(2021, 1, 4), QDate(2021, 1, 8))(ed);
            shown << workDays();
            period(QDate(2021, 1, 11), QDate(2021, 1, 16))(ed);
            shown << workDays();
            ed->reject();
        });
        test::PressListKey(*tab, Qt::Key_F7);
        f.exec(QStringLiteral("delete from dic_day_transfer"));
        QCOMPARE(shown, (QStringList{QStringLiteral("4"), QStringLiteral("6")}));
    }

    // An absence overlapping a vacation is asked about; No stores nothing.
    void vacationQuestion() {
        test::MessageRecorder messages;
        f.exec(QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_vidp_id, vidp_date_from, vidp_date_to) values (3, 1, 2, 10, 1, 1, '2024-07-01', '2024-07-24')"));
        auto tab = openTab();
        QVERIFY(tab);
        messages.answers = {int(mrNo)};
        QVERIFY(!edit(*tab, Qt::Key_F7, period(QDate(2024, 7, 20), QDate(2024, 7, 30))));
        QVERIFY(messages.saw(QStringLiteral("пересікається з існуючою відпусткою!!!")));
        QVERIFY(f.rows(QStringLiteral("select * from reg_kadr_neprac")).isEmpty());
        messages.answers = {int(mrYes)};
        QVERIFY(edit(*tab, Qt::Key_F7, period(QDate(2024, 7, 20), QDate(2024, 7, 30))));
        QCOMPARE(f.rows(QStringLiteral("select count(*) from reg_kadr_neprac")), QStringList{QStringLiteral("1")});
    }
};

VC_TEST_MAIN(TstCardTabAbsences)
#include "tst_cardtab_absences.moc"

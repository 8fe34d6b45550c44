#include "core/tests/support/TestMain.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "core/tests/support/DataModuleTest.h"
#include "core/tests/support/TestDatabase.h"
#include "core/ui/DateBoxChecks.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace vc;

namespace {

QDate d(const char* text) { return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy")); }

} // namespace

class TstDates : public test::DataModuleTest {
    Q_OBJECT

    // A fixture holiday list: 01.01 and 07.01 always, 23.02 and 24.02 always, 08.03 until 2018.
    static QList<THoliday> holidays() {
        return {{d("01.01.2000"), QStringLiteral("Новий рік"), {}, {}},
                {d("07.01.2000"), QStringLiteral("Різдво"), {}, {}},
                {d("23.02.2000"), QStringLiteral("Свято А"), {}, {}},
                {d("24.02.2000"), QStringLiteral("Свято Б"), {}, {}},
                {d("08.03.2000"), QStringLiteral("Жіночий день"), {}, d("08.03.2018")}};
    }

    static TPeriodOverlapQuery vacation(int worker, const QDate& from, const QDate& to) {
        TPeriodOverlapQuery q;
        q.table = QStringLiteral("REG_KADR_VIDP");
        q.idColumn = QStringLiteral("reg_kadr_vidp_id");
        q.fromColumn = QStringLiteral("vidp_date_from");
        q.toColumn = QStringLiteral("vidp_date_to");
        q.dateFrom = from;
        q.dateTo = to;
        q.region = 3;
        q.group = 1;
        q.territory = 2;
        q.institution = 10;
        q.worker = worker;
        return q;
    }

private slots:
    void initTestCase() {
        QVERIFY(attachDataModule());
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) "
                            "values (3, 1, 2, 10, 'Лікарня')"));
        for (int w = 1; w <= 9; ++w)
            exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                "fio, narodg_date) values (3, 1, 2, 10, %1, 'Кам''янська Мар''яна', '2000-03-01')")
                     .arg(w));
        // one stored vacation per worker 1..4 against the period 10.03 - 20.03
        const char* stored[][2] = {{"2024-03-01", "2024-03-10"},
                                   {"2024-03-20", "2024-03-25"},
                                   {"2024-03-12", "2024-03-15"},
                                   {"2024-03-21", "2024-03-30"}};
        for (int i = 0; i < 4; ++i)
            exec(QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                "reg_kadr_vidp_id, dic_vidpustka_vid_id, vidp_date_from, vidp_date_to) values "
                                "(3, 1, 2, 10, %1, 1, 1, '%2', '%3')")
                     .arg(i + 1)
                     .arg(QLatin1String(stored[i][0]), QLatin1String(stored[i][1])));
        // worker 5: kind 51 on post 7; worker 6: recalled from its vacation
        exec(QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_vidp_id, reg_kadr_rabota_id, dic_vidpustka_vid_id, vidp_date_from, vidp_date_to) "
                            "values (3, 1, 2, 10, 5, 1, 7, 51, '2024-03-01', '2024-03-31')"));
        exec(QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_vidp_id, dic_vidpustka_vid_id, vidp_date_from, vidp_date_to, otziv_date_from) "
                            "values (3, 1, 2, 10, 6, 1, 2, '2024-03-01', '2024-03-31', '2024-03-05')"));
    }
    void cleanupTestCase() {
        m_data.reset();
        SetMessageHandler({});
    }
    void init() { m_messages.clear(); }

    // ---- texts and words

    void dateBoxText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << int(TDateBoxCheck::Empty) << "";
        QTest::newRow("empty mask") << "  .  .    " << int(TDateBoxCheck::Empty) << "";
        QTest::newRow("upper bound") << "01.01.3029" << int(TDateBoxCheck::Valid) << "";
        QTest::newRow("lower bound") << "01.01.1900" << int(TDateBoxCheck::Valid) << "";
        QTest::newRow("too large") << "02.01.3029" << int(TDateBoxCheck::TooLarge) << "Недопустимо велика дата";
        QTest::newRow("too small") << "31.12.1899" << int(TDateBoxCheck::TooSmall) << "Недопустимо мала дата";
        QTest::newRow("no such day") << "30.02.2023" << int(TDateBoxCheck::Malformed) << "Некоректна дата";
        QTest::newRow("letters") << "1O.01.2023" << int(TDateBoxCheck::Malformed) << "Некоректна дата";
        QTest::newRow("leap day") << "29.02.2024" << int(TDateBoxCheck::Valid) << "";
        QTest::newRow("short form") << "1.3.2023" << int(TDateBoxCheck::Valid) << "";
    }
    void dateBoxText() {
        QFETCH(QString, text);
        QFETCH(int, check);
        QFETCH(QString, message);
        QCOMPARE(int(CheckDateBoxText(text)), check);
        QCOMPARE(DateBoxCheckMessage(TDateBoxCheck(check)), message);
    }

    void strToDateDots() {
        QCOMPARE(StrToDateDots(QStringLiteral("24.02.2022")), QDate(2022, 2, 24));
        QCOMPARE(StrToDateDots(QStringLiteral(" 5.7.2021 ")), QDate(2021, 7, 5));
        QCOMPARE(StrToDateDots(QStringLiteral("05.07.21")).year(), 2021);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StrToDateDots(QStringLiteral("2021-07-05")));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StrToDateDots(QString()));
    }

    void datesOrder_data() {
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<QDateTime>("second");
        QTest::addColumn<bool>("accepted");
        const QDateTime day(QDate(2024, 3, 10), QTime(0, 0));
        QTest::newRow("equal") << day << day << true;
        QTest::newRow("only time differs") << QDateTime(QDate(2024, 3, 10), QTime(18, 0)) << day << true;
        QTest::newRow("second empty") << day << QDateTime() << true;
        QTest::newRow("in order") << day << day.addDays(1) << true;
        QTest::newRow("wrong order") << day << day.addDays(-1) << false;
    }
    void datesOrder() {
        QFETCH(QDateTime, first);
        QFETCH(QDateTime, second);
        QFETCH(bool, accepted);
        QCOMPARE(CheckDatesOrder(QStringLiteral("Дата з"), QStringLiteral("Дата по"), first, second), accepted);
        if (accepted) {
            QVERIFY(m_messages.isEmpty());
        } else {
            QCOMPARE(m_messages, QStringList{QStringLiteral("Помилка при вводі дати:\r\nзначення поля \"Дата з\" "
                                                            "повинно бути не більше за \"Дата по\"")});
        }
    }

    void daysWord_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("word");
        QTest::newRow("1") << "1" << "день";
        QTest::newRow("3") << "3" << "дні";
        QTest::newRow("11") << "11" << "днів";
        QTest::newRow("21") << "21" << "день";
        QTest::newRow("112") << "112" << "днів";
        QTest::newRow("124") << "124" << "дні";
        QTest::newRow("20") << "20" << "днів";
        QTest::newRow("5") << "5" << "днів";
        QTest::newRow("empty") << "" << "днів";
    }
    void daysWord() {
        QFETCH(QString, number);
        QFETCH(QString, word);
        QCOMPARE(GetDaysWord(number), word);
    }
    void daysWordOfNoNumber() { QVERIFY_THROWS_EXCEPTION(std::invalid_argument, GetDaysWord(QStringLiteral("дні"))); }

    void smallConversions() {
        QCOMPARE(GetMonthNameGenitive(1), QStringLiteral("січня"));
        QCOMPARE(GetMonthNameGenitive(11), QStringLiteral("листопада"));
        QCOMPARE(GetMonthNameGenitive(13), QString());
        QCOMPARE(GetNextMonday(QDate(2024, 3, 11)), QDate(2024, 3, 11)); // a Monday
        QCOMPARE(GetNextMonday(QDate(2024, 3, 17)), QDate(2024, 3, 18));
        QCOMPARE(GetNextMonday(QDateTime(QDate(2024, 3, 12), QTime(9, 30))),
                 QDateTime(QDate(2024, 3, 18), QTime(9, 30)));
        QCOMPARE(FullYearsBetween(QDate(2023, 2, 28), QDate(2000, 3, 1)), 22);
        QCOMPARE(FullYearsBetween(QDate(2023, 3, 1), QDate(2000, 3, 1)), 23);
        QCOMPARE(FormatShortDate(QDate(2024, 3, 5)), QStringLiteral("05.03.24"));
        QCOMPARE(DateText(QDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
    }

    // ---- the holiday rule

    void holidayBounds() {
        const QList<THoliday> h{{d("07.01.2000"), QStringLiteral("Різдво"), d("07.01.2010"), d("07.01.2020")}};
        QVERIFY(!HolidayOn(h, d("07.01.2010")).has_value()); // bounds are exclusive
        QVERIFY(HolidayOn(h, d("07.01.2011")).has_value());
        QVERIFY(!HolidayOn(h, d("07.01.2020")).has_value());
        QVERIFY(!HolidayOn(h, d("08.01.2011")).has_value());
    }

    void endDateWithHolidays_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<int>("listed");
        QTest::newRow("two holidays in 2021") << "так" << 24 << d("01.01.2021") << d("27.01.2021") << 2;
        QTest::newRow("same in 2023") << "так" << 24 << d("01.01.2023") << d("25.01.2023") << 0;
        QTest::newRow("flag off") << "ні" << 24 << d("01.01.2021") << d("25.01.2021") << 0;
        QTest::newRow("empty flag") << "" << 24 << d("01.01.2021") << d("25.01.2021") << 0;
        QTest::newRow("no days") << "так" << 0 << d("01.01.2021") << d("01.01.2021") << 0;
        // the end moves onto 07.01, which is a holiday too
        QTest::newRow("moving end") << "так" << 5 << d("01.01.2021") << d("08.01.2021") << 2;
        // 23.02.2022 lengthens; 24.02.2022 is on the cut-off and no longer does
        QTest::newRow("cut-off") << "так" << 5 << d("20.02.2022") << d("26.02.2022") << 1;
        // an expired holiday does not lengthen
        QTest::newRow("expired") << "так" << 3 << d("07.03.2019") << d("10.03.2019") << 0;
    }
    void endDateWithHolidays() {
        QFETCH(QString, flag);
        QFETCH(int, days);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(int, listed);
        QString list = QStringLiteral("old");
        QCOMPARE(GetEndDateWithHolidays(holidays(), list, flag, days, start), end);
        QCOMPARE(int(list.count(QStringLiteral("\r\n"))), listed);
    }

    void countAndListAroundTheCutoff() {
        QString list;
        QCOMPARE(CountHolidaysInPeriod(holidays(), list, QStringLiteral("так"), d("20.02.2022"), d("28.02.2022")), 1);
        QCOMPARE(list, QStringLiteral("23.02.2022: Свято А\r\n"));
        QCOMPARE(CountHolidaysInPeriod(holidays(), list, QStringLiteral("Так"), d("20.02.2022"), d("28.02.2022")), 0);
        QVERIFY(list.isEmpty());
        // the list shows every holiday, whatever the cut-off
        QCOMPARE(ListHolidaysInPeriod(holidays(), QStringLiteral("так"), d("20.02.2022"), d("28.02.2022")),
                 QStringLiteral("23.02.2022: Свято А\r\n24.02.2022: Свято Б\r\n"));
        QVERIFY(ListHolidaysInPeriod(holidays(), QStringLiteral("ні"), d("20.02.2022"), d("28.02.2022")).isEmpty());
    }

    void holidaysFromTheDictionary() {
        QString list;
        QCOMPARE(GetEndDateWithHolidays(list, QStringLiteral("так"), 24, d("01.01.2021")), d("27.01.2021"));
        QCOMPARE(list, QStringLiteral("01.01.2021: Новий рік\r\n07.01.2021: Різдво Христове\r\n"));
        QCOMPARE(GetEndDateWithHolidays(list, QStringLiteral("так"), 24, d("01.01.2023")), d("25.01.2023"));
        QVERIFY(list.isEmpty());
        QCOMPARE(CountHolidaysInPeriod(list, QStringLiteral("так"), d("01.05.2017"), d("10.05.2017")), 3);
        QVERIFY(ListHolidaysInPeriod(QStringLiteral("так"), d("08.05.2023"), d("08.05.2023"))
                    .startsWith(QStringLiteral("08.05.2023: День пам'яті")));
    }

    // The day transfers of the dictionary: the working days of months of 2021 by the holidays
    // and transfers the database is made with.
    void workingDaysFromTheDictionary_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("workDays");
        QTest::newRow("січень 2021") << d("01.01.2021") << d("31.01.2021") << 19;
        QTest::newRow("серпень 2021") << d("01.08.2021") << d("31.08.2021") << 21;
        QTest::newRow("жовтень 2021") << d("01.10.2021") << d("31.10.2021") << 20;
        QTest::newRow("вихідна п'ятниця") << d("15.10.2021") << d("15.10.2021") << 0;
        QTest::newRow("робоча субота") << d("23.10.2021") << d("23.10.2021") << 1;
        QTest::newRow("кінець раніше початку") << d("31.10.2021") << d("01.10.2021") << 0;
    }
    void workingDaysFromTheDictionary() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, workDays);
        const QList<TDayTransfer> transfers = ReadDayTransfers();
        QVERIFY(std::any_of(transfers.cbegin(), transfers.cend(), [](const TDayTransfer& t) {
            return t.dayOff == d("08.01.2021") && t.workDay == d("16.01.2021");
        }));
        QCOMPARE(CountWorkingDays(ReadHolidays(), transfers, from, to), workDays);
    }

    // ---- overlapping periods

    void overlap_data() {
        QTest::addColumn<int>("worker");
        QTest::addColumn<bool>("overlaps");
        QTest::newRow("stored 01.03-10.03 holds the start") << 1 << true;
        QTest::newRow("stored 20.03-25.03 holds the end") << 2 << true;
        QTest::newRow("stored 12.03-15.03 lies within") << 3 << true;
        QTest::newRow("stored 21.03-30.03 is after") << 4 << false;
        QTest::newRow("no vacations") << 9 << false;
    }
    void overlap() {
        QFETCH(int, worker);
        QFETCH(bool, overlaps);
        QCOMPARE(HasPeriodOverlap(vacation(worker, d("10.03.2024"), d("20.03.2024"))), overlaps);
    }

    void overlapConditions() {
        auto q = vacation(1, d("05.03.2024"), d("06.03.2024"));
        QVERIFY(HasPeriodOverlap(q));
        q.excludeId = 1; // the record being edited
        QVERIFY(!HasPeriodOverlap(q));

        auto kind = vacation(5, d("10.03.2024"), d("12.03.2024"));
        QVERIFY(HasPeriodOverlap(kind));
        kind.vacationKind = overlap::ExceptKinds51And74;
        QVERIFY(!HasPeriodOverlap(kind));
        kind.vacationKind = 74;
        QVERIFY(!HasPeriodOverlap(kind));
        kind.vacationKind = 51; // 51 leaves out 51 and 74 as well
        QVERIFY(!HasPeriodOverlap(kind));
        kind.vacationKind = 2;
        QVERIFY(!HasPeriodOverlap(kind));
        kind.vacationKind = overlap::AnyVacationKind;
        kind.postId = 8;
        QVERIFY(!HasPeriodOverlap(kind));
        kind.postId = 7;
        QVERIFY(HasPeriodOverlap(kind));

        auto recalled = vacation(6, d("10.03.2024"), d("12.03.2024"));
        QVERIFY(HasPeriodOverlap(recalled));
        recalled.onlyNotRecalled = true;
        QVERIFY(!HasPeriodOverlap(recalled));

        // the positional form of the same call
        QVERIFY(HasPeriodOverlap(QStringLiteral("REG_KADR_VIDP"), QStringLiteral("reg_kadr_vidp_id"),
                                 QStringLiteral("vidp_date_from"), QStringLiteral("vidp_date_to"), d("10.03.2024"),
                                 d("20.03.2024"), 3, 1, 2, 10, 3, -1, -1, false, -1));
    }

    void overlapRefusesForeignNames() {
        auto q = vacation(1, d("05.03.2024"), d("06.03.2024"));
        q.table = QStringLiteral("reg_kadr_vidp where 1=1 --");
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, HasPeriodOverlap(q));
        q = vacation(1, d("05.03.2024"), d("06.03.2024"));
        q.fromColumn = QStringLiteral("vidp_date_from)");
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, HasPeriodOverlap(q));
    }

    // ---- date boxes

    void dateBoxes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrong");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("converts");
        QTest::newRow("empty") << "" << false << "" << false;
        QTest::newRow("upper bound") << "01.01.3029" << false << "" << true;
        QTest::newRow("too large") << "02.01.3029" << true << "Недопустимо велика дата" << true;
        QTest::newRow("too small") << "31.12.1899" << true << "Недопустимо мала дата" << true;
        QTest::newRow("malformed") << "31.04.2024" << true << "Некоректна дата" << false;
    }
    void dateBoxes() {
        QFETCH(QString, text);
        QFETCH(bool, wrong);
        QFETCH(QString, message);
        QFETCH(bool, converts);
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* other = new QLineEdit(&form);
        auto* box = new QLineEdit(text, &form);
        layout->addWidget(other);
        layout->addWidget(box);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        other->setFocus();
        QCOMPARE(IsDateEditWrong(box), wrong);
        QCOMPARE(m_messages, wrong ? QStringList{message} : QStringList());
        if (wrong)
            QTRY_COMPARE(QApplication::focusWidget(), box);
        QCOMPARE(IsDateEditValid(box), converts);
    }

    void dateBeforeBirth() {
        db::DataSet ds(m_data->pFIBDatabase(), m_data->pFIBTransaction1());
        ds.setSelectSql(QStringLiteral("select narodg_date from reg_kadr_pd where reg_kadr_pd_id = 1"));
        QLineEdit box(QStringLiteral("28.02.2000"));
        QVERIFY(!IsDateBeforeBirth(&box, &ds)); // closed data set: no check
        ds.open();
        QVERIFY(IsDateBeforeBirth(&box, &ds));
        QCOMPARE(m_messages, QStringList{QStringLiteral("Дата менша за\r\nдату народження (01.03.2000)")});
        m_messages.clear();
        box.setText(QStringLiteral("01.03.2000"));
        QVERIFY(!IsDateBeforeBirth(&box, &ds));
        box.setText(QStringLiteral("1.1.1800"));
        QVERIFY(IsDateBeforeBirth(&box, &ds));
        QCOMPARE(m_messages, QStringList{QStringLiteral("Недопустимо мала дата")});
    }
};

VC_TEST_MAIN(TstDates)
#include "tst_dates.moc"

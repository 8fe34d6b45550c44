// What the schedule's printout writes for a day and for a post, and the rows of the grid it
// follows: a subdivision line only when the posts belong to more than one subdivision; the
// grid's sort by a column's title inside each subdivision. The templates the office reads are
// files of ASCII names.
#include "core/tests/support/TestMain.h"
#include "vacations/schedules/SchedulePrint.h"
#include "vacations/schedules/ScheduleStore.h"

#include "core/files/WorkFolder.h"
#include "office/engine/Templates.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace vc::schedules;

class TstSchedulePrint : public QObject {
    Q_OBJECT
private slots:
    void dayValues_data() {
        QTest::addColumn<TScheduleCell>("cell");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("working day") << TScheduleCell::Time(8, 0, 17, 0) << 1 << 30 << "8:00" << "17:00";
        QTest::newRow("minutes kept") << TScheduleCell::Time(7, 30, 15, 45) << 2 << 30 << "7:30" << "15:45";
        QTest::newRow("duty to midnight") << TScheduleCell::Time(0, 0, 24, 0) << 3 << 30 << "0:00" << "24:00";
        QTest::newRow("31st of a 30-day month") << TScheduleCell{} << 31 << 30 << "X" << "";
        QTest::newRow("not employed") << TScheduleCell::Mark(MarkNotEmployed) << 4 << 30 << "X" << "";
        QTest::newRow("vacation") << TScheduleCell::Mark(MarkVacation) << 5 << 30 << "В" << "";
        QTest::newRow("day off") << TScheduleCell::Mark(MarkDayOff) << 6 << 30 << "ВЙ" << "";
        QTest::newRow("blank") << TScheduleCell::Mark(MarkBlank) << 7 << 30 << "" << "";
        QTest::newRow("empty") << TScheduleCell{} << 8 << 30 << "" << "";
    }
    void dayValues() {
        QFETCH(TScheduleCell, cell);
        QFETCH(int, day);
        QFETCH(int, days);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const auto printed = ScheduleDayPrint(cell, day, days, QStringLiteral("ВЙ"));
        QCOMPARE(printed.first, first);
        QCOMPARE(printed.second, second);
    }

    void postText() {
        TSchedulePost p;
        p.Name = QStringLiteral("Кам'янська Мар'яна Петрівна ");
        p.PostName = QStringLiteral(" лікар-терапевт");
        p.Rate = 1.0;
        QCOMPARE(SchedulePostText(p), QStringLiteral("Кам'янська Мар'яна Петрівна, лікар-терапевт"));
        p.Rate = 0.5;
        QCOMPARE(SchedulePostText(p), QStringLiteral("Кам'янська Мар'яна Петрівна, лікар-терапевт, ставка: 0,5"));
        p.Name.clear();
        p.Rate = 0.75;
        QCOMPARE(SchedulePostText(p), QStringLiteral(" , лікар-терапевт, ставка: 0,75"));
    }

    void gridRows() {
        TScheduleMonth month(2024, 4, QList<TDayType>(31, dtWorkDay), true);
        auto post = [](int subdivision) {
            TSchedulePost p;
            p.SubdivisionId = subdivision;
            return p;
        };
        month.Posts = {post(5), post(5)};
        QCOMPARE(ScheduleGridRows(month), (QList<int>{0, 1}));
        month.Posts = {post(5), post(5), post(7), post(5)};
        QCOMPARE(ScheduleGridRows(month), (QList<int>{-1, 0, 1, -1, 2, -1, 3}));
        month.Posts.clear();
        QCOMPARE(ScheduleGridRows(month), QList<int>());
    }

    // Subdivisions keep their order; inside each, the clicked column decides, both ways; the
    // personnel numbers by their digits ("9" before "10"); names without regard to case; the
    // posts of one worker kept together when grouped.
    void sortByColumn_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<bool>("group");
        QTest::addColumn<QString>("order");
        QTest::newRow("tab number by digits") << 0 << true << false << "b a c | e d";
        QTest::newRow("tab number down") << 0 << false << false << "c a b | d e";
        QTest::newRow("name, any case") << 2 << true << false << "a c b | d e";
        QTest::newRow("total") << 5 << true << false << "c b a | e d";
        QTest::newRow("total, one worker together") << 5 << true << true << "c a b | e d";
        QTest::newRow("day 1 by its text") << 7 << true << false << "a b c | e d";
    }
    void sortByColumn() {
        QFETCH(int, column);
        QFETCH(bool, ascending);
        QFETCH(bool, group);
        QFETCH(QString, order);
        TScheduleMonth month(2024, 4, QList<TDayType>(31, dtWorkDay), true);
        auto post = [](const char* id, int sub, int worker, const char* tab, const QString& name, int minutes,
                       const TScheduleCell& day1) {
            TSchedulePost p;
            p.PostName = QString::fromLatin1(id);
            p.SubdivisionId = sub;
            p.Post.Worker.Worker = worker;
            p.TabNumber = QString::fromLatin1(tab);
            p.Name = name;
            p.MinutesTotal = minutes;
            p.Days[1] = day1;
            return p;
        };
        month.Posts = {post("a", 7, 1, "10", QStringLiteral("Андрієнко"), 300, TScheduleCell::Time(8, 0, 17, 0)),
                       post("b", 7, 2, "9", QStringLiteral("бойко"), 200, TScheduleCell::Time(9, 0, 18, 0)),
                       post("c", 7, 1, "Т-11", QStringLiteral("Бабенко"), 100, TScheduleCell::Mark(MarkVacation)),
                       post("d", 3, 4, "5", QStringLiteral("Данилюк"), 500, TScheduleCell::Time(9, 0, 18, 0)),
                       post("e", 3, 5, "4", QStringLiteral("Єрмак"), 400, TScheduleCell::Time(8, 0, 17, 0))};
        TScheduleStore::SortByColumn(month, column, ascending, group, QStringLiteral("ВХ"));
        QStringList got;
        int last = month.Posts.first().SubdivisionId;
        for (const auto& p : month.Posts) {
            if (p.SubdivisionId != last)
                got << QStringLiteral("|");
            last = p.SubdivisionId;
            got << p.PostName;
        }
        QCOMPARE(got.join(QLatin1Char(' ')), order);
    }

    // The office recognises a template by its file name, which it cannot read under a C or
    // missing locale when the name is not ASCII: the P-5 template (named "р5.xlt", with a
    // Cyrillic "р", by the reports) is a file of an ASCII name, and so is every other template.
    void templatesOfAsciiNames() {
        const QString p5 = vc::output::dotTemplate(QStringLiteral("р5.xlt"));
        QVERIFY2(QFileInfo(p5).isFile(), qPrintable(p5));
        QCOMPARE(QFileInfo(p5).fileName(), QStringLiteral("p5.fods"));
        const QDir dot(vc::dataFolder(QStringLiteral("Dot")));
        QVERIFY(dot.exists());
        const QStringList names = dot.entryList(QDir::Files);
        QVERIFY(!names.isEmpty());
        for (const QString& name : names) {
            bool ascii = true;
            for (const QChar c : name)
                ascii = ascii && c.unicode() < 128;
            QVERIFY2(ascii, qPrintable(name));
        }
    }
};

Q_DECLARE_METATYPE(TScheduleCell)

VC_TEST_MAIN(TstSchedulePrint)
#include "tst_scheduleprint.moc"

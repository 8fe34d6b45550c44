// Printing the staff list from our templates: the cells a list row prints (empty zeros, money at
// two decimals, row numbers in display form), the bold heading and total rows, the payment
// columns and the summary block with its grand total, and the stored ODS and XLSX read back with
// the approval block above the table, the institution, the signatures below and the summary
// sheet.

#include "core/tests/support/TestMain.h"
#include "core/rules/Money.h"
#include "core/settings/Settings.h"
#include "office/tests/OfficeFixture.h"
#include "staff/StaffListPrint.h"
#include "staff/TariffListPrint.h"

#include <QFileInfo>
#include <QTest>

using namespace vc;
using namespace vc::staff;
using namespace vc::test;

namespace {

db::Decimal dec(const char* text) { return db::Decimal::fromString(QString::fromLatin1(text)); }

TReportRow line(int style, const QString& number, const QString& name, const char* rates, const char* salary,
                const char* fund)
{
    TReportRow r;
    r.style = style;
    r.text.insert(QStringLiteral("PRIORITET"), number);
    r.text.insert(QStringLiteral("NAZVA_POS"), name);
    r.value.insert(QStringLiteral("STAVKA_ZAN"), dec(rates));
    r.value.insert(QStringLiteral("OKLAD"), dec(salary));
    r.value.insert(QStringLiteral("OKLAD_SHTAT"), dec(fund));
    r.value.insert(QStringLiteral("OKLAD_YEAR"), DecimalMul(dec(fund), dec("12")));
    r.value.insert(QStringLiteral("OKLAD_DIFF"), dec("150.5"));
    r.value.insert(QStringLiteral("N301"), dec("0"));
    return r;
}

// A subdivision with two posts, the total, the separator and a summary of two kinds.
QList<TReportRow> sample()
{
    return {line(3, QStringLiteral("001.002"), QStringLiteral("    Терапевтичне відділення"), "2.5", "0", "21000"),
            line(0, QStringLiteral("1"), QStringLiteral("Лікар-терапевт"), "1.5", "8000.004", "12000.01"),
            line(0, QStringLiteral("2"), QStringLiteral("Сестра медична"), "1", "0", "9000"),
            line(1, QString(), QStringLiteral("  Разом по ЛПЗ"), "2.5", "0", "21000.01"),
            TReportRow{2, {}, {}},
            line(0, QString(), QStringLiteral("  Лікарі"), "1.5", "0", "12000.01"),
            line(0, QString(), QStringLiteral("  Середній медичний персонал"), "1", "0", "9000")};
}

// A tariff list: a subdivision heading, two posts (one with its worker), the institution total,
// the separator and the closing summary of two groups.
QList<TReportRow> tariffSample()
{
    const auto row = [](int style, const QString& number, const QString& post, const QString& name, const char* rate,
                        const char* fund) {
        TReportRow r;
        r.style = style;
        r.text.insert(QStringLiteral("PRIORITET"), number);
        r.text.insert(QStringLiteral("NAZVA_POS"), post);
        r.text.insert(QStringLiteral("PIB"), name);
        r.value.insert(QStringLiteral("STAVKA_OSN"), dec(rate));
        r.value.insert(QStringLiteral("FOND"), dec(fund));
        return r;
    };
    return {row(3, QStringLiteral("001"), QStringLiteral("    Пiдpоздiл: Терапевтичне відділення"), QString(), "2", "20000"),
            row(0, QStringLiteral("1"), QStringLiteral("Лікар-терапевт"), QStringLiteral("Кам'янська Мар'яна Петрівна"), "1", "12000.5"),
            row(0, QStringLiteral("2"), QStringLiteral("Сестра медична"), QString(), "1", "0"),
            row(1, QString(), QStringLiteral("  ЛПЗ: разом"), QString(), "2", "12000.5"),
            TReportRow{2, {}, {}},
            row(0, QString(), QStringLiteral("    лікарі"), QString(), "1", "12000.5"),
            row(0, QString(), QStringLiteral("Середній медперсонал"), QString(), "1", "0")};
}
const QStringList kTariffColumns{"PRIORITET", "NAZVA_POS", "PIB", "STAVKA_OSN", "FOND"};

} // namespace

class TstStaffListPrint : public QObject {
    Q_OBJECT
    OfficeTestEnv m_env;

    StoredSheet read(const QString& file, int sheet = 1)
    {
        return file.endsWith(QLatin1String(".ods")) ? readOds(file, sheet) : readXlsx(file, sheet);
    }
    int rowOf(const StoredSheet& s, int col, const QString& text)
    {
        for (int r = 0; r < s.rowCount(); ++r)
            if (s.text(col, r) == text)
                return r;
        return -1;
    }
    double number(const StoredSheet& s, int col, int row)
    {
        const SheetCell c = s.at(col, row);
        return c.isNumber ? c.number : c.text.toDouble();
    }

private slots:
    void initTestCase() { m_env.init(); }
    void cleanupTestCase() { m_env.cleanup(); }

    void cells()
    {
        const QList<TReportRow> rows = sample();
        QCOMPARE(StaffListCell(rows[0], QStringLiteral("PRIORITET")).toString(), QStringLiteral("1.2"));
        QVERIFY(!StaffListCell(rows[0], QStringLiteral("OKLAD")).isValid());         // zero: empty
        QVERIFY(!StaffListCell(rows[0], QStringLiteral("KATEG_NAZVA")).isValid());   // absent: empty
        QCOMPARE(StaffListCell(rows[1], QStringLiteral("OKLAD")).toDouble(), 8000.0);
        QCOMPARE(StaffListCell(rows[1], QStringLiteral("oklad_shtat")).toDouble(), 12000.01);
        const TStaffListTables t = StaffListTables(rows.mid(0, 4), false, false);
        QCOMPARE(t.main.dim1(), 4);
        QCOMPARE(t.main.dim2(), 10);
        QCOMPARE(t.boldRows, (QList<int>{0, 3}));
        QCOMPARE(StaffListTables(rows, true, true).main.dim2(), 7);
        QCOMPARE(StaffListColumns(true, true).last(), QStringLiteral("OKLAD_DIFF"));
    }

    // The summary: the rows after the separator numbered from 1, then "ВСЬОГО:" with the grand
    // total of the list; the top-up column and the yearly fund both kept.
    void summaryBlock()
    {
        const TStaffListTables t = StaffListReportTables(sample(), true, true, false);
        QCOMPARE(t.main.dim1(), 4);
        QCOMPARE(t.main.dim2(), 19);
        QCOMPARE(t.summary.dim1(), 3);
        QCOMPARE(t.summary.at(0, 0).toInt(), 1);
        QCOMPARE(t.summary.at(1, 0).toInt(), 2);
        QCOMPARE(t.summary.at(0, 1).toString(), QStringLiteral("Лікарі"));
        QVERIFY(!t.summary.at(2, 0).isValid());
        QCOMPARE(t.summary.at(2, 1).toString(), QStringLiteral("ВСЬОГО:"));
        QCOMPARE(t.summary.at(2, 16).toDouble(), 21000.01);     // monthly fund of the grand total
        QCOMPARE(t.summary.at(2, 17).toDouble(), 252000.12);    // its yearly fund
        QCOMPARE(t.summary.at(0, 18).toDouble(), 150.5);        // the top-up
        const TStaffListTables whole = StaffListReportTables(sample(), false, false, false);
        QCOMPARE(whole.main.dim1(), 7);
        QCOMPARE(whole.summary.dim1(), 0);
        QCOMPARE(StaffListReportColumns(true, false).at(5), QStringLiteral("N305"));
        QCOMPARE(StaffListReportColumns(false, false).at(5), QStringLiteral("N320"));
    }

    // The closing summary apart: the rows after the separator on their own array, the separator's
    // place its empty first row, their places in the list left blank; bold by style and by the
    // heading texts; a zero fund blank.
    void tariffTables()
    {
        const QList<TReportRow> rows = tariffSample();
        const TTariffListTables apart = TariffListTables(rows, kTariffColumns, true);
        QCOMPARE(apart.main.dim1(), 7);
        QCOMPARE(apart.summaryRows, 3);
        QCOMPARE(apart.summary.dim1(), 3);
        QVERIFY(!apart.summary.at(0, 1).isValid());
        QCOMPARE(apart.summary.at(1, 1).toString(), QStringLiteral("    лікарі"));
        QCOMPARE(apart.summary.at(1, 4).toDouble(), 12000.5);
        QVERIFY(!apart.main.at(5, 1).isValid());
        QCOMPARE(apart.boldRows, (QList<int>{0, 3}));
        QVERIFY(!apart.main.at(2, 4).isValid()); // a zero fund
        QCOMPARE(apart.main.at(1, 2).toString(), QStringLiteral("Кам'янська Мар'яна Петрівна"));
        const TTariffListTables whole = TariffListTables(rows, kTariffColumns, false);
        QCOMPARE(whole.summary.dim1(), 0);
        QCOMPARE(whole.main.at(5, 1).toString(), QStringLiteral("    лікарі"));
        QCOMPARE(whole.boldRows, (QList<int>{0, 3, 5})); // "    лікарі" opens a group total
        QVERIFY(!IsTariffListBoldRow(rows[4]));          // the separator alone is not bold
    }

    // The stored list read back: titles and their numbers above the ninth row, the list from
    // there with its money as numbers, the institution's name in B1 with the standard head; in
    // XLSX the summary on "Підсумки" from its sixth row (second with the plain grouping) and the
    // column numbers repeated on every page; the signature below the list.
    void tariffListStored_data()
    {
        QTest::addColumn<int>("suite");
        QTest::addColumn<bool>("plainGroups");
        QTest::newRow("ODS") << 1 << false;
        QTest::newRow("XLSX") << 2 << false;
        QTest::newRow("XLSX, plain grouping") << 2 << true;
    }
    void tariffListStored()
    {
        QFETCH(int, suite);
        QFETCH(bool, plainGroups);
        TTariffListPrintOptions o;
        o.head = 1;
        o.end = 1;
        o.institutionName = QStringLiteral("Лікарня Кам'янець-Подільського");
        o.summaryPlainGroups = plainGroups;
        const QStringList captions{"№", "Назва структурного підрозділу, посада", "Прізвище, ім'я, по батькові",
                                   "За осн.пос.", "Фонд"};
        const QString last = output::lastStoredDocument();
        QVERIFY(PrintTariffList(tariffSample(), kTariffColumns, captions, o, suite));
        const QString file = output::lastStoredDocument();
        QVERIFY(file != last);
        const StoredSheet s = read(file);
        QCOMPARE(s.text(1, 0), o.institutionName);
        QCOMPARE(s.text(4, 6), QStringLiteral("Фонд"));
        QCOMPARE(number(s, 4, 7), 5.0);
        QCOMPARE(s.text(1, 8), QStringLiteral("    Пiдpоздiл: Терапевтичне відділення"));
        QVERIFY(s.at(1, 8).bold);
        QVERIFY(!s.at(1, 9).bold);
        QVERIFY(s.at(4, 9).isNumber);
        QCOMPARE(s.at(4, 9).number, 12000.5);
        QCOMPARE(s.text(2, 9), QStringLiteral("Кам'янська Мар'яна Петрівна"));
        QVERIFY(s.text(4, 10).isEmpty());
        const int signature = rowOf(s, suite == 1 ? 1 : 0, QStringLiteral("Керівник закладу:"));
        QCOMPARE(signature, suite == 1 ? 7 + 10 : 8 + 7); // OpenOffice: three rows apart; Microsoft: right below
        if (suite == 1) {
            QCOMPARE(s.text(1, 13), QStringLiteral("    лікарі")); // the summary stays below the list
            return;
        }
        QCOMPARE(s.repeatRows, qMakePair(7, 7));
        QVERIFY(s.text(1, 13).isEmpty());
        const StoredSheet summary = read(file, 2);
        const int first = plainGroups ? 1 : 5;
        QCOMPARE(summary.text(1, first), QStringLiteral("    лікарі"));
        QVERIFY(summary.at(4, first).isNumber);
        QCOMPARE(summary.at(4, first).number, 12000.5);
        QVERIFY(summary.at(1, first).bold);
    }

    // "Друкувати підрозділи на різних сторінках": each subdivision heading starts a page, except
    // the first and one right after another heading; read back from the stored XLSX.
    void tariffSubdivisionPages()
    {
        QList<TReportRow> rows = tariffSample().mid(0, 3);
        TReportRow second = rows[0];
        second.text[QStringLiteral("NAZVA_POS")] = QStringLiteral("    Пiдpоздiл: Хірургічне відділення");
        TReportRow nested = second;
        nested.style = 3;
        nested.text[QStringLiteral("NAZVA_POS")] = QStringLiteral("Палата");
        rows << second << nested << rows[1];
        const TTariffListTables t = TariffListTables(rows, kTariffColumns, true);
        QCOMPARE(t.pageBreaks, QList<int>{3});
        QCOMPARE(TariffListTables(tariffSample(), kTariffColumns, true).pageBreaks, QList<int>{});
        TTariffListPrintOptions o;
        o.subdivisionPages = true;
        QVERIFY(PrintTariffList(rows, kTariffColumns, QStringList(kTariffColumns.size(), QString()), o, 2));
        const StoredSheet s = read(output::lastStoredDocument());
        QCOMPARE(s.text(1, 8 + 3), QStringLiteral("    Пiдpоздiл: Хірургічне відділення"));
        QCOMPARE(s.manualRowBreaks, QList<int>{8 + 3});
    }

    // Head and signature from files in both suites: the head file's rows above the list (which
    // moves down by them), the signature file's rows below it; a missing signature file gives
    // the standard signature, a missing head file no head.
    void tariffHeadAndEndFromFiles_data()
    {
        QTest::addColumn<int>("suite");
        QTest::addColumn<bool>("filesExist");
        QTest::newRow("ODS") << 1 << true;
        QTest::newRow("XLSX") << 2 << true;
        QTest::newRow("ODS, files missing") << 1 << false;
        QTest::newRow("XLSX, files missing") << 2 << false;
    }
    void tariffHeadAndEndFromFiles()
    {
        QFETCH(int, suite);
        QFETCH(bool, filesExist);
        TTariffListPrintOptions o;
        o.head = 2;
        o.end = 2;
        o.headFile = o.endFile = filesExist ? officeData(QStringLiteral("sheet.fods")) : QStringLiteral("/nonexistent/block.ods");
        o.institutionName = QStringLiteral("не друкується");
        QVERIFY(PrintTariffList(tariffSample(), kTariffColumns, QStringList(kTariffColumns.size(), QString()), o, suite));
        const StoredSheet s = read(output::lastStoredDocument());
        const int first = rowOf(s, 1, QStringLiteral("    Пiдpоздiл: Терапевтичне відділення"));
        QVERIFY(everyCellText(s).indexOf(QStringLiteral("не друкується")) < 0);
        if (!filesExist) {
            QCOMPARE(first, 8);
            QVERIFY(rowOf(s, suite == 1 ? 1 : 0, QStringLiteral("Керівник закладу:")) > first + 6);
            return;
        }
        QVERIFY(first > 8);
        QCOMPARE(s.text(0, 0), QStringLiteral("<lpz_name>"));
        QCOMPARE(rowOf(s, 0, QStringLiteral("Керівник закладу:")), -1);
        QCOMPARE(rowOf(s, 1, QStringLiteral("Керівник закладу:")), -1);
        int below = -1;
        for (int r = first + 7; r < s.rowCount() && below < 0; ++r)
            if (s.text(0, r) == QStringLiteral("<lpz_name>"))
                below = r;
        QVERIFY2(below > 0, "the signature block below the list");
    }

    void ordinaryListStored_data()
    {
        QTest::addColumn<int>("suite");
        QTest::addColumn<int>("headMode");
        QTest::newRow("ODS") << 1 << 1;
        QTest::newRow("XLSX") << 2 << 1;
        QTest::newRow("ODS, a head file that is missing") << 1 << 2;
    }
    void ordinaryListStored()
    {
        QFETCH(int, suite);
        QFETCH(int, headMode);
        TStaffListPrintOptions o;
        o.head = headMode;
        o.headFile = QStringLiteral("/nonexistent/head.ods");
        o.fundCaption = QStringLiteral("ФЗП за період з 01.01.2026 по 31.12.2026");
        const QString last = output::lastStoredDocument();
        QVERIFY(PrintStaffList(sample().mid(0, 4), false, QStringLiteral("Лікарня Кам'янець-Подільського"), o, suite));
        const QString file = output::lastStoredDocument();
        QVERIFY(file != last);
        QCOMPARE(QFileInfo(file).suffix(), suite == 1 ? QStringLiteral("ods") : QStringLiteral("xlsx"));
        const StoredSheet s = read(file);
        // the approval block in the ten rows above the template, from column 5
        QCOMPARE(s.text(5, 1), QStringLiteral("Затверджую"));
        QCOMPARE(s.text(5, 2), QStringLiteral("штат у кількості ____________ штатних одиниць"));
        QCOMPARE(s.text(5, 5), QStringLiteral("(посада)"));
        QCOMPARE(s.text(9, 9), QStringLiteral("м.п."));
        QCOMPARE(s.text(1, 0), QStringLiteral("Лікарня Кам'янець-Подільського"));
        QCOMPARE(s.text(9, 14), o.fundCaption);
        // the list from the template's seventh row, moved down by the block
        const int first = rowOf(s, 1, QStringLiteral("    Терапевтичне відділення"));
        QCOMPARE(first, 16);
        QCOMPARE(s.text(0, first), QStringLiteral("1.2"));
        QVERIFY(s.at(1, first).bold);
        QVERIFY(!s.at(1, first + 1).bold);
        QVERIFY(s.text(5, first).isEmpty()); // a zero salary prints nothing
        QCOMPARE(number(s, 5, first + 1), 8000.0);
        QCOMPARE(number(s, 8, first + 3), 21000.01);
        // the signatures after one empty row
        QCOMPARE(s.text(1, first + 5), QStringLiteral("Керівник закладу:"));
        QCOMPARE(s.text(1, first + 6), QStringLiteral("Головний бухгалтер:"));
    }

    void reportWithSummaryStored_data()
    {
        QTest::addColumn<int>("suite");
        QTest::newRow("ODS") << 1;
        QTest::newRow("XLSX") << 2;
    }
    void reportWithSummaryStored()
    {
        QFETCH(int, suite);
        TStaffListPrintOptions o;
        o.diff = true;
        o.staffs = 2.5;
        o.salary = 21000.01;
        QVERIFY(PrintStaffListReport(sample(), true, QDate(2026, 1, 1), o, QString(), suite));
        const QString file = output::lastStoredDocument();
        const StoredSheet s = read(file);
        QCOMPARE(s.text(11, 2), QStringLiteral("штат у кількості 2.5 штатних одиниць"));
        QCOMPARE(s.text(11, 3), QStringLiteral("з місячним фондом заробітної плати 21 000.01 гривень"));
        const int first = rowOf(s, 1, QStringLiteral("    Терапевтичне відділення"));
        QCOMPARE(first, 17);
        QCOMPARE(rowOf(s, 1, QStringLiteral("  Лікарі")), -1); // the summary is on its own sheet
        const StoredSheet summary = read(file, 2);
        const int total = rowOf(summary, 1, QStringLiteral("ВСЬОГО:"));
        QVERIFY(total > 0);
        QCOMPARE(summary.text(1, total - 2), QStringLiteral("Лікарі"));
        QCOMPARE(number(summary, 16, total), 21000.01);
        QCOMPARE(number(summary, 18, total - 2), 150.5);
        QVERIFY(everyCellText(summary).contains(QStringLiteral("на 2026 рік")));
    }

    // The title rows printed on every page and the money format of the money columns, read from
    // the stored file: the rows named by the choice are found by their texts after the approval
    // block moved them down; money cells show two decimals, the rates and the tariff grade do not.
    void repeatRowsAndMoneyFormat_data()
    {
        QTest::addColumn<int>("suite");
        QTest::addColumn<int>("kind"); // 0 ordinary, 1 short, 2 with payment columns
        QTest::addColumn<int>("headView");
        for (int suite : {1, 2}) {
            const char* s = suite == 1 ? "ODS" : "XLSX";
            QTest::addRow("%s ordinary, titles and numbers", s) << suite << 0 << 1;
            QTest::addRow("%s ordinary, numbers", s) << suite << 0 << 2;
            QTest::addRow("%s ordinary, none", s) << suite << 0 << 0;
            QTest::addRow("%s short, titles and numbers", s) << suite << 1 << 1;
            QTest::addRow("%s payment columns, titles and numbers", s) << suite << 2 << 1;
            QTest::addRow("%s payment columns, numbers", s) << suite << 2 << 2;
        }
    }
    void repeatRowsAndMoneyFormat()
    {
        QFETCH(int, suite);
        QFETCH(int, kind);
        QFETCH(int, headView);
        TStaffListPrintOptions o;
        o.headView = headView;
        o.diff = true;
        const QList<TReportRow> rows = sample().mid(0, 4);
        QVERIFY(kind == 2 ? PrintStaffListReport(rows, false, QDate(2026, 1, 1), o, QString(), suite)
                          : PrintStaffList(rows, kind == 1, QStringLiteral("Лікарня"), o, suite));
        const StoredSheet s = read(output::lastStoredDocument());
        const int titles = rowOf(s, 0, QStringLiteral("№ з/п"));
        const int numbers = rowOf(s, 1, QStringLiteral("2"));
        QVERIFY(titles > 10); // below the approval block
        QVERIFY(numbers > titles);
        const QPair<int, int> expected =
            headView == 1 ? qMakePair(titles, numbers) : headView == 2 ? qMakePair(numbers, numbers) : qMakePair(-1, -1);
        QCOMPARE(s.repeatRows, expected);

        const int first = rowOf(s, 1, QStringLiteral("    Терапевтичне відділення"));
        QVERIFY(first > numbers);
        const int columns = kind == 0 ? 11 : kind == 1 ? 7 : 19;
        const int salary = kind == 0 ? 5 : 3;
        const QString money = QStringLiteral("0.00");
        QCOMPARE(s.at(salary, first + 1).numberFormat, money);          // the salary
        QCOMPARE(number(s, salary, first + 1), 8000.0);
        QCOMPARE(s.at(columns - 1, first + 3).numberFormat, money);     // the top-up, last column
        QCOMPARE(s.at(columns - 1, first + 3).text.toDouble(), 150.5);
        QVERIFY(s.at(2, first + 1).numberFormat != money);              // the rates
        if (kind == 0)
            QVERIFY(s.at(4, first + 1).numberFormat != money);          // the tariff grade
        QVERIFY(s.at(salary, numbers).numberFormat != money);           // the template's rows above
    }

private:
    static QString everyCellText(const StoredSheet& s)
    {
        QString all;
        for (auto it = s.cells.begin(); it != s.cells.end(); ++it)
            all += it.value().text + u'\n';
        return all;
    }
};

VC_TEST_GUILESS_MAIN(TstStaffListPrint)
#include "tst_stafflistprint.moc"

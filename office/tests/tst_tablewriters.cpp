// The table writers: multi-level headers, tables with per-cell formats, titled blocks, and the
// grid exports of both suite choices (5,000 rows with the number formats and bold rules).

#include "core/tests/support/TestMain.h"
#include "office/grid/GridToExcel.h"
#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"
#include "office/tests/OfficeFixture.h"

#include <QTest>

using namespace vc;
using namespace vc::test;

namespace {

// Two top nodes: the first with two children, the second without: over three data columns.
TTreeView twoLevelHat() {
    return {THatNode(QStringLiteral("Працівники"), {THatNode(QStringLiteral("Прізвище")), THatNode(QStringLiteral("Посада"))}),
            THatNode(QStringLiteral("Ставка"))};
}

QVariant rowsTablewriters(const QList<QVariantList>& r) { return toVariant(VariantArray2D::fromRows(r)); }

// A staff list of n rows: every 50th row a subdivision heading, every 100th a total row.
MemGrid staffGrid(int n) {
    MemGrid g;
    g.addField(QStringLiteral("NOM_PP"), TFieldType::ftInteger, QStringLiteral("№"));
    g.addField(QStringLiteral("NAZVA_POS"), TFieldType::ftString, QStringLiteral("Посада"));
    g.addField(QStringLiteral("STAVKA"), TFieldType::ftFloat, QStringLiteral("Ставка"));
    g.addField(QStringLiteral("TAB_NOM"), TFieldType::ftString, QStringLiteral("Таб. №"));
    g.addField(QStringLiteral("PRIN_DATE"), TFieldType::ftDate, QStringLiteral("Прийнятий"));
    g.addField(QStringLiteral("HIDDEN"), TFieldType::ftString, QStringLiteral("Приховано"), false);
    for (int i = 0; i < n; ++i) {
        const bool heading = i % 50 == 0;
        const bool total = i % 100 == 99;
        g.rows << QVariantList{total ? 0 : i + 1,
                               heading ? QString::fromUtf8("    Пiдpоздiл: Хірургія") : QStringLiteral("лікар-хірург %1").arg(i),
                               i % 7 == 0 ? 0.0 : 0.25 * (i % 4 + 1),
                               QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')),
                               QDate(2020, 1, 1).addDays(i),
                               QStringLiteral("x")};
    }
    return g;
}

} // namespace

class TestTableWriters : public QObject {
    Q_OBJECT
    OfficeTestEnv env;

    StoredSheet stored(bool excel) {
        const QString f = output::lastStoredDocument();
        return excel ? readXlsx(f) : readOds(f);
    }

private slots:
    void initTestCase() { env.init(); }
    void cleanupTestCase() { env.cleanup(); }

    // The header layout: the first caption merged over columns 0 and 1, the second merged down
    // rows 0 and 1; the child captions in row 1; data from row 2.
    void headerTree() {
        TOpenOffice oo;
        QVariant data = rowsTablewriters({{"Іваненко", "лікар", 1}, {"Коваль", "медсестра", 0.5}});
        TTreeView hat = twoLevelHat();
        hat[0].children[0].withCell(90, 30); // a turned caption of a fixed width
        QVERIFY(oo.TabGridsWithHatToCalc(data, hat, QStringLiteral("ignored"), opoLandscape, 1, true));
        const StoredSheet s = stored(false);
        QCOMPARE(s.text(0, 0), QStringLiteral("Працівники"));
        QVERIFY(s.hasMerge(QStringLiteral("A1:B1")));
        QCOMPARE(s.text(2, 0), QStringLiteral("Ставка"));
        QVERIFY(s.hasMerge(QStringLiteral("C1:C2")));
        QCOMPARE(s.text(0, 1), QStringLiteral("Прізвище"));
        QCOMPARE(s.text(1, 1), QStringLiteral("Посада"));
        QVERIFY(s.at(0, 0).bold);
        QCOMPARE(s.text(0, 2), QStringLiteral("Іваненко"));
        QCOMPARE(s.at(2, 3).number, 0.5);
        QVERIFY(s.at(1, 3).borderLeft && s.at(1, 3).borderBottom);
        QCOMPARE(s.at(0, 1).rotation, 90);
        QVERIFY(qAbs(s.colWidths.value(0) - 6.0) < 0.05); // 30 × 2 mm
        QVERIFY(s.landscape);
    }

    // TableToCalc into a template's sheet: header, values, formats by cell, row and column;
    // a sheet index beyond the sheets without a name changes nothing.
    void tableToCalc() {
        TOpenOffice oo;
        QVERIFY(oo.CreateDocumentFromTemplate(officeData(QStringLiteral("sheet.fods"))));
        QVariant none = rowsTablewriters({{"x"}});
        QVERIFY(!oo.TableToCalc(none, nullptr, nullptr, 2, QString(), opoPortrait, 0, false, 0, 0, 10));
        QVariant data = rowsTablewriters({{"Іваненко", "лікар", 1}, {"Коваль", "медсестра", 0.5}, {"Разом", "", 1.5}});
        const TTreeView hat = twoLevelHat();
        TOpenOfficeCF red(0x0000FF);
        TOpenOfficeCF merge;
        merge.setMergeCells(1);
        TOpenOfficeCF bold{TOpenFS{ofsBold}};
        const QList<TCellFormat> formats{TCellFormat(red, -1, 1), TCellFormat(merge, 2, 0), TCellFormat(bold, 2, -1)};
        QVERIFY(oo.TableToCalc(data, &hat, &formats, 1, QStringLiteral("Таблиця"), opoLandscape, 1, true, 5, 1, 9));
        const StoredSheet first = readOds(output::lastStoredDocument(), 1);
        QCOMPARE(first.text(0, 0), QStringLiteral("<lpz_name>")); // the template's own sheet kept
        const StoredSheet s = readOds(output::lastStoredDocument(), 2);
        QCOMPARE(s.text(1, 5), QStringLiteral("Працівники"));
        QCOMPARE(s.text(1, 6), QStringLiteral("Прізвище"));
        QCOMPARE(s.text(1, 7), QStringLiteral("Іваненко"));
        QCOMPARE(s.text(1, 9), QStringLiteral("Разом"));
        QVERIFY(s.hasMerge(QStringLiteral("B10:C10")));
        QVERIFY(s.at(1, 9).bold);
        QVERIFY(!s.at(1, 8).bold);
        QCOMPARE(arrayOf(data)->dim1(), 3); // transposed in place: [column, row]
    }

    void titledBlocks() {
        TOpenOffice oo;
        const QList<VariantArray2D> blocks{VariantArray2D::fromRows({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}),
                                           VariantArray2D::fromRows({{"e", 5}})};
        QVERIFY(oo.TabGridsToCalc(blocks, {QStringLiteral("Перший"), QStringLiteral("Другий")}, QString()));
        const StoredSheet s = stored(false);
        QCOMPARE(s.text(0, 0), QStringLiteral("Перший"));
        QVERIFY(s.at(0, 0).bold);
        QCOMPARE(s.text(0, 1), QStringLiteral("a"));
        QCOMPARE(s.text(0, 5), QStringLiteral("Другий")); // next title right after the block
        QCOMPARE(s.text(0, 6), QStringLiteral("e"));
        QVERIFY(s.at(1, 6).bold); // the last column is bold
    }

    // TableToExcel: 1-based start, the header one row below it, fixed widths merging the last
    // columns of each data row, a date format from the cell format, startrow after the table.
    void tableToExcel() {
        TExcel x;
        QVERIFY(x.CreateDocument());
        QVariant data = rowsTablewriters({{"Іваненко", "лікар", "хірургія", "ні", QDate(2024, 3, 1)},
                              {"Коваль", "медсестра", "терапія", "так", QDate(2023, 5, 2)},
                              {"Петренко", "санітар", "", "", QDate(2022, 7, 3)},
                              {"Разом", "", "", "", QVariant()}});
        int startrow = 1, startcol = 1;
        QVERIFY(x.TableToExcel(data, nullptr, nullptr, QList<double>{25, 12, 8}, startrow, startcol, 0,
                               QStringLiteral("Звіт"), opoLandscape, 1, false, 10));
        QCOMPARE(startrow, 7);
        // A second table under the first, with a date format for its last column.
        TOpenOfficeCF date;
        date.setIsDataType(true);
        date.setDataType(TFieldType::ftDateTime);
        const QList<TCellFormat> formats{TCellFormat(date, -1, 4)};
        const TTreeView hat{THatNode(QStringLiteral("Прізвище")), THatNode(QStringLiteral("Посада")),
                            THatNode(QStringLiteral("Відділення")), THatNode(QStringLiteral("Пенсіонер")),
                            THatNode(QStringLiteral("Дата"))};
        QVERIFY(x.TableToExcel(data, &hat, &formats, std::nullopt, startrow, startcol, 0, QString(), opoLandscape, 1, true, 10));
        QCOMPARE(startrow, 13); // header in row 8, data in rows 9 to 12
        const StoredSheet s = stored(true);
        QCOMPARE(s.text(0, 2), QStringLiteral("Іваненко"));
        QVERIFY(s.hasMerge(QStringLiteral("C3:E3")));
        QVERIFY(s.hasMerge(QStringLiteral("C6:E6")));
        QCOMPARE(s.text(4, 7), QStringLiteral("Дата"));
        QVERIFY(s.at(4, 7).bold);
        QCOMPARE(s.text(0, 8), QStringLiteral("Іваненко"));
        QCOMPARE(s.at(4, 8).numberFormat.toLower(), QStringLiteral("m/d/yyyy"));
        QCOMPARE(s.at(4, 8).number, 45352.0);
        QVERIFY(s.landscape);

        TExcel none;
        QVERIFY(none.CreateDocument());
        int r = 1, c = 1;
        QVERIFY(!none.TableToExcel(data, nullptr, nullptr, std::nullopt, r, c, 3, QString(), opoPortrait, 0, false, 10));
        QCOMPARE(r, 1);
    }

    // The grid export of the Microsoft choice: 5,000 rows, number formats by type, leading zeros
    // kept, dates as dates, hidden columns left out, bold rows by the report's rules.
    void gridToExcel() {
        MemGrid g = staffGrid(5000);
        g.current = 17;
        GridToExel(g, g.visibleFieldNames(), 17, QStringLiteral("Звіт"));
        QCOMPARE(g.disabled, 0);
        const StoredSheet s = stored(true);
        QCOMPARE(s.text(0, 0), QStringLiteral("№"));
        QCOMPARE(s.text(4, 0), QStringLiteral("Прийнятий"));
        QCOMPARE(s.text(5, 0), QString()); // the hidden column is not exported
        QVERIFY(s.at(0, 0).bold);
        QCOMPARE(s.rowCount(), 5001);
        // Row 2 of the sheet is grid row 0: a subdivision heading (bold in report 17 only by
        // the number rule, here it has number 1).
        QCOMPARE(s.at(0, 2).number, 2.0);
        QCOMPARE(s.at(0, 1).numberFormat.remove(QLatin1Char('\\')), QStringLiteral("0;-0;;@"));
        QCOMPARE(s.at(2, 2).numberFormat, QStringLiteral("0.00"));
        QCOMPARE(s.at(3, 2).numberFormat, QStringLiteral("@"));
        QCOMPARE(s.text(3, 1), QStringLiteral("00000"));     // leading zeros kept as text
        QVERIFY(!s.at(3, 1).isNumber);
        QVERIFY(s.at(4, 1).isNumber); // the date as a date
        QCOMPARE(s.at(4, 1).number, double(QDate(1899, 12, 30).daysTo(QDate(2020, 1, 1))));
        QCOMPARE(s.at(4, 1).numberFormat.remove(QLatin1Char('\\')).toUpper(), QStringLiteral("DD.MM.YYYY"));
        // Report 17: rows whose NOM_PP is 0 (every 100th) are bold, the others not.
        QVERIFY(s.at(1, 100).bold);
        QVERIFY(s.at(3, 100).bold);
        QVERIFY(!s.at(1, 99).bold);
        QVERIFY(s.at(1, 5000).bold);
        QVERIFY(s.at(0, 3).borderLeft);
    }

    // The OpenOffice grid export: the bold headings of report 83 and the values by type.
    void gridToCalc() {
        MemGrid g = staffGrid(5000);
        TOpenOffice oo;
        QVERIFY(oo.GridToCalc(g, g.visibleFieldNames(), 83, QStringLiteral("Звіт"), opoPortrait, 1));
        const StoredSheet s = stored(false);
        QCOMPARE(s.text(1, 0), QStringLiteral("Посада"));
        QCOMPARE(s.text(1, 1), QString::fromUtf8("    Пiдpоздiл: Хірургія"));
        QVERIFY(s.at(1, 1).bold);     // grid row 0: a heading
        QVERIFY(s.at(0, 51).bold);    // grid row 50
        QVERIFY(!s.at(1, 2).bold);
        QCOMPARE(s.text(2, 8), QString()); // a zero as an empty cell
        QVERIFY(!s.at(2, 8).isNumber);
        QCOMPARE(s.at(2, 2).number, 0.5);
        QVERIFY(s.at(4, 1).isDate); // the date as a date, shown as the program shows it
        QCOMPARE(s.at(4, 1).number, double(QDate(1899, 12, 30).daysTo(QDate(2020, 1, 1))));
        QCOMPARE(s.text(4, 1), QStringLiteral("01.01.2020"));
        QCOMPARE(s.rowCount(), 5001);
        QVERIFY(s.landscape);
    }

    void arraysAndTableToExcel() {
        ExportArraysToExcel({VariantArray2D::fromRows({{"a", 1}, {"b", 2}, {"c", 3}}), VariantArray2D::fromRows({{"d", 4}, {"e", 5}})},
                            {QStringLiteral("Заклади"), QStringLiteral("Підрозділи")}, QStringLiteral("Інформація про ЛПЗ"));
        StoredSheet s = stored(true);
        QCOMPARE(s.text(0, 0), QStringLiteral("Заклади"));
        QCOMPARE(s.text(0, 1), QStringLiteral("a"));
        QCOMPARE(s.text(0, 5), QStringLiteral("Підрозділи")); // after one empty row
        QCOMPARE(s.text(0, 6), QStringLiteral("d"));
        QVERIFY(s.at(1, 6).bold);

        TTreeView hat{THatNode(QStringLiteral("Заклад"), {THatNode(QStringLiteral("Код")), THatNode(QStringLiteral("Назва")),
                                                          THatNode(QStringLiteral("Адреса"))})};
        ExportTableToExcel(VariantArray2D::fromRows({{1, "Лікарня", "Київ"}}), hat, QStringLiteral("Список вилучених закладів"), 2, 1);
        s = stored(true);
        QVERIFY(s.hasMerge(QStringLiteral("A1:C1")));
        QCOMPARE(s.text(1, 1), QStringLiteral("Назва"));
        QCOMPARE(s.text(1, 2), QStringLiteral("Лікарня"));
        QVERIFY(s.landscape);
    }
};

VC_TEST_GUILESS_MAIN(TestTableWriters)
#include "tst_tablewriters.moc"

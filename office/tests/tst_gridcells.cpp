// One grid holding a value of every kind, written through both grid exports (the Calc one to ODS,
// the workbook one to XLSX) and read back from the stored files: each cell is what the one
// converter of grid cells makes of its value, and the same in both files.

#include "core/tests/support/TestMain.h"
#include "office/export/SuiteChoice.h"
#include "office/tests/OfficeFixture.h"

#include "core/db/Decimal.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/Settings.h"

#include <QDate>
#include <QDateTime>
#include <QTest>

using namespace vc;
using namespace vc::test;

namespace {

// What a cell holds once stored.
enum class Stored { Empty, Text, Number, Date };

struct CellCase {
    const char* name;       // the case, and the column's title
    const char* field;      // the field's name (some names carry a rule of their own)
    TFieldType type;
    QVariant value;
    QString shown;          // the text the grid shows, when it differs from the plain text
    Stored stored;
    QString text;           // Text: the cell's text
    double number = 0;      // Number: the value; Date: the day count from 30.12.1899
};

double dayCount(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }

QList<CellCase> cellCases() {
    const QString longText = QString(300, QChar(0x0416)) + QStringLiteral("!");
    return {
        {"text", "NAZVA", TFieldType::ftString, QStringLiteral("Кам'янець-Подільський"), {}, Stored::Text,
         QStringLiteral("Кам'янець-Подільський")},
        {"text of digits keeps its zeros", "KOD", TFieldType::ftString, QStringLiteral("0012"), {}, Stored::Text,
         QStringLiteral("0012")},
        {"text like a formula stays text", "NOTE", TFieldType::ftString, QStringLiteral("=1+2"), {}, Stored::Text,
         QStringLiteral("=1+2")},
        {"long text whole", "NOTE2", TFieldType::ftMemo, longText, {}, Stored::Text, longText},
        {"empty text", "NAZVA2", TFieldType::ftString, QString(), {}, Stored::Empty, {}},
        {"null text", "NAZVA3", TFieldType::ftString, QVariant(), {}, Stored::Empty, {}},
        {"looked-up text", "DIC_PODRAZD", TFieldType::ftString, QStringLiteral("12"),
         QStringLiteral("Хірургічне відділення"), Stored::Text, QStringLiteral("Хірургічне відділення")},
        {"coded column by its meaning", "ST_POL", TFieldType::ftString, QStringLiteral("1"), {}, Stored::Text,
         QStringLiteral("поліклініка")},
        {"subdivision code for display", "PRIORITET", TFieldType::ftString, QStringLiteral("001.020"), {}, Stored::Text,
         QStringLiteral("1.20")},
        {"integer", "ZAPISIV", TFieldType::ftInteger, 120, {}, Stored::Number, {}, 120},
        {"large negative integer", "SUMA_L", TFieldType::ftLargeint, qlonglong(-9007199254740), {}, Stored::Number, {},
         -9007199254740.0},
        {"integer zero", "ZAPISIV2", TFieldType::ftInteger, 0, {}, Stored::Empty, {}},
        {"null integer", "ZAPISIV3", TFieldType::ftInteger, QVariant(), {}, Stored::Empty, {}},
        {"integer shown as a word", "PRIZNAK", TFieldType::ftSmallint, 1, QStringLiteral("так"), Stored::Text,
         QStringLiteral("так")},
        {"integer shown with a separator", "KILK", TFieldType::ftInteger, 1234567, QStringLiteral("1 234 567"),
         Stored::Number, {}, 1234567},
        {"float", "STAVKA", TFieldType::ftFloat, 12.25, {}, Stored::Number, {}, 12.25},
        {"float as a spreadsheet shows it", "STAVKA2", TFieldType::ftFloat, 0.1 + 0.2, {}, Stored::Number, {}, 0.3},
        {"exact number", "OKLAD", TFieldType::ftBCD, QVariant::fromValue(db::Decimal(123450, 2)),
         QStringLiteral("1234,50"), Stored::Number, {}, 1234.5},
        {"float zero", "STAVKA3", TFieldType::ftFloat, 0.0, {}, Stored::Empty, {}},
        {"date", "DATA", TFieldType::ftDate, QDate(2024, 2, 29), {}, Stored::Date, {}, dayCount(QDate(2024, 2, 29))},
        {"date and time as its date", "DATA2", TFieldType::ftDateTime, QDateTime(QDate(2023, 12, 31), QTime(14, 30)), {},
         Stored::Date, {}, dayCount(QDate(2023, 12, 31))},
        {"null date", "DATA3", TFieldType::ftDate, QVariant(), {}, Stored::Empty, {}},
    };
}

// The grid: one column a case, one row.
TMemoryGrid caseGrid() {
    TMemoryGrid g;
    QVariantList row;
    const QList<CellCase> cases = cellCases();
    for (int i = 0; i < cases.size(); ++i) {
        g.addField(QString::fromLatin1(cases[i].field), cases[i].type, QString::fromLatin1(cases[i].name));
        row << cases[i].value;
        if (!cases[i].shown.isEmpty())
            g.shown.insert({0, i}, cases[i].shown);
    }
    g.rows << row;
    return g;
}

// The stored file of the grid export to the suite of `preference` (1: Calc, 0: the workbook).
QString exported(int preference) {
    TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, preference);
    TMemoryGrid g = caseGrid();
    if (!ExportGridToSpreadsheet(g, nullptr, 0, QStringLiteral("Звіт")))
        return {};
    return output::lastStoredDocument();
}

// A stored cell as the case compares it.
Stored kindOf(const SheetCell& c, bool ods) {
    if (c.isNumber) {
        const bool date = ods ? c.isDate : c.numberFormat.contains(QLatin1String("YY"), Qt::CaseInsensitive);
        return date ? Stored::Date : Stored::Number;
    }
    return c.text.isEmpty() ? Stored::Empty : Stored::Text;
}

} // namespace

class TestGridCells : public QObject {
    Q_OBJECT
    OfficeTestEnv env;
    StoredSheet ods, xlsx;

private slots:
    void initTestCase() {
        env.init();
        SetMessageHandler([](const MessageRequest&) { return int(mrYes); });
        const QString odsFile = exported(1);
        QCOMPARE(QFileInfo(odsFile).suffix(), QStringLiteral("ods"));
        ods = readOds(odsFile);
        const QString xlsxFile = exported(0);
        QCOMPARE(QFileInfo(xlsxFile).suffix(), QStringLiteral("xlsx"));
        xlsx = readXlsx(xlsxFile);
    }
    void cleanupTestCase() {
        SetMessageHandler({});
        env.cleanup();
    }

    // The converter itself: the value each writer gets.
    void converter_data() {
        QTest::addColumn<int>("column");
        const QList<CellCase> cases = cellCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name) << i;
    }
    void converter() {
        QFETCH(int, column);
        const CellCase c = cellCases().at(column);
        const TMemoryGrid g = caseGrid();
        const QVariant v = GridCellValue(g, 0, column, TZeroCells::Empty);
        switch (c.stored) {
        case Stored::Empty: QVERIFY2(v.isNull(), qPrintable(v.toString())); break;
        case Stored::Text:
            QCOMPARE(v.typeId(), QMetaType::QString);
            QCOMPARE(v.toString(), c.text);
            break;
        case Stored::Number:
            QVERIFY(v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double);
            QCOMPARE(v.toDouble(), c.value.typeId() == QMetaType::Double ? c.value.toDouble() : c.number);
            break;
        case Stored::Date: QCOMPARE(v.typeId(), QMetaType::QDate); break;
        }
        // a zero kept is the number 0
        if (c.value.isValid() && (isIntegerType(c.type) || isFloatType(c.type)) && numberOf(c.value) == 0) {
            const QVariant kept = GridCellValue(g, 0, column, TZeroCells::Kept);
            QVERIFY(!kept.isNull());
            QCOMPARE(kept.toDouble(), 0.0);
        }
    }

    // The stored cells: each column's title, then its value, equal in both files.
    void storedCells_data() { converter_data(); }
    void storedCells() {
        QFETCH(int, column);
        const CellCase c = cellCases().at(column);
        QCOMPARE(ods.text(column, 0), QString::fromLatin1(c.name));
        QCOMPARE(xlsx.text(column, 0), QString::fromLatin1(c.name));
        const SheetCell o = ods.at(column, 1);
        const SheetCell x = xlsx.at(column, 1);
        QCOMPARE(int(kindOf(o, true)), int(c.stored));
        QCOMPARE(int(kindOf(x, false)), int(c.stored));
        switch (c.stored) {
        case Stored::Empty: break;
        case Stored::Text:
            QCOMPARE(o.text, c.text);
            QCOMPARE(x.text, c.text);
            break;
        case Stored::Number:
        case Stored::Date:
            QCOMPARE(o.number, c.number);
            QCOMPARE(x.number, c.number);
            break;
        }
    }
};

VC_TEST_MAIN(TestGridCells)

#include "tst_gridcells.moc"

// Values written as their types on every side: a text-table fill and a spreadsheet write of an
// exact NUMERIC(15,2) amount, a double that binary arithmetic leaves inexact, a date and a text
// that looks like a formula, stored as ODT, DOCX, ODS and XLSX and read back from the files.

#include "core/tests/support/TestMain.h"
#include "office/office/CellValue.h"
#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"
#include "office/office/Word.h"
#include "office/tests/OfficeFixture.h"

#include "core/db/Decimal.h"

#include <QTest>

using namespace vc;
using namespace vc::test;

namespace {

QVariantList sample() {
    return {QVariant::fromValue(db::Decimal(123450, 2)), 0.1 + 0.2, QDate(1987, 3, 5), QStringLiteral("=1+1")};
}

const QStringList kShown{QStringLiteral("1234.50"), QStringLiteral("0.3"), QStringLiteral("05.03.1987"),
                         QStringLiteral("=1+1")};

// What a spreadsheet program shows for a stored XLSX cell: its number under its format code
// (the few codes these values get), or its text.
QString shownXlsx(const SheetCell& c) {
    if (!c.isNumber)
        return c.text;
    const QString f = c.numberFormat.toLower().remove(QLatin1Char('\\'));
    if (f.contains(QLatin1String("yy"))) {
        const QDate d = QDate(1899, 12, 30).addDays(qint64(c.number));
        return f.startsWith(QLatin1String("dd.mm")) ? d.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("?") + f;
    }
    const int point = f.indexOf(QLatin1Char('.'));
    if (f.startsWith(QLatin1String("0")) && point > 0)
        return QString::number(c.number, 'f', int(f.size() - point - 1));
    return QString::number(c.number, 'g', 15);
}

} // namespace

class TestValues : public QObject {
    Q_OBJECT
    OfficeTestEnv env;

private slots:
    void initTestCase() { env.init(); }
    void cleanupTestCase() { env.cleanup(); }

    // The conversion itself, without an office.
    void conversion_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::newRow("NUMERIC(15,2)") << QVariant::fromValue(db::Decimal(123450, 2)) << "1234.50" << "0.00";
        QTest::newRow("NUMERIC(15,0)") << QVariant::fromValue(db::Decimal(-7, 0)) << "-7" << "0";
        QTest::newRow("double") << QVariant(0.1 + 0.2) << "0.3" << "";
        QTest::newRow("integer") << QVariant(42) << "42" << "";
        QTest::newRow("date") << QVariant(QDate(1987, 3, 5)) << "05.03.1987" << "DD.MM.YYYY";
        QTest::newRow("midnight") << QVariant(QDateTime(QDate(1987, 3, 5), QTime(0, 0))) << "05.03.1987" << "DD.MM.YYYY";
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(1987, 3, 5), QTime(8, 30)))
                                       << "05.03.1987 08:30" << "DD.MM.YYYY HH:MM";
        QTest::newRow("formula-like text") << QVariant(QStringLiteral("=1+1")) << "=1+1" << "";
        QTest::newRow("apostrophe") << QVariant(QStringLiteral("'0034")) << "'0034" << "";
        QTest::newRow("null") << QVariant() << "" << "";
        QTest::newRow("no date") << QVariant(QDate()) << "" << "";
    }
    void conversion() {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QFETCH(QString, format);
        const output::TCellValue c = output::cellValueOf(value);
        QCOMPARE(c.text, text);
        QCOMPARE(c.format, format);
        if (value.typeId() == QMetaType::Double)
            QCOMPARE(c.number, 0.3); // exactly the double nearest 0.3
    }

    // A text table below its header: every value as its text.
    void textTable_data() { officeKinds(); }
    void textTable() {
        QFETCH(QString, kind);
        std::unique_ptr<IOfficeTextDocumentExport> doc;
        if (kind == u"odf")
            doc = std::make_unique<TOpenOffice>();
        else
            doc = std::make_unique<TWord>();
        QVERIFY(doc->CreateDocumentFromTemplate(officeData(QStringLiteral("order.fodt"))));
        QVariant values = toVariant(VariantArray2D::fromRows({sample(), sample()}));
        QVERIFY(doc->FillTextTable(values, 0, {ohaRight, ohaRight, ohaCenter, ohaLeft}, -1, {}, 1, false));
        QVERIFY(doc->InsertIntoTextTableCell(output::cellText(QVariant::fromValue(db::Decimal(5, 2))), 0, 0, 2,
                                             ohaRight, true, -1, {}));
        QVERIFY(doc->DocumentVisible());
        const QString file = output::lastStoredDocument();
        const StoredText t = kind == u"odf" ? readOdt(file) : readDocx(file);
        QCOMPARE(t.tables.size(), 1);
        QCOMPARE(t.tables[0].size(), 3);
        QCOMPARE(t.tables[0][1], kShown);
        QCOMPARE(t.tables[0][2].value(0), QStringLiteral("0.05"));
        QCOMPARE(t.tables[0][2].mid(1), kShown.mid(1));
    }

    // Cells one by one and a block in one call: numbers stay numbers, shown as the values are.
    void spreadsheet_data() { officeKinds(); }
    void spreadsheet() {
        QFETCH(QString, kind);
        std::unique_ptr<IOfficeSpreadSheetDocumentExport> doc;
        if (kind == u"odf")
            doc = std::make_unique<TOpenOffice>();
        else
            doc = std::make_unique<TExcel>();
        QVERIFY(doc->CreateDocumentFromTemplate(officeData(QStringLiteral("sheet.xlt"))));
        const QVariantList v = sample();
        for (int c = 0; c < v.size(); ++c)
            QVERIFY(doc->InsertIntoCell(c, 10, v[c]));
        QVariant block = toVariant(VariantArray2D::fromRows({v, v}));
        QVERIFY(doc->FillRange(0, 12, block));
        QVERIFY(doc->DocumentVisible());
        const QString file = output::lastStoredDocument();
        const StoredSheet s = kind == u"odf" ? readOds(file) : readXlsx(file);
        for (int row : {10, 12, 13}) {
            for (int c = 0; c < 4; ++c) {
                const SheetCell cell = s.at(c, row);
                const QString shown = kind == u"odf" ? cell.text : shownXlsx(cell);
                QVERIFY2(shown == kShown[c], qPrintable(QStringLiteral("row %1, column %2: %3 (%4)")
                                                            .arg(row).arg(c).arg(shown, cell.numberFormat)));
            }
            QVERIFY(s.at(0, row).isNumber);
            QCOMPARE(s.at(0, row).number, 1234.5);
            QCOMPARE(s.at(1, row).number, 0.3);
            QCOMPARE(s.at(2, row).number, 31841.0); // a date, not a text
            if (kind == u"odf")
                QVERIFY(s.at(2, row).isDate);
            QVERIFY(!s.at(3, row).isNumber);
            QVERIFY(s.at(3, row).formula.isEmpty());
        }
    }
};

VC_TEST_GUILESS_MAIN(TestValues)
#include "tst_values.moc"

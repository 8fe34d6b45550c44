// The report export table in both formats: a header report built row by row and a grid report
// on two sheets of one document, read back: numbers as numbers, zeros empty unless asked,
// priority codes shown without their leading zeros, dates as dates, the same place in both
// suites; an empty report or one without export opens nothing.

#include "core/tests/support/TestMain.h"
#include "reports/output/ReportExport.h"

#include "office/tests/OfficeFixture.h"

#include "reports/output/tests/SpreadsheetSuites.h"

#include <QTest>

using namespace vc;
using namespace vc::reports;
using namespace vc::test;

class TstReportExport : public QObject {
    Q_OBJECT
    OfficeTestEnv env;

    static StoredSheet stored(int suite, int sheet = 1)
    {
        const QString f = output::lastStoredDocument();
        return suite == 2 ? readXlsx(f, sheet) : readOds(f, sheet);
    }

private slots:
    void initTestCase() { env.init(); }
    void cleanupTestCase() { env.cleanup(); }

    void sheets_data() { spreadsheetSuites(); }
    void sheets()
    {
        QFETCH(int, suite);
        TReportExport x(true, suite);
        QVERIFY(x.IsCanExport());
        // a header report: "Підрозділ" over two columns, a number column and a repeated caption
        TOpenOfficeCF number;
        number.setDataType(TFieldType::ftFloat);
        number.setIsDataType(true);
        TTreeView hat{THatNode(QStringLiteral("Підрозділ"), {THatNode(QStringLiteral("PRIORITET")), THatNode(QStringLiteral("Назва"))}),
                      THatNode(QStringLiteral("Ставки")).withFormat(number), THatNode(QStringLiteral("Назва"))};
        QVERIFY(x.AssignHat(hat));
        QCOMPARE(x.FieldNames(), (QStringList{QStringLiteral("PRIORITET"), QStringLiteral("Назва"), QStringLiteral("Ставки"),
                                              QStringLiteral("Назва ")}));
        x.CurrentRow = {QStringLiteral("001.002.010"), QStringLiteral("Відділення здоров'я"), 2.5, QStringLiteral("x")};
        TOpenOfficeCF bold(TOpenFS{ofsBold});
        x.CurrentRowSetFormat(bold);
        QVERIFY(x.CurrentRowPost());
        QVERIFY(x.CurrentRow.at(0).isNull());
        x.CurrentRow = {QStringLiteral("002"), QStringLiteral("Кам'янецьке"), 0.0, QString()};
        QVERIFY(x.CurrentRowPost());
        x.StartRow = 3;
        x.SetSheetName(QStringLiteral("Перший"));
        QVERIFY(x.DoExport(1));
        // a grid on the next sheet: an integer zero kept as a number, a date as a date
        TMemoryGrid g;
        g.addField(QStringLiteral("NOM"), TFieldType::ftInteger, QStringLiteral("№"));
        g.addField(QStringLiteral("FIO"), TFieldType::ftString);
        g.addField(QStringLiteral("HIDDEN"), TFieldType::ftString, {}, false);
        g.addField(QStringLiteral("PRIN"), TFieldType::ftDateTime);
        g.rows << QVariantList{0, QStringLiteral("Мар'яна"), QStringLiteral("h"), QDateTime(QDate(2024, 3, 5), QTime(0, 0))}
               << QVariantList{7, QStringLiteral("Олег"), QStringLiteral("h"), QVariant()};
        x.ClearAll();
        x.IsReplaceZero = false;
        QVERIFY(x.AssignGrid(g, 1, 1));
        QCOMPARE(x.FieldNames(), (QStringList{QStringLiteral("NOM"), QStringLiteral("TmpAdditional0"), QStringLiteral("FIO"),
                                              QStringLiteral("PRIN")}));
        x.SetSheetName(QStringLiteral("Другий"));
        QVERIFY(x.DoExport(-1));
        QVERIFY(x.CanShow());
        QVERIFY(x.ShowReport());

        const StoredSheet s = stored(suite, 1);
        // the header from row 4: two levels, then the data from row 6
        QCOMPARE(s.text(0, 3), QStringLiteral("Підрозділ"));
        QCOMPARE(s.text(0, 4), QStringLiteral("PRIORITET"));
        QCOMPARE(s.text(2, 3), QStringLiteral("Ставки"));
        QCOMPARE(s.text(0, 5), QStringLiteral("1.2.10"));
        QCOMPARE(s.text(1, 5), QStringLiteral("Відділення здоров'я"));
        QVERIFY(s.at(2, 5).isNumber);
        QCOMPARE(s.at(2, 5).number, 2.5);
        QVERIFY(s.at(1, 5).bold);
        QVERIFY(!s.at(1, 6).bold);
        QCOMPARE(s.text(0, 6), QStringLiteral("2"));
        QVERIFY(!s.at(2, 6).isNumber); // a zero is an empty cell
        QCOMPARE(s.text(2, 6), QString());
        const StoredSheet t = stored(suite, 2);
        QVERIFY(t.at(0, 1).isNumber);
        QCOMPARE(t.at(0, 1).number, 0.0); // kept when asked
        QCOMPARE(t.text(2, 1), QStringLiteral("Мар'яна"));
        QVERIFY(t.at(3, 1).isNumber); // the date as a date
        QCOMPARE(t.at(3, 1).number, double(QDate(1899, 12, 30).daysTo(QDate(2024, 3, 5))));
        QCOMPARE(t.at(0, 2).number, 7.0);
        QCOMPARE(t.text(3, 2), QString());
    }

    // Nothing to write: no document is opened or shown.
    void nothingWritten()
    {
        const QString before = output::lastStoredDocument();
        TReportExport empty(true, 1);
        QVERIFY(empty.AddMDFields({QStringLiteral("A")}));
        QVERIFY(empty.DoExport(1));
        QVERIFY(!empty.CanShow());
        QVERIFY(!empty.ShowReport());
        TReportExport silent(false);
        QCOMPARE(silent.ExportAplication(), 1);
        QVERIFY(silent.AddMDFields({QStringLiteral("A")}));
        QVERIFY(silent.AddMDRecord({1}));
        QVERIFY(silent.DoExport(1));
        QVERIFY(!silent.CanShow());
        QCOMPARE(output::lastStoredDocument(), before);
        TReportExport none(true, 0);
        QVERIFY(!none.IsCanExport());
        QVERIFY(none.DoExport(1));
    }
};

VC_TEST_MAIN(TstReportExport)
#include "tst_reportexport.moc"

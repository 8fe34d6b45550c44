// The spreadsheet interface on both implementations: TOpenOffice (ODS) and TExcel (XLSX),
// against a small template; the stored file's sheet is read back.

#include "core/tests/support/TestMain.h"
#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"
#include "office/tests/OfficeFixture.h"

#include <QTest>

using namespace vc;
using namespace vc::test;

namespace {

std::unique_ptr<IOfficeSpreadSheetDocumentExport> make(const QString& kind) {
    if (kind == u"odf")
        return std::make_unique<TOpenOffice>();
    return std::make_unique<TExcel>();
}

QVariant rows(const QList<QVariantList>& r) { return toVariant(VariantArray2D::fromRows(r)); }

} // namespace

class TestSpreadsheet : public QObject {
    Q_OBJECT
    OfficeTestEnv env;

    StoredSheet produce(const QString& kind, const std::function<void(IOfficeSpreadSheetDocumentExport&)>& fill) {
        auto doc = make(kind);
        if (!doc->CreateDocumentFromTemplate(officeData(QStringLiteral("sheet.xlt"))))
            return {};
        fill(*doc);
        if (!doc->DocumentVisible())
            return {};
        const QString file = output::lastStoredDocument();
        return kind == u"odf" ? readOds(file) : readXlsx(file);
    }

private slots:
    void initTestCase() { env.init(); }
    void cleanupTestCase() { env.cleanup(); }

    // Values of every kind; texts that look like numbers stay texts.
    void cellsAndFormulas_data() { officeKinds(); }
    void cellsAndFormulas() {
        QFETCH(QString, kind);
        bool ok = true;
        const StoredSheet s = produce(kind, [&](IOfficeSpreadSheetDocumentExport& d) {
            ok &= d.InsertIntoCell(0, 5, QStringLiteral("Мар'яна"));
            ok &= d.InsertIntoCell(1, 5, QStringLiteral("0012"));
            ok &= d.InsertIntoCell(2, 5, 42.5);
            ok &= d.InsertIntoCell(3, 5, QDate(2025, 1, 31));
            ok &= d.InsertIntoCell(0, 3, QVariant()); // "Шапка" goes
            ok &= d.InsertIntoCell(4, 5, QStringLiteral("'0034"));
            ok &= d.InsertIntoCell(5, 5, QStringLiteral("=1+1")); // a text, not a formula
            ok &= d.InsertFormulaIntoCell(6, 5, QStringLiteral("=C6*2"));
        });
        QVERIFY(ok);
        QCOMPARE(s.text(0, 5), QStringLiteral("Мар'яна"));
        QCOMPARE(s.text(1, 5), QStringLiteral("0012"));
        QVERIFY(!s.at(1, 5).isNumber);
        QVERIFY(s.at(2, 5).isNumber);
        QCOMPARE(s.at(2, 5).number, 42.5);
        QCOMPARE(s.at(3, 5).number, 45688.0); // 31.01.2025 as a date number
        QCOMPARE(s.text(0, 3), QString());
        QCOMPARE(s.text(5, 5), QStringLiteral("=1+1"));
        QVERIFY(!s.at(6, 5).formula.isEmpty());
        QCOMPARE(s.at(6, 5).number, 85.0);
        // A text that begins with an apostrophe keeps it, on both sides.
        QCOMPARE(s.text(4, 5), QStringLiteral("'0034"));
    }

    void rowsAndColumns_data() { officeKinds(); }
    void rowsAndColumns() {
        QFETCH(QString, kind);
        bool ins = false, delZero = true, delColZero = true, del = false, delCol = false;
        const StoredSheet s = produce(kind, [&](IOfficeSpreadSheetDocumentExport& d) {
            ins = d.InsertRow(1, 2);          // "Станом на" moves from row 1 to 3
            delZero = d.DeleteRow(0, 0);
            delColZero = d.DeleteColumn(0, 0);
            del = d.DeleteRow(4, 1);          // "<conditions>" (row 4 now) goes
            delCol = d.DeleteColumn(0, 1);    // column A goes: "7" of B4 (row 5 now) moves to A
        });
        QVERIFY(ins);
        QVERIFY(!delZero);
        QVERIFY(!delColZero);
        QVERIFY(del);
        QVERIFY(delCol);
        QCOMPARE(s.text(0, 0), QString());
        QCOMPARE(s.at(0, 4).number, 7.0);
        QCOMPARE(s.rowCount(), 5);
    }

    void copyClearMerge_data() { officeKinds(); }
    void copyClearMerge() {
        QFETCH(QString, kind);
        bool copy = false, clear = false, mergeOk = false;
        const StoredSheet s = produce(kind, [&](IOfficeSpreadSheetDocumentExport& d) {
            TOpenOfficeCF bold{TOpenFS{ofsBold}};
            d.FormatRange(0, 3, 1, 3, bold);
            copy = d.CopyRange(0, 3, 1, 3, 3, 8);  // values and formats to D9:E9
            clear = d.ClearRange(0, 3, 0, 3);      // A4 empty, still bold
            d.InsertIntoCell(0, 10, QStringLiteral("Об'єднано"));
            mergeOk = d.MergeRange(0, 10, 2, 11);
        });
        QVERIFY(copy);
        QVERIFY(clear);
        QVERIFY(mergeOk);
        QCOMPARE(s.text(3, 8), QStringLiteral("Шапка"));
        QVERIFY(s.at(3, 8).bold);
        QCOMPARE(s.at(4, 8).number, 7.0);
        QCOMPARE(s.text(0, 3), QString());
        QVERIFY(s.at(0, 3).bold);
        QVERIFY(s.hasMerge(QStringLiteral("A11:C12")));
    }

    // FillRange of 2 rows and 3 columns at (1, 4): columns 1 to 3 of rows 4 and 5. The Calc side
    // transposes the caller's array.
    void fillRange_data() { officeKinds(); }
    void fillRange() {
        QFETCH(QString, kind);
        QVariant data = rows({{"a", 1, "c"}, {"d", 2.5, QVariant()}});
        bool ok = false, notArray = true;
        const StoredSheet s = produce(kind, [&](IOfficeSpreadSheetDocumentExport& d) {
            ok = d.FillRange(1, 4, data);
            QVariant one = 5;
            notArray = d.FillRange(0, 0, one);
        });
        QVERIFY(ok);
        QVERIFY(!notArray);
        QCOMPARE(s.text(1, 4), QStringLiteral("a"));
        QCOMPARE(s.at(2, 4).number, 1.0);
        QCOMPARE(s.text(3, 4), QStringLiteral("c"));
        QCOMPARE(s.text(1, 5), QStringLiteral("d"));
        QCOMPARE(s.at(2, 5).number, 2.5);
        QCOMPARE(s.text(3, 5), QString());
        QCOMPARE(s.text(0, 4), QString());
        QCOMPARE(arrayOf(data)->dim1(), kind == u"odf" ? 3 : 2);
    }

    // Widths and heights in each side's units, style, alignment, background and borders.
    void formats_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("rowHeight"); // of height 1: 2 mm (OpenOffice) or 25 points (Excel)
        QTest::newRow("OpenOffice") << "odf" << 0.2;
        QTest::newRow("MS Office") << "ms" << 25.0;
    }
    void formats() {
        QFETCH(QString, kind);
        QFETCH(double, rowHeight);
        bool bg = false, border = false;
        const StoredSheet s = produce(kind, [&](IOfficeSpreadSheetDocumentExport& d) {
            TOpenOfficeCF f(0, 10, 1, TFieldType::ftString);
            f.setIsRotateAngle(false);
            f.setFontStyle(TOpenFS{ofsBold, ofsItalic});
            f.setIsFontStyle(true);
            f.setHorAlignment(ohaRight);
            f.setIsHorAlignment(true);
            d.FormatRange(2, 6, 2, 6, f);
            // a width alone leaves the font and the alignment as they are
            TOpenOfficeCF wide(0, 12, 1, TFieldType::ftString);
            wide.setIsRotateAngle(false);
            wide.setIsHeight(false);
            d.FormatRange(2, 6, 2, 6, wide);
            // a font colour, the upright centring and the wrapping each on their own
            TOpenOfficeCF red(0x0000FF); // TColor red
            red.setVerAlignment(ovaCenter);
            red.setIsVerAlignment(true);
            red.setWrapText(true);
            red.setIsWrapText(true);
            d.FormatRange(3, 6, 3, 6, red);
            d.InsertIntoCell(3, 6, QStringLiteral("червоне"));
            d.InsertIntoCell(2, 6, QStringLiteral("x"));
            bg = d.SetBGColor(0, 7, 0, 7, 0x0000FF); // TColor red
            d.InsertIntoCell(0, 7, QStringLiteral("фон"));
            border = d.SetBorder(1, 8, 2, 9, TOpenBS{obsTop, obsBottom});
            d.InsertIntoCell(1, 8, QStringLiteral("лінії"));
        });
        QVERIFY(bg);
        QVERIFY(border);
        const SheetCell x = s.at(2, 6);
        QVERIFY(x.bold);
        QVERIFY(x.italic);
        QCOMPARE(x.horizontal, kind == u"odf" ? QStringLiteral("end") : QStringLiteral("right"));
        // Width 12: 2.4 cm on both sides (12 × 2 mm; 12 characters of Excel).
        if (kind == u"odf")
            QVERIFY(qAbs(s.colWidths.value(2) - 2.4) < 0.02);
        else
            QVERIFY(s.colWidths.value(2) > 10 && s.colWidths.value(2) < 14);
        const SheetCell red = s.at(3, 6);
        QVERIFY(red.wrap);
        QVERIFY(!red.bold);
        if (kind == u"odf") {
            QCOMPARE(red.color.toLower(), QStringLiteral("#ff0000"));
            QCOMPARE(red.vertical, QStringLiteral("middle"));
        }
        if (kind == u"odf")
            QVERIFY(qAbs(s.rowHeights.value(6) - rowHeight) < 0.02);
        else
            QVERIFY(qAbs(s.rowHeights.value(6) - rowHeight) < 0.6);
        QVERIFY(s.at(0, 7).background.contains(QStringLiteral("ff0000"), Qt::CaseInsensitive));
        const SheetCell top = s.at(1, 8);
        QVERIFY(top.borderTop);
        QVERIFY(!top.borderLeft);
        QVERIFY(!top.borderRight);
        QVERIFY(s.at(2, 9).borderBottom);
        QVERIFY(!s.at(2, 9).borderRight);
    }

    // A long wrapped text in a merged range: the row grows to show it (Excel fits merged rows
    // by its own rule, OpenOffice by the office's optimal height).
    void rowOptimalHeight_data() { officeKinds(); }
    void rowOptimalHeight() {
        QFETCH(QString, kind);
        const StoredSheet s = produce(kind, [&](IOfficeSpreadSheetDocumentExport& d) {
            d.InsertIntoCell(0, 12, QString(QStringLiteral("Довгий текст умови звіту, що не вміщується в один рядок. ")).repeated(6));
            d.MergeRange(0, 12, 2, 12);
            TOpenOfficeCF wrap(true);
            auto* oo = dynamic_cast<TOpenOffice*>(&d);
            if (oo)
                oo->SetCellsTextWrap({0, 12, 2, 12}, true);
            else
                static_cast<TExcel&>(d).SetCellsTextWrap(TExcel::GetRange(1, 13, 3, 13), true);
            d.RowOptimalHeight(0, 12, 2, 12);
        });
        const double h = s.rowHeights.value(12);
        const double normal = s.rowHeights.value(11);
        QVERIFY2(h > 2 * std::max(normal, kind == u"odf" ? 0.4 : 12.0), qPrintable(QString::number(h)));
    }

    // The used block of another file copied in at (0, 5), its rows inserted: OpenOffice counts the
    // rows down to nine empty ones and copies 64 columns; Excel takes the used range and one row
    // more.
    void insertFromFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("inserted");
        QTest::newRow("OpenOffice") << "odf" << 4;
        QTest::newRow("MS Office") << "ms" << 5;
    }
    void insertFromFile() {
        QFETCH(QString, kind);
        QFETCH(int, inserted);
        bool ok = false, missing = true;
        const StoredSheet s = produce(kind, [&](IOfficeSpreadSheetDocumentExport& d) {
            d.InsertIntoCell(0, 5, QStringLiteral("нижче"));
            if (auto* oo = dynamic_cast<TOpenOffice*>(&d)) {
                ok = oo->InsertFromFile(0, 5, officeData(QStringLiteral("sheet.fods")));
                missing = oo->InsertFromFile(0, 5, officeData(QStringLiteral("none.fods")));
            } else {
                auto& x = static_cast<TExcel&>(d);
                ok = x.InsertFromFile(0, 5, officeData(QStringLiteral("sheet.fods")));
                missing = x.InsertFromFile(0, 5, officeData(QStringLiteral("none.fods")));
            }
        });
        QVERIFY(ok);
        QVERIFY(!missing);
        QCOMPARE(s.text(0, 5), QStringLiteral("<lpz_name>"));
        QCOMPARE(s.text(0, 8), QStringLiteral("Шапка"));
        QCOMPARE(s.at(1, 8).number, 7.0);
        QCOMPARE(s.text(0, 5 + inserted), QStringLiteral("нижче"));
    }

    // Page breaks moved to the starts of bordered blocks, which the blocks' first rows show.
    // Rows repeated on every page (moved along by rows inserted above them, or dropped) and a
    // number format on a range, as the stored file keeps them.
    void repeatRowsAndNumberFormat_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("expectedFirst");
        QTest::addColumn<int>("expectedLast");
        for (const char* kind : {"odf", "ms"}) {
            QTest::addRow("%s: two rows", kind) << kind << 1 << 2 << 0 << 1 << 2;
            QTest::addRow("%s: one row, rows inserted above", kind) << kind << 3 << 3 << 4 << 7 << 7;
            QTest::addRow("%s: none", kind) << kind << -1 << -1 << 0 << -1 << -1;
        }
    }
    void repeatRowsAndNumberFormat() {
        QFETCH(QString, kind);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, inserted);
        QFETCH(int, expectedFirst);
        QFETCH(int, expectedLast);
        bool ok = true;
        const StoredSheet s = produce(kind, [&](IOfficeSpreadSheetDocumentExport& d) {
            ok &= d.SetRepeatRows(0, 4); // replaced by the next call
            ok &= d.SetRepeatRows(first, last);
            QVariant data = rows({{1234.5, 7, 2.125}});
            ok &= d.FillRange(1, 10, data);
            ok &= d.SetNumberFormat(1, 10, 1, 10, QStringLiteral("0.00"));
            ok &= d.SetNumberFormat(3, 10, 3, 10, QStringLiteral("0.000"));
            if (inserted > 0)
                ok &= d.InsertRow(0, inserted);
        });
        QVERIFY(ok);
        QCOMPARE(s.repeatRows, qMakePair(expectedFirst, expectedLast));
        const int row = 10 + inserted;
        QCOMPARE(s.at(1, row).number, 1234.5);
        QCOMPARE(s.at(1, row).numberFormat, QStringLiteral("0.00"));
        QCOMPARE(s.at(3, row).numberFormat, QStringLiteral("0.000"));
        QVERIFY(!s.at(2, row).numberFormat.startsWith(QLatin1String("0.0"))); // its neighbour untouched
    }

    void resetPageBreaks_data() { officeKinds(); }
    void resetPageBreaks() {
        QFETCH(QString, kind);
        bool ok = false;
        const StoredSheet s = produce(kind, [&](IOfficeSpreadSheetDocumentExport& d) {
            VariantArray2D a(200, 2);
            for (int r = 0; r < 200; ++r) {
                a.set(r, 0, QStringLiteral("рядок %1").arg(r));
                a.set(r, 1, r);
            }
            QVariant v = toVariant(a);
            d.FillRange(0, 10, v);
            for (int b = 10; b < 210; b += 7)
                d.SetBorder(0, b, 1, std::min(b + 6, 209), TOpenBS{obsLeft, obsTop, obsRight, obsBottom});
            ok = d.ResetPageBreaks(209, 0);
        });
        QVERIFY(ok);
        QVERIFY(!s.manualRowBreaks.isEmpty());
        for (int row : s.manualRowBreaks)
            QVERIFY2((row - 10) % 7 == 0, qPrintable(QString::number(row)));
    }
};

VC_TEST_GUILESS_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"

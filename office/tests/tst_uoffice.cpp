// The spreadsheet layer of the statistical reports on both engines (TExcel: XLSX, TCalc: ODS).

#include "core/tests/support/TestMain.h"
#include "office/statistical/SpreadSheet.h"
#include "office/tests/OfficeFixture.h"

#include "core/settings/Settings.h"

#include <QTest>

using namespace vc;
using namespace vc::test;
using namespace vc::uOffice;

namespace {

std::unique_ptr<TSpreadSheet> engine(const QString& kind) {
    if (kind == u"excel")
        return std::make_unique<uOffice::TExcel>();
    return std::make_unique<TCalc>();
}

StoredSheet show(TSpreadSheet& s, int sheetNo = 1) {
    if (!s.DocumentVisible())
        return {};
    const QString f = output::lastStoredDocument();
    return s.IsExcel() ? readXlsx(f, sheetNo) : readOds(f, sheetNo);
}

void engines() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("Excel") << "excel";
    QTest::newRow("Calc") << "calc";
}

} // namespace

class TestUOffice : public QObject {
    Q_OBJECT
    OfficeTestEnv env;

private slots:
    void initTestCase() { env.init(); }
    void cleanupTestCase() { env.cleanup(); }

    void cellsAndRanges_data() { engines(); }
    void cellsAndRanges() {
        QFETCH(QString, kind);
        auto s = engine(kind);
        const bool excel = kind == u"excel";
        QVERIFY(s->CreateDocument());
        QVariant text = QStringLiteral("Мар'яна"), number = 12.5, none;
        QVERIFY(s->InsertIntoCell(0, 0, text));
        QVERIFY(s->InsertIntoCell(1, 0, number));
        QVERIFY(s->InsertIntoCell(2, 0, none));
        QVariant data = toVariant(VariantArray2D::fromRows({{"a", 1, QVariant()}, {"b", 2, 3}}));
        QVERIFY(s->FillRange(1, 3, data));
        // The Calc engine leaves the caller its own form of the array: [column, row], no nulls.
        QCOMPARE(arrayOf(data)->dim1(), excel ? 2 : 3);
        if (!excel)
            QCOMPARE(arrayOf(data)->at(2, 0), QVariant(QString()));
        QCOMPARE(s->DeleteRow(0, 0), excel);
        QVariant read;
        QCOMPARE(s->ReadRange(1, 3, 3, 4, read), excel);
        if (excel) {
            QCOMPARE(arrayOf(read)->at(1, 1).toDouble(), 2.0);
            QCOMPARE(arrayOf(read)->at(0, 0).toString(), QStringLiteral("a"));
        }
        QVERIFY(s->InsertRow(0, 1));
        const StoredSheet st = show(*s);
        QCOMPARE(st.text(0, 1), QStringLiteral("Мар'яна"));
        QCOMPARE(st.at(1, 1).number, 12.5);
        QCOMPARE(st.text(1, 4), QStringLiteral("a"));
        QCOMPARE(st.at(3, 5).number, 3.0);
    }

    // Sizes read back in the units they were written in.
    void unitsRoundTrip_data() { engines(); }
    void unitsRoundTrip() {
        QFETCH(QString, kind);
        auto s = engine(kind);
        QVERIFY(s->CreateDocument());
        TOfficeFormat f;
        f.SetHeight(true, 0.6);
        f.SetWidth(true, 10);
        f.SetFontStyle(true, TOfficeFontStyle{uOffice::ofsBold});
        f.SetNumberFormat(true, QStringLiteral("0.00"));
        QVERIFY(s->FormatRange(1, 2, 1, 2, f));
        QVERIFY(qAbs(s->GetRowHeight(2) - 0.6) < 0.02);
        QVERIFY(qAbs(s->GetColWidth(1) - 10) < 0.02);
        QVERIFY(qAbs(s->GetRowHeight(2000000) + 1) < 1e-9); // no such row: -1
        QVERIFY(!s->GetDecimalSeparator().isEmpty());
    }

    void sheets_data() { engines(); }
    void sheets() {
        QFETCH(QString, kind);
        auto s = engine(kind);
        QVERIFY(s->CreateDocument());
        QVERIFY(s->SetActiveSheet(1));
        QVariant v = QStringLiteral("на другому аркуші");
        QVERIFY(s->InsertIntoCell(0, 0, v));
        QVERIFY(s->SetSheetName(0, QStringLiteral("Звіт")));
        const StoredSheet second = show(*s, 2);
        QCOMPARE(second.text(0, 0), QStringLiteral("на другому аркуші"));
        if (kind == u"calc") {
            const QByteArray xml = zipEntry(output::lastStoredDocument(), QStringLiteral("content.xml"));
            QVERIFY(xml.contains("table:name=\"Звіт\""));
        }
    }

    // Conditions where the tag stands (rows inserted, values merged to the right column at the
    // height their text needs) and whole-cell placeholders replaced.
    void conditionsAndPlaceholders_data() { engines(); }
    void conditionsAndPlaceholders() {
        QFETCH(QString, kind);
        auto s = engine(kind);
        QVERIFY(s->OpenDocument(officeData(QStringLiteral("sheet.xlt")), false));
        QVERIFY(!s->ReplaceConditions({QStringLiteral("a=b")}, 1, 0, QStringLiteral("<no_tag>")));
        const QString longText = QStringLiteral("лікарі, середній медичний персонал, молодші спеціалісти з медичною освітою, "
                                                "провізори, фармацевти та інші працівники закладу");
        QVERIFY(s->ReplaceConditions({QStringLiteral("Заклад=Міська лікарня №1"), QStringLiteral("Категорія=") + longText,
                                      QStringLiteral("Стан=працюючі")},
                                     1, 4, QStringLiteral("<conditions>")));
        QVERIFY(s->ReplaceData({QStringLiteral("<lpz_name>=Кам'янець-Подільська лікарня"), QStringLiteral("<date_time>=01.02.2025")}));
        const StoredSheet st = show(*s);
        QCOMPARE(st.text(0, 2), QStringLiteral("Заклад"));
        QCOMPARE(st.text(1, 2), QStringLiteral("Міська лікарня №1"));
        QCOMPARE(st.text(0, 3), QStringLiteral("Категорія"));
        QCOMPARE(st.text(0, 4), QStringLiteral("Стан"));
        QCOMPARE(st.text(0, 5), QStringLiteral("Шапка")); // moved down by two rows
        QVERIFY(st.hasMerge(QStringLiteral("B4:E4")));
        QVERIFY(st.rowHeights.value(3) > st.rowHeights.value(2)); // the long value is taller
        QCOMPARE(st.text(0, 0), QStringLiteral("Кам'янець-Подільська лікарня"));
        QCOMPARE(st.text(0, 1), QStringLiteral("Станом на <date_time>")); // not a whole cell
    }

    void treeHats_data() { engines(); }
    void treeHats() {
        QFETCH(QString, kind);
        auto s = engine(kind);
        QVERIFY(s->CreateDocument());
        TOfficeHat flat{TOfficeHatNode(QStringLiteral("А")), TOfficeHatNode(QStringLiteral("Б")), TOfficeHatNode(QStringLiteral("В"))};
        QCOMPARE(s->InsertTreeHat(flat, 0, 0), 0);
        TOfficeHat tree{TOfficeHatNode(QStringLiteral("Усього"), {TOfficeHatNode(QStringLiteral("чоловіки")),
                                                                 TOfficeHatNode(QStringLiteral("жінки"))}),
                        TOfficeHatNode(QStringLiteral("Примітка"))};
        TOfficeFormat turned;
        turned.SetRotateAngle(true, 90);
        tree[1].format = turned;
        QCOMPARE(s->InsertTreeHat(tree, 0, 3), 1);
        QVERIFY(!tree[1].format); // applied once and dropped
        TOfficeHat eh{TOfficeHatNode(QStringLiteral("Разом\r"), {TOfficeHatNode(QStringLiteral("з них"))}),
                      TOfficeHatNode(QStringLiteral("Код"))};
        QCOMPARE(s->InsertTreeHatEh(eh, 0, 7), 1);
        const StoredSheet st = show(*s);
        QCOMPARE(st.text(2, 0), QStringLiteral("В"));
        QVERIFY(st.at(0, 0).bold);
        QCOMPARE(st.text(0, 3), QStringLiteral("Усього"));
        QVERIFY(st.hasMerge(QStringLiteral("A4:B4")));
        QCOMPARE(st.text(1, 4), QStringLiteral("жінки"));
        QVERIFY(st.hasMerge(QStringLiteral("C4:C5")));
        QCOMPARE(st.at(2, 3).rotation, 90);
        QCOMPARE(st.text(0, 7), QStringLiteral("Разом"));
        QCOMPARE(st.text(0, 8), QStringLiteral("з них"));
        QVERIFY(st.hasMerge(QStringLiteral("B8:B9")));
    }

    // Skipping the first two visible columns, with titles, from 5 records: 6 rows and n − 2
    // columns; a column whose field the data set lacks gives Null.
    void gridToArray() {
        MemGrid g;
        g.addField(QStringLiteral("A"), TFieldType::ftString);
        g.addField(QStringLiteral("HIDDEN"), TFieldType::ftString, QString(), false);
        g.addField(QStringLiteral("B"), TFieldType::ftString);
        g.addField(QStringLiteral("C"), TFieldType::ftInteger, QStringLiteral("Кількість"));
        g.addField(QStringLiteral("D"), TFieldType::ftDate, QStringLiteral("Дата"));
        g.cols << TGridColumn{QStringLiteral("MISSING"), QStringLiteral("Немає"), true, {}};
        for (int i = 0; i < 5; ++i)
            g.rows << QVariantList{"a", "h", "b", i, QDate(2025, 1, i + 1)};
        g.current = 3;
        QVariant data;
        QVERIFY(ExportGridToArray(g, data, true, 2, 0));
        const VariantArray2D* a = arrayOf(data);
        QCOMPARE(a->dim1(), 6);
        QCOMPARE(a->dim2(), 3);
        QCOMPARE(a->at(0, 0), QVariant(QStringLiteral("Кількість")));
        QCOMPARE(a->at(5, 0).toLongLong(), 4);
        QCOMPARE(a->at(1, 1), QVariant(QStringLiteral("01.01.2025")));
        QVERIFY(!a->at(3, 2).isValid());
        QCOMPARE(g.current, 3);
        QCOMPARE(VisibleColumnCount(g, 0), 5);
        QVERIFY(ExportGridToArray(g, data, false, 0, 2));
        QCOMPARE(arrayOf(data)->dim1(), 2);
    }

    void chooseEngine() {
        std::unique_ptr<TSpreadSheet> e;
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 0);
        QVERIFY(ChooseSpreadsheetEngine(e));
        QVERIFY(e->IsExcel());
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
        QVERIFY(ChooseSpreadsheetEngine(e));
        QVERIFY(!e->IsExcel());
    }
};

VC_TEST_GUILESS_MAIN(TestUOffice)
#include "tst_uoffice.moc"

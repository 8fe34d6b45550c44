// The value types of the export interfaces and the template table (no office needed).

#include "core/tests/support/TestMain.h"
#include "office/engine/Templates.h"
#include "office/office/HeaderTree.h"
#include "office/office/OfficeTypes.h"
#include "office/statistical/SpreadSheet.h"

#include "core/tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

using namespace vc;

class TestOfficeTypes : public QObject {
    Q_OBJECT

private slots:
    void cellFormatDefaultsAndCopies() {
        const TOpenOfficeCF none;
        QVERIFY(!none.IsRotateAngle() && !none.IsWidth() && !none.IsHeight() && !none.IsDataType() &&
                !none.IsFontStyle() && !none.IsFontColor() && !none.IsHorAlignment() && !none.IsVerAlignment() &&
                !none.IsWrapText() && !none.IsMergeCells());
        QCOMPARE(none.Width(), -1.0);
        QCOMPARE(none.Height(), -1.0);
        QCOMPARE(none.MergeCells(), 0);

        const TOpenOfficeCF sized(90, 12, 0.5, TFieldType::ftInteger);
        QVERIFY(sized.IsRotateAngle() && sized.IsWidth() && sized.IsHeight() && sized.IsDataType());
        QVERIFY(!sized.IsFontStyle());

        TOpenOfficeCF coloured(0x0000FF);
        coloured.setMergeCells(2);
        TOpenOfficeCF copy(coloured);
        QVERIFY(copy.IsFontColor());
        QCOMPARE(copy.FontColor(), 0x0000FF);
        QVERIFY(copy.IsMergeCells());
        copy.setMergeCells(0);
        QVERIFY(!copy.IsMergeCells());
        copy.setMergeCells(-3);
        QVERIFY(!copy.IsMergeCells());
        QVERIFY(TOpenOfficeCF(true).IsWrapText());
        QVERIFY(TOpenOfficeCF(ohaRight).IsHorAlignment());
        QVERIFY(TOpenOfficeCF(TOpenFS{ofsBold}).IsFontStyle());
    }

    void fontStyles() {
        QVERIFY(OpenFSToFontStyles(TOpenFS{ofsStrikeOut}).isEmpty());
        QCOMPARE(OpenFSToFontStyles(TOpenFS{ofsBold, ofsItalic}), (TExcelFontStyles{fsBold, fsItalic}));
        QCOMPARE((TOpenFS{ofsBold, ofsStrikeOut}.bits()), std::uint8_t(0b1001));
        QCOMPARE(SwapRedBlue(0x00112233), 0x00332211);
    }

    void arraysTranspose() {
        QVariant v = toVariant(VariantArray2D::fromRows({{1, 2, 3}, {4, 5, 6}}));
        QVERIFY(TransposeArray(v));
        const VariantArray2D* a = arrayOf(v);
        QCOMPARE(a->dim1(), 3);
        QCOMPARE(a->dim2(), 2);
        QCOMPARE(a->at(2, 1).toInt(), 6);
        QVariant notArray = 5;
        QVERIFY(!TransposeArray(notArray));
        QCOMPARE(notArray.toInt(), 5);

        QVariant data = toVariant(VariantArray2D::fromRows({{"a", QVariant()}}));
        uOffice::PrepareCalcDataArray(data);
        QCOMPARE(arrayOf(data)->dim1(), 2);
        QCOMPARE(arrayOf(data)->at(1, 0), QVariant(QString()));
    }

    void treeLevels() {
        const TTreeView flat{THatNode(QStringLiteral("a")), THatNode(QStringLiteral("b"))};
        QCOMPARE(GetMaxTreeLevel(flat), 0);
        QCOMPARE(GetMaxTreeLevel({}), 0);
        const TTreeView deep{THatNode(QStringLiteral("a"), {THatNode(QStringLiteral("b"), {THatNode(QStringLiteral("c"))})}),
                             THatNode(QStringLiteral("d"))};
        QCOMPARE(GetMaxTreeLevel(deep), 2);
        QCOMPARE(LeafCount(deep), 2);
    }

    // The template names of the reports map to our flat ODF files.
    void templateNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("table row") << "suprovid.xlt" << "suprovid.fods";
        QTest::newRow("letter case") << "Military_Persons.XLT" << "military_persons.fods";
        QTest::newRow("text by suffix") << "form_t2.dot" << "form_t2.fodt";
        QTest::newRow("sheet by suffix") << "f20_t1100.xlt" << "f20_t1100.fods";
        QTest::newRow("already ours") << "x.fods" << "x.fods";
    }
    void templateNames() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(output::mappedTemplateName(name), file);
    }

    void templateLookup() {
        const QString dot = vc::test::sourceDir() + QStringLiteral("/Dot");
        QCOMPARE(output::resolveTemplatePath(dot + QStringLiteral("/suprovid.xlt")), dot + QStringLiteral("/suprovid.fods"));
        QCOMPARE(output::resolveTemplatePath(QStringLiteral("C:\\Program\\Dot\\suprovid.xlt")).section(QLatin1Char('/'), -1),
                 QStringLiteral("suprovid.fods")); // a Windows path of the old program: found in Dot
        QVERIFY(output::resolveTemplatePath(QStringLiteral("/nowhere/none.xlt")).isEmpty());
        QVERIFY(output::resolveTemplatePath(QString()).isEmpty());
    }

    // The office reads a paragraph's blanks as one, across a bookmark too (the bookmark holds no
    // text when the template is opened), and drops them at the paragraph's start: "за <year/> рік"
    // loads as "за рік" and prints "за 2025рік". Such a blank must be written <text:s/> in every
    // text template.
    void templateBlanksBesideBookmarks() {
        const QDir dot(vc::test::sourceDir() + QStringLiteral("/Dot"));
        const QStringList files = dot.entryList({QStringLiteral("*.fodt")}, QDir::Files, QDir::Name);
        QVERIFY(files.contains(QStringLiteral("f10poi.fodt")));
        QStringList lost;
        for (const QString& name : files) {
            QFile file(dot.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader x(&file);
            int depth = 0;          // inside a paragraph or heading
            bool blankBefore = true; // the office would drop a blank here
            QString bookmark;        // a bookmark met after a dropped or kept blank
            while (!x.atEnd()) {
                x.readNext();
                const bool text = x.namespaceUri().endsWith(u"text:1.0");
                if (x.isStartElement() && text && (x.name() == u"p" || x.name() == u"h")) {
                    if (depth++ == 0)
                        blankBefore = true, bookmark.clear();
                } else if (x.isEndElement() && text && (x.name() == u"p" || x.name() == u"h")) {
                    --depth;
                } else if (depth == 0) {
                    continue;
                } else if (x.isStartElement() && text && x.name().startsWith(u"bookmark")) {
                    if (blankBefore)
                        bookmark = x.attributes().value(QStringLiteral("text:name")).toString();
                } else if (x.isStartElement() && text &&
                           (x.name() == u"s" || x.name() == u"tab" || x.name() == u"line-break")) {
                    blankBefore = false, bookmark.clear();
                } else if (x.isCharacters()) {
                    for (const QChar c : x.text()) {
                        if (!c.isSpace()) {
                            blankBefore = false, bookmark.clear();
                        } else if (!blankBefore) {
                            blankBefore = true;
                        } else if (!bookmark.isEmpty()) {
                            lost << QStringLiteral("%1 line %2: the blank after \"%3\"").arg(name).arg(x.lineNumber()).arg(bookmark);
                            bookmark.clear();
                        }
                    }
                }
            }
            QVERIFY2(!x.hasError(), qPrintable(name + QStringLiteral(": ") + x.errorString()));
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n')));
    }
};

VC_TEST_GUILESS_MAIN(TestOfficeTypes)
#include "tst_officetypes.moc"

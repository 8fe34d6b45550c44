// The text-document interface on both implementations: TOpenOffice (ODF) and TWord (DOCX),
// against a small template; the stored file is read back.

#include "core/tests/support/TestMain.h"
#include "office/engine/OfficeService.h"
#include "office/office/OpenOffice.h"
#include "office/office/Word.h"
#include "office/tests/OfficeFixture.h"

#include <QImage>
#include <QTest>

using namespace vc;
using namespace vc::test;

namespace {

std::unique_ptr<IOfficeTextDocumentExport> make(const QString& kind) {
    if (kind == u"odf")
        return std::make_unique<TOpenOffice>();
    return std::make_unique<TWord>();
}

StoredText readBack(const QString& kind, const QString& file) {
    return kind == u"odf" ? readOdt(file) : readDocx(file);
}

QVariant rows(const QList<QVariantList>& r) { return toVariant(VariantArray2D::fromRows(r)); }

} // namespace

class TestTextDocument : public QObject {
    Q_OBJECT
    OfficeTestEnv env;

    // Fills the template and returns what was stored.
    StoredText produce(const QString& kind, const std::function<void(IOfficeTextDocumentExport&)>& fill) {
        auto doc = make(kind);
        const bool created = doc->CreateDocumentFromTemplate(officeData(QStringLiteral("letter.dot")));
        if (!created)
            return {};
        fill(*doc);
        const QString before = output::lastStoredDocument();
        if (!doc->DocumentVisible())
            return {};
        const QString file = output::lastStoredDocument();
        if (file == before)
            return {};
        return readBack(kind, file);
    }

private slots:
    void initTestCase() { env.init(); }
    void cleanupTestCase() { env.cleanup(); }


    void storesUnderTheDocumentsFolder_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("OpenOffice") << "odf" << "odt";
        QTest::newRow("MS Office") << "ms" << "docx";
    }
    void storesUnderTheDocumentsFolder() {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        auto doc = make(kind);
        QVERIFY(doc->CreateDocumentFromTemplate(officeData(QStringLiteral("letter.dot"))));
        QVERIFY(doc->DocumentVisible());
        const QFileInfo stored(output::lastStoredDocument());
        QCOMPARE(stored.suffix(), suffix);
        QCOMPARE(stored.absolutePath(), QDir(env.home()).filePath(QStringLiteral("documents")));
        QVERIFY(stored.fileName().startsWith(QLatin1String("letter ")));
        // After DocumentVisible the object holds no document.
        QVERIFY(!doc->DocumentVisible());
        // Both sides answer a call without a document the same way.
        QVERIFY(!doc->ReplaceText(QStringLiteral("<NAZVA>"), QStringLiteral("x"), 10, {}));
    }

    // ReplaceText: every occurrence (OpenOffice) or the first from the selection (Word), with
    // a name holding an apostrophe.
    void replaceText_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("replaced");
        QTest::newRow("OpenOffice: every occurrence") << "odf" << 2;
        QTest::newRow("MS Office: the first occurrence") << "ms" << 1;
    }
    void replaceText() {
        QFETCH(QString, kind);
        QFETCH(int, replaced);
        bool ok = false, missing = true;
        const StoredText t = produce(kind, [&](IOfficeTextDocumentExport& d) {
            ok = d.ReplaceText(QStringLiteral("<KOD_EDRPOU>"), QStringLiteral("01234567"), 12, TOpenFS{ofsBold}) &&
                 d.ReplaceText(QStringLiteral("<NAZVA>"), QStringLiteral("Кам'янець-Подільська лікарня"), 12, {});
            missing = d.ReplaceText(QStringLiteral("<NOT_THERE>"), QStringLiteral("x"), 12, {});
        });
        QVERIFY(ok);
        QCOMPARE(missing, kind == u"odf"); // OpenOffice reports success for a text that is not there
        QCOMPARE(t.plain.count(QStringLiteral("01234567")), replaced);
        QCOMPARE(t.plain.count(QStringLiteral("<KOD_EDRPOU>")), 2 - replaced);
        QVERIFY(t.plain.contains(QStringLiteral("Заклад: Кам'янець-Подільська лікарня, код 01234567.")));
        if (kind == u"ms")
            QVERIFY(t.runWith(QStringLiteral("01234567")).bold);
    }

    void replaceBookmark_data() { officeKinds(); }
    void replaceBookmark() {
        QFETCH(QString, kind);
        bool ok = false, missing = true;
        const StoredText t = produce(kind, [&](IOfficeTextDocumentExport& d) {
            ok = d.ReplaceBookmark(QStringLiteral("CreationDate"), QStringLiteral("01.02.2025"), 14, TOpenFS{ofsBold});
            missing = d.ReplaceBookmark(QStringLiteral("NoSuchMark"), QStringLiteral("x"), 14, {});
        });
        QVERIFY(ok);
        QVERIFY(!missing);
        QVERIFY2(t.plain.contains(QStringLiteral("Дата складання: 01.02.2025кінець рядка.")), qPrintable(t.plain));
        const TextRun run = t.runWith(QStringLiteral("01.02.2025"));
        QVERIFY(run.bold);
        QCOMPARE(run.size, 14.0);
    }

    // FillTextTable below one header row; rows are added as needed; one value that is not an
    // array goes to the first data cell (OpenOffice) or the table's first cell (Word).
    void fillTextTable_data() { officeKinds(); }
    void fillTextTable() {
        QFETCH(QString, kind);
        bool ok = false, single = false, tooFew = true;
        QVariant values = rows({{"Іваненко", "лікар", 1.0},
                                {"Мар'яна Коваль", "медсестра", 0.5},
                                {"Петренко", "санітар", 0.25},
                                {"Сидоренко", "водій", 1.0}});
        const StoredText t = produce(kind, [&](IOfficeTextDocumentExport& d) {
            ok = d.FillTextTable(values, 0, {ohaLeft, ohaLeft, ohaRight}, 9, {}, 1, false);
            QVariant one = QStringLiteral("один");
            single = d.FillTextTable(one, 1, {}, -1, {}, 1, true);
            QVariant any = rows({{"x"}});
            tooFew = d.FillTextTable(any, 1, {}, -1, {}, 5, true); // 3 rows, 5 header rows
        });
        QVERIFY(ok);
        QVERIFY(single);
        QVERIFY(!tooFew);
        QCOMPARE(t.tables.size(), 2);
        const auto& workers = t.tables[0];
        QCOMPARE(workers.size(), 5); // header + 4 data rows
        QCOMPARE(workers[0], (QStringList{"Прізвище", "Посада", "Ставка"}));
        QCOMPARE(workers[2], (QStringList{"Мар'яна Коваль", "медсестра", "0.5"}));
        QCOMPARE(workers[4][0], QStringLiteral("Сидоренко"));
        if (kind == u"odf") {
            // The caller's array is transposed in place.
            QCOMPARE(arrayOf(values)->dim1(), 3);
            QCOMPARE(t.tables[1][1][0], QStringLiteral("один"));
        } else {
            QCOMPARE(arrayOf(values)->dim1(), 4);
            QCOMPARE(t.tables[1][0][0], QStringLiteral("один"));
        }
    }

    void tableColumnsRowsAndCells_data() { officeKinds(); }
    void tableColumnsRowsAndCells() {
        QFETCH(QString, kind);
        bool col = false, rowsOk = false, cellAppend = false, cellZero = false, cellTooFar = true, noTable = true;
        const StoredText t = produce(kind, [&](IOfficeTextDocumentExport& d) {
            col = d.DeleteTableColumn(0, 1);
            rowsOk = d.DeleteTableRows(1, 1, 1); // "а1" row goes
            // Table 1 has 2 rows now: row 2 appends one.
            cellAppend = d.InsertIntoTextTableCell(QStringLiteral("нове"), 1, 0, 2, ohaRight, false, 11, TOpenFS{ofsBold});
            cellZero = d.InsertIntoTextTableCell(QStringLiteral(" 0 "), 1, 1, 2, ohaDefault, false, -1, {});
            cellTooFar = d.InsertIntoTextTableCell(QStringLiteral("x"), 1, 0, 9, ohaDefault, true, -1, {});
            noTable = d.DeleteTableColumn(7, 0);
        });
        QVERIFY(col);
        QVERIFY(rowsOk);
        QVERIFY(cellAppend);
        QVERIFY(cellZero);
        QVERIFY(!cellTooFar);
        QVERIFY(!noTable);
        QCOMPARE(t.tables[0][0], (QStringList{"Прізвище", "Ставка"}));
        const auto& posts = t.tables[1];
        QCOMPARE(posts[1], (QStringList{"а2", "б2"}));
        QCOMPARE(posts[2], (QStringList{"нове", ""}));
        // The failed call appended a row before it failed.
        QCOMPARE(posts.size(), 4);
        QVERIFY(t.runWith(QStringLiteral("нове")).bold);
        QCOMPARE(t.runWith(QStringLiteral("нове")).size, 11.0);
        QVERIFY(env.logText().contains(kind == u"odf" ? QStringLiteral("TOpenOffice.InsertIntoTextTable:")
                                                      : QStringLiteral("TWord.InsertIntoTextTable:")));
    }

    // Word's selection editing: find (the text goes, the selection stays there), type in the
    // selection's font, move, table rows at the selection.
    void wordSelectionEditing() {
        TWord word;
        QVERIFY(word.CreateDocumentFromTemplate(officeData(QStringLiteral("letter.dot"))));
        QVERIFY(word.Find(QStringLiteral("<personnelofficername>"))); // not case-sensitive
        word.FontBold(1);
        word.FontSize(13);
        word.TypeText(QStringLiteral("Мар'яна Коваль"));
        QVERIFY(!word.Find(QStringLiteral("<NOT_THERE>")));
        word.HomeKey();
        QVERIFY(word.Find(QStringLiteral("а1")));
        word.InsertRows(2); // above the selection's row of the second table
        word.FontBold(0);
        word.TypeText(QStringLiteral("п"));
        word.TypeBackspace();
        word.TypeText(QStringLiteral("Р"));
        QVERIFY(word.DocumentVisible());
        const StoredText t = readDocx(output::lastStoredDocument());
        QVERIFY(t.plain.contains(QStringLiteral("Підпис Мар'яна Коваль")));
        QVERIFY(t.runWith(QStringLiteral("Мар'яна Коваль")).bold);
        QCOMPARE(t.runWith(QStringLiteral("Мар'яна Коваль")).size, 13.0);
        QCOMPARE(t.tables[1].size(), 5);
        QCOMPARE(t.tables[1][3][0], QStringLiteral("Р"));
    }

    void imageIntoFrame() {
        QTemporaryDir dir;
        QImage img(40, 60, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        const QString photo = dir.filePath(QStringLiteral("фото 1.png"));
        QVERIFY(img.save(photo));
        bool ok = false, missing = true;
        const StoredText t = produce(QStringLiteral("odf"), [&](IOfficeTextDocumentExport& d) {
            auto& oo = static_cast<TOpenOffice&>(d);
            ok = oo.InsertImageToTextFrame(0, photo);
            missing = oo.InsertImageToTextFrame(0, dir.filePath(QStringLiteral("none.png")));
        });
        QVERIFY(ok);
        QVERIFY(!missing);
        QCOMPARE(t.images, 1);
    }

    // A template that does not exist: false, a log line, no document and no office started
    // for it.
    void missingTemplate_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("logText");
        QTest::newRow("OpenOffice") << "odf" << "TOpenOffice.CreateDocumentFromTemplate: шаблон не знайдено";
        QTest::newRow("MS Office") << "ms" << "TWord.CreateDocumentFromTemplate Error";
    }
    void missingTemplate() {
        QFETCH(QString, kind);
        QFETCH(QString, logText);
        const int starts = output::OfficeService::instance().startCount();
        const QString stored = output::lastStoredDocument();
        auto doc = make(kind);
        QVERIFY(!doc->CreateDocumentFromTemplate(QStringLiteral("/nowhere/no_such_form.dot")));
        QVERIFY(env.logText().contains(logText));
        QVERIFY(!doc->DocumentVisible());
        QCOMPARE(output::lastStoredDocument(), stored);
        QCOMPARE(output::OfficeService::instance().startCount(), starts);
    }
};

VC_TEST_GUILESS_MAIN(TestTextDocument)
#include "tst_textdocument.moc"

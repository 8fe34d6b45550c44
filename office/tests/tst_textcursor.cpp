// The cursor calls order printing uses, on both suite choices: find a marker in a template,
// read its format, type two paragraphs there with a declined name, store, read back in order.

#include "core/tests/support/TestMain.h"
#include "office/engine/OfficeService.h"
#include "office/office/OpenOffice.h"
#include "office/office/TextCursor.h"
#include "office/office/Word.h"
#include "office/tests/OfficeFixture.h"

#include "shell/declension/PersonalName.h"

#include <QTest>

using namespace vc;
using namespace vc::test;

namespace {

QString appointed() {
    // "Призначити Кам'янську Мар'яну ..." — the name in the accusative.
    return TPersonalName::Alter(QStringLiteral("Кам'янська"), gFeminine, cAccusative, awLastName) + QLatin1Char(' ') +
           TPersonalName::Alter(QStringLiteral("Мар'яна"), gFeminine, cAccusative, awName);
}

} // namespace

class TestTextCursor : public QObject {
    Q_OBJECT
    OfficeTestEnv env;

private slots:
    void initTestCase() { env.init(); }
    void cleanupTestCase() { env.cleanup(); }

    void typesAtTheMarker_data() { officeKinds(); }
    void typesAtTheMarker() {
        QFETCH(QString, kind);
        const QString name = appointed();
        QCOMPARE(name, QStringLiteral("Кам'янську Мар'яну"));
        const QString first = QStringLiteral("1. Призначити %1 лікарем-терапевтом.").arg(name);
        const QString second = QStringLiteral("2. Підстава: заява %1.").arg(name);
        TOpenOffice oo;
        TWord word;
        TTextCursor c;
        if (kind == u"odf") {
            QVERIFY(oo.CreateDocumentFromTemplate(officeData(QStringLiteral("order.fodt"))));
            QVERIFY(oo.CreateReplaceDescriptor());
            QVERIFY(oo.ReplaceAll(QStringLiteral("<Номер наказу>"), QStringLiteral("17-к")));
            QVERIFY(oo.CreateCursorPointer());
            QVERIFY(oo.Search(QStringLiteral("<Текст наказу>")));
            c = oo.GetCursorPointer();
        } else {
            QVERIFY(word.CreateDocumentFromTemplate(officeData(QStringLiteral("order.fodt"))));
            QVERIFY(word.ReplaceText(QStringLiteral("<Номер наказу>"), QStringLiteral("17-к"), 12, {}));
            c = word.Selected();
            c.GotoStart();
            QVERIFY(c.Search(QStringLiteral("<Текст наказу>")));
        }
        QVERIFY(c.isValid());
        QCOMPARE(c.Text(), QStringLiteral("<Текст наказу>"));
        const TTextFormat base = c.Format();
        QVERIFY(base.size.has_value());
        QCOMPARE(*base.size, 12.0);
        QVERIFY(!c.Search(QStringLiteral("<Немає такого>")));
        QCOMPARE(c.Text(), QStringLiteral("<Текст наказу>")); // unchanged

        TTextFormat heading;
        heading.bold = true;
        heading.alignment = TParaAlign::Justify;
        c.SetFormat(heading);
        c.TypeText(first);
        c.TypeParagraph();
        TTextFormat plain;
        plain.bold = false;
        c.SetFormat(plain);
        c.TypeText(second);
        QCOMPARE(c.Text(), QString());
        QVERIFY(!c.InsertFile(QStringLiteral("/nonexistent/head.odt")));

        const bool shown = kind == u"odf" ? oo.DocumentVisible() : word.DocumentVisible();
        QVERIFY(shown);
        // The document is let go: so is the cursor.
        QVERIFY(!c.isValid());
        QVERIFY_THROWS_EXCEPTION(output::OfficeError, c.TypeText(QStringLiteral("x")));

        const QString file = output::lastStoredDocument();
        const StoredText t = kind == u"odf" ? readOdt(file) : readDocx(file);
        const QStringList lines = t.plain.split(QLatin1Char('\n'));
        const int at = int(lines.indexOf(first));
        QVERIFY2(at > 0, qPrintable(t.plain));
        QCOMPARE(lines.value(at - 1), QStringLiteral("Наказ № 17-к"));
        QCOMPARE(lines.value(at + 1), second);
        QCOMPARE(lines.value(at + 2), QStringLiteral("Головний лікар"));
        QVERIFY(!t.plain.contains(QStringLiteral("<Текст наказу>")));
        QVERIFY(t.runWith(QStringLiteral("лікарем-терапевтом")).bold);
        QVERIFY(!t.runWith(QStringLiteral("Підстава")).bold);
    }

    // The head of an order from another document: its content goes where the marker was.
    void insertsAnotherDocument() {
        TOpenOffice head;
        QVERIFY(head.CreateDocumentFromTemplate(officeData(QStringLiteral("letter.fodt"))));
        QVERIFY(head.DocumentVisible());
        const QString headFile = output::lastStoredDocument();
        TOpenOffice oo;
        QVERIFY(oo.CreateDocumentFromTemplate(officeData(QStringLiteral("order.fodt"))));
        TTextCursor c = oo.GetTextPointer();
        c.Collapse();
        QVERIFY(c.Search(QStringLiteral("<Номер наказу>")));
        QVERIFY(c.InsertFile(headFile));
        QVERIFY(oo.DocumentVisible());
        const StoredText t = readOdt(output::lastStoredDocument());
        QVERIFY2(t.plain.contains(QStringLiteral("Заклад: <NAZVA>")), qPrintable(t.plain));
        QVERIFY(!t.plain.contains(QStringLiteral("<Номер наказу>")));
        QVERIFY(t.plain.indexOf(QStringLiteral("Заклад:")) < t.plain.indexOf(QStringLiteral("Головний лікар")));
    }

    // Order printing puts a head file kept as a flat document where its marker stands: through
    // the text pointer on the OpenOffice side and the program's selection on the Word side.
    // The inserted text is there in the stored document, in place, with the text around it.
    void insertsAFlatDocument_data() { officeKinds(); }
    void insertsAFlatDocument() {
        QFETCH(QString, kind);
        const QString head = officeData(QStringLiteral("letter.fodt"));
        TOpenOffice oo;
        TWord word;
        TTextCursor c;
        if (kind == u"odf") {
            QVERIFY(oo.CreateDocumentFromTemplate(officeData(QStringLiteral("order.fodt"))));
            c = oo.GetTextPointer();
            c.Collapse();
        } else {
            QVERIFY(word.CreateDocumentFromTemplate(officeData(QStringLiteral("order.fodt"))));
            TWord::TWordApplication app = word.Application();
            QVERIFY(app.ActiveDocument.Content.Text().contains(QStringLiteral("<Номер наказу>")));
            c = app.Selection;
            c.GotoStart();
        }
        QVERIFY(c.Search(QStringLiteral("<Номер наказу>")));
        QVERIFY(c.InsertFile(head));
        QVERIFY(kind == u"odf" ? oo.DocumentVisible() : word.DocumentVisible());
        const QString file = output::lastStoredDocument();
        const StoredText t = kind == u"odf" ? readOdt(file) : readDocx(file);
        QVERIFY2(t.plain.contains(QStringLiteral("Заклад: <NAZVA>, код <KOD_EDRPOU>.")), qPrintable(t.plain));
        QVERIFY2(t.plain.contains(QStringLiteral("Підпис <PersonnelOfficerName>")), qPrintable(t.plain));
        QVERIFY(!t.plain.contains(QStringLiteral("<Номер наказу>")));
        QVERIFY(t.plain.indexOf(QStringLiteral("Заклад:")) < t.plain.indexOf(QStringLiteral("Головний лікар")));
        // Nothing of the conversion stays behind.
        const QStringList left = QDir::temp().entryList({output::OfficeService::leftoverPrefix() + QString::number(QCoreApplication::applicationPid()) +
                                                         QStringLiteral("-insert-*")},
                                                        QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(left, QStringList());
    }
};

VC_TEST_GUILESS_MAIN(TestTextCursor)
#include "tst_textcursor.moc"

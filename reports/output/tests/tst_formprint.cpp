// The printing the statutory forms and the configurable reports share, in both formats and read
// back: the grid from the first data row with numbers as numbers, the grouping and total lines in
// their fonts, the header cells; a template named with a folder is the Dot folder's.

#include "core/tests/support/TestMain.h"
#include "reports/output/FormPrint.h"

#include "office/tests/OfficeFixture.h"

#include "reports/output/tests/SpreadsheetSuites.h"

#include <QTest>

using namespace vc;
using namespace vc::reports;
using namespace vc::test;

namespace {

TMemoryGrid formGrid(const TFormPrintJob& job)
{
    TMemoryGrid g;
    g.addField(QStringLiteral("NAZVA"), TFieldType::ftString);
    g.addField(QStringLiteral("NOM_STR"), TFieldType::ftInteger);
    g.addField(QStringLiteral("STAVKA"), TFieldType::ftFloat);
    g.rows << QVariantList{job.prefixes[lvRegion] + QStringLiteral("Кам'янець-Подільська"), 1, 12.5}
           << QVariantList{job.prefixes[lvInstitution] + QStringLiteral("Лікарня"), 1, 12.5}
           << QVariantList{QStringLiteral("Лікарі"), 2, 4.25}
           << QVariantList{QStringLiteral("Усього посад"), 3, 16.75};
    return g;
}

} // namespace

class TstFormPrint : public QObject {
    Q_OBJECT
    OfficeTestEnv env;

private slots:
    void initTestCase() { env.init(); }
    void cleanupTestCase() { env.cleanup(); }

    void fonts()
    {
        TFormPrintJob job;
        job.levelFonts[lvInstitution] = lfItalic;
        QCOMPARE(FormLineFont(job, QStringLiteral("УСЬОГО ПОСАД за установою")), int(lfBold));
        QCOMPARE(FormLineFont(job, QStringLiteral("вcьoгo: 5")), int(lfBold));
        QCOMPARE(FormLineFont(job, job.prefixes[lvInstitution] + QStringLiteral("Лікарня")), int(lfItalic));
        QCOMPARE(FormLineFont(job, QStringLiteral("        рядок")), -1);
        job.rowList = QStringLiteral("1,2");
        QCOMPARE(FormLineFont(job, QStringLiteral("        рядок")), int(lfBold));
        QCOMPARE(FormLineFont(job, QStringLiteral("Лікарі")), -1);
    }

    void form_data() { spreadsheetSuites(); }
    void form()
    {
        QFETCH(int, suite);
        TFormPrintJob job;
        job.firstDataRow = 6;
        job.templatePath = QStringLiteral("C:\\Шаблони\\ukompl.xlt");
        job.conditionRow = 4;
        job.conditionText = QStringLiteral("(Підрозділ: Відділення здоров'я)");
        job.institutionName = QStringLiteral("Лікарня ім. Кам'янецького");
        job.periodShown = true;
        job.date1 = QDate(2026, 1, 1);
        job.date2 = QDate(2026, 12, 31);
        job.printedAt = QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7));
        TMemoryGrid g = formGrid(job);
        QVERIFY(PrintFormReportCalc(g, job, suite));
        const QString f = output::lastStoredDocument();
        const StoredSheet s = suite == 2 ? readXlsx(f) : readOds(f);
        QCOMPARE(s.text(0, 0), job.institutionName);
        QCOMPARE(s.text(0, 1), QStringLiteral("Дата друку: 15.12.2026 (09:05:07)"));
        QCOMPARE(s.text(2, 0), QStringLiteral("Період звіту: з 01.01.2026 по 31.12.2026"));
        QCOMPARE(s.text(0, 3), job.conditionText);
        QCOMPARE(s.text(0, 5).trimmed(), QStringLiteral("Кам'янець-Подільська"));
        QVERIFY(s.at(0, 5).bold);
        QVERIFY(s.at(2, 6).bold);     // the institution's whole line
        QVERIFY(!s.at(0, 7).bold);    // an ordinary line keeps the template's font
        QVERIFY(s.at(0, 8).bold);     // "Усього посад"
        QVERIFY(s.at(2, 7).isNumber);
        QCOMPARE(s.at(2, 7).number, 4.25);
        QCOMPARE(s.at(1, 8).number, 3.0);
    }

    void lineStyles()
    {
        TFormPrintJob job;
        job.levelFonts[lvSubdivision] = lfItalic | lfUnderline;
        const QString sub = job.prefixes[lvSubdivision] + QStringLiteral("Терапевтичне відділення");
        QCOMPARE(FormLineStyle(job, sub).font, int(lfItalic | lfUnderline));
        QVERIFY(FormLineStyle(job, sub).noWrap);
        QCOMPARE(FormLineStyle(job, QStringLiteral("усього посад")).font, int(lfBold));
        // a chosen report row is larger only when rows were chosen; else it is left alone
        QCOMPARE(FormLineStyle(job, QStringLiteral("        1.1 Лікарі")).font, -1);
        job.rowList = QStringLiteral("1");
        QVERIFY(FormLineStyle(job, QStringLiteral("        1.1 Лікарі")).size12);
        QVERIFY(!FormLineStyle(job, sub).size12); // the subdivision's rule comes first
    }

    // The statutory form through the Microsoft suite's path: the columns' number formats,
    // alignment, the journals' date cell, long texts cut, an empty result still a form.
    void workbook()
    {
        TFormPrintJob job;
        job.firstDataRow = 16; // below the journal's column titles
        job.templatePath = QStringLiteral("grn_prin.xlt");
        job.conditionRow = 4;
        job.conditionText = QStringLiteral("(Стать: жіноча)");
        job.institutionName = QStringLiteral("Кам'янець-Подільська міська лікарня");
        job.dateShown = true;
        job.centre = true;
        job.printedAt = QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7));
        TMemoryGrid g;
        g.addField(QStringLiteral("NAZVA"), TFieldType::ftString);
        g.addField(QStringLiteral("KOL"), TFieldType::ftInteger);
        g.addField(QStringLiteral("STAVKA"), TFieldType::ftFloat);
        g.addField(QStringLiteral("HIDDEN"), TFieldType::ftString, QString(), false);
        const QString longText(2000, QChar(u'ї'));
        g.rows << QVariantList{job.prefixes[lvSubdivision] + QStringLiteral("Хірургія"), 4, 2.5, QStringLiteral("x")}
               << QVariantList{longText, 0, 0.0, QStringLiteral("x")}
               << QVariantList{QStringLiteral("Усього посад"), 4, 2.5, QStringLiteral("x")};
        QVERIFY(PrintFormReport(g, job, 2));
        const StoredSheet s = readXlsx(output::lastStoredDocument());
        QCOMPARE(s.text(0, 0), job.institutionName);
        QCOMPARE(s.text(0, 1), QStringLiteral("Дата друку: 15.12.2026 (09:05:07)"));
        QCOMPARE(s.text(3, 0), QStringLiteral("Дата звіту: ..."));  // D1 in the journals
        QCOMPARE(s.text(0, 3), job.conditionText);
        const int top = 15;
        QCOMPARE(s.text(0, top).trimmed(), QStringLiteral("Хірургія"));
        QCOMPARE(s.text(0, top + 1).size(), 911);
        QVERIFY(s.text(0, top + 1).endsWith(QStringLiteral("ї...")));
        QVERIFY(s.at(1, top).isNumber);
        QCOMPARE(s.at(1, top).number, 4.0);
        QCOMPARE(s.at(1, top).numberFormat.remove(QLatin1Char('\\')), QStringLiteral("0;-0;;@")); // the file escapes the minus
        QCOMPARE(s.at(2, top).numberFormat, QStringLiteral("0.00"));
        QCOMPARE(s.at(2, top).number, 2.5);
        QCOMPARE(s.at(1, top).horizontal, QStringLiteral("center"));
        QCOMPARE(s.at(2, top).horizontal, QStringLiteral("right"));
        QCOMPARE(s.at(0, top).horizontal, QStringLiteral("left"));
        QVERIFY(s.at(0, top + 1).wrap);
        QVERIFY(!s.at(0, top).wrap);  // a subdivision's own cell
        QVERIFY(s.at(0, top).bold);   // its font, bold by default
        QVERIFY(!s.at(0, top + 1).bold);
        QVERIFY(s.at(1, top + 2).bold);  // "Усього посад" from its column on
        QVERIFY(s.at(0, top).borderLeft && s.at(2, top + 2).borderBottom);
        QVERIFY(s.text(3, top).isEmpty()); // a hidden column is not printed

        TMemoryGrid empty;
        empty.addField(QStringLiteral("NAZVA"), TFieldType::ftString);
        QVERIFY(PrintFormReport(empty, job, 2));
        const StoredSheet e = readXlsx(output::lastStoredDocument());
        QCOMPARE(e.text(0, 0), job.institutionName);
        QVERIFY(e.text(0, top).isEmpty());
    }

    void calcChosen()
    {
        TFormPrintJob job;
        job.firstDataRow = 6;
        job.institutionName = QStringLiteral("Лікарня");
        TMemoryGrid g = formGrid(job);
        QVERIFY(PrintFormReport(g, job, 1));
        QVERIFY(output::lastStoredDocument().endsWith(QStringLiteral(".ods")));
        QVERIFY(!PrintFormReport(g, job, 0)); // no suite: nothing printed
    }

    void configurable()
    {
        TMemoryGrid g;
        g.addField(QStringLiteral("FIO"), TFieldType::ftString);
        g.addField(QStringLiteral("STAVKA"), TFieldType::ftFloat);
        g.rows << QVariantList{QStringLiteral("Мар'яна"), 0.5};
        QVERIFY(PrintConfigurableReportCalc(g, 4, QString(), QStringLiteral("Мій звіт"), 1,
                                            QDateTime(QDate(2026, 2, 3), QTime(1, 2, 3))));
        const StoredSheet s = readOds(output::lastStoredDocument());
        QCOMPARE(s.text(0, 0), QStringLiteral("Мій звіт"));
        QCOMPARE(s.text(0, 1), QStringLiteral("Дата друку: 03.02.2026"));
        QCOMPARE(s.text(0, 4), QStringLiteral("Мар'яна"));
        QCOMPARE(s.at(1, 4).number, 0.5);
    }

    // A report without a template of its own: its name over the date and the institution, the
    // columns' titles over the rows, on the sheet "Звіт", in either suite.
    void configurableWithoutTemplate_data() { spreadsheetSuites(); }
    void configurableWithoutTemplate()
    {
        QFETCH(int, suite);
        TMemoryGrid g;
        g.addField(QStringLiteral("FIO"), TFieldType::ftString, QStringLiteral("Прізвище, ім'я, по батькові"));
        g.addField(QStringLiteral("STAVKA"), TFieldType::ftFloat, QStringLiteral("Ставка"));
        g.rows << QVariantList{QStringLiteral("Мар'яна"), 0.5} << QVariantList{QStringLiteral("Ігор"), 1.0};
        QVERIFY(PrintConfigurableReportCalc(g, 9, QString(), QStringLiteral("Лікарня № 1"), suite,
                                            QDateTime(QDate(2026, 2, 3), QTime(1, 2, 3)), QDate(2026, 1, 31), false,
                                            QStringLiteral("Кадри за віком")));
        const QString file = output::lastStoredDocument();
        const StoredSheet s = suite == 1 ? readOds(file) : readXlsx(file);
        QCOMPARE(s.text(0, 0), QStringLiteral("Кадри за віком"));
        QCOMPARE(s.text(0, 1), QStringLiteral("Дата друку: 03.02.2026"));
        QCOMPARE(s.text(0, 2), QStringLiteral("Лікарня № 1"));
        QCOMPARE(s.text(0, 3), QStringLiteral("Прізвище, ім'я, по батькові"));
        QCOMPARE(s.text(1, 3), QStringLiteral("Ставка"));
        QCOMPARE(s.text(0, 4), QStringLiteral("Мар'яна"));
        QCOMPARE(s.at(1, 5).number, 1.0);
        const QByteArray sheets = suite == 1 ? zipEntry(file, QStringLiteral("content.xml")) : zipEntry(file, QStringLiteral("xl/workbook.xml"));
        QVERIFY2(sheets.contains(QStringLiteral("name=\"Звіт\"").toUtf8()), sheets.left(400).constData());
    }
};

VC_TEST_MAIN(TstFormPrint)
#include "tst_formprint.moc"

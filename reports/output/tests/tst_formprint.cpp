// The printing the statutory forms and the configurable reports share, in both formats and read
// back: the grid from the first data row with numbers as numbers, the grouping and total lines in
// their fonts, the header cells; a template named with a folder is the Dot folder's.

#include "core/tests/support/TestMain.h"
#include "reports/output/FormPrint.h"

#include "office/tests/OfficeFixture.h"

#include <QtTest>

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

    void form_data()
    {
        QTest::addColumn<int>("suite");
        QTest::newRow("ODS") << 1;
        QTest::newRow("XLSX") << 2;
    }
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
        QCOMPARE(s.text(0, 3), QStringLiteral("Мар'яна"));
        QCOMPARE(s.at(1, 3).number, 0.5);
    }
};

VC_TEST_MAIN(TstFormPrint)
#include "tst_formprint.moc"

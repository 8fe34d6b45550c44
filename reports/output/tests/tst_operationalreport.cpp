// The operational lists printed into their templates in both formats, read back: the title,
// the institution and the print date in column A, the data under the template's column titles,
// numbers as numbers, a group-heading row bold and merged over the columns after the first.

#include "core/tests/support/TestMain.h"
#include "reports/output/OperationalReport.h"

#include "office/engine/Templates.h"
#include "office/tests/OfficeFixture.h"

#include "reports/output/tests/SpreadsheetSuites.h"

#include <QTest>

using namespace vc;
using namespace vc::reports;
using namespace vc::test;

class TstOperationalReport : public QObject {
    Q_OBJECT
    OfficeTestEnv env;

private slots:
    void initTestCase() { env.init(); }
    void cleanupTestCase() { env.cleanup(); }

    void ageList_data() { spreadsheetSuites(); }
    void ageList()
    {
        QFETCH(int, suite);
        TMemoryGrid g;
        g.addField(QStringLiteral("NOM_PP"), TFieldType::ftInteger);
        g.addField(QStringLiteral("name"), TFieldType::ftString);
        g.addField(QStringLiteral("TabNumber"), TFieldType::ftString);
        g.addField(QStringLiteral("postname"), TFieldType::ftString);
        g.addField(QStringLiteral("Sex"), TFieldType::ftString);
        g.addField(QStringLiteral("BirthDate"), TFieldType::ftDate);
        g.addField(QStringLiteral("Age"), TFieldType::ftInteger);
        g.addField(QStringLiteral("style"), TFieldType::ftInteger, {}, false);
        g.rows << QVariantList{QVariant(), QStringLiteral("Відділення здоров'я"), QString(), QString(), QString(), QVariant(), QVariant(), 1}
               << QVariantList{1, QStringLiteral("Кам'янець Мар'яна"), QStringLiteral("0012"), QStringLiteral("лікар"),
                               QStringLiteral("жіноча"), QDate(1970, 2, 3), 56, 0}
               << QVariantList{2, QStringLiteral("Петренко Олег"), QStringLiteral("0013"), QStringLiteral("медбрат"),
                               QStringLiteral("чоловіча"), QDate(1999, 12, 31), 0, 0};
        g.shown.insert({1, 5}, QStringLiteral("3 лютого 1970"));
        const QDateTime at(QDate(2026, 12, 15), QTime(10, 0));
        QVERIFY(PrintOperationalReport(g, QStringLiteral("Лікарня ім. Кам'янецького"), TReportOperationalType::roAgeList, {}, suite, at));
        const QString f = output::lastStoredDocument();
        const StoredSheet s = suite == 2 ? readXlsx(f) : readOds(f);
        QCOMPARE(s.text(0, 0), QStringLiteral("Лікарня ім. Кам'янецького"));
        QCOMPARE(s.text(0, 1), QStringLiteral("Дата друку: 15.12.2026"));
        QCOMPARE(s.text(0, 2), QStringLiteral("Списки по віку"));
        QCOMPARE(s.text(1, 4), QStringLiteral("Прізвище, ім'я, по батькові")); // the template's titles kept
        QCOMPARE(s.text(1, 5), QStringLiteral("Відділення здоров'я"));
        QVERIFY(s.at(1, 5).bold);
        QVERIFY(s.hasMerge(QStringLiteral("B6:G6")));
        QVERIFY(s.at(0, 6).isNumber);
        QCOMPARE(s.at(0, 6).number, 1.0);
        QCOMPARE(s.text(1, 6), QStringLiteral("Кам'янець Мар'яна"));
        QCOMPARE(s.text(5, 6), QStringLiteral("3 лютого 1970")); // shown as the grid shows it
        QCOMPARE(s.text(5, 7), QStringLiteral("31.12.1999"));
        QVERIFY(s.at(6, 6).isNumber);
        QCOMPARE(s.at(6, 6).number, 56.0);
        QVERIFY(s.at(6, 7).isNumber); // an age of 0 is a number, not an empty cell
        QCOMPARE(s.at(6, 7).number, 0.0);
        QVERIFY(!s.at(1, 6).bold);
    }

    // Each list has its template, its columns and its title; the children's list names the date.
    void lists()
    {
        using K = TReportOperationalType;
        for (K k : {K::roAgeList, K::roBirthList, K::roTemporarilyAway, K::roTemporarilyWork, K::roChildren, K::roChangeList,
                    K::roAttestation, K::roQualification}) {
            const TOperationalList l = OperationalList(k, QDate(2026, 1, 2));
            QVERIFY(!output::dotTemplate(l.templateName).isEmpty());
            QVERIFY(l.fields.size() >= 7);
            QCOMPARE(l.fields.first(), QStringLiteral("NOM_PP"));
        }
        QCOMPARE(OperationalList(K::roChildren, QDate(2026, 1, 2)).title, QStringLiteral("Список дітей на дату: 02.01.2026"));
        QCOMPARE(OperationalList(K::roQualification).startRow, 5);
        QCOMPARE(OperationalList(K::roTemporarilyAway).orientation, opoLandscape);
    }
};

VC_TEST_MAIN(TstOperationalReport)
#include "tst_operationalreport.moc"

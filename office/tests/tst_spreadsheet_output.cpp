// Core's spreadsheet output served by the office: titled blocks and a table under a multi-level
// head on the side the setting chooses (XLSX or ODS, stored and read back), a described sheet
// (merges, bold, borders, widths) as a workbook, nothing for a setting of neither side, and the
// messages when the office is missing; asked beforehand, the output says whether it can show a
// table at all.

#include "core/tests/support/TestMain.h"
#include "office/engine/OfficeService.h"
#include "office/export/SpreadsheetOutputOffice.h"
#include "office/tests/OfficeFixture.h"

#include "core/hooks/MessageDialog.h"
#include "core/hooks/SpreadsheetOutput.h"
#include "core/settings/Settings.h"

#include <QTest>

using namespace vc;
using namespace vc::test;

namespace {

void preferSuiteSpreadsheetOutput(int itemIndex) { TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, itemIndex); }

// Where a text stands on a stored sheet: (col, row), 0-based; (-1, -1) when nowhere.
QPair<int, int> find(const StoredSheet& s, const QString& text) {
    for (auto it = s.cells.begin(); it != s.cells.end(); ++it)
        if (it.value().text == text)
            return it.key();
    return {-1, -1};
}

QList<TSheetBlock> twoBlocks() {
    return {TSheetBlock{QString(), {{"Повна назва закладу", "Лікарня Кам'янець-Подільського"}, {"", ""}}},
            TSheetBlock{"Акредитаційний сертифікат", {{"Дані відсутні", ""}, {"", ""}}}};
}

THeadedTable smallTable() {
    THeadedTable t;
    t.header = {TSheetHeading("Область"), TSheetHeading("Район", 25),
                TSheetHeading("К-ть записів в реестрі", -1, 0,
                              {TSheetHeading("Підрозділи", -1, 90), TSheetHeading("Накази", -1, 90)})};
    t.rows = {{"3", "м. Кам'янець-Подільський", "4", "0"}, {"1", "Барський", "", ""}};
    t.sheetName = "Інформація про ЛПЗ";
    t.msOrientation = 2;
    t.ooLandscape = true;
    t.pagesWide = 1;
    return t;
}

} // namespace

class TestSpreadsheetOutput : public QObject {
    Q_OBJECT
    OfficeTestEnv env;
    QStringList messages;

private slots:
    void initTestCase() {
        env.initTelling(messages, [](const MessageRequest&) { return int(mrOk); });
        output::RegisterOfficeSpreadsheetOutput();
    }
    void cleanupTestCase() {
        SetSpreadsheetOutput(nullptr);
        env.cleanupTelling();
    }
    void init() { messages.clear(); }

    void sides_data() {
        QTest::addColumn<int>("preference");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("MS Office") << 0 << "xlsx";
        QTest::newRow("OpenOffice.org") << 1 << "ods";
    }
    void sides() {
        QFETCH(int, preference);
        QFETCH(QString, suffix);
        preferSuiteSpreadsheetOutput(preference);
        QVERIFY(SpreadsheetOutput()->IsAvailable());
        auto read = [&] {
            const QString file = output::lastStoredDocument();
            return QFileInfo(file).suffix() == u"ods" ? readOds(file) : readXlsx(file);
        };

        QVERIFY(SpreadsheetOutput()->PrintBlocks(twoBlocks(), "Інформація про ЛПЗ"));
        QCOMPARE(QFileInfo(output::lastStoredDocument()).suffix(), suffix);
        StoredSheet s = read();
        const auto key = find(s, "Повна назва закладу");
        QVERIFY(key.first == 0);
        QCOMPARE(s.text(1, key.second), QString("Лікарня Кам'янець-Подільського"));
        const auto title = find(s, "Акредитаційний сертифікат");
        QVERIFY(title.first == 0 && title.second > key.second + 1);
        QVERIFY(s.at(0, title.second).bold);
        QCOMPARE(s.text(0, title.second + 1), QString("Дані відсутні"));

        QVERIFY(SpreadsheetOutput()->PrintTable(smallTable()));
        QCOMPARE(QFileInfo(output::lastStoredDocument()).suffix(), suffix);
        s = read();
        QCOMPARE(s.text(0, 0), QString("Область"));
        QCOMPARE(s.text(2, 0), QString("К-ть записів в реестрі"));
        QVERIFY(s.hasMerge("C1:D1"));
        QVERIFY(s.hasMerge("A1:A2"));
        QCOMPARE(s.text(3, 1), QString("Накази"));
        QCOMPARE(s.at(3, 1).rotation, 90);
        QCOMPARE(s.text(1, 2), QString("м. Кам'янець-Подільський"));
        QCOMPARE(s.text(1, 3), QString("Барський"));
        QVERIFY(s.at(1, 3).borderBottom);
        QVERIFY(s.landscape);
        QVERIFY(messages.isEmpty());
    }

    // The correction protocol: a workbook whatever the setting.
    void describedSheet() {
        preferSuiteSpreadsheetOutput(1);
        TPlainSheet sheet;
        sheet.name = "Протокол корегування";
        sheet.setText(1, 1, "Штатний розпис");
        sheet.merge({1, 1, 1, 3});
        sheet.setText(2, 1, "Підрозділ");
        sheet.setText(2, 2, "Назва");
        sheet.setText(2, 3, "Вилучено");
        sheet.setBold({1, 1, 2, 3});
        sheet.setCentred({1, 1, 2, 3});
        sheet.setText(3, 1, "Кардіологія");
        sheet.setText(3, 2, "Лікар-кардіолог");
        sheet.setText(3, 3, "так");
        sheet.setBorders({1, 1, 3, 3});
        sheet.setColumnWidth(2, 50);
        QVERIFY(SpreadsheetOutput()->ShowSheet(sheet));
        const QString file = output::lastStoredDocument();
        QCOMPARE(QFileInfo(file).suffix(), QString("xlsx"));
        const StoredSheet s = readXlsx(file);
        QCOMPARE(s.text(0, 0), QString("Штатний розпис"));
        QVERIFY(s.hasMerge("A1:C1"));
        QVERIFY(s.at(2, 1).bold);
        QCOMPARE(s.at(2, 1).horizontal, QString("center"));
        QVERIFY(!s.at(1, 2).bold);
        QCOMPARE(s.text(1, 2), QString("Лікар-кардіолог"));
        QVERIFY(s.at(2, 2).borderRight && s.at(0, 2).borderLeft);
        QVERIFY(s.colWidths.value(1) > s.colWidths.value(0));
    }

    // A setting of neither side: nothing is made and nothing said.
    void neitherSide() {
        preferSuiteSpreadsheetOutput(2);
        QVERIFY(!SpreadsheetOutput()->IsAvailable());
        const QString before = output::lastStoredDocument();
        QVERIFY(!SpreadsheetOutput()->PrintBlocks(twoBlocks(), "Інформація про ЛПЗ"));
        QVERIFY(!SpreadsheetOutput()->PrintTable(smallTable()));
        QCOMPARE(output::lastStoredDocument(), before);
        QVERIFY(messages.isEmpty());
    }

    void officeMissing_data() {
        QTest::addColumn<int>("preference");
        QTest::addColumn<QString>("message");
        QTest::newRow("MS Office") << 0 << "MS Excel в системі не знайдено";
        QTest::newRow("OpenOffice.org") << 1 << "OpenOffice.org Calc в системі не знайдено";
    }
    void officeMissing() {
        QFETCH(int, preference);
        QFETCH(QString, message);
        preferSuiteSpreadsheetOutput(preference);
        output::OfficeService::setProgramPath(QStringLiteral("/nonexistent/soffice.bin"));
        struct Restore {
            ~Restore() { output::OfficeService::setProgramPath(QString()); }
        } restore;
        // asked beforehand, the output says it cannot show a table, and tells nothing
        QVERIFY(!SpreadsheetOutput()->IsAvailable());
        QVERIFY(messages.isEmpty());
        const QString before = output::lastStoredDocument();
        QVERIFY(!SpreadsheetOutput()->PrintBlocks(twoBlocks(), "Інформація про ЛПЗ"));
        QVERIFY(!SpreadsheetOutput()->PrintTable(smallTable()));
        QVERIFY(!SpreadsheetOutput()->ShowSheet(TPlainSheet()));
        QCOMPARE(messages, (QStringList{message, message, "Помилка під час запуску Excel"}));
        QCOMPARE(output::lastStoredDocument(), before);
    }
};

VC_TEST_MAIN(TestSpreadsheetOutput)
#include "tst_spreadsheet_output.moc"

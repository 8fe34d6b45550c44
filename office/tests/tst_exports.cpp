// The suite choice and the grid exports built on it: the choice by the setting, a grid to either
// suite with the user's row kept, a grid into the database-formation template, and the Print
// action of a real grid (a data set in a table view) through core's grid routines.

#include "core/tests/support/TestMain.h"
#include "office/export/SuiteChoice.h"
#include "office/grid/GridToExcel.h"
#include "office/tests/OfficeFixture.h"
#include "office/ui/GridExportRegistration.h"

#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/Settings.h"
#include "core/tests/support/TestDatabase.h"
#include "core/ui/GridRoutines.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace vc;
using namespace vc::test;

namespace {

void preferSuite(int itemIndex) { TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, itemIndex); }

MemGrid smallGrid() {
    MemGrid g;
    g.addField(QStringLiteral("NAZVA"), TFieldType::ftString, QStringLiteral("Назва"));
    g.addField(QStringLiteral("ZAPISIV"), TFieldType::ftInteger, QStringLiteral("Записів"));
    g.addField(QStringLiteral("SUMA"), TFieldType::ftFloat, QStringLiteral("Сума"));
    g.addField(QStringLiteral("PRIORITET"), TFieldType::ftString, QStringLiteral("Пріоритет"));
    g.addField(QStringLiteral("SECRET"), TFieldType::ftString, QStringLiteral("Таємне"), false);
    g.rows << QVariantList{QStringLiteral("REG_KADR_PD"), 120, 0.0, QStringLiteral("001.020"), QStringLiteral("x")}
           << QVariantList{QStringLiteral("Кам'янець-Подільський"), 0, 12.5, QStringLiteral("002"), QStringLiteral("y")}
           << QVariantList{QStringLiteral("DIC_SPEC"), 7, 1.25, QStringLiteral("002.001"), QStringLiteral("z")};
    g.current = 1;
    return g;
}

} // namespace

class TestExports : public QObject {
    Q_OBJECT
    OfficeTestEnv env;
    QStringList messages;

private slots:
    void initTestCase() {
        env.initTelling(messages, [](const MessageRequest&) { return int(mrYes); });
    }
    void cleanupTestCase() {
        SetGridExportHandler({});
        env.cleanupTelling();
    }
    void init() { messages.clear(); }

    // With the office installed: the preference decides, without any question.
    void choice_data() {
        QTest::addColumn<int>("preference");
        QTest::addColumn<int>("code");
        QTest::newRow("MS Office") << 0 << 2;
        QTest::newRow("OpenOffice.org") << 1 << 1;
        QTest::newRow("unknown value: Microsoft") << 5 << 2;
    }
    void choice() {
        QFETCH(int, preference);
        QFETCH(int, code);
        preferSuite(preference);
        QCOMPARE(ChooseTextApplication(), code);
        QCOMPARE(ChooseSpreadsheetApplication(), code);
        QCOMPARE(ChooseExportApplication(), code);
        QVERIFY(messages.isEmpty());
    }

    // A grid to the chosen suite: the visible columns only, the user's row kept.
    void gridToSpreadsheet_data() {
        QTest::addColumn<int>("preference");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("OpenOffice.org") << 1 << "ods";
        QTest::newRow("MS Office") << 0 << "xlsx";
    }
    void gridToSpreadsheet() {
        QFETCH(int, preference);
        QFETCH(QString, suffix);
        preferSuite(preference);
        MemGrid g = smallGrid();
        QVERIFY(ExportGridToSpreadsheet(g, nullptr, 0, QStringLiteral("Звіт")));
        QCOMPARE(g.current, 1);
        QCOMPARE(g.disabled, 0);
        const QString file = output::lastStoredDocument();
        QCOMPARE(QFileInfo(file).suffix(), suffix);
        const StoredSheet s = suffix == u"ods" ? readOds(file) : readXlsx(file);
        QCOMPARE(s.text(0, 0), QStringLiteral("Назва"));
        QCOMPARE(s.text(3, 0), QStringLiteral("Пріоритет"));
        QCOMPARE(s.text(4, 0), QString());
        QCOMPARE(s.text(0, 2), QStringLiteral("Кам'янець-Подільський"));
        // The priority for display, in either file.
        QCOMPARE(s.text(3, 1), QStringLiteral("1.20"));
        QCOMPARE(s.at(1, 1).number, 120.0);
    }

    // The database-formation template: the header cells, the data from row 12, the footer
    // under the data after one empty row.
    void gridIntoTemplate() {
        MemGrid g = smallGrid();
        QVERIFY(ExportGridToCalcTemplate(12, g, QStringLiteral("suprovid.xlt"), QStringLiteral("Підпис: Мар'яна Коваль"),
                                         QStringLiteral("01.02.2025"), QStringLiteral("Хмельницька"), QString(),
                                         QStringLiteral("Кам'янець-Подільський"), QStringLiteral("Міська лікарня №1")));
        const StoredSheet s = readOds(output::lastStoredDocument());
        QCOMPARE(s.text(0, 8), QStringLiteral("(станом на: 01.02.2025р.)"));
        QCOMPARE(s.text(1, 1), QStringLiteral("Хмельницька"));
        QCOMPARE(s.text(1, 2), QString());
        QCOMPARE(s.text(1, 3), QStringLiteral("Кам'янець-Подільський"));
        QCOMPARE(s.text(1, 4), QStringLiteral("Міська лікарня №1"));
        QCOMPARE(s.text(0, 0), QStringLiteral("Супровідний лист до бази даних закладу"));
        QCOMPARE(s.text(0, 11), QStringLiteral("REG_KADR_PD")); // sheet row 12
        QCOMPARE(s.text(0, 13), QStringLiteral("DIC_SPEC"));
        QCOMPARE(s.text(2, 11), QString());                // a zero is an empty cell
        QCOMPARE(s.text(1, 15), QStringLiteral("Підпис: Мар'яна Коваль"));
        QCOMPARE(s.text(1, 14), QString());

        QVERIFY(ExportGridToCalcTemplate(13, g, QStringLiteral("military_persons.xlt"), QString(), QString(), QString(),
                                         QString(), QString(), QString()));
        const StoredSheet m = readOds(output::lastStoredDocument());
        QCOMPARE(m.text(0, 8), QStringLiteral("(станом на: %1р.)").arg(shortDateText(QDate::currentDate())));
        QCOMPARE(m.text(0, 12), QStringLiteral("REG_KADR_PD"));

        QVERIFY(!ExportGridToCalcTemplate(12, g, QStringLiteral("no_such_template.xlt"), {}, {}, {}, {}, {}, {}));
        QCOMPARE(messages, QStringList{QStringLiteral("Помилка під час експорту звіту")});
    }

    // The database-formation report on the Microsoft side.
    void databaseFormationToExcel() {
        MemGrid g = smallGrid();
        ExportDatabaseFormation2Exel(12, 0, g, QStringLiteral("suprovid.xlt"), QStringLiteral("Підпис"), QString(),
                                     QStringLiteral("Хмельницька"), QString(), QString(), QStringLiteral("Лікарня"));
        const StoredSheet s = readXlsx(output::lastStoredDocument());
        QCOMPARE(s.text(1, 1), QStringLiteral("Хмельницька"));
        QCOMPARE(s.text(1, 4), QStringLiteral("Лікарня"));
        QCOMPARE(s.text(0, 11), QStringLiteral("REG_KADR_PD"));
        QCOMPARE(s.at(1, 11).number, 120.0);
        QCOMPARE(s.text(1, 15), QStringLiteral("Підпис"));
    }

    // The Print action of a list window: a data set in a table view, through core's grid
    // routines, once the office layer is registered.
    void printActionOfAGrid() {
        ScratchDatabase scratch;
        db::Database database(scratch.params());
        database.attach();
        {
            db::Transaction tr(database);
            database.executeImmediate(tr, QStringLiteral("create table pos (id integer not null primary key, nazva varchar(60), "
                                                         "stavka numeric(5,2), secret varchar(10))"));
            tr.commit();
        }
        db::Transaction tr(database);
        {
            db::Query ins(database, tr);
            ins.prepare(QStringLiteral("insert into pos (id, nazva, stavka, secret) values (:id, :nazva, :stavka, 'x')"));
            const QStringList names{QStringLiteral("Лікар-хірург"), QStringLiteral("Сестра Мар'яна"), QStringLiteral("Ґардеробник")};
            for (int i = 0; i < names.size(); ++i) {
                ins.setParam(QStringLiteral("id"), i + 1);
                ins.setParam(QStringLiteral("nazva"), names[i]);
                ins.setParam(QStringLiteral("stavka"), QVariant::fromValue(db::Decimal(100 - 25 * i, 2)));
                ins.execute();
            }
        }
        db::DataSet ds(database, tr);
        ds.setSelectSql(QStringLiteral("select * from pos order by id"));
        ds.open();
        ds.setRecNo(2);
        db::DataSetModel model(&ds);
        model.setColumns({db::DataSetColumn(QStringLiteral("NAZVA"), QStringLiteral("Посада")),
                          db::DataSetColumn(QStringLiteral("STAVKA"), QStringLiteral("Ставка")),
                          db::DataSetColumn(QStringLiteral("SECRET"), QStringLiteral("Приховано"))});
        QTableView view;
        view.setModel(&model);
        view.setColumnHidden(2, true);

        SetGridExportHandler({});
        QVERIFY(!ExportGridToOffice(&ds, &view, 0)); // no office layer yet: refused
        QCOMPARE(messages, QStringList{GridExportUnavailableMessage()});

        output::RegisterOfficeGridExport();
        preferSuite(1);
        QVERIFY(ExportGridToOffice(&ds, &view, 0));
        QCOMPARE(ds.recNo(), 2);
        const StoredSheet s = readOds(output::lastStoredDocument());
        QCOMPARE(s.text(0, 0), QStringLiteral("Посада"));
        QCOMPARE(s.text(1, 0), QStringLiteral("Ставка"));
        QCOMPARE(s.text(2, 0), QString());
        QCOMPARE(s.text(0, 2), QStringLiteral("Сестра Мар'яна"));
        QCOMPARE(s.at(1, 2).number, 0.75);

        preferSuite(0);
        QVERIFY(ExportGridToOffice(&ds, &view, 0));
        const StoredSheet x = readXlsx(output::lastStoredDocument());
        QCOMPARE(x.text(0, 3), QStringLiteral("Ґардеробник"));
        QCOMPARE(x.at(1, 3).numberFormat, QStringLiteral("0.00"));
        QVERIFY(x.at(0, 0).bold);
        ds.close();
    }

    // The Print action of a window that shows a plain table (a QTableWidget): the rows shown in
    // the order shown, the visible columns in the order the user moved them to, numbers and
    // dates as such, texts as shown; the same on both sides, the table's current cell kept.
    void printActionOfAPlainTable_data() {
        QTest::addColumn<int>("preference");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("OpenOffice.org") << 1 << "ods";
        QTest::newRow("MS Office") << 0 << "xlsx";
    }
    void printActionOfAPlainTable() {
        QFETCH(int, preference);
        QFETCH(QString, suffix);
        output::RegisterOfficeGridExport();
        preferSuite(preference);
        QTableWidget table(4, 5);
        table.setHorizontalHeaderLabels({QStringLiteral("Посада"), QStringLiteral("Залишок"), QStringLiteral("Відп. з:"),
                                         QStringLiteral("Ставка"), QStringLiteral("Службове")});
        struct Row {
            QString post;
            QVariant rest;
            QVariant from;
            QVariant rate;
        };
        const QList<Row> rows{{QStringLiteral("Лікар-хірург"), 24, QDate(2024, 7, 1), 1.0},
                              {QStringLiteral("Сестра Мар'яна"), 0, QDate(2024, 2, 29), 0.75},
                              {QStringLiteral("сховано фільтром"), 5, QDate(2020, 1, 1), 0.5},
                              {QStringLiteral("Кам'янець-Подільський"), QVariant(), QVariant(), 0.25}};
        for (int r = 0; r < rows.size(); ++r) {
            table.setItem(r, 0, new QTableWidgetItem(rows[r].post));
            auto* rest = new QTableWidgetItem;
            rest->setData(Qt::DisplayRole, rows[r].rest);
            table.setItem(r, 1, rest);
            // the date shown as text, its value kept beside it
            auto* from = new QTableWidgetItem(rows[r].from.toDate().toString(QStringLiteral("d.M.yy")));
            from->setData(CellValueRole, rows[r].from);
            table.setItem(r, 2, from);
            auto* rate = new QTableWidgetItem;
            rate->setData(Qt::DisplayRole, rows[r].rate);
            table.setItem(r, 3, rate);
            table.setItem(r, 4, new QTableWidgetItem(QStringLiteral("x")));
        }
        table.setRowHidden(2, true);
        table.setColumnHidden(4, true);
        table.horizontalHeader()->moveSection(3, 1); // "Ставка" shown second
        table.setCurrentCell(1, 2);

        QVERIFY(ExportTableToOffice(&table));
        QCOMPARE(table.currentRow(), 1);
        QCOMPARE(table.currentColumn(), 2);
        QVERIFY(table.updatesEnabled());
        const QString file = output::lastStoredDocument();
        QCOMPARE(QFileInfo(file).suffix(), suffix);
        const StoredSheet s = suffix == u"ods" ? readOds(file) : readXlsx(file);
        QCOMPARE(s.text(0, 0), QStringLiteral("Посада"));
        QCOMPARE(s.text(1, 0), QStringLiteral("Ставка"));
        QCOMPARE(s.text(2, 0), QStringLiteral("Залишок"));
        QCOMPARE(s.text(3, 0), QStringLiteral("Відп. з:"));
        QCOMPARE(s.text(4, 0), QString()); // the hidden column
        QCOMPARE(s.text(0, 1), QStringLiteral("Лікар-хірург"));
        QCOMPARE(s.text(0, 2), QStringLiteral("Сестра Мар'яна"));
        QCOMPARE(s.text(0, 3), QStringLiteral("Кам'янець-Подільський")); // the hidden row left out
        QVERIFY(s.at(2, 1).isNumber);
        QCOMPARE(s.at(2, 1).number, 24.0);
        QCOMPARE(s.at(1, 2).number, 0.75);
        // the dates as dates, in either file
        QVERIFY(s.at(3, 1).isNumber);
        QCOMPARE(s.at(3, 1).number, double(QDate(1899, 12, 30).daysTo(QDate(2024, 7, 1))));
        QCOMPARE(s.at(3, 2).number, double(QDate(1899, 12, 30).daysTo(QDate(2024, 2, 29))));
        QCOMPARE(s.text(3, 3), QString());
        QCOMPARE(s.text(0, 4), QString());

        // nothing to print: the office is not asked
        QTableWidget empty(0, 2);
        QVERIFY(!ExportTableToOffice(&empty));
        QCOMPARE(output::lastStoredDocument(), file);
    }
};

VC_TEST_MAIN(TestExports)
#include "tst_exports.moc"

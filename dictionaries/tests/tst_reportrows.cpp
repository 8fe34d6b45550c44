// The report rows' own SQL runs read-only: a statement that writes is refused by the server and
// changes nothing; a select returns its rows. Each condition value is stored with its operator,
// and a new definition, made by an administrator, takes the report's next row number.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/tests/support/TestDatabase.h"
#include "dictionaries/ReportRows.h"
#include "dictionaries/tests/DictFixture.h"

#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterState.h"
#include "dictionaries/ui/DictionaryWindows.h"
#include "dictionaries/ui/Pickers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QLineEdit>
#include <QToolButton>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace vc;
using namespace vc::dictionaries;

class TstReportRows : public QObject {
    Q_OBJECT
    QTemporaryDir home;

    // Report `report` with one row (1, "Лікарі", its own statement "select * from reg_shtat"),
    // chosen, and two lists of it, as two workstations show them, each on that row.
    static void openTwice(test::DictFixture& f, int report, std::unique_ptr<TFormDic_Zvit>& first,
                          std::unique_ptr<TFormDic_Zvit>& second) {
        f.exec("insert into dic_zvit_n (dic_zvit_n_id, nazva) values (:r, 'Звіт двох робочих місць')",
               {{"r", report}});
        f.exec("insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva, prim) values (:r, 1, 100, 'Лікарі', "
               "'select * from reg_shtat')",
               {{"r", report}});
        RegisterState::instance().CurrentReportId = report;
        first = std::make_unique<TFormDic_Zvit>();
        second = std::make_unique<TFormDic_Zvit>();
        for (TFormDic_Zvit* list : {first.get(), second.get()}) {
            list->show();
            QVERIFY(QTest::qWaitForWindowExposed(list));
            QVERIFY(list->d_s().locate(QStringList{"KOD_STR"}, QVariantList{1}));
        }
    }

private slots:
    void initTestCase() { qputenv("VELLUMCARE_HOME", QFile::encodeName(home.path())); }

    void ownSelectRunsReadOnly() {
        test::SchemaDatabase schema;
        db::Database db;
        db.setParams(schema.params());
        db.attach();
        test::execOn(db, "insert into dic_spec (dic_spec_id, nazva) values (905, 'Кардіологія')");
        test::execOn(db, "insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva, prim) values (77, 1, 100, 'Рядок', "
                         ":p)", {{"p", "update dic_spec set nazva = 'змінено'"}});
        const QList<TReportRowDef> rows = ReportRowsOf(db, 77);
        QCOMPARE(rows.size(), 1);
        QVERIFY_THROWS_EXCEPTION(db::DbError, RunReportRowSql(db, rows.first().ownSelect));
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 RunReportRowSql(db, "execute block as begin delete from dic_spec where dic_spec_id = 905; end"));
        QCOMPARE(test::scalarOn(db, "select nazva from dic_spec where dic_spec_id = 905").toString(), QStringLiteral("Кардіологія"));
        const QList<QVariantList> read = RunReportRowSql(db, "select nazva from dic_spec where dic_spec_id = :id", {{"id", 905}});
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().first().toString(), QStringLiteral("Кардіологія"));
    }

    void operatorStoredWithItsValue_data() {
        QTest::addColumn<QVariant>("op");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("value without operator") << QVariant() << QVariant("1075") << QVariant("=");
        QTest::newRow("blank operator") << QVariant(" ") << QVariant(905) << QVariant("=");
        QTest::newRow("operator kept") << QVariant("<>") << QVariant(905) << QVariant("<>");
        QTest::newRow("operator without value") << QVariant(">=") << QVariant() << QVariant();
        QTest::newRow("blank value") << QVariant("=") << QVariant("  ") << QVariant();
    }
    void operatorStoredWithItsValue() {
        QFETCH(QVariant, op);
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        const QVariant got = ReportRowOperator(op, value);
        QCOMPARE(got.isValid(), stored.isValid());
        if (stored.isValid())
            QCOMPARE(got.toString(), stored.toString());
    }

    // Through the editor: the next code and row number, the second code locked while the first
    // is empty, the first post picked in the classifier, and the operators stored on saving.
    void newDefinitionThroughTheEditor() {
        test::DictFixture f;
        f.create(true);
        f.exec("insert into dic_zvit_n (dic_zvit_n_id, nazva) values (906, 'Звіт про інтернів')");
        f.exec("insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva) values (906, 57, 11000, 'Лікарі')");
        f.exec("update or insert into dic_dolgnost (k4_prof, nazva) values (1075, 'Лікар-терапевт дільничний') matching (k4_prof)");
        RegisterState::instance().CurrentReportId = 906;
        {
            TFormDic_Zvit list;
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            QVERIFY(list.IsEditingAllowed());
            bool saved = false;
            test::onModal<TTableEditForm>([&] { list.NewRecord(); }, [&](TTableEditForm* ed) {
                QCOMPARE(qobject_cast<QLineEdit*>(ed->Editor("NOM_STR"))->text(), QStringLiteral("11100"));
                QVERIFY(!ed->Editor("KOD_PO")->isEnabled());
                qobject_cast<QLineEdit*>(ed->Editor("NAZVA"))->setText(QStringLiteral("Лікарі-інтерни Кам'янця"));
                // The pickers and the names stand in the editor's layout, in sight, right of their codes.
                for (const char* name : {"SpeedButtonPost1", "SpeedButtonPost2", "EPostName1", "EPostName2"}) {
                    auto* w = ed->findChild<QWidget*>(QLatin1String(name));
                    QVERIFY2(w && w->isVisible(), name);
                    QVERIFY2(w->geometry().width() > 0 && w->geometry().height() > 0, name);
                }
                QVERIFY(ed->findChild<QWidget*>("SpeedButtonPost1")->mapTo(ed, QPoint(0, 0)).x() >
                        ed->Editor("KOD_Z")->mapTo(ed, QPoint(0, 0)).x());
                // The first post picked in the classifier, its name shown beside its code.
                test::onModal<TFormDic_Dolgnost>([&] { ed->findChild<QToolButton*>("SpeedButtonPost1")->click(); },
                                                 [&](TFormDic_Dolgnost* posts) {
                                                     QVERIFY(posts->IsPickerMode());
                                                     QVERIFY(posts->d_s().locate(QStringList{"K4_PROF"}, QVariantList{1075}));
                                                     QVERIFY(posts->SelectRecord());
                                                 });
                QCOMPARE(qobject_cast<QLineEdit*>(ed->Editor("KOD_Z"))->text(), QStringLiteral("1075"));
                QCOMPARE(ed->findChild<QLineEdit*>("EPostName1")->text(), QStringLiteral("Лікар-терапевт дільничний"));
                QVERIFY(ed->Editor("KOD_PO")->isEnabled());
                qobject_cast<QLineEdit*>(ed->Editor("KOD_PO"))->setText(QStringLiteral("*"));
                QVERIFY(ed->findChild<QLineEdit*>("EPostName2")->text().isEmpty());
                qobject_cast<QLineEdit*>(ed->Editor("KOD_PO"))->clear();
                saved = ed->SaveRecord();
            });
            QVERIFY(saved);
        }
        QCOMPARE(test::dumpOn(*f.db, "select kod_str, nom_str, nazva, u_kod_z, kod_z, coalesce(u_kod_po, '-'), "
                                     "coalesce(u_dic_spec_id, '-') from dic_zvit where dic_zvit_id = 906 and nom_str = 11100"),
                 QStringList{QStringLiteral("58|11100|Лікарі-інтерни Кам'янця|=|1075|-|-")});
        f.destroy();
    }

    // Picking: one definition per report row (the smallest code), shown as the row number; the
    // row filter counts rows; clicked rows are ticked in the order clicked (a second click takes
    // the tick off); without ticks the chosen row alone.
    void pickingReportRows() {
        test::DictFixture f;
        f.create();
        f.exec("insert into dic_zvit_n (dic_zvit_n_id, nazva) values (907, 'Звіт для вибору')");
        for (const char* row : {"(907, 1, 100, 'Усього посад')", "(907, 5, 300, 'Лікарі')", "(907, 9, 300, 'Лікарі (друге визначення)')",
                                "(907, 2, 500, 'Середній медичний персонал')", "(907, 3, 700, 'Молодший персонал')"})
            f.exec(QStringLiteral("insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva) values ") + QString::fromUtf8(row));
        const auto tick = [](TFormDic_Zvit* list, int code) {
            QVERIFY(list->d_s().locate(QStringList{"KOD_STR"}, QVariantList{code}));
            QVERIFY(list->ToggleCurrentRow());
        };
        TReportRowChoice choice;
        test::onModal<TFormDic_Zvit>([&] { choice = PickReportRows(907, QStringLiteral("Лік")); }, [&](TFormDic_Zvit* list) {
            QVERIFY(list->IsPickerMode());
            QVERIFY(!list->Action("NewZ")->isEnabled());
            QCOMPARE(list->d_s().value("NAZVA").toString(), QStringLiteral("Лікарі"));
            QCOMPARE(list->d_s().value("NOM_ROW").toInt(), 3);
            QList<int> listed;
            for (int r = 0; r < list->d_s().recordCount(); ++r)
                listed << list->d_s().valueAt(r, list->d_s().fieldIndex("KOD_STR")).toInt();
            QCOMPARE(listed, (QList<int>{1, 5, 2, 3}));
            // Rows 2 to 3.
            list->AutoBox()->setChecked(false);
            list->CodeFromEdit()->setValue(2);
            list->CodeToEdit()->setValue(3);
            list->ApplyFilter();
            QCOMPARE(list->d_s().recordCount(), 1);
            QCOMPARE(list->d_s().value("KOD_STR").toInt(), 5);
            list->CancelFilter();
            tick(list, 1);
            tick(list, 5);
            tick(list, 2);
            tick(list, 5);
            tick(list, 3);
            QCOMPARE(list->findChild<QLabel*>("LChosenRows")->text(), QStringLiteral("Вибрані рядки: 1,5,7"));
            QVERIFY(list->SelectRecord());
        });
        QVERIFY(choice.chosen);
        QCOMPARE(choice.rows, (QStringList{"1", "5", "7"}));
        QCOMPARE(choice.rowCode, 3);
        QCOMPARE(choice.rowNumber, 700);
        // Without ticks: the chosen row alone.
        test::onModal<TFormDic_Zvit>([&] { choice = PickReportRows(907, QStringLiteral("Серед")); },
                                     [&](TFormDic_Zvit* list) { QVERIFY(list->SelectRecord()); });
        QCOMPARE(choice.rows, QStringList{"5"});
        QCOMPARE(choice.rowCode, 2);
        // Closed without a choice.
        test::onModal<TFormDic_Zvit>([&] { choice = PickReportRows(907); }, [](TFormDic_Zvit*) {});
        QVERIFY(!choice.chosen);
        f.destroy();
    }

    // Every report's default base SELECT is a statement the database takes, read-only.
    void defaultSelectsRun_data() {
        QTest::addColumn<int>("report");
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 20, 22, 32, 38, 39, 40, 101, 102})
            QTest::newRow(qPrintable(QString::number(id))) << id;
    }
    void defaultSelectsRun() {
        QFETCH(int, report);
        test::SchemaDatabase schema;
        db::Database db;
        db.setParams(schema.params());
        db.attach();
        const QString sql = DefaultReportRowSelect(report);
        QVERIFY(sql.endsWith(QStringLiteral(" \r\n")));
        RunReportRowSql(db, sql);
    }

    // "Примітка" in the editor: ticked, an empty base SELECT becomes the report's default;
    // unticked, it is stored as none; ticked again on a text of the row's own, the text stays.
    void ownSelectOfferedAsTheDefault() {
        QVERIFY(DefaultReportRowSelect(41).isEmpty());
        QVERIFY(DefaultReportRowSelect(6).endsWith(QStringLiteral("where podr.dic_tip_podrazd_id = 2 \r\n")));
        test::DictFixture f;
        f.create(true);
        f.exec("insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva) values (6, 901, 90100, 'Рядок без власного запиту')");
        RegisterState::instance().CurrentReportId = 6;
        // The editor keeps its lines as the text box does (line feeds).
        const QString offered = QString(DefaultReportRowSelect(6)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const auto editRow = [&](const std::function<void(TTableEditForm*, QCheckBox*, QPlainTextEdit*)>& act) {
            TFormDic_Zvit list;
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            QVERIFY(list.d_s().locate(QStringList{"KOD_STR"}, QVariantList{901}));
            bool saved = false;
            test::onModal<TTableEditForm>([&] { list.EditRecord(); }, [&](TTableEditForm* ed) {
                auto* own = ed->findChild<QCheckBox*>("CBPrim");
                auto* memo = qobject_cast<QPlainTextEdit*>(ed->Editor("PRIM"));
                QVERIFY(own && memo);
                QVERIFY(own->isVisible() && memo->isVisible()); // in the editor's layout, in sight
                act(ed, own, memo);
                saved = ed->SaveRecord();
            });
            QVERIFY(saved);
        };
        editRow([&](TTableEditForm*, QCheckBox* own, QPlainTextEdit* memo) {
            QVERIFY(!own->isChecked());
            QVERIFY(!memo->isEnabled());
            own->setChecked(true);
            QCOMPARE(memo->toPlainText(), offered);
        });
        QCOMPARE(f.scalar("select prim from dic_zvit where dic_zvit_id = 6 and kod_str = 901").toString(), offered);
        editRow([](TTableEditForm*, QCheckBox* own, QPlainTextEdit*) { own->setChecked(false); });
        QVERIFY(f.scalar("select prim from dic_zvit where dic_zvit_id = 6 and kod_str = 901").isNull());
        f.exec("update dic_zvit set prim = 'select * from reg_shtat' where dic_zvit_id = 6 and kod_str = 901");
        editRow([](TTableEditForm*, QCheckBox* own, QPlainTextEdit* memo) {
            QVERIFY(own->isChecked());
            own->setChecked(false);
            memo->setPlainText(QStringLiteral("select * from reg_shtat"));
            own->setChecked(true);
            QCOMPARE(memo->toPlainText(), QStringLiteral("select * from reg_shtat"));
        });
        QCOMPARE(f.scalar("select prim from dic_zvit where dic_zvit_id = 6 and kod_str = 901").toString(),
                 QStringLiteral("select * from reg_shtat"));
        f.destroy();
    }

    // Two workstations edit one report row's own statement (a BLOB): the second save does not
    // overwrite the first's; the user is told and keeps the edit.
    void ownSelectChangedMeanwhile() {
        test::DictFixture f;
        f.create(true);
        // the windows go before the data module they read through (f.destroy() below)
        std::unique_ptr<TFormDic_Zvit> firstWindow, secondWindow;
        openTwice(f, 909, firstWindow, secondWindow);
        if (QTest::currentTestFailed())
            return;
        TFormDic_Zvit& first = *firstWindow;
        TFormDic_Zvit& second = *secondWindow;
        const auto edit = [](TFormDic_Zvit& list, const QString& text) {
            bool saved = false;
            test::onModal<TTableEditForm>([&] { list.EditRecord(); }, [&](TTableEditForm* ed) {
                auto* memo = qobject_cast<QPlainTextEdit*>(ed->Editor("PRIM"));
                QVERIFY(memo && memo->isEnabled());
                memo->setPlainText(text);
                saved = ed->SaveRecord();
            });
            return saved;
        };
        QVERIFY(edit(first, QStringLiteral("select * from reg_shtat where stavka > 0")));
        QStringList told;
        const MessageHandler previous = SetMessageHandler([&](const MessageRequest& r) {
            told << r.text;
            return int(mrOk);
        });
        const bool saved = edit(second, QStringLiteral("select * from reg_shtat where stavka > 1"));
        SetMessageHandler(previous);
        QVERIFY(!saved);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(QStringLiteral("тим часом змінив інший користувач")), qPrintable(told[0]));
        QCOMPARE(f.scalar("select prim from dic_zvit where dic_zvit_id = 909 and kod_str = 1").toString(),
                 QStringLiteral("select * from reg_shtat where stavka > 0"));
        first.close();
        second.close();
        firstWindow.reset();
        secondWindow.reset();
        f.destroy();
    }

    // Two workstations at one report row: the first deletes it, or changes its name or its own
    // statement; the second's "Вилучити" of the row as it read it is refused with a message and
    // leaves the first's row as stored; the list then shows what is stored.
    void deleteOfARowChangedMeanwhile_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("told");
        QTest::newRow("deleted") << "deleted" << "" << "" << "його вже вилучив інший користувач";
        QTest::newRow("name changed") << "changed" << "NAZVA" << "Лікарі-інтерни" << "його тим часом змінив інший користувач";
        QTest::newRow("own statement changed") << "changed" << "PRIM" << "select * from reg_shtat where stavka > 0"
                                               << "його тим часом змінив інший користувач";
    }
    void deleteOfARowChangedMeanwhile() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, told);
        test::DictFixture f;
        f.create(true);
        std::unique_ptr<TFormDic_Zvit> firstWindow, secondWindow;
        openTwice(f, 907, firstWindow, secondWindow);
        if (QTest::currentTestFailed())
            return;
        TFormDic_Zvit& first = *firstWindow;
        TFormDic_Zvit& second = *secondWindow;
        QStringList shown;
        const MessageHandler previous = SetMessageHandler([&](const MessageRequest& r) {
            shown << r.text;
            return int(mrYes);
        });
        const auto restore = qScopeGuard([&] { SetMessageHandler(previous); });
        if (meanwhile == QLatin1String("deleted")) {
            QVERIFY(first.DeleteRecord());
        } else {
            bool saved = false;
            test::onModal<TTableEditForm>([&] { first.EditRecord(); }, [&](TTableEditForm* ed) {
                if (auto* memo = qobject_cast<QPlainTextEdit*>(ed->Editor(column)))
                    memo->setPlainText(value);
                else
                    qobject_cast<QLineEdit*>(ed->Editor(column))->setText(value);
                saved = ed->SaveRecord();
            });
            QVERIFY(saved);
        }
        shown.clear();
        QAction* remove = second.Action(QStringLiteral("DeleteZ"));
        QVERIFY(remove && remove->isEnabled());
        remove->trigger(); // as F8 does
        QCOMPARE(shown.size(), 2); // the question, then what became of it
        QCOMPARE(shown[0], QStringLiteral("Ви дійсно бажаєте вилучити цей запис?"));
        QVERIFY2(shown[1].contains(told), qPrintable(shown[1]));
        if (meanwhile == QLatin1String("deleted")) {
            QCOMPARE(f.scalar("select count(*) from dic_zvit where dic_zvit_id = 907").toInt(), 0);
            QCOMPARE(second.d_s().recordCount(), 0);
        } else {
            QVERIFY2(shown[1].contains(QStringLiteral("«Лікарі")), qPrintable(shown[1])); // the row by its name
            QCOMPARE(f.scalar(QStringLiteral("select %1 from dic_zvit where dic_zvit_id = 907 and kod_str = 1").arg(column)).toString(),
                     value);
            QCOMPARE(second.d_s().recordCount(), 1);
            QCOMPARE(second.d_s().value(column).toString(), value);
        }
        first.close();
        second.close();
        firstWindow.reset();
        secondWindow.reset();
        f.destroy();
    }

    // An administrator copies a definition (a further definition of the same report row, under
    // the report's next code) and deletes one, whatever the codes (the dictionaries' code rights
    // do not apply to report rows).
    void copyAndDeleteByTheAdministrator() {
        test::DictFixture f;
        f.create(true);
        f.exec("insert into dic_zvit_n (dic_zvit_n_id, nazva) values (908, 'Звіт для копії')");
        f.exec("insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva, kod_z, u_kod_z) values (908, 4, 400, 'Провізори', '2010', '=')");
        RegisterState::instance().CurrentReportId = 908;
        {
            TFormDic_Zvit list;
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            bool saved = false;
            test::onModal<TTableEditForm>([&] { list.CopyRecord(); }, [&](TTableEditForm* ed) { saved = ed->SaveRecord(); });
            QVERIFY(saved);
            QCOMPARE(test::dumpOn(*f.db, "select kod_str, nom_str, kod_z, u_kod_z from dic_zvit where dic_zvit_id = 908 order by kod_str"),
                     (QStringList{"4|400|2010|=", "5|400|2010|="}));
            QVERIFY(list.d_s().locate(QStringList{"KOD_STR"}, QVariantList{4}));
            const MessageHandler previous = SetMessageHandler([](const MessageRequest&) { return int(mrYes); });
            const bool deleted = list.DeleteRecord();
            SetMessageHandler(previous);
            QVERIFY(deleted);
            QCOMPARE(test::dumpOn(*f.db, "select kod_str from dic_zvit where dic_zvit_id = 908"), QStringList{"5"});
            QCOMPARE(list.d_s().recordCount(), 1);
        }
        f.destroy();
    }
};

VC_TEST_MAIN(TstReportRows)
#include "tst_reportrows.moc"

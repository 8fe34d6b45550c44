// The card's tab window made from a description alone: the worker's rows only, New, Copy, Edit and
// Delete through the record editor with what reaches the database, the tab following the card's
// current worker, the filter with typed text bound, the order-made rows' questions, and a failed
// save or deletion leaving the database as it was.
#include "core/tests/support/TestMain.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/SchemaCopyTest.h"
#include "core/tests/support/TestDatabase.h"
#include "personnel/cardtabs/CardTabDef.h"
#include "personnel/cardtabs/ui/CardTabForm.h"
#include "shell/forms/FormStorage.h"
#include "shell/framework/ShellHooks.h"
#include "shell/framework/TableEditForm.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/tests/ShellTestSupport.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;
using namespace vc::cardtabs;
using test::setText;

namespace {

// A card table of the test: the worker key, its own id, a name, a level that the database keeps
// short, and the order-link columns.
const TCardTabDef& testTab() {
    static const TCardTabDef def = [] {
        TCardTabDef d;
        d.name = QStringLiteral("TFormReg_Kadr_Test");
        d.editorName = QStringLiteral("TFormReg_Kadr_TestEd");
        d.caption = QStringLiteral("Перевірка");
        d.table = QStringLiteral("T_CARD");
        d.alias = QStringLiteral("t");
        d.select = QStringLiteral("select t.* from t_card t");
        d.filters = {{QStringLiteral("Назва"), QStringLiteral("t.nazva")}, {QStringLiteral("Рівень"), QStringLiteral("t.stup")}};
        d.orderBy = QStringLiteral("t.nazva");
        d.defaults = {{QStringLiteral("STUP"), QStringLiteral("-")}};
        d.copiedFields = {QStringLiteral("NAZVA")};
        d.orderLinked = true;
        d.columns = {{QStringLiteral("NAZVA"), QStringLiteral("Назва"), 200}, {QStringLiteral("STUP"), QStringLiteral("Рівень"), 80}};
        d.fields = {TFieldDef::text(QStringLiteral("NAZVA"), QStringLiteral("Назва"), 100, true),
                    TFieldDef::text(QStringLiteral("STUP"), QStringLiteral("Рівень"), 20)};
        return d;
    }();
    return def;
}

const TWorkerKey kWorker1{{3, 1, 2, 10}, 1};
const TWorkerKey kWorker2{{3, 1, 2, 10}, 2};

QStringList gridColumn(TCardTabForm& tab, int column = 0) {
    QStringList out;
    QAbstractItemModel* m = tab.RxDBGrid1()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, column).data().toString();
    return out;
}

} // namespace

class TstCardTabFramework : public test::SchemaCopyTest {
    Q_OBJECT

    db::Database* m_db = nullptr;
    db::Transaction* m_tr = nullptr;

    void exec(const QString& sql, const QVariantMap& params = {}) { test::ExecuteCommitted(*m_db, sql, params); }
    QVariant scalar(const QString& sql) { return test::SelectValue(*m_db, sql); }
    // The worker's rows as the database holds them: "id:name:level" in id order.
    QStringList stored(int worker) {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        db::Query q(*m_db, tr);
        q.prepare(QStringLiteral("select t_card_id, nazva, stup from t_card where reg_kadr_pd_id = :w order by t_card_id"));
        q.setParam(QStringLiteral("w"), worker);
        q.open();
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1:%2:%3").arg(q.value(0).toInt()).arg(q.value(1).toString(), q.value(2).toString());
        tr.commit();
        return out;
    }
    void showTab(TCardTabForm& tab) {
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        tab.activateWindow();
        (void)QTest::qWaitForWindowActive(&tab, 2000); // keys fall back to the actions when it is not
    }
    // Runs `fill` in the next record editor, then presses F2 (or Esc when cancel).
    static void inEditor(std::function<void(TTableEditForm*)> fill, bool cancel = false) {
        test::OnNextEditor([fill, cancel](TTableEditForm* ed) {
            fill(ed);
            // F2 or Esc as the user presses them; the editor's own commands when the window
            // cannot be made active.
            if (QTest::qWaitForWindowActive(ed, 2000))
                QTest::keyClick(ed->Editor(QStringLiteral("NAZVA")), cancel ? Qt::Key_Escape : Qt::Key_F2);
            else if (cancel || !ed->SaveRecord())
                ed->reject();
        });
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        test::KeepWindowLayoutsIn(m_home);
        m_db = &attachSchemaCopy();
        m_tr = &m_data->pFIBTransaction1();
        m_db->executeImmediate(*m_tr, QStringLiteral(
            "create table T_CARD (DIC_OBLAST_ID integer not null, GRUPPA integer not null, TERRITORIY integer not null, "
            "NOM_USTAN integer not null, REG_KADR_PD_ID integer not null, T_CARD_ID integer not null, "
            "NAZVA varchar(100) not null, STUP varchar(20), DIC_GR_NAKAZ_ID integer, REG_NAKAZ_ID integer, "
            "REG_NAKAZ_TXT_ID integer, REG_NAKAZ_TXT_P_ID integer, C_USER varchar(32), C_DATE timestamp, "
            "P_USER varchar(32), P_DATE timestamp, constraint PK_T_CARD primary key "
            "(DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, T_CARD_ID), "
            "constraint CHK_T_CARD_STUP check (STUP is null or char_length(STUP) <= 2 or STUP = 'рідна'))"));
        m_tr->commit();
        InstallShellHooks();
    }
    void cleanupTestCase() {
        RemoveShellHooks();
        m_data.reset();
    }
    void init() {
        exec(QStringLiteral("delete from t_card"));
        const QList<std::tuple<int, int, QString, QString>> rows = {
            {1, 1, QStringLiteral("Німецька"), QStringLiteral("B1")},
            {1, 2, QStringLiteral("Англійська"), QStringLiteral("C1")},
            {1, 3, QStringLiteral("Кам'янська говірка"), QStringLiteral("рідна")},
            {2, 1, QStringLiteral("Польська"), QStringLiteral("A2")},
        };
        for (const auto& [worker, id, name, level] : rows)
            exec(QStringLiteral("insert into t_card (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, t_card_id, "
                                "nazva, stup) values (3, 1, 2, 10, :w, :id, :n, :s)"),
                 {{QStringLiteral("w"), worker}, {QStringLiteral("id"), id}, {QStringLiteral("n"), name}, {QStringLiteral("s"), level}});
    }

    // The statement binds the worker and the typed texts; blanks add no condition.
    void statementBindsEverything() {
        const TCardTabStatement st = BuildCardTabStatement(testTab(), kWorker1, {QStringLiteral("Кам'"), QStringLiteral("   ")}, true);
        QVERIFY(!st.sql.contains(QStringLiteral("Кам")));
        QCOMPARE(st.params.value(QStringLiteral("FILTER_1")).toString(), QStringLiteral("Кам'%"));
        QVERIFY(!st.params.contains(QStringLiteral("FILTER_2")));
        QCOMPARE(st.params.value(QStringLiteral("W_WORKER")).toInt(), 1);
        QVERIFY(st.sql.endsWith(QStringLiteral("order by t.nazva")));
        QVERIFY(!BuildCardTabStatement(testTab(), kWorker1, {}, false).sql.contains(QStringLiteral("order by")));
    }

    // Only the worker's rows, ordered on the first filtering; the tab follows the current row of
    // the worker data set it is given.
    void listsTheCurrentWorkersRows() {
        db::DataSet workers(*m_db, *m_tr);
        workers.setSelectSql(QStringLiteral("select 3 as dic_oblast_id, 1 as gruppa, 2 as territoriy, 10 as nom_ustan, "
                                            "1 as reg_kadr_pd_id from rdb$database union all select 3, 1, 2, 10, 2 from rdb$database"));
        m_tr->startIfNeeded();
        workers.open();
        TCardTabForm tab(testTab());
        QAbstractItemModelTester tester(tab.RxDBGrid1()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        tab.SetWorkerDataSet(&workers);
        showTab(tab);
        QCOMPARE(gridColumn(tab), (QStringList{QStringLiteral("Англійська"), QStringLiteral("Кам'янська говірка"),
                                               QStringLiteral("Німецька")}));
        workers.next();
        tab.Prepare();
        QCOMPARE(gridColumn(tab), QStringList{QStringLiteral("Польська")});
    }

    // F7, F5, F4 and F8 through the record editor, read back from the database; Esc stores nothing.
    void newCopyEditDelete() {
        test::MessageRecorder messages;
        TCardTabForm tab(testTab());
        tab.SetWorker(kWorker1);
        showTab(tab);
        QVERIFY(!tab.Modified());

        // A new row takes the next id of the worker and the default level.
        QString shownLevel;
        inEditor([&](TTableEditForm* ed) {
            shownLevel = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("STUP")))->text();
            setText(ed, "NAZVA", QStringLiteral("Мар'янська"));
        });
        test::PressListKey(tab, Qt::Key_F7);
        QCOMPARE(shownLevel, QStringLiteral("-"));
        QVERIFY(stored(1).contains(QStringLiteral("4:Мар'янська:-")));
        QVERIFY(tab.Modified());
        QCOMPARE(tab.d_s().asString(QStringLiteral("NAZVA")), QStringLiteral("Мар'янська"));

        // A copy takes the name, not the level.
        inEditor([&](TTableEditForm* ed) { setText(ed, "STUP", QStringLiteral("A1")); });
        test::PressListKey(tab, Qt::Key_F5);
        QVERIFY2(stored(1).contains(QStringLiteral("5:Мар'янська:A1")), qPrintable(stored(1).join(QLatin1Char(' '))));

        // An edit changes the current row only.
        QVERIFY(tab.d_s().locate(QStringList{QStringLiteral("T_CARD_ID")}, QVariantList{1}));
        inEditor([&](TTableEditForm* ed) { setText(ed, "STUP", QStringLiteral("C2")); });
        test::PressListKey(tab, Qt::Key_F4);
        QVERIFY(stored(1).contains(QStringLiteral("1:Німецька:C2")));

        // Esc in the editor of a new row stores nothing.
        const QStringList before = stored(1);
        inEditor([&](TTableEditForm* ed) { setText(ed, "NAZVA", QStringLiteral("Скасована")); }, true);
        test::PressListKey(tab, Qt::Key_F7);
        QCOMPARE(stored(1), before);

        // F8 asks first; "Ні" keeps the row, "Так" deletes it.
        QVERIFY(tab.d_s().locate(QStringList{QStringLiteral("T_CARD_ID")}, QVariantList{2}));
        messages.answers = {int(mrNo)};
        test::PressListKey(tab, Qt::Key_F8);
        QCOMPARE(stored(1).size(), before.size());
        QVERIFY(tab.d_s().locate(QStringList{QStringLiteral("T_CARD_ID")}, QVariantList{2}));
        messages.answers = {int(mrYes)};
        test::PressListKey(tab, Qt::Key_F8);
        QCOMPARE(stored(1).size(), before.size() - 1);
        QVERIFY(!stored(1).join(QLatin1Char(' ')).contains(QStringLiteral("Англійська")));
        QVERIFY(messages.saw(QStringLiteral("Ви дійсно бажаєте вилучити цей запис?")));
        // The other worker's rows are untouched throughout.
        QCOMPARE(stored(2), QStringList{QStringLiteral("1:Польська:A2")});
    }

    // Typed text is bound: an apostrophe finds by prefix, SQL typed finds nothing and changes nothing.
    void filterTextIsBound() {
        TCardTabForm tab(testTab());
        tab.SetWorker(kWorker1);
        showTab(tab);
        tab.AutoBox()->setChecked(false);
        tab.FilterEdit(0)->setText(QStringLiteral("кам'"));
        tab.ApplyFilter();
        QCOMPARE(gridColumn(tab), QStringList{QStringLiteral("Кам'янська говірка")});
        tab.FilterEdit(0)->setText(QStringLiteral("'; delete from t_card; --"));
        tab.ApplyFilter();
        QCOMPARE(gridColumn(tab), QStringList());
        QCOMPARE(scalar(QStringLiteral("select count(*) from t_card")).toInt(), 4);
        // The second box narrows by its own column.
        tab.FilterEdit(0)->clear();
        QVERIFY(tab.FilterEdit(1));
        tab.FilterEdit(1)->setText(QStringLiteral("b"));
        tab.ApplyFilter();
        QCOMPARE(gridColumn(tab), QStringList{QStringLiteral("Німецька")});
    }

    // A row made by an order: deleting it asks twice, changing it asks before saving.
    void orderMadeRowsAskAgain() {
        exec(QStringLiteral("update t_card set dic_gr_nakaz_id = 1, reg_nakaz_id = 7, reg_nakaz_txt_id = 1, "
                            "reg_nakaz_txt_p_id = 1 where reg_kadr_pd_id = 1 and t_card_id = 1"));
        test::MessageRecorder messages;
        TCardTabForm tab(testTab());
        tab.SetWorker(kWorker1);
        showTab(tab);
        QVERIFY(tab.d_s().locate(QStringList{QStringLiteral("T_CARD_ID")}, QVariantList{1}));
        messages.answers = {int(mrYes), int(mrNo)};
        test::PressListKey(tab, Qt::Key_F8);
        QCOMPARE(messages.requests.size(), 2);
        QVERIFY(messages.requests.at(1).text.contains(QStringLiteral("Запис внесений наказом!")));
        QCOMPARE(stored(1).size(), 3);

        // Saving a change asks too; "Ні" keeps the editor's values out of the database.
        messages.clear();
        messages.answers = {int(mrNo)};
        inEditor([&](TTableEditForm* ed) {
            setText(ed, "STUP", QStringLiteral("A1"));
            QVERIFY(!ed->SaveRecord()); // refused: still open
        }, true);
        QVERIFY(tab.d_s().locate(QStringList{QStringLiteral("T_CARD_ID")}, QVariantList{1}));
        test::PressListKey(tab, Qt::Key_F4);
        QVERIFY(messages.saw(QStringLiteral("потрібно змінити цей запис")));
        QVERIFY(stored(1).contains(QStringLiteral("1:Німецька:B1")));
    }

    // A save the database refuses keeps the editor open with the typed values; nothing is stored.
    void refusedSaveStoresNothing() {
        test::MessageRecorder messages;
        TCardTabForm tab(testTab());
        tab.SetWorker(kWorker1);
        showTab(tab);
        const QStringList before = stored(1);
        bool stayedOpen = false;
        QString kept;
        inEditor([&](TTableEditForm* ed) {
            setText(ed, "NAZVA", QStringLiteral("Довга"));
            setText(ed, "STUP", QStringLiteral("занадто"));
            stayedOpen = !ed->SaveRecord() && ed->isVisible();
            kept = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("STUP")))->text();
        }, true);
        test::PressListKey(tab, Qt::Key_F7);
        QVERIFY(stayedOpen);
        QCOMPARE(kept, QStringLiteral("занадто"));
        QCOMPARE(stored(1), before);
        QVERIFY(!tab.Modified());
    }

    // The window docked into a page fills it and works without being a window of its own.
    void dockedIntoAPage() {
        QWidget page;
        page.resize(600, 400);
        auto* tab = new TCardTabForm(testTab());
        tab->SetWorker(kWorker2);
        tab->Dock(&page);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(!tab->isWindow());
        QCOMPARE(gridColumn(*tab), QStringList{QStringLiteral("Польська")});
    }
};

VC_TEST_MAIN(TstCardTabFramework)
#include "tst_cardtab_framework.moc"

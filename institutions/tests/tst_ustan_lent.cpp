// What the institution register lends other windows, offscreen: its tree routines over
// another window's tree and query, the record operations that keep that tree in step, the
// picking protocol through the core's picker, the wait window of long work and the resizing
// rules of the tree and filter panels.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "shell/widgets/TypingPause.h"
#include "core/db/DataSet.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "core/state/RegisterState.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/UstanData.h"
#include "institutions/ustan/UstanRegister.h"
#include "institutions/ustan/UstanTree.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QTableWidget>
#include <QComboBox>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

using namespace vc;
using namespace vc::ustan;

namespace {

// Records what the register asks of the wait window.
class RecordingWait : public IWaitWindow {
public:
    bool showing = false;
    int shows = 0;
    int maxProgress = -1, lastProgress = -1;
    bool isShowing() const override { return showing; }
    int tag() const override { return m_tag; }
    void setTag(int t) override { m_tag = t; }
    void setProgressCount(int) override {}
    void setProgressParams(int, int, int max) override { maxProgress = max; }
    void setProgress(int, int value) override { lastProgress = value; }
    void incProgress(int, int value) override { lastProgress += value; }
    void setCaption(const QString&) override {}
    void show() override {
        showing = true;
        ++shows;
    }
    void close() override { showing = false; }
    bool isCancel() const override { return false; }

private:
    int m_tag = 0;
};

// The texts of a node's children.
QStringList childTexts(const QAbstractItemModel* m, const QModelIndex& parent = {}) {
    QStringList out;
    for (int r = 0; r < m->rowCount(parent); ++r)
        out << m->index(r, 0, parent).data().toString();
    return out;
}

// A caller's own base text over reg_ustan (as the staff schedule and personnel windows have).
const QString kCallerMain = QStringLiteral("select ustan.* from reg_ustan ustan where 1=1 ");

} // namespace

class TstUstanLent : public QObject {
    Q_OBJECT
    test::UstanFixture f;
    std::unique_ptr<TFormReg_Ustan> w;
    std::optional<QString> m_code;

    void makeRegister() {
        w = std::make_unique<TFormReg_Ustan>(*f.db, *f.tr);
        w->editor = [](db::DataSet& ds) {
            ds.cancel();
            return false;
        };
    }
    // The register's data set as a caller uses it: its own text, its own conditions and order.
    void callerQuery(const QString& conditions = {}, const QVariantMap& params = {}) {
        db::DataSet& ds = w->pFIBDataSetReg_Ustan();
        ds.close();
        ds.setSelectSql(kCallerMain + conditions + QStringLiteral(" order by ustan.nazva_obl, ustan.gruppa, "
                                                                  "ustan.nazva_ter, ustan.povna_nazva"));
        ds.clearParams();
        for (auto it = params.begin(); it != params.end(); ++it)
            ds.setParam(it.key(), it.value());
        ds.setUpdateTable(QStringLiteral("REG_USTAN"), {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"});
        f.tr->startIfNeeded();
        ds.open();
    }
    // Saves the row as the institution editor does.
    static bool save(db::DataSet& ds) {
        test::SaveCachedRow(ds);
        return true;
    }

private slots:
    void initTestCase() {
        f.create();
        SetMessageHandler([](const MessageRequest& r) {
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
        });
        test::AnswerTextBoxes([this] { return m_code; });
    }
    void init() {
        test::ResetRegisterState();
        m_code = DeletionCode();
    }
    void cleanup() {
        if (w && w->isVisible())
            w->reject();
        w.reset();
        SetWaitWindow(nullptr);
    }
    void cleanupTestCase() {
        SetMessageHandler({});
        test::AnswerTextBoxes({});
        SetInstitutionPicker({});
    }

    // Each level is the caller's query with its conditions and parameters; an apostrophe in a
    // parameter is data. Levels come in the caller's order for their own columns.
    void treeFollowsCallersQuery_data() {
        QTest::addColumn<QString>("conditions");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QStringList>("regions");
        QTest::addColumn<QStringList>("territoriesOfLuhansk");
        QTest::newRow("all") << QString() << QVariantMap() << QStringList{"Вінницька", "Луганська"}
                             << QStringList{"Алчевськ", "Кам'янець-Подільський"};
        QTest::newRow("apostrophe parameter")
            << QStringLiteral(" and ustan.nazva_ter = :ter") << QVariantMap{{"ter", QStringLiteral("Кам'янець-Подільський")}}
            << QStringList{"Луганська"} << QStringList{"Кам'янець-Подільський"};
        QTest::newRow("region filtered out")
            << QStringLiteral(" and ustan.dic_oblast_id = 3 and ustan.territoriy = 5") << QVariantMap()
            << QStringList{"Луганська"} << QStringList{"Алчевськ"};
    }
    void treeFollowsCallersQuery() {
        QFETCH(QString, conditions);
        QFETCH(QVariantMap, params);
        QFETCH(QStringList, regions);
        QFETCH(QStringList, territoriesOfLuhansk);
        makeRegister();
        callerQuery(conditions, params);
        QTreeView tree;
        w->FillUstanTree(&tree, w->pFIBDataSetReg_Ustan(), kCallerMain);
        auto* model = qobject_cast<TUstanTreeModel*>(tree.model());
        QVERIFY(model);
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(childTexts(model), regions);
        QModelIndex luhansk = model->index(0, 0);
        QVERIFY(TFormReg_Ustan::FindUstanNode(luhansk, 3));
        // Expanding (as the tree's own handler does) loads the next level once.
        w->TreeView_Expanding(luhansk, &tree, w->pFIBDataSetReg_Ustan(), kCallerMain);
        QCOMPARE(childTexts(model, luhansk), QStringList{"Міста"});
        const QModelIndex group = model->index(0, 0, luhansk);
        tree.expand(luhansk);
        tree.expand(group);
        QCOMPARE(childTexts(model, group), territoriesOfLuhansk);
        QCOMPARE(TFormReg_Ustan::TreeView_GetImageIndex(group, &tree), 15);
        QCOMPARE(TFormReg_Ustan::TreeView_GetImageIndex(model->index(0, 0, group), &tree), 14);
    }

    // A main text that is not part of the data set's select gives no nodes (and no error).
    void unknownMainTextGivesNoNodes() {
        makeRegister();
        callerQuery();
        QTreeView tree;
        w->FillUstanTree(&tree, w->pFIBDataSetReg_Ustan(), QStringLiteral("select x.* from other_table x where 1=1"));
        QCOMPARE(tree.model()->rowCount(), 0);
        QVERIFY(TUstanTreeModel::LevelSql(kCallerMain, QStringLiteral("select * from reg_shtat where 1=1"), 0).isEmpty());
    }

    // Selecting walks down as far as the key goes; finding walks one level's siblings.
    void selectStopsAtDeepestNode_data() {
        QTest::addColumn<TInstitutionKey>("key");
        QTest::addColumn<TInstitutionKey>("selected");
        QTest::newRow("institution") << TInstitutionKey{3, 1, 5, 10} << TInstitutionKey{3, 1, 5, 10};
        QTest::newRow("number missing") << TInstitutionKey{3, 1, 2, 99} << TInstitutionKey{3, 1, 2, -1};
        QTest::newRow("region missing") << TInstitutionKey{8, 1, 1, 1} << TInstitutionKey{1, -1, -1, -1};
    }
    void selectStopsAtDeepestNode() {
        QFETCH(TInstitutionKey, key);
        QFETCH(TInstitutionKey, selected);
        makeRegister();
        callerQuery();
        QTreeView tree;
        w->FillUstanTree(&tree, w->pFIBDataSetReg_Ustan(), kCallerMain);
        int changes = 0;
        connect(tree.selectionModel(), &QItemSelectionModel::currentChanged, this, [&] { ++changes; });
        w->SelectUstanNode(key.Region, key.Group, key.Territory, key.Institution, &tree);
        QCOMPARE(TUstanTreeModel::KeyOf(tree.currentIndex()), selected);
        QCOMPARE(changes, 1); // the caller's handler runs
    }

    // A node added under a level that is not loaded follows its placeholder, so expanding that
    // level later still reads the database; deleting the last institution of a territory takes
    // the emptied parents with it.
    void addAndDeleteNodes() {
        makeRegister();
        callerQuery();
        QTreeView tree;
        w->FillUstanTree(&tree, w->pFIBDataSetReg_Ustan(), kCallerMain);
        auto* model = qobject_cast<TUstanTreeModel*>(tree.model());
        f.addInstitution({3, 1, 2, 12}, "Луганська", "Міста", "Кам'янець-Подільський", "Нова лікарня", "44444444");
        callerQuery();
        QVERIFY(w->pFIBDataSetReg_Ustan().locate("nom_ustan", 12));
        w->AddUstanNode(&tree, w->pFIBDataSetReg_Ustan());
        const QModelIndex luhansk = model->index(1, 0);
        QVERIFY(!model->IsLoaded(luhansk));
        QCOMPARE(model->rowCount(luhansk), 2); // placeholder, then the added group
        tree.expand(luhansk);
        QCOMPARE(childTexts(model, luhansk), QStringList{"Міста"});
        w->SelectUstanNode(3, 1, 2, 12, &tree);
        QCOMPARE(tree.currentIndex().data().toString(), QStringLiteral("Нова лікарня"));
        // Bar is the only institution of its region: everything above it goes.
        w->SelectUstanNode(1, 2, 1, 7, &tree);
        w->DeleteUstanNode(1, 2, 1, 7, &tree);
        QCOMPARE(childTexts(model), QStringList{"Луганська"});
        // An unknown institution changes nothing.
        w->DeleteUstanNode(3, 1, 2, 77, &tree);
        QCOMPARE(model->rowCount(model->index(0, 0, model->index(0, 0))), 2);
        f.exec("delete from reg_ustan where nom_ustan = 12");
    }

    // The record operations act on the register's data set and keep the caller's tree in step.
    void recordOperationsKeepCallersTree() {
        makeRegister();
        callerQuery();
        QTreeView tree;
        w->FillUstanTree(&tree, w->pFIBDataSetReg_Ustan(), kCallerMain);
        db::DataSet& ds = w->pFIBDataSetReg_Ustan();
        QVERIFY(ds.locate("nom_ustan", 7));
        // Only the full name changes: the node is renamed in place.
        w->editor = [](db::DataSet& d) {
            d.setValue("povna_nazva", QStringLiteral("Барська лікарня Мар'яни"));
            return save(d);
        };
        QVERIFY(w->edit_record(&tree));
        QCOMPARE(tree.currentIndex().data().toString(), QStringLiteral("Барська лікарня Мар'яни"));
        QCOMPARE(TUstanTreeModel::KeyOf(tree.currentIndex()), (TInstitutionKey{1, 2, 1, 7}));
        // The number changes: the node moves.
        w->editor = [](db::DataSet& d) {
            d.setValue("nom_ustan", 8);
            return save(d);
        };
        QVERIFY(w->edit_record(&tree));
        QCOMPARE(TUstanTreeModel::KeyOf(tree.currentIndex()), (TInstitutionKey{1, 2, 1, 8}));
        QCOMPARE(tree.model()->rowCount(tree.currentIndex().parent()), 1);
        // A copy is numbered within its territory and gets its node.
        w->editor = [](db::DataSet& d) {
            d.setValue("kod_edrpou", QStringLiteral("55555555"));
            return save(d);
        };
        QVERIFY(w->copy_record(&tree));
        QCOMPARE(TUstanTreeModel::KeyOf(tree.currentIndex()), (TInstitutionKey{1, 2, 1, 9}));
        QCOMPARE(tree.model()->rowCount(tree.currentIndex().parent()), 2);
        // Deleting it with the code removes its node; the data set stays on a row.
        QVERIFY(w->delete_record(&tree));
        QCOMPARE(f.scalar("select count(*) from reg_ustan where dic_oblast_id = 1").toInt(), 1);
        QCOMPARE(TUstanTreeModel::KeyOf(tree.currentIndex()).Region, RowKey(ds).Region);
        f.exec("update reg_ustan set nom_ustan = 7, povna_nazva = 'Барська ЦРЛ' where dic_oblast_id = 1");
    }

    // A code with blanks around it deletes nothing.
    void deletionNeedsTheExactCode() {
        makeRegister();
        callerQuery();
        QTreeView tree;
        w->FillUstanTree(&tree, w->pFIBDataSetReg_Ustan(), kCallerMain);
        m_code = QLatin1Char(' ') + DeletionCode();
        QVERIFY(!w->delete_record(&tree));
        QCOMPARE(f.count("reg_ustan"), 4);
    }

    // The core's picker runs the register in picking mode: "Вибрати" gives the row's key (also
    // in the tree view, whatever node stands selected), the tag 1 and the public fields;
    // closing otherwise chooses nothing.
    void pickerProtocol_data() {
        QTest::addColumn<bool>("choose");
        QTest::addColumn<bool>("treeView");
        QTest::newRow("grid, chosen") << true << false;
        QTest::newRow("tree, chosen") << true << true;
        QTest::newRow("closed") << false << false;
    }
    void pickerProtocol() {
        QFETCH(bool, choose);
        QFETCH(bool, treeView);
        makeRegister();
        w->SetTreeView(treeView);
        SetInstitutionPicker([this](const TInstitutionKey* position) { return PickInstitution(*w, position); });
        bool selectVisible = false;
        QTimer::singleShot(0, this, [&] {
            selectVisible = w->Action("SelectZ")->isVisible();
            if (treeView) // a territory node selected while the data set stands on Alchevsk
                w->TreeView1()->setCurrentIndex(w->TreeView1()->currentIndex().parent());
            if (choose)
                w->Select();
            else
                w->reject();
        });
        const TInstitutionKey position{3, 1, 5, 10};
        const bool chosen = RunInstitutionPicker(&position);
        QVERIFY(selectVisible);
        QVERIFY(!w->Action("SelectZ")->isVisible());
        QCOMPARE(chosen, choose);
        QCOMPARE(w->Tag, choose ? 1 : 0);
        if (choose) {
            QCOMPARE(TRegisterState::instance().CurrentInstitution, (TInstitutionKey{3, 1, 5, 10}));
            QCOMPARE(w->aChosen, (TInstitutionKey{3, 1, 5, 10}));
            QCOMPARE(w->aNazva, QStringLiteral("Алчевська лікарня"));
        }
        QCOMPARE(w->aKey, (TInstitutionKey{-1, -1, -1, -1}));
    }

    // Filtering shows the wait window and hides it; deleting all listed institutions counts
    // them on the gauge.
    void waitWindowAndProgress() {
        RecordingWait wait;
        SetWaitWindow(&wait);
        makeRegister();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const int shows = wait.shows;
        QVERIFY(shows > 0);
        w->Filter();
        QCOMPARE(wait.shows, shows + 1);
        QVERIFY(!wait.showing);
        f.addInstitution({5, 1, 1, 1}, "Одеська", "Міста", "Ізмаїл", "Ізмаїльська лікарня", "60000001");
        f.addInstitution({5, 1, 1, 2}, "Одеська", "Міста", "Ізмаїл", "Ізмаїльська поліклініка", "60000002");
        f.addInstitution({5, 1, 1, 3}, "Одеська", "Міста", "Ізмаїл", "Ізмаїльський диспансер", "60000003");
        w->findChild<QComboBox*>("ComboBox1")->setEditText(QStringLiteral("Одеська"));
        TTypingPause::FlushAll(); // the typing has paused
        QCOMPARE(w->pFIBDataSetReg_Ustan().recordCount(), 3);
        w->DeleteAll();
        QCOMPARE(wait.maxProgress, 3);
        QCOMPARE(wait.lastProgress, 3);
        QVERIFY(!wait.showing);
        QCOMPARE(f.count("reg_ustan"), 4);
        QCOMPARE(w->CountText(), QStringLiteral("Кількість медичних закладів: 0"));
    }

    // The tree panel takes a third of a narrow Panel4; the filter panel grows no higher than it
    // was drawn, and the splitter above it turns "Фільтрація записів" off when pushed down.
    void resizingRules() {
        makeRegister();
        w->resize(900, 700);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto* tree = w->findChild<QWidget*>("pInstitutionTree");
        auto* panel4 = w->findChild<QWidget*>("Panel4");
        QVERIFY(tree && panel4 && w->findChild<QSplitter*>("rssplitInsttutionDetais"));
        QCOMPARE(tree->width(), 300);
        w->resize(360, 700);
        QTRY_VERIFY(panel4->width() < 360);
        QTRY_VERIFY(qAbs(tree->width() - panel4->width() / 3) <= 6);

        auto* filter = w->findChild<QWidget*>("Panel1");
        const int height = filter->height();
        QVERIFY(height > 0);
        QCOMPARE(filter->maximumHeight(), height);
        QSplitter* split = w->rxSplitter1();
        split->setSizes({split->height(), 0});
        w->FilterSplitterMoved();
        QVERIFY(!w->Action("VidFilterZ")->isChecked());
        QVERIFY(!filter->isVisible());
        w->Action("VidFilterZ")->setChecked(true);
        QVERIFY(filter->isVisible());
        QTRY_COMPARE(filter->height(), height);
    }
};



VC_TEST_MAIN(TstUstanLent)
#include "tst_ustan_lent.moc"

// The institution register's grid: the ISSELECT column and the list of ticked institutions, the
// checker's colours, the grid and the data set moving together, the registers that follow the
// current row, and sorting on a column title.
#include "core/tests/support/TestMain.h"
#include "shell/widgets/TypingPause.h"
#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterNavigation.h"
#include "core/state/RegisterState.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/UstanRegister.h"
#include "institutions/ustan/UstanTree.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>

using namespace vc;
using namespace vc::ustan;

class TstUstanGrid : public QObject {
    Q_OBJECT
    test::UstanFixture f;
    std::unique_ptr<TFormReg_Ustan> w;
    QStringList m_messages;

    void showRegister(bool multiSelect, bool picking) {
        w = std::make_unique<TFormReg_Ustan>(*f.db, *f.tr);
        w->IsMultiSelect = multiSelect;
        w->SetPickMode(picking);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->SetTreeView(false);
        new QAbstractItemModelTester(w->RxDBGrid1()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     w.get());
    }
    QTableView* grid() const { return w->RxDBGrid1(); }
    QPoint cell(int row, int column) const { return grid()->visualRect(grid()->model()->index(row, column)).center(); }
    int rowOf(const QString& name) const {
        const db::DataSet& ds = w->pFIBDataSetReg_Ustan();
        for (int r = 0; r < ds.recordCount(); ++r)
            if (ds.valueAt(r, ds.fieldIndex("povna_nazva")).toString() == name)
                return r;
        return -1;
    }
    QBrush background(int row, int column) const {
        auto* d = qobject_cast<TUstanGridDelegate*>(grid()->itemDelegate());
        QStyleOptionViewItem option;
        option.initFrom(grid());
        return d->ustanCellOption(option, grid()->model()->index(row, column)).backgroundBrush;
    }

private slots:
    void initTestCase() {
        f.create();
        test::KeepMessages(m_messages, test::AnswerOk);
    }
    void init() {
        m_messages.clear();
        test::ResetRegisterState();
    }
    void cleanup() {
        test::CloseWindow(w);
        UstanRegisterHooks() = {};
        registerNavigationHooks() = {};
        f.exec("update reg_ustan set povna_nazva = 'Барська ЦРЛ' where nom_ustan = 7");
    }
    void cleanupTestCase() { SetMessageHandler({}); }

    void columnsAndTitles() {
        showRegister(false, false);
        QAbstractItemModel* m = grid()->model();
        QCOMPARE(m->columnCount(), 14);
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QString()); // ISSELECT
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Область"));
        QCOMPARE(m->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Повна назва закладу"));
        QCOMPARE(m->headerData(13, Qt::Horizontal).toString(), QStringLiteral("Види економічної діяльності (за КВЕД)"));
        QVERIFY(grid()->isColumnHidden(0)); // only for multi-select
    }

    void ticksMakeTheList() {
        showRegister(true, true);
        QVERIFY(!grid()->isColumnHidden(0));
        QCOMPARE(grid()->columnWidth(0), 19);
        const int bar = rowOf("Барська ЦРЛ"), alchevsk = rowOf("Алчевська лікарня");
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell(bar, 0));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell(alchevsk, 0));
        QCOMPARE(w->MultiSelectList(), (QStringList{"Барська ЦРЛ", "Алчевська лікарня"}));
        QCOMPARE(w->MultiSelectText(), QStringLiteral("Барська ЦРЛ;Алчевська лікарня"));
        QAbstractItemModel* m = grid()->model();
        QCOMPARE(m->index(bar, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(m->index(bar, 7).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        QVERIFY(!m->index(rowOf("Поліклініка Мар'яни"), 7).data(Qt::ForegroundRole).isValid());
        // A second click takes it off the list; a click in another column ticks nothing.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell(bar, 0));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell(bar, 7));
        QCOMPARE(w->MultiSelectList(), QStringList{"Алчевська лікарня"});
        QCOMPARE(m->index(bar, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // Double click with a list: "Вибрати" on the current row, the list kept.
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell(bar, 7));
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(w->aNazva, QStringLiteral("Барська ЦРЛ"));
        QCOMPARE(w->MultiSelectList(), QStringList{"Алчевська лікарня"});
    }

    void doubleClickWithEmptyListTicksTheRow() {
        showRegister(true, true);
        const int row = rowOf("Поліклініка Мар'яни");
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell(row, 4));
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell(row, 4));
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.value(0)));
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(w->MultiSelectList(), QStringList{"Поліклініка Мар'яни"});
        QCOMPARE(w->aChosen, (TInstitutionKey{3, 1, 2, 11}));
    }

    void withoutMultiSelectClicksTickNothing() {
        showRegister(false, true);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell(1, 7));
        w->GridClicked(grid()->model()->index(1, 0));
        QVERIFY(w->MultiSelectList().isEmpty());
    }

    void gridAndDataSetMoveTogether() {
        showRegister(false, false);
        db::DataSet& ds = w->pFIBDataSetReg_Ustan();
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell(2, 7));
        QCOMPARE(ds.currentRow(), 2);
        ds.setCurrentRow(3);
        QCOMPARE(grid()->currentIndex().row(), 3);
    }

    void coloursFollowTheChecker() {
        // One institution with an error, one with a warning only, two clean ones.
        f.exec("update reg_ustan set priznak = 'місто', dic_tip_zakladu_id = 1, dic_tip_ustan_id = 1, dic_nach_id = 1, "
               "dic_nas_punkt_id = 1, nam_gl_vrach = 'Мар''яна Кам''янська', stavka = 10, kod_edrpou = '14360570', "
               "e_mail = 'likarnia@ukr.net', tel_gl_vrach = '(0382)65-43-21', adres = 'вул. Соборна, 1', "
               "nach_dic_oblast_id = dic_oblast_id, nach_gruppa = gruppa, nach_territoriy = territoriy, "
               "nach_nom_ustan = nom_ustan, nach_reg_shtat_id = 1, nach_fio = 'Мар''яна Кам''янська'");
        f.exec("delete from reg_ustan_sert");
        f.exec("insert into reg_ustan_sert (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_ustan_sert_id, sert_date_from, "
               "sert_date_to) select dic_oblast_id, gruppa, territoriy, nom_ustan, 1, :f, :t from reg_ustan",
               {{"f", QDate(2020, 1, 1)}, {"t", QDate(2099, 12, 31)}});
        f.exec("update reg_ustan set povna_nazva = '-' where nom_ustan = 7");
        f.exec("update reg_ustan set nam_gl_vrach = '-' where territoriy = 5");
        showRegister(false, false);
        db::DataSet& ds = w->pFIBDataSetReg_Ustan();
        const int bad = rowOf("-"), warned = rowOf("Алчевська лікарня"), clean = rowOf("Поліклініка Мар'яни");
        ds.setCurrentRow(clean);
        // Before a check nothing is coloured.
        QCOMPARE(background(bad, 7).style(), Qt::NoBrush);
        QCOMPARE(background(warned, 7).style(), Qt::NoBrush);
        QSignalSpy repaint(w->RxDBGrid1()->model(), &QAbstractItemModel::dataChanged);
        w->Verify();
        QVERIFY(w->verify().Failed());
        QCOMPARE(ds.currentRow(), clean);
        QCOMPARE(background(bad, 7).color(), TUstanGridDelegate::ErrorColor());
        QCOMPARE(background(warned, 7).color(), TUstanGridDelegate::WarningColor());
        QCOMPARE(background(warned, 2).color(), TUstanGridDelegate::WarningColor());
        // The ISSELECT column and the current row keep the common look.
        QVERIFY(background(bad, 0).color() != TUstanGridDelegate::ErrorColor());
        QVERIFY(background(clean, 7).color() != TUstanGridDelegate::WarningColor());
        ds.setCurrentRow(bad);
        QVERIFY(background(bad, 7).color() != TUstanGridDelegate::ErrorColor());
    }

    void followersTrackTheCurrentRow() {
        int created = 0, staffRefilters = 0, personnelRefilters = 0;
        bool autoRefresh = false;
        registerNavigationHooks().refilterStaffScheduleForInstitution = [&] { ++staffRefilters; };
        TUstanRegisterHooks hooks;
        hooks.createFollowers = [&] { ++created; };
        hooks.staffScheduleFollows = [] { return true; };
        hooks.personnelFollows = [] { return true; };
        hooks.personnelAutoRefresh = [&] { return autoRefresh; };
        hooks.personnelRefilter = [&] { ++personnelRefilters; };
        showRegister(false, false);
        UstanRegisterHooks() = hooks;
        db::DataSet& ds = w->pFIBDataSetReg_Ustan();
        QVERIFY(ds.locate("nom_ustan", 7));
        QCOMPARE(TRegisterState::instance().CurrentInstitution, (TInstitutionKey{1, 2, 1, 7}));
        QCOMPARE(created, 1);
        QCOMPARE(staffRefilters, 1);
        QCOMPARE(personnelRefilters, 0);
        autoRefresh = true;
        ds.first();
        QCOMPARE(personnelRefilters, 1);
        QCOMPARE(TRegisterState::instance().CurrentInstitution, RowKey(ds));
        // The check walks every row without moving the followers.
        w->Verify();
        QCOMPARE(staffRefilters, 2);
        QCOMPARE(personnelRefilters, 1);
        // Without followers nothing happens.
        UstanRegisterHooks() = {};
        ds.last();
        QCOMPARE(staffRefilters, 2);
        QCOMPARE(personnelRefilters, 1);
    }

    void enterPicksOrEdits_data() {
        QTest::addColumn<bool>("picking");
        QTest::addColumn<bool>("inTree");
        QTest::newRow("grid, browsing") << false << false;
        QTest::newRow("grid, picking") << true << false;
        QTest::newRow("tree, browsing") << false << true;
        QTest::newRow("tree, picking") << true << true;
    }
    void enterPicksOrEdits() {
        QFETCH(bool, picking);
        QFETCH(bool, inTree);
        showRegister(false, picking);
        int edits = 0;
        w->editor = [&](db::DataSet& ds) {
            ++edits;
            ds.cancel();
            return false;
        };
        QWidget* target = grid();
        if (inTree) {
            w->SetTreeView(true);
            target = w->TreeView1();
            // A region node has children: Enter does nothing there.
            w->TreeView1()->setCurrentIndex(w->TreeModel().index(0, 0));
            QTest::keyClick(target, Qt::Key_Return);
            QCOMPARE(edits, 0);
            QCOMPARE(w->result(), 0);
            w->SelectInstitution({1, 2, 1, 7});
        } else {
            w->pFIBDataSetReg_Ustan().locate("nom_ustan", 7);
        }
        QTest::keyClick(target, Qt::Key_Return);
        if (picking) {
            QCOMPARE(w->result(), int(QDialog::Accepted));
            QCOMPARE(w->aChosen, (TInstitutionKey{1, 2, 1, 7}));
            QCOMPARE(edits, 0);
        } else {
            QCOMPARE(edits, 1);
            QVERIFY(w->isVisible());
        }
    }

    void filterListsNarrowByRegionAndGroup() {
        f.exec("insert into dic_oblast (dic_oblast_id, nazva) values (901, 'Кам''янецька тестова')");
        f.exec("insert into dic_oblast (dic_oblast_id, nazva) values (902, 'Інша тестова')");
        f.exec("insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (901, 1, 'Міста тестові')");
        f.exec("insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (901, 2, 'Села тестові')");
        f.exec("insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (902, 1, 'Райони тестові')");
        f.exec("insert into dic_territoriy (dic_oblast_id, dic_gruppa_id, dic_territoriy_id, nazva) "
               "values (901, 1, 1, 'Мар''янівка тестова')");
        f.exec("insert into dic_territoriy (dic_oblast_id, dic_gruppa_id, dic_territoriy_id, nazva) "
               "values (901, 2, 1, 'Підгір''я тестове')");
        showRegister(false, false);
        auto* region = w->findChild<QComboBox*>("ComboBox1");
        auto* group = w->findChild<QComboBox*>("ComboBox3");
        auto* territory = w->findChild<QComboBox*>("ComboBox5");
        auto items = [](const QComboBox* c) {
            QStringList out;
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
            return out;
        };
        // Read on the first drop-down, with an empty first item.
        QCOMPARE(region->count(), 0);
        region->showPopup();
        region->hidePopup();
        QCOMPARE(items(region).value(0), QString());
        QVERIFY(items(region).contains("Кам'янецька тестова"));
        group->showPopup();
        group->hidePopup();
        QVERIFY(items(group).contains("Райони тестові"));
        // A region narrows the groups, a group the territories; the typed texts stay.
        region->setEditText("Кам'янецька тестова");
        QCOMPARE(items(group), (QStringList{"", "Міста тестові", "Села тестові"}));
        group->setEditText("Села тестові");
        QCOMPARE(items(territory), (QStringList{"", "Підгір'я тестове"}));
        QCOMPARE(group->currentText(), QStringLiteral("Села тестові"));
        TTypingPause::FlushAll(); // the typing has paused
        QCOMPARE(w->pFIBDataSetReg_Ustan().recordCount(), 0); // no institution there
        // Closing forgets the lists: the next showing reads them again.
        w->reject();
        QCOMPARE(region->count(), 0);
        QCOMPARE(group->count(), 0);
    }

    void fullTypePicker() {
        f.exec("update reg_ustan set nazva_tip_zakladu = 'Лікарня' where nom_ustan = 7");
        showRegister(false, false);
        auto* type = w->findChild<QComboBox*>("ComboBox2");
        QString shownName;
        bool choose = false;
        int calls = 0;
        w->fullTypePicker = [&] {
            ++calls;
            shownName = TRegisterState::instance().SelectedRecordName;
            TRegisterState::instance().SelectedRecordName = QStringLiteral("Лікарня");
            return choose;
        };
        type->setEditText("Пол");
        // Nothing chosen: the field keeps its text.
        QTest::keyClick(type, Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(calls, 1);
        QCOMPARE(shownName, QStringLiteral("Пол"));
        QCOMPARE(type->currentText(), QStringLiteral("Пол"));
        // A chosen type filters at once ("авто").
        choose = true;
        w->findChild<QToolButton*>("SpeedButton16")->click();
        QCOMPARE(calls, 2);
        QCOMPARE(type->currentText(), QStringLiteral("Лікарня"));
        QCOMPARE(w->CountText(), QStringLiteral("Кількість медичних закладів: 1"));
        f.exec("update reg_ustan set nazva_tip_zakladu = null");
    }

    void viewSwitchesAreKept() {
        showRegister(false, false);
        w->Action("VidFilterZ")->setChecked(false);
        w->Action("VidPanelZ")->setChecked(false);
        QVERIFY(!w->findChild<QWidget*>("Panel1")->isVisible());
        w->reject();
        showRegister(false, false);
        QVERIFY(!w->Action("VidFilterZ")->isChecked());
        QVERIFY(!w->findChild<QWidget*>("Panel1")->isVisible());
        QVERIFY(!w->findChild<QWidget*>("ToolBar1")->isVisible());
        w->Action("VidFilterZ")->setChecked(true);
        w->Action("VidPanelZ")->setChecked(true);
        QVERIFY(w->findChild<QWidget*>("Panel1")->isVisible());
    }

    void titleClickSorts() {
        showRegister(false, false);
        QHeaderView* header = grid()->horizontalHeader();
        const QPoint title(header->sectionViewportPosition(7) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
        db::DataSet& ds = w->pFIBDataSetReg_Ustan();
        QCOMPARE(ds.valueAt(0, ds.fieldIndex("povna_nazva")).toString(), QStringLiteral("Алчевська лікарня"));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
        QCOMPARE(ds.valueAt(0, ds.fieldIndex("povna_nazva")).toString(), QStringLiteral("Поліклініка Мар'яни"));
        // Refiltering keeps the sort in the grid view.
        w->Filter();
        QCOMPARE(ds.valueAt(0, ds.fieldIndex("povna_nazva")).toString(), QStringLiteral("Поліклініка Мар'яни"));
    }
};

VC_TEST_MAIN(TstUstanGrid)
#include "tst_ustan_grid.moc"

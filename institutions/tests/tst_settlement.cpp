// The settlement window: its tree region / district / settlement, where it opens, its filter, what
// "Вибрати" hands back; and the settlement editor's checks and saving.
#include "core/tests/support/TestMain.h"
#include "shell/widgets/TypingPause.h"
#include "../../shell/tests/ShellTestSupport.h"
#include "PlacesFixture.h"

#include "core/db/DataSet.h"
#include "core/rules/RecordRights.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "institutions/dictionaries/Settlements.h"
#include "institutions/dictionaries/TerritoryLists.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

using namespace vc;

namespace {

QStringList childTexts(QTreeWidgetItem* node) {
    QStringList out;
    for (int i = 0; i < node->childCount(); ++i)
        out << node->child(i)->text(0);
    return out;
}

QTreeWidgetItem* topNode(QTreeWidget* tree, const QString& text) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == text)
            return tree->topLevelItem(i);
    return nullptr;
}

QString nodePath(QTreeWidgetItem* node) {
    QStringList parts;
    for (; node; node = node->parent())
        parts.prepend(node->text(0));
    return parts.join(QStringLiteral(" / "));
}

} // namespace

class TstSettlement : public QObject {
    Q_OBJECT
    test::PlacesFixture f;
    RegisterState& s() { return RegisterState::instance(); }

    void show(TFormDic_Nas_Punkt& w) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }

private slots:
    void initTestCase() { f.create(); }
    void cleanupTestCase() { f.destroy(); }
    void init() {
        s().Reset();
        s().SelectedRegionId = picker::NothingChosen;
        s().SelectedDistrictId = picker::NothingChosen;
        s().LocateRecordId = picker::NothingChosen;
        AllowSystemCodes = false;
        AllowPrefixedCodes = false;
        SetUniversalReportWindowQuery({});
    }

    // Regions, then districts and settlements loaded on expanding; no expander without children;
    // old names in parentheses as stored.
    void treeLoadsLevels() {
        TFormDic_Nas_Punkt w;
        QAbstractItemModelTester tester(w.TreeView1()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        show(w);
        QTreeWidget* tree = w.TreeView1();
        QCOMPARE(tree->topLevelItemCount(), f.scalar("select count(*) from dic_oblast").toInt());
        QTreeWidgetItem* region = topNode(tree, "Вінницька");
        QVERIFY(region);
        QCOMPARE(topNode(tree, "Волинська")->childCount(), 0); // no districts: no expander
        region->setExpanded(true);
        // Cities of regional subordination first, then by name.
        QCOMPARE(childTexts(region), (QStringList{"Вінниця", "Барський (Старобарський)", "Порожній"}));
        QCOMPARE(region->child(2)->childCount(), 0);
        QTreeWidgetItem* district = region->child(1);
        district->setExpanded(true);
        // The 2020 dictionary's record is hidden while "Довідник 2020" is "ні".
        QCOMPARE(childTexts(district), (QStringList{"Бар", "м.Хмільник", "Мар'янівка (Іванівка)"}));
        // Selecting a node moves the table to its row.
        tree->setCurrentItem(district->child(2));
        QCOMPARE(w.d_s().asString("NAZVA"), QString("Мар'янівка"));
        tree->setCurrentItem(region->child(0));
        QCOMPARE(w.d_s().asString("NAZVA1"), QString("Вінниця"));

        w.Action("actShowOldName")->setChecked(false);
        QTreeWidgetItem* again = topNode(tree, "Вінницька");
        again->setExpanded(true);
        QCOMPARE(again->child(1)->text(0), QString("Барський"));
    }

    void opensOn_data() {
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("district");
        QTest::addColumn<int>("settlement");
        QTest::addColumn<QString>("regionName");
        QTest::addColumn<QString>("districtName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("dic2020");
        QTest::newRow("codes") << 1 << 1 << 2 << "" << "" << "" << "Вінницька / Барський (Старобарський) / Мар'янівка (Іванівка)" << "ні";
        QTest::newRow("names when the district is not set")
            << 1 << -1 << -1 << "Вінницька" << "Бар" << "Мар'" << "Вінницька / Барський (Старобарський) / Мар'янівка (Іванівка)" << "ні";
        QTest::newRow("district only") << 1 << 3 << -1 << "" << "" << "" << "Вінницька / Порожній" << "ні";
        QTest::newRow("a record of the 2020 dictionary")
            << 1 << 1 << 3 << "" << "" << "" << "Вінницька / Барський (Старобарський) / Кам'янка" << "так";
        QTest::newRow("unknown: the first row") << 1 << 1 << 77 << "" << "" << "" << "Вінницька / Вінниця / Вінниця" << "ні";
    }
    void opensOn() {
        QFETCH(int, region);
        QFETCH(int, district);
        QFETCH(int, settlement);
        QFETCH(QString, regionName);
        QFETCH(QString, districtName);
        QFETCH(QString, name);
        QFETCH(QString, node);
        QFETCH(QString, dic2020);
        s().SelectedRegionId = region;
        s().SelectedDistrictId = district;
        s().LocateRecordId = settlement;
        s().SelectedPlaceRegionName = regionName;
        s().SelectedParentName = districtName;
        s().SelectedRecordName = name;
        TFormDic_Nas_Punkt w;
        w.SetPickerMode(true);
        show(w);
        QCOMPARE(nodePath(w.TreeView1()->currentItem()), node);
        QCOMPARE(w.Dictionary2020Box()->currentText(), dic2020);
        QCOMPARE(w.RegionBox()->currentText(), regionName);
    }

    // Names are parameters: an apostrophe is only a letter; old names are searched as well.
    void filters_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("settlements");
        QTest::newRow("name with apostrophe") << "Edit1" << "мар'" << QStringList{"Мар'янівка"};
        QTest::newRow("old name") << "Edit1" << "іван" << QStringList{"Мар'янівка"};
        QTest::newRow("district's old name") << "Edit2" << "старобар" << QStringList{"Бар", "м.Хмільник", "Мар'янівка"};
        QTest::newRow("injection") << "Edit1" << "'; delete from dic_nas_punkt; --" << QStringList{};
        QTest::newRow("region") << "ComboBox2" << "Вінницька" << QStringList{"Вінниця", "Бар", "м.Хмільник", "Мар'янівка", ""};
        QTest::newRow("kind") << "ComboBox1" << "село" << QStringList{"Мар'янівка"};
        QTest::newRow("type") << "ComboBox3" << "місто" << QStringList{"Вінниця", "Бар", "м.Хмільник"};
    }
    void filters() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QStringList, settlements);
        TFormDic_Nas_Punkt w;
        show(w);
        QWidget* control = w.findChild<QWidget*>(box);
        QVERIFY(control);
        if (auto* e = qobject_cast<QLineEdit*>(control)) {
            e->setFocus();
            test::TypeText(e, text); // "авто" filters on every change
        } else {
            auto* c = qobject_cast<QComboBox*>(control);
            c->setCurrentIndex(c->findText(text));
        }
        TTypingPause::FlushAll(); // the typing has paused
        QStringList got;
        for (int r = 0; r < w.d_s().recordCount(); ++r)
            got << w.d_s().valueAt(r, w.d_s().fieldIndex("NAZVA")).toString();
        QCOMPARE(got, settlements);
        QCOMPARE(w.TreeView1()->topLevelItemCount(), settlements.isEmpty() ? 0 : 1);
        QCOMPARE(f.scalar("select count(*) from dic_nas_punkt").toInt(), 5);
    }

    void pickName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("expected");
        QTest::newRow("city") << "Київ" << "місто" << true << "м.Київ";
        QTest::newRow("village") << "Мар'янівка" << "село" << true << "с.Мар'янівка";
        QTest::newRow("already marked") << "м.Київ" << "місто" << true << "м.Київ";
        QTest::newRow("marked in capitals") << "М.Київ" << "місто" << true << "М.Київ";
        QTest::newRow("setting off") << "Київ" << "місто" << false << "Київ";
        QTest::newRow("kind not chosen") << "Київ" << "-" << true << "Київ";
        QTest::newRow("no kind") << "Київ" << "" << true << "Київ";
    }
    void pickName() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, add);
        QFETCH(QString, expected);
        QCOMPARE(SettlementPickName(name, kind, add), expected);
    }

    // Enter on a settlement node closes the picker and hands back the settlement.
    void selectWritesSharedValues_data() {
        QTest::addColumn<bool>("addMistoSelo");
        QTest::addColumn<int>("settlement");
        QTest::addColumn<QString>("name");
        QTest::newRow("prefix added") << true << 2 << "с.Мар'янівка";
        QTest::newRow("setting off") << false << 2 << "Мар'янівка";
        QTest::newRow("name already marked") << true << 4 << "м.Хмільник";
    }
    void selectWritesSharedValues() {
        QFETCH(bool, addMistoSelo);
        QFETCH(int, settlement);
        QFETCH(QString, name);
        TSettings::GetInstance()->SetValue(TIniSetting::isAddMistoSelo, addMistoSelo);
        s().SelectedRegionId = 1;
        s().SelectedDistrictId = 1;
        s().LocateRecordId = settlement;
        TFormDic_Nas_Punkt w;
        w.SetPickerMode(true);
        show(w);
        s().SelectedRecordId = picker::NothingChosen;
        QTest::keyClick(w.TreeView1(), Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(s().SelectedRegionId, 1);
        QCOMPARE(s().SelectedDistrictId, 1);
        QCOMPARE(s().SelectedRecordId, settlement);
        QCOMPARE(s().SelectedRecordName, name);
        QCOMPARE(s().SelectedParentName, QString("Барський"));
        QCOMPARE(s().SelectedPlaceRegionName, QString("Вінницька"));
        QCOMPARE(s().SelectedTerritoryName, settlement == 2 ? QString("Іванівка") : QString());
    }

    // With the tree shown beside the grid, a row clicked in the grid is the one chosen, whether
    // by "Вибрати" or by a double click on it, not the node the tree held before.
    void rowClickedBesideTheTreeIsChosen_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Вибрати") << false;
        QTest::newRow("double click") << true;
    }
    void rowClickedBesideTheTreeIsChosen() {
        QFETCH(bool, doubleClick);
        TSettings::GetInstance()->SetValue(TIniSetting::isAddMistoSelo, false);
        s().SelectedRegionId = 1;
        s().SelectedDistrictId = 1;
        s().LocateRecordId = 2;
        TFormDic_Nas_Punkt w;
        w.SetPickerMode(true);
        show(w);
        QVERIFY(w.IsTreeShown());
        QVERIFY(w.TreeView1()->currentItem()->text(0).startsWith(QStringLiteral("Мар'янівка")));
        QTableView* grid = w.RxDBGrid1();
        int row = -1;
        for (int r = 0; r < grid->model()->rowCount() && row < 0; ++r)
            if (grid->model()->index(r, 5).data().toString() == QStringLiteral("м.Хмільник"))
                row = r;
        QVERIFY(row >= 0);
        const QRect cell = grid->visualRect(grid->model()->index(row, 5));
        QVERIFY(cell.isValid());
        s().SelectedRecordId = picker::NothingChosen;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        if (doubleClick)
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        else
            w.Action("SelectZ")->trigger();
        QVERIFY(!w.isVisible());
        QCOMPARE(s().SelectedRecordId, 4);
        QCOMPARE(s().SelectedRecordName, QString("м.Хмільник"));
    }

    // A region or district is no settlement: a warning, the window stays, nothing is written.
    void selectOnRegionOrDistrictRefused_data() {
        QTest::addColumn<bool>("table");
        QTest::addColumn<bool>("universal");
        QTest::newRow("district node") << false << false;
        QTest::newRow("row without a settlement") << true << false;
        QTest::newRow("universal report open: silent") << false << true;
    }
    void selectOnRegionOrDistrictRefused() {
        QFETCH(bool, table);
        QFETCH(bool, universal);
        SetUniversalReportWindowQuery([universal] { return universal; });
        s().SelectedRegionId = 1;
        s().SelectedDistrictId = 3; // "Порожній": no settlements
        test::MessageRecorder messages;
        TFormDic_Nas_Punkt w;
        w.SetPickerMode(true);
        show(w);
        if (table)
            w.Action("TableZ")->trigger();
        s().SelectedRecordId = picker::NothingChosen;
        w.Action("SelectZ")->trigger();
        QVERIFY(w.isVisible());
        QCOMPARE(s().SelectedRecordId, picker::NothingChosen);
        QCOMPARE(messages.saw("Виберіть населений пункт!"), !universal);
        // Enter on a node with children does nothing.
        messages.clear();
        w.TreeView1()->setCurrentItem(topNode(w.TreeView1(), "Вінницька"));
        if (!table) {
            QTest::keyClick(w.TreeView1(), Qt::Key_Return);
            QVERIFY(w.isVisible());
            QVERIFY(messages.requests.isEmpty());
        }
    }

    // The editor's own checks, in their order, with the focus on the field at fault.
    void editorChecks_data() {
        QTest::addColumn<QVariant>("region");
        QTest::addColumn<QVariant>("district");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no region") << QVariant() << QVariant(1) << "село" << "Область має бути заповненена" << "bRegion";
        QTest::newRow("no district") << QVariant(1) << QVariant() << "село" << "Район має бути заповнений" << "bDistrict";
        QTest::newRow("kind not chosen") << QVariant(1) << QVariant(1) << "-" << "Не коректне значення \"Ознаки\"" << "ePRIZNAK";
        QTest::newRow("kind empty") << QVariant(1) << QVariant(1) << "" << "Не коректне значення \"Ознаки\"" << "ePRIZNAK";
    }
    void editorChecks() {
        QFETCH(QVariant, region);
        QFETCH(QVariant, district);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        AllowSystemCodes = true;
        db::DataSet ds(*f.db, f.data->pFIBTransaction1());
        ds.setUpdateTable("DIC_NAS_PUNKT", {"DIC_OBLAST_ID", "DIC_RAYON_USTAN_ID", "DIC_NAS_PUNKT_ID"});
        ds.setSelectSql("select * from dic_nas_punkt where 1=0");
        ds.open();
        ds.append();
        ds.setValue("DIC_OBLAST_ID", region);
        ds.setValue("DIC_RAYON_USTAN_ID", district);
        ds.setValue("DIC_NAS_PUNKT_ID", 9);
        ds.setValue("NAZVA", "Нове");
        ds.setValue("PRIZNAK", kind);
        test::MessageRecorder messages;
        TFormDic_Nas_PunktEd editor(ds, true);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QVERIFY(editor.isVisible());
        QCOMPARE(messages.lastText(), message);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(f.scalar("select count(*) from dic_nas_punkt where nazva = :n", {{"n", "Нове"}}).toInt(), 0);
        editor.reject();
        ds.cancel();
    }

    // A new settlement in a district's list gets the list's region and district.
    void newSettlementOfDistrictList() {
        s().SelectedRegionId = 1;
        s().SelectedDistrictId = 2;
        s().SelectedRegionName = "Вінницька";
        s().SelectedParentName = "Вінниця";
        TFormDic_Nas_Punkt_S list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        test::MessageRecorder messages;
        QVERIFY(!list.NewRecord());
        QVERIFY(messages.saw("Відсутні права на додавання записів"));

        AllowSystemCodes = true;
        QString regionShown, districtShown;
        bool placeFixed = false;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TFormDic_Nas_PunktEd*>(w);
            if (!ed)
                return;
            regionShown = ed->RegionName()->text();
            districtShown = ed->DistrictName()->text();
            placeFixed = !ed->DistrictButton()->isEnabled() && !ed->RegionButton()->isEnabled();
            auto* name = qobject_cast<QLineEdit*>(ed->Editor("NAZVA"));
            name->selectAll();
            name->setFocus();
            test::TypeText(name, "Кам'янець");
            auto* kind = qobject_cast<QComboBox*>(ed->Editor("PRIZNAK"));
            kind->setCurrentIndex(kind->findText("місто"));
            QTest::keyClick(name, Qt::Key_F2);
            if (ed->isVisible())
                ed->reject();
        }, &list);
        messages.clear();
        QVERIFY2(list.NewRecord(), qPrintable(messages.lastText()));
        QCOMPARE(regionShown, QString("Вінницька"));
        QCOMPARE(districtShown, QString("Вінниця"));
        QVERIFY(placeFixed);
        QCOMPARE(f.scalar("select count(*) from dic_nas_punkt where dic_oblast_id = 1 and dic_rayon_ustan_id = 2 "
                          "and nazva = :n and priznak = 'місто'",
                          {{"n", "Кам'янець"}})
                     .toInt(),
                 1);
        f.exec("delete from dic_nas_punkt where nazva = :n", {{"n", "Кам'янець"}});
    }

    // Edit and Delete act on settlements only; a deletion asks first and the tree follows.
    void editAndDeleteOnlySettlements() {
        AllowSystemCodes = true;
        f.exec("insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva, priznak) "
               "values (1, 1, 9, 'Тимчасове', 'село')");
        s().SelectedRegionId = 1;
        s().SelectedDistrictId = 3;
        test::MessageRecorder messages;
        TFormDic_Nas_Punkt w;
        w.SetPickerMode(true);
        show(w);
        QVERIFY(!w.EditRecord());
        QVERIFY(messages.saw("Редагування можливе лише для населеного пункту!"));
        QVERIFY(!w.DeleteRecord());
        QVERIFY(messages.saw("Вилучати можна лише населені пункти!"));

        s().SelectedDistrictId = 1;
        s().LocateRecordId = 9;
        TFormDic_Nas_Punkt other;
        other.SetPickerMode(true);
        show(other);
        QCOMPARE(other.d_s().asString("NAZVA"), QString("Тимчасове"));
        messages.answers = {mrNo};
        QVERIFY(!other.DeleteRecord());
        QCOMPARE(f.scalar("select count(*) from dic_nas_punkt where dic_nas_punkt_id = 9").toInt(), 1);
        messages.answers = {mrYes};
        QVERIFY(other.DeleteRecord());
        QCOMPARE(f.scalar("select count(*) from dic_nas_punkt where dic_nas_punkt_id = 9").toInt(), 0);
        QCOMPARE(nodePath(other.TreeView1()->currentItem()).section(" / ", 0, 1), QString("Вінницька / Барський (Старобарський)"));
    }
};

VC_TEST_MAIN(TstSettlement)
#include "tst_settlement.moc"

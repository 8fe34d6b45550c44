// The editors of the territory lists and the lists' own ways to open them: the district editor's
// "Ознака" kept as a position, the editors' captions, the settlement list of a district with its
// New, Copy and read-only Edit, and the pickers that open on a name only when it is the same.
#include "core/tests/support/TestMain.h"
#include "../../shell/tests/ShellTestSupport.h"
#include "PlacesFixture.h"

#include "core/db/DataSet.h"
#include "core/rules/RecordRights.h"
#include "core/state/RegisterState.h"
#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "institutions/dictionaries/Settlements.h"
#include "institutions/dictionaries/TerritoryLists.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableEditForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>

using namespace vc;

namespace {

void showList(TTableListForm& list) {
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
}

// The labels of an editor's fields, top to bottom.
QStringList labels(QWidget* editor) {
    QStringList out;
    auto* form = editor->findChild<QFormLayout*>(QStringLiteral("FieldsLayout"));
    for (int r = 0; form && r < form->rowCount(); ++r)
        if (QLayoutItem* item = form->itemAt(r, QFormLayout::LabelRole))
            if (auto* l = qobject_cast<QLabel*>(item->widget()))
                out << l->text();
    return out;
}

QStringList items(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

class TstTerritoryEditors : public QObject {
    Q_OBJECT
    test::PlacesFixture f;
    RegisterState& s() { return RegisterState::instance(); }

private slots:
    void initTestCase() { f.create(); }
    void cleanupTestCase() { f.destroy(); }
    void init() {
        s().Reset();
        s().SelectedRegionId = 1;
        s().SelectedGroupId = 1;
        s().SelectedDistrictId = 1;
        s().SelectedRegionName = "Вінницька";
        s().SelectedParentName = "Барський";
        s().SelectedRecordName = "Барський";
        SelectedDistrictKind() = 0;
        AllowSystemCodes = false;
        AllowPrefixedCodes = false;
        SetUniversalReportWindowQuery({});
    }

    // "Ознака" is a drop-down whose position is the stored PRIZNAK; a stored value it does not
    // offer shows no choice and is kept when the user does not choose.
    void districtKindIsAPosition_data() {
        QTest::addColumn<int>("district");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("chosen"); // -1: left alone
        QTest::addColumn<int>("saved");
        QTest::newRow("administrative district becomes a city") << 1 << 0 << 0 << 1 << 1;
        QTest::newRow("city becomes an administrative district") << 2 << 1 << 1 << 0 << 0;
        QTest::newRow("city kept") << 2 << 1 << 1 << -1 << 1;
        QTest::newRow("another value shows empty and stays") << 3 << 5 << -1 << -1 << 5;
    }
    void districtKindIsAPosition() {
        QFETCH(int, district);
        QFETCH(int, stored);
        QFETCH(int, shown);
        QFETCH(int, chosen);
        QFETCH(int, saved);
        const QVariantMap key{{"d", district}};
        const int before = f.scalar("select priznak from dic_rayon_ustan where dic_oblast_id = 1 and "
                                    "dic_rayon_ustan_id = :d", key).toInt();
        f.exec("update dic_rayon_ustan set priznak = :p where dic_oblast_id = 1 and dic_rayon_ustan_id = :d",
               {{"p", stored}, {"d", district}});
        AllowSystemCodes = true;
        test::MessageRecorder messages;
        TFormDic_Rayon_Ustan list;
        showList(list);
        QVERIFY(list.d_s().locate(QStringList{"DIC_RAYON_USTAN_ID"}, QVariantList{district}));
        QString caption;
        QStringList shownLabels, kinds;
        int shownIndex = -2;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TFormDic_Rayon_UstanEd*>(w);
            if (!ed) {
                w->close();
                return;
            }
            caption = ed->windowTitle();
            shownLabels = labels(ed);
            QComboBox* kind = ed->KindBox();
            QCOMPARE(kind->objectName(), QString("ePRIZNAK"));
            kinds = items(kind);
            shownIndex = kind->currentIndex();
            if (chosen >= 0)
                kind->setCurrentIndex(chosen);
            kind->setFocus();
            QTest::keyClick(kind, Qt::Key_F2);
            if (ed->isVisible())
                ed->reject();
        }, &list);
        const bool savedOk = list.EditRecord();
        QVERIFY2(savedOk, qPrintable(messages.lastText()));
        QCOMPARE(caption, QString("Райони"));
        QCOMPARE(shownLabels, (QStringList{"Назва району", "Код", "Ознака"}));
        QCOMPARE(kinds, (QStringList{"Адміністративний район", "Місто обласного підпорядкування"}));
        QCOMPARE(shownIndex, shown);
        QCOMPARE(f.scalar("select priznak from dic_rayon_ustan where dic_oblast_id = 1 and dic_rayon_ustan_id = :d",
                          key).toInt(),
                 saved);
        f.exec("update dic_rayon_ustan set priznak = :p where dic_oblast_id = 1 and dic_rayon_ustan_id = :d",
               {{"p", before}, {"d", district}});
    }

    // "Ознака" of the district list shows the kind's text, left-aligned though PRIZNAK is a number.
    void districtKindColumn() {
        struct Probe : QStyledItemDelegate {
            using QStyledItemDelegate::initStyleOption;
        };
        TFormDic_Rayon_Ustan list;
        showList(list);
        QVERIFY(list.d_s().locate(QStringList{"DIC_RAYON_USTAN_ID"}, QVariantList{1}));
        const QModelIndex kind = list.RxDBGrid1()->model()->index(list.d_s().currentRow(), 2);
        auto* delegate = qobject_cast<QStyledItemDelegate*>(list.RxDBGrid1()->itemDelegateForColumn(2));
        QVERIFY(delegate);
        QCOMPARE(delegate->displayText(kind.data(), QLocale()), QString("Адміністративний район"));
        QStyleOptionViewItem option;
        void (QStyledItemDelegate::*init)(QStyleOptionViewItem*, const QModelIndex&) const = &Probe::initStyleOption;
        (delegate->*init)(&option, kind);
        QCOMPARE(option.displayAlignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }

    // A new district of the listed region: no kind until one is chosen, then its position.
    void newDistrictStoresChosenKind() {
        AllowSystemCodes = true;
        test::MessageRecorder messages;
        TFormDic_Rayon_Ustan list;
        showList(list);
        int shownIndex = -2;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TFormDic_Rayon_UstanEd*>(w);
            if (!ed) {
                w->close();
                return;
            }
            shownIndex = ed->KindBox()->currentIndex();
            auto* name = qobject_cast<QLineEdit*>(ed->Editor("NAZVA"));
            name->setFocus();
            test::TypeText(name, "Кам'янський");
            ed->KindBox()->setCurrentIndex(1);
            QTest::keyClick(name, Qt::Key_F2);
            if (ed->isVisible())
                ed->reject();
        }, &list);
        QVERIFY2(list.NewRecord(), qPrintable(messages.lastText()));
        QCOMPARE(shownIndex, -1);
        QCOMPARE(f.scalar("select priznak from dic_rayon_ustan where dic_oblast_id = 1 and nazva = :n",
                          {{"n", "Кам'янський"}}).toInt(),
                 1);
        f.exec("delete from dic_rayon_ustan where nazva = :n", {{"n", "Кам'янський"}});
    }

    // The editors of the lists under a parent carry the dictionary's own caption, not the
    // list's caption with the parent's name.
    void editorCaptions_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("groups") << "TFormDic_Gruppa" << "Група";
        QTest::newRow("territories") << "TFormDic_Territoriy" << "Територія";
        QTest::newRow("districts") << "TFormDic_Rayon_Ustan" << "Райони";
        QTest::newRow("settlements of a district") << "TFormDic_Nas_Punkt_S" << "Населений пункт";
    }
    void editorCaptions() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        AllowSystemCodes = true;
        std::unique_ptr<TTableListForm> list;
        if (window == "TFormDic_Gruppa")
            list = std::make_unique<TFormDic_Gruppa>();
        else if (window == "TFormDic_Territoriy")
            list = std::make_unique<TParentDictionaryForm>(FormDic_Territoriy());
        else if (window == "TFormDic_Rayon_Ustan")
            list = std::make_unique<TFormDic_Rayon_Ustan>();
        else
            list = std::make_unique<TFormDic_Nas_Punkt_S>();
        showList(*list);
        QVERIFY(list->windowTitle() != caption); // the list names its parent
        QString shown;
        test::OnNextModal([&](QWidget* w) {
            shown = w->windowTitle();
            w->close();
        }, list.get());
        list->EditRecord();
        QCOMPARE(shown, caption);
        QCOMPARE(list->d_s().state(), db::DataSetState::Browse);
    }

    // Edit opens the settlement with its region and district fixed; without the right to change
    // the record it is shown with saving disabled (no refusal), and F2 stores nothing.
    void districtSettlementEdit_data() {
        QTest::addColumn<bool>("systemCodes");
        QTest::addColumn<bool>("saves");
        QTest::newRow("may change") << true << true;
        QTest::newRow("read-only") << false << false;
    }
    void districtSettlementEdit() {
        QFETCH(bool, systemCodes);
        QFETCH(bool, saves);
        AllowSystemCodes = systemCodes;
        test::MessageRecorder messages;
        TFormDic_Nas_Punkt_S list;
        showList(list);
        QVERIFY(list.d_s().locate(QStringList{"DIC_NAS_PUNKT_ID"}, QVariantList{2}));
        bool okEnabled = !saves, placeFixed = false, shown = false;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TFormDic_Nas_PunktEd*>(w);
            if (!ed) {
                w->close();
                return;
            }
            shown = true;
            okEnabled = ed->OkButton()->isEnabled();
            placeFixed = !ed->DistrictButton()->isEnabled() && !ed->RegionButton()->isEnabled();
            auto* name = qobject_cast<QLineEdit*>(ed->Editor("NAZVA"));
            name->setFocus();
            name->end(false);
            test::TypeText(name, "-Нова");
            QTest::keyClick(name, Qt::Key_F2);
            if (ed->isVisible())
                ed->reject();
        }, &list);
        QCOMPARE(list.EditRecord(), saves);
        QVERIFY(shown);
        QCOMPARE(okEnabled, saves);
        QVERIFY(placeFixed);
        QVERIFY2(messages.requests.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(list.d_s().state(), db::DataSetState::Browse);
        QCOMPARE(f.scalar("select nazva from dic_nas_punkt where dic_oblast_id = 1 and dic_rayon_ustan_id = 1 and "
                          "dic_nas_punkt_id = 2").toString(),
                 saves ? QString("Мар'янівка-Нова") : QString("Мар'янівка"));
        f.exec("update dic_nas_punkt set nazva = :n where dic_oblast_id = 1 and dic_rayon_ustan_id = 1 and "
               "dic_nas_punkt_id = 2",
               {{"n", "Мар'янівка"}});
    }

    // New starts on the name "-" in the listed region and district; Copy takes the name, the
    // kind and the type, and neither the old name nor the 2020 mark.
    void districtSettlementNewAndCopy_data() {
        QTest::addColumn<int>("source"); // 0: New
        QTest::addColumn<QString>("nameShown");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        QTest::newRow("new") << 0 << "-" << "місто" << 0;
        QTest::newRow("copy of a renamed settlement") << 2 << "Мар'янівка" << "село" << 2;
        QTest::newRow("copy of a 2020 record") << 3 << "Кам'янка" << "село" << 2;
    }
    void districtSettlementNewAndCopy() {
        QFETCH(int, source);
        QFETCH(QString, nameShown);
        QFETCH(QString, kind);
        QFETCH(int, type);
        AllowSystemCodes = true;
        test::MessageRecorder messages;
        TFormDic_Nas_Punkt_S list;
        showList(list);
        if (source)
            QVERIFY(list.d_s().locate(QStringList{"DIC_NAS_PUNKT_ID"}, QVariantList{source}));
        QString shownName, regionShown, districtShown;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TFormDic_Nas_PunktEd*>(w);
            if (!ed) {
                w->close();
                return;
            }
            auto* name = qobject_cast<QLineEdit*>(ed->Editor("NAZVA"));
            shownName = name->text();
            regionShown = ed->RegionName()->text();
            districtShown = ed->DistrictName()->text();
            name->setFocus();
            name->selectAll();
            test::TypeText(name, "Нова Кам'янка");
            if (!source) {
                auto* k = qobject_cast<QComboBox*>(ed->Editor("PRIZNAK"));
                k->setCurrentIndex(k->findText(kind));
            }
            QTest::keyClick(name, Qt::Key_F2);
            if (ed->isVisible())
                ed->reject();
        }, &list);
        const bool saved = source ? list.CopyRecord() : list.NewRecord();
        QVERIFY2(saved, qPrintable(messages.lastText()));
        QCOMPARE(shownName, nameShown);
        QCOMPARE(regionShown, QString("Вінницька"));
        QCOMPARE(districtShown, QString("Барський"));
        db::Transaction tr(*f.db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(*f.db, tr);
        q.prepare("select dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, priznak, dic_tip_nas_punkt_id, "
                  "nazva_old, recordstate from dic_nas_punkt where nazva = :n");
        q.setParam("n", "Нова Кам'янка");
        q.execute();
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toInt(), 1);
        QVERIFY(q.value(2).toInt() > 4); // a code of its own
        QCOMPARE(q.value(3).toString().trimmed(), kind);
        QCOMPARE(q.value(4).toInt(), type);
        QVERIFY(q.value(5).isNull());
        QVERIFY(q.value(6).isNull());
        QVERIFY(!q.next());
        tr.commit();
        f.exec("delete from dic_nas_punkt where nazva = :n", {{"n", "Нова Кам'янка"}});
    }

    // "Вибрати" in the settlements of a district hands back the settlement; an empty list warns
    // (not while the universal report is open) and keeps the window.
    void districtSettlementSelect_data() {
        QTest::addColumn<int>("district");
        QTest::addColumn<bool>("universal");
        QTest::addColumn<QString>("message");
        QTest::newRow("a settlement") << 1 << false << "";
        QTest::newRow("no settlements") << 3 << false << "Записи відсутні!";
        QTest::newRow("no settlements, universal report open") << 3 << true << "";
    }
    void districtSettlementSelect() {
        QFETCH(int, district);
        QFETCH(bool, universal);
        QFETCH(QString, message);
        SetUniversalReportWindowQuery([universal] { return universal; });
        s().SelectedDistrictId = district;
        s().SelectedRecordName = "Мар'янівка";
        test::MessageRecorder messages;
        TFormDic_Nas_Punkt_S list;
        list.SetPickerMode(true);
        showList(list);
        s().SelectedRecordId = picker::NothingChosen;
        s().SelectedRegionId = picker::NoRestriction;
        QTest::keyClick(list.RxDBGrid1(), Qt::Key_Return);
        QCOMPARE(messages.lastText(), message);
        if (district == 3) {
            QVERIFY(list.isVisible());
            QCOMPARE(s().SelectedRecordId, picker::NothingChosen);
            list.reject();
            return;
        }
        QVERIFY(!list.isVisible());
        QCOMPARE(s().SelectedRegionId, 1);
        QCOMPARE(s().SelectedDistrictId, 1);
        QCOMPARE(s().SelectedRecordId, 2);
        QCOMPARE(s().SelectedTerritoryName, QString("Мар'янівка"));
    }

    // The settlement editor starts on the district when region and district may change, else on
    // the name.
    void settlementEditorStartsOn_data() {
        QTest::addColumn<bool>("placeChangeable");
        QTest::addColumn<QString>("focus");
        QTest::newRow("place changeable") << true << "bDistrict";
        QTest::newRow("place fixed") << false << "eNAZVA";
    }
    void settlementEditorStartsOn() {
        QFETCH(bool, placeChangeable);
        QFETCH(QString, focus);
        db::DataSet ds(*f.db, f.data->pFIBTransaction1());
        ds.setUpdateTable("DIC_NAS_PUNKT", {"DIC_OBLAST_ID", "DIC_RAYON_USTAN_ID", "DIC_NAS_PUNKT_ID"});
        ds.setSelectSql("select * from dic_nas_punkt where dic_oblast_id = 1 and dic_rayon_ustan_id = 1 "
                        "and dic_nas_punkt_id = 1");
        ds.open();
        ds.edit();
        TFormDic_Nas_PunktEd editor(ds, placeChangeable);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(editor.RegionName()->text(), QString("Вінницька"));
        QCOMPARE(editor.DistrictName()->text(), QString("Барський"));
        editor.reject();
        ds.cancel();
    }

    // The settlement window keeps the list windows' view actions: the tool bar and the filter
    // panel follow their ticks, and the grid and the tree offer the actions in a pop-up menu.
    void settlementWindowViewActions() {
        s().SelectedRegionId = picker::NothingChosen;
        TFormDic_Nas_Punkt w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* panel = w.findChild<QWidget*>("Panel1");
        auto* toolBar = w.findChild<QWidget*>("ActionToolBar1");
        QVERIFY(panel && toolBar);
        QVERIFY(panel->isVisible() && toolBar->isVisible());
        w.Action("VidFilterZ")->trigger();
        QVERIFY(!panel->isVisible());
        w.Action("VidPanelZ")->trigger();
        QVERIFY(!toolBar->isVisible());
        QVERIFY(w.Action("AutoGridColZ"));
        QCOMPARE(w.Action("AutoGridColZ")->text(), QString("Автопідбір ширини поточної колонки"));
        auto* popup = w.findChild<QMenu*>("PopupActionBarEx1");
        QVERIFY(popup);
        QVERIFY(popup->actions().contains(w.Action("EditZ")));
        QCOMPARE(w.TreeView1()->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(w.RxDBGrid1()->contextMenuPolicy(), Qt::CustomContextMenu);
        w.Action("VidFilterZ")->trigger();
        w.Action("VidPanelZ")->trigger();
        QVERIFY(panel->isVisible() && toolBar->isVisible());
    }

    // The settlements of a district open as a picker on the name that is the same, not on the
    // first that begins with it; without one, on the first row.
    void districtSettlementsOpenOnTheSameName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("current");
        QTest::newRow("the same name") << "Мар'янівка" << "Мар'янівка";
        QTest::newRow("a marked name") << "м.Хмільник" << "м.Хмільник";
        QTest::newRow("only the beginning: the first row") << "Кам" << "Бар";
        QTest::newRow("another letter case: the first row") << "мар'янівка" << "Бар";
    }
    void districtSettlementsOpenOnTheSameName() {
        QFETCH(QString, name);
        QFETCH(QString, current);
        s().SelectedRecordName = name;
        TFormDic_Nas_Punkt_S list;
        list.SetPickerMode(true);
        showList(list);
        QCOMPARE(list.d_s().asString("NAZVA"), current);
    }

    // The settlement types open as a picker on the type of that name: "селище" is not
    // "селище міського типу"; the type pick of the settlement editor goes the same way.
    void typesOpenOnTheSameName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("current");
        QTest::newRow("селище") << "селище" << 4;
        QTest::newRow("селище міського типу") << "селище міського типу" << 3;
        QTest::newRow("only the beginning: the first row") << "сел" << 1;
    }
    void typesOpenOnTheSameName() {
        QFETCH(QString, name);
        QFETCH(int, current);
        s().SelectedRecordName = name;
        TTableListForm list(FormDic_Tip_Nas_Punkt());
        list.SetPickerMode(true);
        showList(list);
        QCOMPARE(list.d_s().asInt("DIC_TIP_NAS_PUNKT_ID"), current);
    }
    void typePickOfTheEditor() {
        db::Transaction tr(*f.db, db::TransactionParams::readOnly());
        tr.start();
        TLookupEdit type(FormDic_Tip_Nas_Punkt(), {f.db, &tr});
        type.setValue(4);
        QCOMPARE(type.displayName(), QString("селище"));
        int openedOn = 0;
        bool picker = false;
        test::OnNextModal([&](QWidget* w) {
            if (auto* list = qobject_cast<TTableListForm*>(w)) {
                openedOn = list->d_s().asInt("DIC_TIP_NAS_PUNKT_ID");
                picker = list->IsPickerMode();
            }
            w->close();
        });
        QVERIFY(!type.pick());
        QVERIFY(picker);
        QCOMPARE(openedOn, 4);
        QCOMPARE(type.value().toInt(), 4);
        tr.commit();
    }
};

VC_TEST_MAIN(TstTerritoryEditors)
#include "tst_territory_editors.moc"

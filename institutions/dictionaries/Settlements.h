#pragma once
// The settlement dictionary: the window of all settlements of all regions (a tree region /
// district / settlement beside a table, with its own filter) and the settlement editor.
//
// As a picker the window opens on the settlement its caller names through the shared register
// values (the region of CurrentInstitution, SelectedDistrictId and LocateRecordId; with the
// region or district not set (-1), by the names SelectedPlaceRegionName, SelectedParentName and
// SelectedRecordName) and "Вибрати" on a settlement writes them back, with SelectedRecordId the
// settlement's code (-1 from the caller: nothing chosen), SelectedParentName the district's name
// and SelectedTerritoryName the settlement's old name.
#include "core/db/Forward.h"
#include "shell/forms/FormBases.h"
#include "shell/framework/TableEditForm.h"
#include "shell/widgets/WidgetClasses.h"

#include <QHash>
#include <memory>

namespace vc {
class TTypingPause;

// The description the settlement editor is made from.
const TTableDef& FormDic_Nas_PunktEd();

// The name a picker hands back: with `addPrefix` (the setting isAddMistoSelo) and a kind other
// than "-" or empty, the kind's first letter and "." in front, unless the name already begins
// with them (in any letter case): "Київ", "місто" -> "м.Київ".
QString SettlementPickName(const QString& name, const QString& priznak, bool addPrefix);

class TFormDic_Nas_Punkt : public TFParent {
    Q_OBJECT
public:
    explicit TFormDic_Nas_Punkt(QWidget* parent = nullptr);
    ~TFormDic_Nas_Punkt() override;

    db::DataSet& d_s() const { return *m_ds; }
    QTreeWidget* TreeView1() const { return m_tree; }
    QTableView* RxDBGrid1() const { return m_grid; }
    QAction* Action(const QString& name) const { return m_actions.value(name); }
    QComboBox* RegionBox() const { return m_region; }       // "Область"
    QLineEdit* DistrictEdit() const { return m_district; }  // "Район"
    QLineEdit* NameEdit() const { return m_name; }          // "Населений пункт"
    QComboBox* TypeBox() const { return m_type; }           // "Тип нас. пункту"
    QComboBox* KindBox() const { return m_kind; }           // "Ознака"
    QComboBox* Dictionary2020Box() const { return m_dic2020; } // "Довідник 2020"

    void SetPickerMode(bool on);
    bool IsPickerMode() const;
    bool IsTreeShown() const;

    // The commands.
    void ApplyFilter();
    void CancelFilter();
    bool SelectRecord();
    bool NewRecord();
    bool CopyRecord();
    bool EditRecord();
    bool DeleteRecord();
    void ShowTable();
    void ShowTree();
    void PrintGrid();

    // The current row holds a settlement (not only a region or a district).
    bool RowIsSettlement() const;
    // The node of the current row: the deepest node on its path (the first node when its region
    // is not in the tree) becomes the tree's current node.
    void SelectRowNode();
    // The tree's current node is a settlement.
    bool NodeIsSettlement() const;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void buildActions();
    void prepareOnShow();
    void filterChanged();
    void rebuildTree();
    void loadChildren(QTreeWidgetItem* node);
    void nodeSelected(QTreeWidgetItem* node);
    void act();
    bool showEditor(bool placeChangeable, bool readOnly);
    // Whether the current node (tree) or row is a settlement; else the warning `refusal`.
    bool settlementChosen(const QString& refusal) const;
    bool locateCodes(const QVariant& region, const QVariant& district, const QVariant& settlement);
    void guarded(const std::function<void()>& command);
    QAction* makeAction(const QString& name, const QString& caption, const QKeySequence& key, const QString& picture,
                        std::function<void()> command);
    bool listDropped() const;

    std::unique_ptr<db::DataSet> m_ds;
    db::DataSetModel* m_model = nullptr;
    QHash<QString, QAction*> m_actions;
    QMenuBar* m_menuBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    QSplitter* m_splitter = nullptr;
    QTreeWidget* m_tree = nullptr;
    QTableView* m_grid = nullptr;
    QWidget* m_panel = nullptr;
    QComboBox* m_region = nullptr;
    QLineEdit* m_district = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_type = nullptr;
    QComboBox* m_kind = nullptr;
    QComboBox* m_dic2020 = nullptr;
    QCheckBox* m_auto = nullptr;
    TTypingPause* m_pause = nullptr; // automatic filtering waits for a pause in typing
    bool isShow = false;       // showing has begun: filtering works from now on
    bool m_rebuilding = false; // the tree is being rebuilt: selecting a node moves nothing
    bool m_syncing = false;
};

// The settlement editor, over the current row of a settlement list's data set (in insert or
// edit state). Region and district are changed by their pick buttons when `placeChangeable`.
class TFormDic_Nas_PunktEd : public TTableEditForm {
    Q_OBJECT
public:
    TFormDic_Nas_PunktEd(db::DataSet& dataSet, bool placeChangeable, const TEditorContext& context = {},
                         QWidget* parent = nullptr);

    int dic_oblast_id = -1;
    int dic_rayon_ustan_id = -1;

    QLineEdit* EPrefixId() const { return m_prefixId; }
    QLineEdit* DistrictName() const { return m_districtName; }
    QLineEdit* RegionName() const { return m_regionName; }
    QToolButton* DistrictButton() const { return m_districtButton; }
    QToolButton* RegionButton() const { return m_regionButton; }

    // The pick buttons' commands.
    void PickDistrict();
    void PickRegion();

protected:
    bool CheckRecord() override;
    void PrepareEditor() override;
    void showEvent(QShowEvent* e) override;

private:
    void showPlace();
    void updatePrefixId();
    QString prefix();

    bool m_placeChangeable;
    QLineEdit* m_prefixId = nullptr;
    QLineEdit* m_districtId = nullptr;
    QLineEdit* m_districtName = nullptr;
    QToolButton* m_districtButton = nullptr;
    QLineEdit* m_regionId = nullptr;
    QLineEdit* m_regionName = nullptr;
    QToolButton* m_regionButton = nullptr;
    QString m_prefix;
    bool m_prefixRead = false;
    bool m_focused = false; // the first showing has placed the focus
};

} // namespace vc

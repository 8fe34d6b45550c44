#pragma once
// "Телефонний довідник": the tree of regions, groups, territories, institutions and subdivisions
// on the left, the posts of the chosen part with the phones of their holders on the right, the
// filter fields under the list; "Налаштування телефонного довідника" edits the ten layout options.

#include "reports/lists/PhoneDirectory.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::lists {

class TPhoneReportSettingsForm : public TFParentEd {
    Q_OBJECT
public:
    explicit TPhoneReportSettingsForm(QWidget* parent = nullptr);
    static TPhoneReportSettings RestoreSettings() { return TPhoneReportSettings::Restore(); }
    bool Save() override;

private:
    void ShowSettings(const TPhoneReportSettings& s);
    TPhoneReportSettings ReadSettings() const;
    QCheckBox* m_boxes[9] = {};
};

class TPhoneReportForm : public TFParent {
    Q_OBJECT
public:
    explicit TPhoneReportForm(QWidget* parent = nullptr);
    static void ShowPhoneReport();

    // "Фiльтр" (F12), "Скасувати фільтр" (F9), "Друк" (F11).
    void FilterZ();
    void ClearFilter();
    bool Print();
    // The key of the selected node's institution scope and its depth (0: nothing selected).
    TInstitutionKey GetNodeInstitutionKey(const QTreeWidgetItem* node, int* depth = nullptr) const;
    QTableWidget* Grid() const { return m_grid; }
    QTreeWidget* Tree() const { return m_tree; }

private:
    void fillTree(QTreeWidgetItem* parent);
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, int level, const TPhoneTreeNode& node);
    void selectInstitutionNode(const TInstitutionKey& key, int depth);
    void listNode(QTreeWidgetItem* node);
    void showRows(const QVector<TPhoneRow>& rows);
    void applyGridLayout();
    void editSettings();
    void filterEdited(bool treeChanges);
    TPhoneDirectory directory() const;

    TPhoneReportSettings m_settings;
    QString m_sortField;
    bool m_sortOrder = false;
    bool m_treeUpdate = false;
    bool m_filling = false;
    QTreeWidget* m_tree;
    QTableWidget* m_grid;
    QWidget* m_filterPanel;
    QLineEdit* m_institutionName;
    QLineEdit* m_subdivisionName;
    QLineEdit* m_name;
    QLineEdit* m_phone;
    QLineEdit* m_postName;
    QCheckBox* m_auto;
};

} // namespace vc::lists

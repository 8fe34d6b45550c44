#pragma once
// The generic tab window of the personnel card: one worker's rows of one table (a TCardTabDef)
// in a grid above the tab's filter boxes, with the list protocol of the program's list windows
// (New F7, Copy F5, Edit F4, Delete F8, Filter F12, Cancel filter F9, Print F11, column fitting,
// the tool bar and filter panel switches, "авто", the stored layout).
//
// The worker comes from the data set given in SetWorkerDataSet (its current row carries the
// worker key), or directly through SetWorker. A tab is docked into a card page with Dock(), or
// used without showing by a worker operation, which sets the worker, calls Prepare() and runs the
// actions by code. Modified() tells whether a row was saved or deleted through the window.
//
// New and Copy key the row to the worker and give it the worker's next own id; the order clause
// orders the first filtering after each showing only; Delete asks, asks again for a row made by an
// order unless such rows may be edited, and deletes in one transaction; Save asks the same
// question for an order-made row.
#include "core/db/DataSet.h"
#include "core/keys/Keys.h"
#include "personnel/cardtabs/CardChecks.h"
#include "personnel/cardtabs/CardTabDef.h"
#include "shell/framework/TableListForm.h"
#include "shell/widgets/WidgetClasses.h"

#include "core/db/Transaction.h"

#include <QPointer>
#include <functional>
#include <QStringList>

namespace vc::orders {
class TOrderItem;
}

namespace vc::cardtabs {

// The order button of a record editor: the order item the row is linked to, or a new one.
struct TOrderButtonDef {
    QString name = QStringLiteral("bNAKAZ_NOM");
    // The order kinds a new item may be of.
    QStringList kinds{};
    // Follows the link columns and the number and date fields (a row's second link).
    QString suffix{};
    QString numberField = QStringLiteral("NAKAZ_NOM");
    QString dateField = QStringLiteral("NAKAZ_DATA");
    // Ctrl+F1 presses the button in the number and date fields and in these.
    QStringList keyFields{};
    // Runs once the row has taken a new or chosen item's number and date (the editor shows them).
    std::function<void(TTableEditForm*)> itemTaken{};
};

class TCardTabForm : public TTableListForm {
    Q_OBJECT
public:
    explicit TCardTabForm(const TCardTabDef& def, QWidget* parent = nullptr, const TEditorContext& context = {});
    ~TCardTabForm() override;

    const TCardTabDef& CardDef() const { return m_card; }

    // The worker: a data set whose current row has the worker-key columns (read at every
    // filtering), or a key given directly.
    void SetWorkerDataSet(db::DataSet* workerRow);
    void SetWorker(const TWorkerKey& worker);
    TWorkerKey Worker() const;
    // The worker's row when the window was given one (its birth date bounds the tab's dates).
    const db::DataSet* WorkerRow() const { return m_workerRow.data(); }

    // Makes the window a child of `page`, filling it (a page of the card).
    void Dock(QWidget* page);
    // What showing does, for a caller that uses the window without showing it.
    void Prepare();

    virtual bool Modified() const { return m_modified; }
    // The filter box of the i-th filter of the description.
    QLineEdit* FilterEdit(int i) const { return m_filterEdits.value(i); }

    void ApplyFilter() override;
    bool NewRecord() override;
    bool CopyRecord() override;
    bool EditRecord() override;
    bool DeleteRecord() override;
    bool HasAddRight(bool) const override { return true; }

    // The record editor of an order item: a new row of the worker (as New) entered by the item,
    // its link, number and date taken from it; true when the editor saved it.
    virtual bool NewRecordByOrder(const orders::TOrderItem& item);
    // The same for a row of the worker that the user picks in this window, shown modally with
    // "Вибрати": the picked row takes the item in the columns of `suffix` (a row's second
    // order) and its editor opens; true when it was saved.
    bool PickRecordByOrder(const orders::TOrderItem& item, const QString& suffix);
    bool SelectRecord() override;

protected:
    TTableEditForm* CreateEditor() override;
    // The list filled anew by `load` while its grid holds still, the grid then back on the data
    // set's row (also when `load` raises), then AfterFilter.
    void refill(const std::function<void()>& load);
    // The tab's own checks before a row is saved (after the order question); true lets it save.
    virtual bool CheckRow(TTableEditForm* editor) { Q_UNUSED(editor); return true; }
    // Values a new row (not a copy) takes after the description's defaults (from the worker's row,
    // for instance).
    virtual QVariantMap NewRowValues() const { return {}; }
    // Runs when an editor of the window is made (to set fields the description cannot).
    virtual void EditorCreated(TTableEditForm* editor) { Q_UNUSED(editor); }
    // Further writes of a save, after the row is posted, in the save's own transaction (a raise
    // rolls the row back too).
    virtual void StoreSteps(TTableEditForm* editor, db::Transaction& tr) { Q_UNUSED(editor); Q_UNUSED(tr); }
    // Further writes of a deletion of the current row (whose values are read before it goes), in
    // the deletion's transaction.
    virtual std::function<void(db::Transaction&)> DeleteSteps() { return {}; }

    // Puts the button "Прикріплені файли" (the files attached to the editor's row) into the
    // editor, below the field `afterField` (at the end when it has none).
    void AddAttachedFilesButton(TTableEditForm* editor, const QString& afterField = {});

    // Puts the order button into the editor, beside the order date field: "Перегляд" shows the
    // order item the row is linked to (in the worker's institution), "Створити" offers to choose
    // or make one of the given kinds and links the row to it.
    QPushButton* AddOrderButton(TTableEditForm* editor, const TOrderButtonDef& def);

    // The number and date columns a row entered by an order item takes the item's into (the
    // order button's), when not NAKAZ_NOM and NAKAZ_DATA.
    void SetOrderEntryFields(const QString& numberField, const QString& dateField) {
        m_entryNumberField = numberField;
        m_entryDateField = dateField;
    }

    void showEvent(QShowEvent* e) override;
    // A row was saved or deleted by a tab's own editor.
    void SetModified() { m_modified = true; }

private:
    bool runEditor();
    QStringList filterTexts() const;

    const TCardTabDef& m_card;
    QPointer<db::DataSet> m_workerRow;
    TWorkerKey m_worker;
    bool m_haveWorker = false;
    bool m_modified = false;
    bool m_orderPending = true; // the order clause orders the first filtering after a showing
    const orders::TOrderItem* m_entryItem = nullptr; // the order item a new or picked row takes
    QString m_entrySuffix;
    QString m_entryNumberField = QStringLiteral("NAKAZ_NOM");
    QString m_entryDateField = QStringLiteral("NAKAZ_DATA");
    QList<QLineEdit*> m_filterEdits;
};

// The record editor's form of its fields ("FieldsLayout") and the row `box` stands on in it; the
// row is -1 when the editor has no such form or `box` is none or not in it.
struct TEditorFormRow {
    QFormLayout* form = nullptr;
    int row = -1;
};
TEditorFormRow EditorFormRow(TTableEditForm* editor, QWidget* box);

// Puts the focus on the editor's box of `field` when it has one that is enabled.
void FocusField(TTableEditForm* editor, const QString& field);
// The findings of a row's checks in their order, the focus on each one's field: an error is told
// and stops the save; a warning question (No the default) or a confirmation question stops it
// unless the answer is Yes. True when the save may go on.
bool PassFindings(TTableEditForm* editor, const QList<TCheckFinding>& findings);

// Whether rows made by a personnel order may be changed and deleted without a second question.
bool CanEditOrderRows();
// The current row of `ds`, when an order made it, is changed (or deleted) only after the user
// answers the second question, unless such rows may be edited; true when the change may go on.
bool OrderRowMayChange(const db::DataSet& ds, bool deleting);

// The height a panel that shares `client` with another part of a tab takes when the window is
// resized: half of `client` (rounded toward zero) when `client` is lower than the panel's height
// plus the height the other part needs plus `margin`; otherwise -1 (the panel keeps its height).
int CrowdedPanelHeight(int client, int panel, int other, int margin);
// The height a list needs to be of use: its titles and three rows.
int ListNeededHeight(const QTableView* grid);

} // namespace vc::cardtabs

#pragma once
// The generic editor window of a table described by a TTableDef: one widget per described field,
// bound to the current row of the list's data set (in insert or edit state), with "Зберегти"
// (F2) and "Скасувати" (Esc). Enter and Shift+Enter move between the fields, Ctrl+F7 puts the
// working date into a date field, Ctrl+F1 opens the picker of a lookup field.
//
// Saving: the required fields must hold a value (else the field gets the focus); the window's own
// checks (CheckRecord); then, for dictionaries, the code gets the installation prefix and the name
// must not be another record's; the row is posted and committed. A database error is rolled back
// and shown by the error handler, which focuses the offending field; the editor stays open.
// Whenever the editor closes without saving, the list cancels the new row or the changes.
#include "shell/forms/FormBases.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableDef.h"
#include "shell/widgets/WidgetClasses.h"

#include <functional>

namespace vc::db {
class DataSet;
class Transaction;
}

namespace vc {

class TTableEditForm : public TFParentEd {
    Q_OBJECT
public:
    TTableEditForm(const TTableDef& def, db::DataSet& dataSet, const TEditorContext& context = {},
                   QWidget* parent = nullptr);

    const TTableDef& Def() const { return m_def; }
    db::DataSet& DataSet() const { return m_ds; }
    TDataBinding& Binding() const { return *m_binding; }
    // The widget of a field; nullptr when the description has none.
    QWidget* Editor(const QString& field) const { return m_binding->editorOf(field); }
    QPushButton* OkButton() const { return m_ok; }

    // The save cycle; true when the row was stored (the window then closes with OK).
    bool SaveRecord();
    bool Save() override { return SaveRecord(); }
    // The record can be read but not saved ("Зберегти" disabled): a record of the system's own
    // codes or of another installation. The window says so above its buttons.
    void SetReadOnlyView(bool on);

protected:
    // Checks of the window's own before saving; false keeps the editor open (the check tells the
    // user why). Nothing here.
    virtual bool CheckRecord() { return true; }
    // The first required field without a value gets the focus and an error box; false then.
    virtual bool CheckRequiredFields();
    // Runs when the editor is first shown, after the fields show the row.
    virtual void PrepareEditor() {}
    // The record's code as the list handed it over, before a local code was shortened for
    // showing (what PrepareEditor judges a code by).
    const QVariant& CodeAsGiven() const { return m_codeAsGiven; }
    // Further writes of the same save, after the row is posted and before the commit, in the
    // data set's update transaction `tr` (raising rolls the whole save back). Nothing here.
    virtual void StoreFurther(db::Transaction& tr) { Q_UNUSED(tr); }

    void PostEditors() override;
    void showEvent(QShowEvent* e) override;

    // The window has just numbered a new row itself, as the greatest number + 1 read by `next`
    // (a typed number is never given here): when another user stores a row under that number
    // before this one is posted, PostRow renumbers the row once with `next`.
    void SetAutoNumber(const QString& field, const QVariant& number, std::function<QVariant()> next);
    // Posts the row (in the data set's update transaction, which the caller commits). A row
    // numbered by SetAutoNumber whose number was taken meanwhile is renumbered once; a second
    // collision raises a message for the user naming both numbers, and the row gets its
    // number anew at the next save.
    void PostRow();

private:
    void build();

    const TTableDef& m_def;
    db::DataSet& m_ds;
    TEditorContext m_context;
    TDataBinding* m_binding;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_readOnlyNote = nullptr;
    bool m_prepared = false;
    QVariant m_codeAsGiven;
    QString m_autoField;
    QVariant m_autoNumber;
    std::function<QVariant()> m_autoNext;
};

} // namespace vc

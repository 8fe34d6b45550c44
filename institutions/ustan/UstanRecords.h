#pragma once
// The licences and the accreditation certificates of an institution: a list window that lives
// in a page of the institution editor, and a modal editor of one record. Both kinds share one
// list and one editor, described by their fields; the window names are those of the kinds
// (TFormReg_Ustan_License / TFormReg_Ustan_LicenseEd, TFormReg_Ustan_Sert / TFormReg_Ustan_SertEd).

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "shell/forms/FormBases.h"
#include "shell/framework/FieldEditors.h"
#include "shell/widgets/WidgetClasses.h"

#include <QHash>
#include <functional>
#include <memory>

namespace vc {
class TTypingPause;
}

namespace vc::ustan {

enum class TUstanRecordKind { Licence, Certificate };

class TUstanRecordEditor;

class TUstanRecordList : public TFLanguage {
    Q_OBJECT
public:
    TUstanRecordList(TUstanRecordKind kind, db::Database& db, db::Transaction& trans, const TInstitutionKey& key,
                     QWidget* parent = nullptr);
    ~TUstanRecordList() override;

    db::DataSet& d_s() const { return *m_ds; }
    QTableView* Grid() const { return m_grid; }
    QLineEdit* FilterEdit() const { return m_filter; }
    // "авто": while ticked, every change of a filter box filters at once.
    QCheckBox* CheckBoxAuto() const { return m_auto; }
    QAction* Action(const QString& name) const;

    void Filter();
    void CancelFilter();
    void NewRecord();
    void CopyRecord();
    void EditRecord();
    void DeleteRecord();

    // Shows the editor of the current row; exec() by default (tests fill and save it).
    std::function<void(TUstanRecordEditor&)> runEditor;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void autoFilter();
    void sortOnColumn(int column);
    void runEditorOnRow();
    void setKey();

    TUstanRecordKind m_kind;
    db::Database& m_db;
    db::Transaction& m_tr;
    TInstitutionKey m_key;
    std::unique_ptr<db::DataSet> m_ds;
    db::DataSetModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QLineEdit* m_filter = nullptr;
    QComboBox* m_category = nullptr;
    QCheckBox* m_auto = nullptr;
    TTypingPause* m_pause = nullptr; // automatic filtering waits for a pause in typing
    QToolBar* m_bar = nullptr;
    QWidget* m_panel = nullptr;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
};

class TUstanRecordEditor : public TFParentEd {
    Q_OBJECT
public:
    TUstanRecordEditor(TUstanRecordKind kind, db::DataSet& ds, const TInstitutionKey& key, QWidget* parent = nullptr);

    bool Save() override;
    QWidget* ControlOf(const QString& column) const { return m_controls.value(column.toUpper()); }
    void SetText(const QString& column, const QString& text);
    // The commission picker (also Ctrl+F1 in the commission list).
    void PickCommission();

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TUstanRecordKind m_kind;
    db::DataSet& m_ds;
    TInstitutionKey m_key;
    TDataBinding* m_binding = nullptr;
    QHash<QString, QWidget*> m_controls;
    bool m_saved = false;
};

} // namespace vc::ustan

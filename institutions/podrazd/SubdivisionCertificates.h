#pragma once
// The attestation certificates of one subdivision: the list that lives in the "Атестація" page
// of the subdivision editor (TFormReg_Podrazd_Sert) and the modal editor of one certificate
// (TFormReg_Podrazd_SertEd). The list edits through its own data set with cached changes; a
// certificate is stored only by the editor's save, closing the editor discards the rest.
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
class TFormStorage;
} // namespace vc

namespace vc::podrazd {

class TFormReg_Podrazd_SertEd;

class TFormReg_Podrazd_Sert : public TFLanguage {
    Q_OBJECT
public:
    TFormReg_Podrazd_Sert(db::Database& db, db::Transaction& trans, const TSubdivisionKey& key,
                          QWidget* parent = nullptr);
    ~TFormReg_Podrazd_Sert() override;

    db::DataSet& d_s() const { return *m_ds; }
    db::DataSetModel* Model() const { return m_model; }
    QTableView* Grid() const { return m_grid; }
    QAction* Action(const QString& name) const { return m_actions.value(name); }
    const TSubdivisionKey& Key() const { return m_key; }

    // Filter panel boxes.
    TDateEdit* IssuedFromEdit() const { return m_issuedFrom; }
    TDateEdit* IssuedToEdit() const { return m_issuedTo; }
    QLineEdit* BodyEdit() const { return m_body; }
    QLineEdit* SeriesEdit() const { return m_series; }
    QLineEdit* NumberEdit() const { return m_number; }
    QCheckBox* AutoBox() const { return m_auto; }

    void Filter();
    void CancelFilter();
    void NewRecord();
    void CopyRecord();
    void EditRecord();
    void DeleteRecord();

    // Shows the editor of the current row; exec() unless a test replaces it.
    std::function<void(TFormReg_Podrazd_SertEd&)> runEditor;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QAction* addAction_(const char* name, const QString& caption, const QKeySequence& key,
                        const std::function<void()>& run);
    void runEditorOnRow();
    void setKey();
    void autoFilter();

    db::Database& m_db;
    db::Transaction& m_tr;
    TSubdivisionKey m_key;
    std::unique_ptr<db::DataSet> m_ds;
    db::DataSetModel* m_model = nullptr;
    QHash<QString, QAction*> m_actions;
    QToolBar* m_bar = nullptr;
    QWidget* m_panel = nullptr;
    QTableView* m_grid = nullptr;
    TDateEdit* m_issuedFrom = nullptr;
    TDateEdit* m_issuedTo = nullptr;
    QLineEdit* m_body = nullptr;
    QLineEdit* m_series = nullptr;
    QLineEdit* m_number = nullptr;
    QCheckBox* m_auto = nullptr;
    TTypingPause* m_pause = nullptr; // automatic filtering waits for a pause in typing
    std::unique_ptr<TFormStorage> m_storage;
};

class TFormReg_Podrazd_SertEd : public TFParentEd {
    Q_OBJECT
public:
    TFormReg_Podrazd_SertEd(db::DataSet& ds, const TSubdivisionKey& key, QWidget* parent = nullptr);

    bool Save() override;
    // The box of a column (SERT_DATE_FROM, SERT_DATE_TO, SERT_SER, SERT_NOM, AKRED_NAZVA).
    QWidget* ControlOf(const QString& column) const { return m_controls.value(column.toUpper()); }
    void SetText(const QString& column, const QString& text);

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    db::DataSet& m_ds;
    TSubdivisionKey m_key;
    TDataBinding* m_binding = nullptr;
    QHash<QString, QWidget*> m_controls;
    bool m_saved = false;
    bool m_closing = false;
};

} // namespace vc::podrazd

#pragma once
// The subdivision register (register code 2): the institutions in an upper grid and the
// subdivisions of the one chosen there (or of all listed institutions) in a lower grid, with a
// filter panel below. The same window picks one subdivision, ticks several for report settings,
// and edits the subdivisions a scheduler may see. Its row operations (new, copy, edit, delete)
// take the data set they work on, so the staff-schedule window can run them on its own rows.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "institutions/podrazd/SubdivisionData.h"
#include "shell/forms/FormBases.h"
#include "shell/framework/TableDef.h"
#include "shell/framework/TableEditForm.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>

namespace vc {
class TTypingPause;

class TSelectedSubdivisionList;
namespace podrazd {
class TSubdivisionTickModel;
class TFormReg_Podrazd_Sert;
} // namespace podrazd

// The description of the subdivision editor's plain fields.
const TTableDef& FormDic_Podrazd();

class TFormDic_PodrazdEd;

class TFormDic_Podrazd : public TFParent {
    Q_OBJECT
public:
    // The register over the main connection: every institution listed, positioned on the one
    // last shown.
    explicit TFormDic_Podrazd(QWidget* parent = nullptr);
    // Restricted to one institution (Tag 1), as the pickers open it.
    explicit TFormDic_Podrazd(const TInstitutionKey& institution, QWidget* parent = nullptr);
    ~TFormDic_Podrazd() override;

    // Public fields of the callers (see the class comment).
    int aDIC_OBLAST_ID = -1, aGRUPPA = -1, aTERRITORIY = -1, aNOM_USTAN = -1;
    int aID = -1;
    QString aPRIORITET, aNazva;
    bool IsMultiSelect = false;
    bool IsSetupAccess = false;
    QStringList MultiSelectList, MultiSelectListPrioritet, MultiSelectListTervolkID;
    TSelectedSubdivisionList* Subdivisions = nullptr; // the caller's, not owned
    int Tag = 0; // 1: only the passed institution; back to 0 on closing

    db::DataSet& d_s() const { return *m_ds; }           // pFIBDataSetDic_Podrazd
    db::DataSet& pFIBDataSet1() const { return *m_ustan; } // the institutions
    QTableView* RxDBGrid1() const { return m_grid; }
    QTableView* RxDBGrid2() const { return m_ustanGrid; }
    QLabel* CountLabel() const { return m_count; }
    QAction* Action(const QString& name) const { return m_actions.value(name); }
    podrazd::TSubdivisionTickModel* TickModel() const { return m_tickModel; }
    void SetPickerMode(bool on);
    bool IsPickerMode() const;
    bool InstitutionsShown() const;
    bool IsAllSelected() const { return m_allSelected; }

    // The window's commands.
    void Filter();
    void CancelFilter();
    void ShowInstitutions(bool on); // ZaklZ (false) / SpisZ (true)
    bool SelectRecord();
    bool NewRecord();
    bool CopySubdivision();
    bool EditRecord();
    bool DeleteSubdivision();
    void RenumberCurrent();
    void ClickTick(int row);          // a click in the tick column
    void TickAll(bool on);            // the title of the tick column
    void SetAllAccess(bool on);       // "Вибрати усі підрозділи" / "Зняти виділення з усіх підрозділів"
    // A click on a column title of the subdivision grid (sorts on the column; the tick column
    // ticks or unticks all in the multiple pick) or of the institution grid (sorts).
    void ClickSubdivisionTitle(int column);
    void ClickInstitutionTitle(int column);

    // Row operations on any subdivision data set with the columns of DIC_PODRAZD.
    bool new_podrazd(db::DataSet& ds, QLabel* countLabel);
    bool copy_record(db::DataSet& ds, QLabel* countLabel);
    bool edit_record(db::DataSet& ds);
    bool delete_record(db::DataSet& ds, QLabel* countLabel);
    // The code proposed next to `prioritet` in the institution of the public key fields.
    QString NextPrioritet(const QString& prioritet) const;

    // Runs the editor on the row the data set stands on (insert or edit state); exec() unless a
    // test replaces it. True when the row was stored.
    std::function<bool(TFormDic_PodrazdEd&)> runEditor;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void buildActions();
    void buildFilterPanel(QWidget* panel);
    QAction* addOwnAction(const QString& name, const QString& caption, const QKeySequence& key,
                          const std::function<void()>& run);
    void prepareOnShow();
    void filterChanged();
    void filterChosen();
    void institutionMoved();
    void institutionTyped();
    void gridActivated(int row, int column, bool doubleClick);
    void updateCount(db::DataSet& ds, QLabel* label);
    bool runEditorOn(db::DataSet& ds);
    bool isTicked(int row) const;
    podrazd::TSubdivisionTicks ticks();
    podrazd::TSubdivisionFilter currentFilter() const;
    void guarded(const std::function<void()>& command);

    db::Database& m_db;
    db::Transaction& m_tr;
    std::unique_ptr<db::DataSet> m_ds;
    std::unique_ptr<db::DataSet> m_ustan;
    db::DataSetModel* m_model = nullptr;
    db::DataSetModel* m_ustanModel = nullptr;
    podrazd::TSubdivisionTickModel* m_tickModel = nullptr;
    QHash<QString, QAction*> m_actions;
    QMenuBar* m_menuBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    QMenu* m_popup = nullptr;
    QMenu* m_accessPopup = nullptr;
    QSplitter* m_splitter = nullptr;
    QTableView* m_ustanGrid = nullptr;
    QTableView* m_grid = nullptr;
    QWidget* m_panel = nullptr;
    QLineEdit* m_code = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_kind = nullptr;
    QComboBox* m_financing = nullptr;
    QComboBox* m_type = nullptr;
    QLineEdit* m_institution = nullptr;
    QLineEdit* m_certFrom = nullptr;
    QLineEdit* m_certTo = nullptr;
    QLineEdit* m_certNumber = nullptr;
    QLineEdit* m_body = nullptr;
    QCheckBox* m_auto = nullptr;
    TTypingPause* m_pause = nullptr; // automatic filtering waits for a pause in typing
    QCheckBox* m_showUstan = nullptr; // CheckBox19 "Відображення закладів"
    QLabel* m_count = nullptr;
    bool m_armed = false;
    bool m_clearing = false;
    bool m_allSelected = false;
    bool m_typesFilled = false;
    bool m_titleClicked = false; // a title click: the double click that follows does nothing
    int m_panelHeight = 0;
    int m_ustanHeight = 0;       // "RxDBGrid2.Height" of the layout file; 0: not stored
    int m_sortColumn = -1, m_ustanSortColumn = -1;
    bool m_sortAscending = true, m_ustanSortAscending = true;
};

// "Експорт в eHealth" of the current subdivision, set by the web services; unset, the register
// shows no such command.
using TSubdivisionEHealthExport = std::function<void(db::DataSet& subdivisions)>;
void SetSubdivisionEHealthExport(TSubdivisionEHealthExport run);

// The subdivision editor: the code typed in display form, the address, the types, the
// declension of the name and the attestation certificates.
class TFormDic_PodrazdEd : public TTableEditForm {
    Q_OBJECT
public:
    TFormDic_PodrazdEd(const TTableDef& def, db::DataSet& dataSet, const TInstitutionKey& institution,
                       QWidget* parent = nullptr);
    ~TFormDic_PodrazdEd() override;
    QLineEdit* CodeEdit() const;
    QComboBox* Combo(const QString& field) const;
    // Address mode: the real address is the institution's ("так" or nothing chosen).
    void ApplyAddressMode();
    // The financing or type changed: the form-20 mark follows them.
    void FinancingChanged();
    // The page control and the certificate list of the "Атестація" page (null until shown).
    QTabWidget* Tabs() const { return m_tabs; }
    podrazd::TFormReg_Podrazd_Sert* CertificateList() const { return m_certList; }

protected:
    void PrepareEditor() override;
    bool CheckRecord() override;

private:
    void buildExtras();
    void addCoded(const QString& field, const QString& label, const QList<std::pair<QString, QVariant>>& items);
    void addResetButton(const QString& field);
    void loadCoded();
    void showSettlement();
    void pickSettlement();
    void tabChanging(int index);
    void editRow();

    TInstitutionKey m_institution;
    QHash<QString, QComboBox*> m_coded;
    QLineEdit* m_settlement = nullptr;
    QLineEdit* m_region = nullptr;
    QLineEdit* m_district = nullptr;
    QToolButton* m_settlementButton = nullptr;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_attestation = nullptr;
    podrazd::TFormReg_Podrazd_Sert* m_certList = nullptr;
    int m_lastTab = 0;
    bool m_loading = false;
};

// "Редагувати № підрозділу": renumbers the current subdivision and the ones after it on its level.
class TFormReSorting : public QDialog {
    Q_OBJECT
public:
    TFormReSorting(db::Database& database, const TInstitutionKey& institution, int subdivisionId,
                   const QString& prioritet, QWidget* parent = nullptr);
    // Runs one command; true when codes were stored.
    bool Renumber(int shift);

private:
    db::Database& m_db;
    TInstitutionKey m_institution;
    int m_id;
    QString m_code;
};

// Registers the subdivision register as register 2 of the main window's dispatcher, and the
// scheduler's subdivision access for the start-up and the worker picker.
void RegisterSubdivisionRegister();

} // namespace vc

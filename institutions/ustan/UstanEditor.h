#pragma once
// The editor of one institution (a row of reg_ustan in the register's data set): three data
// pages and the pages of the accreditation certificates and licences. "Зберегти" checks the
// page, posts the row and commits it at once; changing the page saves as well. The fields are
// bound to the row through the framework's TDataBinding: every stored value is shown as stored,
// only what the user changes is written back, and the editor stays usable after a save.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "shell/forms/FormBases.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableListForm.h"
#include "shell/widgets/WidgetClasses.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <optional>

namespace vc::ustan {

// The head's post from the staff schedule: a row of reg_shtat of the institution.
struct THeadPostChoice {
    TInstitutionKey institution;
    int staffId = 0;
};
// Picks a staff-schedule row of `institution`, starting on `startStaffId` (0: none); nullopt when
// nothing was chosen. The staff schedule lends its own register as this picker; until it does,
// a small list of the institution's staff-schedule rows serves.
using THeadPostPicker = std::function<std::optional<THeadPostChoice>(
    db::Database& db, db::Transaction& tr, const TInstitutionKey& institution, int startStaffId)>;
void SetHeadPostPicker(THeadPostPicker picker);
bool HasHeadPostPicker();
std::optional<THeadPostChoice> PickHeadPost(db::Database& db, db::Transaction& tr, const TInstitutionKey& institution,
                                            int startStaffId);

// Tells the windows that show institutions that the institution editor has stored one: emitted
// after each save, while the editor stays open.
class TUstanEditorEvents : public QObject {
    Q_OBJECT
public:
    static TUstanEditorEvents& instance();

signals:
    void institutionSaved();
};

class TFormReg_UstanEd : public TFParentEd {
    Q_OBJECT
public:
    // `ds` stands on the row to edit, in edit or insert state.
    explicit TFormReg_UstanEd(db::DataSet& ds, QWidget* parent = nullptr);
    ~TFormReg_UstanEd() override;

    // Shows the editor modally on the data set's current row; true when the row was saved.
    static bool ShowForEdit(db::DataSet& ds);

    bool Save() override; // "Зберегти"
    bool WasSaved() const { return m_wasSaved; }
    // The control of a column (its objectName is the column name in upper case).
    QWidget* ControlOf(const QString& column) const;
    QTabWidget* Pages() const { return m_pages; }

    // Picker actions (also Ctrl+F1 on their fields).
    void PickRegion();
    void PickGroupTerritory();
    // The dictionary picker of a coded column: DIC_NACH_ID, DIC_SUBORDINATE_ID, LEGAL_FORM,
    // DIC_TIP_USTAN_ID or DIC_TIP_ZAKLADU_ID.
    void PickDictionary(const QString& column);
    // The picker button of a field (its read-only name boxes and the button itself included);
    // nullptr for a field without one.
    QPushButton* PickerOf(QWidget* control) const;
    void PickSettlement(bool real);
    void ResetHead();
    void ResetMedLevel();
    // The head's post from the staff schedule ("Пос. кер. за шт. роз.").
    void PickHead();

protected:
    void done(int result) override;
    void PostEditors() override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The kinds of the editor's widgets; each is bound through the framework's binding.
    enum class Kind { Text, Memo, Integer, Number, Lookup, List, YesNo, ReadOnly };

    void build();
    QWidget* add(QFormLayout* form, const QString& caption, const QString& column, Kind kind,
                 int maxLength = 0, const QStringList& items = {}, const QString& lookupSql = {});
    void loadLookups(QComboBox* box, const QString& sql);
    // Shows the row: the bound widgets and the names beside the codes.
    void load();
    void showNames();
    // Writes what the user changed into the row, with the names the register shows beside the
    // chosen codes; false when a field refused its value (the user has been told).
    bool store();
    bool validateAndPost(int page);
    bool applyChanges();
    void focusField(const QString& column);
    void applyAddressEquals();
    void regionChanged();
    void fullTypeChanged();
    void keepKey();
    void setCell(const QString& column, const QVariant& value);
    void loadSettlementNames(bool real);
    void updateCaption();
    void updateHeadButtons();
    bool groupTerritoryCascade();
    QPushButton* pickerButton(QFormLayout* form, const QString& name, const QList<QWidget*>& fields,
                              const std::function<void()>& run);
    void reloadLookups(const QString& column, const QString& sql = {});
    void showPageButtons(int page);

    db::DataSet& m_ds;
    TDataBinding* m_binding = nullptr;
    QTabWidget* m_pages = nullptr;
    QHash<QString, QWidget*> m_byColumn;
    QLineEdit* m_settlement[2][3] = {}; // registered and real address: region, district, settlement
    QLineEdit* m_headPost = nullptr;
    QPushButton* m_realPicker = nullptr;
    QPushButton* m_headPicker = nullptr;
    QPushButton* m_headReset = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QHash<QWidget*, QPushButton*> m_pickerOf; // field or name box -> its picker button
    QHash<QString, QString> m_lookupSql;      // lookup column -> the query of its list
    TInstitutionKey m_keptKey{-1, -1, -1, -1};
    bool m_wasSaved = false;
    bool m_loading = false;
    int m_page = 0;
    int m_autoNumber = 0; // the number a new institution was given, while it is not stored
    QHash<QString, QVariant> m_openCodes; // the coded columns whose names the row keeps, as opened
};

} // namespace vc::ustan

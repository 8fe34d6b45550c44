#pragma once
// The educational institutions dictionary window TFormDic_Institut: the generic dictionary list
// with the filter controls of its own (accreditation, type, kind, in Ukraine), the name history
// ("Історія назв": the list narrowed to the renaming chain of the current institution), a start
// accreditation for pickers, and the editor whose modern name offers the other institutions'
// names. It browses (main menu), picks one institution (the education editor) and picks several.
// The recoding of typed institution names runs from the main menu.
#include "core/db/Forward.h"
#include "personnel/cardtabs/Institutions.h"
#include "shell/framework/TableListForm.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDialog>
#include <QList>
#include <optional>

namespace vc::cardtabs {

class TFormDic_Institut : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Institut(QWidget* parent = nullptr, const TEditorContext& context = {});

    // The accreditation the list starts filtered by ("III-IV", "I-II"; empty: none).
    void SetAccreditation(const QString& level) { m_accreditation = level; }
    QComboBox* AccreditationBox() const { return m_accreditationBox; }
    QComboBox* TypeBox() const { return m_typeBox; }
    QComboBox* KindBox() const { return m_kindBox; }
    QComboBox* InUkraineBox() const { return m_inUkraineBox; }
    QCheckBox* HistoryBox() const { return m_historyBox; }

    bool SelectRecord() override;
    // The kind of the institution last chosen (1 medical, 0 not; -1 unknown).
    int ChosenMedical() const { return m_chosenMedical; }

protected:
    void AddFilterConditions(TFilterStatement& statement) const override;
    void ClearFilterControls() override;
    TTableEditForm* CreateEditor() override;
    bool ShowEditor() override;
    void showEvent(QShowEvent* e) override;

private:
    void historyToggled(bool on);

    QString m_accreditation;
    QComboBox* m_accreditationBox;
    QComboBox* m_typeBox;
    QComboBox* m_kindBox;
    QComboBox* m_inUkraineBox;
    QCheckBox* m_historyBox;
    QList<int> m_history; // the chain shown while "Історія назв" is ticked
    int m_chosenMedical = -1;
};

// An institution picked by the user.
struct TInstitutionChoice {
    int id = -1;
    QString name;
    int medical = -1; // 1 medical, 0 not
};
// The picker: opens on the institution whose name begins with `name`, filtered by `accreditation`
// when given; nullopt when nothing was chosen.
std::optional<TInstitutionChoice> PickInstitution(QWidget* parent, const QString& name,
                                                  const QString& accreditation = {},
                                                  const TEditorContext& context = {});
// Several institutions (their names); nullopt when the list was closed without "Вибрати".
std::optional<QStringList> PickInstitutions(QWidget* parent, const QStringList& current,
                                            const TEditorContext& context = {});

// The main menu's window of the recoding of typed institution names: what it does, the
// institution whose education rows it rewrites (the one the account is bound to, else the
// current one), "Усі установи бази" offered to an administrator only, and "Виконати", which
// recodes in one transaction and shows how many rows took a code.
class TFormRecodeInstitutNames : public QDialog {
    Q_OBJECT
public:
    TFormRecodeInstitutNames(db::Database& database, QWidget* parent = nullptr);

    QCheckBox* AllInstitutionsBox() const { return m_all; }
    QLabel* ResultLabel() const { return m_result; }
    // "Виконати"; false when nothing was run (no institution, no code prefix).
    bool Execute();

private:
    db::Database& m_database;
    std::optional<TInstitutionKey> m_institution;
    QCheckBox* m_all;
    QLabel* m_result;
};
void ShowRecodeTextInstitutName(QWidget* parent, db::Database& database);

// Lends the program the dictionary window (browsed from the main menu and picked by name) and the
// recoding of typed institution names.
void RegisterInstitutionForms();

} // namespace vc::cardtabs

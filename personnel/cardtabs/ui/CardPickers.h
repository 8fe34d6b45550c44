#pragma once
// The restricted and multi-select pickers of the card dictionaries: the composition profiles of
// one composition (TFormDic_Sklad, whose new profile is numbered within the composition chosen in
// its editor), the training kinds of some staff types (TFormDic_Vid_Pidg), the scientific ranks
// locked to one kind (TFormDic_Vchen_Stup), the diploma specialities and qualifications of allowed
// codes, the military registration office picked in two steps (region, then its offices), and the
// multi-select pickers of absence reasons and training kinds. RegisterCardPickers() lends these
// windows and the educational institutions dictionary to the program.
#include "personnel/cardtabs/RestrictedDictionaries.h"
#include "shell/framework/TableListForm.h"

#include <QList>
#include <QStringList>
#include <optional>
#include <utility>

class QComboBox;

namespace vc::cardtabs {

class TFormDic_Sklad : public TTableListForm {
    Q_OBJECT
public:
    // `composition`: the composition whose profiles are listed; -1 every profile.
    explicit TFormDic_Sklad(int composition, QWidget* parent = nullptr, const TEditorContext& context = {});

    int Composition() const { return m_composition; }
    bool NewRecord() override;
    bool SelectRecord() override;
    // The composition of the profile last chosen (-1 none) and its word ("офіцер", "рядовий").
    int ChosenComposition() const { return m_chosenComposition; }
    QString ChosenCompositionWord() const { return CompositionWord(m_chosenComposition); }

protected:
    QVariantList ParentKeyValues() const override;
    void AddFilterConditions(TFilterStatement& statement) const override;
    TTableEditForm* CreateEditor() override;

private:
    int m_composition;
    int m_chosenComposition = -1;
};

struct TSkladChoice {
    int composition = -1;
    int id = -1;
    QString name;
    QString compositionWord;
};
std::optional<TSkladChoice> PickSkladProfile(QWidget* parent, int composition, const QString& name,
                                             const TEditorContext& context = {});

class TFormDic_Vid_Pidg : public TTableListForm {
    Q_OBJECT
public:
    // `staffTypes`: the staff types whose kinds are listed (completed by TrainingKindStaffTypes);
    // empty: every kind.
    explicit TFormDic_Vid_Pidg(const QList<int>& staffTypes = {}, QWidget* parent = nullptr,
                               const TEditorContext& context = {});

protected:
    void AddFilterConditions(TFilterStatement& statement) const override;

private:
    QList<int> m_staffTypes;
};
TPickResult PickTrainingKind(QWidget* parent, const QList<int>& staffTypes, const QString& name,
                             const TEditorContext& context = {});

class TFormDic_Vchen_Stup : public TTableListForm {
    Q_OBJECT
public:
    // `lockedKind` non-empty: the kind box shows it and cannot be changed, also by Cancel filter.
    explicit TFormDic_Vchen_Stup(const QString& lockedKind = {}, QWidget* parent = nullptr,
                                 const TEditorContext& context = {});
    QComboBox* KindBox() const { return m_kind; }

protected:
    void AddFilterConditions(TFilterStatement& statement) const override;
    void ClearFilterControls() override;

private:
    QString m_locked;
    QComboBox* m_kind;
};
TPickResult PickScienceRank(QWidget* parent, const QString& kind, const QString& name, const TEditorContext& context = {});

// A diploma speciality or qualification list with allowed codes and a start code range.
class TFormDic_Diploma : public TTableListForm {
    Q_OBJECT
public:
    TFormDic_Diploma(const TTableDef& def, const QList<int>& allowed, bool restricted, int from, int to,
                     QWidget* parent = nullptr, const TEditorContext& context = {});
    void CancelRestriction() { m_restricted = false; }

protected:
    void AddFilterConditions(TFilterStatement& statement) const override;
    void ClearFilterControls() override;

private:
    QList<int> m_allowed;
    bool m_restricted;
    int m_from;
    int m_to;
    bool m_started = false;
};
// The picker of a diploma speciality (FormDic_Spec_Dipl) or qualification (FormDic_Kval_Dipl):
// the current record `id` stays listed (the range widens to it); `allowed` limits the list until
// Cancel filter when `restricted`.
TPickResult PickDiplomaRecord(QWidget* parent, const TTableDef& def, int id, const QString& name, int from, int to,
                              const QList<int>& allowed, bool restricted, const TEditorContext& context = {});

// The registration office in two steps: the region (asked unless `region` is above 0), then the
// offices of the region; closing the office list asks the region again, closing the region list
// ends the pick. The region and the office chosen; nullopt for none.
std::optional<std::pair<int, int>> PickMilitaryOfficeInTwoSteps(QWidget* parent, int region, const QString& name);

// Several absence reasons / training kinds (their names); nullopt when closed without "Вибрати".
std::optional<QStringList> PickAbsenceReasons(QWidget* parent, const QStringList& current);
std::optional<QStringList> PickTrainingKinds(QWidget* parent, const QStringList& current);

// Lends the windows above and the educational institutions dictionary to the menus, and the
// recoding of typed institution names to the main menu.
void RegisterCardPickers();

} // namespace vc::cardtabs

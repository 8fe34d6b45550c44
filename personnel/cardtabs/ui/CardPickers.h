#pragma once
// The restricted and multi-select pickers of the card dictionaries: the composition profiles of
// one composition (TFormDic_Sklad, whose new profile is numbered within the composition chosen in
// its editor), the training kinds of some staff types (TFormDic_Vid_Pidg), the scientific ranks
// locked to one kind (TFormDic_Vchen_Stup), the diploma specialities and qualifications of allowed
// codes, the military registration office picked in two steps (region, then its offices), and the
// multi-select pickers of absence reasons and training kinds. RegisterCardPickers() lends these
// windows to the program.
#include "core/keys/Keys.h"
#include "personnel/cardtabs/RestrictedDictionaries.h"
#include "shell/framework/TableListForm.h"
#include "shell/widgets/WidgetClasses.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace vc::cardtabs {

// Gives a text box a picker: the button `pickText` ("..." or "+") inside the box and Ctrl+F1 run
// `pick` (its errors shown by the program's handler); with `resetName`, a button "x" named so
// empties the box. The buttons are named `pickName` and `resetName`.
void AddBoxPicker(QLineEdit* box, const QString& pickText, const QString& pickName, std::function<void()> pick,
                  const QString& resetName = {});

// Shows a list window modally as a picker of one record / of several records; only the list's own
// "Вибрати" counts (a picker opened inside it leaves its choice in the shared values).
TPickResult PickWithList(TTableListForm& list, const QString& name);
std::optional<QStringList> PickManyWithList(TTableListForm& list, const QStringList& current);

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

// The places of training a course may name (every place without `ranges`); the course's present
// place `kept` stays listed.
class TFormDic_Prohodg : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Prohodg(std::optional<QList<TIdRange>> ranges = std::nullopt, const QVariant& kept = {},
                              QWidget* parent = nullptr, const TEditorContext& context = {});

protected:
    void AddFilterConditions(TFilterStatement& statement) const override;

private:
    std::optional<QList<TIdRange>> m_ranges;
    QVariant m_kept;
};
TPickResult PickTrainingPlace(QWidget* parent, const std::optional<QList<TIdRange>>& ranges, const QVariant& kept,
                              const QString& name, const TEditorContext& context = {});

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

// The attestation bodies' picker: opens on the body `code` (1 when none is given); the chosen
// code, -1 when the list was closed without a choice.
class TFormDic_A_Organ : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_A_Organ(int code, QWidget* parent = nullptr, const TEditorContext& context = {});

protected:
    void LocateStartRecord() override;

private:
    int m_code;
};
int PickAttestationBody(QWidget* parent, int code, const TEditorContext& context = {});

// The absence reasons: while several are ticked (multi-select) no reason is added, copied,
// changed or deleted.
class TFormDic_Vidsutnist : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Vidsutnist(QWidget* parent = nullptr, const TEditorContext& context = {});
    bool HasAddRight(bool forCopy) const override;
    bool EditRecord() override;
    bool DeleteRecord() override;

protected:
    void showEvent(QShowEvent* e) override;
};

// The registration office in two steps: the region (asked unless `region` is above 0), then the
// offices of the region; closing the office list asks the region again, closing the region list
// ends the pick. The region and the office chosen; nullopt for none.
std::optional<std::pair<int, int>> PickMilitaryOfficeInTwoSteps(QWidget* parent, int region, const QString& name);

// Several absence reasons / training kinds (their names); nullopt when closed without "Вибрати".
std::optional<QStringList> PickAbsenceReasons(QWidget* parent, const QStringList& current);
std::optional<QStringList> PickTrainingKinds(QWidget* parent, const QStringList& current);

// The speciality of an attestation or a course in its two fields: a speciality chosen from the
// dictionary (DIC_SPEC_ID) writes its name into the text (NAZVA_SPEC); a text typed that differs
// from the chosen speciality's name stands for a speciality not in the dictionary and empties the
// choice. Takes effect once the editor has shown the row.
void FollowSpecialityText(TTableEditForm* editor);

// The speciality of an attestation or a course picked from the specialities of the worker's
// staff type (every speciality when the row's own is of another type), starting on the row's.
void AttachSpecialityPicker(TTableEditForm* editor, std::function<TWorkerKey()> worker);
// The attestation's category picked among those of the worker's staff type and of the staff
// types of the worker's posts.
void AttachCategoryPicker(TTableEditForm* editor, std::function<TWorkerKey()> worker);

// Lends the windows above and the educational institutions dictionary to the menus, and the
// recoding of typed institution names to the main menu.
void RegisterCardPickers();

} // namespace vc::cardtabs

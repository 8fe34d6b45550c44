#include "personnel/cardtabs/ui/CardPickers.h"

#include "core/db/DataSet.h"
#include "core/db/Transaction.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/Validation.h"
#include "core/state/RegisterState.h"
#include "dictionaries/ui/Pickers.h"
#include "institutions/dictionaries/TerritoryLists.h"
#include "personnel/cardtabs/AttestationTab.h"
#include "personnel/cardtabs/CardDictionaries.h"
#include "personnel/cardtabs/Institutions.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableEditForm.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/DrillDown.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLabel>
#include <QShowEvent>
#include <QSpinBox>
#include <QTimer>

namespace vc::cardtabs {

namespace {

QWidget* owner() { return TCommandDispatcher::instance().OwnerWindow(); }

} // namespace

void AddBoxPicker(QLineEdit* box, const QString& pickText, const QString& pickName, std::function<void()> pick,
                  const QString& resetName) {
    const auto run = [box, pick] { RunGuarded(box, pick); };
    QAction* button = box->addAction(QIcon(), QLineEdit::TrailingPosition);
    button->setObjectName(pickName);
    button->setText(pickText);
    button->setToolTip(QCoreApplication::translate("CardPickers", "Вибрати (Ctrl+F1)"));
    QObject::connect(button, &QAction::triggered, box, run);
    auto* key = new QAction(box);
    key->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    key->setShortcutContext(Qt::WidgetShortcut);
    box->addAction(key);
    QObject::connect(key, &QAction::triggered, box, run);
    if (resetName.isEmpty())
        return;
    QAction* reset = box->addAction(QIcon(), QLineEdit::TrailingPosition);
    reset->setObjectName(resetName);
    reset->setText(QStringLiteral("x"));
    reset->setToolTip(QCoreApplication::translate("CardPickers", "Скинути"));
    QObject::connect(reset, &QAction::triggered, box, &QLineEdit::clear);
}

TPickResult PickWithList(TTableListForm& list, const QString& name) { return TTableListForm::PickWith(list, name); }

std::optional<QStringList> PickManyWithList(TTableListForm& list, const QStringList& current) {
    return TTableListForm::PickManyWith(list, current);
}

namespace {

// The profile editor: a new profile takes the next code of the composition chosen in it; the
// composition of a stored profile is not changed.
class TFormDic_SkladEd : public TTableEditForm {
public:
    using TTableEditForm::TTableEditForm;

protected:
    void PrepareEditor() override {
        auto* corps = qobject_cast<TLookupEdit*>(Editor(QStringLiteral("DIC_RID_VIYSK_ID")));
        if (!corps)
            return;
        if (DataSet().state() != db::DataSetState::Insert) {
            corps->setReadOnly(true);
            return;
        }
        connect(corps, &TLookupEdit::valueChanged, this, [this](const QVariant& composition) {
            if (!composition.isValid() || composition.isNull() || DataSet().state() != db::DataSetState::Insert)
                return;
            const QString code = GetNewDictionaryCode(QStringLiteral("DIC_SKLAD"), Def().keyColumns(), {composition}, 2,
                                                      &DataSet().updateTransaction());
            if (!code.isEmpty()) {
                DataSet().setValue(QStringLiteral("DIC_RID_VIYSK_ID"), composition);
                // shown short, as the editor shows a new code; the save puts the prefix back
                DataSet().setValue(QStringLiteral("DIC_SKLAD_ID"), GetShortCode(code.toLongLong()));
            }
        });
    }
};

} // namespace

// --- composition profiles

TFormDic_Sklad::TFormDic_Sklad(int composition, QWidget* parent, const TEditorContext& context)
    : TTableListForm(FormDic_Sklad(), parent, context), m_composition(composition) {}

QVariantList TFormDic_Sklad::ParentKeyValues() const { return {m_composition > 0 ? m_composition : 1}; }

void TFormDic_Sklad::AddFilterConditions(TFilterStatement& st) const { AddCompositionRestriction(st, m_composition); }

bool TFormDic_Sklad::NewRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || !NewRecordWithRights(ds, Def().codeField, Def().table, Def().keyColumns(), ParentKeyValues(), 2,
                                             Def().addRight == TAddRight::Always))
        return false;
    ds.setValue(QStringLiteral("DIC_RID_VIYSK_ID"), ParentKeyValues().value(0));
    return ShowEditor();
}

bool TFormDic_Sklad::SelectRecord() {
    db::DataSet& ds = d_s();
    const QVariant composition = ds.isOpen() && !ds.isEmpty() ? ds.value(QStringLiteral("DIC_RID_VIYSK_ID")) : QVariant();
    if (!TTableListForm::SelectRecord())
        return false;
    m_chosenComposition = composition.isValid() && !composition.isNull() ? composition.toInt() : -1;
    return true;
}

TTableEditForm* TFormDic_Sklad::CreateEditor() { return new TFormDic_SkladEd(Def(), d_s(), Context(), this); }

std::optional<TSkladChoice> PickSkladProfile(QWidget* parent, int composition, const QString& name,
                                             const TEditorContext& context) {
    TFormDic_Sklad list(composition, parent, context);
    const TPickResult r = PickWithList(list, name);
    if (!r.chosen)
        return std::nullopt;
    return TSkladChoice{list.ChosenComposition(), r.id, r.name, list.ChosenCompositionWord()};
}

// --- training kinds

TFormDic_Vid_Pidg::TFormDic_Vid_Pidg(const QList<int>& staffTypes, QWidget* parent, const TEditorContext& context)
    : TTableListForm(FormDic_Vid_Pidg(), parent, context), m_staffTypes(TrainingKindStaffTypes(staffTypes)) {}

void TFormDic_Vid_Pidg::AddFilterConditions(TFilterStatement& st) const { AddStaffTypeRestriction(st, m_staffTypes); }

TPickResult PickTrainingKind(QWidget* parent, const QList<int>& staffTypes, const QString& name,
                             const TEditorContext& context) {
    TFormDic_Vid_Pidg list(staffTypes, parent, context);
    return PickWithList(list, name);
}

// --- the speciality's two fields

void FollowSpecialityText(TTableEditForm* editor) {
    auto* speciality = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("DIC_SPEC_ID")));
    auto* text = qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("NAZVA_SPEC")));
    if (!speciality || !text)
        return;
    // After the row is shown: loading it is no choice.
    QTimer::singleShot(0, editor, [speciality, text] {
        QObject::connect(speciality, &TLookupEdit::valueChanged, text, [speciality, text](const QVariant& v) {
            if (v.isValid() && !v.isNull())
                text->setText(speciality->displayName());
        });
        QObject::connect(text, &QLineEdit::textEdited, speciality, [speciality](const QString& typed) {
            const QVariant v = speciality->value();
            if (v.isValid() && !v.isNull() && typed.trimmed() != speciality->displayName().trimmed())
                speciality->setValue(QVariant());
        });
    });
}

void AttachSpecialityPicker(TTableEditForm* editor, std::function<TWorkerKey()> worker) {
    auto* box = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("DIC_SPEC_ID")));
    if (!box)
        return;
    box->setPicker([editor, worker = std::move(worker)](const QString& shown) -> std::optional<QVariant> {
        const QVariant current = editor->DataSet().value(QStringLiteral("DIC_SPEC_ID"));
        const bool hasCurrent = current.isValid() && !current.isNull();
        QString filter;
        {
            db::Transaction rt(editor->DataSet().database(), db::TransactionParams::readOnly());
            const TAttestationWorker w = ReadAttestationWorker(rt, worker());
            filter = w.staffTypeName;
            const int currentType = hasCurrent ? ReadSpecialityFacts(rt, current).staffType : 0;
            if (currentType > 0 && currentType != w.staffType)
                filter.clear();
            rt.commit();
        }
        const TPickResult r = dictionaries::PickSpeciality(editor, shown, hasCurrent ? current.toInt() : -1, filter);
        return r.chosen ? std::optional<QVariant>(r.id) : std::nullopt;
    });
}

void AttachCategoryPicker(TTableEditForm* editor, std::function<TWorkerKey()> worker) {
    auto* box = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("DIC_KATEG_ID")));
    if (!box)
        return;
    box->setPicker([editor, worker = std::move(worker)](const QString& shown) -> std::optional<QVariant> {
        QStringList types;
        {
            db::Transaction rt(editor->DataSet().database(), db::TransactionParams::readOnly());
            const TWorkerKey key = worker();
            const int own = ReadAttestationWorker(rt, key).staffType;
            types << QString::number(own);
            for (int t : OtherPostStaffTypes(rt, key, own))
                types << QString::number(t);
            rt.commit();
        }
        const TPickResult r = dictionaries::PickCategory(types, false, editor, shown);
        return r.chosen ? std::optional<QVariant>(r.id) : std::nullopt;
    });
}

// --- training places

TFormDic_Prohodg::TFormDic_Prohodg(std::optional<QList<TIdRange>> ranges, const QVariant& kept, QWidget* parent,
                                   const TEditorContext& context)
    : TTableListForm(FormDic_Prohodg(), parent, context), m_ranges(std::move(ranges)), m_kept(kept) {}

void TFormDic_Prohodg::AddFilterConditions(TFilterStatement& st) const {
    if (m_ranges)
        AddTrainingPlaceRestriction(st, *m_ranges, m_kept);
}

TPickResult PickTrainingPlace(QWidget* parent, const std::optional<QList<TIdRange>>& ranges, const QVariant& kept,
                              const QString& name, const TEditorContext& context) {
    TFormDic_Prohodg list(ranges, kept, parent, context);
    return PickWithList(list, name);
}

// --- scientific ranks

TFormDic_Vchen_Stup::TFormDic_Vchen_Stup(const QString& lockedKind, QWidget* parent, const TEditorContext& context)
    : TTableListForm(FormDic_Vchen_Stup(), parent, context), m_locked(lockedKind.trimmed()) {
    m_kind = new QComboBox;
    m_kind->setObjectName(QStringLiteral("ComboBox1"));
    m_kind->addItem(QString());
    // The stored words, shown through the catalogue.
    for (const TFieldDef& f : FormDic_Vchen_Stup().fields)
        if (f.field == QStringLiteral("TIP_VCHEN"))
            for (const QString& item : f.items)
                m_kind->addItem(TableDefText(item), item);
    auto* label = new QLabel(tr("Тип"));
    AddFilterControl(label, m_kind);
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] { FilterControlChanged(); });
    if (!m_locked.isEmpty()) {
        m_kind->setCurrentIndex(std::max(0, m_kind->findData(m_locked)));
        m_kind->setEnabled(false);
    }
}

void TFormDic_Vchen_Stup::AddFilterConditions(TFilterStatement& st) const {
    AddScienceKindRestriction(st, m_kind->currentData().toString());
}

void TFormDic_Vchen_Stup::ClearFilterControls() {
    if (!m_kind->isEnabled())
        return;
    const QSignalBlocker b(m_kind);
    m_kind->setCurrentIndex(0);
}

TPickResult PickScienceRank(QWidget* parent, const QString& kind, const QString& name, const TEditorContext& context) {
    TFormDic_Vchen_Stup list(kind, parent, context);
    return PickWithList(list, name);
}

// --- diploma specialities and qualifications

TFormDic_Diploma::TFormDic_Diploma(const TTableDef& def, const QList<int>& allowed, bool restricted, int from, int to,
                                   QWidget* parent, const TEditorContext& context)
    : TTableListForm(def, parent, context), m_allowed(allowed), m_restricted(restricted), m_from(from), m_to(to) {}

void TFormDic_Diploma::AddFilterConditions(TFilterStatement& st) const {
    AddAllowedCodes(st, Def().codeField.toLower(), m_allowed, m_restricted);
}

void TFormDic_Diploma::ClearFilterControls() {
    if (m_started) {
        // Cancel filter drops the restriction too.
        m_restricted = false;
        return;
    }
    m_started = true;
    const QSignalBlocker b1(CodeFromEdit()), b2(CodeToEdit());
    CodeFromEdit()->setValue(m_from);
    CodeToEdit()->setValue(m_to);
}

TPickResult PickDiplomaRecord(QWidget* parent, const TTableDef& def, int id, const QString& name, int from, int to,
                              const QList<int>& allowed, bool restricted, const TEditorContext& context) {
    // The present record stays listed.
    if (id > 0 && id < from)
        from = 0;
    if (id > to)
        to = 999999999;
    TFormDic_Diploma list(def, allowed, restricted, from, to, parent, context);
    return PickWithList(list, name);
}

// --- attestation bodies

TFormDic_A_Organ::TFormDic_A_Organ(int code, QWidget* parent, const TEditorContext& context)
    : TTableListForm(FormDic_A_Organ(), parent, context), m_code(code > 0 ? code : 1) {}

void TFormDic_A_Organ::LocateStartRecord() {
    d_s().locate(QStringList{Def().codeField}, QVariantList{m_code});
}

int PickAttestationBody(QWidget* parent, int code, const TEditorContext& context) {
    TFormDic_A_Organ list(code, parent, context);
    const TPickResult r = PickWithList(list, QString());
    return r.chosen ? r.id : -1;
}

// --- absence reasons

TFormDic_Vidsutnist::TFormDic_Vidsutnist(QWidget* parent, const TEditorContext& context)
    : TTableListForm(FormDic_Vidsutnist(), parent, context) {}

bool TFormDic_Vidsutnist::HasAddRight(bool forCopy) const { return !IsMultiSelect() && TTableListForm::HasAddRight(forCopy); }

bool TFormDic_Vidsutnist::EditRecord() { return !IsMultiSelect() && TTableListForm::EditRecord(); }

bool TFormDic_Vidsutnist::DeleteRecord() { return !IsMultiSelect() && TTableListForm::DeleteRecord(); }

void TFormDic_Vidsutnist::showEvent(QShowEvent* e) {
    TTableListForm::showEvent(e);
    for (const char* name : {"EditZ", "DeleteZ"})
        if (QAction* a = Action(QString::fromLatin1(name)))
            a->setEnabled(!IsMultiSelect());
}

// --- military registration offices

std::optional<std::pair<int, int>> PickMilitaryOfficeInTwoSteps(QWidget* parent, int region, const QString& name) {
    RegisterState& s = RegisterState::instance();
    for (;;) {
        if (region <= 0) {
            // The region pickers answer through the current institution's region: it is kept.
            struct Keep {
                RegisterState& s;
                TInstitutionKey institution = s.CurrentInstitution;
                QString name = s.SelectedRecordName;
                ~Keep() {
                    s.CurrentInstitution = institution;
                    s.SelectedRecordName = name;
                }
            } keep{s};
            s.SelectedRegionId = picker::NoRestriction;
            s.SelectedRecordName.clear();
            const bool chosen = PickRegion(parent);
            const int picked = s.SelectedRegionId;
            if (!chosen || picked == picker::NoRestriction || picked == picker::NothingChosen || picked <= 0)
                return std::nullopt;
            region = picked;
        }
        const TPickResult office = dictionaries::PickMilitaryOffice(region, parent, name);
        if (office.chosen)
            return std::make_pair(region, office.id);
        region = 0; // the office list closed without a choice: the region again
    }
}

// --- multi-select

std::optional<QStringList> PickAbsenceReasons(QWidget* parent, const QStringList& current) {
    TFormDic_Vidsutnist list(parent);
    return PickManyWithList(list, current);
}

std::optional<QStringList> PickTrainingKinds(QWidget* parent, const QStringList& current) {
    TFormDic_Vid_Pidg list({}, parent);
    return PickManyWithList(list, current);
}

// --- the program

void RegisterCardPickers() {
    RegisterTableDef(&FormDic_Country());
    RegisterTableDef(&FormDic_Sklad());
    RegisterListWindow(QStringLiteral("TFormDic_Vidsutnist"), [](bool asPicker) {
        auto w = std::make_unique<TFormDic_Vidsutnist>(owner());
        w->SetPickerMode(asPicker);
        return std::unique_ptr<QDialog>(std::move(w));
    });
    // The main menu's "Склад" passes -1: every composition.
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TFormDic_Sklad"), [](QObject*, const QVariant& arg) {
        TFormDic_Sklad w(arg.isValid() ? arg.toInt() : -1, owner());
        w.exec();
    });
}

} // namespace vc::cardtabs

#include "moc_CardPickers.cpp"

#include "dictionaries/ui/DictionaryWindows.h"

#include "core/db/DataSet.h"
#include "core/files/RunnableFiles.h"
#include "core/db/Query.h"
#include "core/db/RowRemoval.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/RecordRights.h"
#include "core/rules/StaffTypeRules.h"
#include "core/state/RegisterState.h"
#include "core/settings/ProgramTuning.h"
#include "core/settings/Settings.h"
#include "core/ui/ControlRoutines.h"
#include "core/ui/SystemDialogs.h"
#include "dictionaries/AdminRights.h"
#include "dictionaries/DictionaryDefs.h"
#include "dictionaries/ReportRows.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/declension/AlterForm.h"
#include "shell/framework/PlainDictionaries.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QScopeGuard>

namespace vc::dictionaries {

namespace {

const QString kOtherMedType = QStringLiteral("6");

// Ctrl+F1 (the keypad modifier aside) pressed in `field`: the key of the button beside it.
bool pickKeyIn(QObject* watched, QEvent* e, const QWidget* field) {
    if (e->type() != QEvent::KeyPress || watched != field)
        return false;
    const auto* key = static_cast<QKeyEvent*>(e);
    return key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

QAction* addDependentTablesAction(TTableListForm* list, const std::function<void()>& run) {
    auto* a = new QAction(QCoreApplication::translate("vc::dictionaries", "Залежні таблиці"), list);
    a->setObjectName(QStringLiteral("ZalTables"));
    a->setToolTip(QCoreApplication::translate("vc::dictionaries", "Показати залежні таблиці"));
    QObject::connect(a, &QAction::triggered, list, [list, run] { RunGuarded(list, run); });
    list->addAction(a);
    if (auto* bar = list->findChild<QToolBar*>())
        bar->addAction(a);
    return a;
}

QComboBox* comboOf(const char* name) {
    auto* c = new QComboBox;
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    c->setMinimumWidth(110);
    return c;
}

QLabel* labelOf(const QString& text) { return new QLabel(text); }

void showDependentTables(TTableListForm& list, const QString& table, const QString& codeField) {
    if (!list.d_s().isOpen() || list.d_s().isEmpty())
        return;
    TFZalTables viewer(DependentTableTitles(table, list.d_s().asInt(codeField)), &list);
    viewer.exec();
}

// The lookup's picker, closed without a choice, empties the field (the common lookup leaves it as
// it was). `afterPick` runs after every opening, chosen or not.
void emptyWhenNothingPicked(QWidget* field, const std::function<void()>& afterPick = {}) {
    auto* lookup = qobject_cast<TLookupEdit*>(field);
    if (!lookup)
        return;
    lookup->setPicker([lookup, afterPick](const QString& shown) -> std::optional<QVariant> {
        const TPickResult r = TTableListForm::Pick(lookup->lookupTable(), shown, lookup->window());
        if (afterPick)
            afterPick();
        return r.chosen ? QVariant(r.id) : QVariant();
    });
}

// An editor that may change only posts or specialities of the medical staff type "інші" unless
// system codes may be edited. A new local record (new or copied) is of the type "інші" (a post
// also of no staff type) and, without the right to system codes, its type is locked.
class TOtherTypeEditor : public TTableEditForm {
public:
    TOtherTypeEditor(const TTableDef& def, db::DataSet& ds, const TEditorContext& context, QWidget* parent,
                     bool isPost)
        : TTableEditForm(def, ds, context, parent), m_isPost(isPost) {
        if (!m_isPost)
            return;
        // The post name's declension: the button "в" beside the name, or Ctrl+F1 in it.
        auto* alter = new QToolButton(this);
        alter->setObjectName(QStringLiteral("bAlter"));
        alter->setText(QCoreApplication::translate("vc::dictionaries", "в"));
        alter->setToolTip(QCoreApplication::translate("vc::dictionaries", "Відмінки (Ctrl+F1)"));
        alter->setFocusPolicy(Qt::NoFocus);
        QWidget* name = Editor(QStringLiteral("NAZVA"));
        if (auto* form = findChild<QFormLayout*>(QStringLiteral("FieldsLayout")); form && name) {
            PlaceBesideField(form, name, alter);
            name->installEventFilter(this);
        }
        connect(alter, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { AlterName(); }); });
    }

    // The declension window of the post's name ("Відмінювання слів").
    void AlterName() {
        bool ok = false;
        const int code = (CodeAsGiven().isValid() ? CodeAsGiven() : DataSet().value(QStringLiteral("K4_PROF"))).toInt(&ok);
        if (ok)
            TAlterForm::AlterWord(code, QStringLiteral("DIC_DOLGNOST"));
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (m_isPost && pickKeyIn(watched, e, Editor(QStringLiteral("NAZVA")))) {
            RunGuarded(this, [this] { AlterName(); });
            return true;
        }
        return TTableEditForm::eventFilter(watched, e);
    }

protected:
    void PrepareEditor() override {
        const qint64 code = CodeAsGiven().toLongLong();
        if (code <= 100000 || !LastAddAllowed)
            return;
        if (DataSet().state() == db::DataSetState::Insert) {
            DataSet().setValue(QStringLiteral("DIC_MED_PRAC_ID"), kOtherMedType.toInt());
            if (m_isPost)
                DataSet().setValue(QStringLiteral("DIC_TIP_PRAC_ID"), 0);
            Binding().load();
        }
        if (!AllowSystemCodes)
            if (QWidget* w = Editor(QStringLiteral("DIC_MED_PRAC_ID")))
                w->setEnabled(false);
    }
    bool CheckRecord() override {
        if (!AllowSystemCodes && DataSet().value(QStringLiteral("DIC_MED_PRAC_ID")).toString() != kOtherMedType) {
            ShowError(tr("Ви можете редагувати та додавати лише записи з типом медичного персоналу \"інші\""));
            return false;
        }
        if (m_isPost && !DataSet().isNull(QStringLiteral("DIC_SPEC_ID")) &&
            IsInternshipSpeciality(DataSet().asInt(QStringLiteral("DIC_SPEC_ID")), true)) {
            if (QWidget* w = Editor(QStringLiteral("DIC_SPEC_ID")))
                w->setFocus();
            return false;
        }
        return true;
    }

private:
    bool m_isPost;
};

// A filter list read again with its empty first item chosen, or the item `remembered` names when
// the list has it.
void RefillFilterList(QComboBox* box, const QString& sql, const QString& remembered = {}) {
    FillComboBox(box, sql, QStringLiteral("nazva"), true);
    box->setCurrentIndex(0);
    box->setEditText(QString());
    if (!remembered.isEmpty()) {
        const int i = box->findText(remembered);
        if (i >= 0)
            box->setCurrentIndex(i);
    }
}

} // namespace

// --- posts classifier

TFormDic_Dolgnost::TFormDic_Dolgnost(QWidget* parent) : TTableListForm(FormDic_Dolgnost(), parent) {
    CodeFromEdit()->setObjectName(QStringLiteral("RxSpinEdit7"));
    CodeToEdit()->setObjectName(QStringLiteral("RxSpinEdit8"));
    m_spec = new QLineEdit;
    m_spec->setObjectName(QStringLiteral("Edit2"));
    m_spec->installEventFilter(this);
    m_specButton = new QToolButton;
    m_specButton->setObjectName(QStringLiteral("SpeedButton10"));
    m_specButton->setText(QStringLiteral("..."));
    m_specButton->setToolTip(tr("Вибрати (Ctrl+F1)"));
    m_staffType = comboOf("ComboBox3");
    m_medType = comboOf("ComboBox4");
    m_tariffFrom = new QSpinBox;
    m_tariffFrom->setObjectName(QStringLiteral("RxSpinEdit1"));
    m_tariffTo = new QSpinBox;
    m_tariffTo->setObjectName(QStringLiteral("RxSpinEdit2"));
    for (QSpinBox* s : {m_tariffFrom, m_tariffTo})
        s->setRange(1, 25);
    m_tariffTo->setValue(25);
    AddFilterControl(labelOf(tr("Спеціальність")), m_spec);
    AddFilterControl(nullptr, m_specButton);
    AddFilterControl(labelOf(tr("Тип персонала")), m_staffType);
    AddFilterControl(labelOf(tr("Тип мед. персоналу")), m_medType);
    AddFilterControl(labelOf(tr("Тарифн. розряд")), m_tariffFrom);
    AddFilterControl(nullptr, m_tariffTo);
    connect(m_spec, &QLineEdit::textChanged, this, [this] { FilterControlChanged(); });
    connect(m_staffType, &QComboBox::currentTextChanged, this, [this] { FilterControlChanged(); });
    connect(m_medType, &QComboBox::currentTextChanged, this, [this] { FilterControlChanged(); });
    connect(m_tariffFrom, &QSpinBox::valueChanged, this, [this] { FilterControlChanged(); });
    connect(m_tariffTo, &QSpinBox::valueChanged, this, [this] { FilterControlChanged(); });
    connect(m_specButton, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { PickSpecialityFilter(); }); });
    addDependentTablesAction(this, [this] { ShowDependentTables(); });
}

void TFormDic_Dolgnost::ClearFilterControls() {
    const QSignalBlocker b1(m_spec), b2(m_staffType), b3(m_medType), b4(m_tariffFrom), b5(m_tariffTo);
    m_spec->clear();
    RefillFilterList(m_staffType, QStringLiteral("select * from dic_tip_prac order by nazva"));
    RefillFilterList(m_medType, QStringLiteral("select * from dic_med_prac order by prioritet, dic_med_prac_id"));
    m_tariffFrom->setValue(1);
    m_tariffTo->setValue(m_tariffTo->maximum());
}

void TFormDic_Dolgnost::AddFilterConditions(TFilterStatement& st) const {
    TPostFilter f;
    f.specialityName = m_spec->text();
    f.staffTypeName = m_staffType->currentText();
    f.medStaffTypeName = m_medType->currentText();
    f.tariffFrom = m_tariffFrom->value();
    f.tariffTo = m_tariffTo->value();
    AddPostFilterConditions(st, f);
}

void TFormDic_Dolgnost::LocateStartRecord() {
    if (m_startCode != -1) {
        d_s().locate(QStringList{QStringLiteral("K4_PROF")}, QVariantList{m_startCode});
        m_startCode = -1; // the next showing starts by name again
        return;
    }
    TTableListForm::LocateStartRecord();
}

bool TFormDic_Dolgnost::SelectRecord() {
    if (IsMultiSelect())
        return TTableListForm::SelectRecord();
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || !SelectDictionaryRecord(ds, QStringLiteral("K4_PROF")))
        return false;
    auto orMissing = [&ds](const char* field) {
        return ds.isNull(QString::fromLatin1(field)) ? -11 : ds.asInt(QString::fromLatin1(field));
    };
    m_choice = {};
    m_choice.chosen = true;
    m_choice.postCode = ds.asInt(QStringLiteral("K4_PROF"));
    m_choice.postName = ds.value(QStringLiteral("NAZVA")).toString();
    m_choice.specialityId = ds.isNull(QStringLiteral("DIC_SPEC_ID")) ? 0 : ds.asInt(QStringLiteral("DIC_SPEC_ID"));
    m_choice.specialityName = ds.value(QStringLiteral("NAZVA1")).toString();
    m_choice.staffTypeId = orMissing("DIC_TIP_PRAC_ID");
    m_choice.medStaffTypeId = orMissing("DIC_MED_PRAC_ID");
    m_choice.tariffGrade = orMissing("DIC_TARIF_ID");
    m_choice.baseLevel = ds.isNull(QStringLiteral("RIVEN_BASE")) ? QStringLiteral("-11") : ds.value(QStringLiteral("RIVEN_BASE")).toString();
    m_choice.headStaff = ds.value(QStringLiteral("K_SKLAD")).toString();
    RegisterState& s = RegisterState::instance();
    s.SelectedRecordId = m_choice.specialityId;
    s.SelectedRecordName = m_choice.specialityName;
    accept();
    return true;
}

bool TFormDic_Dolgnost::NewRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || !NewRecordWithRights(ds, Def().codeField, Def().table, Def().keyColumns(), {}, 1, true))
        return false;
    const bool local = ds.value(Def().codeField).toLongLong() > 100000 && LastAddAllowed;
    ds.setValue(QStringLiteral("DIC_SPEC_ID"), 0);
    ds.setValue(QStringLiteral("DIC_TIP_PRAC_ID"), local ? 0 : 2);
    ds.setValue(QStringLiteral("DIC_MED_PRAC_ID"), local ? 6 : 1);
    return ShowEditor();
}

TTableEditForm* TFormDic_Dolgnost::CreateEditor() { return new TOtherTypeEditor(Def(), d_s(), Context(), this, true); }

void TFormDic_Dolgnost::ShowDependentTables() { showDependentTables(*this, QStringLiteral("DIC_DOLGNOST"), QStringLiteral("K4_PROF")); }

void TFormDic_Dolgnost::PickSpecialityFilter() {
    RegisterState& s = RegisterState::instance();
    s.SelectedRecordId = picker::NothingChosen;
    s.SelectedRecordName = m_spec->text();
    {
        TFormDic_Spec list(this);
        list.SetPickerMode(true);
        list.exec();
    }
    if (s.SelectedRecordId != picker::NothingChosen)
        m_spec->setText(s.SelectedRecordName);
}

bool TFormDic_Dolgnost::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_spec && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::ControlModifier) {
            RunGuarded(this, [this] { PickSpecialityFilter(); });
            return true;
        }
    }
    return TTableListForm::eventFilter(watched, e);
}

TPostChoice PickPost(QWidget* parent, int startCode, const QString& name) {
    TFormDic_Dolgnost list(parent);
    list.SetStartPostCode(startCode);
    // only the list's own "Вибрати" counts, not a picker opened inside it
    TTableListForm::PickWith(list, name);
    return list.Choice();
}

// --- specialities

TFormDic_Spec::TFormDic_Spec(QWidget* parent) : TTableListForm(FormDic_Spec(), parent) {
    m_medType = comboOf("ComboBox1");
    AddFilterControl(labelOf(tr("Тип мед.персоналу")), m_medType);
    connect(m_medType, &QComboBox::currentTextChanged, this, [this] { FilterControlChanged(); });
    addDependentTablesAction(this, [this] { ShowDependentTables(); });
}

void TFormDic_Spec::ClearFilterControls() {
    const QSignalBlocker b(m_medType);
    RefillFilterList(m_medType, QStringLiteral("select * from dic_med_prac order by prioritet, dic_med_prac_id"),
                     m_medNameFilter);
}

void TFormDic_Spec::AddFilterConditions(TFilterStatement& st) const { AddSpecialityFilterConditions(st, m_medType->currentText()); }

void TFormDic_Spec::LocateStartRecord() {
    if (m_startId != -1) {
        d_s().locate(QStringList{QStringLiteral("DIC_SPEC_ID")}, QVariantList{m_startId});
        m_startId = -1;
        return;
    }
    TTableListForm::LocateStartRecord();
}

TTableEditForm* TFormDic_Spec::CreateEditor() {
    auto* editor = new TOtherTypeEditor(Def(), d_s(), Context(), this, false);
    emptyWhenNothingPicked(editor->Editor(QStringLiteral("DIC_MED_PRAC_ID")));
    return editor;
}

void TFormDic_Spec::ShowDependentTables() { showDependentTables(*this, QStringLiteral("DIC_SPEC"), QStringLiteral("DIC_SPEC_ID")); }

// --- categories

TFormDic_Kateg::TFormDic_Kateg(const QStringList& medTypeIds, bool forStaffPost, QWidget* parent)
    : TFormDic_Kateg(std::make_unique<TTableDef>(KategDef(medTypeIds, forStaffPost)), parent) {}

TFormDic_Kateg::TFormDic_Kateg(std::unique_ptr<TTableDef> def, QWidget* parent)
    : TTableListForm(*def, parent), m_ownDef(std::move(def)) {}

TFormDic_Kateg::~TFormDic_Kateg() = default;

// --- marital status

namespace {
class TRodStanEditor : public TTableEditForm {
public:
    TRodStanEditor(const TTableDef& def, db::DataSet& ds, const TEditorContext& context, QWidget* parent, const QString& sex)
        : TTableEditForm(def, ds, context, parent) {
        if (sex.isEmpty())
            return;
        // Only the card's sex is offered.
        if (auto* box = qobject_cast<QComboBox*>(Editor(QStringLiteral("SEX")))) {
            const QSignalBlocker b(box);
            box->clear();
            box->addItem(sex, sex);
        }
    }
};
} // namespace

TFormDic_Rod_Stan::TFormDic_Rod_Stan(const QString& sex, QWidget* parent)
    : TTableListForm(FormDic_Rod_Stan(), parent), m_sex(sex.trimmed()) {}

void TFormDic_Rod_Stan::AddFilterConditions(TFilterStatement& st) const { AddSexFilterCondition(st, m_sex); }

bool TFormDic_Rod_Stan::NewRecord() {
    if (!AllowSystemCodes && !AllowPrefixedCodes) {
        ShowError(tr("Відсутні права на додавання записів"));
        return false;
    }
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || !NewRecordWithRights(ds, Def().codeField, Def().table, Def().keyColumns(), {}, 1, false))
        return false;
    ds.setValue(QStringLiteral("SEX"), m_sex.isEmpty() ? QStringLiteral("чоловіча") : m_sex);
    return ShowEditor();
}

TTableEditForm* TFormDic_Rod_Stan::CreateEditor() { return new TRodStanEditor(Def(), d_s(), Context(), this, m_sex); }

// --- military registration offices

TFormDic_Viyskomat::TFormDic_Viyskomat(QWidget* parent) : TTableListForm(FormDic_Viyskomat(), parent) {}

QVariantList TFormDic_Viyskomat::ParentKeyValues() const { return {RegisterState::instance().SelectedRegionId}; }

void TFormDic_Viyskomat::AddFilterConditions(TFilterStatement& st) const {
    const int region = RegisterState::instance().SelectedRegionId;
    if (region == picker::NoRestriction)
        return;
    st.sql += QStringLiteral("  and dic_oblast_id = :REGION ");
    st.params.insert(QStringLiteral("REGION"), region);
}

bool TFormDic_Viyskomat::ShowEditor() {
    db::DataSet& ds = d_s();
    const int region = RegisterState::instance().SelectedRegionId;
    if (ds.state() == db::DataSetState::Insert && ds.isNull(QStringLiteral("DIC_OBLAST_ID")) && region != picker::NoRestriction)
        ds.setValue(QStringLiteral("DIC_OBLAST_ID"), region);
    return TTableListForm::ShowEditor();
}

// --- reports

TFormDic_Zvit_N::TFormDic_Zvit_N(QWidget* parent) : TTableListForm(FormDic_Zvit_N(), parent) {}

bool TFormDic_Zvit_N::SelectRecord() {
    if (!TTableListForm::SelectRecord())
        return false;
    RegisterState::instance().CurrentReportId = RegisterState::instance().SelectedRecordId;
    return true;
}

TFormDic_Zvit::TFormDic_Zvit(QWidget* parent, bool picking)
    : TFormDic_Zvit(std::make_unique<TTableDef>(ZvitDef(RegisterState::instance().CurrentReportId, picking)), picking,
                    parent) {}

TFormDic_Zvit::TFormDic_Zvit(std::unique_ptr<TTableDef> def, bool picking, QWidget* parent)
    : TTableListForm(*def, parent), m_ownDef(std::move(def)), m_picking(picking) {
    if (!m_picking)
        return;
    SetPickerMode(true);
    m_chosenLabel = new QLabel(this);
    m_chosenLabel->setObjectName(QStringLiteral("LChosenRows"));
    if (layout())
        layout()->addWidget(m_chosenLabel);
    connect(RxDBGrid1(), &QTableView::clicked, this, [this] { RunGuarded(this, [this] { ToggleCurrentRow(); }); });
    showChosenRows();
}

bool TFormDic_Zvit::ToggleCurrentRow() {
    if (!m_picking || !d_s().isOpen() || d_s().isEmpty())
        return false;
    const QString number = d_s().value(QStringLiteral("NOM_STR")).toString();
    if (!m_chosenRows.removeOne(number))
        m_chosenRows << number;
    showChosenRows();
    return true;
}

void TFormDic_Zvit::showChosenRows() {
    QStringList rows;
    for (const QString& n : m_chosenRows)
        rows << QString::number(n.toInt() / 100);
    m_chosenLabel->setText(tr("Вибрані рядки: ") + rows.join(QLatin1Char(',')));
}

bool TFormDic_Zvit::SelectRecord() {
    if (!m_picking)
        return TTableListForm::SelectRecord();
    if (!d_s().isOpen() || d_s().isEmpty()) {
        ShowWarning(tr("Записи відсутні!"));
        return false;
    }
    m_rowCode = d_s().value(QStringLiteral("KOD_STR")).toInt();
    m_rowNumber = d_s().value(QStringLiteral("NOM_STR")).toInt();
    accept();
    return true;
}

TFormDic_Zvit::~TFormDic_Zvit() = default;

QVariantList TFormDic_Zvit::ParentKeyValues() const { return {RegisterState::instance().CurrentReportId}; }

void TFormDic_Zvit::showEvent(QShowEvent* e) {
    TTableListForm::showEvent(e);
    // The rows of the report named by the caller: the report picked in "Назва звіту", or the
    // window that asks for rows.
    setWindowTitle(tr("Звіти. ") + RegisterState::instance().SelectedRecordName);
    applyRights();
}

void TFormDic_Zvit::applyRights() {
    db::Database* database = Context().database;
    try {
        m_admin = IsDictionaryAdministrator(database ? *database : d_s().database());
    } catch (...) {
        m_admin = false;
    }
    for (const char* name : {"NewZ", "CopyZ", "EditZ", "DeleteZ"})
        if (QAction* a = Action(QString::fromLatin1(name)))
            a->setEnabled(m_admin && !IsPickerMode());
}

namespace {

// Puts `extra` to the right of `field`, in whatever layout holds the field: the field moves into
// a row of its own (made the first time) that takes the field's place, so that what is added
// after the editor was laid out (or shown) is laid out and shown with it.
void placeBeside(QWidget* field, QWidget* extra, Qt::Alignment alignment = {}) {
    auto* row = qobject_cast<QHBoxLayout*>(field->property("vcBesideRow").value<QObject*>());
    if (!row) {
        QWidget* parent = field->parentWidget();
        auto* holder = new QWidget(parent);
        row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        if (QLayout* layout = parent->layout())
            delete layout->replaceWidget(field, holder);
        row->addWidget(field, 1);
        field->setProperty("vcBesideRow", QVariant::fromValue<QObject*>(row));
        holder->show();
        field->show();
    }
    row->addWidget(extra, 0, alignment);
    extra->show();
}

// A "Вибрати (Ctrl+F1)" button placed beside an editor's field; nullptr without the field.
QToolButton* buttonBeside(QWidget* field, const QString& name) {
    if (!field || !field->parentWidget())
        return nullptr;
    auto* button = new QToolButton(field->parentWidget());
    button->setObjectName(name);
    button->setText(QStringLiteral("..."));
    button->setToolTip(QCoreApplication::translate("vc::dictionaries", "Вибрати (Ctrl+F1)"));
    placeBeside(field, button);
    return button;
}

// The report-row editor: a new definition takes the next row number; the second post code
// waits for the first; on saving each condition value carries its operator ("=" when none was
// chosen) and an empty value none; the posts of the two codes are picked in the classifier and
// their names shown.
class TZvitEditor : public TTableEditForm {
public:
    using TTableEditForm::TTableEditForm;

protected:
    void PrepareEditor() override {
        // A new definition belongs to the report shown, under the report's next code and row.
        if (DataSet().state() == db::DataSetState::Insert) {
            db::Database& database = DataSet().database();
            if (DataSet().isNull(QStringLiteral("DIC_ZVIT_ID")))
                DataSet().setValue(QStringLiteral("DIC_ZVIT_ID"), RegisterState::instance().CurrentReportId);
            const int report = DataSet().value(QStringLiteral("DIC_ZVIT_ID")).toInt();
            // Definition codes are numbered within the report (no installation prefix); a copy
            // keeps the row number of its original.
            DataSet().setValue(QStringLiteral("KOD_STR"), NextReportRowCode(database, report));
            if (DataSet().isNull(QStringLiteral("NOM_STR")))
                if (const QVariant next = NextReportRowNumber(database, report); next.isValid())
                    DataSet().setValue(QStringLiteral("NOM_STR"), next);
            Binding().load();
        }
        if (auto* first = qobject_cast<QLineEdit*>(Editor(QStringLiteral("KOD_Z")))) {
            connect(first, &QLineEdit::textChanged, this, [this] { lockSecondCode(); });
            lockSecondCode();
        }
        // "Примітка": the row's own base SELECT, offered as the report's default when ticked.
        if (auto* memo = qobject_cast<QPlainTextEdit*>(Editor(QStringLiteral("PRIM")))) {
            auto* own = new QCheckBox(QCoreApplication::translate("vc::dictionaries", "Примітка"), memo->parentWidget());
            own->setObjectName(QStringLiteral("CBPrim"));
            placeBeside(memo, own, Qt::AlignTop);
            own->setChecked(!memo->toPlainText().isEmpty());
            memo->setEnabled(own->isChecked());
            connect(own, &QCheckBox::toggled, this, [this, memo](bool on) {
                memo->setEnabled(on);
                if (!on)
                    memo->clear();
                else if (memo->toPlainText().trimmed().isEmpty())
                    memo->setPlainText(DefaultReportRowSelect(RegisterState::instance().CurrentReportId));
            });
        }
        // The posts of the two codes: picked in the posts classifier, their names shown.
        for (int i = 0; i < 2; ++i) {
            auto* code = qobject_cast<QLineEdit*>(Editor(i == 0 ? QStringLiteral("KOD_Z") : QStringLiteral("KOD_PO")));
            QToolButton* button = buttonBeside(code, QStringLiteral("SpeedButtonPost%1").arg(i + 1));
            if (!button)
                continue;
            auto* name = new QLineEdit(code->parentWidget());
            name->setObjectName(QStringLiteral("EPostName%1").arg(i + 1));
            name->setReadOnly(true);
            name->setFocusPolicy(Qt::NoFocus);
            placeBeside(code, name);
            m_postNames[i] = name;
            connect(code, &QLineEdit::textChanged, this, [this, i] { RunGuarded(this, [this, i] { showPostName(i); }); });
            connect(button, &QToolButton::clicked, this, [this, i] { RunGuarded(this, [this, i] { PickPostCode(i); }); });
            showPostName(i);
        }
    }

public:
    // Picks the post of code 1 or 2 (`which` 0 or 1) in the posts classifier, starting on the
    // post of the code shown; a choice puts its code into the field.
    bool PickPostCode(int which) {
        auto* code = qobject_cast<QLineEdit*>(Editor(which == 0 ? QStringLiteral("KOD_Z") : QStringLiteral("KOD_PO")));
        if (!code || !code->isEnabled())
            return false;
        bool ok = false;
        const int start = code->text().trimmed().toInt(&ok);
        const TPostChoice choice = PickPost(this, ok ? start : -1);
        if (!choice.chosen)
            return false;
        code->setText(QString::number(choice.postCode));
        return true;
    }

protected:
    bool CheckRecord() override {
        PostEditors();
        for (const auto& [value, op] : ReportRowConditionColumns())
            DataSet().setValue(op, ReportRowOperator(DataSet().value(op), DataSet().value(value)));
        Binding().load();
        return true;
    }

private:
    // The name of the post whose code the field holds; empty for "*", an empty field or a code
    // of no post.
    void showPostName(int which) {
        QLineEdit* name = m_postNames[which];
        auto* code = qobject_cast<QLineEdit*>(Editor(which == 0 ? QStringLiteral("KOD_Z") : QStringLiteral("KOD_PO")));
        if (!name || !code)
            return;
        bool ok = false;
        const qint64 k = code->text().trimmed().toLongLong(&ok);
        QString text;
        if (ok) {
            db::Database& database = DataSet().database();
            db::Transaction tr(database, db::TransactionParams::readOnly());
            tr.start();
            db::Query q(database, tr);
            q.prepare(QStringLiteral("select nazva from dic_dolgnost where k4_prof = :k"));
            q.setParam(QStringLiteral("k"), k);
            text = q.scalar().toString().trimmed();
            tr.commit();
        }
        name->setText(text);
    }

    QLineEdit* m_postNames[2] = {};

    void lockSecondCode() {
        auto* first = qobject_cast<QLineEdit*>(Editor(QStringLiteral("KOD_Z")));
        const bool open = first && !first->text().trimmed().isEmpty();
        for (const char* field : {"KOD_PO", "U_KOD_PO"}) {
            QWidget* w = Editor(QString::fromLatin1(field));
            if (!w)
                continue;
            if (!open)
                SetEditorValue(w, Def().fieldDef(QString::fromLatin1(field))->kind, QVariant());
            w->setEnabled(open);
        }
    }
};
} // namespace

TTableEditForm* TFormDic_Zvit::CreateEditor() { return new TZvitEditor(Def(), d_s(), Context(), this); }

bool TFormDic_Zvit::adminChanges(bool needsRow) {
    if (!m_admin) {
        ShowError(AdministratorRequiredText());
        return false;
    }
    return !needsRow || (d_s().isOpen() && !d_s().isEmpty());
}

bool TFormDic_Zvit::NewRecord() {
    if (!adminChanges(false))
        return false;
    return TTableListForm::NewRecord();
}

// The definitions are numbered within their report, not by the installation's codes: the code
// rights of the dictionaries do not apply to them; the administrator role does.
bool TFormDic_Zvit::CopyRecord() {
    if (!adminChanges(true) ||
        !CopyRecordWithRights(d_s(), Def().codeField, Def().table, Def().keyColumns(), ParentKeyValues(),
                              int(Def().keyColumns().size()), true))
        return false;
    return ShowEditor();
}

bool TFormDic_Zvit::EditRecord() {
    if (!adminChanges(true))
        return false;
    d_s().edit();
    return ShowEditor();
}

bool TFormDic_Zvit::DeleteRecord() {
    if (!adminChanges(true))
        return false;
    if (MessageDialog(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgType::mtWarning,
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
        return false;
    // The list's delete: the definition goes only while it is as read (a definition another
    // workstation deleted or changed meanwhile is refused and the list shows it as stored).
    db::DataSet& ds = d_s();
    db::Transaction& tr = ds.updateTransaction();
    try {
        tr.startIfNeeded();
        db::RemoveRowAndCommit(ds, tr);
    } catch (...) {
        db::RollbackRetainingQuietly(tr);
        try {
            ApplyFilter();
        } catch (const std::exception&) {
        }
        throw;
    }
    ApplyFilter();
    return true;
}

// --- legal base

QString CheckLawDate(const QDate& date) {
    if (!date.isValid())
        return {};
    if (date > QDate(3029, 1, 1))
        return QCoreApplication::translate("vc::dictionaries", "Недопустимо велика дата");
    if (date < QDate(1900, 1, 1))
        return QCoreApplication::translate("vc::dictionaries", "Недопустимо мала дата");
    return {};
}

namespace {

// The legal base as the main-document picker of a document being edited: choosing only, so the
// edited document cannot be changed or deleted under its own editor.
class TZakonChoiceList : public TFormDic_Zakon {
public:
    using TFormDic_Zakon::TFormDic_Zakon;
    bool NewRecord() override { return false; }
    bool CopyRecord() override { return false; }
    bool EditRecord() override { return false; }
    bool DeleteRecord() override { return false; }

protected:
    void showEvent(QShowEvent* e) override {
        TFormDic_Zakon::showEvent(e);
        for (const char* name : {"NewZ", "CopyZ", "EditZ", "DeleteZ"})
            if (QAction* a = Action(QString::fromLatin1(name)))
                a->setEnabled(false);
    }
};

class TZakonEditor : public TTableEditForm {
public:
    TZakonEditor(const TTableDef& def, db::DataSet& ds, const TEditorContext& context, QWidget* parent)
        : TTableEditForm(def, ds, context, parent) {
        QWidget* file = Editor(QStringLiteral("FILE_NAZVA"));
        if (QToolButton* button = buttonBeside(file, QStringLiteral("SpeedButtonFile")))
            connect(button, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { chooseFile(); }); });
        if (file)
            file->installEventFilter(this);
        if (QWidget* date = Editor(QStringLiteral("ZAKON_DATE")))
            date->installEventFilter(this);
        // The main document, chosen in a list that only chooses; a picker closed without a choice
        // leaves the document without one.
        if (auto* main = qobject_cast<TLookupEdit*>(Editor(QStringLiteral("DIC_ZAKON_OSN_ID"))))
            main->setPicker([main](const QString& shown) -> std::optional<QVariant> {
                RegisterState& state = RegisterState::instance();
                state.SelectedRecordId = picker::NothingChosen;
                state.SelectedRecordName = shown;
                {
                    TZakonChoiceList documents(main->window());
                    documents.SetPickerMode(true);
                    documents.exec();
                }
                if (state.SelectedRecordId == picker::NothingChosen)
                    return QVariant();
                return QVariant(state.SelectedRecordId);
            });
    }

    // Ctrl+F1 in the file field runs the button beside it; leaving the date field checks the date.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::FocusOut && watched == Editor(QStringLiteral("ZAKON_DATE")))
            dateLeft(static_cast<QFocusEvent*>(e)->reason());
        if (pickKeyIn(watched, e, Editor(QStringLiteral("FILE_NAZVA")))) {
            RunGuarded(this, [this] { chooseFile(); });
            return true;
        }
        return TTableEditForm::eventFilter(watched, e);
    }

protected:
    bool CheckRecord() override {
        PostEditors();
        const QString error = CheckLawDate(DataSet().value(QStringLiteral("ZAKON_DATE")).toDate());
        if (!error.isEmpty()) {
            if (QWidget* w = Editor(QStringLiteral("ZAKON_DATE")))
                w->setFocus();
            ShowError(error);
            return false;
        }
        return true;
    }

private:
    // A date typed wrong, or out of the range a document's date may have, is told as soon as the
    // field is left (not for its calendar, nor on the way to "Скасувати"), and the field gets the
    // focus back with its text.
    void dateLeft(Qt::FocusReason reason) {
        auto* date = qobject_cast<TDateEdit*>(Editor(QStringLiteral("ZAKON_DATE")));
        // Nor when the editor is closing (Esc) or another window takes the keys.
        if (!date || m_checkingDate || !isVisible() || reason == Qt::PopupFocusReason ||
            reason == Qt::ActiveWindowFocusReason)
            return;
        if (QWidget* next = QApplication::focusWidget(); next && next == findChild<QWidget*>(QStringLiteral("bCancel")))
            return;
        m_checkingDate = true;
        const auto done = qScopeGuard([this] { m_checkingDate = false; });
        if (!AcceptTypedDate(date, TableDefText(Def().fieldDef(QStringLiteral("ZAKON_DATE"))->label)))
            return;
        const QString error = CheckLawDate(date->date());
        if (error.isEmpty())
            return;
        ShowError(error);
        date->setFocus();
    }

    bool m_checkingDate = false;

    void chooseFile() {
        QString folder = TSettings::GetInstance()->stringValue(TIniSetting::isDocPath);
        if (!folder.isEmpty())
            QDir().mkpath(folder);
        const QString current = DataSet().value(QStringLiteral("FILE_NAZVA")).toString();
        const QString chosen = QFileDialog::getOpenFileName(this, tr("Назва файла"), current.isEmpty() ? folder : current);
        if (chosen.isEmpty())
            return;
        if (DataSet().state() == db::DataSetState::Browse)
            DataSet().edit();
        DataSet().setValue(QStringLiteral("FILE_NAZVA"), QDir::toNativeSeparators(chosen));
        Binding().load();
    }
};
} // namespace

TFormDic_Zakon::TFormDic_Zakon(QWidget* parent) : TTableListForm(FormDic_Zakon(), parent) {
    auto* a = new QAction(tr("Відкрити файл"), this);
    a->setObjectName(QStringLiteral("OpenFileZ"));
    connect(a, &QAction::triggered, this, [this] { RunGuarded(this, [this] { OpenAttachedFile(); }); });
    addAction(a);
    if (auto* bar = findChild<QToolBar*>())
        bar->addAction(a);
}

bool TFormDic_Zakon::OpenAttachedFile() {
    if (!d_s().isOpen() || d_s().isEmpty())
        return false;
    const QString file = d_s().value(QStringLiteral("FILE_NAZVA")).toString().trimmed();
    if (file.isEmpty())
        return false;
    // The path is the user's own: a program or launcher placed under it is not run.
    if (QFileInfo(file).exists() && IsRunnableFileOnDisk(file)) {
        ShowWarning(tr("Файл \"%1\" є програмою або сценарієм, тому не відкривається.").arg(QDir::toNativeSeparators(file)));
        return false;
    }
    return OpenDocument(file);
}

TTableEditForm* TFormDic_Zakon::CreateEditor() { return new TZakonEditor(Def(), d_s(), Context(), this); }

// --- labour-code articles

TKzotEditor::TKzotEditor(const TTableDef& def, db::DataSet& ds, const TEditorContext& context, QWidget* parent)
    : TTableEditForm(def, ds, context, parent) {
    QWidget* field = Editor(QStringLiteral("VIDOM_ROB"));
    if (QToolButton* button = buttonBeside(field, QStringLiteral("SpeedButtonVidomRob")))
        connect(button, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { PickWorkBookEntry(); }); });
    if (field)
        field->installEventFilter(this);
}

bool TKzotEditor::PickWorkBookEntry() {
    auto* field = qobject_cast<QLineEdit*>(Editor(QStringLiteral("VIDOM_ROB")));
    if (!field || field->isReadOnly())
        return false;
    const TPickResult r = PickWorkBookText(this, field->text().trimmed());
    if (!r.chosen)
        return false;
    field->setText(r.name);
    return true;
}

bool TKzotEditor::eventFilter(QObject* watched, QEvent* e) {
    if (pickKeyIn(watched, e, Editor(QStringLiteral("VIDOM_ROB")))) {
        RunGuarded(this, [this] { PickWorkBookEntry(); });
        return true;
    }
    return TTableEditForm::eventFilter(watched, e);
}

TPickResult PickWorkBookText(QWidget* parent, const QString& name) {
    return TTableListForm::Pick(FormDic_Vidom_Rob(), name, parent);
}

TFormDic_Kzot::TFormDic_Kzot(QWidget* parent) : TTableListForm(FormDic_Kzot(), parent) {}

TTableEditForm* TFormDic_Kzot::CreateEditor() { return new TKzotEditor(Def(), d_s(), Context(), this); }

// --- payment kinds

namespace {
class TOplEditor : public TTableEditForm {
public:
    using TTableEditForm::TTableEditForm;

protected:
    bool CheckRecord() override {
        PostEditors();
        db::DataSet& ds = DataSet();
        const QVariant type = ds.value(QStringLiteral("DIC_TIP_OPL_ID"));
        const QVariant column = ds.value(QStringLiteral("DIC_VID_OPL_ID"));
        bool matches = true;
        if (type.isValid() && column.isValid()) {
            db::Transaction tr(ds.database(), db::TransactionParams::readOnly());
            tr.start();
            db::Query q(ds.database(), tr);
            q.prepare(QStringLiteral("select dic_vid_opl_id from dic_vid_opl where dic_vid_opl_id = :c and dic_tip_opl_id = :t"));
            q.setParam(QStringLiteral("c"), column);
            q.setParam(QStringLiteral("t"), type);
            q.execute();
            matches = q.next();
            tr.commit();
        }
        QString field;
        const QString error = CheckPaymentKind(type, column, ds.value(QStringLiteral("NECESSARY_OPL")).toString(),
                                               ds.value(QStringLiteral("CALCULATION_METHOD")).toString(), matches, &field);
        if (error.isEmpty())
            return true;
        if (QWidget* w = Editor(field))
            w->setFocus();
        ShowError(error);
        return false;
    }
};
} // namespace

TFormDic_Opl::TFormDic_Opl(QWidget* parent) : TTableListForm(FormDic_Opl(), parent) {
    if (auto* name = findChild<QLabel*>(QStringLiteral("Label3")))
        name->setText(tr("Назва виду оплати"));
    m_type = comboOf("ComboBox1");
    m_description = new QLineEdit;
    m_description->setObjectName(QStringLiteral("Edit2"));
    m_description->setMaxLength(140);
    m_column = comboOf("ComboBox2");
    AddFilterControl(labelOf(tr("Тип")), m_type);
    AddFilterControl(labelOf(tr("Опис")), m_description);
    AddFilterControl(labelOf(tr("Графа тариф. списку")), m_column);
    connect(m_type, &QComboBox::currentTextChanged, this, [this] { FilterControlChanged(); });
    connect(m_description, &QLineEdit::textChanged, this, [this] { FilterControlChanged(); });
    connect(m_column, &QComboBox::currentTextChanged, this, [this] { FilterControlChanged(); });
}

void TFormDic_Opl::ClearFilterControls() {
    const QSignalBlocker b1(m_type), b2(m_description), b3(m_column);
    RefillFilterList(m_type, QStringLiteral("select nazva from dic_tip_opl group by nazva order by min(dic_tip_opl_id)"));
    RefillFilterList(m_column, QStringLiteral("select nazva from dic_vid_opl group by nazva order by min(dic_vid_opl_id)"));
    m_description->clear();
}

void TFormDic_Opl::AddFilterConditions(TFilterStatement& st) const {
    // each text matched from its beginning, as the name box is
    const struct {
        QString text;
        const char* column;
        const char* param;
    } boxes[] = {{m_type->currentText().trimmed(), "t.nazva", "PAY_TYPE"},
                 {m_description->text().trimmed(), "o.description", "PAY_DESCRIPTION"},
                 {m_column->currentText().trimmed(), "v.nazva", "PAY_COLUMN"}};
    for (const auto& b : boxes) {
        if (b.text.isEmpty())
            continue;
        st.sql += QStringLiteral("  and (upper(%1 COLLATE WIN1251_UA) like upper(cast(:%2 as varchar(8191) character set "
                                 "WIN1251) COLLATE WIN1251_UA)) ")
                      .arg(QLatin1String(b.column), QLatin1String(b.param));
        st.params.insert(QLatin1String(b.param), b.text + QLatin1Char('%'));
    }
}

TTableEditForm* TFormDic_Opl::CreateEditor() {
    auto* editor = new TOplEditor(Def(), d_s(), Context(), this);
    // The tariff-list column belongs to a payment type: opening the type picker empties it, a
    // type chosen or not, and so does clearing the type.
    auto* column = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("DIC_VID_OPL_ID")));
    auto* type = qobject_cast<TLookupEdit*>(editor->Editor(QStringLiteral("DIC_TIP_OPL_ID")));
    if (!type || !column)
        return editor;
    if (auto* clear = type->findChild<QToolButton*>(QStringLiteral("ClearButton")))
        connect(clear, &QToolButton::clicked, column, [type, column] {
            if (!type->isReadOnly())
                column->setValue(QVariant());
        });
    type->setPicker([type, column](const QString& shown) -> std::optional<QVariant> {
        const TPickResult r = TTableListForm::Pick(type->lookupTable(), shown, type->window());
        column->setValue(QVariant());
        if (!r.chosen)
            return std::nullopt;
        return QVariant(r.id);
    });
    // The column is picked among the columns of the kind's type.
    column->setPicker([type, column](const QString& shown) -> std::optional<QVariant> {
        RegisterState& state = RegisterState::instance();
        state.SelectedRecordId = picker::NothingChosen;
        state.SelectedRecordName = shown;
        {
            TFormDic_Vid_Opl list(column->window());
            list.SetTypeNameFilter(type->displayName().trimmed());
            list.SetPickerMode(true);
            list.exec();
        }
        if (state.SelectedRecordId == picker::NothingChosen)
            return std::nullopt;
        return QVariant(state.SelectedRecordId);
    });
    return editor;
}

// --- tariff-list columns

TFormDic_Vid_Opl::TFormDic_Vid_Opl(QWidget* parent) : TTableListForm(FormDic_Vid_Opl(), parent) {
    m_type = comboOf("ComboBox1");
    AddFilterControl(labelOf(tr("Тип оплати праці")), m_type);
    connect(m_type, &QComboBox::currentTextChanged, this, [this] { FilterControlChanged(); });
}

void TFormDic_Vid_Opl::ClearFilterControls() {
    const QSignalBlocker b(m_type);
    RefillFilterList(m_type, QStringLiteral("select nazva from dic_tip_opl order by nazva"), m_typeNameFilter);
}

void TFormDic_Vid_Opl::AddFilterConditions(TFilterStatement& st) const {
    const QString text = m_type->currentText().trimmed();
    if (text.isEmpty())
        return;
    st.sql += QStringLiteral("  and (upper(t.nazva COLLATE WIN1251_UA) like upper(cast(:PAY_TYPE as varchar(8191) character set "
                             "WIN1251) COLLATE WIN1251_UA)) ");
    st.params.insert(QStringLiteral("PAY_TYPE"), text + QLatin1Char('%'));
}

// --- vacation kinds

TFormDic_Vidpustka_Vid::TFormDic_Vidpustka_Vid(QWidget* parent) : TTableListForm(FormDic_Vidpustka_Vid(), parent) {}

bool TFormDic_Vidpustka_Vid::NewRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || !NewRecordWithRights(ds, Def().codeField, Def().table, Def().keyColumns(), {}, 1, false))
        return false;
    ds.setValue(QStringLiteral("PERIOD_1"), QStringLiteral("+"));
    ds.setValue(QStringLiteral("PERIOD_2"), QStringLiteral("+"));
    return ShowEditor();
}

// --- dictionaries of system codes

TSystemCodeDictionary::TSystemCodeDictionary(const TTableDef& def, QWidget* parent, bool neverEditable)
    : TTableListForm(def, parent), m_never(neverEditable) {}

TSystemCodeDictionary* NewTariffGridList(QWidget* parent) {
    auto* list = new TSystemCodeDictionary(FormDic_Tarif(), parent, true);
    if (auto* label = list->findChild<QLabel*>(QStringLiteral("Label1")))
        label->setText(TSystemCodeDictionary::tr("Тарифний розряд:") + QStringLiteral("  ") + TSystemCodeDictionary::tr("з"));
    // the grades run from 1 to 25: a cleared filter (0 and the largest code) comes to those two
    for (QSpinBox* grade : {list->CodeFromEdit(), list->CodeToEdit()})
        grade->setRange(1, 25);
    return list;
}

bool TSystemCodeDictionary::IsEditable() const { return !m_never && AllowSystemCodes; }

bool TSystemCodeDictionary::NewRecord() { return IsEditable() && TTableListForm::NewRecord(); }

bool TSystemCodeDictionary::CopyRecord() { return IsEditable() && TTableListForm::CopyRecord(); }

bool TSystemCodeDictionary::EditRecord() { return IsEditable() && TTableListForm::EditRecord(); }

bool TSystemCodeDictionary::DeleteRecord() { return IsEditable() && TTableListForm::DeleteRecord(); }

void TSystemCodeDictionary::showEvent(QShowEvent* e) {
    TTableListForm::showEvent(e);
    for (const char* name : {"NewZ", "CopyZ", "EditZ", "DeleteZ"})
        if (QAction* a = Action(QString::fromLatin1(name)))
            a->setEnabled(IsEditable());
}

// --- dependent tables

TFZalTables::TFZalTables(const QStringList& titles, QWidget* parent) : TFParent(parent) {
    setObjectName(QStringLiteral("TFZalTables"));
    setWindowTitle(tr("Залежні таблиці"));
    auto* layout = new QVBoxLayout(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    auto* model = new QStandardItemModel(0, 1, m_grid);
    model->setHorizontalHeaderLabels({tr("Назва таблиці")});
    for (const QString& t : titles)
        model->appendRow(new QStandardItem(t));
    for (int r = 0; r < model->rowCount(); ++r)
        model->item(r)->setEditable(false);
    m_grid->setModel(model);
    m_grid->setSortingEnabled(true);
    m_grid->sortByColumn(0, Qt::AscendingOrder);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_grid);
    resize(500, 400);
}

namespace {
const QDate kNoFilterDate(1900, 1, 1);
}

QDateEdit* PeriodFilterDate(const char* name) {
    auto* e = new QDateEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    e->setMinimumDate(kNoFilterDate);
    e->setSpecialValueText(QStringLiteral(" "));
    e->setDate(kNoFilterDate);
    e->setCalendarPopup(true);
    return e;
}

bool PeriodFilterDateGiven(const QDateEdit* date) { return date->date() > kNoFilterDate; }

void ClearPeriodFilterDate(QDateEdit* date) { date->setDate(kNoFilterDate); }

QDate StartPeriodAtRowInForce(db::Transaction& tr, const char* table, QDateEdit* from) {
    QDate working = GetSystemDate(tr.database());
    if (!working.isValid())
        working = QDate::currentDate();
    const QDate inForce =
        db::SelectValue(tr, QStringLiteral("select max(begindate) from %1 where begindate <= :d").arg(QLatin1String(table)),
                        {{QStringLiteral("d"), working}})
            .toDate();
    if (inForce.isValid())
        from->setDate(inForce.year() == working.year() ? QDate(working.year(), 1, 1) : inForce);
    return inForce;
}

void AddPeriodConditions(TFilterStatement& st, const QString& column, const QDateEdit* from, const QDateEdit* to) {
    if (PeriodFilterDateGiven(from)) {
        st.sql += QStringLiteral(" and ") + column + QStringLiteral(" >= :DATE_FROM");
        st.params.insert(QStringLiteral("DATE_FROM"), from->date());
    }
    if (PeriodFilterDateGiven(to)) {
        st.sql += QStringLiteral(" and ") + column + QStringLiteral(" <= :DATE_TO");
        st.params.insert(QStringLiteral("DATE_TO"), to->date());
    }
}

} // namespace vc::dictionaries

#include "moc_DictionaryWindows.cpp"

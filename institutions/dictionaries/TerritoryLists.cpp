#include "institutions/dictionaries/TerritoryLists.h"

#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/RecordRights.h"
#include "core/state/RegisterState.h"
#include "institutions/dictionaries/Settlements.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/framework/RecordSelect.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/DrillDown.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableView>

namespace vc {

namespace {

// New, Copy, Edit and Delete.
void enableChanges(TTableListForm& list, bool on) {
    for (const char* name : {"NewZ", "CopyZ", "EditZ", "DeleteZ"})
        if (QAction* a = list.Action(QString::fromLatin1(name)))
            a->setEnabled(on);
}

// Lists that open as pickers while the universal report's window exists.
void universalPickMode(TTableListForm& list) {
    if (UniversalReportWindowExists())
        list.SetPickerMode(true);
}
void universalRights(TTableListForm& list) {
    if (UniversalReportWindowExists())
        enableChanges(list, false);
}

// The start record of a picker: the code `start` of `field`, unless it is `none`.
void locateStart(TTableListForm& list, const QString& field, int start, int none) {
    if (start != none)
        list.d_s().locate(QStringList{field}, QVariantList{start});
}

// "Записи відсутні!" for an empty list (silent while the universal report is open when `quiet`).
bool hasRows(db::DataSet& ds, bool quietForUniversal) {
    if (ds.isOpen() && !ds.isEmpty())
        return true;
    if (!(quietForUniversal && UniversalReportWindowExists()))
        ShowWarning(QCoreApplication::translate("TableDef", "Записи відсутні!"));
    return false;
}

// The choice of a list's current record: none from an empty list; else `fill` writes the shared
// values, the selection memory keeps the record and the list closes accepted.
bool chooseCurrent(TTableListForm& list, bool quietForUniversal,
                   const std::function<void(db::DataSet&, RegisterState&)>& fill) {
    db::DataSet& ds = list.d_s();
    if (!hasRows(ds, quietForUniversal))
        return false;
    fill(ds, RegisterState::instance());
    if (TDSPKeyValueList* memory = DSPKeyValueList())
        memory->Add(ds);
    list.accept();
    return true;
}

// Shows PRIZNAK of a district as its kind's text.
class KindDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale&) const override {
        return TFormDic_Rayon_Ustan::KindText(value);
    }

protected:
    // A text, though the column holds a number: left-aligned.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
};

} // namespace

// --- regions

TFormDic_Oblast::TFormDic_Oblast(QWidget* parent) : TTableListForm(FormDic_Oblast(), parent) {}

void TFormDic_Oblast::showEvent(QShowEvent* e) {
    universalPickMode(*this);
    TTableListForm::showEvent(e);
    // Regions are changed only with system codes allowed, whatever else.
    enableChanges(*this, AllowSystemCodes && !UniversalReportWindowExists());
}

void TFormDic_Oblast::LocateStartRecord() {
    locateStart(*this, QStringLiteral("DIC_OBLAST_ID"), RegisterState::instance().LocateRegionId,
                picker::NoRestriction);
}

bool TFormDic_Oblast::SelectRecord() {
    if (!chooseCurrent(*this, false, [](db::DataSet& ds, RegisterState& s) {
            s.SelectedRegionId = ds.asInt(QStringLiteral("DIC_OBLAST_ID"));
            s.SelectedRegionName = ds.asString(QStringLiteral("NAZVA"));
        }))
        return false;
    RegisterState& s = RegisterState::instance();
    if (s.RegionPickOpensSettlements) {
        // Straight on to the settlements of the chosen region.
        s.SelectedDistrictId = picker::NothingChosen;
        s.LocateRecordId = picker::NothingChosen;
        s.SelectedPlaceRegionName = s.SelectedRegionName;
        s.SelectedParentName.clear();
        TCommandDispatcher::instance().RunTarget(QStringLiteral("TFormDic_Nas_Punkt"), this, true);
    }
    return true;
}

// --- groups

TFormDic_Gruppa::TFormDic_Gruppa(QWidget* parent) : TParentDictionaryForm(FormDic_Gruppa(), parent) {}

void TFormDic_Gruppa::showEvent(QShowEvent* e) {
    universalPickMode(*this);
    TParentDictionaryForm::showEvent(e);
    universalRights(*this);
}

void TFormDic_Gruppa::LocateStartRecord() {
    locateStart(*this, QStringLiteral("DIC_GRUPPA_ID"), RegisterState::instance().LocateGroupId,
                picker::NothingChosen);
}

bool TFormDic_Gruppa::SelectRecord() {
    return chooseCurrent(*this, false, [](db::DataSet& ds, RegisterState& s) {
        s.SelectedGroupId = ds.asInt(QStringLiteral("DIC_GRUPPA_ID"));
        s.SelectedRecordId = s.SelectedGroupId;
        s.SelectedParentName = ds.asString(QStringLiteral("NAZVA"));
        s.SelectedRecordName = s.SelectedParentName;
    });
}

// --- districts

TFormDic_Rayon_Ustan::TFormDic_Rayon_Ustan(QWidget* parent) : TParentDictionaryForm(FormDic_Rayon_Ustan(), parent) {
    // "Ознака" shows the kind's text.
    for (int c = 0; c < Def().columns.size(); ++c)
        if (Def().columns.at(c).field == QLatin1String("PRIZNAK"))
            RxDBGrid1()->setItemDelegateForColumn(c, new KindDelegate(RxDBGrid1()));
}

QString TFormDic_Rayon_Ustan::KindText(const QVariant& priznak) {
    bool ok = false;
    const int kind = priznak.toInt(&ok);
    if (!priznak.isValid() || !ok)
        return {};
    if (kind == 0)
        return QCoreApplication::translate("TableDef", "Адміністративний район");
    if (kind == 1)
        return QCoreApplication::translate("TableDef", "Місто обласного підпорядкування");
    return {};
}

void TFormDic_Rayon_Ustan::showEvent(QShowEvent* e) {
    universalPickMode(*this);
    TParentDictionaryForm::showEvent(e);
    universalRights(*this);
}

void TFormDic_Rayon_Ustan::LocateStartRecord() {
    locateStart(*this, QStringLiteral("DIC_RAYON_USTAN_ID"), RegisterState::instance().LocateDistrictId,
                picker::NothingChosen);
}

TTableEditForm* TFormDic_Rayon_Ustan::CreateEditor() { return new TFormDic_Rayon_UstanEd(d_s(), Context(), this); }

// --- the district editor

TFormDic_Rayon_UstanEd::TFormDic_Rayon_UstanEd(db::DataSet& dataSet, const TEditorContext& context, QWidget* parent)
    : TTableEditForm(FormDic_Rayon_Ustan(), dataSet, context, parent) {
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("ePRIZNAK"));
    m_kind->setProperty("dataField", QStringLiteral("PRIZNAK"));
    // The position of a kind is the value stored.
    m_kind->addItems({QCoreApplication::translate("TableDef", "Адміністративний район"),
                      QCoreApplication::translate("TableDef", "Місто обласного підпорядкування")});
    m_kind->setCurrentIndex(-1);
    if (auto* form = findChild<QFormLayout*>(QStringLiteral("FieldsLayout"))) {
        auto* label = new QLabel(QCoreApplication::translate("TableDef", "Ознака"), this);
        label->setObjectName(QStringLiteral("lPRIZNAK"));
        label->setBuddy(m_kind);
        form->addRow(label, m_kind);
    }
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this](int index) {
        db::DataSet& ds = DataSet();
        if (m_loading || index < 0 || (ds.state() != db::DataSetState::Edit && ds.state() != db::DataSetState::Insert))
            return;
        RunGuarded(this, [&] { ds.setValue(QStringLiteral("PRIZNAK"), index); });
    });
}

void TFormDic_Rayon_UstanEd::PrepareEditor() {
    // Another stored value shows no choice.
    const QVariant stored = DataSet().value(QStringLiteral("PRIZNAK"));
    bool ok = false;
    const int kind = stored.toInt(&ok);
    m_loading = true;
    m_kind->setCurrentIndex(stored.isValid() && ok && kind >= 0 && kind < m_kind->count() ? kind : -1);
    m_loading = false;
}

bool TFormDic_Rayon_Ustan::SelectRecord() {
    return chooseCurrent(*this, true, [](db::DataSet& ds, RegisterState& s) {
        s.SelectedDistrictId = ds.asInt(QStringLiteral("DIC_RAYON_USTAN_ID"));
        s.SelectedRecordId = s.SelectedDistrictId;
        s.SelectedRecordName = ds.asString(QStringLiteral("NAZVA"));
        s.SelectedParentName = s.SelectedRecordName; // the settlement lists show the district's name
        SelectedDistrictKind() = ds.asInt(QStringLiteral("PRIZNAK"));
    });
}

// --- settlements of a district

TFormDic_Nas_Punkt_S::TFormDic_Nas_Punkt_S(QWidget* parent) : TParentDictionaryForm(FormDic_Nas_Punkt_S(), parent) {}

bool TFormDic_Nas_Punkt_S::SelectRecord() {
    return chooseCurrent(*this, true, [](db::DataSet& ds, RegisterState& s) {
        s.SelectedRegionId = ds.asInt(QStringLiteral("DIC_OBLAST_ID"));
        s.SelectedDistrictId = ds.asInt(QStringLiteral("DIC_RAYON_USTAN_ID"));
        s.SelectedRecordId = ds.asInt(QStringLiteral("DIC_NAS_PUNKT_ID"));
        s.SelectedRecordName = ds.asString(QStringLiteral("NAZVA"));
        s.SelectedTerritoryName = s.SelectedRecordName;
    });
}

namespace {
const QString kSettlementTable = QStringLiteral("DIC_NAS_PUNKT");
const QString kSettlementCode = QStringLiteral("DIC_NAS_PUNKT_ID");
} // namespace

bool TFormDic_Nas_Punkt_S::newInListedPlace(const QList<std::pair<QString, QVariant>>& values) {
    db::DataSet& ds = d_s();
    const QVariantList place = ParentKeyValues();
    if (!NewRecordWithRights(ds, kSettlementCode, kSettlementTable, Def().keyColumns(), place,
                             int(Def().keyColumns().size()), false))
        return false;
    ds.setValue(QStringLiteral("DIC_OBLAST_ID"), place.value(0));
    ds.setValue(QStringLiteral("DIC_RAYON_USTAN_ID"), place.value(1));
    for (const auto& [field, value] : values)
        ds.setValue(field, value);
    return ShowEditor();
}

bool TFormDic_Nas_Punkt_S::NewRecord() {
    if (!d_s().isOpen())
        return false;
    return newInListedPlace({{QStringLiteral("NAZVA"), QStringLiteral("-")}});
}

bool TFormDic_Nas_Punkt_S::CopyRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    // Name, kind and type go over; the rest of the copied record does not.
    QList<std::pair<QString, QVariant>> copied;
    for (const QString& field : {QStringLiteral("NAZVA"), QStringLiteral("PRIZNAK"), QStringLiteral("DIC_TIP_NAS_PUNKT_ID")})
        copied.append({field, ds.value(field)});
    return newInListedPlace(copied);
}

bool TFormDic_Nas_Punkt_S::EditRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    // Without the right to change the record it is shown with saving disabled.
    m_readOnlyEdit = !CanChangeRecord(ds.asString(kSettlementCode), QString(), TRecordAction::Edit);
    ds.edit();
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_readOnlyEdit};
    return ShowEditor();
}

TTableEditForm* TFormDic_Nas_Punkt_S::CreateEditor() {
    // The settlement stays in the listed region and district.
    auto* editor = new TFormDic_Nas_PunktEd(d_s(), false, Context(), this);
    editor->SetReadOnlyView(m_readOnlyEdit);
    return editor;
}

// --- registration

void RegisterTerritoryLists() {
    auto owner = [] { return TCommandDispatcher::instance().OwnerWindow(); };
    auto lend = [owner](const char* cls, auto make) {
        RegisterListWindow(QString::fromLatin1(cls), [owner, make](bool asPicker) {
            std::unique_ptr<QDialog> w = make(owner());
            if (auto* list = qobject_cast<TTableListForm*>(w.get()))
                list->SetPickerMode(asPicker);
            return w;
        });
    };
    lend("TFormDic_Oblast", [](QWidget* p) { return std::unique_ptr<QDialog>(new TFormDic_Oblast(p)); });
    lend("TFormDic_Gruppa", [](QWidget* p) { return std::unique_ptr<QDialog>(new TFormDic_Gruppa(p)); });
    lend("TFormDic_Territoriy",
         [](QWidget* p) { return std::unique_ptr<QDialog>(new TParentDictionaryForm(FormDic_Territoriy(), p)); });
    lend("TFormDic_Rayon_Ustan", [](QWidget* p) { return std::unique_ptr<QDialog>(new TFormDic_Rayon_Ustan(p)); });
    lend("TFormDic_Nas_Punkt_S", [](QWidget* p) { return std::unique_ptr<QDialog>(new TFormDic_Nas_Punkt_S(p)); });
    // The settlement window; a true argument opens it as a picker.
    TCommandDispatcher::instance().RegisterTarget(
        QStringLiteral("TFormDic_Nas_Punkt"), [owner](QObject*, const QVariant& argument) {
            TFormDic_Nas_Punkt w(owner());
            w.SetPickerMode(argument.toBool());
            w.exec();
        });
}

// --- pickers

namespace {

template <class Form>
bool pickWith(Form& list) {
    RegisterState& s = RegisterState::instance();
    s.SelectedRecordId = picker::NothingChosen;
    list.SetPickerMode(true);
    // only the list's own "Вибрати" (which accepts it) counts, not a picker opened inside it
    const bool accepted = list.exec() == QDialog::Accepted;
    if (!accepted)
        s.SelectedRecordId = picker::NothingChosen;
    return accepted && s.SelectedRecordId != picker::NothingChosen;
}

} // namespace

bool PickRegion(QWidget* parent) {
    RegisterState& s = RegisterState::instance();
    const int before = s.SelectedRegionId;
    s.LocateRegionId = before;
    s.SelectedRegionId = picker::NoRestriction;
    {
        TFormDic_Oblast list(parent);
        list.SetPickerMode(true);
        list.exec();
    }
    if (s.SelectedRegionId == picker::NoRestriction) {
        s.SelectedRegionId = before;
        return false;
    }
    return true;
}

bool PickGroup(QWidget* parent) {
    TFormDic_Gruppa list(parent);
    return pickWith(list);
}

bool PickTerritory(QWidget* parent) {
    RegisterState& s = RegisterState::instance();
    TParentDictionaryForm list(FormDic_Territoriy(), parent);
    if (!pickWith(list))
        return false;
    s.SelectedTerritoryId = s.SelectedRecordId;
    s.SelectedTerritoryName = s.SelectedRecordName;
    return true;
}

bool PickDistrict(QWidget* parent) {
    TFormDic_Rayon_Ustan list(parent);
    return pickWith(list);
}

// --- registration of the whole folder

void RegisterInstitutionDictionaries() {
    for (const TTableDef* d : {&FormDic_Akred(), &FormDic_Nach(), &FormDic_Subordinate(), &FormDic_LegalForm(),
                               &FormDic_Tip_Podrazd(), &FormDic_Tip_Podrazd20(), &FormDic_Tip_Zakladu(),
                               &FormDic_Tip_Ustan(), &FormDic_Oblast(), &FormDic_Tip_Nas_Punkt()})
        RegisterTableDef(d);
    RegisterTerritoryLists();
}

} // namespace vc

#include "moc_TerritoryLists.cpp"

#include "personnel/cardtabs/ui/InstitutionForms.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/GridRules.h"
#include "core/rules/WaitWindow.h"
#include "core/state/RegisterState.h"
#include "dictionaries/AdminRights.h"
#include "institutions/ustan/UstanData.h"
#include "shell/framework/TableEditForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableView>

namespace vc::cardtabs {

namespace {

QLabel* labelOf(const QString& text) { return new QLabel(text); }

QComboBox* comboOf(const QString& name, const QStringList& items) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->addItem(QString());
    box->addItems(items);
    return box;
}

// The institution editor: the modern name offers the names of the other institutions (of the
// row's accreditation when it has one), picks one from the list, or is cleared.
class TFormDic_InstitutEd : public TTableEditForm {
public:
    TFormDic_InstitutEd(const TTableDef& def, db::DataSet& ds, const TEditorContext& context, QWidget* parent)
        : TTableEditForm(def, ds, context, parent), m_context(context) {}

protected:
    void PrepareEditor() override {
        auto* modern = qobject_cast<QLineEdit*>(Editor(QStringLiteral("NAZVA_NEW")));
        if (!modern)
            return;
        fillModernNames();
        if (auto* level = qobject_cast<QComboBox*>(Editor(QStringLiteral("AKREDITACIYA"))))
            connect(level, &QComboBox::currentTextChanged, this, [this] { fillModernNames(); });
        QAction* pick = modern->addAction(QIcon(), QLineEdit::TrailingPosition);
        pick->setObjectName(QStringLiteral("PickModernName"));
        pick->setText(QStringLiteral("..."));
        pick->setToolTip(QCoreApplication::translate("Institutions", "Вибрати (Ctrl+F1)"));
        connect(pick, &QAction::triggered, this, [this, modern] { pickModernName(modern); });
        auto* pickKey = new QAction(modern);
        pickKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
        pickKey->setShortcutContext(Qt::WidgetShortcut);
        modern->addAction(pickKey);
        connect(pickKey, &QAction::triggered, this, [this, modern] { pickModernName(modern); });
        QAction* reset = modern->addAction(QIcon(), QLineEdit::TrailingPosition);
        reset->setObjectName(QStringLiteral("ResetModernName"));
        reset->setText(QStringLiteral("x"));
        reset->setToolTip(QCoreApplication::translate("Institutions", "Скинути"));
        connect(reset, &QAction::triggered, modern, &QLineEdit::clear);
    }

    bool CheckRecord() override {
        // A modern name of blanks is none.
        if (auto* modern = qobject_cast<QLineEdit*>(Editor(QStringLiteral("NAZVA_NEW"))); modern && modern->text().trimmed().isEmpty())
            DataSet().setValue(QStringLiteral("NAZVA_NEW"), QVariant());
        return true;
    }

private:
    QString accreditation() const {
        const QVariant v = DataSet().value(QStringLiteral("AKREDITACIYA"));
        return v.isValid() && !v.isNull() && v.toString().trimmed() != QStringLiteral("-") ? v.toString().trimmed() : QString();
    }

    void fillModernNames() {
        auto* modern = qobject_cast<QLineEdit*>(Editor(QStringLiteral("NAZVA_NEW")));
        db::Database& database = m_context.database ? *m_context.database : DataSet().database();
        db::Transaction rt(database, db::TransactionParams::readOnly());
        const QStringList names = ModernNameCandidates(rt, DataSet().value(QStringLiteral("DIC_INSTITUT_ID")), accreditation());
        rt.commit();
        auto* completer = new QCompleter(names, modern);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
        modern->setCompleter(completer);
    }

    void pickModernName(QLineEdit* modern) {
        const QString start = modern->text().trimmed().isEmpty()
                                  ? DataSet().value(QStringLiteral("NAZVA")).toString()
                                  : modern->text();
        const std::optional<TInstitutionChoice> chosen = PickInstitution(this, start, accreditation(), m_context);
        if (chosen && !chosen->name.isEmpty() && chosen->name != DataSet().value(QStringLiteral("NAZVA")).toString())
            modern->setText(chosen->name);
    }

    TEditorContext m_context;
};

} // namespace

TFormDic_Institut::TFormDic_Institut(QWidget* parent, const TEditorContext& context)
    : TTableListForm(FormDic_Institut(), parent, context) {
    m_accreditationBox = comboOf(QStringLiteral("ComboBoxAccreditation"), AccreditationLevels());
    m_accreditationBox->setEditable(true); // a level may also be typed
    connect(m_accreditationBox, &QComboBox::editTextChanged, this, [this] { FilterControlChanged(); });
    m_typeBox = comboOf(QStringLiteral("ComboBoxType"), InstitutionTypeNames());
    m_kindBox = comboOf(QStringLiteral("ComboBoxKind"), {tr("немедичний"), tr("медичний")});
    m_inUkraineBox = comboOf(QStringLiteral("ComboBoxInUkraine"), {tr("ні"), tr("так")});
    m_historyBox = new QCheckBox(tr("Історія назв"));
    m_historyBox->setObjectName(QStringLiteral("CheckBoxHistory"));
    AddFilterControl(labelOf(tr("Рівень акредитації")), m_accreditationBox);
    AddFilterControl(labelOf(tr("Тип закладу")), m_typeBox);
    AddFilterControl(labelOf(tr("Вид закладу")), m_kindBox);
    AddFilterControl(labelOf(tr("Знаходиться в Україні")), m_inUkraineBox);
    AddFilterControl(nullptr, m_historyBox);
    for (QComboBox* box : {m_accreditationBox, m_typeBox, m_kindBox, m_inUkraineBox})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { FilterControlChanged(); });
    connect(m_historyBox, &QCheckBox::toggled, this, [this](bool on) { Guarded([this, on] { historyToggled(on); }); });
}

void TFormDic_Institut::AddFilterConditions(TFilterStatement& st) const {
    TInstitutionFilter f;
    f.accreditation = m_accreditationBox->currentText();
    f.type = m_typeBox->currentIndex();
    f.medical = m_kindBox->currentIndex() - 1;
    f.inUkraine = m_inUkraineBox->currentIndex() - 1;
    AddInstitutionConditions(st, f);
    if (!m_history.isEmpty()) {
        QStringList names;
        for (int i = 0; i < m_history.size(); ++i) {
            const QString p = QStringLiteral("HISTORY_%1").arg(i);
            names << QLatin1Char(':') + p;
            st.params.insert(p, m_history.at(i));
        }
        st.sql += QStringLiteral("  and institut.dic_institut_id in (") + names.join(QStringLiteral(", ")) + QStringLiteral(") ");
    }
}

void TFormDic_Institut::ClearFilterControls() {
    for (QComboBox* box : {m_accreditationBox, m_typeBox, m_kindBox, m_inUkraineBox}) {
        const QSignalBlocker b(box);
        box->setCurrentIndex(0);
    }
    {
        const QSignalBlocker b(m_historyBox);
        m_historyBox->setChecked(false);
    }
    m_history.clear();
    if (m_accreditation == QStringLiteral("III-IV") || m_accreditation == QStringLiteral("I-II")) {
        const QSignalBlocker b(m_accreditationBox);
        m_accreditationBox->setCurrentText(m_accreditation);
    }
}

void TFormDic_Institut::showEvent(QShowEvent* e) {
    TTableListForm::showEvent(e);
    if (e->spontaneous())
        return;
    // "III-IV" before "I-II" before "-", each by name; the current row stays.
    db::DataSet& ds = d_s();
    if (ds.isOpen() && !ds.isEmpty()) {
        Guarded([&] {
            SortDataSetOnFields(ds, {db::SortField{QStringLiteral("AKREDITACIYA"), false}, db::SortField{QStringLiteral("NAZVA"), true}});
            SyncView();
        });
    }
}

void TFormDic_Institut::historyToggled(bool on) {
    db::DataSet& ds = d_s();
    m_history.clear();
    if (on && ds.isOpen() && !ds.isEmpty()) {
        QList<TInstitutionName> rows;
        const int id = ds.fieldIndex(QStringLiteral("DIC_INSTITUT_ID"));
        const int name = ds.fieldIndex(QStringLiteral("NAZVA"));
        const int modern = ds.fieldIndex(QStringLiteral("NAZVA_NEW"));
        for (int r = 0; r < ds.recordCount(); ++r)
            rows.append({ds.valueAt(r, id).toInt(), ds.valueAt(r, name).toString(), ds.valueAt(r, modern).toString()});
        m_history = InstitutionNameHistory(rows, ds.currentRow());
    }
    ApplyFilter();
}

bool TFormDic_Institut::SelectRecord() {
    db::DataSet& ds = d_s();
    const QVariant kind = ds.isOpen() && !ds.isEmpty() ? ds.value(QStringLiteral("MED_NOT")) : QVariant();
    if (!TTableListForm::SelectRecord())
        return false;
    m_chosenMedical = kind.isValid() && !kind.isNull() ? kind.toInt() : -1;
    return true;
}

TTableEditForm* TFormDic_Institut::CreateEditor() { return new TFormDic_InstitutEd(Def(), d_s(), Context(), this); }

std::optional<TInstitutionChoice> PickInstitution(QWidget* parent, const QString& name, const QString& accreditation,
                                                  const TEditorContext& context) {
    RegisterState& s = RegisterState::instance();
    s.SelectedRecordId = picker::NothingChosen;
    s.SelectedRecordName = name;
    TFormDic_Institut list(parent, context);
    list.SetAccreditation(accreditation);
    list.SetPickerMode(true);
    list.exec();
    if (s.SelectedRecordId == picker::NothingChosen)
        return std::nullopt;
    return TInstitutionChoice{s.SelectedRecordId, s.SelectedRecordName, list.ChosenMedical()};
}

std::optional<QStringList> PickInstitutions(QWidget* parent, const QStringList& current, const TEditorContext& context) {
    RegisterState& s = RegisterState::instance();
    s.SelectedRecordId = picker::NothingChosen;
    TFormDic_Institut list(parent, context);
    list.SetPickerMode(true);
    list.SetMultiSelect(true);
    list.SetMultiSelectList(current);
    list.exec();
    if (s.SelectedRecordId == picker::NothingChosen)
        return std::nullopt;
    QStringList names = list.MultiSelectList();
    for (QString& n : names)
        n.remove(u'"');
    return names;
}

void RunRecodeTextInstitutName(QWidget* parent, db::Database& database) {
    (void)parent;
    if (!AskYesNo(QCoreApplication::translate("Institutions",
                                              "Назви медичних навчальних закладів, введені текстом у записах освіти, "
                                              "будуть замінені кодами довідника \"Навчальний заклад\" (відсутні назви "
                                              "буде додано до довідника).\r\nПродовжити?"),
                  TMsgDlgBtn::mbNo))
        return;
    const QString prefixText = GetInstallationCodePrefix();
    bool numeric = false;
    const qint64 prefix = prefixText.toLongLong(&numeric);
    if (!numeric)
        return;
    // The user's own institution; every institution only when an administrator says so.
    const RegisterState& s = RegisterState::instance();
    std::optional<TInstitutionKey> scope =
        ustan::IsBoundInstitution(s.UserInstitution) ? s.UserInstitution : s.CurrentInstitution;
    if (dictionaries::IsDictionaryAdministrator(database) &&
        AskYesNo(QCoreApplication::translate("Institutions", "Перекодувати записи освіти всіх установ бази?"), TMsgDlgBtn::mbNo))
        scope.reset();
    else if (scope->IsEmpty()) {
        ShowWarning(QCoreApplication::translate("Institutions", "Не вибрана установа, записи освіти якої слід перекодувати."));
        return;
    }
    db::Transaction tr(database);
    TRecodeResult result;
    try {
        WaitWindowScope wait(0);
        result = RecodeTextInstitutNames(tr, prefix, scope);
        tr.commit();
    } catch (...) {
        if (tr.isActive())
            tr.rollback();
        throw;
    }
    ShowInfo(QCoreApplication::translate("Institutions", "Перекодовано записів освіти: %1; додано навчальних закладів: %2.")
                 .arg(result.recoded)
                 .arg(result.added));
}

} // namespace vc::cardtabs

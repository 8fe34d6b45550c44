#include "personnel/cardtabs/ui/InstitutionForms.h"

#include "personnel/cardtabs/ui/CardPickers.h"

#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/GridRules.h"
#include "core/rules/Validation.h"
#include "core/rules/WaitWindow.h"
#include "core/state/RegisterState.h"
#include "dictionaries/AdminRights.h"
#include "institutions/ustan/UstanData.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/framework/TableEditForm.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/DrillDown.h"
#include "core/log/Log.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableView>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vc::cardtabs {

namespace {

QLabel* labelOf(const QString& text) { return new QLabel(text); }

QComboBox* comboOf(const QString& name, const QStringList& items) {
    auto* box = new QComboBox;
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(6);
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
        AddBoxPicker(modern, QStringLiteral("..."), QStringLiteral("PickModernName"), [this, modern] { pickModernName(modern); },
                     QStringLiteral("ResetModernName"));
    }

    bool CheckRecord() override {
        // A modern name of blanks is none.
        if (auto* modern = qobject_cast<QLineEdit*>(Editor(QStringLiteral("NAZVA_NEW"))); modern && modern->text().trimmed().isEmpty())
            DataSet().setValue(QStringLiteral("NAZVA_NEW"), QVariant());
        return codeIsFree();
    }

private:
    // A code another institution holds is refused before the database is asked to store it; the
    // code field gets the focus.
    bool codeIsFree() {
        db::DataSet& ds = DataSet();
        // a code the editor keeps closed is stored as it was
        if (QWidget* field = Editor(QStringLiteral("DIC_INSTITUT_ID")); field && !field->isEnabled())
            return true;
        const QString code = ds.asString(QStringLiteral("DIC_INSTITUT_ID")).trimmed();
        if (code.isEmpty())
            return true; // the required-field check tells it
        QString error;
        const QString stored = PrefixedCodeText(code, QStringLiteral("DIC_INSTITUT"), GetInstallationCodePrefix(), &error);
        if (stored.isEmpty())
            return true; // saving tells what is wrong with it
        const QVariant own = ds.state() == db::DataSetState::Edit ? ds.oldValue(QStringLiteral("DIC_INSTITUT_ID")) : QVariant();
        QString holder = InstitutionHoldingCode(ds.updateTransaction(), stored.toLongLong(), own);
        // a new or changed code of this installation is shown by its number: nobody else's
        // whole code may read the same
        const bool changed = !own.isValid() || own.isNull() || own.toLongLong() != stored.toLongLong();
        if (holder.isEmpty() && changed && stored != code)
            holder = InstitutionHoldingCode(ds.updateTransaction(), code.toLongLong(), own);
        if (holder.isEmpty())
            return true;
        ShowError(QCoreApplication::translate("vc::cardtabs::TFormDic_Institut",
                                              "Код %1 уже має навчальний заклад \"%2\". Вкажіть вільний код.")
                      .arg(code, holder));
        if (QWidget* field = Editor(QStringLiteral("DIC_INSTITUT_ID")))
            field->setFocus(Qt::OtherFocusReason);
        return false;
    }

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
    AddFilterControl(labelOf(tr("Акредитація")), m_accreditationBox);
    AddFilterControl(labelOf(tr("Тип")), m_typeBox);
    AddFilterControl(labelOf(tr("Вид")), m_kindBox);
    AddFilterControl(labelOf(tr("В Україні")), m_inUkraineBox);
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

bool TFormDic_Institut::ShowEditor() {
    // A new institution (Новий, Копія) is offered a code whose number nobody else shows.
    db::DataSet& ds = d_s();
    if (ds.state() == db::DataSetState::Insert) {
        const QVariant code = ds.value(QStringLiteral("DIC_INSTITUT_ID"));
        if (code.isValid() && !code.isNull()) {
            const qint64 free = FreeInstitutionCode(ds.updateTransaction(), code.toLongLong());
            if (free != code.toLongLong())
                ds.setValue(QStringLiteral("DIC_INSTITUT_ID"), free);
        }
    }
    return TTableListForm::ShowEditor();
}

std::optional<TInstitutionChoice> PickInstitution(QWidget* parent, const QString& name, const QString& accreditation,
                                                  const TEditorContext& context) {
    TFormDic_Institut list(parent, context);
    list.SetAccreditation(accreditation);
    const TPickResult r = PickWithList(list, name);
    if (!r.chosen)
        return std::nullopt;
    return TInstitutionChoice{r.id, r.name, list.ChosenMedical()};
}

std::optional<QStringList> PickInstitutions(QWidget* parent, const QStringList& current, const TEditorContext& context) {
    TFormDic_Institut list(parent, context);
    return PickManyWithList(list, current);
}

TFormRecodeInstitutNames::TFormRecodeInstitutNames(db::Database& database, QWidget* parent)
    : QDialog(parent), m_database(database) {
    setObjectName(QStringLiteral("TFormRecodeInstitutNames"));
    setWindowTitle(tr("Перекодування текстових назв мед. навч. закладів"));
    const RegisterState& s = RegisterState::instance();
    const TInstitutionKey own = ustan::IsBoundInstitution(s.UserInstitution) ? s.UserInstitution : s.CurrentInstitution;
    if (!own.IsEmpty())
        m_institution = own;
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("Назви медичних навчальних закладів, введені текстом у записах освіти, будуть замінені "
                               "кодами довідника \"Навчальний заклад\"; відсутні назви буде додано до довідника."));
    text->setWordWrap(true);
    layout->addWidget(text);
    const QString keyText = QStringLiteral("%1/%2/%3/%4").arg(own.Region).arg(own.Group).arg(own.Territory).arg(own.Institution);
    const QString ownName = own == s.CurrentInstitution && !s.CurrentInstitutionName.isEmpty() ? s.CurrentInstitutionName : keyText;
    auto* where = new QLabel(m_institution ? tr("Установа: %1").arg(ownName) : tr("Установу не вибрано."));
    where->setObjectName(QStringLiteral("LabelInstitution"));
    where->setWordWrap(true);
    layout->addWidget(where);
    m_all = new QCheckBox(tr("Усі установи бази"));
    m_all->setObjectName(QStringLiteral("CheckBoxAll"));
    bool admin = false;
    try {
        admin = dictionaries::IsDictionaryAdministrator(database);
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TFormRecodeInstitutNames: ") + QString::fromUtf8(e.what()));
    }
    m_all->setEnabled(admin);
    layout->addWidget(m_all);
    m_result = new QLabel;
    m_result->setObjectName(QStringLiteral("LabelResult"));
    layout->addWidget(m_result);
    auto* buttons = new QDialogButtonBox;
    QPushButton* run = buttons->addButton(tr("Виконати"), QDialogButtonBox::AcceptRole);
    run->setObjectName(QStringLiteral("ButtonRun"));
    run->setDefault(true);
    QPushButton* close = buttons->addButton(tr("Закрити"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("ButtonClose"));
    connect(run, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Execute(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(520, sizeHint().height());
}

bool TFormRecodeInstitutNames::Execute() {
    std::optional<TInstitutionKey> scope = m_institution;
    if (m_all->isEnabled() && m_all->isChecked())
        scope.reset();
    else if (!m_institution) {
        ShowWarning(QCoreApplication::translate("Institutions", "Не вибрана установа, записи освіти якої слід перекодувати."));
        return false;
    }
    const QString prefixText = GetInstallationCodePrefix();
    bool numeric = false;
    const qint64 prefix = prefixText.toLongLong(&numeric);
    if (!numeric)
        return false;
    db::Transaction tr(m_database);
    TRecodeResult result;
    QString failure;
    try {
        WaitWindowScope wait(0);
        result = RecodeTextInstitutNames(tr, prefix, scope);
        tr.commit();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    if (!failure.isEmpty()) {
        // nothing of the run stays; the codes running out is said as such, any other cause goes
        // to the log
        if (tr.isActive())
            tr.rollback();
        WriteLog(QStringLiteral("RecodeTextInstitutName: ") + failure);
        const QString exhausted = QCoreApplication::translate("Institutions", "Виникла помилка. Можливо вичерпані коди для префіксів");
        if (failure == exhausted)
            ShowError(exhausted);
        m_result->clear();
        ShowError(QCoreApplication::translate("Institutions", "Під час перекодування виникла помилка"));
        return false;
    }
    m_result->setText(QCoreApplication::translate("Institutions", "Перекодовано записів освіти: %1; додано навчальних закладів: %2.")
                          .arg(result.recoded)
                          .arg(result.added));
    ShowInfo(QCoreApplication::translate("Institutions", "Перекодування успішно завершено"));
    return true;
}

void ShowRecodeTextInstitutName(QWidget* parent, db::Database& database) {
    TFormRecodeInstitutNames w(database, parent);
    w.exec();
}

void RegisterInstitutionForms() {
    RegisterTableDef(&FormDic_Institut());
    RegisterListWindow(QStringLiteral("TFormDic_Institut"), [](bool asPicker) {
        auto w = std::make_unique<TFormDic_Institut>(TCommandDispatcher::instance().OwnerWindow());
        w->SetPickerMode(asPicker);
        return std::unique_ptr<QDialog>(std::move(w));
    });
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("RecodeTextInstitutName"), [](QObject*, const QVariant&) {
        ShowRecodeTextInstitutName(TCommandDispatcher::instance().OwnerWindow(), requireVellData().pFIBDatabase());
    });
}

} // namespace vc::cardtabs

#include "moc_InstitutionForms.cpp"

#include "personnel/cardtabs/ui/CardTabForm.h"

#include "core/db/DataSet.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/Settings.h"
#include "core/ui/ControlRoutines.h"
#include "orders/ui/OrderUtil.h"
#include "personnel/attachments/ui/ImagesForm.h"
#include "shell/errors/ExceptionHandler.h"
#include "personnel/cardtabs/CardTabRows.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/TableEditForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QPushButton>
#include <QShortcut>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>
#include <memory>

namespace vc::cardtabs {

namespace {

// The list window's description of a tab, made once per tab and kept for the program's life
// (windows keep a reference to it).
const TTableDef& listDefOf(const TCardTabDef& card) {
    static std::map<const TCardTabDef*, std::unique_ptr<TTableDef>> defs;
    auto& slot = defs[&card];
    if (!slot) {
        slot = std::make_unique<TTableDef>(EditorTableDef(card));
        // The generic window's name box serves the first filter box of the tab.
        if (!card.filters.isEmpty())
            slot->nameFormat = QStringLiteral("%S");
        // and its code range the tab's whole-number range
        if (!card.rangeColumn.isEmpty())
            slot->rangeFormat = QStringLiteral("%D");
    }
    return *slot;
}

// An editor whose saving asks first about a row made by an order and runs the tab's checks.
class TCardRecordEditor : public TTableEditForm {
public:
    TCardRecordEditor(const TTableDef& def, db::DataSet& ds, const TEditorContext& context, QWidget* parent,
                      bool orderLinked, std::function<bool(TTableEditForm*)> check,
                      std::function<void(TTableEditForm*, db::Transaction&)> store)
        : TTableEditForm(def, ds, context, parent), m_orderLinked(orderLinked), m_check(std::move(check)),
          m_store(std::move(store)) {}

protected:
    bool CheckRecord() override {
        // a new row has nothing stored by an order yet, even when an order item makes it
        if (m_orderLinked && DataSet().state() != db::DataSetState::Insert && !OrderRowMayChange(DataSet(), false))
            return false;
        return !m_check || m_check(this);
    }
    void StoreFurther(db::Transaction& tr) override {
        if (m_store)
            m_store(this, tr);
    }

private:
    bool m_orderLinked;
    std::function<bool(TTableEditForm*)> m_check;
    std::function<void(TTableEditForm*, db::Transaction&)> m_store;
};

} // namespace

TEditorFormRow EditorFormRow(TTableEditForm* editor, QWidget* box) {
    TEditorFormRow at;
    at.form = editor->findChild<QFormLayout*>(QStringLiteral("FieldsLayout"));
    if (at.form && box) {
        QFormLayout::ItemRole role;
        at.form->getWidgetPosition(box, &at.row, &role);
    }
    return at;
}

void FocusField(TTableEditForm* editor, const QString& field) {
    if (!field.isEmpty())
        if (QWidget* box = editor->Editor(field); box && box->isEnabled())
            box->setFocus();
}

bool PassFindings(TTableEditForm* editor, const QList<TCheckFinding>& findings) {
    for (const TCheckFinding& f : findings) {
        FocusField(editor, f.field);
        switch (f.kind) {
        case TCheckKind::Error:
            ShowError(f.message);
            return false;
        case TCheckKind::WarnAsk:
            if (MessageDialog(f.message, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0,
                              TMsgDlgBtn::mbNo) != mrYes)
                return false;
            break;
        case TCheckKind::ConfirmAsk:
            if (!AskYesNo(f.message))
                return false;
            break;
        }
    }
    return true;
}

bool CanEditOrderRows() {
    TSettings* s = TSettings::GetInstance();
    return s && s->boolValue(TIniSetting::isCanEditNakazRecords);
}

bool OrderRowMayChange(const db::DataSet& ds, bool deleting) {
    if (CanEditOrderRows() || !IsRowLinkedToOrder(ds))
        return true;
    return AskYesNo(deleting ? QCoreApplication::translate("vc::cardtabs::TCardTabForm",
                                                           "Запис внесений наказом!\r\nВи впевнені, що потрібно видалити цей запис?")
                             : QCoreApplication::translate("vc::cardtabs::TCardRecordEditor",
                                                           "Запис внесений наказом!\r\nВи впевнені, що потрібно змінити цей запис?"));
}

TCardTabForm::TCardTabForm(const TCardTabDef& def, QWidget* parent, const TEditorContext& context)
    : TTableListForm(listDefOf(def), parent, context), m_card(def) {
    // The tab's filter boxes: the first is the list window's name box under the tab's caption,
    // the others are added beside it.
    if (!def.filters.isEmpty()) {
        m_filterEdits << NameEdit();
        if (auto* label = findChild<QLabel*>(QStringLiteral("Label3")))
            label->setText(TableDefText(def.filters.first().caption));
    }
    auto* panel = findChild<QWidget*>(QStringLiteral("Panel1"));
    QHBoxLayout* row = panel ? FilterRow() : nullptr;
    for (int i = 1; i < def.filters.size() && row; ++i) {
        const int at = row->indexOf(NameEdit()) + 1 + 2 * (i - 1);
        auto* label = new QLabel(TableDefText(def.filters.at(i).caption), panel);
        label->setObjectName(QStringLiteral("LabelFilter%1").arg(i + 1));
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setMaxLength(140);
        row->insertWidget(at, label);
        row->insertWidget(at + 1, edit, 1);
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (AutoBox()->isChecked() && isVisible())
                Guarded([this] { ApplyFilter(); });
        });
        connect(edit, &QLineEdit::returnPressed, this, [this] { Guarded([this] { ApplyFilter(); }); });
        m_filterEdits << edit;
    }
    if (!def.rangeColumn.isEmpty()) {
        CodeFromEdit()->setRange(0, def.rangeFromMax);
        CodeToEdit()->setRange(0, def.rangeToMax);
        CodeToEdit()->setValue(def.rangeToMax);
        if (auto* label = findChild<QLabel*>(QStringLiteral("Label1")))
            label->setText(TableDefText(def.rangeCaption) + QLatin1Char(' ') + tr("з"));
    }
    if (auto* box = AutoBox())
        box->setObjectName(QStringLiteral("CheckBoxAuto_") + def.table.section(QLatin1Char('_'), -1).toLower());
    connect(Action(QStringLiteral("CancelFilterZ")), &QAction::triggered, this, [this] {
        for (int i = 1; i < m_filterEdits.size(); ++i) {
            const QSignalBlocker b(m_filterEdits.at(i));
            m_filterEdits.at(i)->clear();
        }
    });
}

TCardTabForm::~TCardTabForm() = default;

void TCardTabForm::SetWorkerDataSet(db::DataSet* workerRow) {
    m_workerRow = workerRow;
    m_haveWorker = false;
}

void TCardTabForm::SetWorker(const TWorkerKey& worker) {
    m_workerRow = nullptr;
    m_worker = worker;
    m_haveWorker = true;
}

TWorkerKey TCardTabForm::Worker() const {
    if (m_haveWorker || !m_workerRow || !m_workerRow->isOpen() || m_workerRow->isEmpty())
        return m_worker;
    TWorkerKey k;
    k.Institution.Region = m_workerRow->asInt(QStringLiteral("DIC_OBLAST_ID"));
    k.Institution.Group = m_workerRow->asInt(QStringLiteral("GRUPPA"));
    k.Institution.Territory = m_workerRow->asInt(QStringLiteral("TERRITORIY"));
    k.Institution.Institution = m_workerRow->asInt(QStringLiteral("NOM_USTAN"));
    k.Worker = m_workerRow->asInt(QStringLiteral("REG_KADR_PD_ID"));
    return k;
}

void TCardTabForm::Dock(QWidget* page) {
    setWindowFlags(Qt::Widget);
    setParent(page);
    if (page) {
        auto* layout = page->layout();
        if (!layout) {
            layout = new QVBoxLayout(page);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        layout->addWidget(this);
    }
}

void TCardTabForm::Prepare() {
    m_orderPending = true;
    for (QLineEdit* e : m_filterEdits) {
        const QSignalBlocker b(e);
        e->clear();
    }
    ApplyFilter();
}

void TCardTabForm::showEvent(QShowEvent* e) {
    // Every showing orders its first filtering.
    if (!e->spontaneous()) {
        m_orderPending = true;
        for (int i = 1; i < m_filterEdits.size(); ++i) {
            const QSignalBlocker b(m_filterEdits.at(i));
            m_filterEdits.at(i)->clear();
        }
    }
    TTableListForm::showEvent(e);
}

QStringList TCardTabForm::filterTexts() const {
    QStringList texts;
    for (QLineEdit* e : m_filterEdits)
        texts << e->text();
    return texts;
}

void TCardTabForm::ApplyFilter() {
    db::DataSet& ds = d_s();
    const QString idField = m_card.ownIdField();
    const QVariant keep = ds.isOpen() && !ds.isEmpty() && ds.hasField(idField) ? ds.value(idField) : QVariant();
    TCardTabStatement st = BuildCardTabStatement(m_card, Worker(), filterTexts(), false, CodeFromEdit()->value(),
                                                 CodeToEdit()->value());
    // The conditions of the window's own filter controls, then the order.
    TFilterStatement own{st.sql, st.params};
    AddFilterConditions(own);
    st.sql = own.sql;
    st.params = own.params;
    if (m_orderPending && !m_card.orderBy.isEmpty())
        st.sql += QStringLiteral(" order by ") + m_card.orderBy;
    m_orderPending = false;
    refill([&] {
        ds.close();
        ds.setSelect(st.sql, st.params);
        ds.open();
        if (keep.isValid())
            ds.locate(QStringList{idField}, QVariantList{keep});
    });
}

void TCardTabForm::refill(const std::function<void()>& load) {
    db::DataSet& ds = d_s();
    ds.disableControls();
    try {
        load();
    } catch (...) {
        ds.enableControls();
        SyncView();
        throw;
    }
    ds.enableControls();
    SyncView();
    AfterFilter();
}

TTableEditForm* TCardTabForm::CreateEditor() {
    auto* editor = new TCardRecordEditor(Def(), d_s(), Context(), this, m_card.orderLinked,
                                         [this](TTableEditForm* e) { return CheckRow(e); },
                                         [this](TTableEditForm* e, db::Transaction& tr) { StoreSteps(e, tr); });
    EditorCreated(editor);
    return editor;
}

void TCardTabForm::AddAttachedFilesButton(TTableEditForm* editor, const QString& afterField) {
    auto* form = editor->findChild<QFormLayout*>(QStringLiteral("FieldsLayout"));
    if (!form)
        return;
    auto* files = new QPushButton(tr("Прикріплені файли"), editor);
    files->setObjectName(QStringLiteral("AttachedFilesButton"));
    int row = form->rowCount();
    if (QWidget* after = afterField.isEmpty() ? nullptr : editor->Editor(afterField)) {
        QFormLayout::ItemRole role;
        form->getWidgetPosition(after, &row, &role);
        row = row < 0 ? form->rowCount() : row + 1;
    }
    form->insertRow(row, QString(), files);
    const QString table = m_card.table;
    const QString idField = m_card.ownIdField();
    connect(files, &QPushButton::clicked, editor, [this, editor, table, idField] {
        RunGuarded(editor, [this, editor, table, idField] {
            personnel::TImagesForm::ShowImage(Worker(), table, editor->DataSet().value(idField).toInt(), editor);
        });
    });
}

QPushButton* TCardTabForm::AddOrderButton(TTableEditForm* editor, const TOrderButtonDef& def) {
    auto* form = editor->findChild<QFormLayout*>(QStringLiteral("FieldsLayout"));
    if (!form)
        return nullptr;
    const QString numberField = def.numberField + def.suffix;
    const QString dateField = def.dateField + def.suffix;
    auto item = std::make_shared<orders::TOrderItem>();
    const TInstitutionKey institution = Worker().Institution;
    orders::TOrderUtil::GetOrder(*item, editor->DataSet(), institution, def.suffix);
    auto* button = new QPushButton(editor);
    button->setObjectName(def.name);
    button->setToolTip(tr("Ctrl    F1"));
    button->setAutoDefault(false);
    const auto showState = [button, item] {
        button->setText(item->Loaded() ? tr("Перегляд") : tr("Створити"));
        button->setEnabled(!item->Created);
    };
    showState();
    QWidget* date = editor->Editor(dateField);
    PlaceBesideField(form, date ? date : editor->Editor(numberField), button);
    connect(button, &QPushButton::clicked, editor, [editor, item, def, showState, institution] {
        RunGuarded(editor, [editor, item, def, showState, institution] {
            if (item->Loaded()) {
                orders::TOrderUtil::ShowOrderItem(*item, editor);
                return;
            }
            item->OrderObject().SetDatabase(editor->DataSet().database());
            item->OrderObject().SetInstitution(institution);
            if (!orders::TOrderUtil::CreateOrderItem(*item, def.kinds, editor))
                return;
            item->ManualCreated = true;
            editor->Binding().store();
            item->SetDataset(editor->DataSet(), def.suffix, def.numberField, def.dateField);
            editor->Binding().load();
            if (def.itemTaken)
                def.itemTaken(editor);
            showState();
        });
    });
    // An item made here belongs to the record: stored with it, its text is generated for the
    // worker; left with the editor, the item is deleted again.
    connect(editor, &QDialog::finished, editor, [item](int result) {
        orders::TOrderUtil::SettleCreatedItem(*item, result == QDialog::Accepted);
    });
    QStringList keyFields{numberField, dateField};
    keyFields << def.keyFields;
    for (const QString& field : keyFields)
        if (QWidget* w = editor->Editor(field)) {
            auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), w);
            key->setContext(Qt::WidgetWithChildrenShortcut);
            connect(key, &QShortcut::activated, button, &QPushButton::click);
        }
    return button;
}

bool TCardTabForm::runEditor() {
    const bool saved = ShowEditor();
    if (saved)
        m_modified = true;
    ApplyFilter();
    return saved;
}

bool TCardTabForm::NewRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen())
        return false;
    InsertCardRow(ds, m_card, Worker(), WorkingDate(), NewRowValues());
    if (m_entryItem)
        m_entryItem->SetDataset(ds, m_entrySuffix, m_entryNumberField, m_entryDateField);
    return runEditor();
}

bool TCardTabForm::NewRecordByOrder(const orders::TOrderItem& item) {
    m_entryItem = &item;
    m_entrySuffix.clear();
    struct Reset {
        const orders::TOrderItem*& p;
        ~Reset() { p = nullptr; }
    } reset{m_entryItem};
    return NewRecord();
}

bool TCardTabForm::PickRecordByOrder(const orders::TOrderItem& item, const QString& suffix) {
    m_entryItem = &item;
    m_entrySuffix = suffix;
    struct Reset {
        const orders::TOrderItem*& p;
        ~Reset() { p = nullptr; }
    } reset{m_entryItem};
    SetPickerMode(true);
    return exec() == QDialog::Accepted;
}

bool TCardTabForm::SelectRecord() {
    if (!m_entryItem)
        return TTableListForm::SelectRecord();
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    ds.edit();
    m_entryItem->SetDataset(ds, m_entrySuffix, m_entryNumberField, m_entryDateField);
    if (!runEditor())
        return false;
    accept();
    return true;
}

bool TCardTabForm::CopyRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    const QVariantMap copied = CopiedValues(ds, m_card);
    InsertCardRow(ds, m_card, Worker(), WorkingDate(), copied);
    return runEditor();
}

bool TCardTabForm::EditRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    ds.edit();
    return runEditor();
}

bool TCardTabForm::DeleteRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty())
        return false;
    if (MessageDialog(m_card.deleteQuestion.isEmpty() ? tr("Ви дійсно бажаєте вилучити цей запис?") : TableDefText(m_card.deleteQuestion), TMsgDlgType::mtWarning,
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
        return false;
    if (m_card.orderLinked && !OrderRowMayChange(ds, true))
        return false;
    DeleteCardRow(ds, DeleteSteps());
    m_modified = true;
    ApplyFilter();
    return true;
}

int CrowdedPanelHeight(int client, int panel, int other, int margin) {
    return client < panel + other + margin ? client / 2 : -1;
}

int ListNeededHeight(const QTableView* grid) {
    return grid->horizontalHeader()->sizeHint().height() + 3 * grid->verticalHeader()->defaultSectionSize() +
           2 * grid->frameWidth();
}

} // namespace vc::cardtabs

#include "moc_CardTabForm.cpp"

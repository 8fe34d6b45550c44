#include "orders/ui/OrderForm.h"

#include "core/files/IniFile.h"
#include "shell/forms/FormStorage.h"
#include "shell/settingsui/PrgTuningData.h"

#include "core/db/Database.h"
#include "institutions/ustan/RegisterMenuCopy.h"
#include "core/hooks/MessageDialog.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/Institution.h"
#include "orders/OrderLinks.h"
#include "core/settings/ProgramTuning.h"
#include "core/state/RegisterState.h"
#include "orders/print/OrderDocument.h"
#include "orders/ui/OrderEditors.h"
#include "orders/OrderItemUtil.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/startup/StartUp.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QCollator>
#include <QSet>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace vc::orders {

namespace {

QTableWidget* grid(const QString& name, const QStringList& titles) {
    auto* g = new QTableWidget(0, int(titles.size()));
    g->setObjectName(name);
    g->setHorizontalHeaderLabels(titles);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    g->setWordWrap(false);
    return g;
}

void fill(QTableWidget* g, int row, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c)
        g->setItem(row, c, new QTableWidgetItem(cells[c]));
}

// A new item of the order: the kind (picked, starting from `start`), the item stored, then
// the worker (picked) with the kind's record editors (or, for a kind that only names its
// workers, the worker's text); the item's text is then generated. Cancelling the kind, the
// worker or every editor deletes the new item again. True when an item was made (its key in
// `made`).
// With `multiWorkers` the worker picker stays for further workers (all in the item made, or
// each in a new item of the same kind with `newItems`); `made` is the item of the last
// stored worker.
bool newItem(TOrder& order, const TDicOrderItem& start, TOrderItemKey* made, QWidget* parent, bool multiWorkers,
             bool newItems) {
    db::Database* db = order.Database();
    if (!db || !order.Loaded())
        return false;
    auto item = std::make_unique<TOrderItem>(order);
    TDicOrderItem& kind = item->DicOrderItem();
    kind.SetDatabase(*db);
    if (start.Loaded())
        kind.SetValues(start);
    if (!TDicOrderItemsForm::SelectKind(*db, kind, {}, order.Registry(), parent))
        return false;
    item->Created = true;
    if (!item->Save()) {
        if (!item->LastError().isEmpty())
            ShowError(item->LastError());
        return false;
    }
    const TDicOrderItem chosenKind = kind;
    // The worker picker in order entry: the picked worker goes into the item (his text for a
    // kind that only names its workers, else the kind's record editors and the text); the
    // picker closes before the editors open and comes back while nothing was stored, and with
    // several workers for the next one (each in an item of his own with "Створювати нові
    // пункти", else all in this one).
    bool itemUsed = false;
    TOrderItemKey last;
    TWorkerSelectForm::TOrderEntry entry;
    entry.multiWorkers = multiWorkers;
    // "Вибір працівника:   введення наказу №5-к від 02.03.2026     <kind>"
    entry.caption = QCoreApplication::translate("vc::orders::TOrderUtil", "Вибір працівника:   введення наказу №") +
                    order.Number() + QCoreApplication::translate("vc::orders::TOrderUtil", " від ") +
                    (order.OrderDate().isValid() ? order.OrderDate().toString(QStringLiteral("dd.MM.yyyy")) : QString()) +
                    QStringLiteral("     ") + item->DicOrderItem().Name();
    entry.entry = [&](const TWorkerKey& worker) {
        TRegisterOrderItem picked(*item);
        bool stored = false;
        if (item->DicOrderItem().Action().trimmed() == QStringLiteral("2"))
            stored = picked.SaveWithText(worker);
        else
            stored = TOrderItemUtil::ShowEditForms(*item, worker, parent) && item->SaveText();
        if (stored) {
            itemUsed = true;
            last = item->Key();
        }
        return stored;
    };
    entry.nextWorker = [&] {
        if (!newItems)
            return;
        auto next = std::make_unique<TOrderItem>(order);
        next->DicOrderItem().SetDatabase(*db);
        next->DicOrderItem().SetValues(chosenKind);
        next->Created = true;
        if (!next->Save())
            return; // the next worker goes into the item in hand
        item = std::move(next);
        itemUsed = false;
    };
    const bool done = TWorkerSelectForm::SelectForOrderEntry(order.Institution(), entry, parent);
    // The item in hand holds no worker: it goes again (with several items, only the last made).
    if (!itemUsed)
        item->Delete(false, false);
    if (!done)
        return false;
    if (made)
        *made = last;
    return true;
}

} // namespace

TOrderForm::TOrderForm(db::Database& db, QWidget* parent) : TFParent(parent), m_db(db), m_orderPtr(&m_ownOrder) {
    setObjectName(QStringLiteral("OrderForm"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    m_institution = RegisterState::instance().CurrentInstitution;
    if (m_institution.IsEmpty())
        m_institution = TInstitutionUtil::GetDefaultInstitutionKey();
    if (m_institution.IsEmpty() && MainDefaultInstitution())
        m_institution = MainDefaultInstitution()->Institution();
    // Nothing chosen yet in this workplace: the first institution of the register.
    if (m_institution.IsEmpty())
        sql::ReadFirstRow(
            m_db,
            QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan order by 1, 2, 3, 4"), {},
            [&](const db::Query& q) {
                m_institution = {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
            });
    m_ownOrder = TOrder(db, m_institution);
    build();
    setCaption();
    // The filter's default dates, as the settings window keeps them; a value that is no date
    // leaves its field empty.
    {
        const IniFile ini(settingsui::LayoutIniPath());
        const QString section = QString::fromLatin1(settingsui::kNakazSection);
        const auto date = [&](const QString& key) {
            return QDate::fromString(ini.readString(section, key).trimmed(), QStringLiteral("dd.MM.yyyy"));
        };
        const QSignalBlocker from(m_dateFrom), to(m_dateTo);
        m_dateFrom->setDate(date(QStringLiteral("FromDate")));
        m_dateTo->setDate(date(QStringLiteral("ToDate")));
    }
    LoadRegistries();
    // The group and order under the cursor when the window was last closed; the window's size
    // is left to the screen.
    TFormStorage& storage = FormStorage1();
    storage.SetStorePlacement(false);
    // The ticks that steer new items and the filter, the bars shown, the height of the groups
    // and the width of the left panel.
    for (const char* name : {"EditItemCheck", "RepeatItemCheck", "MultiWorkersCheck", "NewItemsCheck", "CheckBoxAuto"})
        storage.AddCheckable(findChild<QCheckBox*>(QString::fromLatin1(name)));
    for (const char* name : {"VidPanelZ", "VidFilterZ"})
        storage.AddCheckable(Command(QString::fromLatin1(name)));
    const auto splitterValue = [this, &storage](const QString& key, const char* splitter) {
        auto* s = findChild<QSplitter*>(QString::fromLatin1(splitter));
        storage.AddValue(
            key, [s] { return s->sizes().value(0) > 0 ? QString::number(s->sizes().value(0)) : QString(); },
            [s](const QString& v) {
                bool ok = false;
                const int first = v.trimmed().toInt(&ok);
                const QList<int> sizes = s->sizes();
                int total = 0;
                for (int size : sizes)
                    total += size;
                if (!ok || first <= 0 || sizes.size() < 2)
                    return;
                // not past the whole: the other part keeps a little room
                if (total <= 0)
                    total = s->orientation() == Qt::Vertical ? s->height() : s->width();
                const int kept = total > 40 ? std::min(first, total - 20) : first;
                s->setSizes({kept, std::max(total - kept, 20)});
            });
    };
    splitterValue(QStringLiteral("RegistryGrid.Height"), "LeftPanel");
    splitterValue(QStringLiteral("LeftPanel.Width"), "ClientSplitter");
    storage.AddValue(
        QStringLiteral("RegistryValueEdit"), [this] { return m_orders.isEmpty() ? QString() : QString::number(CurrentGroup()); },
        [this](const QString& v) { m_lastGroup = v; });
    storage.AddValue(
        QStringLiteral("OrderValueEdit"), [this] { return CurrentOrder() > 0 ? QString::number(CurrentOrder()) : QString(); },
        [this](const QString& v) {
            m_lastOrder = v;
            RunGuarded(this, [this] { restoreLastPosition(); });
        });
}

TOrderForm::~TOrderForm() = default;

void TOrderForm::restoreLastPosition() {
    // A caller's order already chosen is shown instead.
    if (m_formAction == 1 && m_orderPtr->Loaded())
        return;
    bool ok = false;
    const int group = m_lastGroup.trimmed().toInt(&ok);
    if (!ok || !LocateGroup(group))
        return;
    const int order = m_lastOrder.trimmed().toInt(&ok);
    if (ok)
        LocateOrder(order);
}

void TOrderForm::setCaption() {
    QString caption = tr("Накази");
    QVariantMap p;
    sql::BindInstitution(p, m_institution);
    sql::ReadFirstRow(m_db, QStringLiteral("select povna_nazva from reg_ustan where ") + sql::InstitutionCondition(), p,
                      [&](const db::Query& q) { caption += QString(10, QLatin1Char(' ')) + q.value(0).toString().trimmed(); });
    setWindowTitle(caption);
}

void TOrderForm::SetSelectionMode(TOrder& order, const QStringList& forms) {
    m_formAction = 1;
    m_orderPtr = &order;
    if (!order.Institution().IsEmpty())
        m_institution = order.Institution();
    else
        order.SetInstitution(m_institution);
    order.SetDatabase(m_db);
    m_forms = forms;
    setCaption();
    Command(QStringLiteral("SelectZ"))->setVisible(true);
    if (auto* menu = findChild<QMenuBar*>(QStringLiteral("ActionMainMenuBar1")))
        ustan::SetRegisterMenuCopyPickMode(menu, true);
    LoadRegistries();
}

QAction* TOrderForm::Command(const QString& name) const { return findChild<QAction*>(name); }

void TOrderForm::build() {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);
    m_toolbar = new QToolBar;
    m_toolbar->setObjectName(QStringLiteral("ToolBar"));
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& key, void (TOrderForm::*run)(),
                               bool onBar = true) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(caption);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        addAction(a);
        if (onBar)
            m_toolbar->addAction(a);
        connect(a, &QAction::triggered, this, [this, run] { RunGuarded(this, [this, run] { (this->*run)(); }); });
        return a;
    };
    action(tr("Вибрати"), "SelectZ", {}, &TOrderForm::SelectCommand)->setVisible(false);
    action(tr("Новий наказ"), "NewOrderButtonZ", QKeySequence(Qt::Key_F7), &TOrderForm::NewOrder);
    action(tr("Новий пункт наказу"), "NewItemButtonZ", QKeySequence(Qt::Key_F5), &TOrderForm::NewItem);
    action(tr("Редагувати номер і дату наказу"), "EditOrderButtonZ", QKeySequence(Qt::Key_F4), &TOrderForm::EditCommand);
    action(tr("Вилучити наказ"), "DeleteOrderButtonZ", QKeySequence(Qt::Key_F8), &TOrderForm::DeleteCommand);
    action(tr("Об'єднати пункти"), "acMergeItems", {}, &TOrderForm::MergeItems)->setVisible(false);
    m_toolbar->addSeparator();
    action(tr("Друк наказу"), "SpeedButton9z", {}, &TOrderForm::PrintOrder);
    action(tr("Перегляд пункту"), "ViewItemButtonZ", {}, &TOrderForm::ViewItem, false);
    action(tr("Зберегти текст"), "SetTextButtonZ", {}, &TOrderForm::SaveItemText, false);
    action(tr("Фiльтр"), "FilterSetButtonZ", QKeySequence(Qt::Key_F12), &TOrderForm::ApplyFilters, false);
    action(tr("Скасувати фільтр"), "FilterClearButtonZ", QKeySequence(Qt::Key_F9), &TOrderForm::ClearFilters, false);
    top->addWidget(m_toolbar);
    // The copy of the main menu: the register's own commands in "Правка", "Вид" and
    // "Документи", the other registers, dictionaries and reports as in the main window.
    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    top->setMenuBar(menu);
    ustan::TRegisterMenuCopyOwn own;
    own.edit = {Command(QStringLiteral("SelectZ")), Command(QStringLiteral("NewOrderButtonZ")), Command(QStringLiteral("NewItemButtonZ")),
                Command(QStringLiteral("EditOrderButtonZ")), Command(QStringLiteral("DeleteOrderButtonZ")), nullptr,
                Command(QStringLiteral("acMergeItems")), Command(QStringLiteral("ViewItemButtonZ")), Command(QStringLiteral("SetTextButtonZ"))};
    // The tool bar and the filter panel shown (both at first).
    for (const auto& [name, caption] : {std::pair{"VidPanelZ", tr("Панель інструментів")}, std::pair{"VidFilterZ", tr("Фільтрація записів")}}) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        a->setChecked(true);
        addAction(a);
    }
    own.view = {Command(QStringLiteral("FilterSetButtonZ")), Command(QStringLiteral("FilterClearButtonZ")), nullptr,
                Command(QStringLiteral("VidPanelZ")), Command(QStringLiteral("VidFilterZ"))};
    own.documents = {Command(QStringLiteral("SpeedButton9z"))};
    own.institution = {action(tr("Змінити установу"), "InstitutionChangeAction", {}, &TOrderForm::ChangeInstitution, false)};
    ustan::BuildRegisterMenuCopy(menu, this, int(TRegisterCode::Orders), own);

    auto* split = new QSplitter(Qt::Horizontal);
    split->setObjectName(QStringLiteral("ClientSplitter"));
    auto* left = new QSplitter(Qt::Vertical);
    left->setObjectName(QStringLiteral("LeftPanel"));
    m_registryGrid = grid(QStringLiteral("RegistryGrid"), {tr("№"), tr("Назва реестру")});
    m_ordersGrid = grid(QStringLiteral("OrdersGrid"), {tr("№"), tr("Дата"), tr("Підписаний"), tr("Примітка")});
    m_itemsGrid = grid(QStringLiteral("ItemsGrid"), {tr("№ §"), tr("Параграф"), tr("№ пункта"), tr("Пункт")});
    left->addWidget(m_registryGrid);
    left->addWidget(m_ordersGrid);
    left->setStretchFactor(1, 3);
    split->addWidget(left);
    split->addWidget(m_itemsGrid);
    split->setStretchFactor(1, 2);
    top->addWidget(split, 1);
    for (QTableWidget* g : {m_registryGrid, m_ordersGrid, m_itemsGrid})
        g->installEventFilter(this);
    connect(m_registryGrid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous && !m_loading)
            RunGuarded(this, [this] { groupChanged(); });
    });
    connect(m_ordersGrid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous && !m_loading)
            RunGuarded(this, [this] { orderChanged(); });
    });
    connect(m_itemsGrid, &QTableWidget::currentCellChanged, this, [this] { updateMergeCommand(); });
    connect(m_ordersGrid, &QTableWidget::cellDoubleClicked, this, [this] {
        RunGuarded(this, [this] {
            SetItemAction(false);
            if (m_formAction == 1)
                SelectCommand();
            else
                EditCommand();
        });
    });
    connect(m_itemsGrid, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { ViewItem(); }); });
    for (QTableWidget* g : {m_registryGrid, m_ordersGrid, m_itemsGrid}) {
        g->horizontalHeader()->setSectionsClickable(true);
        g->horizontalHeader()->setSortIndicatorShown(true);
        g->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, g](int column) { RunGuarded(this, [this, g, column] { SortGrid(g, column); }); });
    }

    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("BottomPanel"));
    auto* fl = new QGridLayout(panel);
    fl->setContentsMargins(2, 2, 2, 2);
    m_numberFrom = new QSpinBox;
    m_numberFrom->setObjectName(QStringLiteral("NumberSpinEdit"));
    m_numberFrom->setRange(0, 99999999);
    m_numberTo = new QSpinBox;
    m_numberTo->setObjectName(QStringLiteral("NumberSpinEdit2"));
    m_numberTo->setRange(0, 99999999);
    m_numberTo->setValue(99999999);
    m_dateFrom = new TDateEdit;
    m_dateFrom->setObjectName(QStringLiteral("DateOrderEdit"));
    m_dateTo = new TDateEdit;
    m_dateTo->setObjectName(QStringLiteral("DateOrderEdit2"));
    m_signed = new QComboBox;
    m_signed->setObjectName(QStringLiteral("SignedBox"));
    m_signed->addItems({tr("всі"), tr("підписані"), tr("непідписані")});
    const auto text = [](const char* name) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(140);
        return e;
    };
    m_paragraph = text("ParagraphEdit");
    m_note = text("NoteEdit");
    m_lastName = text("LastNameEdit");
    m_editEnding = new QCheckBox(tr("Редагувати закінчення"));
    m_editEnding->setObjectName(QStringLiteral("EditItemCheck"));
    m_auto = new QCheckBox(tr("авто"));
    m_auto->setObjectName(QStringLiteral("CheckBoxAuto"));
    m_auto->setChecked(true);
    auto* filterButton = new QPushButton(tr("Фiльтр (F12)"));
    filterButton->setObjectName(QStringLiteral("FilterButton"));
    auto* clearButton = new QPushButton(tr("Скасувати фільтр (F9)"));
    clearButton->setObjectName(QStringLiteral("ClearFilterButton"));
    for (QPushButton* b : {filterButton, clearButton})
        b->setAutoDefault(false);
    connect(filterButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { ApplyFilters(); }); });
    connect(clearButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { ClearFilters(); }); });
    fl->addWidget(new QLabel(tr("№ наказу  з")), 0, 0);
    fl->addWidget(m_numberFrom, 0, 1);
    fl->addWidget(new QLabel(tr("по")), 0, 2);
    fl->addWidget(m_numberTo, 0, 3);
    fl->addWidget(new QLabel(tr("Параграф")), 0, 4);
    fl->addWidget(m_paragraph, 0, 5);
    fl->addWidget(m_editEnding, 0, 6);
    fl->addWidget(filterButton, 0, 7);
    fl->addWidget(new QLabel(tr("Дата  з")), 1, 0);
    fl->addWidget(m_dateFrom, 1, 1);
    fl->addWidget(new QLabel(tr("по")), 1, 2);
    fl->addWidget(m_dateTo, 1, 3);
    fl->addWidget(new QLabel(tr("Примітка")), 1, 4);
    fl->addWidget(m_note, 1, 5);
    fl->addWidget(m_auto, 1, 6);
    fl->addWidget(clearButton, 1, 7);
    fl->addWidget(new QLabel(tr("Показувати")), 2, 0);
    fl->addWidget(m_signed, 2, 1, 1, 3);
    // Items made one after another until the kind or the worker choice is cancelled.
    auto* repeat = new QCheckBox(tr("Повтор пункту"));
    repeat->setObjectName(QStringLiteral("RepeatItemCheck"));
    fl->addWidget(repeat, 2, 6);
    // Several workers picked one after another for the item made (or each for a new item).
    auto* multi = new QCheckBox(tr("Вибір декількох працівників"));
    multi->setObjectName(QStringLiteral("MultiWorkersCheck"));
    auto* newItems = new QCheckBox(tr("Створювати нові пункти"));
    newItems->setObjectName(QStringLiteral("NewItemsCheck"));
    newItems->setEnabled(false);
    connect(multi, &QCheckBox::toggled, newItems, &QWidget::setEnabled);
    fl->addWidget(multi, 3, 4, 1, 2);
    fl->addWidget(newItems, 3, 6, 1, 2);
    m_allOrders = new QCheckBox(tr("По всіх наказах"));
    m_allOrders->setObjectName(QStringLiteral("AllOrdersCheck"));
    connect(m_allOrders, &QCheckBox::toggled, this, [this](bool on) { RunGuarded(this, [this, on] { SetAllOrders(on); }); });
    fl->addWidget(m_allOrders, 2, 7);
    fl->addWidget(new QLabel(tr("Прізвище")), 2, 4);
    fl->addWidget(m_lastName, 2, 5);
    fl->setColumnStretch(5, 1);
    top->addWidget(panel);
    connect(Command(QStringLiteral("VidPanelZ")), &QAction::toggled, m_toolbar, &QWidget::setVisible);
    connect(Command(QStringLiteral("VidFilterZ")), &QAction::toggled, panel, &QWidget::setVisible);

    connect(m_numberFrom, &QSpinBox::valueChanged, this, [this] { autoFilter(); });
    connect(m_numberTo, &QSpinBox::valueChanged, this, [this] { autoFilter(); });
    connect(m_dateFrom, &TDateEdit::dateChanged, this, [this] { autoFilter(); });
    connect(m_dateTo, &TDateEdit::dateChanged, this, [this] { autoFilter(); });
    connect(m_signed, &QComboBox::currentIndexChanged, this, [this] { autoFilter(); });
    for (QLineEdit* e : {m_paragraph, m_note, m_lastName})
        connect(e, &QLineEdit::textChanged, this, [this] { autoFilter(); });
    connect(m_auto, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            RunGuarded(this, [this] { ApplyFilters(); });
    });
    setMinimumSize(1000, 600);
    resize(1200, 680);
}

bool TOrderForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        if (watched == m_itemsGrid)
            SetItemAction(true);
        else if (watched == m_ordersGrid || watched == m_registryGrid)
            SetItemAction(false);
    }
    return TFParent::eventFilter(watched, e);
}

void TOrderForm::SetItemAction(bool items) {
    m_itemAction = items;
    UpdateActionStates();
}

void TOrderForm::autoFilter() {
    if (m_auto->isChecked() && !m_loading)
        RunGuarded(this, [this] { ApplyFilters(); });
}

TOrderListFilter TOrderForm::orderFilter() const {
    TOrderListFilter f;
    f.NumberFrom = m_numberFrom->value();
    f.NumberTo = m_numberTo->value();
    f.DateFrom = m_dateFrom->date();
    f.DateTo = m_dateTo->date();
    f.Signed = m_signed->currentIndex();
    return f;
}

int TOrderForm::CurrentGroup() const {
    const int row = m_registryGrid->currentRow();
    return row >= 0 && row < m_groups.size() ? m_groups[row].Id : -1;
}

int TOrderForm::CurrentOrder() const {
    const int row = m_ordersGrid->currentRow();
    return row >= 0 && row < m_orders.size() ? m_orders[row].Order : -1;
}

const TOrderItemRow* TOrderForm::CurrentItemRow() const {
    const int row = m_itemsGrid->currentRow();
    return row >= 0 && row < m_items.size() ? &m_items[row] : nullptr;
}

bool TOrderForm::LocateGroup(int group) {
    for (int i = 0; i < m_groups.size(); ++i)
        if (m_groups[i].Id == group) {
            m_registryGrid->setCurrentCell(i, 0);
            return true;
        }
    return false;
}

bool TOrderForm::LocateOrder(int order) {
    for (int i = 0; i < m_orders.size(); ++i)
        if (m_orders[i].Order == order) {
            m_ordersGrid->setCurrentCell(i, 0);
            return true;
        }
    return false;
}

bool TOrderForm::LocateItem(int paragraph, int item) {
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].Paragraph == paragraph && m_items[i].Item == item) {
            m_itemsGrid->setCurrentCell(i, 0);
            return true;
        }
    return false;
}

void TOrderForm::LoadRegistries() {
    const int group = CurrentGroup();
    m_loading = true;
    m_groups = LoadOrderGroups(m_db, m_forms);
    if (m_allOrders->isChecked() && itemTextsTyped()) {
        QSet<int> found;
        for (const TInstitutionItemRow& r : std::as_const(m_allItems))
            if (itemMatches(r.ParagraphName, r.Text))
                found.insert(r.Group);
        m_groups.removeIf([&](const TOrderGroupRow& g) { return !found.contains(g.Id); });
    }
    sortGroups();
    fillGroups();
    m_loading = false;
    const int wanted = m_orderPtr->Registry() > 0 && group < 0 ? m_orderPtr->Registry() : group;
    if (!LocateGroup(wanted) && !m_groups.isEmpty())
        m_registryGrid->setCurrentCell(0, 0);
    groupChanged();
}

void TOrderForm::groupChanged() {
    LoadOrders();
    UpdateActionStates();
}

void TOrderForm::LoadOrders() {
    const int group = CurrentGroup();
    const int current = CurrentOrder();
    m_loading = true;
    m_orders = group > 0 ? orders::LoadOrders(m_db, m_institution, group, orderFilter()) : QList<TOrderRow>();
    if (m_allOrders->isChecked() && itemTextsTyped()) {
        QSet<int> found;
        for (const TInstitutionItemRow& r : std::as_const(m_allItems))
            if (r.Group == group && itemMatches(r.ParagraphName, r.Text))
                found.insert(r.Order);
        m_orders.removeIf([&](const TOrderRow& o) { return !found.contains(o.Order); });
    }
    sortOrders();
    fillOrders();
    m_loading = false;
    int wanted = current;
    if (m_orderPtr->Loaded() && m_orderPtr->Registry() == group && wanted < 0)
        wanted = m_orderPtr->Order();
    if (!LocateOrder(wanted) && !m_orders.isEmpty())
        m_ordersGrid->setCurrentCell(0, 0);
    orderChanged();
}

void TOrderForm::orderChanged() {
    LoadOrderItems();
    UpdateActionStates();
}

void TOrderForm::LoadOrderItems() {
    const TOrderItemRow* cur = CurrentItemRow();
    const int paragraph = cur ? cur->Paragraph : -1, item = cur ? cur->Item : -1;
    m_items.clear();
    const int group = CurrentGroup(), order = CurrentOrder();
    if (group > 0 && order > 0) {
        TOrder o(m_db, m_institution, group, order);
        for (const TOrderItemRow& r : o.LoadItems()) {
            if (itemMatches(r.ParagraphName, r.Text))
                m_items.append(r);
        }
    }
    m_loading = true;
    sortItems();
    fillItems();
    m_loading = false;
    if (!LocateItem(paragraph, item) && !m_items.isEmpty())
        m_itemsGrid->setCurrentCell(0, 0);
    // The grid refilled with as many rows keeps its current cell without a signal: the command
    // follows the row now current.
    updateMergeCommand();
}

// "Об'єднати пункти" is offered on the items of vacations only (group 2, type 1).
void TOrderForm::updateMergeCommand() {
    const TOrderItemRow* r = CurrentItemRow();
    Command(QStringLiteral("acMergeItems"))->setVisible(r && r->Group == 2 && r->Type == 1);
}

void TOrderForm::ApplyFilters() {
    if (m_allOrders->isChecked())
        LoadRegistries();
    else
        LoadOrders();
    Command(QStringLiteral("NewOrderButtonZ"))->setEnabled(!m_groups.isEmpty());
    UpdateActionStates();
}

void TOrderForm::ClearFilters() {
    m_loading = true;
    m_numberFrom->setValue(0);
    m_numberTo->setValue(99999999);
    m_dateFrom->clearDate();
    m_dateTo->clearDate();
    m_signed->setCurrentIndex(0);
    for (QLineEdit* e : {m_paragraph, m_note, m_lastName})
        e->clear();
    m_loading = false;
    ApplyFilters();
}

void TOrderForm::UpdateActionStates() {
    const bool orders = !m_orders.isEmpty();
    const bool items = !m_items.isEmpty();
    Command(QStringLiteral("NewOrderButtonZ"))->setEnabled(!m_groups.isEmpty());
    Command(QStringLiteral("NewItemButtonZ"))->setEnabled(orders);
    Command(QStringLiteral("ViewItemButtonZ"))->setEnabled(m_itemAction && items);
    Command(QStringLiteral("SetTextButtonZ"))->setEnabled(m_itemAction && items);
    Command(QStringLiteral("SpeedButton9z"))->setEnabled(orders);
    QAction* edit = Command(QStringLiteral("EditOrderButtonZ"));
    QAction* del = Command(QStringLiteral("DeleteOrderButtonZ"));
    if (m_itemAction) {
        edit->setText(tr("Редагувати пункт наказу"));
        del->setText(tr("Вилучити пункт наказу"));
        edit->setEnabled(items);
        del->setEnabled(items);
    } else {
        edit->setText(tr("Редагувати номер і дату наказу"));
        del->setText(tr("Вилучити наказ"));
        edit->setEnabled(orders);
        del->setEnabled(orders);
    }
    edit->setToolTip(edit->text());
    del->setToolTip(del->text());
}

bool TOrderForm::loadCurrentOrder() {
    const int group = CurrentGroup(), order = CurrentOrder();
    if (group <= 0 || order <= 0)
        return false;
    m_orderPtr->SetDatabase(m_db);
    m_orderPtr->SetInstitution(m_institution);
    return m_orderPtr->Load(m_institution, group, order);
}

// Stores the order the head editor wrote; a failure is told and the editor stays open.
bool TOrderForm::storeOrder() {
    if (m_orderPtr->Save())
        return true;
    if (!m_orderPtr->LastError().isEmpty())
        ShowError(m_orderPtr->LastError());
    return false;
}

void TOrderForm::NewOrder() {
    const int group = CurrentGroup();
    if (group <= 0)
        return;
    const bool had = loadCurrentOrder();
    const int previous = had ? m_orderPtr->Order() : -1;
    m_orderPtr->SetDatabase(m_db);
    if (!m_orderPtr->NewOrder(m_institution, group))
        return;
    m_orderPtr->SetOrderDate(GetSystemDate(m_db));
    TFormReg_NakazEd editor(*m_orderPtr, this);
    editor.SetStore([this] { return storeOrder(); });
    if (editor.exec() != QDialog::Accepted) {
        if (had)
            m_orderPtr->Load(m_institution, group, previous);
        else
            m_orderPtr->Clear();
        return;
    }
    const int made = m_orderPtr->Order();
    LoadOrders();
    LocateOrder(made);
    SetItemAction(false);
    if (m_formAction == 1) {
        SelectCommand();
        return;
    }
    NewItem();
}

void TOrderForm::NewItem() {
    if (!loadCurrentOrder())
        return;
    if (m_orderPtr->Signed()) {
        ShowInfo(tr("Наказ №") + m_orderPtr->Number() + tr(" підписаний.\r\n") + tr("Змінити або додати до нього пункти неможливо."));
        return;
    }
    if (m_formAction == 1) {
        m_selected.reset();
        accept();
        return;
    }
    const auto* repeat = findChild<QCheckBox*>(QStringLiteral("RepeatItemCheck"));
    do {
        TDicOrderItem start(m_db);
        if (const TOrderItemRow* r = CurrentItemRow())
            start.Load(r->Group, r->Type, r->Kind);
        TOrderItemKey made;
        const auto* multi = findChild<QCheckBox*>(QStringLiteral("MultiWorkersCheck"));
        const auto* newItems = findChild<QCheckBox*>(QStringLiteral("NewItemsCheck"));
        if (!newItem(*m_orderPtr, start, &made, this, multi && multi->isChecked(),
                                 multi && multi->isChecked() && newItems && newItems->isChecked()))
            return;
        LoadOrderItems();
        LocateItem(made.Paragraph, made.Item);
        UpdateActionStates();
        if (m_editEnding->isChecked()) {
            TOrderItem item(*m_orderPtr);
            if (item.Load(made.Paragraph, made.Item))
                TOrderItemForm::Show(item, this);
            LoadOrderItems();
            LocateItem(made.Paragraph, made.Item);
        }
    } while (repeat && repeat->isChecked());
}

void TOrderForm::EditCommand() {
    if (!loadCurrentOrder())
        return;
    if (m_itemAction) {
        const TOrderItemRow* r = CurrentItemRow();
        if (!r)
            return;
        TOrderItem item(*m_orderPtr);
        if (item.Load(r->Paragraph, r->Item))
            TOrderItemForm::Show(item, this);
        LoadOrderItems();
        return;
    }
    TFormReg_NakazEd editor(*m_orderPtr, this);
    editor.SetStore([this] { return storeOrder(); });
    if (editor.exec() != QDialog::Accepted) {
        m_orderPtr->Load(m_institution, CurrentGroup(), CurrentOrder());
        return;
    }
    const int order = m_orderPtr->Order();
    LoadOrders();
    LocateOrder(order);
}

void TOrderForm::DeleteCommand() {
    if (!loadCurrentOrder())
        return;
    const QString number = m_orderPtr->Number();
    if (m_itemAction) {
        const TOrderItemRow* r = CurrentItemRow();
        if (!r)
            return;
        if (m_orderPtr->Signed()) {
            ShowInfo(tr("Наказ №") + number + tr(" підписаний.\r\n") + tr("Видалення пунктів що він містить неможливе."));
            return;
        }
        TOrderItem item(*m_orderPtr);
        if (!item.Load(r->Paragraph, r->Item))
            return;
        const int answer = MessageDialog(tr("Вилучення пункту наказу №") + item.OrderNumber() + QStringLiteral("\r\n") +
                                             tr("При введенні цього пункту були введенні записи у картки працівників (посади, "
                                                "атестація, відпустки, тощо)\r\n") +
                                             tr("Вилучити записи внесені наказом?"),
                                         TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, 0,
                                         TMsgDlgBtn::mbNo);
        if (answer != mrYes && answer != mrNo)
            return;
        if (!item.Delete(answer == mrYes, true) && !item.LastError().isEmpty())
            ShowError(item.LastError());
        LoadOrderItems();
        UpdateActionStates();
        return;
    }
    if (m_orderPtr->Signed()) {
        ShowInfo(tr("Наказ №") + number + tr(" підписаний.\r\n") + tr("Видалення наказу неможливе."));
        return;
    }
    const int answer = MessageDialog(tr("Вилучення наказу №") + number + QStringLiteral("\r\n") +
                                         tr("При введенні наказу були введенні записи у картки працівників (посади, атестація, "
                                            "відпустки, тощо)\r\n") +
                                         tr("Вилучити записи внесені наказом?"),
                                     TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, 0,
                                     TMsgDlgBtn::mbNo);
    if (answer != mrYes && answer != mrNo)
        return;
    if (!m_orderPtr->Delete(answer == mrYes, true) && !m_orderPtr->LastError().isEmpty())
        ShowError(m_orderPtr->LastError());
    m_orderPtr->Clear();
    m_orderPtr->SetDatabase(m_db);
    m_orderPtr->SetInstitution(m_institution);
    LoadOrders();
    UpdateActionStates();
}

void TOrderForm::ViewItem() {
    if (!loadCurrentOrder())
        return;
    const TOrderItemRow* r = CurrentItemRow();
    if (!r)
        return;
    if (m_formAction == 1) {
        m_selected = std::make_unique<TOrderItem>(*m_orderPtr);
        if (m_selected->Load(r->Paragraph, r->Item)) {
            m_selected->Existing = true;
            accept();
        } else {
            m_selected.reset();
        }
        return;
    }
    TOrderItem item(*m_orderPtr);
    if (item.Load(r->Paragraph, r->Item))
        TOrderItemForm::Show(item, this);
    LoadOrderItems();
}

void TOrderForm::SelectCommand() {
    if (m_itemAction) {
        ViewItem();
        return;
    }
    if (m_formAction != 1) {
        EditCommand();
        return;
    }
    if (!loadCurrentOrder())
        return;
    if (m_orderPtr->Signed()) {
        ShowInfo(tr("Наказ №") + m_orderPtr->Number() + tr(" підписаний.\r\n") + tr("Змінити або додати до нього пункти неможливо."));
        return;
    }
    m_selected.reset();
    accept();
}

void TOrderForm::PrintOrder() {
    if (!loadCurrentOrder())
        return;
    TOrderDocument doc(*m_orderPtr);
    if (!doc.Print(1))
        ShowError(tr("Наказ не вдалося надрукувати"));
}

void TOrderForm::MergeItems() {
    const TOrderItemRow* r = CurrentItemRow();
    if (!r || !loadCurrentOrder())
        return;
    MergeWorkerItems(m_db, {m_orderPtr->Key(), r->Paragraph, r->Item});
    LoadOrderItems();
    UpdateActionStates();
}

void TOrderForm::SaveItemText() {
    const TOrderItemRow* r = CurrentItemRow();
    if (!r || !loadCurrentOrder())
        return;
    TOrderItem item(*m_orderPtr);
    if (item.Load(r->Paragraph, r->Item))
        item.SaveText();
    LoadOrderItems();
}

bool TOrderForm::itemTextsTyped() const {
    return !m_paragraph->text().isEmpty() || !m_note->text().isEmpty() || !m_lastName->text().isEmpty();
}

bool TOrderForm::itemMatches(const QString& paragraphName, const QString& text) const {
    return FilterTextMatches(m_paragraph->text(), paragraphName) && FilterTextMatches(m_note->text(), text) &&
           FilterTextMatches(m_lastName->text(), text);
}

void TOrderForm::SetAllOrders(bool on) {
    if (on)
        m_allItems = LoadInstitutionItems(m_db, m_institution);
    else
        m_allItems.clear();
    if (!on)
        LoadRegistries();
    ApplyFilters();
}

void TOrderForm::ChangeInstitution() {
    TInstitutionKey chosen = m_institution;
    if (!TInstitutionUtil::Select(chosen) || chosen.IsEmpty())
        return;
    SetInstitution(chosen);
}

void TOrderForm::SetInstitution(const TInstitutionKey& institution) {
    m_institution = institution;
    if (m_formAction == 1) {
        m_orderPtr->Clear();
        m_orderPtr->SetDatabase(m_db);
    } else {
        m_ownOrder = TOrder(m_db, m_institution);
    }
    m_orderPtr->SetInstitution(m_institution);
    setCaption();
    if (m_allOrders->isChecked())
        m_allItems = LoadInstitutionItems(m_db, m_institution);
    m_loading = true;
    m_orders.clear();
    m_items.clear();
    m_ordersGrid->setRowCount(0);
    m_itemsGrid->setRowCount(0);
    m_loading = false;
    LoadRegistries();
}

namespace {

// Values before empty ones; texts by the Ukrainian alphabet without regard to case.
int compareTexts(const QString& a, const QString& b) {
    if (a.isEmpty() != b.isEmpty())
        return a.isEmpty() ? 1 : -1;
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Ukrainian, QLocale::Ukraine)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        return c;
    }();
    return collator.compare(a, b);
}

int compareDates(const QDate& a, const QDate& b) {
    if (a.isValid() != b.isValid())
        return a.isValid() ? -1 : 1;
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareInts(int a, int b) { return a < b ? -1 : (b < a ? 1 : 0); }

template <typename Row, typename Compare>
void sortRows(QList<Row>& rows, bool ascending, Compare compare) {
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        const int c = compare(a, b);
        return ascending ? c < 0 : c > 0;
    });
}

} // namespace

void TOrderForm::sortGroups() {
    sortRows(m_groups, m_groupSort.ascending, [this](const TOrderGroupRow& a, const TOrderGroupRow& b) {
        return m_groupSort.column == 1 ? compareTexts(a.Name, b.Name) : compareInts(a.Id, b.Id);
    });
}

void TOrderForm::sortOrders() {
    sortRows(m_orders, m_orderSort.ascending, [this](const TOrderRow& a, const TOrderRow& b) {
        switch (m_orderSort.column) {
        case 1:
            return compareDates(a.Date, b.Date);
        case 2:
            return compareInts(a.Signed, b.Signed);
        case 3:
            return compareTexts(a.Note, b.Note);
        default:
            return compareInts(a.Order, b.Order);
        }
    });
}

void TOrderForm::sortItems() {
    sortRows(m_items, m_itemSort.ascending, [this](const TOrderItemRow& a, const TOrderItemRow& b) {
        switch (m_itemSort.column) {
        case 1:
            return compareTexts(a.ParagraphName, b.ParagraphName);
        case 2:
            return compareInts(a.Item, b.Item);
        case 3:
            return compareTexts(a.Text, b.Text);
        default: {
            const int c = compareInts(a.Paragraph, b.Paragraph);
            return c != 0 ? c : compareInts(a.Item, b.Item);
        }
        }
    });
}

void TOrderForm::fillGroups() {
    m_registryGrid->setRowCount(int(m_groups.size()));
    for (int i = 0; i < m_groups.size(); ++i)
        fill(m_registryGrid, i, {QString::number(m_groups[i].Id), m_groups[i].Name});
}

void TOrderForm::fillOrders() {
    m_ordersGrid->setRowCount(int(m_orders.size()));
    for (int i = 0; i < m_orders.size(); ++i) {
        const TOrderRow& r = m_orders[i];
        fill(m_ordersGrid, i,
             {r.Number, r.Date.isValid() ? r.Date.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
              r.Signed ? tr("підписаний") : tr("непідписаний"), r.Note});
    }
}

void TOrderForm::fillItems() {
    m_itemsGrid->setRowCount(int(m_items.size()));
    int previousParagraph = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        const TOrderItemRow& r = m_items[i];
        const bool first = r.Paragraph != previousParagraph;
        previousParagraph = r.Paragraph;
        fill(m_itemsGrid, i,
             {first ? QString::number(r.Paragraph) : QString(), first ? r.ParagraphName : QString(), QString::number(r.Item),
              r.Text});
    }
}

void TOrderForm::SortGrid(QTableWidget* grid, int column) {
    SortState& state = grid == m_registryGrid ? m_groupSort : (grid == m_ordersGrid ? m_orderSort : m_itemSort);
    if (state.column == column) {
        state.ascending = !state.ascending;
    } else {
        state.column = column;
        state.ascending = true;
    }
    grid->horizontalHeader()->setSortIndicator(column, state.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // The cursor stays on its row; the lists below it are not reloaded.
    m_loading = true;
    if (grid == m_registryGrid) {
        const int group = CurrentGroup();
        sortGroups();
        fillGroups();
        LocateGroup(group);
    } else if (grid == m_ordersGrid) {
        const int order = CurrentOrder();
        sortOrders();
        fillOrders();
        LocateOrder(order);
    } else {
        const TOrderItemRow* r = CurrentItemRow();
        const int paragraph = r ? r->Paragraph : -1, item = r ? r->Item : -1;
        sortItems();
        fillItems();
        LocateItem(paragraph, item);
    }
    m_loading = false;
}

} // namespace vc::orders

#include "moc_OrderForm.cpp"

#include "orders/ui/OrderEditors.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "orders/OrderItemUtil.h"
#include "orders/OrderLinks.h"
#include "orders/print/OrderDocument.h"
#include "orders/OrderText.h"
#include "core/files/IniFile.h"
#include "core/keys/KeyParams.h"
#include "shell/settingsui/PrgTuningData.h"
#include "orders/DicOrderItem.h"
#include "orders/ui/OrderDictionaries.h"
#include "orders/ui/OrderKindEditors.h"
#include "orders/ui/OrderListGrid.h"
#include "shell/forms/FormStorage.h"
#include "office/grid/GridToExcel.h"
#include "core/rules/RecordRights.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/DialogButtons.h"
#include "shell/widgets/DateEdit.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QHash>
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>
#include <QTreeWidget>
#include <QStackedWidget>
#include <QGridLayout>
#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QToolButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::orders {

namespace {

void setRow(QTableWidget* grid, int row, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c)
        grid->setItem(row, c, new QTableWidgetItem(cells[c]));
}


} // namespace

// --- TFormReg_NakazEd

TFormReg_NakazEd::TFormReg_NakazEd(TOrder& order, QWidget* parent) : TFParentEd(parent), m_order(order) {
    setObjectName(QStringLiteral("FormReg_NakazEd"));
    setWindowTitle(tr("Реєстр наказів"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_shownNumber = order.Number();
    m_number = new QLineEdit(m_shownNumber);
    m_number->setObjectName(QStringLiteral("NumberEdit"));
    m_number->setMaxLength(20);
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("DateEdit"));
    m_date->setDate(order.OrderDate());
    m_sign = new QComboBox;
    m_sign->setObjectName(QStringLiteral("SignBox"));
    m_sign->addItems({tr("непідписаний"), tr("підписаний")});
    m_sign->setCurrentIndex(order.Signed() ? 1 : 0);
    m_note = new QLineEdit(order.Note());
    m_note->setObjectName(QStringLiteral("NoteEdit"));
    m_note->setMaxLength(250);
    form->addRow(tr("№ наказу"), m_number);
    form->addRow(tr("Дата наказу"), m_date);
    form->addRow(tr("Підпис"), m_sign);
    form->addRow(tr("Примітка"), m_note);
    top->addLayout(form);
    const TDialogButtons buttons = AddDialogButtons(top);
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            if (Save() && (!m_store || m_store()))
                accept();
        });
    });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, sizeHint().height());
}

bool TFormReg_NakazEd::Save() {
    if (!AcceptTypedDate(m_date))
        return false;
    // an order without a date is no order: its items and records take their date from it
    if (!m_date->date().isValid()) {
        ShowError(tr("Не заповнена дата наказу. Наказ не збережено."));
        m_date->setFocus();
        return false;
    }
    if (m_sign->currentIndex() == 1 && m_order.Empty()) {
        ShowError(tr("Наказ, що ви редагуєте нічого не містить, тому підписати його неможливо"));
        m_sign->setCurrentIndex(0);
        m_sign->setFocus();
        return false;
    }
    // The number as shown ("15/к" of a group whose abbreviation brings its own separator) is
    // kept as it is; a number typed is a whole number, alone or with the group's abbreviation.
    const QString typed = m_number->text().trimmed();
    if (typed != m_shownNumber.trimmed()) {
        static const QRegularExpression leading(QStringLiteral("^(\\d{1,9})(.*)$"));
        const QRegularExpressionMatch m = leading.match(typed);
        TOrder probe(m_order);
        probe.SetNumberId(m.hasMatch() ? m.captured(1).toInt() : 1);
        const QString composed = probe.Number();
        if (!m.hasMatch() || (!m.captured(2).trimmed().isEmpty() && typed != composed)) {
            probe.SetNumberId(std::max(m_order.NumberId(), 1));
            ShowError(tr("Номер наказу має бути цілим числом, самим або зі скороченням групи наказів, наприклад «%1».")
                          .arg(probe.Number()));
            m_number->setFocus();
            return false;
        }
        m_order.SetNumberId(m.captured(1).toInt());
    }
    m_order.SetOrderDate(m_date->date());
    m_order.SetSigned(m_sign->currentIndex() == 1);
    m_order.SetNote(m_note->text().trimmed());
    return true;
}

// --- TDicOrderItemsForm

namespace {

// Tree node data: the level (0 group, 1 type, 2 kind) and the key.
enum { kLevelRole = Qt::UserRole, kGroupRole, kTypeRole, kKindRole };

QComboBox* filterCombo(const char* name) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(14);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

void setItems(QComboBox* box, const QStringList& items) {
    const QString text = box->currentText();
    const QSignalBlocker b(box);
    box->clear();
    box->addItem(QString());
    box->addItems(items);
    box->setEditText(text);
}

} // namespace

TDicOrderItemsForm::TDicOrderItemsForm(db::Database& db, int group, const QStringList& forms, QWidget* parent, bool selectMode)
    : TFParent(parent), m_db(db), m_group(group), m_selectMode(selectMode) {
    setObjectName(QStringLiteral("DicOrderItemsForm"));
    setWindowTitle(tr("Вид наказу"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    const auto command = [this, bar](const QString& caption, const char* name, const QKeySequence& key, auto run) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        if (!key.isEmpty())
            b->setToolTip(key.toString(QKeySequence::NativeText));
        bar->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, run] { RunGuarded(this, [this, run] { (this->*run)(); }); });
        if (!key.isEmpty()) {
            auto* shortcut = new QShortcut(key, this);
            connect(shortcut, &QShortcut::activated, b, &QPushButton::click);
        }
        return b;
    };
    if (!selectMode) {
        command(tr("Новий"), "NewButton", QKeySequence(Qt::Key_F7), &TDicOrderItemsForm::NewKind);
        command(tr("Копія"), "CopyButton", QKeySequence(Qt::Key_F5), &TDicOrderItemsForm::CopyKind);
        command(tr("Змінити"), "EditButton", QKeySequence(Qt::Key_F4), &TDicOrderItemsForm::EditKind);
        command(tr("Вилучити"), "DeleteButton", QKeySequence(Qt::Key_F8), &TDicOrderItemsForm::DeleteKind);
    }
    command(tr("Друк"), "PrintButton", QKeySequence(Qt::Key_F11), &TDicOrderItemsForm::Print);
    command(tr("Скасувати фільтр"), "ClearFilterButton", QKeySequence(Qt::Key_F9), &TDicOrderItemsForm::ClearFilter);
    m_viewButton = new QPushButton(tr("Дерево"));
    m_viewButton->setObjectName(QStringLiteral("ViewModeButton"));
    m_viewButton->setAutoDefault(false);
    bar->addWidget(m_viewButton);
    bar->addStretch(1);
    top->addLayout(bar);

    auto* filter = new QGridLayout;
    m_groupFilter = filterCombo("GroupFilterBox");
    m_typeFilter = filterCombo("TypeFilterBox");
    m_subTypeFilter = filterCombo("SubTypeFilterBox");
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("KindEdit"));
    m_name->setMaxLength(140);
    m_kzotFilter = new QLineEdit;
    m_kzotFilter->setObjectName(QStringLiteral("KzotFilterEdit"));
    m_kzotFilter->setMaxLength(140);
    m_textFilter = new QLineEdit;
    m_textFilter->setObjectName(QStringLiteral("TextFilterEdit"));
    m_textFilter->setMaxLength(140);
    m_usage = new QComboBox;
    m_usage->setObjectName(QStringLiteral("UsageBox"));
    m_usage->addItems({QString(), tr("часто"), tr("часто та середньо"), tr("часто, середньо та рідко")});
    auto* groupLabel = new QLabel(tr("Реєстр наказів"));
    // A "..." beside a filter control picks its value from the dictionary (Ctrl+F1 in the
    // control presses it); a choice goes into the control and filters.
    const auto withPick = [this](QWidget* control, const char* name, std::function<QString()> pick) {
        auto* holder = new QWidget;
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        row->addWidget(control, 1);
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QStringLiteral("..."));
        button->setToolTip(tr("Вибрати (Ctrl+F1)"));
        row->addWidget(button);
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), control);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, button, &QToolButton::click);
        connect(button, &QToolButton::clicked, this, [this, control, pick] {
            RunGuarded(this, [&] {
                const QString chosen = pick();
                if (chosen.isEmpty())
                    return;
                if (auto* box = qobject_cast<QComboBox*>(control))
                    box->setEditText(chosen);
                else if (auto* line = qobject_cast<QLineEdit*>(control))
                    line->setText(chosen);
                ApplyFilter();
            });
        });
        return holder;
    };
    // The group whose name begins with the group filter's text; -1 (picked first) for none.
    const auto groupOfFilter = [this]() -> int {
        const QString text = m_groupFilter->currentText().trimmed();
        if (text.isEmpty() && !m_selectMode)
            return -1;
        if (m_selectMode && m_group > 0)
            return m_group;
        for (const Row& r : std::as_const(m_rows))
            if (r.line.groupName.startsWith(text, Qt::CaseInsensitive))
                return r.group;
        return -1;
    };
    QWidget* groupPick = withPick(m_groupFilter, "GroupPickButton", [this] {
        const QString before = OrderDictionaryChoice().RegistryName;
        OrderDictionaryChoice().RegistryName.clear();
        const QString chosen = TFormDic_Gr_Nakaz::SelectRegistryName(this);
        if (chosen.isEmpty())
            OrderDictionaryChoice().RegistryName = before;
        return chosen;
    });
    const auto typePick = [this, groupOfFilter](bool topLevel) {
        return [this, groupOfFilter, topLevel] {
            OrderDictionaryChoice().TypeName.clear();
            OrderDictionaryChoice().TypeId = -1;
            TFormDic_Gr_Pitan::SelectTypeName(groupOfFilter(), topLevel, this);
            return OrderDictionaryChoice().TypeId == -1 ? QString() : OrderDictionaryChoice().TypeName;
        };
    };
    filter->addWidget(groupLabel, 0, 0);
    filter->addWidget(groupPick, 0, 1);
    filter->addWidget(new QLabel(tr("Тип наказу")), 0, 2);
    filter->addWidget(withPick(m_typeFilter, "TypePickButton", typePick(true)), 0, 3);
    filter->addWidget(new QLabel(tr("Група наказу")), 0, 4);
    filter->addWidget(withPick(m_subTypeFilter, "SubTypePickButton", typePick(false)), 0, 5);
    filter->addWidget(new QLabel(tr("Вид наказу")), 1, 0);
    filter->addWidget(m_name, 1, 1);
    filter->addWidget(new QLabel(tr("Стаття КЗоТ")), 1, 2);
    filter->addWidget(withPick(m_kzotFilter, "KzotPickButton", [this] {
        const TPickResult r = PickFromDictionary(QStringLiteral("TFormDic_Kzot"), m_kzotFilter->text(), this);
        return r.chosen ? r.name : QString();
    }), 1, 3);
    filter->addWidget(new QLabel(tr("Текст в наказі")), 1, 4);
    filter->addWidget(withPick(m_textFilter, "TextPickButton", [this] { return TFormDic_Txt_Nakaz::SelectOrderText(this); }), 1, 5);
    filter->addWidget(new QLabel(tr("Використання")), 1, 6);
    filter->addWidget(m_usage, 1, 7);
    filter->setColumnStretch(1, 1);
    filter->setColumnStretch(3, 1);
    filter->setColumnStretch(5, 1);
    top->addLayout(filter);
    // A picker offers the kinds of its group alone.
    groupLabel->setVisible(!selectMode);
    groupPick->setVisible(!selectMode);

    auto* split = new QSplitter(Qt::Horizontal);
    m_views = new QStackedWidget;
    m_grid = OrderListGrid(QStringLiteral("DBGrid1"),
                           {tr("Реєстр наказів"), tr("Тип наказу"), tr("Вид наказу"), tr("Стаття КЗоТ"), tr("Зразок")}, this, true);
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_views->addWidget(m_grid);
    m_views->addWidget(m_tree);
    split->addWidget(m_views);
    auto* samplePanel = new QWidget;
    auto* sl = new QVBoxLayout(samplePanel);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(new QLabel(tr("Зразок наказу")));
    m_sample = new QPlainTextEdit;
    m_sample->setObjectName(QStringLiteral("SampleMemo"));
    m_sample->setReadOnly(true);
    sl->addWidget(m_sample, 1);
    split->addWidget(samplePanel);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    top->addWidget(split, 1);
    const TDialogButtons buttons = AddDialogButtons(top, tr("Вибрати"));
    buttons.ok->setVisible(selectMode);
    if (!selectMode)
        buttons.cancel->setText(tr("Закрити"));
    connect(buttons.ok, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Choose(); }); });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* byValue = new QAction(tr("Фільтрувати за значенням"), this);
    byValue->setObjectName(QStringLiteral("FilterByValueAction"));
    connect(byValue, &QAction::triggered, this, [this] { RunGuarded(this, [this] { FilterByValue(); }); });
    m_grid->addAction(byValue);
    m_tree->addAction(byValue);
    const auto pickOrEdit = [this] {
        RunGuarded(this, [this] {
            if (m_selectMode)
                Choose();
            else
                EditKind();
        });
    };
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, pickOrEdit);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this, pickOrEdit](QTreeWidgetItem* node) {
        if (node && node->data(0, kLevelRole).toInt() == 2)
            pickOrEdit();
    });
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        m_sample->setPlainText(row >= 0 && m_grid->item(row, 4) ? m_grid->item(row, 4)->text() : QString());
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { treeNodeChosen(); });
    connect(m_viewButton, &QPushButton::clicked, this, [this] { SetTreeView(!TreeView()); });
    for (QLineEdit* e : {m_name, m_kzotFilter, m_textFilter})
        connect(e, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    connect(m_usage, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
    // A change of the group refills the types, sub-types and kinds offered; of the type, the
    // sub-types.
    connect(m_groupFilter, &QComboBox::currentTextChanged, this, [this] {
        fillFilterLists(1);
        ApplyFilter();
    });
    connect(m_typeFilter, &QComboBox::currentTextChanged, this, [this] {
        fillFilterLists(2);
        ApplyFilter();
    });
    connect(m_subTypeFilter, &QComboBox::currentTextChanged, this, [this] { ApplyFilter(); });

    for (const QString& f : forms)
        if (!f.trimmed().isEmpty())
            m_forms << f.trimmed();
    reload();
    fillFilterLists(0);
    resize(1040, 580);
    // The layout kept between showings: the grid's columns, the view (table or tree) and the
    // width of the sample panel.
    TFormStorage& storage = FormStorage1();
    storage.AddGrid(m_grid);
    storage.AddValue(QStringLiteral("TreeView"), [this] { return TreeView() ? QStringLiteral("1") : QStringLiteral("0"); },
                     [this](const QString& v) { SetTreeView(v == QLatin1String("1")); });
    storage.AddValue(QStringLiteral("SampleWidth"), [split] { return QString::number(split->sizes().value(1)); },
                     [split](const QString& v) {
                         const int width = v.toInt();
                         const QList<int> sizes = split->sizes();
                         if (width > 0 && sizes.size() == 2)
                             split->setSizes({std::max(sizes[0] + sizes[1] - width, 100), width});
                     });
}

void TDicOrderItemsForm::reload() {
    m_rows.clear();
    for (const TDicOrderKindLine& l : kinds::List(m_db, m_group, !m_selectMode)) {
        bool fits = m_forms.isEmpty();
        for (const QString& n : m_forms)
            fits = fits || l.forms.contains(n, Qt::CaseInsensitive);
        if (!fits)
            continue;
        m_rows.append(Row{l.registry, l.paragraph, l.item,
                          {l.groupName, l.subTypeName.isEmpty() ? l.typeName : l.typeName + QStringLiteral(" / ") + l.subTypeName,
                           l.kindName, l.kzot, l.sample},
                          l.forms, l.ratio, l});
    }
    ApplyFilter();
}

void TDicOrderItemsForm::fillFilterLists(int from) {
    QStringList groups, types, subTypes;
    for (const Row& r : std::as_const(m_rows)) {
        if (!groups.contains(r.line.groupName))
            groups << r.line.groupName;
        if (!FilterTextMatches(m_groupFilter->currentText(), r.line.groupName))
            continue;
        if (!r.line.typeName.isEmpty() && !types.contains(r.line.typeName))
            types << r.line.typeName;
        if (!FilterTextMatches(m_typeFilter->currentText(), r.line.typeName))
            continue;
        if (!r.line.subTypeName.isEmpty() && !subTypes.contains(r.line.subTypeName))
            subTypes << r.line.subTypeName;
    }
    if (from <= 0)
        setItems(m_groupFilter, groups);
    if (from <= 1)
        setItems(m_typeFilter, types);
    setItems(m_subTypeFilter, subTypes);
}

void TDicOrderItemsForm::ApplyFilter() {
    if (m_filtering)
        return;
    m_filtering = true;
    int key[3] = {-1, -1, -1};
    currentKey(key);
    m_grid->setRowCount(0);
    m_shown.clear();
    const int usage = m_usage->currentIndex();
    for (const Row& r : std::as_const(m_rows)) {
        const bool kind = r.kind > 0;
        if (!m_name->text().isEmpty() && (!kind || !FilterTextMatches(m_name->text(), r.line.kindName)))
            continue;
        if (!FilterTextMatches(m_groupFilter->currentText(), r.line.groupName) ||
            !FilterTextMatches(m_typeFilter->currentText(), r.line.typeName) ||
            !FilterTextMatches(m_subTypeFilter->currentText(), r.line.subTypeName))
            continue;
        if (!m_kzotFilter->text().isEmpty() && (!kind || !FilterTextMatches(m_kzotFilter->text(), r.line.kzot)))
            continue;
        if (!m_textFilter->text().isEmpty() && (!kind || !FilterTextMatches(m_textFilter->text(), r.line.sample)))
            continue;
        if (usage > 0) {
            const int ratio = r.ratio.isNull() ? -1 : r.ratio.toInt();
            if ((usage == 1 && ratio != 2) || (usage == 2 && ratio < 1) || (usage == 3 && !(r.ratio.isNull() || ratio >= 0)))
                continue;
        }
        m_shown << &r;
        const int n = m_grid->rowCount();
        m_grid->insertRow(n);
        setRow(m_grid, n, r.cells);
        m_grid->item(n, 0)->setData(Qt::UserRole, r.group);
        m_grid->item(n, 1)->setData(Qt::UserRole, r.type);
        m_grid->item(n, 2)->setData(Qt::UserRole, r.kind);
    }
    Locate(key[0], key[1], key[2]);
    if (m_grid->currentRow() < 0 && m_grid->rowCount() > 0)
        m_grid->selectRow(0);
    rebuildTree();
    m_filtering = false;
}

void TDicOrderItemsForm::ClearFilter() {
    m_filtering = true;
    for (QLineEdit* e : {m_name, m_kzotFilter, m_textFilter})
        e->clear();
    for (QComboBox* b : {m_groupFilter, m_typeFilter, m_subTypeFilter}) {
        b->setCurrentIndex(0);
        b->setEditText(QString());
    }
    m_usage->setCurrentIndex(0);
    m_filtering = false;
    fillFilterLists(0);
    ApplyFilter();
}

const TDicOrderItemsForm::Row* TDicOrderItemsForm::rowOfKey(int group, int type, int kind) const {
    for (const Row* r : m_shown)
        if (r->group == group && (type < 0 || r->type == type) && (kind < 0 || r->kind == kind))
            return r;
    return nullptr;
}

void TDicOrderItemsForm::rebuildTree() {
    const QSignalBlocker blocker(m_tree);
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    QHash<int, QTreeWidgetItem*> groups;
    QHash<QPair<int, QString>, QTreeWidgetItem*> types, subTypes;
    const auto node = [](QTreeWidgetItem* parent, const QString& text, int level, int g, int t, int k) {
        auto* item = new QTreeWidgetItem(parent, {text});
        item->setData(0, kLevelRole, level);
        item->setData(0, kGroupRole, g);
        item->setData(0, kTypeRole, t);
        item->setData(0, kKindRole, k);
        return item;
    };
    for (const Row* r : std::as_const(m_shown)) {
        QTreeWidgetItem*& g = groups[r->group];
        if (!g) {
            g = new QTreeWidgetItem(m_tree, {r->line.groupName});
            g->setData(0, kLevelRole, 0);
            g->setData(0, kGroupRole, r->group);
            g->setData(0, kTypeRole, -1);
            g->setData(0, kKindRole, -1);
        }
        // a sub-type under its type's node, made when the type has none yet
        QTreeWidgetItem*& t = types[{r->group, r->line.typeName}];
        if (!t)
            t = node(g, r->line.typeName, 1, r->group, r->line.subTypeName.isEmpty() ? r->type : -1, -1);
        QTreeWidgetItem* owner = t;
        if (!r->line.subTypeName.isEmpty()) {
            QTreeWidgetItem*& st = subTypes[{r->group, r->line.typeName + QLatin1Char('\n') + r->line.subTypeName}];
            if (!st)
                st = node(t, r->line.subTypeName, 1, r->group, r->type, -1);
            owner = st;
        } else if (t->data(0, kTypeRole).toInt() < 0) {
            t->setData(0, kTypeRole, r->type);
        }
        if (r->kind > 0)
            node(owner, r->line.kindName, 2, r->group, r->type, r->kind);
    }
    m_tree->expandAll();
    m_tree->setUpdatesEnabled(true);
    // the node of the table's current row
    int key[3] = {-1, -1, -1};
    if (currentKey(key)) {
        QTreeWidgetItemIterator it(m_tree);
        for (; *it; ++it)
            if ((*it)->data(0, kGroupRole).toInt() == key[0] && (*it)->data(0, kTypeRole).toInt() == key[1] &&
                (*it)->data(0, kKindRole).toInt() == (key[2] > 0 ? key[2] : -1)) {
                m_tree->setCurrentItem(*it);
                break;
            }
    }
}

void TDicOrderItemsForm::treeNodeChosen() {
    QTreeWidgetItem* n = m_tree->currentItem();
    if (!n)
        return;
    const int level = n->data(0, kLevelRole).toInt();
    const int g = n->data(0, kGroupRole).toInt(), t = n->data(0, kTypeRole).toInt(), k = n->data(0, kKindRole).toInt();
    // the table follows: a kind's row, or the first row of the group or type
    if (const Row* r = rowOfKey(g, level >= 1 ? t : -1, level == 2 ? k : -1))
        Locate(r->group, r->type, r->kind);
    m_sample->setPlainText(level == 2 && rowOfKey(g, t, k) ? rowOfKey(g, t, k)->line.sample : QString());
}

void TDicOrderItemsForm::SetTreeView(bool tree) {
    m_views->setCurrentWidget(tree ? static_cast<QWidget*>(m_tree) : static_cast<QWidget*>(m_grid));
    m_viewButton->setText(tree ? tr("Таблиця") : tr("Дерево"));
    if (tree)
        rebuildTree();
    (tree ? static_cast<QWidget*>(m_tree) : static_cast<QWidget*>(m_grid))->setFocus();
}

bool TDicOrderItemsForm::TreeView() const { return m_views->currentWidget() == m_tree; }

void TDicOrderItemsForm::FilterByValue() {
    if (TreeView()) {
        QTreeWidgetItem* n = m_tree->currentItem();
        if (!n)
            return;
        const int level = n->data(0, kLevelRole).toInt();
        if (level == 0)
            m_groupFilter->setEditText(n->text(0));
        else if (level == 1 && n->parent() && n->parent()->data(0, kLevelRole).toInt() == 1)
            m_subTypeFilter->setEditText(n->text(0));
        else if (level == 1)
            m_typeFilter->setEditText(n->text(0));
        else
            m_name->setText(n->text(0));
    } else {
        const int row = m_grid->currentRow(), column = m_grid->currentColumn();
        if (row < 0 || row >= m_shown.size())
            return;
        const Row& r = *m_shown[row];
        switch (column) {
        case 0: m_groupFilter->setEditText(r.line.groupName); break;
        case 1:
            m_typeFilter->setEditText(r.line.typeName);
            if (!r.line.subTypeName.isEmpty())
                m_subTypeFilter->setEditText(r.line.subTypeName);
            break;
        case 3: m_kzotFilter->setText(r.line.kzot); break;
        default: m_name->setText(r.line.kindName); break;
        }
    }
    ApplyFilter();
}

bool TDicOrderItemsForm::Print() {
    if (m_shown.isEmpty())
        return false;
    const int columns = m_grid->columnCount();
    VariantArray2D table(int(m_shown.size()) + 1, columns);
    for (int c = 0; c < columns; ++c)
        table.set(0, c, m_grid->horizontalHeaderItem(c)->text());
    for (int i = 0; i < m_shown.size(); ++i)
        for (int c = 0; c < columns; ++c)
            table.set(i + 1, c, m_shown[i]->cells.value(c));
    return ExportArraysToExcel({table}, {tr("Вид наказу")}, tr("Вид наказу"));
}

bool TDicOrderItemsForm::currentKey(int key[3]) const {
    const int row = m_grid->currentRow();
    if (row < 0 || !m_grid->item(row, 2))
        return false;
    for (int c = 0; c < 3; ++c)
        key[c] = m_grid->item(row, c)->data(Qt::UserRole).toInt();
    return true;
}

void TDicOrderItemsForm::Locate(int group, int type, int kind) {
    for (int i = 0; i < m_grid->rowCount(); ++i)
        if (m_grid->item(i, 0)->data(Qt::UserRole).toInt() == group && m_grid->item(i, 1)->data(Qt::UserRole).toInt() == type &&
            m_grid->item(i, 2)->data(Qt::UserRole).toInt() == kind) {
            m_grid->selectRow(i);
            return;
        }
}

bool TDicOrderItemsForm::Choose() {
    const int row = m_grid->currentRow();
    if (row < 0 || m_grid->item(row, 2)->data(Qt::UserRole).toInt() <= 0) {
        ShowInfo(tr("Треба вибрати пункт наказу!"));
        return false;
    }
    m_chosen[0] = m_grid->item(row, 0)->data(Qt::UserRole).toInt();
    m_chosen[1] = m_grid->item(row, 1)->data(Qt::UserRole).toInt();
    m_chosen[2] = m_grid->item(row, 2)->data(Qt::UserRole).toInt();
    accept();
    return true;
}

bool TDicOrderItemsForm::runEditor(TDicOrderKindRow& row, bool asNew) {
    if (!TDicOrderItemForm::Edit(m_db, row, asNew, this))
        return false;
    reload();
    Locate(row.registry, row.paragraph, row.item);
    return true;
}

bool TDicOrderItemsForm::NewKind() {
    int key[3] = {-1, -1, -1};
    TDicOrderKindRow row;
    if (currentKey(key)) {
        row.registry = key[0];
        row.paragraph = key[1];
    }
    return runEditor(row, true);
}

bool TDicOrderItemsForm::CopyKind() {
    int key[3] = {-1, -1, -1};
    TDicOrderKindRow row;
    if (!currentKey(key) || key[2] <= 0 || !kinds::Read(m_db, key[0], key[1], key[2], row)) {
        ShowInfo(tr("Треба вибрати пункт наказу!"));
        return false;
    }
    row.ratio = QVariant();
    return runEditor(row, true);
}

bool TDicOrderItemsForm::EditKind() {
    int key[3] = {-1, -1, -1};
    TDicOrderKindRow row;
    // A type without kinds: its names and parent in the type editor.
    if (currentKey(key) && key[2] <= 0 && key[1] > 0) {
        if (!CanChangeRecord(QString::number(key[1]), QString(), TRecordAction::Edit)) {
            ShowError(tr("Ви не маєте прав для зміни цього запису!"));
            return false;
        }
        TDicOrderParagraph type(m_db);
        if (!type.Load(key[0], key[1]))
            return false;
        TDicOrderParagraphForm editor(m_db, type, this); // stores the type on "Зберегти"
        if (editor.exec() != QDialog::Accepted)
            return false;
        reload();
        Locate(key[0], key[1], 0);
        return true;
    }
    if (!currentKey(key) || key[2] <= 0 || !kinds::Read(m_db, key[0], key[1], key[2], row)) {
        ShowInfo(tr("Треба вибрати пункт наказу!"));
        return false;
    }
    if (!CanChangeRecord(QString::number(key[2]), QString(), TRecordAction::Edit)) {
        ShowError(tr("Ви не маєте прав для зміни цього запису!"));
        return false;
    }
    return runEditor(row, false);
}

bool TDicOrderItemsForm::DeleteKind() {
    int key[3] = {-1, -1, -1};
    if (!currentKey(key) || (key[2] <= 0 && key[1] <= 0))
        return false;
    const int code = key[2] > 0 ? key[2] : key[1];
    if (!CanChangeRecord(QString::number(code), QString(), TRecordAction::Delete)) {
        ShowError(tr("Ви не маєте прав для зміни цього запису!"));
        return false;
    }
    if (!AskYesNo(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgBtn::mbNo))
        return false;
    if (!TDicOrderItem::Delete(m_db, key[0], key[1], key[2] > 0 ? key[2] : -1)) {
        ShowError(tr("Запис не вилучено."));
        return false;
    }
    const int row = m_grid->currentRow();
    reload();
    if (m_grid->rowCount() > 0)
        m_grid->selectRow(std::min(row, m_grid->rowCount() - 1));
    return true;
}

void TDicOrderItemsForm::ShowDictionary(db::Database& db, QWidget* parent) {
    TDicOrderItemsForm window(db, -1, {}, parent, false);
    window.exec();
}

bool TDicOrderItemsForm::SelectKind(db::Database& db, TDicOrderItem& kind, const QStringList& forms, int group, QWidget* parent) {
    TDicOrderItemsForm picker(db, group, forms, parent);
    if (kind.Loaded())
        picker.Locate(kind.Registry(), kind.Paragraph(), kind.Item());
    if (picker.exec() != QDialog::Accepted)
        return false;
    kind.SetDatabase(db);
    return kind.Load(picker.Group(), picker.Type(), picker.Kind());
}

// --- TOrderItemForm

void TOrderItemForm::Show(const TOrderItem& item, QWidget* parent) {
    if (!item.Loaded())
        return;
    TOrderItem shown;
    shown.SetValues(item);
    if (!shown.Load())
        return;
    TOrderItemForm editor(shown, parent);
    editor.exec();
}

TOrderItemForm::TOrderItemForm(TOrderItem& item, QWidget* parent) : TFParentEd(parent), m_item(item), m_order(item.OrderObject()) {
    setObjectName(QStringLiteral("OrderItemForm"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setWindowTitle(tr("Наказ №") + m_order.Number() + tr(" від ") + DateText(m_order.OrderDate()) +
                   (m_order.Signed() ? tr("  (підписаний)") : tr("  (непідписаний)")));
    auto* top = new QVBoxLayout(this);
    auto* split = new QSplitter(Qt::Vertical);
    const auto button = [](const QString& caption, const char* name, QBoxLayout* into) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        into->addWidget(b);
        return b;
    };

    auto* upper = new QWidget;
    auto* ul = new QVBoxLayout(upper);
    ul->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel;
    m_label->setObjectName(QStringLiteral("ItemLabel"));
    ul->addWidget(m_label);
    auto* textRow = new QHBoxLayout;
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("TextMemo"));
    textRow->addWidget(m_text, 1);
    auto* textButtons = new QVBoxLayout;
    textButtons->addWidget(new QLabel(tr("Додати")));
    QPushButton* reset = button(tr("Скинути"), "ResetTextButton", textButtons);
    QPushButton* templ = button(tr("&Шаблон"), "TemplateButton", textButtons);
    QPushButton* endingText = button(tr("Текст"), "EndingTextButton", textButtons);
    m_edit = button(tr("Змінити"), "EditFormsButton", textButtons);
    auto* moves = new QHBoxLayout;
    m_first = button(tr("<<"), "FirstButton", moves);
    m_prior = button(tr("<"), "PriorButton", moves);
    m_next = button(tr(">"), "NextButton", moves);
    m_last = button(tr(">>"), "LastButton", moves);
    textButtons->addLayout(moves);
    textButtons->addStretch(1);
    textRow->addLayout(textButtons);
    ul->addLayout(textRow, 1);
    split->addWidget(upper);

    auto* lower = new QWidget;
    auto* ll = new QVBoxLayout(lower);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(new QLabel(tr("Підстава:")));
    auto* basisRow = new QHBoxLayout;
    m_basis = new QPlainTextEdit;
    m_basis->setObjectName(QStringLiteral("BasisMemo"));
    basisRow->addWidget(m_basis, 1);
    auto* basisButtons = new QVBoxLayout;
    basisButtons->addWidget(new QLabel(tr("Додати")));
    QPushButton* resetBasis = button(tr("Скинути"), "ResetBasisButton", basisButtons);
    auto* numberRow = new QHBoxLayout;
    QPushButton* number = button(tr("Номер"), "NumberButton", numberRow);
    m_number = new QSpinBox;
    m_number->setObjectName(QStringLiteral("NumberEdit"));
    m_number->setRange(1, 100);
    numberRow->addWidget(m_number);
    basisButtons->addLayout(numberRow);
    QPushButton* basisText = button(tr("Підстава"), "BasisTextButton", basisButtons);
    auto* dateRow = new QHBoxLayout;
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("ZayavaDate"));
    m_date->setDate(m_order.OrderDate());
    dateRow->addWidget(m_date);
    QPushButton* date = button(tr("Дата"), "DateButton", dateRow);
    basisButtons->addLayout(dateRow);
    basisButtons->addStretch(1);
    basisRow->addLayout(basisButtons);
    ll->addLayout(basisRow, 1);
    split->addWidget(lower);
    top->addWidget(split, 1);

    // The worker strip: phrases of the item's workers.
    top->addWidget(new QLabel(tr("Додати в текст пункту або підстави")));
    auto* workers = new QHBoxLayout;
    m_workerBox = new QComboBox;
    m_workerBox->setObjectName(QStringLiteral("WorkerBox"));
    m_workerBox->setMinimumContentsLength(24);
    m_workerBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    workers->addWidget(m_workerBox, 1);
    m_phraseBox = new QComboBox;
    m_phraseBox->setObjectName(QStringLiteral("WorkerAddBox"));
    m_phraseBox->addItems({tr("ПІБ"), tr("Прізвище Ім'я Побатькові"), tr("посада та підрозділ"), tr("посада"), tr("особиста заява"),
                           tr("особисті заяви"), tr("з наказом ознайомлений"), tr("з наказом ознайомлений ПІБ")});
    m_phraseBox->setCurrentIndex(4);
    workers->addWidget(m_phraseBox, 1);
    m_withNumber = new QCheckBox(tr("з номером"));
    m_withNumber->setObjectName(QStringLiteral("WithNumberBox"));
    workers->addWidget(m_withNumber);
    m_addPhrase = button(tr("Додати"), "AddPhraseButton", workers);
    top->addLayout(workers);
    // The acting-duties sentence: the item's (first) worker absent, the chosen one acting.
    auto* duties = new QHBoxLayout;
    duties->addWidget(new QLabel(tr("Виконання обов'язків")));
    m_dutyBox = new QComboBox;
    m_dutyBox->setObjectName(QStringLiteral("DutyExecutionBox"));
    m_dutyBox->addItems({tr("на період відпустки"), tr("на час відсутності")});
    duties->addWidget(m_dutyBox);
    m_withPay = new QCheckBox(tr("З окладом, доплатою, надбавкою"));
    m_withPay->setObjectName(QStringLiteral("WithPayBox"));
    duties->addWidget(m_withPay);
    m_addDuty = button(tr("Додати"), "AddDutyButton", duties);
    duties->addStretch(1);
    top->addLayout(duties);
    connect(m_addDuty, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            const QString sentence = DutySentence();
            if (sentence.isEmpty())
                return;
            InsertAtCaret(sentence, m_text);
            m_basisLast = false;
            m_text->setFocus();
        });
    });

    auto* foot = new QHBoxLayout;
    QPushButton* print = button(tr("Наказ"), "PrintButton", foot);
    foot->addStretch(1);
    m_ok = button(tr("Зберегти"), "bOk", foot);
    m_ok->setToolTip(QStringLiteral("F2"));
    QPushButton* cancel = button(tr("Скасувати"), "bCancel", foot);
    cancel->setToolTip(QStringLiteral("Esc"));
    top->addLayout(foot);

    connect(endingText, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PickEndingText(); }); });
    connect(basisText, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PickBasisText(); }); });
    connect(date, &QPushButton::clicked, this, [this] { InsertDate(); });
    connect(m_addPhrase, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { AddWorkerPhrase(); }); });
    connect(m_phraseBox, &QComboBox::currentIndexChanged, this, [this](int at) { m_withNumber->setEnabled(at == 4); });
    m_text->installEventFilter(this);
    m_basis->installEventFilter(this);
    connect(reset, &QPushButton::clicked, this, [this] { m_text->clear(); });
    connect(resetBasis, &QPushButton::clicked, this, [this] { m_basis->clear(); });
    connect(templ, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { InsertTemplate(); }); });
    connect(number, &QPushButton::clicked, this, [this] { InsertNumber(); });
    connect(m_first, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { First(); }); });
    connect(m_prior, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Prior(); }); });
    connect(m_next, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Next(); }); });
    connect(m_last, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Last(); }); });
    connect(m_edit, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            storeCurrent();
            for (const int w : m_item.Workers())
                TOrderItemUtil::ShowEditForms(m_item, {m_item.Institution(), w}, this);
        });
    });
    connect(print, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            // The texts as edited here, saved or not.
            storeCurrent();
            TOrderDocument doc(m_order);
            QHash<QPair<int, int>, QPair<QString, QString>> edited;
            for (const Row& r : std::as_const(m_rows))
                edited.insert({r.paragraph, r.item}, {r.text, r.basis});
            doc.SetEditedTexts(edited);
            doc.Print(1);
        });
    });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            if (Save()) {
                m_closing = true;
                accept();
            }
        });
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    for (const TOrderItemRow& r : m_order.LoadItems())
        m_rows.append({r.Paragraph, r.Item, r.Text, r.Basis, r.Text, r.Basis});
    int start = m_rows.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].paragraph == item.Paragraph() && m_rows[i].item == item.Item())
            start = i;
    m_ok->setEnabled(!m_order.Signed());
    m_edit->setEnabled(!m_order.Signed());
    moveTo(start);
    m_text->setFocus();
    resize(900, 600);
}

bool TOrderItemForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn && (watched == m_text || watched == m_basis))
        m_basisLast = watched == m_basis;
    return TFParentEd::eventFilter(watched, e);
}

QPlainTextEdit* TOrderItemForm::lastMemo() const { return m_basisLast ? m_basis : m_text; }

void TOrderItemForm::PickEndingText() {
    db::Database* db = m_order.Database();
    if (!db)
        return;
    const QString text = TFormDic_Txt_Nakaz::SelectOrderText(this, dictionaries::GroupName(*db, m_order.Registry()));
    if (!text.isEmpty())
        InsertAtCaret(text, m_text);
    m_text->setFocus();
}

void TOrderItemForm::PickBasisText() {
    const QString text = TFormDic_Pidstava::SelectBasisText(QString(), this);
    if (!text.isEmpty())
        InsertAtCaret(text, m_basis);
    m_basisLast = true;
    m_basis->setFocus();
}

void TOrderItemForm::InsertDate() {
    QPlainTextEdit* memo = lastMemo();
    InsertAtCaret(m_date->date().toString(QStringLiteral("dd.MM.yyyy")) + tr("р."), memo);
    memo->setFocus();
}

void TOrderItemForm::SetWorkers(const QList<int>& ids, int add) {
    QList<int> all = ids;
    if (add > 0 && !all.contains(add))
        all << add;
    m_workers.clear();
    db::Database* db = m_order.Database();
    if (db && !all.isEmpty()) {
        const TInstitutionKey inst = m_order.Institution();
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        for (const int id : std::as_const(all)) {
            // The worker with the main post that is not dismissed; without one, the post left last.
            sql::Run(
                q,
                QStringLiteral(
                    "select first 1 kadr.fio, kadr.prizvische, kadr.imya, kadr.pobatkovi, kadr.sex, rabota.nazva_pos_shtat, "
                    "rabota.nazva_podr, rabota.nazva_pos from reg_kadr_pd kadr left join reg_kadr_rabota rabota on "
                    "(kadr.dic_oblast_id = rabota.dic_oblast_id and kadr.gruppa = rabota.gruppa and kadr.territoriy = "
                    "rabota.territoriy and kadr.nom_ustan = rabota.nom_ustan and kadr.reg_kadr_pd_id = rabota.reg_kadr_pd_id) "
                    "where kadr.dic_oblast_id = :r and kadr.gruppa = :g and kadr.territoriy = :t and kadr.nom_ustan = :u "
                    "and kadr.reg_kadr_pd_id = :w order by case when rabota.noviy = 'так' and rabota.stan_zapisi <> '2' "
                    "then 0 else 1 end, rabota.priyiom_date_off desc nulls last"),
                InstitutionKeyMap(inst, {{QStringLiteral("w"), id}}));
            if (q.next()) {
                WorkerRow w;
                w.id = id;
                w.fio = q.asString(QStringLiteral("FIO"));
                w.surname = q.asString(QStringLiteral("PRIZVISCHE"));
                w.name = q.asString(QStringLiteral("IMYA"));
                w.patronymic = q.asString(QStringLiteral("POBATKOVI"));
                w.post = q.asString(QStringLiteral("NAZVA_POS_SHTAT"));
                if (w.post.isEmpty())
                    w.post = q.asString(QStringLiteral("NAZVA_POS"));
                w.subdivision = q.asString(QStringLiteral("NAZVA_PODR"));
                w.woman = q.asString(QStringLiteral("SEX")).trimmed() == QStringLiteral("жіноча");
                m_workers << w;
            }
            q.close();
        }
        tr.commit();
    }
    const QSignalBlocker block(m_workerBox);
    m_workerBox->clear();
    int chosen = 0;
    for (int i = 0; i < m_workers.size(); ++i) {
        m_workerBox->addItem(m_workers[i].fio, m_workers[i].id);
        if (m_workers[i].id == add)
            chosen = i;
    }
    m_workerBox->setCurrentIndex(m_workers.isEmpty() ? -1 : chosen);
    const bool any = !m_workers.isEmpty();
    m_addPhrase->setEnabled(any);
    m_phraseBox->setEnabled(any);
    m_addDuty->setEnabled(any);
}

QString TOrderItemForm::WorkerPhrase(int choice) {
    const int at = m_workerBox->currentIndex();
    if (at < 0 || at >= m_workers.size())
        return {};
    const WorkerRow& w = m_workers[at];
    const QString date = m_date->date().toString(QStringLiteral("dd.MM.yyyy"));
    switch (choice) {
    case 0:
        return w.fio;
    case 1:
        return w.surname + QLatin1Char(' ') + w.name + QLatin1Char(' ') + w.patronymic;
    case 2:
        return w.post + QLatin1Char(' ') + w.subdivision;
    case 3:
        return w.post;
    case 4:
        if (m_withNumber->isChecked()) {
            const QString text = m_number->text() + tr(". Особиста заява ") + w.fio + tr(" від ") + date + tr("р.") + QStringLiteral("\r\n");
            m_number->setValue(m_number->value() + 1);
            return text;
        }
        return tr("Особиста заява ") + w.fio + tr(" від ") + date + tr("р.");
    case 5: {
        QStringList names;
        for (const WorkerRow& r : std::as_const(m_workers))
            names << r.fio;
        return tr("Особисті заяви ") + names.join(QStringLiteral(", "));
    }
    case 6:
        return w.woman ? tr("з наказом ознайомлена") : tr("з наказом ознайомлений");
    case 7:
        return (w.woman ? tr("з наказом ознайомлена ") : tr("з наказом ознайомлений ")) + w.fio;
    default:
        return {};
    }
}

QString TOrderItemForm::DutySentence() {
    db::Database* db = m_order.Database();
    const int at = m_workerBox->currentIndex();
    const QList<int> absent = m_item.Workers();
    if (!db || at < 0 || at >= m_workers.size() || absent.isEmpty())
        return {};
    // The texts of the settings window; the built-in ones while they are blank.
    const IniFile ini(settingsui::LayoutIniPath());
    const QString section = QString::fromLatin1(settingsui::kNakazSection);
    const int which = m_dutyBox->currentIndex() == 0 ? 0 : 1;
    QString pattern = settingsui::DecodeLines(ini.readString(section, which == 0 ? QStringLiteral("ChargeVacation") : QStringLiteral("ChargeMissing")));
    if (pattern.trimmed().isEmpty())
        pattern = TOrderText::DefaultChargeTemplate(which);
    const TInstitutionKey inst = m_order.Institution();
    const QString join = QStringLiteral(
        "left join reg_kadr_rabota r on (p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa and p.territoriy = r.territoriy "
        "and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id and r.noviy = 'так' and r.stan_zapisi <> '2') "
        "where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u and p.reg_kadr_pd_id = :w");
    const auto params = [&](int worker) { return InstitutionKeyMap(inst, {{QStringLiteral("w"), worker}}); };
    TOrderText engine(*db);
    const int acting = m_workers[at].id;
    QString sentence = engine.GetText(TOrderText::GetChargeTemplate(pattern, 1),
                                      QStringLiteral("select first 1 p.fio, r.nazva_pos_shtat, r.nazva_podr from reg_kadr_pd p ") + join,
                                      params(absent.first()), {inst, absent.first()}) +
                       engine.GetText(TOrderText::GetChargeTemplate(pattern, 2),
                                      QStringLiteral("select first 1 p.prizvische, p.imya, p.pobatkovi, r.nazva_pos_shtat, r.nazva_podr "
                                                     "from reg_kadr_pd p ") +
                                          join,
                                      params(acting), {inst, acting});
    if (m_withPay->isChecked()) {
        const QString pay = settingsui::DecodeLines(ini.readString(section, QStringLiteral("ChargePay")));
        sentence += pay.trimmed().isEmpty() ? TOrderText::DefaultChargeTemplate(2) : pay;
    } else {
        sentence += tr(", без змін посадового окладу.");
    }
    return sentence;
}

void TOrderItemForm::AddWorkerPhrase() {
    const QString phrase = WorkerPhrase(m_phraseBox->currentIndex());
    if (phrase.isEmpty())
        return;
    QPlainTextEdit* memo = lastMemo();
    InsertAtCaret(phrase, memo);
    memo->setFocus();
}

int TOrderItemForm::CurrentParagraph() const { return m_current >= 0 ? m_rows[m_current].paragraph : -1; }
int TOrderItemForm::CurrentItem() const { return m_current >= 0 ? m_rows[m_current].item : -1; }

void TOrderItemForm::showCurrent() {
    const bool any = m_current >= 0;
    m_first->setEnabled(any && m_current > 0);
    m_prior->setEnabled(any && m_current > 0);
    m_next->setEnabled(any && m_current < m_rows.size() - 1);
    m_last->setEnabled(any && m_current < m_rows.size() - 1);
    if (!any) {
        m_label->clear();
        m_text->clear();
        m_basis->clear();
        return;
    }
    Row& r = m_rows[m_current];
    if (m_item.Load(r.paragraph, r.item)) {
        m_label->setText(QStringLiteral("§ %1  %2 ").arg(r.paragraph).arg(m_item.DicOrderItem().GetParagraphName()) + tr("пункт") +
                         QStringLiteral(" %1.%2").arg(r.paragraph).arg(r.item));
        if (r.basis.isEmpty())
            r.basis = m_item.ReasonText();
        // The workers of the item shown; an item without workers keeps the list.
        if (!m_item.Workers().isEmpty())
            SetWorkers(m_item.Workers());
    }
    m_text->setPlainText(r.text);
    m_basis->setPlainText(r.basis);
    m_number->setValue(1);
}

void TOrderItemForm::storeCurrent() {
    if (m_current < 0)
        return;
    QString text = m_text->toPlainText();
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    m_rows[m_current].text = text;
    m_rows[m_current].basis = m_basis->toPlainText();
}

void TOrderItemForm::moveTo(int row) {
    storeCurrent();
    m_current = row;
    showCurrent();
}

void TOrderItemForm::First() { moveTo(m_rows.isEmpty() ? -1 : 0); }
void TOrderItemForm::Prior() {
    if (m_current > 0)
        moveTo(m_current - 1);
}
void TOrderItemForm::Next() {
    if (m_current >= 0 && m_current < m_rows.size() - 1)
        moveTo(m_current + 1);
}
void TOrderItemForm::Last() { moveTo(int(m_rows.size()) - 1); }

void TOrderItemForm::InsertAtCaret(const QString& text, QPlainTextEdit* memo) {
    QTextCursor c = memo->textCursor();
    const QString all = memo->toPlainText();
    const int at = c.position();
    const QChar before = at > 0 ? all.at(at - 1) : QChar();
    const bool plain = at == 0 || before == QLatin1Char('\t') || before == QLatin1Char('\n') || before == QLatin1Char(' ');
    c.insertText(plain ? text : QLatin1Char(' ') + text);
    memo->setTextCursor(c);
}

void TOrderItemForm::InsertTemplate() {
    if (m_current < 0)
        return;
    const Row& r = m_rows[m_current];
    if (!m_item.Load(r.paragraph, r.item))
        return;
    bool merged = false;
    if (m_item.Group() == 2) {
        db::Database* db = m_order.Database();
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        QVariantMap p;
        sql::BindInstitution(p, m_order.Institution());
        p.insert(QStringLiteral("g"), m_order.Registry());
        p.insert(QStringLiteral("o"), m_order.Order());
        p.insert(QStringLiteral("pa"), r.paragraph);
        p.insert(QStringLiteral("it"), r.item);
        sql::Run(q,
                 QStringLiteral("select first 1 reg_nakaz_txt_p_id from reg_nakaz_txt_p where ") + sql::InstitutionCondition() +
                     QStringLiteral(" and dic_gr_nakaz_id = :g and reg_nakaz_id = :o and reg_nakaz_txt_id = :pa and "
                                    "reg_nakaz_txt_p_id <> :it and merged_p_id = :it"),
                 p);
        merged = q.next();
        q.close();
        tr.commit();
    }
    InsertAtCaret(m_item.GetDefaultText(merged), m_text);
    m_text->setFocus();
}

void TOrderItemForm::InsertNumber() {
    QString basis = m_basis->toPlainText();
    if (!basis.isEmpty() && !basis.endsWith(QLatin1Char('\n')))
        basis += QLatin1Char('\n');
    m_basis->setPlainText(basis + QStringLiteral("%1.").arg(m_number->value()));
    m_number->setValue(m_number->value() + 1);
    m_basis->moveCursor(QTextCursor::End);
}

bool TOrderItemForm::Changed() {
    storeCurrent();
    for (const Row& r : m_rows)
        if (r.text != r.storedText || (r.basis != r.storedBasis && !(r.storedBasis.isEmpty() && r.basis.isEmpty())))
            return true;
    return false;
}

bool TOrderItemForm::Save() {
    if (m_order.Signed())
        return false;
    storeCurrent();
    db::Database* db = m_order.Database();
    db::Transaction tr(*db);
    try {
        tr.start();
        db::Query q(*db, tr);
        QVariantMap p;
        sql::BindInstitution(p, m_order.Institution());
        p.insert(QStringLiteral("g"), m_order.Registry());
        p.insert(QStringLiteral("o"), m_order.Order());
        const QString itemCondition = sql::InstitutionCondition() +
                                      QStringLiteral(" and dic_gr_nakaz_id = :g and reg_nakaz_id = :o and reg_nakaz_txt_id = :pa and "
                                                     "reg_nakaz_txt_p_id = :it");
        for (const Row& r : m_rows) {
            if (r.text == r.storedText && r.basis == r.storedBasis)
                continue;
            p.insert(QStringLiteral("pa"), r.paragraph);
            p.insert(QStringLiteral("it"), r.item);
            // The item must still read as it did when this window read it: another
            // workstation's change is not written over.
            p.remove(QStringLiteral("txt"));
            p.remove(QStringLiteral("bas"));
            sql::Run(q, QStringLiteral("select txt_punkt, txt_pidstava from reg_nakaz_txt_p where ") + itemCondition +
                            QStringLiteral(" with lock"),
                     p);
            const QString point = QString::number(r.paragraph) + QLatin1Char('.') + QString::number(r.item);
            if (!q.next())
                throw db::DbError::forUser(TOrderItemForm::tr("Пункт %1 наказу не збережено: його вилучив інший користувач.").arg(point));
            if (q.asString(QStringLiteral("TXT_PUNKT")) != r.storedText ||
                q.asString(QStringLiteral("TXT_PIDSTAVA")).trimmed() != r.storedBasis.trimmed())
                throw db::DbError::forUser(TOrderItemForm::tr("Пункт %1 наказу не збережено: його тим часом змінив інший користувач. "
                                              "Ваші зміни залишено у вікні; відкрийте наказ знову, щоб побачити чинний текст.")
                                               .arg(point));
            q.close();
            p.insert(QStringLiteral("txt"), r.text);
            p.insert(QStringLiteral("bas"), r.basis.isEmpty() ? QVariant() : QVariant(r.basis));
            sql::Run(q,
                     QStringLiteral("update reg_nakaz_txt_p set txt_punkt = :txt, txt_pidstava = :bas where ") + itemCondition,
                     p);
        }
        q.close();
        tr.commit();
    } catch (const db::DbError& e) {
        if (tr.isActive())
            tr.rollback();
        if (e.hasGds(sql::kNoPermission))
            sql::ReportNoPermission(e);
        else if (e.isLockConflict())
            ShowError(TOrderItemForm::tr("Пункт наказу зараз змінює інший користувач. Ваші зміни не збережено: спробуйте зберегти ще раз пізніше."));
        else
            ShowError(e.text());
        return false;
    }
    for (Row& r : m_rows) {
        r.storedText = r.text;
        r.storedBasis = r.basis;
    }
    if (m_current >= 0)
        m_item.Load(m_rows[m_current].paragraph, m_rows[m_current].item);
    return true;
}

void TOrderItemForm::reject() {
    if (!m_closing && !m_order.Signed() && Changed()) {
        const int answer = MessageDialog(tr("Текст наказу був змінений. Зберегти зміни?"), TMsgDlgType::mtWarning,
                                         {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, 0, TMsgDlgBtn::mbYes);
        if (answer == mrCancel || answer == mrNone)
            return;
        if (answer == mrYes) {
            if (!Save())
                return;
            m_closing = true;
            accept();
            return;
        }
    }
    m_closing = true;
    TFParentEd::reject();
}

// --- TFormNakaz_Kadr

TFormNakaz_Kadr::TFormNakaz_Kadr(db::Database& db, const TWorkerKey& worker, QWidget* parent)
    : TFParent(parent), m_db(db), m_worker(worker) {
    setObjectName(QStringLiteral("FormNakaz_Kadr"));
    setWindowTitle(tr("Наказ"));
    auto* top = new QVBoxLayout(this);
    auto* strip = new QHBoxLayout;
    auto* print = new QPushButton(tr("Друк (F11)"));
    print->setObjectName(QStringLiteral("PrintButton"));
    print->setAutoDefault(false);
    strip->addWidget(print);
    strip->addStretch(1);
    top->addLayout(strip);
    m_grid = OrderListGrid(QStringLiteral("DBGrid1"), {tr("№ наказа"), QString(), tr("Дата"), tr("Статус"), tr("§"), tr("Пункт"), tr("Текст")},
                           this, true);
    top->addWidget(m_grid, 1);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { OpenCurrent(); }); });
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), m_grid);
    enter->setContext(Qt::WidgetShortcut);
    connect(enter, &QShortcut::activated, this, [this] { RunGuarded(this, [this] { OpenCurrent(); }); });
    // "Друк": the rows as listed, into a spreadsheet; also F11 and the grid's context menu.
    auto* printAction = new QAction(tr("Друк"), this);
    printAction->setObjectName(QStringLiteral("PrintZ"));
    printAction->setShortcut(QKeySequence(Qt::Key_F11));
    printAction->setShortcutContext(Qt::WindowShortcut);
    addAction(printAction);
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_grid->addAction(printAction);
    connect(printAction, &QAction::triggered, this, [this] { RunGuarded(this, [this] { Print(); }); });
    connect(print, &QPushButton::clicked, printAction, &QAction::trigger);
    // A title click orders the list by its column, a second click the other way.
    m_grid->horizontalHeader()->setSectionsClickable(true);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { SortBy(column); });
    m_rows = LoadWorkerOrders(db, worker);
    showRows();
    if (!m_rows.isEmpty())
        m_grid->selectRow(0);
    resize(800, 420);
}

void TFormNakaz_Kadr::showRows() {
    m_grid->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const TWorkerOrderRow& r = m_rows[i];
        setRow(m_grid, i,
               {r.Number > 0 ? QString::number(r.Number) : QString(), r.Abbreviation, DateText(r.Date), r.Signed ? tr("підписаний") : tr("непідписаний"),
                QString::number(r.Key.Paragraph), QString::number(r.Key.Item), r.Text});
    }
}

void TFormNakaz_Kadr::SortBy(int column) {
    if (column < 0 || column > 6)
        return;
    m_descending = column == m_sortColumn ? !m_descending : false;
    m_sortColumn = column;
    // The key of a row for the column: numbers as numbers, the date as a date; ties by the
    // order's date, order, paragraph and item.
    const auto less = [column](const TWorkerOrderRow& a, const TWorkerOrderRow& b) {
        const auto tail = [](const TWorkerOrderRow& r) {
            return std::make_tuple(r.Date, r.Key.Order.Group, r.Key.Order.Order, r.Key.Paragraph, r.Key.Item);
        };
        switch (column) {
        case 0:
            if (a.Number != b.Number)
                return a.Number < b.Number;
            break;
        case 1:
            if (a.Abbreviation != b.Abbreviation)
                return QString::localeAwareCompare(a.Abbreviation, b.Abbreviation) < 0;
            break;
        case 3:
            if (a.Signed != b.Signed)
                return a.Signed < b.Signed;
            break;
        case 4:
            if (a.Key.Paragraph != b.Key.Paragraph)
                return a.Key.Paragraph < b.Key.Paragraph;
            break;
        case 5:
            if (a.Key.Item != b.Key.Item)
                return a.Key.Item < b.Key.Item;
            break;
        case 6:
            if (a.Text != b.Text)
                return QString::localeAwareCompare(a.Text, b.Text) < 0;
            break;
        default:
            break;
        }
        return tail(a) < tail(b);
    };
    TOrderItemKey current;
    const int row = m_grid->currentRow();
    const bool had = row >= 0 && row < m_rows.size();
    if (had)
        current = m_rows[row].Key;
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const TWorkerOrderRow& a, const TWorkerOrderRow& b) {
        return m_descending ? less(b, a) : less(a, b);
    });
    showRows();
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    m_grid->horizontalHeader()->setSortIndicator(column, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    for (int i = 0; had && i < m_rows.size(); ++i)
        if (m_rows[i].Key == current)
            m_grid->selectRow(i);
}

bool TFormNakaz_Kadr::Print() {
    const int columns = m_grid->columnCount();
    VariantArray2D table(m_grid->rowCount() + 1, columns);
    for (int c = 0; c < columns; ++c)
        table.set(0, c, m_grid->horizontalHeaderItem(c) ? m_grid->horizontalHeaderItem(c)->text() : QString());
    for (int r = 0; r < m_grid->rowCount(); ++r)
        for (int c = 0; c < columns; ++c)
            table.set(r + 1, c, m_grid->item(r, c) ? m_grid->item(r, c)->text() : QString());
    return ExportArraysToExcel({table}, {windowTitle()}, windowTitle());
}

void TFormNakaz_Kadr::OpenCurrent() {
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_rows.size())
        return;
    const TOrderItemKey& k = m_rows[row].Key;
    TOrderItem item;
    if (item.Load(m_db, m_worker.Institution, k.Order.Group, k.Order.Order, k.Paragraph, k.Item))
        TOrderItemForm::Show(item, this);
}

} // namespace vc::orders

#include "moc_OrderEditors.cpp"

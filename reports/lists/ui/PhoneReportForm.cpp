#include "reports/lists/ui/PhoneReportForm.h"

#include "core/connection/MainConnection.h"
#include "core/objects/Institution.h"
#include "core/ui/GridRoutines.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/DialogButtons.h"
#include "shell/forms/FormStorage.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vc::lists {

namespace {

constexpr int kPhoneNodeIdRole = Qt::UserRole + 1;
constexpr int kPhoneNodeLoadedRole = Qt::UserRole + 2;
const char* const kPhoneGridFields[] = {"Name", "Postname", "Phones", "Phones2", "HomePhones", "MobilePhones"};

int phoneNodeLevel(const QTreeWidgetItem* node)
{
    int level = 0;
    for (const QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        ++level;
    return level;
}

} // namespace

// --- settings

TPhoneReportSettingsForm::TPhoneReportSettingsForm(QWidget* parent) : TFParentEd(parent)
{
    setObjectName(QStringLiteral("TPhoneReportSettingsForm"));
    setWindowTitle(tr("Налаштування телефонного довідника"));
    auto* layout = new QVBoxLayout(this);
    const struct {
        const char* name;
        const char* caption;
        bool indented;
    } boxes[] = {
        {"cbUseSettingStaffPhone", QT_TR_NOOP("Враховувати налаштування штатного розпису"), false},
        {"cbUseSettingWorkerPhone", QT_TR_NOOP("Враховувати налаштування працівника"), false},
        {"cbShowWorkerWithEmptyPhones", QT_TR_NOOP("Відображати працівників без телефону"), false},
        {"cbByInstitution", QT_TR_NOOP("Формувати за медичним закладом"), false},
        {"cbInstitutionInfo", QT_TR_NOOP("Відображати інформацію по медичному закладу"), true},
        {"cbBySubdivision", QT_TR_NOOP("Формувати за підрозділами"), false},
        {"cbSubdivisionInfo", QT_TR_NOOP("Відображати інформацію по підрозділу"), true},
        {"cbMergePhones", QT_TR_NOOP("Об`єднувати телефони працівників"), false},
        {"cbPhonesShowType", QT_TR_NOOP("Вказувати вид номеру (роб/дом/моб)"), true},
    };
    for (int i = 0; i < 9; ++i) {
        m_boxes[i] = new QCheckBox(tr(boxes[i].caption), this);
        m_boxes[i]->setObjectName(QLatin1String(boxes[i].name));
        if (boxes[i].indented)
            m_boxes[i]->setContentsMargins(20, 0, 0, 0);
        layout->addWidget(m_boxes[i]);
    }
    connect(m_boxes[7], &QCheckBox::toggled, m_boxes[8], &QWidget::setEnabled);
    const TDialogButtons buttons = AddDialogButtons(layout);
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    ShowSettings(RestoreSettings());
}

void TPhoneReportSettingsForm::ShowSettings(const TPhoneReportSettings& s)
{
    const bool values[] = {s.UseSettingStaffPhone, s.UseSettingWorkerPhone, s.ShowWorkerWithEmptyPhones,
                           s.ByInstitution,        s.InstitutionInfo,       s.BySubdivision,
                           s.SubdivisionInfo,      !s.SeparatePhones,       s.PhonesShowType};
    for (int i = 0; i < 9; ++i)
        m_boxes[i]->setChecked(values[i]);
    m_boxes[8]->setEnabled(m_boxes[7]->isChecked());
}

TPhoneReportSettings TPhoneReportSettingsForm::ReadSettings() const
{
    TPhoneReportSettings s;
    s.UseSettingStaffPhone = m_boxes[0]->isChecked();
    s.UseSettingWorkerPhone = s.UseSettingWorkerHomePhone = m_boxes[1]->isChecked();
    s.ShowWorkerWithEmptyPhones = m_boxes[2]->isChecked();
    s.ByInstitution = m_boxes[3]->isChecked();
    s.InstitutionInfo = m_boxes[4]->isChecked();
    s.BySubdivision = m_boxes[5]->isChecked();
    s.SubdivisionInfo = m_boxes[6]->isChecked();
    s.SeparatePhones = !m_boxes[7]->isChecked();
    s.PhonesShowType = m_boxes[8]->isChecked();
    return s;
}

bool TPhoneReportSettingsForm::Save()
{
    ReadSettings().Save();
    return true;
}

// --- directory

TPhoneReportForm::TPhoneReportForm(QWidget* parent) : TFParent(parent)
{
    setObjectName(QStringLiteral("TPhoneReportForm"));
    setWindowTitle(tr("Телефонний довідник"));
    resize(1000, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* menu = new QMenuBar(this);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    auto action = [this](const char* name, const QString& text, const QKeySequence& key, auto slot) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        addAction(a);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QAction* filter = action("actFilter", tr("Фiльтр"), QKeySequence(Qt::Key_F12), [this] { FilterZ(); });
    QAction* clear = action("actClearFilter", tr("Скасувати фільтр"), QKeySequence(Qt::Key_F9), [this] { ClearFilter(); });
    QAction* print = action("actPrint", tr("Друк"), QKeySequence(Qt::Key_F11), [this] { Print(); });
    QAction* fitAll = action("actFitColumns", tr("Автопідбір ширини колонок"), QKeySequence(Qt::Key_F10),
                             [this] { FitColumnWidths(m_grid); });
    QAction* fitOne = action("actFitColumn", tr("Автопідбір ширини поточної колонки"), {},
                             [this] { FitCurrentColumnWidth(m_grid); });
    QAction* showToolBar = action("actToolBar", tr("Панель інструментів"), {}, [] {});
    showToolBar->setCheckable(true);
    showToolBar->setChecked(true);
    connect(showToolBar, &QAction::toggled, toolBar, &QWidget::setVisible);
    QAction* showFilter = action("actFilterPanel", tr("Фільтрація записів"), {}, [] {});
    showFilter->setCheckable(true);
    showFilter->setChecked(true);
    QAction* settings = action("actSettings", tr("Налаштування телефонного довідника"), {}, [this] { editSettings(); });
    QMenu* view = menu->addMenu(tr("Вид"));
    view->addActions({showToolBar, showFilter, fitAll, fitOne});
    menu->addMenu(tr("Документи"))->addAction(print);
    menu->addMenu(tr("Сервіс"))->addAction(settings);
    toolBar->addActions({filter, clear, print});
    layout->setMenuBar(menu);
    layout->addWidget(toolBar);

    auto* split = new QSplitter(Qt::Horizontal, this);
    m_tree = new QTreeWidget(split);
    m_tree->setObjectName(QStringLiteral("InstitutionTreeView"));
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* right = new QSplitter(Qt::Vertical, split);
    m_grid = new QTableWidget(0, 6, right);
    m_grid->setObjectName(QStringLiteral("PhonesGrid"));
    m_grid->setHorizontalHeaderLabels({tr("Працівник"), tr("Посада"), tr("Телефон"), tr("Робочий"), tr("Домашній телефон"),
                                       tr("Мобільний")});
    for (int c = 0; c < 6; ++c)
        m_grid->horizontalHeaderItem(c)->setData(Qt::UserRole, QLatin1String(kPhoneGridFields[c]));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetupBrowseGrid(m_grid);
    m_grid->setColumnWidth(0, 220);
    m_grid->setColumnWidth(1, 220);
    m_filterPanel = new QWidget(right);
    m_filterPanel->setObjectName(QStringLiteral("FilterPanel"));
    m_filterPanel->setMaximumHeight(101);
    auto* grid = new QGridLayout(m_filterPanel);
    auto edit = [&](const char* name, const QString& caption, int row, int col) {
        auto* e = new QLineEdit(m_filterPanel);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(140);
        auto* l = new QLabel(caption, m_filterPanel);
        l->setBuddy(e);
        grid->addWidget(l, row, col * 2);
        grid->addWidget(e, row, col * 2 + 1);
        return e;
    };
    m_institutionName = edit("InstitutionNameEdit", tr("Назва закладу"), 0, 0);
    m_subdivisionName = edit("SubdivisionNameEdit", tr("Підрозділ"), 1, 0);
    m_name = edit("NameEdit", tr("Працівник"), 0, 1);
    m_phone = edit("PhoneEdit", tr("Телефон"), 1, 1);
    m_postName = edit("PostNameEdit", tr("Посада"), 0, 2);
    m_auto = new QCheckBox(tr("авто"), m_filterPanel);
    m_auto->setObjectName(QStringLiteral("AutoCheck"));
    m_auto->setChecked(true);
    grid->addWidget(m_auto, 1, 4);
    auto* bFilter = new QPushButton(tr("Фiльтр (F12)"), m_filterPanel);
    bFilter->setObjectName(QStringLiteral("bFilter"));
    auto* bClear = new QPushButton(tr("Скасувати фільтр (F9)"), m_filterPanel);
    bClear->setObjectName(QStringLiteral("bClearFilter"));
    grid->addWidget(bFilter, 0, 6);
    grid->addWidget(bClear, 1, 6);
    connect(bFilter, &QPushButton::clicked, this, [this] { FilterZ(); });
    connect(bClear, &QPushButton::clicked, this, [this] { ClearFilter(); });
    for (QLineEdit* e : {m_institutionName, m_subdivisionName, m_phone, m_postName})
        connect(e, &QLineEdit::textChanged, this, [this] { filterEdited(true); });
    connect(m_name, &QLineEdit::textChanged, this, [this] { filterEdited(false); });
    split->setStretchFactor(1, 3);
    split->setSizes({280, 700});
    layout->addWidget(split);
    connect(showFilter, &QAction::toggled, m_filterPanel, &QWidget::setVisible);
    // the window keeps its place, the tree's width and the two check marks
    FormStorage1().AddCheckable(showToolBar);
    FormStorage1().AddCheckable(showFilter);
    FormStorage1().AddValue(
        QStringLiteral("InstitutionTreeView.Width"), [this] { return QString::number(m_tree->width()); },
        [split](const QString& v) {
            const int w = v.toInt();
            if (w > 50)
                split->setSizes({w, std::max(300, split->width() - w)});
        });

    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (!item->data(0, kPhoneNodeLoadedRole).toBool())
            RunGuarded(this, [&] { fillTree(item); });
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!m_filling)
            RunGuarded(this, [&] { listNode(item); });
    });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        const QString field = QLatin1String(kPhoneGridFields[column]);
        if (field != m_sortField) {
            m_sortField = field;
            m_sortOrder = true;
        } else {
            m_sortOrder = !m_sortOrder;
        }
        FilterZ();
    });

    m_settings = TPhoneReportSettings::Restore();
    applyGridLayout();
    RunGuarded(this, [&] {
        fillTree(nullptr);
        selectInstitutionNode(TInstitutionUtil::GetDefaultInstitutionKey(), 4);
        if (m_tree->currentItem())
            listNode(m_tree->currentItem());
    });
}

void TPhoneReportForm::ShowPhoneReport()
{
    TPhoneReportForm window(TCommandDispatcher::instance().OwnerWindow());
    window.exec();
}

TPhoneDirectory TPhoneReportForm::directory() const
{
    return TPhoneDirectory(*mainConnection(), m_settings,
                           {m_institutionName->text(), m_subdivisionName->text(), m_name->text(), m_phone->text(),
                            m_postName->text()},
                           {m_sortField, m_sortOrder});
}

void TPhoneReportForm::applyGridLayout()
{
    m_grid->setColumnWidth(2, m_settings.SeparatePhones ? 86 : 256);
    for (int c = 3; c < 6; ++c)
        m_grid->setColumnHidden(c, !m_settings.SeparatePhones);
}

QTreeWidgetItem* TPhoneReportForm::addNode(QTreeWidgetItem* parent, int level, const TPhoneTreeNode& node)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, node.name);
    item->setData(0, kPhoneNodeIdRole, node.id);
    if (level < 4)
        new QTreeWidgetItem(item); // a placeholder, so that the node can be expanded
    return item;
}

void TPhoneReportForm::fillTree(QTreeWidgetItem* parent)
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    const int level = parent ? phoneNodeLevel(parent) + 1 : 0;
    const TInstitutionKey key = parent ? GetNodeInstitutionKey(parent) : TInstitutionKey{};
    const QVector<TPhoneTreeNode> nodes = directory().Children(level, key);
    if (parent) {
        qDeleteAll(parent->takeChildren());
        parent->setData(0, kPhoneNodeLoadedRole, true);
    } else {
        m_tree->clear();
    }
    for (const TPhoneTreeNode& n : nodes)
        addNode(parent, level, n);
}

TInstitutionKey TPhoneReportForm::GetNodeInstitutionKey(const QTreeWidgetItem* node, int* depth) const
{
    TInstitutionKey key;
    int parts[4] = {0, 0, 0, 0};
    QVector<const QTreeWidgetItem*> path;
    for (const QTreeWidgetItem* p = node; p; p = p->parent())
        path.prepend(p);
    const int n = std::min<int>(int(path.size()), 4);
    for (int i = 0; i < n; ++i)
        parts[i] = path[i]->data(0, kPhoneNodeIdRole).toInt();
    key = {parts[0], parts[1], parts[2], parts[3]};
    if (depth)
        *depth = n;
    return key;
}

void TPhoneReportForm::selectInstitutionNode(const TInstitutionKey& key, int depth)
{
    const int parts[4] = {key.Region, key.Group, key.Territory, key.Institution};
    QTreeWidgetItem* found = nullptr;
    for (int level = 0; level < depth; ++level) {
        const int count = found ? found->childCount() : m_tree->topLevelItemCount();
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < count && !next; ++i) {
            QTreeWidgetItem* c = found ? found->child(i) : m_tree->topLevelItem(i);
            if (c->data(0, kPhoneNodeIdRole).toInt() == parts[level] && !c->text(0).isEmpty())
                next = c;
        }
        if (!next)
            break;
        found = next;
        if (level + 1 < depth && !found->data(0, kPhoneNodeLoadedRole).toBool())
            fillTree(found);
    }
    if (found) {
        const QScopedValueRollback<bool> filling(m_filling, true);
        m_tree->setCurrentItem(found);
    }
}

void TPhoneReportForm::listNode(QTreeWidgetItem* node)
{
    if (!node) {
        showRows({});
        return;
    }
    int depth = 0;
    const TInstitutionKey key = GetNodeInstitutionKey(node, &depth);
    if (phoneNodeLevel(node) == 4)
        showRows(directory().Subdivision({key, node->data(0, kPhoneNodeIdRole).toInt()}));
    else
        showRows(directory().Scope(key, depth));
}

void TPhoneReportForm::showRows(const QVector<TPhoneRow>& rows)
{
    m_grid->setUpdatesEnabled(false);
    m_grid->setRowCount(0);
    m_grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const TPhoneRow& row = rows[r];
        const QString cells[] = {row.name, row.postname, row.phones, row.phones2, row.homePhones, row.mobilePhones};
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (row.style == 1) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            m_grid->setItem(r, c, item);
        }
    }
    if (!rows.isEmpty())
        m_grid->setCurrentCell(0, 0);
    m_grid->setUpdatesEnabled(true);
}

void TPhoneReportForm::filterEdited(bool treeChanges)
{
    if (!m_auto->isChecked())
        return;
    m_treeUpdate = treeChanges;
    FilterZ();
}

void TPhoneReportForm::FilterZ()
{
    RunGuarded(this, [&] {
        if (m_treeUpdate) {
            int depth = 0;
            const TInstitutionKey key = m_tree->currentItem() ? GetNodeInstitutionKey(m_tree->currentItem(), &depth)
                                                              : TInstitutionKey{};
            fillTree(nullptr);
            selectInstitutionNode(key, depth);
        }
        QTreeWidgetItem* node = m_tree->currentItem() ? m_tree->currentItem() : m_tree->topLevelItem(0);
        listNode(node);
    });
}

void TPhoneReportForm::ClearFilter()
{
    const bool wasAuto = m_auto->isChecked();
    m_auto->setChecked(false);
    for (QLineEdit* e : {m_institutionName, m_subdivisionName, m_name, m_phone, m_postName})
        e->clear();
    m_auto->setChecked(wasAuto);
    FilterZ();
}

bool TPhoneReportForm::Print()
{
    if (m_grid->rowCount() == 0)
        return false;
    const int row = m_grid->currentRow();
    const bool done = ExportTableToOffice(m_grid, 0);
    m_grid->setCurrentCell(row, 0);
    return done;
}

void TPhoneReportForm::editSettings()
{
    TPhoneReportSettingsForm form(this);
    if (form.exec() != QDialog::Accepted)
        return;
    m_settings = TPhoneReportSettings::Restore();
    applyGridLayout();
    FilterZ();
}

} // namespace vc::lists

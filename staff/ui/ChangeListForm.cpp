#include "staff/ui/ChangeListForm.h"
#include "shell/forms/DialogButtons.h"
#include "shell/forms/FilterCommands.h"

#include "core/db/DataSet.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "shell/forms/FormStorage.h"
#include "core/rules/Dates.h"
#include "core/ui/GridRoutines.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/DateEdit.h"
#include "staff/StaffSql.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace vc::staff {

TChangeListForm::TChangeListForm(db::Database& database, QWidget* parent)
    : TFParent(parent), m_db(database), m_tr(std::make_unique<db::Transaction>(database, db::TransactionParams::readOnly())),
      m_list(std::make_unique<db::DataSet>(database, *m_tr))
{
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    m_toolbar = new QToolBar;
    m_toolbar->setObjectName(QStringLiteral("ToolBar1"));
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
}

TChangeListForm::~TChangeListForm() = default;

QAction* TChangeListForm::Action(const QString& name) const { return findChild<QAction*>(name); }

void TChangeListForm::PrintZ() { ExportGridToOffice(m_list.get(), m_grid, 0); }

QAction* TChangeListForm::addCommand(const QString& caption, const char* name, const QKeySequence& key,
                                     std::function<void()> run, bool toolbar)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setToolTip(caption + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    }
    addAction(a);
    if (toolbar)
        m_toolbar->addAction(a);
    m_popup->addAction(a);
    connect(a, &QAction::triggered, this, [this, run = std::move(run)] { RunGuarded(this, run); });
    return a;
}

void TChangeListForm::buildBody(const QList<db::DataSetColumn>& columns, QGridLayout* filters, int buttonColumn)
{
    auto* top = qobject_cast<QVBoxLayout*>(layout());
    if (!top)
        top = new QVBoxLayout(this);
    top->addWidget(m_toolbar);

    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_model = new db::DataSetModel(m_list.get(), this);
    m_model->setReadOnly(true);
    m_model->setColumns(columns);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSortingEnabled(true);
    m_grid->verticalHeader()->hide();
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->installEventFilter(this);
    DrawGridCell(m_grid, true, true);
    KeepColumnTitlesWhole(m_grid);
    connect(m_grid, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& p) { m_popup->exec(m_grid->viewport()->mapToGlobal(p)); });
    connect(m_grid, &QTableView::doubleClicked, this, [this] {
        if (m_gridEnter)
            RunGuarded(this, m_gridEnter);
    });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) { m_model->setCurrentRow(index.row()); });

    auto* split = new QSplitter(Qt::Vertical);
    split->setObjectName(QStringLiteral("Splitter1"));
    split->addWidget(m_grid);
    m_filterPanel = new QWidget;
    m_filterPanel->setObjectName(QStringLiteral("FilterPanel"));
    m_filterPanel->setLayout(filters);
    const TFilterCommands commands = MakeFilterCommands(this, [this] { FilterZ(); }, [this] { CancelFilterZ(); });
    m_auto = commands.autoFilter;
    filters->addWidget(m_auto, 0, buttonColumn);
    filters->addWidget(commands.filter, 1, buttonColumn);
    filters->addWidget(commands.cancel, 2, buttonColumn);
    connect(m_auto, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            autoFilter();
    });
    split->addWidget(m_filterPanel);
    split->setStretchFactor(0, 1);
    split->setCollapsible(0, false);
    top->addWidget(split, 1);
    for (QLineEdit* e : m_filterPanel->findChildren<QLineEdit*>())
        connect(e, &QLineEdit::returnPressed, this, [this] {
            autoFilter();
            focusNextChild();
        });
}

void TChangeListForm::addViewCommands(QMenu* view)
{
    QAction* panel = addCommand(tr("Панель інструментів"), "VidPanelZ", {}, [] {}, false);
    panel->setCheckable(true);
    panel->setChecked(true);
    connect(panel, &QAction::toggled, m_toolbar, &QWidget::setVisible);
    QAction* filter = addCommand(tr("Фільтрація записів"), "VidFilterZ", {}, [] {}, false);
    filter->setCheckable(true);
    filter->setChecked(true);
    connect(filter, &QAction::toggled, this, [this](bool on) { m_filterPanel->setVisible(on); });
    QAction* fit = addCommand(tr("Автопідбір ширини колонок"), "AutoGridZ", QKeySequence(Qt::Key_F10),
                              [this] { FitColumnWidths(m_grid); }, false);
    QAction* fitOne = addCommand(tr("Автопідбір ширини поточної колонки"), "AutoGridColZ", {},
                                 [this] { FitCurrentColumnWidth(m_grid); }, false);
    for (QAction* a : {panel, filter, fit, fitOne})
        view->addAction(a);
}

void TChangeListForm::keepLayout(bool programLayoutFile)
{
    TFormStorage& storage = FormStorage1();
    if (programLayoutFile)
        storage.SetFilePath(workFilePath(QStringLiteral("VellumCare.ini")));
    for (const char* name : {"VidPanelZ", "VidFilterZ"})
        if (QAction* a = Action(QString::fromLatin1(name)))
            storage.AddCheckable(a);
    if (m_auto && m_filterPanel && m_filterPanel->isVisibleTo(this))
        storage.AddCheckable(m_auto);
    storage.AddGrid(m_grid, [this](int column) { return m_model->column(column).field; });
}

QAction* TChangeListForm::addListCommands(const TListCommands& run)
{
    QAction* select = addCommand(tr("Вибрати"), "SelectZ", {}, run.select);
    select->setVisible(false);
    addCommand(tr("Новий"), "NewZ", QKeySequence(Qt::Key_F7), run.create);
    addCommand(tr("Копія"), "CopyZ", QKeySequence(Qt::Key_F5), run.copy);
    addCommand(tr("Змінити"), "EditZ", QKeySequence(Qt::Key_F4), run.edit);
    addCommand(tr("Вилучити"), "DeleteZ", QKeySequence(Qt::Key_F8), run.remove);
    addCommand(tr("Фiльтр"), "FilterZ", QKeySequence(Qt::Key_F12), [this] { FilterZ(); });
    addCommand(tr("Скасувати фільтр"), "CancelFilterZ", QKeySequence(Qt::Key_F9), [this] { CancelFilterZ(); });
    addCommand(tr("Друк"), "PrintZ", QKeySequence(Qt::Key_F11), [this] { PrintZ(); });
    return select;
}

QMenu* TChangeListForm::addEditMenu(QMenuBar* bar)
{
    QMenu* edit = bar->addMenu(tr("Правка"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    for (const char* n : {"SelectZ", "NewZ", "CopyZ", "EditZ", "DeleteZ"})
        edit->addAction(Action(QString::fromLatin1(n)));
    return edit;
}

void TChangeListForm::addDateRangeRow(QGridLayout* filters, int row, const QString& caption)
{
    filters->addWidget(new QLabel(caption), row, 0);
    filters->addWidget(new QLabel(tr("з")), row, 1);
    filters->addWidget(m_dateFrom, row, 2);
    filters->addWidget(new QLabel(tr("по")), row, 3);
    filters->addWidget(m_dateTo, row, 4);
}

void TChangeListForm::makeDateRange()
{
    for (TDateEdit** e : {&m_dateFrom, &m_dateTo}) {
        *e = new TDateEdit;
        (*e)->setObjectName(e == &m_dateFrom ? QStringLiteral("DateFrom") : QStringLiteral("DateTo"));
        connect(*e, &TDateEdit::dateChanged, this, [this] { autoFilter(); });
    }
}

bool TChangeListForm::refilter(const QString& dateCaption, const TChangeSql& statement, const QString& keyField)
{
    if (!CheckDatesOrder(dateCaption + tr(" з"), tr("по"), m_dateFrom->date(), m_dateTo->date())) {
        m_dateFrom->setFocus();
        return false;
    }
    reload(statement, keyField, Current(keyField));
    return true;
}

void TChangeListForm::autoFilter()
{
    if (m_auto && m_auto->isChecked() && !m_resetting)
        RunGuarded(this, [this] { FilterZ(); });
}

bool TChangeListForm::IsEmpty() const { return !m_list->isOpen() || m_list->isEmpty() || m_model->currentRow() < 0; }

QVariant TChangeListForm::Current(const QString& field) const
{
    if (IsEmpty())
        return {};
    return m_list->valueAt(m_model->currentRow(), m_list->fieldIndex(field));
}

void TChangeListForm::reload(const TChangeSql& statement, const QString& keyField, const QVariant& key)
{
    m_list->close();
    m_list->setSelect(statement.sql, statement.params);
    if (m_tr->isActive())
        m_tr->commit();
    m_tr->start();
    m_list->open();
    KeepColumnTitlesWhole(m_grid);
    locate(keyField, key);
}

void TChangeListForm::locate(const QString& keyField, const QVariant& key)
{
    int row = m_list->recordCount() > 0 ? 0 : -1;
    const int f = m_list->fieldIndex(keyField);
    if (f >= 0 && !isNullValue(key))
        for (int r = 0; r < m_list->recordCount(); ++r)
            if (intValue(m_list->valueAt(r, f)) == intValue(key)) {
                row = r;
                break;
            }
    m_model->setCurrentRow(row);
    if (row >= 0)
        m_grid->setCurrentIndex(m_model->currentIndex());
}

bool TChangeListForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_grid && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            if (m_gridEnter)
                RunGuarded(this, m_gridEnter);
            return true;
        }
    }
    return TFParent::eventFilter(watched, e);
}

void TChangeEditForm::addButtons(QBoxLayout* top)
{
    const auto [ok, cancel] = AddDialogButtons(top);
    connect(ok, &QPushButton::clicked, this, [this] {
        // a store that fails keeps the editor open with what was typed
        RunGuarded(this, [this] {
            if (Save())
                accept();
        });
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

} // namespace vc::staff

#include "moc_ChangeListForm.cpp"

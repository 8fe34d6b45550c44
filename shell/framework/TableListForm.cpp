#include "shell/framework/TableListForm.h"
#include "shell/framework/GridRowSync.h"
#include "shell/widgets/TypingPause.h"

#include "core/connection/MainConnection.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/GridRules.h"
#include "core/rules/RecordRights.h"
#include "core/rules/Validation.h"
#include "core/state/RegisterState.h"
#include "core/ui/GridRoutines.h"
#include "core/ui/HeaderSort.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/Glyphs.h"
#include "shell/forms/RegisterBars.h"
#include "shell/framework/ListCommands.h"
#include "shell/framework/MultiSelectModel.h"
#include "shell/framework/RecordSelect.h"
#include "shell/framework/TableEditForm.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QScreen>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace vc {

namespace {

constexpr int kCodeMax = 999999999;
constexpr int kRowHeight = 19;
const QString kCheckField = QStringLiteral("ISSELECT");
// Marks a control a window put into the filter panel (AddFilterControl).
const char* const kOwnFilterControl = "vcOwnFilterControl";

// `o` is such a control or a widget inside it (the line edit of a combo box), not in a window of
// its own (a combo box's list, a calendar pop-up).
bool insideOwnFilterControl(QObject* o) {
    for (; o; o = o->parent()) {
        if (o->property(kOwnFilterControl).toBool())
            return true;
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            return false;
    }
    return false;
}

TEditorContext resolveContext(const TEditorContext& given) {
    TEditorContext c = given;
    if (!c.database)
        c.database = &requireMainConnection();
    if (!c.transaction)
        c.transaction = &requireDefaultTransaction();
    return c;
}

} // namespace

TTableListForm::TTableListForm(const TTableDef& def, QWidget* parent, const TEditorContext& context)
    : TFParent(parent), m_def(def), m_context(resolveContext(context)) {
    setObjectName(def.name);
    setWindowTitle(TableDefText(def.caption));
    setModal(true);
    m_ds = std::make_unique<db::DataSet>(*m_context.database, *m_context.transaction);
    m_ds->setObjectName(QStringLiteral("d_s"));
    m_ds->setUpdateTable(def.table, def.keyColumns());
    // Only the columns the user changed are written: another workstation's change of another
    // column of the row stays. An edit and a delete go through the shared stored-row routines, as
    // every other editor's: a row another workstation changed or deleted meanwhile is refused.
    m_ds->setUpdateChangedFieldsOnly(true);
    m_ds->setRefreshAfterPost(true);
    buildWindow();
    buildActions();
    FormStorage1().AddGrid(m_grid, [this](int logical) { return m_model->column(logical).field.toUpper(); });
    FormStorage1().AddCheckable(Action(QStringLiteral("VidFilterZ")));
    FormStorage1().AddCheckable(Action(QStringLiteral("VidPanelZ")));
    FormStorage1().AddCheckable(m_auto);
}

TTableListForm::~TTableListForm() {
    // The grid's models go before the data set they show.
    if (m_grid)
        m_grid->setModel(nullptr);
    delete m_selectModel;
    delete m_model;
    m_selectModel = nullptr;
    m_model = nullptr;
}

void TTableListForm::buildWindow() {
    resize(640, 480);
    const TRegisterBars bars = AddRegisterBars(this);
    QVBoxLayout* outer = bars.layout;
    outer->setSpacing(2);
    m_menuBar = bars.menuBar;
    m_toolBar = bars.toolBar;
    // a list's tool bar keeps its pictures 16 pixels square whatever the font
    m_toolBar->setIconSize(QSize(16, 16));

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("rxSplitter1"));
    m_splitter->setChildrenCollapsible(true);
    outer->addWidget(m_splitter, 1);

    m_grid = new QTableView(m_splitter);
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    SetupBrowseGrid(m_grid);
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->setMinimumSectionSize(kRowHeight);
    m_grid->horizontalHeader()->setSectionsMovable(true);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setMinimumHeight(kRowHeight);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->installEventFilter(this);

    m_model = new db::DataSetModel(m_ds.get());
    m_model->setReadOnly(true);
    QList<db::DataSetColumn> columns;
    if (m_def.multiSelect)
        columns.append(db::DataSetColumn(kCheckField, QString(), 19));
    for (const TColumnDef& c : m_def.columns) {
        db::DataSetColumn column(c.field, TableDefText(c.caption), c.width, c.format);
        for (const auto& [stored, shown] : c.texts)
            column.texts.append({stored, TableDefText(shown)});
        columns.append(column);
    }
    m_model->setColumns(columns);
    if (m_def.multiSelect) {
        m_selectModel = new TMultiSelectModel(m_ds.get(), m_def.nameField);
        m_selectModel->setSourceModel(m_model);
        m_selectModel->setCheckColumn(0);
        m_grid->setModel(m_selectModel);
    } else {
        m_grid->setModel(m_model);
    }
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].width > 0)
            SetDescribedColumnWidth(m_grid, i, columns[i].width);
    // A code is seen whole: its column holds the longest code the field takes (and, as rows come,
    // the longest code it shows).
    if (const int code = m_model->columnOfField(m_def.codeField); code >= 0) {
        const TFieldDef* field = m_def.fieldDef(m_def.codeField);
        const int digits = field && field->length > 0 ? field->length : 9;
        const int width = CodeTextColumnWidth(m_grid, QString(digits, u'0'), code);
        if (m_grid->columnWidth(code) < width)
            m_grid->setColumnWidth(code, width);
    }
    KeepCodesWholeInView(m_grid);
    if (m_def.multiSelect)
        m_grid->setColumnHidden(0, true);
    KeepColumnTitlesWhole(m_grid);
    DrawGridCell(m_grid, true, true); // striped rows, the current row marked

    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { syncDataSetToView(); });
    connect(m_ds.get(), &db::DataSet::currentRowChanged, this, [this] { syncViewToDataSet(); });
    connect(m_ds.get(), &db::DataSet::wasReset, this, [this] { syncViewToDataSet(); });
    connect(m_grid, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { gridActivated(index, true); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([this, column] { sortOnColumn(column); }); });

    // The filter panel.
    m_panel = new QWidget(m_splitter);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    auto* rows = new QVBoxLayout(m_panel);
    rows->setContentsMargins(4, 4, 4, 4);
    m_filterRow = new QHBoxLayout;
    m_ownFilterRow = new QHBoxLayout;
    rows->addLayout(m_filterRow);
    rows->addLayout(m_ownFilterRow);
    QHBoxLayout* row = m_filterRow;
    auto* codeLabel = new QLabel(tr("Код з"), m_panel);
    codeLabel->setObjectName(QStringLiteral("Label1"));
    m_codeFrom = new QSpinBox(m_panel);
    m_codeFrom->setObjectName(QStringLiteral("RxSpinEdit1"));
    m_codeFrom->setRange(0, kCodeMax);
    auto* toLabel = new QLabel(tr("по"), m_panel);
    toLabel->setObjectName(QStringLiteral("Label2"));
    m_codeTo = new QSpinBox(m_panel);
    m_codeTo->setObjectName(QStringLiteral("RxSpinEdit2"));
    m_codeTo->setRange(0, kCodeMax);
    m_codeTo->setValue(kCodeMax);
    auto* nameLabel = new QLabel(tr("Назва"), m_panel);
    nameLabel->setObjectName(QStringLiteral("Label3"));
    m_nameEdit = new QLineEdit(m_panel);
    m_nameEdit->setObjectName(QStringLiteral("Edit1"));
    m_nameEdit->setMaxLength(140);
    // The name box keeps a line edit's own height beside taller filter controls.
    m_nameEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // room for a name's first words whatever the window adds beside it
    m_nameEdit->setMinimumWidth(m_nameEdit->fontMetrics().averageCharWidth() * 20);
    m_filterButton = new QToolButton(m_panel);
    m_filterButton->setObjectName(QStringLiteral("SpeedButton4"));
    m_filterButton->setText(tr("Фiльтр"));
    m_filterButton->setToolTip(tr("Фiльтр (F12)"));
    m_filterButton->setFocusPolicy(Qt::NoFocus);
    m_cancelFilterButton = new QToolButton(m_panel);
    m_cancelFilterButton->setObjectName(QStringLiteral("SpeedButton8"));
    m_cancelFilterButton->setText(tr("Скасувати фільтр"));
    m_cancelFilterButton->setToolTip(tr("Скасувати фільтр (F9)"));
    m_cancelFilterButton->setFocusPolicy(Qt::NoFocus);
    m_auto = new QCheckBox(tr("авто"), m_panel);
    m_auto->setObjectName(QStringLiteral("CheckBoxAuto"));
    m_auto->setChecked(true);
    const bool range = !m_def.rangeFormat.isEmpty();
    const bool name = !m_def.nameFormat.isEmpty();
    codeLabel->setVisible(range);
    m_codeFrom->setVisible(range);
    toLabel->setVisible(range);
    m_codeTo->setVisible(range);
    nameLabel->setVisible(name);
    m_nameEdit->setVisible(name);
    row->addWidget(codeLabel);
    row->addWidget(m_codeFrom);
    row->addWidget(toLabel);
    row->addWidget(m_codeTo);
    row->addWidget(nameLabel);
    row->addWidget(m_nameEdit, 1);
    row->addWidget(m_filterButton);
    row->addWidget(m_cancelFilterButton);
    row->addWidget(m_auto);
    m_panelHeight = m_panel->sizeHint().height();
    m_panel->setMaximumHeight(m_panelHeight);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    for (QWidget* w : {static_cast<QWidget*>(m_codeFrom), static_cast<QWidget*>(m_codeTo),
                       static_cast<QWidget*>(m_nameEdit)})
        w->installEventFilter(this);
    m_pause = new TTypingPause(this, [this] { guarded([this] { ApplyFilter(); }); });
    connect(m_codeFrom, &QSpinBox::valueChanged, this, [this] { filterControlChanged(); });
    connect(m_codeTo, &QSpinBox::valueChanged, this, [this] { filterControlChanged(); });
    connect(m_nameEdit, &QLineEdit::textChanged, this, [this] { filterControlChanged(); });
    connect(m_auto, &QCheckBox::toggled, this, [this](bool on) {
        if (on && m_armed)
            guarded([this] { ApplyFilter(); });
    });
    connect(m_filterButton, &QToolButton::clicked, this, [this] { guarded([this] { ApplyFilter(); }); });
    connect(m_cancelFilterButton, &QToolButton::clicked, this, [this] { guarded([this] { CancelFilter(); }); });
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        if (QAction* a = Action(QStringLiteral("VidFilterZ")))
            a->setChecked(m_panel->height() > 2);
    });
}

int TTableListForm::filterRowWidthLimit() const {
    // the laptop screen of 1366 points across, or a narrower one, less the window's frame and the
    // margins around the panel
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = std::min(1366, screen ? screen->availableGeometry().width() : 1366);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QMargins outer = layout() ? layout()->contentsMargins() : QMargins();
    const QMargins panel = m_panel->layout()->contentsMargins();
    return screenWidth - 2 * frame - outer.left() - outer.right() - panel.left() - panel.right() - 16;
}

void TTableListForm::AddFilterControl(QWidget* label, QWidget* control) {
    // The window's own controls go beside the shared ones while the row still fits the screen
    // with the name box at its least; then all of them move to a row of their own below.
    QHBoxLayout* row = m_ownFiltersWrapped ? m_ownFilterRow : m_filterRow;
    int at = m_ownFiltersWrapped ? row->count() - 1 : row->indexOf(m_filterButton);
    if (label) {
        label->setParent(m_panel);
        row->insertWidget(at++, label);
    }
    control->setParent(m_panel);
    row->insertWidget(at, control);
    if (!m_ownFiltersWrapped) {
        m_filterRow->invalidate();
        if (m_filterRow->minimumSize().width() > filterRowWidthLimit()) {
            m_ownFiltersWrapped = true;
            // everything between the name box and the filter button is the window's own
            const int first = m_filterRow->indexOf(m_nameEdit) + 1;
            while (m_filterRow->indexOf(m_filterButton) > first) {
                QLayoutItem* item = m_filterRow->takeAt(first);
                if (QWidget* w = item->widget())
                    m_ownFilterRow->addWidget(w);
                delete item;
            }
            m_ownFilterRow->addStretch(1);
        }
    }
    // Enter in it, or in a box inside it, moves on and filters as in the name box (a box made
    // inside it later passes the Enter it leaves to the control).
    control->setProperty(kOwnFilterControl, true);
    control->installEventFilter(this);
    for (QWidget* w : control->findChildren<QWidget*>())
        w->installEventFilter(this);
    m_panelHeight = std::max(m_panelHeight, m_panel->sizeHint().height());
    m_panel->setMaximumHeight(m_panelHeight);
}

void TTableListForm::guarded(const std::function<void()>& command) { RunGuarded(this, command); }

void TTableListForm::buildActions() {
    m_refusedNew = new QShortcut(QKeySequence(Qt::Key_F7), this);
    m_refusedCopy = new QShortcut(QKeySequence(Qt::Key_F5), this);
    for (QShortcut* sc : {m_refusedNew, m_refusedCopy}) {
        sc->setContext(Qt::WindowShortcut);
        sc->setEnabled(false);
    }
    connect(m_refusedNew, &QShortcut::activated, this, [this] { guarded([this] { NewRecord(); }); });
    connect(m_refusedCopy, &QShortcut::activated, this, [this] { guarded([this] { CopyRecord(); }); });
    const TListCommands c = AddListCommands(
        this, {[this] { SelectRecord(); }, [this] { NewRecord(); }, [this] { CopyRecord(); }, [this] { EditRecord(); },
               [this] { DeleteRecord(); }, [this] { ApplyFilter(); }, [this] { CancelFilter(); }, [this] { PrintGrid(); },
               [this] { FitColumns(); }, [this] { FitCurrentColumn(); }});
    for (QAction* a : c.all())
        m_actions.insert(a->objectName(), a);
    connect(c.panel, &QAction::toggled, m_toolBar, &QToolBar::setVisible);
    connect(c.vidFilter, &QAction::toggled, this, [this](bool on) { setFilterPanelVisible(on); });

    // The menu bar: "Правка", "Документи", "Вид".
    AddBarMenu(m_menuBar, tr("Правка"), QStringLiteral("EditMenu"), c.records());
    AddBarMenu(m_menuBar, tr("Документи"), QStringLiteral("DocumentsMenu"), {c.print});
    AddBarMenu(m_menuBar, tr("Вид"), QStringLiteral("ViewMenu"), {c.panel, c.vidFilter, c.fit, c.fitOne});

    // The tool bar, without captions.
    AddListBarCommands(m_toolBar, c);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    // The context menu of the grid.
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupActionBarEx1"));
    AddListBarCommands(m_popup, c);
    m_popup->addSeparator();
    m_popup->addActions({c.panel, c.vidFilter});
    m_popup->addSeparator();
    m_popup->addActions({c.fit, c.fitOne});
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_popup->popup(m_grid->viewport()->mapToGlobal(at)); });
}

QAction* TTableListForm::Action(const QString& name) const { return m_actions.value(name); }

void TTableListForm::SetPickerMode(bool on) { Action(QStringLiteral("SelectZ"))->setVisible(on); }

bool TTableListForm::IsPickerMode() const { return Action(QStringLiteral("SelectZ"))->isVisible(); }

void TTableListForm::SetMultiSelect(bool on) {
    m_multiSelect = on && m_selectModel;
    if (m_selectModel)
        m_grid->setColumnHidden(0, !m_multiSelect);
}

QStringList TTableListForm::MultiSelectList() const {
    return m_selectModel ? m_selectModel->selectedNames() : QStringList();
}

void TTableListForm::SetMultiSelectList(const QStringList& names) {
    if (m_selectModel)
        m_selectModel->setSelectedNames(names);
}

bool TTableListForm::IsAllSelected() const { return m_selectModel && m_selectModel->isAllSelected(); }

bool TTableListForm::HasAddRight(bool forCopy) const {
    // A copy of the installation's own records is offered; the command judges the row copied.
    if (forCopy && m_def.addRight == TAddRight::AlwaysCopyOwn)
        return true;
    return vc::HasAddRight(m_def.table, addAllowed(forCopy));
}

bool TTableListForm::addAllowed(bool forCopy) const {
    const bool always = m_def.addRight == TAddRight::Always || m_def.addRight == TAddRight::AlwaysCopyOwn;
    if (!forCopy)
        return always;
    return m_def.addRight == TAddRight::AlwaysCopyOwn && m_ds->isOpen() && !m_ds->isEmpty() &&
           CanChangeRecord(m_ds->asString(m_def.codeField), QString());
}

void TTableListForm::applyAccessToActions() {
    Action(QStringLiteral("NewZ"))->setEnabled(HasAddRight(false));
    Action(QStringLiteral("CopyZ"))->setEnabled(HasAddRight(true));
    // Without the right the keys still answer: the command says why nothing happens.
    for (const auto& [name, shortcut] : {std::pair{QStringLiteral("NewZ"), m_refusedNew},
                                         std::pair{QStringLiteral("CopyZ"), m_refusedCopy}})
        shortcut->setEnabled(!Action(name)->isEnabled());
}

// --- showing

void TTableListForm::showEvent(QShowEvent* e) {
    TFParent::showEvent(e); // the stored layout first: the panel states come from it
    // Every showing prepares the list (a chain hides its parent list and shows it again), a
    // window coming back from being minimised does not.
    if (m_shown && !m_reshow)
        return;
    m_shown = true;
    m_reshow = false;
    guarded([this] { prepareOnShow(); });
}

void TTableListForm::setupActions() {
    const TListFormActionSetup setup = ListFormActionSetup();
    const QList<std::pair<QString, QString>> captions = {{QStringLiteral("NewZ"), setup.newCaption},
                                                         {QStringLiteral("CopyZ"), setup.copyCaption},
                                                         {QStringLiteral("EditZ"), setup.editCaption}};
    for (const auto& [name, caption] : captions) {
        QAction* a = Action(name);
        a->setText(caption);
        a->setToolTip(caption);
    }
    m_toolBar->setToolButtonStyle(setup.textOnToolBar ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}

void TTableListForm::prepareOnShow() {
    m_armed = false;
    setupActions();
    applyAccessToActions();
    if (m_multiSelect) // the check column first
        m_grid->horizontalHeader()->moveSection(m_grid->horizontalHeader()->visualIndex(0), 0);
    // The filter starts empty.
    const QSignalBlocker b1(m_codeFrom), b2(m_codeTo), b3(m_nameEdit);
    m_codeFrom->setValue(0);
    m_codeTo->setValue(kCodeMax);
    m_nameEdit->clear();
    ClearFilterControls();
    m_grid->setFocus(Qt::OtherFocusReason);
    ApplyFilter();
    // A picker starts on its start record, then on the remembered one.
    if (IsPickerMode() && !m_ds->isEmpty())
        LocateStartRecord();
    if (TDSPKeyValueList* memory = DSPKeyValueList())
        memory->Locate(*m_ds);
    // The panel is as high as its controls ask once they are polished for the screen.
    m_panelHeight = std::max(m_panelHeight, m_panel->sizeHint().height());
    setFilterPanelVisible(Action(QStringLiteral("VidFilterZ"))->isChecked());
    m_toolBar->setVisible(Action(QStringLiteral("VidPanelZ"))->isChecked());
    syncViewToDataSet();
    m_armed = true;
}

void TTableListForm::LocateStartRecord() {
    const QString name = RegisterState::instance().SelectedRecordName;
    if (!name.isEmpty() && m_ds->hasField(m_def.nameField))
        m_ds->locate(QStringList{m_def.nameField}, QVariantList{name},
                     m_def.startOnExactName ? db::LocateOptions() : db::LocateOptions(db::LocateOption::PartialKey));
}

void TTableListForm::hideEvent(QHideEvent* e) {
    TFParent::hideEvent(e);
    if (!e->spontaneous()) {
        m_armed = false;
        m_reshow = true;
    }
}

void TTableListForm::setFilterPanelVisible(bool on) {
    if (on) {
        m_panel->setMaximumHeight(m_panelHeight);
        m_panel->show();
        QList<int> sizes = m_splitter->sizes();
        if (sizes.size() == 2 && sizes[1] < m_panelHeight) {
            const int total = sizes[0] + sizes[1];
            m_splitter->setSizes({std::max(total - m_panelHeight, 0), m_panelHeight});
        }
    } else {
        m_panel->hide();
    }
}

// --- the grid and the data set's current row

void TTableListForm::syncViewToDataSet() { MoveGridToDataSetRow(m_grid, *m_ds, m_syncing, m_multiSelect ? 1 : 0); }

// While a row is being edited the grid follows the data set, never the other way round (moving
// would post the row).
void TTableListForm::syncDataSetToView() { MoveDataSetToGridRow(m_grid, *m_ds, m_syncing); }

void TTableListForm::gridActivated(const QModelIndex& index, bool doubleClick) {
    guarded([&] {
        if (doubleClick && index.isValid() && m_multiSelect && index.column() == m_selectModel->checkColumn())
            return; // the box answers the click itself
        if (IsPickerMode()) {
            if (m_multiSelect && MultiSelectList().isEmpty() && m_ds->currentRow() >= 0)
                m_selectModel->setSelected(m_ds->currentRow(), true);
            SelectRecord();
        } else {
            EditRecord();
        }
    });
}

void TTableListForm::sortOnColumn(int column) {
    if (!m_ds->isOpen())
        return;
    if (m_multiSelect && column == m_selectModel->checkColumn())
        return;
    NextHeaderSort(column, m_sortColumn, m_sortAscending);
    const int field = m_model->fieldOfColumn(column);
    if (field < 0)
        return;
    const QString name = m_ds->field(field).name;
    QList<db::SortField> fields{db::SortField{name, m_sortAscending}};
    if (m_def.sortGroup.contains(name, Qt::CaseInsensitive))
        for (const QString& other : m_def.sortGroup)
            if (other.compare(name, Qt::CaseInsensitive) != 0)
                fields.append(db::SortField{other, true});
    for (const QString& other : m_def.sortTail)
        if (other.compare(name, Qt::CaseInsensitive) != 0 && m_ds->hasField(other))
            fields.append(db::SortField{other, m_sortAscending});
    SortDataSetOnFields(*m_ds, fields);
    ShowHeaderSort(m_grid, column, m_sortAscending);
    syncViewToDataSet();
}

// --- keys

bool TTableListForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                           (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (enter && watched == m_grid) {
            gridActivated(m_grid->currentIndex(), false);
            return true;
        }
        if (enter && (watched == m_codeFrom || watched == m_codeTo || watched == m_nameEdit ||
                      insideOwnFilterControl(watched))) {
            focusNextChild();
            if (m_auto->isChecked()) {
                m_pause->Cancel();
                guarded([this] { ApplyFilter(); });
            }
            return true;
        }
    }
    return TFParent::eventFilter(watched, e);
}

void TTableListForm::filterControlChanged() {
    if (m_armed && m_auto->isChecked())
        m_pause->Restart();
}

// --- the commands

void TTableListForm::ApplyFilter() {
    m_pause->Cancel();
    const TDictionaryFilter filter{m_def.baseSql, m_def.rangeFormat, m_def.nameFormat};
    TFilterStatement statement = BuildDictionaryFilter(filter, QString(), QVariant(qint64(m_codeFrom->value())),
                                                       QVariant(qint64(m_codeTo->value())), m_nameEdit->text());
    AddFilterConditions(statement);
    if (!m_def.orderField().trimmed().isEmpty())
        statement.sql += QStringLiteral(" order by ") + m_def.orderField();
    ApplyFilterStatement(*m_ds, statement);
    if (m_sortColumn >= 0)
        m_grid->horizontalHeader()->setSortIndicatorShown(false);
    m_sortColumn = -1;
    syncViewToDataSet();
    AfterFilter();
}

void TTableListForm::CancelFilter() {
    {
        const QSignalBlocker b1(m_codeFrom), b2(m_codeTo), b3(m_nameEdit);
        m_codeFrom->setValue(0);
        m_codeTo->setValue(kCodeMax);
        m_nameEdit->clear();
    }
    ClearFilterControls();
    ApplyFilter();
}

bool TTableListForm::NewRecord() {
    if (!m_ds->isOpen())
        return false;
    if (!NewRecordWithRights(*m_ds, m_def.codeField, m_def.table, m_def.keyColumns(), ParentKeyValues(),
                             int(m_def.keyColumns().size()), addAllowed(false)))
        return false;
    return ShowEditor();
}

bool TTableListForm::CopyRecord() {
    if (!m_ds->isOpen())
        return false;
    if (!CopyRecordWithRights(*m_ds, m_def.codeField, m_def.table, m_def.keyColumns(), ParentKeyValues(),
                              int(m_def.keyColumns().size()), addAllowed(true)))
        return false;
    return ShowEditor();
}

bool TTableListForm::EditRecord() {
    if (!m_ds->isOpen())
        return false;
    if (m_def.readOnlyView) {
        if (m_ds->isEmpty())
            return false;
        // A record of the system (or of another installation) is shown to be read.
        m_readOnlyView = !CanChangeRecord(m_ds->asString(m_def.codeField), QString());
        m_ds->edit();
        return ShowEditor();
    }
    if (!EditRecordWithRights(*m_ds, m_def.codeField))
        return false;
    return ShowEditor();
}

bool TTableListForm::DeleteRecord() {
    if (!m_ds->isOpen())
        return false;
    const bool deleted = DeleteRecordWithRights(*m_ds, m_def.codeField);
    syncViewToDataSet();
    return deleted;
}

bool TTableListForm::SelectRecord() {
    if (!m_ds->isOpen() || !SelectDictionaryRecord(*m_ds, m_def.codeField))
        return false;
    accept();
    return true;
}

TTableEditForm* TTableListForm::CreateEditor() { return new TTableEditForm(m_def, *m_ds, m_context, this); }

bool TTableListForm::ShowEditor() {
    const bool readOnly = std::exchange(m_readOnlyView, false);
    std::unique_ptr<TTableEditForm> editor(CreateEditor());
    if (readOnly)
        editor->SetReadOnlyView(true);
    bool saved = false;
    try {
        saved = editor->exec() == QDialog::Accepted;
    } catch (...) {
        editor.reset();
        if (m_ds->state() == db::DataSetState::Edit || m_ds->state() == db::DataSetState::Insert)
            m_ds->cancel();
        throw;
    }
    editor.reset();
    // Whenever the editor closes without saving, a new row disappears and an edit is undone.
    if (m_ds->state() == db::DataSetState::Edit || m_ds->state() == db::DataSetState::Insert)
        m_ds->cancel();
    if (saved)
        refreshJoinedNames();
    activateWindow(); // the list takes the keys again
    syncViewToDataSet();
    m_grid->setFocus(Qt::OtherFocusReason);
    return saved;
}

// A saved row reads back its own table's columns only: the names its list joins from other tables
// (a post's speciality, a speciality's staff type) are read again with the list, on the same row.
void TTableListForm::refreshJoinedNames() {
    if (!m_ds->isOpen() || m_ds->isEmpty())
        return;
    const QString table = m_ds->updateTable().toUpper();
    bool joined = false;
    for (int i = 0; i < m_ds->fieldCount() && !joined; ++i) {
        const QString relation = m_ds->field(i).relation.toUpper();
        joined = !relation.isEmpty() && relation != table;
    }
    if (!joined)
        return;
    const QStringList keys = m_def.keyColumns();
    QVariantList values;
    for (const QString& k : keys)
        values << m_ds->value(k);
    m_ds->reopen();
    m_ds->locate(keys, values);
}

void TTableListForm::PrintGrid() { ExportGridToOffice(m_ds.get(), m_grid, 0); }

void TTableListForm::FitColumns() {
    FitColumnWidths(m_grid);
    if (m_multiSelect)
        m_grid->setColumnWidth(0, 19);
}

void TTableListForm::FitCurrentColumn() { FitCurrentColumnWidth(m_grid); }

// --- caller protocols

// A lookup field picks with its own picker when it has one, else with its table's list window.
bool TLookupEdit::pick() {
    if (m_readOnly)
        return false;
    if (m_picker) {
        const std::optional<QVariant> chosen = m_picker(displayName());
        if (!chosen)
            return false;
        setValue(*chosen);
        refreshName();
        return true;
    }
    const TPickResult r = TTableListForm::Pick(m_lookup, displayName(), window());
    if (!r.chosen)
        return false;
    setValue(r.id);
    return true;
}


void TTableListForm::Browse(const TTableDef& def, QWidget* parent, const TEditorContext& context) {
    TTableListForm list(def, parent, context);
    list.exec();
}

TPickResult TTableListForm::Pick(const TTableDef& def, const QString& currentName, QWidget* parent,
                                 const TEditorContext& context) {
    TTableListForm list(def, parent, context);
    return PickWith(list, currentName);
}

std::optional<QStringList> TTableListForm::PickMany(const TTableDef& def, const QStringList& current, QWidget* parent,
                                                    const TEditorContext& context) {
    TTableListForm list(def, parent, context);
    return PickManyWith(list, current);
}

TPickResult TTableListForm::PickWith(TTableListForm& list, const QString& currentName) {
    RegisterState& state = RegisterState::instance();
    state.SelectedRecordId = picker::NothingChosen;
    state.SelectedRecordName = currentName;
    list.SetPickerMode(true);
    const bool accepted = list.exec() == QDialog::Accepted;
    TPickResult r;
    if (accepted && state.SelectedRecordId != picker::NothingChosen) {
        r.chosen = true;
        r.id = state.SelectedRecordId;
        r.name = state.SelectedRecordName;
    } else {
        // an inner picker's choice is not this list's
        state.SelectedRecordId = picker::NothingChosen;
        state.SelectedRecordName = currentName;
    }
    return r;
}

std::optional<QStringList> TTableListForm::PickManyWith(TTableListForm& list, const QStringList& current) {
    RegisterState& state = RegisterState::instance();
    state.SelectedRecordId = picker::NothingChosen;
    list.SetPickerMode(true);
    list.SetMultiSelect(true);
    list.SetMultiSelectList(current);
    if (list.exec() != QDialog::Accepted || state.SelectedRecordId == picker::NothingChosen) {
        state.SelectedRecordId = picker::NothingChosen;
        return std::nullopt;
    }
    QStringList names = list.MultiSelectList();
    for (QString& n : names)
        n.remove(u'"');
    return names;
}

} // namespace vc

#include "moc_TableListForm.cpp"

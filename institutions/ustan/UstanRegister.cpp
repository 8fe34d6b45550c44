#include "institutions/ustan/UstanRegister.h"
#include "shell/forms/Glyphs.h"
#include "shell/startup/StartUp.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/TypingPause.h"

#include "core/data/MemoryTable.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/AppVersion.h"
#include "core/rules/GridRules.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterNavigation.h"
#include "core/state/RegisterState.h"
#include "institutions/ustan/UstanEditor.h"
#include "institutions/ustan/UstanInfo.h"
#include "institutions/ustan/UstanMenu.h"
#include "institutions/ustan/UstanPrint.h"
#include "institutions/ustan/UstanTree.h"
#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "shell/framework/MultiSelectModel.h"
#include "shell/framework/TableListForm.h"
#include "shell/forms/FormStorage.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainServices.h"
#include "shell/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace vc::ustan {

namespace {
// A filter field whose list is read when it is first dropped down.
class TFillOnDropCombo : public QComboBox {
public:
    std::function<void()> beforePopup;
    void showPopup() override {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

const QString kKeyFields = QStringLiteral("dic_oblast_id;gruppa;territoriy;nom_ustan");
QVariantList keyValues(const TInstitutionKey& k) { return {k.Region, k.Group, k.Territory, k.Institution}; }
} // namespace

std::optional<QString> AskDeletionCode() {
    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, QObject::tr("Пароль!"), QObject::tr("Будь ласка, введіть пароль"),
                                               QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

// ---- the window

TFormReg_Ustan::TFormReg_Ustan(db::Database& db, db::Transaction& trans, QWidget* parent)
    : TFParent(parent), m_db(db), m_tr(trans), m_ds(std::make_unique<db::DataSet>(db, trans)) {
    setObjectName(QStringLiteral("TFormReg_Ustan"));
    setWindowTitle(tr("Реєстр медичних закладів"));
    m_ds->setCachedUpdates(true);
    editor = [](db::DataSet& ds) { return TFormReg_UstanEd::ShowForEdit(ds); };
    build();
    // A register window on screen shows the stored institution's data afresh.
    connect(&TUstanEditorEvents::instance(), &TUstanEditorEvents::institutionSaved, this, [this] {
        if (isWindow() && isVisible())
            ShowInstitutionInfo();
    });
}

TFormReg_Ustan::~TFormReg_Ustan() = default;

QAction* TFormReg_Ustan::addAction(const QString& name, const QString& caption, const QKeySequence& key,
                                   void (TFormReg_Ustan::*slot)()) {
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    if (slot)
        connect(a, &QAction::triggered, this, slot);
    QWidget::addAction(a);
    m_actions.insert(name, a);
    return a;
}

void TFormReg_Ustan::build() {
    auto* top = new QVBoxLayout(this);
    m_menu = new QMenuBar;
    m_menu->setObjectName(QStringLiteral("MainMenu1"));
    top->setMenuBar(m_menu);
    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("ToolBar1"));
    FitToolBarPictures(bar);
    m_toolbar = bar;
    top->addWidget(bar);
    bar->addAction(addAction("SelectZ", tr("Вибрати"), {}, &TFormReg_Ustan::Select));
    bar->addAction(addAction("NewZ", tr("Новий"), Qt::Key_F7, &TFormReg_Ustan::NewRecord));
    bar->addAction(addAction("CopyZ", tr("Копія"), Qt::Key_F5, &TFormReg_Ustan::CopyRecord));
    bar->addAction(addAction("EditZ", tr("Змінити"), Qt::Key_F4, &TFormReg_Ustan::EditRecord));
    bar->addAction(addAction("DeleteZ", tr("Вилучити"), Qt::Key_F8, &TFormReg_Ustan::DeleteRecord));
    bar->addAction(addAction("FilterZ", tr("Фiльтр"), Qt::Key_F12, &TFormReg_Ustan::Filter));
    bar->addAction(addAction("CancelFilterZ", tr("Скасувати фільтр"), Qt::Key_F9, &TFormReg_Ustan::CancelFilter));
    bar->addAction(addAction("PrintZ", tr("Друк"), Qt::Key_F11, nullptr));
    m_actions.value("PrintZ")->setEnabled(false);
    // The information printouts: the panel as it stands (also when it is hidden), or all listed
    // institutions with their counts.
    bar->addAction(addAction("ACurLPZInfo", tr("Поточний заклад"), {}, nullptr));
    bar->addAction(addAction("LPZInfo", tr("Всі заклади"), {}, nullptr));
    m_actions.value("ACurLPZInfo")->setToolTip(tr("Друк інформації про поточний заклад"));
    m_actions.value("LPZInfo")->setToolTip(tr("Друк інформації про всі заклади"));
    connect(m_actions.value("ACurLPZInfo"), &QAction::triggered, this, [this] {
        QList<TInfoLine> panel;
        for (int i = 0; i < m_details->rowCount(); ++i)
            panel << TInfoLine{m_details->item(i, 0) ? m_details->item(i, 0)->text() : QString(),
                               m_details->item(i, 1) ? m_details->item(i, 1)->text() : QString()};
        PrintCurrentInstitution(panel);
    });
    connect(m_actions.value("LPZInfo"), &QAction::triggered, this, [this] { PrintAllInstitutions(m_db, m_tr, *m_ds); });
    addAction("TableZ", tr("Таблиця"), {}, nullptr);
    addAction("TreeZ", tr("Дерево"), {}, nullptr);
    connect(m_actions.value("TableZ"), &QAction::triggered, this, [this] { SetTreeView(false); });
    connect(m_actions.value("TreeZ"), &QAction::triggered, this, [this] { SetTreeView(true); });
    bar->addAction(m_actions.value("TableZ"));
    bar->addAction(m_actions.value("TreeZ"));
    addAction("DeleteAllZ", tr("Вилучити всі заклади зі списку"), {}, &TFormReg_Ustan::DeleteAll);
    addAction("DElEmptyLPZ", tr("Вилучити всі порожні заклади зі списку"), {}, &TFormReg_Ustan::DeleteEmpty);
    auto* percent = addAction("FilterProcentZ", tr("Додавати \"%\" до умов фільтра"), {}, nullptr);
    percent->setCheckable(true);
    percent->setChecked(true);
    connect(percent, &QAction::toggled, this, [this] { Filter(); });
    m_actions.value("SelectZ")->setVisible(false);

    m_views = new QStackedWidget;
    m_tree = new TUstanTreeModel(m_db, m_tr, this);
    m_treeView = new QTreeView;
    m_treeView->setObjectName(QStringLiteral("TreeView1"));
    m_treeView->setHeaderHidden(true);
    m_treeView->setModel(m_tree);
    ShowTreePictures(m_treeView);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_treeView, &QTreeView::expanded, m_tree, &TUstanTreeModel::Expand);
    connect(m_treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { SelectNode(i); });
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_model = new db::DataSetModel(m_ds.get(), this);
    m_model->setReadOnly(true);
    buildGridColumns();
    m_select = new TMultiSelectModel(m_ds.get(), QStringLiteral("povna_nazva"), this);
    m_select->setSourceModel(m_model);
    m_select->setCheckColumn(0);
    m_grid->setModel(m_select);
    m_grid->verticalHeader()->setDefaultSectionSize(19);
    m_grid->horizontalHeader()->setMinimumSectionSize(std::min(m_grid->horizontalHeader()->minimumSectionSize(), 19));
    m_grid->setColumnHidden(0, true);
    m_delegate = new TUstanGridDelegate(m_grid, m_verify);
    m_grid->setItemDelegate(m_delegate);
    connect(m_model, &db::DataSetModel::currentRowChanged, m_grid->viewport(), [this](int) { m_grid->viewport()->update(); });
    connect(m_grid, &QTableView::clicked, this, &TFormReg_Ustan::GridClicked);
    connect(m_grid, &QTableView::doubleClicked, this, &TFormReg_Ustan::GridDoubleClicked);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { syncDataSetToGrid(); });
    connect(m_ds.get(), &db::DataSet::currentRowChanged, this, [this] { syncGridToDataSet(); });
    // Panel4: the tree panel (300 wide) and the details list behind their splitter.
    auto* panel4 = new QWidget;
    panel4->setObjectName(QStringLiteral("Panel4"));
    m_panel4 = panel4;
    auto* panel4Layout = new QHBoxLayout(panel4);
    panel4Layout->setContentsMargins(0, 0, 0, 0);
    m_detailsSplitter = new QSplitter;
    m_detailsSplitter->setObjectName(QStringLiteral("rssplitInsttutionDetais"));
    m_detailsSplitter->setChildrenCollapsible(false);
    panel4Layout->addWidget(m_detailsSplitter);
    m_treePanel = new QWidget;
    m_treePanel->setObjectName(QStringLiteral("pInstitutionTree"));
    auto* treeLayout = new QVBoxLayout(m_treePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->addWidget(m_treeView);
    m_detailsSplitter->addWidget(m_treePanel);
    m_details = new QTableWidget(0, 2);
    m_details->setObjectName(QStringLiteral("ValueListEditor1"));
    m_details->setHorizontalHeaderLabels({tr("Назва"), tr("Значення")});
    m_details->horizontalHeader()->setStretchLastSection(true);
    m_details->verticalHeader()->hide();
    m_details->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_detailsSplitter->addWidget(m_details);
    m_detailsSplitter->setStretchFactor(0, 0);
    m_detailsSplitter->setStretchFactor(1, 1);
    m_detailsSplitter->setSizes({300, 500});
    panel4->installEventFilter(this);
    auto* details = addAction("AInstitutionDetails", tr("Інформація про заклад"), {}, nullptr);
    details->setCheckable(true);
    details->setChecked(true);
    connect(details, &QAction::toggled, this, [this](bool on) {
        m_details->setVisible(on);
        if (on)
            ShowInstitutionInfo();
    });
    bar->addAction(details);
    m_views->addWidget(panel4);
    m_views->addWidget(m_grid);
    // rxSplitter1: the views above, the filter panel below.
    m_filterSplitter = new QSplitter(Qt::Vertical);
    m_filterSplitter->setObjectName(QStringLiteral("rxSplitter1"));
    m_filterSplitter->setChildrenCollapsible(true);
    m_filterSplitter->addWidget(m_views);
    m_filterSplitter->setStretchFactor(0, 1);
    top->addWidget(m_filterSplitter, 1);

    // Filter panel.
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel1"));
    m_filterPanel = panel;
    auto* form = new QFormLayout(panel);
    m_pause = new TTypingPause(this, [this] { RunGuarded(this, [this] { Filter(); }); });
    auto combo = [this](const char* name) {
        auto* c = new TFillOnDropCombo;
        c->beforePopup = [this, c] { fillFilterList(c); };
        c->setObjectName(QLatin1String(name));
        c->setEditable(true);
        c->lineEdit()->setMaxLength(140);
        connect(c, &QComboBox::editTextChanged, this, [this] {
            if (m_auto->isChecked() && !m_clearing)
                m_pause->Restart();
        });
        // A name chosen from the list filters at once.
        connect(c, &QComboBox::activated, this, [this] {
            if (m_auto->isChecked() && !m_clearing)
                m_pause->Flush();
        });
        return c;
    };
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(140);
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (m_auto->isChecked() && !m_clearing)
                m_pause->Restart();
        });
        return e;
    };
    m_region = combo("ComboBox1");
    m_group = combo("ComboBox3");
    m_territory = combo("ComboBox5");
    m_number = edit("Edit1");
    m_number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9%_]*")), m_number));
    m_fullName = edit("Edit3");
    m_fullType = combo("ComboBox2");
    m_shortType = combo("ComboBox4");
    form->addRow(tr("Область"), m_region);
    form->addRow(tr("Група"), m_group);
    form->addRow(tr("Територія"), m_territory);
    form->addRow(tr("№ закладу"), m_number);
    form->addRow(tr("Повна назва"), m_fullName);
    auto* fullTypeRow = new QHBoxLayout;
    fullTypeRow->addWidget(m_fullType, 1);
    auto* typeButton = new QToolButton;
    typeButton->setObjectName(QStringLiteral("SpeedButton16"));
    typeButton->setText(QStringLiteral("..."));
    typeButton->setToolTip(tr("Вибрати (Ctrl+F1)"));
    connect(typeButton, &QToolButton::clicked, this, &TFormReg_Ustan::PickFullType);
    fullTypeRow->addWidget(typeButton);
    m_fullType->installEventFilter(this);
    m_fullType->lineEdit()->installEventFilter(this);
    form->addRow(tr("Тип закл.(повний)"), fullTypeRow);
    form->addRow(tr("Тип закл.(скорочен.)"), m_shortType);
    m_auto = new QCheckBox(tr("авто"));
    m_auto->setObjectName(QStringLiteral("CheckBoxAuto"));
    m_auto->setChecked(true);
    // Ticking "авто" filters at once.
    connect(m_auto, &QCheckBox::toggled, this, [this](bool on) {
        if (on && isVisible() && !m_clearing)
            Filter();
    });
    // A new region narrows the groups, a new group the territories.
    connect(m_region, &QComboBox::editTextChanged, this, [this] {
        if (!m_clearing)
            refillNames(m_group, GroupNamesQuery(m_region->currentText().trimmed()));
    });
    connect(m_group, &QComboBox::editTextChanged, this, [this] {
        if (!m_clearing)
            refillNames(m_territory,
                        TerritoryNamesQuery(m_region->currentText().trimmed(), m_group->currentText().trimmed()));
    });
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("Label15"));
    form->addRow(m_auto, m_count);
    m_filterSplitter->addWidget(panel);
    m_filterSplitter->setStretchFactor(1, 0);
    connect(m_filterSplitter, &QSplitter::splitterMoved, this, [this] { FilterSplitterMoved(); });
    wireOwnActions();
}

void TFormReg_Ustan::refillNames(QComboBox* combo, const SqlCondition& query) {
    // The typed text stays; only the list changes.
    const bool clearing = m_clearing;
    m_clearing = true;
    const QString text = combo->currentText();
    try {
        db::Query q(m_db, m_tr);
        q.prepare(query.text);
        for (auto it = query.params.begin(); it != query.params.end(); ++it)
            q.setParam(it.key(), it.value());
        m_tr.startIfNeeded();
        q.execute();
        QStringList items{QString()};
        while (q.next()) {
            const QVariant name = q.value(0);
            if (name.isValid() && !name.isNull())
                items << name.toString().trimmed();
        }
        q.close();
        combo->clear();
        combo->addItems(items);
    } catch (...) {
        combo->setEditText(text);
        m_clearing = clearing;
        throw;
    }
    combo->setEditText(text);
    m_clearing = clearing;
}

void TFormReg_Ustan::fillFilterList(QComboBox* combo) {
    if (combo->count() > 0)
        return;
    if (combo == m_region)
        refillNames(combo, {QStringLiteral("select distinct nazva from dic_oblast order by nazva"), {}});
    else if (combo == m_fullType)
        refillNames(combo, {QStringLiteral("select distinct nazva from dic_tip_zakladu order by nazva"), {}});
    else if (combo == m_shortType)
        refillNames(combo, {QStringLiteral("select distinct nazva from dic_tip_ustan order by nazva"), {}});
    else if (combo == m_group && m_region->currentText().trimmed().isEmpty())
        refillNames(combo, {QStringLiteral("select distinct nazva from dic_gruppa order by nazva"), {}});
    else if (combo == m_territory && m_group->currentText().trimmed().isEmpty())
        refillNames(combo, {QStringLiteral("select distinct nazva from DIC_TERRITORIY order by nazva"), {}});
}

void TFormReg_Ustan::buildGridColumns() {
    m_model->setColumns({{QStringLiteral("ISSELECT"), QString(), 19},
                         {QStringLiteral("NAZVA_OBL"), tr("Область"), 60},
                         {QStringLiteral("NAZVA_GRP"), tr("Група"), 61},
                         {QStringLiteral("NAZVA_TER"), tr("Територія"), 62},
                         {QStringLiteral("NOM_USTAN"), tr("№ закладу"), 51},
                         {QStringLiteral("KOD_EDRPOU"), tr("ЄДРПОУ"), 51},
                         {QStringLiteral("NAZVA_RAYON_USTAN"), tr("Район"), 72},
                         {QStringLiteral("POVNA_NAZVA"), tr("Повна назва закладу"), 182},
                         {QStringLiteral("NAZVA"), tr("Скорочена назва закладу"), 155},
                         {QStringLiteral("NAZVA_TIP_ZAKLADU"), tr("Тип закладу (повний)"), 156},
                         {QStringLiteral("NAZVA_TIP_USTAN"), tr("Тип закладу (скорочений)"), 132},
                         {QStringLiteral("nach_nazva"), tr("Посада керівника"), 100},
                         {QStringLiteral("nach_fio"), tr("Керівник"), 100},
                         {QStringLiteral("kveds"), tr("Види економічної діяльності (за КВЕД)")}});
}

void TFormReg_Ustan::wireOwnActions() {
    QToolBar* bar = static_cast<QToolBar*>(m_toolbar);
    QAction* print = m_actions.value(QStringLiteral("PrintZ"));
    print->setEnabled(true);
    connect(print, &QAction::triggered, this, &TFormReg_Ustan::Print);
    bar->addAction(addAction(QStringLiteral("AVerify"), tr("Перевірка"), {}, &TFormReg_Ustan::Verify));
    bar->addAction(addAction(QStringLiteral("zEHealth"), tr("Експорт в eHealth"), {}, &TFormReg_Ustan::EHealthExport));
    addAction(QStringLiteral("RefreshDS"), tr("Поновити"), {}, &TFormReg_Ustan::Filter);
    addAction(QStringLiteral("AutoGridZ"), tr("Автопідбір ширини колонок"), Qt::Key_F10, nullptr);
    addAction(QStringLiteral("AutoGridColZ"), tr("Автопідбір ширини поточної колонки"), {}, nullptr);
    connect(m_actions.value(QStringLiteral("AutoGridZ")), &QAction::triggered, this, [this] { FitColumnWidths(m_grid); });
    connect(m_actions.value(QStringLiteral("AutoGridColZ")), &QAction::triggered, this,
            [this] { FitCurrentColumnWidth(m_grid); });
    QAction* panel = addAction(QStringLiteral("VidPanelZ"), tr("Панель інструментів"), {}, nullptr);
    panel->setCheckable(true);
    panel->setChecked(true);
    connect(panel, &QAction::toggled, m_toolbar, &QWidget::setVisible);
    QAction* filter = addAction(QStringLiteral("VidFilterZ"), tr("Фільтрація записів"), {}, nullptr);
    filter->setCheckable(true);
    filter->setChecked(true);
    connect(filter, &QAction::toggled, this, [this] { ApplyFilterPanelHeight(); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormReg_Ustan::SortOnColumn);
    m_grid->installEventFilter(this);
    m_treeView->installEventFilter(this);
    connect(m_treeView, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && !m_tree->hasChildren(index))
            activateRow();
    });
    m_ds->events().afterScroll = [this](db::DataSet&) { dataSetScrolled(); };
    BuildUstanMenu(m_menu, this);
    // The stored layout: the view switches, "авто" and the grid's columns.
    TFormStorage& storage = FormStorage1();
    for (const char* n : {"VidFilterZ", "VidPanelZ", "FilterProcentZ", "AInstitutionDetails"})
        storage.AddCheckable(m_actions.value(QLatin1String(n)));
    storage.AddCheckable(m_auto);
    storage.AddGrid(m_grid, [this](int column) { return m_model->column(column).field; });
    // The popup menu of the grid and the tree.
    for (QWidget* view : {static_cast<QWidget*>(m_grid), static_cast<QWidget*>(m_treeView)}) {
        view->setContextMenuPolicy(Qt::ActionsContextMenu);
        for (const char* n : {"SelectZ", "NewZ", "CopyZ", "EditZ", "DeleteZ", "FilterZ", "CancelFilterZ", "PrintZ",
                              "AVerify", "VidPanelZ", "VidFilterZ", "AutoGridZ", "AutoGridColZ", "FilterProcentZ",
                              "RefreshDS"})
            view->addAction(m_actions.value(QLatin1String(n)));
    }
}

void TFormReg_Ustan::SetPickMode(bool on) {
    m_actions.value("SelectZ")->setVisible(on);
    SetUstanMenuPickMode(m_menu, on);
    updateEnabled();
    // "Вибрати" widens the tool bar: a window kept from an earlier showing grows to hold it
    if (isVisible())
        QMetaObject::invokeMethod(this, [this] { holdContents(); }, Qt::QueuedConnection);
}

void TFormReg_Ustan::ShowInstitutionInfo() {
    m_details->setRowCount(0);
    if (!m_ds->isOpen() || m_ds->isEmpty())
        return;
    const QList<TInfoLine> lines = InstitutionInfo(m_db, m_tr, *m_ds);
    m_details->setRowCount(int(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        m_details->setItem(i, 0, new QTableWidgetItem(lines[i].first));
        m_details->setItem(i, 1, new QTableWidgetItem(lines[i].second));
    }
}

void TFormReg_Ustan::SetTreeView(bool on) {
    m_views->setCurrentWidget(on ? m_views->widget(0) : m_grid);
    m_actions.value("TableZ")->setVisible(on);
    m_actions.value("TreeZ")->setVisible(!on);
    if (on && !m_ds->isEmpty()) {
        TRegisterState::instance().CurrentInstitution = RowKey(*m_ds);
        SelectInstitution(RowKey(*m_ds));
    }
    (on ? static_cast<QWidget*>(m_treeView) : m_grid)->setFocus();
    updateEnabled();
}

TRegisterFilter TFormReg_Ustan::currentFilter() const {
    TRegisterFilter f;
    f.region = m_region->currentText();
    f.group = m_group->currentText();
    f.territory = m_territory->currentText();
    f.number = m_number->text();
    f.fullType = m_fullType->currentText();
    f.fullName = m_fullName->text();
    f.shortType = m_shortType->currentText();
    f.percent = m_actions.value("FilterProcentZ")->isChecked();
    return f;
}

TConditions TFormReg_Ustan::currentConditions() const {
    return RegisterConditions(currentFilter(), TRegisterState::instance().UserInstitution);
}

void TFormReg_Ustan::Filter() {
    if (m_clearing)
        return;
    m_pause->Cancel();
    // The focused field keeps its focus and caret over the wait window.
    QPointer<QWidget> focused = QApplication::focusWidget();
    auto* focusedEdit = qobject_cast<QLineEdit*>(focused.data());
    const int caret = focusedEdit ? focusedEdit->cursorPosition() : -1;
    WaitWindowScope wait(0);
    const TInstitutionKey remembered = m_ds->isOpen() && !m_ds->isEmpty() ? RowKey(*m_ds) : TInstitutionKey{};
    const auto sort = m_ds->sortFields();
    m_ds->close();
    const TConditions c = currentConditions();
    ApplyRegisterQuery(*m_ds, c, TreeViewOn() || sort.isEmpty() ? RegisterOrderBy() : QString());
    m_tr.startIfNeeded();
    m_ds->open();
    FillUstanTree(m_treeView, *m_ds, RegisterBaseSql());
    relocate(remembered);
    updateCount();
    if (focused && focused != QApplication::focusWidget())
        focused->setFocus(Qt::OtherFocusReason);
    if (focusedEdit && focused && caret >= 0)
        focusedEdit->setCursorPosition(caret);
}

void TFormReg_Ustan::relocate(const TInstitutionKey& key) {
    if (!m_ds->locate(kKeyFields, keyValues(key), db::LocateOption::PartialKey))
        m_ds->first();
    if (!m_ds->isEmpty())
        SelectInstitution(RowKey(*m_ds));
    if (TreeViewOn() && m_actions.value("AInstitutionDetails")->isChecked() &&
        TUstanTreeModel::LevelOf(m_treeView->currentIndex()) == TUstanTreeModel::InstitutionLevel)
        ShowInstitutionInfo();
    else
        m_details->setRowCount(0);
    if (m_ds->currentRow() >= 0)
        m_grid->selectRow(m_ds->currentRow());
    updateEnabled();
}

void TFormReg_Ustan::clearFilterFields() {
    m_clearing = true;
    for (QComboBox* c : {m_region, m_group, m_territory, m_fullType, m_shortType})
        c->setEditText(QString());
    m_number->clear();
    m_fullName->clear();
    m_clearing = false;
}

void TFormReg_Ustan::CancelFilter() {
    clearFilterFields();
    Filter();
}

void TFormReg_Ustan::SelectInstitution(const TInstitutionKey& key) {
    const QModelIndex i = m_tree->FindInstitution(key);
    if (!i.isValid())
        return;
    m_rebuilding = true;
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
        m_treeView->expand(p);
    m_treeView->setCurrentIndex(i);
    m_rebuilding = false;
    updateEnabled();
}

void TFormReg_Ustan::SelectNode(const QModelIndex& index) {
    if (m_rebuilding || !index.isValid())
        return;
    TUstanTreeModel::ChooseNode(index);
    const int level = TUstanTreeModel::LevelOf(index);
    const TInstitutionKey k = TRegisterState::instance().CurrentInstitution;
    const QStringList fields = kKeyFields.split(QLatin1Char(';')).mid(0, level + 1);
    m_ds->locate(fields, keyValues(k).mid(0, level + 1));
    m_details->setRowCount(0);
    if (level == TUstanTreeModel::InstitutionLevel && m_actions.value("AInstitutionDetails")->isChecked())
        ShowInstitutionInfo();
    updateEnabled();
}

bool TFormReg_Ustan::onInstitution() const {
    if (!TreeViewOn())
        return true;
    return TUstanTreeModel::LevelOf(m_treeView->currentIndex()) == TUstanTreeModel::InstitutionLevel;
}

void TFormReg_Ustan::updateEnabled() {
    // Picking mode offers no changes; outside it copy, edit and delete need an institution.
    const bool picking = m_actions.value("SelectZ")->isVisible();
    m_actions.value("NewZ")->setEnabled(!picking);
    const bool on = !picking && onInstitution();
    for (const char* n : {"DeleteZ", "CopyZ", "EditZ"})
        m_actions.value(QLatin1String(n))->setEnabled(on);
}

QString TFormReg_Ustan::CountText() const { return m_count->text(); }

void TFormReg_Ustan::updateCount() {
    m_count->setText(tr("Кількість медичних закладів:") + QLatin1Char(' ') + QString::number(m_ds->recordCount()));
}

void TFormReg_Ustan::Select() {
    if (m_ds->isEmpty()) {
        ShowWarning(tr("Спочатку потрібно внести медичний заклад!"));
        return;
    }
    TRegisterState& s = TRegisterState::instance();
    s.SelectedShortTypeId = m_ds->asInt("dic_tip_ustan_id");
    s.CurrentInstitutionName = m_ds->asString("povna_nazva");
    s.SelectedRecordName = m_ds->asString("nazva");
    s.SelectedPlaceRegionName = m_ds->asString("nazva_obl");
    s.SelectedParentName = m_ds->asString("nazva_grp");
    s.SelectedTerritoryName = m_ds->asString("nazva_ter");
    if (TreeViewOn())
        SetMultiSelectList({});
    aChosen = RowKey(*m_ds);
    aNazva = m_ds->asString("povna_nazva");
    aPublicName = m_ds->asString("public_name");
    Tag = 1;
    accept();
}

void TFormReg_Ustan::NewRecord() {
    new_record(m_treeView);
    updateCount();
}

bool TFormReg_Ustan::institutionRowChosen() {
    if (m_ds->isEmpty())
        return false;
    if (!onInstitution()) {
        ShowInfo(tr("Необхідно вибрати організацію"));
        return false;
    }
    return true;
}

void TFormReg_Ustan::CopyRecord() {
    if (!institutionRowChosen())
        return;
    copy_record(m_treeView);
    updateCount();
}

void TFormReg_Ustan::EditRecord() {
    if (!institutionRowChosen())
        return;
    if (edit_record(m_treeView, m_grid) && TreeViewOn() && m_actions.value("AInstitutionDetails")->isChecked() &&
        TUstanTreeModel::LevelOf(m_treeView->currentIndex()) == TUstanTreeModel::InstitutionLevel)
        ShowInstitutionInfo();
}

bool TFormReg_Ustan::confirmDeletion(const QString& text) {
    if (MessageDialog(text, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
        return false;
    const std::optional<QString> code = AskDeletionCode();
    return code && IsDeletionCode(*code);
}

void TFormReg_Ustan::DeleteRecord() {
    if (!institutionRowChosen())
        return;
    if (!delete_record(m_treeView))
        return;
    if (!m_ds->isEmpty())
        relocate(RowKey(*m_ds));
    else
        m_details->setRowCount(0);
    updateCount();
}

void TFormReg_Ustan::DeleteAll() {
    const QString text = QStringList{tr("Увага!"), tr("З поточного списку будуть вилучені всі заклади."),
                                     tr("Також з бази даних буде вилучена вся інформація по цим закладам:"),
                                     tr("підрозділи, штатний розпис, особові картки тощо."), tr("Вилучити?")}
                             .join(QStringLiteral("\r\n"));
    if (MessageDialog(text, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
        return;
    const std::optional<QString> code = AskDeletionCode();
    if (!code)
        return;
    if (IsDeletionCode(*code)) {
        // One gauge counting the rows; the grid rests while the rows go.
        m_ds->disableControls();
        try {
            WaitWindowScope hold(0);
            IWaitWindow* wait = WaitWindow();
            if (wait) {
                wait->setProgressCount(1);
                wait->setProgressParams(1, 0, m_ds->recordCount());
                QCoreApplication::processEvents();
            }
            DeleteAllInstitutions(*m_ds, [wait](int done) {
                if (wait)
                    wait->setProgress(1, done);
            });
        } catch (...) {
            m_ds->enableControls();
            throw;
        }
        m_ds->enableControls();
    }
    Filter();
}

void TFormReg_Ustan::DeleteEmpty() {
    if (m_ds->isEmpty()) {
        ShowInfo(tr("Відсутні записи для вилучення"));
        return;
    }
    const QString text = QStringList{tr("Увага!"), tr("З поточного списку будуть вилучені всі заклади,"),
                                     tr("що не містять записів в реестрах:"),
                                     tr("підрозділах, штатному розписі, особових картках тощо."), tr("Вилучити?")}
                             .join(QStringLiteral("\r\n"));
    if (!confirmDeletion(text))
        return;
    QList<QStringList> deleted;
    try {
        {
            WaitWindowScope wait(0);
            deleted = DeleteEmptyInstitutions(*m_ds);
        }
        ShowInfo(deleted.isEmpty() ? tr("Відсутні записи для вилучення") : tr("Записи вилучено успішно"));
    } catch (const db::DbError&) {
        ShowError(tr("Помилка під час вилучення. Не вдалося внести зміни до БД"));
    }
    Filter();
    PrintDeletedInstitutions(deleted);
}

TInstitutionKey TFormReg_Ustan::readPosition() const {
    TInstitutionKey k;
    ReadLastInstitution(k); // a value that is not a number ends the reading
    return k;
}

void TFormReg_Ustan::writePosition() { WriteLastInstitution(TRegisterState::instance().CurrentInstitution); }

// The window as wide as its contents ask (the tool bar with "Вибрати" in pick mode), within the
// screen's free area, a title bar and borders allowed for.
void TFormReg_Ustan::holdContents() {
    QScreen* s = screen();
    if (!s)
        return;
    const QRect free = s->availableGeometry();
    // before the platform reports a frame, a title bar and borders are allowed for
    QSize frame = frameGeometry().size() - geometry().size();
    QPoint inset(0, 0);
    if (frame.isEmpty()) {
        const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        frame = QSize(2 * border, titleBar + 2 * border);
        inset = QPoint(border, titleBar + border);
    }
    const int wanted = std::min(sizeHint().width(), free.width() - frame.width());
    if (width() < wanted)
        resize(wanted, height());
    QRect outer(pos() - inset, size() + frame);
    if (outer.right() > free.right())
        outer.moveRight(free.right());
    if (outer.left() < free.left())
        outer.moveLeft(free.left());
    if (outer.topLeft() + inset != pos())
        move(outer.topLeft() + inset);
}

void TFormReg_Ustan::showEvent(QShowEvent* e) {
    TFParent::showEvent(e);
    // after the showing's own fitting, which keeps a size stored or kept from an earlier showing
    QMetaObject::invokeMethod(this, [this] { holdContents(); }, Qt::QueuedConnection);
    TRegisterState& s = TRegisterState::instance();
    setWindowTitle(tr("Реєстр медичних закладів") + QString(20, QLatin1Char(' ')) + GetAppVersion() +
                   QLatin1Char('-') + GetAppBuild());
    s.NextCommandCode = 0;
    Tag = 0;
    // The ADMIN entries follow the main window.
    if (TFMain* main = TFMain::Instance()) {
        const QAction* reports = main->Action(QStringLiteral("N91z"));
        const QAction* tables = main->Action(QStringLiteral("N110z"));
        ApplyUstanAdminVisibility(m_menu, reports && reports->isVisible(), tables && tables->isVisible());
    } else {
        ApplyUstanAdminVisibility(m_menu, false, false);
    }
    // The filter panel grows no higher than it is drawn.
    if (m_filterPanel->maximumHeight() == QWIDGETSIZE_MAX)
        m_filterPanel->setMaximumHeight(std::max(m_filterPanel->height(), m_filterPanel->sizeHint().height()));
    m_grid->setColumnHidden(m_select->checkColumn(), !IsMultiSelect);
    m_grid->setColumnWidth(m_select->checkColumn(), 19);
    KeepColumnTitlesWhole(m_grid);
    updateEnabled();
    clearFilterFields();
    TInstitutionKey start;
    if (s.SelectedRecordId == picker::FromGivenKey || m_actions.value("SelectZ")->isVisible()) {
        if (s.SelectedRecordId == picker::FromGivenKey)
            s.SelectedRecordId = picker::NothingChosen;
        start = aKey;
    } else {
        start = readPosition();
    }
    Filter();
    relocate(start);
    if (!m_ds->isEmpty())
        s.CurrentInstitution = RowKey(*m_ds);
    ApplyFilterPanelHeight();
}

void TFormReg_Ustan::done(int result) {
    TRegisterState& s = TRegisterState::instance();
    aKey = {-1, -1, -1, -1};
    if (result == QDialog::Accepted && Tag == 1) {
        // Picked: the chosen institution, whatever node of the tree stood selected; a caller that
        // takes a level reads the node.
        s.CurrentInstitution = aChosen;
        s.PickedLevel = aChosen;
        if (TreeViewOn() && m_treeView->currentIndex().isValid())
            s.PickedLevel = TUstanTreeModel::KeyOf(m_treeView->currentIndex(), {-1, -1, -1, -1});
    } else if (TreeViewOn()) {
        s.CurrentInstitution = {-1, -1, -1, -1};
        if (m_treeView->currentIndex().isValid())
            TUstanTreeModel::ChooseNode(m_treeView->currentIndex());
    } else if (m_ds->isOpen() && !m_ds->isEmpty()) {
        s.CurrentInstitution = RowKey(*m_ds);
    }
    writePosition();
    // The filter lists are read again at the next showing.
    m_clearing = true;
    for (QComboBox* c : {m_region, m_group, m_territory, m_fullType, m_shortType}) {
        const QString text = c->currentText();
        c->clear();
        c->setEditText(text);
    }
    m_clearing = false;
    TFParent::done(result);
}

TFormReg_Ustan& InstitutionRegister() {
    static TFormReg_Ustan* instance = nullptr;
    if (!instance) {
        TVellData& data = requireVellData();
        instance = new TFormReg_Ustan(data.pFIBDatabase(), data.pFIBTransaction1());
    }
    return *instance;
}

bool RunInstitutionCommand(int action, const TInstitutionKey& at, TInstitutionKey* now) {
    TFormReg_Ustan& institutions = InstitutionRegister();
    db::DataSet& ds = institutions.pFIBDataSetReg_Ustan();
    const bool onInstitution = at.Region >= 0 && at.Group >= 0 && at.Territory >= 0 && at.Institution >= 0;
    const QStringList keyFields{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                                QStringLiteral("NOM_USTAN")};
    const QVariantList keyValues{at.Region, at.Group, at.Territory, at.Institution};
    if (!ds.isOpen())
        institutions.Filter();
    if (onInstitution && !ds.locate(keyFields, keyValues)) {
        // the register's own filter hides it: its whole list
        institutions.CancelFilter();
        if (!ds.locate(keyFields, keyValues))
            return false;
    }
    bool changed = false;
    switch (action) {
    case 0: changed = institutions.new_record(nullptr); break;
    case 1: changed = institutions.copy_record(nullptr); break;
    case 2: changed = institutions.edit_record(nullptr); break;
    default: changed = institutions.delete_record(nullptr); break;
    }
    if (changed && now)
        *now = action == 3 || ds.isEmpty() ? TInstitutionKey{-1, -1, -1, -1} : RowKey(ds);
    return changed;
}

void OpenInstitutionRegister() {
    TFormReg_Ustan& w = InstitutionRegister();
    w.SetPickMode(false);
    w.exec();
}

void RegisterInstitutionRegister() {
    TCommandDispatcher::instance().RegisterRegister(static_cast<int>(TRegisterCode::Institutions),
                                                    [] { OpenInstitutionRegister(); });
    SetInstitutionPicker([](const TInstitutionKey* position) { return PickInstitution(InstitutionRegister(), position); });
}

} // namespace vc::ustan

#include "moc_UstanRegister.cpp"

#include "institutions/dictionaries/Settlements.h"
#include "shell/widgets/PickerField.h"
#include "shell/widgets/TypingPause.h"

#include "core/connection/MainConnection.h"
#include "core/data/ImageList.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/RowRemoval.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/RecordRights.h"
#include "core/rules/Validation.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "core/ui/GridRoutines.h"
#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/Glyphs.h"
#include "shell/forms/RegisterBars.h"
#include "shell/framework/ListCommands.h"
#include "shell/framework/WindowCommands.h"
#include "shell/mainwindow/DrillDown.h"

#include <QAbstractItemView>
#include <QAction>
#include <QGridLayout>
#include <QMenu>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vc {

namespace {

const QString kRegion = QStringLiteral("OBL_ID");
const QString kDistrict = QStringLiteral("RAY_ID");
const QString kSettlement = QStringLiteral("DIC_NAS_PUNKT_ID");

// One row per settlement, and one row without a settlement for a region or district that has
// none. The joined names carry their own aliases (NAZVA1 the district, NAZVA2 the type).
const char* const kSelect =
    "select nas.*, rayon.nazva nazva1, rayon.priznak priznak1, rayon.nazva_old ray_nazva_old, tip.nazva nazva2, "
    "oblast.nazva obl_nazva, oblast.dic_oblast_id obl_id, rayon.dic_rayon_ustan_id ray_id "
    "from dic_oblast oblast left join dic_rayon_ustan rayon on oblast.dic_oblast_id=rayon.dic_oblast_id "
    "left join dic_nas_punkt nas on oblast.dic_oblast_id=nas.dic_oblast_id and "
    "nas.dic_rayon_ustan_id=rayon.dic_rayon_ustan_id "
    "left join dic_tip_nas_punkt tip on nas.dic_tip_nas_punkt_id=tip.dic_tip_nas_punkt_id where 1=1 ";
const char* const kOrder =
    "order by oblast.sort_id, oblast.dic_oblast_id, rayon.priznak desc, rayon.nazva, nas.PRIZNAK, nas.nazva";

// A typed text as a parameter that the collation applies to.
QString param(const char* name) {
    return QStringLiteral("cast(:%1 as varchar(8191) character set WIN1251)").arg(QLatin1String(name));
}
QString likeBoth(const char* table, const char* name) {
    const QString p = param(name);
    return QStringLiteral("and ((upper(%1.nazva COLLATE WIN1251_UA) like upper(%2 COLLATE WIN1251_UA)) or "
                          "(upper(%1.nazva_old COLLATE WIN1251_UA) like upper(%2 COLLATE WIN1251_UA))) ")
        .arg(QLatin1String(table), p);
}

constexpr int kCollapsed = 14, kExpanded = 15, kVillage = 17, kCity = 18;
constexpr int kCodeRole = Qt::UserRole;

QVariant nodeCode(const QTreeWidgetItem* node) { return node ? node->data(0, kCodeRole) : QVariant(); }
int nodeDepth(const QTreeWidgetItem* node) {
    int d = 0;
    for (const QTreeWidgetItem* p = node ? node->parent() : nullptr; p; p = p->parent())
        ++d;
    return d;
}
bool isPlaceholder(const QTreeWidgetItem* node) { return node && !nodeCode(node).isValid(); }
QTreeWidgetItem* childWithCode(QTreeWidgetItem* parent, QTreeWidget* tree, const QVariant& code) {
    const int n = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < n; ++i) {
        QTreeWidgetItem* c = parent ? parent->child(i) : tree->topLevelItem(i);
        if (!isPlaceholder(c) && nodeCode(c).toInt() == code.toInt())
            return c;
    }
    return nullptr;
}
void addPlaceholder(QTreeWidgetItem* node) { node->addChild(new QTreeWidgetItem()); }

// The region's or district's node of `code` among `nodes`, made collapsed with `text` under
// `parent` (the tree's top level without one) when it is not there yet; a placeholder child
// stands for the children still to be read when the row has them.
QTreeWidgetItem* branchNode(QHash<int, QTreeWidgetItem*>& nodes, int code, const QString& text, QTreeWidget* tree,
                            QTreeWidgetItem* parent, bool rowHasChildren) {
    QTreeWidgetItem* node = nodes.value(code);
    if (!node) {
        node = new QTreeWidgetItem(QStringList{text});
        node->setData(0, kCodeRole, code);
        node->setIcon(0, imageListIcon(kCollapsed));
        if (parent)
            parent->addChild(node);
        else
            tree->addTopLevelItem(node);
        nodes.insert(code, node);
    }
    if (node->childCount() == 0 && rowHasChildren)
        addPlaceholder(node);
    return node;
}

QString nodeText(const QVariant& name, const QVariant& oldName, bool showOld) {
    QString text = name.toString().trimmed();
    if (showOld && oldName.isValid())
        text += QStringLiteral(" (%1)").arg(oldName.toString());
    return text;
}

QVariant readScalar(db::DataSet& ds, const QString& sql, const QVariantMap& params) {
    db::Transaction& tr = ds.transaction();
    tr.startIfNeeded();
    db::Query q(ds.database(), tr);
    q.prepare(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    return q.scalar();
}

} // namespace

QString SettlementPickName(const QString& name, const QString& priznak, bool addPrefix) {
    const QString kind = priznak.trimmed();
    if (!addPrefix || kind.isEmpty() || kind == QLatin1String("-"))
        return name;
    const QString mark = kind.left(1) + QLatin1Char('.');
    if (name.left(2).compare(mark, Qt::CaseInsensitive) == 0)
        return name;
    return mark + name;
}

const TTableDef& FormDic_Nas_PunktEd() {
    static const TTableDef def = [] {
        TTableDef d = FormDic_Nas_Punkt_S();
        d.name = QStringLiteral("TFormDic_Nas_Punkt");
        d.editorName = QStringLiteral("TFormDic_Nas_PunktEd");
        for (TFieldDef& f : d.fields)
            if (f.field == QLatin1String("PRIZNAK"))
                f.required = false; // the editor's own check tells what is wrong
        return d;
    }();
    return def;
}

// --- the settlement window

TFormDic_Nas_Punkt::TFormDic_Nas_Punkt(QWidget* parent) : TFParent(parent) {
    setObjectName(QStringLiteral("TFormDic_Nas_Punkt"));
    setWindowTitle(tr("Населений пункт"));
    setModal(true);
    m_ds = std::make_unique<db::DataSet>(requireMainConnection(), requireDefaultTransaction());
    m_ds->setObjectName(QStringLiteral("d_s"));
    m_ds->setUpdateTable(QStringLiteral("DIC_NAS_PUNKT"),
                         {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("DIC_RAYON_USTAN_ID"), kSettlement});
    build();
    buildActions();
    FormStorage1().AddGrid(m_grid, [this](int logical) { return m_model->column(logical).field.toUpper(); });
    FormStorage1().AddCheckable(Action(QStringLiteral("actShowOldName")));
    FormStorage1().AddCheckable(Action(QStringLiteral("VidPanelZ")));
    FormStorage1().AddCheckable(Action(QStringLiteral("VidFilterZ")));
    FormStorage1().AddCheckable(m_auto);
}

TFormDic_Nas_Punkt::~TFormDic_Nas_Punkt() {
    m_grid->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
}

void TFormDic_Nas_Punkt::guarded(const std::function<void()>& command) { RunGuarded(this, command); }

void TFormDic_Nas_Punkt::build() {
    resize(900, 560);
    const TRegisterBars bars = AddRegisterBars(this);
    QVBoxLayout* outer = bars.layout;
    m_menuBar = bars.menuBar;
    m_toolBar = bars.toolBar;
    // the tool bar keeps its pictures 16 pixels square whatever the font, as the other lists'
    m_toolBar->setIconSize(QSize(16, 16));

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("rxSplitter2"));
    outer->addWidget(m_splitter, 1);
    m_tree = new QTreeWidget(m_splitter);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->installEventFilter(this);
    m_grid = new QTableView(m_splitter);
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    SetupBrowseGrid(m_grid);
    m_grid->setAlternatingRowColors(true);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->installEventFilter(this);
    m_model = new db::DataSetModel(m_ds.get());
    m_model->setReadOnly(true);
    m_model->setColumns({{kRegion, tr("Код обл."), 50},
                         {QStringLiteral("OBL_NAZVA"), tr("Область, місто респ.підп."), 150},
                         {kDistrict, tr("Код р-на"), 50},
                         {QStringLiteral("NAZVA1"), tr("Район, місто обл.підп."), 150},
                         {kSettlement, tr("Код н.п."), 60},
                         {QStringLiteral("NAZVA"), tr("Населений пункт"), 150},
                         {QStringLiteral("PRIZNAK"), tr("Ознака"), 50},
                         {QStringLiteral("NAZVA2"), tr("Тип н.п."), 100},
                         {QStringLiteral("NAZVA_OLD"), tr("Стара назва"), 120}});
    m_grid->setModel(m_model);
    DrawGridCell(m_grid, true, true);
    m_splitter->setStretchFactor(1, 1);

    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (m_syncing || !m_ds->isOpen() || m_ds->state() != db::DataSetState::Browse || i.row() < 0 ||
            i.row() == m_ds->currentRow())
            return;
        m_syncing = true;
        guarded([&] {
            m_ds->setCurrentRow(i.row());
            // The tree beside the grid follows the row the user went to, so that "Вибрати"
            // takes that row and not the node chosen before.
            if (IsTreeShown())
                SelectRowNode();
        });
        m_syncing = false;
    });
    auto gridFollows = [this] {
        if (m_syncing)
            return;
        const int row = m_ds->isOpen() ? m_ds->currentRow() : -1;
        if (row < 0 || row >= m_model->rowCount())
            return;
        m_syncing = true;
        const QModelIndex index = m_model->index(row, std::max(m_grid->currentIndex().column(), 0));
        m_grid->setCurrentIndex(index);
        m_grid->scrollTo(index);
        m_syncing = false;
    };
    connect(m_ds.get(), &db::DataSet::currentRowChanged, this, gridFollows);
    connect(m_ds.get(), &db::DataSet::wasReset, this, gridFollows);
    connect(m_grid, &QTableView::doubleClicked, this, [this] { guarded([this] { act(); }); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { guarded([&] { nodeSelected(node); }); });
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        guarded([&] { loadChildren(node); });
        node->setIcon(0, imageListIcon(kExpanded));
    });
    connect(m_tree, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem* node) { node->setIcon(0, imageListIcon(kCollapsed)); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (node && node->childCount() == 0)
            guarded([this] { act(); });
    });

    // The filter panel.
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    auto* grid = new QGridLayout(m_panel);
    grid->setContentsMargins(4, 2, 4, 2);
    // A filter box in the cell after its caption.
    auto labelled = [&](const QString& text, QWidget* box, int row, int col) {
        auto* l = new QLabel(text, m_panel);
        grid->addWidget(l, row, col);
        grid->addWidget(box, row, col + 1);
    };
    m_region = new QComboBox(m_panel);
    m_region->setObjectName(QStringLiteral("ComboBox2"));
    m_district = new QLineEdit(m_panel);
    m_district->setObjectName(QStringLiteral("Edit2"));
    m_district->setMaxLength(140);
    m_name = new QLineEdit(m_panel);
    m_name->setObjectName(QStringLiteral("Edit1"));
    m_name->setMaxLength(140);
    m_type = new QComboBox(m_panel);
    m_type->setObjectName(QStringLiteral("ComboBox3"));
    m_type->addItems({QString(), tr("місто"), tr("село"), tr("селище міського типу")});
    m_kind = new QComboBox(m_panel);
    m_kind->setObjectName(QStringLiteral("ComboBox1"));
    m_kind->addItems({QString(), tr("місто"), tr("село")});
    m_dic2020 = new QComboBox(m_panel);
    m_dic2020->setObjectName(QStringLiteral("JvComboBox1"));
    m_dic2020->addItems({tr("ні"), tr("так")});
    m_pause = new TTypingPause(this, [this] { guarded([this] { ApplyFilter(); }); });
    m_auto = new QCheckBox(tr("авто"), m_panel);
    m_auto->setObjectName(QStringLiteral("CheckBoxAuto"));
    m_auto->setChecked(true);
    auto* filterButton = new QToolButton(m_panel);
    filterButton->setObjectName(QStringLiteral("SpeedButton4"));
    filterButton->setText(tr("Фiльтр"));
    filterButton->setToolTip(tr("Фiльтр (F12)"));
    auto* cancelButton = new QToolButton(m_panel);
    cancelButton->setObjectName(QStringLiteral("SpeedButton8"));
    cancelButton->setText(tr("Скасувати фільтр"));
    cancelButton->setToolTip(tr("Скасувати фільтр (F9)"));
    labelled(tr("Область"), m_region, 0, 0);
    labelled(tr("Район"), m_district, 0, 2);
    labelled(tr("Населений пункт"), m_name, 0, 4);
    labelled(tr("Тип нас. пункту"), m_type, 1, 0);
    labelled(tr("Ознака"), m_kind, 1, 2);
    labelled(tr("Довідник 2020"), m_dic2020, 1, 4);
    auto* warning = new QLabel(tr("Увага! Фільтрація відбувається за новими і старими назвами."), m_panel);
    warning->setObjectName(QStringLiteral("lWarning"));
    grid->addWidget(warning, 2, 0, 1, 4);
    grid->addWidget(filterButton, 2, 4);
    auto* right = new QHBoxLayout();
    right->addWidget(cancelButton);
    right->addWidget(m_auto);
    grid->addLayout(right, 2, 5);
    outer->addWidget(m_panel);

    for (QWidget* w : {static_cast<QWidget*>(m_district), static_cast<QWidget*>(m_name)}) {
        w->installEventFilter(this);
        connect(static_cast<QLineEdit*>(w), &QLineEdit::textChanged, this, [this] { filterChanged(); });
    }
    // A choice from a list filters at once; typing waits for a pause.
    for (QComboBox* c : {m_region, m_type, m_kind, m_dic2020})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (isShow && m_auto->isChecked())
                guarded([this] { ApplyFilter(); });
        });
    connect(m_auto, &QCheckBox::toggled, this, [this](bool on) {
        if (on && isShow)
            guarded([this] { ApplyFilter(); });
    });
    connect(filterButton, &QToolButton::clicked, this, [this] { guarded([this] { ApplyFilter(); }); });
    connect(cancelButton, &QToolButton::clicked, this, [this] { guarded([this] { CancelFilter(); }); });
}

QAction* TFormDic_Nas_Punkt::makeAction(const QString& name, const QString& caption, const QKeySequence& key,
                                        const QString& picture, std::function<void()> command) {
    QAction* a = AddPictureCommand(this, name, caption, key, picture, command);
    m_actions.insert(name, a);
    return a;
}

void TFormDic_Nas_Punkt::buildActions() {
    const TListCommands c = AddListCommands(
        this, {[this] { SelectRecord(); }, [this] { NewRecord(); }, [this] { CopyRecord(); }, [this] { EditRecord(); },
               [this] { DeleteRecord(); }, [this] { ApplyFilter(); }, [this] { CancelFilter(); }, [this] { PrintGrid(); },
               [this] { FitColumnWidths(m_grid); }, [this] { FitCurrentColumnWidth(m_grid); }});
    for (QAction* a : c.all())
        m_actions.insert(a->objectName(), a);
    QAction* table = makeAction(QStringLiteral("TableZ"), tr("Таблиця"), {}, QString(), [this] { ShowTable(); });
    table->setToolTip(tr("Табличне представлення даних"));
    QAction* tree = makeAction(QStringLiteral("TreeZ"), tr("Дерево"), {}, QString(), [this] { ShowTree(); });
    tree->setToolTip(tr("Ієрархічне представлення даних"));
    tree->setVisible(false); // the window starts with the tree shown
    QAction* oldNames = makeAction(QStringLiteral("actShowOldName"), tr("Показувати старі назви"), {}, QString(), nullptr);
    oldNames->setCheckable(true);
    oldNames->setChecked(true);
    connect(oldNames, &QAction::toggled, this, [this] {
        if (isShow)
            guarded([this] { ApplyFilter(); });
    });
    connect(c.panel, &QAction::toggled, m_toolBar, &QToolBar::setVisible);
    connect(c.vidFilter, &QAction::toggled, m_panel, &QWidget::setVisible);

    AddBarMenu(m_menuBar, tr("Правка"), QStringLiteral("EditMenu"), c.records());
    AddBarMenu(m_menuBar, tr("Документи"), QStringLiteral("DocumentsMenu"), {c.print});
    AddBarMenu(m_menuBar, tr("Вид"), QStringLiteral("ViewMenu"),
               {table, tree, oldNames, c.panel, c.vidFilter, c.fit, c.fitOne});
    AddListBarCommands(m_toolBar, c);
    m_toolBar->addActions({table, tree});

    // The same actions in the pop-up menu of the grid and the tree.
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupActionBarEx1"));
    AddListBarCommands(popup, c);
    popup->addSeparator();
    popup->addActions({table, tree, oldNames, c.panel, c.vidFilter});
    popup->addSeparator();
    popup->addActions({c.fit, c.fitOne});
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_grid), static_cast<QAbstractItemView*>(m_tree)}) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [popup, view](const QPoint& at) { popup->popup(view->viewport()->mapToGlobal(at)); });
    }
}

void TFormDic_Nas_Punkt::SetPickerMode(bool on) { Action(QStringLiteral("SelectZ"))->setVisible(on); }
bool TFormDic_Nas_Punkt::IsPickerMode() const { return Action(QStringLiteral("SelectZ"))->isVisible(); }
bool TFormDic_Nas_Punkt::IsTreeShown() const { return !m_tree->isHidden(); }

// --- showing

void TFormDic_Nas_Punkt::showEvent(QShowEvent* e) {
    TFParent::showEvent(e);
    if (isShow)
        return;
    guarded([this] { prepareOnShow(); });
}

void TFormDic_Nas_Punkt::prepareOnShow() {
    const TListFormActionSetup setup = ListFormActionSetup();
    Action(QStringLiteral("NewZ"))->setText(setup.newCaption);
    Action(QStringLiteral("CopyZ"))->setText(setup.copyCaption);
    Action(QStringLiteral("EditZ"))->setText(setup.editCaption);
    if (UniversalReportWindowExists()) {
        SetPickerMode(true);
        for (const char* name : {"NewZ", "CopyZ", "EditZ", "DeleteZ"})
            Action(QString::fromLatin1(name))->setEnabled(false);
    }
    RegisterState& s = RegisterState::instance();
    {
        const QSignalBlocker b1(m_region), b2(m_district), b3(m_name), b4(m_type), b5(m_kind), b6(m_dic2020);
        m_district->clear();
        m_name->clear();
        m_type->setCurrentIndex(0);
        m_kind->setCurrentIndex(0);
        m_dic2020->setCurrentIndex(0);
        // "Область": the region names in the dictionary's order.
        m_region->clear();
        m_region->addItem(QString());
        db::Transaction& tr = m_ds->transaction();
        tr.startIfNeeded();
        db::Query q(m_ds->database(), tr);
        q.prepare(QStringLiteral("select nazva from dic_oblast group by nazva order by min(sort_id), nazva"));
        q.execute();
        while (q.next())
            m_region->addItem(q.value(0).toString());
        q.close();
        if (!s.SelectedPlaceRegionName.trimmed().isEmpty())
            m_region->setCurrentIndex(std::max(m_region->findText(s.SelectedPlaceRegionName), 0));
        // "Довідник 2020" follows the settlement to open on.
        const int region = s.SelectedRegionId, district = s.SelectedDistrictId, settlement = s.LocateRecordId;
        if (region >= 0 && district >= 0 && settlement >= 0) {
            const QVariant state = readScalar(
                *m_ds,
                QStringLiteral("select recordstate from dic_nas_punkt where dic_oblast_id = :r and "
                               "dic_rayon_ustan_id = :d and dic_nas_punkt_id = :n"),
                {{QStringLiteral("r"), region}, {QStringLiteral("d"), district}, {QStringLiteral("n"), settlement}});
            m_dic2020->setCurrentIndex(state.isValid() && state.toInt() == 1 ? 1 : 0);
        }
    }
    isShow = true;
    ApplyFilter();
    if (m_ds->isEmpty()) {
        {
            const QSignalBlocker b1(m_region), b2(m_district), b3(m_name), b4(m_type), b5(m_kind), b6(m_dic2020);
            m_region->setCurrentIndex(0);
            m_district->clear();
            m_name->clear();
            m_type->setCurrentIndex(0);
            m_kind->setCurrentIndex(0);
            m_dic2020->setCurrentIndex(0);
        }
        ApplyFilter();
    }
    // The row to open on.
    bool found = false;
    if (IsPickerMode() && !m_ds->isEmpty()) {
        if (s.SelectedRegionId < 0 || s.SelectedDistrictId < 0)
            found = m_ds->locate(QStringList{QStringLiteral("OBL_NAZVA"), QStringLiteral("NAZVA1"), QStringLiteral("NAZVA")},
                                 QVariantList{s.SelectedPlaceRegionName, s.SelectedParentName, s.SelectedRecordName},
                                 db::LocateOption::PartialKey);
        else if (s.LocateRecordId < 0)
            found = m_ds->locate(QStringList{kRegion, kDistrict}, QVariantList{s.SelectedRegionId, s.SelectedDistrictId});
        else
            found = locateCodes(s.SelectedRegionId, s.SelectedDistrictId, s.LocateRecordId);
    }
    if (!found && !m_ds->isEmpty())
        m_ds->first();
    m_tree->collapseAll();
    SelectRowNode();
    m_panel->setVisible(Action(QStringLiteral("VidFilterZ"))->isChecked());
    m_toolBar->setVisible(Action(QStringLiteral("VidPanelZ"))->isChecked());
    if (IsTreeShown())
        m_tree->setFocus(Qt::OtherFocusReason);
    else
        m_grid->setFocus(Qt::OtherFocusReason);
}

// --- the filter

void TFormDic_Nas_Punkt::filterChanged() {
    if (isShow && m_auto->isChecked())
        m_pause->Restart();
}

void TFormDic_Nas_Punkt::ApplyFilter() {
    m_pause->Cancel();
    if (!isShow)
        return;
    // The row to come back to.
    const QVariant region = m_ds->isOpen() ? m_ds->value(kRegion) : QVariant();
    const QVariant district = m_ds->isOpen() ? m_ds->value(kDistrict) : QVariant();
    const QVariant settlement = m_ds->isOpen() ? m_ds->value(kSettlement) : QVariant();
    QString sql = QString::fromLatin1(kSelect);
    m_ds->close();
    m_ds->clearParams();
    if (!m_region->currentText().trimmed().isEmpty()) {
        sql += QStringLiteral("and (oblast.nazva = %1) ").arg(param("F_REGION"));
        m_ds->setParam(QStringLiteral("F_REGION"), m_region->currentText());
    }
    if (!m_name->text().trimmed().isEmpty()) {
        sql += likeBoth("nas", "F_NAME");
        m_ds->setParam(QStringLiteral("F_NAME"), m_name->text() + QLatin1Char('%'));
    }
    if (!m_district->text().trimmed().isEmpty()) {
        sql += likeBoth("rayon", "F_DISTRICT");
        m_ds->setParam(QStringLiteral("F_DISTRICT"), m_district->text() + QLatin1Char('%'));
    }
    if (m_type->currentIndex() > 0) {
        sql += QStringLiteral("and (nas.dic_tip_nas_punkt_id = :F_TYPE) ");
        m_ds->setParam(QStringLiteral("F_TYPE"), m_type->currentIndex());
    }
    if (m_kind->currentIndex() > 0) {
        sql += QStringLiteral("and (upper(nas.priznak COLLATE WIN1251_UA) like upper(%1 COLLATE WIN1251_UA)) ")
                   .arg(param("F_KIND"));
        // The stored word of the chosen kind.
        static const QStringList words = {QString(), QStringLiteral("місто"), QStringLiteral("село")};
        m_ds->setParam(QStringLiteral("F_KIND"), words.value(m_kind->currentIndex()) + QLatin1Char('%'));
    }
    sql += m_dic2020->currentIndex() == 1 ? QStringLiteral("and (nas.recordstate = 1) ")
                                          : QStringLiteral("and ((nas.recordstate is null) or (nas.recordstate <> 1)) ");
    sql += QString::fromLatin1(kOrder);
    m_ds->setSelectSql(sql);
    m_ds->open();
    m_ds->first();
    rebuildTree();
    if (region.isValid())
        locateCodes(region, district, settlement);
    SelectRowNode();
}

void TFormDic_Nas_Punkt::CancelFilter() {
    {
        const QSignalBlocker b1(m_region), b2(m_district), b3(m_name), b4(m_type), b5(m_kind);
        m_region->setCurrentIndex(0);
        m_district->clear();
        m_name->clear();
        m_type->setCurrentIndex(0);
        m_kind->setCurrentIndex(0);
    }
    ApplyFilter();
}

bool TFormDic_Nas_Punkt::locateCodes(const QVariant& region, const QVariant& district, const QVariant& settlement) {
    if (!m_ds->isOpen())
        return false;
    if (settlement.isValid())
        return m_ds->locate(QStringList{kRegion, kDistrict, kSettlement}, QVariantList{region, district, settlement});
    if (district.isValid())
        return m_ds->locate(QStringList{kRegion, kDistrict}, QVariantList{region, district});
    return m_ds->locate(QStringList{kRegion}, QVariantList{region});
}

// --- the tree

void TFormDic_Nas_Punkt::rebuildTree() {
    m_rebuilding = true;
    m_tree->clear();
    const int obl = m_ds->fieldIndex(kRegion), name = m_ds->fieldIndex(QStringLiteral("OBL_NAZVA")),
              ray = m_ds->fieldIndex(kDistrict);
    QHash<int, QTreeWidgetItem*> regions;
    for (int r = 0; r < m_ds->recordCount(); ++r)
        branchNode(regions, m_ds->valueAt(r, obl).toInt(), m_ds->valueAt(r, name).toString().trimmed(), m_tree,
                   nullptr, m_ds->valueAt(r, ray).isValid());
    m_rebuilding = false;
}

void TFormDic_Nas_Punkt::loadChildren(QTreeWidgetItem* node) {
    if (!node || node->childCount() == 0 || !isPlaceholder(node->child(0)))
        return;
    const bool wasRebuilding = m_rebuilding;
    m_rebuilding = true;
    delete node->takeChild(0);
    const bool showOld = Action(QStringLiteral("actShowOldName"))->isChecked();
    const int obl = m_ds->fieldIndex(kRegion), ray = m_ds->fieldIndex(kDistrict), nas = m_ds->fieldIndex(kSettlement);
    const QVariant region = nodeDepth(node) == 0 ? nodeCode(node) : nodeCode(node->parent());
    if (nodeDepth(node) == 0) {
        const int name = m_ds->fieldIndex(QStringLiteral("NAZVA1")), old = m_ds->fieldIndex(QStringLiteral("RAY_NAZVA_OLD"));
        QHash<int, QTreeWidgetItem*> districts;
        for (int r = 0; r < m_ds->recordCount(); ++r) {
            if (m_ds->valueAt(r, obl).toInt() != region.toInt() || !m_ds->valueAt(r, ray).isValid())
                continue;
            branchNode(districts, m_ds->valueAt(r, ray).toInt(),
                       nodeText(m_ds->valueAt(r, name), m_ds->valueAt(r, old), showOld), m_tree, node,
                       m_ds->valueAt(r, nas).isValid());
        }
    } else if (nodeDepth(node) == 1) {
        const int name = m_ds->fieldIndex(QStringLiteral("NAZVA")), old = m_ds->fieldIndex(QStringLiteral("NAZVA_OLD")),
                  kind = m_ds->fieldIndex(QStringLiteral("PRIZNAK"));
        const int district = nodeCode(node).toInt();
        for (int r = 0; r < m_ds->recordCount(); ++r) {
            if (m_ds->valueAt(r, obl).toInt() != region.toInt() || m_ds->valueAt(r, ray).toInt() != district ||
                !m_ds->valueAt(r, nas).isValid() || !m_ds->valueAt(r, ray).isValid())
                continue;
            auto* child = new QTreeWidgetItem(QStringList{nodeText(m_ds->valueAt(r, name), m_ds->valueAt(r, old), showOld)});
            child->setData(0, kCodeRole, m_ds->valueAt(r, nas).toInt());
            const bool city = m_ds->valueAt(r, kind).toString().trimmed() == QStringLiteral("місто");
            child->setIcon(0, imageListIcon(city ? kCity : kVillage));
            node->addChild(child);
        }
    }
    m_rebuilding = wasRebuilding;
}

void TFormDic_Nas_Punkt::SelectRowNode() {
    if (!m_ds->isOpen() || m_tree->topLevelItemCount() == 0)
        return;
    const bool wasRebuilding = m_rebuilding;
    m_rebuilding = true;
    QTreeWidgetItem* node = childWithCode(nullptr, m_tree, m_ds->value(kRegion));
    if (!node) {
        node = m_tree->topLevelItem(0);
    } else if (m_ds->value(kDistrict).isValid()) {
        loadChildren(node);
        if (QTreeWidgetItem* d = childWithCode(node, m_tree, m_ds->value(kDistrict))) {
            node = d;
            if (m_ds->value(kSettlement).isValid()) {
                loadChildren(node);
                if (QTreeWidgetItem* n = childWithCode(node, m_tree, m_ds->value(kSettlement)))
                    node = n;
            }
        }
    }
    for (QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        p->setExpanded(true);
    m_tree->setCurrentItem(node);
    m_tree->scrollToItem(node);
    m_rebuilding = wasRebuilding;
}

void TFormDic_Nas_Punkt::nodeSelected(QTreeWidgetItem* node) {
    if (m_rebuilding || !node || isPlaceholder(node) || !m_ds->isOpen())
        return;
    const int level = nodeDepth(node);
    if (level == 0)
        m_ds->locate(QStringList{kRegion}, QVariantList{nodeCode(node)});
    else if (level == 1)
        m_ds->locate(QStringList{kRegion, kDistrict}, QVariantList{nodeCode(node->parent()), nodeCode(node)});
    else
        locateCodes(nodeCode(node->parent()->parent()), nodeCode(node->parent()), nodeCode(node));
}

bool TFormDic_Nas_Punkt::NodeIsSettlement() const {
    const QTreeWidgetItem* node = m_tree->currentItem();
    return node && !isPlaceholder(node) && nodeDepth(node) == 2;
}

bool TFormDic_Nas_Punkt::RowIsSettlement() const {
    return m_ds->isOpen() && !m_ds->isEmpty() && m_ds->value(kSettlement).isValid();
}

// --- views and keys

void TFormDic_Nas_Punkt::ShowTable() {
    m_tree->hide();
    Action(QStringLiteral("actShowOldName"))->setVisible(false);
    Action(QStringLiteral("TreeZ"))->setVisible(true);
    Action(QStringLiteral("TableZ"))->setVisible(false);
    m_grid->setFocus(Qt::OtherFocusReason);
}

void TFormDic_Nas_Punkt::ShowTree() {
    m_tree->show();
    Action(QStringLiteral("actShowOldName"))->setVisible(true);
    Action(QStringLiteral("TreeZ"))->setVisible(false);
    Action(QStringLiteral("TableZ"))->setVisible(true);
    SelectRowNode();
    m_tree->setFocus(Qt::OtherFocusReason);
}

void TFormDic_Nas_Punkt::act() {
    if (IsPickerMode())
        SelectRecord();
    else
        EditRecord();
}

bool TFormDic_Nas_Punkt::listDropped() const {
    for (const QComboBox* c : {m_region, m_type, m_kind})
        if (c->view() && c->view()->isVisible())
            return true;
    return false;
}

void TFormDic_Nas_Punkt::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (!listDropped())
            reject();
        return;
    }
    TFParent::keyPressEvent(e);
}

bool TFormDic_Nas_Punkt::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                           (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (enter && (watched == m_tree || watched == m_grid)) {
            // Only a node without children acts.
            const QTreeWidgetItem* node = m_tree->currentItem();
            if (!node || node->childCount() == 0)
                guarded([this] { act(); });
            return true;
        }
        if (enter && (watched == m_district || watched == m_name)) {
            focusNextChild();
            if (m_auto->isChecked())
                guarded([this] { ApplyFilter(); });
            return true;
        }
    }
    return TFParent::eventFilter(watched, e);
}

void TFormDic_Nas_Punkt::PrintGrid() { ExportGridToOffice(m_ds.get(), m_grid, 0); }

// --- the commands

bool TFormDic_Nas_Punkt::SelectRecord() {
    const bool settlement = IsTreeShown() ? NodeIsSettlement() : RowIsSettlement();
    if (!settlement) {
        if (!UniversalReportWindowExists())
            ShowWarning(tr("Виберіть населений пункт!"));
        return false;
    }
    if (IsTreeShown())
        nodeSelected(m_tree->currentItem());
    RegisterState& s = RegisterState::instance();
    s.SelectedRegionId = m_ds->asInt(kRegion);
    s.SelectedDistrictId = m_ds->asInt(kDistrict);
    s.SelectedRecordId = m_ds->asInt(kSettlement);
    const bool addPrefix = TSettings::GetInstance()->boolValue(TIniSetting::isAddMistoSelo);
    s.SelectedRecordName = SettlementPickName(m_ds->asString(QStringLiteral("NAZVA")),
                                              m_ds->asString(QStringLiteral("PRIZNAK")), addPrefix);
    s.SelectedParentName = m_ds->asString(QStringLiteral("NAZVA1"));
    s.SelectedPlaceRegionName = m_ds->asString(QStringLiteral("OBL_NAZVA"));
    s.SelectedTerritoryName = m_ds->asString(QStringLiteral("NAZVA_OLD"));
    accept();
    return true;
}

bool TFormDic_Nas_Punkt::showEditor(bool placeChangeable, bool readOnly) {
    // The settlement as the table and the tree show it. A save refused because another user
    // changed or deleted it meanwhile leaves the table's row as stored now (or takes it away):
    // then the list is read again, and the tree with it.
    const bool editing = m_ds->state() == db::DataSetState::Edit;
    const auto shown = [this] {
        return QVariantList{m_ds->value(QStringLiteral("NAZVA")), m_ds->value(QStringLiteral("NAZVA_OLD")),
                            m_ds->value(QStringLiteral("PRIZNAK"))};
    };
    const QVariantList key = editing ? QVariantList{m_ds->value(kRegion), m_ds->value(kDistrict), m_ds->value(kSettlement)}
                                     : QVariantList();
    const QVariantList before = editing ? shown() : QVariantList();
    bool saved = false;
    {
        TFormDic_Nas_PunktEd editor(*m_ds, placeChangeable, {&m_ds->database(), &m_ds->transaction()}, this);
        editor.SetReadOnlyView(readOnly);
        try {
            saved = editor.exec() == QDialog::Accepted;
        } catch (...) {
            if (m_ds->state() != db::DataSetState::Browse)
                m_ds->cancel();
            throw;
        }
    }
    if (m_ds->state() != db::DataSetState::Browse)
        m_ds->cancel();
    if (saved) {
        // The saved row with its joined names, and its node.
        const QVariant region = m_ds->value(QStringLiteral("DIC_OBLAST_ID")),
                       district = m_ds->value(QStringLiteral("DIC_RAYON_USTAN_ID")), code = m_ds->value(kSettlement);
        ApplyFilter();
        locateCodes(region, district, code);
        SelectRowNode();
    } else if (editing && (!locateCodes(key.value(0), key.value(1), key.value(2)) || shown() != before)) {
        ApplyFilter();
    }
    activateWindow();
    return saved;
}

bool TFormDic_Nas_Punkt::settlementChosen(const QString& refusal) const {
    const bool settlement = IsTreeShown() ? NodeIsSettlement() : RowIsSettlement();
    if (!settlement)
        ShowWarning(refusal);
    return settlement;
}

bool TFormDic_Nas_Punkt::NewRecord() {
    if (!m_ds->isOpen() || m_ds->isEmpty())
        return false;
    if (!CheckAddRight(QStringLiteral("DIC_NAS_PUNKT"), false))
        return false;
    const QVariant region = m_ds->value(kRegion), district = m_ds->value(kDistrict);
    RegisterState& s = RegisterState::instance();
    s.SelectedRegionId = region.toInt();
    s.SelectedRegionName = m_ds->asString(QStringLiteral("OBL_NAZVA"));
    if (!NewRecordWithRights(*m_ds, kSettlement, QStringLiteral("DIC_NAS_PUNKT"),
                             {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("DIC_RAYON_USTAN_ID"), kSettlement},
                             {region, district}, 3, false))
        return false;
    m_ds->setValue(QStringLiteral("DIC_OBLAST_ID"), region);
    m_ds->setValue(QStringLiteral("DIC_RAYON_USTAN_ID"), district);
    m_ds->setValue(QStringLiteral("DIC_TIP_NAS_PUNKT_ID"), 0);
    m_ds->setValue(QStringLiteral("NAZVA"), QStringLiteral("-"));
    m_ds->setValue(QStringLiteral("PRIZNAK"), QStringLiteral("-"));
    return showEditor(true, false);
}

bool TFormDic_Nas_Punkt::CopyRecord() {
    if (!settlementChosen(tr("Виберіть населений пункт!")))
        return false;
    const QVariant region = m_ds->value(QStringLiteral("DIC_OBLAST_ID")),
                   district = m_ds->value(QStringLiteral("DIC_RAYON_USTAN_ID"));
    RegisterState::instance().SelectedRegionId = region.toInt();
    if (!CopyRecordWithRights(*m_ds, kSettlement, QStringLiteral("DIC_NAS_PUNKT"),
                              {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("DIC_RAYON_USTAN_ID"), kSettlement},
                              {region, district}, 3, false))
        return false;
    return showEditor(true, false);
}

bool TFormDic_Nas_Punkt::EditRecord() {
    if (!settlementChosen(tr("Редагування можливе лише для населеного пункту!")))
        return false;
    const bool mayChange = CanChangeRecord(m_ds->asString(kSettlement), QString(), TRecordAction::Edit);
    m_ds->edit();
    return showEditor(false, !mayChange);
}

bool TFormDic_Nas_Punkt::DeleteRecord() {
    if (!settlementChosen(tr("Вилучати можна лише населені пункти!")))
        return false;
    if (!CanChangeRecord(m_ds->asString(kSettlement), QString(), TRecordAction::Delete)) {
        ShowError(tr("Ви не маєте прав для зміни цього запису!"));
        return false;
    }
    if (!AskYesNo(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgBtn::mbNo))
        return false;
    const QVariant region = m_ds->value(kRegion), district = m_ds->value(kDistrict);
    db::Transaction& tr = m_ds->updateTransaction();
    try {
        tr.startIfNeeded();
        m_ds->remove();
        tr.commit();
    } catch (...) {
        db::RollbackRetainingQuietly(tr);
        // show what the database holds; the user is told why the delete failed, not why the
        // list could not be read again
        try {
            ApplyFilter();
        } catch (...) {
        }
        throw;
    }
    ApplyFilter();
    locateCodes(region, district, QVariant());
    SelectRowNode();
    return true;
}

// --- the settlement editor

TFormDic_Nas_PunktEd::TFormDic_Nas_PunktEd(db::DataSet& dataSet, bool placeChangeable, const TEditorContext& context,
                                           QWidget* parent)
    : TTableEditForm(FormDic_Nas_PunktEd(), dataSet, context, parent), m_placeChangeable(placeChangeable) {
    dic_oblast_id = dataSet.isOpen() && !dataSet.isNull(QStringLiteral("DIC_OBLAST_ID"))
                        ? dataSet.asInt(QStringLiteral("DIC_OBLAST_ID")) : -1;
    dic_rayon_ustan_id = dataSet.isOpen() && !dataSet.isNull(QStringLiteral("DIC_RAYON_USTAN_ID"))
                             ? dataSet.asInt(QStringLiteral("DIC_RAYON_USTAN_ID")) : -1;
    auto* form = findChild<QFormLayout*>(QStringLiteral("FieldsLayout"));
    auto makeRow = [this](QLineEdit*& id, QLineEdit*& name, QToolButton*& button, const char* what) {
        auto* row = new QWidget(this);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        id = new QLineEdit(row);
        id->setObjectName(QStringLiteral("e%1Id").arg(QLatin1String(what)));
        id->setReadOnly(true);
        id->setMaximumWidth(80);
        name = new QLineEdit(row);
        name->setObjectName(QStringLiteral("e%1Name").arg(QLatin1String(what)));
        name->setReadOnly(true);
        button = new QToolButton(row);
        button->setObjectName(QStringLiteral("b%1").arg(QLatin1String(what)));
        button->setText(QStringLiteral("..."));
        button->setToolTip(tr("Вибрати (Ctrl+F1)"));
        h->addWidget(id);
        h->addWidget(name, 1);
        h->addWidget(button);
        // the district and the region are picked, never typed
        PickerField(id, button);
        PickerField(name, button);
        return row;
    };
    m_prefixId = new QLineEdit(this);
    m_prefixId->setObjectName(QStringLiteral("EPrefixId"));
    m_prefixId->setEnabled(false);
    QWidget* district = makeRow(m_districtId, m_districtName, m_districtButton, "District");
    QWidget* region = makeRow(m_regionId, m_regionName, m_regionButton, "Region");
    if (form) {
        form->insertRow(2, tr("Код для збереження"), m_prefixId);
        form->insertRow(3, tr("Район, місто обл.підп."), district);
        form->insertRow(4, tr("Область, місто респ.підп."), region);
    }
    connect(m_districtButton, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { PickDistrict(); }); });
    connect(m_regionButton, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { PickRegion(); }); });
    if (auto* code = qobject_cast<QLineEdit*>(Editor(kSettlement)))
        connect(code, &QLineEdit::textEdited, this, [this] { RunGuarded(this, [this] { updatePrefixId(); }); });
    // The code as it is stored.
    if (dataSet.isOpen())
        m_prefixId->setText(dataSet.asString(kSettlement));
}

QString TFormDic_Nas_PunktEd::prefix() {
    if (!m_prefixRead) {
        m_prefixRead = true;
        m_prefix = GetInstallationCodePrefix();
    }
    return m_prefix;
}

void TFormDic_Nas_PunktEd::updatePrefixId() {
    if (!OkButton()->isEnabled())
        return;
    auto* code = qobject_cast<QLineEdit*>(Editor(kSettlement));
    if (!code)
        return;
    const QString typed = code->text().trimmed();
    if (AllowSystemCodes || (AllowPrefixedCodes && typed.size() > 4))
        m_prefixId->setText(typed);
    else
        m_prefixId->setText(prefix() + typed.rightJustified(4, QLatin1Char('0')));
}

void TFormDic_Nas_PunktEd::showPlace() {
    db::DataSet& ds = DataSet();
    const QVariant region = ds.value(QStringLiteral("DIC_OBLAST_ID"));
    const QVariant district = ds.value(QStringLiteral("DIC_RAYON_USTAN_ID"));
    m_regionId->setText(region.isValid() ? region.toString() : QString());
    m_districtId->setText(district.isValid() ? district.toString() : QString());
    m_regionName->setText(region.isValid()
                              ? readScalar(ds, QStringLiteral("select nazva from dic_oblast where dic_oblast_id = :r"),
                                           {{QStringLiteral("r"), region}}).toString()
                              : QString());
    m_districtName->setText(region.isValid() && district.isValid()
                                ? readScalar(ds,
                                             QStringLiteral("select nazva from dic_rayon_ustan where dic_oblast_id = :r "
                                                            "and dic_rayon_ustan_id = :d"),
                                             {{QStringLiteral("r"), region}, {QStringLiteral("d"), district}})
                                      .toString()
                                : QString());
}

void TFormDic_Nas_PunktEd::PrepareEditor() {
    for (QWidget* w : {static_cast<QWidget*>(m_districtButton), static_cast<QWidget*>(m_regionButton)})
        w->setEnabled(m_placeChangeable);
    showPlace();
    if (m_districtButton->isEnabled())
        m_districtButton->setFocus(Qt::OtherFocusReason);
    else if (QWidget* name = Editor(QStringLiteral("NAZVA")))
        name->setFocus(Qt::OtherFocusReason);
}

void TFormDic_Nas_PunktEd::showEvent(QShowEvent* e) {
    TTableEditForm::showEvent(e);
    // The base editor starts on the name; a settlement whose place may change starts on its
    // district.
    if (m_focused)
        return;
    m_focused = true;
    if (m_districtButton->isEnabled())
        m_districtButton->setFocus(Qt::OtherFocusReason);
}

namespace {

// The district or region list the territory lists lend (TerritoryLists.cpp) as a picker of
// `parent`; nullptr when none is lent.
std::unique_ptr<QDialog> lentPicker(const char* listClass, QWidget* parent) {
    std::unique_ptr<QDialog> list = MakeListWindow(QString::fromLatin1(listClass), true);
    if (list)
        list->setParent(parent, list->windowFlags());
    return list;
}

} // namespace

void TFormDic_Nas_PunktEd::PickDistrict() {
    db::DataSet& ds = DataSet();
    RegisterState& s = RegisterState::instance();
    s.SelectedRecordId = picker::NothingChosen;
    // The districts of the settlement's region.
    if (!ds.isNull(QStringLiteral("DIC_OBLAST_ID")))
        s.SelectedRegionId = ds.asInt(QStringLiteral("DIC_OBLAST_ID"));
    s.LocateDistrictId = ds.isNull(QStringLiteral("DIC_RAYON_USTAN_ID")) ? picker::NothingChosen
                                                                           : ds.asInt(QStringLiteral("DIC_RAYON_USTAN_ID"));
    bool accepted = false;
    if (std::unique_ptr<QDialog> list = lentPicker("TFormDic_Rayon_Ustan", this))
        accepted = list->exec() == QDialog::Accepted;
    if (!accepted || s.SelectedRecordId == picker::NothingChosen)
        return;
    const int district = s.SelectedRecordId;
    const QString name = s.SelectedRecordName;
    const QVariant region = ds.value(QStringLiteral("DIC_OBLAST_ID"));
    const QString code = GetNewDictionaryCode(
        QStringLiteral("DIC_NAS_PUNKT"), {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("DIC_RAYON_USTAN_ID"), kSettlement},
        {region, district}, 3, &ds.updateTransaction());
    if (code.isEmpty())
        return;
    ds.setValue(QStringLiteral("DIC_RAYON_USTAN_ID"), district);
    ds.setValue(kSettlement, GetShortCode(code.toLongLong()));
    Binding().load();
    m_prefixId->setText(code);
    dic_rayon_ustan_id = district;
    m_districtId->setText(QString::number(district));
    m_districtName->setText(name);
}

void TFormDic_Nas_PunktEd::PickRegion() {
    db::DataSet& ds = DataSet();
    RegisterState& s = RegisterState::instance();
    const int saved = s.SelectedRegionId;
    s.LocateRegionId = ds.isNull(QStringLiteral("DIC_OBLAST_ID")) ? picker::NoRestriction
                                                                    : ds.asInt(QStringLiteral("DIC_OBLAST_ID"));
    s.SelectedRegionId = picker::NoRestriction;
    if (std::unique_ptr<QDialog> list = lentPicker("TFormDic_Oblast", this))
        list->exec();
    if (s.SelectedRegionId == picker::NoRestriction) {
        s.SelectedRegionId = saved;
        return;
    }
    ds.setValue(QStringLiteral("DIC_OBLAST_ID"), s.SelectedRegionId);
    ds.setValue(QStringLiteral("DIC_RAYON_USTAN_ID"), QVariant());
    dic_oblast_id = s.SelectedRegionId;
    dic_rayon_ustan_id = -1;
    m_regionId->setText(QString::number(s.SelectedRegionId));
    m_regionName->setText(s.SelectedRegionName);
    m_districtId->clear();
    m_districtName->clear();
}

bool TFormDic_Nas_PunktEd::CheckRecord() {
    if (m_regionName->text().trimmed().isEmpty()) {
        m_regionButton->setFocus(Qt::OtherFocusReason);
        ShowError(tr("Область має бути заповненена"));
        return false;
    }
    if (m_districtName->text().trimmed().isEmpty()) {
        m_districtButton->setFocus(Qt::OtherFocusReason);
        ShowError(tr("Район має бути заповнений"));
        return false;
    }
    const QString kind = DataSet().asString(QStringLiteral("PRIZNAK")).trimmed();
    if (kind.isEmpty() || kind == QLatin1String("-")) {
        if (QWidget* w = Editor(QStringLiteral("PRIZNAK")))
            w->setFocus(Qt::OtherFocusReason);
        ShowError(tr("Не коректне значення \"Ознаки\""));
        return false;
    }
    return true;
}

} // namespace vc

#include "moc_Settlements.cpp"

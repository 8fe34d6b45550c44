#include "institutions/podrazd/SubdivisionRegister.h"
#include "shell/forms/RegisterBars.h"
#include "shell/widgets/TypingPause.h"

#include "core/connection/DBProperties.h"
#include "core/data/SqlText.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/SelectionLists.h"
#include "core/log/AppVersion.h"
#include "core/objects/DefaultTransaction.h"
#include "core/state/RegisterState.h"
#include "core/rules/GridRules.h"
#include "core/ui/GridRoutines.h"
#include "core/ui/HeaderSort.h"
#include "institutions/dictionaries/TerritoryLists.h"
#include "institutions/podrazd/PodrazdMenu.h"
#include "institutions/podrazd/PriorityCodes.h"
#include "institutions/podrazd/SubdivisionAccess.h"
#include "institutions/podrazd/SubdivisionTickModel.h"
#include "institutions/ustan/UstanData.h"
#include "institutions/ustan/UstanRegister.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/Glyphs.h"
#include "shell/framework/WindowCommands.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <numeric>

namespace vc {

namespace {

bool isScheduler() { return TDBProperties::HasInstance() && TDBProperties::GetInstance()->IsSchedulerUser(); }

const QStringList kKeyColumns{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                              QStringLiteral("NOM_USTAN")};

QVariantList keyValues(const TInstitutionKey& k) { return {k.Region, k.Group, k.Territory, k.Institution}; }

bool hasRows(const db::DataSet& ds) { return ds.isOpen() && ds.recordCount() > 0; }

QDate typedDate(const QLineEdit* e) { return QDate::fromString(e->text().trimmed(), QStringLiteral("dd.MM.yyyy")); }

} // namespace

// --- building

TFormDic_Podrazd::TFormDic_Podrazd(QWidget* parent)
    : TFParent(parent), m_db(requireMainConnection()), m_tr(requireDefaultTransaction()) {
    build();
}

TFormDic_Podrazd::TFormDic_Podrazd(const TInstitutionKey& institution, QWidget* parent) : TFormDic_Podrazd(parent) {
    aDIC_OBLAST_ID = institution.Region;
    aGRUPPA = institution.Group;
    aTERRITORIY = institution.Territory;
    aNOM_USTAN = institution.Institution;
    Tag = 1;
}

TFormDic_Podrazd::~TFormDic_Podrazd() {
    for (QTableView* g : {m_grid, m_ustanGrid})
        if (g)
            g->setModel(nullptr);
    delete m_tickModel;
    delete m_model;
    delete m_ustanModel;
}

void TFormDic_Podrazd::guarded(const std::function<void()>& command) { RunGuarded(this, command); }

void TFormDic_Podrazd::build() {
    setObjectName(QStringLiteral("TFormDic_Podrazd"));
    setWindowTitle(QCoreApplication::translate("Subdivisions", "Підрозділи"));
    setModal(true);
    resize(900, 600);
    m_ds = std::make_unique<db::DataSet>(m_db, m_tr);
    m_ds->setObjectName(QStringLiteral("pFIBDataSetDic_Podrazd"));
    m_ds->setRefreshAfterPost(true);
    m_ustan = std::make_unique<db::DataSet>(m_db, m_tr);
    m_ustan->setObjectName(QStringLiteral("pFIBDataSet1"));

    const TRegisterBars bars = AddRegisterBars(this);
    QVBoxLayout* outer = bars.layout;
    m_menuBar = bars.menuBar;
    m_toolBar = bars.toolBar;
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("RxSplitter1"));
    outer->addWidget(m_splitter, 1);

    // The institutions.
    m_ustanGrid = new QTableView(m_splitter);
    m_ustanGrid->setObjectName(QStringLiteral("RxDBGrid2"));
    m_ustanModel = new db::DataSetModel(m_ustan.get());
    m_ustanModel->setReadOnly(true);
    m_ustanModel->setColumns(
        {{QStringLiteral("NAZVA_OBL"), QCoreApplication::translate("Subdivisions", "Область"), 100},
         {QStringLiteral("NAZVA_GRP"), QCoreApplication::translate("Subdivisions", "Група"), 80},
         {QStringLiteral("NAZVA_TER"), QCoreApplication::translate("Subdivisions", "Територія"), 100},
         {QStringLiteral("NOM_USTAN"), QCoreApplication::translate("Subdivisions", "№ закладу"), 60},
         {QStringLiteral("NAZVA_RAYON_USTAN"), QCoreApplication::translate("Subdivisions", "Район"), 100},
         {QStringLiteral("POVNA_NAZVA"), QCoreApplication::translate("Subdivisions", "Повна назва закладу"),
          250},
         {QStringLiteral("NAZVA"), QCoreApplication::translate("Subdivisions", "Скорочена назва закладу"),
          150},
         {QStringLiteral("NAZVA_TIP_USTAN"), QCoreApplication::translate("Subdivisions", "Тип (скорочений)"),
          100},
         {QStringLiteral("KOD_EDRPOU"), QCoreApplication::translate("Subdivisions", "ЄДРПОУ"), 80}});
    m_ustanGrid->setModel(m_ustanModel);

    // The subdivisions.
    m_grid = new QTableView(m_splitter);
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_model = new db::DataSetModel(m_ds.get());
    m_model->setReadOnly(true);
    m_model->setColumns(
        {{QStringLiteral("ISSELECT"), QStringLiteral(" "), 19},
         {QStringLiteral("POVNA_NAZVA_USTAN"), QCoreApplication::translate("Subdivisions", "Заклад"), 170},
         {QStringLiteral("PRIORITET"), QCoreApplication::translate("Subdivisions", "№ підрозділу"), 80},
         {QStringLiteral("NAZVA"), QCoreApplication::translate("Subdivisions", "Назва підрозділу"), 250},
         {QStringLiteral("ST_POL1"), QCoreApplication::translate("Subdivisions", "Стац/Пол/Дез"), 90},
         {QStringLiteral("BUD_HOZ1"), QCoreApplication::translate("Subdivisions", "Бюдж/Госпрозр"), 90},
         {QStringLiteral("TIP_NAZVA"), QCoreApplication::translate("Subdivisions", "Тип підрозділу"), 150},
         {QStringLiteral("F20"), QCoreApplication::translate("Subdivisions", "Врах.в ф.20 т.1100"), 60},
         {QStringLiteral("FIZ_KAB"), QCoreApplication::translate("Subdivisions", "Фізіотер.каб."), 60},
         {QStringLiteral("PRIYOM"), QCoreApplication::translate("Subdivisions", "Прийм.від."), 60},
         {QStringLiteral("SERT_DATE_FROM"), QCoreApplication::translate("Subdivisions", "Дата видачі свід."),
          80, QStringLiteral("dd.MM.yyyy")},
         {QStringLiteral("SVIDOCTVO"), QCoreApplication::translate("Subdivisions", "Свідоцтво"), 100},
         {QStringLiteral("AKRED_NAZVA"), QCoreApplication::translate("Subdivisions", "Орган з атестації"),
          150},
         {QStringLiteral("SERT_DATE_TO"), QCoreApplication::translate("Subdivisions", "Термін дії свід."), 80,
          QStringLiteral("dd.MM.yyyy")},
         {QStringLiteral("INTERNREPORT1"),
          QCoreApplication::translate("Subdivisions", "Врах. в звіті розподілу інтернів"), 60},
         {QStringLiteral("TERVOLK_PODRAZD_ID"),
          QCoreApplication::translate("Subdivisions", "№ підрозділу в Терволкі"), 80}});
    m_tickModel = new podrazd::TSubdivisionTickModel();
    m_tickModel->setSourceModel(m_model);
    m_tickModel->setCheckColumn(0);
    m_tickModel->setCodeColumn(2);
    m_tickModel->setTicked([this](int row) { return isTicked(row); });
    m_grid->setModel(m_tickModel);
    for (QTableView* g : {m_ustanGrid, m_grid}) {
        SetupBrowseGrid(g);
        g->installEventFilter(this);
        g->viewport()->installEventFilter(this);
        DrawGridCell(g, true, true);
        const QAbstractItemModel* m = g->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (const int w = (g == m_grid ? m_model : m_ustanModel)->column(c).width; w > 0)
                SetDescribedColumnWidth(g, c, w);
    }
    m_grid->setColumnHidden(0, true);
    KeepColumnTitlesWhole(m_grid);
    KeepColumnTitlesWhole(m_ustanGrid);

    // Grid rows follow the data sets and the other way round.
    auto follow = [this](QTableView* grid, db::DataSet* ds) {
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [ds](const QModelIndex& i) {
            if (i.isValid() && ds->isOpen() && ds->state() == db::DataSetState::Browse && i.row() != ds->currentRow())
                ds->setCurrentRow(i.row());
        });
        auto toView = [grid, ds] {
            const int r = ds->isOpen() ? ds->currentRow() : -1;
            if (r >= 0 && r < grid->model()->rowCount() && grid->currentIndex().row() != r)
                grid->setCurrentIndex(grid->model()->index(r, std::max(grid->currentIndex().column(), 1)));
        };
        connect(ds, &db::DataSet::currentRowChanged, grid, toView);
        connect(ds, &db::DataSet::wasReset, grid, toView);
    };
    follow(m_ustanGrid, m_ustan.get());
    follow(m_grid, m_ds.get());
    connect(m_ustan.get(), &db::DataSet::currentRowChanged, this, [this] { institutionMoved(); });
    // A staff schedule on screen that shows subdivisions follows the one chosen here.
    connect(m_ds.get(), &db::DataSet::currentRowChanged, this, [this] {
        if (!m_clearing && isVisible())
            if (TVellData* dm = VellData())
                guarded([this, dm] { dm->pFIBDataSetDic_PodrazdAfterScroll(*m_ds); });
    });
    connect(m_grid, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { gridActivated(i.row(), i.column(), true); });
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == 0)
            guarded([this, i] { ClickTick(i.row()); });
    });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([this, column] { ClickSubdivisionTitle(column); }); });
    connect(m_ustanGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded([this, column] { ClickInstitutionTitle(column); }); });
    for (QTableView* g : {m_ustanGrid, m_grid})
        g->horizontalHeader()->setSectionsClickable(true);

    m_panel = new QWidget(m_splitter);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    buildFilterPanel(m_panel);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 3);
    m_splitter->setStretchFactor(2, 0);
    buildActions();

    // The layout: kept in the main window's older layout file under the window's name.
    TFormStorage& storage = FormStorage1();
    storage.SetFilePath(workFilePath(QStringLiteral("VellumCare.ini")));
    storage.SetCheckedSuffix(true);
    storage.AddValue(
        QStringLiteral("RxDBGrid2.Height"),
        [this] { return QString::number(m_ustanGrid->isVisible() ? m_ustanGrid->height() : m_ustanHeight); },
        [this](const QString& v) { m_ustanHeight = std::max(0, v.toInt()); });
    storage.AddCheckable(m_showUstan);
    storage.AddCheckable(Action(QStringLiteral("VidFilterZ")));
    storage.AddCheckable(Action(QStringLiteral("VidPanelZ")));
    storage.AddCheckable(m_auto);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        if (m_ustanGrid->isVisible())
            m_ustanHeight = m_ustanGrid->height();
    });
}

void TFormDic_Podrazd::buildFilterPanel(QWidget* panel) {
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(4, 4, 4, 4);
    auto label = [&](const QString& text, int row, int col) {
        auto* l = new QLabel(text, panel);
        g->addWidget(l, row, col);
    };
    auto line = [&](const char* name, int row, int col, int span = 1) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(140);
        e->installEventFilter(this);
        g->addWidget(e, row, col, 1, span);
        connect(e, &QLineEdit::textChanged, this, [this] { filterChanged(); });
        return e;
    };
    auto combo = [&](const char* name, const QStringList& items, int row, int col, bool editable = false) {
        auto* c = new QComboBox(panel);
        c->setObjectName(QLatin1String(name));
        c->addItems(items);
        c->setEditable(editable);
        g->addWidget(c, row, col);
        if (editable)
            connect(c, &QComboBox::editTextChanged, this, [this] { filterChanged(); });
        else
            connect(c, &QComboBox::currentIndexChanged, this, [this] { filterChosen(); });
        return c;
    };
    label(QCoreApplication::translate("Subdivisions", "№ підрозділу"), 0, 0);
    m_code = line("EditPrioritet", 0, 1);
    m_code->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), m_code));
    label(QCoreApplication::translate("Subdivisions", "Назва"), 0, 2);
    m_name = line("EditNazva", 0, 3);
    label(QCoreApplication::translate("Subdivisions", "Стац/Пол/Дез"), 1, 0);
    m_kind = combo("ComboBoxStPol",
                   {QString(), QCoreApplication::translate("Subdivisions", "стаціонар"),
                    QCoreApplication::translate("Subdivisions", "поліклініка"),
                    QCoreApplication::translate("Subdivisions", "відділ проф.дезинфекції (для СЕС)"),
                    QStringLiteral("-")},
                   1, 1);
    label(QCoreApplication::translate("Subdivisions", "Бюджет/Госпрозр."), 1, 2);
    m_financing = combo("ComboBoxBudHoz",
                        {QString(), QCoreApplication::translate("Subdivisions", "бюджет"),
                         QCoreApplication::translate("Subdivisions", "госпрозрахунок")},
                        1, 3);
    label(QCoreApplication::translate("Subdivisions", "Тип підрозділу"), 2, 0);
    m_type = combo("ComboBoxTip", {}, 2, 1, true);
    m_type->lineEdit()->setMaxLength(140);
    label(QCoreApplication::translate("Subdivisions", "Назва закладу"), 2, 2);
    m_institution = line("EditUstan", 2, 3);
    disconnect(m_institution, &QLineEdit::textChanged, this, nullptr);
    connect(m_institution, &QLineEdit::textChanged, this, [this] { institutionTyped(); });
    label(QCoreApplication::translate("Subdivisions", "Дата свідоцтва"), 3, 0);
    auto* dates = new QHBoxLayout;
    auto date = [&](const char* name) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(name));
        e->setInputMask(QStringLiteral("99.99.9999;_"));
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this] { filterChanged(); });
        return e;
    };
    dates->addWidget(new QLabel(QCoreApplication::translate("Subdivisions", "з"), panel));
    m_certFrom = date("DateEditFrom");
    dates->addWidget(m_certFrom);
    dates->addWidget(new QLabel(QCoreApplication::translate("Subdivisions", "по"), panel));
    m_certTo = date("DateEditTo");
    dates->addWidget(m_certTo);
    g->addLayout(dates, 3, 1);
    label(QCoreApplication::translate("Subdivisions", "Свідотство"), 3, 2);
    m_certNumber = line("EditSert", 3, 3);
    label(QCoreApplication::translate("Subdivisions", "Орган з атестації"), 4, 2);
    m_body = line("EditAkred", 4, 3);
    m_count = new QLabel(QCoreApplication::translate("Subdivisions", "Кількість підрозділів: "), panel);
    m_count->setObjectName(QStringLiteral("LabelCount"));
    g->addWidget(m_count, 4, 0, 1, 2);
    m_pause = new TTypingPause(this, [this] { guarded([this] { Filter(); }); });
    m_auto = new QCheckBox(QCoreApplication::translate("Subdivisions", "авто"), panel);
    m_auto->setObjectName(QStringLiteral("CheckBoxAuto"));
    m_auto->setChecked(true);
    g->addWidget(m_auto, 0, 4);
    connect(m_auto, &QCheckBox::toggled, this, [this](bool on) {
        if (on && m_armed)
            guarded([this] { Filter(); });
    });
    m_showUstan = new QCheckBox(QCoreApplication::translate("Subdivisions", "Відображення закладів"), panel);
    m_showUstan->setObjectName(QStringLiteral("CheckBox19"));
    m_showUstan->setChecked(true);
    m_showUstan->hide();
    m_panelHeight = panel->sizeHint().height();
    // The type list is filled when it first drops down.
    m_type->installEventFilter(this);
}

QAction* TFormDic_Podrazd::addOwnAction(const QString& name, const QString& caption, const QKeySequence& key,
                                        const std::function<void()>& run) {
    QAction* a = AddWindowCommand(this, name, caption, key, run);
    m_actions.insert(name, a);
    return a;
}

namespace {
TSubdivisionEHealthExport& eHealthExport() {
    static TSubdivisionEHealthExport run;
    return run;
}
} // namespace

void SetSubdivisionEHealthExport(TSubdivisionEHealthExport run) { eHealthExport() = std::move(run); }

void TFormDic_Podrazd::buildActions() {
    QAction* select =
        addOwnAction(QStringLiteral("SelectZ"), QCoreApplication::translate("Subdivisions", "Вибрати"), {},
                     [this] { SelectRecord(); });
    select->setVisible(false);
    QAction* add = addOwnAction(QStringLiteral("NewZ"), QCoreApplication::translate("Subdivisions", "Новий"),
                                Qt::Key_F7, [this] { NewRecord(); });
    QAction* copy =
        addOwnAction(QStringLiteral("CopyZ"), QCoreApplication::translate("Subdivisions", "Копія"),
                     Qt::Key_F5, [this] { CopySubdivision(); });
    QAction* edit =
        addOwnAction(QStringLiteral("EditZ"), QCoreApplication::translate("Subdivisions", "Змінити"),
                     Qt::Key_F4, [this] { EditRecord(); });
    QAction* del =
        addOwnAction(QStringLiteral("DeleteZ"), QCoreApplication::translate("Subdivisions", "Вилучити"),
                     Qt::Key_F8, [this] { DeleteSubdivision(); });
    QAction* filter =
        addOwnAction(QStringLiteral("FilterZ"), QCoreApplication::translate("Subdivisions", "Фiльтр"),
                     Qt::Key_F12, [this] { Filter(); });
    QAction* cancel = addOwnAction(QStringLiteral("CancelFilterZ"),
                                   QCoreApplication::translate("Subdivisions", "Скасувати фільтр"),
                                   Qt::Key_F9, [this] { CancelFilter(); });
    QAction* print =
        addOwnAction(QStringLiteral("PrintZ"), QCoreApplication::translate("Subdivisions", "Друк"),
                     Qt::Key_F11, [this] { ExportGridToOffice(m_ds.get(), m_grid, -1); });
    QAction* panel =
        addOwnAction(QStringLiteral("VidPanelZ"),
                     QCoreApplication::translate("Subdivisions", "Панель інструментів"), {}, nullptr);
    panel->setCheckable(true);
    panel->setChecked(true);
    connect(panel, &QAction::toggled, m_toolBar, &QToolBar::setVisible);
    QAction* vidFilter =
        addOwnAction(QStringLiteral("VidFilterZ"),
                     QCoreApplication::translate("Subdivisions", "Фільтрація записів"), {}, nullptr);
    vidFilter->setCheckable(true);
    vidFilter->setChecked(true);
    connect(vidFilter, &QAction::toggled, m_panel, &QWidget::setVisible);
    QAction* full = addOwnAction(QStringLiteral("ZaklZ"),
                                 QCoreApplication::translate("Subdivisions", "Показувати: повний список"), {},
                                 [this] { ShowInstitutions(false); });
    QAction* byUstan = addOwnAction(QStringLiteral("SpisZ"),
                                    QString(22, QLatin1Char(' ')) +
                                        QCoreApplication::translate("Subdivisions", "по мед. закладам"),
                                    {}, [this] { ShowInstitutions(true); });
    full->setCheckable(true);
    byUstan->setCheckable(true);
    byUstan->setChecked(true);
    auto focusedGrid = [this] { return m_ustanGrid->hasFocus() ? m_ustanGrid : m_grid; };
    QAction* fit = addOwnAction(QStringLiteral("AutoGridZ"),
                                QCoreApplication::translate("Subdivisions", "Автопідбір ширини колонок"),
                                Qt::Key_F10, [focusedGrid] { FitColumnWidths(focusedGrid()); });
    QAction* fitOne =
        addOwnAction(QStringLiteral("AutoGridColZ"),
                     QCoreApplication::translate("Subdivisions", "Автопідбір ширини поточної колонки"), {},
                     [focusedGrid] { FitCurrentColumnWidth(focusedGrid()); });
    QAction* renumber = addOwnAction(QStringLiteral("EditNomZ"),
                                     QCoreApplication::translate("Subdivisions", "Редагувати № підрозділу"),
                                     {}, [this] { RenumberCurrent(); });
    QAction* refresh =
        addOwnAction(QStringLiteral("RefreshDS"), QCoreApplication::translate("Subdivisions", "Поновити"), {},
                     [this] { Filter(); });
    QAction* allAccess = addOwnAction(QStringLiteral("actSelectAllSubdivision"),
                                      QCoreApplication::translate("Subdivisions", "Вибрати усі підрозділи"),
                                      {}, [this] { SetAllAccess(true); });
    QAction* noAccess =
        addOwnAction(QStringLiteral("actDeselectAllSubdivision"),
                     QCoreApplication::translate("Subdivisions", "Зняти виділення з усіх підрозділів"), {},
                     [this] { SetAllAccess(false); });

    QAction* eHealth = addOwnAction(QStringLiteral("zEHealth"), QCoreApplication::translate("Subdivisions", "Експорт в eHealth"),
                                    {}, [this] {
                                        if (eHealthExport() && m_ds->isOpen() && !m_ds->isEmpty())
                                            eHealthExport()(*m_ds);
                                    });
    eHealth->setVisible(bool(eHealthExport()));

    TPodrazdMenuOwn own;
    own.edit = {select, add, copy, edit, del};
    own.view = {panel, vidFilter, nullptr, full, byUstan, nullptr, fit, fitOne};
    own.print = print;
    own.renumber = renumber;
    BuildPodrazdMenu(m_menuBar, this, own);

    m_toolBar->addActions({select, add, copy, edit, del});
    m_toolBar->addSeparator();
    m_toolBar->addActions({filter, cancel});
    m_toolBar->addSeparator();
    m_toolBar->addAction(print);
    m_toolBar->addAction(eHealth);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupActionBarEx1"));
    m_popup->addActions({select, add, copy, edit, del});
    m_popup->addSeparator();
    m_popup->addActions({filter, cancel});
    m_popup->addSeparator();
    m_popup->addAction(print);
    m_popup->addAction(eHealth);
    m_popup->addSeparator();
    m_popup->addActions({panel, vidFilter});
    m_popup->addSeparator();
    m_popup->addActions({fit, fitOne});
    m_popup->addSeparator();
    m_popup->addAction(refresh);
    m_accessPopup = new QMenu(this);
    m_accessPopup->setObjectName(QStringLiteral("PopupAccess"));
    m_accessPopup->addActions({allAccess, noAccess});
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        (IsSetupAccess ? m_accessPopup : m_popup)->popup(m_grid->viewport()->mapToGlobal(at));
    });
}

// --- modes and showing

void TFormDic_Podrazd::SetPickerMode(bool on) { Action(QStringLiteral("SelectZ"))->setVisible(on); }
bool TFormDic_Podrazd::IsPickerMode() const { return Action(QStringLiteral("SelectZ"))->isVisible(); }
bool TFormDic_Podrazd::InstitutionsShown() const { return m_showUstan->isChecked(); }

void TFormDic_Podrazd::showEvent(QShowEvent* e) {
    TFParent::showEvent(e);
    if (m_armed)
        return;
    guarded([this] { prepareOnShow(); });
}

void TFormDic_Podrazd::prepareOnShow() {
    TRegisterState& s = TRegisterState::instance();
    s.NextCommandCode = 0;
    const bool ticking = IsMultiSelect || IsSetupAccess;
    m_grid->setColumnHidden(0, !ticking);
    const bool reportBuilder = UniversalReportWindowExists();
    if (reportBuilder || IsMultiSelect || IsSetupAccess)
        SetPickerMode(true);
    const bool scheduler = isScheduler();
    const bool changes = !(reportBuilder || scheduler || IsSetupAccess || IsMultiSelect);
    for (const char* name : {"NewZ", "CopyZ", "EditZ", "DeleteZ", "EditNomZ"})
        Action(QLatin1String(name))->setEnabled(changes);
    m_menuBar->setVisible(!scheduler);
    ShowPodrazdCommandMenus(m_menuBar, !IsPickerMode());
    MirrorPodrazdAdminMenu(m_menuBar);
    {
        m_clearing = true;
        for (QLineEdit* e : {m_code, m_name, m_institution, m_certFrom, m_certTo, m_certNumber, m_body})
            e->clear();
        m_kind->setCurrentIndex(0);
        m_financing->setCurrentIndex(0);
        m_type->setEditText(QString());
        m_clearing = false;
    }
    m_titleClicked = false;
    setWindowTitle(QCoreApplication::translate("Subdivisions", "Підрозділи.") + QString(7, QLatin1Char(' ')) +
                   AppVersionText());

    if (aNOM_USTAN == -1) {
        const TInstitutionKey k = podrazd::ReadLastInstitution();
        aDIC_OBLAST_ID = k.Region;
        aGRUPPA = k.Group;
        aTERRITORIY = k.Territory;
        aNOM_USTAN = k.Institution;
    }
    const bool bound = ustan::IsBoundInstitution(s.UserInstitution);
    if (bound) {
        aDIC_OBLAST_ID = s.UserInstitution.Region;
        aGRUPPA = s.UserInstitution.Group;
        aTERRITORIY = s.UserInstitution.Territory;
        aNOM_USTAN = s.UserInstitution.Institution;
    }
    const TInstitutionKey passed{aDIC_OBLAST_ID, aGRUPPA, aTERRITORIY, aNOM_USTAN};
    m_ustan->close();
    podrazd::ApplyInstitutionQuery(*m_ustan, aNOM_USTAN != -1 && (Tag == 1 || bound) ? &passed : nullptr);
    m_ustan->open();
    if (aNOM_USTAN != -1)
        m_ustan->locate(kKeyColumns, keyValues(passed), db::LocateOption::PartialKey);
    if (m_ustanHeight > 0) {
        // The institution grid's stored height; the rest goes to the subdivisions and the panel.
        QList<int> sizes = m_splitter->sizes();
        const int total = std::accumulate(sizes.cbegin(), sizes.cend(), 0);
        if (sizes.size() == 3 && total > m_ustanHeight) {
            const int rest = total - m_ustanHeight - sizes.at(2);
            if (rest > 0)
                m_splitter->setSizes({m_ustanHeight, rest, sizes.at(2)});
        }
    }
    ShowInstitutions(m_showUstan->isChecked());
    if (IsPickerMode() && hasRows(*m_ds)) {
        QVariantList key = keyValues(passed);
        key << aID;
        if (!m_ds->locate(kKeyColumns + QStringList{QStringLiteral("DIC_PODRAZD_ID")}, key) && !aNazva.isEmpty())
            m_ds->locate(QStringList{QStringLiteral("NAZVA")}, QVariantList{aNazva}, db::LocateOption::PartialKey);
    }
    m_toolBar->setVisible(Action(QStringLiteral("VidPanelZ"))->isChecked());
    m_panel->setVisible(Action(QStringLiteral("VidFilterZ"))->isChecked());
    m_grid->setFocus(Qt::OtherFocusReason);
    m_armed = true;
}

void TFormDic_Podrazd::ShowInstitutions(bool on) {
    const bool armed = m_armed;
    m_armed = false;
    m_showUstan->setChecked(on);
    Action(QStringLiteral("ZaklZ"))->setChecked(!on);
    Action(QStringLiteral("SpisZ"))->setChecked(on);
    m_grid->setColumnHidden(1, on);
    m_ustanGrid->setVisible(on);
    {
        m_clearing = true;
        if (on && hasRows(*m_ds))
            m_ustan->locate(kKeyColumns, keyValues(ustan::RowKey(*m_ds)));
        m_institution->setText(on && hasRows(*m_ustan) ? m_ustan->asString(QStringLiteral("POVNA_NAZVA")) : QString());
        m_clearing = false;
    }
    m_armed = armed;
    Filter();
}

podrazd::TSubdivisionFilter TFormDic_Podrazd::currentFilter() const {
    podrazd::TSubdivisionFilter f;
    f.code = m_code->text();
    f.name = m_name->text();
    f.kind = m_kind->currentIndex();
    f.financing = m_financing->currentIndex();
    f.type = m_type->currentText();
    // With the institutions shown the upper grid chooses the institution.
    f.institution = InstitutionsShown() ? QString() : m_institution->text();
    f.certFrom = typedDate(m_certFrom);
    f.certTo = typedDate(m_certTo);
    f.certNumber = m_certNumber->text();
    f.body = m_body->text();
    return f;
}

void TFormDic_Podrazd::Filter() {
    m_pause->Cancel();
    TSubdivisionKey remembered{{-1, -1, -1, -1}, -1};
    if (hasRows(*m_ds))
        remembered = podrazd::RowSubdivisionKey(*m_ds);
    m_ds->close();
    podrazd::TSubdivisionConditions c = podrazd::SubdivisionFilterConditions(currentFilter());
    if (InstitutionsShown()) {
        // Only the subdivisions of the institution chosen above; none without institutions.
        if (hasRows(*m_ustan))
            podrazd::AddInstitutionCondition(c, ustan::RowKey(*m_ustan), QStringLiteral("g_"));
        else
            c.sql += QStringLiteral("  and (0 = 1)\r");
    }
    if (aNOM_USTAN != -1 && Tag == 1)
        podrazd::AddInstitutionCondition(c, {aDIC_OBLAST_ID, aGRUPPA, aTERRITORIY, aNOM_USTAN});
    if (isScheduler())
        c.sql += TSubdivisionAccess::GetInstance().GetCondition(QStringLiteral("podr."), QString(), true);
    podrazd::ApplySubdivisionQuery(*m_ds, c, InstitutionsShown());
    m_ds->open();
    if (remembered.Subdivision != -1)
        m_ds->locate(kKeyColumns + QStringList{QStringLiteral("DIC_PODRAZD_ID")},
                     QVariantList{remembered.Institution.Region, remembered.Institution.Group,
                                  remembered.Institution.Territory, remembered.Institution.Institution,
                                  remembered.Subdivision});
    updateCount(*m_ds, m_count);
    m_allSelected = IsMultiSelect && m_ds->recordCount() == MultiSelectListPrioritet.size();
}

void TFormDic_Podrazd::CancelFilter() {
    m_clearing = true;
    for (QLineEdit* e : {m_code, m_name, m_certFrom, m_certTo, m_certNumber, m_body})
        e->clear();
    if (!InstitutionsShown())
        m_institution->clear();
    m_kind->setCurrentIndex(0);
    m_financing->setCurrentIndex(0);
    m_type->setEditText(QString());
    m_clearing = false;
    Filter();
}

void TFormDic_Podrazd::filterChanged() {
    if (m_armed && !m_clearing && m_auto->isChecked())
        m_pause->Restart();
}

// A choice from a list filters at once (with whatever was typed before it).
void TFormDic_Podrazd::filterChosen() {
    if (m_armed && !m_clearing && m_auto->isChecked())
        guarded([this] { Filter(); });
}

void TFormDic_Podrazd::institutionMoved() {
    if (!m_armed || m_clearing || !InstitutionsShown() || !m_ds->isOpen())
        return;
    guarded([this] {
        m_clearing = true;
        m_institution->setText(m_ustan->asString(QStringLiteral("POVNA_NAZVA")));
        m_clearing = false;
        Filter();
    });
}

void TFormDic_Podrazd::institutionTyped() {
    if (!m_armed || m_clearing)
        return;
    if (!InstitutionsShown()) {
        filterChanged();
        return;
    }
    // With the institutions shown, typing searches the upper grid.
    const QString typed = m_institution->text();
    if (typed.trimmed().isEmpty() || !hasRows(*m_ustan) ||
        m_ustan->asString(QStringLiteral("POVNA_NAZVA")).compare(typed, Qt::CaseInsensitive) == 0)
        return;
    guarded([this, typed] {
        m_clearing = true;
        const bool found = m_ustan->locate(QStringList{QStringLiteral("POVNA_NAZVA")}, QVariantList{typed},
                                           db::LocateOption::PartialKey | db::LocateOption::CaseInsensitive);
        m_clearing = false;
        if (found)
            Filter();
    });
}

void TFormDic_Podrazd::updateCount(db::DataSet& ds, QLabel* label) {
    if (label)
        label->setText(QCoreApplication::translate("Subdivisions", "Кількість підрозділів:") +
                       QStringLiteral(" ") + QString::number(ds.isOpen() ? ds.recordCount() : 0));
}

// --- ticking and choosing

bool TFormDic_Podrazd::isTicked(int row) const {
    if (!m_ds->isOpen() || row < 0 || row >= m_ds->recordCount())
        return false;
    if (IsSetupAccess)
        return TSubdivisionAccess::GetInstance().IndexOf(podrazd::RowSubdivisionKey(*m_ds, row)) >= 0;
    if (!IsMultiSelect)
        return false;
    podrazd::TSubdivisionTicks t = const_cast<TFormDic_Podrazd*>(this)->ticks();
    return podrazd::IsRowTicked(t, *m_ds, row);
}

podrazd::TSubdivisionTicks TFormDic_Podrazd::ticks() {
    return {&MultiSelectList, &MultiSelectListPrioritet, &MultiSelectListTervolkID, Subdivisions};
}

void TFormDic_Podrazd::ClickTick(int row) {
    if (!m_ds->isOpen() || row < 0 || row >= m_ds->recordCount())
        return;
    if (IsSetupAccess) {
        TSubdivisionAccess& access = TSubdivisionAccess::GetInstance();
        const TSubdivisionKey key = podrazd::RowSubdivisionKey(*m_ds, row);
        const int i = access.IndexOf(key);
        if (i < 0)
            access.Add(key);
        else
            access.Delete(i);
    } else if (IsMultiSelect) {
        podrazd::TSubdivisionTicks t = ticks();
        podrazd::ToggleRow(t, *m_ds, row);
        m_allSelected = m_ds->recordCount() == MultiSelectListPrioritet.size();
    }
    m_tickModel->refreshTicks();
}

void TFormDic_Podrazd::TickAll(bool on) {
    if (!m_ds->isOpen())
        return;
    m_allSelected = on;
    podrazd::TSubdivisionTicks t = ticks();
    for (int r = 0; r < m_ds->recordCount(); ++r)
        podrazd::ToggleRow(t, *m_ds, r, on ? 1 : 0);
    m_tickModel->refreshTicks();
}

void TFormDic_Podrazd::ClickSubdivisionTitle(int column) {
    m_titleClicked = true;
    if (column == 0) {
        // The tick column: ticks or unticks every row; it is never a sort column.
        if (IsMultiSelect)
            TickAll(!m_allSelected);
        return;
    }
    if (!m_ds->isOpen() || column < 0 || column >= m_model->columnCount())
        return;
    NextHeaderSort(column, m_sortColumn, m_sortAscending);
    SortSubdivisionsOnFields(*m_ds, {db::SortField{m_model->column(column).field, m_sortAscending}});
    ShowHeaderSort(m_grid, column, m_sortAscending);
    m_tickModel->refreshTicks();
}

void TFormDic_Podrazd::ClickInstitutionTitle(int column) {
    if (!m_ustan->isOpen() || column < 0 || column >= m_ustanModel->columnCount())
        return;
    m_ustanSortAscending = column == m_ustanSortColumn ? !m_ustanSortAscending : true;
    m_ustanSortColumn = column;
    SortInstitutionsOnFields(*m_ustan, {db::SortField{m_ustanModel->column(column).field, m_ustanSortAscending}});
    m_ustanGrid->horizontalHeader()->setSortIndicatorShown(true);
    m_ustanGrid->horizontalHeader()->setSortIndicator(column, m_ustanSortAscending ? Qt::AscendingOrder
                                                                                    : Qt::DescendingOrder);
}

void TFormDic_Podrazd::SetAllAccess(bool on) {
    if (!m_ds->isOpen())
        return;
    TSubdivisionAccess& access = TSubdivisionAccess::GetInstance();
    for (int r = 0; r < m_ds->recordCount(); ++r) {
        const TSubdivisionKey key = podrazd::RowSubdivisionKey(*m_ds, r);
        const int i = access.IndexOf(key);
        if (on && i < 0)
            access.Add(key);
        else if (!on && i >= 0)
            access.Delete(i);
    }
    m_tickModel->refreshTicks();
}

bool TFormDic_Podrazd::SelectRecord() {
    if (!hasRows(*m_ds)) {
        ShowWarning(QCoreApplication::translate("Subdivisions", "Записи відсутні!"));
        return false;
    }
    const TInstitutionKey k = ustan::RowKey(*m_ds);
    aDIC_OBLAST_ID = k.Region;
    aGRUPPA = k.Group;
    aTERRITORIY = k.Territory;
    aNOM_USTAN = k.Institution;
    aID = m_ds->asInt(QStringLiteral("DIC_PODRAZD_ID"));
    aPRIORITET = m_ds->asString(QStringLiteral("PRIORITET"));
    aNazva = m_ds->asString(QStringLiteral("NAZVA"));
    if (IsMultiSelect && MultiSelectList.isEmpty() && (!Subdivisions || Subdivisions->isEmpty()) &&
        !AskYesNo(QCoreApplication::translate(
            "Subdivisions",
            "Не було вибрано жодного підрозділу.\r\nДля вибору необхідно відмітити потрібні підрозділи.\r\n"
            "Продовжити порожній вибір?")))
        return false;
    accept();
    return true;
}

void TFormDic_Podrazd::gridActivated(int row, int column, bool doubleClick) {
    if (doubleClick && m_titleClicked)
        return; // the double click of a title click
    guarded([&] {
        if (row >= 0 && m_ds->isOpen() && row < m_ds->recordCount() && row != m_ds->currentRow())
            m_ds->setCurrentRow(row);
        if (IsPickerMode()) {
            if (doubleClick && (IsMultiSelect || IsSetupAccess) && column == 0)
                return;
            SelectRecord();
        } else {
            EditRecord();
        }
    });
}

bool TFormDic_Podrazd::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && watched == m_grid->viewport())
        m_titleClicked = false; // a click on a cell
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                           (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (enter && watched == m_grid) {
            gridActivated(m_ds->isOpen() ? m_ds->currentRow() : -1, m_grid->currentIndex().column(), false);
            return true;
        }
        if (enter && qobject_cast<QLineEdit*>(watched)) {
            focusNextChild();
            if (m_auto->isChecked())
                guarded([this] { Filter(); });
            return true;
        }
        if (k->key() == Qt::Key_Escape && watched == m_type && m_type->view()->isVisible())
            return false;
    }
    if (e->type() == QEvent::MouseButtonPress && watched == m_type && !m_typesFilled) {
        m_typesFilled = true;
        guarded([this] {
            db::Transaction tr(m_db, db::TransactionParams::readOnly());
            db::Query q(m_db, tr);
            q.prepare(QStringLiteral("select distinct nazva from dic_tip_podrazd order by nazva"));
            q.execute();
            const QString text = m_type->currentText();
            m_clearing = true;
            m_type->clear();
            m_type->addItem(QString());
            while (q.next())
                m_type->addItem(q.asString(QStringLiteral("NAZVA")));
            m_type->setEditText(text);
            m_clearing = false;
            tr.commit();
        });
    }
    return TFParent::eventFilter(watched, e);
}

void TFormDic_Podrazd::done(int result) {
    if (hasRows(*m_ustan))
        podrazd::WriteLastInstitution(ustan::RowKey(*m_ustan));
    Tag = 0;
    m_armed = false;
    m_ds->close();
    m_type->clear();
    m_typesFilled = false;
    TFParent::done(result);
}

// --- the commands over the window's own data set

bool TFormDic_Podrazd::NewRecord() {
    if (!hasRows(*m_ustan)) {
        ShowError(QCoreApplication::translate("Subdivisions", "Спочатку потрібно внести медичний заклад!"));
        return false;
    }
    if (!InstitutionsShown() && hasRows(*m_ds))
        SetCurrentInstitution(*m_ds);
    else
        SetCurrentInstitution(*m_ustan);
    const bool saved = new_podrazd(*m_ds, m_count);
    Filter();
    return saved;
}

bool TFormDic_Podrazd::CopySubdivision() {
    const bool saved = copy_record(*m_ds, m_count);
    Filter();
    return saved;
}

bool TFormDic_Podrazd::EditRecord() {
    const bool saved = edit_record(*m_ds);
    Filter();
    return saved;
}

bool TFormDic_Podrazd::DeleteSubdivision() { return delete_record(*m_ds, m_count); }

QString TFormDic_Podrazd::NextPrioritet(const QString& prioritet) const {
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    const QString code = vc::NextPrioritet(m_db, tr, {aDIC_OBLAST_ID, aGRUPPA, aTERRITORIY, aNOM_USTAN}, prioritet);
    tr.commit();
    return code;
}

void TFormDic_Podrazd::RenumberCurrent() {
    const bool wasShown = InstitutionsShown();
    if (!wasShown)
        ShowInstitutions(true);
    if (hasRows(*m_ds)) {
        TFormReSorting dialog(m_db, ustan::RowKey(*m_ds), m_ds->asInt(QStringLiteral("DIC_PODRAZD_ID")),
                              m_ds->asString(QStringLiteral("PRIORITET")), this);
        dialog.exec();
    }
    if (!wasShown)
        ShowInstitutions(false);
    else
        Filter();
}

// --- row operations lent to other windows

bool TFormDic_Podrazd::runEditorOn(db::DataSet& ds) {
    const TInstitutionKey key = ustan::RowKey(ds);
    std::unique_ptr<TFormDic_PodrazdEd> editor(new TFormDic_PodrazdEd(FormDic_Podrazd(), ds, key, this));
    bool saved = false;
    try {
        saved = runEditor ? runEditor(*editor) : editor->exec() == QDialog::Accepted;
    } catch (...) {
        editor.reset();
        if (ds.state() != db::DataSetState::Browse)
            ds.cancel();
        throw;
    }
    editor.reset();
    // Whatever was not stored does not survive the editor.
    if (ds.state() != db::DataSetState::Browse)
        ds.cancel();
    activateWindow();
    return saved;
}

bool TFormDic_Podrazd::new_podrazd(db::DataSet& ds, QLabel* countLabel) {
    TInstitutionKey key;
    QString code;
    if (hasRows(ds)) {
        key = ustan::RowKey(ds);
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        code = vc::NextPrioritet(m_db, tr, key, ds.asString(QStringLiteral("PRIORITET")));
        tr.commit();
    } else {
        key = TRegisterState::instance().CurrentInstitution;
        code = QStringLiteral("001");
    }
    if (code.isEmpty())
        code = QStringLiteral("001");
    ds.insert();
    const QVariantList values = keyValues(key);
    for (int i = 0; i < kKeyColumns.size(); ++i)
        ds.setValue(kKeyColumns.at(i), values.at(i));
    ds.setValue(QStringLiteral("NAZVA"), QString());
    ds.setValue(QStringLiteral("ST_POL"), QStringLiteral("0"));
    ds.setValue(QStringLiteral("BUD_HOZ"), QStringLiteral("0"));
    ds.setValue(QStringLiteral("PRIORITET"), code);
    const bool saved = runEditorOn(ds);
    updateCount(ds, countLabel);
    return saved;
}

bool TFormDic_Podrazd::copy_record(db::DataSet& ds, QLabel* countLabel) {
    if (!hasRows(ds))
        return false;
    static const QStringList copied{QStringLiteral("NAZVA"), QStringLiteral("BUD_HOZ"), QStringLiteral("ST_POL"),
                                    QStringLiteral("F20"),   QStringLiteral("FIZ_KAB"), QStringLiteral("PRIYOM"),
                                    QStringLiteral("PAYMENT")};
    const TInstitutionKey key = ustan::RowKey(ds);
    QVariantList values;
    for (const QString& c : copied)
        values << ds.value(c);
    QString code;
    {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        code = vc::NextPrioritet(m_db, tr, key, ds.asString(QStringLiteral("PRIORITET")));
        tr.commit();
    }
    ds.insert();
    const QVariantList k = keyValues(key);
    for (int i = 0; i < kKeyColumns.size(); ++i)
        ds.setValue(kKeyColumns.at(i), k.at(i));
    for (int i = 0; i < copied.size(); ++i)
        ds.setValue(copied.at(i), values.at(i));
    ds.setValue(QStringLiteral("PRIORITET"), code);
    const bool saved = runEditorOn(ds);
    updateCount(ds, countLabel);
    return saved;
}

bool TFormDic_Podrazd::edit_record(db::DataSet& ds) {
    if (!hasRows(ds))
        return false;
    ds.edit();
    return runEditorOn(ds);
}

bool TFormDic_Podrazd::delete_record(db::DataSet& ds, QLabel* countLabel) {
    if (!hasRows(ds))
        return false;
    if (MessageDialog(
            QCoreApplication::translate("Subdivisions", "Ви дійсно бажаєте вилучити підрозділ") +
                QStringLiteral(" \"") + ds.asString(QStringLiteral("NAZVA")) + QStringLiteral("\"?"),
            TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
        return false;
    if (podrazd::HasStaffRows(m_db, podrazd::RowSubdivisionKey(ds))) {
        if (MessageDialog(
                QCoreApplication::translate(
                    "Subdivisions",
                    "Увага!!!\r\n1. По даному підрозділу існують записи в штатному розписі і вони теж будуть "
                    "вилучені.\r\n2. В реєстрі кадрів існують працівники, які працюють на посадах в даному "
                    "підрозділі.\r\nВ разі вилучення підрозділу та відповідних посад з штатного розкладу, "
                    "для "
                    "працівників\r\nпотрібно змінити статус на звільнений та виконати корегування закладки "
                    "посада.\r\nПродовжити?"),
                TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
            return false;
        const std::optional<QString> typed = ustan::AskDeletionCode();
        if (!typed || !ustan::IsDeletionCode(*typed))
            return false;
    }
    db::Transaction& tr = ds.updateTransaction();
    try {
        tr.startIfNeeded();
        ds.remove();
        ds.applyUpdates();
        tr.commit();
    } catch (...) {
        if (tr.isActive())
            tr.rollback();
        if (ds.state() != db::DataSetState::Browse)
            ds.cancel();
        ds.cancelUpdates();
        throw;
    }
    updateCount(ds, countLabel);
    return true;
}

// --- registration

void RegisterSubdivisionRegister() {
    RegisterSubdivisionAccessHooks();
    TCommandDispatcher::instance().RegisterRegisterWindow(2, [] {
        auto* w = new TFormDic_Podrazd();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        return std::unique_ptr<QDialog>(w);
    });
}

} // namespace vc

#include "moc_SubdivisionRegister.cpp"

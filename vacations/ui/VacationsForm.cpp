#include "vacations/ui/VacationsForm.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/RegisterBars.h"
#include "shell/forms/WorkingDate.h"
#include "vacations/VacationEdit.h"
#include "vacations/ui/PeriodChangeForm.h"
#include "vacations/ui/VacationForm.h"
#include "vacations/ui/VacationGrids.h"
#include "vacations/ui/VacationPlanWindows.h"
#include "core/log/Log.h"
#include "core/settings/Settings.h"
#include "core/ui/GridRoutines.h"

#include "core/files/IniFile.h"
#include "office/engine/Templates.h"
#include "office/export/SuiteChoice.h"
#include "office/office/OpenOffice.h"
#include "office/office/Word.h"
#include "shell/settingsui/PrgTuningData.h"
#include "vacations/FormP3.h"
#include "shell/forms/FormStorage.h"
#include "staff/ui/FormZvitRabota.h"
#include "dictionaries/ui/Pickers.h"
#include "vacations/WorkerVacations.h"
#include <QShortcut>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMenuBar>
#include <QToolButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace vc::vacations {

namespace {

db::Database& vacationsDatabase() { return requireVellData().pFIBDatabase(); }

QTableWidget* vacationsGrid(QWidget* parent, const QString& name, const QStringList& captions) {
    QTableWidget* g = VacationGrid(parent, name, captions);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return g;
}

void put(QTableWidget* g, int row, int col, const QString& text) { g->setItem(row, col, new QTableWidgetItem(text)); }
QString num(int v) { return QString::number(v); }
// A date or a number shown as text; the print writes the value itself.
void put(QTableWidget* g, int row, int col, const QDate& date) {
    auto* item = new QTableWidgetItem(DateText(date));
    if (date.isValid())
        item->setData(CellValueRole, date);
    g->setItem(row, col, item);
}
void put(QTableWidget* g, int row, int col, int number) {
    auto* item = new QTableWidgetItem(num(number));
    item->setData(CellValueRole, number);
    g->setItem(row, col, item);
}

} // namespace

TVacationsForm::TVacationsForm(const TWorkerKey& worker, QWidget* parent, TVacationsMode mode)
    : QWidget(parent), m_worker(worker), m_mode(mode) {
    setObjectName(QStringLiteral("TVacationsForm"));
    setWindowTitle(tr("Відпустки"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);
    layout->setMenuBar(m_menuBar);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    const auto action = [&](const char* name, const QString& text, const QKeySequence& key, void (TVacationsForm::*slot)()) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, slot] { RunGuarded(this, [this, slot] { (this->*slot)(); }); });
        return a;
    };
    m_select = new QAction(tr("Вибрати"), this);
    m_select->setObjectName(QStringLiteral("SelectButtonZ"));
    m_select->setVisible(m_mode == TVacationsMode::Picking);
    connect(m_select, &QAction::triggered, this, [this] {
        if (m_mode == TVacationsMode::Picking && current())
            emit picked();
    });
    addAction(m_select);
    m_grant = action("AssignButtonZ", tr("Надати, подовжити, комп."), QKeySequence(Qt::Key_F7), &TVacationsForm::Grant);
    m_recall = action("OtzivButtonZ", tr("Відкликати"), QKeySequence(), &TVacationsForm::Recall);
    m_edit = action("EditButtonZ", tr("Змінити"), QKeySequence(Qt::Key_F4), &TVacationsForm::Edit);
    m_delete = action("DeleteButtonZ", tr("Вилучити"), QKeySequence(Qt::Key_F8), &TVacationsForm::Delete);
    m_recount = action("acVerifyVacations", tr("Перерахувати залишки"), QKeySequence(), &TVacationsForm::RecountRests);
    m_changePeriod = action("acChangePeriod", tr("Змінити період відпустки"), QKeySequence(), &TVacationsForm::ChangePeriod);
    m_formP3 = action("actFormP3", tr("Форма П-&3. Наказ про надання відпустки"), QKeySequence(), &TVacationsForm::PrintFormP3);
    m_formP3->setIconText(tr("Форма П-&3")); // the tool bar's button
    m_print = action("PrintDatasetButtonZ", tr("Друк"), QKeySequence(Qt::Key_F11), &TVacationsForm::PrintFocusedList);
    m_filter = action("FilterSetButtonZ", tr("Фiльтр"), QKeySequence(Qt::Key_F12), &TVacationsForm::Filter);
    m_clearFilter = action("FilterClearButtonZ", tr("Скасувати фільтр"), QKeySequence(Qt::Key_F9), &TVacationsForm::ClearFilter);
    m_bySchedule = action("acVacationBySchedule", tr("Відпустка по графіку"), QKeySequence(), &TVacationsForm::VacationBySchedule);
    auto* filterPanelAction = new QAction(tr("Фільтрація записів"), this);
    filterPanelAction->setObjectName(QStringLiteral("VidFilterZ"));
    filterPanelAction->setCheckable(true);
    filterPanelAction->setChecked(true);
    auto* toolBarAction = new QAction(tr("Панель інструментів"), this);
    toolBarAction->setObjectName(QStringLiteral("VidPanelZ"));
    toolBarAction->setCheckable(true);
    toolBarAction->setChecked(true);
    connect(toolBarAction, &QAction::toggled, bar, &QWidget::setVisible);

    AddBarMenu(m_menuBar, tr("Правка"), QStringLiteral("EditMenu"),
               {m_select, m_grant, m_recall, m_edit, m_delete, m_recount, m_changePeriod});
    AddBarMenu(m_menuBar, tr("Документи"), QStringLiteral("DocumentsMenu"), {m_print, m_formP3});
    QMenu* viewMenu = AddBarMenu(m_menuBar, tr("Вид"), QStringLiteral("ViewMenu"), {});
    m_lowerAction = new QAction(tr("Відпустки призначені"), this);
    m_lowerAction->setObjectName(QStringLiteral("VidpPriznAction"));
    m_lowerAction->setCheckable(true);
    m_lowerAction->setChecked(true);
    m_absenceAction = new QAction(tr("Відсутність"), this);
    m_absenceAction->setObjectName(QStringLiteral("InvalidAction"));
    m_absenceAction->setCheckable(true);
    m_absenceAction->setChecked(false);
    auto* fitAll = action("AutoGridZ", tr("Автопідбір ширини колонок"), QKeySequence(Qt::Key_F10), &TVacationsForm::FitColumns);
    auto* fitOne = action("AutoGridColZ", tr("Автопідбір ширини поточної колонки"), QKeySequence(), &TVacationsForm::FitCurrentColumn);
    viewMenu->addActions({m_lowerAction, m_absenceAction, toolBarAction, filterPanelAction});
    viewMenu->addSeparator();
    viewMenu->addActions({fitAll, fitOne});
    bar->addActions({m_select, m_grant, m_recall, m_edit, m_delete});
    bar->addSeparator();
    bar->addAction(m_filter);
    bar->addSeparator();
    bar->addActions({m_print, m_formP3});
    bar->addSeparator();
    bar->addActions({m_absenceAction, m_recount, m_changePeriod});

    // the filter panel
    auto* filterPanel = new QWidget(this);
    filterPanel->setObjectName(QStringLiteral("FilterPanel"));
    auto* fl = new QGridLayout(filterPanel);
    fl->setContentsMargins(4, 0, 4, 0);
    fl->setVerticalSpacing(2);
    const auto box = [&](const char* name, bool editable) {
        auto* b = new QComboBox(filterPanel);
        b->setObjectName(QLatin1String(name));
        b->setEditable(editable);
        b->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        b->setMinimumContentsLength(10);
        return b;
    };
    m_kindBox = box("VacationTypeCombo", true);
    m_periodFromBox = box("ComboBox1", true);
    m_periodTillBox = box("ComboBox2", true);
    m_showBox = box("ComboBox3", false);
    m_showBox->addItems({tr("всі відпустки"), tr("останні відпустки")});
    m_postsBox = box("PostsComboBox", false);
    m_postsBox->setMinimumContentsLength(24);
    m_auto = new QCheckBox(tr("авто"), filterPanel);
    m_auto->setObjectName(QStringLiteral("AutoCheck"));
    m_auto->setChecked(true);
    auto* filterButton = new QToolButton(filterPanel);
    filterButton->setDefaultAction(m_filter);
    auto* clearButton = new QToolButton(filterPanel);
    clearButton->setDefaultAction(m_clearFilter);
    auto* scheduleButton = new QPushButton(m_bySchedule->text(), filterPanel);
    scheduleButton->setObjectName(QStringLiteral("bVacationBySchedule"));
    connect(scheduleButton, &QPushButton::clicked, m_bySchedule, &QAction::trigger);
    // a list with its picker "..." beside it (also Ctrl+F1 in the list)
    const auto pickerRow = [&](QComboBox* list, const char* name, QToolButton*& pick, auto run) {
        pick = new QToolButton(filterPanel);
        pick->setObjectName(QLatin1String(name));
        pick->setText(QStringLiteral("..."));
        pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
        connect(pick, &QToolButton::clicked, this, [this, run] { RunGuarded(this, run); });
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), list);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, pick, &QToolButton::click);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(list, 1);
        row->addWidget(pick);
        return row;
    };
    // the kind from the dictionary of vacation kinds
    QHBoxLayout* kindRow = pickerRow(m_kindBox, "sbVacationType", m_kindPick, [this] { PickKind(); });
    fl->addWidget(new QLabel(tr("Вид відпустки"), filterPanel), 0, 0);
    fl->addLayout(kindRow, 0, 1, 1, 3);
    fl->addWidget(new QLabel(tr("Показувати"), filterPanel), 0, 4);
    fl->addWidget(m_showBox, 0, 5);
    fl->addWidget(m_auto, 0, 6);
    fl->addWidget(filterButton, 0, 7);
    fl->addWidget(clearButton, 0, 8);
    fl->addWidget(new QLabel(tr("За робочий період:  з"), filterPanel), 1, 0);
    fl->addWidget(m_periodFromBox, 1, 1);
    fl->addWidget(new QLabel(tr("по"), filterPanel), 1, 2);
    fl->addWidget(m_periodTillBox, 1, 3);
    // the post from the worker's posts ("Посади"; also Ctrl+F1 in the list)
    QHBoxLayout* postRow = pickerRow(m_postsBox, "sbPost", m_postPick, [this] { PickPost(); });
    fl->addWidget(new QLabel(tr("Посада"), filterPanel), 1, 4);
    fl->addLayout(postRow, 1, 5, 1, 2);
    fl->addWidget(scheduleButton, 1, 7, 1, 2);
    fl->setColumnStretch(1, 1);
    fl->setColumnStretch(3, 1);
    fl->setColumnStretch(5, 2);
    layout->addWidget(filterPanel);
    connect(filterPanelAction, &QAction::toggled, filterPanel, &QWidget::setVisible);
    for (QComboBox* b : {m_kindBox, m_periodFromBox, m_periodTillBox, m_showBox, m_postsBox}) {
        connect(b, &QComboBox::currentIndexChanged, this, [this] { autoFilter(); });
        if (b->lineEdit())
            connect(b->lineEdit(), &QLineEdit::returnPressed, this, [this] {
                if (m_auto->isChecked())
                    RunGuarded(this, [this] { ApplyFilter(); });
            });
    }
    connect(m_auto, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            autoFilter();
    });
    // the ticks of the tool bar, the filter panel and "авто" kept for the next showing
    m_storage = std::make_unique<TFormStorage>(this);
    m_storage->SetStorePlacement(false);
    m_storage->AddCheckable(toolBarAction);
    m_storage->AddCheckable(filterPanelAction);
    m_filling = true; // the restored "авто" runs no filter before the list is read
    m_storage->AddCheckable(m_auto);
    m_storage->RestoreFormPlacement();
    m_filling = false;

    auto* split = new QSplitter(Qt::Vertical, this);
    layout->addWidget(split, 1);
    auto* upper = new QWidget(split);
    auto* ul = new QVBoxLayout(upper);
    ul->setContentsMargins(0, 0, 0, 0);
    ul->addWidget(new QLabel(tr("  Відпустки надані"), upper));
    m_grid = vacationsGrid(upper, QStringLiteral("VacationGrid"),
                  {tr("Підрозділ"), tr("Посада"), tr("Вид відпустки"), tr("Тривалість"), tr("За період з:"),
                   tr("За період по:"), tr("Відп. з:"), tr("Відп. по:"), tr("Надати, подовжити"), tr("Залишок"),
                   tr("№ наказу"), tr("Дата наказу"), tr("Компенсація"), tr("Відкл. з:"), tr("Відкл. по:"),
                   tr("Мат.допомога"), tr("Стан посади")});
    ul->addWidget(m_grid);
    {
        // the current row keeps its grey while the list has no focus
        QPalette pal = m_grid->palette();
        pal.setColor(QPalette::Inactive, QPalette::Highlight, QColor(212, 208, 200));
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
        m_grid->setPalette(pal);
    }
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, [this] { updateRecall(); });
    // a title click sorts the list on its column; a second click turns the order round
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { SortBy(column); });
    // the pop-up menu, with the crediting of a vacation of an inactive post
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu"));
    m_popup->addActions({m_select, m_grant, m_recall, m_edit, m_delete});
    m_popup->addSeparator();
    m_postLink = m_popup->addMenu(tr("Надано за посадою"));
    m_postLink->setObjectName(QStringLiteral("PostLinkMenu"));
    m_popup->addSeparator();
    m_popup->addActions({m_filter, m_clearFilter});
    m_popup->addSeparator();
    m_popup->addAction(m_print);
    m_popup->addSeparator();
    m_popup->addActions({toolBarAction, filterPanelAction});
    connect(m_popup, &QMenu::aboutToShow, this, [this] { preparePopup(); });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_popup->popup(m_grid->viewport()->mapToGlobal(pos)); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_mode == TVacationsMode::Picking)
            m_select->trigger();
        else
            RunGuarded(this, [this] { Edit(); });
    });
    auto* lower = new QSplitter(Qt::Horizontal, split);
    m_pages = new QTabWidget(lower);
    m_pages->setObjectName(QStringLiteral("PageControl"));
    m_dueGrid = vacationsGrid(m_pages, QStringLiteral("RxDBGrid20"),
                     {tr("Підрозділ"), tr("Посада"), tr("Вид відпустки"), tr("Тривалість"), tr("Використан по"),
                      tr("Залишок днів"), tr("Надана по")});
    m_dueGrid->setColumnHidden(4, true);
    m_pages->addTab(m_dueGrid, tr("Відпустки призначені"));
    connect(m_dueGrid, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { Grant(); }); });
    m_rests = vacationsGrid(m_pages, QStringLiteral("VacationRestsGrid"),
                   {tr("Вид відпустки"), tr("Посада"), tr("Підрозділ"), tr("Залишок днів"), tr("За період")});
    m_pages->addTab(m_rests, tr("Залишки днів"));
    connect(m_rests, &QTableWidget::cellDoubleClicked, this, [this](int row) { RunGuarded(this, [this, row] { GrantFromRest(row); }); });
    auto* absBox = new QWidget(lower);
    auto* al = new QVBoxLayout(absBox);
    al->setContentsMargins(0, 0, 0, 0);
    al->addWidget(new QLabel(tr("  Відсутність"), absBox));
    m_absences = vacationsGrid(absBox, QStringLiteral("AbsenceGrid"),
                      {tr("Відсутність з"), tr("Відсутність по"), tr("Всього днів"), tr("Причини відсутутності працівника")});
    al->addWidget(m_absences);
    // the absences are shown on demand; the lower strip hides with "Відпустки призначені"
    absBox->setVisible(false);
    connect(m_absenceAction, &QAction::toggled, absBox, &QWidget::setVisible);
    connect(m_lowerAction, &QAction::toggled, lower, &QWidget::setVisible);
    for (QTableWidget* g : {m_grid, m_dueGrid, m_rests})
        g->installEventFilter(this);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    RunGuarded(this, [this] { Refresh(); });
}

TVacationsForm::~TVacationsForm() {
    if (m_storage)
        m_storage->SaveFormPlacement();
}

QTableWidget* TVacationsForm::focusedGrid() const {
    for (QTableWidget* g : {m_dueGrid, m_rests, m_absences})
        if (g->hasFocus())
            return g;
    return m_grid;
}

void TVacationsForm::PrintFocusedList() { PrintList(); }

bool TVacationsForm::PrintList() {
    // the vacations due, else the absences, else the vacations granted
    QTableWidget* g = m_grid;
    if (m_dueGrid->hasFocus())
        g = m_dueGrid;
    else if (m_absences->hasFocus())
        g = m_absences;
    return ExportTableToOffice(g);
}

void TVacationsForm::FitColumns() { focusedGrid()->resizeColumnsToContents(); }

void TVacationsForm::FitCurrentColumn() {
    QTableWidget* g = focusedGrid();
    if (g->currentColumn() >= 0)
        g->resizeColumnToContents(g->currentColumn());
}

bool TVacationsForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            if (watched == m_grid) {
                if (m_mode == TVacationsMode::Picking)
                    m_select->trigger();
                else
                    RunGuarded(this, [this] { Edit(); });
                return true;
            }
            if (watched == m_dueGrid || watched == m_rests) {
                RunGuarded(this, [this] { Grant(); });
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TVacationsForm::autoFilter() {
    if (m_filling || !m_auto->isChecked())
        return;
    RunGuarded(this, [this] { ApplyFilter(); });
}

TVacationFilter TVacationsForm::filter() const {
    TVacationFilter f;
    f.kindText = m_kindBox->currentText();
    f.periodFrom = ParseDateDots(m_periodFromBox->currentText()).value_or(QDate());
    f.periodTill = ParseDateDots(m_periodTillBox->currentText()).value_or(QDate());
    const int post = m_postsBox->currentIndex();
    f.postId = post >= 1 && post <= m_postIds.size() ? m_postIds[post - 1] : 0;
    f.lastOnly = m_showBox->currentIndex() == 1;
    return f;
}

void TVacationsForm::Filter() { Refresh(); }

void TVacationsForm::ApplyFilter() {
    const int keep = CurrentId();
    fillGrid();
    select(keep);
}

void TVacationsForm::SortBy(int column) {
    m_sortOrder = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortColumn = column;
    m_grid->horizontalHeader()->setSortIndicator(column, m_sortOrder);
    const int keep = CurrentId();
    fillGrid();
    select(keep);
}

void TVacationsForm::PickKind() {
    const TPickResult picked = dictionaries::PickVacationKind(this, m_kindBox->currentText());
    if (!picked.chosen)
        return;
    m_filling = true;
    m_kindBox->setEditText(picked.name);
    m_filling = false;
    ApplyFilter();
}

void TVacationsForm::PickPost() {
    // every post of the worker not left, of any kind of combination
    staff::TFormZvit_Rabota picker(vacationsDatabase(), m_worker, staff::TWorkerPostsMode::NotLeft, this);
    if (picker.exec() != QDialog::Accepted)
        return;
    // the post chosen in the list (the empty item when it is not there), the filter not applied
    const int at = int(m_postIds.indexOf(picker.aReg_kadr_rabota_id));
    m_filling = true;
    m_postsBox->setCurrentIndex(at >= 0 ? at + 1 : 0);
    m_filling = false;
    m_postsBox->setFocus();
    focusNextChild();
}

void TVacationsForm::ClearFilter() {
    m_filling = true;
    m_kindBox->setCurrentIndex(-1);
    m_kindBox->setEditText(QString());
    m_periodFromBox->setCurrentIndex(0);
    m_periodFromBox->setEditText(QString());
    m_periodTillBox->setCurrentIndex(0);
    m_periodTillBox->setEditText(QString());
    m_showBox->setCurrentIndex(1);
    m_filling = false;
    ApplyFilter();
}

void TVacationsForm::fillFilterLists() {
    m_filling = true;
    const QString kind = m_kindBox->currentText();
    const QString from = m_periodFromBox->currentText();
    const QString till = m_periodTillBox->currentText();
    const int post = m_postsBox->currentIndex() >= 1 && m_postsBox->currentIndex() <= m_postIds.size()
                         ? m_postIds[m_postsBox->currentIndex() - 1]
                         : 0;
    m_kindBox->clear();
    m_periodFromBox->clear();
    m_periodTillBox->clear();
    m_periodFromBox->addItem(QString());
    m_periodTillBox->addItem(QString());
    for (const TVacationRecord& r : m_data.records) {
        const QString name = m_kinds.value(r.kind).name;
        if (!name.isEmpty() && m_kindBox->findText(name, Qt::MatchExactly) < 0)
            m_kindBox->addItem(name);
        if (r.year.begin.isValid() && m_periodFromBox->findText(DateText(r.year.begin), Qt::MatchExactly) < 0)
            m_periodFromBox->addItem(DateText(r.year.begin));
        if (r.year.end.isValid() && m_periodTillBox->findText(DateText(r.year.end), Qt::MatchExactly) < 0)
            m_periodTillBox->addItem(DateText(r.year.end));
    }
    m_kindBox->setCurrentIndex(-1);
    m_kindBox->setEditText(kind);
    m_periodFromBox->setEditText(from);
    m_periodTillBox->setEditText(till);
    // the active posts and the dismissed posts that have vacations
    m_postsBox->clear();
    m_postIds.clear();
    m_postsBox->addItem(QString());
    {
        db::Database& db = vacationsDatabase();
        db::Transaction tr(db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(db, tr);
        q.setSql(QStringLiteral(
            "select r.reg_kadr_rabota_id, r.nazva_pos_shtat || ' (' || coalesce(r.stavka, '') || ' ст. ' || "
            "coalesce(s.nazva, '') || ')' from reg_kadr_rabota r left join dic_tip_sumis s on "
            "s.dic_tip_sumis_id = r.dic_tip_sumis_id where (r.stan_zapisi = '1' or (r.stan_zapisi = '2' and exists "
            "(select first 1 v.reg_kadr_vidp_id from reg_kadr_vidp v where v.dic_oblast_id = r.dic_oblast_id "
            "and v.gruppa = r.gruppa and v.territoriy = r.territoriy and v.nom_ustan = r.nom_ustan "
            "and v.reg_kadr_pd_id = r.reg_kadr_pd_id and v.reg_kadr_rabota_id = r.reg_kadr_rabota_id))) "
            "and r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :u "
            "and r.reg_kadr_pd_id = :w order by r.reg_kadr_rabota_id"));
        BindWorkerKey(q, m_worker);
        q.execute();
        while (q.next()) {
            m_postIds << q.value(0).toInt();
            m_postsBox->addItem(q.value(1).toString());
        }
        tr.commit();
    }
    m_postsBox->setCurrentIndex(post > 0 && m_postIds.contains(post) ? int(m_postIds.indexOf(post)) + 1 : 0);
    m_filling = false;
}

void TVacationsForm::fillGrid() {
    const QList<int> passed = FilterVacations(m_data, m_kinds, filter());
    // newest first
    QList<TVacationRecord> recs;
    for (const TVacationRecord& r : m_data.records)
        if (passed.contains(r.id))
            recs << r;
    std::stable_sort(recs.begin(), recs.end(), [](const TVacationRecord& a, const TVacationRecord& b) {
        const QDate da = a.from.isValid() ? a.from : a.recallFrom, dbb = b.from.isValid() ? b.from : b.recallFrom;
        return da != dbb ? da > dbb : a.id > b.id;
    });
    if (m_sortColumn >= 0) {
        // the column clicked, then the working period, the kind, the vacation or recall and the id,
        // all in the direction of the column
        const auto key = [this](const TVacationRecord& r, int column) -> QVariant {
            switch (column) {
            case 0: return r.podrName;
            case 1: {
                const TPostInfo* p = FindPost(m_data, r.postId);
                return p ? p->postName : r.postName;
            }
            case 2: return m_kinds.value(r.kind).name;
            case 3: return r.due;
            case 4: return r.year.begin;
            case 5: return r.year.end;
            case 6: return r.from;
            case 7: return r.to;
            case 8: return r.used;
            case 9: return r.rest;
            case 10: return m_extra.value(r.id).orderNumber;
            case 11: return m_extra.value(r.id).orderDate;
            case 12: return r.comp;
            case 13: return r.recallFrom;
            case 14: return r.recallTo;
            case 15: return int(m_extra.value(r.id).materialHelp);
            case 16: return int(RecordPostState(m_data, r));
            default: return {};
            }
        };
        const auto compare = [](const QVariant& a, const QVariant& b) {
            if (a.typeId() == QMetaType::QString)
                return QString::localeAwareCompare(a.toString(), b.toString());
            if (a.typeId() == QMetaType::QDate) {
                const QDate x = a.toDate(), y = b.toDate();
                return x == y ? 0 : (x < y ? -1 : 1);
            }
            const int x = a.toInt(), y = b.toInt();
            return x == y ? 0 : (x < y ? -1 : 1);
        };
        QList<int> columns{m_sortColumn, 4};
        if (m_sortColumn != 2)
            columns << 2;
        const bool ascending = m_sortOrder == Qt::AscendingOrder;
        std::stable_sort(recs.begin(), recs.end(), [&](const TVacationRecord& a, const TVacationRecord& b) {
            for (int c : columns)
                if (const int d = compare(key(a, c), key(b, c)); d != 0)
                    return ascending ? d < 0 : d > 0;
            const QDate da = a.from.isValid() ? a.from : a.recallFrom, dbb = b.from.isValid() ? b.from : b.recallFrom;
            if (da != dbb)
                return ascending ? da < dbb : da > dbb;
            return ascending ? a.id < b.id : a.id > b.id;
        });
    }
    m_grid->setRowCount(0);
    m_rowIds.clear();
    m_grid->setRowCount(int(recs.size()));
    for (int i = 0; i < recs.size(); ++i) {
        const TVacationRecord& r = recs[i];
        m_rowIds << r.id;
        const TPostInfo* p = FindPost(m_data, r.postId);
        put(m_grid, i, 0, r.podrName);
        put(m_grid, i, 1, p ? p->postName : r.postName);
        put(m_grid, i, 2, m_kinds.value(r.kind).name);
        put(m_grid, i, 3, r.due);
        put(m_grid, i, 4, r.year.begin);
        put(m_grid, i, 5, r.year.end);
        put(m_grid, i, 6, r.from);
        put(m_grid, i, 7, r.to);
        put(m_grid, i, 8, r.used);
        put(m_grid, i, 9, r.rest);
        const TRecordExtra extra = m_extra.value(r.id);
        put(m_grid, i, 10, extra.orderNumber);
        put(m_grid, i, 11, extra.orderDate);
        put(m_grid, i, 12, r.comp ? num(r.comp) : QString());
        put(m_grid, i, 13, r.recallFrom);
        put(m_grid, i, 14, r.recallTo);
        put(m_grid, i, 15, extra.materialHelp ? tr("так") : tr("ні"));
        const TRecordPostState state = RecordPostState(m_data, r);
        put(m_grid, i, 16, state == TRecordPostState::Active     ? tr("діюча")
                           : state == TRecordPostState::Inactive ? tr("не діюча")
                                                                 : tr("не вказано"));
        // a recall, or a vacation whose days do not add up to its duration, stands out
        QColor colour;
        if (r.recallFrom.isValid())
            colour = QColor(255, 242, 204);
        else if (r.rest + r.used + r.comp < r.due)
            colour = QColor(204, 255, 204);
        if (colour.isValid())
            for (int c = 0; c < m_grid->columnCount(); ++c)
                m_grid->item(i, c)->setBackground(colour);
    }
    m_grid->resizeColumnsToContents();
    // the rests of the chosen post
    const int post = filter().postId;
    for (int i = 0; i < m_rests->rowCount(); ++i)
        m_rests->setRowHidden(i, post > 0 && m_rests->item(i, 0) && m_rests->item(i, 0)->data(Qt::UserRole).toInt() != post);
}

void TVacationsForm::Refresh() {
    const int keep = CurrentId();
    db::Database& db = vacationsDatabase();
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    m_kinds = ReadVacationKinds(db, tr);
    m_calendar = TVacationCalendar::Read(db, tr);
    m_data = ReadWorkerVacations(db, tr, m_worker);
    m_asShown = ReadVacationsAsShown(db, tr, m_worker);
    // order numbers and dates are not part of the entitlement: read beside it
    m_extra.clear();
    {
        db::Query q(db, tr);
        q.setSql(QStringLiteral("select reg_kadr_vidp_id, nakaz_nom, nakaz_data, materialhelp from reg_kadr_vidp where"
                                " dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"
                                " and reg_kadr_pd_id = :w"));
        BindWorkerKey(q, m_worker);
        q.execute();
        while (q.next())
            m_extra.insert(q.value(0).toInt(),
                           {q.value(1).toString(), q.value(2).toDate(), q.value(3).isValid() && q.value(3).toInt() == 1});
    }
    m_restRows = RestRows(m_data, m_kinds, m_calendar);
    const QList<TRestRow>& rests = m_restRows;
    m_rests->setRowCount(int(rests.size()));
    // the page of the rests only while there are some
    m_pages->setTabVisible(m_pages->indexOf(m_rests), !rests.isEmpty());
    for (int i = 0; i < rests.size(); ++i) {
        const TRestRow& r = rests[i];
        put(m_rests, i, 0, r.kindName);
        m_rests->item(i, 0)->setData(Qt::UserRole, r.postId);
        put(m_rests, i, 1, r.postName);
        put(m_rests, i, 2, r.podrName);
        put(m_rests, i, 3, r.rest);
        put(m_rests, i, 4, r.year.IsEmpty() ? QString() : DateText(r.year.begin) + QStringLiteral(" - ") + DateText(r.year.end));
    }
    {
        db::Query q(db, tr);
        q.setSql(QStringLiteral("select n.neprac_date_from, n.neprac_date_to, n.neprac_dni, v.nazva from reg_kadr_neprac n"
                                " left join dic_vidsutnist v on v.dic_vidsutnist_id = n.dic_vidsutnist_id where"
                                " n.dic_oblast_id = :r and n.gruppa = :g and n.territoriy = :t and n.nom_ustan = :u"
                                " and n.reg_kadr_pd_id = :w order by n.neprac_date_from desc"));
        BindWorkerKey(q, m_worker);
        q.execute();
        m_absences->setRowCount(0);
        while (q.next()) {
            const int i = m_absences->rowCount();
            m_absences->insertRow(i);
            put(m_absences, i, 0, q.value(0).toDate());
            put(m_absences, i, 1, q.value(1).toDate());
            put(m_absences, i, 2, q.value(2).isValid() ? q.value(2).toString() : QString());
            put(m_absences, i, 3, q.value(3).toString());
        }
    }
    tr.commit();
    m_due = DueVacations(m_data, m_kinds, m_calendar, WorkingDate());
    m_dueGrid->setRowCount(int(m_due.size()));
    for (int i = 0; i < m_due.size(); ++i) {
        const TDueVacation& d = m_due[i];
        put(m_dueGrid, i, 0, d.podrName);
        put(m_dueGrid, i, 1, d.postName);
        put(m_dueGrid, i, 2, d.kindName);
        put(m_dueGrid, i, 3, d.days);
        put(m_dueGrid, i, 4, d.useBy);
        put(m_dueGrid, i, 5, d.rest);
        put(m_dueGrid, i, 6, d.periodTill);
    }
    m_dueGrid->resizeColumnsToContents();
    m_rests->resizeColumnsToContents();
    m_absences->resizeColumnsToContents();
    fillFilterLists();
    fillGrid();
    select(keep);
    updateRecall();
    // "Відпустки", the worker's full name and the institution's
    {
        db::Transaction t(db, db::TransactionParams::readOnly());
        t.start();
        db::Query q(db, t);
        q.setSql(QStringLiteral("select p.fio, u.povna_nazva from reg_kadr_pd p left join reg_ustan u on"
                                " u.dic_oblast_id = p.dic_oblast_id and u.gruppa = p.gruppa and u.territoriy = p.territoriy"
                                " and u.nom_ustan = p.nom_ustan where p.dic_oblast_id = :r and p.gruppa = :g"
                                " and p.territoriy = :t and p.nom_ustan = :u and p.reg_kadr_pd_id = :w"));
        BindWorkerKey(q, m_worker);
        q.execute();
        const QString blanks(10, QLatin1Char(' '));
        if (q.next())
            setWindowTitle(TVacationsForm::tr("Відпустки") + blanks + q.value(0).toString().trimmed() + blanks + q.value(1).toString().trimmed());
        q.close();
        t.commit();
    }
}

void TVacationsForm::fillPostLinkMenu() {
    m_postLink->clear();
    QAction* none = m_postLink->addAction(tr("Не діюча посада"));
    none->setObjectName(QStringLiteral("Action1"));
    none->setCheckable(true);
    none->setData(0);
    connect(none, &QAction::triggered, this, [this] { RunGuarded(this, [this] { LinkToPost(0); }); });
    for (const TPostInfo& p : CreditPosts(m_data)) {
        const QString kind = p.employmentKind == 0   ? tr("осн.місце.")
                             : p.employmentKind == 1 ? tr("зовн.сумісн.")
                                                     : tr("внутр.сумісн.");
        QAction* a = m_postLink->addAction(p.postName + QStringLiteral(" - ") + p.podrName + QStringLiteral(" (") + kind +
                                           QLatin1Char(' ') + QString::number(p.rate) + tr(" ст. від ") + DateText(p.hired) +
                                           QLatin1Char(')'));
        a->setCheckable(true);
        a->setData(p.id);
        const int id = p.id;
        connect(a, &QAction::triggered, this, [this, id] { RunGuarded(this, [this, id] { LinkToPost(id); }); });
    }
}

void TVacationsForm::preparePopup() {
    // filled afresh each time: an item may not be taken away while it runs
    fillPostLinkMenu();
    const TVacationRecord* r = current();
    // only a vacation of an inactive post, or of none, is credited to another post
    m_postLink->menuAction()->setVisible(r && RecordPostState(m_data, *r) != TRecordPostState::Active);
    if (!r)
        return;
    bool ticked = false;
    const QList<QAction*> items = m_postLink->actions();
    for (int i = 1; i < items.size(); ++i) {
        const bool on = items[i]->data().toInt() == r->keyPostId;
        items[i]->setChecked(on);
        ticked = ticked || on;
    }
    if (!items.isEmpty())
        items.first()->setChecked(!ticked);
}

void TVacationsForm::updateRecall() {
    // a recall is of a vacation granted for a worked period
    const TVacationRecord* r = current();
    m_recall->setEnabled(!r || m_kinds.value(r->kind).countByPeriod);
}

void TVacationsForm::LinkToPost(int postId) {
    const TVacationRecord* r = current();
    if (!r)
        return;
    SetVacationKeyPost(vacationsDatabase(), m_worker, r->id, postId);
    Refresh();
}

void TVacationsForm::VacationBySchedule() {
    const int year = WorkingDate().year();
    std::optional<TWorkerPlanEntry> entry;
    try {
        db::Database& db = vacationsDatabase();
        db::Transaction t(db, db::TransactionParams::readOnly());
        t.start();
        entry = ReadWorkerPlanEntry(db, t, m_worker, MainPostId(m_data), year);
        t.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        return;
    }
    if (!entry) {
        ShowInfo(tr("В графіку відпусток відсутня інформація по даному працівнику за %1-%2 роки.").arg(year).arg(year + 1));
        return;
    }
    // shown for reading: its "Зберегти" stays disabled
    TVacationPlanRow row = entry->row;
    TFVacationScheduleDetailsEd editor(row, entry->header.kind, entry->header.year, m_calendar,
                                       m_kinds.value(MainVacationKind).countsHolidays, this);
    editor.setWindowTitle(tr("Планування відпустки на %1 рік.").arg(entry->header.year));
    if (auto* ok = editor.findChild<QPushButton*>(QStringLiteral("bOk")))
        ok->setEnabled(false);
    editor.exec();
}

const TVacationRecord* TVacationsForm::current() const {
    const int row = m_grid ? m_grid->currentRow() : -1;
    if (row < 0 || row >= m_rowIds.size())
        return nullptr;
    for (const TVacationRecord& r : m_data.records)
        if (r.id == m_rowIds[row])
            return &r;
    return nullptr;
}

void TVacationsForm::select(int id) {
    const int row = m_rowIds.indexOf(id);
    if (row >= 0)
        m_grid->selectRow(row);
    else if (!m_rowIds.isEmpty())
        m_grid->selectRow(0);
}

bool TVacationsForm::runEditor(const TVacationRow& row) {
    TVacationForm editor(m_data, m_kinds, m_calendar, row, this);
    if (row.id > 0 && m_asShown.contains(row.id)) {
        // the order and the material aid the editor reads anew as it opens (Edit)
        QVariantMap listed = m_asShown.value(row.id);
        for (const char* readAnew : {"NAKAZ_NOM", "NAKAZ_DATA", "MATERIALHELP"})
            listed.remove(QString::fromLatin1(readAnew));
        editor.KeepListedAsRead(listed);
    }
    if (editor.exec() != QDialog::Accepted) {
        // a save refused because another workstation changed or deleted the record: the list
        // shows the record as it is now
        if (row.id > 0)
            Refresh();
        return false;
    }
    setProperty("modified", true);
    Refresh();
    select(editor.SavedId());
    return true;
}

void TVacationsForm::Grant() {
    if (m_due.isEmpty()) {
        ShowError(tr("Працівник не має жодного місця роботи!!!"));
        return;
    }
    // the kind and post of the current vacation due (the first one when none is current)
    const int at = m_dueGrid->currentRow() >= 0 && m_dueGrid->currentRow() < m_due.size() ? m_dueGrid->currentRow() : 0;
    const TDueVacation due = m_due[at];
    runEditor(NewVacationRow(m_data, m_kinds, m_calendar, due.kind, due.postId, WorkingDate()));
}

void TVacationsForm::GrantFromRest(int row) {
    if (row < 0 || row >= m_restRows.size())
        return;
    if (m_due.isEmpty()) {
        ShowError(tr("Працівник не має жодного місця роботи!!!"));
        return;
    }
    const TRestRow rest = m_restRows[row];
    TVacationRow vacation =
        NewVacationRowForYear(m_data, m_kinds, m_calendar, rest.kind, rest.postId, rest.year, WorkingDate());
    if (vacation.postName.isEmpty()) {
        vacation.postName = rest.postName;
        vacation.podrName = rest.podrName;
    }
    runEditor(vacation);
}

void TVacationsForm::Recall() {
    const TVacationRecord* r = current();
    if (!r) {
        ShowError(tr("Працівник не має жодної відпустки!!!"));
        return;
    }
    if (!m_kinds.value(r->kind).countByPeriod) {
        m_recall->setEnabled(false);
        ShowError(tr("Для відкликання\r\nнеобхідно вибрати відпустку, \r\nяка надавалась за відпрацьований період!!!"));
        return;
    }
    const int last = LastRecordOfPeriod(m_data, *r, true);
    if (last > 0 && last != r->id) {
        ShowError(tr("Для відкликання\r\nнеобхідно вибрати останню відпустку \r\n(в даному робочому періоді та даного виду)."));
        return;
    }
    if (!r->from.isValid())
        return;
    runEditor(RecallRow(m_data, *r));
}

void TVacationsForm::Edit() {
    const TVacationRecord* r = current();
    if (!r)
        return;
    TVacationRow row = RowFromRecord(m_data, *r);
    // the order, the material aid and the order item the record was entered by are read with the row
    db::Transaction tr(vacationsDatabase(), db::TransactionParams::readOnly());
    tr.start();
    {
        db::Query link(vacationsDatabase(), tr);
        link.setSql(QStringLiteral("select nakaz_nom || '', nakaz_data, materialhelp, dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id, "
                                   "reg_nakaz_txt_p_id from reg_kadr_vidp"
                                   " where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"
                                   " and reg_kadr_pd_id = :w and reg_kadr_vidp_id = :id"));
        BindWorkerKey(link, m_worker);
        link.setParam(QStringLiteral("id"), r->id);
        link.execute();
        if (link.next()) {
            row.orderNumber = link.value(0).isValid() ? link.value(0).toString() : QString();
            row.orderDate = link.value(1).isValid() ? link.value(1).toDate() : QDate();
            row.materialHelp = link.value(2).isValid() && link.value(2).toInt() == 1;
            bool set = true;
            for (int i = 3; i < 7; ++i)
                set = set && link.value(i).isValid() && link.value(i).toInt() != -1;
            if (set)
                row.orderItem = TOrderItemKey{{m_worker.Institution, link.value(3).toInt(), link.value(4).toInt()},
                                              link.value(5).toInt(), link.value(6).toInt()};
        }
        link.close();
    }
    tr.commit();
    runEditor(row);
}

void TVacationsForm::Delete() {
    const TVacationRecord* r = current();
    if (!r)
        return;
    const int last = LastRecordOfPeriod(m_data, *r, false);
    if (last > 0 && last != r->id) {
        ShowError(tr("Вилучати можна лише останній запис \r\n(в даному робочому періоді та даного виду)."));
        return;
    }
    if (!AskYesNo(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgBtn::mbNo))
        return;
    TSettings* settings = TSettings::GetInstance();
    if (!(settings && settings->boolValue(TIniSetting::isCanEditNakazRecords))) {
        db::Transaction t(vacationsDatabase(), db::TransactionParams::readOnly());
        t.start();
        const bool byOrder = VacationMadeByOrder(vacationsDatabase(), t, m_worker, r->id);
        t.commit();
        if (byOrder && !AskYesNo(tr("Запис внесений наказом!\r\nВи впевнені, що потрібно видалити цей запис?"), TMsgDlgBtn::mbNo))
            return;
    }
    // refused when another workstation changed or deleted the record since it was listed: the
    // list then shows the record as it is now
    try {
        DeleteVacationRow(vacationsDatabase(), m_worker, r->id, m_asShown.value(r->id));
    } catch (...) {
        try {
            Refresh();
        } catch (...) {
        }
        throw;
    }
    setProperty("modified", true);
    Refresh();
}

void TVacationsForm::RecountRests() {
    VerifyVacations(vacationsDatabase(), m_worker);
    setProperty("modified", true);
    Refresh();
}

void TVacationsForm::ChangePeriod() {
    if (!TChangeVacationPeriodForm::ChangeVacationPeriod(m_worker, this))
        return;
    setProperty("modified", true);
    Refresh();
}

int TVacationsForm::CurrentId() const {
    const TVacationRecord* r = current();
    return r ? r->id : 0;
}

bool TVacationsForm::Locate(int id) {
    const int row = m_rowIds.indexOf(id);
    if (row < 0)
        return false;
    m_grid->selectRow(row);
    return true;
}

void TVacationsForm::PrintFormP3() {
    FormP3(m_worker, CurrentId(), this);
}

QString TVacationsForm::FormP3TemplatePath() {
    const IniFile ini(settingsui::ProgramIniPath());
    const QString own = ini.readString(QLatin1String(settingsui::kTemplatesSection), QStringLiteral("FormP3"), QString()).trimmed();
    if (!own.isEmpty() && QFileInfo(own).isFile())
        return own;
    return output::dotTemplate(QStringLiteral("form_p3.dot"));
}

bool TVacationsForm::FormP3(const TWorkerKey& worker, int vacationId, QWidget*) {
    db::Database& db = vacationsDatabase();
    std::optional<TFormP3Data> data;
    {
        db::Transaction tr(db, db::TransactionParams::readOnly());
        tr.start();
        if (vacationId <= 0)
            vacationId = LastVacationId(db, tr, worker);
        if (vacationId > 0)
            data = ReadFormP3Data(db, tr, worker, vacationId);
        tr.commit();
    }
    if (!data) {
        ShowWarning(tr("Відсутні дані для друку форми П-3"));
        return false;
    }
    const int suite = ChooseTextApplication();
    if (suite == 1) {
        TOpenOffice doc;
        return WriteFormP3(doc, FormP3TemplatePath(), *data) && doc.DocumentVisible();
    }
    if (suite == 2) {
        TWord doc;
        return WriteFormP3(doc, FormP3TemplatePath(), *data) && doc.DocumentVisible();
    }
    return false;
}

bool TVacationsForm::EditVacation(const TWorkerKey& worker, int action, int vacationId, QWidget* parent) {
    // a hidden instance: child widgets made after their window was shown stay hidden
    auto* form = new TVacationsForm(worker, parent, TVacationsMode::Command);
    form->hide();
    const std::unique_ptr<TVacationsForm> owner(form);
    form->m_showBox->setCurrentIndex(0);
    if (vacationId > 0)
        form->Locate(vacationId);
    switch (action) {
    case 0:
        form->Grant();
        break;
    case 1:
        form->Edit();
        break;
    case 3:
        form->Delete();
        break;
    default:
        break;
    }
    return form->Modified();
}

int TVacationsForm::SelectExistsVacation(const TWorkerKey& worker, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SelectVacationDialog"));
    dialog.setWindowTitle(tr("Відпустки"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new TVacationsForm(worker, &dialog, TVacationsMode::Picking);
    layout->addWidget(form);
    dialog.setWindowTitle(form->windowTitle());
    if (form->m_rowIds.isEmpty())
        return 0;
    if (form->m_rowIds.size() == 1)
        return form->m_rowIds.first();
    connect(form, &TVacationsForm::picked, &dialog, &QDialog::accept);
    dialog.resize(1100, 600);
    return dialog.exec() == QDialog::Accepted ? form->CurrentId() : 0;
}

} // namespace vc::vacations

#include "moc_VacationsForm.cpp"

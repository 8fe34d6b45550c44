#include "reports/lists/ui/ReportWorkDays.h"

#include "core/connection/MainConnection.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/rules/Dates.h"
#include "core/rules/Lookups.h"
#include "core/rules/WaitWindow.h"
#include "core/state/RegisterState.h"
#include "office/export/SuiteChoice.h"
#include "office/grid/GridToExcel.h"
#include "office/office/OpenOffice.h"
#include "personnel/ui/PersonnelWindows.h"
#include "reports/lists/ui/CheckedRowsPicker.h"
#include "reports/lists/ui/ReportGrids.h"
#include "reports/lists/ui/WindowKeys.h"
#include "reports/output/ReportQuery.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/DialogButtons.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/SelectViewDialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vc::lists {

namespace {

// The grid's columns: field, title.
const char* const kFields[] = {"NOM_PP",    "name",      "TabNumber", "postname", "vidsutnist", "BeginDate",
                               "EndDate",   "Days",      "workdays",  "docnumber", "docdate"};
enum { cNom, cName, cTab, cPost, cReason, cBegin, cEnd, cDays, cWorkDays, cDocNumber, cDocDate, cColumns };

QVariant rowValue(const TIncapacityRow& r, int column)
{
    switch (column) {
    case cNom: return r.nomPP;
    case cName: return r.name;
    case cTab: return r.tabNumber;
    case cPost: return r.postname;
    case cReason: return r.reason;
    case cBegin: return r.begin;
    case cEnd: return r.end;
    case cDays: return r.style == 1 ? QVariant() : QVariant(r.days);
    case cWorkDays: return r.style == 1 ? QVariant() : QVariant(r.workDays);
    case cDocNumber: return r.docNumber;
    case cDocDate: return r.docDate.isValid() ? QVariant(r.docDate.date()) : QVariant();
    }
    return {};
}

QStringList staffTypeNames()
{
    QStringList names;
    db::Database* database = mainConnection();
    if (!database)
        return names;
    reports::ReadEachRow(*database, QStringLiteral("select nazva from dic_med_prac order by prioritet, dic_med_prac_id"), {},
                         [&](const db::Query& q) {
                             const QString n = q.value(0).toString().trimmed();
                             if (!n.isEmpty() && !names.contains(n))
                                 names << n;
                         });
    return names;
}

} // namespace

TReportWorkDaysForm::TReportWorkDaysForm(QWidget* parent) : TReportConditionsForm(parent)
{
    setObjectName(QStringLiteral("TReportWorkDaysForm"));
    setWindowTitle(tr("Звіт з непрацездатності"));
    QWidget* conditions = nullptr;
    auto* cl = conditionsPage(m_pages, conditions);
    auto* g = new QGridLayout;
    const TScopeButtons scopeButtons = scopeFields(g, m_nameEdits, tr("Медичний заклад"), 3);
    connect(scopeButtons.pick, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { pickScope(); }); });
    connect(scopeButtons.reset, &QPushButton::clicked, this, [this] {
        m_subdivision->setCurrentIndex(0);
        setScope(TInstitutionScope{});
    });

    g->addWidget(new QLabel(tr("Підрозділ")), 5, 0);
    m_subdivisionBox = subdivisionPicker(0);
    g->addWidget(m_subdivisionBox, 5, 1, 1, 3);

    m_funding = new QComboBox;
    m_funding->setObjectName(QStringLiteral("cbBudget"));
    m_funding->addItems({QString(), QStringLiteral("бюджет"), QStringLiteral("госпрозрахунок")});
    g->addWidget(new QLabel(tr("Бюджет/госпрозрах.")), 6, 0);
    g->addWidget(m_funding, 6, 1);

    m_status = new QComboBox;
    m_status->setObjectName(QStringLiteral("cbStatus"));
    m_status->setEditable(true);
    m_status->addItems({tr("основні працівники"), tr("зовнішні сумісники"), tr("тимч. відсутні працівники"), tr("кандидати"),
                        tr("звільнені працівники"), tr("всі кадри")});
    m_status->setEditText(tr("основні працівники, зовнішні сумісники, тимч. відсутні працівники, працюючі декретниці, кандидати"));
    // a box of the choices its picker writes into it, on row `row` of the conditions
    const auto pickedLine = [&](int row, const QString& caption, QComboBox* box, QToolButton* pick, auto choose) {
        connect(pick, &QToolButton::clicked, this, [box, choose] { box->setEditText(choose(box->currentText())); });
        auto* bar = new QHBoxLayout;
        bar->addWidget(box, 1);
        bar->addWidget(pick);
        g->addWidget(new QLabel(caption), row, 0);
        g->addLayout(bar, row, 1, 1, 3);
    };
    pickedLine(7, tr("Статус працівника"), m_status, pickerButton("sbStatus", tr("Вибрати (Ctrl+F1)")),
               [this](const QString& now) { return TFormSelectViewStatus::Select(now, false, this); });

    m_staffType = new QComboBox;
    m_staffType->setObjectName(QStringLiteral("cbMedType"));
    m_staffType->setEditable(true);
    m_staffType->addItem(QString());
    m_staffType->addItems(staffTypeNames());
    m_staffType->setEditText(QString());
    pickedLine(8, tr("Тип мед. перс."), m_staffType, pickerButton("sbMedType", tr("Вибрати (Ctrl+F1)")),
               [this](const QString& now) { return TFormSelectViewMedPrac::Select(now, this); });

    m_reasonEdit = new QLineEdit;
    m_reasonEdit->setObjectName(QStringLiteral("edReason"));
    m_reasonEdit->setReadOnly(true);
    auto* reasonPick = new QToolButton;
    reasonPick->setObjectName(QStringLiteral("sbReason"));
    reasonPick->setText(QStringLiteral("+"));
    auto* reasonReset = new QPushButton(tr("Скинути"));
    reasonReset->setObjectName(QStringLiteral("sbReasonClear"));
    connect(reasonPick, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { pickReasons(); }); });
    connect(reasonReset, &QPushButton::clicked, this, [this] {
        m_reasons.clear();
        m_reasonEdit->clear();
        m_reasonEdit->setToolTip(QString());
    });
    auto* reasonBar = new QHBoxLayout;
    reasonBar->addWidget(m_reasonEdit, 1);
    reasonBar->addWidget(reasonPick);
    reasonBar->addWidget(reasonReset);
    g->addWidget(new QLabel(tr("Причина відсут.прац.")), 9, 0);
    g->addLayout(reasonBar, 9, 1, 1, 3);

    const auto dateEdit = [](const char* name) {
        auto* e = new TDateEdit;
        e->setObjectName(QLatin1String(name));
        e->clearDate();
        return e;
    };
    m_firstFrom = dateEdit("deFirstFrom");
    m_firstTo = dateEdit("deFirstTo");
    m_lastFrom = dateEdit("deLastFrom");
    m_lastTo = dateEdit("deLastTo");
    const auto periodRow = [&](int row, const QString& caption, TDateEdit* from, TDateEdit* to) {
        g->addWidget(new QLabel(caption), row, 0);
        auto* bar = new QHBoxLayout;
        bar->addWidget(new QLabel(tr("з")));
        bar->addWidget(from);
        bar->addWidget(new QLabel(tr("по")));
        bar->addWidget(to);
        bar->addStretch();
        g->addLayout(bar, row, 1, 1, 3);
    };
    periodRow(10, tr("Дата відс. \"з\""), m_firstFrom, m_firstTo);
    periodRow(11, tr("Дата відс. \"по\""), m_lastFrom, m_lastTo);

    m_minDays = new QSpinBox;
    m_minDays->setObjectName(QStringLiteral("seDays"));
    m_minDays->setRange(0, 10000);
    m_workDays = new QCheckBox(tr("Робочі дні"));
    m_workDays->setObjectName(QStringLiteral("cbWorkDays"));
    auto* daysBar = new QHBoxLayout;
    daysBar->addWidget(m_minDays);
    daysBar->addWidget(m_workDays);
    daysBar->addStretch();
    g->addWidget(new QLabel(tr("Кількість днів")), 12, 0);
    g->addLayout(daysBar, 12, 1, 1, 3);

    const auto box = [](const char* name, const QString& caption, bool on) {
        auto* b = new QCheckBox(caption);
        b->setObjectName(QLatin1String(name));
        b->setChecked(on);
        return b;
    };
    m_bySubdivision = box("cbBySubdivision", tr("Групувати за підрозділами"), true);
    m_numberBySubdivision = box("cbNumberBySubdivision", tr("Нумерація за підрозділами"), false);
    m_detailed = box("cbDetailed", tr("Детальне відображення непрацездатності"), false);
    m_byStaffType = box("cbByStaffType", tr("Групувати за типом медперсоналу"), false);
    m_byReason = box("cbByReason", tr("Відображати за причинами відсутності працівника"), false);
    connect(m_detailed, &QCheckBox::toggled, m_byReason, [this](bool on) { m_byReason->setEnabled(!on); });
    g->addWidget(m_bySubdivision, 13, 1);
    g->addWidget(m_numberBySubdivision, 13, 2);
    g->addWidget(m_detailed, 14, 1);
    g->addWidget(m_byReason, 14, 2);
    g->addWidget(m_byStaffType, 15, 1);
    m_periodMode = new QComboBox;
    m_periodMode->setObjectName(QStringLiteral("cbPeriodMode"));
    m_periodMode->addItems({tr("за період звіту"), tr("за робочий період"), tr("за два робочих періоди")});
    connect(m_periodMode, &QComboBox::currentIndexChanged, this, [this](int i) {
        for (TDateEdit* e : {m_firstFrom, m_firstTo, m_lastFrom, m_lastTo})
            e->setEnabled(i == 0);
    });
    auto* modeBar = new QHBoxLayout;
    modeBar->addWidget(new QLabel(tr("Відображати:")));
    modeBar->addWidget(m_periodMode);
    modeBar->addStretch();
    g->addLayout(modeBar, 15, 2, 1, 2);
    g->setColumnStretch(3, 1);
    cl->addLayout(g);

    auto* sick = new QGroupBox(tr(" Непрацездатність на час лікарняного листа "));
    sick->setObjectName(QStringLiteral("gbSickLeave"));
    auto* sl = new QHBoxLayout(sick);
    m_entryFrom = dateEdit("deEntryFrom");
    m_entryTo = dateEdit("deEntryTo");
    sl->addWidget(new QLabel(tr("Дата занесеня")));
    sl->addWidget(new QLabel(tr("з")));
    sl->addWidget(m_entryFrom);
    sl->addWidget(new QLabel(tr("по")));
    sl->addWidget(m_entryTo);
    sl->addStretch();
    auto* makeProtocol = new QPushButton(tr("Сформувати"));
    makeProtocol->setObjectName(QStringLiteral("BitBtn1"));
    connect(makeProtocol, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Build(2); }); });
    sl->addWidget(makeProtocol);
    cl->addWidget(sick);
    cl->addStretch();

    auto* buttons = new QHBoxLayout;
    AddBuildButtons(this, buttons, "ExecuteButton", "CancelButton", "F2", [this] { Build(1); }).ok->setDefault(true);
    cl->addLayout(buttons);
    m_pages->addTab(conditions, tr("Умови звіту"));

    m_resultTab = new QWidget;
    m_resultTab->setObjectName(QStringLiteral("TabSheet2"));
    auto* rl = new QVBoxLayout(m_resultTab);
    auto* bar = new QHBoxLayout;
    auto* print = new QPushButton(tr("Друк звіту"));
    print->setObjectName(QStringLiteral("PrintReportButton"));
    auto* table = new QPushButton(tr("Друк таблиці (F11)"));
    table->setObjectName(QStringLiteral("PrintTableButton"));
    connect(print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintReport(); }); });
    connect(table, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintTable(); }); });
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("CountLabel"));
    bar->addWidget(print);
    bar->addWidget(table);
    bar->addStretch();
    bar->addWidget(m_count);
    auto* close = new QPushButton(tr("Скасувати"));
    close->setObjectName(QStringLiteral("CancelButton2"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bar->addWidget(close);
    rl->addLayout(bar);
    m_grid = new QTableWidget(0, cColumns);
    setUpGrid(m_grid, "ReportGrid");
    m_grid->setHorizontalHeaderLabels({tr("№ п/п"), tr("ПІБ"), tr("Таб.№"), tr("Посада"), tr("Причина відсутності"),
                                       tr("Дата з"), tr("Дата по"), tr("Всього днів"), tr("Робочих днів"),
                                       tr("Серія,номер лік.листа"), tr("Дата занесення")});
    for (int i = 0; i < cColumns; ++i)
        m_grid->horizontalHeaderItem(i)->setData(Qt::UserRole, QString::fromLatin1(kFields[i]));
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { sortBy(c); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        RunGuarded(this, [&] { openWorker(row); });
    });
    rl->addWidget(m_grid, 1);
    m_pages->addTab(m_resultTab, tr("Звіт"));
    m_pages->setTabVisible(1, false);
    connect(m_pages, &QTabWidget::currentChanged, this, [print, table, this] {
        print->setEnabled(!m_rows.isEmpty());
        table->setEnabled(!m_rows.isEmpty());
    });

    setScope(TInstitutionScope::Of(m_institution));
    resize(800, 620);
}

void TReportWorkDaysForm::ShowReport()
{
    TReportWorkDaysForm window(TCommandDispatcher::instance().OwnerWindow());
    window.exec();
}

void TReportWorkDaysForm::setScope(const TInstitutionScope& scope)
{
    m_scope = scope;
    QString names[4];
    showScopeNames(scope, m_nameEdits, names);
    m_scopeInstitutionName = names[3];
    // the subdivisions are those of one institution
    m_subdivisionBox->setEnabled(scope.Complete());
}

void TReportWorkDaysForm::pickScope()
{
    const TInstitutionKey before = m_institution;
    chooseInstitution();
    if (m_institution != before || !m_scope.Complete())
        setScope(TInstitutionScope::Of(m_institution));
}

void TReportWorkDaysForm::pickReasons()
{
    db::Database* database = mainConnection();
    if (!database)
        return;
    const std::optional<TCheckedRows> chosen = PickCheckedRows(
        this, *database, {tr("Причина відсут.прац."), QStringLiteral("ReasonPicker"), QStringLiteral("ReasonList"), QSize()},
        QStringLiteral("select dic_vidsutnist_id, nazva from dic_vidsutnist order by nazva, dic_vidsutnist_id"), m_reasons);
    if (!chosen)
        return;
    m_reasons = chosen->ids;
    m_reasonEdit->setText(chosen->names.join(QStringLiteral(";")));
    m_reasonEdit->setToolTip(chosen->names.join(QLatin1Char('\n')));
}

TIncapacityConditions TReportWorkDaysForm::Conditions() const
{
    TIncapacityConditions c;
    c.scope = m_scope;
    c.detailed = m_detailed->isChecked();
    c.byReason = m_byReason->isChecked() && !c.detailed;
    c.bySubdivision = m_bySubdivision->isChecked();
    c.numberBySubdivision = m_numberBySubdivision->isChecked();
    c.minDays = m_minDays->value();
    c.minAlsoWorkDays = m_workDays->isChecked();
    c.firstFrom = m_firstFrom->date();
    c.firstTo = m_firstTo->date();
    c.lastFrom = m_lastFrom->date();
    c.lastTo = m_lastTo->date();
    c.entryFrom = m_entryFrom->date();
    c.entryTo = m_entryTo->date();
    c.reasons = m_reasons;
    c.funding = m_funding->currentText();
    c.byStaffType = m_byStaffType->isChecked();
    c.period = m_periodMode->currentIndex() == 1   ? TIncapacityPeriod::WorkingPeriod
               : m_periodMode->currentIndex() == 2 ? TIncapacityPeriod::TwoWorkingPeriods
                                                   : TIncapacityPeriod::ReportDates;
    if (db::Database* database = mainConnection())
        c.workingDate = GetSystemDate(*database);
    if (!c.workingDate.isValid())
        c.workingDate = QDate::currentDate();
    const QString staffTypes = m_staffType->currentText().trimmed();
    if (!staffTypes.isEmpty())
        for (const QString& id : TFormSelectViewMedPrac::DelimetedCondition(staffTypes).split(u',', Qt::SkipEmptyParts))
            c.staffTypes << id.toInt();
    if (m_scope.Complete() && m_subdivision->currentData().toInt() > 0) {
        c.subdivision = m_subdivision->currentData().toInt();
        c.subdivisionPriority = GetSubdivisionPriority({m_institution, c.subdivision});
    }
    const QString status = m_status->currentText().trimmed();
    if (!status.isEmpty())
        for (const QString& id : TFormSelectViewStatus::DelimetedCondition(status).split(u',', Qt::SkipEmptyParts))
            c.statuses << id.toInt();
    return c;
}

bool TReportWorkDaysForm::Build(int variant)
{
    if (variant == 2)
        m_detailed->setChecked(true);
    if (!periodGiven(m_firstFrom, tr("Дата відс. \"з\""), m_firstTo, tr("по")) ||
        !periodGiven(m_lastFrom, tr("Дата відс. \"по\""), m_lastTo, tr("по")))
        return false;
    if (variant == 2 && !periodGiven(m_entryFrom, tr("Дата занесеня"), m_entryTo, tr("по")))
        return false;
    db::Database* database = mainConnection();
    if (!database)
        return false;
    TIncapacityConditions c = Conditions();
    c.variant = variant;
    {
        const WaitWindowScope wait(0);
        m_rows = BuildIncapacityReport(*database, c);
    }
    // a cancelled build leaves no rows: "Кількість записів: 0"
    m_built = c;
    int data = 0;
    for (const TIncapacityRow& r : m_rows)
        data += r.style == 0 ? 1 : 0;
    m_count->setText(tr("Кількість записів: ") + QString::number(data));
    m_grid->setColumnHidden(cPost, variant != 1);
    m_grid->setColumnHidden(cReason, !(c.detailed || c.byReason || variant == 2));
    const bool dates = c.detailed || variant == 2 || c.period != TIncapacityPeriod::ReportDates;
    m_grid->setColumnHidden(cBegin, !dates);
    m_grid->setColumnHidden(cEnd, !dates);
    m_grid->setColumnHidden(cDocNumber, variant != 2);
    m_grid->setColumnHidden(cDocDate, variant != 2);
    m_sortColumn = 0;
    m_ascending = true;
    m_grid->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    showRows();
    fitColumns(m_grid);
    m_pages->setTabVisible(1, true);
    m_pages->setCurrentWidget(m_resultTab);
    return true;
}

void TReportWorkDaysForm::showRows()
{
    m_grid->setRowCount(0);
    m_grid->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r)
        for (int c = 0; c < cColumns; ++c)
            m_grid->setItem(r, c, cell(rowValue(m_rows[r], c), QString::fromLatin1(kFields[c]), m_rows[r].style == 1));
    if (!m_rows.isEmpty())
        m_grid->setCurrentCell(0, 0);
}

void TReportWorkDaysForm::openWorker(int row)
{
    // header rows open nothing
    if (row < 0 || row >= m_rows.size() || m_rows[row].style != 0)
        return;
    personnel::openCard(m_rows[row].worker, this);
}

void TReportWorkDaysForm::sortBy(int column)
{
    if (column < 0 || column >= cColumns || m_rows.isEmpty())
        return;
    m_ascending = column == m_sortColumn ? !m_ascending : true;
    m_sortColumn = column;
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const TIncapacityRow& a, const TIncapacityRow& b) {
        // "№ п/п" restores the order of building
        const QVariant x = column == cNom ? QVariant(a.recId) : rowValue(a, column);
        const QVariant y = column == cNom ? QVariant(b.recId) : rowValue(b, column);
        const QPartialOrdering o = QVariant::compare(x, y);
        return m_ascending ? o == QPartialOrdering::Less : o == QPartialOrdering::Greater;
    });
    m_grid->horizontalHeader()->setSortIndicator(column, m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    showRows();
}

bool TReportWorkDaysForm::PrintReport()
{
    if (m_rows.isEmpty())
        return false;
    const int row = m_grid->currentRow();
    m_grid->setEnabled(false);
    TIncapacityConditions c = m_built;
    // the boxes are read as they stand when printing
    c.detailed = m_detailed->isChecked();
    c.byReason = m_byReason->isChecked() && !c.detailed;
    QDate today = QDate::currentDate();
    if (db::Database* database = mainConnection())
        if (const QDate d = GetSystemDate(*database); d.isValid())
            today = d;
    const bool done = PrintIncapacityReport(m_rows, c, m_scope.Complete() ? m_scopeInstitutionName : QString(), today);
    m_grid->setEnabled(true);
    m_grid->setCurrentCell(row, 0);
    return done;
}

bool TReportWorkDaysForm::PrintTable()
{
    if (m_rows.isEmpty())
        return false;
    const int row = m_grid->currentRow();
    m_grid->setEnabled(false);
    const bool done = printTold([&] {
        TMemoryGrid g = memoryGrid(m_grid);
        // the table's own print settings: in Calc those of report 83 (one page across, portrait,
        // the sheet unnamed), in Excel those of report 4 on the sheet "Звіт"
        const QStringList fields = g.visibleFieldNames();
        switch (ChooseExportApplication()) {
        case 1: {
            TOpenOffice oo;
            return oo.GridToCalc(g, fields, 83, QString(), opoPortrait, 1);
        }
        case 2:
            return GridToExel(g, fields, 4, tr("Звіт"));
        default:
            return false;
        }
    });
    m_grid->setEnabled(true);
    m_grid->setCurrentCell(row, 0);
    return done;
}

void TReportWorkDaysForm::keyPressEvent(QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (RunWindowKey(this, e,
                     {{Qt::Key_F2, Qt::NoModifier,
                       [this] {
                           if (m_pages->currentIndex() == 0)
                               Build(1);
                       }},
                      {Qt::Key_F11, Qt::NoModifier, [this] {
                           if (m_pages->currentWidget() == m_resultTab)
                               PrintTable();
                       }}}))
        return;
    if (e->key() == Qt::Key_F1 && mods == Qt::ControlModifier && m_pages->currentIndex() == 0) {
        // the picker button of the focused control
        QWidget* focus = focusWidget();
        const auto within = [focus](QWidget* w) { return w && focus && (focus == w || w->isAncestorOf(focus)); };
        const char* button = nullptr;
        for (QLineEdit* edit : m_nameEdits)
            if (within(edit))
                button = "SpeedButton5";
        if (within(m_staffType))
            button = "sbMedType";
        else if (within(m_status))
            button = "sbStatus";
        else if (within(m_reasonEdit))
            button = "sbReason";
        else if (within(m_subdivisionBox))
            button = "SpeedButton6";
        if (button)
            if (auto* b = findChild<QAbstractButton*>(QLatin1String(button)))
                b->click();
        e->accept();
        return;
    }
    if (enterOpensRow(e, m_grid, [this](int row) { RunGuarded(this, [this, row] { openWorker(row); }); }) || enterMovesOn(e))
        return;
    TReportConditionsForm::keyPressEvent(e);
}

} // namespace vc::lists

#include "moc_ReportWorkDays.cpp"

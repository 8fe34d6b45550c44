#include "reports/lists/ui/ZvitShtatPodr.h"
#include "reports/lists/ui/ReportGrids.h"

#include "core/connection/MainConnection.h"
#include "core/data/SqlText.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Money.h"
#include "core/settings/ProgramTuning.h"
#include "core/state/RegisterState.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "office/export/SuiteChoice.h"
#include "office/office/GridData.h"
#include "reports/lists/ui/WindowKeys.h"
#include "reports/output/ReportQuery.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/FormStorage.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/HelpWindows.h"
#include "shell/widgets/WaitForm.h"
#include "staff/StaffSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vc::lists {

namespace {

const char* const kCtx = "vc::lists::TZvitShtatPodr";

// the lines of a help text (marked for the catalogue; nullptr an empty line) joined by CR LF
QString joined(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << (l ? QCoreApplication::translate(kCtx, l) : QString());
    return out.join(QStringLiteral("\r\n"));
}

QComboBox* list(const char* name, const QStringList& items, int chosen)
{
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    box->setCurrentIndex(chosen);
    // long choices do not widen the window in either language: the open list shows them whole
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(24);
    return box;
}

QCheckBox* tick(const char* name, const QString& text, bool on)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(QLatin1String(name));
    box->setChecked(on);
    return box;
}

QLineEdit* shown(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    return edit;
}

// The summary's columns: field, title.
const TGridColumn kSummaryColumns[] = {
    {"NOM_PP", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "№ п/п")},
    {"prioritet", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "№ підрозділу")},
    {"NAZVA_PODR", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Підрозділ")},
    {"POSAD_ALL", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Посад усього")},
    {"LIKARI", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Лікарі та провізори")},
    {"SR_MP", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Середний медперсонал")},
    {"MOL_MP", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Молодший медперсонал")},
    {"OTHERS", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Інші")},
    {"OKLAD_SHTAT", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Оклад")},
};

QVariant summaryValue(const TSummaryRow& r, int column)
{
    switch (column) {
    case 0: return r.number;
    case 1: return r.prioritet;
    case 2: return r.name;
    case 3: return r.rates.toDouble();
    case 4: return r.doctors.toDouble();
    case 5: return r.middle.toDouble();
    case 6: return r.junior.toDouble();
    case 7: return r.others.toDouble();
    default: return r.fund.toDouble();
    }
}

// The staff schedule's grids: the ordinary and short views share one, each extended view has its own.
const TGridColumn kScheduleColumns[] = {
    {"PRIORITET", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "№")},
    {"NAZVA_POS", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Назва структурного підрозділу та посада")},
    {"POST_CODE", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Код посади")},
    {"STAVKA_ZAN", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Кільк. шт. посад")},
    {"KATEG_NAZVA", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Категорія")},
    {"TARIF", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Тарифний розряд")},
    {"OKLAD", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Посадовий оклад")},
    {"N1", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Надбавки")},
    {"D1", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Доплати")},
    {"D2", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Підвищення")},
    {"OKLAD_SHTAT", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "ФЗП на місяць")},
    {"OKLAD_YEAR", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "ФЗП на рік")},
    {"OKLAD_DIFF", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Доплата до МЗП")},
};
const TGridColumn kExtendedColumns[] = {
    {"PRIORITET", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "№")},
    {"NAZVA_POS", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Назва структурного підрозділу та посада")},
    {"STAVKA_ZAN", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Кільк. шт. посад")},
    {"OKLAD", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Посадовий оклад")},
    {"N301", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "за тривалість безперервної роботи")},
    {"N320", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "за вислугу років")},
    {"N311", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "за майстерність, класність")},
    {"D205", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "за науковий ступінь ")},
    {"D207", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "за шкідливі умови, деззасоби")},
    {"OKLAD_SHTAT", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "ФЗП на місяць")},
    {"OKLAD_YEAR", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "ФЗП на рік")},
    {"OKLAD_DIFF", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Доплата до МЗП")},
};
const TGridColumn kExtended2Columns[] = {
    {"PRIORITET", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "№")},
    {"NAZVA_POS", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Назва структурного підрозділу та посада")},
    {"POST_CODE", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Код посади")},
    {"STAVKA_ZAN", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Кільк. шт. посад")},
    {"OKLAD", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Посадовий оклад")},
    {"N301", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "за тривалість безперервної роботи")},
    {"N305", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "за почесні звання")},
    {"N311", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "за професійну майстерність")},
    {"N312", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "водіям за класність")},
    {"NIN", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "інші надбавки")},
    {"D201", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "за суміщення професій (посад)")},
    {"D204", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "за роботу в нічний час")},
    {"D205", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "за науковий ступінь")},
    {"D207", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "за шкідливі і важкі умови праці")},
    {"DIN", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "інші доплати")},
    {"D209", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "за використання дезінфікувальних засобів")},
    {"OKLAD_SHTAT", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "ФЗП на місяць")},
    {"OKLAD_YEAR", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "ФЗП на рік")},
    {"OKLAD_DIFF", QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "Доплата до МЗП")},
};

// The short view hides the rates, the category, the salary, the surcharges and the monthly fund of
// the shared grid, and its allowances column gathers all additions.
bool hiddenInShortView(const char* field)
{
    for (const char* f : {"STAVKA_ZAN", "KATEG_NAZVA", "OKLAD", "D1", "OKLAD_SHTAT"})
        if (qstrcmp(f, field) == 0)
            return true;
    return false;
}

} // namespace

TZvitShtatPodr::TZvitShtatPodr(QWidget* parent) : TReportConditionsForm(parent)
{
    setObjectName(QStringLiteral("TZvitShtatPodr"));
    setWindowTitle(tr("Звіти за штатним розписом"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    auto* top = new QVBoxLayout(this);
    // the conditions show the institution in their own fields
    m_institutionLabel->setParent(this);
    m_institutionLabel->hide();
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    top->addWidget(m_pages);

    m_pages->addTab(conditionsPage(), tr("Умови звіту"));

    m_summaryTab = new QWidget(this); // shown as a tab once its report is built
    m_summaryTab->hide();
    m_summaryTab->setObjectName(QStringLiteral("TabSheet2"));
    m_summaryGrid = new QTableWidget;
    setUpGrid(m_summaryGrid, "RxDBGrid1");
    setColumns(m_summaryGrid, kCtx, std::begin(kSummaryColumns), std::end(kSummaryColumns));
    m_summaryGrid->setColumnHidden(0, true);
    connect(m_summaryGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { sortSummary(c); });
    resultPage(m_summaryTab, "SpeedButton1", [this] { PrintShownGrid(); }, {}, m_summaryGrid);

    m_bookTab = new QWidget(this); // shown as a tab once its report is built
    m_bookTab->hide();
    m_bookTab->setObjectName(QStringLiteral("TabSheet3"));
    auto* bookPrint = new QPushButton(tr("Штатно-посадова книга"));
    bookPrint->setObjectName(QStringLiteral("SpeedButton4"));
    connect(bookPrint, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintPostBook(); }); });
    m_bookGrid = new QTableWidget;
    setUpGrid(m_bookGrid, "RxDBGrid2");
    connect(m_bookGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { sortPostBook(c); });
    resultPage(m_bookTab, "SpeedButton3", [this] { PrintShownGrid(); }, {bookPrint}, m_bookGrid);

    m_scheduleTab = new QWidget(this); // shown as a tab once its report is built
    m_scheduleTab->hide();
    m_scheduleTab->setObjectName(QStringLiteral("TabSheet4"));
    auto* schedulePrint = new QPushButton(tr("Штатний розпис"));
    schedulePrint->setObjectName(QStringLiteral("SpeedButton8"));
    schedulePrint->setToolTip(tr("Друк штатного розпису"));
    connect(schedulePrint, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintStaffSchedule(); }); });
    m_grid = new QTableWidget;
    setUpGrid(m_grid, "RxDBGrid3");
    resultPage(m_scheduleTab, "SpeedButton7", [this] { PrintShownGrid(); }, {schedulePrint}, m_grid);

    // the options kept between openings
    TFormStorage& storage = FormStorage1();
    storage.SetStorePlacement(false);
    for (QObject* o : std::initializer_list<QObject*>{m_bookNames, m_bookNumbering, m_bookSalary, m_numbering, m_calculate,
                                                      m_groupPosts, m_headKinds[1],
                                                      m_headKinds[2], m_endKinds[1], m_endKinds[2]})
        storage.AddCheckable(o);
    auto keepText = [&](QLineEdit* e) {
        storage.AddValue(e->objectName() + QStringLiteral(".Text"), [e] { return e->text(); },
                         [e](const QString& v) { e->setText(v); });
    };
    keepText(m_headFile);
    keepText(m_endFile);
    auto keepIndex = [&](QComboBox* b) {
        storage.AddValue(b->objectName() + QStringLiteral(".ItemIndex"), [b] { return QString::number(b->currentIndex()); },
                         [b](const QString& v) {
                             bool ok = false;
                             const int i = v.toInt(&ok);
                             if (ok && i >= -1 && i < b->count())
                                 b->setCurrentIndex(i);
                         });
    };
    keepIndex(m_sortType);
    keepIndex(m_groupBy);
    keepIndex(m_finalTerm);

    if (!m_institution.IsEmpty())
        SetInstitution(m_institution);
    if (const QDate today = m_reportDate->date(); today.isValid())
        m_endDate->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
    resize(QSize(992, 671).expandedTo(sizeHint()));
}

QWidget* TZvitShtatPodr::conditionsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto* l = new QVBoxLayout(page);

    auto* where = new QGroupBox;
    auto* grid = new QGridLayout(where);
    m_regionEdit = shown("DBEdit2");
    m_groupEdit = shown("DBEdit3");
    m_territoryEdit = shown("DBEdit4");
    m_institutionEdit = shown("DBEdit5");
    m_subdivisionEdit = shown("DBEdit1");
    auto* pickInst = pickerButton("SpeedButton5", tr("Вибрати (Ctrl+F1)"));
    auto* pickSub = pickerButton("SpeedButton6", tr("Вибрати (Ctrl+F1)"));
    auto* resetSub = pickerButton("sbDepartmentCancel", tr("Скинути"));
    resetSub->setText(QStringLiteral("X"));
    connect(pickInst, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { pickInstitution(); }); });
    connect(pickSub, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { pickSubdivision(); }); });
    connect(resetSub, &QToolButton::clicked, this, [this] { SetSubdivision(-1); });
    grid->addWidget(new QLabel(tr("Область")), 0, 0);
    grid->addWidget(m_regionEdit, 0, 1);
    grid->addWidget(new QLabel(tr("Група")), 1, 0);
    grid->addWidget(m_groupEdit, 1, 1);
    grid->addWidget(new QLabel(tr("Територія")), 2, 0);
    grid->addWidget(m_territoryEdit, 2, 1);
    grid->addWidget(new QLabel(tr("Назва закладу")), 3, 0);
    grid->addWidget(m_institutionEdit, 3, 1);
    grid->addWidget(pickInst, 3, 2);
    grid->addWidget(new QLabel(tr("Підрозділ")), 4, 0);
    grid->addWidget(m_subdivisionEdit, 4, 1);
    auto* subButtons = new QHBoxLayout;
    subButtons->addWidget(pickSub);
    subButtons->addWidget(resetSub);
    grid->addLayout(subButtons, 4, 2);
    m_financing = list("RxDBComboBox4", {QString(), tr("бюджет"), tr("госпрозрахунок")}, 0);
    // the staff rows hold the Ukrainian word whatever the interface's language shows
    m_financing->setItemData(1, QStringLiteral("бюджет"));
    m_financing->setItemData(2, QStringLiteral("госпрозрахунок"));
    m_financing->setMinimumContentsLength(16);
    grid->addWidget(new QLabel(tr("Бюджет/госпрозрах.")), 5, 0);
    grid->addWidget(m_financing, 5, 1);
    grid->addWidget(new QLabel(tr("Дата звіту")), 6, 0);
    m_reportDate->setObjectName(QStringLiteral("DateEdit1"));
    grid->addWidget(m_reportDate, 6, 1, Qt::AlignLeft);
    connect(m_financing, &QComboBox::currentIndexChanged, this, [this] { m_cond.financing = m_financing->currentData().toString(); });
    // Ctrl+F1 in the fields opens their pickers
    for (QLineEdit* e : {m_regionEdit, m_groupEdit, m_territoryEdit, m_institutionEdit, m_subdivisionEdit})
        e->installEventFilter(this);
    // The conditions and the two short reports stand beside the staff schedule's options, so
    // that the page keeps within a laptop screen's height.
    auto* groups = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(where);
    left->addWidget(summaryGroup());
    left->addWidget(postBookGroup());
    left->addStretch();
    groups->addLayout(left, 2);
    groups->addWidget(staffScheduleGroup(), 3);
    l->addLayout(groups, 1);
    return page;
}

QGroupBox* TZvitShtatPodr::summaryGroup()
{
    auto* group = new QGroupBox(tr(" Зведення штатного розпису по підрозділам "));
    group->setObjectName(QStringLiteral("GroupBox2"));
    auto* l = new QHBoxLayout(group);
    auto* make = new QPushButton(tr("Сформувати"));
    make->setObjectName(QStringLiteral("Button2"));
    auto* cancel = new QPushButton(tr("Скасувати"));
    cancel->setObjectName(QStringLiteral("bCancel"));
    connect(make, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { BuildSummary(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    l->addWidget(make);
    l->addStretch();
    l->addWidget(cancel);
    return group;
}

QGroupBox* TZvitShtatPodr::postBookGroup()
{
    auto* group = new QGroupBox(tr(" Штатно-посадова книга "));
    group->setObjectName(QStringLiteral("GroupBox3"));
    auto* l = new QGridLayout(group);
    m_bookNames = tick("CheckBox3", tr("П.І.Б."), false);
    m_bookSalary = tick("CheckBox7", tr("Оклад"), false);
    m_bookNumbering = tick("CheckBox4", tr("Нумерація по підрозділам"), false);
    m_bookStage = tick("cbStage", tr("Стаж"), false);
    m_bookAllNames = tick("cbAllNames", tr("Назва в кожному рядку"), false);
    m_bookNotes = tick("cbNotes", tr("Примітка"), false);
    l->addWidget(m_bookNames, 0, 0);
    l->addWidget(m_bookSalary, 0, 1);
    l->addWidget(m_bookNumbering, 1, 0, 1, 2);
    l->addWidget(m_bookStage, 2, 0);
    l->addWidget(m_bookAllNames, 2, 1);
    l->addWidget(m_bookNotes, 3, 0);
    for (QCheckBox* c : {m_bookNames, m_bookStage, m_bookAllNames, m_bookNotes, m_bookSalary})
        connect(c, &QCheckBox::clicked, this, [this] { applyBookColumnRules(); });
    auto* buttons = new QHBoxLayout;
    auto* make = new QPushButton(tr("Сформувати"));
    make->setObjectName(QStringLiteral("Button3"));
    auto* cancel = new QPushButton(tr("Скасувати"));
    cancel->setObjectName(QStringLiteral("BitBtn1"));
    connect(make, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { BuildPostBook(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(make);
    buttons->addStretch();
    buttons->addWidget(cancel);
    l->addLayout(buttons, 4, 0, 1, 2);
    return group;
}

// Without the names there is no salary to show.
void TZvitShtatPodr::applyBookColumnRules()
{
    if (!m_bookNames->isChecked())
        m_bookSalary->setChecked(false);
}

TPostBookOptions TZvitShtatPodr::PostBookOptions() const
{
    TPostBookOptions o;
    o.institution = m_cond.Key();
    o.institutionName = m_cond.institutionName;
    o.subdivision = m_cond.subdivision;
    o.prioritet = m_cond.prioritet;
    o.financing = m_financing->currentData().toString();
    o.date = m_reportDate->date();
    if (db::Database* database = mainConnection())
        o.workingDate = GetSystemDate(*database);
    o.names = m_bookNames->isChecked();
    o.salary = o.names && m_bookSalary->isChecked();
    o.numberBySubdivision = m_bookNumbering->isChecked();
    o.stage = m_bookStage->isChecked();
    o.allNames = m_bookAllNames->isChecked();
    o.notes = m_bookNotes->isChecked();
    o.calculate = m_calculate->isChecked();
    return o;
}

bool TZvitShtatPodr::BuildPostBook()
{
    showResultTab(m_bookTab);
    if (!conditionsForStaffSchedule())
        return false;
    applyBookColumnRules();
    db::Database* database = mainConnection();
    if (!database)
        return false;
    const TPostBookOptions o = PostBookOptions();
    TWaitForm* wait = TWaitForm::Instance();
    wait->SetProgressCount(1);
    wait->Show();
    bool cancelled = false;
    runWithProgress(wait, [&](const std::function<bool(int, int)>& progress) {
        m_book = BuildStaffPostBook(*database, o, [&](int done, int total) {
            cancelled = !progress(done, total);
            return !cancelled;
        });
    });
    m_bookBuilt = o;
    m_bookSortColumn = 0;
    m_bookAscending = true;
    fillPostBookGrid();
    m_pages->setCurrentWidget(m_bookTab);
    fitColumns(m_bookGrid);
    return !cancelled;
}

void TZvitShtatPodr::fillPostBookGrid()
{
    const QList<TPostBookColumn> columns = PostBookColumns(m_bookBuilt);
    m_bookGrid->clear();
    m_bookGrid->setColumnCount(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c) {
        auto* h = new QTableWidgetItem(columns[c].title);
        h->setData(Qt::UserRole, columns[c].field);
        m_bookGrid->setHorizontalHeaderItem(c, h);
        m_bookGrid->setColumnHidden(c, !columns[c].visible);
    }
    m_bookGrid->setRowCount(int(m_book.size()));
    for (int r = 0; r < m_book.size(); ++r)
        for (int c = 0; c < columns.size(); ++c)
            m_bookGrid->setItem(r, c, cell(PostBookValue(m_book[r], columns[c].field), columns[c].field, m_book[r].Bold()));
    m_bookGrid->horizontalHeader()->setSortIndicatorShown(true);
    m_bookGrid->horizontalHeader()->setSortIndicator(m_bookSortColumn, m_bookAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TZvitShtatPodr::sortPostBook(int column)
{
    if (m_book.isEmpty())
        return;
    const QList<TPostBookColumn> columns = PostBookColumns(m_bookBuilt);
    if (column < 0 || column >= columns.size())
        return;
    m_bookAscending = column == m_bookSortColumn ? !m_bookAscending : true;
    m_bookSortColumn = column;
    const QString field = columns[column].field;
    // the number and the post restore the order of the build
    const bool buildOrder = field == QLatin1String("NAZVA_POS") || field == QLatin1String("prioritet");
    std::stable_sort(m_book.begin(), m_book.end(), [&](const TPostBookRow& a, const TPostBookRow& b) {
        const QVariant x = buildOrder ? QVariant(a.buildNumber) : PostBookValue(a, field);
        const QVariant y = buildOrder ? QVariant(b.buildNumber) : PostBookValue(b, field);
        bool less, greater;
        if (x.typeId() == QMetaType::QString) {
            less = x.toString() < y.toString();
            greater = y.toString() < x.toString();
        } else if (x.typeId() == QMetaType::QDate) {
            less = x.toDate() < y.toDate();
            greater = y.toDate() < x.toDate();
        } else {
            less = x.toDouble() < y.toDouble();
            greater = y.toDouble() < x.toDouble();
        }
        return m_bookAscending ? less : greater;
    });
    fillPostBookGrid();
}

void TZvitShtatPodr::PrintPostBook()
{
    if (m_book.isEmpty())
        return;
    const int suite = ChooseExportApplication();
    if (suite != 0)
        printTold([&] { return PrintStaffPostBook(m_book, m_bookBuilt, suite); });
}

QGroupBox* TZvitShtatPodr::staffScheduleGroup()
{
    auto* group = new QGroupBox(tr(" Штатний розпис "));
    group->setObjectName(QStringLiteral("GroupBox4"));
    auto* form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    m_endDate = new TDateEdit;
    m_endDate->setObjectName(QStringLiteral("DateEdit2"));
    form->addRow(tr("Дата закінчення періоду"), m_endDate);
    m_numbering = tick("CheckBox6", tr("Нумерація по підрозділам"), false);
    m_calculate = tick("CheckBox1", tr("Використовувати довідник мінімальної заробітної плати"), false);
    m_allPostNames = tick("CheckBox8", tr("Виводити назви посад для всіх рядків"), true);
    m_allJoinTypes = tick("AllTypesOfJoinCheck", tr("Враховувати всі види сумісництв"), true);
    auto* ticks = new QGridLayout;
    ticks->addWidget(m_numbering, 0, 0);
    ticks->addWidget(m_allPostNames, 0, 1);
    ticks->addWidget(m_allJoinTypes, 1, 0);
    ticks->addWidget(m_calculate, 1, 1);
    form->addRow(ticks);
    m_printOnEachPage = list("cmbPrintOnEachPage", {QString(), tr("шапку"), tr("номери стовпців")}, 2);
    form->addRow(tr("Друкувати на кожній сторінці:"), m_printOnEachPage);
    const QStringList yesNo{tr("так"), tr("ні")};
    m_summary_ = list("ComboBox2", yesNo, 0);
    form->addRow(tr("Формувати підсумки"), m_summary_);
    m_groupBy = list("SummaryFormTypeBox",
                     {QStringLiteral("-"), tr("за типом медперсоналу"), tr("за типом медперс. та професіонали, фахівці та інш."),
                      tr("за типом медперс. та інші спеціалісти з вищою освітою"), QString()},
                     -1);
    m_groupPosts = tick("CheckBox2", tr("Згрупувати посади"), true);
    connect(m_groupBy, &QComboBox::currentIndexChanged, this, [this](int i) { m_groupPosts->setEnabled(i != 0); });
    auto* grouping = new QHBoxLayout;
    grouping->addWidget(m_groupBy, 1);
    grouping->addWidget(m_groupPosts);
    form->addRow(tr("Групувати за:"), grouping);
    m_ownSheet = list("cmbPrintResultsOnDifferentSheets", yesNo, 0);
    form->addRow(tr("Друкувати підсумки на різних аркушах"), m_ownSheet);
    m_salaryMethod = list("cmbSalaryIncreasesCalculatingMethod",
                          {tr("значення та підсумки на повну ставку"), tr("на зайняту ставку"),
                           tr("на повну ставку з підсумками по зайнятим")},
                          0);
    form->addRow(tr("Розрах. оклада та підвищ.:"), m_salaryMethod);
    m_view = list("ReportViewMode", {tr("Звичайний звіт"), tr("Скорочений звіт"), tr("Розширений звіт"), tr("Розширений звіт 2")}, 0);
    form->addRow(tr("Вид звіту:"), m_view);
    m_surchargeMethod = list("cmbSurchargesPerksCalculatingMethod", {tr("на повну ставку"), tr("на зайняту ставку")}, 1);
    form->addRow(tr("Розрахунок доплат та надбавок:"), m_surchargeMethod);
    m_sortType = list("SortTypeComboBox",
                      {tr("типом мед.перс., тип. перс., номером рядка"), tr("номером рядка у штатному розписі")}, 0);
    form->addRow(tr("Сортувати за:"), m_sortType);
    m_finalTerm = list("cmbFinalTermin", yesNo, 1);
    form->addRow(tr("Враховувати кінцевий термін працевлаштування"), m_finalTerm);
    m_diff = list("cmbDiffPayment", yesNo, 1);
    form->addRow(tr("Виводити доплату до мінімальної заробітної плати"), m_diff);

    // "Шапка звіту" and "Підпис звіту": none, the standard block, the rows of a file
    auto fileRow = [this](QRadioButton** kinds, QLineEdit*& file, const char* names[4], const QStringList& texts) {
        auto* row = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            kinds[i] = new QRadioButton(texts[i]);
            kinds[i]->setObjectName(QLatin1String(names[i]));
            row->addWidget(kinds[i]);
        }
        kinds[0]->setChecked(true);
        file = new QLineEdit;
        file->setObjectName(QLatin1String(names[3]));
        auto* browse = new QToolButton;
        browse->setText(QStringLiteral("..."));
        connect(browse, &QToolButton::clicked, this, [this, file] {
            const QString chosen = QFileDialog::getOpenFileName(this, QString(), file->text(),
                                                                tr("Файли таблиць (*.xls *.xlsx *.ods *.fods)"));
            if (!chosen.isEmpty())
                file->setText(chosen);
        });
        row->addWidget(file, 1);
        row->addWidget(browse);
        return row;
    };
    const char* headNames[4] = {"rbEmptyHead", "rbStdHead", "rbFileHead", "FilenameEditHead"};
    const char* endNames[4] = {"rbEmptyEnd", "rbStdEnd", "rbFileEnd", "FilenameEditEnd"};
    auto* headBox = new QWidget;
    headBox->setObjectName(QStringLiteral("Panel9"));
    headBox->setLayout(fileRow(m_headKinds, m_headFile, headNames, {tr("пуста"), tr("стандартна"), tr("з файлу")}));
    form->addRow(tr("Шапка звіту"), headBox);
    auto* endBox = new QWidget;
    endBox->setObjectName(QStringLiteral("Panel10"));
    endBox->setLayout(fileRow(m_endKinds, m_endFile, endNames, {tr("пустий"), tr("стандартний"), tr("з файлу")}));
    form->addRow(tr("Підпис звіту"), endBox);

    auto* buttons = new QHBoxLayout;
    auto* make = new QPushButton(tr("Сформувати"));
    make->setObjectName(QStringLiteral("Button4"));
    auto* cancel = new QPushButton(tr("Скасувати"));
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    connect(make, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { BuildStaffSchedule(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(make);
    buttons->addStretch();
    buttons->addWidget(cancel);
    form->addRow(buttons);
    return group;
}

void TZvitShtatPodr::SetInstitution(const TInstitutionKey& key)
{
    // a level of the tree: the parts after the first one not chosen are not chosen either
    int parts[4] = {key.Region, key.Group, key.Territory, key.Institution};
    bool cut = false;
    for (int i = 0; i < 4; ++i) {
        const bool none = i < 3 ? parts[i] <= 0 : parts[i] < 0;
        if (cut || none) {
            parts[i] = -1;
            cut = true;
        }
    }
    m_cond = TListConditions();
    m_cond.financing = m_financing->currentData().toString();
    m_cond.region = parts[0];
    m_cond.group = parts[1];
    m_cond.territory = parts[2];
    m_cond.institution = parts[3];
    if (db::Database* database = mainConnection(); database && m_cond.region != -1) {
        QString sql = QStringLiteral("select first 1 povna_nazva, nazva_obl, nazva_grp, nazva_ter from reg_ustan where 1 = 1");
        QVariantMap params;
        sql += reports::ChosenKeyCondition({m_cond.region, m_cond.group, m_cond.territory, m_cond.institution}, QString(),
                                           params);
        reports::ReadFirstRow(*database, sql, params, [&](const db::Query& q) {
            m_cond.regionName = q.value(1).toString().trimmed();
            if (m_cond.group != -1)
                m_cond.groupName = q.value(2).toString().trimmed();
            if (m_cond.territory != -1)
                m_cond.territoryName = q.value(3).toString().trimmed();
            if (m_cond.institution != -1)
                m_cond.institutionName = q.value(0).toString().trimmed();
        });
    }
    if (m_cond.WholeInstitution()) {
        m_institution = m_cond.Key();
        m_institutionName = m_cond.institutionName;
    } else {
        m_institution = TInstitutionKey{-1, -1, -1, -1};
        m_institutionName.clear();
    }
    showConditions();
}

void TZvitShtatPodr::SetSubdivision(int id)
{
    m_cond.subdivision = -1;
    m_cond.prioritet.clear();
    m_cond.subdivisionName.clear();
    db::Database* database = mainConnection();
    if (id != -1 && database && m_cond.WholeInstitution()) {
        QVariantMap params = staff::institutionParams(m_cond.Key());
        params.insert(QStringLiteral("id"), id);
        reports::ReadFirstRow(*database,
                              QStringLiteral("select prioritet, nazva from dic_podrazd where ") + staff::institutionWhere() +
                                  QStringLiteral(" and dic_podrazd_id = :id"),
                              params, [&](const db::Query& q) {
                                  m_cond.subdivision = id;
                                  m_cond.prioritet = q.value(0).toString().trimmed();
                                  m_cond.subdivisionName = q.value(1).toString().trimmed();
                              });
    }
    showConditions();
}

void TZvitShtatPodr::showConditions()
{
    m_regionEdit->setText(m_cond.regionName);
    m_groupEdit->setText(m_cond.groupName);
    m_territoryEdit->setText(m_cond.territoryName);
    m_institutionEdit->setText(m_cond.institutionName);
    m_subdivisionEdit->setText(m_cond.subdivisionName);
    m_institutionLabel->setText(m_cond.institutionName);
}

void TZvitShtatPodr::pickInstitution()
{
    const TInstitutionKey at = m_cond.Key();
    if (!RunInstitutionPicker(m_cond.region != -1 ? &at : nullptr))
        return;
    SetInstitution(RegisterState::instance().CurrentInstitution);
}

void TZvitShtatPodr::pickSubdivision()
{
    if (!m_cond.WholeInstitution())
        return;
    // the subdivision register of the institution, standing on the chosen subdivision
    TSubdivisionKey key{m_cond.Key(), m_cond.subdivision};
    if (TSubdivisionUtil::Select(key, this) && key.Institution == m_cond.Key() && key.Subdivision > 0)
        SetSubdivision(key.Subdivision);
}

bool TZvitShtatPodr::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::ControlModifier) {
            if (watched == m_subdivisionEdit)
                RunGuarded(this, [this] { pickSubdivision(); });
            else
                RunGuarded(this, [this] { pickInstitution(); });
            return true;
        }
    }
    return TReportConditionsForm::eventFilter(watched, e);
}

void TZvitShtatPodr::showResultTab(QWidget* tab)
{
    for (QWidget* t : {m_summaryTab, m_bookTab, m_scheduleTab}) {
        const int at = m_pages->indexOf(t);
        if (t == tab && at < 0)
            m_pages->addTab(t, t == m_summaryTab ? tr("Зведення штатного розпису по підрозділам")
                               : t == m_bookTab  ? tr("Штатно-посадова книга")
                                                 : tr("Штатний розпис"));
        else if (t != tab && at >= 0)
            m_pages->removeTab(at);
    }
}

bool TZvitShtatPodr::dateGiven()
{
    if (!AcceptTypedDate(m_reportDate, tr("Дата звіту")))
        return false;
    if (m_reportDate->date().isValid())
        return true;
    m_reportDate->setFocus();
    ShowWarning(tr("Необхідно вказати дату звіту!"));
    return false;
}

bool TZvitShtatPodr::BuildSummary()
{
    showResultTab(m_summaryTab);
    if (!dateGiven())
        return false;
    db::Database* database = mainConnection();
    if (!database)
        return false;
    TSummaryConditions c;
    c.region = m_cond.region;
    c.group = m_cond.group;
    c.territory = m_cond.territory;
    c.institution = m_cond.institution;
    c.subdivision = m_cond.subdivision;
    c.prioritet = m_cond.prioritet;
    c.financing = m_financing->currentData().toString();
    c.date = m_reportDate->date();
    TWaitForm* wait = TWaitForm::Instance();
    wait->SetProgressCount(1);
    wait->Show();
    runWithProgress(wait, [&](const std::function<bool(int, int)>& progress) {
        m_summary = BuildSubdivisionSummary(*database, c, progress);
    });
    m_summarySortColumn = 0;
    m_summaryAscending = true;
    fillSummaryGrid();
    m_pages->setCurrentWidget(m_summaryTab);
    fitColumns(m_summaryGrid);
    return true;
}

void TZvitShtatPodr::fillSummaryGrid()
{
    m_summaryGrid->setRowCount(int(m_summary.size()));
    for (int r = 0; r < m_summary.size(); ++r)
        for (int c = 0; c < m_summaryGrid->columnCount(); ++c)
            m_summaryGrid->setItem(r, c,
                                   cell(summaryValue(m_summary[r], c), QLatin1String(kSummaryColumns[c].field),
                                        m_summary[r].IsInstitution()));
    m_summaryGrid->horizontalHeader()->setSortIndicatorShown(true);
    m_summaryGrid->horizontalHeader()->setSortIndicator(m_summarySortColumn,
                                                        m_summaryAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TZvitShtatPodr::sortSummary(int column)
{
    if (m_summary.isEmpty())
        return;
    m_summaryAscending = column == m_summarySortColumn ? !m_summaryAscending : true;
    m_summarySortColumn = column;
    std::stable_sort(m_summary.begin(), m_summary.end(), [&](const TSummaryRow& a, const TSummaryRow& b) {
        const QVariant x = summaryValue(a, column), y = summaryValue(b, column);
        const bool less = x.typeId() == QMetaType::QString ? x.toString() < y.toString()
                                                           : x.toDouble() < y.toDouble();
        const bool greater = x.typeId() == QMetaType::QString ? y.toString() < x.toString()
                                                              : y.toDouble() < x.toDouble();
        return m_summaryAscending ? less : greater;
    });
    fillSummaryGrid();
}

TStaffScheduleConditions TZvitShtatPodr::Conditions() const
{
    TStaffScheduleConditions c;
    c.subdivision = {m_cond.Key(), m_cond.subdivision == -1 ? 0 : m_cond.subdivision};
    c.institutionName = m_cond.institutionName;
    c.reportDate = m_reportDate->date();
    c.endDate = m_endDate->date();
    c.view = TStaffReportView(std::max(0, m_view->currentIndex()));
    c.calculate = m_calculate->isChecked();
    c.numberBySubdivision = m_numbering->isChecked();
    c.allPostTypes = m_allJoinTypes->isChecked();
    c.onePostName = !m_allPostNames->isChecked();
    c.useFinalTerm = m_finalTerm->currentIndex() == 0;
    c.diff = m_diff->currentIndex() == 0;
    c.commonSummary = m_summary_->currentIndex() == 0;
    c.allowanceOnRate = m_surchargeMethod->currentIndex() == 1;
    c.salarySummaryOnRate = m_salaryMethod->currentIndex() == 2;
    c.sortType = std::max(0, m_sortType->currentIndex());
    c.financing = m_financing->currentData().toString();
    // the grouping names the kinds of staff; the empty fifth item is no grouping
    const int group = m_groupBy->currentIndex();
    c.groupBy = group >= 0 && group <= 3 ? group : 0;
    c.groupPosts = m_groupPosts->isChecked();
    c.summaryOnOwnSheet = m_ownSheet->currentIndex() == 0;
    c.printOnEachPage = std::max(0, m_printOnEachPage->currentIndex());
    for (int i = 0; i < 3; ++i) {
        if (m_headKinds[i]->isChecked())
            c.head = i;
        if (m_endKinds[i]->isChecked())
            c.end = i;
    }
    auto unquoted = [](QString s) { return s.remove(QLatin1Char('"')).trimmed(); };
    c.headFile = unquoted(m_headFile->text());
    c.endFile = unquoted(m_endFile->text());
    return c;
}

bool TZvitShtatPodr::conditionsForStaffSchedule()
{
    if (!m_cond.WholeInstitution()) {
        ShowWarning(tr("Необхідно вибрати установу!"));
        pickInstitution();
        return false;
    }
    return dateGiven();
}

bool TZvitShtatPodr::BuildStaffSchedule()
{
    showResultTab(m_scheduleTab);
    if (!conditionsForStaffSchedule())
        return false;
    // the pay fund of the period runs from the report date to the end date
    if (!periodGiven(m_reportDate, tr("Дата звіту"), m_endDate, tr("Дата закінчення періоду")))
        return false;
    m_pages->setCurrentWidget(m_scheduleTab);
    const TStaffScheduleConditions c = Conditions();
    staff::TPaymentReport report(staff::TPaymentReportType::prtStaff);
    SetUpStaffSchedule(report, c);
    m_rows = report.Execute();
    m_built = c;
    // the columns of the view's grid; the fund of the period is titled by its dates
    const bool shortView = c.view == TStaffReportView::Short;
    const TGridColumn* first = c.view == TStaffReportView::Extended    ? std::begin(kExtendedColumns)
                                  : c.view == TStaffReportView::Extended2 ? std::begin(kExtended2Columns)
                                                                          : std::begin(kScheduleColumns);
    const TGridColumn* last = c.view == TStaffReportView::Extended    ? std::end(kExtendedColumns)
                                 : c.view == TStaffReportView::Extended2 ? std::end(kExtended2Columns)
                                                                         : std::end(kScheduleColumns);
    QStringList columns;
    m_grid->clear();
    m_grid->setObjectName(c.view == TStaffReportView::Extended    ? QStringLiteral("RxDBGrid4")
                          : c.view == TStaffReportView::Extended2 ? QStringLiteral("RxDBGrid5")
                                                                  : QStringLiteral("RxDBGrid3"));
    setColumns(m_grid, kCtx, first, last);
    for (const TGridColumn* col = first; col != last; ++col) {
        const QString field = QLatin1String(col->field);
        const int at = int(columns.size());
        if (field == QLatin1String("OKLAD_YEAR"))
            m_grid->horizontalHeaderItem(at)->setText(FundPeriodCaption(c.reportDate, c.endDate));
        else if (shortView && field == QLatin1String("N1"))
            m_grid->horizontalHeaderItem(at)->setText(tr("Доплати,надбавки,підвищення"));
        m_grid->setColumnHidden(at, (field == QLatin1String("OKLAD_DIFF") && !c.diff) ||
                                        (shortView && hiddenInShortView(col->field)));
        columns << field;
    }
    m_grid->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const bool bold = staff::IsStaffListBoldRow(m_rows[r]);
        for (int col = 0; col < columns.size(); ++col) {
            QVariant v = staff::StaffListCell(m_rows[r], columns[col]);
            if (columns[col].compare(QLatin1String("PRIORITET"), Qt::CaseInsensitive) == 0)
                v = m_rows[r].text.value(QStringLiteral("PRIORITET"), v.toString());
            m_grid->setItem(r, col, cell(v, columns[col], bold));
        }
    }
    fitColumns(m_grid);
    return true;
}

void TZvitShtatPodr::PrintStaffSchedule()
{
    if (m_rows.isEmpty() && !BuildStaffSchedule())
        return;
    const int suite = ChooseExportApplication();
    if (suite != 0)
        printTold([&] { return lists::PrintStaffSchedule(m_rows, m_built, suite); });
}

bool TZvitShtatPodr::PrintShownGrid()
{
    QWidget* tab = m_pages->currentWidget();
    QTableWidget* grid = tab == m_summaryTab    ? m_summaryGrid
                         : tab == m_bookTab     ? m_bookGrid
                         : tab == m_scheduleTab ? m_grid
                                                : nullptr;
    if (!grid || grid->rowCount() == 0)
        return false;
    TMemoryGrid data = memoryGrid(grid);
    const int number = grid == m_summaryGrid ? 17 : grid == m_bookGrid ? 83 : 84;
    const int row = grid->currentRow();
    const bool done = ExportGridToSpreadsheet(data, nullptr, number, tr("Звіт"));
    if (row >= 0)
        grid->setCurrentCell(row, std::max(0, grid->currentColumn()));
    return done;
}

QString TZvitShtatPodr::HelpText() const
{
    QWidget* tab = m_pages->currentWidget();
    if (tab == m_summaryTab)
        return joined({
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    Зведення штатного розпису по підрозділам."),
            nullptr,
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    Відображає кількість зайнятих ставок за штатним розписом в розрізі типу мед. персоналу."),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    1. номер підрозділу;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    2. назва підрозділу;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    3. кількість ставок всього за штатним розписом;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    4. кількість зайнятих ставок по лікарям та провізорам;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    5. кількість зайнятих ставок середнім медперсоналом;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    6. кількість зайнятих ставок молодшим медперсоналом;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    7. кількість зайнятих ставок іншим персоналом;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    8. кількість вакантних посад помножена на оклад згідно категорії (для вакантних посад) за штатним розписом."),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    Цей звіт може бути сформовано як для певного лікувального закладу, так і для будь-якого рівня групування закладів."),
        });
    if (tab == m_bookTab)
        return joined({
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    Штатно-посадова книга."),
            nullptr,
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    Відображає кількість всього, вільних і зайнятих ставок за штатним розписом, також можна сформувати звіт з працівниками, якщо включити настройку описану нижче."),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    Настройки:"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    - \"П.І.Б.\" - відображає інформацію по працівникам, які займають посади, з відображенням сумісників та тимчасово непрацюючих (відповідна інформація відображається в дужках праворуч від прізвища), також відображається кваліфікаційна категорія, спеціальність з атестації та дата присвоєння категорії (в тому разі якщо є діюча атестація відносно дати звіту);"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    - \"Оклад\" - відображає кількість ставок, що займає працівник, помножена на оклад зі штатного розпису згідно атестаційної категорії працівника;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    - \"Нумерація по підрозділам\" - \"№ п/п\" не крізний, а в межах підрозділу."),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    Графи звіту:"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    1.  порядкові номери підрозділів, посад;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    2.  назва посади;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    3.  кількість ставок всього за штатним розписом;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    4.  кількість вільних ставок за штатним розписом;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    5.  кількість зайнятих ставок за штатним розписом;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    6.  номер особової карти працівника;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    7.  прізвище, ім'я та по-батькові працівника;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    8.  оклад працівника;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    9.  категорія працівника;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    10. за якою спеціальністю атестувався працівник;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    11. дата присвоєння категорії."),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    Цей звіт може бути сформовано лише для певного лікувального закладу."),
        });
    if (tab == m_scheduleTab)
        return joined({
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    Штатний розпис."),
            nullptr,
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    Відображає категорію для вакантних посад, кількість всього ставок та оклад: кількість вакантних посад помножена на оклад згідно категорії (для вакантних посад) за штатним розписом."),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    Настройки:"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    - \"Нумерація по підрозділам\" - \"№ п/п\" не крізний, а в межах підрозділу."),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    Графи звіту:"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    1.  порядкові номери підрозділів, посад;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    2.  назва закладу, підрозділу, посади;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    3.  категорії для кожної посади (для спеціаліста якої категорії розраховується фонд заробітної плати: якщо посади зайняті - фонд з/п розраховується для категорій фактично працюючих осіб; якщо посади вакантні - фонд з/п розраховується для категорії, яка встановлена для певного рядка штатного розпису в полі Категорія (для вакантних посад));"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    4.  кількість посад кожної категорії за штатним розписом;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    5.  посадовий оклад для кожної посади за категоріями;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    6.  надбавки за класність;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    7.  надбавки за безперервний стаж роботи;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    8.  доплати за ненормований робочий день;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    9.  доплати за несприятливі умови роботи;"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    10. розрахункова графа - фонд заробітної плати на місяць (гр.4 * гр.5 + гр.6 + гр.7 + гр.8 + гр.9);"),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    11. розрахункова графа - фонд заробітної плати на рік (гр.10 * 12)."),
            QT_TRANSLATE_NOOP("vc::lists::TZvitShtatPodr", "    Цей звіт може бути сформовано лише для певного лікувального закладу."),
        });
    return QString();
}

void TZvitShtatPodr::keyPressEvent(QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (RunWindowKey(this, e,
                     {{Qt::Key_F11, Qt::NoModifier, [this] { PrintShownGrid(); }},
                      {Qt::Key_F1, Qt::NoModifier, [this] {
                           const QString text = HelpText();
                           if (text.isEmpty()) // the conditions: the manual's page on these reports
                               ShowWindowHelp(this);
                           else
                               TFormHelp::ShowText(text, this);
                       }}}))
        return;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        // Enter moves on to the next control, as in the other report windows
        focusNextChild();
        e->accept();
        return;
    }
    TReportConditionsForm::keyPressEvent(e);
}

} // namespace vc::lists

#include "moc_ZvitShtatPodr.cpp"

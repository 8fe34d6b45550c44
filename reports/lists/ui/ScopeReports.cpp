#include "reports/lists/ui/ScopeReports.h"

#include "core/connection/MainConnection.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "core/state/RegisterState.h"
#include "office/export/SuiteChoice.h"
#include "office/engine/WaitWindow.h"
#include "office/grid/GridToExcel.h"
#include "reports/lists/ui/ReportGrids.h"
#include "reports/lists/ui/WindowKeys.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/DialogButtons.h"
#include "shell/widgets/DateEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vc::lists {

TScopeReportForm::TScopeReportForm(const QString& caption, const QString& resultCaption, QList<Column> columns,
                                   QWidget* parent)
    : TReportConditionsForm(parent), m_columns(std::move(columns))
{
    setWindowTitle(caption);
    QWidget* conditions = nullptr;
    auto* cl = conditionsPage(m_pages, conditions);
    auto* g = new QGridLayout;
    const TScopeButtons scopeButtons = scopeFields(g, m_nameEdits, tr("Назва закладу"), 1);
    for (QLineEdit* name : m_nameEdits)
        name->installEventFilter(this);
    connect(scopeButtons.pick, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { pickScope(); }); });
    connect(scopeButtons.reset, &QPushButton::clicked, this, [this] { resetScope(); });
    g->addWidget(new QLabel(tr("Станом на:")), 5, 0);
    auto* dateBar = new QHBoxLayout;
    dateBar->addWidget(m_reportDate);
    dateBar->addStretch();
    g->addLayout(dateBar, 5, 1);
    g->setColumnStretch(1, 1);
    cl->addLayout(g);
    cl->addStretch();
    auto* buttons = new QHBoxLayout;
    AddBuildButtons(this, buttons, "btCreate", "sbCancelForm", "F2", [this] { Build(); }).ok->setDefault(true);
    cl->addLayout(buttons);
    m_pages->addTab(conditions, tr("Умови"));

    m_resultTab = new QWidget;
    m_resultTab->setObjectName(QStringLiteral("TabSheet2"));
    auto* rl = new QVBoxLayout(m_resultTab);
    m_resultBar = new QHBoxLayout;
    auto* print = new QPushButton(tr("Друк звіту"));
    print->setObjectName(QStringLiteral("SpeedButton4"));
    print->setToolTip(QStringLiteral("F11"));
    connect(print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintReport(); }); });
    m_resultBar->addWidget(print);
    m_resultBar->addStretch();
    rl->addLayout(m_resultBar);
    m_grid = new QTableWidget(0, int(m_columns.size()));
    setUpGrid(m_grid, "RxDBGrid1");
    QStringList titles;
    for (const Column& c : m_columns)
        titles << c.title;
    m_grid->setHorizontalHeaderLabels(titles);
    for (int i = 0; i < m_columns.size(); ++i)
        m_grid->horizontalHeaderItem(i)->setData(Qt::UserRole, QString::fromLatin1(m_columns[i].field));
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { sortBy(c); });
    rl->addWidget(m_grid, 1);
    m_pages->addTab(m_resultTab, resultCaption);
    m_pages->setTabVisible(1, false);

    setScope(TInstitutionScope::Of(m_institution));
    resize(760, 480);
}

void TScopeReportForm::setScope(const TInstitutionScope& scope)
{
    m_scope = scope;
    showScopeNames(scope, m_nameEdits, m_names);
}

void TScopeReportForm::pickScope()
{
    const TInstitutionKey at{m_scope.Region, m_scope.Group, m_scope.Territory, m_scope.Institution};
    if (!RunInstitutionPicker(m_scope.Region > 0 ? &at : nullptr))
        return;
    m_institution = RegisterState::instance().CurrentInstitution;
    setScope(TInstitutionScope::Of(m_institution));
}

void TScopeReportForm::resetScope()
{
    setScope(TInstitutionScope{});
}

bool TScopeReportForm::Build()
{
    m_pages->setTabVisible(1, false);
    if (!AcceptTypedDate(m_reportDate, tr("Станом на:")))
        return false;
    if (!m_reportDate->date().isValid()) {
        m_reportDate->setFocus();
        ShowError(tr("Необхідно вказати дату"));
        return false;
    }
    db::Database* database = mainConnection();
    if (!database)
        return false;
    {
        // the wait window while counting, hidden again also after a failure
        const WaitWindowScope wait(0);
        m_rows = Count(*database);
    }
    m_sortColumn = 0;
    m_ascending = true;
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    showRows();
    fitColumns(m_grid);
    m_pages->setTabVisible(1, true);
    m_pages->setCurrentWidget(m_resultTab);
    return true;
}

void TScopeReportForm::showRows()
{
    m_grid->setRowCount(0);
    m_grid->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r)
        for (int c = 0; c < m_columns.size(); ++c)
            m_grid->setItem(r, c, cell(m_rows[r].value(c), QString::fromLatin1(m_columns[c].field), false));
    if (!m_rows.isEmpty())
        m_grid->setCurrentCell(0, 0);
}

void TScopeReportForm::sortBy(int column)
{
    if (column < 0 || column >= m_columns.size() || m_rows.isEmpty())
        return;
    m_ascending = column == m_sortColumn ? !m_ascending : true;
    m_sortColumn = column;
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const QVariantList& a, const QVariantList& b) {
        const QPartialOrdering o = QVariant::compare(a.value(column), b.value(column));
        return m_ascending ? o == QPartialOrdering::Less : o == QPartialOrdering::Greater;
    });
    m_grid->horizontalHeader()->setSortIndicator(column, m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    showRows();
}

bool TScopeReportForm::PrintReport()
{
    if (m_rows.isEmpty())
        return false;
    const QString date = m_reportDate->date().toString(QStringLiteral("dd.MM.yyyy"));
    return printTold([&] {
        TMemoryGrid g = memoryGrid(m_grid);
        switch (ChooseExportApplication()) {
        case 1:
            return ExportGridToCalcTemplate(FirstDataRow(), g, TemplateName(), Footer(), date, m_names[0], m_names[1],
                                            m_names[2], m_names[3]);
        case 2:
            return ExportDatabaseFormation2Exel(FirstDataRow(), 0, g, TemplateName(), Footer(), date, m_names[0],
                                                m_names[1], m_names[2], m_names[3]);
        default:
            throw output::OfficeCancelled();
        }
    });
}

void TScopeReportForm::keyPressEvent(QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (RunWindowKey(this, e,
                     {{Qt::Key_F2, Qt::NoModifier,
                       [this] {
                           if (m_pages->currentIndex() == 0)
                               Build();
                       }},
                      {Qt::Key_F11, Qt::NoModifier, [this] {
                           if (m_pages->currentWidget() == m_resultTab)
                               PrintOnF11();
                       }}}))
        return;
    if (e->key() == Qt::Key_F1 && mods == Qt::ControlModifier && m_pages->currentIndex() == 0) {
        RunGuarded(this, [this] { pickScope(); });
        e->accept();
        return;
    }
    if (enterMovesOn(e))
        return;
    TReportConditionsForm::keyPressEvent(e);
}

// ---- "Довідка про склад військовозобов'язаних"

TListOfMilitaryPersons::TListOfMilitaryPersons(QWidget* parent)
    : TScopeReportForm(tr("Довідка про склад військовозобов'язаних"), tr("Довідка"),
                       {{"category", tr("Категорія")},
                        {"quantity", tr("Кількість")},
                        {"reserved", tr("Обмежено придатні")},
                        {"officers", tr("Офіцери")},
                        {"soldiers", tr("Рядові")}},
                       parent)
{
    setObjectName(QStringLiteral("TListOfMilitaryPersons"));
}

QList<QVariantList> TListOfMilitaryPersons::Count(db::Database& database)
{
    QList<QVariantList> rows;
    for (const TMilitaryPersonsRow& r : CountMilitaryPersons(database, Scope(), m_reportDate->date()))
        rows << QVariantList{r.category, r.quantity, r.reserved, r.officers, r.soldiers};
    return rows;
}

// ---- the database formation report

TZvitDatabaseFormation::TZvitDatabaseFormation(QWidget* parent)
    : TScopeReportForm(tr("Формування автоматизованої БД медичн., фармацевтичн. та науково-педагогічн. прац. "),
                       tr("Формування бази даних"),
                       {{"pp_nom", tr("№ п/п")},
                        {"pokaznik", tr("Показник")},
                        {"kilkist", tr("Кількість за реєстром кадрів")},
                        {"kilkist_shtat", tr("Кількість за штатним розписом")}},
                       parent)
{
    setObjectName(QStringLiteral("TZvitDatabaseFormation"));
    auto* table = new QPushButton(tr("Друк таблиці"));
    table->setObjectName(QStringLiteral("SpeedButton1"));
    table->setToolTip(QStringLiteral("F11"));
    connect(table, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintTable(); }); });
    m_resultBar->insertWidget(0, table);
}

QList<QVariantList> TZvitDatabaseFormation::Count(db::Database& database)
{
    QList<QVariantList> rows;
    for (const TDatabaseFormationRow& r : CountDatabaseFormation(database, Scope()))
        rows << QVariantList{r.ppNom, r.pokaznik, r.kilkist, r.kilkistShtat};
    return rows;
}

QString TZvitDatabaseFormation::Footer()
{
    db::Database* database = mainConnection();
    return database ? DatabaseFormationSignature(*database, Scope()) : QString();
}

bool TZvitDatabaseFormation::PrintTable()
{
    if (Rows().isEmpty())
        return false;
    return printTold([&] {
        TMemoryGrid g = memoryGrid(Grid());
        return ExportGridToSpreadsheet(g, nullptr, 0, tr("Звіт"));
    });
}

} // namespace vc::lists

#include "moc_ScopeReports.cpp"

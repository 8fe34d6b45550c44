#include "reports/lists/ui/ZvitShtatPodr.h"

#include "reports/output/export/SuiteChoice.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::lists {

TZvitShtatPodr::TZvitShtatPodr(QWidget* parent) : TReportConditionsForm(parent)
{
    setObjectName(QStringLiteral("TZvitShtatPodr"));
    setWindowTitle(tr("Звіти за штатним розписом"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    auto* top = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr(" Штатний розпис "));
    group->setObjectName(QStringLiteral("GroupBox4"));
    auto* form = new QFormLayout(group);
    m_endDate = new TDateEdit;
    m_endDate->setObjectName(QStringLiteral("EndDate"));
    m_view = new QComboBox;
    m_view->setObjectName(QStringLiteral("ReportViewMode"));
    m_view->addItems({tr("Звичайний звіт"), tr("Скорочений звіт"), tr("Розширений звіт"), tr("Розширений звіт 2")});
    m_diff = new QCheckBox(tr("Виводити доплату до мінімальної заробітної плати"));
    m_diff->setObjectName(QStringLiteral("DiffPayment"));
    m_summary = new QCheckBox(tr("Формувати підсумки"));
    m_summary->setObjectName(QStringLiteral("CommonSummary"));
    m_summary->setChecked(true);
    m_numbering = new QCheckBox(tr("Нумерація по підрозділам"));
    m_numbering->setObjectName(QStringLiteral("NumberBySubdivision"));
    m_numbering->setChecked(true);
    m_ownSheet = new QCheckBox(tr("Друкувати підсумки на різних аркушах"));
    m_ownSheet->setObjectName(QStringLiteral("SummaryOnOwnSheet"));
    m_groupBy = new QComboBox;
    m_groupBy->setObjectName(QStringLiteral("SummaryFormTypeBox"));
    m_groupBy->addItems({QStringLiteral("-"), tr("за типом медперсоналу"), tr("за типом медперс. та професіонали, фахівці та інш."),
                         tr("за типом медперс. та інші спеціалісти з вищою освітою")});
    m_groupPosts = new QCheckBox(tr("Згрупувати посади"));
    m_groupPosts->setObjectName(QStringLiteral("GroupPosts"));
    m_groupPosts->setEnabled(false);
    connect(m_groupBy, &QComboBox::currentIndexChanged, this, [this](int i) { m_groupPosts->setEnabled(i != 0); });
    m_printOnEachPage = new QComboBox;
    m_printOnEachPage->setObjectName(QStringLiteral("cmbPrintOnEachPage"));
    m_printOnEachPage->addItems({QString(), tr("шапку"), tr("номери стовпців")});
    m_printOnEachPage->setCurrentIndex(2);
    form->addRow(tr("Установа:"), m_institutionLabel);
    form->addRow(tr("Підрозділ"), subdivisionCombo(0));
    auto* dates = new QHBoxLayout;
    dates->addWidget(m_reportDate);
    dates->addWidget(new QLabel(tr("Дата закінчення періоду")));
    dates->addWidget(m_endDate);
    dates->addStretch();
    form->addRow(tr("Дата звіту"), dates);
    form->addRow(tr("Вид звіту:"), m_view);
    auto* grouping = new QHBoxLayout;
    grouping->addWidget(m_groupBy, 1);
    grouping->addWidget(m_groupPosts);
    form->addRow(tr("Групувати за:"), grouping);
    form->addRow(tr("Друкувати на кожній сторінці:"), m_printOnEachPage);
    auto* ticks = new QHBoxLayout;
    for (QCheckBox* c : {m_diff, m_summary, m_numbering, m_ownSheet})
        ticks->addWidget(c);
    form->addRow(ticks);
    auto* print = new QPushButton(tr("Штатний розпис"));
    print->setObjectName(QStringLiteral("SpeedButton8"));
    print->setToolTip(tr("Друк штатного розпису"));
    form->addRow(commandButtons("Button4", print, [this] { BuildStaffSchedule(); }, [this] { PrintStaffSchedule(); }));
    top->addWidget(group);
    m_grid = new QTableWidget;
    m_grid->setObjectName(QStringLiteral("RxDBGrid3"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    top->addWidget(m_grid, 1);
    if (const QDate today = m_reportDate->date(); today.isValid())
        m_endDate->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
    resize(1000, 540);
}

TStaffScheduleConditions TZvitShtatPodr::Conditions() const
{
    TStaffScheduleConditions c;
    c.subdivision = {m_institution, m_subdivision->currentData().toInt()};
    c.institutionName = m_institutionName;
    c.reportDate = m_reportDate->date();
    c.endDate = m_endDate->date();
    c.view = TStaffReportView(std::max(0, m_view->currentIndex()));
    c.diff = m_diff->isChecked();
    c.commonSummary = m_summary->isChecked();
    c.numberBySubdivision = m_numbering->isChecked();
    c.summaryOnOwnSheet = m_ownSheet->isChecked();
    c.groupBy = m_groupBy->currentIndex();
    c.groupPosts = m_groupPosts->isChecked();
    c.printOnEachPage = std::max(0, m_printOnEachPage->currentIndex());
    return c;
}

bool TZvitShtatPodr::BuildStaffSchedule()
{
    if (!conditionsGiven())
        return false;
    const TStaffScheduleConditions c = Conditions();
    staff::TPaymentReport report(staff::TPaymentReportType::prtStaff);
    SetUpStaffSchedule(report, c);
    m_rows = report.Execute();
    m_built = c;
    // the columns of the view's print, titled as the builder titles them
    const QStringList names = c.view == TStaffReportView::Ordinary || c.view == TStaffReportView::Short
                                  ? staff::StaffListColumns(c.view == TStaffReportView::Short, c.diff)
                                  : staff::StaffListReportColumns(c.view == TStaffReportView::Extended2, c.diff);
    const QStringList known = report.Columns();
    const QStringList captions = report.Captions();
    QStringList columns, titles;
    for (const QString& n : names) {
        if (n.isEmpty())
            continue;
        columns << n;
        titles << (n == QLatin1String("OKLAD_YEAR") ? FundPeriodCaption(c.reportDate, c.endDate)
                                                    : (known.contains(n) ? captions.at(known.indexOf(n)) : n));
    }
    m_grid->clear();
    m_grid->setColumnCount(int(columns.size()));
    m_grid->setHorizontalHeaderLabels(titles);
    m_grid->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r)
        for (int col = 0; col < columns.size(); ++col) {
            const QVariant v = staff::StaffListCell(m_rows[r], columns[col]);
            auto* item = new QTableWidgetItem(v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2) : v.toString());
            if (staff::IsStaffListBoldRow(m_rows[r])) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            m_grid->setItem(r, col, item);
        }
    m_grid->resizeColumnsToContents();
    for (int col = 0; col < m_grid->columnCount(); ++col)
        m_grid->setColumnWidth(col, std::min(m_grid->columnWidth(col), 320));
    return true;
}

void TZvitShtatPodr::PrintStaffSchedule()
{
    if (m_rows.isEmpty() && !BuildStaffSchedule())
        return;
    const int suite = ChooseExportApplication();
    if (suite != 0)
        lists::PrintStaffSchedule(m_rows, m_built, suite);
}

} // namespace vc::lists

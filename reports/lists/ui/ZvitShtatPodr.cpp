#include "reports/lists/ui/ZvitShtatPodr.h"

#include "core/connection/MainConnection.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Lookups.h"
#include "core/settings/ProgramTuning.h"
#include "core/state/RegisterState.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "reports/output/export/SuiteChoice.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/DateEdit.h"
#include "staff/StaffSql.h"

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

TZvitShtatPodr::TZvitShtatPodr(QWidget* parent) : TFParent(parent)
{
    setObjectName(QStringLiteral("TZvitShtatPodr"));
    setWindowTitle(tr("Звіти за штатним розписом"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    auto* top = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr(" Штатний розпис "));
    group->setObjectName(QStringLiteral("GroupBox4"));
    auto* form = new QFormLayout(group);
    m_institutionLabel = new QLabel;
    m_institutionLabel->setObjectName(QStringLiteral("InstitutionLabel"));
    m_institutionLabel->setWordWrap(true);
    m_subdivision = new QComboBox;
    m_subdivision->setObjectName(QStringLiteral("SubdivisionCombo"));
    m_subdivision->setMinimumContentsLength(30);
    m_subdivision->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_reportDate = new TDateEdit;
    m_reportDate->setObjectName(QStringLiteral("ReportDate"));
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
    form->addRow(tr("Установа:"), m_institutionLabel);
    form->addRow(tr("Підрозділ"), m_subdivision);
    auto* dates = new QHBoxLayout;
    dates->addWidget(m_reportDate);
    dates->addWidget(new QLabel(tr("Дата закінчення періоду")));
    dates->addWidget(m_endDate);
    dates->addStretch();
    form->addRow(tr("Дата звіту"), dates);
    form->addRow(tr("Вид звіту:"), m_view);
    auto* ticks = new QHBoxLayout;
    for (QCheckBox* c : {m_diff, m_summary, m_numbering, m_ownSheet})
        ticks->addWidget(c);
    form->addRow(ticks);
    auto* buttons = new QHBoxLayout;
    auto* build = new QPushButton(tr("Сформувати"));
    build->setObjectName(QStringLiteral("Button4"));
    auto* print = new QPushButton(tr("Штатний розпис"));
    print->setObjectName(QStringLiteral("SpeedButton8"));
    print->setToolTip(tr("Друк штатного розпису"));
    auto* close = new QPushButton(tr("Закрити"));
    close->setObjectName(QStringLiteral("bCancel"));
    buttons->addWidget(build);
    buttons->addWidget(print);
    buttons->addStretch();
    buttons->addWidget(close);
    form->addRow(buttons);
    top->addWidget(group);
    m_grid = new QTableWidget;
    m_grid->setObjectName(QStringLiteral("RxDBGrid3"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    top->addWidget(m_grid, 1);
    connect(build, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { BuildStaffSchedule(); }); });
    connect(print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintStaffSchedule(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    m_institution = RegisterState::instance().CurrentInstitution;
    if (!m_institution.IsEmpty())
        m_institutionName = GetInstitutionFullName(m_institution).trimmed();
    m_institutionLabel->setText(m_institutionName);
    if (db::Database* database = mainConnection()) {
        QDate today = GetSystemDate(*database);
        if (!today.isValid())
            today = QDate::currentDate();
        m_reportDate->setDate(today);
        m_endDate->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
    }
    RunGuarded(this, [this] { fillSubdivisions(); });
    resize(1000, 540);
}

void TZvitShtatPodr::fillSubdivisions()
{
    m_subdivision->clear();
    m_subdivision->addItem(QString(), 0);
    if (m_institution.IsEmpty())
        return;
    db::Database* database = mainConnection();
    if (!database)
        return;
    db::RunInTransaction(*database, [&](db::Transaction& tr) {
        db::Query q(*database, tr);
        q.prepare(QStringLiteral("select dic_podrazd_id, nazva from dic_podrazd where ") + staff::institutionWhere() +
                  QStringLiteral(" order by prioritet"));
        staff::bindParams(q, staff::institutionParams(m_institution));
        q.execute();
        while (q.next())
            m_subdivision->addItem(q.value(1).toString().trimmed(), q.value(0));
    }, db::TransactionParams::readOnly());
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
    // the summary has a sheet of its own only where there is a summary block
    c.summaryOnOwnSheet = m_ownSheet->isChecked();
    return c;
}

bool TZvitShtatPodr::BuildStaffSchedule()
{
    if (m_institution.IsEmpty()) {
        ShowWarning(tr("Необхідно вибрати установу!"));
        if (!RunInstitutionPicker(nullptr))
            return false;
        m_institution = RegisterState::instance().CurrentInstitution;
        m_institutionName = GetInstitutionFullName(m_institution).trimmed();
        m_institutionLabel->setText(m_institutionName);
        fillSubdivisions();
        return false;
    }
    if (!m_reportDate->date().isValid()) {
        m_reportDate->setFocus();
        ShowWarning(tr("Необхідно вказати дату звіту!"));
        return false;
    }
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

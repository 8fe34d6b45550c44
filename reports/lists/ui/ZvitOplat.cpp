#include "reports/lists/ui/ZvitOplat.h"

#include "core/rules/Money.h"
#include "office/export/SuiteChoice.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/WaitForm.h"
#include "staff/payments/PaymentByCategoryPrint.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::lists {

TZvitOplat::TZvitOplat(QWidget* parent) : TReportConditionsForm(parent)
{
    setObjectName(QStringLiteral("TZvitOplat"));
    setWindowTitle(tr("Звіти з оплати праці"));
    auto* top = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr(" Звід за тарифним розрядом "));
    auto* form = new QFormLayout(group);
    form->addRow(tr("Установа:"), m_institutionLabel);
    form->addRow(tr("Підрозділ"), subdivisionCombo(-1));
    form->addRow(tr("Дата звіту"), m_reportDate);
    auto* print = new QPushButton(tr(" Звід за тарифним розрядом "));
    print->setObjectName(QStringLiteral("SpeedButton7"));
    form->addRow(commandButtons("BuildGrades", print, [this] { BuildGradeSummary(); }, [this] { PrintGradeSummary(); }));
    top->addWidget(group);
    m_grid = new QTableWidget(0, 3);
    m_grid->setObjectName(QStringLiteral("GradeGrid"));
    m_grid->setHorizontalHeaderLabels({tr("Тарифний розряд"), tr("Кількість ставок"), tr("Фонд")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    top->addWidget(m_grid, 1);
    resize(700, 500);
}

bool TZvitOplat::BuildGradeSummary()
{
    if (!conditionsGiven())
        return false;
    TWaitForm* wait = TWaitForm::Instance();
    wait->SetProgressCount(4);
    wait->SetProgressParams(1, 0, 1);
    wait->Show();
    staff::TGradeFundResult result;
    try {
        result = staff::PaymentByCategory(m_institution, m_subdivision->currentData().toInt(), m_reportDate->date(),
                                          [wait](int done, int total) {
                                              wait->SetProgressParams(1, 0, total);
                                              wait->SetProgress(1, done);
                                              QCoreApplication::processEvents();
                                              return !wait->isCancel();
                                          });
    } catch (...) {
        wait->Close();
        throw;
    }
    wait->Close();
    if (result.Cancelled)
        return false;
    m_result = result;
    m_built = true;
    m_grid->setRowCount(int(m_result.Grades.size()));
    for (int r = 0; r < m_result.Grades.size(); ++r) {
        const staff::TGradeFund& g = m_result.Grades[r];
        const QString cells[] = {g.Grade > 0 ? QString::number(g.Grade) : QString(), NumberText(g.Rates), NumberText(g.Fund)};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(r, c, item);
        }
    }
    return true;
}

void TZvitOplat::PrintGradeSummary()
{
    if (!m_built && !BuildGradeSummary())
        return;
    const int suite = ChooseExportApplication();
    if (suite != 0)
        staff::PrintPaymentByCategory(m_result, m_institutionName, suite);
}

} // namespace vc::lists

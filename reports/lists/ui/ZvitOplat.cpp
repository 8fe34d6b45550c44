#include "reports/lists/ui/ZvitOplat.h"

#include "core/connection/MainConnection.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Lookups.h"
#include "core/rules/Money.h"
#include "core/settings/ProgramTuning.h"
#include "core/state/RegisterState.h"
#include "reports/output/export/SuiteChoice.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/WaitForm.h"
#include "staff/StaffSql.h"
#include "staff/payments/PaymentByCategoryPrint.h"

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

TZvitOplat::TZvitOplat(QWidget* parent) : TFParent(parent)
{
    setObjectName(QStringLiteral("TZvitOplat"));
    setWindowTitle(tr("Звіти з оплати праці"));
    auto* top = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr(" Звід за тарифним розрядом "));
    auto* form = new QFormLayout(group);
    m_institution = RegisterState::instance().CurrentInstitution;
    if (!m_institution.IsEmpty())
        m_institutionName = GetInstitutionFullName(m_institution).trimmed();
    auto* institution = new QLabel(m_institutionName);
    institution->setWordWrap(true);
    m_subdivision = new QComboBox;
    m_subdivision->setObjectName(QStringLiteral("SubdivisionCombo"));
    m_subdivision->setMinimumContentsLength(30);
    m_subdivision->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_subdivision->addItem(QString(), -1);
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("ReportDate"));
    form->addRow(tr("Установа:"), institution);
    form->addRow(tr("Підрозділ"), m_subdivision);
    form->addRow(tr("Дата звіту"), m_date);
    auto* buttons = new QHBoxLayout;
    auto* build = new QPushButton(tr("Сформувати"));
    build->setObjectName(QStringLiteral("BuildGrades"));
    auto* print = new QPushButton(tr(" Звід за тарифним розрядом "));
    print->setObjectName(QStringLiteral("SpeedButton7"));
    auto* close = new QPushButton(tr("Закрити"));
    close->setObjectName(QStringLiteral("bCancel"));
    buttons->addWidget(build);
    buttons->addWidget(print);
    buttons->addStretch();
    buttons->addWidget(close);
    form->addRow(buttons);
    top->addWidget(group);
    m_grid = new QTableWidget(0, 3);
    m_grid->setObjectName(QStringLiteral("GradeGrid"));
    m_grid->setHorizontalHeaderLabels({tr("Тарифний розряд"), tr("Кількість ставок"), tr("Фонд")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    top->addWidget(m_grid, 1);
    connect(build, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { BuildGradeSummary(); }); });
    connect(print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintGradeSummary(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    if (db::Database* database = mainConnection()) {
        const QDate today = GetSystemDate(*database);
        m_date->setDate(today.isValid() ? today : QDate::currentDate());
        if (!m_institution.IsEmpty())
            RunGuarded(this, [&] {
                db::RunInTransaction(*database, [&](db::Transaction& tr) {
                    db::Query q(*database, tr);
                    q.prepare(QStringLiteral("select dic_podrazd_id, nazva from dic_podrazd where ") + staff::institutionWhere() +
                              QStringLiteral(" order by prioritet"));
                    staff::bindParams(q, staff::institutionParams(m_institution));
                    q.execute();
                    while (q.next())
                        m_subdivision->addItem(q.value(1).toString().trimmed(), q.value(0));
                }, db::TransactionParams::readOnly());
            });
    }
    resize(700, 500);
}

bool TZvitOplat::BuildGradeSummary()
{
    if (m_institution.IsEmpty()) {
        ShowWarning(tr("Необхідно вибрати установу!"));
        return false;
    }
    if (!m_date->date().isValid()) {
        m_date->setFocus();
        ShowWarning(tr("Необхідно вказати дату звіту!"));
        return false;
    }
    TWaitForm* wait = TWaitForm::Instance();
    wait->SetProgressCount(4);
    wait->SetProgressParams(1, 0, 1);
    wait->Show();
    staff::TGradeFundResult result;
    try {
        result = staff::PaymentByCategory(m_institution, m_subdivision->currentData().toInt(), m_date->date(),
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

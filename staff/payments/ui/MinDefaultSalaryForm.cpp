#include "staff/payments/ui/MinDefaultSalaryForm.h"
#include "shell/forms/DialogButtons.h"

#include "core/db/DbError.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/objects/DefaultTransaction.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::staff {

namespace {

QString failureText(const std::exception& e)
{
    WriteLog(QString::fromUtf8(e.what()));
    return QString::fromUtf8(e.what());
}

} // namespace

TMinDefaultSalaryForm::TMinDefaultSalaryForm(const TInstitutionKey& institution, QWidget* parent)
    : TFParentEd(parent), m_institution(institution)
{
    setObjectName(QStringLiteral("TMinDefaultSalaryForm"));
    setWindowTitle(QCoreApplication::translate("vc::staff::TMinDefaultSalaryForm", "Мінімальна сума заробітної плати"));
    resize(640, 520);
    auto* layout = new QVBoxLayout(this);
    m_grid = new QTableWidget(0, 2, this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setHorizontalHeaderLabels({QCoreApplication::translate("vc::staff::TMinDefaultSalaryForm", "Назва посади"), QCoreApplication::translate("vc::staff::TMinDefaultSalaryForm", "Заробітна плата")});
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_grid->verticalHeader()->hide();
    m_grid->setAlternatingRowColors(true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    layout->addWidget(m_grid);
    const auto [ok, cancel] = AddDialogButtons(layout);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    load();
}

void TMinDefaultSalaryForm::load()
{
    try {
        db::RunInTransaction(requireMainConnection(), [&](db::Transaction& tr) { RecalcMinDefault(tr, m_institution, false); });
    } catch (const std::exception& e) {
        ShowError(QCoreApplication::translate("vc::staff::TMinDefaultSalaryForm", "Не вдалося встановити мінімальні суми за замовчуванням:") + QStringLiteral("\n") +
                  failureText(e));
    }
    try {
        db::Transaction tr(requireMainConnection(), db::TransactionParams::readOnly());
        tr.start();
        m_rows = LoadPostSalaries(tr, m_institution);
        tr.commit();
    } catch (const std::exception& e) {
        m_rows.clear();
        ShowError(QCoreApplication::translate("vc::staff::TMinDefaultSalaryForm", "Не вдалося прочитати мінімальні суми заробітної плати:") + QStringLiteral("\n") +
                  failureText(e));
    }
    m_grid->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        auto* name = new QTableWidgetItem(m_rows[i].PostName);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        m_grid->setItem(i, 0, name);
        // the amount with its kopecks: what is shown is what was loaded
        auto* amount = new QTableWidgetItem(m_rows[i].Loaded.rescaled(2).toString());
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setItem(i, 1, amount);
    }
}

bool TMinDefaultSalaryForm::EditedRows(QList<TPostMinSalary>& rows, int* badRow) const
{
    rows = m_rows;
    for (int i = 0; i < rows.size(); ++i) {
        const QString text = m_grid->item(i, 1) ? m_grid->item(i, 1)->text().trimmed() : QString();
        db::Decimal value;
        if (!db::Decimal::parse(text, &value) || value.units < 0) {
            if (badRow)
                *badRow = i;
            return false;
        }
        rows[i].Amount = value.rescaled(2);
    }
    return true;
}

bool TMinDefaultSalaryForm::Save()
{
    QList<TPostMinSalary> rows;
    int bad = -1;
    if (!EditedRows(rows, &bad)) {
        ShowError(QCoreApplication::translate("vc::staff::TMinDefaultSalaryForm", "Некоректне значення суми заробітної плати."));
        m_grid->setCurrentCell(bad, 1);
        return false;
    }
    try {
        db::RunInTransaction(requireMainConnection(), [&](db::Transaction& tr) { SavePostSalaries(tr, m_institution, rows); });
    } catch (const std::exception& e) {
        ShowError(QCoreApplication::translate("vc::staff::TMinDefaultSalaryForm", "Мінімальні суми не збережено:") + QStringLiteral("\n") + failureText(e));
        return false;
    }
    m_rows = rows;
    for (TPostMinSalary& r : m_rows)
        r.Loaded = r.Amount;
    return true;
}

void TMinDefaultSalaryForm::accept()
{
    // leaving the current cell ends an edit under way, keeping what was typed
    m_grid->setCurrentIndex(QModelIndex());
    if (Save())
        TFParentEd::accept();
}

void TMinDefaultSalaryForm::ShowForInstitution(QWidget* parent)
{
    const auto institution = MinDefaultInstitution();
    if (!institution) {
        ShowInfo(QCoreApplication::translate("vc::staff::TMinDefaultSalaryForm", "Спочатку виберіть заклад."));
        return;
    }
    TMinDefaultSalaryForm form(*institution, parent);
    form.exec();
}

void TMinDefaultSalaryForm::ApplyDefaults(QWidget* parent)
{
    Q_UNUSED(parent);
    const auto institution = MinDefaultInstitution();
    if (!institution) {
        ShowInfo(QCoreApplication::translate("vc::staff::TMinDefaultSalaryForm", "Спочатку виберіть заклад."));
        return;
    }
    try {
        TMinDefaultCount count;
        db::RunInTransaction(requireMainConnection(), [&](db::Transaction& tr) { count = RecalcMinDefault(tr, *institution, true); });
        ShowInfo(QCoreApplication::translate("vc::staff::TMinDefaultSalaryForm", "Мінімальну суму заробітної плати змінено в посадах: лікарів %1, середнього медперсоналу %2.")
                     .arg(count.Doctors)
                     .arg(count.Middle));
    } catch (const std::exception& e) {
        ShowError(QCoreApplication::translate("vc::staff::TMinDefaultSalaryForm", "Мінімальні суми не змінено:") + QStringLiteral("\n") + failureText(e));
    }
}

} // namespace vc::staff

#include "moc_MinDefaultSalaryForm.cpp"

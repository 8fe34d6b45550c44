#include "service/care/ui/ProlongAttestationWindow.h"
#include "shell/widgets/DateEdit.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/state/RegisterState.h"
#include "core/ui/GridRoutines.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace vc::care {

TContinueAttestationForm::TContinueAttestationForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ContinueAttestationForm"));
    setWindowTitle(tr("Подовження дати атестації"));
    m_institution = RegisterState::instance().CurrentInstitution;
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    m_date = NewDateBox(QDate::currentDate(), this);
    m_date->setObjectName(QStringLiteral("DateAttestation"));
    m_date->setCalendarPopup(true);
    form->addRow(tr("Подовжити дату атестації до:"), m_date);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("TypeMedPersonal"));
    form->addRow(tr("Тип мед. персоналу"), m_kind);
    if (TVellData* data = VellData()) {
        try {
            db::Database& d = data->pFIBDatabase();
            db::Transaction tr(d, db::TransactionParams::readOnly());
            for (const QVariantList& row :
                 db::SelectRows(tr, QStringLiteral("select dic_med_prac_id, nazva from dic_med_prac order by prioritet, dic_med_prac_id")))
                m_kind->addItem(row.at(1).toString(), row.at(0));
            tr.commit();
        } catch (const std::exception& e) {
            WriteLog(QStringLiteral("TContinueAttestationForm: ") + QString::fromUtf8(e.what()));
        }
    }
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("grResult"));
    m_grid->setColumnCount(9);
    m_grid->setHorizontalHeaderLabels({tr("Код"), tr("ПІБ"), tr("Підрозділ"), tr("Посада"), tr("Спеціальність"),
                                       tr("Категорія"), tr("Статус"), tr("Дата атестації"), tr("Термін дії атестації")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    m_grid->resizeColumnsToContents();
    layout->addWidget(m_grid, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* search = buttons->addButton(tr("Пошук"), QDialogButtonBox::ActionRole);
    search->setObjectName(QStringLiteral("bSearch"));
    m_run = buttons->addButton(tr("Виконати"), QDialogButtonBox::ActionRole);
    m_run->setObjectName(QStringLiteral("bOk"));
    m_run->setShortcut(QKeySequence(Qt::Key_F2));
    m_run->setEnabled(false);
    buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("bCancel"));
    // the result grid to the office program (nothing for an empty grid)
    QPushButton* print = buttons->addButton(tr("Друк"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("bPrint"));
    connect(print, &QPushButton::clicked, this, [this] { ExportTableToOffice(m_grid, 0); });
    connect(search, &QPushButton::clicked, this, [this] { Search(); });
    connect(m_run, &QPushButton::clicked, this, [this] { Execute(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // a new date or kind needs a new search first
    connect(m_date, &QDateEdit::dateChanged, this, [this] { m_run->setEnabled(false); });
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] { m_run->setEnabled(false); });
    resize(760, 460);
}

void TContinueAttestationForm::ShowInstance(QWidget* parent)
{
    TContinueAttestationForm window(parent);
    window.exec();
}

void TContinueAttestationForm::show(const QList<TProlongRow>& rows)
{
    m_grid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const TProlongRow& r = rows[i];
        const QStringList cells{QString::number(r.worker), r.fio, r.subdivision, r.post, r.speciality, r.category, r.status,
                                r.attestDate.toString(QStringLiteral("dd.MM.yyyy")), r.terminTo.toString(QStringLiteral("dd.MM.yyyy"))};
        for (int c = 0; c < cells.size(); ++c)
            m_grid->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
    m_grid->resizeColumnsToContents();
}

// Every query runs on the institution the user works in: without one the user is told so.
bool TContinueAttestationForm::institutionChosen()
{
    if (!m_institution.IsEmpty())
        return true;
    ShowWarning(tr("Необхідно вибрати установу!"));
    return false;
}

void TContinueAttestationForm::Search()
{
    TVellData* data = VellData();
    if (!data)
        return;
    if (!institutionChosen())
        return;
    if (m_kind->currentIndex() < 0)
        return;
    try {
        const QList<TProlongRow> rows =
            FindProlongation(data->pFIBDatabase(), m_institution, m_kind->currentData().toInt(), m_date->date());
        show(rows);
        m_run->setEnabled(!rows.isEmpty());
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

void TContinueAttestationForm::Execute()
{
    TVellData* data = VellData();
    if (!data || !institutionChosen())
        return;
    // the date between the two parts, the question on a line of its own
    QString question = tr("Знайдені записи з аттестації будуть подовжені до %1.\r\nВиконати процедуру подовження?")
                           .arg(m_date->date().toString(QStringLiteral("dd.MM.yyyy")));
    question.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!AskYesNo(question))
        return;
    m_run->setEnabled(false);
    try {
        show(RunProlongation(data->pFIBDatabase(), m_institution, m_kind->currentData().toInt(), m_date->date()));
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("Prolongation: ") + QString::fromUtf8(e.what()));
        ShowError(tr("Виникла помилка при подовженні атестації!") + QStringLiteral("\n") +
                  tr("Жодну атестацію не подовжено."));
    }
}

} // namespace vc::care

#include "moc_ProlongAttestationWindow.cpp"

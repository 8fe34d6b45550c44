#include "orders/ui/StaffOrderForms.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/Institution.h"
#include "core/state/RegisterState.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/DialogButtons.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::orders {

namespace {

TStaffOrdersForm::VacationEntry& vacationEntry() {
    static TStaffOrdersForm::VacationEntry entry;
    return entry;
}

TStaffOrdersForm::WorkerChoice& workerChoice() {
    static TStaffOrdersForm::WorkerChoice choice;
    return choice;
}

bool pickWorker(const TInstitutionKey& institution, TWorkerKey& worker, QWidget* parent) {
    if (workerChoice())
        return workerChoice()(institution, worker, parent);
    TWorkerSelectForm picker(parent);
    picker.Institution = institution;
    picker.InstitutionSet = true;
    if (picker.exec() != QDialog::Accepted || !picker.WorkerSet || picker.Worker.Worker <= 0)
        return false;
    worker = picker.Worker;
    return true;
}

} // namespace

// --- TStaffOrderForm

TStaffOrderForm::TStaffOrderForm(TStaffOrder& order, bool isNew, QWidget* parent) : TFParentEd(parent), m_order(order) {
    setObjectName(QStringLiteral("StaffOrderForm"));
    setWindowTitle(tr("Наказ"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_number = new QLineEdit(order.Number);
    m_number->setObjectName(QStringLiteral("NumberEdit"));
    m_number->setMaxLength(21);
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("DateEdit"));
    m_date->setDate(order.OrderDate);
    m_name = new QLineEdit(order.Name);
    m_name->setObjectName(QStringLiteral("NameEdit"));
    m_name->setMaxLength(256);
    m_template = new QComboBox;
    m_template->setObjectName(QStringLiteral("TemplateBox"));
    m_template->addItem(tr("Надати відпустку"));
    form->addRow(tr("Номер наказу"), m_number);
    form->addRow(tr("Дата"), m_date);
    form->addRow(tr("Опис наказу"), m_name);
    if (isNew)
        form->addRow(tr("Шаблон"), m_template);
    else
        m_template->hide();
    top->addLayout(form);
    const TDialogButtons buttons = AddDialogButtons(top);
    buttons.ok->setObjectName(QStringLiteral("bOk"));
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            if (!Save())
                return;
            if (m_store)
                m_store();
            accept();
        });
    });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, sizeHint().height());
}

bool TStaffOrderForm::Save() {
    if (!AcceptTypedDate(m_date))
        return false;
    m_order.Number = m_number->text().trimmed();
    m_order.OrderDate = m_date->date();
    m_order.Name = m_name->text().trimmed();
    return true;
}

bool TStaffOrderForm::OrderEdit(TStaffOrder& order, bool isNew, QWidget* parent, const std::function<void()>& store) {
    TStaffOrderForm window(order, isNew, parent);
    window.m_store = store;
    return window.exec() == QDialog::Accepted;
}

// --- TStaffOrdersForm

void TStaffOrdersForm::SetVacationEntry(VacationEntry entry) { vacationEntry() = std::move(entry); }
void TStaffOrdersForm::SetWorkerChoice(WorkerChoice choice) { workerChoice() = std::move(choice); }

TStaffOrdersForm::TStaffOrdersForm(db::Database& db, const TInstitutionKey& institution, QWidget* parent)
    : TFParent(parent), m_db(db), m_institution(institution) {
    setObjectName(QStringLiteral("StaffOrdersForm"));
    setWindowTitle(tr("Реєстр наказів"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    auto* top = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    top->setMenuBar(menu);
    const auto command = [this, menu](const QString& caption, const char* name, bool (TStaffOrdersForm::*run)()) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        menu->addAction(a);
        connect(a, &QAction::triggered, this, [this, run] { RunGuarded(this, [this, run] { (this->*run)(); }); });
        return a;
    };
    command(tr("Створити наказ"), "acCreateOrder", &TStaffOrdersForm::CreateOrder);
    command(tr("Видалити наказ"), "acDeleteOrder", &TStaffOrdersForm::DeleteOrder);
    m_grid = new QTableWidget(0, 3, this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setHorizontalHeaderLabels({tr("Номер"), tr("Дата наказу"), tr("Опис")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    top->addWidget(m_grid, 1);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { EditOrder(); }); });
    Reload();
    resize(720, 460);
}

void TStaffOrdersForm::ShowStaffOrders(db::Database& db, QWidget* parent) {
    TInstitutionKey institution = RegisterState::instance().CurrentInstitution;
    if (institution.IsEmpty())
        institution = TInstitutionUtil::GetDefaultInstitutionKey();
    TStaffOrdersForm window(db, institution, parent);
    window.exec();
}

void TStaffOrdersForm::Reload() {
    m_orders = TStaffOrder::List(m_db, m_institution);
    m_grid->setRowCount(int(m_orders.size()));
    for (int i = 0; i < m_orders.size(); ++i) {
        const TStaffOrder& o = m_orders[i];
        m_grid->setItem(i, 0, new QTableWidgetItem(o.Number));
        m_grid->setItem(i, 1, new QTableWidgetItem(o.OrderDate.isValid() ? o.OrderDate.toString(QStringLiteral("dd.MM.yyyy")) : QString()));
        m_grid->setItem(i, 2, new QTableWidgetItem(o.Name));
    }
    if (!m_orders.isEmpty() && m_grid->currentRow() < 0)
        m_grid->selectRow(0);
}

void TStaffOrdersForm::locate(const QString& id) {
    for (int i = 0; i < m_orders.size(); ++i)
        if (m_orders[i].Id == id) {
            m_grid->selectRow(i);
            return;
        }
}

const TStaffOrder* TStaffOrdersForm::current() const {
    const int row = m_grid->currentRow();
    return row >= 0 && row < m_orders.size() ? &m_orders[row] : nullptr;
}

bool TStaffOrdersForm::CreateOrder() {
    TStaffOrder order = TStaffOrder::Create(m_db);
    if (order.Id.isEmpty() || !TStaffOrderForm::OrderEdit(order, true, this))
        return false;
    TWorkerKey worker;
    if (!pickWorker(m_institution, worker, this))
        return false;
    if (!vacationEntry())
        return false;
    const int vacation = vacationEntry()(worker, order.Number, order.OrderDate, this);
    if (vacation <= 0)
        return false;
    const TStaffOrderLink link{TStaffOrderLink::Vacation, worker, vacation};
    order.Save(m_db, &link);
    Reload();
    locate(order.Id);
    return true;
}

bool TStaffOrdersForm::EditOrder() {
    const TStaffOrder* row = current();
    if (!row)
        return false;
    TStaffOrder order;
    if (!TStaffOrder::Load(m_db, row->Id, order))
        return false;
    const TStaffOrder before = order;
    // Only what was changed is written, and not over another workstation's change.
    if (!TStaffOrderForm::OrderEdit(order, false, this, [&] { order.Update(m_db, before); }))
        return false;
    Reload();
    locate(order.Id);
    return true;
}

bool TStaffOrdersForm::DeleteOrder() {
    const TStaffOrder* row = current();
    if (!row)
        return false;
    if (!AskYesNo(tr("Видалити наказ № %1 від %2?").arg(row->Number, row->OrderDate.toString(QStringLiteral("dd.MM.yyyy"))),
                  TMsgDlgBtn::mbNo))
        return false;
    const int at = m_grid->currentRow();
    TStaffOrder::Delete(m_db, row->Id);
    Reload();
    if (m_grid->rowCount() > 0)
        m_grid->selectRow(std::min(at, m_grid->rowCount() - 1));
    return true;
}

} // namespace vc::orders

#include "moc_StaffOrderForms.cpp"

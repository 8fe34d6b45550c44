#include "staff/payments/ui/SetPaymentForm.h"
#include "shell/forms/DialogButtons.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/PaySupplements.h"
#include "shell/widgets/DateEdit.h"
#include "staff/StaffPostPayments.h"
#include "staff/StaffSql.h"
#include "staff/ui/DictionaryCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vc::staff {

namespace {


} // namespace

TSetPaymentForm::TSetPaymentForm(TMassAction action, const QList<TWorkerKey>& workers, const QString& workerText,
                                 int staffRowId, const QString& postName, QWidget* parent)
    : TFParentEd(parent), m_action(action), m_workers(workers), m_staffRowId(staffRowId), m_postName(postName)
{
    build(workerText);
}

TSetPaymentForm::TSetPaymentForm(TMassAction action, const QList<TStaffKey>& rows, const QString& postText,
                                 QWidget* parent)
    : TFParentEd(parent), m_action(action), m_workersMode(false), m_rows(rows),
      m_staffRowId(rows.size() == 1 ? rows.first().Staff : 0), m_postName(postText)
{
    build(QString());
}

void TSetPaymentForm::build(const QString& workerText)
{
    const TMassAction action = m_action;
    setObjectName(QStringLiteral("TSetPaymentForm"));
    const bool adding = action == TMassAction::Add;
    setWindowTitle(adding ? QCoreApplication::translate("vc::staff::TSetPaymentForm", "Призначення оплат")
                          : action == TMassAction::Close ? QCoreApplication::translate("vc::staff::TSetPaymentForm", "Зняття оплат")
                                                         : QCoreApplication::translate("vc::staff::TSetPaymentForm", "Вилучення оплат"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    // where the kind goes: the staff rows and, when asked, the posts on them
    m_toStaff = new QCheckBox(adding ? QCoreApplication::translate("vc::staff::TSetPaymentForm", "в штатний розпис")
                                     : QCoreApplication::translate("vc::staff::TSetPaymentForm", "В штатному розписі"),
                              this);
    m_toStaff->setObjectName(QStringLiteral("cbToStaff"));
    m_toWorkers = new QCheckBox(adding ? QCoreApplication::translate("vc::staff::TSetPaymentForm", "в картки працівників")
                                       : QCoreApplication::translate("vc::staff::TSetPaymentForm", "В картках працівників"),
                                this);
    m_toWorkers->setObjectName(QStringLiteral("cbToWorkers"));
    m_toStaff->setChecked(!m_workersMode);
    m_toWorkers->setChecked(m_workersMode);
    if (!m_workersMode) {
        auto* targets = new QHBoxLayout;
        targets->addWidget(m_toStaff);
        targets->addWidget(m_toWorkers);
        form->addRow(adding ? QCoreApplication::translate("vc::staff::TSetPaymentForm", "Додавати:")
                            : QCoreApplication::translate("vc::staff::TSetPaymentForm", "Зняти"),
                     targets);
    } else {
        m_toStaff->hide();
        m_toWorkers->hide();
    }
    auto* worker = new QLineEdit(workerText, this);
    worker->setObjectName(QStringLiteral("eWorker"));
    worker->setReadOnly(true);
    if (m_workersMode)
        form->addRow(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Працівник"), worker);
    else
        worker->hide();
    m_post = new QLineEdit(this);
    m_post->setObjectName(QStringLiteral("ePost"));
    m_post->setReadOnly(true);
    form->addRow(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Посада"), m_post);
    m_allPosts = new QCheckBox(QCoreApplication::translate("vc::staff::TSetPaymentForm", "по всіх посадах"), this);
    m_allPosts->setObjectName(QStringLiteral("cbAllPosts"));
    const bool oneRow = m_workers.size() == 1 && m_staffRowId > 0;
    m_allPosts->setChecked(m_workersMode && !oneRow);
    m_allPosts->setEnabled(oneRow);
    if (m_workersMode)
        form->addRow(QString(), m_allPosts);
    else
        m_allPosts->hide();
    const auto showPost = [this] {
        m_post->setText(m_workersMode && m_allPosts->isChecked() ? m_allPosts->text() : m_postName);
    };
    connect(m_allPosts, &QCheckBox::toggled, this, showPost);
    showPost();

    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("cbType"));
    form->addRow(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Тип оплати"), m_type);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("cbKind"));
    form->addRow(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Вид оплати"), m_kind);
    m_percent = new QLineEdit(this);
    m_percent->setObjectName(QStringLiteral("ePercent"));
    if (action == TMassAction::Remove) {
        m_scope = new QComboBox(this);
        m_scope->setObjectName(QStringLiteral("cbScope"));
        m_scope->addItems({QCoreApplication::translate("vc::staff::TSetPaymentForm", "тільки записи без дати закінчення"),
                           QCoreApplication::translate("vc::staff::TSetPaymentForm", "всі діючі записи на задану дату"),
                           QCoreApplication::translate("vc::staff::TSetPaymentForm", "всі записи")});
        form->addRow(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Вилучення"), m_scope);
        m_percent->hide();
    } else {
        m_percent->setEnabled(adding);
        form->addRow(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Відсоток"), m_percent);
    }
    m_date = new TDateEdit(this);
    m_date->setObjectName(QStringLiteral("eDate"));
    m_date->setDate(PayWorkingDate());
    form->addRow(adding ? QCoreApplication::translate("vc::staff::TSetPaymentForm", "Дата призначення")
                        : QCoreApplication::translate("vc::staff::TSetPaymentForm", "Дата зняття"),
                 m_date);
    if (m_scope) {
        const auto dateUse = [this] { m_date->setEnabled(m_scope->currentIndex() == 1); };
        connect(m_scope, &QComboBox::currentIndexChanged, this, dateUse);
        dateUse();
    }
    m_endDate = new TDateEdit(this);
    m_endDate->setObjectName(QStringLiteral("eEndDate"));
    if (adding)
        form->addRow(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Дата зняття"), m_endDate);
    else
        m_endDate->hide();
    m_orderNumber = new QLineEdit(this);
    m_orderNumber->setObjectName(QStringLiteral("eOrderNumber"));
    m_orderDate = new TDateEdit(this);
    m_orderDate->setObjectName(QStringLiteral("eOrderDate"));
    if (action != TMassAction::Remove) {
        auto* order = new QHBoxLayout;
        order->addWidget(m_orderNumber);
        order->addWidget(new QLabel(QCoreApplication::translate("vc::staff::TSetPaymentForm", "дата"), this));
        order->addWidget(m_orderDate);
        form->addRow(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Наказ  №:"), order);
    } else {
        m_orderNumber->hide();
        m_orderDate->hide();
    }
    // the order belongs to the workers' rows
    const auto orderUse = [this] {
        m_orderNumber->setEnabled(m_toWorkers->isChecked());
        m_orderDate->setEnabled(m_toWorkers->isChecked());
    };
    connect(m_toWorkers, &QCheckBox::toggled, this, orderUse);
    orderUse();

    const auto [ok, cancel] = AddDialogButtons(layout);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    try {
        FillDictionaryCombo(m_type, QStringLiteral("select dic_tip_opl_id, nazva from dic_tip_opl order by dic_tip_opl_id"), {}, 0);
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        ShowError(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Не вдалося прочитати типи оплати:") + u'\n' +
                  QString::fromUtf8(e.what()));
    }
    connect(m_type, &QComboBox::currentIndexChanged, this, [this] { fillKinds(); });
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] { kindChosen(); });
    fillKinds();
}

void TSetPaymentForm::fillKinds()
{
    const int type = m_type->currentData().toInt();
    try {
        FillDictionaryCombo(m_kind,
                  QStringLiteral("select dic_opl_id, nazva from dic_opl where (dic_tip_opl_id = :t or 0 = :t) order by "
                                 "dic_opl_id"),
                  {{QStringLiteral("t"), type}}, 0);
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        ShowError(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Не вдалося прочитати види оплати:") + u'\n' +
                  QString::fromUtf8(e.what()));
    }
    m_percent->clear();
}

void TSetPaymentForm::kindChosen()
{
    const int kind = m_kind->currentData().toInt();
    if (kind <= 0 || m_action != TMassAction::Add)
        return;
    try {
        db::Transaction tr(requireMainConnection(), db::TransactionParams::readOnly());
        tr.start();
        const auto percent = scalarValue(tr, QStringLiteral("select procent from dic_opl where dic_opl_id = :k"),
                                         {{QStringLiteral("k"), kind}});
        tr.commit();
        const double category = m_workersMode || m_staffRowId <= 0 || m_rows.isEmpty()
                                    ? -1
                                    : StaffCategoryPercent(m_rows.first(), kind);
        m_percent->setText(category != -1 ? QString::number(category)
                           : percent && !isNullValue(*percent) ? QString::number(doubleValue(*percent))
                                                               : QString());
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }
}

TMassPaymentRequest TSetPaymentForm::Request() const
{
    TMassPaymentRequest r;
    r.Action = m_action;
    r.StaffRows = m_toStaff->isChecked();
    r.WorkerPosts = m_toWorkers->isChecked();
    r.Kind = m_kind->currentData().toInt();
    QString percent = m_percent->text().trimmed();
    percent.replace(u',', u'.');
    bool ok = false;
    r.Percent = percent.isEmpty() ? 0 : percent.toDouble(&ok);
    if (!percent.isEmpty() && !ok)
        r.Percent = -1; // refused by the check as an incorrect value
    r.Date = m_date->date();
    r.EndDate = m_endDate->date();
    r.OrderNumber = m_orderNumber->text();
    r.OrderDate = m_orderDate->date();
    if (m_scope)
        r.Scope = TRemoveScope(m_scope->currentIndex());
    r.AllPosts = m_allPosts->isChecked();
    r.StaffRowId = m_staffRowId;
    return r;
}

void TSetPaymentForm::focusField(const QString& field)
{
    if (field == QStringLiteral("place"))
        m_toStaff->setFocus();
    else if (field == QStringLiteral("kind"))
        m_type->setFocus();
    else if (field == QStringLiteral("percent"))
        m_percent->setFocus();
    else if (field == QStringLiteral("date"))
        m_date->setFocus();
    else if (field == QStringLiteral("order"))
        m_orderNumber->setFocus();
}

bool TSetPaymentForm::Save()
{
    const TMassPaymentRequest r = Request();
    const TMassCheck check = CheckMassPayment(r, m_workersMode);
    if (!check.ok()) {
        if (check.Information)
            ShowInfo(check.Message);
        else
            ShowError(check.Message);
        focusField(check.Field);
        return false;
    }
    if (r.Action == TMassAction::Remove &&
        !AskYesNo(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Записи з видом оплати '%1' будуть вилучені.\r\nПродовжити? ")
                      .arg(m_kind->currentText()),
                  TMsgDlgBtn::mbNo))
        return false;
    try {
        m_result = m_workersMode ? ApplyToWorkers(r, m_workers) : ApplyToStaffRows(r, m_rows);
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        ShowError(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Записи про оплату не змінено:") + u'\n' +
                  QString::fromUtf8(e.what()));
        return false;
    }
    if (r.Action == TMassAction::Add)
        ShowInfo(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Додано записів: %1; вже мали цей вид оплати: %2.")
                     .arg(m_result.Written)
                     .arg(m_result.Skipped));
    else
        ShowInfo(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Змінено записів: %1.").arg(m_result.Changed));
    return true;
}

void TSetPaymentForm::accept()
{
    if (Save())
        TFParentEd::accept();
}

bool TSetPaymentForm::ShowSetPayment(QWidget* parent, TMassAction action, const QList<TStaffKey>& rows,
                                     const QString& postText)
{
    if (rows.isEmpty()) {
        ShowInfo(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Необхідно вибрати посаду."));
        return false;
    }
    TSetPaymentForm form(action, rows, postText, parent);
    return form.exec() == QDialog::Accepted;
}

bool TSetPaymentForm::ShowSetWorkerPayment(QWidget* parent, TMassAction action, const QList<TWorkerKey>& workers,
                                           const QString& workerText, int staffRowId, const QString& postName)
{
    if (workers.isEmpty()) {
        ShowInfo(QCoreApplication::translate("vc::staff::TSetPaymentForm", "Необхідно вибрати працівника."));
        return false;
    }
    TSetPaymentForm form(action, workers, workerText, staffRowId, postName, parent);
    return form.exec() == QDialog::Accepted;
}

} // namespace vc::staff

#include "moc_SetPaymentForm.cpp"

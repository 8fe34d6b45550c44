#include "personnel/posts/ui/DismissalDialogs.h"
#include "shell/forms/DialogButtons.h"

#include "core/hooks/MessageDialog.h"
#include "core/settings/ProgramTuning.h"
#include "orders/LinkedOrderItem.h"
#include "orders/ui/OrderUtil.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/objects/WorkerSql.h"
#include "shell/widgets/DateEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vc::personnel {

namespace {

// The order number and date row and the OK / cancel buttons shared by both dialogs.
struct OrderRow {
    QLineEdit* number;
    TDateEdit* date;
};

OrderRow addOrderRow(QGridLayout* grid, int row, const QString& numberName, const QString& dateName) {
    grid->addWidget(new QLabel(QCoreApplication::translate("TFormZviln_Dek", "Наказ  №, дата")), row, 0);
    auto* number = new QLineEdit;
    number->setObjectName(numberName);
    number->setMaxLength(32);
    auto* date = new TDateEdit;
    date->setObjectName(dateName);
    auto* line = new QHBoxLayout;
    line->addWidget(number, 1);
    line->addWidget(date);
    auto* orderButton = new QPushButton(QCoreApplication::translate("TFormZviln_Dek", "Створити"));
    orderButton->setObjectName(QStringLiteral("OrderButton"));
    // The orders register is reached from the posts window; here the number and date are typed.
    orderButton->setEnabled(false);
    line->addWidget(orderButton);
    grid->addLayout(line, row, 1);
    return {number, date};
}

void addButtons(QDialog* dialog, QVBoxLayout* top, TFParent* form) {
    const auto [ok, cancel] = AddDialogButtons(top, QCoreApplication::translate("TFormZviln_Dek", "ОК"));
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog, form] {
        if (form->Save())
            dialog->accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

bool requireDate(TDateEdit* edit, const QString& message) {
    if (edit->date().isValid() && !edit->isWrong())
        return true;
    ShowError(message);
    edit->setFocus();
    return false;
}

QDate workingDateOf(db::Database& database) {
    const QDate d = GetSystemDate(database);
    return d.isValid() ? d : QDate::currentDate();
}

} // namespace

TFormZviln_Dek::TFormZviln_Dek(const TWorker& worker, Mode mode, const QDate& workingDate, QWidget* parent)
    : TFParentEd(parent), m_mode(mode) {
    setObjectName(QStringLiteral("FormZviln_Dek"));
    if (mode == Mode::Reinstatement)
        setWindowTitle(tr("Відновити на роботі ") + worker.Fio);
    else if (worker.Status == wsWorkingOnLeave)
        setWindowTitle(tr("Звільнення з діючих посад  ") + worker.Fio);
    else
        setWindowTitle(tr("Звільнення з роботи  ") + worker.Fio);
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* label = new QLabel(mode == Mode::Reinstatement ? tr("Дата відновлення") : tr("Дата звільнення"));
    label->setObjectName(QStringLiteral("Label__REG_KADR_RABOTA__PRIYIOM_DATE_OFF"));
    grid->addWidget(label, 0, 0);
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("DateEdit__REG_KADR_RABOTA__PRIYIOM_DATE_OFF"));
    m_date->setDate(workingDate);
    label->setBuddy(m_date);
    grid->addWidget(m_date, 0, 1, Qt::AlignLeft);
    const OrderRow order = addOrderRow(grid, 1, QStringLiteral("Edit__REG_KADR_RABOTA__NAKAZ_NOM0"),
                                       QStringLiteral("DateEdit__REG_KADR_RABOTA__NAKAZ_DATA0"));
    m_number = order.number;
    m_orderDate = order.date;
    top->addLayout(grid);
    addButtons(this, top, this);
    TrimOnExit(m_number);
}

QDate TFormZviln_Dek::date() const { return m_date->date(); }
TOrderRef TFormZviln_Dek::order() const { return {m_number->text().trimmed(), m_orderDate->date()}; }

bool TFormZviln_Dek::Save() {
    return requireDate(m_date, m_mode == Mode::Reinstatement ? tr("Необхідно заповнити дату відновлення.")
                                                              : tr("Необхідно заповнити дату звільнення."));
}

TFormZviln_Dek_Ext::TFormZviln_Dek_Ext(const TWorker& worker, const QDate& workingDate, QWidget* parent) : TFParentEd(parent) {
    setObjectName(QStringLiteral("FormZviln_Dek_Ext"));
    setWindowTitle(tr("Тимчасове звільнення  ") + worker.Fio);
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Дата звільнення")), 0, 0);
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("DiscardDate"));
    m_date->setDate(workingDate);
    grid->addWidget(m_date, 0, 1, Qt::AlignLeft);
    const OrderRow order = addOrderRow(grid, 1, QStringLiteral("OrderNumberEdit"), QStringLiteral("OrderDateEdit"));
    m_number = order.number;
    m_orderDate = order.date;
    m_partTime = new QCheckBox(tr("Тимчасово звільнити з сумісництва"));
    m_partTime->setObjectName(QStringLiteral("AddPostTempDiscardCheck"));
    grid->addWidget(m_partTime, 2, 1);
    top->addLayout(grid);
    addButtons(this, top, this);
    TrimOnExit(m_number);
}

QDate TFormZviln_Dek_Ext::date() const { return m_date->date(); }
TOrderRef TFormZviln_Dek_Ext::order() const { return {m_number->text().trimmed(), m_orderDate->date()}; }
bool TFormZviln_Dek_Ext::alsoPartTime() const { return m_partTime->isChecked(); }
bool TFormZviln_Dek_Ext::Save() { return requireDate(m_date, tr("Необхідно заповнити дату звільнення.")); }

bool ConfirmSubstitutes(const QString& fio, const QString& substitutesText) {
    if (substitutesText.isEmpty())
        return true;
    return MessageDialog(QCoreApplication::translate("TWorkerUtil", "При звільнені працівника ") + fio.trimmed() +
                             QStringLiteral("\n") + substitutesText +
                             QCoreApplication::translate("TWorkerUtil", "\nПродовжити?"),
                         TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) == mrYes;
}

bool DiscardWorkerCommand(db::Database& database, const TWorkerKey& key, QWidget* parent, const orders::TOrderItem* item) {
    if (!MayChangeWorkers())
        return false;
    TWorker worker;
    if (!worker.Load(database, key))
        return false;
    if (worker.Status == wsDismissed) {
        ShowInfo(QCoreApplication::translate("TWorkerUtil", "Працівника вже звільнено."));
        return false;
    }
    if ((worker.Status == wsAbsent || worker.Status == wsAbsentExternal || worker.Status == wsWorkingOnLeave) &&
        !ConfirmSubstitutes(worker.Fio, WorkerSubstitutesText(database, key)))
        return false;
    TFormZviln_Dek dialog(worker, TFormZviln_Dek::Mode::Dismissal, workingDateOf(database), parent);
    const bool byItem = item && item->Loaded();
    if (byItem) {
        // the order of the register: its number and date, no new order from here
        dialog.findChild<QLineEdit*>(QStringLiteral("Edit__REG_KADR_RABOTA__NAKAZ_NOM0"))->setText(item->Number());
        dialog.findChild<TDateEdit*>(QStringLiteral("DateEdit__REG_KADR_RABOTA__NAKAZ_DATA0"))->setDate(item->OrderDate());
        for (const char* name : {"Edit__REG_KADR_RABOTA__NAKAZ_NOM0", "DateEdit__REG_KADR_RABOTA__NAKAZ_DATA0"})
            dialog.findChild<QWidget*>(QString::fromLatin1(name))->setEnabled(false);
        dialog.findChild<QPushButton*>(QStringLiteral("OrderButton"))->hide();
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    TOrderRef order = dialog.order();
    if (byItem) {
        order = {item->Number(), item->OrderDate(), {}};
        orders::TOrderUtil::SetPostOrder(*item, order.links, QStringLiteral("0"));
    }
    return DiscardWorker(database, key, dialog.date(), order).done;
}

bool RecoverWorkerCommand(db::Database& database, const TWorkerKey& key, QWidget* parent) {
    if (!MayChangeWorkers())
        return false;
    TWorker worker;
    if (!worker.Load(database, key))
        return false;
    // The substitutes still working must leave first; the others' posts go without a rate, and
    // the question says so before the date is asked.
    const TRecoverySubstitutes substitutes = RecoverySubstitutes(database, key);
    if (!substitutes.refusal.isEmpty()) {
        ShowInfo(substitutes.refusal);
        return false;
    }
    if (!AskYesNo(QCoreApplication::translate("TWorkerUtil", "Відновити працівника ") + worker.Fio +
                  QCoreApplication::translate("TWorkerUtil", " на роботі?\r\n") + substitutes.withoutRate))
        return false;
    TFormZviln_Dek dialog(worker, TFormZviln_Dek::Mode::Reinstatement, workingDateOf(database), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const bool done = RecoverWorker(database, key, dialog.date(), dialog.order()).done;
    if (done)
        ShowInfo(QCoreApplication::translate("TWorkerUtil", "Працівника ") + worker.Fio +
                 QCoreApplication::translate("TWorkerUtil", " відновленно на роботі"));
    return done;
}

bool TemporarilyDiscardCommand(db::Database& database, const TWorkerKey& key, QWidget* parent) {
    if (!MayChangeWorkers())
        return false;
    TWorker worker;
    if (!worker.Load(database, key))
        return false;
    TFormZviln_Dek_Ext dialog(worker, workingDateOf(database), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return TemporarilyDiscardWorker(database, key, dialog.date(), dialog.order(), !dialog.alsoPartTime()).done;
}

} // namespace vc::personnel

#include "moc_DismissalDialogs.cpp"

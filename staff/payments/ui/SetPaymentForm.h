#pragma once
// Dialog "Оплата праці": gives one pay kind to the posts of a worker or of every worker of a list,
// or to one staff row or every row of a list (and, when asked, to the not-dismissed posts on
// them), ends it there or removes it. The request is checked first (its messages, the focus on the field
// concerned); then the whole walk is one transaction, and the user is told how many rows were
// added and how many places already held the kind.

#include "core/keys/Keys.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"
#include "staff/payments/MassPayment.h"

namespace vc::staff {

class TSetPaymentForm : public TFParentEd {
    Q_OBJECT
public:
    // `workers`: the worker of the caller's current row, or every worker of its list (then
    // `workerText` names the list and "по всіх посадах" is fixed). `staffRowId` and `postName`:
    // the staff row of the current post when the caller knows it (0: every post).
    TSetPaymentForm(TMassAction action, const QList<TWorkerKey>& workers, const QString& workerText, int staffRowId,
                    const QString& postName, QWidget* parent = nullptr);

    // Staff rows: the current row (`postText` its name) or every row of the caller's list.
    TSetPaymentForm(TMassAction action, const QList<TStaffKey>& rows, const QString& postText, QWidget* parent = nullptr);

    // Shows the dialog modally; true when it wrote.
    static bool ShowSetPayment(QWidget* parent, TMassAction action, const QList<TStaffKey>& rows,
                               const QString& postText);
    static bool ShowSetWorkerPayment(QWidget* parent, TMassAction action, const QList<TWorkerKey>& workers,
                                     const QString& workerText, int staffRowId = 0, const QString& postName = QString());

    bool Save() override;
    TMassPaymentRequest Request() const;
    const TMassResult& Result() const { return m_result; }

protected:
    void accept() override;

private:
    void build(const QString& workerText);
    void fillKinds();
    void kindChosen();
    void focusField(const QString& field);

    TMassAction m_action;
    bool m_workersMode = true;
    QList<TWorkerKey> m_workers;
    QList<TStaffKey> m_rows;
    QCheckBox* m_toStaff = nullptr;
    QCheckBox* m_toWorkers = nullptr;
    int m_staffRowId;
    QString m_postName;
    TMassResult m_result;
    QLineEdit* m_post = nullptr;
    QCheckBox* m_allPosts = nullptr;
    QComboBox* m_type = nullptr;
    QComboBox* m_kind = nullptr;
    QLineEdit* m_percent = nullptr;
    TDateEdit* m_date = nullptr;
    TDateEdit* m_endDate = nullptr;
    QComboBox* m_scope = nullptr;
    QLineEdit* m_orderNumber = nullptr;
    TDateEdit* m_orderDate = nullptr;
};

} // namespace vc::staff

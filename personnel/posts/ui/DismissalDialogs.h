#pragma once
// The dialogs that ask the date and order of a dismissal from work, a reinstatement and a
// temporary dismissal, and the commands that show them and run the worker operations.

#include "personnel/objects/Worker.h"
#include "personnel/posts/WorkerOperations.h"
#include "shell/forms/FormBases.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vc {
class TDateEdit;
namespace orders {
class TOrderItem;
}
} // namespace vc

namespace vc::personnel {

// Date and order of a dismissal from work or of a reinstatement.
class TFormZviln_Dek : public TFParentEd {
    Q_OBJECT
public:
    enum class Mode { Dismissal, Reinstatement };
    TFormZviln_Dek(const TWorker& worker, Mode mode, const QDate& workingDate, QWidget* parent = nullptr);

    QDate date() const;
    TOrderRef order() const;
    bool Save() override; // the date is required

private:
    Mode m_mode;
    TDateEdit* m_date;
    QLineEdit* m_number;
    TDateEdit* m_orderDate;
};

// Date and order of a temporary dismissal.
class TFormZviln_Dek_Ext : public TFParentEd {
    Q_OBJECT
public:
    TFormZviln_Dek_Ext(const TWorker& worker, const QDate& workingDate, QWidget* parent = nullptr);

    QDate date() const;
    TOrderRef order() const;
    // "Тимчасово звільнити з сумісництва" ticked: internal combinations become temporarily free
    // too instead of being left.
    bool alsoPartTime() const;
    bool Save() override;

private:
    TDateEdit* m_date;
    QLineEdit* m_number;
    TDateEdit* m_orderDate;
    QCheckBox* m_partTime;
};

// The commands of the posts window and the register: each checks the user's rights, shows its
// dialog and runs the operation in one transaction; true when it was carried out.
// The question before leaving when somebody stands in for the worker or the post: "При звільнені
// працівника <ПІБ>" with what happens to the substitutes, "Продовжити?" (default No). True when
// nobody stands in or the user goes on.
bool ConfirmSubstitutes(const QString& fio, const QString& substitutesText);
// With an order item of the register (an item's record editor), the dismissal is by that item:
// its number and date are shown and the posts left are linked to it.
bool DiscardWorkerCommand(db::Database& database, const TWorkerKey& worker, QWidget* parent = nullptr,
                          const orders::TOrderItem* item = nullptr);
bool RecoverWorkerCommand(db::Database& database, const TWorkerKey& worker, QWidget* parent = nullptr);
bool TemporarilyDiscardCommand(db::Database& database, const TWorkerKey& worker, QWidget* parent = nullptr);

} // namespace vc::personnel

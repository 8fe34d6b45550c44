#pragma once
// The dialogs that ask the date and order of a dismissal from work, a reinstatement and a
// temporary dismissal, and the commands that show them and run the worker operations.

#include "orders/LinkedOrderItem.h"
#include "personnel/objects/Worker.h"
#include "personnel/posts/WorkerOperations.h"
#include "personnel/workhistory/WorkBookEntries.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <optional>

namespace vc {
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
    // The typed order; with a kind picked in "Вид наказа", its group, type and kind as the
    // dismissal order's columns (DIC_GR_NAKAZ_ID0, DIC_GR_PITAN_ID0, DIC_TIP_DOGOV_ID0). With an
    // order item of the register, that item's number, date and links.
    TOrderRef order() const;
    // The date is required; a work-book entry written for another date moves to this one.
    bool Save() override;

    // The database the order kinds are picked from (the pick button does nothing without it).
    void SetDatabase(db::Database& database) { m_database = &database; }
    // The dismissal by an order item of the register: its kind, number and date shown, none of
    // them to be changed here. The item must outlive the dialog.
    void SetOrderItem(const orders::TOrderItem& item);
    // "Вид наказа": the kind picker (Ctrl+F1 in the kind's edit).
    void PickOrderKind();
    const orders::TDicOrderItem& OrderKind() const { return m_kind; }
    // "Запис в труд. кн." (dismissal from work only): the work-book entry of the main post's
    // dismissal, made from the post with this dialog's date and order (or the entry the book
    // already has for it) and edited in the entry editor. It is stored by the dismissal itself,
    // in place of the entry the dismissal would make; cancelling the dialog leaves nothing.
    void WriteBookEntry();
    // The entry written by "Запис в труд. кн." and its post; no entry when none was written.
    TDiscardBookEntry BookEntry() const;

private:
    TWorkerKey m_worker;
    int m_status = -1;
    QDate m_birthday;
    const orders::TOrderItem* m_item = nullptr;
    QLineEdit* m_bookText = nullptr;
    QPushButton* m_bookButton = nullptr;
    std::optional<TNWorkBookRecord> m_bookEntry;
    TPostKey m_bookPost;
    QDate m_bookDate; // the dismissal date the entry was written for
    Mode m_mode;
    TDateEdit* m_date;
    QLineEdit* m_number;
    TDateEdit* m_orderDate;
    QLineEdit* m_kindEdit = nullptr;
    QPushButton* m_kindButton = nullptr;
    orders::TDicOrderItem m_kind;
    db::Database* m_database = nullptr;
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

    // Reads the vacation kinds and the absence reasons offered.
    void LoadLists(db::Database& database);
    // "Надати відпустку" ticked: the vacation kind (DIC_VIDPUSTKA_VID_ID, 1 when none is chosen)
    // and its dates.
    bool grantsVacation() const;
    int vacationKind() const;
    QDate vacationBegin() const;
    QDate vacationEnd() const;
    // "Вказати причину відсутності" ticked (and no vacation): the absence with the fields shown
    // for its reason.
    bool recordsAbsence() const;
    TAbsenceInput absence() const;
    // The order item taken from the order register by "Створити" (not loaded when the number
    // and date were typed).
    orders::TOrderItem& orderItem() { return m_orderItem; }

private:
    void orderButtonClicked();
    void pickOrderKind();
    QLineEdit* m_orderKind = nullptr;
    orders::TOrderItem m_orderItem;
    QPushButton* m_orderButton = nullptr;
    TInstitutionKey m_institution;
    void vacationClicked();
    void absenceClicked();
    void recountVacationEnd();
    // The vacation kinds offered here, with `extraKind` (a kind picked from the dictionary) last.
    void fillVacationKinds(int extraKind);
    void pickVacationKind();
    void reasonChanged();

    db::Database* m_database = nullptr;
    TDateEdit* m_date;
    QLineEdit* m_number;
    TDateEdit* m_orderDate;
    QCheckBox* m_partTime;
    QCheckBox* m_vacation;
    QCheckBox* m_absence;
    QWidget* m_vacationPanel;
    QComboBox* m_vacationKind;
    QPushButton* m_vacationKindButton;
    TDateEdit* m_vacationBegin;
    TDateEdit* m_vacationEnd;
    QWidget* m_absencePanel;
    QComboBox* m_reason;
    TDateEdit* m_absenceFrom;
    TDateEdit* m_absenceTo;
    QLineEdit* m_locality;
    QLineEdit* m_destination;
    QLabel* m_reasonLabel;
    QLineEdit* m_reasonText;
    QLineEdit* m_docNumber;
    TDateEdit* m_docDate;
    QComboBox* m_diseaseCategory;
    QLineEdit* m_diseaseEdrpou;
    QLineEdit* m_diseaseZaklad;
    QComboBox* m_paid;
    QList<QWidget*> m_tripFields;
    QList<QWidget*> m_sickFields;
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

#pragma once
// The staff orders' windows: the register "Реєстр наказів" of the current institution ("Створити
// наказ", "Видалити наказ", a double click edits) and the order window "Наказ" (number, date,
// description and, for a new order, the template "Надати відпустку"). A new order chooses a worker
// and enters the vacation it grants; the order is stored with its link only when the vacation
// was stored.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "orders/StaffOrder.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <functional>

namespace vc::orders {

class TStaffOrderForm : public TFParentEd {
    Q_OBJECT
public:
    TStaffOrderForm(TStaffOrder& order, bool isNew, QWidget* parent = nullptr);
    // Shows the window; true when "Зберегти" wrote the fields into the order.
    // `store`, when given, stores the order once "Зберегти" has written the fields into it; a
    // store that fails (raising) is told and keeps the window open with what was typed.
    static bool OrderEdit(TStaffOrder& order, bool isNew, QWidget* parent, const std::function<void()>& store = {});
    bool Save() override;

private:
    TStaffOrder& m_order;
    QLineEdit* m_number;
    TDateEdit* m_date;
    QLineEdit* m_name;
    QComboBox* m_template;
    std::function<void()> m_store;
};

class TStaffOrdersForm : public TFParent {
    Q_OBJECT
public:
    // Enters a new vacation of the worker for a staff order (its number and date preset); answers
    // the stored vacation's identifier, 0 when nothing was stored. Set by the vacations.
    using VacationEntry = std::function<int(const TWorkerKey& worker, const QString& number, const QDate& date, QWidget* parent)>;
    static void SetVacationEntry(VacationEntry entry);
    // Chooses the worker of a new order within the institution; false when none was chosen. The
    // worker picker unless replaced.
    using WorkerChoice = std::function<bool(const TInstitutionKey& institution, TWorkerKey& worker, QWidget* parent)>;
    static void SetWorkerChoice(WorkerChoice choice);

    TStaffOrdersForm(db::Database& db, const TInstitutionKey& institution, QWidget* parent = nullptr);
    static void ShowStaffOrders(db::Database& db, QWidget* parent);

    QTableWidget* Grid() const { return m_grid; }
    const QList<TStaffOrder>& Orders() const { return m_orders; }
    void Reload();
    // "Створити наказ": true when an order was stored.
    bool CreateOrder();
    // Double click: the current order's number, date and description.
    bool EditOrder();
    // "Видалити наказ": after the question (default No), the order with its links.
    bool DeleteOrder();

private:
    void locate(const QString& id);
    const TStaffOrder* current() const;

    db::Database& m_db;
    TInstitutionKey m_institution;
    QList<TStaffOrder> m_orders;
    QTableWidget* m_grid;
};

} // namespace vc::orders

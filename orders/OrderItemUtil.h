#pragma once
// What the record editors and the worker operations ask of order items: the item a stored record
// is linked to, whether a record was entered by an order, the key of an item, and the record
// editors an item's kind names (its FORMS list: "Посада", "Відпустка", "Переведення",
// "Атестація", "Оплата", "ЗняттяОплати", "Кваліфікація", "Відрядження", "Звільнення",
// "Прізвище"). The editors belong to the personnel subsystems: they register themselves here
// under those names and open for a worker with the item as the order of the new record.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "orders/LinkedOrderItem.h"
#include "orders/OrderItem.h"

#include <functional>

class QWidget;

namespace vc::orders {

class TOrderItemUtil {
public:
    // Opens the editor of one FORMS entry for the worker with the item; true when it stored
    // something.
    using Editor = std::function<bool(TOrderItem& item, const TWorkerKey& worker, QWidget* parent)>;
    static void RegisterEditor(const QString& formsEntry, Editor editor);
    static bool HasEditor(const QString& formsEntry);

    // Opens, for the worker, every editor the item's kind names, in the order of its FORMS list;
    // entries are compared whole and with their letter case, unknown ones are passed over. True
    // when any editor reported success; false for an empty list.
    static bool ShowEditForms(TOrderItem& item, const TWorkerKey& worker, QWidget* parent);

    // The item's key; eight zeros for none.
    static TOrderItemKey GetOrderItemKey(const TOrderItem* item);
    // The item row exists.
    static bool ExistsOrder(db::Database& db, const TInstitutionKey& institution, int group, int order, int paragraph,
                            int item);

    // Loads into `item` the item the current row of `ds` is linked to through the four link
    // columns named in `fields` ("DIC_GR_NAKAZ_ID;REG_NAKAZ_ID;REG_NAKAZ_TXT_ID;REG_NAKAZ_TXT_P_ID"),
    // within the row's institution. False for other than four names or a row that names no item.
    static bool GetOrder(TOrderItem& item, const db::DataSet& ds, const QString& fields);
    // The stored row (not a new one) was entered by an order: its four link columns `fields`
    // exist and none of their stored values is empty or -1.
    static bool IsOrderSet(const db::DataSet* ds, const QString& fields);
};

// The order item of the personnel register's worker picker (IOrderItem) backed by a stored item.
class TRegisterOrderItem : public IOrderItem {
public:
    explicit TRegisterOrderItem(TOrderItem& item) : m_item(item) {}
    QString ActionCode() const override { return m_item.DicOrderItem().Action(); }
    void SetReasonText(const QString& text) override { m_item.SetReasonText(text); }
    bool SaveWithText(const TWorkerKey& worker) override { return m_item.SaveWithText(worker.Worker); }
    bool ShowEditForms(const TWorkerKey& worker, QWidget* parent) override {
        return TOrderItemUtil::ShowEditForms(m_item, worker, parent);
    }
    bool SaveText() override { return m_item.SaveText(); }
    void Reset() override { m_item.Reset(); }

private:
    TOrderItem& m_item;
};

} // namespace vc::orders

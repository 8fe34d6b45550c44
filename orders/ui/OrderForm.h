#pragma once
// "Накази": the register of the personnel orders of one institution. Three linked lists: the
// order groups, the orders of the chosen group and the items of the chosen order, with a filter
// panel below. From it orders are made, edited, signed, printed and deleted, and items made,
// edited, merged and deleted. In selection mode (asked for by a record editor's order button) the
// window hands back an existing item or the order in which a new item is to be made.

#include "core/keys/Keys.h"
#include "orders/LinkedOrderItem.h"
#include "orders/OrderLists.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <memory>

namespace vc::orders {

class TOrderForm : public TFParent {
    Q_OBJECT
public:
    // Register mode over the current institution (or the default one).
    explicit TOrderForm(db::Database& db, QWidget* parent = nullptr);
    ~TOrderForm() override;

    // Selection mode on the caller's order object (its institution is listed); `forms` narrows
    // the groups to those whose kinds open one of those record editors.
    void SetSelectionMode(TOrder& order, const QStringList& forms);
    int FormAction() const { return m_formAction; }

    TInstitutionKey Institution() const { return m_institution; }
    TOrder& Order() { return *m_orderPtr; }
    // The item chosen in selection mode (nullptr: an order was chosen, or nothing).
    TOrderItem* SelectedItem() const { return m_selected.get(); }

    void LoadRegistries();
    void LoadOrders();
    void LoadOrderItems();
    void ApplyFilters();
    void ClearFilters();
    void UpdateActionStates();
    // The commands act on the items while the items grid has the focus, else on the orders.
    void SetItemAction(bool items);
    bool ItemAction() const { return m_itemAction; }

    // "Новий наказ", "Новий пункт наказу", edit (F4), delete (F8), "Перегляд пункту", "Вибрати",
    // "Друк наказу", "Об'єднати пункти", "Зберегти текст".
    void NewOrder();
    void NewItem();
    void EditCommand();
    void DeleteCommand();
    void ViewItem();
    void SelectCommand();
    void PrintOrder();
    void MergeItems();
    void SaveItemText();
    // "Змінити установу": another institution chosen in the institution register; the lists are
    // then those of that institution.
    void ChangeInstitution();
    // The lists for another institution (what "Змінити установу" does after the choice).
    void SetInstitution(const TInstitutionKey& institution);
    // "По всіх наказах": while ticked, the groups and orders are narrowed to those with an item
    // that the typed paragraph, note and surname texts match (nothing narrowed while they are
    // empty).
    void SetAllOrders(bool on);
    // A click on a grid's title: sorted on that column, the second click on the same column
    // reverses the direction.
    void SortGrid(QTableWidget* grid, int column);

    QTableWidget* RegistryGrid() const { return m_registryGrid; }
    QTableWidget* OrdersGrid() const { return m_ordersGrid; }
    QTableWidget* ItemsGrid() const { return m_itemsGrid; }
    // Moves the cursor of a list to the row of the key (false when it is not listed).
    bool LocateGroup(int group);
    bool LocateOrder(int order);
    bool LocateItem(int paragraph, int item);
    int CurrentGroup() const;
    int CurrentOrder() const;
    // The item row under the cursor (nullptr: none).
    const TOrderItemRow* CurrentItemRow() const;
    QAction* Command(const QString& name) const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void updateMergeCommand();
    void build();
    void setCaption();
    void groupChanged();
    void orderChanged();
    bool loadCurrentOrder();
    bool storeOrder();
    void autoFilter();
    TOrderListFilter orderFilter() const;
    bool itemMatches(const QString& paragraphName, const QString& text) const;
    bool itemTextsTyped() const;
    void fillGroups();
    void fillOrders();
    void fillItems();
    void sortGroups();
    void sortOrders();
    void sortItems();
    void restoreLastPosition();

    db::Database& m_db;
    TInstitutionKey m_institution;
    TOrder m_ownOrder;
    TOrder* m_orderPtr;
    std::unique_ptr<TOrderItem> m_selected;
    int m_formAction = 0;
    QStringList m_forms;
    bool m_itemAction = false;
    bool m_loading = false;

    QList<TOrderGroupRow> m_groups;
    QList<TOrderRow> m_orders;
    QList<TOrderItemRow> m_items; // shown (filtered)
    QList<TInstitutionItemRow> m_allItems; // "По всіх наказах" ticked: the institution's items
    struct SortState {
        int column = 0;
        bool ascending = true;
    };
    SortState m_groupSort, m_orderSort, m_itemSort;
    // The group and order under the cursor when the window was last closed.
    QString m_lastGroup, m_lastOrder;

    QToolBar* m_toolbar;
    QTableWidget* m_registryGrid;
    QTableWidget* m_ordersGrid;
    QTableWidget* m_itemsGrid;
    QSpinBox* m_numberFrom;
    QSpinBox* m_numberTo;
    TDateEdit* m_dateFrom;
    TDateEdit* m_dateTo;
    QComboBox* m_signed;
    QLineEdit* m_paragraph;
    QLineEdit* m_note;
    QLineEdit* m_lastName;
    QCheckBox* m_editEnding;
    QCheckBox* m_auto;
    QCheckBox* m_allOrders;
};

} // namespace vc::orders

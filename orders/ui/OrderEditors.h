#pragma once
// The small windows of the orders: the order's number, date, signature and note ("Реєстр
// наказів"), the order-kind picker ("Вид наказу"), the editor of the item texts of one order
// (its caption "Наказ №..."), and the order items of one worker ("Наказ").

#include "core/keys/Keys.h"
#include "orders/LinkedOrderItem.h"
#include "orders/OrderKinds.h"
#include "orders/OrderLists.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <functional>

namespace vc::orders {

// "Реєстр наказів": the head of an order. "Зберегти" writes the fields into the order and
// then runs the caller's store, if one is set: a store that fails (it tells the user why) keeps
// the window open with what was typed. An order without items cannot be signed; the number is
// a whole number, alone or followed by the group's abbreviation as the order shows it.
class TFormReg_NakazEd : public TFParentEd {
    Q_OBJECT
public:
    explicit TFormReg_NakazEd(TOrder& order, QWidget* parent = nullptr);
    bool Save() override;
    void SetStore(std::function<bool()> store) { m_store = std::move(store); }

private:
    TOrder& m_order;
    std::function<bool()> m_store;
    QString m_shownNumber;
    QLineEdit* m_number;
    TDateEdit* m_date;
    QComboBox* m_sign;
    QLineEdit* m_note;
};

// "Вид наказу": the order kinds with their groups and types. As a picker (selectMode): the
// kinds (not the placeholders "-") of one group or of all, only those whose FORMS names one of
// the given record editors when any are given. As the dictionary (from the main menu): also the
// types without kinds, with "Новий", "Копія", "Змінити" and "Вилучити".
class TDicOrderItemsForm : public TFParent {
    Q_OBJECT
public:
    TDicOrderItemsForm(db::Database& db, int group, const QStringList& forms, QWidget* parent = nullptr,
                       bool selectMode = true);
    // Shows the picker positioned on `kind` (when set); on OK the chosen kind is loaded into it.
    static bool SelectKind(db::Database& db, TDicOrderItem& kind, const QStringList& forms, int group, QWidget* parent);
    // The dictionary window of every group.
    static void ShowDictionary(db::Database& db, QWidget* parent);

    QTableWidget* Grid() const { return m_grid; }
    QTreeWidget* Tree() const { return m_tree; }
    bool SelectMode() const { return m_selectMode; }
    // Narrows the list by the filter panel (each text as FilterTextMatches compares it) and the
    // usage, then rebuilds the tree.
    void ApplyFilter();
    // "Скасувати фільтр": every filter control emptied.
    void ClearFilter();
    // "Фільтрувати за значенням": the value under the cursor (the current column of the table,
    // or the node of the tree) into its filter control, then the filter.
    void FilterByValue();
    // "Дерево" / "Таблиця".
    void SetTreeView(bool tree);
    bool TreeView() const;
    // "Друк": the rows shown, into a spreadsheet.
    bool Print();
    // "Вибрати": true (the window closes with OK) when the current row is a kind.
    bool Choose();
    // "Новий", "Копія", "Змінити", "Вилучити" of the dictionary; true when something was stored.
    bool NewKind();
    bool CopyKind();
    bool EditKind();
    bool DeleteKind();
    // The chosen kind's key.
    int Group() const { return m_chosen[0]; }
    int Type() const { return m_chosen[1]; }
    int Kind() const { return m_chosen[2]; }
    void Locate(int group, int type, int kind);

private:
    struct Row {
        int group, type, kind;
        QStringList cells;
        QString forms;
        QVariant ratio;
        TDicOrderKindLine line;
    };
    void reload();
    bool currentKey(int key[3]) const;
    bool runEditor(TDicOrderKindRow& row, bool asNew);
    void rebuildTree();
    void treeNodeChosen();
    void fillFilterLists(int from);
    const Row* rowOfKey(int group, int type, int kind) const;

    db::Database& m_db;
    int m_group;
    QStringList m_forms;
    bool m_selectMode;
    bool m_filtering = false;
    QList<Row> m_rows;
    QList<const Row*> m_shown;
    QTableWidget* m_grid;
    QTreeWidget* m_tree;
    QStackedWidget* m_views;
    QPushButton* m_viewButton;
    QComboBox* m_groupFilter;
    QComboBox* m_typeFilter;
    QComboBox* m_subTypeFilter;
    QLineEdit* m_name;
    QLineEdit* m_kzotFilter;
    QLineEdit* m_textFilter;
    QComboBox* m_usage;
    QPlainTextEdit* m_sample;
    int m_chosen[3] = {-1, -1, -1};
};

// The editor of the item texts of one order: the item's text and basis, stepping through the
// items; "Зберегти" stores every changed item in one transaction. The texts of a signed order
// are shown but not stored.
class TOrderItemForm : public TFParentEd {
    Q_OBJECT
public:
    TOrderItemForm(TOrderItem& item, QWidget* parent = nullptr);
    // Shows a loaded item modally in the editor (a copy of it, read afresh). An item that is not
    // loaded shows nothing.
    static void Show(const TOrderItem& item, QWidget* parent);

    // The current item's paragraph and item numbers.
    int CurrentParagraph() const;
    int CurrentItem() const;
    void First();
    void Prior();
    void Next();
    void Last();
    // "&Шаблон": the generated text of the item at the caret of the item text.
    void InsertTemplate();
    // "Номер": the next number of the basis list.
    void InsertNumber();
    // Inserts at the caret, after a space unless the caret follows a blank or starts the text.
    static void InsertAtCaret(const QString& text, QPlainTextEdit* memo);
    // "Текст" / "Підстава": a text of the ending or basis dictionary at the caret of the item
    // text / the basis.
    void PickEndingText();
    void PickBasisText();
    // "Дата": the date field's date and "р." into the memo entered last.
    void InsertDate();
    // The workers offered in the worker strip: `ids`, and `add` chosen (when above 0).
    void SetWorkers(const QList<int>& ids, int add = 0);
    // The phrase of the phrase box's line `choice` for the chosen worker.
    QString WorkerPhrase(int choice);
    // "Додати" of the worker strip: the phrase into the memo entered last.
    void AddWorkerPhrase();
    // The acting-duties sentence (the second "Додати"): the item's first worker absent (during a
    // vacation or an absence, as the duty box says), the chosen worker acting, each half rendered
    // from the settings' text (the built-in one while it is blank), then the pay clause or
    // ", без змін посадового окладу.".
    QString DutySentence();
    QComboBox* DutyBox() const { return m_dutyBox; }
    QCheckBox* WithPayBox() const { return m_withPay; }
    QComboBox* WorkerBox() const { return m_workerBox; }
    QComboBox* PhraseBox() const { return m_phraseBox; }
    QCheckBox* WithNumberBox() const { return m_withNumber; }
    TDateEdit* ApplicationDate() const { return m_date; }
    QPlainTextEdit* TextMemo() const { return m_text; }
    QPlainTextEdit* BasisMemo() const { return m_basis; }
    // Whether a text was changed since the window was shown.
    bool Changed();
    bool Save() override;
    void reject() override;

private:
    struct Row {
        int paragraph, item;
        QString text, basis;          // as shown and edited
        QString storedText, storedBasis;
    };
    struct WorkerRow {
        int id = 0;
        QString fio, surname, name, patronymic, post, subdivision;
        bool woman = false;
    };
    void showCurrent();
    void storeCurrent();
    void moveTo(int row);
    QPlainTextEdit* lastMemo() const;
    bool eventFilter(QObject* watched, QEvent* e) override;

    TOrderItem& m_item;
    TOrder m_order;
    QList<Row> m_rows;
    int m_current = -1;
    bool m_closing = false;
    QLabel* m_label;
    QPlainTextEdit* m_text;
    QPlainTextEdit* m_basis;
    QSpinBox* m_number;
    QPushButton* m_first;
    QPushButton* m_prior;
    QPushButton* m_next;
    QPushButton* m_last;
    QPushButton* m_ok;
    QPushButton* m_edit;
    TDateEdit* m_date;
    QComboBox* m_workerBox;
    QComboBox* m_phraseBox;
    QCheckBox* m_withNumber;
    QPushButton* m_addPhrase;
    QComboBox* m_dutyBox;
    QCheckBox* m_withPay;
    QPushButton* m_addDuty;
    QList<WorkerRow> m_workers;
    bool m_basisLast = false; // the basis memo was entered last
};

// "Наказ": the order items of one worker; Enter or a double click opens the item.
class TFormNakaz_Kadr : public TFParent {
    Q_OBJECT
public:
    TFormNakaz_Kadr(db::Database& db, const TWorkerKey& worker, QWidget* parent = nullptr);
    QTableWidget* Grid() const { return m_grid; }
    const QList<TWorkerOrderRow>& Rows() const { return m_rows; }
    // Opens the item of the current row in the item editor.
    void OpenCurrent();
    // A title click: the rows ordered by the column, descending when it was the column already
    // ordered ascending.
    void SortBy(int column);
    // "Друк (F11)": the rows as listed, into a spreadsheet.
    bool Print();

private:
    void showRows();
    int m_sortColumn = -1;
    bool m_descending = false;
    db::Database& m_db;
    TWorkerKey m_worker;
    QList<TWorkerOrderRow> m_rows;
    QTableWidget* m_grid;
};

} // namespace vc::orders

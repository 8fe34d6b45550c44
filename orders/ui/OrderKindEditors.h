#pragma once
#include <utility>
// The editors of the order-kind dictionary: the kind editor "Вид наказу" (its group and type,
// name, labour-code article, work-book entry, what the item does, how often it is used, the item
// text template, the record editors it opens and their fixed values, the sample, the default
// ending and basis); the type editor "Тип наказу" is in OrderTypeEditor.h.

#include "orders/DicOrderItem.h"
#include "orders/OrderKinds.h"
#include "orders/ui/OrderTypeEditor.h"
#include "shell/forms/FormBases.h"
#include "shell/framework/TableListForm.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::orders {

// A record picked in the list window lent under `listClass` (or the list of its description).
TPickResult PickFromDictionary(const QString& listClass, const QString& start, QWidget* parent);

class TDicOrderItemForm : public TFParentEd {
    Q_OBJECT
public:
    // `row` holds the kind to edit (or the group and type of a new one); `newItem` stores it
    // under a new code even when it was read from a stored kind (a copy).
    TDicOrderItemForm(db::Database& db, TDicOrderKindRow& row, bool newItem, QWidget* parent = nullptr);
    // Edits a stored kind, or makes a new one (item <= 0) or a copy; true when stored, the
    // stored key then in `row`.
    static bool Edit(db::Database& db, TDicOrderKindRow& row, bool newItem, QWidget* parent);

    bool Save() override;
    // "Додати": the chosen editor name as a new line of the forms.
    void AddForm();
    // "Вибрати поле" (Ctrl+F1 in the text): the placeholder around the caret (or a new one at the
    // caret) chosen in the field picker; the table and column chosen are offered next time.
    void SelectField();
    // The placeholder around `caret` in `text`: its start and length (-1 when the caret is in
    // none: the nearest bracket before it is not "[" or no "]" follows).
    static std::pair<int, int> PlaceholderAt(const QString& text, int caret);
    QPlainTextEdit* TextMemo() const { return m_text; }
    // "..." of the group and the type (a new kind only): their dictionaries as pickers.
    void PickGroup();
    void PickType();
    // "Таблиця": a table's name appended to the text; "Поле": a table, then one of its columns,
    // appended as a placeholder "[TABLE.FIELD]".
    void AppendTable();
    void AppendField();

private:
    void fillTypes(int group, int type);
    static void chooseCode(QComboBox* box, int code, const QString& name);
    void appendToText(const QString& text);
    QToolButton* m_groupButton = nullptr;
    QToolButton* m_typeButton = nullptr;
    QString m_lastTable = QStringLiteral("REG_KADR_PD"), m_lastField;

    db::Database& m_db;
    TDicOrderKindRow& m_row;
    bool m_new;
    TCodeNames m_basis, m_endings;
    QLineEdit* m_code;
    QComboBox* m_group;
    QComboBox* m_type;
    QLineEdit* m_name;
    QLineEdit* m_kzot;
    QLineEdit* m_trud;
    QComboBox* m_action;
    QComboBox* m_usage;
    QPlainTextEdit* m_text;
    QPlainTextEdit* m_forms;
    QComboBox* m_formName;
    QPlainTextEdit* m_parameters;
    QPlainTextEdit* m_sample;
    QComboBox* m_ending;
    QComboBox* m_reason;
    QPushButton* m_ok;
};

} // namespace vc::orders

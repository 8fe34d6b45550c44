#pragma once
// The type editor of the order kinds, "Тип наказу": opened by the order types' list and by the
// order window's kinds.

#include "core/db/Forward.h"
#include "orders/OrderKinds.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QList>

namespace vc::orders {

class TDicOrderParagraph;

// "Тип наказу": a type's code, its text in orders and its list name, and its parent type.
// "Зберегти" writes the values into the type and stores it; a refusal is told and keeps the
// window open with what was typed.
class TDicOrderParagraphForm : public TFParentEd {
    Q_OBJECT
public:
    TDicOrderParagraphForm(db::Database& db, TDicOrderParagraph& paragraph, QWidget* parent = nullptr);
    bool Save() override;

private:
    db::Database& m_db;
    TDicOrderParagraph& m_paragraph;
    QList<kinds::TTypeChoice> m_parents;
    QLineEdit* m_code;
    QLineEdit* m_text;
    QLineEdit* m_name;
    QComboBox* m_parent;
};

} // namespace vc::orders

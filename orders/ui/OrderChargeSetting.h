#pragma once
// "Виконання обов'язків": the editor of the three acting-duties texts of the order item editor
// (during a vacation, during an absence, the pay clause), with the built-in texts ("Шаблон") and
// the worker placeholders in a case ("Додати поле"). The settings window opens it.
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

namespace vc::orders {

class TOrderChargeSettingForm : public TFParentEd {
    Q_OBJECT
public:
    explicit TOrderChargeSettingForm(QWidget* parent = nullptr);
    // Shows the editor on the three texts; on "Зберегти" they take the edited texts (true),
    // otherwise they stay.
    static bool EditText(QString& atext, QString& atext2, QString& atext3, QWidget* parent = nullptr);
    // The placeholder "Додати поле" makes of a field line and a case line (empty without a field).
    static QString Placeholder(int field, int grammaticalCase);

    void SetTexts(const QStringList& texts);
    QStringList Texts() const { return m_texts; }
    // "Шаблон": the chosen text's built-in text as a new line.
    void AddDefault();
    // "Додати поле": the placeholder at the caret.
    void AddField();
    QListWidget* TemplateList() const { return m_list; }
    QPlainTextEdit* TemplateMemo() const { return m_memo; }
    QComboBox* FieldBox() const { return m_field; }
    QComboBox* CaseBox() const { return m_case; }
    bool Save() override { return true; }

private:
    void storeMemo();
    QStringList m_texts{QString(), QString(), QString()};
    QListWidget* m_list;
    QPlainTextEdit* m_memo;
    QComboBox* m_field;
    QComboBox* m_case;
    bool m_loading = false;
};

} // namespace vc::orders

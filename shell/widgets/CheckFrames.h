#pragma once
// Criterion frames: a check box that switches one input on and off (a text, a list choice, a
// number range or a date range). The universal report places many of them on its criteria pages
// and reads them when it builds its selection.
#include "shell/widgets/WidgetClasses.h"

#include <QFrame>

namespace vc {

class TCheckFrame : public QFrame {
    Q_OBJECT
public:
    QCheckBox* CheckBox1() const { return m_check; }
    // The inputs and labels follow the check box: enabled and white when ticked, disabled and
    // grey when not.
    void CheckBox1Click();
    // Empties the inputs (number ranges go back to their minimum and maximum).
    virtual void ClearValue() = 0;
    // The colour of the inputs of an unticked frame.
    static QColor DisabledColor();

protected:
    explicit TCheckFrame(QWidget* parent);
    void addInput(QWidget* input);
    void addLabel(QLabel* label);
    void finish();

private:
    QCheckBox* m_check;
    QList<QWidget*> m_inputs;
    QList<QWidget*> m_labels;
};

class TCheck_Edit : public TCheckFrame {
    Q_OBJECT
public:
    explicit TCheck_Edit(QWidget* parent = nullptr);
    QLineEdit* Edit1() const { return m_edit; }
    void ClearValue() override;

private:
    QLineEdit* m_edit;
};

class TCheck_ComboBox : public TCheckFrame {
    Q_OBJECT
public:
    explicit TCheck_ComboBox(QWidget* parent = nullptr);
    QComboBox* ComboBox1() const { return m_combo; }
    void ClearValue() override;

private:
    QComboBox* m_combo;
};

class TCheck_RxSpinEdit : public TCheckFrame {
    Q_OBJECT
public:
    explicit TCheck_RxSpinEdit(QWidget* parent = nullptr);
    QSpinBox* RxSpinEdit1() const { return m_from; }
    QSpinBox* RxSpinEdit2() const { return m_to; }
    QLabel* Label1() const { return m_l1; }
    QLabel* Label2() const { return m_l2; }
    void ClearValue() override;

private:
    QLabel* m_l1;
    QLabel* m_l2;
    QSpinBox* m_from;
    QSpinBox* m_to;
};

class TCheck_DateEdit : public TCheckFrame {
    Q_OBJECT
public:
    explicit TCheck_DateEdit(QWidget* parent = nullptr);
    TDateEdit* DateEdit1() const { return m_from; }
    TDateEdit* DateEdit2() const { return m_to; }
    void ClearValue() override;

private:
    TDateEdit* m_from;
    TDateEdit* m_to;
};

} // namespace vc

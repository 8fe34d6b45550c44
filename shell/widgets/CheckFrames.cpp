#include "shell/widgets/CheckFrames.h"

#include "shell/widgets/DateEdit.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace vc {

TCheckFrame::TCheckFrame(QWidget* parent) : QFrame(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    m_check = new QCheckBox(this);
    m_check->setObjectName(QStringLiteral("CheckBox1"));
    row->addWidget(m_check);
    connect(m_check, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
}

QColor TCheckFrame::DisabledColor() { return QColor(0xE8, 0xE7, 0xE3); }

void TCheckFrame::addInput(QWidget* input) {
    m_inputs.append(input);
    layout()->addWidget(input);
}

void TCheckFrame::addLabel(QLabel* label) {
    m_labels.append(label);
    layout()->addWidget(label);
}

void TCheckFrame::finish() { CheckBox1Click(); }

void TCheckFrame::CheckBox1Click() {
    const bool on = m_check->isChecked();
    for (QWidget* l : m_labels)
        l->setEnabled(on);
    for (QWidget* w : m_inputs) {
        w->setEnabled(on);
        QPalette p = w->palette();
        p.setColor(QPalette::Base, on ? QApplication::palette().color(QPalette::Base) : DisabledColor());
        w->setPalette(p);
    }
}

TCheck_Edit::TCheck_Edit(QWidget* parent) : TCheckFrame(parent) {
    setObjectName(QStringLiteral("Check_Edit"));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("Edit1"));
    addInput(m_edit);
    finish();
}

void TCheck_Edit::ClearValue() { m_edit->clear(); }

TCheck_ComboBox::TCheck_ComboBox(QWidget* parent) : TCheckFrame(parent) {
    setObjectName(QStringLiteral("Check_ComboBox"));
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("ComboBox1"));
    m_combo->setEditable(true);
    addInput(m_combo);
    finish();
}

void TCheck_ComboBox::ClearValue() {
    m_combo->setCurrentIndex(-1);
    m_combo->setEditText(QString());
}

TCheck_RxSpinEdit::TCheck_RxSpinEdit(QWidget* parent) : TCheckFrame(parent) {
    setObjectName(QStringLiteral("Check_RxSpinEdit"));
    m_l1 = new QLabel(tr("з"), this);
    m_l1->setObjectName(QStringLiteral("Label1"));
    m_from = new QSpinBox(this);
    m_from->setObjectName(QStringLiteral("RxSpinEdit1"));
    m_from->setRange(0, 999999);
    m_l2 = new QLabel(tr("по"), this);
    m_l2->setObjectName(QStringLiteral("Label2"));
    m_to = new QSpinBox(this);
    m_to->setObjectName(QStringLiteral("RxSpinEdit2"));
    m_to->setRange(0, 999999);
    m_to->setValue(999999);
    addLabel(m_l1);
    addInput(m_from);
    addLabel(m_l2);
    addInput(m_to);
    finish();
}

void TCheck_RxSpinEdit::ClearValue() {
    m_from->setValue(m_from->minimum());
    m_to->setValue(m_to->maximum());
}

TCheck_DateEdit::TCheck_DateEdit(QWidget* parent) : TCheckFrame(parent) {
    setObjectName(QStringLiteral("Check_DateEdit"));
    auto* l1 = new QLabel(tr("з"), this);
    l1->setObjectName(QStringLiteral("Label1"));
    m_from = new TDateEdit(this);
    m_from->setObjectName(QStringLiteral("DateEdit1"));
    auto* l2 = new QLabel(tr("по"), this);
    l2->setObjectName(QStringLiteral("Label2"));
    m_to = new TDateEdit(this);
    m_to->setObjectName(QStringLiteral("DateEdit2"));
    addLabel(l1);
    addInput(m_from);
    addLabel(l2);
    addInput(m_to);
    finish();
}

void TCheck_DateEdit::ClearValue() {
    m_from->clearDate();
    m_to->clearDate();
}

} // namespace vc

#include "moc_CheckFrames.cpp"

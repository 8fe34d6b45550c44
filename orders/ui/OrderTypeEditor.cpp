#include "orders/ui/OrderTypeEditor.h"

#include "core/hooks/MessageDialog.h"
#include "orders/DicOrderItem.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/DialogButtons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vc::orders {

TDicOrderParagraphForm::TDicOrderParagraphForm(db::Database& db, TDicOrderParagraph& paragraph, QWidget* parent)
    : TFParentEd(parent), m_db(db), m_paragraph(paragraph) {
    setObjectName(QStringLiteral("DicOrderParagraphForm"));
    setWindowTitle(tr("Тип наказу"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_code = new QLineEdit(paragraph.Paragraph() >= 0 ? QString::number(paragraph.Paragraph()) : QString());
    m_code->setObjectName(QStringLiteral("CodeEdit"));
    m_code->setMaxLength(9);
    m_text = new QLineEdit(paragraph.Name());
    m_text->setObjectName(QStringLiteral("TextEdit"));
    m_text->setMaxLength(1000);
    m_name = new QLineEdit(paragraph.FullName());
    m_name->setObjectName(QStringLiteral("NameEdit"));
    m_name->setMaxLength(1000);
    m_parent = new QComboBox;
    m_parent->setObjectName(QStringLiteral("ParentBox"));
    m_parent->addItem(QStringLiteral("-"));
    m_parents = kinds::ParentTypes(db, paragraph.Registry(), paragraph.Paragraph());
    for (const auto& p : m_parents)
        m_parent->addItem(p.name, p.id);
    form->addRow(tr("Код"), m_code);
    form->addRow(tr("Текст в наказі"), m_text);
    form->addRow(tr("Назва"), m_name);
    form->addRow(tr("Тип наказу"), m_parent);
    top->addLayout(form);
    const TDialogButtons buttons = AddDialogButtons(top);
    buttons.ok->setObjectName(QStringLiteral("bOk"));
    const auto parentChosen = [this] {
        const int at = m_parent->currentIndex();
        if (at > 0) {
            m_text->setText(m_parents.at(at - 1).text);
            m_text->setEnabled(false);
        } else {
            m_text->setEnabled(true);
        }
    };
    const int at = m_parent->findData(paragraph.Parent());
    if (paragraph.Parent() > 0 && at > 0) {
        m_parent->setCurrentIndex(at);
        parentChosen();
    }
    connect(m_parent, &QComboBox::currentIndexChanged, this, parentChosen);
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            if (Save())
                accept();
        });
    });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, sizeHint().height());
}

bool TDicOrderParagraphForm::Save() {
    bool ok = false;
    const int code = m_code->text().trimmed().toInt(&ok);
    if (!ok || code <= 0) {
        ShowError(tr("'%1' не є цілим числом").arg(m_code->text()));
        m_code->setFocus();
        return false;
    }
    const int previous = m_paragraph.Paragraph();
    m_paragraph.SetParagraph(code);
    m_paragraph.SetName(m_text->text().trimmed());
    m_paragraph.SetFullName(m_name->text().trimmed());
    m_paragraph.SetParent(-1);
    if (const int at = m_parent->currentIndex(); at > 0) {
        m_paragraph.SetParent(m_parents.at(at - 1).id);
        m_paragraph.SetName(m_parents.at(at - 1).text);
    }
    if (!m_paragraph.CanSave()) {
        m_paragraph.SetParagraph(previous);
        ShowWarning(tr("Неможливо зберегти!!!\nВид наказу з таким кодом вже існує. Введіть інший код"));
        m_code->setFocus();
        return false;
    }
    if (m_paragraph.NameTaken()) {
        m_paragraph.SetParagraph(previous);
        ShowError(tr("Запис із вказаною назвою вже присутній у довіднику"));
        m_text->setFocus();
        return false;
    }
    // Stored here, so that a refusal keeps the window open with what was typed.
    if (!m_paragraph.Save()) {
        ShowError(m_paragraph.LastError().isEmpty() ? tr("Тип наказу не збережено") : m_paragraph.LastError());
        return false;
    }
    return true;
}

} // namespace vc::orders

#include "moc_OrderTypeEditor.cpp"

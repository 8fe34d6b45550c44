#pragma once
// The archive's password in an exchange window: a row of its caption and a field of hidden text
// named "ePassword".
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace vc::service {

// Adds the row to `layout` (the caption `caption`, the field after it taking the width); the field.
inline QLineEdit* AddArchivePasswordRow(QWidget* parent, QBoxLayout* layout, const QString& caption)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(caption, parent);
    auto* password = new QLineEdit(parent);
    password->setObjectName(QStringLiteral("ePassword"));
    password->setEchoMode(QLineEdit::Password);
    label->setBuddy(password);
    row->addWidget(label);
    row->addWidget(password, 1);
    layout->addLayout(row);
    return password;
}

} // namespace vc::service

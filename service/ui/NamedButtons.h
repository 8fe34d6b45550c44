#pragma once
// The check boxes and radio buttons of the service windows: each made with its text and the name
// the window's settings and tests know it by, ticked from the start where asked.
#include <QString>
#include <QWidget>

namespace vc::service {

template <class Button>
Button* NamedButton(const QString& text, const QString& name, QWidget* parent, bool checked = false)
{
    auto* button = new Button(text, parent);
    button->setObjectName(name);
    if (checked)
        button->setChecked(true);
    return button;
}

} // namespace vc::service

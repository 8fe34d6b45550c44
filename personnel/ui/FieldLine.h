#pragma once
// A line of a personnel window's form: a field and what stands after it (its buttons, a date).
#include <QHBoxLayout>
#include <QWidget>

#include <initializer_list>

namespace vc::personnel {

// The field takes the width that the widgets after it leave.
inline QHBoxLayout* FieldLine(QWidget* field, std::initializer_list<QWidget*> after) {
    auto* line = new QHBoxLayout;
    line->addWidget(field, 1);
    for (QWidget* w : after)
        line->addWidget(w);
    return line;
}

} // namespace vc::personnel

#pragma once
// The buttons of the work-history windows: a named push button with its key as a hint, and the
// editor's row of "save" and "cancel" on the right.

#include <QBoxLayout>
#include <QPushButton>
#include <QString>

namespace vc::personnel {

inline QPushButton* namedButton(const QString& text, const QString& name, const QString& hint = {}) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

// Adds `ok` and `cancel`, right-aligned, as the last row of `layout`.
inline void addButtonRow(QBoxLayout* layout, QPushButton* ok, QPushButton* cancel) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

} // namespace vc::personnel

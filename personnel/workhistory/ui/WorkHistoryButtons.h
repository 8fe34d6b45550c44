#pragma once
// A named push button of the work-history windows, with its key as a hint.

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

} // namespace vc::personnel

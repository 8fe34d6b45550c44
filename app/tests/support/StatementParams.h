#pragma once
// The parameters of the tests' statements put together.

#include <QVariantMap>

namespace vc::apptest {

// `base` with `more` added (a name both hold takes the value of `more`).
inline QVariantMap WithParams(QVariantMap base, const QVariantMap& more)
{
    base.insert(more);
    return base;
}

} // namespace vc::apptest

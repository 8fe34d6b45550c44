#pragma once
// An institution's key as the values of a statement's named parameters.
#include "core/keys/Keys.h"

#include <QString>
#include <QVariantMap>

namespace vc {

// The four parts of `k` under ":r", ":g", ":t" and ":u", with the values of `more`.
inline QVariantMap InstitutionKeyMap(const TInstitutionKey& k, const QVariantMap& more = {}) {
    QVariantMap m = more;
    m.insert(QStringLiteral("r"), k.Region);
    m.insert(QStringLiteral("g"), k.Group);
    m.insert(QStringLiteral("t"), k.Territory);
    m.insert(QStringLiteral("u"), k.Institution);
    return m;
}

} // namespace vc

#include "core/keys/Keys.h"

namespace vc {

QString keyText(const TInstitutionKey& k) {
    return QStringLiteral("(%1, %2, %3, %4)").arg(k.Region).arg(k.Group).arg(k.Territory).arg(k.Institution);
}

QString keyText(const TSubdivisionKey& k) {
    return QStringLiteral("(%1, %2)").arg(keyText(k.Institution)).arg(k.Subdivision);
}

QString keyText(const TWorkerKey& k) {
    return QStringLiteral("(%1, %2)").arg(keyText(k.Institution)).arg(k.Worker);
}

QString keyText(const TViyskomatKey& k) { return QStringLiteral("(%1, %2)").arg(k.Region).arg(k.Id); }

} // namespace vc

#include "core/rules/CodeSwitches.h"

#include <QString>

namespace vc {

bool AllowSystemCodes = false;
bool AllowPrefixedCodes = false;
bool LastAddAllowed = true;

bool NewRecordsGetSystemCodes(const QString& tableName) {
    const QString t = tableName.trimmed().toUpper();
    return AllowSystemCodes ||
           (AllowPrefixedCodes && (t == QLatin1String("DIC_GRUPPA") || t == QLatin1String("DIC_TERRITORIY")));
}

} // namespace vc

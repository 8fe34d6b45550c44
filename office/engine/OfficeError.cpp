#include "office/engine/OfficeError.h"

namespace vc::output {

QString officeEndedReason() { return QStringLiteral("офісний пакет несподівано завершив роботу"); }
QString officeHungReason() { return QStringLiteral("офісний пакет не відповідає (завис), його роботу зупинено"); }

} // namespace vc::output

#include "core/rules/SqlNames.h"

#include <QRegularExpression>
#include <stdexcept>

namespace vc {

bool IsSqlName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return re.match(name).hasMatch();
}

QString RequireSqlName(const QString& name) {
    if (!IsSqlName(name))
        throw std::invalid_argument(QStringLiteral("Недопустиме ім'я в запиті: \"%1\"").arg(name).toStdString());
    return name;
}

} // namespace vc

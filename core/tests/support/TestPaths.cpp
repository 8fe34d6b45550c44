#include "core/tests/support/TestPaths.h"

#include <QByteArray>

namespace vc::test {

QString sourceDir() {
    const QByteArray env = qgetenv("VC_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(VC_SOURCE_DIR) : QString::fromLocal8Bit(env);
}

QString binaryDir() {
    const QByteArray env = qgetenv("VC_BINARY_DIR");
    return env.isEmpty() ? QStringLiteral(VC_BINARY_DIR) : QString::fromLocal8Bit(env);
}

} // namespace vc::test

#include "core/log/AppVersion.h"

#include "core/files/WorkFolder.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace vc {

namespace {
QMutex g_versionMutex;
QString g_version;
} // namespace

QString GetAppDir() { return workFolder() + QLatin1Char('/'); }

QString AppVersionText() {
    QMutexLocker lock(&g_versionMutex);
    return g_version;
}

void SetAppVersionText(const QString &version) {
    QMutexLocker lock(&g_versionMutex);
    g_version = version;
}

QString BuiltAppVersionText() {
#ifdef VC_APP_VERSION
    return QStringLiteral(VC_APP_VERSION);
#else
    return QString();
#endif
}

QString GetVersionPartText(const QString &version, int n) {
    static const QRegularExpression re(QStringLiteral("(\\d+)(\\.|$)"));
    if (n < 1)
        return QStringLiteral("0");
    int count = 0;
    auto it = re.globalMatch(version.trimmed());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (++count == n)
            return m.captured(1);
    }
    return QStringLiteral("0");
}

int GetVersionNumberPart(const QString &version, int n) {
    bool ok = false;
    const int v = GetVersionPartText(version, n).toInt(&ok);
    return ok ? v : 0;
}

QString GetAppVersion() {
    const QString v = AppVersionText();
    return GetVersionPartText(v, 1) + QLatin1Char('.') + GetVersionPartText(v, 2) + QLatin1Char('.')
           + GetVersionPartText(v, 3);
}

QString GetAppBuild() { return GetVersionPartText(AppVersionText(), 4); }

} // namespace vc

#include "core/files/WorkFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vc {

namespace {

QString clean(const QString &path) { return QDir::cleanPath(QDir(path).absolutePath()); }

QString executableFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Code running before (or without) the application object, such as benchmarks.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return self.exists() ? QFileInfo(self.canonicalFilePath()).absolutePath() : QString();
}

} // namespace

QString workFolder() {
    const QString configured = qEnvironmentVariable("VELLUMCARE_HOME");
    const QString folder = clean(configured.isEmpty()
                                     ? QDir::homePath() + QStringLiteral("/.local/share/vellumcare")
                                     : configured);
    QDir().mkpath(folder); // a failure shows up when the first file is written there
    return folder;
}

QString workFilePath(const QString &fileName) { return QDir(workFolder()).filePath(fileName); }

QString tmpFolder() { return workFilePath(QStringLiteral("tmp")); }

QString archiveFolder() { return workFilePath(QStringLiteral("Archiv")); }

QString logFilePath() { return workFilePath(QStringLiteral("vellumcare.log")); }

bool createStandardFolders() {
    QDir dir(workFolder());
    const bool archive = dir.mkpath(QStringLiteral("Archiv"));
    const bool tmp = dir.mkpath(QStringLiteral("tmp"));
    return archive && tmp;
}

QStringList dataFolderRoots() {
    QStringList roots{workFolder()};
    const QString exeFolder = executableFolder();
    if (!exeFolder.isEmpty()) {
        roots << clean(exeFolder) << clean(exeFolder + QStringLiteral("/..")) << clean(exeFolder + QStringLiteral("/../.."));
    }
#ifdef VC_SOURCE_DIR
    roots << clean(QStringLiteral(VC_SOURCE_DIR));
#endif
    roots << QStringLiteral("/usr/share/vellumcare");
    roots.removeDuplicates();
    return roots;
}

QString findDataFolder(const QString &name, const QStringList &roots) {
    for (const QString &root : roots) {
        const QString candidate = QDir(root).filePath(name);
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    return roots.isEmpty() ? QString() : QDir::cleanPath(QDir(roots.first()).filePath(name));
}

QString dataFolder(const QString &name) { return findDataFolder(name, dataFolderRoots()); }

} // namespace vc

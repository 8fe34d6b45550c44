#include "core/files/RunnableFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace vc {

bool IsRunnableFile(const QString& name, const QByteArray& content) {
    static const QStringList runnable = {
        QStringLiteral("desktop"), QStringLiteral("sh"),   QStringLiteral("bash"), QStringLiteral("csh"),
        QStringLiteral("zsh"),     QStringLiteral("run"),  QStringLiteral("bin"),  QStringLiteral("elf"),
        QStringLiteral("so"),      QStringLiteral("appimage"), QStringLiteral("exe"), QStringLiteral("com"),
        QStringLiteral("bat"),     QStringLiteral("cmd"),  QStringLiteral("msi"),  QStringLiteral("scr"),
        QStringLiteral("pif"),     QStringLiteral("vbs"),  QStringLiteral("vbe"),  QStringLiteral("js"),
        QStringLiteral("jse"),     QStringLiteral("wsf"),  QStringLiteral("ps1"),  QStringLiteral("lnk"),
        QStringLiteral("url"),     QStringLiteral("jar"),  QStringLiteral("py"),   QStringLiteral("pl"),
        QStringLiteral("rb"),      QStringLiteral("php"),  QStringLiteral("hta"),  QStringLiteral("reg"),
        QStringLiteral("deb"),     QStringLiteral("rpm"),  QStringLiteral("dll"),  QStringLiteral("cpl"),
    };
    if (runnable.contains(QFileInfo(name).suffix().toLower()))
        return true;
    return content.startsWith("\x7f" "ELF") || content.startsWith("#!") || content.startsWith("MZ")
        || content.startsWith("[Desktop Entry]");
}

bool IsRunnableFileOnDisk(const QString& path) {
    const QFileInfo info(path);
    const QString target = info.canonicalFilePath();
    if (target.isEmpty())
        return true;
    if (IsRunnableFile(info.fileName(), {}) || IsRunnableFile(QFileInfo(target).fileName(), {}))
        return true;
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    // The longest signature looked for is "[Desktop Entry]"; a byte-order mark may precede it.
    QByteArray head = file.read(64);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    return file.error() != QFileDevice::NoError || IsRunnableFile(QString(), head);
}

} // namespace vc

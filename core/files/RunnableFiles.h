#pragma once
// Files the desktop would run rather than show: programs, scripts, desktop launchers and
// libraries. Whatever the program hands to the desktop's opener is asked here first.

#include <QByteArray>
#include <QString>

namespace vc {

// By the name's suffix or by the first bytes of the content.
bool IsRunnableFile(const QString& name, const QByteArray& content);
// A file on disk, links followed: by its own name, the name it links to and its first bytes.
// A file that cannot be read counts as runnable (nothing is handed over that was not looked at).
bool IsRunnableFileOnDisk(const QString& path);

} // namespace vc

#pragma once

#include <QString>
#include <QStringList>

namespace vc {

// The work folder holds everything the program writes: settings (KeyReg.ini, position.ini,
// user.ini), window layouts, the log, "tmp", "Archiv" and the default database. It is the
// folder named by the environment variable VELLUMCARE_HOME, else ~/.local/share/vellumcare,
// and is created when missing. Paths carry no trailing separator.
QString workFolder();

// <work folder>/<fileName>; the name keeps the case given ("KeyReg.ini", "VELLUMCARE.GDB").
QString workFilePath(const QString &fileName);

QString tmpFolder();     // <work folder>/tmp, not created here
QString archiveFolder(); // <work folder>/Archiv, not created here
QString logFilePath();   // <work folder>/vellumcare.log

// Creates "Archiv" and "tmp" in the work folder when missing; false when either could not
// be made.
bool createStandardFolders();

// Read-only data shipped with the program: "update" (database scripts), "Dot" (document
// templates), "Doc" (manuals), "i18n" (catalogues). The first existing folder <root>/<name>
// over dataFolderRoots(); when none exists, the work folder's <name> (which does not exist,
// so that files looked up in it are reported missing).
QString dataFolder(const QString &name);

// The places searched, in order: the work folder; the executable's folder and its parent
// and grandparent (running from the build tree); the source tree; /usr/share/vellumcare.
QStringList dataFolderRoots();

// The first of roots holding a folder <name>; roots.first()/<name> when none does.
QString findDataFolder(const QString &name, const QStringList &roots);

} // namespace vc

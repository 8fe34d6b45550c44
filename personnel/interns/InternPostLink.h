#pragma once
// The exchange of interns' distribution links (the INTERN_ columns of a worker's post, naming a
// staff position of another institution) between databases: a 7z archive holding one file,
// "internpost.dat", always encrypted (names included) with the installation's exchange password.
// The archive program gets an argument list and the password on its standard input, never on its
// command line.
//
// An import reads and checks the whole archive before it writes anything; the accepted records
// are then written in one transaction, the rejected ones listed with the reason.

#include "core/db/Forward.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vc::personnel {

inline const QString InternPostFileName = QStringLiteral("internpost.dat");

// The installation's exchange password (KeyReg.ini [InternPostLink] ArchivePassword; every
// installation has the same default until an administrator sets another on both sides).
QString InternPostLinkPassword();
void SetInternPostLinkPassword(const QString& password);

// The archive program ("7zz"); empty when it is not installed.
QString ArchiveProgram();

struct TInternPostExport {
    bool Ok = false;
    int Records = 0;
    QString Error; // the user's message when not Ok
};
// Writes every main post naming a distribution position into a new archive at `archivePath`
// (an existing file is replaced only when the new archive is complete).
TInternPostExport ExportInternPostLinks(db::Database& database, const QString& archivePath, const QString& password);

struct TInternPostRejection {
    QString Name; // surname, name and patronymic as this database holds them
    QDate Birthday;
    QString Post;
    QString Note;
};
struct TInternPostImport {
    bool Ok = false;  // the archive was read; its records were checked and the accepted ones written
    QString Error;    // the user's message when not Ok: nothing was written
    int Applied = 0;
    QList<TInternPostRejection> Rejected;
};
TInternPostImport ImportInternPostLinks(db::Database& database, const QString& archivePath, const QString& password);

} // namespace vc::personnel

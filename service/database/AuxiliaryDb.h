#pragma once
// The auxiliary database "AUXILIARY.FDB" beside a server database: it tells every workstation of
// a network installation which program version the office already runs, so that a workstation
// left on an older version is told at start and the user installs the new one.
//
// On this system a program is installed by the package manager, so the file carries only the
// version (table "UpdateInfo": "MajorVersion", "MinorVersion", "Release", "Build" and the
// program file's time "ReleaseTime"); it never carries a program to run: whoever could write to
// it could otherwise plant a program every workstation would start. Only SYSDBA writes it (the
// file is created by SYSDBA and everybody else may only read the table), and only from its own
// start-up: a SYSDBA start records its own version when it is newer than the stored one (or
// nothing is stored), and fills the time when the same version was stored without one.
//
// A local (single-computer) database has no auxiliary database: every operation does nothing.
// Every failure is logged and otherwise silent: a missing or unreachable file only means that
// nothing is offered.

#include "core/db/Database.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace vc::service {

class TAuxiliaryDb {
public:
    // For the main connection `main` (its server, folder, user, password, role and client
    // library). AppVersion and AppDate start as the program's own (TUpgrade).
    explicit TAuxiliaryDb(const db::ConnectParams& main);
    ~TAuxiliaryDb();
    TAuxiliaryDb(const TAuxiliaryDb&) = delete;
    TAuxiliaryDb& operator=(const TAuxiliaryDb&) = delete;

    // The auxiliary database's name for a main database name ("host[/port]:folder/x.fdb" gives
    // "host[/port]:folder/AUXILIARY.FDB"); empty for a local database.
    static QString AuxiliaryName(const QString& mainDatabaseName);

    QString AppVersion;
    QDateTime AppDate;

    // The stored version ("a.b.c.d") after IsNeedUpdate found a row; empty otherwise.
    QString StoredVersion;

    // True when another workstation runs a newer program: the stored major, minor or release
    // number is higher than this program's, or the numbers are the same and this program's file
    // is older than the stored time (a rebuilt release). A lower stored version is never offered.
    bool IsNeedUpdate();
    // For a SYSDBA start without an offer: creates the file when it is missing and records this
    // program's version (with its file time) when nothing or an older version is stored, or
    // fills the missing time of the same version. True when the file then holds this version.
    bool UpdateDateTime();

    bool Connect();
    bool CreateDb();
    bool CreateMetaData();
    bool ExecSQL(const QString& sql);

    bool isLocal() const { return m_isLocalConnect; }
    db::Database& database() { return *m_db; }

private:
    std::unique_ptr<db::Database> m_db;
    bool m_isLocalConnect = true;
};

} // namespace vc::service

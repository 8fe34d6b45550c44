#pragma once
// Reference versions of the dictionaries. The folder update/ holds one script per dictionary,
// dic_<name>.sql, whose first line is its version header "DIC_VERSION = N#"; the database keeps
// the version last applied in DIC_TABLES.VERSION. A script newer than the stored version is run
// (master dictionaries before the dictionaries that refer to them, the dictionary groups
// together), each in its own transaction: a failing script leaves its dictionary as it was and
// is reported, and so are the dictionaries that depend on it. Only administrators (the role,
// checked on the server) may run the scripts; anyone else is refused before anything runs.
#include "dictionaries/Correction.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vc::db {
class Database;
}

namespace vc::dictionaries {

struct TDirectoryVersion {
    QString name;        // as the file is named, without ".sql" ("dic_spec")
    QString description; // the display name
    int id = 0;          // DIC_TABLES_ID
    int versionCur = 0;  // in the database
    int versionNew = 0;  // of the script
    bool needUpdate = false;
    bool processed = false;
    bool success = false;
    QString error;       // why the script failed or was not run
};

class TDicVersions {
public:
    TDicVersions(db::Database& db, const QString& folder);

    // The version of a script header line, -1 when the line is no header. Only line 1 of a
    // script is its header (the runner removes that line and no other).
    static int HeaderVersion(const QString& line);
    // The version in the first line of a script file; 0 without a header.
    static int ScriptVersion(const QString& path);

    QList<TDirectoryVersion>& Directories() { return m_list; }
    TDirectoryVersion* Find(const QString& name);

    // Reads the descriptions and the stored versions (DIC_TABLES).
    void ReadDescription();
    // Marks every dictionary whose script is newer than its stored version; true when any is.
    bool IsNeedUpdate();
    // Marks every member of a group of which one member is marked.
    void ExpandDictionaryGroups();
    // Marks the named dictionaries to run whatever their versions.
    void Mark(const QStringList& names);

    // Runs the marked scripts (with updateAll: every script newer than the database, every
    // script when the database has no versions at all). False when the user is not an
    // administrator (nothing runs), or any script or version write failed; ErrorList() tells.
    bool Execute(bool updateAll);
    QString ErrorList() const { return m_errorText; }
    // The dictionaries (upper case) whose scripts ran successfully in the last run.
    QStringList ChangedDictionaries() const;
    // The correction each changed dictionary offered for correction got after the run, in
    // reference mode (texts cleaned, local twins of reference records merged into them, unused
    // local records removed): its protocol sheets.
    QList<TCorrectionSheet> CorrectionSheets() const { return m_corrections; }

private:
    bool executeDictionary(TDirectoryVersion& d, QStringList& chain);
    bool saveVersion(TDirectoryVersion& d);
    void correctChanged();

    db::Database& m_db;
    QString m_folder;
    QList<TDirectoryVersion> m_list;
    QString m_errorText;
    QList<TCorrectionSheet> m_corrections;
};

} // namespace vc::dictionaries

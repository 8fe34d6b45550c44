#pragma once
// Reference versions of the dictionaries. The folder update/ holds one script per dictionary,
// dic_<name>.sql, whose first line is its version header "DIC_VERSION = N#"; the database keeps
// the version last applied in DIC_TABLES.VERSION. A script newer than the stored version is run
// (master dictionaries before the dictionaries that refer to them, the dictionary groups
// together), each through the script runner in its own transaction. The run makes two passes:
// the first secures the database once (a safety copy) and runs the scripts in order; when one
// fails the copy is put back, which undoes every script of the pass, and the second pass runs the
// others again without the failed one, each secured on its own. A failing script is reported,
// and so are the dictionaries that depend on it. Only SYSDBA, the administrator role or a user
// of a local file (MayStandardiseDictionaries) may run the scripts; anyone else is refused before
// anything runs (a user of a local file runs them on LocalStandardisationAttachment).
#include "core/db/Forward.h"
#include "dictionaries/Correction.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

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

// A copy of the database taken before scripts run and put back when one of them fails. Both
// raise (DbError or std::runtime_error) when they cannot do their work.
class ISafetyCopy {
public:
    virtual ~ISafetyCopy() = default;
    virtual void Take() = 0;
    virtual void PutBack() = 0;
    // Where the copy is kept (told to the user when it could not be put back).
    virtual QString Location() const = 0;
    // The copy is no longer needed.
    virtual void Discard() = 0;
};

// The program's safety copy: a backup of the database through the server's services, put back
// by a restore over the database; `db` and the program's main connection to the same database
// are detached for the restore and attached again (the server refuses the restore while other
// connections use the database, and the copy is then kept and named). On a server the copy is
// written by the server beside the database; `file` is the local copy of a local database.
class TServicesSafetyCopy : public ISafetyCopy {
public:
    TServicesSafetyCopy(db::Database& db, const QString& file);
    void Take() override;
    void PutBack() override;
    QString Location() const override { return m_file; }
    void Discard() override;

private:
    db::Database& m_db;
    QString m_file;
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
    // The copy that secures the runs; without one, a TServicesSafetyCopy in the archive folder.
    void SetSafetyCopy(std::shared_ptr<ISafetyCopy> copy) { m_copy = std::move(copy); }
    // The dictionaries (upper case) whose scripts ran successfully in the last run.
    QStringList ChangedDictionaries() const;
    // The correction each changed dictionary offered for correction got after the run, in
    // reference mode (texts cleaned, local twins of reference records merged into them, unused
    // local records removed): its protocol sheets.
    QList<TCorrectionSheet> CorrectionSheets() const { return m_corrections; }

private:
    bool executeDictionary(TDirectoryVersion& d, QStringList& chain);
    bool runScript(TDirectoryVersion& d);
    bool saveVersion(TDirectoryVersion& d);
    void correctChanged();
    ISafetyCopy& safetyCopy();

    db::Database& m_db;
    QString m_folder;
    QList<TDirectoryVersion> m_list;
    QString m_errorText;
    QList<TCorrectionSheet> m_corrections;
    std::shared_ptr<ISafetyCopy> m_copy;
    bool m_secondPass = false;
    bool m_secureNext = false; // the next script is secured by a copy of its own
    bool m_copyTaken = false;  // a copy secures the scripts run since it was taken
    QString m_errorName;       // the first dictionary whose script failed in the run
    QString m_putBackError;    // the copy could not be put back: the run stopped
};

} // namespace vc::dictionaries

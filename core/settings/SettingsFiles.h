#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace vc {

// The program's INI files in the work folder: KeyReg.ini (settings, database location, the
// map of layout files), VellumCare.ini (window and grid layouts), VellDic1.ini, VellDic2.ini
// and further VellDicN.ini (dictionary-window layouts split out of VellumCare.ini) and
// position.ini (free values of the windows, such as the last institution).

// A settings file could not be written at start-up.
class SettingsFileError : public std::runtime_error {
public:
    explicit SettingsFileError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Start-up, before the main window reads its layout: creates KeyReg.ini holding only
// [Connect_par] database_name=vellumcare.gdb when it is missing, then moves the old grid-layout
// sections of VellumCare.ini to their new names when its [General] Version reads 0, and sets
// Version to 1. Throws SettingsFileError when a file cannot be written.
void InitSettingsFiles();

// The old and new names of the layout sections renamed by InitSettingsFiles, in order.
struct LayoutSectionRename {
    const char *oldName;
    const char *newName;
};
const QList<LayoutSectionRename> &layoutSectionRenames();

// Reports the progress of SplitLayoutIniFiles (the wait window, in the program).
class LayoutSplitProgress {
public:
    virtual ~LayoutSplitProgress() = default;
    virtual void begin(const QString &caption, int total) = 0; // "Проводиться зміна настройок програми."
    virtual void step() = 0;
    virtual void end() = 0;
};

// Start-up: moves the layouts of the dictionary windows (sections "TFormDic_..." except
// "TFormDic_Podrazd...") out of VellumCare.ini into VellDic1.ini (further files when a file
// refuses the write) and records in KeyReg.ini [ini-files] which file holds every section
// (0 for VellumCare.ini). Does nothing once [ini-files] exists. False when a section could not
// be moved: it then stays in VellumCare.ini without a record, and the rest are left as they are.
bool SplitLayoutIniFiles(LayoutSplitProgress *progress = nullptr);

// The files the start-up check requires to be present and writable: [TPrgTuning] FReadOnly of
// KeyReg.ini (default "VellumCare.ini#VELLUMCARE.GDB#KeyReg.ini#user.ini") split at "#".
QStringList GetReadOnlyCheckFiles();

// Switches the start-up structure check off again ([TPrgTuning] SHW_COUNT_TRG_ItemIndex = 0).
void ResetStartupStructureCheck();

// One value of position.ini (empty when missing) / write one value; false when not written.
QString ReadPositionIni(const QString &section, const QString &key);
bool WritePositionIni(const QString &section, const QString &key, const QString &value);

// The folder of exchange archives (exportDir: setting isExportDir) or of database backups
// (setting isBackupDir). A relative setting is taken inside the work folder, an empty one is
// the work folder. When the folder does not exist, the work folder's "Archiv" is created and
// used instead, with a notice to the user when that is a different folder.
QString GetArchiveDir(bool exportDir);
// The work folder's "tmp" followed by "/" (not created here).
QString GetAppTmpDir();

// The installation's switch of the Russian interface (allow.ini [Tuning]
// AllowConterminalFeatures), set at start-up.
bool AllowConterminalFeatures();
void SetAllowConterminalFeatures(bool on);
// "Облік Веллумкер України", or "Учёт Веллумкер" with AllowConterminalFeatures on.
QString GetProgramCaption();

// Where the configured database (KeyReg.ini [Connect_par] database_name) lies: 0 a local
// path, 1 a server on this computer, -1 another computer.
int GetDatabaseLocation();
int DatabaseLocationOf(const QString &databaseName);
// The database the program opens at log-on: the default VELLUMCARE.GDB in the work folder (also
// when the setting names it bare, in any letter case, or the database is set to lie in the
// program's folder), else the setting isDbPath as it stands ("host:path" for a server).
QString OpenedDatabaseName();

// The configured database path without its "host:" (or "host/port:") part.
QString GetDatabaseFilePath();
QString DatabaseFilePathOf(const QString &databaseName);

// True for "127.0.0.1", "localhost", this computer's name and its address.
bool IsLocalHostName(const QString &host);
QString GetLocalComputerName(); // empty when unknown
QString GetLocalIpAddress();    // the first IPv4 address of this computer's name; empty on failure

} // namespace vc

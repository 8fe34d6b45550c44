#pragma once
// The program's start-up and shutdown: what runs before the message loop, what the main window
// does when it is made and shown, the start-up sequence of its first activation (log-on,
// database update, the user's working context) and the work done when it closes.
#include "core/keys/Keys.h"
#include "shell/startup/LogOn.h"
#include "shell/startup/StartupHooks.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace vc::db {
class Database;
}

namespace vc {

class TFMain;
class TInstitution;

// allow.ini [Tuning] AllowConterminalFeatures: true exactly when the trimmed value is "1"; an
// unreadable file gives false.
bool ReadAllowConterminalFeatures(const QString& allowIniPath);
// "ru" when vlLanguage is 1 and the installation allows the Russian interface, else "uk".
QString ChooseInterfaceLanguage(int vlLanguage, bool allowConterminal);
// "Веллумкер" (translated), a blank and GetAppVersion.
QString StartupApplicationTitle();

// The upgrade scripts of `updateFolder` (its *.sql files, not those of create/) whose name
// starts with a release number above the database's (4th number of PRG_TUNING.GDB_VER), in
// the order of those numbers.
QStringList PendingUpdateScripts(const QString& updateFolder, int databaseRelease);
// Runs PendingUpdateScripts through the script runner; false (after an error box when
// showDialogs) when one failed.
bool RunUpdateScripts(db::Database& database, const QString& updateFolder, bool showDialogs);

// position.ini [LastUstan] obl_u, grp_u, ter_u, nom_u (default "-2") into `key` in this order;
// a value that is not a number stops the reading (the parts not yet read keep their values).
// True when all four were read.
bool ReadLastInstitution(TInstitutionKey& key);
// The institution the registers leave as their last one, into position.ini [LastUstan].
void WriteLastInstitution(const TInstitutionKey& key);

// Creation of the main window (after TFMain is made): allow.ini, language, settings files,
// folders, title, the hidden parts of the window. Also sets the first-activation handler.
void MainFormCreate(TFMain& main);
// Showing the main window: its caption.
void MainFormShow(TFMain& main);

// Set when the program logs on without the dialog (VELLUMCARE_USER with the password from
// VELLUMCARE_PASSWORD or the first line of standard input): the log-on prompt answers with
// these once; a second request (after a failure) gives up.
void SetUnattendedLogOn(const TLogOnInput& input);

// The start-up sequence of the first activation on `database`; false when it stopped (a failed
// log-on, a finished repair, a failed update, "я" refused). `main` may be nullptr in tests.
bool RunFirstActivation(TFMain* main, db::Database& database);

// The start-up splash, hidden and freed by the first activation.
void SetSplashWindow(QWidget* splash);
// The outcome of the main window's first activation: -1 not run yet, 0 stopped, 1 ran through.
int StartUpOutcome();
// Closes the main window as soon as the start-up sequence has run through (unattended runs).
void SetExitAfterStart(bool on);

// Closing the main window: isShowNotes off, the default institution freed, log-out entry.
void MainFormClose();

// The default institution loaded by the first activation; nullptr before.
TInstitution* MainDefaultInstitution();
// The working date cached by the first activation.
QDate CachedWorkingDate();

} // namespace vc

#pragma once
// Log-on: the log-on dialog, the database location dialog, the recent-users file and the
// connection loop that opens the main database and checks the user.
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vc::db {
class Database;
class DbError;
} // namespace vc::db

namespace vc {

// ---- roles of the log-on dialog

// The role texts the dialog offers after its empty entry, in order.
const QStringList& LogOnRoleDescriptions();
// The SQL role of a role text ("Табель і графік" is SCHEDULER); other texts come back unchanged.
QString GetRoleNameByDescription(const QString& description);
// The role text of an SQL role; unknown names come back unchanged.
QString GetRoleDescriptionByName(const QString& roleName);

// ---- the recent-users file user.ini (one line per log-on, most recent first)

QString RecentUsersFilePath();

struct TRecentUsers {
    QStringList users;   // the file's order, duplicates kept
    QStringList roles;   // the empty entry, the five role texts, then the further roles of the file
    QString selectedUser;
    int selectedRole = -1; // index into roles; -1: none
};
// The dialog's lists from the lines of user.ini.
TRecentUsers ReadRecentUsers(const QStringList& lines);
// The lines after a log-on of `user` with `role`: the user's lines removed, "USER:ROLE" on top.
QStringList UpdateRecentUsers(const QStringList& lines, const QString& user, const QString& role);
QStringList LoadRecentUsersFile();
bool SaveRecentUsersFile(const QStringList& lines);

// ---- where the database is

// The configured database: isDbInAppDir gives VELLUMCARE.GDB in the work folder; otherwise the
// setting isDbPath; the bare name "VELLUMCARE.GDB" (any case, also when empty) lies in the work
// folder.
QString ConfiguredDatabasePath();
// A name with a host part ("host:path", at least two characters before the colon).
bool IsRemoteDatabasePath(const QString& path);

// The embedded engine's first attachment in a process loads the engine and its character-set
// libraries (the engine looks for the system's ICU library through dozens of names), which takes
// longer than everything else of the log-on. While the start-up builds its windows and the user
// types the name and password, a thread of its own makes and at once drops one attachment to the
// configured local database as SYSDBA, with the database's connect triggers off and nothing read
// or written; any failure is left to the log-on's own attach. Nothing is done for a database on
// a server or a file that does not exist. The log-on waits for it before its own attach
// (FinishDatabaseEngineWarmUp), and so does the program's end.
void StartDatabaseEngineWarmUp();
void FinishDatabaseEngineWarmUp();

// ---- the dialogs

struct TLogOnInput {
    QString user;
    QString password;
    QString role; // the role text as chosen
};

// "Вхід до системи".
class TLogOn : public TFParent {
    Q_OBJECT
public:
    explicit TLogOn(QWidget* parent = nullptr);

    void setRecentUsers(const TRecentUsers& recent);
    // Shows the dialog modally; false when the user gave up (LogOnCancelled).
    bool Run(TLogOnInput& input);

    QComboBox* ComboBox1 = nullptr; // user name
    QLineEdit* Edit2 = nullptr;     // password
    QComboBox* ComboBox2 = nullptr; // role
    QPushButton* bOk = nullptr;
    QPushButton* bCancel = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void bOkClick();
    bool m_cancelled = true;
};

// "База даних": the location of the database file.
class TConfigDBForm : public TFParent {
    Q_OBJECT
public:
    explicit TConfigDBForm(QWidget* parent = nullptr);
    // Shows the dialog; on "Зберегти" stores isDbPath and isDbInAppDir. Returns the modal result.
    static int show_form(QWidget* parent = nullptr);

    QLineEdit* DBComboEdit = nullptr;
    QCheckBox* ProgDirDBChckBx = nullptr;

private:
    void save();
};

// ---- the connection loop

// RepairRestartState: 0 normal, 2 an emergency repair started, 3 a restore of the repair logs on,
// 1 the repair finished and the interrupted start-up stops.
int RepairRestartState();
void SetRepairRestartState(int state);

// What the loop needs from outside; every member has a working default.
struct TLogOnEnvironment {
    // Asks for user, password and role (the dialog); false when the user gave up.
    std::function<bool(TLogOnInput& input)> prompt;
    // The emergency repair of the database service. Unset: the repair question is not asked
    // (the failure is shown as an error box).
    std::function<void()> emergencyRepair;
};

enum class TLogOnResult { Connected, Failed, RepairFinished };

// The message of a failed connection for an engine error, and the error state it maps to:
// 1..8 as the log-on always had them; 9 a damaged database file (the repair is suggested), 10 no
// permission to write the database file (named), 11 another error reading or writing the file.
// `path` is the database named in the connection, for the messages that name the file.
struct TConnectFailure {
    int state = 0;
    QString message; // what the user reads (Ukrainian)
    QString details; // the engine's own text: the log and "Детальніше" only
    // No other try can help (the server cannot open a database of this version): the message is
    // shown and the log-on ends, without the repair question or another pass.
    bool final = false;
};
TConnectFailure DescribeConnectError(const db::DbError& error, const QString& path = QString());
QString ConnectErrorStateText(int state);

// Runs the connection loop on `database` (the data module's connection): up to three passes,
// each asking through env.prompt (the first and after a failure). `input` starts with the
// dialog's values and ends with those of the last pass.
TLogOnResult ConnectDatabase(db::Database& database, TLogOnInput& input, const TLogOnEnvironment& env);

// The whole log-on of the main window: reads user.ini, runs the loop, keeps user.ini, writes
// the log. `statusText` receives the status bar texts (version, user) when set.
TLogOnResult LogIn(db::Database& database, const TLogOnEnvironment& env,
                   const std::function<void(const QString& version, const QString& user)>& statusText = {});

} // namespace vc

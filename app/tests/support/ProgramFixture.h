#pragma once
// The fixture of the end-to-end tests: a work folder with a small demo database, and the program
// started in this process through its own composition root (app/Composition.h) with the
// unattended log-on, its start-up sequence run as the user's start runs it. Tests then open
// registers and commands the way the main menu does and find the window that opened.
//
// One program per test process: the work folder is the process's VELLUMCARE_HOME.
#include "app/Composition.h"
#include "app/tests/support/CommandReach.h"
#include "core/data/VellData.h"
#include "core/db/Forward.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/Keys.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <functional>
#include <memory>

class QAction;
class QDialog;
class QWidget;

namespace vc::apptest {

// A work folder (set as VELLUMCARE_HOME) holding VELLUMCARE.GDB: the creation scripts' database
// filled with a small demo (two regions, an institution in each) and its administrator User() with
// the password Password(), made as the demo maker makes one (the role POWERADMIN granted).
class TDemoHome {
public:
    explicit TDemoHome(int workers = 60);
    // The work folder over a copy of a database the demo maker made (benchmarks on a large demo);
    // its administrator User() is given the password Password().
    explicit TDemoHome(const QString& demoDatabase);
    ~TDemoHome();
    QString path() const { return m_dir.path(); }
    QString databasePath() const;
    static QString User() { return QStringLiteral("ADMIN"); }
    static QString Password() { return QStringLiteral("Сич'ка 2024"); }
    static QString Role() { return QStringLiteral("POWERADMIN"); }

private:
    QTemporaryDir m_dir;
};

// A message box the program showed, with the answer it got.
struct TShownMessage {
    QString text;
    TMsgDlgType kind;
    int answer;
};

// The program of a test: the options of a test run (composition check on, unattended log-on as
// the demo's user, message boxes recorded and answered with their default button).
class TTestProgram {
public:
    explicit TTestProgram(const TDemoHome& home);
    TTestProgram(const TDemoHome& home, const app::TProgramOptions& options);
    // The program in the work folder VELLUMCARE_HOME names (one the caller made and keeps).
    explicit TTestProgram(const app::TProgramOptions& options);
    ~TTestProgram();

    // The options the tests start the program with: the log-on made unattended, as the demo's
    // administrator (TestOptions) or as `user` with `password` and `role` (an empty role: none
    // picked); LogOnDialogOptions leaves the log-on dialog to ask.
    static app::TProgramOptions TestOptions();
    static app::TProgramOptions TestOptionsAs(const QString& user, const QString& password, const QString& role);
    static app::TProgramOptions LogOnDialogOptions();

    // Shows the main window and waits until its first activation (log-on and start-up sequence)
    // has run; true when it ran through.
    bool Start();

    app::TProgram& Program() const { return *m_program; }
    TFMain& MainForm() const;

    // Every message box since the program was made, and the answer given.
    const QList<TShownMessage>& Messages() const { return m_messages; }
    // The texts of the error and warning boxes.
    QStringList Errors() const;
    void ClearMessages() { m_messages.clear(); }
    // Answers the next message boxes (empty: the default button).
    void SetAnswerer(std::function<int(const MessageRequest&)> answer) { m_answerer = std::move(answer); }

    // Runs a main-menu command as the user does, by triggering the action of that name that a
    // visible, enabled menu entry or tool-bar button of the main window reaches (CommandReach.h);
    // `whileOpen` runs on the window the command opened and the window is closed afterwards when
    // still open. False (the reason in LastFailure()) when no user reaches the action or no
    // window opened.
    bool RunMenuCommand(const QString& action, const std::function<void(QWidget* window)>& whileOpen);
    // The same through the captions of the main menu ({"Реєстр", "Студенти"}).
    bool RunMenuPath(const QStringList& path, const std::function<void(QWidget* window)>& whileOpen);
    // Why the last RunMenuCommand or RunMenuPath failed.
    QString LastFailure() const { return m_lastFailure; }
    // The same through a dispatcher command code (what a register window asks for).
    bool RunCommandCode(int code, const std::function<void(QWidget* window)>& whileOpen);

private:
    // Triggers the action a user reached (none: the reason is already in m_lastFailure) and runs
    // `whileOpen` on the window it opened.
    bool RunReached(QAction* action, const std::function<void(QWidget* window)>& whileOpen);

    std::unique_ptr<app::TProgram> m_program;
    QList<TShownMessage> m_messages;
    std::function<int(const MessageRequest&)> m_answerer;
    MessageHandler m_previousHandler;
    QString m_lastFailure;
};

// The test class of an end-to-end test on the small demo: before the first test the demo's work
// folder is made and the program started in it (the test fails when the start-up does not run
// through); after the last the program is closed before its folder. A test class with more to
// make first starts the program with StartProgram() in its own initTestCase.
class TDemoProgramTest : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<TDemoHome> m_home;
    std::unique_ptr<TTestProgram> m_program;

    // Makes the demo's work folder (a demo of `workers` workers) and starts the program in it;
    // false (the errors in the test log) when the start-up did not run through.
    bool StartProgram(int workers = 60);

private slots:
    void initTestCase();
    void cleanupTestCase();
};

// vc-makedb as an administrator runs it, with `arguments`; the password of the administrator it
// makes comes from the environment, never the command line. Empty when it ran through, else why not.
QString MakeDatabase(const QStringList& arguments, const QString& adminPassword);

// The program started on a copy of a database file in a work folder of its own, logged on as
// SYSDBA with the role POWERADMIN, as the README says; the program goes before its folder.
struct TProgramRun {
    std::unique_ptr<TDemoHome> home;
    std::unique_ptr<TTestProgram> program;
    ~TProgramRun();
    // False (the errors in the test log) when the start-up did not run through.
    bool Start(const QString& databaseFile, const QString& adminPassword);
};

// The texts of every message box the program showed.
QStringList MessageTexts(const TTestProgram& program);

// Runs `trigger`, which opens a window (modally or not); `whileOpen` runs on the first new
// top-level window that appears and the window is closed afterwards (rejected) when still
// open. Usable inside `whileOpen` for a window opened from another. False when none appeared
// within `giveUpMs` (a test that expects no window gives a short wait).
bool WithNextWindow(const std::function<void()>& trigger, const std::function<void(QWidget* window)>& whileOpen,
                    int giveUpMs = 180000);

// Reads and writes of the tests, each in a transaction of its own, values bound.
QVariant Scalar(db::Database& database, const QString& sql, const QVariantMap& params = {});
void Exec(db::Database& database, const QString& sql, const QVariantMap& params = {});
// Runs the statements, committed together, in an attachment of its own to the file of `database`
// (what another workstation stores); each statement is given those of `params` it names (names
// matched case-insensitively).
void ExecOnOtherAttachment(db::Database& database, const QStringList& statements, const QVariantMap& params);
// Runs `sql` committed in an attachment of its own to the file of `database` (what another
// workstation stores), given every one of `params`.
void ExecElsewhere(const db::Database& database, const QString& sql, const QVariantMap& params = {});
// Every row of a select, each as its values in column order.
QList<QVariantList> Rows(db::Database& database, const QString& sql, const QVariantMap& params = {});
// Two users at the same time: `work(i, own)` runs for i = 0 and i = 1 in two threads, each on an
// attachment of its own to the database of `database`, `rounds` times over. The failures, one a
// line (empty when both ran through).
QString OnTwoAttachmentsAtOnce(const db::Database& database, const std::function<void(int i, db::Database& own)>& work,
                               int rounds = 3);
// The institution whose key columns (in order) the one row of `sql` holds; false unless `sql`
// gives exactly one row.
bool InstitutionOf(db::Database& database, const QString& sql, TInstitutionKey& key);
// The institution with the most rows in the program's table `table` (keyed by dic_oblast_id,
// gruppa, territoriy, nom_ustan); false when the table holds none.
bool InstitutionWithMostRows(db::Database& database, const QString& table, TInstitutionKey& key);
// A worker's key from a row whose first values are its key columns (the institution's four and
// reg_kadr_pd_id, in order).
TWorkerKey WorkerKeyOf(const QVariantList& row);
// The worker whose key columns (the institution's four and reg_kadr_pd_id, in order) the one row
// of `sql` holds; false unless `sql` gives exactly one row.
bool WorkerOf(db::Database& database, const QString& sql, TWorkerKey& key, const QVariantMap& params = {});
// The first working worker (by key) on one post, a current one, with a main vacation already
// granted; false when the demo holds none.
bool WorkerOnOnePostWithVacation(db::Database& database, TWorkerKey& key);
// A value read from the database or a grid as a number: a decimal, a double or an integer
// alike; 0 for none.
double NumberOf(const QVariant& v);
// A worker's key as the parameters :r, :g, :t, :u (institution) and :w (reg_kadr_pd_id).
QVariantMap WorkerKeyParams(const TWorkerKey& worker);
// The lines of `expected` that `got` lacks (`missing`) and those of `got` beyond `expected`
// (`extra`), each in its list's order.
void Differences(const QStringList& expected, const QStringList& got, QStringList& missing, QStringList& extra);
// An institution's key as the parameters :r, :g, :t and :u.
QVariantMap InstitutionKeyParams(const TInstitutionKey& institution);

// The first visible child of `window` of type T named `name` (any name when empty).
template <typename T>
T* Find(QWidget* window, const QString& name = QString());

// Runs the main-menu command `action` as the user does (TTestProgram::RunMenuCommand) and
// `whileOpen` on the window of class T it opened; the test fails when no user reaches the
// command, no window opened or the window is not a T.
template <typename T>
void WithMenuWindow(TTestProgram& program, const QString& action, const std::function<void(T*)>& whileOpen);

} // namespace vc::apptest

#include <QTest>
#include <QWidget>

template <typename T>
void vc::apptest::WithMenuWindow(TTestProgram& program, const QString& action, const std::function<void(T*)>& whileOpen)
{
    bool ran = false;
    QVERIFY2(program.RunMenuCommand(action, [&](QWidget* w) {
        auto* window = qobject_cast<T*>(w);
        QVERIFY(window);
        ran = true;
        whileOpen(window);
    }), qPrintable((QStringList{program.LastFailure()} + program.Errors()).join(QLatin1Char('\n'))));
    QVERIFY(ran);
}

template <typename T>
T* vc::apptest::Find(QWidget* window, const QString& name)
{
    if (!window)
        return nullptr;
    const auto all = window->findChildren<T*>(name);
    for (T* w : all)
        if (w->isVisible())
            return w;
    return all.isEmpty() ? nullptr : all.first();
}

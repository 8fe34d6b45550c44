#pragma once
// Two workstations on one database, as in an office: a private Firebird server
// (core/tests/support/FirebirdServer.h) serves a copy of a demo database, and each workstation is
// the program in a work folder of its own whose KeyReg.ini names that database on the server,
// logged on as SYSDBA with the server's password and the role POWERADMIN, as the README says.
// This test process's program is one workstation. The other is the program in a process of its
// own: this test executable run again as "other_workstation" with the steps it is to take as its
// arguments and the password on its standard input. It starts the program through the same
// start-up, reaches the window through the main menu, makes its change, saves, says on its
// standard output what message boxes it saw and leaves by "Вихід"; its exit code says whether the
// save went through.
//
// The steps (the first argument names the window):
//   users LOGIN [--deny CAPTION | --allow CAPTION]... [--bind R.G.T.I | --unbind]
//       "Сервіс" → "Права користувачів", the user chosen, "Змінити": each access item of that
//       caption unticked (denied) or ticked, the institution (region, group, territory, number)
//       bound or the binding's box unticked; "Зберегти".
//   roles ROLE [--toggle ROW.COLUMN]... [--description TEXT]
//       "Сервіс" → "Права користувачів" → "Ролі користувачів", the role chosen, "Змінити": the
//       right in that row and column of the rights grid ticked or unticked, the description
//       typed; "Зберегти".
//   settings [--organization TEXT] [--pib TEXT]
//       "Налаштування програми", its system page: the database owner's organization and the
//       responsible person typed; "Зберегти".
#include "app/tests/support/ProgramFixture.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace vc::test {
class FirebirdServer;
}

namespace vc::apptest {

// What the other workstation did.
struct TOtherWorkstationRun {
    bool ended = false;   // it ended before the (generous) give-up time
    int exitCode = -1;    // 0: its save went through
    QStringList messages; // the message boxes it saw, each "<kind>: <text>", in order
    QString output;       // everything it wrote, for a failure message
    bool Saved() const { return ended && exitCode == 0; }
};

class TTwoWorkstations {
public:
    // `databaseFile` (no attachment open on it) copied into the folder of `server`, which runs
    // and outlives this; the work folders made. Throws when the copy cannot be made.
    TTwoWorkstations(const test::FirebirdServer& server, const QString& databaseFile);
    // This workstation's program closed; VELLUMCARE_HOME names again what it named before.
    ~TTwoWorkstations();
    TTwoWorkstations(const TTwoWorkstations&) = delete;
    TTwoWorkstations& operator=(const TTwoWorkstations&) = delete;

    // Starts this workstation's program; false (the errors in the test log) when its start-up
    // did not run through.
    bool Start();
    TTestProgram& Program() const { return *m_program; }

    // The other workstation takes `steps` (above) and ends; this process waits for it, its own
    // windows left as they are.
    TOtherWorkstationRun RunElsewhere(const QStringList& steps) const;

private:
    const test::FirebirdServer& m_server;
    QString m_databaseName; // host/port:path
    QTemporaryDir m_here;
    QTemporaryDir m_there;
    QByteArray m_previousHome;
    std::unique_ptr<TTestProgram> m_program;
};

// An institution's key as the steps name it ("R.G.T.I").
QString StepKey(const TInstitutionKey& institution);

} // namespace vc::apptest

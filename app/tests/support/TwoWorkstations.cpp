#include "app/tests/support/TwoWorkstations.h"

#include "core/files/IniFile.h"
#include "core/settings/Settings.h"
#include "core/tests/support/FirebirdServer.h"
#include "core/tests/support/TestMain.h"
#include "service/security/ui/SecurityWindows.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/settingsui/PrgTuning.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace vc::apptest {

namespace {

// How long the other workstation may take to start, do its step and end before the test gives
// up on it (a bound against a hang, generous for a loaded machine).
constexpr int kOtherGiveUpMs = 300000;

const QString kOtherWorkstation = QStringLiteral("other_workstation");
const QString kAdministrator = QStringLiteral("SYSDBA");
const QString kAdministratorsRole = QStringLiteral("POWERADMIN");

// The work folder `dir` names `databaseName` as its database.
void nameDatabase(const QTemporaryDir& dir, const QString& databaseName)
{
    IniFile keyReg(QDir(dir.path()).filePath(QStringLiteral("KeyReg.ini")));
    if (!keyReg.writeString(QStringLiteral("Connect_par"), QStringLiteral("database_name"), databaseName))
        throw std::runtime_error("KeyReg.ini could not be written: " + keyReg.errorString().toStdString());
}

// ---- the other workstation's side

QString kindName(TMsgDlgType kind)
{
    switch (kind) {
    case TMsgDlgType::mtWarning: return QStringLiteral("warning");
    case TMsgDlgType::mtError: return QStringLiteral("error");
    case TMsgDlgType::mtInformation: return QStringLiteral("information");
    case TMsgDlgType::mtConfirmation: return QStringLiteral("confirmation");
    case TMsgDlgType::mtCustom: break;
    }
    return QStringLiteral("message");
}

void say(const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// The error and warning boxes among `messages` from `from` on.
bool refusedSince(const TTestProgram& program, qsizetype from)
{
    for (qsizetype i = from; i < program.Messages().size(); ++i) {
        const TMsgDlgType kind = program.Messages()[i].kind;
        if (kind == TMsgDlgType::mtError || kind == TMsgDlgType::mtWarning)
            return true;
    }
    return false;
}

// One step's options: "--name value" pairs, in their order.
using TOptions = QList<std::pair<QString, QString>>;

bool readOptions(const QStringList& args, TOptions& options, QString& why)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& name = args[i];
        if (!name.startsWith(QStringLiteral("--"))) {
            why = QStringLiteral("not an option: ") + name;
            return false;
        }
        if (name == QStringLiteral("--unbind")) {
            options.append({name, QString()});
            continue;
        }
        if (i + 1 >= args.size()) {
            why = QStringLiteral("no value for ") + name;
            return false;
        }
        options.append({name, args[++i]});
    }
    return true;
}

bool parseKey(const QString& text, TInstitutionKey& key)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    bool ok[4];
    key = {parts[0].toInt(&ok[0]), parts[1].toInt(&ok[1]), parts[2].toInt(&ok[2]), parts[3].toInt(&ok[3])};
    return ok[0] && ok[1] && ok[2] && ok[3];
}

// Opens "Сервіс" → "Права користувачів" and runs `inUsers` on the users window.
bool inUsersWindow(TTestProgram& program, const std::function<void(security::TFSecurity*)>& inUsers, QString& why)
{
    bool reached = false;
    const bool opened = program.RunMenuPath({QStringLiteral("Сервіс"), QStringLiteral("Права користувачів")}, [&](QWidget* w) {
        auto* users = qobject_cast<security::TFSecurity*>(w);
        if (!users) {
            why = QStringLiteral("the menu opened another window than the users' (%1)").arg(w->metaObject()->className());
            return;
        }
        reached = true;
        inUsers(users);
    });
    if (!opened)
        why = program.LastFailure();
    return opened && reached;
}

// The list's "Змінити" with `name` chosen; `inEditor` runs on the editor it opened.
bool changeChosen(QWidget* list, const std::function<void(QWidget*)>& inEditor, QString& why)
{
    QAction* change = ReachCommand(list, {QStringLiteral("Змінити")}, &why);
    if (!change)
        return false;
    if (!WithNextWindow([change] { change->trigger(); }, inEditor)) {
        why = QStringLiteral("\"Змінити\" opened no window");
        return false;
    }
    return true;
}

// The user editor's step. True when the editor was reached; `saved` whether its save went through.
bool editUser(TTestProgram& program, const QString& login, const TOptions& options, bool& saved, QString& why)
{
    bool reached = false;
    const bool opened = inUsersWindow(program, [&](security::TFSecurity* users) {
        if (!users->SelectUser(login)) {
            why = QStringLiteral("the list holds no ") + login;
            return;
        }
        reached = changeChosen(users, [&](QWidget* e) {
            auto* editor = qobject_cast<security::TFSecurityEd*>(e);
            auto* access = e->findChild<QListWidget*>(QStringLiteral("AccessListView"));
            auto* bound = e->findChild<QCheckBox*>(QStringLiteral("cbInstitutionAccess"));
            auto* ok = e->findChild<QPushButton*>(QStringLiteral("bOk"));
            if (!editor || !access || !bound || !ok) {
                why = QStringLiteral("\"Змінити\" opened no user editor");
                return;
            }
            for (const auto& [name, value] : options) {
                if (name == QStringLiteral("--deny") || name == QStringLiteral("--allow")) {
                    const QList<QListWidgetItem*> items = access->findItems(value, Qt::MatchExactly);
                    if (items.isEmpty()) {
                        why = QStringLiteral("the editor offers no ") + value;
                        return;
                    }
                    items.first()->setCheckState(name == QStringLiteral("--allow") ? Qt::Checked : Qt::Unchecked);
                } else if (name == QStringLiteral("--bind")) {
                    TInstitutionKey key;
                    if (!parseKey(value, key)) {
                        why = QStringLiteral("not an institution: ") + value;
                        return;
                    }
                    editor->SetInstitution(key); // what "..." chooses in the institution register
                } else if (name == QStringLiteral("--unbind")) {
                    bound->setChecked(false);
                } else {
                    why = QStringLiteral("the user editor has no ") + name;
                    return;
                }
            }
            // the editor closes with "Зберегти"; the list stores the change once the editor's
            // loop has ended (a refusal is told then: the caller looks at the messages after)
            ok->click();
            saved = !e->isVisible();
        }, why);
    }, why);
    return opened && reached;
}

// The role editor's step.
bool editRole(TTestProgram& program, const QString& role, const TOptions& options, bool& saved, QString& why)
{
    bool reached = false;
    const bool opened = inUsersWindow(program, [&](security::TFSecurity* users) {
        QAction* rolesCommand = ReachCommand(users, {QStringLiteral("Ролі користувачів")}, &why);
        if (!rolesCommand)
            return;
        const bool listed = WithNextWindow([rolesCommand] { rolesCommand->trigger(); }, [&](QWidget* w) {
            auto* roles = qobject_cast<security::TFRole*>(w);
            if (!roles || !roles->SelectRole(role)) {
                why = QStringLiteral("the role list holds no ") + role;
                return;
            }
            reached = changeChosen(w, [&](QWidget* e) {
                auto* grid = e->findChild<QTableWidget*>(QStringLiteral("grPrivileges"));
                auto* description = e->findChild<QLineEdit*>(QStringLiteral("eDescription"));
                auto* ok = e->findChild<QPushButton*>(QStringLiteral("bOk"));
                if (!qobject_cast<security::TFRoleEd*>(e) || !grid || !description || !ok) {
                    why = QStringLiteral("\"Змінити\" opened no role editor");
                    return;
                }
                for (const auto& [name, value] : options) {
                    if (name == QStringLiteral("--toggle")) {
                        const QStringList cell = value.split(QLatin1Char('.'));
                        const int row = cell.value(0).toInt(), column = cell.value(1).toInt();
                        QTableWidgetItem* item = cell.size() == 2 ? grid->item(row, column) : nullptr;
                        if (!item || column < 1) {
                            why = QStringLiteral("the rights grid has no right ") + value;
                            return;
                        }
                        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                    } else if (name == QStringLiteral("--description")) {
                        description->setText(value);
                    } else {
                        why = QStringLiteral("the role editor has no ") + name;
                        return;
                    }
                }
                const qsizetype before = program.Messages().size();
                ok->click(); // the editor stores the role, then closes
                saved = !e->isVisible() && !refusedSince(program, before);
            }, why);
        });
        if (!listed)
            why = QStringLiteral("\"Ролі користувачів\" opened no window");
    }, why);
    return opened && reached;
}

// The settings window's step.
bool editSettings(TTestProgram& program, const TOptions& options, bool& saved, QString& why)
{
    bool reached = false;
    const bool opened = program.RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* w) {
        auto* tuning = qobject_cast<TPrgTuning*>(w);
        if (!tuning) {
            why = QStringLiteral("the menu opened another window than the settings");
            return;
        }
        reached = true;
        tuning->Pages()->setCurrentIndex(TPrgTuning::PageSystem);
        for (const auto& [name, value] : options) {
            const QString control = name == QStringLiteral("--organization") ? QStringLiteral("DBEdit10")
                                    : name == QStringLiteral("--pib")        ? QStringLiteral("DBEdit9")
                                                                             : QString();
            auto* edit = control.isEmpty() ? nullptr : tuning->findChild<QLineEdit*>(control);
            if (!edit) {
                why = QStringLiteral("the settings window has no ") + name;
                return;
            }
            edit->setText(value);
        }
        const qsizetype before = program.Messages().size();
        tuning->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
        QCoreApplication::processEvents();
        saved = !tuning->isVisible() && !refusedSince(program, before);
    });
    if (!opened && why.isEmpty())
        why = program.LastFailure();
    return opened && reached;
}

// "Вихід" of the main menu; the program ends with its main window.
bool leave(TTestProgram& program)
{
    QAction* exit = ReachCommand(&program.MainForm(), {QStringLiteral("Вихід")});
    if (!exit)
        return false;
    exit->trigger();
    QDeadlineTimer deadline(kOtherGiveUpMs);
    while (program.MainForm().isVisible() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return !program.MainForm().isVisible();
}

// The other workstation: argv after the program's name holds the steps; the password is the
// first line of standard input. Exit codes: 0 saved, 1 the save refused, 2 wrong steps, 3 the
// start-up did not run through, 4 the window not reached.
int otherWorkstationMain(int argc, char** argv)
{
    std::string line;
    for (int c = std::fgetc(stdin); c != EOF && c != '\n'; c = std::fgetc(stdin))
        line.push_back(char(c));
    const QString password = QString::fromUtf8(line.data(), qsizetype(line.size()));
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString window = args.value(0);
    TOptions options;
    QString why;
    const QStringList rest = args.mid(window == QStringLiteral("settings") ? 1 : 2);
    if (!readOptions(rest, options, why) || (window != QStringLiteral("settings") && args.size() < 2)) {
        say(QStringLiteral("wrong steps: ") + (why.isEmpty() ? args.join(u' ') : why));
        return 2;
    }
    int code = 4;
    {
        TTestProgram program(TTestProgram::TestOptionsAs(kAdministrator, password, kAdministratorsRole));
        const bool started = program.Start();
        if (started) {
            bool saved = false;
            bool reached = false;
            const qsizetype before = program.Messages().size();
            if (window == QStringLiteral("users"))
                reached = editUser(program, args[1], options, saved, why);
            else if (window == QStringLiteral("roles"))
                reached = editRole(program, args[1], options, saved, why);
            else if (window == QStringLiteral("settings"))
                reached = editSettings(program, options, saved, why);
            else
                why = QStringLiteral("no such window: ") + window;
            // a refusal told once the editor had closed counts too
            saved = saved && !refusedSince(program, before);
            code = reached ? (saved ? 0 : 1) : 4;
        } else {
            code = 3;
        }
        for (const TShownMessage& m : program.Messages())
            say(QStringLiteral("message\t%1\t%2").arg(kindName(m.kind), QString(m.text).replace(QLatin1Char('\n'), QStringLiteral("\\n"))));
        if (!why.isEmpty())
            say(QStringLiteral("failure\t") + why);
        say(code == 0 ? QStringLiteral("saved") : code == 1 ? QStringLiteral("not saved") : QStringLiteral("not reached"));
        if (started && !leave(program)) {
            say(QStringLiteral("failure\t\"Вихід\" did not close the program"));
            code = code == 0 ? 1 : code;
        }
    }
    return code;
}

const bool kOtherWorkstationRegistered = test::RegisterTest("other_workstation", &otherWorkstationMain);

} // namespace

QString StepKey(const TInstitutionKey& institution)
{
    return QStringLiteral("%1.%2.%3.%4").arg(institution.Region).arg(institution.Group).arg(institution.Territory).arg(institution.Institution);
}

// ---- this workstation's side

TTwoWorkstations::TTwoWorkstations(const test::FirebirdServer& server, const QString& databaseFile)
    : m_server(server), m_previousHome(qgetenv("VELLUMCARE_HOME"))
{
    if (!m_here.isValid() || !m_there.isValid())
        throw std::runtime_error("no temporary folder for the work folders");
    const QString path = server.dataPath(QStringLiteral("office.fdb"));
    QFile::remove(path);
    if (!QFile::copy(databaseFile, path))
        throw std::runtime_error("the database could not be copied to the server's folder");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    m_databaseName = server.databaseName(path);
    nameDatabase(m_here, m_databaseName);
    nameDatabase(m_there, m_databaseName);
}

TTwoWorkstations::~TTwoWorkstations()
{
    m_program.reset();
    // the settings this process keeps read are those of the work folder named again
    TSettings::Destroy();
    if (m_previousHome.isNull())
        qunsetenv("VELLUMCARE_HOME");
    else
        qputenv("VELLUMCARE_HOME", m_previousHome);
}

bool TTwoWorkstations::Start()
{
    qputenv("VELLUMCARE_HOME", QFile::encodeName(m_here.path()));
    TSettings::Destroy(); // read again from this work folder, which names the server's database
    m_program = std::make_unique<TTestProgram>(TTestProgram::TestOptionsAs(kAdministrator, m_server.password(), kAdministratorsRole));
    const bool started = m_program->Start();
    if (!started)
        qWarning("%s", qPrintable(m_program->Errors().join(u'\n')));
    return started;
}

TOtherWorkstationRun TTwoWorkstations::RunElsewhere(const QStringList& steps) const
{
    TOtherWorkstationRun run;
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELLUMCARE_HOME"), m_there.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // the log-on is the steps' own: SYSDBA, the password on standard input
    for (const char* name : {"VELLUMCARE_USER", "VELLUMCARE_PASSWORD", "VELLUMCARE_ROLE", "VELLUMCARE_EXIT_AFTER_START"})
        env.remove(QString::fromLatin1(name));
    other.setProcessEnvironment(env);
    other.start(QCoreApplication::applicationFilePath(), QStringList{kOtherWorkstation} + steps);
    if (!other.waitForStarted(kOtherGiveUpMs)) {
        run.output = other.errorString();
        return run;
    }
    other.write((m_server.password() + QLatin1Char('\n')).toUtf8());
    other.closeWriteChannel();
    run.ended = other.waitForFinished(kOtherGiveUpMs);
    if (!run.ended) {
        other.kill();
        other.waitForFinished(30000);
    }
    const QString out = QString::fromUtf8(other.readAllStandardOutput());
    run.output = QStringLiteral("the other workstation (%1): ").arg(steps.join(u' ')) + out +
                 QString::fromUtf8(other.readAllStandardError());
    if (run.ended && other.exitStatus() == QProcess::NormalExit)
        run.exitCode = other.exitCode();
    for (const QString& l : out.split(QLatin1Char('\n')))
        if (l.startsWith(QStringLiteral("message\t"))) {
            const QStringList parts = l.split(QLatin1Char('\t'));
            run.messages << parts.value(1) + QStringLiteral(": ") + parts.mid(2).join(u'\t').replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        }
    return run;
}

} // namespace vc::apptest

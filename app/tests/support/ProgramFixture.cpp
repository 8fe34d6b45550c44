#include "app/tests/support/ProgramFixture.h"
#include "core/keys/KeyParams.h"
#include "app/tests/support/ModalWindows.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/PasswordHash.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/TestPaths.h"
#include "scripts/demo/DemoData.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/startup/LogOn.h"
#include "shell/startup/AboutWindows.h"
#include "shell/startup/StartUp.h"
#include "shell/widgets/WaitForm.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <stdexcept>
#include <thread>

namespace vc::apptest {

namespace {

// How long a window or the start-up may take before the test gives up (not a timing check: a
// bound against a hang, generous for a loaded machine).
constexpr int kGiveUpMs = 180000;

// Waits for `done` with the program's events running. The loop sleeps until an event comes (the
// tick wakes it), so a long wait costs no processor time.
void waitUntil(const std::function<bool()>& done, int giveUpMs = kGiveUpMs)
{
    QDeadlineTimer deadline(giveUpMs);
    QTimer tick;
    tick.start(10);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// VC_OFFICE_TEST_KEEP set (as for the office tests) keeps the work folder with the documents the
// program stored, to look at them; the folder is named in the test's output.
void keepWhenAsked(QTemporaryDir& dir)
{
    if (qEnvironmentVariableIsEmpty("VC_OFFICE_TEST_KEEP"))
        return;
    dir.setAutoRemove(false);
    qInfo("work folder kept: %s", qPrintable(dir.path()));
}

} // namespace

TDemoHome::TDemoHome(int workers)
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder for the work folder");
    keepWhenAsked(m_dir);
    qputenv("VELLUMCARE_HOME", QFile::encodeName(m_dir.path()));
    const QString path = databasePath();
    if (!QFile::copy(test::SchemaDatabase::templatePath(), path))
        throw std::runtime_error("the schema database could not be copied");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    db::Database d(test::embeddedParams(path));
    d.attach();
    demo::DemoOptions options;
    options.workers = workers;
    options.regions = 2; // an institution in each: the demo makes one per 110 workers, at least one a region
    options.historyYears = 2;
    options.referenceDate = QDate(2024, 6, 3);
    demo::fillDemo(d, options);
    // the administrator as the demo maker makes it
    demo::MakeAdministrator(d, User(), Password());
    d.detach();
}

TDemoHome::TDemoHome(const QString& demoDatabase)
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder for the work folder");
    keepWhenAsked(m_dir);
    qputenv("VELLUMCARE_HOME", QFile::encodeName(m_dir.path()));
    const QString path = databasePath();
    if (!QFile::copy(demoDatabase, path))
        throw std::runtime_error("the demo database could not be copied");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    db::Database d(test::embeddedParams(path));
    d.attach();
    demo::MakeAdministrator(d, User(), Password());
    d.detach();
}

TDemoHome::~TDemoHome() = default;

QString TDemoHome::databasePath() const { return m_dir.filePath(QStringLiteral("VELLUMCARE.GDB")); }

app::TProgramOptions TTestProgram::TestOptions()
{
    return TestOptionsAs(TDemoHome::User(), TDemoHome::Password(), TDemoHome::Role());
}

app::TProgramOptions TTestProgram::TestOptionsAs(const QString& user, const QString& password, const QString& role)
{
    app::TProgramOptions options;
    options.checkComposition = true;
    options.messageBoxes = false;
    options.exitAfterStart = false;
    auto input = std::make_shared<TLogOnInput>();
    input->user = user;
    input->password = password;
    input->role = role;
    options.unattendedLogOn = input;
    return options;
}

app::TProgramOptions TTestProgram::LogOnDialogOptions()
{
    app::TProgramOptions options = TestOptions();
    options.unattendedLogOn.reset();
    return options;
}

TTestProgram::TTestProgram(const TDemoHome& home)
    : TTestProgram(home, TestOptions())
{
}

TTestProgram::TTestProgram(const TDemoHome&, const app::TProgramOptions& options)
    : TTestProgram(options)
{
}

TTestProgram::TTestProgram(const app::TProgramOptions& options)
{
    m_previousHandler = SetMessageHandler([this](const MessageRequest& r) {
        const int answer = m_answerer ? m_answerer(r) : ModalResultOf(r.defaultButton);
        m_messages.append(TShownMessage{r.text, r.kind, answer});
        return answer;
    });
    m_program = std::make_unique<app::TProgram>(options);
}

TTestProgram::~TTestProgram()
{
    m_program.reset();
    SetMessageHandler(std::move(m_previousHandler));
}

TFMain& TTestProgram::MainForm() const { return m_program->MainForm(); }

bool TTestProgram::Start()
{
    m_program->Show();
    waitUntil([] { return StartUpOutcome() != -1; });
    return StartUpOutcome() == 1;
}

QStringList TTestProgram::Errors() const
{
    QStringList errors;
    for (const TShownMessage& m : m_messages)
        if (m.kind == TMsgDlgType::mtError || m.kind == TMsgDlgType::mtWarning)
            errors << m.text;
    return errors;
}

bool TTestProgram::RunMenuCommand(const QString& action, const std::function<void(QWidget*)>& whileOpen)
{
    m_lastFailure.clear();
    return RunReached(ReachAction(&MainForm(), action, &m_lastFailure), whileOpen);
}

bool TTestProgram::RunMenuPath(const QStringList& path, const std::function<void(QWidget*)>& whileOpen)
{
    m_lastFailure.clear();
    return RunReached(ReachCommand(&MainForm(), path, &m_lastFailure), whileOpen);
}

bool TTestProgram::RunReached(QAction* a, const std::function<void(QWidget*)>& whileOpen)
{
    if (!a)
        return false;
    if (!WithNextWindow([a] { a->trigger(); }, whileOpen)) {
        m_lastFailure = QStringLiteral("no window opened");
        return false;
    }
    return true;
}

bool TTestProgram::RunCommandCode(int code, const std::function<void(QWidget*)>& whileOpen)
{
    return WithNextWindow(
        [code] {
            RegisterState::instance().NextCommandCode = code;
            TCommandDispatcher::instance().OpenFormByCode(TFMain::Instance());
            RegisterState::instance().NextCommandCode = 0;
        },
        whileOpen);
}

bool WithNextWindow(const std::function<void()>& trigger, const std::function<void(QWidget*)>& whileOpen,
                    int giveUpMs)
{
    QSet<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            before.insert(w);
    bool found = false;
    bool running = false;
    bool triggerReturned = false;
    QTimer poll;
    poll.setInterval(20);
    // The wait window and the splash come and go on their own: they are not what a command opens.
    const auto transient = [](QWidget* w) { return qobject_cast<TWaitForm*>(w) || qobject_cast<TTitle*>(w); };
    const auto look = [&] {
        if (found || running)
            return;
        QWidget* opened = nullptr;
        if (QWidget* modal = QApplication::activeModalWidget();
            modal && !before.contains(modal) && modal->isVisible() && !transient(modal))
            opened = modal;
        // A window shown without a loop of its own is taken once the command has returned.
        if (!opened && triggerReturned)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !before.contains(w) && qobject_cast<QDialog*>(w) && !transient(w)) {
                    opened = w;
                    break;
                }
        if (!opened)
            return;
        running = true;
        poll.stop();
        RunThenClose(opened, whileOpen);
        found = true;
    };
    QObject::connect(&poll, &QTimer::timeout, look);
    poll.start();
    trigger();
    triggerReturned = true;
    // A window shown without a loop of its own: wait for it here.
    waitUntil(
        [&] {
            look();
            return found;
        },
        giveUpMs);
    poll.stop();
    return found;
}

double NumberOf(const QVariant& v)
{
    if (v.userType() == qMetaTypeId<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.isValid() ? v.toDouble() : 0.0;
}

namespace {

// Binds each of `params` to the statement's parameter of its name (which the statement must have).
void BindEach(db::Query& q, const QVariantMap& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
}

} // namespace

QVariant Scalar(db::Database& database, const QString& sql, const QVariantMap& params)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(sql);
    BindEach(q, params);
    tr.start();
    const QVariant v = q.scalar();
    tr.commit();
    return v;
}

void Exec(db::Database& database, const QString& sql, const QVariantMap& params)
{
    db::RunInTransaction(database, [&](db::Transaction& tr) {
        db::Query q(database, tr);
        q.prepare(sql);
        BindEach(q, params);
        q.execute();
    });
}

void ExecOnOtherAttachment(db::Database& database, const QStringList& statements, const QVariantMap& params)
{
    db::Database other(database.params());
    other.attach();
    db::Transaction tr(other);
    tr.start();
    for (const QString& sql : statements) {
        db::Query q(other, tr);
        q.prepare(sql);
        for (const QString& name : q.paramNames())
            q.setParam(name, params.value(name.toLower()));
        q.execute();
    }
    tr.commit();
}

void ExecElsewhere(const db::Database& database, const QString& sql, const QVariantMap& params)
{
    db::Database other(database.params());
    other.attach();
    Exec(other, sql, params);
}

bool InstitutionOf(db::Database& database, const QString& sql, TInstitutionKey& key)
{
    const QList<QVariantList> rows = Rows(database, sql);
    if (rows.size() != 1)
        return false;
    key = {rows[0][0].toInt(), rows[0][1].toInt(), rows[0][2].toInt(), rows[0][3].toInt()};
    return true;
}

bool InstitutionWithMostRows(db::Database& database, const QString& table, TInstitutionKey& key)
{
    return InstitutionOf(database,
                         QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from %1 "
                                        "group by 1, 2, 3, 4 order by count(*) desc")
                             .arg(table),
                         key);
}

TWorkerKey WorkerKeyOf(const QVariantList& row)
{
    return {{row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toInt()}, row[4].toInt()};
}

bool WorkerOf(db::Database& database, const QString& sql, TWorkerKey& key, const QVariantMap& params)
{
    const QList<QVariantList> rows = Rows(database, sql, params);
    if (rows.size() != 1)
        return false;
    key = WorkerKeyOf(rows[0]);
    return true;
}

bool WorkerOnOnePostWithVacation(db::Database& database, TWorkerKey& key)
{
    return WorkerOf(database, QStringLiteral(
        "select first 1 pd.dic_oblast_id, pd.gruppa, pd.territoriy, pd.nom_ustan, pd.reg_kadr_pd_id "
        "from reg_kadr_pd pd where exists (select 1 from reg_kadr_rabota r where r.dic_oblast_id = pd.dic_oblast_id "
        "and r.gruppa = pd.gruppa and r.territoriy = pd.territoriy and r.nom_ustan = pd.nom_ustan "
        "and r.reg_kadr_pd_id = pd.reg_kadr_pd_id and r.stan_zapisi = '1' and r.noviy = 'так') "
        "and exists (select 1 from reg_kadr_vidp v where v.dic_oblast_id = pd.dic_oblast_id and v.gruppa = pd.gruppa "
        "and v.territoriy = pd.territoriy and v.nom_ustan = pd.nom_ustan and v.reg_kadr_pd_id = pd.reg_kadr_pd_id "
        "and v.dic_vidpustka_vid_id = 1) "
        "and (select count(*) from reg_kadr_rabota r2 where r2.dic_oblast_id = pd.dic_oblast_id "
        "and r2.gruppa = pd.gruppa and r2.territoriy = pd.territoriy and r2.nom_ustan = pd.nom_ustan "
        "and r2.reg_kadr_pd_id = pd.reg_kadr_pd_id) = 1 "
        "order by 1, 2, 3, 4, 5"), key);
}

void Differences(const QStringList& expected, const QStringList& got, QStringList& missing, QStringList& extra)
{
    for (const QString& r : expected)
        if (!got.contains(r))
            missing << r;
    for (const QString& r : got)
        if (!expected.contains(r))
            extra << r;
}

QVariantMap InstitutionKeyParams(const TInstitutionKey& institution) { return InstitutionKeyMap(institution); }

QVariantMap WorkerKeyParams(const TWorkerKey& worker)
{
    return test::WorkerKeyParams(worker);
}

QList<QVariantList> Rows(db::Database& database, const QString& sql, const QVariantMap& params)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(sql);
    BindEach(q, params);
    tr.start();
    q.execute();
    QList<QVariantList> out;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < q.fieldCount(); ++i)
            row << q.value(i);
        out << row;
    }
    tr.commit();
    return out;
}

QString OnTwoAttachmentsAtOnce(const db::Database& database, const std::function<void(int i, db::Database& own)>& work,
                               int rounds)
{
    QString failure[2];
    auto run = [&](int i) {
        try {
            db::Database own(database.params());
            own.attach();
            for (int round = 0; round < rounds; ++round)
                work(i, own);
            own.detach();
        } catch (const std::exception& e) {
            failure[i] = QString::fromUtf8(e.what());
        }
    };
    std::thread a(run, 0), b(run, 1);
    a.join();
    b.join();
    return failure[0] + failure[1];
}

QString MakeDatabase(const QStringList& arguments, const QString& adminPassword)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VC_ADMIN_PASSWORD"), adminPassword);
    p.setProcessEnvironment(env);
    p.start(test::binaryDir() + QStringLiteral("/scripts/vc-makedb"), arguments);
    if (!p.waitForFinished(540000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString::fromUtf8(p.readAllStandardError()) + p.errorString();
    return QString();
}

bool TDemoProgramTest::StartProgram(int workers)
{
    m_home = std::make_unique<TDemoHome>(workers);
    m_program = std::make_unique<TTestProgram>(*m_home);
    const bool started = m_program->Start();
    if (!started)
        qWarning("%s", qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    return started;
}

void TDemoProgramTest::initTestCase()
{
    QVERIFY(StartProgram());
}

void TDemoProgramTest::cleanupTestCase()
{
    m_program.reset();
    m_home.reset();
}

TProgramRun::~TProgramRun()
{
    program.reset();
    home.reset();
}

bool TProgramRun::Start(const QString& databaseFile, const QString& adminPassword)
{
    home = std::make_unique<TDemoHome>(databaseFile);
    app::TProgramOptions options = TTestProgram::TestOptions();
    auto input = std::make_shared<TLogOnInput>();
    input->user = QStringLiteral("SYSDBA");
    input->password = adminPassword;
    input->role = QStringLiteral("POWERADMIN");
    options.unattendedLogOn = input;
    program = std::make_unique<TTestProgram>(*home, options);
    const bool started = program->Start();
    if (!started)
        qWarning("%s", qPrintable(program->Errors().join(u'\n')));
    return started;
}

QStringList MessageTexts(const TTestProgram& program)
{
    QStringList out;
    for (const auto& m : program.Messages())
        out << m.text;
    return out;
}

} // namespace vc::apptest

#include "moc_ProgramFixture.cpp"

#include "office/engine/OfficeService.h"
#include "office/engine/Uno.h"
#include "office/engine/WaitWindow.h"

#include "core/files/WorkFolder.h"
#include "core/log/Log.h"
#include "core/rules/WaitWindow.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vc::output {

using namespace uno;
using namespace std::chrono_literals;

namespace {

std::mutex g_configMutex;
QString g_programOverride;

QString defaultProgram() {
    const QByteArray env = qgetenv("VC_OFFICE_PROGRAM");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QStringLiteral(VC_LO_PROGRAM_DIR "/soffice.bin");
}

// Folders where the office keeps its pipe files (OSL_PIPE_<uid>_<name>).
QStringList pipeFolders() {
    QStringList r{QStringLiteral("/tmp")};
    const QString t = QDir::tempPath();
    if (!r.contains(t))
        r << t;
    return r;
}

// The office's own single-instance pipe of a profile: "SingleOfficeIPC_" and the MD5 of the
// profile's URL (UTF-16), each byte in hex without padding.
QString ipcPipeName(const QString& profileDir) {
    const QString url = QUrl::fromLocalFile(profileDir).toString(QUrl::FullyEncoded);
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray(reinterpret_cast<const char*>(url.utf16()), url.size() * 2), QCryptographicHash::Md5);
    QString hex;
    for (char b : digest)
        hex += QString::number(quint8(b), 16);
    return QStringLiteral("SingleOfficeIPC_") + hex;
}

void removePipe(const QString& name) {
    for (const QString& folder : pipeFolders())
        QFile::remove(QStringLiteral("%1/OSL_PIPE_%2_%3").arg(folder).arg(::getuid()).arg(name));
}

bool processAlive(qint64 pid) { return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM); }

struct Job {
    std::function<void()> fn;
    bool startsOffice = true;
    bool failIfGone = false; // a job on a document: its office is gone → error
    quint64 generation = 0; // posted jobs: runs only while this office lives
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::exception_ptr error;
    // When the office thread began the call itself (steady clock, ns; 0 while queued or while
    // the office starts): the call's bound counts from here.
    std::atomic<qint64> startedNs{0};
};

qint64 nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The process is stopped (SIGSTOP, a debugger): its state in /proc is T or t.
bool processStopped(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = f.readAll();
    const int close = stat.lastIndexOf(')');
    return close > 0 && close + 2 < stat.size() && (stat[close + 2] == 'T' || stat[close + 2] == 't');
}

} // namespace

QString OfficeService::ipcPipeName(const QString& profileDir) { return vc::output::ipcPipeName(profileDir); }

QString OfficeService::leftoverPrefix() { return QStringLiteral("vellumcare-office-"); }

struct OfficeService::Private {
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::shared_ptr<Job>> queue;
    std::thread thread;
    std::thread::id threadId;
    bool stopping = false;

    std::atomic<qint64> pid{0};
    std::atomic<quint64> generation{0};
    std::atomic<int> starts{0};
    std::atomic<int> timeoutMs{120000};
    std::atomic<int> watchAfterMs{1500};
    std::atomic<int> livenessPassed{0};
    std::atomic<bool> exitHookSet{false};
    // The connection to the office broke (a call found the bridge disposed, or a call timed out
    // and the office was killed): the office counts as gone even while its process ends.
    std::atomic<bool> bridgeDead{false};
    // When the office thread began the task it runs now (a call or a posted release); 0: idle.
    std::atomic<qint64> taskStartedNs{0};
    bool reaped = false; // our office's process has been waited for (office thread only)
    int pipeCounter = 0;

    mutable std::mutex infoMutex;
    QString pipe;
    QString profile;
    Reference<css::uno::XComponentContext> pingContext; // for the liveness call

    Env env;
    Reference<css::uno::XComponentContext> local;

    void ensureThread() {
        std::lock_guard lock(m);
        if (thread.joinable())
            return;
        stopping = false;
        thread = std::thread([this] { threadMain(); });
        threadId = thread.get_id();
    }

    void threadMain() {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(m);
                cv.wait(lock, [&] { return stopping || !queue.empty(); });
                if (queue.empty())
                    break;
                job = queue.front();
                queue.pop_front();
            }
            try {
                if (job->startsOffice) {
                    ensureOffice();
                    job->startedNs = nowNs();
                    runTask(*job);
                } else {
                    const bool alive = pid.load() != 0 && !bridgeDead && childRunning();
                    if (!alive && pid.load() != 0)
                        forgetOffice();
                    if (alive && job->generation != 0 && job->generation == generation.load()) {
                        job->startedNs = nowNs();
                        runTask(*job);
                    } else if (job->failIfGone) {
                        throw OfficeLost(officeEndedReason());
                    }
                }
            } catch (...) {
                job->error = std::current_exception();
            }
            job->fn = nullptr; // drops what the task held, here on the office thread
            {
                std::lock_guard lock(job->m);
                job->done = true;
            }
            job->cv.notify_all();
        }
    }

    // Runs a task; a task that finds the connection gone marks the office as gone.
    void runTask(Job& job) {
        struct Busy {
            std::atomic<qint64>& since;
            ~Busy() { since = 0; }
        } busy{taskStartedNs};
        taskStartedNs = nowNs();
        try {
            job.fn();
        } catch (const css::lang::DisposedException&) {
            bridgeDead = true;
            throw OfficeLost(officeEndedReason());
        }
    }

    void enqueue(const std::shared_ptr<Job>& job) {
        ensureThread();
        {
            std::lock_guard lock(m);
            queue.push_back(job);
        }
        cv.notify_all();
    }

    // --- on the office thread

    void ensureOffice() {
        if (pid.load() != 0 && (bridgeDead || !childRunning()))
            forgetOffice();
        if (pid.load() == 0)
            startOffice();
    }

    // Reaps our child when it has ended; true while it runs.
    bool childRunning() {
        const qint64 p = pid.load();
        if (p == 0)
            return false;
        if (reaped)
            return false;
        int status = 0;
        const pid_t r = ::waitpid(pid_t(p), &status, WNOHANG);
        if (r == 0)
            return true;
        reaped = true; // ended (reaped now) or not our child any more
        return false;
    }

    // A broken or ended office: make sure its process is gone and reaped, then forget it.
    void forgetOffice() {
        const pid_t p = pid_t(pid.load());
        if (p > 0 && !reaped) {
            ::kill(p, SIGKILL); // our child, not reaped yet: the pid is still its own
            int status = 0;
            ::waitpid(p, &status, 0);
        }
        officeGone();
    }

    // The office ended on its own (crash, kill): forget it and remove what it left.
    void officeGone() {
        env = Env();
        {
            std::lock_guard lock(infoMutex);
            pingContext.clear();
        }
        removeFiles();
        pid = 0;
        bridgeDead = false;
    }

    void removeFiles() {
        QString pipeName, profileDir;
        {
            std::lock_guard lock(infoMutex);
            pipeName = pipe;
            profileDir = profile;
            pipe.clear();
            profile.clear();
        }
        if (!profileDir.isEmpty()) {
            QDir(profileDir).removeRecursively();
            removePipe(ipcPipeName(profileDir));
        }
        if (!pipeName.isEmpty())
            removePipe(pipeName);
    }

    void ensureLocalContext() {
        if (local.is())
            return;
        local = cppu::defaultBootstrap_InitialComponentContext();
    }

    static void seedProfile(const QString& dir) {
        QDir().mkpath(dir + QStringLiteral("/user"));
        const QString version = OfficeService::installedVersion();
        QString xml = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
            "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n");
        if (!version.isEmpty())
            xml += QStringLiteral("<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" "
                                  "oor:op=\"fuse\"><value>%1</value></prop></item>\n")
                       .arg(version.toHtmlEscaped());
        xml += QStringLiteral(
            "<item oor:path=\"/org.openoffice.Office.Common/Save/Document\"><prop oor:name=\"GenerateThumbnail\" "
            "oor:op=\"fuse\"><value>false</value></prop></item>\n"
            "<item oor:path=\"/org.openoffice.Office.Recovery/AutoSave\"><prop oor:name=\"Enabled\" "
            "oor:op=\"fuse\"><value>false</value></prop></item>\n"
            "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"FirstRun\" "
            "oor:op=\"fuse\"><value>false</value></prop></item>\n"
            "</oor:items>\n");
        QFile f(dir + QStringLiteral("/user/registrymodifications.xcu"));
        if (f.open(QIODevice::WriteOnly))
            f.write(xml.toUtf8());
    }

    // fork + exec of the office with an argument list. The child dies with this thread
    // (PR_SET_PDEATHSIG), keeps none of our descriptors and writes nowhere.
    static pid_t spawn(const QString& program, const QStringList& args) {
        std::vector<QByteArray> store;
        store.push_back(QFile::encodeName(program));
        for (const QString& a : args)
            store.push_back(a.toLocal8Bit());
        std::vector<char*> argv;
        for (auto& s : store)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        const QByteArray path = QFile::encodeName(program);
        const pid_t parent = ::getpid();
        const pid_t child = ::fork();
        if (child != 0)
            return child; // -1 on failure
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        ::setpgid(0, 0);
        ::signal(SIGPIPE, SIG_DFL); // the office gets the default our process does not keep
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        const int nul = ::open("/dev/null", O_RDWR);
        if (nul >= 0) {
            ::dup2(nul, 0);
            ::dup2(nul, 1);
            ::dup2(nul, 2);
        }
#ifdef SYS_close_range
        if (::syscall(SYS_close_range, 3u, ~0u, 0u) != 0)
#endif
        {
            const long maxFd = ::sysconf(_SC_OPEN_MAX);
            for (long fd = 3; fd < (maxFd > 0 ? maxFd : 1024); ++fd)
                ::close(int(fd));
        }
        ::execv(path.constData(), argv.data());
        ::_exit(127);
    }

    void startOffice() {
        bridgeDead = false;
        // A write to the pipe of an office that has just died must come back as an error of
        // the call, not end the program: ignored whatever handler stood there (a crash
        // reporter's handler ends the program as surely as the default does).
        ::signal(SIGPIPE, SIG_IGN);
        OfficeService::removeStaleLeftovers();
        const QString program = OfficeService::programPath();
        if (!QFileInfo(program).isExecutable())
            throw OfficeError("офісний пакет не знайдено: " + program.toStdString());
        ensureLocalContext();

        QByteArray tmpl = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + OfficeService::leftoverPrefix() +
                                            QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
        if (!::mkdtemp(tmpl.data()))
            throw OfficeError("не вдалося створити тимчасову теку профілю офісу");
        const QString profileDir = QFile::decodeName(tmpl);
        seedProfile(profileDir);
        const QString pipeName = QStringLiteral("vellumcare_office_%1_%2_%3")
                                     .arg(::getpid())
                                     .arg(++pipeCounter)
                                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        {
            std::lock_guard lock(infoMutex);
            pipe = pipeName;
            profile = profileDir;
        }
        const QStringList args{QStringLiteral("--headless"),
                               QStringLiteral("--invisible"),
                               QStringLiteral("--norestore"),
                               QStringLiteral("--nodefault"),
                               QStringLiteral("--nolockcheck"),
                               QStringLiteral("--nocrashreport"),
                               QStringLiteral("--nologo"),
                               QStringLiteral("-env:UserInstallation=") +
                                   QUrl::fromLocalFile(profileDir).toString(QUrl::FullyEncoded),
                               QStringLiteral("--accept=pipe,name=%1;urp;").arg(pipeName)};
        const rtl::OUString connectUrl = ou(QStringLiteral("uno:pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipeName));

        Reference<css::bridge::XUnoUrlResolver> resolver = css::bridge::UnoUrlResolver::create(local);
        // A fresh profile makes the office end once with code 81 (restart): start it again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const pid_t child = spawn(program, args);
            if (child < 0) {
                removeFiles();
                throw OfficeError("не вдалося запустити офісний пакет");
            }
            pid = child;
            reaped = false;
            const auto deadline = std::chrono::steady_clock::now() + 30s;
            bool restart = false;
            for (;;) {
                try {
                    Reference<css::uno::XComponentContext> ctx(resolver->resolve(connectUrl), UNO_QUERY_THROW);
                    Env e;
                    e.context = ctx;
                    {
                        std::lock_guard lock(infoMutex);
                        pingContext = ctx;
                    }
                    e.factory.set(ctx->getServiceManager(), UNO_SET_THROW);
                    e.desktop = css::frame::Desktop::create(ctx);
                    e.generation = ++generation;
                    env = e;
                    ++starts;
                    registerExitHook();
                    return;
                } catch (const css::connection::NoConnectException&) {
                } catch (const css::uno::Exception& ex) {
                    WriteLog(QStringLiteral("Office: ") + message(ex));
                }
                int status = 0;
                const pid_t r = ::waitpid(child, &status, WNOHANG);
                if (r == child) {
                    pid = 0;
                    if (WIFEXITED(status) && WEXITSTATUS(status) == 81) {
                        restart = true;
                        break;
                    }
                    removeFiles();
                    throw OfficeError("офісний пакет завершився під час запуску");
                }
                if (std::chrono::steady_clock::now() > deadline) {
                    ::kill(child, SIGKILL);
                    ::waitpid(child, &status, 0);
                    pid = 0;
                    removeFiles();
                    throw OfficeError("офісний пакет не відповідає");
                }
                std::this_thread::sleep_for(100ms);
            }
            if (!restart)
                break;
        }
        removeFiles();
        throw OfficeError("офісний пакет не запустився");
    }

    // Ends our office: terminate through the desktop, then signals. On the office thread.
    void stopOffice() {
        const qint64 p = pid.load();
        if (p == 0)
            return;
        if (childRunning()) {
            try {
                if (env.desktop.is())
                    env.desktop->terminate();
            } catch (...) {
                // the office may go before it answers
            }
        }
        env = Env();
        {
            std::lock_guard lock(infoMutex);
            pingContext.clear();
        }
        int status = 0;
        bool done = reaped;
        for (int sig : {0, SIGTERM, SIGKILL}) {
            if (done)
                break;
            if (sig != 0)
                ::kill(pid_t(p), sig);
            const auto deadline = std::chrono::steady_clock::now() + (sig == SIGKILL ? 10s : 3s);
            while (std::chrono::steady_clock::now() < deadline) {
                const pid_t r = ::waitpid(pid_t(p), &status, WNOHANG);
                if (r == pid_t(p) || r < 0) {
                    done = true;
                    break;
                }
                std::this_thread::sleep_for(20ms);
            }
        }
        reaped = true;
        pid = 0;
        bridgeDead = false;
        removeFiles();
    }

    void registerExitHook() {
        if (exitHookSet.exchange(true))
            return;
        // After the office is up, so that this runs before the UNO runtime's own clean-up.
        std::atexit([] { OfficeService::instance().shutdown(); });
        if (QCoreApplication::instance())
            qAddPostRoutine([] { OfficeService::instance().shutdown(); });
    }
};

OfficeService::OfficeService() : d(new Private) {
    // The UNO runtime of this process finds the office's type and service libraries through
    // this variable; the office inherits it.
    if (qEnvironmentVariableIsEmpty("URE_BOOTSTRAP"))
        qputenv("URE_BOOTSTRAP", QByteArray("vnd.sun.star.pathname:" VC_LO_PROGRAM_DIR "/fundamentalrc"));
}

OfficeService::~OfficeService() = default; // never destroyed: lives to the end of the program

OfficeService& OfficeService::instance() {
    static OfficeService* s = new OfficeService;
    return *s;
}

QString OfficeService::programPath() {
    std::lock_guard lock(g_configMutex);
    return g_programOverride.isEmpty() ? defaultProgram() : g_programOverride;
}

void OfficeService::setProgramPath(const QString& path) {
    std::lock_guard lock(g_configMutex);
    g_programOverride = path;
}

bool OfficeService::isInstalled() { return QFileInfo(programPath()).isExecutable(); }

bool OfficeService::isInstalled(OfficeComponent component) {
    if (!isInstalled())
        return false;
    const QDir dir = QFileInfo(programPath()).dir();
    const QString lib = component == OfficeComponent::Writer ? QStringLiteral("libswlo.so") : QStringLiteral("libsclo.so");
    return dir.exists(lib);
}

QString OfficeService::installedVersion() {
    static const QString version = [] {
        const QDir dir = QFileInfo(defaultProgram()).dir();
        QFile f(dir.filePath(QStringLiteral("../share/registry/main.xcd")));
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        const QString text = QString::fromUtf8(f.readAll());
        static const QRegularExpression re(QStringLiteral("oor:name=\"ooSetupVersion\">\\s*<value>([^<]*)</value>"));
        const auto m = re.match(text);
        return m.hasMatch() ? m.captured(1).trimmed() : QString();
    }();
    return version;
}

void OfficeService::setCallTimeout(int ms) { d->timeoutMs = ms > 0 ? ms : 120000; }
void OfficeService::setWatchAfter(int ms) { d->watchAfterMs = ms > 0 ? ms : 1500; }
int OfficeService::livenessChecksPassed() const { return d->livenessPassed; }
int OfficeService::callTimeout() const { return d->timeoutMs; }
bool OfficeService::isRunning() const { return d->pid.load() != 0 && processAlive(d->pid.load()); }
qint64 OfficeService::pid() const { return d->pid.load(); }
int OfficeService::startCount() const { return d->starts; }

QString OfficeService::pipeName() const {
    std::lock_guard lock(d->infoMutex);
    return d->pipe;
}

QString OfficeService::profileDir() const {
    std::lock_guard lock(d->infoMutex);
    return d->profile;
}

void OfficeService::killOffice(int signal) {
    const qint64 p = d->pid.load();
    if (p > 0)
        ::kill(pid_t(p), signal);
}

void OfficeService::shutdown() {
    {
        std::lock_guard lock(d->m);
        if (!d->thread.joinable())
            return;
    }
    if (std::this_thread::get_id() == d->threadId) {
        d->stopOffice();
        return;
    }
    auto job = std::make_shared<Job>();
    job->startsOffice = false;
    job->fn = [this] { d->stopOffice(); };
    // A stopped office cannot answer terminate: let it go on.
    if (d->pid.load() > 0)
        ::kill(pid_t(d->pid.load()), SIGCONT);
    job->generation = d->generation.load();
    {
        std::lock_guard lock(d->m);
        d->queue.push_back(job);
        d->stopping = true;
    }
    d->cv.notify_all();
    {
        std::unique_lock lock(job->m);
        if (!job->cv.wait_for(lock, 20s, [&] { return job->done; }))
            killOffice(SIGKILL);
    }
    // The job runs only when the office is the one of its generation; stop it anyway.
    d->thread.join();
    {
        std::lock_guard lock(d->m);
        d->thread = std::thread();
        d->queue.clear();
        d->stopping = false;
    }
    if (d->pid.load() != 0)
        d->stopOffice(); // the thread is gone: this thread ends what is left
}

void OfficeService::removeStaleLeftovers() {
    static const QRegularExpression profileRe(QStringLiteral("^") + QRegularExpression::escape(leftoverPrefix()) +
                                              QStringLiteral("(\\d+)-"));
    static const QRegularExpression pipeRe(QStringLiteral("^OSL_PIPE_%1_vellumcare_office_(\\d+)_").arg(::getuid()));
    const qint64 self = ::getpid();
    auto stale = [&](const QRegularExpressionMatch& m) {
        if (!m.hasMatch())
            return false;
        const qint64 owner = m.captured(1).toLongLong();
        return owner != self && !processAlive(owner);
    };
    QDir tmp(QDir::tempPath());
    for (const QFileInfo& fi : tmp.entryInfoList({leftoverPrefix() + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot))
        if (fi.isDir() && fi.ownerId() == ::getuid() && stale(profileRe.match(fi.fileName()))) {
            QDir(fi.absoluteFilePath()).removeRecursively();
            removePipe(ipcPipeName(fi.absoluteFilePath()));
        }
    for (const QString& folder : pipeFolders())
        for (const QFileInfo& fi : QDir(folder).entryInfoList({QStringLiteral("OSL_PIPE_*")}, QDir::System | QDir::Files))
            if (stale(pipeRe.match(fi.fileName())))
                QFile::remove(fi.absoluteFilePath());
}

// --- uno::run and friends

struct OfficeServiceAccess {
    static OfficeService::Private& d() { return *OfficeService::instance().d; }
    static void wait(const std::shared_ptr<Job>& job);
};

namespace {

// The office answers a cheap call (its component context hands out its service manager) within
// `bound`. The call runs on a thread of its own: a stopped office never answers it.
bool officeAnswers(Reference<css::uno::XComponentContext> ctx, std::chrono::milliseconds bound) {
    if (!ctx.is())
        return true;
    struct State {
        std::mutex m;
        std::condition_variable cv;
        bool done = false, ok = false;
    };
    auto state = std::make_shared<State>();
    std::thread([ctx, state]() mutable {
        bool ok = false;
        try {
            ok = ctx->getServiceManager().is();
        } catch (...) {
            ok = false;
        }
        ctx.clear();
        std::lock_guard lock(state->m);
        state->done = true;
        state->ok = ok;
        state->cv.notify_all();
    }).detach();
    std::unique_lock lock(state->m);
    return state->cv.wait_for(lock, bound, [&] { return state->done; }) && state->ok;
}

// While the main thread of a program with windows waits for the office, its windows keep
// painting; user input is taken only while the wait window (which blocks the working windows)
// shows, so that its cancel button and Shift+F10 work.
void keepPainting() {
    auto* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    const IWaitWindow* w = WaitWindow();
    const bool input = w && w->isShowing();
    QCoreApplication::processEvents(input ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents, 10);
}

constexpr auto kSlice = std::chrono::milliseconds(30);
constexpr qint64 kWatchEveryMs = 1000;
constexpr auto kPingBound = std::chrono::milliseconds(2500);

} // namespace

void OfficeServiceAccess::wait(const std::shared_ptr<Job>& job) {
    auto& d = OfficeServiceAccess::d();
    const qint64 boundMs = d.timeoutMs.load();
    qint64 lastWatch = 0;
    QString failure;
    std::unique_lock lock(job->m);
    for (;;) {
        if (job->cv.wait_for(lock, kSlice, [&] { return job->done; }))
            break;
        lock.unlock();
        keepPainting();
        lock.lock();
        if (job->done)
            break;
        // This call's own time; while it is queued behind another task (a call of another
        // window, a release posted when a document was let go), that task is watched instead: an
        // office that hangs in it would hold this call for ever. Only the liveness check applies
        // to it; the bound counts this call's own time.
        const qint64 own = job->startedNs.load();
        const qint64 started = own != 0 ? own : d.taskStartedNs.load();
        if (started == 0)
            continue; // the office starting, or the queue moving: nothing runs to be watched
        const qint64 now = nowNs();
        const qint64 runningMs = (now - started) / 1000000;
        if (own != 0 && runningMs > boundMs) {
            failure = QStringLiteral("виклик не завершився за %1 мс").arg(boundMs);
        } else if (runningMs > d.watchAfterMs.load() && (now - lastWatch) / 1000000 > kWatchEveryMs) {
            lastWatch = now;
            const qint64 p = d.pid.load();
            Reference<css::uno::XComponentContext> ctx;
            {
                std::lock_guard info(d.infoMutex);
                ctx = d.pingContext;
            }
            lock.unlock();
            const bool stopped = p > 0 && processStopped(p);
            const bool answers = !stopped && officeAnswers(ctx, kPingBound);
            lock.lock();
            if (job->done)
                break;
            if (stopped)
                failure = QStringLiteral("процес офісного пакета зупинено");
            else if (!answers)
                failure = QStringLiteral("офісний пакет не відповідає на перевірку");
            else
                ++d.livenessPassed;
        }
        if (!failure.isEmpty()) {
            // The office does not answer: end it, which makes the call come back with an error.
            const qint64 p = d.pid.load();
            d.bridgeDead = true;
            if (p > 0) {
                ::kill(pid_t(p), SIGKILL);
                ::kill(pid_t(p), SIGCONT);
            }
            if (job->startedNs.load() == 0) {
                // It hung in the task ahead of this call, which now fails; this call goes on (with
                // a new office when it may start one).
                WriteLog(QStringLiteral("Office: %1 (в попередньому завданні); офісний пакет зупинено").arg(failure));
                failure.clear();
                lastWatch = 0;
                continue;
            }
            job->cv.wait(lock, [&] { return job->done; });
            WriteLog(QStringLiteral("Office: %1; офісний пакет зупинено").arg(failure));
            throw OfficeLost(officeHungReason());
        }
    }
    if (job->error)
        std::rethrow_exception(job->error);
}

namespace uno {

Reference<css::uno::XInterface> Env::create(const QString& service) const {
    return Reference<css::uno::XInterface>(factory->createInstanceWithContext(ou(service), context), UNO_SET_THROW);
}

void run(const std::function<void(Env&)>& task) {
    auto& d = OfficeServiceAccess::d();
    if (d.thread.joinable() && std::this_thread::get_id() == d.threadId) {
        d.ensureOffice();
        task(d.env);
        return;
    }
    ExportProgress::throwIfCancelled();
    auto job = std::make_shared<Job>();
    job->fn = [&task, &d] { task(d.env); };
    d.enqueue(job);
    OfficeServiceAccess::wait(job);
}

void runExisting(quint64 generation, const std::function<void(Env&)>& task) {
    auto& d = OfficeServiceAccess::d();
    if (generation == 0)
        throw OfficeError("документ не відкрито");
    if (d.thread.joinable() && std::this_thread::get_id() == d.threadId) {
        if (d.generation.load() != generation || d.pid.load() == 0 || d.bridgeDead)
            throw OfficeLost(officeEndedReason());
        task(d.env);
        return;
    }
    ExportProgress::throwIfCancelled();
    auto job = std::make_shared<Job>();
    job->fn = [&task, &d] { task(d.env); };
    job->startsOffice = false;
    job->failIfGone = true;
    job->generation = generation;
    d.enqueue(job);
    OfficeServiceAccess::wait(job);
}

void post(quint64 generation, std::function<void()> task) {
    auto& d = OfficeServiceAccess::d();
    if (generation == 0 || !d.thread.joinable())
        return; // nothing runs that could hold it: the references die with the bridge
    auto job = std::make_shared<Job>();
    job->fn = std::move(task);
    job->startsOffice = false;
    job->generation = generation;
    {
        std::lock_guard lock(d.m);
        d.queue.push_back(job);
    }
    d.cv.notify_all();
}

quint64 currentGeneration() {
    auto& d = OfficeServiceAccess::d();
    return d.pid.load() != 0 ? d.generation.load() : 0;
}

} // namespace uno

} // namespace vc::output

// Start-up of the program as the database administrator logs on, on one or more demo databases
// (made with vc-makedb --demo --workers N): the whole process from exec to exit, and inside it the
// time from main() to the main window ready (log-on and start-up sequence run) and to the end of
// the work left for after the window is shown (the resync of the posts' staff-type names), and the
// time the exit takes after that (what the process's end waits for). Each
// database is copied into a work folder of its own; the runs alternate between the databases
// and their medians are printed.
//
//   build/bench/bench_startup [--runs N] [--home DIR] DEMO.fdb
//
// With --home the work folder DIR is kept between runs of the benchmark (one database only): the
// copy is made when DIR holds none yet, so an older demo database is upgraded once, not each time.
#include "app/Composition.h"
#include "core/db/Database.h"
#include "core/db/StatementWatch.h"
#include "core/db/Transaction.h"
#include "core/rules/PasswordHash.h"
#include "core/tests/support/TestDatabase.h"
#include "shell/startup/LogOn.h"
#include "shell/startup/StartUp.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace vc;

namespace {

const QString kPassword = QStringLiteral("bench-start");

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One start in this process (the work folder is VELLUMCARE_HOME): prints "ready <ms> after <ms>".
int child(QElapsedTimer& sinceMain) {
    // VC_BENCH_TRACE=1: each statement with the time it began, on standard error.
    const bool trace = qEnvironmentVariableIsSet("VC_BENCH_TRACE");
    if (trace)
        std::fprintf(stderr, "%8.1f application made\n", sinceMain.nsecsElapsed() / 1e6);
    if (trace)
        db::SetStatementWatcher([&sinceMain](const db::Database&, const QString& sql, const QList<QVariant>&) {
            std::fprintf(stderr, "%8.1f %s\n", sinceMain.nsecsElapsed() / 1e6,
                         qPrintable(sql.simplified().left(150)));
        });
    app::TProgramOptions options;
    options.checkComposition = false;
    options.messageBoxes = false;
    auto input = std::make_shared<TLogOnInput>();
    input->user = QStringLiteral("SYSDBA");
    input->password = kPassword;
    options.unattendedLogOn = input;
    app::TProgram program(options);
    if (trace)
        std::fprintf(stderr, "%8.1f program made\n", sinceMain.nsecsElapsed() / 1e6);
    program.Show();
    while (StartUpOutcome() == -1)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ready = sinceMain.nsecsElapsed() / 1e6;
    if (StartUpOutcome() != 1) {
        std::fprintf(stderr, "the start-up did not run through\n");
        return 1;
    }
    // The work queued for after the window is shown runs in the next rounds of the event loop.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const double after = sinceMain.nsecsElapsed() / 1e6;
    // the moment the work is done, for the parent to tell how long the exit took after it
    std::printf("ready %.1f after %.1f at %lld\n", ready, after, QDateTime::currentMSecsSinceEpoch());
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication a(argc, argv);
        return child(sinceMain);
    }
    QCoreApplication a(argc, argv);
    QStringList args = a.arguments().mid(1);
    int runs = 7;
    if (args.size() >= 2 && args.front() == QStringLiteral("--runs")) {
        runs = std::max(1, args.at(1).toInt());
        args = args.mid(2);
    }
    QString keptHome;
    if (args.size() >= 2 && args.front() == QStringLiteral("--home")) {
        keptHome = args.at(1);
        args = args.mid(2);
    }
    if (args.isEmpty() || (!keptHome.isEmpty() && args.size() != 1)) {
        std::fprintf(stderr, "usage: bench_startup [--runs N] [--home DIR] DEMO.fdb [DEMO2.fdb ...]\n");
        return 2;
    }
    struct Home {
        QString source;
        std::unique_ptr<QTemporaryDir> dir;
        QString path;
        std::vector<double> process, ready, after, exit;
    };
    std::vector<Home> homes;
    for (const QString& source : args) {
        Home h{source, keptHome.isEmpty() ? std::make_unique<QTemporaryDir>() : nullptr, {}, {}, {}, {}, {}};
        const QString home = keptHome.isEmpty() ? h.dir->path() : keptHome;
        h.path = home;
        const QString target = QDir(home).filePath(QStringLiteral("VELLUMCARE.GDB"));
        if (!keptHome.isEmpty() && QFile::exists(target)) {
            homes.push_back(std::move(h));
            continue;
        }
        QDir().mkpath(home);
        if (!QFile::copy(source, target)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(source));
            return 1;
        }
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        db::Database d(test::embeddedParams(target));
        d.attach();
        SetLocalUserPassword(d, QStringLiteral("SYSDBA"), kPassword);
        d.detach();
        homes.push_back(std::move(h));
    }
    // A first start of each warms the file cache and makes the settings files.
    for (int run = -1; run < runs; ++run) {
        for (Home& h : homes) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("VELLUMCARE_HOME"), h.path);
            p.setProcessEnvironment(env);
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QElapsedTimer t;
            t.start();
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
            p.waitForFinished(-1);
            const double whole = t.nsecsElapsed() / 1e6;
            const qint64 ended = QDateTime::currentMSecsSinceEpoch();
            const QString out = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
            const QStringList parts = out.split(QLatin1Char(' '));
            if (p.exitCode() != 0 || parts.size() != 6) {
                std::fprintf(stderr, "%s: the start failed (%s)\n", qPrintable(h.source), qPrintable(out));
                return 1;
            }
            if (run < 0)
                continue;
            h.process.push_back(whole);
            h.ready.push_back(parts.at(1).toDouble());
            h.after.push_back(parts.at(3).toDouble());
            h.exit.push_back(double(ended - parts.at(5).toLongLong()));
        }
    }
    for (const Home& h : homes)
        std::printf("%s: window ready %.0f ms, deferred work done %.0f ms, whole process %.0f ms, of it the exit after the "
                    "work %.0f ms (medians of %d)\n",
                    qPrintable(h.source), median(h.ready), median(h.after), median(h.process), median(h.exit), runs);
    return 0;
}

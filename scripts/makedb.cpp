// vc-makedb: makes a new VellumCare database from the creation scripts.
//
//   vc-makedb [--update DIR] [--user NAME] [--demo] [--workers N] [--seed N] [--years N] DATABASE
//
// DATABASE is a file name (embedded engine) or host:path / host/port:path (a server). The password
// for a server is read from the environment variable VC_DB_PASSWORD, never from the command line.
// --demo fills the new database with demonstration data: --workers workers (300) with --years years
// of history (10); the same seed gives the same data on the same day. VC_ADMIN_PASSWORD, when set,
// becomes the password of the database user (--user) in the program's own user list.
//
// A local database is built under a temporary name beside DATABASE ("DATABASE.part-<process>")
// and takes its name only when it is complete, with forced writes on: a run that is stopped or
// killed half-way never leaves a half-made database under the name the program opens. A server
// database that fails at any step after it was made (scripts, demo data, the user's password)
// is dropped.
#include "core/db/Creation.h"
#include "core/db/DbError.h"
#include "core/db/Services.h"
#include "core/rules/PasswordHash.h"
#include "core/files/WorkFolder.h"
#include "scripts/demo/DemoData.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <unistd.h>

// Removes what runs killed earlier left: "DATABASE.part-<process>" files whose process is gone.
static void removeAbandonedParts(const QString& database) {
    const QFileInfo target(database);
    const QString prefix = target.fileName() + QStringLiteral(".part-");
    const QDir dir = target.absoluteDir();
    for (const QString& name : dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        bool ok = false;
        const qint64 pid = name.mid(prefix.size()).toLongLong(&ok);
        if (ok && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QFile::remove(dir.filePath(name));
    }
}

// The database's user becomes its administrator: the role POWERADMIN is granted to it, and the
// program's log-on, which checks local users against its own user list, gets the password given
// in VC_ADMIN_PASSWORD (never on the command line), stored hashed.
static int storeAdminPassword(const vc::db::ConnectParams& params, QTextStream& err) {
    const QString password = qEnvironmentVariable("VC_ADMIN_PASSWORD");
    try {
        vc::db::Database db(params);
        db.attach();
        vc::demo::MakeAdministrator(db, params.user, password);
        db.detach();
    } catch (const vc::db::DbError& e) {
        err << "Не вдалося зберегти пароль користувача " << params.user << ": " << e.text() << "\n";
        return 1;
    }
    return 0;
}

static int build(const QCommandLineParser& p, const vc::db::ConnectParams& params, const QString& update,
                 vc::demo::DemoOptions demo, QTextStream& err);

// The last step failed after the database was made: it goes, so that nothing half-made stays
// under the name the program opens (on a server there is no temporary name to rename).
// Returns 1, the exit status of a failed run.
static int dropMadeDatabase(vc::db::Database& db, QTextStream& err) {
    try {
        if (!db.isAttached())
            db.attach();
        db.drop();
    } catch (const vc::db::DbError& dropError) {
        err << "Не вдалося видалити базу: " << dropError.text() << "\n";
        db.detach();
    }
    return 1;
}

static int dropAfterFailure(const vc::db::ConnectParams& params, QTextStream& err) {
    vc::db::Database db(params);
    return dropMadeDatabase(db, err);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vc-makedb"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Створює нову базу даних VellumCare зі скриптів створення."));
    p.addHelpOption();
    p.addOption({QStringLiteral("update"), QStringLiteral("Тека скриптів бази."), QStringLiteral("dir")});
    p.addOption({QStringLiteral("user"), QStringLiteral("Користувач (SYSDBA)."), QStringLiteral("name"),
                 QStringLiteral("SYSDBA")});
    p.addOption({QStringLiteral("demo"), QStringLiteral("Заповнити демонстраційними даними.")});
    p.addOption({QStringLiteral("workers"), QStringLiteral("Кількість працівників демо-бази."),
                 QStringLiteral("n"), QStringLiteral("300")});
    p.addOption({QStringLiteral("seed"), QStringLiteral("Початкове число генератора."), QStringLiteral("n"),
                 QStringLiteral("1")});
    p.addOption({QStringLiteral("years"), QStringLiteral("Скільки років історії мають демо-дані."),
                 QStringLiteral("n"), QStringLiteral("10")});
    p.addPositionalArgument(QStringLiteral("database"), QStringLiteral("Файл бази або сервер:шлях."));
    p.process(app);
    QTextStream err(stderr);
    if (p.positionalArguments().size() != 1) {
        p.showHelp(2);
    }
    vc::db::ConnectParams params;
    params.databaseName = p.positionalArguments().first();
    params.user = p.value(QStringLiteral("user"));
    params.password = qEnvironmentVariable("VC_DB_PASSWORD");
    const QString update = p.isSet(QStringLiteral("update")) ? p.value(QStringLiteral("update"))
                                                             : vc::dataFolder(QStringLiteral("update"));
    vc::demo::DemoOptions demo;
    if (p.isSet(QStringLiteral("demo"))) {
        bool ok1 = false, ok2 = false, ok3 = false;
        demo.workers = p.value(QStringLiteral("workers")).toInt(&ok1);
        demo.seed = p.value(QStringLiteral("seed")).toUInt(&ok2);
        demo.historyYears = p.value(QStringLiteral("years")).toInt(&ok3);
        if (!ok1 || !ok2 || !ok3 || demo.workers < 0 || demo.historyYears < 1 || demo.historyYears > 60) {
            err << "Неправильне значення --workers, --seed або --years.\n";
            return 2;
        }
    }
    const bool local = !vc::db::Database::isRemote(params.databaseName);
    const QString finalName = params.databaseName;
    if (local && QFileInfo::exists(finalName)) {
        err << "Файл " << finalName << " вже існує.\n";
        return 1;
    }
    if (local) {
        removeAbandonedParts(finalName);
        params.databaseName = finalName + QStringLiteral(".part-") + QString::number(QCoreApplication::applicationPid());
        QFile::remove(params.databaseName);
    }
    const int code = build(p, params, update, demo, err);
    if (!local)
        return code;
    if (code != 0) {
        QFile::remove(params.databaseName);
        return code;
    }
    // QFile::rename never replaces: a file made under the final name meanwhile stays.
    if (!QFile::rename(params.databaseName, finalName)) {
        err << "Не вдалося перейменувати " << params.databaseName << " на " << finalName << ".\n";
        QFile::remove(params.databaseName);
        return 1;
    }
    return 0;
}

static int build(const QCommandLineParser& p, const vc::db::ConnectParams& params, const QString& update,
                 vc::demo::DemoOptions demo, QTextStream& err) {
    try {
        vc::db::createDatabase(params, update, [&](const QString& script) {
            err << "  " << QFileInfo(script).fileName() << "\n";
            err.flush();
        });
    } catch (const vc::db::DbError& e) {
        err << "Помилка створення бази: " << e.text() << "\n";
        return 1;
    }
    if (!p.isSet(QStringLiteral("demo")))
        return storeAdminPassword(params, err) == 0 ? 0 : dropAfterFailure(params, err);

    // The demo data go into the database just made; when they fail, the database goes too.
    QElapsedTimer timer;
    timer.start();
    int lastPercent = -1;
    demo.progress = [&](const QString& stage, qint64 done, qint64 total) {
        const int percent = total > 0 ? int(done * 100 / total) : 100;
        if (percent / 10 == lastPercent / 10 && done < total)
            return;
        lastPercent = percent;
        err << "  " << stage << ": " << done << " / " << total << "\n";
        err.flush();
    };
    // A bulk load that can be made again needs no synchronous writes: off for the fill, on after.
    QString servicePath;
    vc::db::Services services(vc::db::Services::forConnection(params, &servicePath));
    vc::db::Database db(params);
    try {
        services.setForcedWrites(servicePath, false);
        db.attach();
        const vc::demo::DemoStats stats = vc::demo::fillDemo(db, demo);
        db.detach();
        services.setForcedWrites(servicePath, true);
        services.detach();
        err << "Демо-дані: закладів " << stats.institutions << ", підрозділів " << stats.subdivisions
            << ", рядків штатного розпису " << stats.staffRows << ", працівників " << stats.workers
            << "; записів " << stats.totalRows << ", час "
            << QString::number(timer.elapsed() / 1000.0, 'f', 1) << " с.\n";
        // where the time went: the tables that took longest to write
        QList<QPair<double, QString>> slowest;
        for (auto it = stats.seconds.cbegin(); it != stats.seconds.cend(); ++it)
            slowest.append({it.value(), it.key()});
        std::sort(slowest.begin(), slowest.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        err << "  запис " << QString::number(stats.writeSeconds, 'f', 1) << " с, з них фіксація транзакцій "
            << QString::number(stats.commitSeconds, 'f', 1) << " с;";
        for (int i = 0; i < slowest.size() && i < 6; ++i)
            err << " " << slowest[i].second << " " << stats.rows.value(slowest[i].second) << " ("
                << QString::number(slowest[i].first, 'f', 1) << " с)"
                << (i + 1 < qMin(6, int(slowest.size())) ? "," : "");
        err << "\n";
    } catch (const std::exception& e) {
        const QString text = dynamic_cast<const vc::db::DbError*>(&e)
                                 ? static_cast<const vc::db::DbError&>(e).text()
                                 : QString::fromUtf8(e.what());
        err << "Помилка заповнення демо-даними: " << text << "\n";
        return dropMadeDatabase(db, err);
    }
    return storeAdminPassword(params, err) == 0 ? 0 : dropAfterFailure(params, err);
}

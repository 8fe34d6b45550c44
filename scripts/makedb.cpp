// vc-makedb: makes a new VellumCare database from the creation scripts.
//
//   vc-makedb [--update DIR] [--user NAME] [--demo] [--workers N] [--seed N] DATABASE
//
// DATABASE is a file name (embedded engine) or host:path / host/port:path (a server). The password
// for a server is read from the environment variable VC_DB_PASSWORD, never from the command line.
#include "core/db/Creation.h"
#include "core/db/DbError.h"
#include "core/files/WorkFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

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
    p.addOption({QStringLiteral("workers"), QStringLiteral("Кількість працівників демо-бази."), QStringLiteral("n"),
                 QStringLiteral("300")});
    p.addOption({QStringLiteral("seed"), QStringLiteral("Початкове число генератора."), QStringLiteral("n"),
                 QStringLiteral("1")});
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
    if (!vc::db::Database::isRemote(params.databaseName) && QFileInfo::exists(params.databaseName)) {
        err << "Файл " << params.databaseName << " вже існує.\n";
        return 1;
    }
    try {
        vc::db::createDatabase(params, update, [&](const QString& script) {
            err << "  " << QFileInfo(script).fileName() << "\n";
            err.flush();
        });
    } catch (const vc::db::DbError& e) {
        err << "Помилка створення бази: " << e.text() << "\n";
        return 1;
    }
    return 0;
}

// The exchange import against mutated archives, many more rounds than the test run makes, and
// the export and import of a whole demo database timed beside it, with a backup and a restore of
// the same database through the Firebird services in the same run for scale, the backup right
// before the export and the restore right before the import (the ratios printed):
//   VC_BENCH_DB=<demo.fdb> build/bench/bench_exchange [rounds=10000] [seed]
// The demo database is only read: the imports go into a copy made for the run.
// VC_BENCH_PART=export or import times only that half; the import then reads VC_BENCH_ARCHIVE
// (an archive made with the password "bench") instead of a fresh export; VC_BENCH_GBAK=0 leaves
// the backup and restore out; VC_BENCH_EMPTY=<database without registers> times the import into it
// as well. VC_BENCH_KEEP=<path> keeps a copy of the exported archive there; VC_BENCH_READERS=<n>
// sets how many attachments read the tables at once (1: one, as while somebody is writing).
// VC_BENCH_TABLES=<table>,... imports only those tables into the copy. VC_BENCH_PASSWORD sets the
// archive's password ("bench" unless set; empty: none). With VC_BENCH_PART=export the restore is
// left out (the backup is made in either part: the restore reads it).
// Every timed part starts after the files written before it are on the disk, so that none of them
// waits behind the writing-back of another's.
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Dates.h"
#include "service/database/GBak.h"
#include "service/exchange/BatchFile.h"
#include "service/exchange/DbExport.h"
#include "service/exchange/DbImport.h"
#include "service/exchange/ExchangeArchive.h"
#include "service/tests/ExchangeFuzz.h"
#include "service/tests/RowFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace vc;
using namespace vc::service;

namespace {

db::ConnectParams benchParams(const QString& path)
{
    db::ConnectParams p;
    p.databaseName = path;
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    PinLocalTimeZone(); // as the program does at start
    const QString demo = qEnvironmentVariable("VC_BENCH_DB");
    if (demo.isEmpty()) {
        std::fprintf(stderr, "VC_BENCH_DB=<demo.fdb> bench_exchange [rounds] [seed]\n");
        return 2;
    }
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const quint32 seed = argc > 2 ? QString::fromLocal8Bit(argv[2]).toUInt() : QRandomGenerator::global()->generate();
    QTemporaryDir dir;
    qputenv("VELLUMCARE_HOME", dir.path().toLocal8Bit());
    const QString copy = dir.filePath(QStringLiteral("target.fdb"));
    if (!QFile::copy(demo, copy))
        return 1;
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    db::Database source(benchParams(demo));
    source.attach();
    db::Database target(benchParams(copy));
    target.attach();

    // The whole database exported and imported into the copy, each half timed right after its
    // counterpart by the Firebird services (the backup of the same database, then its restore),
    // so that both sides of a ratio meet the machine in the same minute.
    {
        const QString part = qEnvironmentVariable("VC_BENCH_PART");
        const bool withGbak = qEnvironmentVariable("VC_BENCH_GBAK") != QLatin1String("0");
        QElapsedTimer t;
        // the backup and the restore run beside a copy of their own, so the demo stays as it was
        const QString gbakCopy = dir.filePath(QStringLiteral("gbak.fdb"));
        std::unique_ptr<db::Database> g;
        std::unique_ptr<TGBak> gbak;
        qint64 backupMs = -1, restoreMs = -1;
        bool gbakOk = true;
        if (withGbak && QFile::copy(demo, gbakCopy)) {
            QFile::setPermissions(gbakCopy, QFile::ReadOwner | QFile::WriteOwner);
            g = std::make_unique<db::Database>(benchParams(gbakCopy));
            g->attach();
            gbak = std::make_unique<TGBak>(*g);
            g->detach(); // the backup reads past checksums: it needs the file to itself
            ::sync();
            t.start();
            gbakOk = gbak->Backup(QStringLiteral("bench.fbk"));
            backupMs = t.elapsed();
        }

        ::sync();
        t.start();
        TDbExport e(source);
        e.CheckAll(TTableKind::ttRegistry, true);
        e.isExportOrderRegistry = e.isExportMilitary = e.isExportVacation = e.isExportPayment = e.isExportAdditionalDirectory =
            e.isExportSchedule = true;
        e.filePath = dir.filePath(QStringLiteral("whole.7z"));
        e.password = qEnvironmentVariableIsSet("VC_BENCH_PASSWORD") ? qEnvironmentVariable("VC_BENCH_PASSWORD") : QStringLiteral("bench");
        e.readerCount = qEnvironmentVariableIntValue("VC_BENCH_READERS");
        if (part == QLatin1String("import"))
            e.filePath = qEnvironmentVariable("VC_BENCH_ARCHIVE");
        const bool exported = part == QLatin1String("import") ? QFileInfo::exists(e.filePath) : e.DoExport();
        const qint64 exportMs = t.elapsed();
        if (exported && part != QLatin1String("import") && qEnvironmentVariableIsSet("VC_BENCH_KEEP"))
            QFile::copy(e.filePath, qEnvironmentVariable("VC_BENCH_KEEP"));

        if (gbak && gbakOk && part != QLatin1String("export")) {
            ::sync();
            t.start();
            gbakOk = gbak->Restore(QStringLiteral("bench.fbk"), true);
            restoreMs = t.elapsed();
        }

        ::sync();
        t.start();
        TDbImport imp(target);
        bool imported = exported && part != QLatin1String("export") && imp.Assign(e.filePath, e.password);
        const qint64 openedMs = t.elapsed(); // listed, checked and extracted
        if (imported) {
            const QStringList only = qEnvironmentVariable("VC_BENCH_TABLES").split(u',', Qt::SkipEmptyParts);
            imp.SelectAll(only.isEmpty());
            for (const QString& table : only)
                imported = imp.Select(table.trimmed().toUpper(), true) && imported;
            imported = imported && imp.Execute();
        }
        const qint64 importMs = t.elapsed();
        std::printf("whole database: export %s in %lld ms, import %s in %lld ms (archive opened in %lld ms)\n", exported ? "done" : "FAILED",
                    exportMs, imported ? "done" : "FAILED", importMs, openedMs);
        if (!exported)
            std::printf("%s\n", qPrintable(e.LastError()));
        else if (!imported)
            std::printf("%s\n", qPrintable(imp.GetError()));
        // the same archive into a database with no registers yet (the reference data only), as a
        // restore starts from nothing: VC_BENCH_EMPTY names such a database (vc-makedb without --demo)
        qint64 emptyMs = -1;
        const QString empty = qEnvironmentVariable("VC_BENCH_EMPTY");
        if (exported && part != QLatin1String("export") && !empty.isEmpty()) {
            // the copy the import above replaced rows in has its old versions cleared in the
            // background while it is attached: it is let go meanwhile
            target.detach();
            const QString emptyCopy = dir.filePath(QStringLiteral("empty.fdb"));
            if (QFile::copy(empty, emptyCopy)) {
                QFile::setPermissions(emptyCopy, QFile::ReadOwner | QFile::WriteOwner);
                db::Database fresh(benchParams(emptyCopy));
                fresh.attach();
                ::sync();
                t.start();
                TDbImport into(fresh);
                bool done = into.Assign(e.filePath, e.password);
                if (done) {
                    into.SelectAll(true);
                    done = into.Execute();
                }
                emptyMs = t.elapsed();
                std::printf("into a database without registers: import %s in %lld ms\n", done ? "done" : "FAILED", emptyMs);
                if (!done)
                    std::printf("%s\n", qPrintable(into.GetError()));
            }
            target.attach();
        }
        if (gbak) {
            std::printf("same database: backup %s in %lld ms (before the export), restore %s in %lld ms (before the import)\n",
                        backupMs >= 0 ? "done" : "FAILED", backupMs,
                        !gbakOk ? "FAILED" : part == QLatin1String("export") ? "not run" : "done", restoreMs);
            if (!gbakOk)
                std::printf("%s\n%s\n", qPrintable(gbak->GetError()), qPrintable(gbak->Verbose.mid(std::max<qsizetype>(0, gbak->Verbose.size() - 5)).join(u'\n')));
            else {
                if (part != QLatin1String("import"))
                    std::printf("ratio: export / backup %.2f\n", double(exportMs) / double(std::max<qint64>(1, backupMs)));
                if (part != QLatin1String("export"))
                    std::printf("ratio: import / restore %.2f\n", double(importMs) / double(std::max<qint64>(1, restoreMs)));
                if (emptyMs >= 0)
                    std::printf("ratio: import into a database without registers / restore %.2f\n", double(emptyMs) / double(std::max<qint64>(1, restoreMs)));
            }
        }
    }

    // the fuzz
    const QString base = dir.filePath(QStringLiteral("base"));
    QDir().mkpath(base);
    TRcIni rc;
    rc.recCount = {{QStringLiteral("DIC_MOVA"), test::WriteTableRows(source, base, QStringLiteral("DIC_MOVA"), QStringLiteral("select * from dic_mova"))},
                   {QStringLiteral("DIC_OBLAST"), test::WriteTableRows(source, base, QStringLiteral("DIC_OBLAST"), QStringLiteral("select * from dic_oblast"))},
                   {QStringLiteral("REG_USTAN"), test::WriteTableRows(source, base, QStringLiteral("REG_USTAN"),
                                                                 QStringLiteral("select first 2 * from reg_ustan order by 1, 2, 3, 4"))}};
    {
        QFile f(QDir(base).filePath(QStringLiteral("rc.ini")));
        f.open(QIODevice::WriteOnly);
        f.write(RcIniBytes(rc));
        QFile v(QDir(base).filePath(QStringLiteral("version.xml")));
        v.open(QIODevice::WriteOnly);
        db::Transaction tr(source, db::TransactionParams::readOnly());
        db::Query q(source, tr);
        v.write(VersionXmlBytes(q.firstValue(QStringLiteral("select gdb_ver from prg_tuning")).value_or(QVariant()).toString().trimmed()));
        tr.commit();
    }
    QRandomGenerator rng(seed);
    int refusedOpen = 0, refusedImport = 0, imported = 0;
    QElapsedTimer t;
    t.start();
    const QString work = dir.filePath(QStringLiteral("work"));
    for (int i = 0; i < rounds; ++i) {
        test::CopyExchangeFolder(base, work);
        const int mutations = 1 + int(rng.bounded(3u));
        for (int m = 0; m < mutations; ++m)
            test::MutateExchangeFolder(work, rng);
        TDbImport imp(target);
        if (!imp.AssignExtracted(work)) {
            ++refusedOpen;
            continue;
        }
        imp.SelectAll(true);
        imp.Execute() ? ++imported : ++refusedImport;
    }
    std::printf("fuzz seed %u: %d archives in %lld ms, %d refused on opening, %d refused by the import, %d imported whole\n", seed, rounds,
                t.elapsed(), refusedOpen, refusedImport, imported);
    return 0;
}

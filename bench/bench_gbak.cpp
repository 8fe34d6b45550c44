// The program's backup and restore through the Firebird services (the maintenance's backup, the
// restore into a file beside the database with its check, the swap) against the engine's own
// tool `gbak` doing a backup and a restore of the same file in the same run; and the user's
// "Резервування бази даних" (the database file packed into a 7z archive, tested and put in its
// place) against `gbak -b` of the same file, its archive's size against `7zz a -mx3`'s (the
// "bytes" counter). The database is the 50,000-worker demo (vc-makedb --demo --workers 50000
// FILE), named by VC_BENCH_DB; it is copied into a temporary folder first and never touched:
//   VC_BENCH_DB=/path/demo50k.fdb build/bench/bench_gbak --benchmark_repetitions=3
// A photo-heavy database for the user's backup: `bench_gbak --photos FILE` gives every worker of
// FILE (a copy of the demo, changed in place) a photo as large as a card's JPEG, 6-14 KB of random
// bytes behind one 600-byte head that every photo shares (as the card photos' tables are the
// same), through the data layer as the card saves one; then VC_BENCH_DB=FILE.
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "service/database/GBak.h"
#include "service/database/LocalBackup.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace vc;

namespace {

QTemporaryDir* g_dir = nullptr;
QString g_copy;

QString path(const char* name) { return g_dir->filePath(QString::fromLatin1(name)); }

bool runGbak(const QStringList& args)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("gbak")), args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void BM_GbakTool(benchmark::State& state)
{
    for (auto _ : state) {
        const bool ok = runGbak({QStringLiteral("-b"), QStringLiteral("-g"), QStringLiteral("-ig"), QStringLiteral("-user"),
                                 QStringLiteral("SYSDBA"), g_copy, path("tool.gbk")}) &&
                        runGbak({QStringLiteral("-c"), QStringLiteral("-rep"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                 path("tool.gbk"), path("tool.fdb")});
        if (!ok)
            state.SkipWithError("gbak failed");
    }
}

void BM_ProgramBackupRestore(benchmark::State& state)
{
    for (auto _ : state) {
        db::ConnectParams p;
        p.databaseName = g_copy;
        db::Database d(p);
        service::TGBak gbak(d);
        const QString gbk = QStringLiteral("program.gbk");
        const bool ok = gbak.Backup(gbk) && gbak.Restore(gbk, true) && gbak.Restore(gbk, false);
        if (!ok)
            state.SkipWithError(qPrintable(gbak.GetError()));
    }
}

// `gbak -b` alone, as BM_GbakTool backs up
void BM_GbakBackup(benchmark::State& state)
{
    for (auto _ : state) {
        QFile::remove(path("alone.gbk"));
        if (!runGbak({QStringLiteral("-b"), QStringLiteral("-g"), QStringLiteral("-ig"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), g_copy,
                      path("alone.gbk")}))
            state.SkipWithError("gbak failed");
    }
}

// `gbak -c` alone, from the backup BM_GbakBackup made
void BM_GbakRestore(benchmark::State& state)
{
    for (auto _ : state) {
        QFile::remove(path("alone.fdb"));
        if (!QFileInfo::exists(path("alone.gbk")) ||
            !runGbak({QStringLiteral("-c"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), path("alone.gbk"), path("alone.fdb")}))
            state.SkipWithError("gbak failed");
    }
}

// The user's backup of the database file, as the menu command runs it; then, untimed, `7zz t`
// of its archive and the program's restore from it
void BM_UserBackup(benchmark::State& state)
{
    for (auto _ : state) {
        const QString archive = path("user.7z");
        QFile::remove(archive);
        db::ConnectParams p;
        p.databaseName = g_copy;
        db::Database d(p);
        const service::TLocalBackupResult r = service::BackupDatabaseFile(d, archive, {});
        if (!r.Ok)
            state.SkipWithError(qPrintable(r.Error));
        state.counters["bytes"] = double(QFileInfo(archive).size());
        // untimed: the archive tests whole by 7zz, and the program's restore puts it back
        state.PauseTiming();
        QProcess t;
        t.start(QStandardPaths::findExecutable(QStringLiteral("7zz")), {QStringLiteral("t"), QStringLiteral("-bd"), QStringLiteral("--"), archive});
        if (!t.waitForFinished(-1) || t.exitStatus() != QProcess::NormalExit || t.exitCode() != 0)
            state.SkipWithError("7zz t failed");
        const service::TLocalBackupResult back = service::RestoreDatabaseFile(d, archive, {});
        if (!back.Ok)
            state.SkipWithError(qPrintable(back.Error));
        state.ResumeTiming();
    }
}

// `7zz a -mx3` of the same file (LZMA2 on every core, the program's default)
void BM_SevenZipMx3(benchmark::State& state)
{
    for (auto _ : state) {
        const QString archive = path("tool.7z");
        QFile::remove(archive);
        QProcess p;
        p.start(QStandardPaths::findExecutable(QStringLiteral("7zz")),
                {QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-mx3"), QStringLiteral("-bd"), QStringLiteral("--"), archive, g_copy});
        if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            state.SkipWithError("7zz failed");
        state.counters["bytes"] = double(QFileInfo(archive).size());
    }
}

BENCHMARK(BM_GbakTool)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ProgramBackupRestore)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_GbakBackup)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_GbakRestore)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_UserBackup)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_SevenZipMx3)->Unit(benchmark::kSecond)->Iterations(1);

// Every worker of the database gets a photo; the exit code.
int addPhotos(const QString& file)
{
    db::ConnectParams p;
    p.databaseName = file;
    db::Database d(p);
    d.attach();
    QRandomGenerator rng(74);
    QByteArray head(600, Qt::Uninitialized);
    rng.fillRange(reinterpret_cast<quint32*>(head.data()), head.size() / 4);
    head[0] = char(0xFF), head[1] = char(0xD8), head[2] = char(0xFF), head[3] = char(0xE0);
    db::Transaction tr(d);
    db::Query keys(d, tr);
    keys.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id from reg_kadr_pd"));
    keys.execute();
    QList<QList<QVariant>> rows;
    while (keys.next())
        rows << keys.row();
    keys.close();
    db::Query write(d, tr);
    write.prepare(QStringLiteral("update reg_kadr_pd set photo = :photo, photo_ext = 'jpg' where dic_oblast_id = :o and gruppa = :g "
                                 "and territoriy = :t and nom_ustan = :n and reg_kadr_pd_id = :id"));
    qint64 bytes = 0;
    for (const QList<QVariant>& k : std::as_const(rows)) {
        QByteArray photo = head;
        photo.resize(6000 + qsizetype(rng.bounded(8001u)));
        rng.fillRange(reinterpret_cast<quint32*>(photo.data() + head.size()), (photo.size() - head.size()) / 4);
        bytes += photo.size();
        write.setParam(QStringLiteral("photo"), photo);
        write.setParam(QStringLiteral("o"), k.at(0));
        write.setParam(QStringLiteral("g"), k.at(1));
        write.setParam(QStringLiteral("t"), k.at(2));
        write.setParam(QStringLiteral("n"), k.at(3));
        write.setParam(QStringLiteral("id"), k.at(4));
        write.execute();
    }
    tr.commit();
    d.detach();
    printf("%lld photos, %lld bytes; the file now %lld bytes\n", qint64(rows.size()), bytes, QFileInfo(file).size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--photos") == 0)
        return addPhotos(QString::fromLocal8Bit(argv[2]));
    const QString source = qEnvironmentVariable("VC_BENCH_DB");
    if (source.isEmpty()) {
        fprintf(stderr, "VC_BENCH_DB names the demo database\n");
        return 1;
    }
    QTemporaryDir dir;
    g_dir = &dir;
    qputenv("VELLUMCARE_HOME", QFile::encodeName(dir.path()));
    g_copy = dir.filePath(QStringLiteral("bench.fdb"));
    if (!QFile::copy(source, g_copy)) {
        fprintf(stderr, "the database cannot be copied\n");
        return 1;
    }
    QFile::setPermissions(g_copy, QFile::ReadOwner | QFile::WriteOwner);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

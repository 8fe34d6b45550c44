// The 7z writer against the 7-Zip program on the same folder: the writer packs every file of the
// folder as the exchange export does (a member a thread, a big one in blocks on every core), the
// program with `7zz a -mx5` (its "normal" level, LZMA2 on every core). Wall seconds and archive
// sizes of each, sides alternated over the rounds, and their ratios; every archive of the writer is
// tested by `7zz t`.
//   build/bench/bench_lzma [--rounds N] <folder>...
// Run under `taskset -c 0,1` for two cores.
// With --big <GB>, a member past 4 GB instead: a sparse file of that size (marked bytes on both
// sides of each 4 GB boundary) packed by the writer, listed and extracted through the program's
// reader with its watch over the sizes and the disk, `7zz t` of it, the marks read back. It
// writes the whole size to the temporary folder's disk once.
#include "service/database/Archive.h"
#include "service/database/SevenZipWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

using vc::service::TSevenZipWriter;

namespace {

// The writer's archive of the folder: wall seconds, or -1.
double writerSeconds(const QString& folder, const QString& archive)
{
    QFile::remove(archive);
    QElapsedTimer t;
    t.start();
    TSevenZipWriter w;
    if (!w.Open(archive, {}))
        return -1;
    for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        if (!w.Add(fi.absoluteFilePath(), fi.fileName()))
            return -1;
    if (!w.Finish()) {
        std::fprintf(stderr, "%s\n", qPrintable(w.Error()));
        return -1;
    }
    return double(t.nsecsElapsed()) / 1e9;
}

int run7zz(const QStringList& args, const QString& workDir = {})
{
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("7zz"), args);
    if (!p.waitForFinished(-1))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// `7zz a -mx5` of the folder's files: wall seconds, or -1.
double toolSeconds(const QString& folder, const QString& archive)
{
    QFile::remove(archive);
    QStringList args{QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-mx5"), QStringLiteral("-bd"), QStringLiteral("--"), archive};
    for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        args << QStringLiteral("./") + fi.fileName();
    QElapsedTimer t;
    t.start();
    if (run7zz(args, folder) != 0)
        return -1;
    return double(t.nsecsElapsed()) / 1e9;
}

// A member of `gb` GB through the writer and back through the reader; the exit code.
int bigMember(double gb, const QString& folder)
{
    const qint64 size = qint64(gb * 1024 * 1024 * 1024);
    const QString source = QDir(folder).filePath(QStringLiteral("BIG.dat"));
    QList<QPair<qint64, char>> marks{{0, 'a'}, {size - 1, 'z'}};
    for (qint64 at = 4LL << 30; at < size; at += 4LL << 30)
        marks << QPair<qint64, char>{at - 1, 'l'} << QPair<qint64, char>{at, 'h'};
    {
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
            return 1;
        for (const auto& [at, c] : std::as_const(marks))
            if (!f.seek(at) || !f.putChar(c))
                return 1;
    }
    const QString archive = QDir(folder).filePath(QStringLiteral("big.7z"));
    QElapsedTimer t;
    t.start();
    {
        TSevenZipWriter w;
        if (!w.Open(archive, {}) || !w.Add(source, QStringLiteral("BIG.dat")) || !w.Finish()) {
            std::fprintf(stderr, "the writer failed: %s\n", qPrintable(w.Error()));
            return 1;
        }
    }
    QFile::remove(source);
    std::printf("packed %lld bytes into %lld in %.1f s\n", size, QFileInfo(archive).size(), double(t.nsecsElapsed()) / 1e9);
    t.start();
    if (run7zz({QStringLiteral("t"), QStringLiteral("--"), archive}) != 0) {
        std::fprintf(stderr, "7zz t refuses the archive\n");
        return 2;
    }
    std::printf("7zz t passes in %.1f s\n", double(t.nsecsElapsed()) / 1e9);
    vc::service::TArchive read(true);
    read.ArchiveName = archive;
    read.FileDirectory = read.TempDirectorySecondary;
    read.TestMember = QStringLiteral("BIG.dat");
    if (!read.ListArchive() || read.FileSizes.value(0) != size) {
        std::fprintf(stderr, "the listing does not give the size: %lld\n", read.FileSizes.value(0));
        return 3;
    }
    t.start();
    if (!read.StartExtract() || !read.WaitMember(QStringLiteral("BIG.dat"))) {
        std::fprintf(stderr, "the reader failed: %s %s\n", qPrintable(read.GetError()), qPrintable(read.ErrorDetail()));
        return 3;
    }
    QFile back(QDir(read.FileDirectory).filePath(QStringLiteral("BIG.dat")));
    if (!back.open(QIODevice::ReadOnly) || back.size() != size)
        return 4;
    for (const auto& [at, c] : std::as_const(marks)) {
        char got = 0;
        if (!back.seek(at) || !back.getChar(&got) || got != c) {
            std::fprintf(stderr, "byte %lld differs\n", at);
            return 4;
        }
    }
    std::printf("extracted through the reader in %.1f s, %d marks read back\n", double(t.nsecsElapsed()) / 1e9, int(marks.size()));
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 3;
    QStringList folders;
    for (int a = 1; a < argc; ++a) {
        if (qstrcmp(argv[a], "--rounds") == 0 && a + 1 < argc) {
            rounds = qMax(1, atoi(argv[++a]));
        } else if (qstrcmp(argv[a], "--big") == 0 && a + 1 < argc) {
            QTemporaryDir tmp;
            qputenv("VELLUMCARE_HOME", QFile::encodeName(tmp.path()));
            return bigMember(atof(argv[a + 1]), tmp.path());
        } else {
            folders << QString::fromLocal8Bit(argv[a]);
        }
    }
    if (folders.isEmpty()) {
        std::fprintf(stderr, "usage: bench_lzma [--rounds N] <folder>... | bench_lzma --big <GB>\n");
        return 1;
    }
    QTemporaryDir tmp;
    std::printf("cores: %d\n", QThread::idealThreadCount());
    for (const QString& folder : std::as_const(folders)) {
        const QString ours = tmp.filePath(QStringLiteral("writer.7z")), theirs = tmp.filePath(QStringLiteral("7zz.7z"));
        std::vector<double> w, z;
        for (int r = 0; r < rounds; ++r) {
            // sides alternated: the one that goes first changes every round
            const bool writerFirst = r % 2 == 0;
            double a = writerFirst ? writerSeconds(folder, ours) : toolSeconds(folder, theirs);
            double b = writerFirst ? toolSeconds(folder, theirs) : writerSeconds(folder, ours);
            if (!writerFirst)
                std::swap(a, b);
            if (a < 0 || b < 0) {
                std::fprintf(stderr, "cannot pack %s\n", qPrintable(folder));
                return 1;
            }
            w.push_back(a);
            z.push_back(b);
        }
        if (run7zz({QStringLiteral("t"), QStringLiteral("--"), ours}) != 0) {
            std::fprintf(stderr, "7zz t refuses the writer's archive of %s\n", qPrintable(folder));
            return 2;
        }
        const qint64 ourSize = QFileInfo(ours).size(), theirSize = QFileInfo(theirs).size();
        std::printf("%s: writer %.2f s %lld bytes; 7zz -mx5 %.2f s %lld bytes; time %.2fx, size %.3fx (median of %d)\n",
                    qPrintable(folder), median(w), ourSize, median(z), theirSize, median(w) / median(z),
                    double(ourSize) / double(theirSize), rounds);
    }
    return 0;
}

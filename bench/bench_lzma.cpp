// The 7z writer against the 7-Zip program on the same folder: the writer packs every file of the
// folder as the exchange export does (a member a thread, a big one in blocks on every core), the
// program with `7zz a -mx5` (its "normal" level, LZMA2 on every core). Wall seconds and archive
// sizes of each, sides alternated over the rounds, and their ratios; every archive of the writer is
// tested by `7zz t`.
//   build/bench/bench_lzma [--rounds N] <folder>...
// Run under `taskset -c 0,1` for two cores.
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
        if (qstrcmp(argv[a], "--rounds") == 0 && a + 1 < argc)
            rounds = qMax(1, atoi(argv[++a]));
        else
            folders << QString::fromLocal8Bit(argv[a]);
    }
    if (folders.isEmpty()) {
        std::fprintf(stderr, "usage: bench_lzma [--rounds N] <folder>...\n");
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

// The 7z writer's LZMA encoder against liblzma's with the settings the writer used before (LZMA1,
// 16 MiB dictionary, BT4, nice length 32, normal mode), file by file on one core: CPU seconds and
// packed bytes of each; every stream of ours is unpacked by liblzma and compared.
//   build/bench/bench_lzma <file>...
// With --writer, each file goes through the 7z writer instead, as one member written piece by
// piece: the wall time and the archive's size, with the writer's blocks (a member over 64 MiB is
// packed in blocks on all the cores) and with blocks as large as the file (one LZMA stream on one
// core), for scale.
//   build/bench/bench_lzma --writer <file>...
#include "service/database/LzmaEncoder.h"
#include "service/database/SevenZipWriter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <lzma.h>

#include <cstdio>
#include <ctime>
#include <cstring>

using vc::service::TLzmaEncoder;
using vc::service::TSevenZipWriter;

namespace {

constexpr qint64 kChunk = 1 << 20;

double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// The file written into the writer in 1 MiB pieces; the wall seconds to the archive's end, or -1.
double writerSeconds(const QString& path, qint64 blockSize, qint64* archiveSize)
{
    QTemporaryDir dir;
    QFile f(path);
    if (!dir.isValid() || !f.open(QIODevice::ReadOnly))
        return -1;
    QElapsedTimer t;
    t.start();
    TSevenZipWriter w;
    if (!w.Open(dir.filePath(QStringLiteral("b.7z")), {}))
        return -1;
    if (blockSize > 0)
        w.SetBlockSize(blockSize);
    QIODevice* d = w.AddStream(QFileInfo(path).fileName());
    QByteArray piece(kChunk, Qt::Uninitialized);
    for (qint64 n; d && (n = f.read(piece.data(), kChunk)) > 0;)
        if (d->write(piece.constData(), n) != n)
            return -1;
    if (!d || !w.CloseStream(d, true) || !w.Finish())
        return -1;
    *archiveSize = QFileInfo(dir.filePath(QStringLiteral("b.7z"))).size();
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        for (int a = 2; a < argc; ++a) {
            const QString path = QString::fromLocal8Bit(argv[a]);
            qint64 blocksSize = 0, wholeSize = 0;
            const double blocks = writerSeconds(path, 0, &blocksSize);
            const double whole = writerSeconds(path, QFileInfo(path).size(), &wholeSize);
            if (blocks < 0 || whole < 0) {
                std::fprintf(stderr, "cannot pack %s\n", argv[a]);
                return 1;
            }
            std::printf("%s: %lld bytes; in blocks %lld bytes in %.2f s; one stream %lld bytes in %.2f s\n", argv[a],
                        QFileInfo(path).size(), blocksSize, blocks, wholeSize, whole);
        }
        return 0;
    }
    for (int a = 1; a < argc; ++a) {
        QFile f(QString::fromLocal8Bit(argv[a]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[a]);
            return 1;
        }
        const QByteArray data = f.readAll();

        TLzmaEncoder enc(1u << 24, data.size());
        QByteArray ours;
        double t = cpuSeconds();
        for (qint64 at = 0; at < data.size() || at == 0; at += kChunk) {
            const qint64 n = qMin(kChunk, data.size() - at);
            enc.Encode(data.constData() + at, n, at + n == data.size(), &ours);
            if (n == 0)
                break;
        }
        const double oursTime = cpuSeconds() - t;

        // liblzma as the writer used it, the same stream without an end marker
        lzma_options_lzma o;
        std::memset(&o, 0, sizeof o);
        o.dict_size = 1u << 24;
        o.lc = 3;
        o.pb = 2;
        o.mode = LZMA_MODE_NORMAL;
        o.nice_len = 32;
        o.mf = LZMA_MF_BT4;
        o.ext_size_low = quint32(quint64(data.size()) & 0xFFFFFFFFu);
        o.ext_size_high = quint32(quint64(data.size()) >> 32);
        lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &o}, {LZMA_VLI_UNKNOWN, nullptr}};
        QByteArray theirs(data.size() + data.size() / 2 + 65536, Qt::Uninitialized);
        size_t theirsSize = 0;
        t = cpuSeconds();
        const bool encoded = lzma_raw_buffer_encode(filters, nullptr, reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()),
                                                    reinterpret_cast<uint8_t*>(theirs.data()), &theirsSize, size_t(theirs.size())) == LZMA_OK;
        const double theirsTime = cpuSeconds() - t;

        // our stream through liblzma's decoder
        QByteArray back(data.size(), Qt::Uninitialized);
        const QByteArray props = enc.Properties();
        o.dict_size = quint32(quint8(props.at(1))) | quint32(quint8(props.at(2))) << 8 | quint32(quint8(props.at(3))) << 16 |
                      quint32(quint8(props.at(4))) << 24;
        size_t inPos = 0, outPos = 0;
        const lzma_ret dec = lzma_raw_buffer_decode(filters, nullptr, reinterpret_cast<const uint8_t*>(ours.constData()), &inPos,
                                                    size_t(ours.size()), reinterpret_cast<uint8_t*>(back.data()), &outPos,
                                                    size_t(back.size()));
        const bool same = (dec == LZMA_OK || dec == LZMA_STREAM_END) && outPos == size_t(data.size()) && back == data;

        std::printf("%s: %lld bytes; ours %lld bytes in %.2f s; liblzma %lld bytes in %.2f s%s; %s\n", argv[a], qint64(data.size()),
                    qint64(ours.size()), oursTime, encoded ? qint64(theirsSize) : -1LL, theirsTime, encoded ? "" : " (failed)",
                    same ? "unpacks equal" : "UNPACKS WRONG");
        if (!same)
            return 2;
    }
    return 0;
}

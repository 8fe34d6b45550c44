// The program's own LZMA encoder, checked by liblzma's decoder: every stream unpacks to the bytes
// that went in, whatever the pieces they came in, across the window's slides and at the
// dictionary's farthest distance; runs of zeros and the exchange's padded rows pack small. The
// same in the LZMA2 framing, whose chunks keep to their limits, and whose blocks packed by
// separate encoders join into one stream.
#include "core/tests/support/TestMain.h"
#include "service/database/LzmaEncoder.h"
#include "service/tests/RandomBytes.h"

#include <QRandomGenerator>
#include <QTest>

#include <lzma.h>

using namespace vc;
using namespace vc::service;

namespace {

// Runs a decoder made by the caller over the whole of `in`, into at most size bytes and one over
// (a stream that goes on past its size shows); *ok when the stream ended just at in's end.
QByteArray decodeAll(lzma_stream& z, quint64 size, const QByteArray& in, bool* ok)
{
    QByteArray out(qsizetype(size) + 1, '\0');
    z.next_in = reinterpret_cast<const uint8_t*>(in.constData());
    z.avail_in = size_t(in.size());
    z.next_out = reinterpret_cast<uint8_t*>(out.data());
    z.avail_out = size_t(out.size());
    const lzma_ret ret = lzma_code(&z, LZMA_FINISH);
    out.resize(qsizetype(z.total_out));
    *ok = ret == LZMA_STREAM_END && z.avail_in == 0;
    lzma_end(&z);
    return out;
}

// Unpacks a raw stream of `size` bytes, as a .lzma file: the properties, the size (8 bytes LE),
// the stream. Sets *ok when the decoder took the whole stream and ended without an error.
QByteArray lzmaUnpack(const QByteArray& props, quint64 size, const QByteArray& stream, bool* ok)
{
    QByteArray file = props;
    for (int i = 0; i < 8; ++i)
        file.append(char(quint8(size >> (8 * i))));
    file += stream;
    *ok = false;
    lzma_stream z = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&z, UINT64_MAX) != LZMA_OK)
        return {};
    return decodeAll(z, size, file, ok);
}

// Unpacks a raw LZMA2 stream (ended by its 0x00) with this dictionary; *ok as above.
QByteArray lzma2Unpack(quint32 dict, qint64 size, const QByteArray& stream, bool* ok)
{
    *ok = false;
    lzma_options_lzma o;
    if (lzma_lzma_preset(&o, 6))
        return {};
    o.dict_size = dict;
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA2, &o}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream z = LZMA_STREAM_INIT;
    if (lzma_raw_decoder(&z, filters) != LZMA_OK)
        return {};
    return decodeAll(z, size, stream, ok);
}

// An LZMA2 stream's chunks, read from their heads: control byte, unpacked and packed sizes.
struct Lzma2Chunk {
    quint8 control;
    int unpacked;
    int packed;
};
QList<Lzma2Chunk> lzma2Chunks(const QByteArray& s, bool* wellFormed)
{
    QList<Lzma2Chunk> chunks;
    *wellFormed = false;
    qsizetype at = 0;
    while (at < s.size()) {
        const quint8 c = quint8(s.at(at));
        if (c == 0) {
            *wellFormed = at + 1 == s.size();
            return chunks;
        }
        if (c < 0x80 || at + 5 > s.size())
            return chunks; // only LZMA chunks are made
        const auto byte = [&](qsizetype i) { return int(quint8(s.at(at + i))); };
        const Lzma2Chunk k{c, ((c & 0x1F) << 16 | byte(1) << 8 | byte(2)) + 1, (byte(3) << 8 | byte(4)) + 1};
        at += 5 + (c >= 0xC0 ? 1 : 0) + k.packed;
        chunks << k;
    }
    return chunks;
}

// Packs data in pieces of the given sizes, taken in turn.
QByteArray lzmaPack(TLzmaEncoder& enc, const QByteArray& data, const QList<int>& pieces)
{
    QByteArray packed;
    qsizetype at = 0;
    int turn = 0;
    do {
        const qsizetype n = qMin<qsizetype>(pieces.at(turn++ % pieces.size()), data.size() - at);
        enc.Encode(data.constData() + at, n, at + n == data.size(), &packed);
        at += n;
    } while (at < data.size());
    return packed;
}

// Text of words drawn from a small vocabulary: repeats at every distance.
QByteArray lzmaText(int size, quint32 seed)
{
    static const char* const words[] = {"наказ", "працівник", "посада", "відпустка", "лікар", "медична", "сестра", "відділення",
                                        "the", "of", "and", "record", "staff", "order", "2024", "№", "\n", ", "};
    QRandomGenerator g(seed);
    QByteArray b;
    while (b.size() < size) {
        b += words[g.bounded(int(std::size(words)))];
        b += ' ';
    }
    b.truncate(size);
    return b;
}

// Fixed-width rows as the exchange files hold them: each field a 2-byte length, the text, zeros
// up to the field's width.
QByteArray lzmaRows(int count, quint32 seed)
{
    static const char* const names[] = {"Шевченко", "Коваленко", "Бондаренко", "Ткаченко", "Кравченко", "Олійник"};
    static const int widths[] = {64, 1000, 255, 32, 2000};
    QRandomGenerator g(seed);
    QByteArray b;
    for (int r = 0; r < count; ++r)
        for (int width : widths) {
            QByteArray text = QByteArray(names[g.bounded(int(std::size(names)))]) + ' ' + QByteArray::number(g.bounded(100000));
            text.truncate(width);
            b.append(char(text.size() & 0xFF)).append(char(text.size() >> 8)).append(text).append(width - text.size(), '\0');
        }
    return b;
}

} // namespace

class TstLzmaEncoder : public QObject {
    Q_OBJECT

private slots:
    void properties()
    {
        // (pb * 5 + lp) * 9 + lc with pb 2, lp 0, lc 3 is 93; then the dictionary, little-endian
        QCOMPARE(TLzmaEncoder().Properties(), QByteArray::fromHex("5d00000001"));
        QCOMPARE(TLzmaEncoder(1u << 16, 10).Properties(), QByteArray::fromHex("5d00000100"));
        // LZMA2: one byte, the least p with the size <= (2 | (p & 1)) << (p / 2 + 11)
        QCOMPARE(TLzmaEncoder(1u << 24, -1, TLzmaEncoder::TFormat::Lzma2).Properties(), QByteArray(1, char(24)));
        const QList<std::pair<quint32, int>> codes{{4096, 0},       {6144, 1},        {6145, 2},         {1u << 16, 8},
                                                   {3u << 15, 9},   {(1u << 24) - 1, 24}, {(1u << 24) + 1, 25}, {3u << 30, 39},
                                                   {0xFFFFFFFFu, 40}};
        for (const auto& [size, code] : codes)
            QCOMPARE(int(TLzmaEncoder::Lzma2DictionaryByte(size)), code);
        QVERIFY(TLzmaEncoder::MemoryUsage(1u << 24) > (1u << 24));
        QVERIFY(TLzmaEncoder::MemoryUsage(1u << 24) <= 190u * 1024 * 1024);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<quint32>("dict");
        QTest::addColumn<QList<int>>("chunks"); // chunk sizes, used in turn
        QTest::addColumn<int>("maxPacked");      // -1: any size

        const QList<int> mb{1 << 20};
        const quint32 big = 1u << 24, small = 1u << 16;
        QTest::newRow("empty") << QByteArray() << big << mb << 16;
        QTest::newRow("one byte") << QByteArray("Ї", 1) << big << mb << 16;
        // the window slides several times past a 64 KiB dictionary; one run of zeros
        QTest::newRow("zeros over chunks and the dictionary") << QByteArray(3 * (1 << 20) + 123, '\0') << small << mb << 1024;
        QTest::newRow("random") << test::RandomBytes(200 * 1024, 11) << big << mb << 200 * 1024 * 103 / 100;
        QTest::newRow("repetitive text") << lzmaText(300 * 1024, 5) << big << mb << 300 * 1024 / 4;
        QTest::newRow("padded rows") << lzmaRows(600, 3) << big << mb << 30 * 1024;
        QTest::newRow("padded rows in odd chunks") << lzmaRows(600, 4) << big << QList<int>{1, 7, 4096, 1 << 20, 3, 65535}
                                                   << 30 * 1024;
        // rows, mostly padding, pack by the quick parse, text by prices: one stream switches
        // between them block by block
        QTest::newRow("rows, text, rows") << lzmaRows(400, 7) + lzmaText(1300 * 1024, 8) + lzmaRows(400, 8) << big
                                          << QList<int>{1 << 20, 4093} << -1;
        QTest::newRow("text byte by byte") << lzmaText(20 * 1024, 6) << small << QList<int>{1} << -1;

        // runs that begin in one chunk and end in another, with data after them that the runs
        // must not hide from later matches
        QByteArray runs;
        for (int i = 0; i < 40; ++i)
            runs += test::RandomBytes(300, quint32(100 + i % 5)) + QByteArray(3000 + 97 * i, char(i % 3 == 0 ? 0 : 'x'));
        QTest::newRow("runs across chunks") << runs << small << QList<int>{4096, 5000} << 4 * 1024;

        // a block repeated exactly one dictionary later is a match; one byte farther it is not
        const QByteArray block = test::RandomBytes(int(small), 21);
        QTest::newRow("distance at the dictionary") << block + block << small << QList<int>{7000} << int(small) + 2048;
        const QByteArray over = test::RandomBytes(int(small) + 1, 22);
        QTest::newRow("distance past the dictionary") << over + over.left(int(small)) << small << mb << -1;
    }
    void roundTrip()
    {
        QFETCH(QByteArray, data);
        QFETCH(quint32, dict);
        QFETCH(QList<int>, chunks);
        QFETCH(int, maxPacked);
        {
            TLzmaEncoder enc(dict);
            const QByteArray packed = lzmaPack(enc, data, chunks);
            bool ok = false;
            const QByteArray back = lzmaUnpack(enc.Properties(), quint64(data.size()), packed, &ok);
            QVERIFY(ok);
            QCOMPARE(back.size(), data.size());
            QVERIFY(back == data);
            if (maxPacked >= 0)
                QVERIFY2(packed.size() <= maxPacked, qPrintable(QStringLiteral("%1 bytes").arg(packed.size())));
        }
        // the same in LZMA2 chunks, with the closing 0x00; a chunk's head is 5 or 6 bytes more
        TLzmaEncoder enc(dict, -1, TLzmaEncoder::TFormat::Lzma2);
        const QByteArray packed = lzmaPack(enc, data, chunks) + '\0';
        bool ok = false;
        const QByteArray back = lzma2Unpack(dict, data.size(), packed, &ok);
        QVERIFY(ok);
        QCOMPARE(back.size(), data.size());
        QVERIFY(back == data);
        bool wellFormed = false;
        const QList<Lzma2Chunk> chunkHeads = lzma2Chunks(packed, &wellFormed);
        QVERIFY(wellFormed);
        QCOMPARE(chunkHeads.isEmpty(), data.isEmpty());
        if (maxPacked >= 0)
            QVERIFY2(packed.size() <= maxPacked + 1 + 6 * chunkHeads.size(), qPrintable(QStringLiteral("%1 bytes").arg(packed.size())));
    }

    // Chunks end by either limit: runs of zeros by the 2 MiB unpacked, random bytes by the 64 KiB
    // packed. The first chunk resets the dictionary and gives the properties, the rest go on.
    void lzma2ChunkLimits_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("minChunks");
        QTest::newRow("zeros") << QByteArray(5 * (1 << 20) + 77, '\0') << 3;
        QTest::newRow("rows") << lzmaRows(1200, 12) << 2; // about 4 MB, mostly padding
        QTest::newRow("random") << test::RandomBytes(400 * 1024, 13) << 7;
    }
    void lzma2ChunkLimits()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, minChunks);
        TLzmaEncoder enc(1u << 24, data.size(), TLzmaEncoder::TFormat::Lzma2);
        const QByteArray packed = lzmaPack(enc, data, {1 << 20, 12345}) + '\0';
        bool wellFormed = false;
        const QList<Lzma2Chunk> chunks = lzma2Chunks(packed, &wellFormed);
        QVERIFY(wellFormed);
        QVERIFY2(chunks.size() >= minChunks, qPrintable(QString::number(chunks.size())));
        qint64 unpacked = 0;
        for (int i = 0; i < chunks.size(); ++i) {
            QCOMPARE(chunks.at(i).control & 0xE0, i == 0 ? 0xE0 : 0x80);
            QVERIFY(chunks.at(i).unpacked <= (1 << 21));
            QVERIFY(chunks.at(i).packed <= (1 << 16));
            unpacked += chunks.at(i).unpacked;
        }
        QCOMPARE(quint8(packed.at(5)), quint8(0x5D));
        QCOMPARE(unpacked, qint64(data.size()));
        bool ok = false;
        QVERIFY(lzma2Unpack(1u << 24, data.size(), packed, &ok) == data);
        QVERIFY(ok);
    }

    // Blocks packed apart, each by its own encoder, laid one after another with one closing 0x00:
    // one stream of all of them. The later blocks repeat the first, which a block must not reach.
    void lzma2BlocksJoin()
    {
        const QByteArray text = lzmaText(700 * 1024, 31);
        const QList<QByteArray> blocks{text, lzmaRows(300, 32) + text.left(5000), test::RandomBytes(90 * 1024, 33) + text.left(3000),
                                       QByteArray(3 * (1 << 20), '\0')};
        QByteArray stream, whole;
        for (const QByteArray& b : blocks) {
            TLzmaEncoder enc(1u << 24, b.size(), TLzmaEncoder::TFormat::Lzma2);
            const QByteArray packed = lzmaPack(enc, b, {65536});
            QCOMPARE(quint8(packed.at(0)) & 0xE0, 0xE0); // a dictionary reset
            stream += packed;
            whole += b;
        }
        stream += '\0';
        bool ok = false;
        const QByteArray back = lzma2Unpack(1u << 24, whole.size(), stream, &ok);
        QVERIFY(ok);
        QCOMPARE(back.size(), whole.size());
        QVERIFY(back == whole);
    }

    // An encoder restarted packs the next stream byte for byte as a new one would, in either
    // format, whatever the stream before it left in its memory.
    void restartedAsNew()
    {
        const QByteArray first = lzmaText(400 * 1024, 41) + lzmaRows(200, 41);
        const QByteArray second = lzmaRows(300, 42) + lzmaText(300 * 1024, 42) + first.left(100000);
        for (const auto format : {TLzmaEncoder::TFormat::Lzma, TLzmaEncoder::TFormat::Lzma2}) {
            TLzmaEncoder used(1u << 20, 4 << 20, format);
            lzmaPack(used, first, {1 << 20});
            used.Restart();
            TLzmaEncoder fresh(1u << 20, 4 << 20, format);
            QCOMPARE(lzmaPack(used, second, {99999}), lzmaPack(fresh, second, {99999}));
            // restarted half-way through a stream as well
            used.Restart();
            QByteArray half;
            used.Encode(first.constData(), 70000, false, &half);
            used.Restart();
            TLzmaEncoder fresh2(1u << 20, 4 << 20, format);
            QCOMPARE(lzmaPack(used, second, {1 << 20}), lzmaPack(fresh2, second, {1 << 20}));
        }
    }

    // A stream packed in place comes out byte for byte as packed piece by piece, in either format,
    // by a new encoder and by one restarted, all there at once or coming in bit by bit; asked to
    // stop, it stops short.
    void inPlaceAsPieceByPiece()
    {
        const QByteArray data = lzmaRows(700, 51) + lzmaText(600 * 1024, 51) + test::RandomBytes(70000, 51) + QByteArray(3 << 20, '\0');
        for (const auto format : {TLzmaEncoder::TFormat::Lzma, TLzmaEncoder::TFormat::Lzma2}) {
            TLzmaEncoder pieces(1u << 20, data.size(), format);
            const QByteArray expected = lzmaPack(pieces, data, {1 << 20, 4097});
            TLzmaEncoder inPlace(1u << 20, data.size(), format);
            for (const qint64 step : {qint64(data.size()), qint64(300000), qint64(777)}) { // new, then restarted
                QByteArray packed;
                int asked = 0;
                for (qint64 available = qMin<qint64>(step, data.size());; available = qMin<qint64>(available + step, data.size())) {
                    const bool last = available == data.size();
                    QVERIFY(inPlace.EncodeInPlace(data.constData(), available, last, &packed, [&] { return ++asked < 0; }));
                    if (last)
                        break;
                }
                QVERIFY(asked >= 4);
                QCOMPARE(packed, expected);
                inPlace.Restart();
            }
            QByteArray stopped;
            int asked = 0;
            QVERIFY(!inPlace.EncodeInPlace(data.constData(), data.size(), true, &stopped, [&] { return ++asked > 1; }));
            QVERIFY(stopped.size() < expected.size());
        }
        QVERIFY(TLzmaEncoder::MemoryUsageInPlace(1u << 24, 64 << 20) + (32u << 20) < TLzmaEncoder::MemoryUsage(1u << 24, 64 << 20));
    }

    void smallInputTakesLessMemoryAndPacksTheSame()
    {
        // the input's size given beforehand; more input than told still packs right
        const QByteArray data = lzmaRows(50, 9) + lzmaText(10000, 9);
        for (const qint64 told : {qint64(data.size()), qint64(100)}) {
            TLzmaEncoder enc(1u << 24, told);
            QByteArray packed;
            enc.Encode(data.constData(), data.size(), true, &packed);
            QCOMPARE(enc.Properties(), QByteArray::fromHex("5d00000001"));
            QVERIFY(TLzmaEncoder::MemoryUsage(1u << 24, told) < TLzmaEncoder::MemoryUsage(1u << 24) / 8);
            bool ok = false;
            QVERIFY(lzmaUnpack(enc.Properties(), quint64(data.size()), packed, &ok) == data);
            QVERIFY(ok);
        }
    }
};

VC_TEST_GUILESS_MAIN(TstLzmaEncoder)
#include "tst_lzmaencoder.moc"

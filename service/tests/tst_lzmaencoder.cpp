// The program's own LZMA encoder, checked by liblzma's decoder: every stream unpacks to the bytes
// that went in, whatever the chunks they came in, across the window's slides and at the
// dictionary's farthest distance; runs of zeros and the exchange's padded rows pack small.
#include "core/tests/support/TestMain.h"
#include "service/database/LzmaEncoder.h"
#include "service/tests/RandomBytes.h"

#include <QRandomGenerator>
#include <QTest>

#include <lzma.h>

using namespace vc;
using namespace vc::service;

namespace {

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
    QByteArray out(qsizetype(size) + 1, '\0'); // one byte over: a stream that goes on shows
    z.next_in = reinterpret_cast<const uint8_t*>(file.constData());
    z.avail_in = size_t(file.size());
    z.next_out = reinterpret_cast<uint8_t*>(out.data());
    z.avail_out = size_t(out.size());
    const lzma_ret ret = lzma_code(&z, LZMA_FINISH);
    out.resize(qsizetype(z.total_out));
    *ok = ret == LZMA_STREAM_END && z.avail_in == 0;
    lzma_end(&z);
    return out;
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
        TLzmaEncoder enc(dict);
        QByteArray packed;
        qsizetype at = 0;
        int turn = 0;
        do {
            const qsizetype n = qMin<qsizetype>(chunks.at(turn++ % chunks.size()), data.size() - at);
            enc.Encode(data.constData() + at, n, at + n == data.size(), &packed);
            at += n;
        } while (at < data.size());
        bool ok = false;
        const QByteArray back = lzmaUnpack(enc.Properties(), quint64(data.size()), packed, &ok);
        QVERIFY(ok);
        QCOMPARE(back.size(), data.size());
        QVERIFY(back == data);
        if (maxPacked >= 0)
            QVERIFY2(packed.size() <= maxPacked, qPrintable(QStringLiteral("%1 bytes").arg(packed.size())));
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
            bool ok = false;
            QVERIFY(lzmaUnpack(enc.Properties(), quint64(data.size()), packed, &ok) == data);
            QVERIFY(ok);
        }
    }
};

VC_TEST_GUILESS_MAIN(TstLzmaEncoder)
#include "tst_lzmaencoder.moc"

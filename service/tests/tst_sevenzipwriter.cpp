// The program's own 7z writer, checked by the 7-Zip program itself: the archive tests whole, its
// members come out byte for byte, the listing names LZMA2, with the 32 MiB dictionary for a member
// larger than a block (and 7zAES with a password), and the sizes; a wrong password is refused. The same archives
// read through the archive wrapper, the wrapper's file-by-file packing, and failures and cancels
// that leave no archive behind.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/FileBytes.h"
#include "service/database/Archive.h"
#include "service/database/Lzma2Coder.h"
#include "service/database/SevenZipWriter.h"
#include "service/exchange/BatchFile.h"
#include "service/tests/RandomBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <iterator>

using namespace vc;
using namespace vc::service;

namespace {

struct SzwMember {
    QString name;
    QByteArray bytes;
};

bool szwWrite(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Rows as the exchange writes them: fixed-width, space-padded, numbered.
QByteArray szwRows(int count)
{
    QByteArray b;
    for (int i = 0; i < count; ++i)
        b += QByteArray::number(i).rightJustified(10, ' ') + QByteArray("Шевченко Тарас Григорович").leftJustified(120, ' ') +
             QByteArray::number(i * 37 % 1000).leftJustified(30, ' ') + '\n';
    return b;
}

// 7zz with the password (when not null) on its standard input; its exit code and output.
int szwRun(const QStringList& args, QString* output, const QString& password = {})
{
    QProcess p;
    p.setProgram(TArchive::SevenZipProgram());
    p.setArguments(args);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start();
    if (!p.waitForStarted(-1))
        return -1;
    if (!password.isNull())
        p.write(password.toUtf8() + '\n');
    p.closeWriteChannel();
    p.waitForFinished(-1);
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The method `7zz l -slt` lists for a member.
QString szwMethod(const QString& listing, const QString& name)
{
    const qsizetype at = listing.indexOf(QStringLiteral("Path = ") + name + u'\n');
    if (at < 0)
        return {};
    const qsizetype next = listing.indexOf(QStringLiteral("Path = "), at + 1);
    const qsizetype method = listing.indexOf(QStringLiteral("Method = "), at);
    if (method < 0 || (next >= 0 && method > next))
        return {};
    const qsizetype from = method + 9;
    return listing.mid(from, listing.indexOf(u'\n', from) - from);
}

// A database file in small: pages of 8 KiB, rows in some, a photo in the others as the engine
// keeps a large one: each page a 32-byte head, then the photo's bytes (random, as a JPEG's do
// not pack), the rest of its last page zeros. photoBytes: the photos' bytes together.
QByteArray szwPages(int photos, quint32 seed, qint64* photoBytes)
{
    QRandomGenerator rng(seed);
    const QByteArray rows = szwRows(3000);
    QByteArray file;
    qint64 rowAt = 0;
    *photoBytes = 0;
    for (int i = 0; i < photos; ++i) {
        for (int k = int(rng.bounded(3)); k > 0; --k) {
            file += rows.mid(rowAt % (rows.size() - 8192), 8192);
            rowAt += 3 * 8192 + 177;
        }
        const QByteArray photo = test::RandomBytes(6000 + int(rng.bounded(8001)), seed * 1000 + quint32(i));
        *photoBytes += photo.size();
        for (qsizetype at = 0, page = 0; at < photo.size(); at += 8192 - 32, ++page) {
            QByteArray head(32, '\0');
            head[0] = 8;
            head[16] = char(i);
            head[17] = char(i >> 8);
            head[20] = char(page);
            const QByteArray bytes = head + photo.mid(at, 8192 - 32);
            file += bytes + QByteArray(8192 - bytes.size(), '\0');
        }
    }
    return file;
}

// The uncompressed chunks of the LZMA2 stream of an archive of one member without a password
// (the stream right after the archive's 32-byte signature header): the bytes they hold; -1 when
// the stream does not parse.
qint64 szwStoredBytes(const QByteArray& archive)
{
    qint64 stored = 0;
    for (qsizetype at = 32; at < archive.size();) {
        const quint8 control = quint8(archive.at(at));
        if (control == 0)
            return stored;
        if (control == 1 || control == 2) {
            if (at + 3 > archive.size())
                return -1;
            const qint64 n = ((quint8(archive.at(at + 1)) << 8) | quint8(archive.at(at + 2))) + 1;
            stored += n;
            at += 3 + n;
        } else if (control >= 0x80) {
            if (at + 5 > archive.size())
                return -1;
            const qint64 packed = ((quint8(archive.at(at + 3)) << 8) | quint8(archive.at(at + 4))) + 1;
            at += 5 + (control >= 0xC0 ? 1 : 0) + packed;
        } else {
            return -1;
        }
    }
    return -1;
}

// A row file as the export writes it: a header, then fixed-width rows, each column's null flag,
// integers little-endian, texts of varying length as their length and the whole buffer padded
// with zeros. The names and the positions repeat rows apart; every row of the first quarter comes
// back, the same bytes, in the fourth, megabytes later (further back than a small window).
QByteArray szwPaddedRows(int count, quint32 seed)
{
    static const char* const names[] = {"Шевченко Тарас", "Коваленко Ольга", "Бондаренко Петро", "Ткаченко Марія", "Кравченко Іван",
                                        "Олійник Наталія", "Мельник Андрій", "Шевчук Оксана", "Лисенко Василь", "Мороз Галина"};
    static const char* const posts[] = {"Лікар-терапевт", "Сестра медична", "Молодша медична сестра", "Лікар-хірург", "Бухгалтер"};
    QRandomGenerator rng(seed);
    const auto varying = [](const QByteArray& text, int width) {
        QByteArray v(2, '\0');
        v[0] = char(text.size() & 0xff);
        v[1] = char(text.size() >> 8);
        return '\0' + v + text + QByteArray(width - text.size(), '\0');
    };
    const auto number = [](quint32 n) {
        QByteArray v(5, '\0');
        for (int b = 0; b < 4; ++b)
            v[1 + b] = char(quint8(n >> (8 * b)));
        return v;
    };
    QByteArray out = QByteArray("FIB$BATCH_ROW3") + QByteArray(200, '\0');
    QList<QByteArray> rows;
    for (int i = 0; i < count; ++i) {
        if (i >= 3 * count / 4 && !rows.isEmpty()) {
            out += rows.at((i - 3 * count / 4) % rows.size());
            continue;
        }
        const QByteArray row = number(quint32(i)) + number(rng.generate()) + varying(names[rng.bounded(int(std::size(names)))], 250) +
                               varying(posts[rng.bounded(int(std::size(posts)))], 300) + '\1' +
                               varying(QByteArray::number(rng.bounded(1000000)), 40) + number(rng.bounded(30000u));
        if (i < count / 4)
            rows << row;
        out += row;
    }
    return out;
}

// Nothing but the expected files in a folder: no temporary leftovers of the writer.
QStringList szwFolderFiles(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TstSevenZipWriter : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        if (TArchive::SevenZipProgram().isEmpty())
            QSKIP("the 7-Zip program (7zz) is not installed");
        QVERIFY(m_dir.isValid());
    }

    // The coder's preset by the first MiB of a block: the quick one only for the row files'
    // padding, not for the half-empty pages of a database file, where it packs a seventh larger.
    void presetByTheData_data()
    {
        QTest::addColumn<QByteArray>("sample");
        QTest::addColumn<int>("preset");
        const auto units = [](int size, int filled, quint32 seed) {
            QByteArray out;
            const QByteArray noise = test::RandomBytes(1 << 20, seed);
            for (int at = 0; out.size() < (1 << 20); at += filled)
                out += noise.mid(at % (noise.size() - filled), filled) + QByteArray(size - filled, '\0');
            return out.left(1 << 20);
        };
        QTest::newRow("rows padded with zeros") << units(100, 6, 11) << int(TLzma2Coder::TPreset::Fast);
        QTest::newRow("database pages a fifth full") << units(1024, 200, 12) << int(TLzma2Coder::TPreset::Normal);
        QByteArray text;
        while (text.size() < (1 << 20))
            text += QStringLiteral("Наказ про прийняття на роботу № %1 від 05.01.2026 р. ").arg(text.size()).toUtf8();
        QTest::newRow("text") << text << int(TLzma2Coder::TPreset::Normal);
        QTest::newRow("random bytes") << test::RandomBytes(1 << 20, 13) << int(TLzma2Coder::TPreset::Stored);
    }
    void presetByTheData()
    {
        QFETCH(QByteArray, sample);
        QFETCH(int, preset);
        QCOMPARE(int(TLzma2Coder::PresetFor(sample.constData(), sample.size())), preset);
    }

    void writtenArchiveReadByTheTool_data()
    {
        QTest::addColumn<QList<SzwMember>>("members");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("streamed"); // written into the writer piece by piece
        QTest::addColumn<qint64>("blockSize"); // 0: the writer's own
        const QByteArray big = szwRows(9000) + test::RandomBytes(300 * 1024, 7); // over one 1 MiB read buffer
        QVERIFY(big.size() > (1 << 20) + 300 * 1024);
        const QList<SzwMember> mixed{{QStringLiteral("REG_KADR.dat"), szwRows(2000)},
                                     {QStringLiteral("photo.bin"), test::RandomBytes(200 * 1024, 1)},
                                     {QStringLiteral("empty.dat"), {}},
                                     {QStringLiteral("Довідник.dat"), szwRows(50) + test::RandomBytes(5000, 2)},
                                     // bytes that do not compress (a photo): stored as they are
                                     {QStringLiteral("фото.jpg"), test::RandomBytes(300 * 1024, 5)},
                                     {QStringLiteral("rc.ini"), "[RecCount]\r\nREG_KADR=2000\r\n"}};
        QTest::newRow("several files, one empty") << mixed << QString() << false << qint64(0);
        QTest::newRow("one file") << QList<SzwMember>{{QStringLiteral("version.xml"), "<?xml version=\"1.0\"?><v>1</v>"}} << QString() << false << qint64(0);
        QTest::newRow("a password") << mixed << QStringLiteral("Пароль-1 x") << false << qint64(0);
        QTest::newRow("bigger than a read buffer, with a password") << QList<SzwMember>{{QStringLiteral("big.dat"), big}}
                                                                    << QStringLiteral("p") << false << qint64(0);
        QTest::newRow("only an empty file") << QList<SzwMember>{{QStringLiteral("empty.dat"), {}}} << QString() << false << qint64(0);
        QTest::newRow("streamed, one empty") << mixed << QString() << true << qint64(0);
        QTest::newRow("streamed, bigger than a read buffer, with a password") << QList<SzwMember>{{QStringLiteral("big.dat"), big}}
                                                                              << QStringLiteral("p") << true << qint64(0);
        // larger than a block: its blocks packed at once; the small ones one stream each
        const qint64 block = (1 << 20) + 4099; // not a whole number of the writer's pieces
        const QByteArray rows = szwRows(7000);
        const QList<SzwMember> blocks{{QStringLiteral("REG_KADR_TRUD.dat"), szwRows(14000) + test::RandomBytes(200 * 1024, 3) + szwRows(5000)},
                                      {QStringLiteral("small.dat"), szwRows(300)},
                                      // blocks that do not compress between blocks that do
                                      {QStringLiteral("mixed.bin"), test::RandomBytes(2 * block + 17, 6) + szwRows(9000) + test::RandomBytes(block, 7)},
                                      {QStringLiteral("one block and a byte.dat"), rows.left(block + 1)},
                                      {QStringLiteral("one block.dat"), rows.left(block)}};
        QVERIFY(blocks.at(0).bytes.size() > 3 * block);
        QTest::newRow("in blocks, streamed") << blocks << QString() << true << block;
        QTest::newRow("in blocks, streamed, with a password") << blocks << QStringLiteral("п") << true << block;
        QTest::newRow("in blocks, files") << blocks << QString() << false << block;
    }
    void writtenArchiveReadByTheTool()
    {
        QFETCH(QList<SzwMember>, members);
        QFETCH(QString, password);
        QFETCH(bool, streamed);
        QFETCH(qint64, blockSize);
        const QString src = m_dir.filePath(QStringLiteral("src-%1").arg(QTest::currentDataTag()));
        const QString outDir = m_dir.filePath(QStringLiteral("out-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(src) && QDir().mkpath(outDir));
        const QString archive = QDir(outDir).filePath(QStringLiteral("a.7z"));

        TSevenZipWriter w;
        qint64 lastDone = -1, lastTotal = -1;
        w.SetProgress([&](qint64 done, qint64 total) {
            lastDone = done;
            lastTotal = total;
        });
        QVERIFY2(w.Open(archive, password), qPrintable(w.Error()));
        w.SetMemoryQueue(200 * 1024); // the bigger members overflow into the spill file
        if (blockSize > 0)
            w.SetBlockSize(blockSize);
        QVERIFY(w.ThreadCount() >= 1 && w.ThreadCount() <= qMax(1, QThread::idealThreadCount()));
        qint64 total = 0;
        for (const SzwMember& m : members) {
            total += m.bytes.size();
            if (streamed) {
                // a member dropped half-way leaves no trace
                QIODevice* dropped = w.AddStream(QStringLiteral("dropped.dat"));
                QVERIFY2(dropped, qPrintable(w.Error()));
                dropped->write(szwRows(10));
                QVERIFY(w.CloseStream(dropped, false));
                QIODevice* d = w.AddStream(m.name);
                QVERIFY2(d, qPrintable(w.Error()));
                for (qsizetype at = 0; at < m.bytes.size(); at += 77777)
                    QCOMPARE(d->write(m.bytes.mid(at, 77777)), qMin<qint64>(77777, m.bytes.size() - at));
                QVERIFY2(w.CloseStream(d, true), qPrintable(w.Error()));
                continue;
            }
            QVERIFY(szwWrite(QDir(src).filePath(m.name), m.bytes));
            QVERIFY2(w.Add(QDir(src).filePath(m.name), m.name), qPrintable(w.Error()));
        }
        QVERIFY2(w.Finish(), qPrintable(w.Error()));
        QCOMPARE(lastTotal, total);
        QCOMPARE(lastDone, total);
        QCOMPARE(szwFolderFiles(outDir), QStringList{QStringLiteral("a.7z")});

        QString out;
        QCOMPARE(szwRun({QStringLiteral("t"), QStringLiteral("--"), archive}, &out, password.isEmpty() ? QString() : password), 0);
        QCOMPARE(szwRun({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("--"), archive}, &out,
                        password.isEmpty() ? QString() : password),
                 0);
        QVERIFY(!out.contains(QStringLiteral("dropped.dat")));
        for (const SzwMember& m : members) {
            QVERIFY2(out.contains(QStringLiteral("Path = ") + m.name + u'\n'), qPrintable(out));
            QVERIFY(out.contains(QStringLiteral("Size = %1\n").arg(m.bytes.size())));
        }
        const bool anyData = std::any_of(members.cbegin(), members.cend(), [](const SzwMember& m) { return !m.bytes.isEmpty(); });
        if (anyData)
            QVERIFY(out.contains(password.isEmpty() ? QStringLiteral("Encrypted = -") : QStringLiteral("Encrypted = +")));
        for (const SzwMember& m : members) {
            if (m.bytes.isEmpty())
                continue;
            // LZMA2 with at most the 32 MiB dictionary ("LZMA2:25"), a small member's its own size
            const QString suffix = password.isEmpty() ? QString() : QStringLiteral(" 7zAES:19");
            const QString method = szwMethod(out, m.name);
            QVERIFY2(method.startsWith(QStringLiteral("LZMA2:")) && method.endsWith(suffix), qPrintable(m.name + u' ' + method));
            if (m.bytes.size() >= (qint64(1) << 25))
                QCOMPARE(method, QStringLiteral("LZMA2:25") + suffix);
        }

        // the archive wrapper lists and extracts it through the tool
        TArchive a(true);
        a.ArchiveName = archive;
        a.Password = password;
        a.FileDirectory = a.TempDirectorySecondary;
        QVERIFY2(a.ListArchive(), qPrintable(a.GetError()));
        QCOMPARE(a.FileList.size(), members.size());
        for (int i = 0; i < members.size(); ++i) {
            QCOMPARE(a.FileList.at(i), members.at(i).name);
            QCOMPARE(a.FileSizes.at(i), qint64(members.at(i).bytes.size()));
        }
        QVERIFY2(a.ExtractArchive(), qPrintable(a.GetError() + a.ToolOutput));
        for (const SzwMember& m : members)
            QVERIFY2(test::FileBytes(QDir(a.FileDirectory).filePath(m.name)) == m.bytes, qPrintable(m.name));

        if (!password.isEmpty() && anyData) {
            QVERIFY(szwRun({QStringLiteral("t"), QStringLiteral("--"), archive}, &out, password + u'x') != 0);
            TArchive wrong(true);
            wrong.ArchiveName = archive;
            wrong.Password = QStringLiteral("wrong");
            QVERIFY(!wrong.ExtractArchive());
            QCOMPARE(wrong.ErrorCode, int(TArchive::errArchiveDamaged));
        }
    }

    // A member added as row files is coded with the quick preset, though its bytes alone (fewer
    // than 7 in 8 repeating the one before: texts) would take the normal one; one added without
    // saying so takes the normal one. Its packed size is what the quick coder makes of it, in one
    // stream as in blocks, written as a file or as a stream.
    void rowFilesTakeTheQuickPreset_data()
    {
        QTest::addColumn<bool>("rows");
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<qint64>("blockSize"); // 0: the writer's own
        const qint64 block = (1 << 20) + 4099;
        QTest::newRow("row file") << true << false << qint64(0);
        QTest::newRow("row file, streamed") << true << true << qint64(0);
        QTest::newRow("row file in blocks, streamed") << true << true << block;
        QTest::newRow("not said") << false << true << qint64(0);
        QTest::newRow("not said, in blocks") << false << false << block;
    }
    void rowFilesTakeTheQuickPreset()
    {
        QFETCH(bool, rows);
        QFETCH(bool, streamed);
        QFETCH(qint64, blockSize);
        const QByteArray bytes = szwRows(8000); // two blocks of the smaller size
        QVERIFY(bytes.size() > (1 << 20) + 4099);
        QCOMPARE(int(TLzma2Coder::PresetFor(bytes.constData(), 1 << 20)), int(TLzma2Coder::TPreset::Normal));
        // the LZMA2 stream of the writer: a coder a block (one for the whole member when it is
        // not larger than a block), then the closing byte
        const auto coded = [&](TLzma2Coder::TPreset preset) {
            const qint64 size = bytes.size();
            const qint64 block = blockSize > 0 && size > blockSize ? blockSize : size;
            qint64 total = 1;
            for (qint64 at = 0; at < size; at += block) {
                TLzma2Coder c(preset, block);
                QByteArray out;
                if (!c.Encode(bytes.constData() + at, qMin(block, size - at), true, &out))
                    return qint64(-1);
                total += out.size();
            }
            return total;
        };
        const qint64 fast = coded(TLzma2Coder::TPreset::Fast), normal = coded(TLzma2Coder::TPreset::Normal);
        QVERIFY(fast > 0 && normal > 0 && fast != normal);

        const QString dir = m_dir.filePath(QStringLiteral("preset-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(QDir().mkpath(dir));
        const QString archive = QDir(dir).filePath(QStringLiteral("a.7z")), name = QStringLiteral("REG_NAKAZ_TXT_P.dat");
        const TMemberContent content = rows ? TMemberContent::Rows : TMemberContent::Any;
        TSevenZipWriter w;
        QVERIFY2(w.Open(archive, {}), qPrintable(w.Error()));
        if (blockSize > 0)
            w.SetBlockSize(blockSize);
        if (streamed) {
            QIODevice* d = w.AddStream(name, content);
            QVERIFY2(d, qPrintable(w.Error()));
            for (qsizetype at = 0; at < bytes.size(); at += 77777)
                QCOMPARE(d->write(bytes.mid(at, 77777)), qMin<qint64>(77777, bytes.size() - at));
            QVERIFY2(w.CloseStream(d, true), qPrintable(w.Error()));
        } else {
            const QString file = QDir(dir).filePath(name);
            QVERIFY(szwWrite(file, bytes));
            QVERIFY2(w.Add(file, name, content), qPrintable(w.Error()));
        }
        QVERIFY2(w.Finish(), qPrintable(w.Error()));
        QString out;
        QCOMPARE(szwRun({QStringLiteral("t"), QStringLiteral("--"), archive}, &out), 0);
        QCOMPARE(szwRun({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("--"), archive}, &out), 0);
        QVERIFY2(out.contains(QStringLiteral("Packed Size = %1\n").arg(rows ? fast : normal)),
                 qPrintable(QStringLiteral("quick %1, normal %2\n").arg(fast).arg(normal) + out));
    }

    // Row files come out of the archive byte for byte, in one stream and in blocks, written as a
    // file or as a stream, with a password too, their repeats megabytes back included; the header
    // gives each the window its coders took (the row files' coder's, smaller than a block), which
    // an extractor allocates, never one smaller than they took.
    void rowFilesComeOutWhole_data()
    {
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<qint64>("blockSize"); // 0: the writer's own
        QTest::addColumn<QString>("password");
        const qint64 block = (3 << 20) + 17;
        QTest::newRow("one stream") << false << qint64(0) << QString();
        QTest::newRow("one stream, streamed, a password") << true << qint64(0) << QStringLiteral("Пароль 7");
        QTest::newRow("in blocks, streamed") << true << block << QString();
        QTest::newRow("in blocks, a password") << false << block << QStringLiteral("п");
    }
    void rowFilesComeOutWhole()
    {
        QFETCH(bool, streamed);
        QFETCH(qint64, blockSize);
        QFETCH(QString, password);
        const QByteArray bytes = szwPaddedRows(20000, 41);
        const QByteArray small = szwPaddedRows(300, 42);
        QVERIFY(bytes.size() > 3 * ((3 << 20) + 17));
        const QString dir = m_dir.filePath(QStringLiteral("rowfiles-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        const QString outDir = QDir(dir).filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(outDir));
        const QString archive = QDir(dir).filePath(QStringLiteral("a.7z"));
        const QList<SzwMember> members{{QStringLiteral("REG_KADR_TRUD.dat"), bytes}, {QStringLiteral("DIC_MOVA.dat"), small}};
        TSevenZipWriter w;
        QVERIFY2(w.Open(archive, password), qPrintable(w.Error()));
        if (blockSize > 0)
            w.SetBlockSize(blockSize);
        for (const SzwMember& m : members) {
            if (streamed) {
                QIODevice* d = w.AddStream(m.name, TMemberContent::Rows);
                QVERIFY2(d, qPrintable(w.Error()));
                for (qsizetype at = 0; at < m.bytes.size(); at += 65521)
                    QCOMPARE(d->write(m.bytes.mid(at, 65521)), qMin<qint64>(65521, m.bytes.size() - at));
                QVERIFY2(w.CloseStream(d, true), qPrintable(w.Error()));
            } else {
                const QString file = QDir(dir).filePath(m.name);
                QVERIFY(szwWrite(file, m.bytes));
                QVERIFY2(w.Add(file, m.name, TMemberContent::Rows), qPrintable(w.Error()));
            }
        }
        QVERIFY2(w.Finish(), qPrintable(w.Error()));
        const QString pass = password.isEmpty() ? QString() : password;
        QString out;
        QCOMPARE(szwRun({QStringLiteral("t"), QStringLiteral("--"), archive}, &out, pass), 0);
        QCOMPARE(szwRun({QStringLiteral("x"), QStringLiteral("-o") + outDir, QStringLiteral("--"), archive}, &out, pass), 0);
        for (const SzwMember& m : members)
            QVERIFY2(test::FileBytes(QDir(outDir).filePath(m.name)) == m.bytes, qPrintable(m.name));
        QCOMPARE(szwRun({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("--"), archive}, &out, pass), 0);
        const QString suffix = password.isEmpty() ? QString() : QStringLiteral(" 7zAES:19");
        const qint64 stream = blockSize > 0 ? blockSize : bytes.size();
        // the tool names a window of 2^n bytes "LZMA2:n"
        const quint8 window = quint8(TLzma2Coder(TLzma2Coder::TPreset::Fast, stream).Properties().at(0));
        QVERIFY2(window < TLzma2Coder::DictionaryByte(quint32(stream)), qPrintable(QString::number(window)));
        const quint64 windowBytes = quint64(2 | (window & 1)) << (window / 2 + 11);
        QVERIFY((windowBytes & (windowBytes - 1)) == 0);
        QCOMPARE(szwMethod(out, members.at(0).name), QStringLiteral("LZMA2:%1").arg(qCountTrailingZeroBits(windowBytes)) + suffix);
        QVERIFY(szwMethod(out, members.at(1).name).startsWith(QStringLiteral("LZMA2:")));
    }

    // A row file written into a member by the exchange's row writer, whose filled buffers the
    // member takes over as they are, comes out of the archive byte for byte as the same writer
    // writes it to a file: rows across the buffers, rows with BLOBs larger than a buffer's room,
    // a queue that overflows into the spill file, with a password.
    void rowWriterBuffersTakenWhole_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("blobBytes"); // each row's BLOB, at most
        QTest::addColumn<qint64>("queue");  // 0: the writer's own
        QTest::addColumn<QString>("password");
        QTest::newRow("many short rows") << 40000 << 0 << qint64(0) << QString();
        QTest::newRow("BLOBs larger than a buffer's room") << 40 << 300 * 1024 << qint64(0) << QString();
        QTest::newRow("into the spill file, a password") << 8000 << 3000 << qint64(256 * 1024) << QStringLiteral("п");
    }
    void rowWriterBuffersTakenWhole()
    {
        QFETCH(int, rows);
        QFETCH(int, blobBytes);
        QFETCH(qint64, queue);
        QFETCH(QString, password);
        QList<TBatchColumn> columns(3);
        columns[0].name = QStringLiteral("ID");
        columns[0].sqlType = btLong;
        columns[0].length = 4;
        columns[1].name = QStringLiteral("NAZVA");
        columns[1].sqlType = btVarying | 1;
        columns[1].subType = 52;
        columns[1].length = 200;
        columns[2].name = QStringLiteral("DATA");
        columns[2].sqlType = btBlob | 1;
        columns[2].length = 8;
        const QString dir = m_dir.filePath(QStringLiteral("rowwriter-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        const QString outDir = QDir(dir).filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(outDir));
        const auto writeRows = [&](TBatchFileWriter& w) {
            QRandomGenerator rng(77);
            for (int i = 0; i < rows; ++i) {
                const QByteArray blob = blobBytes > 0 ? test::RandomBytes(int(rng.bounded(quint32(blobBytes))), quint32(i)) : QByteArray();
                const QVariant name = i % 7 == 0 ? QVariant() : QVariant(QStringLiteral("Рядок %1").arg(i).repeated(1 + i % 5));
                if (!w.WriteRow({i, name, blob.isEmpty() ? QVariant() : QVariant(blob)}))
                    return false;
            }
            return true;
        };
        const QString reference = QDir(dir).filePath(QStringLiteral("REFERENCE.dat"));
        {
            TBatchFileWriter w;
            QVERIFY(w.Open(reference, columns));
            QVERIFY(writeRows(w));
            QVERIFY2(w.Close(), qPrintable(w.Error()));
        }
        const QString archive = QDir(dir).filePath(QStringLiteral("a.7z"));
        TSevenZipWriter a;
        QVERIFY2(a.Open(archive, password), qPrintable(a.Error()));
        if (queue > 0)
            a.SetMemoryQueue(queue);
        QIODevice* d = a.AddStream(QStringLiteral("REG_ROWS.dat"), TMemberContent::Rows);
        QVERIFY2(d, qPrintable(a.Error()));
        TBatchFileWriter w;
        QVERIFY(w.Open(d, QStringLiteral("REG_ROWS.dat"), columns));
        QVERIFY2(writeRows(w), qPrintable(w.Error()));
        QVERIFY2(w.Close(), qPrintable(w.Error()));
        QCOMPARE(w.Rows(), qint64(rows));
        QVERIFY2(a.CloseStream(d, true), qPrintable(a.Error()));
        QVERIFY2(a.Finish(), qPrintable(a.Error()));
        QString out;
        const QString pass = password.isEmpty() ? QString() : password;
        QCOMPARE(szwRun({QStringLiteral("x"), QStringLiteral("-o") + outDir, QStringLiteral("--"), archive}, &out, pass), 0);
        const QByteArray expected = test::FileBytes(reference);
        QVERIFY(expected.size() > (2 << 20)); // more than one buffer's worth
        QVERIFY(test::FileBytes(QDir(outDir).filePath(QStringLiteral("REG_ROWS.dat"))) == expected);
    }

    // Bytes that do not compress are stored only where they are: rows after a packed file in
    // the same member (the stream's first MiB alone does not compress), and rows between two
    // packed files, are still packed, in one stream as in blocks; the archive reads back whole.
    void packedPiecesStoredOnlyWhereTheyAre_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("blockSize"); // 0: the writer's own
        QTest::addColumn<qint64>("packedBytes"); // of them, the bytes that do not compress
        const QByteArray photo = test::RandomBytes(3 * 512 * 1024, 21), rows = szwRows(20000);
        QTest::newRow("rows after a photo") << photo + rows << qint64(0) << qint64(photo.size());
        QTest::newRow("rows between photos") << photo + rows + photo << qint64(0) << qint64(2 * photo.size());
        QTest::newRow("rows after a photo, in blocks") << photo + rows + photo + rows << qint64((1 << 20) + 4099) << qint64(2 * photo.size());
    }
    void packedPiecesStoredOnlyWhereTheyAre()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, blockSize);
        QFETCH(qint64, packedBytes);
        const QString dir = m_dir.filePath(QStringLiteral("pieces-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(QDir().mkpath(dir));
        const QString file = QDir(dir).filePath(QStringLiteral("mixed.bin")), archive = QDir(dir).filePath(QStringLiteral("a.7z"));
        QVERIFY(szwWrite(file, bytes));
        TSevenZipWriter w;
        QVERIFY2(w.Open(archive, {}), qPrintable(w.Error()));
        if (blockSize > 0)
            w.SetBlockSize(blockSize);
        QVERIFY2(w.Add(file, QStringLiteral("mixed.bin")), qPrintable(w.Error()));
        QVERIFY2(w.Finish(), qPrintable(w.Error()));
        // the rows pack to well under a fifth of themselves; stored whole they would not shrink
        const qint64 rowBytes = bytes.size() - packedBytes;
        QVERIFY2(QFileInfo(archive).size() < packedBytes + rowBytes / 5,
                 qPrintable(QStringLiteral("%1 bytes of %2").arg(QFileInfo(archive).size()).arg(bytes.size())));
        QString out;
        QCOMPARE(szwRun({QStringLiteral("t"), QStringLiteral("--"), archive}, &out), 0);
        TArchive a(true);
        a.ArchiveName = archive;
        a.FileDirectory = a.TempDirectorySecondary;
        QVERIFY2(a.ExtractArchive(), qPrintable(a.GetError() + a.ToolOutput));
        QVERIFY(test::FileBytes(QDir(a.FileDirectory).filePath(QStringLiteral("mixed.bin"))) == bytes);
    }

    // A packed piece amid coded data is coded with it: what follows it still finds its repeats
    // before it (begun afresh after the piece, the coder packed the text's second copy again).
    void theDictionaryGoesOnOverAPackedPiece()
    {
        QByteArray letters = test::RandomBytes(1 << 20, 31);
        for (char& c : letters)
            c = char('a' + quint8(c) % 26);
        const QByteArray photo = test::RandomBytes(3 << 20, 32);
        const QString dir = m_dir.filePath(QStringLiteral("dictionary"));
        QVERIFY(QDir().mkpath(dir));
        const auto packed = [&](const QString& name, const QByteArray& bytes) {
            const QString file = QDir(dir).filePath(name), archive = QDir(dir).filePath(name + QStringLiteral(".7z"));
            if (!szwWrite(file, bytes))
                return qint64(-1);
            TSevenZipWriter w;
            if (!w.Open(archive, {}) || !w.Add(file, name) || !w.Finish())
                return qint64(-1);
            QString out;
            if (szwRun({QStringLiteral("t"), QStringLiteral("--"), archive}, &out) != 0)
                return qint64(-1);
            return QFileInfo(archive).size();
        };
        const qint64 text = packed(QStringLiteral("text.txt"), letters);
        const qint64 both = packed(QStringLiteral("text-photo-text.bin"), letters + photo + letters);
        QVERIFY(text > 0 && both > 0);
        QVERIFY2(both < text + photo.size() + text / 4, qPrintable(QStringLiteral("%1 bytes, the text alone %2").arg(both).arg(text)));
    }

    // A database file packed at the quick strength, its photos among its rows: the photos' bytes
    // go out in uncompressed chunks, wherever they lie between the rows (coding them took six
    // times as long as the rest of the file and gained nothing), the rows and the zeros that
    // fill each photo's last page are coded; the archive tests whole and reads back byte for
    // byte, through the wrapper's single-file packing (as the database's backups go) and the
    // writer's own blocks, with a password too.
    void photosAmongRowsStored_data()
    {
        QTest::addColumn<bool>("wrapper");     // TArchive::CreateArchive of the file at strength 3
        QTest::addColumn<qint64>("blockSize"); // 0: the writer's own
        QTest::addColumn<QString>("password");
        QTest::newRow("the wrapper, one stream") << true << qint64(0) << QString();
        QTest::newRow("the wrapper, with a password") << true << qint64(0) << QStringLiteral("Пароль 3");
        QTest::newRow("blocks") << false << qint64((1 << 20) + 4099) << QString();
        QTest::newRow("blocks, with a password") << false << qint64((1 << 20) + 4099) << QStringLiteral("п");
    }
    void photosAmongRowsStored()
    {
        QFETCH(bool, wrapper);
        QFETCH(qint64, blockSize);
        QFETCH(QString, password);
        const QString dir = m_dir.filePath(QStringLiteral("photos-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(QDir().mkpath(dir));
        qint64 photoBytes = 0;
        const QByteArray bytes = szwPages(400, 74, &photoBytes);
        const QString file = QDir(dir).filePath(QStringLiteral("VELLUMCARE.GDB")), archive = QDir(dir).filePath(QStringLiteral("rez.7z"));
        QVERIFY(szwWrite(file, bytes));
        if (wrapper) {
            TArchive a(false);
            a.FileDirectory = file;
            a.ArchiveName = archive;
            a.Password = password;
            a.CompressionLevel = 3;
            QVERIFY2(a.CreateArchive(), qPrintable(a.GetError() + a.ToolOutput));
        } else {
            TSevenZipWriter w;
            QVERIFY2(w.Open(archive, password), qPrintable(w.Error()));
            w.SetBlockSize(blockSize);
            w.SetPreset(TLzma2Coder::TPreset::Mixed);
            QVERIFY2(w.Add(file, QStringLiteral("VELLUMCARE.GDB")), qPrintable(w.Error()));
            QVERIFY2(w.Finish(), qPrintable(w.Error()));
        }
        QString out;
        QCOMPARE(szwRun({QStringLiteral("t"), QStringLiteral("--"), archive}, &out, password.isEmpty() ? QString() : password), 0);
        const qint64 rest = bytes.size() - photoBytes;
        const qint64 size = QFileInfo(archive).size();
        QVERIFY2(size < photoBytes + rest / 8, qPrintable(QStringLiteral("%1 bytes: photos %2, the rest %3").arg(size).arg(photoBytes).arg(rest)));
        if (password.isEmpty()) {
            // the photos stored, all but a few bytes at their edges; the page heads between two
            // pages of one photo may go with it, the rows and the zeros never
            const qint64 stored = szwStoredBytes(test::FileBytes(archive));
            QVERIFY2(stored >= photoBytes - photoBytes / 50 && stored <= photoBytes + 400 * 96,
                     qPrintable(QStringLiteral("%1 bytes stored, photos %2").arg(stored).arg(photoBytes)));
        }
        TArchive r(true);
        r.ArchiveName = archive;
        r.Password = password;
        r.FileDirectory = r.TempDirectorySecondary;
        QVERIFY2(r.ExtractArchive(), qPrintable(r.GetError() + r.ToolOutput));
        QVERIFY(test::FileBytes(QDir(r.FileDirectory).filePath(QStringLiteral("VELLUMCARE.GDB"))) == bytes);
    }

    // The wrapper packs a folder file by file at the normal strength, and the same call with
    // volumes still goes through the tool.
    void archiveWrapperPacksFileByFile()
    {
        const QString target = m_dir.filePath(QStringLiteral("wrapper/Експорт.7z"));
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        QVERIFY(szwWrite(target, "an older archive")); // replaced only when the new one is whole
        const QList<SzwMember> files{{QStringLiteral("T1.dat"), szwRows(300)}, {QStringLiteral("version.xml"), "<v/>"}};
        const SzwMember streamed{QStringLiteral("T2.dat"), szwRows(700)};
        // the own writer at the normal and the quick strength, and the tool gathering the files at another
        for (int level : {5, 3, 7}) {
            {
                TArchive a(false);
                a.ArchiveName = target;
                a.Password = QStringLiteral("секрет");
                a.CompressionLevel = level;
                QVERIFY2(a.BeginArchive(), qPrintable(a.GetError()));
                for (const SzwMember& m : files) {
                    QVERIFY(szwWrite(QDir(a.TempDirectory).filePath(m.name), m.bytes));
                    QVERIFY2(a.AddArchiveFile(QDir(a.TempDirectory).filePath(m.name)), qPrintable(a.GetError()));
                }
                // members written straight in: one kept, one dropped
                QIODevice* d = a.AddArchiveStream(streamed.name);
                QVERIFY2(d, qPrintable(a.GetError()));
                QCOMPARE(d->write(streamed.bytes), qint64(streamed.bytes.size()));
                QVERIFY2(a.CloseArchiveStream(d, true), qPrintable(a.GetError()));
                d = a.AddArchiveStream(QStringLiteral("gone.dat"));
                QVERIFY2(d, qPrintable(a.GetError()));
                d->write("rows");
                QVERIFY(a.CloseArchiveStream(d, false));
                QVERIFY2(a.FinishArchive(), qPrintable(a.GetError()));
            }
            QCOMPARE(szwFolderFiles(QFileInfo(target).absolutePath()), QStringList{QFileInfo(target).fileName()});
            TArchive r(true);
            r.ArchiveName = target;
            r.Password = QStringLiteral("секрет");
            r.FileDirectory = r.TempDirectorySecondary;
            QVERIFY2(r.IsFileExists(QStringLiteral("t1.dat")), qPrintable(r.GetError()));
            QVERIFY(!r.IsFileExists(QStringLiteral("gone.dat")));
            QVERIFY2(r.ExtractArchive(), qPrintable(r.GetError()));
            for (const SzwMember& m : files + QList<SzwMember>{streamed})
                QCOMPARE(test::FileBytes(QDir(r.FileDirectory).filePath(m.name)), m.bytes);
            QVERIFY(!QFile::exists(QDir(r.FileDirectory).filePath(QStringLiteral("gone.dat"))));
        }
        // CreateArchive over a folder at strength 5 takes the same path; its members sorted by name
        {
            TArchive a(false);
            for (const SzwMember& m : files)
                QVERIFY(szwWrite(QDir(a.TempDirectory).filePath(m.name), m.bytes));
            a.ArchiveName = target;
            QVERIFY2(a.CreateArchive(), qPrintable(a.GetError()));
            QString out;
            QCOMPARE(szwRun({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("--"), target}, &out), 0);
            QVERIFY(out.contains(QStringLiteral("Path = T1.dat\n")) && out.contains(QStringLiteral("Path = version.xml\n")));
            QVERIFY(out.indexOf(QStringLiteral("Path = T1.dat")) < out.indexOf(QStringLiteral("Path = version.xml")));
        }
    }

    // Members written on several threads at once, some past the memory queue into the spill
    // file, one given up: each comes out whole under its own name.
    void streamsWrittenTogether()
    {
        const QString archive = m_dir.filePath(QStringLiteral("together/t.7z"));
        QVERIFY(QDir().mkpath(QFileInfo(archive).absolutePath()));
        QList<SzwMember> members;
        for (int i = 0; i < 4; ++i)
            members << SzwMember{QStringLiteral("T%1.dat").arg(i), szwRows(1500 * (i + 1)) + test::RandomBytes(100 * 1024, quint32(10 + i))};
        TSevenZipWriter w;
        QVERIFY2(w.Open(archive, QStringLiteral("п")), qPrintable(w.Error()));
        w.SetMemoryQueue(300 * 1024);
        QList<QThread*> threads;
        QAtomicInt failures = 0;
        for (const SzwMember& m : std::as_const(members))
            threads << QThread::create([&w, &failures, name = m.name, bytes = m.bytes] {
                QIODevice* d = w.AddStream(name);
                QIODevice* gone = w.AddStream(name + QStringLiteral(".part"));
                if (!d || !gone) {
                    failures.ref();
                    return;
                }
                for (qsizetype at = 0; at < bytes.size(); at += 4099) {
                    if (d->write(bytes.mid(at, 4099)) < 0)
                        failures.ref();
                    gone->write("x");
                }
                if (!w.CloseStream(gone, false) || !w.CloseStream(d, true))
                    failures.ref();
            });
        for (QThread* t : std::as_const(threads))
            t->start();
        for (QThread* t : std::as_const(threads)) {
            QVERIFY(t->wait());
            delete t;
        }
        QCOMPARE(failures.loadRelaxed(), 0);
        QVERIFY2(w.Finish(), qPrintable(w.Error()));
        QCOMPARE(szwFolderFiles(QFileInfo(archive).absolutePath()), QStringList{QStringLiteral("t.7z")});
        TArchive a(true);
        a.ArchiveName = archive;
        a.Password = QStringLiteral("п");
        a.FileDirectory = a.TempDirectorySecondary;
        QVERIFY2(a.ExtractArchive(), qPrintable(a.GetError() + a.ToolOutput));
        QCOMPARE(a.FileList.size(), members.size());
        for (const SzwMember& m : std::as_const(members))
            QVERIFY2(test::FileBytes(QDir(a.FileDirectory).filePath(m.name)) == m.bytes, qPrintable(m.name));
    }

    // A member given up while its blocks are packing leaves no trace and takes its bytes out of
    // the progress; a cancel while they are packing leaves nothing at all.
    void blocksGivenUpAndCancelled()
    {
        const QString folder = m_dir.filePath(QStringLiteral("blocks"));
        QVERIFY(QDir().mkpath(folder));
        const QString archive = QDir(folder).filePath(QStringLiteral("b.7z"));
        const qint64 block = 256 * 1024;
        const QByteArray rows = szwRows(20000); // over a dozen blocks
        const QByteArray kept = rows.left(5 * block + 3);
        {
            TSevenZipWriter w;
            qint64 lastDone = -1, lastTotal = -1;
            w.SetProgress([&](qint64 done, qint64 total) {
                lastDone = done;
                lastTotal = total;
            });
            QVERIFY2(w.Open(archive, QStringLiteral("p")), qPrintable(w.Error()));
            w.SetBlockSize(block);
            QIODevice* gone = w.AddStream(QStringLiteral("gone.dat"));
            QIODevice* d = w.AddStream(QStringLiteral("kept.dat"));
            QVERIFY(gone && d);
            QCOMPARE(gone->write(rows), qint64(rows.size()));
            QCOMPARE(d->write(kept), qint64(kept.size()));
            QVERIFY(w.CloseStream(gone, false));
            QVERIFY2(w.CloseStream(d, true), qPrintable(w.Error()));
            QVERIFY2(w.Finish(), qPrintable(w.Error()));
            QCOMPARE(lastTotal, qint64(kept.size()));
            QCOMPARE(lastDone, qint64(kept.size()));
        }
        QCOMPARE(szwFolderFiles(folder), QStringList{QStringLiteral("b.7z")});
        QString out;
        QCOMPARE(szwRun({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("--"), archive}, &out, QStringLiteral("p")), 0);
        QVERIFY(!out.contains(QStringLiteral("gone.dat")));
        // (a block's dictionary is no larger than the block: 256 KiB)
        QCOMPARE(szwMethod(out, QStringLiteral("kept.dat")), QStringLiteral("LZMA2:18 7zAES:19"));
        QCOMPARE(szwRun({QStringLiteral("t"), QStringLiteral("--"), archive}, &out, QStringLiteral("p")), 0);
        QVERIFY(QFile::remove(archive));

        // cancelled with one member's blocks packing and another's still being written
        {
            TSevenZipWriter w;
            QVERIFY2(w.Open(archive, {}), qPrintable(w.Error()));
            w.SetBlockSize(block);
            w.SetMemoryQueue(block); // the rest in the spill file
            QIODevice* whole = w.AddStream(QStringLiteral("whole.dat"));
            QIODevice* open = w.AddStream(QStringLiteral("open.dat"));
            QVERIFY(whole && open);
            QCOMPARE(whole->write(rows), qint64(rows.size()));
            QVERIFY(w.CloseStream(whole, true));
            QCOMPARE(open->write(rows.left(3 * block)), qint64(3 * block));
            w.Cancel();
            QVERIFY(!w.Finish());
        }
        QCOMPARE(szwFolderFiles(folder), QStringList());
    }

    // A missing file, a folder that cannot take the archive, a cancelled archive: the error, and
    // no archive and no leftovers.
    void failuresLeaveNothing()
    {
        const QString folder = m_dir.filePath(QStringLiteral("fail"));
        QVERIFY(QDir().mkpath(folder));
        const QString present = m_dir.filePath(QStringLiteral("present.dat"));
        QVERIFY(szwWrite(present, szwRows(500)));
        const QString archive = QDir(folder).filePath(QStringLiteral("x.7z"));
        {
            TSevenZipWriter w;
            QVERIFY(w.Open(archive, {}));
            QVERIFY(w.Add(present, QStringLiteral("present.dat")));
            QVERIFY(!w.Add(m_dir.filePath(QStringLiteral("missing.dat")), QStringLiteral("missing.dat")));
            QVERIFY(w.Error().contains(QStringLiteral("missing.dat")));
            QVERIFY(!w.Finish());
            QVERIFY(!w.Error().isEmpty());
        }
        QCOMPARE(szwFolderFiles(folder), QStringList());
        {
            TSevenZipWriter w;
            QVERIFY(w.Open(archive, QStringLiteral("p")));
            QVERIFY(w.Add(present, QStringLiteral("present.dat")));
            w.Cancel();
            QVERIFY(!w.Finish());
        }
        QCOMPARE(szwFolderFiles(folder), QStringList());
        {
            TSevenZipWriter w;
            QVERIFY(!w.Open(m_dir.filePath(QStringLiteral("no such folder/x.7z")), {}));
            QVERIFY(!w.Error().isEmpty());
            QVERIFY(!w.Add(present, QStringLiteral("present.dat")));
        }
        // through the wrapper: the creation error code, the target untouched
        {
            TArchive a(false);
            a.ArchiveName = archive;
            QVERIFY(a.BeginArchive());
            QVERIFY(a.AddArchiveFile(present));
            QVERIFY(!a.AddArchiveFile(m_dir.filePath(QStringLiteral("missing.dat"))));
            QCOMPARE(a.ErrorCode, int(TArchive::errCreate));
            QVERIFY(!a.FinishArchive());
            QVERIFY(szwFolderFiles(a.TempDirectorySecondary).isEmpty());
        }
        QVERIFY(!QFileInfo::exists(archive));
        {
            TArchive a(false);
            QVERIFY(szwWrite(QDir(a.TempDirectory).filePath(QStringLiteral("t.dat")), "rows"));
            QVERIFY(QDir(a.TempDirectorySecondary).removeRecursively()); // the folder the archive is built in is gone
            a.ArchiveName = archive;
            QVERIFY(!a.CreateArchive());
            QCOMPARE(a.ErrorCode, int(TArchive::errCreate));
        }
        QVERIFY(!QFileInfo::exists(archive));
    }
};

VC_TEST_GUILESS_MAIN(TstSevenZipWriter)
#include "tst_sevenzipwriter.moc"

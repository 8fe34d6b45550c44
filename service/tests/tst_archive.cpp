// The archive wrapper: packing a folder or one file and reading it back (with and without a
// password, Cyrillic names), listing and lookup by name in any letter case, volumes, a wrong
// password or a damaged archive refused before anything is extracted, members that would land
// outside the target folder refused, RAR archives read, an extraction held to the sizes listed
// and to the disk's space, and the error codes of the callers.
#include "core/tests/support/BoolRows.h"
#include "core/tests/support/TestMain.h"
#include "core/tests/support/FileBytes.h"
#include "service/database/Archive.h"
#include "service/tests/RandomBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <limits>
#include <memory>

using namespace vc;
using namespace vc::service;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

quint32 crc32Of(const QByteArray& b)
{
    quint32 c = 0xffffffffu;
    for (char ch : b) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// One byte in the middle of the file changed.
void flipMiddleByte(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 at = f.size() / 2;
    QVERIFY(f.seek(at));
    char b = 0;
    QVERIFY(f.getChar(&b));
    QVERIFY(f.seek(at));
    QVERIFY(f.putChar(char(b ^ 0x5A)));
}

// A RAR 4 archive of stored (uncompressed) members, as the format's description lays it out:
// marker, archive header, one file header and its bytes per member, end of archive. `claimed`:
// an unpacked size a member's header states instead of its real one.
QByteArray storedRar(const QList<QPair<QByteArray, QByteArray>>& members, const QHash<QByteArray, quint32>& claimed = {})
{
    auto le16 = [](QByteArray& b, quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); };
    auto le32 = [&](QByteArray& b, quint32 v) {
        le16(b, quint16(v & 0xffff));
        le16(b, quint16(v >> 16));
    };
    auto block = [&](const QByteArray& body) { // body starts at HEAD_TYPE
        QByteArray b;
        le16(b, quint16(crc32Of(body) & 0xffff));
        return b + body;
    };
    QByteArray out = QByteArray::fromHex("526172211a0700");
    QByteArray main;
    main.append(char(0x73));
    le16(main, 0);
    le16(main, 13);
    le16(main, 0);
    le32(main, 0);
    out += block(main);
    for (const auto& [name, data] : members) {
        QByteArray h;
        h.append(char(0x74));
        le16(h, 0x8000);
        le16(h, quint16(32 + name.size()));
        le32(h, quint32(data.size()));
        le32(h, claimed.value(name, quint32(data.size())));
        h.append(char(3)); // made on Unix
        le32(h, crc32Of(data));
        le32(h, 0x5a210000); // 2025-01-01
        h.append(char(20));
        h.append(char(0x30)); // stored
        le16(h, quint16(name.size()));
        le32(h, 0100644);
        h += name;
        out += block(h) + data;
    }
    out += QByteArray::fromHex("c43d7b00400700");
    return out;
}

// Packs `members` into `archive`: stored RAR for `kind` "rar", else by the program's own packer.
bool packMembers(const QString& kind, const QString& archive, const QList<QPair<QByteArray, QByteArray>>& members)
{
    if (kind == QLatin1String("rar")) {
        writeFile(archive, storedRar(members));
        return true;
    }
    TArchive pack(false);
    for (const auto& m : members)
        writeFile(QDir(pack.TempDirectory).filePath(QString::fromLatin1(m.first)), m.second);
    pack.ArchiveName = archive;
    if (pack.CreateArchive())
        return true;
    qWarning("%s", qPrintable(pack.GetError()));
    return false;
}

} // namespace

class TstArchive : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    QTemporaryDir m_out;

    QString out(const QString& name) const { return m_out.filePath(name); }

private slots:
    void initTestCase()
    {
        qputenv("VELLUMCARE_HOME", QFile::encodeName(m_home.path()));
        if (TArchive::SevenZipProgram().isEmpty())
            QSKIP("the 7-Zip program (7zz) is not installed");
    }

    void packAndReadBack_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("member");
        QTest::newRow("no password") << QString() << QStringLiteral("version.xml");
        QTest::newRow("password") << QStringLiteral("s3cret") << QStringLiteral("REG_KADR_PD.dat");
        QTest::newRow("Cyrillic password and name")
            << QStringLiteral("Пароль-Мар'яна") << QStringLiteral("Кам'янець-Подільський.txt");
    }
    // A folder's files go in under their bare names; the archive is read back whole and by member,
    // the member found whatever its letter case, and nothing of the password reaches the output.
    void packAndReadBack()
    {
        QFETCH(QString, password);
        QFETCH(QString, member);
        const QString archive = out(QStringLiteral("pack-%1.7z").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        const QByteArray body = test::RandomBytes(20000, 7) + QByteArray(50000, 'a');
        QStringList tempFolders;
        {
            TArchive pack(false);
            QCOMPARE(pack.ErrorCode, 0);
            QVERIFY(QFileInfo(pack.TempDirectory).isDir());
            QVERIFY(QFileInfo(pack.TempDirectorySecondary).isDir());
            QCOMPARE(pack.FileDirectory, pack.TempDirectory);
            tempFolders << pack.TempDirectory << pack.TempDirectorySecondary;
            writeFile(QDir(pack.TempDirectory).filePath(member), body);
            writeFile(QDir(pack.TempDirectory).filePath(QStringLiteral("rc.ini")), "[REC_COUNT]\r\n");
            writeFile(QDir(pack.TempDirectory).filePath(QStringLiteral("sub/skipped.txt")), "not packed");
            pack.Password = password;
            pack.ArchiveName = archive;
            QVERIFY2(pack.CreateArchive(), qPrintable(pack.GetError() + pack.ToolOutput));
            if (!password.isEmpty())
                QVERIFY(!pack.ToolOutput.contains(password));
        }
        for (const QString& f : tempFolders)
            QVERIFY2(!QFileInfo::exists(f), qPrintable(f)); // the object removes its folders
        QVERIFY(QFileInfo(archive).size() > 0);

        TArchive read(true);
        read.ArchiveName = archive;
        read.Password = password;
        read.FileDirectory = read.TempDirectorySecondary;
        QVERIFY2(read.ListArchive(), qPrintable(read.GetError() + read.ToolOutput));
        QStringList listed = read.FileList;
        listed.sort();
        QStringList expected{member, QStringLiteral("rc.ini")};
        expected.sort();
        QCOMPARE(listed, expected);
        QVERIFY(read.IsFileExists(member.toUpper()));
        QVERIFY(read.IsFileExists(QStringLiteral("RC.INI")));
        QVERIFY(!read.IsFileExists(QStringLiteral("missing.dat")));
        QCOMPARE(read.ErrorCode, int(TArchive::errMemberMissing));
        QCOMPARE(read.GetError(), QStringLiteral("Некоректний формат архіву, відсутній необхідний файл"));
        QVERIFY(read.ExtractFile(member.toLower()));
        QCOMPARE(test::FileBytes(QDir(read.FileDirectory).filePath(member)), body);
        QVERIFY(!QFileInfo::exists(QDir(read.FileDirectory).filePath(QStringLiteral("rc.ini"))));
        QVERIFY(read.ExtractArchive());
        QCOMPARE(test::FileBytes(QDir(read.FileDirectory).filePath(QStringLiteral("rc.ini"))), QByteArray("[REC_COUNT]\r\n"));
    }

    // An archive whose members each have a block of their own is extracted by several runs at once:
    // every member whole, and a member damaged in any block fails the whole extraction.
    void extractedInParallel()
    {
        QList<QPair<QString, QByteArray>> members;
        for (int i = 0; i < 7; ++i)
            members.append({QStringLiteral("T%1.dat").arg(i), test::RandomBytes(3000 * (i + 1), 11 + i) + QByteArray(40000 * (7 - i), char('a' + i))});
        const QString folder = out(QStringLiteral("parallel-src"));
        for (const auto& m : std::as_const(members))
            writeFile(QDir(folder).filePath(m.first), m.second);
        const QString archive = out(QStringLiteral("parallel.7z"));
        QProcess p; // one block a member
        p.setWorkingDirectory(folder);
        QStringList names;
        for (const auto& m : std::as_const(members))
            names << m.first;
        p.start(TArchive::SevenZipProgram(), QStringList{QStringLiteral("a"), QStringLiteral("-y"), QStringLiteral("-ms=off"), QStringLiteral("-pПароль"),
                                                         QStringLiteral("--"), archive} + names);
        QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
        {
            TArchive read(true);
            read.ArchiveName = archive;
            read.Password = QStringLiteral("Пароль");
            read.ParallelExtractFrom = 0;
            read.FileDirectory = read.TempDirectorySecondary;
            QVERIFY2(read.ExtractArchive(), qPrintable(read.GetError() + read.ToolOutput));
            // several runs did it: each one names its own members
            QVERIFY2(read.ToolOutput.count(QStringLiteral("Everything is Ok")) > 1, qPrintable(read.ToolOutput));
            for (const auto& m : std::as_const(members))
                QVERIFY2(test::FileBytes(QDir(read.FileDirectory).filePath(m.first)) == m.second, qPrintable(m.first));
        }
        // the last block damaged: the run that takes it fails, and with it the extraction
        flipMiddleByte(archive);
        TArchive read(true);
        read.ArchiveName = archive;
        read.Password = QStringLiteral("Пароль");
        read.ParallelExtractFrom = 0;
        read.FileDirectory = read.TempDirectorySecondary;
        read.TestMember = QStringLiteral("T0.dat");
        QVERIFY(!read.ExtractArchive());
        QCOMPARE(read.ErrorCode, int(TArchive::errExtract));
    }

    // Members unpacked in the background while the first ones are used: each one whole when it is
    // waited for, in any order; a damaged block fails the members it holds and no other; an
    // object dropped while its runs go on takes its folder with it.
    void extractedInTheBackground()
    {
        QList<QPair<QString, QByteArray>> members;
        for (int i = 0; i < 7; ++i)
            members.append({QStringLiteral("B%1.dat").arg(i), test::RandomBytes(3000 * (i + 1), 31 + i) + QByteArray(40000 * (7 - i), char('a' + i))});
        const QString folder = out(QStringLiteral("background-src"));
        QStringList names;
        for (const auto& m : std::as_const(members)) {
            writeFile(QDir(folder).filePath(m.first), m.second);
            names << m.first;
        }
        const QString archive = out(QStringLiteral("background.7z"));
        QProcess p; // one block a member
        p.setWorkingDirectory(folder);
        p.start(TArchive::SevenZipProgram(), QStringList{QStringLiteral("a"), QStringLiteral("-y"), QStringLiteral("-ms=off"), QStringLiteral("-pПароль"),
                                                         QStringLiteral("--"), archive} + names);
        QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
        const auto open = [&](TArchive& read, qint64 together) {
            read.ArchiveName = archive;
            read.Password = QStringLiteral("Пароль");
            read.FileDirectory = read.TempDirectorySecondary;
            read.TestMember = QStringLiteral("B0.dat");
            read.ExtractTogetherBelow = together;
            return read.StartExtract();
        };
        for (qint64 together : {qint64(0), qint64(16) * 1024 * 1024}) { // a run a member; all in one run
            TArchive read(true);
            QVERIFY2(open(read, together), qPrintable(read.GetError() + read.ToolOutput));
            read.PreferMembers({QStringLiteral("B5.dat"), QStringLiteral("B6.dat")});
            for (int i = 6; i >= 0; --i) {
                QVERIFY2(read.WaitMember(members.at(i).first.toLower()), qPrintable(members.at(i).first));
                QVERIFY2(test::FileBytes(QDir(read.FileDirectory).filePath(members.at(i).first)) == members.at(i).second, qPrintable(members.at(i).first));
            }
            QVERIFY(!read.WaitMember(QStringLiteral("none.dat")));
        }
        // dropped at once: its runs end and its folder goes
        QString dropped;
        {
            TArchive read(true);
            QVERIFY(open(read, 0));
            dropped = read.TempDirectorySecondary;
        }
        QVERIFY(!QFileInfo::exists(dropped));
        // a block in the middle damaged: the first member comes out, the damaged one fails
        flipMiddleByte(archive);
        TArchive read(true);
        QVERIFY2(open(read, 0), qPrintable(read.GetError() + read.ToolOutput));
        QVERIFY(read.WaitMember(QStringLiteral("B0.dat")));
        QCOMPARE(test::FileBytes(QDir(read.FileDirectory).filePath(QStringLiteral("B0.dat"))), members.at(0).second);
        int failed = 0;
        for (const auto& m : std::as_const(members))
            if (!read.WaitMember(m.first)) {
                QCOMPARE(read.ErrorCode, int(TArchive::errExtract));
                ++failed;
            }
        QVERIFY(failed > 0 && failed < members.size());
    }

    void wrongPasswordOrDamageRefusedBeforeExtraction_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("damage");
        QTest::newRow("wrong password") << QStringLiteral("wrong") << false;
        QTest::newRow("no password") << QString() << false;
        QTest::newRow("damaged") << QStringLiteral("right") << true;
    }
    void wrongPasswordOrDamageRefusedBeforeExtraction()
    {
        QFETCH(QString, given);
        QFETCH(bool, damage);
        const QString archive = out(QStringLiteral("locked.7z"));
        {
            TArchive pack(false);
            writeFile(QDir(pack.TempDirectory).filePath(QStringLiteral("VELLUMCARE.GDB")), test::RandomBytes(100000, 3));
            pack.Password = QStringLiteral("right");
            pack.ArchiveName = archive;
            QVERIFY(pack.CreateArchive());
        }
        if (damage) {
            QByteArray bytes = test::FileBytes(archive);
            for (int i = 200; i < 400; ++i)
                bytes[i] = char(bytes[i] ^ 0x5a);
            writeFile(archive, bytes);
        }
        TArchive read(true);
        read.ArchiveName = archive;
        read.Password = given;
        read.FileDirectory = read.TempDirectorySecondary;
        QVERIFY(!read.ExtractArchive());
        QCOMPARE(read.ErrorCode, int(TArchive::errArchiveDamaged));
        QCOMPARE(read.GetError(), QStringLiteral("Архів пошкоджений"));
        QCOMPARE(QDir(read.FileDirectory).entryList(QDir::Files), QStringList());
        // the test runs once per object: a second operation does not repeat it
        QVERIFY(read.SetArchiveParams());
    }

    void kindAndPresence_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("create");
        QTest::addColumn<int>("code");
        QTest::newRow("zip") << QStringLiteral("a.zip") << true << int(TArchive::errUnknownType);
        QTest::newRow("missing 7z") << QStringLiteral("none.7z") << false << int(TArchive::errArchiveNotFound);
        QTest::newRow("upper-case 7Z") << QStringLiteral("UP.7Z") << true << 0;
        QTest::newRow("first volume") << QStringLiteral("vol.7z.001") << true << 0;
        QTest::newRow("rar") << QStringLiteral("old.RAR") << true << 0;
    }
    void kindAndPresence()
    {
        QFETCH(QString, name);
        QFETCH(bool, create);
        QFETCH(int, code);
        if (create)
            writeFile(out(name), "x");
        TArchive a(true);
        a.ArchiveName = out(name);
        QCOMPARE(a.SetType(), code == 0);
        QCOMPARE(a.ErrorCode, code);
        if (code == TArchive::errUnknownType)
            QCOMPARE(a.GetError(), QStringLiteral("Невідомий тип архіву"));
    }

    // Volumes are written beside the archive's name with .001, .002 ...; they are read from the
    // first one; a longer older set of the same name loses its stale tail.
    void volumes()
    {
        const QString archive = out(QStringLiteral("split.7z"));
        writeFile(archive + QStringLiteral(".005"), "stale volume of an older backup");
        writeFile(archive + QStringLiteral(".006"), "stale volume of an older backup");
        const QByteArray body = test::RandomBytes(300000, 11);
        {
            TArchive pack(false);
            writeFile(QDir(pack.TempDirectory).filePath(QStringLiteral("VELLUMCARE.GDB")), body);
            pack.ArchiveName = archive;
            pack.VolumSize = 100000;
            QVERIFY2(pack.CreateArchive(), qPrintable(pack.GetError() + pack.ToolOutput));
            QCOMPARE(pack.VolumeFiles.size(), 4); // 300 000 incompressible bytes and the headers
            QCOMPARE(pack.VolumeFiles.first(), archive + QStringLiteral(".001"));
            for (const QString& v : pack.VolumeFiles)
                QVERIFY(QFileInfo(v).size() <= 100000);
        }
        QVERIFY(!QFileInfo::exists(archive));
        TArchive read(true);
        read.ArchiveName = archive + QStringLiteral(".001");
        read.FileDirectory = read.TempDirectorySecondary;
        QVERIFY2(read.ExtractArchive(), qPrintable(read.GetError() + read.ToolOutput));
        QCOMPARE(test::FileBytes(QDir(read.FileDirectory).filePath(QStringLiteral("VELLUMCARE.GDB"))), body);
        QVERIFY(!QFileInfo::exists(archive + QStringLiteral(".005")));
        QVERIFY(!QFileInfo::exists(archive + QStringLiteral(".006")));
    }

    // One file is packed under its own name; an archive named inside the second temporary folder
    // is left where it was made.
    void oneFileInPlace()
    {
        const QString file = out(QStringLiteral("Довідник.dat"));
        writeFile(file, "рядок");
        TArchive pack(false);
        pack.FileDirectory = file;
        pack.ArchiveName = QDir(pack.TempDirectorySecondary).filePath(QStringLiteral("one.7z"));
        QVERIFY(pack.CreateArchive());
        TArchive read(true);
        read.ArchiveName = pack.ArchiveName;
        QVERIFY(read.ListArchive());
        QCOMPARE(read.FileList, QStringList{QStringLiteral("Довідник.dat")});
    }

    // A failed pack keeps an older archive of the same name as it was.
    void failedPackKeepsTheOlderArchive()
    {
        const QString archive = out(QStringLiteral("older.7z"));
        writeFile(archive, "older archive");
        TArchive pack(false);
        pack.FileDirectory = out(QStringLiteral("no-such-file.gdb"));
        pack.ArchiveName = archive;
        QVERIFY(!pack.CreateArchive());
        QCOMPARE(pack.ErrorCode, int(TArchive::errCreate));
        QCOMPARE(pack.GetError(), QStringLiteral("Помилка під час створення архіву"));
        QCOMPARE(test::FileBytes(archive), QByteArray("older archive"));
    }

    // RAR archives are read: listed, tested, extracted whole or by member.
    void rarRead()
    {
        const QString archive = out(QStringLiteral("gdb_old.rar"));
        writeFile(archive, storedRar({{"VELLUMCARE.GDB", "database bytes"}, {"notes.txt", "n"}}));
        TArchive read(true);
        read.ArchiveName = archive;
        read.FileDirectory = read.TempDirectorySecondary;
        QVERIFY2(read.ListArchive(), qPrintable(read.GetError()));
        QCOMPARE(read.FileList, (QStringList{QStringLiteral("VELLUMCARE.GDB"), QStringLiteral("notes.txt")}));
        QCOMPARE(read.GetFileIndex(QStringLiteral("vellumcare.gdb")), 0);
        QVERIFY(read.ExtractFile(QStringLiteral("vellumcare.gdb")));
        QCOMPARE(test::FileBytes(QDir(read.FileDirectory).filePath(QStringLiteral("VELLUMCARE.GDB"))), QByteArray("database bytes"));
        QVERIFY(!QFileInfo::exists(QDir(read.FileDirectory).filePath(QStringLiteral("notes.txt"))));
        QVERIFY(read.ExtractArchive());
        QCOMPARE(test::FileBytes(QDir(read.FileDirectory).filePath(QStringLiteral("notes.txt"))), QByteArray("n"));
    }

    // A damaged RAR (a member's header no longer matches its checksum) is refused before
    // extraction; one whose member would land outside the folder is not extracted at all.
    void rarDamagedOrEscaping()
    {
        QByteArray bytes = storedRar({{"VELLUMCARE.GDB", "database bytes"}});
        bytes[7 + 13] = char(bytes[7 + 13] ^ 0x01); // the first member header's checksum
        writeFile(out(QStringLiteral("bad.rar")), bytes);
        {
            TArchive read(true);
            read.ArchiveName = out(QStringLiteral("bad.rar"));
            QVERIFY(!read.ExtractArchive());
            QCOMPARE(read.ErrorCode, int(TArchive::errArchiveDamaged));
        }
        writeFile(out(QStringLiteral("escape.rar")), storedRar({{"../escaped.txt", "x"}, {"ok.txt", "y"}}));
        TArchive read(true);
        read.ArchiveName = out(QStringLiteral("escape.rar"));
        read.FileDirectory = QDir(read.TempDirectorySecondary).filePath(QStringLiteral("inner"));
        QVERIFY(!read.ExtractArchive());
        QCOMPARE(read.ErrorCode, int(TArchive::errExtract));
        QVERIFY(!QFileInfo::exists(QDir(read.TempDirectorySecondary).filePath(QStringLiteral("escaped.txt"))));
        QVERIFY(!QFileInfo::exists(QDir(read.FileDirectory).filePath(QStringLiteral("ok.txt"))));
    }

    // A member that unpacks to more than the archive lists for it (a RAR's stored member whose
    // header claims 10 bytes and carries 300 KB) is stopped as it comes out, with its own code and
    // the member named; nothing of it stays, nor of the members written before it.
    void memberLargerThanListedStopped_data()
    {
        test::BoolRows("whole", {{"whole archive", true}, {"that member", false}});
    }
    void memberLargerThanListedStopped()
    {
        QFETCH(bool, whole);
        const QString archive = out(QStringLiteral("bomb.rar"));
        writeFile(archive, storedRar({{"notes.txt", "n"}, {"VELLUMCARE.GDB", QByteArray(300000, 'x')}}, {{"VELLUMCARE.GDB", 10}}));
        TArchive read(true);
        read.ArchiveName = archive;
        read.FileDirectory = read.TempDirectorySecondary;
        QVERIFY2(read.ListArchive(), qPrintable(read.GetError()));
        QCOMPARE(read.FileSizes, (QList<qint64>{1, 10}));
        QVERIFY(!(whole ? read.ExtractArchive() : read.ExtractFile(QStringLiteral("VELLUMCARE.GDB"))));
        QCOMPARE(read.ErrorCode, int(TArchive::errMemberSize));
        QVERIFY2(read.ErrorDetail().contains(QStringLiteral("\"VELLUMCARE.GDB\"")), qPrintable(read.ErrorDetail()));
        QCOMPARE(QDir(read.FileDirectory).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }

    // The sizes an archive lists are held against what the extraction may write before anything
    // is written: three members of 100 KB with room for 150 KB are refused whole, in the
    // background as at once, 7-Zip as RAR, and the folder stays empty; one of them alone fits.
    void listedTotalAboveTheBudgetRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("how"); // "whole", "background", "one"
        QTest::addColumn<bool>("fits");
        QTest::newRow("7z whole") << QStringLiteral("7z") << QStringLiteral("whole") << false;
        QTest::newRow("7z background") << QStringLiteral("7z") << QStringLiteral("background") << false;
        QTest::newRow("7z one member") << QStringLiteral("7z") << QStringLiteral("one") << true;
        QTest::newRow("rar whole") << QStringLiteral("rar") << QStringLiteral("whole") << false;
        QTest::newRow("rar one member") << QStringLiteral("rar") << QStringLiteral("one") << true;
    }
    void listedTotalAboveTheBudgetRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, how);
        QFETCH(bool, fits);
        QList<QPair<QByteArray, QByteArray>> members;
        for (int i = 0; i < 3; ++i)
            members.append({QByteArray("M") + QByteArray::number(i) + ".dat", test::RandomBytes(100000, 50 + i)});
        const QString archive = out(QStringLiteral("budget.") + kind);
        QFile::remove(archive);
        QVERIFY2(packMembers(kind, archive, members), qPrintable(archive));
        TArchive read(true);
        read.ArchiveName = archive;
        read.FileDirectory = read.TempDirectorySecondary;
        read.ExtractBudget = 150000;
        bool ok = false;
        if (how == QLatin1String("whole"))
            ok = read.ExtractArchive();
        else if (how == QLatin1String("one"))
            ok = read.ExtractFile(QStringLiteral("m1.dat"));
        else
            ok = read.StartExtract() && read.WaitMember(QStringLiteral("M0.dat"));
        if (fits) {
            QVERIFY2(ok, qPrintable(read.GetError() + read.ErrorDetail()));
            QCOMPARE(test::FileBytes(QDir(read.FileDirectory).filePath(QStringLiteral("M1.dat"))), members.at(1).second);
            return;
        }
        QVERIFY(!ok);
        QCOMPARE(read.ErrorCode, int(TArchive::errNoSpace));
        QCOMPARE(read.GetError(), QStringLiteral("Недостатньо вільного місця на диску для розпакування архіву"));
        QVERIFY2(read.ErrorDetail().contains(QStringLiteral("293 КБ")) && read.ErrorDetail().contains(QStringLiteral("147 КБ")),
                 qPrintable(read.ErrorDetail()));
        QCOMPARE(QDir(read.FileDirectory).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }

    // The disk falling below the space the extraction must leave (here: a reserve no disk has)
    // stops it while the members come out, whatever their listed sizes allowed: in the background
    // as at once, 7-Zip as RAR; what came out is removed.
    void diskBelowTheReserveStops_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("background");
        QTest::newRow("7z at once") << QStringLiteral("7z") << false;
        QTest::newRow("7z background") << QStringLiteral("7z") << true;
        QTest::newRow("rar") << QStringLiteral("rar") << false;
    }
    void diskBelowTheReserveStops()
    {
        QFETCH(QString, kind);
        QFETCH(bool, background);
        const QList<QPair<QByteArray, QByteArray>> members{{"A.dat", test::RandomBytes(50000, 61)}, {"B.dat", QByteArray(80000, 'b')}};
        const QString archive = out(QStringLiteral("reserve.") + kind);
        QFile::remove(archive);
        QVERIFY2(packMembers(kind, archive, members), qPrintable(archive));
        TArchive read(true);
        read.ArchiveName = archive;
        read.FileDirectory = read.TempDirectorySecondary;
        read.ExtractBudget = 1LL << 30;
        read.ExtractReserve = std::numeric_limits<qint64>::max();
        const bool ok = background ? read.StartExtract() && read.WaitMember(QStringLiteral("A.dat")) && read.WaitMember(QStringLiteral("B.dat"))
                                   : read.ExtractArchive();
        QVERIFY(!ok);
        QCOMPARE(read.ErrorCode, int(TArchive::errNoSpace));
        QVERIFY2(read.ErrorDetail().contains(QStringLiteral("вільного місця")), qPrintable(read.ErrorDetail()));
        QCOMPARE(QDir(read.FileDirectory).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }

    // A file of a member's name already in the folder, larger than the member, is neither taken
    // for the member grown too large nor removed unread: the extraction replaces it as before.
    void olderFileOfTheSameNameReplaced()
    {
        TArchive pack(false);
        writeFile(QDir(pack.TempDirectory).filePath(QStringLiteral("S.dat")), QByteArray("small"));
        const QString archive = out(QStringLiteral("stale.7z"));
        QFile::remove(archive);
        pack.ArchiveName = archive;
        QVERIFY2(pack.CreateArchive(), qPrintable(pack.GetError()));
        TArchive read(true);
        read.ArchiveName = archive;
        read.FileDirectory = read.TempDirectorySecondary;
        writeFile(QDir(read.FileDirectory).filePath(QStringLiteral("S.dat")), QByteArray(200000, 'o'));
        QVERIFY2(read.ExtractArchive(), qPrintable(read.GetError() + read.ErrorDetail()));
        QCOMPARE(test::FileBytes(QDir(read.FileDirectory).filePath(QStringLiteral("S.dat"))), QByteArray("small"));
    }

    void memberNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("bare") << QStringLiteral("REG_KADR.dat") << true;
        QTest::newRow("sub-folder") << QStringLiteral("a/b.dat") << true;
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
        QTest::newRow("parent") << QStringLiteral("a/../../b") << false;
        QTest::newRow("Windows parent") << QStringLiteral("..\\b") << false;
        QTest::newRow("drive") << QStringLiteral("C:\\x") << false;
        QTest::newRow("dots in a name") << QStringLiteral("a..b.dat") << true;
    }
    void memberNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(TArchive::IsSafeMemberName(name), safe);
    }

    // Members read as they are unpacked, nothing written to the disk: each whole and checked at
    // its end (a member several times larger than the pipe, an empty one), from the program's own
    // writer as from 7-Zip's solid archive, with a password; a member dropped half-read stops its
    // unpacking; a member damaged part-way fails by its end at the latest while the others of the
    // archive still read whole.
    void membersReadAsUnpacked_data()
    {
        QTest::addColumn<bool>("ownWriter");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("own writer") << true << false;
        QTest::newRow("7-Zip, solid") << false << false;
        QTest::newRow("own writer, damaged") << true << true;
    }
    void membersReadAsUnpacked()
    {
        QFETCH(bool, ownWriter);
        QFETCH(bool, damaged);
        const QList<QPair<QString, QByteArray>> members{
            {QStringLiteral("Big.dat"), test::RandomBytes(600000, 81) + QByteArray(3000000, 'z') + test::RandomBytes(600000, 82)},
            {QStringLiteral("Empty.dat"), QByteArray()},
            {QStringLiteral("Small.dat"), QByteArray("abc")}};
        const QString archive = out(QStringLiteral("streamed.7z"));
        QFile::remove(archive);
        if (ownWriter) {
            TArchive pack(false);
            for (const auto& m : members)
                writeFile(QDir(pack.TempDirectory).filePath(m.first), m.second);
            pack.Password = QStringLiteral("Пароль");
            pack.ArchiveName = archive;
            QVERIFY2(pack.CreateArchive(), qPrintable(pack.GetError()));
        } else {
            const QString folder = out(QStringLiteral("streamed-src"));
            QStringList names;
            for (const auto& m : members) {
                writeFile(QDir(folder).filePath(m.first), m.second);
                names << m.first;
            }
            QProcess p;
            p.setWorkingDirectory(folder);
            p.start(TArchive::SevenZipProgram(), QStringList{QStringLiteral("a"), QStringLiteral("-y"), QStringLiteral("-pПароль"),
                                                             QStringLiteral("--"), archive} + names);
            QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
        }
        if (damaged)
            flipMiddleByte(archive); // inside the big member's packed bytes, which are most of the file
        TArchive read(true);
        read.ArchiveName = archive;
        read.Password = QStringLiteral("Пароль");
        read.FileDirectory = read.TempDirectorySecondary;
        read.TestMember = QStringLiteral("Small.dat");
        QVERIFY2(read.ListArchive(), qPrintable(read.GetError()));
        const auto readWhole = [&](TArchiveMemberStream& s, QByteArray* got) {
            got->clear();
            QByteArray piece(100000, '\0');
            while (got->size() < s.Size()) {
                const qint64 n = s.read(piece.data(), piece.size());
                if (n <= 0)
                    return false;
                got->append(piece.constData(), n);
            }
            return s.Finish();
        };
        for (const auto& m : members) {
            std::unique_ptr<TArchiveMemberStream> s = read.OpenMember(m.first);
            QVERIFY2(s, qPrintable(m.first));
            QCOMPARE(s->Size(), qint64(m.second.size()));
            QByteArray got;
            const bool whole = readWhole(*s, &got);
            if (damaged && m.first == QLatin1String("Big.dat")) {
                QVERIFY(!whole);
                QVERIFY(s->Failure() != TArchiveMemberStream::None);
                read.NoteMemberFailure(*s);
                QCOMPARE(read.ErrorCode, int(TArchive::errExtract));
                continue;
            }
            QVERIFY2(whole, qPrintable(m.first + QStringLiteral(": ") + s->Output()));
            QVERIFY2(got == m.second, qPrintable(m.first));
        }
        // a member left half-read: its unpacking ends with the stream, at once
        {
            std::unique_ptr<TArchiveMemberStream> s = read.OpenMember(QStringLiteral("big.dat"));
            QVERIFY(s);
            char head[10];
            QCOMPARE(s->read(head, sizeof head), qint64(sizeof head));
            QCOMPARE(QByteArray(head, sizeof head), members.at(0).second.left(10));
        }
        QVERIFY(!read.OpenMember(QStringLiteral("none.dat")));
        QCOMPARE(QDir(read.FileDirectory).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }

    // A member stream is held to the size the archive lists: exactly that many bytes and a
    // program that ended well pass; a byte more, a byte fewer, a program that failed after giving
    // every byte, or the watch saying stop, fail, each by its own reason. The password reaches the
    // program on its standard input.
    void memberStreamHeldToItsSize_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("stopPast"); // the watch stops past this many bytes (-1: never)
        QTest::addColumn<qint64>("read");     // the bytes the reader gets
        QTest::addColumn<int>("failure");
        const QString zeros = QStringLiteral("head -c 3000000 /dev/zero");
        QTest::newRow("exact") << zeros << qint64(3000000) << qint64(-1) << qint64(3000000) << int(TArchiveMemberStream::None);
        QTest::newRow("a byte more") << zeros << qint64(2999999) << qint64(-1) << qint64(2999999) << int(TArchiveMemberStream::Long);
        QTest::newRow("a byte fewer") << zeros << qint64(3000001) << qint64(-1) << qint64(3000000) << int(TArchiveMemberStream::Short);
        QTest::newRow("failed at the end") << zeros + QStringLiteral("; exit 2") << qint64(3000000) << qint64(-1) << qint64(3000000)
                                           << int(TArchiveMemberStream::Program);
        QTest::newRow("stopped") << zeros << qint64(3000000) << qint64(1500000) << qint64(-1) << int(TArchiveMemberStream::Stopped);
    }
    void memberStreamHeldToItsSize()
    {
        QFETCH(QString, script);
        QFETCH(qint64, size);
        QFETCH(qint64, stopPast);
        QFETCH(qint64, read);
        QFETCH(int, failure);
        qint64 told = 0;
        TArchiveMemberStream s(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, QString(), size, [&](qint64 n) {
            told = n;
            return stopPast < 0 || n <= stopPast;
        });
        QByteArray piece(256 * 1024, '\1');
        qint64 got = 0;
        bool readFailed = false;
        while (got < size) {
            const qint64 n = s.read(piece.data(), piece.size());
            if (n <= 0) {
                readFailed = true;
                break;
            }
            QVERIFY(std::all_of(piece.constData(), piece.constData() + n, [](char c) { return c == 0; }));
            got += n;
        }
        if (read >= 0)
            QCOMPARE(got, read);
        QCOMPARE(readFailed, failure == TArchiveMemberStream::Short || failure == TArchiveMemberStream::Stopped);
        QCOMPARE(s.Finish(), failure == TArchiveMemberStream::None);
        QCOMPARE(int(s.Failure()), failure);
        if (failure == TArchiveMemberStream::Long)
            QVERIFY(told > size); // the watch hears of the byte past the listed size
        // a failed stream reads nothing more
        if (failure != TArchiveMemberStream::None)
            QCOMPARE(s.read(piece.data(), 1), qint64(-1));
    }

    void memberStreamPasswordOnItsInput()
    {
        const QString password = QStringLiteral("пароль \"$x\" 1");
        const QByteArray expected = password.toUtf8();
        TArchiveMemberStream s(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("IFS= read -r p; printf '%s' \"$p\"")}, password,
                               expected.size());
        QByteArray got(expected.size(), '\0');
        QCOMPARE(s.read(got.data(), got.size()), qint64(expected.size()));
        QCOMPARE(got, expected);
        QVERIFY(s.Finish());
    }

    // A link is not opened as a stream. A stream writes nothing to the disk: listed sizes above
    // what an extraction may write there, or a disk below the space it must leave, refuse the
    // extraction of the member to a file with the code of space and nothing written, while the
    // same member read as a stream comes out whole.
    void memberStreamsWatched()
    {
        const QString folder = out(QStringLiteral("watched-src"));
        writeFile(QDir(folder).filePath(QStringLiteral("A.dat")), QByteArray(50000, 'a'));
        QFile::remove(QDir(folder).filePath(QStringLiteral("L.dat")));
        QVERIFY(QFile::link(QStringLiteral("/etc/hostname"), QDir(folder).filePath(QStringLiteral("L.dat"))));
        const QString archive = out(QStringLiteral("watched.7z"));
        QFile::remove(archive);
        QProcess p;
        p.setWorkingDirectory(folder);
        p.start(TArchive::SevenZipProgram(), {QStringLiteral("a"), QStringLiteral("-y"), QStringLiteral("-snl"), QStringLiteral("--"), archive,
                                              QStringLiteral("A.dat"), QStringLiteral("L.dat")});
        QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
        {
            TArchive read(true);
            read.ArchiveName = archive;
            QVERIFY(read.ListArchive());
            QCOMPARE(read.FileLinks, (QList<bool>{false, true}));
            QVERIFY(!read.OpenMember(QStringLiteral("L.dat")));
            QCOMPARE(read.ErrorCode, int(TArchive::errExtract));
            QVERIFY(read.OpenMember(QStringLiteral("A.dat")));
        }
        for (const bool budget : {true, false}) {
            TArchive read(true);
            read.ArchiveName = archive;
            read.FileDirectory = read.TempDirectorySecondary;
            if (budget)
                read.ExtractBudget = 1000;
            else
                read.ExtractReserve = std::numeric_limits<qint64>::max();
            QVERIFY(read.ListArchive());
            QVERIFY(!read.ExtractFile(QStringLiteral("A.dat")));
            QCOMPARE(read.ErrorCode, int(TArchive::errNoSpace));
            QVERIFY2(read.ErrorDetail().contains(QStringLiteral("вільного місця")), qPrintable(read.ErrorDetail()));
            QCOMPARE(QDir(read.FileDirectory).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
            QVERIFY(read.ListArchive());
            std::unique_ptr<TArchiveMemberStream> s = read.OpenMember(QStringLiteral("A.dat"));
            QVERIFY2(s, qPrintable(read.GetError()));
            QByteArray got(60000, '\0');
            qint64 at = 0;
            while (at < s->Size()) {
                const qint64 n = s->read(got.data() + at, got.size() - at);
                QVERIFY2(n > 0, qPrintable(s->Output()));
                at += n;
            }
            QVERIFY2(s->Finish(), qPrintable(s->Output()));
            QCOMPARE(got.left(int(at)), QByteArray(50000, 'a'));
            QCOMPARE(QDir(read.FileDirectory).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
        }
    }
};

VC_TEST_GUILESS_MAIN(TstArchive)
#include "tst_archive.moc"

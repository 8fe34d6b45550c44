// The exchange archive's own files: a table's row file byte for byte as the format lays it out
// (a VARCHAR(100) holding 3 characters, an exact number, a date, a timestamp, NULLs, BLOBs of 0
// and more bytes, CHAR padding) and read back; the record counts and the version stamp; the
// member names and versions an import accepts; the sizes an archive's listing may claim; damaged
// row files refused.
#include "core/tests/support/BoolRows.h"
#include "core/tests/support/TestMain.h"
#include "core/db/Cp1251.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "service/exchange/BatchFile.h"
#include "service/exchange/ExchangeArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <limits>

using namespace vc;
using namespace vc::service;

namespace {

QByteArray xfmtI32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray xfmtI16(qint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray xfmtColumn(const char* name, qint16 type, qint16 sub, qint16 scale, qint16 len)
{
    return xfmtI32(qint32(qstrlen(name))) + QByteArray(name) + xfmtI16(type) + xfmtI16(sub) + xfmtI16(scale) + xfmtI16(len);
}

} // namespace

class TestExchangeFormat : public QObject {
    Q_OBJECT
    std::unique_ptr<test::ScratchDatabase> file;
    std::unique_ptr<db::Database> db;
    QTemporaryDir dir;

    QByteArray readAll(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    // Writes the select's rows into a row file as the export does: converted value by value, or
    // (raw) taken from the engine's message as it stands.
    bool writeSelect(const QString& sql, const QString& path, QString* error, bool raw = false)
    {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        q.prepare(sql);
        q.execute();
        QList<TBatchColumn> columns;
        for (const db::FieldInfo& f : q.fields())
            columns << TBatchColumn::of(f);
        TBatchFileWriter w;
        bool ok = w.Open(path, columns);
        if (raw) {
            if (!TBatchFileWriter::CanWriteRaw(columns, q)) {
                *error = QStringLiteral("the columns are not taken raw");
                return false;
            }
            while (ok && q.nextRaw())
                ok = w.WriteRawRow(q);
        } else {
            while (ok && q.next())
                ok = w.WriteRow(q.row());
        }
        ok = w.Close() && ok;
        *error = w.Error();
        tr.commit();
        return ok;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        db = test::AttachScratch(file);
        test::ExecuteCommitted(*db, QStringLiteral("create table t (id integer not null primary key, v varchar(100), n numeric(9, 2), "
                                                   "d date, ts timestamp, b blob sub_type 0, tb blob sub_type 1, c char(3), x smallint, "
                                                   "a_column_name_of_31_characters_ integer)"));
        test::ExecuteCommitted(*db, QStringLiteral("insert into t values (1, 'Аб''', 12.34, '2024-02-29', '2024-02-29 13:45:30.5', '', "
                                                   "'Кам', 'ab', 7, -1)"));
        test::ExecuteCommitted(*db, QStringLiteral("insert into t (id) values (2)"));
        test::ExecuteCommitted(*db, QStringLiteral("insert into t (id, b) values (3, :b)"), {{QStringLiteral("b"), QByteArray("\x00\xff\x01", 3)}});
    }

    // The layout computed by hand: header, then per row a null flag and the value's bytes. The
    // export takes the engine's message as it stands; a row of values converted one by one gives
    // the same file.
    void rowFileByteForByte_data()
    {
        test::BoolRows("raw", {{"converted", false}, {"raw", true}});
    }
    void rowFileByteForByte()
    {
        QFETCH(bool, raw);
        const QString path = dir.filePath(QStringLiteral("T.dat"));
        QString error;
        QVERIFY2(writeSelect(QStringLiteral("select id, v, n, d, ts, b, tb, c, x, a_column_name_of_31_characters_ "
                                            "from t order by id"),
                             path, &error, raw),
                 qPrintable(error));
        QByteArray want = QByteArray("FIB$BATCH_ROW") + '3' + xfmtI32(10);
        want += xfmtColumn("ID", 496, 0, 0, 4);
        want += xfmtColumn("V", 449, 52, 0, 100); // nullable VARYING in WIN1251 (52)
        want += xfmtColumn("N", 497, 1, -2, 4);   // NUMERIC(9,2): a nullable 32-bit integer, scale -2
        want += xfmtColumn("D", 571, 0, 0, 4);
        want += xfmtColumn("TS", 511, 0, 0, 8);
        want += xfmtColumn("B", 521, 0, 0, 8);
        want += xfmtColumn("TB", 521, 1, 0, 8);
        want += xfmtColumn("C", 453, 52, 0, 3);
        want += xfmtColumn("X", 501, 0, 0, 2);
        want += xfmtColumn("A_COLUMN_NAME_OF_31_CHARACTERS_", 497, 0, 0, 4); // the longest name, whole
        want += xfmtI32(7) + QByteArray("WIN1251");
        // row 1; 2024-02-29 is day 60369 after 17.11.1858 (2024-01-01 = 60310, + 59 days)
        want += '\0' + xfmtI32(1);
        want += '\0' + xfmtI16(3) + QByteArray("\xc0\xe1'") + QByteArray(97, '\0'); // 102 bytes
        want += '\0' + xfmtI32(1234);
        want += '\0' + xfmtI32(60369);
        want += '\0' + xfmtI32(60369) + xfmtI32((13 * 3600 + 45 * 60 + 30) * 10000 + 5000);
        want += '\0' + xfmtI32(0); // a BLOB of no bytes, not NULL
        want += '\0' + xfmtI32(3) + QByteArray("\xca\xe0\xec");
        want += '\0' + QByteArray("ab ");
        want += '\0' + xfmtI16(7);
        want += '\0' + xfmtI32(-1);
        // row 2: every column but the key NULL, flag only
        want += '\0' + xfmtI32(2) + QByteArray(9, '\1');
        // row 3: a BLOB of three bytes
        want += '\0' + xfmtI32(3) + QByteArray(4, '\1') + '\0' + xfmtI32(3) + QByteArray("\x00\xff\x01", 3) + QByteArray(4, '\1');
        const QByteArray got = readAll(path);
        QCOMPARE(got.toHex(), want.toHex());

        // read back: the same descriptors and values
        TBatchFileReader r;
        QVERIFY2(r.Open(path), qPrintable(r.Error()));
        QCOMPARE(r.Columns().size(), 10);
        QCOMPARE(r.Columns().at(1).length, qint16(100));
        QList<QVariant> row;
        QVERIFY(r.ReadRow(&row));
        QCOMPARE(row.at(1).toString(), QStringLiteral("Аб'"));
        QCOMPARE(row.at(2).value<db::Decimal>().toString(), QStringLiteral("12.34"));
        QCOMPARE(row.at(3).toDate(), QDate(2024, 2, 29));
        QCOMPARE(row.at(4).toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30, 500)));
        QVERIFY(row.at(5).isValid());
        QCOMPARE(row.at(5).toByteArray().size(), 0);
        QCOMPARE(row.at(6).toString(), QStringLiteral("Кам"));
        QCOMPARE(row.at(7).toString(), QStringLiteral("ab "));
        QCOMPARE(row.at(8).toInt(), 7);
        QVERIFY(r.ReadRow(&row));
        QCOMPARE(row.at(0).toInt(), 2);
        for (int i = 1; i < 10; ++i)
            QVERIFY(!row.at(i).isValid());
        QVERIFY(r.ReadRow(&row));
        QCOMPARE(row.at(5).toByteArray(), QByteArray("\x00\xff\x01", 3));
        QVERIFY(!r.ReadRow(&row));
        QVERIFY(r.Error().isEmpty());
        QCOMPARE(r.Rows(), qint64(3));

        // the same file cut short anywhere inside a row is refused, never read as fewer rows
        for (qsizetype cut : {got.size() - 1, got.size() - 5, got.size() - 4 - 8}) {
            const QString shortPath = dir.filePath(QStringLiteral("SHORT.dat"));
            QFile f(shortPath);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(got.left(cut));
            f.close();
            TBatchFileReader s;
            QVERIFY(s.Open(shortPath));
            while (s.ReadRow(&row)) {
            }
            QVERIFY2(!s.Error().isEmpty(), qPrintable(QString::number(cut)));
        }
    }

    // A text longer than its column is an error of the writer (never cut); a damaged header
    // (another signature, character set, a type whose length disagrees) is refused.
    void refusals()
    {
        TBatchColumn c;
        c.name = QStringLiteral("V");
        c.sqlType = 449;
        c.subType = 52;
        c.length = 3;
        TBatchFileWriter w;
        QVERIFY(w.Open(dir.filePath(QStringLiteral("W.dat")), {c}));
        QVERIFY(w.WriteRow({QStringLiteral("abc")}));
        QVERIFY(!w.WriteRow({QStringLiteral("abcd")}));
        QVERIFY(w.Error().contains(QStringLiteral("довший")));
        w.Close();

        const QByteArray head = QByteArray("FIB$BATCH_ROW") + '3' + xfmtI32(1) + xfmtColumn("X", 496, 0, 0, 4);
        const struct {
            const char* what;
            QByteArray bytes;
        } cases[] = {
            {"signature", QByteArray("FIB$BATCH_ROX3") + xfmtI32(0)},
            {"charset", head + xfmtI32(4) + QByteArray("UTF8")},
            {"length", QByteArray("FIB$BATCH_ROW") + '3' + xfmtI32(1) + xfmtColumn("X", 496, 0, 0, 40) + xfmtI32(7) + "WIN1251"},
            {"columns", QByteArray("FIB$BATCH_ROW") + '3' + xfmtI32(-1)},
            {"huge columns", QByteArray("FIB$BATCH_ROW") + '3' + xfmtI32(0x7fffffff)},
            {"name", QByteArray("FIB$BATCH_ROW") + '3' + xfmtI32(1) + xfmtI32(1000000)},
            {"empty", QByteArray()},
        };
        for (const auto& k : cases) {
            const QString path = dir.filePath(QStringLiteral("BAD.dat"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(k.bytes);
            f.close();
            TBatchFileReader r;
            QVERIFY2(!r.Open(path), k.what);
            QVERIFY2(r.Error().contains(QStringLiteral("пошкоджений")), k.what);
        }
        // a damaged field description is told by the field's place, not by the name the file gives it
        {
            const QString path = dir.filePath(QStringLiteral("DIC_AKRED.dat"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("FIB$BATCH_ROW") + '3' + xfmtI32(2) + xfmtColumn("ID", 496, 0, 0, 4) +
                    xfmtColumn("NAZVA", 496, 0, 0, 40) + xfmtI32(7) + "WIN1251");
            f.close();
            TBatchFileReader r;
            QVERIFY(!r.Open(path));
            QCOMPARE(r.Error(), QStringLiteral("Файл DIC_AKRED.dat пошкоджений: неприпустимий опис поля № 2 з 2"));
        }
        // a BLOB size beyond the file's end
        {
            const QString path = dir.filePath(QStringLiteral("BLOB.dat"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("FIB$BATCH_ROW") + '3' + xfmtI32(1) + xfmtColumn("B", 521, 0, 0, 8) + xfmtI32(7) + "WIN1251" + '\0' +
                    xfmtI32(0x7ffffff0) + "abc");
            f.close();
            TBatchFileReader r;
            QVERIFY(r.Open(path));
            QList<QVariant> row;
            QVERIFY(!r.ReadRow(&row));
            QVERIFY(!r.Error().isEmpty());
        }
    }

    // rc.ini and version.xml byte for byte; rc.ini read back strictly.
    void smallFiles()
    {
        TRcIni rc;
        rc.recCount = {{QStringLiteral("DIC_OBLAST"), 25}, {QStringLiteral("REG_KADR_PD"), 40}};
        rc.dicVersion = {{QStringLiteral("DIC_OBLAST"), 3}};
        QCOMPARE(RcIniBytes(rc), QByteArray("[REC_COUNT]\r\nDIC_OBLAST=25\r\nREG_KADR_PD=40\r\n[DIC_VERSION]\r\nDIC_OBLAST=3\r\n"));
        TRcIni empty;
        QCOMPARE(RcIniBytes(empty), QByteArray("[REC_COUNT]\r\n[DIC_VERSION]\r\n"));
        TRcIni back;
        QString error;
        QVERIFY(ParseRcIni(RcIniBytes(rc), &back, &error));
        QCOMPARE(back.recCount, rc.recCount);
        QCOMPARE(back.version(QStringLiteral("dic_oblast")), qint64(3));
        for (const char* bad : {"[REC_COUNT]\r\nREG\"; drop table t; --=1\r\n", "[REC_COUNT]\r\nREG_X=-1\r\n",
                                "[REC_COUNT]\r\nREG_X=abc\r\n", "REG_X=1\r\n", "[REC_COUNT]\r\n../X=1\r\n",
                                "[REC_COUNT]\r\nREG_X=1\r\nreg_x=2\r\n"})
            QVERIFY2(!ParseRcIni(QByteArray(bad), &back, &error), bad);

        const QByteArray xml = VersionXmlBytes(QStringLiteral("1.0.0.198.0"));
        QCOMPARE(xml, QByteArray("<RecordSet tablename=\"PRG_TUNING\">\r\n  <Record>\r\n"
                                 "    <PRG_TUNING_ID PK_Index=\"1\" F_Type=\"LONG\">0</PRG_TUNING_ID>\r\n"
                                 "    <GDB_VER PK_Index=\"0\" F_Type=\"VARYING\">1.0.0.198.0</GDB_VER>\r\n  </Record>\r\n</RecordSet>\r\n"));
        QString ver;
        QVERIFY(ParseVersionXml(xml, &ver, &error));
        QCOMPARE(ver, QStringLiteral("1.0.0.198.0"));
        QVERIFY(!ParseVersionXml("<RecordSet><Record><A>0</A><B>1.0'; x</B></Record></RecordSet>", &ver, &error));
        QVERIFY(!ParseVersionXml("<RecordSet><Record>", &ver, &error));
    }

    void namesAndVersions()
    {
        for (const char* ok : {"rc.ini", "RC.INI", "version.xml", "REG_KADR_PD.dat", "DIC$X.dat"})
            QVERIFY2(IsExchangeMemberName(QString::fromLatin1(ok)), ok);
        for (const char* bad : {"../REG.dat", "/etc/passwd", "sub/REG.dat", "REG.dat ", ".dat", "a\\b.dat", "x.ini", "REG'.dat", ""})
            QVERIFY2(!IsExchangeMemberName(QString::fromLatin1(bad)), bad);
        // local 200/3: 199/9 and 200/3 accepted, 200/4 and 201/0 newer, 195 too old
        const QString local = QStringLiteral("1.0.0.200.3");
        QCOMPARE(CompareExchangeVersion(QStringLiteral("1.0.0.199.9"), local), 0);
        QCOMPARE(CompareExchangeVersion(QStringLiteral("1.0.0.200.3"), local), 0);
        QCOMPARE(CompareExchangeVersion(QStringLiteral("1.0.0.200.4"), local), 5);
        QCOMPARE(CompareExchangeVersion(QStringLiteral("1.0.0.201.0"), local), 5);
        QCOMPARE(CompareExchangeVersion(QStringLiteral("1.0.0.195.0"), local), 3);
        QCOMPARE(CompareExchangeVersion(QStringLiteral("1.0.0.195.0"), QStringLiteral("1.0.0.100.0")), 3);
    }

    // The listing an import lets in, with the program's own ceilings: a big region's export
    // (one row file of 150 MB, padded texts) passes, and so does a region of 120,000 workers
    // whose work history alone is past 4 GB; an rc.ini over 1 MB, a size the archive does not
    // tell and a row file over the ceiling are refused with the reason. The import reads every
    // member as it is unpacked and writes none of them to the disk: listed sizes far past what
    // any disk holds, or summing past the largest number, are no reason to refuse.
    void listingLimits()
    {
        constexpr qint64 KB = 1024, MB = 1024 * KB, GB = 1024 * MB;
        const QStringList region{QStringLiteral("rc.ini"), QStringLiteral("version.xml"), QStringLiteral("REG_KADR_ATTEST.dat"),
                                 QStringLiteral("REG_KADR_PD.dat")};
        struct Case {
            const char* name;
            QList<qint64> sizes;
            qint64 maxMember;
            QString words; // "": passes
        };
        const QList<Case> cases{
            {"a big region", {2048, 300, 150 * MB, 900 * MB}, kMaxExchangeMember, {}},
            {"a row file past 4 GB", {2048, 300, 4 * GB + 1, 0}, kMaxExchangeMember, {}},
            {"far past any disk", {2048, 300, 40000 * GB, 60000 * GB}, kMaxExchangeMember, {}},
            {"summing past the largest number", {2048, 300, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()},
             kMaxExchangeMember, {}},
            {"rc.ini of 1 MB", {MB, 300, 0, 0}, kMaxExchangeMember, {}},
            {"rc.ini over 1 MB", {MB + 1, 300, 0, 0}, kMaxExchangeMember, QStringLiteral("\"rc.ini\" архіву завеликий")},
            {"version.xml over 1 MB", {2048, MB + 1, 0, 0}, kMaxExchangeMember, QStringLiteral("\"version.xml\" архіву завеликий")},
            {"size not told", {2048, 300, -1, 0}, kMaxExchangeMember, QStringLiteral("не вказує розмір")},
            {"a row file at the ceiling", {2048, 300, 150 * MB, 100}, 150 * MB, {}},
            {"a row file a byte over it", {2048, 300, 150 * MB + 1, 100}, 150 * MB, QStringLiteral("\"REG_KADR_ATTEST.dat\" архіву завеликий")},
        };
        for (const Case& c : cases) {
            const QString why = CheckExchangeListing(region, c.sizes, c.maxMember);
            if (c.words.isEmpty())
                QVERIFY2(why.isEmpty(), qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": ") + why));
            else
                QVERIFY2(why.contains(c.words), qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": ") + why));
        }
        QVERIFY(FreeDiskSpace(QDir::tempPath()) > 0);
    }
};

VC_TEST_GUILESS_MAIN(TestExchangeFormat)
#include "tst_exchangeformat.moc"

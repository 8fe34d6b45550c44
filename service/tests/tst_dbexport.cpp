// The exchange export: each table's select read in one snapshot and written to the file, the
// values read back as they were stored (apostrophes, dates, exact decimals, bytes), the photo and
// order-registry choices, and a failing select that keeps the older file.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/AtomicWrite.h"
#include "core/tests/support/FileSizeLimit.h"
#include "core/rules/WaitWindow.h"
#include "core/tests/support/TestDatabase.h"
#include "service/database/Archive.h"
#include "service/database/Lzma2Coder.h"
#include "service/exchange/DbExport.h"
#include "service/tests/WrappedSevenZip.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace vc;
using namespace vc::service;

class TestDbExport : public QObject {
    Q_OBJECT
    std::unique_ptr<test::SchemaDatabase> file;
    std::unique_ptr<db::Database> db;
    QTemporaryDir dir;

    void exec(const QString& sql, const QVariantMap& params = {}) { test::ExecuteCommitted(*db, sql, params); }
    // A worker export of region 1: the workers of institution 1, their education and orders.
    TDbExport exporter(const QString& path)
    {
        TDbExport e(*db);
        e.CheckAll(TTableKind::ttRegistry, true);
        e.SetSQLString(QStringLiteral("REG_KADR_PD"),
                       QStringLiteral("select a.* from reg_kadr_pd a where a.nom_ustan = :u and a.prizvische starting with :s "
                                      "order by a.reg_kadr_pd_id"),
                       QStringLiteral("a"), {{QStringLiteral("u"), 1}, {QStringLiteral("s"), QStringLiteral("Кам'")}});
        e.SetSQLString(QStringLiteral("REG_NAKAZ"), QStringLiteral("select rn.* from reg_nakaz rn where rn.nom_ustan = :u"),
                       QStringLiteral("rn"), {{QStringLiteral("u"), 1}});
        e.filePath = path;
        return e;
    }

    // The end of the program's log, for a failure's message.
    QString logTail() const
    {
        QFile log(QDir(dir.path()).filePath(QStringLiteral("vellumcare.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(1500)) : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        db = test::AttachSchema(dir, file); // the work folder: the archives' temporary folders and the logs
        for (int u : {1, 2})
            exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, povna_nazva) values (1, 1, 1, :u, :n)"),
                 {{QStringLiteral("u"), u}, {QStringLiteral("n"), QStringLiteral("Лікарня №%1").arg(u)}});
        const struct {
            int u, id;
            const char* surname;
            const char* birth;
        } workers[] = {{1, 1, "Кам'янська", "1980-02-29"}, {1, 2, "Кам'янецький", "1975-12-31"}, {1, 3, "Бойко", "1990-01-01"},
                       {2, 1, "Кам'янська", "1981-03-01"}};
        for (const auto& w : workers)
            exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, prizvische, "
                                "imya, fio, narodg_date, tab_nom, photo, photo_ext) values (1, 1, 1, :u, :id, :s, 'Мар''яна', :s, :b, :id, :p, 'jpg')"),
                 {{QStringLiteral("u"), w.u}, {QStringLiteral("id"), w.id}, {QStringLiteral("s"), QString::fromUtf8(w.surname)},
                  {QStringLiteral("b"), QDate::fromString(QLatin1String(w.birth), Qt::ISODate)},
                  {QStringLiteral("p"), QByteArray("\xff\xd8\x00\x01photo", 9)}});
        exec(QStringLiteral("insert into reg_nakaz (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, "
                            "number, primitka) values (1, 1, 1, 1, 1, 1, 12, 'Наказ Кам''янської лікарні')"));
    }

    // The chosen rows, every value as stored; the photo and the order registry as asked.
    void writtenAndReadBack_data()
    {
        QTest::addColumn<bool>("photos");
        QTest::addColumn<bool>("orders");
        QTest::addColumn<int>("readers"); // attachments reading at once
        QTest::newRow("everything") << true << true << 1;
        QTest::newRow("everything, three attachments reading") << true << true << 3;
        QTest::newRow("no photos") << false << true << 1;
        QTest::newRow("no order registry") << true << false << 2;
    }
    void writtenAndReadBack()
    {
        QFETCH(bool, photos);
        QFETCH(bool, orders);
        QFETCH(int, readers);
        const QString path = dir.filePath(QStringLiteral("експорт Кам'янця.7z"));
        TDbExport e = exporter(path);
        e.isExportPersonnelPhoto = photos;
        e.isExportOrderRegistry = orders;
        e.readerCount = readers;
        QVERIFY2(e.DoExport(), qPrintable(e.LastError()));
        QCOMPARE(e.ReadersUsed(), readers);
        QCOMPARE(e.ExportedRows(QStringLiteral("REG_KADR_PD")), 2);
        QCOMPARE(e.ExportedRows(QStringLiteral("REG_NAKAZ")), orders ? 1 : 0);
        QString error;
        const QList<TExchangeTable> tables = ReadExchangeFile(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QHash<QString, QList<QVariantMap>> byName;
        for (const TExchangeTable& t : tables)
            byName.insert(t.name, t.rows);
        QCOMPARE(byName.contains(QStringLiteral("REG_NAKAZ")), orders);
        const QList<QVariantMap> workers = byName.value(QStringLiteral("REG_KADR_PD"));
        QCOMPARE(workers.size(), 2);
        const QVariantMap first = workers[0];
        QCOMPARE(first.value(QStringLiteral("PRIZVISCHE")).toString(), QStringLiteral("Кам'янська"));
        QCOMPARE(first.value(QStringLiteral("IMYA")).toString(), QStringLiteral("Мар'яна"));
        QCOMPARE(first.value(QStringLiteral("NARODG_DATE")).toDate(), QDate(1980, 2, 29));
        QCOMPARE(first.value(QStringLiteral("NOM_USTAN")).toString(), QStringLiteral("1"));
        QVERIFY(!first.contains(QStringLiteral("ZVILN_DATA"))); // a null stays out
        QCOMPARE(first.contains(QStringLiteral("PHOTO")), photos);
        if (photos)
            QCOMPARE(first.value(QStringLiteral("PHOTO")).toByteArray(), QByteArray("\xff\xd8\x00\x01photo", 9));
        QCOMPARE(workers[1].value(QStringLiteral("PRIZVISCHE")).toString(), QStringLiteral("Кам'янецький"));
        if (orders)
            QCOMPARE(byName.value(QStringLiteral("REG_NAKAZ")).value(0).value(QStringLiteral("PRIMITKA")).toString(), QStringLiteral("Наказ Кам'янської лікарні"));
    }

    // Reading an archive back takes each row file as the archive unpacks it: the 7-Zip program is
    // only asked to list, test and unpack to its output, never to write a member into a folder;
    // a member that comes out longer than listed is refused by name. The export's end is logged
    // in plain words.
    void readBackWithoutWritingMembers()
    {
        const QString path = dir.filePath(QStringLiteral("streamed.7z"));
        TDbExport e = exporter(path);
        QVERIFY2(e.DoExport(), qPrintable(e.LastError()));
        const QString log = logTail();
        QVERIFY2(log.trimmed().endsWith(QLatin1String("\nExport completed successfully")), qPrintable(log));
        {
            const test::WrappedSevenZip sevenZip(dir.filePath(QStringLiteral("wrapped")));
            QVERIFY(sevenZip.ok());
            QString error;
            const QList<TExchangeTable> tables = ReadExchangeFile(path, &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QStringList names;
            for (const TExchangeTable& t : tables)
                names << t.name;
            QVERIFY2(names.contains(QStringLiteral("REG_KADR_PD")), qPrintable(names.join(u',')));
            for (const TExchangeTable& t : tables)
                if (t.name == QLatin1String("REG_KADR_PD"))
                    QCOMPARE(t.rows.size(), 2);
            const QStringList runs = sevenZip.runs();
            QVERIFY(!runs.isEmpty());
            for (const QString& run : runs)
                QVERIFY2(run.startsWith(QLatin1String("l ")) || run.startsWith(QLatin1String("t ")) || run.startsWith(QLatin1String("e -so ")),
                         qPrintable(run));
            QVERIFY2(runs.filter(QStringLiteral("REG_KADR_PD.dat")).size() == 1, qPrintable(runs.join(u'\n')));
        }
        const test::WrappedSevenZip longer(dir.filePath(QStringLiteral("longer")), QStringLiteral("REG_KADR_PD.dat"));
        QVERIFY(longer.ok());
        QString error;
        QVERIFY(ReadExchangeFile(path, &error).isEmpty());
        QVERIFY2(error.contains(QStringLiteral("\"REG_KADR_PD.dat\" архіву розпаковується більшим")), qPrintable(error));
    }

    // While another transaction that could write is open, one attachment reads every table, in
    // the export's one snapshot: the uncommitted row stays out, the committed ones are all there.
    void oneReaderBesideAWriter()
    {
        db::Database other(file->params());
        other.attach();
        db::Transaction writing(other);
        writing.start();
        db::Query q(other, writing);
        q.prepare(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, prizvische, fio) "
                                 "values (1, 1, 1, 1, 4, 'Кам''янчук', 'Кам''янчук')"));
        q.execute();
        const QString path = dir.filePath(QStringLiteral("beside.7z"));
        TDbExport e = exporter(path);
        e.readerCount = 3;
        QVERIFY2(e.DoExport(), qPrintable(e.LastError()));
        QCOMPARE(e.ReadersUsed(), 1);
        QCOMPARE(e.ExportedRows(QStringLiteral("REG_KADR_PD")), 2);
        writing.rollback();
    }

    // A select the engine refuses: nothing is written, the older file stays as it was and the
    // reason is told; an unticked kind writes no table.
    void failureKeepsTheOlderFile()
    {
        const QString path = dir.filePath(QStringLiteral("older.7z"));
        {
            QFile older(path);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("older");
        }
        TDbExport e = exporter(path);
        e.isExportOrderRegistry = true;
        e.SetSQLString(QStringLiteral("REG_NAKAZ"), QStringLiteral("select rn.* from no_such_table rn"), QStringLiteral("rn"));
        QVERIFY(!e.DoExport());
        QVERIFY(e.LastError().contains(QStringLiteral("REG_NAKAZ")));
        QCOMPARE(e.ExportedRows(QStringLiteral("REG_KADR_PD")), 0);
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("older"));

        TDbExport none = exporter(dir.filePath(QStringLiteral("none.7z")));
        none.CheckAll(TTableKind::ttDictionary, false);
        QVERIFY(!none.DoExport());
        QCOMPARE(none.LastError(), QStringLiteral("Оберіть таблиці для експорту"));
        QVERIFY(!QFile::exists(none.filePath));
    }

    // A write the disk refuses for space in the middle of the export (here the largest file the
    // system lets this process write, which the kernel refuses as a full disk refuses): told as
    // such, not as an input/output error, and the older file stays as it was. The system's own
    // words for a full disk and a quota are read the same way.
    void diskOutOfSpaceKeepsTheOlderFile()
    {
        const QString path = dir.filePath(QStringLiteral("full.7z"));
        {
            QFile older(path);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("older");
        }
        TDbExport e(*db);
        e.CheckAll(TTableKind::ttRegistry, true);
        e.filePath = path;
        bool ok = true;
        {
            test::FileSizeLimit limit(16 * 1024);
            QVERIFY(limit.ok());
            ok = e.DoExport();
        }
        QVERIFY(!ok);
        QVERIFY2(e.LastError().contains(FileErrorReason(EFBIG)) && !e.LastError().contains(QStringLiteral("вводу/виводу")) &&
                     e.LastError().contains(QStringLiteral("залишився без змін")),
                 qPrintable(e.LastError() + u'\n' + logTail()));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("older"));
        for (const int code : {ENOSPC, EDQUOT, EFBIG})
            QCOMPARE(SpaceErrorOfText(QStringLiteral("Не вдалося записати файл REG_KADR_PD.dat: ") + qt_error_string(code)), code);
        QCOMPARE(FileErrorReason(ENOSPC), QStringLiteral("на диску немає вільного місця"));
        QCOMPARE(SpaceErrorOfText(QStringLiteral("Permission denied")), 0);
    }

    // The target on another disk than the program's temporary folder, which refuses the copy of
    // the finished archive for its space (the copy's own writes refused as a full disk refuses
    // them): told as a full disk, the older file of that name as it was, no unfinished copy left
    // beside it.
    void fullTargetDiskKeepsTheOlderFile()
    {
        struct stat work{};
        QVERIFY(::stat(QFile::encodeName(dir.path()).constData(), &work) == 0);
        QString other;
        for (const char* candidate : {"/dev/shm", "/run", "/var/tmp"}) {
            struct stat st{};
            if (::stat(candidate, &st) == 0 && st.st_dev != work.st_dev && ::access(candidate, W_OK) == 0) {
                other = QString::fromLatin1(candidate);
                break;
            }
        }
        if (other.isEmpty())
            QSKIP("no writable folder on a disk other than the temporary folder's");
        QTemporaryDir targetDir(other + QStringLiteral("/vc-export-XXXXXX"));
        QVERIFY(targetDir.isValid());
        const QString path = targetDir.filePath(QStringLiteral("обмін.7z"));
        {
            QFile older(path);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("older");
        }
        // the copy of the finished archive starts by naming itself in the wait window: from then
        // on no file may grow past a few bytes
        class CopyRefusingWindow : public IWaitWindow {
        public:
            std::unique_ptr<test::FileSizeLimit> limit;
            bool copied = false;
            bool isShowing() const override { return false; }
            int tag() const override { return 0; }
            void setTag(int) override {}
            void setProgressCount(int) override {}
            void setProgressParams(int, int, int) override {}
            void setProgress(int, int) override {}
            void incProgress(int, int) override {}
            void setCaption(const QString& caption) override
            {
                if (caption == QStringLiteral("Зачекайте, будь ласка. Відбувається копіювання")) {
                    copied = true;
                    limit = std::make_unique<test::FileSizeLimit>(100);
                }
            }
            void show() override {}
            void close() override { limit.reset(); }
            bool isCancel() const override { return false; }
        } window;
        IWaitWindow* const previous = SetWaitWindow(&window);
        const auto restore = qScopeGuard([&] {
            window.limit.reset();
            SetWaitWindow(previous);
        });
        TDbExport e = exporter(path);
        QVERIFY(!e.DoExport());
        window.limit.reset();
        QVERIFY(window.copied);
        QVERIFY2(e.LastError().startsWith(QStringLiteral("Експорт не виконано: не вдалося записати архів експорту, ")) &&
                     e.LastError().contains(FileErrorReason(EFBIG)) && e.LastError().contains(QStringLiteral("залишився без змін")),
                 qPrintable(e.LastError() + u'\n' + logTail()));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("older"));
        QCOMPARE(QDir(targetDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("обмін.7z")});
    }

    // The tables go into the archive as row files, which the writer codes with its quick preset:
    // a table of long order texts (a sample of which alone would take the normal preset) is
    // packed to exactly what the quick coder makes of its row file.
    void rowFilesPackedWithTheQuickPreset()
    {
        if (TArchive::SevenZipProgram().isEmpty())
            QSKIP("the 7-Zip program (7zz) is not installed");
        static const char* const words[] = {"Прийняти", "Звільнити", "Перевести", "на посаду", "лікаря-терапевта", "медичної сестри",
                                            "з", "по", "01.03.2026", "15.04.2026", "відділення", "хірургічного", "терапевтичного",
                                            "з посадовим окладом", "грн", "згідно зі штатним розписом", "за власним бажанням",
                                            "ст. 38 КЗпП України", "Коваленко", "Шевчук", "Олена", "Петро", "Іванівна"};
        QRandomGenerator rng(74);
        // the paragraph of institution 1's order the items belong to
        exec(QStringLiteral("insert into reg_nakaz_txt (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, "
                            "reg_nakaz_txt_id) values (1, 1, 1, 1, 1, 1, 1)"));
        const auto removeRows = qScopeGuard([&] {
            exec(QStringLiteral("delete from reg_nakaz_txt_p where nom_ustan = 1"));
            exec(QStringLiteral("delete from reg_nakaz_txt where nom_ustan = 1"));
        });
        {
            db::Transaction tr(*db);
            tr.start();
            db::Query q(*db, tr);
            q.prepare(QStringLiteral("insert into reg_nakaz_txt_p (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, "
                                     "reg_nakaz_txt_id, reg_nakaz_txt_p_id, txt_punkt) values (1, 1, 1, 1, 1, 1, 1, :id, :t)"));
            for (int id = 1; id <= 1500; ++id) {
                QStringList text;
                while (text.join(u' ').size() < 1500)
                    text << QString::fromUtf8(words[rng.bounded(int(std::size(words)))]) << QString::number(rng.bounded(100000));
                q.setParam(QStringLiteral("id"), id);
                q.setParam(QStringLiteral("t"), text.join(u' '));
                q.execute();
            }
            tr.commit();
        }
        const QString path = dir.filePath(QStringLiteral("texts.7z"));
        TDbExport e(*db);
        e.CheckAll(TTableKind::ttRegistry, true);
        e.isExportOrderRegistry = true;
        e.SetSQLString(QStringLiteral("REG_NAKAZ_TXT_P"), QStringLiteral("select p.* from reg_nakaz_txt_p p where p.nom_ustan = :u"),
                       QStringLiteral("p"), {{QStringLiteral("u"), 1}});
        e.filePath = path;
        QVERIFY2(e.DoExport(), qPrintable(e.LastError()));
        QCOMPARE(e.ExportedRows(QStringLiteral("REG_NAKAZ_TXT_P")), 1500);

        TArchive a(true);
        a.ArchiveName = path;
        a.FileDirectory = a.TempDirectorySecondary;
        QVERIFY2(a.ExtractFile(QStringLiteral("REG_NAKAZ_TXT_P.dat")), qPrintable(a.GetError()));
        QFile member(QDir(a.FileDirectory).filePath(QStringLiteral("REG_NAKAZ_TXT_P.dat")));
        QVERIFY(member.open(QIODevice::ReadOnly));
        const QByteArray rows = member.readAll();
        QVERIFY(rows.size() > (1 << 20));
        QCOMPARE(int(TLzma2Coder::PresetFor(rows.constData(), qMin<qsizetype>(rows.size(), 1 << 20))), int(TLzma2Coder::TPreset::Normal));
        // one LZMA2 stream with a dictionary of the member's size, then its closing byte
        const auto coded = [&](TLzma2Coder::TPreset preset) {
            TLzma2Coder c(preset, rows.size());
            QByteArray out;
            return c.Encode(rows.constData(), rows.size(), true, &out) ? qint64(out.size()) + 1 : qint64(-1);
        };
        const qint64 fast = coded(TLzma2Coder::TPreset::Fast), normal = coded(TLzma2Coder::TPreset::Normal);
        QVERIFY(fast > 0 && normal > 0 && fast != normal);

        QProcess p;
        p.start(TArchive::SevenZipProgram(), {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("--"), path});
        QVERIFY(p.waitForFinished(-1));
        QCOMPARE(p.exitCode(), 0);
        const QString listing = QString::fromUtf8(p.readAllStandardOutput());
        const qsizetype at = listing.indexOf(QStringLiteral("Path = REG_NAKAZ_TXT_P.dat\n"));
        QVERIFY(at >= 0);
        const qsizetype packed = listing.indexOf(QStringLiteral("Packed Size = "), at);
        QVERIFY(packed >= 0);
        const qint64 size = listing.mid(packed + 14, listing.indexOf(u'\n', packed) - packed - 14).toLongLong();
        QVERIFY2(size == fast, qPrintable(QStringLiteral("packed %1, the quick coder %2, the normal %3").arg(size).arg(fast).arg(normal)));
    }
};

VC_TEST_MAIN(TestDbExport)
#include "tst_dbexport.moc"

// The interns' distribution links carried between two databases in an encrypted archive:
// export, import into a second database restoring the links, a second import rejecting every
// record, a corrected name rejected, and a wrong password, a damaged archive and a foreign file
// each refused with nothing written. The password never reaches the archive program's arguments.
#include "core/tests/support/TestMain.h"
#include "core/keys/Keys.h"
#include "core/files/WorkFolder.h"
#include "personnel/interns/InternPostLink.h"
#include "personnel/tests/PersonnelFixture.h"

#include <QProcess>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstInternPostLink : public QObject {
    Q_OBJECT
    test::PersonnelFixture a;
    test::PersonnelFixture b;
    QTemporaryDir files;

    static void fill(test::PersonnelFixture& f, bool links)
    {
        f.open();
        f.exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 7, 'База стажування')");
        f.exec("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, nazva) values (3, 1, 2, 7, 11, 'Лікар-інтерн')");
        for (int w : {1, 2, 3}) {
            const QString fio = w == 1 ? QStringLiteral("Кам'янська Мар'яна Іванівна") : QStringLiteral("Інтерн %1 Петрович").arg(w);
            f.addWorker(w, fio);
            f.exec("update reg_kadr_pd set imya = :i, pobatkovi = :p, sex = 'жіноча', reg_kadr_rabota_id = 1 where reg_kadr_pd_id = :w",
                   {{"i", fio.section(' ', 1, 1)}, {"p", fio.section(' ', 2, 2)}, {"w", w}});
            f.addPost({f.inst, w}, 1, 2, 1.0);
            if (links)
                f.exec("update reg_kadr_rabota set intern_dic_oblast_id = 3, intern_gruppa = 1, intern_territoriy = 2, "
                       "intern_nom_ustan = 7, intern_reg_shtat_id = :s where reg_kadr_pd_id = :w",
                       {{"s", w == 3 ? 99 : 11}, {"w", w}});
        }
    }
    QStringList links(test::PersonnelFixture& f)
    {
        return f.dump("select reg_kadr_pd_id, intern_nom_ustan, intern_reg_shtat_id from reg_kadr_rabota order by reg_kadr_pd_id");
    }

private slots:
    void initTestCase()
    {
        if (ArchiveProgram().isEmpty())
            QSKIP("7zz is not installed");
        fill(b, false);
        fill(a, true); // the work folder (VELLUMCARE_HOME) of the last opened fixture
    }

    void exportThenImport()
    {
        const QString archive = files.filePath("rez.7z");
        const TInternPostExport ex = ExportInternPostLinks(*a.db, archive, QStringLiteral("пароль з пробілом"));
        QVERIFY2(ex.Ok, qPrintable(ex.Error));
        QCOMPARE(ex.Records, 3);
        // Names are encrypted too: listing without the password fails.
        QProcess list;
        list.start(ArchiveProgram(), {"l", archive});
        list.closeWriteChannel();
        list.waitForFinished();
        QVERIFY(!list.readAll().contains("internpost.dat"));

        const TInternPostImport im = ImportInternPostLinks(*b.db, archive, QStringLiteral("пароль з пробілом"));
        QVERIFY2(im.Ok, qPrintable(im.Error));
        QCOMPARE(im.Applied, 2);
        QCOMPARE(im.Rejected.size(), 1);
        QCOMPARE(im.Rejected.first().Note, QStringLiteral("Розподіл на неіснуючу посаду"));
        QStringList expected = links(a);
        expected[2] = "REG_KADR_PD_ID=3;INTERN_NOM_USTAN=;INTERN_REG_SHTAT_ID=";
        QCOMPARE(links(b), expected);

        // The same archive again: every applied record is now refused.
        const TInternPostImport again = ImportInternPostLinks(*b.db, archive, QStringLiteral("пароль з пробілом"));
        QVERIFY(again.Ok);
        QCOMPARE(again.Applied, 0);
        QCOMPARE(again.Rejected.first().Note, QStringLiteral("Вже встановлено значення посади розподілення"));
        QCOMPARE(again.Rejected.first().Name, QStringLiteral("Кам'янська Мар'яна Іванівна"));
    }

    void correctedNameRejected()
    {
        b.exec("update reg_kadr_rabota set intern_dic_oblast_id = null, intern_gruppa = null, intern_territoriy = null, "
               "intern_nom_ustan = null, intern_reg_shtat_id = null");
        b.exec("update reg_kadr_pd set imya = 'Марія' where reg_kadr_pd_id = 1");
        const QString archive = files.filePath("rez2.7z");
        QVERIFY(ExportInternPostLinks(*a.db, archive, QStringLiteral("x")).Ok);
        const TInternPostImport im = ImportInternPostLinks(*b.db, archive, QStringLiteral("x"));
        QVERIFY(im.Ok);
        QCOMPARE(im.Rejected.first().Note, QStringLiteral("Не вірне прізвище, ім'я або по-батькові"));
        QCOMPARE(im.Applied, 1);
    }

    void refusedArchivesWriteNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("wrong password") << "password" << "невірний пароль архіву";
        QTest::newRow("damaged") << "damaged" << "пошкоджен";
        QTest::newRow("no archive") << "text" << "файл пошкоджений або не є архівом 7-Zip";
        QTest::newRow("foreign file") << "foreign" << "архіву пошкоджений";
        QTest::newRow("missing") << "missing" << "";
    }
    void refusedArchivesWriteNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        b.exec("update reg_kadr_rabota set intern_dic_oblast_id = null, intern_gruppa = null, intern_territoriy = null, "
               "intern_nom_ustan = null, intern_reg_shtat_id = null");
        const QStringList before = links(b);
        QString archive = files.filePath(kind + ".7z");
        QVERIFY(ExportInternPostLinks(*a.db, archive, QStringLiteral("right")).Ok);
        QString password = QStringLiteral("right");
        if (kind == "password") {
            password = QStringLiteral("wrong");
        } else if (kind == "damaged") {
            QFile f(archive);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 size = f.size();
            f.seek(size / 2);
            f.write(QByteArray(int(size / 4), '\0'));
        } else if (kind == "foreign") {
            // An unencrypted archive whose internpost.dat is not ours.
            QFile::remove(archive);
            QTemporaryDir src;
            QFile data(src.filePath("internpost.dat"));
            QVERIFY(data.open(QIODevice::WriteOnly));
            data.write("garbage, not records");
            data.close();
            QProcess p;
            p.setWorkingDirectory(src.path());
            p.start(ArchiveProgram(), {"a", "-t7z", archive, "internpost.dat"});
            p.closeWriteChannel();
            QVERIFY(p.waitForFinished());
        } else if (kind == "text") {
            QFile f(archive);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("Кам'янець-Подільський: not an archive at all");
        } else {
            archive = files.filePath("none.7z");
        }
        const TInternPostImport im = ImportInternPostLinks(*b.db, archive, password);
        QVERIFY(!im.Ok);
        QVERIFY(!im.Error.isEmpty());
        QVERIFY2(im.Error.contains(told), qPrintable(im.Error));
        QVERIFY2(!im.Error.contains(QLatin1String("Can't open")), qPrintable(im.Error)); // said in Ukrainian
        QCOMPARE(links(b), before);
    }

    void unencryptedArchiveImports()
    {
        // An archive of another installation made without a password is read all the same.
        const QString made = files.filePath("plain-src.7z");
        QVERIFY(ExportInternPostLinks(*a.db, made, QStringLiteral("p")).Ok);
        QTemporaryDir out;
        QProcess x;
        x.start(ArchiveProgram(), {"e", "-o" + out.path(), made});
        x.write("p\n");
        x.closeWriteChannel();
        QVERIFY(x.waitForFinished());
        const QString plain = files.filePath("plain.7z");
        QProcess p;
        p.setWorkingDirectory(out.path());
        p.start(ArchiveProgram(), {"a", "-t7z", plain, "internpost.dat"});
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished());
        b.exec("update reg_kadr_rabota set intern_dic_oblast_id = null, intern_gruppa = null, intern_territoriy = null, "
               "intern_nom_ustan = null, intern_reg_shtat_id = null");
        b.exec("update reg_kadr_pd set imya = 'Мар''яна' where reg_kadr_pd_id = 1");
        const TInternPostImport im = ImportInternPostLinks(*b.db, plain, InternPostLinkPassword());
        QVERIFY2(im.Ok, qPrintable(im.Error));
        QCOMPARE(im.Applied, 2);
    }

    void passwordIsASettingWithADefault()
    {
        QVERIFY(!InternPostLinkPassword().isEmpty());
        SetInternPostLinkPassword(QStringLiteral("наш пароль"));
        QCOMPARE(InternPostLinkPassword(), QStringLiteral("наш пароль"));
    }
};

VC_TEST_GUILESS_MAIN(TstInternPostLink)
#include "tst_internpostlink.moc"

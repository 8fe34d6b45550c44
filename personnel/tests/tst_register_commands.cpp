// The personnel register's data commands: a dismissed worker's main posts brought back as
// temporarily vacated (other posts untouched, the status corrected), and garbled surnames after a
// backup (made by an ordinary user of a local database too), all of them or none.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/files/WorkFolder.h"
#include "core/rules/Formatting.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/register/RegisterCommands.h"
#include "personnel/tests/PersonnelFixture.h"

#include <QDir>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TestRegisterCommands : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;

private slots:
    void initTestCase() { f.open(); }

    void dismissedWorkerBroughtBack()
    {
        const TWorkerKey w = f.addWorker(10, QStringLiteral("Мар'яненко Ольга Петрівна"), wsDismissed);
        f.addPost(w, 1, 1, 1.0, 0, QStringLiteral("2"), {{"priyiom_date_off", QDate(2020, 1, 31)}, {"nakaz_nom0", "12-к"}});
        f.addPost(w, 2, 4, 0.5, 0, QStringLiteral("2"), {{"priyiom_date_off", QDate(2020, 1, 31)}});
        f.addPost(w, 3, 3, 0.25, 1, QStringLiteral("2"), {{"priyiom_date_off", QDate(2020, 1, 31)}});
        QCOMPARE(MainEmploymentPostCount(*f.db, w), 2);
        // a post of another employment type is never touched, even when named
        QCOMPARE(ReturnDismissedPosts(*f.db, w, {1, 3}), 1);
        const QString where = QStringLiteral(" from reg_kadr_rabota where reg_kadr_pd_id = 10 and reg_kadr_rabota_id = ");
        QCOMPARE(f.scalar("select stan_zapisi" + where + "1").toString().trimmed(), QStringLiteral("3"));
        QVERIFY(!f.scalar("select priyiom_date_off" + where + "1").isValid());
        QVERIFY(!f.scalar("select nakaz_nom0" + where + "1").isValid());
        QCOMPARE(f.scalar("select stan_zapisi" + where + "2").toString().trimmed(), QStringLiteral("2"));
        QCOMPARE(f.scalar("select stan_zapisi" + where + "3").toString().trimmed(), QStringLiteral("2"));
        QCOMPARE(CorrectStatusAfterReturn(*f.db, w), int(wsAbsent));
        QCOMPARE(f.scalar("select dic_stan_zapisi_id from reg_kadr_pd where reg_kadr_pd_id = 10").toInt(), int(wsAbsent));
        // nothing chosen: nothing written
        QCOMPARE(ReturnDismissedPosts(*f.db, w, {}), 0);
    }

    void surnamesGarbledAfterABackup()
    {
        const TWorkerKey a = f.addWorker(21, QStringLiteral("Кам'янська Ольга Іллівна"));
        f.exec("update reg_kadr_pd set imya = 'Ольга', pobatkovi = 'Іллівна' where reg_kadr_pd_id = 21");
        const TWorkerKey b = f.addWorker(22, QStringLiteral("Ґалаґан Ігор Євгенович"));
        f.exec("update reg_kadr_pd set imya = 'Ігор', pobatkovi = 'Євгенович' where reg_kadr_pd_id = 22");
        f.addWorker(23, QStringLiteral("Шевченко Тарас Григорович"));

        const QString backup = BackupIntoArchive(*f.db, QStringLiteral("before-surnames"));
        QVERIFY(QFileInfo(backup).size() > 0);
        QCOMPARE(QFileInfo(backup).absolutePath(), QDir(archiveFolder()).absolutePath());
        {
            // an ordinary user of a database on this computer, whose roles need not reach every
            // table, backs it up all the same: the file is copied as its administrator
            db::ConnectParams clerk = f.db->params();
            clerk.user = QStringLiteral("REGISTER_CLERK");
            clerk.password = QStringLiteral("clerk-pw");
            db::Database asClerk(clerk);
            asClerk.attach();
            const QString clerkBackup = BackupIntoArchive(asClerk, QStringLiteral("before-surnames-clerk"));
            QVERIFY(QFileInfo(clerkBackup).size() > 0);
        }

        QCOMPARE(GarbleSurnames(*f.db, {a, b}), 2);
        const QString garbled = AnonymizeSurname(QStringLiteral("Кам'янська"));
        QVERIFY(garbled != QStringLiteral("Кам'янська"));
        QCOMPARE(f.scalar("select prizvische from reg_kadr_pd where reg_kadr_pd_id = 21").toString(), garbled);
        QCOMPARE(f.scalar("select fio from reg_kadr_pd where reg_kadr_pd_id = 21").toString(), garbled + QStringLiteral(" О.І."));
        QCOMPARE(f.scalar("select prizvische from reg_kadr_pd where reg_kadr_pd_id = 22").toString(),
                 AnonymizeSurname(QStringLiteral("Ґалаґан")));
        QCOMPARE(f.scalar("select prizvische from reg_kadr_pd where reg_kadr_pd_id = 23").toString(), QStringLiteral("Шевченко"));
    }

    // A failure half-way leaves every surname as it was.
    void garblingIsAllOrNothing()
    {
        const TWorkerKey c = f.addWorker(31, QStringLiteral("Дерев'янко Іван Петрович"));
        const TWorkerKey d = f.addWorker(32, QStringLiteral("Солов'їв Петро Іванович"));
        f.exec("create exception e_test_refused 'refused'");
        f.exec("create trigger t_test_refuse for reg_kadr_pd before update as begin "
               "if (new.reg_kadr_pd_id = 32 and new.prizvische <> old.prizvische) then exception e_test_refused; end");
        QVERIFY_THROWS_EXCEPTION(db::DbError, GarbleSurnames(*f.db, {c, d}));
        QCOMPARE(f.scalar("select prizvische from reg_kadr_pd where reg_kadr_pd_id = 31").toString(),
                 QStringLiteral("Дерев'янко"));
        f.exec("drop trigger t_test_refuse");
    }
};

VC_TEST_GUILESS_MAIN(TestRegisterCommands)
#include "tst_register_commands.moc"

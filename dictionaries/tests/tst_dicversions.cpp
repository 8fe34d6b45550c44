// Reference versions of the dictionaries: a script newer than the stored version runs and its
// version is stored, an older one does not run, a failing one leaves its dictionary as it was
// and is reported, only line 1 is a header; SYSDBA and a user of a local file may run them, and a
// user of a server database without the administrator role is refused before anything runs.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/tests/support/FirebirdServer.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/TestPaths.h"
#include "dictionaries/AdminRights.h"
#include "dictionaries/DicVersions.h"
#include "dictionaries/tests/DictFixture.h"

#include <QTest>

using namespace vc;
using namespace vc::dictionaries;
using vc::test::execOn;
using vc::test::scalarOn;

class TstDicVersions : public QObject {
    Q_OBJECT
    QTemporaryDir home;
    QTemporaryDir folder;

    void write(const QString& name, const QByteArray& text) { test::writeScript(folder.path(), name, text); }

    struct Db {
        test::SchemaDatabase schema;
        db::Database db;
        explicit Db(const QString& role) {
            if (!role.isEmpty()) {
                test::attachAsAdministrator(db, schema.params());
            } else {
                db.setParams(schema.params());
                db.attach();
            }
        }
    };

    static void prepare(db::Database& db) {
        execOn(db, "update dic_tables set version = 2 where nazva in ('DIC_STAN_ZAPISI', 'DIC_TIP_VIDP', 'DIC_KZOT')");
    }

private slots:
    void initTestCase() {
        qputenv("VELLUMCARE_HOME", QFile::encodeName(home.path()));
        // Newer than the database (2): runs.
        write("dic_stan_zapisi.sql",
              "DIC_VERSION = 3#\r\n"
              "UPDATE OR INSERT INTO DIC_STAN_ZAPISI (DIC_STAN_ZAPISI_ID, NAZVA, NAZVA3) VALUES (98, 'кандидати (еталон)', "
              "'кандидати') MATCHING (DIC_STAN_ZAPISI_ID)#\r\n");
        // Older than the database: does not run.
        write("dic_tip_vidp.sql", "DIC_VERSION = 1#\r\nINSERT INTO DIC_TIP_VIDP (DIC_TIP_VIDP_ID, NAZVA) VALUES (98, 'стара')#\r\n");
        // Newer but failing in its second statement: nothing of it stays.
        write("dic_kzot.sql", "DIC_VERSION=4#\r\nINSERT INTO DIC_KZOT (DIC_KZOT_ID, NAZVA) VALUES (98, 'ст. 36 п. 1')#\r\n"
                              "INSERT INTO NO_SUCH_TABLE VALUES (1)#\r\n");
        // A header in line 3 is no header.
        write("dic_vidom_rob.sql", "-- reference\r\n\r\nDIC_VERSION = 9#\r\nINSERT INTO DIC_VIDOM_ROB (DIC_VIDOM_ROB_ID, NAZVA) VALUES (98, 'x')#\r\n");
    }

    void headerLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("version");
        QTest::newRow("plain") << "DIC_VERSION = 12#" << 12;
        QTest::newRow("no blanks") << "DIC_VERSION=7#" << 7;
        QTest::newRow("surrounding blanks") << "  DIC_VERSION = 7#  " << 7;
        QTest::newRow("blank before #") << "DIC_VERSION = 7 #" << -1;
        QTest::newRow("lower case") << "dic_version = 7#" << -1;
        QTest::newRow("cut at 80") << QString(78, ' ') + "DIC_VERSION = 7#" << -1;
    }
    void headerLine() {
        QFETCH(QString, line);
        QFETCH(int, version);
        QCOMPARE(TDicVersions::HeaderVersion(line), version);
    }

    void onlyLineOneIsTheHeader() {
        QCOMPARE(TDicVersions::ScriptVersion(folder.filePath("dic_stan_zapisi.sql")), 3);
        QCOMPARE(TDicVersions::ScriptVersion(folder.filePath("dic_vidom_rob.sql")), 0);
    }

    void newerScriptsRunOlderDoNotFailingOnesAreReported() {
        Db admin("POWERADMIN");
        QVERIFY2(IsDictionaryAdministrator(admin.db), "the test connection lacks the administrator role");
        prepare(admin.db);
        TDicVersions v(admin.db, folder.path());
        QVERIFY(v.IsNeedUpdate());
        QVERIFY(v.Find("dic_stan_zapisi")->needUpdate);
        QVERIFY(v.Find("dic_kzot")->needUpdate);
        QVERIFY(!v.Find("dic_tip_vidp")->needUpdate);
        QVERIFY(!v.Find("dic_vidom_rob")->needUpdate);
        QVERIFY(!v.Execute(false));
        // The newer script ran and its version is stored.
        QCOMPARE(scalarOn(admin.db, "select nazva from dic_stan_zapisi where dic_stan_zapisi_id = 98").toString(),
                 QStringLiteral("кандидати (еталон)"));
        QCOMPARE(scalarOn(admin.db, "select version from dic_tables where nazva = 'DIC_STAN_ZAPISI'").toInt(), 3);
        // The older one did not run.
        QCOMPARE(scalarOn(admin.db, "select count(*) from dic_tip_vidp where dic_tip_vidp_id = 98").toInt(), 0);
        QCOMPARE(scalarOn(admin.db, "select version from dic_tables where nazva = 'DIC_TIP_VIDP'").toInt(), 2);
        // The failing one left nothing and kept its version; it is reported.
        QCOMPARE(scalarOn(admin.db, "select count(*) from dic_kzot where dic_kzot_id = 98").toInt(), 0);
        QCOMPARE(scalarOn(admin.db, "select version from dic_tables where nazva = 'DIC_KZOT'").toInt(), 2);
        QVERIFY2(v.ErrorList().contains(v.Find("dic_kzot")->description), qPrintable(v.ErrorList()));
        QCOMPARE(v.ChangedDictionaries(), QStringList{"DIC_STAN_ZAPISI"});
        // A script marked by hand whose header is not in line 1 runs its header line as SQL and fails.
        v.Mark({"dic_vidom_rob"});
        QVERIFY(!v.Execute(false));
        QCOMPARE(scalarOn(admin.db, "select count(*) from dic_vidom_rob where dic_vidom_rob_id = 98").toInt(), 0);
    }

    // The changed dictionaries go to the correction in reference mode: a local twin of a
    // reference record is merged into it (its references moved), an unused local record is
    // removed, an unused reference record stays; the protocol lists the local records only.
    void changedDictionariesAreCorrectedAgainstTheReference() {
        QTemporaryDir own;
        QFile script(own.filePath("dic_spec.sql"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("\xEF\xBB\xBF"
                     "DIC_VERSION = 5#\r\n"
                     "UPDATE OR INSERT INTO DIC_SPEC (DIC_SPEC_ID, NAZVA) VALUES (999990001, 'Кардіологія') MATCHING (DIC_SPEC_ID)#\r\n"
                     "UPDATE OR INSERT INTO DIC_SPEC (DIC_SPEC_ID, NAZVA) VALUES (999990002, 'Нова спеціальність') MATCHING (DIC_SPEC_ID)#\r\n");
        script.close();
        Db admin("POWERADMIN");
        execOn(admin.db, "update dic_tables set cor_prefix = 99999 where nazva = 'DIC_SPEC'");
        execOn(admin.db, "insert into dic_spec (dic_spec_id, nazva) values (345450001, '  Кардіологія ')");
        execOn(admin.db, "insert into dic_spec (dic_spec_id, nazva) values (345450002, 'Стара місцева')");
        execOn(admin.db, "insert into dic_dolgnost (k4_prof, nazva, dic_spec_id) values (345450100, 'Лікар-кардіолог', 345450001)");
        TDicVersions v(admin.db, own.path());
        QVERIFY(v.IsNeedUpdate());
        QVERIFY2(v.Execute(false), qPrintable(v.ErrorList()));
        QCOMPARE(scalarOn(admin.db, "select dic_spec_id from dic_dolgnost where k4_prof = 345450100").toLongLong(), 999990001LL);
        QCOMPARE(scalarOn(admin.db, "select count(*) from dic_spec where dic_spec_id in (345450001, 345450002)").toInt(), 0);
        QCOMPARE(scalarOn(admin.db, "select count(*) from dic_spec where dic_spec_id in (999990001, 999990002)").toInt(), 2);
        const QList<TCorrectionSheet> sheets = v.CorrectionSheets();
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets[0].table, QStringLiteral("DIC_SPEC"));
        QStringList listed;
        for (const TCorrectionRow& r : sheets[0].rows) {
            QVERIFY(r.failure.isEmpty());
            listed << QString::number(r.key.last()) + (r.removed ? QStringLiteral(" +") : QString());
        }
        listed.sort();
        QCOMPARE(listed, (QStringList{"345450001 +", "345450002 +"}));
    }

    // A database the creation scripts make holds every reference version already (nothing is
    // offered at its first log-on); one of an older release, whose versions are behind, gets
    // the shipped scripts run.
    void theShippedScriptsRunOnAFreshDatabase() {
        Db admin("POWERADMIN");
        TDicVersions fresh(admin.db, QDir(test::sourceDir()).filePath("update"));
        QVERIFY(!fresh.Directories().isEmpty());
        QVERIFY(!fresh.IsNeedUpdate());
        QCOMPARE(scalarOn(admin.db, "select nazva3 from dic_stan_zapisi where dic_stan_zapisi_id = 5").toString(),
                 QStringLiteral("тимчасово відсутні без ставки"));
        execOn(admin.db, "update dic_tables set version = 0");
        execOn(admin.db, "update dic_stan_zapisi set nazva3 = 'тимч. відсутні зовн. сумісники' where dic_stan_zapisi_id = 5");
        TDicVersions v(admin.db, QDir(test::sourceDir()).filePath("update"));
        QVERIFY(v.IsNeedUpdate());
        QVERIFY2(v.Execute(false), qPrintable(v.ErrorList()));
        for (const TDirectoryVersion& d : v.Directories())
            QCOMPARE(scalarOn(admin.db, "select version from dic_tables where nazva = upper(:n)", {{"n", d.name}}).toInt(), d.versionNew);
        QCOMPARE(scalarOn(admin.db, "select nazva3 from dic_stan_zapisi where dic_stan_zapisi_id = 5").toString(),
                 QStringLiteral("тимчасово відсутні без ставки"));
        // Nothing is newer afterwards.
        TDicVersions again(admin.db, QDir(test::sourceDir()).filePath("update"));
        QVERIFY(!again.IsNeedUpdate());
    }

    // Two passes. The first secures the database once: a script that commits part of its work
    // and then fails has the copy put back, which also undoes the scripts run before it; the
    // second pass runs the others again, each secured on its own, without the failed one. The
    // script before the failure inserts (not "update or insert"): only after the copy was put
    // back can it run a second time.
    void aFailureUndoesItsPassAndTheOthersRunAgain() {
        QTemporaryDir own;
        const auto put = [&](const char* name, const QByteArray& text) {
            test::writeScript(own.path(), QString::fromLatin1(name), text);
        };
        put("dic_gitlo.sql", "DIC_VERSION = 3#\r\nINSERT INTO DIC_GITLO (DIC_GITLO_ID, NAZVA) VALUES (97, 'Гуртожиток')#\r\n");
        put("dic_kzot.sql", "DIC_VERSION = 3#\r\nINSERT INTO DIC_KZOT (DIC_KZOT_ID, NAZVA) VALUES (97, 'ст. 40 п. 1')#\r\n"
                            "COMMIT#\r\nINSERT INTO NO_SUCH_TABLE VALUES (1)#\r\n");
        put("dic_stan_zapisi.sql", "DIC_VERSION = 3#\r\nUPDATE OR INSERT INTO DIC_STAN_ZAPISI (DIC_STAN_ZAPISI_ID, NAZVA3) "
                                   "VALUES (97, 'стажисти') MATCHING (DIC_STAN_ZAPISI_ID)#\r\n");
        // The services' copy, its steps written down.
        struct Recorded : ISafetyCopy {
            TServicesSafetyCopy real;
            QStringList steps;
            Recorded(db::Database& db, const QString& file) : real(db, file) {}
            void Take() override { steps << "take"; real.Take(); }
            void PutBack() override { steps << "put back"; real.PutBack(); }
            QString Location() const override { return real.Location(); }
            void Discard() override { real.Discard(); }
        };
        Db admin("POWERADMIN");
        auto copy = std::make_shared<Recorded>(admin.db, own.filePath("safety.fbk"));
        TDicVersions v(admin.db, own.path());
        v.SetSafetyCopy(copy);
        QVERIFY(v.IsNeedUpdate());
        QVERIFY(!v.Execute(false));
        QCOMPARE(copy->steps, (QStringList{"take", "put back", "take", "take"}));
        QCOMPARE(scalarOn(admin.db, "select nazva from dic_gitlo where dic_gitlo_id = 97").toString(), QStringLiteral("Гуртожиток"));
        QCOMPARE(scalarOn(admin.db, "select nazva3 from dic_stan_zapisi where dic_stan_zapisi_id = 97").toString(), QStringLiteral("стажисти"));
        QCOMPARE(scalarOn(admin.db, "select count(*) from dic_kzot where dic_kzot_id = 97").toInt(), 0);
        QCOMPARE(scalarOn(admin.db, "select version from dic_tables where nazva = 'DIC_GITLO'").toInt(), 3);
        QCOMPARE(scalarOn(admin.db, "select version from dic_tables where nazva = 'DIC_STAN_ZAPISI'").toInt(), 3);
        QCOMPARE(scalarOn(admin.db, "select version from dic_tables where nazva = 'DIC_KZOT'").toInt(), 0);
        QVERIFY2(v.ErrorList().contains(v.Find("dic_kzot")->description), qPrintable(v.ErrorList()));
        QCOMPARE(v.ChangedDictionaries(), (QStringList{"DIC_GITLO", "DIC_STAN_ZAPISI"}));
        QVERIFY2(!QFile::exists(own.filePath("safety.fbk")), "the copy outlived the run");
    }

    // A copy that cannot be taken keeps the script from running, and the user is told; a copy
    // that cannot be put back stops the run and names the file that keeps it.
    void copiesThatFailAreTold_data() {
        QTest::addColumn<bool>("takeFails");
        QTest::newRow("taking") << true;
        QTest::newRow("putting back") << false;
    }
    void copiesThatFailAreTold() {
        QFETCH(bool, takeFails);
        struct Failing : ISafetyCopy {
            bool takeFails = false;
            void Take() override {
                if (takeFails)
                    throw std::runtime_error("disk full");
            }
            void PutBack() override { throw std::runtime_error("database in use"); }
            QString Location() const override { return QStringLiteral("/archive/copy.fbk"); }
            void Discard() override {}
        };
        auto copy = std::make_shared<Failing>();
        copy->takeFails = takeFails;
        Db admin("POWERADMIN");
        prepare(admin.db);
        TDicVersions v(admin.db, folder.path());
        v.SetSafetyCopy(copy);
        QVERIFY(v.IsNeedUpdate());
        QVERIFY(!v.Execute(false));
        if (takeFails) {
            QVERIFY2(v.ErrorList().contains("disk full"), qPrintable(v.ErrorList()));
            // Unsecured, nothing ran.
            QCOMPARE(scalarOn(admin.db, "select count(*) from dic_stan_zapisi where dic_stan_zapisi_id = 98").toInt(), 0);
        } else {
            QVERIFY2(v.ErrorList().contains("database in use"), qPrintable(v.ErrorList()));
            QVERIFY2(v.ErrorList().contains("/archive/copy.fbk"), qPrintable(v.ErrorList()));
            // No second pass after a copy that was not put back.
            QVERIFY(!v.Find("dic_stan_zapisi")->processed);
        }
        QCOMPARE(scalarOn(admin.db, "select version from dic_tables where nazva = 'DIC_STAN_ZAPISI'").toInt(), 2);
    }

    // On a server the copy is written by the server beside the database and put back there.
    void theCopyOnAServer() {
        test::FirebirdServer server;
        VC_START_FIREBIRD_SERVER(server);
        const QString path = server.dataPath("dictionaries.fdb");
        QVERIFY(QFile::copy(test::SchemaDatabase::templatePath(), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
        db::Database remote;
        test::attachAsAdministrator(remote, server.connectParams(path));
        QVERIFY(remote.isRemote());
        QVERIFY(IsDictionaryAdministrator(remote));
        QTemporaryDir own;
        const auto put = [&](const char* name, const QByteArray& text) {
            test::writeScript(own.path(), QString::fromLatin1(name), text);
        };
        put("dic_kzot.sql", "DIC_VERSION = 3#\r\nINSERT INTO DIC_KZOT (DIC_KZOT_ID, NAZVA) VALUES (94, 'ст. 41')#\r\n"
                            "COMMIT#\r\nINSERT INTO NO_SUCH_TABLE VALUES (1)#\r\n");
        put("dic_mova.sql", "DIC_VERSION = 3#\r\nINSERT INTO DIC_MOVA (DIC_MOVA_ID, NAZVA) VALUES (94, 'румунська')#\r\n");
        auto copy = std::make_shared<TServicesSafetyCopy>(remote, own.filePath("never-used.fbk"));
        TDicVersions v(remote, own.path());
        v.SetSafetyCopy(copy);
        QVERIFY(v.IsNeedUpdate());
        QVERIFY(!v.Execute(false));
        QVERIFY2(v.ErrorList().contains(v.Find("dic_kzot")->description), qPrintable(v.ErrorList()));
        QCOMPARE(copy->Location(), path + ".dic_safety.fbk");
        QVERIFY(QFile::exists(copy->Location()));
        QVERIFY(!QFile::exists(own.filePath("never-used.fbk")));
        QCOMPARE(scalarOn(remote, "select count(*) from dic_kzot where dic_kzot_id = 94").toInt(), 0);
        QCOMPARE(scalarOn(remote, "select nazva from dic_mova where dic_mova_id = 94").toString(), QStringLiteral("румунська"));
        remote.detach();
    }

    // SYSDBA without a role and any user of a local file may run the scripts (the latter on the
    // file administrator's attachment); on a server a user who is neither SYSDBA nor holds the
    // administrator role is refused before anything runs.
    void whoMayRunTheScripts() {
        {
            Db sysdba{QString()};
            QCOMPARE(sysdba.db.params().user, QStringLiteral("SYSDBA"));
            QVERIFY(MayStandardiseDictionaries(sysdba.db));
            QVERIFY(!LocalStandardisationAttachment(sysdba.db));
            prepare(sysdba.db);
            TDicVersions v(sysdba.db, folder.path());
            QVERIFY(v.IsNeedUpdate());
            v.Execute(false);
            QVERIFY2(!v.ErrorList().contains(StandardisationRefusedText()), qPrintable(v.ErrorList()));
            QCOMPARE(scalarOn(sysdba.db, "select count(*) from dic_stan_zapisi where dic_stan_zapisi_id = 98").toInt(), 1);
            QCOMPARE(scalarOn(sysdba.db, "select version from dic_tables where nazva = 'DIC_STAN_ZAPISI'").toInt(), 3);

            db::ConnectParams p = sysdba.db.params();
            p.user = QStringLiteral("CLERK");
            db::Database clerk(p);
            clerk.attach();
            QVERIFY(MayStandardiseDictionaries(clerk));
            const std::unique_ptr<db::Database> admin = LocalStandardisationAttachment(clerk);
            QVERIFY(admin);
            QCOMPARE(scalarOn(*admin, "select current_user from rdb$database").toString().trimmed(), QStringLiteral("SYSDBA"));
        }

        test::FirebirdServer server;
        VC_START_FIREBIRD_SERVER(server);
        const QString path = server.dataPath("refused.fdb");
        QVERIFY(QFile::copy(test::SchemaDatabase::templatePath(), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
        db::Services admin(server.serviceParams());
        db::ServiceUser clerk;
        clerk.name = QStringLiteral("CLERK");
        admin.addUser(clerk, QStringLiteral("Мар'яна-1"));
        {
            db::Database sysdba(server.connectParams(path));
            sysdba.attach();
            QVERIFY(MayStandardiseDictionaries(sysdba));
            QVERIFY(!LocalStandardisationAttachment(sysdba));
            prepare(sysdba);
            execOn(sysdba, "grant select on dic_tables to CLERK");
        }
        db::ConnectParams cp = server.connectParams(path);
        cp.user = QStringLiteral("CLERK");
        cp.password = QStringLiteral("Мар'яна-1");
        db::Database user(cp);
        user.attach();
        QVERIFY(!MayStandardiseDictionaries(user));
        QVERIFY(!LocalStandardisationAttachment(user));
        TDicVersions v(user, folder.path());
        QVERIFY(v.IsNeedUpdate());
        QVERIFY(!v.Execute(false));
        QCOMPARE(v.ErrorList(), QStringLiteral("Приведення довідників до еталонного вигляду дозволено лише користувачу SYSDBA"));
        user.detach();
        db::Database sysdba(server.connectParams(path));
        sysdba.attach();
        QCOMPARE(scalarOn(sysdba, "select count(*) from dic_stan_zapisi where dic_stan_zapisi_id = 98").toInt(), 0);
        QCOMPARE(scalarOn(sysdba, "select version from dic_tables where nazva = 'DIC_STAN_ZAPISI'").toInt(), 2);
    }
};

VC_TEST_GUILESS_MAIN(TstDicVersions)
#include "tst_dicversions.moc"

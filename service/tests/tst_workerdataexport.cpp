// The worker data export database: workers of two institutions with the same number kept apart
// (the institution's key is part of the copy's key), phones joined, dismissed workers left out;
// a second run rewrites only what changed and removes what is gone; a failed run keeps the export
// database and the last export date as they were; the password kept out of the settings file in a
// file only the user may read; when an export is due.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/tests/support/TestDatabase.h"
#include "service/exchange/WorkerDataExport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;
using namespace vc::service;

class TestWorkerDataExport : public QObject {
    Q_OBJECT
    QTemporaryDir home;
    std::unique_ptr<test::SchemaDatabase> sourceFile;
    std::unique_ptr<test::ScratchDatabase> targetFile;
    std::unique_ptr<db::Database> source, target;

    TWorkerExportSettings settings() const
    {
        TWorkerExportSettings s;
        s.database = targetFile->path();
        s.password = QStringLiteral("Секрет обміну");
        return s;
    }
    QList<QVariantList> workers()
    {
        return test::SelectRows(*target, QStringLiteral("select nom_ustan, worker, lastname, phones, updatedate from WORKERS order by nom_ustan, worker"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        source = test::AttachSchema(home, sourceFile);
        target = test::AttachScratch(targetFile);
        for (const QString& ddl : WorkerExportDatabaseDdl())
            test::ExecuteCommitted(*target, ddl);
        for (int u : {1, 2})
            test::ExecuteCommitted(*source, QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, povna_nazva) "
                                                           "values (1, 1, 1, :u, 'Лікарня')"),
                                   {{QStringLiteral("u"), u}});
        const struct {
            int u, id, status;
            const char* surname;
        } rows[] = {{1, 1, 1, "Кам'янська"}, {2, 1, 1, "Бойко"}, {1, 2, 9, "Звільнений"}};
        for (const auto& r : rows)
            test::ExecuteCommitted(*source, QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                                           "prizvische, imya, fio, tab_nom, dic_stan_zapisi_id, tel, tel_mob, tel_rab1, tel_rab2) "
                                                           "values (1, 1, 1, :u, :id, :s, 'Олена', :s, :id, :st, '067 111', ' - ', '', '044 222')"),
                                   {{QStringLiteral("u"), r.u}, {QStringLiteral("id"), r.id}, {QStringLiteral("st"), r.status},
                                    {QStringLiteral("s"), QString::fromUtf8(r.surname)}});
    }

    void copiedAndKeptInStep()
    {
        TWorkerDataExport e(*source, settings());
        QVERIFY2(e.ExportData(QDate(2024, 6, 3)), qPrintable(e.LastError()));
        auto rows = workers();
        QCOMPARE(rows.size(), 2); // the same number in two institutions; the dismissed one left out
        QCOMPARE(rows[0][2].toString(), QStringLiteral("Кам'янська"));
        QCOMPARE(rows[1][2].toString(), QStringLiteral("Бойко"));
        QCOMPARE(rows[0][3].toString(), QStringLiteral("067 111, 044 222"));
        const QDateTime firstTime = rows[0][4].toDateTime();
        QTest::qWait(20);
        // one changed, one dismissed: only the change written, the dismissed removed
        test::ExecuteCommitted(*source, QStringLiteral("update reg_kadr_pd set prizvische = 'Бойко-Нова' where nom_ustan = 2 and reg_kadr_pd_id = 1"));
        test::ExecuteCommitted(*source, QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 9 where nom_ustan = 1 and reg_kadr_pd_id = 1"));
        TWorkerDataExport again(*source, TWorkerExportSettings::Load());
        QCOMPARE(again.Settings().password, QStringLiteral("Секрет обміну"));
        QVERIFY2(again.ExportData(QDate(2024, 6, 4)), qPrintable(again.LastError()));
        QCOMPARE(again.Written().value(QStringLiteral("WORKERS")), 1);
        QCOMPARE(again.Removed().value(QStringLiteral("WORKERS")), 1);
        QCOMPARE(again.Written().value(QStringLiteral("MEDTYPES")), 0); // unchanged dictionaries are not rewritten
        rows = workers();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][2].toString(), QStringLiteral("Бойко-Нова"));
        QVERIFY(rows[0][4].toDateTime() > firstTime);
        test::ExecuteCommitted(*source, QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 1 where nom_ustan = 1 and reg_kadr_pd_id = 1"));

        // the settings: no password in the settings file; the password's file is the user's alone
        QFile ini(home.filePath(QStringLiteral("export.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray text = ini.readAll();
        QVERIFY(!text.contains("password") && !text.contains(QStringLiteral("Секрет").toUtf8()));
        QVERIFY(text.contains("2024-06-04"));
        QCOMPARE(QFile::permissions(home.filePath(QStringLiteral("export.key"))) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFileDevice::Permissions());
    }

    // A table the export database lacks: nothing of the run is kept, the date stays.
    void failedRunKeepsTheCopy()
    {
        const auto before = test::SelectRows(*target, QStringLiteral("select medtype, name, updatedate from MEDTYPES order by medtype"));
        test::ExecuteCommitted(*source, QStringLiteral("update dic_med_prac set nazva = nazva || ' змінено'"));
        target->detach(); // its reads of the table would keep it in use
        {
            db::Database admin(targetFile->params());
            admin.attach();
            test::ExecuteCommitted(admin, QStringLiteral("drop table WORKERS"));
        }
        target->attach();
        TWorkerDataExport e(*source, TWorkerExportSettings::Load());
        QVERIFY(!e.ExportData(QDate(2024, 6, 10)));
        QVERIFY2(e.LastError().contains(QStringLiteral("WORKERS")), qPrintable(e.LastError()));
        QCOMPARE(test::SelectRows(*target, QStringLiteral("select medtype, name, updatedate from MEDTYPES order by medtype")), before);
        QCOMPARE(TWorkerExportSettings::Load().exportDate, QDate(2024, 6, 4));

        TWorkerExportSettings nowhere = settings();
        nowhere.database = home.filePath(QStringLiteral("no-such.fdb"));
        TWorkerDataExport none(*source, nowhere);
        QVERIFY(!none.ExportData());
        QCOMPARE(none.LastError(), QStringLiteral("Відсутне з'єднання з базою. Перевірте параметри та спробуйте ще раз."));
    }

    void due()
    {
        TWorkerExportSettings s;
        QVERIFY(NeedWorkerExport(s, QDate(2024, 6, 3))); // never exported
        s.exportDate = QDate(2024, 6, 1);
        s.period = TExportPeriod::epDays;
        s.days = 14;
        QVERIFY(!NeedWorkerExport(s, QDate(2024, 6, 15)));
        QVERIFY(NeedWorkerExport(s, QDate(2024, 6, 16)));
        s.period = TExportPeriod::epWeek;
        QVERIFY(!NeedWorkerExport(s, QDate(2024, 6, 8)));
        QVERIFY(NeedWorkerExport(s, QDate(2024, 6, 9)));
        s.period = TExportPeriod::epDay;
        QVERIFY(!NeedWorkerExport(s, QDate(2024, 6, 1)));
        QVERIFY(NeedWorkerExport(s, QDate(2024, 6, 2)));
        QCOMPARE(JoinPhones({QStringLiteral("067 111"), QStringLiteral(" - "), QString(), QStringLiteral("044 222")}), QStringLiteral("067 111, 044 222"));
    }
};

VC_TEST_GUILESS_MAIN(TestWorkerDataExport)
#include "tst_workerdataexport.moc"

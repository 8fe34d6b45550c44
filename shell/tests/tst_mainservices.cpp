// The main window's services: the text descramble, the report tables, the restore from an
// archive, the archive progress, and the choice of the institution last used.
#include "core/tests/support/TestMain.h"
#include "core/data/MemoryTable.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/WorkFolderTest.h"
#include "shell/mainwindow/MainServices.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/startup/LogOn.h"
#include "shell/widgets/WaitForm.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;

class TstMainServices : public test::WorkFolderTest {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(useWorkFolder()); }

    void descramble_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("one character") << "A" << QString(QChar('A' ^ 1));
        QTest::newRow("two characters") << "AB" << (QString(QChar('A' ^ 2)) + QChar('B' ^ 1));
    }
    void descramble()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(DescrambleString(text), expected);
    }
    void descrambleIsItsOwnInverse()
    {
        for (const QString& text : {QStringLiteral("Мар'яна"), QStringLiteral("Кам'янець-Подільський"), QStringLiteral("masterkey")})
            QCOMPARE(DescrambleString(DescrambleString(text)), text);
    }

    void reportTables()
    {
        QCOMPARE(MemoryTableNames().size(), 123);
        QCOMPARE(QSet<QString>(MemoryTableNames().begin(), MemoryTableNames().end()).size(), 123);
        QCOMPARE(ReportRowTableNames().size(), 34);
        for (const QString& name : ReportRowTableNames())
            QVERIFY2(MemoryTableNames().contains(name), qPrintable(name));
        TReportTables tables;
        QVERIFY(tables.Table(QStringLiteral("jvMD0")));
        QCOMPARE(tables.Table(QStringLiteral("jvMD0"))->fieldCount(), 0);
        QVERIFY(!tables.Table(QStringLiteral("jvMD999")));
    }

    void restoreFromArchive_data()
    {
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("closeOnFailure");
        QTest::addColumn<bool>("closes");
        QTest::newRow("fails, close") << false << true << true;
        QTest::newRow("fails, stay") << false << false << false;
        QTest::newRow("succeeds") << true << true << false;
    }
    void restoreFromArchive()
    {
        QFETCH(bool, restored);
        QFETCH(bool, closeOnFailure);
        QFETCH(bool, closes);
        TFMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // a restore run from the emergency repair: the log-on's repair state
        SetRepairRestartState(2);
        SetRestoreDatabaseRoutine([=] { return restored; });
        Un_Rar(closeOnFailure);
        QCOMPARE(!w.isVisible(), closes);
        QCOMPARE(RepairRestartState(), closes ? 2 : 1);
        SetRestoreDatabaseRoutine({});
        SetRepairRestartState(0);
    }

    void archiveProgress()
    {
        TWaitForm* wait = TWaitForm::Instance();
        wait->SetProgressCount(1);
        NewArcProgressCallback(nullptr, 200, 50);
        QCOMPARE(wait->Maximum(1), 200);
        const qint64 big = qint64(1) << 40; // archives beyond the int range still progress
        NewArcProgressCallback(nullptr, big, big / 2);
        QVERIFY(wait->Maximum(1) > 0);
        TWaitForm::DestroyInstance();
    }

    void lastInstitution_data()
    {
        QTest::addColumn<QStringList>("position"); // obl_u, grp_u, ter_u, nom_u; empty: not written
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("name");
        QTest::newRow("no position: three institutions") << QStringList{} << false << "";
        QTest::newRow("region with one") << QStringList{"R2"} << true << "Кам'янець-Подільська лікарня";
        QTest::newRow("region with two") << QStringList{"R1"} << false << "";
        QTest::newRow("full key") << QStringList{"R1", "1", "1", "2"} << true << "Лікарня Мар'яни";
        QTest::newRow("not a number stops the reading") << QStringList{"R2", "x", "1", "9"} << true << "Кам'янець-Подільська лікарня";
        QTest::newRow("nothing matches") << QStringList{"R1", "1", "1", "77"} << false << "";
    }
    void lastInstitution()
    {
        QFETCH(QStringList, position);
        QFETCH(bool, found);
        QFETCH(QString, name);
        test::SchemaDatabase schema;
        TVellData data;
        data.pFIBDatabase().setParams(schema.params());
        data.pFIBDatabase().attach();
        QList<int> regions;
        {
            db::Transaction tr(data.pFIBDatabase());
            db::Query q(data.pFIBDatabase(), tr);
            q.prepare(QStringLiteral("select first 2 dic_oblast_id from dic_oblast order by dic_oblast_id"));
            q.execute();
            while (q.next())
                regions << q.value(0).toInt();
            if (regions.size() < 2)
                QSKIP("the schema database has fewer than two regions");
            db::Query ins(data.pFIBDatabase(), tr);
            ins.prepare(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, povna_nazva, "
                                       "nazva_obl, nazva_grp, nazva_ter) values (:r, :g, :t, :n, :name, 'Область', "
                                       "'Група', 'Територія')"));
            const struct {
                int region, no;
                const char* name;
            } rows[] = {{regions[0], 1, "Перша лікарня"}, {regions[0], 2, "Лікарня Мар'яни"},
                        {regions[1], 1, "Кам'янець-Подільська лікарня"}};
            for (const auto& r : rows) {
                ins.setParam(QStringLiteral("r"), r.region);
                ins.setParam(QStringLiteral("g"), 1);
                ins.setParam(QStringLiteral("t"), 1);
                ins.setParam(QStringLiteral("n"), r.no);
                ins.setParam(QStringLiteral("name"), QString::fromUtf8(r.name));
                ins.execute();
            }
            tr.commit();
        }
        QFile::remove(workFilePath(QStringLiteral("position.ini")));
        IniFile ini(workFilePath(QStringLiteral("position.ini")));
        const char* keys[] = {"obl_u", "grp_u", "ter_u", "nom_u"};
        for (int i = 0; i < position.size(); ++i) {
            QString v = position[i];
            v.replace(QStringLiteral("R1"), QString::number(regions[0])).replace(QStringLiteral("R2"), QString::number(regions[1]));
            ini.writeString(QStringLiteral("LastUstan"), QString::fromLatin1(keys[i]), v);
        }

        RegisterState::instance().Reset();
        RegisterState::instance().CurrentInstitution = {-5, -5, -5, -5};
        QCOMPARE(SelectLastInstitution(), found);
        if (found) {
            QCOMPARE(RegisterState::instance().CurrentInstitutionName, name);
            QCOMPARE(RegisterState::instance().SelectedTerritoryName, QStringLiteral("Територія"));
        } else {
            QCOMPARE(RegisterState::instance().CurrentInstitution.Region, -5); // unchanged
        }
    }
};

VC_TEST_MAIN(TstMainServices)
#include "tst_mainservices.moc"

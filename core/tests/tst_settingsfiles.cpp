#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/ProgramTuning.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsFiles.h"
#include "core/tests/support/TestDatabase.h"

#include <QHostInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using vc::IniFile;

namespace {

QByteArray bytesOfSettingsfiles(const QString &fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFileSettingsfiles(const QString &fileName, const QByteArray &bytes) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(fileName));
}

QString path(const char *name) { return vc::workFilePath(QString::fromLatin1(name)); }

struct Progress : vc::LayoutSplitProgress {
    QStringList calls;
    void begin(const QString &caption, int total) override { calls << caption + QStringLiteral("/%1").arg(total); }
    void step() override { calls << QStringLiteral("step"); }
    void end() override { calls << QStringLiteral("end"); }
};

} // namespace

class TstSettingsFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<vc::test::ScratchDatabase> m_scratch;
    std::unique_ptr<vc::db::Database> m_db;
    QStringList m_notices;

    void exec(const QString &sql) {
        vc::db::Transaction tr(*m_db);
        m_db->executeImmediate(tr, sql);
        tr.commit();
    }
    QVariant scalar(const QString &sql) {
        vc::db::Transaction tr(*m_db);
        vc::db::Query q(*m_db, tr);
        q.setSql(sql);
        const QVariant v = q.scalar();
        tr.commit();
        return v;
    }

private slots:
    void initTestCase() {
        m_scratch = std::make_unique<vc::test::ScratchDatabase>();
        m_db = std::make_unique<vc::db::Database>(m_scratch->params());
        m_db->attach();
        exec(QStringLiteral("create table prg_tuning (prg_tuning_id integer not null primary key, syst_date date)"));
        exec(QStringLiteral("create table prg_tuning2 (prg_tuning2_id integer not null primary key, "
                            "is_reg_log smallint default 0)"));
        exec(QStringLiteral("create table reg_log (id integer)"));
        exec(QStringLiteral("create procedure pr_reg_log_clear as begin delete from reg_log; end"));
    }
    void cleanupTestCase() {
        m_db.reset();
        m_scratch.reset();
        vc::TSettings::Destroy();
    }
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("VELLUMCARE_HOME", QFile::encodeName(m_home->path()));
        vc::TSettings::Destroy();
        m_notices.clear();
        vc::SetMessageHandler([this](const vc::MessageRequest &r) {
            m_notices << vc::MessageDialogTitle(r.kind) + QStringLiteral(": ") + r.text;
            return int(vc::mrOk);
        });
    }
    void cleanup() { vc::SetMessageHandler({}); }

    // ---- start-up preparation ----------------------------------------------------------

    void initCreatesKeyRegOnce() {
        vc::InitSettingsFiles();
        const IniFile keyReg(path("KeyReg.ini"));
        QCOMPARE(keyReg.readSections(), QStringList{"Connect_par"});
        QCOMPARE(keyReg.readSection("Connect_par"), QStringList{"database_name"});
        QCOMPARE(keyReg.readString("Connect_par", "database_name"), QStringLiteral("vellumcare.gdb"));
        const QByteArray first = bytesOfSettingsfiles(path("KeyReg.ini"));
        vc::InitSettingsFiles();
        QCOMPARE(bytesOfSettingsfiles(path("KeyReg.ini")), first);
    }

    void initKeepsExistingKeyReg() {
        putFileSettingsfiles(path("KeyReg.ini"), "[Connect_par]\ndatabase_name=srv:/db/x.fdb\n");
        vc::InitSettingsFiles();
        QCOMPARE(IniFile(path("KeyReg.ini")).readString("Connect_par", "database_name"), QStringLiteral("srv:/db/x.fdb"));
    }

    void initRenamesOldLayoutSections() {
        putFileSettingsfiles(path("VellumCare.ini"),
                "[TOrderFormItemsGrid]\nColumn0=120\nColumn1=80\n"
                "[TFormReg_Kadr_PD.ComboBox2_Items]\nCount=2\nItem0=Мар'яна\n"
                "[TFormReg_Ustan\\TFormReg_UstanRxDBGrid1]\nColumn0=1\n"
                "[TFormReg_UstanRxDBGrid1]\nColumn0=50\n"
                "[Other]\nx=1\n");
        vc::InitSettingsFiles();
        IniFile layouts(path("VellumCare.ini"));
        QVERIFY(!layouts.sectionExists("TOrderFormItemsGrid"));
        QVERIFY(!layouts.sectionExists("TFormReg_Kadr_PD.ComboBox2_Items"));
        QVERIFY(!layouts.sectionExists("TFormReg_UstanRxDBGrid1"));
        QCOMPARE(layouts.readString("TOrderForm\\TOrderFormItemsGrid", "Column1"), QStringLiteral("80"));
        QCOMPARE(layouts.readString("TFormReg_Kadr_PD\\ComboBox2_Items", "Item0"), QStringLiteral("Мар'яна"));
        // an old section moved onto an existing new one: its values win
        QCOMPARE(layouts.readString("TFormReg_Ustan\\TFormReg_UstanRxDBGrid1", "Column0"), QStringLiteral("50"));
        QCOMPARE(layouts.readString("Other", "x"), QStringLiteral("1"));
        QCOMPARE(layouts.readInteger("General", "Version", 0), 1);

        // the second start renames nothing: Version is 1
        QVERIFY(layouts.writeString("TOrderFormItemsGrid", "Column0", "7"));
        vc::InitSettingsFiles();
        QCOMPARE(IniFile(path("VellumCare.ini")).readString("TOrderFormItemsGrid", "Column0"), QStringLiteral("7"));
    }

    void initReportsWriteFailure() {
        QVERIFY(QDir().mkpath(path("KeyReg.ini"))); // a folder in the way
        QVERIFY_THROWS_EXCEPTION(vc::SettingsFileError, vc::InitSettingsFiles());
    }

    void renameTable() {
        const auto &renames = vc::layoutSectionRenames();
        QCOMPARE(renames.size(), 29);
        QSet<QString> olds;
        for (const auto &r : renames) {
            const QString oldName = QString::fromLatin1(r.oldName);
            const QString newName = QString::fromLatin1(r.newName);
            QVERIFY(!olds.contains(oldName));
            olds.insert(oldName);
            QVERIFY2(newName.contains(QLatin1Char('\\')), qPrintable(newName));
        }
    }

    void splitMovesDictionaryLayouts() {
        putFileSettingsfiles(path("VellumCare.ini"),
                "[TFormDic_Spec]\nColumn0=100\nColumn1=200\n"
                "[TFormDic_Podrazd]\nColumn0=1\n"
                "[TFormDic_PodrazdRxDBGrid2]\nColumn0=2\n"
                "[TFormReg_Ustan\\TFormReg_UstanRxDBGrid1]\nColumn0=3\n"
                "[TFormDic_Dolgnost]\nWidth=640\n");
        Progress progress;
        QVERIFY(vc::SplitLayoutIniFiles(&progress));

        const IniFile layouts(path("VellumCare.ini"));
        QCOMPARE(layouts.readSections(), (QStringList{"TFormDic_Podrazd", "TFormDic_PodrazdRxDBGrid2",
                                                      "TFormReg_Ustan\\TFormReg_UstanRxDBGrid1"}));
        const IniFile dic1(path("VellDic1.ini"));
        QCOMPARE(dic1.readSections(), (QStringList{"TFormDic_Spec", "TFormDic_Dolgnost"}));
        QCOMPARE(dic1.readString("TFormDic_Spec", "Column1"), QStringLiteral("200"));
        QCOMPARE(dic1.readString("TFormDic_Dolgnost", "Width"), QStringLiteral("640"));

        const IniFile keyReg(path("KeyReg.ini"));
        QCOMPARE(keyReg.readSectionValues("ini-fname"),
                 (QList<IniFile::KeyValue>{{"VellumCare", "0"}, {"VellDic1", "1"}, {"VellDic2", "2"}}));
        QCOMPARE(keyReg.readSectionValues("ini-files"),
                 (QList<IniFile::KeyValue>{{"TFormDic_Spec", "1"},
                                           {"TFormDic_Podrazd", "0"},
                                           {"TFormDic_PodrazdRxDBGrid2", "0"},
                                           {"TFormReg_Ustan\\TFormReg_UstanRxDBGrid1", "0"},
                                           {"TFormDic_Dolgnost", "1"}}));
        QCOMPARE(progress.calls, (QStringList{"Проводиться зміна настройок програми./5", "step", "step", "step", "step",
                                             "step", "end"}));
        QVERIFY(bytesOfSettingsfiles(vc::logFilePath()).contains(("Write [TFormDic_Spec] into " + path("VellDic1.ini")).toUtf8()));

        // done once: a later start changes nothing
        putFileSettingsfiles(path("VellumCare.ini"), "[TFormDic_New]\nx=1\n");
        Progress again;
        QVERIFY(vc::SplitLayoutIniFiles(&again));
        QVERIFY(again.calls.isEmpty());
        QVERIFY(IniFile(path("VellumCare.ini")).sectionExists("TFormDic_New"));
    }

    void splitKeepsLayoutWhenTargetRefuses() {
        putFileSettingsfiles(path("VellumCare.ini"), "[TFormReg_X]\na=1\n[TFormDic_Spec]\nColumn0=100\n[TFormDic_Z]\nb=2\n");
        QVERIFY(QDir().mkpath(path("VellDic1.ini"))); // cannot be written
        QVERIFY(!vc::SplitLayoutIniFiles());
        const IniFile layouts(path("VellumCare.ini"));
        QCOMPARE(layouts.readString("TFormDic_Spec", "Column0"), QStringLiteral("100")); // nothing lost
        QCOMPARE(layouts.readString("TFormDic_Z", "b"), QStringLiteral("2"));
        const IniFile keyReg(path("KeyReg.ini"));
        QCOMPARE(keyReg.readSectionValues("ini-files"), (QList<IniFile::KeyValue>{{"TFormReg_X", "0"}}));
    }

    // ---- small readers and writers ---------------------------------------------------------

    void readOnlyCheckFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("default") << QByteArray()
                                 << QStringList{"VellumCare.ini", "VELLUMCARE.GDB", "KeyReg.ini", "user.ini"};
        QTest::newRow("configured") << QByteArray("[TPrgTuning]\nFReadOnly=a.ini##b.gdb#\n") << QStringList{"a.ini", "b.gdb"};
    }
    void readOnlyCheckFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, files);
        if (!content.isEmpty())
            putFileSettingsfiles(path("KeyReg.ini"), content);
        QCOMPARE(vc::GetReadOnlyCheckFiles(), files);
    }

    void resetStructureCheck() {
        putFileSettingsfiles(path("KeyReg.ini"), "[TPrgTuning]\nSHW_COUNT_TRG_ItemIndex=1\n");
        QCOMPARE(vc::TSettings::GetInstance()->GetValue(vc::TIniSetting::isStartShowBaseDiscrepancy), QVariant(false));
        vc::ResetStartupStructureCheck();
        QCOMPARE(IniFile(path("KeyReg.ini")).readString("TPrgTuning", "SHW_COUNT_TRG_ItemIndex"), QStringLiteral("0"));
        QCOMPARE(vc::TSettings::GetInstance()->GetValue(vc::TIniSetting::isStartShowBaseDiscrepancy), QVariant(true));
    }

    void positionIni() {
        QCOMPARE(vc::ReadPositionIni("LastUstan", "obl_u"), QString());
        QVERIFY(vc::WritePositionIni("LastUstan", "obl_u", "12"));
        QVERIFY(vc::WritePositionIni(QStringLiteral("Місто"), QStringLiteral("назва"), QStringLiteral("Кам'янець-Подільський")));
        QCOMPARE(vc::ReadPositionIni("lastustan", "OBL_U"), QStringLiteral("12"));
        QCOMPARE(IniFile(path("position.ini")).readString(QStringLiteral("Місто"), QStringLiteral("назва")),
                 QStringLiteral("Кам'янець-Подільський"));
        QVERIFY(!vc::WritePositionIni("LastUstan", "bad", "two\nlines"));
    }

    // ---- folders -----------------------------------------------------------------------------

    void archiveDir_data() {
        QTest::addColumn<bool>("exportDir");
        QTest::addColumn<QString>("setting"); // null: not set
        QTest::addColumn<QString>("existing"); // folder made before, relative to the work folder
        QTest::addColumn<QString>("expected"); // relative to the work folder ("" = the work folder)
        QTest::addColumn<bool>("notice");
        QTest::newRow("default Archiv, missing") << false << QString() << QString() << "Archiv" << false;
        QTest::newRow("relative, exists") << false << "Arch" << "Arch" << "Arch" << false;
        QTest::newRow("relative, missing") << true << "Експорт" << QString() << "Archiv" << true;
        QTest::newRow("empty is the work folder") << true << "" << QString() << "" << false;
        QTest::newRow("absolute, exists") << false << "<abs>" << "abs/dir" << "abs/dir" << false;
        QTest::newRow("absolute, missing") << false << "<abs-missing>" << QString() << "Archiv" << true;
    }
    void archiveDir() {
        QFETCH(bool, exportDir);
        QFETCH(QString, setting);
        QFETCH(QString, existing);
        QFETCH(QString, expected);
        QFETCH(bool, notice);
        const QString work = vc::workFolder();
        QTemporaryDir elsewhere;
        if (setting == "<abs>")
            setting = elsewhere.path() + "/abs/dir";
        if (setting == "<abs-missing>")
            setting = elsewhere.path() + "/no/such";
        if (!existing.isEmpty())
            QVERIFY(QDir().mkpath(setting.startsWith('/') ? setting : work + '/' + existing));
        if (!setting.isNull()) {
            vc::TSettings::GetInstance()->SetValue(exportDir ? vc::TIniSetting::isExportDir : vc::TIniSetting::isBackupDir,
                                                  setting);
        }
        const QString got = vc::GetArchiveDir(exportDir);
        QString want = expected.isEmpty() ? work : work + '/' + expected;
        if (setting.startsWith('/') && !existing.isEmpty())
            want = setting;
        QCOMPARE(got, want);
        QVERIFY(QFileInfo(got).isDir());
        if (notice) {
            const QString configured = setting.startsWith('/') ? setting : work + '/' + setting;
            QCOMPARE(m_notices, QStringList{QStringLiteral("Інформація: Папка \"%1\" не існує, її буде замінено на \"%2\"")
                                                .arg(configured, work + "/Archiv")});
        } else {
            QVERIFY(m_notices.isEmpty());
        }
    }

    void tmpDir() {
        QCOMPARE(vc::GetAppTmpDir(), vc::workFolder() + QStringLiteral("/tmp/"));
        QVERIFY(!QFileInfo::exists(vc::GetAppTmpDir())); // not made here
    }

    void programCaption() {
        QCOMPARE(vc::GetProgramCaption(), QStringLiteral("Облік Веллумкер України"));
        vc::SetAllowConterminalFeatures(true);
        QCOMPARE(vc::GetProgramCaption(), QStringLiteral("Учёт Веллумкер"));
        vc::SetAllowConterminalFeatures(false);
    }

    // ---- database location ---------------------------------------------------------------

    void databaseLocation_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("location");
        QTest::addColumn<QString>("filePath");
        const QString me = QHostInfo::localHostName();
        QTest::newRow("drive path") << "C:\\Db\\base.gdb" << 0 << "C:\\Db\\base.gdb";
        QTest::newRow("local file") << " /var/lib/vellumcare/base.fdb " << 0 << "/var/lib/vellumcare/base.fdb";
        QTest::newRow("file name only") << "vellumcare.gdb" << 0 << "vellumcare.gdb";
        QTest::newRow("other server") << "far-away-server:/data/base.fdb" << -1 << "/data/base.fdb";
        QTest::newRow("server alias") << "far-away-server:base" << -1 << "base";
        QTest::newRow("loopback, drive") << "127.0.0.1:C:\\Db\\base.gdb" << 1 << "C:\\Db\\base.gdb";
        QTest::newRow("other computer, drive") << "OTHERPC:C:\\Db\\base.gdb" << -1 << "C:\\Db\\base.gdb";
        QTest::newRow("this computer, drive") << me.toUpper() + ":C:\\Db\\base.gdb" << 1 << "C:\\Db\\base.gdb";
        QTest::newRow("this computer, path") << me + ":/srv/base.fdb" << 1 << "/srv/base.fdb";
        QTest::newRow("localhost with port") << "localhost/3051:/srv/base.fdb" << 1 << "/srv/base.fdb";
        QTest::newRow("empty") << "" << 0 << "";
    }
    void databaseLocation() {
        QFETCH(QString, name);
        QFETCH(int, location);
        QFETCH(QString, filePath);
        QCOMPARE(vc::DatabaseLocationOf(name), location);
        QCOMPARE(vc::DatabaseFilePathOf(name), filePath);
        IniFile(path("KeyReg.ini")).writeString("Connect_par", "database_name", name);
        QCOMPARE(vc::GetDatabaseLocation(), location);
        QCOMPARE(vc::GetDatabaseFilePath(), filePath);
    }

    void localHostNames() {
        QVERIFY(vc::IsLocalHostName("127.0.0.1"));
        QVERIFY(vc::IsLocalHostName("LOCALHOST"));
        QVERIFY(vc::IsLocalHostName(vc::GetLocalComputerName()));
        QVERIFY(vc::IsLocalHostName(vc::GetLocalComputerName().toUpper()));
        const QString address = vc::GetLocalIpAddress();
        if (!address.isEmpty())
            QVERIFY(vc::IsLocalHostName(address));
        QVERIFY(!vc::IsLocalHostName(""));
        QVERIFY(!vc::IsLocalHostName("far-away-server"));
        QVERIFY(!vc::IsLocalHostName("10.255.255.254"));
    }

    // ---- database switches -------------------------------------------------------------------

    void systemDate() {
        exec("delete from prg_tuning");
        QVERIFY(!vc::GetSystemDate(*m_db).isValid()); // no row
        exec("insert into prg_tuning (prg_tuning_id, syst_date) values (0, null)");
        QVERIFY(!vc::GetSystemDate(*m_db).isValid());
        exec("update prg_tuning set syst_date = '2024-12-31'");
        QCOMPARE(vc::GetSystemDate(*m_db), QDate(2024, 12, 31));
    }

    void regLogEnabled_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QVariant>("after");
        QTest::newRow("off") << QVariant(0) << false << QVariant(0);
        QTest::newRow("on") << QVariant(1) << true << QVariant(1);
        QTest::newRow("left suspended") << QVariant(2) << true << QVariant(1);
        QTest::newRow("other value") << QVariant(3) << false << QVariant(3);
        QTest::newRow("null") << QVariant() << false << QVariant();
    }
    void regLogEnabled() {
        QFETCH(QVariant, stored);
        QFETCH(bool, enabled);
        QFETCH(QVariant, after);
        exec("delete from prg_tuning2");
        {
            vc::db::Transaction tr(*m_db);
            vc::db::Query q(*m_db, tr);
            q.setSql("insert into prg_tuning2 (prg_tuning2_id, is_reg_log) values (0, :v)");
            q.setParam("v", stored);
            q.execute();
            tr.commit();
        }
        QCOMPARE(vc::IsRegLogEnabled(*m_db), enabled);
        const QVariant now = scalar("select is_reg_log from prg_tuning2");
        QCOMPARE(now.isValid(), after.isValid());
        if (after.isValid())
            QCOMPARE(now.toInt(), after.toInt());
    }

    void regLogSwitch() {
        exec("delete from prg_tuning2");
        exec("insert into prg_tuning2 (prg_tuning2_id, is_reg_log) values (0, 1)");
        // suspended for this attachment only: the shared switch stays on
        QVERIFY(vc::SetRegLogActive(*m_db, false));
        QCOMPARE(scalar("select is_reg_log from prg_tuning2").toInt(), 1);
        QCOMPARE(scalar("select rdb$get_context('USER_SESSION', 'VC_REG_LOG_SUSPENDED') from rdb$database").toString(),
                 QStringLiteral("1"));
        QVERIFY(vc::SetRegLogActive(*m_db, true));
        QCOMPARE(scalar("select is_reg_log from prg_tuning2").toInt(), 1);
        QVERIFY(scalar("select rdb$get_context('USER_SESSION', 'VC_REG_LOG_SUSPENDED') from rdb$database").isNull());

        exec("insert into reg_log (id) values (1)");
        QVERIFY(vc::ClearRegLog(*m_db));
        QCOMPARE(scalar("select count(*) from reg_log").toInt(), 0);
    }

    void switchesOnDatabaseWithoutTables() {
        vc::test::ScratchDatabase bare;
        vc::db::Database db(bare.params());
        db.attach();
        QVERIFY(!vc::IsRegLogEnabled(db));
        QVERIFY(vc::SetRegLogActive(db, true)); // the attachment's own variable: no table needed
        QVERIFY(!vc::ClearRegLog(db));
        QVERIFY_THROWS_EXCEPTION(vc::db::DbError, vc::GetSystemDate(db)); // a read error is not "no date"
        db.detach();
        const QByteArray log = bytesOfSettingsfiles(vc::logFilePath());
        QVERIFY(log.contains("IsRegLogEnabled: "));
        QVERIFY(log.contains("SQL: execute procedure pr_reg_log_clear"));
    }
};

VC_TEST_GUILESS_MAIN(TstSettingsFiles)
#include "tst_settingsfiles.moc"

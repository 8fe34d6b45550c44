// Start-up: installation switches, the last institution, the upgrade scripts, the start-up
// sequence of the first activation on a fresh database, closing, and the splash and About boxes.
#include "core/tests/support/TestMain.h"
#include "ShellTestSupport.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/log/AppVersion.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/TestDatabase.h"
#include "shell/startup/AboutWindows.h"
#include "core/rules/PasswordHash.h"
#include "shell/startup/StartUp.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;

namespace {
void writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}
QString readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

class TstStartup : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

    // Hooks that record what the sequence did.
    struct Seen {
        QStringList calls;
        QString user;
    };
    static void recordHooks(Seen& seen, bool tariffValid = false) {
        auto& h = StartupHooks();
        h = TStartupHooks{};
        h.enableMainMenu = [&seen](bool on) { seen.calls << QStringLiteral("menu %1").arg(on); };
        h.showStatus = [&seen](const QString&, const QString& user) { seen.user = user; };
        h.validTariffScale = [&seen, tariffValid](const QDate&) { seen.calls << "tariff"; return tariffValid; };
        h.updateTariffScale = [&seen](const QDate&) { seen.calls << "recalc"; };
        h.showAppMessages = [&seen] { seen.calls << "messages"; };
        h.openPersonnelRegister = [&seen] { seen.calls << "register"; };
    }
    // A fresh database in the settings, with user `user` / "pw".
    static void prepare(test::SchemaDatabase& schema, const QString& user, const QString& role) {
        {
            db::Database d(schema.params());
            d.attach();
            vc::test::AddLocalUser(d, user, QStringLiteral("pw"), role);
        }
        TSettings::GetInstance()->SetValue(TIniSetting::isDbInAppDir, false);
        TSettings::GetInstance()->SetValue(TIniSetting::isDbPath, schema.path());
    }
    // The database of a start-up: made and prepared with `user` of `role`.
    struct PreparedDatabase {
        test::SchemaDatabase schema;
        PreparedDatabase(const QString& user, const QString& role) { prepare(schema, user, role); }
    };
    // A start-up over a prepared database: its data module, and the steps it takes recorded.
    struct StartupRun {
        PreparedDatabase database;
        TVellData dm;
        Seen seen;
        StartupRun(const QString& user, const QString& role) : database(user, role) { recordHooks(seen); }
    };

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("VELLUMCARE_HOME", m_home.path().toUtf8());
        TSettings::Destroy();
    }
    void cleanup() { StartupHooks() = TStartupHooks{}; }
    void cleanupTestCase() { TSettings::Destroy(); }

    void allowIni_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<bool>("allowed");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("1") << QByteArray("[Tuning]\nAllowConterminalFeatures=1\n") << true;
        QTest::newRow("blanks") << QByteArray("[Tuning]\nAllowConterminalFeatures= 1 \n") << true;
        QTest::newRow("1a") << QByteArray("[Tuning]\nAllowConterminalFeatures=1a\n") << false;
        QTest::newRow("0") << QByteArray("[Tuning]\nAllowConterminalFeatures=0\n") << false;
    }
    void allowIni() {
        QFETCH(QByteArray, content);
        QFETCH(bool, allowed);
        const QString path = m_home.filePath("allow.ini");
        QFile::remove(path);
        if (!content.isEmpty())
            writeFile(path, content);
        QCOMPARE(ReadAllowConterminalFeatures(path), allowed);
        QCOMPARE(ChooseInterfaceLanguage(1, allowed), allowed ? QStringLiteral("ru") : QStringLiteral("uk"));
        QCOMPARE(ChooseInterfaceLanguage(0, allowed), QStringLiteral("uk"));
    }

    void lastInstitution_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<int>>("key");
        QTest::addColumn<bool>("whole");
        QTest::newRow("missing") << QByteArray() << QList<int>{-2, -2, -2, -2} << true;
        QTest::newRow("full") << QByteArray("[LastUstan]\nobl_u=5\ngrp_u=1\nter_u=2\nnom_u=3\n") << QList<int>{5, 1, 2, 3}
                              << true;
        QTest::newRow("not a number") << QByteArray("[LastUstan]\nobl_u=5\ngrp_u=x\nter_u=2\nnom_u=3\n")
                                      << QList<int>{5, 7, 7, 7} << false;
    }
    void lastInstitution() {
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, key);
        QFETCH(bool, whole);
        QFile::remove(workFilePath("position.ini"));
        if (!content.isEmpty())
            writeFile(workFilePath("position.ini"), content);
        TInstitutionKey k{7, 7, 7, 7};
        QCOMPARE(ReadLastInstitution(k), whole);
        QCOMPARE((QList<int>{k.Region, k.Group, k.Territory, k.Institution}), key);
    }

    // What the registers write as their last institution is what the start-up reads back.
    void lastInstitutionWrittenAndRead() {
        QFile::remove(workFilePath("position.ini"));
        WriteLastInstitution({3, 1, 2, 0});
        TInstitutionKey k{7, 7, 7, 7};
        QVERIFY(ReadLastInstitution(k));
        QCOMPARE(k, (TInstitutionKey{3, 1, 2, 0}));
    }

    void updateScripts() {
        QTemporaryDir dir;
        for (const char* name : {"199_c.sql", "196_a.sql", "198_b.sql", "readme.txt", "x.sql"})
            writeFile(dir.filePath(name), "select 1 from rdb$database#\n");
        const QStringList pending = PendingUpdateScripts(dir.path(), 197);
        QCOMPARE(pending, (QStringList{dir.filePath("198_b.sql"), dir.filePath("199_c.sql")}));
        QVERIFY(PendingUpdateScripts(dataFolder("update"), 197).isEmpty()); // our release: nothing to run
    }

    void firstActivation() {
        QFile::remove(workFilePath("position.ini"));
        StartupRun run(QStringLiteral("ОКСАНА"), QStringLiteral("POWERUSER"));
        TSettings::GetInstance()->SetValue(TIniSetting::isShowNotes, true);
        TSettings::GetInstance()->SetValue(TIniSetting::isAppMessages, false);
        TSettings::GetInstance()->SetValue(TIniSetting::isRegKadrStartup, true);
        test::MessageRecorder messages;
        messages.answers << mrNo; // the tariff question
        SetUnattendedLogOn({QStringLiteral("ОКСАНА"), QStringLiteral("pw"), QStringLiteral("POWERUSER")});

        QVERIFY(RunFirstActivation(nullptr, run.dm.pFIBDatabase()));
        QVERIFY(run.dm.pFIBDatabase().isAttached());
        QCOMPARE(run.seen.user, QStringLiteral("Користувач: ОКСАНА, роль: POWERUSER"));
        QCOMPARE(run.seen.calls, (QStringList{"tariff", "messages", "register", "menu 1"}));
        QVERIFY(messages.saw(QStringLiteral("Провести перерахунок окладів тарифної сітки?")));
        QVERIFY(TSettings::GetInstance()->boolValue(TIniSetting::isAppMessages));
        QVERIFY(run.dm.pFIBDataSetPrgTuning().isOpen());
        QVERIFY(CachedWorkingDate().isValid());
        QVERIFY(MainDefaultInstitution() != nullptr);
        QCOMPARE(RegisterState::instance().CurrentInstitution.Region, -2);
        QVERIFY(readFile(workFilePath("user.ini")).startsWith(QStringLiteral("ОКСАНА:POWERUSER")));

        MainFormClose();
        QVERIFY(!TSettings::GetInstance()->boolValue(TIniSetting::isShowNotes));
        QVERIFY(readFile(logFilePath()).contains(QStringLiteral("ОКСАНА is log out...")));
        run.dm.pFIBDatabase().detach();
    }

    void schedulerSkipsTariffAndRegister() {
        StartupRun run(QStringLiteral("ГРАФІК"), QStringLiteral("SCHEDULER"));
        TSettings::GetInstance()->SetValue(TIniSetting::isRegKadrStartup, true);
        TSettings::GetInstance()->SetValue(TIniSetting::isShowNotes, false);
        TSettings::GetInstance()->SetValue(TIniSetting::isAppMessages, false);
        bool scheduler = false;
        StartupHooks().showSchedulerMenu = [&](bool on) { scheduler = on; };
        test::MessageRecorder messages;
        SetUnattendedLogOn({QStringLiteral("ГРАФІК"), QStringLiteral("pw"), QStringLiteral("Табель і графік")});
        QVERIFY(RunFirstActivation(nullptr, run.dm.pFIBDatabase()));
        QVERIFY(scheduler);
        QCOMPARE(run.seen.calls, (QStringList{"menu 1"}));
        run.dm.pFIBDatabase().detach();
    }

    void failedUpdateStops() {
        StartupRun run(QStringLiteral("ОКСАНА"), QStringLiteral("POWERUSER"));
        StartupHooks().runDatabaseUpdate = [](db::Database&, bool) { return false; };
        test::MessageRecorder messages;
        SetUnattendedLogOn({QStringLiteral("ОКСАНА"), QStringLiteral("pw"), QStringLiteral("POWERUSER")});
        QVERIFY(!RunFirstActivation(nullptr, run.dm.pFIBDatabase()));
        QVERIFY(run.seen.calls.isEmpty()); // no tariff question, menu stays locked
        QVERIFY(!messages.saw(QStringLiteral("тарифної сітки")));
        run.dm.pFIBDatabase().detach();
    }

    void failedLogOnStops() {
        StartupRun run(QStringLiteral("ОКСАНА"), QStringLiteral("POWERUSER"));
        test::MessageRecorder messages;
        SetUnattendedLogOn({QStringLiteral("ОКСАНА"), QStringLiteral("wrong"), QStringLiteral("POWERUSER")});
        QVERIFY(!RunFirstActivation(nullptr, run.dm.pFIBDatabase()));
        QVERIFY(!run.dm.pFIBDatabase().isAttached());
        QVERIFY(run.seen.calls.isEmpty());
        QVERIFY(messages.saw(QStringLiteral("Невірний пароль або ім'я користувача")));
    }

    void splash() {
        SetAppVersionText(QStringLiteral("5.2.1.17"));
        auto* title = new TTitle;
        QPointer<TTitle> guard(title);
        title->setAttribute(Qt::WA_DeleteOnClose);
        title->show();
        QVERIFY(QTest::qWaitForWindowExposed(title));
        QCOMPARE(title->Label1->text(), QStringLiteral("версія: 5.2.1"));
        QCOMPARE(title->Label2->text(), QStringLiteral("версія бази: 17"));
        QVERIFY(title->Image1->isVisible());
        QTest::keyClick(title, Qt::Key_Escape);
        QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    }

    void aboutBox_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Esc") << true;
        QTest::newRow("OK") << false;
    }
    void aboutBox() {
        QFETCH(bool, byEscape);
        TAboutProg box;
        QCOMPARE(box.LblProductName->text(), QStringLiteral("Облік Веллумкер України"));
        QVERIFY(box.LblVersion->text().startsWith(QStringLiteral("Версія ")));
        QVERIFY(box.lSaiferInfo->text().contains(QStringLiteral("Держспецзв'язку")));
        test::OnNextModal([&](QWidget*) {
            if (byEscape)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.BtnOk->click();
        });
        QCOMPARE(box.exec(), int(QDialog::Rejected));
    }
};

VC_TEST_MAIN(TstStartup)
#include "tst_startup.moc"

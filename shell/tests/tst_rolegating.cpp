// Role gating of the main menu: the administrative entries and the menu bar by user, role and
// connection; the register commands by the user's access profile.
#include "core/tests/support/TestMain.h"
#include "core/files/IniFile.h"
#include "core/settings/Settings.h"
#include "core/files/WorkFolder.h"
#include "core/tests/support/WorkFolderTest.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/RoleGating.h"

#include <QAction>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;

namespace {
using Pair = std::pair<TSecurityRoleAccess, TSecurityAccessAction>;

class FakeRole : public ISecurityRole {
public:
    explicit FakeRole(QSet<QString> denied)
        : m_denied(std::move(denied))
    {
    }
    QString UserName() const override { return QStringLiteral("IVANENKO"); }
    void SetUserName(const QString&) override {}
    bool Accessibly(TSecurityRoleAccess area, TSecurityAccessAction action) const override
    {
        return !m_denied.contains(QStringLiteral("%1/%2").arg(int(area)).arg(int(action)));
    }

private:
    QSet<QString> m_denied;
};
QString key(TSecurityRoleAccess a, TSecurityAccessAction s) { return QStringLiteral("%1/%2").arg(int(a)).arg(int(s)); }
} // namespace

class TstRoleGating : public test::WorkFolderTest {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(useWorkFolder()); }
    void init() { TCommandDispatcher::instance().Clear(); }

    void visibility_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("local");
        QTest::addColumn<bool>("userRights");
        QTest::addColumn<bool>("systemLog");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("scheduler");
        QTest::newRow("SYSDBA over a server") << "SYSDBA" << "" << false << true << true << false << false;
        QTest::newRow("local POWERADMIN") << "IVANENKO" << "POWERADMIN" << true << true << false << false << false;
        QTest::newRow("POWERADMIN over a server") << "IVANENKO" << "POWERADMIN" << false << false << false << false << false;
        QTest::newRow("administrator, server") << "QOLY_XEP" << "POWERADMIN" << false << false << false << true << false;
        QTest::newRow("administrator, local") << "QOLY_XEP" << "POWERADMIN" << true << true << false << true << false;
        QTest::newRow("administrator, other role") << "QOLY_XEP" << "SCHEDULER" << true << false << false << false << true;
        QTest::newRow("administrator, no role") << "QOLY_XEP" << "" << true << false << false << false << false;
        QTest::newRow("administrator, other case") << "qoly_xep" << "POWERADMIN" << false << false << false << false << false;
        QTest::newRow("role in other case") << "QOLY_XEP" << "poweradmin" << false << false << false << false << false;
        QTest::newRow("scheduler") << "PETRENKO" << "SCHEDULER" << false << false << false << false << true;
        QTest::newRow("ordinary user") << "PETRENKO" << "" << true << false << false << false << false;
        QTest::newRow("sysdba in lower case") << "sysdba" << "" << false << false << false << false << false;
    }
    void visibility()
    {
        QFETCH(QString, user);
        QFETCH(QString, role);
        QFETCH(bool, local);
        QFETCH(bool, userRights);
        QFETCH(bool, systemLog);
        QFETCH(bool, admin);
        QFETCH(bool, scheduler);
        const TMenuVisibility v = ComputeMenuVisibility(TLogonFacts{user, role, local});
        QCOMPARE(v.userRights, userRights);
        QCOMPARE(v.systemLog, systemLog);
        QCOMPARE(v.adminMenu, admin);
        QCOMPARE(v.schedulerBar, scheduler);
        QCOMPARE(v.fullMenuBar, !scheduler);

        // The main window shows the same.
        TFMain w;
        w.show();
        w.ApplyLogonVisibility(TLogonFacts{user, role, local});
        QCOMPARE(w.Action(QStringLiteral("N118z"))->isVisible(), userRights);
        QCOMPARE(w.Action(QStringLiteral("actSysLog"))->isVisible(), systemLog);
        QCOMPARE(w.Action(QStringLiteral("ADMIN"))->isVisible(), admin);
        QCOMPARE(w.Action(QStringLiteral("N91z"))->isVisible(), admin);
        QCOMPARE(w.ActionMainMenuBar1()->isVisible(), !scheduler);
        QCOMPARE(w.amSchedule()->isVisible(), scheduler);
    }

    void administratorNameIsASetting()
    {
        QCOMPARE(AdministratorUserName(), QStringLiteral("QOLY_XEP"));
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isAdminUserName, QStringLiteral("KOVAL")));
        QCOMPARE(AdministratorUserName(), QStringLiteral("KOVAL"));
        QVERIFY(ComputeMenuVisibility(TLogonFacts{QStringLiteral("KOVAL"), QStringLiteral("POWERADMIN"), false}).adminMenu);
        QVERIFY(!ComputeMenuVisibility(TLogonFacts{QStringLiteral("QOLY_XEP"), QStringLiteral("POWERADMIN"), false}).adminMenu);
        // An empty name unlocks nothing, not even for a user with an empty name.
        QVERIFY(!ComputeMenuVisibility(TLogonFacts{QString(), QStringLiteral("POWERADMIN"), false}, QString()).adminMenu);
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isAdminUserName, QStringLiteral("QOLY_XEP")));
    }

    void accessRights_data()
    {
        using A = TSecurityRoleAccess;
        using S = TSecurityAccessAction;
        QTest::addColumn<QStringList>("denied");
        QTest::addColumn<QStringList>("disabled");
        QTest::newRow("nothing denied") << QStringList{} << QStringList{};
        QTest::newRow("workers view only") << QStringList{key(A::raWorkers, S::saView)} << QStringList{};
        QTest::newRow("workers view and restricted")
            << QStringList{key(A::raWorkers, S::saView), key(A::raWorkers, S::saRestrictedView)} << QStringList{"N18z"};
        QTest::newRow("staff") << QStringList{key(A::raStaff, S::saView)} << QStringList{"N14z", "N122z"};
        QTest::newRow("staff editing only") << QStringList{key(A::raStaff, S::saEdit)} << QStringList{};
        QTest::newRow("orders") << QStringList{key(A::raOrders, S::saView)} << QStringList{"N88z"};
        QTest::newRow("schedules")
            << QStringList{key(A::raWorkSchedule, S::saView), key(A::raVacationSchedule, S::saView)}
            << QStringList{"actSchedule", "actVacationSchedule"};
    }
    void accessRights()
    {
        QFETCH(QStringList, denied);
        QFETCH(QStringList, disabled);
        TCommandDispatcher& d = TCommandDispatcher::instance();
        for (int code = 1; code <= 8; ++code)
            d.RegisterRegister(code, [] {});
        TFMain w;
        w.ApplyAccessRights(FakeRole(QSet<QString>(denied.begin(), denied.end())));
        for (const TAccessGate& gate : AccessGates()) {
            const QString name = QString::fromLatin1(gate.action);
            for (QAction* a : w.Actions(name)) {
                QCOMPARE(a->isEnabled(), !disabled.contains(name));
                QVERIFY(a->isVisible()); // gated entries stay visible
            }
            // the dispatcher refuses the same commands, whoever asks (a register's menu copy)
            QCOMPARE(d.MayRun(name), !disabled.contains(name));
            QCOMPARE(d.Run(name), !disabled.contains(name));
        }
    }

    void maintenanceGate()
    {
        QVERIFY(MayMaintainDatabase(TLogonFacts{QStringLiteral("SYSDBA"), QString(), false}));
        QVERIFY(MayMaintainDatabase(TLogonFacts{QStringLiteral("PETRENKO"), QString(), true}));
        QVERIFY(!MayMaintainDatabase(TLogonFacts{QStringLiteral("PETRENKO"), QStringLiteral("POWERADMIN"), false}));
    }
};

VC_TEST_MAIN(TstRoleGating)
#include "tst_rolegating.moc"

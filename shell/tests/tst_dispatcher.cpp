// The register and command dispatcher: registers opened by their code, commands run by their
// code from inside a register, switching between registers, codes without a window.
#include "core/tests/support/TestMain.h"
#include "MainWindowTestSupport.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/state/RegisterNavigation.h"
#include "core/tests/support/SchemaCopyTest.h"
#include "core/state/RegisterState.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QAction>
#include <QStringList>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace vc;

// The data module (on a schema copy) is the one whose default transaction the dispatcher keeps open.
class TstDispatcher : public test::SchemaCopyTest {
    Q_OBJECT
    TCommandDispatcher& d = TCommandDispatcher::instance();
    QStringList log;
    bool defaultTransactionOpen() { return m_data->pFIBTransaction1().isActive(); }

    // A register window that, when shown, resets the command code as registers do and then runs
    // the step queued for this showing (storing a register or command code).
    void registerWindow(int code, QList<std::function<void()>> steps = {})
    {
        auto queue = std::make_shared<QList<std::function<void()>>>(std::move(steps));
        d.RegisterRegisterWindow(code, [this, code, queue] {
            return test::makeScripted([this, code, queue] {
                RegisterState::instance().NextCommandCode = 0;
                log << QStringLiteral("register %1").arg(code);
                if (!queue->isEmpty())
                    queue->takeFirst()();
            });
        });
    }
    void target(const QString& name)
    {
        d.RegisterTarget(name, [this, name](QObject*, const QVariant& arg) {
            log << (arg.isValid() ? QStringLiteral("%1(%2)").arg(name, arg.toString()) : name);
        });
    }

private slots:
    void initTestCase()
    {
        attachSchemaCopy();
    }
    void init()
    {
        d.Clear();
        d.InstallNavigationHook();
        RegisterState::instance().Reset();
        log.clear();
        if (m_data->pFIBTransaction1().isActive())
            m_data->pFIBTransaction1().commit();
    }
    void cleanupTestCase()
    {
        d.Clear();
        if (m_data->pFIBTransaction1().isActive())
            m_data->pFIBTransaction1().commit();
        m_data->pFIBDatabase().detach();
        m_data.reset();
        m_schema.reset();
    }

    void opensRegisterByCodeAndReturns()
    {
        registerWindow(5);
        QVERIFY(d.IsAvailable(QStringLiteral("N18z")));
        QVERIFY(d.Run(QStringLiteral("N18z")));
        QCOMPARE(log, QStringList{QStringLiteral("register 5")});
        QCOMPARE(RegisterState::instance().NextRegisterCode, 0);
        QCOMPARE(RegisterState::instance().NextCommandCode, 0);
        QVERIFY(defaultTransactionOpen()); // the default transaction is kept open for the register
    }

    void commandStoredByRegisterRunsThenRegisterAgain()
    {
        target(QStringLiteral("TUnivers_Sel"));
        registerWindow(3, {[] { RegisterState::instance().NextCommandCode = 21; }});
        d.RunRegister(3);
        QCOMPARE(log, (QStringList{QStringLiteral("register 3"), QStringLiteral("TUnivers_Sel"),
                                   QStringLiteral("register 3")}));
    }

    void registerAsksForAnotherRegister()
    {
        registerWindow(1, {[] { RegisterState::instance().NextRegisterCode = 5; }});
        registerWindow(5);
        d.Run(QStringLiteral("N6"));
        // Closing the personnel register returns to the main window, not to the institutions.
        QCOMPARE(log, (QStringList{QStringLiteral("register 1"), QStringLiteral("register 5")}));
    }

    void unknownCommandCodeRunsNothing()
    {
        registerWindow(5, {[] { RegisterState::instance().NextCommandCode = 89; }});
        d.RunRegister(5);
        QCOMPARE(log, (QStringList{QStringLiteral("register 5"), QStringLiteral("register 5")}));
    }

    void registerNotShownEndsTheLoop()
    {
        // The orders register asked for the settings window; on the next pass no institution is
        // chosen and the register is not shown: the settings must not run again and again.
        target(QStringLiteral("TPrgTuning"));
        int passes = 0;
        d.RegisterRegister(6, [&] {
            if (++passes == 1)
                RegisterState::instance().NextCommandCode = 2;
        });
        d.RunRegister(6);
        QCOMPARE(passes, 2);
        QCOMPARE(log, QStringList{QStringLiteral("TPrgTuning")});
    }

    void commandCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("registered");
        QTest::addColumn<QString>("expected");
        QTest::newRow("attestation, doctors") << 18 << "BuildAttestationList" << "BuildAttestationList(1, 4)";
        QTest::newRow("attestation, nurses") << 34 << "BuildAttestationList" << "BuildAttestationList(2, 5)";
        QTest::newRow("not attested, others") << 40 << "BuildNotAttestedList" << "BuildNotAttestedList(6)";
        QTest::newRow("table 1104") << 52 << "BuildForm20Table1104" << "BuildForm20Table1104(false)";
        QTest::newRow("table 1104 extended") << 82 << "BuildForm20Table1104" << "BuildForm20Table1104(true)";
        QTest::newRow("table 1105 (unlisted)") << 53 << "BuildForm20Table1105" << "BuildForm20Table1105";
        QTest::newRow("vacations by med type") << 61 << "TfVacationList.ShowInstance" << "TfVacationList.ShowInstance(1)";
        QTest::newRow("operational age list") << 43 << "TfReportOperational.ShowReport" << "TfReportOperational.ShowReport(0)";
        QTest::newRow("form 6-B") << 77 << "TfReportForm6PV.ShowReport" << "TfReportForm6PV.ShowReport(1)";
        QTest::newRow("form 20 t.1001 action") << 71 << "BuildForm20Table1001" << "BuildForm20Table1001";
        QTest::newRow("universal report") << 21 << "TUnivers_Sel" << "TUnivers_Sel";
        QTest::newRow("none") << 0 << "TUnivers_Sel" << "";
        QTest::newRow("beyond the table") << 89 << "TUnivers_Sel" << "";
        QTest::newRow("negative") << -3 << "TUnivers_Sel" << "";
    }
    void commandCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, registered);
        QFETCH(QString, expected);
        target(registered);
        RegisterState::instance().NextCommandCode = code;
        d.OpenFormByCode();
        QCOMPARE(log, expected.isEmpty() ? QStringList{} : QStringList{expected});
        QCOMPARE(RegisterState::instance().NextCommandCode, code); // left for the command to read
        QVERIFY(defaultTransactionOpen());
    }

    void senderReachesTheCommand()
    {
        QObject* seen = nullptr;
        d.RegisterTarget(QStringLiteral("TZvitShtatPodr"), [&](QObject* sender, const QVariant&) { seen = sender; });
        QAction action(QStringLiteral("x"));
        d.Run(QStringLiteral("N83z"), &action);
        QCOMPARE(seen, &action);
    }

    void unregisteredCodesAreUnavailable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("register") << "N14z";
        QTest::newRow("register item") << "N122";
        QTest::newRow("report procedure") << "N98z";
        QTest::newRow("report window") << "acForm10poi";
        QTest::newRow("tool") << "N74z";
        QTest::newRow("chain") << "N9z";
        QTest::newRow("unknown name") << "NoSuchAction";
    }
    void unregisteredCodesAreUnavailable()
    {
        QFETCH(QString, name);
        QVERIFY(!d.IsAvailable(name));
        QVERIFY(!d.Run(name));
    }

    void nextRegisterThroughCoreNavigation()
    {
        registerWindow(8);
        RegisterState::instance().NextRegisterCode = 8;
        OpenNextRegister();
        QCOMPARE(log, QStringList{QStringLiteral("register 8")});
        QCOMPARE(RegisterState::instance().NextRegisterCode, 0);
    }

    // The user's rights are checked where every command runs: a report code stored by a register
    // runs only when the gate lets its command run, as the main menu's own entry does.
    void gateDecidesWhatRuns_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("allowed") << "" << QStringList{"register 3", "TUnivers_Sel", "register 3"};
        QTest::newRow("refused") << "N76" << QStringList{"register 3", "register 3"};
        QTest::newRow("another refused") << "N108" << QStringList{"register 3", "TUnivers_Sel", "register 3"};
    }
    void gateDecidesWhatRuns()
    {
        QFETCH(QString, refused);
        QFETCH(QStringList, expected);
        target(QStringLiteral("TUnivers_Sel"));
        registerWindow(3, {[] { RegisterState::instance().NextCommandCode = 21; }});
        QStringList asked;
        d.SetCommandGate([&](const QString& command) {
            asked << command;
            return command != refused;
        });
        d.RunRegister(3);
        QCOMPARE(log, expected);
        QVERIFY(asked.contains(QStringLiteral("N76")));
        log.clear();
        QCOMPARE(d.Run(QStringLiteral("N76z")), refused != QLatin1String("N76"));
        QCOMPARE(log.isEmpty(), refused == QLatin1String("N76"));
        d.SetCommandGate({});
    }

    void failingCommandLeavesTheLoop()
    {
        d.RegisterTarget(QStringLiteral("TUnivers_Sel"), [](QObject*, const QVariant&) { throw std::runtime_error("boom"); });
        registerWindow(3, {[] { RegisterState::instance().NextCommandCode = 21; }});
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, d.RunRegister(3));
        QCOMPARE(log, QStringList{QStringLiteral("register 3")});
    }
};

VC_TEST_MAIN(TstDispatcher)
#include "tst_dispatcher.moc"

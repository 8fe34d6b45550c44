// The administrator the demo maker makes by default, SYSDBA, logs on with the role POWERADMIN the
// demo granted it; the log-on keeps the role, the server reports it, and the administrator's
// dictionary windows ("Перекодування та корегування довідників", the recoding of the medical
// schools' names) open for that user from the main menu.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/tests/support/TestDatabase.h"
#include "dictionaries/AdminRights.h"
#include "dictionaries/ui/DicCorrectionWindow.h"
#include "personnel/cardtabs/ui/InstitutionForms.h"
#include "scripts/demo/DemoData.h"
#include "shell/startup/LogOn.h"

#include <QCheckBox>
#include <QTest>

using namespace vc;

class TstDemoAdminE2E : public QObject {
    Q_OBJECT
    std::unique_ptr<apptest::TDemoHome> m_home;
    std::unique_ptr<apptest::TTestProgram> m_program;

    db::Database& database() const { return m_program->Program().DataModule().pFIBDatabase(); }

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<apptest::TDemoHome>();
        // SYSDBA made the administrator as vc-makedb makes it
        {
            db::Database d(test::embeddedParams(m_home->databasePath()));
            d.attach();
            demo::MakeAdministrator(d, QStringLiteral("SYSDBA"), QStringLiteral("Адмін'с 2024"));
            d.detach();
        }
        m_program = std::make_unique<apptest::TTestProgram>(
            *m_home, apptest::TTestProgram::TestOptionsAs(QStringLiteral("SYSDBA"), QStringLiteral("Адмін'с 2024"),
                                                          QStringLiteral("POWERADMIN")));
        QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }
    void cleanupTestCase()
    {
        m_program.reset();
        m_home.reset();
    }

    void theRoleIsKeptAndTheServerGrantsIt()
    {
        QCOMPARE(database().params().user.toUpper(), QStringLiteral("SYSDBA"));
        QCOMPARE(database().params().role, QStringLiteral("POWERADMIN"));
        QVERIFY(dictionaries::IsDictionaryAdministrator(database()));
    }

    void correctionWindowFromTheMenu()
    {
        bool opened = false;
        m_program->ClearMessages();
        QVERIFY2(m_program->RunMenuPath({QStringLiteral("Сервіс"), QStringLiteral("Перекодування та корегування довідників")},
                                        [&](QWidget* w) {
                                            QVERIFY(qobject_cast<dictionaries::TFDicCor_Tuning*>(w));
                                            opened = true;
                                        }),
                 qPrintable(m_program->LastFailure() + m_program->Errors().join(QLatin1Char('\n'))));
        QVERIFY(opened);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }

    void recodingOpenToTheAdministrator()
    {
        bool opened = false;
        QVERIFY2(m_program->RunMenuPath({QStringLiteral("Сервіс"), QStringLiteral("Перекодування текстових назв мед. навч. закладів")},
                                        [&](QWidget* w) {
                                            auto* window = qobject_cast<cardtabs::TFormRecodeInstitutNames*>(w);
                                            QVERIFY(window);
                                            QVERIFY(window->AllInstitutionsBox()->isEnabled());
                                            opened = true;
                                        }),
                 qPrintable(m_program->LastFailure()));
        QVERIFY(opened);
    }
};

VC_TEST_MAIN(TstDemoAdminE2E)
#include "tst_demoadmin_e2e.moc"

// The program with the Russian interface (the language its settings window offers with
// "allow.ini"): the personnel register shows the workers' sex the Russian way ("жен.", "муж."),
// not the Ukrainian abbreviations the list's statement makes.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/settings/Settings.h"
#include "core/ui/GridRoutines.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "shell/startup/Appearance.h"

#include <QAbstractItemModel>
#include <QSet>
#include <QTableView>
#include <QTest>

using namespace vc;

class TstRussianE2E : public QObject {
    Q_OBJECT
    std::unique_ptr<apptest::TDemoHome> m_home;
    std::unique_ptr<apptest::TTestProgram> m_program;

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<apptest::TDemoHome>(20);
        m_program = std::make_unique<apptest::TTestProgram>(*m_home);
        QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        // as the settings window switches the language
        TSettings::GetInstance()->SetValue(TIniSetting::vlLanguage, 1);
        QVERIFY(InstallInterfaceLanguage(QStringLiteral("ru")));
    }
    void cleanupTestCase()
    {
        TSettings::GetInstance()->SetValue(TIniSetting::vlLanguage, 0);
        InstallInterfaceLanguage(QStringLiteral("uk"));
        m_program.reset();
        m_home.reset();
    }

    void registerShowsSexInRussian()
    {
        QSet<QString> shown;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* w) {
                     QVERIFY(qobject_cast<personnel::TFormReg_Kadr_PD*>(w));
                     for (QTableView* grid : w->findChildren<QTableView*>()) {
                         const int column = FindColumnByField(grid, QStringLiteral("SEX1"));
                         if (column < 0 || !grid->model())
                             continue;
                         QTRY_VERIFY(grid->model()->rowCount() > 0);
                         for (int r = 0; r < grid->model()->rowCount(); ++r)
                             shown.insert(grid->model()->index(r, column).data().toString().trimmed());
                     }
                 }),
                 qPrintable(m_program->LastFailure()));
        shown.remove(QString());
        QVERIFY2(!shown.isEmpty(), "the register shows the column \"Пол\"");
        QVERIFY2(shown.contains(QStringLiteral("жен.")) || shown.contains(QStringLiteral("муж.")),
                 qPrintable(QStringList(shown.values()).join(u' ')));
        QVERIFY2(!shown.contains(QStringLiteral("жін.")) && !shown.contains(QStringLiteral("чол.")),
                 qPrintable(QStringList(shown.values()).join(u' ')));
    }
};

VC_TEST_MAIN(TstRussianE2E)
#include "tst_russian_e2e.moc"

// The program started through its composition root on a database switched to read-only: it is
// told in Ukrainian what that means, never as a wrong user name or role, and a save refused by
// it stores nothing.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/db/DataSet.h"
#include "institutions/ustan/UstanEditor.h"
#include "institutions/ustan/UstanRegister.h"

#include <QLineEdit>

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace vc;

class TstReadOnlyDbE2E : public QObject {
    Q_OBJECT
private slots:
    void readOnlyDatabaseTold()
    {
        const QString gfix = QStandardPaths::findExecutable(QStringLiteral("gfix"));
        if (gfix.isEmpty())
            QSKIP("gfix is not installed");
        apptest::TDemoHome home;
        QProcess p;
        p.start(gfix, {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-mode"),
                       QStringLiteral("read_only"), home.databasePath()});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        apptest::TTestProgram program(home);
        // A database one may read is opened; nothing at start speaks of the user or the role.
        QVERIFY2(program.Start(), qPrintable(program.Errors().join(QLatin1Char('\n'))));
        for (const QString& message : program.Errors())
            QVERIFY2(!message.contains(QStringLiteral("користувача")) && !message.contains(QStringLiteral("роль")),
                     qPrintable(message));
        program.ClearMessages();
        // A change of an institution: the save is refused saying why.
        bool saved = true;
        QVERIFY(program.RunMenuCommand(QStringLiteral("N6z"), [&](QWidget* w) {
            auto* reg = qobject_cast<ustan::TFormReg_Ustan*>(w);
            QVERIFY(reg);
            QVERIFY(!reg->pFIBDataSetReg_Ustan().isEmpty());
            QVERIFY(apptest::WithNextWindow([reg] { reg->EditRecord(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<ustan::TFormReg_UstanEd*>(e);
                QVERIFY(ed);
                qobject_cast<QLineEdit*>(ed->ControlOf("ZIP_CODE"))->setText(QStringLiteral("79008"));
                saved = ed->Save();
            }));
        }));
        QVERIFY(!saved);
        const QString said = program.Errors().join(QLatin1Char('\n'));
        QVERIFY2(said.contains(QStringLiteral("лише для читання")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("read-only"), Qt::CaseInsensitive), qPrintable(said));
    }
};

VC_TEST_MAIN(TstReadOnlyDbE2E)
#include "tst_readonlydb_e2e.moc"

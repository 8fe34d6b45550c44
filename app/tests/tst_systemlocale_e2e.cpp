// The program started under the plain system locale (LANG and LC_ALL C.UTF-8), as main()
// starts it: the file dialog of "Імпорт інформації" ("...", the archive to import) shows the
// files' dates the Ukrainian way ("07.03.25 09:05"), not the system's ("3/7/25 9:05 AM").
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "service/exchange/ui/GdbImport.h"
#include "app/SystemLocale.h"
#include "shell/tests/WindowFit.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace vc;

namespace {

// The test's main: the system's locale is English, then the program's own preparation before the
// application object (as main() runs it).
template <typename T>
int RunUnderEnglishSystemLocale(int argc, char** argv)
{
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    QTemporaryDir dir;
    if (!test::UseLaptopScreen(dir))
        return 1;
    app::PrepareSystemLocale();
    QApplication application(argc, argv);
    app::RestoreLibraryLocale();
    T t;
    return QTest::qExec(&t, argc, argv);
}

} // namespace

class TstSystemLocaleE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(StartProgram(10));
    }

    void fileDialogDatesAreUkrainian()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("obmin.7z"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("7z");
        }
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime(QDate(2025, 3, 7), QTime(9, 5)), QFileDevice::FileModificationTime));
        }
        QString shown;
        bool dialog = false;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N80z"), [&](QWidget* w) {
                     auto* form = qobject_cast<service::TGdbImport*>(w);
                     QVERIFY(form);
                     auto* choose = form->findChild<QToolButton*>(QStringLiteral("sbInputFile"));
                     QVERIFY(choose);
                     dialog = apptest::WithNextWindow([choose] { choose->click(); }, [&](QWidget* d) {
                         auto* files = qobject_cast<QFileDialog*>(d);
                         QVERIFY(files);
                         files->setViewMode(QFileDialog::Detail);
                         files->setDirectory(folder.path());
                         auto* model = files->findChild<QFileSystemModel*>();
                         QVERIFY(model);
                         QTRY_VERIFY(model->index(file).isValid() && !model->index(file, 3).data().toString().isEmpty());
                         shown = model->index(file, 3).data().toString();
                         files->reject();
                     });
                 }),
                 qPrintable(m_program->LastFailure()));
        QVERIFY(dialog);
        QCOMPARE(shown, QStringLiteral("07.03.25 09:05"));
    }
};

VC_TEST_RUNNER(TstSystemLocaleE2E, RunUnderEnglishSystemLocale)

#include "tst_systemlocale_e2e.moc"

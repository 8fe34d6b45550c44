// Every window of the shell's window registry opened on a 1366x768 screen: the window lies on
// the screen, opens at least at the size its contents ask for (up to the screen), no visible
// widget lies outside it, its form pages show without scroll bars, and the grid columns are as
// wide as their titles, no code of a list cut short. Sizes are compared with each other, with the
// screen and with the texts in the window's fonts only.
#include "core/tests/support/TestMain.h"
#include "ShellTestSupport.h"
#include "WindowFit.h"

#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "shell/declension/AlterForm.h"
#include "shell/forms/FormStorage.h"
#include "shell/framework/PlainDictionaries.h"
#include "shell/framework/ShellHooks.h"
#include "shell/framework/TableDef.h"
#include "shell/framework/TableEditForm.h"
#include "shell/framework/TableListForm.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/settingsui/PrgTuning.h"

#include <QAbstractScrollArea>
#include <QFile>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace vc;

namespace {

using Maker = std::function<std::unique_ptr<QWidget>()>;

} // namespace

class TstWindowSizes : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    std::unique_ptr<test::SchemaDatabase> m_schema;
    std::unique_ptr<TVellData> m_data;
    std::unique_ptr<db::DataSet> m_editorRows;

private slots:
    void initTestCase() {
        TFormStorage::SetLayoutFilePath(m_home.filePath(QStringLiteral("jvVellumCare.ini")));
        test::AttachSchemaCopy(m_home, m_schema, m_data);
        InstallShellHooks();
        RegisterPlainDictionaries();
        QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->geometry().size(), QSize(1366, 768));
    }
    void cleanupTestCase() {
        RemoveShellHooks();
        m_editorRows.reset();
        m_data.reset();
    }

    void windowFitsTheScreen_data() {
        QTest::addColumn<Maker>("make");
        QTest::newRow("TPrgTuning") << Maker([] { return std::make_unique<TPrgTuning>(); });
        QTest::newRow("TWorkerSelectForm") << Maker([] { return std::make_unique<TWorkerSelectForm>(); });
        QTest::newRow("TAlterForm") << Maker([] { return std::make_unique<TAlterForm>(); });
        for (const TTableDef* def : RegisteredTableDefs()) {
            QTest::newRow(qPrintable(QStringLiteral("list ") + def->name))
                << Maker([def] { return std::make_unique<TTableListForm>(*def); });
            QTest::newRow(qPrintable(QStringLiteral("editor ") + def->name)) << Maker([this, def] {
                m_editorRows = std::make_unique<db::DataSet>(m_data->pFIBDatabase(), m_data->pFIBTransaction1());
                m_editorRows->setSelectSql(def->baseSql);
                m_data->pFIBTransaction1().startIfNeeded();
                m_editorRows->open();
                return std::unique_ptr<QWidget>(std::make_unique<TTableEditForm>(*def, *m_editorRows));
            });
        }
    }

    void windowFitsTheScreen() {
        QFETCH(Maker, make);
        test::MessageRecorder messages;
        std::unique_ptr<QWidget> w = make();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::processEvents();
        const QStringList faults = test::WindowFitFaults(w.get()) + test::CodeColumnFaults(w.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

VC_TEST_RUNNER(TstWindowSizes, test::RunOnLaptopScreen)

#include "tst_windowsizes.moc"

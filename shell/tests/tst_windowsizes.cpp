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
#include "core/files/IniFile.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/SchemaCopyTest.h"
#include "shell/declension/AlterForm.h"
#include "shell/forms/FormStorage.h"
#include "shell/framework/PlainDictionaries.h"
#include "shell/framework/ShellHooks.h"
#include "shell/framework/TableDef.h"
#include "shell/framework/TableEditForm.h"
#include "shell/framework/TableListForm.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/settingsui/PrgTuning.h"
#include "shell/widgets/WaitForm.h"

#include <QAbstractScrollArea>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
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

// Shows a window placed one way, next to `edge` (a small window at the screen's top left corner,
// the parent or the active window the case needs), and returns it shown.
using Placing = std::function<QWidget*(QWidget& edge)>;

// A dialog of no window base of the program, placed by the code that opens it.
class PlainDialog : public QDialog {
public:
    explicit PlainDialog(QWidget* parent) : QDialog(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Зачекайте, будь ласка"), this));
        layout->addWidget(new QPushButton(QStringLiteral("Так"), this));
    }
};

} // namespace

class TstWindowSizes : public test::SchemaCopyTest {
    Q_OBJECT
    std::unique_ptr<db::DataSet> m_editorRows;

private slots:
    void initTestCase() {
        test::KeepWindowLayoutsIn(m_home);
        attachSchemaCopy();
        InstallShellHooks();
        RegisterPlainDictionaries();
        QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->geometry().size(), QSize(1366, 768));
        TWaitForm::Instance(); // made at start-up, as the program does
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

    // Each time a window shows it lies wholly on the screen, whatever placed it: a stored layout
    // past the screen's right and bottom edges, the toolkit centring it over a parent at the
    // screen's edge, its own code centring it over the active window (the wait window) or over
    // its parent (the declension window, shown a second time), or the code that opened it.
    void windowStaysOnTheScreen_data() {
        QTest::addColumn<Placing>("place");
        QTest::newRow("a list with a stored place past the right and bottom edges") << Placing([this](QWidget&) -> QWidget* {
            const TTableDef* def = RegisteredTableDefs().value(0);
            if (!def)
                return nullptr;
            const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
            auto* w = new TTableListForm(*def);
            w->setObjectName(QStringLiteral("TStoredPlaceList")); // its layout's section
            IniFile ini(m_home.filePath(QStringLiteral("jvVellumCare.ini")));
            ini.writeSectionValues(w->objectName(),
                                   {{QStringLiteral("Left"), QString::number(free.right() - free.width() / 8)},
                                    {QStringLiteral("Top"), QString::number(free.bottom() - free.height() / 8)},
                                    {QStringLiteral("Width"), QString::number(free.width() / 2)},
                                    {QStringLiteral("Height"), QString::number(free.height() / 2)},
                                    {QStringLiteral("Maximized"), QStringLiteral("0")}});
            w->show();
            return w;
        });
        QTest::newRow("an editor centred over a parent at the left edge") << Placing([](QWidget& edge) -> QWidget* {
            auto* w = new TPrgTuning(&edge);
            w->show();
            return w;
        });
        QTest::newRow("the wait window over the active window at the left edge") << Placing([](QWidget& edge) -> QWidget* {
            edge.activateWindow();
            if (!QTest::qWaitForWindowActive(&edge))
                return nullptr;
            TWaitForm::Instance()->Show();
            return TWaitForm::Instance();
        });
        QTest::newRow("the declension window shown again over its parent at the left edge") << Placing([](QWidget& edge) -> QWidget* {
            auto* w = new TAlterForm(&edge);
            w->show();
            QTest::qWaitForWindowExposed(w);
            QCoreApplication::processEvents();
            w->hide();
            w->show();
            return w;
        });
        QTest::newRow("a plain dialog moved past the left edge by its opener") << Placing([](QWidget& edge) -> QWidget* {
            auto* w = new PlainDialog(&edge);
            w->adjustSize();
            w->move(edge.x() - w->width() / 2, edge.y());
            w->show();
            return w;
        });
    }
    void windowStaysOnTheScreen() {
        QFETCH(Placing, place);
        test::MessageRecorder messages;
        // a small window in the screen's top left corner, frame and all
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget edge;
        const int border = edge.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edge);
        const int titleBar = edge.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &edge);
        edge.setGeometry(QRect(free.topLeft() + QPoint(border, titleBar + border), free.size() / 12));
        edge.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edge));
        QPointer<QWidget> w = place(edge);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        QString fault;
        const bool onScreen = test::LiesOnTheScreen(w, &fault);
        if (w == TWaitForm::Existing())
            TWaitForm::Existing()->Close();
        else
            delete w.data();
        QVERIFY2(onScreen, qPrintable(fault));
    }
};

VC_TEST_RUNNER(TstWindowSizes, test::RunOnLaptopScreen)

#include "tst_windowsizes.moc"

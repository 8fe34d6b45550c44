// Every window of the shell's window registry opened on a 1366x768 screen: the window lies on
// the screen, opens at least at the size its contents ask for (up to the screen), no visible
// widget lies outside it, its form pages show without scroll bars, and the grid columns are as
// wide as their titles. Sizes are compared with each other and with the screen only.
#include "ShellTestSupport.h"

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
#include <QtTest>

#include <functional>
#include <memory>

using namespace vc;

namespace {

using Maker = std::function<std::unique_ptr<QWidget>()>;

// Whether `w` lies inside a scrolling viewport or an item view (whose contents scroll by design).
bool insideScrolledContent(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(p))
            return true;
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p); area && area->viewport()->isAncestorOf(w))
            return !qobject_cast<const QScrollArea*>(p);
    }
    return false;
}

QString describe(const QWidget* w) {
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
}

} // namespace

class TstWindowSizes : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    std::unique_ptr<test::SchemaDatabase> m_schema;
    std::unique_ptr<TVellData> m_data;
    std::unique_ptr<db::DataSet> m_editorRows;

private slots:
    void initTestCase() {
        qputenv("VELLUMCARE_HOME", QFile::encodeName(m_home.path()));
        TFormStorage::SetLayoutFilePath(m_home.filePath(QStringLiteral("jvVellumCare.ini")));
        m_schema = std::make_unique<test::SchemaDatabase>();
        m_data = std::make_unique<TVellData>();
        m_data->pFIBDatabase().setParams(m_schema->params());
        m_data->pFIBDatabase().attach();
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
        const QRect screen = w->screen()->availableGeometry();

        QVERIFY2(screen.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("window %1 x %2 at %3, %4").arg(w->width()).arg(w->height()).arg(w->x()).arg(w->y())));
        // Up to the screen, less the room a title bar and borders may take.
        const int border = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w.get());
        QSize frame = w->frameGeometry().size() - w->size();
        if (frame.isEmpty())
            frame = QSize(2 * border, w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w.get()) + 2 * border);
        const QSize wanted = w->sizeHint().boundedTo(screen.size() - frame);
        QVERIFY2(w->width() >= wanted.width() && w->height() >= wanted.height(),
                 qPrintable(QStringLiteral("opened %1 x %2, contents ask %3 x %4")
                                .arg(w->width()).arg(w->height()).arg(wanted.width()).arg(wanted.height())));

        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->isWindow() || !c->isVisibleTo(w.get()) || insideScrolledContent(c, w.get()))
                continue;
            const QRect r(c->mapTo(w.get(), QPoint(0, 0)), c->size());
            QVERIFY2(w->rect().contains(r), qPrintable(describe(c) + QStringLiteral(" lies outside the window")));
        }
        // The first page of a paged window, and any form that scrolls, shows whole.
        for (QScrollArea* area : w->findChildren<QScrollArea*>()) {
            if (!area->isVisibleTo(w.get()))
                continue;
            QVERIFY2(!area->verticalScrollBar()->isVisible(), qPrintable(describe(area) + QStringLiteral(" scrolls")));
            QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(describe(area) + QStringLiteral(" scrolls")));
        }
        // Every column of a grid is as wide as its title.
        for (QTableView* grid : w->findChildren<QTableView*>()) {
            if (!grid->isVisibleTo(w.get()) || !grid->model())
                continue;
            QHeaderView* header = grid->horizontalHeader();
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                const QString title = grid->model()->headerData(i, Qt::Horizontal).toString();
                QVERIFY2(header->sectionSize(i) >= header->fontMetrics().horizontalAdvance(title),
                         qPrintable(describe(grid) + QStringLiteral(": column \"") + title + QStringLiteral("\" is cut")));
            }
        }
    }
};

// The tests run on an offscreen screen of 1366x768.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", QFile::encodeName(QStringLiteral("offscreen:configfile=") + config));
    QApplication app(argc, argv);
    TstWindowSizes t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_windowsizes.moc"

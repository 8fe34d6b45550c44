// The program's pictures on a machine without any icon theme: the program started through its own
// start-up as the demo's user, with no icon folder to be found (the theme search path empty, the
// desktop's data folders empty). The four registers opened from the main menu still show the
// pictures of their tool-bar commands, of their "..." pick buttons and of their trees' nodes (the
// program's own pictures), the main window paints its background picture and the About window
// its emblem.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "shell/mainwindow/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

using namespace vc;

namespace {

// The pixels of an icon drawn at 16 x 16 that are (mostly) opaque: 0 for a null icon or one that
// draws nothing.
int opaquePixels(const QIcon& icon)
{
    if (icon.isNull())
        return 0;
    const QImage image = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 160)
                ++n;
    return n;
}

// A picture worth the name: more than a stray dot.
constexpr int kPainted = 12;

// Every node of a tree that is loaded, depth first.
QModelIndexList nodesOf(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QModelIndexList out;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex i = model->index(r, 0, parent);
        out << i << nodesOf(model, i);
    }
    return out;
}

} // namespace

class TstPicturesE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // No icon theme anywhere: the search path empty and the desktop's data folders (where the
        // start-up looks for icon folders) empty ones.
        QVERIFY(m_empty.isValid());
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_empty.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_empty.path()));
        QIcon::setThemeSearchPaths({});
        QIcon::setFallbackSearchPaths({});
        QIcon::setThemeName(QString());
        QIcon::setFallbackThemeName(QString());
        QVERIFY(StartProgram());
        // the theme really is gone after the start-up chose one
        for (const char* name : {"document-new", "edit-delete", "folder", "view-filter", "document-print"})
            QVERIFY2(!QIcon::hasThemeIcon(QLatin1String(name)),
                     qPrintable(QLatin1String(name) + QStringLiteral(" in ") +
                                QIcon::themeSearchPaths().join(u':')));
    }

    void registerPictures_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("toolBarCommands");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("hasTree");
        const QStringList list{QStringLiteral("NewZ"),    QStringLiteral("CopyZ"),   QStringLiteral("EditZ"),
                               QStringLiteral("DeleteZ"), QStringLiteral("FilterZ"), QStringLiteral("CancelFilterZ"),
                               QStringLiteral("PrintZ")};
        const QString filterDialog = QStringLiteral("FilterUmZ");
        const QString filter = QStringLiteral("SpeedButton4"), cancelFilter = QStringLiteral("SpeedButton8");
        QTest::newRow("institutions") << QStringLiteral("N6z")
                                      << list + QStringList{QStringLiteral("TableZ"), QStringLiteral("TreeZ")}
                                      << QStringList{QStringLiteral("SpeedButton16")} << true;
        QTest::newRow("subdivisions") << QStringLiteral("N11z") << list << QStringList{} << false;
        QTest::newRow("staff schedule") << QStringLiteral("N14z") << list + QStringList{filterDialog}
                                        << QStringList{QStringLiteral("SpeedButtonMedPrac"), filter, cancelFilter}
                                        << true;
        QTest::newRow("personnel") << QStringLiteral("N18z") << list + QStringList{filterDialog}
                                   << QStringList{filter, cancelFilter} << true;
    }
    void registerPictures()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, toolBarCommands);
        QFETCH(QStringList, buttons);
        QFETCH(bool, hasTree);
        bool ran = false;
        QVERIFY2(m_program->RunMenuCommand(command, [&](QWidget* w) {
            ran = true;
            // The tool bars' commands: each on a visible tool bar, with a picture on its button.
            QSet<QString> found;
            for (QToolBar* bar : w->findChildren<QToolBar*>()) {
                if (!bar->isVisible())
                    continue;
                for (QAction* a : bar->actions()) {
                    if (!toolBarCommands.contains(a->objectName()) || !a->isVisible())
                        continue;
                    found.insert(a->objectName());
                    QVERIFY2(opaquePixels(a->icon()) >= kPainted, qPrintable(a->objectName()));
                    auto* button = qobject_cast<QAbstractButton*>(bar->widgetForAction(a));
                    QVERIFY2(button && opaquePixels(button->icon()) >= kPainted, qPrintable(a->objectName()));
                }
            }
            for (const QString& name : toolBarCommands)
                QVERIFY2(found.contains(name),
                         qPrintable(name + QStringLiteral(" is on no visible tool bar")));

            // The named buttons, and every pick button ("...") of the window.
            for (const QString& name : buttons) {
                auto* b = w->findChild<QAbstractButton*>(name);
                QVERIFY2(b, qPrintable(name));
                QVERIFY2(opaquePixels(b->icon()) >= kPainted, qPrintable(name));
            }
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->text() == u"..." || b->accessibleName() == u"...")
                    QVERIFY2(opaquePixels(b->icon()) >= kPainted, qPrintable(b->objectName()));

            // The tree: every node loaded has a picture; a node with children shows another
            // picture when expanded than when collapsed.
            if (!hasTree)
                return;
            auto* tree = w->findChild<QTreeView*>(QStringLiteral("TreeView1"));
            QVERIFY(tree);
            QAbstractItemModel* model = tree->model();
            QVERIFY(model);
            QPersistentModelIndex expanded;
            for (const QModelIndex& i : nodesOf(model))
                if (!expanded.isValid() && model->hasChildren(i))
                    expanded = i;
            QVERIFY2(expanded.isValid(), "no node with children");
            tree->collapse(expanded);
            QTRY_VERIFY(!tree->isExpanded(expanded));
            const QIcon closed = expanded.data(Qt::DecorationRole).value<QIcon>();
            QVERIFY(opaquePixels(closed) >= kPainted);
            tree->expand(expanded);
            QTRY_VERIFY(tree->isExpanded(expanded));
            const QIcon open = expanded.data(Qt::DecorationRole).value<QIcon>();
            QVERIFY(opaquePixels(open) >= kPainted);
            QVERIFY(open.cacheKey() != closed.cacheKey());
            const QModelIndexList nodes = nodesOf(model);
            QVERIFY(nodes.size() > 1);
            for (const QModelIndex& i : nodes) {
                if (i.data(Qt::DisplayRole).toString().isEmpty())
                    continue; // a placeholder of a level not loaded yet
                QVERIFY2(opaquePixels(i.data(Qt::DecorationRole).value<QIcon>()) >= kPainted,
                         qPrintable(i.data(Qt::DisplayRole).toString()));
            }
        }), qPrintable(m_program->LastFailure() + m_program->Errors().join(QLatin1Char('\n'))));
        QVERIFY(ran);
    }

    // The main window paints its background picture behind its empty area: what it shows there
    // is not one flat colour.
    void mainWindowBackground()
    {
        QWidget& main = m_program->MainForm();
        main.resize(QSize(900, 600));
        QTRY_COMPARE(main.size(), QSize(900, 600));
        auto* background = main.findChild<QWidget*>(QStringLiteral("Image1"));
        QVERIFY(background);
        QVERIFY(background->isVisible());
        QVERIFY(background->width() > main.width() / 2 && background->height() > main.height() / 2);
        const QImage shot = background->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QSet<QRgb> colours;
        int darkest = 255, lightest = 0;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3) {
                const QRgb c = shot.pixel(x, y);
                colours.insert(c);
                darkest = std::min(darkest, qGray(c));
                lightest = std::max(lightest, qGray(c));
            }
        QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));
        QVERIFY2(lightest - darkest > 40, qPrintable(QStringLiteral("%1..%2").arg(darkest).arg(lightest)));
    }

    // "Про програму" of the "Допомога" menu shows the program's emblem.
    void aboutWindowEmblem()
    {
        bool ran = false;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("AboutZ"), [&](QWidget* w) {
            ran = true;
            auto* logo = w->findChild<QLabel*>(QStringLiteral("ImageLogo"));
            QVERIFY(logo);
            QVERIFY(opaquePixels(QIcon(logo->pixmap())) >= kPainted);
        }), qPrintable(m_program->LastFailure()));
        QVERIFY(ran);
    }

private:
    QTemporaryDir m_empty;
};

VC_TEST_MAIN(TstPicturesE2E)
#include "tst_pictures_e2e.moc"

#pragma once
// The checks of a window opened on the laptop screen (1366x768), shared by the shell's size test
// and the program's: the window lies on the screen, opens at least at the size its contents ask
// for (up to the screen), no visible widget lies outside it, its form pages show without scroll
// bars, and the grid columns are as wide as their titles; CodeColumnFaults: no list shows a code
// cut short. Sizes are compared with each other, with the screen and with the texts shown in the
// window's own fonts only, never with pixel counts.
#include "core/ui/GridRoutines.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QRadioButton>
#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTreeView>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTemporaryDir>
#include <QWidget>

namespace vc::test {

// Whether `w` lies inside a scrolling viewport or an item view (whose contents scroll by design).
inline bool InsideScrolledContent(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(p))
            return true;
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p); area && area->viewport()->isAncestorOf(w))
            return !qobject_cast<const QScrollArea*>(p);
    }
    return false;
}

inline QString DescribeWidget(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
}

// Whether the shown window `w` lies wholly on its screen's free area; with `fault`, what is wrong.
// The window with its frame: where the platform draws none (offscreen), the title bar and borders
// a desktop adds around the window are counted, so that a title bar above the screen is seen.
inline bool LiesOnTheScreen(const QWidget* w, QString* fault = nullptr)
{
    const QRect screen = w->screen()->availableGeometry();
    const int border = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    const int titleBar = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    QRect framed = w->frameGeometry();
    if (framed.size() == w->size())
        framed = w->geometry().adjusted(-border, -(titleBar + border), border, border);
    if (screen.contains(framed))
        return true;
    if (fault)
        *fault = QStringLiteral("window %1 x %2 at %3, %4 (with its frame) leaves the screen")
                     .arg(w->width()).arg(w->height()).arg(w->x()).arg(w->y());
    return false;
}

// What is wrong with the shown window `w`; empty when it fits.
inline QStringList WindowFitFaults(QWidget* w)
{
    QStringList faults;
    const QRect screen = w->screen()->availableGeometry();
    const int border = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    const int titleBar = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    if (QString fault; !LiesOnTheScreen(w, &fault))
        faults << fault;
    // Up to the screen, less the room a title bar and borders may take.
    QSize frame = w->frameGeometry().size() - w->size();
    if (frame.isEmpty())
        frame = QSize(2 * border, titleBar + 2 * border);
    const QSize wanted = w->sizeHint().boundedTo(screen.size() - frame);
    if (w->width() < wanted.width() || w->height() < wanted.height())
        faults << QStringLiteral("opened %1 x %2, contents ask %3 x %4")
                      .arg(w->width()).arg(w->height()).arg(wanted.width()).arg(wanted.height());

    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->isWindow() || !c->isVisibleTo(w) || InsideScrolledContent(c, w))
            continue;
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        if (!w->rect().contains(r))
            faults << DescribeWidget(c) + QStringLiteral(" lies outside the window");
    }
    // A check box or radio button shows its whole text.
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(w) || b->text().isEmpty() || InsideScrolledContent(b, w) ||
            !(qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)))
            continue;
        if (b->width() < b->sizeHint().width())
            faults << DescribeWidget(b) + QStringLiteral(": its text \"") + b->text() + QStringLiteral("\" is cut");
    }
    // The first page of a paged window, and any form that scrolls, shows whole.
    for (QScrollArea* area : w->findChildren<QScrollArea*>()) {
        if (!area->isVisibleTo(w))
            continue;
        if (area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible())
            faults << DescribeWidget(area) + QStringLiteral(" scrolls");
    }
    // Every column of a grid is as wide as its title.
    for (QTableView* grid : w->findChildren<QTableView*>()) {
        if (!grid->isVisibleTo(w) || !grid->model())
            continue;
        QHeaderView* header = grid->horizontalHeader();
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString title = grid->model()->headerData(i, Qt::Horizontal).toString();
            if (header->sectionSize(i) < header->fontMetrics().horizontalAdvance(title))
                faults << DescribeWidget(grid) + QStringLiteral(": column \"") + title + QStringLiteral("\" is cut");
        }
    }
    return faults;
}

// A code as a list shows it: digits, maybe in groups joined by a point, a dash or a slash
// ("930450001", "2221.2", "05-11").
inline bool LooksLikeCode(const QString& text)
{
    static const QRegularExpression code(QStringLiteral("^\\d+([./-]\\d+)*$"));
    return code.match(text).hasMatch();
}

// The code cells of the window's lists that show cut short ("110010…"): in a column titled as a
// code ("Код", "Код посади"; the same word in Russian) or whose cells all hold codes, every cell
// of the list (the rows out of view too: the user scrolls to them) shows its whole text: the cell
// is as wide as the text in the cell's font with the style's text margins on both sides. Each
// fault names the list, the column and the first code cut in it.
inline QStringList CodeColumnFaults(QWidget* w)
{
    QStringList faults;
    for (QAbstractItemView* view : w->findChildren<QAbstractItemView*>()) {
        QHeaderView* header = ColumnHeader(view);
        QAbstractItemModel* model = view->model();
        if (!header || !model || !view->isVisibleTo(w) || header->isHidden())
            continue;
        const QModelIndex root = view->rootIndex();
        // every row the list holds (the user scrolls to each), as the list's first level shows it
        QList<int> rows;
        auto* table = qobject_cast<QTableView*>(view);
        for (int r = 0; r < model->rowCount(root); ++r)
            if (table ? !table->isRowHidden(r) : !static_cast<QTreeView*>(view)->isRowHidden(r, root))
                rows << r;
        const int textMargin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c) || header->sectionSize(c) <= 0)
                continue;
            const QString title = model->headerData(c, Qt::Horizontal).toString();
            bool codes = title.contains(QStringLiteral("код"), Qt::CaseInsensitive);
            QList<QModelIndex> cells;
            bool allCodes = true;
            for (int r : rows) {
                const QModelIndex index = model->index(r, c, root);
                const QString text = index.data(Qt::DisplayRole).toString().trimmed();
                if (text.isEmpty())
                    continue;
                allCodes = allCodes && LooksLikeCode(text);
                cells << index;
            }
            if (!codes && !(allCodes && !cells.isEmpty()))
                continue;
            for (const QModelIndex& index : cells) {
                if (index.data(Qt::DecorationRole).isValid() || index.data(Qt::CheckStateRole).isValid())
                    continue;
                const QString text = index.data(Qt::DisplayRole).toString().trimmed();
                const QVariant cellFont = index.data(Qt::FontRole);
                const QFontMetrics fm(cellFont.canConvert<QFont>() ? cellFont.value<QFont>() : view->font());
                const int needs = fm.horizontalAdvance(text) + 2 * textMargin;
                const int has = view->visualRect(index).width();
                if (has < needs) {
                    faults << QStringLiteral("%1: column \"%2\": code %3 elided (%4 wide, needs %5)")
                                  .arg(DescribeWidget(view), title, text)
                                  .arg(has)
                                  .arg(needs);
                    break; // one cell tells of the column
                }
            }
        }
    }
    return faults;
}

// Points the offscreen platform at one screen of 1366x768, described by a file in `dir`, which
// stays while the application object lives; false when the file cannot be written.
inline bool UseLaptopScreen(const QTemporaryDir& dir)
{
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", QFile::encodeName(QStringLiteral("offscreen:configfile=") + config));
    return true;
}

// Runs the tests of `T` on an offscreen screen of 1366x768 (the main of a size test).
template <typename T>
int RunOnLaptopScreen(int argc, char** argv)
{
    QTemporaryDir dir;
    if (!UseLaptopScreen(dir))
        return 1;
    QApplication app(argc, argv);
    T t;
    return QTest::qExec(&t, argc, argv);
}

} // namespace vc::test

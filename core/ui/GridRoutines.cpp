#include "core/ui/GridRoutines.h"
#include "core/ui/WrappedTitles.h"

#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/GridRules.h"
#include "core/ui/ApplicationFilter.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QtMath>
#include <QTreeView>

namespace vc {

namespace {

GridExportHandler& exportHandler() {
    static GridExportHandler handler;
    return handler;
}

QModelIndex toSource(const QTableView* grid, const QModelIndex& index) {
    QModelIndex i = index;
    const QAbstractItemModel* m = grid->model();
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(m)) {
        i = proxy->mapToSource(i);
        m = proxy->sourceModel();
    }
    return i;
}

// The field shown by a column of the grid's own model.
QString fieldOfColumn(const QTableView* grid, int column) {
    const db::DataSetModel* model = GridDataSetModel(grid);
    if (!model)
        return QString();
    const QModelIndex source = toSource(grid, grid->model()->index(0, column));
    int sourceColumn = column;
    if (source.isValid())
        sourceColumn = source.column();
    else if (grid->model() != model)
        return QString(); // an empty proxy cannot tell
    return model->column(sourceColumn).field;
}

} // namespace

db::DataSetModel* GridDataSetModel(const QTableView* grid) {
    if (!grid)
        return nullptr;
    QAbstractItemModel* m = grid->model();
    while (auto* proxy = qobject_cast<QAbstractProxyModel*>(m))
        m = proxy->sourceModel();
    return qobject_cast<db::DataSetModel*>(m);
}

db::DataSet* GridDataSet(const QTableView* grid) {
    db::DataSetModel* model = GridDataSetModel(grid);
    return model ? model->dataSet() : nullptr;
}

// ---- cell painting

TGridCellDelegate::TGridCellDelegate(QTableView* grid, bool markCurrentRow, bool stripeRows)
    : QStyledItemDelegate(grid), m_grid(grid), m_markCurrentRow(markCurrentRow), m_stripeRows(stripeRows) {}

QStyleOptionViewItem TGridCellDelegate::cellOption(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const db::DataSetModel* model = GridDataSetModel(m_grid);
    const QModelIndex source = toSource(m_grid, index);
    TGridCellState state;
    state.stripeRows = m_stripeRows;
    state.markCurrentRow = m_markCurrentRow;
    state.hasRows = model && model->rowCount() > 0;
    state.rowNumber = source.row() + 1;
    state.isCurrentRow = model && source.row() == model->currentRow();
    state.selected = opt.state.testFlag(QStyle::State_Selected);
    state.gridFocused = m_grid->hasFocus();
    state.stripeIndex = GridStripeIndex();
    const TGridCellColors colors = GridCellColors(state);
    if (colors.highlight)
        return opt;
    opt.state.setFlag(QStyle::State_Selected, false);
    if (colors.background)
        opt.backgroundBrush = *colors.background;
    if (colors.text) {
        opt.palette.setColor(QPalette::Text, *colors.text);
        opt.palette.setColor(QPalette::HighlightedText, *colors.text);
    }
    return opt;
}

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QStyleOptionViewItem opt = cellOption(option, index);
    // initStyleOption has already run: paint with the prepared option as it stands
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    if (style)
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    else
        QStyledItemDelegate::paint(painter, opt, index);
}

TGridCellDelegate* DrawGridCell(QTableView* grid, bool markCurrentRow, bool stripeRows) {
    if (!grid)
        return nullptr;
    auto* delegate = new TGridCellDelegate(grid, markCurrentRow, stripeRows);
    grid->setItemDelegate(delegate);
    if (db::DataSetModel* model = GridDataSetModel(grid))
        QObject::connect(model, &db::DataSetModel::currentRowChanged, grid->viewport(),
                         [vp = grid->viewport()](int) { vp->update(); });
    return delegate;
}

// ---- widths

void AutoSizeGridColumns(QTableView* grid) {
    if (grid)
        grid->resizeColumnsToContents();
}

void AutoSizeCurrentColumn(QTableView* grid) {
    if (grid && grid->currentIndex().isValid())
        grid->resizeColumnToContents(grid->currentIndex().column());
}

int FittedColumnWidth(const QTableView* grid, int column) {
    const QAbstractItemModel* model = grid->model();
    // the painter lays a text out in fractions of a pixel: the width is rounded up
    const QFontMetricsF fm(grid->font());
    const int limit = grid->width() / 2;
    int width = qCeil(fm.horizontalAdvance(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()));
    for (int row = 0; row < model->rowCount(); ++row) {
        const QVariant v = model->data(model->index(row, column), Qt::DisplayRole);
        if (v.isValid() && !v.isNull())
            width = qMax(width, qCeil(fm.horizontalAdvance(v.toString())));
    }
    // the cell's text margins on both sides (as the item painter leaves them) and the grid line
    const int textMargin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return qMin(width, limit) + qMax(6, 2 * textMargin + (grid->showGrid() ? 1 : 0));
}

int ColumnTitleWidth(const QTableView* grid, int column) {
    const QHeaderView* header = grid->horizontalHeader();
    const QString title = grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    int width = 0;
    for (const QString& line : title.split(QLatin1Char('\n')))
        width = qMax(width, header->fontMetrics().horizontalAdvance(line));
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return qMax(width + 2 * margin + 2, header->sectionSizeHint(column));
}

void SetDescribedColumnWidth(QTableView* grid, int column, int width) {
    if (!grid || !grid->model() || column < 0 || column >= grid->model()->columnCount())
        return;
    grid->setColumnWidth(column, qMax(width, ColumnTitleWidth(grid, column)));
}

void KeepColumnTitlesWhole(QTableView* grid) {
    if (!grid || !grid->model())
        return;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c) && grid->columnWidth(c) < ColumnTitleWidth(grid, c))
            grid->setColumnWidth(c, ColumnTitleWidth(grid, c));
}

QRect WrappedTitleRect(const QTableView* grid, int column) {
    const QHeaderView* header = grid->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QString title = grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return header->fontMetrics().boundingRect(QRect(0, 0, qMax(1, grid->columnWidth(column) - 2 * margin - 2), 0xFFFF),
                                              Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
}

void WrapColumnTitles(QTableView* grid) {
    if (!grid || !grid->model())
        return;
    QHeaderView* header = grid->horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    header->setTextElideMode(Qt::ElideNone);
    const QFontMetrics fm = header->fontMetrics();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int height = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        // a word is not broken: the column holds the title's longest word
        const QString title = grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        int longest = 0;
        for (const QString& word : title.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            longest = qMax(longest, fm.horizontalAdvance(word));
        if (grid->columnWidth(c) < longest + 2 * margin + 2)
            grid->setColumnWidth(c, longest + 2 * margin + 2);
        height = qMax(height, WrappedTitleRect(grid, c).height());
    }
    header->setMinimumHeight(qMax(fm.height(), height) + 2 * margin + 2);
}

void ApplyDescribedColumnWidths(QTableView* grid) {
    if (!grid)
        return;
    if (auto* model = qobject_cast<db::DataSetModel*>(grid->model()))
        for (int c = 0; c < model->columnCount(); ++c)
            if (const int width = model->column(c).width; width > 0)
                SetDescribedColumnWidth(grid, c, width);
    KeepColumnTitlesWhole(grid);
}

void FitCurrentColumnWidth(QTableView* grid) {
    if (!grid || !grid->model() || !grid->currentIndex().isValid())
        return;
    const int column = grid->currentIndex().column();
    grid->setColumnWidth(column, FittedColumnWidth(grid, column));
    KeepCodeColumnsWhole(grid);
}

void FitColumnWidths(QTableView* grid) {
    if (!grid || !grid->model())
        return;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        grid->setColumnWidth(c, FittedColumnWidth(grid, c));
    KeepCodeColumnsWhole(grid);
}

// ---- whole codes

QHeaderView* ColumnHeader(const QAbstractItemView* view) {
    if (auto* table = qobject_cast<const QTableView*>(view))
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<const QTreeView*>(view))
        return tree->header();
    return nullptr;
}

namespace {

bool rowHidden(const QAbstractItemView* view, int row) {
    if (auto* table = qobject_cast<const QTableView*>(view))
        return table->isRowHidden(row);
    if (auto* tree = qobject_cast<const QTreeView*>(view))
        return tree->isRowHidden(row, tree->rootIndex());
    return false;
}

// The widest digit of a font: a code's digits measured with it hold any code of that shape.
QChar widestDigit(const QFontMetrics& fm) {
    QChar widest = u'0';
    for (char16_t d = u'1'; d <= u'9'; ++d)
        if (fm.horizontalAdvance(QChar(d)) > fm.horizontalAdvance(widest))
            widest = QChar(d);
    return widest;
}

const char* const kKeeperName = "vcCodeColumnKeeper";

// Watches one view: its model's rows loaded, reloaded, changed, and a model set in place of
// another; the check runs once after the events that changed them.
class TCodeColumnKeeper : public QObject {
public:
    explicit TCodeColumnKeeper(QAbstractItemView* view) : QObject(view), m_view(view) {
        setObjectName(QLatin1String(kKeeperName));
        if (QHeaderView* header = ColumnHeader(view))
            connect(header, &QHeaderView::sectionCountChanged, this, [this] { schedule(0, -1); });
        watchModel();
        schedule(0, -1);
    }

private:
    void watchModel() {
        QAbstractItemModel* model = m_view ? m_view->model() : nullptr;
        if (model == m_model)
            return;
        if (m_model)
            disconnect(m_model, nullptr, this, nullptr);
        m_model = model;
        if (!model)
            return;
        connect(model, &QAbstractItemModel::modelReset, this, [this] { schedule(0, -1); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { schedule(0, -1); });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& parent, int first, int last) {
                    if (!parent.isValid())
                        schedule(first, last);
                });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    if (!topLeft.parent().isValid())
                        schedule(topLeft.row(), bottomRight.row());
                });
    }
    // Rows first to last (-1: every row) to be looked at once the events in hand are done.
    void schedule(int first, int last) {
        if (m_pending) {
            m_first = std::min(m_first, first);
            m_last = (last < 0 || m_last < 0) ? -1 : std::max(m_last, last);
            return;
        }
        m_pending = true;
        m_first = first;
        m_last = last;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            if (!m_view)
                return;
            // a model set in place of another: all of its rows
            if (m_view->model() != m_model) {
                watchModel();
                m_first = 0;
                m_last = -1;
            }
            KeepCodeColumnsWhole(m_view, m_first, m_last);
        });
    }

    QPointer<QAbstractItemView> m_view;
    QPointer<QAbstractItemModel> m_model;
    bool m_pending = false;
    int m_first = 0;
    int m_last = -1;
};

// The application's watch: a table or a tree shown for the first time gets its keeper.
class TCodeColumnWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched->isWidgetType())
            if (auto* view = qobject_cast<QAbstractItemView*>(watched); view && ColumnHeader(view))
                KeepCodesWholeInView(view);
        return false;
    }
};

} // namespace

bool IsCodeText(const QString& text) {
    // digits in groups joined by one sign each (read cell by cell through long lists: no
    // expression engine)
    if (text.isEmpty() || text.size() > 20)
        return false;
    bool digitBefore = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digitBefore = true;
        else if ((c == u'.' || c == u'-' || c == u'/') && digitBefore)
            digitBefore = false;
        else
            return false;
    }
    return digitBefore;
}

int CodeTextColumnWidth(const QAbstractItemView* view, const QString& text, int column) {
    return CodeTextColumnWidth(view, text, column, view->font());
}

int CodeTextColumnWidth(const QAbstractItemView* view, const QString& text, int column, const QFont& font) {
    const QFontMetrics fm(font);
    QString widest = text;
    const QChar digit = widestDigit(fm);
    for (QChar& c : widest)
        if (c >= u'0' && c <= u'9')
            c = digit;
    const int textMargin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    int width = fm.horizontalAdvance(widest) + 2 * textMargin;
    if (auto* table = qobject_cast<const QTableView*>(view); table && table->showGrid())
        width += 1;
    if (auto* tree = qobject_cast<const QTreeView*>(view);
        tree && tree->header()->visualIndex(column) == 0 && tree->rootIsDecorated())
        width += tree->indentation();
    return width;
}

void KeepCodeColumnsWhole(QAbstractItemView* view, int firstRow, int lastRow) {
    QHeaderView* header = view ? ColumnHeader(view) : nullptr;
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!header || !model)
        return;
    const QModelIndex root = view->rootIndex();
    const int rows = model->rowCount(root);
    const int last = lastRow < 0 ? rows - 1 : std::min(lastRow, rows - 1);
    for (int c = 0; c < model->columnCount(root) && c < header->count(); ++c) {
        if (header->isSectionHidden(c) || header->sectionResizeMode(c) != QHeaderView::Interactive)
            continue;
        // each shape of code once ("000000000", "0000.0"), with the font of a cell that has its own
        QHash<QString, QFont> shapes;
        bool codes = true;
        for (int r = std::max(firstRow, 0); r <= last && codes; ++r) {
            if (rowHidden(view, r))
                continue;
            const QModelIndex index = model->index(r, c, root);
            const QString text = index.data(Qt::DisplayRole).toString().trimmed();
            if (text.isEmpty())
                continue;
            if (!IsCodeText(text)) {
                codes = false;
                break;
            }
            QString shape = text;
            for (QChar& ch : shape)
                if (ch >= u'0' && ch <= u'9')
                    ch = u'0';
            const QVariant font = index.data(Qt::FontRole);
            if (font.canConvert<QFont>()) {
                // a cell of its own font (a bold total): measured with that font
                shape += QLatin1Char('\n') + font.value<QFont>().toString();
                shapes.insert(shape, font.value<QFont>());
            } else if (!shapes.contains(shape)) {
                shapes.insert(shape, view->font());
            }
        }
        if (!codes || shapes.isEmpty())
            continue;
        int width = 0;
        for (auto it = shapes.cbegin(); it != shapes.cend(); ++it)
            width = std::max(width, CodeTextColumnWidth(view, it.key().section(QLatin1Char('\n'), 0, 0), c, it.value()));
        if (header->sectionSize(c) < width)
            header->resizeSection(c, width);
    }
}

void KeepCodesWholeInView(QAbstractItemView* view) {
    if (view && !view->findChild<QObject*>(QLatin1String(kKeeperName), Qt::FindDirectChildrenOnly))
        new TCodeColumnKeeper(view);
}

void KeepCodesWholeInEveryList() {
    InstallApplicationFilterOnce<TCodeColumnWatch>();
}

// ---- columns

int FindColumnByField(const QTableView* grid, const QString& fieldName) {
    if (!grid || !grid->model())
        return -1;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (fieldOfColumn(grid, c).compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

int FindUltimColumnByField(const QTableView* grid, const QString& fieldName) { return FindColumnByField(grid, fieldName); }

int GetColumnIndex(const QTableView* grid, const QString& fieldName) {
    return qMax(0, FindColumnByField(grid, fieldName));
}

QStringList GridVisibleFields(const QTableView* grid) {
    QStringList fields;
    if (!grid || !grid->model())
        return fields;
    const QHeaderView* header = grid->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical < 0 || grid->isColumnHidden(logical))
            continue;
        const QString field = fieldOfColumn(grid, logical);
        if (!field.isEmpty())
            fields << field;
    }
    return fields;
}

// ---- export

GridExportHandler SetGridExportHandler(GridExportHandler handler) {
    GridExportHandler previous = std::move(exportHandler());
    exportHandler() = std::move(handler);
    return previous;
}

bool HasGridExportHandler() { return bool(exportHandler()); }

QString GridExportUnavailableMessage() {
    return QStringLiteral("Експорт до електронної таблиці недоступний: офісну програму не підключено.");
}

bool ExportGridToOffice(db::DataSet* dataSet, QTableView* grid, int reportNumber) {
    return ExportGridToOffice(dataSet, grid, reportNumber, QStringLiteral("Звіт"));
}

bool ExportGridToOffice(db::DataSet* dataSet, QTableView* grid, int reportNumber, const QString& sheetName) {
    if (!dataSet || !dataSet->isOpen())
        return false;
    const db::DataSet::Bookmark place = dataSet->bookmark();
    dataSet->disableControls();
    bool exported = false;
    try {
        dataSet->last();
        dataSet->first();
        TGridExportRequest request;
        request.dataSet = dataSet;
        request.grid = grid;
        request.fields = GridVisibleFields(grid);
        request.reportNumber = reportNumber;
        request.sheetName = sheetName;
        if (const GridExportHandler& handler = exportHandler())
            exported = handler(request);
        else
            ShowError(GridExportUnavailableMessage());
    } catch (...) {
        dataSet->first();
        if (place.isValid())
            dataSet->gotoBookmark(place);
        dataSet->enableControls();
        throw;
    }
    dataSet->first();
    if (place.isValid())
        dataSet->gotoBookmark(place);
    dataSet->enableControls();
    return exported;
}

bool ExportGridToOfficeKeepPlace(db::DataSet* dataSet, QTableView* grid, int reportNumber) {
    if (!dataSet || !dataSet->isOpen() || dataSet->isEmpty())
        return false;
    return ExportGridToOffice(dataSet, grid, reportNumber);
}

bool ExportTableToOffice(QTableView* table, int reportNumber, const QString& sheetName) {
    if (!table || !table->model() || table->model()->rowCount() == 0)
        return false;
    QStringList columns; // the logical numbers of the visible columns, in the order shown
    const QHeaderView* header = table->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical >= 0 && !table->isColumnHidden(logical))
            columns << QString::number(logical);
    }
    if (columns.isEmpty())
        return false;
    const GridExportHandler& handler = exportHandler();
    if (!handler) {
        ShowError(GridExportUnavailableMessage());
        return false;
    }
    const QModelIndex place = table->currentIndex();
    const bool updates = table->updatesEnabled();
    table->setUpdatesEnabled(false);
    struct Restore {
        QTableView* t;
        QPersistentModelIndex place;
        bool updates;
        ~Restore() {
            if (place.isValid() && t->currentIndex() != place)
                t->setCurrentIndex(place);
            t->setUpdatesEnabled(updates);
        }
    } restore{table, place, updates};
    TGridExportRequest request;
    request.grid = table;
    request.fields = columns;
    request.reportNumber = reportNumber;
    request.sheetName = sheetName;
    return handler(request);
}

bool ExportDbGridToOffice(QTableView* grid) {
    db::DataSet* ds = GridDataSet(grid);
    if (!ds || !ds->isOpen() || ds->isEmpty() || GridVisibleFields(grid).isEmpty())
        return false;
    return ExportGridToOffice(ds, grid, 0);
}

void SetupBrowseGrid(QTableView* g)
{
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setDefaultSectionSize(19);
    g->verticalHeader()->hide();
}

void FollowDataSet(QObject* owner, QTableView* grid, db::DataSet* ds)
{
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, owner, [ds](const QModelIndex& i) {
        if (i.isValid() && ds->isOpen() && i.row() != ds->currentRow())
            ds->setCurrentRow(i.row());
    });
    auto toView = [grid, ds] {
        const int r = ds->isOpen() ? ds->currentRow() : -1;
        if (r >= 0 && r < grid->model()->rowCount() && grid->currentIndex().row() != r)
            grid->setCurrentIndex(grid->model()->index(r, std::max(grid->currentIndex().column(), 0)));
    };
    QObject::connect(ds, &db::DataSet::currentRowChanged, grid, toView);
    QObject::connect(ds, &db::DataSet::wasReset, grid, toView);
}

} // namespace vc

#include "moc_GridRoutines.cpp"

#include "dictionaries/ui/DicMarkList.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/WaitWindow.h"
#include "shell/errors/ExceptionHandler.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::dictionaries {

namespace {
constexpr int kIdRole = Qt::UserRole;
constexpr int kTableRole = Qt::UserRole + 1;
constexpr int kMarkRole = Qt::UserRole + 2;
constexpr int kCaseRole = Qt::UserRole + 3;
constexpr int kMarkColumnWidth = 19;
constexpr quint8 kWaitTag = 122;
} // namespace

TDicMarkList::TDicMarkList(db::Database& db, TKind kind, QWidget* parent) : QWidget(parent), m_db(db), m_kind(kind) {
    setObjectName(kind == TKind::Correction ? QStringLiteral("ListCorrect") : QStringLiteral("ListRecode"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_all = new QCheckBox(this);
    m_all->setObjectName(QStringLiteral("CBSelectAll"));
    layout->addWidget(m_all);
    m_grid = new QTableWidget(0, 2, this);
    m_grid->setObjectName(kind == TKind::Correction ? QStringLiteral("DBGridCorrect") : QStringLiteral("DBGridRecode"));
    m_grid->setHorizontalHeaderLabels({QString(), tr("Назва таблиці")});
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->horizontalHeader()->setMinimumSectionSize(kMarkColumnWidth);
    layoutColumns();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setAlternatingRowColors(true);
    m_grid->setToolTip(tr("Space - відмітити"));
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { ToggleCurrent(); }); });
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previous, int) {
                if (row != previous)
                    emit currentTableChanged(TableAt(row));
            });
    connect(m_all, &QCheckBox::clicked, this, [this](bool on) { RunGuarded(this, [this, on] { MarkAll(on); }); });
}

QString TDicMarkList::markColumn() const {
    return m_kind == TKind::Correction ? QStringLiteral("isselect1") : QStringLiteral("isselect");
}

void TDicMarkList::write(const QString& sql, int id, bool withValue, const QVariant& value) {
    db::Transaction tr(m_db);
    tr.start();
    db::Query q(m_db, tr);
    q.prepare(sql);
    if (id != 0)
        q.setParam(QStringLiteral("id"), id);
    if (withValue)
        q.setParam(QStringLiteral("mark"), value);
    q.execute();
    q.close();
    tr.commit(); // a failing commit rolls back as the transaction goes
}

void TDicMarkList::Open() {
    // The wait window shows while the list is filled, unless it or the progress window already
    // shows (a caller's run goes on under it).
    const IWaitWindow* wait = WaitWindow();
    const bool showWait = !IsUpdateProgressShowing() && !(wait && wait->isShowing());
    if (showWait)
        ShowWaitWindow(kWaitTag);
    try {
        write(QStringLiteral("update dic_tables set ") + markColumn() + QStringLiteral(" = null"));
        fill(QString());
    } catch (...) {
        if (showWait)
            HideWaitWindow(kWaitTag);
        throw;
    }
    if (showWait)
        HideWaitWindow(kWaitTag);
    if (m_grid->rowCount() > 0)
        m_grid->setCurrentCell(0, 1);
}

void TDicMarkList::layoutColumns() {
    // The mark column stays narrow; the name takes the grid's width but for 40 pixels.
    m_grid->setColumnWidth(0, kMarkColumnWidth);
    m_grid->setColumnWidth(1, qMax(kMarkColumnWidth, m_grid->width() - 40));
}

void TDicMarkList::Reload() { fill(CurrentTable()); }

void TDicMarkList::fill(const QString& keepTable) {
    const QString condition =
        m_kind == TKind::Correction
            ? QStringLiteral("(t.iscorrect = 1) and (not t.nazva like 'DIC_UNIVERS%')")
            : QStringLiteral("t.isrecode = 1 and t.nazva <> 'DIC_UNIVERS' and t.nazva <> 'DIC_OBLAST'");
    const QSignalBlocker block(m_grid);
    m_grid->setRowCount(0);
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(m_db, tr);
    q.prepare(QStringLiteral("select t.dic_tables_id, trim(t.nazva), case when (t.nazva_rus <> '') then "
                             "t.nazva_rus || ' (' || trim(t.nazva) || ')' else t.nazva end as tablename, t.") +
              markColumn() + QStringLiteral(", t.iscaserecode from dic_tables t where ") + condition +
              QStringLiteral(" order by t.nazva_rus, t.nazva"));
    q.execute();
    const QIcon markIcon = style()->standardIcon(QStyle::SP_DialogApplyButton);
    int keep = -1;
    while (q.next()) {
        const int r = m_grid->rowCount();
        m_grid->insertRow(r);
        const bool marked = !q.value(3).isNull();
        auto* mark = new QTableWidgetItem;
        mark->setData(kIdRole, q.value(0).toInt());
        mark->setData(kTableRole, q.value(1).toString());
        mark->setData(kMarkRole, marked);
        mark->setData(kCaseRole, q.value(4).isNull() || q.value(4).toInt() != 1);
        if (marked)
            mark->setIcon(markIcon);
        m_grid->setItem(r, 0, mark);
        auto* name = new QTableWidgetItem(q.value(2).toString().trimmed());
        if (m_kind == TKind::Correction && mark->data(kCaseRole).toBool())
            name->setBackground(QColor(213, 228, 245));
        m_grid->setItem(r, 1, name);
        if (q.value(1).toString() == keepTable)
            keep = r;
    }
    q.close();
    tr.commit();
    if (keep >= 0)
        m_grid->setCurrentCell(keep, 1);
    updateSelectAll();
}

void TDicMarkList::updateSelectAll() {
    const QSignalBlocker block(m_all);
    const int marked = int(MarkedTables().size());
    m_all->setTristate(marked > 0 && marked < Count());
    m_all->setCheckState(marked == 0 ? Qt::Unchecked : (marked == Count() ? Qt::Checked : Qt::PartiallyChecked));
    emit marksChanged(marked);
}

int TDicMarkList::Count() const { return m_grid->rowCount(); }

QString TDicMarkList::TableAt(int row) const {
    const QTableWidgetItem* it = row >= 0 ? m_grid->item(row, 0) : nullptr;
    return it ? it->data(kTableRole).toString() : QString();
}

QString TDicMarkList::CurrentTable() const { return TableAt(m_grid->currentRow()); }

bool TDicMarkList::SetCurrentTable(const QString& table) {
    for (int r = 0; r < Count(); ++r)
        if (TableAt(r).compare(table, Qt::CaseInsensitive) == 0) {
            m_grid->setCurrentCell(r, 1);
            return true;
        }
    return false;
}

bool TDicMarkList::IsMarked(int row) const {
    const QTableWidgetItem* it = row >= 0 ? m_grid->item(row, 0) : nullptr;
    return it && it->data(kMarkRole).toBool();
}

bool TDicMarkList::IsCaseOnRequest(int row) const {
    const QTableWidgetItem* it = row >= 0 ? m_grid->item(row, 0) : nullptr;
    return it && it->data(kCaseRole).toBool();
}

QStringList TDicMarkList::MarkedTables() const {
    QStringList out;
    for (int r = 0; r < Count(); ++r)
        if (IsMarked(r))
            out << TableAt(r);
    return out;
}

bool TDicMarkList::ToggleCurrent() {
    const int row = m_grid->currentRow();
    if (row < 0 || row >= Count())
        return false;
    const bool marked = IsMarked(row);
    write(QStringLiteral("update dic_tables set ") + markColumn() + QStringLiteral(" = :mark where dic_tables_id = :id"),
          m_grid->item(row, 0)->data(kIdRole).toInt(), true, marked ? QVariant() : QVariant(1));
    Reload();
    return true;
}

void TDicMarkList::MarkAll(bool on) {
    write(QStringLiteral("update dic_tables set ") + markColumn() + (on ? QStringLiteral(" = 1") : QStringLiteral(" = null")));
    fill(QString());
    if (Count() > 0)
        m_grid->setCurrentCell(0, 1);
}

bool TDicMarkList::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_grid && e->type() == QEvent::Resize)
        layoutColumns();
    if (watched == m_grid && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        RunGuarded(this, [this] { ToggleCurrent(); });
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace vc::dictionaries

#include "moc_DicMarkList.cpp"

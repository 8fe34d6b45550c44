#include "core/db/DataSet.h"
#include "core/db/Cp1251.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/PackedRow.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace vc::db {

namespace {

bool nullish(const QVariant& v) { return !v.isValid() || v.typeId() == QMetaType::Nullptr; }

bool isDecimal(const QVariant& v) { return v.typeId() == qMetaTypeId<Decimal>(); }

bool isIntegral(int t) {
    switch (t) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isFloating(int t) { return t == QMetaType::Double || t == QMetaType::Float; }

// A value as text the way the program writes it (dates "dd.MM.yyyy", numbers with a point).
QString toText(const QVariant& v) {
    if (nullish(v))
        return QString();
    if (isDecimal(v))
        return v.value<Decimal>().toString();
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}

const QCollator& ukrainianCollator() {
    thread_local const QCollator c = [] {
        QCollator col(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
        col.setCaseSensitivity(Qt::CaseSensitive);
        return col;
    }();
    return c;
}

// Exact equality (a change of a text's case or spacing is a change).
bool sameValue(const QVariant& a, const QVariant& b) {
    const bool na = nullish(a), nb = nullish(b);
    if (na || nb)
        return na == nb;
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return a.toString() == b.toString();
    if (isDecimal(a) && isDecimal(b))
        return Decimal::compare(a.value<Decimal>(), b.value<Decimal>()) == 0;
    if (a.typeId() == b.typeId())
        return a == b;
    return DataSet::compareValues(a, b) == 0;
}

template <typename T>
int cmp3(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

QString quoteIdent(const QString& name) {
    QString n = name;
    if (n.startsWith(u'"') && n.endsWith(u'"') && n.size() >= 2)
        return n;
    n = n.toUpper();
    n.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

// The table name as the metadata stores it.
QString metaName(const QString& name) {
    if (name.startsWith(u'"') && name.endsWith(u'"') && name.size() >= 2)
        return name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return name.toUpper();
}

QString stripTrailingBlanks(QString s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    s.truncate(n);
    return s;
}

} // namespace

QVariant RowRef::value(const QString& name) const {
    const int i = m_ds->fieldIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("Поле %1 не знайдено").arg(name));
    return m_cells->value(i);
}

// ---------------------------------------------------------------------------------------------

struct DataSet::Private {
    // A row as read stays packed (`packed`) and its values are converted when read; a new
    // row, and one that is edited or deleted, holds its values in `cells` instead.
    struct Row {
        QList<QVariant> cells;
        UpdateKind kind = UpdateKind::Unmodified;
        bool alive = true;
        // Written by this data set and not read back: the database's triggers may have set
        // columns (the audit columns) to values the cache does not hold.
        bool written = false;
        const char* packed = nullptr; // in `arena`
    };
    struct Column {
        QString name;
        bool computed = false;
        QString defaultExpr;
    };
    // A generated statement with its positional parameters: (field, old value?).
    struct Plan {
        QString sql;
        std::vector<std::pair<int, bool>> binds;
    };
    struct Position {
        std::vector<int> keys;
        QVariantList keyValues;
        int row = -1;
    };

    DataSet* q;
    Database* db;
    Transaction* tr;
    Transaction* updTr = nullptr;

    QString selectSql;
    QString countSql;
    QHash<QString, QVariant> params; // upper-case names
    QString updateTable;
    QStringList givenKeys;
    QString given[4];
    bool changedOnly = false;
    bool refreshAfterPost = false;
    bool cached = false;

    std::unique_ptr<Query> select;
    std::unique_ptr<Query> writer;

    bool open = false;
    DataSetState state = DataSetState::Inactive;
    std::vector<FieldInfo> fields;
    QHash<QString, int> fieldIndex;
    detail::PackedLayout layout; // of the packed rows
    detail::PackedArena arena;   // where they lie
    std::vector<Row> store; // every row read or added since open; the index is the row's id
    std::vector<int> order; // ids of the live rows in display order
    std::vector<int> view;  // `order` through the filter
    int cur = -1;           // index into `view`
    bool bof = true;
    bool eof = true;
    quint64 generation = 0;

    QHash<QString, QString> labels; // upper-case field name -> the name the user knows
    QList<QVariant> editOld; // the row as it was when edit() began
    bool modified = false;

    std::vector<int> log;                  // ids of changed rows, in the order first changed
    QHash<int, QList<QVariant>> original;  // rows as read, for changed and deleted ones

    QList<SortField> sort;
    CompareHook compare;
    Filter filter;
    bool filtered = false;
    int disabled = 0;
    DataSetEvents events;

    bool tableLoaded = false;
    QString loadedTable;
    std::vector<Column> columns;
    QStringList primaryKey;
    int savepointSeq = 0;

    Private(DataSet* owner, Database& d, Transaction& t) : q(owner), db(&d), tr(&t) {}

    Transaction& writeTr() const { return updTr ? *updTr : *tr; }

    // The value of a row's field, whether the row is packed or not.
    QVariant cell(const Row& r, int field) const {
        if (r.packed)
            return detail::unpackValue(layout, fields, r.packed, field);
        return r.cells.value(field);
    }
    // The values of a packed row into `out` (its size set to the row's).
    void unpackInto(const Row& r, QList<QVariant>& out) const {
        out.resize(qsizetype(fields.size()));
        for (qsizetype i = 0; i < out.size(); ++i)
            out[i] = detail::unpackValue(layout, fields, r.packed, int(i));
    }
    QList<QVariant> cellsOf(const Row& r) const {
        if (!r.packed)
            return r.cells;
        QList<QVariant> out;
        unpackInto(r, out);
        return out;
    }
    // The row's values to change: a packed row is unpacked for good.
    QList<QVariant>& unpacked(Row& r) {
        if (r.packed) {
            r.cells = cellsOf(r);
            r.packed = nullptr;
        }
        return r.cells;
    }
    static void forget(Row& r) {
        r.cells.clear();
        r.packed = nullptr;
    }
    bool notifying() const { return disabled == 0; }
    void fire(const DataSetHandler& h) {
        if (h)
            h(*q);
    }
    void emitCurrent() {
        if (notifying())
            emit q->currentRowChanged(cur);
    }
    void setState(DataSetState s) {
        if (state == s)
            return;
        state = s;
        if (notifying())
            emit q->stateChanged();
    }
    int currentId() const { return cur >= 0 && cur < int(view.size()) ? view[size_t(cur)] : -1; }
    Row* currentRow() {
        const int id = currentId();
        return id < 0 ? nullptr : &store[size_t(id)];
    }
    int viewPos(int id) const {
        const auto it = std::find(view.begin(), view.end(), id);
        return it == view.end() ? -1 : int(it - view.begin());
    }
    void requireOpen() const {
        if (!open)
            throw DbError(QStringLiteral("Набір даних закритий"));
    }
    void requireField(int i) const {
        if (i < 0 || i >= int(fields.size()))
            throw DbError(QStringLiteral("Поле №%1 не знайдено").arg(i + 1));
    }
    int requireField(const QString& name) const {
        const int i = fieldIndex.value(name.toUpper(), -1);
        if (i < 0)
            throw DbError(QStringLiteral("Поле %1 не знайдено").arg(name));
        return i;
    }
    std::vector<int> resolveFields(const QStringList& names) const {
        std::vector<int> out;
        out.reserve(size_t(names.size()));
        for (const QString& n : names)
            out.push_back(requireField(n.trimmed()));
        return out;
    }

    // rows and order
    void fetch();
    void clearRows();
    void sortOrder(std::vector<int>& ids, bool strict) const;
    int compareKeys(const QVariant* a, const QVariant* b, const std::vector<std::pair<int, bool>>& keys) const;
    std::vector<int> filtered_(const std::vector<int>& ids) const;
    void insertRow(int id, int viewAt, int orderAt);
    void removeRow(int id);
    bool matches(const Row& row, const std::vector<int>& idx, const QVariantList& values,
                 LocateOptions options) const;

    // position
    Position savePosition();
    void restorePosition(const Position& p);

    // writing
    void loadTableInfo();
    std::vector<int> writableFields();
    std::vector<int> keyFieldIndexes();
    Plan plan(StatementKind kind, const QList<QVariant>* cells, const QList<QVariant>* old, bool oldAsRead = true);
    QString unchangedSince(const std::vector<int>& columns, Plan& p);
    QString recordName(const QList<QVariant>& cells);
    Query& writeQuery();
    void bindNamed(Query& qr, const QList<QVariant>& cells, const QList<QVariant>& old);
    void write(UpdateKind kind, const QList<QVariant>& cells, const QList<QVariant>& old, bool oldAsRead = true);
    bool readBack(const QList<QVariant>& cells, const QList<QVariant>& old, QList<QVariant>* out);
    void applyDefaults(QList<QVariant>& cells);
    template <typename Fn>
    void inSavepoint(Fn fn);
};

// Emits the reset pair around a change of the whole row set (nothing while controls are off).
struct ResetScope {
    DataSet* ds;
    bool on;
    ResetScope(DataSet* s, bool notify) : ds(s), on(notify) {
        if (on)
            emit ds->aboutToBeReset();
    }
    ~ResetScope() {
        if (on) {
            emit ds->wasReset();
            emit ds->currentRowChanged(ds->currentRow());
        }
    }
    ResetScope(const ResetScope&) = delete;
    ResetScope& operator=(const ResetScope&) = delete;
};

// ---------------------------------------------------------------------------------------------
// rows

void DataSet::Private::fetch() {
    if (!select)
        select = std::make_unique<Query>(*db, *tr);
    Query& qr = *select;
    qr.setTransaction(*tr);
    qr.setSql(selectSql);
    qr.prepare();
    qr.clearParams();
    for (const QString& name : qr.paramNames())
        qr.setParam(name, params.value(name));
    qr.execute();

    std::vector<FieldInfo> newFields = qr.fields();
    detail::PackedLayout newLayout = detail::PackedLayout::of(newFields);
    std::vector<Row> rows;
    detail::PackedArena newArena;
    {
        detail::PackedFetch packed(qr, newArena);
        while (qr.next())
            rows.push_back(Row{{}, UpdateKind::Unmodified, true, false, packed.take()});
    }
    qr.close();

    fields = std::move(newFields);
    fieldIndex.clear();
    for (size_t i = 0; i < fields.size(); ++i) {
        const QString key = fields[i].name.toUpper();
        if (!fieldIndex.contains(key))
            fieldIndex.insert(key, int(i));
    }
    // the rows, their layout and their memory change together
    store = std::move(rows);
    layout = std::move(newLayout);
    arena = std::move(newArena);
    log.clear();
    original.clear();
    order.resize(store.size());
    std::iota(order.begin(), order.end(), 0);
    if (!sort.isEmpty())
        sortOrder(order, false);
    view = filtered_(order);
    ++generation;
}

void DataSet::Private::clearRows() {
    store.clear();
    store.shrink_to_fit();
    arena.clear();
    order.clear();
    view.clear();
    log.clear();
    original.clear();
    editOld.clear();
    fields.clear();
    fieldIndex.clear();
    layout = detail::PackedLayout();
    cur = -1;
    bof = eof = true;
    modified = false;
    ++generation;
}

// `a` and `b`: the values of the sort keys of two rows, in the order of `keys`.
int DataSet::Private::compareKeys(const QVariant* a, const QVariant* b,
                                  const std::vector<std::pair<int, bool>>& keys) const {
    for (size_t k = 0; k < keys.size(); ++k) {
        const auto& [field, ascending] = keys[k];
        const QVariant& x = a[k];
        const QVariant& y = b[k];
        const bool nx = nullish(x), ny = nullish(y);
        if (nx || ny) {
            if (nx && ny)
                continue;
            return nx ? 1 : -1; // nulls after values, whatever the direction
        }
        const int c = compare ? compare(fields[size_t(field)], x, y) : compareValues(x, y);
        if (c != 0)
            return ascending ? (c < 0 ? -1 : 1) : (c < 0 ? 1 : -1);
    }
    return 0;
}

void DataSet::Private::sortOrder(std::vector<int>& ids, bool strict) const {
    std::vector<std::pair<int, bool>> keys;
    for (const SortField& s : sort) {
        const int i = fieldIndex.value(s.field.trimmed().toUpper(), -1);
        if (i < 0) {
            if (strict)
                throw DbError(QStringLiteral("Поле %1 не знайдено").arg(s.field));
            continue; // a field the new select no longer has
        }
        keys.emplace_back(i, s.ascending);
    }
    if (keys.empty())
        return;
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end()); // ties keep the order rows were read in
    // the keys' values converted once per row, not at every comparison
    const size_t width = keys.size();
    std::vector<QVariant> values(sorted.size() * width);
    for (size_t r = 0; r < sorted.size(); ++r)
        for (size_t k = 0; k < width; ++k)
            values[r * width + k] = cell(store[size_t(sorted[r])], keys[k].first);
    std::vector<int> places(sorted.size());
    std::iota(places.begin(), places.end(), 0);
    std::stable_sort(places.begin(), places.end(), [&](int a, int b) {
        return compareKeys(&values[size_t(a) * width], &values[size_t(b) * width], keys) < 0;
    });
    for (size_t r = 0; r < places.size(); ++r)
        ids[r] = sorted[size_t(places[r])];
}

std::vector<int> DataSet::Private::filtered_(const std::vector<int>& ids) const {
    if (!filtered || !filter)
        return ids;
    std::vector<int> out;
    out.reserve(ids.size());
    QList<QVariant> scratch; // the values of a packed row, for the predicate
    for (int id : ids) {
        const Row& r = store[size_t(id)];
        const QList<QVariant>* cells = &r.cells;
        if (r.packed) {
            unpackInto(r, scratch);
            cells = &scratch;
        }
        if (filter(RowRef(q, cells)))
            out.push_back(id);
    }
    return out;
}

void DataSet::Private::insertRow(int id, int viewAt, int orderAt) {
    const bool n = notifying();
    if (n)
        emit q->rowAboutToBeInserted(viewAt);
    order.insert(order.begin() + orderAt, id);
    view.insert(view.begin() + viewAt, id);
    if (n)
        emit q->rowInserted(viewAt);
}

void DataSet::Private::removeRow(int id) {
    const auto oit = std::find(order.begin(), order.end(), id);
    if (oit != order.end())
        order.erase(oit);
    const int pos = viewPos(id);
    if (pos < 0)
        return;
    const bool n = notifying();
    if (n)
        emit q->rowAboutToBeRemoved(pos);
    view.erase(view.begin() + pos);
    if (cur >= int(view.size()))
        cur = int(view.size()) - 1;
    if (n)
        emit q->rowRemoved(pos);
}

bool DataSet::Private::matches(const Row& row, const std::vector<int>& idx, const QVariantList& values,
                               LocateOptions options) const {
    for (size_t k = 0; k < idx.size(); ++k) {
        const FieldInfo& f = fields[size_t(idx[k])];
        const QVariant c = cell(row, idx[k]);
        const QVariant& s = values[qsizetype(k)];
        if (nullish(s)) {
            if (!nullish(c))
                return false;
            continue;
        }
        if (nullish(c))
            return false;
        if (c.typeId() == QMetaType::QString) {
            QString cellText = c.toString();
            QString search = toText(s);
            if (f.type == FieldType::Char) {
                cellText = stripTrailingBlanks(cellText);
                search = stripTrailingBlanks(search);
            }
            const Qt::CaseSensitivity cs =
                options.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
            const bool ok = options.testFlag(LocateOption::PartialKey) ? cellText.startsWith(search, cs)
                                                                      : cellText.compare(search, cs) == 0;
            if (!ok)
                return false;
            continue;
        }
        QVariant conv;
        try {
            conv = convertValue(f, s);
        } catch (const DbError&) {
            return false;
        }
        if (nullish(conv) || compareValues(c, conv) != 0)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// position

DataSet::Private::Position DataSet::Private::savePosition() {
    Position p;
    p.row = cur;
    const int id = currentId();
    if (id < 0)
        return p;
    try {
        p.keys = keyFieldIndexes();
    } catch (const DbError&) {
        p.keys.clear(); // no key known: the row number serves
    }
    for (int k : p.keys)
        p.keyValues.append(cell(store[size_t(id)], k));
    return p;
}

void DataSet::Private::restorePosition(const Position& p) {
    cur = view.empty() ? -1 : 0;
    if (view.empty())
        return;
    if (!p.keys.empty()) {
        std::vector<int> keys;
        for (int k : p.keys)
            if (k < int(fields.size()))
                keys.push_back(k);
        if (keys.size() == p.keys.size()) {
            for (size_t i = 0; i < view.size(); ++i) {
                const Row& row = store[size_t(view[i])];
                bool same = true;
                for (size_t k = 0; k < keys.size() && same; ++k)
                    same = sameValue(cell(row, keys[k]), p.keyValues[qsizetype(k)]);
                if (same) {
                    cur = int(i);
                    return;
                }
            }
        }
    }
    cur = std::clamp(p.row, 0, int(view.size()) - 1);
}

// ---------------------------------------------------------------------------------------------
// writing

void DataSet::Private::loadTableInfo() {
    const QString table = metaName(updateTable);
    if (tableLoaded && loadedTable == table)
        return;
    columns.clear();
    primaryKey.clear();
    if (!table.isEmpty()) {
        Query m(*db, *tr);
        m.prepare(QStringLiteral(
            "select trim(rf.rdb$field_name), iif(f.rdb$computed_blr is null, 0, 1), "
            "cast(coalesce(rf.rdb$default_source, f.rdb$default_source) as varchar(4000)) "
            "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
            "where rf.rdb$relation_name = :t order by rf.rdb$field_position"));
        m.setParam(QStringLiteral("t"), table);
        m.execute();
        while (m.next()) {
            Column c;
            c.name = m.value(0).toString();
            c.computed = m.value(1).toInt() != 0;
            QString def = m.value(2).toString().trimmed();
            if (def.startsWith(QStringLiteral("default"), Qt::CaseInsensitive))
                def = def.mid(7).trimmed();
            if (def.compare(QStringLiteral("null"), Qt::CaseInsensitive) == 0)
                def.clear();
            c.defaultExpr = def;
            columns.push_back(c);
        }
        m.prepare(QStringLiteral(
            "select trim(s.rdb$field_name) from rdb$relation_constraints c "
            "join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name "
            "where c.rdb$relation_name = :t and c.rdb$constraint_type = 'PRIMARY KEY' "
            "order by s.rdb$field_position"));
        m.setParam(QStringLiteral("t"), table);
        m.execute();
        while (m.next())
            primaryKey.append(m.value(0).toString());
    }
    tableLoaded = true;
    loadedTable = table;
}

// Fields that are columns of the update table, each column once, computed columns left out.
std::vector<int> DataSet::Private::writableFields() {
    loadTableInfo();
    const QString table = metaName(updateTable);
    if (columns.empty())
        throw DbError(QStringLiteral("Таблицю %1 не знайдено в базі даних").arg(updateTable));
    std::vector<int> out;
    QSet<QString> seen;
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldInfo& f = fields[i];
        if (f.relation != table || f.column.isEmpty() || seen.contains(f.column))
            continue;
        seen.insert(f.column);
        const auto it = std::find_if(columns.begin(), columns.end(),
                                     [&](const Column& c) { return c.name == f.column; });
        if (it != columns.end() && !it->computed)
            out.push_back(int(i));
    }
    if (out.empty())
        throw DbError(QStringLiteral("Набір даних не містить полів таблиці %1").arg(updateTable));
    return out;
}

std::vector<int> DataSet::Private::keyFieldIndexes() {
    QStringList names = givenKeys;
    if (names.isEmpty() && !updateTable.isEmpty()) {
        loadTableInfo();
        names = primaryKey;
    }
    if (names.isEmpty())
        throw DbError(QStringLiteral("Не задано ключових полів набору даних"));
    const QString table = metaName(updateTable);
    std::vector<int> out;
    for (const QString& raw : names) {
        const QString n = raw.trimmed();
        int i = fieldIndex.value(n.toUpper(), -1);
        if (i >= 0 && !table.isEmpty() && !fields[size_t(i)].relation.isEmpty() &&
            fields[size_t(i)].relation != table)
            i = -1; // a column of a joined table with the same name
        if (i < 0 && !table.isEmpty()) {
            for (size_t j = 0; j < fields.size(); ++j)
                if (fields[j].relation == table && fields[j].column.compare(n, Qt::CaseInsensitive) == 0) {
                    i = int(j);
                    break;
                }
        }
        if (i < 0)
            throw DbError(QStringLiteral("Ключового поля %1 немає в наборі даних").arg(n));
        out.push_back(i);
    }
    return out;
}

DataSet::Private::Plan DataSet::Private::plan(StatementKind kind, const QList<QVariant>* cells,
                                              const QList<QVariant>* old, bool oldAsRead) {
    Plan p;
    if (updateTable.isEmpty())
        return p;
    const QString table = quoteIdent(updateTable);
    auto where = [&](bool useOld) {
        QStringList parts;
        for (int k : keyFieldIndexes()) {
            parts << quoteIdent(fields[size_t(k)].column.isEmpty() ? fields[size_t(k)].name
                                                                   : fields[size_t(k)].column) +
                         QStringLiteral(" = ?");
            p.binds.emplace_back(k, useOld);
        }
        return parts.join(QStringLiteral(" and "));
    };
    switch (kind) {
    case StatementKind::Insert: {
        QStringList cols, marks;
        for (int i : writableFields()) {
            cols << quoteIdent(fields[size_t(i)].column);
            marks << QStringLiteral("?");
            p.binds.emplace_back(i, false);
        }
        p.sql = QStringLiteral("insert into %1 (%2) values (%3)")
                    .arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        break;
    }
    case StatementKind::Update: {
        QStringList sets;
        std::vector<int> changed;
        for (int i : writableFields()) {
            const bool same = cells && old && sameValue((*cells)[i], (*old)[i]);
            if (changedOnly && same)
                continue;
            sets << quoteIdent(fields[size_t(i)].column) + QStringLiteral(" = ?");
            p.binds.emplace_back(i, false);
            if (!same)
                changed.push_back(i);
        }
        if (sets.isEmpty())
            return Plan(); // nothing changed
        QString cond = where(true);
        // The row must still hold what was read in every column the update changes: otherwise
        // another user changed it since, and the update touches nothing.
        if (old)
            cond += unchangedSince(changed, p);
        p.sql = QStringLiteral("update %1 set %2 where %3").arg(table, sets.join(QStringLiteral(", ")), cond);
        break;
    }
    case StatementKind::Delete: {
        QString cond = where(true);
        // A row as read must still be as read; one this data set wrote may hold values its
        // triggers set, unknown here: the key alone names it.
        if (old && oldAsRead)
            cond += unchangedSince(writableFields(), p);
        p.sql = QStringLiteral("delete from %1 where %2").arg(table, cond);
        break;
    }
    case StatementKind::Refresh:
        p.sql = QStringLiteral("select * from %1 where %2").arg(table, where(false));
        break;
    }
    return p;
}

// Conditions that the columns still hold their old values (appended to a key condition). Nulls
// compare as nulls. Times are read to the millisecond while the engine keeps a tenth of it, so
// they match within that millisecond. BLOB columns are compared too (the engine compares their
// contents): a dictionary's note or a report row's statement that another user changed since is
// not overwritten.
QString DataSet::Private::unchangedSince(const std::vector<int>& columns, Plan& p) {
    QString out;
    for (int i : columns) {
        const FieldInfo& f = fields[size_t(i)];
        const QString col = quoteIdent(f.column);
        switch (f.type) {
        case FieldType::Null:
            break;
        case FieldType::Time:
        case FieldType::Timestamp:
            out += QStringLiteral(" and (%1 is not distinct from ? or (%1 >= ? and %1 < dateadd(1 millisecond to "
                                  "cast(? as %2))))")
                       .arg(col, f.type == FieldType::Time ? QStringLiteral("time") : QStringLiteral("timestamp"));
            p.binds.emplace_back(i, true);
            p.binds.emplace_back(i, true);
            p.binds.emplace_back(i, true);
            break;
        default:
            out += QStringLiteral(" and %1 is not distinct from ?").arg(col);
            p.binds.emplace_back(i, true);
            break;
        }
    }
    return out;
}

Query& DataSet::Private::writeQuery() {
    if (!writer || &writer->transaction() != &writeTr())
        writer = std::make_unique<Query>(*db, writeTr());
    return *writer;
}

void DataSet::Private::bindNamed(Query& qr, const QList<QVariant>& cells, const QList<QVariant>& old) {
    for (const QString& name : qr.paramNames()) {
        int i = -1;
        if (name.startsWith(QStringLiteral("OLD_")) && (i = fieldIndex.value(name.mid(4), -1)) >= 0) {
            qr.setParam(name, old.value(i));
        } else if ((i = fieldIndex.value(name, -1)) >= 0) {
            qr.setParam(name, cells.value(i));
        } else if (params.contains(name)) {
            qr.setParam(name, params.value(name));
        } else {
            throw DbError(QStringLiteral("Параметр %1 не відповідає жодному полю набору даних").arg(name));
        }
    }
}

void DataSet::Private::write(UpdateKind kind, const QList<QVariant>& cells, const QList<QVariant>& old,
                             bool oldAsRead) {
    const StatementKind sk = kind == UpdateKind::Inserted   ? StatementKind::Insert
                             : kind == UpdateKind::Deleted ? StatementKind::Delete
                                                           : StatementKind::Update;
    if (kind == UpdateKind::Unmodified)
        return;
    Query& qr = writeQuery();
    const QString& text = given[int(sk)];
    if (!text.isEmpty()) {
        qr.setSql(text);
        qr.prepare();
        bindNamed(qr, cells, old);
        qr.execute();
        return;
    }
    if (updateTable.isEmpty())
        throw DbError(QStringLiteral("Набір даних не можна змінювати: не задано таблицю чи оператор запису"));
    const Plan p = plan(sk, &cells, &old, oldAsRead);
    if (p.sql.isEmpty())
        return;
    qr.setSql(p.sql);
    qr.prepare();
    for (size_t k = 0; k < p.binds.size(); ++k) {
        const auto& [field, useOld] = p.binds[k];
        qr.setParam(int(k), useOld ? old.value(field) : cells.value(field));
    }
    try {
        qr.execute();
    } catch (const DbError& e) {
        if (sk == StatementKind::Insert || !e.isLockConflict())
            throw;
        throw DbError::forUser(QCoreApplication::translate("vc::db::DataSet",
                                                           "Запис%1 зараз змінює інший користувач. "
                                                           "Ваші зміни не збережено: спробуйте зберегти ще раз пізніше.")
                                   .arg(recordName(old)),
                               &e);
    }
    if (sk != StatementKind::Insert && qr.rowsAffected() == 0)
        throw DbError::forUser(QCoreApplication::translate("vc::db::DataSet",
                                                           "Запис%1 не збережено: запис змінено або видалено іншим "
                                                           "користувачем. Ваші зміни залишено; відкрийте запис "
                                                           "знову, щоб побачити чинні дані.")
                                   .arg(recordName(old)));
}

// The row as the user knows it (" «Лікарня №1»"), never the table's or key's names.
QString DataSet::Private::recordName(const QList<QVariant>& cells) {
    StoredRowKey row{updateTable, {}};
    try {
        for (int k : keyFieldIndexes())
            row.key.insert(fields[size_t(k)].name.toUpper(), cells.value(k));
    } catch (const DbError&) {
        return {};
    }
    return StoredRowName(*db, row);
}

bool DataSet::Private::readBack(const QList<QVariant>& cells, const QList<QVariant>& old, QList<QVariant>* out) {
    Query qr(*db, writeTr());
    const QString& text = given[int(StatementKind::Refresh)];
    bool byName = false;
    if (!text.isEmpty()) {
        qr.prepare(text);
        bindNamed(qr, cells, old);
        byName = true;
    } else {
        if (updateTable.isEmpty())
            return false;
        const Plan p = plan(StatementKind::Refresh, &cells, &old);
        qr.prepare(p.sql);
        for (size_t k = 0; k < p.binds.size(); ++k)
            qr.setParam(int(k), cells.value(p.binds[k].first));
    }
    qr.execute();
    if (!qr.next())
        return false;
    *out = cells;
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldInfo& f = fields[i];
        int src = -1;
        for (int r = 0; r < qr.fieldCount() && src < 0; ++r) {
            const FieldInfo& rf = qr.field(r);
            if (!f.relation.isEmpty() && rf.relation == f.relation && rf.column == f.column)
                src = r;
        }
        if (src < 0 && byName)
            src = qr.fieldIndex(f.name);
        if (src >= 0)
            (*out)[qsizetype(i)] = qr.value(src);
    }
    qr.close();
    return true;
}

void DataSet::Private::applyDefaults(QList<QVariant>& cells) {
    if (updateTable.isEmpty())
        return;
    loadTableInfo();
    const QString table = metaName(updateTable);
    QStringList exprs;
    std::vector<int> targets;
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldInfo& f = fields[i];
        if (f.relation != table)
            continue;
        const auto it = std::find_if(columns.begin(), columns.end(),
                                     [&](const Column& c) { return c.name == f.column; });
        if (it == columns.end() || it->computed || it->defaultExpr.isEmpty())
            continue;
        exprs << it->defaultExpr;
        targets.push_back(int(i));
    }
    if (exprs.isEmpty())
        return;
    auto evaluate = [&](const QStringList& list) {
        Query qr(*db, *tr);
        qr.prepare(QStringLiteral("select %1 from rdb$database").arg(list.join(QStringLiteral(", "))));
        qr.execute();
        QList<QVariant> row;
        if (qr.next())
            row = qr.row();
        qr.close();
        return row;
    };
    auto store1 = [&](int target, const QVariant& v) {
        try {
            cells[target] = convertValue(fields[size_t(target)], v);
        } catch (const DbError&) {
            // a default the field cannot hold stays unset
        }
    };
    try {
        const QList<QVariant> row = evaluate(exprs);
        for (size_t k = 0; k < targets.size() && qsizetype(k) < row.size(); ++k)
            store1(targets[k], row[qsizetype(k)]);
    } catch (const DbError& e) {
        if (e.isLostConnection())
            throw;
        for (size_t k = 0; k < targets.size(); ++k) { // find the ones that do evaluate
            try {
                const QList<QVariant> row = evaluate({exprs[qsizetype(k)]});
                if (!row.isEmpty())
                    store1(targets[k], row.first());
            } catch (const DbError& e2) {
                if (e2.isLostConnection())
                    throw;
            }
        }
    }
}

template <typename Fn>
void DataSet::Private::inSavepoint(Fn fn) {
    Transaction& t = writeTr();
    const QString name = QStringLiteral("VC_DATASET_%1").arg(++savepointSeq);
    db->executeImmediate(t, QStringLiteral("savepoint ") + name);
    try {
        fn();
    } catch (...) {
        try {
            db->executeImmediate(t, QStringLiteral("rollback to savepoint ") + name);
            db->executeImmediate(t, QStringLiteral("release savepoint ") + name);
        } catch (const DbError&) {
            // the first error is the one to report
        }
        throw;
    }
    db->executeImmediate(t, QStringLiteral("release savepoint ") + name);
}

// ---------------------------------------------------------------------------------------------

DataSet::DataSet(Database& db, Transaction& tr, QObject* parent)
    : QObject(parent), d(std::make_unique<Private>(this, db, tr)) {}

DataSet::~DataSet() {
    d->disabled = 1; // nobody listens any more
    d->writer.reset();
    d->select.reset();
}

Database& DataSet::database() const { return *d->db; }
Transaction& DataSet::transaction() const { return *d->tr; }
void DataSet::setTransaction(Transaction& tr) {
    d->tr = &tr;
    if (d->select)
        d->select->setTransaction(tr);
}
Transaction& DataSet::updateTransaction() const { return d->writeTr(); }
void DataSet::setUpdateTransaction(Transaction& tr) {
    d->updTr = &tr;
    d->writer.reset();
}

void DataSet::setSelectSql(const QString& sql) { d->selectSql = sql; }
QString DataSet::selectSql() const { return d->selectSql; }
void DataSet::setParam(const QString& name, const QVariant& value) { d->params.insert(name.toUpper(), value); }
QVariant DataSet::param(const QString& name) const { return d->params.value(name.toUpper()); }
void DataSet::clearParams() { d->params.clear(); }
void DataSet::setCountSql(const QString& sql) { d->countSql = sql; }

void DataSet::setUpdateTable(const QString& table, const QStringList& keyFields) {
    d->updateTable = table.trimmed();
    d->givenKeys = keyFields;
}

void DataSet::setSelect(const QString& sql, const QVariantMap& params) {
    clearParams();
    setSelectSql(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        setParam(it.key(), it.value());
}

QString DataSet::updateTable() const { return d->updateTable; }
void DataSet::setKeyFields(const QStringList& fields) { d->givenKeys = fields; }
QStringList DataSet::keyFields() {
    if (!d->givenKeys.isEmpty() || d->updateTable.isEmpty())
        return d->givenKeys;
    d->loadTableInfo();
    return d->primaryKey;
}
void DataSet::setStatement(StatementKind kind, const QString& sql) { d->given[int(kind)] = sql.trimmed(); }
QString DataSet::statement(StatementKind kind) {
    if (!d->given[int(kind)].isEmpty())
        return d->given[int(kind)];
    if (d->updateTable.isEmpty() || !d->open)
        return QString();
    const bool saved = d->changedOnly;
    d->changedOnly = false;
    Private::Plan p;
    try {
        p = d->plan(kind, nullptr, nullptr);
    } catch (...) {
        d->changedOnly = saved;
        throw;
    }
    d->changedOnly = saved;
    return p.sql;
}
void DataSet::setUpdateChangedFieldsOnly(bool on) { d->changedOnly = on; }
bool DataSet::updateChangedFieldsOnly() const { return d->changedOnly; }
void DataSet::setRefreshAfterPost(bool on) { d->refreshAfterPost = on; }
bool DataSet::refreshAfterPost() const { return d->refreshAfterPost; }
void DataSet::setCachedUpdates(bool on) {
    if (on == d->cached)
        return;
    if (!d->log.empty())
        throw DbError(QStringLiteral("Є незбережені зміни набору даних"));
    d->cached = on;
}
bool DataSet::cachedUpdates() const { return d->cached; }

// ---------------------------------------------------------------------------------------------
// life

void DataSet::open() {
    if (d->open)
        return;
    d->fire(d->events.beforeOpen);
    {
        ResetScope reset(this, d->notifying());
        try {
            d->fetch();
        } catch (...) {
            d->clearRows();
            throw;
        }
        d->open = true;
        d->cur = d->view.empty() ? -1 : 0;
        d->bof = true;
        d->eof = d->view.empty();
        d->setState(DataSetState::Browse);
    }
    d->fire(d->events.afterOpen);
    d->fire(d->events.afterScroll);
}

void DataSet::close() {
    if (!d->open)
        return;
    d->fire(d->events.beforeClose);
    {
        ResetScope reset(this, d->notifying());
        d->open = false;
        d->clearRows();
        if (d->select)
            d->select->close();
        d->setState(DataSetState::Inactive);
    }
    d->fire(d->events.afterClose);
}

void DataSet::refresh() {
    d->requireOpen();
    checkBrowseMode();
    if (!d->log.empty())
        throw DbError(QStringLiteral("Є незбережені зміни набору даних: спершу збережіть або скасуйте їх"));
    const Private::Position pos = d->savePosition();
    d->fire(d->events.beforeScroll);
    {
        ResetScope reset(this, d->notifying());
        try {
            d->fetch();
        } catch (...) {
            d->open = false;
            d->clearRows();
            d->setState(DataSetState::Inactive);
            throw;
        }
        d->restorePosition(pos);
        d->bof = d->eof = d->view.empty();
    }
    d->fire(d->events.afterScroll);
}

void DataSet::reopen() {
    if (!d->open) {
        open();
        return;
    }
    checkBrowseMode();
    if (!d->log.empty())
        throw DbError(QStringLiteral("Є незбережені зміни набору даних: спершу збережіть або скасуйте їх"));
    const Private::Position pos = d->savePosition();
    close();
    d->fire(d->events.beforeOpen);
    {
        ResetScope reset(this, d->notifying());
        try {
            d->fetch();
        } catch (...) {
            d->clearRows();
            throw;
        }
        d->open = true;
        d->restorePosition(pos);
        d->bof = d->eof = d->view.empty();
        d->setState(DataSetState::Browse);
    }
    d->fire(d->events.afterOpen);
    d->fire(d->events.afterScroll);
}

bool DataSet::isOpen() const { return d->open; }
bool DataSet::isEmpty() const { return d->view.empty(); }
DataSetState DataSet::state() const { return d->state; }
int DataSet::recordCount() const { return int(d->view.size()); }

qint64 DataSet::serverRecordCount() {
    Query qr(*d->db, *d->tr);
    qr.prepare(d->countSql.isEmpty() ? QStringLiteral("select count(*) from (\n%1\n) vc_count").arg(d->selectSql)
                                     : d->countSql);
    for (const QString& name : qr.paramNames())
        qr.setParam(name, d->params.value(name));
    return qr.scalar().toLongLong();
}

// ---------------------------------------------------------------------------------------------
// fields and values

int DataSet::fieldCount() const { return int(d->fields.size()); }
const std::vector<FieldInfo>& DataSet::fields() const { return d->fields; }
const FieldInfo& DataSet::field(int i) const {
    d->requireField(i);
    return d->fields[size_t(i)];
}
const FieldInfo& DataSet::field(const QString& name) const { return d->fields[size_t(d->requireField(name))]; }
int DataSet::fieldIndex(const QString& name) const { return d->fieldIndex.value(name.trimmed().toUpper(), -1); }

QVariant DataSet::value(int field) const {
    d->requireField(field);
    const int id = d->currentId();
    return id < 0 ? QVariant() : d->cell(d->store[size_t(id)], field);
}
QVariant DataSet::value(const QString& name) const { return value(d->requireField(name)); }

QString DataSet::asString(const QString& name) const { return toText(value(name)); }

int DataSet::asInt(const QString& name) const { return int(asInt64(name)); }

qint64 DataSet::asInt64(const QString& name) const {
    const QVariant v = value(name);
    if (isDecimal(v))
        return v.value<Decimal>().rescaled(0).units;
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed().toLongLong();
    return v.toLongLong();
}

double DataSet::asDouble(const QString& name) const {
    const QVariant v = value(name);
    if (isDecimal(v))
        return v.value<Decimal>().toDouble();
    return v.toDouble();
}

Decimal DataSet::asDecimal(const QString& name) const {
    const QVariant v = value(name);
    if (nullish(v))
        return Decimal();
    if (isDecimal(v))
        return v.value<Decimal>();
    if (isFloating(v.typeId()))
        return Decimal::fromDouble(v.toDouble(), 4);
    if (v.typeId() == QMetaType::QString)
        return Decimal::fromString(v.toString().trimmed());
    return Decimal(v.toLongLong(), 0);
}

QDate DataSet::asDate(const QString& name) const {
    const QVariant v = value(name);
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

QVariant DataSet::oldValue(const QString& name) const {
    const int i = d->requireField(name);
    const int id = d->currentId();
    if (id < 0)
        return QVariant();
    const Private::Row& r = d->store[size_t(id)];
    if (d->state == DataSetState::Insert || r.kind == UpdateKind::Inserted)
        return QVariant();
    const auto it = d->original.constFind(id);
    if (it != d->original.cend())
        return it->value(i);
    return d->state == DataSetState::Edit ? d->editOld.value(i) : d->cell(r, i);
}

void DataSet::setValue(const QString& name, const QVariant& value) { setValue(d->requireField(name), value); }

void DataSet::setValue(int field, const QVariant& value) {
    d->requireOpen();
    d->requireField(field);
    if (d->state != DataSetState::Edit && d->state != DataSetState::Insert)
        throw DbError(QStringLiteral("Запис не в режимі редагування"));
    FieldInfo info = d->fields[size_t(field)];
    info.label = d->labels.value(info.name.toUpper());
    const QVariant v = convertValue(info, value);
    Private::Row* r = d->currentRow();
    d->unpacked(*r)[field] = v;
    d->modified = true;
    if (d->notifying())
        emit rowChanged(d->cur);
}

void DataSet::setFieldLabel(const QString& name, const QString& label) { d->labels.insert(name.toUpper(), label); }

bool DataSet::isModified() const {
    return (d->state == DataSetState::Edit || d->state == DataSetState::Insert) && d->modified;
}

UpdateKind DataSet::updateKind() const { return updateKindAt(d->cur); }

QVariant DataSet::valueAt(int row, int field) const {
    if (row < 0 || row >= int(d->view.size()) || field < 0 || field >= int(d->fields.size()))
        return QVariant();
    return d->cell(d->store[size_t(d->view[size_t(row)])], field);
}

UpdateKind DataSet::updateKindAt(int row) const {
    if (row < 0 || row >= int(d->view.size()))
        return UpdateKind::Unmodified;
    return d->store[size_t(d->view[size_t(row)])].kind;
}

// ---------------------------------------------------------------------------------------------
// navigation

void DataSet::first() {
    d->requireOpen();
    checkBrowseMode();
    d->fire(d->events.beforeScroll);
    d->cur = d->view.empty() ? -1 : 0;
    d->bof = true;
    d->eof = d->view.empty();
    d->emitCurrent();
    d->fire(d->events.afterScroll);
}

void DataSet::last() {
    d->requireOpen();
    checkBrowseMode();
    d->fire(d->events.beforeScroll);
    d->cur = int(d->view.size()) - 1;
    d->eof = true;
    d->bof = d->view.empty();
    d->emitCurrent();
    d->fire(d->events.afterScroll);
}

int DataSet::moveBy(int distance) {
    d->requireOpen();
    checkBrowseMode();
    d->fire(d->events.beforeScroll);
    if (!((distance > 0 && !d->eof) || (distance < 0 && !d->bof)))
        return 0;
    d->bof = d->eof = false;
    const int lastRow = int(d->view.size()) - 1;
    qint64 target = qint64(d->cur) + distance;
    if (target > lastRow) {
        target = lastRow;
        d->eof = true;
    }
    if (target < 0) {
        target = 0;
        d->bof = true;
    }
    const int moved = int(target) - d->cur;
    d->cur = int(target);
    if (moved != 0)
        d->emitCurrent();
    d->fire(d->events.afterScroll);
    return moved;
}

bool DataSet::bof() const { return d->bof; }
bool DataSet::eof() const { return d->eof; }
int DataSet::recNo() const { return d->cur + 1; }
int DataSet::currentRow() const { return d->cur; }

void DataSet::setRecNo(int recNo) {
    d->requireOpen();
    checkBrowseMode();
    if (d->view.empty())
        return;
    const int target = std::clamp(recNo - 1, 0, int(d->view.size()) - 1);
    if (target == d->cur)
        return;
    d->fire(d->events.beforeScroll);
    d->cur = target;
    d->bof = d->eof = false;
    d->emitCurrent();
    d->fire(d->events.afterScroll);
}

// ---------------------------------------------------------------------------------------------
// editing

void DataSet::append() {
    d->requireOpen();
    checkBrowseMode();
    d->fire(d->events.beforeInsert);
    d->fire(d->events.beforeScroll);
    QList<QVariant> cells(qsizetype(d->fields.size()));
    d->applyDefaults(cells);
    const int id = int(d->store.size());
    d->store.push_back(Private::Row{cells, UpdateKind::Inserted, true, false, {}});
    const int viewAt = int(d->view.size());
    d->insertRow(id, viewAt, int(d->order.size()));
    d->cur = viewAt;
    d->bof = d->eof = false;
    d->editOld.clear();
    d->setState(DataSetState::Insert);
    d->emitCurrent();
    try {
        d->fire(d->events.onNewRecord);
    } catch (...) {
        d->store[size_t(id)].alive = false;
        d->removeRow(id);
        Private::forget(d->store[size_t(id)]);
        d->setState(DataSetState::Browse);
        d->emitCurrent();
        throw;
    }
    d->modified = false;
    d->fire(d->events.afterInsert);
    d->fire(d->events.afterScroll);
}

void DataSet::insert() {
    d->requireOpen();
    checkBrowseMode();
    if (d->view.empty()) {
        append();
        return;
    }
    d->fire(d->events.beforeInsert);
    d->fire(d->events.beforeScroll);
    QList<QVariant> cells(qsizetype(d->fields.size()));
    d->applyDefaults(cells);
    const int id = int(d->store.size());
    d->store.push_back(Private::Row{cells, UpdateKind::Inserted, true, false, {}});
    const int viewAt = d->cur;
    const int before = d->currentId();
    const auto oit = std::find(d->order.begin(), d->order.end(), before);
    d->insertRow(id, viewAt, int(oit - d->order.begin()));
    d->cur = viewAt;
    d->bof = d->eof = false;
    d->editOld.clear();
    d->setState(DataSetState::Insert);
    d->emitCurrent();
    try {
        d->fire(d->events.onNewRecord);
    } catch (...) {
        d->store[size_t(id)].alive = false;
        d->removeRow(id);
        Private::forget(d->store[size_t(id)]);
        d->cur = std::min(viewAt, int(d->view.size()) - 1);
        d->setState(DataSetState::Browse);
        d->emitCurrent();
        throw;
    }
    d->modified = false;
    d->fire(d->events.afterInsert);
    d->fire(d->events.afterScroll);
}

void DataSet::edit() {
    d->requireOpen();
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert)
        return;
    if (d->view.empty()) {
        append();
        return;
    }
    d->fire(d->events.beforeEdit);
    d->editOld = d->unpacked(*d->currentRow());
    d->modified = false;
    d->setState(DataSetState::Edit);
    d->fire(d->events.afterEdit);
}

void DataSet::post() {
    d->requireOpen();
    if (d->state != DataSetState::Edit && d->state != DataSetState::Insert)
        return;
    d->fire(d->events.beforePost);
    const int id = d->currentId();
    Private::Row& r = d->store[size_t(id)];
    d->unpacked(r);
    const bool inserting = d->state == DataSetState::Insert;
    bool changed = inserting;
    if (!inserting)
        for (qsizetype i = 0; i < r.cells.size() && !changed; ++i)
            changed = !sameValue(r.cells[i], d->editOld[i]);
    if (changed) {
        if (d->cached) {
            if (inserting) {
                r.kind = UpdateKind::Inserted;
                d->log.push_back(id);
            } else if (r.kind == UpdateKind::Unmodified) {
                d->original.insert(id, d->editOld);
                r.kind = UpdateKind::Modified;
                d->log.push_back(id);
            }
        } else {
            const UpdateKind kind = inserting ? UpdateKind::Inserted : UpdateKind::Modified;
            const QList<QVariant> old = inserting ? QList<QVariant>(r.cells.size()) : d->editOld;
            QList<QVariant> fresh;
            bool refreshed = false;
            if (d->refreshAfterPost) {
                d->inSavepoint([&] {
                    d->write(kind, r.cells, old);
                    refreshed = d->readBack(r.cells, old, &fresh);
                });
            } else {
                d->write(kind, r.cells, old);
            }
            if (refreshed)
                r.cells = fresh;
            r.written = !refreshed;
            r.kind = UpdateKind::Unmodified;
        }
    }
    if (inserting && !d->cached)
        r.kind = UpdateKind::Unmodified;
    d->editOld.clear();
    d->modified = false;
    d->setState(DataSetState::Browse);
    if (d->notifying())
        emit rowChanged(d->cur);
    d->fire(d->events.afterPost);
}

void DataSet::cancel() {
    d->requireOpen();
    if (d->state != DataSetState::Edit && d->state != DataSetState::Insert)
        return;
    const bool inserting = d->state == DataSetState::Insert;
    d->fire(d->events.beforeCancel);
    if (inserting)
        d->fire(d->events.beforeScroll);
    const int id = d->currentId();
    if (inserting) {
        const int pos = d->cur;
        d->store[size_t(id)].alive = false;
        d->removeRow(id);
        Private::forget(d->store[size_t(id)]);
        d->cur = d->view.empty() ? -1 : std::min(pos, int(d->view.size()) - 1);
        d->bof = d->eof = d->view.empty();
    } else {
        d->store[size_t(id)].cells = d->editOld;
        if (d->notifying())
            emit rowChanged(d->cur);
    }
    d->editOld.clear();
    d->modified = false;
    d->setState(DataSetState::Browse);
    if (inserting)
        d->emitCurrent();
    d->fire(d->events.afterCancel);
    if (inserting)
        d->fire(d->events.afterScroll);
}

void DataSet::remove() {
    d->requireOpen();
    if (d->state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (d->view.empty())
        throw DbError(QStringLiteral("Немає запису для видалення"));
    if (d->state == DataSetState::Edit) { // the edit is dropped with the row
        d->store[size_t(d->currentId())].cells = d->editOld;
        d->editOld.clear();
        d->modified = false;
        d->setState(DataSetState::Browse);
    }
    d->fire(d->events.beforeDelete);
    d->fire(d->events.beforeScroll);
    const int id = d->currentId();
    Private::Row& r = d->store[size_t(id)];
    d->unpacked(r);
    if (d->cached) {
        if (r.kind == UpdateKind::Inserted) {
            d->log.erase(std::remove(d->log.begin(), d->log.end(), id), d->log.end());
            r.alive = false;
        } else {
            if (r.kind == UpdateKind::Unmodified) {
                d->original.insert(id, r.cells);
                d->log.push_back(id);
            }
            r.kind = UpdateKind::Deleted;
        }
    } else {
        d->write(UpdateKind::Deleted, r.cells, r.cells, !r.written);
        r.alive = false;
    }
    const int pos = d->cur;
    d->removeRow(id);
    if (!r.alive)
        Private::forget(r);
    d->cur = d->view.empty() ? -1 : std::min(pos, int(d->view.size()) - 1);
    d->bof = d->eof = d->view.empty();
    d->emitCurrent();
    d->fire(d->events.afterDelete);
    d->fire(d->events.afterScroll);
}

void DataSet::checkBrowseMode() {
    if (d->state != DataSetState::Edit && d->state != DataSetState::Insert)
        return;
    if (d->modified)
        post();
    else
        cancel();
}

// ---------------------------------------------------------------------------------------------
// cached updates

bool DataSet::updatesPending() const { return !d->log.empty(); }

void DataSet::applyUpdates() {
    d->requireOpen();
    checkBrowseMode();
    if (d->log.empty())
        return;
    std::vector<std::pair<int, QList<QVariant>>> refreshed;
    d->inSavepoint([&] {
        for (int id : d->log) {
            const Private::Row& r = d->store[size_t(id)];
            const auto it = d->original.constFind(id);
            const QList<QVariant>& old = it != d->original.cend() ? *it : r.cells;
            d->write(r.kind, r.cells, r.kind == UpdateKind::Inserted ? QList<QVariant>(r.cells.size()) : old,
                     !r.written);
            if (d->refreshAfterPost && r.kind != UpdateKind::Deleted) {
                QList<QVariant> fresh;
                if (d->readBack(r.cells, old, &fresh))
                    refreshed.emplace_back(id, std::move(fresh));
            }
        }
    });
    if (refreshed.empty())
        return;
    for (auto& [id, cells] : refreshed)
        d->store[size_t(id)].cells = std::move(cells);
    if (d->notifying())
        for (const auto& entry : refreshed) {
            const int pos = d->viewPos(entry.first);
            if (pos >= 0)
                emit rowChanged(pos);
        }
}

void DataSet::commitUpdates() {
    for (int id : d->log) {
        Private::Row& r = d->store[size_t(id)];
        if (r.kind == UpdateKind::Deleted) {
            r.alive = false;
            r.cells.clear();
        }
        r.written = r.written || !d->refreshAfterPost;
        r.kind = UpdateKind::Unmodified;
    }
    d->log.clear();
    d->original.clear();
}

void DataSet::cancelUpdates() {
    if (!d->open)
        return;
    if (d->state == DataSetState::Edit || d->state == DataSetState::Insert)
        cancel();
    if (d->log.empty())
        return;
    const int curId = d->currentId();
    const int curPos = d->cur;
    {
        ResetScope reset(this, d->notifying());
        for (int id : d->log) {
            Private::Row& r = d->store[size_t(id)];
            if (r.kind == UpdateKind::Inserted) {
                r.alive = false;
                r.cells.clear();
            } else {
                const auto it = d->original.constFind(id);
                if (it != d->original.cend())
                    r.cells = *it;
            }
            r.kind = UpdateKind::Unmodified;
        }
        d->log.clear();
        d->original.clear();
        // the rows as read, in their order
        std::vector<int> ids;
        ids.reserve(d->store.size());
        for (size_t i = 0; i < d->store.size(); ++i)
            if (d->store[i].alive)
                ids.push_back(int(i));
        if (!d->sort.isEmpty())
            d->sortOrder(ids, false);
        d->order = std::move(ids);
        d->view = d->filtered_(d->order);
        const int pos = d->viewPos(curId);
        d->cur = d->view.empty() ? -1 : (pos >= 0 ? pos : std::clamp(curPos, 0, int(d->view.size()) - 1));
        d->bof = d->eof = d->view.empty();
    }
}

// ---------------------------------------------------------------------------------------------
// search

int DataSet::findRow(const QStringList& fields, const QVariantList& values, LocateOptions options, int from) const {
    if (!d->open)
        return -1;
    const std::vector<int> idx = d->resolveFields(fields);
    if (qsizetype(idx.size()) != values.size())
        throw DbError(QStringLiteral("Кількість значень пошуку не відповідає кількості полів"));
    for (int row = std::max(from, 0); row < int(d->view.size()); ++row)
        if (d->matches(d->store[size_t(d->view[size_t(row)])], idx, values, options))
            return row;
    return -1;
}

bool DataSet::locate(const QStringList& fields, const QVariantList& values, LocateOptions options) {
    d->requireOpen();
    checkBrowseMode();
    const int row = findRow(fields, values, options, 0);
    if (row < 0)
        return false;
    d->fire(d->events.beforeScroll);
    d->cur = row;
    d->bof = d->eof = false;
    d->emitCurrent();
    d->fire(d->events.afterScroll);
    return true;
}

bool DataSet::locate(const QString& fields, const QVariant& values, LocateOptions options) {
    const QStringList names = fields.split(u';', Qt::SkipEmptyParts);
    QVariantList list;
    if (names.size() == 1)
        list << values;
    else
        list = values.toList();
    return locate(names, list, options);
}

bool DataSet::locateNext(const QStringList& fields, const QVariantList& values, LocateOptions options) {
    d->requireOpen();
    checkBrowseMode();
    const int row = findRow(fields, values, options, d->cur + 1);
    if (row < 0)
        return false;
    d->fire(d->events.beforeScroll);
    d->cur = row;
    d->bof = d->eof = false;
    d->emitCurrent();
    d->fire(d->events.afterScroll);
    return true;
}

QVariantList DataSet::lookup(const QStringList& keyFields, const QVariantList& keyValues,
                             const QStringList& resultFields) const {
    const int row = findRow(keyFields, keyValues, {}, 0);
    if (row < 0)
        return {};
    QVariantList out;
    for (int i : d->resolveFields(resultFields))
        out << valueAt(row, i);
    return out;
}

// ---------------------------------------------------------------------------------------------
// bookmarks

DataSet::Bookmark DataSet::bookmark() const {
    const int id = d->currentId();
    if (id < 0)
        return {};
    return Bookmark{d->generation, id};
}

bool DataSet::bookmarkValid(const Bookmark& b) const {
    if (!d->open || !b.isValid() || b.generation != d->generation || b.row >= qint64(d->store.size()))
        return false;
    return d->store[size_t(b.row)].alive && d->viewPos(int(b.row)) >= 0;
}

bool DataSet::gotoBookmark(const Bookmark& b) {
    d->requireOpen();
    checkBrowseMode();
    if (!bookmarkValid(b))
        return false;
    const int pos = d->viewPos(int(b.row));
    d->fire(d->events.beforeScroll);
    d->cur = pos;
    d->bof = d->eof = false;
    d->emitCurrent();
    d->fire(d->events.afterScroll);
    return true;
}

// ---------------------------------------------------------------------------------------------
// sort

void DataSet::sort(const QList<SortField>& fields) {
    if (fields.isEmpty()) {
        d->sort.clear();
        return;
    }
    if (!d->open) {
        d->sort = fields;
        return;
    }
    checkBrowseMode();
    const QList<SortField> saved = d->sort;
    d->sort = fields;
    std::vector<int> ids = d->order;
    try {
        d->sortOrder(ids, true);
    } catch (...) {
        d->sort = saved;
        throw;
    }
    const int curId = d->currentId();
    {
        ResetScope reset(this, d->notifying());
        d->order = std::move(ids);
        std::vector<int> newView;
        if (d->filtered && d->filter) {
            // the same rows as before, in the new order
            QSet<int> visible(d->view.begin(), d->view.end());
            for (int id : d->order)
                if (visible.contains(id))
                    newView.push_back(id);
        } else {
            newView = d->order;
        }
        d->view = std::move(newView);
        d->cur = d->viewPos(curId);
        if (d->cur < 0 && !d->view.empty())
            d->cur = 0;
        d->bof = d->eof = d->view.empty();
    }
}

QList<SortField> DataSet::sortFields() const { return d->sort; }
void DataSet::setCompareHook(CompareHook hook) { d->compare = std::move(hook); }

int DataSet::compareValues(const QVariant& a, const QVariant& b) {
    const bool na = nullish(a), nb = nullish(b);
    if (na || nb)
        return na && nb ? 0 : (na ? 1 : -1);
    const int ta = a.typeId(), tb = b.typeId();
    if (ta == QMetaType::QString && tb == QMetaType::QString)
        return std::clamp(ukrainianCollator().compare(a.toString(), b.toString()), -1, 1);
    const bool da = isDecimal(a), db = isDecimal(b);
    if (da && db)
        return Decimal::compare(a.value<Decimal>(), b.value<Decimal>());
    if ((da || isIntegral(ta)) && (db || isIntegral(tb))) {
        const Decimal x = da ? a.value<Decimal>() : Decimal(a.toLongLong(), 0);
        const Decimal y = db ? b.value<Decimal>() : Decimal(b.toLongLong(), 0);
        return Decimal::compare(x, y);
    }
    if ((da || isIntegral(ta) || isFloating(ta)) && (db || isIntegral(tb) || isFloating(tb))) {
        const double x = da ? a.value<Decimal>().toDouble() : a.toDouble();
        const double y = db ? b.value<Decimal>().toDouble() : b.toDouble();
        return cmp3(x, y);
    }
    if (ta == tb) {
        switch (ta) {
        case QMetaType::QDate:
            return cmp3(a.toDate(), b.toDate());
        case QMetaType::QTime:
            return cmp3(a.toTime(), b.toTime());
        case QMetaType::QDateTime:
            return cmp3(a.toDateTime(), b.toDateTime());
        case QMetaType::QByteArray:
            return std::clamp(a.toByteArray().compare(b.toByteArray()), -1, 1);
        default:
            break;
        }
    }
    if (ta == QMetaType::QDate && tb == QMetaType::QDateTime)
        return cmp3(a.toDate().startOfDay(), b.toDateTime());
    if (ta == QMetaType::QDateTime && tb == QMetaType::QDate)
        return cmp3(a.toDateTime(), b.toDate().startOfDay());
    const QPartialOrdering o = QVariant::compare(a, b);
    if (o == QPartialOrdering::Less)
        return -1;
    if (o == QPartialOrdering::Greater)
        return 1;
    if (o == QPartialOrdering::Equivalent)
        return 0;
    return std::clamp(ukrainianCollator().compare(toText(a), toText(b)), -1, 1);
}

// ---------------------------------------------------------------------------------------------
// filter

void DataSet::setFilter(Filter predicate) {
    Filter saved = std::move(d->filter);
    d->filter = std::move(predicate);
    if (d->filtered && d->open) {
        try {
            setFiltered(true);
        } catch (...) {
            d->filter = std::move(saved);
            throw;
        }
    }
}

void DataSet::setFiltered(bool on) {
    if (!d->open) {
        d->filtered = on;
        return;
    }
    if (!on && !d->filtered)
        return;
    checkBrowseMode();
    const bool saved = d->filtered;
    d->filtered = on;
    std::vector<int> newView;
    try {
        newView = d->filtered_(d->order);
    } catch (...) {
        d->filtered = saved;
        throw;
    }
    d->fire(d->events.beforeScroll);
    {
        ResetScope reset(this, d->notifying());
        d->view = std::move(newView);
        d->cur = d->view.empty() ? -1 : 0;
        d->bof = true;
        d->eof = d->view.empty();
    }
    d->fire(d->events.afterScroll);
}

bool DataSet::isFiltered() const { return d->filtered; }

// ---------------------------------------------------------------------------------------------
// controls

void DataSet::disableControls() { ++d->disabled; }

void DataSet::enableControls() {
    if (d->disabled == 0)
        return;
    if (--d->disabled > 0)
        return;
    emit aboutToBeReset();
    emit wasReset();
    emit currentRowChanged(d->cur);
    emit stateChanged();
}

bool DataSet::controlsDisabled() const { return d->disabled > 0; }

DataSetEvents& DataSet::events() { return d->events; }

// ---------------------------------------------------------------------------------------------
// conversion

// A text the column cannot hold is refused here, where the user typed it, rather than stored
// as "?" or cut by the engine: characters outside Windows-1251 (an emoji, "Ł") and texts longer
// than the column.
void DataSet::checkText(const FieldInfo& f, const QString& text) {
    const QString name = f.label.isEmpty() ? f.name : f.label;
    const QStringList missing = charactersOutsideCp1251(text);
    if (!missing.isEmpty())
        throw DbError::forUser(
            QCoreApplication::translate("vc::db::DataSet",
                                        "Поле «%1» містить символи, яких база даних не може зберегти: %2. "
                                        "Замініть або вилучіть їх.")
                .arg(name, QStringLiteral("«") + missing.join(QStringLiteral("», «")) + QStringLiteral("»")));
    if ((f.type == FieldType::Char || f.type == FieldType::VarChar) && f.length > 0 && text.size() > f.length)
        throw DbError::forUser(QCoreApplication::translate("vc::db::DataSet",
                                                           "Поле «%1» може містити не більше %2 символів; "
                                                           "введено %3.")
                                   .arg(name)
                                   .arg(f.length)
                                   .arg(text.size()));
}

QVariant DataSet::convertValue(const FieldInfo& f, const QVariant& v) {
    if (nullish(v))
        return QVariant();
    const int t = v.typeId();
    const bool text = t == QMetaType::QString || t == QMetaType::QByteArray;
    const QString s = text && t == QMetaType::QString ? v.toString().trimmed() : QString();
    auto fail = [&]() -> QVariant {
        throw DbError(QStringLiteral("Значення \"%1\" не підходить для поля %2").arg(toText(v), f.name));
    };
    auto wholeNumber = [&](qint64 lo, qint64 hi) -> QVariant {
        qint64 x = 0;
        if (t == QMetaType::QString) {
            if (s.isEmpty())
                return QVariant();
            bool ok = false;
            x = s.toLongLong(&ok);
            if (!ok)
                return fail();
        } else if (isDecimal(v)) {
            const Decimal dv = v.value<Decimal>();
            const Decimal whole = dv.rescaled(0);
            if (Decimal::compare(whole, dv) != 0)
                return fail();
            x = whole.units;
        } else if (isFloating(t)) {
            const double dv = v.toDouble();
            if (!std::isfinite(dv) || dv != std::floor(dv) || dv < -9.2e18 || dv > 9.2e18)
                return fail();
            x = qint64(dv);
        } else if (isIntegral(t)) {
            if (t == QMetaType::ULongLong && v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
                return fail();
            x = v.toLongLong();
        } else {
            return fail();
        }
        if (x < lo || x > hi)
            return fail();
        return x;
    };
    switch (f.type) {
    case FieldType::Char:
    case FieldType::VarChar:
    case FieldType::TextBlob: {
        if (f.binary)
            return t == QMetaType::QByteArray ? v : QVariant(toText(v).toUtf8());
        // Empty is null; the row holds what the database will keep (plain apostrophes).
        const QVariant out = t == QMetaType::QString
                                 ? (v.toString().isEmpty() ? QVariant()
                                    : v.toString().contains(QChar(0x02BC)) ? QVariant(withPlainApostrophes(v.toString()))
                                                                            : v)
                                 : QVariant(toText(v));
        if (out.isValid())
            checkText(f, out.toString());
        return out;
    }
    case FieldType::SmallInt: {
        const QVariant r = wholeNumber(-32768, 32767);
        return r.isValid() ? QVariant(int(r.toLongLong())) : r;
    }
    case FieldType::Integer: {
        const QVariant r = wholeNumber(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        return r.isValid() ? QVariant(int(r.toLongLong())) : r;
    }
    case FieldType::BigInt: {
        const QVariant r =
            wholeNumber(std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
        return r.isValid() ? QVariant(qlonglong(r.toLongLong())) : r;
    }
    case FieldType::Numeric: {
        Decimal dv;
        if (isDecimal(v)) {
            dv = v.value<Decimal>();
        } else if (t == QMetaType::QString) {
            if (s.isEmpty())
                return QVariant();
            if (!Decimal::parse(s, &dv))
                return fail();
        } else if (isFloating(t)) {
            const double x = v.toDouble();
            if (!std::isfinite(x))
                return fail();
            dv = Decimal::fromDouble(x, f.scale);
        } else if (isIntegral(t)) {
            dv = Decimal(v.toLongLong(), 0);
        } else {
            return fail();
        }
        return QVariant::fromValue(dv.rescaled(f.scale));
    }
    case FieldType::Float:
    case FieldType::Double: {
        if (isDecimal(v))
            return v.value<Decimal>().toDouble();
        if (t == QMetaType::QString) {
            if (s.isEmpty())
                return QVariant();
            bool ok = false;
            const double x = QString(s).replace(u',', u'.').toDouble(&ok);
            return ok ? QVariant(x) : fail();
        }
        if (isFloating(t) || isIntegral(t))
            return v.toDouble();
        return fail();
    }
    case FieldType::Date: {
        if (t == QMetaType::QDate)
            return v.toDate().isValid() ? v : QVariant();
        if (t == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? QVariant(v.toDateTime().date()) : QVariant();
        if (t == QMetaType::QString) {
            if (s.isEmpty())
                return QVariant();
            for (const QString& fmt : {QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy"),
                                       QStringLiteral("yyyy-MM-dd")}) {
                const QDate dt = QDate::fromString(s, fmt);
                if (dt.isValid())
                    return dt;
            }
        }
        return fail();
    }
    case FieldType::Time: {
        if (t == QMetaType::QTime)
            return v.toTime().isValid() ? v : QVariant();
        if (t == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? QVariant(v.toDateTime().time()) : QVariant();
        if (t == QMetaType::QString) {
            if (s.isEmpty())
                return QVariant();
            for (const QString& fmt : {QStringLiteral("hh:mm:ss"), QStringLiteral("h:mm:ss"), QStringLiteral("hh:mm"),
                                       QStringLiteral("h:mm")}) {
                const QTime tm = QTime::fromString(s, fmt);
                if (tm.isValid())
                    return tm;
            }
        }
        return fail();
    }
    case FieldType::Timestamp: {
        if (t == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? v : QVariant();
        if (t == QMetaType::QDate)
            return v.toDate().isValid() ? QVariant(QDateTime(v.toDate(), QTime(0, 0))) : QVariant();
        if (t == QMetaType::QString) {
            if (s.isEmpty())
                return QVariant();
            for (const QString& fmt : {QStringLiteral("dd.MM.yyyy hh:mm:ss"), QStringLiteral("dd.MM.yyyy hh:mm"),
                                       QStringLiteral("yyyy-MM-dd hh:mm:ss"), QStringLiteral("yyyy-MM-ddThh:mm:ss")}) {
                const QDateTime dt = QDateTime::fromString(s, fmt);
                if (dt.isValid())
                    return dt;
            }
            for (const QString& fmt : {QStringLiteral("dd.MM.yyyy"), QStringLiteral("yyyy-MM-dd")}) {
                const QDate dt = QDate::fromString(s, fmt);
                if (dt.isValid())
                    return QDateTime(dt, QTime(0, 0));
            }
        }
        return fail();
    }
    case FieldType::Blob:
        return t == QMetaType::QByteArray ? v : QVariant(toText(v).toUtf8());
    case FieldType::Boolean: {
        if (t == QMetaType::Bool)
            return v;
        if (isIntegral(t))
            return v.toLongLong() != 0;
        if (t == QMetaType::QString) {
            if (s.isEmpty())
                return QVariant();
            const QString l = s.toLower();
            if (l == u"1" || l == u"true" || l == QStringLiteral("так"))
                return true;
            if (l == u"0" || l == u"false" || l == QStringLiteral("ні"))
                return false;
        }
        return fail();
    }
    case FieldType::Null:
        break;
    }
    return v;
}

void DataSet::applyAndCommitUpdates() {
    Transaction& tr = updateTransaction();
    try {
        tr.startIfNeeded();
        applyUpdates();
        tr.commit();
        commitUpdates();
    } catch (...) {
        if (tr.isActive())
            tr.rollback();
        throw;
    }
}

} // namespace vc::db

#include "moc_DataSet.cpp"

#include "core/db/DataSetPrivate.h"

namespace vc::db {

using namespace datasetimpl;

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
    stale.clear();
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

} // namespace vc::db

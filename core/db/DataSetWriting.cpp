#include "core/db/DataSetPrivate.h"

namespace vc::db {

using namespace datasetimpl;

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
    // An update or a delete of a row read earlier goes through the shared stored-row routines, the
    // one rule of every editor: only the columns the user changed are written, each while it still
    // holds its value as read, and a row changed or deleted meanwhile is refused as such.
    if (sk != StatementKind::Insert) {
        writeStoredRow(sk, cells, old, oldAsRead);
        return;
    }
    const Plan p = plan(sk, &cells, &old, oldAsRead);
    if (p.sql.isEmpty())
        return;
    qr.setSql(p.sql);
    qr.prepare();
    for (size_t k = 0; k < p.binds.size(); ++k) {
        const auto& [field, useOld] = p.binds[k];
        qr.setParam(int(k), useOld ? old.value(field) : cells.value(field));
    }
    qr.execute();
}

// The update or delete of a row read earlier through the shared stored-row routines: the row
// named by its key as read, the table's own columns as read and as they are now. A key the edit
// moved is set last, on the row locked and found unchanged.
void DataSet::Private::writeStoredRow(StatementKind kind, const QList<QVariant>& cells, const QList<QVariant>& old,
                                      bool oldAsRead) {
    Transaction& t = writeTr();
    StoredRowKey row{updateTable, {}};
    QVariantMap movedKey;
    for (int k : keyFieldIndexes()) {
        const FieldInfo& f = fields[size_t(k)];
        const QString column = (f.column.isEmpty() ? f.name : f.column).toUpper();
        row.key.insert(column, old.value(k));
        if (!sameValue(cells.value(k), old.value(k)))
            movedKey.insert(column, cells.value(k));
    }
    QVariantMap original, edited;
    for (int i : writableFields()) {
        const QString column = fields[size_t(i)].column.toUpper();
        if (row.key.contains(column))
            continue;
        original.insert(column, old.value(i));
        edited.insert(column, cells.value(i));
    }
    if (kind == StatementKind::Delete) {
        // A row this data set wrote may hold values its triggers set, unknown here: the key alone.
        DeleteStoredRow(*db, t, row, oldAsRead ? original : QVariantMap());
        return;
    }
    if (movedKey.isEmpty()) {
        UpdateStoredRow(*db, t, row, original, edited);
        return;
    }
    if (!LockStoredRow(*db, t, row))
        throw StoredRowRefusal(*db, row, true);
    UpdateStoredRow(*db, t, row, original, edited);
    QStringList sets, where;
    Query& qr = writeQuery();
    QVariantMap params;
    for (auto it = movedKey.begin(); it != movedKey.end(); ++it) {
        sets << quoteIdent(it.key()) + QStringLiteral(" = :N_") + it.key();
        params.insert(QStringLiteral("N_") + it.key(), it.value());
    }
    for (auto it = row.key.begin(); it != row.key.end(); ++it) {
        where << quoteIdent(it.key()) + QStringLiteral(" = :K_") + it.key();
        params.insert(QStringLiteral("K_") + it.key(), it.value());
    }
    qr.setSql(QStringLiteral("update %1 set %2 where %3")
                  .arg(quoteIdent(updateTable), sets.join(QStringLiteral(", ")), where.join(QStringLiteral(" and "))));
    qr.prepare();
    qr.setParams(params);
    qr.execute();
}

bool DataSet::Private::readBack(const QList<QVariant>& cells, const QList<QVariant>& old, QList<QVariant>* out,
                                Transaction* in) {
    Query qr(*db, in ? *in : writeTr());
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

bool DataSet::Private::listRowNow(const QList<QVariant>& asRead, QList<QVariant>* out, Transaction& t) {
    if (selectSql.trimmed().isEmpty() || fields.empty() || (updateTable.isEmpty() && givenKeys.isEmpty()))
        return false;
    std::vector<int> keys;
    try {
        keys = keyFieldIndexes();
    } catch (const DbError&) {
        return false;
    }
    // The select's columns by position (two of them may carry the same name), the row by its key.
    QStringList names, where;
    for (size_t i = 0; i < fields.size(); ++i)
        names << QStringLiteral("VC_F%1").arg(i);
    QVariantMap keyValues;
    for (size_t k = 0; k < keys.size(); ++k) {
        const QVariant v = asRead.value(keys[k]);
        if (v.isNull() || !v.isValid())
            return false;
        where << QStringLiteral("VC_F%1 = :VC_KEY%2").arg(keys[k]).arg(k);
        keyValues.insert(QStringLiteral("VC_KEY%1").arg(k), v);
    }
    Query qr(*db, t);
    qr.prepare(QStringLiteral("select * from (\n%1\n) vc_row (%2) where %3")
                   .arg(selectSql, names.join(QStringLiteral(", ")), where.join(QStringLiteral(" and "))));
    if (qr.fieldCount() != int(fields.size()))
        return false;
    for (const QString& name : qr.paramNames())
        qr.setParam(name, keyValues.contains(name) ? keyValues.value(name) : params.value(name));
    qr.execute();
    if (!qr.next())
        return false;
    *out = asRead;
    for (size_t i = 0; i < fields.size(); ++i)
        (*out)[qsizetype(i)] = qr.value(int(i));
    qr.close();
    return true;
}

bool DataSet::Private::storedNow(const QList<QVariant>& asRead, QList<QVariant>* out) {
    *out = asRead;
    if (updateTable.isEmpty() && given[int(StatementKind::Refresh)].isEmpty() && givenKeys.isEmpty())
        return true;
    try {
        Transaction t(*db, TransactionParams::readOnly());
        t.start();
        // The list's own select first, so that the names it joins from other tables are fresh
        // too; a row it does not find (gone, or no longer within the list's conditions) or a
        // select that cannot be read so is read from its own table.
        bool listed = false;
        try {
            listed = listRowNow(asRead, out, t);
        } catch (const DbError& e) {
            if (e.isLostConnection())
                throw;
        }
        const bool ownTable = !updateTable.isEmpty() || !given[int(StatementKind::Refresh)].isEmpty();
        if (!listed)
            *out = asRead;
        const bool there = listed || !ownTable || readBack(asRead, asRead, out, &t);
        t.commit();
        return there;
    } catch (const DbError& e) {
        if (e.isLostConnection())
            throw;
        *out = asRead; // it cannot be read again: shown as it was
        return true;
    }
}

void DataSet::Private::showStoredNow(int id, const QList<QVariant>& asRead) {
    stale.remove(id);
    Row& r = store[size_t(id)];
    if (!r.alive)
        return;
    QList<QVariant> now;
    if (storedNow(asRead, &now)) {
        r.cells = now;
        r.packed = nullptr;
        r.written = false;
        if (const int pos = viewPos(id); pos >= 0 && notifying())
            emit q->rowChanged(pos);
        return;
    }
    // Another user deleted it: it leaves the rows, the row after it (else before it) becomes current.
    const bool current = currentId() == id;
    const int pos = viewPos(id);
    const int before = cur;
    r.alive = false;
    removeRow(id);
    forget(r);
    if (pos >= 0 && pos < before)
        cur = before - 1; // the current row stays current
    else
        cur = view.empty() ? -1 : std::min(std::max(before, 0), int(view.size()) - 1);
    bof = eof = view.empty();
    emitCurrent();
    if (current)
        fire(events.afterScroll);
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
// editing

void DataSet::append() {
    d->requireOpen();
    checkBrowseMode();
    d->fire(d->events.beforeInsert);
    d->fire(d->events.beforeScroll);
    d->addNewRow(int(d->view.size()), int(d->order.size()));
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
    const auto oit = std::find(d->order.begin(), d->order.end(), d->currentId());
    d->addNewRow(d->cur, int(oit - d->order.begin()));
}

// A new row with the fields' defaults at a place of the view and of the order, made current in
// insert mode; a refusal of its OnNewRecord takes it away again and leaves the nearest row current.
void DataSet::Private::addNewRow(int viewAt, int orderAt) {
    QList<QVariant> cells(qsizetype(fields.size()));
    applyDefaults(cells);
    const int id = int(store.size());
    store.push_back(Row{cells, UpdateKind::Inserted, true, false, {}});
    insertRow(id, viewAt, orderAt);
    cur = viewAt;
    bof = eof = false;
    editOld.clear();
    setState(DataSetState::Insert);
    emitCurrent();
    try {
        fire(events.onNewRecord);
    } catch (...) {
        store[size_t(id)].alive = false;
        removeRow(id);
        forget(store[size_t(id)]);
        cur = std::min(viewAt, int(view.size()) - 1);
        setState(DataSetState::Browse);
        emitCurrent();
        throw;
    }
    modified = false;
    fire(events.afterInsert);
    fire(events.afterScroll);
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
            d->markingStale(id, [&] {
                if (d->refreshAfterPost) {
                    d->inSavepoint([&] {
                        d->write(kind, r.cells, old);
                        refreshed = d->readBack(r.cells, old, &fresh);
                    });
                } else {
                    d->write(kind, r.cells, old);
                }
            });
            d->stale.remove(id);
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
    // An edit refused because another user changed or deleted the row: the row as stored now.
    const bool stale = !inserting && !d->cached && d->stale.contains(id);
    const QList<QVariant> asRead = stale ? d->editOld : QList<QVariant>();
    d->editOld.clear();
    d->modified = false;
    d->setState(DataSetState::Browse);
    if (inserting)
        d->emitCurrent();
    d->fire(d->events.afterCancel);
    if (inserting)
        d->fire(d->events.afterScroll);
    if (stale)
        d->showStoredNow(id, asRead);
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
        try {
            d->write(UpdateKind::Deleted, r.cells, r.cells, !r.written);
        } catch (const DbError& e) {
            // Changed or deleted by another user meanwhile: the row as stored now, or gone.
            if (e.isStaleRow())
                d->showStoredNow(id, QList<QVariant>(r.cells));
            throw;
        }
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
            d->markingStale(id, [&] {
                d->write(r.kind, r.cells, r.kind == UpdateKind::Inserted ? QList<QVariant>(r.cells.size()) : old,
                         !r.written);
            });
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
    d->stale.clear();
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
                // A row whose write was refused as changed or deleted by another user meanwhile:
                // as stored now, or gone.
                if (d->stale.contains(id)) {
                    QList<QVariant> now;
                    if (d->storedNow(r.cells, &now)) {
                        r.cells = now;
                        r.written = false;
                    } else {
                        r.alive = false;
                        r.cells.clear();
                    }
                }
            }
            r.kind = UpdateKind::Unmodified;
        }
        d->log.clear();
        d->original.clear();
        d->stale.clear();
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

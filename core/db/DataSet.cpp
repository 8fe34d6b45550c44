#include "core/db/DataSetPrivate.h"

namespace vc::db {

using namespace datasetimpl;

QVariant RowRef::value(const QString& name) const {
    const int i = m_ds->fieldIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("Поле %1 не знайдено").arg(name));
    return m_cells->value(i);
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
        d->fetchOrClear();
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
    d->requireNothingPending();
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
    d->requireNothingPending();
    const Private::Position pos = d->savePosition();
    close();
    d->fire(d->events.beforeOpen);
    {
        ResetScope reset(this, d->notifying());
        d->fetchOrClear();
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
    d->scrollTo(target);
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
    d->scrollTo(row);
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
    d->scrollTo(row);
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
    d->scrollTo(pos);
    return true;
}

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

} // namespace vc::db

#include "moc_DataSet.cpp"

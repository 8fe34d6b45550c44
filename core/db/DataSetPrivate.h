#pragma once
// Private to core/db: the inside of a DataSet, shared by the files that implement it
// (DataSet.cpp: opening, values, navigation, search; DataSetRows.cpp: the rows in memory, their
// order, filter and position; DataSetWriting.cpp: editing and writing the rows back;
// DataSetConversion.cpp: the values converted and checked for their fields).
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

// The value helpers the data set's files share.
namespace datasetimpl {

inline bool nullish(const QVariant& v) { return !v.isValid() || v.typeId() == QMetaType::Nullptr; }

inline bool isDecimal(const QVariant& v) { return v.typeId() == qMetaTypeId<Decimal>(); }

inline bool isIntegral(int t) {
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

inline bool isFloating(int t) { return t == QMetaType::Double || t == QMetaType::Float; }

// A value as text the way the program writes it (dates "dd.MM.yyyy", numbers with a point).
inline QString toText(const QVariant& v) {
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

inline const QCollator& ukrainianCollator() {
    thread_local const QCollator c = [] {
        QCollator col(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
        col.setCaseSensitivity(Qt::CaseSensitive);
        return col;
    }();
    return c;
}

// Exact equality (a change of a text's case or spacing is a change).
inline bool sameValue(const QVariant& a, const QVariant& b) {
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
inline int cmp3(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

inline QString quoteIdent(const QString& name) {
    QString n = name;
    if (n.startsWith(u'"') && n.endsWith(u'"') && n.size() >= 2)
        return n;
    n = n.toUpper();
    n.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

// The table name as the metadata stores it.
inline QString metaName(const QString& name) {
    if (name.startsWith(u'"') && name.endsWith(u'"') && name.size() >= 2)
        return name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return name.toUpper();
}

inline QString stripTrailingBlanks(QString s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    s.truncate(n);
    return s;
}

} // namespace datasetimpl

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
    bool changedOnly = false; // the generated update statement's text sets only the changed columns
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
    // Rows whose write was refused because another user changed or deleted them meanwhile: the
    // cancel of their edit reads them again.
    QSet<int> stale;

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
    // Reading the rows again is refused while changes wait to be written.
    void requireNothingPending() const {
        if (!log.empty())
            throw DbError(QStringLiteral("Є незбережені зміни набору даних: спершу збережіть або скасуйте їх"));
    }
    // The row at view position `row` made current, as a scroll (its events around it).
    void scrollTo(int row) {
        fire(events.beforeScroll);
        cur = row;
        bof = eof = false;
        emitCurrent();
        fire(events.afterScroll);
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
    // fetch(), keeping no rows when it fails
    void fetchOrClear() {
        try {
            fetch();
        } catch (...) {
            clearRows();
            throw;
        }
    }
    void sortOrder(std::vector<int>& ids, bool strict) const;
    int compareKeys(const QVariant* a, const QVariant* b, const std::vector<std::pair<int, bool>>& keys) const;
    std::vector<int> filtered_(const std::vector<int>& ids) const;
    void insertRow(int id, int viewAt, int orderAt);
    void addNewRow(int viewAt, int orderAt);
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
    Query& writeQuery();
    void bindNamed(Query& qr, const QList<QVariant>& cells, const QList<QVariant>& old);
    void write(UpdateKind kind, const QList<QVariant>& cells, const QList<QVariant>& old, bool oldAsRead = true);
    void writeStoredRow(StatementKind kind, const QList<QVariant>& cells, const QList<QVariant>& old, bool oldAsRead);
    bool readBack(const QList<QVariant>& cells, const QList<QVariant>& old, QList<QVariant>* out,
                  Transaction* in = nullptr);
    // The row `asRead` (its key as read) as the database holds it now, read in a transaction of
    // its own: false when it is gone. A row that cannot be read again is left as `asRead`.
    bool storedNow(const QList<QVariant>& asRead, QList<QVariant>* out);
    // The row `asRead` through the data set's own select, by its key, in `t`: every column the
    // select joins as it is now. False when the select does not find it.
    bool listRowNow(const QList<QVariant>& asRead, QList<QVariant>* out, Transaction& t);
    // A row whose write was refused as stale, after its edit was given up: shown as stored now, or
    // taken from the rows when another user deleted it (the position stays where it can).
    void showStoredNow(int id, const QList<QVariant>& asRead);
    // Runs a write of row `id`; a refusal because the row is stale marks it for showStoredNow.
    template <typename Fn>
    void markingStale(int id, Fn fn) {
        try {
            fn();
        } catch (const DbError& e) {
            if (e.isStaleRow())
                stale.insert(id);
            throw;
        }
    }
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

} // namespace vc::db

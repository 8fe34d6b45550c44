#pragma once
#include "core/db/Decimal.h"
#include "core/db/Query.h"

#include <QDate>
#include <QFlags>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace vc::db {

class Database;
class Transaction;
class DataSet;

enum class DataSetState { Inactive, Browse, Edit, Insert };

// What the cache holds for a row that is not yet written (cached updates).
enum class UpdateKind { Unmodified, Modified, Inserted, Deleted };

// The statements that write a data set's rows. Given ones use ":FIELD" for the new value of a
// field and ":OLD_FIELD" for the value the row had when it was read.
enum class StatementKind { Insert, Update, Delete, Refresh };

struct SortField {
    QString field;
    bool ascending = true;
    friend bool operator==(const SortField&, const SortField&) = default;
};

enum class LocateOption {
    PartialKey = 0x1,      // a text value matches every value that begins with it
    CaseInsensitive = 0x2, // texts compared without regard to letter case
};
Q_DECLARE_FLAGS(LocateOptions, LocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)

// Read access to one cached row, for filter predicates.
class RowRef {
public:
    QVariant value(int field) const { return m_cells->value(field); }
    QVariant value(const QString& name) const; // throws DbError for an unknown name
    bool isNull(const QString& name) const { return !value(name).isValid(); }
    const DataSet& dataSet() const { return *m_ds; }

private:
    friend class DataSet;
    RowRef(const DataSet* ds, const QList<QVariant>* cells) : m_ds(ds), m_cells(cells) {}
    const DataSet* m_ds;
    const QList<QVariant>* m_cells;
};

using DataSetHandler = std::function<void(DataSet&)>;

// Handlers called around the data set's operations. A before-handler stops the operation by
// throwing (the exception reaches the caller); after-handlers run once the operation is done.
struct DataSetEvents {
    DataSetHandler beforeOpen, afterOpen;
    DataSetHandler beforeClose, afterClose;
    DataSetHandler beforeScroll, afterScroll;
    DataSetHandler beforeInsert, afterInsert; // append() and insert()
    DataSetHandler beforeEdit, afterEdit;
    DataSetHandler beforePost, afterPost;
    DataSetHandler beforeDelete, afterDelete;
    DataSetHandler beforeCancel, afterCancel;
    DataSetHandler onNewRecord; // a new row: set default values here
};

// The cached, editable result of a select.
//
// open() runs the select and reads every row into memory. The rows can be browsed, sorted and
// filtered there; edit(), append(), insert() and remove() change them and post() writes the
// change with the insert, update or delete statement (given, or generated from the update table
// and its key columns). With cached updates the changes stay in the data set until
// applyUpdates() writes them all at once.
//
// Navigation follows the usual data-set rules: first() sets bof(), last() sets eof(); next()
// past the last row sets eof() and stays on the last row, prior() before the first sets bof();
// an empty data set has both set. Moving while a row is being edited posts it when it was
// modified and cancels it otherwise. afterScroll runs after open, refresh, first(), last(),
// setRecNo(), locate, gotoBookmark, a filter change, a new row, a delete, the cancel of a new
// row, and a next()/prior()/moveBy() that was not already at eof()/bof().
//
// Models and controls follow the data set through its signals; disableControls() stops them
// (the handlers of DataSetEvents still run) and the last enableControls() sends one reset.
class DataSet : public QObject {
    Q_OBJECT
public:
    // Compares two non-null values of a field for the in-memory sort (negative, 0, positive).
    // Nulls never reach it: rows with a value come before rows with a null in both directions.
    using CompareHook = std::function<int(const FieldInfo& field, const QVariant& a, const QVariant& b)>;
    using Filter = std::function<bool(const RowRef& row)>;

    // An opaque mark of a row; stays valid while the data set is open, across sorts and
    // filters, and dies with close(), refresh() or reopen().
    struct Bookmark {
        quint64 generation = 0;
        qint64 row = -1;
        bool isValid() const { return row >= 0; }
        friend bool operator==(const Bookmark&, const Bookmark&) = default;
    };

    DataSet(Database& db, Transaction& tr, QObject* parent = nullptr);
    ~DataSet() override;

    Database& database() const;
    Transaction& transaction() const;
    void setTransaction(Transaction& tr);
    // The transaction of the writing statements; the data set's own transaction by default.
    Transaction& updateTransaction() const;
    void setUpdateTransaction(Transaction& tr);

    // --- the select
    void setSelectSql(const QString& sql);
    QString selectSql() const;
    // Parameters of the select (":name"), kept across reopening.
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    void clearParams();
    // The select with its parameters; the parameters of before are dropped.
    void setSelect(const QString& sql, const QVariantMap& params);
    // The statement of serverRecordCount(); empty: "select count(*)" around the select.
    void setCountSql(const QString& sql);

    // --- writing
    // The table that generated statements write, with its key columns (field names). Without
    // key columns the table's primary key is used.
    void setUpdateTable(const QString& table, const QStringList& keyFields = {});
    QString updateTable() const;
    // Key columns without an update table: reopen() and refresh() find the current row by them.
    void setKeyFields(const QStringList& fields);
    // The key columns in use (the primary key of the update table when none were given).
    QStringList keyFields();
    // A given statement replaces the generated one; an empty text brings the generated one back.
    void setStatement(StatementKind kind, const QString& sql);
    // The statement in use for `kind`: the given one, else the one generated from the update
    // table (the data set must be open). Empty when there is none.
    QString statement(StatementKind kind);
    // The generated update statement (statement()) sets only the columns whose values changed.
    // Whatever this option, the data set writes an edit or a delete of a row read earlier through
    // the shared stored-row routines (core/db/StoredRow.h): only the columns changed are written,
    // each while it still holds its value as read; a row another user changed or deleted meanwhile
    // is refused (DbError::isStaleRow), and when the edit is given up (cancel(), cancelUpdates(),
    // or at once for remove()) the row shows what is stored now, or leaves the rows when deleted.
    void setUpdateChangedFieldsOnly(bool on);
    bool updateChangedFieldsOnly() const;
    // A written row is read back with the refresh statement (values set by triggers appear).
    void setRefreshAfterPost(bool on);
    bool refreshAfterPost() const;
    // Changes are kept in the data set until applyUpdates(). Switching needs no pending changes.
    void setCachedUpdates(bool on);
    bool cachedUpdates() const;

    // --- life
    void open();
    // Forgets the rows, pending edits and cached changes included.
    void close();
    // Runs the select again and stays on the same row (same key, else the same row number).
    // Refuses (DbError) while cached changes are pending: they would be lost.
    void refresh();
    // close() and open(), staying on the same row like refresh().
    void reopen();
    bool isOpen() const;
    bool isEmpty() const;
    DataSetState state() const;
    // Rows in memory that the filter lets through.
    int recordCount() const;
    // Rows the select finds on the server now.
    qint64 serverRecordCount();

    // --- fields (by name, case-insensitive)
    int fieldCount() const;
    const std::vector<FieldInfo>& fields() const;
    const FieldInfo& field(int i) const;
    const FieldInfo& field(const QString& name) const; // throws DbError for an unknown name
    int fieldIndex(const QString& name) const;          // -1 when none
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

    // Values of the current row (invalid QVariant: null, also when there is no row).
    QVariant value(int field) const;
    QVariant value(const QString& name) const;
    bool isNull(const QString& name) const { return !value(name).isValid(); }
    QString asString(const QString& name) const;
    int asInt(const QString& name) const;
    qint64 asInt64(const QString& name) const;
    double asDouble(const QString& name) const;
    Decimal asDecimal(const QString& name) const;
    QDate asDate(const QString& name) const;
    // The value the current row had when read from the database (null for a new row).
    QVariant oldValue(const QString& name) const;
    // Sets a value of the current row in edit or insert state. The value is converted to the
    // field's type (text for a number or date is parsed; an empty text is null); a value that
    // does not convert raises DbError.
    void setValue(const QString& name, const QVariant& value);
    void setValue(int field, const QVariant& value);
    // A value was set since edit(), append() or insert().
    bool isModified() const;
    UpdateKind updateKind() const;

    // Rows by their place in the visible order (0-based), for models.
    QVariant valueAt(int row, int field) const;
    UpdateKind updateKindAt(int row) const;

    // --- navigation
    void first();
    void last();
    void next() { moveBy(1); }
    void prior() { moveBy(-1); }
    int moveBy(int distance); // returns the rows actually moved
    bool bof() const;
    bool eof() const;
    int recNo() const; // 1-based, 0 when there is no row
    void setRecNo(int recNo);
    int currentRow() const; // 0-based, -1 when there is no row
    void setCurrentRow(int row) { setRecNo(row + 1); }

    // --- editing
    void append();  // a new row at the end
    void insert();  // a new row before the current one
    void edit();    // on an empty data set: append()
    void post();
    void cancel();
    void remove();  // deletes the current row (cancels a new one)
    // Posts a modified row, cancels an unmodified one.
    void checkBrowseMode();

    // --- cached updates
    bool updatesPending() const;
    // Writes every cached change in the order made, in the update transaction; the caller
    // commits. When one fails, none stays written, the cache is kept as it was and the error is
    // raised.
    void applyUpdates();
    // Forgets the applied changes (after the caller committed).
    void commitUpdates();
    // Brings back the rows as they were read.
    void cancelUpdates();
    // Writes the cached changes in the update transaction and commits it; when that fails the
    // transaction is rolled back, the changes stay cached and the error is raised.
    void applyAndCommitUpdates();

    // --- search
    // Goes to the first row whose fields equal the values; false (and no move) when none.
    // Values are converted to the fields' types; CHAR values are compared without their padding.
    bool locate(const QStringList& fields, const QVariantList& values, LocateOptions options = {});
    // Fields separated by ";" ("dic_oblast_id;gruppa"); `values` a list for several fields.
    bool locate(const QString& fields, const QVariant& values, LocateOptions options = {});
    // The same search from the row after the current one.
    bool locateNext(const QStringList& fields, const QVariantList& values, LocateOptions options = {});
    // The row of the first match at or after `from`, -1 when none; does not move.
    int findRow(const QStringList& fields, const QVariantList& values, LocateOptions options = {},
                int from = 0) const;
    // The values of `resultFields` in the first row matching exactly; empty when none.
    QVariantList lookup(const QStringList& keyFields, const QVariantList& keyValues,
                        const QStringList& resultFields) const;

    // --- bookmarks
    Bookmark bookmark() const;
    bool bookmarkValid(const Bookmark& b) const; // the row exists and passes the filter
    bool gotoBookmark(const Bookmark& b);        // false (and no move) when not valid

    // --- in-memory sort
    // Sorts the rows on the fields, each in its own direction; rows with equal keys keep the
    // order they were read in. The order is kept for refresh() and reopening; an empty list
    // forgets it (the rows stay where they are).
    void sort(const QList<SortField>& fields);
    QList<SortField> sortFields() const;
    void setCompareHook(CompareHook hook);
    // The standard comparison: texts by the Ukrainian collation, case-sensitive; numbers,
    // dates and times by value; a value before a null, two nulls equal.
    static int compareValues(const QVariant& a, const QVariant& b);

    // --- client-side filter
    void setFilter(Filter predicate);
    void setFiltered(bool on); // goes to the first row
    bool isFiltered() const;

    // --- controls
    void disableControls();
    void enableControls();
    bool controlsDisabled() const;

    DataSetEvents& events();

    // The value converted to the field's type, as setValue() stores it. A text with characters
    // that Windows-1251 lacks, or longer than its CHAR/VARCHAR column, is refused with a DbError
    // meant for the user that names the field (its label when one was set) and the characters or
    // the length.
    static QVariant convertValue(const FieldInfo& field, const QVariant& value);
    // The name the user knows a field by ("Назва"), for the messages of refused values.
    void setFieldLabel(const QString& name, const QString& label);

signals:
    void aboutToBeReset();
    void wasReset();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    void currentRowChanged(int row);
    void stateChanged();

private:
    static void checkText(const FieldInfo& field, const QString& text);
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace vc::db

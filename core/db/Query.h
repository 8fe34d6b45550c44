#pragma once
#include "core/db/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>

namespace vc::db {

class Database;
class Transaction;

enum class FieldType {
    Null,
    SmallInt,
    Integer,
    BigInt,
    Numeric, // exact with digits after the point: values are Decimal
    Float,
    Double,
    Date,
    Time,
    Timestamp,
    Char,
    VarChar,
    TextBlob,
    Blob,
    Boolean,
};

struct FieldInfo {
    QString name;     // the column's name in the result (its alias)
    QString relation; // the table it comes from, when it does
    QString column;   // the table's column name
    FieldType type = FieldType::Null;
    int scale = 0;    // digits after the point (Numeric)
    int length = 0;   // characters for Char/VarChar, bytes otherwise
    bool nullable = true;
    bool binary = false; // text of character set OCTETS: values are QByteArray
    QString label;       // the name the user knows the field by, when a data set was given one
    // buffer layout (internal)
    unsigned sqlType = 0, subType = 0, charSet = 0, offset = 0, nullOffset = 0, byteLength = 0;
};

// Rewrites ":name" parameters to "?" outside literals, quoted names and comments.
// `names` receives one upper-cased name per "?" in order (empty for a plain "?").
QString rewriteNamedParams(const QString& sql, QStringList* names);

// A prepared statement with named parameters, typed values and a forward cursor.
// Values: NULL is an invalid QVariant; SMALLINT/INTEGER int; BIGINT qlonglong; NUMERIC with
// digits after the point Decimal; DOUBLE/FLOAT double; DATE QDate; TIME QTime; TIMESTAMP
// QDateTime; CHAR/VARCHAR/text BLOB QString (CHAR keeps its padding); binary BLOB and OCTETS
// text QByteArray; BOOLEAN bool.
class Query {
public:
    Query(Database& db, Transaction& tr);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Database& database() const;
    Transaction& transaction() const;
    void setTransaction(Transaction& tr);

    // Sets the statement text; it is prepared at the first execution (or by prepare()).
    void setSql(const QString& sql);
    QString sql() const;
    void prepare(const QString& sql) {
        setSql(sql);
        prepare();
    }
    void prepare();
    bool isPrepared() const;
    // A query that keeps its prepared select: when it lets the statement go (another text, or its
    // own end) the database keeps it, and the next keeping query of the same text takes it over
    // instead of preparing it again. For the reads a run repeats item after item.
    void setKeepPrepared(bool on);
    bool isSelect() const; // prepares when needed
    // The engine's plan of the statement as it prepared it ("PLAN JOIN (P INDEX (…), …)"); a
    // table it reads whole shows as "NATURAL". Prepares when needed.
    QString plan();

    // Parameters by name, case-insensitive; a name used several times in the text is bound once.
    void setParam(const QString& name, const QVariant& value);
    void setParam(int index, const QVariant& value); // by position of "?"/":name", from 0
    // Sets every value of `params` whose name the statement has; the others are left out.
    void setParams(const QVariantMap& params);
    QVariant param(const QString& name) const;
    bool hasParam(const QString& name) const;
    QStringList paramNames() const; // distinct, upper case, in order of first use
    int paramCount() const;
    void clearParams();

    // Runs the statement; a select opens its cursor. Starts the transaction when needed.
    void execute();
    void open() { execute(); }
    // Moves to the next row; false when there is none (the cursor stays open until close()).
    bool next();
    // Moves to the next row and leaves it in the engine's own layout, unconverted: rawRow() at the
    // fields' offsets (a nonzero short at nullOffset is NULL), BLOBs by rawBlob(). row() stays empty.
    bool nextRaw();
    const char* rawRow() const;
    QByteArray rawBlob(int i) const;
    bool isOpen() const;
    bool eof() const;
    void close();
    quint64 rowsAffected() const;

    int fieldCount() const;
    const FieldInfo& field(int i) const;
    const std::vector<FieldInfo>& fields() const;
    int fieldIndex(const QString& name) const; // -1 when none; case-insensitive
    QVariant value(int i) const;
    QVariant value(const QString& name) const; // throws DbError for an unknown name
    bool isNull(const QString& name) const { return !value(name).isValid(); }
    const QList<QVariant>& row() const;
    // Hands the fetched row over without copying it; the query holds no row until the next fetch.
    QList<QVariant> takeRow();

    QString asString(const QString& name) const;
    int asInt(const QString& name) const;
    qint64 asInt64(const QString& name) const;
    double asDouble(const QString& name) const;
    Decimal asDecimal(const QString& name) const;
    QDate asDate(const QString& name) const;

    // For a caller that lays the values out itself, already in the engine's form (a bulk load
    // copying a file's values straight in): the statement's own description of its values, where
    // each lies in the message and how long the message is. The caller answers for every byte.
    struct InputSlot {
        unsigned type = 0; // the engine's type code without the null bit
        unsigned subType = 0, length = 0, charSet = 0;
        int scale = 0;
        unsigned offset = 0, nullOffset = 0;
    };
    const std::vector<InputSlot>& inputLayout(); // prepares when needed
    unsigned inputLength();                      // the message's size in bytes
    // Runs the statement with `message` laid out as inputLayout() says (the values set by
    // setParam are not used); a select opens its cursor, as execute() does.
    void executeMessage(const char* message);
    // Writes `bytes` into a new BLOB of the query's transaction and puts its id (8 bytes) at `id`,
    // for a BLOB value of such a message.
    void writeBlob(const char* bytes, qsizetype size, char* id);

    // Executes and returns the first column of the first row (invalid when no row).
    QVariant scalar();
    // The one read of a single value: sets `sql` (kept prepared while it stays the same), binds
    // every one of `params` (a name the statement lacks is an error), starts the transaction when
    // needed, executes and reads `column` (empty: the first) of the first row, then closes.
    // nullopt when there is no row; a null value is an invalid QVariant. Errors are raised:
    // each caller keeps its own rule for them (log and raise, log and answer null…).
    std::optional<QVariant> firstValue(const QString& sql, const QVariantMap& params = {},
                                       const QString& column = {});

private:
    // The statement's handles, buffers and descriptions (core/db/QueryPrivate.h): a change there
    // recompiles the data layer only.
    struct Private;
    friend class Transaction;
    friend class Database;
    std::unique_ptr<Private> d;
};

} // namespace vc::db

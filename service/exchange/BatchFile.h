#pragma once
// The row file of one table in an exchange archive ("<TABLE>.dat"): the raw batch format, version
// 3. A header (the text "FIB$BATCH_ROW", the digit "3", the column count, per column its name and
// the engine's type code, subtype, scale and buffer length, then the character set's name), then
// the rows to the end of the file: per column a null flag and, when not null, the value as the
// client buffer holds it (texts of varying length as their 2-byte length and the whole buffer,
// BLOBs as a 4-byte size and every byte). Integers little-endian, texts in Windows-1251.
//
// The writer checks every write: a file it could not write whole is reported, never left short
// and silent. The reader trusts nothing of the file: every length is checked against the type and
// against what is left of the file before anything is read or allocated.

#include "core/db/Query.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QVariant>
#include <vector>

namespace vc::service {

// One column of a row file, as its descriptor gives it.
struct TBatchColumn {
    QString name;
    qint16 sqlType = 0; // the engine's type code, odd = nullable
    qint16 subType = 0; // BLOB subtype; for texts the character set's number
    qint16 scale = 0;   // negative decimal scale of exact numbers
    qint16 length = 0;  // the client buffer's size in bytes

    int baseType() const { return sqlType & ~1; }
    static TBatchColumn of(const db::FieldInfo& field);
};

// The engine's type codes the format uses.
enum TBatchType : int {
    btVarying = 448,
    btText = 452,
    btDouble = 480,
    btFloat = 482,
    btLong = 496,
    btShort = 500,
    btTimestamp = 510,
    btBlob = 520,
    btTime = 560,
    btDate = 570,
    btInt64 = 580,
    btBoolean = 32764,
    btNull = 32766,
};

// The character set every row file of this system is written and read in.
inline constexpr const char* kBatchCharset = "WIN1251";

class TBatchFileWriter {
public:
    // Creates (replaces) the file and writes the header; false with the reason in Error().
    bool Open(const QString& path, const QList<TBatchColumn>& columns);
    // The same into a device the caller opened and closes (an archive member being written);
    // name is the file's name in messages.
    bool Open(QIODevice* device, const QString& name, const QList<TBatchColumn>& columns);
    // One row: a value per column (an invalid QVariant: NULL). A value that does not fit its
    // column's buffer (a text longer than the column) is an error, never cut.
    bool WriteRow(const QList<QVariant>& row);
    // The query's current row as nextRaw() left it, taken without converting a value: the values
    // of the engine's message are this format's already. Only for a query whose columns
    // CanWriteRaw() accepts.
    bool WriteRawRow(const db::Query& q);
    // Whether the query's columns are, type for type and size for size, the file's columns.
    static bool CanWriteRaw(const QList<TBatchColumn>& columns, const db::Query& q);
    // Flushes and closes (a caller's device is only flushed into); false when anything written
    // was lost.
    bool Close();
    QString Error() const { return m_error; }
    qint64 Rows() const { return m_rows; }

private:
    bool put(const QByteArray& bytes);
    bool flushOut();
    bool writeHeader();
    QFile m_file;
    QIODevice* m_device = nullptr; // m_file, or the caller's
    QString m_name;
    QByteArray m_out; // written in large pieces
    QList<TBatchColumn> m_columns;
    // (WriteRawRow) the bytes the columns from each one on take at most, a BLOB's without its
    // data: a row's room is made once and its values written in place
    QList<qsizetype> m_rawRest;
    QString m_error;
    qint64 m_rows = 0;
    bool m_failed = false;
};

// One row as the file holds it: per column whether it is NULL and where its value's bytes lie
// (after the null flag: texts of varying length with their 2-byte length and the whole buffer,
// BLOBs without their size). The bytes stay valid until the reader reads again.
struct TBatchRawRow {
    struct Value {
        qint32 offset = 0; // from Data()
        qint32 size = 0;
        bool null = true;
    };
    std::vector<Value> values;
    const char* data = nullptr;
    qint32 length = 0; // the row's bytes in all
    const char* Bytes(int column) const { return data + values[size_t(column)].offset; }
};

class TBatchFileReader {
public:
    // Opens the file and reads its header; false with a Ukrainian reason in Error() when the
    // file is not a row file of this format and character set.
    bool Open(const QString& path);
    // The same from a device the caller opened and keeps (an archive member as it is unpacked),
    // holding `size` bytes; name is the file's name in messages.
    bool Open(QIODevice* device, const QString& name, qint64 size);
    const QList<TBatchColumn>& Columns() const { return m_columns; }
    // The next row (a QVariant per column, invalid for NULL): true when one was read; false at
    // the end of the file, or with Error() set when the file ends inside a row or holds a value
    // its column cannot hold.
    bool ReadRow(QList<QVariant>* row);
    // The next row's bytes, checked as ReadRow checks them (the same rows refused with the same
    // reason): for a caller that hands the values on without converting them.
    bool ReadRawRow(TBatchRawRow* row);
    // A row ReadRawRow gave, as ReadRow gives it.
    QList<QVariant> DecodeRow(const TBatchRawRow& row) const;
    QString Error() const { return m_error; }
    bool AtEnd() const { return !m_device || m_pos >= m_size; }
    qint64 Rows() const { return m_rows; }

private:
    // The next `size` bytes (at most what is left of the file), read ahead in large pieces; the
    // bytes from the current row's start stay in the buffer until the row is done.
    const char* take(qint64 size);
    bool get(qint64 size, QByteArray* out);
    bool fail(const QString& text);
    bool readHeader();
    QFile m_file;
    QIODevice* m_device = nullptr; // m_file, or the caller's; null once closed
    QString m_name;
    QList<TBatchColumn> m_columns;
    // (WriteRawRow) the bytes the columns from each one on take at most, a BLOB's without its
    // data: a row's room is made once and its values written in place
    QList<qsizetype> m_rawRest;
    QString m_error;
    qint64 m_rows = 0;
    qint64 m_size = 0;
    qint64 m_pos = 0;      // the file position the caller has read to
    qint64 m_rowStart = 0; // the file position of the row being read
    std::vector<char> m_buf;
    qint64 m_bufPos = 0; // the file position of m_buf's first byte
    qint64 m_bufEnd = 0; // the file position after the last byte read into m_buf
};

// A value's bytes as the file holds them after its null flag, and back. Exposed for the tests.
bool EncodeBatchValue(const TBatchColumn& column, const QVariant& value, QByteArray* out, QString* error);
QVariant DecodeBatchValue(const TBatchColumn& column, const QByteArray& bytes, bool* ok);

} // namespace vc::service

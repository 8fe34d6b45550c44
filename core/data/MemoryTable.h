#pragma once
// A small table kept in memory only: fixed fields, rows appended and read in order, no database.
// Windows show summaries in it that they compute themselves (the vacation summary of the
// personnel card).

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace vc {

enum class TMemFieldType { String, Integer, Date };

struct TMemField {
    QString name;
    TMemFieldType type = TMemFieldType::String;
    int size = 0; // characters of a String field (its declared width)
};

class TMemoryTable {
public:
    explicit TMemoryTable(QList<TMemField> fields = {});

    const QList<TMemField>& fields() const { return m_fields; }
    int fieldCount() const { return int(m_fields.size()); }
    int fieldIndex(const QString& name) const; // case-insensitive; -1 when none

    // Open tables hold rows; closing forgets them.
    void open() { m_open = true; }
    void close();
    bool isOpen() const { return m_open; }
    // Forgets every row and stays open.
    void emptyTable();

    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int recNo() const { return m_current + 1; } // 1-based, 0 without rows
    void first();
    void last();
    void next();  // past the last row sets eof() and stays there
    void prior(); // before the first row sets bof() and stays there
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }

    // Adds an empty row at the end and makes it current (the table must be open).
    void append();
    // Deletes the current row; the next one (or the new last one) becomes current.
    void remove();

    // Values of the current row: null (invalid) for an empty cell or without a row. setValue
    // converts to the field's type: an Integer takes a number or a numeric text, a Date a date
    // or "dd.MM.yyyy"; an empty text or an invalid value stores null. Unknown names, a value
    // that does not convert and writing without a current row raise std::invalid_argument.
    QVariant value(const QString& name) const;
    void setValue(const QString& name, const QVariant& value);
    QVariant valueAt(int row, int field) const;

private:
    int requireField(const QString& name) const;

    QList<TMemField> m_fields;
    QList<QList<QVariant>> m_rows;
    int m_current = -1;
    bool m_open = false;
    bool m_bof = true;
    bool m_eof = true;
};

// The field layout of the vacation summary of the personnel card (RxMemoryDataVidp).
QList<TMemField> vacationSummaryFields();

} // namespace vc

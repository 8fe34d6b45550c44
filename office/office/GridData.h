#pragma once
// What an exported data grid offers the office exports: its columns in grid order (field,
// title, visibility) and the rows of the data set behind it, by position. TDataSetGrid reads a
// vc::db::DataSet; windows build it from their grid's columns.

#include "office/office/OfficeTypes.h"

#include "core/db/DataSet.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <optional>

namespace vc {

struct TGridColumn {
    QString fieldName;
    QString title;   // the column title's caption
    bool visible = true;
    QString format;  // display format of the grid column (see db::displayText)
};

class TGridData {
public:
    virtual ~TGridData() = default;

    virtual QList<TGridColumn> columns() const = 0;
    // Rows the grid shows (a filter applied).
    virtual int recordCount() const = 0;
    virtual int fieldCount() const = 0;
    virtual QString fieldName(int field) const = 0;
    virtual int fieldIndex(const QString& name) const = 0; // case-insensitive; -1 when none
    virtual TFieldType fieldType(int field) const = 0;
    // Row values by position; null (invalid) for a null.
    virtual QVariant value(int row, int field) const = 0;
    // The field's plain text (dates in the short date format, numbers as stored).
    virtual QString text(int row, int field) const = 0;
    // The text the grid shows for the value (its display format applied).
    virtual QString displayText(int row, int field) const = 0;

    // The row the user is on (-1 none), kept across an export.
    virtual int currentRow() const = 0;
    virtual void setCurrentRow(int row) = 0;
    // Stops and restarts the grid's repainting while an export walks the rows.
    virtual void disableControls() {}
    virtual void enableControls() {}

    // Names of the fields of the visible columns, in grid order.
    QStringList visibleFieldNames() const;
    QList<TGridColumn> visibleColumns() const;
};

// A grid over a data set: the given columns, or every field as a visible column.
// The grid's controls stopped while it lives (an export walks the rows), started again after;
// with `keepRow`, the user's row put back first.
class TGridControlsOff {
public:
    explicit TGridControlsOff(TGridData& grid, bool keepRow = false)
        : m_grid(grid), m_row(keepRow ? std::optional<int>(grid.currentRow()) : std::nullopt) {
        m_grid.disableControls();
    }
    ~TGridControlsOff() {
        if (m_row)
            m_grid.setCurrentRow(*m_row);
        m_grid.enableControls();
    }
    TGridControlsOff(const TGridControlsOff&) = delete;
    TGridControlsOff& operator=(const TGridControlsOff&) = delete;

private:
    TGridData& m_grid;
    std::optional<int> m_row;
};

class TDataSetGrid : public TGridData {
public:
    explicit TDataSetGrid(db::DataSet& dataSet, QList<TGridColumn> columns = {});

    QList<TGridColumn> columns() const override { return m_columns; }
    int recordCount() const override;
    int fieldCount() const override;
    QString fieldName(int field) const override;
    int fieldIndex(const QString& name) const override;
    TFieldType fieldType(int field) const override;
    QVariant value(int row, int field) const override;
    QString text(int row, int field) const override;
    QString displayText(int row, int field) const override;
    int currentRow() const override;
    void setCurrentRow(int row) override;
    void disableControls() override;
    void enableControls() override;

    db::DataSet& dataSet() const { return *m_ds; }

private:
    QPointer<db::DataSet> m_ds;
    QList<TGridColumn> m_columns;
};

// The short date format of the program ("dd.MM.yyyy").
QString shortDateText(const QDate& d);

// Whether a numeric zero of a grid goes into a spreadsheet as 0 or as an empty cell.
enum class TZeroCells { Kept, Empty };

// One cell of a grid as every spreadsheet writer gets it, ODS and XLSX alike (the writers turn
// it into a cell through output::cellValueOf):
// - a null: an empty cell (a null with a text of its own, a calculated column, that text);
// - a date or a date and time: the date (a date cell);
// - an integer: the integer; a floating, currency or exact number: its value as a double; a
//   number the grid shows as a word (a list value): that word; zero as `zeros` asks;
// - a subdivision's dotted code (PRIORITET, PRIORITET1): the code as the user reads it;
// - any other value: the text the grid shows (a looked-up text, a coded column's meaning), a
//   Boolean as itself; an empty text is an empty cell.
QVariant GridCellValue(const TGridData& grid, int row, int field, TZeroCells zeros = TZeroCells::Kept);
// The cells of `fields` (data-set field positions, -1: an empty column) on every row of the grid.
VariantArray2D GridCellValues(const TGridData& grid, const QList<int>& fields, TZeroCells zeros = TZeroCells::Kept);

// A grid over rows kept in memory (protocols and summaries computed by the program).
class TMemoryGrid : public TGridData {
public:
    struct Field {
        QString name;
        TFieldType type = TFieldType::ftString;
    };
    QList<Field> fields;
    QList<QVariantList> rows;
    QList<TGridColumn> cols;
    QHash<QPair<int, int>, QString> shown; // display texts that differ from the plain text
    int current = 0;
    int disabled = 0;

    // A column for a field, titled `title` (or the field name).
    void addField(const QString& name, TFieldType type, const QString& title = {}, bool visible = true);
    QList<TGridColumn> columns() const override { return cols; }
    int recordCount() const override { return int(rows.size()); }
    int fieldCount() const override { return int(fields.size()); }
    QString fieldName(int f) const override { return fields[f].name; }
    int fieldIndex(const QString& name) const override;
    TFieldType fieldType(int f) const override { return fields[f].type; }
    QVariant value(int r, int f) const override { return rows[r].value(f); }
    QString text(int r, int f) const override;
    QString displayText(int r, int f) const override { return shown.value({r, f}, text(r, f)); }
    int currentRow() const override { return current; }
    void setCurrentRow(int r) override { current = r; }
    void disableControls() override { ++disabled; }
    void enableControls() override { --disabled; }
};

} // namespace vc

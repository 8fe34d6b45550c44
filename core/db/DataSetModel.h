#pragma once
#include "core/db/DataSet.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace vc::db {

struct DataSetColumn {
    DataSetColumn() = default;
    DataSetColumn(QString fieldName, QString captionText = QString(), int widthPx = 0, QString fmt = QString())
        : field(std::move(fieldName)), caption(std::move(captionText)), width(widthPx), format(std::move(fmt)) {}

    QString field;   // the data set's field
    QString caption; // the header text; empty: the field name
    int width = 0;   // pixels; 0: the grid decides
    // Dates, times and timestamps: a QDate/QTime/QDateTime format ("dd.MM.yy");
    // NUMERIC and floating numbers: the digits after the point ("2").
    QString format;
    // Stored value (trimmed) -> the text shown; when set, a value not listed shows nothing.
    QList<std::pair<QString, QString>> texts;
};

// The text a grid shows for a value: dates "dd.MM.yyyy", times "hh:mm", timestamps
// "dd.MM.yyyy hh:mm", NUMERIC with its own scale, texts as stored (not trimmed); null is empty.
QString displayText(const FieldInfo& field, const QVariant& value, const QString& format = QString());

// A grid's table model over a DataSet: one row per visible row in the data set's order, the
// columns the caller gives (or every field). DisplayRole gives the formatted text, EditRole the
// typed value. setData() puts the data set's row in edit state and sets the value; posting stays
// with the caller. The model follows the data set's signals and shows nothing new while the
// data set's controls are disabled.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(DataSet* dataSet, QObject* parent = nullptr);

    DataSet* dataSet() const { return m_ds; }
    // The text every grid shows for a stored text (the data words of the interface's language:
    // "так", "жіноча", "вища" kept in Ukrainian while the interface is Russian); the value stays
    // as stored. Unset: texts are shown as stored.
    static void setStoredTextDisplay(std::function<QString(const QString&)> shown);
    // The grid's columns in order; an empty list shows every field of the data set.
    void setColumns(const QList<DataSetColumn>& columns);
    QList<DataSetColumn> columns() const { return m_given; }
    DataSetColumn column(int column) const;
    int fieldOfColumn(int column) const;           // the data set's field, -1 when none
    int columnOfField(const QString& name) const;  // -1 when not shown
    void setReadOnly(bool on) { m_readOnly = on; }
    bool isReadOnly() const { return m_readOnly; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Sorts the data set in memory on the column's field.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The data set's current row, as a row of this model.
    int currentRow() const;
    void setCurrentRow(int row);
    QModelIndex currentIndex(int column = 0) const;

signals:
    void currentRowChanged(int row);
    // A value the data set refused in setData(), or a failed sort.
    void errorOccurred(const QString& message);

private:
    void resolveColumns();

    QPointer<DataSet> m_ds;
    QList<DataSetColumn> m_given;
    std::vector<DataSetColumn> m_cols;
    std::vector<int> m_fieldIdx;
    int m_rows = 0;
    bool m_readOnly = false;
};

} // namespace vc::db

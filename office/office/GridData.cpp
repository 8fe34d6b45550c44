#include "office/office/GridData.h"
#include "office/office/HeaderTree.h"

#include "core/data/SqlText.h"
#include "core/rules/Dates.h"
#include "core/db/DataSetModel.h"
#include "core/db/Decimal.h"
#include "core/rules/Lookups.h"

namespace vc {

QStringList TGridData::visibleFieldNames() const {
    QStringList r;
    for (const auto& c : columns())
        if (c.visible)
            r << c.fieldName;
    return r;
}

QList<TGridColumn> TGridData::visibleColumns() const {
    QList<TGridColumn> r;
    for (const auto& c : columns())
        if (c.visible)
            r << c;
    return r;
}

QString shortDateText(const QDate& d) { return DateText(d); }

TDataSetGrid::TDataSetGrid(db::DataSet& dataSet, QList<TGridColumn> columns) : m_ds(&dataSet), m_columns(std::move(columns)) {
    if (m_columns.isEmpty())
        for (const auto& f : dataSet.fields())
            m_columns << TGridColumn{f.name, f.name, true, {}};
}

int TDataSetGrid::recordCount() const { return m_ds && m_ds->isOpen() ? m_ds->recordCount() : 0; }
int TDataSetGrid::fieldCount() const { return m_ds ? m_ds->fieldCount() : 0; }
QString TDataSetGrid::fieldName(int field) const { return m_ds->field(field).name; }
int TDataSetGrid::fieldIndex(const QString& name) const { return m_ds ? m_ds->fieldIndex(name) : -1; }
TFieldType TDataSetGrid::fieldType(int field) const { return fieldTypeOf(m_ds->field(field)); }
QVariant TDataSetGrid::value(int row, int field) const { return m_ds->valueAt(row, field); }

QString TDataSetGrid::text(int row, int field) const {
    const QVariant v = m_ds->valueAt(row, field);
    if (!v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate: return DateText(v.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.time() == QTime(0, 0) ? DateText(dt.date())
                                         : dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    default: break;
    }
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toString();
    return v.toString();
}

QString TDataSetGrid::displayText(int row, int field) const {
    QString format;
    const QString name = m_ds->field(field).name;
    for (const auto& c : m_columns)
        if (c.fieldName.compare(name, Qt::CaseInsensitive) == 0) {
            format = c.format;
            break;
        }
    return db::displayText(m_ds->field(field), m_ds->valueAt(row, field), format);
}

int TDataSetGrid::currentRow() const { return m_ds ? m_ds->currentRow() : -1; }

void TDataSetGrid::setCurrentRow(int row) {
    if (m_ds && row >= 0 && row < m_ds->recordCount())
        m_ds->setCurrentRow(row);
}

void TDataSetGrid::disableControls() {
    if (m_ds)
        m_ds->disableControls();
}

void TDataSetGrid::enableControls() {
    if (m_ds)
        m_ds->enableControls();
}

int GetMaxTreeLevel(const TTreeView& nodes, int level) { return HatDepth(nodes, level); }

int LeafCount(const TTreeView& nodes) { return HatLeaves(nodes); }

void TMemoryGrid::addField(const QString& name, TFieldType type, const QString& title, bool visible)
{
    fields << Field{name, type};
    cols << TGridColumn{name, title.isEmpty() ? name : title, visible, {}};
}

int TMemoryGrid::fieldIndex(const QString& name) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TMemoryGrid::text(int r, int f) const
{
    const QVariant v = value(r, f);
    if (!v.isValid())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return DateText(v.toDate());
    if (v.typeId() == QMetaType::QDateTime)
        return DateText(v.toDateTime().date());
    return v.toString();
}

QVariant GridCellValue(const TGridData& grid, int row, int field, TZeroCells zeros) {
    const QVariant v = grid.value(row, field);
    const QString plain = grid.text(row, field);
    const QString name = grid.fieldName(field).toUpper();
    if (name == u"PRIORITET" || name == u"PRIORITET1")
        return plain.isEmpty() ? QVariant() : QVariant(PriorityToDisplay(plain));
    if (!v.isValid() || v.isNull())
        return plain.isEmpty() ? QVariant() : QVariant(plain);
    const TFieldType t = grid.fieldType(field);
    if (t == TFieldType::ftDate || t == TFieldType::ftDateTime) {
        const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        return d.isValid() ? QVariant(d) : QVariant();
    }
    const QString shown = grid.displayText(row, field);
    if (isIntegerType(t) || isFloatType(t)) {
        // a list value the grid shows by its word ("так" for 1): the word, as the user reads it
        if (shown != plain && !shown.trimmed().isEmpty()) {
            bool numeric = false;
            QString(shown).remove(QLatin1Char(' ')).remove(QChar(0x00A0)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numeric);
            if (!numeric)
                return shown;
        }
        const double number = numberOf(v);
        if (number == 0 && zeros == TZeroCells::Empty)
            return {};
        return isIntegerType(t) ? QVariant(v.toLongLong()) : QVariant(number);
    }
    if (t == TFieldType::ftBoolean && v.typeId() == QMetaType::Bool)
        return v;
    // a looked-up text longer than the stored code, else the meaning of a coded column
    const QString text = shown.size() > plain.size() ? shown : plain.size() > 254 ? plain : GetCodedColumnText(plain, name);
    return text.isEmpty() ? QVariant() : QVariant(text);
}

VariantArray2D GridCellValues(const TGridData& grid, const QList<int>& fields, TZeroCells zeros) {
    const int records = grid.recordCount();
    VariantArray2D a(records, int(fields.size()));
    for (int r = 0; r < records; ++r)
        for (int c = 0; c < fields.size(); ++c) {
            if (fields[c] < 0)
                continue;
            try {
                a.set(r, c, GridCellValue(grid, r, fields[c], zeros));
            } catch (...) {
                // a cell that cannot be read stays empty
            }
        }
    return a;
}

} // namespace vc

#include "core/db/DataSetModel.h"
#include "core/db/DbError.h"

#include <exception>

namespace vc::db {

QString displayText(const FieldInfo& field, const QVariant& value, const QString& format) {
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr)
        return QString();
    if (value.typeId() == qMetaTypeId<Decimal>()) {
        const Decimal d = value.value<Decimal>();
        bool ok = false;
        const int digits = format.toInt(&ok);
        return ok && digits >= 0 && digits <= 18 ? d.rescaled(digits).toString() : d.toString();
    }
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(format.isEmpty() ? QStringLiteral("dd.MM.yyyy") : format);
    case QMetaType::QTime:
        return value.toTime().toString(format.isEmpty() ? QStringLiteral("hh:mm") : format);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(format.isEmpty() ? QStringLiteral("dd.MM.yyyy hh:mm") : format);
    case QMetaType::Double:
    case QMetaType::Float: {
        bool ok = false;
        const int digits = format.toInt(&ok);
        return ok && digits >= 0 ? QString::number(value.toDouble(), 'f', digits)
                                 : QString::number(value.toDouble(), 'g', 15);
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("так") : QStringLiteral("ні");
    case QMetaType::QByteArray:
        return field.type == FieldType::Blob ? QStringLiteral("(BLOB)") : QString::fromLatin1(value.toByteArray());
    default:
        return value.toString();
    }
}

namespace {

std::function<QString(const QString&)>& storedTextDisplay() {
    static std::function<QString(const QString&)> shown;
    return shown;
}

bool isNumeric(FieldType t) {
    switch (t) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::BigInt:
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

DataSetModel::DataSetModel(DataSet* dataSet, QObject* parent) : QAbstractTableModel(parent), m_ds(dataSet) {
    Q_ASSERT(dataSet);
    connect(dataSet, &DataSet::aboutToBeReset, this, [this] { beginResetModel(); });
    connect(dataSet, &DataSet::wasReset, this, [this] {
        resolveColumns();
        m_rows = m_ds ? m_ds->recordCount() : 0;
        endResetModel();
    });
    connect(dataSet, &DataSet::rowAboutToBeInserted, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(dataSet, &DataSet::rowInserted, this, [this](int) {
        ++m_rows;
        endInsertRows();
    });
    connect(dataSet, &DataSet::rowAboutToBeRemoved, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(dataSet, &DataSet::rowRemoved, this, [this](int) {
        --m_rows;
        endRemoveRows();
    });
    connect(dataSet, &DataSet::rowChanged, this, [this](int row) {
        if (row >= 0 && row < m_rows && !m_cols.empty())
            emit dataChanged(index(row, 0), index(row, int(m_cols.size()) - 1));
    });
    connect(dataSet, &DataSet::currentRowChanged, this, &DataSetModel::currentRowChanged);
    connect(dataSet, &QObject::destroyed, this, [this] {
        beginResetModel();
        m_cols.clear();
        m_fieldIdx.clear();
        m_rows = 0;
        endResetModel();
    });
    resolveColumns();
    m_rows = dataSet->recordCount();
}

void DataSetModel::resolveColumns() {
    m_cols.clear();
    m_fieldIdx.clear();
    if (m_given.isEmpty()) {
        if (!m_ds)
            return;
        for (const FieldInfo& f : m_ds->fields()) {
            DataSetColumn c;
            c.field = f.name;
            c.caption = f.name;
            m_cols.push_back(c);
            m_fieldIdx.push_back(int(m_fieldIdx.size()));
        }
        return;
    }
    for (DataSetColumn c : m_given) {
        if (c.caption.isEmpty())
            c.caption = c.field;
        m_cols.push_back(c);
        m_fieldIdx.push_back(m_ds ? m_ds->fieldIndex(c.field) : -1);
    }
}

void DataSetModel::setColumns(const QList<DataSetColumn>& columns) {
    beginResetModel();
    m_given = columns;
    resolveColumns();
    endResetModel();
}

DataSetColumn DataSetModel::column(int column) const {
    return column >= 0 && column < int(m_cols.size()) ? m_cols[size_t(column)] : DataSetColumn();
}

int DataSetModel::fieldOfColumn(int column) const {
    return column >= 0 && column < int(m_fieldIdx.size()) ? m_fieldIdx[size_t(column)] : -1;
}

int DataSetModel::columnOfField(const QString& name) const {
    for (size_t i = 0; i < m_cols.size(); ++i)
        if (m_cols[i].field.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int DataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int DataSetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_cols.size()); }

void DataSetModel::setStoredTextDisplay(std::function<QString(const QString&)> shown) {
    storedTextDisplay() = std::move(shown);
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    if (!m_ds || !index.isValid() || index.row() >= m_rows || index.column() >= int(m_cols.size()))
        return QVariant();
    const int field = m_fieldIdx[size_t(index.column())];
    if (field < 0 || field >= m_ds->fieldCount())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant v = m_ds->valueAt(index.row(), field);
        if (!v.isValid())
            return QVariant();
        const DataSetColumn& column = m_cols[size_t(index.column())];
        const QString text = displayText(m_ds->field(field), v, column.format);
        if (column.texts.isEmpty()) {
            if (v.typeId() == QMetaType::QString && storedTextDisplay())
                return storedTextDisplay()(text);
            return text;
        }
        for (const auto& [stored, shown] : column.texts)
            if (stored == text.trimmed())
                return shown;
        return QString();
    }
    case Qt::EditRole:
        return m_ds->valueAt(index.row(), field);
    case Qt::TextAlignmentRole:
        if (isNumeric(m_ds->field(field).type))
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return QVariant();
    default:
        return QVariant();
    }
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (m_readOnly || !m_ds || !index.isValid() || index.row() >= m_rows ||
        (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    const int field = fieldOfColumn(index.column());
    if (field < 0)
        return false;
    try {
        if (m_ds->currentRow() != index.row())
            m_ds->setCurrentRow(index.row());
        if (m_ds->currentRow() != index.row())
            return false;
        if (m_ds->state() == DataSetState::Browse)
            m_ds->edit();
        m_ds->setValue(field, value);
        return true;
    } catch (const DbError& e) {
        emit errorOccurred(e.text());
    } catch (const std::exception& e) {
        emit errorOccurred(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section < int(m_cols.size()) ? QVariant(m_cols[size_t(section)].caption) : QVariant();
    return section < m_rows ? QVariant(section + 1) : QVariant();
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (!m_readOnly && fieldOfColumn(index.column()) >= 0)
        f |= Qt::ItemIsEditable;
    return f;
}

void DataSetModel::sort(int column, Qt::SortOrder order) {
    if (!m_ds)
        return;
    const int field = fieldOfColumn(column);
    try {
        if (field < 0)
            m_ds->sort({});
        else
            m_ds->sort({SortField{m_ds->field(field).name, order == Qt::AscendingOrder}});
    } catch (const DbError& e) {
        emit errorOccurred(e.text());
    } catch (const std::exception& e) {
        emit errorOccurred(QString::fromLocal8Bit(e.what()));
    }
}

int DataSetModel::currentRow() const {
    if (!m_ds)
        return -1;
    const int row = m_ds->currentRow();
    return row < m_rows ? row : -1;
}

void DataSetModel::setCurrentRow(int row) {
    if (!m_ds || row < 0 || row >= m_rows)
        return;
    try {
        m_ds->setCurrentRow(row);
    } catch (const DbError& e) {
        emit errorOccurred(e.text());
    }
}

QModelIndex DataSetModel::currentIndex(int column) const {
    const int row = currentRow();
    return row >= 0 ? index(row, column) : QModelIndex();
}

} // namespace vc::db

#include "moc_DataSetModel.cpp"

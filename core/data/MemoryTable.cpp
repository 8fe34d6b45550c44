#include "core/data/MemoryTable.h"

#include <stdexcept>

namespace vc {

namespace {

[[noreturn]] void fail(const QString& text) {
    throw std::invalid_argument(text.toStdString());
}

} // namespace

TMemoryTable::TMemoryTable(QList<TMemField> fields) : m_fields(std::move(fields)) {}

int TMemoryTable::fieldIndex(const QString& name) const {
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TMemoryTable::requireField(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        fail(QStringLiteral("Поле %1 не знайдено").arg(name));
    return i;
}

void TMemoryTable::close() {
    m_open = false;
    emptyTable();
}

void TMemoryTable::emptyTable() {
    m_rows.clear();
    m_current = -1;
    m_bof = m_eof = true;
}

void TMemoryTable::first() {
    m_current = m_rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
}

void TMemoryTable::last() {
    m_current = int(m_rows.size()) - 1;
    m_eof = true;
    m_bof = m_rows.isEmpty();
}

void TMemoryTable::next() {
    if (m_current + 1 < m_rows.size()) {
        ++m_current;
        m_bof = m_eof = false;
    } else {
        m_eof = true;
    }
}

void TMemoryTable::prior() {
    if (m_current > 0) {
        --m_current;
        m_bof = m_eof = false;
    } else {
        m_bof = true;
    }
}

void TMemoryTable::append() {
    if (!m_open)
        fail(QStringLiteral("Таблиця не відкрита"));
    m_rows.append(QList<QVariant>(m_fields.size()));
    m_current = int(m_rows.size()) - 1;
    m_bof = m_eof = false;
}

void TMemoryTable::remove() {
    if (m_current < 0)
        return;
    m_rows.removeAt(m_current);
    if (m_current >= m_rows.size())
        m_current = int(m_rows.size()) - 1;
    m_bof = m_current <= 0;
    m_eof = m_rows.isEmpty();
}

QVariant TMemoryTable::value(const QString& name) const {
    const int f = requireField(name);
    return m_current < 0 ? QVariant() : m_rows[m_current].value(f);
}

QVariant TMemoryTable::valueAt(int row, int field) const {
    if (row < 0 || row >= m_rows.size())
        return QVariant();
    return m_rows[row].value(field);
}

void TMemoryTable::setValue(const QString& name, const QVariant& value) {
    const int f = requireField(name);
    if (m_current < 0)
        fail(QStringLiteral("Немає поточного запису"));
    QVariant v;
    const bool empty = !value.isValid() || value.isNull() ||
                       (value.metaType().id() == QMetaType::QString && value.toString().trimmed().isEmpty());
    if (!empty) {
        switch (m_fields[f].type) {
        case TMemFieldType::String:
            v = value.toString();
            break;
        case TMemFieldType::Integer: {
            bool ok = false;
            const int i = value.metaType().id() == QMetaType::QString ? value.toString().trimmed().toInt(&ok)
                                                                      : value.toInt(&ok);
            if (!ok)
                fail(QStringLiteral("'%1' не є цілим числом").arg(value.toString()));
            v = i;
            break;
        }
        case TMemFieldType::Date: {
            QDate d;
            if (value.metaType().id() == QMetaType::QDate)
                d = value.toDate();
            else if (value.metaType().id() == QMetaType::QDateTime)
                d = value.toDateTime().date();
            else
                d = QDate::fromString(value.toString().trimmed(), QStringLiteral("dd.MM.yyyy"));
            if (!d.isValid())
                fail(QStringLiteral("'%1' не є датою").arg(value.toString()));
            v = d;
            break;
        }
        }
    }
    m_rows[m_current][f] = v;
}

QList<TMemField> vacationSummaryFields() {
    using T = TMemFieldType;
    return {
        {QStringLiteral("LOG1"), T::String, 20},
        {QStringLiteral("REG_KADR_RABOTA_ID"), T::Integer, 0},
        {QStringLiteral("NAZVA_PODR"), T::String, 1000},
        {QStringLiteral("NAZVA_DOLGN"), T::String, 1000},
        {QStringLiteral("DIC_VIDPUSTKA_VID_ID"), T::Integer, 0},
        {QStringLiteral("NAZVA_VIDP"), T::String, 1000},
        {QStringLiteral("DNI"), T::Integer, 0},
        {QStringLiteral("OSTAL_DNI"), T::Integer, 0},
        {QStringLiteral("VIKOR_DATE"), T::Date, 0},
        {QStringLiteral("VIDP_DATE_FROM"), T::Date, 0},
        {QStringLiteral("VIDP_DATE_TO"), T::Date, 0},
        {QStringLiteral("NOVIY"), T::String, 20},
        {QStringLiteral("PERIOD_DATE_FROM"), T::Date, 0},
        {QStringLiteral("PERIOD_DATE_TO"), T::Date, 0},
        {QStringLiteral("LOG2"), T::String, 20},
    };
}

} // namespace vc

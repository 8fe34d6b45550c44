#include "verification/VerifyRow.h"

#include "core/db/Query.h"

#include <algorithm>
#include <cstring>

namespace vc {

namespace {

// FNV-1a over the name's characters taken as bytes (column names are plain Latin letters,
// digits and "_"; any other character fails the comparison after it).
quint32 hashOf(QLatin1String name) {
    quint32 h = 2166136261u;
    for (char c : name)
        h = (h ^ uchar(c)) * 16777619u;
    return h;
}

quint32 hashOf(QStringView name) {
    quint32 h = 2166136261u;
    for (QChar c : name)
        h = (h ^ uchar(c.unicode() & 0xff)) * 16777619u;
    return h;
}

bool sameName(const QByteArray& a, QLatin1String b) {
    return a.size() == b.size() && std::memcmp(a.constData(), b.data(), size_t(b.size())) == 0;
}

bool sameName(const QByteArray& a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < b.size(); ++i)
        if (char16_t(uchar(a[i])) != b[i].unicode())
            return false;
    return true;
}

} // namespace

TVerifyColumns::TVerifyColumns(const QStringList& names) : m_names(names) {
    quint32 size = 16;
    while (size < quint32(names.size()) * 4)
        size *= 2;
    m_mask = size - 1;
    m_slots.assign(size, 0);
    for (int i = 0; i < names.size(); ++i) {
        m_latin1.push_back(names[i].toLatin1());
        // a name given twice stands for its last column
        quint32 at = hashOf(QLatin1String(m_latin1.back())) & m_mask;
        while (m_slots[at] != 0 && m_latin1[size_t(m_slots[at] - 1)] != m_latin1.back())
            at = (at + 1) & m_mask;
        m_slots[at] = i + 1;
    }
}

QSharedPointer<const TVerifyColumns> TVerifyColumns::Of(const db::Query& q) {
    QStringList names;
    for (int i = 0; i < q.fieldCount(); ++i)
        names << q.field(i).name.toUpper();
    return QSharedPointer<const TVerifyColumns>::create(names);
}

template <typename Name>
int TVerifyColumns::find(Name name) const {
    quint32 at = hashOf(name) & m_mask;
    while (m_slots[at] != 0) {
        const int column = m_slots[at] - 1;
        if (sameName(m_latin1[size_t(column)], name))
            return column;
        at = (at + 1) & m_mask;
    }
    return -1;
}

int TVerifyColumns::IndexOf(QLatin1String name) const { return find(name); }
int TVerifyColumns::IndexOf(QStringView name) const { return find(name); }

TVerifyRow TVerifyRow::Take(db::Query& q, const QSharedPointer<const TVerifyColumns>& columns) {
    return TVerifyRow(columns, q.takeRow());
}

template <typename Name>
const QVariant* TVerifyRow::find(Name name) const {
    const int i = m_columns ? m_columns->IndexOf(name) : -1;
    if (i >= 0 && i < m_values.size())
        return &m_values[i];
    for (const auto& e : m_extra)
        if (e.first == name)
            return &e.second;
    return nullptr;
}

const QVariant* TVerifyRow::Find(QLatin1String name) const { return find(name); }
const QVariant* TVerifyRow::Find(QStringView name) const { return find(name); }

void TVerifyRow::insert(const QString& name, const QVariant& value) {
    for (auto& e : m_extra)
        if (e.first == name) {
            e.second = value;
            return;
        }
    const int i = m_columns ? m_columns->IndexOf(QStringView(name)) : -1;
    if (i >= 0 && i < m_values.size())
        m_values[i] = value;
    else
        m_extra.append({name, value});
}

QVariantMap TVerifyRow::toMap() const {
    QVariantMap map;
    if (m_columns)
        for (int i = 0; i < m_columns->Names().size() && i < m_values.size(); ++i)
            map.insert(m_columns->Names()[i], m_values[i]);
    for (const auto& e : m_extra)
        map.insert(e.first, e.second);
    return map;
}

} // namespace vc

#include "verification/VerifyRow.h"

#include "core/db/Query.h"

#include <algorithm>
#include <cstring>

namespace vc {

namespace {

// Column names are plain Latin letters, digits and "_": compared byte by byte.
int compareName(const QByteArray& a, QLatin1String b) {
    const int n = int(std::min<qsizetype>(a.size(), b.size()));
    const int c = n ? std::memcmp(a.constData(), b.data(), size_t(n)) : 0;
    if (c != 0)
        return c;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int compareName(const QByteArray& a, QStringView b) {
    const qsizetype n = std::min<qsizetype>(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = char16_t(uchar(a[i])), y = b[i].unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

template <typename Name>
int indexOf(const std::vector<std::pair<QByteArray, int>>& sorted, Name name) {
    auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                               [](const std::pair<QByteArray, int>& e, Name n) { return compareName(e.first, n) < 0; });
    return it != sorted.end() && compareName(it->first, name) == 0 ? it->second : -1;
}

} // namespace

TVerifyColumns::TVerifyColumns(const QStringList& names) : m_names(names) {
    for (int i = 0; i < names.size(); ++i)
        m_sorted.emplace_back(names[i].toLatin1(), i);
    // a name given twice: its last column
    std::stable_sort(m_sorted.begin(), m_sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<QByteArray, int>> unique;
    for (const auto& e : m_sorted) {
        if (!unique.empty() && unique.back().first == e.first)
            unique.back().second = e.second;
        else
            unique.push_back(e);
    }
    m_sorted = std::move(unique);
}

QSharedPointer<const TVerifyColumns> TVerifyColumns::Of(const db::Query& q) {
    QStringList names;
    for (int i = 0; i < q.fieldCount(); ++i)
        names << q.field(i).name.toUpper();
    return QSharedPointer<const TVerifyColumns>::create(names);
}

int TVerifyColumns::IndexOf(QLatin1String name) const { return indexOf(m_sorted, name); }
int TVerifyColumns::IndexOf(QStringView name) const { return indexOf(m_sorted, name); }

TVerifyRow TVerifyRow::Take(db::Query& q, const QSharedPointer<const TVerifyColumns>& columns) {
    return TVerifyRow(columns, q.takeRow());
}

const QVariant* TVerifyRow::Find(QLatin1String name) const {
    const int i = m_columns ? m_columns->IndexOf(name) : -1;
    if (i >= 0 && i < m_values.size())
        return &m_values[i];
    for (const auto& e : m_extra)
        if (e.first == name)
            return &e.second;
    return nullptr;
}

const QVariant* TVerifyRow::Find(QStringView name) const {
    const int i = m_columns ? m_columns->IndexOf(name) : -1;
    if (i >= 0 && i < m_values.size())
        return &m_values[i];
    for (const auto& e : m_extra)
        if (e.first == name)
            return &e.second;
    return nullptr;
}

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

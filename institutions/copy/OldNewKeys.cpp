#include "institutions/copy/OldNewKeys.h"

#include <QStringList>

namespace vc {

void TOldNewKeyValueList::Add(int oldv, int newv, int old1v, int new1v) {
    for (const auto& p : m_items)
        if (p._old == oldv && p._old1 == -1)
            return;
    m_items.append({oldv, newv, old1v, new1v});
}

std::optional<TOldNewKeyValue> TOldNewKeyValueList::Get(int old, int old1) const {
    for (const auto& p : m_items)
        if (p._old == old && p._old1 == old1)
            return p;
    return std::nullopt;
}

int TOldNewKeyValueList::GetNew(int old, int old1) const {
    const auto p = Get(old, old1);
    return p ? p->_new : -1;
}

void TOldNewKeyValueList::Remove(int old, int old1) {
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items[i]._old == old && m_items[i]._old1 == old1) {
            m_items.removeAt(i);
            return;
        }
}

QString TOldNewKeyValueList::GetListStr(int valueType) const {
    if (valueType != 0 && valueType != 1)
        return {};
    QStringList out;
    for (const auto& p : m_items)
        out << QString::number(valueType == 0 ? p._old : p._new);
    return out.join(QStringLiteral(", "));
}

QString TOldNewKeyValueList::GetAll() const {
    QString out;
    for (const auto& p : m_items)
        out += QString::number(p._old) + QStringLiteral("->") + QString::number(p._new) + QStringLiteral("\r\n");
    return out;
}

} // namespace vc

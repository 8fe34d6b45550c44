#pragma once
// The memory of which old identifier became which new one while rows are copied from one
// institution into another. Pairs keep their insertion order; the first match wins.
#include <QList>
#include <QString>
#include <optional>

namespace vc {

struct TOldNewKeyValue {
    int _old = -1;
    int _new = -1;
    int _old1 = -1; // secondary old key (the old worker for per-worker identifiers); -1 none
    int _new1 = -1; // secondary new key; -1 none
};

class TOldNewKeyValueList {
public:
    // Appends the pair unless a pair with the same old value and no secondary key is held
    // already (the first mapping stays).
    void Add(int oldv, int newv, int old1v = -1, int new1v = -1);
    std::optional<TOldNewKeyValue> Get(int old, int old1 = -1) const;
    // The new value of the pair, -1 when there is none.
    int GetNew(int old, int old1 = -1) const;
    void Remove(int old, int old1 = -1);
    int Count() const { return int(m_items.size()); }
    void Clear() { m_items.clear(); }
    // valueType 0: the old values, 1: the new values, joined by ", "; anything else: empty.
    QString GetListStr(int valueType) const;
    // "old->new" and a line break per pair.
    QString GetAll() const;
    const QList<TOldNewKeyValue>& Items() const { return m_items; }

private:
    QList<TOldNewKeyValue> m_items;
};

} // namespace vc

#pragma once
// Lists of keys the user has ticked (institutions, subdivisions, military registration offices),
// turned into SQL conditions for report and list queries. The conditions are built from the
// keys' numbers only; aliases, prefixes and column names are the program's own and must be
// plain SQL names (letters, digits, "_", "$" and "."), anything else is refused.

#include "core/keys/Keys.h"

#include <QList>
#include <QString>
#include <algorithm>

namespace vc {

// An ordered list of distinct keys.
template <class Key>
class TSelectedKeyList {
public:
    // Appends a copy of akey and returns its index; -1 (and no change) when it is listed already.
    int Add(const Key& akey) {
        if (Exists(akey))
            return -1;
        m_items.append(akey);
        return int(m_items.size()) - 1;
    }
    bool Exists(const Key& akey) const { return m_items.contains(akey); }
    int IndexOf(const Key& akey) const { return int(m_items.indexOf(akey)); }
    // Removes the equal entry when there is one; returns the number of entries left.
    int Remove(const Key& akey) {
        m_items.removeOne(akey);
        return Count();
    }
    void Delete(int index) { m_items.removeAt(index); }
    void Clear() { m_items.clear(); }
    int Count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const Key& operator[](int index) const { return m_items.at(index); }
    const Key& Items(int index) const { return m_items.at(index); }
    const QList<Key>& items() const { return m_items; }
    auto begin() const { return m_items.cbegin(); }
    auto end() const { return m_items.cend(); }

    friend bool operator==(const TSelectedKeyList& a, const TSelectedKeyList& b) {
        return a.m_items == b.m_items;
    }

protected:
    QList<Key> m_items;
};

class TSelectedInstitutionList : public TSelectedKeyList<TInstitutionKey> {
public:
    // "(dic_oblast_id = R and gruppa = G and territoriy = T and nom_ustan = N)" per entry, joined
    // by " or ", bracketed once more when there are several entries; empty for an empty list.
    // A non-empty alias without a point gets one ("u" -> "u.dic_oblast_id").
    QString GetCondition(const QString& aalias = QString()) const;
};

class TSelectedSubdivisionList : public TSelectedKeyList<TSubdivisionKey> {
public:
    // Removes every selected subdivision of that institution.
    void ClearInstitution(const TInstitutionKey& akey);
    // Each distinct institution of the selected subdivisions once, in order of first appearance.
    TSelectedInstitutionList GetSelectedInstitutionList() const;
    // The subdivisions grouped by institution:
    //   "(dic_oblast_id = R and ... and nom_ustan = N and (dic_podrazd_id = S1 or dic_podrazd_id = S2))"
    // per institution, joined by " or "; with aand the text is led by " and " (and bracketed when
    // there are several institutions), without it by " (" ... ")" for several institutions and
    // nothing for one. The alias is given without its point. Empty for an empty list. Sorts the
    // list by its keys first, so that the keys of one institution stand together.
    QString GetCondition(const QString& aalias, bool aand);
};

class TSelectedViyskomatList : public TSelectedKeyList<TViyskomatKey> {
public:
    // "(F1 = region and F2 = id)" per entry, joined by " or ", bracketed when several.
    QString GetCondition(const QString& afield1, const QString& afield2) const;
    // The same with the columns aprefix + "dic_oblast_id" and aprefix + "DIC_VIYSKOMAT_ID".
    QString GetCondition(const QString& aprefix) const;
};


} // namespace vc

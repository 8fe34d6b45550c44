#include "core/keys/SelectionLists.h"
#include "core/rules/SqlNames.h"

#include <stdexcept>

namespace vc {

namespace {

// Names pasted into a condition come from the program itself; refuse anything else so that a
// mistake can never turn into injected SQL.
const QString& checkedName(const QString& text) { return RequireSqlNameOrPrefix(text); }

QString n(int v) { return QString::number(v); }

QString institutionTerm(const TInstitutionKey& k, const QString& p) {
    return QStringLiteral("(%1dic_oblast_id = %2 and %1gruppa = %3 and %1territoriy = %4 and "
                          "%1nom_ustan = %5)")
        .arg(p, n(k.Region), n(k.Group), n(k.Territory), n(k.Institution));
}

} // namespace

QString TSelectedInstitutionList::GetCondition(const QString& aalias) const {
    QString prefix = checkedName(aalias);
    if (!prefix.isEmpty() && !prefix.contains(u'.'))
        prefix += u'.';
    QStringList terms;
    terms.reserve(m_items.size());
    for (const TInstitutionKey& k : m_items)
        terms.append(institutionTerm(k, prefix));
    const QString text = terms.join(QStringLiteral(" or "));
    return m_items.size() > 1 ? u'(' + text + u')' : text;
}

void TSelectedSubdivisionList::ClearInstitution(const TInstitutionKey& akey) {
    m_items.removeIf([&](const TSubdivisionKey& k) { return k.Institution == akey; });
}

TSelectedInstitutionList TSelectedSubdivisionList::GetSelectedInstitutionList() const {
    TSelectedInstitutionList list;
    for (const TSubdivisionKey& k : m_items)
        list.Add(k.Institution);
    return list;
}

QString TSelectedSubdivisionList::GetCondition(const QString& aalias, bool aand) {
    const QString prefix = checkedName(aalias).isEmpty() ? QString() : aalias + u'.';
    std::sort(m_items.begin(), m_items.end());

    QStringList groups;
    QString inner;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const TSubdivisionKey& k = m_items[i];
        const bool first = i == 0 || m_items[i - 1].Institution != k.Institution;
        if (first)
            inner = prefix + QStringLiteral("dic_podrazd_id = ") + n(k.Subdivision);
        else
            inner += QStringLiteral(" or ") + prefix + QStringLiteral("dic_podrazd_id = ") + n(k.Subdivision);
        const bool last = i + 1 == m_items.size() || m_items[i + 1].Institution != k.Institution;
        if (last) {
            const TInstitutionKey& u = k.Institution;
            groups.append(QStringLiteral("(%1dic_oblast_id = %2 and %1gruppa = %3 and %1territoriy = %4 and "
                                         "%1nom_ustan = %5 and (%6))")
                              .arg(prefix, n(u.Region), n(u.Group), n(u.Territory), n(u.Institution), inner));
        }
    }
    if (groups.isEmpty())
        return QString();
    const QString text = groups.join(QStringLiteral(" or "));
    const bool several = groups.size() > 1;
    if (aand)
        return several ? QStringLiteral(" and (") + text + u')' : QStringLiteral(" and ") + text;
    return several ? QStringLiteral(" (") + text + u')' : text;
}

QString TSelectedViyskomatList::GetCondition(const QString& afield1, const QString& afield2) const {
    checkedName(afield1);
    checkedName(afield2);
    QStringList terms;
    terms.reserve(m_items.size());
    for (const TViyskomatKey& k : m_items)
        terms.append(QStringLiteral("(%1 = %2 and %3 = %4)").arg(afield1, n(k.Region), afield2, n(k.Id)));
    const QString text = terms.join(QStringLiteral(" or "));
    return m_items.size() > 1 ? u'(' + text + u')' : text;
}

QString TSelectedViyskomatList::GetCondition(const QString& aprefix) const {
    return GetCondition(aprefix + QStringLiteral("dic_oblast_id"), aprefix + QStringLiteral("DIC_VIYSKOMAT_ID"));
}

} // namespace vc

#include "orders/OrderLinks.h"

#include "core/db/Query.h"

namespace vc::orders {

const QList<TOrderLinkTable>& OrderLinkTables() {
    static const QList<TOrderLinkTable> tables = {
        {QStringLiteral("REG_KADR_RABOTA"), QStringLiteral("NAKAZ_NOM"), QStringLiteral("NAKAZ_DATA"), true},
        {QStringLiteral("REG_KADR_ATTEST"), QStringLiteral("ATTEST_NAKAZ_NOM"), QStringLiteral("ATTEST_NAKAZ_DATE"), false},
        {QStringLiteral("REG_KADR_VIDP"), QStringLiteral("NAKAZ_NOM"), QStringLiteral("NAKAZ_DATA"), false},
        {QStringLiteral("REG_KADR_PRIZV"), QStringLiteral("NAKAZ_NOM"), QStringLiteral("NAKAZ_DATE"), false},
        {QStringLiteral("REG_KADR_TRUD"), QStringLiteral("NAKAZ_NOM"), QStringLiteral("NAKAZ_DATE"), false},
        {QStringLiteral("REG_KADR_OPL"), QStringLiteral("NAKAZ_NOM"), QStringLiteral("NAKAZ_DATA"), true},
        {QStringLiteral("REG_KADR_KVAL"), QStringLiteral("NAKAZ_NOM"), QStringLiteral("NAKAZ_DATA"), false},
        {QStringLiteral("REG_KADR_NEPRAC"), QStringLiteral("NAKAZ_NOM"), QStringLiteral("NAKAZ_DATA"), false},
    };
    return tables;
}

const QList<TOrderLinkSet>& OrderLinkSets() {
    static const QList<TOrderLinkSet> sets = [] {
        QList<TOrderLinkSet> all;
        for (const TOrderLinkTable& t : OrderLinkTables()) {
            if (t.secondSet)
                all.append({t, QStringLiteral("0")});
            all.append({t, QString()});
        }
        return all;
    }();
    return sets;
}

namespace sql {

QString InstitutionCondition(const QString& prefix) {
    return prefix + QStringLiteral("dic_oblast_id = :dic_oblast_id and ") + prefix + QStringLiteral("gruppa = :gruppa and ") +
           prefix + QStringLiteral("territoriy = :territoriy and ") + prefix + QStringLiteral("nom_ustan = :nom_ustan");
}

void BindInstitution(QVariantMap& params, const TInstitutionKey& key) {
    params.insert(QStringLiteral("dic_oblast_id"), key.Region);
    params.insert(QStringLiteral("gruppa"), key.Group);
    params.insert(QStringLiteral("territoriy"), key.Territory);
    params.insert(QStringLiteral("nom_ustan"), key.Institution);
}

void Run(db::Query& q, const QString& text, const QVariantMap& params) {
    // The reads of orders repeat item after item: their prepared statements are kept.
    q.setKeepPrepared(true);
    if (q.sql() != text || !q.isPrepared())
        q.prepare(text);
    else
        q.close();
    q.clearParams();
    q.setParams(params);
    q.execute();
}

} // namespace sql

} // namespace vc::orders

#include "orders/OrderLinks.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"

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

QVariantMap ItemKeyParams(const TOrderItemKey& key) {
    QVariantMap p;
    BindInstitution(p, key.Order.Institution);
    p.insert(QStringLiteral("g"), key.Order.Group);
    p.insert(QStringLiteral("o"), key.Order.Order);
    p.insert(QStringLiteral("p"), key.Paragraph);
    p.insert(QStringLiteral("i"), key.Item);
    return p;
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

QHash<int, QVariant> WorkerCardValues(db::Database& db, const TInstitutionKey& institution, const QList<int>& workers,
                                      const QString& column) {
    QHash<int, QVariant> values;
    if (workers.isEmpty())
        return values;
    db::Transaction tr(db, db::TransactionParams::readOnly());
    db::Query q(db, tr);
    QVariantMap p;
    BindInstitution(p, institution);
    const QString text = QStringLiteral("select ") + column + QStringLiteral(" from reg_kadr_pd where ") +
                         InstitutionCondition() + QStringLiteral(" and reg_kadr_pd_id = :w");
    for (const int w : workers) {
        if (values.contains(w))
            continue;
        p.insert(QStringLiteral("w"), w);
        Run(q, text, p);
        if (q.next())
            values.insert(w, q.value(0));
        q.close();
    }
    tr.commit();
    return values;
}

namespace {

// Reads the rows of `text` in a read-only transaction of its own, at most `most` of them (-1: all),
// each shown to `visit`; how many it read.
int readRows(db::Database& db, const QString& text, const QVariantMap& params, int most,
             const std::function<void(const db::Query&)>& visit) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    db::Query q(db, tr);
    Run(q, text, params);
    int read = 0;
    while (read != most && q.next()) {
        visit(q);
        ++read;
    }
    q.close();
    tr.commit();
    return read;
}

} // namespace

void ForEachRow(db::Database& db, const QString& text, const QVariantMap& params,
                const std::function<void(const db::Query&)>& visit) {
    readRows(db, text, params, -1, visit);
}

bool ReadFirstRow(db::Database& db, const QString& text, const QVariantMap& params,
                  const std::function<void(const db::Query&)>& visit) {
    return readRows(db, text, params, 1, visit) == 1;
}

} // namespace sql

} // namespace vc::orders

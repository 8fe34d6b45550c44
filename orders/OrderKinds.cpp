#include "orders/OrderKinds.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/rules/DictionaryCodes.h"

namespace vc::orders::kinds {

namespace {

TCodeNames readPairs(db::Database& db, const QString& text, const QVariantMap& params = {}) {
    return sql::ReadRows<QPair<int, QString>>(
        db, text, params, [](const db::Query& q) { return qMakePair(q.value(0).toInt(), q.value(1).toString()); });
}

int intOrZero(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }

} // namespace

QList<TDicOrderKindLine> List(db::Database& db, int group, bool withTypes) {
    QString text = QStringLiteral(
        "select g.dic_gr_nakaz_id, p.dic_gr_pitan_id, coalesce(d.dic_tip_dogov_id, 0), g.nazva, "
        "case when p.parent is null or p.parent = 0 then p.nazva_2 else pp.nazva_2 end, "
        "case when p.parent is null or p.parent = 0 then null else p.nazva_2 end, "
        "d.nazva, d.kzot, d.txt_help, d.forms, d.ratio "
        "from dic_gr_nakaz g join dic_gr_pitan p on (p.dic_gr_nakaz_id = g.dic_gr_nakaz_id) "
        "left join dic_gr_pitan pp on (pp.dic_gr_nakaz_id = p.dic_gr_nakaz_id and pp.dic_gr_pitan_id = p.parent) "
        "left join dic_tip_dogov d on (d.dic_gr_nakaz_id = p.dic_gr_nakaz_id and d.dic_gr_pitan_id = p.dic_gr_pitan_id "
        "and d.dic_tip_dogov_id > 0) where 0 = 0");
    QVariantMap params;
    if (group > 0) {
        text += QStringLiteral(" and g.dic_gr_nakaz_id = :g");
        params.insert(QStringLiteral("g"), group);
    }
    if (!withTypes)
        text += QStringLiteral(" and d.dic_tip_dogov_id is not null");
    text += QStringLiteral(" order by 1, 2, 3");
    return sql::ReadRows<TDicOrderKindLine>(db, text, params, [](const db::Query& q) {
        TDicOrderKindLine l;
        l.registry = q.value(0).toInt();
        l.paragraph = q.value(1).toInt();
        l.item = q.value(2).toInt();
        l.groupName = q.value(3).toString();
        l.typeName = q.value(4).toString();
        l.subTypeName = q.value(5).toString();
        l.kindName = q.value(6).toString();
        l.kzot = q.value(7).toString();
        l.sample = q.value(8).toString();
        l.forms = q.value(9).toString();
        l.ratio = q.value(10);
        return l;
    });
}

bool Read(db::Database& db, int registry, int paragraph, int item, TDicOrderKindRow& row) {
    return sql::ReadFirstRow(
        db,
        QStringLiteral("select nazva, prikaz, kzot, vidom_rob, red_nov, forms, parameters, txt_help, dic_pidstava_id, "
                       "dic_txt_nakaz_id1, ratio from dic_tip_dogov where dic_gr_nakaz_id = :g and dic_gr_pitan_id = :t "
                       "and dic_tip_dogov_id = :k"),
        {{QStringLiteral("g"), registry}, {QStringLiteral("t"), paragraph}, {QStringLiteral("k"), item}},
        [&](const db::Query& q) {
            row.registry = registry;
            row.paragraph = paragraph;
            row.item = item;
            row.name = q.value(0).toString();
            row.text = q.value(1).toString();
            row.kzot = q.value(2).toString();
            row.trudText = q.value(3).toString();
            row.action = q.value(4).toString().trimmed();
            row.forms = q.value(5).toString();
            row.parameters = q.value(6).toString();
            row.sample = q.value(7).toString();
            row.reason = intOrZero(q.value(8));
            row.endText = intOrZero(q.value(9));
            row.ratio = q.value(10).isNull() ? QVariant() : QVariant(q.value(10).toInt());
        });
}

bool Store(db::Database& db, TDicOrderKindRow& row, bool asNew, const TDicOrderKindRow* asRead) {
    db::Transaction tr(db);
    db::Query q(db, tr);
    tr.start();
    int item = row.item;
    const bool isNew = asNew || item <= 0;
    if (isNew) {
        const QString code = GetNewDictionaryCode(
            QStringLiteral("DIC_TIP_DOGOV"),
            {QStringLiteral("DIC_GR_NAKAZ_ID"), QStringLiteral("DIC_GR_PITAN_ID"), QStringLiteral("DIC_TIP_DOGOV_ID")},
            {row.registry, row.paragraph}, 3, &tr);
        bool ok = false;
        item = code.toInt(&ok);
        if (!ok || item <= 0) {
            tr.rollback();
            return false;
        }
    }
    const auto nullIfZero = [](int v) { return v > 0 ? QVariant(v) : QVariant(); };
    const auto textOrNull = [](const QString& v) { return v.isEmpty() ? QVariant() : QVariant(v); };
    // the kind's columns with the values they keep of `r`; the statements below bind them by
    // the columns' own names
    const auto values = [&](const TDicOrderKindRow& r) {
        return QVariantMap{{QStringLiteral("NAZVA"), r.name},
                           {QStringLiteral("PRIKAZ"), textOrNull(r.text)},
                           {QStringLiteral("KZOT"), textOrNull(r.kzot)},
                           {QStringLiteral("VIDOM_ROB"), textOrNull(r.trudText)},
                           {QStringLiteral("RED_NOV"), textOrNull(r.action)},
                           {QStringLiteral("FORMS"), textOrNull(r.forms)},
                           {QStringLiteral("PARAMETERS"), textOrNull(r.parameters)},
                           {QStringLiteral("TXT_HELP"), textOrNull(r.sample)},
                           {QStringLiteral("DIC_PIDSTAVA_ID"), nullIfZero(r.reason)},
                           {QStringLiteral("DIC_TXT_NAKAZ_ID1"), nullIfZero(r.endText)},
                           {QStringLiteral("RATIO"), r.ratio}};
    };
    QVariantMap p = values(row);
    p.insert(QStringLiteral("g"), row.registry);
    p.insert(QStringLiteral("t"), row.paragraph);
    p.insert(QStringLiteral("k"), item);
    if (!isNew && asRead) {
        const db::StoredRowKey key{QStringLiteral("DIC_TIP_DOGOV"),
                                   {{QStringLiteral("DIC_GR_NAKAZ_ID"), row.registry},
                                    {QStringLiteral("DIC_GR_PITAN_ID"), row.paragraph},
                                    {QStringLiteral("DIC_TIP_DOGOV_ID"), item}}};
        db::UpdateStoredRow(db, tr, key, values(*asRead), values(row));
    } else if (isNew)
        sql::Run(
            q,
            QStringLiteral("insert into dic_tip_dogov (dic_gr_nakaz_id, dic_gr_pitan_id, dic_tip_dogov_id, nazva, prikaz, "
                           "kzot, vidom_rob, red_nov, forms, parameters, txt_help, dic_pidstava_id, dic_txt_nakaz_id1, ratio) "
                           "values (:g, :t, :k, :nazva, :prikaz, :kzot, :vidom_rob, :red_nov, :forms, :parameters, "
                           ":txt_help, :dic_pidstava_id, :dic_txt_nakaz_id1, :ratio)"),
            p);
    else
        sql::Run(
            q,
            QStringLiteral("update dic_tip_dogov set nazva = :nazva, prikaz = :prikaz, kzot = :kzot, vidom_rob = :vidom_rob, "
                           "red_nov = :red_nov, forms = :forms, parameters = :parameters, txt_help = :txt_help, "
                           "dic_pidstava_id = :dic_pidstava_id, dic_txt_nakaz_id1 = :dic_txt_nakaz_id1, ratio = :ratio "
                           "where dic_gr_nakaz_id = :g and dic_gr_pitan_id = :t and dic_tip_dogov_id = :k"),
            p);
    tr.commit();
    row.item = item;
    return true;
}

TCodeNames Groups(db::Database& db) {
    return readPairs(db, QStringLiteral("select dic_gr_nakaz_id, nazva from dic_gr_nakaz order by dic_gr_nakaz_id"));
}

TCodeNames Types(db::Database& db, int group) {
    return readPairs(db,
                     QStringLiteral("select dic_gr_pitan_id, nazva_2 from dic_gr_pitan where dic_gr_nakaz_id = :g "
                                    "order by dic_gr_pitan_id"),
                     {{QStringLiteral("g"), group}});
}

TCodeNames BasisTexts(db::Database& db) {
    return readPairs(db, QStringLiteral("select dic_pidstava_id, nazva from dic_pidstava order by nazva"));
}

TCodeNames EndingTexts(db::Database& db) {
    return readPairs(db, QStringLiteral("select dic_txt_nakaz_id, nazva from dic_txt_nakaz order by nazva"));
}

QList<TTypeChoice> ParentTypes(db::Database& db, int group, int type) {
    return sql::ReadRows<TTypeChoice>(
        db,
        QStringLiteral("select dic_gr_pitan_id, nazva_2, nazva from dic_gr_pitan where dic_gr_nakaz_id = :g and "
                       "dic_gr_pitan_id <> :t and (parent is null or parent = 0) order by dic_gr_pitan_id"),
        {{QStringLiteral("g"), group}, {QStringLiteral("t"), type}}, [](const db::Query& q) {
            return TTypeChoice{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
        });
}

int UsageIndex(const QVariant& ratio) {
    if (ratio.isNull() || !ratio.isValid())
        return 0;
    switch (ratio.toInt()) {
    case 2: return 1;
    case 1: return 2;
    case 0: return 3;
    default: return 0;
    }
}

QVariant RatioOfUsage(int index) {
    switch (index) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 0;
    default: return QVariant();
    }
}

} // namespace vc::orders::kinds

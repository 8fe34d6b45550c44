#include "service/care/RecodeSettlements.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QHash>
#include <QVariant>

#include <optional>
#include <tuple>

namespace vc::care {

namespace {

struct TPlace {
    int region = 0, district = 0, settlement = 0;
    bool valid = false;
    bool operator==(const TPlace& o) const
    {
        return valid == o.valid && region == o.region && district == o.district && settlement == o.settlement;
    }
};

TPlace placeOf(const db::Query& q, int first)
{
    TPlace p;
    const QVariant r = q.value(first), d = q.value(first + 1), s = q.value(first + 2);
    p.valid = r.isValid() && d.isValid() && s.isValid();
    if (p.valid) {
        p.region = r.toInt();
        p.district = d.toInt();
        p.settlement = s.toInt();
    }
    return p;
}

} // namespace

TRecodeResult RecodeSettlements(db::Database& database, TRecodeDirection direction)
{
    TRecodeResult result;
    db::Transaction tr(database, db::TransactionParams::snapshot());
    tr.start();
    db::Query lookup(database, tr);
    lookup.prepare(direction == TRecodeDirection::ToNewKeys
                       ? QStringLiteral("select dic_rayon_ustan_id, dic_nas_punkt_id from dic_nas_punkt "
                                        "where dic_oblast_id = :obl and recordid = :ray and record2id = :nas")
                       : QStringLiteral("select recordid, record2id from dic_nas_punkt "
                                        "where dic_oblast_id = :obl and dic_rayon_ustan_id = :ray and dic_nas_punkt_id = :nas"));
    QHash<QString, std::optional<std::pair<int, int>>> cache;
    // The target (district, settlement) of a place when the recode condition holds.
    const auto target = [&](const TPlace& p) -> std::optional<std::pair<int, int>> {
        if (!p.valid)
            return std::nullopt;
        const QString key = QStringLiteral("%1/%2/%3").arg(p.region).arg(p.district).arg(p.settlement);
        if (!cache.contains(key)) {
            std::optional<std::pair<int, int>> t;
            lookup.setParam(QStringLiteral("obl"), p.region);
            lookup.setParam(QStringLiteral("ray"), p.district);
            lookup.setParam(QStringLiteral("nas"), p.settlement);
            lookup.execute();
            if (lookup.next() && lookup.value(0).isValid() && lookup.value(1).isValid())
                t = std::pair{lookup.value(0).toInt(), lookup.value(1).toInt()};
            lookup.close();
            cache.insert(key, t);
        }
        const auto t = cache.value(key);
        if (!t || t->first <= 0 || t->second <= 0 || t->first == p.district || t->second == p.settlement)
            return std::nullopt;
        return t;
    };

    struct TCard {
        QVariantList key;
        TPlace prop, adres;
    };
    QList<TCard> cards;
    {
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                 "prop_dic_oblast_id, prop_dic_rayon_ustan_id, prop_dic_nas_punkt_id, "
                                 "adres_dic_oblast_id, adres_dic_rayon_ustan_id, adres_dic_nas_punkt_id from reg_kadr_pd"));
        q.execute();
        while (q.next())
            cards.append({{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)}, placeOf(q, 5), placeOf(q, 8)});
        q.close();
    }
    db::Query upd(database, tr);
    const QString where = QStringLiteral(" where dic_oblast_id = :k1 and gruppa = :k2 and territoriy = :k3 and nom_ustan = :k4 "
                                         "and reg_kadr_pd_id = :k5");
    const auto write = [&](const char* columns, const TCard& c, int region, const std::pair<int, int>& t) {
        upd.prepare(QStringLiteral("update reg_kadr_pd set ") + QString::fromLatin1(columns) + where);
        upd.setParam(QStringLiteral("obl"), region);
        upd.setParam(QStringLiteral("ray"), t.first);
        upd.setParam(QStringLiteral("nas"), t.second);
        for (int i = 0; i < 5; ++i)
            upd.setParam(QStringLiteral("k%1").arg(i + 1), c.key[i]);
        upd.execute();
    };
    for (const TCard& c : cards) {
        bool changed = false;
        if (c.prop.valid && c.prop == c.adres) {
            if (const auto t = target(c.prop)) {
                write("prop_dic_oblast_id = :obl, prop_dic_rayon_ustan_id = :ray, prop_dic_nas_punkt_id = :nas, "
                      "adres_dic_oblast_id = :obl, adres_dic_rayon_ustan_id = :ray, adres_dic_nas_punkt_id = :nas",
                      c, c.prop.region, *t);
                result.addresses += 2;
                changed = true;
            }
        } else {
            if (const auto t = target(c.prop)) {
                write("prop_dic_oblast_id = :obl, prop_dic_rayon_ustan_id = :ray, prop_dic_nas_punkt_id = :nas", c,
                      c.prop.region, *t);
                ++result.addresses;
                changed = true;
            }
            if (const auto t = target(c.adres)) {
                write("adres_dic_oblast_id = :obl, adres_dic_rayon_ustan_id = :ray, adres_dic_nas_punkt_id = :nas", c,
                      c.adres.region, *t);
                ++result.addresses;
                changed = true;
            }
        }
        if (changed)
            ++result.cards;
    }
    tr.commit();
    return result;
}

} // namespace vc::care

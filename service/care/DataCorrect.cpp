#include "service/care/DataCorrect.h"

#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <cmath>
#include <exception>

namespace vc::care {

int WorkerStatusFromPosts(int s, bool dismissalDate, qint64 cardAgeDays, const QList<std::pair<QString, int>>& posts)
{
    if (posts.isEmpty()) {
        if (s == 9 || dismissalDate)
            return 9;
        // A candidate has no posts yet: he stays a candidate whatever the card's age.
        if (s == 8)
            return 8;
        return cardAgeDays >= 1 ? 9 : 8;
    }
    int active = 0, dismissed = 0, discarded = 0, state4 = 0;
    bool anyKind1 = false, anyOther = false;
    for (const auto& [state, kind] : posts) {
        active += state == QLatin1String("1");
        dismissed += state == QLatin1String("2");
        discarded += state == QLatin1String("3");
        state4 += state == QLatin1String("4");
        anyKind1 = anyKind1 || kind == 1;
        anyOther = anyOther || (kind != 1 && state != QLatin1String("2"));
    }
    if (dismissed == posts.size())
        return 9;
    if (active > 0 && discarded > 0)
        return 6;
    if ((discarded > 0 || state4 > 0) && active == 0)
        return anyKind1 ? 5 : 4;
    if (active > 0 && anyKind1 && !anyOther)
        return 1;
    return 0;
}

namespace {

// A number as the engine gave it (NUMERIC comes as a Decimal).
double number(const QVariant& v)
{
    if (!v.isValid())
        return 0;
    if (v.canConvert<db::Decimal>() && v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}

void resumeAudit(db::Database& database) noexcept
{
    try {
        db::Transaction tr(database);
        tr.start();
        database.executeImmediate(tr, QStringLiteral("execute block as declare x integer; begin "
                                                     "x = rdb$set_context('USER_SESSION', 'VC_REG_LOG_SUSPENDED', null); end"));
        tr.commit();
    } catch (const std::exception&) {
    }
}

QString keyOf(const db::Query& q, int first)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(q.value(first).toInt()).arg(q.value(first + 1).toInt()).arg(q.value(first + 2).toInt())
        .arg(q.value(first + 3).toInt()).arg(q.value(first + 4).toInt());
}

void bindKey(db::Query& q, const QVariantList& key)
{
    static const char* const names[] = {"r", "g", "t", "u", "id"};
    for (int i = 0; i < 5; ++i)
        q.setParam(QString::fromLatin1(names[i]), key[i]);
}

} // namespace

TDataCorrectResult CorrectRegisters(db::Database& database)
{
    TDataCorrectResult result;
    try {
        db::Transaction tr(database, db::TransactionParams::snapshot());
        tr.start();
        // The audit triggers leave this attachment's mass correction alone.
        database.executeImmediate(tr, QStringLiteral("execute block as declare x integer; begin "
                                                     "x = rdb$set_context('USER_SESSION', 'VC_REG_LOG_SUSPENDED', '1'); end"));
        for (const char* sql : {
                 "update reg_shtat set trg = '0' where trg <> '0'",
                 "update reg_shtat_zam set trg = '0' where trg <> '0'",
                 "update reg_kadr_rabota set trg = '0' where trg <> '0'",
                 "update reg_kadr_rabota set trg = '1', noviy = 'так' where stan_zapisi <> '2' and noviy = 'так' "
                 "and not reg_kadr_rabota_id in (select reg_kadr_pd.reg_kadr_rabota_id from reg_kadr_pd "
                 "where reg_kadr_pd.dic_oblast_id = reg_kadr_rabota.dic_oblast_id and reg_kadr_pd.gruppa = reg_kadr_rabota.gruppa "
                 "and reg_kadr_pd.territoriy = reg_kadr_rabota.territoriy and reg_kadr_pd.nom_ustan = reg_kadr_rabota.nom_ustan "
                 "and reg_kadr_pd.reg_kadr_pd_id = reg_kadr_rabota.reg_kadr_pd_id)"})
            database.executeImmediate(tr, QString::fromUtf8(sql));

        // The posts of every worker, read once.
        struct TPost {
            QString state;
            int kind;
            QString noviy;
            QVariant id;
            QDate hired;
        };
        QHash<QString, QList<TPost>> posts;
        {
            db::Query q(database, tr);
            q.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, trim(stan_zapisi), "
                                     "dic_tip_sumis_id, trim(noviy), reg_kadr_rabota_id, priyiom_date_on from reg_kadr_rabota"));
            q.execute();
            while (q.next())
                posts[keyOf(q, 0)].append({q.value(5).toString(), q.value(6).toInt(), q.value(7).toString(), q.value(8),
                                           q.value(9).toDate()});
            q.close();
        }
        const QDate today = QDate::currentDate();
        db::Query cards(database, tr);
        cards.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, dic_stan_zapisi_id, "
                                     "dic_med_prac_id, dic_med_prac_id2, reg_kadr_rabota_id, c_date, zviln_data from reg_kadr_pd"));
        cards.execute();
        db::Query upd(database, tr);
        const QString where = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u "
                                             "and reg_kadr_pd_id = :id");
        while (cards.next()) {
            const QVariantList key{cards.value(0), cards.value(1), cards.value(2), cards.value(3), cards.value(4)};
            const QList<TPost> own = posts.value(keyOf(cards, 0));
            QList<std::pair<QString, int>> states;
            for (const TPost& p : own)
                states.append({p.state, p.kind});
            const int s = cards.value(5).toInt();
            const QDateTime made = cards.value(9).toDateTime();
            const qint64 age = made.isValid() ? std::abs(made.date().daysTo(today)) : 0;
            const int status = WorkerStatusFromPosts(s, cards.value(10).isValid(), age, states);
            if (status != s) {
                upd.prepare(QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = :status") + where);
                bindKey(upd, key);
                upd.setParam(QStringLiteral("status"), status);
                upd.execute();
                ++result.statuses;
            }
            bool cardChanged = false;
            // the kind of medical staff the card's second kind gives (a missing second kind erases nothing)
            if (cards.value(6).isValid() && cards.value(7).isValid() && cards.value(6).toInt() != cards.value(7).toInt()) {
                upd.prepare(QStringLiteral("update reg_kadr_pd set dic_med_prac_id = :kind") + where);
                bindKey(upd, key);
                upd.setParam(QStringLiteral("kind"), cards.value(7).toInt());
                upd.execute();
                cardChanged = true;
            }
            // an empty main-post link: the current main post, or the external part-time post
            if (!cards.value(8).isValid()) {
                const TPost* best = nullptr;
                for (const TPost& p : own) {
                    if (p.state == QLatin1String("2") || !((p.noviy == QLatin1String("так") && p.kind == 0) || p.kind == 1))
                        continue;
                    if (!best || std::tuple(p.state, p.kind, -p.hired.toJulianDay()) <
                                     std::tuple(best->state, best->kind, -best->hired.toJulianDay()))
                        best = &p;
                }
                if (best && best->id.isValid()) {
                    upd.prepare(QStringLiteral("update reg_kadr_pd set reg_kadr_rabota_id = :post") + where);
                    bindKey(upd, key);
                    upd.setParam(QStringLiteral("post"), best->id);
                    upd.execute();
                    cardChanged = true;
                }
            }
            result.cards += cardChanged;
        }
        cards.close();

        // The occupancy of every staff row from its posts of the same institution.
        struct TCount {
            double v2 = 0, v3 = 0, v4 = 0, v5 = 0;
            int persons1 = 0, persons2 = 0;
        };
        QHash<QString, TCount> counts;
        {
            db::Query q(database, tr);
            q.prepare(QStringLiteral(
                "select r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, r.reg_shtat_id, "
                "round(sum(case when r.stan_zapisi = '1' and r.dic_tip_sumis_id <> 0 then r.stavka * t.koef end), 2), "
                "round(sum(case when r.stan_zapisi = '1' then r.stavka * t.koef end), 2), "
                "round(sum(case when r.stan_zapisi = '1' and r.za_osn = 'так' then r.stavka * t.koef end), 2), "
                "round(sum(case when r.stan_zapisi = '3' and r.za_osn = 'ні' then r.stavka * t.koef end), 2), "
                "count(case when r.stan_zapisi <> '2' and r.noviy = 'так' and r.dic_tip_sumis_id = 0 then 1 end), "
                "count(case when r.dic_tip_sumis_id = 0 and r.noviy = 'так' and not (r.postiyno = 'тимчасово' and r.za_osn = 'так') "
                "and r.stan_zapisi not in ('2', '4') then 1 end) "
                "from reg_kadr_rabota r left join dic_tip_sumis t on t.dic_tip_sumis_id = r.dic_tip_sumis_id "
                "where r.org_dic_oblast_id = r.dic_oblast_id and r.org_gruppa = r.gruppa and r.org_territoriy = r.territoriy "
                "and r.org_nom_ustan = r.nom_ustan group by 1, 2, 3, 4, 5"));
            q.execute();
            while (q.next())
                counts.insert(keyOf(q, 0), {number(q.value(5)), number(q.value(6)), number(q.value(7)),
                                            number(q.value(8)), q.value(9).toInt(), q.value(10).toInt()});
            q.close();
        }
        QHash<QString, std::pair<QVariant, QVariant>> postDictionary;
        {
            db::Query q(database, tr);
            q.prepare(QStringLiteral("select trim(k4_prof), dic_tip_prac_id, dic_med_prac_id from dic_dolgnost"));
            q.execute();
            while (q.next())
                postDictionary.insert(q.value(0).toString(), {q.value(1), q.value(2)});
            q.close();
        }
        const auto max0 = [](double x) { return x >= 0 ? x : 0.0; };
        const QString staffWhere = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u "
                                                  "and reg_shtat_id = :id");
        db::Query rows(database, tr);
        rows.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, stavka, trim(k4_prof), "
                                    "dic_tip_prac_id, dic_med_prac_id, trim(riven_base) from reg_shtat"));
        rows.execute();
        while (rows.next()) {
            const QVariantList key{rows.value(0), rows.value(1), rows.value(2), rows.value(3), rows.value(4)};
            const TCount c = counts.value(keyOf(rows, 0));
            const double v1 = number(rows.value(5));
            if (c.v3 > v1) {
                upd.prepare(QStringLiteral("update reg_shtat set stavka_fiz = :fiz, stavka_fiz_20 = :fiz20") + staffWhere);
            } else {
                upd.prepare(QStringLiteral("update reg_shtat set stavka_zan = :zan, stavka_svob = stavka - :zan, "
                                           "stavka_zan_dek = :dek, stavka_zan_sum = :sum, stavka_fiz = :fiz, "
                                           "stavka_fiz_20 = :fiz20") + staffWhere);
                upd.setParam(QStringLiteral("zan"), max0(c.v3));
                upd.setParam(QStringLiteral("dek"), max0(c.v5 - c.v4));
                upd.setParam(QStringLiteral("sum"), max0(c.v2));
            }
            bindKey(upd, key);
            upd.setParam(QStringLiteral("fiz"), std::max(0, c.persons1));
            upd.setParam(QStringLiteral("fiz20"), std::max(0, c.persons2));
            upd.execute();
            ++result.staffRows;

            const auto it = postDictionary.constFind(rows.value(6).toString());
            if (it == postDictionary.constEnd())
                continue;
            int t = rows.value(7).toInt();
            QVariant m = rows.value(8);
            QString rb = rows.value(9).toString();
            bool changed = false;
            const int dt = it->first.toInt();
            if (dt != 0 && dt != t) {
                t = dt;
                changed = true;
            }
            if (it->second.isValid()) {
                const int dm = it->second.toInt();
                if (!m.isValid() || dm != m.toInt() || ((dm == 1 || dm == 4) && rb != QLatin1String("1")) ||
                    ((dm == 2 || dm == 5) && rb != QLatin1String("2"))) {
                    m = dm;
                    if (dm == 1 || dm == 4)
                        rb = QStringLiteral("1");
                    else if (dm == 2 || dm == 5)
                        rb = QStringLiteral("2");
                    changed = true;
                }
            }
            if (changed) {
                upd.prepare(QStringLiteral("update reg_shtat set dic_tip_prac_id = :tip, dic_med_prac_id = :med, riven_base = :rb") +
                            staffWhere);
                bindKey(upd, key);
                upd.setParam(QStringLiteral("tip"), t);
                upd.setParam(QStringLiteral("med"), m);
                upd.setParam(QStringLiteral("rb"), rb.isEmpty() ? QVariant() : QVariant(rb));
                upd.execute();
                ++result.postKinds;
            }
        }
        rows.close();
        tr.commit();
        resumeAudit(database);
    } catch (const std::exception& e) {
        resumeAudit(database);
        WriteLog(QStringLiteral("Register correction failed, nothing changed: ") + QString::fromUtf8(e.what()));
        throw;
    }
    return result;
}

} // namespace vc::care

#include "service/care/DataCorrect.h"

#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/Keys.h"
#include "core/log/Log.h"
#include "core/rules/Dates.h"
#include "core/rules/StaffTypeRules.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/Settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <cmath>
#include <exception>
#include <optional>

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

// The levels of the scope that count, as (column, value): each one given, with every level above it.
QList<std::pair<QString, int>> scopeLevels(const TCorrectionScope& scope)
{
    const std::pair<const char*, int> levels[] = {{"dic_oblast_id", scope.region}, {"gruppa", scope.group},
                                                  {"territoriy", scope.territory}, {"nom_ustan", scope.institution}};
    QList<std::pair<QString, int>> out;
    for (const auto& [column, value] : levels) {
        if (value < 0)
            break;
        out.append({QString::fromLatin1(column), value});
    }
    return out;
}

// " and <prefix>dic_oblast_id = :scope_dic_oblast_id ..." for the levels that count.
QString scopeCondition(const TCorrectionScope& scope, const QString& prefix = QString())
{
    QString out;
    for (const auto& [column, value] : scopeLevels(scope))
        out += QStringLiteral(" and ") + prefix + column + QStringLiteral(" = :scope_") + column;
    return out;
}

QVariantMap scopeParams(const TCorrectionScope& scope)
{
    QVariantMap out;
    for (const auto& [column, value] : scopeLevels(scope))
        out.insert(QStringLiteral("scope_") + column, value);
    return out;
}

// Runs a statement of the correction limited to the scope (its condition already in the text).
quint64 executeScoped(db::Query& q, const QString& sql, const QVariantMap& scope)
{
    q.prepare(sql);
    q.setParams(scope);
    q.execute();
    const quint64 rows = q.rowsAffected();
    q.close();
    return rows;
}

int countScoped(db::Query& q, const QString& sql, const QVariantMap& scope)
{
    q.prepare(sql);
    q.setParams(scope);
    q.execute();
    const int n = q.next() ? q.value(0).toInt() : 0;
    q.close();
    return n;
}

// The wait window of one pass: its caption and one gauge over the pass's rows; closed, its
// caption cleared and its layout back to one gauge when the pass ends, also by a failure.
// Left alone while the update-progress window shows.
class TPassProgress {
public:
    TPassProgress(const QString& caption, int rows)
        : m_window(IsUpdateProgressShowing() || IsWaitWindowQuiet() ? nullptr : WaitWindow())
    {
        if (!m_window)
            return;
        m_window->setCaption(caption);
        m_window->setProgressCount(1);
        m_window->setProgressParams(1, 0, 1);
        m_window->show();
        m_window->setProgressParams(1, 0, rows);
    }
    ~TPassProgress()
    {
        if (!m_window)
            return;
        m_window->close();
        m_window->setCaption(QString());
        m_window->setProgressCount(1);
    }
    TPassProgress(const TPassProgress&) = delete;
    TPassProgress& operator=(const TPassProgress&) = delete;
    void step()
    {
        if (m_window)
            m_window->incProgress(1, 1);
    }

private:
    IWaitWindow* m_window;
};

} // namespace

TDataCorrectResult CorrectRegisters(db::Database& database, std::optional<bool> othersAverage, const TCorrectionScope& scope)
{
    TDataCorrectResult result;
    const bool repairTariffs = othersAverage.has_value()
                                   ? *othersAverage
                                   : TSettings::GetInstance()->intValue(TIniSetting::vl4OthersVacanciesCalculatingMethod) == 0;
    try {
        db::Transaction tr(database, db::TransactionParams::snapshot());
        tr.start();
        // The audit triggers leave this attachment's mass correction alone.
        database.executeImmediate(tr, QStringLiteral("execute block as declare x integer; begin "
                                                     "x = rdb$set_context('USER_SESSION', 'VC_REG_LOG_SUSPENDED', '1'); end"));
        const QVariantMap inScope = scopeParams(scope);
        const QString scoped = scopeCondition(scope);
        const QString scopedPosts = scopeCondition(scope, QStringLiteral("reg_kadr_rabota."));
        db::Query upd(database, tr);
        for (const QString& sql : {
                 QStringLiteral("update reg_shtat set trg = '0' where trg <> '0'") + scoped,
                 QStringLiteral("update reg_shtat_zam set trg = '0' where trg <> '0'") + scoped,
                 QStringLiteral("update reg_kadr_rabota set trg = '0' where trg <> '0'") + scoped,
                 QStringLiteral(
                     "update reg_kadr_rabota set trg = '1', noviy = 'так' where stan_zapisi <> '2' and noviy = 'так' "
                     "and not reg_kadr_rabota_id in (select reg_kadr_pd.reg_kadr_rabota_id from reg_kadr_pd "
                     "where reg_kadr_pd.dic_oblast_id = reg_kadr_rabota.dic_oblast_id and reg_kadr_pd.gruppa = reg_kadr_rabota.gruppa "
                     "and reg_kadr_pd.territoriy = reg_kadr_rabota.territoriy and reg_kadr_pd.nom_ustan = reg_kadr_rabota.nom_ustan "
                     "and reg_kadr_pd.reg_kadr_pd_id = reg_kadr_rabota.reg_kadr_pd_id)") + scopedPosts})
            executeScoped(upd, sql, inScope);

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
                                     "dic_tip_sumis_id, trim(noviy), reg_kadr_rabota_id, priyiom_date_on from reg_kadr_rabota where 1 = 1") +
                      scoped);
            q.setParams(inScope);
            q.execute();
            while (q.next())
                posts[keyOf(q, 0)].append({q.value(5).toString(), q.value(6).toInt(), q.value(7).toString(), q.value(8),
                                           q.value(9).toDate()});
            q.close();
        }
        // The attestations of every worker, read once.
        QHash<QString, QList<std::pair<QVariant, QVariant>>> attestations;
        {
            db::Query q(database, tr);
            q.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_attest_id, "
                                     "dic_spec_id from reg_kadr_attest where 1 = 1") + scoped);
            q.setParams(inScope);
            q.execute();
            while (q.next())
                attestations[keyOf(q, 0)].append({q.value(5), q.value(6)});
            q.close();
        }
        const QDate today = QDate::currentDate();
        db::Query cat(database, tr);
        std::optional<TPassProgress> progress;
        progress.emplace(QCoreApplication::translate("vc::care", "Корегування реєстру кадрів"),
                         countScoped(upd, QStringLiteral("select count(*) from reg_kadr_pd where 1 = 1") + scoped, inScope));
        db::Query cards(database, tr);
        cards.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, dic_stan_zapisi_id, "
                                     "dic_med_prac_id, dic_med_prac_id2, reg_kadr_rabota_id, c_date, zviln_data, dic_spec_id2 "
                                     "from reg_kadr_pd where 1 = 1") + scoped);
        cards.setParams(inScope);
        cards.execute();
        const QString where = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u "
                                             "and reg_kadr_pd_id = :id");
        while (cards.next()) {
            const QVariantList key{cards.value(0), cards.value(1), cards.value(2), cards.value(3), cards.value(4)};
            QList<TPost> own = posts.value(keyOf(cards, 0));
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
            // The main-post flags, judged by the status the card held: the posts not dismissed
            // get one main post, the first of the kind the status asks for.
            {
                int kind0 = 0, kindOther = 0, flagged0 = 0, flaggedOther = 0;
                for (const TPost& p : own) {
                    if (p.state == QLatin1String("2"))
                        continue;
                    const bool flagged = p.noviy == QStringLiteral("так");
                    (p.kind == 0 ? kind0 : kindOther) += 1;
                    (p.kind == 0 ? flagged0 : flaggedOther) += flagged;
                }
                const bool repair = s == 1 || ((s == 0 || s == 4 || s == 6) &&
                                               ((kind0 >= 1 && flagged0 == 0) || flagged0 > 1 || flaggedOther > 0 ||
                                                (kind0 == 0 && kindOther > 0)));
                if (repair) {
                    upd.prepare(QStringLiteral("update reg_kadr_rabota set noviy = 'ні', trg = '0'") + where +
                                QStringLiteral(" and stan_zapisi <> '2' and noviy <> 'ні'"));
                    bindKey(upd, key);
                    upd.execute();
                    upd.prepare(QStringLiteral("select first 1 reg_kadr_rabota_id from reg_kadr_rabota") + where +
                                QStringLiteral(" and stan_zapisi <> '2' and dic_tip_sumis_id = :kind order by stan_zapisi ") +
                                QLatin1String(s == 4 || s == 6 ? "desc" : "asc") +
                                QStringLiteral(", stavka desc, priyiom_date_on"));
                    bindKey(upd, key);
                    upd.setParam(QStringLiteral("kind"), s == 1 ? 1 : 0);
                    upd.execute();
                    const QVariant chosen = upd.next() ? upd.value(0) : QVariant();
                    upd.close();
                    if (chosen.isValid()) {
                        upd.prepare(QStringLiteral("update reg_kadr_rabota set noviy = 'так', trg = '0'") + where +
                                    QStringLiteral(" and reg_kadr_rabota_id = :post"));
                        bindKey(upd, key);
                        upd.setParam(QStringLiteral("post"), chosen);
                        upd.execute();
                    }
                    for (TPost& p : own)
                        if (p.state != QLatin1String("2"))
                            p.noviy = chosen.isValid() && p.id.toInt() == chosen.toInt() ? QStringLiteral("так") : QStringLiteral("ні");
                    ++result.mainFlags;
                }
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
            // the speciality of the staff row of the current main post (or external part-time post)
            {
                upd.prepare(QStringLiteral(
                    "select first 1 s.dic_spec_id from reg_kadr_rabota r, reg_shtat s where r.dic_oblast_id = :r "
                    "and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :u and r.reg_kadr_pd_id = :id "
                    "and ((r.noviy = 'так' and r.dic_tip_sumis_id = 0) or (r.dic_tip_sumis_id = 1)) and r.stan_zapisi <> '2' "
                    "and r.dic_oblast_id = r.org_dic_oblast_id and r.gruppa = r.org_gruppa and r.territoriy = r.org_territoriy "
                    "and r.nom_ustan = r.org_nom_ustan and s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa "
                    "and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
                    "order by r.stan_zapisi, r.dic_tip_sumis_id"));
                bindKey(upd, key);
                upd.execute();
                const QVariant speciality = upd.next() ? upd.value(0) : QVariant();
                upd.close();
                if (speciality.isValid() && (!cards.value(11).isValid() || cards.value(11).toInt() != speciality.toInt())) {
                    upd.prepare(QStringLiteral("update reg_kadr_pd set dic_spec_id2 = :speciality") + where);
                    bindKey(upd, key);
                    upd.setParam(QStringLiteral("speciality"), speciality);
                    upd.execute();
                    ++result.specialities;
                }
            }
            // an empty main-post link: the current main post, or the external part-time post
            if (!cards.value(8).isValid()) {
                const TPost* best = nullptr;
                for (const TPost& p : own) {
                    if (p.state == QLatin1String("2") || !((p.noviy == QStringLiteral("так") && p.kind == 0) || p.kind == 1))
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

            // the posts' categories from the worker's attestations; links to attestations that
            // are gone are dropped for the kinds of staff that keep no category without one
            const int staffType = cards.value(7).toInt();
            const TWorkerKey worker{{key[0].toInt(), key[1].toInt(), key[2].toInt(), key[3].toInt()}, key[4].toInt()};
            for (const auto& [attestation, speciality] : attestations.value(keyOf(cards, 0)))
                UpdatePostCategories(staffType, worker, attestation, speciality, &cat);
            if (staffType == 3 || staffType == 6) {
                upd.prepare(QStringLiteral(
                    "update reg_kadr_rabota r set r.trg = '0', r.reg_kadr_attest_id = null, r.dic_kateg_id = null "
                    "where ((not r.reg_kadr_attest_id is null) or (not r.dic_kateg_id is null)) and not exists "
                    "(select a.reg_kadr_attest_id from reg_kadr_attest a where a.dic_oblast_id = r.attest_dic_oblast_id "
                    "and a.gruppa = r.attest_gruppa and a.territoriy = r.attest_territoriy and a.nom_ustan = r.attest_nom_ustan "
                    "and a.reg_kadr_pd_id = r.attest_reg_kadr_pd_id and a.reg_kadr_attest_id = r.reg_kadr_attest_id) "
                    "and r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :u "
                    "and r.reg_kadr_pd_id = :id"));
                bindKey(upd, key);
                upd.execute();
            }
            progress->step();
        }
        cards.close();
        progress.reset();

        // The staff pass. Its rows are counted with the flag that tells a post held in place of a
        // main worker: set on a temporary post with the worker it replaces, cleared on a
        // permanent post that replaces nobody; the row numbers and change flags of the old
        // schedule forms are cleared first.
        progress.emplace(QCoreApplication::translate("vc::care", "Корегування штатного розпису"),
                         countScoped(upd, QStringLiteral("select count(*) from reg_shtat where 1 = 1") + scoped, inScope));
        for (const QString& sql : {
                 QStringLiteral("update reg_kadr_rabota set za_osn = 'так' where za_osn <> 'так' and postiyno = 'тимчасово' "
                                "and not reg_kadr_pd_id_v is null") + scoped,
                 QStringLiteral("update reg_kadr_rabota set za_osn = 'ні' where za_osn <> 'ні' and postiyno = 'постійно' "
                                "and reg_kadr_pd_id_v is null") + scoped,
                 QStringLiteral("update reg_shtat set nom_str = null where not nom_str is null") + scoped,
                 QStringLiteral("update reg_shtat set trg = '0' where (not nom_str is null or trg <> '0')") + scoped})
            executeScoped(upd, sql, inScope);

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
                "and r.org_nom_ustan = r.nom_ustan") + scopeCondition(scope, QStringLiteral("r.")) +
                      QStringLiteral(" group by 1, 2, 3, 4, 5"));
            q.setParams(inScope);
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
                                    "dic_tip_prac_id, dic_med_prac_id, trim(riven_base) from reg_shtat where 1 = 1") + scoped);
        rows.setParams(inScope);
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
            progress->step();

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
        progress.reset();

        std::optional<WaitWindowScope> wait;
        if (!IsUpdateProgressShowing())
            wait.emplace(0);
        // Names and tab numbers without the spaces around them.
        executeScoped(upd, QStringLiteral("update dic_podrazd set nazva = trim(nazva) where nazva <> trim(nazva)") + scoped, inScope);
        executeScoped(upd, QStringLiteral("update reg_kadr_pd set tab_nom = trim(tab_nom) where tab_nom <> trim(tab_nom)") + scoped,
                      inScope);

        // The work days of absences that have none, by the calendar of holidays and transfers.
        {
            QList<THoliday> holidays;
            QList<TDayTransfer> transfers;
            db::Query q(database, tr);
            q.prepare(QStringLiteral("select svyata_date, nazva, die_from, die_to from dic_svyata order by dic_svyata_id"));
            q.execute();
            while (q.next())
                holidays.append({q.value(0).toDate(), q.value(1).toString(), q.value(2).toDate(), q.value(3).toDate()});
            q.close();
            q.prepare(QStringLiteral("select date_from, date_to from dic_day_transfer order by dic_day_transfer_id"));
            q.execute();
            while (q.next())
                transfers.append({q.value(0).toDate(), q.value(1).toDate()});
            q.close();
            q.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_neprac_id, "
                                     "neprac_date_from, neprac_date_to from reg_kadr_neprac where work_days = 0 "
                                     "and not neprac_date_from is null and not neprac_date_to is null") + scoped);
            q.setParams(inScope);
            q.execute();
            while (q.next()) {
                upd.prepare(QStringLiteral("update reg_kadr_neprac set work_days = :days") + where +
                            QStringLiteral(" and reg_kadr_neprac_id = :absence"));
                bindKey(upd, {q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)});
                upd.setParam(QStringLiteral("absence"), q.value(5));
                upd.setParam(QStringLiteral("days"), CountWorkingDays(holidays, transfers, q.value(6).toDate(), q.value(7).toDate()));
                upd.execute();
                ++result.workDays;
            }
            q.close();
        }

        // The grade ranges of other staff's rows that lack a sound one.
        if (repairTariffs) {
            upd.prepare(QStringLiteral("update reg_shtat set oklad_shtat_2 = dic_tarif_id, oklad_shtat_1 = dic_tarif_id + 2, "
                                       "oklad_shtat_v = null where dic_med_prac_id = 6 and ((is_percent_chief_salar1 <> 2) and "
                                       "(is_percent_chief_salar1 <> 3))") +
                        GradeRangeRepairCondition() + scoped);
            upd.setParams(inScope);
            upd.execute();
            result.tariffs = int(upd.rowsAffected());
        }
        wait.reset();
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

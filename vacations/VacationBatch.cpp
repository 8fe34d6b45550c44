#include "vacations/VacationBatch.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "verification/VerificationHooks.h"

#include <algorithm>
#include <functional>

namespace vc::vacations {

namespace {

int batchInt(const QVariant& v, int otherwise) { return v.isValid() ? v.toInt() : otherwise; }

TWorkerKey batchKey(const QList<QVariant>& v) {
    return {{v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt()}, v[4].toInt()};
}

// The worker's data; the rows of one worker mostly come together, so the last one is kept at hand.
class TBatchIndex {
public:
    explicit TBatchIndex(QMap<TWorkerKey, TWorkerVacationData>& all) : m_all(all) {}
    TWorkerVacationData& of(const TWorkerKey& k) {
        if (m_last && m_lastKey == k)
            return *m_last;
        auto it = m_all.find(k);
        if (it == m_all.end()) {
            it = m_all.insert(k, TWorkerVacationData());
            it->worker = k;
        }
        m_lastKey = k;
        m_last = &*it;
        return *m_last;
    }

private:
    QMap<TWorkerKey, TWorkerVacationData>& m_all;
    TWorkerKey m_lastKey;
    TWorkerVacationData* m_last = nullptr;
};

// The condition of one institution's rows (nothing for all of them) and its parameters.
QString batchScope(const std::optional<TInstitutionKey>& institution, const QString& alias, const QString& joint) {
    if (!institution)
        return {};
    return joint + QStringLiteral(" %1dic_oblast_id = :scope_r and %1gruppa = :scope_g and %1territoriy = :scope_t"
                                  " and %1nom_ustan = :scope_n").arg(alias);
}

void bindScope(db::Query& q, const std::optional<TInstitutionKey>& institution) {
    if (!institution)
        return;
    q.setParam(QStringLiteral("scope_r"), institution->Region);
    q.setParam(QStringLiteral("scope_g"), institution->Group);
    q.setParam(QStringLiteral("scope_t"), institution->Territory);
    q.setParam(QStringLiteral("scope_n"), institution->Institution);
}

// Each row of the select `sql` over one institution's rows or all of them (batchScope, joined by
// `joint` on the columns after `alias`), with the values of `params`, to `take`.
void eachRow(db::Database& db, db::Transaction& tr, const QString& sql, const std::optional<TInstitutionKey>& institution,
             const QString& alias, const QString& joint, const std::function<void(const QList<QVariant>&)>& take,
             const QVariantMap& params = {}) {
    db::Query q(db, tr);
    q.setSql(sql + batchScope(institution, alias, joint));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
    bindScope(q, institution);
    q.execute();
    while (q.next())
        take(q.row());
}

} // namespace

QMap<TWorkerKey, TWorkerVacationData> ReadAllWorkerVacations(db::Database& db, db::Transaction& tr,
                                                             const std::optional<TInstitutionKey>& institution) {
    const QString where = QStringLiteral(" where");
    QMap<TWorkerKey, TWorkerVacationData> all;
    TBatchIndex index(all);
    tr.startIfNeeded();
    const QString records = QStringLiteral(
        "select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_vidp_id, dic_vidpustka_vid_id,"
        " reg_kadr_rabota_id, reg_key_rabota_id, period_date_from, period_date_to, vidp_date_from, vidp_date_to,"
        " vidp_kilk_dniv, vikor_dni, ostal_dni, komp_dni, otziv_date_from, otziv_date_to, otziv_dni, subdays, adddays,"
        " nazva_dolgn, nazva_podr from reg_kadr_vidp");
    eachRow(db, tr, records, institution, QString(), where, [&](const QList<QVariant>& v) {
        TVacationRecord r;
        r.id = v[5].toInt();
        r.kind = batchInt(v[6], 0);
        r.postId = batchInt(v[7], -1);
        r.keyPostId = batchInt(v[8], -1);
        r.year = {v[9].toDate(), v[10].toDate()};
        r.from = v[11].toDate();
        r.to = v[12].toDate();
        r.due = batchInt(v[13], 0);
        r.used = batchInt(v[14], 0);
        r.rest = batchInt(v[15], 0);
        r.comp = batchInt(v[16], 0);
        r.recallFrom = v[17].toDate();
        r.recallTo = v[18].toDate();
        r.recallDays = batchInt(v[19], 0);
        r.subDays = batchInt(v[20], 0);
        r.addDays = batchInt(v[21], 0);
        r.postName = v[22].toString();
        r.podrName = v[23].toString();
        index.of(batchKey(v)).records << r;
    });
    const QString posts = QStringLiteral(
        "select rr.dic_oblast_id, rr.gruppa, rr.territoriy, rr.nom_ustan, rr.reg_kadr_pd_id, rr.reg_kadr_rabota_id,"
        " rr.priyiom_date_on, rr.stan_zapisi, rr.noviy, rr.dic_tip_sumis_id, rr.nazva_pos_shtat, rr.nazva_podr,"
        " rs.reg_shtat_id, rs.vidp_osn_dni, rs.dic_vidpustka_vid_id1, rs.vidp_dod_dni1, rs.dic_vidpustka_vid_id2,"
        " rs.vidp_dod_dni2 from reg_kadr_rabota rr left join reg_shtat rs on (rs.dic_oblast_id = rr.org_dic_oblast_id"
        " and rs.gruppa = rr.org_gruppa and rs.territoriy = rr.org_territoriy and rs.nom_ustan = rr.org_nom_ustan"
        " and rs.reg_shtat_id = rr.reg_shtat_id)");
    eachRow(db, tr, posts, institution, QStringLiteral("rr."), where, [&](const QList<QVariant>& v) {
        TPostInfo p;
        p.id = v[5].toInt();
        p.hired = v[6].toDate();
        p.state = v[7].toString();
        p.main = v[8].toString().trimmed() == QStringLiteral("так");
        p.employmentKind = batchInt(v[9], 0);
        p.postName = v[10].toString();
        p.podrName = v[11].toString();
        p.staff.found = v[12].isValid();
        p.staff.mainDays = batchInt(v[13], 0);
        p.staff.kind1 = batchInt(v[14], 0);
        p.staff.days1 = batchInt(v[15], 0);
        p.staff.kind2 = batchInt(v[16], 0);
        p.staff.days2 = batchInt(v[17], 0);
        index.of(batchKey(v)).posts << p;
    });
    eachRow(db, tr,
            QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_rabota_id,"
                           " transfer_rabota_id from posttransfer"),
            institution, QString(), where, [&](const QList<QVariant>& v) {
                index.of(batchKey(v)).transfers << TPostTransfer{v[5].toInt(), v[6].toInt()};
            });
    eachRow(db, tr,
            QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, neprac_date_from,"
                           " neprac_date_to from reg_kadr_neprac where dic_vidsutnist_id = :kind"),
            institution, QString(), QStringLiteral(" and"),
            [&](const QList<QVariant>& v) { index.of(batchKey(v)).sickLeaves << TLeave{v[5].toDate(), v[6].toDate()}; },
            {{QStringLiteral("kind"), SickLeaveAbsenceKind}});
    // in the order of their numbers, as the reading of one worker gives them (sorted here: a sort
    // of the whole tables on the server costs more than the reading)
    for (auto it = all.begin(); it != all.end(); ++it) {
        std::sort(it->records.begin(), it->records.end(),
                  [](const TVacationRecord& a, const TVacationRecord& b) { return a.id < b.id; });
        std::sort(it->posts.begin(), it->posts.end(), [](const TPostInfo& a, const TPostInfo& b) { return a.id < b.id; });
    }
    return all;
}

QMap<TWorkerKey, QList<TRestRow>> RestRowsOfAll(const QMap<TWorkerKey, TWorkerVacationData>& all, const TVacationKinds& kinds,
                                                const TVacationCalendar& calendar) {
    QMap<TWorkerKey, QList<TRestRow>> out;
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        out.insert(it.key(), RestRows(it.value(), kinds, calendar));
    return out;
}

QMap<TWorkerKey, QList<TRestRow>> ReadAllVacationRests(db::Database& db, db::Transaction& tr,
                                                       const std::optional<TInstitutionKey>& institution) {
    QMap<TWorkerKey, QList<TRestRow>> all;
    tr.startIfNeeded();
    eachRow(db, tr,
            QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, postname, podrname, vtype,"
                           " typename, bperiod, eperiod, rest, postid from REG_VACATION_REST"),
            institution, QString(), QStringLiteral(" where"), [&](const QList<QVariant>& v) {
                TRestRow r;
                r.postName = v[5].toString();
                r.podrName = v[6].toString();
                r.kind = batchInt(v[7], 0);
                r.kindName = v[8].toString();
                r.year = {v[9].toDate(), v[10].toDate()};
                r.rest = batchInt(v[11], 0);
                r.postId = batchInt(v[12], -1);
                all[batchKey(v)] << r;
            });
    return all;
}

namespace {

// The vacation check of a register check: every worker's data read at the start, each worker
// then verified from memory, with what the check made of his posts, transfers and links.
class TVacationBatchCheck : public TVacationRecheck {
public:
    TVacationBatchCheck(db::Database& db, db::Transaction& tr, const std::optional<TInstitutionKey>& institution, bool write)
        : m_db(db), m_tr(tr), m_write(write) {
        m_kinds = ReadVacationKinds(db, tr);
        m_calendar = TVacationCalendar::Read(db, tr);
        m_all = ReadAllWorkerVacations(db, tr, institution);
        m_rests = ReadAllVacationRests(db, tr, institution);
    }

    QList<TVerifyChange> Worker(const TVacationRecheckWorker& w) override {
        QList<TVerifyChange> out;
        auto found = m_all.find(w.worker);
        if (found == m_all.end())
            return out;
        // each worker is checked once: his data is let go with it
        TWorkerVacationData data = std::move(*found);
        m_all.erase(found);
        data.worker = w.worker;
        data.posts.removeIf([&](const TPostInfo& p) { return !w.posts.contains(p.id); });
        data.transfers.clear();
        for (const auto& [taken, left] : w.transfers)
            data.transfers << TPostTransfer{taken, left};
        for (const auto& [id, post] : w.linkedRecords)
            for (TVacationRecord& r : data.records)
                if (r.id == id)
                    r.postId = post;
        const QList<TVacationChange> changes =
            VerifyVacationData(m_db, m_tr, data, m_kinds, m_calendar, m_rests.take(w.worker), m_write);
        const TInstitutionKey& k = w.worker.Institution;
        for (const TVacationChange& c : changes)
            out.append({c.table,
                        c.id > 0 ? TVerifyResult::MessageKey(k.Region, k.Group, k.Territory, k.Institution, w.worker.Worker, c.id)
                                 : TVerifyResult::RecordKey(k.Region, k.Group, k.Territory, k.Institution, w.worker.Worker) +
                                       QLatin1Char('/') + c.row,
                        c.column, valueText(c.oldValue), c.removed ? RemovedValue() : valueText(c.newValue)});
        return out;
    }

private:
    static QString valueText(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }

    db::Database& m_db;
    db::Transaction& m_tr;
    bool m_write;
    TVacationKinds m_kinds;
    TVacationCalendar m_calendar;
    QMap<TWorkerKey, TWorkerVacationData> m_all;
    QMap<TWorkerKey, QList<TRestRow>> m_rests;
};

} // namespace

std::unique_ptr<TVacationRecheck> MakeVacationRecheck(db::Database& db, db::Transaction& tr,
                                                      const std::optional<TInstitutionKey>& institution, bool write) {
    return std::make_unique<TVacationBatchCheck>(db, tr, institution, write);
}

} // namespace vc::vacations

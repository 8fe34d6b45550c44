#include "vacations/WorkerVacations.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"

#include <QSet>
#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

namespace vc::vacations {

namespace {

int intOr(const QVariant& v, int empty) { return v.isValid() && !v.isNull() ? v.toInt() : empty; }

void bindWorker(db::Query& q, const TWorkerKey& w) {
    BindInstitutionKey(q, w.Institution, "dic_oblast_id", "gruppa", "territoriy", "nom_ustan");
    q.setParam(QStringLiteral("reg_kadr_pd_id"), w.Worker);
}

QString workerCondition(const QString& alias) {
    return QStringLiteral("%1dic_oblast_id = :dic_oblast_id and %1gruppa = :gruppa and %1territoriy = :territoriy"
                          " and %1nom_ustan = :nom_ustan and %1reg_kadr_pd_id = :reg_kadr_pd_id")
        .arg(alias);
}

QVariant workerDateParam(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

bool inPosts(const TVacationRecord& r, const QList<int>& posts) {
    return (r.postId > 0 && posts.contains(r.postId)) || (r.keyPostId > 0 && posts.contains(r.keyPostId));
}

// The post a record is credited to: its own, else the key post; -1 when neither.
int recordPost(const TVacationRecord& r) {
    if (r.postId > 0)
        return r.postId;
    return r.keyPostId > 0 ? r.keyPostId : -1;
}

void writeRest(db::Database& db, db::Transaction& tr, const TWorkerKey& worker, const TRestRow& row) {
    db::Query q(db, tr);
    q.setSql(QStringLiteral(
        "update or insert into REG_VACATION_REST (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID,"
        " POSTNAME, PODRNAME, VTYPE, BPERIOD, EPERIOD, REST, TYPENAME, POSTID) values (:dic_oblast_id, :gruppa,"
        " :territoriy, :nom_ustan, :reg_kadr_pd_id, :postname, :podrname, :vtype, :bperiod, :eperiod, :rest,"
        " :typename, :postid) matching (DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, VTYPE,"
        " BPERIOD, EPERIOD, POSTID)"));
    bindWorker(q, worker);
    q.setParam(QStringLiteral("postname"), row.postName.left(512));
    q.setParam(QStringLiteral("podrname"), row.podrName.left(512));
    q.setParam(QStringLiteral("vtype"), row.kind);
    q.setParam(QStringLiteral("bperiod"), workerDateParam(row.year.begin));
    q.setParam(QStringLiteral("eperiod"), workerDateParam(row.year.end));
    q.setParam(QStringLiteral("rest"), row.rest);
    q.setParam(QStringLiteral("typename"), row.kindName.left(512));
    q.setParam(QStringLiteral("postid"), row.postId > 0 ? QVariant(row.postId) : QVariant());
    q.execute();
}

// The row of the remaining-days list for one post, kind and year; nullopt when nothing is left.
std::optional<TRestRow> restRow(const TWorkerVacationData& data, const TVacationKinds& kinds,
                                const TVacationCalendar& calendar, int kind, int postId,
                                const TVacationPeriod& year) {
    if (postId < 1 || !kinds.value(kind).countByPeriod)
        return std::nullopt;
    const TEntitlement e = ComputeEntitlement(data, kinds, calendar, kind, postId, year);
    if (e.rest < 1)
        return std::nullopt;
    TRestRow row;
    row.kind = kind;
    row.kindName = kinds.value(kind).name;
    row.year = year;
    row.rest = e.rest;
    row.postId = postId;
    if (const TPostInfo* p = FindPost(data, postId)) {
        row.postName = p->postName;
        row.podrName = p->podrName;
    } else {
        const auto recs = RecordsOf(data, kind, {postId}, year);
        if (!recs.isEmpty()) {
            row.postName = recs.first().postName;
            row.podrName = recs.first().podrName;
        }
    }
    return row;
}

// The records of a kind, post and working year as their recount leaves them (only those that
// change); empty for an empty working year.
QList<TRecountedDays> recountPlan(const TWorkerVacationData& data, int kind, int postId, const TVacationPeriod& year) {
    if (year.IsEmpty())
        return {};
    const QList<int> chain = PostChain(data, postId);
    const QList<TVacationRecord> recs = InRecountOrder(RecordsOf(data, kind, chain, year));
    if (recs.isEmpty())
        return {};
    const int base = recs.first().due;
    const int deduction = SubDaysDeduction(kind, base, year, UnpaidLeaves(data, chain));
    QList<TRecountedDays> days = RecountYear(recs, deduction, data.sickLeaves);
    days.removeIf([](const TRecountedDays& d) { return !d.changed; });
    return days;
}

TVacationRecord* findRecord(TWorkerVacationData& data, int id) {
    for (TVacationRecord& r : data.records)
        if (r.id == id)
            return &r;
    return nullptr;
}

// The recounted days stored, in `tr`, and taken into `data`.
void storeRecount(db::Database& db, db::Transaction& tr, TWorkerVacationData& data, const QList<TRecountedDays>& days) {
    if (days.isEmpty())
        return;
    db::Query q(db, tr);
    q.setSql(QStringLiteral("update reg_kadr_vidp set VIDP_KILK_DNIV = :commondays, OSTAL_DNI = :restdays,"
                            " ADDDAYS = :adddays, SUBDAYS = :subdays where ") +
             workerCondition(QString()) + QStringLiteral(" and reg_kadr_vidp_id = :id"));
    for (const TRecountedDays& d : days) {
        bindWorker(q, data.worker);
        q.setParam(QStringLiteral("commondays"), d.due);
        q.setParam(QStringLiteral("restdays"), d.rest);
        q.setParam(QStringLiteral("adddays"), d.addDays);
        q.setParam(QStringLiteral("subdays"), d.subDays);
        q.setParam(QStringLiteral("id"), d.id);
        q.execute();
    }
}

void takeRecount(TWorkerVacationData& data, const QList<TRecountedDays>& days) {
    for (const TRecountedDays& d : days)
        if (TVacationRecord* r = findRecord(data, d.id)) {
            r->due = d.due;
            r->rest = d.rest;
            r->addDays = d.addDays;
            r->subDays = d.subDays;
        }
}

// The cached rest of a working year as the records give it: none when nothing is left or the
// year has no records.
std::optional<TRestRow> cachedRestOf(const TWorkerVacationData& data, const TVacationKinds& kinds,
                                     const TVacationCalendar& calendar, int kind, int postId, const TVacationPeriod& year) {
    if (RecordsOf(data, kind, PostChain(data, postId), year).isEmpty())
        return std::nullopt;
    return restRow(data, kinds, calendar, kind, postId, year);
}

void deleteRest(db::Database& db, db::Transaction& tr, const TWorkerKey& worker, int kind, int postId,
                const TVacationPeriod& year) {
    db::Query q(db, tr);
    q.setSql(QStringLiteral("delete from REG_VACATION_REST where ") + workerCondition(QString()) +
             QStringLiteral(" and VTYPE = :vtype and POSTID = :postid and BPERIOD = :bperiod"
                            " and EPERIOD = :eperiod"));
    bindWorker(q, worker);
    q.setParam(QStringLiteral("vtype"), kind);
    q.setParam(QStringLiteral("postid"), postId);
    q.setParam(QStringLiteral("bperiod"), year.begin);
    q.setParam(QStringLiteral("eperiod"), year.end);
    q.execute();
}

bool recountGroup(db::Database& db, db::Transaction& tr, TWorkerVacationData& data, const TVacationKinds& kinds,
                  const TVacationCalendar& calendar, int kind, int postId, const TVacationPeriod& year,
                  bool refreshCache) {
    if (year.IsEmpty())
        return false;
    const QList<TRecountedDays> days = recountPlan(data, kind, postId, year);
    storeRecount(db, tr, data, days);
    takeRecount(data, days);
    if (refreshCache) {
        // the cache lists the working years that have records (as the remaining-days list does)
        if (const auto row = cachedRestOf(data, kinds, calendar, kind, postId, year))
            writeRest(db, tr, data.worker, *row);
        else
            deleteRest(db, tr, data.worker, kind, postId, year);
    }
    return true;
}

// The records without a post that belong to one: the post of their names whose hiring day and
// month are those of the working year's start (by state, the active first); record id and post.
QList<QPair<int, int>> postLinks(const TWorkerVacationData& data) {
    QList<QPair<int, int>> links;
    QList<TPostInfo> byState = data.posts;
    std::stable_sort(byState.begin(), byState.end(),
                     [](const TPostInfo& a, const TPostInfo& b) { return a.state < b.state; });
    for (const TVacationRecord& r : data.records) {
        if (r.postId > 0 || !r.year.begin.isValid())
            continue;
        for (const TPostInfo& p : byState) {
            if (p.postName != r.postName || p.podrName != r.podrName || !p.hired.isValid() ||
                p.hired > r.year.begin || p.hired.day() != r.year.begin.day() ||
                p.hired.month() != r.year.begin.month())
                continue;
            links.append({r.id, p.id});
            break;
        }
    }
    return links;
}

void storePostLinks(db::Database& db, db::Transaction& tr, const TWorkerKey& worker, const QList<QPair<int, int>>& links) {
    if (links.isEmpty())
        return;
    db::Query q(db, tr);
    q.setSql(QStringLiteral("update reg_kadr_vidp set reg_kadr_rabota_id = :postid where ") +
             workerCondition(QString()) + QStringLiteral(" and reg_kadr_vidp_id = :id"));
    for (const auto& [id, post] : links) {
        bindWorker(q, worker);
        q.setParam(QStringLiteral("postid"), post);
        q.setParam(QStringLiteral("id"), id);
        q.execute();
    }
}

} // namespace

void BindWorkerKey(db::Query& q, const TWorkerKey& worker) {
    BindInstitutionKey(q, worker.Institution);
    if (q.hasParam(QStringLiteral("w")))
        q.setParam(QStringLiteral("w"), worker.Worker);
}

// ---- computations

const TPostInfo* FindPost(const TWorkerVacationData& data, int postId) {
    for (const TPostInfo& p : data.posts)
        if (p.id == postId)
            return &p;
    return nullptr;
}

QList<int> TransferredPosts(const TWorkerVacationData& data, int postId) {
    QList<int> out;
    const auto walk = [&](bool forward) {
        QSet<int> seen{postId};
        int p = postId;
        while (p > 0) {
            int next = -1;
            for (const TPostTransfer& t : data.transfers)
                if ((forward ? t.fromPost : t.toPost) == p) {
                    next = forward ? t.toPost : t.fromPost;
                    break;
                }
            if (next <= 0 || seen.contains(next))
                break;
            seen.insert(next);
            if (!out.contains(next))
                out << next;
            p = next;
        }
    };
    if (postId > 0) {
        walk(true);
        walk(false);
    }
    return out;
}

QList<int> PostChain(const TWorkerVacationData& data, int postId) {
    QList<int> out;
    if (postId > 0)
        out << postId;
    out << TransferredPosts(data, postId);
    return out;
}

int MainPostId(const TWorkerVacationData& data) {
    for (const TPostInfo& p : data.posts)
        if (p.main && !p.Dismissed())
            return p.id;
    for (const TPostInfo& p : data.posts)
        if (!p.Dismissed())
            return p.id;
    return data.posts.isEmpty() ? 0 : data.posts.first().id;
}

QList<TVacationRecord> RecordsOf(const TWorkerVacationData& data, int kind, const QList<int>& posts,
                                 const TVacationPeriod& year, const QString& postName, const QString& podrName) {
    QList<TVacationRecord> out;
    for (const TVacationRecord& r : data.records) {
        if (kind >= 0 && r.kind != kind)
            continue;
        if (!year.IsEmpty() && !(r.year == year))
            continue;
        if (!posts.isEmpty()) {
            if (!inPosts(r, posts))
                continue;
        } else if (!postName.isEmpty() && (r.postName != postName || r.podrName != podrName)) {
            continue;
        }
        out << r;
    }
    return out;
}

TVacationPeriod WorkingYear(const TWorkerVacationData& data, int postId, const QDate& today) {
    if (postId <= 0)
        postId = MainPostId(data);
    if (postId <= 0)
        return {};
    TVacationPeriod latest;
    for (const TVacationRecord& r : RecordsOf(data, -1, PostChain(data, postId), {}))
        if (!r.year.IsEmpty() && (latest.IsEmpty() || r.year.begin > latest.begin))
            latest = r.year;
    if (!latest.IsEmpty())
        return latest;
    if (const TPostInfo* p = FindPost(data, postId))
        return PeriodFromHiring(p->hired, today);
    return {};
}

QList<TLeave> UnpaidLeaves(const TWorkerVacationData& data, const QList<int>& posts) {
    QList<TLeave> out;
    for (const TVacationRecord& r : data.records)
        if (IsUnpaidLeaveKind(r.kind) && (posts.isEmpty() || (r.postId > 0 && posts.contains(r.postId))))
            out << TLeave{r.from, r.to};
    return out;
}

TEntitlement ComputeEntitlement(const TWorkerVacationData& data, const TVacationKinds& kinds,
                                const TVacationCalendar& calendar, int kind, int postId,
                                const TVacationPeriod& year, int due) {
    TEntitlement e;
    e.kind = kind;
    e.postId = postId;
    e.year = year;
    const QList<int> chain = PostChain(data, postId);
    const QList<TVacationRecord> recs = RecordsOf(data, kind, chain, year);
    const TVacationKind info = kinds.value(kind);
    TVacationKindInfo k = info;
    k.id = kind;
    const TPostInfo* post = FindPost(data, postId);
    e.due = due > 0 ? due : DefaultDays(k, recs, post ? post->staff : TStaffRowDays());
    e.deduction = SubDaysDeduction(kind, e.due, year, UnpaidLeaves(data, chain));
    int stored = 0;
    for (const TVacationRecord& r : recs) {
        stored += r.subDays;
        e.addDays += r.addDays;
    }
    e.subDays = std::max(0, e.deduction - stored);
    QHash<int, TVacationKindInfo> plain;
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        plain.insert(it.key(), it.value());
    e.rest = std::max(0, RestDays(e.due, recs, calendar, plain) - e.subDays);
    return e;
}

QList<TRestRow> RestRows(const TWorkerVacationData& data, const TVacationKinds& kinds,
                         const TVacationCalendar& calendar) {
    QList<TRestRow> out;
    std::set<std::tuple<int, int, QDate, QDate>> seen;
    for (const TVacationRecord& r : data.records) {
        if (r.year.IsEmpty() || !kinds.value(r.kind).countByPeriod)
            continue;
        int post = recordPost(r);
        if (post < 1)
            continue;
        const TPostInfo* p = FindPost(data, post);
        if (p && p->Dismissed()) {
            // the records of a post left by a transfer count for the post taken
            post = -1;
            for (int id : TransferredPosts(data, p->id))
                if (const TPostInfo* q = FindPost(data, id); q && !q->Dismissed()) {
                    post = id;
                    break;
                }
            if (post < 1)
                continue;
        }
        if (!seen.insert({post, r.kind, r.year.begin, r.year.end}).second)
            continue;
        if (const auto row = restRow(data, kinds, calendar, r.kind, post, r.year))
            out << *row;
    }
    std::sort(out.begin(), out.end(), [](const TRestRow& a, const TRestRow& b) {
        return std::tie(a.postId, a.kind, a.year.begin) < std::tie(b.postId, b.kind, b.year.begin);
    });
    return out;
}

// ---- the database

TVacationKinds ReadVacationKinds(db::Database& db, db::Transaction& tr) {
    TVacationKinds out;
    db::Query q(db, tr);
    q.setSql(QStringLiteral("select dic_vidpustka_vid_id, nazva, period_1, holiday, dni from dic_vidpustka_vid"));
    tr.startIfNeeded();
    q.execute();
    while (q.next()) {
        TVacationKind k;
        k.id = q.value(0).toInt();
        k.name = q.value(1).toString();
        k.countByPeriod = q.value(2).toString().trimmed() == QStringLiteral("+");
        k.countsHolidays = CountsHolidays(q.value(3).toString());
        k.dni = intOr(q.value(4), 0);
        out.insert(k.id, k);
    }
    return out;
}

TWorkerVacationInput ReadWorkerVacationInput(db::Database& db, db::Transaction& tr, const TWorkerKey& worker) {
    TWorkerVacationInput in;
    in.kinds = ReadVacationKinds(db, tr);
    in.calendar = TVacationCalendar::Read(db, tr);
    in.data = ReadWorkerVacations(db, tr, worker);
    return in;
}

TWorkerVacationData ReadWorkerVacations(db::Database& db, db::Transaction& tr, const TWorkerKey& worker) {
    TWorkerVacationData data;
    data.worker = worker;
    tr.startIfNeeded();
    {
        db::Query q(db, tr);
        q.setSql(QStringLiteral(
                     "select reg_kadr_vidp_id, dic_vidpustka_vid_id, reg_kadr_rabota_id, reg_key_rabota_id,"
                     " period_date_from, period_date_to, vidp_date_from, vidp_date_to, vidp_kilk_dniv, vikor_dni,"
                     " ostal_dni, komp_dni, otziv_date_from, otziv_date_to, otziv_dni, subdays, adddays,"
                     " nazva_dolgn, nazva_podr from reg_kadr_vidp where ") +
                 workerCondition(QString()) + QStringLiteral(" order by reg_kadr_vidp_id"));
        bindWorker(q, worker);
        q.execute();
        while (q.next()) {
            TVacationRecord r;
            r.id = q.value(0).toInt();
            r.kind = intOr(q.value(1), 0);
            r.postId = intOr(q.value(2), -1);
            r.keyPostId = intOr(q.value(3), -1);
            r.year = {q.value(4).toDate(), q.value(5).toDate()};
            r.from = q.value(6).toDate();
            r.to = q.value(7).toDate();
            r.due = intOr(q.value(8), 0);
            r.used = intOr(q.value(9), 0);
            r.rest = intOr(q.value(10), 0);
            r.comp = intOr(q.value(11), 0);
            r.recallFrom = q.value(12).toDate();
            r.recallTo = q.value(13).toDate();
            r.recallDays = intOr(q.value(14), 0);
            r.subDays = intOr(q.value(15), 0);
            r.addDays = intOr(q.value(16), 0);
            r.postName = q.value(17).toString();
            r.podrName = q.value(18).toString();
            data.records << r;
        }
    }
    {
        db::Query q(db, tr);
        q.setSql(QStringLiteral(
                     "select rr.reg_kadr_rabota_id, rr.priyiom_date_on, rr.stan_zapisi, rr.noviy, rr.dic_tip_sumis_id,"
                     " rr.nazva_pos_shtat, rr.nazva_podr, rs.reg_shtat_id, rs.vidp_osn_dni, rs.dic_vidpustka_vid_id1,"
                     " rs.vidp_dod_dni1, rs.dic_vidpustka_vid_id2, rs.vidp_dod_dni2, rr.stavka from reg_kadr_rabota rr"
                     " left join reg_shtat rs on (rs.dic_oblast_id = rr.org_dic_oblast_id and rs.gruppa = rr.org_gruppa"
                     " and rs.territoriy = rr.org_territoriy and rs.nom_ustan = rr.org_nom_ustan"
                     " and rs.reg_shtat_id = rr.reg_shtat_id) where ") +
                 workerCondition(QStringLiteral("rr.")) + QStringLiteral(" order by rr.reg_kadr_rabota_id"));
        bindWorker(q, worker);
        q.execute();
        while (q.next()) {
            TPostInfo p;
            p.id = q.value(0).toInt();
            p.hired = q.value(1).toDate();
            p.state = q.value(2).toString();
            p.main = q.value(3).toString().trimmed() == QStringLiteral("так");
            p.employmentKind = intOr(q.value(4), 0);
            p.postName = q.value(5).toString();
            p.podrName = q.value(6).toString();
            p.staff.found = q.value(7).isValid();
            p.staff.mainDays = intOr(q.value(8), 0);
            p.staff.kind1 = intOr(q.value(9), 0);
            p.staff.days1 = intOr(q.value(10), 0);
            p.staff.kind2 = intOr(q.value(11), 0);
            p.staff.days2 = intOr(q.value(12), 0);
            p.rate = q.value(13).toDouble();
            data.posts << p;
        }
    }
    {
        db::Query q(db, tr);
        q.setSql(QStringLiteral("select reg_kadr_rabota_id, transfer_rabota_id from posttransfer where ") +
                 workerCondition(QString()));
        bindWorker(q, worker);
        q.execute();
        while (q.next())
            data.transfers << TPostTransfer{q.value(0).toInt(), q.value(1).toInt()};
    }
    {
        db::Query q(db, tr);
        q.setSql(QStringLiteral("select neprac_date_from, neprac_date_to from reg_kadr_neprac where ") +
                 workerCondition(QString()) + QStringLiteral(" and dic_vidsutnist_id = :kind"));
        bindWorker(q, worker);
        q.setParam(QStringLiteral("kind"), SickLeaveAbsenceKind);
        q.execute();
        while (q.next())
            data.sickLeaves << TLeave{q.value(0).toDate(), q.value(1).toDate()};
    }
    return data;
}

bool UpdateVacationDays(db::Database& db, db::Transaction& tr, TWorkerVacationData& data,
                        const TVacationKinds& kinds, const TVacationCalendar& calendar, int kind, int postId,
                        const TVacationPeriod& year) {
    tr.startIfNeeded();
    return recountGroup(db, tr, data, kinds, calendar, kind, postId, year, true);
}

void SetPostVacations(db::Database& db, db::Transaction& tr, TWorkerVacationData& data) {
    const QList<QPair<int, int>> links = postLinks(data);
    storePostLinks(db, tr, data.worker, links);
    for (const auto& [id, post] : links)
        if (TVacationRecord* r = findRecord(data, id))
            r->postId = post;
}

QList<TVacationChange> VerifyVacationData(db::Database& db, db::Transaction& tr, TWorkerVacationData& data,
                                          const TVacationKinds& kinds, const TVacationCalendar& calendar,
                                          const QList<TRestRow>& cache, bool write) {
    QList<TVacationChange> changes;
    const QString records = QStringLiteral("REG_KADR_VIDP");
    QSet<int> changed; // the records whose days or post the check changed
    auto recordChange = [&](int id, const char* column, const QVariant& was, const QVariant& now) {
        changes.append({records, id, {}, QLatin1String(column), was, now});
        changed.insert(id);
    };
    // records without a post linked to theirs
    const QList<QPair<int, int>> links = postLinks(data);
    if (write)
        storePostLinks(db, tr, data.worker, links);
    for (const auto& [id, post] : links)
        if (TVacationRecord* r = findRecord(data, id)) {
            recordChange(id, "REG_KADR_RABOTA_ID", r->postId > 0 ? QVariant(r->postId) : QVariant(), post);
            r->postId = post;
        }
    // the days of every working year recounted
    std::set<std::tuple<int, int, QDate, QDate>> done;
    QList<std::tuple<int, int, TVacationPeriod>> recounted;
    const QList<TVacationRecord> before = data.records;
    for (const TVacationRecord& r : before) {
        const int post = recordPost(r);
        if (r.year.IsEmpty() || !done.insert({r.kind, post, r.year.begin, r.year.end}).second)
            continue;
        recounted.append(std::make_tuple(r.kind, post, r.year));
        const QList<TRecountedDays> days = recountPlan(data, r.kind, post, r.year);
        for (const TRecountedDays& d : days) {
            const TVacationRecord* was = findRecord(data, d.id);
            if (!was)
                continue;
            if (was->due != d.due)
                recordChange(d.id, "VIDP_KILK_DNIV", was->due, d.due);
            if (was->rest != d.rest)
                recordChange(d.id, "OSTAL_DNI", was->rest, d.rest);
            if (was->addDays != d.addDays)
                recordChange(d.id, "ADDDAYS", was->addDays, d.addDays);
            if (was->subDays != d.subDays)
                recordChange(d.id, "SUBDAYS", was->subDays, d.subDays);
        }
        if (write)
            storeRecount(db, tr, data, days);
        takeRecount(data, days);
    }
    // the names of the posts the records are linked to
    {
        db::Query q(db, tr);
        bool prepared = false;
        for (TVacationRecord& r : data.records) {
            const TPostInfo* p = r.postId > 0 ? FindPost(data, r.postId) : nullptr;
            if (!p || (p->postName.isEmpty() && p->podrName.isEmpty()) ||
                (p->postName == r.postName && p->podrName == r.podrName))
                continue;
            if (p->postName != r.postName)
                recordChange(r.id, "NAZVA_DOLGN", r.postName, p->postName);
            if (p->podrName != r.podrName)
                recordChange(r.id, "NAZVA_PODR", r.podrName, p->podrName);
            r.postName = p->postName;
            r.podrName = p->podrName;
            if (!write)
                continue;
            if (!prepared) {
                q.setSql(QStringLiteral("update reg_kadr_vidp set NAZVA_DOLGN = :postname, NAZVA_PODR = :podrname where ") +
                         workerCondition(QString()) + QStringLiteral(" and reg_kadr_vidp_id = :id"));
                prepared = true;
            }
            bindWorker(q, data.worker);
            q.setParam(QStringLiteral("postname"), r.postName);
            q.setParam(QStringLiteral("podrname"), r.podrName);
            q.setParam(QStringLiteral("id"), r.id);
            q.execute();
        }
    }
    // the cached rest of each working year recounted: a row held is brought in line with the
    // records; one the cache lacks is added only for a year whose records the check changed (the
    // rebuild of the whole cache is the recount of the worker's vacations window)
    for (const auto& [kind, post, year] : recounted) {
        if (post < 1)
            continue;
        const TRestRow* stored = nullptr;
        for (const TRestRow& c : cache)
            if (c.kind == kind && c.postId == post && c.year == year) {
                stored = &c;
                break;
            }
        bool touched = false;
        if (!stored)
            for (const TVacationRecord& r : RecordsOf(data, kind, PostChain(data, post), year))
                touched = touched || changed.contains(r.id);
        if (!stored && !touched)
            continue;
        const std::optional<TRestRow> now = cachedRestOf(data, kinds, calendar, kind, post, year);
        const QString row = QStringLiteral("%1/%2/%3-%4")
                                .arg(post)
                                .arg(kind)
                                .arg(year.begin.toString(QStringLiteral("dd.MM.yyyy")), year.end.toString(QStringLiteral("dd.MM.yyyy")));
        const QString rests = QStringLiteral("REG_VACATION_REST");
        if (now) {
            if (stored && stored->rest == now->rest && stored->postName == now->postName.left(512) &&
                stored->podrName == now->podrName.left(512) && stored->kindName == now->kindName.left(512))
                continue;
            changes.append({rests, 0, row, QStringLiteral("REST"), stored ? QVariant(stored->rest) : QVariant(), now->rest});
            if (write)
                writeRest(db, tr, data.worker, *now);
        } else if (stored) {
            changes.append({rests, 0, row, QStringLiteral("REST"), stored->rest, QVariant(), true});
            if (write)
                deleteRest(db, tr, data.worker, kind, post, year);
        }
    }
    return changes;
}

void VerifyVacations(db::Database& db, const TWorkerKey& worker) {
    db::Transaction tr(db);
    tr.start();
    auto [kinds, calendar, data] = ReadWorkerVacationInput(db, tr, worker);
    SetPostVacations(db, tr, data);
    std::set<std::tuple<int, int, QDate, QDate>> done;
    const QList<TVacationRecord> records = data.records;
    for (const TVacationRecord& r : records) {
        const int post = recordPost(r);
        if (r.year.IsEmpty() || !done.insert({r.kind, post, r.year.begin, r.year.end}).second)
            continue;
        recountGroup(db, tr, data, kinds, calendar, r.kind, post, r.year, false);
    }
    SaveVacationRests(db, tr, worker, RestRows(data, kinds, calendar));
    tr.commit();
}

void SetVacationAddDays(db::Transaction& tr, const TWorkerKey& worker, const QDate& from, const QDate& to) {
    db::Database& db = tr.database();
    tr.startIfNeeded();
    auto [kinds, calendar, data] = ReadWorkerVacationInput(db, tr, worker);
    std::set<std::tuple<int, QDate, QDate>> done;
    const QList<TVacationRecord> records = data.records;
    for (const TVacationRecord& r : records) {
        if (r.kind != MainVacationKind || r.year.IsEmpty())
            continue;
        const QDate end = r.to.isValid() ? r.to : r.from;
        // the sick leave touches the vacation, or the vacation carries sick-leave days already
        const bool touched = r.from.isValid() && from.isValid() && to.isValid() && end >= from && r.from <= to;
        if (!touched && r.addDays == 0)
            continue;
        const int post = recordPost(r);
        if (!done.insert({post, r.year.begin, r.year.end}).second)
            continue;
        recountGroup(db, tr, data, kinds, calendar, r.kind, post, r.year, true);
    }
}

void SetVacationAddDays(db::Database& db, const TWorkerKey& worker, const QDate& from, const QDate& to) {
    if (!from.isValid() || !to.isValid())
        return;
    db::Transaction tr(db);
    tr.start();
    SetVacationAddDays(tr, worker, from, to);
    tr.commit();
}

QList<TRestRow> ReadVacationRests(db::Database& db, db::Transaction& tr, const TWorkerKey& worker) {
    QList<TRestRow> out;
    tr.startIfNeeded();
    db::Query q(db, tr);
    q.setSql(QStringLiteral("select postname, podrname, vtype, typename, bperiod, eperiod, rest, postid"
                            " from REG_VACATION_REST where ") +
             workerCondition(QString()) + QStringLiteral(" order by postid, vtype, bperiod"));
    bindWorker(q, worker);
    q.execute();
    while (q.next()) {
        TRestRow r;
        r.postName = q.value(0).toString();
        r.podrName = q.value(1).toString();
        r.kind = intOr(q.value(2), 0);
        r.kindName = q.value(3).toString();
        r.year = {q.value(4).toDate(), q.value(5).toDate()};
        r.rest = intOr(q.value(6), 0);
        r.postId = intOr(q.value(7), -1);
        out << r;
    }
    return out;
}

void SaveVacationRests(db::Database& db, db::Transaction& tr, const TWorkerKey& worker, const QList<TRestRow>& rows) {
    tr.startIfNeeded();
    db::Query del(db, tr);
    del.setSql(QStringLiteral("delete from REG_VACATION_REST where ") + workerCondition(QString()));
    bindWorker(del, worker);
    del.execute();
    for (const TRestRow& r : rows)
        writeRest(db, tr, worker, r);
}

} // namespace vc::vacations

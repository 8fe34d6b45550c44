#include "vacations/PeriodChange.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/keys/KeyRows.h"
#include "vacations/WorkerVacations.h"

#include <QCoreApplication>

namespace vc::vacations {

namespace {

const char* const kPeriodWorker =
    " dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w";

} // namespace

QList<TPeriodPost> PeriodPosts(db::Database& db, db::Transaction& tr, const TWorkerKey& worker) {
    db::Query q(db, tr);
    q.setSql(QStringLiteral(
        "select r.reg_kadr_rabota_id, r.nazva_pos_shtat, r.stavka, r.nazva_podr from reg_kadr_rabota r where"
        " r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :u and r.reg_kadr_pd_id = :w"
        " and r.stan_zapisi <> '2' and exists (select 1 from reg_kadr_vidp v where v.dic_oblast_id = r.dic_oblast_id"
        " and v.gruppa = r.gruppa and v.territoriy = r.territoriy and v.nom_ustan = r.nom_ustan"
        " and v.reg_kadr_pd_id = r.reg_kadr_pd_id and v.reg_kadr_rabota_id = r.reg_kadr_rabota_id)"
        " order by r.reg_kadr_rabota_id"));
    BindWorkerKey(q, worker);
    tr.startIfNeeded();
    q.execute();
    QList<TPeriodPost> out;
    while (q.next())
        out << TPeriodPost{q.value(0).toInt(), QStringLiteral("%1 %2ст. (%3)")
                                                   .arg(q.value(1).toString().trimmed(), q.value(2).toString(),
                                                        q.value(3).toString().trimmed())};
    return out;
}

QList<TPeriodKind> PeriodKinds(db::Database& db, db::Transaction& tr, const TWorkerKey& worker, int postId) {
    db::Query q(db, tr);
    q.setSql(QStringLiteral("select distinct v.dic_vidpustka_vid_id, k.nazva from reg_kadr_vidp v left join dic_vidpustka_vid k"
                            " on k.dic_vidpustka_vid_id = v.dic_vidpustka_vid_id where v.dic_oblast_id = :r and v.gruppa = :g"
                            " and v.territoriy = :t and v.nom_ustan = :u and v.reg_kadr_pd_id = :w"
                            " and v.reg_kadr_rabota_id = :post order by 2"));
    BindWorkerKey(q, worker);
    q.setParam(QStringLiteral("post"), postId);
    tr.startIfNeeded();
    q.execute();
    QList<TPeriodKind> out;
    while (q.next())
        out << TPeriodKind{q.value(0).toInt(), q.value(1).toString()};
    return out;
}

QList<TVacationPeriod> WorkingPeriods(db::Database& db, db::Transaction& tr, const TWorkerKey& worker, int postId, int kind) {
    db::Query q(db, tr);
    q.setSql(QStringLiteral("select distinct period_date_from, period_date_to from reg_kadr_vidp where") +
             QLatin1String(kPeriodWorker) +
             QStringLiteral(" and period_date_from is not null and reg_kadr_rabota_id = :post and dic_vidpustka_vid_id = :kind"
                            " order by 1, 2"));
    BindWorkerKey(q, worker);
    q.setParam(QStringLiteral("post"), postId);
    q.setParam(QStringLiteral("kind"), kind);
    tr.startIfNeeded();
    q.execute();
    QList<TVacationPeriod> out;
    while (q.next())
        out << TVacationPeriod{q.value(0).toDate(), q.value(1).toDate()};
    return out;
}

QString PeriodName(const TVacationPeriod& p) {
    return p.begin.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") + p.end.toString(QStringLiteral("dd.MM.yyyy"));
}

QDate ProposedPeriodEnd(const QDate& begin) { return begin.isValid() ? YearFrom(begin).end : QDate(); }

bool IsValidNewPeriod(const TVacationPeriod& p) { return !p.IsEmpty() && p.begin <= p.end; }

int ChangeWorkingPeriod(db::Database& db, const TWorkerKey& worker, int postId, int kind, const TVacationPeriod& from,
                        const TVacationPeriod& to) {
    if (!IsValidNewPeriod(to))
        throw db::DbError::forUser(
            QCoreApplication::translate("vc::vacations::TChangeVacationPeriodForm", "Некоректно вказано новий робочий період"));
    db::Transaction tr(db);
    tr.start();
    int moved = 0;
    try {
        {
            db::Query q(db, tr);
            const auto n = q.firstValue(
                QStringLiteral("select count(*) from reg_kadr_vidp where") + QLatin1String(kPeriodWorker) +
                    QStringLiteral(" and dic_vidpustka_vid_id = :kind and reg_kadr_rabota_id = :post"
                                   " and period_date_from = :oldfrom and period_date_to = :oldto"),
                InstitutionKeyMap(worker.Institution,
                                  {{QStringLiteral("w"), worker.Worker}, {QStringLiteral("kind"), kind},
                                   {QStringLiteral("post"), postId}, {QStringLiteral("oldfrom"), from.begin},
                                   {QStringLiteral("oldto"), from.end}}));
            moved = n ? n->toInt() : 0;
        }
        if (moved == 0) {
            // Another user moved the period's records to other dates (changed), or deleted every
            // record of this post and kind: told as every editor tells it.
            db::Query q(db, tr);
            const auto left = q.firstValue(
                QStringLiteral("select count(*) from reg_kadr_vidp where") + QLatin1String(kPeriodWorker) +
                    QStringLiteral(" and dic_vidpustka_vid_id = :kind and reg_kadr_rabota_id = :post"),
                InstitutionKeyMap(worker.Institution, {{QStringLiteral("w"), worker.Worker},
                                                       {QStringLiteral("kind"), kind},
                                                       {QStringLiteral("post"), postId}}));
            const db::StoredRowKey records = WorkerRowKey(QStringLiteral("REG_KADR_VIDP"), worker);
            throw db::StoredRowRefusal(db, records, !left || left->toInt() == 0);
        }
        db::Query q(db, tr);
        q.setSql(QStringLiteral("update reg_kadr_vidp set period_date_from = :pfrom, period_date_to = :pto where") +
                 QLatin1String(kPeriodWorker) +
                 QStringLiteral(" and dic_vidpustka_vid_id = :kind and reg_kadr_rabota_id = :post"
                                " and period_date_from = :oldfrom and period_date_to = :oldto"));
        BindWorkerKey(q, worker);
        q.setParam(QStringLiteral("pfrom"), to.begin);
        q.setParam(QStringLiteral("pto"), to.end);
        q.setParam(QStringLiteral("kind"), kind);
        q.setParam(QStringLiteral("post"), postId);
        q.setParam(QStringLiteral("oldfrom"), from.begin);
        q.setParam(QStringLiteral("oldto"), from.end);
        q.execute();
        q.close();
        // both years recounted with the cached rests, in the same transaction
        TWorkerVacationData data = ReadWorkerVacations(db, tr, worker);
        const TVacationKinds kinds = ReadVacationKinds(db, tr);
        const TVacationCalendar calendar = TVacationCalendar::Read(db, tr);
        UpdateVacationDays(db, tr, data, kinds, calendar, kind, postId, to);
        UpdateVacationDays(db, tr, data, kinds, calendar, kind, postId, from);
        SaveVacationRests(db, tr, worker, RestRows(data, kinds, calendar));
        tr.commit();
    } catch (...) {
        if (tr.isActive())
            tr.rollback();
        throw;
    }
    return moved;
}

} // namespace vc::vacations

#include "vacations/schedules/ScheduleStore.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyRows.h"
#include "core/keys/QueryKeys.h"
#include "vacations/DocumentStamp.h"
#include "vacations/VacationCalendar.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <functional>

namespace vc::schedules {

namespace {

void bindInstitution(db::Query& q, const TInstitutionKey& k, const QString& prefix = QStringLiteral("p_")) {
    q.setParam(prefix + QStringLiteral("dic_oblast_id"), k.Region);
    q.setParam(prefix + QStringLiteral("gruppa"), k.Group);
    q.setParam(prefix + QStringLiteral("territoriy"), k.Territory);
    q.setParam(prefix + QStringLiteral("nom_ustan"), k.Institution);
}

// The schedules ("rs") of an institution for a month, of one subdivision or (`bySubdivision`
// false) of the whole institution: the condition after "where", its values bound by bindMonth.
QString monthCondition(bool bySubdivision) {
    return QStringLiteral(" rs.dic_oblast_id = :p_dic_oblast_id and rs.gruppa = :p_gruppa and rs.territoriy = :p_territoriy"
                          " and rs.nom_ustan = :p_nom_ustan and rs.report_year = :p_year and rs.report_month = :p_month") +
           (bySubdivision ? QStringLiteral(" and rs.sub_dic_oblast_id = :s_dic_oblast_id and rs.sub_gruppa = :s_gruppa"
                                           " and rs.sub_territoriy = :s_territoriy and rs.sub_nom_ustan = :s_nom_ustan"
                                           " and rs.dic_podrazd_id = :s_id")
                          : QStringLiteral(" and rs.sub_dic_oblast_id is null"));
}

void bindMonth(db::Query& q, const TInstitutionKey& institution, const std::optional<TSubdivisionKey>& subdivision,
               int year, int month) {
    bindInstitution(q, institution);
    q.setParam(QStringLiteral("p_year"), year);
    q.setParam(QStringLiteral("p_month"), month);
    if (subdivision) {
        bindInstitution(q, subdivision->Institution, QStringLiteral("s_"));
        q.setParam(QStringLiteral("s_id"), subdivision->Subdivision);
    }
}

QVariant schedNullable(int v, bool present) { return present ? QVariant(v) : QVariant(); }

TScheduleSignatory readSignatory(const db::Query& q, const QString& p) {
    TScheduleSignatory s;
    if (!q.isNull(p + QStringLiteral("_reg_kadr_pd_id")))
        s.Worker = TWorkerKey{{q.asInt(p + QStringLiteral("_dic_oblast_id")), q.asInt(p + QStringLiteral("_gruppa")),
                               q.asInt(p + QStringLiteral("_territoriy")), q.asInt(p + QStringLiteral("_nom_ustan"))},
                              q.asInt(p + QStringLiteral("_reg_kadr_pd_id"))};
    s.Name = q.asString(p + QStringLiteral("_fio"));
    s.PostName = q.asString(p + QStringLiteral("_post_name"));
    return s;
}

void bindSignatory(db::Query& q, const QString& p, const TScheduleSignatory& s) {
    const bool has = s.Worker.has_value();
    const TWorkerKey k = has ? *s.Worker : TWorkerKey{};
    q.setParam(p + QStringLiteral("_dic_oblast_id"), schedNullable(k.Institution.Region, has));
    q.setParam(p + QStringLiteral("_gruppa"), schedNullable(k.Institution.Group, has));
    q.setParam(p + QStringLiteral("_territoriy"), schedNullable(k.Institution.Territory, has));
    q.setParam(p + QStringLiteral("_nom_ustan"), schedNullable(k.Institution.Institution, has));
    q.setParam(p + QStringLiteral("_reg_kadr_pd_id"), schedNullable(k.Worker, has));
    q.setParam(p + QStringLiteral("_fio"), s.Name.isEmpty() ? QVariant() : QVariant(s.Name));
    q.setParam(p + QStringLiteral("_post_name"), s.PostName.isEmpty() ? QVariant() : QVariant(s.PostName));
}

TScheduleCell schedCellOf(const db::Query& q, int first) {
    if (!q.value(first).isValid())
        return {};
    return TScheduleCell::Time(q.value(first).toInt(), q.value(first + 1).toInt(), q.value(first + 2).toInt(),
                               q.value(first + 3).toInt(), q.value(first + 4).toInt(), q.value(first + 5).toInt());
}

// The days of a stored schedule by post.
QMap<TPostKey, QMap<int, TScheduleCell>> readScheduleDays(db::Database& db, db::Transaction& tr,
                                                               const TInstitutionKey& inst, int id) {
    QMap<TPostKey, QMap<int, TScheduleCell>> out;
    db::Query q(db, tr);
    q.setSql(QStringLiteral(
        "select pd_dic_oblast_id, pd_gruppa, pd_territoriy, pd_nom_ustan, reg_kadr_pd_id, reg_kadr_rabota_id,"
        " report_day, start_h, start_m, finish_h, finish_m, break_h, break_m from reg_schedule_details"
        " where dic_oblast_id = :p_dic_oblast_id and gruppa = :p_gruppa and territoriy = :p_territoriy"
        " and nom_ustan = :p_nom_ustan and reg_schedule_id = :p_id"));
    bindInstitution(q, inst);
    q.setParam(QStringLiteral("p_id"), id);
    q.execute();
    while (q.next()) {
        const TPostKey k = PostKeyAt(q);
        out[k].insert(q.value(6).toInt(), schedCellOf(q, 7));
    }
    return out;
}

} // namespace

TScheduleHeader TScheduleHeader::New(const TInstitutionKey& institution, int id, const QDate& today) {
    TScheduleHeader h;
    h.Institution = institution;
    h.Id = id;
    h.RepDate = today;
    const QDate next = QDate(today.year(), today.month(), 1).addMonths(1);
    h.Year = next.year();
    h.Month = next.month();
    return h;
}

std::optional<TScheduleHeader> TScheduleHeader::Read(db::Database& db, db::Transaction& tr,
                                                     const TInstitutionKey& institution, int id) {
    tr.startIfNeeded();
    db::Query q(db, tr);
    q.setSql(QStringLiteral("select * from reg_schedule where dic_oblast_id = :p_dic_oblast_id and gruppa = :p_gruppa"
                            " and territoriy = :p_territoriy and nom_ustan = :p_nom_ustan and reg_schedule_id = :p_id"));
    bindInstitution(q, institution);
    q.setParam(QStringLiteral("p_id"), id);
    q.execute();
    if (!q.next())
        return std::nullopt;
    TScheduleHeader h;
    h.Institution = institution;
    h.Id = id;
    if (!q.isNull(QStringLiteral("sub_dic_oblast_id")) && !q.isNull(QStringLiteral("dic_podrazd_id")))
        h.Subdivision = TSubdivisionKey{{q.asInt(QStringLiteral("sub_dic_oblast_id")), q.asInt(QStringLiteral("sub_gruppa")),
                                         q.asInt(QStringLiteral("sub_territoriy")), q.asInt(QStringLiteral("sub_nom_ustan"))},
                                        q.asInt(QStringLiteral("dic_podrazd_id"))};
    h.RepDate = q.asDate(QStringLiteral("repdate"));
    h.Year = q.asInt(QStringLiteral("report_year"));
    h.Month = q.asInt(QStringLiteral("report_month"));
    h.RateTypes = {q.asInt(QStringLiteral("dic_work_type_rate1")), q.asInt(QStringLiteral("dic_work_type_rate075")),
                   q.asInt(QStringLiteral("dic_work_type_rate05")), q.asInt(QStringLiteral("dic_work_type_rate025"))};
    h.DutyType = q.asInt(QStringLiteral("dic_work_type_duty"));
    h.Responsible = readSignatory(q, QStringLiteral("rs"));
    h.SubdivisionHead = readSignatory(q, QStringLiteral("sh"));
    h.HR = readSignatory(q, QStringLiteral("hr"));
    h.CreatedBy = q.asString(QStringLiteral("c_user"));
    h.ChangedAt = q.value(QStringLiteral("p_date")).toDateTime();
    return h;
}

int TScheduleStore::NextId(db::Database& db) {
    db::Transaction tr(db);
    db::Query q(db, tr);
    tr.start();
    q.setSql(QStringLiteral("select gen_id(gen_reg_schedule_id, 1) as NewId from rdb$database"));
    const int id = q.scalar().toInt();
    tr.commit();
    return id > 0 ? id : 0;
}

std::optional<int> TScheduleStore::FindPreviousSchedule(db::Database& db, db::Transaction& tr,
                                                        const TScheduleHeader& header, const TScheduleScope& scope) {
    const QDate prev = QDate(header.Year, header.Month, 1).addDays(-1);
    return FindSchedule(db, tr, header.Institution, header.Subdivision, prev.year(), prev.month(), scope);
}

std::optional<int> TScheduleStore::FindSchedule(db::Database& db, db::Transaction& tr, const TInstitutionKey& institution,
                                                const std::optional<TSubdivisionKey>& subdivision, int year, int month,
                                                const TScheduleScope& scope) {
    tr.startIfNeeded();
    db::Query q(db, tr);
    QString sql = QStringLiteral("select first 1 rs.reg_schedule_id from reg_schedule rs where") +
                  monthCondition(subdivision.has_value());
    if (scope.SchedulerUser)
        sql += QStringLiteral(" and rs.c_user = :p_user");
    sql += QStringLiteral(" order by rs.repdate desc, rs.reg_schedule_id desc");
    q.setSql(sql);
    bindMonth(q, institution, subdivision, year, month);
    if (scope.SchedulerUser)
        q.setParam(QStringLiteral("p_user"), scope.User);
    q.execute();
    if (!q.next())
        return std::nullopt;
    return q.value(0).toInt();
}

bool TScheduleStore::ExistsForPeriod(db::Database& db, const TScheduleHeader& header) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    q.setSql(QStringLiteral("select first 1 rs.reg_schedule_id from reg_schedule rs where") +
             monthCondition(header.Subdivision.has_value()) + QStringLiteral(" and rs.reg_schedule_id <> :p_id"));
    bindMonth(q, header.Institution, header.Subdivision, header.Year, header.Month);
    q.setParam(QStringLiteral("p_id"), header.Id);
    q.execute();
    return q.next();
}

TScheduleMonth TScheduleStore::Form(db::Database& db, const TScheduleHeader& header, bool isNew,
                                    const TScheduleScope& scope) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    const auto calendar = vacations::TVacationCalendar::Read(db, tr);
    TScheduleMonth month(header.Year, header.Month, ScheduleDayTypes(calendar, header.Year, header.Month), isNew);
    const int n = month.Days();

    QHash<int, TWorkType> types;
    {
        db::Query q(db, tr);
        q.setSql(QStringLiteral("select * from dic_work_type"));
        q.execute();
        while (q.next()) {
            const TWorkType t = TWorkType::FromQuery(q);
            types.insert(t.Id, t);
        }
    }

    // the previous month of the same schedule: its last day is shown, its first day of this month
    // starts a new one, its days continue the duties
    const auto previousId = FindPreviousSchedule(db, tr, header, scope);
    const int previousDays = month.From().addDays(-1).day();
    QMap<TPostKey, QMap<int, TScheduleCell>> previous;
    if (previousId)
        previous = readScheduleDays(db, tr, header.Institution, *previousId);

    // a subdivision covers those whose priority code continues its own with a dot
    QString subdivisionPrefix;
    if (isNew && header.Subdivision) {
        db::Query sq(db, tr);
        sq.setSql(QStringLiteral("select prioritet from dic_podrazd where dic_oblast_id = :s_dic_oblast_id"
                                 " and gruppa = :s_gruppa and territoriy = :s_territoriy and nom_ustan = :s_nom_ustan"
                                 " and dic_podrazd_id = :s_id"));
        bindInstitution(sq, header.Subdivision->Institution, QStringLiteral("s_"));
        sq.setParam(QStringLiteral("s_id"), header.Subdivision->Subdivision);
        const QString prio = sq.scalar().toString().trimmed();
        // a subdivision without a code covers itself alone
        subdivisionPrefix = prio.isEmpty() ? QStringLiteral("\x01") : prio + QLatin1Char('.');
    }

    // the posts
    QString sql;
    if (isNew) {
        sql = QStringLiteral(
            "select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, r.reg_kadr_rabota_id,"
            " sd.dic_podrazd_id, sd.prioritet, sd.nazva as subdivisionname, p.tab_nom, p.fio, p.sex,"
            " s.nazva as nazva_pos, r.dic_tip_sumis_id, r.stavka, s.reg_shtat_id, r.dic_work_type_id,"
            " p.dic_stan_zapisi_id, r.stan_zapisi, r.priyiom_date_off"
            " from reg_kadr_pd p"
            " join reg_kadr_rabota r on r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa"
            " and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id"
            " and r.dic_tip_sumis_id < 3 and (r.stan_zapisi <> '2' or r.priyiom_date_off >= :p_period_from)"
            " left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa"
            " and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id"
            " left join dic_podrazd sd on sd.dic_oblast_id = s.dic_oblast_id and sd.gruppa = s.gruppa"
            " and sd.territoriy = s.territoriy and sd.nom_ustan = s.nom_ustan and sd.dic_podrazd_id = s.dic_podrazd_id"
            " where p.dic_oblast_id = :p_dic_oblast_id and p.gruppa = :p_gruppa and p.territoriy = :p_territoriy"
            " and p.nom_ustan = :p_nom_ustan");
        if (!scope.Statuses.isEmpty()) {
            QStringList names;
            for (int i = 0; i < scope.Statuses.size(); ++i)
                names << QStringLiteral(":st%1").arg(i);
            sql += QStringLiteral(" and p.dic_stan_zapisi_id in (") + names.join(QStringLiteral(", ")) +
                   QStringLiteral(")");
        }
    } else {
        sql = QStringLiteral(
            "select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, r.reg_kadr_rabota_id,"
            " sd.dic_podrazd_id, sd.prioritet, sd.nazva as subdivisionname, p.tab_nom, p.fio, p.sex,"
            " s.nazva as nazva_pos, r.dic_tip_sumis_id, r.stavka, s.reg_shtat_id, r.dic_work_type_id,"
            " p.dic_stan_zapisi_id, r.stan_zapisi, r.priyiom_date_off,"
            " rsd.report_day, rsd.start_h, rsd.start_m, rsd.finish_h, rsd.finish_m, rsd.break_h, rsd.break_m"
            " from reg_schedule_details rsd"
            " join reg_kadr_rabota r on r.dic_oblast_id = rsd.pd_dic_oblast_id and r.gruppa = rsd.pd_gruppa"
            " and r.territoriy = rsd.pd_territoriy and r.nom_ustan = rsd.pd_nom_ustan"
            " and r.reg_kadr_pd_id = rsd.reg_kadr_pd_id and r.reg_kadr_rabota_id = rsd.reg_kadr_rabota_id"
            " and (r.stan_zapisi <> '2' or r.priyiom_date_off >= :p_period_from)"
            " join reg_kadr_pd p on p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa"
            " and p.territoriy = r.territoriy and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id"
            " left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa"
            " and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id"
            " left join dic_podrazd sd on sd.dic_oblast_id = s.dic_oblast_id and sd.gruppa = s.gruppa"
            " and sd.territoriy = s.territoriy and sd.nom_ustan = s.nom_ustan and sd.dic_podrazd_id = s.dic_podrazd_id"
            " where rsd.dic_oblast_id = :p_dic_oblast_id and rsd.gruppa = :p_gruppa and rsd.territoriy = :p_territoriy"
            " and rsd.nom_ustan = :p_nom_ustan and rsd.reg_schedule_id = :p_id");
    }
    sql += scope.AccessCondition;
    if (isNew) {
        if (header.Subdivision)
            sql += QStringLiteral(
                " and sd.dic_oblast_id = :s_dic_oblast_id and sd.gruppa = :s_gruppa and sd.territoriy = :s_territoriy"
                " and sd.nom_ustan = :s_nom_ustan and (sd.dic_podrazd_id = :s_id or sd.prioritet starting with :s_prefix)");
        else
            sql += QStringLiteral(" and sd.dic_podrazd_id is not null");
    }
    sql += isNew ? QStringLiteral(" order by 8, 7, 10, 5, 6") : QStringLiteral(" order by 8, 7, 10, 5, 6, 21");

    db::Query q(db, tr);
    q.setSql(sql);
    bindInstitution(q, header.Institution);
    q.setParam(QStringLiteral("p_period_from"), month.From());
    if (isNew) {
        for (int i = 0; i < scope.Statuses.size(); ++i)
            q.setParam(QStringLiteral("st%1").arg(i), scope.Statuses[i]);
        if (header.Subdivision) {
            bindInstitution(q, header.Subdivision->Institution, QStringLiteral("s_"));
            q.setParam(QStringLiteral("s_id"), header.Subdivision->Subdivision);
            q.setParam(QStringLiteral("s_prefix"), subdivisionPrefix);
        }
    } else {
        q.setParam(QStringLiteral("p_id"), header.Id);
    }
    q.execute();
    const TWorkType emptyType;
    QMap<TPostKey, int> index;
    while (q.next()) {
        const TPostKey k = PostKeyAt(q);
        auto it = index.find(k);
        if (it == index.end()) {
            TSchedulePost post;
            post.Post = k;
            post.SubdivisionId = q.value(6).toInt();
            post.SubdivisionPriority = q.value(7).toString();
            post.SubdivisionName = q.value(8).toString();
            post.TabNumber = q.value(9).toString();
            post.Name = q.value(10).toString();
            post.Sex = q.value(11).toString() == QStringLiteral("жіноча") ? QStringLiteral("ж") : QStringLiteral("ч");
            post.PostName = q.value(12).toString();
            post.PostKind = q.value(13).toInt();
            post.Rate = q.value(14).toDouble();
            post.StaffId = q.value(15).toInt();
            post.WorkTypeId = q.value(16).toInt();
            post.WorkerStatus = q.value(17).toInt();
            post.PostState = q.value(18).toString().trimmed();
            post.CloseDate = q.value(19).toDate();
            if (isNew) {
                const int typeId = TScheduleMonth::TypeForRate(post.Rate, post.WorkTypeId, header.RateTypes);
                const TWorkType& type = types.contains(typeId) ? types[typeId] : emptyType;
                if (type.IsDuty())
                    month.FillDutyCycle(post, type, previous.value(k), previousDays);
                else
                    month.FillFromWorkType(post, type);
                // the previous month's first day of this month becomes day 1
                const auto prevDays = previous.value(k);
                if (prevDays.contains(previousDays + 1) && !prevDays.value(previousDays + 1).Empty)
                    month.SetCell(post, 1, prevDays.value(previousDays + 1), true);
            }
            month.Posts.append(post);
            it = index.insert(k, int(month.Posts.size()) - 1);
        }
        if (!isNew && q.value(20).isValid()) {
            const int day = q.value(20).toInt();
            if (day >= 0 && day <= n + 1)
                month.SetCell(month.Posts[*it], day, schedCellOf(q, 21), false);
        }
    }
    q.close();

    // the last day of the previous month, shown only
    for (auto& post : month.Posts) {
        const auto prevDays = previous.value(post.Post);
        if (prevDays.contains(previousDays))
            month.SetCell(post, 33, prevDays.value(previousDays), false);
    }

    // the workers' vacations, whatever their mark (a vacation with days left is marked "використано
    // частково" and covers its days all the same)
    QMap<TWorkerKey, QList<TScheduleVacation>> vacations;
    q.setSql(QStringLiteral(
        "select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, vidp_date_from, vidp_date_to,"
        " dic_vidpustka_vid_id from reg_kadr_vidp where dic_oblast_id = :p_dic_oblast_id and gruppa = :p_gruppa"
        " and territoriy = :p_territoriy and nom_ustan = :p_nom_ustan"
        " and vidp_date_from <= :d2 and vidp_date_to >= :d1 order by vidp_date_from, reg_kadr_vidp_id"));
    bindInstitution(q, header.Institution);
    q.setParam(QStringLiteral("d1"), month.From());
    q.setParam(QStringLiteral("d2"), month.Till().addDays(1));
    q.execute();
    while (q.next())
        vacations[WorkerKeyAt(q)].append({q.value(5).toDate(), q.value(6).toDate(), q.value(7).toInt()});
    q.close();
    tr.commit();

    for (auto& post : month.Posts) {
        month.MarkDismissal(post);
        month.MarkVacations(post, vacations.value(post.Post.Worker));
        month.CompleteRow(post);
    }
    return month;
}

namespace {

qint64 tabDigits(const QString& tab) {
    QString d;
    for (QChar c : tab)
        if (c.isDigit())
            d += c;
    return d.isEmpty() ? -1LL : d.left(18).toLongLong();
}

// Sorts the posts by `less` within their subdivisions, which keep their order of forming.
void sortWithinSubdivisions(TScheduleMonth& month, const std::function<bool(const TSchedulePost&, const TSchedulePost&)>& less) {
    QHash<int, int> subOrder;
    for (const auto& p : month.Posts)
        if (!subOrder.contains(p.SubdivisionId))
            subOrder.insert(p.SubdivisionId, int(subOrder.size()));
    std::stable_sort(month.Posts.begin(), month.Posts.end(), [&](const TSchedulePost& a, const TSchedulePost& b) {
        const int sa = subOrder.value(a.SubdivisionId), sb = subOrder.value(b.SubdivisionId);
        if (sa != sb)
            return sa < sb;
        return less(a, b);
    });
}

} // namespace

void TScheduleStore::SortByColumn(TScheduleMonth& month, int column, bool ascending, bool groupByWorker,
                                  const QString& dayOffCaption) {
    auto compare = [&](const TSchedulePost& a, const TSchedulePost& b) -> int {
        auto text = [](const QString& x, const QString& y) { return x.compare(y, Qt::CaseInsensitive); };
        auto number = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
        switch (column) {
        case 0: return number(tabDigits(a.TabNumber), tabDigits(b.TabNumber));
        case 1: return text(a.Sex, b.Sex);
        case 2: return text(a.Name, b.Name);
        case 3: return text(a.PostName, b.PostName);
        case 4: return number(a.Rate, b.Rate);
        case 5: return number(a.MinutesTotal, b.MinutesTotal);
        default: {
            const int d = column == 6 ? 33 : column - 6;
            if (d < 1 || d > 33)
                return 0;
            return text(a.Days[size_t(d)].Text(dayOffCaption), b.Days[size_t(d)].Text(dayOffCaption));
        }
        }
    };
    sortWithinSubdivisions(month, [&](const TSchedulePost& a, const TSchedulePost& b) {
        const int c = compare(a, b);
        return ascending ? c < 0 : c > 0;
    });
    if (groupByWorker)
        groupPostsByWorker(month);
}

void TScheduleStore::Sort(TScheduleMonth& month, TScheduleSort sort, bool groupByWorker) {
    // subdivisions keep their order of forming; within one, the chosen key
    sortWithinSubdivisions(month, [&](const TSchedulePost& a, const TSchedulePost& b) {
        switch (sort) {
        case TScheduleSort::StaffRow:
            if (a.StaffId != b.StaffId)
                return a.StaffId < b.StaffId;
            return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
        case TScheduleSort::TabNumber: return tabDigits(a.TabNumber) < tabDigits(b.TabNumber);
        case TScheduleSort::Name: return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
        }
        return false;
    });
    if (groupByWorker)
        groupPostsByWorker(month);
}

void TScheduleStore::groupPostsByWorker(TScheduleMonth& month) {
    // the posts of one worker follow the first of them
    QList<TSchedulePost> grouped;
    QList<bool> taken(month.Posts.size(), false);
    for (int i = 0; i < month.Posts.size(); ++i) {
        if (taken[i])
            continue;
        for (int j = i; j < month.Posts.size(); ++j) {
            if (!taken[j] && month.Posts[j].SubdivisionId == month.Posts[i].SubdivisionId &&
                month.Posts[j].Post.Worker == month.Posts[i].Post.Worker) {
                taken[j] = true;
                grouped.append(month.Posts[j]);
            }
        }
    }
    month.Posts = grouped;
}

std::pair<QString, QString> TScheduleStore::InstitutionHead(db::Database& db, const TInstitutionKey& institution) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    q.setSql(QStringLiteral("select povna_nazva, kod_edrpou from reg_ustan where dic_oblast_id = :p_dic_oblast_id"
                            " and gruppa = :p_gruppa and territoriy = :p_territoriy and nom_ustan = :p_nom_ustan"));
    bindInstitution(q, institution);
    q.execute();
    if (!q.next())
        return {};
    return {q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

std::optional<TScheduleSignatory> TScheduleStore::Signatory(db::Database& db, const TWorkerKey& worker) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    q.setSql(QStringLiteral(
        "select p.fio, (select first 1 s.nazva from reg_kadr_rabota r join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id"
        " and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan"
        " and s.reg_shtat_id = r.reg_shtat_id where r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa"
        " and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id"
        " and r.stan_zapisi = '1' order by case when r.dic_tip_sumis_id = 0 then 0 else 1 end, r.priyiom_date_on desc)"
        " from reg_kadr_pd p where p.dic_oblast_id = :p_dic_oblast_id and p.gruppa = :p_gruppa"
        " and p.territoriy = :p_territoriy and p.nom_ustan = :p_nom_ustan and p.reg_kadr_pd_id = :w"));
    bindInstitution(q, worker.Institution);
    q.setParam(QStringLiteral("w"), worker.Worker);
    q.execute();
    if (!q.next())
        return std::nullopt;
    TScheduleSignatory s;
    s.Worker = worker;
    s.Name = q.value(0).toString().trimmed();
    s.PostName = q.value(1).toString().trimmed();
    return s;
}

void TScheduleStore::Save(db::Database& db, TScheduleHeader& header, TScheduleMonth& month) {
    db::Transaction tr(db);
    tr.start();
    // the stored schedule must still be the one this workstation read
    const db::StoredRowKey stored =
        InstitutionRowKey(QStringLiteral("REG_SCHEDULE"), header.Institution, {{QStringLiteral("REG_SCHEDULE_ID"), header.Id}});
    if (!month.IsNew())
        vacations::CheckDocumentStamp(
            db, tr, stored, header.ChangedAt,
            QCoreApplication::translate(
                "ScheduleStore", "Графік роботи не збережено: його вилучив інший користувач. Ваші зміни залишено у вікні."),
            QCoreApplication::translate(
                "ScheduleStore", "Графік роботи не збережено: після того, як ви його відкрили, його змінив і зберіг інший "
                                 "користувач. Ваші зміни залишено у вікні; відкрийте графік знову, щоб побачити чинні дані."));
    db::Query q(db, tr);
    q.setSql(QStringLiteral(
        "update or insert into reg_schedule (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_schedule_id,"
        " sub_dic_oblast_id, sub_gruppa, sub_territoriy, sub_nom_ustan, dic_podrazd_id, repdate, report_year,"
        " report_month, dic_work_type_rate1, dic_work_type_rate075, dic_work_type_rate05, dic_work_type_rate025,"
        " dic_work_type_duty, rs_dic_oblast_id, rs_gruppa, rs_territoriy, rs_nom_ustan, rs_reg_kadr_pd_id, rs_fio,"
        " rs_post_name, sh_dic_oblast_id, sh_gruppa, sh_territoriy, sh_nom_ustan, sh_reg_kadr_pd_id, sh_fio,"
        " sh_post_name, hr_dic_oblast_id, hr_gruppa, hr_territoriy, hr_nom_ustan, hr_reg_kadr_pd_id, hr_fio,"
        " hr_post_name) values (:p_dic_oblast_id, :p_gruppa, :p_territoriy, :p_nom_ustan, :p_id,"
        " :s_dic_oblast_id, :s_gruppa, :s_territoriy, :s_nom_ustan, :s_id, :repdate, :year, :month, :t1, :t075,"
        " :t05, :t025, :tduty, :rs_dic_oblast_id, :rs_gruppa, :rs_territoriy, :rs_nom_ustan, :rs_reg_kadr_pd_id,"
        " :rs_fio, :rs_post_name, :sh_dic_oblast_id, :sh_gruppa, :sh_territoriy, :sh_nom_ustan,"
        " :sh_reg_kadr_pd_id, :sh_fio, :sh_post_name, :hr_dic_oblast_id, :hr_gruppa, :hr_territoriy,"
        " :hr_nom_ustan, :hr_reg_kadr_pd_id, :hr_fio, :hr_post_name)"
        " matching (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_schedule_id)"));
    bindInstitution(q, header.Institution);
    q.setParam(QStringLiteral("p_id"), header.Id);
    const bool sub = header.Subdivision.has_value();
    const TSubdivisionKey sk = sub ? *header.Subdivision : TSubdivisionKey{};
    q.setParam(QStringLiteral("s_dic_oblast_id"), schedNullable(sk.Institution.Region, sub));
    q.setParam(QStringLiteral("s_gruppa"), schedNullable(sk.Institution.Group, sub));
    q.setParam(QStringLiteral("s_territoriy"), schedNullable(sk.Institution.Territory, sub));
    q.setParam(QStringLiteral("s_nom_ustan"), schedNullable(sk.Institution.Institution, sub));
    q.setParam(QStringLiteral("s_id"), schedNullable(sk.Subdivision, sub));
    q.setParam(QStringLiteral("repdate"), header.RepDate.isValid() ? QVariant(header.RepDate) : QVariant());
    q.setParam(QStringLiteral("year"), header.Year);
    q.setParam(QStringLiteral("month"), header.Month);
    q.setParam(QStringLiteral("t1"), schedNullable(header.RateTypes[0], header.RateTypes[0] > 0));
    q.setParam(QStringLiteral("t075"), schedNullable(header.RateTypes[1], header.RateTypes[1] > 0));
    q.setParam(QStringLiteral("t05"), schedNullable(header.RateTypes[2], header.RateTypes[2] > 0));
    q.setParam(QStringLiteral("t025"), schedNullable(header.RateTypes[3], header.RateTypes[3] > 0));
    q.setParam(QStringLiteral("tduty"), schedNullable(header.DutyType, header.DutyType > 0));
    bindSignatory(q, QStringLiteral("rs"), header.Responsible);
    bindSignatory(q, QStringLiteral("sh"), header.SubdivisionHead);
    bindSignatory(q, QStringLiteral("hr"), header.HR);
    q.execute();

    db::Query del(db, tr);
    del.setSql(QStringLiteral(
        "delete from reg_schedule_details where dic_oblast_id = :p_dic_oblast_id and gruppa = :p_gruppa"
        " and territoriy = :p_territoriy and nom_ustan = :p_nom_ustan and reg_schedule_id = :p_id"
        " and pd_dic_oblast_id = :w_dic_oblast_id and pd_gruppa = :w_gruppa and pd_territoriy = :w_territoriy"
        " and pd_nom_ustan = :w_nom_ustan and reg_kadr_pd_id = :w_id and reg_kadr_rabota_id = :w_post"));
    db::Query ins(db, tr);
    ins.setSql(QStringLiteral(
        "insert into reg_schedule_details (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_schedule_id,"
        " pd_dic_oblast_id, pd_gruppa, pd_territoriy, pd_nom_ustan, reg_kadr_pd_id, reg_kadr_rabota_id, fio,"
        " report_day, start_h, start_m, finish_h, finish_m, break_h, break_m) values (:p_dic_oblast_id,"
        " :p_gruppa, :p_territoriy, :p_nom_ustan, :p_id, :w_dic_oblast_id, :w_gruppa, :w_territoriy, :w_nom_ustan,"
        " :w_id, :w_post, :fio, :day, :sh, :sm, :fh, :fm, :bh, :bm)"));
    for (auto& post : month.Posts) {
        if (!post.IsChanged && !month.IsNew())
            continue;
        for (db::Query* x : {&del, &ins}) {
            bindInstitution(*x, header.Institution);
            x->setParam(QStringLiteral("p_id"), header.Id);
            bindInstitution(*x, post.Post.Worker.Institution, QStringLiteral("w_"));
            x->setParam(QStringLiteral("w_id"), post.Post.Worker.Worker);
            x->setParam(QStringLiteral("w_post"), post.Post.Post);
        }
        del.execute();
        ins.setParam(QStringLiteral("fio"), post.Name);
        for (int day : month.DaysToStore(post)) {
            const TScheduleCell& c = post.Days[size_t(day)];
            ins.setParam(QStringLiteral("day"), day);
            ins.setParam(QStringLiteral("sh"), c.StartH);
            ins.setParam(QStringLiteral("sm"), c.StartM);
            ins.setParam(QStringLiteral("fh"), c.FinishH);
            ins.setParam(QStringLiteral("fm"), c.FinishM);
            ins.setParam(QStringLiteral("bh"), c.BreakH);
            ins.setParam(QStringLiteral("bm"), c.BreakM);
            ins.execute();
        }
    }
    const QDateTime changedAt = vacations::LockDocumentStamp(db, tr, stored).value_or(QVariant()).toDateTime();
    tr.commit();
    header.ChangedAt = changedAt;
    month.SetStored();
}

void TScheduleStore::Delete(db::Database& db, const TInstitutionKey& institution, int id) {
    db::RunInTransaction(db, [&](db::Transaction& tr) {
        db::Query q(db, tr);
        for (const char* table : {"reg_schedule_details", "reg_schedule"}) {
            q.setSql(QStringLiteral("delete from %1 where dic_oblast_id = :p_dic_oblast_id and gruppa = :p_gruppa"
                                    " and territoriy = :p_territoriy and nom_ustan = :p_nom_ustan"
                                    " and reg_schedule_id = :p_id")
                         .arg(QLatin1String(table)));
            bindInstitution(q, institution);
            q.setParam(QStringLiteral("p_id"), id);
            q.execute();
        }
    });
}

} // namespace vc::schedules

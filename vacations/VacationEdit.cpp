#include "vacations/VacationEdit.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/keys/KeyRows.h"
#include "core/rules/Dates.h"
#include "core/rules/Formatting.h"
#include "core/settings/Settings.h"

#include <QCoreApplication>
#include <QSet>
#include <QDateTime>
#include <algorithm>
#include <set>
#include <tuple>

namespace vc::vacations {

namespace {

QVariant editDateParam(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

const char* kEditWorker = " dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and territoriy = :territoriy"
                      " and nom_ustan = :nom_ustan and reg_kadr_pd_id = :reg_kadr_pd_id ";

// The values of kEditWorker and of one record's ":id".
QVariantMap editRecordParams(const TWorkerKey& worker, int id) {
    QVariantMap params = WorkerColumnParams(worker);
    params.insert(QStringLiteral("id"), id);
    return params;
}

// One read of a check: the first row's first column, the statement's values bound. Errors raise.
std::optional<QVariant> firstOf(db::Database& db, db::Transaction& tr, const QString& sql, const TVacationRow& row,
                              QVariantMap params) {
    params.insert(WorkerColumnParams(row.worker));
    // the values the statement names (a check shares one set of values among its statements)
    QStringList names;
    db::rewriteNamedParams(sql, &names);
    QVariantMap used;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        if (names.contains(it.key().toUpper()))
            used.insert(it.key(), it.value());
    db::Query q(db, tr);
    tr.startIfNeeded();
    return q.firstValue(sql, used);
}

// The days of the worker's absences (reg_kadr_neprac) or vacations (reg_kadr_vidp) of one group
// that begin in the working year, less the days that run past its end.
int daysInYear(db::Database& db, db::Transaction& tr, const TVacationRow& row, bool vacations, const QString& condition) {
    const QString sql =
        vacations ? QStringLiteral("select sum(t.vikor_dni - IIF(DATEDIFF(day, cast(:date2 as date), t.vidp_date_to) < 0, 0, "
                                   "DATEDIFF(day, cast(:date2 as date), t.vidp_date_to))) cnt from reg_kadr_vidp t "
                                   "inner join dic_vidpustka_vid d on (d.dic_vidpustka_vid_id = t.dic_vidpustka_vid_id) "
                                   "where t.dic_oblast_id = :dic_oblast_id and t.gruppa = :gruppa and t.territoriy = :territoriy "
                                   "and t.nom_ustan = :nom_ustan and t.reg_kadr_pd_id = :reg_kadr_pd_id "
                                   "and (t.vidp_date_from between :date1 and :date2) ")
                  : QStringLiteral("select sum(t.neprac_dni - IIF(DATEDIFF(day, cast(:date2 as date), t.neprac_date_to) < 0, 0, "
                                   "DATEDIFF(day, cast(:date2 as date), t.neprac_date_to))) cnt from reg_kadr_neprac t "
                                   "where t.dic_oblast_id = :dic_oblast_id and t.gruppa = :gruppa and t.territoriy = :territoriy "
                                   "and t.nom_ustan = :nom_ustan and t.reg_kadr_pd_id = :reg_kadr_pd_id "
                                   "and (t.neprac_date_from between :date1 and :date2) ");
    QVariantMap p = editRecordParams(row.worker, 0);
    p.remove(QStringLiteral("id"));
    p.insert(QStringLiteral("date1"), row.year.begin);
    p.insert(QStringLiteral("date2"), row.year.end);
    db::Query q(db, tr);
    const std::optional<QVariant> v = q.firstValue(sql + condition, p);
    return v && !v->isNull() ? v->toInt() : 0;
}

QString periodQuestion(const QString& tail) {
    return QCoreApplication::translate("TVacationForm", "Ви впевнені, що поля \r\n\"За період з\" і \"по\" коректно заповнені?\r\n") + tail;
}

bool overlaps(db::Database& db, db::Transaction& tr, const TVacationRow& row, int kindFilter) {
    QString sql = QStringLiteral("select first 1 reg_kadr_vidp_id from reg_kadr_vidp where") + QLatin1String(kEditWorker) +
                  QStringLiteral(" and reg_kadr_vidp_id <> :id and ((vidp_date_from <= :d1 and vidp_date_to >= :d1)"
                                 " or (vidp_date_from <= :d2 and vidp_date_to >= :d2)"
                                 " or (vidp_date_from >= :d1 and vidp_date_to <= :d2))");
    QVariantMap p{{QStringLiteral("id"), row.id}, {QStringLiteral("d1"), row.from}, {QStringLiteral("d2"), row.to}};
    if (kindFilter == -7)
        sql += QStringLiteral(" and dic_vidpustka_vid_id <> 51 and dic_vidpustka_vid_id <> 74");
    else if (kindFilter >= 0) {
        sql += QStringLiteral(" and dic_vidpustka_vid_id = :kind");
        p.insert(QStringLiteral("kind"), kindFilter);
    }
    if (row.postId >= 0) {
        sql += QStringLiteral(" and reg_kadr_rabota_id = :post");
        p.insert(QStringLiteral("post"), row.postId);
    }
    return firstOf(db, tr, sql, row, p).has_value();
}

} // namespace

TRowEntitlement EntitlementForRow(const TWorkerVacationData& data, const TVacationKinds& kinds,
                                  const TVacationCalendar& calendar, const TVacationRow& row) {
    TWorkerVacationData others = data;
    others.records.erase(std::remove_if(others.records.begin(), others.records.end(),
                                        [&](const TVacationRecord& r) { return row.id > 0 && r.id == row.id; }),
                         others.records.end());
    TRowEntitlement out;
    if (row.year.IsEmpty()) {
        out.due = row.due;
        out.restBefore = row.due;
        return out;
    }
    const TEntitlement e = ComputeEntitlement(others, kinds, calendar, row.kind, row.postId, row.year);
    out.due = e.due;
    out.restBefore = std::max(0, e.rest + e.subDays); // the deduction still to carry is the row's
    out.subDays = e.subDays;
    return out;
}

TVacationRow RowFromRecord(const TWorkerVacationData& data, const TVacationRecord& r) {
    TVacationRow row;
    row.worker = data.worker;
    row.id = r.id;
    row.postId = r.postId;
    row.postName = r.postName;
    row.podrName = r.podrName;
    row.kind = r.kind;
    row.year = r.year;
    row.from = r.from;
    row.to = r.to;
    row.due = r.due;
    row.used = r.used;
    row.rest = r.rest;
    row.comp = r.comp;
    row.subDays = r.subDays;
    row.addDays = r.addDays;
    row.recallFrom = r.recallFrom;
    row.recallTo = r.recallTo;
    row.recallDays = r.recallDays;
    row.recall = r.recallFrom.isValid() && !r.from.isValid();
    return row;
}

TVacationRow RecallRow(const TWorkerVacationData& data, const TVacationRecord& recalled) {
    TVacationRow row = RowFromRecord(data, recalled);
    row.id = 0;
    row.recall = true;
    row.recallFrom = recalled.from;
    row.recallTo = recalled.to;
    row.recallDays = recalled.from.isValid() ? int(recalled.from.daysTo(recalled.to)) + 1 : 0;
    row.from = QDate();
    row.to = QDate();
    row.used = 0;
    row.comp = 0;
    row.subDays = 0;
    row.addDays = 0;
    row.rest = recalled.rest;
    return row;
}

namespace {

TVacationRow newRow(const TWorkerVacationData& data, const TVacationKinds& kinds, const TVacationCalendar& calendar, int kind,
                    int postId, const TVacationPeriod* year, const QDate& today) {
    TVacationRow row;
    row.worker = data.worker;
    row.kind = kind;
    row.postId = postId > 0 ? postId : MainPostId(data);
    if (const TPostInfo* p = FindPost(data, row.postId)) {
        row.postName = p->postName;
        row.podrName = p->podrName;
    }
    const TVacationKind info = kinds.value(kind);
    if (info.countByPeriod && year && !year->IsEmpty()) {
        row.year = *year;
    } else if (info.countByPeriod) {
        row.year = WorkingYear(data, row.postId, today);
        // a year with nothing left moves on to the next one: from the day after it ends, a year
        // less a day (29.02 in a leap year), as the save's checks of the period ask
        if (!row.year.IsEmpty()) {
            const TRowEntitlement e = EntitlementForRow(data, kinds, calendar, row);
            if (e.restBefore - e.subDays < 1 && !RecordsOf(data, kind, PostChain(data, row.postId), row.year).isEmpty())
                row.year = YearFrom(row.year.end.addDays(1));
        }
    }
    const TRowEntitlement e = EntitlementForRow(data, kinds, calendar, row);
    row.due = info.countByPeriod ? e.due : (info.dni > 0 ? info.dni : e.due);
    row.used = info.countByPeriod ? std::max(0, e.restBefore - e.subDays) : row.due;
    // the start: the day after the latest vacation when that ends after today, else next Monday
    QDate last;
    for (const TVacationRecord& r : data.records)
        if (r.to.isValid() && (!last.isValid() || r.to > last))
            last = r.to;
    row.from = (last.isValid() && last.addDays(1) >= today.addDays(1)) ? last.addDays(1) : GetNextMonday(today.addDays(1));
    // a vacation of a working year not begun yet starts with that year
    if (!row.year.IsEmpty() && row.from < row.year.begin)
        row.from = row.year.begin;
    RecalcRow(row, e, calendar, info.countsHolidays, false, today);
    return row;
}

} // namespace

TVacationRow NewVacationRow(const TWorkerVacationData& data, const TVacationKinds& kinds,
                            const TVacationCalendar& calendar, int kind, int postId, const QDate& today) {
    return newRow(data, kinds, calendar, kind, postId, nullptr, today);
}

TVacationRow NewVacationRowForYear(const TWorkerVacationData& data, const TVacationKinds& kinds,
                                   const TVacationCalendar& calendar, int kind, int postId, const TVacationPeriod& year,
                                   const QDate& today) {
    return newRow(data, kinds, calendar, kind, postId, &year, today);
}

bool IsNotDueKind(int kind) {
    static const int kinds[] = {50, 51, 73, 74, 80, 81, 82, 83, 84, 85, 86, 87, 89, 90, 93};
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

QList<TDueVacation> DueVacations(const TWorkerVacationData& data, const TVacationKinds& kinds,
                                 const TVacationCalendar& calendar, const QDate& today) {
    QList<TDueVacation> out;
    // by the staff schedule: the posts not dismissed, the main one first
    QList<TPostInfo> posts;
    for (const TPostInfo& p : data.posts)
        if (!p.Dismissed() && p.staff.found)
            posts << p;
    std::stable_sort(posts.begin(), posts.end(), [](const TPostInfo& a, const TPostInfo& b) { return a.main && !b.main; });
    const auto listed = [&](int kind) {
        return std::any_of(out.cbegin(), out.cend(), [kind](const TDueVacation& d) { return d.kind == kind; });
    };
    for (const TPostInfo& p : posts) {
        const std::pair<int, int> staffKinds[] = {{MainVacationKind, p.staff.mainDays}, {p.staff.kind1, p.staff.days1},
                                                  {p.staff.kind2, p.staff.days2}};
        for (const auto& [kind, days] : staffKinds) {
            if (kind == 0 || listed(kind))
                continue;
            TDueVacation d;
            d.postId = p.id;
            d.postName = p.postName;
            d.podrName = p.podrName;
            d.kind = kind;
            d.kindName = IsNotDueKind(kind) ? QString() : kinds.value(kind).name;
            d.days = days;
            // no record yet: all the days of the post's working year are left
            if (kinds.value(kind).countByPeriod) {
                const TVacationPeriod year = WorkingYear(data, p.id, today);
                if (!year.IsEmpty())
                    d.rest = ComputeEntitlement(data, kinds, calendar, kind, p.id, year).rest;
            }
            out << d;
        }
    }
    // by the records of the posts not dismissed: the latest of each kind and post
    QList<TVacationRecord> records;
    for (const TVacationRecord& r : data.records) {
        const TPostInfo* p = FindPost(data, r.postId);
        if (p && !p->Dismissed() && !IsNotDueKind(r.kind))
            records << r;
    }
    std::stable_sort(records.begin(), records.end(), [](const TVacationRecord& a, const TVacationRecord& b) {
        if (a.year.begin != b.year.begin)
            return a.year.begin > b.year.begin; // no working year last
        return a.id > b.id;
    });
    QSet<QPair<int, int>> seen;
    for (const TVacationRecord& latest : records) {
        if (seen.contains({latest.kind, latest.postId}))
            continue;
        seen.insert({latest.kind, latest.postId});
        const bool byPeriod = kinds.value(latest.kind).countByPeriod;
        // the first record of the kind in that working year (any record of the kind without one)
        const TVacationRecord* first = nullptr;
        for (const TVacationRecord& r : data.records) {
            if (r.kind != latest.kind || IsNotDueKind(r.kind) || (!latest.year.IsEmpty() && r.year != latest.year))
                continue;
            if (!first || (latest.year.IsEmpty() ? r.id > first->id : r.id < first->id))
                first = &r;
        }
        auto it = std::find_if(out.begin(), out.end(), [&](const TDueVacation& d) {
            return d.kind == latest.kind && d.postId == latest.postId;
        });
        if (it == out.end()) {
            TDueVacation d;
            d.postId = latest.postId;
            d.kind = latest.kind;
            d.kindName = kinds.value(latest.kind).name;
            d.postName = latest.postName;
            d.podrName = latest.podrName;
            out << d;
            it = out.end() - 1;
        }
        // the year's days left, whatever order its records were entered in
        it->rest = !byPeriod ? 0
                   : latest.year.IsEmpty()
                       ? latest.rest
                       : ComputeEntitlement(data, kinds, calendar, latest.kind, latest.postId, latest.year).rest;
        if (first) {
            it->days = first->due;
            it->useBy = byPeriod ? first->year.end : QDate();
            it->periodTill = byPeriod ? first->year.end : QDate();
        }
    }
    return out;
}

void RecalcRow(TVacationRow& row, const TRowEntitlement& ent, const TVacationCalendar& calendar, bool countsHolidays,
               bool fromDates, const QDate& today, bool keepDates) {
    row.subDays = ent.subDays;
    if (row.recall) {
        // the days recalled count up to the end of the recalled vacation only
        int back = 0;
        if (row.recallFrom.isValid() && row.recallTo.isValid()) {
            back = calendar.VacationDays(countsHolidays, row.recallFrom, row.recallTo);
            row.recallDays = back;
        }
        if (row.used > 0 && !row.from.isValid() && row.recallTo.isValid())
            row.from = row.recallTo.addDays(1);
        if (row.used > 0 && row.from.isValid())
            row.to = calendar.VacationEnd(countsHolidays, row.used, row.from);
        // more days than are left stay below 0: the save refuses them
        row.rest = std::min(ent.restBefore - ent.subDays + back - row.used - row.comp, std::max(0, row.due));
        return;
    }
    if (fromDates && row.from.isValid() && row.to.isValid()) {
        row.used = calendar.VacationDays(countsHolidays, row.from, row.to);
        if (row.due < row.used)
            row.due = row.used;
    }
    if (row.used > row.due)
        row.used = row.due;
    const int base = row.year.IsEmpty() ? row.due : ent.restBefore;
    // more days granted than are left stay below 0 ("Недопустимо малий залишок!" at the save)
    row.rest = std::min(base - row.used - row.comp - row.subDays, std::max(0, row.due));
    if (keepDates)
        return;
    if (!row.from.isValid() && row.used > 0)
        row.from = today;
    if (row.used == 0) {
        row.from = QDate();
        row.to = QDate();
    } else {
        row.to = calendar.VacationEnd(countsHolidays, row.used, row.from);
    }
}

std::optional<TSaveStop> CheckVacationSave(db::Database& db, db::Transaction& tr, const TVacationRow& row,
                                           const TVacationKinds& kinds, const TAskFunction& ask) {
    const TVacationKind kind = kinds.value(row.kind);
    const auto declined = [](const QString& focus) { return TSaveStop{QString(), focus}; };
    const bool periodFrom = row.year.begin.isValid(), periodTo = row.year.end.isValid();
    const QString postCond = row.postId >= 1 ? QStringLiteral(" and reg_kadr_rabota_id = :post") : QString();
    QVariantMap base{{QStringLiteral("kind"), row.kind}, {QStringLiteral("id"), row.id}};
    if (row.postId >= 1)
        base.insert(QStringLiteral("post"), row.postId);
    // the same with the working year as :p1 and :p2
    const auto withYear = [&] {
        QVariantMap p = base;
        p.insert(QStringLiteral("p1"), row.year.begin);
        p.insert(QStringLiteral("p2"), row.year.end);
        return p;
    };
    // a record an order brought about is changed only when the settings allow it, or on a yes
    if (row.id > 0) {
        TSettings* settings = TSettings::GetInstance();
        const bool canEdit = settings && settings->boolValue(TIniSetting::isCanEditNakazRecords);
        if (!canEdit &&
            firstOf(db, tr,
                    QStringLiteral("select first 1 reg_kadr_vidp_id from reg_kadr_vidp where") + QLatin1String(kEditWorker) +
                        QStringLiteral(" and reg_kadr_vidp_id = :id and dic_gr_nakaz_id is not null and reg_nakaz_id is not null"
                                       " and reg_nakaz_txt_id is not null and reg_nakaz_txt_p_id is not null"),
                    row, base) &&
            !ask(QCoreApplication::translate("TVacationForm", "Запис внесений наказом!\r\nВи впевнені, що потрібно змінити цей запис?"),
                 TAskKind::Question))
            return declined(QStringLiteral("orderNumber"));
    }
    if (kind.countByPeriod) {
        if (!periodFrom || !periodTo) {
            if (!ask(periodQuestion(QCoreApplication::translate("TVacationForm", "Період: \"За період з\" - \"по\" не може бути пустим.")), TAskKind::Warning))
                return declined(QStringLiteral("period"));
        }
        if (periodFrom && (!periodTo || row.year.end < row.year.begin) && !periodTo)
            return TSaveStop{QCoreApplication::translate("TVacationForm", "Некоректна дата \"за період по\""), QStringLiteral("period2")};
        if (periodFrom && periodTo) {
            if (row.year.end < row.year.begin)
                return TSaveStop{DatesOrderMessage(QCoreApplication::translate("TVacationForm", "За період з:"), QCoreApplication::translate("TVacationForm", "по:")), QStringLiteral("period")};
            if (row.year.end != row.year.begin.addYears(1).addDays(-1) &&
                !ask(periodQuestion(QCoreApplication::translate("TVacationForm", "Період: \"За період з\" - \"по\" не дорівнює року.")), TAskKind::Warning))
                return declined(QStringLiteral("period"));
            if (!row.recall) {
                // another record of the kind and post whose working year overlaps this one
                QVariantMap p = withYear();
                const bool other = firstOf(db, tr,
                                         QStringLiteral("select first 1 reg_kadr_vidp_id from reg_kadr_vidp where") +
                                             QLatin1String(kEditWorker) +
                                             QStringLiteral(" and reg_kadr_vidp_id <> :id and dic_vidpustka_vid_id = :kind"
                                                            " and otziv_date_from is null"
                                                            " and not (period_date_from = :p1 and period_date_to = :p2)"
                                                            " and ((period_date_from <= :p1 and period_date_to >= :p1)"
                                                            " or (period_date_from <= :p2 and period_date_to >= :p2)"
                                                            " or (period_date_from >= :p1 and period_date_to <= :p2))") +
                                             postCond,
                                         row, p)
                                       .has_value();
                if (other && !ask(periodQuestion(QCoreApplication::translate("TVacationForm", "Період: \"За період з\" - \"по\" пересікається з уже існуючими відпустками.")),
                                  TAskKind::Warning))
                    return declined(QStringLiteral("period"));
                // the previous working year used up must end the day before this one starts
                if (row.from.isValid()) {
                    QVariantMap q = base;
                    q.insert(QStringLiteral("d1"), row.from);
                    const auto prev = firstOf(db, tr,
                                            QStringLiteral("select first 1 period_date_to from reg_kadr_vidp where") +
                                                QLatin1String(kEditWorker) +
                                                QStringLiteral(" and reg_kadr_vidp_id <> :id and dic_vidpustka_vid_id = :kind"
                                                               " and vidp_date_from <= :d1 and ostal_dni = 0"
                                                               " and otziv_date_from is null") +
                                                postCond + QStringLiteral(" order by period_date_to desc"),
                                            row, q);
                    if (prev && prev->toDate().isValid() && prev->toDate().addDays(1) != row.year.begin &&
                        prev->toDate() < row.year.begin &&
                        !ask(periodQuestion(QCoreApplication::translate("TVacationForm", "\"За період з\" має починатися наступного дня після закінчення попереднього періоду.")),
                             TAskKind::Warning))
                        return declined(QStringLiteral("period"));
                }
            }
            if (row.from.isValid() && row.from < row.year.begin)
                return TSaveStop{DatesOrderMessage(QCoreApplication::translate("TVacationForm", "За період з:"), QCoreApplication::translate("TVacationForm", "Відпустка з:")), QStringLiteral("period2")};
            if (!row.recall && row.from.isValid()) {
                QVariantMap p = withYear();
                p.insert(QStringLiteral("d1"), row.from);
                if (firstOf(db, tr,
                          QStringLiteral("select first 1 otziv_date_to from reg_kadr_vidp where") + QLatin1String(kEditWorker) +
                              QStringLiteral(" and reg_kadr_vidp_id <> :id and dic_vidpustka_vid_id = :kind"
                                             " and period_date_from = :p1 and period_date_to = :p2 and otziv_date_to >= :d1"),
                          row, p))
                    return TSaveStop{QCoreApplication::translate("TVacationForm", "Відпустка не може починатися раніше, \r\nніж закінчився відклик того ж виду в тому ж робочому періоді."),
                                     QStringLiteral("recall")};
            }
            // the days still left in the working period when an earlier vacation of it is recorded
            if (!row.recall && row.from.isValid()) {
                QVariantMap p = withYear();
                const auto first = firstOf(db, tr,
                                           QStringLiteral("select first 1 vidp_date_from from reg_kadr_vidp where") +
                                               QLatin1String(kEditWorker) +
                                               QStringLiteral(" and dic_vidpustka_vid_id = :kind and reg_kadr_vidp_id <> :id"
                                                              " and vidp_date_from is not null"
                                                              " and ((period_date_from >= :p1 and period_date_from <= :p2)"
                                                              " or (period_date_to >= :p1 and period_date_to <= :p2))") +
                                               postCond + QStringLiteral(" order by vidp_date_from"),
                                           row, p);
                if (first && first->toDate().isValid() && first->toDate() < row.from) {
                    const auto usedBefore = firstOf(db, tr,
                                                    QStringLiteral("select sum(vikor_dni) - sum(coalesce(otziv_dni, 0))"
                                                                   " - sum(coalesce(adddays, 0)) from reg_kadr_vidp where") +
                                                        QLatin1String(kEditWorker) +
                                                        QStringLiteral(" and dic_vidpustka_vid_id = :kind and reg_kadr_vidp_id <> :id"
                                                                       " and period_date_from = :p1 and period_date_to = :p2") +
                                                        postCond,
                                                    row, p);
                    const int before = usedBefore && usedBefore->isValid() ? usedBefore->toInt() : 0;
                    if (row.due + row.recallDays - before < row.used - row.addDays)
                        return TSaveStop{QCoreApplication::translate("TVacationForm", "За період з %1 по %2 не має залишку %3 днів відпустки того ж виду.")
                                             .arg(DateText(row.year.begin), DateText(row.year.end))
                                             .arg(row.used),
                                         QStringLiteral("from")};
                }
            }
        }
    } else if (periodFrom || periodTo) {
        if (!ask(periodQuestion(QCoreApplication::translate("TVacationForm", "Період: \"За період з\" - \"по\" може бути пустим.")), TAskKind::Warning))
            return declined(QStringLiteral("period"));
    }
    if (periodFrom != periodTo)
        return TSaveStop{QCoreApplication::translate("TVacationForm", "Дати \"За період з\" і \"по\" мають бути обидві або пусті або заповнені"), QStringLiteral("period")};
    if (row.due == 0)
        return TSaveStop{QCoreApplication::translate("TVacationForm", "Заповніть тривалість!"), QStringLiteral("due")};
    if (!row.recall && row.used == 0 && row.comp == 0)
        return TSaveStop{QCoreApplication::translate("TVacationForm", "Заповніть \"Надати, подовжити\" або \"Компенсація\"!"), QStringLiteral("used")};
    if (row.due < 0)
        return TSaveStop{QCoreApplication::translate("TVacationForm", "Поле \"Тривалість\" не може бути менше нуля!"), QStringLiteral("due")};
    if (row.used < 0)
        return TSaveStop{QCoreApplication::translate("TVacationForm", "Поле \"Надати, подовжити\" не може бути менше нуля!"), QStringLiteral("used")};
    if (row.comp < 0)
        return TSaveStop{QCoreApplication::translate("TVacationForm", "Поле \"Компенсація\" не може бути менше нуля!"), QStringLiteral("comp")};
    if (row.used == 0 && (row.from.isValid() || row.to.isValid()))
        return TSaveStop{QCoreApplication::translate("TVacationForm", "Заповніть \"Надати, подовжити\" або скорегуйте період відпустки!"), QStringLiteral("used")};
    if (row.used > row.due)
        return TSaveStop{QCoreApplication::translate("TVacationForm", "\"Надати, подовжити\" не може бути більша за \"Тривалість\""), QStringLiteral("used")};
    if (row.used + row.comp > row.due)
        return TSaveStop{QCoreApplication::translate("TVacationForm", "Недопустимо велика компенсація або період відпустки!"), QStringLiteral("used")};
    if (row.rest < 0)
        return TSaveStop{QCoreApplication::translate("TVacationForm", "Недопустимо малий залишок!"), QStringLiteral("used")};
    if (row.materialHelp && row.kind != MainVacationKind)
        return TSaveStop{QCoreApplication::translate("TVacationForm", "Матеріальна допомога надається тільки до щорічної основної відпустки"), QStringLiteral("material")};
    if (row.from.isValid() && row.to.isValid() && row.to < row.from)
        return TSaveStop{DatesOrderMessage(QCoreApplication::translate("TVacationForm", "Відпустка з:"), QCoreApplication::translate("TVacationForm", "по:")), QStringLiteral("from")};
    if (row.from.isValid() && !row.to.isValid())
        return TSaveStop{QCoreApplication::translate("TVacationForm", "Некоректна дата \"надати, подовжити по\""), QStringLiteral("to")};
    if (row.recall) {
        if (!row.recallFrom.isValid())
            return TSaveStop{QCoreApplication::translate("TVacationForm", "Дата \"відкликання, непрацездатність з\" має бути заповнена!"), QStringLiteral("recall")};
        QVariantMap p = base;
        p.insert(QStringLiteral("p1"), editDateParam(row.year.begin));
        p.insert(QStringLiteral("p2"), editDateParam(row.year.end));
        p.insert(QStringLiteral("r1"), row.recallFrom);
        if (firstOf(db, tr,
                  QStringLiteral("select first 1 vidp_date_from from reg_kadr_vidp where") + QLatin1String(kEditWorker) +
                      QStringLiteral(" and dic_vidpustka_vid_id = :kind and period_date_from = :p1 and period_date_to = :p2"
                                     " and vidp_date_from > :r1 and reg_kadr_vidp_id <> :id") +
                      postCond,
                  row, p))
            return TSaveStop{QCoreApplication::translate("TVacationForm", "Відкликання не може починатися раніше, \r\nніж почалася відпустка того ж виду в тому ж робочому періоді."),
                             QStringLiteral("recall")};
        if (firstOf(db, tr,
                  QStringLiteral("select first 1 vidp_date_from from reg_kadr_vidp where") + QLatin1String(kEditWorker) +
                      QStringLiteral(" and dic_vidpustka_vid_id = :kind and period_date_from = :p1 and period_date_to = :p2"
                                     " and reg_kadr_vidp_id <> :id and not (otziv_date_from is null)"
                                     " and otziv_date_from < :r1 and otziv_date_to > :r1"),
                  row, p))
            return TSaveStop{QCoreApplication::translate("TVacationForm", "Відкликання не може починатися раніше, \r\nніж закінчаться всі попередні відкликання \r\nтого ж виду в тому ж робочому періоді."),
                             QStringLiteral("recall")};
    }
    // the order date against the vacation's start: an order dated after the vacation began, or a
    // vacation more than three months after its order
    if (row.orderDate.isValid() && row.from.isValid()) {
        if (row.orderDate > row.from &&
            !ask(QCoreApplication::translate("TVacationForm", "Дата наказу більша за дату початку відпустки. \r\nПродовжити?"),
                 TAskKind::Warning))
            return declined(QStringLiteral("orderDate"));
        if (row.from > row.orderDate.addMonths(3) &&
            !ask(QCoreApplication::translate("TVacationForm",
                                             "Відпустка починається більш ніж через три місяці після дати наказу. \r\nПродовжити?"),
                 TAskKind::Warning))
            return declined(QStringLiteral("orderDate"));
    }
    if (row.from.isValid() && row.to.isValid() && !row.recall) {
        const auto status = firstOf(db, tr,
                                  QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd where") + QLatin1String(kEditWorker),
                                  row, {});
        const int workerStatus = status && status->isValid() ? status->toInt() : -1;
        const bool kind5174 = row.kind == 51 || row.kind == 74;
        if (!kind5174 && overlaps(db, tr, row, workerStatus == 6 ? -7 : row.kind))
            return TSaveStop{QCoreApplication::translate("TVacationForm", "Період: \"Відпустка з\" - \"по\" пересікається з уже існуючими відпустками!!!"),
                             QStringLiteral("from")};
        if (row.postId >= 1 && overlaps(db, tr, row, -1) &&
            !ask(QCoreApplication::translate("TVacationForm", "Період: \"Відпустка з\" - \"по\" пересікається з уже існуючими відпустками!!!\r\nВи впевнені що вказано вірне значення? "),
                 TAskKind::Question))
            return declined(QStringLiteral("from"));
    }
    if (kind.dni > 0 && kind.dni != row.due &&
        !ask(QCoreApplication::translate("TVacationForm", "Тривалість відпустки обраного виду відрізняеться від значення вказаного у довіднику.\r\nВи впевнені що вказано вірне значення? "),
             TAskKind::Question))
        return declined(QStringLiteral("due"));
    if (row.orderDate.isValid() && row.orderNumber.trimmed().isEmpty() &&
        !ask(QCoreApplication::translate("TVacationForm", "Не заповнений номер наказу.\r\nПродовжити? "), TAskKind::Question))
        return declined(QStringLiteral("orderNumber"));
    if (!row.orderDate.isValid() && !row.orderNumber.trimmed().isEmpty() &&
        !ask(QCoreApplication::translate("TVacationForm", "Не заповнена дата наказу.\r\nПродовжити? "), TAskKind::Question))
        return declined(QStringLiteral("orderDate"));
    return std::nullopt;
}

namespace {

void recountAfterSave(db::Database& db, db::Transaction& tr, const TWorkerKey& worker,
                      const std::set<std::tuple<int, int, QDate, QDate>>& groups) {
    auto [kinds, calendar, data] = ReadWorkerVacationInput(db, tr, worker);
    for (const auto& [kind, post, b, e] : groups)
        UpdateVacationDays(db, tr, data, kinds, calendar, kind, post, {b, e});
}

// The columns the editor writes, with the names of their values in SaveVacationRow.
const std::pair<const char*, const char*> kEditedColumns[] = {
    {"REG_KADR_RABOTA_ID", "post"}, {"DIC_VIDPUSTKA_VID_ID", "kind"}, {"NAZVA_DOLGN", "pn"},
    {"NAZVA_PODR", "sn"},           {"PERIOD_DATE_FROM", "p1"},      {"PERIOD_DATE_TO", "p2"},
    {"VIDP_DATE_FROM", "d1"},       {"VIDP_DATE_TO", "d2"},          {"VIDP_KILK_DNIV", "due"},
    {"VIKOR_DNI", "used"},          {"OSTAL_DNI", "rest"},           {"KOMP_DNI", "comp"},
    {"OTZIV_DATE_FROM", "r1"},      {"OTZIV_DATE_TO", "r2"},         {"OTZIV_DNI", "rd"},
    {"SUBDAYS", "sub"},             {"NAKAZ_NOM", "nn"},             {"NAKAZ_DATA", "nd"},
    {"MATERIALHELP", "mh"},         {"VIKORISTAV", "vik"}};
const std::pair<const char*, const char*> kOrderLinkColumns[] = {
    {"DIC_GR_NAKAZ_ID", "lg"}, {"REG_NAKAZ_ID", "lo"}, {"REG_NAKAZ_TXT_ID", "lp"}, {"REG_NAKAZ_TXT_P_ID", "li"}};

std::optional<TVacationRecord> storedRecord(db::Database& db, db::Transaction& tr, const TWorkerKey& worker, int id) {
    const TWorkerVacationData data = ReadWorkerVacations(db, tr, worker);
    for (const TVacationRecord& r : data.records)
        if (r.id == id)
            return r;
    return std::nullopt;
}

} // namespace

int SaveVacationRow(db::Database& db, const TVacationRow& row, const QVariantMap& asStored) {
    db::Transaction tr(db);
    tr.start();
    std::set<std::tuple<int, int, QDate, QDate>> groups;
    int id = row.id;
    QVariantMap p = WorkerColumnParams(row.worker);
    if (id > 0) {
        if (const auto old = storedRecord(db, tr, row.worker, id); old && !old->year.IsEmpty())
            groups.insert({old->kind, old->postId > 0 ? old->postId : old->keyPostId, old->year.begin, old->year.end});
    } else {
        db::Query q(db, tr);
        const auto max = q.firstValue(QStringLiteral("select max(reg_kadr_vidp_id) from reg_kadr_vidp where") +
                                          QLatin1String(kEditWorker),
                                      p);
        id = (max && max->isValid() ? max->toInt() : 0) + 1;
    }
    p.insert(QStringLiteral("id"), id);
    p.insert(QStringLiteral("post"), row.postId > 0 ? QVariant(row.postId) : QVariant());
    p.insert(QStringLiteral("kind"), row.kind);
    p.insert(QStringLiteral("pn"), row.postName);
    p.insert(QStringLiteral("sn"), row.podrName);
    p.insert(QStringLiteral("p1"), editDateParam(row.year.begin));
    p.insert(QStringLiteral("p2"), editDateParam(row.year.end));
    p.insert(QStringLiteral("d1"), editDateParam(row.from));
    p.insert(QStringLiteral("d2"), editDateParam(row.to));
    p.insert(QStringLiteral("due"), row.due);
    p.insert(QStringLiteral("used"), row.used);
    p.insert(QStringLiteral("rest"), row.rest);
    p.insert(QStringLiteral("comp"), row.comp != 0 ? QVariant(row.comp) : QVariant());
    p.insert(QStringLiteral("r1"), editDateParam(row.recallFrom));
    p.insert(QStringLiteral("r2"), editDateParam(row.recallTo));
    p.insert(QStringLiteral("rd"), row.recall ? QVariant(row.recallDays) : QVariant());
    p.insert(QStringLiteral("sub"), row.subDays);
    p.insert(QStringLiteral("nn"), row.orderNumber.trimmed().isEmpty() ? QVariant() : QVariant(row.orderNumber.trimmed()));
    p.insert(QStringLiteral("nd"), editDateParam(row.orderDate));
    p.insert(QStringLiteral("mh"), row.materialHelp ? 1 : 0);
    p.insert(QStringLiteral("now"), QDateTime::currentDateTime());
    p.insert(QStringLiteral("vik"), row.used > 0 && row.rest > 0 ? QStringLiteral("використано частково")
                                                                  : QStringLiteral("надано"));
    if (row.orderItem) {
        p.insert(QStringLiteral("lg"), row.orderItem->Order.Group);
        p.insert(QStringLiteral("lo"), row.orderItem->Order.Order);
        p.insert(QStringLiteral("lp"), row.orderItem->Paragraph);
        p.insert(QStringLiteral("li"), row.orderItem->Item);
    }
    db::Query q(db, tr);
    if (row.id > 0) {
        // only the columns that differ from the record as read when the edit began, each on the
        // condition that it still holds that value: another workstation's change meanwhile is
        // refused with a message, not overwritten; a record deleted meanwhile is not reported saved
        db::StoredRowKey key =
            WorkerRowKey(QStringLiteral("REG_KADR_VIDP"), row.worker, {{QStringLiteral("REG_KADR_VIDP_ID"), id}});
        QVariantMap edited;
        for (const auto& [column, param] : kEditedColumns)
            edited.insert(QString::fromLatin1(column), p.value(QString::fromLatin1(param)));
        // the order item's link: written with the row when the row carries one
        if (row.orderItem)
            for (const auto& [column, param] : kOrderLinkColumns)
                edited.insert(QString::fromLatin1(column), p.value(QString::fromLatin1(param)));
        QVariantMap original;
        for (auto it = asStored.cbegin(); it != asStored.cend(); ++it)
            if (edited.contains(it.key().toUpper()))
                original.insert(it.key().toUpper(), it.value());
        // a count the editor shows as none (0 or empty) stays as read: 0 is not rewritten as null
        // nor null as 0, a column the user did not touch (the next save of it would be refused)
        for (const char* column : {"VIDP_KILK_DNIV", "VIKOR_DNI", "OSTAL_DNI", "KOMP_DNI", "OTZIV_DNI", "SUBDAYS", "MATERIALHELP"}) {
            const QString c = QString::fromLatin1(column);
            const auto none = [](const QVariant& v) { return !v.isValid() || v.isNull() || v.toInt() == 0; };
            if (original.contains(c) && none(original.value(c)) && none(edited.value(c)))
                edited.insert(c, original.value(c));
        }
        // the audit columns follow a change, without a condition of their own
        edited.insert(QStringLiteral("P_USER"),
                      q.firstValue(QStringLiteral("select current_user from rdb$database")).value_or(QVariant()));
        edited.insert(QStringLiteral("P_DATE"), p.value(QStringLiteral("now")));
        db::UpdateStoredRow(db, tr, key, original, edited);
    } else {
        QString linkColumns, linkValues;
        if (row.orderItem) {
            linkColumns = QStringLiteral(", dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id");
            linkValues = QStringLiteral(", :lg, :lo, :lp, :li");
        }
        q.setSql(QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                                " reg_kadr_vidp_id, reg_kadr_rabota_id, dic_vidpustka_vid_id, nazva_dolgn, nazva_podr,"
                                " period_date_from, period_date_to, vidp_date_from, vidp_date_to, vidp_kilk_dniv,"
                                " vikor_dni, ostal_dni, komp_dni, otziv_date_from, otziv_date_to, otziv_dni, subdays,"
                                " nakaz_nom, nakaz_data, materialhelp, vikoristav, c_user, c_date") + linkColumns +
                 QStringLiteral(") values (:dic_oblast_id,"
                                " :gruppa, :territoriy, :nom_ustan, :reg_kadr_pd_id, :id, :post, :kind, :pn, :sn, :p1, :p2,"
                                " :d1, :d2, :due, :used, :rest, :comp, :r1, :r2, :rd, :sub, :nn, :nd, :mh, :vik, current_user, :now") +
                 linkValues + QStringLiteral(")"));
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.execute();
    }
    if (!row.year.IsEmpty())
        groups.insert({row.kind, row.postId, row.year.begin, row.year.end});
    recountAfterSave(db, tr, row.worker, groups);
    tr.commit();
    return id;
}

QVariantMap ReadStoredVacation(db::Database& db, const TWorkerKey& worker, int id) {
    QStringList columns;
    for (const auto& [column, param] : kEditedColumns)
        columns << QString::fromLatin1(column);
    for (const auto& [column, param] : kOrderLinkColumns)
        columns << QString::fromLatin1(column);
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    q.setSql(QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" from reg_kadr_vidp where") +
             QLatin1String(kEditWorker) + QStringLiteral(" and reg_kadr_vidp_id = :id"));
    q.setParams(editRecordParams(worker, id));
    q.execute();
    QVariantMap out;
    if (q.next())
        for (int i = 0; i < columns.size(); ++i)
            out.insert(columns[i], q.value(i));
    q.close();
    tr.commit();
    return out;
}

namespace {
// What a user deletes: the vacation as chosen (the days a recount writes, the names and post links
// the verification keeps up to date are left out).
const char* const kShownColumns[] = {"DIC_VIDPUSTKA_VID_ID", "PERIOD_DATE_FROM", "PERIOD_DATE_TO", "VIDP_DATE_FROM",
                                     "VIDP_DATE_TO", "VIKOR_DNI", "KOMP_DNI", "OTZIV_DATE_FROM", "OTZIV_DATE_TO",
                                     "OTZIV_DNI", "NAKAZ_NOM", "NAKAZ_DATA", "MATERIALHELP"};
} // namespace

QHash<int, QVariantMap> ReadVacationsAsShown(db::Database& db, db::Transaction& tr, const TWorkerKey& worker) {
    QStringList columns;
    for (const char* c : kShownColumns)
        columns << QString::fromLatin1(c);
    tr.startIfNeeded();
    db::Query q(db, tr);
    q.setSql(QStringLiteral("select reg_kadr_vidp_id, ") + columns.join(QStringLiteral(", ")) +
             QStringLiteral(" from reg_kadr_vidp where") + QLatin1String(kEditWorker));
    QVariantMap p = editRecordParams(worker, 0);
    p.remove(QStringLiteral("id"));
    q.setParams(p);
    q.execute();
    QHash<int, QVariantMap> out;
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < columns.size(); ++i)
            row.insert(columns[i], q.value(i + 1));
        out.insert(q.value(0).toInt(), row);
    }
    q.close();
    return out;
}

void DeleteVacationRow(db::Database& db, const TWorkerKey& worker, int id, const QVariantMap& asShown) {
    db::Transaction tr(db);
    tr.start();
    std::set<std::tuple<int, int, QDate, QDate>> groups;
    if (const auto old = storedRecord(db, tr, worker, id); old && !old->year.IsEmpty())
        groups.insert({old->kind, old->postId > 0 ? old->postId : old->keyPostId, old->year.begin, old->year.end});
    db::DeleteStoredRow(db, tr,
                        {QStringLiteral("REG_KADR_VIDP"),
                         {{QStringLiteral("DIC_OBLAST_ID"), worker.Institution.Region},
                          {QStringLiteral("GRUPPA"), worker.Institution.Group},
                          {QStringLiteral("TERRITORIY"), worker.Institution.Territory},
                          {QStringLiteral("NOM_USTAN"), worker.Institution.Institution},
                          {QStringLiteral("REG_KADR_PD_ID"), worker.Worker},
                          {QStringLiteral("REG_KADR_VIDP_ID"), id}}},
                        asShown);
    recountAfterSave(db, tr, worker, groups);
    tr.commit();
}

} // namespace vc::vacations

namespace vc::vacations {

int LastRecordOfPeriod(const TWorkerVacationData& data, const TVacationRecord& r, bool usedOnly) {
    if (r.year.IsEmpty())
        return 0;
    int last = 0;
    for (const TVacationRecord& o : data.records)
        if (o.kind == r.kind && o.year == r.year && (!usedOnly || o.used > 0))
            last = std::max(last, o.id);
    return last;
}

bool VacationMadeByOrder(db::Database& db, db::Transaction& tr, const TWorkerKey& worker, int id) {
    TVacationRow row;
    row.worker = worker;
    return firstOf(db, tr,
                   QStringLiteral("select first 1 reg_kadr_vidp_id from reg_kadr_vidp where") + QLatin1String(kEditWorker) +
                       QStringLiteral(" and reg_kadr_vidp_id = :id and dic_gr_nakaz_id is not null and dic_gr_nakaz_id <> -1"
                                      " and reg_nakaz_id is not null and reg_nakaz_id <> -1"
                                      " and reg_nakaz_txt_id is not null and reg_nakaz_txt_id <> -1"
                                      " and reg_nakaz_txt_p_id is not null and reg_nakaz_txt_p_id <> -1"),
                   row, {{QStringLiteral("id"), id}})
        .has_value();
}

TRecordPostState RecordPostState(const TWorkerVacationData& data, const TVacationRecord& r) {
    if (r.postId <= 0)
        return TRecordPostState::None;
    const TPostInfo* p = FindPost(data, r.postId);
    const QString state = p ? p->state.trimmed() : QString();
    return state == QStringLiteral("1") || state == QStringLiteral("3") ? TRecordPostState::Active
                                                                        : TRecordPostState::Inactive;
}

QList<TPostInfo> CreditPosts(const TWorkerVacationData& data) {
    QList<TPostInfo> out;
    for (const TPostInfo& p : data.posts)
        if (!p.Dismissed() && p.employmentKind >= 0 && p.employmentKind <= 2)
            out << p;
    std::sort(out.begin(), out.end(), [](const TPostInfo& a, const TPostInfo& b) { return a.id < b.id; });
    return out;
}

bool SetVacationKeyPost(db::Database& db, const TWorkerKey& worker, int id, int postId) {
    db::Transaction tr(db);
    tr.start();
    db::Query q(db, tr);
    q.setSql(QStringLiteral("update reg_kadr_vidp set reg_key_rabota_id = :post where") + QLatin1String(kEditWorker) +
             QStringLiteral(" and reg_kadr_vidp_id = :id"));
    q.setParam(QStringLiteral("post"), postId > 0 ? QVariant(postId) : QVariant());
    q.setParams(editRecordParams(worker, id));
    q.execute();
    const bool found = q.rowsAffected() > 0;
    tr.commit();
    return found;
}

bool OffersAdditionalVacationProposal(int kind) { return kind == 10 || kind == 11 || kind == 16; }

TAdditionalVacationProposal ProposeAdditionalVacation(db::Database& db, const TVacationRow& row,
                                                      const TVacationCalendar& calendar) {
    TAdditionalVacationProposal p;
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.startIfNeeded();
    const auto absences = [&](const char* condition) { return daysInYear(db, tr, row, false, QLatin1String(condition)); };
    const auto vacations = [&](const char* condition) { return daysInYear(db, tr, row, true, QLatin1String(condition)); };
    p.forcedAbsence = absences("  and t.dic_vidsutnist_id in (13, 14, 15) ");
    p.sickLeave = absences("  and t.dic_vidsutnist_id in (6, 16) ");
    p.unpaidLeave = absences("  and t.dic_vidsutnist_id = 12 ") + vacations("  and d.dic_tip_vidp_id = 4 ");
    p.childCare = absences("  and t.dic_vidsutnist_id in (3, 4) ") + vacations("  and t.dic_vidpustka_vid_id = 51 ");
    p.studyLeave = vacations("  and (t.dic_vidpustka_vid_id between 30 and 35) ");
    p.courses = absences("  and t.dic_vidsutnist_id in (2, 8) ");
    p.businessTrips = absences("  and t.dic_vidsutnist_id = 11 ");
    tr.commit();
    p.periodDays = row.year.begin.daysTo(row.year.end) + 1;
    // every holiday of the working year, whatever the kind
    p.holidays = int(calendar.HolidayLines(true, row.year.begin, row.year.end).size());
    p.due = row.due;
    const int worked = p.periodDays - p.holidays;
    const int away = p.forcedAbsence + p.sickLeave + p.unpaidLeave + p.childCare + p.studyLeave + p.courses + p.businessTrips;
    p.result = worked == 0 ? p.due : int(RoundToDecimals(double(p.due) / worked * (worked - away), 0));
    return p;
}

QString TAdditionalVacationProposal::Question() const {
    const auto n = [](int v) { return QString::number(v); };
    const QString days = QCoreApplication::translate("TVacationForm", " дн.;") + QStringLiteral("\r\n");
    return QCoreApplication::translate("TVacationForm", "Розрахунок кількості днів додаткової відпустки буде виконано за наступним алгоритмом.\r\n"
              "До стажу для щорічних додаткових відпусток не враховують час, коли працівник фактично не працював,\r\n"
              "але за ним згідно із законодавством зберігали місце роботи (посаду) і зарплату.\r\n"
              "Для даного працівника під час розрахунку стажу для додаткової відпустки не беруться наступні дані: \r\n") +
           QCoreApplication::translate("TVacationForm", "    - час оплаченого вимушеного прогулу ") + n(forcedAbsence) + days +
           QCoreApplication::translate("TVacationForm", "    - лікарняний або період тимчасової непрацездатності ") + n(sickLeave) + days +
           QCoreApplication::translate("TVacationForm", "    - відпустка без збереження зарплати ") + n(unpaidLeave) + days +
           QCoreApplication::translate("TVacationForm", "    - відпустка по догляду за дитиною ") + n(childCare) + days + QCoreApplication::translate("TVacationForm", "    - навчальна відпустка ") + n(studyLeave) +
           days + QCoreApplication::translate("TVacationForm", "    - курси підвищення кваліфікації ") + n(courses) + days + QCoreApplication::translate("TVacationForm", "    - відрядження ") + n(businessTrips) +
           QCoreApplication::translate("TVacationForm", " дн.") + QStringLiteral("\r\n") + QCoreApplication::translate("TVacationForm", "Кількість днів в розрахунковому періоді ") + n(periodDays) +
           QStringLiteral(".\r\n") + QCoreApplication::translate("TVacationForm", "Кількість свят в розрахунковому періоді ") + n(holidays) + QCoreApplication::translate("TVacationForm", " дн.") +
           QStringLiteral("\r\n") + QCoreApplication::translate("TVacationForm", "Формула розрахунку для тривалості додаткової відпустки в ") + n(due) +
           QCoreApplication::translate("TVacationForm", " дн. дає наступний результат:") + QStringLiteral("\r\n") +
           QStringLiteral("(%1 / (%2 - %3)) * ((%2 - %3) - (%4 + %5 + %6 + %7 + %8 + %9 + %10)) = %11\r\n")
               .arg(due)
               .arg(periodDays)
               .arg(holidays)
               .arg(forcedAbsence)
               .arg(sickLeave)
               .arg(unpaidLeave)
               .arg(childCare)
               .arg(studyLeave)
               .arg(courses)
               .arg(businessTrips)
               .arg(result) +
           QCoreApplication::translate("TVacationForm", "Змінити тривалість додаткової відпустки з ") + n(due) + QCoreApplication::translate("TVacationForm", " дн. на ") + n(result) + QCoreApplication::translate("TVacationForm", " дн.?");
}

} // namespace vc::vacations

#include "vacations/VacationPlan.h"

#include "core/data/SqlText.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/keys/KeyRows.h"
#include "vacations/DocumentStamp.h"
#include "vacations/WorkerVacations.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace vc::vacations {

namespace {

QVariant dateParam(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QVariant intParam(int v) { return v != 0 ? QVariant(v) : QVariant(); }
QVariant textParam(const QString& s) { return s.trimmed().isEmpty() ? QVariant() : QVariant(s.trimmed()); }
QDate storedDate(const QVariant& v) {
    const QDate d = v.toDate();
    // the zero date of old rows is no date
    return d.isValid() && d != QDate(1899, 12, 30) ? d : QDate();
}

QString sexLetter(const QString& stored) {
    return stored.trimmed().startsWith(QStringLiteral("ж"), Qt::CaseInsensitive) ? QStringLiteral("ж") : QStringLiteral("ч");
}

QString postType(int sumis) {
    if (sumis == 2)
        return QStringLiteral("зов. сум.");
    if (sumis == 1 || sumis == 0)
        return QStringLiteral("осн. м. роб.");
    return QStringLiteral("сумісництво");
}

int digitsOf(const QString& tab) {
    static const QRegularExpression re(QStringLiteral("\\d+"));
    const auto m = re.match(tab);
    return m.hasMatch() ? m.captured().left(9).toInt() : 0;
}

// The columns both readings of rows share, for a select from p (worker), r (post), s (staff row)
// and sd (subdivision).
const char* const kRowColumns =
    "p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, sd.dic_podrazd_id, sd.prioritet, "
    "sd.nazva, p.tab_nom, p.fio, p.sex, s.nazva, r.reg_kadr_rabota_id, r.dic_tip_sumis_id, r.stavka, s.reg_shtat_id, "
    "s.vidp_osn_dni, s.dic_vidpustka_vid_id1, s.vidp_dod_dni1, s.dic_vidpustka_vid_id2, s.vidp_dod_dni2";
constexpr int kRowColumnCount = 21;

TVacationPlanRow rowFrom(const db::Query& q) {
    TVacationPlanRow row;
    row.worker = {{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()}, q.value(4).toInt()};
    row.subdivisionId = q.value(5).toInt();
    row.priority = q.value(6).toString();
    row.postName = q.value(11).toString(); // the subdivision's name goes into the heading
    row.tabNumber = q.value(8).toString().trimmed();
    row.tabDigits = digitsOf(row.tabNumber);
    row.name = q.value(9).toString().trimmed();
    row.sex = sexLetter(q.value(10).toString());
    row.postId = q.value(12).toInt();
    row.postType = postType(q.value(13).toInt());
    row.rate = q.value(14).toDouble();
    row.staffId = q.value(15).toInt();
    // the staff row's main days and its additional days of kind 11
    int days = q.value(16).toInt();
    if (q.value(17).toInt() == 11)
        days += q.value(18).toInt();
    else if (q.value(19).toInt() == 11)
        days += q.value(20).toInt();
    row.days = days;
    return row;
}

void setSigner(QVariantMap& p, const QString& prefix, const TPlanSigner& s) {
    const bool has = s.worker.Worker > 0;
    p.insert(prefix + QStringLiteral("r"), has ? QVariant(s.worker.Institution.Region) : QVariant());
    p.insert(prefix + QStringLiteral("g"), has ? QVariant(s.worker.Institution.Group) : QVariant());
    p.insert(prefix + QStringLiteral("t"), has ? QVariant(s.worker.Institution.Territory) : QVariant());
    p.insert(prefix + QStringLiteral("u"), has ? QVariant(s.worker.Institution.Institution) : QVariant());
    p.insert(prefix + QStringLiteral("w"), has ? QVariant(s.worker.Worker) : QVariant());
    p.insert(prefix + QStringLiteral("fio"), textParam(s.name));
    p.insert(prefix + QStringLiteral("post"), textParam(s.post));
}

TPlanSigner signerFrom(const db::Query& q, int first) {
    TPlanSigner s;
    if (q.value(first + 4).isValid())
        s.worker = {{q.value(first).toInt(), q.value(first + 1).toInt(), q.value(first + 2).toInt(), q.value(first + 3).toInt()},
                    q.value(first + 4).toInt()};
    s.name = q.value(first + 5).toString();
    s.post = q.value(first + 6).toString();
    return s;
}

} // namespace

QString MonthName(int month) {
    static const char* const names[] = {QT_TRANSLATE_NOOP("VacationPlan", "Січень"),  QT_TRANSLATE_NOOP("VacationPlan", "Лютий"),
                                        QT_TRANSLATE_NOOP("VacationPlan", "Березень"), QT_TRANSLATE_NOOP("VacationPlan", "Квітень"),
                                        QT_TRANSLATE_NOOP("VacationPlan", "Травень"), QT_TRANSLATE_NOOP("VacationPlan", "Червень"),
                                        QT_TRANSLATE_NOOP("VacationPlan", "Липень"),  QT_TRANSLATE_NOOP("VacationPlan", "Серпень"),
                                        QT_TRANSLATE_NOOP("VacationPlan", "Вересень"), QT_TRANSLATE_NOOP("VacationPlan", "Жовтень"),
                                        QT_TRANSLATE_NOOP("VacationPlan", "Листопад"), QT_TRANSLATE_NOOP("VacationPlan", "Грудень")};
    if (month < 1 || month > 12)
        return QString();
    return QCoreApplication::translate("VacationPlan", names[month - 1]);
}

QDate InYear(const QDate& date, int year) {
    if (!date.isValid())
        return QDate();
    const QDate first(year, date.month(), 1);
    return QDate(year, date.month(), std::min(date.day(), first.daysInMonth()));
}

QDate SnapStart(const QDate& date, int year) {
    const QDate d = InYear(date, year);
    if (!d.isValid())
        return QDate();
    const int n = d.daysInMonth();
    if (d.day() > n - 3)
        return QDate(d.year(), d.month(), 1).addMonths(1);
    return QDate(d.year(), d.month(), d.day() < 12 ? 1 : 15);
}

QDate SnapEnd(const QDate& date, int year) {
    const QDate d = InYear(date, year);
    if (!d.isValid())
        return QDate();
    if (d.day() <= 3)
        return QDate(d.year(), d.month(), 15).addMonths(-1);
    return QDate(d.year(), d.month(), d.day() <= 18 ? 1 : 15);
}

QDate StartMonthDate(int month, int year) {
    return month >= 1 && month <= 12 ? QDate(year, month, 1) : QDate();
}

QDate EndMonthDate(int startMonth, int endMonth, int year) {
    if (endMonth < 1 || endMonth > 12)
        return QDate();
    return QDate(endMonth < startMonth ? year + 1 : year, endMonth, 1);
}

QDate PlannedEnd(const TVacationCalendar& calendar, bool countsHolidays, const QDate& start, int days) {
    if (!start.isValid() || days < 1)
        return QDate();
    return calendar.VacationEnd(countsHolidays, days, start);
}

void SetMonthsFromDates(TVacationPlanRow& row) {
    row.periodFromM = row.periodFrom.isValid() ? row.periodFrom.month() : 0;
    row.periodTillM = row.periodTill.isValid() ? row.periodTill.month() : 0;
    row.transferFromM = row.transferFrom.isValid() ? row.transferFrom.month() : 0;
    row.transferTillM = row.transferTill.isValid() ? row.transferTill.month() : 0;
}

void SetDatesFromMonths(TVacationPlanRow& row, int year) {
    row.periodFrom = StartMonthDate(row.periodFromM, year);
    row.periodTill = EndMonthDate(row.periodFromM, row.periodTillM, year);
    row.transferFrom = StartMonthDate(row.transferFromM, year);
    row.transferTill = EndMonthDate(row.transferFromM, row.transferTillM, year);
}

void PlanFromLastVacation(TVacationPlanRow& row, const QDate& last, const TVacationPlanHeader& header,
                          const TVacationCalendar& calendar, bool countsHolidays) {
    const bool byMonths = header.kind == TPlanKind::Months;
    row.periodFrom = QDate();
    if (last.isValid()) {
        if (last.year() < header.year)
            row.periodFrom = byMonths ? SnapStart(last, header.year) : InYear(last, header.year);
        else
            row.periodFrom = last; // a vacation begun in the report year keeps its own day
    }
    row.periodTill = PlannedEnd(calendar, countsHolidays, row.periodFrom, row.days);
    if (byMonths && row.periodTill.isValid())
        row.periodTill = SnapEnd(row.periodTill, row.periodTill.year());
    SetMonthsFromDates(row);
}

QList<TVacationPlanRow> WithHeadings(QList<TVacationPlanRow> rows, TPlanSort sort) {
    std::stable_sort(rows.begin(), rows.end(), [sort](const TVacationPlanRow& a, const TVacationPlanRow& b) {
        if (a.priority != b.priority)
            return a.priority < b.priority;
        if (a.subdivisionId != b.subdivisionId)
            return a.subdivisionId < b.subdivisionId;
        switch (sort) {
        case TPlanSort::PersonnelNumber:
            if (a.tabDigits != b.tabDigits)
                return a.tabDigits < b.tabDigits;
            break;
        case TPlanSort::Name:
            break;
        case TPlanSort::StaffRow:
            if (a.staffId != b.staffId)
                return a.staffId < b.staffId;
            break;
        }
        const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
        if (byName != 0)
            return byName < 0;
        if (a.postId != b.postId)
            return a.postId < b.postId;
        // parts of one vacation in the order of their start, open dates first
        if (a.periodFrom != b.periodFrom)
            return !a.periodFrom.isValid() || (b.periodFrom.isValid() && a.periodFrom < b.periodFrom);
        return a.detailsId < b.detailsId;
    });
    QList<TVacationPlanRow> out;
    int group = -1;
    int subdivisions = 0;
    bool first = true;
    int previous = 0;
    for (TVacationPlanRow& r : rows) {
        if (first || r.subdivisionId != previous) {
            group += 2;
            ++subdivisions;
            TVacationPlanRow h;
            h.heading = true;
            h.group = group - 1;
            h.subdivisionId = r.subdivisionId;
            h.priority = r.priority;
            out << h;
            first = false;
            previous = r.subdivisionId;
        }
        r.group = group;
        out << r;
    }
    if (subdivisions == 1)
        out.removeFirst();
    return out;
}

QList<int> RunningNumbers(const QList<TVacationPlanRow>& rows) {
    QList<int> out;
    int n = 0;
    for (const TVacationPlanRow& r : rows) {
        if (r.heading) {
            n = 0;
            out << 0;
        } else {
            out << ++n;
        }
    }
    return out;
}

// ---- the database

TVacationPlanHeader NewPlanHeader(db::Database& db, db::Transaction& tr, const TInstitutionKey& institution,
                                  const QDate& today) {
    TVacationPlanHeader h;
    h.institution = institution;
    h.repDate = today;
    h.year = today.addMonths(1).year();
    db::Query q(db, tr);
    const auto name = q.firstValue(QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = :r and gruppa = :g"
                                                  " and territoriy = :t and nom_ustan = :u"),
                                   InstitutionKeyMap(institution));
    h.institutionName = name ? name->toString() : QString();
    return h;
}

TVacationPlanHeader ReadPlanHeader(db::Database& db, db::Transaction& tr, const TInstitutionKey& institution, int id) {
    TVacationPlanHeader h;
    h.institution = institution;
    h.id = id;
    db::Query q(db, tr);
    q.setSql(QStringLiteral(
        "select v.repdate, v.report_year, v.reg_vacation_type, v.sort_index, v.personnel_status, v.dic_podrazd_id, dp.nazva, "
        "v.rs_dic_oblast_id, v.rs_gruppa, v.rs_territoriy, v.rs_nom_ustan, v.rs_reg_kadr_pd_id, v.rs_fio, v.rs_post_name, "
        "v.sh_dic_oblast_id, v.sh_gruppa, v.sh_territoriy, v.sh_nom_ustan, v.sh_reg_kadr_pd_id, v.sh_fio, v.sh_post_name, "
        "v.hr_dic_oblast_id, v.hr_gruppa, v.hr_territoriy, v.hr_nom_ustan, v.hr_reg_kadr_pd_id, v.hr_fio, v.hr_post_name, "
        "u.povna_nazva, v.p_date "
        "from reg_vacation v left join dic_podrazd dp on dp.dic_oblast_id = v.sub_dic_oblast_id and dp.gruppa = v.sub_gruppa "
        "and dp.territoriy = v.sub_territoriy and dp.nom_ustan = v.sub_nom_ustan and dp.dic_podrazd_id = v.dic_podrazd_id "
        "left join reg_ustan u on u.dic_oblast_id = v.dic_oblast_id and u.gruppa = v.gruppa and u.territoriy = v.territoriy "
        "and u.nom_ustan = v.nom_ustan "
        "where v.dic_oblast_id = :r and v.gruppa = :g and v.territoriy = :t and v.nom_ustan = :u and v.reg_vacation_id = :id"));
    QVariantMap p = InstitutionKeyMap(institution);
    p.insert(QStringLiteral("id"), id);
    q.setParams(p);
    q.execute();
    if (q.next()) {
        h.repDate = storedDate(q.value(0));
        h.year = q.value(1).toInt();
        h.kind = q.value(2).toInt() == 0 ? TPlanKind::Months : TPlanKind::Dates;
        const int sort = q.value(3).toInt();
        h.sort = sort == 1 ? TPlanSort::PersonnelNumber : sort == 2 ? TPlanSort::Name : TPlanSort::StaffRow;
        h.statuses = q.value(4).toString();
        h.subdivisionId = q.value(5).isValid() ? q.value(5).toInt() : -1;
        h.subdivisionName = q.value(6).toString();
        h.responsible = signerFrom(q, 7);
        h.head = signerFrom(q, 14);
        h.hr = signerFrom(q, 21);
        h.institutionName = q.value(28).toString();
        h.changedAt = q.value(29).toDateTime();
    }
    q.close();
    return h;
}

namespace {

bool mainKindCountsHolidays(db::Database& db, db::Transaction& tr) {
    db::Query q(db, tr);
    const auto v = q.firstValue(QStringLiteral("select holiday from dic_vidpustka_vid where dic_vidpustka_vid_id = 1"));
    return v && CountsHolidays(v->toString());
}

} // namespace

namespace {

// The workers' rows of the statement, each read by rowFrom and completed by `complete`, under the
// headings of their subdivisions ("<priority>. <name>", the name read in column 7).
QList<TVacationPlanRow> headedPlanRows(db::Database& db, db::Transaction& tr, const QString& sql,
                                       const QVariantMap& params, TPlanSort sort,
                                       const std::function<void(const db::Query&, TVacationPlanRow&)>& complete) {
    db::Query q(db, tr);
    q.setSql(sql);
    q.setParams(params);
    q.execute();
    QList<TVacationPlanRow> rows;
    QHash<int, QString> subdivisionNames;
    while (q.next()) {
        TVacationPlanRow row = rowFrom(q);
        subdivisionNames.insert(row.subdivisionId, q.value(7).toString());
        complete(q, row);
        rows << row;
    }
    q.close();
    QList<TVacationPlanRow> out = WithHeadings(rows, sort);
    for (TVacationPlanRow& r : out)
        if (r.heading)
            r.name = PriorityToDisplay(r.priority) + QStringLiteral(". ") + subdivisionNames.value(r.subdivisionId);
    return out;
}

} // namespace

QList<TVacationPlanRow> FormPlan(db::Database& db, db::Transaction& tr, const TVacationPlanHeader& header) {
    const TVacationCalendar calendar = TVacationCalendar::Read(db, tr);
    const bool counts = mainKindCountsHolidays(db, tr);
    QString sql = QStringLiteral("select ") + QString::fromLatin1(kRowColumns) +
                  QStringLiteral(
                      ", (select max(v.vidp_date_from) from reg_kadr_vidp v where v.dic_oblast_id = p.dic_oblast_id "
                      "and v.gruppa = p.gruppa and v.territoriy = p.territoriy and v.nom_ustan = p.nom_ustan "
                      "and v.reg_kadr_pd_id = p.reg_kadr_pd_id and v.dic_vidpustka_vid_id = 1) "
                      "from reg_kadr_pd p "
                      "join reg_kadr_rabota r on r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa "
                      "and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id "
                      "and r.dic_tip_sumis_id < 3 and r.stan_zapisi <> '2' and r.noviy = 'так' "
                      "join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa "
                      "and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
                      "join dic_podrazd sd on sd.dic_oblast_id = s.dic_oblast_id and sd.gruppa = s.gruppa "
                      "and sd.territoriy = s.territoriy and sd.nom_ustan = s.nom_ustan and sd.dic_podrazd_id = s.dic_podrazd_id "
                      "where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u");
    QVariantMap p = InstitutionKeyMap(header.institution);
    if (header.subdivisionId >= 0) {
        sql += QStringLiteral(
            " and (sd.dic_podrazd_id = :sub or sd.prioritet like (select d.prioritet || '.%' from dic_podrazd d "
            "where d.dic_oblast_id = :r and d.gruppa = :g and d.territoriy = :t and d.nom_ustan = :u "
            "and d.dic_podrazd_id = :sub))");
        p.insert(QStringLiteral("sub"), header.subdivisionId);
    }
    // the workers of the chosen statuses, by their codes
    if (!header.statusCodes.isEmpty()) {
        QStringList names;
        for (int i = 0; i < header.statusCodes.size(); ++i) {
            names << QStringLiteral(":st%1").arg(i);
            p.insert(QStringLiteral("st%1").arg(i), header.statusCodes[i]);
        }
        sql += QStringLiteral(" and p.dic_stan_zapisi_id in (") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return headedPlanRows(db, tr, sql, p, header.sort, [&](const db::Query& q, TVacationPlanRow& row) {
        PlanFromLastVacation(row, q.value(kRowColumnCount).toDate(), header, calendar, counts);
        row.changed = true;
    });
}

QList<TVacationPlanRow> ReadPlanRows(db::Database& db, db::Transaction& tr, const TVacationPlanHeader& header) {
    const QString sql =
        QStringLiteral("select ") + QString::fromLatin1(kRowColumns) +
        QStringLiteral(
            ", d.reg_vacation_details_id, d.days, d.date_from, d.date_till, d.transfer_date_from, d.transfer_date_till, "
            "d.transfer_order_number, d.transfer_order_date, d.v_dic_oblast_id, d.v_gruppa, d.v_territoriy, d.v_nom_ustan, "
            "d.v_reg_kadr_pd_id, d.v_fio, d.fio "
            "from reg_vacation_details d "
            "left join reg_kadr_rabota r on r.dic_oblast_id = d.pd_dic_oblast_id and r.gruppa = d.pd_gruppa "
            "and r.territoriy = d.pd_territoriy and r.nom_ustan = d.pd_nom_ustan and r.reg_kadr_pd_id = d.reg_kadr_pd_id "
            "and r.reg_kadr_rabota_id = d.reg_kadr_rabota_id "
            "left join reg_kadr_pd p on p.dic_oblast_id = d.pd_dic_oblast_id and p.gruppa = d.pd_gruppa "
            "and p.territoriy = d.pd_territoriy and p.nom_ustan = d.pd_nom_ustan and p.reg_kadr_pd_id = d.reg_kadr_pd_id "
            "left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa "
            "and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
            "left join dic_podrazd sd on sd.dic_oblast_id = s.dic_oblast_id and sd.gruppa = s.gruppa "
            "and sd.territoriy = s.territoriy and sd.nom_ustan = s.nom_ustan and sd.dic_podrazd_id = s.dic_podrazd_id "
            "where d.dic_oblast_id = :r and d.gruppa = :g and d.territoriy = :t and d.nom_ustan = :u "
            "and d.reg_vacation_id = :id");
    QVariantMap p = InstitutionKeyMap(header.institution);
    p.insert(QStringLiteral("id"), header.id);
    return headedPlanRows(db, tr, sql, p, header.sort, [](const db::Query& q, TVacationPlanRow& row) {
        const int c = kRowColumnCount;
        row.detailsId = q.value(c).toInt();
        row.days = q.value(c + 1).toInt();
        row.periodFrom = storedDate(q.value(c + 2));
        row.periodTill = storedDate(q.value(c + 3));
        row.transferFrom = storedDate(q.value(c + 4));
        row.transferTill = storedDate(q.value(c + 5));
        row.reasonOrder = q.value(c + 6).toString();
        row.reasonOrderDate = storedDate(q.value(c + 7));
        if (q.value(c + 12).isValid())
            row.substitute = {{q.value(c + 8).toInt(), q.value(c + 9).toInt(), q.value(c + 10).toInt(), q.value(c + 11).toInt()},
                              q.value(c + 12).toInt()};
        row.substituteName = q.value(c + 13).toString();
        if (row.name.isEmpty()) // the worker is gone from the register: the name stored with the row
            row.name = q.value(c + 14).toString();
        SetMonthsFromDates(row);
        row.changed = false;
    });
}

void SavePlan(db::Database& db, TVacationPlanHeader& header, QList<TVacationPlanRow>& rows) {
    TVacationPlanHeader h = header;
    QList<TVacationPlanRow> work = rows;
    db::Transaction tr(db);
    tr.start();
    try {
        db::Query q(db, tr);
        const auto exec = [&q](const QString& sql, const QVariantMap& params) {
            q.setSql(sql);
            for (auto it = params.cbegin(); it != params.cend(); ++it)
                q.setParam(it.key(), it.value());
            q.execute();
            q.close();
        };
        QVariantMap p = InstitutionKeyMap(h.institution);
        const bool isNew = h.id <= 0;
        // the stored schedule must still be the one this workstation read
        const auto stored = [&] {
            return InstitutionRowKey(QStringLiteral("REG_VACATION"), h.institution, {{QStringLiteral("REG_VACATION_ID"), h.id}});
        };
        if (!isNew)
            CheckDocumentStamp(
                db, tr, stored(), h.changedAt,
                QCoreApplication::translate(
                    "VacationPlan", "Графік відпусток не збережено: його вилучив інший користувач. Ваші зміни залишено у вікні."),
                QCoreApplication::translate(
                    "VacationPlan", "Графік відпусток не збережено: після того, як ви його відкрили, його змінив і зберіг інший "
                                    "користувач. Ваші зміни залишено у вікні; відкрийте графік знову, щоб побачити чинні дані."));
        if (isNew) {
            const auto id = q.firstValue(QStringLiteral("select gen_id(gen_reg_vacation_id, 1) from rdb$database"));
            h.id = id ? id->toInt() : 0;
        }
        p.insert(QStringLiteral("id"), h.id);
        p.insert(QStringLiteral("repdate"), dateParam(h.repDate));
        p.insert(QStringLiteral("year"), h.year);
        p.insert(QStringLiteral("kind"), int(h.kind));
        p.insert(QStringLiteral("sort"), int(h.sort));
        p.insert(QStringLiteral("statuses"), textParam(h.statuses));
        const bool sub = h.subdivisionId >= 0;
        p.insert(QStringLiteral("sr"), sub ? QVariant(h.institution.Region) : QVariant());
        p.insert(QStringLiteral("sg"), sub ? QVariant(h.institution.Group) : QVariant());
        p.insert(QStringLiteral("st"), sub ? QVariant(h.institution.Territory) : QVariant());
        p.insert(QStringLiteral("su"), sub ? QVariant(h.institution.Institution) : QVariant());
        p.insert(QStringLiteral("sub"), sub ? QVariant(h.subdivisionId) : QVariant());
        setSigner(p, QStringLiteral("rs"), h.responsible);
        setSigner(p, QStringLiteral("sh"), h.head);
        setSigner(p, QStringLiteral("hr"), h.hr);
        const QString columns = QStringLiteral(
            "repdate = :repdate, report_year = :year, reg_vacation_type = :kind, sort_index = :sort, personnel_status = :statuses, "
            "sub_dic_oblast_id = :sr, sub_gruppa = :sg, sub_territoriy = :st, sub_nom_ustan = :su, dic_podrazd_id = :sub, "
            "rs_dic_oblast_id = :rsr, rs_gruppa = :rsg, rs_territoriy = :rst, rs_nom_ustan = :rsu, rs_reg_kadr_pd_id = :rsw, "
            "rs_fio = :rsfio, rs_post_name = :rspost, "
            "sh_dic_oblast_id = :shr, sh_gruppa = :shg, sh_territoriy = :sht, sh_nom_ustan = :shu, sh_reg_kadr_pd_id = :shw, "
            "sh_fio = :shfio, sh_post_name = :shpost, "
            "hr_dic_oblast_id = :hrr, hr_gruppa = :hrg, hr_territoriy = :hrt, hr_nom_ustan = :hru, hr_reg_kadr_pd_id = :hrw, "
            "hr_fio = :hrfio, hr_post_name = :hrpost");
        if (isNew)
            exec(QStringLiteral("insert into reg_vacation (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_vacation_id) "
                                "values (:r, :g, :t, :u, :id)"),
                 InstitutionKeyMap(h.institution, {{QStringLiteral("id"), h.id}}));
        exec(QStringLiteral("update reg_vacation set ") + columns +
                 QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"
                                " and reg_vacation_id = :id"),
             p);
        for (TVacationPlanRow& r : work) {
            if (r.heading || !r.changed)
                continue;
            if (h.kind == TPlanKind::Months)
                SetDatesFromMonths(r, h.year);
            // the schedule's key is the institution's; the worker's key goes into the pd_ columns
            QVariantMap d = InstitutionKeyMap(h.institution, {{QStringLiteral("id"), h.id}});
            d.insert(QStringLiteral("pr"), r.worker.Institution.Region);
            d.insert(QStringLiteral("pg"), r.worker.Institution.Group);
            d.insert(QStringLiteral("pt"), r.worker.Institution.Territory);
            d.insert(QStringLiteral("pu"), r.worker.Institution.Institution);
            d.insert(QStringLiteral("w"), r.worker.Worker);
            d.insert(QStringLiteral("post"), r.postId);
            d.insert(QStringLiteral("fio"), r.name);
            d.insert(QStringLiteral("days"), r.days);
            d.insert(QStringLiteral("d1"), dateParam(r.periodFrom));
            d.insert(QStringLiteral("d2"), dateParam(r.periodTill));
            d.insert(QStringLiteral("t1"), dateParam(r.transferFrom));
            d.insert(QStringLiteral("t2"), dateParam(r.transferTill));
            d.insert(QStringLiteral("on"), textParam(r.reasonOrder));
            d.insert(QStringLiteral("od"), dateParam(r.reasonOrderDate));
            const bool v = r.substitute.Worker > 0;
            d.insert(QStringLiteral("vr"), v ? QVariant(r.substitute.Institution.Region) : QVariant());
            d.insert(QStringLiteral("vg"), v ? QVariant(r.substitute.Institution.Group) : QVariant());
            d.insert(QStringLiteral("vt"), v ? QVariant(r.substitute.Institution.Territory) : QVariant());
            d.insert(QStringLiteral("vu"), v ? QVariant(r.substitute.Institution.Institution) : QVariant());
            d.insert(QStringLiteral("vw"), v ? QVariant(r.substitute.Worker) : QVariant());
            d.insert(QStringLiteral("vfio"), textParam(r.substituteName));
            if (r.detailsId <= 0) {
                const auto id = q.firstValue(QStringLiteral("select gen_id(gen_reg_vacation_details_id, 1) from rdb$database"));
                r.detailsId = id ? id->toInt() : 0;
                d.insert(QStringLiteral("did"), r.detailsId);
                exec(QStringLiteral(
                         "insert into reg_vacation_details (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_vacation_id, "
                         "reg_vacation_details_id, pd_dic_oblast_id, pd_gruppa, pd_territoriy, pd_nom_ustan, reg_kadr_pd_id, "
                         "reg_kadr_rabota_id, fio, days, date_from, date_till, transfer_date_from, transfer_date_till, "
                         "transfer_order_number, transfer_order_date, v_dic_oblast_id, v_gruppa, v_territoriy, v_nom_ustan, "
                         "v_reg_kadr_pd_id, v_fio) values (:r, :g, :t, :u, :id, :did, :pr, :pg, :pt, :pu, :w, :post, :fio, "
                         ":days, :d1, :d2, :t1, :t2, :on, :od, :vr, :vg, :vt, :vu, :vw, :vfio)"),
                     d);
            } else {
                d.insert(QStringLiteral("did"), r.detailsId);
                for (const char* unused : {"pr", "pg", "pt", "pu", "w", "post"})
                    d.remove(QString::fromLatin1(unused));
                exec(QStringLiteral(
                         "update reg_vacation_details set fio = :fio, days = :days, date_from = :d1, date_till = :d2, "
                         "transfer_date_from = :t1, transfer_date_till = :t2, transfer_order_number = :on, "
                         "transfer_order_date = :od, v_dic_oblast_id = :vr, v_gruppa = :vg, v_territoriy = :vt, "
                         "v_nom_ustan = :vu, v_reg_kadr_pd_id = :vw, v_fio = :vfio where dic_oblast_id = :r and gruppa = :g "
                         "and territoriy = :t and nom_ustan = :u and reg_vacation_id = :id and reg_vacation_details_id = :did"),
                     d);
            }
            r.changed = false;
        }
        h.changedAt = LockDocumentStamp(db, tr, stored()).value_or(QVariant()).toDateTime();
        tr.commit();
    } catch (...) {
        if (tr.isActive())
            tr.rollback();
        throw;
    }
    header = h;
    rows = work;
}

void DeletePlan(db::Database& db, const TInstitutionKey& institution, int id) {
    db::RunInTransaction(db, [&](db::Transaction& tr) {
        QVariantMap p = InstitutionKeyMap(institution);
        p.insert(QStringLiteral("id"), id);
        for (const char* table : {"reg_vacation_details", "reg_vacation"}) {
            db::Query q(db, tr);
            q.setSql(QStringLiteral("delete from ") + QString::fromLatin1(table) +
                     QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"
                                    " and reg_vacation_id = :id"));
            q.setParams(p);
            q.execute();
        }
    });
}

} // namespace vc::vacations

namespace vc::vacations {

std::optional<TWorkerPlanEntry> ReadWorkerPlanEntry(db::Database& db, db::Transaction& tr, const TWorkerKey& worker,
                                                    int postId, int year) {
    if (postId <= 0)
        return std::nullopt;
    db::Query q(db, tr);
    q.setSql(QStringLiteral(
        "select first 1 rv.dic_oblast_id, rv.gruppa, rv.territoriy, rv.nom_ustan, rv.reg_vacation_id, "
        "d.reg_vacation_details_id, d.date_from from reg_vacation rv join reg_vacation_details d on "
        "d.dic_oblast_id = rv.dic_oblast_id and d.gruppa = rv.gruppa and d.territoriy = rv.territoriy "
        "and d.nom_ustan = rv.nom_ustan and d.reg_vacation_id = rv.reg_vacation_id "
        "where (rv.report_year = :y or rv.report_year = :y1) and d.pd_dic_oblast_id = :r and d.pd_gruppa = :g "
        "and d.pd_territoriy = :t and d.pd_nom_ustan = :u and d.reg_kadr_pd_id = :w and d.reg_kadr_rabota_id = :post "
        "order by rv.report_year desc, rv.reg_vacation_id desc"));
    q.setParam(QStringLiteral("y"), year);
    q.setParam(QStringLiteral("y1"), year + 1);
    BindWorkerKey(q, worker);
    q.setParam(QStringLiteral("post"), postId);
    q.execute();
    if (!q.next() || !storedDate(q.value(6)).isValid())
        return std::nullopt;
    const TInstitutionKey institution{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
    const int id = q.value(4).toInt();
    const int detailsId = q.value(5).toInt();
    q.close();
    TWorkerPlanEntry entry;
    entry.header = ReadPlanHeader(db, tr, institution, id);
    for (const TVacationPlanRow& r : ReadPlanRows(db, tr, entry.header))
        if (!r.heading && r.detailsId == detailsId) {
            entry.row = r;
            return entry;
        }
    return std::nullopt;
}

} // namespace vc::vacations

#include "vacations/schedules/TimeSheet.h"

#include "core/data/SqlText.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/QueryKeys.h"
#include "vacations/VacationCalendar.h"

#include <QCoreApplication>
#include <QMap>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace vc::schedules {

std::pair<QString, int> VacationCode(int kind) {
    if (kind == 1 || kind == 10 || kind == 11)
        return {kind == 1 ? QCoreApplication::translate("TimeSheet", "В") : QCoreApplication::translate("TimeSheet", "Д"), GroupVacation};
    if (kind == 13 || kind == 14)
        return {QCoreApplication::translate("TimeSheet", "Ч"), GroupVacation};
    if (kind == 16)
        return {QCoreApplication::translate("TimeSheet", "ІВ"), -1};
    if (kind >= 30 && kind <= 35)
        return {QCoreApplication::translate("TimeSheet", "Н"), GroupEducation};
    if (kind == 37)
        return {QCoreApplication::translate("TimeSheet", "ТВ"), GroupEducation};
    if (kind == 50 || kind == 51)
        return {QCoreApplication::translate("TimeSheet", "ВП"), -1};
    if (kind >= 52 && kind <= 56)
        return {QCoreApplication::translate("TimeSheet", "ДО"), GroupEducation};
    if (kind == 73)
        return {QCoreApplication::translate("TimeSheet", "ДД"), GroupEducation};
    if (kind == 90)
        return {QCoreApplication::translate("TimeSheet", "НА"), GroupWithoutSalary};
    return {QCoreApplication::translate("TimeSheet", "І"), -1};
}

std::pair<QString, int> AbsenceCode(int kind) {
    switch (kind) {
    case 1: return {QCoreApplication::translate("TimeSheet", "В"), GroupVacation};
    case 2:
    case 8: return {QCoreApplication::translate("TimeSheet", "Н"), GroupEducation};
    case 3:
    case 5: return {QCoreApplication::translate("TimeSheet", "ВП"), -1};
    case 4: return {QCoreApplication::translate("TimeSheet", "ДД"), GroupEducation};
    case 6: return {QCoreApplication::translate("TimeSheet", "ТН"), GroupTempDisability};
    case 9: return {QCoreApplication::translate("TimeSheet", "ІН"), GroupEducation};
    case 10: return {QCoreApplication::translate("TimeSheet", "ДО"), GroupEducation};
    case 11: return {QCoreApplication::translate("TimeSheet", "ВД"), GroupAssignment};
    case 12: return {QCoreApplication::translate("TimeSheet", "БЗ"), -1};
    case 13: return {QCoreApplication::translate("TimeSheet", "НД"), -1};
    case 14: return {QCoreApplication::translate("TimeSheet", "НП"), -1};
    case 15: return {QCoreApplication::translate("TimeSheet", "П"), -1};
    case 16: return {QCoreApplication::translate("TimeSheet", "ПР"), -1};
    case 17: return {QCoreApplication::translate("TimeSheet", "С"), -1};
    case 18: return {QCoreApplication::translate("TimeSheet", "НН"), -1};
    case 19: return {QCoreApplication::translate("TimeSheet", "НЗ"), -1};
    default: return {QCoreApplication::translate("TimeSheet", "І"), -1};
    }
}

QString FormatSheetMinutes(int minutes) {
    if (minutes % 60 == 0)
        return QString::number(minutes / 60);
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(std::abs(minutes % 60), 2, 10, QLatin1Char('0'));
}

std::pair<int, int> NightEveningMinutes(int start, int finish) {
    const auto overlap = [&](int from, int till) { return std::max(0, std::min(finish, till) - std::max(start, from)); };
    return {overlap(0, 6 * 60) + overlap(22 * 60, 24 * 60), overlap(18 * 60, 22 * 60)};
}

int RateMinutes(int hours, int minutes, double rate) {
    const int full = hours * 60 + minutes;
    if (rate >= 1 - 1e-9)
        return full;
    const double x = full * rate;
    const double fl = std::floor(x);
    const double frac = x - fl;
    if (std::abs(frac - 0.5) < 1e-9) // a half goes to the even neighbour
        return int(fl) % 2 == 0 ? int(fl) : int(fl) + 1;
    return int(std::floor(x + 0.5));
}

QString TSheetRow::DayText(int day, const QString& dayOffCaption) const {
    if (day < 1 || day > 31)
        return QString();
    const TSheetDay& d = Day[size_t(day)];
    switch (d.Kind) {
    case TSheetDayKind::Worked: return FormatSheetMinutes(d.Minutes);
    case TSheetDayKind::Absence: return d.Code;
    case TSheetDayKind::DayOff: return dayOffCaption;
    case TSheetDayKind::NotEmployed: return QStringLiteral("X");
    default: return QString();
    }
}

QString CheckSheetOptions(const TSheetOptions& o) {
    if (o.Institution.IsEmpty())
        return QCoreApplication::translate("TimeSheet", "Потрібно вибрати медичний заклад");
    if (!o.From.isValid() || !o.Till.isValid())
        return QCoreApplication::translate("TimeSheet", "Вкажіть коректний період");
    if (o.From.day() != 1)
        return QCoreApplication::translate("TimeSheet", "Період повинен починатися з 1-го числа місяця");
    if (o.Till < o.From || o.Till.month() != o.From.month() || o.Till.year() != o.From.year())
        return QCoreApplication::translate("TimeSheet", "Вкажіть коректний період");
    for (int h : {o.FullH, o.FridayH}) {
        if (h > 16)
            return QCoreApplication::translate("TimeSheet", "Велика тривалість дня");
        if (h <= 0)
            return QCoreApplication::translate("TimeSheet", "Мала тривалість дня");
    }
    if (o.FullM > 59 || o.FridayM > 59 || o.FullM < 0 || o.FridayM < 0)
        return QCoreApplication::translate("TimeSheet", "Кількість хвилин не повинна перевищувати 59");
    return QString();
}

namespace {

void sheetBindInstitution(db::Query& q, const TInstitutionKey& k) {
    q.setParam(QStringLiteral("p_dic_oblast_id"), k.Region);
    q.setParam(QStringLiteral("p_gruppa"), k.Group);
    q.setParam(QStringLiteral("p_territoriy"), k.Territory);
    q.setParam(QStringLiteral("p_nom_ustan"), k.Institution);
}

// A schedule's vacation mark without a vacation record: shown, not counted.
constexpr int kSheetNotCounted = -2;

struct TSheetAbsence {
    QDate From;
    QDate Till;
    int Kind = 0;
    bool IsVacation = false;
};

} // namespace

TTimeSheet TTimeSheet::Build(db::Database& db, const TSheetOptions& o) {
    TTimeSheet sheet;
    sheet.From = o.From;
    sheet.Till = o.Till;
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    const auto calendar = vacations::TVacationCalendar::Read(db, tr);
    {
        // the same day types as the schedules, cut to the period and the day after it
        const QList<TDayType> month = ScheduleDayTypes(calendar, o.From.year(), o.From.month());
        sheet.DayTypes = month.mid(0, o.Till.day() + 1);
    }
    const bool scheduleMode = o.ScheduleId.has_value();
    const int n = o.Till.day();

    QString sql = QStringLiteral(
        "select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, r.reg_kadr_rabota_id,"
        " sd.dic_podrazd_id, sd.prioritet, sd.nazva as subdivisionname, p.tab_nom, p.fio, p.sex,"
        " s.nazva as nazva_pos, r.dic_tip_sumis_id, r.stavka, p.dic_stan_zapisi_id, r.stan_zapisi,"
        " r.priyiom_date_off, s.reg_shtat_id");
    QString order;
    if (scheduleMode) {
        sql += QStringLiteral(
            ", rsd.report_day, rsd.start_h, rsd.start_m, rsd.finish_h, rsd.finish_m, rsd.break_h, rsd.break_m"
            " from reg_schedule rs"
            " join reg_schedule_details rsd on rsd.dic_oblast_id = rs.dic_oblast_id and rsd.gruppa = rs.gruppa"
            " and rsd.territoriy = rs.territoriy and rsd.nom_ustan = rs.nom_ustan"
            " and rsd.reg_schedule_id = rs.reg_schedule_id"
            " join reg_kadr_rabota r on r.dic_oblast_id = rsd.pd_dic_oblast_id and r.gruppa = rsd.pd_gruppa"
            " and r.territoriy = rsd.pd_territoriy and r.nom_ustan = rsd.pd_nom_ustan"
            " and r.reg_kadr_pd_id = rsd.reg_kadr_pd_id and r.reg_kadr_rabota_id = rsd.reg_kadr_rabota_id"
            " join reg_kadr_pd p on p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa"
            " and p.territoriy = r.territoriy and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id");
        order = QStringLiteral(" order by 8, 7, 19, 11, 6, 20");
    } else {
        sql += QStringLiteral(
            " from reg_kadr_pd p"
            " join reg_kadr_rabota r on r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa"
            " and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id"
            " and r.dic_tip_sumis_id < 3 and (r.stan_zapisi <> '2' or r.priyiom_date_off >= :p_from)");
        order = QStringLiteral(" order by 8, 7, 19, 11, 6");
    }
    sql += QStringLiteral(
        " left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa"
        " and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id"
        " left join dic_podrazd sd on sd.dic_oblast_id = s.dic_oblast_id and sd.gruppa = s.gruppa"
        " and sd.territoriy = s.territoriy and sd.nom_ustan = s.nom_ustan and sd.dic_podrazd_id = s.dic_podrazd_id");
    if (scheduleMode) {
        sql += QStringLiteral(" where rs.dic_oblast_id = :p_dic_oblast_id and rs.gruppa = :p_gruppa"
                              " and rs.territoriy = :p_territoriy and rs.nom_ustan = :p_nom_ustan"
                              " and rs.reg_schedule_id = :p_schedule");
    } else {
        sql += QStringLiteral(" where p.dic_oblast_id = :p_dic_oblast_id and p.gruppa = :p_gruppa"
                              " and p.territoriy = :p_territoriy and p.nom_ustan = :p_nom_ustan");
        if (!o.Statuses.isEmpty()) {
            QStringList names;
            for (int i = 0; i < o.Statuses.size(); ++i)
                names << QStringLiteral(":st%1").arg(i);
            sql += QStringLiteral(" and p.dic_stan_zapisi_id in (") + names.join(QStringLiteral(", ")) +
                   QStringLiteral(")");
        }
    }
    sql += o.AccessCondition;
    // the chosen subdivisions with those under them
    QStringList prefixes;
    if (!o.Subdivisions.isEmpty()) {
        db::Query sq(db, tr);
        sq.setSql(QStringLiteral("select prioritet from dic_podrazd where dic_oblast_id = :a and gruppa = :b"
                                 " and territoriy = :c and nom_ustan = :d and dic_podrazd_id = :e"));
        QStringList terms;
        for (int i = 0; i < o.Subdivisions.size(); ++i) {
            const auto& k = o.Subdivisions[i];
            sq.setParam(QStringLiteral("a"), k.Institution.Region);
            sq.setParam(QStringLiteral("b"), k.Institution.Group);
            sq.setParam(QStringLiteral("c"), k.Institution.Territory);
            sq.setParam(QStringLiteral("d"), k.Institution.Institution);
            sq.setParam(QStringLiteral("e"), k.Subdivision);
            const QString prio = sq.scalar().toString().trimmed();
            sq.close();
            prefixes << (prio.isEmpty() ? QStringLiteral("\\x01") : prio + QLatin1Char('.'));
            terms << QStringLiteral("(sd.dic_podrazd_id = :sub%1 or sd.prioritet starting with :pre%1)").arg(i);
        }
        sql += QStringLiteral(" and (") + terms.join(QStringLiteral(" or ")) + QStringLiteral(")");
    } else if (!scheduleMode) {
        sql += QStringLiteral(" and sd.dic_podrazd_id is not null");
    }
    sql += order;

    db::Query q(db, tr);
    q.setSql(sql);
    sheetBindInstitution(q, o.Institution);
    if (scheduleMode) {
        q.setParam(QStringLiteral("p_schedule"), *o.ScheduleId);
    } else {
        q.setParam(QStringLiteral("p_from"), o.From);
        for (int i = 0; i < o.Statuses.size(); ++i)
            q.setParam(QStringLiteral("st%1").arg(i), o.Statuses[i]);
    }
    for (int i = 0; i < o.Subdivisions.size(); ++i) {
        q.setParam(QStringLiteral("sub%1").arg(i), o.Subdivisions[i].Subdivision);
        q.setParam(QStringLiteral("pre%1").arg(i), prefixes[i]);
    }
    q.execute();
    QMap<TPostKey, int> index;
    int lastSubdivision = -1;
    bool firstRow = true;
    int number = 1;
    int subdivisions = 0;
    while (q.next()) {
        const TPostKey k = PostKeyAt(q);
        const int sub = q.value(6).toInt();
        if (firstRow || sub != lastSubdivision) {
            firstRow = false;
            lastSubdivision = sub;
            TSheetRow h;
            h.IsHeader = true;
            h.SubdivisionId = sub;
            h.Number = PriorityToDisplay(q.value(7).toString());
            h.Name = q.value(8).toString();
            sheet.Rows.append(h);
            number = 1;
            ++subdivisions;
        }
        auto it = index.find(k);
        if (it == index.end()) {
            TSheetRow r;
            r.Post = k;
            r.SubdivisionId = sub;
            r.Number = QString::number(number++);
            r.TabNumber = q.value(9).toString();
            r.Name = q.value(10).toString();
            r.Sex = q.value(11).toString() == QStringLiteral("жіноча") ? QStringLiteral("ж") : QStringLiteral("ч");
            r.PostName = q.value(12).toString();
            r.PostKind = q.value(13).toInt();
            r.Rate = q.value(14).toDouble();
            r.WorkerStatus = q.value(15).toInt();
            r.PostState = q.value(16).toString().trimmed();
            r.CloseDate = q.value(17).toDate();
            if (!scheduleMode) {
                r.FullMinutes = RateMinutes(o.FullH, o.FullM, r.Rate);
                r.FridayMinutes = RateMinutes(o.FridayH, o.FridayM, r.Rate);
            }
            sheet.Rows.append(r);
            it = index.insert(k, int(sheet.Rows.size()) - 1);
        }
        if (scheduleMode && q.value(19).isValid()) {
            const int day = q.value(19).toInt();
            if (day == 33 || day < 0 || day > n)
                continue;
            TSheetRow& r = sheet.Rows[*it];
            const int sh = q.value(20).toInt(), sm = q.value(21).toInt(), fh = q.value(22).toInt(),
                      fm = q.value(23).toInt(), bh = q.value(24).toInt(), bm = q.value(25).toInt();
            TSheetDay d;
            switch (sh) {
            case MarkVacation: // shown, counted only by a vacation record
                d.Kind = TSheetDayKind::Absence;
                d.Code = QCoreApplication::translate("TimeSheet", "В");
                d.Group = kSheetNotCounted;
                break;
            case MarkDayOff: d.Kind = TSheetDayKind::DayOff; break;
            case MarkBlank: d.Kind = TSheetDayKind::Blank; break;
            case MarkNotEmployed: d.Kind = TSheetDayKind::NotEmployed; break;
            case MarkNoData: d.Kind = TSheetDayKind::Empty; break;
            default: {
                int m = (fh * 60 + fm) - (sh * 60 + sm);
                if (fh < 24 && sh > 0)
                    m -= bh * 60 + bm;
                d.Kind = TSheetDayKind::Worked;
                d.Minutes = std::max(0, m);
                if (d.Minutes > 0)
                    std::tie(d.NightMinutes, d.EveningMinutes) = NightEveningMinutes(sh * 60 + sm, fh * 60 + fm);
            }
            }
            if (day == 0) {
                r.FullMinutes = d.Kind == TSheetDayKind::Worked ? d.Minutes : 0;
                r.FullNightMinutes = d.NightMinutes;
                r.FullEveningMinutes = d.EveningMinutes;
            } else
                r.Day[size_t(day)] = d;
        }
    }
    q.close();

    // vacations (whatever their mark: one with days left is "використано частково" and covers its
    // days all the same) and absences of the institution's workers in the period
    QMap<TWorkerKey, QList<TSheetAbsence>> absences;
    for (bool vacation : {true, false}) {
        q.setSql(vacation
                     ? QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                                      " vidp_date_from, vidp_date_to, dic_vidpustka_vid_id from reg_kadr_vidp"
                                      " where dic_oblast_id = :p_dic_oblast_id and gruppa = :p_gruppa"
                                      " and territoriy = :p_territoriy and nom_ustan = :p_nom_ustan"
                                      " and vidp_date_from <= :d2 and vidp_date_to >= :d1"
                                      " order by vidp_date_from, reg_kadr_vidp_id")
                     : QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                                      " neprac_date_from, neprac_date_to, dic_vidsutnist_id from reg_kadr_neprac"
                                      " where dic_oblast_id = :p_dic_oblast_id and gruppa = :p_gruppa"
                                      " and territoriy = :p_territoriy and nom_ustan = :p_nom_ustan"
                                      " and neprac_date_from <= :d2 and neprac_date_to >= :d1"
                                      " order by neprac_date_from, reg_kadr_neprac_id"));
        sheetBindInstitution(q, o.Institution);
        q.setParam(QStringLiteral("d1"), o.From);
        q.setParam(QStringLiteral("d2"), o.Till);
        q.execute();
        while (q.next())
            absences[WorkerKeyAt(q)].append(
                {q.value(5).toDate(), q.value(6).toDate(), q.value(7).toInt(), vacation});
        q.close();
    }
    tr.commit();

    for (auto& r : sheet.Rows) {
        if (r.IsHeader)
            continue;
        // a dismissed post: not employed after its dismissal date
        if (r.PostState == QLatin1String("2") && r.CloseDate.isValid() && r.CloseDate < o.Till) {
            const int from = r.CloseDate < o.From ? 1 : r.CloseDate.day() + 1;
            for (int d = from; d <= n; ++d)
                r.Day[size_t(d)] = {TSheetDayKind::NotEmployed, 0, QString(), -1};
        }
        for (const auto& a : absences.value(r.Post.Worker)) {
            if (r.WorkerStatus == 6 && (a.Kind == 51 || a.Kind == 74) && r.PostState != QLatin1String("3"))
                continue;
            const auto [code, group] = a.IsVacation ? VacationCode(a.Kind) : AbsenceCode(a.Kind);
            const QDate from = std::max(a.From, o.From), till = std::min(a.Till, o.Till);
            for (QDate d = from; d.isValid() && d <= till; d = d.addDays(1)) {
                const int day = d.day();
                const TDayType t = sheet.DayTypes.value(day - 1);
                const bool holiday = (t & dtHoliday) != 0;
                const bool weekend = IsCalendarDayOff(t) && !holiday;
                const bool marks = (t & dtWorkDay) || (a.IsVacation && weekend) ||
                                   (!a.IsVacation && a.Kind == 6 && (weekend || holiday));
                if (!marks || r.Day[size_t(day)].Kind == TSheetDayKind::NotEmployed)
                    continue;
                // a later row overwrites the code; the day counts once
                r.Day[size_t(day)] = {TSheetDayKind::Absence, 0, code, group};
            }
        }
        sheet.completeRow(r, scheduleMode, o);
    }
    if (subdivisions == 1 && !sheet.Rows.isEmpty() && sheet.Rows.first().IsHeader)
        sheet.Rows.removeFirst();
    return sheet;
}

void TTimeSheet::completeRow(TSheetRow& r, bool scheduleMode, const TSheetOptions& o) {
    const int n = Days();
    r.WorkedDays = 0;
    r.WorkedMinutes = 0;
    r.NightMinutes = r.EveningMinutes = r.DayOffMinutes = r.HolidayMinutes = 0;
    r.Absence = 0;
    r.Groups = {};
    for (int d = 1; d <= n; ++d) {
        TSheetDay& day = r.Day[size_t(d)];
        const TDayType t = DayTypes.value(d - 1);
        if (day.Kind == TSheetDayKind::Empty) {
            if (IsCalendarDayOff(t)) {
                day.Kind = TSheetDayKind::DayOff;
            } else {
                int m = (!scheduleMode && (t & dtFriday)) ? r.FridayMinutes : r.FullMinutes;
                if (!scheduleMode && o.TrimBeforeHoliday && (t & dtBeforeHoliday))
                    m = std::max(0, m - 60);
                day.Kind = TSheetDayKind::Worked;
                day.Minutes = m;
                if (scheduleMode) {
                    day.NightMinutes = r.FullNightMinutes;
                    day.EveningMinutes = r.FullEveningMinutes;
                }
            }
        }
        switch (day.Kind) {
        case TSheetDayKind::Worked:
            ++r.WorkedDays;
            r.WorkedMinutes += day.Minutes;
            r.NightMinutes += day.NightMinutes;
            r.EveningMinutes += day.EveningMinutes;
            if (t & dtHoliday)
                r.HolidayMinutes += day.Minutes;
            else if (IsCalendarDayOff(t))
                r.DayOffMinutes += day.Minutes;
            break;
        case TSheetDayKind::Absence:
            if (day.Group == kSheetNotCounted)
                break;
            ++r.Absence;
            if (day.Group >= 0)
                ++r.Groups[size_t(day.Group)];
            break;
        default: break;
        }
    }
}

} // namespace vc::schedules

#include "vacations/PlannedLists.h"

#include "core/data/SqlText.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/rules/Dates.h"

#include <QRegularExpression>

#include <cmath>

namespace vc::vacations {

namespace {

int monthNumber(const QDate& date, const QDate& periodStart) {
    return (date.year() - periodStart.year()) * 12 + date.month() - periodStart.month() + 1;
}

QDate listedStoredDate(const QVariant& v) {
    const QDate d = v.toDate();
    return d.isValid() && d != QDate(1899, 12, 30) ? d : QDate();
}

void addHalves(TPlannedListRow& into, const TPlannedListRow& from) {
    for (auto it = from.halves.cbegin(); it != from.halves.cend(); ++it)
        into.halves[it.key()] += std::abs(it.value());
    into.vacationCount += std::abs(from.vacationCount);
    into.generalCount += from.generalCount;
}

QList<TPlannedListRow> withHeadings(const QList<TPlannedVacation>& parts,
                                    const std::function<void(QList<TPlannedListRow>&, const TPlannedVacation&, bool)>& add) {
    QList<TPlannedListRow> out;
    int subdivisions = 0;
    bool first = true;
    int previous = 0;
    for (const TPlannedVacation& v : parts) {
        const bool newSubdivision = first || v.subdivisionId != previous;
        if (newSubdivision) {
            TPlannedListRow h;
            h.header = true;
            h.subdivisionId = v.subdivisionId;
            h.priority = v.priority;
            h.name = PriorityToDisplay(v.priority) + QStringLiteral(". ") + v.subdivisionName;
            out << h;
            ++subdivisions;
            first = false;
            previous = v.subdivisionId;
        }
        add(out, v, newSubdivision);
    }
    if (subdivisions == 1)
        out.removeFirst();
    return out;
}

} // namespace

int HalfMonthCode(const QDate& date, const QDate& periodStart, int rounding, bool isStart) {
    const int k = monthNumber(date, periodStart);
    const int d = date.day();
    const int t = rounding;
    if (isStart) {
        if (d + t > date.daysInMonth())
            return (k + 1) * 10 + 1;
        if (d + t > (date.month() == 2 ? 14 : 15))
            return k * 10 + 2;
        return k * 10 + 1;
    }
    if (t >= d)
        return (k - 1) * 10 + 2;
    if (d - t > 15)
        return k * 10 + 2;
    return k * 10 + 1;
}

int NextHalf(int code) { return code % 10 == 1 ? code + 1 : (code / 10 + 1) * 10 + 1; }

QList<int> VacationHalves(const TPlannedVacation& v, const QDate& periodStart, int rounding) {
    const QDate s = v.transferFrom.isValid() ? v.transferFrom : v.dateFrom;
    QDate e = v.transferFrom.isValid() ? v.transferTill : v.dateTill;
    QList<int> out;
    if (!s.isValid())
        return out;
    int firstCode = 0, lastCode = 0;
    const bool monthPart = v.scheduleKind == 0 && e.isValid() && v.days <= 32 &&
                           (s.year() != e.year() || s.month() != e.month());
    if (monthPart) {
        firstCode = NextHalf(HalfMonthCode(s, periodStart, rounding, true));
        lastCode = NextHalf(firstCode);
    } else {
        if (!e.isValid() || e == s)
            e = s.addDays(v.days);
        firstCode = HalfMonthCode(s, periodStart, rounding, true);
        lastCode = HalfMonthCode(e, periodStart, rounding, false);
    }
    for (int c = firstCode; c <= lastCode; c = NextHalf(c))
        if (c >= FirstHalfCode && c <= LastHalfCode)
            out << c;
    return out;
}

QList<TPlannedListRow> BuildWorkerList(const QList<TPlannedVacation>& parts, const QDate& periodStart, int rounding,
                                       bool byDates) {
    int number = 0;
    QList<TPlannedListRow> out = withHeadings(parts, [&](QList<TPlannedListRow>& rows, const TPlannedVacation& v, bool newSub) {
        if (newSub)
            number = 0;
        TPlannedListRow* row = nullptr;
        if (!newSub && !rows.isEmpty() && !rows.last().header && rows.last().worker == v.worker) {
            row = &rows.last(); // a further part of the same worker
        } else {
            TPlannedListRow r;
            r.number = ++number;
            r.worker = v.worker;
            r.subdivisionId = v.subdivisionId;
            r.priority = v.priority;
            r.tabNumber = v.tabNumber;
            r.tabDigits = v.tabDigits;
            r.sex = v.sex;
            r.name = v.name;
            r.postName = v.postName;
            r.days = v.days;
            r.dateFrom = v.transferFrom.isValid() ? v.transferFrom : v.dateFrom;
            r.dateTill = v.transferFrom.isValid() ? v.transferTill : v.dateTill;
            r.scheduleYear = v.scheduleYear;
            rows << r;
            row = &rows.last();
        }
        for (int c : VacationHalves(v, periodStart, rounding))
            row->halves[c] = -1;
    });
    if (!byDates)
        AddTotals(out);
    return out;
}

QList<TPlannedListRow> BuildTypeList(const QList<TPlannedVacation>& parts, const QDate& periodStart, int rounding,
                                     const std::function<int(int, int)>& workers) {
    // the parts of one subdivision and type together
    QList<TPlannedVacation> sorted = parts;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TPlannedVacation& a, const TPlannedVacation& b) {
        if (a.priority != b.priority)
            return a.priority < b.priority;
        if (a.subdivisionId != b.subdivisionId)
            return a.subdivisionId < b.subdivisionId;
        return a.medTypeName < b.medTypeName;
    });
    int number = 0;
    QList<TPlannedListRow> out = withHeadings(sorted, [&](QList<TPlannedListRow>& rows, const TPlannedVacation& v, bool newSub) {
        if (newSub)
            number = 0;
        if (newSub || rows.isEmpty() || rows.last().header || rows.last().name != v.medTypeName) {
            TPlannedListRow r;
            r.number = ++number;
            r.name = v.medTypeName;
            r.medTypeId = v.medTypeId;
            r.subdivisionId = v.subdivisionId;
            r.priority = v.priority;
            r.vacationCount = 1;
            r.generalCount = workers ? workers(v.subdivisionId, v.medTypeId) : 0;
            rows << r;
        } else {
            ++rows.last().vacationCount;
        }
        for (int c : VacationHalves(v, periodStart, rounding))
            ++rows.last().halves[c];
    });
    AddTotals(out);
    return out;
}

void AddTotals(QList<TPlannedListRow>& rows) {
    if (rows.isEmpty())
        return;
    // each heading: the rows under it
    TPlannedListRow* heading = nullptr;
    QList<int> headings;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].header) {
            heading = &rows[i];
            headings << i;
            continue;
        }
        if (heading)
            addHalves(*heading, rows[i]);
    }
    TPlannedListRow total;
    total.header = true;
    total.total = true;
    total.name = QStringLiteral("Всього");
    if (headings.isEmpty()) {
        for (const TPlannedListRow& r : rows)
            addHalves(total, r);
        rows << total;
        return;
    }
    // nested headings into their parents, from the deepest up; the others into the total
    QList<int> order = headings;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return rows[a].priority.size() > rows[b].priority.size(); });
    for (int i : order) {
        const QString p = rows[i].priority;
        int parent = -1;
        if (p.size() > 4)
            for (int j : headings)
                if (rows[j].priority == p.left(p.size() - 4))
                    parent = j;
        addHalves(parent >= 0 ? rows[parent] : total, rows[i]);
    }
    rows << total;
}

QString HalfText(int value, bool percent, int generalCount) {
    if (value == -1)
        return QStringLiteral("+");
    if (value <= 0)
        return QString();
    if (!percent)
        return QString::number(value);
    if (generalCount < 1)
        return QString();
    return QString::number(int(std::lround(value * 100.0 / generalCount)));
}

QString NoticeText(const QString& fullName, int year, int days, const QDate& from, const QDate& till) {
    const QString word = GetDaysWord(QString::number(days));
    const QString kind = word == QStringLiteral("день") ? QStringLiteral("календарний ") : QStringLiteral("календарних ");
    return QStringLiteral("%1 повідомляємо, що згідно із Ст.79 КзПП України та з графіком відпусток на %2 рік вам буде "
                          "надано щорічну основну відпустку тривалістю %3 %4%5 з %6 по %7")
        .arg(fullName.trimmed())
        .arg(year)
        .arg(days)
        .arg(kind, word, from.toString(QStringLiteral("dd.MM.yyyy")), till.toString(QStringLiteral("dd.MM.yyyy")));
}

QString NoticeDate(const QDate& date) {
    return QStringLiteral("\"%1\" %2 %3").arg(date.day()).arg(GetMonthNameGenitive(date.month())).arg(date.year());
}

QList<TPlannedVacation> ReadPlannedVacations(db::Database& db, db::Transaction& tr, const TInstitutionKey& inst,
                                             int subdivisionId, const QDate& from, const QDate& till, bool startInPeriod,
                                             const QList<int>& statuses) {
    QString sql = QStringLiteral(
        "select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, sd.dic_podrazd_id, sd.prioritet, "
        "sd.nazva, p.tab_nom, p.fio, p.sex, r.nazva_pos_shtat, m.dic_med_prac_id, m.nazva, rsd.days, rsd.date_from, "
        "rsd.date_till, rsd.transfer_date_from, rsd.transfer_date_till, rs.reg_vacation_type, rs.report_year "
        "from reg_vacation rs join reg_vacation_details rsd on rsd.dic_oblast_id = rs.dic_oblast_id and rsd.gruppa = rs.gruppa "
        "and rsd.territoriy = rs.territoriy and rsd.nom_ustan = rs.nom_ustan and rsd.reg_vacation_id = rs.reg_vacation_id "
        "join reg_kadr_rabota r on r.dic_oblast_id = rsd.pd_dic_oblast_id and r.gruppa = rsd.pd_gruppa "
        "and r.territoriy = rsd.pd_territoriy and r.nom_ustan = rsd.pd_nom_ustan and r.reg_kadr_pd_id = rsd.reg_kadr_pd_id "
        "and r.reg_kadr_rabota_id = rsd.reg_kadr_rabota_id and r.noviy = 'так' "
        "join reg_kadr_pd p on p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa and p.territoriy = r.territoriy "
        "and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id "
        "join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa "
        "and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
        "join dic_podrazd sd on sd.dic_oblast_id = s.dic_oblast_id and sd.gruppa = s.gruppa and sd.territoriy = s.territoriy "
        "and sd.nom_ustan = s.nom_ustan and sd.dic_podrazd_id = s.dic_podrazd_id "
        "left join dic_med_prac m on m.dic_med_prac_id = p.dic_med_prac_id2 "
        "where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u");
    if (startInPeriod)
        sql += QStringLiteral(
            " and (((rsd.transfer_date_from is null) and (rsd.date_from between :f and :e)) or "
            "((rsd.transfer_date_from is not null) and (rsd.transfer_date_from between :f and :e)))");
    else
        sql += QStringLiteral(
            " and (((rsd.transfer_date_from is null) and ((rsd.date_from between :f and :e) or (rsd.date_till between :f and :e))) "
            "or ((rsd.transfer_date_from is not null) and ((rsd.transfer_date_from between :f and :e) or "
            "(rsd.transfer_date_till between :f and :e))))");
    if (subdivisionId > 0)
        sql += QStringLiteral(
            " and (sd.dic_podrazd_id = :sub or sd.prioritet like (select d.prioritet || '.%' from dic_podrazd d "
            "where d.dic_oblast_id = :r and d.gruppa = :g and d.territoriy = :t and d.nom_ustan = :u and d.dic_podrazd_id = :sub))");
    // the workers of the statuses chosen
    QStringList statusNames;
    for (int i = 0; i < statuses.size(); ++i)
        statusNames << QStringLiteral(":st%1").arg(i);
    if (!statuses.isEmpty())
        sql += QStringLiteral(" and p.dic_stan_zapisi_id in (") + statusNames.join(QStringLiteral(", ")) + QLatin1Char(')');
    sql += QStringLiteral(" order by sd.prioritet, sd.dic_podrazd_id, p.fio, p.reg_kadr_pd_id, rsd.date_from");
    db::Query q(db, tr);
    q.setSql(sql);
    for (int i = 0; i < statuses.size(); ++i)
        q.setParam(QStringLiteral("st%1").arg(i), statuses[i]);
    BindInstitutionKey(q, inst);
    q.setParam(QStringLiteral("f"), from);
    q.setParam(QStringLiteral("e"), till);
    if (subdivisionId > 0)
        q.setParam(QStringLiteral("sub"), subdivisionId);
    q.execute();
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QList<TPlannedVacation> out;
    while (q.next()) {
        TPlannedVacation v;
        v.worker = {{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()}, q.value(4).toInt()};
        v.subdivisionId = q.value(5).toInt();
        v.priority = q.value(6).toString();
        v.subdivisionName = q.value(7).toString();
        v.tabNumber = q.value(8).toString().trimmed();
        const auto m = digits.match(v.tabNumber);
        v.tabDigits = m.hasMatch() ? m.captured().left(9).toInt() : 0;
        v.name = q.value(9).toString().trimmed();
        v.sex = q.value(10).toString().trimmed().startsWith(QStringLiteral("ж"), Qt::CaseInsensitive) ? QStringLiteral("ж")
                                                                                                     : QStringLiteral("ч");
        v.postName = q.value(11).toString();
        v.medTypeId = q.value(12).toInt();
        v.medTypeName = q.value(13).toString();
        v.days = q.value(14).toInt();
        v.dateFrom = listedStoredDate(q.value(15));
        v.dateTill = listedStoredDate(q.value(16));
        v.transferFrom = listedStoredDate(q.value(17));
        v.transferTill = listedStoredDate(q.value(18));
        v.scheduleKind = q.value(19).toInt();
        v.scheduleYear = q.value(20).toInt();
        out << v;
    }
    q.close();
    return out;
}

int WorkersOfType(db::Database& db, db::Transaction& tr, const TInstitutionKey& inst, int subdivisionId, int medTypeId) {
    db::Query q(db, tr);
    const auto v = q.firstValue(
        QStringLiteral("select count(distinct p.reg_kadr_pd_id) from reg_kadr_pd p join reg_kadr_rabota r "
                       "on r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa and r.territoriy = p.territoriy "
                       "and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id and r.dic_tip_sumis_id < 3 "
                       "and r.stan_zapisi <> '2' join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id "
                       "and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan "
                       "and s.reg_shtat_id = r.reg_shtat_id where s.dic_oblast_id = :r and s.gruppa = :g "
                       "and s.territoriy = :t and s.nom_ustan = :u and s.dic_podrazd_id = :sub "
                       "and coalesce(p.dic_med_prac_id2, 0) = :m"),
        InstitutionKeyMap(inst, {{QStringLiteral("sub"), subdivisionId}, {QStringLiteral("m"), medTypeId}}));
    return v ? v->toInt() : 0;
}

} // namespace vc::vacations

#include "office/engine/Templates.h"
#include "office/export/ChosenSpreadsheet.h"
#include "office/export/SuiteChoice.h"
#include "office/office/OfficeExport.h"
#include "office/office/OpenOffice.h"
#include "office/office/Word.h"

namespace vc::vacations {

bool WriteVacationNotices(IOfficeTextDocumentExport& doc, const TNoticeHead& head, const QStringList& lines) {
    if (!doc.CreateDocumentFromTemplate(output::dotTemplate(QStringLiteral("vidpustka.dot"))))
        return false;
    const TOpenFS plain;
    bool ok = doc.ReplaceBookmark(QStringLiteral("zaklad"), head.institution, 10, plain);
    ok = doc.ReplaceBookmark(QStringLiteral("message"), lines.join(QLatin1Char('\n')), 10, plain) && ok;
    if (!head.subdivisions.trimmed().isEmpty())
        ok = doc.ReplaceBookmark(QStringLiteral("subdivision"), head.subdivisions, 10, plain) && ok;
    ok = doc.ReplaceBookmark(QStringLiteral("date"), NoticeDate(head.date.isValid() ? head.date : QDate::currentDate()), 10,
                             plain) &&
         ok;
    ok = doc.ReplaceBookmark(QStringLiteral("worker"), head.personnelHead, 10, plain) && ok;
    return ok;
}

bool PrintVacationNotices(const TNoticeHead& head, const QStringList& lines) {
    const int suite = ChooseTextApplication();
    if (suite == 2) {
        TWord doc;
        return WriteVacationNotices(doc, head, lines) && doc.DocumentVisible();
    }
    if (suite == 1) {
        TOpenOffice doc;
        return WriteVacationNotices(doc, head, lines) && doc.DocumentVisible();
    }
    return false;
}

QStringList NoticeLines(const QList<TPlannedListRow>& rows, const std::function<QString(const TWorkerKey&)>& fullName) {
    QStringList out;
    for (const TPlannedListRow& r : rows) {
        if (r.header || r.worker.Worker <= 0 || !r.dateFrom.isValid())
            continue;
        QString name = fullName ? fullName(r.worker) : QString();
        if (name.trimmed().isEmpty())
            name = r.name;
        out << NoticeText(name, r.scheduleYear, r.days, r.dateFrom, r.dateTill);
    }
    return out;
}

} // namespace vc::vacations

#include "office/office/Excel.h"
#include "vacations/VacationPlan.h"

namespace vc::vacations {

namespace {

QString blankIfEmpty(const QString& s) {
    const QString t = s.trimmed();
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

// The first and last columns of a list row: the fixed columns and the months shown, or the dates.
int listWidth(TPlannedListKind kind, int months) { return kind == TPlannedListKind::WorkersByDates ? 6 : 4 + 2 * months; }

} // namespace

int ShownMonths(const QDate& from, const QDate& till) {
    if (!from.isValid() || !till.isValid())
        return 0;
    const QDate first(from.year(), from.month(), 1);
    int n = 0;
    while (n < 13 && first.addMonths(n) <= till)
        ++n;
    return n;
}

QString ListPeriodText(const QDate& from, const QDate& till) {
    const auto month = [](const QDate& d) {
        return d.isValid() ? MonthName(d.month()).toLower() + QLatin1Char(' ') + QString::number(d.year()) : QString();
    };
    return month(from) + QStringLiteral(" - ") + month(till);
}

bool WritePlannedList(IOfficeSpreadSheetDocumentExport& doc, TPlannedListKind kind, const TPlannedListHead& head,
                      const QList<TPlannedListRow>& rows) {
    const QString name = kind == TPlannedListKind::Types            ? QStringLiteral("vacation_list_mt.xlt")
                         : kind == TPlannedListKind::WorkersByDates ? QStringLiteral("vacation_list_p_date.xlt")
                                                                    : QStringLiteral("vacation_list.xlt");
    if (!doc.CreateDocumentFromTemplate(output::dotTemplate(name)))
        return false;
    constexpr int first = 8;
    const bool byDates = kind == TPlannedListKind::WorkersByDates;
    const bool workers = kind != TPlannedListKind::Types;
    const int months = byDates ? 0 : ShownMonths(head.periodFrom, head.periodTill);
    const int width = listWidth(kind, months);
    bool ok = true;
    if (!byDates) {
        // the month names; the columns of the months not shown go, the name column widens
        const QDate start(head.periodFrom.year(), head.periodFrom.month(), 1);
        for (int m = 0; m < months; ++m)
            ok = doc.InsertIntoCell(4 + 2 * m, 6, MonthName(start.addMonths(m).month())) && ok;
        if (months < 13) {
            ok = doc.DeleteColumn(4 + 2 * months, 2 * (13 - months)) && ok;
            TOpenOfficeCF wide;
            wide.setIsWidth(true);
            wide.setWidth((workers ? 41.0 : 34.86) + 6.0 * (13 - months));
            doc.FormatRange(3, 0, 3, 0, wide);
        }
    }
    const int n = int(rows.size());
    if (n > 1) {
        ok = doc.InsertRow(first + 1, n - 1) && ok;
        for (int r = 1; r < n; ++r)
            ok = doc.CopyRange(0, first, width - 1, first, 0, first + r) && ok;
    }
    ok = doc.InsertIntoCell(0, 1, QStringLiteral("Назва організації: ") + head.institution) && ok;
    if (!head.subdivisions.trimmed().isEmpty())
        ok = doc.InsertIntoCell(0, 2, QStringLiteral("Назва підрозділу: ") + head.subdivisions) && ok;
    ok = doc.InsertIntoCell(0, 3, QStringLiteral("Період звіту: ") + ListPeriodText(head.periodFrom, head.periodTill)) && ok;
    if (n > 0) {
        VariantArray2D values(n, width);
        for (int i = 0; i < n; ++i) {
            const TPlannedListRow& r = rows[i];
            values.set(i, 0, r.header ? QVariant(QStringLiteral(" ")) : QVariant(r.number));
            if (workers) {
                values.set(i, 1, blankIfEmpty(r.header ? QString() : r.tabNumber));
                values.set(i, 2, blankIfEmpty(r.header ? QString() : r.sex));
                values.set(i, 3, blankIfEmpty(r.header ? QString() : r.name.trimmed() + QStringLiteral(", ") + r.postName.trimmed()));
            } else {
                values.set(i, 1, blankIfEmpty(r.header ? QString() : r.name));
                values.set(i, 2, r.generalCount > 0 ? QVariant(r.generalCount) : QVariant(QStringLiteral(" ")));
                values.set(i, 3, blankIfEmpty(HalfText(r.vacationCount, head.percent, r.generalCount)));
            }
            if (byDates) {
                values.set(i, 4, r.dateFrom.isValid() && !r.header ? QVariant(r.dateFrom) : QVariant(QStringLiteral(" ")));
                values.set(i, 5, r.dateTill.isValid() && !r.header ? QVariant(r.dateTill) : QVariant(QStringLiteral(" ")));
            } else {
                for (int c = 0; c < 2 * months; ++c) {
                    const int code = (c / 2 + 1) * 10 + c % 2 + 1;
                    values.set(i, 4 + c, blankIfEmpty(HalfText(r.halves.value(code), head.percent, r.generalCount)));
                }
            }
        }
        QVariant v = toVariant(values);
        ok = doc.FillRange(0, first, v) && ok;
    }
    // the headings and the total: the name across the first columns, bold, the figures bold on the right
    const int nameEnd = workers ? 3 : 1;
    for (int i = 0; i < n; ++i) {
        if (!rows[i].header)
            continue;
        const int r = first + i;
        ok = doc.ClearRange(0, r, nameEnd, r) && ok;
        ok = doc.MergeRange(0, r, nameEnd, r) && ok;
        ok = doc.InsertIntoCell(0, r, rows[i].name) && ok;
        TOpenOfficeCF boldLeft(TOpenFS{} << ofsBold);
        boldLeft.setIsHorAlignment(true);
        boldLeft.setHorAlignment(ohaLeft);
        doc.FormatRange(0, r, nameEnd, r, boldLeft);
        if (nameEnd + 1 <= width - 1) {
            TOpenOfficeCF boldRight(TOpenFS{} << ofsBold);
            boldRight.setIsHorAlignment(true);
            boldRight.setHorAlignment(ohaRight);
            doc.FormatRange(nameEnd + 1, r, width - 1, r, boldRight);
        }
        doc.SetBorder(0, r, width - 1, r, TOpenBS{} << obsLeft << obsTop << obsRight << obsBottom << obsInsideVertical);
    }
    return ok;
}

bool PrintPlannedList(TPlannedListKind kind, const TPlannedListHead& head, const QList<TPlannedListRow>& rows) {
    return PrintToChosenSpreadsheet([&](auto& doc) { return WritePlannedList(doc, kind, head, rows); });
}

} // namespace vc::vacations

#include "reports/lists/IncapacityReport.h"

#include "core/data/SqlText.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/KeyParams.h"
#include "core/log/Log.h"
#include "core/rules/Dates.h"
#include "core/rules/WaitWindow.h"
#include "office/engine/WaitWindow.h"
#include "reports/output/ReportExport.h"
#include "reports/output/ReportQuery.h"

#include <QCoreApplication>
#include <QMap>

namespace vc::lists {

namespace {

const QString kWorkerJoin = QStringLiteral(
    "%1.dic_oblast_id = p.dic_oblast_id and %1.gruppa = p.gruppa and %1.territoriy = p.territoriy and "
    "%1.nom_ustan = p.nom_ustan and %1.reg_kadr_pd_id = p.reg_kadr_pd_id");


void addIdList(QString& where, QVariantMap& params, const QString& column, const QString& prefix, const QList<int>& ids)
{
    if (ids.isEmpty())
        return;
    QStringList names;
    for (int i = 0; i < ids.size(); ++i) {
        const QString n = prefix + QString::number(i);
        names << QLatin1Char(':') + n;
        params.insert(n, ids[i]);
    }
    where += QStringLiteral(" and %1 in (%2)").arg(column, names.join(QStringLiteral(", ")));
}

void addDate(QString& where, QVariantMap& params, const QString& term, const QString& name, const QDate& d)
{
    if (!d.isValid())
        return;
    where += QStringLiteral(" and ") + term + QStringLiteral(" :") + name;
    params.insert(name, d);
}

} // namespace

QString IncapacityInstitutionHeader(const QString& name) { return QCoreApplication::translate("vc::lists::IncapacityReport", "  Заклад: ") + name; }
QString IncapacityStaffTypeHeader(const QString& name)
{
    return QCoreApplication::translate("vc::lists::IncapacityReport", "Тип мед.персоналу: ") + name;
}
QString IncapacitySubdivisionHeader(const QString& name) { return QCoreApplication::translate("vc::lists::IncapacityReport", "    Підрозділ: ") + name; }

TWorkingPeriod WorkingPeriodOf(db::Database& database, const TWorkerKey& worker, const QDate& today, bool twoPeriods)
{
    TWorkingPeriod p;
    const QVariantMap key = InstitutionKeyMap(worker.Institution, {{QStringLiteral("w"), worker.Worker}});
    const QString workerWhere = QStringLiteral(" dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u "
                                               "and reg_kadr_pd_id = :w ");
    const int years = twoPeriods ? 2 : 1;
    db::RunInTransaction(database, [&](db::Transaction& tr) {
        db::Query q(database, tr);
        reports::RunSelect(q,
                           QStringLiteral("select first 2 period_date_from, period_date_to, ostal_dni from reg_kadr_vidp where "
                                          "dic_vidpustka_vid_id = 1 and") +
                               workerWhere + QStringLiteral("order by vidp_date_to desc"),
                           key);
        if (!q.next()) {
            q.close();
            db::Query h(database, tr);
            reports::RunSelect(h, QStringLiteral("select prin_date from reg_kadr_pd where") + workerWhere, key);
            const QDate hired = h.next() ? h.value(0).toDate() : QDate();
            QDate start;
            if (!hired.isValid()) {
                start = QDate(today.year(), today.month(), 1).addYears(-years);
            } else {
                const int year = today.year() - years;
                start = QDate(year, hired.month(), hired.day());
                if (!start.isValid()) // 29 February in a common year
                    start = QDate(year, hired.month(), QDate(year, hired.month(), 1).daysInMonth());
            }
            p.first = start;
            p.last = start.addYears(years).addDays(-1);
        } else {
            const QDate from = q.value(0).toDate(), to = q.value(1).toDate();
            const int left = q.value(2).toInt();
            if (left <= 0) {
                p.first = to.addDays(1);
                p.last = p.first.addYears(1).addDays(-1);
                if (twoPeriods)
                    p.first = from;
            } else {
                p.first = from;
                p.last = to;
                if (twoPeriods) {
                    const QDate before = q.next() ? q.value(0).toDate() : QDate();
                    p.first = before.isValid() ? before : p.first.addYears(-1);
                }
            }
        }
    }, db::TransactionParams::readOnly());
    if (p.last.isValid() && today.isValid() && p.last > today)
        p.last = today;
    return p;
}

QList<TIncapacityRow> BuildIncapacityReport(db::Database& database, const TIncapacityConditions& c, bool* cancelled)
{
    if (cancelled)
        *cancelled = false;
    QVariantMap params;
    QString where = ScopeCondition(c.scope, QStringLiteral("p"), params);
    if (c.variant == 2)
        addIdList(where, params, QStringLiteral("np.dic_vidsutnist_id"), QStringLiteral("reason"),
                  {kSickLeaveReason, kSickLeaveDocumentReason});
    else
        addIdList(where, params, QStringLiteral("np.dic_vidsutnist_id"), QStringLiteral("reason"), c.reasons);
    const bool periodMode = c.period != TIncapacityPeriod::ReportDates;
    if (!periodMode) {
        addDate(where, params, QStringLiteral("np.neprac_date_from >="), QStringLiteral("first_from"), c.firstFrom);
        addDate(where, params, QStringLiteral("np.neprac_date_from <="), QStringLiteral("first_to"), c.firstTo);
        addDate(where, params, QStringLiteral("np.neprac_date_to >="), QStringLiteral("last_from"), c.lastFrom);
        addDate(where, params, QStringLiteral("np.neprac_date_to <="), QStringLiteral("last_to"), c.lastTo);
    }
    if (c.variant == 2) {
        // the entry date is a moment: its day counts whole
        if (c.entryFrom.isValid()) {
            where += QStringLiteral(" and np.docdate >= :entry_from");
            params.insert(QStringLiteral("entry_from"), c.entryFrom.startOfDay());
        }
        if (c.entryTo.isValid()) {
            where += QStringLiteral(" and np.docdate < :entry_to");
            params.insert(QStringLiteral("entry_to"), c.entryTo.addDays(1).startOfDay());
        }
    }
    if (!c.funding.isEmpty()) {
        where += QStringLiteral(" and s.shtat_bud_hoz = :funding");
        params.insert(QStringLiteral("funding"), c.funding);
    }
    addIdList(where, params, QStringLiteral("p.dic_stan_zapisi_id"), QStringLiteral("status"), c.statuses);
    addIdList(where, params, QStringLiteral("p.dic_med_prac_id2"), QStringLiteral("staff_type"), c.staffTypes);
    if (c.subdivision > 0) {
        // the subdivision and every one nested under it (their codes continue its code)
        where += QStringLiteral(" and (sd.dic_podrazd_id = :subdivision or sd.prioritet starting with :subdivision_code)");
        params.insert(QStringLiteral("subdivision"), c.subdivision);
        params.insert(QStringLiteral("subdivision_code"), c.subdivisionPriority + QLatin1Char('.'));
    }

    const bool detailed = c.detailed || c.variant == 2;
    QString order = QStringLiteral(" order by p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan");
    if (c.bySubdivision)
        order += QStringLiteral(", sd.prioritet, sd.dic_podrazd_id");
    if (c.byStaffType)
        order += QStringLiteral(", p.dic_med_prac_id2");
    order += QStringLiteral(", p.fio, p.reg_kadr_pd_id");
    if (!detailed && c.byReason)
        order += QStringLiteral(", v.nazva, np.dic_vidsutnist_id");
    order += QStringLiteral(", np.neprac_date_from, np.reg_kadr_neprac_id");

    const QString sql =
        QStringLiteral(
            "select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, p.tab_nom, p.prizvische, "
            "p.imya, p.pobatkovi, s.nazva, sd.dic_podrazd_id, sd.prioritet, sd.nazva, np.dic_vidsutnist_id, v.nazva, "
            "np.neprac_dni, np.work_days, np.neprac_date_from, np.neprac_date_to, np.docnumber, np.docdate, u.povna_nazva, "
            "p.dic_med_prac_id2, mp.nazva "
            "from reg_kadr_pd p join reg_kadr_neprac np on (") +
        kWorkerJoin.arg(QStringLiteral("np")) +
        QStringLiteral(") left join dic_vidsutnist v on (np.dic_vidsutnist_id = v.dic_vidsutnist_id) "
                       "left join dic_med_prac mp on (p.dic_med_prac_id2 = mp.dic_med_prac_id) "
                       "left join reg_ustan u on (u.dic_oblast_id = p.dic_oblast_id and u.gruppa = p.gruppa and "
                       "u.territoriy = p.territoriy and u.nom_ustan = p.nom_ustan) "
                       "left join reg_kadr_rabota r on (") +
        kWorkerJoin.arg(QStringLiteral("r")) +
        QStringLiteral(" and r.reg_kadr_rabota_id = (select min(r2.reg_kadr_rabota_id) from reg_kadr_rabota r2 where ") +
        kWorkerJoin.arg(QStringLiteral("r2")) +
        QStringLiteral(" and r2.noviy = 'так' and r2.stan_zapisi <> '2')) "
                       "left join reg_shtat s on (r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa and "
                       "r.org_territoriy = s.territoriy and r.org_nom_ustan = s.nom_ustan and r.reg_shtat_id = s.reg_shtat_id) "
                       "left join dic_podrazd sd on (s.dic_oblast_id = sd.dic_oblast_id and s.gruppa = sd.gruppa and "
                       "s.territoriy = sd.territoriy and s.nom_ustan = sd.nom_ustan and s.dic_podrazd_id = sd.dic_podrazd_id) "
                       "where 1 = 1") +
        where + order;

    struct Line {
        TIncapacityRow row;
        QString institutionName;
        int subdivision = 0;
        QString priority, subdivisionName;
        int reasonId = 0;
        int staffType = 0;
        QString staffTypeName;
    };
    QList<Line> lines;
    QMap<TWorkerKey, TWorkingPeriod> periods;
    reports::ReadEachRow(database, sql, params, [&](const db::Query& q) {
        Line l;
        TIncapacityRow& r = l.row;
        r.worker = {{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()}, q.value(4).toInt()};
        r.tabNumber = q.value(5).toString();
        r.name = q.value(6).toString() + QLatin1Char(' ') + q.value(7).toString() + QLatin1Char(' ') + q.value(8).toString();
        r.postname = q.value(9).toString();
        l.subdivision = q.value(10).toInt();
        l.priority = q.value(11).toString();
        l.subdivisionName = q.value(12).toString();
        l.reasonId = q.value(13).toInt();
        r.reason = q.value(14).toString();
        if (detailed && l.reasonId == kSickLeaveDocumentReason && q.value(19).isValid())
            r.reason += QStringLiteral(" (") + q.value(19).toString() + QLatin1Char(')');
        r.days = q.value(15).toInt();
        r.workDays = q.value(16).toInt();
        if (detailed) {
            r.begin = q.value(17).toDate();
            r.end = q.value(18).toDate();
        }
        if (c.variant == 2) {
            r.docNumber = q.value(19).toString();
            r.docDate = q.value(20).toDateTime();
        }
        if (periodMode) {
            // only the absences inside the worker's working period; without the detailed view
            // the row shows the period
            auto known = periods.constFind(r.worker);
            if (known == periods.constEnd())
                known = periods.insert(r.worker, WorkingPeriodOf(database, r.worker, c.workingDate,
                                                                 c.period == TIncapacityPeriod::TwoWorkingPeriods));
            const QDate from = q.value(17).toDate(), to = q.value(18).toDate();
            if (!from.isValid() || !to.isValid() || from < known->first || to > known->last)
                return;
            if (!detailed) {
                r.begin = known->first;
                r.end = known->last;
            }
        }
        l.institutionName = q.value(21).toString().trimmed();
        l.staffType = q.value(22).toInt();
        l.staffTypeName = q.value(23).toString().trimmed();
        // rows of one worker (and reason) come together: without the detailed view they add up
        if (!detailed && !lines.isEmpty()) {
            Line& last = lines.last();
            if (last.row.worker == r.worker && (!c.byReason || last.reasonId == l.reasonId)) {
                last.row.days += r.days;
                last.row.workDays += r.workDays;
                return;
            }
        }
        if (!detailed && !c.byReason)
            r.reason.clear();
        lines << l;
    });

    QList<TIncapacityRow> rows;
    TInstitutionKey institution{0, 0, 0, 0};
    bool firstRow = true;
    int subdivision = -1;
    int staffType = -1;
    int number = 1;
    const auto header = [&](const QString& nomPP, const QString& text) {
        TIncapacityRow h;
        h.style = 1;
        h.nomPP = nomPP;
        h.name = text;
        h.recId = int(rows.size());
        h.worker = {{0, 0, 0, 0}, 0};
        rows << h;
    };
    IWaitWindow* wait = WaitWindow();
    if (wait && wait->isShowing()) {
        wait->setProgressCount(4);
        wait->setProgressParams(1, 0, int(lines.size()));
    }
    for (Line& l : lines) {
        if (wait && wait->isShowing()) {
            wait->incProgress(1, 1);
            if (wait->isCancel()) {
                if (cancelled)
                    *cancelled = true;
                return {};
            }
        }
        if (c.minDays > 0 && (l.row.days < c.minDays || (c.minAlsoWorkDays && l.row.workDays < c.minDays)))
            continue;
        if (c.scope.Institution == -1 && (firstRow || l.row.worker.Institution != institution)) {
            header(QString(), IncapacityInstitutionHeader(l.institutionName));
            number = 1;
            subdivision = -1;
            staffType = -1;
        }
        if (c.bySubdivision && (firstRow || l.subdivision != subdivision || l.row.worker.Institution != institution)) {
            header(PriorityToDisplay(l.priority).left(8), IncapacitySubdivisionHeader(l.subdivisionName));
            if (c.numberBySubdivision)
                number = 1;
            staffType = -1;
        }
        if (c.byStaffType && l.staffType != staffType)
            header(QString(), IncapacityStaffTypeHeader(l.staffTypeName));
        staffType = l.staffType;
        firstRow = false;
        institution = l.row.worker.Institution;
        subdivision = l.subdivision;
        l.row.nomPP = QString::number(number++);
        l.row.recId = int(rows.size());
        rows << l.row;
    }
    return rows;
}

bool PrintIncapacityReport(const QList<TIncapacityRow>& rows, const TIncapacityConditions& c,
                           const QString& institutionName, const QDate& printDate)
{
    // the columns of the print, each with its title and its value of a row
    struct Column {
        QString title;
        std::function<QVariant(const TIncapacityRow&)> value;
        bool number = false;
    };
    QList<Column> columns;
    const auto period = [](const TIncapacityRow& r) {
        return r.begin.isValid() || r.end.isValid() ? DateText(r.begin) + QStringLiteral(" - ") + DateText(r.end) : QString();
    };
    columns << Column{QCoreApplication::translate("vc::lists::IncapacityReport", "№ п/п"), [](const TIncapacityRow& r) { return QVariant(r.nomPP); }}
            << Column{QCoreApplication::translate("vc::lists::IncapacityReport", "ПІБ"), [](const TIncapacityRow& r) { return QVariant(r.name); }};
    QString templateName;
    int startRow = 0;
    if (c.variant == 2) {
        templateName = QStringLiteral("likarn_prot.xlt");
        startRow = 6;
        columns << Column{QString(), [](const TIncapacityRow&) { return QVariant(); }}
                << Column{QCoreApplication::translate("vc::lists::IncapacityReport", "Серія,номер лік.листа"), [](const TIncapacityRow& r) { return QVariant(r.docNumber); }}
                << Column{QCoreApplication::translate("vc::lists::IncapacityReport", "Дата занесення"),
                          [](const TIncapacityRow& r) { return QVariant(DateText(r.docDate.date())); }}
                << Column{QCoreApplication::translate("vc::lists::IncapacityReport", "Причина відсутності"), [](const TIncapacityRow& r) { return QVariant(r.reason); }}
                << Column{QCoreApplication::translate("vc::lists::IncapacityReport", "Період"), [period](const TIncapacityRow& r) { return QVariant(period(r)); }};
    } else {
        templateName = QStringLiteral("zvit_neprac.xlt");
        startRow = 5;
        columns << Column{QCoreApplication::translate("vc::lists::IncapacityReport", "Таб.№"), [](const TIncapacityRow& r) { return QVariant(r.tabNumber); }}
                << Column{QCoreApplication::translate("vc::lists::IncapacityReport", "Посада"), [](const TIncapacityRow& r) { return QVariant(r.postname); }};
        if (c.detailed || c.byReason)
            columns << Column{QCoreApplication::translate("vc::lists::IncapacityReport", "Причина відсутності"), [](const TIncapacityRow& r) { return QVariant(r.reason); }};
        if (c.detailed || c.period != TIncapacityPeriod::ReportDates)
            columns << Column{QCoreApplication::translate("vc::lists::IncapacityReport", "Дата з"), [](const TIncapacityRow& r) { return QVariant(DateText(r.begin)); }}
                    << Column{QCoreApplication::translate("vc::lists::IncapacityReport", "Дата по"), [](const TIncapacityRow& r) { return QVariant(DateText(r.end)); }};
        const auto days = [](const TIncapacityRow& r) { return r.style == 1 ? QVariant() : QVariant(r.days); };
        const auto workDays = [](const TIncapacityRow& r) { return r.style == 1 ? QVariant() : QVariant(r.workDays); };
        columns << Column{QCoreApplication::translate("vc::lists::IncapacityReport", "Всього днів"), days, true} << Column{QCoreApplication::translate("vc::lists::IncapacityReport", "Робочих днів"), workDays, true};
    }
    reports::TReportExport x(true);
    if (!x.IsCanExport())
        return false;
    const int n = int(columns.size());
    TTreeView hat;
    for (int i = 0; i < n; ++i) {
        THatNode node(QStringLiteral("c%1").arg(i));
        if (columns[i].number) {
            TOpenOfficeCF number;
            number.setDataType(TFieldType::ftInteger);
            number.setIsDataType(true);
            node.withFormat(number);
        }
        hat << node;
    }
    const int told = output::FailuresTold();
    bool ok = true;
    try {
        x.Template = templateName;
        x.TableFontSize = 10;
        x.IsReplaceZero = false;
        x.AssignHat(hat);
        x.AddColFormat(TOpenOfficeCF(ohaRight), 0);
        for (const TIncapacityRow& r : rows) {
            QVariantList values;
            for (const Column& col : columns)
                values << col.value(r);
            if (r.style == 1) {
                for (int col = 0; col < 2; ++col) {
                    TOpenOfficeCF f(TOpenFS{ofsBold});
                    f.setHorAlignment(col == 1 ? ohaLeft : ohaRight);
                    f.setIsHorAlignment(true);
                    if (col == 1 && n > 2)
                        f.setMergeCells(n - 2);
                    x.AddCellFormat(f, x.RecordCount(), col);
                }
            }
            x.AddMDRecord(values);
        }
        x.ClearHead(); // the titles go into the template's title row below
        x.StartRow = startRow;
        x.StartCol = x.ExportAplication() == 2 ? 1 : 0;
        x.PaperOrientation = opoLandscape;
        x.SetSheetName(QCoreApplication::translate("vc::lists::IncapacityReport", "Звіт"));
        x.DoExport(1);
        if (x.CanShow()) {
            for (int i = 0; i < n; ++i)
                x.InsertIntoCell(i, startRow, columns[i].title);
            if (c.variant == 1 && !c.detailed && c.period != TIncapacityPeriod::ReportDates)
                x.InsertIntoCell(c.byReason ? 5 : 4, startRow - 1,
                                 QCoreApplication::translate("vc::lists::IncapacityReport", "За робочий період"));
            if (!institutionName.isEmpty())
                x.InsertIntoCell(0, 0, institutionName);
            x.InsertIntoCell(0, 1, QCoreApplication::translate("vc::lists::IncapacityReport", "Дата друку: ") + DateText(printDate));
            ok = x.ShowReport();
        }
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("incapacity report %1: %2").arg(templateName, QString::fromUtf8(e.what())));
        ok = false;
    }
    if (!ok && output::FailuresTold() == told)
        ShowError(QCoreApplication::translate("vc::lists::IncapacityReport", "Помилка під час експорту звіту"));
    return ok;
}

} // namespace vc::lists

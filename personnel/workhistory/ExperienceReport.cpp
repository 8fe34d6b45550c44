#include "personnel/workhistory/ExperienceReport.h"
#include "personnel/objects/WorkerSql.h"

#include "core/data/SqlText.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/Institution.h"
#include "core/rules/WaitWindow.h"
#include "personnel/workhistory/ExperienceBatch.h"

#include <QCoreApplication>
#include <map>

namespace vc::personnel {

namespace {

const char* const kBaseSelect =
    "select et.dic_experience_type_id, et.name experiencename, p.dic_oblast_id, p.gruppa, p.territoriy, "
    "p.nom_ustan, p.reg_kadr_pd_id, p.dic_med_prac_id2, p.TAB_NOM, p.PRIZVISCHE, p.IMYA, p.POBATKOVI,"
    "s.reg_shtat_id, s.nazva staffname, sd.dic_podrazd_id, sd.PRIORITET, sd.nazva subdivisionname, "
    "mp.nazva medtypename from reg_kadr_pd p left join dic_med_prac mp on (p.dic_med_prac_id2 = "
    "mp.dic_med_prac_id) left join reg_kadr_experience e on (p.dic_oblast_id = e.dic_oblast_id and p.gruppa = "
    "e.gruppa and p.territoriy = e.territoriy and p.nom_ustan = e.nom_ustan and p.reg_kadr_pd_id = "
    "e.reg_kadr_pd_id) left join dic_experience_type et on (e.dic_experience_type_id = "
    "et.dic_experience_type_id) left join reg_kadr_rabota r on (p.dic_oblast_id = r.dic_oblast_id and "
    "p.gruppa = r.gruppa and p.territoriy = r.territoriy and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = "
    "r.reg_kadr_pd_id and r.noviy = 'так' and r.stan_zapisi <> '2') left join reg_shtat s on "
    "(r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa and r.org_territoriy = s.territoriy and "
    "r.org_nom_ustan = s.nom_ustan and r.reg_shtat_id = s.reg_shtat_id) left join dic_podrazd sd on "
    "(s.dic_oblast_id = sd.dic_oblast_id and s.gruppa = sd.gruppa and s.territoriy = sd.territoriy and "
    "s.nom_ustan = sd.nom_ustan and s.dic_podrazd_id = sd.dic_podrazd_id) where not e.reg_kadr_experience_id "
    "is null and coalesce(p.dic_stan_zapisi_id, 0) not in (8,9) and ";

QString orderLine(bool bySubdivision, bool byMedType) {
    QString o = QStringLiteral(" order by p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan");
    if (bySubdivision)
        o += QStringLiteral(", sd.PRIORITET, sd.dic_podrazd_id");
    if (byMedType)
        o += QStringLiteral(", p.dic_med_prac_id2");
    return o + QStringLiteral(", p.fio, et.dic_experience_type_id");
}

int reportIntOr0(const QVariant& v) {
    return v.isValid() ? v.toInt() : 0;
}

} // namespace

void TExperienceReport::ReportDates(int mode, const QDate& date1, const QDate& date2, int month, int year,
                                    const QDate& working, QDate* p, QDate* q) {
    switch (mode) {
    case 2:
        *p = date1.isValid() ? date1 : working;
        *q = date2.isValid() ? date2 : p->addMonths(1);
        break;
    case 3: {
        const QDate first(year, month, 1);
        *p = first.addMonths(-1);
        *q = first.addDays(-1);
        break;
    }
    default:
        *p = date1.isValid() ? date1 : working;
        *q = QDate();
    }
}

QString TExperienceReport::BonusTitle(const QDate& p, const QDate& q) {
    const QString f = QStringLiteral("dd.MM.yyyy");
    return QCoreApplication::translate(
               "TReportExperienciesForm",
               "Встановлення надбавки за вислугу років (зміна її розміру) відповідно до ПКМУ №1418 (910) "
               "станом на ") +
           q.addDays(1).toString(f) +
           QCoreApplication::translate("TReportExperienciesForm", "(за період з ") + p.toString(f) +
           QCoreApplication::translate("TReportExperienciesForm", " по ") + q.toString(f) + QLatin1Char(')');
}

TExperienceReportResult TExperienceReport::Build(TExperienceSource src, const TExperienceReportConditions& c) {
    TExperienceReportResult result;
    const SqlCondition keyScope = TInstitutionUtil::GetScopeCondition(c.institution, QStringLiteral("p."));
    QVariantMap params = keyScope.params;
    src.tr.startIfNeeded();

    QString condition;
    if (!c.medTypeCondition.trimmed().isEmpty())
        condition = QStringLiteral(" and ") + c.medTypeCondition;
    const int kind = c.mode == 3 ? 2 : c.kind;
    if (kind > 0) {
        condition = QStringLiteral(" and et.dic_experience_type_id = :kind ") + condition;
        params.insert(QStringLiteral("kind"), kind);
    }
    if (c.subdivision >= 0) {
        QString sql = QStringLiteral("select prioritet from dic_podrazd where dic_podrazd_id = :id");
        QVariantMap p{{QStringLiteral("id"), c.subdivision}};
        const int parts[4] = {c.institution.Region, c.institution.Group, c.institution.Territory,
                              c.institution.Institution};
        const char* names[4] = {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan"};
        for (int i = 0; i < 4 && parts[i] >= 0; ++i) {
            sql += QStringLiteral(" and %1 = :%1").arg(QLatin1String(names[i]));
            p.insert(QLatin1String(names[i]), parts[i]);
        }
        db::Query q(src.db, src.tr);
        q.prepare(sql);
        BindNamed(q, p);
        q.execute();
        const QString priority = q.next() ? q.value(0).toString().trimmed() : QString();
        q.close();
        condition = QStringLiteral(" and (sd.dic_podrazd_id = :subdivision or sd.dic_podrazd_id in (select "
                                   "dp.dic_podrazd_id from dic_podrazd dp where dp.dic_oblast_id = sd.dic_oblast_id "
                                   "and dp.gruppa = sd.gruppa and dp.territoriy = sd.territoriy and dp.nom_ustan = "
                                   "sd.nom_ustan and dp.prioritet like :subtree))") +
                    condition;
        params.insert(QStringLiteral("subdivision"), c.subdivision);
        params.insert(QStringLiteral("subtree"), priority + QStringLiteral(".%"));
    }

    // The source rows, fetched completely first.
    std::vector<QList<QVariant>> source;
    {
        db::Query q(src.db, src.tr);
        q.prepare(QString::fromUtf8(kBaseSelect) + keyScope.text + QLatin1Char(' ') + condition +
                  orderLine(c.groupBySubdivision, c.groupByMedType));
        BindNamed(q, params);
        q.execute();
        while (q.next())
            source.push_back(q.takeRow());
    }
    result.sourceRows = int(source.size());

    IWaitWindow* wait = WaitWindow();
    WaitWindowScope scope(0);
    if (wait) {
        wait->setProgressCount(4);
        wait->setProgressParams(1, 0, result.sourceRows);
    }
    const auto cancelled = [&]() {
        QCoreApplication::processEvents();
        return wait && wait->isCancel();
    };

    // Everything the computation needs, read once for the institution key.
    TExperienceBatch batch;
    if (!batch.Load(src, c.institution, [&](qint64) { return !cancelled(); })) {
        result.cancelled = true;
        return result;
    }

    enum Col { Kind, KindName, R, G, T, I, W, MedType, Tab, Surname, Name, Patronymic, StaffId, StaffName,
               SubId, Priority, SubName, MedTypeName };
    std::map<TInstitutionKey, QString> institutionNames;
    const auto institutionName = [&](const TInstitutionKey& k) {
        auto it = institutionNames.find(k);
        if (it != institutionNames.end())
            return it->second;
        const QString name = InstitutionFullName(src.db, src.tr, k);
        institutionNames.emplace(k, name);
        return name;
    };

    TInstitutionKey lastInstitution{0, 0, 0, 0};
    int lastSubdivision = -1;
    int lastMedType = 0;
    int running = 1;
    int counter = 0;
    const auto append = [&](TExperienceReportRow row) {
        row.recId = counter++;
        result.rows.push_back(std::move(row));
    };

    for (const QList<QVariant>& s : source) {
        if (cancelled()) {
            result.cancelled = true;
            break;
        }
        const TWorkerKey worker{{s[R].toInt(), s[G].toInt(), s[T].toInt(), s[I].toInt()}, s[W].toInt()};
        const int rowKind = reportIntOr0(s[Kind]);
        const TExperienceAmount atP = batch.Compute(worker, rowKind, c.p).amount;
        TExperienceAmount shown = atP;
        bool listed = !atP.isZero() && atP.years >= c.minYears;
        if (listed && c.mode != 1) {
            const TExperienceAmount atQ = batch.Compute(worker, rowKind, c.q).amount;
            int reached = 0;
            if (atP.years < atQ.years || (atP.years == atQ.years && atP.months == 0 && atP.days == 0))
                reached = atQ.years;
            listed = c.years.contains(QString::number(reached));
            shown = atQ;
        }
        if (wait)
            wait->incProgress(1, 1);
        if (!listed)
            continue;

        if (c.institution.Institution == -1 && !(worker.Institution == lastInstitution)) {
            lastInstitution = worker.Institution;
            TExperienceReportRow g;
            g.style = 1;
            g.name = QCoreApplication::translate("TReportExperienciesForm", "  Заклад: ") +
                     institutionName(worker.Institution);
            append(std::move(g));
            running = 1;
            lastMedType = 0;
            lastSubdivision = -1; // subdivision numbers repeat between institutions
        }
        const int sub = reportIntOr0(s[SubId]);
        if (c.groupBySubdivision && sub != lastSubdivision) {
            lastSubdivision = sub;
            TExperienceReportRow g;
            g.nomPP = PriorityToDisplay(s[Priority].toString()).left(8);
            g.style = 1;
            g.name = QCoreApplication::translate("TReportExperienciesForm", "    Пiдpоздiл: ") +
                     s[SubName].toString();
            append(std::move(g));
            if (c.numberBySubdivision)
                running = 1;
            lastMedType = 0;
        }
        const int medType = reportIntOr0(s[MedType]);
        if (c.groupByMedType && medType != lastMedType) {
            lastMedType = medType;
            TExperienceReportRow g;
            g.style = 1;
            g.name = QCoreApplication::translate("TReportExperienciesForm", "Тип мед.персоналу: ") +
                     s[MedTypeName].toString();
            append(std::move(g));
        }
        TExperienceReportRow row;
        if (c.showSubdivision)
            row.subdivision = s[SubName].toString();
        row.nomPP = QString::number(running);
        row.name = QStringList{s[Surname].toString(), s[Name].toString(), s[Patronymic].toString()}.join(u' ');
        row.worker = worker;
        row.kind = rowKind;
        row.tabNumber = s[Tab].toString();
        row.experienceType = s[KindName].toString();
        row.years = shown.years;
        row.months = shown.months;
        row.days = shown.days;
        if (c.mode != 1)
            row.changeDate = c.q.addDays(-shown.days).addMonths(-shown.months);
        row.postname = s[StaffName].toString();
        append(std::move(row));
        ++running;
        ++result.listed;
    }
    if (result.cancelled) {
        result.rows.clear();
        result.listed = 0;
    }
    if (wait)
        wait->setProgressCount(1);
    return result;
}

} // namespace vc::personnel

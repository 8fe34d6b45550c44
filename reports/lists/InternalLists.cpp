#include "reports/lists/InternalLists.h"

#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Dates.h"
#include "personnel/objects/WorkerNames.h"

#include <QCoreApplication>
#include <QHash>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace vc::lists {

using namespace vc::reports;

namespace {

using StaffId = std::tuple<int, int, int, int, int>;

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }
int toInt(const QVariant& v, int none = -1) { return isNull(v) ? none : v.toInt(); }
double toNumber(const QVariant& v)
{
    if (isNull(v))
        return 0;
    if (v.userType() == qMetaTypeId<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}
double round2(double v) { return std::round(v * 100.0) / 100.0; }

// " and <alias>dic_oblast_id = :dic_oblast_id ..." for the chosen parts of the institution key
QString keyFilter(const TListConditions& c, const QString& alias, QVariantMap& params)
{
    QString sql;
    const std::pair<const char*, int> parts[] = {
        {"dic_oblast_id", c.region}, {"gruppa", c.group}, {"territoriy", c.territory}, {"nom_ustan", c.institution}};
    for (const auto& [column, value] : parts)
        if (value != -1) {
            sql += QStringLiteral(" and %1%2 = :%2").arg(alias, QLatin1String(column));
            params.insert(QLatin1String(column), value);
        }
    const TSqlPart marks = MarkedInstitutionsCondition(c.marked, alias);
    params.insert(marks.params);
    return sql + marks.sql;
}

std::array<QString, 6> prefixes() { return ListLevelPrefixes(); }

// the staff rows of the list with their keys; `counts` sized for the report
struct StaffRow {
    TWorkRow work;
    int id = 0;
    double stavka = 0, zan = 0, svob = 0, dek = 0, partTime = 0;
    int fiz = 0;
};

QList<StaffRow> readStaffRows(db::Database& database, db::Transaction& tr, const TListConditions& c, bool withInterns,
                              const QString& own, QString* conditionText, const QVariantMap& ownParams = {})
{
    TListSql s = BuildStaffListSql(c, withInterns);
    if (conditionText)
        *conditionText = s.conditionText;
    // the subdivisions' codes of the chosen institutions
    QHash<QString, QString> codes;
    {
        QVariantMap params;
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet "
                                 "from dic_podrazd where 1 = 1") +
                  keyFilter(c, QString(), params));
        q.setParams(params);
        q.execute();
        while (q.next())
            codes.insert(QStringLiteral("%1.%2.%3.%4.%5")
                             .arg(q.value(0).toInt())
                             .arg(q.value(1).toInt())
                             .arg(q.value(2).toInt())
                             .arg(q.value(3).toInt())
                             .arg(q.value(4).toInt()),
                         q.value(5).toString().trimmed());
    }
    QList<StaffRow> rows;
    db::Query q(database, tr);
    q.prepare(s.sql + own);
    q.setParams(s.params);
    q.setParams(ownParams);
    q.execute();
    while (q.next()) {
        StaffRow r;
        r.work.sortId = toInt(q.value(0), 0);
        r.work.institution = {q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()};
        r.work.subdivision = toInt(q.value(5));
        r.work.staffType = toInt(q.value(6));
        r.work.post = toInt(q.value(7));
        r.work.speciality = toInt(q.value(8));
        r.stavka = toNumber(q.value(9));
        r.zan = toNumber(q.value(10));
        r.svob = toNumber(q.value(11));
        r.fiz = toInt(q.value(12), 0);
        r.id = q.value(13).toInt();
        r.dek = toNumber(q.value(14));
        r.partTime = toNumber(q.value(15));
        const TInstitutionKey& k = r.work.institution;
        r.work.prioritet = codes.value(QStringLiteral("%1.%2.%3.%4.%5")
                                           .arg(k.Region)
                                           .arg(k.Group)
                                           .arg(k.Territory)
                                           .arg(k.Institution)
                                           .arg(r.work.subdivision));
        rows << r;
    }
    return rows;
}

StaffId staffIdOf(const StaffRow& r)
{
    const TInstitutionKey& k = r.work.institution;
    return {k.Region, k.Group, k.Territory, k.Institution, r.id};
}

// count per staff row from a statement whose first five columns are the staff row's key
std::map<StaffId, double> perStaffRow(db::Database& database, db::Transaction& tr, const QString& sql,
                                      const QVariantMap& params)
{
    std::map<StaffId, double> r;
    db::Query q(database, tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    while (q.next())
        r[{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()}] =
            toNumber(q.value(5));
    return r;
}

QList<TListField> fieldsOf(const QList<std::pair<const char*, const char*>>& counts, TFieldKind kind,
                           const QSet<QString>& floats = {})
{
    QList<TListField> f{{QStringLiteral("POVNA_NAZVA"), QCoreApplication::translate("vc::lists::InternalLists", "Назва"), TFieldKind::Text},
                        {QStringLiteral("NAZVA"), QCoreApplication::translate("vc::lists::InternalLists", "Посада"), TFieldKind::Text}};
    for (const auto& [name, caption] : counts) {
        const QString n = QLatin1String(name);
        f << TListField{n, QCoreApplication::translate("vc::lists::InternalLists", caption),
                        floats.contains(n) ? TFieldKind::Float : kind};
    }
    return f;
}

// the number of counts of a list's rows: those of its first row, else its fields from the third
// up to the first text field
int countSizeOf(const QList<TWorkRow>& work, const TReportTable& table)
{
    if (!work.isEmpty())
        return int(work.first().counts.size());
    int n = 0;
    for (int i = 2; i < table.fields.size() && table.fields[i].kind != TFieldKind::Text; ++i)
        ++n;
    return n;
}

} // namespace

// ---- staffing completeness

TReportTable BuildStaffingReport(db::Database& database, const TListConditions& c, const TStaffingOptions& o,
                                 QString* conditionText)
{
    TReportTable table;
    table.fields = fieldsOf({{"STAVKA", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Посад всього")},
                             {"STAVKA_ZAN", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Зайнятих")},
                             {"STAVKA_SVOB", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Вакантних посад")},
                             {"gr7", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Вакантних посад повних")},
                             {"STAVKA_FIZ", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Фіз. осіб(з декрет.)")},
                             {"st_fiz_excluding", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Фіз. осіб(без декрет.)")},
                             {"st_fiz_including",
                              QT_TRANSLATE_NOOP("vc::lists::InternalLists", "З них працюють тимч.(без декрет.)")},
                             {"gr5", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Дефіцит фіз. осіб (абс.)")},
                             {"gr8", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "% укомплектованості")}},
                            TFieldKind::Integer,
                            {QStringLiteral("STAVKA"), QStringLiteral("STAVKA_ZAN"), QStringLiteral("STAVKA_SVOB"),
                             QStringLiteral("gr5")});
    if (o.internDistribution)
        table.fields << TListField{QStringLiteral("intern_pib"), QCoreApplication::translate("vc::lists::InternalLists", "Прізвище інтерна"),
                                   TFieldKind::Text}
                     << TListField{QStringLiteral("intern_vnz"),
                                   QCoreApplication::translate("vc::lists::InternalLists", "Назва ВНЗ, що закінчив"), TFieldKind::Text}
                     << TListField{QStringLiteral("intern_year"),
                                   QCoreApplication::translate("vc::lists::InternalLists", "Рік закінчення інтернатури"),
                                   TFieldKind::Text};
    if (!c.levels.post)
        table.fields[1].caption = QCoreApplication::translate("vc::lists::InternalLists", "Спеціальність");
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    QList<StaffRow> staff = readStaffRows(database, tr, c, o.internDistribution, QString(), conditionText);
    // only the subdivisions marked for the intern report stand as subdivisions
    if (o.internDistribution && o.internReport && c.levels.subdivision) {
        QVariantMap keyParams;
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id from dic_podrazd "
                                 "where internreport = 1") +
                  keyFilter(c, QString(), keyParams));
        q.setParams(keyParams);
        q.execute();
        std::set<StaffId> marked;
        while (q.next())
            marked.insert({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()});
        for (StaffRow& s : staff) {
            const TInstitutionKey& k = s.work.institution;
            if (!marked.count({k.Region, k.Group, k.Territory, k.Institution, s.work.subdivision})) {
                s.work.subdivision = -1;
                s.work.prioritet.clear();
            }
        }
    }
    // the interns assigned to each staff row (posts not dismissed), by name: their names, the
    // school of their main education and the year their internship ends ("-" when unknown)
    std::map<StaffId, std::array<QStringList, 3>> interns;
    if (o.internDistribution) {
        QVariantMap internParams;
        db::Query q(database, tr);
        q.prepare(QStringLiteral(
                      "select x.intern_dic_oblast_id, x.intern_gruppa, x.intern_territoriy, x.intern_nom_ustan, "
                      "x.intern_reg_shtat_id, p.fio, o.nazva_institut, (select first 1 kv.prohod_date_to from reg_kadr_kval kv "
                      "where kv.dic_oblast_id = p.dic_oblast_id and kv.gruppa = p.gruppa and kv.territoriy = p.territoriy "
                      "and kv.nom_ustan = p.nom_ustan and kv.reg_kadr_pd_id = p.reg_kadr_pd_id and kv.dic_vid_pidg_id = 2 "
                      "order by kv.prohod_date_from desc) "
                      "from (select distinct r.intern_dic_oblast_id, r.intern_gruppa, r.intern_territoriy, r.intern_nom_ustan, "
                      "r.intern_reg_shtat_id, r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id "
                      "from reg_kadr_rabota r where r.stan_zapisi <> '2' and r.intern_reg_shtat_id is not null") +
                  keyFilter(c, QStringLiteral("r.intern_"), internParams) +
                  QStringLiteral(") x join reg_kadr_pd p on p.dic_oblast_id = x.dic_oblast_id and p.gruppa = x.gruppa "
                                 "and p.territoriy = x.territoriy and p.nom_ustan = x.nom_ustan and p.reg_kadr_pd_id = "
                                 "x.reg_kadr_pd_id left join reg_kadr_obraz o on o.dic_oblast_id = p.dic_oblast_id and "
                                 "o.gruppa = p.gruppa and o.territoriy = p.territoriy and o.nom_ustan = p.nom_ustan and "
                                 "o.reg_kadr_pd_id = p.reg_kadr_pd_id and o.reg_kadr_obraz_id = p.reg_kadr_obraz_id "
                                 "order by p.fio"));
        q.setParams(internParams);
        q.execute();
        while (q.next()) {
            auto& texts = interns[{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                                   q.value(4).toInt()}];
            if (!isNull(q.value(5))) {
                texts[0] << q.value(5).toString();
                const QString school = q.value(6).toString();
                texts[1] << (school.isEmpty() ? QStringLiteral("-") : school);
            }
            const QDate end = q.value(7).toDate();
            texts[2] << (end.isValid() ? QString::number(end.year()) : QStringLiteral("-"));
        }
    }
    QVariantMap params;
    const QString filter = keyFilter(c, QStringLiteral("r.org_"), params);
    // persons on main posts (the main employment, the main post, active), and those of them
    // working temporarily in a free place
    const QString persons = QStringLiteral(
        "select org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, count(*) from "
        "(select distinct r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, r.reg_shtat_id, "
        "r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id from reg_kadr_rabota r "
        "where r.dic_tip_sumis_id = 0 and r.noviy = 'так' and r.stan_zapisi = '1'%1%2) "
        "group by org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id");
    const auto main = perStaffRow(database, tr, persons.arg(QString(), filter), params);
    const auto temporary = perStaffRow(
        database, tr, persons.arg(QStringLiteral(" and r.postiyno = 'тимчасово' and r.za_osn = 'ні'"), filter), params);
    std::map<StaffId, double> withoutWorkingTime;
    if (!o.ignoreWithoutWorking)
        withoutWorkingTime = perStaffRow(
            database, tr,
            QStringLiteral("select r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, r.reg_shtat_id, "
                           "sum(r.stavka) from reg_kadr_rabota r join dic_tip_sumis tips on tips.dic_tip_sumis_id = "
                           "r.dic_tip_sumis_id where r.stan_zapisi = '1' and tips.tip2 = 1 and not (r.postiyno = "
                           "'тимчасово' and r.za_osn = 'так')") +
                filter +
                QStringLiteral(" group by r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, "
                               "r.reg_shtat_id"),
            params);
    tr.commit();

    QList<TWorkRow> work;
    for (StaffRow& s : staff) {
        const StaffId id = staffIdOf(s);
        const double moved = withoutWorkingTime.count(id) ? round2(withoutWorkingTime.at(id)) : 0.0;
        const double dek = round2(s.dek);
        s.work.counts = {round2(s.stavka),
                         round2(s.zan) + dek - moved,
                         round2(s.svob) - dek + moved,
                         std::trunc(s.svob - dek),
                         double(s.fiz),
                         main.count(id) ? main.at(id) : 0.0,
                         temporary.count(id) ? temporary.at(id) : 0.0,
                         s.stavka - s.fiz,
                         0};
        if (o.internDistribution) {
            // one intern a line; the names and schools of a line kept to 512 characters
            const auto found = interns.find(id);
            const std::array<QStringList, 3> none;
            const std::array<QStringList, 3>& texts = found == interns.end() ? none : found->second;
            const QString separator = QStringLiteral(", \n");
            s.work.texts = {texts[0].join(separator).left(512), texts[1].join(separator).left(512),
                            texts[2].join(separator)};
        }
        work << s.work;
    }
    db::Transaction names(database, db::TransactionParams::readOnly());
    names.start();
    AddEmptyGroupRows(database, names, c, work, countSizeOf(work, table));
    TListNames lookup(database, names);
    TGroupingRule grouping;
    grouping.levels = c.levels;
    grouping.prefixes = prefixes();
    // the share of posts held by persons, from the summed figures
    grouping.derive = [](QVector<double>& v) {
        v[8] = v[0] != 0 ? std::round(v[4] / v[0] * 100.0) : 0;
        v[0] = round2(v[0]);
        v[1] = round2(v[1]);
        v[2] = round2(v[2]);
        v[7] = round2(v[7]);
    };
    FillResultTable(table, GroupWorkRows(work, grouping, lookup));
    names.commit();
    return table;
}

TListLayout StaffingLayout(bool internDistribution)
{
    if (internDistribution)
        return {QStringLiteral("ukompl_intern.xlt"), 13, 2, false, false, true};
    return {QStringLiteral("ukompl.xlt"), 12, 2, false, false, true};
}

// ---- age distribution

int AgeBandField(bool woman, int age)
{
    if (woman) {
        const int band = age <= 29 ? 0 : age <= 39 ? 1 : age <= 49 ? 2 : age == 50 ? 3 : age <= 59 ? 4 : age <= 64 ? 5 : 6;
        return 10 + band; // gr13..gr19
    }
    const int band = age <= 34 ? 0 : age <= 44 ? 1 : age <= 54 ? 2 : age <= 59 ? 3 : age <= 64 ? 4 : age <= 69 ? 5 : 6;
    return 2 + band; // gr5..gr11
}

TAgeResult BuildAgeDistributionReport(db::Database& database, const TListConditions& c, const QDate& date,
                                      QString* conditionText)
{
    TAgeResult result;
    TReportTable& table = result.table;
    table.fields = fieldsOf({{"gr3", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "чол.+ жін. фіз. осіб")},
                             {"gr4", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "чол.")},
                             {"gr5", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "34 і менше")},
                             {"gr6", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "35-44")},
                             {"gr7", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "45-54")},
                             {"gr8", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "55-59")},
                             {"gr9", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "60-64")},
                             {"gr10", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "65-69")},
                             {"gr11", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "70 і більше")},
                             {"gr12", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "жін.")},
                             {"gr13", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "29 і менше")},
                             {"gr14", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "30-39")},
                             {"gr15", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "40-49")},
                             {"gr16", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "50-50")},
                             {"gr17", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "51-59")},
                             {"gr18", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "60-64")},
                             {"gr19", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "65 і більше")}},
                            TFieldKind::Integer);
    if (!c.levels.post)
        table.fields[1].caption = QCoreApplication::translate("vc::lists::InternalLists", "Спеціальність");
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    QList<StaffRow> staff = readStaffRows(database, tr, c, false, QStringLiteral(" and shtat.stavka_fiz > 0"), conditionText);
    // the persons whose main job is on a staff row of their own institution
    QVariantMap params;
    const QString filter = keyFilter(c, QStringLiteral("r.org_"), params);
    std::map<StaffId, QVector<double>> counts;
    {
        db::Query q(database, tr);
        q.prepare(QStringLiteral(
                      "select distinct r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, r.reg_shtat_id, "
                      "k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, k.sex, k.narodg_date, k.fio "
                      "from reg_kadr_rabota r join reg_kadr_pd k on k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa "
                      "and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = r.reg_kadr_pd_id "
                      "where r.org_dic_oblast_id = r.dic_oblast_id and r.org_gruppa = r.gruppa and r.org_territoriy = "
                      "r.territoriy and r.org_nom_ustan = r.nom_ustan and r.dic_tip_sumis_id = 0 and r.noviy = 'так' "
                      "and r.stan_zapisi <> '2'") +
                  filter);
        q.setParams(params);
        q.execute();
        while (q.next()) {
            const StaffId id{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                             q.value(4).toInt()};
            QVector<double>& v = counts[id];
            if (v.isEmpty())
                v.resize(17);
            const QDate birth = q.value(11).toDate();
            if (!birth.isValid()) {
                result.withoutBirthDate << q.value(12).toString().trimmed();
                continue;
            }
            const bool woman = q.value(10).toString().trimmed() == QStringLiteral("жіноча");
            v[0] += 1;                 // gr3
            v[woman ? 9 : 1] += 1;     // gr12 or gr4
            v[AgeBandField(woman, FullYearsBetween(date, birth))] += 1;
        }
    }
    tr.commit();
    QList<TWorkRow> work;
    for (StaffRow& s : staff) {
        const auto it = counts.find(staffIdOf(s));
        if (it == counts.end() || it->second[0] == 0)
            continue; // posts without counted persons are not listed
        s.work.counts = it->second;
        work << s.work;
    }
    db::Transaction names(database, db::TransactionParams::readOnly());
    names.start();
    AddEmptyGroupRows(database, names, c, work, countSizeOf(work, table));
    TListNames lookup(database, names);
    TGroupingRule grouping;
    grouping.levels = c.levels;
    grouping.prefixes = prefixes();
    FillResultTable(table, GroupWorkRows(work, grouping, lookup));
    names.commit();
    result.withoutBirthDate.removeDuplicates();
    return result;
}

TListLayout AgeDistributionLayout() { return {QStringLiteral("rozp_vik.xlt"), 14, 4, true, false, true}; }

// ---- journals

QString OrderText(const QVariant& number, const QVariant& date)
{
    QString text;
    const QString n = isNull(number) ? QString() : number.toString();
    if (!n.trimmed().isEmpty() && n.trimmed() != QLatin1String("0"))
        text = QStringLiteral("№") + n + QLatin1Char(' ');
    const QDate d = isNull(date) ? QDate() : date.userType() == QMetaType::QDateTime ? date.toDateTime().date() : date.toDate();
    if (d.isValid())
        text += QCoreApplication::translate("vc::lists::InternalLists", "від ") + d.toString(QStringLiteral("dd.MM.yyyy")) + QCoreApplication::translate("vc::lists::InternalLists", "р.");
    return text;
}

namespace {

struct JournalRow {
    QVariantList values; // the eight shown fields
    TInstitutionKey institution;
    int subdivision = -1;
};

QList<TListField> journalFields(bool hiring)
{
    return {{QStringLiteral("nom_pp"), QCoreApplication::translate("vc::lists::InternalLists", "№ п/п"), TFieldKind::Integer},
            {hiring ? QStringLiteral("PRIN_DATE") : QStringLiteral("ZVILN_DATA"),
             hiring ? QCoreApplication::translate("vc::lists::InternalLists", "Дата прийняття") : QCoreApplication::translate("vc::lists::InternalLists", "Дата звільнення"), TFieldKind::Text},
            {QStringLiteral("TAB_NOM"), QCoreApplication::translate("vc::lists::InternalLists", "Таб. №"), TFieldKind::Text},
            {QStringLiteral("fio"), QCoreApplication::translate("vc::lists::InternalLists", "П.І.Б."), TFieldKind::Text},
            {QStringLiteral("NAZVA_PODR"), QCoreApplication::translate("vc::lists::InternalLists", "Підрозділ"), TFieldKind::Text},
            {QStringLiteral("NAZVA_POS_SHTAT"), QCoreApplication::translate("vc::lists::InternalLists", "Посада"), TFieldKind::Text},
            {hiring ? QStringLiteral("PRIN_NAKAZ") : QStringLiteral("ZVILN_NAKAZ"), QCoreApplication::translate("vc::lists::InternalLists", "Наказ"), TFieldKind::Text},
            {QStringLiteral("prim"), QCoreApplication::translate("vc::lists::InternalLists", "Примітка"), TFieldKind::Text},
            {QStringLiteral("dic_oblast_id"), QString(), TFieldKind::Integer, false},
            {QStringLiteral("gruppa"), QString(), TFieldKind::Integer, false},
            {QStringLiteral("territoriy"), QString(), TFieldKind::Integer, false},
            {QStringLiteral("nom_ustan"), QString(), TFieldKind::Integer, false},
            {QStringLiteral("dic_podrazd_id"), QString(), TFieldKind::Integer, false}};
}

// the headings of the ticked levels before the rows of each unit, the numbering restarting
// after each; a unit is told by its whole key
void groupJournal(db::Database& database, QList<JournalRow> rows, const TListLevels& l, TReportTable& table)
{
    const bool grouped = l.region || l.group || l.territory || l.institution || l.subdivision;
    if (grouped)
        std::stable_sort(rows.begin(), rows.end(), [](const JournalRow& a, const JournalRow& b) {
            return std::tie(a.institution, a.subdivision) < std::tie(b.institution, b.subdivision);
        });
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    TListNames names(database, tr);
    auto heading = [&](const QString& text) {
        QVariantList v(table.fields.size());
        v[3] = text;
        table.rows << v;
    };
    int number = 0;
    TInstitutionKey previous{0, 0, 0, 0};
    int lastSubdivision = -1;
    bool first = true;
    for (const JournalRow& r : rows) {
        if (grouped) {
            const TInstitutionKey& k = r.institution;
            if (first || !(k == previous)) {
                const bool region = first || k.Region != previous.Region;
                const bool group = region || k.Group != previous.Group;
                const bool territory = group || k.Territory != previous.Territory;
                if (l.region && region)
                    heading(names.Region(k.Region)), number = 0;
                if (l.group && group)
                    heading(names.Group(k.Region, k.Group)), number = 0;
                if (l.territory && territory)
                    heading(names.Territory(k.Region, k.Group, k.Territory)), number = 0;
                if (l.institution)
                    heading(names.Institution(k)), number = 0;
                previous = k;
                lastSubdivision = -1;
                first = false;
            }
            if (l.subdivision && r.subdivision >= 0 && r.subdivision != lastSubdivision) {
                QString name = names.Subdivision(k, r.subdivision);
                name = name.section(QStringLiteral("  "), 1); // the name without its code
                heading(name);
                number = 0;
                lastSubdivision = r.subdivision;
            }
        }
        QVariantList v = r.values;
        v[0] = ++number;
        v << r.institution.Region << r.institution.Group << r.institution.Territory << r.institution.Institution
          << r.subdivision;
        table.rows << v;
    }
    tr.commit();
}

QString journalConditionText(const TListConditions& c)
{
    QString text;
    if (!c.financing.trimmed().isEmpty())
        text += QCoreApplication::translate("vc::lists::InternalLists", "Фінансування: ") + c.financing.trimmed() + QStringLiteral(". ");
    if (!c.medLevel.trimmed().isEmpty())
        text += QCoreApplication::translate("vc::lists::InternalLists", "Рівень медичної допомоги: ") + c.medLevel.trimmed() + QStringLiteral(". ");
    if (c.staffType != -1)
        text += QCoreApplication::translate("vc::lists::InternalLists", "Тип мед. персоналу: ") + c.staffTypeName + QStringLiteral(". ");
    if (c.subdivision != -1)
        text += QCoreApplication::translate("vc::lists::InternalLists", "Підрозділ: ") + c.subdivisionName.trimmed() + QStringLiteral(". ");
    return text.isEmpty() ? QString() : QLatin1Char('(') + text.left(text.size() - 2) + QLatin1Char(')');
}

struct FoundPost {
    bool found = false;
    QString subdivisionName = QStringLiteral(" "), post = QStringLiteral(" "), tabNom = QStringLiteral(" ");
    QString financing;
    int subdivision = -1;
    int staffType = -1;
    QString prioritet;
    int kind = -1; // dic_tip_sumis_id
};

FoundPost readPost(db::Query& q)
{
    FoundPost p;
    if (!q.next())
        return p;
    p.found = true;
    p.subdivisionName = q.value(0).toString();
    p.post = q.value(1).toString();
    p.financing = q.value(2).toString().trimmed();
    p.subdivision = isNull(q.value(3)) ? 0 : q.value(3).toInt();
    p.tabNom = q.value(4).toString();
    p.staffType = toInt(q.value(5));
    p.kind = toInt(q.value(6));
    p.prioritet = q.value(7).toString().trimmed();
    return p;
}

const QString kPostSelect = QStringLiteral(
    "select first 1 r.nazva_podr, r.nazva_pos_shtat, s.shtat_bud_hoz, s.dic_podrazd_id, r.tab_nom, s.dic_med_prac_id, "
    "r.dic_tip_sumis_id, p.prioritet from reg_kadr_rabota r left join reg_shtat s on r.org_dic_oblast_id = s.dic_oblast_id "
    "and r.org_gruppa = s.gruppa and r.org_territoriy = s.territoriy and r.org_nom_ustan = s.nom_ustan "
    "and r.reg_shtat_id = s.reg_shtat_id left join dic_podrazd p on p.dic_oblast_id = s.dic_oblast_id "
    "and p.gruppa = s.gruppa and p.territoriy = s.territoriy and p.nom_ustan = s.nom_ustan "
    "and p.dic_podrazd_id = s.dic_podrazd_id where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t "
    "and r.nom_ustan = :u and r.reg_kadr_pd_id = :w and r.noviy = 'так' ");

void bindWorker(db::Query& q, const TInstitutionKey& k, int worker)
{
    q.setParam(QStringLiteral("r"), k.Region);
    q.setParam(QStringLiteral("g"), k.Group);
    q.setParam(QStringLiteral("t"), k.Territory);
    q.setParam(QStringLiteral("u"), k.Institution);
    q.setParam(QStringLiteral("w"), worker);
}

// the chosen subdivision with those below it
bool inChosenSubdivision(const TListConditions& c, const FoundPost& p)
{
    if (c.subdivision == -1)
        return true;
    if (p.subdivision < 0)
        return false;
    return p.subdivision == c.subdivision ||
           (!c.prioritet.trimmed().isEmpty() && p.prioritet.startsWith(c.prioritet.trimmed() + QLatin1Char('.')));
}

} // namespace

TReportTable BuildHiringJournal(db::Database& database, const TJournalOptions& o, QString* conditionText)
{
    const TListConditions& c = o.conditions;
    TReportTable table;
    table.fields = journalFields(true);
    if (conditionText)
        *conditionText = journalConditionText(c);
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    QVariantMap params;
    QString sql = QStringLiteral(
        "select pd.prin_date, pd.prin_nakaz_nom, pd.prin_nakaz_data, pd.dic_oblast_id, pd.gruppa, pd.territoriy, "
        "pd.nom_ustan, pd.reg_kadr_pd_id, pd.fio, pd.dic_stan_zapisi_id, s.nazva from reg_kadr_pd pd "
        "inner join reg_ustan ustan on pd.dic_oblast_id = ustan.dic_oblast_id and pd.gruppa = ustan.gruppa "
        "and pd.territoriy = ustan.territoriy and pd.nom_ustan = ustan.nom_ustan "
        "left join dic_stan_zapisi s on s.dic_stan_zapisi_id = pd.dic_stan_zapisi_id where 0 = 0");
    if (o.from.isValid()) {
        sql += QStringLiteral(" and pd.prin_date >= :dateFrom");
        params.insert(QStringLiteral("dateFrom"), o.from);
    }
    if (o.to.isValid()) {
        sql += QStringLiteral(" and pd.prin_date <= :dateTo");
        params.insert(QStringLiteral("dateTo"), o.to);
    }
    sql += keyFilter(c, QStringLiteral("pd."), params);
    if (!c.medLevel.trimmed().isEmpty()) {
        sql += QStringLiteral(" and ustan.med_level = :medLevel");
        params.insert(QStringLiteral("medLevel"), c.medLevel.trimmed());
    }
    if (c.staffType != -1) {
        sql += QStringLiteral(" and pd.dic_med_prac_id2 = :staffType");
        params.insert(QStringLiteral("staffType"), c.staffType);
    }
    QStringList statuses;
    if (o.category[0])
        statuses << QStringLiteral("(pd.dic_stan_zapisi_id in (0, 4, 5, 6))");
    if (o.category[1])
        statuses << QStringLiteral("(pd.dic_stan_zapisi_id = 1)");
    if (o.category[2])
        statuses << QStringLiteral("(pd.dic_stan_zapisi_id = 9)");
    if (!statuses.isEmpty())
        sql += QStringLiteral(" and (") + statuses.join(QStringLiteral(" or ")) + QLatin1Char(')');
    sql += c.levels.staffType ? QStringLiteral(" order by pd.dic_med_prac_id desc, pd.prin_date, pd.fio")
                              : QStringLiteral(" order by pd.prin_date, pd.fio");
    db::Query q(database, tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    db::Query onDate(database, tr), current(database, tr);
    onDate.setSql(kPostSelect + QStringLiteral("and r.priyiom_date_on = :d order by r.nazva_podr, r.priyiom_date_off desc"));
    current.setSql(kPostSelect + QStringLiteral("and r.stan_zapisi <> '2' order by r.nazva_podr, r.priyiom_date_on"));
    QList<JournalRow> rows;
    while (q.next()) {
        const QDate hired = q.value(0).toDate();
        const TInstitutionKey k{q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt()};
        const int worker = q.value(7).toInt();
        FoundPost p;
        bool currentPost = false;
        if (hired.isValid()) {
            bindWorker(onDate, k, worker);
            onDate.setParam(QStringLiteral("d"), hired);
            onDate.execute();
            p = readPost(onDate);
            onDate.close();
            if (!p.found) {
                bindWorker(current, k, worker);
                current.execute();
                p = readPost(current);
                current.close();
                currentPost = p.found;
            }
        }
        if (!inChosenSubdivision(c, p))
            continue;
        if (!c.financing.trimmed().isEmpty() && c.financing.trimmed() != p.financing)
            continue;
        QString note;
        if (toInt(q.value(9), 0) != 0)
            note += q.value(10).toString().trimmed() + QStringLiteral("; ");
        if (currentPost)
            note += QCoreApplication::translate("vc::lists::InternalLists", "поточна посада") + QStringLiteral("; ");
        note.chop(2);
        JournalRow r;
        r.institution = k;
        r.subdivision = p.subdivision;
        r.values = {QVariant(), hired.isValid() ? hired.toString(QStringLiteral("dd.MM.yyyy")) : QString(), p.tabNom,
                    q.value(8).toString().trimmed(), p.subdivisionName, p.post, OrderText(q.value(1), q.value(2)), note};
        rows << r;
    }
    tr.commit();
    groupJournal(database, rows, c.levels, table);
    return table;
}

TReportTable BuildDismissalJournal(db::Database& database, const TJournalOptions& o, QString* conditionText)
{
    const TListConditions& c = o.conditions;
    TReportTable table;
    table.fields = journalFields(false);
    if (conditionText)
        *conditionText = journalConditionText(c);
    const bool all = o.category[0] || (!o.category[1] && !o.category[2]);
    QString kind; // the kind of employment of the posts looked at
    if (!all && o.category[2] && !o.category[1])
        kind = QStringLiteral(" and r.dic_tip_sumis_id = 1 ");
    else if (!all && o.category[1] && !o.category[2])
        kind = QStringLiteral(" and r.dic_tip_sumis_id <> 1 ");
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    QVariantMap params;
    QString sql = QStringLiteral(
        "select pd.zviln_data, pd.zviln_nakaz_nom, pd.zviln_nakaz_data, pd.dic_oblast_id, pd.gruppa, pd.territoriy, "
        "pd.nom_ustan, pd.reg_kadr_pd_id, pd.prizvische, pd.imya, pd.pobatkovi from reg_kadr_pd pd "
        "inner join reg_ustan ustan on pd.dic_oblast_id = ustan.dic_oblast_id and pd.gruppa = ustan.gruppa "
        "and pd.territoriy = ustan.territoriy and pd.nom_ustan = ustan.nom_ustan ");
    if (all) {
        sql += QStringLiteral("where pd.dic_stan_zapisi_id = 9");
    } else {
        sql += QStringLiteral("inner join reg_kadr_rabota r on pd.dic_oblast_id = r.dic_oblast_id and pd.gruppa = r.gruppa "
                              "and pd.territoriy = r.territoriy and pd.nom_ustan = r.nom_ustan "
                              "and pd.reg_kadr_pd_id = r.reg_kadr_pd_id where pd.dic_stan_zapisi_id = 9 and r.noviy = 'так'") +
               kind;
        if (o.from.isValid())
            sql += QStringLiteral(" and r.priyiom_date_off >= :dateFrom");
        if (o.to.isValid())
            sql += QStringLiteral(" and r.priyiom_date_off <= :dateTo");
    }
    if (o.from.isValid()) {
        sql += QStringLiteral(" and pd.zviln_data >= :dateFrom");
        params.insert(QStringLiteral("dateFrom"), o.from);
    }
    if (o.to.isValid()) {
        sql += QStringLiteral(" and pd.zviln_data <= :dateTo");
        params.insert(QStringLiteral("dateTo"), o.to);
    }
    sql += keyFilter(c, QStringLiteral("pd."), params);
    if (!c.medLevel.trimmed().isEmpty()) {
        sql += QStringLiteral(" and ustan.med_level = :medLevel");
        params.insert(QStringLiteral("medLevel"), c.medLevel.trimmed());
    }
    sql += QStringLiteral(" order by pd.zviln_data, pd.fio");
    db::Query q(database, tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    db::Query onDate(database, tr), last(database, tr);
    onDate.setSql(kPostSelect + QStringLiteral("and r.priyiom_date_off = :d ") + kind +
                  QStringLiteral(" order by r.priyiom_date_off desc"));
    last.setSql(kPostSelect + QStringLiteral("and r.stan_zapisi = '2' ") + kind +
                QStringLiteral(" order by r.priyiom_date_off desc"));
    QList<JournalRow> rows;
    while (q.next()) {
        const QDate left = q.value(0).toDate();
        const TInstitutionKey k{q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt()};
        const int worker = q.value(7).toInt();
        FoundPost p;
        bool lastPost = false;
        if (left.isValid()) {
            bindWorker(onDate, k, worker);
            onDate.setParam(QStringLiteral("d"), left);
            onDate.execute();
            p = readPost(onDate);
            onDate.close();
            if (!p.found) {
                bindWorker(last, k, worker);
                last.execute();
                p = readPost(last);
                last.close();
                lastPost = p.found;
            }
        }
        if (!inChosenSubdivision(c, p))
            continue;
        if (c.staffType != -1 && p.staffType != c.staffType)
            continue;
        if (!c.financing.trimmed().isEmpty() && c.financing.trimmed() != p.financing)
            continue;
        QString note = lastPost ? QCoreApplication::translate("vc::lists::InternalLists", "остання діюча посада") : QString();
        if (p.kind == 1)
            note = note.isEmpty() ? QCoreApplication::translate("vc::lists::InternalLists", "зовнішнє сумісництво") : note + QStringLiteral(", ") + QCoreApplication::translate("vc::lists::InternalLists", "зовнішнє сумісництво");
        const QString name = QStringList{q.value(8).toString().trimmed(), q.value(9).toString().trimmed(),
                                         q.value(10).toString().trimmed()}
                                 .join(QLatin1Char(' '))
                                 .simplified();
        JournalRow r;
        r.institution = k;
        r.subdivision = p.subdivision;
        r.values = {QVariant(), left.isValid() ? left.toString(QStringLiteral("dd.MM.yyyy")) : QString(), p.tabNom, name,
                    p.subdivisionName, p.post, OrderText(q.value(1), q.value(2)), note};
        rows << r;
    }
    tr.commit();
    groupJournal(database, rows, c.levels, table);
    return table;
}

TListLayout HiringJournalLayout() { return {QStringLiteral("grn_prin.xlt"), 15, 5, false, true, false}; }
TListLayout DismissalJournalLayout() { return {QStringLiteral("grn_zviln.xlt"), 15, 5, false, true, false}; }

// ---- the lists of a staff group

namespace {

using WorkerId = std::tuple<int, int, int, int, int>;

struct Person {
    WorkerId id;
    int medType2 = -1;
    bool woman = false;
    QDate birth;
    QString fio;
};

// the persons holding each staff row as their main job in their own institution
std::map<StaffId, QList<Person>> readPersons(db::Database& database, db::Transaction& tr, const TListConditions& c)
{
    QVariantMap params;
    db::Query q(database, tr);
    q.prepare(QStringLiteral(
                  "select distinct r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, r.reg_shtat_id, "
                  "k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, k.dic_med_prac_id2, k.sex, "
                  "k.narodg_date, k.fio from reg_kadr_pd k join reg_kadr_rabota r on k.dic_oblast_id = r.dic_oblast_id "
                  "and k.gruppa = r.gruppa and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan "
                  "and k.reg_kadr_pd_id = r.reg_kadr_pd_id where r.org_dic_oblast_id = r.dic_oblast_id "
                  "and r.org_gruppa = r.gruppa and r.org_territoriy = r.territoriy and r.org_nom_ustan = r.nom_ustan "
                  "and r.dic_tip_sumis_id = 0 and r.noviy = 'так' and r.stan_zapisi <> '2'") +
              keyFilter(c, QStringLiteral("r.org_"), params));
    q.setParams(params);
    q.execute();
    std::map<StaffId, QList<Person>> r;
    while (q.next()) {
        Person p;
        p.id = {q.value(5).toInt(), q.value(6).toInt(), q.value(7).toInt(), q.value(8).toInt(), q.value(9).toInt()};
        p.medType2 = toInt(q.value(10));
        p.woman = q.value(11).toString().trimmed() == QStringLiteral("жіноча");
        p.birth = isNull(q.value(12)) ? QDate() : q.value(12).toDate();
        p.fio = q.value(13).toString().trimmed();
        r[{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()}] << p;
    }
    return r;
}

// the staff rows of the group's staff types with persons recorded on them
QList<StaffRow> readGroupStaffRows(db::Database& database, db::Transaction& tr, const TListConditions& c,
                                   const QString& medTypeIds, QString* conditionText)
{
    const QList<int> codes = StaffTypeCodes(medTypeIds);
    QVariantMap params;
    QStringList names;
    for (int i = 0; i < codes.size(); ++i) {
        names << QStringLiteral(":medType%1").arg(i);
        params.insert(QStringLiteral("medType%1").arg(i), codes[i]);
    }
    const QString own = QStringLiteral("and shtat.stavka_fiz > 0 and ") +
                        (codes.isEmpty() ? QStringLiteral("1 = 0 ")
                                         : QStringLiteral("shtat.dic_med_prac_id in (") + names.join(QStringLiteral(", ")) +
                                               QStringLiteral(") "));
    return readStaffRows(database, tr, c, false, own, conditionText, params);
}

// the speciality of a staff post admits an attestation or course in `speciality`
bool specialityCounts(int postSpeciality, const QVariant& speciality)
{
    if (isNull(speciality))
        return false;
    const int s = speciality.toInt();
    const int pair = personnel::InternSpecialityPair(postSpeciality);
    return s == postSpeciality || (pair != 0 && s == pair);
}

bool anySpeciality(const Person& p, const TStaffGroupOptions& o) { return p.medType2 == 2 && !o.specForAttest; }

// the attestations of categories 1, 2, 3, 4 and 7 whose term runs to the date or beyond, each
// worker's newest first (by order date, then end of term): speciality, category
std::map<WorkerId, QList<std::pair<QVariant, int>>> readAttestations(db::Database& database, db::Transaction& tr,
                                                                     const TListConditions& c, const QDate& date)
{
    QVariantMap params;
    QString sql = QStringLiteral(
        "select a.dic_oblast_id, a.gruppa, a.territoriy, a.nom_ustan, a.reg_kadr_pd_id, a.dic_spec_id, a.dic_kateg_id "
        "from reg_kadr_attest a where a.dic_kateg_id in (1, 2, 3, 4, 7)");
    if (date.isValid()) {
        sql += QStringLiteral(" and a.termin_date_to >= :termDate");
        params.insert(QStringLiteral("termDate"), date);
    } else {
        sql += QStringLiteral(" and a.termin_date_to is not null"); // any term, but a term
    }
    sql += keyFilter(c, QStringLiteral("a."), params);
    sql += QStringLiteral(" order by a.attest_nakaz_date desc nulls last, a.termin_date_to desc nulls last, "
                          "a.reg_kadr_attest_id desc");
    db::Query q(database, tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    std::map<WorkerId, QList<std::pair<QVariant, int>>> r;
    while (q.next())
        r[{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()}]
            << std::pair<QVariant, int>{q.value(5), q.value(6).toInt()};
    return r;
}

// the category of the worker's chosen attestation on the post; 0 for none
int chosenCategory(const std::map<WorkerId, QList<std::pair<QVariant, int>>>& attestations, const Person& p,
                   int postSpeciality, const TStaffGroupOptions& o)
{
    auto it = attestations.find(p.id);
    if (it == attestations.end())
        return 0;
    for (const auto& [speciality, category] : it->second)
        if (anySpeciality(p, o) || specialityCounts(postSpeciality, speciality))
            return category;
    return 0;
}

double percent(double part, double whole) { return whole != 0 ? std::round(part / whole * 100.0) : 0.0; }

// the persons named in the warning about posts without a speciality
struct WithoutSpeciality {
    QStringList names;
    int count = 0;
    void add(const Person& p)
    {
        ++count;
        if (names.size() < 7)
            names << p.fio;
    }
};

QList<TListField> staffGroupFields(const QList<std::pair<const char*, const char*>>& counts, bool speciality)
{
    QList<TListField> f = fieldsOf(counts, TFieldKind::Integer);
    if (speciality)
        f[1].caption = QCoreApplication::translate("vc::lists::InternalLists", "Спеціальність");
    return f;
}

QList<TListLine> groupLines(db::Database& database, const TListConditions& c, QList<TWorkRow> work,
                            const TReportTable& table, std::function<void(QVector<double>&)> derive,
                            bool keepRowShares = false)
{
    db::Transaction names(database, db::TransactionParams::readOnly());
    names.start();
    AddEmptyGroupRows(database, names, c, work, countSizeOf(work, table));
    TListNames lookup(database, names);
    TGroupingRule grouping;
    grouping.levels = c.levels;
    grouping.prefixes = prefixes();
    grouping.derive = std::move(derive);
    grouping.keepRowShares = keepRowShares;
    QList<TListLine> lines = GroupWorkRows(work, grouping, lookup);
    names.commit();
    return lines;
}

} // namespace

QString CardsWithoutSpecialityWarning(const QStringList& names, int count)
{
    if (count <= 0)
        return QString();
    QString list = names.join(QStringLiteral(", \n"));
    if (count > 7)
        list += QStringLiteral(" ...");
    return QCoreApplication::translate("vc::lists::InternalLists", "В базі присутні картки (") + QString::number(count) +
           QCoreApplication::translate("vc::lists::InternalLists", "шт., а саме: ") + QLatin1Char('\n') + list +
           QStringLiteral(")\n") +
           QCoreApplication::translate("vc::lists::InternalLists",
                                       "в яких не встановлена спеціальність основної посади,\nзадане значення: «-». "
                                       "Тому сформований звіт може\nбути неточним. Знайти картки з некоректними "
                                       "даними\nможливо за допомогою  «Універсального звіту»");
}

TStaffGroupResult BuildAttestationList(db::Database& database, const TListConditions& c, const TStaffGroupOptions& o,
                                       QString* conditionText)
{
    const bool nurses = o.medTypeIds.simplified() == QLatin1String("2, 5");
    const bool others = o.medTypeIds.simplified() == QLatin1String("6");
    TStaffGroupResult result;
    TReportTable& table = result.table;
    table.fields = staffGroupFields(
        {{"STAVKA_FIZ", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Фіз. осіб")},
         {"gr4", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Всього")},
         {"gr5", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Всього,%")},
         {"gr6", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Вища")},
         {"gr7", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Вища,%")},
         {"gr8", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "I")},
         {"gr9", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "I,%")},
         {"gr10", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "II")},
         {"gr11", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "II,%")},
         {"gr12", others ? QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Спеціаліст")
                         : QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Лікар-спеціаліст")},
         {"gr13", others ? QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Спеціаліст,%")
                         : QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Лікар-спеціаліст,%")},
         {"gr14", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Атестовано")},
         {"gr15", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Атестовано,%")}},
        !c.levels.post);
    for (int i = 11; i <= 14; ++i)
        table.fields[i].visible = !nurses;
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    const QList<StaffRow> staff = readGroupStaffRows(database, tr, c, o.medTypeIds, conditionText);
    const auto persons = readPersons(database, tr, c);
    const auto attestations = readAttestations(database, tr, c, o.date);
    tr.commit();
    // the shares of a line: those of all persons taken of `persons`, those of the categories of
    // the categorised
    const auto shares = [](QVector<double>& v, double persons) {
        v[11] = v[1] + v[9];
        v[2] = percent(v[1], persons);
        v[4] = percent(v[3], v[1]);
        v[6] = percent(v[5], v[1]);
        v[8] = percent(v[7], v[1]);
        v[10] = percent(v[9], persons);
        v[12] = percent(v[11], persons);
    };
    WithoutSpeciality without;
    QList<TWorkRow> work;
    for (const StaffRow& s : staff) {
        TWorkRow w = s.work;
        // persons, categorised, highest, first, second, specialist
        double n = 0, categorised = 0, highest = 0, first = 0, second = 0, specialist = 0;
        auto it = persons.find(staffIdOf(s));
        if (it != persons.end())
            for (const Person& p : it->second) {
                ++n;
                const int category = chosenCategory(attestations, p, w.speciality, o);
                if (category == 4)
                    ++highest;
                else if (category == 3)
                    ++first;
                else if (category == 2)
                    ++second;
                else if (category == 1 || category == 7)
                    ++specialist;
                if (category >= 2 && category <= 4)
                    ++categorised;
                if (category == 0 && w.speciality == 0 && !anySpeciality(p, o))
                    without.add(p);
            }
        w.counts = {n, categorised, 0, highest, 0, first, 0, second, 0, specialist, 0, 0, 0};
        // a staff row's shares of the persons the staff schedule records on it
        shares(w.counts, s.fiz);
        work << w;
    }
    // merged post lines and totals: the shares of their own counts
    const QList<TListLine> lines = groupLines(
        database, c, work, table, [&shares](QVector<double>& v) { shares(v, v[0]); }, true);
    FillResultTable(table, lines);
    // nobody with a category: no shares of the categories
    for (QVariantList& row : table.rows)
        if (row.value(3).toLongLong() == 0)
            row[6] = row[8] = row[10] = QVariant();
    result.withoutSpeciality = without.names;
    result.withoutSpecialityCount = without.count;
    return result;
}

TStaffGroupResult BuildNotAttestedList(db::Database& database, const TListConditions& c, const TStaffGroupOptions& o,
                                       QString* conditionText)
{
    TStaffGroupResult result;
    TReportTable& table = result.table;
    table.fields = staffGroupFields({{"STAVKA_FIZ", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Фіз. осіб")},
                                     {"gr4", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Не атестовано")},
                                     {"gr5", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Не атестовано,%")}},
                                    !c.levels.post);
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    const QList<StaffRow> staff = readGroupStaffRows(database, tr, c, o.medTypeIds, conditionText);
    const auto persons = readPersons(database, tr, c);
    const auto attestations = readAttestations(database, tr, c, o.date);
    tr.commit();
    WithoutSpeciality without;
    QList<TWorkRow> work;
    for (const StaffRow& s : staff) {
        TWorkRow w = s.work;
        double n = 0, notAttested = 0;
        auto it = persons.find(staffIdOf(s));
        if (it != persons.end())
            for (const Person& p : it->second) {
                ++n;
                if (chosenCategory(attestations, p, w.speciality, o) == 0)
                    ++notAttested;
                if (w.speciality == 0 && !anySpeciality(p, o))
                    without.add(p);
            }
        // the share of the persons the staff schedule records on the staff row
        w.counts = {n, notAttested, percent(notAttested, s.fiz)};
        work << w;
    }
    // merged post lines and totals: the share of their own persons
    FillResultTable(table, groupLines(
                               database, c, work, table, [](QVector<double>& v) { v[2] = percent(v[1], v[0]); }, true));
    result.withoutSpeciality = without.names;
    result.withoutSpecialityCount = without.count;
    return result;
}

TReportTable BuildQualificationList(db::Database& database, const TListConditions& c, const TStaffGroupOptions& o,
                                    QString* conditionText)
{
    const QString group = o.medTypeIds.simplified();
    const bool nurses = group == QLatin1String("2, 5");
    TReportTable table;
    table.fields = staffGroupFields(
        {{"STAVKA_FIZ", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Фіз. осіб")},
         {"gr4", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Всього")},
         {"gr5", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Всього,%")},
         {"gr6", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Всього")},
         {"gr7", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Всього,%")},
         {"gr8", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Сеціалізац.")},
         {"gr9", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "ПАЦ")},
         {"gr10", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "ТУ")},
         {"gr11", nurses ? QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Удосконалення")
                         : QT_TRANSLATE_NOOP("vc::lists::InternalLists", "КІС")},
         {"gr12", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Місцева база")},
         {"gr13", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Місцева база,%")}},
        !c.levels.post);
    if (nurses)
        for (int i : {5, 6, 8, 9, 11, 12})
            table.fields[i].visible = false;
    // the kinds of course counted, by counter: specialisation, pre-attestation cycle, thematic
    // improvement, the group's fourth kind, local base
    const int specialisation = nurses ? 30 : group == QLatin1String("6") ? 50 : 1;
    const int fourth = nurses ? 31 : group == QLatin1String("6") ? 51 : 12;
    const int kinds[5] = {specialisation, 10, 11, fourth, 13};
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    const QList<StaffRow> staff = readGroupStaffRows(database, tr, c, o.medTypeIds, conditionText);
    const auto persons = readPersons(database, tr, c);
    // the courses that ended within the period, each worker's latest start first
    std::map<WorkerId, QList<std::pair<QVariant, int>>> courses;
    {
        QVariantMap params;
        QString sql = QStringLiteral("select k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, "
                                     "k.dic_spec_id, k.dic_vid_pidg_id from reg_kadr_kval k where k.prohod_date_to is not null");
        if (o.from.isValid()) {
            sql += QStringLiteral(" and k.prohod_date_to >= :periodFrom");
            params.insert(QStringLiteral("periodFrom"), o.from);
        }
        if (o.to.isValid()) {
            sql += QStringLiteral(" and k.prohod_date_to <= :periodTo");
            params.insert(QStringLiteral("periodTo"), o.to);
        }
        sql += keyFilter(c, QStringLiteral("k."), params);
        sql += QStringLiteral(" order by k.prohod_date_from desc nulls last, k.reg_kadr_kval_id desc");
        db::Query q(database, tr);
        q.prepare(sql);
        q.setParams(params);
        q.execute();
        while (q.next())
            courses[{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()}]
                << std::pair<QVariant, int>{q.value(5), toInt(q.value(6))};
    }
    tr.commit();
    QList<TWorkRow> work;
    for (const StaffRow& s : staff) {
        TWorkRow w = s.work;
        double counters[5] = {0, 0, 0, 0, 0};
        auto it = persons.find(staffIdOf(s));
        if (it != persons.end())
            for (const Person& p : it->second) {
                auto own = courses.find(p.id);
                if (own == courses.end())
                    continue;
                bool found[5] = {false, false, false, false, false};
                for (const auto& [speciality, kind] : own->second) {
                    if (!anySpeciality(p, o) && !(speciality.isValid() && !speciality.isNull() &&
                                                  speciality.toInt() == w.speciality))
                        continue;
                    for (int k = 0; k < 5; ++k)
                        if (kind == kinds[k])
                            found[k] = true;
                    if (o.byPeople)
                        break; // the latest course alone
                }
                for (int k = 0; k < 5; ++k)
                    counters[k] += found[k] ? 1 : 0;
            }
        w.counts = {double(s.fiz), 0, 0, 0, 0, counters[0], counters[1], counters[2], counters[3], counters[4], 0};
        work << w;
    }
    FillResultTable(table, groupLines(database, c, work, table, [nurses](QVector<double>& v) {
                        v[3] = v[5] + v[6] + v[7] + v[8];
                        v[1] = nurses ? v[5] + v[8] : v[3] + v[9];
                        v[2] = percent(v[1], v[0]);
                        v[4] = percent(v[3], v[1]);
                        v[10] = percent(v[9], v[0]);
                    }));
    return table;
}

TListLayout AttestationLayout(const QString& medTypeIds)
{
    const QString g = medTypeIds.simplified();
    const QString name = g == QLatin1String("2, 5") ? QStringLiteral("atest_s.xlt")
                         : g == QLatin1String("6")  ? QStringLiteral("atest_i.xlt")
                                                    : QStringLiteral("atest.xlt");
    return {name, 15, 5, true, false, true};
}
TListLayout NotAttestedLayout() { return {QStringLiteral("not_atest.xlt"), 15, 5, true, false, true}; }
TListLayout QualificationLayout(const QString& medTypeIds)
{
    return {medTypeIds.simplified() == QLatin1String("2, 5") ? QStringLiteral("pidv_kval_s.xlt")
                                                             : QStringLiteral("pidv_kval.xlt"),
            16, 5, false, true, true};
}

// ---- vacant and part-time-held posts

TReportTable BuildVacantPostsReport(db::Database& database, const TListConditions& c, QString* conditionText)
{
    TReportTable table;
    table.fields = fieldsOf({{"STAVKA_SVOB", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Вакантні")},
                             {"STAVKA_ZAN_D", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "в т.ч. тимчасово вільні")},
                             {"STAVKA_ZAN_S", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Зайняті за сумісництвом")},
                             {"STAVKA_ZAN_S_ZOV", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "в т.ч. зовнішні сумісники")}},
                            TFieldKind::Float);
    if (!c.levels.post)
        table.fields[1].caption = QCoreApplication::translate("vc::lists::InternalLists", "Спеціальність");
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    // the staff rows with the part-time rates the staff schedule keeps
    const QList<StaffRow> staff = readStaffRows(database, tr, c, false, QString(), conditionText);
    QVariantMap params;
    // the rates of external part-timers (kind 1) currently on each staff row, by their kind's weight
    const auto external = perStaffRow(
        database, tr,
        QStringLiteral("select b.org_dic_oblast_id, b.org_gruppa, b.org_territoriy, b.org_nom_ustan, b.reg_shtat_id, "
                       "round(sum(b.stavka * b1.koef), 2) from reg_kadr_rabota b join dic_tip_sumis b1 on "
                       "b.dic_tip_sumis_id = b1.dic_tip_sumis_id where b.dic_tip_sumis_id = 1 and b.stan_zapisi = '1'") +
            keyFilter(c, QStringLiteral("b.org_"), params) +
            QStringLiteral(" group by b.org_dic_oblast_id, b.org_gruppa, b.org_territoriy, b.org_nom_ustan, b.reg_shtat_id"),
        params);
    tr.commit();
    QList<TWorkRow> work;
    for (int i = 0; i < staff.size(); ++i) {
        const StaffRow& s = staff[i];
        const StaffId id = staffIdOf(s);
        TWorkRow w = s.work;
        w.counts = {round2(s.svob), round2(s.dek), round2(s.partTime),
                    external.count(id) ? round2(external.at(id)) : 0.0};
        if (w.counts[0] == 0 && w.counts[1] == 0 && w.counts[2] == 0 && w.counts[3] == 0)
            continue;
        work << w;
    }
    FillResultTable(table, groupLines(database, c, work, table, [](QVector<double>& v) {
                        for (double& x : v)
                            x = round2(x);
                    }));
    return table;
}

TListLayout VacantPostsLayout() { return {QStringLiteral("vak_pos.xlt"), 13, 3, false, false, true}; }

// ---- working pensioners

TPensionersResult BuildWorkingPensionersReport(db::Database& database, const TListConditions& c,
                                               const TPensionersOptions& o, QString* conditionText)
{
    TPensionersResult result;
    TReportTable& table = result.table;
    const double a = std::round(PensionAgeMonths(o.date) / 12.0 * 100.0) / 100.0;
    auto years = [](double v) { return QLocale().toString(v, 'g', 6); };
    const QString men = QCoreApplication::translate("vc::lists::InternalLists", "чол.");
    const QString women = QCoreApplication::translate("vc::lists::InternalLists", "жін.");
    const QString more = QCoreApplication::translate("vc::lists::InternalLists", "і більше");
    table.fields = fieldsOf({{"STAVKA_FIZ", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "чол.+ жін. фіз. осіб")},
                             {"gr4", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "передпенс. вік")},
                             {"gr5", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "%")},
                             {"gr6", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "всього пенсіонерів")},
                             {"gr7", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "%")},
                             {"gr8", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "%")},
                             {"gr9", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "%")},
                             {"gr10", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "%")},
                             {"gr11", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "%")},
                             {"gr12", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "%")},
                             {"gr13", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "%")},
                             {"gr14", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "інші")},
                             {"gr15", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "%")}},
                            TFieldKind::Integer);
    if (!c.levels.post)
        table.fields[1].caption = QCoreApplication::translate("vc::lists::InternalLists", "Спеціальність");
    table.fields[7].caption = men + QStringLiteral("60-64 ") + women + years(a) + QLatin1Char('-') + years(a + 4);
    table.fields[9].caption = men + QStringLiteral("65-69 ") + women + years(a + 5) + QLatin1Char('-') + years(a + 9);
    table.fields[11].caption = men + QStringLiteral(" 70 ") + more + QLatin1Char(' ') + women + QLatin1Char(' ') +
                               years(a + 10) + QLatin1Char(' ') + more;
    if (!o.otherPensioners)
        table.fields = table.fields.mid(0, 13);
    const int A = PensionAgeMonths(o.date);
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    const QList<StaffRow> staff =
        readStaffRows(database, tr, c, false, QStringLiteral("and shtat.stavka_fiz > 0 "), conditionText);
    const auto persons = readPersons(database, tr, c);
    QSet<QString> pensionGranted; // the persons whose disability entry grants a pension
    if (o.otherPensioners) {
        QVariantMap params;
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select distinct kat.dic_oblast_id, kat.gruppa, kat.territoriy, kat.nom_ustan, "
                                 "kat.reg_kadr_pd_id from reg_kadr_kateg kat join dic_invalidnist i on "
                                 "i.dic_invalidnist_id = kat.dic_invalidnist_id where i.pensiya = 'так'") +
                  keyFilter(c, QStringLiteral("kat."), params));
        q.setParams(params);
        q.execute();
        while (q.next())
            pensionGranted.insert(QStringLiteral("%1.%2.%3.%4.%5")
                                      .arg(q.value(0).toInt())
                                      .arg(q.value(1).toInt())
                                      .arg(q.value(2).toInt())
                                      .arg(q.value(3).toInt())
                                      .arg(q.value(4).toInt()));
    }
    tr.commit();
    const QDate d = o.date;
    QList<TWorkRow> work;
    for (const StaffRow& s : staff) {
        TWorkRow w = s.work;
        double pre = 0, pensioners = 0, band[3] = {0, 0, 0}, other = 0;
        auto it = persons.find(staffIdOf(s));
        if (it != persons.end())
            for (const Person& p : it->second) {
                if (!p.birth.isValid()) {
                    // no age to judge by: named, not counted in the age classes
                    if (!result.withoutBirthDate.contains(p.fio))
                        result.withoutBirthDate << p.fio;
                    continue;
                }
                const int age = FullYearsBetween(d, p.birth);
                const bool reached = ReachedPensionAge(p.woman, p.birth, d);
                if (!reached && (p.woman ? ReachedPensionAge(true, p.birth, d.addYears(5)) : age >= 55 && age <= 59))
                    ++pre;
                if (reached) {
                    ++pensioners;
                    int b = -1;
                    if (p.woman)
                        b = p.birth.addMonths(A + 120) <= d ? 2 : p.birth.addMonths(A + 60) <= d ? 1
                                                              : p.birth.addMonths(A) <= d    ? 0
                                                                                             : -1;
                    else
                        b = age >= 70 ? 2 : age >= 65 ? 1 : age >= 60 ? 0 : -1;
                    if (b >= 0)
                        ++band[b];
                } else if (o.otherPensioners) {
                    const auto& [r, g, t, u, id] = p.id;
                    if (pensionGranted.contains(QStringLiteral("%1.%2.%3.%4.%5").arg(r).arg(g).arg(t).arg(u).arg(id))) {
                        ++other;
                        ++pensioners;
                    }
                }
            }
        w.counts = {double(s.fiz), pre, 0, pensioners, 0, band[0], 0, band[1], 0, band[2], 0, other, 0};
        work << w;
    }
    FillResultTable(table, groupLines(database, c, work, table, [](QVector<double>& v) {
                        v[2] = percent(v[1], v[0]);
                        v[4] = percent(v[3], v[0]);
                        v[6] = percent(v[5], v[3]);
                        v[8] = percent(v[7], v[3]);
                        v[10] = percent(v[9], v[3]);
                        v[12] = percent(v[11], v[3]);
                    }));
    return result;
}

TListLayout WorkingPensionersLayout(bool otherPensioners)
{
    return {otherPensioners ? QStringLiteral("prac_pens2.xlt") : QStringLiteral("prac_pens.xlt"), 15, 5, true, false, true};
}

// ---- employees at partial rates

bool AtPartialRate(double chosenSum, double allSum, double rate)
{
    return std::llround(chosenSum * 100.0) == std::llround(rate * 100.0) && std::llround(allSum * 100.0) < 100;
}

namespace {

// The persons the report counts: the main workers whose main-place rates of the chosen financing
// sum to 0.25, 0.5 or 0.75 and all of whose main-place rates sum to less than 1, of the chosen
// staff type (the card's dic_med_prac_id2); within `line` when given (-1: any value below its
// level), of the institutions of the chosen level of care. The count and the explanation of a
// line read them here alike.
QList<TPartialRatePerson> readPartialRatePersons(db::Database& database, db::Transaction& tr, const TListConditions& c,
                                                 const TInstitutionKey* line)
{
    QVariantMap params;
    QString sql = QStringLiteral(
        "select k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, r.stavka, s.shtat_bud_hoz, "
        "k.fio, k.tab_nom "
        "from reg_kadr_pd k join reg_kadr_rabota r on k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa "
        "and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = r.reg_kadr_pd_id "
        "left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa "
        "and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
        "where k.dic_stan_zapisi_id = 0 and r.dic_tip_sumis_id = 0 and r.stan_zapisi <> '2'") +
        keyFilter(c, QStringLiteral("k."), params);
    if (line) {
        const std::pair<const char*, int> parts[] = {{"dic_oblast_id", line->Region},
                                                     {"gruppa", line->Group},
                                                     {"territoriy", line->Territory},
                                                     {"nom_ustan", line->Institution}};
        for (const auto& [column, value] : parts)
            if (value != -1) {
                sql += QStringLiteral(" and k.%1 = :line_%1").arg(QLatin1String(column));
                params.insert(QStringLiteral("line_") + QLatin1String(column), value);
            }
    }
    if (!c.medLevel.trimmed().isEmpty()) {
        sql += QStringLiteral(" and exists (select 1 from reg_ustan u where u.dic_oblast_id = k.dic_oblast_id and "
                              "u.gruppa = k.gruppa and u.territoriy = k.territoriy and u.nom_ustan = k.nom_ustan "
                              "and u.med_level = :medLevel)");
        params.insert(QStringLiteral("medLevel"), c.medLevel.trimmed());
    }
    if (c.staffType != -1) {
        sql += QStringLiteral(" and k.dic_med_prac_id2 = :staffType");
        params.insert(QStringLiteral("staffType"), c.staffType);
    }
    sql += QStringLiteral(" order by 1, 2, 3, 4, 5");
    db::Query q(database, tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    const QString financing = c.financing.trimmed();
    QList<TPartialRatePerson> persons;
    TPartialRatePerson current;
    bool any = false;
    double all = 0, chosen = 0;
    auto close = [&] {
        if (!any)
            return;
        const double rates[3] = {0.25, 0.5, 0.75};
        for (int i = 0; i < 3; ++i)
            if (AtPartialRate(chosen, all, rates[i])) {
                current.rateIndex = i;
                current.rate = rates[i];
                persons << current;
            }
    };
    while (q.next()) {
        const TInstitutionKey k{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
        const int worker = q.value(4).toInt();
        if (!any || !(k == current.institution) || worker != current.worker) {
            close();
            current = {};
            current.institution = k;
            current.worker = worker;
            current.name = q.value(7).toString().trimmed();
            current.tabNumber = q.value(8).toString().trimmed();
            any = true;
            all = chosen = 0;
        }
        const double rate = toNumber(q.value(5));
        all += rate;
        if (financing.isEmpty() || q.value(6).toString().trimmed() == financing)
            chosen += rate;
    }
    close();
    return persons;
}

} // namespace

QList<TPartialRatePerson> PartialRatePersons(db::Database& database, const TListConditions& c, const TInstitutionKey& line)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    QList<TPartialRatePerson> persons = readPartialRatePersons(database, tr, c, &line);
    tr.commit();
    return persons;
}

TReportTable BuildEmployeesAtPartialRatesReport(db::Database& database, const TListConditions& c, QString* conditionText)
{
    TReportTable table;
    table.fields = fieldsOf({{"gr3", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "0,25")},
                             {"gr4", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "0,50")},
                             {"gr5", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "0,75")},
                             {"gr6", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "всього")},
                             {"gr7", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "фіз. осіб ф20")},
                             {"gr8", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "% (всього/фіз.ос.ф20 *100)")}},
                            TFieldKind::Integer);
    table.fields[1].caption = QString(10, QLatin1Char(' '));
    for (const char* key : {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"})
        table.fields << TListField{QLatin1String(key), QString(), TFieldKind::Integer, false};
    // the conditions named on the printed list
    QString text;
    if (!c.medLevel.trimmed().isEmpty())
        text += QCoreApplication::translate("vc::lists::InternalLists", "Рівень медичної допомоги: ") + c.medLevel.trimmed() + QStringLiteral(". ");
    if (c.staffType != -1)
        text += QCoreApplication::translate("vc::lists::InternalLists", "Тип мед. персоналу: ") + c.staffTypeName + QStringLiteral(". ");
    if (!c.financing.trimmed().isEmpty())
        text += QCoreApplication::translate("vc::lists::InternalLists", "Фінансування: ") + c.financing.trimmed() + QStringLiteral(". ");
    if (conditionText)
        *conditionText = text.isEmpty() ? QString() : QLatin1Char('(') + text.left(text.size() - 2) + QLatin1Char(')');

    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    QList<TWorkRow> work;
    {
        QVariantMap params;
        QString sql = QStringLiteral("select obl1.sort_id, u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan from reg_ustan u "
                                     "inner join dic_oblast obl1 on u.dic_oblast_id = obl1.dic_oblast_id where 0 = 0") +
                      keyFilter(c, QStringLiteral("u."), params);
        if (!c.medLevel.trimmed().isEmpty()) {
            sql += QStringLiteral(" and u.med_level = :medLevel");
            params.insert(QStringLiteral("medLevel"), c.medLevel.trimmed());
        }
        db::Query q(database, tr);
        q.prepare(sql);
        q.setParams(params);
        q.execute();
        while (q.next()) {
            TWorkRow w;
            w.sortId = toInt(q.value(0), 0);
            w.institution = {q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()};
            w.counts = {0, 0, 0, 0, 0, 0};
            work << w;
        }
    }
    QHash<QString, int> at; // the work row of an institution
    auto instKey = [](int r, int g, int t, int u) { return QStringLiteral("%1.%2.%3.%4").arg(r).arg(g).arg(t).arg(u); };
    for (int i = 0; i < work.size(); ++i) {
        const TInstitutionKey& k = work[i].institution;
        at.insert(instKey(k.Region, k.Group, k.Territory, k.Institution), i);
    }
    // Form 20 persons of the staff schedule
    {
        QVariantMap params;
        QString sql = QStringLiteral("select s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan, sum(s.stavka_fiz_20) "
                                     "from reg_shtat s where 0 = 0") +
                      keyFilter(c, QStringLiteral("s."), params);
        if (c.staffType != -1) {
            sql += QStringLiteral(" and s.dic_med_prac_id = :staffType");
            params.insert(QStringLiteral("staffType"), c.staffType);
        }
        if (!c.financing.trimmed().isEmpty()) {
            sql += QStringLiteral(" and s.shtat_bud_hoz = :financing");
            params.insert(QStringLiteral("financing"), c.financing.trimmed());
        }
        sql += QStringLiteral(" group by s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan");
        db::Query q(database, tr);
        q.prepare(sql);
        q.setParams(params);
        q.execute();
        while (q.next()) {
            auto it = at.constFind(instKey(q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()));
            if (it != at.cend())
                work[it.value()].counts[4] = std::trunc(toNumber(q.value(4)));
        }
    }
    // the persons at partial rates, each counted at its rate
    for (const TPartialRatePerson& person : readPartialRatePersons(database, tr, c, nullptr)) {
        const TInstitutionKey& k = person.institution;
        const int institution = at.value(instKey(k.Region, k.Group, k.Territory, k.Institution), -1);
        if (institution >= 0)
            work[institution].counts[person.rateIndex] += 1;
    }
    tr.commit();
    TListConditions levels = c;
    levels.levels = {};
    levels.levels.region = c.levels.region;
    levels.levels.group = c.levels.group;
    levels.levels.territory = c.levels.territory;
    levels.levels.institution = true;
    levels.levels.emptyRegion = c.levels.emptyRegion;
    levels.levels.emptyGroup = c.levels.emptyGroup;
    levels.levels.emptyTerritory = c.levels.emptyTerritory;
    const QList<TListLine> lines = groupLines(database, levels, work, table, [](QVector<double>& v) {
        v[3] = v[0] + v[1] + v[2];
        v[5] = percent(v[3], v[4]);
    });
    FillResultTable(table, lines);
    // the keys of each line, -1 below its level
    for (int i = 0; i < lines.size(); ++i) {
        const TListLine& l = lines[i];
        QVariantList& row = table.rows[i];
        row[8] = l.institution.Region;
        row[9] = l.level >= lvGroup ? l.institution.Group : -1;
        row[10] = l.level >= lvTerritory ? l.institution.Territory : -1;
        row[11] = l.level >= lvInstitution ? l.institution.Institution : -1;
    }
    return table;
}

TListLayout PartialRatesLayout() { return {QStringLiteral("EmployeesAtPartialRates.xlt"), 13, 5, false, false, true}; }

} // namespace vc::lists

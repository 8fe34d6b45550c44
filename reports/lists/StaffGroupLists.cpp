#include "reports/lists/InternalLists.h"
#include "core/data/SqlDateRange.h"
#include "reports/lists/InternalListRows.h"

#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Dates.h"
#include "personnel/objects/WorkerNames.h"
#include "reports/output/ReportQuery.h"

#include <QCoreApplication>
#include <QHash>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

// The lists of a staff group read with the persons on its posts: attestation, not attested,
// qualification, the vacant and part-time-held posts and the working pensioners.

namespace vc::lists {

using namespace vc::reports;
using namespace listrows;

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
    reports::RunSelect(
        q,
        QStringLiteral("select distinct r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, r.reg_shtat_id, "
                       "k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, k.dic_med_prac_id2, k.sex, "
                       "k.narodg_date, k.fio from reg_kadr_pd k join reg_kadr_rabota r on k.dic_oblast_id = r.dic_oblast_id "
                       "and k.gruppa = r.gruppa and k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan "
                       "and k.reg_kadr_pd_id = r.reg_kadr_pd_id where r.org_dic_oblast_id = r.dic_oblast_id "
                       "and r.org_gruppa = r.gruppa and r.org_territoriy = r.territoriy and r.org_nom_ustan = r.nom_ustan "
                       "and r.dic_tip_sumis_id = 0 and r.noviy = 'так' and r.stan_zapisi <> '2'") +
            keyFilter(c, QStringLiteral("r.org_"), params),
        params);
    std::map<StaffId, QList<Person>> r;
    while (q.next()) {
        Person p;
        p.id = keyOf(q, 5);
        p.medType2 = toInt(q.value(10));
        p.woman = q.value(11).toString().trimmed() == QStringLiteral("жіноча");
        p.birth = isNull(q.value(12)) ? QDate() : q.value(12).toDate();
        p.fio = q.value(13).toString().trimmed();
        r[keyOf(q)] << p;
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
    reports::RunSelect(q, sql, params);
    std::map<WorkerId, QList<std::pair<QVariant, int>>> r;
    while (q.next())
        r[keyOf(q)] << std::pair<QVariant, int>{q.value(5), q.value(6).toInt()};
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

// What the attestation lists of a staff group read in one transaction: the group's staff rows,
// the persons on them and the attestations in force on the options' date.
struct TAttestedGroup {
    QList<StaffRow> staff;
    std::map<StaffId, QList<Person>> persons;
    std::map<WorkerId, QList<std::pair<QVariant, int>>> attestations;
};

TAttestedGroup readAttestedGroup(db::Database& database, const TListConditions& c, const TStaffGroupOptions& o,
                                 QString* conditionText)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    TAttestedGroup g;
    g.staff = readGroupStaffRows(database, tr, c, o.medTypeIds, conditionText);
    g.persons = readPersons(database, tr, c);
    g.attestations = readAttestations(database, tr, c, o.date);
    tr.commit();
    return g;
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
    const TAttestedGroup group = readAttestedGroup(database, c, o, conditionText);
    const QList<StaffRow>& staff = group.staff;
    const auto& persons = group.persons;
    const auto& attestations = group.attestations;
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
    const TAttestedGroup group = readAttestedGroup(database, c, o, conditionText);
    const QList<StaffRow>& staff = group.staff;
    const auto& persons = group.persons;
    const auto& attestations = group.attestations;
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
        AddDateRange(sql, params, QStringLiteral("k.prohod_date_to"), o.from, QStringLiteral("periodFrom"), o.to,
                     QStringLiteral("periodTo"));
        sql += keyFilter(c, QStringLiteral("k."), params);
        sql += QStringLiteral(" order by k.prohod_date_from desc nulls last, k.reg_kadr_kval_id desc");
        db::Query q(database, tr);
        reports::RunSelect(q, sql, params);
        while (q.next())
            courses[keyOf(q)] << std::pair<QVariant, int>{q.value(5), toInt(q.value(6))};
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
    table.fields =
        listFieldsOf(c,
                     {{"STAVKA_SVOB", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Вакантні")},
                      {"STAVKA_ZAN_D", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "в т.ч. тимчасово вільні")},
                      {"STAVKA_ZAN_S", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "Зайняті за сумісництвом")},
                      {"STAVKA_ZAN_S_ZOV", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "в т.ч. зовнішні сумісники")}},
                     TFieldKind::Float);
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
    table.fields = listFieldsOf(c,
                                {{"STAVKA_FIZ", QT_TRANSLATE_NOOP("vc::lists::InternalLists", "чол.+ жін. фіз. осіб")},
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
        reports::RunSelect(q,
                           QStringLiteral("select distinct kat.dic_oblast_id, kat.gruppa, kat.territoriy, kat.nom_ustan, "
                                          "kat.reg_kadr_pd_id from reg_kadr_kateg kat join dic_invalidnist i on "
                                          "i.dic_invalidnist_id = kat.dic_invalidnist_id where i.pensiya = 'так'") +
                               keyFilter(c, QStringLiteral("kat."), params),
                           params);
        while (q.next())
            pensionGranted.insert(reports::DottedKey(q));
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
                    if (pensionGranted.contains(reports::DottedKey({r, g, t, u}, id))) {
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

} // namespace vc::lists

#include "scripts/demo/DemoDictionaries.h"

#include "core/db/Query.h"
#include "core/db/SelectRows.h"

#include <QDate>

namespace vc::demo {

QString RegionalOfficeName(const QString& regionName, bool city) {
    const QString name = regionName.trimmed();
    if (name.startsWith(QStringLiteral("м.")))
        return QStringLiteral("ТЦК та СП ") + name;
    // The adjective of the region in the masculine: "Вінницька" -> "Вінницький".
    QString adjective = name;
    if (adjective.endsWith(QStringLiteral("ька")) || adjective.endsWith(QStringLiteral("ська")) ||
        adjective.endsWith(QStringLiteral("цька")))
        adjective = adjective.left(adjective.size() - 1) + QStringLiteral("ий");
    return adjective + (city ? QStringLiteral(" міський ТЦК та СП") : QStringLiteral(" обласний ТЦК та СП"));
}

namespace {

// A few educational institutions, one of them known under its former name.
void writeInstitutions(BulkWriter& w) {
    if (db::SelectValue(w.transaction(), QStringLiteral("select count(*) from dic_institut")).toInt() > 0)
        return;
    struct Row {
        int id;
        const char* name;
        int type;
        const char* accreditation;
        int medical;
        const char* city;
        const char* modern;
        QDate renamed;
    };
    const Row rows[] = {
        {1, "Національний медичний університет імені О. О. Богомольця", 2, "III-IV", 1, "Київ", nullptr, {}},
        {2, "Київський медичний інститут", 3, "III-IV", 1, "Київ", "Національний медичний університет імені О. О. Богомольця",
         QDate(1995, 4, 11)},
        {3, "Вінницький національний медичний університет імені М. І. Пирогова", 2, "III-IV", 1, "Вінниця", nullptr, {}},
        {4, "Національний фармацевтичний університет", 2, "III-IV", 1, "Харків", nullptr, {}},
        {5, "Житомирський медичний інститут", 3, "I-II", 1, "Житомир", nullptr, {}},
        {6, "Кам'янець-Подільський медичний коледж", 4, "I-II", 1, "Кам'янець-Подільський", nullptr, {}},
        {7, "Київський національний університет імені Тараса Шевченка", 2, "III-IV", 0, "Київ", nullptr, {}},
    };
    for (const Row& r : rows)
        w.table(QStringLiteral("DIC_INSTITUT"))
            .set("DIC_INSTITUT_ID", r.id)
            .set("NAZVA", QString::fromUtf8(r.name))
            .set("INSTITUTION_TYPE", r.type)
            .set("AKREDITACIYA", QString::fromLatin1(r.accreditation))
            .set("MED_NOT", r.medical)
            .set("LOCATION", 1)
            .set("CITY", QString::fromUtf8(r.city))
            .set("NAZVA_NEW", r.modern ? QVariant(QString::fromUtf8(r.modern)) : QVariant())
            .set("DATE_NEW", r.renamed.isValid() ? QVariant(r.renamed) : QVariant())
            .insert();
}

// The configured report "Таблиця 1000. Штат працівників та кадри" (report 1 of the main menu):
// the staff posts, the posts held and the persons on them by staff category, with the staff
// posts behind each figure.
void writeConfiguredReports(BulkWriter& w) {
    if (db::SelectValue(w.transaction(), QStringLiteral("select count(*) from reports where reportid = 1")).toInt() > 0)
        return;
    const char* const configuration = R"({"code": "1000", "name": "Штат працівників та кадри",
 "sqls": ["select d.nazva as postname, reg_shtat.stavka, reg_shtat.stavka_zan, reg_shtat.stavka_fiz, u.nazva as instname, p.nazva as subdivisionname from reg_shtat left join dic_dolgnost d on (d.k4_prof = reg_shtat.k4_prof) left join reg_ustan u on (u.dic_oblast_id = reg_shtat.dic_oblast_id and u.gruppa = reg_shtat.gruppa and u.territoriy = reg_shtat.territoriy and u.nom_ustan = reg_shtat.nom_ustan) left join dic_podrazd p on (p.dic_oblast_id = reg_shtat.dic_oblast_id and p.gruppa = reg_shtat.gruppa and p.territoriy = reg_shtat.territoriy and p.nom_ustan = reg_shtat.nom_ustan and p.dic_podrazd_id = reg_shtat.dic_podrazd_id) where reg_shtat.stavka > 0 order by p.prioritet, d.nazva"],
 "main": {"kind": "condition", "columns": [
   {"index": 0, "field": "NAZVA", "caption": "Найменування посад", "type": 1, "width": 300, "value": "Усього"},
   {"index": 1, "field": "STAVKA", "caption": "Штатні посади на {YEAR}", "type": 6, "width": 90, "kind": "sql", "sql": "select sum(reg_shtat.stavka) from reg_shtat", "detail": 0},
   {"index": 2, "field": "STAVKA_ZAN", "caption": "Зайняті посади", "type": 6, "width": 90, "kind": "sql", "sql": "select sum(reg_shtat.stavka_zan) from reg_shtat", "detail": 0},
   {"index": 3, "field": "STAVKA_FIZ", "caption": "Фізичні особи", "type": 3, "width": 90, "kind": "sql", "sql": "select sum(reg_shtat.stavka_fiz) from reg_shtat", "detail": 0}],
  "rows": [
   {"kind": "condition", "columns": [{"value": "Лікарі"}], "conditions": {"values": [{"reg_shtat.dic_med_prac_id": 1}]}},
   {"kind": "condition", "columns": [{"value": "Середній медичний персонал"}], "conditions": {"values": [{"reg_shtat.dic_med_prac_id": 2}]}},
   {"kind": "condition", "columns": [{"value": "Молодший медичний персонал"}], "conditions": {"values": [{"reg_shtat.dic_med_prac_id": 3}]}},
   {"kind": "condition", "columns": [{"value": "Провізори"}], "conditions": {"values": [{"reg_shtat.dic_med_prac_id": 4}]}},
   {"kind": "condition", "columns": [{"value": "Фармацевти"}], "conditions": {"values": [{"reg_shtat.dic_med_prac_id": 5}]}},
   {"kind": "condition", "columns": [{"value": "Інший персонал"}], "conditions": {"values": [{"reg_shtat.dic_med_prac_id": 6}]}}]}})";
    w.table(QStringLiteral("REPORTS"))
        .set("REPORTID", 1)
        .set("RECORDTYPE", 0)
        .set("PART", 0)
        .set("CONFIGURATION", QStringLiteral("Таблиця 1000. Штат працівників та кадри"))
        .insert();
    w.table(QStringLiteral("REPORTS"))
        .set("REPORTID", 1)
        .set("RECORDTYPE", 1)
        .set("PART", 0)
        .set("CONFIGURATION", QString::fromUtf8(configuration))
        .insert();
}

} // namespace

void writeDictionaryDemo(BulkWriter& w, const Catalog& cat) {
    writeInstitutions(w);
    writeConfiguredReports(w);
    for (const Region& r : cat.regions) {
        if (db::SelectValue(w.transaction(), QStringLiteral("select count(*) from dic_viyskomat where dic_oblast_id = :r"),
                            {{QStringLiteral("r"), r.id}})
                .toInt() > 0)
            continue;
        for (int id : {1, 2}) {
            w.table(QStringLiteral("DIC_VIYSKOMAT"))
                .set("DIC_OBLAST_ID", r.id)
                .set("DIC_VIYSKOMAT_ID", id)
                .set("NAZVA", RegionalOfficeName(r.name, id == 2))
                .insert();
        }
    }
}

} // namespace vc::demo

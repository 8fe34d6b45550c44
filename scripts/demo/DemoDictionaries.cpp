#include "scripts/demo/DemoDictionaries.h"

#include "core/db/Query.h"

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
    db::Query q(w.database(), w.transaction());
    q.prepare(QStringLiteral("select count(*) from dic_institut"));
    if (q.scalar().toInt() > 0)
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

} // namespace

void writeDictionaryDemo(BulkWriter& w, const Catalog& cat) {
    writeInstitutions(w);
    for (const Region& r : cat.regions) {
        db::Query q(w.database(), w.transaction());
        q.prepare(QStringLiteral("select count(*) from dic_viyskomat where dic_oblast_id = :r"));
        q.setParam(QStringLiteral("r"), r.id);
        if (q.scalar().toInt() > 0)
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

#include "scripts/demo/DemoDictionaries.h"

#include "core/db/Query.h"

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

void writeDictionaryDemo(BulkWriter& w, const Catalog& cat) {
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

#include "personnel/cardtabs/CardTabRows.h"

#include "core/db/Query.h"
#include "core/db/RowRemoval.h"

#include "core/db/DataSet.h"
#include "core/db/Transaction.h"
#include "core/rules/DictionaryCodes.h"
#include "personnel/objects/WorkerSql.h"

namespace vc::cardtabs {

QVariantMap WorkerKeyParams(const TWorkerKey& worker) {
    return {{"r", worker.Institution.Region},
            {"g", worker.Institution.Group},
            {"t", worker.Institution.Territory},
            {"n", worker.Institution.Institution},
            {"w", worker.Worker}};
}

void BindWorkerKey(db::Query& q, const TWorkerKey& worker) {
    personnel::BindNamed(q, WorkerKeyParams(worker));
}

void InsertCardRow(db::DataSet& ds, const TCardTabDef& def, const TWorkerKey& worker, const QDate& workingDate,
                   const QVariantMap& copied) {
    db::Transaction& tr = ds.updateTransaction();
    tr.startIfNeeded();
    const int id = GetNextRecordId(tr, def.table.toLower(), worker.Institution, worker.Worker);
    ds.append();
    ds.setValue(QStringLiteral("DIC_OBLAST_ID"), worker.Institution.Region);
    ds.setValue(QStringLiteral("GRUPPA"), worker.Institution.Group);
    ds.setValue(QStringLiteral("TERRITORIY"), worker.Institution.Territory);
    ds.setValue(QStringLiteral("NOM_USTAN"), worker.Institution.Institution);
    ds.setValue(QStringLiteral("REG_KADR_PD_ID"), worker.Worker);
    for (auto it = def.defaults.cbegin(); it != def.defaults.cend(); ++it)
        if (ds.hasField(it.key()))
            ds.setValue(it.key(), it.value());
    for (const QString& f : def.workingDateFields)
        if (ds.hasField(f))
            ds.setValue(f, workingDate);
    for (auto it = copied.cbegin(); it != copied.cend(); ++it)
        if (ds.hasField(it.key()))
            ds.setValue(it.key(), it.value());
    ds.setValue(def.ownIdField(), id);
}

QVariantMap CopiedValues(const db::DataSet& ds, const TCardTabDef& def) {
    QVariantMap values;
    for (const QString& f : def.copiedFields)
        if (ds.hasField(f))
            values.insert(f, ds.value(f));
    return values;
}

bool IsRowLinkedToOrder(const db::DataSet& ds) {
    for (const QString& f : OrderLinkFields().split(QLatin1Char(';'))) {
        if (!ds.hasField(f))
            return false;
        const QVariant v = ds.value(f);
        if (!v.isValid() || v.isNull() || v.toLongLong() == -1)
            return false;
    }
    return ds.value(QStringLiteral("REG_NAKAZ_ID")).toLongLong() > 0;
}

void DeleteCardRow(db::DataSet& ds, const std::function<void(db::Transaction&)>& further) {
    db::Transaction& tr = ds.updateTransaction();
    tr.startIfNeeded();
    try {
        db::RemoveRowAndCommit(ds, tr, [&] {
            if (further)
                further(tr);
        });
    } catch (...) {
        try {
            if (tr.isActive())
                tr.rollback();
            if (ds.cachedUpdates())
                ds.cancelUpdates();
            ds.reopen();
        } catch (...) {
        }
        throw;
    }
}

} // namespace vc::cardtabs

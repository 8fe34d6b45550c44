#include "staff/ui/DictionaryCombo.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/DefaultTransaction.h"
#include "staff/StaffSql.h"

#include <QComboBox>

namespace vc::staff {

void FillDictionaryCombo(QComboBox* box, const QString& sql, const QVariantMap& params, const QVariant& emptyData)
{
    box->clear();
    box->addItem(QString(), emptyData);
    db::Transaction tr(requireMainConnection(), db::TransactionParams::readOnly());
    tr.start();
    db::Query q(tr.database(), tr);
    q.prepare(sql);
    q.setParams(params);
    q.execute();
    while (q.next())
        box->addItem(q.value(1).toString().trimmed(), intValue(q.value(0)));
    tr.commit();
}

} // namespace vc::staff

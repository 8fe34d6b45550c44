#pragma once
// Rows another workstation holds: a statement run in its transaction, which it leaves open (as a
// save not yet committed) for the test to finish later.

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QString>
#include <QVariantMap>

namespace vc::apptest {

// Runs `sql` given each of `params` in `held`, a started transaction of the other attachment
// `other`, and leaves the transaction open: the rows the statement touched.
inline quint64 RunHeld(db::Database& other, db::Transaction& held, const QString& sql, const QVariantMap& params)
{
    db::Query q(other, held);
    q.prepare(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.execute();
    return q.rowsAffected();
}

} // namespace vc::apptest

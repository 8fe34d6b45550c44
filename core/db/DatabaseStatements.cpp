// What a Database runs in a transaction: a statement of its own text, the columns of the tables
// and the engine's version. Kept apart from the attachment (Database.cpp), on which transactions
// and queries stand.
#include "core/db/Database.h"
#include "core/db/DatabasePrivate.h"
#include "core/db/Cp1251.h"
#include "core/db/DbError.h"
#include "core/db/FbClientPrivate.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

namespace vc::db {

using namespace Firebird;

void Database::executeImmediate(Transaction& tr, const QString& sql) {
    if (!d->att)
        throw DbError(QStringLiteral("З'єднання з базою даних не відкрите"));
    tr.startIfNeeded();
    structureChanging(tr);
    const QByteArray text = toCp1251(sql);
    detail::Status st(client());
    d->att->execute(&st, tr.handle(), text.size(), text.constData(), unsigned(d->params.sqlDialect), nullptr,
                   nullptr, nullptr, nullptr);
    if (st.failed()) {
        try {
            st.check();
        } catch (const DbError& e) {
            fail(e);
        }
    }
}

QString Database::engineVersion() {
    Transaction tr(*this, TransactionParams::readOnly());
    Query q(*this, tr);
    q.prepare(QStringLiteral("select rdb$get_context('SYSTEM', 'ENGINE_VERSION') from rdb$database"));
    q.open();
    return q.next() ? q.value(0).toString().trimmed() : QString();
}

QHash<QString, QSet<QString>> Database::tableColumns() {
    if (d->columnsRead)
        return d->columns;
    Transaction tr(*this, TransactionParams::readOnly());
    Query q(*this, tr);
    q.prepare(QStringLiteral("select trim(rf.rdb$relation_name), trim(rf.rdb$field_name) from rdb$relation_fields rf "
                             "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
                             "where coalesce(r.rdb$system_flag, 0) = 0"));
    q.execute();
    QHash<QString, QSet<QString>> columns;
    while (q.next())
        columns[q.value(0).toString().toUpper()].insert(q.value(1).toString().toUpper());
    q.close();
    tr.commit();
    if (!d->structureChange) {
        d->columns = columns;
        d->columnsRead = true;
    }
    return columns;
}

} // namespace vc::db

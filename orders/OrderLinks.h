#pragma once
// The personnel records an order item brings about keep its link: the four columns
// DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, REG_NAKAZ_TXT_ID, REG_NAKAZ_TXT_P_ID with copies of the order's
// number and date. Eight tables carry such a link; posts and payments carry a second one (every
// name followed by "0") for the order that ended the post or the payment. Every operation on the
// links walks the tables in this order, the second set of a table right before its first.
//
// Also the small statement helpers the order objects share: the institution condition with its
// values bound, and a run of one statement whose values are all bound parameters.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

namespace vc::orders {

struct TOrderLinkTable {
    QString table;        // e.g. REG_KADR_RABOTA
    QString numberColumn; // the copy of the order number (NAKAZ_NOM)
    QString dateColumn;   // the copy of the order date (NAKAZ_DATA)
    bool secondSet;       // the table also keeps the ending order's link (suffix "0")
};

// The eight tables in the order of every link operation.
const QList<TOrderLinkTable>& OrderLinkTables();

// One link set of one table: the table and the suffix of its columns ("" or "0").
struct TOrderLinkSet {
    TOrderLinkTable table;
    QString suffix;
};
// Every link set, the second set of a table right before its first.
const QList<TOrderLinkSet>& OrderLinkSets();

namespace sql {

// "<p>dic_oblast_id = :dic_oblast_id and <p>gruppa = :gruppa and ..." with the prefix `p`
// ("t." or empty).
QString InstitutionCondition(const QString& prefix = {});
// Adds the four institution values under the names InstitutionCondition binds.
void BindInstitution(QVariantMap& params, const TInstitutionKey& key);
// An order item's key as parameters: its institution's (as BindInstitution) and :g, :o, :p, :i
// (registry, order, paragraph, item).
QVariantMap ItemKeyParams(const TOrderItemKey& key);

// Prepares `text` on `q` (unless it is already its statement), binds those of `params` the
// statement names and executes it. A select's prepared statement is kept by the database for the
// next query of the same text (Query::setKeepPrepared). Errors reach the caller as db::DbError.
void Run(db::Query& q, const QString& text, const QVariantMap& params);

// Runs the select `text` with `params` (as Run does) in a read-only transaction of its own and
// shows `visit` each row in turn; the transaction is committed after the last row.
void ForEachRow(db::Database& db, const QString& text, const QVariantMap& params,
                const std::function<void(const db::Query&)>& visit);

// The same for the first row alone (the rest are not fetched): false when there is none.
bool ReadFirstRow(db::Database& db, const QString& text, const QVariantMap& params,
                  const std::function<void(const db::Query&)>& visit);

// ForEachRow, `make` turning each row into one element of the list.
template <typename T, typename Make>
QList<T> ReadRows(db::Database& db, const QString& text, const QVariantMap& params, Make make) {
    QList<T> out;
    ForEachRow(db, text, params, [&](const db::Query& q) { out.append(make(q)); });
    return out;
}

// The value of `column` of reg_kadr_pd (a column name of the program's own) on the card of each of
// `workers` of the institution, read in a read-only transaction of its own; a worker without a
// card is left out.
QHash<int, QVariant> WorkerCardValues(db::Database& db, const TInstitutionKey& institution, const QList<int>& workers,
                                      const QString& column);

// Firebird's "no permission" error code.
constexpr qint64 kNoPermission = 335544352;
// Shows "У Вас відсутні права для виконання даної операції!" when `e` is that error.
void ReportNoPermission(const db::DbError& e);

} // namespace sql

} // namespace vc::orders

#pragma once
// The records of the intervals in which a worker's post was temporarily vacated
// (REG_KADR_RABOTA_TEMP): a new record, its state from the restoration fields, storing and
// removing one record, each in a transaction of its own.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QVariantMap>

namespace vc::personnel {

// A new record of the worker: next id, state 0, the dismissal date `date`.
QVariantMap NewTempDiscardRow(db::Database& database, const TWorkerKey& worker, const QDate& date);
// STATE 1 when a restoration date, order number (non-blank) or order date is set, else 0.
void CorrectTempDiscardState(QVariantMap& row);
// Inserts (`inserting`) or updates the record, committed; errors are raised after the rollback.
void StoreTempDiscardRow(db::Database& database, QVariantMap row, bool inserting);
void RemoveTempDiscardRow(db::Database& database, const TWorkerKey& worker, int id);

} // namespace vc::personnel

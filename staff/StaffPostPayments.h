#pragma once
// The payment rows of one staff post (REG_SHTAT_OPL) as its page lists and edits them, and the
// post's minimum-salary top-up (REG_SHTAT.ADDPAYMENT). Dates and values bound; each write one
// transaction of its own.

#include "core/db/Decimal.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace vc::db {
class Database;
}

namespace vc::staff {

struct TStaffPaymentRow {
    TStaffKey Staff;
    int Id = 0;             // REG_SHTAT_OPL_ID; 0 for a row not stored yet
    QVariant Kind;          // DIC_OPL_ID
    QVariant Percent;       // double
    QVariant Amount;        // db::Decimal
    QDate From, To;         // OPL_FROM, OPL_TO (invalid: empty)
    QVariant SalaryList;    // 1 "так", 0 "ні"
    // shown only
    QString KindName, TypeName, ListColumnName;
    db::Decimal Rates{0, 2};
};

// Which rows the page shows on the working date.
enum class TPaymentView {
    InForce = 0, // no end date or ending on or after the date
    Ended = 1,   // ending before the date
    All = 2,
};

// The post's rows by the filter (start dates inclusive, invalid: no bound), by kind and start.
// `database`: the attachment to read (the main connection when null), here and below.
QList<TStaffPaymentRow> ListStaffPaymentRows(const TStaffKey& staff, TPaymentView view, const QDate& fromLow,
                                             const QDate& fromHigh, const QDate& workingDate,
                                             db::Database* database = nullptr);
// Stores the row (a new one under the post's largest number + 1); sets Id. A stored row is
// written through the shared stored-row update: only the columns that differ from `asRead` (the
// row as listed when the edit began), each while it still holds its value as listed. A row
// another user changed or deleted meanwhile is refused (DbError::forUser, a stale row) and
// nothing is written.
void StoreStaffPaymentRow(TStaffPaymentRow& row, const TStaffPaymentRow* asRead = nullptr, db::Database* database = nullptr);
// Deletes the row as listed (`asRead`): refused as StoreStaffPaymentRow refuses when another user
// changed or deleted it meanwhile.
void DeleteStaffPaymentRow(const TStaffPaymentRow& asRead, db::Database* database = nullptr);

// The percent kind 101 (qualification category) takes on this post; -1 for any other kind or
// when the post's category gives none.
double StaffCategoryPercent(const TStaffKey& staff, int kind);

// The post's top-up: null when not set.
QVariant StaffAddPayment(const TStaffKey& staff, db::Database* database = nullptr);
// Stores the top-up while the post's top-up still holds `asRead` (the value StaffAddPayment gave
// when the page was shown): a post another user changed it on, or deleted, meanwhile is refused
// (DbError::forUser, a stale row) and nothing is written.
void SetStaffAddPayment(const TStaffKey& staff, const db::Decimal& amount, const QVariant& asRead,
                        db::Database* database = nullptr);

} // namespace vc::staff

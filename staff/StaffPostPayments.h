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
QList<TStaffPaymentRow> ListStaffPaymentRows(const TStaffKey& staff, TPaymentView view, const QDate& fromLow,
                                             const QDate& fromHigh, const QDate& workingDate);
// Stores the row (a new one under the post's largest number + 1); sets Id.
void StoreStaffPaymentRow(TStaffPaymentRow& row);
void DeleteStaffPaymentRow(const TStaffKey& staff, int id);

// The percent kind 101 (qualification category) takes on this post; -1 for any other kind or
// when the post's category gives none.
double StaffCategoryPercent(const TStaffKey& staff, int kind);

// The post's top-up: null when not set.
QVariant StaffAddPayment(const TStaffKey& staff);
void SetStaffAddPayment(const TStaffKey& staff, const db::Decimal& amount);

} // namespace vc::staff

#pragma once
// The pay components tab of the card: the worker's pay rows (REG_KADR_OPL) with their posts and
// kinds, the checks of a row before a save, and the post a new row starts on.
#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "personnel/cardtabs/CardChecks.h"
#include "personnel/cardtabs/CardTabDef.h"

#include <QDate>
#include <QList>
#include <QVariant>
#include <optional>

namespace vc::cardtabs {

const TCardTabDef& Reg_Kadr_Opl();

// What the checks of a pay row look at.
struct TPayCheckInput {
    QVariant percent;   // PROCENT (null: empty)
    std::optional<db::Decimal> amount; // SUMMA per full rate, exact (none: empty)
    int kind = 0;       // DIC_OPL_ID
    QDate dateFrom;     // OPL_FROM
    QDate dateTo;       // OPL_TO
    bool sameKindInForce = false; // another row of the post and kind is not withdrawn before dateFrom
};
// An amount of the data set (a decimal, a number or a text) as exact money; none for an empty
// value or one that is not a number.
std::optional<db::Decimal> PayAmountOf(const QVariant& value);

// The findings in the order the editor tells them (the first error stops the save).
QList<TCheckFinding> CheckPayRow(const TPayCheckInput& in);
// The limits the editor checks before the payment check: a percent over 1000 refused, an amount
// over 10000 asked about.
QList<TCheckFinding> CheckPayLimits(const TPayCheckInput& in);
// What the editor does with a code of the payment check (TVerifyPayment::Validate): the field to
// focus and the error to show (none for the order codes: the check has asked its question).
TCheckFinding PayCheckFinding(int code);

// Another row (not `component`) of the worker's post of the kind without a withdrawal date or
// withdrawn on or after `from` (an empty `from` counts every such row).
bool HasPayRowInForce(db::Transaction& tr, const TWorkerKey& worker, int post, int kind, int component,
                      const QDate& from);

// The post a new pay row starts on: the worker's working or temporarily absent post, working
// ones first, then by combination type, the newest first; with `post` given, that post (in any
// state unless `activeOnly`).
struct TPayPost {
    bool found = false;
    QVariantMap values; // REG_KADR_RABOTA_ID, the ORG_ columns and OPL_FROM (the hiring date)
};
TPayPost DefaultPayPost(db::Transaction& tr, const TWorkerKey& worker, int post = -1, bool activeOnly = true);

// The name a pay row shows for the worker's post `post`: its name on the staff schedule with the
// combination suffix ("лікар-терапевт (сум.)"); empty when the worker has no such post.
QString PayPostName(db::Transaction& tr, const TWorkerKey& worker, const QVariant& post);

} // namespace vc::cardtabs

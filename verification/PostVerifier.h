#pragma once
// The checks of one post row against the staff schedule and the worker's other posts, run by
// the post rules before a post is stored. The verification subsystem owns the full set; what is
// here answers the staff-position and staff-type checks and can be replaced at start-up.

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace vc::db {
class Database;
class Transaction;
} // namespace vc::db

namespace vc {

enum class TLevelValidation { lvNormal, lvAdditional };

// Codes the post rules tell apart: 2 no staff position, 3..7 rate limits, 8..12 employment-type
// rules, 18 speciality against education, 29 main worker missing, 129 the staff position's type
// of medical personnel differs from the worker's.
struct TPostVerifyResult {
    int code = 0;
    QString message;
};

// row: the post row (reg_kadr_rabota columns, upper-case names); ignore: codes not to report.
using TPostVerifier = std::function<TPostVerifyResult(db::Database& database, db::Transaction& tr,
                                                      const QVariantMap& row, const QList<int>& ignore,
                                                      TLevelValidation level)>;

// The verifier in use (never empty: the built-in checks until another is set).
TPostVerifier& postVerifier();
// The built-in checks: 2 when the row names no staff position or the position does not exist,
// 129 when the position's type of medical personnel is set and differs from the worker's
// (dic_med_prac_id2 of the card).
TPostVerifyResult VerifyPostBasic(db::Database& database, db::Transaction& tr, const QVariantMap& row,
                                  const QList<int>& ignore, TLevelValidation level);

} // namespace vc

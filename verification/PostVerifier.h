#pragma once
// The checks of one post row against the staff schedule and the worker's other posts, run by
// the post rules before a post is stored; the verifier in use can be replaced (tests do).

#include "core/db/Forward.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>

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

// The verifier in use (never empty: VerifyPost until another is set). The worker operations
// that leave one post for another (transfer, rotation) recount the staff row they leave before
// the new post is checked, so its rate counts as free.
TPostVerifier& postVerifier();
// The checks of a post before it is stored, the first finding ending them (an ignored finding
// of the dates, of the kind of employment or of the main worker lets them go on; an ignored rate
// finding still ends them, as nothing):
//   the dates (67 no dismissal date of a dismissed post, 68 dismissal before accession, 132 and
//   133 the end of a temporary or contract term before accession);
//   2 the staff position missing;
//   the rates of all the worker's current posts of the kind (3 no rate, 4 main place above 1,
//   86 above 0.95 for a temporarily absent worker who works, 5 external combination above 1.5,
//   6 internal combination and 7 supplements above 0.5) and the free rates of the staff
//   position (87 none free, 20 none free to keep, 19 none free for a temporary post);
//   the kind of employment (110, 8, 134, 9, 10, 11, 12);
//   29 a temporary post for an absent worker who is not named;
//   129 for the main post: the position's type of medical staff differs from the worker's.
TPostVerifyResult VerifyPost(db::Database& database, db::Transaction& tr, const QVariantMap& row, const QList<int>& ignore,
                             TLevelValidation level);
// The built-in checks: 2 when the row names no staff position or the position does not exist,
// 129 when the position's type of medical personnel is set and differs from the worker's
// (dic_med_prac_id2 of the card).
TPostVerifyResult VerifyPostBasic(db::Database& database, db::Transaction& tr, const QVariantMap& row,
                                  const QList<int>& ignore, TLevelValidation level);

} // namespace vc

#pragma once
// The check of one payment record of a worker (a supplement or allowance of a kind paid on one
// of his posts, with its period and the orders that granted and withdrew it) before the payment
// editor stores it. The first problem found gives its code (0: none); an incomplete order is
// put to the user as a question, and declining it gives the order's code.

#include "core/db/Forward.h"

#include <QString>
#include <QVariantMap>

#include <functional>

namespace vc {

class TVerifyPayment {
public:
    // Asks a yes/no question; true for yes.
    using Question = std::function<bool(const QString& text)>;

    // `row`: the record's columns in upper case (the worker key, the ORG_ key of the post's
    // worker, REG_KADR_OPL_ID, REG_KADR_RABOTA_ID, DIC_OPL_ID, OPL_FROM, OPL_TO, PROCENT, SUMMA,
    // NAKAZ_NOM, NAKAZ_DATA, NAKAZ_NOM0, NAKAZ_DATA0). Codes: 180 another open record of the
    // kind on the post, 177 no percent, 176 no sum, 178 a sum of 0 (kind 102 may have no sum),
    // 179, 172, 173, 174, 175 an incomplete order declined.
    static int Validate(db::Database& database, db::Transaction& tr, const QVariantMap& row, const Question& ask);
    // The text shown for a code (the questions' codes show nothing more).
    static QString ErrorMessage(int code);
};

} // namespace vc

#include "verification/VerifyValues.h"

#include "core/db/Decimal.h"
#include "core/db/Query.h"

namespace vc {

bool IsMissingValue(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

double NumberValue(const QVariant& v) {
    if (IsMissingValue(v))
        return 0;
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}

void BindRowParams(db::Query& q, const QVariantMap& row, std::initializer_list<TRowParam> params) {
    for (const TRowParam& p : params)
        q.setParam(QString::fromLatin1(p.param), row.value(QString::fromLatin1(p.column)));
}

} // namespace vc

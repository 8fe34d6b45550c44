#pragma once
// The values of a record as the checks read them, and a statement's parameters taken from the
// record's columns.
#include "core/db/Forward.h"

#include <QVariant>
#include <QVariantMap>

#include <initializer_list>

namespace vc {

// No value, or a null one.
bool IsMissingValue(const QVariant& v);

// A number of any kind the data layer hands over (a Decimal too); 0 when the value is missing.
double NumberValue(const QVariant& v);

// A parameter of a statement and the column of the record whose value it takes.
struct TRowParam {
    const char* param;
    const char* column;
};

// Binds each of `params` to the value of its column in `row` (invalid when the row has none).
void BindRowParams(db::Query& q, const QVariantMap& row, std::initializer_list<TRowParam> params);

} // namespace vc

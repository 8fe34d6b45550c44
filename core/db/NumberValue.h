#pragma once
#include <QVariant>

namespace vc::db {

// A number as the data layer hands it over: a value of an integer or floating-point kind, or a
// Decimal. A boolean, a text of digits or a null of no type is not one.
bool IsNumberValue(const QVariant& v);

} // namespace vc::db

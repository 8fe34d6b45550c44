#pragma once
// The print of the pay fund by tariff grade: one row per grade (an empty grade cell for rows
// without a grade) with its rates and fund under the institution's name, in a new spreadsheet of
// the chosen suite.

#include "staff/payments/PaymentByCategory.h"

#include "office/office/OfficeTypes.h"

namespace vc::staff {

// [grade text, rates, fund] per grade, in the result's order.
VariantArray2D PaymentByCategoryTable(const TGradeFundResult& result);

// With the suite `suite` (1 OpenOffice: ODS, 2 Microsoft: XLSX); `institutionName` empty for
// no institution. The document is stored and shown; false when the office failed.
bool PrintPaymentByCategory(const TGradeFundResult& result, const QString& institutionName, int suite);

} // namespace vc::staff

#pragma once
// Excel-side behaviour over UNO shared by TExcel, the Excel engine of the spreadsheet layer and
// the grid exports (internal to the office layer).

#include "office/engine/SheetOps.h"

namespace vc::output::uno {

// Units: a character of column width is 2 mm; a height unit is 25 points.
inline double charsToHmm(double chars) { return chars * 200; }
inline double pointsToHmm(double points) { return points * 2540.0 / 72.0; }
inline double hmmToPoints(double hmm) { return hmm * 72.0 / 2540.0; }

// Excel's row fit that also works on a merged range: the first row takes the height its
// wrapped text needs over the merged width; the last row gets the rest.
void excelRowOptimalHeight(const Reference<css::sheet::XSpreadsheet>& sheet, int l, int t, int r, int b);
// Bold, underline and italic (strike-out is not used by the Excel side).
void excelFontStyle(const Reference<css::uno::XInterface>& obj, bool bold, bool underline, bool italic);

} // namespace vc::output::uno

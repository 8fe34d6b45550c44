#pragma once
// The data of a test run once per spreadsheet suite the reports write: the column "suite",
// 1 (OpenOffice, ODS) and 2 (MS Office, XLSX).
#include <QTest>

namespace vc::test {

inline void spreadsheetSuites() {
    QTest::addColumn<int>("suite");
    QTest::newRow("ODS") << 1;
    QTest::newRow("XLSX") << 2;
}

} // namespace vc::test

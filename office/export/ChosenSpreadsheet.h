#pragma once
// A spreadsheet printed in the office suite the user chooses: `write` is called with the Excel
// or the Calc document, which is then shown. False when no suite was chosen or the writing failed.
#include "office/export/SuiteChoice.h"
#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"

namespace vc {

template <class Write>
bool PrintToChosenSpreadsheet(Write&& write) {
    const int suite = ChooseSpreadsheetApplication();
    if (suite == 2) {
        TExcel doc;
        return write(doc) && doc.DocumentVisible();
    }
    if (suite == 1) {
        TOpenOffice doc;
        return write(doc) && doc.DocumentVisible();
    }
    return false;
}

} // namespace vc

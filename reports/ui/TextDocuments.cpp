#include "reports/ui/TextDocuments.h"

#include "office/office/OpenOffice.h"
#include "office/office/Word.h"

namespace vc::reports {

bool WriteTextDocument(int suite, const std::function<bool(IOfficeTextDocumentExport&)>& write) {
    if (suite == 1) {
        TOpenOffice doc;
        return write(doc) && doc.DocumentVisible();
    }
    if (suite == 2) {
        TWord doc;
        return write(doc) && doc.DocumentVisible();
    }
    return false;
}

} // namespace vc::reports

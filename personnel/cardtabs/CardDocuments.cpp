#include "personnel/cardtabs/CardDocuments.h"

#include "office/engine/Templates.h"
#include "office/office/OpenOffice.h"
#include "office/office/Word.h"

namespace vc::cardtabs {

namespace {
bool make(IOfficeTextDocumentExport& doc, const QString& templ,
          const std::function<void(IOfficeTextDocumentExport&)>& fill) {
    if (!doc.CreateDocumentFromTemplate(templ))
        return false;
    fill(doc);
    return doc.DocumentVisible();
}
} // namespace

bool PrintTemplateDocument(int suite, const QString& templateName, const QString& documentName,
                           const std::function<void(IOfficeTextDocumentExport&)>& fill) {
    const QString templ = output::dotTemplate(templateName);
    if (suite == 1) {
        TOpenOffice doc;
        doc.setDocumentName(documentName);
        return make(doc, templ, fill);
    }
    if (suite == 2) {
        TWord doc;
        return make(doc, templ, fill);
    }
    return false;
}

} // namespace vc::cardtabs

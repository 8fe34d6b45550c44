#pragma once
// The documents the card's tabs print over templates of their own (the Dot folder): one way for
// both office suites.
#include <QString>
#include <functional>

namespace vc {
class IOfficeTextDocumentExport;
}

namespace vc::cardtabs {

// Makes a document of the template `templateName` (a bare name, resolved in the Dot folder) with
// the suite (1 OpenOffice: ODT, 2 Microsoft: DOCX), lets `fill` write into it, and stores and shows
// it under `documentName`. False for another suite or when the document could not be made.
bool PrintTemplateDocument(int suite, const QString& templateName, const QString& documentName,
                           const std::function<void(IOfficeTextDocumentExport&)>& fill);

} // namespace vc::cardtabs

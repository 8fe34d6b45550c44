#pragma once
// A document the statistical forms write in the text application the user chose.
#include <QString>

#include <functional>

namespace vc {
class IOfficeTextDocumentExport;
}

namespace vc::reports {

// Makes the document in the text application `suite` (1 OpenOffice, 2 Word) with `write` and
// shows it when it is written; false for any other suite, or when writing or showing fails.
bool WriteTextDocument(int suite, const std::function<bool(IOfficeTextDocumentExport&)>& write);

// The path of the form's template `stem`.dot in the Dot folder; empty, the user told "Не знайдено
// шаблон документа «stem»", when there is none.
QString FormTemplate(const QString& stem);

} // namespace vc::reports

#include "reports/ui/TextDocuments.h"

#include "core/hooks/MessageDialog.h"
#include "office/engine/Templates.h"
#include "office/office/OpenOffice.h"
#include "office/office/Word.h"

#include <QCoreApplication>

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

QString FormTemplate(const QString& stem) {
    const QString path = output::dotTemplate(stem + QStringLiteral(".dot"));
    if (path.isEmpty())
        ShowError(QCoreApplication::translate("vc::reports::TextDocuments", "Не знайдено шаблон документа «%1»").arg(stem));
    return path;
}

} // namespace vc::reports

#include "office/engine/Templates.h"

#include "core/files/WorkFolder.h"

#include <QDir>
#include <QFileInfo>

namespace vc::output {

namespace {

struct TemplateRow {
    const char* name; // as the reports name it (UTF-8)
    const char* file; // ours, in Dot/
};

// Templates of the report output layer. Later reports add theirs here.
const TemplateRow kTemplates[] = {
    {"suprovid.xlt", "suprovid.fods"},
    {"military_persons.xlt", "military_persons.fods"},
    // the P-5 time sheet: an ASCII file name, which the office recognises under any locale
    {"р5.xlt", "p5.fods"},
};

} // namespace

QString mappedTemplateName(const QString& name) {
    const QString base = QFileInfo(name).fileName();
    for (const auto& row : kTemplates)
        if (base.compare(QString::fromUtf8(row.name), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(row.file);
    const QFileInfo fi(base);
    const QString suffix = fi.suffix().toLower();
    const QString stem = fi.completeBaseName();
    if (suffix == u"dot" || suffix == u"dotx" || suffix == u"doc" || suffix == u"docx")
        return stem + QStringLiteral(".fodt");
    if (suffix == u"xlt" || suffix == u"xltx" || suffix == u"xls" || suffix == u"xlsx")
        return stem + QStringLiteral(".fods");
    return base;
}

QString resolveTemplatePath(const QString& pathOrName) {
    if (pathOrName.trimmed().isEmpty())
        return {};
    QString path = pathOrName;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo given(path);
    if (given.isFile())
        return given.absoluteFilePath();
    const QString mapped = mappedTemplateName(given.fileName());
    if (given.fileName() != path) {
        const QFileInfo beside(given.dir(), mapped);
        if (beside.isFile())
            return beside.absoluteFilePath();
    }
    const QFileInfo inDot(QDir(dataFolder(QStringLiteral("Dot"))), mapped);
    if (inDot.isFile())
        return inDot.absoluteFilePath();
    return {};
}

QString dotTemplate(const QString& name) {
    const QString r = resolveTemplatePath(QDir(dataFolder(QStringLiteral("Dot"))).filePath(name));
    return r.isEmpty() ? QDir(dataFolder(QStringLiteral("Dot"))).filePath(name) : r;
}

} // namespace vc::output

#include "app/tests/support/PrintedPages.h"

#include <QDir>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace vc::apptest {

QStringList TPrintedPages::lines(int page) const
{
    QStringList out;
    for (const QString& l : pages.value(page).split(QRegularExpression(QStringLiteral("[\\r\\n\\x2029\\x2028]+"))))
        if (!l.trimmed().isEmpty())
            out << l.trimmed();
    return out;
}

TPrintedPages PrintedPagesOf(const QString& file)
{
    TPrintedPages result;
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) {
        result.failure = QStringLiteral("no soffice to convert %1").arg(file);
        return result;
    }
    QTemporaryDir dir;
    const QString profile = QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString();
    const QString out = dir.filePath(QStringLiteral("pdf"));
    QDir().mkpath(out);
    // a fresh profile may end the first start with a restart request: the script starts it again
    for (int attempt = 0; attempt < 2; ++attempt) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(office, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                         QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"), QStringLiteral("--convert-to"),
                         QStringLiteral("pdf"), QStringLiteral("--outdir"), out, file});
        if (!p.waitForFinished(300000)) {
            p.kill();
            p.waitForFinished(5000);
        }
        if (!QDir(out).entryList({QStringLiteral("*.pdf")}).isEmpty())
            break;
        result.failure = QString::fromLocal8Bit(p.readAll());
    }
    const QStringList pdfs = QDir(out).entryList({QStringLiteral("*.pdf")});
    if (pdfs.isEmpty()) {
        result.failure = QStringLiteral("LibreOffice did not convert %1: %2").arg(file, result.failure);
        return result;
    }
    QPdfDocument pdf;
    if (pdf.load(QDir(out).filePath(pdfs.first())) != QPdfDocument::Error::None) {
        result.failure = QStringLiteral("the PDF of %1 could not be read").arg(file);
        return result;
    }
    result.failure.clear();
    for (int i = 0; i < pdf.pageCount(); ++i) {
        const QPdfSelection text = pdf.getAllText(i);
        QRectF box;
        for (const QPolygonF& part : text.bounds())
            box = box.united(part.boundingRect());
        result.pages << text.text();
        result.sizes << pdf.pagePointSize(i);
        result.textBoxes << box;
    }
    return result;
}

} // namespace vc::apptest

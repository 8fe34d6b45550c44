#include "core/ui/SystemDialogs.h"
#include "core/ui/WebAddress.h"

#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>
#include <QUrl>

namespace vc {

namespace {

DocumentOpener& opener() {
    static DocumentOpener o;
    return o;
}

bool insideFolder(const QString& path, const QString& root) {
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString r = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    return p == r || p.startsWith(r + u'/');
}

} // namespace

QString OverwriteQuestion(const QString& path) {
    return QStringLiteral("Файл \"") + path + QStringLiteral("\" вже існує. Перезаписати?");
}

bool SelectSaveFile(const std::function<bool(QString& path)>& runDialog, const QString& question) {
    if (!AskYesNo(question, TMsgDlgBtn::mbYes))
        return false;
    for (;;) {
        QString path;
        if (!runDialog(path) || path.isEmpty())
            return false;
        if (!QFileInfo::exists(path))
            return true;
        if (MessageDialog(OverwriteQuestion(path), TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0,
                          TMsgDlgBtn::mbNo) == mrYes)
            return true;
    }
}

bool SelectSaveFile(QFileDialog* dialog, const QString& question) {
    if (!dialog)
        return false;
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    return SelectSaveFile(
        [dialog](QString& path) {
            if (dialog->exec() != QDialog::Accepted)
                return false;
            path = dialog->selectedFiles().value(0);
            return true;
        },
        question);
}

bool BrowseForFolder(QWidget* owner, QString& folder, const QString& title, const QString& root) {
    QString start = folder;
    if (!root.isEmpty() && (start.isEmpty() || !insideFolder(start, root)))
        start = root;
    QFileDialog dialog(owner, title, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (!root.isEmpty())
        QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, [&dialog, root](const QString& dir) {
            if (!insideFolder(dir, root))
                dialog.setDirectory(root);
        });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QString chosen = dialog.selectedFiles().value(0);
    if (chosen.isEmpty() || (!root.isEmpty() && !insideFolder(chosen, root)))
        return false;
    folder = QDir::toNativeSeparators(chosen);
    return true;
}

DocumentOpener SetDocumentOpener(DocumentOpener o) {
    DocumentOpener previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}

bool OpenDocument(const QString& fileName) {
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) {
        ShowError(fileName.isEmpty() ? QCoreApplication::translate("SystemDialogs", "Файл не знайдено")
                                     : QCoreApplication::translate("SystemDialogs", "Файл не знайдено: \"%1\"")
                                           .arg(QDir::toNativeSeparators(fileName)));
        return false;
    }
    bool opened = false;
    WaitWindowScope wait(0);
    try {
        if (const DocumentOpener& o = opener())
            opened = o(fileName);
        else
            opened = QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    } catch (const std::exception&) {
        opened = false;
    }
    wait.release();
    if (!opened)
        ShowError(QCoreApplication::translate("SystemDialogs", "Не вдалося відкрити файл \"%1\"")
                      .arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath())));
    return opened;
}

bool OpenFolder(const QString& folder) {
    const QFileInfo info(folder);
    const bool opened = !folder.isEmpty() && info.isDir() &&
                        QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    if (!opened && folder.isEmpty()) // no folder recorded yet (no archive made): nothing to name
        ShowError(QCoreApplication::translate("SystemDialogs", "Помилка під час відкриття папки"));
    else if (!opened)
        ShowError(QCoreApplication::translate("SystemDialogs", "Помилка під час відкриття папки \"%1\"")
                      .arg(QDir::toNativeSeparators(info.absoluteFilePath())));
    return opened;
}

bool IsPrinterInstalled() {
    try {
        return !QPrinterInfo::availablePrinterNames().isEmpty();
    } catch (...) {
        return false;
    }
}

TRotatedFont CreateRotatedFont(const QFont& font, int angle) { return {font, angle}; }

QTransform RotatedTextTransform(const QPointF& origin, int angle) {
    QTransform t;
    t.translate(origin.x(), origin.y());
    t.rotate(-angle); // the painter turns clockwise; the angle runs counter-clockwise
    return t;
}

void DrawRotatedText(QPainter& painter, const QPointF& origin, const QString& text, const TRotatedFont& font) {
    painter.save();
    painter.setFont(font.font);
    painter.setTransform(RotatedTextTransform(origin, font.angle), true);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

// Web pages (core/ui/WebAddress.h).
namespace {
WebAddressOpener& webOpener()
{
    static WebAddressOpener o;
    return o;
}
} // namespace

WebAddressOpener SetWebAddressOpener(WebAddressOpener o)
{
    WebAddressOpener previous = std::move(webOpener());
    webOpener() = std::move(o);
    return previous;
}

bool OpenInDesktopBrowser(const QUrl& address) { return QDesktopServices::openUrl(address); }

bool OpenWebAddress(const QUrl& address)
{
    bool opened = false;
    try {
        const WebAddressOpener& o = webOpener();
        opened = o ? o(address) : OpenInDesktopBrowser(address);
    } catch (const std::exception&) {
        opened = false;
    }
    if (!opened)
        ShowError(QCoreApplication::translate("WebAddress", "Не вдалося відкрити веб-сторінку %1").arg(address.toString()));
    return opened;
}

} // namespace vc

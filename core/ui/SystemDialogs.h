#pragma once
// The system dialogs and desktop services the windows share: choosing a file to save, choosing a
// folder, opening a document in the desktop's program for it, the printers, and text turned for
// vertical captions.

#include <QFont>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <functional>

class QFileDialog;
class QPainter;
class QWidget;

namespace vc {

// Asks `question` (Yes by default); No gives false without a dialog. Then runs the save dialog
// until the user cancels (false), picks a file that does not exist yet (true), or picks an
// existing one and confirms "Файл "<path>" вже існує. Перезаписати?" (No by default) with Yes
// (true); a No shows the dialog again.
bool SelectSaveFile(QFileDialog* dialog, const QString& question);
// The same with the dialog given as a function: it returns false when cancelled and puts the
// chosen path into its argument.
bool SelectSaveFile(const std::function<bool(QString& path)>& runDialog, const QString& question);
QString OverwriteQuestion(const QString& path);

// The folder picker with `title`; it opens on `folder` (or on `root`), and with a `root` only a
// folder inside it is accepted. True when a folder was chosen; `folder` then holds its path.
bool BrowseForFolder(QWidget* owner, QString& folder, const QString& title, const QString& root = QString());

// Opens an existing document in the desktop's program for it, the wait window showing meanwhile.
// A missing file gives the error box "Файл не знайдено"; a failure to open "Не вдалося відкрити
// файл"; each names the file. True when the document was handed over.
bool OpenDocument(const QString& fileName);
// Opens a folder in the desktop's file manager. A folder that is not there, or one the desktop
// does not open, gives the error box "Помилка під час відкриття папки "<folder>"" naming its
// whole path. True when the folder was handed over.
bool OpenFolder(const QString& folder);
// Replaces the opener (the office layer may open documents itself; tests record them) and
// returns the previous one; an empty one restores the desktop's.
using DocumentOpener = std::function<bool(const QString& fileName)>;
DocumentOpener SetDocumentOpener(DocumentOpener opener);

// At least one printer is installed; false on any error.
bool IsPrinterInstalled();

// A font whose text runs at `angle` degrees counter-clockwise (90: upwards), for vertical
// captions in printouts.
struct TRotatedFont {
    QFont font;
    int angle = 0;
};
TRotatedFont CreateRotatedFont(const QFont& font, int angle);
// The painter's transformation for text drawn at `origin` with the rotated font.
QTransform RotatedTextTransform(const QPointF& origin, int angle);
// Draws `text` with its baseline starting at `origin`, turned by the font's angle.
void DrawRotatedText(QPainter& painter, const QPointF& origin, const QString& text, const TRotatedFont& font);

} // namespace vc

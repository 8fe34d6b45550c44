#pragma once
// The shared pictures of toolbars and trees. Windows refer to them by index; each index has the
// picture's name (as the button pictures of the windows name them) and the freedesktop icon
// theme name that shows it on this system; the program's own picture of the name stands in when
// the theme lacks it.

#include <QIcon>
#include <QList>
#include <QRgb>
#include <QString>

namespace vc {

// The colour that was transparent in the original bitmap (kept as data for pictures drawn
// from bitmaps).
enum class TImageMask { Standard, Magenta, Black };
QRgb imageMaskColor(TImageMask mask); // RGB(212, 208, 200), RGB(252, 2, 252), black

struct TImageListEntry {
    int index;
    const char* name; // "bt_new"
    TImageMask mask;
    const char* themeName; // "document-new"
};

// The 44 entries in index order (0 bt_new … 43 filter).
const QList<TImageListEntry>& imageListEntries();
int imageListCount();

// The picture name at `index`, empty when out of range.
QString imageNameAt(int index);
// The index of a picture name (case-insensitive), -1 when it is not in the list.
int imageIndexOf(const QString& name);
// The icon theme name for a picture name of the list, empty when it is not in the list.
QString themeIconName(const QString& pictureName);

// The picture at `index`: the icon theme's when the theme has it, else the program's own; a null
// icon when out of range. Needs a GUI application.
QIcon imageListIcon(int index);

// The program's own picture of a name (the image list's names, the button pictures' names and a
// few more: "refresh"), drawn for the program and compiled in; a null icon when it has none (or
// Qt's SVG reader is missing).
// The desktop's icon theme goes first wherever it has a picture (it keeps the look of the user's
// other programs); these pictures stand in where it has none (no theme, a minimal machine).
QIcon programPicture(const QString& name);
// The theme's icon `themeName`, else the program's own picture `name`.
QIcon themedPicture(const QString& themeName, const QString& name);
// The file of the main window's background picture (a resource path).
QString backgroundPicturePath();

} // namespace vc

#pragma once
// The shared pictures of toolbars and trees. Windows refer to them by index; each index has the
// picture's name (as the button pictures of the windows name them) and the freedesktop icon
// theme name that shows it on this system.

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

// The picture at `index` from the icon theme; a null icon when out of range or the theme lacks
// it. Needs a GUI application.
QIcon imageListIcon(int index);

} // namespace vc

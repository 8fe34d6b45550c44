#pragma once
// Button pictures. The program's picture names ("bt_dots", "bt_filter"...) map to icon names of
// the desktop's icon theme through one table; a window's buttons get their pictures from a second
// table, by window class (or window name), when the window is first shown. A missing icon theme
// or picture leaves the button as it is (with its caption).
#include <QIcon>
#include <QList>
#include <QString>

class QWidget;

namespace vc {

// The theme icon name of a picture name and a second theme name tried when the first is missing;
// empty names for an unknown picture.
struct TThemeIconName {
    const char* picture;
    const char* themeName;
    const char* fallbackName;
};
const QList<TThemeIconName>& ThemeIconNames();

// The icon of a picture; a null icon when neither theme name is in the theme.
QIcon GlyphIcon(const QString& picture);

// Pictures to put on the named buttons of a window: (picture, button name) pairs.
struct TGlyphPair {
    QString picture;
    QString component;
};

// The entry of a window class (or window name): the first entry whose name is a class the window
// is (QObject::inherits) or the window's objectName wins. Other subsystems add the entries of
// their windows at start-up; registering a name again replaces its pairs.
void RegisterFormGlyphs(const QString& formClass, const QList<TGlyphPair>& pairs);
// The pairs of a window: its entry, else the filter-panel pair ("bt_filter" on SpeedButton4,
// "bt_kill_filter" on SpeedButton8).
QList<TGlyphPair> FormGlyphPairs(const QWidget* form);
// Puts the pictures on the window's buttons (QAbstractButton and QAction children of that name);
// names that are missing or name another kind of widget are passed over.
void LoadFormGlyphs(QWidget* form);
// The same for a frame of the universal report (its own table; the same default).
void RegisterFrameGlyphs(const QString& frameClass, const QList<TGlyphPair>& pairs);
void LoadFrameGlyphs(QWidget* frame);

} // namespace vc

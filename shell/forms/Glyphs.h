#pragma once
// Button pictures. The program's picture names ("bt_dots", "bt_filter"...) map to icon names of
// the desktop's icon theme through one table; a window's buttons get their pictures from a second
// table, by window class (or window name), when the window is first shown. Where the theme lacks
// a picture (no theme at all, a minimal machine) the program's own picture of the name stands in
// (core/data/ImageList.h); only a name neither knows leaves the button as it is (with its caption).
#include "shell/widgets/WidgetClasses.h"

#include <QIcon>
#include <QList>
#include <QString>

namespace vc {

// The theme icon name of a picture name and a second theme name tried when the first is missing;
// empty names for an unknown picture.
struct TThemeIconName {
    const char* picture;
    const char* themeName;
    const char* fallbackName;
};
const QList<TThemeIconName>& ThemeIconNames();

// The icon of a picture: the theme's first name, else its second, else the program's own picture;
// a null icon for a name none of them knows.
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
// names that are missing or name another kind of widget are passed over. A push button whose
// caption is the bare "..." of a pick button shows the picture in its place (the caption stays
// its accessible name).
void LoadFormGlyphs(QWidget* form);
// The pictures of the list windows' standard commands, by action name: SelectZ "bt_select",
// NewZ "bt_new", CopyZ "bt_copy", EditZ "bt_edit", DeleteZ "bt_delete", FilterZ "bt_filter",
// CancelFilterZ "bt_kill_filter", FilterUmZ "bt_form_filter", PrintZ "bt_print", AutoGridZ
// "bt_auto_grid", RefreshZ and RefreshDS "refresh", TableZ "bt_table", TreeZ "bt_tree". A
// register's entry starts with these; its tool bar then shows the picture (the caption is the
// button's tool tip), its menus the picture beside the caption.
QList<TGlyphPair> CommandGlyphPairs();
// The tool bar's pictures at the program's small size (16 pixels), no taller than a line of its
// captions: a bar with pictures is no taller than one of captions alone, so the window keeps
// its height.
void FitToolBarPictures(QToolBar* bar);
// Gives the nodes of a tree their pictures and keeps them in step: a node with children shows a
// closed folder (image 14) or, expanded, an open one (15); a node without children image 16.
// Nodes added, removed or reloaded later are followed. Call once the view has its model; a
// second call on the same view does nothing.
void ShowTreePictures(QTreeView* view);
// The same for a frame of the universal report (its own table; the same default).
void RegisterFrameGlyphs(const QString& frameClass, const QList<TGlyphPair>& pairs);
void LoadFrameGlyphs(QWidget* frame);

} // namespace vc

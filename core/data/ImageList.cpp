#include "core/data/ImageList.h"

#include <QFileInfo>
#include <QImageReader>

namespace vc {

namespace {

using M = TImageMask;

const QList<TImageListEntry> kEntries = {
    {0, "bt_new", M::Standard, "document-new"},
    {1, "bt_copy", M::Standard, "edit-copy"},
    {2, "bt_edit", M::Standard, "document-edit"},
    {3, "bt_delete", M::Standard, "edit-delete"},
    {4, "bt_filter", M::Standard, "edit-find"},
    {5, "bt_kill_filter", M::Standard, "edit-clear"},
    {6, "bt_print", M::Standard, "document-print"},
    {7, "bt_auto_grid", M::Magenta, "zoom-fit-best"},
    {8, "bt_select", M::Standard, "object-select"},
    {9, "ptica_green", M::Standard, "emblem-ok"},
    {10, "bt_table", M::Standard, "view-grid"},
    {11, "bt_tree", M::Standard, "view-list-bullet"},
    {12, "bt_podr", M::Standard, "network-workgroup"},
    {13, "bt_form_filter", M::Standard, "edit-find-replace"},
    {14, "f_closed", M::Magenta, "folder"},
    {15, "f_open", M::Magenta, "folder-open"},
    {16, "kadrs", M::Black, "x-office-address-book"},
    {17, "n_selo", M::Magenta, "go-home"},
    {18, "n_gorod", M::Magenta, "emblem-web"},
    {19, "ptica_red", M::Standard, "emblem-important"},
    {20, "p7zrar", M::Magenta, "package-x-generic"},
    {21, "import", M::Magenta, "document-open"},
    {22, "export", M::Magenta, "document-send"},
    {23, "tuning", M::Magenta, "preferences-system"},
    {24, "users", M::Magenta, "system-users"},
    {25, "key", M::Magenta, "dialog-password"},
    {26, "bt_auto_col", M::Magenta, "format-justify-fill"},
    {27, "printer", M::Magenta, "printer"},
    {28, "save", M::Magenta, "document-save"},
    {29, "app_view_lst", M::Magenta, "view-list"},
    {30, "app_form_ed", M::Magenta, "accessories-text-editor"},
    {31, "time", M::Magenta, "appointment-soon"},
    {32, "gift_add", M::Magenta, "star-new"},
    {33, "help", M::Magenta, "help-browser"},
    {34, "text_doc", M::Magenta, "x-office-document"},
    {35, "copy", M::Magenta, "edit-copy"},
    {36, "paste", M::Magenta, "edit-paste"},
    {37, "select_big", M::Magenta, "edit-select-all"},
    {38, "select_column", M::Magenta, "view-paged"},
    {39, "select_row", M::Magenta, "view-continuous"},
    {40, "tree", M::Magenta, "view-list-bullet"},
    {41, "split", M::Magenta, "view-dual"},
    {42, "vacation_schedule", M::Magenta, "x-office-calendar"},
    {43, "filter", M::Magenta, "edit-find"},
};

} // namespace

QRgb imageMaskColor(TImageMask mask) {
    switch (mask) {
    case TImageMask::Standard:
        return qRgb(212, 208, 200);
    case TImageMask::Magenta:
        return qRgb(252, 2, 252);
    case TImageMask::Black:
        return qRgb(0, 0, 0);
    }
    return qRgb(212, 208, 200);
}

const QList<TImageListEntry>& imageListEntries() {
    return kEntries;
}

int imageListCount() {
    return int(kEntries.size());
}

QString imageNameAt(int index) {
    if (index < 0 || index >= kEntries.size())
        return QString();
    return QString::fromLatin1(kEntries[index].name);
}

int imageIndexOf(const QString& name) {
    for (const TImageListEntry& e : kEntries)
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0)
            return e.index;
    return -1;
}

QString themeIconName(const QString& pictureName) {
    const int i = imageIndexOf(pictureName);
    return i < 0 ? QString() : QString::fromLatin1(kEntries[i].themeName);
}

QIcon imageListIcon(int index) {
    if (index < 0 || index >= kEntries.size())
        return QIcon();
    return themedPicture(QString::fromLatin1(kEntries[index].themeName),
                         QString::fromLatin1(kEntries[index].name));
}

QIcon programPicture(const QString& name) {
    // The pictures are SVG: without Qt's SVG reader (package libqt6svg6) there are none, and the
    // buttons keep their captions.
    static const bool readable = QImageReader::supportedImageFormats().contains("svg");
    if (name.isEmpty() || !readable)
        return QIcon();
    const QString path = QStringLiteral(":/pictures/") + name + QStringLiteral(".svg");
    return QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

QIcon themedPicture(const QString& themeName, const QString& name) {
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    return programPicture(name);
}

QString backgroundPicturePath() { return QStringLiteral(":/pictures/fon.svg"); }

} // namespace vc

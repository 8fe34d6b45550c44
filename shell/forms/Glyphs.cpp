#include "shell/forms/Glyphs.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

namespace vc {

namespace {

struct Entry {
    QString name;
    QList<TGlyphPair> pairs;
};

QList<TGlyphPair> pairsOf(std::initializer_list<std::pair<const char*, const char*>> list) {
    QList<TGlyphPair> out;
    for (const auto& [picture, component] : list)
        out.append({QString::fromLatin1(picture), QString::fromLatin1(component)});
    return out;
}

const QList<TGlyphPair>& defaultPairs() {
    static const QList<TGlyphPair> pairs = pairsOf({{"bt_filter", "SpeedButton4"}, {"bt_kill_filter", "SpeedButton8"}});
    return pairs;
}

QList<Entry>& formEntries() {
    // The windows of this folder and the telling rows of other folders; the other folders add
    // the rest when they start.
    static QList<Entry> entries = {
        {QStringLiteral("TFormReg_Kadr_PD"),
         defaultPairs() + pairsOf({{"bt_dots", "SpeedButtonViewMedPrac"}, {"bt_dots", "SpeedButtonViewStatus"},
                                   {"bt_dots", "SpeedButton24"}, {"bt_dots", "SpeedButton17"},
                                   {"bt_dots", "SpeedButton16"}, {"bt_dots", "sbDepartment"}})},
        {QStringLiteral("TFormDic_Dolgnost"), defaultPairs() + pairsOf({{"bt_dots", "SpeedButton10"}})},
        {QStringLiteral("TFormDic_PodrazdEd"),
         pairsOf({{"bt_dots", "SpeedButton1"}, {"bt_dots", "SpeedButton2"}, {"bt_dots", "SpeedButton6"},
                  {"bt_dots", "bRealPlace"}, {"bt_cross", "sbResearchInstituteCancel"},
                  {"bt_cross", "sbMedLevelCancel"}})},
        {QStringLiteral("TPrgTuning"),
         pairsOf({{"bt_dots", "SpeedButton13"}, {"bt_dots", "sbArcDir"}, {"bt_dots", "sbExportDir"},
                  {"bt_cross", "sbArcDirReset"}, {"bt_cross", "sbExportDirReset"}, {"bt_dots", "ChargeEditButton"},
                  {"f_open", "HeadFilename"}, {"f_open", "FooterFilename"}})},
        {QStringLiteral("TUnivers_Sel"),
         pairsOf({{"bt_kill_filter", "SpeedButton8"}, {"bt_print", "SpeedButton6"}, {"bt_filter", "SpeedButton4"},
                  {"export", "SpeedButton3"}, {"save", "SpeedButton1"}, {"f_open", "SpeedButton2"}})},
        {QStringLiteral("TVacationsForm"),
         pairsOf({{"bt_dots", "SBVacationType"}, {"bt_filter", "FilterSetButton"},
                  {"bt_kill_filter", "FilterClearButton"}, {"vacation_schedule", "bVacationSchedule"}})},
        {QStringLiteral("TWorkerSelectForm"),
         pairsOf({{"bt_filter", "FilterSetButton"}, {"bt_kill_filter", "FilterClearButton"},
                  {"bt_dots", "TypeSelectButton"}, {"bt_dots", "StatusSelectButton"}})},
    };
    return entries;
}

QList<Entry>& frameEntries() {
    static QList<Entry> entries;
    return entries;
}

void registerIn(QList<Entry>& entries, const QString& name, const QList<TGlyphPair>& pairs) {
    for (Entry& e : entries)
        if (e.name == name) {
            e.pairs = pairs;
            return;
        }
    entries.append({name, pairs});
}

QList<TGlyphPair> lookup(const QList<Entry>& entries, const QWidget* w) {
    for (const Entry& e : entries)
        if (w->objectName() == e.name || w->inherits(e.name.toLatin1().constData()))
            return e.pairs;
    return defaultPairs();
}

void apply(QWidget* w, const QList<TGlyphPair>& pairs) {
    for (const TGlyphPair& p : pairs) {
        const QIcon icon = GlyphIcon(p.picture);
        if (icon.isNull())
            continue;
        const QList<QObject*> found = w->findChildren<QObject*>(p.component);
        for (QObject* o : found) {
            if (auto* b = qobject_cast<QAbstractButton*>(o))
                b->setIcon(icon);
            else if (auto* a = qobject_cast<QAction*>(o))
                a->setIcon(icon);
        }
    }
}

} // namespace

const QList<TThemeIconName>& ThemeIconNames() {
    static const QList<TThemeIconName> names = {
        {"bt_dots", "document-properties", "view-more-horizontal"},
        {"bt_dots_big", "document-properties", "view-more-horizontal"},
        {"bt_cross", "edit-clear", "edit-delete"},
        {"bt_print", "document-print", "printer"},
        {"bt_filter", "view-filter", "edit-find"},
        {"bt_kill_filter", "edit-clear", "edit-undo"},
        {"f_open", "document-open", "folder-open"},
        {"bt_new", "document-new", "list-add"},
        {"bt_copy", "edit-copy", "document-new"},
        {"bt_edit", "document-edit", "accessories-text-editor"},
        {"bt_delete", "edit-delete", "list-remove"},
        {"bt_select", "dialog-ok", "dialog-ok-apply"},
        {"bt_auto_grid", "format-justify-fill", "zoom-fit-best"},
        {"help", "help-contents", "help-about"},
        {"export", "document-export", "document-save-as"},
        {"save", "document-save", "media-floppy"},
        {"vacation_schedule", "x-office-calendar", "view-calendar"},
    };
    return names;
}

QIcon GlyphIcon(const QString& picture) {
    for (const TThemeIconName& n : ThemeIconNames()) {
        if (picture != QLatin1String(n.picture))
            continue;
        const QIcon fallback = QIcon::fromTheme(QString::fromLatin1(n.fallbackName));
        return QIcon::fromTheme(QString::fromLatin1(n.themeName), fallback);
    }
    return QIcon();
}

void RegisterFormGlyphs(const QString& formClass, const QList<TGlyphPair>& pairs) {
    registerIn(formEntries(), formClass, pairs);
}

void RegisterFrameGlyphs(const QString& frameClass, const QList<TGlyphPair>& pairs) {
    registerIn(frameEntries(), frameClass, pairs);
}

QList<TGlyphPair> FormGlyphPairs(const QWidget* form) { return lookup(formEntries(), form); }

void LoadFormGlyphs(QWidget* form) {
    if (form)
        apply(form, FormGlyphPairs(form));
}

void LoadFrameGlyphs(QWidget* frame) {
    if (frame)
        apply(frame, lookup(frameEntries(), frame));
}

} // namespace vc

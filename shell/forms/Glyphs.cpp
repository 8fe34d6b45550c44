#include "shell/forms/Glyphs.h"

#include "core/data/ImageList.h"

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <QTreeView>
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
         CommandGlyphPairs() + pairsOf({{"bt_table", "TableUstanZ"}, {"bt_tree", "TreeUstanZ"}}) + defaultPairs() +
             pairsOf({{"bt_dots", "SpeedButtonViewMedPrac"}, {"bt_dots", "SpeedButtonViewStatus"},
                      {"bt_dots", "SpeedButton24"}, {"bt_dots", "SpeedButton17"},
                      {"bt_dots", "SpeedButton16"}, {"bt_dots", "sbDepartment"}})},
        {QStringLiteral("TFormReg_Ustan"),
         CommandGlyphPairs() + defaultPairs() + pairsOf({{"bt_dots", "SpeedButton16"}})},
        {QStringLiteral("TFormDic_Podrazd"), CommandGlyphPairs() + defaultPairs()},
        {QStringLiteral("TFormReg_Shtat"),
         CommandGlyphPairs() + defaultPairs() +
             pairsOf({{"bt_form_filter", "SpeedButtonFilterUm"}, {"bt_dots", "SpeedButtonMedPrac"}})},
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
            if (auto* b = qobject_cast<QAbstractButton*>(o)) {
                b->setIcon(icon);
                // the picture shows the three dots: the caption would only crowd it
                if (qobject_cast<QPushButton*>(b) && b->text() == u"...") {
                    b->setAccessibleName(b->text());
                    b->setText(QString());
                }
            } else if (auto* a = qobject_cast<QAction*>(o)) {
                a->setIcon(icon);
            }
        }
    }
}

// The image list's tree pictures.
constexpr int kFolderClosed = 14;
constexpr int kFolderOpen = 15;
constexpr int kLeaf = 16;

class TTreePictures : public QObject {
public:
    explicit TTreePictures(QTreeView* view)
        : QObject(view), m_view(view), m_closed(imageListIcon(kFolderClosed)),
          m_open(imageListIcon(kFolderOpen)), m_leaf(imageListIcon(kLeaf)) {
        QAbstractItemModel* model = view->model();
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& parent, int first, int last) {
                    if (parent.isValid())
                        paint(parent);
                    for (int r = first; r <= last; ++r)
                        paintAll(m_view->model()->index(r, 0, parent));
                });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent) {
            if (parent.isValid())
                paint(parent);
        });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { paintChildren(QModelIndex()); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { paintChildren(QModelIndex()); });
        connect(view, &QTreeView::expanded, this, [this](const QModelIndex& i) { paint(i); });
        connect(view, &QTreeView::collapsed, this, [this](const QModelIndex& i) { paint(i); });
        paintChildren(QModelIndex());
    }

private:
    void paint(const QModelIndex& index) {
        QAbstractItemModel* model = m_view->model();
        const QIcon& icon =
            !model->hasChildren(index) ? m_leaf : m_view->isExpanded(index) ? m_open : m_closed;
        if (index.data(Qt::DecorationRole).value<QIcon>().cacheKey() != icon.cacheKey())
            model->setData(index, icon, Qt::DecorationRole);
    }
    void paintAll(const QModelIndex& index) {
        if (!index.isValid())
            return;
        paint(index);
        paintChildren(index);
    }
    void paintChildren(const QModelIndex& parent) {
        QAbstractItemModel* model = m_view->model();
        for (int r = 0, n = model->rowCount(parent); r < n; ++r)
            paintAll(model->index(r, 0, parent));
    }

    QTreeView* m_view;
    QIcon m_closed, m_open, m_leaf;
};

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
        {"bt_table", "view-grid", "view-form-table"},
        {"bt_tree", "view-list-tree", "view-list-bullet"},
        {"bt_form_filter", "edit-find-replace", "view-filter"},
        {"refresh", "view-refresh", "reload"},
    };
    return names;
}

QIcon GlyphIcon(const QString& picture) {
    for (const TThemeIconName& n : ThemeIconNames()) {
        if (picture != QLatin1String(n.picture))
            continue;
        const QIcon own = programPicture(picture);
        const QIcon fallback = QIcon::fromTheme(QString::fromLatin1(n.fallbackName), own);
        return QIcon::fromTheme(QString::fromLatin1(n.themeName), fallback);
    }
    return QIcon();
}

QList<TGlyphPair> CommandGlyphPairs() {
    return pairsOf({{"bt_select", "SelectZ"},
                    {"bt_new", "NewZ"},
                    {"bt_copy", "CopyZ"},
                    {"bt_edit", "EditZ"},
                    {"bt_delete", "DeleteZ"},
                    {"bt_filter", "FilterZ"},
                    {"bt_kill_filter", "CancelFilterZ"},
                    {"bt_form_filter", "FilterUmZ"},
                    {"bt_print", "PrintZ"},
                    {"bt_auto_grid", "AutoGridZ"},
                    {"refresh", "RefreshZ"},
                    {"refresh", "RefreshDS"},
                    {"bt_table", "TableZ"},
                    {"bt_tree", "TreeZ"}});
}

void FitToolBarPictures(QToolBar* bar) {
    if (!bar)
        return;
    const int side = std::min(16, bar->fontMetrics().height());
    bar->setIconSize(QSize(side, side));
}

void ShowTreePictures(QTreeView* view) {
    static const char* const kShown = "vcTreePictures";
    if (!view || !view->model() || view->property(kShown).toBool())
        return;
    view->setProperty(kShown, true);
    new TTreePictures(view);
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

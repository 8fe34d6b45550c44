#pragma once
// What the personnel card's window files share: the table of the card's pages and the small
// conversions between the row's values and what the edits show.
#include "core/settings/Settings.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTabBar>
#include <QVariant>

namespace vc::personnel::cardwindow {

// A bound edit the card fills but never reads back.
inline const char* const kReadOnly = "vcReadOnly";
// A button that only shows something (the order behind a date): a restricted view keeps it.
inline const char* const kOrderView = "vcOrderView";
// A page built when it is first shown.
inline const char* const kUnbuilt = "vcUnbuilt";
// A page built for an earlier worker of a refilled card: its lists are read when it shows next.
inline const char* const kStaleLists = "vcStaleLists";

// The pages of the card in their order: name, caption, the setting that shows it (none: always).
struct TCardPageDef {
    const char* name;
    const char* caption;
    int setting;     // a TIniSetting, -1: always shown
    const char* tab; // the docked window's name; empty for the card's own pages
};
const QList<TCardPageDef>& CardPages();

// The tab bar of the card's pages. The bar measures every tab again whenever a tab is added or
// shown or hidden; while a batch of such changes runs (TBatch), the tabs are measured once, when
// the batch ends.
class TCardTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;
    class TBatch {
    public:
        explicit TBatch(QTabBar* bar) : m_bar(static_cast<TCardTabBar*>(bar)), m_was(m_bar->m_batch) { m_bar->m_batch = true; }
        ~TBatch() {
            m_bar->m_batch = m_was;
            if (!m_was && m_bar->count() > 0)
                m_bar->setTabText(0, m_bar->tabText(0)); // the tabs measured anew
        }
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;

    private:
        TCardTabBar* m_bar;
        bool m_was;
    };

protected:
    QSize tabSizeHint(int index) const override { return m_batch ? QSize(1, 1) : QTabBar::tabSizeHint(index); }
    QSize minimumTabSizeHint(int index) const override {
        return m_batch ? QSize(1, 1) : QTabBar::minimumTabSizeHint(index);
    }

private:
    bool m_batch = false;
};

inline bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

// A value as an edit shows it (a date as dd.MM.yyyy, null as nothing).
inline QString plainText(const QVariant& v) {
    if (isNullValue(v))
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString();
}

// Two values that show the same.
inline bool sameShown(const QVariant& a, const QVariant& b) {
    if (isNullValue(a) || isNullValue(b))
        return isNullValue(a) == isNullValue(b);
    return a.toString() == b.toString();
}

inline QDate dateOfValue(const QVariant& v) {
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

} // namespace vc::personnel::cardwindow

#pragma once
// The help windows: TFHelp, a compact read-only text with the box "Не показувати це вікно
// автоматично наступного разу" tied to the setting isAutoShowHelp; TFormHelp, a large read-only
// text window; TFormHelpPage, a page of the users' manuals, and the table that names the page of
// every window, which F1 opens.
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDialog>

namespace vc {

class TFHelp : public QDialog {
    Q_OBJECT
public:
    explicit TFHelp(QWidget* parent = nullptr);

    // Shows `msg` modally; the check box is shown only when isShowCbAvto. Closing writes
    // isAutoShowHelp as the opposite of the box.
    static void ShowInstance(const QString& msg, bool isShowCbAvto, QWidget* parent = nullptr);
    // Whether a window that shows help by itself should: the setting isAutoShowHelp.
    static bool AutoShowHelp();

    QTextEdit* eHelp() const { return m_text; }
    QCheckBox* cbAvtoShowHelp() const { return m_box; }
    QPushButton* bCancel() const { return m_cancel; }
    void SetText(const QString& msg, bool showBox);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    QTextEdit* m_text;
    QCheckBox* m_box;
    QPushButton* m_cancel;
};

class TFormHelp : public TFParent {
    Q_OBJECT
public:
    explicit TFormHelp(QWidget* parent = nullptr);

    // Shows the text modally; nothing for an empty text.
    static void ShowText(const QString& text, QWidget* parent = nullptr);

    QPlainTextEdit* Memo1() const { return m_memo; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QPlainTextEdit* m_memo;
};

// A page of the users' manuals: the manual's file in "Doc" as the help menu names it (the help
// window shows its HTML copy, "<name>.html") and the heading of the section (empty: the top).
struct THelpPage {
    QString manual;
    QString section;
    bool isEmpty() const { return manual.isEmpty(); }
};

// The windows and their pages: a window's class name (without namespace) and its page.
struct THelpPageEntry {
    const char* windowClass;
    THelpPage page;
};
const QList<THelpPageEntry>& HelpPageTable();

// The page of `window`: the entry of its class or of a class it derives from, else that of the
// window it was opened from, and so on up to the main window; the user's guide when none has one.
THelpPage WindowHelpPage(const QWidget* window);

// The manual's HTML copy in "Doc": "<name>.html" for the manual "<name>.doc" or "<name>.docx".
QString HelpPageFile(const QString& manual);

// The help window of a manual page: the manual shown from its section on.
class TFormHelpPage : public TFParent {
    Q_OBJECT
public:
    explicit TFormHelpPage(const THelpPage& page, QWidget* parent = nullptr);

    // Shows the page modally; when the manual has no HTML copy, opens the manual file itself.
    static void ShowPage(const THelpPage& page, QWidget* parent = nullptr);

    QTextBrowser* Text() const { return m_text; }
    const THelpPage& Page() const { return m_page; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The section's heading at the top of the text (as far as the text scrolls).
    void scrollToSection();
    // The same once the events waiting now have run (the window at its final size, the text flowed).
    void scrollToSectionLater();

    THelpPage m_page;
    QTextBrowser* m_text;
    // The section is kept at the top while the window takes its size (the text flows anew at
    // every width), until the user scrolls himself.
    bool m_keepSection = true;
};

// Opens the page of `window` (WindowHelpPage) in the help window.
void ShowWindowHelp(QWidget* window);

// F1 (without modifiers) in any window that does not answer it itself opens the window's page.
// Installed once on the application by the program's start-up.
void InstallWindowHelpKey();

} // namespace vc

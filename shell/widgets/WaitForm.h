#pragma once
// The one wait and progress window of the program: a text line, one or two progress bars and,
// for work that can be stopped, a cancel button (also Shift+F10). It is shown without blocking
// and stays on top; every progress call lets the program process its pending events, so the
// windows repaint and the cancel reacts while the caller's loop runs. While it shows, the menus,
// tool bars and working panels of the main window and the register windows are disabled, and
// the percentage of the first bar is shown in the program's title.
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QList>
#include <QPointer>
#include <functional>

class QShortcut;

namespace vc {

// The program's title (the task bar text). The main window shows it when it sets a sink.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);
using ApplicationTitleSink = std::function<void(const QString&)>;
ApplicationTitleSink SetApplicationTitleSink(ApplicationTitleSink sink);

class TWaitForm : public TFLanguage {
    Q_OBJECT
public:
    // The program's wait window (WaitForm), made on first use.
    static TWaitForm* Instance();
    // The wait window when it has been made, else nullptr.
    static TWaitForm* Existing();
    // Destroys the program's wait window (at the end of the program, and in tests).
    static void DestroyInstance();

    explicit TWaitForm(QWidget* parent = nullptr);
    ~TWaitForm() override;

    // The layout: 1 one bar; 2 two bars; 3 two bars and the cancel button; 4 one bar and the
    // cancel button; any other value only the text line.
    void SetProgressCount(int prgCount);
    int ProgressCount() const { return m_count; }
    // Prepares bar 1 or 2 (other indexes do nothing): range min..max (a negative max is the
    // largest integer; a max below min becomes min), position min.
    void SetProgressParams(int prgIndex, int min, int max);
    // Moves bar 1 or 2 to the value (a negative value is the largest integer), kept within its
    // range; bar 1 also shows its percentage in the program's title.
    void SetProgress(int prgIndex, int value);
    void IncProgress(int prgIndex, int value);
    // The text line; an empty text gives "Зачекайте, будь ласка".
    void SetCaption(const QString& msg);

    // Shows the window (not modal) and disables the working windows underneath.
    void Show();
    // Closes the window and enables them again.
    void Close();

    // The user cancelled since the window was last shown; callers poll it in their loops.
    bool isCancel() const { return m_cancel; }
    // Cancels as the user does (Shift+F10, the button, the menu): sets the flag and closes.
    void Cancel();

    // The percentage a bar shows (0 for an empty range), its position and range.
    int Percent(int prgIndex) const;
    int Position(int prgIndex) const;
    int Minimum(int prgIndex) const;
    int Maximum(int prgIndex) const;
    // The caller that showed the window (the shared show/hide helpers set it).
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    // The program title without the percentage.
    QString MainTitleStr;
    // Extra height added to every layout.
    int incHeight = 10;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QProgressBar* gauge(int prgIndex) const;
    void updatePercent(QProgressBar* g);
    void updateTitle();
    void blockWindows();
    void unblockWindows();
    void processEvents();

    QFrame* Bevel1;
    QLabel* WaitFormLabel;
    QProgressBar* Gauge1;
    QProgressBar* Gauge2;
    QToolButton* sbCancel;
    QMenu* PopupMenu1;
    QShortcut* m_cancelShortcut;
    int m_count = 1;
    int m_tag = 0;
    bool m_cancel = false;
    bool m_closing = false;
    bool m_shown = false; // between Show() and Close()
    static void stepAsideForMessages();
    struct Blocked {
        QPointer<QWidget> widget;
        bool popup = false; // the context menu was taken away (else: disabled)
        Qt::ContextMenuPolicy policy = Qt::DefaultContextMenu;
    };
    QList<Blocked> m_blocked;
    QPointer<QWidget> m_focus; // the focused field when the windows were blocked
    int m_caret = -1;
};

// The windows the wait window blocks: for each (by class or window name) the names of the
// controls it disables; the register windows are added by their folders.
struct TWaitBlockedWindow {
    QString window;
    QStringList controls;
};
void RegisterWaitBlockedWindow(const TWaitBlockedWindow& entry);
const QList<TWaitBlockedWindow>& WaitBlockedWindows();

} // namespace vc

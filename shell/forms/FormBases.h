#pragma once
// The bases of every window of the program. They give all windows the same behaviour without
// code of their own: translation and the data words of the Russian interface (TFLanguage), button
// pictures and minimising (TParentForm), stored layouts, the keys F2, Esc and Ctrl+F7, trimming of
// typed text and the access-rights hook (TFParent), and moving between fields with Enter and
// Shift+Enter (TFParentEd).
//
// All windows are dialogs: shown modally and created on demand by the code that needs them.
#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

class QLineEdit;

namespace vc {

class TFormStorage;

// Root of all windows: translation and the Russian-interface data words.
class TFLanguage : public QDialog {
    Q_OBJECT
public:
    explicit TFLanguage(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The interface is Russian (setting vlLanguage = 1) while the database keeps some words in
    // Ukrainian.
    static bool IsRussianInterface();
    // The text a window shows for a stored value: with the Russian interface the translation of
    // the stored data words ("так", "ні", "чоловіча"...), otherwise the value itself.
    static QString TranslateFieldText(const QString& stored);
    // The value to store for a text shown in the Russian interface: "да" gives "так", "нет" gives
    // "ні", a translated data word gives the Ukrainian word; any other text is returned as it is.
    static QString GetDataWord(const QString& text);
    // The stored data words that TranslateFieldText translates, and those GetDataWord gives back.
    static const QStringList& DisplayedDataWords();
    static const QStringList& StoredDataWords();
};

// Light base of simple windows: button pictures; minimising it minimises the program.
class TParentForm : public TFLanguage {
    Q_OBJECT
public:
    explicit TParentForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    bool m_glyphsLoaded = false;
};

// What the message window of the register verification needs to know about window activation
// (it comes forward with some windows). Set by the verification at start-up; unset: nothing.
struct TApplicationMessagesHook {
    std::function<void(bool activate)> Activate;
    std::function<bool(const QString& formClass)> IsActivateFormClass;
};
void SetApplicationMessagesHook(TApplicationMessagesHook hook);
bool HasApplicationMessagesHook();

// A window at least at the size its contents ask for (or its own size with keepSize), never
// larger than the screen's free area, and wholly on it, frame included.
void FitWindowToScreen(QWidget* w, bool keepSize);

// Every window of the program (dialogs, message boxes and the program's own windows alike), each
// time it shows, ends wholly on its screen's free area, whatever placed it: a stored layout, the
// toolkit centring it over its parent, or the window's own code centring it over another one.
// Installed once for the application (every window base calls it); popups and tool tips are left
// where they open.
void KeepEveryWindowOnScreen();

// Base of list and editor windows and of the main window. The keys F2 (save), Esc (close) and
// Ctrl+F7 (the working date into a date field) are shortcuts of the window: they reach the
// window's key handler whatever child has the focus (a grid, a menu bar after its menu closed),
// except keys the window's own actions already claim and Esc in a grid cell being edited.
class TFParent : public TFLanguage {
    Q_OBJECT
public:
    explicit TFParent(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~TFParent() override;

    // The window's stored layout (FormStorage1); made by the first call. A window without one
    // keeps no layout.
    TFormStorage& FormStorage1();
    bool HasFormStorage() const { return m_storage != nullptr; }

    // Enables or disables the window's commands by the user's access profile; nothing here.
    virtual void ApplyAccessRights() {}
    // Stores the window's record (editors of the show-for-edit style); true here.
    virtual bool Save() { return true; }

    // Clicks the window's button "bOk" when it exists and is enabled; false otherwise.
    bool ClickOkButton();
    // Leaving the edit removes the blanks before and after its text (ControlExit).
    void TrimOnExit(QLineEdit* edit);

protected:
    // Writes the values being typed into their fields (F2 saves from any field). Nothing here:
    // data-aware editors write every change at once.
    virtual void PostEditors() {}

    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    // F2 without modifiers: post and click bOk.
    void saveByKey();

private:
    void installKeyProtocol();
    void protocolKey(int key, Qt::KeyboardModifiers mods);

    std::unique_ptr<TFormStorage> m_storage;
    QList<QPointer<QLineEdit>> m_trimmed;
    bool m_firstShow = true;
    bool m_keysInstalled = false;
};

// Base of editor windows: Enter and Shift+Enter move between fields; the access rights are
// applied when the window is shown.
class TFParentEd : public TFParent {
    Q_OBJECT
public:
    explicit TFParentEd(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // False only for a combo box whose list is dropped down.
    virtual bool CanCloseByEscape(QWidget* control) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
};

// Minimises the program: its main window, or every window when there is none.
void MinimizeApplication();

} // namespace vc

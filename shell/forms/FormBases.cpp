#include "shell/forms/FormBases.h"
#include "shell/forms/ScreenFit.h"
#include "shell/forms/DataWords.h"

#include "core/log/Log.h"
#include "core/settings/Settings.h"
#include "core/ui/GridRoutines.h"
#include "core/ui/ApplicationFilter.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/Glyphs.h"
#include "shell/forms/WorkingDate.h"
#include "shell/widgets/DateEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QGuiApplication>
#include <QStyle>
#include <QScreen>
#include <QScrollArea>

namespace vc {

namespace {

const char* const kDataWordContext = "DataWords";

// Esc on a combo box's open list closes the list only, in every window: the key goes no further
// (a combo box's list hands the keys it does not take to the combo box, and from there they would
// reach the window, which closes on Esc).
class TListEscapeFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Escape || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        QWidget* popup = w ? w->window() : nullptr;
        if (!popup || popup->windowType() != Qt::Popup || !popup->isVisible())
            return false;
        auto* combo = qobject_cast<QComboBox*>(popup->parentWidget());
        if (!combo)
            return false;
        k->accept();
        if (e->type() == QEvent::KeyPress)
            combo->hidePopup();
        return true; // an accepted override: no shortcut of the window takes the key
    }
};

void installListEscapeFilter() {
    InstallApplicationFilterOnce<TListEscapeFilter>();
}

// Esc while a drop-down list (a combo box's list, a date's calendar, a completer) is open closes
// the list and nothing else: the window keeps what was typed.
bool closeOpenList(QWidget* window)
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return true;
    }
    for (QComboBox* combo : window->findChildren<QComboBox*>())
        if (combo->view() && combo->view()->isVisible()) {
            combo->hidePopup();
            return true;
        }
    return false;
}

const char* const kDisplayedWords[] = {
    QT_TRANSLATE_NOOP("DataWords", "жін."),
    QT_TRANSLATE_NOOP("DataWords", "чол."),
    QT_TRANSLATE_NOOP("DataWords", "присвоєна"),
    QT_TRANSLATE_NOOP("DataWords", "підтверджена"),
    QT_TRANSLATE_NOOP("DataWords", "подовжена"),
    QT_TRANSLATE_NOOP("DataWords", "так"),
    QT_TRANSLATE_NOOP("DataWords", "ні"),
    QT_TRANSLATE_NOOP("DataWords", "чоловіча"),
    QT_TRANSLATE_NOOP("DataWords", "жіноча"),
    QT_TRANSLATE_NOOP("DataWords", "Адміністративний район"),
    QT_TRANSLATE_NOOP("DataWords", "Місто обласного підпорядкування"),
    QT_TRANSLATE_NOOP("DataWords", "місто"),
    QT_TRANSLATE_NOOP("DataWords", "село"),
    QT_TRANSLATE_NOOP("DataWords", "медична"),
    QT_TRANSLATE_NOOP("DataWords", "немедична"),
    QT_TRANSLATE_NOOP("DataWords", "середня спеціальна"),
    QT_TRANSLATE_NOOP("DataWords", "вища"),
    QT_TRANSLATE_NOOP("DataWords", "керівник"),
    QT_TRANSLATE_NOOP("DataWords", "науковий ступінь"),
    QT_TRANSLATE_NOOP("DataWords", "вчене звання"),
    QT_TRANSLATE_NOOP("DataWords", "звання в наукових організаціях"),
    QT_TRANSLATE_NOOP("DataWords", "базовий"),
    QT_TRANSLATE_NOOP("DataWords", "удосконалення"),
};

const char* const kStoredWords[] = {
    QT_TRANSLATE_NOOP("DataWords", "місто"),
    QT_TRANSLATE_NOOP("DataWords", "науковий ступінь"),
    QT_TRANSLATE_NOOP("DataWords", "вчене звання"),
    QT_TRANSLATE_NOOP("DataWords", "звання в наукових організаціях"),
    QT_TRANSLATE_NOOP("DataWords", "вища"),
    QT_TRANSLATE_NOOP("DataWords", "перша"),
    QT_TRANSLATE_NOOP("DataWords", "друга"),
    QT_TRANSLATE_NOOP("DataWords", "чоловіча"),
    QT_TRANSLATE_NOOP("DataWords", "жіноча"),
    QT_TRANSLATE_NOOP("DataWords", "медична"),
    QT_TRANSLATE_NOOP("DataWords", "немедична"),
    QT_TRANSLATE_NOOP("DataWords", "присвоєна"),
    QT_TRANSLATE_NOOP("DataWords", "підтверджена"),
    QT_TRANSLATE_NOOP("DataWords", "подовжена"),
};

QStringList wordList(const char* const* words, size_t n) {
    QStringList out;
    for (size_t i = 0; i < n; ++i)
        out << QString::fromUtf8(words[i]);
    return out;
}

QString translateWord(const QString& word) {
    return QCoreApplication::translate(kDataWordContext, word.toUtf8().constData());
}

TApplicationMessagesHook& messagesHook() {
    static TApplicationMessagesHook h;
    return h;
}

QString className(const QObject* o) {
    QString n = QString::fromLatin1(o->metaObject()->className());
    const int colon = int(n.lastIndexOf(u':'));
    return colon >= 0 ? n.mid(colon + 1) : n;
}

// The window's frame (title bar and borders) and where its own area starts within it (`inset`).
// Before the first showing the frame is not known yet: a title bar and borders are allowed for,
// and the window's own area then starts below the title bar.
void windowFrame(const QWidget* w, QSize& frame, QPoint& inset) {
    frame = w->frameGeometry().size() - w->geometry().size();
    inset = QPoint(0, 0);
    if (frame.isEmpty() || frame == QSize(0, 0)) {
        const int border = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        const int titleBar = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
        frame = QSize(2 * border, titleBar + 2 * border);
        inset = QPoint(border, titleBar + border);
    }
}

// The free area of the window's screen (the primary screen while it has none of its own) and
// the window's frame; false when there is no screen at all.
bool screenRoom(QWidget* w, QRect& free, QSize& frame, QPoint& inset) {
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    free = screen->availableGeometry();
    windowFrame(w, frame, inset);
    return true;
}

} // namespace

// A window opens at least at the size its contents ask for, never larger than the screen's free
// area, and wholly on it. A stored size (the user's) is kept when it fits.
void FitWindowToScreen(QWidget* w, bool keepSize) {
    if (!w->isWindow() || w->isMaximized() || w->isFullScreen())
        return;
    QRect free;
    QSize frame;
    QPoint inset;
    if (!screenRoom(w, free, frame, inset))
        return;
    QSize size = w->size();
    if (!keepSize) {
        size = size.expandedTo(w->sizeHint());
        // A form page in a scroll area asks for the room its fields need.
        QSize grow(0, 0);
        for (QScrollArea* area : w->findChildren<QScrollArea*>())
            if (area->widget() && area->isVisibleTo(w))
                grow = grow.expandedTo(area->widget()->sizeHint() - area->viewport()->size());
        size = size.expandedTo(w->size() + grow.expandedTo(QSize(0, 0)));
    }
    size = size.expandedTo(w->minimumSize()).boundedTo(free.size() - frame).boundedTo(w->maximumSize());
    if (size != w->size())
        w->resize(size);
    QRect outer(w->pos() - inset, size + frame);
    if (outer.right() > free.right())
        outer.moveRight(free.right());
    if (outer.bottom() > free.bottom())
        outer.moveBottom(free.bottom());
    if (outer.left() < free.left())
        outer.moveLeft(free.left());
    if (outer.top() < free.top())
        outer.moveTop(free.top());
    if (outer.topLeft() + inset != w->pos())
        w->move(outer.topLeft() + inset);
}

namespace {

// Watches the application's windows as they show; the fitting runs once the showing's own work
// (the window's and the toolkit's placing) is done.
class TScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            const Qt::WindowType type = w->windowType();
            // the program's windows and dialogs (message boxes and file dialogs among them); a bare
            // widget shown as a window is a test's or a tool's holder, placed by its owner
            const bool programWindow = w->inherits("QDialog") || w->inherits("QMainWindow");
            if (w->isWindow() && programWindow && (type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool))
                QMetaObject::invokeMethod(w, [w] {
                    if (w->isVisible())
                        FitWindowToScreen(w, true);
                }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void KeepEveryWindowOnScreen() {
    InstallApplicationFilterOnce<TScreenKeeper>();
}

void OpenOverFreeScreen(QWidget* w) {
    QRect free;
    QSize frame;
    QPoint inset;
    if (!screenRoom(w, free, frame, inset))
        return;
    w->resize((free.size() - frame).expandedTo(w->minimumSize()).boundedTo(w->maximumSize()));
    w->move(free.topLeft() + inset);
}

// --- TFLanguage

// Every list of the program shows its codes whole, whatever width its description or the
// user's stored layout gives the column; every window shows wholly on the screen.
TFLanguage::TFLanguage(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
    KeepCodesWholeInEveryList();
    KeepEveryWindowOnScreen();
}

bool TFLanguage::IsRussianInterface() {
    try {
        return TSettings::GetInstance()->intValue(TIniSetting::vlLanguage) == 1;
    } catch (const std::exception&) {
        return false;
    }
}

const QStringList& TFLanguage::DisplayedDataWords() {
    static const QStringList words = wordList(kDisplayedWords, std::size(kDisplayedWords));
    return words;
}

const QStringList& TFLanguage::StoredDataWords() {
    static const QStringList words = wordList(kStoredWords, std::size(kStoredWords));
    return words;
}

QString TFLanguage::TranslateFieldText(const QString& stored) {
    if (!IsRussianInterface() || !DisplayedDataWords().contains(stored))
        return stored;
    return translateWord(stored);
}

QString TFLanguage::GetDataWord(const QString& text) {
    if (!IsRussianInterface())
        return text;
    if (text == QStringLiteral("да"))
        return QStringLiteral("так");
    if (text == QStringLiteral("нет"))
        return QStringLiteral("ні");
    for (const QString& word : StoredDataWords())
        if (text == translateWord(word))
            return word;
    return text;
}

void AddDataWordItems(QComboBox* box, const QStringList& storedWords) {
    for (const QString& word : storedWords)
        box->addItem(TFLanguage::TranslateFieldText(word), word);
}

void RelabelDataWordItems(QComboBox* box) {
    for (int i = 0; i < box->count(); ++i)
        if (const QVariant word = box->itemData(i); word.typeId() == QMetaType::QString)
            box->setItemText(i, TFLanguage::TranslateFieldText(word.toString()));
}

// --- TParentForm

TParentForm::TParentForm(QWidget* parent, Qt::WindowFlags flags) : TFLanguage(parent, flags) {}

void TParentForm::showEvent(QShowEvent* e) {
    if (!m_glyphsLoaded) {
        m_glyphsLoaded = true;
        LoadFormGlyphs(this);
        // Once the window's own showing work is done (lists opened, pages filled).
        QMetaObject::invokeMethod(this, [this] { FitWindowToScreen(this, false); }, Qt::QueuedConnection);
    }
    TFLanguage::showEvent(e);
}

void TParentForm::changeEvent(QEvent* e) {
    TFLanguage::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && isMinimized())
        MinimizeApplication();
}

// --- TFParent

void SetApplicationMessagesHook(TApplicationMessagesHook hook) { messagesHook() = std::move(hook); }
bool HasApplicationMessagesHook() { return bool(messagesHook().Activate); }

TFParent::TFParent(QWidget* parent, Qt::WindowFlags flags) : TFLanguage(parent, flags) { installListEscapeFilter(); }

void TFParent::installKeyProtocol() {
    // Only a window gets the shortcuts (a list embedded in a page leaves the keys to the window
    // around it), and only for the keys none of its own actions or shortcuts claims.
    if (m_keysInstalled || !isWindow())
        return;
    m_keysInstalled = true;
    QList<QKeySequence> claimed;
    for (QAction* a : findChildren<QAction*>())
        claimed += a->shortcuts();
    for (QAction* a : actions())
        claimed += a->shortcuts();
    for (QShortcut* sc : findChildren<QShortcut*>())
        claimed += sc->key();
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
    } keys[] = {{Qt::Key_F2, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_F7, Qt::ControlModifier}};
    for (const auto& k : keys) {
        const QKeySequence seq(QKeyCombination(k.mods, Qt::Key(k.key)));
        if (claimed.contains(seq))
            continue;
        auto* sc = new QShortcut(seq, this);
        sc->setObjectName(QStringLiteral("ProtocolKey_") + seq.toString(QKeySequence::PortableText));
        sc->setContext(Qt::WindowShortcut);
        sc->setAutoRepeat(false);
        connect(sc, &QShortcut::activated, this, [this, k] { protocolKey(k.key, k.mods); });
    }
}

void TFParent::protocolKey(int key, Qt::KeyboardModifiers mods) {
    if (key == Qt::Key_Escape && closeOpenList(this))
        return;
    QWidget* focus = QApplication::focusWidget();
    if (key == Qt::Key_Escape && focus && focus != this) {
        // A grid cell being edited takes Esc back to its editor (which drops the edit).
        // (A cell editor is a child of the grid's viewport.)
        for (QWidget* w = focus->parentWidget(); w && w != this; w = w->parentWidget()) {
            auto* view = qobject_cast<QAbstractItemView*>(w);
            if (view && focus != view->viewport() && view->viewport()->isAncestorOf(focus)) {
                QKeyEvent esc(QEvent::KeyPress, key, mods);
                QCoreApplication::sendEvent(focus, &esc);
                return;
            }
        }
    }
    // The key goes to the window's own handler, as if the window itself had the focus.
    QKeyEvent e(QEvent::KeyPress, key, mods);
    keyPressEvent(&e);
}

TFParent::~TFParent() = default;

TFormStorage& TFParent::FormStorage1() {
    if (!m_storage)
        m_storage = std::make_unique<TFormStorage>(this);
    return *m_storage;
}

bool TFParent::ClickOkButton() {
    auto* ok = findChild<QAbstractButton*>(QStringLiteral("bOk"));
    if (!ok || !ok->isEnabled() || !ok->isVisibleTo(this))
        return false;
    ok->click();
    return true;
}

void TFParent::TrimOnExit(QLineEdit* edit) {
    if (!edit)
        return;
    m_trimmed.append(edit);
    edit->installEventFilter(this);
}

bool TFParent::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        for (const QPointer<QLineEdit>& p : m_trimmed) {
            if (p != watched || qobject_cast<TDateEdit*>(p))
                continue;
            const QString t = p->text();
            const QString trimmed = t.trimmed();
            if (t != trimmed && !p->isReadOnly())
                p->setText(trimmed);
        }
    }
    return TFLanguage::eventFilter(watched, e);
}

void TFParent::saveByKey() {
    try {
        PostEditors();
    } catch (const std::exception& ex) {
        WriteLog(QStringLiteral("bug in KeyDown on F2: ") + QString::fromUtf8(ex.what()));
    }
    ClickOkButton();
}

void TFParent::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_F2 && mods == Qt::NoModifier) {
        saveByKey();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_F7 && mods == Qt::ControlModifier) {
        if (auto* date = qobject_cast<TDateEdit*>(focusWidget()); date && !date->isReadOnly())
            date->setDate(WorkingDate());
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        if (closeOpenList(this)) {
            e->accept();
            return;
        }
        if (isModal() || testAttribute(Qt::WA_ShowModal))
            reject();
        else
            close();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) { // with modifiers: nothing special
        e->accept();
        return;
    }
    TFLanguage::keyPressEvent(e);
}

void TFParent::showEvent(QShowEvent* e) {
    if (m_firstShow) {
        m_firstShow = false;
        installKeyProtocol();
        LoadFormGlyphs(this);
        // Enter never presses a button that has no focus: it moves between fields.
        for (QPushButton* b : findChildren<QPushButton*>()) {
            b->setAutoDefault(false);
            b->setDefault(false);
        }
        if (m_storage)
            m_storage->RestoreFormPlacement();
        const bool stored = m_storage && m_storage->IsSizeRestored();
        QMetaObject::invokeMethod(this, [this, stored] { FitWindowToScreen(this, stored); }, Qt::QueuedConnection);
    }
    TFLanguage::showEvent(e);
}

void TFParent::hideEvent(QHideEvent* e) {
    if (m_storage && !e->spontaneous() && m_storage->IsRestored())
        m_storage->SaveFormPlacement();
    TFLanguage::hideEvent(e);
}

void TFParent::changeEvent(QEvent* e) {
    TFLanguage::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && isMinimized() && isModal())
        MinimizeApplication();
    if (e->type() == QEvent::ActivationChange) {
        const TApplicationMessagesHook& hook = messagesHook();
        if (!hook.Activate)
            return;
        if (isActiveWindow())
            hook.Activate(hook.IsActivateFormClass ? hook.IsActivateFormClass(className(this)) : false);
        else
            hook.Activate(true);
    }
}

// --- TFParentEd

TFParentEd::TFParentEd(QWidget* parent, Qt::WindowFlags flags) : TFParent(parent, flags) {}

bool TFParentEd::CanCloseByEscape(QWidget* control) const {
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return !(combo->view() && combo->view()->isVisible());
        if (w == this)
            break;
    }
    return true;
}

void TFParentEd::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        QWidget* focus = focusWidget();
        if (auto* button = qobject_cast<QAbstractButton*>(focus)) {
            if (button->isEnabled())
                button->click();
            e->accept();
            return;
        }
        if (!qobject_cast<QAbstractItemView*>(focus)) {
            focusNextPrevChild(!(mods & Qt::ShiftModifier));
            e->accept();
            return;
        }
    }
    if (e->key() == Qt::Key_Escape && mods == Qt::NoModifier && !CanCloseByEscape(focusWidget())) {
        e->accept();
        return;
    }
    TFParent::keyPressEvent(e);
}

void TFParentEd::showEvent(QShowEvent* e) {
    TFParent::showEvent(e);
    ApplyAccessRights();
}

void MinimizeApplication() {
    QWidget* main = nullptr;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        if (w->isVisible() && (qobject_cast<QMainWindow*>(w) || w->objectName() == u"FMain")) {
            main = w;
            break;
        }
    if (main) {
        main->showMinimized();
        return;
    }
    for (QWidget* w : tops)
        if (w->isVisible() && w->isWindow() && !w->isMinimized())
            w->showMinimized();
}

} // namespace vc

#include "moc_FormBases.cpp"

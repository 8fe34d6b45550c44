#include "shell/forms/FormBases.h"

#include "core/log/Log.h"
#include "core/settings/Settings.h"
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
#include <QPushButton>

namespace vc {

namespace {

const char* const kDataWordContext = "DataWords";

const char* const kDisplayedWords[] = {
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

} // namespace

// --- TFLanguage

TFLanguage::TFLanguage(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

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

// --- TParentForm

TParentForm::TParentForm(QWidget* parent, Qt::WindowFlags flags) : TFLanguage(parent, flags) {}

void TParentForm::showEvent(QShowEvent* e) {
    if (!m_glyphsLoaded) {
        m_glyphsLoaded = true;
        LoadFormGlyphs(this);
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

TFParent::TFParent(QWidget* parent, Qt::WindowFlags flags) : TFLanguage(parent, flags) {}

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
        LoadFormGlyphs(this);
        // Enter never presses a button that has no focus: it moves between fields.
        for (QPushButton* b : findChildren<QPushButton*>()) {
            b->setAutoDefault(false);
            b->setDefault(false);
        }
        if (m_storage)
            m_storage->RestoreFormPlacement();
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

#include "shell/widgets/PickerField.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace vc {

namespace {

// Ctrl+F1 in the watched field runs the picker. The shortcut override is taken too, so that a
// window action on Ctrl+F1 does not run instead.
class PickerFieldKey : public QObject {
public:
    PickerFieldKey(QWidget* field, std::function<void()> pick) : QObject(field), m_pick(std::move(pick))
    {
        field->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, e);
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_F1 || (k->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
            return QObject::eventFilter(watched, e);
        e->accept();
        if (e->type() == QEvent::KeyPress && m_pick)
            m_pick();
        return true;
    }

private:
    std::function<void()> m_pick;
};

bool isTabStop(const QWidget* w, const QWidget* of)
{
    return w->window() == of->window() && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) &&
           !w->focusProxy();
}

// The control Tab (forward) or Shift+Tab (back) reaches from `from`: enabled, shown, taking Tab, in
// the same window.
QWidget* nextTabStop(QWidget* from, bool forward)
{
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
        if (isTabStop(w, from))
            return w;
    return nullptr;
}

// `a` comes before `b` in the tab order of their window.
bool precedes(const QWidget* a, const QWidget* b)
{
    const QWidget* top = b->window();
    for (const QWidget* w = top->nextInFocusChain(); w && w != top; w = w->nextInFocusChain()) {
        if (w == a)
            return true;
        if (w == b)
            return false;
    }
    return false;
}

class PickerFieldFocus : public QObject {
public:
    PickerFieldFocus(QWidget* field, QAbstractButton* button) : QObject(field), m_field(field), m_button(button)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::FocusIn || watched != m_field)
            return QObject::eventFilter(watched, e);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        // a menu or list closing gives the focus back where it was
        if (reason == Qt::PopupFocusReason)
            return QObject::eventFilter(watched, e);
        if (!m_button || !m_button->isEnabled() || !m_button->isVisibleTo(m_field->window()))
            return QObject::eventFilter(watched, e);
        // Tab and Shift+Tab go on the way they were going: towards the button when it lies that
        // way, else past the field (so that Tab from the button does not come back to it); any
        // other way in (a click, the program) lands on the button.
        const bool tabbing = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        const bool forward = reason != Qt::BacktabFocusReason;
        // moved once the field has taken the focus: a focus change inside its own event is lost
        QTimer::singleShot(0, m_field, [field = m_field, button = m_button, tabbing, forward] {
            if (!field || field->window()->focusWidget() != field || !button)
                return;
            const bool buttonAhead = precedes(field, button) == forward;
            QWidget* to = !tabbing || buttonAhead ? button.data() : nextTabStop(field, forward);
            if (to)
                to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        });
        return QObject::eventFilter(watched, e);
    }

private:
    QPointer<QWidget> m_field;
    QPointer<QAbstractButton> m_button;
};

} // namespace

void PickerKey(QWidget* field, const std::function<void()>& pick)
{
    new PickerFieldKey(field, pick);
}

void PickerKey(QWidget* field, QAbstractButton* button)
{
    QPointer<QAbstractButton> b(button);
    new PickerFieldKey(field, [b] {
        if (b && b->isEnabled())
            b->click();
    });
}

void PassFocusToButton(QWidget* field, QAbstractButton* button)
{
    new PickerFieldFocus(field, button);
}

void PickerField(QWidget* field, QAbstractButton* button)
{
    PickerKey(field, button);
    PassFocusToButton(field, button);
    // The focus rests on the button, so Ctrl+F1 there presses it too, not the window's own
    // picker; a button several fields share answers once.
    static const char* const kKeyed = "vcPickerFieldKeyed";
    if (button && !button->property(kKeyed).toBool()) {
        button->setProperty(kKeyed, true);
        PickerKey(button, button);
    }
}

} // namespace vc

#pragma once
// Answers the windows the program opens as a user would: an action runs on each window of a class
// once it is shown, from the event loop the window runs in (a modal window's exec has started).
// The program opens its windows as it does for a user; nothing in it knows of the test.

#include <QCoreApplication>
#include <QEvent>
#include <QInputDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace vc::test {

template <typename T>
class TShownWindows : public QObject {
public:
    explicit TShownWindows(std::function<void(T*)> action) : m_action(std::move(action))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TShownWindows() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            T* w = qobject_cast<T*>(watched);
            if (w && w->isWindow()) {
                QPointer<T> shown(w);
                std::function<void(T*)> action = m_action;
                QTimer::singleShot(0, w, [shown, action] {
                    if (shown)
                        action(shown.data());
                });
            }
        }
        return false;
    }

private:
    std::function<void(T*)> m_action;
};

// Runs `action` on every window of class T (or a class derived from it) shown from now on, in
// place of the action given for T before; an empty action: none.
template <typename T>
void OnShown(std::function<void(T*)> action)
{
    static std::unique_ptr<TShownWindows<T>> watcher;
    watcher.reset();
    if (action)
        watcher = std::make_unique<TShownWindows<T>>(std::move(action));
}

// The text boxes (QInputDialog) shown from now on get the text `answer` gives and are confirmed,
// or are cancelled when it gives none; an empty answer: none.
inline void AnswerTextBoxes(std::function<std::optional<QString>()> answer)
{
    if (!answer) {
        OnShown<QInputDialog>({});
        return;
    }
    OnShown<QInputDialog>([answer](QInputDialog* box) {
        const std::optional<QString> text = answer();
        if (text) {
            box->setTextValue(*text);
            box->accept();
        } else {
            box->reject();
        }
    });
}

} // namespace vc::test

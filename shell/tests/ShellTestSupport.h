#pragma once
// Helpers of the shell's widget tests: the window layouts kept in a work folder, message boxes
// answered and recorded instead of shown, and a way to act inside a modal window once it is open.
#include "core/hooks/MessageDialog.h"
#include "shell/forms/FormStorage.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QWidget>
#include <functional>

namespace vc::test {

// The windows keep their layouts in the work folder `home`, away from the user's own file.
inline void KeepWindowLayoutsIn(const QTemporaryDir& home) {
    TFormStorage::SetLayoutFilePath(home.filePath(QStringLiteral("jvVellumCare.ini")));
}

// Records every message box and answers it: confirmations with the next queued answer (Yes when
// none is queued), other boxes with OK.
class MessageRecorder {
public:
    MessageRecorder() {
        m_previous = SetMessageHandler([this](const MessageRequest& r) {
            requests.append(r);
            if (r.kind == TMsgDlgType::mtConfirmation || r.buttons.contains(TMsgDlgBtn::mbYes))
                return answers.isEmpty() ? int(mrYes) : answers.takeFirst();
            return int(mrOk);
        });
    }
    ~MessageRecorder() { SetMessageHandler(m_previous); }
    void clear() { requests.clear(); }
    QString lastText() const { return requests.isEmpty() ? QString() : requests.last().text; }
    bool saw(const QString& part) const {
        for (const MessageRequest& r : requests)
            if (r.text.contains(part))
                return true;
        return false;
    }
    QList<MessageRequest> requests;
    QList<int> answers;

private:
    MessageHandler m_previous;
};

// Types a text into a widget key by key (Cyrillic letters included, which keyClicks cannot).
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Runs `action` with the next modal window other than `current` as soon as it is shown.
// The modal window active when this is called (a modal list window whose key opens the next one)
// is passed over too, so that a busy machine cannot hand the action the window it started from.
inline void OnNextModal(std::function<void(QWidget*)> action, QWidget* current = nullptr) {
    auto* timer = new QTimer();
    timer->setInterval(5);
    QPointer<QWidget> skip(current ? current : QApplication::activeModalWidget());
    QObject::connect(timer, &QTimer::timeout, [timer, action, skip] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || (skip && modal == skip.data()))
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

} // namespace vc::test

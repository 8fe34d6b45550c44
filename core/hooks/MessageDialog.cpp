#include "core/hooks/MessageDialog.h"
#include "core/hooks/ErrorTextTranslator.h"

#include <utility>

#include "core/log/Log.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace vc {

namespace {

QMutex g_handlerMutex;
MessageHandler g_handler;
MessageGuard g_guard;

// Without a box: the message goes to the log and the default answer is taken.
int logAndAnswer(const MessageRequest &request) {
    WriteLog(MessageDialogTitle(request.kind) + QLatin1String(": ") + request.text);
    if (request.buttons.contains(request.defaultButton))
        return ModalResultOf(request.defaultButton);
    return request.buttons.isEmpty() ? mrCancel : ModalResultOf(request.buttons.first());
}

// The request through the handler set (or the log), with the guard around it.
int present(const MessageRequest &request) {
    MessageHandler handler;
    MessageGuard guard;
    {
        QMutexLocker lock(&g_handlerMutex);
        handler = g_handler;
        guard = g_guard;
    }
    const std::function<void()> restore = guard ? guard() : std::function<void()>();
    const int result = handler ? handler(request) : logAndAnswer(request);
    if (restore)
        restore();
    return result;
}

} // namespace

MessageGuard SetMessageGuard(MessageGuard guard) {
    QMutexLocker lock(&g_handlerMutex);
    MessageGuard previous = std::move(g_guard);
    g_guard = std::move(guard);
    return previous;
}

int ModalResultOf(TMsgDlgBtn button) {
    switch (button) {
    case TMsgDlgBtn::mbYes: return mrYes;
    case TMsgDlgBtn::mbNo: return mrNo;
    case TMsgDlgBtn::mbOK: return mrOk;
    case TMsgDlgBtn::mbCancel: return mrCancel;
    case TMsgDlgBtn::mbAbort: return mrAbort;
    case TMsgDlgBtn::mbRetry: return mrRetry;
    case TMsgDlgBtn::mbIgnore: return mrIgnore;
    case TMsgDlgBtn::mbAll: return mrAll;
    case TMsgDlgBtn::mbNoToAll: return mrNoToAll;
    case TMsgDlgBtn::mbYesToAll: return mrYesToAll;
    case TMsgDlgBtn::mbHelp: return mrHelp;
    case TMsgDlgBtn::mbClose: return mrClose;
    }
    return mrNone;
}

QString MessageDialogTitle(TMsgDlgType kind) {
    switch (kind) {
    case TMsgDlgType::mtWarning:
        return QCoreApplication::translate("MessageDialog", "Попередження");
    case TMsgDlgType::mtError:
        return QCoreApplication::translate("MessageDialog", "Помилка");
    case TMsgDlgType::mtInformation:
        return QCoreApplication::translate("MessageDialog", "Інформація");
    case TMsgDlgType::mtConfirmation:
        return QCoreApplication::translate("MessageDialog", "Підтвердження");
    case TMsgDlgType::mtCustom:
        return QCoreApplication::translate("MessageDialog", "Інформація");
    }
    return QString();
}

QString MessageButtonCaption(TMsgDlgBtn button) {
    switch (button) {
    case TMsgDlgBtn::mbYes:
        return QCoreApplication::translate("MessageDialog", "Так");
    case TMsgDlgBtn::mbNo:
        return QCoreApplication::translate("MessageDialog", "Ні");
    case TMsgDlgBtn::mbOK:
        return QCoreApplication::translate("MessageDialog", "Так");
    case TMsgDlgBtn::mbCancel:
        return QCoreApplication::translate("MessageDialog", "Скасувати");
    case TMsgDlgBtn::mbAbort:
        return QCoreApplication::translate("MessageDialog", "Перервати");
    case TMsgDlgBtn::mbRetry:
        return QCoreApplication::translate("MessageDialog", "Повторити");
    case TMsgDlgBtn::mbIgnore:
        return QCoreApplication::translate("MessageDialog", "Продовжити");
    case TMsgDlgBtn::mbAll:
        return QCoreApplication::translate("MessageDialog", "Все");
    default: return QString();
    }
}

MessageHandler SetMessageHandler(MessageHandler handler) {
    QMutexLocker lock(&g_handlerMutex);
    MessageHandler previous = std::move(g_handler);
    g_handler = std::move(handler);
    return previous;
}

int MessageDialog(const QString &text, TMsgDlgType kind, TMsgDlgButtons buttons, int helpContext,
                  TMsgDlgBtn defaultButton) {
    MessageRequest request;
    request.text = text;
    request.kind = kind;
    std::sort(buttons.begin(), buttons.end());
    buttons.erase(std::unique(buttons.begin(), buttons.end()), buttons.end());
    request.buttons = buttons;
    request.helpContext = helpContext;
    request.defaultButton = defaultButton > TMsgDlgBtn::mbAll ? TMsgDlgBtn::mbYes : defaultButton;

    return present(request);
}

void ShowInfo(const QString &text) {
    MessageDialog(text, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, 0, TMsgDlgBtn::mbOK);
}

namespace {
ErrorTextTranslator &errorTextTranslator() {
    static ErrorTextTranslator translator;
    return translator;
}
} // namespace

ErrorTextTranslator SetErrorTextTranslator(ErrorTextTranslator translator) {
    QMutexLocker lock(&g_handlerMutex);
    return std::exchange(errorTextTranslator(), std::move(translator));
}

void ShowError(const QString &text) {
    ErrorTextTranslator translator;
    {
        QMutexLocker lock(&g_handlerMutex);
        translator = errorTextTranslator();
    }
    if (translator) {
        const QString told = translator(text);
        if (!told.isEmpty() && told != text) {
            ShowErrorWithDetails(told, text);
            return;
        }
    }
    MessageDialog(text, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, 0, TMsgDlgBtn::mbOK);
}

void ShowErrorWithDetails(const QString &text, const QString &details) {
    MessageRequest request;
    request.text = text;
    request.kind = TMsgDlgType::mtError;
    request.buttons = {TMsgDlgBtn::mbOK};
    request.defaultButton = TMsgDlgBtn::mbOK;
    request.details = details;
    present(request);
}

void ShowWarning(const QString &text) {
    MessageDialog(text, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, 0, TMsgDlgBtn::mbOK);
}

bool AskYesNo(const QString &text, TMsgDlgBtn defaultButton) {
    return MessageDialog(text, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0,
                         defaultButton)
           == mrYes;
}

bool AskYesNoError(const QString &text, TMsgDlgBtn defaultButton) {
    return MessageDialog(text, TMsgDlgType::mtError, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, defaultButton)
           == mrYes;
}

} // namespace vc

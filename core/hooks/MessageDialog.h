#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace vc {

// The program's one message box. Every window, report and service routine reports to the
// user through MessageDialog and its shortcuts. The box itself is a widget (core/ui); code
// without widgets reaches it through the handler set here. Without a handler (tests of the
// data parts, command-line tools) the message goes to the log and the default button is
// taken as the answer.

// Kinds of box, in this order: 0 warning, 1 error, 2 information, 3 confirmation, 4 custom.
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons. The first eight are also the positions by which a default button is named.
enum class TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose };
using TMsgDlgButtons = QList<TMsgDlgBtn>;

// Modal results.
enum : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14,
};

int ModalResultOf(TMsgDlgBtn button);

// The title of a kind of box: "Попередження", "Помилка", "Інформація", "Підтвердження",
// "Інформація" (through the translation catalogue).
QString MessageDialogTitle(TMsgDlgType kind);
// The caption of a button: "Так" (Yes and OK), "Ні", "Скасувати", "Перервати", "Повторити",
// "Продовжити", "Все"; empty for the buttons that keep their standard caption.
QString MessageButtonCaption(TMsgDlgBtn button);

struct MessageRequest {
    QString text;
    TMsgDlgType kind = TMsgDlgType::mtInformation;
    TMsgDlgButtons buttons; // distinct, in the order of TMsgDlgBtn
    int helpContext = 0;
    TMsgDlgBtn defaultButton = TMsgDlgBtn::mbOK; // one of the first eight
    // The technical text (the engine's own message) shown only under "Детальніше"; empty: none.
    QString details;
};

// Shows a request and returns the modal result of the chosen button (mrCancel when the box
// was closed without one).
using MessageHandler = std::function<int(const MessageRequest &)>;
// Sets the handler (an empty one restores the logging default) and returns the previous one.
MessageHandler SetMessageHandler(MessageHandler handler);

// Run before every message with what puts things back after it: a window that stays on top
// (the wait window) steps aside so that it never covers the message and its buttons. Returns
// the previous guard.
using MessageGuard = std::function<std::function<void()>()>;
MessageGuard SetMessageGuard(MessageGuard guard);

// Shows `text` in a modal box of `kind` with `buttons` and waits for a choice. A default
// button beyond mbAll stands for mbYes.
int MessageDialog(const QString &text, TMsgDlgType kind, TMsgDlgButtons buttons, int helpContext,
                  TMsgDlgBtn defaultButton);

void ShowInfo(const QString &text);    // information, OK
void ShowError(const QString &text);   // error, OK
// An error box whose technical text (in the engine's language) stays under "Детальніше".
void ShowErrorWithDetails(const QString &text, const QString &details);
void ShowWarning(const QString &text); // warning, OK
// Confirmation with Yes and No; true for Yes.
bool AskYesNo(const QString &text, TMsgDlgBtn defaultButton = TMsgDlgBtn::mbYes);
// The same in an error box: a failure reported together with a question.
bool AskYesNoError(const QString &text, TMsgDlgBtn defaultButton = TMsgDlgBtn::mbYes);

} // namespace vc

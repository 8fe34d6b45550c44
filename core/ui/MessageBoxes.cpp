#include "core/ui/MessageBoxes.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QPushButton>

namespace vc::ui {

namespace {

const char *const kButtonProperty = "vcMessageButton";

QMessageBox::Icon iconOf(TMsgDlgType kind) {
    switch (kind) {
    case TMsgDlgType::mtWarning: return QMessageBox::Warning;
    case TMsgDlgType::mtError: return QMessageBox::Critical;
    case TMsgDlgType::mtInformation: return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation: return QMessageBox::Question;
    case TMsgDlgType::mtCustom: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// The standard button standing for ours; NoButton for "All", which Qt lacks.
QMessageBox::StandardButton standardOf(TMsgDlgBtn button) {
    switch (button) {
    case TMsgDlgBtn::mbYes: return QMessageBox::Yes;
    case TMsgDlgBtn::mbNo: return QMessageBox::No;
    case TMsgDlgBtn::mbOK: return QMessageBox::Ok;
    case TMsgDlgBtn::mbCancel: return QMessageBox::Cancel;
    case TMsgDlgBtn::mbAbort: return QMessageBox::Abort;
    case TMsgDlgBtn::mbRetry: return QMessageBox::Retry;
    case TMsgDlgBtn::mbIgnore: return QMessageBox::Ignore;
    case TMsgDlgBtn::mbAll: return QMessageBox::NoButton;
    case TMsgDlgBtn::mbNoToAll: return QMessageBox::NoToAll;
    case TMsgDlgBtn::mbYesToAll: return QMessageBox::YesToAll;
    case TMsgDlgBtn::mbHelp: return QMessageBox::Help;
    case TMsgDlgBtn::mbClose: return QMessageBox::Close;
    }
    return QMessageBox::NoButton;
}

} // namespace

QMessageBox *createMessageBox(const MessageRequest &request, QWidget *parent) {
    auto *box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("MessageDialog"));
    box->setWindowTitle(MessageDialogTitle(request.kind));
    box->setIcon(iconOf(request.kind));
    box->setTextFormat(Qt::PlainText);
    box->setText(request.text);
    if (!request.details.isEmpty())
        box->setDetailedText(request.details);
    box->setFont(QFont(QStringLiteral("Arial"), 9));
    box->setWindowModality(Qt::ApplicationModal);

    for (const TMsgDlgBtn kind : request.buttons) {
        QAbstractButton *button = nullptr;
        const QMessageBox::StandardButton standard = standardOf(kind);
        if (standard != QMessageBox::NoButton)
            button = box->addButton(standard);
        else
            button = box->addButton(MessageButtonCaption(kind), QMessageBox::YesRole);
        const QString caption = MessageButtonCaption(kind);
        if (!caption.isEmpty())
            button->setText(caption);
        button->setProperty(kButtonProperty, static_cast<int>(kind));
        if (kind == request.defaultButton) {
            if (auto *push = qobject_cast<QPushButton *>(button))
                box->setDefaultButton(push);
        }
    }
    return box;
}

int execMessageBox(const MessageRequest &request) {
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox *box = createMessageBox(request, parent);
    box->exec();
    int result = mrCancel;
    if (QAbstractButton *clicked = box->clickedButton()) {
        const QVariant kind = clicked->property(kButtonProperty);
        if (kind.isValid())
            result = ModalResultOf(static_cast<TMsgDlgBtn>(kind.toInt()));
    }
    delete box;
    return result;
}

void installMessageBoxes() { SetMessageHandler(&execMessageBox); }

} // namespace vc::ui

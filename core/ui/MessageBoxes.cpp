#include "core/ui/MessageBoxes.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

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

// A message longer than the screen has room for (the reasons of a refused import, one under
// another) keeps its opening lines as the box's text and shows the rest in a scrolled list below
// them, so that the box and its buttons stay on the screen.
void scrollLongText(QMessageBox *box, const QString &text, QWidget *parent) {
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const int room = screen->availableGeometry().height();
    // the height the text would take, its long lines wrapped at half the screen's width (the
    // box lays its text out only when shown)
    const QFontMetrics metrics(box->font());
    const int wrapAt = std::max(1, screen->availableGeometry().width() / 2);
    QStringList lines = text.split(u'\n');
    int rows = 0;
    for (const QString &line : lines)
        rows += 1 + metrics.horizontalAdvance(line) / wrapAt;
    if (rows * metrics.lineSpacing() <= room / 2)
        return;
    // the opening: up to the line that announces the list (ends with a colon), at most three lines
    qsizetype lead = 1;
    for (qsizetype i = 0; i < std::min<qsizetype>(3, lines.size()); ++i)
        if (lines.at(i).trimmed().endsWith(u':')) {
            lead = i + 1;
            break;
        }
    const QString opening = lines.mid(0, lead).join(u'\n').trimmed();
    const QString rest = lines.mid(lead).join(u'\n').trimmed();
    if (rest.isEmpty())
        return;
    box->setText(opening);
    auto *list = new QPlainTextEdit(box);
    list->setObjectName(QStringLiteral("MessageList"));
    list->setReadOnly(true);
    list->setPlainText(rest);
    list->setMinimumWidth(list->fontMetrics().averageCharWidth() * 70);
    list->setMaximumHeight(room / 2);
    list->setMinimumHeight(std::min(room / 2, list->fontMetrics().lineSpacing() * 12));
    // under the text, in its column (the icon and its spacing keep theirs)
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        int row = 0, column = 1, rows = 1, columns = 1;
        if (auto *label = box->findChild<QWidget *>(QStringLiteral("qt_msgbox_label")); label && grid->indexOf(label) >= 0)
            grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
        grid->addWidget(list, row + rows, column);
    }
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
    scrollLongText(box, request.text, parent);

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

#include "verification/ui/MessageForm.h"

#include "core/objects/DefaultTransaction.h"
#include "core/settings/Settings.h"
#include "shell/pickers/WorkerSelect.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vc {

namespace {

QTableWidget* messageGrid(QWidget* parent, const QString& name) {
    auto* t = new QTableWidget(0, 2, parent);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels({QCoreApplication::translate("TMessageForm", "ПІБ"),
                                  QCoreApplication::translate("TMessageForm", "Опис")});
    t->setColumnWidth(0, 128);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    return t;
}

void fill(QTableWidget* t, const QList<TMessageDescription>& list) {
    t->setRowCount(int(list.size()));
    for (int r = 0; r < list.size(); ++r) {
        t->setItem(r, 0, new QTableWidgetItem(list[r].name));
        t->setItem(r, 1, new QTableWidgetItem(list[r].text));
    }
}

bool showNotes() { return TSettings::GetInstance()->boolValue(TIniSetting::isShowNotes); }

} // namespace

TMessageForm::TMessageForm(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName(QStringLiteral("TMessageForm"));
    setWindowTitle(tr("Повідомлення"));
    resize(620, 340);
    auto* l = new QVBoxLayout(this);
    MessagesPageControl = new QTabWidget(this);
    MessagesPageControl->setObjectName(QStringLiteral("MessagesPageControl"));
    m_errorTab = ErrorsGrid = messageGrid(MessagesPageControl, QStringLiteral("ErrorsGrid"));
    m_warningTab = WarningsGrid = messageGrid(MessagesPageControl, QStringLiteral("WarningsGrid"));
    RichNotes = new QTextBrowser(MessagesPageControl);
    RichNotes->setObjectName(QStringLiteral("RichNotes"));
    m_infoTab = RichNotes;
    // The pages show only as tabs: one not added (no errors, say) must not paint over the tabs.
    for (QWidget* page : {m_errorTab, m_warningTab, m_infoTab})
        page->hide();
    l->addWidget(MessagesPageControl, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    cbShowOnStart = new QCheckBox(tr("Більше не відображати"), this);
    cbShowOnStart->setObjectName(QStringLiteral("cbShowOnStart"));
    bottom->addWidget(cbShowOnStart);
    auto* close = new QPushButton(tr("Закрити"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &TMessageForm::closeWindow);
    bottom->addWidget(close);
    l->addLayout(bottom);
    connect(ErrorsGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openWorker(ErrorsGrid, m_errors, row); });
    connect(WarningsGrid, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { openWorker(WarningsGrid, m_warnings, row); });
}

void TMessageForm::SetMessages(const TApplicationMessages& messages) {
    m_errors = messages.Errors();
    m_warnings = messages.Warnigs();
    m_info = messages.Info();
    fill(ErrorsGrid, m_errors);
    fill(WarningsGrid, m_warnings);
    ActivateTabSheet(-1);
}

void TMessageForm::ActivateTabSheet(int index) {
    if (index != -1)
        return;
    // the notes of the installed version (a missing file shows nothing), then the stored information
    QString notes;
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/notes"));
    if (showNotes() && file.open(QIODevice::ReadOnly))
        notes = QString::fromUtf8(file.readAll());
    for (const TMessageDescription& d : m_info)
        notes += (notes.isEmpty() ? QString() : QStringLiteral("\n\n")) + d.text;
    RichNotes->setMarkdown(notes);
    MessagesPageControl->clear();
    if (!m_errors.isEmpty())
        MessagesPageControl->addTab(m_errorTab, tr("Помилки"));
    if (!m_warnings.isEmpty())
        MessagesPageControl->addTab(m_warningTab, tr("Попередження"));
    // the information tab only with something to read (no notes file: nothing to show)
    const bool information = !notes.trimmed().isEmpty();
    if (information)
        MessagesPageControl->addTab(m_infoTab, tr("Інформація"));
    if (information && showNotes())
        MessagesPageControl->setCurrentWidget(m_infoTab);
    else if (!m_errors.isEmpty())
        MessagesPageControl->setCurrentWidget(m_errorTab);
    else if (!m_warnings.isEmpty())
        MessagesPageControl->setCurrentWidget(m_warningTab);
}

bool TMessageForm::HasVisibleTab() const { return MessagesPageControl->count() > 0; }

void TMessageForm::showEvent(QShowEvent* e) {
    cbShowOnStart->setChecked(!TSettings::GetInstance()->boolValue(TIniSetting::isAppMessages));
    QDialog::showEvent(e);
}

void TMessageForm::closeWindow() {
    if (cbShowOnStart->isChecked())
        TSettings::GetInstance()->SetValue(TIniSetting::isAppMessages, false);
    hide();
}

void TMessageForm::openWorker(QTableWidget*, const QList<TMessageDescription>& list, int row) {
    if (row < 0 || row >= list.size() || list[row].dataType != TMessageDataType::dtWorker)
        return; // a staff row's or an institution's message names no card
    OpenWorkerCardThroughOpener({list[row].institution, list[row].id}, this);
}

namespace {

// The one message window of the program: made on first showing, hidden when closed.
QPointer<TMessageForm>& messageWindow() {
    static QPointer<TMessageForm> window;
    return window;
}

TMessageForm* filledWindow(QWidget* owner) {
    TApplicationMessages& holder = TApplicationMessages::instance();
    holder.Load(requireMainConnection());
    QPointer<TMessageForm>& window = messageWindow();
    if (!window)
        window = new TMessageForm(owner);
    window->SetMessages(holder);
    return window;
}

} // namespace

void ShowApplicationMessages(QWidget* owner) {
    TMessageForm* window = filledWindow(owner);
    if (!window->HasVisibleTab()) {
        // asked for from the menu: say that there is nothing rather than show nothing
        window->RichNotes->setPlainText(QCoreApplication::translate("TMessageForm", "Повідомлень немає."));
        window->MessagesPageControl->addTab(window->RichNotes, QCoreApplication::translate("TMessageForm", "Інформація"));
    }
    window->show();
    window->raise();
}

void ShowApplicationMessagesAtStart(QWidget* owner) {
    TMessageForm* window = filledWindow(owner);
    if (window->HasVisibleTab()) {
        window->show();
        window->raise();
    } else {
        window->hide();
    }
}

void ActivateApplicationMessages(bool activate) {
    TMessageForm* window = messageWindow();
    if (!window || !window->isVisible())
        return;
    // The window belongs to the main window, so the window manager keeps it above the program's
    // own windows and not above other programs': it only comes to the front when they do.
    if (activate)
        window->raise();
}

} // namespace vc

#include "moc_MessageForm.cpp"

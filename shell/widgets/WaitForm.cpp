#include "shell/widgets/WaitForm.h"

#include "core/hooks/MessageDialog.h"

#include "core/log/AppVersion.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <climits>

namespace vc {

namespace {

QString& titleText() {
    static QString t;
    return t;
}

ApplicationTitleSink& titleSink() {
    static ApplicationTitleSink s;
    return s;
}

TWaitForm*& waitInstance() {
    static TWaitForm* w = nullptr;
    return w;
}

QList<TWaitBlockedWindow>& blockedWindows() {
    static QList<TWaitBlockedWindow> list = {
        {QStringLiteral("TMainForm"), {QStringLiteral("ActionMainMenuBar1")}},
        {QStringLiteral("FMain"), {QStringLiteral("ActionMainMenuBar1")}},
        {QStringLiteral("TFormReg_Kadr_PD"),
         {QStringLiteral("ActionMainMenuBar1"), QStringLiteral("ActionToolBar1"), QStringLiteral("Panel1"),
          QStringLiteral("Panel4"), QStringLiteral("Panel6")}},
        {QStringLiteral("TFormReg_Ustan"),
         {QStringLiteral("ActionMainMenuBar1"), QStringLiteral("ActionToolBar1"), QStringLiteral("Panel1"),
          QStringLiteral("Panel5")}},
        {QStringLiteral("TFormReg_Shtat"),
         {QStringLiteral("ActionMainMenuBar1"), QStringLiteral("ActionToolBar1"), QStringLiteral("Panel1"),
          QStringLiteral("Panel5"), QStringLiteral("Panel6")}},
    };
    return list;
}

bool isWindowOf(const QWidget* w, const QString& name) {
    return w->objectName() == name || w->inherits(name.toLatin1().constData()) ||
           w->inherits(("vc::" + name).toLatin1().constData());
}

bool isMainWindowEntry(const TWaitBlockedWindow& e) {
    return e.window == u"TMainForm" || e.window == u"FMain";
}

} // namespace

QString ApplicationTitle() { return titleText(); }

void SetApplicationTitle(const QString& title) {
    titleText() = title;
    if (titleSink())
        titleSink()(title);
}

ApplicationTitleSink SetApplicationTitleSink(ApplicationTitleSink sink) {
    ApplicationTitleSink old = std::move(titleSink());
    titleSink() = std::move(sink);
    return old;
}

void RegisterWaitBlockedWindow(const TWaitBlockedWindow& entry) {
    for (TWaitBlockedWindow& e : blockedWindows())
        if (e.window == entry.window) {
            e = entry;
            return;
        }
    blockedWindows().append(entry);
}

const QList<TWaitBlockedWindow>& WaitBlockedWindows() { return blockedWindows(); }

TWaitForm* TWaitForm::Instance() {
    if (!waitInstance())
        waitInstance() = new TWaitForm();
    return waitInstance();
}

TWaitForm* TWaitForm::Existing() { return waitInstance(); }

void TWaitForm::DestroyInstance() {
    delete waitInstance();
    waitInstance() = nullptr;
}

TWaitForm::TWaitForm(QWidget* parent)
    : TFLanguage(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("WaitForm"));
    // The window never takes the focus: the field the user works in keeps it and its caret.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setModal(false);
    setFixedWidth(592);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);

    WaitFormLabel = new QLabel(tr("Зачекайте, будь ласка"), this);
    WaitFormLabel->setObjectName(QStringLiteral("WaitFormLabel"));
    WaitFormLabel->setAlignment(Qt::AlignCenter);
    WaitFormLabel->setGeometry(8, 12, 577, 16);

    auto makeGauge = [this](const char* name, int top) {
        auto* g = new QProgressBar(this);
        g->setObjectName(QString::fromLatin1(name));
        g->setGeometry(8, top, 577, 20);
        g->setTextVisible(true);
        g->setAlignment(Qt::AlignCenter);
        g->setRange(0, 100);
        g->setValue(0);
        g->setFormat(QStringLiteral("0%"));
        return g;
    };
    Gauge1 = makeGauge("Gauge1", 36);
    Gauge2 = makeGauge("Gauge2", 62);

    sbCancel = new QToolButton(this);
    sbCancel->setObjectName(QStringLiteral("sbCancel"));
    sbCancel->setText(tr("Скасувати"));
    sbCancel->setToolTip(QStringLiteral("Shift+F10"));
    sbCancel->setAutoRaise(true);
    sbCancel->setGeometry(251, 92, 90, 23);
    connect(sbCancel, &QToolButton::clicked, this, &TWaitForm::Cancel);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* f61 = PopupMenu1->addAction(tr("Закрити"));
    f61->setObjectName(QStringLiteral("F61"));
    connect(f61, &QAction::triggered, this, [this] {
        m_cancel = true;
        Close();
    });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    // Shift+F10 cancels from any window of the program while the wait window shows.
    m_cancelShortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    m_cancelShortcut->setContext(Qt::ApplicationShortcut);
    m_cancelShortcut->setEnabled(false);
    connect(m_cancelShortcut, &QShortcut::activated, this, &TWaitForm::Cancel);

    MainTitleStr = tr("Веллумкер") + u' ' + GetAppVersion();
    SetProgressCount(1);
}

TWaitForm::~TWaitForm() {
    if (waitInstance() == this)
        waitInstance() = nullptr;
}

void TWaitForm::SetProgressCount(int prgCount) {
    Gauge1->setVisible(true);
    Gauge2->setVisible(true);
    sbCancel->setVisible(false);
    int h = 42;
    switch (prgCount) {
    case 1:
        Gauge2->setVisible(false);
        h = 68;
        break;
    case 2:
        h = 95;
        break;
    case 3:
        sbCancel->setVisible(true);
        h = 126;
        break;
    case 4:
        Gauge2->setVisible(false);
        sbCancel->setVisible(true);
        h = 126;
        break;
    default:
        Gauge1->setVisible(false);
        Gauge2->setVisible(false);
        break;
    }
    m_count = prgCount;
    setFixedHeight(incHeight + h);
    Bevel1->setGeometry(0, 0, width(), height());
}

QProgressBar* TWaitForm::gauge(int prgIndex) const {
    return prgIndex == 1 ? Gauge1 : (prgIndex == 2 ? Gauge2 : nullptr);
}

void TWaitForm::SetProgressParams(int prgIndex, int min, int max) {
    QProgressBar* g = gauge(prgIndex);
    if (!g)
        return;
    if (max < 0)
        max = INT_MAX;
    g->setRange(min, std::max(max, min));
    g->setValue(min);
    updatePercent(g);
}

void TWaitForm::SetProgress(int prgIndex, int value) {
    if (QProgressBar* g = gauge(prgIndex)) {
        if (value < 0)
            value = INT_MAX;
        g->setValue(std::clamp(value, g->minimum(), g->maximum()));
        updatePercent(g);
        if (prgIndex == 1)
            updateTitle();
    }
    processEvents();
}

void TWaitForm::IncProgress(int prgIndex, int value) {
    if (QProgressBar* g = gauge(prgIndex)) {
        const qint64 next = qint64(g->value()) + value;
        g->setValue(int(std::clamp<qint64>(next, g->minimum(), g->maximum())));
        updatePercent(g);
        if (prgIndex == 1)
            updateTitle();
    }
    processEvents();
}

int TWaitForm::Percent(int prgIndex) const {
    QProgressBar* g = gauge(prgIndex);
    if (!g || g->maximum() == g->minimum())
        return 0;
    const double p = (double(g->value()) - g->minimum()) * 100.0 / (double(g->maximum()) - g->minimum());
    return int(p);
}

int TWaitForm::Position(int prgIndex) const { return gauge(prgIndex) ? gauge(prgIndex)->value() : 0; }
int TWaitForm::Minimum(int prgIndex) const { return gauge(prgIndex) ? gauge(prgIndex)->minimum() : 0; }
int TWaitForm::Maximum(int prgIndex) const { return gauge(prgIndex) ? gauge(prgIndex)->maximum() : 0; }

void TWaitForm::updatePercent(QProgressBar* g) {
    const QString text = QString::number(Percent(g == Gauge1 ? 1 : 2)) + u'%';
    if (g->format() != text)
        g->setFormat(text);
}

void TWaitForm::updateTitle() { SetApplicationTitle(MainTitleStr + u' ' + QString::number(Percent(1)) + u'%'); }

void TWaitForm::SetCaption(const QString& msg) {
    WaitFormLabel->setText(msg.isEmpty() ? tr("Зачекайте, будь ласка") : msg);
    processEvents();
}

void TWaitForm::processEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void TWaitForm::blockWindows() {
    m_focus = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(m_focus.data()))
        m_caret = edit->cursorPosition();
    const auto tops = QApplication::topLevelWidgets();
    for (const TWaitBlockedWindow& entry : WaitBlockedWindows()) {
        for (QWidget* w : tops) {
            if (w == this || !w->isVisible() || !isWindowOf(w, entry.window))
                continue;
            for (const QString& name : entry.controls) {
                auto* c = w->findChild<QWidget*>(name);
                if (c && c->isEnabled()) {
                    c->setEnabled(false);
                    m_blocked.append({c, false, Qt::DefaultContextMenu});
                }
            }
            if (!isMainWindowEntry(entry) && w->contextMenuPolicy() != Qt::NoContextMenu) {
                m_blocked.append({w, true, w->contextMenuPolicy()});
                w->setContextMenuPolicy(Qt::NoContextMenu);
            }
        }
    }
}

void TWaitForm::unblockWindows() {
    for (const Blocked& b : m_blocked) {
        if (!b.widget)
            continue;
        if (b.popup) {
            if (b.widget->contextMenuPolicy() == Qt::NoContextMenu)
                b.widget->setContextMenuPolicy(b.policy);
        } else if (!b.widget->isEnabled()) {
            b.widget->setEnabled(true);
        }
    }
    m_blocked.clear();
    // Disabling took the focus from the field it was in: it goes back there, caret and all.
    if (m_focus && m_focus->isEnabled() && m_focus->isVisible() && QApplication::focusWidget() != m_focus) {
        m_focus->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(m_focus.data()); edit && m_caret >= 0)
            edit->setCursorPosition(qMin(m_caret, int(edit->text().size())));
    }
    m_focus = nullptr;
    m_caret = -1;
}

void TWaitForm::Show() {
    stepAsideForMessages();
    m_shown = true;
    MainTitleStr = QStringLiteral("Веллумкер ") + GetAppVersion();
    SetApplicationTitle(MainTitleStr);
    if (!isVisible())
        blockWindows();
    Gauge1->setValue(Gauge1->minimum());
    Gauge2->setValue(Gauge2->minimum());
    updatePercent(Gauge1);
    updatePercent(Gauge2);
    m_cancel = false;
    if (QWidget* active = QApplication::activeWindow(); active && active != this) {
        const QRect r = active->geometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    setContextMenuPolicy(Qt::CustomContextMenu);
    m_cancelShortcut->setEnabled(true);
    processEvents();
}

void TWaitForm::stepAsideForMessages() {
    // A message shown while the window is up (a question, the closing message of a print) would
    // lie under it, its buttons hidden: the window hides while the message shows and comes back
    // after it when the work goes on.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    SetMessageGuard([]() -> std::function<void()> {
        TWaitForm* w = TWaitForm::Existing();
        if (!w || !w->isVisible())
            return {};
        w->hide();
        QPointer<TWaitForm> wait(w);
        return [wait] {
            if (wait && !wait->m_closing && wait->m_shown)
                wait->show();
        };
    });
}

void TWaitForm::Close() {
    if (m_closing)
        return;
    m_closing = true;
    m_shown = false;
    m_cancelShortcut->setEnabled(false);
    SetApplicationTitle(MainTitleStr);
    unblockWindows();
    hide();
    m_closing = false;
}

void TWaitForm::Cancel() {
    m_cancel = true;
    setContextMenuPolicy(Qt::NoContextMenu); // put back on the next show
    Close();
}

void TWaitForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        Cancel();
        e->accept();
        return;
    }
    // Esc does not close the wait window: the work it shows goes on.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    TFLanguage::keyPressEvent(e);
}

void TWaitForm::closeEvent(QCloseEvent* e) {
    Close();
    e->accept();
}

} // namespace vc

#include "moc_WaitForm.cpp"

#include "shell/mainwindow/MainWindow.h"

#include "core/ui/WebAddress.h"
#include "shell/mainwindow/AbsentCommands.h"
#include "shell/widgets/ComboBoxPatch.h"

#include "core/data/ImageList.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/hooks/DataModuleHooks.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/ApplicationInstance.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsFiles.h"
#include "core/state/RegisterState.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/DrillDown.h"
#include "shell/mainwindow/MainServices.h"
#include "shell/mainwindow/MenuTable.h"
#include "shell/startup/StartupHooks.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QShowEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace vc {

namespace {
// The untranslated caption of a menu action, kept to translate it again.
const char* const kCaptionProperty = "vcMenuCaption";
const char* const kHintProperty = "vcMenuHint";

// The background picture behind the window's empty area: the program's own picture, scaled to
// cover the whole area (its middle kept, the overflow cut) and drawn again for each new size. It
// asks for no room of its own, so the window's layout is the same with it shown or hidden.
class TBackgroundPicture : public QWidget {
public:
    explicit TBackgroundPicture(QWidget* parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QImageReader reader(backgroundPicturePath());
        m_natural = reader.size();
    }
    QSize sizeHint() const override { return QSize(0, 0); }
    QSize minimumSizeHint() const override { return QSize(0, 0); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const qreal ratio = devicePixelRatioF();
        const QSize want = (QSizeF(size()) * ratio).toSize();
        if (m_picture.size() != want && !m_natural.isEmpty() && !want.isEmpty()) {
            const QSize cover = m_natural.scaled(want, Qt::KeepAspectRatioByExpanding);
            QImageReader reader(backgroundPicturePath());
            reader.setScaledSize(cover);
            const QPoint middle((cover.width() - want.width()) / 2, (cover.height() - want.height()) / 2);
            reader.setScaledClipRect(QRect(middle, want));
            m_picture = QPixmap::fromImage(reader.read());
            m_picture.setDevicePixelRatio(ratio);
        }
        if (m_picture.isNull())
            return;
        p.drawPixmap(0, 0, m_picture);
    }

private:
    QSize m_natural;
    QPixmap m_picture;
};
} // namespace


namespace {
TFMain* g_mainForm = nullptr;
TFMain::FirstActivationHandler& firstActivationHandler()
{
    static TFMain::FirstActivationHandler handler;
    return handler;
}

TCommandDispatcher& dispatcher() { return TCommandDispatcher::instance(); }

// The folder of the program: tool windows may change the current folder, and the program sets
// it back afterwards.
void resetCurrentFolder() { QDir::setCurrent(QCoreApplication::applicationDirPath()); }
} // namespace

TFMain::TFMain(QWidget* parent)
    : TFParent(parent)
    , m_reportTables(std::make_unique<TReportTables>())
{
    setObjectName(QStringLiteral("MainForm"));
    setMinimumSize(607, 370);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    if (!g_mainForm)
        g_mainForm = this;
    // The hint of cut texts lives with the main window; a second main window (another program
    // object in the same process) leaves the first one's in force.
    if (!TComboBoxPatch::Instance())
        new TComboBoxPatch(this);

    auto* bars = new QWidget(this);
    auto* barsLayout = new QVBoxLayout(bars);
    barsLayout->setContentsMargins(0, 0, 0, 0);
    barsLayout->setSpacing(0);
    m_fullBar = new QMenuBar(bars);
    m_fullBar->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    m_fullBar->setNativeMenuBar(false);
    m_schedulerBar = new QMenuBar(bars);
    m_schedulerBar->setObjectName(QStringLiteral("amSchedule"));
    m_schedulerBar->setNativeMenuBar(false);
    barsLayout->addWidget(m_fullBar);
    barsLayout->addWidget(m_schedulerBar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(bars);
    m_background = new TBackgroundPicture(this);
    m_background->setObjectName(QStringLiteral("Image1"));
    layout->addWidget(m_background, 1);
    // the room the background leaves when it is hidden (allow.ini): the status bar stays at the foot
    layout->addStretch();
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(m_statusBar);
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(m_statusBar);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_statusBar->addWidget(m_panels[i]);
    }

    buildBar(m_fullBar, FullMenuBar());
    buildBar(m_schedulerBar, SchedulerMenuBar());
    for (const TMenuEntry& e : UnlistedActions())
        makeAction(e, this);
    m_schedulerBar->hide();
    // Locked until the first activation has logged on; the exception handler unlocks it again
    // after any failure.
    m_fullBar->setEnabled(false);

    dispatcher().SetOwnerWindow(this);
    dispatcher().InstallNavigationHook();
    RegisterDrillDownCommands();
    registerBuiltInCommands();
    RefreshCommands();
    connectStartup();
    // Whatever asks for a command (this menu, a register's copy of it, a command code a register
    // stored), it runs only when the user's rights let this window's own entry run.
    dispatcher().SetCommandGate([this](const QString& command) { return MayRunCommand(command); });
}

bool TFMain::MayRunCommand(const QString& command) const
{
    for (auto it = m_gates.cbegin(); it != m_gates.cend(); ++it)
        if (!it.value() && CommandNameOf(it.key()) == command)
            return false;
    const TMenuVisibility v = ComputeMenuVisibility(m_facts);
    if (command == CommandNameOf(QStringLiteral("N118z")) || command == QLatin1String("N117"))
        return v.userRights;
    if (command == CommandNameOf(QStringLiteral("actSysLog")))
        return v.systemLog;
    return true;
}

void TFMain::connectStartup()
{
    TStartupHooks& h = StartupHooks();
    h.enableMainMenu = [this](bool enabled) {
        SetMainMenuEnabled(enabled);
        if (enabled)
            RefreshCommands(); // the subsystems have lent their windows by now
    };
    h.setActionVisible = [this](const QString& action, bool visible) { SetActionVisible(action, visible); };
    // Run by the log-on after a successful connection: the administrative entries and the menu
    // bar of the role.
    h.showSchedulerMenu = [this](bool) { ApplyLogonVisibility(ConnectionFacts()); };
    h.openPersonnelRegister = [] { dispatcher().Run(QStringLiteral("N18")); };
    h.showStatus = [this](const QString& version, const QString& user) { ShowStatus(version, user); };
    dataModuleHooks().showWorkingDate = [this](const QDate& date) { ShowWorkingDate(date); };
}

namespace {
void setPanel(QLabel* panel, const QString& text, int extra)
{
    panel->setText(text);
    panel->setFixedWidth(panel->fontMetrics().horizontalAdvance(text) + extra);
}
} // namespace

void TFMain::ShowStatus(const QString& version, const QString& user)
{
    setPanel(m_panels[0], version, 10);
    setPanel(m_panels[2], user, 30);
}

void TFMain::ShowWorkingDate(const QDate& date)
{
    setPanel(m_panels[1], date.toString(QStringLiteral("dd.MM.yyyy")), 10);
}

TFMain::~TFMain()
{
    dispatcher().SetCommandGate({});
    if (dispatcher().OwnerWindow() == this)
        dispatcher().SetOwnerWindow(nullptr);
    for (const QString& name : m_builtIn)
        dispatcher().RegisterCommand(name, {});
    TStartupHooks& h = StartupHooks();
    h.enableMainMenu = {};
    h.setActionVisible = {};
    h.showSchedulerMenu = {};
    h.openPersonnelRegister = {};
    h.showStatus = {};
    dataModuleHooks().showWorkingDate = {};
    if (g_mainForm == this)
        g_mainForm = nullptr;
}

TFMain* TFMain::Instance() { return g_mainForm; }

void TFMain::SetFirstActivationHandler(FirstActivationHandler handler)
{
    firstActivationHandler() = std::move(handler);
}

QString TFMain::HomePageUrl() { return QStringLiteral("https://vellumcare.org.ua"); }

void TFMain::OpenHomePage(QObject*)
{
    OpenWebAddress(QUrl(HomePageUrl()));
}

void TFMain::changeEvent(QEvent* e)
{
    TFParent::changeEvent(e);
    if (e->type() != QEvent::LanguageChange)
        return;
    for (QAction* a : findChildren<QAction*>()) {
        const QVariant caption = a->property(kCaptionProperty);
        if (caption.isValid())
            a->setText(MenuCaption(caption.toString()));
        const QVariant hint = a->property(kHintProperty);
        if (hint.isValid())
            a->setStatusTip(MenuCaption(hint.toString()));
    }
}

bool TFMain::event(QEvent* e)
{
    if (e->type() == QEvent::StatusTip && m_statusBar) {
        m_statusBar->showMessage(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return TFParent::event(e);
}

void TFMain::buildBar(QMenuBar* bar, const std::vector<TMenuEntry>& entries)
{
    addEntries(bar, entries);
}

void TFMain::addEntries(QWidget* menu, const std::vector<TMenuEntry>& entries)
{
    for (const TMenuEntry& e : entries) {
        if (e.family == TCommandFamily::Separator) {
            QAction* sep = new QAction(menu);
            sep->setSeparator(true);
            menu->addAction(sep);
            continue;
        }
        if (e.family == TCommandFamily::Submenu) {
            auto* sub = new QMenu(MenuCaption(e.caption), menu);
            sub->setObjectName(e.action);
            QAction* a = sub->menuAction();
            a->setProperty(kCaptionProperty, e.caption);
            a->setObjectName(e.action);
            a->setVisible(!e.hidden && !IsAbsentSubmenu(e));
            if (!e.action.isEmpty())
                m_actions[e.action].append(a);
            addEntries(sub, e.children);
            menu->addAction(a);
            continue;
        }
        menu->addAction(makeAction(e, menu));
    }
}

QAction* TFMain::makeAction(const TMenuEntry& entry, QObject* owner)
{
    auto* a = new QAction(MenuCaption(entry.caption), owner);
    a->setProperty(kCaptionProperty, entry.caption);
    a->setObjectName(entry.action);
    a->setVisible(!entry.hidden && !IsAbsentCommand(entry.action));
    if (!entry.hint.isEmpty()) {
        a->setProperty(kHintProperty, entry.hint);
        a->setStatusTip(MenuCaption(entry.hint));
    }
    const QString name = entry.action;
    connect(a, &QAction::triggered, this, [this, name, a] {
        if (a->isEnabled())
            dispatcher().Run(name, a);
    });
    m_actions[name].append(a);
    return a;
}

QAction* TFMain::Action(const QString& name) const
{
    const auto it = m_actions.constFind(name);
    return it == m_actions.constEnd() || it->isEmpty() ? nullptr : it->first();
}

QList<QAction*> TFMain::Actions(const QString& name) const { return m_actions.value(name); }

void TFMain::SetActionVisible(const QString& name, bool visible)
{
    if (visible && IsAbsentCommand(name))
        return; // a form the program does not build never shows
    for (QAction* a : m_actions.value(name))
        a->setVisible(visible);
}

void TFMain::SetMainMenuEnabled(bool enabled) { m_fullBar->setEnabled(enabled); }

void TFMain::RefreshCommands()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        const TMenuEntry* entry = FindMenuEntry(it.key());
        if (entry && entry->family == TCommandFamily::Submenu)
            continue;
        const bool enabled = dispatcher().IsAvailable(it.key()) && m_gates.value(it.key(), true);
        for (QAction* a : *it)
            a->setEnabled(enabled);
    }
}

TLogonFacts TFMain::ConnectionFacts()
{
    TVellData* data = VellData();
    if (!data)
        return TLogonFacts{QString(), QString(), true};
    const db::ConnectParams& p = data->pFIBDatabase().params();
    return TLogonFacts{p.user, p.role, !db::Database::isRemote(p.databaseName)};
}

void TFMain::ApplyLogonVisibility(const TLogonFacts& facts)
{
    m_facts = facts;
    const TMenuVisibility v = ComputeMenuVisibility(facts);
    SetActionVisible(QStringLiteral("N118z"), v.userRights);
    SetActionVisible(QStringLiteral("actSysLog"), v.systemLog);
    SetActionVisible(QStringLiteral("N91z"), v.adminMenu);
    SetActionVisible(QStringLiteral("N110z"), v.adminMenu);
    SetActionVisible(QStringLiteral("ADMIN"), v.adminMenu);
    m_fullBar->setVisible(v.fullMenuBar);
    m_schedulerBar->setVisible(v.schedulerBar);
}

void TFMain::ApplyAccessRights()
{
    TFParent::ApplyAccessRights();
    ApplyAccessRights(TApplicationInstance::Instance().UserRole());
}

void TFMain::ApplyAccessRights(const ISecurityRole& role)
{
    for (const TAccessGate& gate : AccessGates())
        m_gates.insert(QString::fromLatin1(gate.action), IsGateOpen(gate, role));
    RefreshCommands();
}

void TFMain::registerBuiltInCommands()
{
    m_builtIn = {QStringLiteral("N5"),  QStringLiteral("N57"),      QStringLiteral("N66"),
                 QStringLiteral("N79"), QStringLiteral("N80"),      QStringLiteral("N135"),
                 QStringLiteral("N109"), QStringLiteral("aLastArcDir"), QStringLiteral("N33"),
                 QStringLiteral("AEtalons"), QStringLiteral("aHomePage"), QStringLiteral("aNewVersionExist")};
    TCommandDispatcher& d = dispatcher();
    const auto has = [](const char* target) {
        return [t = QString::fromLatin1(target)] { return TCommandDispatcher::instance().HasTarget(t); };
    };
    const auto runTarget = [](const QString& t, QObject* sender, const QVariant& argument) {
        // Through the entry machinery: a target is a registered handler.
        TCommandDispatcher::instance().RunTarget(t, sender, argument);
    };

    d.RegisterCommand(QStringLiteral("N5"), [this](QObject*) { close(); });

    // "Населений пункт": every settlement, whatever region was chosen elsewhere before.
    d.RegisterCommand(
        QStringLiteral("N57"),
        [runTarget](QObject* sender) {
            TRegisterState& s = RegisterState::instance();
            s.SelectedRegionId = picker::NothingChosen;
            s.SelectedPlaceRegionName.clear();
            s.SelectedParentName.clear();
            runTarget(QStringLiteral("TFormDic_Nas_Punkt"), sender, {});
        },
        has("TFormDic_Nas_Punkt"));
    // "Склад": no restriction by military kind (-1).
    d.RegisterCommand(
        QStringLiteral("N66"), [runTarget](QObject* sender) { runTarget(QStringLiteral("TFormDic_Sklad"), sender, -1); },
        has("TFormDic_Sklad"));

    // Export and import tools may change the current folder.
    for (const char* item : {"N79", "N80", "N135"}) {
        const TMenuEntry* entry = FindMenuEntry(QString::fromLatin1(item) + QLatin1Char('z'));
        const QString cls = entry ? entry->target : QString();
        d.RegisterCommand(
            QString::fromLatin1(item),
            [runTarget, cls](QObject* sender) {
                struct Reset {
                    ~Reset() { resetCurrentFolder(); }
                } reset;
                runTarget(cls, sender, {});
            },
            [cls] { return TCommandDispatcher::instance().HasTarget(cls); });
    }

    d.RegisterCommand(QStringLiteral("N109"), [](QObject*) { Un_Rar(false); }, [] { return HasRestoreDatabaseRoutine(); });

    d.RegisterCommand(QStringLiteral("aLastArcDir"), [](QObject*) {
        const QString folder = TSettings::GetInstance()->stringValue(TIniSetting::isLastBackupFileDir);
        if (folder.isEmpty() || !QDir(folder).exists() || !QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
            ShowInfo(tr("Помилка під час відкриття папки"));
    });

    d.RegisterCommand(
        QStringLiteral("N33"),
        [this, runTarget](QObject* sender) {
            if (!MayMaintainDatabase(m_facts)) {
                ShowWarning(tr("При мережевому з'єднанні корегування дозволено лише користувачу SYSDBA"));
                return;
            }
            if (!AskYesNo(tr("Зараз відбудеться корегування бази. \r\nДля правильного виконання корегування \r\n"
                             "дочекайтесь повного завершення операції і не виконуйте \r\nінших операцій на "
                             "комп'ютері під час корегування, \r\nв протилежному випадку вміст бази може бути "
                             "загублено або пошкоджено. \r\nПродовжити?"),
                          TMsgDlgBtn::mbYes))
                return;
            runTarget(QStringLiteral("TGBak"), sender, m_facts.localConnection);
        },
        has("TGBak"));

    d.RegisterCommand(
        QStringLiteral("AEtalons"),
        [runTarget](QObject* sender) {
            // The page of the reference dictionaries. Who may run the scripts is decided by the
            // window: the administrator role on the server, not the login name.
            runTarget(QStringLiteral("TFDicCor_Tuning"), sender, 2);
        },
        has("TFDicCor_Tuning"));

    d.RegisterCommand(QStringLiteral("aHomePage"), [](QObject* sender) { OpenHomePage(sender); });

    d.RegisterCommand(
        QStringLiteral("aNewVersionExist"),
        [runTarget](QObject* sender) {
            if (AllowConterminalFeatures() || !TCommandDispatcher::instance().HasTarget(QStringLiteral("TUpgrade"))) {
                ShowInfo(tr("Нову версію програми не знайдено"));
                return;
            }
            runTarget(QStringLiteral("TUpgrade"), sender, {});
        });
}

void TFMain::showEvent(QShowEvent* e)
{
    TFParent::showEvent(e);
    m_background->setVisible(!AllowConterminalFeatures());
    if (m_firstActivation && !e->spontaneous())
        QTimer::singleShot(0, this, [this] { runFirstActivation(); });
}

void TFMain::runFirstActivation()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    if (auto& handler = firstActivationHandler())
        handler(*this);
}

} // namespace vc

#include "moc_MainWindow.cpp"

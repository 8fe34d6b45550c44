#pragma once
// The main window of the program: a frame with the menu bars, a background picture and a status
// bar. Every function of the program is reached through its menu; the commands themselves run
// through the dispatcher (Dispatcher.h), which the register windows use too.
#include "shell/forms/FormBases.h"
#include "shell/mainwindow/RoleGating.h"
#include "shell/widgets/WidgetClasses.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

namespace vc {

struct TMenuEntry;
class TReportTables;

class TFMain : public TFParent {
    Q_OBJECT
public:
    explicit TFMain(QWidget* parent = nullptr);
    ~TFMain() override;

    // The program's main window (the first one created); nullptr before and after.
    static TFMain* Instance();

    // Start-up hands the main window its first activation (log-on and the start-up sequence).
    // The handler runs once, after the window is first shown and on screen.
    using FirstActivationHandler = std::function<void(TFMain&)>;
    static void SetFirstActivationHandler(FirstActivationHandler handler);
    // True from creation until the first activation starts.
    bool FirstActivation() const { return m_firstActivation; }

    // The menu bars: the full one and the reduced one of the scheduler role.
    QMenuBar* ActionMainMenuBar1() const { return m_fullBar; }
    QMenuBar* amSchedule() const { return m_schedulerBar; }
    // The full menu bar is disabled until the first activation has logged on.
    void SetMainMenuEnabled(bool enabled);

    // The action of a menu entry by its name (the first one when it stands twice); nullptr when
    // there is none.
    QAction* Action(const QString& name) const;
    QList<QAction*> Actions(const QString& name) const;
    // Shows or hides an entry everywhere it stands (settings-driven entries: acExportWorkerData,
    // acExportMaster...). An absent command (AbsentCommands.h) is never shown.
    void SetActionVisible(const QString& name, bool visible);

    // Enables the entries whose command can run now and disables the others; run again when
    // subsystems have registered their windows.
    void RefreshCommands();

    // After a successful log-on: the administrative entries and the menu bar of the role.
    void ApplyLogonVisibility(const TLogonFacts& facts);
    const TLogonFacts& LogonFacts() const { return m_facts; }
    // Whether the user's rights let the command (an item name) run; the dispatcher asks this.
    bool MayRunCommand(const QString& command) const;
    // The facts of the current connection.
    static TLogonFacts ConnectionFacts();

    // Enables the register commands by the user's access profile.
    void ApplyAccessRights() override;
    void ApplyAccessRights(const ISecurityRole& role);

    // The in-memory tables of the statistical reports.
    TReportTables& ReportTables() const { return *m_reportTables; }

    // The status bar: panel 0 the version, 1 the working date, 2 the user and role.
    QLabel* StatusPanel(int index) const { return index >= 0 && index < 3 ? m_panels[index] : nullptr; }
    // Panels 0 and 2, set after the log-on: each as wide as its text plus 10 and 30 pixels.
    void ShowStatus(const QString& version, const QString& user);
    // Panel 1: the working date in the short date format, as wide as the text plus 10 pixels.
    void ShowWorkingDate(const QDate& date);

    // The address "Веб-сторінка програми" opens.
    static QString HomePageUrl();
    // "Веб-сторінка програми": opens HomePageUrl() in the desktop's browser (OpenWebAddress).
    static void OpenHomePage(QObject* sender = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    // A new interface language retranslates the menus.
    void changeEvent(QEvent* e) override;
    // A command's hint pointed at in a menu shows in the status bar.
    bool event(QEvent* e) override;

private:
    void buildBar(QMenuBar* bar, const std::vector<TMenuEntry>& entries);
    void addEntries(QWidget* menu, const std::vector<TMenuEntry>& entries);
    QAction* makeAction(const TMenuEntry& entry, QObject* owner);
    void registerBuiltInCommands();
    void connectStartup();
    void runFirstActivation();

    QMenuBar* m_fullBar = nullptr;
    QMenuBar* m_schedulerBar = nullptr;
    QWidget* m_background = nullptr; // Image1: the background picture
    QStatusBar* m_statusBar = nullptr;
    QLabel* m_panels[3] = {nullptr, nullptr, nullptr};
    QHash<QString, QList<QAction*>> m_actions;
    QStringList m_builtIn; // the commands this window lends the dispatcher
    QHash<QString, bool> m_gates; // access-profile gates: false disables the command
    TLogonFacts m_facts{};
    std::unique_ptr<TReportTables> m_reportTables;
    bool m_firstActivation = true;
};

// The name the rest of the program knows the main window by.
using TMainForm = TFMain;

} // namespace vc

#include "shell/startup/StartUp.h"
#include "shell/startup/Appearance.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Script.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/DataModuleHooks.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/AppVersion.h"
#include "core/log/Log.h"
#include "core/metadata/StructPatch.h"
#include "core/metadata/StructureCheck.h"
#include "core/objects/ApplicationInstance.h"
#include "core/objects/Institution.h"
#include "core/rules/GridRules.h"
#include "core/rules/Validation.h"
#include "core/settings/ProgramTuning.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsFiles.h"
#include "core/state/RegisterState.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/widgets/WaitForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <map>
#include <optional>

namespace vc {

namespace {

std::unique_ptr<TInstitution> g_defaultInstitution;
QDate g_workingDate;
std::optional<TLogOnInput> g_unattended;
bool g_unattendedUsed = false;
QPointer<QWidget> g_splash;
bool g_exitAfterStart = false;
int g_startUpOutcome = -1;
} // namespace


bool ReadAllowConterminalFeatures(const QString& allowIniPath)
{
    try {
        if (!QFileInfo::exists(allowIniPath))
            return false;
        IniFile allow(allowIniPath);
        return allow.readString(QStringLiteral("Tuning"), QStringLiteral("AllowConterminalFeatures"),
                                QStringLiteral("0")).trimmed() == QStringLiteral("1");
    } catch (...) {
        return false;
    }
}

QString ChooseInterfaceLanguage(int vlLanguage, bool allowConterminal)
{
    return vlLanguage == 1 && allowConterminal ? QStringLiteral("ru") : QStringLiteral("uk");
}

QString StartupApplicationTitle()
{
    return QCoreApplication::translate("StartUp", "Веллумкер") + QLatin1Char(' ') + GetAppVersion();
}

QStringList PendingUpdateScripts(const QString& updateFolder, int databaseRelease)
{
    static const QRegularExpression leading(QStringLiteral("^(\\d+)"));
    std::multimap<int, QString> found;
    const QFileInfoList files =
        QDir(updateFolder).entryInfoList({QStringLiteral("*.sql"), QStringLiteral("*.SQL")}, QDir::Files, QDir::Name);
    for (const QFileInfo& f : files) {
        const auto m = leading.match(f.fileName());
        if (!m.hasMatch())
            continue;
        const int release = m.captured(1).toInt();
        if (release > databaseRelease)
            found.emplace(release, f.absoluteFilePath());
    }
    QStringList out;
    for (const auto& [release, path] : found)
        out << path;
    return out;
}

bool RunUpdateScripts(db::Database& database, const QString& updateFolder, bool showDialogs)
{
    QString current;
    {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        current = ReadGdbVersion(&tr);
        tr.commit();
    }
    const int release = GetVersionNumberPart(current, 4);
    for (const QString& path : PendingUpdateScripts(updateFolder, release)) {
        try {
            db::Transaction tr(database);
            db::Script script(database, tr);
            script.loadFile(path);
            script.execute();
            WriteLog(QStringLiteral("Update script applied: ") + QFileInfo(path).fileName());
        } catch (const db::DbError& e) {
            WriteLog(QStringLiteral("Update script failed: %1 (line %2): %3")
                         .arg(QFileInfo(path).fileName()).arg(e.line()).arg(e.text()));
            if (showDialogs)
                ShowError(QCoreApplication::translate("StartUp", "Помилка оновлення бази даних") +
                          QStringLiteral("\r\n") + e.text());
            return false;
        }
    }
    return true;
}

bool ReadLastInstitution(TInstitutionKey& key)
{
    IniFile position(workFilePath(QStringLiteral("position.ini")));
    const QString section = QStringLiteral("LastUstan");
    int* parts[] = {&key.Region, &key.Group, &key.Territory, &key.Institution};
    const char* names[] = {"obl_u", "grp_u", "ter_u", "nom_u"};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int v = position.readString(section, QLatin1String(names[i]), QStringLiteral("-2")).trimmed().toInt(&ok);
        if (!ok)
            return false;
        *parts[i] = v;
    }
    return true;
}

void WriteLastInstitution(const TInstitutionKey& k)
{
    IniFile ini(workFilePath(QStringLiteral("position.ini")));
    ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("obl_u"), QString::number(k.Region));
    ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("grp_u"), QString::number(k.Group));
    ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("ter_u"), QString::number(k.Territory));
    ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("nom_u"), QString::number(k.Institution));
}

void MainFormCreate(TFMain& main)
{
    SetAppVersionText(BuiltAppVersionText());
    const bool allow = ReadAllowConterminalFeatures(workFilePath(QStringLiteral("allow.ini")));
    SetAllowConterminalFeatures(allow);
    const QString language =
        ChooseInterfaceLanguage(TSettings::GetInstance()->intValue(TIniSetting::vlLanguage), allow);
    if (!InstallInterfaceLanguage(language))
        WriteLog(QStringLiteral("the catalogue of the language ") + language + QStringLiteral(" is missing"));
    try {
        InitSettingsFiles();
    } catch (const SettingsFileError& e) {
        WriteLog(e.message());
    }
    StartDatabaseEngineWarmUp();
    if (auto& h = StartupHooks(); h.enableMainMenu)
        h.enableMainMenu(false);
    RegisterState::instance().LocateRegionId = -11;
    RegisterState::instance().LocateGroupId = -1;
    RegisterState::instance().LocateDistrictId = -1;
    SetApplicationTitle(StartupApplicationTitle());
    createStandardFolders();
    g_startUpOutcome = -1; // this program's start has not run yet
    TFMain::SetFirstActivationHandler([](TFMain& m) {
        TVellData* dm = VellData();
        const bool ok = dm && RunFirstActivation(&m, dm->pFIBDatabase());
        g_startUpOutcome = ok ? 1 : 0;
        if (!ok && RepairRestartState() != 1) {
            m.close();
            QCoreApplication::exit(1);
        } else if (ok && g_exitAfterStart) {
            QTimer::singleShot(0, &m, [&m] { m.close(); });
        }
    });
    (void)main;
}

void MainFormShow(TFMain& main)
{
    main.setWindowTitle(GetProgramCaption());
}

void SetUnattendedLogOn(const TLogOnInput& input)
{
    g_unattended = input;
    g_unattendedUsed = false;
}

bool RunFirstActivation(TFMain* main, db::Database& database)
{
    auto& hooks = StartupHooks();
    auto& settings = *TSettings::GetInstance();
    SetRepairRestartState(0);

    // 2: the letter "я" in the database path.
    if (!DbPathIsValid() &&
        !AskYesNo(QCoreApplication::translate("StartUp",
                                              "Шлях доступу до бази не повинен містити літери \"я\"!\r\n") +
                      QCoreApplication::translate("StartUp", "Продовжити?"),
                  TMsgDlgBtn::mbYes))
        return false;

    // 4: the program's files.
    switch (CheckProgramFiles()) {
    case 1:
        ShowError(QCoreApplication::translate(
            "StartUp", "Один або декілька файлів мають атрибут \"тільки для читання\" або відсутні"));
        break;
    case 2:
        ShowError(QCoreApplication::translate("StartUp", "Не вдалося знайти файл з базою даних!"));
        break;
    case 3:
        ShowError(QCoreApplication::translate(
            "StartUp", "Немає доступу до бази!\r\nФайл має атрибут \"тільки для читання\""));
        break;
    default: break;
    }

    // 5: choosing a region no longer leads straight to the settlements.
    RegisterState::instance().RegionPickOpensSettlements = false;

    // 7: the splash goes.
    if (g_splash) {
        g_splash->hide();
        g_splash->deleteLater();
    }

    // 8: log on.
    TLogOnEnvironment env;
    env.emergencyRepair = hooks.emergencyRepair;
    if (g_unattended) {
        env.prompt = [](TLogOnInput& in) {
            if (g_unattendedUsed)
                return false;
            g_unattendedUsed = true;
            in = *g_unattended;
            return true;
        };
    }
    const TLogOnResult result = LogIn(database, env, hooks.showStatus);
    QCoreApplication::processEvents();
    // 9: the emergency repair has already connected and updated the database.
    if (result == TLogOnResult::RepairFinished || RepairRestartState() == 1)
        return false;
    if (result != TLogOnResult::Connected)
        return false;

    const QString user = database.params().user;
    const bool scheduler = database.params().role.compare(QStringLiteral("SCHEDULER"), Qt::CaseInsensitive) == 0;
    if (hooks.showSchedulerMenu)
        hooks.showSchedulerMenu(scheduler);
    if (scheduler && hooks.loadSubdivisionAccess)
        hooks.loadSubdivisionAccess(user);

    // 10, 11: structure patch for SYSDBA, then the versioned update.
    // The resync of the staff-type names of posts reads every post of the database: for the data
    // module's connection it runs once the main window is shown and the start-up has finished, on
    // an attachment and a thread of its own, so that it never holds the window.
    if (user == QStringLiteral("SYSDBA")) {
        TVellData* dm = VellData();
        const bool later = dm && &dm->pFIBDatabase() == &database;
        if (CheckStruct(database, !later) && later) {
            QTimer::singleShot(0, dm, [dm] {
                if (dm->pFIBDatabase().isAttached())
                    StartPostStaffTypeResync(dm->pFIBDatabase().params());
            });
        }
    }
    const bool updated = hooks.runDatabaseUpdate
        ? hooks.runDatabaseUpdate(database, true)
        : RunUpdateScripts(database, dataFolder(QStringLiteral("update")), true);
    if (!updated)
        return false;

    // 12: the settings data set.
    if (TVellData* dm = VellData(); dm && &dm->pFIBDatabase() == &database) {
        auto& tuning = dm->pFIBDataSetPrgTuning();
        if (!tuning.isOpen())
            tuning.open();
    }
    // 13: the structure check.
    {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        CheckDatabaseStructure(settings.boolValue(TIniSetting::isStartShowBaseDiscrepancy), &tr);
        if (tr.isActive())
            tr.commit();
    }

    // 14, 15: the last institution and the default institution.
    auto& state = RegisterState::instance();
    ReadLastInstitution(state.CurrentInstitution);
    try {
        g_defaultInstitution = TInstitutionUtil::GetDefaultInstitution();
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("Default institution: ") + QString::fromLocal8Bit(e.what()));
        g_defaultInstitution = std::make_unique<TInstitution>();
    }

    // 16 to 18: grid stripes, institution order, working date.
    LoadGridStripeIndex();
    state.InstitutionOrderBy = GetInstitutionOrderBy(settings.intValue(TIniSetting::isGetUstanSort));
    g_workingDate = GetSystemDate(database);
    if (const auto& show = dataModuleHooks().showWorkingDate)
        show(g_workingDate);

    // 19: the tariff grid.
    if (!scheduler && hooks.validTariffScale && !hooks.validTariffScale(g_workingDate)) {
        const QString q =
            QCoreApplication::translate(
                "StartUp", "Значення окладів тарифної сітки не відповідають мінімальній зарплаті на") +
            QLatin1Char(' ') + g_workingDate.toString(QStringLiteral("dd.MM.yyyy")) +
            QStringLiteral(".\r\n") +
            QCoreApplication::translate("StartUp", "Провести перерахунок окладів тарифної сітки?");
        if (AskYesNo(q, TMsgDlgBtn::mbNo) && hooks.updateTariffScale) {
            hooks.updateTariffScale(g_workingDate);
            ShowInfo(QCoreApplication::translate("StartUp", "Перерахунок завершено"));
        }
    }

    // 20: the worker data export.
    if (settings.boolValue(TIniSetting::isExportWorker)) {
        if (hooks.setActionVisible)
            hooks.setActionVisible(QStringLiteral("acExportWorkerData"), true);
        if (hooks.workerExportNeeded && hooks.workerExportNeeded(g_workingDate) &&
            AskYesNo(
                QCoreApplication::translate(
                    "StartUp", "Необхідно виконати експорт інформації про працівників.\r\nПровести експорт?"),
                TMsgDlgBtn::mbNo) &&
            hooks.workerDataExport)
            hooks.workerDataExport(database);
    }

    // 21: the user's access profile.
    TApplicationInstance::Instance().UserRole().SetUserName(user);

    // 22: the verification messages.
    if (settings.boolValue(TIniSetting::isShowNotes))
        settings.SetValue(TIniSetting::isAppMessages, true);
    if (settings.boolValue(TIniSetting::isAppMessages) && hooks.showAppMessages)
        hooks.showAppMessages();

    // 23: the personnel register at start.
    if (settings.boolValue(TIniSetting::isRegKadrStartup) && !scheduler && hooks.openPersonnelRegister)
        hooks.openPersonnelRegister();

    // 24 to 27.
    if (main)
        main->ApplyAccessRights();
    if (hooks.enableMainMenu)
        hooks.enableMainMenu(true);
    if (hooks.setActionVisible)
        hooks.setActionVisible(QStringLiteral("acExportMaster"), settings.intValue(TIniSetting::vlMasterExport) == 1);
    if (hooks.activateAppMessages)
        hooks.activateAppMessages(true);
    return true;
}

void MainFormClose()
{
    // the resync of the posts' names is broken off, never waited for
    StopPostStaffTypeResync();
    auto& settings = *TSettings::GetInstance();
    if (settings.boolValue(TIniSetting::isShowNotes))
        settings.SetValue(TIniSetting::isShowNotes, false);
    try {
        g_defaultInstitution.reset();
        if (TVellData* dm = VellData())
            dm->pFIBDataSetPrgTuning().close();
    } catch (...) {
    }
    QString user;
    if (TVellData* dm = VellData(); dm && dm->pFIBDatabase().isAttached())
        user = dm->pFIBDatabase().params().user;
    if (!user.isEmpty())
        WriteLog(user + QStringLiteral(" is log out..."));
}

void SetSplashWindow(QWidget* splash) { g_splash = splash; }
int StartUpOutcome() { return g_startUpOutcome; }
void SetExitAfterStart(bool on) { g_exitAfterStart = on; }

TInstitution* MainDefaultInstitution() { return g_defaultInstitution.get(); }
QDate CachedWorkingDate() { return g_workingDate; }

} // namespace vc

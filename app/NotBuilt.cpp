#include "app/NotBuilt.h"

#include "core/hooks/DataModuleHooks.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/SecurityRole.h"
#include "core/rules/PayServices.h"
#include "core/rules/RulesHooks.h"
#include "core/state/RegisterNavigation.h"
#include "institutions/ustan/UstanRegister.h"
#include "shell/mainwindow/MainServices.h"
#include "shell/startup/StartUp.h"
#include "webservices/CertificateRegister.h"

#include <QCoreApplication>
#include <QSet>

namespace vc::app {

namespace {

QSet<QString>& declared()
{
    static QSet<QString> names;
    return names;
}


// Until the user administration is built: the user's name and no denied items.
class OpenRole : public ISecurityRole {
public:
    QString UserName() const override { return m_name; }
    void SetUserName(const QString& name) override { m_name = name; }
    bool Accessibly(TSecurityRoleAccess, TSecurityAccessAction) const override { return true; }

private:
    QString m_name;
};

// Staff schedule (staff/): no staff-schedule window exists, so nothing follows the registers.
void staffSchedule()
{
    DataModuleHooks& dm = dataModuleHooks();
    dm.ensureStaffScheduleWindow = [] {};
    dm.staffScheduleShowing = [] { return false; };
    dm.subdivisionStaffReportExists = [] { return false; };
    dm.staffScheduleShowsSubdivision = [] { return false; };
    dm.staffScheduleWorkersBySubdivision = [] { return false; };
    dm.selectStaffScheduleWorkers = [](const QString&) {};
    RegisterNavigationHooks& nav = registerNavigationHooks();
    nav.freeHiddenStaffSchedule = [] {};
    nav.refilterStaffScheduleForInstitution = [] {};
    nav.syncStaffScheduleWithSubdivision = [] {};
    auto& ustan = ustan::UstanRegisterHooks();
    ustan.staffScheduleFollows = [] { return false; };
    // Pay: the tariff grid is taken as matching the minimum wage (nothing to recalculate); the
    // pay services read their defaults from the database.
    TStartupHooks& start = StartupHooks();
    start.validTariffScale = [](const QDate&) { return true; };
    start.updateTariffScale = [](const QDate&) {};
    PayServices& pay = payServices();
    pay.qualificationCategory = [](const TWorkerKey& worker, const QDate& date, int, int, int staffRowId) {
        return ReadPostAttestationCategory(worker, date, staffRowId);
    };
    pay.minimalWage = [](const QDate& date) { return ReadMinimalWage(date); };
}

// Personnel register and card (personnel/): no register window, no cards, no orders.
void personnel()
{
    auto& ustan = ustan::UstanRegisterHooks();
    ustan.createFollowers = [] {};
    ustan.personnelFollows = [] { return false; };
    ustan.personnelAutoRefresh = [] { return false; };
    ustan.personnelRefilter = [] {};
    PayServices& pay = payServices();
    pay.personnelRegisterDataSet = [] { return static_cast<db::DataSet*>(nullptr); };
    pay.experience = [](const TWorkerKey&, int, const QDate&) { return std::optional<TExperience>(); };
    registerNavigationHooks().orderPointWindowOpen = [] { return false; };
    // Unset, these say themselves that they cannot run (form 17), or do nothing (a card, the
    // worker export): they stay absent.
    DeclareNotBuilt({"rulesHooks.computeForm17", "registerNavigationHooks.openWorkerCard",
             "startupHooks.workerExportNeeded",
             "startupHooks.workerDataExport", "dataSetValueComparer"});
}

// Service tools (archives, repair, users): the restore command tells the user plainly that it is
// not part of this build; the log-on does not offer a repair it cannot run.
void serviceTools()
{
    SetRestoreDatabaseRoutine([] {
        ShowInfo(NotBuiltMessage(QCoreApplication::translate("vc::app", "Відновлення бази даних")));
        return false;
    });
    SetSecurityRoleFactory([] { return std::make_unique<OpenRole>(); });
    DeclareNotBuilt({"startupHooks.emergencyRepair"});
}

// Verification messages window and the eHealth link (not built).
void messagesAndEHealth()
{
    TStartupHooks& start = StartupHooks();
    start.showAppMessages = [] {};
    start.activateAppMessages = [](bool) {};
    auto& ustan = ustan::UstanRegisterHooks();
    ustan.eHealthDictionaryCount = [] { return 0; };
    ustan.eHealthEditor = [](db::DataSet&) { return false; };
}

// The register of certificates (webservices/): the register cannot be reached, so a lookup
// answers so and the import window is not shown.
void certificateRegister()
{
    auto& reg = webservices::certificateRegister();
    reg.findByNumber = [](const QString&) {
        webservices::TCertificateLookup r;
        r.error = NotBuiltMessage(QCoreApplication::translate("vc::app", "Пошук у реєстрі сертифікатів"));
        return r;
    };
    reg.importWindow = [](const webservices::TCertificateWorker&, QWidget*) {
        ShowInfo(NotBuiltMessage(QCoreApplication::translate("vc::app", "Імпорт сертифікатів")));
        return std::optional<QList<webservices::TImportedCertificate>>();
    };
}

} // namespace

QString NotBuiltMessage(const QString& what)
{
    return QCoreApplication::translate("vc::app", "Функція \"%1\" ще не входить до цієї версії програми.").arg(what);
}

void DeclareNotBuilt(std::initializer_list<const char*> names)
{
    for (const char* n : names)
        declared().insert(QString::fromLatin1(n));
}

bool IsDeclaredNotBuilt(const QString& name) { return declared().contains(name); }

void RegisterNotBuiltSubsystems()
{
    staffSchedule();
    personnel();
    serviceTools();
    messagesAndEHealth();
    certificateRegister();
    DeclareNotBuiltMenuCommands();
}

} // namespace vc::app

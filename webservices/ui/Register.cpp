#include "webservices/ui/Register.h"

#include "core/hooks/MessageDialog.h"
#include "core/objects/Institution.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/ustan/UstanRegister.h"
#include "personnel/posts/EHealthFacing.h"
#include "webservices/ehealth/EHealth.h"
#include "webservices/ui/EHealthWidgets.h"
#include "webservices/ui/OutsideServices.h"
#include "webservices/ui/SubdivisionEHealthEditor.h"
#include "webservices/ui/WorkerEHealthEditor.h"
#include "webservices/ui/InstitutionEHealthEditor.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace vc::webservices {

bool EHealthDictionariesAvailable()
{
    if (TEHealthDictionaries::GetInstance().Count() > 0)
        return true;
    ShowWarning(QCoreApplication::translate("vc::webservices", "Не знайдено довідники для eHealth\r\nПеревірте з'єднання з мережею Internet"));
    return false;
}

void RegisterSubsystem()
{
    SetEHealthSignIn(&TForm_EHealth_SignIn::ShowForm);
    // the sign-in page in the desktop's browser; the institution's EDRPOU code from its register
    SetEHealthBrowserOpener([](const QUrl& page) { return QDesktopServices::openUrl(page); });
    SetEHealthEdrpouReader([](const TInstitutionKey& institution, QString& edrpou) {
        return TInstitutionUtil::GetInstitutionEDRPOU(institution, edrpou);
    });

    personnel::TEHealthFacing& facing = personnel::eHealthFacing();
    facing.token = [](const TInstitutionKey& institution) { return EHealthAcquireToken(institution); };
    facing.employeeId = [](const QString& token, const QString& requestId) {
        personnel::TEHealthCallResult r;
        QString error;
        r.ok = EHealthGetEmployeeId(requestId, token, error, r.value);
        r.error = r.ok ? QString() : EHealthErrorForUser(error);
        return r;
    };
    facing.deactivateEmployee = [](const QString& token, const QString& employeeId) {
        personnel::TEHealthCallResult r;
        QString error;
        r.ok = EHealthDeactivateEmployee(employeeId, token, error);
        r.error = r.ok ? QString() : EHealthErrorForUser(error);
        return r;
    };

    SetSubdivisionEHealthExport([](db::DataSet& subdivisions) {
        if (EHealthDictionariesAvailable())
            TFormReg_Podrazd_EHealth_Ed::ShowForm(subdivisions);
    });

    personnel::SetWorkerEHealthExport([](db::DataSet& workers) {
        if (EHealthDictionariesAvailable())
            TFormReg_Kadr_EHealth_Ed::ShowForm(workers);
    });

    auto& ustan = ustan::UstanRegisterHooks();
    ustan.eHealthDictionaryCount = [] { return TEHealthDictionaries::GetInstance().Count(); };
    ustan.eHealthEditor = [](db::DataSet& institutions) { return TFormReg_Ustan_EHealth_Ed::ShowForm(institutions); };

    RegisterOutsideServices();
}

} // namespace vc::webservices

#include "webservices/ui/OutsideServices.h"

#include "shell/mainwindow/Dispatcher.h"
#include "personnel/cardtabs/CertificateRegister.h"
#include "webservices/Certificates.h"
#include "webservices/ui/CertificateImportForm.h"
#include "webservices/ui/MasterImportForm.h"
#include "webservices/ui/NhsuStaffProcedure.h"

namespace vc::webservices {

void RegisterOutsideServices()
{
    TCommandDispatcher& d = TCommandDispatcher::instance();
    d.RegisterTarget(QStringLiteral("ReportNSZUStaffSchedule"), [](QObject*, const QVariant&) { ReportNSZUStaffSchedule(); });
    d.RegisterTarget(QStringLiteral("TMasterImportForm"), [](QObject*, const QVariant&) { TMasterImportForm::ShowForm(); });

    cardtabs::TCertificateRegister& certificates = cardtabs::certificateRegister();
    certificates.findByNumber = [](const QString& number) {
        TCertificate cert;
        cert.LoadData(QString(), number);
        const TRecArray found = cert.GetDataSet();
        cardtabs::TCertificateLookup r;
        r.ok = !cert.IsError();
        r.error = cert.ErrorText();
        if (r.ok)
            for (const RecDate& c : found)
                r.certificates.append({c.Lastname, c.Firstname, c.Middlename, c.typeCourse, c.CourseName, c.startDate, c.endDate,
                                       c.TimeCreated, c.PointsBPR, c.SpecName, c.CustomCert});
        return r;
    };
    certificates.importWindow = &TFormImport_Kadr_KvalEd::ShowForm;
}

} // namespace vc::webservices

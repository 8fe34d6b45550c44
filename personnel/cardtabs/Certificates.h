#pragma once
// Qualification courses from the register of certificates: the number check of "Пошук", the
// question that shows a found certificate, the course values taken from it (speciality, kind of
// training, points, dates, place), and the import of a worker's new certificates as courses.
//
// The register's texts are parsed strictly (a date or a number that is not one is refused with a
// message naming it) and reach SQL only as bound parameters.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "personnel/cardtabs/CertificateRegister.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <stdexcept>

namespace vc::cardtabs {

// A register text the program cannot read (a date or a number); what() names it.
class TCertificateTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The number typed for "Пошук" may be looked up: it begins with the year 2020..2029 (no leading
// blank), its leading digits are followed by "-", and a year after 2024 needs the whole form
// 202X-XXXX-XXXXXXX-XXXXXX (blanks around it allowed).
bool IsCertificateNumberAccepted(const QString& number);
// The message shown for a number refused.
QString CertificateNumberFormatMessage();

// The question "Записати знайдені дані?" with what the register holds.
QString FoundCertificateQuestion(const cardtabs::TFoundCertificate& c);

// Strict readings of the register's texts: points (blank: none), a date "yyyy-mm-dd..." and a
// date "dd.mm.yyyy" (blank: none). A text that is not one raises TCertificateTextError.
QVariant ParseCertificatePoints(const QString& text);
QDate ParseRegisterDate(const QString& text);
QDate ParseCertificateDate(const QString& text);

// The course values a found certificate gives; an invalid value leaves the column as it is.
struct TCertificateFill {
    QVariant specialityId;
    QString specialityName;
    QVariant kindId;
    QVariant points;
    QString courseName;
    QDate from;
    QDate to;
    QVariant placeId;
};
// Reads what the certificate names in the dictionaries (in `tr`): the first speciality whose name
// contains the certificate's, the kind of training of that name for the staff type (the
// speciality's, else the worker's `workerStaffType`) or, when there is none, the one `addKind`
// adds (its result: the new kind, or an invalid value when none may be added); the place of the
// number's institution code when the number has its full 24 characters and a speciality was
// found.
TCertificateFill FillFromCertificate(db::Transaction& tr, const cardtabs::TFoundCertificate& c, int workerStaffType,
                                     const std::function<QVariant(const QString& kind, int staffType)>& addKind);
// Writes the values into the course row (editing or inserting).
void ApplyCertificateFill(db::DataSet& row, const TCertificateFill& fill);
// Adds a kind of training to the dictionary in `tr` under a new code of the installation: its id,
// or an invalid value when the user may not add records or a kind of that name exists.
QVariant AddTrainingKind(db::Transaction& tr, const QString& name, int staffType);

// The worker whose certificates are imported.
struct TCertificateImportWorker {
    TWorkerKey key;
    QString fio;
    int staffType = 0;      // DIC_MED_PRAC_ID2
    QVariant speciality;    // DIC_SPEC_ID2
};
// Stores every certificate of `rows` the worker does not have yet as a new course, each in a
// transaction of its own; `imported` gets the numbers stored. An error ends the import: the
// courses stored before it stay, the failing one is not stored, and the error is raised.
void ImportCertificates(db::Database& database, const TCertificateImportWorker& worker,
                        const QList<cardtabs::TImportedCertificate>& rows, QStringList& imported);
// The message after an import.
QString CertificateImportSummary(const QString& fio, const QStringList& imported);

} // namespace vc::cardtabs

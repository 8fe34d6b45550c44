#pragma once
// What the personnel card needs of the national register of certificates of continuing
// professional development: the certificates the register holds for a certificate number, and
// the import window in which the user finds a worker's certificates in the register. The register
// client sets these at start-up (webservices/ui/OutsideServices.cpp); while they are unset the card
// neither looks a number up nor imports anything.
//
// The texts of a found certificate are the register's, as it sent them: the card parses them
// strictly and binds them wherever they reach the database.
#include "core/keys/Keys.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;

namespace vc::cardtabs {

// A certificate as the register gives it.
struct TFoundCertificate {
    QString lastName;
    QString firstName;
    QString middleName;
    QString typeCourse;  // the kind of training, as text
    QString courseName;
    QString startDate;   // beginning "yyyy-mm-dd"
    QString endDate;     // beginning "yyyy-mm-dd"
    QString timeCreated; // the certificate's date, "dd.mm.yyyy"
    QString pointsBpr;   // points, text
    QString speciality;  // as text
    QString number;      // the certificate number
};

struct TCertificateLookup {
    bool ok = false;
    QString error; // why the register gave no answer, in the user's words
    QList<TFoundCertificate> certificates;
};

// One row of the import window: a certificate found for the worker and whether the worker has
// a course with its number already.
struct TImportedCertificate {
    TFoundCertificate certificate;
    bool existing = false;
    // the speciality the window offers for the new course (its dic_spec id and name); an
    // invalid id when it offered none
    QVariant specialityId;
    QString specialityName;
};

// The worker whose certificates are looked for.
struct TCertificateWorker {
    QString lastName;
    QString firstName;
    QString middleName;
    QStringList knownNumbers; // the certificate numbers of the worker's courses
    TWorkerKey key;           // whose form of the name in the register is kept
    QString fio;              // the card's full name, for the window's caption
    QVariant speciality;       // the card's speciality (DIC_SPEC_ID2)
    QVariant courseSpeciality; // the speciality of the course the tab stands on (none while adding one)
};

struct TCertificateRegister {
    // The certificates of a number (the number alone, no name).
    std::function<TCertificateLookup(const QString& number)> findByNumber;
    // Shows the import window for the worker modally; the rows of its list when the user chose
    // OK, nullopt otherwise.
    std::function<std::optional<QList<TImportedCertificate>>(const TCertificateWorker& worker, QWidget* parent)> importWindow;
};

inline TCertificateRegister& certificateRegister() {
    static TCertificateRegister r;
    return r;
}

} // namespace vc::cardtabs

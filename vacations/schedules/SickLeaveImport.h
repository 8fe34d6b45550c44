#pragma once
// The import of electronic sick-leave certificates (an XML file whose document element holds
// "Rows", one child per certificate): each certificate is matched with a worker of the user's
// institution and subdivisions, checked against the sick leaves already recorded, and written as
// an absence of kind 6 (sick leave), all certificates in one transaction.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace vc::schedules {

// States of a certificate.
enum TSickState {
    SickUnmatched = 0,
    SickNoWorker = 1,
    SickIdentified = 2,   // found by number and name, or chosen by hand
    SickOtherNumber = 3,  // found by name, the identification number differs
    SickOtherName = 4,    // found by number, the name differs
    SickOtherDocument = 5, // recorded with the same first day and another document number
    SickOtherEnd = 6,     // recorded with the same first day and another last day
    SickRecorded = 7,     // recorded as it stands
};

struct TSickCertificate {
    int State = SickUnmatched;
    QString Surname;
    QString Name;
    QString Patronymic;
    QString NumIdent;
    QString DocNum;
    QDateTime Begin;
    QDateTime End;
    QString Edrpou;
    QString Zaklad;
    int Category = 0;
    std::optional<TWorkerKey> Worker;
    int AbsenceId = 0; // the recorded sick leave to rewrite, 0 for a new one

    QString Fio() const { return QStringLiteral("%1 %2 %3").arg(Surname, Name, Patronymic); }
    QString Period() const;
};

// Reads the certificates of a file. A file that is not XML, has no "Rows" or holds a value that
// cannot be read gives a message (and no certificates); empty when all was read.
QString LoadSickCertificates(const QString& fileName, QList<TSickCertificate>* out);
QString ParseSickCertificates(const QByteArray& xml, QList<TSickCertificate>* out);

// Whose workers the import may touch: the user's institution, and for a user with an access list
// the workers with a post in one of its subdivisions.
struct TSickImportScope {
    TInstitutionKey Institution;
    QString AccessCondition; // over the alias "sd." (numbers only), or empty
};

struct TSickImportOptions {
    bool SearchByName = false; // else by the identification number
    bool UpdateEndDate = true;
    bool UpdateNumber = true;
};

// One line of the import's log.
struct TSickLogLine {
    QString Fio;
    QString NumIdent;
    QString Period;
    QString Message;
    bool Written = false;
};

class TSickLeaveImport {
public:
    // Matches a certificate with a worker: a blank identification number is missing (never a
    // match); the name is compared without regard to case.
    static void Match(db::Database& db, db::Transaction& tr, TSickCertificate& c, const TSickImportScope& scope);
    // The recorded sick leave of the certificate's worker with its first day, if any.
    static void CheckRecorded(db::Database& db, db::Transaction& tr, TSickCertificate& c);
    // A worker chosen by hand: identified, with no recorded sick leave of the worker before.
    static void ChooseWorker(TSickCertificate& c, const TWorkerKey& worker);
    // Writes the certificates in one transaction and gives the log; on an error nothing is
    // written and the error is raised. `progress`, when given, hears the number of certificates
    // gone through after each one.
    static QList<TSickLogLine> Import(db::Database& db, QList<TSickCertificate>& certificates,
                                      const TSickImportOptions& options,
                                      const std::function<void(int)>& progress = {});
};

} // namespace vc::schedules

#pragma once
// The employee request of a worker: the person, one chosen post, the education, the
// qualification improvements, the attestations and the science degree, read from the register,
// checked and sent to the national eHealth register; the request's id stored on the post.
#include "core/keys/Keys.h"
#include "webservices/ehealth/EHealthData.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace vc::webservices {

struct TPostDescription {
    TPostKey key;
    QString institution, departmnent, eHealthDepartment, name, eHealthId, eHealthRequestId;
    int k4_prof = 0;
    QDate start;
};

struct TEHealthWorkerData {
    TWorkerKey worker;
    QString lastName, firstName, secondName, email, identKod, taxNumber, passport;
    QDate birthDate, hiringDate;
    bool female = false;
    QString phone1, phone1Type, phone2, phone2Type;
    QList<TPostDescription> posts;
    QList<QVariantMap> educations, qualifications;
    QList<QVariantMap> attestations; // of the chosen post
    // the science degree (sent when any of it is given)
    int scienceDegreeInstitutionId = -1;
    QString scienceInstitution, scienceDegreeId, scienceDiploma, scienceSpeciality;
    QDate scienceIssued;
};

// The eHealth position of a staff-position classifier code; empty when none.
QString EHealthPositionOfClassifier(int k4prof);
bool EHealthLoadWorker(db::Database& database, const TWorkerKey& worker, TEHealthWorkerData& data);
// The attestation rows for the chosen post.
void EHealthLoadAttestations(db::Database& database, TEHealthWorkerData& data, int postIndex);
// The checks of the grids ("Освіта", "Підвищення кваліфікації", "Атестації"): empty when
// they pass, else the message; `page` the page to show (1, 2, 3).
QString EHealthCheckWorkerRecords(const TEHealthWorkerData& data, int& page);

struct TEHealthEmployeeChoice {
    int postIndex = -1;
    QString positionId, employeeTypeId, genderId;
    QDate startDate;
    bool exportScienceDegree = false;
};
// The request object; false when a member cannot be written. `employeeId` the known employee.
bool EHealthBuildEmployeeRequest(const TEHealthWorkerData& data, const TEHealthEmployeeChoice& choice, const QString& legalEntityId,
                                 const QString& employeeId, const QString& scienceCountry, const QString& scienceCity,
                                 TOrderedJson& request);
// Sends the request and stores its id on the chosen post.
TEHealthSendResult EHealthSendEmployee(db::Database& database, TEHealthWorkerData& data, const TEHealthEmployeeChoice& choice);

} // namespace vc::webservices

#pragma once
// The register of students who graduate and are distributed to institutions (REG_INTERN): the
// list's statement built from its filters with every typed value bound, and the writes of one
// student, each one transaction.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QString>
#include <QVariantMap>

namespace vc::personnel {

// The register's filters. Tree parts left at -1 are not known (a region node leaves the group,
// territory and institution at -1).
struct TStudentFilter {
    int Region = -1;
    int Group = -1;
    int Territory = -1;
    int Institution = -1;
    QString Name;            // "ПІБ інтерна": beginning of the full name
    QString InstitutionName; // "Назва закладу": beginning of the institution of distribution
    QString PostName;        // "Посада": beginning of the post's name
    QString Sex;             // "Стать": empty or the stored word
    QString OutYear;         // "Рік випуску": used when it is a whole number
    enum Distributed { Any, Yes, No } Distribution = Any; // "Розподілені"
};

struct TStudentStatement {
    QString Sql;
    QVariantMap Params;
};

// The list's select: students with their post's name, the name of the institution of distribution
// (from the institutions' register, else the stored name) and whether it was found.
TStudentStatement StudentListStatement(const TStudentFilter& filter);

// The columns the editor writes.
const QStringList& StudentColumns();

// Stores a student. A new one (`inserting`) gets the next number of its owner institution inside
// the inserting transaction; the owner must be a real institution. Returns the student's number.
int StoreStudent(db::Database& database, const QVariantMap& row, bool inserting);
void DeleteStudent(db::Database& database, const TInstitutionKey& owner, int studentId);

} // namespace vc::personnel

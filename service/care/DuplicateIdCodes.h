#pragma once
// The personnel cards, in every institution of the database, whose identification code is also
// the code of another card.
#include <QDate>
#include <QList>
#include <QString>

namespace vc::db {
class Database;
}

namespace vc::care {

struct TDuplicateIdCode {
    QString institution; // the institution's full name
    QString tabNumber;
    QString name;
    QString identCode;
    QDate birthDate;
    QString sex;
    QString status; // the name of the record status
};

// The cards whose code another card shares, ordered by the code. External part-time workers
// (record status 1) and dismissed workers (status 9) take part only when asked; both cards of a
// pair must take part. Cards without a code are never listed. Database errors are raised.
QList<TDuplicateIdCode> FindDuplicateIdCodes(db::Database& database, bool externalPartTimers, bool dismissed);

} // namespace vc::care

#pragma once
// Staff orders: a simpler kind of order kept apart from the order registers (STAFFORDERS), with a
// number, a date and a description, whose effect is recorded as links to the personnel records it
// made (STAFFORDERDEPENDS; table code 2: a vacation). An order belongs to the institutions of the
// records it made. The header and its link are stored in one transaction; a deleted order takes
// its links with it.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vc::orders {

// The record a staff order made.
struct TStaffOrderLink {
    static constexpr int Vacation = 2;
    int tableCode = Vacation;
    TWorkerKey worker;
    int dataId = 0;
};

class TStaffOrder {
public:
    QString Id;
    QString Name;
    QString Number;
    QDate OrderDate;

    // A new order: a new identifier from the database (GETUUID), today's date.
    static TStaffOrder Create(db::Database& db);
    // False when there is no such order.
    static bool Load(db::Database& db, const QString& id, TStaffOrder& order);
    // Writes the header (inserted or updated by its identifier) and, when given, the link, in one
    // transaction; a database error rolls both back and is raised.
    void Save(db::Database& db, const TStaffOrderLink* link = nullptr) const;
    // Writes the fields of a stored order that differ from `asRead` (the order as read before the
    // edit), only while the row still holds what was read: DbError::forUser when another
    // workstation changed or deleted the order meanwhile.
    void Update(db::Database& db, const TStaffOrder& asRead) const;
    // Deletes the order with its links in one transaction; a database error is raised.
    static void Delete(db::Database& db, const QString& id);
    // The orders that made a record in the institution, by date and number.
    static QList<TStaffOrder> List(db::Database& db, const TInstitutionKey& institution);
    // The links of one order.
    static QList<TStaffOrderLink> Links(db::Database& db, const QString& id);
};

} // namespace vc::orders

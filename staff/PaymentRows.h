#pragma once
// Writing the pay rows of worker posts (REG_KADR_OPL) and of staff rows (REG_SHTAT_OPL): adding a
// row unless one of the kind is still in force, ending the open rows of a kind at a date,
// removing rows of a kind, and the six supplements the program grants from a worker's data
// (diploma with honours 103, medical length of service 320, drivers 301, heads' category 101,
// heading a subdivision 105 for a post and for a staff row).
//
// Every write runs in the transaction it is given and is not committed there, so that one user
// action commits once; without a transaction the add operations take one of their own and commit
// it (rolled back on a failure, which is raised). An add tells a written row from a skipped one.

#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>

namespace vc::staff {

enum class TWriteOutcome {
    Written, // a row was added
    Skipped, // a row of the kind is still in force: nothing written
};

// How RemovePayment and RemoveStaffPayment choose the rows of the kind.
enum class TRemoveScope {
    OpenOnly = 0,      // rows without an end date
    InForceOnDate = 1, // rows without an end date or ending on or after the date
    All = 2,           // every row of the kind
};

struct TSupplement {
    bool Applies = false;       // the post (row) qualifies and the percentage is above 0
    double Percent = 0;
    db::Decimal Value{0, 2};    // the amount when it applies, else 0
    TWriteOutcome Outcome = TWriteOutcome::Skipped; // what the write did (Skipped when only computed)
};

class TPaymentRows {
public:
    // Adds a row of `kind` to the post from `date` (not before the post's hire date) to `endDate`
    // (invalid: open). The order number and date are written when both are given and the order
    // date is not before the hire date.
    static TWriteOutcome SetPayment(db::Transaction* tr, const TPostKey& post, int kind, const QDate& date,
                                    const QDate& endDate, double percent, const db::Decimal& amount,
                                    const QString& orderNumber = QString(), const QDate& orderDate = QDate());
    static TWriteOutcome SetStaffPayment(db::Transaction* tr, const TStaffKey& staff, int kind, const QDate& date,
                                         const QDate& endDate, double percent, const db::Decimal& amount);
    // Ends the open rows of the kind on the date; the closing order when both parts are given.
    // The number of rows changed.
    static int ClosePayment(db::Transaction& tr, const TPostKey& post, int kind, const QDate& date,
                            const QString& orderNumber = QString(), const QDate& orderDate = QDate());
    static int CloseStaffPayment(db::Transaction& tr, const TStaffKey& staff, int kind, const QDate& date);
    // Deletes the rows of the kind chosen by the scope; the number deleted.
    static int RemovePayment(db::Transaction& tr, const TPostKey& post, int kind, const QDate& date,
                             TRemoveScope scope);
    static int RemoveStaffPayment(db::Transaction& tr, const TStaffKey& staff, int kind, const QDate& date,
                                  TRemoveScope scope);

    // The supplements: with `calcOnly` only computed. `tr` as for SetPayment.
    static TSupplement SetDiplomPayment(db::Transaction* tr, const TPostKey& post, const QDate& date, int category,
                                        bool calcOnly);
    static TSupplement SetExperienceDoctorPayment(db::Transaction* tr, const TPostKey& post, const QDate& date,
                                                  int category, bool calcOnly);
    static TSupplement SetExperienceDriverPayment(db::Transaction* tr, const TPostKey& post, const QDate& date,
                                                  int category);
    static TSupplement SetHeadPayment(db::Transaction* tr, const TPostKey& post, const QDate& date, int category,
                                      bool calcOnly);
    static TSupplement SetHeadSubdivisionPayment(db::Transaction* tr, const TPostKey& post, const QDate& date,
                                                 int category, bool calcOnly);
    // For a staff row: the percentage of heading its subdivision of the row's salary.
    static TSupplement SetHeadSubdivisionStaffPayment(db::Transaction* tr, const TStaffKey& staff, const QDate& date,
                                                      int category, bool calcOnly);

    // The percentage of the medical (years: 3, 10, 20) and the drivers' (3, 5, 7) length of
    // service supplement by the settings; 0 below the first step.
    static double SeniorityPercent(int years);
    static double DriverPercent(int years);
};

} // namespace vc::staff

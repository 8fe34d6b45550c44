#pragma once
// One vacation record being edited: its fields, the day arithmetic that keeps them consistent,
// the checks run before it is stored (each check query bound, a failing one stopping the save),
// and storing it with the recount of its working year in one transaction.
#include "vacations/WorkerVacations.h"

#include <QDate>
#include <QString>
#include <QHash>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace vc::vacations {

struct TVacationRow {
    TWorkerKey worker;
    int id = 0;          // 0: a new record
    int postId = -1;     // reg_kadr_rabota_id; -1 none
    QString postName, podrName;
    int kind = MainVacationKind;
    TVacationPeriod year; // PERIOD_DATE_FROM, PERIOD_DATE_TO
    QDate from, to;       // VIDP_DATE_FROM, VIDP_DATE_TO
    int due = 0;          // VIDP_KILK_DNIV "Тривалість"
    int used = 0;         // VIKOR_DNI "Надати, подовжити"
    int rest = 0;         // OSTAL_DNI
    int comp = 0;         // KOMP_DNI "Компенсація за"
    int subDays = 0;      // SUBDAYS
    int addDays = 0;      // ADDDAYS
    bool recall = false;  // a record of a recall from a vacation
    QDate recallFrom, recallTo;
    int recallDays = 0;   // OTZIV_DNI
    QString orderNumber;  // NAKAZ_NOM
    QDate orderDate;      // NAKAZ_DATA
    bool materialHelp = false;
    // The order item the record is entered by (DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, REG_NAKAZ_TXT_ID,
    // REG_NAKAZ_TXT_P_ID); written when set, the stored link kept otherwise.
    std::optional<TOrderItemKey> orderItem;
};

// The days left of the row's kind, post and working year before this record (the record itself
// left out), and the deduction it must still carry.
struct TRowEntitlement {
    int due = 0;
    int restBefore = 0;
    int subDays = 0;
};
TRowEntitlement EntitlementForRow(const TWorkerVacationData& data, const TVacationKinds& kinds,
                                  const TVacationCalendar& calendar, const TVacationRow& row);

// A new record of a kind for a post: the post's working year as of `today`, the days due, all of
// the days left granted from the next Monday after `today` (or the day after the worker's last
// vacation when that ends later; or the working year's first day when that year begins later).
TVacationRow NewVacationRow(const TWorkerVacationData& data, const TVacationKinds& kinds,
                            const TVacationCalendar& calendar, int kind, int postId, const QDate& today);
// The same for a given working year of a kind counted by working years (the days left of that
// year granted).
TVacationRow NewVacationRowForYear(const TWorkerVacationData& data, const TVacationKinds& kinds,
                                   const TVacationCalendar& calendar, int kind, int postId, const TVacationPeriod& year,
                                   const QDate& today);

// One vacation due to the worker: a kind on a post as the staff schedule gives it (the main kind
// and the two additional kinds of the post's staff row) or as the latest records of the kind on a
// post not dismissed show it, with the days due of its working year, the days left and the end of
// that year. The days left of a kind counted by working years are those of the working year as
// its records give them (the same count the editor grants from): of the latest year recorded, or
// of the post's working year as of `today` for a kind with no record yet.
struct TDueVacation {
    int postId = 0;
    QString postName, podrName;
    int kind = 0;
    QString kindName; // empty for the kinds of leave that are not granted from here
    int days = 0;     // DNI
    int rest = 0;     // OSTAL_DNI
    QDate useBy;      // VIKOR_DATE
    QDate periodTill; // PERIOD_DATE_TO
};
// The kinds of leave (maternity, child care, unpaid) that the due list leaves out.
bool IsNotDueKind(int kind);
// The main post first; a kind already listed from an earlier post's staff row is not repeated.
QList<TDueVacation> DueVacations(const TWorkerVacationData& data, const TVacationKinds& kinds,
                                 const TVacationCalendar& calendar, const QDate& today);
// A record as stored.
TVacationRow RowFromRecord(const TWorkerVacationData& data, const TVacationRecord& r);
// The recall of a stored vacation: the same kind, post and year; the recall dates those of the
// vacation, no vacation dates, no days.
TVacationRow RecallRow(const TWorkerVacationData& data, const TVacationRecord& recalled);

// The day recount: with `fromDates` the days granted come from the vacation dates (holidays before
// the cut-off left out for a kind counting them) and the days due grow to them; otherwise the end
// follows the days granted. The days granted never exceed the days due; the rest is the days left
// before the record less the days granted, the compensation and the deduction, at most the days
// due and below 0 when more is granted than is left (the save refuses that). A recall gives back its days up to the end of the recalled vacation.
// With `keepDates` the vacation dates stay as entered (an end typed whose recount the user
// declined): only the rest follows the days granted.
void RecalcRow(TVacationRow& row, const TRowEntitlement& ent, const TVacationCalendar& calendar, bool countsHolidays,
               bool fromDates, const QDate& today, bool keepDates = false);

// The proposal of an additional vacation's length in proportion to the time worked in its
// working year: the days due K shortened by the days the worker did not actually work while his
// place was kept (forced absence paid A, sick leave B, unpaid leave C, child care D, study leave
// E, courses F, business trips G), counted among the period's N days less its H holidays:
// K / (N - H) * ((N - H) - (A + ... + G)), rounded half away from zero.
struct TAdditionalVacationProposal {
    int forcedAbsence = 0, sickLeave = 0, unpaidLeave = 0, childCare = 0, studyLeave = 0, courses = 0, businessTrips = 0;
    int periodDays = 0; // N
    int holidays = 0;   // H
    int due = 0;        // K
    int result = 0;
    // The question put to the user, the counts and the formula spelt out.
    QString Question() const;
};
// Only these kinds of additional vacation offer the proposal (harmful conditions, the special
// nature of the work, the other additional vacations of the law).
bool OffersAdditionalVacationProposal(int kind);
// Counts the days of the row's working year (both dates set) from the worker's absences and
// vacations that begin in it; the days running past its end are not counted.
TAdditionalVacationProposal ProposeAdditionalVacation(db::Database& db, const TVacationRow& row,
                                                      const TVacationCalendar& calendar);

// The save checks, in their order. `ask` puts a warning or question to the user (true: go on);
// an error ends the checks with its message and the name of the field to focus. A check query
// that fails raises: the save stops. nullopt when the row may be stored.
enum class TAskKind { Warning, Question };
struct TSaveStop {
    QString message; // empty: the user answered "Ні"
    QString focus;   // the field to focus: "period", "period2", "due", "used", "comp", "from", "to",
                     // "recall", "material", "orderNumber", "orderDate"
};
using TAskFunction = std::function<bool(const QString& text, TAskKind kind)>;
std::optional<TSaveStop> CheckVacationSave(db::Database& db, db::Transaction& tr, const TVacationRow& row,
                                           const TVacationKinds& kinds, const TAskFunction& ask);

// Stores the row (a new one numbered after the worker's highest) and recounts its working year
// (and the one it left) with the cached rest, in one transaction committed at the end; the new or
// kept id. Errors are raised and nothing is stored. A stored record is updated in the columns
// that differ from `asStored` (the record as ReadStoredVacation read it when the edit began), on
// the condition that they still hold those values: a record changed or deleted meanwhile by
// another workstation, or locked by it, is refused with a DbError for the user.
int SaveVacationRow(db::Database& db, const TVacationRow& row, const QVariantMap& asStored = {});
// The stored columns of a record that the editor writes (upper-case names); empty when there is
// no such record.
QVariantMap ReadStoredVacation(db::Database& db, const TWorkerKey& worker, int id);
// The columns of the worker's records that a user's delete is checked against (the vacation as
// the user chose it, not the days a recount keeps), by record id, read in `tr`.
QHash<int, QVariantMap> ReadVacationsAsShown(db::Database& db, db::Transaction& tr, const TWorkerKey& worker);
// Deletes a record and recounts its working year, in one transaction. With `asShown` (its entry of
// ReadVacationsAsShown when the list showed it), a record another workstation changed meanwhile is
// refused with a DbError for the user and stays; a record already deleted is told too.
void DeleteVacationRow(db::Database& db, const TWorkerKey& worker, int id, const QVariantMap& asShown = {});

// Only the last record of a working period may be deleted or recalled: the record of the worker
// with the highest id among those of the same kind and working period as `r` (with days granted
// when `usedOnly`). 0 when there is none to compare with (no working period, or no record with
// days granted); `r`'s own id when it is the last.
int LastRecordOfPeriod(const TWorkerVacationData& data, const TVacationRecord& r, bool usedOnly);

// The record was entered by an order: its four order-link columns are set.
bool VacationMadeByOrder(db::Database& db, db::Transaction& tr, const TWorkerKey& worker, int id);

// The state of the post a record was granted on: active (state 1 or 3), inactive, or none given.
enum class TRecordPostState { Active, Inactive, None };
TRecordPostState RecordPostState(const TWorkerVacationData& data, const TVacationRecord& r);
// The posts a record of an inactive post may be credited to: the worker's posts not dismissed, of
// the main place of work or a combination (kinds 0, 1, 2), in the order of their ids.
QList<TPostInfo> CreditPosts(const TWorkerVacationData& data);
// Credits the record to `postId` (reg_key_rabota_id; 0: to none), in a transaction of its own.
// False when the record is not the worker's.
bool SetVacationKeyPost(db::Database& db, const TWorkerKey& worker, int id, int postId);

} // namespace vc::vacations

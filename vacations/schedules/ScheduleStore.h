#pragma once
// Monthly work schedules in the database (REG_SCHEDULE and its days REG_SCHEDULE_DETAILS): the
// header, forming a new month from the posts, loading a stored month, storing a month in one
// transaction, and the previous month of the same schedule whose duties a new month continues.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "vacations/schedules/ScheduleDays.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace vc::schedules {

// A person who signs the schedule.
struct TScheduleSignatory {
    std::optional<TWorkerKey> Worker;
    QString Name;
    QString PostName;
};

struct TScheduleHeader {
    TInstitutionKey Institution;
    int Id = 0;
    // The subdivision the schedule covers; none for the whole institution.
    std::optional<TSubdivisionKey> Subdivision;
    QDate RepDate;
    int Year = 0;
    int Month = 0;
    // Types for the rates 1 (and any other), 0.75, 0.5, 0.25, and the default duty.
    std::array<int, 4> RateTypes{1, 2, 3, 4};
    int DutyType = 8;
    TScheduleSignatory Responsible;
    TScheduleSignatory SubdivisionHead;
    TScheduleSignatory HR;
    QString CreatedBy;
    // P_DATE as read or last stored (every store of the header sets it): the schedule as this
    // workstation knows it. Invalid for a header never changed since it was made.
    QDateTime ChangedAt;

    // A new header as the register makes it: today's date, the month after today.
    static TScheduleHeader New(const TInstitutionKey& institution, int id, const QDate& today);
    // The stored header; nullopt when there is none.
    static std::optional<TScheduleHeader> Read(db::Database& db, db::Transaction& tr,
                                               const TInstitutionKey& institution, int id);
};

// Who forms the schedule and which workers it lists.
struct TScheduleScope {
    // Worker statuses listed (DIC_STAN_ZAPISI_ID); empty: every status.
    QList<int> Statuses{0, 1, 4, 6, 8};
    // The user's subdivision-access condition over the alias "sd." (numbers only), or empty.
    QString AccessCondition;
    // A user of the schedule-only role sees only the schedules he created.
    bool SchedulerUser = false;
    QString User;
};

// The order of the posts after forming and loading: the staff-schedule row, the personnel number
// or the name; posts of one worker kept together when grouped.
enum class TScheduleSort { StaffRow, TabNumber, Name };

class TScheduleStore {
public:
    // A person signing the schedule: the worker's full name and the staff post of his current main
    // post (his first open post when he has no main one); nullopt when the worker is not found.
    static std::optional<TScheduleSignatory> Signatory(db::Database& db, const TWorkerKey& worker);

    // The institution's full name and EDRPOU code as the printouts head them (empty when unknown).
    static std::pair<QString, QString> InstitutionHead(db::Database& db, const TInstitutionKey& institution);

    // A new schedule id from the generator; 0 when it cannot be read.
    static int NextId(db::Database& db);

    // The header of the same schedule (the same institution and subdivision, or the whole
    // institution) for the month before, the latest formed; nullopt when none.
    static std::optional<int> FindPreviousSchedule(db::Database& db, db::Transaction& tr,
                                                   const TScheduleHeader& header, const TScheduleScope& scope);
    // The latest formed schedule of the institution's subdivision (none: of the whole institution)
    // for the month; nullopt when none.
    static std::optional<int> FindSchedule(db::Database& db, db::Transaction& tr, const TInstitutionKey& institution,
                                           const std::optional<TSubdivisionKey>& subdivision, int year, int month,
                                           const TScheduleScope& scope);
    // A schedule of the same month and coverage exists already (a header not stored is not found).
    static bool ExistsForPeriod(db::Database& db, const TScheduleHeader& header);

    // Forms a new month from the posts (`isNew`) or loads the stored month of the header, then
    // re-applies dismissals and granted vacations and completes every post.
    static TScheduleMonth Form(db::Database& db, const TScheduleHeader& header, bool isNew,
                               const TScheduleScope& scope);
    static void Sort(TScheduleMonth& month, TScheduleSort sort, bool groupByWorker);
    // The grid's sort by a click on a column's title (0 "Таб.№" by its digits, 1 "Стать", 2 "ПІБ",
    // 3 "Посада", 4 "Ставка", 5 "Всього" by the minutes, 6 + d day d by its text), without regard
    // to case; subdivisions keep their order, and with `groupByWorker` the posts of one worker
    // follow the first of them.
    static void SortByColumn(TScheduleMonth& month, int column, bool ascending, bool groupByWorker,
                             const QString& dayOffCaption);

    // Stores the header and every changed post of the month in one transaction; on an error
    // nothing is stored and the error is raised. The month counts as stored afterwards and the
    // header's ChangedAt follows the store. A stored month (not new) whose schedule another
    // workstation deleted, or stored again, since the header was read is refused with a DbError
    // for the user and nothing is written.
    static void Save(db::Database& db, TScheduleHeader& header, TScheduleMonth& month);
    // Deletes a schedule with its days.
    static void Delete(db::Database& db, const TInstitutionKey& institution, int id);

private:
    static void groupPostsByWorker(TScheduleMonth& month);
};

} // namespace vc::schedules

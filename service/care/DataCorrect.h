#pragma once
// The unattended correction of the personnel register and the staff schedule after an upgrade:
// the change flags reset, each worker's status recomputed from his posts (a candidate without
// posts stays a candidate), the main-post flags repaired, the card's kind of medical staff,
// speciality and main-post link filled, the posts' attestation categories realigned, each staff
// row's occupancy recounted from its posts and its kind of post taken from the post dictionary;
// then the subdivision names and tab numbers trimmed, the missing work days of absences counted
// and (with the average method for other staff) the grade ranges of staff rows repaired. Before
// the staff rows are recounted, the posts' flag of a post held in place of a main worker is set
// from the post's term and the replaced worker, and the old schedule forms' row numbers and
// change flags are cleared. The worker pass and the staff pass show their progress in the wait
// window ("Корегування реєстру кадрів", "Корегування штатного розпису"). One transaction: all of
// it or nothing; a failure is logged and raised.
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace vc::db {
class Database;
}

namespace vc::care {

struct TDataCorrectResult {
    int statuses = 0;   // cards whose status changed
    int cards = 0;      // cards whose kind of staff or main-post link changed
    int staffRows = 0;  // staff rows whose occupancy was written
    int postKinds = 0;  // staff rows whose kind of post changed
    int mainFlags = 0;  // workers whose main-post flags were rebuilt
    int specialities = 0; // cards whose speciality was taken from the main post's staff row
    int workDays = 0;   // absences whose work days were counted
    int tariffs = 0;    // staff rows whose grade range was repaired
};

// The institutions a correction covers: a level counts only when it is given (not negative) and
// so is every level above it; all -1: every institution. Every step of the correction keeps to
// it, the rows of other institutions are left as they are.
struct TCorrectionScope {
    int region = -1;
    int group = -1;
    int territory = -1;
    int institution = -1;
};

// `othersAverage`: the setting of the method for other staff's vacancies is 0 (the grade
// ranges are repaired); read from the settings when not given.
TDataCorrectResult CorrectRegisters(db::Database& database, std::optional<bool> othersAverage = std::nullopt,
                                    const TCorrectionScope& scope = {});

// The status the posts give a worker: posts as (state, kind of combination); `current` the
// status the card holds, `dismissalDate` whether the card has one, `cardAgeDays` whole days
// since the card was made.
int WorkerStatusFromPosts(int current, bool dismissalDate, qint64 cardAgeDays, const QList<std::pair<QString, int>>& posts);

} // namespace vc::care

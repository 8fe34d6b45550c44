#pragma once
// The unattended correction of the personnel register and the staff schedule after an upgrade:
// the change flags reset, each worker's status recomputed from his posts (a candidate without
// posts stays a candidate), the card's kind of medical staff and main-post link filled, each
// staff row's occupancy recounted from its posts and its kind of post taken from the post
// dictionary. One transaction: all of it or nothing; a failure is logged and raised.
namespace vc::db {
class Database;
}

namespace vc::care {

struct TDataCorrectResult {
    int statuses = 0;   // cards whose status changed
    int cards = 0;      // cards whose kind of staff or main-post link changed
    int staffRows = 0;  // staff rows whose occupancy was written
    int postKinds = 0;  // staff rows whose kind of post changed
};

TDataCorrectResult CorrectRegisters(db::Database& database);

// The status the posts give a worker: posts as (state, kind of combination); `current` the
// status the card holds, `dismissalDate` whether the card has one, `cardAgeDays` whole days
// since the card was made.
int WorkerStatusFromPosts(int current, bool dismissalDate, qint64 cardAgeDays, const QList<std::pair<QString, int>>& posts);

} // namespace vc::care

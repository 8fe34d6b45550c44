#pragma once
// The personnel register's commands on the data side, each one transaction: bringing a dismissed
// worker's main posts back as temporarily vacated, and garbling the surnames of listed workers
// (for demonstrations) after a fresh backup of the database.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QList>
#include <QString>

namespace vc::personnel {

// The worker's posts of main employment (dic_tip_sumis_id 0).
int MainEmploymentPostCount(db::Database& database, const TWorkerKey& worker);

// Puts the chosen main-employment posts of the worker back into state 3 ("вільна тимчасово"):
// no dismissal date or order. Posts of other employment types are never touched. One
// transaction; returns the posts changed.
int ReturnDismissedPosts(db::Database& database, const TWorkerKey& worker, const QList<int>& postIds);

// The worker's status after a change of its posts: 4 (temporarily absent) when a main post is
// temporarily vacated and none is occupied; the status is written only when it differs. Returns
// the status held afterwards.
int CorrectStatusAfterReturn(db::Database& database, const TWorkerKey& worker);

// A backup of the database into the work folder's "Archiv" (made when missing), under a name
// carrying `purpose` and the time; returns the backup's file. Raises on failure.
QString BackupIntoArchive(db::Database& database, const QString& purpose);

// Garbles the surnames of the workers: prizvische := AnonymizeSurname(prizvische), fio :=
// surname + initials. One transaction: all of them, or (on an error, which is raised) none.
// Returns the cards changed.
int GarbleSurnames(db::Database& database, const QList<TWorkerKey>& workers);

} // namespace vc::personnel

#pragma once
// The posts one worker holds with the staff rows they occupy, for the windows that must name the
// post a record belongs to (the personnel card, temporary dismissals, pay components, vacations).

#include "core/keys/Keys.h"

#include <QString>
#include <QVariantMap>

namespace vc::staff {

// Which posts are listed.
enum class TWorkerPostsMode {
    Current,      // occupied posts only
    MainPerRow,   // not left, main employment, per staff row the largest rate
    NotLeft,      // not left, any employment
    Combinations, // employment types 0, 1 and 2 in any state
};

struct TWorkerPostsStatement {
    QString Sql;
    QVariantMap Params;
};

TWorkerPostsStatement WorkerPostsStatement(const TWorkerKey& worker, TWorkerPostsMode mode);

} // namespace vc::staff

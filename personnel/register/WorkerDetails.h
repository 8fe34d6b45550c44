#pragma once
// The detail tables of the personnel register: one card table of the current worker (posts,
// vacations, education, attestation, courses, work history, pay), each a select bound to the
// worker's key and the columns its grid shows.

#include "core/keys/Keys.h"
#include "personnel/register/WorkerListQuery.h"

#include <QList>
#include <QString>

namespace vc::personnel {

enum class TWorkerDetail {
    LivePosts, AllPosts, Vacations, Education, Attestation, Courses, WorkHistory, Pay,
};

struct TDetailColumn {
    const char* field;
    const char* caption; // the grid's title (translated by the window)
    int width;
};

struct TWorkerDetailDef {
    TWorkerDetail kind;
    const char* objectName; // the frame's grid
    const char* caption;    // the choice in the register's detail box and the frame's title
    QList<TDetailColumn> columns;
};

const QList<TWorkerDetailDef>& WorkerDetails();
const TWorkerDetailDef& WorkerDetailDef(TWorkerDetail kind);
// The select of the worker's rows of a detail table, in the order the frame shows them; the five
// key values are bound.
TSqlStatement WorkerDetailSelect(TWorkerDetail kind, const TWorkerKey& worker);
// The worker's posts with the posts frame's columns: every post, only the live ones (state other
// than 2), or only the posts of main employment.
enum class TPostChoice { All, Live, MainEmployment };
TSqlStatement WorkerPostsSelect(const TWorkerKey& worker, TPostChoice choice);

} // namespace vc::personnel

#pragma once
// Walking the rows of a data set the way a command does: every visible row in turn with the
// data set's controls disabled (the grids stay still), back on the row it started from at the
// end, also when a visit raises.
#include <functional>

namespace vc::db {

class DataSet;

void ForEachRow(DataSet& ds, const std::function<void()>& visit);

} // namespace vc::db

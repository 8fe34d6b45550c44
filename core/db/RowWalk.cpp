#include "core/db/RowWalk.h"

#include "core/db/DataSet.h"

namespace vc::db {

void ForEachRow(DataSet& ds, const std::function<void()>& visit)
{
    if (!ds.isOpen() || ds.isEmpty())
        return;
    const int place = ds.currentRow();
    ds.disableControls();
    struct Back {
        DataSet& ds;
        int place;
        ~Back()
        {
            ds.setCurrentRow(place);
            ds.enableControls();
        }
    } back{ds, place};
    for (int r = 0; r < ds.recordCount(); ++r) {
        ds.setCurrentRow(r);
        visit();
    }
}

} // namespace vc::db

#pragma once
// Helpers of grids and in-memory result tables: the grid's current record, grouping the rows of
// a result table by equal values of a field, and sorting them on several fields.
#include <QList>
#include <QVariant>

class QTableView;

namespace vc {

// The current row of the grid (0-based), -1 when none.
int GetGridActiveRecord(const QTableView* grid);

using TMemoryRows = QList<QList<QVariant>>;

// Puts the rows with equal values of the field together: the groups in the order of their first
// row, every row otherwise in its former order. Texts compare without regard to letter case; a
// null equals only a null. True when any row moved.
bool GroupMemoryDataByField(TMemoryRows& rows, int field);

struct TMemorySortField {
    int field = 0;
    bool ascending = true;
};
// Sorts the rows on the fields, each in its own direction (a null before a value when
// ascending); later fields decide only between rows equal on the earlier ones. Nothing for no
// fields or no rows.
void SortMemoryData(TMemoryRows& rows, const QList<TMemorySortField>& fields, bool caseInsensitive);

} // namespace vc

#pragma once
// The data side of the list windows' grids: stripe colours, the in-memory sorts with their
// tie-breaker columns, the value comparison of those sorts, and the look-ups that fill combo
// boxes. The widgets that use them are in core/ui/GridRoutines.h.

#include "core/data/SqlText.h"
#include "core/db/DataSet.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace vc {

// ---- stripes and colours

// The stripe colour of an index (setting isGridColor): 2 (233, 239, 245), 3 (240, 240, 255),
// 4 (247, 243, 229), 5 (255, 255, 240), 6 (232, 247, 231), 7 (240, 255, 240), 8 (255, 240, 240);
// 1 and every other value (213, 228, 245).
QColor GetGridStripeColor(int index);
// The colour of the current row and of a selection in a grid without the focus (black text).
QColor GridCurrentRowColor();

// The program-wide stripe index the grids draw with (0: no stripes). Read from the setting
// isGridColor when the main window is first activated and whenever the settings are saved.
int GridStripeIndex();
void SetGridStripeIndex(int index);
// Reads isGridColor into the program-wide value and returns it.
int LoadGridStripeIndex();

// What a grid cell is painted with.
struct TGridCellState {
    bool stripeRows = false;     // the grid stripes its rows
    bool markCurrentRow = false; // the grid marks its current row
    bool hasRows = false;        // the data set has rows
    int rowNumber = 0;           // the cell's row, 1-based
    bool isCurrentRow = false;   // the cell is in the grid's current row
    bool selected = false;       // the cell is selected
    bool gridFocused = false;    // the grid has the focus
    int stripeIndex = 0;         // GridStripeIndex()
};
struct TGridCellColors {
    std::optional<QColor> background; // none: the default
    std::optional<QColor> text;
    bool highlight = false;           // the system's highlight colours
};
// Even rows get the stripe colour; the current row (when marked) and a selection in an
// unfocused grid the current-row colour with black text; a selection in a focused grid the
// system highlight.
TGridCellColors GridCellColors(const TGridCellState& state);

// ---- sorting

// Compares two values of a field for the in-memory sorts: texts by the Ukrainian collation,
// case-sensitive, other values by the data set's standard comparison; a value before a null
// (-1), a null after a value (1), two nulls equal.
int CompareDataSetValues(const db::FieldInfo& field, const QVariant& value1, const QVariant& value2);

// Sorts the rows of the data set in memory on the fields, each in its own direction; fields the
// data set lacks are left out. Nothing for a closed data set.
void SortDataSetOnFields(db::DataSet& dataSet, const QList<db::SortField>& sortFields);

// A click on a column title: the same column as last time reverses the direction, another
// column sorts ascending and becomes the last one; the data set is sorted in memory on the
// column's field while the wait window shows.
void SortGridByColumn(int& lastColumn, int columnIndex, bool& ascending, const QString& fieldName,
                      db::DataSet& dataSet);

// The sort lists of particular lists: the user's list completed with tie-breaker columns (new
// columns take the direction of the first sort column).
QList<db::SortField> StaffScheduleSortFields(const QList<db::SortField>& userFields);
QList<db::SortField> WorkerListSortFields(const QList<db::SortField>& userFields);
QList<db::SortField> InstitutionSortFields(const QList<db::SortField>& userFields);
QList<db::SortField> SubdivisionSortFields(const QList<db::SortField>& userFields);

// Each shows the wait window, completes the list as above and sorts the data set.
void SortStaffScheduleOnFields(db::DataSet& dataSet, const QList<db::SortField>& userFields);
void SortWorkerListOnFields(db::DataSet& dataSet, const QList<db::SortField>& userFields);
void SortInstitutionsOnFields(db::DataSet& dataSet, const QList<db::SortField>& userFields);
void SortSubdivisionsOnFields(db::DataSet& dataSet, const QList<db::SortField>& userFields);

// ---- combo box items

// The trimmed non-null values of `column` of every row of the statement, in query order;
// nullopt when it finds no row. Database errors are logged and raised.
std::optional<QStringList> ReadComboItems(const QString& sql, const QString& column,
                                          const QVariantMap& params = {});
// The statements of the group and territory name lists: all names, or those of the named region
// (and group); the names are bound parameters.
SqlCondition GroupNamesQuery(const QString& regionName);
SqlCondition TerritoryNamesQuery(const QString& regionName, const QString& groupName);

} // namespace vc

#pragma once
// The read-only lists of the vacation windows: whole rows, one chosen at a time, no row numbers,
// and their cells of plain text (bold for the totals).
#include "shell/widgets/WidgetClasses.h"

#include <QString>
#include <QStringList>

namespace vc::vacations {

QTableWidget* VacationGrid(QWidget* parent, const QString& name, const QStringList& captions);
void PutTextCell(QTableWidget* grid, int row, int col, const QString& text, bool bold = false);

} // namespace vc::vacations

#pragma once
// The report-definition manual: for each chosen statutory report, the rows of its definition
// (dic_zvit) with the staff type, speciality and post codes they count and the row's own
// condition (its statement less the report's common select), written into the manual's
// template one table per report. A service for those who keep the report definitions.

#include "core/db/Forward.h"

#include <QList>
#include <QString>

namespace vc {
class IOfficeTextDocumentExport;
}

namespace vc::stat {

// The reports the manual explains, in its order; the template holds one table each, in this order.
const QList<int>& ReportsManualIds();

struct TManualRow {
    QString name, number, staff, speciality, post, condition;
};

// The lines of report `reportId`'s table: a row's name and number only on the first line of its
// number, the staff text only where it changes.
QList<TManualRow> ReportsManualRows(db::Database& database, int reportId);

// The select every row statement of the report starts with (removed from the condition shown);
// empty for a report without one.
QString ReportBaseSelect(int reportId);

// The manual from `templatePath` with the lines of every report of ReportsManualIds(); a report
// without lines keeps its empty table.
bool WriteReportsManual(IOfficeTextDocumentExport& doc, const QString& templatePath, const QList<QList<TManualRow>>& reports);

} // namespace vc::stat

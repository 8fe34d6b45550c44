#include "reports/engine/ReportDrillDown.h"

#include <QCoreApplication>
#include <QHash>

namespace vc::reports {

namespace {

QHash<int, TDrillDownRoutine>& routines()
{
    static QHash<int, TDrillDownRoutine> r;
    return r;
}

TTervolkExport& exporter()
{
    static TTervolkExport e;
    return e;
}

} // namespace

void RegisterDrillDown(int reportId, TDrillDownRoutine routine)
{
    if (routine)
        routines().insert(reportId, std::move(routine));
    else
        routines().remove(reportId);
}

bool HasDrillDown(int reportId) { return routines().contains(reportId); }

TDrillDownResult DecryptReport(db::Database& database, const TDrillDownRequest& request)
{
    const auto it = routines().constFind(request.reportId);
    if (it == routines().constEnd()) {
        TDrillDownResult r;
        r.note = QCoreApplication::translate("vc::reports::DrillDown", "Роз'яснення для даного звіту відсутнє");
        r.rowBound = false;
        return r;
    }
    return (*it)(database, request);
}

TTervolkExport SetTervolkExport(TTervolkExport e)
{
    TTervolkExport previous = std::move(exporter());
    exporter() = std::move(e);
    return previous;
}

bool HasTervolkExport() { return bool(exporter()); }

bool RunTervolkExport(QWidget* parent, const TTervolkExportRequest& request)
{
    if (!exporter())
        return false;
    exporter()(parent, request);
    return true;
}

} // namespace vc::reports

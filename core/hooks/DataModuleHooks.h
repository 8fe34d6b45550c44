#pragma once
// What the data module's handlers need of windows above the core. The main window and the
// staff-schedule window set these at start-up; an unset hook means that the window does not
// exist in this program (tests, tools): the handler then does nothing.

#include <QDate>
#include <QString>
#include <functional>

namespace vc {

struct DataModuleHooks {
    // Main window: shows the working date in panel 1 of its status bar in the short date
    // format and makes the panel as wide as the text plus 10 pixels.
    std::function<void(const QDate& workingDate)> showWorkingDate;

    // Staff-schedule window (kept for the rest of the run once made):
    // makes it when it does not exist yet;
    std::function<void()> ensureStaffScheduleWindow;
    // it is showing;
    std::function<bool()> staffScheduleShowing;
    // the staff-schedule report by subdivisions exists (then the window is left alone);
    std::function<bool()> subdivisionStaffReportExists;
    // one of its check boxes "Відображ.підр." (CheckBox19, CheckBox1) is ticked;
    std::function<bool()> staffScheduleShowsSubdivision;
    // its action KadrPodrZ (workers by subdivision) is checked;
    std::function<bool()> staffScheduleWorkersBySubdivision;
    // refilters its workers by `filter` (SelectShtatKadrs): remembers the active control, shows
    // the wait window with tag 5, runs the filter, hides that wait window and gives the focus
    // back to the remembered control when it is still visible (a failure to focus is ignored).
    std::function<void(const QString& filter)> selectStaffScheduleWorkers;
};

DataModuleHooks& dataModuleHooks();

} // namespace vc

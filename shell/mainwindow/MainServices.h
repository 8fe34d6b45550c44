#pragma once
// What the main window does for other windows: the choice of the institution last used, the
// restore of the database from an archive, the progress of the archive routines, the reverse of
// the program's simple text scramble, and the in-memory tables of the statistical reports.
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace vc {

class TMemoryTable;

// Makes the institution named in position.ini [LastUstan] (obl_u, grp_u, ter_u, nom_u) the
// current one when exactly one institution of the register matches the parts given there. Fills
// CurrentInstitution and the names of the region, group, territory and institution, and tells the
// institution register through the hook below. False, without a message, when none or several
// match or the register cannot be read.
bool SelectLastInstitution();
// The institution register's part: reopen its data set positioned on the key, and set its tag
// to 1. Lent by the institution register at start-up; unset: nothing.
void SetLastInstitutionSelectedHook(std::function<void()> hook);

// Restores the database from an archive (lent by the archive subsystem; false when none). When
// the restore fails and `closeOnFailure` is set, the main window closes, ending the program.
// After a restore run from the emergency repair the repair counts as done.
void Un_Rar(bool closeOnFailure);
void SetRestoreDatabaseRoutine(std::function<bool()> restore);
bool HasRestoreDatabaseRoutine();
// The repair state the log-on keeps (2: repair running, 1: done); unset: nothing.
void SetRepairRestartStateAccess(std::function<int()> get, std::function<void(int)> set);

// Progress of the archive routines on the wait window's gauge.
void NewArcProgressCallback(QObject* sender, qint64 maximum, qint64 value);

// Reverses the program's simple character scramble; its own inverse for a given length.
QString DescrambleString(const QString& text);

// The in-memory tables the statistical reports fill, by name (jvMD0 ... ReportMemoryData). They
// start without fields; each report defines and fills the tables it uses.
const QStringList& MemoryTableNames();
// The report-row tables whose scrolling shows the breakdown of the current report row.
const QStringList& ReportRowTableNames();
class TReportTables {
public:
    TReportTables();
    ~TReportTables();
    // The table of a name; nullptr for a name that is not one of them.
    TMemoryTable* Table(const QString& name) const;
    // After-scroll of a report-row table: runs the breakdown hook when it is set.
    void jvMD1_2AfterScroll(const QString& tableName) const;
    static void SetReportRowScrolledHook(std::function<void(const QString& tableName)> hook);

private:
    std::map<QString, std::unique_ptr<TMemoryTable>> m_tables;
};

} // namespace vc

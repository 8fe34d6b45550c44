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
// CurrentInstitution and the names of the region, group, territory and institution (the
// institution register, when it opens, stands on the institution position.ini names). False,
// without a message, when none or several match or the register cannot be read.
bool SelectLastInstitution();

// Restores the database from an archive (lent by the archive subsystem; false when none). When
// the restore fails and `closeOnFailure` is set, the main window closes, ending the program.
// After a restore run from the emergency repair the repair counts as done (the log-on's repair
// state goes from 2, running, to 1, done).
void Un_Rar(bool closeOnFailure);
void SetRestoreDatabaseRoutine(std::function<bool()> restore);
bool HasRestoreDatabaseRoutine();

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

private:
    std::map<QString, std::unique_ptr<TMemoryTable>> m_tables;
};

} // namespace vc

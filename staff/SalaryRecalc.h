#pragma once
// Recalculation of the salaries of staff rows (by tariff grade, or as a percentage of the head's
// or the chief accountant's row) and of the amounts of the staff rows' pay components, over one
// institution (or one of its subdivisions) on a date, with a protocol line per row.
//
// One run is one user action and one transaction: it is committed when the run ends without an
// error and the save mode writes, and rolled back otherwise, so that a failure part-way leaves
// nothing changed and "no save" writes nothing at all. The register audit log stays on for every
// user; a run that writes adds one entry of its own (who, when, which institution, date, modes).
// A row whose salary is a percentage of a row that does not exist, or whose grade the grid lacks,
// is reported and left alone, never written as 0.

#include "core/db/Decimal.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace vc::staff {

enum class TSaveMode {
    SaveChanges, // write every change
    ConfirmSave, // ask for every change
    NoSave,      // compute and list only
};

struct TRecalcLine {
    // 1 salaries of staff rows, 2 pay components of staff rows, 3 percents and 4 amounts of the
    // workers' pay components, 5 salaries of the rows that take the head salary
    int Mode = 1;
    int Number = 0;   // running number in the protocol
    QString Subdivision;
    QString Post;
    db::Decimal Rates{0, 2};
    db::Decimal SalaryOld{0, 2};
    db::Decimal SalaryNew{0, 2};
    QString Notes;
    QString PaymentName;
    int Tariff = 0;
    TStaffKey Staff;
    QString PostName; // modes 3 and 4: the worker's post; Post holds the worker's name
    TWorkerKey Worker;
};

struct TRecalcOptions {
    TInstitutionKey Institution;
    int Subdivision = 0; // 0: every subdivision of the institution; else it and those below it
    QDate Date;
    TSaveMode SaveMode = TSaveMode::NoSave;
    bool OnlyChanges = false;
    bool StaffSalaries = true;  // mode 1
    bool StaffPayments = true;  // mode 2
    bool WorkerPercents = false; // mode 3
    bool WorkerAmounts = false;  // mode 4
    bool HeadSalaries = false;   // mode 5
    // Mode 4 adds the supplements a worker should have and lacks before recalculating.
    bool AddMissing = true;
    // The kinds the modes touch: 101 heads' category, 103 diploma, 105 heading a subdivision
    // (also added to department heads' staff rows by mode 1), 301 drivers (other posts always),
    // 320 medical length of service.
    bool Pay101 = false, Pay103 = false, Pay105 = false, Pay301 = false, Pay320 = false;
    bool EmergencyCare = false; // heads of emergency departments count every rate
    // The protocol's running numbers start again in every subdivision (else they run on through
    // the institution, each mode its own count).
    bool NumberBySubdivision = false;
    // The question of ConfirmSave; true for Yes. Without one every change is refused.
    std::function<bool(const QString& question)> Confirm;
    // After mode 5 changed a head salary that differs from the head-salary dictionary: whether
    // to add it there. Asked only when the run writes; without one nothing is added.
    std::function<bool(const QString& question)> AskHeadDictionary;
    // Told after every mode of every subdivision: the steps done and the true number of steps
    // (subdivisions times chosen modes). Returning false cancels the run: it is rolled back and
    // nothing is written.
    std::function<bool(int done, int total)> Progress;
};

struct TRecalcResult {
    QList<TRecalcLine> Lines;
    int Written = 0;   // rows written (committed)
    int Added = 0;     // supplement rows added (kinds 101, 103, 105, 320)
    bool Committed = false;
    bool Cancelled = false; // the progress hook cancelled; nothing was written
};

// Runs the recalculation on the main connection. Database errors are raised after the
// transaction is rolled back.
TRecalcResult RunSalaryRecalc(const TRecalcOptions& options);

} // namespace vc::staff

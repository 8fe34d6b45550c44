#pragma once
// What the record rules need of the layers above the core. The shell and the personnel register
// set these at start-up; an unset hook gives the least working behaviour described with it, so
// the rules run in tests and tools without any window.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>
#include <exception>
#include <functional>

namespace vc {

// The two tables of statistical form 17 that a worker's attributes are computed for.
enum class TForm17Table { Table1000, Table1001 };

// The form 17 attributes of one worker at a date; -1 in a value means empty.
struct TForm17Attributes {
    int PostCode = -1;      // K4_PROF_NEW
    int Speciality = -1;    // DIC_SPEC_ID_NEW
    int StaffType = -1;     // DIC_MED_PRAC_ID_NEW
    int Category = -1;      // DIC_KATEG_ID_NEW
    int Research = -1;      // RESEARCH_INSTITUTE_NEW
    QString Note;
    friend bool operator==(const TForm17Attributes&, const TForm17Attributes&) = default;
};

// Reports the progress of a long run (the first gauge of the wait window in the program).
struct TRulesProgress {
    std::function<void(int total)> begin;
    std::function<void()> step;
};

struct RulesHooks {
    // The dictionary selection memory: remembers the current record of the data set for the
    // data set's update table. Unset: nothing is remembered.
    std::function<void(db::DataSet& dataSet)> rememberSelection;

    // The global error handler, for an error that a routine has dealt with (the routine then
    // answers false) but that the user must see, with the name of the window it belongs to
    // (empty when that window is not open). Unset: the error is logged and shown in an error box.
    std::function<void(const std::exception& error, const QString& senderName)> reportError;

    // Whether a window of that name is open (the dictionary editors are "FORM" + table + "Ed",
    // compared upper-cased). Unset: none is.
    std::function<bool(const QString& upperName)> isWindowOpen;

    // The personnel register's form 17 computations for one worker at a date. Unset: the form 17
    // refresh cannot run and says so.
    std::function<TForm17Attributes(const TWorkerKey& worker, const QDate& date, TForm17Table table)> computeForm17;
};

RulesHooks& rulesHooks();

} // namespace vc

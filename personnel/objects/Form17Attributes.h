#pragma once
// The attributes statistical form 17 counts a worker by (post code, speciality, staff type,
// qualification category, research-institute flag) as of a date, derived from the worker's main
// post and, where the post gives no usable speciality, from the attestation, qualification and
// diploma records. Table 1000 covers doctors, table 1001 mid-level medical staff.

#include "core/db/Forward.h"
#include "core/rules/RulesHooks.h"

namespace vc::personnel {

struct TForm17Options {
    bool specForAttest = true;          // isGetSpecForAttest
    bool educationSpecInT1001 = false;  // isConsiderEducationSpecInF17T1001
    static TForm17Options fromSettings();
};

TForm17Attributes FillZvit17_1000(db::Database& database, const TWorkerKey& worker, const QDate& dateNa,
                                  const TForm17Options& options = TForm17Options::fromSettings());
TForm17Attributes FillZvit17_1001(db::Database& database, const TWorkerKey& worker, const QDate& dateNa,
                                  const TForm17Options& options = TForm17Options::fromSettings());

// The computation the form 17 refresh of the core calls (on the main connection).
TForm17Attributes ComputeForm17(const TWorkerKey& worker, const QDate& date, TForm17Table table);

} // namespace vc::personnel

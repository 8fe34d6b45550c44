#pragma once
// The personnel register ("Реєстр" — "Кадри") as the end-to-end tests reach a worker in it: the
// worker's institution chosen, every worker listed, the worker's row current; and the worker's
// posts window opened from there by the register's "Посади". A worker's work history reached from
// the length-of-service report.

#include "app/tests/support/ProgramFixture.h"
#include "core/keys/Keys.h"

#include <functional>

namespace vc::personnel {
class TFormReg_Kadr_PD;
class TFormReg_Kadr_PDEd;
class TFormWorkHistory;
class TPostsForm;
} // namespace vc::personnel

namespace vc::apptest {

// The register lists every worker ("всі кадри") of the worker's institution and stands on the
// worker's row; false when the row is not listed.
bool ShowWorkerInRegister(personnel::TFormReg_Kadr_PD* reg, const TWorkerKey& worker);

// The personnel register of the main menu on the worker, then its "Посади": runs `whileOpen` on
// the posts window it opens. The test fails when a step does not get there.
void WithPostsFromRegister(TTestProgram& program, const TWorkerKey& worker,
                           const std::function<void(personnel::TPostsForm*)>& whileOpen);

// The worker's card as the user opens it: "Реєстр" — "Кадри" of the main menu, the worker found in
// the list of every status, "Змінити"; runs `inCard` while it is shown. False when the register
// did not open or no card window came.
bool WithCardFromRegister(TTestProgram& program, const TWorkerKey& worker,
                          const std::function<void(personnel::TFormReg_Kadr_PDEd*)>& inCard);

// The length-of-service report of the main menu run, the first worker it lists that `pick` takes
// made current, and its work history opened by the report's button: runs `inHistory` on the work
// history window and that worker. The test fails (saying `listed`) when no listed worker is taken.
void WithWorkHistoryFromReport(TTestProgram& program, const std::function<bool(const TWorkerKey&)>& pick,
                               const char* listed,
                               const std::function<void(personnel::TFormWorkHistory*, const TWorkerKey&)>& inHistory);

} // namespace vc::apptest

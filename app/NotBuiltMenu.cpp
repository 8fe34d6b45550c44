#include "app/NotBuilt.h"

namespace vc::app {

// The commands of the main menu whose windows and routines belong to subsystems not built yet;
// they stay disabled. A subsystem that registers one makes it available (its name may then go
// from here; a name left here does no harm).
void DeclareNotBuiltMenuCommands()
{
    // Dictionaries (dictionaries/): the dictionary windows beyond the institutions' own.
    DeclareNotBuilt({
        "N12z", "N19z", "N39z", "N17z", "N16z", "N20z", "N49z", "N23z", "N22z", "N24z", "N26z", "N77z",
        "N29z", "N_vnZ", "N27z", "N31z", "N32z", "N34z", "N106z", "N53z", "N54z", "N52z", "N43z", "N45z",
        "N46z", "N47z", "N65z", "N66z", "N67z", "N59z", "N38z", "N50z", "N41z", "N105z", "N114z", "N126z",
        "N127z", "N85z", "N86z", "N73z", "N119z", "N36z", "N_olp_1z",
        "N_opl_2z", "N_opl_3z", "MinimalSalaryAction", "N58z", "N123z", "N_opl_4z", "N92z", "N93z", "n111z",
        "n112z"
    });
    // Personnel register, orders and students (personnel/).
    DeclareNotBuilt({
        "N18z", "N88z", "acShowStaffOrders"
    });
    // Work and vacation schedules.
    DeclareNotBuilt({
        "actSchedule", "actVacationSchedule"
    });
    // Reports: statutory forms, lists and the universal report.
    DeclareNotBuilt({
        "N98z", "N99z", "N100z", "N101z", "N102z", "N89z", "zAttest", "zAttestS", "zAttestI",
        "zNotAttest", "zNotAttestS", "zNotAttestI", "zQualification", "zQualificationS",
        "zQualificationI", "N1710001z", "N_f17_1001z", "N1710003z",
        "N1710004z", "acForm17t1000", "Action4", "Action7", "Action6", "Action5", "Action3", "N201001z",
        "actF22_0001", "actF22_1100", "actF22_0003", "actF22_0004", "actF24_2100", "actF25_2100",
        "actF44_1001", "actF17t1000d", "N2011001exz", "N_f20_1101ez", "N1710001ez", "N_f17_1001ez",
        "ExperienciesReportAction", "acReportDodatok12", "actFormP5", "actVacationListByPersonnel",
        "actVacationListByMedType", "N_f40_7z", "N_f40_7az", "N_f40_8z", "N_f40_8az", "N4011z", "N4021z",
        "acVacationRestDays"
    });
    // Service tools: export and import, backup and repair, checks, users.
    DeclareNotBuilt({
        "N69z", "AEtalons", "actRecodeInstitut", "acSickLeavesImport", "acVerifyExecute",
    });
}

} // namespace vc::app

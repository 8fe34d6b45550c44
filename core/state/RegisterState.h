#pragma once
// The shared state of the register windows and pickers. The register windows are modal and shown
// one at a time, yet they act as one workplace: the institution chosen in one is the current
// institution of all, a record picked in a dictionary is handed back to the editor that asked for
// it, and a register can ask for another register (or a command) to run after it closes. All of
// that runs through the program-wide values below. Main thread only.
//
// The picker protocol: the caller makes a list window's Select action visible, writes the
// current name into SelectedRecordName, sets the list's result value to NothingChosen (-1), shows
// the list modally and frees it; a result still -1 means that nothing was chosen. Values that
// restrict or position a list use NoRestriction (-11) for "no restriction" / "no position".

#include "core/keys/Keys.h"

#include <QString>
#include <cstdint>

namespace vc {

// Sentinels of the shared values.
namespace picker {
inline constexpr int NothingChosen = -1;  // set before showing a picker; still -1 afterwards: no choice
inline constexpr int ProgramStart = -2;   // SelectedRecordId before any picker ran
inline constexpr int NoRestriction = -11; // input values: no restriction / no position
inline constexpr int FromGivenKey = -200; // SelectedRecordId: the institution register opens on the key given to it
} // namespace picker

// Register codes of NextRegisterCode.
enum class TRegisterCode : std::uint8_t {
    None = 0,
    Institutions = 1,
    Subdivisions = 2,
    StaffSchedule = 3,
    StaffChangeStatements = 4,
    Personnel = 5,
    Orders = 6,
    WorkSchedules = 7,
    VacationSchedules = 8,
};

// Report procedures and the report settings window.
namespace report {
inline constexpr int DialogCancelled = -1; // ReportDialogResult before the window is shown
inline constexpr int DialogAccepted = 0;   // "Сформувати"
inline constexpr int RunRecompute = -7;    // ReportRunMode / ReportRunRequest: show the result again
inline constexpr int RunPrint = -77;       // print
} // namespace report

// The order point a card record refers to; the institution part is CurrentInstitution.
// Columns DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, REG_NAKAZ_TXT_ID, REG_NAKAZ_TXT_P_ID.
struct TOrderPointLink {
    int OrderGroup = 0;
    int Order = 0;
    int Item = 0;
    int Point = 0;
    friend auto operator<=>(const TOrderPointLink&, const TOrderPointLink&) = default;
};

// The plain values, with their values at program start.
struct TRegisterValues {
    // The current institution of the register windows; its parts are also the results of the
    // region, group and territory pickers (see the aliases in TRegisterState).
    TInstitutionKey CurrentInstitution;
    // The institution bound to the logged-on user's account; all parts -1 when none.
    TInstitutionKey UserInstitution{-1, -1, -1, -1};
    // The level the institution register's "Вибрати" was pressed on: in the tree view the node
    // that stood selected (a region node gives the region and -1 for the parts below it), in the
    // grid view the chosen institution. CurrentInstitution keeps the chosen institution itself.
    TInstitutionKey PickedLevel{-1, -1, -1, -1};

    // The record last chosen in a dictionary picker; -2 at program start; -1 asks the next picker
    // list to position on the record named SelectedRecordName; -200 see picker::FromGivenKey.
    int SelectedRecordId = picker::ProgramStart;
    QString SelectedRecordName;

    TOrderPointLink OrderItemKey;

    // The register to open after the current register window closes (TRegisterCode); 0 none.
    std::uint8_t NextRegisterCode = 0;
    // The main-window command to run before the register is shown again: 0 none, 1..88.
    std::int32_t NextCommandCode = 0;

    // The order clause institution lists append to their queries (GetInstitutionOrderBy).
    QString InstitutionOrderBy;

    // Picker values.
    int SelectedShortTypeId = 0;
    int SelectedFullTypeId = 0;
    int SelectedDistrictId = 0;
    int SelectedOrderGroupId = 0;
    int SelectedTableId = 0;
    int LocateRecordId = 0;
    int LocateRegionId = 0;
    int LocateGroupId = 0;
    int LocateDistrictId = 0;
    int LocateReportId = 0;
    int LocateTableId = 0;
    QString SelectedRegionName;
    QString SelectedParentName;
    QString SelectedTerritoryName;
    QString SelectedPlaceRegionName;
    QString CurrentInstitutionName;
    // While set, choosing a region in the region list opens the settlement list directly; the
    // main window clears it at its first activation.
    bool RegionPickOpensSettlements = false;

    // Report procedures and the report settings window.
    int CurrentReportId = 0;
    int ReportDialogResult = 0;
    int ReportRunMode = 0;
    int ReportRunRequest = 0;
};

class TRegisterState : public TRegisterValues {
public:
    // The program's one shared state.
    static TRegisterState& instance();

    TRegisterState() = default;
    TRegisterState(const TRegisterState&) = delete;
    TRegisterState& operator=(const TRegisterState&) = delete;

    // The region, group and territory pickers write their results straight into the current
    // institution: these are the same storage as its parts.
    int& SelectedRegionId = CurrentInstitution.Region;
    int& SelectedGroupId = CurrentInstitution.Group;
    int& SelectedTerritoryId = CurrentInstitution.Territory;
    int& SelectedInstitutionNo = CurrentInstitution.Institution;

    // Every value back to its program-start value.
    void Reset() { static_cast<TRegisterValues&>(*this) = TRegisterValues{}; }
};

using RegisterState = TRegisterState;

// Rebuilds InstitutionOrderBy for the setting isGetUstanSort and returns it:
// "order by ustan.nazva_obl, ustan.gruppa, ustan.nazva_ter, " followed by
// 1: "ustan.dic_tip_zakladu_id, ustan.povna_nazva", 2: "ustan.povna_nazva", other: "ustan.nom_ustan".
QString GetInstitutionOrderBy(int sort);

// Copies dic_oblast_id, gruppa, territoriy and nom_ustan of the current row (of a data set or a
// query) into CurrentInstitution. A missing column raises the data layer's error.
template <class Row>
void SetCurrentInstitution(const Row& dataSet) {
    TInstitutionKey k;
    k.Region = dataSet.value(QStringLiteral("dic_oblast_id")).toInt();
    k.Group = dataSet.value(QStringLiteral("gruppa")).toInt();
    k.Territory = dataSet.value(QStringLiteral("territoriy")).toInt();
    k.Institution = dataSet.value(QStringLiteral("nom_ustan")).toInt();
    RegisterState::instance().CurrentInstitution = k;
}

} // namespace vc

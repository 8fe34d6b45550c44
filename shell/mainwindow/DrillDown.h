#pragma once
// Dictionary drill-down chains: a parent list shown as a picker, the chosen record becoming the
// parent of the child list, the child shown for maintenance, and the parent back again positioned
// on the last choice, until the parent is closed without a choice. The lists learn their parent
// and position only through the shared register values (region, district, group, order group,
// report, table).
#include <QString>

#include <functional>
#include <memory>

class QDialog;

namespace vc {

// Makes a list window of a dictionary. As a picker its Select action is visible and choosing a
// record writes the list's result value (SelectedRegionId, SelectedDistrictId...) before closing.
using TListWindowFactory = std::function<std::unique_ptr<QDialog>(bool asPicker)>;

// Lends the list window of a class (TFormDic_Oblast, TFormDic_Rayon_Ustan...). It also becomes
// the dictionary command of the main menu entries that name that class.
void RegisterListWindow(const QString& className, TListWindowFactory factory);
bool HasListWindow(const QString& className);
// The lent list window of a class; nullptr when none is lent.
std::unique_ptr<QDialog> MakeListWindow(const QString& className, bool asPicker = false);
void ClearListWindows();

// The chains of the main menu by their menu item: "N9" (regions, districts, settlements), "N62"
// (regions, groups, territories), "N43" (regions, military registration offices), "N86" (order
// groups, order types), "N93" (report names, reports), "N112" (tables, fields). False when the
// item names no chain or one of its lists is not lent.
bool RunDrillDown(const QString& item);
bool IsDrillDownAvailable(const QString& item);

// Registers the chains with the command dispatcher.
void RegisterDrillDownCommands();

} // namespace vc

#pragma once
// The pickers of the dictionaries, for the registers that pick from them (staff schedule,
// personnel card, orders, reports). Each shows the dictionary's list window modally in picker
// mode; a result says whether a record was chosen. The shared values SelectedRecordId and
// SelectedRecordName carry the same as the dictionary protocol says. The post and work-book text
// pickers, which the dictionary windows use themselves, are declared with the windows.
#include "core/keys/SelectionLists.h"
#include "dictionaries/ui/DictionaryWindows.h"

#include <memory>
#include <optional>

namespace vc::dictionaries {

// Several posts (their names); nullopt when the list was closed without "Вибрати".
std::optional<QStringList> PickPosts(const QStringList& current, QWidget* parent = nullptr);

// A speciality: starting on `startId` (-1: by name), filtered to the medical staff type named
// `medStaffTypeName` when it is not empty.
TPickResult PickSpeciality(QWidget* parent = nullptr, const QString& name = {}, int startId = -1,
                           const QString& medStaffTypeName = {});
std::optional<QStringList> PickSpecialities(const QStringList& current, QWidget* parent = nullptr);

// A qualification category for the medical staff types of the caller (the first decides the
// names of category 1); forStaffPost for a staff-schedule row.
TPickResult PickCategory(const QStringList& medTypeIds, bool forStaffPost, QWidget* parent = nullptr,
                         const QString& name = {});
// A marital status of the worker's sex ("чоловіча"/"жіноча"; empty: every status).
TPickResult PickMaritalStatus(const QString& sex, QWidget* parent = nullptr, const QString& name = {});

TPickResult PickStaffType(QWidget* parent = nullptr, const QString& name = {});
std::optional<QStringList> PickStaffTypes(const QStringList& current, QWidget* parent = nullptr);
TPickResult PickMedStaffType(QWidget* parent = nullptr, const QString& name = {});

// Several offices of `region` into a caller's selection: the offices in `offices` start ticked;
// after the window closes the ticked offices of the region are in the list and the unticked ones
// are not (also when it was closed without "Вибрати", as the ticks were made). True when the
// user chose "Вибрати". Calling once per region collects offices of several regions.
bool SelectMilitaryOffices(int region, TSelectedViyskomatList& offices, QWidget* parent = nullptr);

// A military registration office of `region`: its code within the region.
TPickResult PickMilitaryOffice(int region, QWidget* parent = nullptr, const QString& name = {});

// The article of the labour code chosen (its NAZVA), empty when none; LastKzotWorkBookText()
// then gives its work-book entry text.
QString SelectKzotText(QWidget* parent = nullptr);
QString LastKzotWorkBookText();

// Payment kinds and vacation kinds.
TPickResult PickPaymentKind(QWidget* parent = nullptr, const QString& name = {});
TPickResult PickVacationKind(QWidget* parent = nullptr, const QString& name = {});
// The kind's usual number of days (DNI) of the last PickVacationKind; 0 when none.
int LastVacationDays();

// Report rows picked from the definitions of a report: the chosen definition, and the report row
// numbers (stored NOM_STR divided by 100) ticked by clicks, or the chosen one's alone.
struct TReportRowChoice {
    bool chosen = false;
    int rowCode = -1;   // KOD_STR
    int rowNumber = -1; // NOM_STR
    QStringList rows;   // "1", "5", "7"
};
// Opens the rows of `reportId` for picking, positioned on the first whose name begins with
// `name`; CurrentReportId is `reportId` afterwards.
TReportRowChoice PickReportRows(int reportId, const QString& name = {}, QWidget* parent = nullptr);

// The list window of the one-column dictionary `table` as the recoding's picker: the window with
// the dictionary's own rules where the program lends one, else the list of its description; the
// Select action shown, New, Copy, Edit and Delete hidden. nullptr when the program has no list
// window for the table.
std::unique_ptr<TTableListForm> MakeRecodePicker(const QString& table, QWidget* parent = nullptr);

} // namespace vc::dictionaries

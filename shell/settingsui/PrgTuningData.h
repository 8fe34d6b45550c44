#pragma once
// The non-visual side of the program settings window: the stores it writes besides KeyReg.ini
// (the order layout section of VellumCare.ini, the user's templates, the PRG_TUNING rows), the
// checks of the payment percents, the multi-line text format, and the access to the protected
// switches.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace vc::db {
class Database;
}

namespace vc::settingsui {

// --- files
QString KeyRegPath();           // KeyReg.ini
QString LayoutIniPath();        // VellumCare.ini: section Nakaz
QString ProgramIniPath();       // the program's own name with ".INI": section UserTemplates
inline const char* kTuningSection = "TPrgTuning";
inline const char* kNakazSection = "Nakaz";
inline const char* kTemplatesSection = "UserTemplates";
// "З наказом ознайомлені" (Nakaz/SignBox) when nothing was saved: ticked, in the settings window
// and in the printed order alike.
inline const char* kSignBoxDefault = "1";

// A text of several lines as one value: the lines delimited by tabs, a line with blanks or double
// quotes enclosed in double quotes (quotes inside doubled). One line is kept as it is.
QString EncodeLines(const QString& text);
// The reverse: a value with a tab is split at the tabs; otherwise the value itself.
QString DecodeLines(const QString& value);

// --- payment percents
enum class PercentCheck { Ok, Invalid, TooBig };
// A number in the program's number format (decimal separator `decimalPoint`), at most 100.
PercentCheck CheckPercent(const QString& text, QChar decimalPoint);
inline const char* kInvalidValue = "Невірне значення";
inline const char* kTooBig = "Занадто велике значення, більше 100%";

// Writes the current category-bonus defaults over the old ones (10, 20, 30) in KeyReg.ini; does
// nothing when any of the three keys holds another value.
void ClearDefaultValues();

// --- the database rows
struct DatabaseTuning {
    QDate systemDate;   // PRG_TUNING.SYST_DATE
    QVariant paObl;     // PRG_TUNING.PA_OBL (display only)
    QVariant paNomU;    // PRG_TUNING.PA_NOM_U (display only)
    QString gdbVersion; // PRG_TUNING.GDB_VER (display only)
    QVariant gbakLast;  // PRG_TUNING2.GBAK_LAST (display only)
    QString organization, pib, komentar;
    bool regLog = false;      // PRG_TUNING2.IS_REG_LOG = 1
    QVariant regLogMaxCount;  // PRG_TUNING2.REG_LOG_MAX_COUNT
    // the keys of the two rows read (null: there was none)
    QVariant tuningId, tuning2Id;
};
DatabaseTuning ReadDatabaseTuning(db::Database& db);
// Writes the editable values in one transaction; on an error it is rolled back and the error
// thrown on. With `read` (the values as read when the window opened), only the values changed
// are written, each while it still holds its value read: another workstation's change of the
// same value, or a row deleted meanwhile, is refused for the user (a row that was not there is
// made).
void WriteDatabaseTuning(db::Database& db, const DatabaseTuning& values, const DatabaseTuning* read = nullptr);

// --- protected switches
enum class ProtectedSwitch { SystemCodes, PrefixedCodes, MasterExport, RemoteDepartment };
// The administrator (SYSDBA or the power administrator) changes them without a code.
bool IsTuningAdministrator();
// Replaces the administrator check (an empty function restores the default); returns the previous.
using AdministratorCheck = std::function<bool()>;
AdministratorCheck SetTuningAdministratorCheck(AdministratorCheck check);
// The code other users give; kept in KeyReg.ini [TPrgTuning] (keys "SystemCodesAccess",
// "PrefixedCodesAccess", "MasterExportAccess", "RemoteDepartmentAccess") with the program's
// original values as defaults.
QString AccessCode(ProtectedSwitch which);

} // namespace vc::settingsui

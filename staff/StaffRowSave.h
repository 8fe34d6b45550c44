#pragma once
// One staff-schedule row as its editor keeps it (the columns of REG_SHTAT by name, as stored or
// as a new or copied row starts), the checks and questions before it is stored, storing it with
// what follows from it, renumbering the rows of a subdivision from a row on, and removing a row
// with what belongs to it. Every write here is one transaction: done whole or not at all.
//
// The checks speak to the user through the program's message box (errors and Yes/No questions);
// a refusal names the editor field it concerns.

#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace vc::staff {

// Calculation types of a row's salary (IS_PERCENT_CHIEF_SALAR1).
enum TSalaryCalcType : int {
    scTariff = 0,       // "тарифна сітка"
    scManual = 1,       // "ручний"
    scHeadPercent = 2,  // "відсоток від окладу гол.лікаря"
    scAccountantPercent = 3, // "відсоток від окладу гол.бухгалтера"
    scHeadSalary = 4,   // "оклад керівника"
};

// Field names of a refusal (the editor's objectNames of the fields).
namespace rowfield {
inline const QString Subdivision = QStringLiteral("cbPodrazd");
inline const QString Number = QStringLiteral("ePrioritet");
inline const QString Post = QStringLiteral("ePost");
inline const QString Name = QStringLiteral("eNazva");
inline const QString Speciality = QStringLiteral("cbSpec");
inline const QString MedType = QStringLiteral("cbMedPrac");
inline const QString Percent = QStringLiteral("ePercent");
inline const QString Rates = QStringLiteral("eStavka");
inline const QString FreeRates = QStringLiteral("eStavkaSvob");
inline const QString Grade = QStringLiteral("eTarif");
inline const QString ReportPost = QStringLiteral("eReportPost");
inline const QString ReportSpeciality = QStringLiteral("cbSpecZ");
} // namespace rowfield

class TStaffRowRecord {
public:
    TInstitutionKey Institution;
    int RowId = 0;      // REG_SHTAT_ID; 0 until a new row is stored
    bool IsNew = true;
    QVariantMap Values;   // column (upper case) → value; an invalid QVariant is null
    QVariantMap Original; // as read (empty for a new row)

    TStaffKey Key() const { return {Institution, RowId}; }
    QVariant value(const QString& column) const { return Values.value(column); }
    void set(const QString& column, const QVariant& v) { Values.insert(column, v); }
    bool isNull(const QString& column) const;
    int intOf(const QString& column) const;     // null reads 0
    double doubleOf(const QString& column) const;
    db::Decimal moneyOf(const QString& column) const;
    bool changed() const; // a value differs from the one read (a new row: always)
    bool changed(const QString& column) const;
};

// The columns the editor keeps (besides the key).
const QStringList& StaffRowColumns();

// The stored row; false (record untouched) when there is none. Database errors are raised.
bool LoadStaffRow(const TStaffKey& key, TStaffRowRecord& row, db::Transaction* tr = nullptr);
// A new row of the institution in the subdivision (0: none yet) with the defaults of a new row.
TStaffRowRecord NewStaffRowRecord(const TInstitutionKey& institution, int subdivision, db::Transaction* tr = nullptr);
// A new row taking the copied columns of a stored row; false when the source is missing.
bool CopyStaffRowRecord(const TStaffKey& source, TStaffRowRecord& row, db::Transaction* tr = nullptr);
// The largest row number of the subdivision + 1 (1 for an empty one).
int NextRowNumber(const TInstitutionKey& institution, int subdivision, db::Transaction* tr = nullptr);

// The outcome of the checks before storing.
struct TStaffRowVerdict {
    bool Ok = false;
    QString Field;               // the field to focus on a refusal (may be empty)
    bool WriteHeadSalary = false; // record the row's salary as the head salary at the working date
};

// The checks and questions before storing, in their order; errors are shown and questions asked
// through the message box. Completes the row on the way (report line cleared, category salaries
// of flat rows, empty salaries 0, the TRG mark of an edited row). `percentEnabled`: the percentage
// field is in use (the percentage calculation types).
TStaffRowVerdict CheckStaffRow(TStaffRowRecord& row, bool isEdit, const QDate& workingDate,
                               db::Transaction* tr = nullptr);

// Stores the row (a new one under the next identifier of the institution, in the workstation's
// block in remote mode), the head salary when asked, and, when the speciality changed, the
// category and attestation of every not-dismissed post on the row: all in one transaction,
// committed here; on an error nothing is kept and the error is raised. The record then holds the
// stored values (and RowId, IsNew false).
void StoreStaffRow(TStaffRowRecord& row, const TStaffRowVerdict& verdict, const QDate& workingDate);

// How the current row's number is given before the rows after it are numbered on.
enum class TRenumberShift {
    Increase = 0, // "Збільшити на 1": p + 1
    Keep = 1,     // "Перерахувати": p
    Decrease = 2, // "Зменшити на1": p - 1
};
inline constexpr int MaxRowNumber = 999999;
// Numbers the rows of the current row's subdivision from it on (in the order of their numbers,
// then identifiers) consecutively, the current row getting the number the shift gives. Asks first
// when a row of the institution already has that number; refuses a number below 1 or beyond
// the largest; rows after the one that got the largest keep theirs. One transaction. True when
// numbers were written.
bool RenumberStaffRows(const TStaffKey& current, TRenumberShift shift);

// What removing a row concerns.
struct TStaffRowRemoval {
    bool Exists = false;
    QString Name;           // NAZVA
    bool Occupied = false;  // occupied rates, or posts on the row that are not dismissed
    int DismissedPosts = 0; // dismissed posts pointing at the row
    int StatementLines = 0; // change-statement lines of the row
    int PaymentRows = 0;    // REG_SHTAT_OPL rows of the row
};
TStaffRowRemoval InspectStaffRowRemoval(const TStaffKey& key, db::Transaction* tr = nullptr);
// Removes, in `tr` (not committed here), the row's change-statement lines, its dismissed posts
// with their pay rows, its payment rows and the row itself. Raises (the caller rolls back) when
// the row is occupied meanwhile or is gone.
void RemoveStaffRow(const TStaffKey& key, db::Transaction& tr);

} // namespace vc::staff

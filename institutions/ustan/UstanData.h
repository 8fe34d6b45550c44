#pragma once
// The data side of the institution register: the register's query and filters, the
// per-institution counts, bulk deletion, the deletion code, and the checks of the institution
// editor, licences and accreditation certificates. No widgets here: the windows call these.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace vc::ustan {

// ---- deletion code

// The code the user types to confirm deleting an institution (setting vlDeleteCode).
QString DeletionCode();
// Exactly the code: a text with surrounding blanks is refused.
bool IsDeletionCode(const QString& typed);

// ---- register query

// The select of the register (all columns of reg_ustan, the head's post name, the dod2 flag of
// the full type and the multi-select mark).
QString RegisterBaseSql();
// The shared order of institution lists.
QString RegisterOrderBy();

// The filter fields of the register, as typed.
struct TRegisterFilter {
    QString region;    // nazva_obl
    QString group;     // nazva_grp
    QString territory; // nazva_ter
    QString number;    // nom_ustan as text
    QString fullType;  // nazva_tip_zakladu
    QString fullName;  // povna_nazva
    QString shortType; // nazva_tip_ustan
    bool percent = true; // a "%" after every text (begins-with match)
};

// Conditions (each " and (...)") with their bound parameters.
struct TConditions {
    QString sql;
    QVariantMap params;
};

// The filter as conditions on the alias "ustan"; a user bound to one institution (a key whose
// parts are not all -1) sees only that one. Typed texts are parameters, never SQL text.
TConditions RegisterConditions(const TRegisterFilter& filter,
                               const TInstitutionKey& userInstitution = {-1, -1, -1, -1});
// Whether a user's institution key restricts the lists.
bool IsBoundInstitution(const TInstitutionKey& key);

// Sets the data set's select to the register query with the conditions and order.
void ApplyRegisterQuery(db::DataSet& ds, const TConditions& conditions, const QString& orderBy);

// ---- counts of what the registers hold

struct TUstanInfo {
    bool found = false;
    int podrazdCount = 0;
    int shtatCount = 0;
    int shtatZamCount = 0;
    int pdCount = 0;
    int nakazCount = 0;
    // Nothing under the institution: no subdivisions, staff-schedule rows, change statements,
    // personal cards or orders.
    bool isEmpty() const {
        return found && podrazdCount == 0 && shtatCount == 0 && shtatZamCount == 0 && pdCount == 0 &&
               nakazCount == 0;
    }
};
TUstanInfo GetUstanInfo(db::Database& db, db::Transaction& tr, const TInstitutionKey& key);

TInstitutionKey RowKey(const db::DataSet& ds);

// ---- new institutions

// The next institution number: over the whole table for a new institution, within the region,
// group and territory of `key` for a copy (largest + 1; 1 when there is none).
int NextInstitutionNumber(db::Database& db, db::Transaction& tr);
int NextInstitutionNumberInTerritory(db::Database& db, db::Transaction& tr, const TInstitutionKey& key);
// Default values of a new row of the register data set (in insert state): region, group and
// territory of `place` (parts below 0 are left empty) with their names, the values the editor
// makes the user replace ("-"), the next number over the table.
void PrepareNewInstitution(db::DataSet& ds, const TInstitutionKey& place);
// Writes the register data set's cached changes and commits. A new institution still under the
// number it was given (`autoNumber`; 0: none) that another user stored meanwhile gets a fresh
// number once; when that is taken too, the error names the number. Nothing stays written when
// it fails; the changes stay cached for another try.
void SaveInstitutionChanges(db::DataSet& ds, int autoNumber);

// ---- bulk deletion

// The ten texts the list of deleted institutions shows for a row.
QStringList DeletedRowTexts(const db::DataSet& ds);

// Deletes every row of the data set, each in its own transaction; a row the database refuses
// is logged and kept. `progress` receives the number of rows done. Returns the rows deleted.
int DeleteAllInstitutions(db::DataSet& ds, const std::function<void(int)>& progress = {});

// Deletes the rows of the data set that have nothing under them, all in one transaction.
// Returns the texts of the deleted rows (empty when none). A database error rolls back, is
// logged and raised again: nothing is deleted then.
QList<QStringList> DeleteEmptyInstitutions(db::DataSet& ds);

// ---- the head's post from the staff schedule

// The worker on a staff-schedule row of an institution: the first (by name) on his main post,
// else the first on the row; posts that were left do not count. Empty when there is none.
QString StaffRowWorkerName(db::Database& db, db::Transaction& tr, const TInstitutionKey& key, int staffId);
// The post name of a staff-schedule row (trimmed; empty when there is no such row).
QString StaffRowPostName(db::Database& db, db::Transaction& tr, const TInstitutionKey& key, int staffId);

// ---- checks of the editors

// A refused value: the column whose control takes the focus and the message.
struct TCheckFailure {
    QString field;
    QString message;
    bool question = false; // a Yes/No question: "Yes" lets the save go on
};

// The first-page checks of the institution editor (steps 1 to 13; phones are checked by the
// window when the setting asks). `keptKey` is the key as last loaded or stored; the EDRPOU
// duplicate check excludes it. `settlementName` is the text of the settlement box.
// `answer` gets each question and returns true for "Yes"; a failure is returned when a
// check refuses or a question is answered "No".
std::optional<TCheckFailure> CheckInstitutionMainPage(const db::DataSet& row, const QString& settlementName,
                                                      const TInstitutionKey& keptKey, db::Database& db,
                                                      db::Transaction& tr,
                                                      const std::function<bool(const TCheckFailure&)>& answer);
// The "Додаткові відомості" page: the KVED classes.
std::optional<TCheckFailure> CheckInstitutionExtraPage(const db::DataSet& row);
bool IsKvedListValid(const QString& kveds);
// Another institution (not `exclude`) holds the EDRPOU code.
bool IsEdrpouUsed(db::Database& db, db::Transaction& tr, const QString& code, const TInstitutionKey& exclude);

// Licence: required values in the order of the editor.
std::optional<TCheckFailure> CheckLicence(const db::DataSet& row);
// Certificate: required values and date order; `answer` gets the one-year question.
std::optional<TCheckFailure> CheckCertificate(const db::DataSet& row,
                                              const std::function<bool(const TCheckFailure&)>& answer);
// A validity end three years after the start, for an empty end.
QDate DefaultCertificateEnd(const QDate& validFrom);

// Next identifier of a licence or certificate of an institution (largest + 1, 1 for the first).
int NextLicenceId(db::Database& db, db::Transaction& tr, const TInstitutionKey& key);
int NextCertificateId(db::Database& db, db::Transaction& tr, const TInstitutionKey& key);

// Data sets of the licences and certificates of an institution, with their write statements.
void SetupLicenceDataSet(db::DataSet& ds, const TInstitutionKey& key, const QString& typeFilter = {});
void SetupCertificateDataSet(db::DataSet& ds, const TInstitutionKey& key, const QString& commissionFilter = {},
                             const QString& categoryFilter = {});

} // namespace vc::ustan

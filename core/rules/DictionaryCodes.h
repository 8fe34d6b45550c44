#pragma once
// Codes of dictionary records and identifiers of register rows.
//
// Several installations feed one central database, so what one installation makes must not
// collide with what another makes:
// - a dictionary code made locally is the installation's five-digit code prefix followed by four
//   digits (prefix 93045, code 930450001); codes below 10000 are the system's own;
// - with remote-subdivision mode on (setting isEnableRemoteDepartment), a register identifier
//   made at this workstation lies in its block of 100,000 numbers: block index n =
//   GetWorkstationRangeIndex(), numbers n * 100,000 + 1 to n * 100,000 + 99,999.
//
// New codes and identifiers are max + 1 read in the transaction that inserts the row, so two
// inserts of one transaction never take the same number. Table and column names come from the
// program's own tables of names (a name that is not a plain SQL name is refused); every value
// is a bound parameter.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace vc {

inline constexpr int WorkstationBlockSize = 100000;
inline constexpr int SystemCodeLimit = 10000;

// The prefix made of PRG_TUNING.PA_OBL and PA_NOM_U: the trimmed region, with "9" in front when
// it has one character, followed by the trimmed institution number padded with "0" on the left
// to three characters. Empty when either is empty, or when the result is not five digits (a
// longer prefix would make codes that do not fit the code columns and that the rights rule
// could not recognise).
QString MakeInstallationCodePrefix(const QString& region, const QString& institution);

// The installation's code prefix from PRG_TUNING; empty, after the error box "Неможливо
// створити запис. Відсутні параметри для створення коду!", when there is none. Database errors
// are raised.
QString GetInstallationCodePrefix();

// A new code for a record of `tableName` under the parent key made of the first
// keyFieldCount - 1 names and values; the code column is keyFieldNames[keyFieldCount - 1].
// System codes (max + 1 below 10000, "1" for none) when AllowSystemCodes is on, or
// AllowPrefixedCodes is on and the table is DIC_GRUPPA or DIC_TERRITORIY; otherwise the next
// prefixed code (max + 1 strictly between prefix + "0000" and prefix + "9999", prefix + "0001"
// for none). Empty when there is no prefix. Read in `atrans` (the default transaction when
// nullptr): give the transaction that inserts the record.
QString GetNewDictionaryCode(const QString& tableName, const QStringList& keyFieldNames,
                             const QVariantList& keyValues, int keyFieldCount,
                             db::Transaction* atrans = nullptr);

// The next identifier (column <table>_ID) of a table of institution data: max + 1 within the
// institution and, when `workerId` is given, within that worker; only identifiers inside this
// workstation's block count in remote mode; the block's first number, n * 100,000 + 1, when
// none does (in remote mode or not). Read in `tr` (started when needed), which must be the
// transaction that inserts the row. Database errors are logged and raised.
int NextInstitutionRowId(db::Transaction& tr, const QString& tableName, const TInstitutionKey& institution,
                         std::optional<int> workerId = std::nullopt);

// The next identifier of a table of institution data as NextInstitutionRowId gives it, within
// the worker except for REG_KADR_PD. Read in `tr`, which must be the transaction that inserts
// the row. Database errors are logged and raised (a guessed number would collide later).
int GetNextRecordId(db::Transaction& tr, const QString& tableName, const TInstitutionKey& institution,
                    int workerId);
// The same in the default transaction of the main connection.
int GetNextRecordId(const QString& tableName, const TInstitutionKey& institution, int workerId);

// The first column of the first row of `sql` plus 1 (a null value counting as 0; 0 when there
// is no row), raised to the start of this workstation's block when useWorkstationBlock is given
// and remote mode is on. Read in `atrans` (the default transaction when nullptr).
int GetNextKeyValue(const QString& sql, bool useWorkstationBlock, const QVariantMap& params = {},
                    db::Transaction* atrans = nullptr);

// Copies every row of the card table `tableName` of the source worker to the target worker, in
// `tr` (started when needed), under new identifiers (consecutive from GetNextRecordId of the
// target; REG_KADR_PD keeps none of its own). Copies of REG_KADR_OBRAZ carry the target worker's
// main education over to the copy of the row it named. Either every row is copied or, on an
// error, none: the error is logged and raised, and `tr` holds nothing of this copy. The caller
// commits.
void CopyWorkerRecords(db::Transaction& tr, const QString& tableName, const TInstitutionKey& sourceInstitution,
                       int targetWorkerId, int sourceWorkerId, const TInstitutionKey& targetInstitution);
void CopyWorkerRecordsByKeys(db::Transaction& tr, const QString& tableName, const TWorkerKey& source,
                             const TWorkerKey& target);

// The tables that move into a workstation's block when remote-subdivision mode is set up, in
// order.
QStringList WorkstationTables();

// Moves every row of each table whose identifier (<table>_ID) lies outside the block of
// workstation w (identifiers (w - 1) * 100,000 to w * 100,000 - 1) into it, numbering on from the
// greatest identifier inside the block. All tables in one transaction: true after the commit;
// on any error (a full block: "Перевищення діапазону кодів для віддаленого підрозділу") nothing
// is changed, the error is logged as "PrepareTableForWorkstation (<table>): <text>" and the
// result is false. The moved identifiers are logged after the commit.
bool PrepareTablesForWorkstation(const QStringList& tableNames, int workstation);
bool PrepareTableForWorkstation(const QString& tableName, int workstation);

// Writes a new row under a number taken as max + 1. `write` stores the row under the number it
// is given and commits. When another user stored a row under the same number meanwhile (a
// unique-key violation), `take` gives a fresh max + 1 and the row is written once more; when
// that fails on the key too, a DbError meant for the user is raised that names the number
// ("Номер 12 вже зайнято ..."). `write` must leave nothing behind when it fails. Returns the
// number stored.
QVariant WriteWithNewNumber(const QVariant& number, const std::function<QVariant()>& take,
                            const std::function<void(const QVariant& number)>& write, const QString& what);

// A new GUID: 36 lower-case characters without braces (8-4-4-4-12 hexadecimal digits).
QString GetNewGuidText();

} // namespace vc

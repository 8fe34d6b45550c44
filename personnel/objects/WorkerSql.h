#pragma once
// Small helpers shared by the worker and post records: the key conditions with named
// parameters, binding the keys, and reading nullable values.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace vc::personnel {

// "<p>dic_oblast_id = :dic_oblast_id and ... and <p>reg_kadr_pd_id = :reg_kadr_pd_id"
QString WorkerWhere(const QString& prefix = {});
// WorkerWhere + " and <p>reg_kadr_rabota_id = :reg_kadr_rabota_id"
QString PostWhere(const QString& prefix = {});
// The same with the ORG_ columns of a pay record (prefix "ORG_", no alias).
QString PayOwnerWhere();

// Binds each of `params` by name; each one must be a parameter the statement names.
void BindNamed(db::Query& q, const QVariantMap& params);
void BindInstitution(db::Query& q, const TInstitutionKey& key);
void BindWorker(db::Query& q, const TWorkerKey& key);
void BindPost(db::Query& q, const TPostKey& key);
// The same parameters of WorkerWhere in a data set's select.
void BindWorker(db::DataSet& ds, const TWorkerKey& key);

// The institution's key as the named parameters :dic_oblast_id, :gruppa, :territoriy, :nom_ustan.
QVariantMap InstitutionParams(const TInstitutionKey& key);
// The worker's key as the named parameters of WorkerWhere.
QVariantMap WorkerParams(const TWorkerKey& key);
// The post's key and the staff row it stands on, as a post row (reg_kadr_rabota, upper-case
// columns) holds them.
TPostKey PostKeyOfRow(const QVariantMap& row);
TStaffKey StaffOfPostRow(const QVariantMap& row);

// The institution's full name (reg_ustan.povna_nazva), read in `tr` (started when it is not);
// empty when there is no such institution.
QString InstitutionFullName(db::Database& database, db::Transaction& tr, const TInstitutionKey& key);

// One column of a staff row (reg_shtat; `column` one of its own, named by the program), read in
// `tr` (started when it is not); invalid when there is no such row or the value is null.
QVariant StaffRowColumn(db::Database& database, db::Transaction& tr, const TStaffKey& staff, const QString& column);

// Runs `sql` in `tr` with `params` bound by name; answers the rows it touched.
int ExecNamed(db::Database& database, db::Transaction& tr, const QString& sql, const QVariantMap& params);
// The first column of the first row `sql` selects with `params` bound by name, read in a
// read-only transaction of its own; invalid when there is none.
QVariant ReadValue(db::Database& database, const QString& sql, const QVariantMap& params);
// Inserts `row` (the table's own column names, upper case, to their values) into `table`, one of
// the program's own tables.
void InsertRow(db::Database& database, db::Transaction& tr, const QString& table, const QVariantMap& row);

inline QVariant DateOrNull(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
inline QVariant TextOrNull(const QString& s) { return s.trimmed().isEmpty() ? QVariant() : QVariant(s); }
inline QVariant IdOrNull(int id) { return id > 0 ? QVariant(id) : QVariant(); }

// Worker statuses (dic_stan_zapisi_id of reg_kadr_pd).
enum TWorkerStatus : int {
    wsMain = 0,
    wsExternal = 1,
    wsAbsent = 4,
    wsAbsentExternal = 5,
    wsWorkingOnLeave = 6,
    wsCandidate = 8,
    wsDismissed = 9,
};

// Post states (stan_zapisi of reg_kadr_rabota).
inline const QString PostOccupied = QStringLiteral("1");
inline const QString PostLeft = QStringLiteral("2");
inline const QString PostTemporarilyFree = QStringLiteral("3");
inline const QString PostWithoutRate = QStringLiteral("4");

inline const QString Yes = QStringLiteral("так");
inline const QString No = QStringLiteral("ні");
inline const QString TermPermanent = QStringLiteral("постійно");
inline const QString TermTemporary = QStringLiteral("тимчасово");
inline const QString TermContract = QStringLiteral("контракт");

} // namespace vc::personnel

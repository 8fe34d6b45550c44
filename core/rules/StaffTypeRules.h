#pragma once
// Staff types, specialities and qualification categories: which categories a staff type may
// have, which posts and specialities count with doctors, which specialities are internships,
// which speciality a worker works in, and how the category of a worker's posts follows the
// worker's latest attestation.
//
// Staff types (DIC_MED_PRAC): 1 doctors, 2 middle medical staff, 3 junior medical staff,
// 4 pharmacists (higher education), 5 pharmacists (secondary education), 6 others.
// Categories (DIC_KATEG): 6 the default of a post without attestation, 1 the specialist
// category of doctors and pharmacists, 2, 3, 4 the second, first and highest.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace vc {

// The category of a post without attestation.
inline constexpr int DefaultPostCategory = 6;

// Post codes of other staff counted with doctors: 6006, 6039, 6074, 6166, 6291, 6292, 6293.
bool IsDoctorLikePost(int postCode);
// Specialities counted with doctors: 800, 802, 805 to 812.
bool IsDoctorLikeSpeciality(int specialityId);
// The other speciality of an internship pair (4 and 180, 114 and 181, 73 and 182, 54 and 183,
// 122 and 184), either way round; nullopt for any other speciality.
std::optional<int> InternshipPairedSpeciality(int specialityId);
// Internship specialities 180 to 184. With `warn` such a speciality also shows the error box
// that it may only be used in an internship qualification or a specialist attestation.
bool IsInternshipSpeciality(int specialityId, bool warn);
QString InternshipSpecialityMessage(const QString& specialityName);

// The categories a staff type may have, as a condition on dic_kateg_id with " and " in front
// ("wide" adds category 6 and the like); empty for staff types outside 0 to 6.
QString GetCategoryCondition(int staffType, bool wide);
// The select-list part naming the category columns of DIC_KATEG (skor_nazva2, nazva) with the
// specialist category named for the staff type.
QString GetCategoryNameColumns(int staffType);

// The worker key of a data set's current row (dic_oblast_id, gruppa, territoriy, nom_ustan,
// reg_kadr_pd_id); false when there is no row or the columns are missing.
bool GetWorkerKeyOfRow(const db::DataSet* dataSet, TWorkerKey* key);
// No worker: the institution part is empty or the worker id is below 0.
bool IsEmptyWorker(const TWorkerKey& key);

// The post code (k4_prof of the staff row) of the worker's current appointment on a main post
// or a combination; -1 when there is none or the key is empty.
int GetWorkerPostCodeByKey(const TWorkerKey& worker);
// The same for the worker of the data set's current row; -1 when there is no worker.
int GetWorkerPostCode(const db::DataSet* dataSet);

// For the worker of the data set's current row (the personnel register's when none is given):
// the name of the worker's second staff type, and the speciality of the staff row of the
// worker's current main appointment (else any current main post, else any current post). The
// speciality stays as the caller set it when no such post exists. False when there is no worker.
bool GetWorkerSpeciality(int& specialityId, QString& staffTypeName, const db::DataSet* dataSet = nullptr);
// The specialities of all the worker's current posts as a comma list, or the statement
// "select dic_spec_id from dic_spec" when there are none, so that a caller can always write
// "in (" + list + ")".
QString GetWorkerSpecialityIds(const db::DataSet* dataSet);
QString GetWorkerSpecialityIdsByKey(const TWorkerKey& worker);

// The worker's latest attestation (by order date, then validity end) in a speciality (null:
// attestations without one); the speciality counts for every staff type but 2, and for 2 only
// with the setting isGetSpecForAttest. No attestation: attestation null and category 6 (null for
// staff types 3 and 6). Read in `transaction` (the temporary reads' when nullptr).
struct TLastAttestation {
    QVariant attestationId;
    QVariant categoryId;
};
TLastAttestation GetLastAttestationCategory(const TWorkerKey& worker, const QVariant& speciality, int staffType,
                                            db::Transaction* transaction = nullptr);

// After an attestation of the worker was added, changed or deleted: the posts bound to that
// attestation are released (category 6, or null for staff types 3 and 6, and no attestation),
// then the current posts of that speciality (or its internship pair) are bound to the worker's
// latest attestation and its category. Nothing is written, and the result is false, when every
// post already agrees with the latest attestation.
//
// With a query both statements run in its transaction (the caller's, not committed here): a
// failure of either is logged and raised, and the caller rolls its whole action back. Without
// one they run in the default transaction and are committed at once; an error rolls back and
// is raised.
bool UpdatePostCategories(int staffType, const TWorkerKey& worker, const QVariant& attestationId,
                          const QVariant& speciality, db::Query* query = nullptr);

// The staff rows whose grade range (oklad_shtat_2 .. oklad_shtat_1) is missing or outside 1..25,
// the seven posts that keep their own range left out: a condition on reg_shtat without an alias,
// beginning with " and ". Such rows of other staff take the range grade .. grade + 2.
QString GradeRangeRepairCondition();

// The new post code of an old intern post code (a code not listed comes back unchanged; 42 is
// listed twice and its first pair, 1012, holds).
int MapInternPostCode(int code);

} // namespace vc

#pragma once
// Small services around one worker: the key as text, names, the one-line address, and the
// lookups that editors, reports and checks ask about one worker. Every value reaches SQL as a
// bound parameter.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vc::personnel {

// "p.dic_oblast_id = 26 and p.gruppa = 1 and ... and p.reg_kadr_pd_id = 17": the key written out,
// for texts shown to the user and protocol lines (statements bind the key instead).
QString GetWorkerCondition(const TWorkerKey& key, const QString& prefix = {});
// An empty key: institution part empty (region, group or territory 0 or less, or institution
// negative) or worker id below 0.
bool EmptyWorker(const TWorkerKey& key);

// "Прізвище Ім'я По батькові" of the trimmed parts, empty parts left out (an empty last name leaves
// a leading blank).
QString GetFullName(const QString& lastName, const QString& name, const QString& patronymic);
// The stored name of a worker read in `tr`; empty for an empty key or no card.
QString GetFullName(db::Database& database, db::Transaction& tr, const TWorkerKey& worker);
// The card's stored full name (its fio) read in `tr`, trimmed; empty when there is no card.
QString WorkerFio(db::Database& database, db::Transaction& tr, const TWorkerKey& worker);
// "Ім'я ПРІЗВИЩЕ": the name with a capital first letter, a blank, the last name in capitals.
QString GetShortName(const QString& lastName, const QString& name, const QString& patronymic);
// "Прізвище І.Б." from a full name; a one-word name comes back trimmed.
QString Fio(const QString& fullName);

// The worker's address in one line: postcode, region, district, settlement, street, joined by ", ",
// empty parts left out; the registration address with `registration`, else the residence.
QString WorkerAddress(db::Database& database, db::Transaction& tr, const TWorkerKey& worker, bool registration);

// The worker's type of medical personnel (dic_med_prac_id2); -1 when none or 0.
int GetMedType(db::Database& database, db::Transaction& tr, const TWorkerKey& worker);
// The speciality an intern speciality pairs with, both ways (4/180, 54/183, 73/182, 114/181,
// 122/184); 0 for any other.
int InternSpecialityPair(int speciality);
// prefix + "dic_spec_id = " + the paired speciality; empty without a pair.
QString AddInternSpeciality(int speciality, const QString& prefix = {});
// The worker's main post is an intern post (classifier code 1035 or 4006) without rate.
bool IsInternContractWorker(db::Database& database, db::Transaction& tr, const TWorkerKey& worker);
// The worker has a medical education.
bool ExistsMedEducation(db::Database& database, db::Transaction& tr, const TWorkerKey& worker);
// The worker has a category-40 row ("учасник АТО") valid at `date` (any when the date is not valid).
bool ExistsAtoCategory(db::Database& database, db::Transaction& tr, const TWorkerKey& worker, const QDate& date);

// An order item (group, order, paragraph, item).
struct TOrderItemKey {
    int group = 0;
    int order = 0;
    int paragraph = 0;
    int item = 0;
};
// "Ім'я Прізвище" of the workers whose vacation rows belong to the order items, each once.
QStringList GetWorkersInOrder(db::Database& database, db::Transaction& tr, const TInstitutionKey& institution,
                              const QList<TOrderItemKey>& items);
// The worker's speciality ids for the attestation editor's picker, comma-separated; the set is
// not settled, so it is empty and the picker keeps the attestation's own speciality.
QString SetOfSpeciality(const TWorkerKey& worker);

} // namespace vc::personnel

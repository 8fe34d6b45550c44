#pragma once
// Personnel card commands on the data side: numbering of new cards and tab numbers in the
// workstation blocks, the duplicate checks, a new candidate card, the copy of a card with the
// tabs the user chose, and the removal of a card.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QVariantMap>

namespace vc::personnel {

// The card tabs a copy can take (the card row itself is always copied).
enum class TPersonnelCardTab {
    pctFamily, pctAttestation, pctChiefSpecialist, pctCategory, pctQualification, pctLicence, pctLanguage,
    pctAward, pctEducation, pctSurname, pctDegree, pctElectedBody, pctMilitary, pctStateService,
    pctExperience, pctAbsence, pctVacation, pctPost, pctPayment,
};
using TPersonnelCardTabs = QSet<TPersonnelCardTab>;
// The tables of a tab, in the order they are copied.
QStringList CardTabTables(TPersonnelCardTab tab);
// Every tab, in the order of the copy.
QList<TPersonnelCardTab> AllCardTabs();

// The next worker id of the institution (max + 1); with remote-department mode inside this
// workstation's block, refused ("Перевищення діапазону кодів для віддаленого підрозділу") when
// the block is full. Read in `tr`.
int NextWorkerId(db::Database& database, db::Transaction& tr, const TInstitutionKey& institution);
// The next free tab number of the institution (inside the block in remote-department mode).
QString NextTabNumber(db::Database& database, db::Transaction& tr, const TWorkerKey& key);
// A card of the institution that is not dismissed holds the tab number (the card `exceptWorker`
// left out when it is 0 or more). The number is a bound value; errors are raised.
bool IsDoubleNumber(db::Database& database, db::Transaction& tr, const TInstitutionKey& institution,
                    const QString& number, int exceptWorker);
// A card of the institution, not dismissed, for the same person.
bool PersonExists(db::Database& database, db::Transaction& tr, const TInstitutionKey& institution,
                  const QString& surname, const QString& name, const QDate& birth, const QString& sex,
                  const QString& patronymic);

// Inserts a candidate card (status 8) with `values` (upper-case columns of reg_kadr_pd) under the
// next id and tab number, committed; a clash with a card another workstation stored at the same
// moment is retried once with a fresh number. Returns the new key.
TWorkerKey NewWorkerCard(db::Database& database, const TInstitutionKey& institution, const QVariantMap& values);

// Copies the card `source` into `targetInstitution` as a candidate card with the chosen tabs'
// records, in one transaction: all of it is stored, or (on an error, which is raised) nothing.
// Posts and pay records are not copied into another institution.
TWorkerKey CopyWorkerCard(db::Database& database, const TWorkerKey& source, const TInstitutionKey& targetInstitution,
                          const TPersonnelCardTabs& tabs);

// Leaves every post of the card and deletes it (its records go with it), committed.
void RemoveWorkerCard(db::Database& database, const TWorkerKey& key);

} // namespace vc::personnel

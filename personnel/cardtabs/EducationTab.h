#pragma once
// The education tab of the card and the worker's main education (the education record the
// worker row names in REG_KADR_OBRAZ_ID, which reports and verification take as the worker's
// education). Every lookup here raises on a database error: a failed read is never taken for
// "no row" and acted upon.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "personnel/cardtabs/CardTabDef.h"

#include <QDate>
#include <QVariant>

namespace vc::cardtabs {

const TCardTabDef& Reg_Kadr_Obraz();

// What the education checks need of the worker.
struct TEducationWorker {
    QDate birthDate;
    int staffType = 0;       // DIC_MED_PRAC_ID2
    QString staffTypeName;   // its name in DIC_MED_PRAC
    QVariant mainEducation;  // REG_KADR_OBRAZ_ID; null without a main education
};
TEducationWorker ReadEducationWorker(db::Transaction& tr, const TWorkerKey& worker);

// The level's base level ("1", "2", "3") and name; both empty when the level has no dictionary row.
struct TEducationLevel {
    QString base;
    QString name;
};
TEducationLevel ReadEducationLevel(db::Transaction& tr, int levelId);

// The worker's education rows other than `education`, all of them, and of a base level higher
// than `baseLevel` (2: level 1; 3: levels 1 and 2; otherwise none are counted).
int CountOtherEducations(db::Transaction& tr, const TWorkerKey& worker, int education);
int CountHigherEducations(db::Transaction& tr, const TWorkerKey& worker, int education, int baseLevel);

// The institutions dictionary's id of exactly this name; null when no name equals it.
QVariant InstitutionIdByName(db::Transaction& tr, const QString& name);

// The names of diploma qualifications by id, joined by "; " and ended by ".".
QString DiplomaQualificationNames(db::Transaction& tr, const QList<int>& ids);

// Makes `education` (null: none) the worker's main education, in `tr`.
void SetMainEducation(db::Transaction& tr, const TWorkerKey& worker, const QVariant& education);

} // namespace vc::cardtabs

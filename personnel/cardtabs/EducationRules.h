#pragma once
// The checks of an education row before it is saved, without widgets or a database: what the
// editor refuses and what it asks, in the order the user meets them. The editor walks the
// findings: an error stops the save, a question stops it unless the user answers Yes.
#include "personnel/cardtabs/CardChecks.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace vc::cardtabs {

// The worker's birth date plus whole years, the day moved back to the month's last day when the
// month is shorter (29.02 plus 14 years is 28.02 of a common year).
QDate BirthPlusYears(const QDate& birth, int years);
// The refusal of a diploma's date of issue as the user leaves the field: before the 14th birthday
// or after the 80th; empty when the date may stand (or either date is not set).
QString IssueDateRefusal(const QDate& birth, const QDate& issued);
// The label of the document's series for a kind of document: "Довідка:" for any certificate,
// else the kind's name with a capital first letter and a colon; "Вид документу" when none.
QString DocumentKindLabel(const QString& kindName);

// The qualifications "Зберегти" accepts without asking for a speciality at a base level (1 or 2);
// empty: any.
QList<int> AcceptedQualifications(int baseLevel, int speciality);

// What the diploma pickers offer at a base level (1 or 2): the qualifications that fit a
// speciality, the specialities that fit a qualification (empty: any code of the picker's range),
// and the picker's code range (nullopt: the level's specialities and qualifications are typed).
QList<int> OfferedQualifications(int baseLevel, int speciality);
QList<int> OfferedSpecialities(int baseLevel, int qualification);
struct TDiplomaCodeRange {
    int from = 0;
    int to = 0;
};
std::optional<TDiplomaCodeRange> DiplomaSpecialityRange(int baseLevel);
std::optional<TDiplomaCodeRange> DiplomaQualificationRange(int baseLevel);

struct TEducationCheckInput {
    int levelId = 0;        // 0 also for none
    QString levelName;      // the level's dictionary name ("" without a dictionary row)
    QString baseLevel;      // the level's base level text ("1", "2", "3"; "" without a dictionary row)
    QString medNot;         // "медична" / "немедична"
    bool haveInstitutionId = false;
    QString institution;    // the institution text as saved (trimmed; "" for none)
    QDate issueDate;        // invalid: not set
    QDate birthDate;        // invalid: unknown
    QString speciality;     // the speciality text ("" for none)
    int specialityId = -1;  // -1 for none
    QString qualification;
    int qualificationId = -1;
    bool main = false;      // the row is or will be the worker's main education
    int staffType = 0;      // the worker's type of medical personnel
    QString staffTypeName;
    QString documentNumber;
    // The names of qualifications by their ids, joined by "; " and ended by "."
    std::function<QString(const QList<int>&)> qualificationNames;
};

using TEducationFindingKind = TCheckKind;
using TEducationFinding = TCheckFinding;

// Every finding of the checks, in order (the first error ends the list).
QList<TEducationFinding> CheckEducationRow(const TEducationCheckInput& in);

} // namespace vc::cardtabs

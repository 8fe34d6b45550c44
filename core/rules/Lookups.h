#pragma once
// Display names of records held only by their identifiers, one small query each, and the fixed
// Ukrainian words of a few coded values.
//
// The lookups read through the data module's temporary query (OpenTmpQuery), so a caller copies
// what it needs from there before it looks something up. Names come back as stored (not
// trimmed) unless said otherwise; no row or a null column gives the empty text (or the stated
// default). A database error is logged and raised: a failed read is never taken for "no name".

#include "core/data/SqlText.h"
#include "core/keys/Keys.h"

#include <QString>
#include <QVariant>

namespace vc {

QString GetDiplomaSpecialityName(int id);     // dic_spec_dipl.nazva
QString GetDiplomaQualificationName(int id);  // dic_kval_dipl.nazva
QString GetSpecialityName(int id);            // dic_spec.nazva
QString GetPostName(int postCode);            // dic_dolgnost.nazva by k4_prof
QString GetRegionName(int region);            // dic_oblast.nazva
QString GetGroupName(int region, int group);  // dic_gruppa.nazva
QString GetTerritoryName(int region, int group, int territory); // dic_territoriy.nazva
QString GetInstitutionFullName(const TInstitutionKey& institution); // reg_ustan.povna_nazva
// dic_podrazd.prioritet in stored form.
QString GetSubdivisionPriority(const TSubdivisionKey& subdivision);
// The priority in display form, two spaces and the name; empty when there is no such row.
QString GetSubdivisionCaption(const TSubdivisionKey& subdivision);
QString GetStaffTypeName(int id);             // dic_med_prac.nazva
QString LookupStaffTypeName(int id);          // the same
QString GetWorkerStatusName(int id);          // dic_stan_zapisi.nazva3
QString GetCategoryShortName(int id);         // dic_kateg.skor_nazva

// The trimmed names of the dic_kval_dipl rows of a comma-separated list of identifiers, joined
// by "; " with a full stop after the last; empty for a blank list, no rows, or a list that holds
// anything but integers.
QString GetDiplomaQualificationNames(const QString& idList);

// The worker's second staff type (reg_kadr_pd.dic_med_prac_id2); -1 when there is none or it is 0.
int GetWorkerStaffType(const TWorkerKey& worker);
// The same with the institution condition given as text and parameters.
int GetWorkerStaffType(const SqlCondition& institutionCondition, int workerId);

// The value of `column` in the row of `table` whose `keyColumn` equals keyValue; null when there
// is none. The names come from the program's own tables of names (anything but a plain SQL name
// is refused).
QVariant LookupFieldValue(const QString& column, const QString& table, const QString& keyColumn, int keyValue);

// The display name of a table from dic_tables (nazva_rus, matched by name in any letter case)
// when it has any non-blank character; the table name itself otherwise.
QString GetTableTitle(const QString& tableName);

// The signature form of the head of the worker's institution: from reg_ustan.nach_fio the first
// name with its first letter in upper case, a space and the surname in upper case; when nach_fio
// is empty, nam_gl_vrach as stored; empty when there is no such institution.
QString GetInstitutionHeadShortName(const TWorkerKey& worker);

// A full name in its parts: trimmed, runs of spaces made one. The surname is the text before the
// first space; only with a second space are the first name and the patronymic (the rest) set; a
// text without a space leaves all three empty. The short name is the surname, with " " and the
// first name's initial and "." when there is a first name, and the patronymic's initial and "."
// without a space when there is a patronymic.
struct TSplitName {
    QString Surname;
    QString FirstName;
    QString ShortName;
    QString Patronymic;
};
TSplitName SplitFullName(const QString& fullName);

// The signature form of a name: the first name with its first letter in upper case, a space and
// the surname in upper case (the patronymic is not used).
QString SignatureName(const QString& surname, const QString& firstName);

// The plural names of staff types 1 to 6 ("лікарі" …); empty for other values.
QString GetStaffTypeGroupName(int staffType);
// The names of the states 1 to 4 of a staff-schedule post ("зайнята" …); empty for other values.
QString GetStaffPostStateName(int state);
// The text of a grid cell in an export: a value over 254 characters cut to 251 and " ..."; the
// coded columns ST_POL, BUD_HOZ and MED_NOT in words.
QString GetCodedColumnText(const QString& value, const QString& columnName);

} // namespace vc

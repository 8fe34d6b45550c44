#pragma once
// The conditions of the internal lists and the statements they share: the staff rows of the
// chosen institutions with the chosen filters (every typed or picked value a bound parameter),
// the text that names those conditions on the printed list, the order of the grouping levels
// and the names of the staff groups.

#include "reports/output/ReportConditions.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace vc::reports {

// The grouping levels of a list, outermost first, and the post or speciality lines.
struct TListLevels {
    bool region = false;      // cbOblast
    bool group = false;       // cbGruppa
    bool territory = false;   // cbTerritoriy
    bool institution = false; // cbNomUstan
    bool subdivision = false; // cbPodrazd
    bool staffType = false;   // cbMedPrac
    bool post = false;        // cbPos
    bool speciality = false;  // cbSpec
    // the units of a level that have no data listed as well (its level ticked too)
    bool emptyRegion = false;      // cbEmptyOblastList
    bool emptyGroup = false;       // cbEmptyGrpList
    bool emptyTerritory = false;   // cbEmptyTerList
    bool emptyInstitution = false; // cbEmptyUstanList
    bool emptySubdivision = false; // cbEmptyDepartmentList
    bool Any() const { return region || group || territory || institution || subdivision || staffType; }
};

// What the settings of a list chose. -1 (or empty) leaves a condition out.
struct TListConditions {
    int region = -1, group = -1, territory = -1, institution = -1;
    QString regionName, groupName, territoryName, institutionName;
    // the institutions marked in the settings window's list (the user's own marks); empty: every
    // institution of the chosen level
    QList<TInstitutionKey> marked;
    // a subdivision picked from the tree: it with every subdivision below it
    int subdivision = -1;
    QString prioritet;
    // the picked subdivisions: "id,prioritet,r,g,t,u;..." (each with those below it, in its own
    // institution; see GetSubdivisionListCondition)
    QString subdivisionList;
    // the name of the picked subdivision, or the beginning of subdivision names typed by hand
    QString subdivisionName;
    int subdivisionType = -1;           // dic_tip_podrazd
    int staffType = -1;                 // dic_med_prac
    QString staffTypeName;
    int workType = -1;                  // dic_tip_prac
    QList<int> posts;                   // k4_prof
    QStringList postNames;
    QList<int> specialities;            // dic_spec_id
    QStringList specialityNames;
    QString financing;                  // "бюджет", "госпрозрахунок"; empty: both
    QString medLevel;                   // reg_ustan.med_level
    bool considerInternsShown = true;   // "Враховувати інтернів" offered
    bool considerInterns = true;        // and ticked
    TListLevels levels;
    QDate dateFrom, dateTo;             // the report date (dateFrom) or period
};

// A statement with its parameters and the text of the conditions it holds.
struct TListSql {
    QString sql;
    QVariantMap params;
    QString conditionText; // "(Посада: ...; Підрозділ: ...)" or empty
};

// The staff rows of the chosen institutions with rates (or, `withInterns`, rows an intern is
// assigned to), joined to the region (sort_id), the institution, subdivision, post and
// speciality where a condition or a level needs them.
TListSql BuildStaffListSql(const TListConditions& c, bool withInterns);

// The list's subdivision conditions on `alias` (a picked subdivision with those below it, or the
// typed beginning of names, and the subdivision type), every value bound; `tag` names the values.
TSqlPart ListSubdivisionCondition(const TListConditions& c, const QString& alias, const QString& tag = QStringLiteral("sub"));

// "order by ..." over the keys of every ticked level, descending, then the post or speciality
// name; empty when nothing is ticked.
QString GetStaffOrderBy(const TListLevels& levels);

// The chosen staff type's name, else "всі типи".
QString GetMedStaffTypeName(const TListConditions& c);
// The chosen staff type's name, else the group of the list's staff-type codes: "2, 5"
// "середній медперсонал, фармацевти", "6" "інші", any other "лікарі, провізори".
QString GetMedStaffGroupName(const TListConditions& c, const QString& codes);

// The staff-type codes of a code list ("1, 4") as numbers; a part that is no number is left out.
QList<int> StaffTypeCodes(const QString& codes);

} // namespace vc::reports

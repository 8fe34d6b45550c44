#pragma once
// The lists of the staff-schedule register as statements put together from parts: the select
// list, the joins, the conditions with their bound values and the order. The institutions, the
// subdivisions of those in view, the staff rows with their totals and the workers on the posts
// are each derived from the same filter values; no list is made by editing the text of another,
// and no typed or stored value is ever written into the text.

#include "core/keys/Keys.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace vc::staff {

// A statement with its bound values.
struct TStaffStatement {
    QString sql;
    QVariantMap params;
};

// "Показувати:" of the staff rows, by item index.
enum class TStaffRowKind {
    Active = 0,          // "діючі рядки"
    ZeroRates = 1,       // rows whose rates add up to 0
    Changed = 2,         // rows named in some change statement
    All = 3,             // "всі рядки"
    FreeRates = 4,       // "рядки, в яких є вільні ставки"
    TemporarilyFree = 5, // "рядки з тимчасово вільними ставками "
    Interns = 6          // "рядки, на які розподілено інтернів"
};

// The values of the tab "Штатний розпис"; blank members add no condition.
struct TStaffRowFilter {
    int rowFrom = 0, rowTo = 99999999; // "№ рядка"
    QString post;                      // "Назва пос. з класиф." (prefix)
    QString staffPost;                 // "Назва пос. в шт. роз." (prefix)
    QString speciality;                // "Спеціальність" (prefix)
    QString staffKind;                 // "Тип персоналу" (prefix)
    QList<int> medTypes;               // "Тип мед. персоналу": the chosen kinds; empty: every kind
    QString subdivisionName;           // "Підрозділ": the whole name
    QString managing;                  // "Керівний склад" (prefix)
    QString financing;                 // "Бюджет/госпрозрах." of the row (prefix)
    int gradeFrom = 1, gradeTo = 25;   // "Тарифний розряд"; rows without a grade always pass
    TStaffRowKind kind = TStaffRowKind::Active;
};

// The values of the tab "Підрозділ".
struct TSubdivisionFilter {
    QString number;   // "№ підрозділу" as typed ("1.2"), matched with its descendants
    QString name;     // "Назва" (prefix)
    int stPol = 0;    // "Стац/Пол/Дез" item: 0 any, 1 inpatient, 2 outpatient, 3 disinfection, 4 "-"
    int budHoz = 0;   // "Бюджет/Госпрозрах." item: 0 any, 1 budget, 2 self-financing
    QString type;     // "Тип підрозділу" (prefix)
};

// The values of the tab "Мед. заклади" (each a prefix; the number keeps its wildcards).
struct TInstitutionFilter {
    QString region, group, territory, number, fullName, fullType, shortType;
};

// How the staff rows follow the subdivisions.
enum class TSubdivisionMode {
    ByInstitutions, // every row of the institutions in view
    BySubdivision,  // the rows of the current subdivision
    ByNumber        // the rows of the current subdivision and of those numbered under it
};

// Which institutions are in view and where the subdivision list stands.
struct TStaffScope {
    int region = -1, group = -1, territory = -1, institution = -1; // -1: any
    bool noInstitutions = false;  // no institution in view: every list is empty
    TSubdivisionMode mode = TSubdivisionMode::ByInstitutions;
    bool hasSubdivision = false;  // the subdivision list has a current row
    TInstitutionKey subdivisionInstitution;
    int subdivisionId = 0;
    QString subdivisionNumber;    // its stored number ("001.002")

    bool SeveralInstitutions() const { return region < 0 || group < 0 || territory < 0 || institution < 0; }
};

// Which workers the workers list shows.
enum class TStaffWorkersMode {
    ByPost,        // "по посаді": on the current staff row
    ByStaffList,   // "по штатному розпису": on any staff row listed
    BySubdivision, // "по підрозділам": on the rows of the current subdivision
    ByInstitutions // "по мед. закладам": of the institutions in view
};

class TStaffListQuery {
public:
    // The institutions of the tab's filter (and of the scope's known key parts when given).
    static TStaffListQuery Institutions(const TInstitutionFilter& filter, const TStaffScope* restrictTo = nullptr);
    // The subdivisions of the institutions in view.
    static TStaffListQuery Subdivisions(const TSubdivisionFilter& subdivisions, const TInstitutionFilter& institutions,
                                        const TStaffScope& scope);
    // The staff rows.
    static TStaffListQuery StaffRows(const TStaffRowFilter& rows, const TSubdivisionFilter& subdivisions,
                                     const TInstitutionFilter& institutions, const TStaffScope& scope);
    // The workers on the posts of one staff row; on the rows of a list; of a subdivision; of the
    // institutions in view. Dismissed posts are never listed.
    static TStaffListQuery WorkersOfRow(const TStaffKey& row);
    static TStaffListQuery WorkersOfRows(const TStaffListQuery& rows);
    static TStaffListQuery WorkersOfSubdivision(const TInstitutionKey& institution, int subdivisionId);
    static TStaffListQuery WorkersOfInstitutions(const TStaffScope& scope, const TInstitutionFilter& institutions);

    // Adds a condition; its values are bound under fresh names (the text marks them "%v").
    void AddCondition(const QString& textWithSlots, const QVariantList& values = {});
    // A list that holds nothing whatever else it says.
    void MakeEmpty() { AddCondition(QStringLiteral("0=1")); }

    const QStringList& Conditions() const { return m_conditions; }
    const QVariantMap& Params() const { return m_params; }

    // The select: columns, from with joins, where with conditions, order.
    TStaffStatement Select() const;
    // The staff rows' seven totals: count, rates, occupied, free, physical persons, combined,
    // temporarily free (a staff-row list only).
    TStaffStatement Totals() const;
    // The distinct subdivision names of a subdivision list, in name order.
    TStaffStatement DistinctNames() const;

private:
    // The live posts in their own institution, with their workers.
    static TStaffListQuery Workers();
    QString fromWhere() const;

    QStringList m_columns;
    QString m_from;
    QStringList m_joins;
    QStringList m_conditions;
    QVariantMap m_params;
    QString m_orderBy;
    int m_nextParam = 0;
};

} // namespace vc::staff

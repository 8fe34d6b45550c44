#pragma once
// The worker list of the personnel register as one statement over reg_kadr_pd, put together from
// parts: the select list, the joins, the conditions with their bound values and the order. Every
// variant the register needs (the four views, one worker, the condition of the list export) is
// derived from the same parts; no variant is made by editing the text of another.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace vc::personnel {

enum class TWorkerRegistryView { wvNone, wvFull, wvShort, wvPayment, wvPosts };

// The values of the register's filter controls; blank members add no condition.
struct TWorkerListFilter {
    QDate birthFrom, birthTo;   // "Дата народжен." з / по
    QString surname;            // "Прізвище" (prefix)
    QString tabNumber;          // "Табельний №" (prefix)
    QString phone;              // "Домашній телефон" (prefix)
    QString sex;                // the stored data word ("жіноча", "чоловіча"), prefix
    QList<int> statuses;        // chosen record statuses; empty: every status
    bool internalPartTime = false; // "внутрішні сумісники"
    QList<int> medTypes;        // chosen kinds of medical staff; empty: every kind
    QString subdivision;        // "Підрозділ" (prefix)
    QString educationKind;      // "Вид освіти" (stored data word, prefix)
    int baseLevel = 0;          // "Базовий рівень": 0 any, 1 higher, 2 specialised secondary, 3 other
    int postState = 0;          // posts view: "Статус посади" item (0 any, else the state)
    int employmentItem = 0;     // posts view: "Вид працевлашт-ня" item (0 any)
    QString institute;          // "Навч. заклад" (prefix)
    QString staffPost;          // "Посада в шт. роз." (prefix)
    QString speciality;         // "Спец. основна" (prefix)
    QString category;           // "Категорія" (whole text)
    QDate termFrom, termTo;     // "Категорія до:" з / по
    QString staffKind;          // "Тип персоналу" (prefix)
    QString managementStaff;    // management staff (prefix)
    int birthMonth = 0;         // 1..12; 0 any
    int birthDayFrom = 0, birthDayTo = 0; // 1..31; 0 blank
    // The institution lines, shared with the institution list.
    QString regionName, groupName, territoryName, institutionNumber, fullType, fullName, shortType;

    bool NeedsMainPost() const;
    bool NeedsEducation() const;
    bool HasTermDates() const { return termFrom.isValid() || termTo.isValid(); }
};

// Which institutions the list covers: each part of the key that is not -1 narrows it.
struct TWorkerListScope {
    int region = -1, group = -1, territory = -1, institution = -1;
    bool showAllRegions = false;   // "Показати всі області": no institution line at all
    bool noInstitutions = false;   // the user sees no institution: the list is empty
    bool postsPageShown = true;    // the posts view's state and employment lines apply
};

// A statement with its bound values.
struct TSqlStatement {
    QString sql;
    QVariantMap params;
};

class TWorkerListQuery {
public:
    // The list of a view with the filter and scope.
    static TWorkerListQuery Build(TWorkerRegistryView view, const TWorkerListFilter& filter, const TWorkerListScope& scope);
    // The full view's list without conditions (the one-worker opening starts from it).
    static TWorkerListQuery FullList();

    TWorkerRegistryView View() const { return m_view; }
    // Adds a condition; its values are bound under fresh names (the text names them ":1", ":2"...).
    void AddCondition(const QString& textWithSlots, const QVariantList& values = {});
    // Narrows to one worker id (and institution, when given).
    void RestrictToWorker(int workerId, int region = -1, int group = -1, int territory = -1, int institution = -1);

    // The same list with every column of the card (k_pd.*) in place of the card columns the view
    // selects, for the checks that read the whole card.
    TWorkerListQuery WithEveryWorkerColumn() const;

    const QStringList& Columns() const { return m_columns; }
    const QStringList& Joins() const { return m_joins; }
    const QStringList& Conditions() const { return m_conditions; }
    const QVariantMap& Params() const { return m_params; }

    // The select: columns, from with joins, where with conditions, order.
    TSqlStatement Select() const;
    // A condition that holds for a worker row of alias `alias` exactly when that worker is in the
    // list: "exists (select 1 from <the list's joins> where <its conditions> and the key matches)".
    TSqlStatement ExistsCondition(const QString& alias) const;
    // The list's worker keys only (same joins and conditions), without order.
    TSqlStatement KeySelect() const;

private:
    QString fromClause() const;
    QString whereClause() const;

    TWorkerRegistryView m_view = TWorkerRegistryView::wvNone;
    QStringList m_columns;
    QStringList m_joins;
    QStringList m_conditions;
    QVariantMap m_params;
    QString m_orderBy;
    int m_nextParam = 0;
};

// The register list export: for each table, the select of the rows belonging to the workers of
// the list (institutions, their subdivisions and staff rows, the worker tables, the orders).
struct TExportSelect {
    QString table;
    QString alias;
    TSqlStatement select;
};
QList<TExportSelect> RegisterExportSelects(const TWorkerListQuery& list);

} // namespace vc::personnel

#pragma once
// The universal report's selection: the criteria matrix the window keeps while the user moves
// between tabs, and the statement made from it. The statement is a structured query (select
// items, joins keyed by their alias, conditions holding their values as bound parameters, group
// and order by position); its text carries "?" markers only, never a value the user typed.
#include "reports/universal/Catalogue.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <stdexcept>

namespace vc::universal {

// One cell of the matrix: the kind of its control ("Edit", "ComboBox", "DateEdit", "RxSpinEdit",
// "RxSpinEdit_Null"), its values as text (dates dd.MM.yyyy, numbers with a point) and the
// caption of its check box.
struct Cell {
    bool checked = false;
    QString kind;
    QString value1;
    QString value2;
    QString caption;
};

// The worker statuses every new window starts with.
QString WorkerStatusDefault();
// The post states the posts tab gets when subdivisions and workers are chosen together.
QString PostStatusAutomatic();

struct Matrix {
    Cell cells[kLastTab + 1][kFields];
    bool lastRecord[kLastTab + 1] = {};
    bool mainEducationOnly = true;
    bool addPercent = true;   // "додавати "%" до умов"
    bool onlyWithData = false; // "вибирати лише ті записи по яким занесено дані в закладках"
    bool isDistinct = false;
    bool isSubordinateDepartment = false;
    bool isMainDepartment = false;
    bool isGroupStavka = false;

    Matrix() { Reset(); }
    Cell& at(int tab, int field) { return cells[tab][field]; }
    const Cell& at(int tab, int field) const { return cells[tab][field]; }
    // Every tick and value cleared, the default worker-status criterion set, every tab taking
    // its last record only, "%" added, all options off.
    void Reset();
    bool TabUsed(int tab) const;
    bool AnyWorkerTabUsed() const;
    int CheckedCount() const;
    // Ticks a criterion with a value (the kind follows its control).
    void Tick(int tab, int field, const QString& value1 = {}, const QString& value2 = {});
    // The automatic post-status criterion: subdivisions or the staff schedule together with
    // worker data take the posts' state into account. True when it was set now.
    bool ApplyPostStatusRule(int hiddenTab);
};

struct SqlPart {
    QString text; // with "?" markers
    QVariantList params;
};

struct SqlJoin {
    QString kind; // "inner" or "left outer"
    QString table;
    QString alias;
    QStringList on; // equalities
};

// A join that reuses an alias another join holds with other equalities.
struct JoinConflict : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SelectionQuery {
public:
    bool distinct = false;
    QList<SqlPart> columns;
    QString fromTable;
    QString fromAlias;
    QList<SqlJoin> joins;
    QList<SqlPart> where;
    QList<int> groupBy;
    // columns grouped on besides the positions: those a subquery of the select list reads from
    // the outer rows
    QStringList groupByColumns;
    SqlPart having;

    bool HasJoin(const QString& alias) const;
    // Adds a join unless the same alias is joined already; throws JoinConflict when that alias
    // stands for another table or other equalities.
    void AddJoin(const SqlJoin& join);
    QString Sql() const;
    QVariantList Params() const;
};

// The statement of one run: one query, or a union of one query per phone kind; ordered by
// position. The result's first five columns are keys, then one column per ticked criterion
// (then the rate sum), then `hiddenTrailing` columns that only order the rows.
struct Selection {
    QList<SelectionQuery> branches;
    QList<int> orderBy;
    QStringList captions; // the titles of the criteria columns, in order
    int hiddenTrailing = 0;
    bool serviceAsOf = false;
    int hiredColumn = 0; // with serviceAsOf: 1-based position of the hiring date, then the
                         // years, months and days of service before hiring

    bool isEmpty() const { return branches.isEmpty(); }
    QString Sql() const;
    QVariantList Params() const;
};

// What the generator asks of the database: the names of the worker statuses and of the kinds of
// medical staff (as the pickers show them), and whether a value is an exact entry of a
// dictionary column.
struct SelectionLookups {
    QList<QPair<int, QString>> workerStatuses; // id, plural name
    QList<QPair<int, QString>> medPrac;        // id, name
    std::function<bool(const QString& table, const QString& column, const QString& value)> inDictionary;
};

// The ids a names text names (longest names found first, so that a name inside another does
// not count twice); "всі кадри"/"всі" or nothing known: empty.
QList<int> NamedIds(const QList<QPair<int, QString>>& names, const QString& text);
// The post states ("1".."4") a post-status names text names; empty for "всі" or nothing.
QStringList PostStates(const QString& text);

// Builds the statement from the matrix. As the window does before a run, a lone default
// worker-status criterion (no other worker data ticked) is unticked in the matrix. Empty when
// nothing is ticked. `workingDate` stands in for an empty "as of" date of the length of service.
Selection BuildSelection(Matrix& m, const SelectionLookups& lookups, const QDate& workingDate);

// The rows an exchange export of the selection takes, one select per register table (in the
// order they are written): the institutions, staff rows, subdivisions and workers the selection
// reaches, and every record of those workers. Each select reads the table under its own alias
// and keeps a row when the selection's joins and conditions, with their bound values, reach it.
struct ExportSelect {
    QString table;
    QString alias;
    SqlPart select;
};
QList<ExportSelect> ExportSelects(const Selection& s);

// The subdivision names of the rows with the names of the subdivisions above them in front
// ("Терапевтичний корпус: Кардіологічне відділення"), the nearest last. `nameOf` answers the name
// of the institution's subdivision with a stored priority code (empty when none).
using SubdivisionName = std::function<QString(const QVariantList& row, const QString& prioritet)>;
void PrefixMainSubdivisions(const Selection& s, QList<QVariantList>& rows, const SubdivisionName& nameOf);

// The length of service as of a date: the service counted at hiring (years, months, days) added
// to `asOf`, measured from the hiring date in calendar years, months and days (a day of month
// short of the hiring day borrows the length of the hiring month). Before or without a hiring
// date the service counted at hiring stands.
void ServiceOn(const QDate& hired, const QDate& asOf, int years, int months, int days, int* y, int* m, int* d);
// Fills the years, months and days of service "as of" of the fetched rows.
void ApplyServiceAsOf(const Selection& s, QList<QVariantList>& rows);

} // namespace vc::universal

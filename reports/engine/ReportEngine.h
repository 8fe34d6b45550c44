#pragma once
// The engine of the configured reports: runs a report configuration against the database into a
// result table, one record per report line, one field per configured column and the field
// "rowno" that ties each record to the configuration row it came from (rows numbered as
// TReportConfiguration::GetRow counts them).
//
// Rows: "const" makes nothing and hides its children; "sql" hands its SQL down to its children;
// "sqldata" adds one record per record of its query; "condition" adds one record and hands its
// conditions (joined with those handed to it) down to its children. Cells: constants, values of
// the row's query ("sqldata") and values of their own query ("sql"), to which the handed-down
// condition, the selection conditions and the row's own conditions are added.
//
// Every SQL text of the configuration runs only as one SELECT (core/db/StoredSelect.h), all of
// them in one read-only transaction; every value of a condition is a bound parameter. Anything
// else, and any failing query, stops the run with one TReportError naming the report, the row and
// the cell; no part of the result is kept then.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "reports/engine/Conditions.h"
#include "reports/engine/ReportConfiguration.h"
#include "reports/engine/TextError.h"
#include "reports/output/ListTable.h"
#include "reports/output/ReportConditions.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace vc::reports {

class TReportError : public TTextError {
public:
    using TTextError::TTextError;
};

// The name of the field that holds a record's report-row number.
inline QString RowNoField() { return QStringLiteral("rowno"); }

class TReport {
public:
    // Takes the configuration over; without one an empty configuration is made.
    explicit TReport(std::unique_ptr<TReportConfiguration> conf = nullptr);

    TReportConfiguration& Configuration() { return *m_conf; }
    const TReportConfiguration& Configuration() const { return *m_conf; }
    // The selection conditions the window fills from the user's choices; names beginning with
    // ":" are query parameters (":date", ":YEARDATE", ":default").
    TConditions& Conditions() { return m_selection; }
    const TConditions& Conditions() const { return m_selection; }
    // The report's name in messages (the window's title); the configuration's name when empty.
    void SetTitle(const QString& title) { m_title = title; }
    QString Title() const;

    // The result of the last run: the configured columns, then "rowno".
    const TReportTable& DataSet() const { return m_table; }
    // "rowno" of every record, as text, in filling order.
    const QStringList& RowNumbers() const { return m_rowNumbers; }
    void Clear();

    // Runs the report; TReportError (the result left empty) when it cannot complete.
    void Execute(db::Database& db);

    // `sql` + " where " + condition, or + " and " + condition when the text holds "where".
    static QString CreateSql(const QString& sql, const QString& condition);

    // The drill-down statement of a cell: the staff posts (`second` false: the column's
    // DetailIndex) or the workers (true: DetailSecondIndex) behind the value of column `column`
    // in the line of report row `rowNumber`. Empty when the column has no such list. The text is
    // a stored SELECT: run it with RunStoredSelect.
    TSqlPart DetailSql(int column, int rowNumber, bool second) const;

private:
    struct Source;
    struct Handed;
    struct Statement {
        QString sql;
        TSqlParams params;
    };
    void processRow(db::Database& db, const TReportRow& row, const Source* source, const Handed& handed,
                    const Statement* handedSql);
    void fillRecord(db::Database& db, const TReportRow& row, const Source* source, const Handed& handed);
    Statement rowSql(const TReportRow& row) const;
    QString rowLabel(const TReportRow& row) const;

    std::unique_ptr<TReportConfiguration> m_conf;
    TConditions m_selection;
    TReportTable m_table;
    QStringList m_rowNumbers;
    QString m_title;
    db::Transaction* m_tr = nullptr; // during a run
};

// Runs a stored SELECT in a read-only transaction of its own and gives its columns and rows.
// A text that is not one SELECT raises TReportError with `refusal`.
struct TSelectResult {
    QStringList columns;
    QList<QVariantList> rows;
};
TSelectResult RunStoredSelect(db::Database& db, const TSqlPart& statement, const QString& refusal);

// The user's choices of the configured report window.
struct TReportChoice {
    TInstitutionKey institution; // parts of -1: a whole region, group or territory
    int subdivision = -1;        // dic_podrazd_id of the institution, -1 none
    QDate date;                  // the report date (today when empty)
    // report 10 only: the hiring and dismissal periods (empty ends: open), the sex ("чоловіча",
    // "жіноча"; empty: both) and the condition of the chosen worker statuses (program-made SQL
    // on "pd"; empty: all)
    QDate hiredFrom, hiredTo, dismissedFrom, dismissedTo;
    QString sex;
    QString statusCondition;
    // the institutions and the subdivisions ticked in the window's lists: the subdivisions, when
    // any, else the institutions, replace the institution's parts and the subdivision
    QList<TInstitutionKey> institutions;
    QList<TSubdivisionKey> subdivisions;
};
// Sets the selection conditions of report `reportId` anew from the choices: the institution's parts
// as far as they are given ("reg_kadr_pd." for report 5, "pd." for report 10, "reg_shtat." with
// the subdivision for the others; or the ticked subdivisions or institutions, each key one group
// of bound values), ":date", and for report 10 the periods, the sex (":default"
// 1 without one, 0 with "pd.SEX"), the statuses and ":YEARDATE" (1 January of the date's year).
void FillSelectionConditions(TConditions& selection, int reportId, const TReportChoice& choice);

// A column title with every "{YEAR}" (any letter case) replaced by the date's year and "р.",
// or by nothing without a date.
QString ColumnTitle(const QString& title, const QDate& date);

// The rows of a result that are not zero rows: a row is a zero row when every field from the
// third on ("rowno" excepted) is empty, or an integer or floating-point 0.
TReportTable NonZeroRows(const TReportTable& table);

} // namespace vc::reports

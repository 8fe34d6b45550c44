#pragma once
// A configured report as data: the JSON configuration kept in the table REPORTS (the title in the
// row of RECORDTYPE 0, the JSON in the rows of RECORDTYPE 1 joined in PART order) names the
// report's output columns, a tree of report rows with their cells and conditions, the SQL texts
// that fill them, reusable SQL conditions, the spreadsheet template and the dBase table of the
// export. The engine (ReportEngine.h) runs it; the configured report window shows it.

#include "core/db/Forward.h"
#include "reports/engine/Conditions.h"
#include "reports/engine/JsonData.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace vc::reports {

enum class TReportCellKind { rckConst = 0, rckData = 1, rckQuery = 2 };     // "const", "sqldata", "sql"
enum class TReportRowKind { rrkConst = 0, rrkQuery = 1, rrkSql = 2, rrkCondition = 3 }; // "const", "sqldata", "sql", "condition"

// Column type codes of the configuration ("type"): 1 text, 2 small integer, 3 integer,
// 6 floating point, 9 date, 11 date and time (others are taken as text).
enum TReportFieldType { rftUnknown = 0, rftText = 1, rftSmallInt = 2, rftInteger = 3, rftFloat = 6, rftDate = 9, rftDateTime = 11 };

// One cell template of a row (or, as TReportColumn, one output column).
struct TReportCell {
    int DataType = rftUnknown;
    QString Description;
    QString FieldName;
    int ColumnIndex = 0;       // the column it fills
    TReportCellKind Kind = TReportCellKind::rckConst;
    QVariant Value;            // of a constant cell
    int SqlIndex = -1;         // one of the configuration's SQL texts, -1 none
    QString SqlText;           // the cell's own SQL text
    int Ignore = -1;           // 0 or more: the selection conditions stay out of the cell's query
    QString IgnoreCondition;   // one selection condition left out of the cell's query
    int DetailIndex = -1;      // SQL text of the first drill-down list (staff posts)
    QString DetailSql;
    int DetailSecondIndex = -1; // SQL text of the second drill-down list (workers)
    QString DetailSecondSql;
};

struct TReportColumn : TReportCell {
    QString Title;
    int Width = 64;
};

class TReportConfiguration;

class TReportRow {
public:
    explicit TReportRow(TReportRowKind kind = TReportRowKind::rrkConst, TReportRow* owner = nullptr);
    TReportRow(const TReportRow&) = delete;
    TReportRow& operator=(const TReportRow&) = delete;

    TReportRowKind Kind() const { return m_kind; }
    bool IsQueryRow() const { return m_kind == TReportRowKind::rrkQuery || m_kind == TReportRowKind::rrkSql; }
    TReportRow* Owner() const { return m_owner; }
    std::vector<TReportCell>& Cells() { return m_cells; }
    const std::vector<TReportCell>& Cells() const { return m_cells; }
    const std::vector<std::unique_ptr<TReportRow>>& Rows() const { return m_rows; }
    TReportRow* AppendRow(TReportRowKind kind);
    TConditions& Conditions() { return m_conditions; }
    const TConditions& Conditions() const { return m_conditions; }

    int Ignore = -1;   // 0 or more: the selection conditions stay out of the row's own SQL
    int SqlIndex = -1; // query rows
    QString SqlText;   // query rows
    void SetName(const QString& n) { m_name = n; }
    // The row's name, else the text of its first constant cell (and of a second one).
    QString Name() const;

    // The row's own cell for column `index`, else the nearest ancestor's; nullptr at the top.
    const TReportCell* GetColumn(int index) const;
    // The condition texts of the ancestors, the farthest first, joined by " and ".
    QString ParentConditions(TSqlParams* params = nullptr) const;

private:
    std::vector<TReportCell> m_cells;
    QString m_name;
    std::vector<std::unique_ptr<TReportRow>> m_rows;
    TReportRowKind m_kind;
    TConditions m_conditions;
    TReportRow* m_owner;
};

struct TReportConfValue {
    QString Value; // the SQL text (of a query or a condition)
    QString Name;
};

struct TReportVisibleCondition {
    QString Name, Alias, Condition;
};

class TReportConfiguration {
public:
    TReportConfiguration();
    // Loads the text (TJsonError when it does not load; what was read before stays).
    explicit TReportConfiguration(const QString& json);
    TReportConfiguration(const TReportConfiguration&) = delete;
    TReportConfiguration& operator=(const TReportConfiguration&) = delete;

    std::vector<TReportColumn>& Columns() { return m_columns; }
    const std::vector<TReportColumn>& Columns() const { return m_columns; }
    TReportRow& MainRow() { return *m_main; }
    const TReportRow& MainRow() const { return *m_main; }
    QStringList Sqls() const;
    std::vector<TReportConfValue>& Queries() { return m_queries; }
    const std::vector<TReportConfValue>& Queries() const { return m_queries; }
    std::vector<TReportConfValue>& ConditionSqls() { return m_conditions; }
    const std::vector<TReportConfValue>& ConditionSqls() const { return m_conditions; }
    std::vector<TReportVisibleCondition>& VisibleConditions() { return m_visible; }
    const TReportVisibleCondition* FindVisibleCondition(const QString& name) const;

    QString Code, Name = QStringLiteral("<Configuration>"), Template, TemplateDbf;
    bool DbfExport = false;

    // Reads a JSON configuration, adding to the lists present; the main row is replaced.
    void SetJson(const QString& json);
    QString Json() const;
    std::unique_ptr<TDataObject> Data() const;

    // The SQL text number `index` ("" outside the list).
    QString SqlAt(int index) const;
    // The condition SQL number `index` ("" outside the list).
    QString ConditionAt(int index) const;

    // Rows below the main row numbered depth first from 0; the main row gets the number after
    // the last. nullptr for a number no row has.
    TReportRow* GetRow(int index) const;
    int RowNumber(const TReportRow* row) const;
    int RowCount() const;
    // The values given for `field` in the row's conditions and those of its children, joined by ", ".
    QString GetConditionValueList(const TReportRow& row, const QString& field) const;

private:
    void readRow(TReportRow& row, const TDataObjectItem& from);
    void writeRow(const TReportRow& row, TDataObjectItem& into, bool main) const;
    void setHandler(TReportRow& row);

    std::vector<TReportColumn> m_columns;
    std::unique_ptr<TReportRow> m_main;
    std::vector<TReportConfValue> m_queries;
    std::vector<TReportConfValue> m_conditions;
    std::vector<TReportVisibleCondition> m_visible;
};

// The kind words of the JSON form.
QString CellKindText(TReportCellKind k);
QString RowKindText(TReportRowKind k);
TReportCellKind CellKindFromText(const QString& t);
TReportRowKind RowKindFromText(const QString& t);

// A configured report as stored: its title and its JSON text.
struct TStoredReport {
    QString title;
    QString json;
};
// Reads report `id` from REPORTS in a read-only transaction. Database errors are raised; a
// report without configuration rows raises TJsonError naming the report.
TStoredReport ReadStoredReport(db::Database& db, int id);

} // namespace vc::reports

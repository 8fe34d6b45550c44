#pragma once
// Form 20 ("Звіт лікувально-профілактичного закладу"): its staff tables 1100, 1101, 1103, 1104
// (with the extended variant), 1105 and 1106, computed from the report rows of DIC_ZVIT without
// widgets. A run reads the table's row definitions, turns each into working rows (one per staff
// post, per correction or per empty row), rolls them up by region, group, territory and
// institution as the levels ask and leaves the result in a memory table the report windows show
// and print into the table's template.
//
// Every statement a run sends (a row's own PRIM text with the conditions appended, or the
// table's default statement) must prepare as one SELECT and runs in a read-only transaction; any
// other statement is refused before it runs. A statement that fails stops the run with
// TForm20Error naming the table and the row; the result is then empty. A person or post whose
// data a rule cannot judge (a dental post without its speciality, a worker without an education
// record or without his own staff type) is listed in the run's protocol with the rule's row.

#include "core/db/Forward.h"
#include "reports/engine/StatReport.h"
#include "reports/engine/TextError.h"
#include "reports/output/ReportConditions.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <stdexcept>

namespace vc::form20 {

enum class TForm20Table { t1100, t1101, t1103, t1104, t1104e, t1105, t1106 };

// A table's fixed parameters.
struct TForm20TableInfo {
    int reportId = 0;     // DIC_ZVIT_ID of its rows
    QString caption;      // the settings window's caption
    QString code;         // the report's code for the statistics program ("F201100", ...)
    QString templateName; // "f20_t1100.xlt", ...: its template of the Dot folder
    QString heading;      // the title of the printed table ("Таблиця 1100")
};
const TForm20TableInfo& Form20TableInfo(TForm20Table table);
// The table of a menu procedure's name ("BuildForm20Table1100", ...; for table 1104 `extended`
// picks the extended rows); nullopt for a name that is no table of the form.
std::optional<TForm20Table> Form20TableOfProcedure(const QString& procedure, bool extended = false);

// The row numbers a table's computation names itself (the rows its transfers and deductions move
// figures between, the rows it treats apart); a table whose definitions lack one of them counts
// and prints less than its blank. Empty for a table that names no row.
QList<int> Form20ReliedRows(TForm20Table table);

// The levels of the roll-up.
enum TForm20Level { f20Region = 0, f20Group, f20Territory, f20Institution };

// One run's options. Each run takes its own: an option of one table never reaches another.
struct TForm20Options {
    reports::TConditionRecord conditions; // table 1100 counts the financing "бюджет" whatever is here
    QList<int> rows;                      // the chosen row numbers; empty: every row
    std::array<bool, 4> levels{};         // region, group, territory, institution
    bool onlyNonZero = false;             // "Показувати лише ненульові рядки"
    bool onlyFreeRates = false;           // table 1100: "Показувати тільки вільні ставки"
    bool dentalInstruction = true;        // the dental posts' persons moved between rows 1, 47, 48, 93
    bool printGrouping = false;           // the level names prefixed with "Oблacть - " and the like
};

// One item of a list of chosen rows: its text as typed and its number, none when the item is not
// a whole number in plain digits (blanks around it allowed).
struct TRowNumberItem {
    QString text;
    std::optional<int> number;
};

// The items of a list of chosen rows "3, 47,93", split at the commas; none for a blank list. Each
// statutory form judges the numbers by its own rule.
QList<TRowNumberItem> SplitRowNumbers(const QString& text);

// Parses the chosen rows "3, 47,93": whole numbers separated by commas, blanks allowed around
// them. Throws TForm20Error ("Невірний номер рядка: ...") for an empty item or a non-number.
QList<int> ParseForm20RowList(const QString& text);

class TForm20Error : public vc::reports::TTextError {
public:
    using TTextError::TTextError;
};

// A statement of a run as it was sent: its text and parameters (the benchmark runs them bare).
struct TForm20Statement {
    QString sql;
    QVariantMap params;
};

class TForm20Report {
    Q_DECLARE_TR_FUNCTIONS(TForm20Report)
public:
    explicit TForm20Report(TForm20Table table);

    TForm20Table Table() const { return m_table; }
    const TForm20TableInfo& Info() const { return Form20TableInfo(m_table); }

    // Computes the table. Throws TForm20Error (the result and the protocol emptied first) when a
    // row's statement is refused or fails, naming the table and the row.
    void Execute(db::Database& database, const TForm20Options& options);

    // The result: NAZVA, NOM_STR and the table's value columns, in the printed blank's order.
    stat::TMemoryTable& Result() { return m_result; }
    // The run's protocol: the persons and posts a rule could not judge, one line each.
    const QStringList& Protocol() const { return m_protocol; }
    // The condition text of the run (the financing, the subdivisions, ...).
    QString ConditionText() const { return m_conditionText; }
    // Every statement the last run sent, in order.
    const QList<TForm20Statement>& Statements() const { return m_statements; }

    // Prints the result into the table's template: A1 the institution, A2 the print date, A4 the
    // condition text, the rows from row 9. False when nothing was printed (the user told).
    bool Print(const QString& institutionName, std::optional<int> suite = std::nullopt);

    // The working rows (before the roll-up); public for the table procedures.
    struct TWorkRow {
        QString institutionName;
        std::array<int, 4> key{};      // region, group, territory, institution
        std::array<QString, 3> names;  // region, group, territory
        QString name;                  // the report row's name
        int number = 0;                // the row number
        QList<double> values;
    };

private:
    class TRun;
    void BuildResult(const QList<TWorkRow>& work, const TForm20Options& options);

    TForm20Table m_table;
    stat::TMemoryTable m_result;
    QStringList m_protocol;
    QString m_conditionText;
    QList<TForm20Statement> m_statements;
    QList<int> m_lastRows;
};

} // namespace vc::form20

#pragma once
// The criteria of the universal report, as data: one row per criterion of the 28 data tabs (its
// matrix place tab/field, the control of its frame, the caption, the column expression, the
// kind of condition it makes and the list or range of its values), and the dictionary joins its
// column needs. The selection is generated from these rows; nothing here is SQL text to parse.
#include <QList>
#include <QString>
#include <QStringList>

namespace vc::universal {

// The criterion control of a frame (kind of the matrix cell).
enum class Control { None, Edit, ComboBox, DateEdit, RxSpinEdit };
// The condition a value makes: a text match, a whole-number, decimal or date range, none (the
// column only), or an always-true condition (the column only, computed after the fetch).
enum class Format { Text, Int, Decimal, Date, None, Always };
// Criteria whose value is read in a way of their own.
enum class Special {
    Plain,
    OrList,            // several values separated by ";", one text match each, joined by "or"
    Coded,             // an item beginning with its stored code: the range code..code
    SubdivisionNumber, // "1.2" as the stored priority form "001.002"; a "," list: exact matches
    MedPrac,           // the kinds of medical staff chosen in their dialog
    WorkerStatus,      // the worker statuses chosen in their dialog
    PostStatus,        // the post states chosen in their dialog
    AlwaysBuilt,       // matched even when the value is empty
};

struct CriterionRow {
    int tab;
    int field;
    Control control;
    const char* controlName;
    const char* caption;
    const char* expr;      // the column expression (may end with its own column name)
    bool translated;       // the expression holds words of the interface language
    Format format;
    const char* condOn;    // the expression a condition is written on, when not the column's
    Special special;
    const char* items;     // fixed items joined by "|" (the first may be empty)
    const char* query;     // the query filling the list on its first drop-down
    int rangeMax;          // number range: 0..rangeMax, the upper box starting at rangeUpper
    int rangeUpper;
    bool decimal;
    const char* step;
    const char* stepUpper; // the upper box's own step, when it differs
    int maxLength;
    int maxLengthUpper;
    const char* filter;    // the characters a text box accepts (a regular expression)
    bool hidden;
};

struct JoinRow {
    int tab;
    int field;
    const char* table;
    const char* alias;
    const char* keysOf;  // the alias whose columns stand on the left of each equality
    const char* pairs;   // "c1=c2,c3=c3": keysOf.c1 = alias.c2
    bool joinedLeft;     // the equalities are written with the joined alias on the left
};

namespace data {
extern const CriterionRow kCriteria[];
extern const int kCriteriaCount;
extern const JoinRow kJoins[];
extern const int kJoinsCount;
} // namespace data

constexpr int kFirstTab = 2;
constexpr int kLastTab = 29;
constexpr int kFields = 54;

// The row of a criterion; nullptr when the place holds none.
const CriterionRow* FindCriterion(int tab, int field);
// Every row of a tab, in field order.
QList<const CriterionRow*> CriteriaOf(int tab);
// The dictionary joins of a criterion, in order.
QList<const JoinRow*> JoinsOf(int tab, int field);
// The column expression as shown in the select list (translated where it holds words).
QString ColumnExpression(const CriterionRow& c);
// The expression a condition of the criterion compares: its own condition column, else the
// column expression without a trailing column name.
QString ConditionExpression(const CriterionRow& c);
// The fixed items of a list criterion.
QStringList FixedItems(const CriterionRow& c);
// The register table of a data tab (the last-record rule); empty for tabs without one.
QString TabTable(int tab);
// The captions of a tab: short (with a ticked criterion), long, and the title.
QString TabShortCaption(int tab);
QString TabLongCaption(int tab);
QString TabTitle(int tab);
// The order of the data tabs in the window.
QList<int> TabOrder();

} // namespace vc::universal

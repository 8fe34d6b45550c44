#pragma once
// List-window actions and record rights.
//
// Every dictionary window and most register windows are list windows of one shape: a grid over
// a data set, the actions New, Copy, Edit, Delete, Select, Filter, Cancel filter and Print, and an
// editor that opens on the current row. The windows call the routines here with their data set,
// key column and table, and open their own editor afterwards. The same routines decide whether
// the user may add, change or delete a record from its code, its table and two switches of the
// running program.
//
// A record's code is the text of its key column (the last column of its primary key). Codes
// below 10000 are system codes; codes made locally are the installation's five-character prefix
// followed by four digits.
//
// Main thread only: the switches are plain program-wide values.

#include "core/db/Forward.h"
#include "core/rules/CodeSwitches.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace vc {

// The value of AllowSystemCodes.
bool IsSystemCodeEditAllowed();

// What a rights check is made for.
enum class TRecordAction {
    Delete = 0,              // delete through the default transaction, and checks outside the list actions
    Edit = 2,                //
    DeleteInTransaction = 3, // delete through the data set's own transaction
};

// Whether the record with `codeText` in `tableName` may be changed; the first rule that applies
// decides: AllowSystemCodes on: yes; DIC_MINIMAL_SALARY: yes; DIC_WORK_TYPE except for
// DeleteInTransaction: yes; AllowPrefixedCodes on and DIC_GRUPPA or DIC_TERRITORIY: yes; a code
// of five characters or fewer: no; AllowPrefixedCodes on: yes; a code beginning with the
// installation's prefix: yes (a missing prefix shows its error box and fails the comparison);
// REG_IMAGES: yes; otherwise no. The table name may be empty to test a code alone.
bool CanChangeRecord(const QString& codeText, const QString& tableName,
                     TRecordAction action = TRecordAction::Delete);

// The add right of New and Copy, without a message: granted when either switch is on, the table
// is an extendable dictionary or addAllowed is true.
bool HasAddRight(const QString& tableName, bool addAllowed);
// The same, as the commands check it: sets LastAddAllowed to addAllowed; refused: the error box
// "Відсутні права на додавання записів" and false.
bool CheckAddRight(const QString& tableName, bool addAllowed);

// New action: the add right; a new row (insert state) whose keyField gets a new dictionary code
// (GetNewDictionaryCode over keyFieldNames, the parent key values parentKeyValues and
// keyFieldCount, read in the data set's update transaction); true when the window may open its
// editor. Without an installation prefix the new row is cancelled and the result is false.
bool NewRecordWithRights(db::DataSet& dataSet, const QString& keyField, const QString& tableName,
                         const QStringList& keyFieldNames, const QVariantList& parentKeyValues,
                         int keyFieldCount, bool addAllowed);
// Copy action: as New, but false at once (without a message) when the data set has no rows, and
// the new row takes every value of the row that was current except C_USER, C_DATE, P_USER and
// P_DATE; the new code replaces the copied one.
bool CopyRecordWithRights(db::DataSet& dataSet, const QString& keyField, const QString& tableName,
                          const QStringList& keyFieldNames, const QVariantList& parentKeyValues,
                          int keyFieldCount, bool addAllowed);

// Edit action: false when there are no rows; refused: the error box "Ви не маєте прав для зміни
// цього запису!" and false; allowed: the data set enters edit state, true.
bool EditRecordWithRights(db::DataSet& dataSet, const QString& keyField);

// Delete action in the default transaction of the main connection (the data set's own update
// transaction when the data set works on another database): the rights check ("Ви не маєте прав
// для вилучення цього запису!"), the question "Ви дійсно бажаєте вилучити цей запис?" (default
// No), the delete and the commit; the data set then stands on the row that became current. A
// database error rolls the transaction back (retaining), brings the data set back to what the
// database holds and is raised. True after a delete.
bool DeleteRecordWithRights(db::DataSet& dataSet, const QString& keyField);
// The same in the data set's own update transaction, with the rights check for
// DeleteInTransaction.
bool DeleteRecordInTransaction(db::DataSet& dataSet, const QString& keyField);

// Select action of a list opened as a picker: with no rows the warning "Записи відсутні!" and
// false; otherwise the record is remembered for its table (selection memory), SelectedRecordId
// gets the keyField value and SelectedRecordName the value of column nazva; true.
bool SelectDictionaryRecord(db::DataSet& dataSet, const QString& keyField);
// The same for pickers that take the result in arguments.
bool PickDictionaryRecord(db::DataSet& dataSet, const QString& keyField, int* key, QString* name);

// The filter texts a list window keeps:
// - the base query, e.g. "select * from dic_akred where 0=0 ";
// - the code-range format with two placeholders %D (from, to), e.g.
//   "and (dic_akred_id>=%D and dic_akred_id<=%D) ";
// - the name format with one placeholder %S, e.g.
//   "  and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ".
// The placeholders become bound parameters (:FILTER_CODE_FROM, :FILTER_CODE_TO, :FILTER_NAME);
// the name matches every name that begins with the typed text (not trimmed), any letter case.
struct TDictionaryFilter {
    QString baseQuery;
    QString rangeFormat;
    QString nameFormat;
};

// The select text and its parameters for a filter (what ApplyDictionaryFilter runs). A range
// is left out when codeFrom/codeTo are null.
struct TFilterStatement {
    QString sql;
    QVariantMap params;
};
TFilterStatement BuildDictionaryFilter(const TDictionaryFilter& filter, const QString& orderField,
                                       const QVariant& codeFrom, const QVariant& codeTo, const QString& nameText);

// Reopens the data set with a statement built by BuildDictionaryFilter (and completed by the
// window), going back to the key that was current, as ApplyDictionaryFilter does.
void ApplyFilterStatement(db::DataSet& dataSet, const TFilterStatement& statement);

// Filter action with the code range from two number boxes (their integer parts): remembers the
// current key, reopens the data set with the base query, the range, the name condition when the
// name has anything but blanks, and "order by " + orderField, and goes back to the remembered
// key.
void ApplyDictionaryFilter(db::DataSet& dataSet, const TDictionaryFilter& filter, const QString& orderField,
                           double codeFrom, double codeTo, const QString& nameText);
// The same with the range typed as text: no range when both texts are blank; otherwise from and
// to are the texts' integer values (0 when not an integer), and to becomes 999999999 when it is
// below from or its text is blank.
void ApplyDictionaryFilterText(db::DataSet& dataSet, const TDictionaryFilter& filter, const QString& orderField,
                               const QString& codeFromText, const QString& codeToText, const QString& nameText);
// The code range of ApplyDictionaryFilterText: false when there is none.
bool FilterTextRange(const QString& codeFromText, const QString& codeToText, int* from, int* to);

// The primary-key columns of the data set's update table joined by ";" and the current row's
// values of them as integers; empty when the data set is closed or has no update table.
void SaveRecordKey(db::DataSet& dataSet, QString* keyFieldNames, QVariantList* keyValues);

// The toolbar of a list window as the settings want it (isMenuXPStyle, isTextOnToolBar,
// isNewTextOnToolBar): the style, captions on the buttons or not, and the captions (also the
// hints) of New, Copy and Edit: "Новий", "Копія", "Змінити" or "Новий запис", "За аналогом",
// "Редагувати".
struct TListFormActionSetup {
    bool xpStyle = false;
    bool textOnToolBar = false;
    QString newCaption;
    QString copyCaption;
    QString editCaption;
};
TListFormActionSetup ListFormActionSetup();

} // namespace vc

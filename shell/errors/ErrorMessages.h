#pragma once
// What the user is told about a failure: the one table that maps the database engine's error
// codes to the program's Ukrainian messages and to the field whose control gets the focus, and
// the general wording for every other failure. No widgets here: the handler that shows the box
// and moves the focus is ExceptionHandler.h.
#include <QList>
#include <QString>
#include <exception>
#include <functional>

namespace vc {

namespace db {
class DbError;
}

// How the offending field is read from the engine's message.
enum class TErrorFieldSource { None, NullColumn, CheckConstraint, ForeignKey, UniqueKey, Truncation };

// One row of the table. A row matches by the engine's main error code, or, when `textMarker` is
// set, by that text anywhere in the message (whatever the code). The rows are tried in order.
struct TDbErrorRule {
    qint64 gdsCode = 0;      // 0: match by textMarker
    const char* textMarker;  // nullptr: match by code
    const char* message;     // the system's text
    bool translated;         // false: shown as written whatever the interface language
    TErrorFieldSource field;
    bool anywhere = false;   // the code matches anywhere in the status vector, not only first
};

// The engine codes of the table.
inline constexpr qint64 isc_no_priv = 335544352;
inline constexpr qint64 isc_check_constraint = 335544558;
inline constexpr qint64 isc_foreign_key = 335544466;
inline constexpr qint64 isc_unique_key_violation = 335544665;
inline constexpr qint64 isc_lock_conflict = 335544345;
inline constexpr qint64 isc_update_conflict = 335544451;
inline constexpr qint64 isc_deadlock = 335544336;
inline constexpr qint64 isc_string_truncation = 335544914;
inline constexpr qint64 isc_bad_db_format = 335544323;
inline constexpr qint64 isc_db_corrupt = 335544335;
inline constexpr qint64 isc_badpagtyp = 335544403;
inline constexpr qint64 isc_badpage = 335544405;
inline constexpr qint64 isc_bad_checksum = 335544649;
inline constexpr qint64 isc_io_read_err = 335544736;
inline constexpr qint64 isc_decrypt_error = 335545043; // "Missing crypt plugin, but page appears encrypted"
inline constexpr qint64 isc_read_only_database = 335544765;

// The program's sentence for a text the database engine wrote, as the error box shows it
// (SetErrorTextTranslator): a record held or changed by another workstation, a text too long, a
// value refused by a key, a damaged database; empty for any other text.
QString TranslateEngineText(const QString& text);

// "expected length 30, actual 45" of a string-truncation message gives 30; 0 when none.
int TruncationLimit(const QString& message);

const QList<TDbErrorRule>& DbErrorRules();

// The field names read from the engine's messages, used only to find the control to focus
// (empty when the message does not name one):
// "validation error for column "T"."NAZVA", value "*** null ***"" gives NAZVA;
QString GetNullFieldName(const QString& message);
// "Operation violates CHECK constraint CHK_T_KOD on view or table T" gives the constraint's
// column, asked of the database's system tables through the resolver below (without one, or when
// the constraint covers several columns, the constraint's name);
QString GetCheckFieldName(const QString& message);
// "violation of FOREIGN KEY constraint "FK_X" on table "T" ... Problematic key value is
// ("DIC_GITLO_ID" = 99)" gives DIC_GITLO_ID (the first column of the key);
QString GetForeignKeyFieldName(const QString& message);
// "violation of PRIMARY or UNIQUE KEY constraint "PK_X" on table "T" ... Problematic key value is
// ("NAZVA" = 'x')" gives NAZVA.
QString GetUniqueFieldName(const QString& message);
// The constraint name of a CHECK message ("CHK_T_KOD"), empty when none.
QString GetCheckConstraintName(const QString& message);

// Finds the column a CHECK constraint tests (empty when unknown). The default asks the main
// connection's system tables when there is a main connection.
using CheckColumnResolver = std::function<QString(const QString& constraintName)>;
CheckColumnResolver SetCheckColumnResolver(CheckColumnResolver resolver);

// The text a database procedure or trigger meant for the user: what stands between the first
// "<@" and the first "@>" after it; empty when the message holds no such text.
QString UserTextOfMessage(const QString& message);

// What the handler shows and logs for one exception.
struct TErrorReport {
    QString className;   // the exception's class as the program names it
    QString message;     // the exception's own text
    QString boxText;     // the text of the error box
    bool show = true;    // false: nothing is shown (the user has been told already)
    QString field;       // the field whose control gets the focus; empty: none
    bool databaseError = false; // an error of the database engine
    qint64 gdsCode = 0;
    bool writeLog = true; // false for the grid's index errors, which are not logged
    QString details;      // the engine's own text, shown under "Детальніше"; empty: none
};

// The report for an exception. `e` may be any exception; nullptr stands for one that is not a
// std::exception.
TErrorReport DescribeException(const std::exception* e);
// The general wording: "При виконанні програми (<version>) виникла помилка: <class>\n
// з повідомленням <text>".
QString GeneralErrorText(const QString& className, const QString& message);
// The name of an exception's class ("vc::db::DbError").
QString ExceptionClassName(const std::exception& e);

} // namespace vc

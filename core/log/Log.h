#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

namespace vc {

namespace db {
class Query;
}

// The program's log: vellumcare.log in the work folder (vc::logFilePath()).
//
// An entry is a line break, a header line and the text, each line ended by CR LF:
//
//     app: "1.0.197.0"; gdb: "1.0.0.197.0"
//     14.03.2025 09:15:02
//     the message
//
// The header carries the program version (empty before the main window sets it) and, when
// the database can be read, the database version. Through WriteLog the text begins with the
// date and time on a line of its own.
//
// The file is UTF-8 without a byte-order mark. It is opened, appended to and closed for every
// entry, and created readable by its owner only. Before every append a file of
// LogSizeLimit bytes or more is cut to its last LogKeepSize bytes (starting at the next whole
// character), so it stays between half a megabyte and one megabyte.
//
// Every entry text goes through RedactLogText first: passwords and the data values that
// engine messages quote never reach the file.
inline constexpr qint64 LogSizeLimit = 1048576;
inline constexpr qint64 LogKeepSize = 524288;

// Appends one entry with `text` to `fileName` (not only the program log: import routines keep
// logs of their own). Never throws; false when the entry could not be written.
bool WriteLogFile(const QString &text, const QString &fileName);
// WriteLogFile(current date and time + CR LF + text, vc::logFilePath()).
bool WriteLog(const QString &text);
// WriteLog(text) only when the debug switch is on (the setting isDebugMode).
void WriteDebugLog(const QString &text);
// Where WriteDebugLog asks whether the debug log is on. The settings give it when the library
// loads; until then, and without one, the debug log is off.
void SetDebugLogSwitch(std::function<bool()> isOn);

// A failed statement: where it failed, the engine's text, the statement with its literals
// blanked out, and the names of its parameters. Parameter values are never written.
void WriteSqlErrorLog(const QString &where, const QString &sql, const QStringList &paramNames,
                      const QString &errorText);
void WriteSqlErrorLog(const QString &where, const db::Query &query, const std::exception &error);

// The log's view of a text: the values of passwords in the usual spellings (SQL
// "PASSWORD '...'", "password=...", "pwd: ...", "\"password\": \"...\"", "-pas ...",
// "user:secret@host" in addresses) become "***", and the data quoted by engine messages
// (problematic key values, strings that failed to convert) become "...".
QString RedactLogText(const QString &text);
// The statement with every string literal replaced by '?'.
QString BlankSqlLiterals(const QString &sql);

// The header line of an entry (without its line end).
QString LogEntryHeader();
// The source of the database version for the header: returns nullopt (or throws) when the
// database cannot be read. The data module sets it when it connects; none by default.
void SetLogDatabaseVersionSource(std::function<std::optional<QString>()> source);

// Cuts `fileName` to its last LogKeepSize bytes when it holds LogSizeLimit bytes or more.
// False when the file could not be cut.
bool TrimLogFile(const QString &fileName);

} // namespace vc

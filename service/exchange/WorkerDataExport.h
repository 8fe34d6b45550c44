#pragma once
// The worker data export: a flat copy of the workers and four dictionaries in a separate Firebird
// database that another program reads. Each run brings every table of the export database in
// step with the program's data in one transaction: a row that changed (or is new) is written with
// a new change time, an unchanged one keeps its time, and a row whose source is gone is removed.
// A failed run leaves the export database as it was and the last export date where it was.
//
// Workers and subdivisions are numbered within their institution: their copies are keyed by the
// institution's key together with the number, and written by one UPDATE OR INSERT each.
//
// Settings: "export.ini" of the work folder (the date of the last export, the database, the user,
// the period); the password is kept apart in "export.key", readable and writable by this user
// only, never in the settings file. There is no default password.

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

namespace vc::db {
class Database;
struct ConnectParams;
} // namespace vc::db

namespace vc::service {

enum class TExportPeriod { epDay = 0, epWeek = 1, epDays = 2 };

struct TWorkerExportSettings {
    QDate exportDate; // of the last completed export; null: none yet
    QString database = QStringLiteral("export.fdb");
    QString user = QStringLiteral("SYSDBA");
    QString password;
    TExportPeriod period = TExportPeriod::epDay;
    int days = 30;

    // From the work folder's "export.ini" and "export.key" (defaults where missing).
    static TWorkerExportSettings Load();
    // Writes both; false with the reason.
    bool Store(QString* error = nullptr) const;
    // How the export database is attached: its file or address, the user and the password.
    db::ConnectParams connectParams() const;
};

// An export is due on `date`.
bool NeedWorkerExport(const TWorkerExportSettings& settings, const QDate& date);

// The phones joined: empty ones and a lone dash left out, ", " between.
QString JoinPhones(const QStringList& phones);

// The tables of the export database (the program never creates them; an administrator runs these).
QStringList WorkerExportDatabaseDdl();

class TWorkerDataExport {
public:
    TWorkerDataExport(db::Database& source, const TWorkerExportSettings& settings);

    // One run; false with the reason in LastError() (nothing of the run kept). On success the
    // export date becomes `today` and the settings are stored.
    bool ExportData(const QDate& today = QDate::currentDate());
    QString LastError() const { return m_error; }
    const TWorkerExportSettings& Settings() const { return m_settings; }
    // Rows written (new or changed) and removed per table by the last run.
    QMap<QString, int> Written() const { return m_written; }
    QMap<QString, int> Removed() const { return m_removed; }

private:
    db::Database& m_source;
    TWorkerExportSettings m_settings;
    QString m_error;
    QMap<QString, int> m_written, m_removed;
};

} // namespace vc::service

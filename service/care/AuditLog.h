#pragma once
// The audit log of changed rows (REG_LOG), as SYSDBA browses, filters and deletes it. Every
// filter value is a bound parameter (dates as dates); a deletion runs in one transaction and
// leaves its own entry in the log (what was deleted, by whom, when).
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace vc::db {
class Database;
}

namespace vc::care {

struct TAuditFilter {
    QString table;      // REG_LOG.TABLE_NAME, compared without regard to letter case; empty: any
    int operation = -1; // 0 added, 1 changed, 2 deleted; -1: any
    QString user;       // empty: any
    QDate from;         // invalid: no bound; the whole day counts
    QDate till;         // invalid: no bound; up to midnight after the day, inclusive
};

struct TAuditRow {
    int id = 0;
    QString institution;
    QString table;     // the table's title, or its name when it has none
    QString operation; // "додано", "змінено", "вилучено"
    QVariant workerId;
    QVariant recordId;
    QString name;
    QString user;
    QDateTime time;
};

// Newest first.
QList<TAuditRow> SelectAuditLog(db::Database& database, const TAuditFilter& filter);
// The tables of the registers (DIC_TABLES.ISDIC = 0): name and title, by title.
QList<std::pair<QString, QString>> AuditTables(db::Database& database);

// Only SYSDBA deletes from the log: false (nothing done) for anybody else. Each returns the
// number of rows deleted through `deleted`. Database errors are raised (nothing deleted).
bool DeleteAuditRow(db::Database& database, int id, int* deleted = nullptr);
bool DeleteAuditRows(db::Database& database, const TAuditFilter& filter, int* deleted = nullptr);

} // namespace vc::care

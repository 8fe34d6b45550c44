#pragma once
#include "core/db/Database.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <functional>

namespace vc::demo {

struct DemoOptions {
    int workers = 300;     // personnel cards, dismissed workers included
    quint32 seed = 1;      // the same seed (and reference date) gives the same rows
    int historyYears = 10; // orders, vacations and courses reach this far back
    QDate referenceDate;   // the demo's "today"; invalid: the current date
    int regions = 2;
    int commitRows = 20000; // rows per commit of the write transaction
    // Called after each institution: what is being made, how much of it is done, of how much.
    std::function<void(const QString& stage, qint64 done, qint64 total)> progress;
};

struct DemoStats {
    int regions = 0;
    int institutions = 0;
    int subdivisions = 0;
    int staffRows = 0;
    int workers = 0;
    qint64 totalRows = 0;
    QMap<QString, qint64> rows;    // rows written per table
    QMap<QString, double> seconds; // time spent writing them, per table
    double writeSeconds = 0;       // all the writing, commits included
    double commitSeconds = 0;      // the commits alone
    double totalSeconds = 0;
};

// Fills an attached database made by the creation scripts with demonstration data: institutions
// of two regions with subdivisions and staff schedules, workers with their posts, education,
// attestations, courses, vacations, work-record books and the personnel orders behind them, their
// families, categories and pensions, awards, languages, science and elected bodies, and the
// institutions' accreditation, licences and attestation of subdivisions.
// Only the seeded reference rows are used, plus the dictionary rows it adds itself under the
// installation's local codes. Everything is written in one write transaction, committed every
// `commitRows` rows; the audit log is off meanwhile and gets its former state back afterwards.
// Database errors propagate (what was committed stays).
DemoStats fillDemo(db::Database& db, const DemoOptions& options = {});

// Makes `user` the administrator of the attached database: the role POWERADMIN is granted to
// it (the role the administrator logs on with, which the server checks), and, when `password`
// is not empty, the password is stored for it in the program's own user list. Committed;
// database errors propagate.
void MakeAdministrator(db::Database& db, const QString& user, const QString& password);

} // namespace vc::demo

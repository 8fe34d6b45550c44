#pragma once
// A copy of the schema database filled with the demo, for the tests that read a register as it is
// in use.
#include "core/db/Database.h"
#include "core/tests/support/TestDatabase.h"
#include "scripts/demo/DemoData.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace vc::test {

// A fresh copy of the schema database in `file`, attached as `db` and filled with a demo of
// `workers` workers made from `seed` on the day `today`, with `historyYears` years of history.
inline void AttachDemo(std::unique_ptr<SchemaDatabase>& file, std::unique_ptr<db::Database>& db, int workers, quint32 seed,
                       const QDate& today, int historyYears = demo::DemoOptions().historyYears) {
    db = AttachSchema(file);
    demo::DemoOptions o;
    o.workers = workers;
    o.seed = seed;
    o.historyYears = historyYears;
    o.referenceDate = today;
    demo::fillDemo(*db, o);
}

// The demo of AttachDemo under a home folder of the test's own (VELLUMCARE_HOME), attached as `db`.
struct DemoFixture {
    QTemporaryDir home;
    std::unique_ptr<SchemaDatabase> file;
    std::unique_ptr<db::Database> db;

    void attachDemo(int workers, quint32 seed, const QDate& today, int historyYears = demo::DemoOptions().historyYears) {
        qputenv("VELLUMCARE_HOME", QFile::encodeName(home.path()));
        AttachDemo(file, db, workers, seed, today, historyYears);
    }
};

// The condition " where ... " on one worker's key, its columns prefixed by `alias` ("" or "k."),
// the key bound as WorkerKeyParams names it.
inline QString WorkerWhere(const char* alias) {
    return QStringLiteral(" where %1dic_oblast_id = :r and %1gruppa = :g and %1territoriy = :t and %1nom_ustan = :u and "
                          "%1reg_kadr_pd_id = :w ")
        .arg(QLatin1String(alias));
}

} // namespace vc::test

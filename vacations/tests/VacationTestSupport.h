#pragma once
// The base of the vacation and schedule tests that work on a database of their own: a work folder
// of the test's own and a database made from the schema, with a helper that runs a statement and
// commits it. A test class derives from QObject first and from this.

#include "core/db/Database.h"
#include "core/keys/Keys.h"
#include "core/tests/support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

namespace vc::test {

class VacationDatabase {
protected:
    QTemporaryDir home;
    std::unique_ptr<SchemaDatabase> schema;
    std::unique_ptr<db::Database> db;

    // Points the work folder at `home` and attaches a fresh database made from the schema.
    void openDatabase() {
        db = AttachSchema(home, schema);
    }
    void exec(const QString& sql, const QVariantMap& params = {}) { ExecuteCommitted(*db, sql, params); }
};

// The same for the tests of one worker: number 7 of the hospital (3, 1, 2, 1).
class OneWorkerDatabase : public VacationDatabase {
protected:
    const TWorkerKey worker{{3, 1, 2, 1}, 7};

    // Opens the database with the hospital "Лікарня" and the worker Мар'яна Дем'яненко stored.
    void openWithWorker() {
        openDatabase();
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 1, 'Лікарня')"));
        exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio)"
                            " values (3, 1, 2, 1, 7, 'Мар''яна Дем''яненко')"));
    }
};

} // namespace vc::test

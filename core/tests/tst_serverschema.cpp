#include "core/tests/support/TestMain.h"
#include "core/db/Creation.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/FirebirdServer.h"
#include "core/tests/support/TestPaths.h"

#include <QTest>

using namespace vc::db;

// A new database made from the creation scripts on a Firebird server (host/port:path), the way
// an office's shared database is made.
class TstServerSchema : public QObject {
    Q_OBJECT
private slots:
    void createOnServer() {
        vc::test::FirebirdServer server;
        VC_START_FIREBIRD_SERVER(server);
        const ConnectParams params = server.connectParams(server.dataPath(QStringLiteral("office.fdb")));
        QVERIFY(Database::isRemote(params.databaseName));
        createDatabase(params, vc::test::sourceDir() + QStringLiteral("/update"));

        Database db(params);
        db.attach();
        Transaction tr(db, TransactionParams::readOnly());
        Query q(db, tr);
        q.prepare(QStringLiteral("select gdb_ver from prg_tuning"));
        QCOMPARE(q.scalar().toString().trimmed().section(u'.', 3, 3), QStringLiteral("198"));
        Query names(db, tr);
        names.prepare(QStringLiteral("select count(*) from dic_oblast where nazva containing :n"));
        names.setParam(QStringLiteral("n"), QStringLiteral("ська"));
        QVERIFY(names.scalar().toInt() > 0);
    }

    // A failing creation leaves no half-made database behind.
    void failedCreationDropsTheFile() {
        vc::test::FirebirdServer server;
        VC_START_FIREBIRD_SERVER(server);
        QTemporaryDir update;
        QDir().mkpath(update.filePath(QStringLiteral("create")));
        QFile bad(update.filePath(QStringLiteral("create/01_bad.sql")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("create table t (id integer)#\ncommit#\ncreate tablo u (id integer)#\n");
        bad.close();
        const QString path = server.dataPath(QStringLiteral("bad.fdb"));
        try {
            createDatabase(server.connectParams(path), update.path());
            QFAIL("a failing script made a database");
        } catch (const DbError& e) {
            QCOMPARE(e.line(), 3);
            QVERIFY(e.text().contains(QStringLiteral("01_bad.sql")));
        }
        QVERIFY(!QFile::exists(path));
    }
};

VC_TEST_GUILESS_MAIN(TstServerSchema)
#include "tst_serverschema.moc"

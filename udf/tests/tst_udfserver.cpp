#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Script.h"
#include "core/db/Transaction.h"
#include "core/tests/support/FirebirdServer.h"

#include <QFileInfo>
#include <QTest>

using namespace vc::db;

// The function library declared in a database on a server that allows it, and called from SQL.
class TstUdfServer : public QObject {
    Q_OBJECT
private slots:
    void declaredAndCalled() {
        const QString dir = QFileInfo(QStringLiteral(VC_UDF_LIBRARY)).absolutePath();
        vc::test::FirebirdServer server({QStringLiteral("Restrict ") + dir});
        VC_START_FIREBIRD_SERVER(server);
        Database db(server.connectParams(server.dataPath(QStringLiteral("udf.fdb"))));
        db.create();
        Transaction tr(db);
        Script declare(db, tr);
        declare.loadFile(QStringLiteral(VC_UDF_DECLARE_SQL));
        declare.execute();

        Query q(db, tr);
        q.prepare(QStringLiteral("select lower_ib(cast(:t as varchar(100))) from rdb$database"));
        q.setParam(QStringLiteral("t"), QStringLiteral("ҐАЛАҐАН МАР'ЯНА ЄВГЕНІЇВНА Kyiv"));
        QCOMPARE(q.scalar().toString(), QStringLiteral("ґалаґан мар'яна євгеніївна kyiv"));

        Query r(db, tr);
        r.prepare(QStringLiteral("select trunc_ib(cast(:v as double precision), cast(:s as double precision)) "
                                 "from rdb$database"));
        const struct {
            double value, scale, expected;
        } cases[] = {{1234.565, 100, 1234.57}, {-2.5, 1, -3}, {2.4, 1, 2}, {5.0, 0, 5.0}};
        for (const auto& c : cases) {
            r.setParam(QStringLiteral("v"), c.value);
            r.setParam(QStringLiteral("s"), c.scale);
            QCOMPARE(r.scalar().toDouble(), c.expected);
        }
        tr.commit();
        db.drop();
    }
};

VC_TEST_GUILESS_MAIN(TstUdfServer)
#include "tst_udfserver.moc"

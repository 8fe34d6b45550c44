// The report rows' own SQL runs read-only: a statement that writes is refused by the server and
// changes nothing; a select returns its rows.
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/tests/support/TestDatabase.h"
#include "dictionaries/ReportRows.h"
#include "dictionaries/tests/DictFixture.h"

#include <QtTest>

using namespace vc;
using namespace vc::dictionaries;

class TstReportRows : public QObject {
    Q_OBJECT
    QTemporaryDir home;

private slots:
    void initTestCase() { qputenv("VELLUMCARE_HOME", QFile::encodeName(home.path())); }

    void ownSelectRunsReadOnly() {
        test::SchemaDatabase schema;
        db::Database db;
        db.setParams(schema.params());
        db.attach();
        test::execOn(db, "insert into dic_spec (dic_spec_id, nazva) values (905, 'Кардіологія')");
        test::execOn(db, "insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva, prim) values (77, 1, 100, 'Рядок', "
                         ":p)", {{"p", "update dic_spec set nazva = 'змінено'"}});
        const QList<TReportRowDef> rows = ReportRowsOf(db, 77);
        QCOMPARE(rows.size(), 1);
        QVERIFY_THROWS_EXCEPTION(db::DbError, RunReportRowSql(db, rows.first().ownSelect));
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 RunReportRowSql(db, "execute block as begin delete from dic_spec where dic_spec_id = 905; end"));
        QCOMPARE(test::scalarOn(db, "select nazva from dic_spec where dic_spec_id = 905").toString(), QStringLiteral("Кардіологія"));
        const QList<QVariantList> read = RunReportRowSql(db, "select nazva from dic_spec where dic_spec_id = :id", {{"id", 905}});
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().first().toString(), QStringLiteral("Кардіологія"));
    }
};

QTEST_GUILESS_MAIN(TstReportRows)
#include "tst_reportrows.moc"

#include "core/tests/support/TestMain.h"
#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/metadata/DatabaseStruct.h"
#include "core/metadata/SqlUtils.h"
#include "core/metadata/StructureCheck.h"
#include "core/metadata/SysTable.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/SqlNames.h"
#include "core/settings/Settings.h"
#include "core/tests/support/FileBytes.h"
#include "core/tests/support/SchemaTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;

namespace {

QVariant scalar(db::Database &d, const QString &sql) {
    db::Transaction tr(d, db::TransactionParams::readOnly());
    db::Query q(d, tr);
    q.setSql(sql);
    return q.scalar();
}

QString readLog() { return QString::fromUtf8(test::FileBytes(logFilePath())); }

} // namespace

// Metadata reads, generated statements and the structure check, on a copy of the full schema
// and on small databases made for a case.
class TstMetadata : public test::SchemaTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<db::Transaction> m_tr;
    QList<MessageRequest> m_messages;

    // Makes the schema copy the data module's connection for the routines that use it.
    void useSchema() {
        setMainConnection(m_db.get());
        setDefaultTransaction(m_tr.get());
    }

private slots:
    void initTestCase() {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        attachSchema(*m_home);
        m_tr = std::make_unique<db::Transaction>(*m_db, db::TransactionParams::readOnly());
        m_tr->start();
        SetMessageHandler([this](const MessageRequest &r) {
            m_messages << r;
            return int(mrOk);
        });
    }

    void init() {
        useSchema();
        m_messages.clear();
    }

    void cleanupTestCase() {
        SetMessageHandler({});
        setDefaultTransaction(nullptr);
        setMainConnection(nullptr);
        m_tr.reset();
        dropSchema();
        TSettings::FreeInstance();
    }

    // --- SQL builders -------------------------------------------------------------------

    void createSelect_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("join");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("expected");
        QTest::newRow("alias and condition") << "reg_kadr_pd p" << "" << "p.x = 1" << "" << ""
                                             << "select *  from REG_KADR_PD p where (p.x = 1)";
        QTest::newRow("bare table") << " dic_oblast " << "" << "" << "" << "" << "select *  from DIC_OBLAST";
        QTest::newRow("everything") << "reg_ustan  u " << "u.nazva" << "u.gruppa = :g"
                                    << "left join dic_oblast o on (o.dic_oblast_id = u.dic_oblast_id)" << "u.nazva"
                                    << "select u.nazva  from REG_USTAN u left join dic_oblast o on (o.dic_oblast_id = "
                                       "u.dic_oblast_id) where (u.gruppa = :g) order by u.nazva";
    }
    void createSelect() {
        QFETCH(QString, table);
        QFETCH(QString, fields);
        QFETCH(QString, condition);
        QFETCH(QString, join);
        QFETCH(QString, order);
        QFETCH(QString, expected);
        QCOMPARE(TSqlUtil::CreateSelect(table, fields, condition, join, order), expected);
    }

    void createSelectWithFieldList() {
        QCOMPARE(TSqlUtil::CreateSelect(QStringLiteral("dic_oblast o"), QStringList{"nazva", "p.kod"}),
                 QStringLiteral("select o.nazva, p.kod  from DIC_OBLAST o"));
        QCOMPARE(TSqlUtil::CreateSelect(QStringLiteral("dic_oblast"), QStringList{"nazva", "kod"}),
                 QStringLiteral("select nazva, kod  from DIC_OBLAST"));
        QCOMPARE(TSqlUtil::CreateFieldsCondition({"A", "B"}), QStringLiteral("A = :A and B = :B"));
        QCOMPARE(TSqlUtil::CreateFieldsCondition({}), QString());
    }

    void createJoin_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("firstFields");
        QTest::addColumn<QStringList>("secondFields");
        QTest::addColumn<QString>("expected");
        QTest::newRow("qualified by the table name")
            << "reg_ustan u" << "dic_oblast" << QStringList{"dic_oblast_id"} << QStringList{"dic_oblast_id"}
            << " LEFT JOIN DIC_OBLAST on (u.dic_oblast_id = DIC_OBLAST.dic_oblast_id)";
        QTest::newRow("literal partner")
            << "rdb$relation_constraints a" << "rdb$ref_constraints b"
            << QStringList{"rdb$constraint_name", "rdb$constraint_type"}
            << QStringList{"rdb$constraint_name", "'FOREIGN KEY'"}
            << " LEFT JOIN RDB$REF_CONSTRAINTS b on (a.rdb$constraint_name = b.rdb$constraint_name and "
               "a.rdb$constraint_type = 'FOREIGN KEY')";
        QTest::newRow("literal in the first list")
            << "rdb$ref_constraints b" << "rdb$relation_constraints c"
            << QStringList{"rdb$const_name_uq", "'PRIMARY KEY'"}
            << QStringList{"rdb$constraint_name", "rdb$constraint_type"}
            << " LEFT JOIN RDB$RELATION_CONSTRAINTS c on (b.rdb$const_name_uq = c.rdb$constraint_name and "
               "c.rdb$constraint_type = 'PRIMARY KEY')";
        QTest::newRow("shorter second list")
            << "reg_kadr_pd p" << "reg_kadr_rabota r" << QStringList{"gruppa", "nom_ustan"} << QStringList{"gruppa"}
            << " LEFT JOIN REG_KADR_RABOTA r on (p.gruppa = r.gruppa and p.nom_ustan = r.nom_ustan)";
        QTest::newRow("alias equal to the name") << "a" << "dic_tip_ustan DIC_TIP_USTAN" << QStringList{}
                                                 << QStringList{} << " LEFT JOIN DIC_TIP_USTAN ";
    }
    void createJoin() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, firstFields);
        QFETCH(QStringList, secondFields);
        QFETCH(QString, expected);
        QCOMPARE(TSqlUtil::CreateJoin(first, second, firstFields, secondFields, QStringLiteral("left join")), expected);
    }

    void identifiers_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("table") << "REG_KADR_PD" << true;
        QTest::newRow("dollar") << "USR$USERS" << true;
        QTest::newRow("lower") << "dic_oblast" << true;
        QTest::newRow("quote") << "X'; drop table Y" << false;
        QTest::newRow("blank") << "A B" << false;
        QTest::newRow("digit first") << "1A" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("cyrillic") << "ТАБЛИЦЯ" << false;
    }
    void identifiers() {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(IsSqlName(name), plain);
    }

    // --- structure reader ---------------------------------------------------------------

    void databaseStruct() {
        TDatabaseStruct ds;
        QCOMPARE(ds.FieldList(QStringLiteral("DIC_MED_PRAC")),
                 (QStringList{"NAZVA", "NAZVA_SHORT", "PRIORITET", "C_USER", "C_DATE", "P_USER", "P_DATE"}));
        QVERIFY(ds.FieldList(QStringLiteral("NO_SUCH_TABLE")).isEmpty());

        QStringList indexes;
        const QStringList masters = ds.DependentTables(QStringLiteral("reg_kadr_viysk"), &indexes);
        QCOMPARE(indexes.size(), masters.size());
        QStringList sorted = masters;
        sorted.sort();
        QCOMPARE(masters, sorted);
        const qsizetype sklad = masters.indexOf(QStringLiteral("DIC_SKLAD"));
        QVERIFY(sklad >= 0);
        QCOMPARE(indexes.at(sklad), QStringLiteral("FK_REG_KADR_VIYSK_3"));
        QCOMPARE(ds.IndexFields(indexes.at(sklad)), QStringLiteral("DIC_RID_VIYSK_ID;DIC_SKLAD_ID"));
        QVERIFY(masters.contains(QStringLiteral("REG_KADR_PD")));
        QCOMPARE(ds.IndexFields(QStringLiteral("NO_SUCH_INDEX")), QString());

        indexes = QStringList{"stale"};
        QVERIFY(ds.DependentTables(QStringLiteral("DIC_OBLAST"), &indexes).isEmpty());
        QVERIFY(indexes.isEmpty());
    }

    // --- metadata queries ---------------------------------------------------------------

    void primaryKeys_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("keys");
        const QStringList ik{"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"};
        QTest::newRow("worker") << "REG_KADR_PD" << ik + QStringList{"REG_KADR_PD_ID"};
        QTest::newRow("post, lower case") << "reg_kadr_rabota"
                                          << ik + QStringList{"REG_KADR_PD_ID", "REG_KADR_RABOTA_ID"};
        QTest::newRow("dictionary") << "DIC_MED_PRAC" << QStringList{"DIC_MED_PRAC_ID"};
        QTest::newRow("no key") << "REG_VACATION_REST" << QStringList{};
        QTest::newRow("no table") << "NO_SUCH_TABLE" << QStringList{};
    }
    void primaryKeys() {
        QFETCH(QString, table);
        QFETCH(QStringList, keys);
        QCOMPARE(GetPrimaryKeyFields(table), keys);
        QCOMPARE(GetPrimaryKeyCount(table), int(keys.size()));
    }

    void mastersAndDetails() {
        const QStringList masters = GetMasterTables(QStringLiteral("REG_KADR_RABOTA"));
        for (const char *t : {"REG_KADR_PD", "DIC_TIP_SUMIS", "DIC_KATEG", "DIC_SHKIDL"})
            QVERIFY2(masters.contains(QLatin1String(t)), t);
        QVERIFY(GetMasterTables(QStringLiteral("DIC_OBLAST")).isEmpty());
        // Names are matched as given: the system tables keep them upper-case.
        QVERIFY(GetMasterTables(QStringLiteral("reg_kadr_rabota")).isEmpty());

        const QStringList details = GetDetailTables(QStringLiteral("REG_KADR_PD"));
        for (const char *t : {"REG_KADR_RABOTA", "POSTTRANSFER", "REG_KADR_VIYSK_CHANGE", "REG_KADR_KVAL_MAPPING"})
            QVERIFY2(details.contains(QLatin1String(t)), t);
        // Two foreign keys of REG_KADR_PD lead to DIC_MED_PRAC: the table comes once per constraint.
        QCOMPARE(GetDetailTables(QStringLiteral("DIC_MED_PRAC")).count(QStringLiteral("REG_KADR_PD")), 2);
    }

    void foreignKeyFields() {
        QCOMPARE(GetForeignKeyFields(QStringLiteral("DIC_SKLAD"), QStringLiteral("REG_KADR_VIYSK")),
                 (QStringList{"FK_REG_KADR_VIYSK_3", "DIC_RID_VIYSK_ID", "FK_REG_KADR_VIYSK_3", "DIC_SKLAD_ID"}));
        QCOMPARE(GetForeignKeyFields(QStringLiteral("DIC_MED_PRAC"), QStringLiteral("REG_KADR_PD")),
                 (QStringList{"FK_REG_KADR_PD_4", "DIC_MED_PRAC_ID", "FK_REG_KADR_PD_5", "DIC_MED_PRAC_ID2"}));
        QVERIFY(GetForeignKeyFields(QStringLiteral("DIC_OBLAST"), QStringLiteral("DIC_MED_PRAC")).isEmpty());
    }

    void fieldNamesAndCaption() {
        QCOMPARE(GetFieldNames(QStringLiteral("DIC_MED_PRAC")),
                 (QStringList{"DIC_MED_PRAC_ID", "NAZVA", "NAZVA_SHORT", "PRIORITET", "C_USER", "C_DATE", "P_USER",
                              "P_DATE"}));
        QCOMPARE(GetDataFieldNames(QStringLiteral("DIC_MED_PRAC")),
                 (QStringList{"DIC_MED_PRAC_ID", "NAZVA", "NAZVA_SHORT", "PRIORITET"}));
        QCOMPARE(GetTableCaption(QStringLiteral("reg_kadr_kval_mapping")),
                 QStringLiteral("Реєстр \"Зіставлення сертифікатів\""));
        QCOMPARE(GetTableCaption(QStringLiteral("NO_SUCH_TABLE")), QString());
    }

    // The schema's procedure names every level above a post; the levels it does not name stay empty.
    void keyHierarchyOnTheSchema() {
        QCOMPARE(GetKeyHierarchyTables(QStringLiteral("reg_kadr_rabota")),
                 (QStringList{"DIC_OBLAST", "", "", "REG_USTAN", "REG_KADR_PD", ""}));
        QCOMPARE(GetKeyHierarchyTables(QStringLiteral("DIC_NAS_PUNKT")),
                 (QStringList{"DIC_OBLAST", "DIC_RAYON_USTAN", ""}));
        QVERIFY(GetKeyHierarchyTables(QStringLiteral("DIC_OBLAST")).isEmpty());
    }

    // A procedure that names only the direct master: the levels above it come from the master's
    // own hierarchy; a name with as many key columns as the table is not followed.
    void keyHierarchyFromMasters() {
        test::ScratchDatabase scratch;
        db::Database d(scratch.params());
        d.attach();
        const QString key = QStringLiteral("K%1 INTEGER NOT NULL");
        QStringList ddl;
        for (int n = 1; n <= 6; ++n) {
            QStringList cols, names;
            for (int i = 1; i <= n; ++i) {
                cols << key.arg(i);
                names << QStringLiteral("K%1").arg(i);
            }
            ddl << QStringLiteral("create table L%1 (%2, constraint PK_L%1 primary key (%3))")
                       .arg(n)
                       .arg(cols.join(QStringLiteral(", ")), names.join(QStringLiteral(", ")));
        }
        ddl << QStringLiteral("create table TWIN (K1 INTEGER NOT NULL, K2 INTEGER NOT NULL, K3 INTEGER NOT NULL, "
                              "K4 INTEGER NOT NULL, K5 INTEGER NOT NULL, K6 INTEGER NOT NULL, "
                              "constraint PK_TWIN primary key (K1, K2, K3, K4, K5, K6))");
        ddl << QStringLiteral(
            "create procedure PR_GET_PK_TABLES (TABLENAME varchar(63)) returns (OUT_TABLE varchar(63)) as "
            "begin "
            "  if (TABLENAME = 'L6') then begin OUT_TABLE = 'L5'; suspend; OUT_TABLE = 'TWIN'; suspend; end "
            "  if (TABLENAME = 'L5') then begin OUT_TABLE = 'L4'; suspend; OUT_TABLE = 'L2'; suspend; "
            "                                   OUT_TABLE = 'L1'; suspend; end "
            "  if (TABLENAME = 'L4') then begin OUT_TABLE = 'L3'; suspend; end "
            "  if (TABLENAME = 'TWIN') then begin OUT_TABLE = 'L6'; suspend; end "
            "end");
        test::ExecuteStatementsCommitted(d, ddl);
        db::Transaction tr(d, db::TransactionParams::readOnly());
        // L5 names L4, L2 and L1; L4 names L3.
        QCOMPARE(GetKeyHierarchyTables(QStringLiteral("L6"), &tr), (QStringList{"L1", "L2", "L3", "L4", "L5", "TWIN"}));
        QCOMPARE(GetKeyHierarchyTables(QStringLiteral("L4"), &tr), (QStringList{"", "", "L3", ""}));
        QVERIFY(GetKeyHierarchyTables(QStringLiteral("L1"), &tr).isEmpty());
    }

    // Generated statements are right and run: values bound, an apostrophe included.
    void generatedStatements() {
        test::ScratchDatabase scratch;
        db::Database d(scratch.params());
        d.attach();
        test::ExecuteStatementsCommitted(d, {QStringLiteral("create table T (A varchar(40), K2 integer not null, C_USER varchar(32), "
                                                            "K1 integer not null, B date, constraint PK_T primary key (K1, K2))"),
                                             QStringLiteral("create table NOKEY (A integer)")});
        db::Transaction tr(d);
        tr.start();
        const QString insert = BuildInsertSql(QStringLiteral("T"), &tr);
        const QString update = BuildUpdateSql(QStringLiteral("T"), &tr);
        const QString remove = BuildDeleteSql(QStringLiteral("T"), &tr);
        QCOMPARE(insert, QStringLiteral("insert into T (A, K2, C_USER, K1, B) values (:A, :K2, :C_USER, :K1, :B)"));
        QCOMPARE(update, QStringLiteral("update T set A = :A, C_USER = :C_USER, B = :B where K2 = :K2 and K1 = :K1"));
        QCOMPARE(remove, QStringLiteral("delete from T where 0 = 0 and K2 = :K2 and K1 = :K1"));

        db::Query q(d, tr);
        q.setSql(insert);
        q.setParam(QStringLiteral("A"), QStringLiteral("Кам'янець-Подільський"));
        q.setParam(QStringLiteral("K1"), 1);
        q.setParam(QStringLiteral("K2"), 2);
        q.setParam(QStringLiteral("B"), QDate(2024, 2, 29));
        q.execute();
        q.setSql(update);
        q.setParam(QStringLiteral("A"), QStringLiteral("Мар'яна"));
        q.setParam(QStringLiteral("K1"), 1);
        q.setParam(QStringLiteral("K2"), 2);
        q.execute();
        QCOMPARE(q.rowsAffected(), 1u);
        q.setSql(QStringLiteral("select A from T"));
        QCOMPARE(q.scalar().toString(), QStringLiteral("Мар'яна"));
        q.setSql(remove);
        q.setParam(QStringLiteral("K1"), 1);
        q.setParam(QStringLiteral("K2"), 2);
        q.execute();
        QCOMPARE(q.rowsAffected(), 1u);

        // Without a key the update and delete would touch every row; without the table there is
        // nothing to build; a name that is not a plain name never reaches the text.
        QVERIFY_THROWS_EXCEPTION(db::DbError, BuildDeleteSql(QStringLiteral("NOKEY"), &tr));
        QVERIFY_THROWS_EXCEPTION(db::DbError, BuildUpdateSql(QStringLiteral("NOKEY"), &tr));
        QCOMPARE(BuildInsertSql(QStringLiteral("NOKEY"), &tr), QStringLiteral("insert into NOKEY (A) values (:A)"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, BuildInsertSql(QStringLiteral("MISSING"), &tr));
        QVERIFY_THROWS_EXCEPTION(db::DbError, BuildDeleteSql(QStringLiteral("MISSING"), &tr));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, BuildInsertSql(QStringLiteral("T (A) values (1); --"), &tr));
    }

    // Drops a table with what depends on it: a view, a procedure reading it, a procedure calling
    // that one, and a procedure that calls itself.
    void dropTableCascade() {
        test::ScratchDatabase scratch;
        db::Database d(scratch.params());
        d.attach();
        test::ExecuteStatementsCommitted(d, {QStringLiteral("create table T (ID integer not null primary key, NAZVA varchar(20))"),
                                             QStringLiteral("create table KEEP (ID integer)"),
                                             QStringLiteral("create view V as select ID from T")});
        test::ExecuteStatementsCommitted(d, {QStringLiteral("create procedure P1 returns (N integer) as begin select count(*) from T into :N; "
                                                            "suspend; end")});
        test::ExecuteStatementsCommitted(d, {QStringLiteral("create procedure P2 returns (N integer) as begin select N from P1 into :N; "
                                                            "suspend; end")});
        test::ExecuteStatementsCommitted(d, {QStringLiteral("create procedure P3 (X integer) returns (N integer) as begin N = 0; suspend; end")});
        test::ExecuteStatementsCommitted(d, {QStringLiteral("alter procedure P3 (X integer) returns (N integer) as begin "
                                                            "if (X > 0) then select N from P3(:X - 1) into :N; else select count(*) from T into :N; "
                                                            "suspend; end")});
        const auto exists = [&](const char *kind, const char *name) {
            const QString sql = QLatin1String(kind) == u"R"
                                    ? QStringLiteral("select 1 from rdb$relations where rdb$relation_name = '%1'")
                                    : QStringLiteral("select 1 from rdb$procedures where rdb$procedure_name = '%1'");
            return scalar(d, sql.arg(QLatin1String(name))).isValid();
        };

        // In the caller's transaction nothing is done until the caller commits.
        {
            db::Transaction tr(d);
            tr.start();
            DropTableCascade(QStringLiteral("t"), &tr);
            tr.rollback();
        }
        QVERIFY(exists("R", "T"));
        QVERIFY(exists("P", "P2"));

        // With a transaction of its own, on the main connection.
        db::Transaction mainTr(d, db::TransactionParams::readOnly());
        setMainConnection(&d);
        setDefaultTransaction(&mainTr);
        DropTableCascade(QStringLiteral("t"));
        DropTableCascade(QStringLiteral("NO_SUCH_TABLE")); // nothing, and no error
        useSchema();
        QVERIFY(!exists("R", "T"));
        QVERIFY(!exists("R", "V"));
        QVERIFY(!exists("P", "P1"));
        QVERIFY(!exists("P", "P2"));
        QVERIFY(!exists("P", "P3"));
        QVERIFY(exists("R", "KEEP"));
    }

    // --- statistics and the structure check ----------------------------------------------

    void statistics() {
        test::ScratchDatabase scratch;
        db::Database d(scratch.params());
        d.attach();
        TDatabaseStatistics empty;
        {
            db::Transaction tr(d, db::TransactionParams::readOnly());
            QVERIFY(GetDatabaseStatistics(empty, &tr));
        }
        // The engine's own tables add nothing but their key constraints (the count takes every
        // key constraint of the database).
        QCOMPARE(empty.tables, 0);
        QCOMPARE(empty.columns, 0);
        QCOMPARE(empty.triggers, 0);
        test::ExecuteStatementsCommitted(d, {QStringLiteral("create table T1 (ID integer not null, NAZVA varchar(40), constraint PK_T1 primary key (ID), "
                                                            "constraint UQ_T1 unique (NAZVA))"),
                                             QStringLiteral("create table T2 (ID integer not null, T1_ID integer, constraint PK_T2 primary key (ID), "
                                                            "constraint FK_T2 foreign key (T1_ID) references T1 (ID), constraint CK_T2 check (ID > 0))")});
        test::ExecuteStatementsCommitted(d, {QStringLiteral("create trigger T1_BI for T1 before insert as begin new.NAZVA = upper(new.NAZVA); end")});
        db::Transaction tr(d, db::TransactionParams::readOnly());
        TDatabaseStatistics s;
        QVERIFY(GetDatabaseStatistics(s, &tr));
        // The check constraint's triggers are the engine's own and are not counted.
        QCOMPARE(s, (TDatabaseStatistics{2, 4, 4 + 40 + 4 + 4, empty.keys + 4, 1}));
    }

    void knownVersions() {
        const QList<TStructureFingerprint> &known = KnownStructureFingerprints();
        QCOMPARE(known.size(), 6);
        QCOMPARE(known.first().version, QStringLiteral("196.7"));
        QCOMPARE(known.first().counts, (TDatabaseStatistics{102, 1329, 223605, 249, 154}));
        QCOMPARE(known.last().version, QStringLiteral("196.26"));
        QCOMPARE(known.last().counts, (TDatabaseStatistics{119, 1701, 266327, 290, 201}));
        QCOMPARE(StructureVersionOf(QStringLiteral("1.0.0.196.26")), QStringLiteral("196.26"));
    }

    void versionAtLeast_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("atLeast");
        QTest::newRow("equal") << "1.0.0.196.26" << 196 << 26 << true;
        QTest::newRow("newer major") << "1.0.0.197.1" << 196 << 26 << true;
        QTest::newRow("older minor") << "1.0.0.196.25" << 196 << 26 << false;
        QTest::newRow("newer minor") << "1.0.0.196.100" << 196 << 26 << true;
        QTest::newRow("four numbers") << "1.0.0.196" << 0 << 0 << false;
        QTest::newRow("empty") << "" << 0 << 0 << false;
    }
    void versionAtLeast() {
        QFETCH(QString, version);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, atLeast);
        QCOMPARE(VersionTextAtLeast(version, major, minor), atLeast);
    }

    void discrepancyTexts() {
        const TDatabaseStatistics expected{119, 1701, 266327, 290, 201};
        TDatabaseStatistics actual = expected;
        QVERIFY(DescribeStructureDiscrepancy(actual, expected, {}).message.isEmpty());
        actual.triggers = 200;
        const TStructureDiscrepancy one =
            DescribeStructureDiscrepancy(actual, expected, {"+380 44 000 00 00", "support@example.org", ""});
        QCOMPARE(one.message, QStringLiteral("В базі даних знайдені деякі невідповідності:\r\nкількість тригерів. \r\n"
                                             "Будь ласка зв'яжіться з розробниками програми: \r\n+380 44 000 00 00\r\n"
                                             "support@example.org"));
        QCOMPARE(one.logText,
                 QStringLiteral("В базі даних знайдені деякі невідповідності:\r\nкількість тригерів = 200. "));
        actual.tables = 118;
        actual.columnsLength = 1;
        const TStructureDiscrepancy three = DescribeStructureDiscrepancy(actual, expected, {});
        QVERIFY(three.message.startsWith(
            QStringLiteral("В базі даних знайдені деякі невідповідності:\r\nкількість таблиць, розмір полів, "
                           "кількість тригерів. \r\n")));
        QCOMPARE(three.logText, QStringLiteral("В базі даних знайдені деякі невідповідності:\r\nкількість таблиць = "
                                               "118\r\nрозмір полів = 1\r\nкількість тригерів = 200. "));
    }

    void checkStructure() {
        // Our release is newer than every listed version: nothing is compared.
        QCOMPARE(ReadGdbVersion(), QStringLiteral("1.0.0.198.2"));
        QVERIFY(GdbVersionAtLeast(196, 26));
        QVERIFY(GdbVersionAtLeast(198, 2));
        QVERIFY(!GdbVersionAtLeast(198, 3));
        QCOMPARE(CheckDatabaseStructure(true), TStructureCheckResult::scUnknownVersion);
        QVERIFY(m_messages.isEmpty());

        // A database stamped 196.26 whose counts match its row.
        test::ExecuteStatementsCommitted(*m_db, {QStringLiteral("update PRG_TUNING set GDB_VER = '1.0.0.196.26'")});
        TDatabaseStatistics counts;
        QVERIFY(GetDatabaseStatistics(counts));
        IniFile keyReg(workFilePath(QStringLiteral("KeyReg.ini")));
        QVERIFY(keyReg.writeString(QStringLiteral("TPrgTuning"), QStringLiteral("SHW_COUNT_TRG_ItemIndex"),
                                   QStringLiteral("1")));
        QCOMPARE(CheckDatabaseStructure(true, {{QStringLiteral("196.26"), counts}}),
                 TStructureCheckResult::scMatches);
        QCOMPARE(keyReg.readString(QStringLiteral("TPrgTuning"), QStringLiteral("SHW_COUNT_TRG_ItemIndex")),
                 QStringLiteral("0"));
        QVERIFY(m_messages.isEmpty());

        // One trigger missing: only the triggers are named, and the log has the actual count.
        TDatabaseStatistics oneMore = counts;
        ++oneMore.triggers;
        QCOMPARE(CheckDatabaseStructure(false, {{QStringLiteral("196.26"), oneMore}}),
                 TStructureCheckResult::scDiffers);
        QVERIFY(m_messages.isEmpty()); // not asked to report
        QCOMPARE(CheckDatabaseStructure(true, {{QStringLiteral("196.26"), oneMore}}), TStructureCheckResult::scDiffers);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().kind, TMsgDlgType::mtInformation);
        QVERIFY(m_messages.first().text.contains(QStringLiteral("\r\nкількість тригерів. \r\n")));
        QVERIFY(!m_messages.first().text.contains(QStringLiteral("таблиць")));
        QVERIFY(readLog().contains(QStringLiteral("кількість тригерів = %1. ").arg(counts.triggers)));

        // The built-in row of 196.26 describes another database than ours.
        m_messages.clear();
        QCOMPARE(CheckDatabaseStructure(true), TStructureCheckResult::scDiffers);
        QCOMPARE(m_messages.size(), 1);

        test::ExecuteStatementsCommitted(*m_db, {QStringLiteral("update PRG_TUNING set GDB_VER = '1.0.0.196.27'")});
        m_messages.clear();
        QCOMPARE(CheckDatabaseStructure(true), TStructureCheckResult::scUnknownVersion);
        QVERIFY(m_messages.isEmpty());
        QVERIFY(GdbVersionAtLeast(196, 26));
        QVERIFY(!GdbVersionAtLeast(196, 28));
        test::ExecuteStatementsCommitted(*m_db, {QStringLiteral("update PRG_TUNING set GDB_VER = '1.0.0.197.0'")});
    }
};

VC_TEST_GUILESS_MAIN(TstMetadata)
#include "tst_metadata.moc"

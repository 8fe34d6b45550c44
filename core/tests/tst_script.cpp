#include "core/tests/support/TestMain.h"
#include "core/db/Cp1251.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Script.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"

#include <QTest>

using namespace vc::db;

class TstScript : public QObject {
    Q_OBJECT

    static int count(Database& db, const QString& sql) {
        Transaction tr(db, TransactionParams::readOnly());
        Query q(db, tr);
        q.prepare(sql);
        return q.scalar().toInt();
    }

    // A script over a brand-new scratch database, run in a transaction of its own.
    struct ScratchScript {
        explicit ScratchScript(const QString& text) { script.setText(text); }
        vc::test::ScratchDatabase scratch;
        Database db{scratch.params()};
        Transaction tr{(db.attach(), db)};
        Script script{db, tr};
    };

private slots:
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("two") << "create table a (x int)#\ninsert into a values (1)#"
                             << QStringList{"create table a (x int)", "insert into a values (1)"} << QList<int>{1, 2};
        QTest::newRow("comments and blanks") << "-- head\n\n/* block\n comment */\nselect 1 from rdb$database#\n-- tail\n"
                                             << QStringList{"select 1 from rdb$database"} << QList<int>{5};
        QTest::newRow("terminator in literal") << "insert into a values ('#1 it''s')#"
                                               << QStringList{"insert into a values ('#1 it''s')"} << QList<int>{1};
        QTest::newRow("psql body") << "\ncreate procedure p returns (r int) as\nbegin\n  r = 1;\n  suspend;\nend#"
                                   << QStringList{"create procedure p returns (r int) as\nbegin\n  r = 1;\n  suspend;\nend"}
                                   << QList<int>{2};
        QTest::newRow("no final terminator") << "commit" << QStringList{"commit"} << QList<int>{1};
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(QStringList, statements);
        QFETCH(QList<int>, lines);
        const QList<ScriptStatement> got = Script::parse(text, QStringLiteral("#"));
        QStringList texts;
        QList<int> gotLines;
        for (const ScriptStatement& s : got) {
            texts << s.text;
            gotLines << s.line;
        }
        QCOMPARE(texts, statements);
        QCOMPARE(gotLines, lines);
    }

    void decodeFile() {
        // Windows-1251 without a mark; UTF-8 with one; a dictionary-version first line is dropped.
        QCOMPARE(Script::decodeFile(toCp1251(u"select 'Ґанок' from t#")), QStringLiteral("select 'Ґанок' from t#"));
        QCOMPARE(Script::decodeFile(QByteArray("\xEF\xBB\xBF") + QStringLiteral("select 'Їжак'#").toUtf8()),
                 QStringLiteral("select 'Їжак'#"));
        QCOMPARE(Script::decodeFile("-- DIC_VERSION 12\nselect 1#"), QStringLiteral("select 1#"));
        QCOMPARE(Script::decodeFile("-- DIC_VERSION 12"), QStringLiteral("-- DIC_VERSION 12"));
    }

    // A failing statement stops the script, nothing of its transaction stays, the line is named;
    // what an earlier COMMIT wrote stays.
    void failingStatementStopsAndRollsBack() {
        ScratchScript run(QStringLiteral("create table t (id int not null primary key, n varchar(20))#\n"
                                         "commit#\n"
                                         "insert into t values (1, 'Кам''янка')#\n"
                                         "insert into t values (2, 'b')#\n"
                                         "\n"
                                         "insert into t values (1, 'duplicate')#\n"
                                         "insert into t values (3, 'never')#\n"));
        Database& db = run.db;
        Transaction& tr = run.tr;
        try {
            run.script.execute();
            QFAIL("the script went on past a failing statement");
        } catch (const DbError& e) {
            QCOMPARE(e.line(), 6);
            QVERIFY(e.isUniqueViolation());
            QVERIFY(e.text().contains(QStringLiteral("6")));
        }
        QVERIFY(!tr.isActive());
        QCOMPARE(count(db, QStringLiteral("select count(*) from t")), 0);
    }

    void errorHandlerMayContinue() {
        ScratchScript run(QStringLiteral("create table t (id int not null primary key)#commit#"
                                         "insert into t values (1)#insert into t values (1)#insert into t values (2)#"));
        Database& db = run.db;
        QList<int> failedLines;
        run.script.setErrorHandler([&](const DbError&, const ScriptStatement& st) {
            failedLines << st.line;
            return Script::OnError::Continue;
        });
        run.script.execute();
        QCOMPARE(run.script.errorCount(), 1);
        QCOMPARE(failedLines.size(), 1);
        QCOMPARE(count(db, QStringLiteral("select count(*) from t")), 2);
    }

    void psqlBodiesRunAsWritten() {
        ScratchScript run(QStringLiteral("create procedure twice (x int) returns (r int) as\n"
                                         "begin\n  r = :x * 2;\n  suspend;\nend#\ncommit#"));
        Database& db = run.db;
        run.script.execute();
        Transaction rt(db, TransactionParams::readOnly());
        Query q(db, rt);
        q.prepare(QStringLiteral("select r from twice(:x)"));
        q.setParam(QStringLiteral("x"), 21);
        QCOMPARE(q.scalar().toInt(), 42);
    }
};

VC_TEST_GUILESS_MAIN(TstScript)
#include "tst_script.moc"

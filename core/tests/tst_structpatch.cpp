#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/StatementWatch.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/metadata/StructPatch.h"
#include "core/tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;

namespace {

QVariant scalar(db::Database &d, const QString &sql, const QVariantMap &params = {}) {
    db::Transaction tr(d, db::TransactionParams::readOnly());
    db::Query q(d, tr);
    q.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    return q.scalar();
}

// The first column of every row of `sql`, read in a transaction of its own.
QStringList texts(db::Database &d, const QString &sql, const QVariantMap &params = {}, bool trim = false) {
    db::Transaction tr(d, db::TransactionParams::readOnly());
    return db::SelectTexts(tr, sql, params, trim);
}

// A database of an older program version: the tables the patch works on, without what later
// versions added, and a few rows for the data steps. POSTTRANSFER is already there, but
// POWERADMIN has no right on it; REG_KADR_VIYSK already has RESERVATIONTERM (an earlier partial
// upgrade), REG_KADR_VIDP already has NOTES while REG_KADR_RABOTA has not.
void makeOlderDatabase(db::Database &d) {
    const QString ik = QStringLiteral("DIC_OBLAST_ID INTEGER NOT NULL, GRUPPA INTEGER NOT NULL, "
                                      "TERRITORIY INTEGER NOT NULL, NOM_USTAN INTEGER NOT NULL");
    const QString ikNames = QStringLiteral("DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN");
    test::ExecuteStatementsCommitted(d, {QStringLiteral("CREATE DOMAIN KOD AS INTEGER"), QStringLiteral("CREATE ROLE POWERADMIN")});
    test::ExecuteStatementsCommitted(d, {
               QStringLiteral("CREATE TABLE REG_USTAN (%1, NAZVA VARCHAR(1000), PRIMARY KEY (%2))").arg(ik, ikNames),
               QStringLiteral("CREATE TABLE REG_KADR_PD (%1, REG_KADR_PD_ID INTEGER NOT NULL, FIO VARCHAR(256), "
                              "CONSTRAINT PK_REG_KADR_PD PRIMARY KEY (%2, REG_KADR_PD_ID))")
                   .arg(ik, ikNames),
               QStringLiteral("CREATE TABLE REG_KADR_RABOTA (%1, REG_KADR_PD_ID INTEGER NOT NULL, "
                              "REG_KADR_RABOTA_ID INTEGER NOT NULL, ORG_DIC_OBLAST_ID INTEGER, ORG_GRUPPA INTEGER, "
                              "ORG_TERRITORIY INTEGER, ORG_NOM_USTAN INTEGER, REG_SHTAT_ID INTEGER, "
                              "NAZVA_MED_PRAC VARCHAR(1000), STAN_ZAPISI CHAR(1), "
                              "PRIMARY KEY (%2, REG_KADR_PD_ID, REG_KADR_RABOTA_ID))")
                   .arg(ik, ikNames),
               QStringLiteral("CREATE TABLE REG_KADR_VIDP (%1, REG_KADR_PD_ID INTEGER NOT NULL, "
                              "REG_KADR_VIDP_ID INTEGER NOT NULL, NOTES VARCHAR(512))")
                   .arg(ik),
               QStringLiteral("CREATE TABLE REG_NAKAZ_TXT_P (REG_NAKAZ_TXT_P_ID INTEGER NOT NULL)"),
               QStringLiteral("CREATE TABLE REG_KADR_VIYSK (%1, REG_KADR_PD_ID INTEGER NOT NULL, "
                              "REG_KADR_VIYSK_ID INTEGER NOT NULL, POSV_NOM VARCHAR(40), VIDST_TERMIN VARCHAR(100), "
                              "RESERVATIONTERM VARCHAR(512))")
                   .arg(ik),
               QStringLiteral("CREATE TABLE REG_KADR_KVAL (%1, REG_KADR_PD_ID INTEGER NOT NULL, "
                              "REG_KADR_KVAL_ID INTEGER NOT NULL, CERTIFICATE_NUM_K VARCHAR(20))")
                   .arg(ik),
               QStringLiteral("CREATE TABLE DIC_PODRAZD (%1, DIC_PODRAZD_ID INTEGER NOT NULL)").arg(ik),
               QStringLiteral("CREATE TABLE DIC_PROHODG (DIC_PROHODG_ID INTEGER NOT NULL, NAZVA VARCHAR(100))"),
               QStringLiteral("CREATE TABLE DIC_MED_PRAC (DIC_MED_PRAC_ID INTEGER NOT NULL PRIMARY KEY, "
                              "NAZVA VARCHAR(1000), NAZVA_SHORT VARCHAR(100))"),
               QStringLiteral("CREATE TABLE REG_SHTAT (%1, REG_SHTAT_ID INTEGER NOT NULL, DIC_MED_PRAC_ID INTEGER)")
                   .arg(ik),
               QStringLiteral("CREATE TABLE POSTTRANSFER (%1, REG_KADR_PD_ID KOD NOT NULL, REG_KADR_RABOTA_ID KOD NOT NULL, "
                              "TRANSFER_RABOTA_ID KOD NOT NULL, TRANSFERDATE TIMESTAMP, NAZVA_PODR VARCHAR(1000), "
                              "NAZVA_POS VARCHAR(1000))")
                   .arg(ik),
           });
    test::ExecuteStatementsCommitted(d, {
               QStringLiteral("INSERT INTO REG_USTAN VALUES (1, 2, 3, 4, 'Лікарня')"),
               QStringLiteral("INSERT INTO REG_KADR_PD VALUES (1, 2, 3, 4, 10, 'Мар''яна Коваль')"),
               QStringLiteral("INSERT INTO DIC_MED_PRAC VALUES (4, 'провізори', 'провізори')"),
               QStringLiteral("INSERT INTO DIC_MED_PRAC VALUES (5, 'фармацевти', 'фармацевти')"),
               // Staff rows of the institution 1/2/3/7 that owns the posts.
               QStringLiteral("INSERT INTO REG_SHTAT VALUES (1, 2, 3, 7, 100, 4)"),
               QStringLiteral("INSERT INTO REG_SHTAT VALUES (1, 2, 3, 7, 101, 5)"),
               // Post 1 names type 4 by its old name, post 2 is right already, post 3 has no staff row.
               QStringLiteral("INSERT INTO REG_KADR_RABOTA VALUES (1, 2, 3, 4, 10, 1, 1, 2, 3, 7, 100, 'провізори', '1')"),
               QStringLiteral("INSERT INTO REG_KADR_RABOTA VALUES (1, 2, 3, 4, 10, 2, 1, 2, 3, 7, 101, "
                              "'фармацевти (середня освіта)', '1')"),
               QStringLiteral("INSERT INTO REG_KADR_RABOTA VALUES (1, 2, 3, 4, 10, 3, 1, 2, 3, 7, 999, 'інші', '1')"),
               QStringLiteral("INSERT INTO REG_KADR_VIYSK VALUES (1, 2, 3, 4, 10, 1, 'AB', '2025', 'до 31.12.2025')"),
               QStringLiteral("INSERT INTO REG_KADR_VIYSK VALUES (1, 2, 3, 4, 10, 2, 'CD', '', '')"),
               QStringLiteral("INSERT INTO REG_KADR_VIYSK VALUES (1, 2, 3, 4, 10, 3, 'EF', NULL, NULL)"),
           });
}

struct ColumnInfo {
    bool exists = false;
    int length = 0;
    bool notNull = false;
};

ColumnInfo column(db::Database &d, const QString &table, const QString &name) {
    db::Transaction tr(d, db::TransactionParams::readOnly());
    db::Query q(d, tr);
    q.setSql(QStringLiteral("select coalesce(f.rdb$character_length, f.rdb$field_length), "
                            "coalesce(r.rdb$null_flag, f.rdb$null_flag, 0) from rdb$relation_fields r "
                            "join rdb$fields f on f.rdb$field_name = r.rdb$field_source "
                            "where r.rdb$relation_name = :t and r.rdb$field_name = :c"));
    q.setParam(QStringLiteral("t"), table);
    q.setParam(QStringLiteral("c"), name);
    q.execute();
    if (!q.next())
        return {};
    return {true, q.value(0).toInt(), q.value(1).toInt() == 1};
}

bool adminHasAll(db::Database &d, const QString &table) {
    // ALL is the five privileges select, insert, update, delete and references.
    return scalar(d,
                  QStringLiteral("select count(distinct rdb$privilege) from rdb$user_privileges "
                                 "where rdb$user = 'POWERADMIN' and rdb$relation_name = :t"),
                  {{QStringLiteral("t"), table}})
               .toInt()
           >= 5;
}

// Each post's staff-type name and record state, in post order.
QStringList postNamesAndStates(db::Database& d) {
    return texts(d, QStringLiteral("select nazva_med_prac || '|' || coalesce(stan_zapisi, '-') from reg_kadr_rabota "
                                   "order by reg_kadr_rabota_id"));
}

// Whether the post-name resync's update, on an attachment other than `d`'s, waits for a post
// another user is saving.
bool resyncWaitsForASavedPost(db::Database& d) {
    db::Transaction tr(d, db::TransactionParams::readOnly());
    db::Query q(d, tr);
    q.setSql(QStringLiteral("select count(*) from mon$statements where mon$state = 1 and "
                            "mon$attachment_id <> current_connection and "
                            "mon$sql_text starting with 'update reg_kadr_rabota'"));
    return q.scalar().toInt() == 1;
}

// A scratch database of the older release's structure, attached as `d`.
struct OlderDatabase {
    test::ScratchDatabase scratch;
    db::Database d{scratch.params()};
    OlderDatabase() {
        d.attach();
        makeOlderDatabase(d);
    }
};

} // namespace

class TstStructPatch : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    QList<MessageRequest> m_messages;

    // The older database patched once, shared by the checks of what the patch did.
    std::unique_ptr<test::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
    QStringList m_firstChanges;

    // Another user's attachment to the database, with a transaction to save in.
    struct OtherUser {
        explicit OtherUser(const db::ConnectParams& params) : other(params) {}
        db::Database other;
        db::Transaction saving{(other.attach(), other)};
    };

    // The other user saves the pharmacists' post and does not commit yet; the resync then started
    // waits for that post.
    static void resyncWaitsForThePostSavedElsewhere(const test::ScratchDatabase& scratch, db::Database& d,
                                                    OtherUser& user) {
        db::Database& other = user.other;
        db::Transaction& saving = user.saving;
        saving.start();
        db::Query u(other, saving);
        u.setSql(QStringLiteral("update reg_kadr_rabota set stan_zapisi = '7' where nazva_med_prac = 'провізори'"));
        u.execute();
        QCOMPARE(u.rowsAffected(), quint64(1));
        StartPostStaffTypeResync(scratch.params());
        QTRY_VERIFY_WITH_TIMEOUT(resyncWaitsForASavedPost(d), 20000);
    }

private slots:
    void initTestCase() {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("VELLUMCARE_HOME", QFile::encodeName(m_home->path()));
        SetMessageHandler([this](const MessageRequest &r) {
            m_messages << r;
            return int(mrOk);
        });
        m_db = test::AttachScratch(m_scratch);
        makeOlderDatabase(*m_db);

        TStructPatch patch(*m_db);
        QVERIFY2(patch.Run(), qPrintable(patch.ErrorText()));
        m_firstChanges = patch.Changes();
        QVERIFY(m_messages.isEmpty());
    }

    void cleanupTestCase() {
        SetMessageHandler({});
        m_db.reset();
    }

    void init() { m_messages.clear(); }

    void tablesCreatedWithRights_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("key");
        const QStringList ik{"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"};
        QTest::newRow("POSTTRANSFER (existed)") << "POSTTRANSFER" << QStringList{};
        QTest::newRow("REG_VACATION_REST") << "REG_VACATION_REST" << QStringList{};
        QTest::newRow("REPORTS") << "REPORTS" << QStringList{};
        QTest::newRow("REG_KADR_VIYSK_CHANGE") << "REG_KADR_VIYSK_CHANGE"
                                               << ik + QStringList{"REG_KADR_PD_ID", "REG_KADR_VIYSK_CHANGE_ID"};
        QTest::newRow("REG_KADR_KVAL_MAPPING") << "REG_KADR_KVAL_MAPPING" << QStringList{};
        QTest::newRow("USR$USERS") << "USR$USERS" << QStringList{"LOGIN"};
    }
    void tablesCreatedWithRights() {
        QFETCH(QString, table);
        QFETCH(QStringList, key);
        TStructPatch patch(*m_db);
        QVERIFY(patch.TableExists(table));
        QVERIFY(adminHasAll(*m_db, table));
        if (!key.isEmpty()) {
            const QStringList found =
                texts(*m_db,
                      QStringLiteral("select s.rdb$field_name from rdb$relation_constraints c join rdb$index_segments s "
                                     "on s.rdb$index_name = c.rdb$index_name where c.rdb$relation_name = :t and "
                                     "c.rdb$constraint_type = 'PRIMARY KEY' order by s.rdb$field_position"),
                      {{QStringLiteral("t"), table}}, true);
            QCOMPARE(found, key);
        }
    }

    // The existing POSTTRANSFER got its grant and nothing else; the tables that were missing
    // were created.
    void whatTheFirstRunDid() {
        QVERIFY(m_firstChanges.contains(QStringLiteral("GRANT ALL ON POSTTRANSFER TO POWERADMIN")));
        for (const QString &c : m_firstChanges)
            QVERIFY2(!c.startsWith(QStringLiteral("CREATE TABLE POSTTRANSFER")), qPrintable(c));
        QVERIFY(m_firstChanges.filter(QStringLiteral("CREATE TABLE REG_VACATION_REST")).size() == 1);
        // RESERVATIONTERM was there: its step added only the missing columns.
        QVERIFY(m_firstChanges.filter(QStringLiteral("ADD RESERVATIONTERM")).isEmpty());
        QVERIFY(m_firstChanges.filter(QStringLiteral("ADD DOCDATE")).size() == 1);
    }

    void columnsAdded_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("notNull");
        QTest::newRow("vacation post key") << "REG_KADR_VIDP" << "REG_KEY_RABOTA_ID" << 4 << false;
        QTest::newRow("merged item") << "REG_NAKAZ_TXT_P" << "MERGED_P_ID" << 4 << false;
        QTest::newRow("added days") << "REG_KADR_VIDP" << "ADDDAYS" << 4 << false;
        QTest::newRow("taken days") << "REG_KADR_VIDP" << "SUBDAYS" << 4 << false;
        QTest::newRow("web site") << "REG_USTAN" << "WEBSITE" << 1000 << false;
        QTest::newRow("message date") << "REG_KADR_VIYSK" << "MESSAGE_DATE" << 8 << false;
        QTest::newRow("message number") << "REG_KADR_VIYSK" << "MESSAGE_NUMBER" << 128 << false;
        QTest::newRow("document issued") << "REG_KADR_VIYSK" << "DOCISSUED" << 1024 << false;
        QTest::newRow("delay reason") << "REG_KADR_VIYSK" << "DELAYREASON" << 512 << false;
        QTest::newRow("mobilisation number") << "REG_KADR_VIYSK" << "MPNUMBER" << 64 << false;
        QTest::newRow("passed service") << "REG_KADR_VIYSK" << "PASSERVICE" << 3 << false;
        QTest::newRow("call-up time") << "REG_KADR_VIYSK" << "VODTIME" << 4 << false;
        QTest::newRow("reservation") << "REG_KADR_VIYSK" << "RESERVATION" << 2 << true;
        QTest::newRow("medical level") << "DIC_PODRAZD" << "MED_LEVEL" << 12 << false;
        QTest::newRow("after education") << "REG_KADR_PD" << "AFTEREDU" << 2 << false;
        QTest::newRow("training code") << "DIC_PROHODG" << "CODE" << 4 << false;
        QTest::newRow("separate") << "DIC_PODRAZD" << "SEPARATE" << 2 << true;
        QTest::newRow("post notes") << "REG_KADR_RABOTA" << "NOTES" << 512 << false;
        QTest::newRow("vacation notes (existed)") << "REG_KADR_VIDP" << "NOTES" << 512 << false;
    }
    void columnsAdded() {
        QFETCH(QString, table);
        QFETCH(QString, name);
        QFETCH(int, length);
        QFETCH(bool, notNull);
        const ColumnInfo c = column(*m_db, table, name);
        QVERIFY(c.exists);
        QCOMPARE(c.length, length);
        QCOMPARE(c.notNull, notNull);
    }

    // Narrow columns are widened; a column that is wide enough keeps its width.
    void widths_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("length");
        QTest::newRow("certificate 20 -> 32") << "REG_KADR_KVAL" << "CERTIFICATE_NUM_K" << 32;
        QTest::newRow("term 100 -> 128") << "REG_KADR_VIYSK" << "VIDST_TERMIN" << 128;
        QTest::newRow("number 40 stays") << "REG_KADR_VIYSK" << "POSV_NOM" << 40;
    }
    void widths() {
        QFETCH(QString, table);
        QFETCH(QString, name);
        QFETCH(int, length);
        QCOMPARE(column(*m_db, table, name).length, length);
        QCOMPARE(TStructPatch(*m_db).TextColumnLength(table, name), length);
    }

    void textColumnLength() {
        TStructPatch patch(*m_db);
        QCOMPARE(patch.TextColumnLength(QStringLiteral("REG_KADR_VIYSK"), QStringLiteral("NO_SUCH_COLUMN")), 0);
        QCOMPARE(patch.TextColumnLength(QStringLiteral("REG_KADR_VIYSK"), QStringLiteral("REG_KADR_VIYSK_ID")), 0);
        QCOMPARE(patch.TextColumnLength(QStringLiteral("reg_kadr_viysk"), QStringLiteral("posv_nom")), 40);
    }

    void reservationFilled() {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        db::Query q(*m_db, tr);
        q.setSql(QStringLiteral("select reservation from reg_kadr_viysk order by reg_kadr_viysk_id"));
        q.execute();
        QList<int> values;
        while (q.next())
            values << q.value(0).toInt();
        QCOMPARE(values, (QList<int>{1, 0, 0}));
    }

    // The worker's mapping rows go with the worker (its key columns cannot be set to null).
    void mappingFollowsTheWorker() {
        QCOMPARE(scalar(*m_db, QStringLiteral("select trim(rdb$delete_rule) || '/' || trim(rdb$update_rule) "
                                              "from rdb$ref_constraints where rdb$constraint_name = "
                                              "'FK_KADR_KVAL_MAPPING'"))
                     .toString(),
                 QStringLiteral("CASCADE/CASCADE"));
        test::ExecuteStatementsCommitted(*m_db, {QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                                                "reg_kadr_pd_id, fio) values (1, 2, 3, 4, 11, 'Тест')"),
                                                 QStringLiteral("insert into reg_kadr_kval_mapping values (1, 2, 3, 4, 11, 'Тест', null)")});
        test::ExecuteStatementsCommitted(*m_db, {QStringLiteral("delete from reg_kadr_pd where reg_kadr_pd_id = 11")});
        QCOMPARE(scalar(*m_db, QStringLiteral("select count(*) from reg_kadr_kval_mapping")).toInt(), 0);
    }

    void staffTypeNames() {
        QCOMPARE(scalar(*m_db, QStringLiteral("select nazva || '|' || nazva_short from dic_med_prac where "
                                              "dic_med_prac_id = 4"))
                     .toString(),
                 QStringLiteral("фармацевти|фармацевти"));
        QCOMPARE(scalar(*m_db, QStringLiteral("select nazva || '|' || nazva_short from dic_med_prac where "
                                              "dic_med_prac_id = 5"))
                     .toString(),
                 QStringLiteral("фармацевти (середня освіта)|фармацевти (сер.осв.)"));
        const QStringList names = texts(*m_db, QStringLiteral("select nazva_med_prac from reg_kadr_rabota order by reg_kadr_rabota_id"));
        // Post 1 follows its staff row's type; post 3 has no staff row and stays as it was.
        QCOMPARE(names, (QStringList{"фармацевти", "фармацевти (середня освіта)", "інші"}));
    }

    // The resync after the main window is shown runs on its own attachment and thread: the
    // caller's connection answers while the resync waits for a post another user is saving, and
    // once that user commits, the names are brought in line and the user's change is kept.
    void postNamesResyncOnItsOwnThread() {
        OlderDatabase older;
        db::Database& d = older.d;
        test::ScratchDatabase& scratch = older.scratch;
        const auto rows = [&d] { return postNamesAndStates(d); };
        TStructPatch patch(d);
        QVERIFY2(patch.Run(false), qPrintable(patch.ErrorText()));
        const QStringList before = rows();
        QCOMPARE(before.size(), 3);
        QVERIFY(before.at(0).startsWith(QStringLiteral("провізори|")));
        // The resync's update waits for the post being saved; meanwhile this connection answers.
        OtherUser user(scratch.params());
        resyncWaitsForThePostSavedElsewhere(scratch, d, user);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(rows(), before);
        user.saving.commit();
        WaitPostStaffTypeResync();
        const QStringList after = rows();
        QCOMPARE(after.at(0), QStringLiteral("фармацевти|7"));
        QCOMPARE(after.mid(1), before.mid(1));
        user.other.detach();
    }

    // The program's close breaks off a resync that waits for a post another user is saving: the
    // stop returns at once, the resync's wait is cancelled (its log says so, not a lock time-out)
    // and its writing rolled back; the other user's save goes through, and a later resync brings
    // the name in line.
    void postNamesResyncBrokenOffAtTheClose() {
        OlderDatabase older;
        db::Database& d = older.d;
        test::ScratchDatabase& scratch = older.scratch;
        TStructPatch patch(d);
        QVERIFY2(patch.Run(false), qPrintable(patch.ErrorText()));
        const auto names = [&d] { return postNamesAndStates(d); };
        const QStringList before = names();
        QVERIFY(before.at(0).startsWith(QStringLiteral("провізори|")));
        const auto logText = [this] {
            QFile log(QDir(m_home->path()).filePath(QStringLiteral("vellumcare.log")));
            return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        };
        const qsizetype logged = logText().size();
        OtherUser user(scratch.params());
        resyncWaitsForThePostSavedElsewhere(scratch, d, user);
        if (QTest::currentTestFailed())
            return;
        StopPostStaffTypeResync();
        QTRY_VERIFY_WITH_TIMEOUT(logText().mid(logged).contains(QStringLiteral("звірку назв посад перервано виходом з програми")), 20000);
        WaitPostStaffTypeResync();
        QVERIFY2(!logText().mid(logged).contains(QStringLiteral("lock time-out")), qPrintable(logText().mid(logged)));
        user.saving.commit();
        QStringList expected = before;
        expected[0] = QStringLiteral("провізори|7");
        QCOMPARE(names(), expected);
        // no attachment of the resync left behind
        QCOMPARE(scalar(d, QStringLiteral("select count(*) from mon$attachments where mon$attachment_id <> current_connection and "
                                          "mon$system_flag = 0"))
                     .toInt(),
                 1);
        user.other.detach();
        StartPostStaffTypeResync(scratch.params());
        WaitPostStaffTypeResync();
        QCOMPARE(names().at(0), QStringLiteral("фармацевти|7"));
    }

    // The log-on leaves the resync of the posts' names for after the main window is shown: the
    // run without it leaves the names as they are, the later call brings them in line.
    void postNamesResyncedLater() {
        OlderDatabase older;
        db::Database& d = older.d;
        auto names = [&d] {
            return texts(d, QStringLiteral("select nazva_med_prac from reg_kadr_rabota order by reg_kadr_rabota_id"));
        };
        // Whether a post's name is missing from the dictionary, looked up post by post.
        auto missing = [&d] {
            return scalar(d, QStringLiteral("select count(*) from reg_kadr_rabota r where r.nazva_med_prac is not null "
                                            "and not exists (select 1 from dic_med_prac m where m.nazva = r.nazva_med_prac)"))
                       .toInt() > 0;
        };
        TStructPatch patch(d);
        QVERIFY2(patch.Run(false), qPrintable(patch.ErrorText()));
        QCOMPARE(names(), (QStringList{"провізори", "фармацевти (середня освіта)", "інші"}));
        QVERIFY(missing());
        QVERIFY(patch.PostStaffTypeNamesOutdated());
        QVERIFY(patch.ResyncPostStaffTypeNames());
        QCOMPARE(names(), (QStringList{"фармацевти", "фармацевти (середня освіта)", "інші"}));
        QCOMPARE(patch.PostStaffTypeNamesOutdated(), missing());
        // Every post under a dictionary name with an apostrophe: nothing to resync; one post under a
        // name the dictionary lacks: outdated.
        const QVariantMap name{{"n", QStringLiteral("м'які фармацевти")}};
        test::ExecuteCommitted(d, QStringLiteral("update dic_med_prac set nazva = :n where dic_med_prac_id = "
                                                 "(select min(dic_med_prac_id) from dic_med_prac)"), name);
        test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_rabota set nazva_med_prac = :n"), name);
        QVERIFY(!missing());
        QVERIFY(!patch.PostStaffTypeNamesOutdated());
        test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_rabota set nazva_med_prac = 'м''які' where "
                                                 "reg_kadr_rabota_id = (select max(reg_kadr_rabota_id) from reg_kadr_rabota)"));
        QVERIFY(missing());
        QVERIFY(patch.PostStaffTypeNamesOutdated());
    }

    // The start's look at the posts' names reads the posts through the index on their names, never
    // the whole table: every statement of the look that reads the posts is planned without a
    // natural read of them, on an older database the patch gave the index and on a new one. A
    // name outside the dictionary is still found (the cases above and below).
    void postNamesCheckReadsByTheIndex_data() {
        QTest::addColumn<bool>("older");
        QTest::newRow("older database after the patch") << true;
        QTest::newRow("new database") << false;
    }
    void postNamesCheckReadsByTheIndex() {
        QFETCH(bool, older);
        test::ScratchDatabase scratch;
        test::SchemaDatabase schema;
        db::Database d(older ? scratch.params() : schema.params());
        d.attach();
        if (older) {
            makeOlderDatabase(d);
            TStructPatch patch(d);
            QVERIFY2(patch.Run(false), qPrintable(patch.ErrorText()));
        }
        QVERIFY(scalar(d, QStringLiteral("select count(*) from dic_med_prac where nazva is not null")).toInt() > 0);
        QStringList ran;
        db::SetStatementWatcher([&](const db::Database &, const QString &sql, const QList<QVariant> &) { ran << sql; });
        TStructPatch patch(d);
        const bool outdated = patch.PostStaffTypeNamesOutdated();
        db::SetStatementWatcher({});
        QCOMPARE(outdated, older); // the older database's posts still name "провізори"
        static const QRegularExpression readsPosts(QStringLiteral("\\bfrom\\s+reg_kadr_rabota\\s+(\\w+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
        int reads = 0;
        for (const QString &sql : std::as_const(ran)) {
            const QRegularExpressionMatch m = readsPosts.match(sql);
            if (!m.hasMatch())
                continue;
            ++reads;
            db::Transaction tr(d, db::TransactionParams::readOnly());
            db::Query q(d, tr);
            q.setSql(sql);
            const QString plan = q.plan().toUpper();
            QVERIFY2(!plan.contains(m.captured(1).toUpper() + QStringLiteral(" NATURAL")), qPrintable(plan + QStringLiteral(": ") + sql));
            QVERIFY2(plan.contains(QStringLiteral("IX_REG_KADR_RABOTA_MED_PRAC")), qPrintable(plan));
        }
        QVERIFY(reads > 0);
    }

    // The resync gives each post exactly what the plain comparison of every post with its staff
    // row finds: the posts whose name differs from the name of their staff row's type, and no
    // other. The posts of the table below are checked against that comparison, run before the
    // resync, and against the names expected.
    void postNamesAsTheFullComparisonFinds() {
        OlderDatabase older;
        db::Database& d = older.d;
        test::ExecuteStatementsCommitted(d, {QStringLiteral("INSERT INTO DIC_MED_PRAC VALUES (6, 'лікарі', 'лікарі')"),
                                             QStringLiteral("INSERT INTO DIC_MED_PRAC VALUES (7, NULL, NULL)"),
                                             // a staff row of the same id in another institution, of another type
                                             QStringLiteral("INSERT INTO REG_SHTAT VALUES (1, 2, 3, 8, 100, 6)"),
                                             QStringLiteral("INSERT INTO REG_SHTAT VALUES (1, 2, 3, 7, 102, NULL)"),
                                             QStringLiteral("INSERT INTO REG_SHTAT VALUES (1, 2, 3, 7, 103, 7)"),
                                             QStringLiteral("INSERT INTO REG_SHTAT VALUES (1, 2, 3, 7, 104, 6)")});
        struct Case {
            int post;
            const char *org;   // the staff row's institution "1/2/3/7", or empty
            int staffRow;      // 0: none
            const char *name;  // nullptr: null
            const char *after; // nullptr: null
        };
        const Case cases[] = {
            {4, "1/2/3/8", 100, "провізори", "лікарі"},              // the other institution's row of that id
            {5, "1/2/3/7", 104, nullptr, nullptr},                    // no name: not compared
            {6, "1/2/3/7", 102, "лікарі", "лікарі"},                  // a staff row without a type
            {7, "1/2/3/7", 103, "лікарі", "лікарі"},                  // a type without a name
            {8, "", 0, "лікарі", "лікарі"},                           // no staff row at all
            {9, "1/2/3/7", 104, "лікарі  ", "лікарі  "},              // the same name with trailing blanks
            {10, "1/2/3/7", 104, "Лікарі", "лікарі"},                 // letter case differs
            {11, "1/2/3/7", 101, "провізори", "фармацевти (середня освіта)"},
        };
        for (const Case &c : cases) {
            db::Transaction tr(d);
            tr.start();
            db::Query q(d, tr);
            q.prepare(QStringLiteral("INSERT INTO REG_KADR_RABOTA VALUES (1, 2, 3, 4, 10, :post, :r, :g, :t, :u, "
                                     ":staff, :name, '1')"));
            const QStringList org = QString::fromLatin1(c.org).split(QLatin1Char('/'), Qt::SkipEmptyParts);
            const QStringList params{"r", "g", "t", "u"};
            for (int i = 0; i < 4; ++i)
                q.setParam(params[i], org.isEmpty() ? QVariant() : QVariant(org[i].toInt()));
            q.setParam(QStringLiteral("post"), c.post);
            q.setParam(QStringLiteral("staff"), c.staffRow ? QVariant(c.staffRow) : QVariant());
            q.setParam(QStringLiteral("name"), c.name ? QVariant(QString::fromUtf8(c.name)) : QVariant());
            q.execute();
            tr.commit();
        }
        auto names = [&d] {
            db::Transaction tr(d, db::TransactionParams::readOnly());
            db::Query q(d, tr);
            q.setSql(QStringLiteral("select reg_kadr_rabota_id, nazva_med_prac from reg_kadr_rabota order by 1"));
            q.execute();
            QMap<int, QVariant> out;
            while (q.next())
                out.insert(q.value(0).toInt(), q.value(1));
            return out;
        };
        // The steps before the resync rename two staff types; then the comparison of every post
        // with its staff row tells what the resync has to write.
        TStructPatch patch(d);
        QVERIFY2(patch.Run(false), qPrintable(patch.ErrorText()));
        QMap<int, QVariant> expected = names();
        {
            db::Transaction tr(d, db::TransactionParams::readOnly());
            db::Query q(d, tr);
            q.setSql(QStringLiteral(
                "select r.reg_kadr_rabota_id, m.nazva from reg_kadr_rabota r left join reg_shtat s on "
                "(r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa and r.org_territoriy = "
                "s.territoriy and r.org_nom_ustan = s.nom_ustan and r.reg_shtat_id = s.reg_shtat_id) left join "
                "dic_med_prac m on (m.dic_med_prac_id = s.dic_med_prac_id) where r.nazva_med_prac <> m.nazva"));
            q.execute();
            while (q.next())
                expected.insert(q.value(0).toInt(), q.value(1));
        }
        QVERIFY(patch.ResyncPostStaffTypeNames());
        const QMap<int, QVariant> after = names();
        QCOMPARE(after.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(after.value(it.key()).isNull() == it.value().isNull() &&
                         after.value(it.key()).toString() == it.value().toString(),
                     qPrintable(QStringLiteral("post %1: %2").arg(it.key()).arg(after.value(it.key()).toString())));
        for (const Case &c : cases) {
            const QVariant v = after.value(c.post);
            QVERIFY2(c.after ? v.toString() == QString::fromUtf8(c.after) : v.isNull(), qPrintable(QString::number(c.post)));
        }
        // the first posts of the older database as before
        QCOMPARE(after.value(1).toString(), QStringLiteral("фармацевти"));
        QCOMPARE(after.value(3).toString(), QStringLiteral("інші"));
        // nothing differs any more: a second resync changes nothing
        TStructPatch again(d);
        QVERIFY(again.ResyncPostStaffTypeNames());
        QCOMPARE(again.Changes(), QStringList{});
        QCOMPARE(names(), after);
    }

    // The index on a post's pay rows is made on a database that has the table without it.
    void payRowsIndexMade() {
        OlderDatabase older;
        db::Database& d = older.d;
        test::ExecuteStatementsCommitted(d, {QStringLiteral("CREATE TABLE REG_KADR_OPL (DIC_OBLAST_ID INTEGER, ORG_DIC_OBLAST_ID INTEGER, "
                                                            "ORG_GRUPPA INTEGER, ORG_TERRITORIY INTEGER, ORG_NOM_USTAN INTEGER, "
                                                            "ORG_REG_KADR_PD_ID INTEGER, REG_KADR_RABOTA_ID INTEGER)")});
        TStructPatch patch(d);
        QVERIFY2(patch.Run(), qPrintable(patch.ErrorText()));
        QCOMPARE(scalar(d, QStringLiteral("select count(*) from rdb$index_segments where rdb$index_name = "
                                          "'IX_REG_KADR_OPL_POST'"))
                     .toInt(),
                 6);
        TStructPatch again(d);
        QVERIFY(again.Run());
        QVERIFY(again.Changes().filter(QStringLiteral("IX_REG_KADR_OPL_POST")).isEmpty());
    }

    // A new database has every index of the patch from its creation scripts, under the patch's
    // names and on the patch's columns. One made without them (the indexes dropped) gets them
    // from the patch, once; an index on the same columns under another name counts as there.
    void indexesMadeOnceWhereMissing() {
        auto segments = [](db::Database &d, const QString &index) {
            return texts(d,
                         QStringLiteral("select trim(rdb$field_name) from rdb$index_segments where rdb$index_name = :n "
                                        "order by rdb$field_position"),
                         {{QStringLiteral("n"), index}});
        };
        test::SchemaDatabase schema;
        db::Database d(schema.params());
        d.attach();
        const std::vector<TStructPatch::Index> &indexes = TStructPatch::Indexes();
        QCOMPARE(int(indexes.size()), 14);
        QStringList drops;
        for (const TStructPatch::Index &ix : indexes) {
            QCOMPARE(segments(d, ix.name), ix.columns);
            drops << QStringLiteral("DROP INDEX ") + ix.name;
        }
        test::ExecuteStatementsCommitted(d, drops);
        // the pay rows of a post already indexed under a name of the office's own
        const TStructPatch::Index &payRows = indexes[1];
        QCOMPARE(payRows.name, QStringLiteral("IX_REG_KADR_OPL_POST"));
        test::ExecuteStatementsCommitted(d, {QStringLiteral("CREATE INDEX OWN_OPL_POST ON REG_KADR_OPL (%1)").arg(payRows.columns.join(u','))});

        TStructPatch patch(d);
        QVERIFY2(patch.Run(false), qPrintable(patch.ErrorText()));
        QStringList made = patch.Changes().filter(QStringLiteral("CREATE INDEX"));
        QCOMPARE(made.size(), int(indexes.size()) - 1);
        for (const TStructPatch::Index &ix : indexes) {
            if (ix.name == payRows.name) {
                QCOMPARE(segments(d, ix.name), QStringList());
                continue;
            }
            QCOMPARE(segments(d, ix.name), ix.columns);
            QCOMPARE(made.filter(QStringLiteral("CREATE INDEX %1 ON %2 ").arg(ix.name, ix.table)).size(), 1);
        }
        TStructPatch again(d);
        QVERIFY(again.Run(false));
        QCOMPARE(again.Changes(), QStringList{});
        QVERIFY(m_messages.isEmpty());
    }

    // Running again changes nothing.
    void secondRunChangesNothing() {
        TStructPatch patch(*m_db);
        QVERIFY(patch.Run());
        QCOMPARE(patch.Changes(), QStringList{});
        QVERIFY(m_messages.isEmpty());
    }

    // Our schema has everything: the patch only looks.
    void schemaNeedsNothing() {
        test::SchemaDatabase schema;
        db::Database d(schema.params());
        d.attach();
        TStructPatch patch(d);
        QVERIFY2(patch.Run(), qPrintable(patch.ErrorText()));
        QCOMPARE(patch.Changes(), QStringList{});
        QVERIFY(patch.IsExistPostTransferTable());
        QVERIFY(patch.IsExistUsersTable());
    }

    void onlySysdba_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("patches");
        QTest::newRow("SYSDBA") << "SYSDBA" << true;
        QTest::newRow("lower case") << "sysdba" << true;
        QTest::newRow("blanks") << " SYSDBA " << true;
        QTest::newRow("admin role user") << "POWERADMIN" << false;
        QTest::newRow("user") << "IVAN" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlySysdba() {
        QFETCH(QString, user);
        QFETCH(bool, patches);
        QCOMPARE(IsStructPatchUser(user), patches);
    }

    void otherUserChangesNothing() {
        OlderDatabase older;
        db::Database& d = older.d;
        QVERIFY(CheckStructOnLogOn(d, QStringLiteral("IVAN")));
        TStructPatch patch(d);
        QVERIFY(!patch.TableExists(QStringLiteral("REPORTS")));
        QVERIFY(!adminHasAll(d, QStringLiteral("POSTTRANSFER")));
        QVERIFY(IsExistPostTransferTable(d)); // grants on the way
        QVERIFY(adminHasAll(d, QStringLiteral("POSTTRANSFER")));
        QVERIFY(!IsExistUsersTable(d));
    }

    // A step that fails stops the run with its message; the steps before it stay done and the
    // steps after it are not run.
    void failureStopsTheRun() {
        OlderDatabase older;
        db::Database& d = older.d;
        // Step 9 finds its columns; the columns of step 10 no longer fit into a record of the
        // table, so the engine refuses them when the step commits.
        test::ExecuteStatementsCommitted(d, {QStringLiteral("ALTER TABLE REG_KADR_VIYSK ADD MESSAGE_DATE TIMESTAMP"),
                                             QStringLiteral("ALTER TABLE REG_KADR_VIYSK ADD MESSAGE_NUMBER VARCHAR(128)"),
                                             QStringLiteral("ALTER TABLE REG_KADR_VIYSK ADD PAD1 VARCHAR(32000)"),
                                             QStringLiteral("ALTER TABLE REG_KADR_VIYSK ADD PAD2 VARCHAR(32000)")});

        TStructPatch patch(d);
        QVERIFY(!patch.Run());
        QVERIFY(!patch.ErrorText().isEmpty());
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().kind, TMsgDlgType::mtError);
        QCOMPARE(m_messages.first().text, patch.ErrorText());
        // Steps 1 to 9 are committed ...
        QVERIFY(patch.TableExists(QStringLiteral("REPORTS")));
        QVERIFY(patch.ColumnExists(QStringLiteral("REG_USTAN"), QStringLiteral("WEBSITE")));
        // ... steps 10 to 24 are not.
        QVERIFY(!patch.ColumnExists(QStringLiteral("REG_KADR_VIYSK"), QStringLiteral("DOCISSUED")));
        QVERIFY(!patch.ColumnExists(QStringLiteral("REG_KADR_VIYSK"), QStringLiteral("VODTIME")));
        QVERIFY(!patch.TableExists(QStringLiteral("REG_KADR_VIYSK_CHANGE")));
        QVERIFY(!patch.TableExists(QStringLiteral("USR$USERS")));
        QCOMPARE(scalar(d, QStringLiteral("select nazva from dic_med_prac where dic_med_prac_id = 4")).toString(),
                 QStringLiteral("провізори"));
    }
};

VC_TEST_GUILESS_MAIN(TstStructPatch)
#include "tst_structpatch.moc"

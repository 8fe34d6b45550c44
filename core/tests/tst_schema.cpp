#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/settings/ProgramTuning.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/TestPaths.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <memory>

using namespace vc::db;

namespace {

// A column's type as the database has it, in the words of the inventory.
struct ColumnType {
    QString family; // INT, NUMERIC, FLOAT, DATE, TIME, TEXT, BLOB, BOOLEAN
    int length = 0; // characters for text
    int scale = 0;
};

ColumnType parseInventoryType(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^([A-Z ]+?)\\s*(?:\\((\\d+)(?:\\s*,\\s*(\\d+))?\\))?$"));
    const auto m = re.match(t.trimmed().toUpper());
    const QString base = m.captured(1).trimmed();
    ColumnType c;
    if (base == u"SMALLINT" || base == u"INTEGER" || base == u"BIGINT")
        c.family = QStringLiteral("INT");
    else if (base == u"NUMERIC" || base == u"DECIMAL") {
        c.family = m.captured(3).toInt() > 0 ? QStringLiteral("NUMERIC") : QStringLiteral("INT");
        c.scale = m.captured(3).toInt();
    } else if (base == u"DOUBLE" || base == u"FLOAT" || base == u"DOUBLE PRECISION")
        c.family = QStringLiteral("FLOAT");
    else if (base == u"DATE" || base == u"TIMESTAMP")
        c.family = QStringLiteral("DATE");
    else if (base == u"TIME")
        c.family = QStringLiteral("TIME");
    else if (base == u"CHAR" || base == u"VARCHAR") {
        c.family = QStringLiteral("TEXT");
        c.length = m.captured(2).toInt();
    } else if (base == u"BLOB TEXT")
        c.family = QStringLiteral("TEXT");
    else if (base == u"BLOB BINARY" || base == u"BLOB")
        c.family = QStringLiteral("BLOB");
    else if (base == u"BOOLEAN")
        c.family = QStringLiteral("BOOLEAN");
    return c;
}

ColumnType databaseType(int type, int subType, int scale, int charLength) {
    ColumnType c;
    switch (type) {
    case 7:
    case 8:
    case 16:
        c.family = scale < 0 ? QStringLiteral("NUMERIC") : QStringLiteral("INT");
        c.scale = -scale;
        break;
    case 10:
    case 27:
        c.family = QStringLiteral("FLOAT");
        break;
    case 12:
    case 35:
        c.family = QStringLiteral("DATE");
        break;
    case 13:
        c.family = QStringLiteral("TIME");
        break;
    case 14:
    case 37:
        c.family = QStringLiteral("TEXT");
        c.length = charLength;
        break;
    case 261:
        c.family = subType == 1 ? QStringLiteral("TEXT") : QStringLiteral("BLOB");
        c.length = subType == 1 ? 1 << 30 : 0;
        break;
    case 23:
        c.family = QStringLiteral("BOOLEAN");
        break;
    }
    return c;
}

// The database may hold more than the inventory asks (a longer text, more digits after the
// point, a timestamp for a date), never less.
bool compatible(const ColumnType& want, const ColumnType& have) {
    if (want.family == u"NUMERIC")
        return (have.family == u"NUMERIC" && have.scale >= want.scale) || have.family == u"FLOAT";
    if (want.family == u"INT")
        return have.family == u"INT" || (have.family == u"NUMERIC");
    if (want.family == u"TEXT")
        return have.family == u"TEXT" && (want.length == 0 || have.length >= want.length);
    if (want.family == u"FLOAT")
        return have.family == u"FLOAT" || have.family == u"NUMERIC";
    return want.family == have.family;
}

} // namespace

class TstSchema : public QObject {
    Q_OBJECT

    std::unique_ptr<vc::test::SchemaDatabase> m_file;
    std::unique_ptr<Database> m_db;

    int region(Transaction& tr) {
        Query q(*m_db, tr);
        q.prepare(QStringLiteral("select min(dic_oblast_id) from dic_oblast where dic_oblast_id > 0"));
        return q.scalar().toInt();
    }

    // An institution (number 900) with one worker (number 1), audit log off while inserting.
    void insertWorker(Transaction& tr) {
        const int r = region(tr);
        Query off(*m_db, tr);
        off.prepare(QStringLiteral("update prg_tuning2 set is_reg_log = 0"));
        off.execute();
        for (const QString& sql :
             {QStringLiteral("insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (:r, 0, '-')"),
              QStringLiteral("insert into dic_territoriy (dic_oblast_id, dic_gruppa_id, dic_territoriy_id, nazva) "
                             "values (:r, 0, 0, '-')")}) {
            Query q(*m_db, tr);
            q.prepare(sql);
            q.setParam(QStringLiteral("r"), r);
            try {
                q.execute();
            } catch (const DbError& e) {
                if (!e.isUniqueViolation())
                    throw;
            }
        }
        Query ustan(*m_db, tr);
        ustan.prepare(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) "
                                     "values (:r, 0, 0, 900, :n)"));
        ustan.setParam(QStringLiteral("r"), r);
        ustan.setParam(QStringLiteral("n"), QStringLiteral("Кам'янець-Подільська міська лікарня"));
        ustan.execute();
        Query pd(*m_db, tr);
        pd.prepare(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                  "reg_kadr_pd_id, fio, dic_stan_zapisi_id) values (:r, 0, 0, 900, 1, :f, 1)"));
        pd.setParam(QStringLiteral("r"), r);
        pd.setParam(QStringLiteral("f"), QStringLiteral("Мар'яна Кам'янська"));
        pd.execute();
    }

private slots:
    void initTestCase() {
        m_db = vc::test::AttachSchema(m_file);
    }
    void cleanupTestCase() {
        m_db.reset();
        m_file.reset();
    }

    void stampedAtRelease198() {
        Transaction tr(*m_db, TransactionParams::readOnly());
        Query q(*m_db, tr);
        q.prepare(QStringLiteral("select gdb_ver from prg_tuning"));
        q.execute();
        QVERIFY(q.next());
        const QStringList parts = q.asString(QStringLiteral("gdb_ver")).trimmed().split(u'.');
        QVERIFY(parts.size() >= 4);
        QCOMPARE(parts[3], QStringLiteral("198"));
        QVERIFY(!q.next());
        Query q2(*m_db, tr);
        q2.prepare(QStringLiteral("select count(*) from prg_tuning2"));
        QCOMPARE(q2.scalar().toInt(), 1);
    }

    // Every table and column that the program's windows, objects and reports use exists with a
    // type that can hold what they store.
    void everyInventoryColumnExists() {
        QFile f(vc::test::sourceDir() + QStringLiteral("/core/tests/data/schema_inventory.tsv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        Transaction tr(*m_db, TransactionParams::readOnly());
        Query q(*m_db, tr);
        q.prepare(QStringLiteral(
            "select trim(rf.rdb$relation_name), trim(rf.rdb$field_name), f.rdb$field_type, "
            "coalesce(f.rdb$field_sub_type, 0), coalesce(f.rdb$field_scale, 0), "
            "coalesce(f.rdb$character_length, 0) "
            "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
            "where coalesce(rf.rdb$system_flag, 0) = 0"));
        q.execute();
        QHash<QString, ColumnType> have;
        while (q.next())
            have.insert(q.value(0).toString() + u'.' + q.value(1).toString(),
                        databaseType(q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt()));
        QStringList missing, wrong;
        int lines = 0;
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QStringList cols = line.split(u'\t');
            QVERIFY2(cols.size() >= 3, qPrintable(line));
            ++lines;
            const QString key = cols[0].toUpper() + u'.' + cols[1].toUpper();
            const auto it = have.constFind(key);
            if (it == have.cend())
                missing << key;
            else if (!compatible(parseInventoryType(cols[2]), *it))
                wrong << key + QStringLiteral(" (") + cols[2] + u')';
        }
        QVERIFY(lines > 0);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing: ") + missing.join(u' ')));
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("incompatible: ") + wrong.join(u' ')));
    }

    // Every stored procedure runs: with zero, empty and today's-date arguments, selectable ones
    // are read to the end, executable ones executed; nothing is kept.
    void everyProcedureRuns() {
        Transaction tr(*m_db);
        Query list(*m_db, tr);
        list.prepare(QStringLiteral(
            "select trim(p.rdb$procedure_name), coalesce(p.rdb$procedure_type, 1) from rdb$procedures p "
            "where coalesce(p.rdb$system_flag, 0) = 0 and p.rdb$package_name is null order by 1"));
        list.execute();
        QList<QPair<QString, int>> procs;
        while (list.next())
            procs.append({list.value(0).toString(), list.value(1).toInt()});
        list.close();
        QVERIFY(!procs.isEmpty());
        QStringList failed;
        for (const auto& [name, type] : procs) {
            Query params(*m_db, tr);
            params.prepare(QStringLiteral(
                "select f.rdb$field_type from rdb$procedure_parameters pp "
                "join rdb$fields f on f.rdb$field_name = pp.rdb$field_source "
                "where pp.rdb$procedure_name = :p and pp.rdb$parameter_type = 0 order by pp.rdb$parameter_number"));
            params.setParam(QStringLiteral("p"), name);
            params.execute();
            QList<QVariant> args;
            while (params.next()) {
                const int t = params.value(0).toInt();
                if (t == 12 || t == 35)
                    args << QDate::currentDate();
                else if (t == 14 || t == 37 || t == 261)
                    args << QString();
                else
                    args << 0;
            }
            QString placeholders;
            for (int i = 0; i < args.size(); ++i)
                placeholders += (i ? QStringLiteral(", ?") : QStringLiteral("?"));
            const QString call = type == 1
                                     ? QStringLiteral("select * from %1%2").arg(name, args.isEmpty() ? QString() : u'(' + placeholders + u')')
                                     : QStringLiteral("execute procedure %1 %2").arg(name, placeholders);
            try {
                Query q(*m_db, tr);
                q.prepare(call);
                for (int i = 0; i < args.size(); ++i)
                    q.setParam(i, args[i]);
                q.execute();
                while (q.next()) {
                }
            } catch (const DbError& e) {
                // a procedure refusing meaningless arguments with its own exception has run
                if (!e.hasGds(DbError::UserException))
                    failed << name + QStringLiteral(": ") + e.text();
            }
        }
        tr.rollback();
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u'\n')));
    }

    // Deleting a worker card takes its sub-register rows along; a dictionary row still in use
    // cannot be deleted.
    void foreignKeysCascadeAndRestrict() {
        Transaction tr(*m_db);
        insertWorker(tr);
        Query obraz(*m_db, tr);
        obraz.prepare(QStringLiteral("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                     "reg_kadr_pd_id, reg_kadr_obraz_id) values (:r, 0, 0, 900, 1, 1)"));
        obraz.setParam(QStringLiteral("r"), region(tr));
        obraz.execute();
        try {
            Query del(*m_db, tr);
            del.prepare(QStringLiteral("delete from dic_stan_zapisi where dic_stan_zapisi_id = 1"));
            del.execute();
            QFAIL("a record status still used by a worker was deleted");
        } catch (const DbError& e) {
            QVERIFY(e.isForeignKeyViolation());
        }
        Query del(*m_db, tr);
        del.prepare(QStringLiteral("delete from reg_kadr_pd where nom_ustan = 900 and reg_kadr_pd_id = 1"));
        del.execute();
        QCOMPARE(del.rowsAffected(), quint64(1));
        Query left(*m_db, tr);
        left.prepare(QStringLiteral("select count(*) from reg_kadr_obraz where nom_ustan = 900"));
        QCOMPARE(left.scalar().toInt(), 0);
        tr.rollback();
    }

    // With the audit log on, changing a worker writes one log row naming the user, the table
    // and the key; with it off, none.
    void auditLogFollowsTheSwitch_data() {
        QTest::addColumn<int>("switchValue");
        QTest::addColumn<int>("rows");
        QTest::newRow("on") << 1 << 1;
        QTest::newRow("off") << 0 << 0;
    }
    void auditLogFollowsTheSwitch() {
        QFETCH(int, switchValue);
        QFETCH(int, rows);
        Transaction tr(*m_db);
        insertWorker(tr);
        Query sw(*m_db, tr);
        sw.prepare(QStringLiteral("update prg_tuning2 set is_reg_log = :v"));
        sw.setParam(QStringLiteral("v"), switchValue);
        sw.execute();
        Query up(*m_db, tr);
        up.prepare(QStringLiteral("update reg_kadr_pd set fio = :f where nom_ustan = 900 and reg_kadr_pd_id = 1"));
        up.setParam(QStringLiteral("f"), QStringLiteral("Солов'їв Ярема"));
        up.execute();
        Query log(*m_db, tr);
        log.prepare(QStringLiteral("select table_name, user_name, nom_ustan, reg_kadr_pd_id, operation from reg_log "
                                   "where nom_ustan = 900"));
        log.execute();
        int found = 0;
        while (log.next()) {
            ++found;
            QCOMPARE(log.asString(QStringLiteral("table_name")).trimmed(), QStringLiteral("REG_KADR_PD"));
            QCOMPARE(log.asString(QStringLiteral("user_name")).trimmed(), QStringLiteral("SYSDBA"));
            QCOMPARE(log.asInt(QStringLiteral("reg_kadr_pd_id")), 1);
            QCOMPARE(log.asInt(QStringLiteral("operation")), 1);
        }
        QCOMPARE(found, rows);
        tr.rollback();
    }

    // The audit-log switch and the log's size are the administrator's (SYSDBA or the POWERADMIN
    // role): an attachment under any other role is refused switching it off, changing the log's
    // size, removing its row or adding another (a raw client too, since the database refuses); a
    // suspension is that of one attachment, and the other attachments' changes are still logged
    // meanwhile.
    void auditSwitchIsTheAdministrators_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("sql");
        for (const char* role : {"SIMPLYUSER", "POWERUSER", "SIMPLYADMIN"}) {
            QTest::addRow("%s switches off", role) << role << QStringLiteral("update prg_tuning2 set is_reg_log = 0");
            QTest::addRow("%s suspends for all", role) << role << QStringLiteral("update prg_tuning2 set is_reg_log = 2");
            QTest::addRow("%s deletes the row", role) << role << QStringLiteral("delete from prg_tuning2");
            QTest::addRow("%s adds a row", role)
                << role << QStringLiteral("insert into prg_tuning2 (prg_tuning2_id, is_reg_log) values (7, 0)");
            // the log is trimmed to its size for every workstation
            QTest::addRow("%s sets the log's size", role) << role << QStringLiteral("update prg_tuning2 set reg_log_max_count = 5");
            QTest::addRow("%s clears the log's size", role) << role << QStringLiteral("update prg_tuning2 set reg_log_max_count = null");
        }
    }
    void auditSwitchIsTheAdministrators() {
        QFETCH(QString, role);
        QFETCH(QString, sql);
        const QString user = QStringLiteral("VC_CLERK_") + role;
        {
            Transaction tr(*m_db);
            Query on(*m_db, tr);
            on.prepare(QStringLiteral("update prg_tuning2 set is_reg_log = 1, reg_log_max_count = 1000"));
            on.execute();
            m_db->executeImmediate(tr, QStringLiteral("grant %1 to %2").arg(role, user));
            tr.commit();
        }
        ConnectParams p = m_file->params();
        p.user = user;
        p.role = role;
        Database clerk(p);
        clerk.attach();
        {
            Transaction tr(clerk);
            Query q(clerk, tr);
            q.prepare(sql);
            try {
                q.execute();
                QFAIL("the audit-log switch was changed by a user under a role");
            } catch (const DbError& e) {
                QVERIFY2(e.text().contains(QStringLiteral("може лише адміністратор (SYSDBA або роль POWERADMIN)")), qPrintable(e.text()));
            }
            tr.rollback();
        }
        // the row and the switch as the administrator left them
        Transaction check(*m_db, TransactionParams::readOnly());
        Query q(*m_db, check);
        q.prepare(QStringLiteral("select count(*), max(is_reg_log), max(reg_log_max_count) from prg_tuning2"));
        q.execute();
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toInt(), 1);
        QCOMPARE(q.value(2).toInt(), 1000);
        check.commit();
        // the same user's other settings are his to store, the switch and the log's size left as
        // they are (the settings window writes them back unchanged)
        {
            Transaction tr(clerk);
            Query other(clerk, tr);
            other.prepare(QStringLiteral("update prg_tuning2 set is_reg_log = 1, reg_log_max_count = 1000, komentar = 'Кам''янець'"));
            other.execute();
            tr.rollback();
        }
        clerk.detach();
    }

    // The administrator, SYSDBA or a user under the POWERADMIN role, sets the log's size.
    void auditLogSizeSetByTheAdministrator_data() {
        QTest::addColumn<QString>("role");
        QTest::newRow("SYSDBA") << QString();
        QTest::newRow("POWERADMIN") << QStringLiteral("POWERADMIN");
    }
    void auditLogSizeSetByTheAdministrator() {
        QFETCH(QString, role);
        ConnectParams p = m_file->params();
        if (!role.isEmpty()) {
            const QString user = QStringLiteral("VC_ADMIN_") + role;
            Transaction tr(*m_db);
            m_db->executeImmediate(tr, QStringLiteral("grant %1 to %2").arg(role, user));
            tr.commit();
            p.user = user;
            p.role = role;
        }
        Database admin(p);
        admin.attach();
        for (const int size : {5, 1000}) {
            Transaction tr(admin);
            Query q(admin, tr);
            q.prepare(QStringLiteral("update prg_tuning2 set reg_log_max_count = :n"));
            q.setParam(QStringLiteral("n"), size);
            q.execute();
            tr.commit();
            Transaction check(*m_db, TransactionParams::readOnly());
            Query read(*m_db, check);
            QCOMPARE(read.firstValue(QStringLiteral("select reg_log_max_count from prg_tuning2")).value_or(QVariant()).toInt(), size);
            check.commit();
        }
        admin.detach();
    }

    void auditSuspendedForOneAttachment() {
        {
            Transaction tr(*m_db);
            Query on(*m_db, tr);
            on.prepare(QStringLiteral("update prg_tuning2 set is_reg_log = 1"));
            on.execute();
            tr.commit();
        }
        Database other(m_file->params());
        other.attach();
        const auto changeWorker = [](Database& d, const QString& name) {
            Transaction tr(d);
            Query up(d, tr);
            up.prepare(QStringLiteral("update reg_kadr_pd set fio = :f where nom_ustan = 900 and reg_kadr_pd_id = 1"));
            up.setParam(QStringLiteral("f"), name);
            up.execute();
            tr.commit();
        };
        {
            Transaction tr(*m_db);
            insertWorker(tr);
            Query on(*m_db, tr);
            on.prepare(QStringLiteral("update prg_tuning2 set is_reg_log = 1"));
            on.execute();
            tr.commit();
        }
        const auto logged = [this] {
            Transaction tr(*m_db, TransactionParams::readOnly());
            Query q(*m_db, tr);
            q.prepare(QStringLiteral("select count(*) from reg_log where nom_ustan = 900 and table_name = 'REG_KADR_PD' and operation = 1"));
            const int n = q.scalar().toInt();
            tr.commit();
            return n;
        };
        const int before = logged();
        QVERIFY(vc::SetRegLogActive(*m_db, false));
        changeWorker(*m_db, QStringLiteral("Не в журналі"));
        QCOMPARE(logged(), before);
        changeWorker(other, QStringLiteral("В журналі"));
        QCOMPARE(logged(), before + 1);
        QVERIFY(vc::SetRegLogActive(*m_db, true));
        changeWorker(*m_db, QStringLiteral("Знову в журналі"));
        QCOMPARE(logged(), before + 2);
        other.detach();
        // the worker of this test goes again
        Transaction tr(*m_db);
        Query del(*m_db, tr);
        del.prepare(QStringLiteral("delete from reg_kadr_pd where nom_ustan = 900 and reg_kadr_pd_id = 1"));
        del.execute();
        Query ustan(*m_db, tr);
        ustan.prepare(QStringLiteral("delete from reg_ustan where nom_ustan = 900"));
        ustan.execute();
        tr.commit();
    }

    void everyNamedProcedureExists() {
        QFile f(vc::test::sourceDir() + QStringLiteral("/core/tests/data/schema_procedures.txt"));
        if (!f.exists())
            QSKIP("no procedure list");
        QVERIFY(f.open(QIODevice::ReadOnly));
        Transaction tr(*m_db, TransactionParams::readOnly());
        QStringList missing;
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QString name = QString::fromUtf8(raw).trimmed().toUpper();
            if (name.isEmpty() || name.startsWith(u'#'))
                continue;
            Query q(*m_db, tr);
            q.prepare(QStringLiteral("select count(*) from rdb$procedures where rdb$procedure_name = :n"));
            q.setParam(QStringLiteral("n"), name);
            if (q.scalar().toInt() == 0)
                missing << name;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }
};

VC_TEST_GUILESS_MAIN(TstSchema)
#include "tst_schema.moc"

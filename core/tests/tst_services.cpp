#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Services.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc::db;

namespace {

// The engine of this computer, as the local connection uses it.
ServiceParams localService() {
    ServiceParams p;
    p.user = QStringLiteral("SYSDBA");
    return p;
}

const QList<QPair<int, QString>> kPeople = {
    {1, QStringLiteral("Мар'яна Кам'янець-Подільська")},
    {2, QStringLiteral("Ґалаґан Євгенія Їжакова")},
    {3, QStringLiteral("O'Brien")},
};

void fillPeople(const QString& path) {
    Database db(vc::test::embeddedParams(path));
    db.attach();
    Transaction tr(db);
    db.executeImmediate(
        tr, QStringLiteral("create table people (id integer not null primary key, fio varchar(100))"));
    tr.commit();
    Query ins(db, tr);
    ins.prepare(QStringLiteral("insert into people (id, fio) values (:id, :fio)"));
    for (const auto& [id, fio] : kPeople) {
        ins.setParam(QStringLiteral("id"), id);
        ins.setParam(QStringLiteral("fio"), fio);
        ins.execute();
    }
    tr.commit();
}

QList<QPair<int, QString>> readPeople(const QString& path) {
    Database db(vc::test::embeddedParams(path));
    db.attach();
    Transaction tr(db, TransactionParams::readOnly());
    Query q(db, tr);
    q.prepare(QStringLiteral("select id, fio from people order by id"));
    q.open();
    QList<QPair<int, QString>> out;
    while (q.next())
        out.append({q.asInt(QStringLiteral("id")), q.asString(QStringLiteral("fio"))});
    return out;
}

int pageSize(const QString& path) {
    Database db(vc::test::embeddedParams(path));
    db.attach();
    Transaction tr(db, TransactionParams::readOnly());
    Query q(db, tr);
    q.prepare(QStringLiteral("select mon$page_size from mon$database"));
    return q.scalar().toInt();
}

int sqlDialect(const QString& path) {
    Database db(vc::test::embeddedParams(path));
    db.attach();
    Transaction tr(db, TransactionParams::readOnly());
    Query q(db, tr);
    q.prepare(QStringLiteral("select mon$sql_dialect from mon$database"));
    return q.scalar().toInt();
}

// Breaks the first record slot of the first data page of `table`: its offset points past the page.
bool damageFirstDataPage(const QString& path, const QString& table) {
    int relationId = 0, page = 0;
    {
        Database db(vc::test::embeddedParams(path));
        db.attach();
        Transaction tr(db, TransactionParams::readOnly());
        Query q(db, tr);
        q.prepare(QStringLiteral("select rdb$relation_id from rdb$relations where rdb$relation_name = :t"));
        q.setParam(QStringLiteral("t"), table);
        relationId = q.scalar().toInt();
        q.prepare(QStringLiteral("select mon$page_size from mon$database"));
        page = q.scalar().toInt();
    }
    QFile f(path);
    if (relationId <= 0 || page <= 0 || !f.open(QIODevice::ReadWrite))
        return false;
    constexpr char kDataPage = 5;
    for (qint64 at = 0; at + page <= f.size(); at += page) {
        f.seek(at);
        const QByteArray head = f.read(28);
        const int rel = quint8(head[20]) | quint8(head[21]) << 8;
        const int count = quint8(head[22]) | quint8(head[23]) << 8;
        if (head[0] == kDataPage && rel == relationId && count > 0) {
            f.seek(at + 24);
            const char past[2] = {char(0xF0), char(0xFF)};
            return f.write(past, 2) == 2;
        }
    }
    return false;
}

} // namespace

class TstServices : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_source; // a small database with rows

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_source = m_dir.filePath(QStringLiteral("source.fdb"));
        Database db(vc::test::embeddedParams(m_source));
        db.create();
        db.detach();
        fillPeople(m_source);
    }

    void serviceManagerName_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("name");
        QTest::newRow("local") << ""
                               << "service_mgr";
        QTest::newRow("host") << "db-server"
                              << "db-server:service_mgr";
        QTest::newRow("host and port") << "10.0.0.5/3051"
                                       << "10.0.0.5/3051:service_mgr";
    }
    void serviceManagerName() {
        QFETCH(QString, server);
        QFETCH(QString, name);
        QCOMPARE(Services::serviceManagerName(server), name);
    }

    void forConnection_data() {
        QTest::addColumn<QString>("databaseName");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("path");
        QTest::newRow("local file") << "/data/vellumcare.fdb"
                                    << ""
                                    << "/data/vellumcare.fdb";
        QTest::newRow("windows drive") << "C:\\data\\db.gdb"
                                       << ""
                                       << "C:\\data\\db.gdb";
        QTest::newRow("host") << "kadry:/srv/db/vellumcare.fdb"
                              << "kadry"
                              << "/srv/db/vellumcare.fdb";
        QTest::newRow("host and port, windows path") << "host/3051:C:\\data\\db.gdb"
                                                     << "host/3051"
                                                     << "C:\\data\\db.gdb";
    }
    void forConnection() {
        QFETCH(QString, databaseName);
        QFETCH(QString, server);
        QFETCH(QString, path);
        ConnectParams c;
        c.databaseName = databaseName;
        c.user = QStringLiteral("OPERATOR");
        c.password = QStringLiteral("pw");
        c.role = QStringLiteral("POWERADMIN");
        QString gotPath;
        const ServiceParams p = Services::forConnection(c, &gotPath);
        QCOMPARE(p.server, server);
        QCOMPARE(gotPath, path);
        QCOMPARE(p.user, c.user);
        QCOMPARE(p.password, c.password);
        QCOMPARE(p.role, c.role);
        // the work on the whole database: the embedded engine's administrator for a local file,
        // the logged-on user on a server
        const ServiceParams m = Services::forMaintenance(c);
        QCOMPARE(m.server, server);
        QCOMPARE(m.user, server.isEmpty() ? QStringLiteral("SYSDBA") : c.user);
        QCOMPARE(m.password, server.isEmpty() ? QString() : c.password);
        QCOMPARE(m.role, server.isEmpty() ? QString() : c.role);
    }

    void decodeText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("gbak: writing table PEOPLE") << "gbak: writing table PEOPLE";
        QTest::newRow("utf-8") << QStringLiteral("таблиця ПРАЦІВНИКИ").toUtf8() << "таблиця ПРАЦІВНИКИ";
        QTest::newRow("windows-1251")
            << QByteArray("\xF2\xE0\xE1\xEB\xE8\xF6\xFF \xAF\xE6\xE0\xEA") << "таблиця Їжак";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void decodeText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Services::decodeText(bytes), text);
    }

    // A backup restored into a new file gives the same rows; the progress comes line by line.
    void backupThenRestoreKeepsRows() {
        const QString gbk = m_dir.filePath(QStringLiteral("people.gbk"));
        const QString restored = m_dir.filePath(QStringLiteral("restored.fdb"));
        Services svc(localService());
        QStringList backupLines;
        svc.backup(m_source, gbk, {.ignoreChecksums = true, .noGarbageCollection = true},
                   [&](const QString& line) { backupLines.append(line); });
        QVERIFY(QFile::exists(gbk));
        QVERIFY(!backupLines.isEmpty());
        QVERIFY2(backupLines.filter(QStringLiteral("PEOPLE")).size() > 0,
                 qPrintable(backupLines.join(u'\n')));

        QStringList restoreLines;
        svc.restore(gbk, restored, {.pageSize = 16384},
                    [&](const QString& line) { restoreLines.append(line); });
        QVERIFY(!restoreLines.isEmpty());
        QCOMPARE(readPeople(restored), kPeople);
        QCOMPARE(pageSize(restored), 16384);
    }

    // Restoring over an existing file needs the replace option; without it the file is kept.
    void restoreOverExistingFile() {
        const QString gbk = m_dir.filePath(QStringLiteral("replace.gbk"));
        const QString target = m_dir.filePath(QStringLiteral("target.fdb"));
        Services svc(localService());
        svc.backup(m_source, gbk);
        {
            Database other(vc::test::embeddedParams(target));
            other.create();
        }
        try {
            svc.restore(gbk, target);
            QFAIL("a restore overwrote an existing file without the replace option");
        } catch (const DbError& e) {
            QVERIFY(!e.text().isEmpty());
            QVERIFY(!e.gdsCodes().isEmpty());
        }
        svc.restore(gbk, target, {.replace = true});
        QCOMPARE(readPeople(target), kPeople);
    }

    void failuresAreDbErrors_data() {
        QTest::addColumn<int>("operation");
        QTest::newRow("backup of a missing database") << 0;
        QTest::newRow("restore of a missing backup") << 1;
        QTest::newRow("validation of a missing database") << 2;
    }
    void failuresAreDbErrors() {
        QFETCH(int, operation);
        const QString missing = m_dir.filePath(QStringLiteral("no-such.fdb"));
        const QString missingGbk = m_dir.filePath(QStringLiteral("no-such.gbk"));
        Services svc(localService());
        try {
            switch (operation) {
            case 0:
                svc.backup(missing, m_dir.filePath(QStringLiteral("out.gbk")));
                break;
            case 1:
                svc.restore(missingGbk, m_dir.filePath(QStringLiteral("never.fdb")));
                break;
            default:
                svc.validate(missing);
                break;
            }
            QFAIL("the service reported success");
        } catch (const DbError& e) {
            QVERIFY(!e.gdsCodes().isEmpty());
            QVERIFY(!e.text().isEmpty());
        }
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("never.fdb"))));
        // the object stays usable after a failure
        QVERIFY(!svc.serverVersion().isEmpty());
    }

    void validationOfHealthyDatabase_data() {
        QTest::addColumn<bool>("mend");
        QTest::addColumn<bool>("ignoreChecksum");
        QTest::newRow("validate full") << false << false;
        QTest::newRow("mend, ignore checksums") << true << true;
    }
    void validationOfHealthyDatabase() {
        QFETCH(bool, mend);
        QFETCH(bool, ignoreChecksum);
        Services svc(localService());
        const QStringList report =
            svc.validate(m_source, {.full = true, .mend = mend, .ignoreChecksum = ignoreChecksum});
        QVERIFY2(report.filter(QStringLiteral("error"), Qt::CaseInsensitive).isEmpty(),
                 qPrintable(report.join(u'\n')));
        svc.sweep(m_source);
        QCOMPARE(readPeople(m_source), kPeople);
    }

    // Damage is never reported as success: the engine's summary comes as the error's text, and
    // mending lets the database be validated and backed up again.
    void validationReportsDamage() {
        // A database of its own: a copy of the shared one could be taken while a service run of
        // an earlier case still had pages of it to write.
        const QString path = m_dir.filePath(QStringLiteral("damaged.fdb"));
        {
            Database db(vc::test::embeddedParams(path));
            db.create();
            db.detach();
        }
        fillPeople(path);
        QVERIFY(damageFirstDataPage(path, QStringLiteral("PEOPLE")));
        Services svc(localService());
        try {
            svc.validate(path);
            QFAIL("a damaged page passed validation");
        } catch (const DbError& e) {
            QVERIFY2(Services::isValidationSummary(e), qPrintable(e.text()));
            // The engine adds the counts of what it found only now and then (under load they are
            // left out); when it does, they name the damaged data page.
            QVERIFY2(e.text().contains(QStringLiteral("validation errors")), qPrintable(e.text()));
            if (e.text().contains(QStringLiteral("Number of")))
                QVERIFY2(e.text().contains(QStringLiteral("data page errors")), qPrintable(e.text()));
        }
        // Mending reports what it found too; what it leaves can be backed up and restored into
        // a database that validates clean.
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 svc.validate(path, {.full = true, .mend = true, .ignoreChecksum = true}));
        const QString gbk = m_dir.filePath(QStringLiteral("mended.gbk"));
        const QString rebuilt = m_dir.filePath(QStringLiteral("rebuilt.fdb"));
        svc.backup(path, gbk, {.ignoreChecksums = true});
        svc.restore(gbk, rebuilt);
        QCOMPARE(svc.validate(rebuilt), QStringList());
        QVERIFY(readPeople(rebuilt).size() < kPeople.size());
    }

    // A database of dialect 1 is raised to dialect 3 (what the log-on offers for old databases).
    void setSqlDialect() {
        const QString path = m_dir.filePath(QStringLiteral("dialect1.fdb"));
        {
            ConnectParams p = vc::test::embeddedParams(path);
            p.sqlDialect = 1;
            Database db(p);
            db.create();
        }
        QCOMPARE(sqlDialect(path), 1);
        Services svc(localService());
        svc.setSqlDialect(path, 3);
        QCOMPARE(sqlDialect(path), 3);
        QVERIFY_THROWS_EXCEPTION(DbError, svc.setSqlDialect(path, 7));
        QCOMPARE(sqlDialect(path), 3);
    }
};

VC_TEST_GUILESS_MAIN(TstServices)
#include "tst_services.moc"

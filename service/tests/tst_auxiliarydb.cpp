// The auxiliary database beside a server database: its name follows the main database's server
// and folder; a local database has none; SYSDBA's start creates it and records its version, other
// users only read it; a workstation is told when the stored version is newer than its own (or
// the same numbers with a later program file), never when it is older.
#include "core/db/Database.h"
#include "core/db/Services.h"
#include "core/tests/support/FirebirdServer.h"
#include "core/tests/support/TestMain.h"
#include "service/database/AuxiliaryDb.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::service;

class TstAuxiliaryDb : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FirebirdServer> m_server;
    db::ConnectParams m_main;  // SYSDBA on the server's main database
    db::ConnectParams m_clerk; // an ordinary user on it
    const QDateTime m_built = QDateTime(QDate(2026, 3, 2), QTime(10, 15));

    std::unique_ptr<TAuxiliaryDb> aux(const db::ConnectParams& p, const QString& version, const QDateTime& built)
    {
        auto a = std::make_unique<TAuxiliaryDb>(p);
        a->AppVersion = version;
        a->AppDate = built;
        return a;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::FirebirdServer>();
        VC_START_FIREBIRD_SERVER(*m_server);
        m_main = m_server->connectParams(m_server->dataPath(QStringLiteral("VELLUM.FDB")));
        db::Database main(m_main);
        main.create();
        db::Services svc(m_server->serviceParams());
        svc.addUser({.name = QStringLiteral("CLERK")}, QStringLiteral("clerk-pw"));
        m_clerk = m_main;
        m_clerk.user = QStringLiteral("CLERK");
        m_clerk.password = QStringLiteral("clerk-pw");
    }
    void cleanupTestCase() { m_server.reset(); }

    void names()
    {
        QCOMPARE(TAuxiliaryDb::AuxiliaryName(QStringLiteral("srv/3051:/data/kadry/VELLUM.FDB")),
                 QStringLiteral("srv/3051:/data/kadry/AUXILIARY.FDB"));
        QCOMPARE(TAuxiliaryDb::AuxiliaryName(QStringLiteral("srv:D:\\Baza\\VELLUMCARE.GDB")),
                 QStringLiteral("srv:D:\\Baza\\AUXILIARY.FDB"));
        QCOMPARE(TAuxiliaryDb::AuxiliaryName(QStringLiteral("/home/kadry/VELLUM.FDB")), QString());
    }

    // A local database: nothing is read, created or offered.
    void localDoesNothing()
    {
        QTemporaryDir dir;
        db::ConnectParams local;
        local.databaseName = dir.filePath(QStringLiteral("VELLUM.FDB"));
        auto a = aux(local, QStringLiteral("1.0.190.0"), m_built);
        QVERIFY(a->isLocal());
        QVERIFY(!a->UpdateDateTime());
        QVERIFY(!a->IsNeedUpdate());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("AUXILIARY.FDB"))));
    }

    void recordAndOffer()
    {
        const QString file = m_server->dataPath(QStringLiteral("AUXILIARY.FDB"));
        // nothing there yet: nothing offered, and an ordinary user creates nothing
        QVERIFY(!aux(m_clerk, QStringLiteral("1.2.190.0"), m_built)->IsNeedUpdate());
        QVERIFY(!aux(m_clerk, QStringLiteral("1.2.198.5"), m_built)->UpdateDateTime());
        QVERIFY(!QFile::exists(file));

        // SYSDBA's start creates the file and records its version with its file time
        QVERIFY(aux(m_main, QStringLiteral("1.2.198.5"), m_built)->UpdateDateTime());
        QVERIFY(QFile::exists(file));

        struct Case {
            const char* version;
            QDateTime built;
            bool offered;
        };
        const Case cases[] = {
            {"1.2.197.9", m_built, true},               // an older release
            {"1.1.199.0", m_built, true},               // an older minor number
            {"1.2.198.5", m_built, false},              // the same program
            {"1.2.198.1", m_built, false},              // another build number alone is not compared
            {"1.2.198.5", m_built.addDays(-3), true},   // the same numbers, an older program file
            {"1.2.199.0", m_built.addDays(-3), false},  // a newer program is never sent back
            {"2.0.0.0", m_built.addDays(-3), false},
        };
        for (const Case& c : cases) {
            auto a = aux(m_clerk, QString::fromLatin1(c.version), c.built);
            QVERIFY2(a->IsNeedUpdate() == c.offered, c.version);
            QCOMPARE(a->StoredVersion, QStringLiteral("1.2.198.5"));
        }

        // an ordinary user only reads: no statement of theirs changes the row
        auto clerk = aux(m_clerk, QStringLiteral("9.9.9.9"), m_built);
        QVERIFY(clerk->Connect());
        QVERIFY(!clerk->ExecSQL(QStringLiteral("delete from \"UpdateInfo\"")));
        QVERIFY(!clerk->ExecSQL(QStringLiteral("insert into \"UpdateInfo\" (\"Id\", \"MajorVersion\") values (1, 9)")));
        clerk.reset();

        // SYSDBA with an older program keeps the newer record; with a newer one replaces it
        QVERIFY(!aux(m_main, QStringLiteral("1.2.190.0"), m_built)->UpdateDateTime());
        QVERIFY(aux(m_main, QStringLiteral("1.3.0.2"), m_built.addDays(5))->UpdateDateTime());
        auto after = aux(m_clerk, QStringLiteral("1.2.198.5"), m_built);
        QVERIFY(after->IsNeedUpdate());
        QCOMPARE(after->StoredVersion, QStringLiteral("1.3.0.2"));
        QVERIFY(!aux(m_clerk, QStringLiteral("1.3.0.2"), m_built.addDays(5))->IsNeedUpdate());
    }
};

VC_TEST_GUILESS_MAIN(TstAuxiliaryDb)
#include "tst_auxiliarydb.moc"

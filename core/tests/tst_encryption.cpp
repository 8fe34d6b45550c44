// The activator client against the test kit (core/tests/activator): the kit records each call and
// its results are set per test through the kit's test controls.
#include "core/tests/support/TestMain.h"
#include "core/connection/ConnectionSettings.h"
#include "core/settings/Settings.h"
#include "core/connection/DatabaseEncryptActivator.h"
#include "core/db/Database.h"
#include "core/db/FbClient.h"
#include "core/tests/support/TestDatabase.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <dlfcn.h>
#include <stdexcept>

#ifndef VC_TEST_ACTIVATOR
#error "VC_TEST_ACTIVATOR must name the test kit library"
#endif

using namespace vc;

namespace {

const QString kDefaultKeyHex = QStringLiteral("56656C6C756D436172652E446243727970744B65792E3234");

// The test kit's controls.
struct Kit {
    void *handle = nullptr;
    void (*reset)() = nullptr;
    void (*set)(const char *, int) = nullptr;
    void (*setError)(const char *) = nullptr;
    int (*log)(char *, int) = nullptr;
    int (*live)() = nullptr;
    int (*created)() = nullptr;
    int (*encrypted)() = nullptr;

    bool load(const QString &path) {
        handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return false;
        auto sym = [&](auto &fn, const char *name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
            return fn != nullptr;
        };
        return sym(reset, "vcTestActivatorReset") && sym(set, "vcTestActivatorSet") &&
               sym(setError, "vcTestActivatorSetError") && sym(log, "vcTestActivatorLog") &&
               sym(live, "vcTestActivatorLive") && sym(created, "vcTestActivatorCreated") &&
               sym(encrypted, "vcTestActivatorEncrypted");
    }
    QStringList calls() const {
        const int n = log(nullptr, 0);
        QByteArray buf(n + 1, '\0');
        log(buf.data(), n + 1);
        return QString::fromUtf8(buf.constData(), n).split(u'\n', Qt::SkipEmptyParts);
    }
};

struct Events {
    QStringList errors;
    QList<QPair<bool, bool>> process;
    QList<bool> begin;
    QList<bool> end;

    void attach(TDatabaseEncryptActivator &a) {
        a.OnError = [this](const QString &t) { errors << t; };
        a.OnProcess = [this](bool e, bool c) { process << qMakePair(e, c); };
        a.OnBeginProcess = [this](bool e) { begin << e; };
        a.OnEndProcess = [this](bool e) { end << e; };
    }
};

} // namespace

class TstEncryption : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_kitDir;   // client library and the test kit
    QTemporaryDir m_noKitDir; // client library only
    QTemporaryDir m_badKitDir; // a "kit" without the factory
    Kit m_kit;
    std::unique_ptr<db::Database> m_db; // a connection named like the tests need; not attached

    QString systemClient() const {
        return QDir(TDatabaseEncryptActivator::ClientLibraryFolder(QString())).filePath(db::FbClient::defaultPath());
    }
    static QString clientIn(const QTemporaryDir &dir) { return dir.filePath(db::FbClient::defaultPath()); }

    db::ConnectParams paramsIn(const QTemporaryDir &dir, const QString &name = QStringLiteral("C:\\data\\db.gdb")) {
        db::ConnectParams p;
        p.databaseName = name;
        p.user = QStringLiteral("IVAN");
        p.password = QStringLiteral("secret");
        p.clientLibrary = clientIn(dir);
        return p;
    }

    TDatabaseEncryptActivator &initialised() {
        TDatabaseEncryptActivator &a = TDatabaseEncryptActivator::Instance();
        a.SetPollInterval(10);
        if (!a.Init(m_db.get()))
            qFatal("the test kit did not load");
        return a;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid() && m_kitDir.isValid() && m_noKitDir.isValid() && m_badKitDir.isValid());
        qputenv("VELLUMCARE_HOME", m_home.path().toLocal8Bit());
        const QString client = systemClient();
        QVERIFY2(QFileInfo::exists(client), qPrintable(client));
        for (const QTemporaryDir *d : {&m_kitDir, &m_noKitDir, &m_badKitDir})
            QVERIFY(QFile::link(client, clientIn(*d)));
        QVERIFY(QFile::link(QStringLiteral(VC_TEST_ACTIVATOR),
                            m_kitDir.filePath(TDatabaseEncryptActivator::LibraryFileName())));
        QVERIFY(QFile::link(client, m_badKitDir.filePath(TDatabaseEncryptActivator::LibraryFileName())));
        // the same file the client loads, so the controls act on the client's kit
        QVERIFY(m_kit.load(m_kitDir.filePath(TDatabaseEncryptActivator::LibraryFileName())));
    }
    void init() {
        TDatabaseEncryptActivator::FreeInstance();
        m_kit.reset();
        QFile::remove(m_home.filePath(QStringLiteral("KeyReg.ini")));
        TSettings::Destroy(); // the settings are read again from the fresh file
        m_db = std::make_unique<db::Database>(paramsIn(m_kitDir));
    }
    void cleanup() {
        TDatabaseEncryptActivator::FreeInstance();
        m_db.reset();
    }
    void cleanupTestCase() {
        if (m_kit.handle)
            dlclose(m_kit.handle);
    }

    // ---- loading

    void libraryFolder() {
        QCOMPARE(TDatabaseEncryptActivator::ClientLibraryFolder(QStringLiteral("/opt/fb/libfbclient.so.2")),
                 QStringLiteral("/opt/fb"));
        const QString system = TDatabaseEncryptActivator::ClientLibraryFolder(QString());
        QVERIFY(QFileInfo::exists(QDir(system).filePath(db::FbClient::defaultPath())));
        QCOMPARE(TDatabaseEncryptActivator::ClientLibraryFolder(db::FbClient::defaultPath()), system);
        QCOMPARE(TDatabaseEncryptActivator::ClientLibraryFolder(QStringLiteral("libvc-no-such-client.so")),
                 QDir::currentPath());
    }

    // The kit is found beside the client library; its object is made on first demand only.
    void initLoadsKit() {
        TDatabaseEncryptActivator &a = TDatabaseEncryptActivator::Instance();
        QVERIFY(!a.Initialized());
        QVERIFY(a.Init(m_db.get()));
        QVERIFY(a.Initialized());
        QCOMPARE(a.LibraryPath(), m_kitDir.filePath(TDatabaseEncryptActivator::LibraryFileName()));
        QCOMPARE(a.Connection(), m_db.get());
        QVERIFY(!a.HasActivator());
        QVERIFY(m_kit.calls().isEmpty());
        QVERIFY(a.Activator());
        QCOMPARE(m_kit.calls(), QStringList{"create"});
        QVERIFY(a.Activator());
        QCOMPARE(m_kit.created(), 1);
    }

    // Without a kit the program goes on without one: nothing is activated, nothing is touched.
    void withoutKit_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("no library") << 0;
        QTest::newRow("library without the factory") << 1;
    }
    void withoutKit() {
        QFETCH(int, which);
        const QTemporaryDir &dir = which == 0 ? m_noKitDir : m_badKitDir;
        test::ScratchDatabase scratch;
        db::ConnectParams params = paramsIn(dir, scratch.path());
        params.user = QStringLiteral("SYSDBA");
        db::Database d(params);
        d.attach();

        TDatabaseEncryptActivator &a = TDatabaseEncryptActivator::Instance();
        Events ev;
        ev.attach(a);
        QVERIFY(!a.Init(&d));
        QVERIFY(!a.Initialized());
        QVERIFY(!a.Activator());
        QVERIFY(!a.Activate());
        QVERIFY(!a.Activated());
        QVERIFY(!a.Encrypt());
        QVERIFY(!a.Decrypt());
        QVERIFY(!a.Encrypted());
        a.Inactivate();
        QVERIFY(d.isAttached());
        QVERIFY(ev.errors.isEmpty() && ev.begin.isEmpty() && ev.process.isEmpty());
        TDatabaseEncryptActivator::FreeInstance();
        QVERIFY(d.isAttached());
    }

    void factoryGivesNothing() {
        m_kit.set("factoryGivesNothing", 1);
        TDatabaseEncryptActivator &a = initialised();
        QVERIFY(!a.Activator());
        QVERIFY(!a.Activate());
        QVERIFY(!a.Encrypted());
    }

    // ---- activation

    // A local database is reached by the kit as the administrator, a remote one with the
    // connection's login; then the key, then the activation.
    void activate_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("access");
        QTest::newRow("drive, colon, backslash: local") << "C:\\data\\db.gdb" << "C:\\data\\db.gdb|SYSDBA|plumvoice";
        QTest::newRow("host and windows path: remote") << "server:C:\\data\\db.gdb"
                                                        << "server:C:\\data\\db.gdb|IVAN|secret";
        QTest::newRow("local file") << "/srv/Кам'янець-Подільський/db.fdb"
                                    << "/srv/Кам'янець-Подільський/db.fdb|SYSDBA|plumvoice";
        QTest::newRow("host with port") << "localhost/3051:/srv/db.fdb" << "localhost/3051:/srv/db.fdb|IVAN|secret";
    }
    void activate() {
        QFETCH(QString, name);
        QFETCH(QString, access);
        m_db->params().databaseName = name;
        TDatabaseEncryptActivator &a = initialised();
        QVERIFY(a.Activate());
        QVERIFY(a.Activated());
        QCOMPARE(m_kit.calls(), (QStringList{"create", "SetDBAccess " + access, "SetKey 24 " + kDefaultKeyHex,
                                             "Activate"}));
        // a second activation calls nothing in the kit
        QVERIFY(a.Activate());
        QCOMPARE(m_kit.calls().size(), 4);
    }

    // The administrator's password and the key come from the settings.
    void secretsFromSettings_data() {
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("keyHex");
        QTest::newRow("own key") << "00112233445566778899aabbccddeeff0011223344556677"
                                 << "00112233445566778899AABBCCDDEEFF0011223344556677";
        QTest::newRow("too short: default") << "0011" << kDefaultKeyHex;
        QTest::newRow("not hexadecimal: default") << QString(48, u'z') << kDefaultKeyHex;
    }
    void secretsFromSettings() {
        QFETCH(QString, keyText);
        QFETCH(QString, keyHex);
        QCOMPARE(encryptionKey().toHex().toUpper(), kDefaultKeyHex.toLatin1());
        QCOMPARE(encryptionKey().size(), EncryptionKeyLength);
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isEncryptionKey, keyText));
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isSysdbaPassword, QStringLiteral("адмін'1")));
        TDatabaseEncryptActivator &a = initialised();
        QVERIFY(a.Activate());
        const QStringList calls = m_kit.calls();
        QCOMPARE(calls.value(1), QStringLiteral("SetDBAccess C:\\data\\db.gdb|SYSDBA|адмін'1"));
        QCOMPARE(calls.value(2), "SetKey 24 " + keyHex);
    }

    // A failing step reports the kit's error text and leaves the kit not activated.
    void activateFailures_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("error");
        const QString access = QStringLiteral("SetDBAccess C:\\data\\db.gdb|SYSDBA|plumvoice");
        const QString key = "SetKey 24 " + kDefaultKeyHex;
        QTest::newRow("access refused") << "SetDBAccess" << QStringList{"create", access, "GetFBStat 1024"}
                                        << "помилка доступу";
        QTest::newRow("activation refused")
            << "Activate" << QStringList{"create", access, key, "Activate", "GetFBStat 1024"} << "помилка доступу";
        // the key's result is not looked at: the activation goes on, and fails in this kit
        QTest::newRow("key refused") << "SetKey" << QStringList{"create", access, key, "Activate", "GetFBStat 1024"}
                                     << "activation without key or access";
    }
    void activateFailures() {
        QFETCH(QString, op);
        QFETCH(QStringList, calls);
        QFETCH(QString, error);
        m_kit.set(op.toLatin1().constData(), 3);
        m_kit.setError("помилка доступу");
        TDatabaseEncryptActivator &a = initialised();
        Events ev;
        ev.attach(a);
        QVERIFY(!a.Activate());
        QVERIFY(!a.Activated());
        QCOMPARE(m_kit.calls(), calls);
        QCOMPARE(ev.errors, QStringList{error});
    }

    void errorReporting() {
        m_kit.set("SetDBAccess", 1);
        TDatabaseEncryptActivator &a = initialised();
        // without a handler the kit is not asked for the text
        QVERIFY(!a.Activate());
        QVERIFY(!m_kit.calls().join(u' ').contains(QStringLiteral("GetFBStat")));
        // a kit that fills the whole buffer gives at most the buffer
        m_kit.set("errorFillsBuffer", 1);
        Events ev;
        ev.attach(a);
        QVERIFY(!a.Activate());
        QCOMPARE(ev.errors, QStringList{QString(1024, u'E')});
    }

    // ---- encryption and decryption

    // Not in process at the first poll: one wait of a second, two progress calls.
    void encryptOnePoll() {
        m_kit.set("polls", 0);
        TDatabaseEncryptActivator &a = initialised();
        a.SetPollInterval(TDatabaseEncryptActivator::DefaultPollInterval);
        Events ev;
        ev.attach(a);
        QElapsedTimer t;
        t.start();
        QVERIFY(a.Encrypt());
        const qint64 ms = t.elapsed();
        QVERIFY2(ms >= 990 && ms < 1990, qPrintable(QString::number(ms)));
        QCOMPARE(ev.process, (QList<QPair<bool, bool>>{{true, false}, {true, true}}));
        QCOMPARE(ev.begin, QList<bool>{true});
        QCOMPARE(ev.end, QList<bool>{true});
        QVERIFY(ev.errors.isEmpty());
        QVERIFY(a.Encrypted());
        QCOMPARE(m_kit.encrypted(), 1);
    }

    void encryptAndDecryptWithPolls_data() {
        QTest::addColumn<bool>("encode");
        QTest::addColumn<int>("polls");
        QTest::newRow("encrypt, three ticks in process") << true << 3;
        QTest::newRow("decrypt, two ticks in process") << false << 2;
    }
    void encryptAndDecryptWithPolls() {
        QFETCH(bool, encode);
        QFETCH(int, polls);
        m_kit.set("polls", polls);
        m_kit.set("encrypted", encode ? 0 : 1);
        TDatabaseEncryptActivator &a = initialised();
        Events ev;
        ev.attach(a);
        QVERIFY(encode ? a.Encrypt() : a.Decrypt());
        QList<QPair<bool, bool>> expected(polls + 1, qMakePair(encode, false));
        expected << qMakePair(encode, true);
        QCOMPARE(ev.process, expected);
        QCOMPARE(ev.begin, QList<bool>{encode});
        QCOMPARE(ev.end, QList<bool>{encode});
        QCOMPARE(a.Encrypted(), encode);
        QVERIFY(m_kit.calls().contains(encode ? QStringLiteral("Encrypt") : QStringLiteral("Decrypt")));
    }

    void processFailures_data() {
        QTest::addColumn<bool>("encode");
        QTest::addColumn<QString>("op");
        QTest::addColumn<bool>("started"); // the kit was asked to start and the polling ran
        QTest::addColumn<bool>("reported");
        QTest::newRow("activation fails before encryption") << true << "Activate" << false << true;
        QTest::newRow("encryption refused") << true << "Encrypt" << false << true;
        QTest::newRow("decryption refused") << false << "Decrypt" << false << true;
        QTest::newRow("access refused before decryption") << false << "SetDBAccess" << false << true;
        QTest::newRow("state unreadable after encryption") << true << "GetState" << true << false;
        // an unknown end state is no success of the decryption either
        QTest::newRow("state unreadable after decryption") << false << "GetState" << true << false;
    }
    void processFailures() {
        QFETCH(bool, encode);
        QFETCH(QString, op);
        QFETCH(bool, started);
        QFETCH(bool, reported);
        m_kit.set("polls", 0);
        m_kit.set("encrypted", encode ? 0 : 1);
        m_kit.set(op.toLatin1().constData(), 9);
        TDatabaseEncryptActivator &a = initialised();
        Events ev;
        ev.attach(a);
        QVERIFY(!(encode ? a.Encrypt() : a.Decrypt()));
        QCOMPARE(ev.errors.size(), reported ? 1 : 0);
        QCOMPARE(ev.begin.size(), started ? 1 : 0);
        QCOMPARE(ev.end.size(), started ? 1 : 0);
        if (op == u"Activate" || op == u"SetDBAccess")
            QVERIFY(!m_kit.calls().contains(encode ? QStringLiteral("Encrypt") : QStringLiteral("Decrypt")));
    }

    void encryptedState_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("encrypted");
        QTest::addColumn<int>("stateResult");
        QTest::addColumn<bool>("expected");
        QTest::newRow("encrypted with pages") << 100 << 1 << 0 << true;
        QTest::newRow("encrypted without pages") << 0 << 1 << 0 << false;
        QTest::newRow("plain") << 100 << 0 << 0 << false;
        QTest::newRow("state unreadable") << 100 << 1 << 4 << false;
    }
    void encryptedState() {
        QFETCH(int, pages);
        QFETCH(int, encrypted);
        QFETCH(int, stateResult);
        QFETCH(bool, expected);
        m_kit.set("pages", pages);
        m_kit.set("encrypted", encrypted);
        m_kit.set("GetState", stateResult);
        TDatabaseEncryptActivator &a = initialised();
        QCOMPARE(a.Encrypted(), expected);
        QVERIFY(a.Activated()); // asking the state activates first
    }

    // Timers and painting go on while the kit works; a second start meanwhile is refused, and a
    // kit released meanwhile ends the wait with failure.
    void waitingKeepsTheProgramRunning() {
        m_kit.set("polls", 3);
        TDatabaseEncryptActivator &a = initialised();
        a.SetPollInterval(30);
        bool fired = false;
        QTimer::singleShot(5, [&] { fired = true; });
        QList<bool> firedAtTick;
        QList<bool> nested;
        a.OnProcess = [&](bool, bool complete) {
            if (complete)
                return;
            firedAtTick << fired;
            nested << a.Encrypt();
            if (firedAtTick.size() == 2)
                a.Inactivate();
        };
        bool ended = false;
        a.OnEndProcess = [&](bool) { ended = true; };
        QVERIFY(!a.Encrypt());
        QCOMPARE(firedAtTick, (QList<bool>{true, true}));
        QCOMPARE(nested, (QList<bool>{false, false}));
        QVERIFY(ended);
        QVERIFY(!a.HasActivator());
        QCOMPARE(m_kit.live(), 0);
    }

    // ---- teardown

    void inactivate() {
        test::ScratchDatabase scratch;
        m_db = std::make_unique<db::Database>(paramsIn(m_kitDir, scratch.path()));
        m_db->params().user = QStringLiteral("SYSDBA");
        m_db->attach();
        TDatabaseEncryptActivator &a = initialised();

        // no kit object yet: nothing happens
        a.Inactivate();
        QVERIFY(m_db->isAttached());

        QVERIFY(a.Activate());
        QCOMPARE(m_kit.live(), 1);
        a.Inactivate();
        QVERIFY(!m_db->isAttached());
        QCOMPARE(m_kit.calls().last(), QStringLiteral("Destroy"));
        QCOMPARE(m_kit.live(), 0);
        QVERIFY(!a.Activated());
        QVERIFY(!a.HasActivator());
        QVERIFY(a.Initialized());

        // the library stays: a later activation makes a new object and hands everything over again
        QVERIFY(a.Activate());
        QCOMPARE(m_kit.created(), 2);
        QCOMPARE(m_kit.calls().filter(QStringLiteral("SetDBAccess")).size(), 2);
        m_db->attach();

        TDatabaseEncryptActivator::FreeInstance();
        QVERIFY(!TDatabaseEncryptActivator::HasInstance());
        QCOMPARE(m_kit.live(), 0);
        QVERIFY(!m_db->isAttached());
    }

    // A failure to release the client library ends the teardown: the kit object and its state stay.
    void inactivateStopsWhenClientReleaseFails() {
        TDatabaseEncryptActivator &a = initialised();
        QVERIFY(a.Activate());
        int released = 0;
        a.SetClientLibraryRelease([&](db::Database &d) {
            QCOMPARE(&d, m_db.get());
            ++released;
            throw std::runtime_error("busy");
        });
        a.Inactivate();
        QCOMPARE(released, 1);
        QVERIFY(a.HasActivator());
        QVERIFY(a.Activated());
        QVERIFY(!m_kit.calls().contains(QStringLiteral("Destroy")));

        a.SetClientLibraryRelease([&](db::Database &) { ++released; });
        a.Inactivate();
        QCOMPARE(released, 2);
        QVERIFY(!a.HasActivator());
        QCOMPARE(m_kit.live(), 0);
    }
};

VC_TEST_GUILESS_MAIN(TstEncryption)
#include "tst_encryption.moc"

#include "core/tests/support/TestMain.h"
#include "core/metadata/DatabaseStruct.h"
#include "core/metadata/DictionaryData.h"
#include "core/objects/ApplicationInstance.h"
#include "core/objects/SecurityRole.h"
#include "core/objects/Singleton.h"

#include <QStringList>
#include <QTest>

using namespace vc;

namespace {

QStringList g_events;

class TCounter : public TSingleton {
public:
    int Value = -1;
    static TCounter* GetInstance() { return TSingleton::GetInstance<TCounter>(); }
    ~TCounter() override { g_events << "~TCounter"; }

protected:
    friend class vc::TSingleton;
    TCounter() = default;
    void Create() override {
        g_events << "Create";
        Value = 0;
    }
};

// A descendant of a singleton class is a class of its own: its own instance.
class TSubCounter : public TCounter {
protected:
    friend class vc::TSingleton;
    TSubCounter() = default;
};

class TFailing : public TSingleton {
protected:
    friend class vc::TSingleton;
    TFailing() = default;
    void Create() override { throw std::runtime_error("no"); }
};

// The other pattern: reached through GetInstance, a public constructor that refuses.
class TTestService : public TGetInstance<TTestService> {
public:
    TTestService() { ++made; }
    static inline int made = 0;
};

class TDenyingRole : public ISecurityRole {
public:
    ~TDenyingRole() override { g_events << "role"; }
    QString UserName() const override { return m_name; }
    void SetUserName(const QString& name) override { m_name = name; }
    bool Accessibly(TSecurityRoleAccess area, TSecurityAccessAction action) const override {
        return !(area == TSecurityRoleAccess::raOrders && action == TSecurityAccessAction::saDelete);
    }

private:
    QString m_name;
};

} // namespace

class TstSingleton : public QObject {
    Q_OBJECT

private slots:
    void init() { g_events.clear(); }

    void getInstanceGivesOneLiveObject() {
        TCounter* a = TCounter::GetInstance();
        QCOMPARE(a->Value, 0);
        a->Value = 5;
        TCounter* b = TCounter::GetInstance();
        QCOMPARE(b, a);
        QCOMPARE(b->Value, 5);
        QCOMPARE(g_events, QStringList{"Create"}); // initialised once

        TSubCounter* sub = TSingleton::GetInstance<TSubCounter>();
        QVERIFY(static_cast<TCounter*>(sub) != a);
        QCOMPARE(TSingleton::GetInstance<TSubCounter>(), sub);

        delete a; // off the registry: the next GetInstance makes a new one, initialised afresh
        QCOMPARE(TSingleton::Existing<TCounter>(), nullptr);
        TCounter* c = TCounter::GetInstance();
        QCOMPARE(c->Value, 0);
        QCOMPARE(g_events, (QStringList{"Create", "Create", "~TCounter", "Create"}));
        QCOMPARE(TSingleton::GetInstance<TSubCounter>(), sub); // untouched
        delete c;
        delete sub;
    }

    void failedCreateRegistersNothing() {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, TSingleton::GetInstance<TFailing>());
        QCOMPARE(TSingleton::Existing<TFailing>(), nullptr);
    }

    void directConstructionRefused() {
        TTestService::FreeInstance();
        try {
            TTestService direct;
            QFAIL("constructed directly");
        } catch (const SingletonAccessError& e) {
            QCOMPARE(e.text(), QStringLiteral("Доступ до класу TTestService можливий лише через GetInstance"));
            QCOMPARE(QString::fromStdString(e.what()), e.text());
        }
        QCOMPARE(TTestService::made, 0);
        QVERIFY(!TTestService::HasInstance());

        TTestService* s = TTestService::GetInstance();
        QCOMPARE(TTestService::GetInstance(), s);
        QCOMPARE(TTestService::made, 1);
        TTestService::FreeInstance(); // forgotten: a new one next time
        QVERIFY(!TTestService::HasInstance());
        TTestService::GetInstance();
        QCOMPARE(TTestService::made, 2);
        TTestService::FreeInstance();
    }

    void className() {
        QCOMPARE(singletonClassName(typeid(TCounter)), QStringLiteral("TCounter"));
        QCOMPARE(singletonClassName(typeid(vc::TApplicationInstance)), QStringLiteral("TApplicationInstance"));
    }

    void applicationInstance() {
        TApplicationInstance::FreeInstance();
        SetSecurityRoleFactory({});
        TApplicationInstance& app = TApplicationInstance::Instance();
        QVERIFY(app.Init());
        QCOMPARE(&TApplicationInstance::Instance(), &app);
        // Before the user administration registers its role nothing is denied.
        app.UserRole().SetUserName("SYSDBA");
        QCOMPARE(app.UserRole().UserName(), QStringLiteral("SYSDBA"));
        QVERIFY(app.UserRole().Accessibly(TSecurityRoleAccess::raOrders, TSecurityAccessAction::saDelete));
        // The structure reader and the dictionaries are made on first read, before any connection.
        QVERIFY(!app.HasDatabaseStruct());
        QVERIFY(!app.HasDictionaryDataSets());
        TApplicationInstance::FreeInstance();
    }

    // The members are made on first read and kept; the destructor frees the dictionaries, the
    // structure reader and the role (the last one observable here).
    void applicationInstanceMembers() {
        SetSecurityRoleFactory([] { return std::make_unique<TDenyingRole>(); });
        TApplicationInstance& app = TApplicationInstance::Instance();
        QVERIFY(!app.UserRole().Accessibly(TSecurityRoleAccess::raOrders, TSecurityAccessAction::saDelete));
        QVERIFY(app.UserRole().Accessibly(TSecurityRoleAccess::raOrders, TSecurityAccessAction::saView));
        TDatabaseStruct* s = &app.DatabaseStruct();
        QCOMPARE(&app.DatabaseStruct(), s);
        TDictionaryDataSets* d = &app.DictionaryDataSets();
        QCOMPARE(&app.DictionaryDataSets(), d);
        QCOMPARE(d->Count(), 0);
        QVERIFY(app.HasDatabaseStruct());
        QVERIFY(app.HasDictionaryDataSets());
        g_events.clear();
        TApplicationInstance::FreeInstance();
        QCOMPARE(g_events, QStringList{"role"});
        SetSecurityRoleFactory({});
    }
};

VC_TEST_APPLESS_MAIN(TstSingleton)
#include "tst_singleton.moc"

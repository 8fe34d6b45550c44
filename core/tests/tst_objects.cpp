#include "core/tests/support/TestMain.h"
#include "core/connection/MainConnection.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/objects/CommonDataUtil.h"
#include "core/objects/CustomObject.h"
#include "core/objects/DefaultTransaction.h"
#include "core/objects/ParentObject.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/WorkFolderTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;

namespace {

const TStaffKey kNurse{{7, 1, 2, 10}, 1};
const TStaffKey kSurgeon{{7, 1, 2, 10}, 2};

// A staff post as the business objects of the registers are written: loaded by its key or from a
// data set row, written back into a row.
class TStaffPost : public TCustomObject {
public:
    using TCustomObject::TCustomObject;

    TStaffKey Key;
    QString Name;
    db::Decimal Rate;

    static bool GetKey(const db::DataSet* ads, TStaffKey* akey) {
        if (!TCustomObject::GetKey(ads, akey))
            return false;
        try {
            *akey = {{ads->asInt("dic_oblast_id"), ads->asInt("gruppa"), ads->asInt("territoriy"),
                      ads->asInt("nom_ustan")},
                     ads->asInt("reg_shtat_id")};
            return true;
        } catch (const db::DbError&) {
            return false;
        }
    }

    bool Load(KeyRef akey, bool aextended = false, db::Transaction* atrans = nullptr) override {
        if (!TCustomObject::Load(akey, aextended, atrans))
            return false;
        const TStaffKey* key = akey.as<TStaffKey>();
        if (!key)
            return false;
        db::Query* q = nullptr;
        const bool found = OpenQuery(QStringLiteral("select * from staff_post where ") + ConditionOf(*key),
                                     q, Params(*key), atrans);
        if (found) {
            Key = *key;
            Name = q->asString("nazva");
            Rate = q->asDecimal("rate");
            FState = TObjectState::soLoaded;
        }
        Release(q);
        return found;
    }

    bool LoadData(db::DataSet* ads) override {
        if (!TCustomObject::LoadData(ads) || !GetKey(ads, &Key))
            return false;
        Name = ads->asString("nazva");
        Rate = ads->asDecimal("rate");
        FState = TObjectState::soLoadData;
        return true;
    }

    bool SetDataSet(db::DataSet* ads) override {
        if (!TCustomObject::SetDataSet(ads))
            return false;
        ads->setValue("nazva", Name);
        ads->setValue("rate", QVariant::fromValue(Rate));
        return true;
    }

    QString SQLCondition(const QString& p, const QString& s) const override {
        return QStringLiteral("%1dic_oblast_id%2 = %3 and %1reg_shtat_id%2 = %4").arg(p, s).arg(Key.Institution.Region).arg(Key.Staff);
    }

    static QString ConditionOf(const TStaffKey&) {
        return QStringLiteral("dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and territoriy = :territoriy "
                              "and nom_ustan = :nom_ustan and reg_shtat_id = :reg_shtat_id");
    }
    static QVariantMap Params(const TStaffKey& k) {
        return {{"dic_oblast_id", k.Institution.Region}, {"gruppa", k.Institution.Group},
                {"territoriy", k.Institution.Territory}, {"nom_ustan", k.Institution.Institution},
                {"reg_shtat_id", k.Staff}};
    }
};

// The same post as an object that writes itself in its own (or a lent) transaction.
class TStaffPostWriter : public TParentObject {
public:
    using TParentObject::EmptyToNull;
    using TParentObject::GetSingleValue;
    using TParentObject::IntToVar;
    using TParentObject::OpenDataSet;
    using TParentObject::TParentObject;
    using TParentObject::VarToInt;

    bool Load(const TStaffKey& key) {
        m_key = key;
        _query->setSql(QStringLiteral("select nazva from staff_post where ") + TStaffPost::ConditionOf(key));
        TCustomObject::BindParams(*_query, TStaffPost::Params(key));
        _query->execute();
        const bool found = _query->next();
        if (found)
            m_name = _query->asString("nazva");
        _query->close();
        _loaded = found;
        return found;
    }
    void SetName(const QString& name) { m_name = TrackValue(m_name, name); }
    QString Name() const { return m_name; }

    // Writes the name; commits when the transaction is the object's own.
    void Store() {
        _query->setSql(QStringLiteral("update staff_post set nazva = :nazva where ") + TStaffPost::ConditionOf(m_key));
        TCustomObject::BindParams(*_query, TStaffPost::Params(m_key));
        _query->setParam("nazva", m_name);
        _query->execute();
        if (_localtransaction)
            _transaction->commit();
        _edited = false;
        _saved = true;
    }

private:
    TStaffKey m_key;
    QString m_name;
};

} // namespace

class TstObjects : public test::WorkFolderTest {
    Q_OBJECT

    std::unique_ptr<test::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Transaction> m_default;
    std::unique_ptr<TCommonDataUtil> m_pool;

    QString readName(const TStaffKey& key) {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        db::Query q(*m_db, tr);
        q.prepare(QStringLiteral("select nazva from staff_post where ") + TStaffPost::ConditionOf(key));
        TCustomObject::BindParams(q, TStaffPost::Params(key));
        return q.scalar().toString();
    }

private slots:
    void initTestCase() {
        QVERIFY(useWorkFolder());
        m_db = test::AttachScratch(m_scratch);
        db::Transaction tr(*m_db);
        m_db->executeImmediate(tr, QStringLiteral(
            "create table staff_post (dic_oblast_id integer not null, gruppa integer not null, "
            "territoriy integer not null, nom_ustan integer not null, reg_shtat_id integer not null, "
            "nazva varchar(100), rate numeric(9,2), opened date, "
            "primary key (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id))"));
        tr.commit();
        m_db->executeImmediate(tr, QStringLiteral(
            "insert into staff_post values (7, 1, 2, 10, 1, 'Сестра медична', 1.50, '2024-01-15')"));
        m_db->executeImmediate(tr, QStringLiteral(
            "insert into staff_post values (7, 1, 2, 10, 2, 'Лікар-хірург', 0.25, null)"));
        tr.commit();
    }
    void init() {
        m_default = std::make_unique<db::Transaction>(*m_db, db::TransactionParams::write());
        setMainConnection(m_db.get());
        setDefaultTransaction(m_default.get());
        m_pool = std::make_unique<TCommonDataUtil>();
    }
    void cleanup() {
        m_pool.reset();
        setDefaultTransaction(nullptr);
        setMainConnection(nullptr);
        m_default.reset();
    }
    void cleanupTestCase() {
        m_db.reset();
        m_scratch.reset();
    }

    // ---- the query pool

    void poolLendsEachQueryOnce() {
        QCOMPARE(TCommonDataUtil::Instance(), m_pool.get());
        db::Query* q1 = m_pool->GetQuery();
        db::Query* q2 = m_pool->GetQuery(); // the default one is lent: an extra one
        QVERIFY(q1 != q2);
        QVERIFY(m_pool->IsDefaultQuery(q1));
        QCOMPARE(m_pool->ExtraCount(), 1);
        m_pool->Release(q2);
        QCOMPARE(m_pool->ExtraCount(), 0);
        db::Query* q3 = m_pool->GetQuery(); // q1 is still out: never handed out twice
        QVERIFY(q3 != q1);
        m_pool->Release(q3);
        m_pool->Release(q1);
        QVERIFY(!m_pool->Captured());
        db::Query* again = m_pool->GetQuery(); // both back: the default query again
        QCOMPARE(again, q1);
        QCOMPARE(m_pool->ExtraCount(), 0);
        m_pool->Release(again);
    }

    void poolHandsOutCleanQueries() {
        db::Query* q = m_pool->GetQuery();
        q->setSql(QStringLiteral("select nazva from staff_post order by reg_shtat_id"));
        q->execute();
        QVERIFY(q->next());
        m_pool->Release(q);
        QVERIFY(!q->isOpen()); // closed when given back

        db::Transaction other(*m_db, db::TransactionParams::readOnly());
        db::Query* r = m_pool->GetQuery(&other);
        QCOMPARE(r, q); // reused
        QVERIFY(r->sql().isEmpty());
        QCOMPARE(&r->transaction(), &other);
        QVERIFY(other.isActive()); // started for the borrower
        m_pool->Release(r);

        { // the guard gives it back
            TCommonDataUtil::Borrowed b;
            QCOMPARE(&b->transaction(), m_default.get());
            QVERIFY(m_pool->Captured());
        }
        QVERIFY(!m_pool->Captured());
    }

    void poolReleaseOfForeignQuery() {
        db::Query own(*m_db, *m_default);
        own.prepare(QStringLiteral("select nazva from staff_post"));
        own.execute();
        QVERIFY(own.next());
        m_pool->Release(&own); // closed, left alive
        QVERIFY(!own.isOpen());
        own.execute();
        QVERIFY(own.next());
        m_pool->Release(static_cast<db::Query*>(nullptr));
        m_pool->Release(static_cast<db::DataSet*>(nullptr));
        QCOMPARE(m_pool->ExtraCount(), 0);
    }

    // A transaction that cannot start (no connection) raises, and nothing stays lent.
    void poolFailureKeepsNothingLent() {
        db::Database detached(m_scratch->params());
        db::Transaction tr(detached);
        QVERIFY_THROWS_EXCEPTION(db::DbError, m_pool->GetQuery(&tr));
        QVERIFY(!m_pool->Captured());
        db::Query* q = m_pool->GetQuery();
        QVERIFY(m_pool->IsDefaultQuery(q));
        m_pool->Release(q);
        setDefaultTransaction(nullptr);
        TCommonDataUtil bare; // no default transaction registered anywhere
        QVERIFY_THROWS_EXCEPTION(db::DbError, bare.GetQuery());
    }

    // ---- one-value helpers

    void getValue_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QVariant>("expected");
        const QVariantMap nurse = TStaffPost::Params(kNurse);
        const QString where = TStaffPost::ConditionOf(kNurse);
        QTest::newRow("found") << "nazva" << "select nazva from staff_post where " + where << nurse
                               << QVariant(QStringLiteral("Сестра медична"));
        QTest::newRow("field case-insensitive") << "NAZVA" << "select nazva from staff_post where " + where
                                                << nurse << QVariant(QStringLiteral("Сестра медична"));
        QTest::newRow("no row") << "nazva" << "select nazva from staff_post where reg_shtat_id = :id"
                                << QVariantMap{{"id", 99}} << QVariant();
        QTest::newRow("no such column") << "fio" << "select nazva from staff_post where " + where << nurse
                                        << QVariant();
        QTest::newRow("null value") << "opened" << "select opened from staff_post where reg_shtat_id = 2"
                                    << QVariantMap() << QVariant();
        QTest::newRow("bad statement") << "nazva" << "select nazva from no_such_table" << QVariantMap() << QVariant();
        QTest::newRow("missing parameter") << "nazva" << "select nazva from staff_post" << nurse << QVariant();
        QTest::newRow("apostrophe as a value")
            << "cnt" << "select count(*) cnt from staff_post where nazva = :n" << QVariantMap{{"n", "Мар'яна"}}
            << QVariant(qlonglong(0));
    }
    void getValue() {
        QFETCH(QString, field);
        QFETCH(QString, sql);
        QFETCH(QVariantMap, params);
        QFETCH(QVariant, expected);
        QCOMPARE(TCustomObject::GetValue(field, sql, params), expected);
        QVERIFY(!m_pool->Captured()); // always given back
        QCOMPARE(m_pool->ExtraCount(), 0);
    }

    void typedValues() {
        const QVariantMap nurse = TStaffPost::Params(kNurse);
        const QString where = TStaffPost::ConditionOf(kNurse);
        QCOMPARE(TCustomObject::FloatValue("rate", "select rate from staff_post where " + where, nurse), 1.5);
        QCOMPARE(TCustomObject::DateValue("opened", "select opened from staff_post where " + where, nurse),
                 QDate(2024, 1, 15));
        QCOMPARE(TCustomObject::StrValue("rate", "select rate from staff_post where " + where, nurse),
                 QStringLiteral("1.50"));
        QCOMPARE(TCustomObject::IntValue("reg_shtat_id", "select reg_shtat_id from staff_post where reg_shtat_id = 77"), 0);
        QCOMPARE(TCustomObject::StrValue("nazva", "select nazva from staff_post where reg_shtat_id = 77"), QString());
        QVERIFY(TCustomObject::DateValue("opened", "select opened from staff_post where reg_shtat_id = 2").isNull());
    }

    void conversions_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<double>("asFloat");
        QTest::addColumn<QString>("asStr");
        QTest::newRow("null") << QVariant() << 0 << 0.0 << QString();
        QTest::newRow("int") << QVariant(42) << 42 << 42.0 << "42";
        QTest::newRow("decimal") << QVariant::fromValue(db::Decimal(250, 2)) << 3 << 2.5 << "2.50";
        QTest::newRow("negative decimal") << QVariant::fromValue(db::Decimal(-250, 2)) << -3 << -2.5 << "-2.50";
        QTest::newRow("numeric text") << QVariant(QStringLiteral(" 17 ")) << 17 << 17.0 << " 17 ";
        QTest::newRow("other text") << QVariant(QStringLiteral("ні")) << 0 << 0.0 << "ні";
        QTest::newRow("date") << QVariant(QDate(2024, 2, 29)) << 0 << 0.0 << "29.02.2024";
    }
    void conversions() {
        QFETCH(QVariant, value);
        QFETCH(int, asInt);
        QFETCH(double, asFloat);
        QFETCH(QString, asStr);
        QCOMPARE(TCustomObject::IntValue(value), asInt);
        QCOMPARE(TCustomObject::FloatValue(value), asFloat);
        QCOMPARE(TCustomObject::StrValue(value), asStr);
    }

    void orNull() {
        QCOMPARE(TCustomObject::IntOrNull(0, 0), QVariant());
        QCOMPARE(TCustomObject::IntOrNull(1, 0), QVariant(1));
        QCOMPARE(TCustomObject::IntOrNull(-1, -1), QVariant());
        QCOMPARE(TCustomObject::FloatOrNull(0.5, 0), QVariant(0.5));
        QCOMPARE(TCustomObject::FloatOrNull(-0.5, 0), QVariant());
    }

    void openQuery() {
        db::Query* q = nullptr;
        QVERIFY(TCustomObject::OpenQuery("select nazva from staff_post where reg_shtat_id = :id", q, {{"id", 2}}));
        QCOMPARE(q->asString("nazva"), QStringLiteral("Лікар-хірург"));
        db::Query* first = q;
        // Called again with the query held: the held one goes back first, so the same one returns.
        QVERIFY(!TCustomObject::OpenQuery("select nazva from staff_post where reg_shtat_id = 99", q));
        QCOMPARE(q, first);
        QCOMPARE(m_pool->ExtraCount(), 0);
        // An error answers false; the query is still borrowed for the caller to release.
        QVERIFY(!TCustomObject::OpenQuery("select nonsense", q));
        QVERIFY(q);
        QVERIFY(m_pool->Captured());
        TCustomObject::Release(q);
        QVERIFY(!m_pool->Captured());
        // Failures are logged, without the values of the parameters.
        QFile log(logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY(text.contains("OpenQuery"));
        QVERIFY(!text.contains("Мар'яна"));
    }

    // ---- business objects

    void customObjectLoadsByKey() {
        TStaffPost owner;
        TStaffPost post(&owner);
        QCOMPARE(post.State(), TObjectState::soNone);
        QVERIFY(post.IsParent(&owner));
        QVERIFY(!post.IsParent(nullptr));
        QVERIFY(post.IsParentObject(&owner));

        QVERIFY(!post.Load(nullptr));
        QVERIFY(!post.Load(KeyRef(kNurse.Institution))); // a key of another kind
        QVERIFY(!post.Load(TStaffKey{{7, 1, 2, 10}, 99}));
        QCOMPARE(post.State(), TObjectState::soNone); // unchanged when nothing was found

        QVERIFY(post.Load(kSurgeon));
        QCOMPARE(post.State(), TObjectState::soLoaded);
        QCOMPARE(post.Name, QStringLiteral("Лікар-хірург"));
        QCOMPARE(post.Rate, db::Decimal(25, 2));
        QVERIFY(!m_pool->Captured());

        QCOMPARE(post.SQLConditionWithTable("s"), QStringLiteral("s.dic_oblast_id = 7 and s.reg_shtat_id = 2"));
        QCOMPARE(owner.TCustomObject::SQLCondition("x.", ""), QString());
    }

    // From a data set row and back into it.
    void customObjectAndDataSet() {
        std::unique_ptr<db::DataSet> ds = TCustomObject::CreateDataset();
        QCOMPARE(&ds->transaction(), m_default.get());
        ds->setSelectSql(QStringLiteral("select * from staff_post order by reg_shtat_id"));
        ds->setUpdateTable(QStringLiteral("STAFF_POST"));
        ds->open();
        TStaffPost post;
        QVERIFY(!post.LoadData(nullptr));
        QVERIFY(post.LoadData(ds.get()));
        QCOMPARE(post.State(), TObjectState::soLoadData);
        QCOMPARE(post.Key, kNurse);
        TStaffKey key;
        QVERIFY(TStaffPost::GetKey(ds.get(), &key));
        QCOMPARE(key, kNurse);
        QVERIFY(!TStaffPost::GetKey(nullptr, &key));

        post.Name = QStringLiteral("Сестра медична старша");
        ds->edit();
        QVERIFY(post.SetDataSet(ds.get()));
        ds->post();
        m_default->commit();
        QCOMPARE(readName(kNurse), QStringLiteral("Сестра медична старша"));
        restoreNurse();
    }

    void parentObjectStoresInOwnTransaction() {
        {
            TStaffPostWriter w;
            QVERIFY(w.LocalTransaction());
            QVERIFY(w.IsParent(nullptr));
            QVERIFY(w.Load(kNurse));
            QVERIFY(w.Loaded());
            QVERIFY(!w.Edited());
            w.SetName(w.Name()); // the same value: still as loaded
            QVERIFY(w.Loaded());
            QVERIFY(!w.Edited());
            w.SetName(QStringLiteral("Сестра медична з масажу"));
            QVERIFY(w.Edited());
            QVERIFY(!w.Loaded());
            w.SetName(QStringLiteral("Сестра медична")); // back again: stays edited
            QVERIFY(w.Edited());
            w.SetName(QStringLiteral("Сестра медична з масажу"));
            w.Store();
            QVERIFY(w.Saved());
        }
        // committed by the object itself: another transaction sees it
        QCOMPARE(readName(kNurse), QStringLiteral("Сестра медична з масажу"));

        { // not committed: destroying the object rolls its own transaction back
            TStaffPostWriter w;
            QVERIFY(w.Load(kNurse));
            w.SetName(QStringLiteral("Не збережено"));
            w.Query().setSql(QStringLiteral("update staff_post set nazva = 'x' where reg_shtat_id = 1"));
            w.Query().execute();
        }
        QCOMPARE(readName(kNurse), QStringLiteral("Сестра медична з масажу"));
        restoreNurse();
    }

    void parentObjectInLentTransaction() {
        db::Transaction lent(*m_db);
        int owner = 0;
        {
            TStaffPostWriter w(&owner, &lent);
            QVERIFY(!w.LocalTransaction());
            QVERIFY(w.IsParent(&owner));
            QVERIFY(!w.IsParent(nullptr));
            QCOMPARE(&w.Transaction(), &lent);
            QVERIFY(w.Load(kSurgeon));
            w.SetName(QStringLiteral("Лікар-хірург дитячий"));
            w.Store();
        }
        QVERIFY(lent.isActive()); // the caller's to commit
        QCOMPARE(readName(kSurgeon), QStringLiteral("Лікар-хірург"));
        lent.commit();
        QCOMPARE(readName(kSurgeon), QStringLiteral("Лікар-хірург дитячий"));
        m_db->executeImmediate(lent, "update staff_post set nazva = 'Лікар-хірург' where reg_shtat_id = 2");
        lent.commit();
    }

    void parentObjectHelpers() {
        TStaffPostWriter w;
        QCOMPARE(w.GetSingleValue("nazva", "select nazva from staff_post where reg_shtat_id = :id", {{"id", 2}}),
                 QVariant(QStringLiteral("Лікар-хірург")));
        QCOMPARE(w.GetSingleValue("", "select nazva from staff_post"), QVariant());
        QCOMPARE(w.GetSingleValue("nazva", "select nazva from staff_post where reg_shtat_id = 99"), QVariant());
        QCOMPARE(w.GetSingleValue("nazva", "select broken"), QVariant());
        QVERIFY(!w.Query().isOpen());

        QCOMPARE(TStaffPostWriter::IntToVar(-1), QVariant());
        QCOMPARE(TStaffPostWriter::IntToVar(0), QVariant(0));
        QCOMPARE(TStaffPostWriter::VarToInt(QVariant()), -1);
        QCOMPARE(TStaffPostWriter::VarToInt(QVariant(QStringLiteral("abc"))), -1);
        QCOMPARE(TStaffPostWriter::VarToInt(QVariant(QStringLiteral("12"))), 12);
        QCOMPARE(TStaffPostWriter::EmptyToNull(QVariant(QString())), QVariant());
        QCOMPARE(TStaffPostWriter::EmptyToNull(QVariant(QDate())), QVariant());
        QCOMPARE(TStaffPostWriter::EmptyToNull(QVariant(QStringLiteral(" "))), QVariant(QStringLiteral(" ")));
        QCOMPARE(TStaffPostWriter::EmptyToNull(QVariant(0)), QVariant(0));

        std::unique_ptr<db::DataSet> ds = TCustomObject::CreateDataset();
        QVERIFY(TStaffPostWriter::OpenDataSet(ds.get(), "select * from staff_post where reg_shtat_id = :id", {{"id", 1}}));
        QCOMPARE(ds->recordCount(), 1);
        QVERIFY(!TStaffPostWriter::OpenDataSet(ds.get(), "select * from staff_post where reg_shtat_id = 99"));
    }

private:
    void restoreNurse() {
        db::Transaction tr(*m_db);
        m_db->executeImmediate(tr, "update staff_post set nazva = 'Сестра медична' where reg_shtat_id = 1");
        tr.commit();
    }
};

VC_TEST_GUILESS_MAIN(TstObjects)
#include "tst_objects.moc"

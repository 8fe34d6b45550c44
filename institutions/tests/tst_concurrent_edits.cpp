// Two workstations on one server database: a row changed by the other since it was read is not
// overwritten, changes of different columns both stay, a row locked by the other's open
// transaction is refused in Ukrainian, and two new institutions made at once get two numbers.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/DictionaryCodes.h"
#include "core/tests/support/FirebirdServer.h"
#include "core/tests/support/TestDatabase.h"
#include "institutions/ustan/UstanData.h"
#include "shell/errors/ErrorMessages.h"

#include <QTest>
#include <memory>

using namespace vc;

namespace {

// One workstation: its own attachment, its read and write transactions, and the register's
// data set as the institution editor uses it (cached changes, only the changed columns written).
struct Workstation {
    db::Database db;
    db::Transaction read;
    db::Transaction write;
    db::DataSet ds;

    explicit Workstation(const db::ConnectParams& p)
        : db(p), read(db, db::TransactionParams::readOnly()), write(db), ds(db, read) {
        db.attach();
        ds.setUpdateTransaction(write);
        ds.setSelectSql(QStringLiteral("select * from reg_ustan order by dic_oblast_id, gruppa, territoriy, nom_ustan"));
        ds.setUpdateTable(QStringLiteral("REG_USTAN"), {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"),
                                                        QStringLiteral("TERRITORIY"), QStringLiteral("NOM_USTAN")});
        ds.setUpdateChangedFieldsOnly(true);
        ds.setCachedUpdates(true);
        read.start();
        ds.open();
    }
    void editNumber(int number, const QString& field, const QVariant& value) {
        QVERIFY(ds.locate(QStringLiteral("NOM_USTAN"), number));
        ds.edit();
        ds.setValue(field, value);
        ds.post();
    }
};

} // namespace

class TstConcurrentEdits : public QObject {
    Q_OBJECT

    std::unique_ptr<test::FirebirdServer> m_server;
    QString m_path;
    int m_case = 0;

    db::ConnectParams params() const { return m_server->connectParams(m_path); }

    QVariant committed(const QString& sql) {
        db::Database d(params());
        d.attach();
        db::Transaction tr(d, db::TransactionParams::readOnly());
        db::Query q(d, tr);
        q.prepare(sql);
        tr.start();
        q.execute();
        const QVariant v = q.next() ? q.value(0) : QVariant();
        q.close();
        tr.commit();
        return v;
    }

    void exec(const QString& sql) {
        db::Database d(params());
        d.attach();
        db::Transaction tr(d);
        tr.start();
        d.executeImmediate(tr, sql);
        tr.commit();
    }

private slots:
    void initTestCase() {
        m_server = std::make_unique<test::FirebirdServer>();
        VC_START_FIREBIRD_SERVER(*m_server);
    }

    // Each case on its own copy of the schema database with two institutions.
    void init() {
        m_path = m_server->dataPath(QStringLiteral("case%1.fdb").arg(++m_case));
        QVERIFY(QFile::copy(test::SchemaDatabase::templatePath(), m_path));
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva, "
                            "kod_edrpou, adres) values (3, 1, 2, 10, 'Міська лікарня', 'Міська лікарня №1', "
                            "'01234567', 'Кам''янець-Подільський')"));
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva) "
                            "values (3, 1, 2, 11, 'Поліклініка', 'Поліклініка Мар''яни')"));
    }

    // Both read the row; the first saves a new name; the second's save of another name is refused
    // with the message, changes nothing, and keeps its edit for another try.
    void sameFieldSecondSaveRefused() {
        Workstation a(params()), b(params());
        a.editNumber(10, QStringLiteral("NAZVA"), QStringLiteral("Лікарня Мар'яни"));
        b.editNumber(10, QStringLiteral("NAZVA"), QStringLiteral("Лікарня Ганни"));
        a.ds.applyAndCommitUpdates();
        try {
            b.ds.applyAndCommitUpdates();
            QFAIL("the second save went through");
        } catch (const db::DbError& e) {
            QVERIFY(e.isForUser());
            QVERIFY2(e.text().contains(QStringLiteral("не збережено: його тим часом змінив інший користувач")), qPrintable(e.text()));
            QVERIFY2(e.text().contains(QStringLiteral("«Лікарня Мар'яни»")) && !e.text().contains(QStringLiteral("REG_USTAN")),
                     qPrintable(e.text()));
            QCOMPARE(DescribeException(&e).boxText, e.text());
        }
        QCOMPARE(committed("select nazva from reg_ustan where nom_ustan = 10").toString(), QStringLiteral("Лікарня Мар'яни"));
        QVERIFY(b.ds.updatesPending());
        QCOMPARE(b.ds.asString(QStringLiteral("NAZVA")), QStringLiteral("Лікарня Ганни"));
        QVERIFY(!b.write.isActive()); // rolled back: nothing of it is held
    }

    // The same for a deleted row, and for a delete of a row the other changed.
    void deleteOfChangedRowRefused() {
        Workstation a(params()), b(params());
        a.editNumber(11, QStringLiteral("ADRES"), QStringLiteral("вул. Січових Стрільців, 1"));
        a.ds.applyAndCommitUpdates();
        QVERIFY(b.ds.locate(QStringLiteral("NOM_USTAN"), 11));
        b.ds.remove();
        QVERIFY_THROWS_EXCEPTION(db::DbError, b.ds.applyAndCommitUpdates());
        QCOMPARE(committed("select count(*) from reg_ustan where nom_ustan = 11").toInt(), 1);
    }

    // Different columns of one row: both changes stay.
    void differentFieldsBothSurvive() {
        Workstation a(params()), b(params());
        a.editNumber(10, QStringLiteral("NAZVA"), QStringLiteral("Лікарня Мар'яни"));
        b.editNumber(10, QStringLiteral("ADRES"), QStringLiteral("Кам'янець-Подільський, вул. Соборна, 2"));
        a.ds.applyAndCommitUpdates();
        b.ds.applyAndCommitUpdates();
        QCOMPARE(committed("select nazva from reg_ustan where nom_ustan = 10").toString(), QStringLiteral("Лікарня Мар'яни"));
        QCOMPARE(committed("select adres from reg_ustan where nom_ustan = 10").toString(),
                 QStringLiteral("Кам'янець-Подільський, вул. Соборна, 2"));
    }

    // Nulls compare as nulls, and a column read as null that the other filled is a change too.
    void nullOldValues() {
        Workstation a(params()), b(params());
        a.editNumber(11, QStringLiteral("KOD_EDRPOU"), QStringLiteral("11111111"));
        b.editNumber(11, QStringLiteral("KOD_EDRPOU"), QStringLiteral("22222222"));
        a.ds.applyAndCommitUpdates();
        QVERIFY_THROWS_EXCEPTION(db::DbError, b.ds.applyAndCommitUpdates());
        QCOMPARE(committed("select kod_edrpou from reg_ustan where nom_ustan = 11").toString(), QStringLiteral("11111111"));
        // A fresh read of the row saves.
        Workstation c(params());
        c.editNumber(11, QStringLiteral("KOD_EDRPOU"), QVariant());
        c.ds.applyAndCommitUpdates();
        QVERIFY(!committed("select kod_edrpou from reg_ustan where nom_ustan = 11").isValid());
    }

    // The first has written the row and not committed: the second is told in Ukrainian which
    // record is being changed, not the engine's text; nothing of it is stored.
    void lockConflictNamesRecord() {
        Workstation a(params()), b(params());
        a.editNumber(10, QStringLiteral("NAZVA"), QStringLiteral("Лікарня Мар'яни"));
        a.write.start();
        a.ds.applyUpdates(); // written, not committed
        b.editNumber(10, QStringLiteral("ADRES"), QStringLiteral("вул. Соборна, 2"));
        try {
            b.ds.applyAndCommitUpdates();
            QFAIL("the locked row was written");
        } catch (const db::DbError& e) {
            QVERIFY2(e.isLockConflict(), qPrintable(e.text()));
            QVERIFY(e.isForUser());
            QVERIFY2(!e.text().contains(QStringLiteral("REG_USTAN")) && !e.text().contains(QStringLiteral("NOM_USTAN")),
                     qPrintable(e.text()));
            QVERIFY2(e.text().contains(QStringLiteral("змінює інший користувач")), qPrintable(e.text()));
            QVERIFY(!e.text().contains(QStringLiteral("lock conflict")));
        }
        a.write.rollback();
        a.ds.cancelUpdates();
        QCOMPARE(committed("select adres from reg_ustan where nom_ustan = 10").toString(),
                 QStringLiteral("Кам'янець-Подільський"));
        // The other gave the row up: the kept edit saves now.
        b.ds.applyAndCommitUpdates();
        QCOMPARE(committed("select adres from reg_ustan where nom_ustan = 10").toString(), QStringLiteral("вул. Соборна, 2"));
    }

    // Two new institutions begun at once get the same max + 1; the one saved second takes the
    // next number instead of failing on the key.
    void twoNewInstitutionsGetTwoNumbers() {
        Workstation a(params()), b(params());
        const TInstitutionKey place{3, 1, 2, 0};
        a.ds.append();
        ustan::PrepareNewInstitution(a.ds, place);
        b.ds.append();
        ustan::PrepareNewInstitution(b.ds, place);
        const int number = a.ds.asInt(QStringLiteral("NOM_USTAN"));
        QCOMPARE(number, 12);
        QCOMPARE(b.ds.asInt(QStringLiteral("NOM_USTAN")), number);
        a.ds.setValue(QStringLiteral("NAZVA"), QStringLiteral("Перша"));
        b.ds.setValue(QStringLiteral("NAZVA"), QStringLiteral("Друга"));
        a.ds.post();
        b.ds.post();
        ustan::SaveInstitutionChanges(a.ds, number);
        ustan::SaveInstitutionChanges(b.ds, number);
        QCOMPARE(committed("select nazva from reg_ustan where nom_ustan = 12").toString(), QStringLiteral("Перша"));
        QCOMPARE(committed("select nazva from reg_ustan where nom_ustan = 13").toString(), QStringLiteral("Друга"));
        QCOMPARE(b.ds.asInt(QStringLiteral("NOM_USTAN")), 13);
        QVERIFY(!b.ds.updatesPending());
    }

    // A number the user typed is the user's: a clash is told, never renumbered.
    void typedNumberNotReplaced() {
        Workstation a(params());
        a.ds.append();
        ustan::PrepareNewInstitution(a.ds, {3, 1, 2, 0});
        a.ds.setValue(QStringLiteral("NOM_USTAN"), 11);
        a.ds.post();
        QVERIFY_THROWS_EXCEPTION(db::DbError, ustan::SaveInstitutionChanges(a.ds, 12));
        QCOMPARE(committed("select count(*) from reg_ustan").toInt(), 2);
        QVERIFY(a.ds.updatesPending());
    }
};

VC_TEST_GUILESS_MAIN(TstConcurrentEdits)
#include "tst_concurrent_edits.moc"

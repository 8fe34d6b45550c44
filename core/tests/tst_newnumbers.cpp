// A row written under max + 1 that another user took meanwhile: one more try with a fresh
// number, then a message that names the numbers.
#include "core/tests/support/TestMain.h"
#include "core/db/DbError.h"
#include "core/rules/DictionaryCodes.h"

#include <QTest>

using namespace vc;

class TstNewNumbers : public QObject {
    Q_OBJECT

    static db::DbError uniqueViolation() {
        return db::DbError(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"PK_REG_USTAN\""),
                           {db::DbError::UniqueKeyViolation});
    }

private slots:
    void retriedOnceOnTakenNumber_data() {
        QTest::addColumn<QList<int>>("taken");  // numbers another user holds
        QTest::addColumn<int>("stored");        // 0: nothing stored
        QTest::addColumn<int>("takes");         // fresh numbers asked for
        QTest::newRow("free") << QList<int>{} << 12 << 0;
        QTest::newRow("taken once") << QList<int>{12} << 13 << 1;
        QTest::newRow("taken twice") << QList<int>{12, 13} << 0 << 1;
    }
    void retriedOnceOnTakenNumber() {
        QFETCH(QList<int>, taken);
        QFETCH(int, stored);
        QFETCH(int, takes);
        int next = 12, asked = 0, written = 0;
        auto take = [&] {
            ++asked;
            return QVariant(++next);
        };
        auto write = [&](const QVariant& n) {
            if (taken.contains(n.toInt()))
                throw uniqueViolation();
            written = n.toInt();
        };
        try {
            QCOMPARE(WriteWithNewNumber(12, take, write, QStringLiteral("Нова установа")).toInt(), stored);
            QVERIFY(stored != 0);
        } catch (const db::DbError& e) {
            QCOMPARE(stored, 0);
            QVERIFY(e.isForUser());
            QVERIFY(e.isUniqueViolation());
            QVERIFY2(e.text().contains(QStringLiteral("Нова установа")) && e.text().contains(QStringLiteral("12")) &&
                         e.text().contains(QStringLiteral("13")) && e.text().contains(QStringLiteral("зайнято")),
                     qPrintable(e.text()));
        }
        QCOMPARE(written, stored);
        QCOMPARE(asked, takes);
    }

    // Another failure is not a taken number: raised as it is, no new number taken.
    void otherErrorsPassThrough() {
        int asked = 0;
        QVERIFY_THROWS_EXCEPTION(db::DbError, WriteWithNewNumber(
            1, [&] { return QVariant(++asked); },
            [](const QVariant&) { throw db::DbError(QStringLiteral("lock conflict"), {db::DbError::LockConflict}); },
            QStringLiteral("Запис")));
        QCOMPARE(asked, 0);
    }
};

VC_TEST_GUILESS_MAIN(TstNewNumbers)
#include "tst_newnumbers.moc"

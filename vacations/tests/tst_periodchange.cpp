// Moving a working period: the posts, kinds and periods offered; every record of the post, kind
// and period moved with the days left recounted; the other periods untouched; a change the
// database refuses (a record locked by another user) raising with nothing changed; the end proposed
// for a new start; a new period ending before it starts, or an old one no record carries any more
// (moved by another workstation), refused with a message for the user and nothing changed.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "vacations/PeriodChange.h"
#include "vacations/tests/VacationTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::vacations;

class TstPeriodChange : public QObject, protected test::OneWorkerDatabase {
    Q_OBJECT

    const TVacationPeriod y1{QDate(2023, 6, 1), QDate(2024, 5, 31)};
    const TVacationPeriod y2{QDate(2024, 6, 1), QDate(2025, 5, 31)};

    QList<QDate> periodsOf() {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        q.setSql(QStringLiteral("select period_date_from from reg_kadr_vidp where reg_kadr_pd_id = 7 order by reg_kadr_vidp_id"));
        tr.start();
        q.execute();
        QList<QDate> out;
        while (q.next())
            out << q.value(0).toDate();
        return out;
    }
    void addVacation(int id, const TVacationPeriod& y, const QDate& from, int used) {
        exec(QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                            " reg_kadr_vidp_id, reg_kadr_rabota_id, dic_vidpustka_vid_id, period_date_from, period_date_to,"
                            " vidp_date_from, vidp_date_to, vidp_kilk_dniv, vikor_dni, ostal_dni) values (3, 1, 2, 1, 7, :id, 1, 1,"
                            " :y1, :y2, :d1, :d2, 24, :used, 0)"),
             {{"id", id}, {"y1", y.begin}, {"y2", y.end}, {"d1", from}, {"d2", from.addDays(used - 1)}, {"used", used}});
    }

private slots:
    void initTestCase() {
        openWithWorker();
        exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id,"
                            " reg_kadr_rabota_id, stavka, dic_tip_sumis_id, stan_zapisi, noviy, priyiom_date_on, nazva_pos_shtat,"
                            " nazva_podr) values (3, 1, 2, 1, 7, 1, 1, 0, '1', 'так', '2023-06-01', 'Сестра медична',"
                            " 'Кам''янець-Подільське відділення')"));
        addVacation(1, y1, QDate(2023, 7, 3), 7);
        addVacation(2, y1, QDate(2024, 4, 1), 10);
        addVacation(3, y2, QDate(2024, 7, 1), 14);
    }
    void cleanupTestCase() { db.reset(); }

    void offered() {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        tr.start();
        const QList<TPeriodPost> posts = PeriodPosts(*db, tr, worker);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts[0].name, QStringLiteral("Сестра медична 1.00ст. (Кам'янець-Подільське відділення)"));
        QCOMPARE(PeriodKinds(*db, tr, worker, 1).size(), 1);
        const QList<TVacationPeriod> periods = WorkingPeriods(*db, tr, worker, 1, 1);
        QCOMPARE(periods, (QList<TVacationPeriod>{y1, y2}));
        QCOMPARE(PeriodName(y1), QStringLiteral("01.06.2023 - 31.05.2024"));
        tr.commit();
        QCOMPARE(ProposedPeriodEnd(QDate(2024, 2, 29)), QDate(2025, 2, 27));
        QCOMPARE(ProposedPeriodEnd(QDate(2024, 7, 1)), QDate(2025, 6, 30));
    }

    // The period locked by another user's change: refused, nothing moved.
    void refusedChangesNothing() {
        db::Transaction other(*db);
        other.start();
        db::Query lock(*db, other);
        lock.setSql(QStringLiteral("update reg_kadr_vidp set vikor_dni = vikor_dni where reg_kadr_pd_id = 7 and reg_kadr_vidp_id = 2"));
        lock.execute();
        const TVacationPeriod moved{QDate(2023, 7, 1), QDate(2024, 6, 30)};
        QVERIFY_THROWS_EXCEPTION(std::exception, ChangeWorkingPeriod(*db, worker, 1, 1, y1, moved));
        other.rollback();
        QCOMPARE(periodsOf(), (QList<QDate>{y1.begin, y1.begin, y2.begin}));
    }

    void movedAndRecounted() {
        const TVacationPeriod moved{QDate(2023, 7, 1), QDate(2024, 6, 30)};
        QCOMPARE(ChangeWorkingPeriod(*db, worker, 1, 1, y1, moved), 2);
        QCOMPARE(periodsOf(), (QList<QDate>{moved.begin, moved.begin, y2.begin}));
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        tr.start();
        // 24 - 7 = 17, 17 - 10 = 7, recounted in the moved year, and the cache follows
        const auto rest = q.firstValue(QStringLiteral("select ostal_dni from reg_kadr_vidp where reg_kadr_pd_id = 7 and reg_kadr_vidp_id = 2"));
        QVERIFY(rest);
        QCOMPARE(rest->toInt(), 7);
        const auto cached = q.firstValue(QStringLiteral("select rest from reg_vacation_rest where reg_kadr_pd_id = 7 and bperiod = :b"),
                                         {{QStringLiteral("b"), moved.begin}});
        QVERIFY(cached);
        QCOMPARE(cached->toInt(), 7);
        tr.commit();
    }

    // Runs after the move above: y1 is carried by no record any more.
    void refusedPeriods_data() {
        QTest::addColumn<QDate>("oldFrom");
        QTest::addColumn<QDate>("newFrom");
        QTest::addColumn<QDate>("newTo");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("post");
        const QString invalid = QStringLiteral("Некоректно вказано новий робочий період");
        QTest::newRow("end before start") << y2.begin << QDate(2024, 7, 1) << QDate(2024, 6, 1) << invalid << 1;
        QTest::newRow("no end") << y2.begin << QDate(2024, 7, 1) << QDate() << invalid << 1;
        // the post's records of the kind are there under other dates: told as changed
        QTest::newRow("moved meanwhile") << y1.begin << QDate(2023, 8, 1) << QDate(2024, 7, 31)
                                         << QStringLiteral("не збережено: його тим часом змінив інший користувач.") << 1;
        // no record of the kind left on the post: told as deleted
        QTest::newRow("deleted meanwhile") << y1.begin << QDate(2023, 8, 1) << QDate(2024, 7, 31)
                                           << QStringLiteral("не збережено: його тим часом вилучив інший користувач.") << 2;
    }
    void refusedPeriods() {
        QFETCH(QDate, oldFrom);
        QFETCH(QDate, newFrom);
        QFETCH(QDate, newTo);
        QFETCH(QString, message);
        QFETCH(int, post);
        const TVacationPeriod from = oldFrom == y1.begin ? y1 : y2;
        const QList<QDate> before = periodsOf();
        QString said;
        try {
            ChangeWorkingPeriod(*db, worker, post, 1, from, TVacationPeriod{newFrom, newTo});
        } catch (const db::DbError& e) {
            QVERIFY(e.isForUser());
            said = e.text();
        }
        QVERIFY2(said.contains(message), qPrintable(said));
        QCOMPARE(periodsOf(), before);
    }
};

VC_TEST_MAIN(TstPeriodChange)
#include "tst_periodchange.moc"

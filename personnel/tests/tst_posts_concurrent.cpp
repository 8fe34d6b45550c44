// Two workstations on one server database: both hiring onto the last free rate of a staff row at
// the same moment never both succeed, and an edited post changed or deleted by the other
// workstation meanwhile is told, not overwritten; another column's change stays.
#include "core/tests/support/TestMain.h"
#include "core/db/DbError.h"
#include "core/tests/support/FirebirdServer.h"
#include "personnel/posts/PostStore.h"
#include "personnel/posts/WorkerOperations.h"
#include "personnel/tests/PersonnelFixture.h"
#include "personnel/workhistory/WorkBookEntries.h"

#include <QScopeGuard>
#include <QTest>
#include <atomic>
#include <latch>
#include <mutex>
#include <thread>

using namespace vc;
using namespace vc::personnel;

class TstPostsConcurrent : public QObject {
    Q_OBJECT
    std::unique_ptr<test::FirebirdServer> m_server;
    test::PersonnelFixture f;
    QString m_path;
    std::mutex m_shownLock;
    QStringList m_shown;

    db::ConnectParams params() const { return m_server->connectParams(m_path); }

private slots:
    void initTestCase() {
        m_server = std::make_unique<test::FirebirdServer>();
        VC_START_FIREBIRD_SERVER(*m_server);
        m_path = m_server->dataPath(QStringLiteral("posts.fdb"));
        QVERIFY(QFile::copy(test::SchemaDatabase::templatePath(), m_path));
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        const db::ConnectParams p = params();
        f.open(&p);
        // Both workstations' messages, from their own threads.
        SetMessageHandler([this](const MessageRequest& r) -> int {
            const std::lock_guard<std::mutex> hold(m_shownLock);
            m_shown << r.text;
            return r.buttons.size() <= 1 ? int(mrOk) : int(mrNo);
        });
        // One hire before the race: what is read once per process is read here.
        f.addStaff(90, 1100, 47, 1, 1.0);
        TAccedeInput in;
        in.worker = f.addWorker(900, "Перший Прийом", 8);
        in.staff = {f.inst, 90};
        in.rate = 1.0;
        in.accede = QDate(2024, 3, 1);
        QVERIFY(AccedeWorker(*f.db, in).done);
    }
    void cleanupTestCase() {
        f.db.reset();
        m_server.reset();
    }

    // Twenty rounds: a staff row with one free rate, two workstations hiring a worker each onto
    // it at once. Exactly one is hired; the other is refused (the rate is taken, or the row is
    // being changed); the row is never over-filled.
    void lastFreeRateTakenOnce() {
        for (int round = 0; round < 20; ++round) {
            const int staff = 100 + round;
            f.addStaff(staff, 1100, 47, 1, 1.0);
            const TWorkerKey workers[2] = {f.addWorker(1000 + 2 * round, "Кандидат Перший", 8),
                                           f.addWorker(1001 + 2 * round, "Кандидатка Друга", 8)};
            std::latch start(2);
            std::atomic<int> hired{0}, refused{0};
            QStringList errors[2];
            auto workstation = [&](int i) {
                db::Database d(params());
                d.attach();
                TAccedeInput in;
                in.worker = workers[i];
                in.staff = {f.inst, staff};
                in.rate = 1.0;
                in.accede = QDate(2024, 3, 1);
                start.arrive_and_wait();
                try {
                    if (AccedeWorker(d, in).done)
                        ++hired;
                    else
                        ++refused;
                } catch (const db::DbError& e) {
                    if (e.isForUser())
                        ++refused;
                    else
                        errors[i] << e.text();
                }
            };
            std::thread a(workstation, 0), b(workstation, 1);
            a.join();
            b.join();
            QVERIFY2(errors[0].isEmpty() && errors[1].isEmpty(), qPrintable((errors[0] + errors[1]).join('\n')));
            QCOMPARE(hired.load(), 1);
            QCOMPARE(refused.load(), 1);
            QCOMPARE(f.scalar("select count(*) from reg_kadr_rabota where reg_shtat_id = :s and stan_zapisi = '1'",
                              {{"s", staff}})
                         .toInt(),
                     1);
            QCOMPARE(f.scalar("select cast(stavka_svob as varchar(20)) from reg_shtat where reg_shtat_id = :s", {{"s", staff}})
                         .toString(),
                     QString("0.00"));
        }
    }

    // The post editor's store: the other workstation's change of the same column is told and
    // nothing is written; a change of another column stays beside this one; a post deleted
    // meanwhile is not made again.
    void editOfAChangedPost() {
        // the rules of the post itself are not what this case is about
        postVerifier() = VerifyPostBasic;
        const auto restore = qScopeGuard([] { postVerifier() = VerifyPost; });
        const TWorkerKey w = f.addWorker(2000, "Редагована Мар'яна");
        f.addPost(w, 1, 90, 0.25, 2);
        const QVariantMap read = ReadPostRow(*f.db, {w, 1});
        QVERIFY(!read.isEmpty());

        // the same column changed by the other workstation: refused, the other's value stays
        f.exec("update reg_kadr_rabota set tab_nom = '77' where reg_kadr_pd_id = 2000 and reg_kadr_rabota_id = 1");
        QVariantMap mine = read;
        mine.insert("TAB_NOM", "88");
        try {
            StorePostRow(*f.db, mine, TFPostAction::paEdit, false, TLevelValidation::lvNormal, read);
            QFAIL("stored over the other workstation's change");
        } catch (const db::DbError& e) {
            QVERIFY(e.isForUser());
            QVERIFY2(e.text().contains("не збережено: його тим часом змінив інший користувач"), qPrintable(e.text()));
        }
        QCOMPARE(f.scalar("select tab_nom from reg_kadr_rabota where reg_kadr_pd_id = 2000").toString().trimmed(), QString("77"));

        // another column changed meanwhile: both changes stay
        const QVariantMap again = ReadPostRow(*f.db, {w, 1});
        f.exec("update reg_kadr_rabota set in_trud = 'ні' where reg_kadr_pd_id = 2000 and reg_kadr_rabota_id = 1");
        mine = again;
        mine.insert("TAB_NOM", "99");
        QVERIFY(StorePostRow(*f.db, mine, TFPostAction::paEdit, false, TLevelValidation::lvNormal, again).stored);
        QCOMPARE(f.scalar("select tab_nom from reg_kadr_rabota where reg_kadr_pd_id = 2000").toString().trimmed(), QString("99"));
        QCOMPARE(f.scalar("select in_trud from reg_kadr_rabota where reg_kadr_pd_id = 2000").toString().trimmed(), QString("ні"));

        // deleted meanwhile: refused as deleted, not made again
        const QVariantMap last = ReadPostRow(*f.db, {w, 1});
        f.exec("delete from reg_kadr_rabota where reg_kadr_pd_id = 2000 and reg_kadr_rabota_id = 1");
        mine = last;
        mine.insert("TAB_NOM", "100");
        try {
            QVERIFY(!StorePostRow(*f.db, mine, TFPostAction::paEdit, false, TLevelValidation::lvNormal, last).stored);
        } catch (const db::DbError& e) {
            QVERIFY(e.isForUser());
            QVERIFY2(e.text().contains("не збережено: його тим часом вилучив інший користувач"), qPrintable(e.text()));
        }
        QCOMPARE(f.scalar("select count(*) from reg_kadr_rabota where reg_kadr_pd_id = 2000").toInt(), 0);
    }

    // A work-book entry: the same three cases; an entry deleted meanwhile is not made again.
    void editOfAChangedBookEntry() {
        const TWorkerKey w = f.addWorker(2100, "Книжкова Мар'яна");
        f.exec("insert into reg_kadr_trud (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_trud_id, "
               "trud_date_from, nazva_vidom_rob, nazva_pos, number) values (3, 1, 2, 1, 2100, 1, '2020-01-10', "
               "'Прийнято на посаду', 'Лікар', 1)");
        auto load = [&] {
            TNWorkBookRecord r(w);
            db::Transaction tr(*f.db);
            tr.start();
            const bool found = r.Load({*f.db, tr}, 1);
            tr.commit();
            return found ? r : TNWorkBookRecord(w);
        };
        auto store = [&](const TNWorkBookRecord& r) {
            db::Transaction tr(*f.db);
            tr.start();
            r.Store({*f.db, tr});
            tr.commit();
        };
        TNWorkBookRecord mine = load();
        QVERIFY(mine.Loaded);
        f.exec("update reg_kadr_trud set nazva_pos = 'Лікар-терапевт' where reg_kadr_pd_id = 2100");
        mine.PostName = "Лікар-хірург";
        QVERIFY_THROWS_EXCEPTION(db::DbError, store(mine));
        QCOMPARE(f.scalar("select nazva_pos from reg_kadr_trud where reg_kadr_pd_id = 2100").toString(), QString("Лікар-терапевт"));

        mine = load();
        f.exec("update reg_kadr_trud set number = 5 where reg_kadr_pd_id = 2100");
        mine.PostName = "Лікар-хірург";
        store(mine);
        QCOMPARE(f.scalar("select nazva_pos from reg_kadr_trud where reg_kadr_pd_id = 2100").toString(), QString("Лікар-хірург"));
        QCOMPARE(f.scalar("select number from reg_kadr_trud where reg_kadr_pd_id = 2100").toInt(), 5);

        mine = load();
        f.exec("delete from reg_kadr_trud where reg_kadr_pd_id = 2100");
        mine.Text = "Переведено";
        QVERIFY_THROWS_EXCEPTION(db::DbError, store(mine));
        QCOMPARE(f.scalar("select count(*) from reg_kadr_trud where reg_kadr_pd_id = 2100").toInt(), 0);
    }
};

VC_TEST_MAIN(TstPostsConcurrent)
#include "tst_posts_concurrent.moc"

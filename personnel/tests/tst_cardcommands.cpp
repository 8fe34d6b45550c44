// Card numbering in workstation blocks, the duplicate checks with typed values, a new candidate
// card, and the copy of a card: all of it or nothing.
#include "core/tests/support/TestMain.h"
#include "core/db/DbError.h"
#include "core/settings/Settings.h"
#include "personnel/card/CardCommands.h"
#include "personnel/tests/PersonnelFixture.h"

#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstCardCommands : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;

    void remote(bool on, int workstation = 1) {
        TSettings::GetInstance()->SetValue(TIniSetting::isEnableRemoteDepartment, on);
        TSettings::GetInstance()->SetValue(TIniSetting::isWorkstationId, workstation);
    }

private slots:
    void initTestCase() { f.open(); }
    void cleanup() { remote(false); }

    void tabNumberWithApostrophe() {
        const TWorkerKey w = f.addWorker(1, "Мар'яна");
        f.exec("update reg_kadr_pd set tab_nom = 'Кам''янець-1' where reg_kadr_pd_id = 1");
        db::Transaction tr(*f.db);
        QVERIFY(IsDoubleNumber(*f.db, tr, f.inst, "Кам'янець-1", -1));
        QVERIFY(!IsDoubleNumber(*f.db, tr, f.inst, "Кам'янець-1", w.Worker)); // the card itself
        QVERIFY(!IsDoubleNumber(*f.db, tr, f.inst, "' or 1=1 --", -1));
        f.exec("update reg_kadr_pd set dic_stan_zapisi_id = 9 where reg_kadr_pd_id = 1");
        QVERIFY(!IsDoubleNumber(*f.db, tr, f.inst, "Кам'янець-1", -1)); // dismissed cards do not count
        tr.rollback();
    }

    void numbersInWorkstationBlocks() {
        db::Transaction tr(*f.db);
        QCOMPARE(NextWorkerId(*f.db, tr, {9, 9, 9, 9}), 1); // the first card of an institution
        remote(true, 3);                                     // block 2: 200000 .. 299999
        QCOMPARE(NextWorkerId(*f.db, tr, f.inst), 200000);
        QCOMPARE(NextTabNumber(*f.db, tr, {f.inst, 200000}), QString("200001"));
        tr.rollback();
        f.addWorker(299999, "Останній у блоці");
        db::Transaction tr2(*f.db);
        bool refused = false;
        try {
            NextWorkerId(*f.db, tr2, f.inst);
        } catch (const std::exception& e) {
            refused = QString::fromUtf8(e.what()).contains("Перевищення діапазону кодів");
        }
        QVERIFY2(refused, "a full block is refused, not spilled into the next workstation's");
        tr2.rollback();
        f.exec("delete from reg_kadr_pd where reg_kadr_pd_id = 299999");
    }

    void newCandidateCard() {
        const TWorkerKey k = NewWorkerCard(*f.db, f.inst, {{"FIO", "Д'яченко О.І."}, {"PRIZVISCHE", "Д'яченко"}});
        QCOMPARE(f.scalar("select dic_stan_zapisi_id from reg_kadr_pd where reg_kadr_pd_id = :w", {{"w", k.Worker}}).toInt(), 8);
        QCOMPARE(f.scalar("select prizvische from reg_kadr_pd where reg_kadr_pd_id = :w", {{"w", k.Worker}}).toString(), QString("Д'яченко"));
        QVERIFY(!f.scalar("select tab_nom from reg_kadr_pd where reg_kadr_pd_id = :w", {{"w", k.Worker}}).toString().isEmpty());
    }

    void copyTakesTheChosenTabs() {
        const TWorkerKey src = f.addWorker(40, "Копія Мар'яна");
        f.exec("update reg_kadr_pd set zviln_data = '2020-01-01', dic_stan_zapisi_id = 9 where reg_kadr_pd_id = 40");
        const TPostKey p = f.addPost(src, 1, 1, 1.0);
        f.exec("update reg_kadr_pd set reg_kadr_rabota_id = 1 where reg_kadr_pd_id = 40");
        f.exec("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_obraz_id, med_not) "
               "values (3, 1, 2, 1, 40, 1, 'медична')");
        const TWorkerKey copy = CopyWorkerCard(*f.db, src, f.inst, {TPersonnelCardTab::pctEducation, TPersonnelCardTab::pctPost});
        QVERIFY(copy.Worker != src.Worker);
        QCOMPARE(f.scalar("select dic_stan_zapisi_id from reg_kadr_pd where reg_kadr_pd_id = :w", {{"w", copy.Worker}}).toInt(), 8);
        QVERIFY(!f.scalar("select zviln_data from reg_kadr_pd where reg_kadr_pd_id = :w", {{"w", copy.Worker}}).isValid());
        QCOMPARE(f.scalar("select count(*) from reg_kadr_obraz where reg_kadr_pd_id = :w", {{"w", copy.Worker}}).toInt(), 1);
        QCOMPARE(f.scalar("select count(*) from reg_kadr_rabota where reg_kadr_pd_id = :w", {{"w", copy.Worker}}).toInt(), 1);
        QCOMPARE(f.scalar("select reg_kadr_rabota_id from reg_kadr_pd where reg_kadr_pd_id = :w", {{"w", copy.Worker}}),
                 f.scalar("select reg_kadr_rabota_id from reg_kadr_rabota where reg_kadr_pd_id = :w", {{"w", copy.Worker}}));
        Q_UNUSED(p);
    }

    void copyBrokenHalfWayLeavesNothing() {
        const TWorkerKey src = f.addWorker(50, "Зламана Копія");
        f.addPost(src, 1, 1, 1.0);
        f.exec("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_obraz_id, med_not) "
               "values (3, 1, 2, 1, 50, 1, 'медична')");
        // posts are copied after the education: a constraint on the posts breaks the copy there
        f.exec("alter table reg_kadr_rabota add constraint vc_test_no_copy check (reg_kadr_pd_id < 51 or reg_kadr_pd_id > 200)");
        const QStringList before = f.snapshot();
        const int cards = f.scalar("select count(*) from reg_kadr_pd").toInt();
        bool raised = false;
        try {
            CopyWorkerCard(*f.db, src, f.inst, {TPersonnelCardTab::pctEducation, TPersonnelCardTab::pctPost});
        } catch (const std::exception&) {
            raised = true;
        }
        f.exec("alter table reg_kadr_rabota drop constraint vc_test_no_copy");
        QVERIFY2(raised, "the failure is told, not a success");
        QCOMPARE(f.scalar("select count(*) from reg_kadr_pd").toInt(), cards);
        QCOMPARE(f.snapshot(), before);
    }

    void copyIntoAnotherInstitutionLeavesPostsAndPay() {
        f.exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 7, 'Друга')");
        const TWorkerKey src = f.addWorker(60, "Переїзд Ольга");
        f.addPost(src, 1, 1, 1.0);
        const TWorkerKey copy = CopyWorkerCard(*f.db, src, {3, 1, 2, 7}, {TPersonnelCardTab::pctPost, TPersonnelCardTab::pctPayment});
        QCOMPARE(copy.Institution, TInstitutionKey({3, 1, 2, 7}));
        QCOMPARE(f.scalar("select count(*) from reg_kadr_rabota where nom_ustan = 7").toInt(), 0);
    }

    void removal() {
        const TWorkerKey w = f.addWorker(70, "Вилучений");
        f.addPost(w, 1, 1, 1.0);
        RemoveWorkerCard(*f.db, w);
        QCOMPARE(f.scalar("select count(*) from reg_kadr_pd where reg_kadr_pd_id = 70").toInt(), 0);
        QCOMPARE(f.scalar("select count(*) from reg_kadr_rabota where reg_kadr_pd_id = 70").toInt(), 0);
    }
};

VC_TEST_GUILESS_MAIN(TstCardCommands)
#include "tst_cardcommands.moc"

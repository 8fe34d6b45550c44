// The worker operations row by row in the database, and each one broken half-way by a
// constraint error: the database stays exactly as before.
#include "core/tests/support/TestMain.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/posts/PostStore.h"
#include "personnel/posts/WorkerOperations.h"
#include "personnel/tests/PersonnelFixture.h"
#include "staff/PersonnelFacing.h"
#include "staff/StaffUtil.h"

#include <QTest>

using namespace vc;
using namespace vc::personnel;

namespace {
const QDate kOn(2024, 3, 15);
}

class TstWorkerOperations : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;

    QString post(int worker, int post, const QString& column) {
        return f.scalar(QString("select %1 from reg_kadr_rabota where reg_kadr_pd_id = :w and reg_kadr_rabota_id = :p").arg(column),
                        {{"w", worker}, {"p", post}}).toString();
    }
    QString card(int worker, const QString& column) {
        return f.scalar(QString("select %1 from reg_kadr_pd where reg_kadr_pd_id = :w").arg(column), {{"w", worker}}).toString();
    }
    double staffBusy(int staff) {
        return f.scalar("select cast(stavka_zan as double precision) from reg_shtat where reg_shtat_id = :s", {{"s", staff}}).toDouble();
    }
    TAccedeInput hire(const TWorkerKey& w, int staff, double rate = 1.0) {
        TAccedeInput in;
        in.worker = w;
        in.staff = {f.inst, staff};
        in.rate = rate;
        in.accede = kOn;
        in.order = {"12-к", kOn};
        return in;
    }
    void failNextWrite(bool on) {
        f.exec(QString("execute block as declare x int; begin x = rdb$set_context('USER_SESSION', 'VC_FAIL', '%1'); end").arg(on ? 1 : 0));
    }

private slots:
    void initTestCase() {
        f.open();
        // a constraint the tests can make fail on the last write of every operation (the staff
        // row counters)
        f.exec("alter table reg_shtat add constraint vc_test_fail check (rdb$get_context('USER_SESSION', 'VC_FAIL') is distinct from '1')");
        // the staff rows' counters as the program recounts them (temporarily free rates apart), and
        // room on every row for the posts the cases put there: the operations check the free rates
        personnelFacing().recountStaffRow = [](db::Database&, db::Transaction& tr, const TStaffKey& s) {
            staff::RecountStaffRates(s, tr);
        };
        f.exec("update reg_shtat set stavka = stavka + 20, stavka_svob = stavka_svob + 20");
    }

    void hiringOntoStaffRow() {
        const TWorkerKey w = f.addWorker(10, "Мар'янчук Ольга Петрівна", 8);
        const TOperationResult r = AccedeWorker(*f.db, hire(w, 1));
        QVERIFY(r.done);
        QCOMPARE(r.post.Post, 1);
        QCOMPARE(post(10, 1, "stan_zapisi"), QString("1"));
        QCOMPARE(post(10, 1, "noviy"), QString("так"));
        QCOMPARE(post(10, 1, "nakaz_nom"), QString("12-к"));
        QCOMPARE(post(10, 1, "nazva_podr"), QString("Терапевтичне відділення"));
        QCOMPARE(card(10, "dic_stan_zapisi_id"), QString("0"));
        QCOMPARE(card(10, "reg_kadr_rabota_id"), QString("1"));
        QCOMPARE(card(10, "prin_date"), kOn.toString(Qt::ISODate));
        QCOMPARE(staffBusy(1), 1.0);
    }

    void hiringRefusedByTheChecks() {
        const TWorkerKey w = f.addWorker(11, "Кам'янець Іван", 8);
        const QStringList before = f.snapshot();
        TAccedeInput in = hire(w, 1);
        in.accede = QDate(1970, 1, 1); // before the birth date
        const TOperationResult r = AccedeWorker(*f.db, in);
        QVERIFY(!r.done);
        QVERIFY(r.message.contains("Дата прийому менша за дату народження"));
        QCOMPARE(f.snapshot(), before);
    }

    void transferToAnotherRowClosesPay() {
        const TWorkerKey w = f.addWorker(20, "Петренко Іван Іванович");
        const TPostKey old = f.addPost(w, 1, 1, 1.0);
        f.addPay(old, 1);
        TAccedeInput in = hire(w, 4);
        const TOperationResult r = TransferPost(*f.db, old, kOn.addDays(-1), in);
        QVERIFY(r.done);
        QCOMPARE(post(20, 1, "stan_zapisi"), QString("2"));
        QCOMPARE(post(20, 1, "priyiom_date_off"), kOn.addDays(-1).toString(Qt::ISODate));
        QCOMPARE(post(20, 2, "stan_zapisi"), QString("1"));
        QCOMPARE(post(20, 2, "reg_shtat_id"), QString("4"));
        QCOMPARE(post(20, 2, "noviy"), QString("так"));
        QCOMPARE(card(20, "reg_kadr_rabota_id"), QString("2"));
        QCOMPARE(f.scalar("select opl_to from reg_kadr_opl where reg_kadr_pd_id = 20").toDate(), kOn.addDays(-1));
        QCOMPARE(staffBusy(4), 1.0);
        // the transfer is recorded: the new post continues the old one from its first day
        QCOMPARE(f.scalar("select transfer_rabota_id || ' ' || cast(transferdate as date) from posttransfer where "
                          "reg_kadr_pd_id = 20 and reg_kadr_rabota_id = 2").toString(),
                 QStringLiteral("1 ") + kOn.toString(Qt::ISODate));
    }

    void transferOnTheSameRowMovesPay() {
        const TWorkerKey w = f.addWorker(21, "Гнатюк Оксана");
        const TPostKey old = f.addPost(w, 1, 1, 0.5);
        f.addPay(old, 1);
        TAccedeInput in = hire(w, 1, 1.0);
        QVERIFY(TransferPost(*f.db, old, kOn.addDays(-1), in).done);
        QVERIFY(!f.scalar("select opl_to from reg_kadr_opl where reg_kadr_pd_id = 21").isValid());
        QCOMPARE(f.scalar("select reg_kadr_rabota_id from reg_kadr_opl where reg_kadr_pd_id = 21").toInt(), 2);
    }

    // The transfer window read the old post; another user then changed a column the new post takes
    // over from it ("Друк в П2"). The transfer is refused in the shared words, and nothing is written:
    // the new post would otherwise bring the old value back.
    void transferRefusedWhenACarriedColumnChanged() {
        const TWorkerKey w = f.addWorker(27, "Гнатюк Андрій Іванович");
        const TPostKey old = f.addPost(w, 1, 1, 1.0);
        f.exec("update reg_kadr_rabota set in_p2 = 'так' where reg_kadr_pd_id = 27 and reg_kadr_rabota_id = 1");
        const QVariantMap read = ReadPostRow(*f.db, old);
        f.exec("update reg_kadr_rabota set in_p2 = 'ні' where reg_kadr_pd_id = 27 and reg_kadr_rabota_id = 1");
        const auto before = f.snapshot();
        TAccedeInput in = hire(w, 4);
        in.extra = read; // the new post as the window filled it from the old one
        in.extra.remove("REG_KADR_RABOTA_ID");
        QString told;
        try {
            const TOperationResult r = TransferPost(*f.db, old, kOn.addDays(-1), in, {}, read);
            QVERIFY2(!r.done, "transferred over the other user's change");
            told = r.message;
        } catch (const db::DbError& e) { // the window shows it as every refused save
            told = e.text();
        }
        QVERIFY2(told.contains("не збережено: його тим часом змінив інший користувач."), qPrintable(told));
        QCOMPARE(f.snapshot(), before);
        QCOMPARE(post(27, 1, "in_p2"), QString("ні"));
        QCOMPARE(post(27, 1, "stan_zapisi"), QString("1"));
    }

    void transferDatesAreChecked() {
        const TWorkerKey w = f.addWorker(22, "Бойко Марія");
        const TPostKey old = f.addPost(w, 1, 1, 1.0);
        const QStringList before = f.snapshot();
        QVERIFY(!TransferPost(*f.db, old, kOn, hire(w, 4)).done); // the same day
        QVERIFY(!TransferPost(*f.db, old, QDate(), hire(w, 4)).done);
        QCOMPARE(f.snapshot(), before);
    }

    void rotationOfTwoWorkers() {
        const TWorkerKey a = f.addWorker(30, "Коваль Андрій"), b = f.addWorker(31, "Д'яченко Віра");
        const TPostKey pa = f.addPost(a, 1, 1, 0.5), pb = f.addPost(b, 1, 4, 0.5);
        f.addPay(pa, 1);
        const TOperationResult r = ExchangePosts(*f.db, pa, pb, kOn.addDays(-1), kOn, {"15-к", kOn});
        QVERIFY(r.done);
        QCOMPARE(post(30, 1, "stan_zapisi"), QString("2"));
        QCOMPARE(post(31, 1, "stan_zapisi"), QString("2"));
        QCOMPARE(post(30, 2, "reg_shtat_id"), QString("4"));
        QCOMPARE(post(31, 2, "reg_shtat_id"), QString("1"));
        QCOMPARE(post(30, 2, "cast(stavka as varchar(10))"), QString("0.50"));
        QCOMPARE(f.scalar("select opl_to from reg_kadr_opl where reg_kadr_pd_id = 30").toDate(), kOn.addDays(-1));
        // each new post continues the post its worker left, with the left post's names
        for (int w : {30, 31}) {
            const QString link = f.scalar("select t.reg_kadr_rabota_id || ':' || t.transfer_rabota_id || ':' || "
                                          "cast(cast(t.transferdate as date) as varchar(10)) || ':' || "
                                          "iif(t.nazva_podr is not distinct from r.nazva_podr and "
                                          "t.nazva_pos is not distinct from r.nazva_pos_shtat, 'names', 'other') "
                                          "from posttransfer t join reg_kadr_rabota r on (r.reg_kadr_pd_id = t.reg_kadr_pd_id "
                                          "and r.reg_kadr_rabota_id = t.transfer_rabota_id) where t.reg_kadr_pd_id = :w",
                                          {{"w", w}})
                                      .toString();
            QCOMPARE(link, QStringLiteral("2:1:%1:names").arg(kOn.toString("yyyy-MM-dd")));
        }
    }

    void rotationNeedsEqualRates() {
        const TWorkerKey a = f.addWorker(32, "Лис Петро"), b = f.addWorker(33, "Вовк Ганна");
        const TPostKey pa = f.addPost(a, 1, 1, 0.5), pb = f.addPost(b, 1, 4, 0.25);
        f.messages.clear();
        QVERIFY(!ExchangePosts(*f.db, pa, pb, kOn.addDays(-1), kOn, {}).done);
        QCOMPARE(f.messages.last(), QString("Ротацію необхідно проводити з посадами які мають однакові ставки"));
        QVERIFY(!ExchangePosts(*f.db, pa, {a, 9}, kOn.addDays(-1), kOn, {}).done);
        QCOMPARE(f.messages.last(), QString("Необхідно вибрати посаду або людину"));
    }

    // Every operation that leaves a post refuses a date before the post was taken (the posts here
    // were taken on 10.01.2010) and stores nothing; reinstatement refuses a date before the
    // temporary dismissal it ends.
    void leavingBeforeTakingRefused_data() {
        QTest::addColumn<QString>("operation");
        for (const char* op : {"dismissal", "temporary", "transfer", "rotation", "reinstatement"})
            QTest::newRow(op) << QString(op);
    }
    void leavingBeforeTakingRefused() {
        QFETCH(QString, operation);
        static int next = 300;
        const int id = next += 10;
        const QDate early(2009, 12, 31);
        const TWorkerKey w = f.addWorker(id, "Рання Дата");
        f.addPost(w, 1, 1, 0.5);
        const TWorkerKey other = f.addWorker(id + 1, "Інша Рання");
        f.addPost(other, 1, 4, 0.5);
        if (operation == "reinstatement")
            QVERIFY(TemporarilyDiscardWorker(*f.db, w, kOn, {}, true).done);
        const QStringList before = f.snapshot();
        f.messages.clear();
        TOperationResult r;
        if (operation == "dismissal")
            r = DiscardWorker(*f.db, w, early, {});
        else if (operation == "temporary")
            r = TemporarilyDiscardWorker(*f.db, w, early, {}, true);
        else if (operation == "transfer")
            r = TransferPost(*f.db, {w, 1}, early, hire(w, 4));
        else if (operation == "rotation")
            r = ExchangePosts(*f.db, {w, 1}, {other, 1}, early, kOn, {});
        else
            r = RecoverWorker(*f.db, w, kOn.addDays(-1), {});
        QVERIFY(!r.done);
        const QString wanted = operation == "reinstatement"
                                   ? QString("Дата відновлення не може бути меншою за дату тимчасового звільнення 15.03.2024.")
                                   : QString("Дата звільнення менша за\nдату прийому 10.01.2010");
        QCOMPARE(f.messages.value(0), wanted);
        QCOMPARE(f.snapshot(), before);
        if (operation == "reinstatement")
            QVERIFY(RecoverWorker(*f.db, w, kOn, {}).done); // the same day is allowed
    }

    // Rotation keeps each worker's tab number on the post taken over.
    void rotationKeepsTabNumbers() {
        const TWorkerKey a = f.addWorker(35, "Табель Перший"), b = f.addWorker(36, "Табель Другий");
        const TPostKey pa = f.addPost(a, 1, 1, 0.5, 0, "1", {{"TAB_NOM", "1035"}});
        const TPostKey pb = f.addPost(b, 1, 4, 0.5, 0, "1", {{"TAB_NOM", "Д-36"}});
        QVERIFY(ExchangePosts(*f.db, pa, pb, kOn.addDays(-1), kOn, {}).done);
        QCOMPARE(post(35, 2, "tab_nom").trimmed(), QString("1035"));
        QCOMPARE(post(36, 2, "tab_nom").trimmed(), QString("Д-36"));
    }

    void temporaryDismissalWithSubstituteAndReinstatement() {
        const TWorkerKey absent = f.addWorker(40, "Ткачук Мар'яна");
        const TPostKey p = f.addPost(absent, 1, 1, 1.0);
        f.addPay(p, 1);
        QVERIFY(TemporarilyDiscardWorker(*f.db, absent, kOn, {"20-к", kOn}, true).done);
        QCOMPARE(post(40, 1, "stan_zapisi"), QString("3"));
        QCOMPARE(card(40, "dic_stan_zapisi_id"), QString("4"));
        QCOMPARE(f.scalar("select state from reg_kadr_rabota_temp where reg_kadr_pd_id = 40").toInt(), 0);
        QCOMPARE(f.scalar("select discard_nakaz_nom from reg_kadr_rabota_temp where reg_kadr_pd_id = 40").toString(), QString("20-к"));
        QCOMPARE(f.scalar("select opl_to from reg_kadr_opl where reg_kadr_pd_id = 40").toDate(), kOn);

        // a substitute stands in on the same staff row
        const TWorkerKey sub = f.addWorker(41, "Олійник Ірина", 8);
        TAccedeInput in = hire(sub, 1);
        in.term = TermTemporary;
        in.mainWorker = 40;
        QVERIFY(AccedeWorker(*f.db, in).done);
        QCOMPARE(post(41, 1, "za_osn"), QString("так"));
        QCOMPARE(post(41, 1, "v_nom_ustan"), QString("1"));
        // what leaving would do to the substitute, as the question before it tells
        const QString permanent = QStringLiteral("працівнику Олійник Ірина буде встановлено постійний термін працевлаштування");
        QCOMPARE(WorkerSubstitutesText(*f.db, absent), permanent);
        QCOMPARE(PostSubstitutesText(*f.db, ReadPostRow(*f.db, p)), permanent);
        QVERIFY(WorkerSubstitutesText(*f.db, sub).isEmpty());

        // while the substitute works the absent worker cannot be reinstated
        const QStringList before = f.snapshot();
        f.messages.clear();
        const TRecoverySubstitutes told = RecoverySubstitutes(*f.db, absent);
        QCOMPARE(told.refusal, QStringLiteral("Для відновлення працівника необхідно спочатку звільнити \r\nпрацівника Олійник Ірина з "
                                              "посади \"Посада 1\"\r\nПісля звільнення повторіть відновлення Ткачук Мар'яна"));
        const TOperationResult refused = RecoverWorker(*f.db, absent, kOn.addMonths(6), {});
        QVERIFY(!refused.done);
        QVERIFY2(refused.message.contains("Олійник Ірина") && refused.message.contains("\"Посада 1\""), qPrintable(refused.message));
        QCOMPARE(f.snapshot(), before);

        QVERIFY(DiscardWorker(*f.db, sub, kOn.addMonths(6).addDays(-1), {}).done);
        QVERIFY(RecoverWorker(*f.db, absent, kOn.addMonths(6), {"30-к", kOn.addMonths(6)}).done);
        QCOMPARE(post(40, 1, "stan_zapisi"), QString("1"));
        QCOMPARE(card(40, "dic_stan_zapisi_id"), QString("0"));
        QCOMPARE(f.scalar("select state from reg_kadr_rabota_temp where reg_kadr_pd_id = 40").toInt(), 1);
        QCOMPARE(f.scalar("select recover_nakaz_nom from reg_kadr_rabota_temp where reg_kadr_pd_id = 40").toString(), QString("30-к"));
    }

    // A substitute who is away himself does not keep the worker from coming back: the question
    // names him, and his post goes without a rate.
    void reinstatementLeavesAnAbsentSubstituteWithoutRate() {
        const TWorkerKey absent = f.addWorker(44, "Гаврилюк Зоряна");
        f.addPost(absent, 1, 1, 1.0);
        QVERIFY(TemporarilyDiscardWorker(*f.db, absent, kOn, {}, true).done);
        const TWorkerKey sub = f.addWorker(45, "Дем'янчук Леся", 8);
        TAccedeInput in = hire(sub, 1);
        in.term = TermTemporary;
        in.mainWorker = 44;
        QVERIFY(AccedeWorker(*f.db, in).done);
        QVERIFY(TemporarilyDiscardWorker(*f.db, sub, kOn.addMonths(1), {}, true).done);
        QCOMPARE(post(45, 1, "stan_zapisi"), QString("3"));
        const TRecoverySubstitutes told = RecoverySubstitutes(*f.db, absent);
        QVERIFY2(told.refusal.isEmpty(), qPrintable(told.refusal));
        QCOMPARE(told.withoutRate,
                 QStringLiteral("у працівника Дем'янчук Леся буде  встановлено статус посади \"Посада 1\" \"без ставки\"\r\n"));
        QVERIFY(RecoverWorker(*f.db, absent, kOn.addMonths(2), {}).done);
        QCOMPARE(post(44, 1, "stan_zapisi"), QString("1"));
        QCOMPARE(post(45, 1, "stan_zapisi"), QString("4"));
    }

    void externalPartTimerKeepsItsStatus() {
        const TWorkerKey w = f.addWorker(42, "Зовнішній Сумісник", 1);
        f.addPost(w, 1, 1, 0.5, 1);
        QVERIFY(TemporarilyDiscardWorker(*f.db, w, kOn, {}, true).done);
        QCOMPARE(card(42, "dic_stan_zapisi_id"), QString("5"));
        QVERIFY(RecoverWorker(*f.db, w, kOn.addMonths(1), {}).done);
        QCOMPARE(card(42, "dic_stan_zapisi_id"), QString("1"));
    }

    void otherCombinationsAreLeft() {
        const TWorkerKey w = f.addWorker(43, "Бондар Степан");
        f.addPost(w, 1, 1, 1.0, 0);
        f.addPost(w, 2, 4, 0.5, 2);
        f.addPost(w, 3, 4, 0.25, 3);
        QVERIFY(TemporarilyDiscardWorker(*f.db, w, kOn, {}, true).done);
        QCOMPARE(post(43, 1, "stan_zapisi"), QString("3"));
        QCOMPARE(post(43, 2, "stan_zapisi"), QString("2"));
        QCOMPARE(post(43, 3, "stan_zapisi"), QString("2"));
    }

    void dismissal() {
        const TWorkerKey w = f.addWorker(50, "Сидоренко Богдан");
        const TPostKey a = f.addPost(w, 1, 1, 1.0), b = f.addPost(w, 2, 4, 0.5, 2);
        f.addPay(a, 1);
        f.addPay(b, 2);
        f.exec("update reg_kadr_opl set opl_to = '2020-01-01' where reg_kadr_pd_id = 50 and reg_kadr_opl_id = 2");
        QVERIFY(DiscardWorker(*f.db, w, kOn, {"40-к", kOn}).done);
        QCOMPARE(post(50, 1, "stan_zapisi"), QString("2"));
        QCOMPARE(post(50, 2, "stan_zapisi"), QString("2"));
        QCOMPARE(post(50, 1, "nakaz_nom0"), QString("40-к"));
        QCOMPARE(card(50, "dic_stan_zapisi_id"), QString("9"));
        QCOMPARE(card(50, "zviln_data"), kOn.toString(Qt::ISODate));
        QCOMPARE(f.scalar("select opl_to from reg_kadr_opl where reg_kadr_pd_id = 50 and reg_kadr_opl_id = 1").toDate(), kOn);
        // a pay record closed before keeps its end
        QCOMPARE(f.scalar("select opl_to from reg_kadr_opl where reg_kadr_pd_id = 50 and reg_kadr_opl_id = 2").toDate(), QDate(2020, 1, 1));
    }

    void dismissalRequiresTheDate() {
        const TWorkerKey w = f.addWorker(51, "Без Дати");
        f.addPost(w, 1, 1, 1.0);
        const QStringList before = f.snapshot();
        f.messages.clear();
        QVERIFY(!DiscardWorker(*f.db, w, QDate(), {}).done);
        QCOMPARE(f.messages.last(), QString("Необхідно заповнити дату звільнення."));
        QVERIFY(!RecoverWorker(*f.db, w, QDate(), {}).done);
        QCOMPARE(f.snapshot(), before);
    }

    void mainPost() {
        const TWorkerKey w = f.addWorker(60, "Основна Посада");
        f.addPost(w, 1, 1, 0.5, 0);
        f.addPost(w, 2, 4, 0.5, 0);
        QVERIFY(SetMainPost(*f.db, {w, 2}).done);
        QCOMPARE(post(60, 1, "noviy"), QString("ні"));
        QCOMPARE(post(60, 2, "noviy"), QString("так"));
        QCOMPARE(card(60, "reg_kadr_rabota_id"), QString("2"));
    }

    void everyOperationChecksTheRights() {
        test::DeniedRole role("гість", TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saEdit);
        currentRoleProvider() = [&role]() -> const ISecurityRole* { return &role; };
        const TWorkerKey w = f.addWorker(70, "Без Прав", 0), other = f.addWorker(71, "Інший Без Прав");
        f.addPost(w, 1, 1, 0.5);
        f.addPost(other, 1, 4, 0.5);
        const QStringList before = f.snapshot();
        f.messages.clear();
        QVERIFY(!AccedeWorker(*f.db, hire(w, 4)).done);
        QVERIFY(!DiscardWorker(*f.db, w, kOn, {}).done);
        QVERIFY(!TemporarilyDiscardWorker(*f.db, w, kOn, {}, true).done);
        QVERIFY(!RecoverWorker(*f.db, w, kOn, {}).done);
        QVERIFY(!TransferPost(*f.db, {w, 1}, kOn.addDays(-1), hire(w, 4)).done);
        QVERIFY(!ExchangePosts(*f.db, {w, 1}, {other, 1}, kOn.addDays(-1), kOn, {}).done);
        QVERIFY(!SetMainPost(*f.db, {w, 1}).done);
        currentRoleProvider() = {};
        QCOMPARE(f.messages.size(), 7);
        QCOMPARE(f.messages.last(), QString("У Вас відсутні права для виконання даної операції!"));
        QCOMPARE(f.snapshot(), before);
    }

    void brokenHalfWayLeavesNothing_data() {
        QTest::addColumn<QString>("operation");
        for (const char* op : {"hire", "transfer", "rotation", "temporary", "reinstatement", "dismissal", "main post"})
            QTest::newRow(op) << QString(op);
    }
    void brokenHalfWayLeavesNothing() {
        QFETCH(QString, operation);
        static int next = 100;
        const int id = next += 10;
        const TWorkerKey w = f.addWorker(id, "Відкат Мар'ян", operation == "hire" ? 8 : (operation == "reinstatement" ? 4 : 0));
        if (operation != "hire") {
            const TPostKey p = f.addPost(w, 1, 1, 0.5, 0, operation == "reinstatement" ? "3" : "1");
            f.addPay(p, 1);
        }
        const TWorkerKey other = f.addWorker(id + 1, "Інший Працівник");
        f.addPost(other, 1, 4, 0.5);

        if (operation == "hire")
            f.addStaff(500 + id, 1100, 47, 1, 1.0);
        const QStringList before = f.snapshot();
        failNextWrite(true);
        bool raised = false;
        try {
            if (operation == "hire")
                AccedeWorker(*f.db, hire(w, 500 + id)); // a staff row of its own, its rate free
            else if (operation == "transfer")
                TransferPost(*f.db, {w, 1}, kOn.addDays(-1), hire(w, 4));
            else if (operation == "rotation")
                ExchangePosts(*f.db, {w, 1}, {other, 1}, kOn.addDays(-1), kOn, {});
            else if (operation == "temporary")
                TemporarilyDiscardWorker(*f.db, w, kOn, {}, true);
            else if (operation == "reinstatement")
                RecoverWorker(*f.db, w, kOn, {});
            else if (operation == "dismissal")
                DiscardWorker(*f.db, w, kOn, {});
            else {
                // the card row is the last write of this one
                f.exec("alter table reg_kadr_pd add constraint vc_test_fail_pd check (rdb$get_context('USER_SESSION', 'VC_FAIL') is distinct from '1' or reg_kadr_rabota_id is null)");
                SetMainPost(*f.db, {w, 1});
            }
        } catch (const std::exception&) {
            raised = true;
        }
        failNextWrite(false);
        if (operation == "main post")
            f.exec("alter table reg_kadr_pd drop constraint vc_test_fail_pd");
        QVERIFY2(raised, "the constraint error reaches the caller");
        QCOMPARE(f.snapshot(), before);
    }
};

VC_TEST_GUILESS_MAIN(TstWorkerOperations)
#include "tst_workeroperations.moc"

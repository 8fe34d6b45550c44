// The transfer and rotation dialogs: their checks and questions, the rates offered by the
// employment type, and the change each makes, row by row.
#include "core/tests/support/TestMain.h"
#include "personnel/posts/PostStore.h"
#include "personnel/posts/WorkerOperations.h"
#include "personnel/posts/ui/TransferDialogs.h"
#include "personnel/tests/PersonnelFixture.h"
#include "staff/PersonnelFacing.h"
#include "staff/StaffUtil.h"
#include "shell/widgets/DateEdit.h"
#include "staff/ui/StaffRowPicker.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstTransferDialogs : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;

    QString post(int worker, int post, const QString& column) {
        return f.scalar(QString("select %1 from reg_kadr_rabota where reg_kadr_pd_id = :w and reg_kadr_rabota_id = :p").arg(column),
                        {{"w", worker}, {"p", post}}).toString().trimmed();
    }
    void pickStaff(int staff) {
        staff::staffRowPicker() = [this, staff](db::Database&, const staff::TStaffPickRequest&, TStaffKey& chosen, QWidget*) {
            chosen = {f.inst, staff};
            return true;
        };
    }

private slots:
    void initTestCase() {
        f.open();
        // the staff rows' counters as the program recounts them, and room on every row for the
        // posts the cases put there: the operations check the free rates
        personnelFacing().recountStaffRow = [](db::Database&, db::Transaction& tr, const TStaffKey& s) {
            staff::RecountStaffRates(s, tr);
        };
        f.exec("update reg_shtat set stavka = stavka + 20, stavka_svob = stavka_svob + 20");
    }
    void cleanup() {
        staff::staffRowPicker() = staff::PickStaffRowFromList;
        f.answer = mrNo;
    }

    // A post cannot be left before the day it was taken.
    void transferBeforeTheHiringDateIsRefused() {
        const TWorkerKey w = f.addWorker(10, "Ранній Перевід");
        f.addPost(w, 1, 1, 1.0);
        const QStringList before = f.snapshot();
        TAccedeInput in;
        in.worker = w;
        in.staff = {f.inst, 3};
        in.accede = QDate(2010, 1, 1);
        f.messages.clear();
        QVERIFY(!TransferPost(*f.db, {w, 1}, QDate(2009, 12, 31), in).done);
        QCOMPARE(f.messages.value(0), QString("Дата звільнення менша за\nдату прийому 10.01.2010"));
        QCOMPARE(f.snapshot(), before);
    }

    void datesAreCheckedBeforeAnything() {
        const TWorkerKey w = f.addWorker(20, "Дата Перевірка");
        f.addPost(w, 1, 1, 1.0);
        const QStringList before = f.snapshot();
        TTransferPostForm dialog(*f.db, {w, 1});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* discard = dialog.findChild<TDateEdit*>("DiscardDateEditSrc");
        auto* accede = dialog.findChild<TDateEdit*>("PRIYIOM_DATE_ON");
        QCOMPARE(accede->date(), discard->date().addDays(1));
        discard->setDate(QDate(2024, 4, 1));
        accede->setDate(QDate(2024, 4, 1));
        f.messages.clear();
        QVERIFY(!dialog.Save());
        QCOMPARE(f.messages.value(0), QString("Дата прийому не може бути менша або дорівнювати даті звільнення."));
        accede->setDate(QDate(2024, 4, 3));
        f.messages.clear();
        QVERIFY(!dialog.Save());
        QCOMPARE(f.messages.value(0), QString("Дата звільнення менша за дату прийому більше ніж на 1 день.\r\nПродовжити переведення?"));
        QCOMPARE(QApplication::focusWidget(), discard);
        QCOMPARE(f.snapshot(), before);
    }

    void typeDecidesTheRatesOffered() {
        const TWorkerKey w = f.addWorker(30, "Ставка Тип");
        f.addPost(w, 1, 1, 1.0);
        TTransferPostForm dialog(*f.db, {w, 1});
        QCOMPARE(dialog.OfferedRates(), (QStringList{"1.00", "0.75", "0.50", "0.25", "0.00"}));
        QVERIFY(dialog.sizeHint().width() <= 1366 && dialog.sizeHint().height() <= 768);
        auto* type = dialog.findChild<QComboBox*>("DIC_TIP_SUMIS_ID");
        type->setCurrentIndex(type->findData(etInternal));
        QCOMPARE(dialog.OfferedRates(), (QStringList{"0.50", "0.25", "0.00"}));
        QCOMPARE(dialog.findChild<QComboBox*>("STAVKA")->currentData().toString(), QString("0.50"));
        QCOMPARE(dialog.findChild<QLineEdit*>("NOVIY_TEXT")->text(), QString("ні"));
    }

    // A rate the list lacks is offered as it is: a part-timer's 0.30 stays 0.30, not 0.50.
    void transferKeepsItsRate() {
        const TWorkerKey w = f.addWorker(31, "Ставка Тридцять");
        f.addPost(w, 1, 1, 0.3, etInternal);
        TTransferPostForm dialog(*f.db, {w, 1});
        QCOMPARE(dialog.OfferedRates(), (QStringList{"0.50", "0.30", "0.25", "0.00"}));
        QCOMPARE(dialog.findChild<QComboBox*>("STAVKA")->currentData().toString(), QString("0.30"));
    }

    // To another staff row: the old post left the day before, the new one taken, the pay
    // records closed after the question, the staff rows recounted.
    void transferToAnotherStaffRow() {
        const TWorkerKey w = f.addWorker(40, "Переведена Мар'яна");
        f.addPost(w, 1, 1, 1.0);
        f.addPay({w, 1}, 1);
        pickStaff(4);
        TTransferPostForm dialog(*f.db, {w, 1});
        dialog.PickStaff();
        QCOMPARE(dialog.findChild<QLineEdit*>("NAZVA_POS_SHTAT")->text(), QString("Посада 4"));
        dialog.findChild<TDateEdit*>("DiscardDateEditSrc")->setDate(QDate(2024, 4, 30));
        dialog.findChild<TDateEdit*>("PRIYIOM_DATE_ON")->setDate(QDate(2024, 5, 1));
        dialog.findChild<QLineEdit*>("NAKAZ_NOM")->setText("33-к");
        f.answer = mrYes;
        f.messages.clear();
        QVERIFY(dialog.Save());
        QCOMPARE(f.messages.value(0), QString("По посаді, з якої переводиться працівник, внесені записи про оплату праці. При "
                                              "переведені вони будуть закриті.\r\nПродовжити переведення?"));
        QCOMPARE(dialog.NewPost().Post, 2);
        QCOMPARE(post(40, 1, "stan_zapisi"), QString("2"));
        QCOMPARE(post(40, 1, "priyiom_date_off"), QString("2024-04-30"));
        QCOMPARE(post(40, 2, "stan_zapisi"), QString("1"));
        QCOMPARE(post(40, 2, "reg_shtat_id"), QString("4"));
        QCOMPARE(post(40, 2, "priyiom_date_on"), QString("2024-05-01"));
        QCOMPARE(post(40, 2, "nakaz_nom"), QString("33-к"));
        QCOMPARE(post(40, 2, "noviy"), QString("так"));
        QCOMPARE(f.scalar("select opl_to from reg_kadr_opl where reg_kadr_pd_id = 40").toDate(), QDate(2024, 4, 30));
        QCOMPARE(f.scalar("select cast(stavka_zan as double precision) from reg_shtat where reg_shtat_id = 4").toDouble(), 1.0);
    }

    void rotationNeedsASecondWorkerOnAnEqualRate() {
        const TWorkerKey a = f.addWorker(50, "Перший Ротація");
        f.addPost(a, 1, 1, 1.0);
        const TWorkerKey half = f.addWorker(51, "Половина Ставки");
        f.addPost(half, 1, 3, 0.5, 2);
        const TWorkerKey b = f.addWorker(52, "Другий Ротація");
        f.addPost(b, 1, 3, 1.0);
        const QStringList before = f.snapshot();
        TExchangePostForm dialog(*f.db, {a, 1});
        dialog.findChild<TDateEdit*>("DiscardDateEditSrc")->setDate(QDate(2024, 6, 30));
        dialog.findChild<TDateEdit*>("PRIYIOM_DATE_ON")->setDate(QDate(2024, 7, 1));
        f.messages.clear();
        QVERIFY(!dialog.Save());
        QCOMPARE(f.messages.value(0), QString("Необхідно вибрати посаду або людину"));
        QVERIFY(!dialog.TakeWorker(half));
        QCOMPARE(f.messages.value(1), QString("Обраний працівник незаймає посад на 1 ставки"));
        QVERIFY(!dialog.TakeStaffRow({f.inst, 2}));
        QCOMPARE(f.messages.value(2), QString("По обраній посаді немає працівників, що займають 1 ставки"));
        QCOMPARE(f.snapshot(), before);
        QVERIFY(dialog.TakeStaffRow({f.inst, 3}));
        QCOMPARE(dialog.Candidates(), (QList<TPostKey>{{b, 1}}));
        QVERIFY(dialog.Save());
        QCOMPARE(post(50, 1, "stan_zapisi"), QString("2"));
        QCOMPARE(post(52, 1, "stan_zapisi"), QString("2"));
        QCOMPARE(post(50, 2, "reg_shtat_id"), QString("3"));
        QCOMPARE(post(52, 2, "reg_shtat_id"), QString("1"));
        QCOMPARE(post(50, 2, "priyiom_date_on"), QString("2024-07-01"));
    }
};

VC_TEST_MAIN(TstTransferDialogs)
#include "tst_transferdialogs.moc"

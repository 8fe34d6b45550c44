// The dismissal and reinstatement dialogs: an empty date is refused, the typed order reaches the
// operation, and the commands run the operations through the dialogs.
#include "core/tests/support/TestMain.h"
#include "personnel/posts/ui/DismissalDialogs.h"
#include "personnel/tests/PersonnelFixture.h"
#include "shell/widgets/DateEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstDismissalDialogs : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;

    // Fills the next modal dialog of `type` and presses OK.
    template <class D>
    void whenShown(std::function<void(D*)> fill) { test::FillAndConfirmShown<D>(this, std::move(fill)); }

private slots:
    void initTestCase() { f.open(); }

    void emptyDateIsRefused_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::newRow("dismissal") << 0 << "Звільнення з роботи  Кам'янська М.О." << "Дата звільнення" << "Необхідно заповнити дату звільнення.";
        QTest::newRow("reinstatement") << 1 << "Відновити на роботі Кам'янська М.О." << "Дата відновлення" << "Необхідно заповнити дату відновлення.";
    }
    void emptyDateIsRefused() {
        QFETCH(int, mode);
        TWorker w;
        w.Fio = "Кам'янська М.О.";
        TFormZviln_Dek dialog(w, mode == 0 ? TFormZviln_Dek::Mode::Dismissal : TFormZviln_Dek::Mode::Reinstatement, QDate(2024, 6, 30));
        dialog.show();
        QTEST(dialog.windowTitle(), "caption");
        QTEST(dialog.findChild<QLabel*>("Label__REG_KADR_RABOTA__PRIYIOM_DATE_OFF")->text(), "label");
        auto* date = dialog.findChild<TDateEdit*>("DateEdit__REG_KADR_RABOTA__PRIYIOM_DATE_OFF");
        QCOMPARE(date->date(), QDate(2024, 6, 30));
        date->clear();
        f.messages.clear();
        QTest::mouseClick(dialog.findChild<QPushButton*>("bOk"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QTEST(f.messages.value(0), "message");
        date->setDate(QDate(2024, 7, 1));
        dialog.findChild<QLineEdit*>("Edit__REG_KADR_RABOTA__NAKAZ_NOM0")->setText(" 45-к ");
        QTest::mouseClick(dialog.findChild<QPushButton*>("bOk"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.date(), QDate(2024, 7, 1));
        QCOMPARE(dialog.order().number, QString("45-к"));
    }

    void commandsRunTheOperations() {
        const TWorkerKey w = f.addWorker(5, "Кам'янська М.О.");
        f.addPost(w, 1, 1, 1.0);
        whenShown<TFormZviln_Dek_Ext>([](TFormZviln_Dek_Ext* d) {
            d->findChild<TDateEdit*>("DiscardDate")->setDate(QDate(2024, 3, 1));
            d->findChild<QLineEdit*>("OrderNumberEdit")->setText("11-к");
        });
        QVERIFY(TemporarilyDiscardCommand(*f.db, w));
        QCOMPARE(f.scalar("select dic_stan_zapisi_id from reg_kadr_pd where reg_kadr_pd_id = 5").toInt(), 4);
        QCOMPARE(f.scalar("select discard_nakaz_nom from reg_kadr_rabota_temp where reg_kadr_pd_id = 5").toString(), QString("11-к"));

        f.answer = mrYes;
        whenShown<TFormZviln_Dek>([](TFormZviln_Dek* d) {
            d->findChild<TDateEdit*>("DateEdit__REG_KADR_RABOTA__PRIYIOM_DATE_OFF")->setDate(QDate(2024, 9, 1));
        });
        QVERIFY(RecoverWorkerCommand(*f.db, w));
        f.answer = mrNo;
        QCOMPARE(f.scalar("select stan_zapisi from reg_kadr_rabota where reg_kadr_pd_id = 5").toString(), QString("1"));
        QCOMPARE(f.scalar("select dic_stan_zapisi_id from reg_kadr_pd where reg_kadr_pd_id = 5").toInt(), 0);

        whenShown<TFormZviln_Dek>([](TFormZviln_Dek* d) {
            d->findChild<TDateEdit*>("DateEdit__REG_KADR_RABOTA__PRIYIOM_DATE_OFF")->setDate(QDate(2024, 12, 31));
            d->findChild<QLineEdit*>("Edit__REG_KADR_RABOTA__NAKAZ_NOM0")->setText("99-к");
            d->findChild<TDateEdit*>("DateEdit__REG_KADR_RABOTA__NAKAZ_DATA0")->setDate(QDate(2024, 12, 30));
        });
        QVERIFY(DiscardWorkerCommand(*f.db, w));
        QCOMPARE(f.scalar("select dic_stan_zapisi_id from reg_kadr_pd where reg_kadr_pd_id = 5").toInt(), 9);
        QCOMPARE(f.scalar("select zviln_nakaz_nom from reg_kadr_pd where reg_kadr_pd_id = 5").toString(), QString("99-к"));
        QCOMPARE(f.scalar("select priyiom_date_off from reg_kadr_rabota where reg_kadr_pd_id = 5").toDate(), QDate(2024, 12, 31));
    }
};

VC_TEST_MAIN(TstDismissalDialogs)
#include "tst_dismissaldialogs.moc"

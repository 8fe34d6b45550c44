// Records of temporarily vacated posts: the state follows the restoration fields, a restoration
// before the dismissal asks first, and the records are stored and removed.
#include "core/tests/support/TestMain.h"
#include "personnel/posts/TempDiscardRecords.h"
#include "personnel/posts/ui/DiscardRestoreForm.h"
#include "personnel/tests/PersonnelFixture.h"
#include "shell/widgets/DateEdit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstDiscardRestore : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;

private slots:
    void initTestCase() { f.open(); }

    void stateFollowsRestoration_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("state");
        QTest::newRow("nothing restored") << "" << QDate() << 0;
        QTest::newRow("only an order number") << "5-к" << QDate() << 1;
        QTest::newRow("blank order number") << "   " << QDate() << 0;
        QTest::newRow("only a date") << "" << QDate(2024, 5, 1) << 1;
    }
    void stateFollowsRestoration() {
        QFETCH(QString, number);
        QFETCH(QDate, date);
        QVariantMap row{{"RECOVER_NAKAZ_NOM", number}, {"RECOVER_DATE", date.isValid() ? QVariant(date) : QVariant()}, {"STATE", 1}};
        CorrectTempDiscardState(row);
        QTEST(row["STATE"].toInt(), "state");
    }

    void dialogKeepsTheRowAndAsks() {
        const TWorkerKey w = f.addWorker(1, "Тимчасова Мар'яна");
        QVariantMap row = NewTempDiscardRow(*f.db, w, QDate(2024, 3, 1));
        QCOMPARE(row["REG_KADR_RABOTA_TEMP_ID"].toInt(), 1);
        TDiscardRestoreForm form(row, true);
        form.show();
        QCOMPARE(form.findChild<QLineEdit*>("StateRecordEdit")->text(), QString("новий запис"));
        form.findChild<QLineEdit*>("PostNameEdit")->setText("Лікар-терапевт");
        QVariantMap typed = form.row();
        QCOMPARE(typed["STATE"].toInt(), 0);
        QCOMPARE(typed["DISCARD_DATE"].toDate(), QDate(2024, 3, 1));
        StoreTempDiscardRow(*f.db, typed, true);
        QCOMPARE(f.scalar("select nazva_pos from reg_kadr_rabota_temp where reg_kadr_pd_id = 1").toString(), QString("Лікар-терапевт"));

        // a restoration before the dismissal asks; No keeps the dialog open on that date
        form.findChild<TDateEdit*>("RecoveryDateEdit")->setDate(QDate(2024, 2, 1));
        f.answer = mrNo;
        f.messages.clear();
        QTest::mouseClick(form.findChild<QPushButton*>("bOk"), Qt::LeftButton);
        QVERIFY(form.isVisible());
        QCOMPARE(f.messages.value(0), QString("Дата відновлення менша за дату звільнення.\r\nПродовжити?"));
        f.answer = mrYes;
        QTest::mouseClick(form.findChild<QPushButton*>("bOk"), Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        f.answer = mrNo;
        StoreTempDiscardRow(*f.db, form.row(), false);
        QCOMPARE(f.scalar("select state from reg_kadr_rabota_temp where reg_kadr_pd_id = 1").toInt(), 1);

        // clearing the restoration makes the record vacated again
        QVariantMap cleared = form.row();
        cleared["RECOVER_DATE"] = QVariant();
        StoreTempDiscardRow(*f.db, cleared, false);
        QCOMPARE(f.scalar("select state from reg_kadr_rabota_temp where reg_kadr_pd_id = 1").toInt(), 0);

        f.answer = mrYes;
        QVERIFY(RemoveTempDiscard(*f.db, w, 1));
        f.answer = mrNo;
        QCOMPARE(f.scalar("select count(*) from reg_kadr_rabota_temp where reg_kadr_pd_id = 1").toInt(), 0);
    }
};

VC_TEST_MAIN(TstDiscardRestore)
#include "tst_discardrestore.moc"

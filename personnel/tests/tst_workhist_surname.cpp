// A change of surname: the row keeps the former surname with its order, the worker row gets the
// new surname and short name on Так only, Скасувати stores nothing, an empty surname is refused,
// and a failing write leaves nothing.
#include "core/tests/support/TestMain.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "institutions/tests/UstanFixture.h"
#include "personnel/workhistory/SurnameChange.h"

using namespace vc;
using namespace vc::personnel;

namespace {
const TWorkerKey kWorker{{3, 1, 2, 10}, 5};
}

class TstWorkhistSurname : public QObject {
    Q_OBJECT
    test::UstanFixture f;
    TExperienceSource src() { return {*f.db, *f.tr}; }
    QString worker(const char* column) {
        return f.scalar(QStringLiteral("select %1 from reg_kadr_pd where reg_kadr_pd_id = 5").arg(QLatin1String(column))).toString();
    }
    int rows() { return f.scalar("select count(*) from reg_kadr_prizv where reg_kadr_pd_id = 5").toInt(); }

private slots:
    void initTestCase() {
        f.create();
        f.exec("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, prizvische, imya, "
               "pobatkovi, fio) values (3, 1, 2, 10, 5, 'Дем''яненко', 'Мар''яна', 'Іванівна', 'Дем''яненко М.І.')");
    }

    void cancelStoresNothing() {
        TSurnameChange c = NewSurnameChange(src(), kWorker);
        QCOMPARE(c.previous, QStringLiteral("Дем'яненко"));
        c.newSurname = "Кам'янська";
        QVERIFY(!SaveSurnameChange(src(), c, TSurnameAnswer::Cancel));
        f.tr->commit();
        QCOMPARE(rows(), 0);
        QCOMPARE(worker("prizvische"), QStringLiteral("Дем'яненко"));
    }

    void emptySurnameRefused() {
        TSurnameChange c = NewSurnameChange(src(), kWorker);
        c.newSurname = "  ";
        QString error;
        QVERIFY(!SaveSurnameChange(src(), c, TSurnameAnswer::Yes, &error));
        QCOMPARE(error, QStringLiteral("Заповніть поле \"Нове прізвище\"."));
        f.tr->commit();
        QCOMPARE(rows(), 0);
    }

    void yesRewritesTheWorker() {
        TSurnameChange c = NewSurnameChange(src(), kWorker);
        c.newSurname = "Кам'янська";
        c.order.number = "15-к";
        c.order.date = QDate(2024, 3, 4);
        QVERIFY(SaveSurnameChange(src(), c, TSurnameAnswer::Yes));
        QCOMPARE(rows(), 1);
        QCOMPARE(worker("prizvische"), QStringLiteral("Кам'янська"));
        QCOMPARE(worker("fio"), QStringLiteral("Кам'янська М.І."));
        QCOMPARE(f.scalar("select prizv || '|' || nakaz_nom || '|' || nakaz_date from reg_kadr_prizv where "
                          "reg_kadr_pd_id = 5").toString(),
                 QStringLiteral("Дем'яненко|15-к|2024-03-04"));
    }

    void noKeepsTheWorker() {
        TSurnameChange c = NewSurnameChange(src(), kWorker);
        QCOMPARE(c.previous, QStringLiteral("Кам'янська"));
        c.newSurname = "Ковальчук";
        QVERIFY(SaveSurnameChange(src(), c, TSurnameAnswer::No));
        QCOMPARE(rows(), 2);
        QCOMPARE(worker("prizvische"), QStringLiteral("Кам'янська"));
    }

    void failureLeavesNothing() {
        f.exec("alter table reg_kadr_pd add constraint vc_test_fail check (prizvische <> 'Збій')");
        TSurnameChange c = NewSurnameChange(src(), kWorker);
        c.newSurname = "Збій";
        QVERIFY_THROWS_EXCEPTION(std::exception, SaveSurnameChange(src(), c, TSurnameAnswer::Yes));
        QCOMPARE(rows(), 2);
        QCOMPARE(worker("prizvische"), QStringLiteral("Кам'янська"));
    }
};

VC_TEST_GUILESS_MAIN(TstWorkhistSurname)
#include "tst_workhist_surname.moc"

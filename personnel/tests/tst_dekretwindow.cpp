// The window of temporarily absent workers and their substitutes: the chain, the top panel, the
// filter lists, and what happens when the shown chain empties (another worker's chain, or the
// window closes).
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "personnel/posts/ui/DekretWindow.h"
#include "personnel/tests/PersonnelFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstDekretWindow : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;

    TWorkerKey substitute(int id, const QString& fio, int absent, int staff, double rate) {
        const TWorkerKey s = f.addWorker(id, fio);
        f.addPost(s, 1, staff, rate, 0, "1", {{"postiyno", "тимчасово"}, {"za_osn", "так"}, {"reg_kadr_pd_id_v", absent},
                                               {"v_dic_oblast_id", 3}, {"v_gruppa", 1}, {"v_territoriy", 2}, {"v_nom_ustan", 1}});
        return s;
    }

private slots:
    void initTestCase() { f.open(); }

    void showsTheChainAndFiltersIt() {
        const TWorkerKey a = f.addWorker(10, "Декретна Мар'яна", 4);
        f.addPost(a, 1, 1, 1.0, 0, "3");
        substitute(11, "Замінна Олена", 10, 1, 1.0);
        TFormReg_Dekret form(*f.db, a);
        form.show();
        QCOMPARE(form.Chain().recordCount(), 2);
        QVERIFY(form.Chain().locate("REG_KADR_PD_ID", 11));
        QCOMPARE(form.findChild<QLineEdit*>("Top_FIO")->text(), QString("Замінна Олена"));
        QCOMPARE(form.findChild<QLineEdit*>("Top_V_FIO")->text(), QString("Декретна Мар'яна"));
        QVERIFY(!form.Action("SpeedButton146Z")->isEnabled()); // one post only
        auto* names = form.findChild<QComboBox*>("ComboBox1");
        QCOMPARE(names->count(), 3); // the empty item and both names
        names->setEditText("мар'я");
        QCOMPARE(form.Chain().recordCount(), 1);
        QCOMPARE(form.Chain().asInt("REG_KADR_PD_ID"), 10);
        QCOMPARE(form.Action("SpeedButton147Z")->text(), QString("Відновити на посаді"));
        form.Action("CancelFilterZ")->trigger();
        QCOMPARE(form.Chain().recordCount(), 2);
    }

    void emptiedChainMovesToAnotherWorkerOrCloses() {
        const TWorkerKey a = f.addWorker(20, "Відсутня Ірина", 4);
        f.addPost(a, 1, 3, 1.0, 0, "3");
        const TWorkerKey b = substitute(21, "Перша Заміна", 20, 3, 0.5);
        substitute(22, "Друга Заміна", 20, 3, 0.5);
        TFormReg_Dekret form(*f.db, b);
        form.show();
        QCOMPARE(form.ShownWorker(), 21);
        QCOMPARE(form.Chain().recordCount(), 2); // the substitute and the worker he stands in for
        f.exec("update reg_kadr_rabota set stan_zapisi = '2' where reg_kadr_pd_id = 21");
        form.Reload();
        QVERIFY(form.isVisible());
        QCOMPARE(form.ShownWorker(), 20);
        QCOMPARE(form.Chain().recordCount(), 2); // the absent worker and the other substitute
        // a worker with no chain at all: nothing to show, the window closes
        const TWorkerKey plain = f.addWorker(23, "Без Ланцюга");
        TFormReg_Dekret empty(*f.db, plain);
        empty.show();
        QVERIFY(!empty.isVisible());
        QCOMPARE(empty.result(), int(QDialog::Rejected));
    }
};

VC_TEST_MAIN(TstDekretWindow)
#include "tst_dekretwindow.moc"

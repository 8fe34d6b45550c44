// The worker's posts picker ("Посади"): which posts each mode lists, compared with selects
// written here, and the chosen post's values handed to the caller.
#include "core/tests/support/TestMain.h"
#include "personnel/tests/PersonnelFixture.h"
#include "staff/WorkerPosts.h"
#include "staff/ui/FormZvitRabota.h"

#include <QTest>

using namespace vc;
using namespace vc::staff;

class TstWorkerPosts : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;
    TWorkerKey w;

    QList<int> listed(TWorkerPostsMode mode)
    {
        const TWorkerPostsStatement st = WorkerPostsStatement(w, mode);
        QList<int> ids;
        for (const QVariant& v : f.selectColumn(st.Sql, st.Params, QStringLiteral("REG_KADR_RABOTA_ID")))
            ids << v.toInt();
        std::sort(ids.begin(), ids.end());
        return ids;
    }

private slots:
    void initTestCase()
    {
        f.open();
        w = f.addWorker(1, "Кам'янська Мар'яна Іванівна");
        f.addPost(w, 1, 1, 1.0);                         // main post, staff row 1
        f.addPost(w, 2, 1, 0.5);                         // a second main post on row 1
        f.addPost(w, 3, 2, 0.25, 0, "2");                // left
        f.addPost(w, 4, 3, 0.5, 1);                      // external combination
        f.addPost(w, 5, 4, 0.5, 3);                      // combined duties
        f.addPost(w, 6, 3, 0.5, 0, "3");                 // temporarily free
        f.addWorker(2, "Інший Працівник");
        f.addPost({f.inst, 2}, 1, 1, 1.0);
        f.exec("update or insert into dic_dolgnost (k4_prof, nazva) values (2221, 'Лікар-інтерн') matching (k4_prof)");
        f.exec("update reg_shtat set k4_prof = 2221, dic_spec_id = null where reg_shtat_id = 3");
    }

    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("current") << int(TWorkerPostsMode::Current) << QList<int>{1, 2, 4, 5};
        QTest::newRow("not left") << int(TWorkerPostsMode::NotLeft) << QList<int>{1, 2, 4, 5, 6};
        QTest::newRow("main, the largest per row") << int(TWorkerPostsMode::MainPerRow) << QList<int>{1, 6};
        QTest::newRow("combinations") << int(TWorkerPostsMode::Combinations) << QList<int>{1, 2, 3, 4, 6};
    }
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, ids);
        QCOMPARE(listed(TWorkerPostsMode(mode)), ids);
    }

    void choosingHandsTheValuesOver()
    {
        TFormZvit_Rabota picker(*f.db, w, TWorkerPostsMode::NotLeft);
        QCOMPARE(picker.rowCount(), 5);
        QCOMPARE(picker.aK4_prof, -1);
        int row = -1;
        for (int r = 0; r < picker.rowCount() && row < 0; ++r) {
            picker.setCurrentRow(r);
            picker.Choose();
            if (picker.aReg_kadr_rabota_id == 4)
                row = r;
        }
        QVERIFY(row >= 0);
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        QCOMPARE(picker.aK4_prof, 2221);
        QCOMPARE(picker.aDic_spec_id, -1);
        QCOMPARE(picker.aReg_shtat_id, 3);
        QCOMPARE(picker.aStavka, 0.5);
        QCOMPARE(picker.aNAZVA_PODR, QStringLiteral("Терапевтичне відділення"));
    }

    void emptyListChoosesNothing()
    {
        TFormZvit_Rabota picker(*f.db, {f.inst, 99}, TWorkerPostsMode::NotLeft);
        QCOMPARE(picker.rowCount(), 0);
        picker.Choose();
        QCOMPARE(picker.aReg_kadr_rabota_id, -1);
        QCOMPARE(picker.result(), int(QDialog::Rejected));
    }
};

VC_TEST_MAIN(TstWorkerPosts)
#include "tst_workerposts.moc"

// The book entries that hiring, transfer and dismissal make through the work history: each
// operation's entry read back, and nothing left behind when an operation fails half-way.
#include "core/tests/support/TestMain.h"
#include "personnel/posts/WorkerOperations.h"
#include "personnel/tests/PersonnelFixture.h"
#include "personnel/workhistory/Experience.h"
#include "personnel/workhistory/WorkBookEntries.h"

#include <QTest>

using namespace vc;
using namespace vc::personnel;

namespace {
const QDate kOn(2024, 2, 1);
}

class TstWorkhistOperations : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;

    TAccedeInput hire(const TWorkerKey& w, int staff, const QDate& on = kOn) {
        TAccedeInput in;
        in.worker = w;
        in.staff = {f.inst, staff};
        in.rate = 1.0;
        in.accede = on;
        in.order = {"12-к", on};
        return in;
    }
    QStringList book(int worker) {
        return f.dump(QStringLiteral("select number, trud_date_from, nazva_vidom_rob, nazva_kzot, nazva_pos, "
                                     "nakaz_nom, dic_gr_nakaz_id2, dic_gr_pitan_id, dic_tip_dogov_id from "
                                     "reg_kadr_trud where reg_kadr_pd_id = %1 order by number")
                          .arg(worker))
            .join(QStringLiteral("\n"))
            .toLower()
            .split(QStringLiteral("\n"), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase() {
        f.open();
        setWorkBookEntries(std::make_unique<TWorkBookEntries>());
    }
    void cleanupTestCase() { setWorkBookEntries(nullptr); }

    void hireTransferDismiss() {
        const TWorkerKey w = f.addWorker(10, "Мар'янчук Ольга Петрівна", 8);
        const TOperationResult hired = AccedeWorker(*f.db, hire(w, 1));
        QVERIFY(hired.done);
        QStringList b = book(10);
        QCOMPARE(b.size(), 1);
        QVERIFY2(b[0].contains("number=1;trud_date_from=2024-02-01"), qPrintable(b[0]));
        QVERIFY2(b[0].contains("nazva_vidom_rob=прийнято на посаду посади 1 в терапевтичне відділення."), qPrintable(b[0]));
        QVERIFY2(b[0].contains("nazva_kzot=ст. 24 кзпп україни"), qPrintable(b[0]));
        QVERIFY2(b[0].contains("nakaz_nom=12-к"), qPrintable(b[0]));
        QVERIFY2(b[0].contains("dic_gr_nakaz_id2=1;dic_gr_pitan_id=5;dic_tip_dogov_id=1"), qPrintable(b[0]));

        // transfer: the old post's leaving and the new post's taking
        const TOperationResult moved = TransferPost(*f.db, hired.post, QDate(2024, 5, 31), hire(w, 4, QDate(2024, 6, 1)));
        QVERIFY(moved.done);
        b = book(10);
        QCOMPARE(b.size(), 3);
        QVERIFY2(b[1].contains("number=2;trud_date_from=2024-05-31"), qPrintable(b[1]));
        QVERIFY2(b[1].contains("nazva_kzot=ст. 38 кзпп україни"), qPrintable(b[1]));
        QVERIFY2(b[2].contains("number=3;trud_date_from=2024-06-01"), qPrintable(b[2]));
        QVERIFY2(b[2].contains("nazva_pos=посада 4"), qPrintable(b[2]));

        // dismissal from work: its entry with the article's text
        QVERIFY(DiscardWorker(*f.db, w, QDate(2024, 9, 30), {"40-к", QDate(2024, 9, 30)}).done);
        b = book(10);
        QCOMPARE(b.size(), 4);
        QVERIFY2(b[3].contains("trud_date_from=2024-09-30;nazva_vidom_rob=звільнено за власним бажанням, ст. 38 "
                               "кзпп україни.;nazva_kzot=ст. 38 кзпп україни"),
                 qPrintable(b[3]));
        QVERIFY2(b[3].contains("nakaz_nom=40-к"), qPrintable(b[3]));
        QCOMPARE(TWorkBook::GetWorkBookNote({*f.db, *std::make_unique<db::Transaction>(*f.db)}, moved.post, true),
                 QStringLiteral("Звільнено за власним бажанням, ст. 38 КЗпП України."));
    }

    // A hiring refused or broken leaves no entry.
    // A new hire's entry ticks the kinds of service marked for every entry and gets their stored
    // records, so the general length of service grows with the date; the dismissal entry ticks
    // them too.
    void newHiresServiceGrows() {
        const TWorkerKey w = f.addWorker(30, "Новенька Мар'яна", 8);
        QVERIFY(AccedeWorker(*f.db, hire(w, 1, QDate(2023, 1, 1))).done);
        QCOMPARE(f.scalar("select experiencies from reg_kadr_trud where reg_kadr_pd_id = 30").toString().trimmed(),
                 QString("загальний"));
        QCOMPARE(f.scalar("select count(*) from reg_kadr_experience where reg_kadr_pd_id = 30 and dic_experience_type_id = 1")
                     .toInt(),
                 1);
        auto service = [&](const QDate& on) {
            db::Transaction tr(*f.db, db::TransactionParams::readOnly());
            tr.start();
            const TExperienceAmount a = TExperienceUtil::Calc({*f.db, tr}, on, w, 1).amount;
            tr.commit();
            return a.total30();
        };
        const int afterOneYear = service(QDate(2024, 1, 1)), afterTwoYears = service(QDate(2025, 1, 1));
        QVERIFY2(afterOneYear >= 359, qPrintable(QString::number(afterOneYear)));
        QVERIFY2(afterTwoYears >= afterOneYear + 359, qPrintable(QString::number(afterTwoYears)));

        QVERIFY(DiscardWorker(*f.db, w, QDate(2025, 6, 30), {}).done);
        QCOMPARE(f.dump("select experiencies from reg_kadr_trud where reg_kadr_pd_id = 30 order by number").size(), 2);
        for (const QString& row : f.dump("select experiencies from reg_kadr_trud where reg_kadr_pd_id = 30"))
            QVERIFY2(row.contains("загальний"), qPrintable(row));
    }

    void failedHiringLeavesNoEntry() {
        const TWorkerKey w = f.addWorker(11, "Кам'янська Ірина", 8);
        f.exec("alter table reg_shtat add constraint vc_test_fail check (rdb$get_context('USER_SESSION', 'VC_FAIL') "
               "is distinct from '1')");
        f.exec("execute block as declare x int; begin x = rdb$set_context('USER_SESSION', 'VC_FAIL', '1'); end");
        bool raised = false;
        try {
            AccedeWorker(*f.db, hire(w, 3));
        } catch (const std::exception&) {
            raised = true;
        }
        f.exec("execute block as declare x int; begin x = rdb$set_context('USER_SESSION', 'VC_FAIL', '0'); end");
        QVERIFY(raised);
        QCOMPARE(book(11).size(), 0);
    }
};

VC_TEST_GUILESS_MAIN(TstWorkhistOperations)
#include "tst_workhist_operations.moc"

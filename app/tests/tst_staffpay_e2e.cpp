// The program started on a demo database: the settings window's "Детальніше" of the minimum
// salaries opens the amounts per post of the current institution; opening gives its doctors'
// and middle-medical rows without an amount the defaults, an amount typed with kopecks is
// written as typed into the rows of its code, and no other institution is touched. The
// head-salary dictionary's proposal is the staff schedule's calculation, not the stored salary. The
// personnel register's pay command gives a kind to every post of its current worker, once.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/state/RegisterState.h"
#include "core/rules/Money.h"
#include "dictionaries/HeadSalary.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "staff/payments/ui/SetPaymentForm.h"
#include "staff/Payment.h"
#include "staff/payments/ui/MinDefaultSalaryForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace vc;

namespace {

QVariant scalarStaffpayE2e(db::Database& d, const QString& sql, const TInstitutionKey& k)
{
    db::Transaction tr(d, db::TransactionParams::readOnly());
    db::Query q(d, tr);
    q.prepare(sql);
    if (q.hasParam(QStringLiteral("r"))) {
        q.setParam(QStringLiteral("r"), k.Region);
        q.setParam(QStringLiteral("g"), k.Group);
        q.setParam(QStringLiteral("t"), k.Territory);
        q.setParam(QStringLiteral("u"), k.Institution);
    }
    const QVariant v = q.scalar();
    tr.commit();
    return v;
}

const QString kOfStaffpayE2e = QStringLiteral(" dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u");

} // namespace

class TstStaffPayE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
private slots:
    void amountsPerPostFromTheSettings()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        // the current institution: the one with the most staff rows; the other one is left alone
        TInstitutionKey mine;
        QVERIFY(apptest::InstitutionWithMostRows(d, QStringLiteral("reg_shtat"), mine));
        TRegisterState::instance().CurrentInstitution = mine;
        TRegisterState::instance().UserInstitution = {-1, -1, -1, -1};
        const QString othersBefore =
            scalarStaffpayE2e(d, QStringLiteral("select list(coalesce(cast(addpayment as varchar(20)), '-'), ';') from (select "
                                     "addpayment from reg_shtat where not (") +
                          kOfStaffpayE2e + QStringLiteral(") order by dic_oblast_id, nom_ustan, reg_shtat_id)"),
                   mine)
                .toString();
        // a middle-medical row without an amount, and one of another staff type with an amount typed
        QVERIFY(scalarStaffpayE2e(d, QStringLiteral("select count(*) from reg_shtat where dic_med_prac_id in (1, 2) and") + kOfStaffpayE2e,
                       mine)
                    .toInt() > 0);

        int shownRows = -1;
        bool opened = false;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* settings) {
            auto* details = apptest::Find<QPushButton>(settings, QStringLiteral("bMinSalaryDetails"));
            QVERIFY(details);
            // what the settings window itself tells at opening (the work folder's files) is its own
            m_program->ClearMessages();
            opened = apptest::WithNextWindow([&] { details->click(); }, [&](QWidget* w) {
                auto* form = qobject_cast<staff::TMinDefaultSalaryForm*>(w);
                QVERIFY(form);
                auto* grid = apptest::Find<QTableWidget>(form, QStringLiteral("DBGrid1"));
                QVERIFY(grid);
                shownRows = grid->rowCount();
                QVERIFY(shownRows > 0);
                // an amount with kopecks on the first line
                grid->item(0, 1)->setText(QStringLiteral("2500,50"));
                QList<staff::TPostMinSalary> rows;
                QVERIFY(form->EditedRows(rows));
                QCOMPARE(rows.first().Amount.toString(), QStringLiteral("2500.50"));
                apptest::Find<QPushButton>(form, QStringLiteral("bOk"))->click();
                QVERIFY(!form->isVisible());
                const int code = rows.first().PostCode;
                QVERIFY(scalarStaffpayE2e(d,
                               QStringLiteral("select count(*) from reg_shtat where addpayment = 2500.50 and k4_prof = ") +
                                   QString::number(code) + QStringLiteral(" and") + kOfStaffpayE2e,
                               mine)
                            .toInt() > 0);
            });
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        }));
        QVERIFY(opened);
        // every doctor's and middle-medical row of the institution has its amount now
        QCOMPARE(scalarStaffpayE2e(d,
                        QStringLiteral("select count(*) from reg_shtat where dic_med_prac_id in (1, 2) and addpayment "
                                       "is null and") +
                            kOfStaffpayE2e,
                        mine)
                     .toInt(),
                 0);
        // no other institution was touched
        QCOMPARE(scalarStaffpayE2e(d,
                        QStringLiteral("select list(coalesce(cast(addpayment as varchar(20)), '-'), ';') from (select "
                                       "addpayment from reg_shtat where not (") +
                            kOfStaffpayE2e + QStringLiteral(") order by dic_oblast_id, nom_ustan, reg_shtat_id)"),
                        mine)
                     .toString(),
                 othersBefore);
    }

    void payRowsFromThePersonnelRegister()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        TWorkerKey worker;
        int written = -1, skipped = -1;
        bool opened = false;
        const auto addKind120 = [&](personnel::TFormReg_Kadr_PD* reg) {
            opened = apptest::WithNextWindow([&] { reg->Action(QStringLiteral("AddPaymentAction"))->trigger(); },
                                             [&](QWidget* w) {
                                                 auto* form = qobject_cast<staff::TSetPaymentForm*>(w);
                                                 QVERIFY(form);
                                                 auto* kind = apptest::Find<QComboBox>(form, QStringLiteral("cbKind"));
                                                 QVERIFY(kind);
                                                 kind->setCurrentIndex(kind->findData(120));
                                                 // every post of the worker, not only the current one
                                                 apptest::Find<QCheckBox>(form, QStringLiteral("cbAllPosts"))
                                                     ->setChecked(true);
                                                 apptest::Find<QLineEdit>(form, QStringLiteral("ePercent"))
                                                     ->setText(QStringLiteral("10"));
                                                 apptest::Find<QPushButton>(form, QStringLiteral("bOk"))->click();
                                                 QVERIFY(!form->isVisible());
                                                 written = form->Result().Written;
                                                 skipped = form->Result().Skipped;
                                             });
        };
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* w) {
            auto* reg = qobject_cast<personnel::TFormReg_Kadr_PD*>(w);
            QVERIFY(reg);
            QVERIFY(reg->ActiveDataSet().isOpen() && reg->ActiveDataSet().recordCount() > 0);
            QVERIFY(reg->CurrentWorker(&worker));
            m_program->ClearMessages();
            addKind120(reg);
            QVERIFY(opened);
            // a second time every post already holds the kind
            const int first = written;
            addKind120(reg);
            QCOMPARE(written, 0);
            QCOMPARE(skipped, first);
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        const QString posts = QStringLiteral(
            "select count(*) from reg_kadr_rabota where stan_zapisi <> '2' and dic_oblast_id = :r and gruppa = :g "
            "and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = ") + QString::number(worker.Worker);
        const QString rows = QStringLiteral(
            "select count(*) from reg_kadr_opl where dic_opl_id = 120 and procent = 10 and dic_oblast_id = :r and "
            "gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = ") + QString::number(worker.Worker);
        const int postCount = scalarStaffpayE2e(d, posts, worker.Institution).toInt();
        QVERIFY(postCount > 0);
        QCOMPARE(skipped, postCount);
        QCOMPARE(scalarStaffpayE2e(d, rows, worker.Institution).toInt(), postCount);
    }

    void headSalaryProposalIsTheStaffSchedules()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        TInstitutionKey inst;
        QVERIFY(apptest::InstitutionOf(d, QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan "
                                                         "where nach_reg_shtat_id is not null order by dic_oblast_id || '.' || "
                                                         "gruppa || '.' || territoriy || '.' || nom_ustan"),
                                       inst));
        TStaffKey head;
        {
            db::Transaction tr(d);
            tr.start();
            head = dictionaries::HeadStaffRow(d, tr, inst);
            // a stored salary nobody would compute
            db::Query q(d, tr);
            q.prepare(QStringLiteral("update reg_shtat set oklad_shtat = 1 where dic_oblast_id = :r and gruppa = :g "
                                     "and territoriy = :t and nom_ustan = :u and reg_shtat_id = :s"));
            q.setParams(apptest::InstitutionKeyParams(inst));
            q.setParam(QStringLiteral("s"), head.Staff);
            q.execute();
            tr.commit();
        }
        QVERIFY(head.Staff > 0);
        const QDate date(2026, 6, 1);
        const dictionaries::THeadSalaryProposal proposal = dictionaries::ProposeHeadSalary(d, inst, date);
        QVERIFY(proposal.found);
        QString decidedBy;
        db::Transaction tr(d, db::TransactionParams::readOnly());
        tr.start();
        const db::Decimal computed = staff::TPayment::GetCalculatedHeadSalary(date, head, decidedBy, &tr);
        tr.commit();
        QVERIFY(computed > Kopecks(1000));
        QCOMPARE(proposal.salary.rescaled(2), RoundDecimal(computed, 0).rescaled(2));
    }
};

VC_TEST_MAIN(TstStaffPayE2E)
#include "tst_staffpay_e2e.moc"

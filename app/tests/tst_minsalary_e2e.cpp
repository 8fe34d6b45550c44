// The program started on a demo database: the settings window's "Детальніше" of the minimum
// salaries opens the amounts per post of the current institution; opening gives its doctors'
// and middle-medical rows without an amount the defaults, an amount typed with kopecks is
// written as typed into the rows of its code, and no other institution is touched.
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/state/RegisterState.h"
#include "staff/payments/ui/MinDefaultSalaryForm.h"

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace vc;

namespace {

QVariant scalar(db::Database& d, const QString& sql, const TInstitutionKey& k)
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

const QString kOf = QStringLiteral(" dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u");

} // namespace

class TstMinSalaryE2E : public QObject {
    Q_OBJECT
    std::unique_ptr<apptest::TDemoHome> m_home;
    std::unique_ptr<apptest::TTestProgram> m_program;

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<apptest::TDemoHome>();
        m_program = std::make_unique<apptest::TTestProgram>(*m_home);
        QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }
    void cleanupTestCase()
    {
        m_program.reset();
        m_home.reset();
    }

    void amountsPerPostFromTheSettings()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        // the current institution: the one with the most staff rows; the other one is left alone
        const QString busiest = scalar(d, QStringLiteral("select first 1 dic_oblast_id || '.' || gruppa || '.' || "
                                                         "territoriy || '.' || nom_ustan from reg_shtat group by 1 "
                                                         "order by count(*) desc"),
                                       {})
                                    .toString();
        const QStringList p = busiest.split(u'.');
        QCOMPARE(p.size(), 4);
        const TInstitutionKey mine{p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt()};
        TRegisterState::instance().CurrentInstitution = mine;
        TRegisterState::instance().UserInstitution = {-1, -1, -1, -1};
        const QString othersBefore =
            scalar(d, QStringLiteral("select list(coalesce(cast(addpayment as varchar(20)), '-'), ';') from (select "
                                     "addpayment from reg_shtat where not (") +
                          kOf + QStringLiteral(") order by dic_oblast_id, nom_ustan, reg_shtat_id)"),
                   mine)
                .toString();
        // a middle-medical row without an amount, and one of another staff type with an amount typed
        QVERIFY(scalar(d, QStringLiteral("select count(*) from reg_shtat where dic_med_prac_id in (1, 2) and") + kOf,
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
                QVERIFY(scalar(d,
                               QStringLiteral("select count(*) from reg_shtat where addpayment = 2500.50 and k4_prof = ") +
                                   QString::number(code) + QStringLiteral(" and") + kOf,
                               mine)
                            .toInt() > 0);
            });
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        }));
        QVERIFY(opened);
        // every doctor's and middle-medical row of the institution has its amount now
        QCOMPARE(scalar(d,
                        QStringLiteral("select count(*) from reg_shtat where dic_med_prac_id in (1, 2) and addpayment "
                                       "is null and") +
                            kOf,
                        mine)
                     .toInt(),
                 0);
        // no other institution was touched
        QCOMPARE(scalar(d,
                        QStringLiteral("select list(coalesce(cast(addpayment as varchar(20)), '-'), ';') from (select "
                                       "addpayment from reg_shtat where not (") +
                            kOf + QStringLiteral(") order by dic_oblast_id, nom_ustan, reg_shtat_id)"),
                        mine)
                     .toString(),
                 othersBefore);
    }
};

QTEST_MAIN(TstMinSalaryE2E)
#include "tst_minsalary_e2e.moc"

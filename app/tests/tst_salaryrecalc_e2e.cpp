// The program started on a demo database: "Розрахунок по оплаті праці" of the main menu opens the
// recalculation window on the current institution. "Не зберігати" lists the changes and writes
// nothing; a run cancelled half-way on the wait window leaves every row as it was; a saving run
// writes exactly the rows its protocol says change.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/WindowActions.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/state/RegisterState.h"
#include "staff/ui/FormReg_Shtat.h"
#include "staff/ui/ShtatSalaryRecalc.h"
#include "personnel/card/ui/CardEditor.h"
#include "shell/settingsui/PrgTuning.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTest>

using namespace vc;

namespace {

const QString kOfInstitutionSalaryRecalc = QStringLiteral(" dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u");

void bindKey(db::Query& q, const TInstitutionKey& k)
{
    if (q.hasParam(QStringLiteral("r"))) {
        q.setParam(QStringLiteral("r"), k.Region);
        q.setParam(QStringLiteral("g"), k.Group);
        q.setParam(QStringLiteral("t"), k.Territory);
        q.setParam(QStringLiteral("u"), k.Institution);
    }
}

// every column of every row the recalculation may touch, one line a row, keyed by table and row
QMap<QString, QString> dump(db::Database& d, const TInstitutionKey& k)
{
    QMap<QString, QString> out;
    db::Transaction tr(d, db::TransactionParams::readOnly());
    for (const QString table : {QStringLiteral("reg_shtat"), QStringLiteral("reg_shtat_opl"), QStringLiteral("reg_kadr_opl")}) {
        db::Query q(d, tr);
        q.prepare(QStringLiteral("select * from ") + table + QStringLiteral(" where") + kOfInstitutionSalaryRecalc);
        bindKey(q, k);
        q.execute();
        int n = 0;
        while (q.next()) {
            QStringList v;
            for (int c = 0; c < q.fieldCount(); ++c)
                v << (q.value(c).isNull() ? QStringLiteral("null") : q.value(c).toString());
            out.insert(table + u'|' + v.join(u';'), QString());
            ++n;
        }
        out.insert(table + QStringLiteral("#count"), QString::number(n));
    }
    tr.commit();
    return out;
}

QVariant scalar(db::Database& d, const QString& sql, const TInstitutionKey& k)
{
    db::Transaction tr(d, db::TransactionParams::readOnly());
    db::Query q(d, tr);
    q.prepare(sql);
    bindKey(q, k);
    const QVariant v = q.scalar();
    tr.commit();
    return v;
}


} // namespace

class TstSalaryRecalcE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
    TInstitutionKey m_inst;

    // opens the window from the main menu and runs `body` on it
    void withWindow(const std::function<void(staff::TFShtatSalaryRecalc*)>& body)
    {
        bool ran = false;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("actShtatSalaryRecalc"), [&](QWidget* w) {
            auto* form = qobject_cast<staff::TFShtatSalaryRecalc*>(w);
            QVERIFY(form);
            QVERIFY(form->IsInstitutionChosen());
            QCOMPARE(form->Institution(), m_inst);
            apptest::Find<QDateEdit>(form, QStringLiteral("DateEdit1"))->setDate(QDate(2026, 6, 1));
            body(form);
            ran = true;
            form->reject();
        }));
        QVERIFY(ran);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(StartProgram());
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        const QStringList p = scalar(d, QStringLiteral("select first 1 dic_oblast_id || '.' || gruppa || '.' || "
                                                       "territoriy || '.' || nom_ustan from reg_shtat group by 1 "
                                                       "order by count(*) desc"),
                                     {})
                                  .toString()
                                  .split(u'.');
        QCOMPARE(p.size(), 4);
        m_inst = {p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt()};
        TRegisterState::instance().CurrentInstitution = m_inst;
        // make sure the run has something to change: two staff rows' salaries off their grid
        db::Transaction tr(d);
        db::Query q(d, tr);
        q.prepare(QStringLiteral("update reg_shtat set oklad_shtat = oklad_shtat + 1 where coalesce(dic_tarif_id, 0) > 0 "
                                 "and reg_shtat_id in (select first 2 reg_shtat_id from reg_shtat where "
                                 "coalesce(dic_tarif_id, 0) > 0 and") +
                  kOfInstitutionSalaryRecalc + QStringLiteral(" order by reg_shtat_id) and") + kOfInstitutionSalaryRecalc);
        bindKey(q, m_inst);
        q.execute();
        tr.commit();
    }

    void noSaveListsAndWritesNothing()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        const auto before = dump(d, m_inst);
        withWindow([&](staff::TFShtatSalaryRecalc* form) {
            apptest::Find<QRadioButton>(form, QStringLiteral("rbNoSave"))->setChecked(true);
            int last = -1, total = -1;
            connect(form, &staff::TFShtatSalaryRecalc::progressed, form, [&](int done, int all) {
                QVERIFY(done >= last);
                last = done;
                total = all;
            });
            QVERIFY(form->Execute());
            // the count ends at its true total
            QVERIFY(total > 0);
            QCOMPARE(last, total);
            QVERIFY(!form->LastResult().Lines.isEmpty());
            QCOMPARE(form->LastResult().Written, 0);
            QVERIFY(!form->LastResult().Committed);
            int shown = 0;
            for (const char* name : {"grid", "grid2", "grid3", "grid4"})
                shown += apptest::Find<QTableWidget>(form, QLatin1String(name))->rowCount();
            QCOMPARE(shown, form->LastResult().Lines.size());
        });
        QCOMPARE(dump(d, m_inst), before);
    }

    void cancelHalfWayLeavesEveryRow()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        const auto before = dump(d, m_inst);
        withWindow([&](staff::TFShtatSalaryRecalc* form) {
            apptest::Find<QRadioButton>(form, QStringLiteral("rbSaveChanges"))->setChecked(true);
            bool clicked = false;
            int after = 0;
            connect(form, &staff::TFShtatSalaryRecalc::progressed, form, [&](int done, int total) {
                if (clicked) {
                    ++after;
                    return;
                }
                if (done >= total / 2 && done > 0) {
                    QToolButton* cancel = apptest::WaitCancelButton();
                    QVERIFY(cancel);
                    cancel->click();
                    clicked = true;
                }
            });
            QVERIFY(!form->Execute());
            QVERIFY(clicked);
            QVERIFY(form->LastResult().Cancelled);
            QVERIFY(!form->LastResult().Committed);
            // the run stopped at the step it was cancelled on
            QCOMPARE(after, 0);
        });
        QCOMPARE(dump(d, m_inst), before);
    }

    // The staff rows' pages title the sums "Сума (стара)"/"Сума (нова)" and show each row's
    // tariff grade in "Тариф.роз." (empty for a row without one), as the staff row holds it.
    void staffPagesShowTheTariffGrade()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        withWindow([&](staff::TFShtatSalaryRecalc* form) {
            apptest::Find<QRadioButton>(form, QStringLiteral("rbNoSave"))->setChecked(true);
            QVERIFY(form->Execute());
            for (const char* name : {"grid", "grid2"}) {
                auto* grid = apptest::Find<QTableWidget>(form, QLatin1String(name));
                QStringList titles;
                for (int c = 0; c < grid->columnCount(); ++c)
                    titles << grid->horizontalHeaderItem(c)->text();
                QVERIFY2(titles.contains(QStringLiteral("Сума (стара)")) && titles.contains(QStringLiteral("Сума (нова)")),
                         qPrintable(titles.join(u'|')));
                QVERIFY2(!titles.contains(QStringLiteral("Було")), qPrintable(titles.join(u'|')));
                const int tariffColumn = int(titles.indexOf(QStringLiteral("Тариф.роз.")));
                QVERIFY2(tariffColumn >= 0, qPrintable(titles.join(u'|')));
                QCOMPARE(titles.indexOf(QStringLiteral("Ставка")), tariffColumn + 1);
            }
            auto* grid = apptest::Find<QTableWidget>(form, QStringLiteral("grid"));
            const int tariffColumn = 4;
            QCOMPARE(grid->horizontalHeaderItem(tariffColumn)->text(), QStringLiteral("Тариф.роз."));
            int graded = 0, checked = 0;
            db::Transaction tr(d, db::TransactionParams::readOnly());
            for (int r = 0; r < grid->rowCount(); ++r) {
                const int line = grid->item(r, 0)->data(Qt::UserRole).toInt();
                const TStaffKey key = form->LastResult().Lines.at(line).Staff;
                if (key.Staff <= 0)
                    continue;
                db::Query q(d, tr);
                q.prepare(QStringLiteral("select coalesce(dic_tarif_id, 0) from reg_shtat where") + kOfInstitutionSalaryRecalc +
                          QStringLiteral(" and reg_shtat_id = :s"));
                bindKey(q, key.Institution);
                q.setParam(QStringLiteral("s"), key.Staff);
                const int grade = q.scalar().toInt();
                QCOMPARE(grid->item(r, tariffColumn)->text(), grade > 0 ? QString::number(grade) : QString());
                ++checked;
                if (grade > 0)
                    ++graded;
            }
            tr.commit();
            QVERIFY(checked > 0);
            QVERIFY(graded > 0);
        });
    }

    // A staff row of the protocol is shown in the staff schedule, the register standing on it.
    void protocolRowShownInTheSchedule()
    {
        withWindow([&](staff::TFShtatSalaryRecalc* form) {
            apptest::Find<QRadioButton>(form, QStringLiteral("rbNoSave"))->setChecked(true);
            QVERIFY(form->Execute());
            auto* grid = apptest::Find<QTableWidget>(form, QStringLiteral("grid"));
            QVERIFY(grid->rowCount() > 0);
            const int last = grid->rowCount() - 1;
            const int line = grid->item(last, 0)->data(Qt::UserRole).toInt();
            const TStaffKey expected = form->LastResult().Lines.at(line).Staff;
            QVERIFY(expected.Staff > 0);
            grid->setCurrentCell(last, 0);
            QAction* show = grid->findChild<QAction*>(QStringLiteral("actShowStaffRow"));
            QVERIFY(show);
            bool shown = false;
            QVERIFY(apptest::WithNextWindow([&] { show->trigger(); },
                                            [&](QWidget* w) {
                                                auto* reg = qobject_cast<staff::TFormReg_Shtat*>(w);
                                                QVERIFY(reg);
                                                TStaffKey row;
                                                QVERIFY(reg->CurrentRow(&row));
                                                QCOMPARE(row, expected);
                                                shown = true;
                                                reg->reject();
                                            }));
            QVERIFY(shown);
        });
    }

    void saveWritesTheRowsTheProtocolChanges()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        const auto before = dump(d, m_inst);
        QList<staff::TRecalcLine> listed;
        withWindow([&](staff::TFShtatSalaryRecalc* form) {
            apptest::Find<QRadioButton>(form, QStringLiteral("rbNoSave"))->setChecked(true);
            QVERIFY(form->Execute());
            listed = form->LastResult().Lines;
        });
        withWindow([&](staff::TFShtatSalaryRecalc* form) {
            apptest::Find<QRadioButton>(form, QStringLiteral("rbSaveChanges"))->setChecked(true);
            QVERIFY(form->Execute());
            QVERIFY(form->LastResult().Committed);
            QVERIFY(form->LastResult().Written > 0);
            QCOMPARE(form->LastResult().Lines.size(), listed.size());
        });
        QVERIFY(dump(d, m_inst) != before);
        // every staff salary the protocol of mode 1 changes now holds its new value
        int checked = 0;
        for (const staff::TRecalcLine& l : listed) {
            if (l.Mode != 1 || l.Staff.Staff <= 0 || !l.PaymentName.isEmpty() || l.SalaryOld.toString() == l.SalaryNew.toString())
                continue;
            const QString stored =
                scalar(d, QStringLiteral("select cast(cast(oklad_shtat as numeric(18, 2)) as varchar(30)) from reg_shtat where reg_shtat_id = ") +
                              QString::number(l.Staff.Staff) + QStringLiteral(" and") + kOfInstitutionSalaryRecalc,
                       m_inst)
                    .toString();
            QCOMPARE(stored, l.SalaryNew.toString());
            ++checked;
        }
        QVERIFY(checked > 0);
        // a second no-save run finds nothing left to change in the staff salaries
        withWindow([&](staff::TFShtatSalaryRecalc* form) {
            apptest::Find<QRadioButton>(form, QStringLiteral("rbNoSave"))->setChecked(true);
            form->Execute();
            for (const staff::TRecalcLine& l : form->LastResult().Lines)
                if (l.Mode == 1 && l.PaymentName.isEmpty() && l.Staff.Staff > 0)
                    QCOMPARE(l.SalaryOld.toString(), l.SalaryNew.toString());
        });
    }

    // "Перевірка" of the group " Перевірка оплати праці ": the workers' pay rows beside their
    // staff rows' on their own page, nothing written.
    void paymentVerificationFromItsButton()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        const QVariant before = scalar(d, QStringLiteral("select count(*) || '/' || sum(coalesce(summa, 0)) from reg_kadr_opl"), m_inst);
        withWindow([&](staff::TFShtatSalaryRecalc* form) {
            auto* verify = apptest::Find<QPushButton>(form, QStringLiteral("bVerify"));
            QVERIFY(verify && verify->isVisible() && verify->isEnabled());
            m_program->ClearMessages();
            verify->click();
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            auto* grid = apptest::Find<QTableWidget>(form, QStringLiteral("grid5"));
            QVERIFY(grid && grid->isVisible());
            QCOMPARE(grid->rowCount(), int(form->LastVerification().size()));
            QVERIFY(!form->LastVerification().isEmpty());
        });
        QCOMPARE(scalar(d, QStringLiteral("select count(*) || '/' || sum(coalesce(summa, 0)) from reg_kadr_opl"), m_inst), before);
    }

    // The minimal wage on the calculation date and on the last run's date beside it; "Настройки
    // оплати праці" opens the settings on their pay page; a worker's row of page 4 opens the
    // worker's card.
    void wagesSettingsAndTheWorkersCard()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        const double wage = scalar(d, QStringLiteral("select first 1 minimal_salary from dic_minimal_salary where begindate <= "
                                                     "'2026-06-01' order by begindate desc"),
                                   {})
                                .toDouble();
        QVERIFY(wage > 0);
        withWindow([&](staff::TFShtatSalaryRecalc* form) {
            QCOMPARE(apptest::Find<QLineEdit>(form, QStringLiteral("CurrentMinWageEdit"))->text().toDouble(), wage);
            auto* settings = apptest::Find<QPushButton>(form, QStringLiteral("SettingsButton"));
            QVERIFY(settings && settings->isVisible());
            QVERIFY(apptest::WithNextWindow([settings] { settings->click(); }, [](QWidget* w) {
                auto* tuning = qobject_cast<TPrgTuning*>(w);
                QVERIFY(tuning);
                QCOMPARE(tuning->Pages()->currentIndex(), int(TPrgTuning::PagePayment));
                tuning->reject();
            }));

            apptest::Find<QRadioButton>(form, QStringLiteral("rbNoSave"))->setChecked(true);
            apptest::Find<QCheckBox>(form, QStringLiteral("cbOnlyChangesShow"))->setChecked(false);
            QVERIFY(form->Execute());
            QCOMPARE(apptest::Find<QLineEdit>(form, QStringLiteral("LastDateEdit"))->text(), QStringLiteral("01.06.2026"));
            QCOMPARE(apptest::Find<QLineEdit>(form, QStringLiteral("LastMinWageEdit"))->text().toDouble(), wage);
            auto* grid = apptest::Find<QTableWidget>(form, QStringLiteral("grid4"));
            QVERIFY(grid->rowCount() > 0);
            form->findChild<QTabWidget*>(QStringLiteral("pcResults"))->setCurrentWidget(grid);
            const int line = grid->item(0, 0)->data(Qt::UserRole).toInt();
            const TWorkerKey worker = form->LastResult().Lines.at(line).Worker;
            QVERIFY(worker.Worker > 0);
            const QRect cell = grid->visualItemRect(grid->item(0, 3));
            TWorkerKey shown;
            QVERIFY(apptest::WithNextWindow([&] {
                                                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                                                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                                            },
                                            [&](QWidget* w) {
                                                auto* card = qobject_cast<personnel::TFormReg_Kadr_PDEd*>(w);
                                                QVERIFY(card);
                                                shown = card->WorkerKey();
                                                card->reject();
                                            }));
            QCOMPARE(shown.Worker, worker.Worker);
            QCOMPARE(shown.Institution, worker.Institution);
        });
    }

    // "Розрахунок по оплаті праці" of the settings' pay page opens the recalculation; the settings
    // opened from there do not offer it again.
    void recalculationFromTheSettings()
    {
        bool opened = false;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* w) {
            auto* tuning = qobject_cast<TPrgTuning*>(w);
            QVERIFY(tuning);
            tuning->Pages()->setCurrentIndex(TPrgTuning::PagePayment);
            auto* recalc = tuning->Control<QPushButton>(QStringLiteral("bSalaryRecalc"));
            QVERIFY(recalc && recalc->isVisible() && recalc->isEnabled());
            QVERIFY(apptest::WithNextWindow([recalc] { recalc->click(); }, [&](QWidget* r) {
                auto* form = qobject_cast<staff::TFShtatSalaryRecalc*>(r);
                QVERIFY(form);
                opened = true;
                auto* settings = apptest::Find<QPushButton>(form, QStringLiteral("SettingsButton"));
                QVERIFY(apptest::WithNextWindow([settings] { settings->click(); }, [](QWidget* t) {
                    auto* inner = qobject_cast<TPrgTuning*>(t);
                    QVERIFY(inner);
                    QCOMPARE(inner->Pages()->currentIndex(), int(TPrgTuning::PagePayment));
                    QVERIFY(!inner->Control<QPushButton>(QStringLiteral("bSalaryRecalc"))->isEnabled());
                    inner->reject();
                }));
                form->reject();
            }));
            QVERIFY(recalc->isEnabled());
            tuning->reject();
        }));
        QVERIFY(opened);
    }

    // A user bound to one institution is offered only that one.
    void boundUserSeesOnlyTheirInstitution()
    {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        QVERIFY(scalar(d, QStringLiteral("select count(*) from reg_ustan"), m_inst).toInt() > 1);
        TRegisterState::instance().UserInstitution = m_inst;
        withWindow([&](staff::TFShtatSalaryRecalc* form) {
            auto* box = apptest::Find<QComboBox>(form, QStringLiteral("cbInstitution"));
            QCOMPARE(box->count(), 1);
        });
        TRegisterState::instance().UserInstitution = {-1, -1, -1, -1};
    }
};

VC_TEST_MAIN(TstSalaryRecalcE2E)
#include "tst_salaryrecalc_e2e.moc"

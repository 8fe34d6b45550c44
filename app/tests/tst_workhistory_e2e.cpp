// The work history through the program's start-up: the length-of-service report from the main
// menu in its three modes, each listed worker compared with the computation called for that
// worker; a cancelled build lists nothing; and a listed worker's work-record book, service and
// surname tabs opened from the report.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "app/tests/support/PersonnelRegister.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/WaitWindow.h"
#include "personnel/card/ui/CardEditor.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "personnel/workhistory/Experience.h"
#include "personnel/workhistory/ui/ReportExperiencies.h"
#include "personnel/workhistory/ui/WorkHistoryTabs.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QLineEdit>
#include <QTableView>
#include <QTabWidget>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

namespace {

// A wait window whose user presses "cancel" after a few workers.
class TCancellingWait final : public IWaitWindow {
public:
    explicit TCancellingWait(int after) : m_after(after) {}
    bool isShowing() const override { return m_showing; }
    int tag() const override { return m_tag; }
    void setTag(int tag) override { m_tag = tag; }
    void setProgressCount(int) override {}
    void setProgressParams(int, int, int) override {}
    void setProgress(int, int) override {}
    void incProgress(int, int) override { ++m_steps; }
    void setCaption(const QString&) override {}
    void show() override { m_showing = true; }
    void close() override { m_showing = false; }
    bool isCancel() const override { return m_steps >= m_after; }
    int steps() const { return m_steps; }

private:
    int m_after;
    int m_steps = 0;
    int m_tag = 0;
    bool m_showing = false;
};

int scalar(db::Database& d, const QString& sql, const TWorkerKey& w) {
    db::Transaction tr(d, db::TransactionParams::readOnly());
    db::Query q(d, tr);
    q.prepare(sql);
    q.setParams(WorkerParams(w));
    q.execute();
    const int v = q.next() ? q.value(0).toInt() : -1;
    q.close();
    tr.commit();
    return v;
}

} // namespace

class TstWorkhistoryE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }

    // Every worker row of the built list against the computation for that worker at `date`.
    void compareWithComputation(TReportExperienciesForm* w, const QDate& date, int* compared) {
        db::Transaction tr(database());
        const TExperienceSource src{database(), tr};
        for (const TExperienceReportRow& row : w->model()->rows()) {
            if (!row.worker)
                continue;
            const TExperienceAmount a = TExperienceUtil::Calc(src, date, *row.worker, row.kind).amount;
            QCOMPARE(TExperienceAmount({row.years, row.months, row.days}), a);
            ++*compared;
        }
        tr.commit();
    }

private slots:
    void initTestCase() {
        QVERIFY(StartProgram());
        QVERIFY(TCommandDispatcher::instance().HasTarget(QStringLiteral("TFormReg_Kadr_Trud.ShowWorkHistory")));
    }

    // The three modes from the main menu; each listed worker as the computation gives it.
    void reportModesMatchTheComputation() {
        int compared[3] = {0, 0, 0};
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("ExperienciesReportAction"), [&](QWidget* window) {
            auto* w = qobject_cast<TReportExperienciesForm*>(window);
            QVERIFY(w);
            const QDate date = w->findChild<TDateEdit*>(QStringLiteral("ExperienceDateEdit"))->date();
            w->ExecuteButtonClick();
            QCOMPARE(w->reportVersion(), 1);
            compareWithComputation(w, date, &compared[0]);

            // mode 2 over a wide period and many thresholds, so that workers are listed
            auto* begin = w->findChild<TDateEdit*>(QStringLiteral("BeginDateEdit"));
            auto* end = w->findChild<TDateEdit*>(QStringLiteral("EndDateEdit"));
            begin->setDate(date.addYears(-1));
            end->setDate(date);
            QStringList years;
            for (int y = 1; y <= 45; ++y)
                years << QString::number(y);
            w->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(years.join(QLatin1Char(',')));
            w->ExecuteSecondButtonClick();
            QCOMPARE(w->reportVersion(), 2);
            compareWithComputation(w, end->date(), &compared[1]);

            w->ExecuteThirdButtonClick();
            QCOMPARE(w->reportVersion(), 3);
            QDate p, q;
            TExperienceReport::ReportDates(3, {}, {}, w->findChild<QComboBox*>(QStringLiteral("MonthComboBox"))->currentIndex() + 1,
                                           w->findChild<QSpinBox*>(QStringLiteral("YearEdit"))->value(), {}, &p, &q);
            compareWithComputation(w, q, &compared[2]);
            for (const auto& row : w->model()->rows())
                if (row.worker)
                    QCOMPARE(row.kind, 2);
        }));
        QVERIFY2(compared[0] > 10, qPrintable(QString::number(compared[0])));
        QVERIFY2(compared[1] > 0, qPrintable(QString::number(compared[1])));
        qInfo() << "workers compared per mode:" << compared[0] << compared[1] << compared[2];
    }

    // Cancel in the wait window stops the build: nothing is listed.
    void cancelStopsTheReport() {
        TCancellingWait wait(3);
        IWaitWindow* previous = SetWaitWindow(&wait);
        int rows = -1;
        const bool ran = m_program->RunMenuCommand(QStringLiteral("ExperienciesReportAction"), [&](QWidget* window) {
            auto* w = qobject_cast<TReportExperienciesForm*>(window);
            QVERIFY(w);
            w->ExecuteButtonClick();
            rows = w->model()->rowCount();
        });
        SetWaitWindow(previous);
        QVERIFY(ran);
        QCOMPARE(rows, 0);
        QVERIFY(wait.steps() >= 3);
    }

    // A listed worker's work history from the report: the book, the service and the surnames.
    void tabsReachedFromTheReport() {
        m_program->ClearMessages();
        apptest::WithWorkHistoryFromReport(
            *m_program, [](const TWorkerKey&) { return true; }, "a worker is listed",
            [&](TFormWorkHistory* history, const TWorkerKey& worker) {
                QVERIFY(history->BookTab());
                QCOMPARE(history->BookTab()->d_s().recordCount(),
                         scalar(database(), QStringLiteral("select count(*) from reg_kadr_trud where ") +
                                                WorkerParamCondition(), worker));
                history->Pages()->setCurrentIndex(0);
                auto* bookPages = history->findChild<QTabWidget*>(QStringLiteral("WorkBookPages"));
                QVERIFY(bookPages);
                bookPages->setCurrentIndex(1);
                QCOMPARE(history->ServiceTab()->Records()->rowCount(),
                         scalar(database(), QStringLiteral("select count(*) from reg_kadr_experience where ") +
                                                WorkerParamCondition(), worker));
                QVERIFY(history->ServiceTab()->Records()->rowCount() > 0);
                // an entry saved through the book tab of the program's connection
                bookPages->setCurrentIndex(0);
                const QString entries = QStringLiteral("select count(*) from reg_kadr_trud where ") + WorkerParamCondition();
                const int before = scalar(database(), entries, worker);
                test::OnShown<TFormReg_Kadr_TrudEd>([](TFormReg_Kadr_TrudEd* ed) {
                    ed->DateFrom()->setDate(QDate(2001, 9, 3));
                    ed->Text()->setPlainText(QStringLiteral("Прийнято на посаду лікаря-інтерна в Кам'янець-Подільську лікарню."));
                    ed->Article()->setText(QStringLiteral("ст. 24 КЗпП України"));
                    ed->SetTickedKinds({});
                    ed->Save();
                    if (ed->isVisible())
                        ed->reject();
                });
                QVERIFY(history->BookTab()->NewRecord());
                test::OnShown<TFormReg_Kadr_TrudEd>({});
                QCOMPARE(scalar(database(), entries, worker), before + 1);
                QCOMPARE(history->BookTab()->d_s().recordCount(), before + 1);

                // a surname change through the surname tab (the question answered Так)
                history->Pages()->setCurrentIndex(1);
                QVERIFY(history->SurnameTab()->d_s().isOpen());
                test::OnShown<TFormReg_Kadr_PrizvEd>([](TFormReg_Kadr_PrizvEd* ed) {
                    ed->LastNameEdit()->setText(QStringLiteral("Дем'яненко"));
                    ed->Save();
                    if (ed->isVisible())
                        ed->reject();
                });
                QVERIFY(history->SurnameTab()->NewRecord());
                test::OnShown<TFormReg_Kadr_PrizvEd>({});
                QCOMPARE(scalar(database(),
                                QStringLiteral("select count(*) from reg_kadr_pd where prizvische = 'Дем''яненко' and ") +
                                    WorkerParamCondition(),
                                worker),
                         1);
            });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }

    // "Змінити" on a work-book entry an order made asks first, as "Вилучити" does; "Ні" leaves it.
    void bookEntryOfAnOrderAsksBeforeChange() {
        const QString linkedEntries = QStringLiteral("select count(*) from reg_kadr_trud where reg_nakaz_id > 0 and ") + WorkerParamCondition();
        QStringList asked;
        bool edited = false;
        bool editorOpened = false;
        apptest::WithWorkHistoryFromReport(
            *m_program, [&](const TWorkerKey& worker) { return scalar(database(), linkedEntries, worker) > 0; },
            "a listed worker has a work-book entry made by an order",
            [&](TFormWorkHistory* history, const TWorkerKey& worker) {
                history->Pages()->setCurrentIndex(0);
                TFormReg_Kadr_Trud* book = history->BookTab();
                QTRY_VERIFY(book->d_s().isOpen());
                QVERIFY(book->d_s().locate(QStringList{QStringLiteral("REG_KADR_TRUD_ID")},
                                           QVariantList{scalar(database(),
                                                               QStringLiteral("select min(reg_kadr_trud_id) from reg_kadr_trud where "
                                                                              "reg_nakaz_id > 0 and ") + WorkerParamCondition(),
                                                               worker)}));
                test::OnShown<TFormReg_Kadr_TrudEd>([&](TFormReg_Kadr_TrudEd* ed) {
                    editorOpened = true;
                    ed->reject();
                });
                m_program->SetAnswerer([&](const MessageRequest& r) {
                    asked << r.text;
                    return int(mrNo);
                });
                QString why;
                QAction* change = apptest::ReachAction(book, QStringLiteral("EditZ"), &why);
                QVERIFY2(change, qPrintable(why));
                change->trigger();
                m_program->SetAnswerer({});
                test::OnShown<TFormReg_Kadr_TrudEd>({});
                edited = true;
            });
        QVERIFY(edited);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().startsWith(QStringLiteral("Запис внесений наказом!")), qPrintable(asked.first()));
        QVERIFY(!editorOpened);
    }

    // The card's "Загальний стаж роботи на дату" (the work-book page, the card opened by "Змінити"
    // of the personnel register) and the length-of-service report on the same date give the same
    // general service: the service brought at the hire and the time from the hire to the date with
    // both days counted, in 30-day months, computed here by hand from the card. The workers checked
    // are those the calendar count (real month lengths, the date itself not counted) puts 1 or 2
    // days apart.
    void cardTotalServiceAsTheReport() {
        struct Case {
            TWorkerKey worker;
            QString expected;
        };
        QList<Case> cases;
        QDate date;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("ExperienciesReportAction"), [&](QWidget* window) {
            auto* w = qobject_cast<TReportExperienciesForm*>(window);
            QVERIFY(w);
            date = w->findChild<TDateEdit*>(QStringLiteral("ExperienceDateEdit"))->date();
            w->ExecuteButtonClick();
            for (const TExperienceReportRow& row : w->model()->rows()) {
                if (!row.worker || row.kind != 1 || cases.size() >= 2)
                    continue;
                db::Transaction tr(database(), db::TransactionParams::readOnly());
                db::Query q(database(), tr);
                q.prepare(QStringLiteral("select prin_date, coalesce(stag_year, 0), coalesce(stag_month, 0), coalesce(stag_day, 0) "
                                         "from reg_kadr_pd where ") + WorkerParamCondition());
                q.setParams(WorkerParams(*row.worker));
                tr.start();
                q.execute();
                QVERIFY(q.next());
                const QDate hire = q.value(0).toDate();
                const int py = q.value(1).toInt(), pm = q.value(2).toInt(), pd = q.value(3).toInt();
                q.close();
                tr.commit();
                if (!hire.isValid() || hire >= date)
                    continue;
                // 30-day months, the hire day and the date both counted, the prior service added
                const int days30 = (date.year() - hire.year()) * 360 + (date.month() - hire.month()) * 30 +
                                   (date.day() - hire.day()) + 1 + py * 360 + pm * 30 + pd;
                const QString byHand = QStringLiteral("%1 %2 %3").arg(days30 / 360).arg(days30 % 360 / 30).arg(days30 % 30);
                // the calendar count: the prior service added to the date, real month lengths
                const QDate end = date.addYears(py).addMonths(pm).addDays(pd);
                int y = end.year() - hire.year(), m = end.month() - hire.month(), d = end.day() - hire.day();
                if (d < 0) {
                    --m;
                    d += hire.daysInMonth();
                }
                if (m < 0) {
                    --y;
                    m += 12;
                }
                const QString calendar = QStringLiteral("%1 %2 %3").arg(y).arg(m).arg(d);
                const QString reported = QStringLiteral("%1 %2 %3").arg(row.years).arg(row.months).arg(row.days);
                if (reported == byHand && calendar != byHand)
                    cases << Case{*row.worker, byHand};
            }
        }));
        QVERIFY2(!cases.isEmpty(), "the demo has workers the calendar count puts apart from the report");
        for (const Case& c : cases) {
            QString shown;
            QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* window) {
                auto* reg = qobject_cast<TFormReg_Kadr_PD*>(window);
                QVERIFY(reg);
                const TInstitutionKey& i = c.worker.Institution;
                reg->ChooseInstitutions(i.Region, i.Group, i.Territory, i.Institution);
                reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(0); // "всі кадри"
                reg->KadrFilter();
                QVERIFY(reg->LocateWorker(c.worker));
                QVERIFY(apptest::WithNextWindow([reg] { reg->Action(QStringLiteral("EditZ"))->trigger(); }, [&](QWidget* opened) {
                    auto* card = qobject_cast<TFormReg_Kadr_PDEd*>(opened);
                    QVERIFY(card);
                    QWidget* page = card->Page(QStringLiteral("REG_KADR_TRUD"));
                    card->PageControl1()->setCurrentIndex(card->PageControl1()->indexOf(page));
                    auto* onDate = page->findChild<TDateEdit*>(QStringLiteral("OnDateEdit"));
                    QVERIFY(onDate);
                    onDate->setDate(date);
                    emit onDate->editingFinished();
                    shown = page->findChild<QLineEdit*>(QStringLiteral("TotalYears"))->text() + u' ' +
                            page->findChild<QLineEdit*>(QStringLiteral("TotalMonths"))->text() + u' ' +
                            page->findChild<QLineEdit*>(QStringLiteral("TotalDays"))->text();
                    card->PageControl1()->setCurrentIndex(0);
                }));
            }), qPrintable(m_program->LastFailure() + m_program->Errors().join(u'\n')));
            QCOMPARE(shown, c.expected);
        }
    }
};

VC_TEST_MAIN(TstWorkhistoryE2E)
#include "tst_workhistory_e2e.moc"

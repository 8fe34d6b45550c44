// The window "Звіт по стажу": reached from the main menu's command, its defaults from the working
// date, the list built by its buttons as the report builds it, the checks of the conditions, and
// the sorting of the list.
#include "core/tests/support/TestMain.h"
#include "personnel/tests/ExperienceDemo.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/tests/support/TestDatabase.h"
#include "personnel/ui/Register.h"
#include "personnel/workhistory/ui/ReportExperiencies.h"
#include "scripts/demo/DemoData.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/widgets/DateEdit.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstServiceReportWindow : public QObject, test::ExperienceDemoFixture {
    Q_OBJECT
    QStringList messages;

private slots:
    void initTestCase() {
        attachReading(60, 3, QDate(2026, 6, 30));
        exec("update prg_tuning set syst_date = '2026-06-30'");
        SetMessageHandler([this](const MessageRequest& r) {
            messages << r.text;
            return int(mrOk);
        });
    }
    void cleanupTestCase() { SetMessageHandler({}); }
    void init() { messages.clear(); }

    void reachedFromTheMainMenu() {
        auto& d = TCommandDispatcher::instance();
        QVERIFY(!d.HasTarget("TReportExperienciesForm.ShowReport"));
        RegisterSubsystem();
        QVERIFY(d.HasTarget("TReportExperienciesForm.ShowReport"));
        QVERIFY(d.IsAvailable("ExperienciesReportAction"));
    }

    void buildsTheListOfItsConditions() {
        TReportExperienciesForm w(src());
        QAbstractItemModelTester tester(w.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto* date = w.findChild<TDateEdit*>("ExperienceDateEdit");
        QCOMPARE(date->date(), QDate(2026, 6, 30));
        QCOMPARE(w.findChild<QComboBox*>("MonthComboBox")->currentIndex(), 6); // July
        QCOMPARE(w.findChild<QSpinBox*>("YearEdit")->value(), 2026);

        QTest::mouseClick(w.findChild<QPushButton*>("ExecuteButton"), Qt::LeftButton);
        TExperienceReportConditions c;
        c.p = QDate(2026, 6, 30);
        const TExperienceReportResult expected = TExperienceReport::Build(src(), c);
        m_tr->commit();
        QCOMPARE(w.model()->rowCount(), int(expected.rows.size()));
        QCOMPARE(w.findChild<QLabel*>("CountLabel")->text(), QStringLiteral("Кількість записів: %1").arg(expected.listed));
        QVERIFY(expected.listed > 20);
        for (int i = 0; i < w.model()->rowCount(); ++i)
            QCOMPARE(w.model()->rows()[size_t(i)].name, expected.rows[size_t(i)].name);

        // sorting by a column and back by the order of building
        w.model()->sort(TExperienceReportModel::Years, Qt::DescendingOrder);
        QVERIFY(w.model()->rows().front().years >= w.model()->rows().back().years);
        w.model()->sort(TExperienceReportModel::NomPP, Qt::AscendingOrder);
        QCOMPARE(w.model()->rows().front().recId, 0);
        QCOMPARE(w.model()->data(w.model()->index(0, TExperienceReportModel::Name), Qt::FontRole).value<QFont>().bold(), true);

        // mode 3: the month before the chosen one
        QTest::mouseClick(w.findChild<QPushButton*>("ExecuteThirdButton"), Qt::LeftButton);
        QCOMPARE(w.reportVersion(), 3);
        for (const auto& row : w.model()->rows())
            if (row.worker)
                QCOMPARE(row.kind, 2);
        QVERIFY(messages.isEmpty());
    }

    // The subdivision condition: only for one institution; the list is the report's for that
    // subdivision and those under it.
    void subdivisionCondition() {
        TReportExperienciesForm w(src());
        w.SetInstitution({-1, -1, -1, -1});
        QVERIFY(!w.SubdivisionBox()->isEnabled());
        db::Query q(*db, *m_tr);
        q.prepare("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from dic_podrazd order by 1, 2, 3, 4");
        m_tr->startIfNeeded();
        q.execute();
        QVERIFY(q.next());
        const TInstitutionKey inst{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
        q.close();
        w.SetInstitution(inst);
        QVERIFY(w.SubdivisionBox()->isEnabled());
        QVERIFY(w.SubdivisionBox()->count() > 1);
        w.SubdivisionBox()->setCurrentIndex(1);
        QTest::mouseClick(w.findChild<QPushButton*>("ExecuteButton"), Qt::LeftButton);
        TExperienceReportConditions c;
        c.p = QDate(2026, 6, 30);
        c.institution = inst;
        c.subdivision = w.SubdivisionBox()->currentData().toInt();
        const TExperienceReportResult expected = TExperienceReport::Build(src(), c);
        m_tr->commit();
        QCOMPARE(w.model()->rowCount(), int(expected.rows.size()));
        for (int i = 0; i < w.model()->rowCount(); ++i)
            QCOMPARE(w.model()->rows()[size_t(i)].name, expected.rows[size_t(i)].name);
        c.subdivision = -1;
        QVERIFY(TExperienceReport::Build(src(), c).listed >= expected.listed);
        m_tr->commit();
    }

    void checksTheConditions() {
        TReportExperienciesForm w(src());
        w.findChild<TDateEdit*>("ExperienceDateEdit")->setDate(QDate());
        QTest::mouseClick(w.findChild<QPushButton*>("ExecuteButton"), Qt::LeftButton);
        w.findChild<TDateEdit*>("BeginDateEdit")->setDate(QDate());
        QTest::mouseClick(w.findChild<QPushButton*>("ExecuteSecondButton"), Qt::LeftButton);
        w.findChild<TDateEdit*>("BeginDateEdit")->setDate(QDate(2026, 6, 1));
        w.findChild<TDateEdit*>("EndDateEdit")->setDate(QDate(2026, 5, 1));
        QTest::mouseClick(w.findChild<QPushButton*>("ExecuteSecondButton"), Qt::LeftButton);
        w.findChild<QSpinBox*>("YearEdit")->setValue(0);
        QTest::mouseClick(w.findChild<QPushButton*>("ExecuteThirdButton"), Qt::LeftButton);
        QCOMPARE(messages, (QStringList{"Для розрахунку стажу необхідно ввести дату.",
                                        "Для розрахунку змін стажу необхідно задати період.",
                                        "Невірно заданий період:\r\nКінець періоду менший за початок.",
                                        "Необхідно вказати рік"}));
        QCOMPARE(w.model()->rowCount(), 0);
        m_tr->commit();
    }
};

VC_TEST_MAIN(TstServiceReportWindow)
#include "tst_service_reportwindow.moc"

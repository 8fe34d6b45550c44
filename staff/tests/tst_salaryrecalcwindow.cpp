// The recalculation window over a small demo database: each mode's check box runs that mode only
// and the wait window counts subdivisions times chosen modes; no save option chosen lists without
// writing; the next window opens on the date of the last finished run; a run cancelled half-way on the wait window leaves every row as it was, while the same
// run not cancelled changes them.

#include "core/tests/support/TestMain.h"
#include "core/rules/WaitWindow.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/RulesFixture.h"
#include "scripts/demo/DemoData.h"
#include "staff/ui/ShtatSalaryRecalc.h"
#include "core/objects/DefaultTransaction.h"
#include "core/settings/ProgramTuning.h"
#include "core/tests/support/TestWaitWindow.h"
#include "staff/tests/StaffTestSupport.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;

namespace {


// The shell's wait window as far as a run uses it; cancels once the count reaches `cancelAt`.
class FakeWait : public test::TestWaitWindow {
public:
    int cancelAt = -1;
    int max = -1;
    int position = 0;
    int positions = 0;
    int layout = -1;
    int layoutWhileCounting = -1;
    void setProgressCount(int count) override { layout = count; }
    void setProgressParams(int, int, int m) override { max = m; }
    void setProgress(int, int value) override
    {
        position = value;
        layoutWhileCounting = layout;
        ++positions;
    }
    void incProgress(int, int value) override { position += value; }
    void show() override
    {
        showing = true;
        positions = 0;
    }
    bool isCancel() const override { return cancelAt >= 0 && position >= cancelAt; }
};

} // namespace

class TstSalaryRecalcWindow : public QObject, protected TDemoInstitutionTest {
    Q_OBJECT
    int m_subdivisions = 0;
    FakeWait m_wait;
    IWaitWindow* m_previous = nullptr;

    // every column of every row of the institution the modes may touch
    QStringList dump()
    {
        QStringList out;
        for (const char* table : {"reg_shtat", "reg_shtat_opl", "reg_kadr_opl"}) {
            const QVariant v = m_f->value(QStringLiteral("select count(*) || '/' || list(x, '|') from (select ") +
                                              rowText(table) + QStringLiteral(" x from ") + QLatin1String(table) +
                                              QStringLiteral(" where ") + instWhere() + QStringLiteral(")"),
                                          instParams());
            out << QLatin1String(table) + u':' + v.toString();
        }
        out.sort();
        return out;
    }
    QString rowText(const char* table)
    {
        QStringList cols;
        const QVariant v = m_f->value(QStringLiteral("select list(trim(rdb$field_name), ',') from rdb$relation_fields "
                                                     "where rdb$relation_name = upper('%1')")
                                          .arg(QLatin1String(table)));
        for (const QString& c : v.toString().split(u','))
            cols << QStringLiteral("coalesce(cast(%1 as varchar(200)), 'null')").arg(c);
        return cols.join(QStringLiteral(" || ';' || "));
    }
    std::unique_ptr<TFShtatSalaryRecalc> window(const QString& saveRadio)
    {
        auto w = std::make_unique<TFShtatSalaryRecalc>();
        w->findChild<QDateEdit*>(QStringLiteral("DateEdit1"))->setDate(kTestDate);
        if (!saveRadio.isEmpty())
            w->findChild<QRadioButton*>(saveRadio)->setChecked(true);
        return w;
    }
    void unbalance()
    {
        // two graded staff rows off their grid, so that a saving run has something to write
        m_f->exec(QStringLiteral("update reg_shtat set oklad_shtat = oklad_shtat + 1 where reg_shtat_id in (select first 2 "
                                 "reg_shtat_id from reg_shtat where coalesce(dic_tarif_id, 0) > 0 and dic_oblast_id = %1 "
                                 "and gruppa = %2 and territoriy = %3 and nom_ustan = %4 order by reg_shtat_id) and "
                                 "dic_oblast_id = %1 and gruppa = %2 and territoriy = %3 and nom_ustan = %4")
                      .arg(m_inst.Region)
                      .arg(m_inst.Group)
                      .arg(m_inst.Territory)
                      .arg(m_inst.Institution));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(openDemo(40, 7));
        m_subdivisions =
            m_f->value(QStringLiteral("select count(*) from dic_podrazd where ") + instWhere(), instParams()).toInt();
        QVERIFY(m_subdivisions > 1);
        TRegisterState::instance().CurrentInstitution = m_inst;
        m_previous = SetWaitWindow(&m_wait);
    }
    void cleanupTestCase()
    {
        SetWaitWindow(m_previous);
        m_f.reset();
    }

    void eachModeRunsAlone_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("1 staff salaries") << 1;
        QTest::newRow("2 staff pay components") << 2;
        QTest::newRow("3 worker percents") << 3;
        QTest::newRow("4 worker amounts") << 4;
        QTest::newRow("5 head salaries") << 5;
        QTest::newRow("all five") << 0;
    }
    void eachModeRunsAlone()
    {
        QFETCH(int, mode);
        const QStringList before = dump();
        auto w = window(QStringLiteral("rbNoSave"));
        QVERIFY(w->IsInstitutionChosen());
        QCOMPARE(w->Institution(), m_inst);
        w->findChild<QCheckBox*>(QStringLiteral("cbOnlyChangesShow"))->setChecked(false);
        const char* boxes[5] = {"ckExecuteShtat", "ckExecuteShtatRecs", "ckExecuteWorkerPercent", "ckExecuteWorker",
                                "ckExecuteHeadSalary"};
        for (int i = 0; i < 5; ++i)
            w->findChild<QCheckBox*>(QLatin1String(boxes[i]))->setChecked(mode == 0 || mode == i + 1);
        m_wait.cancelAt = -1;
        QVERIFY(w->Execute());
        const int modes = mode == 0 ? 5 : 1;
        QCOMPARE(m_wait.max, m_subdivisions * modes);
        QCOMPARE(m_wait.position, m_wait.max);
        QCOMPARE(m_wait.layoutWhileCounting, 4); // the gauge with its cancel button
        QCOMPARE(w->LastResult().Written, 0);
        for (const TRecalcLine& l : w->LastResult().Lines)
            if (mode != 0)
                QCOMPARE(l.Mode, mode);
        // each line on its mode's page (modes 1 and 5 share the first)
        int perPage[4] = {};
        for (const TRecalcLine& l : w->LastResult().Lines)
            ++perPage[TFShtatSalaryRecalc::PageOfMode(l.Mode)];
        const char* grids[4] = {"grid", "grid2", "grid3", "grid4"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w->findChild<QTableWidget*>(QLatin1String(grids[i]))->rowCount(), perPage[i]);
        QCOMPARE(dump(), before);
    }

    void noSaveOptionChosenOnlyLists()
    {
        unbalance();
        const QStringList before = dump();
        auto w = window(QString());
        for (const char* name : {"rbSaveChanges", "rbConfirmSave", "rbNoSave"}) {
            auto* r = w->findChild<QRadioButton*>(QLatin1String(name));
            r->setAutoExclusive(false);
            r->setChecked(false);
        }
        QCOMPARE(w->Options().SaveMode, TSaveMode::NoSave);
        QVERIFY(w->Execute());
        QVERIFY(!w->LastResult().Lines.isEmpty());
        QCOMPARE(dump(), before);
    }

    void cancelHalfWayLeavesEveryRow()
    {
        unbalance();
        const QStringList before = dump();
        auto w = window(QStringLiteral("rbSaveChanges"));
        m_wait.cancelAt = m_subdivisions * 5 / 2;
        QVERIFY(!w->Execute());
        QVERIFY(w->LastResult().Cancelled);
        QVERIFY(!w->LastResult().Committed);
        QCOMPARE(m_wait.position, m_subdivisions * 5 / 2); // stopped at the step it was cancelled on
        QCOMPARE(dump(), before);

        // the same run to its end writes
        m_wait.cancelAt = -1;
        QVERIFY(w->Execute());
        QVERIFY(w->LastResult().Committed);
        QVERIFY(w->LastResult().Written > 0);
        QVERIFY(dump() != before);
    }

    // The next window shows the date of the last finished run under "Попередні" (a cancelled run
    // is not remembered) and calculates on the program's working date again.
    void theNextWindowShowsTheLastRunDate()
    {
        const auto lastShown = [] {
            TFShtatSalaryRecalc next;
            const QDate calc = next.findChild<QDateEdit*>(QStringLiteral("DateEdit1"))->date();
            return std::pair{next.findChild<QLineEdit*>(QStringLiteral("LastDateEdit"))->text(), calc};
        };
        auto w = window(QStringLiteral("rbNoSave"));
        w->findChild<QDateEdit*>(QStringLiteral("DateEdit1"))->setDate(QDate(2026, 3, 15));
        m_wait.cancelAt = 1;
        QVERIFY(!w->Execute()); // a cancelled run is not remembered
        QVERIFY(lastShown().first != QStringLiteral("15.03.2026"));
        m_wait.cancelAt = -1;
        QVERIFY(w->Execute());
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("LastDateEdit"))->text(), QStringLiteral("15.03.2026"));
        const auto [last, calc] = lastShown();
        QCOMPARE(last, QStringLiteral("15.03.2026"));
        QCOMPARE(calc, GetSystemDate(requireMainConnection()));
    }
};

VC_TEST_MAIN(TstSalaryRecalcWindow)
#include "tst_salaryrecalcwindow.moc"

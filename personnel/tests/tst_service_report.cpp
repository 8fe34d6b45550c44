// The length-of-service report on the demo database: its three modes against the computation
// called worker by worker, the grouping rows, and cancelling through the wait window.
#include "core/tests/support/TestMain.h"
#include "personnel/tests/ExperienceDemo.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/WaitWindow.h"
#include "core/tests/support/TestDatabase.h"
#include "personnel/workhistory/ExperienceBatch.h"
#include "personnel/workhistory/ExperienceReport.h"
#include "scripts/demo/DemoData.h"

#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

using namespace vc;
using namespace vc::personnel;

namespace {

const QDate kToday(2026, 6, 30);

// A wait window that asks to cancel once it has been asked a number of times.
class CancellingWait : public IWaitWindow {
public:
    int asked = 0;
    int cancelAfter = 1 << 30;
    int progress = 0;
    bool isShowing() const override { return m_showing; }
    int tag() const override { return m_tag; }
    void setTag(int t) override { m_tag = t; }
    void setProgressCount(int) override {}
    void setProgressParams(int, int, int) override { progress = 0; }
    void setProgress(int, int v) override { progress = v; }
    void incProgress(int, int v) override { progress += v; }
    void setCaption(const QString&) override {}
    void show() override { m_showing = true; }
    void close() override { m_showing = false; }
    bool isCancel() const override { return ++const_cast<CancellingWait*>(this)->asked > cancelAfter; }

private:
    bool m_showing = false;
    int m_tag = 0;
};

} // namespace

class TstServiceReport : public QObject, test::ExperienceDemoFixture {
    Q_OBJECT

    // The worker and kind pairs the report covers, with the computation called for each.
    struct Pair {
        TWorkerKey worker;
        int kind;
    };
    std::vector<Pair> coveredPairs(const TInstitutionKey& key, int kind = 0) {
        db::Query q(*db, *m_tr);
        q.prepare("select e.dic_oblast_id, e.gruppa, e.territoriy, e.nom_ustan, e.reg_kadr_pd_id, "
                  "e.dic_experience_type_id from reg_kadr_experience e join reg_kadr_pd p on "
                  "(p.dic_oblast_id = e.dic_oblast_id and p.gruppa = e.gruppa and p.territoriy = e.territoriy and "
                  "p.nom_ustan = e.nom_ustan and p.reg_kadr_pd_id = e.reg_kadr_pd_id) where "
                  "not p.dic_stan_zapisi_id in (8, 9) and (e.nom_ustan = :i or -1 = :i) and "
                  "(e.dic_experience_type_id = :k or 0 = :k)");
        q.setParam("i", key.Institution);
        q.setParam("k", kind);
        m_tr->startIfNeeded();
        q.execute();
        std::vector<Pair> out;
        while (q.next())
            out.push_back({{{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()},
                            q.value(4).toInt()},
                           q.value(5).toInt()});
        return out;
    }

    static std::map<std::pair<TWorkerKey, int>, const TExperienceReportRow*> byWorker(
        const TExperienceReportResult& r) {
        std::map<std::pair<TWorkerKey, int>, const TExperienceReportRow*> m;
        for (const auto& row : r.rows)
            if (row.worker)
                m[{*row.worker, row.kind}] = &row;
        return m;
    }

private slots:
    void initTestCase() {
        attachReading(150, 11, kToday);
        exec("update prg_tuning set syst_date = '2026-06-30'");
        // the book counts for the medical kind too, so that it grows over time
        exec("update reg_kadr_trud set experiencies = 'загальний, медичний' where experiencies is not null");
    }

    // Mode 1: every covered worker and kind with service at the date is listed, with the amount
    // the computation gives for that worker alone.
    void serviceAtADate() {
        TExperienceReportConditions c;
        c.mode = 1;
        c.p = kToday;
        c.groupBySubdivision = true;
        const TExperienceReportResult r = TExperienceReport::Build(src(), c);
        QVERIFY(!r.cancelled);
        const auto listed = byWorker(r);
        int expected = 0;
        for (const Pair& p : coveredPairs(c.institution)) {
            TExperienceAmount a;
            TExperienceUtil::GetExperience(src(), kToday, p.worker, p.kind, QString(), &a);
            const auto it = listed.find({p.worker, p.kind});
            if (a.isZero()) {
                QVERIFY(it == listed.end());
                continue;
            }
            ++expected;
            QVERIFY2(it != listed.end(), qPrintable(QString::number(p.worker.Worker)));
            QCOMPARE(TExperienceAmount({it->second->years, it->second->months, it->second->days}), a);
        }
        QVERIFY(expected > 100);
        QCOMPARE(r.listed, expected);
        QCOMPARE(int(listed.size()), expected);
        m_tr->commit();

        // grouping rows: institutions (any institution chosen) and subdivisions, numbering per
        // institution; record numbers in order of building
        QCOMPARE(r.rows.front().style, 1);
        QVERIFY(r.rows.front().name.startsWith(QStringLiteral("  Заклад: ")));
        int institutions = 0, subdivisions = 0;
        for (size_t i = 0; i < r.rows.size(); ++i) {
            QCOMPARE(r.rows[i].recId, int(i));
            if (r.rows[i].name.startsWith(QStringLiteral("  Заклад: "))) {
                ++institutions;
                QCOMPARE(r.rows[i + 2].nomPP, QStringLiteral("1"));
            }
            if (r.rows[i].name.startsWith(QStringLiteral("    Пiдpоздiл: ")))
                ++subdivisions;
        }
        QVERIFY(institutions >= 2);
        QVERIFY(subdivisions > institutions);

        // a minimum of years leaves out the shorter services
        c.minYears = 10;
        const TExperienceReportResult longer = TExperienceReport::Build(src(), c);
        QVERIFY(longer.listed < r.listed);
        for (const auto& row : longer.rows)
            if (row.worker)
                QVERIFY(row.years >= 10);
        m_tr->commit();
    }

    // Mode 2 and 3: the workers whose whole years reach a threshold within the period, shown with
    // their service at its end and the date on which the years were reached.
    void changesInAPeriod_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("period") << 2;
        QTest::newRow("bonus month") << 3;
    }
    void changesInAPeriod() {
        QFETCH(int, mode);
        TExperienceReportConditions c;
        c.mode = mode;
        c.years = QStringList{"3", "10", "20"};
        if (mode == 2) {
            TExperienceReport::ReportDates(2, QDate(2021, 1, 1), QDate(2026, 6, 30), 0, 0, kToday, &c.p, &c.q);
            c.kind = 1;
        } else {
            TExperienceReport::ReportDates(3, {}, {}, 1, 2024, kToday, &c.p, &c.q);
            QCOMPARE(c.p, QDate(2023, 12, 1));
            QCOMPARE(c.q, QDate(2023, 12, 31));
            c.p = QDate(2016, 1, 1); // a long enough month-before for the demo's few workers
            c.q = QDate(2026, 6, 30);
        }
        const TExperienceReportResult r = TExperienceReport::Build(src(), c);
        const auto listed = byWorker(r);
        int expected = 0;
        for (const Pair& p : coveredPairs(c.institution, mode == 3 ? 2 : 1)) {
            TExperienceAmount atP, atQ;
            TExperienceUtil::GetExperience(src(), c.p, p.worker, p.kind, QString(), &atP);
            TExperienceUtil::GetExperience(src(), c.q, p.worker, p.kind, QString(), &atQ);
            const int reached = (atP.years < atQ.years || (atP.years == atQ.years && atP.months == 0 && atP.days == 0))
                                    ? atQ.years
                                    : 0;
            const bool shouldList = !atP.isZero() && c.years.contains(QString::number(reached));
            const auto it = listed.find({p.worker, p.kind});
            QCOMPARE(it != listed.end(), shouldList);
            if (!shouldList)
                continue;
            ++expected;
            const TExperienceReportRow& row = *it->second;
            QCOMPARE(TExperienceAmount({row.years, row.months, row.days}), atQ);
            QCOMPARE(row.changeDate, c.q.addDays(-atQ.days).addMonths(-atQ.months));
        }
        QVERIFY(expected > 0);
        QCOMPARE(r.listed, expected);
        for (const auto& row : r.rows)
            if (row.worker)
                QCOMPARE(row.kind, mode == 3 ? 2 : 1);
        m_tr->commit();
        if (mode == 3)
            QCOMPARE(TExperienceReport::BonusTitle(QDate(2023, 12, 1), QDate(2023, 12, 31)),
                     QStringLiteral("Встановлення надбавки за вислугу років (зміна її розміру) відповідно до ПКМУ "
                                    "№1418 (910) станом на 01.01.2024(за період з 01.12.2023 по 31.12.2023)"));
    }

    // The one-at-a-time computation and the batch agree, deductions and limits included.
    void batchAgreesWithTheComputation() {
        exec("update reg_kadr_trud set substract = '1' where mod(reg_kadr_trud_id, 7) = 3");
        TExperienceBatch batch;
        QVERIFY(batch.Load(src(), {-1, -1, -1, -1}));
        int compared = 0;
        for (const Pair& p : coveredPairs({-1, -1, -1, -1})) {
            for (const QDate& date : {QDate(2019, 5, 17), kToday}) {
                QCOMPARE(batch.Compute(p.worker, p.kind, date).amount,
                         TExperienceUtil::Calc(src(), date, p.worker, p.kind).amount);
                QCOMPARE(batch.Compute(p.worker, p.kind, date, QDate(2020, 2, 29)).amount,
                         TExperienceUtil::Calc(src(), date, p.worker, p.kind, QDate(2020, 2, 29)).amount);
                ++compared;
            }
        }
        QVERIFY(compared > 200);
        m_tr->commit();
        exec("update reg_kadr_trud set substract = '0'");
    }

    void cancelStopsTheBuild() {
        CancellingWait wait;
        IWaitWindow* before = SetWaitWindow(&wait);
        TExperienceReportConditions c;
        c.p = kToday;
        wait.cancelAfter = 40; // some rows in
        const TExperienceReportResult r = TExperienceReport::Build(src(), c);
        SetWaitWindow(before);
        m_tr->commit();
        QVERIFY(r.cancelled);
        QVERIFY(r.rows.empty());
        QCOMPARE(r.listed, 0);
        QVERIFY(r.sourceRows > 0);
        QVERIFY(!wait.isShowing());
    }
};

VC_TEST_GUILESS_MAIN(TstServiceReport)
#include "tst_service_report.moc"

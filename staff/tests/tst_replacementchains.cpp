// Chains of substitutes: upwards (whom a worker replaces) and downwards (who replaces him), their
// pair-term conditions, the names of the replaced and the data set of every post of a chain.

#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/tests/support/RulesFixture.h"
#include "staff/ReplacementChains.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;

namespace {
QString pair(int w, int p, const char* prefix = "") { return ReplacementPairTerm(w, p, QLatin1String(prefix)); }
} // namespace

class TstReplacementChains : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;

    void worker(int id, const char* name, int status = 0)
    {
        m_f->exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                 "fio, tab_nom, dic_stan_zapisi_id) values (3, 1, 2, 10, %1, :fio, %1, %2)")
                      .arg(id)
                      .arg(status),
                  {{QStringLiteral("fio"), QString::fromUtf8(name)}});
    }
    // a post on a staff row; `replaces` 0 for none
    void post(int w, int p, int staffRow, const char* state, int replaces, const char* hired = "2020-01-01")
    {
        m_f->exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                 "reg_kadr_pd_id, reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, "
                                 "org_nom_ustan, reg_shtat_id, dic_tip_sumis_id, stan_zapisi, reg_kadr_pd_id_v, "
                                 "v_dic_oblast_id, v_gruppa, v_territoriy, v_nom_ustan, priyiom_date_on, stavka) values "
                                 "(3, 1, 2, 10, %1, %2, 3, 1, 2, 10, %3, 0, '%4', %5, 3, 1, 2, 10, '%6', 1)")
                      .arg(w)
                      .arg(p)
                      .arg(staffRow)
                      .arg(QLatin1String(state))
                      .arg(replaces ? QString::number(replaces) : QStringLiteral("null"))
                      .arg(QLatin1String(hired)));
    }
    QString up(int w, int p, int depth = ReplacementChainDepth, const char* prefix = "")
    {
        return GetReplacedChainCondition(w, 3, 1, 2, 10, p, 0, depth, QLatin1String(prefix));
    }
    QString down(int w, int p = 0) { return GetSubstituteChainCondition(w, 3, 1, 2, 10, p, 0, 90, true, QString()); }

private slots:
    void initTestCase()
    {
        m_f = std::make_unique<test::RulesFixture>();
        m_f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 10, 'Лікарня')"});
        // the examples: worker 12 on post 7 replaces worker 5 on post 3 of the same staff row
        worker(5, "Мар'яна Петренко", 4);
        worker(12, "Ігор Кам'янський");
        worker(13, "Без посади");
        post(5, 3, 1, "3", 0);
        post(12, 7, 1, "1", 5);
        // a chain of five on staff row 2: 21 replaces 22 replaces 23 replaces 24 replaces 25
        for (int w = 21; w <= 25; ++w)
            worker(w, QStringLiteral("Працівник %1").arg(w).toUtf8().constData());
        for (int w = 21; w <= 25; ++w)
            post(w, 1, 2, w == 21 ? "1" : "3", w < 25 ? w + 1 : 0);
        // a cycle on staff row 3: 31 replaces 32, 32 replaces 31
        worker(31, "Цикл Перший");
        worker(32, "Цикл Другий");
        post(31, 1, 3, "1", 32);
        post(32, 1, 3, "3", 31);
        // across subdivisions: 41 vacated row 4 for a while; 42 replaces him on row 5 of another
        // subdivision, 43 replaces 42 on that row; 45 also names 42 but holds row 6
        m_f->exec({"insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, prioritet) "
                   "values (3, 1, 2, 10, 1, 'Терапія', '001')",
                   "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, prioritet) "
                   "values (3, 1, 2, 10, 2, 'Хірургія', '002')",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id) "
                   "values (3, 1, 2, 10, 4, 1)",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id) "
                   "values (3, 1, 2, 10, 5, 2)"});
        worker(41, "Оксана Д'яченко", 4);
        worker(42, "Заміна Перша");
        worker(43, "Заміна Друга");
        post(41, 1, 4, "3", 0, "2015-01-01");
        post(42, 1, 5, "3", 41, "2021-01-01");
        post(43, 1, 5, "1", 42, "2022-01-01");
        worker(45, "Інший рядок");
        post(45, 1, 6, "1", 42, "2023-01-01");
        // a dismissed substitute takes no part
        worker(44, "Звільнений");
        post(44, 1, 5, "2", 41);
    }
    void cleanupTestCase() { m_f.reset(); }

    void pairTermForm()
    {
        QCOMPARE(pair(12, 7, "rab."), QStringLiteral(" (rab.reg_kadr_pd_id = 12 and rab.reg_kadr_rabota_id = 7) "));
        QCOMPARE(JoinOrCondition(QString(), QStringLiteral("a")), QStringLiteral("a"));
        QCOMPARE(JoinOrCondition(QStringLiteral("a"), QString()), QStringLiteral("a"));
        QCOMPARE(JoinOrCondition(QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a or b"));
    }

    void upwards()
    {
        QCOMPARE(up(13, 0), QString());
        QCOMPARE(up(13, 7), pair(13, 7));
        QCOMPARE(up(12, 7), pair(12, 7) + QStringLiteral(" or ") + pair(5, 3));
        QCOMPARE(up(12, 7, 1), pair(12, 7));
        QCOMPARE(up(12, -1), pair(5, 3));
        QCOMPARE(GetReplacedWorkerNames(12, 3, 1, 2, 10, 7, 0, 90, QString()), QString::fromUtf8("Мар'яна Петренко"));
    }

    void chainOfFive()
    {
        const QString expected = pair(21, 1) + QStringLiteral(" or ") + pair(22, 1) + QStringLiteral(" or ") +
                                 pair(23, 1) + QStringLiteral(" or ") + pair(24, 1) + QStringLiteral(" or ") + pair(25, 1);
        QCOMPARE(up(21, 1), expected);
        QCOMPARE(up(21, 1, 3), pair(21, 1) + QStringLiteral(" or ") + pair(22, 1) + QStringLiteral(" or ") + pair(23, 1));
        const QStringList names =
            GetReplacedWorkerNames(21, 3, 1, 2, 10, 1, 0, 90, QString()).split(QStringLiteral(", "));
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()),
                 (QSet<QString>{QStringLiteral("Працівник 22"), QStringLiteral("Працівник 23"),
                                QStringLiteral("Працівник 24"), QStringLiteral("Працівник 25")}));
        // downwards from the last one: all five
        const QString d = down(25);
        for (int w = 21; w <= 25; ++w)
            QVERIFY2(d.contains(pair(w, 1)), qPrintable(d));
    }

    void cycleEnds()
    {
        const QString u = up(31, 1);
        QCOMPARE(u, pair(31, 1) + QStringLiteral(" or ") + pair(32, 1));
        const QString d = down(31, 1);
        QCOMPARE(d.count(pair(31, 1)), 1);
        QCOMPARE(d.count(pair(32, 1)), 1);
    }

    void substitutesAcrossSubdivisions()
    {
        const QString d = down(41);
        QCOMPARE(d.count(QStringLiteral(" or ")), 2);
        for (int w : {41, 42, 43})
            QVERIFY2(d.contains(pair(w, 1)), qPrintable(d));
        QVERIFY(!d.contains(pair(44, 1)));
        QVERIFY(!d.contains(pair(45, 1)));
        // upwards the chain stays on the substitute's staff row: 42's replaced worker holds another row
        QCOMPARE(up(42, 1), pair(42, 1));

        db::DataSet ds(m_f->database(), m_f->data().ReadTransaction());
        OpenReplacementChainPosts(ds, 3, 1, 2, 10, 41, 0);
        QVERIFY(ds.isOpen());
        QCOMPARE(ds.recordCount(), 3);
        QCOMPARE(ds.value(QStringLiteral("reg_kadr_pd_id")).toInt(), 41);
        QCOMPARE(ds.value(QStringLiteral("v_fio")).toString(), QString());
        ds.last();
        QCOMPARE(ds.value(QStringLiteral("reg_kadr_pd_id")).toInt(), 43);
        QCOMPARE(ds.value(QStringLiteral("v_fio")).toString(), QStringLiteral("Заміна Перша"));
        QCOMPARE(ds.value(QStringLiteral("stan_zapisi1")).toString().trimmed(), QStringLiteral("зайнята"));

        // from the end: upwards along his staff row; stands on his post
        OpenReplacementChainPosts(ds, 3, 1, 2, 10, 43, 1);
        QCOMPARE(ds.recordCount(), 2);
        QCOMPARE(ds.value(QStringLiteral("reg_kadr_pd_id")).toInt(), 43);
    }

    void emptyChainLeavesTheDataSetClosed()
    {
        db::DataSet ds(m_f->database(), m_f->data().ReadTransaction());
        OpenReplacementChainPosts(ds, 3, 1, 2, 10, 13, 0);
        QVERIFY(!ds.isOpen());
    }
};

VC_TEST_GUILESS_MAIN(TstReplacementChains)
#include "tst_replacementchains.moc"

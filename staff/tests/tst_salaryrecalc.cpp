// Recalculation of staff-row salaries and staff-row pay components over a demo institution:
// exactly the rows whose rules changed are written, "no save" writes nothing, a failure part-way
// leaves nothing changed, a refused confirmation keeps its row, a percent row without its base
// row is reported and not zeroed, and a run that writes leaves one audit entry.

#include "core/tests/support/TestMain.h"
#include "core/db/DbError.h"
#include "core/rules/Money.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"
#include "scripts/demo/DemoData.h"
#include "staff/SalaryRecalc.h"
#include "staff/tests/StaffTestSupport.h"

#include <QSet>
#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;

class TstSalaryRecalc : public QObject, protected TDemoInstitutionTest {
    Q_OBJECT
    int m_rowA = 0, m_rowB = 0, m_rowC = 0, m_rowD = 0, m_head = 0;

    // every stored salary of the institution's rows and the amounts of their components
    QMap<int, QString> snapshot()
    {
        QMap<int, QString> out;
        db::Transaction tr(m_f->database(), db::TransactionParams::readOnly());
        db::Query q(m_f->database(), tr);
        q.setSql(QStringLiteral("select s.reg_shtat_id, s.oklad_shtat, s.oklad_shtat_2, s.oklad_shtat_1, s.oklad_shtat_v, "
                                "(select list(o.summa, '|') from reg_shtat_opl o where o.dic_oblast_id = s.dic_oblast_id "
                                "and o.gruppa = s.gruppa and o.territoriy = s.territoriy and o.nom_ustan = s.nom_ustan and "
                                "o.reg_shtat_id = s.reg_shtat_id) from reg_shtat s where ") +
                 instWhere("s.") + QStringLiteral(" order by s.reg_shtat_id"));
        const QVariantMap params = instParams();
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.execute();
        while (q.next()) {
            QStringList v;
            for (int c = 1; c < 6; ++c)
                v << (!q.value(c).isValid() ? QStringLiteral("null")
                      : q.value(c).metaType() == QMetaType::fromType<db::Decimal>()
                          ? q.value(c).value<db::Decimal>().toString()
                          : q.value(c).toString());
            out.insert(q.value(0).toInt(), v.join(u';'));
        }
        return out;
    }
    // runs a statement with the parameters it names
    void run(const QString& sql, const QVariantMap& params)
    {
        db::Transaction tr(m_f->database());
        db::Query q(m_f->database(), tr);
        q.prepare(sql);
        q.setParams(params);
        q.execute();
        tr.commit();
    }
    QList<QVariantList> rows(const QString& sql, const QVariantMap& params)
    {
        QList<QVariantList> out;
        db::Transaction tr(m_f->database(), db::TransactionParams::readOnly());
        db::Query q(m_f->database(), tr);
        q.setSql(sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.execute();
        while (q.next()) {
            QVariantList row;
            for (int c = 0; c < q.fieldCount(); ++c)
                row << q.value(c);
            out << row;
        }
        return out;
    }
    db::Decimal money(const QString& sql)
    {
        const QVariant v = m_f->value(sql, instParams());
        return v.isValid() ? v.value<db::Decimal>().rescaled(2) : db::Decimal(0, 2);
    }
    TRecalcOptions options(TSaveMode mode)
    {
        TRecalcOptions o;
        o.Institution = m_inst;
        o.Date = kTestDate;
        o.SaveMode = mode;
        o.OnlyChanges = true;
        return o;
    }
    static QList<int> written(const TRecalcResult& r, int mode)
    {
        QList<int> ids;
        for (const TRecalcLine& l : r.Lines)
            if (l.Mode == mode && l.Notes.isEmpty())
                ids.append(l.Staff.Staff);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // rows of the institution of one class, with a rate, in a subdivision
    int pickRow(const QString& condition, int skip = 0)
    {
        return m_f
            ->value(QStringLiteral("select first 1 skip %1 reg_shtat_id from reg_shtat where ").arg(skip) + instWhere() +
                        QStringLiteral(" and stavka > 0 and dic_podrazd_id is not null and dic_tarif_id between 1 and 20 "
                                       "and ") +
                        condition + QStringLiteral(" order by reg_shtat_id"),
                    instParams())
            .toInt();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(openDemo(60, 11));
        m_head = m_f->value(QStringLiteral("select nach_reg_shtat_id from reg_ustan where ") + instWhere(), instParams())
                     .toInt();
        QVERIFY(m_head > 0);

        // normalise the demo schedule once, then a second run must find nothing to do
        const TRecalcResult first = RunSalaryRecalc(options(TSaveMode::SaveChanges));
        QVERIFY(first.Lines.size() > 0);
        const TRecalcResult again = RunSalaryRecalc(options(TSaveMode::SaveChanges));
        QCOMPARE(written(again, 1), QList<int>());
        QCOMPARE(again.Written, 0);

        const QString medical = QStringLiteral("dic_med_prac_id in (1, 2) and k4_prof not in (1035, 1100) and "
                                               "k_sklad <> 'керівник' and reg_shtat_id <> %1")
                                    .arg(m_head);
        m_rowA = pickRow(medical);
        m_rowB = pickRow(medical, 1);
        m_rowC = pickRow(medical, 2);
        m_rowD = pickRow(medical, 3);
        QVERIFY(m_rowA > 0 && m_rowB > 0 && m_rowC > 0 && m_rowD > 0);
    }
    void cleanupTestCase() { m_f.reset(); }

    void changedRowsAreExactlyThoseWhoseRulesChanged()
    {
        // components: one with a wrong amount (row A), right ones on rows B and D
        run(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                 "reg_shtat_opl_id, dic_opl_id, procent, summa, opl_from, salary_list) "
                                 "select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, 1, 120, 10, 0, "
                                 "'2025-01-01', 1 from reg_shtat where ") +
                      instWhere() + QStringLiteral(" and reg_shtat_id = :a"),
                  [&] { auto p = instParams(); p.insert(QStringLiteral("a"), m_rowA); return p; }());
        // base of mode 2: the mean of the four stored salaries, whole hryvnias; 10 % of it, whole hryvnias
        const auto rowSql = [&](int id) {
            return QStringLiteral("select (oklad_shtat + oklad_shtat_2 + oklad_shtat_1 + oklad_shtat_v) from reg_shtat "
                                  "where ") +
                   instWhere() + QStringLiteral(" and reg_shtat_id = %1").arg(id);
        };
        const auto rightAmount = [&](int id) {
            const db::Decimal sum = money(rowSql(id));
            const db::Decimal base = RoundDecimal(db::Decimal(sum.units * 25, 4), 0);
            return RoundDecimal(DecimalMul(base, db::Decimal(1, 1)), 0).rescaled(2);
        };
        for (int id : {m_rowB, m_rowD}) {
        run(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                 "reg_shtat_opl_id, dic_opl_id, procent, summa, opl_from, salary_list) "
                                 "select dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, 1, 120, 10, :s, "
                                 "'2025-01-01', 1 from reg_shtat where ") +
                      instWhere() + QStringLiteral(" and reg_shtat_id = :b"),
                  [&] {
                      auto p = instParams();
                      p.insert(QStringLiteral("b"), id);
                      p.insert(QStringLiteral("s"), QVariant::fromValue(rightAmount(id)));
                      return p;
                  }());
        }
        const QMap<int, QString> before = snapshot();

        // the rules of three rows change: a salary typed over, another grade, a percentage of the head's
        const auto withRows = [&] {
            auto p = instParams();
            p.insert(QStringLiteral("a"), m_rowA);
            p.insert(QStringLiteral("b"), m_rowB);
            p.insert(QStringLiteral("c"), m_rowC);
            return p;
        };
        run(QStringLiteral("update reg_shtat set oklad_shtat = 1 where ") + instWhere() +
                      QStringLiteral(" and reg_shtat_id = :a"),
                  withRows());
        run(QStringLiteral("update reg_shtat set dic_tarif_id = dic_tarif_id + 1 where ") + instWhere() +
                      QStringLiteral(" and reg_shtat_id = :b"),
                  withRows());
        run(QStringLiteral("update reg_shtat set is_percent_chief_salar1 = 2, percent_chief_salary = 50 where ") +
                      instWhere() + QStringLiteral(" and reg_shtat_id = :c"),
                  withRows());
        const QMap<int, QString> sabotaged = snapshot();

        // "no save": the lines tell the changes, nothing is written
        const TRecalcResult dry = RunSalaryRecalc(options(TSaveMode::NoSave));
        QCOMPARE(snapshot(), sabotaged);
        QVERIFY(!dry.Committed);
        QList<int> expected{m_rowA, m_rowB, m_rowC};
        std::sort(expected.begin(), expected.end());
        QList<int> listed;
        for (const TRecalcLine& l : dry.Lines)
            if (l.Mode == 1 && l.Notes.isEmpty())
                listed.append(l.Staff.Staff);
        std::sort(listed.begin(), listed.end());
        QCOMPARE(listed, expected);

        // a failure in the middle of the run (the second mode's write): nothing stays changed
        m_f->exec({"create exception e_recalc_test 'provoked'",
                   "create trigger tst_recalc_fail for reg_shtat_opl before update as begin "
                   "if (new.summa <> old.summa) then exception e_recalc_test; end"});
        const qint64 auditBefore = m_f->value(QStringLiteral("select count(*) from reg_log")).toLongLong();
        QVERIFY_THROWS_EXCEPTION(db::DbError, RunSalaryRecalc(options(TSaveMode::SaveChanges)));
        QCOMPARE(snapshot(), sabotaged);
        m_f->exec({"drop trigger tst_recalc_fail", "drop exception e_recalc_test"});

        // a refused confirmation keeps its row
        {
            TRecalcOptions o = options(TSaveMode::ConfirmSave);
            int asked = 0;
            o.StaffPayments = false;
            o.Confirm = [&](const QString&) {
                ++asked;
                return false;
            };
            const TRecalcResult refused = RunSalaryRecalc(o);
            QCOMPARE(asked, 3);
            QCOMPARE(snapshot(), sabotaged);
            QCOMPARE(refused.Written, 0);
        }

        // saved: exactly the three rows and the wrong component change
        m_f->exec(QStringLiteral("update prg_tuning2 set is_reg_log = 1"));
        const TRecalcResult saved = RunSalaryRecalc(options(TSaveMode::SaveChanges));
        QVERIFY(saved.Committed);
        QCOMPARE(written(saved, 1), expected);
        // row A's amount was wrong; row B's base changed with its grade; row D's stays
        QList<int> paymentsExpected{m_rowA, m_rowB};
        std::sort(paymentsExpected.begin(), paymentsExpected.end());
        QCOMPARE(written(saved, 2), paymentsExpected);
        const QMap<int, QString> after = snapshot();
        QList<int> changed;
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (sabotaged.value(it.key()) != it.value())
                changed.append(it.key());
        std::sort(changed.begin(), changed.end());
        QCOMPARE(changed, expected);
        // row A is back on the grid, row C half of the head's salary in all four columns
        QCOMPARE(after.value(m_rowA).section(u';', 0, 3), before.value(m_rowA).section(u';', 0, 3));
        const db::Decimal head = money(QStringLiteral("select oklad_shtat from reg_shtat where ") + instWhere() +
                                       QStringLiteral(" and reg_shtat_id = %1").arg(m_head));
        const QString half = RoundDecimal(db::Decimal(head.units * 5, 3), 0).rescaled(2).toString();
        QCOMPARE(after.value(m_rowC).section(u';', 0, 3), QStringList(4, half).join(u';'));
        // every component is 10 % of its row's base now
        for (int id : {m_rowA, m_rowB, m_rowD})
            QCOMPARE(after.value(id).section(u';', 4), rightAmount(id).toString());
        QCOMPARE(after.value(m_rowD), before.value(m_rowD));
        // one audit entry of the run (besides the row triggers' own)
        QCOMPARE(m_f->value(QStringLiteral("select count(*) from reg_log where name starting with 'Розрахунок по оплаті'"))
                     .toLongLong(),
                 1);
        QVERIFY(m_f->value(QStringLiteral("select count(*) from reg_log")).toLongLong() > auditBefore + 1);
        m_f->exec(QStringLiteral("update prg_tuning2 set is_reg_log = 0"));
    }

    // The salaries, staff rows' components, workers' percentages and head salaries saved at once
    // read what the same run has just written: a second identical run finds nothing to change, in
    // the staff rows and in the workers' pay alike.
    void everyModeTwiceSecondChangesNothing()
    {
        TRecalcOptions o = options(TSaveMode::SaveChanges);
        o.WorkerPercents = o.WorkerAmounts = o.HeadSalaries = true;
        o.Pay101 = o.Pay103 = o.Pay105 = o.Pay301 = o.Pay320 = true;
        const auto workersPay = [&] {
            QStringList out;
            db::Transaction tr(m_f->database(), db::TransactionParams::readOnly());
            db::Query q(m_f->database(), tr);
            q.setSql(QStringLiteral("select reg_kadr_pd_id, reg_kadr_opl_id, dic_opl_id, cast(procent as varchar(30)), "
                                    "cast(summa as varchar(30)) from reg_kadr_opl where ") +
                     instWhere() + QStringLiteral(" order by 1, 2"));
            const QVariantMap params = instParams();
            for (auto it = params.cbegin(); it != params.cend(); ++it)
                q.setParam(it.key(), it.value());
            tr.start();
            q.execute();
            while (q.next())
                out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                   q.value(3).toString(), q.value(4).toString()}
                           .join(u'|');
            q.close();
            tr.commit();
            return out;
        };
        const TRecalcResult first = RunSalaryRecalc(o);
        QVERIFY(first.Committed || first.Written == 0);
        const QMap<int, QString> rows = snapshot();
        const QStringList pay = workersPay();
        QVERIFY(!pay.isEmpty());
        const TRecalcResult again = RunSalaryRecalc(o);
        QCOMPARE(again.Written, 0);
        QCOMPARE(snapshot(), rows);
        QCOMPARE(workersPay(), pay);
    }

    // A chosen subdivision brings the ones below it (its code and a point begin theirs), not one
    // whose code merely begins with its code; the protocol's numbers run per mode, or start again
    // in every subdivision.
    void subdivisionScopeAndNumbering()
    {
        const auto ids = rows(QStringLiteral("select first 3 p.dic_podrazd_id, p.nazva, p.prioritet from dic_podrazd p where ") +
                                       instWhere("p.") +
                                       QStringLiteral(" and exists (select 1 from reg_shtat s where s.dic_oblast_id = p.dic_oblast_id "
                                                      "and s.gruppa = p.gruppa and s.territoriy = p.territoriy and s.nom_ustan = "
                                                      "p.nom_ustan and s.dic_podrazd_id = p.dic_podrazd_id and s.stavka > 0) "
                                                      "order by p.prioritet"),
                                   instParams());
        QCOMPARE(ids.size(), 3);
        const int parent = ids[0][0].toInt();
        const QString parentCode = ids[0][2].toString().trimmed();
        // the second below the first; the third's code only begins with the first's
        const auto setCode = [&](const QVariant& id, const QString& code) {
            auto p = instParams();
            p.insert(QStringLiteral("id"), id);
            p.insert(QStringLiteral("code"), code);
            run(QStringLiteral("update dic_podrazd set prioritet = :code where ") + instWhere() +
                    QStringLiteral(" and dic_podrazd_id = :id"),
                p);
        };
        setCode(ids[1][0], parentCode + QStringLiteral(".001"));
        setCode(ids[2][0], parentCode + QStringLiteral("1"));

        TRecalcOptions o = options(TSaveMode::NoSave);
        o.OnlyChanges = false;
        o.StaffPayments = false;
        o.Subdivision = parent;
        QSet<QString> listed;
        for (const TRecalcLine& l : RunSalaryRecalc(o).Lines)
            listed.insert(l.Subdivision.trimmed());
        setCode(ids[1][0], ids[1][2].toString());
        setCode(ids[2][0], ids[2][2].toString());
        QVERIFY(listed.contains(ids[0][1].toString().trimmed()));
        QVERIFY(listed.contains(ids[1][1].toString().trimmed()));
        QVERIFY(!listed.contains(ids[2][1].toString().trimmed()));

        o.Subdivision = 0;
        o.StaffPayments = true;
        for (const bool bySubdivision : {false, true}) {
            o.NumberBySubdivision = bySubdivision;
            const TRecalcResult r = RunSalaryRecalc(o);
            QVERIFY(r.Lines.size() > 2);
            QHash<int, int> expected;
            QHash<int, QString> lastSubdivision;
            int restarts = 0;
            for (const TRecalcLine& l : r.Lines) {
                if (bySubdivision && lastSubdivision.value(l.Mode, QStringLiteral("\n")) != l.Subdivision) {
                    restarts += lastSubdivision.contains(l.Mode) ? 1 : 0;
                    expected[l.Mode] = 0;
                    lastSubdivision[l.Mode] = l.Subdivision;
                }
                QCOMPARE(l.Number, ++expected[l.Mode]);
            }
            QCOMPARE(restarts > 0, bySubdivision);
        }
    }

    void percentRowWithoutItsBaseIsReportedNotZeroed()
    {
        // the institution names no head row any more
        run(QStringLiteral("update reg_ustan set nach_reg_shtat_id = null where ") + instWhere(), instParams());
        const QMap<int, QString> before = snapshot();
        const TRecalcResult r = RunSalaryRecalc(options(TSaveMode::SaveChanges));
        QCOMPARE(snapshot(), before);
        bool reported = false;
        for (const TRecalcLine& l : r.Lines)
            if (l.Staff.Staff == m_rowC && l.Mode == 1) {
                reported = l.Notes.contains(QStringLiteral("не знайдено"));
                QCOMPARE(l.SalaryNew, db::Decimal(0, 2));
            }
        QVERIFY(reported);
        run(QStringLiteral("update reg_ustan set nach_reg_shtat_id = %1 where ").arg(m_head) + instWhere(),
                  instParams());
    }

    // A row of other staff paid as a percentage of the head's salary keeps its grade range in the
    // two category columns: its salary is written, the range stays, and a second run finds the row
    // in order.
    void percentRowOfOtherStaffKeepsItsRange()
    {
        const int row = pickRow(QStringLiteral("dic_med_prac_id = 6 and k4_prof not in (6006, 6039, 6074, 6166, 6291, 6292, 6293) "
                                               "and reg_shtat_id <> %1").arg(m_head));
        QVERIFY(row > 0);
        auto p = instParams();
        p.insert(QStringLiteral("s"), row);
        run(QStringLiteral("update reg_shtat set is_percent_chief_salar1 = 2, percent_chief_salary = 50, oklad_shtat = 1, "
                           "oklad_shtat_2 = 3, oklad_shtat_1 = 5, oklad_shtat_v = 0 where ") +
                instWhere() + QStringLiteral(" and reg_shtat_id = :s"),
            p);
        const QString one = QStringLiteral(" from reg_shtat where ") + instWhere() + QStringLiteral(" and reg_shtat_id = %1").arg(row);
        RunSalaryRecalc(options(TSaveMode::SaveChanges));
        QVERIFY(money(QStringLiteral("select oklad_shtat") + one) > db::Decimal(100, 2)); // the percentage of the head's salary
        QCOMPARE(money(QStringLiteral("select oklad_shtat_2") + one), db::Decimal(300, 2));
        QCOMPARE(money(QStringLiteral("select oklad_shtat_1") + one), db::Decimal(500, 2));
        const TRecalcResult again = RunSalaryRecalc(options(TSaveMode::SaveChanges));
        QVERIFY(!written(again, 1).contains(row));
    }
};

VC_TEST_GUILESS_MAIN(TstSalaryRecalc)
#include "tst_salaryrecalc.moc"

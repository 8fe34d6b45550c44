// The head's salary: a department head whose category does not exceed the head's and who earns
// more with his supplements decides it (and is named); a higher category is ignored; a row nobody
// holds takes its grid salary. The recalculation of head rows writes it, recalculates the
// percentage rows after it, asks about the head-salary dictionary only when it writes, and under
// "no save" writes and asks nothing.

#include "core/tests/support/TestMain.h"
#include "core/rules/Money.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"
#include "staff/Payment.h"
#include "staff/SalaryRecalc.h"
#include "staff/tests/StaffTestSupport.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;

class TstHeadSalary : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;

    void setCategories(int head, int departmentHead)
    {
        m_f->exec(QStringLiteral("update reg_kadr_attest set dic_kateg_id = %1 where reg_kadr_pd_id = 1").arg(head));
        m_f->exec(
            QStringLiteral("update reg_kadr_attest set dic_kateg_id = %1 where reg_kadr_pd_id = 2").arg(departmentHead));
    }
    QString money(const QString& sql) { return m_f->value(sql).value<db::Decimal>().rescaled(2).toString(); }
    void resetRows()
    {
        m_f->exec({"update reg_shtat set oklad_shtat = 20000, oklad_shtat_2 = 0, oklad_shtat_1 = 0, oklad_shtat_v = 0 "
                   "where reg_shtat_id = 1",
                   "update reg_shtat set oklad_shtat = 100, oklad_shtat_2 = 100, oklad_shtat_1 = 100, "
                   "oklad_shtat_v = 100 where reg_shtat_id = 2",
                   "delete from dic_head_salary where dic_head_salary_id > 1", "delete from reg_shtat_opl"});
    }
    TRecalcOptions headRun(TSaveMode mode)
    {
        TRecalcOptions o;
        o.Institution = kTestHospital;
        o.Date = kTestDate;
        o.SaveMode = mode;
        o.StaffSalaries = true;
        o.StaffPayments = false;
        o.HeadSalaries = true;
        return o;
    }

private slots:
    void initTestCase()
    {
        m_f = FixtureOnTestDate();
        UseSettings({{TIniSetting::vlRoundSalaryMethod, 0},
                     {TIniSetting::vlRoundBonusesMethod, 2},
                     {TIniSetting::vl4OthersVacanciesCalculatingMethod, 1}});
        m_f->exec({
            "insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, nach_dic_oblast_id, "
            "nach_gruppa, nach_territoriy, nach_nom_ustan, nach_reg_shtat_id) values (3, 1, 2, 10, 'Лікарня', 3, 1, 2, "
            "10, 1)",
            "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, prioritet) "
            "values (3, 1, 2, 10, 1, 'Адміністрація', '1')",
            "insert into dic_head_salary (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_head_salary_id, "
            "begindate, salary) values (3, 1, 2, 10, 1, '2026-01-01', 11000)",
            // the head's row (head salary), a deputy at 50 % of it, a department head with a salary of his own
            "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
            "dic_med_prac_id, k4_prof, k_sklad, is_percent_chief_salar1, dic_tarif_id, oklad_shtat, oklad_shtat_2, "
            "oklad_shtat_1, oklad_shtat_v, stavka, nazva, prioritet) values (3, 1, 2, 10, 1, 1, 1, 1, 'керівник', 4, "
            "10, 20000, 0, 0, 0, 1, 'Головний лікар', 1)",
            "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
            "dic_med_prac_id, k4_prof, k_sklad, is_percent_chief_salar1, percent_chief_salary, dic_tarif_id, "
            "oklad_shtat, oklad_shtat_2, oklad_shtat_1, oklad_shtat_v, stavka, nazva, prioritet) values (3, 1, 2, 10, "
            "2, 1, 1, 1118, '-', 2, 50, 10, 100, 100, 100, 100, 1, 'Заступник', 2)",
            "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
            "dic_med_prac_id, k4_prof, k_sklad, is_percent_chief_salar1, dic_tarif_id, oklad_shtat, oklad_shtat_2, "
            "oklad_shtat_1, oklad_shtat_v, stavka, nazva, prioritet) values (3, 1, 2, 10, 3, 1, 1, 301, 'керівник', 1, "
            "13, 10000, 10000, 10000, 10000, 1, 'Завідувач відділення', 3)",
            "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) values "
            "(3, 1, 2, 10, 1, 'Головко Іван')",
            "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) values "
            "(3, 1, 2, 10, 2, 'Мар''яна Кам''янська')",
            "insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
            "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
            "dic_tip_sumis_id, stan_zapisi, stavka, priyiom_date_on, nazva_pos_shtat, nazva_podr) values (3, 1, 2, 10, "
            "1, 1, 3, 1, 2, 10, 1, 0, '1', 1, '2020-01-01', 'Головний лікар', 'Адміністрація')",
            "insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
            "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
            "dic_tip_sumis_id, stan_zapisi, stavka, priyiom_date_on, nazva_pos_shtat, nazva_podr) values (3, 1, 2, 10, "
            "2, 1, 3, 1, 2, 10, 3, 0, '1', 1, '2020-01-01', 'Завідувач відділення', 'Терапевтичне')",
            // the department head's 20 % for heading it: 2000 on 10000
            "insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_opl_id, "
            "org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, reg_kadr_rabota_id, "
            "dic_opl_id, procent, summa, opl_from) values (3, 1, 2, 10, 2, 1, 3, 1, 2, 10, 2, 1, 105, 20, 2000, "
            "'2025-01-01')",
            "insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
            "reg_kadr_attest_id, dic_kateg_id, termin_date_to) values (3, 1, 2, 10, 1, 1, 2, '2030-01-01')",
            "insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
            "reg_kadr_attest_id, dic_kateg_id, termin_date_to) values (3, 1, 2, 10, 2, 1, 2, '2030-01-01')",
        });
    }
    void cleanupTestCase() { m_f.reset(); }

    void calculated_data()
    {
        QTest::addColumn<int>("departmentHeadCategory");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("named");
        QTest::newRow("same category, earns more: decides") << 2 << QStringLiteral("12000.00") << true;
        QTest::newRow("first category is higher: ignored") << 3 << QStringLiteral("11000.00") << false;
        QTest::newRow("highest category: ignored") << 4 << QStringLiteral("11000.00") << false;
    }
    void calculated()
    {
        QFETCH(int, departmentHeadCategory);
        QFETCH(QString, expected);
        QFETCH(bool, named);
        setCategories(2, departmentHeadCategory);
        QString decidedBy;
        const db::Decimal value = TPayment::GetCalculatedHeadSalary(kTestDate, {kTestHospital, 1}, decidedBy);
        QCOMPARE(value.toString(), expected);
        if (named)
            QCOMPARE(decidedBy, QStringLiteral("Мар'яна Кам'янська що займає посаду \"Завідувач відділення\" "
                                               "підрозділу \"Терапевтичне\""));
        else
            QVERIFY(decidedBy.isEmpty());
    }

    void nobodyHoldsTheRow()
    {
        m_f->exec(QStringLiteral("update reg_kadr_rabota set stan_zapisi = '2' where reg_kadr_pd_id = 1"));
        QString decidedBy = QStringLiteral("x");
        // the grid salary of grade 10 on the date
        QCOMPARE(TPayment::GetCalculatedHeadSalary(kTestDate, {kTestHospital, 1}, decidedBy).toString(),
                 QStringLiteral("6315.00"));
        QVERIFY(decidedBy.isEmpty());
        m_f->exec(QStringLiteral("update reg_kadr_rabota set stan_zapisi = '1' where reg_kadr_pd_id = 1"));
    }

    void noSaveWritesAndAsksNothing()
    {
        setCategories(2, 2);
        resetRows();
        TRecalcOptions o = headRun(TSaveMode::NoSave);
        int asked = 0;
        o.AskHeadDictionary = [&](const QString&) {
            ++asked;
            return true;
        };
        const TRecalcResult r = RunSalaryRecalc(o);
        QCOMPARE(asked, 0);
        QVERIFY(!r.Committed);
        QCOMPARE(money(QStringLiteral("select oklad_shtat from reg_shtat where reg_shtat_id = 1")),
                 QStringLiteral("20000.00"));
        QCOMPARE(money(QStringLiteral("select oklad_shtat from reg_shtat where reg_shtat_id = 2")),
                 QStringLiteral("100.00"));
        QCOMPARE(m_f->value(QStringLiteral("select count(*) from dic_head_salary")).toInt(), 1);
        // the lines tell what would change: the head 20000 → 12000; the deputy, recalculated after
        // it, from the head salary as stored (nothing was written)
        bool head = false, deputy = false;
        for (const TRecalcLine& l : r.Lines) {
            if (l.Mode == 5 && l.Staff.Staff == 1)
                head = l.SalaryNew.toString() == QStringLiteral("12000.00");
            if (l.Mode == 1 && l.Staff.Staff == 2 && l.Notes.endsWith(QStringLiteral("(після перерахунку окладу керівника)")))
                deputy = l.SalaryNew.toString() == QStringLiteral("10000.00");
        }
        QVERIFY(head);
        QVERIFY(deputy);
    }

    void savedWithTheDictionaryQuestion_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("into the dictionary") << true;
        QTest::newRow("not into the dictionary") << false;
    }
    void savedWithTheDictionaryQuestion()
    {
        QFETCH(bool, answer);
        setCategories(2, 2);
        resetRows();
        TRecalcOptions o = headRun(TSaveMode::SaveChanges);
        QStringList questions;
        o.AskHeadDictionary = [&](const QString& q) {
            questions << q;
            return answer;
        };
        const TRecalcResult r = RunSalaryRecalc(o);
        QVERIFY(r.Committed);
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().contains(QStringLiteral("12000")));
        QVERIFY(questions.first().contains(QStringLiteral("01.06.2026")));
        QCOMPARE(money(QStringLiteral("select oklad_shtat from reg_shtat where reg_shtat_id = 1")),
                 QStringLiteral("12000.00"));
        QCOMPARE(money(QStringLiteral("select oklad_shtat_1 from reg_shtat where reg_shtat_id = 2")),
                 QStringLiteral("6000.00"));
        QCOMPARE(m_f->value(QStringLiteral("select count(*) from dic_head_salary where salary = 12000")).toInt(),
                 answer ? 1 : 0);
    }
};

VC_TEST_GUILESS_MAIN(TstHeadSalary)
#include "tst_headsalary.moc"

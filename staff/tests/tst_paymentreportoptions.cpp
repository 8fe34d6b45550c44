// Options of the staff and tariff lists: staff rows by funding, posts by kind, only one pay kind,
// temporary posts that ended, the pay fund of a period summed month by month, the night surcharge
// of subdivisions that pay it, and the top-ups to the minimum wage or to the row's own minimum
// (workers only, never below 0, doctors' rows and others apart), the increases' percent texts, the
// long breakdown of allowances and surcharges, the order of a subdivision's staff rows, and the
// subdivision totals and groups of staff rows of the summary modes.

#include "core/tests/support/TestMain.h"
#include "core/rules/Money.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"
#include "staff/PaymentReport.h"
#include "staff/SalaryRules.h"
#include "staff/tests/StaffTestSupport.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;

class TstPaymentReportOptions : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;

    static TPaymentReport report(TPaymentReportType type)
    {
        TPaymentReport r(type);
        r.Subdivision = {kTestHospital, 0};
        r.ReportDate = kTestDate;
        r.Calculate = false; // the amounts as stored
        r.CommonSummary = true;
        return r;
    }
    // the list's total (its totals by group follow it)
    static const TReportRow& total(const QList<TReportRow>& rows)
    {
        for (int i = int(rows.size()) - 1; i > 0; --i)
            if (rows[i].text.value(QStringLiteral("NAZVA_POS")).startsWith(QStringLiteral("  Разом по")))
                return rows[i];
        return rows.last();
    }
    static const TReportRow* line(const QList<TReportRow>& rows, const QString& pib)
    {
        for (const TReportRow& r : rows)
            if (r.style == 0 && r.text.value(QStringLiteral("PIB")).startsWith(pib))
                return &r;
        return nullptr;
    }
    static QString money(const TReportRow* r, const char* column)
    {
        return r ? r->number(QLatin1String(column)).rescaled(2).toString() : QStringLiteral("no line");
    }

private slots:
    void initTestCase()
    {
        m_f = FixtureOnTestDate();
        UseSettings({{TIniSetting::vlRoundSalaryMethod, 2},
                     {TIniSetting::vlRoundBonusesMethod, 2},
                     {TIniSetting::vl4TempVacanciesCalculatingMethod, 0}});
        m_f->exec({
            "insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 10, 'Лікарня')",
            "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, prioritet, "
            "payment, addpayment) values (3, 1, 2, 10, 1, 'Реанімація', '1', 1, 1)",
            "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, prioritet, "
            "payment, addpayment) values (3, 1, 2, 10, 2, 'Поліклініка', '2', 1, 0)",
            // a nurses' row paid from the budget with its own minimum, a doctors' row on cost accounting
            "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, nazva, "
            "dic_med_prac_id, k4_prof, k_sklad, is_percent_chief_salar1, dic_tarif_id, oklad_shtat, oklad_shtat_2, "
            "oklad_shtat_1, oklad_shtat_v, stavka, stavka_svob, shtat_bud_hoz, addpayment, prioritet) values (3, 1, 2, "
            "10, 1, 1, 'Сестра медична', 2, 2103, '-', 1, 5, 5000, 5000, 5000, 5000, 2, 1, 'бюджет', 8000, 1)",
            "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, nazva, "
            "dic_med_prac_id, k4_prof, k_sklad, is_percent_chief_salar1, dic_tarif_id, oklad_shtat, oklad_shtat_2, "
            "oklad_shtat_1, oklad_shtat_v, stavka, stavka_svob, shtat_bud_hoz, prioritet) values (3, 1, 2, 10, 2, 2, "
            "'Лікар-терапевт', 1, 1118, '-', 1, 12, 9000, 9000, 9000, 9000, 2, 0, 'госпрозрахунок', 1)",
        });
        // A on the nurses' row; B, a part-timer of another kind (3) C and a temporary D on the doctors' row
        const char* workers[][6] = {{"1", "Андрієнко", "1", "0", "постійно", "null"},
                                    {"2", "Бойко", "2", "0", "постійно", "null"},
                                    {"3", "Вакуленко", "2", "3", "постійно", "null"},
                                    {"4", "Гнатюк", "2", "1", "тимчасово", "'2026-05-01'"}};
        for (const auto& w : workers) {
            m_f->exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                     "reg_kadr_pd_id, fio, prizvische, imya, pobatkovi) values (3, 1, 2, 10, %1, '%2 "
                                     "О.', '%2', 'Олена', 'Іванівна')")
                          .arg(QLatin1String(w[0]), QString::fromUtf8(w[1])));
            m_f->exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                     "reg_kadr_pd_id, reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, "
                                     "org_nom_ustan, reg_shtat_id, dic_tip_sumis_id, stan_zapisi, stavka, postiyno, "
                                     "temp_date, priyiom_date_on) values (3, 1, 2, 10, %1, 1, 3, 1, 2, 10, %2, %3, '1', "
                                     "%4, '%5', %6, '2020-01-01')")
                          .arg(QLatin1String(w[0]), QLatin1String(w[2]), QLatin1String(w[3]),
                               QLatin1String(w[0][0] == '1' || w[0][0] == '2' ? "1" : "0.5"), QString::fromUtf8(w[4]),
                               QLatin1String(w[5])));
        }
        m_f->exec({
            // A: 10 % for special conditions (an increase); B: a surcharge that ends in the middle of July
            "insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_opl_id, "
            "org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, reg_kadr_rabota_id, "
            "dic_opl_id, procent, summa, opl_from) values (3, 1, 2, 10, 1, 1, 3, 1, 2, 10, 1, 1, 120, 10, 500, "
            "'2025-01-01')",
            "insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_opl_id, "
            "org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, reg_kadr_rabota_id, "
            "dic_opl_id, procent, summa, opl_from, opl_to) values (3, 1, 2, 10, 2, 1, 3, 1, 2, 10, 2, 1, 207, 0, 300, "
            "'2025-01-01', '2026-07-15')",
        });
    }
    void cleanupTestCase() { m_f.reset(); }

    void rowsAndPostsChosen_data()
    {
        QTest::addColumn<int>("budget");
        QTest::addColumn<bool>("allPosts");
        QTest::addColumn<bool>("finalTerm");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("rates");
        // A 1 and the vacancy 1; B 1, C 0.5, D 0.5
        QTest::newRow("everything") << 0 << true << false << 0 << QStringLiteral("4.00");
        QTest::newRow("budget rows") << 1 << true << false << 0 << QStringLiteral("2.00");
        QTest::newRow("cost-accounting rows") << 2 << true << false << 0 << QStringLiteral("2.00");
        QTest::newRow("main, part-time and inner posts") << 0 << false << false << 0 << QStringLiteral("3.50");
        QTest::newRow("ended temporary post left out") << 0 << true << true << 0 << QStringLiteral("3.50");
        QTest::newRow("only kind 120") << 0 << true << false << 120 << QStringLiteral("1.00");
    }
    void rowsAndPostsChosen()
    {
        QFETCH(int, budget);
        QFETCH(bool, allPosts);
        QFETCH(bool, finalTerm);
        QFETCH(int, selected);
        QFETCH(QString, rates);
        TPaymentReport r = report(TPaymentReportType::prtStaff);
        r.BudgetType = TBudgetType(budget);
        r.AllPostType = allPosts;
        r.UseFinalTerm = finalTerm;
        r.SelectedPayment = selected;
        const QList<TReportRow> rows = r.Execute();
        QCOMPARE(total(rows).number(QStringLiteral("STAVKA_ZAN")).toString(), rates);
    }

    void periodFund()
    {
        TPaymentReport r = report(TPaymentReportType::prtTariff);
        r.EndDate = QDate(2026, 9, 1); // June, July and August
        const QList<TReportRow> rows = r.Execute();
        // B: 9000 + 300 in June and July, 9000 in August
        QCOMPARE(money(line(rows, QStringLiteral("Бойко")), "FOND"), QStringLiteral("9300.00"));
        TPaymentReport s = report(TPaymentReportType::prtStaff);
        s.EndDate = QDate(2026, 9, 1);
        const QList<TReportRow> staff = s.Execute();
        // a month: A 5500, the vacancy 5000, B 9300, C 4500, D 4500; B's 300 is not paid in August
        const TReportRow& t = total(staff);
        const db::Decimal month = t.number(QStringLiteral("OKLAD_SHTAT"));
        QCOMPARE(t.number(QStringLiteral("OKLAD_YEAR")), DecimalSub(DecimalMul(month, db::Decimal(3, 0)), Kopecks(300)));
        // a period within a month gives the month's fund
        s.EndDate = QDate(2026, 7, 1);
        QCOMPARE(total(s.Execute()).number(QStringLiteral("OKLAD_YEAR")), month);
    }

    // The long breakdown puts "other allowances" and "other surcharges" in columns of their own;
    // the short one writes the years-of-service allowance apart.
    void breakdowns_data()
    {
        QTest::addColumn<bool>("ses");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("amounts");
        QTest::newRow("short") << false << QStringList{"N301", "N320", "N311", "D205", "D207"}
                               << QStringList{"0.00", "250.00", "0.00", "0.00", "300.00"};
        QTest::newRow("long") << true
                              << QStringList{"N301", "N305", "N311", "N312", "NIN", "D201", "D204", "D205", "D207", "D209", "DIN"}
                              << QStringList{"0.00", "0.00", "0.00", "0.00", "250.00", "0.00", "0.00", "0.00", "300.00",
                                             "0.00", "0.00"};
    }
    void breakdowns()
    {
        QFETCH(bool, ses);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, amounts);
        // B's allowance for years of service
        m_f->exec({"insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_opl_id, "
                   "org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, reg_kadr_rabota_id, "
                   "dic_opl_id, procent, summa, opl_from) values (3, 1, 2, 10, 2, 9, 3, 1, 2, 10, 2, 1, 320, 0, 250, "
                   "'2025-01-01')"});
        TPaymentReport r = report(TPaymentReportType::prtStaff);
        r.SESReport = ses;
        const QList<TReportRow> rows = r.Execute();
        m_f->exec({"delete from reg_kadr_opl where reg_kadr_pd_id = 2 and reg_kadr_opl_id = 9"});
        QStringList breakdown;
        for (const QString& c : r.Columns())
            if (QStringList{"N301", "N305", "N311", "N312", "N320", "NIN", "D201", "D204", "D205", "D207", "D209", "DIN"}.contains(c))
                breakdown << c;
        QCOMPARE(breakdown, columns);
        QStringList got;
        for (const QString& c : columns)
            got << money(&total(rows), c.toLatin1().constData());
        QCOMPARE(got, amounts);
    }

    // By staff type first (the default), or by row number first.
    void staffRowOrder_data()
    {
        QTest::addColumn<int>("sortType");
        QTest::addColumn<QStringList>("posts");
        QTest::newRow("by staff type") << 0 << QStringList{"Лікар-анестезіолог", "Сестра медична"};
        QTest::newRow("by row number") << 1 << QStringList{"Сестра медична", "Лікар-анестезіолог"};
    }
    void staffRowOrder()
    {
        QFETCH(int, sortType);
        QFETCH(QStringList, posts);
        m_f->exec({"insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, nazva, "
                   "dic_med_prac_id, k4_prof, k_sklad, is_percent_chief_salar1, dic_tarif_id, oklad_shtat, stavka, "
                   "stavka_svob, shtat_bud_hoz, prioritet) values (3, 1, 2, 10, 3, 1, 'Лікар-анестезіолог', 1, 1118, '-', 1, "
                   "12, 9000, 1, 1, 'бюджет', 2)"});
        TPaymentReport r = report(TPaymentReportType::prtStaff);
        r.SortType = sortType;
        const QList<TReportRow> rows = r.Execute();
        m_f->exec({"delete from reg_shtat where reg_shtat_id = 3 and dic_oblast_id = 3"});
        QStringList got;
        for (const TReportRow& row : rows) {
            const QString name = row.text.value(QStringLiteral("NAZVA_POS")).trimmed();
            if (row.style == 0 && posts.contains(name) && !got.contains(name))
                got << name;
        }
        QCOMPARE(got, posts);
    }

    // The tariff list names each surcharge and allowance of a line by its short name, one kind a
    // row from the line down, the amounts adding up to the totals.
    void tariffListNamesPayments()
    {
        m_f->exec({"insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_opl_id, "
                   "org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, reg_kadr_rabota_id, "
                   "dic_opl_id, procent, summa, opl_from) values (3, 1, 2, 10, 2, 9, 3, 1, 2, 10, 2, 1, 320, 5, 250, "
                   "'2025-01-01')",
                   "insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_opl_id, "
                   "org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, reg_kadr_rabota_id, "
                   "dic_opl_id, procent, summa, opl_from) values (3, 1, 2, 10, 2, 10, 3, 1, 2, 10, 2, 1, 205, 0, 100, "
                   "'2025-01-01')"});
        TPaymentReport r = report(TPaymentReportType::prtTariff);
        const QList<TReportRow> rows = r.Execute();
        m_f->exec({"delete from reg_kadr_opl where reg_kadr_pd_id = 2 and reg_kadr_opl_id in (9, 10)"});
        const auto shortName = [&](int kind) {
            return m_f->value(QStringLiteral("select short_name from dic_opl where dic_opl_id = %1").arg(kind)).toString().trimmed();
        };
        int at = -1;
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].style == 0 && rows[i].text.value(QStringLiteral("PIB")).startsWith(QStringLiteral("Бойко")))
                at = i;
        QVERIFY(at >= 0 && at + 1 < rows.size());
        const auto named = [&](const TReportRow& row, const char* name, const char* amount) {
            return row.text.value(QLatin1String(name)) + u'=' + money(&row, amount);
        };
        QCOMPARE(named(rows[at], "D1", "D_ABS"), shortName(205) + QStringLiteral("=100.00"));
        QCOMPARE(named(rows[at], "N1", "N_ABS"), shortName(320) + QStringLiteral("=250.00"));
        QCOMPARE(rows[at].text.value(QStringLiteral("N_VIDS")), QStringLiteral("5"));
        QCOMPARE(named(rows[at + 1], "D1", "D_ABS"), shortName(207) + QStringLiteral("=300.00"));
        QVERIFY(!rows[at + 1].text.contains(QStringLiteral("PIB")));
        QCOMPARE(money(&total(rows), "D_ABS"), QStringLiteral("400.00"));
        QCOMPARE(money(&total(rows), "N_ABS"), QStringLiteral("250.00"));
    }

    // The rows that are not post lines: headings, group rows and totals with their fund.
    void summaryModes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("groupsAfterTotals");
        QTest::addColumn<int>("groupView"); // -1: the one the mode sets
        QTest::addColumn<QStringList>("rows");
        const QString nurses = QStringLiteral("{2}"), doctors = QStringLiteral("{1}");
        const QStringList end{"2||", "1|  Разом по ЛПЗ: у т.ч.|F", "1|    " + nurses + "|N", "1|    " + doctors + "|D"};
        QTest::newRow("common") << 0 << 0 << false << -1
                                << (QStringList{"3|    Реанімація|N", "3|    Поліклініка|D"} + end);
        QTest::newRow("by staff type, groups among the lines")
            << 0 << 1 << false << -1
            << (QStringList{"3|    Реанімація|", "1|    " + nurses + "|", "1|    всього " + nurses + "|N",
                            "1|  Разом по підрозділу \"Реанімація\" у т.ч.|N", "3|    Поліклініка|", "1|    " + doctors + "|",
                            "1|    всього " + doctors + "|D", "1|  Разом по підрозділу \"Поліклініка\" у т.ч.|D"} +
                end);
        QTest::newRow("groups after the subdivision totals")
            << 0 << 1 << true << -1
            << (QStringList{"3|    Реанімація|", "1|  Разом по підрозділу \"Реанімація\" у т.ч.|N", "1|    " + nurses + "|N",
                            "3|    Поліклініка|", "1|  Разом по підрозділу \"Поліклініка\" у т.ч.|D",
                            "1|    " + doctors + "|D"} +
                end);
        QTest::newRow("group totals at the group's beginning")
            << 0 << 2 << false << int(TGroupView::gvBeginSummary)
            << (QStringList{"3|    Реанімація|", "1|    " + nurses + "|N", "1|  Разом по підрозділу \"Реанімація\" у т.ч.|N",
                            "3|    Поліклініка|", "1|    " + doctors + "|D",
                            "1|  Разом по підрозділу \"Поліклініка\" у т.ч.|D"} +
                end);
    }
    void summaryModes()
    {
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(bool, groupsAfterTotals);
        QFETCH(int, groupView);
        QFETCH(QStringList, rows);
        TPaymentReport r = report(TPaymentReportType(type));
        r.ShtaffGroupView = groupsAfterTotals;
        r.SetSummaryMode(TSummaryMode(mode));
        if (groupView >= 0)
            r.GroupView = TGroupView(groupView);
        const QList<TReportRow> list = r.Execute();
        const auto medType = [&](int id) {
            return m_f->value(QStringLiteral("select nazva from dic_med_prac where dic_med_prac_id = %1").arg(id)).toString().trimmed();
        };
        QStringList got;
        for (const TReportRow& row : list) {
            if (row.style == 0)
                continue;
            const QString fund = row.number(QStringLiteral("OKLAD_SHTAT")).rescaled(2).toString();
            got << QStringLiteral("%1|%2|%3").arg(row.style).arg(row.text.value(QStringLiteral("NAZVA_POS")), fund);
        }
        const TReportRow& all = total(list);
        // the funds: N the nurses' subdivision, D the doctors', F the whole list, from the lines
        db::Decimal n(0, 2), d(0, 2);
        bool inNurses = false;
        for (const TReportRow& row : list) {
            if (row.style == 3)
                inNurses = row.text.value(QStringLiteral("NAZVA_POS")).contains(QStringLiteral("Реанімація"));
            else if (row.style == 0)
                (inNurses ? n : d) = DecimalAdd(inNurses ? n : d, row.number(QStringLiteral("OKLAD_SHTAT")));
        }
        QVERIFY(n.units > 0 && d.units > 0);
        QStringList expected;
        for (QString e : rows) {
            e.replace(QStringLiteral("{1}"), medType(1)).replace(QStringLiteral("{2}"), medType(2));
            if (e.endsWith(u'|'))
                e += QStringLiteral("0.00");
            else if (e.endsWith(QLatin1String("|N")))
                e.chop(1), e += n.rescaled(2).toString();
            else if (e.endsWith(QLatin1String("|D")))
                e.chop(1), e += d.rescaled(2).toString();
            else if (e.endsWith(QLatin1String("|F")))
                e.chop(1), e += all.number(QStringLiteral("OKLAD_SHTAT")).rescaled(2).toString();
            expected << e;
        }
        QCOMPARE(got, expected);
    }

    // The salary a subdivision's heading shows: its lines' salaries as they stand (three workers
    // of 9000 on the doctors' row), or each for its rates (1 + 0.5 + 0.5).
    void totalSalaries_data()
    {
        QTest::addColumn<bool>("onRate");
        QTest::addColumn<QString>("salary");
        QTest::newRow("as they stand") << false << QStringLiteral("27000.00");
        QTest::newRow("for the rates") << true << QStringLiteral("18000.00");
    }
    void totalSalaries()
    {
        QFETCH(bool, onRate);
        QFETCH(QString, salary);
        TPaymentReport r = report(TPaymentReportType::prtStaff);
        r.SalaryAndIncreaseSummaryOnRate = onRate;
        const QList<TReportRow> rows = r.Execute();
        QString shown = QStringLiteral("no heading");
        for (const TReportRow& row : rows)
            if (row.style == 3 && row.text.value(QStringLiteral("NAZVA_POS")).trimmed() == QStringLiteral("Поліклініка"))
                shown = money(&row, "OKLAD");
        QCOMPARE(shown, salary);
        // the lines keep their own salary
        for (const TReportRow& row : rows)
            QVERIFY(!row.value.contains(QStringLiteral("TOTAL_SALARY")));
    }

    void nightSurcharge()
    {
        TPaymentReport r = report(TPaymentReportType::prtTariff);
        r.CalcAddPayment = true;
        const QList<TReportRow> rows = r.Execute();
        // 35 % of salary and increases where the subdivision pays it: A (5000 + 500), the vacancy (5000)
        QCOMPARE(money(line(rows, QStringLiteral("Андрієнко")), "NIGHT"), QStringLiteral("1925.00"));
        QCOMPARE(money(line(rows, QStringLiteral("вакантна")), "NIGHT"), QStringLiteral("1750.00"));
        QCOMPARE(money(line(rows, QStringLiteral("Бойко")), "NIGHT"), QStringLiteral("0.00"));
        QCOMPARE(money(line(rows, QStringLiteral("Андрієнко")), "FOND"), QStringLiteral("7425.00"));
    }

    void increasePercents()
    {
        TPaymentReport r = report(TPaymentReportType::prtTariff);
        r.ShowIncreasePercent = true;
        QVERIFY(r.Columns().indexOf(QStringLiteral("P4_VIDS")) == r.Columns().indexOf(QStringLiteral("P4")) + 1);
        QList<TReportRow> rows = r.Execute();
        QCOMPARE(line(rows, QStringLiteral("Андрієнко"))->text.value(QStringLiteral("P4_VIDS")), QStringLiteral("10%"));
        QVERIFY(!line(rows, QStringLiteral("Бойко"))->text.contains(QStringLiteral("P4_VIDS")));
        r.ShowIncreasePercentWithValue = true;
        rows = r.Execute();
        const QString shortName =
            m_f->value(QStringLiteral("select short_name from dic_opl where dic_opl_id = 120")).toString().trimmed();
        QCOMPARE(line(rows, QStringLiteral("Андрієнко"))->text.value(QStringLiteral("P4_VIDS")),
                 QStringLiteral("10% ") + shortName + QStringLiteral(" 500.00"));
    }

    void paymentSummary()
    {
        TPaymentReport r = report(TPaymentReportType::prtTariff);
        r.SummaryByPayment = true;
        const QList<TReportRow> rows = r.Execute();
        const auto name = [&](const char* sql) { return m_f->value(QLatin1String(sql)).toString().trimmed(); };
        QStringList tail;
        for (int i = rows.size() - 5; i < rows.size(); ++i)
            tail << QStringLiteral("%1|%2|%3").arg(rows[i].style).arg(rows[i].text.value(QStringLiteral("NAZVA_POS")),
                                                                     rows[i].text.value(QStringLiteral("PIB")));
        QCOMPARE(tail, QStringList({
                           QStringLiteral("0||"),
                           QStringLiteral("1|%1:|500.00 грн.").arg(name("select nazva from dic_tip_opl where dic_tip_opl_id = 2")),
                           QStringLiteral("0|  %1|500.00 грн.").arg(name("select short_name from dic_opl where dic_opl_id = 120")),
                           QStringLiteral("1|%1:|300.00 грн.").arg(name("select nazva from dic_tip_opl where dic_tip_opl_id = 3")),
                           QStringLiteral("0|  %1|300.00 грн.").arg(name("select short_name from dic_opl where dic_opl_id = 207")),
                       }));
    }

    void topUps()
    {
        const db::Decimal minimum = TPaymentUtil::GetMinimalWage(kTestDate).MinimalWage;
        QVERIFY(minimum.units > 0);
        const auto above = [&](const db::Decimal& earned) {
            const db::Decimal d = DecimalSub(minimum, earned);
            return (d.units < 0 ? db::Decimal(0, 2) : d).rescaled(2).toString();
        };
        TPaymentReport r = report(TPaymentReportType::prtTariff);
        r.DiffPayment = true;
        QList<TReportRow> rows = r.Execute();
        QVERIFY(r.Columns().contains(QStringLiteral("OKLAD_DIFF")));
        QCOMPARE(money(line(rows, QStringLiteral("Андрієнко")), "OKLAD_DIFF"), above(Kopecks(5500)));
        // the surcharge for harmful conditions does not count towards the minimum
        QCOMPARE(money(line(rows, QStringLiteral("Бойко")), "OKLAD_DIFF"), above(Kopecks(9000)));
        QCOMPARE(money(line(rows, QStringLiteral("вакантна")), "OKLAD_DIFF"), QStringLiteral("0.00"));

        // the row's own minimum (8000) on the nurses' row: the top-up goes to the others' column
        r.DiffExtPayment = true;
        rows = r.Execute();
        const TReportRow* a = line(rows, QStringLiteral("Андрієнко"));
        QCOMPARE(money(a, "OKLAD_DIFFEXT2"), QStringLiteral("2500.00"));
        QCOMPARE(money(a, "OKLAD_DIFFEXT"), QStringLiteral("0.00"));
        QCOMPARE(money(a, "OKLAD_DIFF"), QStringLiteral("0.00"));
        QCOMPARE(money(a, "FOND"), QStringLiteral("8000.00"));
    }
};

VC_TEST_GUILESS_MAIN(TstPaymentReportOptions)
#include "tst_paymentreportoptions.moc"

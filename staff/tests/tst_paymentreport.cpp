// The staff list and the tariff list of a demo institution: every subdivision heading carries the
// rates and pay fund of its own staff rows and of the subdivisions nested in it, the institution
// total those of the whole list, checked against sums made here; both lists stored as ODS and as
// XLSX and read back.

#include "core/tests/support/TestMain.h"
#include "core/data/SqlText.h"
#include "core/hooks/SpreadsheetOutput.h"
#include "core/rules/Money.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"
#include "office/export/SpreadsheetOutputOffice.h"
#include "office/tests/OfficeFixture.h"
#include "scripts/demo/DemoData.h"
#include "staff/PaymentReport.h"
#include "staff/tests/StaffTestSupport.h"

#include <QLocale>
#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;
using namespace vc::test;

class TstPaymentReport : public QObject, protected TDemoInstitutionTest {
    Q_OBJECT
    OfficeTestEnv m_env;

    // rates of the posts (state 1) and of the vacancies on the staff rows of the subdivisions
    // whose code is `code` or begins with `code.`; every subdivision when the code is empty
    db::Decimal ratesBySql(const QString& code)
    {
        QVariantMap p = instParams();
        p.insert(QStringLiteral("code"), code);
        const QString subs =
            QStringLiteral("select d.dic_podrazd_id from dic_podrazd d where d.dic_oblast_id = :r and d.gruppa = :g and "
                           "d.territoriy = :t and d.nom_ustan = :i and d.payment = 1 and (cast(:code as varchar(100)) = '' "
                           "or d.prioritet = :code or d.prioritet starting with :code || '.')");
        const QVariant posts = m_f->value(
            QStringLiteral("select sum(r.stavka) from reg_kadr_rabota r join reg_shtat s on s.dic_oblast_id = "
                           "r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and "
                           "s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id where s.dic_oblast_id = :r "
                           "and s.gruppa = :g and s.territoriy = :t and s.nom_ustan = :i and r.stan_zapisi = '1' and "
                           "s.dic_podrazd_id in (") +
                subs + u')',
            p);
        const QVariant free = m_f->value(
            QStringLiteral("select sum(s.stavka_svob) from reg_shtat s where s.dic_oblast_id = :r and s.gruppa = :g and "
                           "s.territoriy = :t and s.nom_ustan = :i and s.stavka_svob > 0 and s.dic_podrazd_id in (") +
                subs + u')',
            p);
        const auto dec = [](const QVariant& v) {
            return v.isValid() ? v.value<db::Decimal>().rescaled(2) : db::Decimal(0, 2);
        };
        return DecimalAdd(dec(posts), dec(free));
    }

    // sums of a column over the post lines under each heading (nested headings included)
    static db::Decimal linesUnder(const QList<TReportRow>& rows, int headingIndex, const QString& column)
    {
        const QString code = rows[headingIndex].text.value(QStringLiteral("PRIORITET"));
        db::Decimal sum(0, 2);
        bool inside = true;
        for (int i = headingIndex + 1; i < rows.size(); ++i) {
            const TReportRow& r = rows[i];
            if (r.style == 3) {
                const QString c = r.text.value(QStringLiteral("PRIORITET"));
                inside = c.startsWith(code + u'.');
                if (!inside && !c.startsWith(code + u'.'))
                    break;
                continue;
            }
            if (r.style == 0 && inside)
                sum = DecimalAdd(sum, r.number(column));
            if (r.style == 2)
                break;
        }
        return sum;
    }

    void checkTotals(TPaymentReportType type, const QString& rates, const QString& fund)
    {
        TPaymentReport report(type);
        report.Subdivision.Institution = m_inst;
        report.ReportDate = kTestDate;
        const QList<TReportRow> rows = report.Execute();
        QVERIFY(rows.size() > 5);
        int headings = 0;
        db::Decimal allRates(0, 2), allFund(0, 2);
        for (int i = 0; i < rows.size(); ++i) {
            const TReportRow& r = rows[i];
            if (r.style == 0) {
                allRates = DecimalAdd(allRates, r.number(rates));
                if (type == TPaymentReportType::prtTariff)
                    allRates = DecimalAdd(allRates, r.number(QStringLiteral("STAVKA_SOVM")));
                allFund = DecimalAdd(allFund, r.number(fund));
            }
            if (r.style != 3)
                continue;
            ++headings;
            const QString code = PriorityToStorage(r.text.value(QStringLiteral("PRIORITET")));
            db::Decimal headingRates = r.number(rates);
            if (type == TPaymentReportType::prtTariff)
                headingRates = DecimalAdd(headingRates, r.number(QStringLiteral("STAVKA_SOVM")));
            QCOMPARE(headingRates.toString(), ratesBySql(code).toString());
            QCOMPARE(r.number(fund).toString(), linesUnder(rows, i, fund).toString());
        }
        QVERIFY(headings >= 2);
        // the list's total, followed by its totals by group
        int totalAt = int(rows.size()) - 1;
        while (totalAt > 0 && !rows[totalAt].text.value(QStringLiteral("NAZVA_POS")).startsWith(QStringLiteral("  Разом по")))
            --totalAt;
        const TReportRow& total = rows[totalAt];
        QCOMPARE(total.style, 1);
        db::Decimal groupFund(0, 2);
        int groupsEnd = totalAt + 1;
        for (; groupsEnd < rows.size() && rows[groupsEnd].style == 1; ++groupsEnd)
            groupFund = DecimalAdd(groupFund, rows[groupsEnd].number(fund));
        QVERIFY(groupsEnd > totalAt + 1);
        QCOMPARE(groupFund.toString(), total.number(fund).toString());
        db::Decimal totalRates = total.number(rates);
        if (type == TPaymentReportType::prtTariff)
            totalRates = DecimalAdd(totalRates, total.number(QStringLiteral("STAVKA_SOVM")));
        QCOMPARE(totalRates.toString(), ratesBySql(QString()).toString());
        QCOMPARE(totalRates.toString(), allRates.toString());
        QCOMPARE(total.number(fund).toString(), allFund.toString());
        QVERIFY(allFund.units > 0);
        if (type != TPaymentReportType::prtTariff) {
            QCOMPARE(groupsEnd, int(rows.size())); // the staff list ends with its groups
            return;
        }
        // the tariff list closes, after a separator, with "Разом: " and the rates and fund in words,
        // then "  у т.ч." and the same for every group
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        const auto words = [&](const db::Decimal& r, const db::Decimal& f) {
            return locale.toString(r.toDouble(), 'g', QLocale::FloatingPointShortest) + QStringLiteral(" ст.,    ") +
                   locale.toString(f.toDouble(), 'f', 2) + QStringLiteral(" грн.");
        };
        QCOMPARE(rows.size(), qsizetype(groupsEnd + 3 + (groupsEnd - totalAt - 1)));
        QCOMPARE(rows[groupsEnd].style, 2);
        QCOMPARE(rows[groupsEnd + 1].text.value(QStringLiteral("NAZVA_POS")), QStringLiteral("Разом: "));
        QCOMPARE(rows[groupsEnd + 1].text.value(QStringLiteral("PIB")), words(totalRates, allFund));
        QCOMPARE(rows[groupsEnd + 2].text.value(QStringLiteral("NAZVA_POS")), QStringLiteral("  у т.ч."));
        for (int g = totalAt + 1, at = groupsEnd + 3; g < groupsEnd; ++g, ++at) {
            const TReportRow& group = rows[g];
            QCOMPARE(rows[at].style, 0);
            QCOMPARE(rows[at].text.value(QStringLiteral("NAZVA_POS")),
                     QStringLiteral("  ") + group.text.value(QStringLiteral("NAZVA_POS")).trimmed() + u':');
            QCOMPARE(rows[at].text.value(QStringLiteral("PIB")),
                     words(DecimalAdd(group.number(rates), group.number(QStringLiteral("STAVKA_SOVM"))), group.number(fund)));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(openDemo(80, 5));
        // a pay component on a staff row and on a worker's post, so that the fund carries some
        m_f->exec(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                 "reg_shtat_opl_id, dic_opl_id, procent, summa, opl_from, salary_list) select first 3 "
                                 "dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, 1, 305, 20, 0, '2025-01-01', 1 "
                                 "from reg_shtat where stavka_svob > 0"));
        m_f->exec(QStringLiteral("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                 "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                                 "org_reg_kadr_pd_id, reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from) select "
                                 "first 5 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, 900, dic_oblast_id, "
                                 "gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_rabota_id, 120, 10, 0, "
                                 "'2025-01-01' from reg_kadr_rabota where stan_zapisi = '1'"));
        m_env.init();
        output::RegisterOfficeSpreadsheetOutput();
    }
    void cleanupTestCase()
    {
        SetSpreadsheetOutput(nullptr);
        m_env.cleanup();
        m_f.reset();
    }

    void staffListTotals() { checkTotals(TPaymentReportType::prtStaff, QStringLiteral("STAVKA_ZAN"), QStringLiteral("OKLAD_SHTAT")); }
    void tariffListTotals() { checkTotals(TPaymentReportType::prtTariff, QStringLiteral("STAVKA_OSN"), QStringLiteral("FOND")); }

    void storedAndReadBack_data()
    {
        QTest::addColumn<int>("suite");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("staffList");
        QTest::newRow("staff list, XLSX") << 0 << "xlsx" << true;
        QTest::newRow("staff list, ODS") << 1 << "ods" << true;
        QTest::newRow("tariff list, XLSX") << 0 << "xlsx" << false;
        QTest::newRow("tariff list, ODS") << 1 << "ods" << false;
    }
    void storedAndReadBack()
    {
        QFETCH(int, suite);
        QFETCH(QString, suffix);
        QFETCH(bool, staffList);
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, suite);
        TPaymentReport report(staffList ? TPaymentReportType::prtStaff : TPaymentReportType::prtTariff);
        report.Subdivision.Institution = m_inst;
        report.ReportDate = kTestDate;
        const QList<TReportRow> rows = report.Execute();
        QVERIFY(PrintPaymentReport(report));
        const QString file = output::lastStoredDocument();
        QCOMPARE(QFileInfo(file).suffix(), suffix);
        const StoredSheet s = suffix == u"ods" ? readOds(file) : readXlsx(file);
        QCOMPARE(s.text(1, 0), QStringLiteral("Назва посади"));
        // the closing total: its caption and its fund, after the separator
        const QString fundColumn = staffList ? QStringLiteral("OKLAD_SHTAT") : QStringLiteral("FOND");
        const int fundIndex = report.Columns().indexOf(fundColumn);
        int totalRow = -1;
        for (int r = 0; r < s.rowCount(); ++r)
            if (s.text(1, r).contains(staffList ? QStringLiteral("Разом по ЛПЗ") : QStringLiteral("Разом по тарифікаційному")))
                totalRow = r;
        QVERIFY(totalRow > 0);
        const SheetCell fund = s.at(fundIndex, totalRow);
        int totalAt = int(rows.size()) - 1;
        while (totalAt > 0 && !rows[totalAt].text.value(QStringLiteral("NAZVA_POS")).startsWith(QStringLiteral("  Разом по")))
            --totalAt;
        QCOMPARE(rows[totalAt - 1].style, 2);
        const double expected = rows[totalAt].number(fundColumn).toDouble();
        QVERIFY2(qAbs((fund.isNumber ? fund.number : fund.text.toDouble()) - expected) < 0.005,
                 qPrintable(fund.text));
        // the tariff list's closing line of rates and fund in words is printed under the total
        if (!staffList) {
            const int pibIndex = report.Columns().indexOf(QStringLiteral("PIB"));
            QVERIFY(pibIndex >= 0);
            int closing = -1;
            for (int r = totalRow + 1; r < s.rowCount(); ++r)
                if (s.text(1, r).trimmed() == QStringLiteral("Разом:"))
                    closing = r;
            QVERIFY(closing > totalRow);
            QVERIFY2(s.text(pibIndex, closing).endsWith(QStringLiteral(" грн.")), qPrintable(s.text(pibIndex, closing)));
            QVERIFY2(s.text(pibIndex, closing).contains(QStringLiteral(" ст.,")), qPrintable(s.text(pibIndex, closing)));
        }
        // every heading of the list is on the sheet, in order
        int at = 0;
        for (const TReportRow& r : rows)
            if (r.style == 3) {
                while (at < s.rowCount() && s.text(1, at) != r.text.value(QStringLiteral("NAZVA_POS")))
                    ++at;
                QVERIFY2(at < s.rowCount(), qPrintable(r.text.value(QStringLiteral("NAZVA_POS"))));
            }
    }
};

VC_TEST_GUILESS_MAIN(TstPaymentReport)
#include "tst_paymentreport.moc"

#include "core/tests/support/TestMain.h"
#include "core/data/TmpQuery.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Money.h"
#include "core/rules/PayServices.h"
#include "core/rules/PaySupplements.h"
#include "core/settings/Settings.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/SchemaCopyTest.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;

namespace {

const TInstitutionKey kInstitution{3, 1, 2, 10};

TPostKey post(int worker, int postId) { return {{kInstitution, worker}, postId}; }
db::Decimal money(const char* text) { return db::Decimal::fromString(QString::fromLatin1(text)).rescaled(2); }

} // namespace


class TstPaySupplements : public test::SchemaCopyTest {
    Q_OBJECT

    QHash<int, int> m_experience; // years by length-of-service kind
    int m_category = -1;
    int m_seenStaffType = 0, m_seenPostCode = 0;

    void exec(const QString& sql) {
        db::Database& database = m_data->pFIBDatabase();
        db::Transaction tr(database);
        try {
            database.executeImmediate(tr, sql);
            tr.commit();
        } catch (const db::DbError& e) {
            qWarning() << "fixture statement failed:" << e.text();
            throw;
        }
    }
    void staffRow(int id, int subdivision, int staffType, int postCode, const char* rates, const char* salary,
                  const char* head = "спеціаліст") {
        exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                            "dic_podrazd_id, dic_med_prac_id, k4_prof, stavka, oklad_shtat, oklad_shtat_2, oklad_shtat_1, "
                            "oklad_shtat_v, is_percent_chief_salar1, k_sklad) values (3, 1, 2, 10, %1, %2, %3, %4, %5, %6, "
                            "11000, 12000, 13000, 0, '%7')")
                 .arg(id)
                 .arg(subdivision < 0 ? QStringLiteral("null") : QString::number(subdivision))
                 .arg(staffType)
                 .arg(postCode)
                 .arg(QLatin1String(rates), QLatin1String(salary), QString::fromUtf8(head)));
    }
    void workerPost(int worker, int postId, int staffRowId, int staffType2 = 1, const char* hired = "2010-01-01") {
        exec(QStringLiteral("update or insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                            "reg_kadr_pd_id, fio, dic_med_prac_id2) values (3, 1, 2, 10, %1, 'Прох''ор Ігор', %2) "
                            "matching (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id)")
                 .arg(worker)
                 .arg(staffType2));
        exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                            "reg_shtat_id, dic_tip_sumis_id, noviy, stan_zapisi, priyiom_date_on) values "
                            "(3, 1, 2, 10, %1, %2, 3, 1, 2, 10, %3, 0, 'так', '1', '%4')")
                 .arg(worker)
                 .arg(postId)
                 .arg(staffRowId)
                 .arg(QLatin1String(hired)));
    }
    void component(int worker, int postId, int id, int kind, const char* percent, const char* amount,
                   const char* from = "null", const char* to = "null") {
        exec(QStringLiteral("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                            "org_reg_kadr_pd_id, reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from, opl_to) values "
                            "(3, 1, 2, 10, %1, %2, 3, 1, 2, 10, %1, %3, %4, %5, %6, %7, %8)")
                 .arg(worker)
                 .arg(id)
                 .arg(postId)
                 .arg(kind)
                 .arg(QLatin1String(percent), QLatin1String(amount), QLatin1String(from), QLatin1String(to)));
    }
    QVariant read(const QString& sql) {
        db::Database& database = m_data->pFIBDatabase();
        db::Transaction tr(database, db::TransactionParams::readOnly());
        db::Query q(database, tr);
        q.setSql(sql);
        return q.scalar();
    }
    double percentOf(int worker, int id) {
        return read(QStringLiteral("select procent from reg_kadr_opl where reg_kadr_pd_id = %1 and reg_kadr_opl_id = %2")
                        .arg(worker)
                        .arg(id))
            .toDouble();
    }
    db::Decimal amountOf(const QString& table, const QString& idColumn, int owner, int id) {
        const QString ownerColumn = table == QStringLiteral("reg_kadr_opl") ? QStringLiteral("reg_kadr_pd_id")
                                                                           : QStringLiteral("reg_shtat_id");
        return read(QStringLiteral("select summa from %1 where %2 = %3 and %4 = %5")
                        .arg(table, ownerColumn)
                        .arg(owner)
                        .arg(idColumn)
                        .arg(id))
            .value<db::Decimal>();
    }
    void setMethods(int salary, int bonuses) {
        TSettings::GetInstance()->SetValue(TIniSetting::vlRoundSalaryMethod, salary);
        TSettings::GetInstance()->SetValue(TIniSetting::vlRoundBonusesMethod, bonuses);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        attachSchemaCopy();
        payServices().experience = [this](const TWorkerKey&, int kind, const QDate& date) {
            TExperience e;
            e.years = date == QDate(2024, 6, 1) ? m_experience.value(kind) : -100;
            return e;
        };
        payServices().qualificationCategory = [this](const TWorkerKey&, const QDate&, int staffType, int postCode, int) {
            m_seenStaffType = staffType;
            m_seenPostCode = postCode;
            return m_category;
        };

        exec(QStringLiteral("update prg_tuning set syst_date = '2024-06-01'"));
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) "
                            "values (3, 1, 2, 10, 'Лікарня')"));
        for (int code : {6006, 6018})
            exec(QStringLiteral("update or insert into dic_dolgnost (k4_prof, nazva) values (%1, 'посада %1')").arg(code));
        exec(QStringLiteral("update dic_opl set calculation_method = '1' where dic_opl_id = 304"));
        exec(QStringLiteral("update dic_opl set calculation_method = '1,2%' where dic_opl_id = 305"));
        // subdivisions 001, 001.001 under it, 002
        exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, "
                            "prioritet) values (3, 1, 2, 10, 1, 'Хірургія', '001')"));
        exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, "
                            "prioritet) values (3, 1, 2, 10, 2, 'Операційна', '001.001')"));
        exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, "
                            "prioritet) values (3, 1, 2, 10, 3, 'Приймальне', '002')"));
        staffRow(20, 1, 1, 1, "2", "10000");         // doctor in 001
        staffRow(21, 2, 6, 6006, "1.5", "9000");     // doctor-like other staff in 001.001
        staffRow(22, 1, 2, 201, "10", "8000");       // nurses in 001
        staffRow(23, 3, 1, 1035, "5", "8000");       // interns in 002: never counted with doctors
        staffRow(30, -1, 6, 6017, "1", "7000");      // drivers
        staffRow(31, -1, 6, 6018, "1", "7000");      // not a driver's post
        staffRow(40, -1, 6, 301, "1", "1285.00");    // others: the salary is the base
        staffRow(41, -1, 1, 1, "1", "20000");        // a doctor: kind 101 counts from the minimum wage
        staffRow(42, -1, 2, 201, "1", "10000", "керівник");
    }
    void cleanupTestCase() {
        m_data.reset();
        payServices() = PayServices();
        TSettings::Destroy();
    }
    void init() {
        setMethods(2, 2);
        m_experience.clear();
        m_category = -1;
    }

    // ---- rounding

    void roundByMethod_data() {
        QTest::addColumn<db::Decimal>("value");
        QTest::addColumn<int>("method");
        QTest::addColumn<db::Decimal>("result");
        QTest::newRow("kopecks") << money("1234.5") << 2 << money("1234.50");
        QTest::newRow("tens") << money("1234.5") << 1 << money("1230");
        QTest::newRow("hryvnias") << money("1234.5") << 0 << money("1235");
        QTest::newRow("negative half") << money("-2.5") << 0 << money("-3");
        QTest::newRow("kopecks first") << db::Decimal(1234565, 3) << 2 << money("1234.57");
        QTest::newRow("tens of a half") << money("15") << 1 << money("20");
        QTest::newRow("unknown method") << money("10.5") << 7 << money("11");
    }
    void roundByMethod() {
        QFETCH(db::Decimal, value);
        QFETCH(int, method);
        QFETCH(db::Decimal, result);
        QCOMPARE(RoundAmountByMethod(value, method), result);
    }

    void roundingFollowsTheSettings() {
        setMethods(1, 0);
        QCOMPARE(RoundSalaryAmount(1234.5), money("1230"));
        QCOMPARE(RoundBonusAmount(1234.5), money("1235"));
        setMethods(0, 2);
        QCOMPARE(RoundSalaryAmount(-2.5), money("-3"));
        QCOMPARE(RoundBonusAmount(1.005), money("1.01"));
        QCOMPARE(GetPositiveAverage(10, 0, -2, 20), 14.0);
        QCOMPARE(GetPositiveAverage(0, 0, -1, 0), 0.0);
    }

    // ---- percentages

    void categoryBonus_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("staffType");
        QTest::addColumn<int>("postCode");
        QTest::addColumn<double>("percent");
        QTest::newRow("first, doctor") << 3 << 1 << 1001 << 31.9;
        QTest::newRow("first, nurse") << 3 << 2 << 1001 << 18.4;
        QTest::newRow("first, post 2006") << 3 << 1 << 2006 << 18.4;
        QTest::newRow("second, pharmacist") << 2 << 4 << 1001 << 24.1;
        QTest::newRow("highest, others") << 4 << 6 << 1001 << 28.3;
        QTest::newRow("highest, doctor") << 4 << 1 << 1 << 44.9;
        QTest::newRow("junior category") << 5 << 1 << 1001 << -1.0;
        QTest::newRow("none") << -1 << 1 << 1001 << -1.0;
    }
    void categoryBonus() {
        QFETCH(int, category);
        QFETCH(int, staffType);
        QFETCH(int, postCode);
        QFETCH(double, percent);
        QCOMPARE(GetCategoryBonusPercent(category, staffType, postCode), percent);
    }

    void headBonusByRates_data() {
        QTest::addColumn<db::Decimal>("rates");
        QTest::addColumn<bool>("emergency");
        QTest::addColumn<int>("percent");
        QTest::newRow("none counted") << money("0") << false << 10;
        QTest::newRow("3") << money("3") << false << 10;
        QTest::newRow("3.25") << money("3.25") << false << 20;
        QTest::newRow("6") << money("6") << false << 20;
        QTest::newRow("6.5") << money("6.5") << false << 25;
        QTest::newRow("emergency 40") << money("40") << true << 0;
        QTest::newRow("emergency 40.5") << money("40.5") << true << 10;
        QTest::newRow("emergency 120") << money("120") << true << 10;
        QTest::newRow("emergency 240") << money("240") << true << 20;
        QTest::newRow("emergency 240.25") << money("240.25") << true << 25;
    }
    void headBonusByRates() {
        QFETCH(db::Decimal, rates);
        QFETCH(bool, emergency);
        QFETCH(int, percent);
        QCOMPARE(HeadBonusPercentForRates(rates, emergency), percent);
    }

    void headBonusOfASubdivision() {
        // 001: 2 doctor rates + 1.5 doctor-like rates below it (nurses left out) = 3.5
        QCOMPARE(GetHeadBonusPercent(kInstitution, 1, false), 20);
        QCOMPARE(GetHeadBonusPercent(kInstitution, 1, true), 0); // 13.5 rates of everybody
        // 002 holds only interns: none counted
        QCOMPARE(GetHeadBonusPercent(kInstitution, 3, false), 10);
        QCOMPARE(GetHeadBonusPercent(kInstitution, 99, false), 10);
    }

    void autoPercentOfTheCategory() {
        workerPost(50, 1, 20, 1, "2010-01-01");
        m_category = 3;
        QCOMPARE(GetAutoBonusPercent(paykind::Category, post(50, 1)), 31.9);
        QCOMPARE(m_seenStaffType, 1); // the staff row's type and post code reach the category look-up
        QCOMPARE(m_seenPostCode, 1);
        // no category from the payment rules: hired long ago, so none
        m_category = -1;
        QCOMPARE(GetAutoBonusPercent(paykind::Category, post(50, 1)), -1.0);
        // hired less than three years ago: the highest category still valid
        workerPost(51, 1, 20, 1, "2022-09-01");
        exec(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_attest_id, dic_kateg_id, attest_nakaz_date, termin_date_to) values "
                            "(3, 1, 2, 10, 51, 1, 2, '2020-01-01', '2025-01-01')"));
        exec(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_attest_id, dic_kateg_id, attest_nakaz_date, termin_date_to) values "
                            "(3, 1, 2, 10, 51, 2, 4, '2019-01-01', '2024-01-01')")); // expired
        QCOMPARE(GetAutoBonusPercent(paykind::Category, post(51, 1)), 24.1);
        QCOMPARE(GetAutoBonusPercent(paykind::Category, post(51, 99)), -1.0); // no such post
        QCOMPARE(GetAutoBonusPercent(102, post(51, 1)), -1.0);
    }

    void autoPercentOfDriversAndSeniority_data() {
        QTest::addColumn<int>("staffRow");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("years");
        QTest::addColumn<double>("percent");
        QTest::newRow("driver 2 years") << 30 << paykind::DriverContinuity << 2 << 0.0;
        QTest::newRow("driver 3 years") << 30 << paykind::DriverContinuity << 3 << 10.0;
        QTest::newRow("driver 6 years") << 30 << paykind::DriverContinuity << 6 << 20.0;
        QTest::newRow("driver 7 years") << 30 << paykind::DriverContinuity << 7 << 30.0;
        QTest::newRow("not a driver") << 31 << paykind::DriverContinuity << 10 << -1.0;
        QTest::newRow("seniority 2") << 30 << paykind::MedicalSeniority << 2 << 0.0;
        QTest::newRow("seniority 3") << 30 << paykind::MedicalSeniority << 3 << 10.0;
        QTest::newRow("seniority 19") << 30 << paykind::MedicalSeniority << 19 << 20.0;
        QTest::newRow("seniority 20") << 30 << paykind::MedicalSeniority << 20 << 30.0;
    }
    void autoPercentOfDriversAndSeniority() {
        QFETCH(int, staffRow);
        QFETCH(int, kind);
        QFETCH(int, years);
        QFETCH(double, percent);
        const int worker = 60 + staffRow;
        if (!read(QStringLiteral("select count(*) from reg_kadr_rabota where reg_kadr_pd_id = %1").arg(worker)).toInt())
            workerPost(worker, 1, staffRow, 6);
        m_experience.insert(kind == paykind::DriverContinuity ? 5 : 2, years);
        QCOMPARE(GetAutoBonusPercent(kind, post(worker, 1)), percent);
    }

    void defaultsOfTheNeighbourServices() {
        const PayServices registered = payServices();
        payServices() = PayServices();
        // length of service unknown: no automatic value, the stored one stays
        workerPost(85, 1, 20, 1);
        QCOMPARE(GetAutoBonusPercent(paykind::MedicalSeniority, post(85, 1)), -1.0);
        // the category of the attestation linked to the post, while it is valid
        exec(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_attest_id, dic_kateg_id, attest_nakaz_date, termin_date_to) values "
                            "(3, 1, 2, 10, 85, 1, 4, '2020-01-01', '2025-01-01')"));
        exec(QStringLiteral("update reg_kadr_rabota set reg_kadr_attest_id = 1 where reg_kadr_pd_id = 85"));
        QCOMPARE(GetAutoBonusPercent(paykind::Category, post(85, 1)), 44.9);
        exec(QStringLiteral("update reg_kadr_attest set termin_date_to = '2024-05-31' where reg_kadr_pd_id = 85"));
        QCOMPARE(GetAutoBonusPercent(paykind::Category, post(85, 1)), -1.0);
        payServices() = registered;
    }

    // ---- the percentage recalculation

    void recalculatePercents() {
        workerPost(70, 1, 20, 1);
        component(70, 1, 1, 101, "10", "0");
        component(70, 1, 2, 103, "0", "0");
        component(70, 1, 3, 105, "25", "0");
        component(70, 1, 4, 301, "15", "0");  // the post is no driver's: the stored value stays
        component(70, 1, 5, 320, "20", "0");
        component(70, 1, 6, 101, "50", "0", "'2024-06-02'"); // not valid yet
        m_category = 3;
        m_experience.insert(2, 12);

        db::Transaction tr(m_data->pFIBDatabase());
        db::Query q(m_data->pFIBDatabase(), tr);
        QString report;
        // first pass: computed and written, not committed
        QCOMPARE(RecalcWorkerBonusPercents(false, post(70, 1), q, tr, report), 96.9);
        const QString expected = QStringLiteral("Підвищення: 10% буде замінено на 31.9%,\r\n"
                                                "Підвищення: 0% буде замінено на 10%,\r\n"
                                                "Підвищення: 25% буде замінено на 20%\r\n");
        QCOMPARE(report, expected);
        QCOMPARE(percentOf(70, 1), 10.0);
        // second pass: the pending changes are dropped, computed again and committed one by one
        QCOMPARE(RecalcWorkerBonusPercents(true, post(70, 1), q, tr, report), 96.9);
        QCOMPARE(report, expected);
        QCOMPARE(percentOf(70, 1), 31.9);
        QCOMPARE(percentOf(70, 2), 10.0);
        QCOMPARE(percentOf(70, 3), 20.0);
        QCOMPARE(percentOf(70, 4), 15.0);
        QCOMPARE(percentOf(70, 6), 50.0);
        // nothing left to change: the sum and a single line break
        QCOMPARE(RecalcWorkerBonusPercents(true, post(70, 1), q, tr, report), 96.9);
        QCOMPARE(report, QStringLiteral("\r\n"));
        QVERIFY(qFuzzyCompare(SumWorkerBonusPercents(post(70, 1)), 96.9));
        QCOMPARE(SumWorkerBonusPercents(post(70, 1), 3), 20.0);
        // one component only
        QCOMPARE(RecalcWorkerBonusPercents(true, post(70, 1), q, tr, report, 2), 10.0);
        // the head of an emergency department counts every rate: 13.5 gives 0
        QCOMPARE(RecalcWorkerBonusPercents(true, post(70, 1), q, tr, report, 3, true), 0.0);
        QCOMPARE(report, QStringLiteral("Підвищення: 20% буде замінено на 0%\r\n"));
    }

    void recalculationWithoutComponents() {
        db::Transaction tr(m_data->pFIBDatabase());
        db::Query q(m_data->pFIBDatabase(), tr);
        QString report = QStringLiteral("old");
        QCOMPARE(RecalcWorkerBonusPercents(true, post(98, 1), q, tr, report), 0.0);
        QVERIFY(report.isEmpty());
        QCOMPARE(RecalcWorkerPaymentAmounts(true, post(98, 1), 40, 6, 304, q, tr, report), money("0"));
        QVERIFY(report.isEmpty());
    }

    void emptyPercentIsWritten() {
        workerPost(71, 1, 20, 1);
        component(71, 1, 1, 101, "null", "0");
        m_category = 4;
        db::Transaction tr(m_data->pFIBDatabase());
        db::Query q(m_data->pFIBDatabase(), tr);
        QString report;
        QCOMPARE(RecalcWorkerBonusPercents(true, post(71, 1), q, tr, report), 44.9);
        QCOMPARE(percentOf(71, 1), 44.9);
    }

    // ---- amounts

    void staffPostSalary_data() {
        QTest::addColumn<int>("staffRow");
        QTest::addColumn<int>("category");
        QTest::addColumn<db::Decimal>("salary");
        QTest::newRow("second category") << 20 << 2 << money("11000");
        QTest::newRow("first category") << 20 << 3 << money("12000");
        QTest::newRow("highest") << 20 << 4 << money("13000");
        QTest::newRow("no category") << 20 << 6 << money("10000");
        QTest::newRow("head's row") << 42 << 4 << money("10000");
        QTest::newRow("missing row") << 99 << 3 << money("0");
    }
    void staffPostSalary() {
        QFETCH(int, staffRow);
        QFETCH(int, category);
        QFETCH(db::Decimal, salary);
        QCOMPARE(GetStaffPostSalary({kInstitution, staffRow}, category), salary);
    }

    void calculationList_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QList<qint64>>("bounds");
        QTest::addColumn<bool>("salary");
        QTest::newRow("mixed") << "1,3-5,12%" << QList<qint64>{1, 1, 3, 5, 120, 129} << true;
        QTest::newRow("blanks") << " 7 , 2 - 4" << QList<qint64>{7, 7, 2, 4} << false;
        // a blank after the last item leaves that item out, as the list was always read
        QTest::newRow("trailing blank") << "7, 2 - 4 " << QList<qint64>{7, 7} << false;
        QTest::newRow("hundreds") << "1%" << QList<qint64>{100, 199} << false;
        QTest::newRow("range from the salary") << "1-3" << QList<qint64>{1, 3} << true;
        QTest::newRow("empty") << "" << QList<qint64>{} << false;
        QTest::newRow("unparsable") << "оклад" << QList<qint64>{} << false;
    }
    void calculationList() {
        QFETCH(QString, list);
        QFETCH(QList<qint64>, bounds);
        QFETCH(bool, salary);
        bool named = !salary;
        QList<qint64> got;
        for (const TPayKindRange& r : ParsePayKindList(list, &named))
            got << r.low << r.high;
        QCOMPARE(got, bounds);
        QCOMPARE(named, salary);
        const SqlCondition base{QStringLiteral("from reg_kadr_opl k_opl where 1 = 1"), {}};
        const SqlCondition cond = AppendPayKindCondition(list, base, named);
        if (bounds.isEmpty()) {
            QCOMPARE(cond.text, base.text);
        } else {
            QVERIFY(cond.text.startsWith(base.text + QStringLiteral(" and (")));
            QVERIFY(cond.text.endsWith(u')'));
            QCOMPARE(int(cond.text.count(QStringLiteral(") or ("))), int(bounds.size() / 2 - 1));
            // the condition runs as it is
            QVERIFY(TmpQueryValue(QStringLiteral("select count(*) ") + cond.text, cond.params).has_value());
        }
    }

    void amountsAreExact() {
        // 1 285.00 × 8.7 % = 111.795: 111.80 (binary arithmetic would give 111.79 and report a change)
        workerPost(80, 1, 40, 6);
        component(80, 1, 1, 304, "8.7", "111.80");
        component(80, 1, 2, 201, "0", "100.00");
        component(80, 1, 3, 305, "10", "0");
        component(80, 1, 4, 201, "0", "500.00", "null", "'2024-06-01'"); // ended on the working date
        db::Transaction tr(m_data->pFIBDatabase());
        db::Query q(m_data->pFIBDatabase(), tr);
        QCOMPARE(CalcWorkerPaymentAmount(QStringLiteral("1"), post(80, 1), 1, 40, 6, 304, 8.7, q, tr), money("111.80"));
        QString report;
        QCOMPARE(RecalcWorkerPaymentAmounts(true, post(80, 1), 40, 6, 304, q, tr, report), money("111.80"));
        QCOMPARE(report, QStringLiteral("\r\n"));
        // the salary and the valid components of 200 to 299: (1 285 + 100) × 10 % = 138.50
        QCOMPARE(RecalcWorkerPaymentAmounts(false, post(80, 1), 40, 6, 305, q, tr, report), money("138.50"));
        QCOMPARE(report, QStringLiteral("Надбавки: 0 грн. буде замінено на 138.5 грн.\r\n"));
        QCOMPARE(amountOf(QStringLiteral("reg_kadr_opl"), QStringLiteral("reg_kadr_opl_id"), 80, 3), money("0"));
        setMethods(2, 0); // bonuses in whole hryvnias
        QCOMPARE(RecalcWorkerPaymentAmounts(true, post(80, 1), 40, 6, 305, q, tr, report), money("139"));
        QCOMPARE(amountOf(QStringLiteral("reg_kadr_opl"), QStringLiteral("reg_kadr_opl_id"), 80, 3), money("139"));
        QCOMPARE(SumWorkerPaymentAmount(post(80, 1), 201), money("100"));
        QCOMPARE(SumWorkerPaymentAmount(post(80, 1), 201, QDate(2024, 5, 31)), money("600"));
    }

    void categorySupplementOfADoctorCountsFromTheMinimumWage() {
        workerPost(81, 1, 41, 1);
        component(81, 1, 1, 101, "50", "0");
        db::Transaction tr(m_data->pFIBDatabase());
        db::Query q(m_data->pFIBDatabase(), tr);
        // the calculation minimum wage in force on 01.06.2024 is 3 028
        QCOMPARE(CalcWorkerPaymentAmount(QStringLiteral("1"), post(81, 1), 1, 41, 6, 101, 50, q, tr), money("1514"));
        // another kind on the same row counts from the salary
        QCOMPARE(CalcWorkerPaymentAmount(QStringLiteral("1"), post(81, 1), 1, 41, 6, 305, 50, q, tr), money("10000"));
        // a list without the salary: only the other components
        QCOMPARE(CalcWorkerPaymentAmount(QStringLiteral("2%"), post(81, 1), 1, 41, 6, 101, 50, q, tr), money("0"));
    }

    void staffRowAmounts() {
        exec(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                            "reg_shtat_opl_id, dic_opl_id, procent, summa) values (3, 1, 2, 10, 40, 1, 305, 10, 0)"));
        exec(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                            "reg_shtat_opl_id, dic_opl_id, procent, summa) values (3, 1, 2, 10, 40, 2, 201, 0, 100)"));
        exec(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                            "reg_shtat_opl_id, dic_opl_id, procent, summa, opl_to) values "
                            "(3, 1, 2, 10, 40, 3, 201, 0, 50, '2024-01-01')"));
        db::Transaction tr(m_data->pFIBDatabase());
        db::Query q(m_data->pFIBDatabase(), tr);
        QString report;
        QCOMPARE(RecalcStaffPaymentAmounts(true, {kInstitution, 40}, 305, money("1285"), q, tr, report),
                 money("138.50"));
        QCOMPARE(report, QStringLiteral("Надбавки: 0 грн. буде замінено на 138.5 грн.\r\n"));
        QCOMPARE(amountOf(QStringLiteral("reg_shtat_opl"), QStringLiteral("reg_shtat_opl_id"), 40, 1), money("138.50"));
        // on a date when the third component was still valid
        QCOMPARE(RecalcStaffPaymentAmounts(false, {kInstitution, 40}, 305, money("1285"), q, tr, report,
                                           QDate(2023, 12, 1)),
                 money("143.50"));
        tr.rollback();
        QCOMPARE(SumStaffPaymentAmount({kInstitution, 40}, 201), money("100"));
        QCOMPARE(SumStaffPaymentAmount({kInstitution, 40}, 201, QDate(2023, 12, 31)), money("150"));
    }

    // ---- texts

    void combinationSuffix_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("sqlSuffix");
        QTest::newRow("0") << 0 << "" << "";
        QTest::newRow("1") << 1 << " (суміс.)" << " (суміс.)";
        QTest::newRow("2") << 2 << " (суміс.)" << " (суміс.)";
        QTest::newRow("3") << 3 << " (суміщ.)" << " (суміщ.)";
        QTest::newRow("5 differs") << 5 << " (суміщ.)" << " (сум.)";
        QTest::newRow("6") << 6 << " (суміщ.)" << " (суміщ.)";
        QTest::newRow("202") << 202 << " (надб.)" << " (надб.)";
        QTest::newRow("7") << 7 << " (сум.)" << " (сум.)";
        QTest::newRow("-1") << -1 << " (сум.)" << " (сум.)";
    }
    void combinationSuffix() {
        QFETCH(int, kind);
        QFETCH(QString, suffix);
        QFETCH(QString, sqlSuffix);
        QCOMPARE(GetCombinationSuffix(kind), suffix);
        const auto v = TmpQueryValue(QStringLiteral("select ") + GetCombinationSuffixSql(QStringLiteral("r.")) +
                                         QStringLiteral(" from (select cast(:kind as integer) dic_tip_sumis_id, "
                                                        "cast('так' as varchar(3)) noviy from rdb$database) r"),
                                     {{QStringLiteral("kind"), kind}});
        // the expression is of a CHAR type: the database pads it with blanks
        QCOMPARE(v->toString(), sqlSuffix.leftJustified(v->toString().size()));
    }
    void combinationSuffixOfAnInternalCombination() {
        const auto v = TmpQueryValue(QStringLiteral("select ") + GetCombinationSuffixSql(QStringLiteral("r.")) +
                                     QStringLiteral(" from (select 0 dic_tip_sumis_id, cast('ні' as varchar(3)) noviy "
                                                    "from rdb$database) r"));
        QCOMPARE(v->toString(), QStringLiteral("(внутр.суміс.)"));
    }

    void attestationCategory() {
        workerPost(95, 1, 20, 4); // a pharmacist
        workerPost(96, 1, 20, 1);
        for (int w : {95, 96})
            exec(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                "reg_kadr_pd_id, reg_kadr_attest_id, dic_kateg_id, attest_nakaz_date, termin_date_to) "
                                "values (3, 1, 2, 10, %1, 1, %2, '2020-01-01', '2025-01-01')")
                     .arg(w)
                     .arg(w == 95 ? 1 : 3));
        QString name;
        QCOMPARE(GetAttestationCategory({kInstitution, 95}, 1, QDate(2024, 6, 1), name), 1);
        QCOMPARE(name, QStringLiteral("провізор-спец."));
        QCOMPARE(GetAttestationCategory({kInstitution, 96}, 1, QDate(2024, 6, 1), name), 3);
        QCOMPARE(name, QStringLiteral("І кат."));
        // expired on the date, or no such attestation: the short name of category 6
        QCOMPARE(GetAttestationCategory({kInstitution, 96}, 1, QDate(2025, 1, 1), name), -1);
        QCOMPARE(name, QStringLiteral("б/к"));
        QCOMPARE(GetAttestationCategory({kInstitution, 96}, 7, QDate(2024, 6, 1), name), -1);
    }
};

VC_TEST_GUILESS_MAIN(TstPaySupplements)
#include "tst_paysupplements.moc"

// The pay of the register's view with pay: the row values from a pay summary (nothing shown at 0
// or below, the wage fund rounded half away from zero to kopecks), the page's filter on them and
// the totals' text.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "personnel/register/PaymentView.h"
#include "personnel/register/WorkerListQuery.h"

#include <QTest>

using namespace vc;
using namespace vc::personnel;
using db::Decimal;

namespace {
Decimal d(const char* text) { return Decimal::fromString(QString::fromLatin1(text)); }
QString shown(const std::optional<Decimal>& v) { return v ? v->toString() : QStringLiteral("null"); }
} // namespace

class TestPaymentView : public QObject {
    Q_OBJECT
private slots:
    void values_data()
    {
        QTest::addColumn<QString>("salary");
        QTest::addColumn<QString>("increase");
        QTest::addColumn<QString>("surcharge");
        QTest::addColumn<QString>("perks");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("salaryIncrease");
        QTest::addColumn<QString>("wageFund");
        QTest::newRow("salary only") << "5000.00" << "0" << "0" << "0" << "5000.00" << "5000.00" << "60000.00";
        QTest::newRow("every part") << "4200.50" << "420.05" << "300.00" << "1000.00" << "5920.55" << "4620.55" << "71046.60";
        QTest::newRow("wage fund rounded up") << "1000.0005" << "0" << "0" << "0" << "1000.0005" << "1000.0005" << "12000.01";
        QTest::newRow("nothing") << "0" << "0" << "0" << "0" << "null" << "null" << "null";
    }
    void values()
    {
        QFETCH(QString, salary);
        QFETCH(QString, increase);
        QFETCH(QString, surcharge);
        QFETCH(QString, perks);
        QFETCH(QString, rate);
        QFETCH(QString, salaryIncrease);
        QFETCH(QString, wageFund);
        TPaySummary s;
        s.salary = Decimal::fromString(salary);
        s.increase = Decimal::fromString(increase);
        s.surcharge = Decimal::fromString(surcharge);
        s.perks = Decimal::fromString(perks);
        const TPaymentValues v = PaymentValues(s);
        QCOMPARE(shown(v.rate), rate);
        QCOMPARE(shown(v.salaryIncrease), salaryIncrease);
        QCOMPARE(shown(v.wageFund), wageFund);
        QCOMPARE(v.increase.has_value(), s.increase.units > 0);
        QCOMPARE(v.surcharge.has_value(), s.surcharge.units > 0);
        QCOMPARE(v.perks.has_value(), s.perks.units > 0);
        QVERIFY(!v.grade);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("salaryFrom");
        QTest::addColumn<QString>("salaryTo");
        QTest::addColumn<QString>("monthFrom");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("passes");
        // the row: grade 12, salary 5000, monthly total 6200.50, category "перша"
        QTest::newRow("no condition") << "" << "" << "" << "" << "" << true;
        QTest::newRow("its grade") << "12" << "" << "" << "" << "" << true;
        QTest::newRow("another grade") << "1" << "" << "" << "" << "" << false;
        QTest::newRow("salary within") << "" << "5000" << "5000" << "" << "" << true;
        QTest::newRow("salary below the bound") << "" << "5001" << "" << "" << "" << false;
        QTest::newRow("salary above the bound") << "" << "" << "4999" << "" << "" << false;
        QTest::newRow("month total from") << "" << "" << "" << "6201" << "" << false;
        QTest::newRow("its category") << "" << "" << "" << "" << "перша" << true;
        QTest::newRow("another category") << "" << "" << "" << "" << "вища" << false;
    }
    void filter()
    {
        QFETCH(QString, grade);
        QFETCH(QString, salaryFrom);
        QFETCH(QString, salaryTo);
        QFETCH(QString, monthFrom);
        QFETCH(QString, category);
        QFETCH(bool, passes);
        TPaymentFilter f;
        f.grade = grade;
        f.salaryFrom = salaryFrom;
        f.salaryTo = salaryTo;
        f.monthFrom = monthFrom;
        f.category = category;
        QCOMPARE(PassesPaymentFilter(f, d("5000.00"), d("6200.50"), 12, QStringLiteral("перша")), passes);
        // a row without pay passes only a filter without pay bounds
        QCOMPARE(PassesPaymentFilter(f, std::nullopt, std::nullopt, std::nullopt, QString()), f.IsEmpty());
    }

    // The view with pay over a database: each row's values from the summary, kept in the cache and
    // never written; a summary that fails half-way leaves no row half filled and the next fill
    // works; the totals follow the page's filter.
    void filledInTheCache()
    {
        test::SchemaDatabase file;
        db::Database database(file.params());
        database.attach();
        {
            db::Transaction tr(database);
            tr.start();
            db::Query u(database, tr);
            u.prepare(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, povna_nazva) values (1, 1, 1, 1, 'Лікарня')"));
            u.execute();
            for (int id = 1; id <= 3; ++id) {
                db::Query q(database, tr);
                q.prepare(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, prizvische, "
                                         "imya, fio, sex, tab_nom, dic_stan_zapisi_id) values (1, 1, 1, 1, :id, 'Кам''янська', "
                                         "'Мар''яна', 'Кам''янська М.', 'жіноча', :id, 0)"));
                q.setParam(QStringLiteral("id"), id);
                q.execute();
            }
            tr.commit();
        }
        const TSqlStatement st = TWorkerListQuery::Build(TWorkerRegistryView::wvPayment, {}, {}).Select();
        db::Transaction tr(database);
        db::DataSet ds(database, tr);
        ds.setSelectSql(st.sql);
        for (auto it = st.params.begin(); it != st.params.end(); ++it)
            ds.setParam(it.key(), it.value());
        ds.setCachedUpdates(true);
        tr.start();
        ds.open();
        QCOMPARE(ds.recordCount(), 3);
        ds.setCurrentRow(1);
        const auto keep = PaySummaryFunction();
        bool fail = true;
        PaySummaryFunction() = [&fail](db::Database&, const TWorkerKey& w, const QDate&) {
            if (fail && w.Worker == 2)
                throw std::runtime_error("no summary");
            TPaySummary s;
            s.salary = Decimal(w.Worker * 100000, 2); // 1000.00 per id
            s.grade = w.Worker;
            return std::optional<TPaySummary>(s);
        };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, FillPaymentColumns(database, ds, QDate(2024, 6, 3)));
        QVERIFY(!ds.updatesPending());
        for (int r = 0; r < ds.recordCount(); ++r)
            QVERIFY(!ds.valueAt(r, ds.fieldIndex(QStringLiteral("SALARY"))).isValid());
        fail = false;
        FillPaymentColumns(database, ds, QDate(2024, 6, 3));
        PaySummaryFunction() = keep;
        QVERIFY(!ds.updatesPending());
        QCOMPARE(ds.currentRow(), 1);
        QStringList wage;
        for (int r = 0; r < ds.recordCount(); ++r)
            wage << ds.valueAt(r, ds.fieldIndex(QStringLiteral("WAGEFUND"))).value<Decimal>().toString();
        QCOMPARE(wage, (QStringList{QStringLiteral("12000.00"), QStringLiteral("24000.00"), QStringLiteral("36000.00")}));
        QCOMPARE(TotalText(CalcTotalPayment(ds).month), QStringLiteral("6000"));
        TPaymentFilter f;
        f.salaryFrom = QStringLiteral("2000");
        ApplyPaymentFilter(ds, f);
        QCOMPARE(ds.recordCount(), 2);
        QCOMPARE(TotalText(CalcTotalPayment(ds).year), QStringLiteral("60000"));
        ApplyPaymentFilter(ds, TPaymentFilter());
        QCOMPARE(ds.recordCount(), 3);
        tr.commit();
    }

    void totalText()
    {
        QCOMPARE(TotalText(d("60000.00")), QStringLiteral("60000"));
        QCOMPARE(TotalText(d("12000.01")), QStringLiteral("12000.01"));
        QCOMPARE(TotalText(d("71046.60")), QStringLiteral("71046.6"));
        QCOMPARE(TotalText(Decimal()), QStringLiteral("0"));
    }
};

VC_TEST_MAIN(TestPaymentView)
#include "tst_paymentview.moc"

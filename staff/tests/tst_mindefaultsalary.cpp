// The minimum salaries of staff rows: the defaults go only to the chosen institution's doctors'
// and middle-medical rows (without an amount, or every one when forced); amounts are kept with
// their kopecks; a line left as loaded writes nothing; an edited line changes only the rows of its
// code that held the loaded amount.

#include "core/tests/support/TestMain.h"
#include "core/rules/Money.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"
#include "staff/payments/MinDefaultSalary.h"
#include "staff/tests/StaffTestSupport.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;

class TstMinDefaultSalary : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;

    // the amounts of the rows by id, "-" for none
    QString amounts()
    {
        return m_f
            ->value(QStringLiteral("select list(a, ';') from (select coalesce(cast(addpayment as varchar(20)), '-') a "
                                   "from reg_shtat order by nom_ustan, reg_shtat_id)"))
            .toString();
    }
    void row(int institution, int id, int staffType, int code, const char* amount)
    {
        m_f->exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                 "dic_med_prac_id, k4_prof, addpayment, stavka) values (3, 1, 2, %1, %2, %3, %4, %5, 1)")
                      .arg(institution)
                      .arg(id)
                      .arg(staffType)
                      .arg(code)
                      .arg(QLatin1String(amount)));
    }
    void withTransaction(const std::function<void(db::Transaction&)>& f)
    {
        db::Transaction tr(m_f->database());
        tr.start();
        f(tr);
        tr.commit();
    }

private slots:
    void initTestCase()
    {
        m_f = std::make_unique<test::RulesFixture>();
        UseSettings({{TIniSetting::vlMinDoctorSalary, 20000.0},
                     {TIniSetting::vlMinMidleSalary, 13000.5}});
        m_f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 10, "
                   "'Лікарня')",
                   "insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 11, "
                   "'Поліклініка')"});
    }
    void cleanupTestCase() { m_f.reset(); }
    void init()
    {
        m_f->exec(QStringLiteral("delete from reg_shtat"));
        row(10, 1, 1, 1118, "null");   // doctor without an amount
        row(10, 2, 1, 1118, "0");      // doctor with none by hand
        row(10, 3, 2, 2103, "null");   // nurse without an amount
        row(10, 4, 6, 6017, "2500.5"); // a driver with an amount by hand
        row(10, 5, 2, 2103, "2500.5"); // a nurse with kopecks
        row(11, 1, 1, 1118, "null");   // another institution
    }

    void defaults_data()
    {
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("expected");
        QTest::newRow("only rows without an amount")
            << false << QStringLiteral("20000.00;0.00;13000.50;2500.50;2500.50;-");
        QTest::newRow("forced: every doctor's and nurse's row")
            << true << QStringLiteral("20000.00;20000.00;13000.50;2500.50;13000.50;-");
    }
    void defaults()
    {
        QFETCH(bool, force);
        QFETCH(QString, expected);
        TMinDefaultCount count;
        withTransaction([&](db::Transaction& tr) { count = RecalcMinDefault(tr, kTestHospital, force); });
        QCOMPARE(amounts(), expected);
        QCOMPARE(count.Doctors, force ? 2 : 1);
        QCOMPARE(count.Middle, force ? 2 : 1);
        // a second run finds nothing to do
        withTransaction([&](db::Transaction& tr) { count = RecalcMinDefault(tr, kTestHospital, force); });
        QCOMPARE(count.Doctors + count.Middle, 0);
    }

    void amountsPerPost()
    {
        QList<TPostMinSalary> rows;
        withTransaction([&](db::Transaction& tr) { rows = LoadPostSalaries(tr, kTestHospital); });
        // codes with their amounts; the nurse's kopecks kept
        QStringList lines;
        for (const TPostMinSalary& r : rows)
            lines << QStringLiteral("%1=%2").arg(r.PostCode).arg(r.Loaded.toString());
        lines.sort();
        // (the rows without an amount read as 0.00: the window fills them with the defaults first)
        QCOMPARE(lines, QStringList({QStringLiteral("1118=0.00"), QStringLiteral("1118=0.00"),
                                     QStringLiteral("2103=0.00"), QStringLiteral("2103=2500.50"),
                                     QStringLiteral("6017=2500.50")}));
        // nothing edited: nothing written
        const QString before = amounts();
        int changed = -1;
        withTransaction([&](db::Transaction& tr) { changed = SavePostSalaries(tr, kTestHospital, rows); });
        QCOMPARE(changed, 0);
        QCOMPARE(amounts(), before);
        // the nurses' 2500.50 becomes 2600: only that row of the code
        for (TPostMinSalary& r : rows)
            if (r.PostCode == 2103 && r.Loaded == Kopecks(2500.5))
                r.Amount = Kopecks(2600);
        withTransaction([&](db::Transaction& tr) { changed = SavePostSalaries(tr, kTestHospital, rows); });
        QCOMPARE(changed, 1);
        QCOMPARE(amounts(), QStringLiteral("-;0.00;-;2500.50;2600.00;-"));
    }
};

VC_TEST_GUILESS_MAIN(TstMinDefaultSalary)
#include "tst_mindefaultsalary.moc"

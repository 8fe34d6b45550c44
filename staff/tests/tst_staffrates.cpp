// How the posts on a staff row use its rates: occupied, combined, temporarily free, persons, the
// check that they take no more than the row has, and the stored recount.

#include "core/tests/support/TestMain.h"
#include "core/rules/Money.h"
#include "core/tests/support/RulesFixture.h"
#include "staff/StaffUtil.h"
#include "staff/tests/StaffTestSupport.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;

class TstStaffRates : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;
    int m_post = 0;

    void row(int id, const char* rates)
    {
        m_f->exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, stavka) "
                                 "values (3, 1, 2, 10, %1, %2)").arg(id).arg(QLatin1String(rates)));
    }
    // worker, staff row, state, rate, main, kind, permanent, in place of the main worker
    void post(int worker, int staffRow, const char* state, const char* rate, bool main, int kind, bool permanent,
              bool standIn, int institution = 10)
    {
        m_f->exec(QStringLiteral("update or insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                 "reg_kadr_pd_id, fio) values (3, 1, 2, %1, %2, 'Мар''яна') matching (dic_oblast_id, "
                                 "gruppa, territoriy, nom_ustan, reg_kadr_pd_id)").arg(institution).arg(worker));
        m_f->exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                 "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                                 "reg_shtat_id, stan_zapisi, stavka, noviy, dic_tip_sumis_id, postiyno, za_osn) values "
                                 "(3, 1, 2, %1, %2, %3, 3, 1, 2, 10, %4, '%5', %6, '%7', %8, '%9', '%10')")
                      .arg(institution).arg(worker).arg(++m_post).arg(staffRow).arg(QLatin1String(state))
                      .arg(QLatin1String(rate)).arg(main ? QStringLiteral("так") : QStringLiteral("ні")).arg(kind)
                      .arg(permanent ? QStringLiteral("постійно") : QStringLiteral("тимчасово"))
                      .arg(standIn ? QStringLiteral("так") : QStringLiteral("ні")));
    }

private slots:
    void initTestCase()
    {
        m_f = std::make_unique<test::RulesFixture>();
        m_f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 10, 'Лікарня')",
                   "insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 11, 'Інша')"});
        // row 1: 2 rates, a main post of 1, a combined job of 0.5, a combination (coefficient 0), a dismissed post
        row(1, "2");
        post(1, 1, "1", "1", true, 0, true, false);
        post(2, 1, "1", "0.5", false, 2, false, false);
        post(3, 1, "1", "1", false, 3, false, false);
        post(4, 1, "2", "1", true, 0, true, false);
        // a worker of another institution on this row does not count
        post(5, 1, "1", "1", true, 0, true, false, 11);
        // row 2: 1 rate, its holder away (permanent), a substitute in his place
        row(2, "1");
        post(6, 2, "3", "1", true, 0, true, false);
        post(7, 2, "1", "1", true, 0, false, true);
        // row 3: 1 rate taken by 1.01
        row(3, "1");
        post(8, 3, "1", "1.01", true, 0, false, false);
        row(4, "1"); // no posts
    }
    void cleanupTestCase() { m_f.reset(); }

    void counts_data()
    {
        QTest::addColumn<int>("rowId");
        QTest::addColumn<QString>("occupied");
        QTest::addColumn<QString>("free");
        QTest::addColumn<QString>("combined");
        QTest::addColumn<QString>("temporarilyFree");
        QTest::addColumn<int>("persons");
        QTest::addColumn<int>("permanent");
        QTest::addColumn<bool>("valid");
        QTest::newRow("main post and a combined job") << 1 << "1.50" << "0.50" << "0.50" << "0.00" << 1 << 1 << true;
        QTest::newRow("away and a substitute") << 2 << "1.00" << "0.00" << "0.00" << "0.00" << 1 << 1 << true;
        QTest::newRow("0.01 over the rates") << 3 << "1.01" << "-0.01" << "0.00" << "0.00" << 1 << 0 << false;
        QTest::newRow("no posts") << 4 << "0.00" << "1.00" << "0.00" << "0.00" << 0 << 0 << true;
    }
    void counts()
    {
        QFETCH(int, rowId);
        QFETCH(QString, occupied);
        QFETCH(QString, free);
        QFETCH(QString, combined);
        QFETCH(QString, temporarilyFree);
        QFETCH(int, persons);
        QFETCH(int, permanent);
        QFETCH(bool, valid);
        const TStaffKey key{kTestHospital, rowId};
        QCOMPARE(ValidRates(key), valid);
        QVERIFY(Conversion(key));
        const QString where = QStringLiteral(" from reg_shtat where reg_shtat_id = %1 and nom_ustan = 10").arg(rowId);
        QCOMPARE(m_f->value(QStringLiteral("select stavka_zan") + where).value<db::Decimal>().toString(), occupied);
        QCOMPARE(m_f->value(QStringLiteral("select stavka_svob") + where).value<db::Decimal>().toString(), free);
        QCOMPARE(m_f->value(QStringLiteral("select stavka_zan_sum") + where).value<db::Decimal>().toString(), combined);
        QCOMPARE(m_f->value(QStringLiteral("select stavka_zan_dek") + where).value<db::Decimal>().toString(),
                 temporarilyFree);
        QCOMPARE(m_f->value(QStringLiteral("select stavka_fiz") + where).toInt(), persons);
        QCOMPARE(m_f->value(QStringLiteral("select stavka_fiz_20") + where).toInt(), permanent);
    }

    void recountStaysInTheCallersTransaction()
    {
        m_f->exec({"update reg_shtat set stavka_zan = 9 where reg_shtat_id = 4"});
        {
            db::Transaction tr(m_f->database());
            tr.start();
            RecountStaffRates({kTestHospital, 4}, tr);
            tr.rollback();
        }
        QCOMPARE(m_f->value(QStringLiteral("select stavka_zan from reg_shtat where reg_shtat_id = 4"))
                     .value<db::Decimal>()
                     .toString(),
                 QStringLiteral("9.00"));
    }
};

VC_TEST_GUILESS_MAIN(TstStaffRates)
#include "tst_staffrates.moc"

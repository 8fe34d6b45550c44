#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Form17.h"
#include "core/rules/RulesHooks.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"

#include <QMap>
#include <QTest>
#include <memory>
#include <stdexcept>

using namespace vc;

namespace {

const TInstitutionKey kHospital{3, 1, 2, 10};

// What the personnel register would compute: one set of attributes per table.
TForm17Attributes attributesFor(TForm17Table table) {
    if (table == TForm17Table::Table1000)
        return {2006, 4, 1, 2, -1, QString()};
    return {2100, 114, 2, 3, 1, QStringLiteral("примітка")};
}

} // namespace

class TstForm17 : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RulesFixture> f;
    QMap<int, TForm17Table> calls; // worker -> table asked for
    int failOnCall = -1;           // the call (1-based) that fails, -1 none
    int callCount = 0;

    SqlCondition hospital() const {
        return {QStringLiteral("where 0 = 0 and p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :n"),
                {{"r", kHospital.Region}, {"g", kHospital.Group}, {"t", kHospital.Territory}, {"n", kHospital.Institution}}};
    }
    QString worker(int id) {
        return f->value("select coalesce(dic_med_prac_id, 0) || '/' || coalesce(dic_spec_id, 0) || '/' || "
                        "coalesce(dic_kateg_id, 0) || '/' || coalesce(k4_prof, 0) || '/' || coalesce(research_institute, -1) "
                        "from reg_kadr_pd where nom_ustan = 10 and reg_kadr_pd_id = :id",
                        {{"id", id}})
            .toString();
    }
    void resetWorkers() {
        f->exec({"delete from reg_kadr_pd where nom_ustan = 10 and reg_kadr_pd_id > 5"});
        f->exec({"update reg_kadr_pd set dic_med_prac_id = 1, dic_spec_id = 4, dic_kateg_id = 2, k4_prof = 2006, "
                 "research_institute = null where nom_ustan = 10 and reg_kadr_pd_id = 1",
                 "update reg_kadr_pd set dic_med_prac_id = null, dic_spec_id = null, dic_kateg_id = null, k4_prof = null, "
                 "research_institute = null where nom_ustan = 10 and reg_kadr_pd_id = 2",
                 "update reg_kadr_pd set dic_med_prac_id = 4, dic_spec_id = null, dic_kateg_id = null, k4_prof = null, "
                 "research_institute = null where nom_ustan = 10 and reg_kadr_pd_id in (3, 4)"});
    }

private slots:
    void initTestCase() {
        f = std::make_unique<test::RulesFixture>();
        rulesHooks().computeForm17 = [this](const TWorkerKey& w, const QDate& date, TForm17Table table) {
            ++callCount;
            if (callCount == failOnCall)
                throw std::runtime_error("розрахунок не вдався");
            if (date != QDate(2024, 12, 31))
                throw std::logic_error("wrong date");
            calls.insert(w.Worker, table);
            return attributesFor(table);
        };
        f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 10, 'Лікарня')",
                 "insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 11, 'Поліклініка')",
                 "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, nazva, k4_prof, dic_med_prac_id) "
                 "values (3, 1, 2, 10, 1, 'Лікар-інтерн', 1035, 1)",
                 "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, nazva, k4_prof, dic_med_prac_id) "
                 "values (3, 1, 2, 10, 2, 'Сестра медична', 2006, 2)",
                 "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, nazva) "
                 "values (3, 1, 2, 10, 3, 'Без коду')",
                 // 1: a doctor with a medical education
                 "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, dic_med_prac_id2, is_auto) "
                 "values (3, 1, 2, 10, 1, 'Коваль Мар''яна Іванівна', 1, '1')",
                 // 2: a doctor with a non-medical base education on a doctor's staff row
                 "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, dic_med_prac_id2, is_auto, "
                 "reg_kadr_obraz_id, reg_kadr_rabota_id) values (3, 1, 2, 10, 2, 'Бондар Петро', 1, '1', 1, 1)",
                 "insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_obraz_id, "
                 "dic_riven_osvit_id, med_not) values (3, 1, 2, 10, 2, 1, 1, 'немедична')",
                 "insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_rabota_id, "
                 "org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id) values (3, 1, 2, 10, 2, 1, 3, 1, 2, 10, 1)",
                 // 3: a pharmacist whose attributes are kept by hand
                 "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, dic_med_prac_id2, is_auto) "
                 "values (3, 1, 2, 10, 3, 'Шевчук Олена', 4, '0')",
                 // 4: a nurse
                 "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, dic_med_prac_id2, is_auto) "
                 "values (3, 1, 2, 10, 4, 'Мельник Ірина', 2, '1')",
                 // 5: junior staff: not refreshed
                 "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, dic_med_prac_id2) "
                 "values (3, 1, 2, 10, 5, 'Ткач Іван', 3)",
                 // another institution: outside the condition
                 "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, dic_med_prac_id2) "
                 "values (3, 1, 2, 11, 1, 'Олійник Ганна', 2)",
                 "insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva) values (3, 5, 'Сватівський')"});
    }
    void cleanupTestCase() {
        rulesHooks() = RulesHooks{};
        f.reset();
    }
    void init() {
        calls.clear();
        callCount = 0;
        failOnCall = -1;
        resetWorkers();
    }

    void intToVariantOrNull() {
        QCOMPARE(IntToVariantOrNull(0), QVariant(0));
        QVERIFY(!IntToVariantOrNull(-1).isValid());
        QCOMPARE(IntToVariantOrNull(7), QVariant(7));
    }

    void refresh_data() {
        QTest::addColumn<bool>("onlyAutomatic");
        QTest::addColumn<int>("statements");
        QTest::addColumn<QString>("pharmacist");
        // the doctor on table 1000 is unchanged (no statement); the second doctor and the nurse get
        // two statements each; the pharmacist's staff type is always refreshed
        QTest::newRow("all records") << false << 6 << "1/4/2/2006/-1";
        QTest::newRow("manual records keep their attributes") << true << 5 << "1/0/0/0/-1";
    }
    void refresh() {
        QFETCH(bool, onlyAutomatic);
        QFETCH(int, statements);
        QFETCH(QString, pharmacist);
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isConsiderManualConfiguration, onlyAutomatic));
        int total = -1, steps = 0;
        const TRulesProgress progress{[&](int n) { total = n; }, [&] { ++steps; }};
        const TForm17RefreshResult r = RecalcWorkerF17Attributes(hospital(), QDate(2024, 12, 31), progress);
        QCOMPARE(total, 4);
        QCOMPARE(steps, 4);
        QCOMPARE(r.records, 4);
        QCOMPARE(r.statements, statements);
        const QMap<int, TForm17Table> expected{{1, TForm17Table::Table1000},
                                               {2, TForm17Table::Table1001},
                                               {3, TForm17Table::Table1000},
                                               {4, TForm17Table::Table1001}};
        QCOMPARE(calls, expected);
        QCOMPARE(worker(1), QStringLiteral("1/4/2/2006/-1"));
        QCOMPARE(worker(2), QStringLiteral("2/114/3/2100/1"));
        QCOMPARE(worker(3), pharmacist);
        QCOMPARE(worker(4), QStringLiteral("2/114/3/2100/1"));
        QCOMPARE(f->value("select coalesce(dic_med_prac_id, 0) from reg_kadr_pd where reg_kadr_pd_id = 5").toInt(), 0);
        QCOMPARE(f->value("select coalesce(dic_med_prac_id, 0) from reg_kadr_pd where nom_ustan = 11").toInt(), 0);
    }

    void failureStopsAndKeepsWholeBatches() {
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isConsiderManualConfiguration, false));
        // 300 nurses of two statements each: the first 500 statements are committed together
        {
            db::Transaction tr(f->database());
            db::Query q(f->database(), tr);
            q.setSql("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, dic_med_prac_id2, "
                     "is_auto) values (3, 1, 2, 10, :id, :fio, 2, '1')");
            for (int id = 10; id < 310; ++id) {
                q.setParam("id", id);
                q.setParam("fio", QStringLiteral("Кам'янська Олена %1").arg(id));
                q.execute();
            }
            tr.commit();
        }
        const SqlCondition nurses{"where p.nom_ustan = 10 and p.reg_kadr_pd_id >= :from", {{"from", 10}}};
        failOnCall = 260;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, RecalcWorkerF17Attributes(nurses, QDate(2024, 12, 31)));
        QCOMPARE(f->value("select count(*) from reg_kadr_pd where reg_kadr_pd_id >= 10 and dic_med_prac_id = 2").toInt(), 250);
        QCOMPARE(f->value("select count(*) from reg_kadr_pd where reg_kadr_pd_id >= 10 and k4_prof = 2100").toInt(), 250);

        // running it again finishes the work
        failOnCall = -1;
        callCount = 0;
        const TForm17RefreshResult r = RecalcWorkerF17Attributes(nurses, QDate(2024, 12, 31));
        QCOMPARE(r.records, 300);
        QCOMPARE(r.statements, 100);
        QCOMPARE(f->value("select count(*) from reg_kadr_pd where reg_kadr_pd_id >= 10 and k4_prof = 2100").toInt(), 300);
    }

    void failedUpdateIsReported() {
        rulesHooks().computeForm17 = [](const TWorkerKey&, const QDate&, TForm17Table) {
            return TForm17Attributes{9999, -1, 2, -1, -1, QString()}; // a post code the dictionary lacks
        };
        QVERIFY_THROWS_EXCEPTION(db::DbError, RecalcWorkerF17Attributes(hospital(), QDate(2024, 12, 31)));
        QCOMPARE(worker(4), QStringLiteral("4/0/0/0/-1")); // nothing of the batch stays
        rulesHooks().computeForm17 = {};
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, RecalcWorkerF17Attributes(hospital(), QDate(2024, 12, 31)));
        initTestCaseHookAgain();
    }

    void internStaffPost_data() {
        QTest::addColumn<int>("staff");
        QTest::addColumn<bool>("intern");
        QTest::newRow("1035") << 1 << true;
        QTest::newRow("2006") << 2 << false;
        QTest::newRow("no post code") << 3 << false;
        QTest::newRow("no such row") << 9 << false;
    }
    void internStaffPost() {
        QFETCH(int, staff);
        QFETCH(bool, intern);
        QCOMPARE(IsInternStaffPost(TStaffKey{kHospital, staff}), intern);
    }

    void addRegionToAddress_data() {
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("district");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("full");
        QTest::newRow("both") << 3 << 5 << "м. Сватове, вул. Мар'янська, 1"
                              << "Луганська обл., Сватівський р-н., м. Сватове, вул. Мар'янська, 1";
        QTest::newRow("region already named") << 3 << 5 << "Луганська обл., м. Сватове"
                                              << "Сватівський р-н., Луганська обл., м. Сватове";
        QTest::newRow("no district") << 3 << 0 << "м. Луганськ" << "Луганська обл., м. Луганськ";
        QTest::newRow("nothing matches") << 99 << 99 << "м. Сватове" << "м. Сватове";
    }
    void addRegionToAddress() {
        QFETCH(int, region);
        QFETCH(int, district);
        QFETCH(QString, address);
        QFETCH(QString, full);
        QCOMPARE(AddRegionToAddress(region, district, address), full);
    }

    void twoDigitYear_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("working");
        QTest::addColumn<QDate>("fixed");
        const QDate w2024(2024, 6, 1);
        QTest::newRow("25 is this century") << QDate(1925, 3, 1) << "01.03.25" << w2024 << QDate(2025, 3, 1);
        QTest::newRow("26 is the last") << QDate(2026, 3, 1) << "01.03.26" << w2024 << QDate(1926, 3, 1);
        QTest::newRow("four year digits left alone") << QDate(2026, 3, 1) << "01.03.2026" << w2024 << QDate(2026, 3, 1);
        QTest::newRow("no date") << QDate() << "" << w2024 << QDate();
    }
    void twoDigitYear() {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QFETCH(QDate, working);
        QFETCH(QDate, fixed);
        QCOMPARE(FixTwoDigitYearCentury(date, text, working), fixed);
    }

    void sortResultGrid_data() {
        QTest::addColumn<bool>("lastAscending");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("descending when the last field is") << false << QStringList{"b1", "A2", "a1"};
        QTest::newRow("ascending") << true << QStringList{"a1", "A2", "b1"};
    }
    void sortResultGrid() {
        QFETCH(bool, lastAscending);
        QFETCH(QStringList, order);
        db::Transaction tr(f->database(), db::TransactionParams::readOnly());
        db::DataSet ds(f->database(), tr);
        ds.setSelectSql("select cast('b' as varchar(5)) as a, 1 as b from rdb$database union all "
                        "select 'A', 2 from rdb$database union all select 'a', 1 from rdb$database");
        ds.open();
        SortMemDataOnFields(ds, {{"A", true}, {"B", lastAscending}});
        QStringList got;
        for (int r = 0; r < ds.recordCount(); ++r) {
            ds.setCurrentRow(r);
            got << ds.asString("a") + ds.asString("b");
        }
        QCOMPARE(got, order);
    }

private:
    void initTestCaseHookAgain() {
        rulesHooks().computeForm17 = [this](const TWorkerKey& w, const QDate&, TForm17Table table) {
            ++callCount;
            calls.insert(w.Worker, table);
            return attributesFor(table);
        };
    }
};

VC_TEST_GUILESS_MAIN(TstForm17)
#include "tst_form17.moc"

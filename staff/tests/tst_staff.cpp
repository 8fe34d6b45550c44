// One staff row as an object: a missing row keeps the institution, the names only after an
// extended load names cleared by
// a load from a data set, equality down to the free rates, the condition texts, the row written
// into a post record left unposted; the key helpers, the names of the workers on a row and the
// one-row grade repair.

#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/objects/CommonDataUtil.h"
#include "core/objects/Institution.h"
#include "core/tests/support/RulesFixture.h"
#include "staff/Staff.h"
#include "staff/StaffUtil.h"
#include "staff/tests/StaffTestSupport.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;

class TstStaff : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;
    std::unique_ptr<TCommonDataUtil> m_pool; // the institution object reads through the query pool

private slots:
    void initTestCase()
    {
        m_f = std::make_unique<test::RulesFixture>();
        m_pool = std::make_unique<TCommonDataUtil>();
        m_f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva) values "
                   "(3, 1, 2, 10, 'Лікарня', 'Кам''янець-Подільська міська лікарня')",
                   "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, "
                   "prioritet) values (3, 1, 2, 10, 1, 'Терапевтичне відділення', '1')",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "nazva, k4_prof, dic_med_prac_id, k_sklad, stavka, stavka_svob, stavka_zan_dek, dic_tarif_id, "
                   "oklad_shtat_2, oklad_shtat_1, is_percent_chief_salar1) values (3, 1, 2, 10, 1, 1, "
                   "'Головний лікар', 1, 1, 'керівник', 1, 0, 0, 20, 0, 0, 4)",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "nazva, k4_prof, dic_med_prac_id, k_sklad, stavka, stavka_svob, stavka_zan_dek) values (3, 1, 2, 10, "
                   "2, 1, 'Лікар-терапевт', 1118, 1, '-', 1.5, 0.5, 0.25)",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "nazva, k4_prof, dic_med_prac_id, k_sklad, stavka, dic_tarif_id, oklad_shtat_2, oklad_shtat_1, "
                   "is_percent_chief_salar1) values (3, 1, 2, 10, 3, 1, 'Водій', 6017, 6, '-', 1, 7, 0, 0, 0)",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "nazva, k4_prof, dic_med_prac_id, k_sklad, stavka, dic_tarif_id, oklad_shtat_2, oklad_shtat_1, "
                   "is_percent_chief_salar1) values (3, 1, 2, 10, 4, 1, 'Водій', 6017, 6, '-', 1, 2, 3, 5, 0)",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "nazva, k4_prof, dic_med_prac_id, k_sklad, stavka, dic_tarif_id, oklad_shtat_2, oklad_shtat_1, "
                   "is_percent_chief_salar1) values (3, 1, 2, 10, 5, 1, 'Водій', 6017, 6, '-', 1, 2, null, null, 0)",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "nazva, k4_prof, dic_med_prac_id, k_sklad, stavka) values (3, 1, 2, 10, 6, 1, 'Лікар-інтерн', 1035, "
                   "1, '-', 1)",
                   "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, "
                   "prizvische, imya, pobatkovi, dic_stan_zapisi_id) values (3, 1, 2, 10, 7, 'Кам''янська Мар''яна "
                   "Іванівна', ' Кам''янська ', 'Мар''яна', 'Іванівна', 0)",
                   "insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                   "dic_tip_sumis_id, stan_zapisi, stavka, noviy) values (3, 1, 2, 10, 7, 1, 3, 1, 2, 10, 1, 0, '1', 1, "
                   "'так')"});
    }
    void cleanupTestCase()
    {
        m_pool.reset();
        m_f.reset();
    }

    void missingRowKeepsTheInstitution()
    {
        const auto staff = TStaff::GetStaff(3, 1, 2, 10, 99);
        QCOMPARE(staff->State(), TObjectState::soNone);
        QCOMPARE(staff->Staff().Institution, kTestHospital);
        QCOMPARE(staff->Staff().Staff, 0);
    }

    void namesOnlyAfterTheExtendedLoad()
    {
        const auto staff = TStaff::GetStaff({kTestHospital, 1});
        QCOMPARE(staff->State(), TObjectState::soLoaded);
        QCOMPARE(staff->StaffPostName(), QStringLiteral("Головний лікар"));
        QVERIFY(staff->PodrName().isEmpty() && staff->PostName().isEmpty() && staff->MedName().isEmpty());
        QVERIFY(staff->Reload());
        QCOMPARE(staff->PodrName(), QStringLiteral("Терапевтичне відділення"));
        QVERIFY(!staff->MedName().isEmpty());
        const auto other = TStaff::GetStaff({kTestHospital, 2});
        QVERIFY(other->Reload());
        QVERIFY(!other->PostName().isEmpty());
        QCOMPARE(other->FreeWageRate(), 0.5);
        QCOMPARE(other->TempWageRate(), 0.25);

        // a load from a data set clears the names of an earlier extended load
        db::Transaction tr(m_f->database());
        db::DataSet ds(m_f->database(), tr);
        ds.setSelectSql(QStringLiteral("select * from reg_shtat where reg_shtat_id = 1"));
        ds.open();
        QVERIFY(staff->LoadData(&ds));
        QCOMPARE(staff->State(), TObjectState::soLoadData);
        QVERIFY(staff->PodrName().isEmpty());
        QCOMPARE(staff->StaffPostName(), QStringLiteral("Головний лікар"));
    }

    void equalityAndConditions()
    {
        const auto a = TStaff::GetStaff({kTestHospital, 2});
        TStaff b;
        b.Assign(*a);
        QVERIFY(b.Equal(*a));
        TStaff c;
        c.Load(TStaffKey{kTestHospital, 2});
        QVERIFY(c.Equal(*a));
        m_f->exec(QStringLiteral("update reg_shtat set stavka_svob = 0.51 where reg_shtat_id = 2"));
        TStaff d;
        d.Load(TStaffKey{kTestHospital, 2});
        QVERIFY(!d.Equal(*a));
        m_f->exec(QStringLiteral("update reg_shtat set stavka_svob = 0.5 where reg_shtat_id = 2"));

        TStaff e;
        e.Load(TStaffKey{kTestHospital, 1});
        QCOMPARE(e.SQLCondition(QStringLiteral("s.")), QStringLiteral("s.dic_oblast_id = 3 and s.gruppa = 1 and "
                                                                      "s.territoriy = 2 and s.nom_ustan = 10 and "
                                                                      "s.reg_shtat_id = 1"));
        QCOMPARE(TStaffUtil::GetCondition({{1, 2, 3, 4}, 5}),
                 QStringLiteral("dic_oblast_id = 1 and gruppa = 2 and territoriy = 3 and nom_ustan = 4 and "
                                "reg_shtat_id = 5"));
        QVERIFY(TStaffUtil::EmptyStaff({kTestHospital, 0}));
        QVERIFY(!TStaffUtil::EmptyStaff({kTestHospital, 1}));

        db::Transaction tr(m_f->database());
        db::DataSet ds(m_f->database(), tr);
        ds.setSelectSql(QStringLiteral("select * from reg_shtat where reg_shtat_id = 2"));
        ds.open();
        QCOMPARE(TStaffUtil::GetStaffKey(&ds), (TStaffKey{kTestHospital, 2}));
        QVERIFY(TStaffUtil::Condition(&ds, QStringLiteral("rabota"))
                    .startsWith(QStringLiteral("rabota.org_dic_oblast_id = 3 and rabota.org_gruppa = 1")));
        QVERIFY(TStaffUtil::Condition(&ds, QStringLiteral("rabota"))
                    .endsWith(QStringLiteral("rabota.org_nom_ustan = rabota.nom_ustan")));
        QCOMPARE(TStaffUtil::Condition(&ds, QString()), TStaffUtil::GetCondition({kTestHospital, 2}));
    }

    void institutionOwnership()
    {
        TInstitution institution;
        QVERIFY(institution.Load(kTestHospital));
        TStaff borrowed(&institution);
        QCOMPARE(borrowed.Staff().Institution, kTestHospital);
        QCOMPARE(&borrowed.Institution(), &institution);
        TStaff own;
        own.Load(TStaffKey{kTestHospital, 1});
        QVERIFY(&own.Institution() != &institution);
        QCOMPARE(own.Institution().FullName(), QStringLiteral("Кам'янець-Подільська міська лікарня"));
    }

    void writtenIntoAPostRecord()
    {
        const auto staff = TStaff::GetStaff({kTestHospital, 1});
        QVERIFY(staff->Reload());
        db::Transaction tr(m_f->database());
        db::DataSet ds(m_f->database(), tr);
        ds.setSelectSql(QStringLiteral("select * from reg_kadr_rabota where reg_kadr_pd_id = 7"));
        ds.open();
        QCOMPARE(ds.state(), db::DataSetState::Browse);
        QVERIFY(staff->SetPostDataSet(&ds));
        QCOMPARE(ds.state(), db::DataSetState::Edit);
        QCOMPARE(ds.asString(QStringLiteral("NAZVA_ORG")), QStringLiteral("Кам'янець-Подільська міська лікарня"));
        QCOMPARE(ds.asString(QStringLiteral("NAZVA_PODR")), QStringLiteral("Терапевтичне відділення"));
        QCOMPARE(ds.asInt(QStringLiteral("REG_SHTAT_ID")), 1);
        QVERIFY(staff->SetInternPostDataSet(&ds));
        QCOMPARE(ds.asInt(QStringLiteral("INTERN_REG_SHTAT_ID")), 1);
        ds.cancel();
        QVERIFY(!staff->SetPostDataSet(nullptr));
    }

    void workersOnARow()
    {
        QCOMPARE(TStaffUtil::GetFirstWorker({kTestHospital, 1}, true), QStringLiteral("Кам'янська Мар'яна Іванівна"));
        QCOMPARE(TStaffUtil::GetInstitutionHead({kTestHospital, 1}, true), QStringLiteral("Кам'янська М. І."));
        QVERIFY(TStaffUtil::GetFirstWorker({kTestHospital, 2}, false).isEmpty());
        QVERIFY(TStaffUtil::IsInternPost({kTestHospital, 6}));
        QVERIFY(!TStaffUtil::IsInternPost({kTestHospital, 2}));
        QVERIFY(!TStaffUtil::IsInternPost({kTestHospital, 99}));
    }

    void oneRowGradeRepair()
    {
        db::Transaction tr(m_f->database());
        tr.start();
        QCOMPARE(TStaffUtil::UpdateStaffRecordTariff({kTestHospital, 3}, tr), 1); // range 0: grade 7 → 7..9
        QCOMPARE(TStaffUtil::UpdateStaffRecordTariff({kTestHospital, 4}, tr), 0); // range 3..5 kept
        QCOMPARE(TStaffUtil::UpdateStaffRecordTariff({kTestHospital, 5}, tr), 0); // empty range left alone
        tr.commit();
        QCOMPARE(m_f->value(QStringLiteral("select oklad_shtat_2 || '..' || oklad_shtat_1 from reg_shtat where "
                                           "reg_shtat_id = 3"))
                     .toString(),
                 QStringLiteral("7.00..9.00"));
    }
};

VC_TEST_GUILESS_MAIN(TstStaff)
#include "tst_staff.moc"

// The qualification category a worker holds on a staff post: posts without categories, the
// attestation linked to the post, the fallback to the row's speciality, and the heads' 36 months.

#include "core/tests/support/TestMain.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"
#include "staff/QualificationCategory.h"
#include "staff/tests/StaffTestSupport.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;


class TstQualificationCategory : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;

    void staffRow(int id, int staffType, int postCode, const char* speciality, const char* head)
    {
        m_f->exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, nazva, "
                                 "dic_med_prac_id, k4_prof, dic_spec_id, k_sklad, stavka, oklad_shtat) values "
                                 "(3, 1, 2, 10, %1, 'Посада', %2, %3, %4, '%5', 1, 5000)")
                      .arg(id).arg(staffType).arg(postCode).arg(QLatin1String(speciality), QString::fromUtf8(head)));
    }
    void worker(int id, const char* name)
    {
        m_f->exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) "
                                 "values (3, 1, 2, 10, %1, :fio)").arg(id),
                  {{QStringLiteral("fio"), QString::fromUtf8(name)}});
    }
    // a post on the staff row, linked to an attestation (0: none)
    void post(int workerId, int postId, int row, const char* state, int attest, const char* hired)
    {
        m_f->exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                 "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                                 "reg_shtat_id, stan_zapisi, dic_tip_sumis_id, stavka, reg_kadr_attest_id, "
                                 "attest_dic_oblast_id, attest_gruppa, attest_territoriy, attest_nom_ustan, "
                                 "attest_reg_kadr_pd_id, priyiom_date_on) values (3, 1, 2, 10, %1, %2, 3, 1, 2, 10, %3, "
                                 "'%4', 0, 1, %5, 3, 1, 2, 10, %1, '%6')")
                      .arg(workerId).arg(postId).arg(row).arg(QLatin1String(state))
                      .arg(attest ? QString::number(attest) : QStringLiteral("null"))
                      .arg(QLatin1String(hired)));
    }
    void attestation(int workerId, int id, int category, int speciality, const char* from, const char* to)
    {
        m_f->exec(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                 "reg_kadr_attest_id, dic_kateg_id, dic_spec_id, attest_date, attest_nakaz_date, "
                                 "termin_date_to) values (3, 1, 2, 10, %1, %2, %3, %4, '%5', '%5', %6)")
                      .arg(workerId).arg(id).arg(category).arg(speciality).arg(QLatin1String(from))
                      .arg(to ? QStringLiteral("'%1'").arg(QLatin1String(to)) : QStringLiteral("null")));
    }

private slots:
    void initTestCase()
    {
        m_f = std::make_unique<test::RulesFixture>();
        m_f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values "
                   "(3, 1, 2, 10, 'Лікарня ім. Кам''янецького')"});
        staffRow(1, 1, 1118, "114", "-");            // a doctor's row, speciality 114
        staffRow(2, 3, 2103, "null", "-");           // junior staff
        staffRow(5, 1, 1, "4", "керівник");         // the head's row
        // 1: nothing; 2: a valid highest category; 3: the linked first category expired yesterday,
        // a second one in the row's speciality without an end date
        for (int w = 1; w <= 3; ++w)
            worker(w, "Мар'яна Кам'янська");
        post(1, 1, 1, "1", 0, "2020-01-01");
        attestation(2, 21, 4, 114, "2022-03-01", "2027-02-28");
        post(2, 2, 1, "1", 21, "2020-01-01");
        post(2, 3, 2, "1", 21, "2020-01-01");
        attestation(3, 31, 3, 114, "2021-06-01", "2026-05-31");
        attestation(3, 32, 2, 114, "2024-09-01", nullptr);
        post(3, 4, 1, "1", 31, "2020-01-01");
        // heads: 4 took the post 35 months before the date, 5 exactly 36 months before; both hold
        // a valid first and second category of another speciality
        for (int w = 4; w <= 5; ++w) {
            worker(w, "Олег Дем'яненко");
            attestation(w, w * 10 + 1, 2, 47, "2023-01-01", "2027-12-31");
            attestation(w, w * 10 + 2, 3, 84, "2022-01-01", "2027-01-01");
        }
        post(4, 5, 5, "1", 0, "2023-07-02");
        post(5, 6, 5, "1", 0, "2023-06-01");
        // 6: the post is temporarily free and linked to a highest category of another speciality
        worker(6, "Ірина О'Коннор");
        attestation(6, 61, 4, 700, "2024-01-01", "2028-01-01");
        post(6, 7, 1, "3", 61, "2020-01-01");
    }
    void cleanupTestCase() { m_f.reset(); }
    void init() { TSettings::GetInstance()->SetValue(TIniSetting::vl4TempVacanciesCalculatingMethod, 0); }

    void categoryOfPost_data()
    {
        QTest::addColumn<int>("worker");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("postCode");
        QTest::addColumn<int>("staffType");
        QTest::addColumn<int>("tempMethod");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("name");
        const QString none = QString::fromUtf8("б/к");
        QTest::newRow("no attestation") << 1 << 1 << 1118 << 1 << 0 << -1 << none;
        QTest::newRow("junior post: no categories") << 2 << 2 << 2103 << 3 << 0 << 0 << QString();
        QTest::newRow("valid linked attestation") << 2 << 1 << 1118 << 1 << 0 << 4 << QString::fromUtf8("Вища");
        QTest::newRow("other staff like doctors") << 2 << 1 << 6166 << 6 << 0 << 4 << QString::fromUtf8("Вища");
        QTest::newRow("other staff: no categories") << 2 << 1 << 6000 << 6 << 0 << 0 << QString();
        QTest::newRow("row that does not exist, other staff") << 2 << 99 << -1 << 6 << 0 << 0 << QString();
        QTest::newRow("expired: the row's speciality holds") << 3 << 1 << -1 << 1 << 0 << 2 << QString::fromUtf8("ІІ кат.");
        QTest::newRow("head within 36 months") << 4 << 5 << 1 << 1 << 0 << 3 << QString::fromUtf8("І кат.");
        QTest::newRow("head 36 months on") << 5 << 5 << 1 << 1 << 0 << -1 << none;
        QTest::newRow("temporarily free post not counted") << 6 << 1 << 1118 << 1 << 0 << -1 << none;
        QTest::newRow("temporarily free post counted") << 6 << 1 << 1118 << 1 << 1 << 4 << QString::fromUtf8("Вища");
    }
    void categoryOfPost()
    {
        QFETCH(int, worker);
        QFETCH(int, row);
        QFETCH(int, postCode);
        QFETCH(int, staffType);
        QFETCH(int, tempMethod);
        QFETCH(int, category);
        QFETCH(QString, name);
        TSettings::GetInstance()->SetValue(TIniSetting::vl4TempVacanciesCalculatingMethod, tempMethod);
        int got = 12345;
        const QString text = TQualificationCategory::Get(got, {kTestHospital, worker}, row, postCode, staffType, kTestDate);
        QCOMPARE(got, category);
        QCOMPARE(text, name);
    }

    void attestationEndingOnTheDateHasExpired()
    {
        // the linked attestation of worker 3 ends on 31 May: a day earlier it still holds
        int got = 0;
        QCOMPARE(TQualificationCategory::Get(got, {kTestHospital, 3}, 1, 1118, 1, QDate(2026, 5, 30)), QString::fromUtf8("І кат."));
        QCOMPARE(got, 3);
    }

};

VC_TEST_GUILESS_MAIN(TstQualificationCategory)
#include "tst_qualificationcategory.moc"

// The form 17 attributes of a worker: each rule of the derivation is one case, the fallback rows
// 98 and 12 included.
#include "core/tests/support/TestMain.h"
#include "core/rules/RulesHooks.h"
#include "personnel/objects/Form17Attributes.h"
#include "personnel/tests/PersonnelFixture.h"

#include <QTest>

using namespace vc;
using namespace vc::personnel;

namespace {
const QDate kDate(2024, 6, 30);
const QDate kLongAgo(2010, 1, 10);
}

class TstForm17 : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;
    int m_next = 100;

private slots:
    void initTestCase() {
        f.open();
        for (int specId : {430, 502, 413})
            f.exec("update or insert into dic_spec (dic_spec_id, nazva) values (:id, 'спеціальність') matching (dic_spec_id)", {{"id", specId}});
        for (int k : {2018, 2008})
            f.exec("update or insert into dic_dolgnost (k4_prof, nazva) values (:k, 'посада') matching (k4_prof)", {{"k", k}});
        for (int q : {52, 63})
            f.exec("update or insert into dic_kval_dipl (dic_kval_dipl_id, nazva) values (:q, 'кваліфікація') matching (dic_kval_dipl_id)", {{"q", q}});
    }

    void rules_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("k4");          // the main post's staff row
        QTest::addColumn<int>("specId");        // 0: none
        QTest::addColumn<int>("status");
        QTest::addColumn<QDate>("hired");
        QTest::addColumn<int>("attestSpec");  // -1: no attestation
        QTest::addColumn<QDate>("attestTo");
        QTest::addColumn<int>("kvalSpec");    // -1: no qualification
        QTest::addColumn<int>("diploma");     // -1: none
        QTest::addColumn<bool>("eduSpec");    // isConsiderEducationSpecInF17T1001
        QTest::addColumn<int>("post");
        QTest::addColumn<int>("speciality");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("note");    // a part of the note; empty: no note

        const QDate noDate;
        const QDate twoYears = kDate.addYears(-2);
        QTest::newRow("1000 intern post") << 1000 << 1035 << 0 << 0 << kLongAgo << 47 << kDate << -1 << -1 << false << 1035 << -1 << -1 << "";
        QTest::newRow("1000 attestation of the post's speciality, valid")
            << 1000 << 1100 << 47 << 0 << kLongAgo << 47 << kDate << -1 << -1 << false << 1100 << 47 << 2 << "";
        QTest::newRow("1000 attestation expired the day before")
            << 1000 << 1100 << 47 << 0 << kLongAgo << 47 << kDate.addDays(-1) << -1 << -1 << false << 1100 << 47 << -1 << "";
        QTest::newRow("1000 base qualification") << 1000 << 1100 << 47 << 4 << kLongAgo << -1 << noDate << 47 << -1 << false << 1100 << 47 << -1 << "";
        QTest::newRow("1000 two years on the speciality") << 1000 << 1100 << 47 << 6 << twoYears << -1 << noDate << -1 << -1 << false << 1100 << 47 << -1 << "";
        QTest::newRow("1000 one day short of two years: row 98")
            << 1000 << 1100 << 47 << 0 << twoYears.addDays(1) << -1 << noDate << -1 << -1 << false << 1100 << -1 << -1 << "картка врахована в 98 рядку";
        QTest::newRow("1000 attestation of another speciality")
            << 1000 << 1100 << 47 << 0 << twoYears.addDays(1) << 84 << kDate << -1 << -1 << false << -1 << 84 << 2 << "по атестації";
        QTest::newRow("1000 speciality 181 on post 1118")
            << 1000 << 1118 << 47 << 0 << twoYears.addDays(1) << 181 << kDate << -1 << -1 << false << 1118 << 114 << 2 << "по атестації";
        QTest::newRow("1000 qualification of another speciality")
            << 1000 << 1100 << 47 << 0 << twoYears.addDays(1) << -1 << noDate << 84 << -1 << false << -1 << 84 << -1 << "по кваліфікації";
        QTest::newRow("1000 post without speciality, attestation")
            << 1000 << 1100 << 0 << 0 << kLongAgo << 84 << kDate << -1 << -1 << false << 1100 << 84 << 2 << "не задана спеціальність";
        QTest::newRow("1000 post without speciality, nothing: row 98")
            << 1000 << 1100 << 0 << 0 << kLongAgo << -1 << noDate << -1 << -1 << false << 1100 << -1 << -1 << "по атестації та кваліфікації, картка врахована в 98 рядку";
        QTest::newRow("1000 dismissed worker") << 1000 << 1100 << 47 << 9 << kLongAgo << 47 << kDate << -1 << -1 << false << -1 << -1 << -1 << "";
        QTest::newRow("1001 setting off: post values, no note")
            << 1001 << 2006 << 430 << 0 << kDate << 430 << kDate << -1 << 63 << false << 2006 << 430 << 2 << "";
        QTest::newRow("1001 post without speciality, nothing: row 12")
            << 1001 << 2006 << 0 << 0 << kLongAgo << -1 << noDate << -1 << -1 << true << 2006 << -1 << -1 << "картка врахована в 12 рядку";
        QTest::newRow("1001 diploma 63 on speciality 430")
            << 1001 << 2006 << 430 << 0 << kDate << -1 << noDate << -1 << 63 << true << 2008 << 502 << -1 << "по диплому";
        QTest::newRow("1001 diploma 63 keeps post 2018")
            << 1001 << 2018 << 430 << 0 << kDate << -1 << noDate << -1 << 63 << true << 2018 << 502 << -1 << "по диплому";
        QTest::newRow("1001 diploma 63 on speciality 413 keeps the post")
            << 1001 << 2006 << 413 << 0 << kDate << -1 << noDate << -1 << 63 << true << 2006 << 413 << -1 << "";
        QTest::newRow("1001 diploma 52") << 1001 << 2006 << 430 << 0 << kDate << -1 << noDate << -1 << 52 << true << 2006 << 430 << -1 << "";
        QTest::newRow("1001 three years on the speciality")
            << 1001 << 2006 << 430 << 0 << kDate.addYears(-3) << -1 << noDate << -1 << 63 << true << 2006 << 430 << -1 << "";
        QTest::newRow("1001 no service and no education")
            << 1001 << 2006 << 430 << 0 << kDate << -1 << noDate << -1 << -1 << true << 2006 << 430 << -1 << "Відсутній стаж та основна освіта";
    }
    void rules() {
        QFETCH(int, table);
        QFETCH(int, k4);
        QFETCH(int, specId);
        QFETCH(int, status);
        QFETCH(QDate, hired);
        QFETCH(int, attestSpec);
        QFETCH(QDate, attestTo);
        QFETCH(int, kvalSpec);
        QFETCH(int, diploma);
        QFETCH(bool, eduSpec);

        const int id = ++m_next;
        const int medType = table == 1000 ? 1 : 2;
        f.addStaff(id, k4, specId, medType, 1);
        const TWorkerKey w = f.addWorker(id, "Кам'янський Петро", status, medType);
        f.addPost(w, 1, id, 1.0, 0, "1", {{"priyiom_date_on", hired}});
        f.exec("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_obraz_id, med_not, "
               "dic_kval_dipl_id) values (3, 1, 2, 1, :w, 1, 'медична', :q)",
               {{"w", id}, {"q", diploma >= 0 ? QVariant(diploma) : QVariant()}});
        f.exec("update reg_kadr_pd set reg_kadr_obraz_id = 1 where reg_kadr_pd_id = :w", {{"w", id}});
        if (attestSpec >= 0)
            f.exec("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_attest_id, "
                   "dic_spec_id, dic_kateg_id, attest_nakaz_date, termin_date_to) values (3, 1, 2, 1, :w, 1, :s, 2, '2020-01-01', :to)",
                   {{"w", id}, {"s", attestSpec}, {"to", attestTo}});
        if (kvalSpec >= 0)
            f.exec("insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_kval_id, "
                   "dic_spec_id, dic_vid_pidg_id, prohod_date_from) values (3, 1, 2, 1, :w, 1, :s, 1, '2015-01-01')",
                   {{"w", id}, {"s", kvalSpec}});

        TForm17Options options;
        options.educationSpecInT1001 = eduSpec;
        const TForm17Attributes a = table == 1000 ? FillZvit17_1000(*f.db, w, kDate, options) : FillZvit17_1001(*f.db, w, kDate, options);

        QTEST(a.PostCode, "post");
        QTEST(a.Speciality, "speciality");
        QTEST(a.Category, "category");
        QFETCH(QString, note);
        if (note.isEmpty())
            QVERIFY2(a.Note.isEmpty(), qPrintable(a.Note));
        else
            QVERIFY2(a.Note.contains(note), qPrintable(a.Note));
        if (status == 9)
            QCOMPARE(a.StaffType, -1);
        else
            QCOMPARE(a.StaffType, medType);
    }
};

VC_TEST_GUILESS_MAIN(TstForm17)
#include "tst_form17.moc"

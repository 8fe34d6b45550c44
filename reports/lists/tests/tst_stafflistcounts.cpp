// The lists of a staff group and the working pensioners on a small institution: which
// attestation a person is counted by (the newest of the listed categories whose term runs to the
// date, in the post's speciality or its intern pair), who is left out (part-timers), the courses
// of a period, and the pensioners' classes with a woman of a raised cohort and a person without
// a birth date.

#include "core/tests/support/TestMain.h"
#include "core/tests/support/RulesFixture.h"
#include "reports/lists/tests/ListsTestFixture.h"
#include "reports/lists/InternalLists.h"

#include <QTest>
#include <memory>
#include <tuple>

using namespace vc;
using namespace vc::lists;

namespace {

const QDate kDate(2026, 6, 1);

qint64 at(const reports::TReportTable& t, int row, const char* field)
{
    return t.Value(row, QLatin1String(field)).toLongLong();
}

} // namespace

class TstStaffListCounts : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;

    void sql(const QString& s, const QVariantMap& p = {}) { m_f->exec(s, p); }
    void worker(int id, const char* surname, const char* sex, const char* birth)
    {
        sql(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, prizvische, "
                           "imya, fio, tab_nom, dic_stan_zapisi_id, dic_med_prac_id2, sex, narodg_date) values "
                           "(5, 1, 1, 3, %1, :s, 'Мар''яна', :s, '%1', 0, 1, '%2', %3)")
                .arg(id).arg(QString::fromUtf8(sex))
                .arg(birth ? QStringLiteral("'%1'").arg(QLatin1String(birth)) : QStringLiteral("null")),
            {{QStringLiteral("s"), QString::fromUtf8(surname)}});
    }
    // a post record on staff row 10: main employment (kind 0) or external part-time (1)
    void post(int w, int id, int kind)
    {
        sql(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                           "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                           "stan_zapisi, dic_tip_sumis_id, stavka, noviy, priyiom_date_on) values "
                           "(5, 1, 1, 3, %1, %2, 5, 1, 1, 3, 10, '1', %3, 1, 'так', '2020-01-01')")
                .arg(w).arg(id).arg(kind));
    }
    void attestation(int w, int id, int category, int speciality, const char* order, const char* to)
    {
        sql(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                           "reg_kadr_attest_id, dic_kateg_id, dic_spec_id, attest_date, attest_nakaz_date, termin_date_to) "
                           "values (5, 1, 1, 3, %1, %2, %3, %4, '%5', '%5', '%6')")
                .arg(w).arg(id).arg(category).arg(speciality).arg(QLatin1String(order), QLatin1String(to)));
    }
    void course(int w, int id, int kind, int speciality, const char* from, const char* to)
    {
        sql(QStringLiteral("insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                           "reg_kadr_kval_id, dic_vid_pidg_id, dic_spec_id, prohod_date_from, prohod_date_to) values "
                           "(5, 1, 1, 3, %1, %2, %3, %4, '%5', '%6')")
                .arg(w).arg(id).arg(kind).arg(speciality).arg(QLatin1String(from), QLatin1String(to)));
    }
    reports::TListConditions conditions() const
    {
        reports::TListConditions c = tests::InstitutionConditions();
        c.levels.post = true;
        return c;
    }

private slots:
    void initTestCase()
    {
        m_f = tests::InstitutionFixture();
        sql(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, "
                           "nazva) values (5, 1, 1, 3, 1, '001', 'Відділення охорони здоров''я')"));
        // a doctors' row of speciality 4 on which the staff schedule records 5 persons
        sql(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                           "nazva, dic_med_prac_id, k4_prof, dic_spec_id, dic_tip_prac_id, stavka, stavka_zan, stavka_fiz) "
                           "values (5, 1, 1, 3, 10, 1, 'Лікар-терапевт', 1, 1118, 4, 1, 5, 5, 5)"));
        // 1: highest category of 2020 and a newer entry of a category not listed (5)
        worker(1, "Коваль", "жіноча", "1956-10-01");
        attestation(1, 11, 4, 4, "2020-01-10", "2030-01-10");
        attestation(1, 12, 5, 4, "2024-01-10", "2029-01-10");
        course(1, 13, 1, 4, "2025-09-01", "2025-10-01");
        // 2: the first category in the intern speciality paired with 4, ending on the date
        worker(2, "Дем'яненко", "чоловіча", "1968-03-01");
        attestation(2, 21, 3, 180, "2021-06-01", "2026-06-01");
        course(2, 22, 11, 180, "2026-01-10", "2026-02-10");
        // 3: the second category ended the day before the date; a course ended a day after
        worker(3, "Бондар", "чоловіча", nullptr);
        attestation(3, 31, 2, 4, "2021-05-31", "2026-05-31");
        course(3, 32, 11, 4, "2026-05-01", "2026-06-02");
        // 4: the highest category in another speciality
        worker(4, "Гнатюк", "чоловіча", "1950-02-01");
        attestation(4, 41, 4, 114, "2022-01-01", "2027-01-01");
        // 5: an external part-timer on the row counts nowhere
        worker(5, "Ткачук", "жіноча", "1950-01-01");
        attestation(5, 51, 4, 4, "2022-01-01", "2027-01-01");
        for (int w = 1; w <= 4; ++w)
            post(w, 100 + w, 0);
        post(5, 105, 1);
    }
    void cleanupTestCase() { m_f.reset(); }

    void attestationCountsTheNewestListedCategory()
    {
        TStaffGroupOptions o;
        o.date = kDate;
        const TStaffGroupResult r = BuildAttestationList(m_f->database(), conditions(), o);
        QCOMPARE(r.table.rows.size(), 1);
        const reports::TReportTable& t = r.table;
        QCOMPARE(at(t, 0, "STAVKA_FIZ"), 4);  // the four holding the post as their main job
        QCOMPARE(at(t, 0, "gr4"), 2);         // categorised: 1 (highest) and 2 (first, paired speciality)
        QCOMPARE(at(t, 0, "gr5"), 40);        // 2 of the 5 persons the staff row records
        QCOMPARE(at(t, 0, "gr6"), 1);
        QCOMPARE(at(t, 0, "gr7"), 50);
        QCOMPARE(at(t, 0, "gr8"), 1);
        QCOMPARE(at(t, 0, "gr10"), 0);
        QCOMPARE(at(t, 0, "gr11"), 0);
        QCOMPARE(at(t, 0, "gr14"), 2);
        QCOMPARE(at(t, 0, "gr15"), 40);       // 2 of the 5
        // a day later the first category has ended too
        o.date = kDate.addDays(1);
        const reports::TReportTable later = BuildAttestationList(m_f->database(), conditions(), o).table;
        QCOMPARE(at(later, 0, "gr4"), 1);
        QCOMPARE(at(later, 0, "gr8"), 0);
        // nobody categorised: the shares of the categories are left empty
        o.date = QDate(2031, 1, 1);
        const reports::TReportTable none = BuildAttestationList(m_f->database(), conditions(), o).table;
        QCOMPARE(at(none, 0, "gr4"), 0);
        QVERIFY(!none.Value(0, QStringLiteral("gr7")).isValid());
        // without a date every term counts: 3 as well
        o.date = QDate();
        const reports::TReportTable any = BuildAttestationList(m_f->database(), conditions(), o).table;
        QCOMPARE(at(any, 0, "gr4"), 3);
    }

    void notAttestedAreTheOthers()
    {
        TStaffGroupOptions o;
        o.date = kDate;
        const reports::TReportTable t = BuildNotAttestedList(m_f->database(), conditions(), o).table;
        QCOMPARE(t.rows.size(), 1);
        QCOMPARE(at(t, 0, "STAVKA_FIZ"), 4);
        QCOMPARE(at(t, 0, "gr4"), 2); // 3 (ended) and 4 (another speciality)
        QCOMPARE(at(t, 0, "gr5"), 40); // 2 of the 5 persons the staff row records
        // nurses' group: the doctors' row is not theirs
        o.medTypeIds = QStringLiteral("2, 5");
        QVERIFY(BuildNotAttestedList(m_f->database(), conditions(), o).table.rows.isEmpty());
    }

    void qualificationCountsCoursesOfThePeriod()
    {
        TStaffGroupOptions o;
        o.from = QDate(2025, 6, 1);
        o.to = kDate;
        const reports::TReportTable t = BuildQualificationList(m_f->database(), conditions(), o);
        QCOMPARE(t.rows.size(), 1);
        QCOMPARE(at(t, 0, "STAVKA_FIZ"), 5); // as the staff schedule records
        QCOMPARE(at(t, 0, "gr8"), 1);        // specialisation of 1
        QCOMPARE(at(t, 0, "gr10"), 0);       // 2's course in the intern speciality, 3's after the period
        QCOMPARE(at(t, 0, "gr4"), 1);
        QCOMPARE(at(t, 0, "gr5"), 20);
        QCOMPARE(at(t, 0, "gr7"), 100);
        o.to = QDate(2026, 6, 2);
        QCOMPARE(at(BuildQualificationList(m_f->database(), conditions(), o), 0, "gr10"), 1);
    }

    // The persons behind a line of the partial-rates list are those its count counts: main-place
    // rates summed (part-time ones left out), the financing of the staff row, the card's staff
    // type dic_med_prac_id2 (not dic_med_prac_id); a region line lists its institutions' persons.
    void partialRatePersonsAreThoseCounted()
    {
        sql(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva) values "
                           "(5, 1, 1, 4, 'Амбулаторія', 'Амбулаторія Кам''янця')"));
        sql(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_med_prac_id, "
                           "k4_prof, stavka, stavka_fiz_20, shtat_bud_hoz) values (5, 1, 1, 4, 20, 1, 1118, 5, 4, 'бюджет')"));
        sql(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_med_prac_id, "
                           "k4_prof, stavka, stavka_fiz_20, shtat_bud_hoz) values (5, 1, 1, 4, 21, 1, 1118, 5, 0, "
                           "'госпрозрахунок')"));
        // worker, surname, card staff types (dic_med_prac_id, dic_med_prac_id2), posts (row, rate, kind)
        const struct {
            int id;
            const char* name;
            int type, type2;
            QList<std::tuple<int, double, int>> posts;
        } people[] = {{61, "Мар'яненко", 2, 1, {{20, 0.5, 0}}},                   // 0.5
                      {62, "Кам'янчук", 1, 1, {{20, 0.25, 0}, {21, 0.25, 0}}},    // 0.5 (0.25 of the budget)
                      {63, "Олійник", 1, 1, {{20, 0.5, 0}, {20, 0.5, 1}}},        // 0.5: the part-time post left out
                      {64, "Рибак", 1, 1, {{20, 0.75, 0}, {21, 0.5, 0}}},         // 1.25: none
                      {65, "Данилюк", 1, 2, {{20, 0.75, 0}}}};                    // another staff type by its second
        for (const auto& w : people) {
            sql(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, prizvische, "
                               "fio, tab_nom, dic_stan_zapisi_id, dic_med_prac_id, dic_med_prac_id2) values "
                               "(5, 1, 1, 4, :id, :n, :n, :id, 0, :t, :t2)"),
                {{QStringLiteral("id"), w.id}, {QStringLiteral("n"), QString::fromUtf8(w.name)},
                 {QStringLiteral("t"), w.type}, {QStringLiteral("t2"), w.type2}});
            int n = 0;
            for (const auto& [row, rate, kind] : w.posts)
                sql(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                   "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                                   "reg_shtat_id, stan_zapisi, dic_tip_sumis_id, stavka, noviy, priyiom_date_on) values "
                                   "(5, 1, 1, 4, :w, :id, 5, 1, 1, 4, :row, '1', :kind, :rate, 'так', '2020-01-01')"),
                    {{QStringLiteral("w"), w.id}, {QStringLiteral("id"), w.id * 10 + n++}, {QStringLiteral("row"), row},
                     {QStringLiteral("kind"), kind}, {QStringLiteral("rate"), rate}});
        }
        reports::TListConditions c;
        c.region = 5, c.group = 1, c.territory = 1, c.institution = 4;
        c.staffType = 1;
        c.levels.region = true;
        auto names = [](const QList<TPartialRatePerson>& persons) {
            QStringList r;
            for (const TPartialRatePerson& p : persons)
                r << p.name + QLatin1Char(' ') + QString::number(p.rate);
            r.sort();
            return r;
        };
        const reports::TReportTable t = BuildEmployeesAtPartialRatesReport(m_f->database(), c);
        QCOMPARE(t.rows.size(), 2); // the region, the institution
        QCOMPARE(at(t, 1, "gr4"), 3);
        QCOMPARE(at(t, 1, "gr6"), 3);
        const QStringList all{QStringLiteral("Кам'янчук 0.5"), QStringLiteral("Мар'яненко 0.5"), QStringLiteral("Олійник 0.5")};
        QCOMPARE(names(PartialRatePersons(m_f->database(), c, {5, 1, 1, 4})), all);
        QCOMPARE(names(PartialRatePersons(m_f->database(), c, {5, -1, -1, -1})), all);
        // the budget alone: Кам'янчук's budget rates sum to 0.25, all of them to less than 1
        c.financing = QStringLiteral("бюджет");
        const reports::TReportTable budget = BuildEmployeesAtPartialRatesReport(m_f->database(), c);
        QCOMPARE(at(budget, 1, "gr3"), 1);
        QCOMPARE(at(budget, 1, "gr4"), 2);
        QCOMPARE(names(PartialRatePersons(m_f->database(), c, {5, 1, 1, 4})),
                 (QStringList{QStringLiteral("Кам'янчук 0.25"), QStringLiteral("Мар'яненко 0.5"), QStringLiteral("Олійник 0.5")}));
        // the second staff type
        c.financing.clear();
        c.staffType = 2;
        QCOMPARE(at(BuildEmployeesAtPartialRatesReport(m_f->database(), c), 1, "gr5"), 1);
        QCOMPARE(names(PartialRatePersons(m_f->database(), c, {5, 1, 1, 4})), QStringList{QStringLiteral("Данилюк 0.75")});
    }

    void pensionersByClass()
    {
        const TPensionersResult r = BuildWorkingPensionersReport(m_f->database(), conditions(), {kDate, false});
        const reports::TReportTable& t = r.table;
        QCOMPARE(t.rows.size(), 1);
        QCOMPARE(t.fields.size(), 13);
        QCOMPARE(at(t, 0, "STAVKA_FIZ"), 5);
        QCOMPARE(at(t, 0, "gr4"), 1);  // 2, a man of 58
        QCOMPARE(at(t, 0, "gr6"), 2);  // 1 (a woman of 69) and 4 (a man of 76)
        QCOMPARE(at(t, 0, "gr8"), 0);
        QCOMPARE(at(t, 0, "gr10"), 1); // 1: between 65 and 69 of the age that applies (60)
        QCOMPARE(at(t, 0, "gr12"), 1); // 4
        QCOMPARE(at(t, 0, "gr13"), 50);
        QCOMPARE(r.withoutBirthDate, QStringList{QStringLiteral("Бондар")});
        QVERIFY(t.fields[7].caption.contains(QStringLiteral("жін.60-64")));
    }
};

VC_TEST_GUILESS_MAIN(TstStaffListCounts)
#include "tst_stafflistcounts.moc"

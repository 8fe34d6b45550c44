// Forms 46 and 40 of the sanitary service (2013) on a small region built here: a main
// administration (type 226), a laboratory centre (type 231) and an institution of another type (2),
// with known staff posts, workers, attestations and courses. The figures expected below are
// counted by hand from the forms' rules: budget and self-financed rates, occupied rates less those
// held without working time, persons; the workers on their main posts by the attestation valid on
// the report date and by the courses ended in the year and the five years. Each form is printed
// into its template and read back: the header cells, the column numbers and the lines.

#include "core/db/Database.h"
#include "core/tests/support/SchemaTest.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/TestMain.h"
#include "reports/engine/Form4640.h"
#include "reports/output/FormPrint.h"

#include "office/tests/OfficeFixture.h"

#include <QTest>

#include <memory>

using namespace vc;
using namespace vc::reports;

namespace {

// One result row as "line: figures" for comparing whole tables.
QString f4640Row(const TReportTable& t, int r)
{
    QStringList cells;
    for (int i = 1; i < t.fields.size(); ++i) {
        const QVariant v = t.rows[r].value(i);
        cells << (t.fields[i].kind == TFieldKind::Float ? QString::number(v.toDouble(), 'f', 2) : QString::number(v.toLongLong()));
    }
    return t.rows[r].value(0).toString() + QStringLiteral(" | ") + cells.join(QLatin1Char(' '));
}

QStringList f4640Rows(const TReportTable& t)
{
    QStringList out;
    for (int r = 0; r < t.rows.size(); ++r)
        out << f4640Row(t, r);
    return out;
}

} // namespace

class TstForm4640 : public test::SchemaTest {
    Q_OBJECT
    test::OfficeTestEnv m_env;

    void institution(int nom, int type, const char* name)
    {
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva, "
                            "dic_tip_zakladu_id, nazva_obl, nazva_grp, nazva_ter) values (5, 1, 1, %1, :n, :n, %2, "
                            "'Житомирська', 'Група 1', 'Територія 1')")
                 .arg(nom)
                 .arg(type),
             {{QStringLiteral("n"), QString::fromUtf8(name)}});
    }
    void subdivision(int nom, int id, const char* priority, const char* name, const char* stPol)
    {
        exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, "
                            "prioritet, nazva, st_pol) values (5, 1, 1, %1, %2, '%3', :n, '%4')")
                 .arg(nom)
                 .arg(id)
                 .arg(QLatin1String(priority), QLatin1String(stPol)),
             {{QStringLiteral("n"), QString::fromUtf8(name)}});
    }
    // a staff post: staff type, financing, rates, occupied and temporarily free rates, persons
    void post(int nom, int id, int sub, int staffType, const char* source, double rates, double occupied, double dek,
              int persons, const char* speciality)
    {
        exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                            "dic_podrazd_id, nazva, dic_med_prac_id, k4_prof, k4_prof_z, dic_spec_id, dic_spec_id_z, "
                            "shtat_bud_hoz, stavka, stavka_zan, stavka_zan_dek, stavka_fiz) values (5, 1, 1, %1, %2, %3, "
                            "'Посада', %4, 1118, 1118, %5, %5, :src, :r, :o, :d, %6)")
                 .arg(nom)
                 .arg(id)
                 .arg(sub)
                 .arg(staffType)
                 .arg(QLatin1String(speciality))
                 .arg(persons),
             {{QStringLiteral("src"), QString::fromUtf8(source)}, {QStringLiteral("r"), rates},
              {QStringLiteral("o"), occupied}, {QStringLiteral("d"), dek}});
    }
    // a worker of institution `nom` whose current post record (kind, state) lies on post `onPost`
    void worker(int nom, int id, int onPost, int kind, const char* partTime = "-", int staffType = 1)
    {
        exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "prizvische, fio, tab_nom, dic_stan_zapisi_id, dic_med_prac_id2, reg_kadr_rabota_id, "
                            "reg_kadr_obraz_id) values (5, 1, 1, %1, %2, 'Ковальчук', 'Ковальчук %2', '%2', 0, %3, %2, %2)")
                 .arg(nom)
                 .arg(id)
                 .arg(staffType));
        exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                            "stan_zapisi, dic_tip_sumis_id, stavka, noviy, nepolniy, priyiom_date_on) values "
                            "(5, 1, 1, %1, %2, %2, 5, 1, 1, %1, %3, '1', %4, 0.5, 'так', :p, '2020-01-01')")
                 .arg(nom)
                 .arg(id)
                 .arg(onPost)
                 .arg(kind),
             {{QStringLiteral("p"), QString::fromUtf8(partTime)}});
    }
    void attestation(int nom, int w, int id, int category, int speciality, const char* order, const char* to)
    {
        exec(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_attest_id, dic_kateg_id, dic_spec_id, attest_date, attest_nakaz_date, termin_date_to) "
                            "values (5, 1, 1, %1, %2, %3, %4, %5, '%6', '%6', '%7')")
                 .arg(nom)
                 .arg(w)
                 .arg(id)
                 .arg(category)
                 .arg(speciality)
                 .arg(QLatin1String(order), QLatin1String(to)));
    }
    void course(int w, int id, int kind, const char* to)
    {
        exec(QStringLiteral("insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_kval_id, dic_vid_pidg_id, dic_spec_id, prohod_date_from, prohod_date_to) values "
                            "(5, 1, 1, 3, %1, %2, %3, 4, '2000-01-01', '%4')")
                 .arg(w)
                 .arg(id)
                 .arg(kind)
                 .arg(QLatin1String(to)));
    }

    TSesChoice choice(const char* rows = "") const
    {
        TSesChoice c;
        c.conditions.region = 5;
        c.rowList = QString::fromLatin1(rows);
        return c;
    }

private slots:
    void initTestCase()
    {
        m_env.init();
        attachSchema();
        // a kind of employment without working time
        exec(QStringLiteral("insert into dic_tip_sumis (dic_tip_sumis_id, nazva, tip2) values (977, 'без відпрацювання', '1')"));
        institution(3, 226, "ГУ Держсанепідслужби");
        institution(4, 231, "Лабораторний центр");
        institution(5, 2, "Лікарня");
        subdivision(3, 1, "001", "Відділ гігієни", "0");
        subdivision(3, 2, "001.001", "Лабораторія", "0");
        subdivision(4, 1, "001", "Відділ профдезінфекції", "3");
        subdivision(5, 1, "001", "Терапія", "0");
        post(3, 10, 1, 1, "бюджет", 3, 2, 0.5, 2, "4");
        post(3, 11, 2, 2, "бюджет", 2, 1.5, 0, 2, "4");
        post(3, 12, 2, 1, "госпрозрахунок", 1.5, 1, 0, 1, "null");
        post(3, 13, 1, 6, "бюджет", 1, 1, 0, 1, "null");
        post(4, 20, 1, 2, "госпрозрахунок", 2, 2, 0, 2, "4");
        post(4, 21, 1, 1, "бюджет", 1, 0.75, 0, 1, "4");
        post(5, 30, 1, 1, "бюджет", 5, 5, 0, 5, "4");
        // the main administration's doctors on post 10: the highest category; the first ending
        // on the report date; the second ended the day before (and a newer category 1 in
        // another speciality); the specialist category; a post without speciality
        worker(3, 1, 10, 0);
        attestation(3, 1, 101, 4, 4, "2022-03-01", "2027-03-01");
        worker(3, 2, 10, 0, "0.5");
        attestation(3, 2, 201, 3, 4, "2021-06-01", "2026-06-01");
        worker(3, 3, 10, 0);
        attestation(3, 3, 301, 2, 4, "2021-05-31", "2026-05-31");
        attestation(3, 3, 302, 1, 180, "2024-05-31", "2029-05-31");
        worker(3, 7, 10, 0);
        attestation(3, 7, 701, 1, 4, "2023-01-01", "2028-01-01");
        worker(3, 4, 12, 0);
        attestation(3, 4, 401, 4, 4, "2023-01-01", "2028-01-01");
        // an external part-timer on post 10, a nurse on post 11, and a record without working
        // time (0.5) on post 10
        worker(3, 5, 10, 1);
        worker(3, 6, 11, 0, "-", 2);
        worker(3, 9, 10, 977);
        // a laboratory centre doctor of the highest category; a doctor of the other institution
        worker(4, 8, 21, 0);
        attestation(4, 8, 801, 4, 4, "2022-01-01", "2027-01-01");
        worker(5, 10, 30, 0);
        attestation(5, 10, 1001, 4, 4, "2022-01-01", "2027-01-01");
        // worker 1's current education: higher, non-medical
        exec(QStringLiteral("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_obraz_id, dic_riven_osvit_id, med_not) values (5, 1, 1, 3, 1, 1, 1, 'немедична')"));
        // courses: ended on the year's last day; on 1 January four years before; on the last day
        // five years before; of the excluded kind 2 inside the year
        course(1, 1, 11, "2026-12-31");
        course(2, 2, 11, "2022-01-01");
        course(3, 3, 11, "2021-12-31");
        course(7, 4, 2, "2026-03-01");
    }
    void cleanupTestCase()
    {
        dropSchema();
        m_env.cleanup();
    }

    // Form 46 table 1 by the form's lines: all posts, doctors, middle, junior, other staff.
    void form46Table1()
    {
        const TSesResult gu = TSesFormBuilder::Build(*m_db, 30, choice());
        // budget: rates, occupied (post 10: 2 + 0.5 - 0.5 held without working time), persons;
        // self-financed: rates, occupied, persons
        QCOMPARE(f4640Rows(gu.table), (QStringList{
            QStringLiteral("Всього посад | 1 6.00 4.50 5 1.50 1.00 1"),
            QStringLiteral("Лікарі | 2 3.00 2.00 2 1.50 1.00 1"),
            QStringLiteral("Середній медичний персонал | 3 2.00 1.50 2 0.00 0.00 0"),
            QStringLiteral("Молодший медичний персонал | 4 0.00 0.00 0 0.00 0.00 0"),
            QStringLiteral("Інший персонал | 5 1.00 1.00 1 0.00 0.00 0")}));
        // the laboratory centre adds the self-financed rates of the disinfection department
        TSesChoice c = choice("1,2");
        c.nonZeroOnly = true;
        const TSesResult lc = TSesFormBuilder::Build(*m_db, 36, c);
        QCOMPARE(f4640Rows(lc.table), (QStringList{
            QStringLiteral("Всього посад | 1 1.00 0.75 1 2.00 2.00 2.00 2.00 2"),
            QStringLiteral("Лікарі | 2 1.00 0.75 1 0.00 0.00 0.00 0.00 0")}));
        // the financing chosen limits every figure to its posts
        c = choice("1");
        c.conditions.financing = QStringLiteral("госпрозрахунок");
        QCOMPARE(f4640Rows(TSesFormBuilder::Build(*m_db, 30, c).table),
                 QStringList{QStringLiteral("Всього посад | 1 0.00 0.00 0 1.50 1.00 1")});
    }

    // Table 2's doctors: rates, occupied, persons, the main workers with higher non-medical
    // education (worker 1) and those on a part-time day (worker 2).
    void form46Table2()
    {
        const TSesResult r = TSesFormBuilder::Build(*m_db, 31, choice("2"));
        QCOMPARE(f4640Rows(r.table), QStringList{QStringLiteral("Посади лікарів | 2 4.50 3.00 3 1 1")});
    }

    // Grouping by institution and subdivision: the line's heading, the institution, then each
    // subdivision with the subdivisions below it.
    void grouping()
    {
        TSesChoice c = choice("2");
        c.conditions.institution = 3;
        c.conditions.group = 1;
        c.conditions.territory = 1;
        c.levels[3] = c.levels[4] = true;
        const TSesResult r = TSesFormBuilder::Build(*m_db, 30, c);
        const auto p = ListLevelPrefixes(false);
        QCOMPARE(f4640Rows(r.table), (QStringList{
            QStringLiteral(" | 0 0.00 0.00 0 0.00 0.00 0"),
            QStringLiteral("        Лікарі | 2 0.00 0.00 0 0.00 0.00 0"),
            QStringLiteral(" | 0 0.00 0.00 0 0.00 0.00 0"),
            p[3] + QStringLiteral("ГУ Держсанепідслужби | 2 3.00 2.00 2 1.50 1.00 1"),
            p[4] + QStringLiteral("Відділ гігієни | 2 3.00 2.00 2 1.50 1.00 1"),
            p[4] + QStringLiteral("Лабораторія | 2 0.00 0.00 0 1.50 1.00 1")}));
        c.rowList.clear();
        QVERIFY_THROWS_EXCEPTION(TReportError, TSesFormBuilder::Build(*m_db, 30, c));
    }

    // Form 40 table 8 on 1 June 2026: five doctors of the main administration, three with a
    // category valid on the date (highest, first, specialist), the one on a post without a
    // speciality listed in the protocol; one laboratory-centre doctor of the highest category.
    void form40Table8()
    {
        TSesChoice c = choice();
        c.date = QDate(2026, 6, 1);
        const TSesResult r = TSesFormBuilder::Build(*m_db, 34, c);
        QCOMPARE(f4640Rows(r.table),
                 QStringList{QStringLiteral("Лікарі-спеціалісти - всього | 1 5 1 3 1 1 1 1 0 0 0 1 0")});
        QCOMPARE(r.protocol.size(), 1);
        QCOMPARE(r.protocol[0].tabNom, QStringLiteral("4"));
        // a day later the first category has ended
        c.date = QDate(2026, 6, 2);
        QCOMPARE(f4640Rows(TSesFormBuilder::Build(*m_db, 34, c).table),
                 QStringList{QStringLiteral("Лікарі-спеціалісти - всього | 1 5 1 2 1 1 1 0 0 0 0 1 0")});
        c.date = QDate();
        QVERIFY_THROWS_EXCEPTION(TReportError, TSesFormBuilder::Build(*m_db, 34, c));
    }

    // Table 8 with totals by subdivision: every subdivision of the region's institutions, each
    // holding the subdivisions below it (the laboratory's doctor in the department's total too),
    // the subdivision of an institution of another type with zeros.
    void form40Table8BySubdivision()
    {
        TSesChoice c = choice("1");
        c.date = QDate(2026, 6, 1);
        c.levels[4] = true;
        const TSesResult r = TSesFormBuilder::Build(*m_db, 34, c);
        const QString sub = ListLevelPrefixes(false)[4];
        QCOMPARE(f4640Rows(r.table), (QStringList{
            QStringLiteral(" | 0 0 0 0 0 0 0 0 0 0 0 0 0"),
            QStringLiteral("        Лікарі-спеціалісти - всього | 1 0 0 0 0 0 0 0 0 0 0 0 0"),
            QStringLiteral(" | 0 0 0 0 0 0 0 0 0 0 0 0 0"),
            sub + QStringLiteral("Відділ гігієни | 1 5 0 3 0 1 0 1 0 0 0 1 0"),
            sub + QStringLiteral("Лабораторія | 1 1 0 0 0 0 0 0 0 0 0 0 0"),
            sub + QStringLiteral("Відділ профдезінфекції | 1 0 1 0 1 0 1 0 0 0 0 0 0"),
            sub + QStringLiteral("Терапія | 1 0 0 0 0 0 0 0 0 0 0 0 0")}));
    }

    // Form 40 table 7 for 2026: one course ended in the year, one on 1 January 2022 (five years
    // only); the course of 2021 and the excluded kind count nowhere; only the year matters.
    void form40Table7()
    {
        for (const QDate d : {QDate(2026, 1, 1), QDate(2026, 12, 31)}) {
            TSesChoice c = choice();
            c.date = d;
            QCOMPARE(f4640Rows(TSesFormBuilder::Build(*m_db, 32, c).table),
                     QStringList{QStringLiteral("Лікарі - всього | 1 5 1 1 0 2 0")});
        }
    }

    // A line's own select runs only as one SELECT; one that fails stops the form naming the
    // table and the line; a line list with an empty item is refused.
    void ownSelectsAndFailures()
    {
        const QString ins = QStringLiteral("insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva, prim) values (30, 99, 9900, 'Перевірка', :p)");
        exec(ins, {{QStringLiteral("p"), QStringLiteral("update reg_shtat set stavka = 99 where 0 = 0 ")}});
        try {
            TSesFormBuilder::Build(*m_db, 30, choice("99"));
            QFAIL("an update ran as a line's select");
        } catch (const TReportError& e) {
            QVERIFY2(e.text().contains(QStringLiteral("рядок 99")), qPrintable(e.text()));
        }
        QCOMPARE(test::SelectValue(*m_db, QStringLiteral("select count(*) from reg_shtat where stavka = 99")).toInt(), 0);
        // an own select of the line's shape runs with the form's conditions appended: the posts
        // of the laboratory (post 11 on the budget, post 12 self-financed)
        exec(QStringLiteral("update dic_zvit set prim = :p where dic_zvit_id = 30 and kod_str = 99"),
             {{QStringLiteral("p"),
               QStringLiteral("select shtat.dic_oblast_id, shtat.gruppa, shtat.territoriy, shtat.nom_ustan, shtat.dic_podrazd_id, "
                              "shtat.reg_shtat_id, shtat.stavka, shtat.stavka_zan, shtat.stavka_zan_dek, shtat.stavka_fiz, "
                              "shtat.shtat_bud_hoz, ustan.povna_nazva from reg_shtat shtat join reg_ustan ustan on "
                              "ustan.dic_oblast_id = shtat.dic_oblast_id and ustan.gruppa = shtat.gruppa and "
                              "ustan.territoriy = shtat.territoriy and ustan.nom_ustan = shtat.nom_ustan join dic_podrazd podr on "
                              "podr.dic_oblast_id = shtat.dic_oblast_id and podr.gruppa = shtat.gruppa and podr.territoriy = "
                              "shtat.territoriy and podr.nom_ustan = shtat.nom_ustan and podr.dic_podrazd_id = shtat.dic_podrazd_id "
                              "where podr.prioritet starting with '001.001'")}});
        QCOMPARE(f4640Rows(TSesFormBuilder::Build(*m_db, 30, choice("99")).table),
                 QStringList{QStringLiteral("Перевірка | 99 2.00 1.50 2 1.50 1.00 1")});
        exec(QStringLiteral("update dic_zvit set prim = 'select * from no_such_table where 0 = 0 ' where dic_zvit_id = 30 and kod_str = 99"));
        try {
            TSesFormBuilder::Build(*m_db, 30, choice("99"));
            QFAIL("a failing select gave a result");
        } catch (const TReportError& e) {
            QVERIFY2(e.text().startsWith(QStringLiteral("Форма 46, ГУ, таблиця 1, рядок 99")), qPrintable(e.text()));
        }
        exec(QStringLiteral("delete from dic_zvit where dic_zvit_id = 30 and kod_str = 99"));
        QVERIFY_THROWS_EXCEPTION(TReportError, TSesFormBuilder::ParseRowList(QStringLiteral("1,,2")));
        QCOMPARE(TSesFormBuilder::ParseRowList(QStringLiteral("3, 1")), (QList<int>{3, 1}));
        // the form's own rule: any number up to 9999999, repeated as typed; the refusal quotes the
        // item without its blanks
        QCOMPARE(TSesFormBuilder::ParseRowList(QStringLiteral("0,3,3")), (QList<int>{0, 3, 3}));
        QVERIFY_THROWS_EXCEPTION(TReportError, TSesFormBuilder::ParseRowList(QStringLiteral("10000000")));
        try {
            TSesFormBuilder::ParseRowList(QStringLiteral("1, x2"));
            QFAIL("a row list with a letter was taken");
        } catch (const TReportError& e) {
            QVERIFY2(e.text().startsWith(QStringLiteral("Номер рядка \"x2\" не є числом.")), qPrintable(e.text()));
        }
    }

    // Every form printed into its template and read back: the column headings, their numbers
    // and the lines in the blank's column order.
    void printedLayout_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("heading"); // the heading cells "column,row:text" (1-based)
        const auto h = [](std::initializer_list<const char*> cells) {
            QStringList l;
            for (const char* c : cells)
                l << QString::fromUtf8(c);
            return l;
        };
        QTest::newRow("46-1") << 30 << h({"1,6:Найменування посад", "2,6:№ рядка", "3,6:Бюджет", "6,6:Госпрозрахунок",
                                          "3,7:штатних посад", "4,7:зайнятих посад", "5,7:фізичних осіб",
                                          "6,7:штатних посад", "7,7:зайнятих посад", "8,7:фізичних осіб"});
        QTest::newRow("46-1 ЛЦ") << 36 << h({"3,6:Бюджет", "6,6:Госпрозрахунок", "8,7:відділ проф. дезінфекції: штатних посад",
                                             "9,7:відділ проф. дезінфекції: зайнятих посад", "10,7:фізичних осіб"});
        QTest::newRow("46-2") << 31 << h({"3,6:Кількість посад", "5,6:Фізичних осіб", "6,6:З них основних працівників",
                                          "3,7:штатних", "4,7:зайнятих", "6,7:з вищою немедичною освітою",
                                          "7,7:на неповний робочий день"});
        QTest::newRow("46-2 ЛЦ") << 37 << h({"3,6:Кількість посад", "7,7:на неповний робочий день"});
        QTest::newRow("40-7") << 32 << h({"1,6:Посади лікарів", "3,6:Всього лікарів", "5,6:Пройшли курси у звітному році",
                                          "7,6:Пройшли курси за останні 5 років", "3,7:ГУ", "4,7:ЛЦ", "8,7:ЛЦ"});
        QTest::newRow("40-7а") << 33 << h({"1,6:Посади середніх медичних працівників",
                                           "3,6:Всього середніх медичних працівників"});
        QTest::newRow("40-8") << 34 << h({"1,6:Спеціальність", "3,6:Всього лікарів", "5,6:З них мають кваліфікаційну категорію",
                                          "7,6:у тому числі категорію", "7,7:вища", "9,7:I", "11,7:II",
                                          "13,7:лікар-спеціаліст", "3,8:ГУ", "14,8:ЛЦ"});
        QTest::newRow("40-8а") << 35 << h({"3,6:Всього фізичних осіб", "7,7:вища", "11,7:II", "12,8:ЛЦ"});
    }
    void printedLayout()
    {
        QFETCH(int, id);
        QFETCH(QStringList, heading);
        const TSesForm* form = FindSesForm(id);
        QVERIFY(form);
        TSesChoice c = choice();
        c.date = QDate(2026, 6, 1);
        const TSesResult r = TSesFormBuilder::Build(*m_db, id, c);
        TMemoryGrid g;
        for (const TListField& f : r.table.fields)
            g.addField(f.name, f.kind == TFieldKind::Text    ? TFieldType::ftString
                               : f.kind == TFieldKind::Float ? TFieldType::ftFloat
                                                             : TFieldType::ftInteger);
        g.rows = r.table.rows;
        TFormPrintJob job;
        job.firstDataRow = form->firstDataRow;
        job.templatePath = form->templateName;
        job.conditionRow = 4;
        job.conditionText = QStringLiteral("(Підрозділ: Відділ гігієни)");
        job.institutionName = QStringLiteral("ГУ Держсанепідслужби");
        job.dateShown = form->isForm40();
        job.date1 = c.date;
        job.centre = true;
        QVERIFY(PrintFormReportCalc(g, job, 1));
        const test::StoredSheet s = test::readOds(output::lastStoredDocument());
        QCOMPARE(s.text(0, 0), job.institutionName);
        QCOMPARE(s.text(0, 3), job.conditionText);
        for (const QString& cell : heading) {
            const int colon = int(cell.indexOf(QLatin1Char(':')));
            const QStringList at = cell.left(colon).split(QLatin1Char(','));
            QCOMPARE(s.text(at[0].toInt() - 1, at[1].toInt() - 1), cell.mid(colon + 1));
        }
        // the column numbers: А, Б, then 1 to the last figure
        const int numbers = form->firstDataRow - 2;
        QCOMPARE(s.text(0, numbers), QStringLiteral("А"));
        QCOMPARE(s.text(1, numbers), QStringLiteral("Б"));
        for (int col = 2; col < r.table.fields.size(); ++col)
            QCOMPARE(s.text(col, numbers), QString::number(col - 1));
        QVERIFY(s.text(int(r.table.fields.size()), numbers).isEmpty());
        // the lines in order, their numbers in column Б
        for (int row = 0; row < r.table.rows.size(); ++row) {
            QCOMPARE(s.text(0, numbers + 1 + row), r.table.rows[row].value(0).toString());
            QCOMPARE(s.at(1, numbers + 1 + row).number, double(r.table.rows[row].value(1).toLongLong()));
        }
    }
};

VC_TEST_MAIN(TstForm4640)
#include "tst_form4640.moc"

// The drill-down of a report row on a small staff schedule of the test's own: the staff posts and
// the workers listed for a row of Form 20 table 1100 (with its partner row and the staff-type
// rules), of table 1103 and of the partial-rates report are counted against the figures worked
// out by hand below; a row without definitions and a stored row select that is not a SELECT are
// skipped with a protocol line; the dispatch knows every report id. The report window's
// explanation of a result line reaches the same posts and workers, and tells the lines it cannot
// bind to their persons.
//
// Institution 5/1/1/3 (Form 20), subdivisions: 1 therapy, 2 with an admission ward, 3 not in
// Form 20. Staff posts (code k4_prof_z, staff type): 10 therapist (1118, 1), 11 intern (1035, 1),
// 12 admission-ward doctor (1075, 1), 13 surgeon in subdivision 2 (1120, 1), 14 therapist in
// subdivision 3 (1118, 1), 15 head doctor (1001, 1, "керівник", nobody on it), 20 dentist (2100, 1),
// 30 nurse (5000, 2).
// Workers (own staff type): 1 on 10 (1); 2 on 10 (2); 3 on 20 (1); 4 on 20 (2); 5 a temporary
// substitute on 10 in post state 3 (1); 6 on 14 (1); 7 on 11 (1); 8 on 12 (1); 9 on 13 (1);
// 10 an external part-timer on 10 (1); 11 on 30 (2).
// Institution 5/1/1/4: the partial rates: 21 0.5; 22 0.25 + 0.5; 23 0.5 + 0.5; 24 0.5 main and
// 0.25 external; 25 0.5, staff type 1 on the card's first column but 2 on the second.
// Institution 5/1/1/5 (a town's), the persons by their cards (staff type 4 on the card):
// subdivision 51 of a village, 52 without a mark; posts 50 (subdivision 51, speciality 4) and 51
// (subdivision 52, no speciality), both of staff type 1. Workers: 31 a woman born 01.03.1960 on
// post 50; 32 dismissed; 33 a man born 1970 on post 51; 34 a woman born 01.06.1955, temporarily
// absent, without a current post.
// Institution 5/1/1/6, a feldsher-midwife post (type 173): posts 60 and 61 (nobody on 61); worker
// 41 permanent and 42 temporary on post 60, both as their current main post.

#include "core/db/Database.h"
#include "core/tests/support/SchemaTest.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/TestMain.h"
#include "reports/engine/DrillDown.h"
#include "reports/engine/ExplainRoutines.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace vc;
using namespace vc::reports;

class TstDrillDown : public test::SchemaTest {
    Q_OBJECT

    void post(int id, int subdivision, const char* name, int code, int staffType, const char* kind = "спеціаліст")
    {
        exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                            "nazva, k4_prof_z, dic_med_prac_id, k_sklad, stavka, stavka_zan, shtat_bud_hoz) "
                            "values (5, 1, 1, 3, :id, :sub, :name, :code, :type, :kind, 2, 1, 'бюджет')"),
             {{QStringLiteral("id"), id},
              {QStringLiteral("sub"), subdivision},
              {QStringLiteral("name"), QString::fromUtf8(name)},
              {QStringLiteral("code"), code},
              {QStringLiteral("type"), staffType},
              {QStringLiteral("kind"), QString::fromUtf8(kind)}});
    }
    void worker(int institution, int id, const char* name, int staffType, int staffType2 = -1)
    {
        exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, "
                            "prizvische, tab_nom, dic_stan_zapisi_id, dic_med_prac_id, dic_med_prac_id2) "
                            "values (5, 1, 1, :inst, :id, :name, :name, :id, 0, :t1, :t2)"),
             {{QStringLiteral("inst"), institution},
              {QStringLiteral("id"), id},
              {QStringLiteral("name"), QString::fromUtf8(name)},
              {QStringLiteral("t1"), staffType},
              {QStringLiteral("t2"), staffType2 == -1 ? staffType : staffType2}});
    }
    // a post record; staffPost 0: none
    void assignment(int institution, int workerId, int id, int staffPost, double rate, int kind = 0,
                    const char* state = "1", const char* permanence = "постійно", const char* substitute = "ні")
    {
        exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                            "stan_zapisi, dic_tip_sumis_id, stavka, noviy, postiyno, za_osn, priyiom_date_on) "
                            "values (5, 1, 1, :inst, :w, :id, 5, 1, 1, 3, :post, :state, :kind, :rate, 'так', :perm, :sub, "
                            "'2020-01-01')"),
             {{QStringLiteral("inst"), institution},
              {QStringLiteral("w"), workerId},
              {QStringLiteral("id"), id},
              {QStringLiteral("post"), staffPost ? QVariant(staffPost) : QVariant()},
              {QStringLiteral("state"), QString::fromUtf8(state)},
              {QStringLiteral("kind"), kind},
              {QStringLiteral("rate"), rate},
              {QStringLiteral("perm"), QString::fromUtf8(permanence)},
              {QStringLiteral("sub"), QString::fromUtf8(substitute)}});
    }
    void definition(int report, int kod, int nomStr, const char* opFrom, const char* from, const char* opTo, const char* to,
                    const QString& own = QString(), std::optional<int> staffType = std::nullopt)
    {
        exec(QStringLiteral("insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva, u_kod_z, kod_z, u_kod_po, kod_po, "
                            "u_dic_med_prac_id, dic_med_prac_id, prim) values (:r, :k, :n, 'Рядок', :of, :f, :ot, :t, :om, :m, :p)"),
             {{QStringLiteral("r"), report},
              {QStringLiteral("k"), kod},
              {QStringLiteral("n"), nomStr},
              {QStringLiteral("of"), QString::fromUtf8(opFrom)},
              {QStringLiteral("f"), QString::fromUtf8(from)},
              {QStringLiteral("ot"), QString::fromUtf8(opTo)},
              {QStringLiteral("t"), QString::fromUtf8(to)},
              {QStringLiteral("om"), staffType ? QStringLiteral("=") : QString()},
              {QStringLiteral("m"), staffType ? QVariant(*staffType) : QVariant()},
              {QStringLiteral("p"), own.isEmpty() ? QVariant() : QVariant(own)}});
    }

    TDrillDownResult run(TDrillDownSource source, int reportId, const QVariant& row, const TConditionRecord& c = {})
    {
        TDrillDownRequest rq;
        rq.source = source;
        rq.reportId = reportId;
        rq.rowNumber = row;
        rq.conditions = c;
        return DrillDown(*m_db, rq);
    }
    static QList<int> workerIds(const TDrillDownResult& r)
    {
        QList<int> ids;
        for (const TDrillDownWorker& w : r.workers)
            ids << w.worker;
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static QList<int> postIds(const TDrillDownResult& r)
    {
        QList<int> ids;
        for (const TDrillDownPost& p : r.posts)
            ids << p.staffId;
        std::sort(ids.begin(), ids.end());
        return ids;
    }

private slots:
    void initTestCase()
    {
        attachSchema();
        for (int inst : {3, 4})
            exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva, "
                                "dic_tip_zakladu_id, f20) values (5, 1, 1, :n, 'Лікарня', 'Міська лікарня', 1, 'так')"),
                 {{QStringLiteral("n"), inst}});
        exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, "
                            "nazva, f20, priyom, st_pol) values (5, 1, 1, 3, 1, '001', 'Терапевтичне відділення', 'так', null, '0')"));
        exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, "
                            "nazva, f20, priyom, st_pol, bud_hoz) values (5, 1, 1, 3, 2, '002', 'Хірургічне відділення', 'так', 'так', '0', '1')"));
        exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, "
                            "nazva, f20, st_pol) values (5, 1, 1, 3, 3, '003', 'Господарча служба', 'ні', '2')"));
        post(10, 1, "Лікар-терапевт", 1118, 1);
        post(11, 1, "Лікар-інтерн", 1035, 1);
        post(12, 2, "Лікар приймального відділення", 1075, 1);
        post(13, 2, "Лікар-хірург", 1120, 1);
        post(14, 3, "Лікар-терапевт", 1118, 1);
        post(15, 1, "Головний лікар", 1001, 1, "керівник");
        post(20, 1, "Лікар-стоматолог", 2100, 1);
        post(30, 1, "Сестра медична", 5000, 2);

        const struct {
            int id;
            const char* name;
            int type;
        } workers[] = {{1, "Андрієнко", 1}, {2, "Бойко", 2},   {3, "Вовк", 1},      {4, "Гнатюк", 2},
                       {5, "Дорош", 1},     {6, "Єременко", 1}, {7, "Жук", 1},       {8, "Зінченко", 1},
                       {9, "Іваненко", 1},  {10, "Коваль", 1},  {11, "Лисенко", 2}};
        for (const auto& w : workers)
            worker(3, w.id, w.name, w.type);
        assignment(3, 1, 1, 10, 1);
        assignment(3, 2, 2, 10, 1);
        assignment(3, 3, 3, 20, 1);
        assignment(3, 4, 4, 20, 1);
        assignment(3, 5, 5, 10, 1, 0, "3", "тимчасово", "так");
        assignment(3, 6, 6, 14, 1);
        assignment(3, 7, 7, 11, 1);
        assignment(3, 8, 8, 12, 1);
        assignment(3, 9, 9, 13, 1);
        assignment(3, 10, 10, 10, 1, 1);
        assignment(3, 11, 11, 30, 1);

        worker(4, 21, "Мельник", 1);
        assignment(4, 21, 1, 0, 0.5);
        worker(4, 22, "Назаренко", 1);
        assignment(4, 22, 1, 0, 0.25);
        assignment(4, 22, 2, 0, 0.5);
        worker(4, 23, "Олійник", 1);
        assignment(4, 23, 1, 0, 0.5);
        assignment(4, 23, 2, 0, 0.5);
        worker(4, 24, "Павленко", 1);
        assignment(4, 24, 1, 0, 0.5);
        assignment(4, 24, 2, 0, 0.25, 1);
        worker(4, 25, "Руденко", 1, 2);
        assignment(4, 25, 1, 0, 0.5);

        // the persons of institution 5
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva, "
                            "dic_tip_zakladu_id, f20, priznak) values (5, 1, 1, 5, 'Аптека', 'Міська аптека', 1, 'ні', 'місто')"));
        exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, "
                            "nazva, priznak) values (5, 1, 1, 5, 51, '001', 'Сільська аптека', 'село')"));
        exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, "
                            "nazva, priznak) values (5, 1, 1, 5, 52, '002', 'Відділ', '-')"));
        exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                            "nazva, dic_med_prac_id, dic_spec_id, stavka) values (5, 1, 1, 5, 50, 51, 'Лікар', 1, 4, 1)"));
        exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                            "nazva, dic_med_prac_id, stavka) values (5, 1, 1, 5, 51, 52, 'Лікар', 1, 1)"));
        const struct {
            int id;
            const char* name;
            int state;
            const char* sex;
            const char* birth;
            int post;
        } persons[] = {{31, "Антоненко", 0, "жіноча", "1960-03-01", 50},
                       {32, "Бондар", 9, "жіноча", "1950-01-01", 50},
                       {33, "Савчук", 0, "чоловіча", "1970-01-01", 51},
                       {34, "Ткач", 4, "жіноча", "1955-06-01", 0}};
        for (const auto& p : persons) {
            exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, "
                                "prizvische, tab_nom, dic_stan_zapisi_id, dic_med_prac_id, dic_med_prac_id2, sex, narodg_date) "
                                "values (5, 1, 1, 5, :id, :name, :name, :id, :state, 4, 4, :sex, :birth)"),
                 {{QStringLiteral("id"), p.id},
                  {QStringLiteral("name"), QString::fromUtf8(p.name)},
                  {QStringLiteral("state"), p.state},
                  {QStringLiteral("sex"), QString::fromUtf8(p.sex)},
                  {QStringLiteral("birth"), QDate::fromString(QLatin1String(p.birth), Qt::ISODate)}});
            if (!p.post)
                continue;
            exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                                "stan_zapisi, dic_tip_sumis_id, stavka, noviy, postiyno, za_osn, nazva_podr) "
                                "values (5, 1, 1, 5, :id, 1, 5, 1, 1, 5, :post, :st, 0, 1, 'так', 'постійно', 'ні', 'Аптечний відділ')"),
                 {{QStringLiteral("id"), p.id},
                  {QStringLiteral("post"), p.post},
                  {QStringLiteral("st"), p.state == 9 ? QStringLiteral("2") : QStringLiteral("1")}}); // a dismissal frees the post
            exec(QStringLiteral("update reg_kadr_pd set reg_kadr_rabota_id = 1 where nom_ustan = 5 and reg_kadr_pd_id = :id"),
                 {{QStringLiteral("id"), p.id}});
        }
        // attestations of 31 in speciality 4: the highest category to 2020, the first to 2018
        exec(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_attest_id, dic_kateg_id, dic_spec_id, termin_date_to) values "
                            "(5, 1, 1, 5, 31, 1, 4, 4, '2020-01-01')"));
        exec(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_attest_id, dic_kateg_id, dic_spec_id, termin_date_to) values "
                            "(5, 1, 1, 5, 31, 2, 3, 4, '2018-01-01')"));
        // the fixture's own report rows in place of those the database is created with
        exec(QStringLiteral("delete from dic_zvit"));
        // Form 17 tables 1000 and 1003, row 1 and 2: the cards of staff type 4; Form 40 table 8 row 1
        definition(7, 1, 100, "", "*", "", "*", QString(), 4);
        definition(9, 1, 100, "", "*", "", "*", QString(), 4);
        definition(9, 2, 200, "", "*", "", "*", QString(), 4);
        definition(24, 1, 100, "", "*", "", "*");
        // Form 20 table 1101: workers 1 (therapist) and 7 (intern) with a higher non-medical
        // education as their main record; row 1 the therapists, row 2 the interns
        for (int w : {1, 7}) {
            exec(QStringLiteral("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                "reg_kadr_obraz_id, dic_riven_osvit_id, med_not, nazva_institut) "
                                "values (5, 1, 1, 3, :w, 1, 1, 'немедична', 'Університет')"),
                 {{QStringLiteral("w"), w}});
            exec(QStringLiteral("update reg_kadr_pd set reg_kadr_obraz_id = 1, reg_kadr_rabota_id = :w "
                                "where nom_ustan = 3 and reg_kadr_pd_id = :w"),
                 {{QStringLiteral("w"), w}});
        }
        definition(2, 1, 100, "=", "1118", "", "*");
        definition(2, 2, 200, "=", "1035", "", "*");

        // the feldsher-midwife post of Form 24
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva, "
                            "dic_tip_zakladu_id) values (5, 1, 1, 6, 'ФАП', 'ФАП с. Липове', 173)"));
        exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, "
                            "nazva) values (5, 1, 1, 6, 61, '001', 'Пункт')"));
        for (int id : {60, 61})
            exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                                "nazva, dic_med_prac_id, stavka) values (5, 1, 1, 6, :id, 61, 'Фельдшер', 3, 1)"),
                 {{QStringLiteral("id"), id}});
        for (int id : {41, 42}) {
            exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, "
                                "prizvische, tab_nom, dic_stan_zapisi_id, dic_med_prac_id, dic_med_prac_id2, reg_kadr_rabota_id) "
                                "values (5, 1, 1, 6, :id, :name, :name, :id, 0, 3, 3, 1)"),
                 {{QStringLiteral("id"), id}, {QStringLiteral("name"), id == 41 ? QStringLiteral("Яковенко") : QStringLiteral("Юрченко")}});
            exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                                "stan_zapisi, dic_tip_sumis_id, stavka, noviy, postiyno, za_osn) "
                                "values (5, 1, 1, 6, :id, 1, 5, 1, 1, 6, 60, '1', 0, 1, 'так', :perm, 'ні')"),
                 {{QStringLiteral("id"), id}, {QStringLiteral("perm"), id == 41 ? QStringLiteral("постійно") : QStringLiteral("тимчасово")}});
        }

        // Form 20 table 1100: row 1 doctors (codes 1000..1999), row 3 the same range (where the
        // admission-ward and intern rules apply), row 93 dentists (2100), row 5 the nurses through a
        // stored select, row 6 a stored statement that is no select, row 7 nothing
        definition(1, 1, 100, ">=", "1000", "<=", "1999");
        definition(1, 2, 300, ">=", "1000", "<=", "1999");
        definition(1, 3, 9300, "=", "2100", "", "*");
        definition(1, 4, 500, "", "*", "", "*",
                   QStringLiteral("select shtat.*, podr.* from reg_shtat shtat join dic_podrazd podr on "
                                  "podr.dic_oblast_id = shtat.dic_oblast_id and podr.gruppa = shtat.gruppa and "
                                  "podr.territoriy = shtat.territoriy and podr.nom_ustan = shtat.nom_ustan and "
                                  "podr.dic_podrazd_id = shtat.dic_podrazd_id where shtat.k4_prof_z = 5000"));
        definition(1, 5, 600, "", "*", "", "*", QStringLiteral("delete from reg_shtat"));
        // Form 20 table 1103, row 1: the doctors' posts
        definition(3, 1, 100, "", "*", "", "*", QString(), 1);
        // the doctors' rows of Form 17 table 1000 (Russian edition) and of Form 46 table 2 (before
        // and since 2013)
        definition(101, 1, 100, ">=", "1000", "<=", "1999");
        definition(21, 1, 100, ">=", "1000", "<=", "1999");
        definition(31, 1, 100, ">=", "1000", "<=", "1999");
    }

    void dispatch()
    {
        QCOMPARE(DrillDownRoutes().size(), 33);
        QCOMPARE(int(*DrillDownSourceOfReport(1)), int(TDrillDownSource::Form20Table1100));
        QCOMPARE(int(*DrillDownSourceOfReport(40)), int(TDrillDownSource::ExtendedForm20Table1100));
        QCOMPARE(int(*DrillDownSourceOfReport(39)), int(TDrillDownSource::Form20Table1104));
        QCOMPARE(int(*DrillDownSourceOfReport(10)), int(TDrillDownSource::Form17Tables1003And1004));
        QCOMPARE(QString::fromLatin1(DrillDownRoute(*DrillDownSourceOfReport(2202)).routine),
                 QStringLiteral("DrillDownForm22Section2"));
        for (int none : {1001, 2201, 2203, 2204, 4410, 0})
            QVERIFY(!DrillDownSourceOfReport(none));
        // every report id of the print table but those without a drill-down reaches an entry
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21, 22, 23, 24, 25, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                       77, 88, 101, 2202, 2421, 2521})
            QVERIFY2(DrillDownSourceOfReport(id).has_value(), qPrintable(QString::number(id)));
        // a total row (0) lists nothing
        const TDrillDownResult total = run(TDrillDownSource::Form20Table1100, 1, 0);
        QVERIFY(total.workers.isEmpty() && total.posts.isEmpty() && total.protocol.isEmpty());
        for (const TDrillDownRoute& route : DrillDownRoutes())
            QVERIFY2(route.available, route.routine);
    }

    // Each member reads the row definitions of its own report, or of the variant the running
    // report names: a row without definitions says which report it looked in.
    void membersReadTheirReports_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("running");
        QTest::addColumn<int>("read");
        using S = TDrillDownSource;
        const struct {
            const char* name;
            S source;
            int running, read;
        } rows[] = {
            {"1100", S::Form20Table1100, 0, 1},
            {"1100 run as the extended", S::Form20Table1100, 40, 40},
            {"extended 1100", S::ExtendedForm20Table1100, 0, 40},
            {"extended 1100 run as the plain", S::ExtendedForm20Table1100, 1, 1},
            {"1103", S::Form20Table1103, 0, 3},
            {"1104", S::Form20Table1104, 0, 4},
            {"1104, second variant", S::Form20Table1104, 39, 39},
            {"1105", S::Form20Table1105, 0, 5},
            {"1106", S::Form20Table1106, 0, 6},
            {"17 (Russian edition) 1000", S::Form17Table1000Ru, 0, 101},
            {"46 table 1", S::Form46Table1, 0, 20},
            {"46 table 2", S::Form46Table2, 0, 21},
            {"46 (2013) table 1", S::Form46Table1Ed2013, 0, 30},
            {"46 (2013) table 2", S::Form46Table2Ed2013, 0, 31},
            {"46 (2013) laboratory table 1", S::Form46LcTable1Ed2013, 0, 36},
            {"46 (2013) laboratory table 2", S::Form46LcTable2Ed2013, 0, 37},
            {"staff schedule of the health service", S::NszuStaffSchedule, 0, 41},
            {"17 table 1000", S::Form17Table1000, 0, 7},
            {"extended 17 table 1000", S::ExtendedForm17Table1000, 0, 7},
            {"17 table 1001", S::Form17Table1001, 0, 8},
            {"extended 17 table 1001", S::ExtendedForm17Table1001, 0, 8},
            {"17 table 1003", S::Form17Tables1003And1004, 0, 9},
            {"17 table 1004", S::Form17Tables1003And1004, 10, 10},
            {"17 table 1004 by its long id", S::Form17Tables1003And1004, 171004, 10},
            {"40 table 7", S::Form40Table7, 0, 22},
            {"40 table 7a", S::Form40Table7a, 0, 23},
            {"40 table 8", S::Form40Table8, 0, 24},
            {"40 table 8a", S::Form40Table8a, 0, 25},
            {"40 (2013) table 7", S::Form40Table7Ed2013, 0, 32},
            {"40 (2013) table 7a", S::Form40Table7aEd2013, 0, 33},
            {"40 (2013) table 8", S::Form40Table8Ed2013, 0, 34},
            {"40 (2013) table 8a", S::Form40Table8aEd2013, 0, 35},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << int(r.source) << r.running << r.read;
    }
    void membersReadTheirReports()
    {
        QFETCH(int, source);
        QFETCH(int, running);
        QFETCH(int, read);
        // row 98 has no definitions in any report
        const TDrillDownResult r = run(TDrillDownSource(source), running, 98);
        QVERIFY(r.posts.isEmpty() && r.workers.isEmpty());
        QCOMPARE(r.protocol.size(), 1);
        QVERIFY2(r.protocol.first().startsWith(QStringLiteral("Рядок 98 звіту %1 не має визначень").arg(read)),
                 qPrintable(r.protocol.first()));
    }

    void form20Table1100()
    {
        // row 1: the posts of codes 1000..1999 in Form 20 subdivisions: 10, 11, 12, 13, 15 (5);
        // workers: of its own posts all but the type-2 worker 2 and the substitute 5 -> 1, 7, 8, 9,
        // 10; of row 93's posts the type-1 worker 3 -> 6 persons
        TDrillDownResult r = run(TDrillDownSource::Form20Table1100, 1, 1);
        QCOMPARE(postIds(r), (QList<int>{10, 11, 12, 13, 15}));
        QCOMPARE(workerIds(r), (QList<int>{1, 3, 7, 8, 9, 10}));
        QVERIFY(r.protocol.isEmpty());
        // sorted by name; the external part-timer is not his counted main post
        QCOMPARE(r.workers.first().name, QStringLiteral("Андрієнко"));
        for (const TDrillDownWorker& w : r.workers)
            QCOMPARE(w.countedF20, w.worker == 10 ? 0 : 1);

        // row 3: no admission-ward doctor (12), no doctor of a subdivision with an admission
        // ward (13), no intern (11), nobody of the head's post (15): post 10 with workers 1, 2, 10
        r = run(TDrillDownSource::Form20Table1100, 1, QStringLiteral("3"));
        QCOMPARE(postIds(r), (QList<int>{10, 15}));
        QCOMPARE(workerIds(r), (QList<int>{1, 2, 10}));

        // row 93: the dentists' post without the dental rule: both workers
        r = run(TDrillDownSource::Form20Table1100, 1, 93);
        QCOMPARE(workerIds(r), (QList<int>{3, 4}));

        // a chosen financing source the posts do not have: nothing
        TConditionRecord c;
        c.financing = QStringLiteral("госпрозрахунок");
        r = run(TDrillDownSource::Form20Table1100, 1, 1, c);
        QVERIFY(r.posts.isEmpty());
        QVERIFY(r.workers.isEmpty());

        // a row's stored select: the nurses' post and its worker
        r = run(TDrillDownSource::Form20Table1100, 1, 5);
        QCOMPARE(postIds(r), QList<int>{30});
        QCOMPARE(workerIds(r), QList<int>{11});
        // a stored statement that is no select runs not, and says so
        const int staffRows = exec_count(QStringLiteral("select count(*) from reg_shtat"));
        r = run(TDrillDownSource::Form20Table1100, 1, 6);
        QVERIFY(r.posts.isEmpty());
        QCOMPARE(r.protocol.size(), 1);
        QCOMPARE(exec_count(QStringLiteral("select count(*) from reg_shtat")), staffRows);
        // a row without definitions: a protocol line, no statement of an order clause alone
        r = run(TDrillDownSource::Form20Table1100, 1, 7);
        QVERIFY(r.posts.isEmpty());
        QCOMPARE(r.protocol.size(), 1);
    }

    void form20Table1103()
    {
        // the doctors' posts but the head's, Form 20 or not: 10, 11, 12, 13, 14, 20; occupied or
        // counted main posts: all workers on them but the substitute 5 -> 1, 2, 3, 4, 6, 7, 8, 9, 10
        const TDrillDownResult r = run(TDrillDownSource::Form20Table1103, 3, 1);
        QCOMPARE(postIds(r), (QList<int>{10, 11, 12, 13, 14, 20}));
        QCOMPARE(workerIds(r), (QList<int>{1, 2, 3, 4, 6, 7, 8, 9, 10}));
        for (const TDrillDownWorker& w : r.workers)
            QVERIFY(!w.staffTypeName.isEmpty());
    }

    void otherStaffForms()
    {
        // Form 17 table 1000 (Russian edition), row 1: the Form 20 posts of the range (10, 11, 12,
        // 13, 15); no temporary substitute (5); the posts of subdivision 2 self-financed by its mark
        TDrillDownResult r = run(TDrillDownSource::Form17Table1000Ru, 101, 1);
        QCOMPARE(postIds(r), (QList<int>{10, 11, 12, 13, 15}));
        QCOMPARE(workerIds(r), (QList<int>{1, 2, 7, 8, 9, 10}));
        for (const TDrillDownWorker& w : r.workers)
            QCOMPARE(w.financing, w.worker == 8 || w.worker == 9 ? QStringLiteral("госпрозрахунок") : QStringLiteral("бюджет"));

        // Form 46 table 2: every post of the range (Form 20 or not: 10 .. 15); the main jobs
        // marked as the main post, in any state but 2: all but the part-timer 10
        r = run(TDrillDownSource::Form46Table2, 21, 1);
        QCOMPARE(postIds(r), (QList<int>{10, 11, 12, 13, 14, 15}));
        QCOMPARE(workerIds(r), (QList<int>{1, 2, 5, 6, 7, 8, 9}));
        // since 2013 only the sanitary service's main departments (types 225..229): none here
        r = run(TDrillDownSource::Form46Table2Ed2013, 31, 1);
        QVERIFY(r.posts.isEmpty());
        QVERIFY(r.workers.isEmpty());
    }

    void persons()
    {
        // Form 17 table 1000, row 1: the cards of staff type 4 of a main, absent or replacing
        // worker: 31, 33, 34 (32 is dismissed)
        TDrillDownResult r = run(TDrillDownSource::Form17Table1000, 7, 1);
        QCOMPARE(int(r.kind), int(TDrillDownKind::Persons));
        QCOMPARE(workerIds(r), (QList<int>{31, 33, 34}));

        // table 1003, row 1 on 01.06.2015: by the stepwise rule only 34 (born before 01.10.1956:
        // 55 years); 31, born in the half-year to 31.03.1960, needs 58.5 years. By the flat rule
        // (55 years for women) both.
        TDrillDownRequest rq;
        rq.source = TDrillDownSource::Form17Tables1003And1004;
        rq.reportId = 9;
        rq.rowNumber = 1;
        rq.reportDate = QDate(2015, 6, 1);
        QCOMPARE(workerIds(DrillDown(*m_db, rq)), QList<int>{34});
        rq.flatRetirementRule = true;
        QCOMPARE(workerIds(DrillDown(*m_db, rq)), (QList<int>{31, 34}));
        // no report date: nobody, and the protocol says why
        rq.reportDate = QDate();
        r = DrillDown(*m_db, rq);
        QVERIFY(r.workers.isEmpty());
        QCOMPARE(r.protocol.size(), 1);
        // row 2: the worker whose current post lies in a village's subdivision
        rq.rowNumber = 2;
        QCOMPARE(workerIds(DrillDown(*m_db, rq)), QList<int>{31});

        // Form 20 table 1101: its one line counts row 1 in column 2, row 2 in column 3
        rq = {};
        rq.source = TDrillDownSource::Form20Table1101;
        rq.reportId = 2;
        rq.rowNumber = 1;
        rq.column = 2;
        QCOMPARE(workerIds(DrillDown(*m_db, rq)), QList<int>{1});
        rq.column = 3;
        r = DrillDown(*m_db, rq);
        QCOMPARE(workerIds(r), QList<int>{7});
        QCOMPARE(r.workers.first().educationInstitution, QStringLiteral("Університет"));
        rq.column = 0;
        QCOMPARE(workerIds(DrillDown(*m_db, rq)), (QList<int>{1, 7}));

        // Form 40 table 8 on 01.06.2015, institution 5: the current main posts of staff type 1:
        // 31 and 33; 31's category in force with the latest term, 33's post has no speciality (a
        // protocol line)
        rq = {};
        rq.conditions.region = 5;
        rq.conditions.group = 1;
        rq.conditions.territory = 1;
        rq.conditions.institution = 5;
        rq.source = TDrillDownSource::Form40Table8;
        rq.rowNumber = 1;
        rq.reportDate = QDate(2015, 6, 1);
        r = DrillDown(*m_db, rq);
        QCOMPARE(workerIds(r), (QList<int>{31, 33}));
        QCOMPARE(r.workers.first().attestationTerm, QDate(2020, 1, 1));
        QCOMPARE(r.workers.first().category, test::SelectValue(*m_db, QStringLiteral("select nazva from dic_kateg where dic_kateg_id = 4")).toString().trimmed());
        QVERIFY(r.workers.last().category.isEmpty());
        QCOMPARE(r.protocol.size(), 1);
        // after every term: listed without a category
        rq.reportDate = QDate(2021, 1, 1);
        r = DrillDown(*m_db, rq);
        QCOMPARE(r.workers.size(), 2);
        QVERIFY(r.workers.first().category.isEmpty());
    }

    void form24()
    {
        // every post of the feldsher-midwife post in the scope; its permanent main-post holder only
        TConditionRecord c;
        c.region = 5;
        c.territory = 1; // without the group: not a level of its own
        for (int row : {1, 2}) {
            const TDrillDownResult r = run(TDrillDownSource::Form24Table2100, 2421, row, c);
            QCOMPARE(postIds(r), (QList<int>{60, 61}));
            QCOMPARE(workerIds(r), QList<int>{41});
        }
        c.region = 6;
        QVERIFY(run(TDrillDownSource::Form24Table2100, 2421, 1, c).posts.isEmpty());
    }

    void partialRates()
    {
        TDrillDownRequest rq;
        rq.source = TDrillDownSource::EmployeesAtPartialRates;
        rq.listConditions.region = 5;
        rq.line = {5, 1, 1, 4};
        auto names = [&](int column) {
            rq.column = column;
            QStringList out;
            for (const TDrillDownWorker& w : DrillDown(*m_db, rq).workers)
                out << QStringLiteral("%1 %2").arg(w.name).arg(w.rate);
            return out;
        };
        // 0.5: Мельник, Павленко (the external 0.25 is no main rate), Руденко; 0.75: Назаренко;
        // Олійник's 1.0 is no partial rate
        QCOMPARE(names(3), (QStringList{"Мельник 0.5", "Павленко 0.5", "Руденко 0.5"}));
        QCOMPARE(names(4), (QStringList{"Назаренко 0.75"}));
        QCOMPARE(names(2), QStringList());
        QCOMPARE(names(0).size(), 4);
        // the staff type chosen: the card's second staff-type column, as the report counts
        rq.listConditions.staffType = 1;
        QCOMPARE(names(3), (QStringList{"Мельник 0.5", "Павленко 0.5"}));
        // a region's line holds the institution's persons (those of institution 3 have full rates)
        rq.listConditions.staffType = -1;
        rq.line = {5, -1, -1, -1};
        QCOMPARE(names(1).size(), 4);
    }

    // The report window's request for a line of a Form 20 table 1100 result: its row number,
    // marks and financing reach the drill-down; the posts and workers come back in the grids'
    // fields; a total line, a line repeated by the levels' totals and a report without a
    // drill-down are told unbound.
    void explanationOfALine()
    {
        TReportTable result;
        result.fields = {{QStringLiteral("NAZVA"), QString(), TFieldKind::Text},
                         {QStringLiteral("NOM_STR"), QString(), TFieldKind::Integer},
                         {QStringLiteral("STAVKA"), QString(), TFieldKind::Float}};
        result.rows = {{QStringLiteral("       Заклад - А"), 1, 1.0}, {QStringLiteral("       Заклад - Б"), 1, 2.0},
                       {QStringLiteral("рядок 3"), 3, 1.0}, {QStringLiteral("Усього"), 0, 0.0}};
        TExplainRequest rq;
        rq.reportId = 1;
        rq.result = &result;
        rq.row = 2;
        rq.column = 2;
        rq.marked = {TInstitutionKey{5, 1, 1, 3}};
        rq.financing = QStringLiteral("бюджет");
        const TDrillDownRequest mapped = DrillDownRequestOfExplain(rq, TDrillDownSource::Form20Table1100);
        QCOMPARE(mapped.rowNumber.toInt(), 3);
        QCOMPARE(mapped.column, 2);
        QVERIFY(mapped.conditions.onlyMarked);
        QCOMPARE(mapped.conditions.marked, rq.marked);
        QCOMPARE(mapped.conditions.financing, QStringLiteral("бюджет"));

        // row 3 of the marked institution: post 10 (and the head's 15) with workers 1, 2, 10
        rq.financing.clear();
        TExplainResult r = ExplainByDrillDown(*m_db, rq);
        QVERIFY(r.rowBound);
        QVERIFY(r.note.isEmpty());
        const int staffId = r.posts.FieldIndex(QStringLiteral("REG_SHTAT_ID"));
        QVERIFY(staffId >= 0 && !r.posts.fields[staffId].visible);
        QList<int> posts, workers;
        for (const QVariantList& row : r.posts.rows)
            posts << row.value(staffId).toInt();
        std::sort(posts.begin(), posts.end());
        QCOMPARE(posts, (QList<int>{10, 15}));
        const int worker = r.persons.FieldIndex(QStringLiteral("REG_KADR_PD_ID"));
        QVERIFY(worker >= 0 && !r.persons.fields[worker].visible);
        QVERIFY(r.persons.FieldIndex(QStringLiteral("fio")) >= 0);
        for (const QVariantList& row : r.persons.rows)
            workers << row.value(worker).toInt();
        std::sort(workers.begin(), workers.end());
        QCOMPARE(workers, (QList<int>{1, 2, 10}));

        // row 1's lines are two institutions' totals: the whole row's persons, unbound
        rq.row = 0;
        r = ExplainByDrillDown(*m_db, rq);
        QVERIFY(!r.rowBound);
        QVERIFY(!r.note.isEmpty());
        // the report's total line has no breakdown
        rq.row = 3;
        r = ExplainByDrillDown(*m_db, rq);
        QVERIFY(!r.rowBound);
        QVERIFY(r.posts.rows.isEmpty() && r.persons.rows.isEmpty());
        // a report without a drill-down
        rq.reportId = 1001;
        r = ExplainByDrillDown(*m_db, rq);
        QVERIFY(!r.rowBound);
        QVERIFY(!r.note.isEmpty());
    }

private:
    int exec_count(const QString& sql) { return test::SelectValue(*m_db, sql).toInt(); }
};

VC_TEST_GUILESS_MAIN(TstDrillDown)
#include "tst_drilldown.moc"

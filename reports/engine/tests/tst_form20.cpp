// Form 20 on a small institution built here with known posts and workers, counted with the
// report rows the database is created with: table 1100 and table 1103 against the figures worked
// out by hand from the instruction (written in the comments); table 1101 with a line per
// institution; a report row whose own statement is an UPDATE, or fails, stops the run naming the
// table and the row and changes nothing; table 1100 printed into its template and read back;
// the upgrade of a database without the form's report rows gives the rows a new database has.

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Script.h"
#include "core/db/Transaction.h"
#include "core/tests/support/SchemaTest.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/TestMain.h"
#include "core/tests/support/TestPaths.h"
#include "office/tests/OfficeFixture.h"
#include "reports/engine/Form20.h"
#include "reports/engine/FormRows.h"

#include <QFile>
#include <QTest>

#include <memory>

using namespace vc;
using namespace vc::form20;

namespace {

QStringList Form20Fixture()
{
    const QString inst = QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva, "
                                        "nazva_obl, nazva_grp, nazva_ter, f20, dic_tip_zakladu_id) values ");
    const QString sub = QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, "
                                       "prioritet, st_pol, f20, priyom, dic_tip_podrazd20_id) values ");
    const QString post = QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                        "dic_podrazd_id, nazva, k4_prof, k4_prof_z, dic_spec_id_z, dic_med_prac_id, shtat_bud_hoz, "
                                        "k_sklad, stavka, stavka_zan, stavka_zan_dek, stavka_fiz_20) values ");
    const QString person = QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, "
                                          "dic_med_prac_id2, reg_kadr_rabota_id, reg_kadr_obraz_id) values ");
    const QString work = QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                        "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                                        "reg_shtat_id, stavka, dic_tip_sumis_id, noviy, stan_zapisi, postiyno, za_osn) values ");
    const QString edu = QStringLiteral("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                       "reg_kadr_obraz_id, dic_riven_osvit_id, med_not) values ");
    return {
        inst + "(3, 1, 2, 10, 'Лікарня', 'Міська лікарня ім. Мар''яни', 'Луганська', 'Група 1', 'Територія 2', 'так', 1)",
        inst + "(3, 1, 2, 11, 'Друга', 'Друга лікарня', 'Луганська', 'Група 1', 'Територія 2', 'так', 1)",
        sub + "(3, 1, 2, 10, 1, 'Терапевтичне відділення', '001', '0', 'так', 'ні', null)",
        sub + "(3, 1, 2, 10, 2, 'Поліклініка', '002', '1', 'так', 'ні', null)",
        sub + "(3, 1, 2, 10, 3, 'ФАП с. Мар''їнка', '003', '0', 'так', 'ні', 4)",
        sub + "(3, 1, 2, 10, 4, 'Здоровпункт заводу', '004', '0', 'так', 'ні', 6)",
        sub + "(3, 1, 2, 11, 1, 'Відділення', '001', '0', 'так', 'ні', null)",
        // the institution's posts: code, speciality, staff type, financing, staff group, posts,
        // occupied, occupied by those on decree leave, staff workers of the form
        post + "(3, 1, 2, 10, 1, 1, 'лікар-терапевт', 1118, 1118, 114, 1, 'бюджет', '-', 3, 2.5, 0, 2)",
        post + "(3, 1, 2, 10, 2, 2, 'лікар-терапевт', 1118, 1118, 114, 1, 'бюджет', '-', 2, 1.5, 0.5, 2)",
        post + "(3, 1, 2, 10, 3, 1, 'лікар-інтерн', 1035, 1035, 181, 1, 'бюджет', '-', 1, 1, 0, 1)",
        post + "(3, 1, 2, 10, 4, 2, 'зубний лікар', 2100, 2100, 0, 2, 'бюджет', '-', 1, 1, 0, 1)",
        post + "(3, 1, 2, 10, 5, 1, 'лікар-терапевт', 1118, 1118, 114, 1, 'госпрозрахунок', '-', 1, 1, 0, 1)",
        post + "(3, 1, 2, 10, 6, 3, 'сестра медична', 2103, 2103, 505, 2, 'бюджет', '-', 1.5, 1.25, 0, 1)",
        post + "(3, 1, 2, 10, 7, 3, 'зубний лікар', 2100, 2100, 0, 2, 'бюджет', '-', 0.5, 0.5, 0, 1)",
        post + "(3, 1, 2, 10, 8, 4, 'лікар-терапевт', 1118, 1118, 114, 1, 'бюджет', '-', 1, 0.75, 0, 0)",
        post + "(3, 1, 2, 10, 9, 3, 'завідувач ФАП', 2006, 2006, 505, 2, 'бюджет', 'керівник', 1, 1, 0, 1)",
        post + "(3, 1, 2, 10, 10, 1, 'лікар-статистик', 1118, 1118, 127, 1, 'бюджет', '-', 1, 1, 0, 1)",
        post + "(3, 1, 2, 10, 11, 4, 'завідувач - лікар', 301, 301, 0, 1, 'госпрозрахунок', '-', 1, 1, 0, 1)",
        post + "(3, 1, 2, 11, 1, 1, 'лікар-статистик', 1118, 1118, 127, 1, 'бюджет', '-', 1, 1, 0, 1)",
        // A: a therapist, main worker; B: a doctor on a dental practitioner's post; C: holds half
        // of post 1 by combining posts (tip2 1); D: a statistics doctor with a non-medical higher
        // education; E: the same in the second institution
        person + "(3, 1, 2, 10, 1, 'Коваль Андрій', 1, 1, null)",
        person + "(3, 1, 2, 10, 2, 'Бондар Богдана', 1, 1, null)",
        person + "(3, 1, 2, 10, 3, 'Ткач Василь', 2, 1, null)",
        person + "(3, 1, 2, 10, 4, 'Мельник Дарина', 1, 1, 1)",
        person + "(3, 1, 2, 11, 1, 'Шевчук Євген', 1, 1, 1)",
        work + "(3, 1, 2, 10, 1, 1, 3, 1, 2, 10, 1, 1, 0, 'так', '1', 'постійно', 'ні')",
        work + "(3, 1, 2, 10, 2, 1, 3, 1, 2, 10, 4, 1, 0, 'так', '1', 'постійно', 'ні')",
        work + "(3, 1, 2, 10, 3, 1, 3, 1, 2, 10, 1, 0.5, 3, 'ні', '1', 'постійно', 'ні')",
        work + "(3, 1, 2, 10, 4, 1, 3, 1, 2, 10, 10, 1, 0, 'так', '1', 'постійно', 'ні')",
        work + "(3, 1, 2, 11, 1, 1, 3, 1, 2, 11, 1, 1, 0, 'так', '1', 'постійно', 'ні')",
        edu + "(3, 1, 2, 10, 2, 1, 1, 'медична')",
        edu + "(3, 1, 2, 10, 4, 1, 1, 'немедична')",
        edu + "(3, 1, 2, 11, 1, 1, 1, 'немедична')",
    };
}

TForm20Options Form20Hospital()
{
    TForm20Options o;
    o.conditions.region = 3;
    o.conditions.group = 1;
    o.conditions.territory = 2;
    o.conditions.institution = 10;
    return o;
}

QList<QVariantList> Form20Rows(TForm20Report& r)
{
    QList<QVariantList> out;
    for (const QVariantList& row : r.Result().Rows()) {
        QVariantList v;
        for (const QVariant& x : row)
            v << (x.typeId() == QMetaType::Double ? QVariant(qRound(x.toDouble() * 100) / 100.0) : x);
        out << v;
    }
    return out;
}

} // namespace

class TstForm20 : public test::SchemaTest {
    Q_OBJECT
    test::OfficeTestEnv m_office;

private slots:
    void initTestCase()
    {
        attachSchema();
        for (const QString& s : Form20Fixture())
            exec(s);
    }

    // Table 1100 by the instruction: posts and occupied posts of the budget staff schedule of the
    // institutions and subdivisions taking part in the form, the polyclinic's share, the main
    // workers; occupied rates held by combining posts are not posts occupied; a doctor on a dental
    // practitioner's post is shown among the dentists (rows 47 and 1), not in row 93; a doctor
    // with a non-medical higher education is shown in table 1101 and not among the doctors.
    void table1100()
    {
        TForm20Report r(TForm20Table::t1100);
        r.Execute(*m_db, Form20Hospital());
        // row 1 (staff type 1, budget, interns counted): posts 1, 2, 3, 8, 10 = 3+2+1+1+1 = 8;
        // occupied 2.5+(1.5+0.5)+1+0.75+1 = 7.25, less C's 0.5 by combining = 6.75, plus B's 1
        // moved from row 93 = 7.75; polyclinic: post 2, 2 posts, 2 occupied + B's 1 = 3;
        // workers 2+2+1+0+1 = 6, plus B, less D (table 1101) = 6.
        // row 47: no post; B's rate, polyclinic rate and person moved in.
        // row 90: the intern's post 3. row 93: posts 4 and 7: 1.5 posts, 1.5 occupied less B's 1,
        // polyclinic 1 and 1 less B's 1, workers 2 less B = 1. rows 106, 107: nothing.
        const QList<QVariantList> expected = {
            {QStringLiteral("Лікарі - всього"), 1, 8.0, 7.75, 2.0, 3.0, 6},
            {QStringLiteral("стоматологи"), 47, 0.0, 1.0, 0.0, 1.0, 1},
            {QStringLiteral("лікарі-інтерни"), 90, 1.0, 1.0, 0.0, 0.0, 1},
            {QStringLiteral("зубні лікарі"), 93, 1.5, 0.5, 1.0, 0.0, 1},
            {QStringLiteral("провізори"), 106, 0.0, 0.0, 0.0, 0.0, 0},
            {QStringLiteral("фармацевти"), 107, 0.0, 0.0, 0.0, 0.0, 0},
        };
        const QList<QVariantList> got = Form20Rows(r);
        QCOMPARE(got.size(), expected.size());
        for (int i = 0; i < got.size(); ++i)
            for (int c = 0; c < expected[i].size(); ++c)
                QVERIFY2(got[i][c].toString() == expected[i][c].toString(),
                         qPrintable(QStringLiteral("row %1 column %2: %3").arg(i).arg(c).arg(got[i][c].toString())));
        QVERIFY(r.ConditionText().contains(QStringLiteral("Бюджет")));

        // row 47 chosen: its partner 93 comes with it; row 1, computed for the transfers, does not
        TForm20Options o = Form20Hospital();
        o.rows = {47};
        r.Execute(*m_db, o);
        QCOMPARE(r.Result().Rows().size(), 2);
        QCOMPARE(r.Result().Value(0, QStringLiteral("NOM_STR")).toInt(), 47);
        QCOMPARE(r.Result().Value(1, QStringLiteral("NOM_STR")).toInt(), 93);

        // the institution level: a title block and the institution's subtotal under each row
        o.levels[f20Institution] = true;
        o.rows = {90};
        r.Execute(*m_db, o);
        QCOMPARE(r.Result().Rows().size(), 4);
        QCOMPARE(r.Result().Value(1, QStringLiteral("NAZVA")).toString(), QStringLiteral("        лікарі-інтерни"));
        QVERIFY(r.Result().Value(3, QStringLiteral("NAZVA")).toString().endsWith(QStringLiteral("Міська лікарня ім. Мар'яни")));
        QCOMPARE(r.Result().Value(3, QStringLiteral("STAVKA")).toDouble(), 1.0);

        // a level without chosen rows is refused; a row list with an empty item too
        o.rows.clear();
        QVERIFY_THROWS_EXCEPTION(TForm20Error, r.Execute(*m_db, o));
        QVERIFY_THROWS_EXCEPTION(TForm20Error, ParseForm20RowList(QStringLiteral("1,,2")));
        QCOMPARE(ParseForm20RowList(QStringLiteral(" 1, 47")), (QList<int>{1, 47}));
        // each row once; no row 0; the refusal quotes the item as typed
        QCOMPARE(ParseForm20RowList(QStringLiteral("3,1,3")), (QList<int>{3, 1}));
        QVERIFY_THROWS_EXCEPTION(TForm20Error, ParseForm20RowList(QStringLiteral("0")));
        try {
            ParseForm20RowList(QStringLiteral("1, x2"));
            QFAIL("a row list with a letter was taken");
        } catch (const TForm20Error& e) {
            QVERIFY2(e.Text().startsWith(QStringLiteral("Невірний номер рядка: \" x2\".")), qPrintable(e.Text()));
        }
    }

    // Table 1103 by the instruction: per kind of health point the points holding posts and the
    // occupied rates of doctors, dental posts and middle medical staff; heads are not counted.
    void table1103()
    {
        TForm20Report r(TForm20Table::t1103);
        r.Execute(*m_db, Form20Hospital());
        // row 1, the ФАП (subdivision 3): one point; the nurse 1.25 and the dental practitioner's
        // 0.5 (a dental post of middle staff: dentists and middle staff), the head left out.
        // row 2: no point. row 3, the health point (subdivision 4): one point; the therapist's
        // 0.75 and the head of department's 1 (no speciality: doctors, listed in the protocol).
        const QList<QVariantList> expected = {
            {QStringLiteral("Фельдшерсько-акушерські пункти"), 1, 1, 0.0, 0.5, 1.75},
            {QStringLiteral("Фельдшерські пункти"), 2, 0, 0.0, 0.0, 0.0},
            {QStringLiteral("Здоровпункти"), 3, 1, 1.75, 0.0, 0.0},
        };
        QCOMPARE(Form20Rows(r), expected);
        QCOMPARE(r.Protocol().size(), 1);
        QVERIFY(r.Protocol().first().contains(QStringLiteral("завідувач - лікар")));
        QVERIFY(r.Protocol().first().startsWith(QStringLiteral("Таблиця 1103, рядок 3")));
    }

    // Table 1104: the self-financed posts by staff group; the budget posts stay out.
    void table1104()
    {
        TForm20Report r(TForm20Table::t1104);
        r.Execute(*m_db, Form20Hospital());
        // doctors: posts 5 and 11, 1 + 1 posts, 1 + 1 occupied, 1 + 1 staff workers
        const QList<QVariantList> expected = {
            {QStringLiteral("Лікарі"), 1, 2.0, 2.0, 2},
            {QStringLiteral("Середній медичний персонал"), 2, 0.0, 0.0, 0},
            {QStringLiteral("Молодший медичний персонал"), 3, 0.0, 0.0, 0},
            {QStringLiteral("Інший персонал"), 4, 0.0, 0.0, 0},
        };
        QCOMPARE(Form20Rows(r), expected);
        TForm20Options o = Form20Hospital();
        o.onlyNonZero = true;
        r.Execute(*m_db, o);
        QCOMPARE(r.Result().Rows().size(), 1);
    }

    // Table 1101: one line per institution, each under its own name; without a level one line.
    void table1101()
    {
        TForm20Report r(TForm20Table::t1101);
        TForm20Options o;
        r.Execute(*m_db, o);
        QCOMPARE(Form20Rows(r), (QList<QVariantList>{{QStringLiteral("Кількість фізичних осіб"), 1, 0, 2, 0, 0}}));
        o.levels[f20Institution] = true;
        o.rows = {1, 2};
        r.Execute(*m_db, o);
        QCOMPARE(r.Result().Rows().size(), 5);
        QVERIFY(r.Result().Value(3, QStringLiteral("NAZVA")).toString().endsWith(QStringLiteral("Міська лікарня ім. Мар'яни")));
        QVERIFY(r.Result().Value(4, QStringLiteral("NAZVA")).toString().endsWith(QStringLiteral("Друга лікарня")));
        QCOMPARE(r.Result().Value(3, QStringLiteral("STAVKA_FIZ2")).toInt(), 1);
        QCOMPARE(r.Result().Value(4, QStringLiteral("STAVKA_FIZ2")).toInt(), 1);
    }

    // A report row whose own statement writes is refused before it runs; one that fails stops
    // the run; both name the table and the row, and the result is empty.
    void refusedStatements()
    {
        const struct {
            const char* prim;
            const char* message;
        } cases[] = {
            {"update reg_shtat set stavka = 99 where 1 = 1", "не є одним запитом SELECT"},
            {"select nothing from nowhere where 1 = 1", "не виконано"},
            // a select that would move a sequence: a read-only transaction does not stop it
            {"select gen_id(GEN_REG_LOG_ID, 1000) as g, shtat.* from reg_shtat shtat where 1 = 1", "GEN_ID"},
            {"select next value for GEN_REG_LOG_ID as g, shtat.* from reg_shtat shtat where 1 = 1", "GEN_ID"},
        };
        const auto sequence = [this] {
            db::Transaction tr(*m_db, db::TransactionParams::readOnly());
            tr.start();
            db::Query q(*m_db, tr);
            const qint64 value = q.firstValue(QStringLiteral("select gen_id(GEN_REG_LOG_ID, 0) from rdb$database"))->toLongLong();
            tr.commit();
            return value;
        };
        const qint64 before = sequence();
        for (const auto& c : cases) {
            exec(QStringLiteral("insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva, prim) values (5, 7, 700, 'Перевірка', '%1')")
                     .arg(QString::fromUtf8(c.prim).replace(QLatin1Char('\''), QStringLiteral("''"))));
            TForm20Report r(TForm20Table::t1105);
            try {
                r.Execute(*m_db, TForm20Options());
                QFAIL("the run went on");
            } catch (const TForm20Error& e) {
                QVERIFY2(e.Text().startsWith(QStringLiteral("Таблиця 1105, рядок 7")), qPrintable(e.Text()));
                QVERIFY2(e.Text().contains(QString::fromUtf8(c.message)), qPrintable(e.Text()));
            }
            QCOMPARE(r.Result().Rows().size(), 0);
            exec(QStringLiteral("delete from dic_zvit where dic_zvit_id = 5 and kod_str = 7"));
        }
        QCOMPARE(sequence(), before);
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(*m_db, tr);
        QCOMPARE(q.firstValue(QStringLiteral("select count(*) from reg_shtat where stavka = 99"))->toInt(), 0);
        tr.commit();
    }

    // Table 1100 printed and read back: the header cells, the column titles of the published
    // blank in their order, the row numbers and figures from row 9.
    void printed()
    {
        m_office.init();
        TForm20Report r(TForm20Table::t1100);
        r.Execute(*m_db, Form20Hospital());
        QVERIFY(r.Print(QStringLiteral("Міська лікарня ім. Мар'яни"), 1));
        const test::StoredSheet s = test::readOds(output::lastStoredDocument());
        QCOMPARE(s.text(0, 0), QStringLiteral("Міська лікарня ім. Мар'яни"));
        QVERIFY(s.text(0, 1).startsWith(QStringLiteral("Дата друку: ")));
        QCOMPARE(s.text(0, 2), QStringLiteral("Таблиця 1100. Штати закладу на кінець звітного року"));
        QCOMPARE(s.text(0, 3), r.ConditionText());
        const QStringList titles = {QStringLiteral("Найменування посад"), QStringLiteral("№ рядка"), QStringLiteral("Кількість посад"),
                                    QString(), QStringLiteral("У тому числі в поліклініці (амбулаторії), диспансері, консультації"),
                                    QString(), QStringLiteral("Кількість фізичних осіб основних працівників на зайнятих посадах")};
        const QStringList subtitles = {QString(), QString(), QStringLiteral("штатних"), QStringLiteral("зайнятих"),
                                       QStringLiteral("штатних"), QStringLiteral("зайнятих"), QString()};
        const QStringList numbers = {QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("1"), QStringLiteral("2"),
                                     QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
        for (int c = 0; c < 7; ++c) {
            QCOMPARE(s.text(c, 5), titles[c]);
            QCOMPARE(s.text(c, 6), subtitles[c]);
            QCOMPARE(s.text(c, 7), numbers[c]);
        }
        QCOMPARE(s.text(0, 8), QStringLiteral("Лікарі - всього"));
        QCOMPARE(s.at(1, 8).number, 1.0);
        QCOMPARE(s.at(2, 8).number, 8.0);
        QCOMPARE(s.at(3, 8).number, 7.75);
        QCOMPARE(s.at(5, 8).number, 3.0);
        QCOMPARE(s.at(6, 8).number, 6.0);
        QCOMPARE(s.at(1, 11).number, 93.0);
        m_office.cleanup();
    }

    // The upgrade's section of the form's report rows, run on a database that has none of them,
    // gives every row a new database is created with, column for column; run again it adds
    // nothing, and a table whose rows an office has changed keeps them.
    void upgradeGivesTheCreatedRows()
    {
        const QString ids = QStringLiteral("(1, 2, 3, 4, 5, 6, 39)");
        const QString select = QStringLiteral("select dic_zvit_id, kod_str, nom_str, nazva, u_kod_z, kod_z, u_kod_po, kod_po, "
                                              "u_dic_spec_id, dic_spec_id, u_dic_med_prac_id, dic_med_prac_id, prim "
                                              "from dic_zvit where dic_zvit_id in %1 order by dic_zvit_id, nom_str, kod_str")
                                   .arg(ids);
        const QList<QVariantList> created = test::SelectRows(*m_db, select);
        QVERIFY(created.size() >= 23);

        QFile f(test::sourceDir() + QStringLiteral("/update/update198.sql"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = db::Script::decodeFile(f.readAll());
        const int from = text.indexOf(QStringLiteral("/* ---- Form 20: the report rows"));
        QVERIFY(from > 0);
        const int to = text.indexOf(QStringLiteral("/* ---- "), from + 1);
        const QString section = text.mid(from, to < 0 ? -1 : to - from);
        auto upgrade = [&] {
            db::Transaction tr(*m_db, db::TransactionParams::write());
            db::Script script(*m_db, tr);
            script.setText(section);
            script.execute();
        };

        exec(QStringLiteral("delete from dic_zvit where dic_zvit_id in %1").arg(ids));
        upgrade();
        const QList<QVariantList> upgraded = test::SelectRows(*m_db, select);
        QCOMPARE(upgraded.size(), created.size());
        for (int i = 0; i < created.size(); ++i)
            QVERIFY2(upgraded[i] == created[i], qPrintable(QStringLiteral("row %1: %2 / %3")
                                                               .arg(i)
                                                               .arg(created[i].value(3).toString(), upgraded[i].value(3).toString())));

        exec(QStringLiteral("update dic_zvit set nazva = 'Лікарі (закладу)' where dic_zvit_id = 4 and nom_str = 100"));
        upgrade();
        QCOMPARE(test::SelectRows(*m_db, select).size(), created.size());
        QCOMPARE(test::SelectValue(*m_db, QStringLiteral("select nazva from dic_zvit where dic_zvit_id = 4 and nom_str = 100")).toString(),
                 QStringLiteral("Лікарі (закладу)"));
        exec(QStringLiteral("update dic_zvit set nazva = 'Лікарі' where dic_zvit_id = 4 and nom_str = 100"));
    }

    // The notice of a table names the rows its computation names that the dictionary lacks,
    // joining runs; once an office adds them the notice is gone.
    void missingRowsNotice()
    {
        using reports::TFormRows;
        QCOMPARE(TFormRows::NumberList({2, 27, 48, 112, 113, 114, 120, 121}), QStringLiteral("2, 27, 48, 112–114, 120, 121"));
        const QString n1100 = TFormRows::Form20Notice(*m_db, 1, Form20ReliedRows(TForm20Table::t1100));
        QVERIFY2(n1100.contains(QStringLiteral("немає рядків 2, 27, 48, 74, 77, 78, 84, 88, 91, 92, 109, 110, 112–133,")), qPrintable(n1100));
        QVERIFY2(n1100.contains(QStringLiteral("(є лише рядки 1, 47, 90, 93, 106, 107)")), qPrintable(n1100));
        QVERIFY(TFormRows::Form20Notice(*m_db, 6, Form20ReliedRows(TForm20Table::t1106)).isEmpty());
        QVERIFY(TFormRows::Form20Notice(*m_db, 2, Form20ReliedRows(TForm20Table::t1101)).contains(QStringLiteral("немає рядків 3, 4,")));
        exec(QStringLiteral("insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva) values (2, 3, 300, 'Рядок 3')"));
        exec(QStringLiteral("insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva) values (2, 4, 400, 'Рядок 4')"));
        const QString after = TFormRows::Form20Notice(*m_db, 2, Form20ReliedRows(TForm20Table::t1101));
        exec(QStringLiteral("delete from dic_zvit where dic_zvit_id = 2 and nom_str in (300, 400)"));
        QVERIFY2(after.isEmpty(), qPrintable(after));
        // a table without a single definition says so
        QVERIFY(TFormRows::Form20Notice(*m_db, 999, {1}).contains(QStringLiteral("немає жодного визначення")));
    }
};

VC_TEST_MAIN(TstForm20)
#include "tst_form20.moc"

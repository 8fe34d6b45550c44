// The staff-schedule lists on a small institution: the summary's fund (vacancies at the category
// for vacancies, posts at their worker's category while the attestation holds, kinds of
// employment that count nothing) and the staff-post book's rows (replacement chains, the absent,
// decree leaves, a prolonged category, vacancies in "name in every row", headings' totals).

#include "core/tests/support/TestMain.h"
#include "core/tests/support/RulesFixture.h"
#include "reports/lists/tests/ListsTestFixture.h"
#include "reports/lists/StaffPostBook.h"
#include "reports/lists/SubdivisionSummary.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::lists;

namespace {

const TInstitutionKey kInst{5, 1, 1, 3};
const QDate kDateStafflistrules(2026, 6, 1);

} // namespace

class TstStaffListRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;

    void sql(const QString& s, const QVariantMap& p = {}) { m_f->exec(s, p); }
    void sub(int id, const char* code, const char* name, int separate = 0)
    {
        sql(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, "
                           "nazva, separate) values (5, 1, 1, 3, %1, '%2', :n, %3)")
                .arg(id).arg(QLatin1String(code)).arg(separate),
            {{QStringLiteral("n"), QString::fromUtf8(name)}});
    }
    // staff row: rates all/free/occupied, vacancy category, salaries of no, second, first, highest category
    void row(int id, int sub, const char* name, int type, const char* all, const char* free, const char* occ, int vacCat,
             int s0, int s2, int s1, int sv)
    {
        sql(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                           "prioritet, nazva, dic_med_prac_id, k4_prof, dic_tip_prac_id, stavka, stavka_svob, stavka_zan, "
                           "dic_kateg_id, oklad_shtat, oklad_shtat_2, oklad_shtat_1, oklad_shtat_v, shtat_bud_hoz) values "
                           "(5, 1, 1, 3, %1, %2, %1, :n, %3, 1118, 1, %4, %5, %6, %7, %8, %9, %10, %11, 'бюджет')")
                .arg(id).arg(sub).arg(type).arg(QLatin1String(all), QLatin1String(free), QLatin1String(occ))
                .arg(vacCat).arg(s0).arg(s2).arg(s1).arg(sv),
            {{QStringLiteral("n"), QString::fromUtf8(name)}});
    }
    void worker(int id, const char* surname, const char* name, int state = 0)
    {
        sql(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, prizvische, "
                           "imya, pobatkovi, fio, tab_nom, dic_stan_zapisi_id) values (5, 1, 1, 3, %1, :s, :i, 'Іванівна', "
                           ":s, '%1', %2)")
                .arg(id).arg(state),
            {{QStringLiteral("s"), QString::fromUtf8(surname)}, {QStringLiteral("i"), QString::fromUtf8(name)}});
    }
    void post(int w, int id, int staff, const char* state, int kind, const char* rate, int category, int attest, int replaces)
    {
        sql(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                           "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                           "stan_zapisi, dic_tip_sumis_id, stavka, dic_kateg_id, reg_kadr_attest_id, attest_dic_oblast_id, "
                           "attest_gruppa, attest_territoriy, attest_nom_ustan, attest_reg_kadr_pd_id, v_dic_oblast_id, "
                           "v_gruppa, v_territoriy, v_nom_ustan, reg_kadr_pd_id_v, priyiom_date_on) values "
                           "(5, 1, 1, 3, %1, %2, 5, 1, 1, 3, %3, '%4', %5, %6, %7, %8, 5, 1, 1, 3, %1, %9, '2020-01-01')")
                .arg(w).arg(id).arg(staff).arg(QLatin1String(state)).arg(kind).arg(QLatin1String(rate)).arg(category)
                .arg(attest ? QString::number(attest) : QStringLiteral("null"))
                .arg(replaces ? QStringLiteral("5, 1, 1, 3, %1").arg(replaces) : QStringLiteral("null, null, null, null, null")));
    }
    void attestation(int w, int id, int category, int speciality, const char* kind, const char* order, const char* to)
    {
        sql(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                           "reg_kadr_attest_id, dic_kateg_id, dic_spec_id, nazva_spec, kategoriya_tip, attest_date, "
                           "attest_nakaz_date, termin_date_to) values (5, 1, 1, 3, %1, %2, %3, %4, 'Терапія %2', :k, "
                           "'%5', '%5', %6)")
                .arg(w).arg(id).arg(category).arg(speciality).arg(QLatin1String(order))
                .arg(to ? QStringLiteral("'%1'").arg(QLatin1String(to)) : QStringLiteral("null")),
            {{QStringLiteral("k"), QString::fromUtf8(kind)}});
    }

    TPostBookOptions book() const
    {
        TPostBookOptions o;
        o.institution = kInst;
        o.institutionName = QStringLiteral("Лікарня ім. Кам'янецького");
        o.date = o.workingDate = kDateStafflistrules;
        o.names = o.salary = true;
        return o;
    }
    static const TPostBookRow* named(const QList<TPostBookRow>& rows, const QString& prefix)
    {
        for (const TPostBookRow& r : rows)
            if (r.name.startsWith(prefix))
                return &r;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        m_f = tests::InstitutionFixture();
        sub(1, "001", "Терапевтичне відділення");
        sub(2, "001.001", "Палата інтенсивної терапії");
        sub(3, "002", "Поліклініка");
        // 001: a doctor's row of 3 rates, 1 free (vacancies at the highest category)
        row(10, 1, "Лікар-терапевт", 1, "3", "1", "2", 4, 5000, 5500, 6000, 6500);
        // 001.001: a nurse's row of 2 rates, none free
        row(20, 2, "Сестра медична", 2, "2", "0", "2", 0, 4000, 4200, 4400, 4600);
        // 002: an empty row of 1.5 rates
        row(30, 3, "Лікар-педіатр", 1, "1.5", "1.5", "0", 0, 5000, 0, 0, 0);
        // on row 10: Коваль (highest category, valid), Дем'яненко absent and replaced by Бондар,
        // who is himself replaced by nobody; Гнатюк by combination of posts (counts nothing)
        worker(1, "Коваль", "Мар'яна");
        worker(2, "Дем'яненко", "Олена");
        worker(3, "Бондар", "Ірина");
        worker(4, "Гнатюк", "Ніна");
        attestation(1, 11, 4, 114, "присвоєна", "2023-03-01", "2028-02-28");
        post(1, 101, 10, "1", 0, "1", 4, 11, 0);
        post(2, 102, 10, "3", 0, "1", 0, 0, 0);
        post(3, 103, 10, "1", 0, "1", 3, 0, 2);
        post(4, 104, 10, "1", 3, "0.5", 0, 0, 0);
        sql(QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                           "reg_kadr_vidp_id, dic_vidpustka_vid_id, vidp_date_from, vidp_date_to) values "
                           "(5, 1, 1, 3, 2, 1, 50, '2026-01-10', '2026-12-31')"));
        // on row 20: Ткачук, whose first category ended on the report date, and Левчук with a
        // prolonged second category
        worker(5, "Ткачук", "Зоя");
        worker(6, "Левчук", "Алла");
        attestation(5, 51, 3, 505, "присвоєна", "2021-06-01", "2026-06-01");
        attestation(6, 61, 2, 180, "присвоєна", "2019-04-01", "2024-03-31");
        attestation(6, 62, 2, 180, "подовжена", "2024-04-01", "2029-03-31");
        post(5, 105, 20, "1", 0, "1", 3, 51, 0);
        post(6, 106, 20, "1", 0, "1", 2, 62, 0);
    }
    void cleanupTestCase() { m_f.reset(); }

    void summaryFundsAndLevels()
    {
        TSummaryConditions c;
        c.institution = 3;
        c.region = 5;
        c.group = 1;
        c.territory = 1;
        c.date = kDateStafflistrules;
        const QList<TSummaryRow> rows = BuildSubdivisionSummary(m_f->database(), c);
        QCOMPARE(rows.size(), 4);
        // 001.001: Ткачук's attestation ended on the date (basic 4000), Левчук's post category 2 (4200)
        QCOMPARE(rows[2].prioritet, QStringLiteral("001.001"));
        QCOMPARE(rows[2].fund.toString(), QStringLiteral("8200.00"));
        QCOMPARE(rows[2].middle.toString(), QStringLiteral("2.00"));
        // 001: its own row (1 free × 6500; Коваль 6500 by her post's category, Бондар 6000; the
        // absent and the combination count nothing) and 001.001's
        QCOMPARE(rows[1].fund.toString(), QStringLiteral("27200.00"));
        QCOMPARE(rows[1].rates.toString(), QStringLiteral("5.00"));
        QCOMPARE(rows[1].doctors.toString(), QStringLiteral("3.00"));
        // 002: 1.5 free rates of category 0 at 5000
        QCOMPARE(rows[3].fund.toString(), QStringLiteral("7500.00"));
        // the institution: 001 and 002 only
        QVERIFY(rows[0].IsInstitution());
        QCOMPARE(rows[0].rates.toString(), QStringLiteral("6.50"));
        QCOMPARE(rows[0].fund.toString(), QStringLiteral("34700.00"));
    }

    void bookWorkersAbsencesAndReplacements()
    {
        const QList<TPostBookRow> rows = BuildStaffPostBook(m_f->database(), book());
        QCOMPARE(rows[0].kind, TPostBookRow::Institution);
        QCOMPARE(rows[0].post, QStringLiteral("  ЛПЗ: Лікарня ім. Кам'янецького"));
        QCOMPARE(rows[0].all.toString(), QStringLiteral("6.50"));
        QCOMPARE(rows[1].kind, TPostBookRow::Heading);
        QCOMPARE(rows[1].post, QStringLiteral("    Пiдpоздiл: Терапевтичне відділення"));
        QCOMPARE(rows[1].all.toString(), QStringLiteral("5.00")); // with the ward below it
        // the staff row's first line carries its number and rates; the replaced worker follows her substitute
        QCOMPARE(rows[2].number, 1);
        QCOMPARE(rows[2].post, QStringLiteral("Лікар-терапевт"));
        QStringList order;
        for (int i = 2; i < 5; ++i)
            order << rows[i].name.section(QLatin1Char(' '), 0, 0);
        QCOMPARE(order, (QStringList{"Бондар", "Дем'яненко", "Коваль"}));
        QVERIFY(!named(rows, QStringLiteral("Гнатюк"))); // a kind of employment that counts nothing
        QVERIFY(rows[2].name.contains(QStringLiteral("(тимч. на час відс. осн. прац.(Дем'яненко")));
        QCOMPARE(rows[3].rate.toString(), QStringLiteral("0.00"));
        QVERIFY2(rows[3].name.endsWith(QStringLiteral("(декр. з 10.01.2026 по 31.12.2026)")), qPrintable(rows[3].name));
        const TPostBookRow* koval = named(rows, QStringLiteral("Коваль"));
        QVERIFY(koval);
        QCOMPARE(koval->category, QStringLiteral("Вища"));
        QCOMPARE(koval->salary.toString(), QStringLiteral("6500.00"));
        QCOMPARE(koval->number, 0); // a further line of the same staff row
        // a category ending on the report date still holds in the book; a prolonged one shows the
        // speciality and the date of the assignment
        const TPostBookRow* tkachuk = named(rows, QStringLiteral("Ткачук"));
        QVERIFY(tkachuk);
        QCOMPARE(tkachuk->category, QStringLiteral("І кат."));
        QCOMPARE(tkachuk->salary.toString(), QStringLiteral("4400.00"));
        const TPostBookRow* levchuk = named(rows, QStringLiteral("Левчук"));
        QVERIFY(levchuk);
        QCOMPARE(levchuk->category, QStringLiteral("ІІ кат."));
        QCOMPARE(levchuk->speciality, QStringLiteral("Терапія 61"));
        QCOMPARE(levchuk->categoryDate, QDate(2019, 4, 1));
        // the heading of the ward, and the empty row of the polyclinic
        const TPostBookRow& last = rows.last();
        QCOMPARE(last.kind, TPostBookRow::StaffRow);
        QCOMPARE(last.all.toString(), QStringLiteral("1.50"));
    }

    void bookWithNotesAndEveryRowNamed()
    {
        TPostBookOptions o = book();
        o.notes = true;
        o.allNames = true;
        const QList<TPostBookRow> rows = BuildStaffPostBook(m_f->database(), o);
        // no headings; the institution numbered 1 and the first post 2
        for (const TPostBookRow& r : rows)
            QVERIFY(r.kind != TPostBookRow::Heading);
        QCOMPARE(rows[0].number, 1);
        QCOMPARE(rows[0].separateName, QStringLiteral("  ЛПЗ: Лікарня ім. Кам'янецького"));
        QCOMPARE(rows[1].number, 2);
        QCOMPARE(rows[1].name, QStringLiteral("Бондар Ірина Іванівна"));
        QVERIFY(rows[1].note.startsWith(QStringLiteral("тимч. на час відс. осн. прац.(Дем'яненко")));
        // the free rate of the doctor's row after its last line, with that line's number
        int vacancy = -1;
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].kind == TPostBookRow::Vacancy && rows[i].post == QStringLiteral("Лікар-терапевт"))
                vacancy = i;
        QVERIFY(vacancy > 0);
        QCOMPARE(rows[vacancy].rate.toString(), QStringLiteral("1.00"));
        QCOMPARE(rows[vacancy].number, rows[vacancy - 1].number);
        // the polyclinic's empty row is a vacancy itself
        QCOMPARE(rows.last().kind, TPostBookRow::Vacancy);
        QCOMPARE(rows.last().rate.toString(), QStringLiteral("1.50"));
        QCOMPARE(rows.last().subdivisionName, QStringLiteral("Поліклініка"));
    }

    void bookOfOneBranch()
    {
        TPostBookOptions o = book();
        o.subdivision = 1;
        o.prioritet = QStringLiteral("001");
        const QList<TPostBookRow> rows = BuildStaffPostBook(m_f->database(), o);
        QCOMPARE(rows[0].kind, TPostBookRow::Heading); // no institution row
        QCOMPARE(rows[0].all.toString(), QStringLiteral("5.00"));
        for (const TPostBookRow& r : rows)
            QVERIFY(r.post != QStringLiteral("Лікар-педіатр"));
    }
};

VC_TEST_GUILESS_MAIN(TstStaffListRules)
#include "tst_stafflistrules.moc"

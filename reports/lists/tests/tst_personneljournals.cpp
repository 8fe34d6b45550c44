// The hiring and dismissal journals: the post each line names is the record that begins on the
// hiring date (ends on the dismissal date); without one, the worker's current (last ended) post
// with a note saying so; a worker without a date names no post.

#include "core/tests/support/RulesFixture.h"
#include "reports/lists/tests/ListsTestFixture.h"
#include "core/tests/support/TestMain.h"
#include "reports/lists/InternalLists.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::lists;

namespace {

// The journal's line of the worker named `fio`, its shown columns; empty when there is none.
QStringList lineOf(const reports::TReportTable& t, const QString& fio)
{
    for (int r = 0; r < t.rows.size(); ++r)
        if (t.Value(r, QStringLiteral("fio")).toString() == fio) {
            QStringList out;
            for (const char* f : {"TAB_NOM", "NAZVA_PODR", "NAZVA_POS_SHTAT", "prim"})
                out << t.Value(r, QLatin1String(f)).toString();
            return out;
        }
    return {};
}

} // namespace

class TstPersonnelJournals : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;

    void sql(const QString& s, const QVariantMap& p = {}) { m_f->exec(s, p); }
    void worker(int id, const char* surname, int state, const char* hired, const char* left)
    {
        const auto date = [](const char* d) { return d ? QStringLiteral("'%1'").arg(QLatin1String(d)) : QStringLiteral("null"); };
        sql(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, prizvische, "
                           "imya, pobatkovi, fio, tab_nom, dic_stan_zapisi_id, dic_med_prac_id2, prin_date, zviln_data) values "
                           "(5, 1, 1, 3, %1, :s, 'Олена', 'Іванівна', :fio, '%1', %2, 1, %3, %4)")
                .arg(id)
                .arg(state)
                .arg(date(hired), date(left)),
            {{QStringLiteral("s"), QString::fromUtf8(surname)},
             {QStringLiteral("fio"), QString::fromUtf8(surname) + QStringLiteral(" Олена Іванівна")}});
    }
    // a main post record of the worker on staff row 10, with the names it keeps
    void post(int w, int id, const char* name, const char* on, const char* off, char state)
    {
        sql(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                           "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                           "stan_zapisi, dic_tip_sumis_id, stavka, noviy, priyiom_date_on, priyiom_date_off, nazva_podr, "
                           "nazva_pos_shtat, tab_nom) values (5, 1, 1, 3, %1, %2, 5, 1, 1, 3, 10, '%3', 0, 1, 'так', '%4', "
                           "%5, 'Терапевтичне відділення', :n, '%1')")
                .arg(w)
                .arg(id)
                .arg(QLatin1Char(state))
                .arg(QLatin1String(on), off ? QStringLiteral("'%1'").arg(QLatin1String(off)) : QStringLiteral("null")),
            {{QStringLiteral("n"), QString::fromUtf8(name)}});
    }
    // the journal of the institution's hiring or dismissals, of every category and date
    reports::TReportTable journal(bool hiring) const
    {
        TJournalOptions o;
        o.conditions = tests::InstitutionConditions();
        return hiring ? BuildHiringJournal(m_f->database(), o) : BuildDismissalJournal(m_f->database(), o);
    }

private slots:
    void initTestCase()
    {
        m_f = tests::InstitutionFixture();
        sql(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, "
                           "nazva) values (5, 1, 1, 3, 1, '001', 'Терапевтичне відділення')"));
        sql(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                           "nazva, dic_med_prac_id, stavka, shtat_bud_hoz) values (5, 1, 1, 3, 10, 1, 'Лікар-терапевт', 1, 5, "
                           "'бюджет')"));
        // 1: hired onto the post that begins that day, moved later
        worker(1, "Коваль", 0, "2025-02-01", nullptr);
        post(1, 11, "Лікар-терапевт", "2025-02-01", "2025-05-31", '2');
        post(1, 12, "Завідувач відділення", "2025-06-01", nullptr, '1');
        // 2: no record begins on the hiring date: the current post
        worker(2, "Бондар", 0, "2025-03-01", nullptr);
        post(2, 21, "Медична сестра", "2025-04-01", nullptr, '1');
        // 3: dismissed on the day the post ended
        worker(3, "Гнатюк", 9, "2024-01-10", "2025-05-31");
        post(3, 31, "Лікар-хірург", "2024-01-10", "2025-05-31", '2');
        // 4: dismissed; the post ended another day: the last ended post
        worker(4, "Ткачук", 9, "2024-02-01", "2025-07-15");
        post(4, 41, "Лікар-педіатр", "2024-02-01", "2025-06-30", '2');
        // 5: no hiring date: no post named
        worker(5, "Дем'яненко", 0, nullptr, nullptr);
        post(5, 51, "Санітар", "2025-01-01", nullptr, '1');
    }
    void cleanupTestCase() { m_f.reset(); }

    void hiringNamesThePostOfTheDay()
    {
        const reports::TReportTable t = journal(true);
        QCOMPARE(lineOf(t, QStringLiteral("Коваль Олена Іванівна")),
                 (QStringList{"1", "Терапевтичне відділення", "Лікар-терапевт", ""}));
        QCOMPARE(lineOf(t, QStringLiteral("Бондар Олена Іванівна")),
                 (QStringList{"2", "Терапевтичне відділення", "Медична сестра", "поточна посада"}));
        QCOMPARE(lineOf(t, QStringLiteral("Дем'яненко Олена Іванівна")), (QStringList{" ", " ", " ", ""}));
    }

    void dismissalNamesThePostThatEnded()
    {
        const reports::TReportTable t = journal(false);
        QCOMPARE(lineOf(t, QStringLiteral("Гнатюк Олена Іванівна")),
                 (QStringList{"3", "Терапевтичне відділення", "Лікар-хірург", ""}));
        QCOMPARE(lineOf(t, QStringLiteral("Ткачук Олена Іванівна")),
                 (QStringList{"4", "Терапевтичне відділення", "Лікар-педіатр", "остання діюча посада"}));
        QVERIFY(lineOf(t, QStringLiteral("Коваль Олена Іванівна")).isEmpty()); // not dismissed
    }
};

VC_TEST_GUILESS_MAIN(TstPersonnelJournals)
#include "tst_personneljournals.moc"

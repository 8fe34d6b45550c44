// Forms 46 and 40 of the sanitary service (2013) through the program: a main administration of
// the service added to the demo region with known posts and doctors, opened by the main menu's
// commands for it as the current institution. Form 46 table 1 and Form 40 table 8 built in their
// windows equal the figures counted by hand from the forms' rules; the doctor on a post without
// a speciality is listed in the protocol.

#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/db/Database.h"
#include "core/state/RegisterState.h"
#include "reports/ui/Form4640Window.h"
#include "shell/tests/WindowFit.h"
#include "shell/widgets/DateEdit.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace vc;

class TstForm4640E2E : public QObject {
    Q_OBJECT
    std::unique_ptr<apptest::TDemoHome> m_home;
    std::unique_ptr<apptest::TTestProgram> m_program;
    TInstitutionKey m_key;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    void exec(const QString& sql, const QVariantMap& p = {}) { apptest::Exec(database(), sql, p); }
    QVariantMap key() const
    {
        return {{QStringLiteral("r"), m_key.Region}, {QStringLiteral("g"), m_key.Group},
                {QStringLiteral("t"), m_key.Territory}, {QStringLiteral("u"), m_key.Institution}};
    }
    void post(int id, int sub, int staffType, const char* source, double rates, double occupied, int persons,
              const char* speciality)
    {
        QVariantMap p = key();
        p.insert(QStringLiteral("id"), id);
        p.insert(QStringLiteral("sub"), sub);
        p.insert(QStringLiteral("mp"), staffType);
        p.insert(QStringLiteral("src"), QString::fromUtf8(source));
        p.insert(QStringLiteral("st"), rates);
        p.insert(QStringLiteral("zan"), occupied);
        p.insert(QStringLiteral("fiz"), persons);
        exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                            "dic_podrazd_id, nazva, dic_med_prac_id, k4_prof, k4_prof_z, dic_spec_id, dic_spec_id_z, "
                            "shtat_bud_hoz, stavka, stavka_zan, stavka_zan_dek, stavka_fiz) values (:r, :g, :t, :u, :id, "
                            ":sub, 'Посада', :mp, 1118, 1118, %1, %1, :src, :st, :zan, 0, :fiz)")
                 .arg(QLatin1String(speciality)),
             p);
    }
    void doctor(int id, int onPost, int category, const char* to)
    {
        QVariantMap p = key();
        p.insert(QStringLiteral("id"), id);
        QVariantMap pd = p;
        pd.insert(QStringLiteral("tab"), QStringLiteral("С%1").arg(id));
        exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "prizvische, fio, tab_nom, dic_stan_zapisi_id, dic_med_prac_id2, reg_kadr_rabota_id) values "
                            "(:r, :g, :t, :u, :id, 'Гаврилюк', 'Гаврилюк Мар''яна', :tab, 0, 1, :id)"),
             pd);
        QVariantMap post = p;
        post.insert(QStringLiteral("post"), onPost);
        exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                            "stan_zapisi, dic_tip_sumis_id, stavka, noviy, nepolniy, priyiom_date_on) values "
                            "(:r, :g, :t, :u, :id, :id, :r, :g, :t, :u, :post, '1', 0, 1, 'так', '-', '2020-01-01')"),
             post);
        if (category > 0) {
            p.insert(QStringLiteral("cat"), category);
            p.insert(QStringLiteral("to"), QDate::fromString(QString::fromLatin1(to), Qt::ISODate));
            exec(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                "reg_kadr_attest_id, dic_kateg_id, dic_spec_id, attest_date, attest_nakaz_date, termin_date_to) "
                                "values (:r, :g, :t, :u, :id, :id, :cat, 4, '2021-01-01', '2021-01-01', :to)"),
                 p);
        }
    }

    // Opens the form of `action` for the institution, builds it and runs `check` on the window.
    void run(const QString& action, const QDate& date, const std::function<void(reports::TForm4640Window*)>& check)
    {
        TRegisterState::instance().CurrentInstitution = m_key;
        m_program->ClearMessages();
        const bool ran = m_program->RunMenuCommand(action, [&](QWidget* w) {
            auto* window = qobject_cast<reports::TForm4640Window*>(w);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QStringList faults = test::WindowFitFaults(window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            if (date.isValid())
                apptest::Find<TDateEdit>(window, QStringLiteral("DateEdit1"))->setDate(date);
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("bOk")), Qt::LeftButton);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            check(window);
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
    }

    // The grid's line of form line `line` as "figures".
    static QString line(reports::TForm4640Window* w, int line)
    {
        QTableWidget* g = w->Grid();
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 1)->text() == QString::number(line)) {
                QStringList cells;
                for (int c = 2; c < g->columnCount(); ++c)
                    cells << g->item(r, c)->text();
                return cells.join(u' ');
            }
        return QString();
    }

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<apptest::TDemoHome>();
        m_program = std::make_unique<apptest::TTestProgram>(*m_home);
        QVERIFY2(m_program->Start(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        // a main administration of the service in the territory of a demo institution
        const QList<QVariantList> inst = apptest::Rows(
            database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, max(nom_ustan) + 1 from reg_ustan "
                                       "group by 1, 2, 3 order by 1, 2, 3"));
        QCOMPARE(inst.size(), 1);
        m_key = {inst[0][0].toInt(), inst[0][1].toInt(), inst[0][2].toInt(), inst[0][3].toInt()};
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva, "
                            "dic_tip_zakladu_id) values (:r, :g, :t, :u, 'ГУ ДСЕС', 'Головне управління Держсанепідслужби', 226)"),
             key());
        exec(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, "
                            "prioritet, nazva, st_pol) values (:r, :g, :t, :u, 1, '001', 'Відділ гігієни', '0')"),
             key());
        post(1, 1, 1, "бюджет", 4, 3, 3, "4");             // doctors
        post(2, 1, 1, "госпрозрахунок", 1.5, 1, 1, "null"); // doctors, no speciality
        post(3, 1, 2, "бюджет", 2.25, 2, 2, "4");          // middle staff
        doctor(1, 1, 4, "2099-01-01");
        doctor(2, 1, 3, "2026-06-01");
        doctor(3, 1, 2, "2026-05-31");
        doctor(4, 2, 4, "2099-01-01");
    }
    void cleanupTestCase()
    {
        m_program.reset();
        m_home.reset();
    }

    // Budget: rates, occupied, persons; self-financed: rates, occupied, persons.
    void form46Table1()
    {
        run(QStringLiteral("actF46_2013_t1"), {}, [&](reports::TForm4640Window* w) {
            QCOMPARE(line(w, 1), QLocale().toString(6.25, 'f', 2) + u' ' + QLocale().toString(5.0, 'f', 2) + QStringLiteral(" 5 ") +
                                     QLocale().toString(1.5, 'f', 2) + u' ' + QLocale().toString(1.0, 'f', 2) + QStringLiteral(" 1"));
            QCOMPARE(line(w, 2), QLocale().toString(4.0, 'f', 2) + u' ' + QLocale().toString(3.0, 'f', 2) + QStringLiteral(" 3 ") +
                                     QLocale().toString(1.5, 'f', 2) + u' ' + QLocale().toString(1.0, 'f', 2) + QStringLiteral(" 1"));
            QCOMPARE(line(w, 3), QLocale().toString(2.25, 'f', 2) + u' ' + QLocale().toString(2.0, 'f', 2) + QStringLiteral(" 2 ") +
                                     QLocale().toString(0.0, 'f', 2) + u' ' + QLocale().toString(0.0, 'f', 2) + QStringLiteral(" 0"));
            // totals by subdivision without chosen lines: the user is asked for them first
            m_program->ClearMessages();
            w->Level(4)->setChecked(true);
            QVERIFY(!w->Build());
            QCOMPARE(m_program->Messages().size(), 1);
            QCOMPARE(m_program->Messages()[0].text, QStringLiteral("Треба вибрати хоча б один рядок!"));
            w->RowList()->setText(QStringLiteral("2, 3"));
            QVERIFY(w->Build());
            QCOMPARE(w->Result().table.rows.size(), 8); // per line: the heading block and the department
        });
    }

    // On 1 June 2026: four doctors, of whom doctor 1 (highest) and doctor 2 (first, ending on
    // the date) hold a category; doctor 3's ended the day before; doctor 4 sits on a post
    // without a speciality and goes to the protocol.
    void form40Table8()
    {
        run(QStringLiteral("actF40_2013_t8"), QDate(2026, 6, 1), [&](reports::TForm4640Window* w) {
            QCOMPARE(line(w, 1), QStringLiteral("4 0 2 0 1 0 1 0 0 0 0 0"));
            QCOMPARE(w->Protocol()->rowCount(), 1);
            QCOMPARE(w->Protocol()->item(0, 0)->text(), QStringLiteral("С4"));
        });
    }
};

VC_TEST_MAIN(TstForm4640E2E)
#include "tst_form4640_e2e.moc"

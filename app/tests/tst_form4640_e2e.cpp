// Forms 46 and 40 of the sanitary service (2013) through the program: a main administration of
// the service added to the demo region with known posts and doctors, opened by the main menu's
// commands for it as the current institution. Form 46 table 1 and Form 40 table 8 built in the
// report settings window equal the figures counted by hand from the forms' rules; the doctor on a
// post without a speciality is listed in the protocol; the explanation of a line lists the posts
// and the persons the line counts.

#include "core/tests/support/TestMain.h"
#include "app/tests/support/PrintedPages.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StoredDocument.h"
#include "app/tests/FittingWindow.h"
#include "app/tests/support/WindowActions.h"
#include "core/db/Database.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "reports/ui/ReportSettingsForm.h"
#include "shell/tests/WindowFit.h"
#include "shell/widgets/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QScopeGuard>
#include <QTest>

using namespace vc;

namespace {
const char* const kLongName = "Головне управління Держсанепідслужби у Вінницькій області (лабораторний центр з гігієни праці "
                              "та профпатології)";
} // namespace

class TstForm4640E2E : public apptest::TOfficeProgramTest {
    Q_OBJECT
    TInstitutionKey m_key;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    void exec(const QString& sql, const QVariantMap& p = {}) { apptest::Exec(database(), sql, p); }
    QVariantMap key() const
    {
        return apptest::InstitutionKeyParams(m_key);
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
    void run(const QString& action, const QDate& date, const std::function<void(reports::TZvitTuning*)>& check)
    {
        TRegisterState::instance().CurrentInstitution = m_key;
        m_program->ClearMessages();
        const bool ran = apptest::RunFittingWindow<reports::TZvitTuning>(*m_program, action, [&](reports::TZvitTuning* window) {
            if (date.isValid())
                apptest::Find<TDateEdit>(window, QStringLiteral("DateEdit1"))->setDate(date);
            QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("bOk")), Qt::LeftButton);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            check(window);
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
    }

    // "Друк звіту" of the built form in either office suite (1: the ODF one, 2: the other): each
    // time a new document is stored, without an error; `check` gets the suite, the document and
    // its first sheet.
    void printInEitherSuite(reports::TZvitTuning* w,
                            const std::function<void(int suite, const QString& stored, const test::StoredSheet& sheet)>& check)
    {
        for (const int suite : {1, 2}) {
            const QString stored = apptest::StoredByPrinting(
                suite, [&] { QTest::mouseClick(apptest::Find<QPushButton>(w, QStringLiteral("BitBtn15")), Qt::LeftButton); });
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            QVERIFY(!stored.isEmpty());
            check(suite, stored, suite == 1 ? test::readOds(stored) : test::readXlsx(stored));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The result's line of form line `line` as "figures" (rates with two decimals).
    static QString line(reports::TZvitTuning* w, int line)
    {
        const reports::TReportTable& t = w->Result();
        for (const QVariantList& r : t.rows)
            if (r.value(1).toString() == QString::number(line)) {
                QStringList cells;
                for (int c = 2; c < t.fields.size(); ++c)
                    cells << (t.fields[c].kind == reports::TFieldKind::Float ? QLocale().toString(r.value(c).toDouble(), 'f', 2)
                                                                             : QString::number(r.value(c).toInt()));
                return cells.join(u' ');
            }
        return QString();
    }
    // The result's row of form line `line`; -1 for none.
    static int rowOf(reports::TZvitTuning* w, int line)
    {
        const reports::TReportTable& t = w->Result();
        for (int i = 0; i < t.rows.size(); ++i)
            if (t.rows[i].value(1).toString() == QString::number(line))
                return i;
        return -1;
    }
    // The sum of a numeric column of an explanation grid's table.
    static double sum(const reports::TReportTable& t, const char* field)
    {
        double s = 0;
        const int f = t.FieldIndex(QString::fromLatin1(field));
        for (const QVariantList& r : t.rows)
            s += r.value(f).toDouble();
        return s;
    }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram());
        // a main administration of the service in the territory of a demo institution
        QVERIFY(apptest::InstitutionOf(database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, max(nom_ustan) + 1 from reg_ustan "
                                       "group by 1, 2, 3 order by 1, 2, 3"), m_key));
        // its full name as long as such names are, wider than the table it heads
        QVariantMap named = key();
        named.insert(QStringLiteral("name"), QString::fromUtf8(kLongName));
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva, "
                            "dic_tip_zakladu_id) values (:r, :g, :t, :u, 'ГУ ДСЕС', :name, 226)"),
             named);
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

    // Budget: rates, occupied, persons; self-financed: rates, occupied, persons. Line 1 is
    // explained by its three posts: 4 + 2.25 budget and 1.5 self-financed rates.
    void form46Table1()
    {
        run(QStringLiteral("actF46_2013_t1"), {}, [&](reports::TZvitTuning* w) {
            QCOMPARE(line(w, 1), QLocale().toString(6.25, 'f', 2) + u' ' + QLocale().toString(5.0, 'f', 2) + QStringLiteral(" 5 ") +
                                     QLocale().toString(1.5, 'f', 2) + u' ' + QLocale().toString(1.0, 'f', 2) + QStringLiteral(" 1"));
            QCOMPARE(line(w, 2), QLocale().toString(4.0, 'f', 2) + u' ' + QLocale().toString(3.0, 'f', 2) + QStringLiteral(" 3 ") +
                                     QLocale().toString(1.5, 'f', 2) + u' ' + QLocale().toString(1.0, 'f', 2) + QStringLiteral(" 1"));
            QCOMPARE(line(w, 3), QLocale().toString(2.25, 'f', 2) + u' ' + QLocale().toString(2.0, 'f', 2) + QStringLiteral(" 2 ") +
                                     QLocale().toString(0.0, 'f', 2) + u' ' + QLocale().toString(0.0, 'f', 2) + QStringLiteral(" 0"));
            // the explanation of line 1: its posts' rates and persons are the line's figures
            auto* explain = apptest::Find<QCheckBox>(w, QStringLiteral("CheckBox1"));
            QVERIFY(explain->isVisible());
            explain->setChecked(true);
            w->ResultGrid()->setCurrentCell(rowOf(w, 1), 0);
            QVERIFY(w->PostsGrid()->isVisible());
            QCOMPARE(w->PostsGrid()->rowCount(), 3);
            QCOMPARE(sum(w->Explained().posts, "STAVKA"), 7.75);
            QCOMPARE(sum(w->Explained().posts, "STAVKA_FIZ"), 6.0);
            QVERIFY(w->Explained().rowBound);
            // totals by subdivision need chosen lines: without them the box is off, and a run
            // that asks them anyway is told to choose the lines first
            w->Pages()->setCurrentIndex(0);
            auto* rows = apptest::Find<QLineEdit>(w, QStringLiteral("DBEdit3"));
            rows->clear();
            QVERIFY(!w->LevelBox(reports::tlSubdivision)->isEnabled());
            m_program->ClearMessages();
            w->LevelBox(reports::tlSubdivision)->setChecked(true);
            QVERIFY(!w->Form());
            QCOMPARE(m_program->Messages().size(), 1);
            QCOMPARE(m_program->Messages()[0].text, QStringLiteral("Треба вибрати хоча б один рядок!"));
            rows->setText(QStringLiteral("2, 3"));
            w->LevelBox(reports::tlSubdivision)->setChecked(true);
            QVERIFY(w->Form());
            QCOMPARE(w->Result().rows.size(), 8); // per line: the heading block and the department
        });
    }

    // On 1 June 2026: four doctors, of whom doctor 1 (highest) and doctor 2 (first, ending on
    // the date) hold a category; doctor 3's ended the day before; doctor 4 sits on a post
    // without a speciality and goes to the protocol. Line 1 is explained by the four doctors.
    // Form 20 table 1100 counts the budget posts only and shows "бюджет", fixed, in the financing
    // box; opened and cancelled, it leaves the box as the user had it: Form 46 table 1 opened next
    // shows it empty and counts both sources. A care level chosen in the partial-rates list,
    // which shows that condition, narrows no form that does not show it.
    void financingOfTable1100StaysItsOwn()
    {
        const QString all = QLocale().toString(6.25, 'f', 2) + u' ' + QLocale().toString(5.0, 'f', 2) + QStringLiteral(" 5 ") +
                            QLocale().toString(1.5, 'f', 2) + u' ' + QLocale().toString(1.0, 'f', 2) + QStringLiteral(" 1");
        const auto openAndCancel = [&](const QString& action, const std::function<void(reports::TZvitTuning*)>& before) {
            TRegisterState::instance().CurrentInstitution = m_key;
            m_program->ClearMessages();
            const bool ran = m_program->RunMenuCommand(action, [&](QWidget* w) {
                auto* window = qobject_cast<reports::TZvitTuning*>(w);
                QVERIFY(window);
                QVERIFY(QTest::qWaitForWindowExposed(window));
                before(window);
                QTest::mouseClick(apptest::Find<QPushButton>(window, QStringLiteral("bCancel")), Qt::LeftButton);
            });
            QVERIFY2(ran, qPrintable(m_program->LastFailure()));
        };
        openAndCancel(QStringLiteral("N2011001z"), [](reports::TZvitTuning* w) {
            auto* financing = apptest::Find<QComboBox>(w, QStringLiteral("RxDBCB_Shtat"));
            QCOMPARE(financing->currentText(), QStringLiteral("бюджет"));
            QVERIFY(!financing->isEnabled());
        });
        run(QStringLiteral("actF46_2013_t1"), {}, [&](reports::TZvitTuning* w) {
            auto* financing = apptest::Find<QComboBox>(w, QStringLiteral("RxDBCB_Shtat"));
            QVERIFY(!financing->isHidden() && financing->isEnabled()); // on the conditions page
            QCOMPARE(financing->currentText(), QString());
            QCOMPARE(line(w, 1), all);
        });
        openAndCancel(QStringLiteral("actEmployeesAtPartialRates"), [](reports::TZvitTuning* w) {
            auto* level = apptest::Find<QComboBox>(w, QStringLiteral("bMedLevel"));
            QVERIFY(level->isVisible());
            level->setCurrentIndex(level->findText(QStringLiteral("Вторинний")));
            QCOMPARE(level->currentText(), QStringLiteral("Вторинний"));
        });
        run(QStringLiteral("actF46_2013_t1"), {}, [&](reports::TZvitTuning* w) {
            QVERIFY(apptest::Find<QComboBox>(w, QStringLiteral("bMedLevel"))->isHidden());
            QCOMPARE(line(w, 1), all);
        });
    }

    void form40Table8()
    {
        run(QStringLiteral("actF40_2013_t8"), QDate(2026, 6, 1), [&](reports::TZvitTuning* w) {
            QCOMPARE(line(w, 1), QStringLiteral("4 0 2 0 1 0 1 0 0 0 0 0"));
            QCOMPARE(w->Protocol().rows.size(), 1);
            QCOMPARE(w->Protocol().rows[0].value(0).toString(), QStringLiteral("С4"));
            auto* explain = apptest::Find<QCheckBox>(w, QStringLiteral("CheckBox1"));
            explain->setChecked(true);
            w->ResultGrid()->setCurrentCell(rowOf(w, 1), 2);
            QCOMPARE(w->PersonsGrid()->rowCount(), 4);
            // "Друк звіту" in either suite: one portrait page across, its columns within the page
            // (17 cm inside the margins), the institution's whole name over the whole table,
            // wrapped, not run past the page's edge
            printInEitherSuite(w, [&](int suite, const QString& stored, const test::StoredSheet& sheet) {
                QCOMPARE(sheet.text(0, 0), QString::fromUtf8(kLongName));
                QVERIFY2(sheet.hasMerge(QStringLiteral("A1:N1")), qPrintable(sheet.merges.join(u' ')));
                QVERIFY(sheet.at(0, 0).wrap);
                QCOMPARE(sheet.text(0, 4), QStringLiteral("Таблиця 8. Атестація лікарів-спеціалістів"));
                QCOMPARE(sheet.pagesWide, 1);
                QVERIFY(!sheet.landscape);
                if (suite == 2) {
                    // the total line's name wraps in column A: its row as tall as its lines, since
                    // a workbook is shown with the heights it is stored with (the one line's height
                    // of the row of column numbers above cut the name to its first line)
                    QCOMPARE(sheet.text(0, 9), QStringLiteral("Лікарі-спеціалісти - всього"));
                    QVERIFY(sheet.at(0, 9).wrap);
                    QVERIFY2(sheet.rowHeights.value(9) >= 1.5 * sheet.rowHeights.value(8),
                             qPrintable(QStringLiteral("%1 pt under %2 pt").arg(sheet.rowHeights.value(9)).arg(sheet.rowHeights.value(8))));
                }
                if (suite == 1) {
                    double width = 0;
                    for (int c = 0; c < 14; ++c)
                        width += sheet.colWidths.value(c);
                    QVERIFY2(width <= 17.0, qPrintable(QString::number(width)));
                }
                // on paper: the blank's headings in whole words, no header over the form (the
                // sheet's name "Звіт") and the page numbered in Ukrainian at its foot
                const apptest::TPrintedPages paper = apptest::PrintedPagesOf(stored);
                QVERIFY2(paper.failure.isEmpty(), qPrintable(paper.failure));
                QCOMPARE(paper.pages.size(), 1);
                QVERIFY(!paper.landscape(0));
                const QStringList words = paper.all().simplified().split(u' ');
                const QString where = QStringLiteral("suite %1: %2").arg(suite).arg(words.join(u' '));
                QVERIFY2(words.count(QStringLiteral("Звіт")) == 1, qPrintable(where)); // the title's own word only
                QVERIFY2(words.contains(QStringLiteral("Сторінка")), qPrintable(where));
                QVERIFY2(!words.contains(QStringLiteral("Page")), qPrintable(where));
                for (const QString& word : QStringList{QStringLiteral("З"), QStringLiteral("них"), QStringLiteral("мають"),
                                                       QStringLiteral("кваліфікаційну"), QStringLiteral("категорію"),
                                                       QStringLiteral("Всього"), QStringLiteral("лікарів"), QStringLiteral("рядка"),
                                                       QStringLiteral("Спеціальність")})
                    QVERIFY2(words.contains(word), qPrintable(QStringLiteral("\"%1\" broken, %2").arg(word, where)));
            });
        });
    }

    // An office's own edition of a form's template laid across the page, put in the work
    // folder's "Dot" (which then stands for the program's): the print keeps the template's
    // landscape page in either suite, the Calc branch too.
    void printKeepsTheTemplatesOrientation()
    {
        const QDir own(QDir(m_home->path()).filePath(QStringLiteral("Dot")));
        const QDir shipped(test::sourceDir() + QStringLiteral("/Dot"));
        QVERIFY(QDir().mkpath(own.path()));
        const auto cleanup = qScopeGuard([&] { QDir(own).removeRecursively(); });
        for (const QString& f : shipped.entryList(QDir::Files))
            QVERIFY(QFile::copy(shipped.filePath(f), own.filePath(f)));
        const QString name = QStringLiteral("f40_2013_t8.fods");
        QFile file(own.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        text.replace(QStringLiteral("</office:automatic-styles>"),
                     QStringLiteral("<style:style style:name=\"across\" style:family=\"table\" style:master-page-name=\"Across\">"
                                    "<style:table-properties table:display=\"true\"/></style:style>"
                                    "<style:page-layout style:name=\"wide\"><style:page-layout-properties fo:page-width=\"29.7cm\" "
                                    "fo:page-height=\"21cm\" style:print-orientation=\"landscape\"/></style:page-layout>"
                                    "</office:automatic-styles><office:master-styles><style:master-page style:name=\"Across\" "
                                    "style:page-layout-name=\"wide\"/></office:master-styles>"));
        text.replace(QStringLiteral("<table:table table:name=\"Звіт\">"),
                     QStringLiteral("<table:table table:name=\"Звіт\" table:style-name=\"across\">"));
        QVERIFY(text.contains(QStringLiteral("master-page-name=\"Across\"")) && text.contains(QStringLiteral("style-name=\"across\"")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        run(QStringLiteral("actF40_2013_t8"), QDate(2026, 6, 1), [&](reports::TZvitTuning* w) {
            printInEitherSuite(w, [&](int suite, const QString& stored, const test::StoredSheet& sheet) {
                QCOMPARE(sheet.text(0, 4), QStringLiteral("Таблиця 8. Атестація лікарів-спеціалістів"));
                const apptest::TPrintedPages paper = apptest::PrintedPagesOf(stored);
                QVERIFY2(paper.failure.isEmpty(), qPrintable(paper.failure));
                QCOMPARE(paper.pages.size(), 1);
                QVERIFY2(paper.landscape(0), qPrintable(QStringLiteral("suite %1").arg(suite)));
            });
        });
    }
};

VC_TEST_RUNNER(TstForm4640E2E, test::RunOnLaptopScreen)
#include "tst_form4640_e2e.moc"

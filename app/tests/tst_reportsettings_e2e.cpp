// The report settings window "Настройка звіту" from the program's start-up on the demo database:
// the employees at partial rates from the main menu with the institutions marked in the window's
// list and a level's style from the style picker, the counts checked against sums computed here,
// a line explained by its persons; two attachments with different marks at once; a statutory
// form's rules of the window (no level needed, the levels only with row numbers, the export's
// checks, the breakdown of the selected line, the help text, the print table); Form 20 from the
// main menu with its explanation.

#include "core/tests/support/TestMain.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/GridClicks.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StoredDocument.h"
#include "app/tests/support/WindowActions.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/rules/Lookups.h"
#include "core/settings/Settings.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "core/state/RegisterState.h"
#include "reports/engine/ExplainRoutines.h"
#include "reports/engine/ReportDrillDown.h"
#include "reports/lists/InternalLists.h"
#include "reports/output/ListPrint.h"
#include "reports/ui/ReportSettingsForm.h"
#include "reports/ui/TervolkExportForm.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/tests/WindowFit.h"

#include <QCheckBox>
#include <QCollator>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <thread>

#include <shapefil.h>

using namespace vc;

namespace {

void rsDoubleClickRow(QTableWidget* grid, int row)
{
    grid->scrollToItem(grid->item(row, 1));
    const QRect r = grid->visualItemRect(grid->item(row, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

class TstReportSettingsE2E : public apptest::TOfficeProgramTest {
    Q_OBJECT
    QList<TInstitutionKey> m_institutions;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    static QVariantMap key(const TInstitutionKey& k)
    {
        return apptest::InstitutionKeyParams(k);
    }
    QStringList messages() const
    {
        QStringList r;
        for (const apptest::TShownMessage& m : m_program->Messages())
            r << m.text;
        return r;
    }

    // the persons at 0.25, 0.5 and 0.75 of a full main-place rate of an institution, and its
    // persons of form 20, summed here from the tables
    struct Expected {
        double at[3] = {0, 0, 0};
        double form20 = 0;
        QStringList names;
    };
    Expected expected(const TInstitutionKey& inst)
    {
        Expected e;
        const QList<QVariantList> rows = apptest::Rows(
            database(),
            QStringLiteral("select k.fio, sum(r.stavka) from reg_kadr_pd k join reg_kadr_rabota r on r.dic_oblast_id = "
                           "k.dic_oblast_id and r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = "
                           "k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id where k.dic_oblast_id = :r and k.gruppa = :g "
                           "and k.territoriy = :t and k.nom_ustan = :u and k.dic_stan_zapisi_id = 0 and r.dic_tip_sumis_id = 0 "
                           "and r.stan_zapisi <> '2' group by k.reg_kadr_pd_id, k.fio having sum(r.stavka) in (0.25, 0.5, 0.75)"),
            key(inst));
        for (const QVariantList& r : rows) {
            e.at[qRound(apptest::NumberOf(r[1]) * 4) - 1] += 1;
            e.names << r[0].toString().trimmed();
        }
        e.names.sort();
        e.form20 = apptest::NumberOf(apptest::Scalar(
            database(), QStringLiteral("select coalesce(sum(stavka_fiz_20), 0) from reg_shtat where dic_oblast_id = :r "
                                       "and gruppa = :g and territoriy = :t and nom_ustan = :u"),
            key(inst)));
        return e;
    }
    // the line of an institution in a partial-rates result; -1 for none
    static int lineOf(const reports::TReportTable& t, const TInstitutionKey& k)
    {
        for (int i = 0; i < t.rows.size(); ++i)
            if (t.rows[i].mid(8) == QVariantList{k.Region, k.Group, k.Territory, k.Institution})
                return i;
        return -1;
    }
    void compareLine(const reports::TReportTable& t, const TInstitutionKey& k)
    {
        const int line = lineOf(t, k);
        QVERIFY(line >= 0);
        const Expected e = expected(k);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(apptest::NumberOf(t.rows[line][2 + i]), e.at[i]);
        const double all = e.at[0] + e.at[1] + e.at[2];
        QCOMPARE(apptest::NumberOf(t.rows[line][5]), all);
        QCOMPARE(apptest::NumberOf(t.rows[line][6]), e.form20);
        QCOMPARE(apptest::NumberOf(t.rows[line][7]), e.form20 > 0 ? std::round(all / e.form20 * 100) : 0.0);
    }

    // the budget rates of an institution's doctors' posts counted in Form 20 (institution and
    // subdivision counted, a rate above zero), summed here from the tables
    double doctorsBudgetRates(const TInstitutionKey& inst)
    {
        return apptest::NumberOf(apptest::Scalar(
            database(), QStringLiteral("select coalesce(sum(s.stavka), 0) from reg_shtat s join reg_ustan ustan on ustan.dic_oblast_id = "
                                       "s.dic_oblast_id and ustan.gruppa = s.gruppa and ustan.territoriy = s.territoriy and "
                                       "ustan.nom_ustan = s.nom_ustan join dic_podrazd podr on podr.dic_oblast_id = s.dic_oblast_id and "
                                       "podr.gruppa = s.gruppa and podr.territoriy = s.territoriy and podr.nom_ustan = s.nom_ustan and "
                                       "podr.dic_podrazd_id = s.dic_podrazd_id where s.dic_oblast_id = :r and s.gruppa = :g and "
                                       "s.territoriy = :t and s.nom_ustan = :u and s.dic_med_prac_id = 1 and s.stavka > 0 and "
                                       "s.shtat_bud_hoz = 'бюджет' and ustan.f20 = 'так' and podr.f20 = 'так'"),
            key(inst)));
    }
    // the persons of an institution at one partial rate (main-place rates summing to it, all of
    // them below 1), counted here from the tables: "tab number|name", in the order of the names
    QStringList atRate(const TInstitutionKey& inst, const QString& rate)
    {
        const QVariantMap p = key(inst);
        QStringList r;
        for (const QVariantList& row : apptest::Rows(
                 database(),
                 QStringLiteral("select k.tab_nom, k.fio from reg_kadr_pd k join reg_kadr_rabota r on r.dic_oblast_id = "
                                "k.dic_oblast_id and r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = "
                                "k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id where k.dic_oblast_id = :r and k.gruppa = :g "
                                "and k.territoriy = :t and k.nom_ustan = :u and k.dic_stan_zapisi_id = 0 and r.dic_tip_sumis_id = 0 "
                                "and r.stan_zapisi <> '2' group by k.reg_kadr_pd_id, k.tab_nom, k.fio having sum(r.stavka) = %1 "
                                "order by k.fio").arg(rate),
                 p))
            r << row[0].toString().trimmed() + u'|' + row[1].toString().trimmed();
        return r;
    }
    // the column of the explanation's person grid that shows `field`; -1 for none
    static int personsColumn(reports::TZvitTuning* w, const QString& field)
    {
        int column = 0;
        for (const reports::TListField& f : w->Explained().persons.fields) {
            if (!f.visible)
                continue;
            if (f.name.compare(field, Qt::CaseInsensitive) == 0)
                return column;
            ++column;
        }
        return -1;
    }

    // the line of a report row number in a result; -1 for none
    static int rowNumbered(const reports::TReportTable& t, int number)
    {
        for (int i = 0; i < t.rows.size(); ++i)
            if (t.Value(i, QStringLiteral("NOM_STR")).toInt() == number)
                return i;
        return -1;
    }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram());
        // the institution with the most persons at partial rates, and another with staff rows
        const QList<QVariantList> rows = apptest::Rows(
            database(),
            QStringLiteral("select first 1 x.dic_oblast_id, x.gruppa, x.territoriy, x.nom_ustan from (select k.dic_oblast_id, "
                           "k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id from reg_kadr_pd k join reg_kadr_rabota r on "
                           "r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and r.territoriy = k.territoriy and "
                           "r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id where k.dic_stan_zapisi_id = 0 "
                           "and r.dic_tip_sumis_id = 0 and r.stan_zapisi <> '2' group by 1, 2, 3, 4, 5 having sum(r.stavka) "
                           "in (0.25, 0.5, 0.75)) x group by 1, 2, 3, 4 order by count(*) desc"));
        QCOMPARE(rows.size(), 1);
        m_institutions << TInstitutionKey{rows[0][0].toInt(), rows[0][1].toInt(), rows[0][2].toInt(), rows[0][3].toInt()};
        const QList<QVariantList> other = apptest::Rows(
            database(), QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_shtat where not "
                                       "(dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u) "
                                       "group by 1, 2, 3, 4 order by sum(coalesce(stavka_fiz_20, 0)) desc"),
            key(m_institutions[0]));
        QCOMPARE(other.size(), 1);
        m_institutions << TInstitutionKey{other[0][0].toInt(), other[0][1].toInt(), other[0][2].toInt(), other[0][3].toInt()};
        QVERIFY(!expected(m_institutions[0]).names.isEmpty());
    }

    // "Тип закладу (скор.)" of "Кількість працівників на неповних ставках": every short institution
    // type of the dictionary in a list by name, none ticked at first; the type ticked is shown
    // (its name, also the hint), only institutions of that type are listed, and it is ticked again
    // when the list opens next.
    void institutionTypePicker()
    {
        const QList<QVariantList> types = apptest::Rows(
            database(), QStringLiteral("select dic_tip_ustan_id, nazva from dic_tip_ustan order by nazva"));
        QStringList names;
        for (const QVariantList& t : types)
            names << t[1].toString().trimmed();
        // the type of the first institution, so that some are listed
        const int type = apptest::Scalar(database(),
                                         QStringLiteral("select dic_tip_ustan_id from reg_ustan where dic_oblast_id = :r and "
                                                        "gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                         key(m_institutions[0]))
                             .toInt();
        int row = -1;
        for (int i = 0; i < types.size(); ++i)
            if (types[i][0].toInt() == type)
                row = i;
        QVERIFY(row >= 0);
        const bool ran = m_program->RunMenuCommand(QStringLiteral("actEmployeesAtPartialRates"), [&](QWidget* w) {
            auto* window = qobject_cast<reports::TZvitTuning*>(w);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const auto ticks = [](QListWidget* list) {
                QList<bool> ticked;
                for (int i = 0; i < list->count(); ++i)
                    ticked << (list->item(i)->checkState() == Qt::Checked);
                return ticked;
            };
            QVERIFY(apptest::WithWindows([&] { apptest::ClickButton<QAbstractButton>(window, "SpeedButton5"); },
                                         {[&](QWidget* picker) {
                                             QCOMPARE(picker->windowTitle(), QStringLiteral("Типи закладу (скорочений)"));
                                             auto* list = apptest::Find<QListWidget>(picker, QStringLiteral("PickList"));
                                             QVERIFY(list);
                                             QStringList texts;
                                             for (int i = 0; i < list->count(); ++i)
                                                 texts << list->item(i)->text();
                                             QCOMPARE(texts, names);
                                             QCOMPARE(ticks(list), QList<bool>(names.size(), false));
                                             list->item(row)->setCheckState(Qt::Checked);
                                             qobject_cast<QDialog*>(picker)->accept();
                                         }}));
            auto* edit = apptest::Find<QLineEdit>(window, QStringLiteral("dbeTip_Ustan"));
            QCOMPARE(edit->text(), names[row]);
            QCOMPARE(edit->toolTip(), names[row]);
            apptest::ClickButton<QAbstractButton>(window, "sbUstanCancel");
            apptest::ClickButton<QAbstractButton>(window, "isUstanGrid");
            QVERIFY(!window->ListedInstitutions().isEmpty());
            for (const TInstitutionKey& k : window->ListedInstitutions())
                QCOMPARE(apptest::Scalar(database(),
                                         QStringLiteral("select dic_tip_ustan_id from reg_ustan where dic_oblast_id = :r and "
                                                        "gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                         key(k))
                             .toInt(),
                         type);
            QVERIFY(apptest::WithWindows([&] { apptest::ClickButton<QAbstractButton>(window, "SpeedButton5"); },
                                         {[&](QWidget* picker) {
                                             QList<bool> expected(names.size(), false);
                                             expected[row] = true;
                                             QCOMPARE(ticks(apptest::Find<QListWidget>(picker, QStringLiteral("PickList"))), expected);
                                             qobject_cast<QDialog*>(picker)->reject();
                                         }}));
            QCOMPARE(edit->text(), names[row]);
            // the window keeps its conditions for the next time: the type reset, the list hidden
            apptest::ClickButton<QAbstractButton>(window, "SpeedButton_5");
            QVERIFY(edit->text().isEmpty());
            apptest::ClickButton<QAbstractButton>(window, "isUstanGrid");
            QVERIFY(!window->InstitutionList()->isVisible());
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
    }

    // "Кількість працівників на неповних ставках" of the main menu: the level cleared, two
    // institutions marked in "Список закладів" by double clicks, the region level ticked with the
    // style "курсив підкреслений" from the style picker; then one mark taken off and formed again
    // in the same window. The register's shared mark column is never written.
    void partialRatesOfMarkedInstitutions()
    {
        const QString marksBefore = apptest::Scalar(database(), QStringLiteral("select list(nom_ustan) from reg_ustan where log1 = '1'")).toString();
        m_program->ClearMessages();
        const bool ran = m_program->RunMenuCommand(QStringLiteral("actEmployeesAtPartialRates"), [&](QWidget* w) {
            auto* window = qobject_cast<reports::TZvitTuning*>(w);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCOMPARE(window->windowTitle(), QStringLiteral("Кількість працівників на неповних ставках"));
            auto* institutionLevel = apptest::Find<QCheckBox>(window, QStringLiteral("cbNomUstan"));
            QVERIFY(institutionLevel->isChecked() && !institutionLevel->isEnabled());
            apptest::ClickButton<QAbstractButton>(window, "sbUstanCancel");
            QVERIFY(apptest::Find<QLineEdit>(window, QStringLiteral("DBEdit4"))->text().isEmpty());
            apptest::ClickButton<QAbstractButton>(window, "isUstanGrid");
            QTableWidget* list = window->InstitutionList();
            QVERIFY(list->isVisible());
            QVERIFY(window->ListedInstitutions().size() >= 2);
            for (const TInstitutionKey& k : m_institutions) {
                const int row = int(window->ListedInstitutions().indexOf(k));
                QVERIFY(row >= 0);
                rsDoubleClickRow(list, row);
                QCOMPARE(list->item(row, 0)->text().isEmpty(), false);
            }
            QCOMPARE(window->Marked().size(), 2);
            const QStringList faults = test::WindowFitFaults(window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

            apptest::Find<QCheckBox>(window, QStringLiteral("cbOblast"))->setChecked(true);
            QVERIFY(apptest::WithWindows([&] { apptest::ClickButton<QAbstractButton>(window, "sbOblastFont"); },
                                         {[](QWidget* picker) {
                                             auto* grid = apptest::Find<QTableWidget>(picker, QStringLiteral("RxDBGrid1"));
                                             QVERIFY(grid);
                                             QCOMPARE(grid->rowCount(), 8);
                                             grid->setCurrentCell(6, 0); // "курсив підкреслений"
                                             QTest::keyClick(grid, Qt::Key_Return);
                                         }}));
            auto* style = apptest::Find<QToolButton>(window, QStringLiteral("sbOblastFont"));
            QCOMPARE(style->text(), QStringLiteral("КП"));
            QVERIFY(style->font().italic() && style->font().underline() && !style->font().bold());
            QCOMPARE(window->LevelFonts()[0], reports::lfItalic | reports::lfUnderline);

            apptest::ClickButton<QAbstractButton>(window, "bOk");
            QCOMPARE(window->Pages()->currentIndex(), 1);
            const reports::TReportTable& t = window->Result();
            for (const TInstitutionKey& k : m_institutions)
                compareLine(t, k);
            // the region lines hold the sums of their institutions
            for (const QVariantList& row : t.rows)
                if (row.value(9).toInt() == -1) {
                    double sum = 0;
                    for (const TInstitutionKey& k : m_institutions)
                        if (k.Region == row.value(8).toInt())
                            sum += apptest::NumberOf(t.rows[lineOf(t, k)][5]);
                    QCOMPARE(apptest::NumberOf(row[5]), sum);
                }
            // the keys are not shown
            QCOMPARE(window->ResultGrid()->columnCount(), t.VisibleCount());
            QCOMPARE(t.VisibleCount(), 8);

            // "Роз'яснення звіту" (Ctrl+D): the persons of the current line
            auto* explain = apptest::Find<QCheckBox>(window, QStringLiteral("CheckBox1"));
            QVERIFY(explain->isVisible());
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            window->ResultGrid()->setFocus();
            QTest::keyClick(window->ResultGrid(), Qt::Key_D, Qt::ControlModifier);
            QVERIFY(explain->isChecked() && window->PersonsGrid()->isVisible());
            const int line = lineOf(t, m_institutions[0]);
            window->ResultGrid()->setCurrentCell(line, 0);
            QStringList shown = apptest::ColumnTexts(window->PersonsGrid(), personsColumn(window, QStringLiteral("fio")));
            shown.sort();
            QCOMPARE(shown, expected(m_institutions[0]).names);

            // one mark off, formed again in the window
            window->Pages()->setCurrentIndex(0);
            rsDoubleClickRow(list, int(window->ListedInstitutions().indexOf(m_institutions[1])));
            QCOMPARE(window->Marked(), (QList<TInstitutionKey>{m_institutions[0]}));
            apptest::ClickButton<QAbstractButton>(window, "bOk");
            QCOMPARE(lineOf(window->Result(), m_institutions[1]), -1);
            compareLine(window->Result(), m_institutions[0]);

            // "Друк звіту": the region's total line in the chosen style (italic, not bold), the
            // institution's in the standing bold, the counts as numbers
            const QString document = apptest::StoredByPrinting(
                1, [&] { apptest::ClickButton<QAbstractButton>(window, "BitBtn15"); });
            QVERIFY(!document.isEmpty());
            const test::StoredSheet sheet = test::readOds(document);
            const reports::TReportTable& printed = window->Result();
            QCOMPARE(printed.rows.size(), 2);
            const int first = 13;
            QCOMPARE(sheet.text(0, first - 1).trimmed(), printed.rows[0][0].toString().trimmed());
            QVERIFY(sheet.at(0, first - 1).italic && !sheet.at(0, first - 1).bold);
            QVERIFY(sheet.at(0, first).bold && !sheet.at(0, first).italic);
            QVERIFY(sheet.at(5, first).isNumber);
            QCOMPARE(sheet.at(5, first).number, apptest::NumberOf(printed.rows[1][5]));
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select list(nom_ustan) from reg_ustan where log1 = '1'")).toString(),
                 marksBefore);
    }

    // Esc closes the window from either tab, also with the focus in the result grid.
    void escapeClosesOnTheResultTab()
    {
        const bool ran = m_program->RunMenuCommand(QStringLiteral("actEmployeesAtPartialRates"), [&](QWidget* w) {
            auto* window = qobject_cast<reports::TZvitTuning*>(w);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            apptest::ClickButton<QAbstractButton>(window, "bOk");
            QCOMPARE(window->Pages()->currentIndex(), 1);
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            window->ResultGrid()->setFocus();
            QTest::keyClick(window->ResultGrid(), Qt::Key_Escape);
            QTRY_VERIFY(!window->isVisible());
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
    }

    // The explanation of a count is the persons at that count's rate: a click on the "0,75" cell
    // of the institution lists those whose main-place rates add up to 0.75 and no one else, with
    // their subdivision, speciality, category, post and status; the "0,50" cell those at 0.5; the
    // name cell all three rates. Each is listed once, by name.
    void partialRatesExplainedByColumn()
    {
        const TInstitutionKey inst = m_institutions[0];
        // three workers of a whole main-place rate take 0.75, 0.75 and 0.25 for this test
        const QList<QVariantList> whole = apptest::Rows(
            database(),
            QStringLiteral("select first 3 k.reg_kadr_pd_id, max(r.reg_kadr_rabota_id) from reg_kadr_pd k join reg_kadr_rabota r "
                           "on r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and r.territoriy = k.territoriy and "
                           "r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id where k.dic_oblast_id = :r and "
                           "k.gruppa = :g and k.territoriy = :t and k.nom_ustan = :u and k.dic_stan_zapisi_id = 0 and "
                           "r.dic_tip_sumis_id = 0 and r.stan_zapisi <> '2' group by k.reg_kadr_pd_id having count(*) = 1 and "
                           "sum(r.stavka) = 1 order by k.reg_kadr_pd_id"),
            key(inst));
        QCOMPARE(whole.size(), 3);
        const auto setRate = [&](const QVariantList& w, double rate) {
            QVariantMap p = key(inst);
            p.insert({{QStringLiteral("w"), w[0]}, {QStringLiteral("a"), w[1]}, {QStringLiteral("s"), rate}});
            apptest::Exec(database(), QStringLiteral("update reg_kadr_rabota set stavka = :s where dic_oblast_id = :r and gruppa = :g "
                                                     "and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w and "
                                                     "reg_kadr_rabota_id = :a"), p);
        };
        setRate(whole[0], 0.75);
        setRate(whole[1], 0.75);
        setRate(whole[2], 0.25);
        const auto back = qScopeGuard([&] {
            for (const QVariantList& w : whole)
                setRate(w, 1);
        });
        const QStringList quarter = atRate(inst, QStringLiteral("0.25")), half = atRate(inst, QStringLiteral("0.5")),
                          threeQuarters = atRate(inst, QStringLiteral("0.75"));
        // two rates with persons at least, so that a rate's cell shows fewer than the line's
        QVERIFY2(int(!quarter.isEmpty()) + int(!half.isEmpty()) + int(!threeQuarters.isEmpty()) >= 2,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(quarter.size()).arg(half.size()).arg(threeQuarters.size())));
        const QStringList all = quarter + half + threeQuarters;
        m_program->ClearMessages();
        const bool ran = m_program->RunMenuCommand(QStringLiteral("actEmployeesAtPartialRates"), [&](QWidget* w) {
            auto* window = qobject_cast<reports::TZvitTuning*>(w);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            apptest::ClickButton<QAbstractButton>(window, "sbUstanCancel");
            apptest::Find<QCheckBox>(window, QStringLiteral("isUstanGrid"))->setChecked(true);
            window->MarkAll(false);
            rsDoubleClickRow(window->InstitutionList(), int(window->ListedInstitutions().indexOf(inst)));
            QCOMPARE(window->Marked(), QList<TInstitutionKey>{inst});
            apptest::ClickButton<QAbstractButton>(window, "bOk");
            const int line = lineOf(window->Result(), inst);
            QVERIFY(line >= 0);
            QCOMPARE(window->Result().rows[line][4].toInt(), int(threeQuarters.size()));
            apptest::ClickButton<QAbstractButton>(window, "CheckBox1");
            QVERIFY(window->PersonsGrid()->isVisible());
            QTableWidget* grid = window->ResultGrid();
            const auto clickCell = [&](int column) {
                grid->scrollToItem(grid->item(line, column));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(line, column)).center());
                QCOMPARE(grid->currentColumn(), column);
            };
            const auto listed = [&] {
                const QStringList tabs = apptest::ColumnTexts(window->PersonsGrid(), personsColumn(window, QStringLiteral("tab_nom")));
                const QStringList names = apptest::ColumnTexts(window->PersonsGrid(), personsColumn(window, QStringLiteral("fio")));
                QStringList r;
                for (int i = 0; i < tabs.size() && i < names.size(); ++i)
                    r << tabs[i].trimmed() + u'|' + names[i].trimmed();
                return r;
            };
            // the same persons, each once, listed by name
            const auto same = [&](const QStringList& expected) {
                QStringList got = listed();
                const QCollator collator(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
                for (int i = 1; i < got.size(); ++i)
                    QVERIFY2(collator.compare(got[i - 1].section(u'|', 1), got[i].section(u'|', 1)) <= 0, qPrintable(got[i]));
                QStringList want = expected;
                got.sort();
                want.sort();
                QCOMPARE(got, want);
            };
            clickCell(4); // "0,75"
            QCOMPARE(grid->horizontalHeaderItem(4)->text(), QStringLiteral("0,75"));
            same(threeQuarters);
            clickCell(2); // "0,25"
            same(quarter);
            clickCell(4);
            // the columns the explanation of this report shows
            QStringList captions;
            for (int c = 0; c < window->PersonsGrid()->columnCount(); ++c)
                if (!window->PersonsGrid()->isColumnHidden(c))
                    captions << window->PersonsGrid()->horizontalHeaderItem(c)->text();
            for (const char* caption : {"Таб. №", "П.І.Б.", "Ставка", "Підрозділ", "Спеціальність", "Категорія", "Статус прац-ка"})
                QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
            QVERIFY(personsColumn(window, QStringLiteral("shtat_nazva")) >= 0);
            const reports::TReportTable& persons = window->Explained().persons;
            for (const QVariantList& row : persons.rows)
                QCOMPARE(apptest::NumberOf(row.value(persons.FieldIndex(QStringLiteral("stavka")))), 0.75);
            clickCell(3); // "0,50"
            same(half);
            clickCell(0); // the name: every rate
            same(all);
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
    }

    // Two users, each on an attachment of their own, mark different institutions and build the
    // list at the same time: each result holds their own institution only, as when built alone.
    void twoAttachmentsMarkDifferentInstitutions()
    {
        reports::TListConditions c[2];
        reports::TReportTable alone[2], together[2];
        for (int i = 0; i < 2; ++i) {
            c[i].marked = {m_institutions[i]};
            c[i].levels.institution = true;
            alone[i] = lists::BuildEmployeesAtPartialRatesReport(database(), c[i]);
            QCOMPARE(alone[i].rows.size(), 1);
            compareLine(alone[i], m_institutions[i]);
        }
        const QString failure = apptest::OnTwoAttachmentsAtOnce(database(), [&](int i, db::Database& own) {
            together[i] = lists::BuildEmployeesAtPartialRatesReport(own, c[i]);
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        for (int i = 0; i < 2; ++i)
            QVERIFY(together[i].rows == alone[i].rows);
    }

    // A statutory form from the main menu (Form 20 table 1100): no level needed, the levels only
    // with row numbers, the export refused until the result may go, the doctors' rates of two
    // marked institutions, the breakdown of the selected line, the help text; the rules of a
    // list's and form 17's windows.
    void statutoryFormRules()
    {
        m_program->ClearMessages();
        // a stand-in report for the rules of a list's and form 17's windows below
        int computed = 0;
        reports::TReportProcedure p;
        p.reportId = 2;
        p.caption = QStringLiteral("Форма 20. Таблиця 1101");
        p.zvitTemplate = QStringLiteral("F201101");
        p.resultName = QStringLiteral("jvMD20_1101_2");
        for (const char* n : {"cbOblast", "cbGruppa", "cbTerritoriy", "cbNomUstan", "cbPodrazd", "cbMedPrac", "cbPos", "cbSpec",
                              "DBEdit3", "pSummary"})
            p.shown << QString::fromLatin1(n);
        // the persons of the marked institutions, by the window's conditions (bound)
        p.compute = [&](reports::TZvitTuning& w) {
            ++computed;
            const reports::TConditionRecord c = w.Conditions();
            const reports::TSqlPart part = reports::GetInstitutionCondition(c, c.onlyMarked, QStringLiteral("ustan"));
            reports::TReportTable& t = w.Result();
            t.fields = {{QStringLiteral("NAZVA"), QStringLiteral("Назва"), reports::TFieldKind::Text},
                        {QStringLiteral("NOM_STR"), QStringLiteral("№"), reports::TFieldKind::Text},
                        {QStringLiteral("gr1"), QStringLiteral("1"), reports::TFieldKind::Integer}};
            const QVariant count = apptest::Scalar(database(), QStringLiteral("select count(*) from reg_kadr_pd k join reg_ustan ustan "
                                                                              "on ustan.dic_oblast_id = k.dic_oblast_id and ustan.gruppa = k.gruppa "
                                                                              "and ustan.territoriy = k.territoriy and ustan.nom_ustan = k.nom_ustan "
                                                                              "where 1 = 1 ") + part.sql, part.params);
            t.rows = {{QStringLiteral("Усього"), QStringLiteral("1"), count}, {QStringLiteral("з них"), QStringLiteral("2"), 0}};
            return true;
        };
        const QString tervolkFolder = m_home->path() + QStringLiteral("/ExportTervolk");
        QVERIFY(!QFile::exists(tervolkFolder + QStringLiteral("/F201100.dbf")));
        // Form 20 table 1100 from the main menu
        const bool ran = m_program->RunMenuCommand(QStringLiteral("N2011001z"), [&](QWidget* opened) {
            auto* w = qobject_cast<reports::TZvitTuning*>(opened);
            QVERIFY(w);
            reports::TZvitTuning& window = *w;
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QStringList faults = test::WindowFitFaults(&window);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            // without row numbers the region .. institution levels are off; digits enable them,
            // letters cannot be typed
            auto* rows = apptest::Find<QLineEdit>(&window, QStringLiteral("DBEdit3"));
            rows->clear();
            for (const char* n : {"cbOblast", "cbGruppa", "cbTerritoriy", "cbNomUstan"})
                QVERIFY(!apptest::Find<QCheckBox>(&window, QString::fromLatin1(n))->isEnabled());
            rows->setFocus();
            QTest::keyClicks(rows, QStringLiteral("1a, 47"));
            QCOMPARE(rows->text(), QStringLiteral("1, 47"));
            QVERIFY(apptest::Find<QCheckBox>(&window, QStringLiteral("cbNomUstan"))->isEnabled());
            for (QCheckBox* b : window.findChildren<QCheckBox*>())
                if (b->objectName().startsWith(QStringLiteral("cb")))
                    b->setChecked(false);

            m_program->ClearMessages();
            apptest::ClickButton<QAbstractButton>(&window, "Button16");
            QCOMPARE(messages().value(0), QStringLiteral("Відсутні дані для експортування"));
            // a form needs no level
            apptest::ClickButton<QAbstractButton>(&window, "bOk");
            QVERIFY(window.Formed());
            QVERIFY(rowNumbered(window.Result(), 1) >= 0 && rowNumbered(window.Result(), 47) >= 0);
            m_program->ClearMessages();
            apptest::ClickButton<QAbstractButton>(&window, "Button16");
            QCOMPARE(messages().value(0), QStringLiteral("Експортування неможливе для розроблювальних таблиць"));

            // two institutions marked: the doctors' rates are theirs, and the export refuses
            rows->clear();
            apptest::Find<QCheckBox>(&window, QStringLiteral("isUstanGrid"))->setChecked(true);
            window.Pages()->setCurrentIndex(0);
            apptest::ClickButton<QAbstractButton>(&window, "sbUstanCancel");
            window.MarkAll(false);
            for (const TInstitutionKey& k : m_institutions)
                window.ToggleInstitution(int(window.ListedInstitutions().indexOf(k)));
            m_program->ClearMessages();
            apptest::ClickButton<QAbstractButton>(&window, "Button16");
            QCOMPARE(messages().value(0), QStringLiteral("Спочатку сформуйте звіт"));
            apptest::ClickButton<QAbstractButton>(&window, "bOk");
            double rates = 0;
            for (const TInstitutionKey& k : m_institutions)
                rates += doctorsBudgetRates(k);
            const int doctors = rowNumbered(window.Result(), 1);
            QVERIFY(doctors >= 0);
            QVERIFY(rates > 0);
            QVERIFY(qAbs(apptest::NumberOf(window.Result().Value(doctors, QStringLiteral("STAVKA"))) - rates) < 0.005);
            m_program->ClearMessages();
            apptest::ClickButton<QAbstractButton>(&window, "Button16");
            QCOMPARE(messages().value(0), QStringLiteral("Експортування можливе лише для вибраного рівня або однієї установи"));
            window.Pages()->setCurrentIndex(0);
            window.ToggleInstitution(int(window.ListedInstitutions().indexOf(m_institutions[1])));
            apptest::ClickButton<QAbstractButton>(&window, "bOk");
            // one institution: the export window takes its levels and writes into the user's
            // folder ExportTervolk
            m_program->ClearMessages();
            QVERIFY(apptest::WithNextWindow([&] { apptest::ClickButton<QAbstractButton>(&window, "Button16"); }, [&](QWidget* shown) {
                auto* x = qobject_cast<reports::TTervolkExportForm*>(shown);
                QVERIFY(x);
                QCOMPARE(x->LevelId(reports::TTervolkExportForm::Region)->text(), QString::number(m_institutions[0].Region));
                QCOMPARE(x->LevelId(reports::TTervolkExportForm::Institution)->text(), QString::number(m_institutions[0].Institution));
                QCOMPARE(QDir::fromNativeSeparators(x->Folder()->text()), tervolkFolder);
                apptest::ClickButton<QAbstractButton>(x, "bOk");
                QVERIFY(!x->isVisible());
            }));
            QVERIFY(!messages().isEmpty());
            QCOMPARE(messages().last(), QStringLiteral("Експорт виконаний успішно"));

            // the breakdown of the selected line: the doctors' posts; a row without posts lists none
            auto* explain = apptest::Find<QCheckBox>(&window, QStringLiteral("CheckBox1"));
            QVERIFY(explain->isVisible());
            explain->setChecked(true);
            window.ResultGrid()->setCurrentCell(rowNumbered(window.Result(), 1), 0);
            QVERIFY(window.PostsGrid()->rowCount() > 0);
            const int dentists = rowNumbered(window.Result(), 47);
            QVERIFY(dentists >= 0);
            window.ResultGrid()->setCurrentCell(dentists, 0);
            QCOMPARE(window.PostsGrid()->rowCount(), 0);
            // zero cells show empty
            QCOMPARE(apptest::NumberOf(window.Result().Value(dentists, QStringLiteral("STAVKA"))), 0.0);
            QCOMPARE(window.ResultGrid()->item(dentists, 2)->text(), QString());
            window.close();
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));

        // the print table and the help texts
        const reports::TFormPrintEntry* e = reports::FindFormPrintEntry(2);
        QVERIFY(e);
        QCOMPARE(QString::fromLatin1(e->templateName), QStringLiteral("f20_t1101.xlt"));
        QCOMPARE(e->firstRow, 9);
        QCOMPARE(reports::FindFormPrintEntry(1001)->centre, false);
        QVERIFY(!reports::FindFormPrintEntry(-1));
        QVERIFY(reports::ReportHelpText(QStringLiteral("jvMD20_1101_2")).startsWith(QStringLiteral("    Форма 20. Таблиця 1101\r\n\r\n")));
        // a report without its own text: F1 opens the manual's page instead
        QVERIFY(reports::ReportHelpText(QStringLiteral("jvMDxx")).isEmpty());

        // the table of Form 20 table 1100: year, cut 0, the institution's levels, no subdivision,
        // the row code and the five figures of the blank (posts, occupied, of them in the
        // polyclinic, occupied, persons); a row without figures is left out
        const TInstitutionKey& exportedInstitution = m_institutions[0];
        DBFHandle dbf = DBFOpen(QFile::encodeName(tervolkFolder + QStringLiteral("/F201100.dbf")).constData(), "rb");
        QVERIFY(dbf);
        const QStringList names = {QStringLiteral("OGOD"), QStringLiteral("ROZ"), QStringLiteral("OBL"),
                                   QStringLiteral("NGR"), QStringLiteral("TER"), QStringLiteral("NLPU"),
                                   QStringLiteral("NPODRAZD"), QStringLiteral("NSTR"), QStringLiteral("GR1"),
                                   QStringLiteral("GR2"), QStringLiteral("GR3"), QStringLiteral("GR4"), QStringLiteral("GR5")};
        QStringList columns;
        for (int f = 0; f < DBFGetFieldCount(dbf); ++f) {
            char name[12] = {};
            DBFGetFieldInfo(dbf, f, name, nullptr, nullptr);
            columns << QString::fromLatin1(name);
        }
        QCOMPARE(columns, names);
        int doctorsRecord = -1;
        QList<int> rowCodes;
        for (int r = 0; r < DBFGetRecordCount(dbf); ++r) {
            QCOMPARE(DBFReadIntegerAttribute(dbf, r, 0), QDate::currentDate().year());
            QCOMPARE(DBFReadIntegerAttribute(dbf, r, 1), 0);
            QCOMPARE(DBFReadIntegerAttribute(dbf, r, 2), exportedInstitution.Region);
            QCOMPARE(DBFReadIntegerAttribute(dbf, r, 3), exportedInstitution.Group);
            QCOMPARE(DBFReadIntegerAttribute(dbf, r, 4), exportedInstitution.Territory);
            QCOMPARE(DBFReadIntegerAttribute(dbf, r, 5), exportedInstitution.Institution);
            QCOMPARE(DBFReadIntegerAttribute(dbf, r, 6), 0);
            rowCodes << DBFReadIntegerAttribute(dbf, r, 7);
            if (rowCodes.last() == 1)
                doctorsRecord = r;
        }
        QVERIFY(doctorsRecord >= 0);
        QVERIFY(qAbs(DBFReadDoubleAttribute(dbf, doctorsRecord, 8) - doctorsBudgetRates(exportedInstitution)) < 0.005);
        QVERIFY(!rowCodes.contains(47)); // the dentists: no posts
        DBFClose(dbf);

        // a list with every level offered and none ticked is refused
        reports::TReportProcedure list = p;
        list.caption = QStringLiteral("Укомплектованість");
        list.reportId = -1;
        reports::TZvitTuning listWindow(list, &m_program->MainForm());
        for (QCheckBox* b : listWindow.findChildren<QCheckBox*>())
            if (b->objectName().startsWith(QStringLiteral("cb")))
                b->setChecked(false);
        m_program->ClearMessages();
        computed = 0;
        QVERIFY(!listWindow.Form());
        QCOMPARE(computed, 0);
        QCOMPARE(messages().value(0), QStringLiteral("Треба вибрати хоча б один реквізит"));
        // the list put away, no mark stays
        listWindow.MarkAll(false);
        listWindow.ToggleInstitution(0);
        QCOMPARE(listWindow.Marked().size(), 1);
        apptest::Find<QCheckBox>(&listWindow, QStringLiteral("isUstanGrid"))->setChecked(false);
        QVERIFY(listWindow.Marked().isEmpty());

        // the worker categories: the first ties the other two; form 17's tables offer to compute
        // the cards' data first and go on whatever the answer
        reports::TReportProcedure f17 = p;
        f17.reportId = 7;
        f17.caption = QStringLiteral("Форма 17. Таблиця 1000");
        f17.shown << QStringLiteral("CheckBox17") << QStringLiteral("CheckBox18") << QStringLiteral("CheckBox19");
        reports::TZvitTuning f17Window(f17, &m_program->MainForm());
        auto* first = apptest::Find<QCheckBox>(&f17Window, QStringLiteral("CheckBox17"));
        auto* external = apptest::Find<QCheckBox>(&f17Window, QStringLiteral("CheckBox18"));
        QVERIFY(first->isChecked() && !external->isEnabled());
        first->setChecked(false);
        QVERIFY(external->isEnabled() && external->isChecked());
        external->setChecked(false);
        first->setChecked(true);
        QVERIFY(external->isChecked() && !external->isEnabled());
        f17Window.SetOption(QStringLiteral("CheckBox16"), false);
        m_program->ClearMessages();
        computed = 0;
        QVERIFY(f17Window.Form());
        QCOMPARE(computed, 1);
        QCOMPARE(messages().value(0), QStringLiteral("Зробити розрахунок даних для звіту?"));
        QVERIFY(f17Window.Option(QStringLiteral("CheckBox16")));
    }

    // The titles of the result and protocol grids sort by their column (capitals before small
    // letters, numbers by value), ascending first, then the other way round; the current line
    // stays the explained one. The explanation shows the posts' place and financing in words.
    void resultAndProtocolTitles()
    {
        reports::TReportProcedure p;
        p.caption = QStringLiteral("Перевірка сортування");
        p.viewDetail = true;
        p.compute = [](reports::TZvitTuning& w) {
            reports::TReportTable& t = w.Result();
            t.fields = {{QStringLiteral("NAZVA"), QStringLiteral("Назва"), reports::TFieldKind::Text},
                        {QStringLiteral("gr1"), QStringLiteral("1"), reports::TFieldKind::Integer}};
            t.rows = {{QStringLiteral("b"), 10}, {QStringLiteral("B"), 9}, {QStringLiteral("a"), 0}, {QStringLiteral("A"), 2}};
            reports::TReportTable& protocol = w.Protocol();
            protocol.fields = {{QStringLiteral("REG_KADR_PD_ID"), QString(), reports::TFieldKind::Integer, false},
                               {QStringLiteral("tab_nom"), QStringLiteral("Табельний №"), reports::TFieldKind::Text},
                               {QStringLiteral("FIO"), QStringLiteral("П.І.Б."), reports::TFieldKind::Text},
                               {QStringLiteral("note"), QStringLiteral("Примітка"), reports::TFieldKind::Text}};
            protocol.rows = {{1, QStringLiteral("7"), QStringLiteral("бондар"), QStringLiteral("x")},
                             {2, QStringLiteral("12"), QStringLiteral("Андрієнко"), QStringLiteral("y")},
                             {3, QStringLiteral("3"), QStringLiteral("андрієнко"), QStringLiteral("z")},
                             {4, QStringLiteral("5"), QStringLiteral("Бондар"), QStringLiteral("w")}};
            return true;
        };
        QStringList explainedFor;
        p.explain = [&](reports::TZvitTuning& w, int row) {
            explainedFor << w.Result().rows.value(row).value(0).toString();
            reports::TExplainResult r;
            r.posts.fields = reports::DrillDownPostFields();
            r.posts.rows = {{1, QStringLiteral("001"), QStringLiteral("Лікар"), 1.0, 1.0, 1.0, 1, 1, QStringLiteral("Лікарня"),
                             QStringLiteral("Терапія"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("Терапія")},
                            {2, QStringLiteral("002"), QStringLiteral("Сестра"), 0.5, 0.5, 0.5, 1, 1, QStringLiteral("Лікарня"),
                             QStringLiteral("Терапія"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("Терапія")}};
            return r;
        };
        reports::TZvitTuning window(p, &m_program->MainForm());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.Form());
        QTableWidget* grid = window.ResultGrid();
        QCOMPARE(apptest::ColumnTexts(grid, 0), (QStringList{QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("A")}));
        // the zero shows empty
        QCOMPARE(apptest::ColumnTexts(grid, 1), (QStringList{QStringLiteral("10"), QStringLiteral("9"), QString(), QStringLiteral("2")}));
        QStringList names = apptest::ColumnTexts(grid, 0);
        std::sort(names.begin(), names.end());
        grid->setCurrentCell(2, 0); // "a"
        apptest::Find<QCheckBox>(&window, QStringLiteral("CheckBox1"))->setChecked(true);
        QCOMPARE(explainedFor.value(explainedFor.size() - 1), QStringLiteral("a"));
        apptest::ClickColumnTitle(grid, 0);
        QCOMPARE(apptest::ColumnTexts(grid, 0), names);
        QCOMPARE(names.first(), QStringLiteral("A"));
        QCOMPARE(grid->horizontalHeader()->sortIndicatorSection(), 0);
        QCOMPARE(grid->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(grid->item(grid->currentRow(), 0)->text(), QStringLiteral("a"));
        apptest::ClickColumnTitle(grid, 0);
        std::reverse(names.begin(), names.end());
        QCOMPARE(apptest::ColumnTexts(grid, 0), names);
        QCOMPARE(grid->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // another title starts ascending again; numbers by value
        apptest::ClickColumnTitle(grid, 1);
        QCOMPARE(apptest::ColumnTexts(grid, 1), (QStringList{QString(), QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("10")}));
        QCOMPARE(grid->item(grid->currentRow(), 0)->text(), QStringLiteral("a"));
        // moving to another line explains that one
        grid->setCurrentCell(3, 0);
        QCOMPARE(explainedFor.value(explainedFor.size() - 1), QStringLiteral("b"));

        // the posts' place and financing in words
        QTableWidget* posts = window.PostsGrid();
        auto column = [](QTableWidget* g, const QString& title) {
            for (int c = 0; c < g->columnCount(); ++c)
                if (g->horizontalHeaderItem(c)->text() == title)
                    return c;
            return -1;
        };
        QCOMPARE(apptest::ColumnTexts(posts, column(posts, QStringLiteral("Стац/Пол/Дез"))),
                 (QStringList{QStringLiteral("відділ проф.дезинфекції (для СЕС)"), QStringLiteral("-")}));
        QCOMPARE(apptest::ColumnTexts(posts, column(posts, QStringLiteral("Бюдж/Госпрозр"))),
                 (QStringList{QStringLiteral("госпрозрахунок"), QStringLiteral("бюджет")}));

        // the protocol: its own order, independent of the result's
        QVERIFY(window.Pages()->isTabVisible(2));
        window.Pages()->setCurrentIndex(2);
        QTableWidget* protocol = window.ProtocolGrid();
        const int fio = column(protocol, QStringLiteral("П.І.Б."));
        QVERIFY(fio >= 0);
        QStringList people = apptest::ColumnTexts(protocol, fio);
        std::sort(people.begin(), people.end());
        apptest::ClickColumnTitle(protocol, fio);
        QCOMPARE(apptest::ColumnTexts(protocol, fio), people);
        QCOMPARE(people.first(), QStringLiteral("Андрієнко"));
        apptest::ClickColumnTitle(protocol, fio);
        std::reverse(people.begin(), people.end());
        QCOMPARE(apptest::ColumnTexts(protocol, fio), people);
        // the tab numbers as texts
        const int tab = column(protocol, QStringLiteral("Табельний №"));
        apptest::ClickColumnTitle(protocol, tab);
        QCOMPARE(apptest::ColumnTexts(protocol, tab), (QStringList{QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7")}));
        // a new result comes in the report's order
        window.Pages()->setCurrentIndex(0);
        QVERIFY(window.Form());
        QCOMPARE(apptest::ColumnTexts(grid, 0), (QStringList{QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("A")}));
        QVERIFY(!grid->horizontalHeader()->isSortIndicatorShown());
        window.close();
    }

    // Form 20 from the main menu with one institution marked in "Список закладів": table 1100's
    // doctors (row 1) equal the budget rates of the institution's doctors' posts counted here, and
    // the explanation of the row lists posts whose rates make the figure; with the institution
    // level and two institutions the row's lines are totals the persons cannot be bound to.
    // Table 1101 opens without the rows chosen for table 1100.
    void form20FromMenu()
    {
        const TInstitutionKey inst = m_institutions[1];
        auto pickInstitution = [&](reports::TZvitTuning* w) {
            apptest::Find<QCheckBox>(w, QStringLiteral("isUstanGrid"))->setChecked(true);
            apptest::ClickButton<QAbstractButton>(w, "sbUstanCancel");
            w->MarkAll(false);
            w->ToggleInstitution(int(w->ListedInstitutions().indexOf(inst)));
            QCOMPARE(w->Marked(), QList<TInstitutionKey>{inst});
        };
        auto rowOf = [](const reports::TReportTable& t, int number) { return rowNumbered(t, number); };
        auto sum = [](const reports::TReportTable& t, const char* field) {
            double s = 0;
            for (const QVariantList& r : t.rows)
                s += apptest::NumberOf(r.value(t.FieldIndex(QString::fromLatin1(field))));
            return s;
        };
        const double doctorsRates = doctorsBudgetRates(inst);
        m_program->ClearMessages();
        bool ran = m_program->RunMenuCommand(QStringLiteral("N2011001z"), [&](QWidget* window) {
            auto* w = qobject_cast<reports::TZvitTuning*>(window);
            QVERIFY(w);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QStringList faults = test::WindowFitFaults(w);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            pickInstitution(w);
            apptest::ClickButton<QAbstractButton>(w, "bOk");
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
            const int row = rowOf(w->Result(), 1);
            QVERIFY(row >= 0);
            const double figure = apptest::NumberOf(w->Result().Value(row, QStringLiteral("STAVKA")));
            QCOMPARE(figure, doctorsRates);
            QVERIFY(figure > 0);
            apptest::Find<QCheckBox>(w, QStringLiteral("CheckBox1"))->setChecked(true);
            w->ResultGrid()->setCurrentCell(row, 0);
            QVERIFY(w->Explained().rowBound);
            QVERIFY(w->PostsGrid()->rowCount() > 0);
            QCOMPARE(sum(w->Explained().posts, "STAVKA"), figure);
            // "Друк звіту" in either suite: one portrait page across (columns 4 and 5 went to a
            // second page), the columns within the page (17 cm inside the margins), the
            // institution's name over the whole table
            for (const int suite : {1, 2}) {
                TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, suite);
                const QString last = output::lastStoredDocument();
                apptest::ClickButton<QAbstractButton>(w, "BitBtn15");
                QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
                const QString stored = output::lastStoredDocument();
                QVERIFY(stored != last);
                const test::StoredSheet sheet = suite == 1 ? test::readOds(stored) : test::readXlsx(stored);
                QCOMPARE(sheet.text(0, 0), GetInstitutionFullName(inst).trimmed());
                QVERIFY2(sheet.hasMerge(QStringLiteral("A1:G1")), qPrintable(sheet.merges.join(u' ')));
                QVERIFY(sheet.at(0, 0).wrap);
                QCOMPARE(sheet.text(0, 2), QStringLiteral("Таблиця 1100. Штати закладу на кінець звітного року"));
                QCOMPARE(sheet.text(6, 5), QStringLiteral("Кількість фізичних осіб основних працівників на зайнятих посадах"));
                QCOMPARE(sheet.pagesWide, 1);
                QVERIFY(!sheet.landscape);
                if (suite == 1) {
                    double width = 0;
                    for (int c = 0; c < 7; ++c)
                        width += sheet.colWidths.value(c);
                    QVERIFY2(width <= 17.0, qPrintable(QString::number(width)));
                }
            }
            // by institution with two marked: the row's lines are the institutions' totals
            w->Pages()->setCurrentIndex(0);
            w->ToggleInstitution(int(w->ListedInstitutions().indexOf(m_institutions[0])));
            apptest::Find<QLineEdit>(w, QStringLiteral("DBEdit3"))->setText(QStringLiteral("1"));
            w->LevelBox(reports::tlInstitution)->setChecked(true);
            QVERIFY(w->Form());
            apptest::Find<QCheckBox>(w, QStringLiteral("CheckBox1"))->setChecked(true);
            w->ResultGrid()->setCurrentCell(rowOf(w->Result(), 1) + 2, 0);
            QVERIFY(!w->Explained().rowBound);
            QVERIFY(!w->Explained().note.isEmpty());
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
        ran = m_program->RunMenuCommand(QStringLiteral("N_f20_1101z"), [&](QWidget* window) {
            auto* w = qobject_cast<reports::TZvitTuning*>(window);
            QVERIFY(w);
            // the rows chosen by the previous form are not this one's
            QVERIFY(w->RowNumbers().isEmpty());
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
    }
};

VC_TEST_RUNNER(TstReportSettingsE2E, test::RunOnLaptopScreen)
#include "tst_reportsettings_e2e.moc"

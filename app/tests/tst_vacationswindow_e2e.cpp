// The worker's vacations window through the program: the list's filter panel in the card's
// "Відпустки" page; form P-3 of a demo vacation printed through Writer from that page and from
// the personnel register, and read back (the digits of the days in their cells, the blanks of an
// order without number and date, the material aid mark); the register's F7 and F8 in its
// vacations table granting and deleting a vacation through the vacations window run hidden; the
// last-record rule of deleting and recalling, the order's question before deleting, the row
// colours; a vacation of no active post credited to the worker's post and back ("Надано за
// посадою"); the worker's entry of the vacation schedule ("Відпустка по графіку"); the order item
// of a vacation made through the editor's order button.
#include "core/tests/support/TestMain.h"
#include <QApplication>
#include <QFileInfo>
#include "app/tests/support/CommandReach.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/PrintedPages.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StatementParams.h"
#include "app/tests/support/StoredOrders.h"
#include "app/tests/support/OrderPickers.h"
#include "app/tests/support/VacationsPage.h"
#include "core/data/VellData.h"
#include "core/settings/Settings.h"
#include "office/engine/OfficeService.h"
#include "office/engine/Templates.h"
#include "office/tests/OfficeFixture.h"
#include "personnel/card/ui/CardEditor.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/widgets/DateEdit.h"
#include "shell/framework/TableListForm.h"
#include "staff/ui/FormZvitRabota.h"
#include "vacations/ui/VacationDetailForm.h"
#include "vacations/ui/VacationForm.h"
#include "vacations/ui/VacationPlanWindows.h"
#include "vacations/ui/VacationsForm.h"
#include "orders/ui/OrderEditors.h"
#include "orders/ui/OrderForm.h"
#include "shell/forms/WorkingDate.h"

#include <QAction>
#include <QMenu>
#include <QHeaderView>
#include <QScopeGuard>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QCalendarWidget>
#include <QLabel>
#include <QTextCharFormat>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace vc;
using namespace vc::personnel;
using namespace vc::vacations;

namespace {

db::Database& databaseVacationswindowE2e() { return apptest::VacationsDatabase(); }

} // namespace

class TstVacationsWindowE2E : public apptest::TOfficeProgramTest {
    Q_OBJECT

    TWorkerKey m_key;

    QVariantMap params(int id = 0) const {
        QVariantMap p = apptest::WorkerKeyParams(m_key);
        if (id)
            p.insert(QStringLiteral("id"), id);
        return p;
    }
    int count() { return apptest::VacationCount(m_key); }
    bool withVacations(const std::function<void(TVacationsForm*)>& inPage, const TWorkerKey* of = nullptr) {
        return apptest::WithVacationsPage(of ? *of : m_key, inPage);
    }
    // The personnel register on the worker with its vacations table shown.
    bool withRegister(const std::function<void(TFormReg_Kadr_PD*)>& inRegister) {
        return m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* w) {
            auto* reg = qobject_cast<TFormReg_Kadr_PD*>(w);
            QVERIFY(reg);
            reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(0); // "всі кадри"
            reg->KadrFilter();
            QVERIFY(reg->LocateWorker(m_key));
            reg->ShowDetail(TWorkerDetail::Vacations);
            QVERIFY(reg->DetailDataSet().isOpen());
            inRegister(reg);
        });
    }
    // The document the last print stored, read back; `suite` 1 Writer (ODT), 2 Word (DOCX).
    test::StoredText printed(const std::function<void()>& print, int suite = 1) {
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, suite);
        const QString last = output::lastStoredDocument();
        print();
        if (output::lastStoredDocument() == last)
            return {};
        return suite == 2 ? test::readDocx(output::lastStoredDocument()) : test::readOdt(output::lastStoredDocument());
    }
    // A date as the P-3 blank's lines write it: "3 березня 2025 р.".
    static QString blankDate(const QDate& d) {
        static const char* const months[] = {"січня", "лютого", "березня", "квітня", "травня", "червня",
                                             "липня", "серпня", "вересня", "жовтня", "листопада", "грудня"};
        return QStringLiteral("%1 %2 %3 р.").arg(d.day()).arg(QString::fromUtf8(months[d.month() - 1])).arg(d.year());
    }

    // A vacation record of the worker inserted beside the demo's; its id. Empty dates stay null.
    struct TTestRecord {
        int kind = 1;
        QVariant post;
        QDate periodFrom, periodTo, from, to, recallFrom, recallTo;
        int due = 0, used = 0, rest = 0;
    };
    int insertRecord(const TTestRecord& t) {
        const int id = apptest::Scalar(databaseVacationswindowE2e(), QStringLiteral("select coalesce(max(reg_kadr_vidp_id), 0) + 1 from reg_kadr_vidp") +
                                                       apptest::WorkerWhere(), params())
                           .toInt();
        const auto date = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
        const QVariantMap p = apptest::WithParams(params(id), {{"kind", t.kind}, {"post", t.post}, {"pf", date(t.periodFrom)},
                                                               {"pt", date(t.periodTo)}, {"f", date(t.from)}, {"e", date(t.to)},
                                                               {"rf", date(t.recallFrom)}, {"rt", date(t.recallTo)}, {"due", t.due},
                                                               {"used", t.used}, {"rest", t.rest}});
        apptest::Exec(databaseVacationswindowE2e(),
                      QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                     "reg_kadr_vidp_id, dic_vidpustka_vid_id, reg_kadr_rabota_id, period_date_from, period_date_to, "
                                     "vidp_date_from, vidp_date_to, otziv_date_from, otziv_date_to, vidp_kilk_dniv, vikor_dni, "
                                     "ostal_dni, nazva_dolgn, nazva_podr) values (:r, :g, :t, :u, :w, :id, :kind, :post, :pf, :pt, "
                                     ":f, :e, :rf, :rt, :due, :used, :rest, 'Лікар', 'Кам''янська амбулаторія')"),
                      p);
        return id;
    }
    bool exists(int id) {
        return apptest::Scalar(databaseVacationswindowE2e(), QStringLiteral("select count(*) from reg_kadr_vidp") + apptest::WorkerWhere() +
                                               QStringLiteral(" and reg_kadr_vidp_id = :id"), params(id))
                   .toInt() == 1;
    }
    void removeRecords(const QList<int>& ids) {
        for (int id : ids)
            apptest::Exec(databaseVacationswindowE2e(), QStringLiteral("delete from reg_kadr_vidp") + apptest::WorkerWhere() +
                                          QStringLiteral(" and reg_kadr_vidp_id = :id"), params(id));
    }
    int mainPost() {
        return apptest::Scalar(databaseVacationswindowE2e(), QStringLiteral("select first 1 reg_kadr_rabota_id from reg_kadr_rabota") +
                                               apptest::WorkerWhere() + QStringLiteral(" and stan_zapisi = '1'"), params())
            .toInt();
    }
    // The row of the list that shows the record.
    static int rowOf(TVacationsForm* form, int id) { return int(form->ShownIds().indexOf(id)); }
    QStringList messagesSince(int from) const { return apptest::MessagesSince(*m_program, from); }

    // The post's working year from 1 March of `year` used up by its 24 days granted from 1 June:
    // the record's id.
    int usedUpYear(int post, int year) {
        return insertRecord({1, post, QDate(year, 3, 1), QDate(year + 1, 2, 28), QDate(year, 6, 1), QDate(year, 6, 24), {}, {}, 24, 24, 0});
    }
    // Types `digits` into a date field of the vacation editor from its start, as the keyboard does.
    static void typeIntoDate(TVacationForm* ed, TDateEdit* field, const QString& digits) {
        ed->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ed));
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        field->setCursorPosition(0);
        QTest::keyClicks(field, digits);
    }

private slots:
    void initTestCase() {
        QVERIFY(StartProgram());
        // a worker of one active main post with at least three vacation records
        QVERIFY(apptest::WorkerOf(databaseVacationswindowE2e(), QStringLiteral("select first 1 pd.dic_oblast_id, pd.gruppa, pd.territoriy, pd.nom_ustan, pd.reg_kadr_pd_id "
                           "from reg_kadr_pd pd where exists (select 1 from reg_kadr_rabota r where r.dic_oblast_id = pd.dic_oblast_id "
                           "and r.gruppa = pd.gruppa and r.territoriy = pd.territoriy and r.nom_ustan = pd.nom_ustan "
                           "and r.reg_kadr_pd_id = pd.reg_kadr_pd_id and r.stan_zapisi = '1' and r.noviy = 'так') "
                           "and (select count(*) from reg_kadr_vidp v where v.dic_oblast_id = pd.dic_oblast_id "
                           "and v.gruppa = pd.gruppa and v.territoriy = pd.territoriy and v.nom_ustan = pd.nom_ustan "
                           "and v.reg_kadr_pd_id = pd.reg_kadr_pd_id) > 2 "
                           "and exists (select 1 from reg_kadr_vidp v where v.dic_oblast_id = pd.dic_oblast_id and v.gruppa = pd.gruppa "
                           "and v.territoriy = pd.territoriy and v.nom_ustan = pd.nom_ustan and v.reg_kadr_pd_id = pd.reg_kadr_pd_id "
                           "and v.dic_vidpustka_vid_id = 1 and v.vikor_dni >= 10) "
                           "and (select count(*) from reg_kadr_rabota r2 where r2.dic_oblast_id = pd.dic_oblast_id "
                           "and r2.gruppa = pd.gruppa and r2.territoriy = pd.territoriy and r2.nom_ustan = pd.nom_ustan "
                           "and r2.reg_kadr_pd_id = pd.reg_kadr_pd_id) = 1 "
                           "order by 1, 2, 3, 4, 5"), m_key));
    }

    // The filter panel narrows the list by the kind's name (typed, or picked from the kinds'
    // dictionary), "останні відпустки" and the post;
    // "Скасувати фільтр" shows every kind again with "останні відпустки".
    void filterPanel() {
        const int all = count();
        const QList<QVariantList> kinds = apptest::Rows(
            databaseVacationswindowE2e(),
            QStringLiteral("select k.nazva, count(*) from reg_kadr_vidp v join dic_vidpustka_vid k on "
                           "k.dic_vidpustka_vid_id = v.dic_vidpustka_vid_id where v.dic_oblast_id = :r and v.gruppa = :g "
                           "and v.territoriy = :t and v.nom_ustan = :u and v.reg_kadr_pd_id = :w group by k.nazva"),
            params());
        QVERIFY(!kinds.isEmpty());
        const bool opened = withVacations([&](TVacationsForm* form) {
            QCOMPARE(form->VacationGrid()->rowCount(), all);
            QVERIFY(form->AutoCheck()->isChecked());
            // a kind's name typed in the list, in other letters' case: only its records
            const QString kind = kinds.first()[0].toString();
            form->KindFilterBox()->setEditText(kind.toUpper());
            form->FilterAction()->trigger();
            QCOMPARE(form->VacationGrid()->rowCount(), kinds.first()[1].toInt());
            for (int r = 0; r < form->VacationGrid()->rowCount(); ++r)
                QCOMPARE(form->VacationGrid()->item(r, 2)->text(), kind);
            form->KindFilterBox()->setEditText(QStringLiteral("Кам'янська відпустка"));
            form->FilterAction()->trigger();
            QCOMPARE(form->VacationGrid()->rowCount(), 0);
            // the latest ones: of the main kind the records of the post's latest working period
            form->KindFilterBox()->setEditText(QString());
            form->ShowBox()->setCurrentIndex(1); // "авто": applied at once
            const QDate latest = apptest::Scalar(databaseVacationswindowE2e(),
                                                 QStringLiteral("select max(period_date_from) from reg_kadr_vidp") +
                                                     apptest::WorkerWhere() + QStringLiteral(" and dic_vidpustka_vid_id = 1"),
                                                 params())
                                     .toDate();
            int mainRows = 0;
            for (int r = 0; r < form->VacationGrid()->rowCount(); ++r)
                if (form->VacationGrid()->item(r, 4)->text() == latest.toString(QStringLiteral("dd.MM.yyyy")))
                    ++mainRows;
            QVERIFY(mainRows >= 1);
            QVERIFY(form->VacationGrid()->rowCount() < all);
            // a working period's start from the list: none begins before it
            form->ShowBox()->setCurrentIndex(0);
            QVERIFY(form->PeriodFromBox()->count() > 1);
            const QString from = form->PeriodFromBox()->itemText(form->PeriodFromBox()->count() - 1);
            form->PeriodFromBox()->setCurrentIndex(form->PeriodFromBox()->count() - 1);
            const int fromCount = apptest::Scalar(databaseVacationswindowE2e(),
                                                  QStringLiteral("select count(*) from reg_kadr_vidp") + apptest::WorkerWhere() +
                                                      QStringLiteral(" and period_date_from >= :d"),
                                                  [&] {
                                                      QVariantMap p = params();
                                                      p.insert(QStringLiteral("d"), QDate::fromString(from, QStringLiteral("dd.MM.yyyy")));
                                                      return p;
                                                  }())
                                      .toInt();
            QCOMPARE(form->VacationGrid()->rowCount(), fromCount);
            // the post: its one post keeps them all, the empty item too
            QCOMPARE(form->PostsBox()->count(), 2);
            form->PostsBox()->setCurrentIndex(1);
            QCOMPARE(form->VacationGrid()->rowCount(), fromCount);
            // the kind picked from its dictionary (the button next to the list): only its records
            form->PostsBox()->setCurrentIndex(0);
            form->PeriodFromBox()->setCurrentIndex(0);
            QVERIFY(apptest::WithNextWindow([form] { QTest::mouseClick(form->KindPickButton(), Qt::LeftButton); }, [](QWidget* w) {
                auto* list = qobject_cast<TTableListForm*>(w);
                QVERIFY(list);
                QVERIFY(list->d_s().locate(QStringLiteral("DIC_VIDPUSTKA_VID_ID"), 1));
                QVERIFY(list->SelectRecord());
            }));
            QCOMPARE(form->KindFilterBox()->currentText(), QStringLiteral("Щорічна основна відпустка"));
            const int mainCount = apptest::Scalar(databaseVacationswindowE2e(), QStringLiteral("select count(*) from reg_kadr_vidp") + apptest::WorkerWhere() +
                                                                  QStringLiteral(" and dic_vidpustka_vid_id = 1"),
                                                  params())
                                      .toInt();
            QCOMPARE(form->VacationGrid()->rowCount(), mainCount);
            // cleared: every kind again, the latest ones
            form->ClearFilterAction()->trigger();
            QCOMPARE(form->ShowBox()->currentIndex(), 1);
            QVERIFY(form->KindFilterBox()->currentText().isEmpty());
            QVERIFY(form->PeriodFromBox()->currentText().isEmpty());
            form->ShowBox()->setCurrentIndex(0);
            QCOMPARE(form->VacationGrid()->rowCount(), all);
        });
        QVERIFY(opened);
    }

    // Form P-3 of the current vacation through Writer, read back; then, with the order's number
    // and date taken away and material aid set, from the personnel register's command.
    void formP3() {
        QVariantMap p = params();
        const QList<QVariantList> v = apptest::Rows(
            databaseVacationswindowE2e(),
            QStringLiteral("select first 1 v.reg_kadr_vidp_id, v.vikor_dni, k.nazva, v.nakaz_nom, v.nakaz_data, v.vidp_date_from, "
                           "v.materialhelp, v.vidp_date_to, v.period_date_from, v.period_date_to from reg_kadr_vidp v join dic_vidpustka_vid k on k.dic_vidpustka_vid_id = v.dic_vidpustka_vid_id "
                           "where v.dic_oblast_id = :r and v.gruppa = :g and v.territoriy = :t and v.nom_ustan = :u "
                           "and v.reg_kadr_pd_id = :w and v.dic_vidpustka_vid_id = 1 and v.vikor_dni >= 10 "
                           "and v.vidp_date_from is not null order by v.reg_kadr_vidp_id"),
            p);
        QCOMPARE(v.size(), 1);
        const int id = v[0][0].toInt();
        const QString days = v[0][1].toString();
        QCOMPARE(days.size(), 2);
        const QString surname =
            apptest::Scalar(databaseVacationswindowE2e(), QStringLiteral("select prizvische from reg_kadr_pd") + apptest::WorkerWhere(), p).toString();
        // The blank's lines: "за період роботи з … р. по … р." and "тривалістю [24] календарних днів
        // з … р. по … р.", the number whole in its box; in Writer and in Word, and on the printed page.
        const QString period = QStringLiteral("за період роботи з ") + blankDate(v[0][8].toDate()) + QStringLiteral(" по ") +
                               blankDate(v[0][9].toDate());
        const QString dates = QStringLiteral("календарних днів з ") + blankDate(v[0][5].toDate()) + QStringLiteral(" по ") +
                              blankDate(v[0][7].toDate());
        test::StoredText text;
        for (const int suite : {2, 1}) {
            QString stored;
            const bool opened = withVacations([&](TVacationsForm* form) {
                QVERIFY(form->Locate(id));
                // "Документи" names the order form in full, the tool bar's button short
                auto* bar = form->findChild<QToolBar*>();
                QVERIFY(bar);
                auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(form->FormP3Action()));
                QVERIFY(button);
                QCOMPARE(button->text(), QStringLiteral("Форма П-&3"));
                QCOMPARE(form->FormP3Action()->text(), QStringLiteral("Форма П-&3. Наказ про надання відпустки"));
                text = printed([form] { form->FormP3Action()->trigger(); }, suite);
                stored = output::lastStoredDocument();
            });
            QVERIFY(opened);
            QVERIFY2(!text.plain.isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
            QVERIFY(text.plain.contains(surname));
            QVERIFY(text.plain.contains(v[0][2].toString()));
            QVERIFY2(text.plain.contains(period), qPrintable(text.plain));
            QVERIFY(text.runWith(surname).bold);
            QVERIFY(text.tables.size() >= 3);
            QCOMPARE(text.tables[2].size(), 1);
            QCOMPARE(text.tables[2][0], (QStringList{QStringLiteral("тривалістю"), days, dates}));
            if (!v[0][3].toString().isEmpty())
                QVERIFY(text.plain.contains(v[0][3].toString()));
            const apptest::TPrintedPages paper = apptest::PrintedPagesOf(stored);
            QVERIFY2(paper.failure.isEmpty(), qPrintable(paper.failure));
            QCOMPARE(paper.pages.size(), 1);
            const QString page = paper.pages[0].simplified();
            QVERIFY2(page.contains(period), qPrintable(page));
            QVERIFY2(page.contains(QStringLiteral("тривалістю ") + days + u' ' + dates), qPrintable(page));
        }

        // no order number or date, material aid: the blanks and the mark, from the register
        p.insert(QStringLiteral("id"), id);
        apptest::Exec(databaseVacationswindowE2e(),
                      QStringLiteral("update reg_kadr_vidp set nakaz_nom = null, nakaz_data = null, materialhelp = 1") +
                          apptest::WorkerWhere() + QStringLiteral(" and reg_kadr_vidp_id = :id"),
                      p);
        const bool ran = withRegister([&](TFormReg_Kadr_PD* reg) {
            QVERIFY(reg->DetailDataSet().locate(QStringLiteral("REG_KADR_VIDP_ID"), id));
            text = printed([reg] { reg->Action(QStringLiteral("actFormP3"))->trigger(); });
        });
        p.insert(QStringLiteral("n"), v[0][3]);
        p.insert(QStringLiteral("d"), v[0][4]);
        p.insert(QStringLiteral("m"), v[0][6]);
        apptest::Exec(databaseVacationswindowE2e(),
                      QStringLiteral("update reg_kadr_vidp set nakaz_nom = :n, nakaz_data = :d, materialhelp = :m") +
                          apptest::WorkerWhere() + QStringLiteral(" and reg_kadr_vidp_id = :id"),
                      p);
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
        QVERIFY(!text.plain.isEmpty());
        QVERIFY(text.plain.contains(surname));
        QCOMPARE(text.tables[1][1][0], QStringLiteral("_____"));
        QVERIFY(text.tables[1][1][1].isEmpty());
        QVERIFY(text.plain.contains(QStringLiteral("\"_____\" __________ 20__ року")));
        QVERIFY(text.plain.contains(QStringLiteral("Матеріальна допомога на оздоровлення: x")));
    }

    // An unpaid leave in the working year of the worker's latest main vacation: its editor shows
    // "Кількість днів відпустки змінено", whose "Перегляд" lists the leave with its days not
    // counted and the days taken off.
    void subdaysDetail() {
        // a worker whose latest main vacation's working year reaches past 24.12.2023
        const QList<QVariantList> latest = apptest::Rows(
            databaseVacationswindowE2e(),
            QStringLiteral("select first 1 v.reg_kadr_vidp_id, v.period_date_from, v.period_date_to, v.reg_kadr_rabota_id, "
                           "v.dic_oblast_id, v.gruppa, v.territoriy, v.nom_ustan, v.reg_kadr_pd_id from reg_kadr_vidp v "
                           "where v.dic_vidpustka_vid_id = 1 and v.period_date_to > :d and v.reg_kadr_rabota_id is not null "
                           "and not exists (select 1 from reg_kadr_vidp v2 where v2.dic_oblast_id = v.dic_oblast_id "
                           "and v2.gruppa = v.gruppa and v2.territoriy = v.territoriy and v2.nom_ustan = v.nom_ustan "
                           "and v2.reg_kadr_pd_id = v.reg_kadr_pd_id and (v2.period_date_from > v.period_date_from "
                           "or v2.dic_vidpustka_vid_id in (90, 99, 100))) "
                           "order by v.dic_oblast_id, v.gruppa, v.territoriy, v.nom_ustan, v.reg_kadr_pd_id"),
            {{QStringLiteral("d"), QDate(2024, 2, 1)}});
        QCOMPARE(latest.size(), 1);
        const TWorkerKey worker{{latest[0][4].toInt(), latest[0][5].toInt(), latest[0][6].toInt(), latest[0][7].toInt()},
                                latest[0][8].toInt()};
        const QVariantMap p = apptest::WorkerKeyParams(worker);
        const int vacationId = latest[0][0].toInt();
        const TVacationPeriod year{latest[0][1].toDate(), latest[0][2].toDate()};
        QVERIFY(year.end > QDate(2024, 2, 1));
        const QDate from = std::max(year.begin, QDate(2023, 12, 24)).addDays(1);
        const QDate to = from.addDays(9); // 10 days
        QVERIFY(to <= year.end);
        const int newId = apptest::Scalar(databaseVacationswindowE2e(), QStringLiteral("select max(reg_kadr_vidp_id) + 1 from reg_kadr_vidp") +
                                                          apptest::WorkerWhere(), apptest::WorkerKeyParams(worker))
                              .toInt();
        apptest::Exec(databaseVacationswindowE2e(),
                      QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                     "reg_kadr_vidp_id, dic_vidpustka_vid_id, reg_kadr_rabota_id, vidp_date_from, vidp_date_to, "
                                     "vidp_kilk_dniv, vikor_dni, ostal_dni) values (:r, :g, :t, :u, :w, :id, 99, :post, :f, :e, "
                                     "10, 10, 0)"),
                      apptest::WithParams(p, {{"id", newId}, {"post", latest[0][3]}, {"f", from}, {"e", to}}));
        const int yearDays = int(year.begin.daysTo(year.end)) + 1;
        bool shown = false;
        const bool opened = withVacations([&](TVacationsForm* form) {
            QVERIFY(form->Locate(vacationId));
            QVERIFY(apptest::WithNextWindow([form] { form->EditAction()->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<TVacationForm*>(w);
                QVERIFY(ed);
                QVERIFY(ed->SubdaysChanged());
                QVERIFY(!ed->SubDaysUsedLabel()->isHidden());
                QCOMPARE(ed->SubDaysUsedLabel()->text(), QStringLiteral("Кількість днів відпустки змінено"));
                QVERIFY(apptest::WithNextWindow([ed] { ed->SubDaysDetailButton()->click(); }, [&](QWidget* dw) {
                    auto* detail = qobject_cast<TVacationDetailForm*>(dw);
                    QVERIFY(detail);
                    QVERIFY(detail->windowTitle().endsWith(year.begin.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
                                                           year.end.toString(QStringLiteral("dd.MM.yyyy"))));
                    QCOMPARE(detail->VacationGrid()->rowCount(), 1);
                    QCOMPARE(detail->VacationGrid()->item(0, 2)->text(), QStringLiteral("10"));
                    QCOMPARE(detail->VacationGrid()->item(0, 3)->text(), from.toString(QStringLiteral("dd.MM.yyyy")));
                    const QStringList lines = detail->Memo()->toPlainText().split(QLatin1Char('\n'));
                    QCOMPARE(lines.size(), 4);
                    QCOMPARE(lines[0], QStringLiteral("Загальна кількість днів у робочому році: %1").arg(yearDays));
                    QCOMPARE(lines[1], QStringLiteral("Кількість днів не враховано у робочий рік: 10"));
                    // "(D x (N-S))/N = D - O": the days due less the days taken off
                    const int common = lines[2].section(QLatin1Char('('), 1, 1).section(QLatin1Char(' '), 0, 0).toInt();
                    QVERIFY(common > 0);
                    const int off = DecVacationDays(common, year, 10, true);
                    QVERIFY(off > 0);
                    QCOMPARE(detail->ChangedDaysLabel()->text(), QString::number(off));
                    QCOMPARE(lines[3], QStringLiteral("Тривалість відпустки змінено та становить %1").arg(common - off));
                    QCOMPARE(detail->SickDaysLabel()->text(), QStringLiteral("0"));
                    shown = true;
                }));
            }));
        }, &worker);
        apptest::Exec(databaseVacationswindowE2e(),
                      QStringLiteral("delete from reg_kadr_vidp") + apptest::WorkerWhere() + QStringLiteral(" and reg_kadr_vidp_id = :id"),
                      [&] {
                          QVariantMap d = apptest::WorkerKeyParams(worker);
                          d.insert(QStringLiteral("id"), newId);
                          return d;
                      }());
        QVERIFY(opened);
        QVERIFY(shown);
    }

    // F7 in the register's vacations table opens the vacation editor (not a new card), whose
    // calendars show the vacation's months with their holidays bold, and the vacation is stored;
    // F8 there deletes it again.
    void registerCommands() {
        const int before = count();
        m_program->SetAnswerer([](const MessageRequest& r) { return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk); });
        int newId = 0;
        bool ran = withRegister([&](TFormReg_Kadr_PD* reg) {
            reg->DetailGrid()->setFocus(Qt::OtherFocusReason);
            const bool edited = apptest::WithNextWindow([reg] { reg->Action(QStringLiteral("NewZ"))->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<TVacationForm*>(w);
                QVERIFY(ed);
                // across two months: both calendars, 1 May bold, 2 May (no holiday since 2018) not
                apptest::PlanVacation(ed, 5, QDate(2032, 4, 28));
                QCOMPARE(ed->VacationToEdit()->date(), QDate(2032, 5, 2));
                QVERIFY(!ed->MonthCalendar(0)->isHidden());
                QVERIFY(!ed->MonthCalendar(1)->isHidden());
                QCOMPARE(ed->MonthCalendar(0)->monthShown(), 4);
                QCOMPARE(ed->MonthCalendar(1)->monthShown(), 5);
                QCOMPARE(ed->MonthCalendar(1)->dateTextFormat(QDate(2032, 5, 1)).fontWeight(), int(QFont::Bold));
                QVERIFY(ed->MonthCalendar(1)->dateTextFormat(QDate(2032, 5, 2)).fontWeight() != int(QFont::Bold));
                QVERIFY(ed->MonthCalendar(0)->dateTextFormat(QDate(2032, 4, 29)).background().style() != Qt::NoBrush);
                QVERIFY(ed->MonthCalendar(0)->dateTextFormat(QDate(2032, 4, 27)).background().style() == Qt::NoBrush);
                apptest::PlanVacation(ed, 2, QDate(2032, 3, 1));
                QVERIFY(!ed->MonthCalendar(0)->isHidden());
                QVERIFY(ed->MonthCalendar(1)->isHidden()); // one month
                ed->OrderNumberEdit()->setText(QStringLiteral("7-в/к"));
                ed->OrderDateEdit()->setDate(QDate(2032, 2, 20));
                QVERIFY2(ed->Save(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
                newId = ed->SavedId();
            });
            QVERIFY(edited);
            QVERIFY(newId > 0);
            QCOMPARE(count(), before + 1);
            // the table shows it at once; F8 on it deletes it
            QVERIFY(reg->DetailDataSet().locate(QStringLiteral("REG_KADR_VIDP_ID"), newId));
            reg->DetailGrid()->setFocus(Qt::OtherFocusReason);
            reg->Action(QStringLiteral("DeleteZ"))->trigger();
            QCOMPARE(count(), before);
            QVERIFY(!reg->DetailDataSet().locate(QStringLiteral("REG_KADR_VIDP_ID"), newId));
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
        m_program->SetAnswerer({});
    }

    // "Вид": the absences hidden at start and shown by "Відсутність", the lower strip hidden by
    // "Відпустки призначені"; the caption names the worker and the institution; a title click sorts
    // the list.
    void viewCommands() {
        const QString fio =
            apptest::Scalar(databaseVacationswindowE2e(), QStringLiteral("select fio from reg_kadr_pd") + apptest::WorkerWhere(), params()).toString().trimmed();
        const bool opened = withVacations([&](TVacationsForm* form) {
            QVERIFY(form->windowTitle().startsWith(QStringLiteral("Відпустки          ") + fio + QStringLiteral("          ")));
            QVERIFY(!form->AbsenceGrid()->isVisible());
            QVERIFY(apptest::TriggerCommand(form, {QStringLiteral("Вид"), QStringLiteral("Відсутність")}));
            QVERIFY(form->AbsenceGrid()->isVisible());
            QVERIFY(form->DueGrid()->isVisible());
            QVERIFY(apptest::TriggerCommand(form, {QStringLiteral("Вид"), QStringLiteral("Відпустки призначені")}));
            QVERIFY(!form->DueGrid()->isVisible());
            QVERIFY(!form->AbsenceGrid()->isVisible());
            QVERIFY(apptest::TriggerCommand(form, {QStringLiteral("Вид"), QStringLiteral("Відпустки призначені")}));
            QVERIFY(form->AbsenceGrid()->isVisible());
            // a click on "Відп. з:" sorts the list on the vacation's start, a second one the other way
            QTableWidget* g = form->VacationGrid();
            QHeaderView* h = g->horizontalHeader();
            const auto starts = [g] {
                QList<QDate> out;
                for (int r = 0; r < g->rowCount(); ++r)
                    out << QDate::fromString(g->item(r, 6)->text(), QStringLiteral("dd.MM.yyyy"));
                return out;
            };
            QVERIFY(g->rowCount() > 2);
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(6) + h->sectionSize(6) / 2, h->height() / 2));
            QList<QDate> up = starts();
            QVERIFY(std::is_sorted(up.begin(), up.end()));
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(6) + h->sectionSize(6) / 2, h->height() / 2));
            QList<QDate> down = starts();
            std::reverse(up.begin(), up.end());
            QCOMPARE(down, up);
        });
        QVERIFY(opened);
    }

    // The vacation editor's order button: "Створити" opens the order register for choosing an
    // order of vacations and the item's kind; the vacation is stored with the item's link and
    // number, the item's text names its days, and the editor of the stored vacation shows the
    // item ("Перегляд"). An item made in an editor that is then cancelled is deleted again.
    void orderButton() {
        db::Database& d = databaseVacationswindowE2e();
        QVariantMap inst = params();
        inst.remove(QStringLiteral("w"));
        const int order = apptest::StoreNewOrder(d, inst, 2, QDate(2034, 1, 20));
        const auto items = [&] {
            return apptest::Scalar(d, QStringLiteral("select count(*) from reg_nakaz_txt_p where dic_oblast_id = :r and gruppa = :g "
                                                     "and territoriy = :t and nom_ustan = :u and dic_gr_nakaz_id = 2 and reg_nakaz_id = :o"),
                                   inst)
                .toInt();
        };
        // the register in selection mode on the order, then the kind
        const auto chooseOrder = [order](QWidget* r) {
            auto* reg = qobject_cast<orders::TOrderForm*>(r);
            QVERIFY(reg);
            QVERIFY(reg->LocateGroup(2));
            QVERIFY(reg->LocateOrder(order));
            reg->SetItemAction(false);
            QAction* select = apptest::ReachAction(reg, QStringLiteral("SelectZ"));
            QVERIFY(select);
            select->trigger();
        };
        const auto chooseKind = apptest::ChooseOrderItemKind(2, 1, 1);
        int saved = 0;
        const bool opened = withVacations([&](TVacationsForm* form) {
            // made, then the editor cancelled: the item goes again
            QVERIFY(apptest::WithNextWindow([form] { form->GrantAction()->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<TVacationForm*>(w);
                QVERIFY(ed);
                QCOMPARE(ed->OrderViewButton()->text(), QStringLiteral("Створити"));
                QVERIFY(apptest::WithWindows([ed] { ed->OrderViewButton()->click(); }, {chooseOrder, chooseKind}));
                QVERIFY(ed->OrderItem().Loaded());
                QCOMPARE(items(), 1);
            }));
            QCOMPARE(items(), 0);
            // made and stored with the vacation
            QVERIFY(apptest::WithNextWindow([form] { form->GrantAction()->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<TVacationForm*>(w);
                QVERIFY(ed);
                QVERIFY(apptest::WithWindows([ed] { ed->OrderViewButton()->click(); }, {chooseOrder, chooseKind}));
                QCOMPARE(ed->OrderViewButton()->text(), QStringLiteral("Перегляд"));
                QCOMPARE(ed->OrderNumberEdit()->text(), ed->OrderItem().Number());
                QVERIFY(ed->OrderNumberEdit()->isReadOnly());
                apptest::PlanVacation(ed, 4, QDate(2034, 2, 6));
                QVERIFY2(ed->Save(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
                saved = ed->SavedId();
            }));
            QVERIFY(saved > 0);
            // the stored vacation's editor shows its item
            QVERIFY(form->Locate(saved));
            QVERIFY(apptest::WithNextWindow([form] { form->EditAction()->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<TVacationForm*>(w);
                QVERIFY(ed);
                QVERIFY(ed->OrderItem().Loaded());
                QCOMPARE(ed->OrderItem().Order(), order);
                QCOMPARE(ed->OrderViewButton()->text(), QStringLiteral("Перегляд"));
            }));
        });
        QVERIFY(opened);
        QCOMPARE(items(), 1);
        const QList<QVariantList> link = apptest::Rows(
            d, QStringLiteral("select dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id, nakaz_nom from reg_kadr_vidp") +
                   apptest::WorkerWhere() + QStringLiteral(" and reg_kadr_vidp_id = :id"),
            params(saved));
        QCOMPARE(link.size(), 1);
        QCOMPARE(link[0][0].toInt(), 2);
        QCOMPARE(link[0][1].toInt(), order);
        QVERIFY(link[0][4].toString().startsWith(QString::number(order)));
        QVariantMap itemKey = inst;
        itemKey.insert(QStringLiteral("p"), link[0][2]);
        itemKey.insert(QStringLiteral("i"), link[0][3]);
        const QString text = apptest::Scalar(d, QStringLiteral("select txt_punkt from reg_nakaz_txt_p where dic_oblast_id = :r "
                                                               "and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                                               "dic_gr_nakaz_id = 2 and reg_nakaz_id = :o and reg_nakaz_txt_id = :p "
                                                               "and reg_nakaz_txt_p_id = :i"),
                                             itemKey)
                                 .toString();
        QVERIFY2(text.contains(QStringLiteral("06.02.2034")), qPrintable(text));
        removeRecords({saved});
    }

    // "Відпустки призначені": the main vacation of the worker's post with the days due of its
    // latest working year (its first record's) and the days left of that year, whatever order its
    // records were entered in; Enter on it opens the editor on that kind and post; a double click
    // on a row of "Залишки днів" opens it on that row's working year. A worker with no post left
    // refuses F7.
    void dueVacations() {
        const int post = mainPost();
        // a working year far ahead: 10 days in June entered first, then 7 days in April (the record
        // with the highest id, its rest 17 as stored when it was the year's only one): 24 - 10 - 7
        // = 7 days left
        const int ahead = insertRecord({1, post, QDate(2040, 3, 1), QDate(2041, 2, 28), QDate(2040, 6, 1), QDate(2040, 6, 10), {}, {},
                                        24, 10, 14});
        const int april = insertRecord({1, post, QDate(2040, 3, 1), QDate(2041, 2, 28), QDate(2040, 4, 2), QDate(2040, 4, 8), {}, {},
                                        24, 7, 17});
        const auto removeAhead = qScopeGuard([&] { removeRecords({ahead, april}); });
        const QList<QVariantList> year = apptest::Rows(
            databaseVacationswindowE2e(),
            QStringLiteral("select first 1 period_date_from, period_date_to from reg_kadr_vidp") + apptest::WorkerWhere() +
                QStringLiteral(" and dic_vidpustka_vid_id = 1 and reg_kadr_rabota_id = :post and period_date_from is not null "
                               "order by period_date_from desc, reg_kadr_vidp_id desc"),
            [&] {
                QVariantMap p = params();
                p.insert(QStringLiteral("post"), post);
                return p;
            }());
        QCOMPARE(year.size(), 1);
        QVariantMap p = params();
        p.insert(QStringLiteral("f"), year[0][0]);
        p.insert(QStringLiteral("e"), year[0][1]);
        const QString ofYear = QStringLiteral(" and dic_vidpustka_vid_id = 1 and period_date_from = :f and period_date_to = :e");
        const int due = apptest::Scalar(databaseVacationswindowE2e(), QStringLiteral("select first 1 vidp_kilk_dniv from reg_kadr_vidp") +
                                                        apptest::WorkerWhere() + ofYear + QStringLiteral(" order by reg_kadr_vidp_id"),
                                        p)
                            .toInt();
        const int left = 24 - 10 - 7;
        const bool opened = withVacations([&](TVacationsForm* form) {
            QCOMPARE(form->Pages()->tabText(0), QStringLiteral("Відпустки призначені"));
            QVERIFY(!form->Due().isEmpty());
            const TDueVacation& main = form->Due().first();
            QCOMPARE(main.kind, 1);
            QCOMPARE(main.postId, post);
            QCOMPARE(main.days, due);
            QCOMPARE(main.rest, left);
            QCOMPARE(form->DueGrid()->item(0, 5)->text(), QString::number(left));
            // a kind counted by working years that the staff row gives and no record has: all of
            // its days due are left
            int staffOnly = 0;
            for (const TDueVacation& d : form->Due()) {
                QVariantMap k = params();
                k.insert(QStringLiteral("kind"), d.kind);
                const bool recorded = apptest::Scalar(databaseVacationswindowE2e(),
                                                      QStringLiteral("select count(*) from reg_kadr_vidp") + apptest::WorkerWhere() +
                                                          QStringLiteral(" and dic_vidpustka_vid_id = :kind"),
                                                      k)
                                          .toInt() > 0;
                const bool byYears = apptest::Scalar(databaseVacationswindowE2e(),
                                                     QStringLiteral("select period_1 from dic_vidpustka_vid where dic_vidpustka_vid_id = :kind"),
                                                     {{QStringLiteral("kind"), d.kind}})
                                         .toString()
                                         .trimmed() == QStringLiteral("+");
                if (recorded || !byYears || d.days <= 0)
                    continue;
                ++staffOnly;
                QCOMPARE(d.rest, d.days);
            }
            QVERIFY(staffOnly > 0);
            QCOMPARE(main.periodTill, year[0][1].toDate());
            QCOMPARE(form->DueGrid()->item(0, 2)->text(), QStringLiteral("Щорічна основна відпустка"));
            QCOMPARE(form->DueGrid()->item(0, 6)->text(), year[0][1].toDate().toString(QStringLiteral("dd.MM.yyyy")));
            QTableWidget* g = form->DueGrid();
            form->Pages()->setCurrentIndex(0);
            g->setCurrentCell(0, 1);
            QVERIFY(apptest::WithNextWindow([g] { QTest::keyClick(g, Qt::Key_Return); },
                [&](QWidget* w) {
                    auto* ed = qobject_cast<TVacationForm*>(w);
                    QVERIFY(ed);
                    QCOMPARE(ed->Row().kind, 1);
                    QCOMPARE(ed->Row().postId, post);
                }));
            // a row of the days left: its working year
            {
                QTableWidget* r = form->RestsGrid();
                int restRow = -1;
                for (int i = 0; i < r->rowCount(); ++i)
                    if (r->item(i, 4)->text() == QStringLiteral("01.03.2040 - 28.02.2041"))
                        restRow = i;
                QVERIFY(restRow >= 0);
                QCOMPARE(r->item(restRow, 3)->text(), QStringLiteral("7"));
                form->Pages()->setCurrentWidget(r);
                const QString period = r->item(restRow, 4)->text();
                QVERIFY(apptest::WithNextWindow(
                    [r, restRow] { emit r->cellDoubleClicked(restRow, 1); }, // the list's double click
                    [&](QWidget* w) {
                        auto* ed = qobject_cast<TVacationForm*>(w);
                        QVERIFY(ed);
                        QCOMPARE(ed->Row().year.begin.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
                                     ed->Row().year.end.toString(QStringLiteral("dd.MM.yyyy")),
                                 period);
                    }));
            }
        });
        QVERIFY(opened);
        // a worker whose posts are all dismissed
        TWorkerKey dismissed;
        QVERIFY(apptest::WorkerOf(databaseVacationswindowE2e(), QStringLiteral("select first 1 p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id from reg_kadr_pd p "
                           "where exists (select 1 from reg_kadr_rabota r where r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa "
                           "and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id) "
                           "and not exists (select 1 from reg_kadr_rabota r where r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa "
                           "and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id "
                           "and r.stan_zapisi <> '2') order by 1, 2, 3, 4, 5"), dismissed));
        const int mark = int(m_program->Messages().size());
        QVERIFY(withVacations([&](TVacationsForm* form) {
            QVERIFY(form->Due().isEmpty());
            form->GrantAction()->trigger();
        }, &dismissed));
        QCOMPARE(messagesSince(mark), QStringList({QStringLiteral("Працівник не має жодного місця роботи!!!")}));
    }

    // F7 after a working year all used up whose next year begins after the day the editor would
    // start from: the proposal is the next year from its first day, and it is stored as proposed.
    // In that editor a start typed that is no date stays as typed when the field is left and is
    // refused by "Зберегти" with nothing stored; an end typed two days later, with F2 pressed in
    // "по", grants two days more than are left: refused with "Недопустимо малий залишок!" (-2 left
    // shown). In the next editor an end two days earlier, F2 pressed in "по", is stored with that
    // end and two days left.
    // "Розрахунок" beside "Надати, подовжити" of an additional vacation for harmful conditions:
    // the days the worker did not work while his place was kept, of the absences that begin in
    // the working year (the days past its end left out), shorten the days due in proportion;
    // "Так" makes the result the days due and granted. A main vacation has no such button.
    void additionalVacationProposal() {
        const int post = mainPost();
        QVERIFY(post > 0);
        // working period 01.06.2033-31.08.2033: 92 days, holidays 28 June and 24 August (Labour
        // Code art. 73), 14 days due
        const int id = insertRecord({10, post, QDate(2033, 6, 1), QDate(2033, 8, 31), QDate(2033, 9, 1), QDate(2033, 9, 14),
                                     {}, {}, 14, 14, 0});
        const auto remove = qScopeGuard([&] { removeRecords({id}); });
        struct TAbsence {
            int kind;
            QDate from, to;
            int days;
        };
        const QList<TAbsence> absences{
            {6, QDate(2033, 5, 20), QDate(2033, 6, 5), 17},  // sick leave begun before the period: not counted
            {6, QDate(2033, 6, 10), QDate(2033, 6, 19), 10}, // sick leave: 10
            {2, QDate(2033, 7, 1), QDate(2033, 7, 5), 5},    // courses: 5
            {11, QDate(2033, 8, 25), QDate(2033, 9, 3), 10}, // business trip: 7 of them before 01.09
        };
        const int firstAbsence = apptest::Scalar(databaseVacationswindowE2e(),
                                                 QStringLiteral("select coalesce(max(reg_kadr_neprac_id), 0) + 1 from reg_kadr_neprac") +
                                                     apptest::WorkerWhere(),
                                                 params())
                                     .toInt();
        const auto removeAbsences = qScopeGuard([&] {
            QVariantMap p = params();
            p.insert(QStringLiteral("first"), firstAbsence);
            apptest::Exec(databaseVacationswindowE2e(),
                          QStringLiteral("delete from reg_kadr_neprac") + apptest::WorkerWhere() +
                              QStringLiteral(" and reg_kadr_neprac_id >= :first"),
                          p);
        });
        for (int i = 0; i < absences.size(); ++i) {
            QVariantMap p = params();
            p.insert(QStringLiteral("n"), firstAbsence + i);
            p.insert(QStringLiteral("f"), absences[i].from);
            p.insert(QStringLiteral("e"), absences[i].to);
            p.insert(QStringLiteral("d"), absences[i].days);
            p.insert(QStringLiteral("k"), absences[i].kind);
            apptest::Exec(databaseVacationswindowE2e(),
                          QStringLiteral("insert into reg_kadr_neprac (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                         "reg_kadr_neprac_id, neprac_date_from, neprac_date_to, neprac_dni, dic_vidsutnist_id) "
                                         "values (:r, :g, :t, :u, :w, :n, :f, :e, :d, :k)"),
                          p);
        }
        // 14 / (92 - 2) * ((92 - 2) - (0 + 10 + 0 + 0 + 0 + 5 + 7)) = 10.58 -> 11
        QStringList asked;
        const auto answers = qScopeGuard([this] { m_program->SetAnswerer({}); });
        m_program->SetAnswerer([&](const MessageRequest& r) {
            asked << r.text;
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
        });
        bool proposed = false;
        QVERIFY(withVacations([&](TVacationsForm* form) {
            QVERIFY(form->Locate(id));
            QVERIFY(apptest::WithNextWindow([form] { form->EditAction()->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<TVacationForm*>(w);
                QVERIFY(ed);
                const auto close = qScopeGuard([ed] { static_cast<QDialog*>(ed)->reject(); });
                QPushButton* calc = ed->AdditionalVacationRecalcButton();
                QVERIFY(calc->isVisible());
                QCOMPARE(calc->text(), QStringLiteral("Розрахунок"));
                QCOMPARE(calc->toolTip(), QStringLiteral("розрахунок кількісті днів додаткової відпустки"));
                asked.clear();
                calc->click();
                QCOMPARE(asked.size(), 2);
                QCOMPARE(asked[0], QStringLiteral("Період: \"За період з\" - \"по\" не дорівнює року. Продовжити?"));
                const QString& q = asked[1];
                QVERIFY2(q.startsWith(QStringLiteral("Розрахунок кількості днів додаткової відпустки буде виконано")), qPrintable(q));
                for (const QString& line :
                     {QStringLiteral("    - час оплаченого вимушеного прогулу 0 дн.;"),
                      QStringLiteral("    - лікарняний або період тимчасової непрацездатності 10 дн.;"),
                      QStringLiteral("    - відпустка без збереження зарплати 0 дн.;"),
                      QStringLiteral("    - відпустка по догляду за дитиною 0 дн.;"), QStringLiteral("    - навчальна відпустка 0 дн.;"),
                      QStringLiteral("    - курси підвищення кваліфікації 5 дн.;"), QStringLiteral("    - відрядження 7 дн."),
                      QStringLiteral("Кількість днів в розрахунковому періоді 92."),
                      QStringLiteral("Кількість свят в розрахунковому періоді 2 дн."),
                      QStringLiteral("(14 / (92 - 2)) * ((92 - 2) - (0 + 10 + 0 + 0 + 0 + 5 + 7)) = 11")})
                    QVERIFY2(q.split(QStringLiteral("\r\n")).contains(line), qPrintable(line + QStringLiteral("\n---\n") + q));
                QVERIFY(q.endsWith(QStringLiteral("Змінити тривалість додаткової відпустки з 14 дн. на 11 дн.?")));
                QCOMPARE(ed->DurationEdit()->value(), 11);
                QCOMPARE(ed->DurationUseEdit()->value(), 11);
                QCOMPARE(ed->VacationToEdit()->date(), QDate(2033, 9, 11));
                // a main vacation offers no proposal
                ed->KindBox()->setCurrentIndex(ed->KindBox()->findData(1));
                QVERIFY(calc->isHidden());
                proposed = true;
            }));
        }));
        QVERIFY(proposed);
    }

    void proposalTypedDatesAndOverGranting() {
        const int post = mainPost();
        QVERIFY(post > 0);
        // 2046-03-01 … 2047-02-28, its 24 days granted 01.06–24.06.2046
        const int used = usedUpYear(post, 2046);
        QList<int> made{used};
        const auto remove = qScopeGuard([&] { removeRecords(made); });
        const int before = count();
        const auto answers = qScopeGuard([this] { m_program->SetAnswerer({}); });
        m_program->SetAnswerer([](const MessageRequest& r) {
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
        });
        const QDate yearStart(2047, 3, 1);
        int due = 0;
        QVERIFY(withVacations([&](TVacationsForm* form) {
            QVERIFY(apptest::WithNextWindow([form] { form->GrantAction()->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<TVacationForm*>(w);
                QVERIFY(ed);
                QCOMPARE(ed->Row().year.begin, yearStart);
                QCOMPARE(ed->Row().year.end, QDate(2048, 2, 29));
                QCOMPARE(ed->VacationFromEdit()->date(), yearStart);
                due = ed->Row().due;
                QVERIFY(due > 2);
                QCOMPARE(ed->Row().used, due);
                // calendar days after 2022: the end is due - 1 days on
                QCOMPARE(ed->VacationToEdit()->date(), yearStart.addDays(due - 1));
                // 31.02.2047 typed in "Відпустка з" and left: kept as typed, refused on saving
                typeIntoDate(ed, ed->VacationFromEdit(), QStringLiteral("31022047"));
                QTest::keyClick(ed->VacationFromEdit(), Qt::Key_Tab);
                QCOMPARE(ed->VacationFromEdit()->text(), QStringLiteral("31.02.2047"));
                int shown = int(m_program->Messages().size());
                apptest::PressKey(ed, Qt::Key_F2);
                QVERIFY(ed->isVisible());
                QCOMPARE(messagesSince(shown), QStringList{QStringLiteral("Некоректна дата \"Відпустка з\": 31.02.2047")});
                QCOMPARE(count(), before);
                // the start again, then an end two days past the proposal's, F2 pressed in "по"
                typeIntoDate(ed, ed->VacationFromEdit(), yearStart.toString(QStringLiteral("ddMMyyyy")));
                QCOMPARE(ed->VacationFromEdit()->date(), yearStart);
                typeIntoDate(ed, ed->VacationToEdit(), yearStart.addDays(due + 1).toString(QStringLiteral("ddMMyyyy")));
                shown = int(m_program->Messages().size());
                apptest::PressKey(ed, Qt::Key_F2);
                QVERIFY(ed->isVisible());
                QVERIFY2(messagesSince(shown).contains(QStringLiteral("Недопустимо малий залишок!")),
                         qPrintable(messagesSince(shown).join(QLatin1Char('\n'))));
                QCOMPARE(ed->Row().used, due + 2);
                QCOMPARE(ed->RestLabel()->text(), QStringLiteral("-2"));
                QCOMPARE(count(), before);
            }));
            QCOMPARE(count(), before);
            // the proposal stored as it is
            QVERIFY(apptest::WithNextWindow([form] { form->GrantAction()->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<TVacationForm*>(w);
                QVERIFY(ed);
                QCOMPARE(ed->VacationFromEdit()->date(), yearStart);
                // an end two days earlier than proposed, F2 pressed while still in "по"
                typeIntoDate(ed, ed->VacationToEdit(), yearStart.addDays(due - 3).toString(QStringLiteral("ddMMyyyy")));
                const int shown = int(m_program->Messages().size());
                apptest::PressKey(ed, Qt::Key_F2);
                QVERIFY2(!ed->isVisible(), qPrintable(messagesSince(shown).join(QLatin1Char('\n'))));
                QVERIFY(ed->SavedId() > 0);
                made << ed->SavedId();
            }));
        }));
        QCOMPARE(count(), before + 1);
        const QList<QVariantList> stored = apptest::Rows(
            databaseVacationswindowE2e(),
            QStringLiteral("select period_date_from, vidp_date_from, vidp_date_to, vikor_dni, ostal_dni from reg_kadr_vidp") +
                apptest::WorkerWhere() + QStringLiteral(" and reg_kadr_vidp_id = :id"),
            params(made.last()));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0][0].toDate(), yearStart);
        QCOMPARE(stored[0][1].toDate(), yearStart);
        QCOMPARE(stored[0][2].toDate(), yearStart.addDays(due - 3));
        QCOMPARE(stored[0][3].toInt(), due - 2);
        QCOMPARE(stored[0][4].toInt(), 2);
    }

    // The end of the vacation typed anew and left: the editor asks whether "Надати, подовжити" and
    // "Тривалість" are to be recounted from the dates. "Ні" keeps the days granted and the end as
    // typed, and "Зберегти" stores both so; "Так" recounts the days granted from the dates.
    void endChangedAsksForTheRecount() {
        const int post = mainPost();
        QVERIFY(post > 0);
        // 2050-03-01 … 2051-02-28 used up: F7 proposes the next working year from its first day
        QList<int> made{usedUpYear(post, 2050)};
        const auto remove = qScopeGuard([&] { removeRecords(made); });
        const QString question = QStringLiteral("Змінився період відпустки.\r\nПерерахувати значення полів: \"Надати, подовжити\" та "
                                                "\"Тривалість\"(якщо період більше)?");
        QStringList asked;
        bool recount = false;
        const auto answers = qScopeGuard([this] { m_program->SetAnswerer({}); });
        m_program->SetAnswerer([&](const MessageRequest& r) {
            if (r.text.startsWith(QStringLiteral("Змінився період")))
                asked << r.text;
            if (r.text == question)
                return recount ? int(mrYes) : int(mrNo);
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
        });
        const QDate yearStart(2051, 3, 1);
        int due = 0;
        // types the date into the field from its start and leaves it with Tab, as the keyboard does
        const auto typeAndLeave = [](TVacationForm* ed, TDateEdit* field, const QDate& date) {
            typeIntoDate(ed, field, date.toString(QStringLiteral("ddMMyyyy")));
            QTest::keyClick(field, Qt::Key_Tab);
        };
        QDate typedEnd;
        QVERIFY(withVacations([&](TVacationsForm* form) {
            // "Ні": the days granted stay, the end stays as typed, both stored
            QVERIFY(apptest::WithNextWindow([form] { form->GrantAction()->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<TVacationForm*>(w);
                QVERIFY(ed);
                QCOMPARE(ed->VacationFromEdit()->date(), yearStart);
                due = ed->Row().due;
                QVERIFY(due > 5);
                QCOMPARE(ed->DurationUseEdit()->value(), due);
                // three days shorter than proposed (calendar days after 2022)
                typedEnd = yearStart.addDays(due - 4);
                typeAndLeave(ed, ed->VacationToEdit(), typedEnd);
                QCOMPARE(asked, QStringList{question});
                QCOMPARE(ed->DurationUseEdit()->value(), due);
                QCOMPARE(ed->DurationEdit()->value(), due);
                QCOMPARE(ed->VacationToEdit()->date(), typedEnd);
                const int shown = int(m_program->Messages().size());
                apptest::PressKey(ed, Qt::Key_F2);
                QVERIFY2(!ed->isVisible(), qPrintable(messagesSince(shown).join(QLatin1Char('\n'))));
                QVERIFY(ed->SavedId() > 0);
                made << ed->SavedId();
            }));
            // "Так": the days granted recounted from the dates
            asked.clear();
            recount = true;
            QVERIFY(apptest::WithNextWindow([form] { form->GrantAction()->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<TVacationForm*>(w);
                QVERIFY(ed);
                const QDate from = ed->VacationFromEdit()->date();
                QVERIFY(from.isValid());
                const QDate end = from.addDays(1);
                typeAndLeave(ed, ed->VacationToEdit(), end);
                QCOMPARE(asked, QStringList{question});
                QCOMPARE(ed->DurationUseEdit()->value(), 2);
                QCOMPARE(ed->VacationToEdit()->date(), end);
                ed->findChild<QPushButton*>(QStringLiteral("bCancel"))->click();
            }));
        }));
        const QList<QVariantList> stored = apptest::Rows(
            databaseVacationswindowE2e(),
            QStringLiteral("select vidp_date_from, vidp_date_to, vikor_dni from reg_kadr_vidp") + apptest::WorkerWhere() +
                QStringLiteral(" and reg_kadr_vidp_id = :id"),
            params(made.last()));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0][0].toDate(), yearStart);
        QCOMPARE(stored[0][1].toDate(), typedEnd);
        QCOMPARE(stored[0][2].toInt(), due);
    }

    // Only the last record of a kind's working period is deleted or recalled (for a recall, the
    // last with days granted); a record entered by an order asks once more before it goes; a
    // kind not given for a worked period is not recalled. The rows: a recall yellow, a vacation
    // whose days do not add up to its duration green, the others uncoloured.
    void lastRecordAndColours() {
        const int post = mainPost();
        QVERIFY(post > 0);
        const QDate y0(2040, 3, 1), y1(2041, 2, 28), y2(2042, 2, 28);
        // a: the year's first vacation, 10 of 24 days, 14 left
        const int a = insertRecord({1, post, y0, y1, QDate(2040, 6, 1), QDate(2040, 6, 10), {}, {}, 24, 10, 14});
        // b: its second, 3 days more, 11 left (does not add up to 24)
        const int b = insertRecord({1, post, y0, y1, QDate(2040, 8, 1), QDate(2040, 8, 3), {}, {}, 24, 3, 11});
        // e: a recall in the next working year
        const int e = insertRecord({1, post, y1.addDays(1), y2, {}, {}, QDate(2041, 6, 5), QDate(2041, 6, 7), 24, 0, 24});
        // c: a creative leave, not given for a worked period, entered by an order
        const int c = insertRecord({37, post, {}, {}, QDate(2040, 9, 1), QDate(2040, 9, 5), {}, {}, 5, 5, 0});
        apptest::Exec(databaseVacationswindowE2e(),
                      QStringLiteral("update reg_kadr_vidp set dic_gr_nakaz_id = 1, reg_nakaz_id = 1, reg_nakaz_txt_id = 1, "
                                     "reg_nakaz_txt_p_id = 1") + apptest::WorkerWhere() + QStringLiteral(" and reg_kadr_vidp_id = :id"),
                      params(c));
        TSettings::GetInstance()->SetValue(TIniSetting::isCanEditNakazRecords, false);
        QString refuseText; // the question answered "Ні"
        m_program->SetAnswerer([&refuseText](const MessageRequest& r) {
            if (!refuseText.isEmpty() && r.text == refuseText)
                return int(mrNo);
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
        });
        const bool opened = withVacations([&](TVacationsForm* form) {
            QTableWidget* g = form->VacationGrid();
            const struct {
                int id;
                QColor colour; // invalid: none
            } colours[] = {{a, QColor()}, {b, QColor(204, 255, 204)}, {e, QColor(255, 242, 204)}, {c, QColor()}};
            for (const auto& k : colours) {
                const int row = rowOf(form, k.id);
                QVERIFY(row >= 0);
                if (k.colour.isValid())
                    QCOMPARE(g->item(row, 0)->background().color(), k.colour);
                else
                    QCOMPARE(g->item(row, 0)->background().style(), Qt::NoBrush);
            }
            // a is not the last of its year: neither deleted nor recalled
            int mark = int(m_program->Messages().size());
            QVERIFY(form->Locate(a));
            QVERIFY(form->RecallAction()->isEnabled());
            form->DeleteAction()->trigger();
            form->RecallAction()->trigger();
            QCOMPARE(messagesSince(mark),
                     QStringList({QStringLiteral("Вилучати можна лише останній запис \r\n(в даному робочому періоді та даного виду)."),
                                  QStringLiteral("Для відкликання\r\nнеобхідно вибрати останню відпустку \r\n(в даному робочому періоді та даного виду).")}));
            QVERIFY(exists(a));
            // b is: its recall opens the editor (left without saving)
            QVERIFY(form->Locate(b));
            QVERIFY(apptest::WithNextWindow([form] { form->RecallAction()->trigger(); },
                                            [](QWidget* w) { QVERIFY(qobject_cast<TVacationForm*>(w)); }));
            // c: no recall; deleted only after the order's question is answered "Так"
            QVERIFY(form->Locate(c));
            QVERIFY(!form->RecallAction()->isEnabled());
            mark = int(m_program->Messages().size());
            form->Recall();
            QCOMPARE(messagesSince(mark),
                     QStringList({QStringLiteral("Для відкликання\r\nнеобхідно вибрати відпустку, \r\nяка надавалась за відпрацьований період!!!")}));
            refuseText = QStringLiteral("Запис внесений наказом!\r\nВи впевнені, що потрібно видалити цей запис?");
            mark = int(m_program->Messages().size());
            form->DeleteAction()->trigger();
            QCOMPARE(messagesSince(mark),
                     QStringList({QStringLiteral("Ви дійсно бажаєте вилучити цей запис?"), refuseText}));
            QVERIFY(exists(c));
            refuseText.clear();
            QVERIFY(form->Locate(c));
            form->DeleteAction()->trigger();
            QVERIFY(!exists(c));
            // b deleted as the last, then a is the last
            QVERIFY(form->Locate(b));
            form->DeleteAction()->trigger();
            QVERIFY(!exists(b));
            QVERIFY(form->Locate(a));
            form->DeleteAction()->trigger();
            QVERIFY(!exists(a));
        });
        m_program->SetAnswerer({});
        removeRecords({a, b, c, e});
        QVERIFY(opened);
    }

    // A vacation of no post is credited to the worker's active post through the pop-up menu's
    // "Надано за посадою" and back with "Не діюча посада"; a vacation of an active post has no
    // such submenu.
    void postLink() {
        const int post = mainPost();
        const int f = insertRecord({1, QVariant(), {}, {}, QDate(2040, 5, 4), QDate(2040, 5, 8), {}, {}, 5, 5, 0});
        const QString keyPost = QStringLiteral("select reg_key_rabota_id from reg_kadr_vidp") + apptest::WorkerWhere() +
                                QStringLiteral(" and reg_kadr_vidp_id = :id");
        const bool opened = withVacations([&](TVacationsForm* form) {
            QVERIFY(form->Locate(f));
            QCOMPARE(form->VacationGrid()->item(rowOf(form, f), 16)->text(), QStringLiteral("не вказано"));
            emit form->PopupMenu()->aboutToShow();
            QMenu* link = form->PostLinkMenu();
            QVERIFY(link->menuAction()->isVisible());
            QList<QAction*> items = link->actions();
            QCOMPARE(items.size(), 2); // "Не діюча посада" and the one post
            QCOMPARE(items[0]->text(), QStringLiteral("Не діюча посада"));
            QVERIFY(items[0]->isChecked());
            QCOMPARE(items[1]->data().toInt(), post);
            QVERIFY(items[1]->text().contains(QStringLiteral(" ст. від ")));
            items[1]->trigger();
            QCOMPARE(apptest::Scalar(databaseVacationswindowE2e(), keyPost, params(f)).toInt(), post);
            QCOMPARE(form->CurrentId(), f);
            emit form->PopupMenu()->aboutToShow();
            items = link->actions();
            QVERIFY(!items[0]->isChecked());
            QVERIFY(items[1]->isChecked());
            items[0]->trigger();
            QVERIFY(!apptest::Scalar(databaseVacationswindowE2e(), keyPost, params(f)).isValid());
            // a vacation of the active post
            const int other = form->ShownIds().first() == f ? form->ShownIds().last() : form->ShownIds().first();
            QVERIFY(form->Locate(other));
            QCOMPARE(form->VacationGrid()->item(rowOf(form, other), 16)->text(), QStringLiteral("діюча"));
            emit form->PopupMenu()->aboutToShow();
            QVERIFY(!link->menuAction()->isVisible());
        });
        removeRecords({f});
        QVERIFY(opened);
    }

    // "Відпустка по графіку": a worker planned in a demo schedule of the working date's year or the
    // next sees his entry, not to be saved; a worker planned nowhere gets the message naming the
    // two years.
    void vacationBySchedule() {
        // the working date in the year before the demo's schedules
        const int scheduled = apptest::Scalar(databaseVacationswindowE2e(), QStringLiteral("select max(report_year) from reg_vacation")).toInt();
        QVERIFY(scheduled > 2000);
        const int year = scheduled - 1;
        const WorkingDateSource previous = SetWorkingDateSource([year] { return QDate(year, 6, 1); });
        const auto restore = qScopeGuard([&] { SetWorkingDateSource(previous); });
        const QVariantMap years{{QStringLiteral("y"), year}, {QStringLiteral("y1"), year + 1}};
        const QString planned = QStringLiteral(
            "select first 1 d.pd_dic_oblast_id, d.pd_gruppa, d.pd_territoriy, d.pd_nom_ustan, d.reg_kadr_pd_id, d.days, "
            "v.report_year from reg_vacation v join reg_vacation_details d on d.dic_oblast_id = v.dic_oblast_id "
            "and d.gruppa = v.gruppa and d.territoriy = v.territoriy and d.nom_ustan = v.nom_ustan "
            "and d.reg_vacation_id = v.reg_vacation_id join reg_kadr_rabota r on r.dic_oblast_id = d.pd_dic_oblast_id "
            "and r.gruppa = d.pd_gruppa and r.territoriy = d.pd_territoriy and r.nom_ustan = d.pd_nom_ustan "
            "and r.reg_kadr_pd_id = d.reg_kadr_pd_id and r.reg_kadr_rabota_id = d.reg_kadr_rabota_id "
            "where v.report_year in (:y, :y1) and d.date_from is not null and r.noviy = 'так' and r.stan_zapisi = '1' "
            "and (select count(*) from reg_vacation_details d2 where d2.pd_dic_oblast_id = d.pd_dic_oblast_id "
            "and d2.pd_gruppa = d.pd_gruppa and d2.pd_territoriy = d.pd_territoriy and d2.pd_nom_ustan = d.pd_nom_ustan "
            "and d2.reg_kadr_pd_id = d.reg_kadr_pd_id) = 1 order by 1, 2, 3, 4, 5");
        const QList<QVariantList> row = apptest::Rows(databaseVacationswindowE2e(), planned, years);
        QCOMPARE(row.size(), 1);
        const TWorkerKey worker = apptest::WorkerKeyOf(row[0]);
        bool shown = false;
        bool opened = withVacations([&](TVacationsForm* form) {
            QVERIFY(apptest::WithNextWindow([form] { form->ScheduleAction()->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<TFVacationScheduleDetailsEd*>(w);
                QVERIFY(ed);
                QCOMPARE(ed->windowTitle(), QStringLiteral("Планування відпустки на %1 рік.").arg(row[0][6].toInt()));
                QCOMPARE(ed->DaysEdit()->value(), row[0][5].toInt());
                auto* ok = ed->findChild<QPushButton*>(QStringLiteral("bOk"));
                QVERIFY(ok);
                QVERIFY(!ok->isEnabled());
                shown = true;
            }));
        }, &worker);
        QVERIFY(opened);
        QVERIFY(shown);
        // a worker planned in no schedule
        TWorkerKey nobody;
        QVERIFY(apptest::WorkerOf(databaseVacationswindowE2e(), QStringLiteral("select first 1 p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id from reg_kadr_pd p "
                           "where not exists (select 1 from reg_vacation_details d where d.pd_dic_oblast_id = p.dic_oblast_id "
                           "and d.pd_gruppa = p.gruppa and d.pd_territoriy = p.territoriy and d.pd_nom_ustan = p.nom_ustan "
                           "and d.reg_kadr_pd_id = p.reg_kadr_pd_id) order by 1, 2, 3, 4, 5"), nobody));
        const int mark = int(m_program->Messages().size());
        opened = withVacations([&](TVacationsForm* form) { form->ScheduleAction()->trigger(); }, &nobody);
        QVERIFY(opened);
        QCOMPARE(messagesSince(mark),
                 QStringList({QStringLiteral("В графіку відпусток відсутня інформація по даному працівнику за %1-%2 роки.")
                                  .arg(year)
                                  .arg(year + 1)}));
    }

    // "Друк" (F11) of the worker's vacations window: the vacations granted as the list shows
    // them (Calc), the days as numbers; the vacations due when that list has the focus (Excel),
    // each read back.
    void printLists() {
        const bool opened = withVacations([&](TVacationsForm* form) {
            QTableWidget* g = form->VacationGrid();
            QVERIFY(g->rowCount() > 2);
            TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
            QApplication::setActiveWindow(form->window());
            g->setFocus();
            QVERIFY(g->hasFocus());
            QString last = output::lastStoredDocument();
            QVERIFY(apptest::TriggerCommand(form, {QStringLiteral("Документи"), QStringLiteral("Друк")}));
            QVERIFY(output::lastStoredDocument() != last);
            const test::StoredSheet s = test::readOds(output::lastStoredDocument());
            for (int c = 0; c < g->columnCount(); ++c)
                QCOMPARE(s.text(c, 0), g->horizontalHeaderItem(c)->text());
            for (int r = 0; r < g->rowCount(); ++r) {
                QCOMPARE(s.text(1, r + 1), g->item(r, 1)->text());
                QCOMPARE(s.text(6, r + 1), g->item(r, 6)->text());                 // "Відп. з:" as shown
                const int due = g->item(r, 3)->text().toInt();
                if (due != 0) {
                    QVERIFY(s.at(3, r + 1).isNumber);
                    QCOMPARE(s.at(3, r + 1).number, double(due));                   // "Тривалість"
                }
            }
            QCOMPARE(s.text(1, g->rowCount() + 1), QString());

            // the vacations due, with the focus there, by F11 into Excel
            QTableWidget* due = form->DueGrid();
            QVERIFY(due->rowCount() > 0);
            TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 0);
            QVERIFY(due->isVisible());
            QApplication::setActiveWindow(form->window());
            due->setFocus();
            QVERIFY(due->hasFocus());
            last = output::lastStoredDocument();
            QTest::keyClick(due, Qt::Key_F11);
            QVERIFY(output::lastStoredDocument() != last);
            QCOMPARE(QFileInfo(output::lastStoredDocument()).suffix(), QStringLiteral("xlsx"));
            const test::StoredSheet x = test::readXlsx(output::lastStoredDocument());
            QCOMPARE(x.text(2, 0), QStringLiteral("Вид відпустки"));
            for (int r = 0; r < due->rowCount(); ++r) {
                QCOMPARE(x.text(1, r + 1), due->item(r, 1)->text());
                QCOMPARE(x.text(2, r + 1), due->item(r, 2)->text());
                const int days = due->item(r, 3)->text().toInt();
                if (days != 0)
                    QCOMPARE(x.at(3, r + 1).number, double(days));
            }
            TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
        });
        QVERIFY(opened);
    }

    // "Посада" of the filter panel picked from the worker's posts ("Посади"): chosen in the list
    // without filtering at once, even with "авто" ticked; the filter then shows that post's
    // vacations.
    void postPicker() {
        const int post = mainPost();
        // a record of no post, which the post's filter leaves out
        TTestRecord none;
        none.kind = 1;
        none.from = QDate(2019, 3, 4);
        none.to = QDate(2019, 3, 8);
        const int foreign = insertRecord(none);
        const bool opened = withVacations([&](TVacationsForm* form) {
            QVERIFY(form->AutoCheck()->isChecked());
            form->PostsBox()->setCurrentIndex(0);
            const QList<int> shown = form->ShownIds();
            const bool picked = apptest::WithNextWindow([&] { form->PostPickButton()->click(); }, [&](QWidget* w) {
                auto* picker = qobject_cast<staff::TFormZvit_Rabota*>(w);
                QVERIFY(picker);
                QCOMPARE(picker->rowCount(), 1); // the worker's one post
                picker->setCurrentRow(0);
                picker->Choose();
            });
            QVERIFY(picked);
            QCOMPARE(form->PostsBox()->currentIndex(), 1);
            QCOMPARE(form->ShownIds(), shown); // not filtered yet
            QVERIFY(shown.contains(foreign));
            form->ApplyFilter();
            QVERIFY(!form->ShownIds().contains(foreign));
            const int ofPost = apptest::Scalar(databaseVacationswindowE2e(), QStringLiteral("select count(*) from reg_kadr_vidp") + apptest::WorkerWhere() +
                                                               QStringLiteral(" and reg_kadr_rabota_id = :p"),
                                               [&] {
                                                   QVariantMap p = params();
                                                   p.insert(QStringLiteral("p"), post);
                                                   return p;
                                               }())
                                   .toInt();
            QVERIFY(ofPost > 0);
            QCOMPARE(form->ShownIds().size(), ofPost);
            form->PostsBox()->setCurrentIndex(0);
        });
        removeRecords({foreign});
        QVERIFY(opened);
    }

    // The ticks of "Панель інструментів", "Фільтрація записів" and "авто" are kept for the next
    // opening of the card's page.
    void viewTicksKept() {
        QVERIFY(withVacations([&](TVacationsForm* form) {
            QVERIFY(form->findChild<QAction*>(QStringLiteral("VidPanelZ"))->isChecked());
            QVERIFY(apptest::TriggerCommand(form, {QStringLiteral("Вид"), QStringLiteral("Панель інструментів")}));
            QVERIFY(apptest::TriggerCommand(form, {QStringLiteral("Вид"), QStringLiteral("Фільтрація записів")}));
            form->AutoCheck()->setChecked(false);
        }));
        QVERIFY(withVacations([&](TVacationsForm* form) {
            QAction* bar = form->findChild<QAction*>(QStringLiteral("VidPanelZ"));
            QAction* panel = form->findChild<QAction*>(QStringLiteral("VidFilterZ"));
            QVERIFY(!bar->isChecked());
            QVERIFY(!panel->isChecked());
            QVERIFY(!form->AutoCheck()->isChecked());
            QVERIFY(!form->findChild<QWidget*>(QStringLiteral("FilterPanel"))->isVisible());
            bar->trigger();
            panel->trigger();
            form->AutoCheck()->setChecked(true);
        }));
    }
};

VC_TEST_MAIN(TstVacationsWindowE2E)
#include "tst_vacationswindow_e2e.moc"

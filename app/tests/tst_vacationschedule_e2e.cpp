// Vacation schedules through the program: "Графік відпусток" of the main menu opens the register
// of the first demo institution; F7 makes a new schedule, formed for the whole institution (after
// the question) with one row per main post as the registers hold them; a row planned in the entry
// editor takes its end from the vacation calendar; the schedule is stored, printed into a
// spreadsheet and read back, reopened with F4 as stored, and deleted with F8. A schedule by months
// refuses a start month without an end month. Closing a new schedule unsaved leaves nothing.
// The planned-vacation lists of a stored schedule: the totals of the list by workers and of the
// list by type equal sums counted in the database, and the notices printed through Writer name
// the vacation, the schedule's year and the month in the genitive; both lists printed into their
// templates (the list by workers in Calc and in Excel) and read back; the list of a status no
// planned worker has is empty. The register's institution tree:
// a region's node lists the schedules of the region, an institution's its own; the list of
// institutions and back; the register opened again on the institution it was left on. A stored
// schedule that another workstation stores again or deletes while it is open is not overwritten
// (nor made again): "Зберегти" says why and the window keeps its changes.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StoredDocument.h"
#include "core/data/VellData.h"
#include "core/settings/Settings.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/SelectViewDialogs.h"
#include <QToolButton>
#include "vacations/ui/PlannedListWindow.h"
#include "vacations/ui/VacationPlanWindows.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/ustan/UstanTree.h"
#include "personnel/objects/WorkerNames.h"
#include "personnel/card/ui/CardEditor.h"
#include "shell/pickers/WorkerSelect.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>
#include <QScopeGuard>
#include <QTest>

using namespace vc;
using namespace vc::vacations;

namespace {

db::Database& databaseVacationscheduleE2e() { return requireVellData().pFIBDatabase(); }

QVariantMap scheduleKeyParams(const TInstitutionKey& k) {
    return apptest::InstitutionKeyParams(k);
}

} // namespace

class TstVacationScheduleE2E : public apptest::TOfficeProgramTest {
    Q_OBJECT


    int schedules() { return apptest::Scalar(databaseVacationscheduleE2e(), QStringLiteral("select count(*) from reg_vacation")).toInt(); }

    // Questions answered as a user who leaves a schedule unsaved: "Ні" to storing the changes at
    // the close, else "Так" where it is offered, or "OK".
    void answerLeavingUnsaved() {
        m_program->SetAnswerer([](const MessageRequest& r) {
            if (r.text.startsWith(QStringLiteral("Ви не зберегли зміни")))
                return int(mrNo); // closing after the refusal: not stored
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
        });
    }
    // The vacation schedules' register of the main menu while `inRegister` runs.
    void withScheduleRegister(const std::function<void(TFVacationSchedule*)>& inRegister) {
        const bool ran = m_program->RunMenuCommand(QStringLiteral("actVacationSchedule"), [&](QWidget* w) {
            auto* reg = qobject_cast<TFVacationSchedule*>(w);
            QVERIFY(reg);
            inRegister(reg);
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
    }
    // The register's command `action` ("NewZ", "EditZ"): `inDetails` runs on the schedule's window
    // it opened; false when none came.
    static bool withScheduleWindow(TFVacationSchedule* reg, const char* action,
                                   const std::function<void(TFVacationScheduleDetails*)>& inDetails) {
        const QString name = QString::fromLatin1(action);
        return apptest::WithNextWindow([reg, name] { QVERIFY(apptest::TriggerAction(reg, name)); }, [&](QWidget* d) {
            auto* details = qobject_cast<TFVacationScheduleDetails*>(d);
            QVERIFY(details);
            inDetails(details);
        });
    }
    // The vacation schedules' register of the main menu and its "Новий": `inDetails` runs on the
    // new schedule's window.
    void withNewSchedule(const std::function<void(TFVacationScheduleDetails*)>& inDetails) {
        withScheduleRegister([&](TFVacationSchedule* reg) {
            QVERIFY(withScheduleWindow(reg, "NewZ", inDetails));
        });
    }
    // The first row of a worker in the formed schedule (the headings passed over).
    static int firstWorkerRow(TFVacationScheduleDetails* details) {
        int row = 0;
        while (row < details->Rows().size() && details->Rows()[row].heading)
            ++row;
        return row;
    }

private slots:
    void initTestCase() {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram());
        m_program->SetAnswerer([](const MessageRequest& r) {
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
        });
    }

    void formPlanSavePrintReopen() {
        const int before = schedules();
        TInstitutionKey inst;
        int savedId = 0;
        QString plannedName;
        int workerRows = 0;
        withScheduleRegister([&](TFVacationSchedule* reg) {
            inst = reg->Institution();
            QVERIFY(!inst.IsEmpty());
            const bool opened = withScheduleWindow(reg, "NewZ", [&](TFVacationScheduleDetails* details) {
                QVERIFY(details->IsNewSchedule());
                // the statuses as the dictionary names them, whatever the program's language
                QCOMPARE(details->StatusesEdit()->text(),
                         QStringLiteral("основні працівники, зовнішні сумісники, тимч. відсутні працівники, працюючі декретниці, кандидати"));
                details->KindBox()->setCurrentIndex(int(TPlanKind::Dates));
                details->YearEdit()->setValue(2031);
                details->SignerPost(0)->setText(QStringLiteral("Головна медична сестра"));
                details->SignerName(0)->setText(QStringLiteral("Мар'яна Кам'янська"));
                const int shown = int(m_program->Messages().size());
                details->FormAction()->trigger();
                QVERIFY(m_program->Messages().size() > shown); // the whole institution: asked first
                QVERIFY(m_program->Messages()[shown].text.startsWith(QStringLiteral("Не вибраний підрозділ")));
                QVERIFY(details->NeedsSave());
                for (const TVacationPlanRow& r : details->Rows())
                    workerRows += r.heading ? 0 : 1;
                // one row per main post with a staff row of the institution, counted independently
                const int posts =
                    apptest::Scalar(databaseVacationscheduleE2e(),
                                    QStringLiteral(
                                        "select count(*) from reg_kadr_rabota r join reg_shtat s on s.dic_oblast_id = "
                                        "r.org_dic_oblast_id and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy "
                                        "and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id join dic_podrazd sd "
                                        "on sd.dic_oblast_id = s.dic_oblast_id and sd.gruppa = s.gruppa and sd.territoriy = "
                                        "s.territoriy and sd.nom_ustan = s.nom_ustan and sd.dic_podrazd_id = s.dic_podrazd_id "
                                        "where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :u "
                                        "and r.dic_tip_sumis_id < 3 and r.stan_zapisi <> '2' and r.noviy = 'так' "
                                        // the default statuses: main, external part-time, temporarily
                                        // absent, working maternity, candidates
                                        "and exists (select 1 from reg_kadr_pd p where p.dic_oblast_id = r.dic_oblast_id "
                                        "and p.gruppa = r.gruppa and p.territoriy = r.territoriy and p.nom_ustan = r.nom_ustan "
                                        "and p.reg_kadr_pd_id = r.reg_kadr_pd_id and p.dic_stan_zapisi_id in (0, 1, 4, 6, 8))"),
                                    scheduleKeyParams(inst))
                        .toInt();
                QVERIFY(workerRows > 0);
                QCOMPARE(workerRows, posts);
                // the first worker row planned: 24 days from 2 June 2031 end on 25 June (28 June
                // is a vacation day after the cut-off)
                int row = 0;
                while (details->Rows()[row].heading)
                    ++row;
                details->Grid()->selectRow(row);
                const bool planned = apptest::WithNextWindow([details] { details->EditAction()->trigger(); }, [&](QWidget* e) {
                    auto* ed = qobject_cast<TFVacationScheduleDetailsEd*>(e);
                    QVERIFY(ed);
                    ed->DaysEdit()->setValue(24);
                    ed->PeriodFromEdit()->setDate(QDate(2031, 6, 2));
                    QCOMPARE(ed->PeriodTillEdit()->date(), QDate(2031, 6, 25));
                    ed->OrderEdit()->setText(QStringLiteral("15-в/к"));
                    QVERIFY(ed->ClickOkButton());
                });
                QVERIFY(planned);
                plannedName = details->Rows()[row].name;
                QCOMPARE(details->Rows()[row].periodTill, QDate(2031, 6, 25));
                QVERIFY(details->SaveSchedule());
                QVERIFY(!details->NeedsSave());
                savedId = details->Header().id;
                // printed and read back
                const QString printed = apptest::StoredByPrinting(1, [&] { QVERIFY(details->Print()); });
                QVERIFY(!printed.isEmpty());
                const test::StoredSheet s = test::readOds(printed);
                QCOMPARE(s.text(0, 4), QStringLiteral("Графік відпусток працівників за 2031 рік"));
                QVERIFY(s.text(0, 1).startsWith(QStringLiteral("Назва закладу: ")));
                const int printedRow = 8 + row;
                QCOMPARE(s.text(3, printedRow), plannedName + QStringLiteral(", ") + details->Rows()[row].postName.trimmed());
                QCOMPARE(s.at(4, printedRow).number, 24.0);
                QVERIFY(s.at(6, printedRow).isDate);
                QCOMPARE(s.text(10, printedRow), QStringLiteral("Наказ №15-в/к"));
                const int e = 8 + int(details->Rows().size());
                QCOMPARE(s.text(4, e + 1), QStringLiteral("Головна медична сестра"));
                QCOMPARE(s.text(6, e + 3), QStringLiteral("Мар'яна Кам'янська"));
                QCOMPARE(s.text(3, e + 8), QStringLiteral("\"___\" _______20__ р."));
            });
            QVERIFY(opened);
            QVERIFY(reg->ScheduleIds().contains(savedId));
        });
        QCOMPARE(schedules(), before + 1);
        QVariantMap p = scheduleKeyParams(inst);
        p.insert(QStringLiteral("id"), savedId);
        QCOMPARE(apptest::Scalar(databaseVacationscheduleE2e(),
                                 QStringLiteral("select count(*) from reg_vacation_details where dic_oblast_id = :r and gruppa = :g "
                                                "and territoriy = :t and nom_ustan = :u and reg_vacation_id = :id"),
                                 p)
                     .toInt(),
                 workerRows);

        // reopened as stored, then deleted
        withScheduleRegister([&](TFVacationSchedule* reg) {
            reg->ChooseInstitution(inst);
            const int row = int(reg->ScheduleIds().indexOf(savedId));
            QVERIFY(row >= 0);
            reg->ScheduleGrid()->selectRow(row);
            const bool opened = withScheduleWindow(reg, "EditZ", [&](TFVacationScheduleDetails* details) {
                QVERIFY(!details->IsNewSchedule());
                QVERIFY(!details->YearEdit()->isEnabled());
                QCOMPARE(details->Header().year, 2031);
                QCOMPARE(details->SignerName(0)->text(), QStringLiteral("Мар'яна Кам'янська"));
                int stored = 0;
                bool found = false;
                for (const TVacationPlanRow& r : details->Rows()) {
                    stored += r.heading ? 0 : 1;
                    if (r.name == plannedName && r.periodFrom == QDate(2031, 6, 2)) {
                        found = true;
                        QCOMPARE(r.periodTill, QDate(2031, 6, 25));
                        QCOMPARE(r.reasonOrder, QStringLiteral("15-в/к"));
                    }
                }
                QCOMPARE(stored, workerRows);
                QVERIFY(found);
            });
            QVERIFY(opened);
            reg->ScheduleGrid()->selectRow(row);
            QVERIFY(apptest::TriggerAction(reg, QStringLiteral("DeleteZ")));
            QVERIFY(!reg->ScheduleIds().contains(savedId));
        });
        QCOMPARE(schedules(), before);
    }

    // By months: a start month without an end month is refused; choosing a start month fills an
    // empty end month. A new schedule closed without saving (answered "Ні") leaves no row.
    void monthsAndUnsavedClose() {
        const int before = schedules();
        answerLeavingUnsaved();
        withNewSchedule([&](TFVacationScheduleDetails* details) {
            details->KindBox()->setCurrentIndex(int(TPlanKind::Months));
            details->FormAction()->trigger();
            // the workers' names, posts and months are shown whole
            QStringList cut;
            QTableWidget* grid = details->Grid();
            for (int r = 0; r < grid->rowCount() && r < details->Rows().size(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (!details->Rows()[r].heading && !grid->isColumnHidden(c) && grid->item(r, c) &&
                        grid->fontMetrics().horizontalAdvance(grid->item(r, c)->text()) > grid->columnWidth(c))
                        cut << grid->item(r, c)->text();
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u';')));
            const int row = firstWorkerRow(details);
            QVERIFY(row < details->Rows().size());
            details->Grid()->selectRow(row);
            const bool edited = apptest::WithNextWindow([details] { details->EditAction()->trigger(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TFVacationScheduleDetailsEd*>(e);
                QVERIFY(ed);
                ed->PeriodFromMonth()->setCurrentIndex(0);
                ed->PeriodTillMonth()->setCurrentIndex(0);
                ed->PeriodFromMonth()->setCurrentIndex(11);
                QCOMPARE(ed->PeriodTillMonth()->currentIndex(), 11); // filled
                ed->TransferFromMonth()->setCurrentIndex(3);
                ed->TransferTillMonth()->setCurrentIndex(0);
                const int shown = int(m_program->Messages().size());
                QVERIFY(!ed->Save());
                QCOMPARE(m_program->Messages().value(shown).text, QStringLiteral("Не вказаний місяць закінчення відпустки"));
                ed->TransferTillMonth()->setCurrentIndex(1); // January after March: the next year
                QVERIFY(ed->Save());
                ed->accept();
            });
            QVERIFY(edited);
            const TVacationPlanRow& r = details->Rows()[row];
            QCOMPARE(r.periodFrom, QDate(details->Header().year, 11, 1));
            QCOMPARE(r.transferTill, QDate(details->Header().year + 1, 1, 1));
            QVERIFY(details->NeedsSave());
        });
        QCOMPARE(schedules(), before);
    }

    // The institution tree of the register: a region's node lists the schedules of every
    // institution of the region, the subdivision filter off, and "Новий" there makes the schedule
    // of the institution the list stands on; an institution's node lists its own schedules. "Вид"
    // switches to the list of institutions and back to the tree on the list's institution, and
    // hides the pane.
    void institutionTree() {
        const QList<QVariantList> insts = apptest::Rows(
            databaseVacationscheduleE2e(), QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan order by 1, 2, 3, 4"));
        QVERIFY(insts.size() >= 2);
        const auto keyOf = [&](int i) {
            return TInstitutionKey{insts[i][0].toInt(), insts[i][1].toInt(), insts[i][2].toInt(), insts[i][3].toInt()};
        };
        const TInstitutionKey first = keyOf(0), last = keyOf(int(insts.size()) - 1);
        QVERIFY(first.Region != last.Region);
        // the first institution of the last region, as the list orders them
        TInstitutionKey firstOfRegion = last;
        for (int i = 0; i < insts.size(); ++i)
            if (keyOf(i).Region == last.Region) {
                firstOfRegion = keyOf(i);
                break;
            }
        const auto idsWhere = [&](const QString& condition, const QVariantMap& p) {
            QList<int> ids;
            for (const QVariantList& r : apptest::Rows(databaseVacationscheduleE2e(), QStringLiteral("select reg_vacation_id from reg_vacation where ") +
                                                                       condition + QStringLiteral(" order by reg_vacation_id"),
                                                        p))
                ids << r[0].toInt();
            return ids;
        };
        const int before = schedules();
        withScheduleRegister([&](TFVacationSchedule* reg) {
            QVERIFY(reg->TreeModeAction()->isChecked());
            QVERIFY(reg->InstitutionTree()->isVisible());
            QVERIFY(!reg->InstitutionList()->isVisible());
            ustan::TUstanTreeModel* model = reg->TreeModel();
            QVERIFY(model);
            QModelIndex region = model->FindInstitution(last);
            QVERIFY(region.isValid());
            while (region.parent().isValid())
                region = region.parent();
            reg->InstitutionTree()->setCurrentIndex(region);
            QCOMPARE(reg->Institution(), (TInstitutionKey{last.Region, -1, -1, -1}));
            const QList<int> ofRegion = idsWhere(QStringLiteral("dic_oblast_id = :r"), {{QStringLiteral("r"), last.Region}});
            QVERIFY(!ofRegion.isEmpty()); // the demo's schedules
            QCOMPARE(reg->ScheduleIds(), ofRegion);
            QVERIFY(!reg->SubdivisionFilter()->isEnabled());
            const bool made = withScheduleWindow(reg, "NewZ", [&](TFVacationScheduleDetails* details) {
                QCOMPARE(details->Header().institution, firstOfRegion);
            });
            QVERIFY(made);
            // the institution's node
            reg->InstitutionTree()->setCurrentIndex(model->FindInstitution(last));
            QCOMPARE(reg->Institution(), last);
            QCOMPARE(reg->ScheduleIds(), idsWhere(QStringLiteral("dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                                  scheduleKeyParams(last)));
            QVERIFY(reg->SubdivisionFilter()->isEnabled());
            // the list, the first institution chosen there; back to the tree on it
            QVERIFY(apptest::TriggerAction(reg, QStringLiteral("acInstitutionList")));
            QVERIFY(reg->InstitutionList()->isVisible());
            QVERIFY(!reg->InstitutionTree()->isVisible());
            reg->InstitutionList()->selectRow(0);
            QCOMPARE(reg->Institution(), first);
            QCOMPARE(reg->ScheduleIds(), idsWhere(QStringLiteral("dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                                  scheduleKeyParams(first)));
            QVERIFY(apptest::TriggerAction(reg, QStringLiteral("acInstitutionTree")));
            QVERIFY(reg->InstitutionTree()->isVisible());
            QCOMPARE(ustan::TUstanTreeModel::KeyOf(reg->InstitutionTree()->currentIndex()), first);
            QCOMPARE(reg->Institution(), first);
            // the pane hidden
            QVERIFY(apptest::TriggerAction(reg, QStringLiteral("acInstitutionPane")));
            QVERIFY(!reg->InstitutionTree()->isVisible());
            // left on the last institution
            reg->ChooseInstitution(last);
        });
        QCOMPARE(schedules(), before);
        // opened again on the institution it was left on
        withScheduleRegister([&](TFVacationSchedule* reg) {
            QCOMPARE(reg->Institution(), last);
            QCOMPARE(ustan::TUstanTreeModel::KeyOf(reg->InstitutionTree()->currentIndex()), last);
            QCOMPARE(reg->InstitutionList()->item(reg->InstitutionList()->currentRow(), 6)->text(),
                     apptest::Scalar(databaseVacationscheduleE2e(), QStringLiteral("select povna_nazva from reg_ustan where dic_oblast_id = :r "
                                                                "and gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                     scheduleKeyParams(last))
                         .toString());
            reg->ChooseInstitution(first);
        });
    }

    void plannedListsAndNotices() {
        // a stored schedule of the first institution: worker i plans 2-10 of month i % 12 + 1 of 2031
        db::Database& db = databaseVacationscheduleE2e();
        TInstitutionKey inst;
        TVacationPlanHeader h;
        QList<TVacationPlanRow> rows;
        {
            const QList<QVariantList> first = apptest::Rows(
                db, QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan "
                                   "order by dic_oblast_id, gruppa, territoriy, nom_ustan"));
            inst = {first[0][0].toInt(), first[0][1].toInt(), first[0][2].toInt(), first[0][3].toInt()};
            db::Transaction tr(db, db::TransactionParams::readOnly());
            tr.start();
            h = NewPlanHeader(db, tr, inst, QDate(2030, 12, 10));
            h.kind = TPlanKind::Dates;
            rows = FormPlan(db, tr, h);
            tr.commit();
            int i = 0;
            for (TVacationPlanRow& r : rows) {
                if (r.heading)
                    continue;
                const int month = i++ % 12 + 1;
                r.periodFrom = QDate(2031, month, 2);
                r.periodTill = QDate(2031, month, 10);
                r.days = 9;
            }
            SavePlan(db, h, rows);
        }
        QVariantMap p = scheduleKeyParams(inst);
        p.insert(QStringLiteral("id"), h.id);
        const QList<QVariantList> perMonth = apptest::Rows(
            db, QStringLiteral("select extract(month from date_from), count(distinct reg_kadr_pd_id), count(*) from reg_vacation_details "
                               "where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u "
                               "and reg_vacation_id = :id group by 1"),
            p);
        QVERIFY(!perMonth.isEmpty());
        int allParts = 0;
        for (const QVariantList& m : perMonth)
            allParts += m[2].toInt();

        const auto setUp = [&](TfVacationList* list) {
            list->InstitutionBox()->setCurrentIndex(0);
            list->PeriodFromEdit()->setDate(QDate(2031, 1, 1));
            QCOMPARE(list->PeriodTillEdit()->date(), QDate(2031, 12, 31));
            list->ReportDateEdit()->setDate(QDate(2031, 6, 5));
            QVERIFY(list->BuildList());
            QVERIFY(!list->Rows().isEmpty());
            QVERIFY(list->Rows().last().total);
        };
        bool ran = m_program->RunMenuCommand(QStringLiteral("actVacationListByPersonnel"), [&](QWidget* w) {
            auto* list = qobject_cast<TfVacationList*>(w);
            QVERIFY(list);
            setUp(list);
            const TPlannedListRow& total = list->Rows().last();
            for (const QVariantList& m : perMonth) {
                const int month = m[0].toInt();
                QCOMPARE(total.halves.value(month * 10 + 1), m[1].toInt());
                QCOMPARE(total.halves.value(month * 10 + 2), 0);
            }
            // the notices through Writer, read back, signed by the personnel head's short name
            apptest::Exec(databaseVacationscheduleE2e(), QStringLiteral("update reg_ustan set nam_nach_kadr = :n where dic_oblast_id = :r and gruppa = :g "
                                                     "and territoriy = :t and nom_ustan = :u"),
                          [&] {
                              QVariantMap q = scheduleKeyParams(inst);
                              q.insert(QStringLiteral("n"), QStringLiteral("Кам'янська Мар'яна Петрівна"));
                              return q;
                          }());
            const QString printed = apptest::StoredByPrinting(1, [&] { QVERIFY(list->PrintNotices()); });
            QVERIFY(!printed.isEmpty());
            const test::StoredText text = test::readOdt(printed);
            QVERIFY2(text.plain.contains(QStringLiteral("з графіком відпусток на 2031 рік вам буде надано щорічну основну "
                                                        "відпустку тривалістю 9 календарних днів з 02.01.2031 по 10.01.2031")),
                     qPrintable(text.plain.left(600)));
            QVERIFY(text.plain.contains(QStringLiteral("\"5\" червня 2031")));
            QVERIFY(!text.plain.contains(QStringLiteral("червеня")));
            QVERIFY(text.plain.contains(personnel::Fio(QStringLiteral("Кам'янська Мар'яна Петрівна"))));
            QVERIFY(!text.plain.contains(QStringLiteral("Мар'яна Петрівна")));
            // the list into its template, in Calc and in Excel, read back: the head, the twelve
            // months' names, a worker's planned half and the totals of the closing row
            const QList<TPlannedListRow>& rows = list->Rows();
            int worker = 0;
            while (rows[worker].header)
                ++worker;
            const int workerMonth = rows[worker].dateFrom.month();
            for (const int suite : {1, 0}) {
                TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, suite);
                const QString before = output::lastStoredDocument();
                QVERIFY(list->PrintAction()->isEnabled());
                list->PrintAction()->trigger();
                QVERIFY(output::lastStoredDocument() != before);
                const QString stored = output::lastStoredDocument();
                const test::StoredSheet s = suite == 1 ? test::readOds(stored) : test::readXlsx(stored);
                QCOMPARE(s.text(0, 1), QStringLiteral("Назва організації: ") + list->InstitutionBox()->currentText());
                QCOMPARE(s.text(0, 3), QStringLiteral("Період звіту: січень 2031 - грудень 2031"));
                QCOMPARE(s.text(4, 6), QStringLiteral("Січень"));
                QCOMPARE(s.text(26, 6), QStringLiteral("Грудень"));
                QVERIFY(s.text(28, 7).isEmpty()); // the thirteenth month's columns deleted
                QCOMPARE(s.text(3, 8 + worker), rows[worker].name.trimmed() + QStringLiteral(", ") + rows[worker].postName.trimmed());
                QCOMPARE(s.text(4 + 2 * (workerMonth - 1), 8 + worker), QStringLiteral("+"));
                const int e = 8 + int(rows.size()) - 1;
                QCOMPARE(s.text(0, e), QStringLiteral("Всього"));
                QVERIFY(s.at(0, e).bold);
                for (const QVariantList& m : perMonth) {
                    const int col = 4 + 2 * (m[0].toInt() - 1);
                    QCOMPARE(s.text(col, e), m[1].toString());
                    QVERIFY(s.text(col + 1, e).trimmed().isEmpty());
                }
            }
            // only the candidates for a post (none of them planned): an empty list
            QVERIFY(list->StatusEdit()->text().startsWith(QStringLiteral("основні працівники")));
            QVERIFY(apptest::WithNextWindow([list] { QTest::mouseClick(apptest::Find<QToolButton>(list, QStringLiteral("sbStatus")), Qt::LeftButton); },
                                            [](QWidget* w) {
                                                auto* dialog = qobject_cast<TFormSelectViewStatus*>(w);
                                                QVERIFY(dialog);
                                                dialog->SetStatus(QStringLiteral("кандидати"));
                                                dialog->accept();
                                            }));
            QCOMPARE(list->StatusEdit()->text(), QStringLiteral("кандидати"));
            QVERIFY(list->BuildList());
            int workers = 0;
            for (const TPlannedListRow& r : list->Rows())
                workers += r.header ? 0 : 1;
            QCOMPARE(workers, 0);
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
        ran = m_program->RunMenuCommand(QStringLiteral("actVacationListByMedType"), [&](QWidget* w) {
            auto* list = qobject_cast<TfVacationList*>(w);
            QVERIFY(list);
            setUp(list);
            QCOMPARE(list->Rows().last().vacationCount, allParts);
            int halves = 0;
            for (auto it = list->Rows().last().halves.cbegin(); it != list->Rows().last().halves.cend(); ++it)
                halves += it.value();
            QCOMPARE(halves, allParts); // each part in one half
            // printed: the closing row's number of vacations and workers
            TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
            const QString before = output::lastStoredDocument();
            list->PrintAction()->trigger();
            QVERIFY(output::lastStoredDocument() != before);
            const test::StoredSheet s = test::readOds(output::lastStoredDocument());
            const int e = 8 + int(list->Rows().size()) - 1;
            QCOMPARE(s.text(0, e), QStringLiteral("Всього"));
            QCOMPARE(s.text(3, e), QString::number(allParts));
            QCOMPARE(s.at(2, e).number, double(list->Rows().last().generalCount));
            QCOMPARE(s.text(4, 6), QStringLiteral("Січень"));
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
        DeletePlan(db, inst, h.id);
    }

    // The register's own commands: a title click sorts the schedules on the column (again: the
    // other way round), "Друк" (F11) prints them as shown into a spreadsheet, read back; the
    // subdivision picked in the subdivision register filters the list while "Фільтрація
    // записів" is ticked and not once it is unticked; the ticks of the view are kept for the next
    // opening.
    void registerSortPrintPickerAndView() {
        const QList<QVariantList> insts = apptest::Rows(
            databaseVacationscheduleE2e(), QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan order by 1, 2, 3, 4"));
        const TInstitutionKey first{insts[0][0].toInt(), insts[0][1].toInt(), insts[0][2].toInt(), insts[0][3].toInt()};
        const int before = schedules();
        const auto yearsShown = [](TFVacationSchedule* reg) {
            QList<int> years;
            for (int r = 0; r < reg->ScheduleGrid()->rowCount(); ++r)
                years << reg->ScheduleGrid()->item(r, 2)->text().toInt();
            return years;
        };
        const auto clickTitle = [](QTableWidget* g, int column) {
            QHeaderView* h = g->horizontalHeader();
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
        };
        // two more schedules of the first institution, of other years, one of its subdivisions
        const QList<QVariantList> subs = apptest::Rows(
            databaseVacationscheduleE2e(), QStringLiteral("select dic_podrazd_id, nazva from dic_podrazd where dic_oblast_id = :r and gruppa = :g "
                                       "and territoriy = :t and nom_ustan = :u order by prioritet"),
            scheduleKeyParams(first));
        QVERIFY(!subs.isEmpty());
        QList<int> made;
        {
            db::Database& db = databaseVacationscheduleE2e();
            for (int i = 0; i < 2; ++i) {
                db::Transaction tr(db, db::TransactionParams::readOnly());
                tr.start();
                TVacationPlanHeader h = NewPlanHeader(db, tr, first, QDate(2040 + 5 * i, 3, 1));
                tr.commit();
                h.year = 2045 - 5 * i; // the later year first
                if (i == 1) {
                    h.subdivisionId = subs[0][0].toInt();
                    h.subdivisionName = subs[0][1].toString();
                }
                QList<TVacationPlanRow> none;
                SavePlan(db, h, none);
                made << h.id;
            }
        }
        withScheduleRegister([&](TFVacationSchedule* reg) {
            reg->ChooseInstitution(first);
            QVERIFY(reg->ScheduleIds().contains(made[0]) && reg->ScheduleIds().contains(made[1]));
            QVERIFY(reg->ScheduleIds().indexOf(made[0]) < reg->ScheduleIds().indexOf(made[1])); // by id
            const QList<int> ids = reg->ScheduleIds();
            clickTitle(reg->ScheduleGrid(), 2);
            QList<int> years = yearsShown(reg);
            QVERIFY(std::is_sorted(years.begin(), years.end()));
            QVERIFY(reg->ScheduleIds().indexOf(made[1]) < reg->ScheduleIds().indexOf(made[0]));
            QCOMPARE(QSet<int>(reg->ScheduleIds().begin(), reg->ScheduleIds().end()), QSet<int>(ids.begin(), ids.end()));
            clickTitle(reg->ScheduleGrid(), 2);
            years = yearsShown(reg);
            QVERIFY(std::is_sorted(years.rbegin(), years.rend()));
            // each row still opens its own schedule: the ids follow the rows
            for (int r = 0; r < reg->ScheduleIds().size(); ++r)
                QCOMPARE(apptest::Scalar(databaseVacationscheduleE2e(), QStringLiteral("select report_year from reg_vacation where reg_vacation_id = :id"),
                                         {{QStringLiteral("id"), reg->ScheduleIds()[r]}})
                             .toInt(),
                         years[r]);

            // "Друк" of the schedules as shown
            TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
            QApplication::setActiveWindow(reg);
            reg->ScheduleGrid()->setFocus();
            QVERIFY(reg->ScheduleGrid()->hasFocus());
            const QString last = output::lastStoredDocument();
            QVERIFY(apptest::TriggerAction(reg, QStringLiteral("PrintZ")));
            QVERIFY(output::lastStoredDocument() != last);
            const test::StoredSheet s = test::readOds(output::lastStoredDocument());
            QCOMPARE(s.text(0, 0), QStringLiteral("Медичний заклад"));
            QCOMPARE(s.text(2, 0), QStringLiteral("Рік"));
            for (int r = 0; r < years.size(); ++r) {
                QCOMPARE(s.text(0, r + 1), reg->ScheduleGrid()->item(r, 0)->text());
                QCOMPARE(s.text(1, r + 1), reg->ScheduleGrid()->item(r, 1)->text());
                QVERIFY(s.at(2, r + 1).isNumber);
                QCOMPARE(s.at(2, r + 1).number, double(years[r]));
            }
            QCOMPARE(s.text(0, int(years.size()) + 1), QString());

            // the subdivision picked in the subdivision register
            const bool picked = apptest::WithNextWindow([reg] { reg->SubdivisionPickButton()->click(); }, [&](QWidget* p) {
                auto* list = qobject_cast<TFormDic_Podrazd*>(p);
                QVERIFY(list);
                QVERIFY(list->d_s().locate(QStringLiteral("DIC_PODRAZD_ID"), subs[0][0]));
                QVERIFY(list->SelectRecord());
            });
            QVERIFY(picked);
            QCOMPARE(reg->SubdivisionFilter()->currentText(), subs[0][1].toString());
            QVERIFY(reg->ScheduleIds().contains(made[1]));
            QVERIFY(!reg->ScheduleIds().contains(made[0]));
            // "Фільтрація записів" unticked: the subdivision no longer applies
            QVERIFY(apptest::TriggerAction(reg, QStringLiteral("VidFilterZ")));
            QVERIFY(!reg->FilterPanelAction()->isChecked());
            reg->ApplyFilter();
            QVERIFY(reg->ScheduleIds().contains(made[0]) && reg->ScheduleIds().contains(made[1]));
            QVERIFY(apptest::TriggerAction(reg, QStringLiteral("VidPanelZ")));
            QVERIFY(!reg->ToolBarAction()->isChecked());
        });
        // the ticks kept; put back for the next tests
        withScheduleRegister([&](TFVacationSchedule* reg) {
            QVERIFY(!reg->ToolBarAction()->isChecked());
            QVERIFY(!reg->FilterPanelAction()->isChecked());
            QVERIFY(apptest::TriggerAction(reg, QStringLiteral("VidPanelZ")));
            QVERIFY(apptest::TriggerAction(reg, QStringLiteral("VidFilterZ")));
            QVERIFY(reg->SubdivisionFilter()->isVisible());
        });
        for (int id : made)
            DeletePlan(databaseVacationscheduleE2e(), first, id);
        QCOMPARE(schedules(), before);
    }

    // "Невикористані відпустки": the days left of a subdivision's workers printed as the list
    // shows them ("Друк", F11), the days as numbers, read back.
    void restDaysPrint() {
        const bool ran = m_program->RunMenuCommand(QStringLiteral("acVacationRestDays"), [&](QWidget* w) {
            auto* list = qobject_cast<TfVacationList*>(w);
            QVERIFY(list);
            QCOMPARE(list->Type(), TVacationListType::RestDays);
            list->InstitutionBox()->setCurrentIndex(0);
            QVERIFY(list->SubdivisionBox()->count() > 1);
            // the first subdivision whose workers have days left
            for (int i = 1; i < list->SubdivisionBox()->count() && list->RestRows().isEmpty(); ++i) {
                list->SubdivisionBox()->setCurrentIndex(i);
                list->ReportDateEdit()->setDate(QDate(2025, 6, 30));
                QVERIFY(list->BuildList());
            }
            QVERIFY(!list->RestRows().isEmpty());
            QVERIFY(list->PrintAction()->isEnabled());
            const QString printed = apptest::StoredByPrinting(
                1, [&] { QVERIFY(apptest::TriggerAction(list, QStringLiteral("actPrintReport"))); });
            QVERIFY(!printed.isEmpty());
            const test::StoredSheet s = test::readOds(printed);
            QTableWidget* g = list->Grid();
            QCOMPARE(s.text(2, 0), QStringLiteral("ПІБ"));
            QCOMPARE(s.text(5, 0), QStringLiteral("Залишок днів"));
            for (int r = 0; r < g->rowCount(); ++r) {
                QCOMPARE(s.text(2, r + 1), g->item(r, 2)->text());
                QCOMPARE(s.text(4, r + 1), g->item(r, 4)->text());
                if (list->RestRows()[r].rest != 0)
                    QCOMPARE(s.at(5, r + 1).number, double(list->RestRows()[r].rest));
            }
            QCOMPARE(s.text(2, g->rowCount() + 1), QString());
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
    }

    // The schedule window: a signer taken from a worker picked in the worker picker (the name and
    // the staff post of the main post); "Картка" opens the personnel card of the current row's
    // worker. Closed unsaved ("Ні"), nothing stays.
    void scheduleSignerAndCard() {
        const int before = schedules();
        answerLeavingUnsaved();
        withNewSchedule([&](TFVacationScheduleDetails* details) {
            TWorkerKey picked;
            QVERIFY(apptest::WithNextWindow([&] { apptest::Find<QToolButton>(details, QStringLiteral("sbSigner1"))->click(); },
                                            [&](QWidget* p) {
                                                auto* picker = qobject_cast<TWorkerSelectForm*>(p);
                                                QVERIFY(picker);
                                                QCOMPARE(picker->windowTitle(), QStringLiteral("Вибір керівника підрозділу"));
                                                picker->Workers().first();
                                                QVERIFY(picker->SelectCurrent());
                                                picked = picker->Worker;
                                            }));
            QVERIFY(picked.Worker > 0);
            const QVariantMap key{{QStringLiteral("r"), picked.Institution.Region}, {QStringLiteral("g"), picked.Institution.Group},
                                  {QStringLiteral("t"), picked.Institution.Territory},
                                  {QStringLiteral("u"), picked.Institution.Institution}, {QStringLiteral("w"), picked.Worker}};
            QCOMPARE(details->SignerName(1)->text(),
                     apptest::Scalar(databaseVacationscheduleE2e(), QStringLiteral("select fio from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g "
                                                                "and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"),
                                     key)
                         .toString()
                         .trimmed());
            apptest::Find<QToolButton>(details, QStringLiteral("sbSignerClear1"))->click();
            QVERIFY(details->SignerName(1)->text().isEmpty());
            // the subdivision picked in the subdivision register, then reset
            QVERIFY(details->SubdivisionBox()->count() > 1);
            const QVariant sub = details->SubdivisionBox()->itemData(1);
            QVERIFY(apptest::WithNextWindow([&] { apptest::Find<QToolButton>(details, QStringLiteral("sbSubdivision"))->click(); },
                                            [&](QWidget* p) {
                                                auto* list = qobject_cast<TFormDic_Podrazd*>(p);
                                                QVERIFY(list);
                                                const TInstitutionKey k = details->Header().institution;
                                                QVERIFY(list->d_s().locate(
                                                    QStringList{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"),
                                                                QStringLiteral("TERRITORIY"), QStringLiteral("NOM_USTAN"),
                                                                QStringLiteral("DIC_PODRAZD_ID")},
                                                    QVariantList{k.Region, k.Group, k.Territory, k.Institution, sub}));
                                                QVERIFY(list->SelectRecord());
                                            }));
            QCOMPARE(details->SubdivisionBox()->currentIndex(), 1);
            apptest::Find<QToolButton>(details, QStringLiteral("sbSubdivisionReset"))->click();
            QCOMPARE(details->SubdivisionBox()->currentIndex(), 0);
            // "Картка" of a worker row
            details->FormAction()->trigger();
            const int row = firstWorkerRow(details);
            QVERIFY(row < details->Rows().size());
            details->Grid()->selectRow(row);
            const TWorkerKey worker = details->Rows()[row].worker;
            QVERIFY(apptest::WithNextWindow([&] { apptest::Find<QAction>(details, QStringLiteral("actCard"))->trigger(); },
                                            [&](QWidget* c) {
                                                auto* card = qobject_cast<personnel::TFormReg_Kadr_PDEd*>(c);
                                                QVERIFY(card);
                                                QCOMPARE(card->WorkerKey(), worker);
                                            }));
        });
        QCOMPARE(schedules(), before);
    }

    // A stored schedule open in its window while another workstation stores the same schedule
    // again or deletes it: "Зберегти" writes nothing over it (a deleted one is not made again),
    // says why, and the window keeps its changes.
    void storedMeanwhileOnAnotherWorkstation() {
        const QString where = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u"
                                             " and reg_vacation_id = :id");
        struct TCase {
            const char* name;
            QStringList elsewhere;
            const char* message;
        };
        const TCase cases[] = {
            {"stored again", {QStringLiteral("update reg_vacation set rs_fio = 'Ґудзь Мар''яна'") + where},
             "його змінив і зберіг інший користувач"},
            {"deleted", {QStringLiteral("delete from reg_vacation_details") + where, QStringLiteral("delete from reg_vacation") + where},
             "його вилучив інший користувач"},
        };
        const auto restoreAnswers = qScopeGuard([this] {
            m_program->SetAnswerer([](const MessageRequest& r) {
                return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
            });
        });
        for (const TCase& c : cases) {
            answerLeavingUnsaved();
            TInstitutionKey inst;
            int savedId = 0;
            withScheduleRegister([&](TFVacationSchedule* reg) {
                inst = reg->Institution();
                QVERIFY(withScheduleWindow(reg, "NewZ", [&](TFVacationScheduleDetails* details) {
                    details->KindBox()->setCurrentIndex(int(TPlanKind::Dates));
                    details->YearEdit()->setValue(2032);
                    details->FormAction()->trigger();
                    QVERIFY(details->SaveSchedule());
                    savedId = details->Header().id;
                }));
                QVERIFY(savedId > 0);
                const int row = int(reg->ScheduleIds().indexOf(savedId));
                QVERIFY(row >= 0);
                reg->ScheduleGrid()->selectRow(row);
                m_program->ClearMessages();
                QVERIFY(withScheduleWindow(reg, "EditZ", [&](TFVacationScheduleDetails* details) {
                    QVERIFY(!details->IsNewSchedule());
                    QVariantMap key = scheduleKeyParams(inst);
                    key.insert(QStringLiteral("id"), savedId);
                    apptest::ExecOnOtherAttachment(databaseVacationscheduleE2e(), c.elsewhere, key);
                    int planned = 0;
                    while (details->Rows()[planned].heading)
                        ++planned;
                    details->Grid()->selectRow(planned);
                    QVERIFY(apptest::WithNextWindow([details] { details->EditAction()->trigger(); }, [&](QWidget* e) {
                        auto* ed = qobject_cast<TFVacationScheduleDetailsEd*>(e);
                        QVERIFY(ed);
                        ed->DaysEdit()->setValue(10);
                        ed->PeriodFromEdit()->setDate(QDate(2032, 7, 5));
                        QVERIFY(ed->ClickOkButton());
                    }));
                    QVERIFY(details->NeedsSave());
                    QVERIFY(!details->SaveSchedule());
                    QVERIFY2(m_program->Errors().join(QLatin1Char('\n')).contains(QString::fromUtf8(c.message)),
                             qPrintable(QString::fromUtf8(c.name) + QStringLiteral(": ") + m_program->Errors().join(QLatin1Char('\n'))));
                    QVERIFY(details->NeedsSave()); // the change kept in the window
                    QCOMPARE(details->Rows()[planned].periodFrom, QDate(2032, 7, 5));
                }));
            });
            QVariantMap key = scheduleKeyParams(inst);
            key.insert(QStringLiteral("id"), savedId);
            const QList<QVariantList> header =
                apptest::Rows(databaseVacationscheduleE2e(), QStringLiteral("select rs_fio from reg_vacation") + where, key);
            const int planned = apptest::Scalar(databaseVacationscheduleE2e(),
                                                QStringLiteral("select count(*) from reg_vacation_details") + where +
                                                    QStringLiteral(" and date_from = '2032-07-05'"),
                                                key)
                                    .toInt();
            QCOMPARE(planned, 0); // nothing of this window's stored
            if (QByteArray(c.name) == "deleted") {
                QCOMPARE(header.size(), 0); // not made again
            } else {
                QCOMPARE(header.size(), 1);
                QCOMPARE(header[0][0].toString().trimmed(), QStringLiteral("Ґудзь Мар'яна")); // the other store stays
            }
            DeletePlan(databaseVacationscheduleE2e(), inst, savedId);
        }
    }
};

VC_TEST_MAIN(TstVacationScheduleE2E)
#include "tst_vacationschedule_e2e.moc"

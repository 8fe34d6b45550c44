// The worker's vacations through the program: a demo worker's card opened through the personnel
// windows' table docks the vacations window in its "Відпустки" page, listing the worker's
// vacations; a vacation granted with F7 is refused with the checks' messages while its days are
// missing or its order date has no number (and nothing is stored), then stored with its days left
// recounted; the recall of its last day gives the day back; deleting the recall takes it again; a
// sick leave entered in the card's absences tab inside the vacation gives its day back too. A
// record another workstation changed or deleted while the editor was open is not overwritten:
// "Зберегти" says so, the editor keeps what was typed; a change of another column stays beside it.
// "Змінити період відпустки" refuses a new working period that ends before it starts, and one whose
// records another workstation moved meanwhile, with nothing changed and the window open.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/VacationsPage.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/card/ui/CardEditor.h"
#include "personnel/cardtabs/ui/CardTabForm.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableEditForm.h"
#include "personnel/ui/PersonnelWindows.h"
#include "shell/widgets/DateEdit.h"
#include "vacations/VacationEdit.h"
#include "vacations/WorkerVacations.h"
#include "vacations/ui/PeriodChangeForm.h"
#include "vacations/ui/VacationForm.h"
#include "vacations/ui/VacationsForm.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QScopeGuard>
#include <QTableWidget>
#include <QToolButton>
#include <QTest>

using namespace vc;
using namespace vc::personnel;
using namespace vc::vacations;

namespace {

db::Database& database() { return apptest::VacationsDatabase(); }

// Another workstation's vacation editor on a record: the record read as its list and editor read
// it (when the returned store is made), stored later with one change through the same store.
std::function<void()> editOnOtherWorkstation(const TWorkerKey& worker, int id, const std::function<void(TVacationRow&)>& change) {
    auto other = std::make_shared<db::Database>(database().params());
    other->attach();
    db::Transaction tr(*other, db::TransactionParams::readOnly());
    tr.start();
    const TWorkerVacationData data = ReadWorkerVacations(*other, tr, worker);
    tr.commit();
    const QVariantMap asStored = ReadStoredVacation(*other, worker, id);
    TVacationRow row;
    for (const TVacationRecord& r : data.records)
        if (r.id == id)
            row = RowFromRecord(data, r);
    // the order and the material aid, read with the row as the list's "Змінити" reads them
    row.orderNumber = asStored.value(QStringLiteral("NAKAZ_NOM")).toString();
    row.orderDate = asStored.value(QStringLiteral("NAKAZ_DATA")).toDate();
    row.materialHelp = asStored.value(QStringLiteral("MATERIALHELP")).toInt() == 1;
    return [other, row, asStored, change] {
        TVacationRow edited = row;
        change(edited);
        SaveVacationRow(*other, edited, asStored);
    };
}

} // namespace

class TstVacationsE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    TWorkerKey m_key;

    int count(const QString& extra = QString()) { return apptest::VacationCount(m_key, extra); }
    bool withVacations(const std::function<void(TVacationsForm*)>& inPage) { return apptest::WithVacationsPage(m_key, inPage); }
    QStringList messagesSince(int from) const { return apptest::MessagesSince(*m_program, from); }

    // A vacation of the worker's own in June of a far year, without an order: its id, and the
    // worker's key with the id as parameters.
    int addFarVacation(int year, QVariantMap* p) const {
        *p = apptest::WorkerKeyParams(m_key);
        const int id = apptest::Scalar(database(), QStringLiteral("select coalesce(max(reg_kadr_vidp_id), 0) + 1 from reg_kadr_vidp") +
                                                       apptest::WorkerWhere(), *p)
                           .toInt();
        p->insert(QStringLiteral("id"), id);
        p->insert(QStringLiteral("from"), QDate(year, 6, 5));
        p->insert(QStringLiteral("to"), QDate(year, 6, 7));
        apptest::Exec(database(),
                      QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                     "reg_kadr_vidp_id, dic_vidpustka_vid_id, vidp_date_from, vidp_date_to, vidp_kilk_dniv, "
                                     "vikor_dni, ostal_dni, materialhelp, nazva_dolgn, nazva_podr) values (:r, :g, :t, :u, :w, :id, 13, "
                                     ":from, :to, 3, 3, 0, 0, 'Лікар', 'Кам''янська амбулаторія')"),
                      *p);
        p->remove(QStringLiteral("from"));
        p->remove(QStringLiteral("to"));
        return id;
    }
    // Deletes the worker's vacation record :id of `p` (the worker's key with the id).
    static void deleteVacation(const QVariantMap& p) {
        apptest::Exec(database(), QStringLiteral("delete from reg_kadr_vidp") + apptest::WorkerWhere() +
                                      QStringLiteral(" and reg_kadr_vidp_id = :id"),
                      p);
    }
    // Every question answered Yes, every notice OK, until the returned guard goes.
    [[nodiscard]] auto answeringYesOrOk() {
        m_program->SetAnswerer([](const MessageRequest& r) {
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
        });
        return qScopeGuard([this] { m_program->SetAnswerer({}); });
    }

private slots:
    void initTestCase() {
        QVERIFY(StartProgram());
        QVERIFY(apptest::WorkerOnOnePostWithVacation(database(), m_key));
    }

    void grantRecallDelete() {
        const int before = count();
        QVERIFY(before > 0);
        m_program->SetAnswerer([](const MessageRequest& r) {
            // the order date without a number is not to be stored; every other question goes on
            if (r.text.startsWith(QStringLiteral("Не заповнений номер наказу")))
                return int(mrNo);
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
        });
        int newId = 0;
        const bool opened = withVacations([&](TVacationsForm* form) {
            QCOMPARE(form->VacationGrid()->rowCount(), before);
            // F7: a new vacation of all the days left of the current working year
            const bool edited = apptest::WithNextWindow([form] { form->GrantAction()->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<TVacationForm*>(w);
                QVERIFY(ed);
                QVERIFY(ed->Row().year.begin.isValid());
                QVERIFY(ed->Row().due > 0);
                // no days and no compensation: refused, nothing stored
                int shown = int(m_program->Messages().size());
                ed->DurationUseEdit()->setValue(0);
                ed->CompensationEdit()->setValue(0);
                ed->VacationFromEdit()->setDate(QDate());
                ed->VacationToEdit()->setDate(QDate());
                QVERIFY(!ed->Save());
                QVERIFY2(messagesSince(shown).contains(QStringLiteral("Заповніть \"Надати, подовжити\" або \"Компенсація\"!")),
                         qPrintable(messagesSince(shown).join(QLatin1Char('\n'))));
                QCOMPARE(count(), before);
                // no days due: refused
                shown = int(m_program->Messages().size());
                const int due = ed->Row().due;
                ed->DurationEdit()->setValue(0);
                QVERIFY(!ed->Save());
                QVERIFY(messagesSince(shown).contains(QStringLiteral("Заповніть тривалість!")));
                ed->DurationEdit()->setValue(due);
                // 3 days from a Monday far ahead; an order date without a number, answered "Ні"
                apptest::PlanVacation(ed, 3, QDate(2031, 3, 3));
                QCOMPARE(ed->VacationToEdit()->date(), QDate(2031, 3, 5));
                ed->OrderDateEdit()->setDate(QDate(2031, 2, 20));
                shown = int(m_program->Messages().size());
                QVERIFY(!ed->Save());
                QVERIFY(messagesSince(shown).join(QLatin1Char('\n')).contains(QStringLiteral("Не заповнений номер наказу")));
                QCOMPARE(count(), before);
                // with its number the vacation is stored
                ed->OrderNumberEdit()->setText(QStringLiteral("15-в/к"));
                QVERIFY2(ed->Save(), qPrintable(messagesSince(shown).join(QLatin1Char('\n'))));
                newId = ed->SavedId();
            });
            QVERIFY(edited);
            QCOMPARE(form->VacationGrid()->rowCount(), before + 1);
        });
        QVERIFY(opened);
        QVERIFY(newId > 0);
        QCOMPARE(count(), before + 1);
        QVariantMap p = apptest::WorkerKeyParams(m_key);
        p.insert(QStringLiteral("id"), newId);
        const QList<QVariantList> stored = apptest::Rows(
            database(),
            QStringLiteral("select vikor_dni, ostal_dni, vidp_kilk_dniv, nakaz_nom, vidp_date_to from reg_kadr_vidp") +
                apptest::WorkerWhere() + QStringLiteral(" and reg_kadr_vidp_id = :id"),
            p);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0][0].toInt(), 3);
        QCOMPARE(stored[0][3].toString(), QStringLiteral("15-в/к"));
        QCOMPARE(stored[0][4].toDate(), QDate(2031, 3, 5));
        const int restAfterGrant = stored[0][1].toInt();

        // the recall of its last day gives one day back
        m_program->SetAnswerer([](const MessageRequest& r) {
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
        });
        const bool recalled = withVacations([&](TVacationsForm* form) {
            form->VacationGrid()->selectRow(0);
            QCOMPARE(form->VacationGrid()->item(0, 6)->text(), QStringLiteral("03.03.2031"));
            const bool edited = apptest::WithNextWindow([form] { form->RecallAction()->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<TVacationForm*>(w);
                QVERIFY(ed);
                QVERIFY(ed->Row().recall);
                ed->RecallFromEdit()->setDate(QDate(2031, 3, 5));
                ed->RecallToEdit()->setDate(QDate(2031, 3, 5));
                QVERIFY2(ed->Save(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
            });
            QVERIFY(edited);
        });
        QVERIFY(recalled);
        QCOMPARE(count(), before + 2);
        const int recallRest =
            apptest::Scalar(database(), QStringLiteral("select ostal_dni from reg_kadr_vidp") + apptest::WorkerWhere() +
                                            QStringLiteral(" and otziv_date_from = '2031-03-05' and vidp_date_from is null"),
                            apptest::WorkerKeyParams(m_key))
                .toInt();
        QCOMPARE(recallRest, restAfterGrant + 1);

        // F8 on the recall, confirmed: gone, the vacation's rest as before
        const bool deleted = withVacations([&](TVacationsForm* form) {
            int row = -1;
            for (int i = 0; i < form->VacationGrid()->rowCount(); ++i)
                if (form->VacationGrid()->item(i, 13)->text() == QStringLiteral("05.03.2031") &&
                    form->VacationGrid()->item(i, 6)->text().isEmpty())
                    row = i;
            QVERIFY(row >= 0);
            form->VacationGrid()->selectRow(row);
            form->DeleteAction()->trigger();
            QCOMPARE(form->VacationGrid()->rowCount(), before + 1);
        });
        QVERIFY(deleted);
        QCOMPARE(count(), before + 1);
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select ostal_dni from reg_kadr_vidp") + apptest::WorkerWhere() +
                                                 QStringLiteral(" and reg_kadr_vidp_id = :id"),
                                 p)
                     .toInt(),
                 restAfterGrant);

        // a day of sick leave inside the vacation, entered in the absences tab: the day comes back
        const TWorkerKey worker = m_key;
        const bool sick = apptest::WithNextWindow([worker] { openCard(worker); }, [&](QWidget* w) {
            auto* card = qobject_cast<TFormReg_Kadr_PDEd*>(w);
            QVERIFY(card);
            QWidget* page = card->Page(QStringLiteral("REG_KADR_NEPRAC"));
            QVERIFY(page);
            card->PageControl1()->setCurrentWidget(page);
            cardtabs::TCardTabForm* tab = nullptr;
            QTRY_VERIFY((tab = page->findChild<cardtabs::TCardTabForm*>()) && tab->isVisible() && tab->d_s().isOpen());
            const bool saved = apptest::WithNextWindow([tab] { tab->NewRecord(); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VIDSUTNIST_ID")))->setValue(6);
                qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("NEPRAC_DATE_FROM")))->setDate(QDate(2031, 3, 4));
                qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("NEPRAC_DATE_TO")))->setDate(QDate(2031, 3, 4));
                QVERIFY2(ed->SaveRecord(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
            });
            QVERIFY2(saved, qPrintable(messagesSince(0).join(QLatin1Char('\n'))));
        });
        QVERIFY(sick);
        m_program->SetAnswerer({});
        const QList<QVariantList> after = apptest::Rows(
            database(), QStringLiteral("select adddays, ostal_dni from reg_kadr_vidp") + apptest::WorkerWhere() +
                            QStringLiteral(" and reg_kadr_vidp_id = :id"),
            p);
        QCOMPARE(after.size(), 1);
        QCOMPARE(after[0][0].toInt(), 1);
        QCOMPARE(after[0][1].toInt(), restAfterGrant + 1);
    }

    // The editor of a stored vacation open while another workstation changes or deletes the same
    // record: the save writes over no change made meanwhile and reports no deleted record as saved.
    void editedByAnotherWorkstation() {
        const auto restoreAnswers = answeringYesOrOk();
        struct TCase {
            const char* name;
            const char* elsewhere; // run by the other workstation while the editor is open
            bool saved;            // this save goes through
        };
        const TCase cases[] = {
            {"the same column", "update reg_kadr_vidp set nakaz_nom = '77-о'", false},
            {"another column", "update reg_kadr_vidp set materialhelp = 1", true},
            {"the record deleted", "delete from reg_kadr_vidp", false},
        };
        for (const TCase& c : cases) {
            // a vacation of the worker's own, far ahead, without an order
            QVariantMap p;
            const int id = addFarVacation(2034, &p);
            const int before = count();
            const int shown = int(m_program->Messages().size());
            const QString typed = QStringLiteral("Мар'яна-%1").arg(id);
            bool stillOpen = false, saveResult = !c.saved;
            QString keptText;
            const bool opened = withVacations([&](TVacationsForm* form) {
                QVERIFY(form->Locate(id));
                QVERIFY(apptest::WithNextWindow([form] { form->EditAction()->trigger(); }, [&](QWidget* w) {
                    auto* ed = qobject_cast<TVacationForm*>(w);
                    QVERIFY(ed);
                    QCOMPARE(ed->Row().id, id);
                    apptest::ExecElsewhere(database(), QString::fromUtf8(c.elsewhere) + apptest::WorkerWhere() +
                                               QStringLiteral(" and reg_kadr_vidp_id = :id"),
                                           p);
                    ed->OrderNumberEdit()->setText(typed);
                    ed->OrderDateEdit()->setDate(QDate(2034, 5, 20));
                    saveResult = ed->Save();
                    stillOpen = ed->isVisible();
                    keptText = ed->OrderNumberEdit()->text();
                }));
            });
            QVERIFY2(opened, c.name);
            QVERIFY2(saveResult == c.saved, qPrintable(QString::fromUtf8(c.name) + QStringLiteral(": ") +
                                                       messagesSince(shown).join(QLatin1Char('\n'))));
            const QList<QVariantList> stored = apptest::Rows(
                database(), QStringLiteral("select nakaz_nom, materialhelp from reg_kadr_vidp") + apptest::WorkerWhere() +
                                QStringLiteral(" and reg_kadr_vidp_id = :id"),
                p);
            if (c.saved) {
                QCOMPARE(stored.size(), 1);
                QCOMPARE(stored[0][0].toString(), typed);
                QCOMPARE(stored[0][1].toInt(), 1); // the other workstation's change stays
            } else {
                // said in Ukrainian; the editor open with the typing; the other change as made
                // which of the two happened
                const QString told = QLatin1String(c.elsewhere).startsWith(QLatin1String("delete"))
                                         ? QStringLiteral("тим часом вилучив інший користувач")
                                         : QStringLiteral("тим часом змінив інший користувач");
                QVERIFY2(messagesSince(shown).join(QLatin1Char('\n')).contains(told),
                         qPrintable(messagesSince(shown).join(QLatin1Char('\n'))));
                QVERIFY2(stillOpen, c.name);
                QCOMPARE(keptText, typed);
                if (stored.isEmpty()) {
                    QCOMPARE(count(), before - 1); // not written back
                } else {
                    QCOMPARE(stored[0][0].toString(), QStringLiteral("77-о"));
                }
            }
            deleteVacation(p);
        }
    }

    // The other workstation moves a vacation after this one's list showed it and before its editor
    // opens: the editor shows the list's dates; saving them unchanged keeps the other's dates, a
    // changed date is refused as changed meanwhile; after the refused editor is left, the list and
    // the editor opened again show the dates as stored.
    void movedAfterTheListShowedIt() {
        const auto restoreAnswers = answeringYesOrOk();
        for (const bool typed : {false, true}) {
            QVariantMap p;
            const int id = addFarVacation(2035, &p);
            const int shown = int(m_program->Messages().size());
            bool saveResult = true;
            QDate listedFrom, reopenedFrom;
            const bool opened = withVacations([&](TVacationsForm* form) {
                QVERIFY(form->Locate(id));
                // the other workstation, after the list was read
                apptest::ExecElsewhere(database(), QStringLiteral("update reg_kadr_vidp set vidp_date_from = '2035-06-12', vidp_date_to = "
                                                      "'2035-06-14'") +
                                           apptest::WorkerWhere() + QStringLiteral(" and reg_kadr_vidp_id = :id"),
                                       p);
                QVERIFY(apptest::WithNextWindow([form] { form->EditAction()->trigger(); }, [&](QWidget* w) {
                    auto* ed = qobject_cast<TVacationForm*>(w);
                    QVERIFY(ed);
                    listedFrom = ed->VacationFromEdit()->date();
                    if (typed)
                        ed->VacationFromEdit()->setDate(QDate(2035, 6, 6));
                    saveResult = ed->Save();
                    if (ed->isVisible())
                        static_cast<QDialog*>(ed)->reject();
                }));
                QVERIFY(form->Locate(id));
                QVERIFY(apptest::WithNextWindow([form] { form->EditAction()->trigger(); }, [&](QWidget* w) {
                    auto* ed = qobject_cast<TVacationForm*>(w);
                    QVERIFY(ed);
                    reopenedFrom = ed->VacationFromEdit()->date();
                    static_cast<QDialog*>(ed)->reject();
                }));
            });
            QVERIFY(opened);
            QCOMPARE(listedFrom, QDate(2035, 6, 5)); // what the list showed
            const QList<QVariantList> stored = apptest::Rows(
                database(), QStringLiteral("select vidp_date_from, vidp_date_to from reg_kadr_vidp") + apptest::WorkerWhere() +
                                QStringLiteral(" and reg_kadr_vidp_id = :id"),
                p);
            QCOMPARE(stored.size(), 1);
            QCOMPARE(stored[0][0].toDate(), QDate(2035, 6, 12)); // the other workstation's dates stay
            QCOMPARE(stored[0][1].toDate(), QDate(2035, 6, 14));
            if (typed) {
                QVERIFY(!saveResult);
                QVERIFY2(messagesSince(shown).join(QLatin1Char('\n')).contains(QStringLiteral("тим часом змінив інший користувач")),
                         qPrintable(messagesSince(shown).join(QLatin1Char('\n'))));
            }
            QCOMPARE(reopenedFrom, QDate(2035, 6, 12)); // the list read again
            deleteVacation(p);
        }
    }

    // Two workstations store the same vacation, each through the vacation editor's store: a
    // column neither touched stays as stored (a compensation of 0 is not rewritten as empty), so
    // the other workstation's later save of another field goes through. F8 on a record the other
    // workstation changed after the list showed it is refused and the record stays as changed;
    // on one it deleted, F8 says so.
    void storedByBothWorkstations() {
        const auto restoreAnswers = answeringYesOrOk();
        const auto insert = [&] {
            QVariantMap p = apptest::WorkerKeyParams(m_key);
            const int id = apptest::Scalar(database(), QStringLiteral("select coalesce(max(reg_kadr_vidp_id), 0) + 1 from reg_kadr_vidp") +
                                                           apptest::WorkerWhere(), p)
                               .toInt();
            p.insert(QStringLiteral("id"), id);
            apptest::Exec(database(),
                          QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                         "reg_kadr_vidp_id, dic_vidpustka_vid_id, vidp_date_from, vidp_date_to, vidp_kilk_dniv, "
                                         "vikor_dni, ostal_dni, komp_dni, materialhelp, vikoristav, nazva_dolgn, nazva_podr) values "
                                         "(:r, :g, :t, :u, :w, :id, 13, '2035-06-05', '2035-06-07', 3, 3, 0, 0, 0, 'надано', 'Лікар', "
                                         "'Кам''янська амбулаторія')"),
                          p);
            return std::pair{id, p};
        };
        const QString ofRecord = QStringLiteral(" and reg_kadr_vidp_id = :id");

        // this editor stores an order number, then the other one (which read the record before) its material aid
        {
            const auto [id, p] = insert();
            const auto theirs = editOnOtherWorkstation(m_key, id, [](TVacationRow& r) { r.materialHelp = true; });
            bool saved = false;
            QVERIFY(withVacations([&](TVacationsForm* form) {
                QVERIFY(form->Locate(id));
                QVERIFY(apptest::WithNextWindow([form] { form->EditAction()->trigger(); }, [&](QWidget* w) {
                    auto* ed = qobject_cast<TVacationForm*>(w);
                    QVERIFY(ed);
                    ed->OrderNumberEdit()->setText(QStringLiteral("15-в"));
                    ed->OrderDateEdit()->setDate(QDate(2035, 5, 20));
                    saved = ed->Save();
                }));
            }));
            QVERIFY2(saved, qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
            QCOMPARE(apptest::Scalar(database(), QStringLiteral("select komp_dni from reg_kadr_vidp") + apptest::WorkerWhere() + ofRecord, p),
                     QVariant(0));
            try {
                theirs();
            } catch (const db::DbError& e) {
                QFAIL(qPrintable(QStringLiteral("the other workstation's save refused: ") + e.text()));
            }
            const QList<QVariantList> stored = apptest::Rows(
                database(), QStringLiteral("select nakaz_nom, materialhelp, komp_dni from reg_kadr_vidp") + apptest::WorkerWhere() + ofRecord, p);
            QCOMPARE(stored.size(), 1);
            QCOMPARE(stored[0][0].toString(), QStringLiteral("15-в"));
            QCOMPARE(stored[0][1].toInt(), 1);
            QCOMPARE(stored[0][2], QVariant(0));
            deleteVacation(p);
        }

        // F8 after the other workstation changed, or deleted, the record the list shows
        for (const bool deletedThere : {false, true}) {
            const auto [id, p] = insert();
            const int shown = int(m_program->Messages().size());
            QVERIFY(withVacations([&](TVacationsForm* form) {
                QVERIFY(form->Locate(id));
                if (deletedThere) {
                    db::Database other(database().params());
                    other.attach();
                    DeleteVacationRow(other, m_key, id);
                } else {
                    editOnOtherWorkstation(m_key, id, [](TVacationRow& r) { r.orderNumber = QStringLiteral("77-о"); })();
                }
                form->DeleteAction()->trigger();
            }));
            const QString said = messagesSince(shown).join(QLatin1Char('\n'));
            QVERIFY2(said.contains(deletedThere ? QStringLiteral("вже вилучив інший користувач") : QStringLiteral("змінив інший користувач")),
                     qPrintable(said));
            QVERIFY2(!said.contains(QStringLiteral("REG_KADR_VIDP")), qPrintable(said));
            const QList<QVariantList> stored = apptest::Rows(
                database(), QStringLiteral("select nakaz_nom from reg_kadr_vidp") + apptest::WorkerWhere() + ofRecord, p);
            QCOMPARE(stored.size(), deletedThere ? 0 : 1);
            if (!deletedThere)
                QCOMPARE(stored[0][0].toString(), QStringLiteral("77-о"));
            deleteVacation(p);
        }
    }

    // The working-period window of the worker's vacations: the new period refused while it ends
    // before it starts, and when another workstation moved the period's records meanwhile; nothing
    // moved, the window open with the dates typed.
    void workingPeriodRefused() {
        const auto restoreAnswers = answeringYesOrOk();
        const QVariantMap p = apptest::WorkerKeyParams(m_key);
        const QString periods = QStringLiteral("select count(distinct period_date_from) from reg_kadr_vidp") + apptest::WorkerWhere() +
                                QStringLiteral(" and period_date_from = :pf");
        struct TCase {
            const char* name;
            int endAfterStart; // days from the new start to the new end
            bool movedElsewhere;
            const char* message;
        };
        const TCase cases[] = {
            {"end before start", -10, false, "Некоректно вказано новий робочий період"},
            {"moved meanwhile", 364, true, "не збережено: його тим часом змінив інший користувач."},
        };
        for (const TCase& c : cases) {
            const int shown = int(m_program->Messages().size());
            QDate oldFrom, newFrom, newTo;
            bool refused = false, stillOpen = false;
            const bool opened = withVacations([&](TVacationsForm* form) {
                QVERIFY(apptest::WithNextWindow([form] { form->ChangePeriodAction()->trigger(); }, [&](QWidget* w) {
                    auto* win = qobject_cast<TChangeVacationPeriodForm*>(w);
                    QVERIFY(win);
                    // a post and kind with a working period
                    for (int i = 0; i < win->PostBox()->count() && win->PeriodBox()->count() == 0; ++i) {
                        win->PostBox()->setCurrentIndex(i);
                        for (int k = 0; k < win->KindBox()->count() && win->PeriodBox()->count() == 0; ++k)
                            win->KindBox()->setCurrentIndex(k);
                    }
                    QVERIFY(win->PeriodBox()->count() > 0);
                    oldFrom = QDate::fromString(win->PeriodBox()->currentText().left(10), QStringLiteral("dd.MM.yyyy"));
                    QVERIFY(oldFrom.isValid());
                    newFrom = oldFrom.addMonths(1);
                    win->NewBeginEdit()->setDate(newFrom);
                    newTo = newFrom.addDays(c.endAfterStart);
                    win->NewEndEdit()->setDate(newTo);
                    if (c.movedElsewhere) {
                        QVariantMap moved = p;
                        moved.insert(QStringLiteral("pf"), oldFrom);
                        apptest::ExecElsewhere(database(), QStringLiteral("update reg_kadr_vidp set period_date_from = dateadd(-1 day to period_date_from)") +
                                                   apptest::WorkerWhere() + QStringLiteral(" and period_date_from = :pf"),
                                               moved);
                    }
                    refused = !win->Save();
                    stillOpen = win->isVisible();
                    QCOMPARE(win->NewEndEdit()->date(), newTo);
                }));
            });
            QVERIFY2(opened, c.name);
            QVERIFY2(refused, c.name);
            QVERIFY2(stillOpen, c.name);
            QVERIFY2(messagesSince(shown).join(QLatin1Char('\n')).contains(QString::fromUtf8(c.message)),
                     qPrintable(messagesSince(shown).join(QLatin1Char('\n'))));
            QVariantMap at = p;
            at.insert(QStringLiteral("pf"), newFrom);
            QCOMPARE(apptest::Scalar(database(), periods, at).toInt(), 0); // nothing moved to the new start
            if (c.movedElsewhere) {
                QVariantMap back = p;
                back.insert(QStringLiteral("pf"), oldFrom.addDays(-1));
                apptest::Exec(database(), QStringLiteral("update reg_kadr_vidp set period_date_from = dateadd(1 day to period_date_from)") +
                                              apptest::WorkerWhere() + QStringLiteral(" and period_date_from = :pf"),
                              back);
            }
        }
    }

    // The worker's vacations window open while another workstation moves one vacation (through
    // the vacation editor's store) and deletes another: "Фiльтр" in the filter panel reads the
    // list again, so the list shows the moved dates and no longer the deleted record.
    void filterReadsWhatAnotherWorkstationStored() {
        QVariantMap moved, deleted;
        const int movedId = addFarVacation(2036, &moved);
        const int deletedId = addFarVacation(2037, &deleted);
        const auto cleanUp = qScopeGuard([&] {
            for (const QVariantMap* p : {&moved, &deleted})
                deleteVacation(*p);
        });
        QString before, after;
        bool listedBefore = false, listedAfter = true;
        const qsizetype errorsBefore = m_program->Errors().size(); // earlier cases of this file leave theirs
        QVERIFY(withVacations([&](TVacationsForm* form) {
            const auto rowText = [form](int id) {
                const int row = int(form->ShownIds().indexOf(id));
                QStringList cells;
                for (int c = 0; row >= 0 && c < form->VacationGrid()->columnCount(); ++c)
                    if (const QTableWidgetItem* item = form->VacationGrid()->item(row, c))
                        cells << item->text();
                return cells.join(QLatin1Char('|'));
            };
            form->ShowBox()->setCurrentIndex(0); // "всі відпустки"
            form->ApplyFilter();
            before = rowText(movedId);
            listedBefore = form->ShownIds().contains(deletedId);
            // the other workstation, after the list was read
            editOnOtherWorkstation(m_key, movedId, [](TVacationRow& r) {
                r.from = QDate(2036, 6, 12);
                r.to = QDate(2036, 6, 14);
            })();
            {
                db::Database other(database().params());
                other.attach();
                DeleteVacationRow(other, m_key, deletedId);
            }
            // the button of the filter panel
            QToolButton* filter = nullptr;
            for (QToolButton* b : form->findChildren<QToolButton*>())
                if (b->defaultAction() == form->FilterAction() && b->isVisible())
                    filter = b;
            QVERIFY(filter);
            QTest::mouseClick(filter, Qt::LeftButton);
            after = rowText(movedId);
            listedAfter = form->ShownIds().contains(deletedId);
        }));
        QVERIFY2(before.contains(QStringLiteral("05.06.2036")), qPrintable(before));
        QVERIFY(listedBefore);
        QVERIFY2(after.contains(QStringLiteral("12.06.2036")) && after.contains(QStringLiteral("14.06.2036")), qPrintable(after));
        QVERIFY(!listedAfter);
        const QStringList told = m_program->Errors().mid(errorsBefore);
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
    }
};

VC_TEST_MAIN(TstVacationsE2E)
#include "tst_vacations_e2e.moc"

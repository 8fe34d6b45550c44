// The program started on a demo database on a 1366x768 screen: the staff-row editor reached from
// the salary recalculation protocol (a staff row of page 1 opens in it, it fits the screen and
// its page "Оплата праці" lists the row's payment rows); a new row of the current institution
// made through the editor and read back; the row renamed, renumbered and removed with its payment
// row through the calls the staff-schedule windows use; the mass pay dialog on a staff row gives a
// kind to the row and to the posts on it.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StaffRegister.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Transaction.h"
#include "core/state/RegisterState.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/tests/WindowFit.h"
#include "staff/StaffPostPayments.h"
#include "staff/register/StaffListQuery.h"
#include "staff/StaffRowSave.h"
#include "staff/payments/ui/SetPaymentForm.h"
#include "staff/ui/FormReSorting.h"
#include "staff/ui/FormReg_Shtat.h"
#include "staff/ui/FormReg_ShtatEd.h"
#include "staff/ui/FormReg_Shtat_Opl.h"
#include "staff/ui/ShtatSalaryRecalc.h"
#include "staff/ui/StaffRowEditing.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <optional>

using namespace vc;

namespace {
QVariantMap keyParams(const TInstitutionKey& k)
{
    return apptest::InstitutionKeyParams(k);
}
const QString kOfStaffrowE2e = QStringLiteral(" dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u");
} // namespace

class TstStaffRowE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
    TInstitutionKey m_inst;

    db::Database& database() const { return m_program->Program().DataModule().pFIBDatabase(); }
    QVariant scalar(const QString& sql, QVariantMap params = {}) const
    {
        params.insert(keyParams(m_inst));
        return apptest::Scalar(database(), sql, params);
    }

    // A staff row of the test's own in the institution's first subdivision, made through the
    // register's new-row editor: an economist (post 1118) under `name` with salary `salary`.
    TStaffKey newEconomistRow(const QString& name, const QString& salary)
    {
        const int subdivision =
            scalar(QStringLiteral("select min(dic_podrazd_id) from dic_podrazd where") + kOfStaffrowE2e).toInt();
        TStaffKey key;
        const bool shown = apptest::WithNextWindow([&] { staff::NewStaffRow(&m_program->MainForm(), {m_inst, subdivision}, key); },
                                                   [&](QWidget* e) {
                                                       auto* editor = qobject_cast<staff::TFormReg_ShtatEd*>(e);
                                                       QVERIFY(editor);
                                                       editor->ChoosePost(1118);
                                                       apptest::Find<QLineEdit>(editor, QStringLiteral("eNazva"))->setText(name);
                                                       apptest::Find<QLineEdit>(editor, QStringLiteral("eOklad"))->setText(salary);
                                                       apptest::Find<QPushButton>(editor, QStringLiteral("bOk"))->click();
                                                   });
        return shown ? key : TStaffKey{};
    }

    // The staff register of the main menu, every kind of row listed, on the row; its editor opened
    // by "Змінити", `inEditor` runs on it. False when the register did not open.
    bool withRowEditor(const TStaffKey& key, const std::function<void(QWidget*)>& inEditor)
    {
        return m_program->RunMenuCommand(QStringLiteral("N14z"), [&](QWidget* w) {
            auto* reg = qobject_cast<staff::TFormReg_Shtat*>(w);
            QVERIFY(reg);
            apptest::ShowStaffRowsOf(reg, m_inst, true);
            QVERIFY(reg->LocateRow(key));
            QVERIFY(apptest::WithNextWindow([&] { reg->Action(QStringLiteral("EditZ"))->trigger(); }, inEditor));
        });
    }
    // The editor's page "Оплата праці", brought forward; null when it does not show.
    static staff::TFormReg_Shtat_Opl* showPayPage(QWidget* editor)
    {
        auto* pages = apptest::Find<QTabWidget>(editor, QStringLiteral("pcPages"));
        if (!pages)
            return nullptr;
        pages->setCurrentIndex(1); // "Оплата праці"
        auto* page = editor->findChild<staff::TFormReg_Shtat_Opl*>();
        return page && page->isVisible() ? page : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(StartProgram());
        const QStringList p = apptest::Scalar(database(), QStringLiteral("select first 1 dic_oblast_id || '.' || gruppa || "
                                                                         "'.' || territoriy || '.' || nom_ustan from "
                                                                         "reg_shtat group by 1 order by count(*) desc"))
                                  .toString()
                                  .split(u'.');
        QCOMPARE(p.size(), 4);
        m_inst = {p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt()};
        TRegisterState::instance().CurrentInstitution = m_inst;
        // a salary off its grid, so that the recalculation lists a staff row
        apptest::Exec(database(),
                      QStringLiteral("update reg_shtat set oklad_shtat = oklad_shtat + 1 where coalesce(dic_tarif_id, 0) > 0 "
                                     "and reg_shtat_id = (select min(reg_shtat_id) from reg_shtat where "
                                     "coalesce(dic_tarif_id, 0) > 0 and") +
                          kOfStaffrowE2e + QStringLiteral(") and") + kOfStaffrowE2e,
                      keyParams(m_inst));
    }

    void editorFromTheRecalculationProtocol()
    {
        bool opened = false;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("actShtatSalaryRecalc"), [&](QWidget* w) {
            auto* form = qobject_cast<staff::TFShtatSalaryRecalc*>(w);
            QVERIFY(form);
            apptest::Find<QDateEdit>(form, QStringLiteral("DateEdit1"))->setDate(QDate(2026, 6, 1));
            apptest::Find<QRadioButton>(form, QStringLiteral("rbNoSave"))->setChecked(true);
            QVERIFY(form->Execute());
            auto* grid = apptest::Find<QTableWidget>(form, QStringLiteral("grid"));
            QVERIFY(grid && grid->rowCount() > 0);
            m_program->ClearMessages();
            opened = apptest::WithNextWindow([&] { emit grid->cellDoubleClicked(0, 0); }, [&](QWidget* e) {
                auto* editor = qobject_cast<staff::TFormReg_ShtatEd*>(e);
                QVERIFY(editor);
                const QStringList faults = test::WindowFitFaults(editor);
                QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
                // the page of payment rows: the unchanged row passes and the page lists its rows
                const TStaffKey key = editor->Row().Key();
                QVariantMap rowKey = keyParams(key.Institution);
                rowKey.insert(QStringLiteral("s"), key.Staff);
                apptest::Exec(database(),
                              QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                             "reg_shtat_id, reg_shtat_opl_id, dic_opl_id, procent) values (:r, :g, :t, :u, "
                                             ":s, 900, 120, 10)"),
                              rowKey);
                auto* pages = apptest::Find<QTabWidget>(editor, QStringLiteral("pcPages"));
                pages->setCurrentIndex(1);
                QCOMPARE(pages->currentIndex(), 1);
                auto* page = editor->findChild<staff::TFormReg_Shtat_Opl*>();
                QVERIFY(page && page->isVisible());
                bool listed = false;
                for (const staff::TStaffPaymentRow& r : page->Rows())
                    listed = listed || r.Id == 900;
                QVERIFY(listed);
                QVERIFY(!editor->Stored()); // nothing changed, nothing written
                // a rate that is no number is refused with a message, the row keeps its rate
                const QString stored = apptest::Scalar(database(), QStringLiteral("select cast(stavka as varchar(20)) from reg_shtat where"
                                                                                  " reg_shtat_id = :s and") + kOfStaffrowE2e,
                                                       [&] { auto p = keyParams(key.Institution); p.insert(QStringLiteral("s"), key.Staff); return p; }())
                                           .toString();
                pages->setCurrentIndex(0);
                auto* rates = apptest::Find<QLineEdit>(editor, QStringLiteral("eStavka"));
                rates->setText(QStringLiteral("abc"));
                m_program->ClearMessages();
                rates->setFocus();
                apptest::PressKey(editor, Qt::Key_F2); // "Зберегти"
                QVERIFY(editor->isVisible());
                QCOMPARE(m_program->Errors().size(), 1);
                QVERIFY2(m_program->Errors().first().contains(QStringLiteral("abc")), qPrintable(m_program->Errors().first()));
                QCOMPARE(rates->text(), QStringLiteral("abc")); // what was typed stays in view
                QVERIFY(!editor->Stored());
                QCOMPARE(apptest::Scalar(database(), QStringLiteral("select cast(stavka as varchar(20)) from reg_shtat where"
                                                                    " reg_shtat_id = :s and") + kOfStaffrowE2e,
                                         [&] { auto p = keyParams(key.Institution); p.insert(QStringLiteral("s"), key.Staff); return p; }())
                             .toString(),
                         stored);
                m_program->ClearMessages();
            });
        }));
        QVERIFY(opened);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
    }

    void newRowRenamedRenumberedRemoved()
    {
        const int subdivision =
            scalar(QStringLiteral("select min(dic_podrazd_id) from dic_podrazd where") + kOfStaffrowE2e).toInt();
        QVERIFY(subdivision > 0);
        const int before = scalar(QStringLiteral("select count(*) from reg_shtat where") + kOfStaffrowE2e).toInt();
        const QString name = QStringLiteral("лікар-терапевт Мар'яни (новий)");
        TStaffKey created;
        bool stored = false;
        m_program->ClearMessages();
        QVERIFY(apptest::WithNextWindow(
            [&] {
                stored = staff::NewStaffRow(&m_program->MainForm(), {m_inst, subdivision}, created);
            },
            [&](QWidget* e) {
                auto* editor = qobject_cast<staff::TFormReg_ShtatEd*>(e);
                QVERIFY(editor);
                const QStringList faults = test::WindowFitFaults(editor);
                QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
                // before a post is chosen it is refused for the post
                apptest::Find<QPushButton>(editor, QStringLiteral("bOk"))->click();
                QVERIFY(editor->isVisible());
                QCOMPARE(m_program->Errors(), QStringList{QStringLiteral("Заповніть поле \"Посада з класифікатора\"!")});
                m_program->ClearMessages();
                editor->ChoosePost(1118);
                apptest::Find<QLineEdit>(editor, QStringLiteral("eNazva"))->setText(name);
                apptest::Find<QLineEdit>(editor, QStringLiteral("eOklad"))->setText(QStringLiteral("12345,50"));
                apptest::Find<QPushButton>(editor, QStringLiteral("bOk"))->click();
                QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
                QVERIFY(!editor->isVisible());
            }));
        QVERIFY(stored);
        QCOMPARE(created.Institution, m_inst);
        QCOMPARE(scalar(QStringLiteral("select count(*) from reg_shtat where") + kOfStaffrowE2e).toInt(), before + 1);
        const QVariantMap row{{QStringLiteral("s"), created.Staff}};
        const QString one = QStringLiteral(" from reg_shtat where reg_shtat_id = :s and") + kOfStaffrowE2e;
        QCOMPARE(scalar(QStringLiteral("select nazva") + one, row).toString(), name);
        QCOMPARE(scalar(QStringLiteral("select k4_prof") + one, row).toInt(), 1118);
        QCOMPARE(scalar(QStringLiteral("select dic_podrazd_id") + one, row).toInt(), subdivision);
        QCOMPARE(scalar(QStringLiteral("select cast(oklad_shtat as varchar(20))") + one, row).toString(),
                 QStringLiteral("12345.50"));
        const int number = scalar(QStringLiteral("select prioritet") + one, row).toInt();
        QCOMPARE(number, scalar(QStringLiteral("select max(prioritet) from reg_shtat where dic_podrazd_id = :p and") + kOfStaffrowE2e,
                                {{QStringLiteral("p"), subdivision}})
                             .toInt());

        // renamed through the editor the windows open on a stored row
        QVERIFY(apptest::WithNextWindow([&] { staff::EditStaffRow(&m_program->MainForm(), created); },
                                        [&](QWidget* e) {
                                            apptest::Find<QLineEdit>(e, QStringLiteral("eNazva"))
                                                ->setText(name + QStringLiteral(" м. Кам'янець-Подільський"));
                                            apptest::Find<QPushButton>(e, QStringLiteral("bOk"))->click();
                                        }));
        QCOMPARE(scalar(QStringLiteral("select nazva") + one, row).toString(),
                 name + QStringLiteral(" м. Кам'янець-Подільський"));

        // one more
        QVERIFY(apptest::WithNextWindow([&] { staff::RenumberStaffRow(&m_program->MainForm(), created); },
                                        [&](QWidget* e) {
                                            QVERIFY(qobject_cast<staff::TFormReSorting1*>(e));
                                            apptest::Find<QPushButton>(e, QStringLiteral("bIncrease"))->click();
                                        }));
        QCOMPARE(scalar(QStringLiteral("select prioritet") + one, row).toInt(), number + 1);

        // removed with its payment row, after the question answered Yes
        apptest::Exec(database(),
                      QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                     "reg_shtat_id, reg_shtat_opl_id, dic_opl_id, procent) values (:r, :g, :t, :u, :s, 1, "
                                     "120, 10)"),
                      [&] {
                          QVariantMap p = keyParams(m_inst);
                          p.insert(QStringLiteral("s"), created.Staff);
                          return p;
                      }());
        m_program->SetAnswerer([](const MessageRequest& r) {
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
        });
        m_program->ClearMessages();
        QVERIFY(staff::DeleteStaffRow(&m_program->MainForm(), created));
        m_program->SetAnswerer({});
        QVERIFY2(m_program->Errors().size() == 1, qPrintable(m_program->Errors().join(u'\n'))); // the warning question
        QCOMPARE(scalar(QStringLiteral("select count(*)") + one, row).toInt(), 0);
        QCOMPARE(scalar(QStringLiteral("select count(*) from reg_shtat_opl where reg_shtat_id = :s and") + kOfStaffrowE2e, row).toInt(), 0);
        QCOMPARE(scalar(QStringLiteral("select count(*) from reg_shtat where") + kOfStaffrowE2e).toInt(), before);
    }

    // The row the editor is open on is deleted by another workstation: the save is refused in the
    // shared words, said once, and the editor's caller is told to read the list again.
    void deletedWhileTheEditorIsOpen()
    {
        const TStaffKey created = newEconomistRow(QStringLiteral("економіст Мар'яни"), QStringLiteral("9000"));
        QVERIFY(created.Staff > 0);
        QVariantMap p = keyParams(m_inst);
        p.insert(QStringLiteral("s"), created.Staff);
        m_program->ClearMessages();
        bool readAgain = false;
        QVERIFY(apptest::WithNextWindow([&] { readAgain = staff::EditStaffRow(&m_program->MainForm(), created); },
                                        [&](QWidget* e) {
                                            apptest::ExecOnOtherAttachment(
                                                database(), {QStringLiteral("delete from reg_shtat where reg_shtat_id = :s and") + kOfStaffrowE2e}, p);
                                            apptest::Find<QLineEdit>(e, QStringLiteral("eNazva"))->setText(QStringLiteral("економіст 2"));
                                            apptest::Find<QPushButton>(e, QStringLiteral("bOk"))->click();
                                            QVERIFY(e->isVisible());
                                            static_cast<QDialog*>(e)->reject();
                                        }));
        QCOMPARE(m_program->Errors(), QStringList{QStringLiteral("Запис не збережено: його тим часом вилучив інший користувач.")});
        QVERIFY(readAgain);
        QCOMPARE(scalar(QStringLiteral("select count(*) from reg_shtat where reg_shtat_id = :s and") + kOfStaffrowE2e, p).toInt(), 0);
    }

    void massPaymentOnAStaffRow()
    {
        // a row with two posts on it, one of them dismissed
        const int staffRow = scalar(QStringLiteral("select first 1 r.reg_shtat_id from reg_kadr_rabota r where "
                                                   "r.org_dic_oblast_id = :r and r.org_gruppa = :g and r.org_territoriy = "
                                                   ":t and r.org_nom_ustan = :u and r.stan_zapisi <> '2' group by "
                                                   "r.reg_shtat_id order by count(*) desc"))
                                 .toInt();
        QVERIFY(staffRow > 0);
        const QVariantMap row{{QStringLiteral("s"), staffRow}};
        const QString onRow = QStringLiteral(" org_dic_oblast_id = :r and org_gruppa = :g and org_territoriy = :t and "
                                             "org_nom_ustan = :u and reg_shtat_id = :s");
        const int posts = scalar(QStringLiteral("select count(*) from reg_kadr_rabota where stan_zapisi <> '2' and") + onRow,
                                 row)
                              .toInt();
        const QString kindRows = QStringLiteral(
            "select count(distinct r.reg_kadr_pd_id || '.' || r.reg_kadr_rabota_id) from reg_kadr_opl o join reg_kadr_rabota r on r.dic_oblast_id = o.dic_oblast_id and r.gruppa "
            "= o.gruppa and r.territoriy = o.territoriy and r.nom_ustan = o.nom_ustan and r.reg_kadr_pd_id = "
            "o.reg_kadr_pd_id and r.reg_kadr_rabota_id = o.reg_kadr_rabota_id where o.dic_opl_id = 140 and r.stan_zapisi "
            "<> '2' and r.org_dic_oblast_id = :r and r.org_gruppa = :g and r.org_territoriy = :t and r.org_nom_ustan = :u "
            "and r.reg_shtat_id = :s");
        apptest::Exec(database(), QStringLiteral("delete from reg_shtat_opl where dic_opl_id = 140 and reg_shtat_id = :s and") +
                                      kOfStaffrowE2e,
                      [&] {
                          QVariantMap p = keyParams(m_inst);
                          p.insert(QStringLiteral("s"), staffRow);
                          return p;
                      }());
        m_program->ClearMessages();
        bool shown = false;
        QVERIFY(apptest::WithNextWindow(
            [&] {
                staff::TSetPaymentForm::ShowSetPayment(&m_program->MainForm(), staff::TMassAction::Add,
                                                       {TStaffKey{m_inst, staffRow}}, QStringLiteral("посада"));
            },
            [&](QWidget* w) {
                auto* form = qobject_cast<staff::TSetPaymentForm*>(w);
                QVERIFY(form);
                const QStringList faults = test::WindowFitFaults(form);
                QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
                QVERIFY(apptest::Find<QCheckBox>(form, QStringLiteral("cbToStaff"))->isChecked());
                // nowhere to go is refused
                apptest::Find<QCheckBox>(form, QStringLiteral("cbToStaff"))->setChecked(false);
                auto* kind = apptest::Find<QComboBox>(form, QStringLiteral("cbKind"));
                kind->setCurrentIndex(kind->findData(140));
                apptest::Find<QLineEdit>(form, QStringLiteral("ePercent"))->setText(QStringLiteral("15"));
                apptest::Find<QPushButton>(form, QStringLiteral("bOk"))->click();
                QVERIFY(form->isVisible());
                apptest::Find<QCheckBox>(form, QStringLiteral("cbToStaff"))->setChecked(true);
                apptest::Find<QCheckBox>(form, QStringLiteral("cbToWorkers"))->setChecked(true);
                apptest::Find<QPushButton>(form, QStringLiteral("bOk"))->click();
                QVERIFY2(!form->isVisible(), qPrintable(m_program->Errors().join(u'\n') + u'|' + [&] {
                    QStringList all;
                    for (const auto& m : m_program->Messages())
                        all << m.text;
                    return all.join(u'|');
                }()));
                shown = true;
            }));
        QVERIFY(shown);
        QCOMPARE(scalar(QStringLiteral("select count(*) from reg_shtat_opl where dic_opl_id = 140 and procent = 15 and "
                                       "reg_shtat_id = :s and") +
                            kOfStaffrowE2e,
                        row)
                     .toInt(),
                 1);
        // every not-dismissed post on the row holds the kind now (those that had it were skipped)
        QVERIFY(posts > 0);
        QCOMPARE(scalar(kindRows, row).toInt(), posts);
    }

    // A payment row of a staff row, in the page "Оплата праці" of the staff-row editor opened
    // from the staff-schedule register: another workstation's payment editor changes its percent,
    // or deletes it, after the page listed it. "Зберегти" of this editor (or F8 on the row) is
    // refused in the words every editor uses, said once, the typing stays in the editor and the
    // other's change stays stored; once the editor is left the page lists the row as stored, or
    // no longer.
    void paymentRowChangedOrDeletedElsewhere_data()
    {
        QTest::addColumn<bool>("deleting");     // this workstation deletes (F8), else edits
        QTest::addColumn<bool>("deletedThere"); // the other one deletes, else changes the percent
        QTest::addColumn<QString>("told");
        QTest::newRow("edit, changed there") << false << false << "Запис не збережено: його тим часом змінив інший користувач.";
        QTest::newRow("edit, deleted there") << false << true << "Запис не збережено: його тим часом вилучив інший користувач.";
        QTest::newRow("delete, changed there") << true << false << "Запис не вилучено: його тим часом змінив інший користувач.";
    }
    void paymentRowChangedOrDeletedElsewhere()
    {
        QFETCH(bool, deleting);
        QFETCH(bool, deletedThere);
        QFETCH(QString, told);
        const int staffRow = scalar(QStringLiteral("select min(reg_shtat_id) from reg_shtat where") + kOfStaffrowE2e).toInt();
        QVERIFY(staffRow > 0);
        const TStaffKey key{m_inst, staffRow};
        QVariantMap row = keyParams(m_inst);
        row.insert(QStringLiteral("s"), staffRow);
        const QString ofRow = QStringLiteral(" from reg_shtat_opl where reg_shtat_id = :s and reg_shtat_opl_id = 901 and") + kOfStaffrowE2e;
        apptest::Exec(database(), QStringLiteral("delete") + ofRow, row);
        apptest::Exec(database(),
                      QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                     "reg_shtat_opl_id, dic_opl_id, procent, opl_from) values (:r, :g, :t, :u, :s, 901, 120, 10, "
                                     "'2024-01-01')"),
                      row);
        const auto cleanUp = qScopeGuard([&] {
            m_program->SetAnswerer({});
            apptest::Exec(database(), QStringLiteral("delete") + ofRow, row);
        });
        m_program->SetAnswerer([](const MessageRequest& r) {
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
        });
        // the other workstation: the payment editor's store on an attachment of its own
        db::Database other(database().params());
        other.attach();
        const auto elsewhere = [&] {
            for (const staff::TStaffPaymentRow& r : staff::ListStaffPaymentRows(key, staff::TPaymentView::All, {}, {}, QDate(2026, 6, 1), &other))
                if (r.Id == 901) {
                    if (deletedThere) {
                        staff::DeleteStaffPaymentRow(r, &other);
                    } else {
                        staff::TStaffPaymentRow changed = r;
                        changed.Percent = 15.0;
                        staff::StoreStaffPaymentRow(changed, &r, &other);
                    }
                    return;
                }
            QFAIL("the other workstation does not list the payment row");
        };
        QString typedAfter;
        bool editorOpenAfter = false;
        std::optional<double> listedAfter;
        QStringList said;
        QVERIFY2(withRowEditor(key, [&](QWidget* e) {
            auto* page = showPayPage(e);
            QVERIFY(page);
            int at = -1;
            for (int i = 0; i < page->Rows().size(); ++i)
                if (page->Rows().at(i).Id == 901)
                    at = i;
            QVERIFY(at >= 0);
            page->Grid()->setCurrentCell(at, 0);
            // the page's "Змінити" (F4) and "Вилучити" (F8)
            const auto command = [page](const char* name) -> QAction* {
                for (QAction* a : page->actions())
                    if (a->objectName() == QLatin1String(name))
                        return a;
                return nullptr;
            };
            QVERIFY(command("EditZ") && command("DeleteZ"));
            m_program->ClearMessages();
            if (deleting) {
                elsewhere();
                command("DeleteZ")->trigger();
            } else {
                QVERIFY(apptest::WithNextWindow([&] { command("EditZ")->trigger(); }, [&](QWidget* ed) {
                    QCOMPARE(ed->objectName(), QStringLiteral("TFormReg_Shtat_OplEd"));
                    elsewhere();
                    auto* percent = apptest::Find<QLineEdit>(ed, QStringLiteral("ePercent"));
                    percent->setText(QStringLiteral("25"));
                    apptest::Find<QPushButton>(ed, QStringLiteral("bOk"))->click();
                    editorOpenAfter = ed->isVisible();
                    typedAfter = percent->text();
                }));
            }
            said = m_program->Errors();
            for (const staff::TStaffPaymentRow& r : page->Rows())
                if (r.Id == 901)
                    listedAfter = r.Percent.toDouble();
        }), qPrintable(m_program->LastFailure()));
        said.removeIf([](const QString& t) { return t.contains(QStringLiteral("Ви дійсно бажаєте вилучити")); });
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].startsWith(told), qPrintable(said[0]));
        if (!deleting) {
            QVERIFY(editorOpenAfter);
            QCOMPARE(typedAfter, QStringLiteral("25"));
        }
        const QList<QVariantList> stored = apptest::Rows(database(), QStringLiteral("select procent") + ofRow, row);
        if (deletedThere) {
            QCOMPARE(stored.size(), 0);
            QVERIFY(!listedAfter.has_value());
        } else {
            QCOMPARE(stored.size(), 1);
            QCOMPARE(stored[0][0].toDouble(), 15.0);
            QVERIFY(listedAfter.has_value());
            QCOMPARE(*listedAfter, 15.0);
        }
    }

    // The minimum-salary top-up of the page "Оплата праці" saved after another workstation changed
    // it, or deleted the staff row, since the page read it: refused in the words every editor uses,
    // said once, and the other's value (or the deletion) stays.
    void topUpChangedOrDeletedElsewhere_data()
    {
        QTest::addColumn<bool>("deletedThere"); // the other one deletes the row, else stores its own top-up
        QTest::addColumn<QString>("told");
        QTest::newRow("changed there") << false << "не збережено: його тим часом змінив інший користувач.";
        QTest::newRow("deleted there") << true << "не збережено: його тим часом вилучив інший користувач.";
    }
    void topUpChangedOrDeletedElsewhere()
    {
        QFETCH(bool, deletedThere);
        QFETCH(QString, told);
        // a row of its own, so that the other workstation may delete it
        const TStaffKey key = newEconomistRow(QStringLiteral("економіст з доплатою"), QStringLiteral("7000"));
        QVERIFY(key.Staff > 0);
        QVariantMap p = keyParams(m_inst);
        p.insert(QStringLiteral("s"), key.Staff);
        const QString one = QStringLiteral(" from reg_shtat where reg_shtat_id = :s and") + kOfStaffrowE2e;
        const auto cleanUp = qScopeGuard([&] {
            m_program->SetAnswerer({});
            apptest::Exec(database(), QStringLiteral("delete") + one, p);
        });
        // the other workstation: the same page's save on an attachment of its own, or the
        // register's removal of the row
        db::Database other(database().params());
        other.attach();
        const auto elsewhere = [&] {
            if (deletedThere) {
                db::Transaction tr(other);
                tr.start();
                staff::RemoveStaffRow(key, tr);
                tr.commit();
            } else {
                staff::SetStaffAddPayment(key, db::Decimal::fromString(QStringLiteral("8100.00")),
                                          staff::StaffAddPayment(key, &other), &other);
            }
        };
        QStringList said;
        QString typedAfter;
        QVERIFY2(withRowEditor(key, [&](QWidget* e) {
            auto* page = showPayPage(e);
            QVERIFY(page);
            auto* amount = apptest::Find<QLineEdit>(page, QStringLiteral("eAddPayment"));
            auto* on = apptest::Find<QCheckBox>(page, QStringLiteral("cbAddPayment"));
            QVERIFY(amount && on);
            on->setChecked(true);
            amount->setText(QStringLiteral("7500.25"));
            elsewhere();
            m_program->ClearMessages();
            apptest::Find<QPushButton>(page, QStringLiteral("bAddPayment"))->click();
            said = m_program->Errors();
            typedAfter = amount->text();
            static_cast<QDialog*>(e)->reject();
        }), qPrintable(m_program->LastFailure()));
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].startsWith(QStringLiteral("Запис")) && said[0].contains(told), qPrintable(said[0]));
        QCOMPARE(typedAfter, QStringLiteral("7500.25"));
        const QList<QVariantList> stored = apptest::Rows(database(), QStringLiteral("select cast(addpayment as varchar(20))") + one, p);
        if (deletedThere) {
            QCOMPARE(stored.size(), 0);
        } else {
            QCOMPARE(stored.size(), 1);
            QCOMPARE(stored[0][0].toString(), QStringLiteral("8100.00"));
        }
    }

    // The boxes the staff-row editor only shows lead to the picker that fills them: a click in the
    // post from the classifier or in the reports' post lands on its "...", and Ctrl+F1 there opens
    // the classifier; in a new payment row of the page "Оплата праці", a click in "Графа тарифік.
    // списку" lands on the kind's "...", which is a tab stop while no kind is chosen, and Ctrl+F1
    // there opens the kinds of payment.
    void readOnlyBoxesLeadToTheirPickers()
    {
        const int staffRow = scalar(QStringLiteral("select min(reg_shtat_id) from reg_shtat where k4_prof is not null and") +
                                    kOfStaffrowE2e).toInt();
        QVERIFY(staffRow > 0);
        const TStaffKey key{m_inst, staffRow};
        const auto focusLandsOn = [](QWidget* window, QWidget* box, QAbstractButton* button) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QVERIFY(button->isEnabled());
            QTest::mouseClick(box, Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));
        };
        // Ctrl+F1 with the focus on the button opens the window of `kind`
        const auto ctrlF1Opens = [](QAbstractButton* button, const char* kind) {
            QString opened;
            QVERIFY(apptest::WithNextWindow([&] { QTest::keyClick(button, Qt::Key_F1, Qt::ControlModifier); },
                                            [&](QWidget* w) {
                                                opened = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
                                                if (auto* d = qobject_cast<QDialog*>(w))
                                                    d->reject();
                                                else
                                                    w->close();
                                            }));
            QVERIFY2(opened.contains(QLatin1String(kind)), qPrintable(opened));
        };
        QVERIFY2(withRowEditor(key, [&](QWidget* e) {
            auto* post = apptest::Find<QLineEdit>(e, QStringLiteral("ePost"));
            auto* postPick = apptest::Find<QToolButton>(e, QStringLiteral("bPost"));
            QVERIFY(post && postPick && post->isReadOnly());
            focusLandsOn(e, post, postPick);
            ctrlF1Opens(postPick, "TFormDic_Dolgnost");
            auto* reportPost = apptest::Find<QLineEdit>(e, QStringLiteral("eReportPost"));
            auto* reportPick = apptest::Find<QToolButton>(e, QStringLiteral("bReportPost"));
            QVERIFY(reportPost && reportPick);
            focusLandsOn(e, reportPost, reportPick);
            ctrlF1Opens(reportPick, "TFormDic_Dolgnost");

            auto* page = showPayPage(e);
            QVERIFY(page);
            QAction* newRow = nullptr;
            for (QAction* a : page->actions())
                if (a->objectName() == QLatin1String("NewZ"))
                    newRow = a;
            QVERIFY(newRow);
            QVERIFY(apptest::WithNextWindow([&] { newRow->trigger(); }, [&](QWidget* ed) {
                QCOMPARE(ed->objectName(), QStringLiteral("TFormReg_Shtat_OplEd"));
                auto* column = apptest::Find<QLineEdit>(ed, QStringLiteral("eVNazva"));
                auto* kindPick = apptest::Find<QToolButton>(ed, QStringLiteral("bKind"));
                QVERIFY(column && kindPick && column->isReadOnly());
                QVERIFY(kindPick->focusPolicy() & Qt::TabFocus);
                focusLandsOn(ed, column, kindPick);
                ctrlF1Opens(kindPick, "TFormDic_Opl");
                // a kind chosen: the picker leaves the tab order, the click still lands on it
                auto* kind = apptest::Find<QComboBox>(ed, QStringLiteral("cbKind"));
                QVERIFY(kind->count() > 1);
                kind->setCurrentIndex(1);
                QVERIFY(!(kindPick->focusPolicy() & Qt::TabFocus));
                apptest::Find<QComboBox>(ed, QStringLiteral("cbType"))->setFocus(Qt::OtherFocusReason);
                focusLandsOn(ed, column, kindPick);
                qobject_cast<QDialog*>(ed)->reject();
            }));
            qobject_cast<QDialog*>(e)->reject();
        }), qPrintable(m_program->LastFailure()));
    }
};

VC_TEST_RUNNER(TstStaffRowE2E, test::RunOnLaptopScreen)

#include "tst_staffrow_e2e.moc"

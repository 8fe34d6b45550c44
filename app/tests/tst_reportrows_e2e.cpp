// The report-row dictionary ("Звіти": the row definitions the statutory forms count by) is the
// hidden administrator's: its menu "ADMIN" shows only to the user named QOLY_XEP working under
// POWERADMIN. The demo's administrator does not see it; he makes that user through "Сервіс" →
// "Права користувачів", who then logs on, reaches "ADMIN" → "Звіти" → "Звіти", picks a report
// in "Назва звіту" and edits one of its rows in the list of the report's rows ("Звіти. " and the
// report's name).
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/connection/DBProperties.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "dictionaries/ui/DictionaryWindows.h"
#include "service/security/ui/SecurityWindows.h"
#include "shell/framework/TableEditForm.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/startup/LogOn.h"

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vc;

namespace {

const QString kHiddenAdministrator = QStringLiteral("QOLY_XEP");
const QString kPassword = QStringLiteral("пароль адміністратора звітів");

const QStringList kReportRows{QStringLiteral("ADMIN"), QStringLiteral("Звіти"), QStringLiteral("Звіти")};

} // namespace

class TstReportRowsE2E : public QObject {
    Q_OBJECT
    std::unique_ptr<apptest::TDemoHome> m_home;

private slots:
    void initTestCase() { m_home = std::make_unique<apptest::TDemoHome>(30); }

    // The demo's administrator (POWERADMIN) has no "ADMIN" menu; through "Права користувачів" he
    // makes the user QOLY_XEP with the role POWERADMIN.
    void administratorMakesTheReportRowsUser()
    {
        apptest::TTestProgram program(*m_home);
        QVERIFY(program.Start());
        QString why;
        QVERIFY(!apptest::ReachCommand(&program.MainForm(), kReportRows, &why));
        program.ClearMessages();
        QVERIFY2(program.RunMenuPath({QStringLiteral("Сервіс"), QStringLiteral("Права користувачів")}, [&](QWidget* w) {
            QVERIFY(qobject_cast<security::TFSecurity*>(w));
            QAction* add = apptest::ReachCommand(w, {QStringLiteral("Новий")});
            QVERIFY(add);
            QVERIFY(apptest::WithNextWindow([add] { add->trigger(); }, [&](QWidget* e) {
                e->findChild<QLineEdit*>(QStringLiteral("eUser"))->setText(kHiddenAdministrator);
                e->findChild<QLineEdit*>(QStringLiteral("ePswd"))->setText(kPassword);
                e->findChild<QLineEdit*>(QStringLiteral("ePswdConfirm"))->setText(kPassword);
                const QList<QListWidgetItem*> roles =
                    e->findChild<QListWidget*>(QStringLiteral("clbRoles"))->findItems(QStringLiteral("POWERADMIN"), Qt::MatchExactly);
                QVERIFY(!roles.isEmpty());
                roles.first()->setCheckState(Qt::Checked);
                e->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
            }));
        }), qPrintable(program.LastFailure()));
        QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(u'\n')));
    }

    // QOLY_XEP under POWERADMIN reaches "ADMIN" → "Звіти" → "Звіти": "Назва звіту" offers the
    // reports, the report picked shows its rows in a window captioned "Звіти. " and the report's
    // name, a row's name is changed and stored; closing the rows brings the report names back,
    // and closing them ends the command.
    void hiddenAdministratorEditsAReportRow()
    {
        apptest::TTestProgram program(
            *m_home, apptest::TTestProgram::TestOptionsAs(kHiddenAdministrator, kPassword, QStringLiteral("POWERADMIN")));
        QVERIFY(program.Start());
        QCOMPARE(TDBProperties::GetInstance()->User(), kHiddenAdministrator);
        db::Database& d = program.Program().DataModule().pFIBDatabase();
        // the report with the most row definitions in the demo
        const QList<QVariantList> most = apptest::Rows(
            d, QStringLiteral("select first 1 dic_zvit_id, count(*) from dic_zvit group by dic_zvit_id order by 2 desc, 1"));
        QVERIFY(!most.isEmpty());
        const int report = most[0][0].toInt();
        const int rows = most[0][1].toInt();
        QVERIFY(rows > 0);
        const QList<QVariantList> first = apptest::Rows(
            d, QStringLiteral("select first 1 kod_str, trim(nazva) from dic_zvit where dic_zvit_id = :r order by nom_str, kod_str"),
            {{QStringLiteral("r"), report}});
        const int code = first[0][0].toInt();
        const QString reportName =
            apptest::Scalar(d, QStringLiteral("select nazva from dic_zvit_n where dic_zvit_n_id = :r"), {{QStringLiteral("r"), report}})
                .toString();
        const QString renamed = first[0][1].toString() + QStringLiteral(" (за бланком)");

        QString why;
        QAction* command = apptest::ReachCommand(&program.MainForm(), kReportRows, &why);
        QVERIFY2(command, qPrintable(why));
        program.ClearMessages();
        QPointer<QWidget> names;
        bool shownAgain = false;
        QTimer closeNamesAgain; // the report names shown once more after the rows: closed, which ends the command
        closeNamesAgain.setInterval(50);
        connect(&closeNamesAgain, &QTimer::timeout, this, [&] {
            if (names && names->isVisible() && QApplication::activeModalWidget() == names.data()) {
                shownAgain = true;
                qobject_cast<QDialog*>(names.data())->reject();
            }
        });
        const bool ran = apptest::WithWindows([command] { command->trigger(); },
            {[&](QWidget* w) {
                 auto* list = qobject_cast<dictionaries::TFormDic_Zvit_N*>(w);
                 QVERIFY(list);
                 names = w;
                 QVERIFY(list->d_s().locate(QStringLiteral("DIC_ZVIT_N_ID"), report));
                 QAction* select = list->Action(QStringLiteral("SelectZ"));
                 QVERIFY(select && select->isVisible() && select->isEnabled());
                 select->trigger();
             },
             [&](QWidget* w) {
                 auto* list = qobject_cast<dictionaries::TFormDic_Zvit*>(w);
                 QVERIFY(list);
                 // the window names the report picked
                 QCOMPARE(w->windowTitle(), QStringLiteral("Звіти. ") + reportName);
                 QCOMPARE(list->d_s().recordCount(), rows);
                 QVERIFY(list->IsEditingAllowed());
                 QVERIFY(list->d_s().locate(QStringLiteral("KOD_STR"), code));
                 QAction* edit = list->Action(QStringLiteral("EditZ"));
                 QVERIFY(edit && edit->isEnabled());
                 QVERIFY(apptest::WithNextWindow([edit] { edit->trigger(); }, [&](QWidget* e) {
                     auto* editor = qobject_cast<TTableEditForm*>(e);
                     QVERIFY(editor);
                     auto* name = qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("NAZVA")));
                     QVERIFY(name);
                     name->setText(renamed);
                     editor->OkButton()->click();
                     QVERIFY(!e->isVisible());
                 }));
                 closeNamesAgain.start();
             }});
        QVERIFY(ran);
        QTRY_VERIFY(shownAgain);
        QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(u'\n')));
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select trim(nazva) from dic_zvit where dic_zvit_id = :r and kod_str = :k"),
                                 {{QStringLiteral("r"), report}, {QStringLiteral("k"), code}})
                     .toString(),
                 renamed);
    }

    // Form 20's table 1100, row 1 (stored as 100), has no statement of its own: its editor shows
    // "Примітка" unticked over an empty box. Ticked, the box offers table 1100's base statement
    // (the staff posts of the institutions and subdivisions counted in Form 20), not another
    // report's; cancelled, the row keeps no statement.
    void reportRowNoteOffersItsOwnReportsStatement()
    {
        apptest::TTestProgram program(*m_home, apptest::TTestProgram::TestOptionsAs(kHiddenAdministrator, kPassword,
                                                                               QStringLiteral("POWERADMIN")));
        QVERIFY(program.Start());
        db::Database& d = program.Program().DataModule().pFIBDatabase();
        const int table1100 = apptest::Scalar(d, QStringLiteral("select dic_zvit_n_id from dic_zvit_n where nazva = :n"),
                                              {{QStringLiteral("n"), QStringLiteral("Форма 20. Таблиця 1100")}})
                                  .toInt();
        const QVariant code = apptest::Scalar(
            d, QStringLiteral("select first 1 kod_str from dic_zvit where dic_zvit_id = :r and nom_str = 100 and prim is null "
                              "order by kod_str"),
            {{QStringLiteral("r"), table1100}});
        QVERIFY2(!code.isNull(), "row 1 of table 1100 without a statement of its own");
        const auto prim = [&] {
            return apptest::Scalar(d, QStringLiteral("select prim from dic_zvit where dic_zvit_id = :r and kod_str = :k"),
                                   {{QStringLiteral("r"), table1100}, {QStringLiteral("k"), code}});
        };

        QString why;
        QAction* command = apptest::ReachCommand(&program.MainForm(), kReportRows, &why);
        QVERIFY2(command, qPrintable(why));
        program.ClearMessages();
        QPointer<QWidget> names;
        QTimer closeNamesAgain;
        closeNamesAgain.setInterval(50);
        connect(&closeNamesAgain, &QTimer::timeout, this, [&] {
            if (names && names->isVisible() && QApplication::activeModalWidget() == names.data())
                qobject_cast<QDialog*>(names.data())->reject();
        });
        QString offered;
        bool shownEmpty = false;
        const bool ran = apptest::WithWindows([command] { command->trigger(); },
            {[&](QWidget* w) {
                 auto* list = qobject_cast<dictionaries::TFormDic_Zvit_N*>(w);
                 QVERIFY(list);
                 names = w;
                 QVERIFY(list->d_s().locate(QStringLiteral("DIC_ZVIT_N_ID"), table1100));
                 list->Action(QStringLiteral("SelectZ"))->trigger();
             },
             [&](QWidget* w) {
                 auto* list = qobject_cast<dictionaries::TFormDic_Zvit*>(w);
                 QVERIFY(list);
                 QVERIFY(list->d_s().locate(QStringLiteral("KOD_STR"), code));
                 QAction* edit = list->Action(QStringLiteral("EditZ"));
                 QVERIFY(apptest::WithNextWindow([edit] { edit->trigger(); }, [&](QWidget* e) {
                     auto* own = e->findChild<QCheckBox*>(QStringLiteral("CBPrim"));
                     auto* editor = qobject_cast<TTableEditForm*>(e);
                     QVERIFY(editor);
                     auto* memo = qobject_cast<QPlainTextEdit*>(editor->Editor(QStringLiteral("PRIM")));
                     QVERIFY(own && memo);
                     shownEmpty = !own->isChecked() && memo->toPlainText().isEmpty();
                     own->setChecked(true);
                     offered = memo->toPlainText();
                     qobject_cast<QDialog*>(e)->reject();
                 }));
                 closeNamesAgain.start();
             }});
        QVERIFY(ran);
        QVERIFY(shownEmpty);
        // table 1100: the staff posts, of the institutions and subdivisions counted in Form 20
        QVERIFY2(offered.startsWith(QStringLiteral("select shtat.*, ustan.povna_nazva povna_nazva, podr.*, \n")), qPrintable(offered));
        QVERIFY2(offered.endsWith(QStringLiteral("where ustan.f20 = 'так' \n  and podr.f20 = 'так' \n")), qPrintable(offered));
        QVERIFY2(!offered.contains(QStringLiteral("k_sklad")), qPrintable(offered)); // table 1103's condition
        QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(u'\n')));
        QVERIFY(prim().isNull());
    }
};

VC_TEST_MAIN(TstReportRowsE2E)
#include "tst_reportrows_e2e.moc"

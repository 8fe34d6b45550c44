// The user administration through the program: the demo's administrator (POWERADMIN on the local
// database) makes a user with a role, denied areas and an institution through "Права
// користувачів"; that user then logs on and sees only what he was given, and a register denied to
// him is refused by the opening itself when asked past the menu. Names with a quote or a blank
// are refused for users and roles. The users window keeps its tool bar on or off. The care
// windows on the same program: a clean-up whose dismissed workers cannot be deleted (another
// user is changing one of the cards) names that kind and deletes nothing of any kind; the
// prolongation asks its question with the chosen date.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/TwoWorkstations.h"
#include "core/connection/DBProperties.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/ApplicationInstance.h"
#include "core/rules/PasswordHash.h"
#include "core/ui/GridRoutines.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/FirebirdServer.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "service/care/ui/AuditLogWindow.h"
#include "service/care/ui/ProlongAttestationWindow.h"
#include "service/security/ui/SecurityWindows.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/settingsui/PrgTuning.h"
#include "shell/startup/LogOn.h"
#include "shell/tests/WindowFit.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDateEdit>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QScopeGuard>
#include <QStyleOptionViewItem>

using namespace vc;

namespace {

const QString kSecurityClerk = QStringLiteral("CLERK_1");
const QString kSecurityPassword = QStringLiteral("довгий пароль, більше восьми");

void securitySetChecked(QListWidget* list, const QString& text, bool on)
{
    QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(text));
    items.first()->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

} // namespace

class TstSecurityE2E : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_home = std::make_unique<apptest::TDemoHome>(30); }

    void administratorMakesAUserThroughTheWindows()
    {
        apptest::TTestProgram program(*m_home);
        QVERIFY(program.Start());
        db::Database& d = program.Program().DataModule().pFIBDatabase();
        const QList<QVariantList> inst =
            apptest::Rows(d, QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan "
                                            "order by 1, 2, 3, 4"));
        QVERIFY(!inst.isEmpty());
        const TInstitutionKey bound{inst[0][0].toInt(), inst[0][1].toInt(), inst[0][2].toInt(), inst[0][3].toInt()};

        QStringList faults;
        QVERIFY2(program.RunMenuCommand(QStringLiteral("N118z"), [&](QWidget* w) {
            auto* users = qobject_cast<security::TFSecurity*>(w);
            QVERIFY(users);
            faults << test::WindowFitFaults(w);
            QAction* add = w->findChild<QAction*>(QStringLiteral("NewZ"));
            QVERIFY(add);
            // the attachments database's users brought up to date without a complaint; the grid's
            // column widths fitted by F10 or for the current column
            QAction* fit = w->findChild<QAction*>(QStringLiteral("acFitColumns"));
            QVERIFY(fit && w->findChild<QAction*>(QStringLiteral("acFitCurrentColumn")));
            QCOMPARE(fit->shortcut(), QKeySequence(Qt::Key_F10));
            QAction* update = w->findChild<QAction*>(QStringLiteral("acUpdateUsers"));
            QVERIFY(update);
            QCOMPARE(update->text(), QStringLiteral("Оновити користувачів"));
            program.ClearMessages();
            update->trigger();
            QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(u'\n')));
            fit->trigger();
            w->findChild<QAction*>(QStringLiteral("acFitCurrentColumn"))->trigger();
            // "Панель інструментів" hides the tool bar (kept for the next opening, below)
            QAction* panel = w->findChild<QAction*>(QStringLiteral("VidPanelZ"));
            QVERIFY(panel && panel->isChecked());
            QCOMPARE(panel->text(), QStringLiteral("Панель інструментів"));
            QVERIFY(w->findChild<QToolBar*>()->isVisible());
            panel->trigger();
            QVERIFY(!w->findChild<QToolBar*>()->isVisible());

            // A login with a quote or a blank is refused by the editor, which stays open.
            for (const QString& bad : {QStringLiteral("O\"NEIL"), QStringLiteral("TWO WORDS"), QStringLiteral("ІВАН")}) {
                program.ClearMessages();
                bool stayedOpen = false;
                QVERIFY(apptest::WithNextWindow([&] { add->trigger(); }, [&](QWidget* e) {
                    e->findChild<QLineEdit*>(QStringLiteral("eUser"))->setText(bad);
                    e->findChild<QLineEdit*>(QStringLiteral("ePswd"))->setText(kSecurityPassword);
                    e->findChild<QLineEdit*>(QStringLiteral("ePswdConfirm"))->setText(kSecurityPassword);
                    e->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                    stayedOpen = e->isVisible();
                }));
                QVERIFY2(stayedOpen, qPrintable(bad));
                QVERIFY2(program.Errors().join(u' ').contains(QStringLiteral("латинських літер")), qPrintable(bad));
            }

            // The user with SIMPLYUSER, no orders and no staff schedule, bound to an institution.
            program.ClearMessages();
            QVERIFY(apptest::WithNextWindow([&] { add->trigger(); }, [&](QWidget* e) {
                faults << test::WindowFitFaults(e);
                auto* editor = qobject_cast<security::TFSecurityEd*>(e);
                QVERIFY(editor);
                e->findChild<QLineEdit*>(QStringLiteral("eUser"))->setText(kSecurityClerk);
                e->findChild<QLineEdit*>(QStringLiteral("ePswd"))->setText(kSecurityPassword);
                e->findChild<QLineEdit*>(QStringLiteral("ePswdConfirm"))->setText(kSecurityPassword);
                securitySetChecked(e->findChild<QListWidget*>(QStringLiteral("clbRoles")), QStringLiteral("SIMPLYUSER"), true);
                auto* access = e->findChild<QListWidget*>(QStringLiteral("AccessListView"));
                securitySetChecked(access, QStringLiteral("Перегляд наказів"), false);
                securitySetChecked(access, QStringLiteral("Перегляд штатного розпису"), false);
                editor->SetInstitution(bound); // what "..." chooses in the institution register
                QVERIFY(e->findChild<QCheckBox*>(QStringLiteral("cbInstitutionAccess"))->isChecked());
                e->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
            }));
            QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(u'\n')));
            QVERIFY(users->SelectUser(kSecurityClerk));
        }), qPrintable(program.LastFailure()));
        // opened again: the tool bar stays hidden until it is asked for
        QVERIFY2(program.RunMenuCommand(QStringLiteral("N118z"), [&](QWidget* w) {
            QAction* panel = w->findChild<QAction*>(QStringLiteral("VidPanelZ"));
            QVERIFY(!panel->isChecked());
            QVERIFY(!w->findChild<QToolBar*>()->isVisible());
            panel->trigger();
            QVERIFY(w->findChild<QToolBar*>()->isVisible());
        }), qPrintable(program.LastFailure()));
        // "Системний лог" opens for SYSDBA only: the demo's administrator is told so; the window fits.
        program.ClearMessages();
        QVERIFY(program.RunMenuCommand(QStringLiteral("actSysLog"), [](QWidget*) {}) == false);
        care::TfRegLog::fShow();
        QVERIFY(program.Errors().isEmpty());
        QVERIFY(!program.Messages().isEmpty() && program.Messages().last().text.contains(QStringLiteral("SYSDBA")));
        {
            care::TfRegLog log(&program.MainForm()); // as the main window opens it
            log.show();
            log.move(log.screen()->availableGeometry().center() - log.rect().center());
            QVERIFY(QTest::qWaitForWindowExposed(&log));
            faults << test::WindowFitFaults(&log);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        // What was stored, read independently.
        const QVariant stored = apptest::Scalar(d, QStringLiteral("select pass_word from reg_users where log_in = :u"),
                                                {{QStringLiteral("u"), kSecurityClerk}});
        QVERIFY(IsPasswordHash(stored.toString()));
        QVERIFY(!stored.toString().contains(kSecurityPassword));
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select trim(c_user) from reg_users where log_in = :u"),
                                 {{QStringLiteral("u"), kSecurityClerk}}).toString(), apptest::TDemoHome::User());
        QCOMPARE(apptest::Rows(d, QStringLiteral("select trim(rdb$relation_name), rdb$grant_option from rdb$user_privileges "
                                                 "where rdb$user = :u and rdb$privilege = 'M'"),
                               {{QStringLiteral("u"), kSecurityClerk}}),
                 (QList<QVariantList>{{QStringLiteral("SIMPLYUSER"), 0}}));
        QCOMPARE(apptest::Rows(d, QStringLiteral("select accessid, accessaction from usr$access where username = :u "
                                                 "order by 1, 2"), {{QStringLiteral("u"), kSecurityClerk}}),
                 (QList<QVariantList>{{2, 0}, {3, 0}}));
        QCOMPARE(apptest::Rows(d, QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan from usr$users "
                                                 "where login = :u"), {{QStringLiteral("u"), kSecurityClerk}}),
                 (QList<QVariantList>{{bound.Region, bound.Group, bound.Territory, bound.Institution}}));
        m_bound = bound;

        // "Подовження атестації": "Друк" sends the result grid to the office program, and
        // nothing while the grid is empty.
        QList<QTableView*> securityExported;
        const GridExportHandler previous = SetGridExportHandler([&](const TGridExportRequest& r) {
            securityExported.append(r.dataSet ? nullptr : r.grid);
            return true;
        });
        RegisterState::instance().CurrentInstitution = bound; // the institution the user works in
        QVERIFY2(program.RunMenuCommand(QStringLiteral("Action2"), [&](QWidget* w) {
            faults << test::WindowFitFaults(w);
            auto* grid = w->findChild<QTableWidget*>(QStringLiteral("grResult"));
            auto* print = w->findChild<QPushButton*>(QStringLiteral("bPrint"));
            QVERIFY(grid && print);
            QCOMPARE(print->text(), QStringLiteral("Друк"));
            grid->setRowCount(0);
            print->click();
            QVERIFY(securityExported.isEmpty());
            grid->setRowCount(1);
            grid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Кам'янська Мар'яна")));
            print->click();
            QCOMPARE(securityExported, (QList<QTableView*>{grid}));

            // "Виконати" asks first, with the chosen date; No writes nothing.
            auto* form = qobject_cast<care::TContinueAttestationForm*>(w);
            QVERIFY(form);
            w->findChild<QDateEdit*>(QStringLiteral("DateAttestation"))->setDate(QDate(2026, 6, 30));
            QCOMPARE(w->findChild<QDateEdit*>(QStringLiteral("DateAttestation"))->text(), QStringLiteral("30.06.2026"));
            const int attestations = apptest::Scalar(d, QStringLiteral("select count(*) from reg_kadr_attest")).toInt();
            QStringList asked;
            program.SetAnswerer([&](const MessageRequest& r) {
                asked << r.text;
                return int(mrNo);
            });
            form->Execute();
            program.SetAnswerer({});
            QCOMPARE(asked, QStringList{QStringLiteral("Знайдені записи з аттестації будуть подовжені до 30.06.2026.\n"
                                                       "Виконати процедуру подовження?")});
            QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from reg_kadr_attest")).toInt(), attestations);
        }), qPrintable(program.LastFailure()));
        // No institution to work in: "Пошук" and "Виконати" say so, ask nothing and write nothing.
        RegisterState::instance().CurrentInstitution = TInstitutionKey{};
        QVERIFY2(program.RunMenuCommand(QStringLiteral("Action2"), [&](QWidget* w) {
            auto* form = qobject_cast<care::TContinueAttestationForm*>(w);
            QVERIFY(form);
            const int attestations = apptest::Scalar(d, QStringLiteral("select count(*) from reg_kadr_attest")).toInt();
            program.ClearMessages();
            w->findChild<QPushButton*>(QStringLiteral("bSearch"))->click();
            form->Execute();
            const QString missing = QStringLiteral("Необхідно вибрати установу!");
            QCOMPARE(program.Errors(), (QStringList{missing, missing}));
            QCOMPARE(program.Messages().size(), 2);
            QCOMPARE(w->findChild<QTableWidget*>(QStringLiteral("grResult"))->rowCount(), 0);
            QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("bOk"))->isEnabled());
            QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from reg_kadr_attest")).toInt(), attestations);
        }), qPrintable(program.LastFailure()));
        RegisterState::instance().CurrentInstitution = bound;
        SetGridExportHandler(previous);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

        securityCleanUpRefused(program);
    }

    // Two administrators edit one user at once at two workstations on one database a server
    // serves: the first through the program's "Сервіс" → "Права користувачів" → "Змінити", the
    // second, while the first's editor is open, through the same menu in the program at his own
    // workstation (another process). The later save writes only what its editor changed (the
    // other's denial stays); a change of an item the other changed meanwhile (the institution
    // binding) is refused with a message and the other's value stays. The user is made and
    // deleted by the first workstation's own user service.
    void twoAdministratorsEditOneUser()
    {
        test::FirebirdServer server;
        VC_START_FIREBIRD_SERVER(server);
        apptest::TTwoWorkstations office(server, m_home->databasePath());
        QVERIFY(office.Start());
        apptest::TTestProgram& program = office.Program();
        db::Database& d = program.Program().DataModule().pFIBDatabase();
        const QList<QVariantList> inst = apptest::Rows(
            d, QStringLiteral("select first 2 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan order by 1, 2, 3, 4"));
        QCOMPARE(inst.size(), 2);
        const TInstitutionKey a{inst[0][0].toInt(), inst[0][1].toInt(), inst[0][2].toInt(), inst[0][3].toInt()};
        const TInstitutionKey b{inst[1][0].toInt(), inst[1][1].toInt(), inst[1][2].toInt(), inst[1][3].toInt()};
        const QString user = QStringLiteral("TWO_ADMINS");
        security::TSecurityService own(d, security::TSecurityService::CurrentCaller());
        own.Reload();
        security::TUserChange made;
        made.roles.insert(QStringLiteral("SIMPLYUSER"), security::TGrantMode::grantOn);
        made.denied = security::TDeniedAccess{{TSecurityRoleAccess::raStaff, TSecurityAccessAction::saView}};
        QVERIFY2(own.AddUser(user, kSecurityPassword, made), qPrintable(own.LastError()));
        const auto access = [](QWidget* e) { return e->findChild<QListWidget*>(QStringLiteral("AccessListView")); };
        const auto ok = [](QWidget* e) { e->findChild<QPushButton*>(QStringLiteral("bOk"))->click(); };
        const auto denied = [&] {
            return apptest::Rows(d, QStringLiteral("select accessid, accessaction from usr$access where username = :u order by 1, 2"),
                                 {{QStringLiteral("u"), user}});
        };
        const auto binding = [&] {
            return apptest::Rows(d, QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan from usr$users where login = :u"),
                                 {{QStringLiteral("u"), user}});
        };
        // The first administrator's editor of the user (opened through the menu and the list's
        // "Змінити"); `meanwhile` runs while it is open, then `mine` and its "Зберегти".
        const auto edit = [&](const std::function<void(QWidget*)>& meanwhile, const std::function<void(QWidget*)>& mine) {
            bool edited = false;
            QVERIFY2(program.RunMenuPath({QStringLiteral("Сервіс"), QStringLiteral("Права користувачів")}, [&](QWidget* w) {
                auto* users = qobject_cast<security::TFSecurity*>(w);
                QVERIFY(users);
                QVERIFY(users->SelectUser(user));
                QAction* change = apptest::ReachCommand(w, {QStringLiteral("Змінити")});
                QVERIFY(change);
                QVERIFY(apptest::WithNextWindow([change] { change->trigger(); }, [&](QWidget* e1) {
                    QVERIFY(qobject_cast<security::TFSecurityEd*>(e1));
                    meanwhile(e1);
                    mine(e1);
                    ok(e1);
                    edited = true;
                }));
            }), qPrintable(program.LastFailure()));
            QVERIFY(edited);
        };
        // The second administrator's editor of the user at his workstation, with `steps`, saved.
        const auto theirs = [&](const QStringList& steps) {
            savedElsewhere(office, QStringList{QStringLiteral("users"), user} + steps);
        };

        // the second denies the orders and binds the user, saved first; the first denies the work
        // schedule: every denial and the binding stay
        program.ClearMessages();
        edit([&](QWidget*) {
            theirs({QStringLiteral("--deny"), QStringLiteral("Перегляд наказів"), QStringLiteral("--bind"), apptest::StepKey(a)});
        }, [&](QWidget* e1) { securitySetChecked(access(e1), QStringLiteral("Перегляд графіку роботи"), false); });
        QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(u'\n')));
        QCOMPARE(denied(), (QList<QVariantList>{{2, 0}, {3, 0}, {4, 0}}));
        QCOMPARE(binding(), (QList<QVariantList>{{a.Region, a.Group, a.Territory, a.Institution}}));

        // both open the user again; the second unbinds him and allows the staff schedule; the
        // first binds him to another institution: refused, told, the second's change kept
        edit([&](QWidget*) {
            theirs({QStringLiteral("--unbind"), QStringLiteral("--allow"), QStringLiteral("Перегляд штатного розпису")});
        }, [&](QWidget* e1) { qobject_cast<security::TFSecurityEd*>(e1)->SetInstitution(b); });
        QCOMPARE(program.Errors().size(), 1);
        QVERIFY2((program.Errors()[0].contains(QStringLiteral("іншим")) || program.Errors()[0].contains(QStringLiteral("інший"))), qPrintable(program.Errors()[0]));
        // the editor has closed with the save: the message says the changes are not kept and
        // that the user is to be opened again
        QVERIFY2(program.Errors()[0].contains(QStringLiteral("Ваші зміни не збережено")), qPrintable(program.Errors()[0]));
        QVERIFY2(!program.Errors()[0].contains(QStringLiteral("залишено")), qPrintable(program.Errors()[0]));
        QCOMPARE(denied(), (QList<QVariantList>{{3, 0}, {4, 0}}));
        const QList<QVariantList> unbound = binding();
        QVERIFY(unbound.isEmpty() || (unbound.size() == 1 && unbound[0][0].isNull() && unbound[0][3].isNull()));
        QVERIFY(own.DeleteUser(user));
    }

    // Two administrators edit one role at once at two workstations on one database a server
    // serves: the first through "Сервіс" → "Права користувачів" → "Ролі користувачів" →
    // "Змінити", the second through the same menu at his own workstation (another process). The
    // later save writes only the rights its editor changed; a description the other changed
    // meanwhile is refused with a message. The role is made, read and deleted by the first
    // workstation's own user service.
    void twoAdministratorsEditOneRole()
    {
        test::FirebirdServer server;
        VC_START_FIREBIRD_SERVER(server);
        apptest::TTwoWorkstations office(server, m_home->databasePath());
        QVERIFY(office.Start());
        apptest::TTestProgram& program = office.Program();
        db::Database& d = program.Program().DataModule().pFIBDatabase();
        security::TSecurityService own(d, security::TSecurityService::CurrentCaller());
        own.Reload();
        const QString role = QStringLiteral("TWO_ADMINS_ROLE");
        const QList<security::TSecurityService::TGroupRights> none = noRights(own);
        QVERIFY(none.size() >= 2);
        QVERIFY2(own.SaveRole(role, QStringLiteral("Спільна"), none, true), qPrintable(own.LastError()));

        program.ClearMessages();
        editRoleMeanwhile(program, office, role, {QStringLiteral("--toggle"), QStringLiteral("0.1")}, // "Додавання" of the first group
                          [&](QWidget* e1) { tick(e1, 1, 3); });                                   // "Вилучення" of the second
        QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(u'\n')));
        QList<security::TSecurityService::TGroupRights> now = own.RoleRights(role);
        QVERIFY(now[0].insert && !now[0].update && !now[0].remove);
        QVERIFY(!now[1].insert && !now[1].update && now[1].remove);

        editRoleMeanwhile(program, office, role, {QStringLiteral("--description"), QStringLiteral("Друга")},
                          [&](QWidget* e1) {
                              e1->findChild<QLineEdit*>(QStringLiteral("eDescription"))->setText(QStringLiteral("Перша"));
                              tick(e1, 0, 2);
                          });
        QCOMPARE(program.Errors().size(), 1);
        QVERIFY2((program.Errors()[0].contains(QStringLiteral("іншим")) || program.Errors()[0].contains(QStringLiteral("інший"))), qPrintable(program.Errors()[0]));
        QCOMPARE(storedDescription(d, role), QStringLiteral("Друга"));
        now = own.RoleRights(role);
        QVERIFY(now[0].insert && !now[0].update && !now[0].remove);
        QVERIFY(own.DeleteRole(role));
    }

    // The roles list shows the roles as they stand when it opens and after each editor, not as
    // the users window read them when it opened: a description another administrator saved while
    // this one's users window stood open is shown when "Ролі користувачів" opens, and one saved
    // while this one's editor was open and then cancelled is shown when the editor closes. The
    // users list is read again by "Оновити користувачів".
    void rolesListShowsAnotherAdministratorsChange()
    {
        test::FirebirdServer server;
        VC_START_FIREBIRD_SERVER(server);
        apptest::TTwoWorkstations office(server, m_home->databasePath());
        QVERIFY(office.Start());
        apptest::TTestProgram& program = office.Program();
        db::Database& d = program.Program().DataModule().pFIBDatabase();
        security::TSecurityService own(d, security::TSecurityService::CurrentCaller());
        own.Reload();
        const QString role = QStringLiteral("LISTED_ROLE");
        QVERIFY2(own.SaveRole(role, QStringLiteral("Стара"), noRights(own), true), qPrintable(own.LastError()));
        const auto shown = [&role](QWidget* roles) {
            auto* grid = roles->findChild<QTableWidget*>(QStringLiteral("grRole"));
            for (int r = 0; grid && r < grid->rowCount(); ++r)
                if (grid->item(r, 0)->text() == role)
                    return grid->item(r, 1)->text();
            return QStringLiteral("(not listed)");
        };
        program.ClearMessages();
        bool looked = false;
        QVERIFY2(program.RunMenuPath({QStringLiteral("Сервіс"), QStringLiteral("Права користувачів")}, [&](QWidget* users) {
            const apptest::TOtherWorkstationRun first =
                office.RunElsewhere({QStringLiteral("roles"), role, QStringLiteral("--description"), QStringLiteral("Друга")});
            QVERIFY2(first.Saved(), qPrintable(first.output));
            QAction* rolesCommand = apptest::ReachCommand(users, {QStringLiteral("Ролі користувачів")});
            QVERIFY(rolesCommand);
            QVERIFY(apptest::WithNextWindow([rolesCommand] { rolesCommand->trigger(); }, [&](QWidget* w) {
                QCOMPARE(shown(w), QStringLiteral("Друга"));
                QVERIFY(qobject_cast<security::TFRole*>(w)->SelectRole(role));
                QAction* change = apptest::ReachCommand(w, {QStringLiteral("Змінити")});
                QVERIFY(change);
                QVERIFY(apptest::WithNextWindow([change] { change->trigger(); }, [&](QWidget* e) {
                    const apptest::TOtherWorkstationRun second =
                        office.RunElsewhere({QStringLiteral("roles"), role, QStringLiteral("--description"), QStringLiteral("Третя")});
                    QVERIFY2(second.Saved(), qPrintable(second.output));
                    qobject_cast<QDialog*>(e)->reject(); // "Скасувати"
                }));
                QCOMPARE(shown(w), QStringLiteral("Третя"));
                looked = true;
            }));
            // a user made after the users window read its list is listed after "Оновити
            // користувачів"
            security::TUserChange made;
            made.roles.insert(QStringLiteral("SIMPLYUSER"), security::TGrantMode::grantOn);
            QVERIFY2(own.AddUser(QStringLiteral("MADE_MEANWHILE"), kSecurityPassword, made), qPrintable(own.LastError()));
            auto* list = qobject_cast<security::TFSecurity*>(users);
            QVERIFY(list && !list->SelectUser(QStringLiteral("MADE_MEANWHILE")));
            QAction* update = apptest::ReachCommand(users, {QStringLiteral("Оновити користувачів")});
            QVERIFY(update);
            update->trigger();
            QVERIFY(list->SelectUser(QStringLiteral("MADE_MEANWHILE")));
        }), qPrintable(program.LastFailure()));
        QVERIFY(looked);
        QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(u'\n')));
        QVERIFY(own.DeleteRole(role));
        QVERIFY(own.DeleteUser(QStringLiteral("MADE_MEANWHILE")));
    }

    // The role editor shows the role as stored when it opens, not as the list read it: a
    // description another administrator changed after the list was shown is shown, kept and not
    // refused as a conflict when this editor left it alone; a role with no description is edited
    // without a word and keeps none.
    void roleEditorReadsTheRoleAsStored_data()
    {
        QTest::addColumn<QString>("description"); // as made
        QTest::addColumn<QString>("theirs");      // the other administrator's, after the list was read
        QTest::addColumn<QString>("shown");       // what this editor shows
        QTest::addColumn<QString>("stored");      // the description afterwards
        QTest::newRow("changed after the list was read") << "Спільна" << "Друга" << "Друга" << "Друга";
        QTest::newRow("no description") << "" << "" << "TWO_ADMINS_PLAIN" << "";
    }
    void roleEditorReadsTheRoleAsStored()
    {
        QFETCH(QString, description);
        QFETCH(QString, theirs);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        // where another administrator changes the role, he does it at his own workstation on the
        // database a server serves to both; else the program works alone on its own file
        test::FirebirdServer server;
        std::unique_ptr<apptest::TTwoWorkstations> office;
        std::unique_ptr<apptest::TTestProgram> alone;
        if (!theirs.isEmpty()) {
            VC_START_FIREBIRD_SERVER(server);
            office = std::make_unique<apptest::TTwoWorkstations>(server, m_home->databasePath());
            QVERIFY(office->Start());
        } else {
            alone = std::make_unique<apptest::TTestProgram>(*m_home);
            QVERIFY(alone->Start());
        }
        apptest::TTestProgram& program = office ? office->Program() : *alone;
        db::Database& d = program.Program().DataModule().pFIBDatabase();
        security::TSecurityService own(d, security::TSecurityService::CurrentCaller());
        own.Reload();
        const QString role = QStringLiteral("TWO_ADMINS_PLAIN");
        const QList<security::TSecurityService::TGroupRights> none = noRights(own);
        QVERIFY2(own.SaveRole(role, description, none, true), qPrintable(own.LastError()));
        const auto descriptionOf = [&] { return storedDescription(d, role); };
        program.ClearMessages();
        bool edited = false;
        const auto meanwhile = [&] {
            if (office) {
                savedElsewhere(*office, {QStringLiteral("roles"), role, QStringLiteral("--description"), theirs});
                QCOMPARE(descriptionOf(), theirs);
            }
        };
        QVERIFY2(editRoleThroughTheMenu(program, role, meanwhile, [&](QWidget* e1) {
            QCOMPARE(e1->findChild<QLineEdit*>(QStringLiteral("eDescription"))->text(), shown);
            tick(e1, 0, 1); // "Додавання" of the first group
            e1->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
            QVERIFY(!e1->isVisible()); // saved and closed
            edited = true;
        }), qPrintable(program.LastFailure()));
        QVERIFY(edited);
        QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(u'\n')));
        QCOMPARE(descriptionOf(), stored);
        const QList<security::TSecurityService::TGroupRights> now = own.RoleRights(role);
        QVERIFY(now[0].insert && !now[0].update && !now[0].remove);
        QVERIFY(!now[1].insert && !now[1].update && !now[1].remove);
        QVERIFY(own.DeleteRole(role));
    }

    void roleNamesAreCheckedAndQuoted()
    {
        apptest::TTestProgram program(*m_home);
        QVERIFY(program.Start());
        db::Database& d = program.Program().DataModule().pFIBDatabase();
        security::TSecurityService service(d, security::TSecurityService::CurrentCaller());
        service.Reload();
        const int rolesBefore = apptest::Scalar(d, QStringLiteral("select count(*) from rdb$roles")).toInt();
        security::TFRole roles(service);
        for (const QString& bad : {QStringLiteral("X\" TO PUBLIC"), QStringLiteral("TWO WORDS"), QStringLiteral("ROLE'1")}) {
            program.ClearMessages();
            bool stayedOpen = false;
            QVERIFY(apptest::WithNextWindow([&] { roles.NewRole(false); }, [&](QWidget* e) {
                e->findChild<QLineEdit*>(QStringLiteral("eName"))->setText(bad);
                e->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                stayedOpen = e->isVisible();
            }));
            QVERIFY2(stayedOpen, qPrintable(bad));
            QVERIFY2(program.Errors().join(u' ').contains(QStringLiteral("латинських літер")), qPrintable(bad));
        }
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from rdb$roles")).toInt(), rolesBefore);
        // A good name makes the role; a built-in role is not deleted.
        program.ClearMessages();
        QVERIFY(apptest::WithNextWindow([&] { roles.NewRole(false); }, [&](QWidget* e) {
            e->findChild<QLineEdit*>(QStringLiteral("eName"))->setText(QStringLiteral("READER_2"));
            e->findChild<QLineEdit*>(QStringLiteral("eDescription"))->setText(QStringLiteral("Читач"));
            e->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
        }));
        QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(u'\n')));
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select trim(description) from reg_role where name = 'READER_2'")).toString(),
                 QStringLiteral("Читач"));
        QVERIFY(!service.DeleteRole(QStringLiteral("SCHEDULER")));

        // A scheduler with one subdivision ticked; taking the role away clears his list.
        security::TFSecurity users(service);
        program.ClearMessages();
        QVERIFY(apptest::WithNextWindow([&] { users.NewUser(); }, [&](QWidget* e) {
            e->findChild<QLineEdit*>(QStringLiteral("eUser"))->setText(QStringLiteral("SCHED_1"));
            e->findChild<QLineEdit*>(QStringLiteral("ePswd"))->setText(kSecurityPassword);
            e->findChild<QLineEdit*>(QStringLiteral("ePswdConfirm"))->setText(kSecurityPassword);
            auto* button = e->findChild<QPushButton*>(QStringLiteral("bSubdivision"));
            QVERIFY(!button->isEnabled());
            securitySetChecked(e->findChild<QListWidget*>(QStringLiteral("clbRoles")), QStringLiteral("Табель і графік"), true);
            QVERIFY(button->isEnabled());
            QVERIFY(apptest::WithNextWindow([&] { button->click(); }, [](QWidget* pick) {
                auto* list = pick->findChild<QListWidget*>(QStringLiteral("lvSubdivisions"));
                QVERIFY(list && list->count() > 0);
                list->item(0)->setCheckState(Qt::Checked);
                qobject_cast<QDialog*>(pick)->accept();
            }));
            e->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
        }));
        QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(u'\n')));
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from reg_subdivision_access where login = 'SCHED_1'")).toInt(), 1);
        security::TUserChange revoke;
        revoke.roles.insert(QStringLiteral("SCHEDULER"), security::TGrantMode::grantOff);
        QVERIFY2(service.ModifyUser(QStringLiteral("SCHED_1"), revoke), qPrintable(service.LastError()));
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from reg_subdivision_access where login = 'SCHED_1'")).toInt(), 0);
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from rdb$roles where rdb$role_name = 'SCHEDULER'")).toInt(), 1);
    }

    // The user made above logs on: what his profile denies is closed in the menu and refused by
    // the opening itself; his institution is the default one.
    void theNewUserSeesOnlyWhatHeWasGiven()
    {
        QVERIFY(!m_bound.IsEmpty());
        apptest::TTestProgram program(
            *m_home, apptest::TTestProgram::TestOptionsAs(kSecurityClerk, kSecurityPassword, QStringLiteral("SIMPLYUSER")));
        QVERIFY(program.Start());
        QCOMPARE(TDBProperties::GetInstance()->User(), kSecurityClerk);
        // not an administrator: no user window
        QVERIFY(!program.MainForm().Action(QStringLiteral("N118z"))->isVisible());
        const ISecurityRole& role = TApplicationInstance::Instance().UserRole();
        QVERIFY(!role.Accessibly(TSecurityRoleAccess::raOrders, TSecurityAccessAction::saView));
        QVERIFY(role.Accessibly(TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saView));
        QVERIFY(!program.MainForm().Action(QStringLiteral("N88z"))->isEnabled());
        QVERIFY(!program.MainForm().Action(QStringLiteral("N14z"))->isEnabled());
        QVERIFY(program.MainForm().Action(QStringLiteral("N18z"))->isEnabled());
        // Past the menu: the register of orders (code 6) asked for directly opens nothing.
        program.ClearMessages();
        const bool opened = apptest::WithNextWindow([] { TCommandDispatcher::instance().RunRegister(6); },
                                                    [](QWidget*) {}, 1500);
        QVERIFY(!opened);
        QVERIFY(program.Errors().contains(QStringLiteral("Відсутні права!")));
        // The user window refuses him too.
        program.ClearMessages();
        security::TFSecurity::ShowInstance();
        QVERIFY(program.Errors().contains(QStringLiteral("Відсутні права!")));
        // His institution is the bound one.
        TDBProperties::GetInstance()->FullNameUser();
        QCOMPARE(RegisterState::instance().UserInstitution, m_bound);
    }

    // "Максимальна кількість записів у лозі" of the settings window trims the audit log of every
    // workstation: the administrator sets it; the user made above is refused it, in the window
    // (the switch and the size shown disabled, the switch's words in their tool tips, and the
    // window saving his other settings without a refusal) and through SQL on his own attachment
    // alike, with the switch's words, and the size stays.
    void onlyTheAdministratorSetsTheLogsSize()
    {
        QVERIFY(!m_bound.IsEmpty());
        const QString refused = QStringLiteral("може лише адміністратор (SYSDBA або роль POWERADMIN)");
        const auto stored = [](db::Database& d) {
            return apptest::Rows(d, QStringLiteral("select is_reg_log, reg_log_max_count from prg_tuning2"));
        };
        // "Системні" → "Системний лог": the box ticked, the size typed, "Зберегти"
        const auto setSize = [](apptest::TTestProgram& program, const QString& size) {
            return program.RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* w) {
                auto* tuning = qobject_cast<TPrgTuning*>(w);
                QVERIFY(tuning);
                tuning->Pages()->setCurrentIndex(TPrgTuning::PageSystem);
                auto* on = tuning->findChild<QCheckBox*>(QStringLiteral("cbRegLogMaxCount"));
                auto* count = tuning->findChild<QLineEdit*>(QStringLiteral("dbeRegLogMaxCount"));
                QVERIFY(on && count);
                on->setChecked(true);
                QVERIFY(count->isEnabled());
                count->setText(size);
                tuning->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                QCoreApplication::processEvents();
                if (tuning->isVisible())
                    tuning->reject();
            });
        };
        {
            apptest::TTestProgram program(*m_home);
            QVERIFY(program.Start());
            program.ClearMessages();
            QVERIFY2(setSize(program, QStringLiteral("1000")), qPrintable(program.LastFailure()));
            QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(u'\n')));
            QCOMPARE(stored(program.Program().DataModule().pFIBDatabase()), (QList<QVariantList>{{1, 1000}}));
        }
        {
            app::TProgramOptions options = apptest::TTestProgram::TestOptions();
            options.unattendedLogOn->user = kSecurityClerk;
            options.unattendedLogOn->password = kSecurityPassword;
            options.unattendedLogOn->role = QStringLiteral("SIMPLYUSER");
            apptest::TTestProgram program(*m_home, options);
            QVERIFY(program.Start());
            QCOMPARE(TDBProperties::GetInstance()->User(), kSecurityClerk);
            db::Database& d = program.Program().DataModule().pFIBDatabase();
            program.ClearMessages();
            bool closedBySave = false;
            QVERIFY2(program.RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* w) {
                auto* tuning = qobject_cast<TPrgTuning*>(w);
                QVERIFY(tuning);
                tuning->Pages()->setCurrentIndex(TPrgTuning::PageSystem);
                auto* on = tuning->findChild<QCheckBox*>(QStringLiteral("cbRegLogMaxCount"));
                auto* count = tuning->findChild<QLineEdit*>(QStringLiteral("dbeRegLogMaxCount"));
                QVERIFY(on && count);
                QVERIFY(on->isChecked());
                QCOMPARE(count->text(), QStringLiteral("1000"));
                QVERIFY(!on->isEnabled());
                QVERIFY(!count->isEnabled());
                QVERIFY2(on->toolTip().contains(refused), qPrintable(on->toolTip()));
                QVERIFY2(count->toolTip().contains(refused), qPrintable(count->toolTip()));
                // his own settings of the window are saved as ever
                tuning->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                QCoreApplication::processEvents();
                closedBySave = !tuning->isVisible();
                if (tuning->isVisible())
                    tuning->reject();
            }), qPrintable(program.LastFailure()));
            QVERIFY(closedBySave);
            QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(u'\n')));
            QCOMPARE(stored(d), (QList<QVariantList>{{1, 1000}}));
            // an "update" of his own
            for (const QString& sql : {QStringLiteral("update prg_tuning2 set reg_log_max_count = 1"),
                                       QStringLiteral("update prg_tuning2 set reg_log_max_count = null")}) {
                db::Transaction tr(d);
                tr.start();
                db::Query q(d, tr);
                q.prepare(sql);
                try {
                    q.execute();
                    QFAIL(qPrintable(sql + QStringLiteral(": not refused")));
                } catch (const db::DbError& e) {
                    QVERIFY2(e.text().contains(refused), qPrintable(e.text()));
                }
                tr.rollback();
            }
            QCOMPARE(stored(d), (QList<QVariantList>{{1, 1000}}));
        }
        // the administrator switches the log off again, as the tests after this one found it
        {
            apptest::TTestProgram program(*m_home);
            QVERIFY(program.Start());
            QVERIFY2(program.RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* w) {
                auto* tuning = qobject_cast<TPrgTuning*>(w);
                QVERIFY(tuning);
                tuning->Pages()->setCurrentIndex(TPrgTuning::PageSystem);
                tuning->findChild<QCheckBox*>(QStringLiteral("cbRegLogMaxCount"))->setChecked(false);
                tuning->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                QCoreApplication::processEvents();
                if (tuning->isVisible())
                    tuning->reject();
            }), qPrintable(program.LastFailure()));
            QCOMPARE(apptest::Scalar(program.Program().DataModule().pFIBDatabase(), QStringLiteral("select is_reg_log from prg_tuning2")).toInt(), 0);
        }
    }

private:
    // "Очистка бази" of every institution, dismissed workers by status and orders: another user
    // holds changes to the dismissed cards, so their deletion fails; the user is told that kind's
    // text with the database's reason, and neither the workers nor the orders (which alone could
    // be deleted) are gone, nor any audit entry written.
    void securityCleanUpRefused(apptest::TTestProgram& program)
    {
        db::Database& d = program.Program().DataModule().pFIBDatabase();
        QCOMPARE(program.MainForm().Action(QStringLiteral("NGarbageCollector_z"))->statusTip(), QStringLiteral("Видалення сміття"));
        const QString countDismissed = QStringLiteral("select count(*) from reg_kadr_pd where dic_stan_zapisi_id = 9");
        const QString countOrders = QStringLiteral("select count(*) from reg_nakaz");
        const QString countLog = QStringLiteral("select count(*) from reg_log");
        const int dismissed = apptest::Scalar(d, countDismissed).toInt();
        const int orders = apptest::Scalar(d, countOrders).toInt();
        const int log = apptest::Scalar(d, countLog).toInt();
        QVERIFY(dismissed > 0 && orders > 0);

        db::Transaction other(d);
        other.start();
        {
            db::Query q(d, other);
            q.prepare(QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 9 where dic_stan_zapisi_id = 9"));
            q.execute();
        }
        program.ClearMessages();
        program.SetAnswerer([](const MessageRequest& r) { return int(r.kind == TMsgDlgType::mtConfirmation ? mrYes : mrOk); });
        bool ordersChosen = false;
        const bool opened = program.RunMenuCommand(QStringLiteral("NGarbageCollector_z"), [&](QWidget* w) {
            w->findChild<QRadioButton*>(QStringLiteral("rbAll"))->setChecked(true);
            w->findChild<QRadioButton*>(QStringLiteral("rbStatus"))->setChecked(true);
            auto* personnel = w->findChild<QCheckBox*>(QStringLiteral("cbPersonnel"));
            QVERIFY(personnel->isEnabled());
            personnel->setChecked(true);
            auto* order = w->findChild<QCheckBox*>(QStringLiteral("cbOrder"));
            ordersChosen = order->isEnabled();
            order->setChecked(ordersChosen);
            w->findChild<QCheckBox*>(QStringLiteral("cbArc"))->setChecked(false);
            w->findChild<QCheckBox*>(QStringLiteral("cbGbak"))->setChecked(false);
            w->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
        });
        program.SetAnswerer({});
        other.rollback();
        QVERIFY2(opened, qPrintable(program.LastFailure()));
        QVERIFY(ordersChosen);
        const QStringList errors = program.Errors();
        QCOMPARE(errors.size(), 1);
        // the kind, then what the program says of another user's lock, then that nothing went
        QCOMPARE(errors.first(), QStringLiteral("Під час видалення звільнених працівників виникли помилки\n"
                                                "Запис зараз змінює інший користувач. Зміни не збережено: спробуйте ще раз пізніше.\n"
                                                "Жодного запису не вилучено."));
        QCOMPARE(apptest::Scalar(d, countDismissed).toInt(), dismissed);
        QCOMPARE(apptest::Scalar(d, countOrders).toInt(), orders);
        QCOMPARE(apptest::Scalar(d, countLog).toInt(), log);
    }

    std::unique_ptr<apptest::TDemoHome> m_home;
    TInstitutionKey m_bound{-1, -1, -1, -1};

    // The other workstation takes `steps` (TwoWorkstations.h): its save goes through without a
    // message box, saving first.
    static void savedElsewhere(const apptest::TTwoWorkstations& office, const QStringList& steps)
    {
        const apptest::TOtherWorkstationRun run = office.RunElsewhere(steps);
        QVERIFY2(run.Saved(), qPrintable(run.output));
        QVERIFY2(run.messages.isEmpty(), qPrintable(run.messages.join(u'\n')));
    }

    // Every group of privileges the service lists, with no right in any.
    static QList<security::TSecurityService::TGroupRights> noRights(security::TSecurityService& service)
    {
        QList<security::TSecurityService::TGroupRights> none;
        for (const QString& g : service.PrivilegeGroups())
            none.append({g, false, false, false});
        return none;
    }
    // The role's description as stored.
    static QString storedDescription(db::Database& d, const QString& role)
    {
        return apptest::Scalar(d, QStringLiteral("select trim(description) from reg_role where name = :r"), {{QStringLiteral("r"), role}})
            .toString();
    }

    // Ticks or unticks a right of the role editor's grid.
    static void tick(QWidget* editor, int row, int column)
    {
        auto* grid = editor->findChild<QTableWidget*>(QStringLiteral("grPrivileges"));
        QVERIFY(grid && grid->rowCount() > row);
        grid->item(row, column)->setCheckState(grid->item(row, column)->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

    // "Сервіс" → "Права користувачів" → "Ролі користувачів", `role` chosen in the list (the list
    // has read it), `meanwhile` (when given) while the list stands, then "Змінити": `edit` with the
    // role's editor. False when the menu path did not run through.
    static bool editRoleThroughTheMenu(apptest::TTestProgram& program, const QString& role,
                                       const std::function<void()>& meanwhile, const std::function<void(QWidget*)>& edit)
    {
        return program.RunMenuPath({QStringLiteral("Сервіс"), QStringLiteral("Права користувачів")}, [&](QWidget* users) {
            QAction* rolesCommand = apptest::ReachCommand(users, {QStringLiteral("Ролі користувачів")});
            QVERIFY(rolesCommand);
            QVERIFY(apptest::WithNextWindow([rolesCommand] { rolesCommand->trigger(); }, [&](QWidget* w) {
                auto* roles = qobject_cast<security::TFRole*>(w);
                QVERIFY(roles);
                QVERIFY(roles->SelectRole(role));
                if (meanwhile) {
                    meanwhile();
                    if (QTest::currentTestFailed())
                        return;
                }
                QAction* change = apptest::ReachCommand(w, {QStringLiteral("Змінити")});
                QVERIFY(change);
                QVERIFY(apptest::WithNextWindow([change] { change->trigger(); }, [&](QWidget* e1) {
                    QVERIFY(qobject_cast<security::TFRoleEd*>(e1));
                    edit(e1);
                }));
            }));
        });
    }

    // The first administrator opens the role's editor through "Сервіс" → "Права користувачів" →
    // "Ролі користувачів" → "Змінити"; while it is open the second administrator, at his
    // workstation, opens it through the same menu, changes it with `theirs` (the other
    // workstation's steps) and saves; then `mine` and "Зберегти".
    void editRoleMeanwhile(apptest::TTestProgram& program, const apptest::TTwoWorkstations& office, const QString& role,
                           const QStringList& theirs, const std::function<void(QWidget*)>& mine)
    {
        bool edited = false;
        QVERIFY2(editRoleThroughTheMenu(program, role, {}, [&](QWidget* e1) {
            savedElsewhere(office, QStringList{QStringLiteral("roles"), role} + theirs);
            mine(e1);
            e1->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
            edited = true;
        }), qPrintable(program.LastFailure()));
        QVERIFY(edited);
    }

private slots:
    // "Ролі користувачів" of "Права користувачів": its tool bar offers the filter, its cancel and
    // the print; "Вид" the tool bar, the filter panel and the column widths (F10); a name typed
    // with "авто" filters at once, the cancel shows every role again; a click on a column title
    // sorts the list on it.
    void roleListHasTheListCommands()
    {
        apptest::TTestProgram program(*m_home);
        QVERIFY(program.Start());
        db::Database& d = program.Program().DataModule().pFIBDatabase();
        QStringList roles;
        for (const QVariantList& r : apptest::Rows(d, QStringLiteral("select trim(rdb$role_name) from rdb$roles where "
                                                                     "coalesce(rdb$system_flag, 0) = 0 and rdb$role_name not starting with 'RDB$'")))
            roles << r[0].toString();
        QVERIFY(roles.contains(QStringLiteral("POWERADMIN")) && roles.contains(QStringLiteral("POWERUSER")));
        bool opened = false;
        QVERIFY2(program.RunMenuCommand(QStringLiteral("N118z"), [&](QWidget* users) {
            QAction* rolesCommand = apptest::ReachCommand(users, {QStringLiteral("Ролі користувачів")});
            QVERIFY(rolesCommand);
            opened = apptest::WithNextWindow([rolesCommand] { rolesCommand->trigger(); }, [&](QWidget* w) {
                QVERIFY(qobject_cast<security::TFRole*>(w));
                QVERIFY(QTest::qWaitForWindowExposed(w));
                for (const QString& button : {QStringLiteral("Новий"), QStringLiteral("Фiльтр"), QStringLiteral("Скасувати фільтр"),
                                              QStringLiteral("Друк")}) {
                    QString why;
                    QVERIFY2(apptest::ReachCommand(w, {button}, &why), qPrintable(button + QStringLiteral(": ") + why));
                }
                for (const QStringList& path : {QStringList{QStringLiteral("Вид"), QStringLiteral("Панель інструментів")},
                                                QStringList{QStringLiteral("Вид"), QStringLiteral("Фільтрація записів")},
                                                QStringList{QStringLiteral("Вид"), QStringLiteral("Автопідбір ширини колонок")},
                                                QStringList{QStringLiteral("Вид"), QStringLiteral("Автопідбір ширини поточної колонки")}}) {
                    QString why;
                    QVERIFY2(apptest::ReachCommand(w, path, &why), qPrintable(path.join(u'/') + QStringLiteral(": ") + why));
                }
                QCOMPARE(apptest::ReachCommand(w, {QStringLiteral("Фiльтр")})->shortcut(), QKeySequence(Qt::Key_F12));
                QCOMPARE(apptest::ReachCommand(w, {QStringLiteral("Скасувати фільтр")})->shortcut(), QKeySequence(Qt::Key_F9));
                QCOMPARE(apptest::ReachCommand(w, {QStringLiteral("Друк")})->shortcut(), QKeySequence(Qt::Key_F11));
                QCOMPARE(apptest::ReachCommand(w, {QStringLiteral("Вид"), QStringLiteral("Автопідбір ширини колонок")})->shortcut(),
                         QKeySequence(Qt::Key_F10));
                auto* grid = w->findChild<QTableWidget*>(QStringLiteral("grRole"));
                QVERIFY(grid);
                const auto shown = [grid] {
                    QStringList names;
                    for (int r = 0; r < grid->rowCount(); ++r)
                        names << grid->item(r, 0)->text();
                    return names;
                };
                QStringList all = roles;
                all.sort();
                QStringList listed = shown();
                listed.sort();
                QCOMPARE(listed, all);
                auto* autoBox = w->findChild<QCheckBox*>(QStringLiteral("cbAuto"));
                QVERIFY(autoBox && autoBox->isVisible() && autoBox->text() == QStringLiteral("авто"));
                autoBox->setChecked(true);
                auto* name = w->findChild<QLineEdit*>(QStringLiteral("eFilter"));
                QTest::keyClicks(name, QStringLiteral("power"));
                QStringList power = shown();
                power.sort();
                QCOMPARE(power, (QStringList{QStringLiteral("POWERADMIN"), QStringLiteral("POWERUSER")}));
                QVERIFY(apptest::TriggerCommand(w, {QStringLiteral("Скасувати фільтр")}));
                QVERIFY(name->text().isEmpty());
                QCOMPARE(shown().size(), roles.size());
                // the title "Назва" clicked: sorted one way, clicked again: the other
                QHeaderView* header = grid->horizontalHeader();
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
                const QStringList once = shown();
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
                const QStringList twice = shown();
                QStringList up = all, down = all;
                std::reverse(down.begin(), down.end());
                QVERIFY2((once == up && twice == down) || (once == down && twice == up), qPrintable(once.join(u' ') + QStringLiteral(" | ") + twice.join(u' ')));
            });
        }), qPrintable(program.LastFailure()));
        QVERIFY(opened);
    }

    // The role list's "Автопідбір ширини колонок" (F10) shows every name and description whole
    // (each cell as wide as its item painter asks), and "Друк" (F11, and its button on the tool
    // bar) sends the list as shown to a spreadsheet: the titles, then the roles in the list's order.
    void roleListFitsAndPrints()
    {
        apptest::TTestProgram program(*m_home);
        QVERIFY(program.Start());
        const int suite = TSettings::GetInstance()->intValue(TIniSetting::isPrintApplication);
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 0);
        const auto restore = qScopeGuard([suite] { TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, suite); });
        bool opened = false;
        QVERIFY2(program.RunMenuCommand(QStringLiteral("N118z"), [&](QWidget* users) {
            QAction* rolesCommand = apptest::ReachCommand(users, {QStringLiteral("Ролі користувачів")});
            QVERIFY(rolesCommand);
            opened = apptest::WithNextWindow([rolesCommand] { rolesCommand->trigger(); }, [&](QWidget* w) {
                QVERIFY(QTest::qWaitForWindowExposed(w));
                auto* grid = w->findChild<QTableWidget*>(QStringLiteral("grRole"));
                QVERIFY(grid && grid->rowCount() > 0);
                grid->setColumnWidth(0, 20);
                grid->setFocus();
                QTest::keyClick(grid, Qt::Key_F10);
                QStyleOptionViewItem option;
                option.initFrom(grid);
                option.widget = grid;
                int names = 0;
                for (int r = 0; r < grid->rowCount(); ++r) {
                    const QModelIndex cell = grid->model()->index(r, 0);
                    const int wanted = grid->itemDelegateForIndex(cell)->sizeHint(option, cell).width() + (grid->showGrid() ? 1 : 0);
                    QVERIFY2(grid->columnWidth(0) >= wanted,
                             qPrintable(QStringLiteral("%1: %2 < %3").arg(cell.data().toString()).arg(grid->columnWidth(0)).arg(wanted)));
                    names += cell.data().toString() == QStringLiteral("POWERADMIN");
                }
                QCOMPARE(names, 1);
                QStringList shown;
                for (int r = 0; r < grid->rowCount(); ++r)
                    shown << grid->item(r, 0)->text();
                const QString before = output::lastStoredDocument();
                QTest::keyClick(grid, Qt::Key_F11);
                const QString printed = output::lastStoredDocument();
                QVERIFY2(printed != before && QFileInfo::exists(printed), "F11 stored no document");
                const test::StoredSheet x = test::readXlsx(printed);
                QCOMPARE(x.text(0, 0), QStringLiteral("Назва"));
                QCOMPARE(x.text(1, 0), QStringLiteral("Опис"));
                for (int r = 0; r < shown.size(); ++r)
                    QCOMPARE(x.text(0, r + 1), shown[r]);
                QCOMPARE(x.text(0, int(shown.size()) + 1), QString());
                // the printer on the tool bar
                QToolButton* printer = nullptr;
                for (QToolBar* bar : w->findChildren<QToolBar*>())
                    for (QAction* a : bar->actions())
                        if (a->text() == QStringLiteral("Друк"))
                            printer = qobject_cast<QToolButton*>(bar->widgetForAction(a));
                QVERIFY(printer && printer->isVisible() && !printer->icon().isNull());
                QTest::mouseClick(printer, Qt::LeftButton);
                QVERIFY(output::lastStoredDocument() != printed);
            });
        }), qPrintable(program.LastFailure()));
        QVERIFY(opened);
    }

    // The institution register's "Сервіс" offers "Права користувачів" to whom the main menu
    // offers it, and it opens the user list.
    void institutionRegisterOffersUserRights()
    {
        apptest::TTestProgram program(*m_home);
        QVERIFY(program.Start());
        QVERIFY(program.MainForm().Action(QStringLiteral("N118z"))->isVisible());
        bool opened = false;
        QVERIFY2(program.RunMenuCommand(QStringLiteral("N6z"), [&](QWidget* w) {
            QString why;
            QAction* rights = apptest::ReachCommand(w, {QStringLiteral("Сервіс"), QStringLiteral("Права користувачів")}, &why);
            QVERIFY2(rights, qPrintable(why));
            opened = apptest::WithNextWindow([rights] { rights->trigger(); },
                                             [&](QWidget* users) { QVERIFY(qobject_cast<security::TFSecurity*>(users)); });
        }), qPrintable(program.LastFailure()));
        QVERIFY(opened);
    }
};

VC_TEST_MAIN(TstSecurityE2E)
#include "tst_security_e2e.moc"

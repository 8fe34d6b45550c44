// Staff orders through the program's own start-up on the demo database: the main window's
// command "Реєстр наказів" (invisible in its menu, run by name) lists the orders of the current institution only;
// "Створити наказ" takes the order's number, date and description, the worker from the worker
// picker and the vacation from the vacation editor, and stores the order with its link to the
// vacation; a worker choice cancelled stores nothing; a double click edits the order; "Видалити
// наказ" deletes it with its link after the question (default No), the vacation staying.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/OrderPickers.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterState.h"
#include "orders/ui/StaffOrderForms.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/DateEdit.h"
#include "app/tests/support/VacationsPage.h"
#include "vacations/ui/VacationForm.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QTest>

using namespace vc;

class TstStaffOrdersE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
    TWorkerKey W;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    int orderCount() { return apptest::Scalar(database(), "select count(*) from stafforders").toInt(); }

    // The row of the order `id` in the register's grid; -1 when the register does not list it.
    static int rowOf(orders::TStaffOrdersForm* reg, const QString& id) {
        for (int i = 0; i < reg->Orders().size(); ++i)
            if (reg->Orders()[i].Id == id)
                return i;
        return -1;
    }
    // A stored vacation order `id` of 01.02.2031 numbered `number`, linked to the worker W.
    void storeVacationOrder(const QString& id, const QString& number) {
        apptest::Exec(database(), "insert into stafforders (id, name, templateid, number, orderdate) values "
                                  "(:id, 'Відпустка', :id, :n, '2031-02-01')",
                      {{"id", id}, {"n", number}});
        apptest::Exec(database(), "insert into stafforderdepends (orderid, tablecode, regionid, groupid, territoryid, "
                                  "institutionid, workerid, dataid) values (:id, 2, :r, :g, :t, :u, :w, 1)",
                      {{"id", id}, {"r", W.Institution.Region}, {"g", W.Institution.Group}, {"t", W.Institution.Territory},
                       {"u", W.Institution.Institution}, {"w", W.Worker}});
    }

    // The order `id` opened by a double click on its row of the register; `inWindow` runs on the
    // order window.
    void editOrder(const QString& id, const std::function<void(orders::TStaffOrderForm*)>& inWindow) {
        withRegister([&](orders::TStaffOrdersForm* reg) {
            const int at = rowOf(reg, id);
            QVERIFY(at >= 0);
            reg->Grid()->selectRow(at);
            QVERIFY(apptest::WithWindows([reg, at] { emit reg->Grid()->cellDoubleClicked(at, 0); }, {[&](QWidget* w) {
                auto* ed = qobject_cast<orders::TStaffOrderForm*>(w);
                QVERIFY(ed);
                inWindow(ed);
            }}));
        });
    }

    void withRegister(const std::function<void(orders::TStaffOrdersForm*)>& whileOpen) {
        // The main window's command is invisible (no menu shows it): run through the dispatcher,
        // as the program runs a command by its name.
        QVERIFY(TCommandDispatcher::instance().IsAvailable(QStringLiteral("acShowStaffOrders")));
        bool ran = false;
        QVERIFY(apptest::WithNextWindow([] { TCommandDispatcher::instance().Run(QStringLiteral("acShowStaffOrders")); }, [&](QWidget* w) {
            auto* reg = qobject_cast<orders::TStaffOrdersForm*>(w);
            QVERIFY(reg);
            ran = true;
            whileOpen(reg);
        }));
        QVERIFY(ran);
    }
    std::function<void(QWidget*)> orderWindow(const QString& number, const QString& name) {
        return [number, name](QWidget* w) {
            auto* ed = qobject_cast<orders::TStaffOrderForm*>(w);
            QVERIFY(ed);
            ed->findChild<QLineEdit*>(QStringLiteral("NumberEdit"))->setText(number);
            ed->findChild<TDateEdit*>(QStringLiteral("DateEdit"))->setDate(QDate(2031, 2, 20));
            ed->findChild<QLineEdit*>(QStringLiteral("NameEdit"))->setText(name);
            QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("bOk")), Qt::LeftButton);
        };
    }

private slots:
    void initTestCase() {
        QVERIFY(StartProgram());
        // A working worker on one post, with main vacations already granted.
        QVERIFY(apptest::WorkerOnOnePostWithVacation(database(), W));
        RegisterState::instance().CurrentInstitution = W.Institution;
        // An order of another institution, which the register does not list.
        apptest::Exec(database(), "insert into stafforders (id, name, templateid, number, orderdate) values "
                                  "('x-other', 'Чужий', 'x-other', '99', '2030-01-01')");
        apptest::Exec(database(), "insert into stafforderdepends (orderid, tablecode, regionid, groupid, territoryid, "
                                  "institutionid, workerid, dataid) values ('x-other', 2, :r, :g, :t, :u, 1, 1)",
                      {{"r", W.Institution.Region + 1000}, {"g", W.Institution.Group}, {"t", W.Institution.Territory},
                       {"u", W.Institution.Institution}});
    }

    void orderMadeEditedAndDeleted() {
        const int before = orderCount();
        const QString name = QStringLiteral("Відпустка Кам'янець-Подільського відділення");
        int vacation = 0;
        QString id;
        m_program->SetAnswerer([](const MessageRequest& r) {
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
        });
        int listed = 0;
        withRegister([&](orders::TStaffOrdersForm* reg) {
            // the other institution's order is not listed (the demo's own orders of the
            // institution are)
            listed = reg->Grid()->rowCount();
            QStringList idsBefore;
            for (const orders::TStaffOrder& o : reg->Orders()) {
                QVERIFY(o.Id != QStringLiteral("x-other"));
                idsBefore << o.Id;
            }
            QAction* create = reg->findChild<QAction*>(QStringLiteral("acCreateOrder"));
            QVERIFY(create);
            // The worker choice cancelled: nothing is stored.
            QVERIFY(apptest::WithWindows([create] { create->trigger(); },
                                 {orderWindow(QStringLiteral("6-в"), name), [](QWidget* w) {
                                      QVERIFY(qobject_cast<TWorkerSelectForm*>(w));
                                      qobject_cast<QDialog*>(w)->reject();
                                  }}));
            QCOMPARE(orderCount(), before);
            QCOMPARE(reg->Grid()->rowCount(), listed);
            // The whole way: the order, the worker, the vacation.
            QVERIFY(apptest::WithWindows([create] { create->trigger(); },
                                 {orderWindow(QStringLiteral("7-в"), name), apptest::PickWorker(W),
                                  [&](QWidget* w) {
                                      auto* ed = qobject_cast<vacations::TVacationForm*>(w);
                                      QVERIFY(ed);
                                      QCOMPARE(ed->OrderNumberEdit()->text(), QStringLiteral("7-в"));
                                      QCOMPARE(ed->OrderDateEdit()->date(), QDate(2031, 2, 20));
                                      apptest::PlanVacation(ed, 3, QDate(2031, 3, 3));
                                      QVERIFY2(ed->Save(), qPrintable(m_program->Errors().join('\n')));
                                      vacation = ed->SavedId();
                                  }}));
            QVERIFY(vacation > 0);
            QCOMPARE(reg->Grid()->rowCount(), listed + 1);
            int at = -1;
            for (int i = 0; i < reg->Orders().size(); ++i)
                if (!idsBefore.contains(reg->Orders()[i].Id))
                    at = i;
            QVERIFY(at >= 0);
            QCOMPARE(reg->Grid()->item(at, 0)->text(), QStringLiteral("7-в"));
            QCOMPARE(reg->Grid()->item(at, 2)->text(), name);
            id = reg->Orders()[at].Id;
            // A double click edits the description.
            reg->Grid()->selectRow(at);
            QVERIFY(apptest::WithWindows([reg, at] { emit reg->Grid()->cellDoubleClicked(at, 0); },
                                 {orderWindow(QStringLiteral("7-в"), QStringLiteral("Щорічна відпустка"))}));
            at = rowOf(reg, id);
            QVERIFY(at >= 0);
            QCOMPARE(reg->Grid()->item(at, 2)->text(), QStringLiteral("Щорічна відпустка"));
        });
        QCOMPARE(orderCount(), before + 1);
        QVERIFY(id.size() == 36);
        const auto link = apptest::Rows(database(),
                                        "select tablecode, regionid, groupid, territoryid, institutionid, workerid, dataid "
                                        "from stafforderdepends where orderid = :id",
                                        {{"id", id}});
        QCOMPARE(link.size(), 1);
        QCOMPARE(link[0], (QVariantList{2, W.Institution.Region, W.Institution.Group, W.Institution.Territory,
                                        W.Institution.Institution, W.Worker, vacation}));
        QCOMPARE(apptest::Scalar(database(), "select name from stafforders where id = :id", {{"id", id}}).toString(),
                 QStringLiteral("Щорічна відпустка"));

        // Delete: the question's default keeps it, "Так" deletes the order and its link.
        m_program->SetAnswerer({});
        withRegister([&](orders::TStaffOrdersForm* reg) {
            QAction* del = reg->findChild<QAction*>(QStringLiteral("acDeleteOrder"));
            QVERIFY(del);
            int at = rowOf(reg, id);
            QVERIFY(at >= 0);
            reg->Grid()->selectRow(at);
            del->trigger();
            QCOMPARE(reg->Grid()->rowCount(), listed + 1);
            m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
            del->trigger();
            m_program->SetAnswerer({});
            QCOMPARE(reg->Grid()->rowCount(), listed);
        });
        QCOMPARE(orderCount(), before);
        QCOMPARE(apptest::Scalar(database(), "select count(*) from stafforderdepends where orderid = :id", {{"id", id}}).toInt(), 0);
        QVariantMap p = apptest::WorkerKeyParams(W);
        p.insert("id", vacation);
        QCOMPARE(apptest::Scalar(database(),
                                 "select count(*) from reg_kadr_vidp where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                                 "nom_ustan = :u and reg_kadr_pd_id = :w and reg_kadr_vidp_id = :id",
                                 p)
                     .toInt(),
                 1);
    }

    // The order window refuses a date that is no date ("31.02.2031") with a message, keeping
    // the window and what was typed; the stored order keeps its date.
    void orderDateNotADateRefused() {
        const QString id = QStringLiteral("e2e-wrong-date");
        storeVacationOrder(id, QStringLiteral("14-в"));
        m_program->ClearMessages();
        bool edited = false;
        editOrder(id, [&](orders::TStaffOrderForm* ed) {
            auto* date = ed->findChild<TDateEdit*>(QStringLiteral("DateEdit"));
            date->setText(QStringLiteral("31.02.2031"));
            QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("bOk")), Qt::LeftButton);
            // the refusal names the field as the window shows it
            QCOMPARE(m_program->Errors().size(), 1);
            QVERIFY2(m_program->Errors().first().startsWith(QStringLiteral("Некоректна дата \"Дата\"")), qPrintable(m_program->Errors().first()));
            QVERIFY(ed->isVisible());
            QCOMPARE(date->text(), QStringLiteral("31.02.2031"));
            edited = true;
        });
        QVERIFY(edited);
        QCOMPARE(apptest::Scalar(database(), "select orderdate from stafforders where id = :id", {{"id", id}}).toDate(),
                 QDate(2031, 2, 1));
    }

    // A double click edits an order that another workstation changes or deletes while the
    // window is open: "Зберегти" is refused with a message, the window keeps what was typed, and
    // the other workstation's change stays (a deleted order is not written back).
    void orderEditedWhileAnotherWorkstationSaves_data() {
        QTest::addColumn<QStringList>("elsewhere");
        QTest::addColumn<QString>("storedName"); // empty: no order left
        QTest::newRow("description changed") << QStringList{QStringLiteral("update stafforders set name = 'Змінено іншим' where id = :id")}
                                             << QStringLiteral("Змінено іншим");
        QTest::newRow("order deleted") << QStringList{QStringLiteral("delete from stafforderdepends where orderid = :id"),
                                                      QStringLiteral("delete from stafforders where id = :id")}
                                       << QString();
    }
    void orderEditedWhileAnotherWorkstationSaves() {
        QFETCH(QStringList, elsewhere);
        QFETCH(QString, storedName);
        const QString id = QStringLiteral("e2e-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const QString typed = QStringLiteral("Відпустка Мар'яни Ґудзь");
        storeVacationOrder(id, QStringLiteral("12-в"));
        m_program->ClearMessages();
        bool edited = false;
        editOrder(id, [&](orders::TStaffOrderForm* ed) {
            auto* name = ed->findChild<QLineEdit*>(QStringLiteral("NameEdit"));
            name->setText(typed);
            for (const QString& sql : elsewhere)
                apptest::ExecElsewhere(database(), sql, {{"id", id}});
            QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("bOk")), Qt::LeftButton);
            QCOMPARE(m_program->Errors().size(), 1);
            QVERIFY2(m_program->Errors().first().contains(QStringLiteral("інш")), qPrintable(m_program->Errors().first()));
            QVERIFY(ed->isVisible());
            QCOMPARE(name->text(), typed);
            edited = true;
        });
        QVERIFY(edited);
        const auto rows = apptest::Rows(database(), "select name from stafforders where id = :id", {{"id", id}});
        if (storedName.isEmpty()) {
            QVERIFY(rows.isEmpty());
        } else {
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows[0][0].toString(), storedName);
        }
    }
};

VC_TEST_MAIN(TstStaffOrdersE2E)
#include "tst_stafforders_e2e.moc"

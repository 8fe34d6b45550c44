// The posts window: totals, commands enabled by the worker's state, the filter panel, the
// replacement-chain and temporary-dismissal panels, the restricted view, picking, and the
// temporary dismissal and reinstatement run from it (the status an external part-timer gets).
#include "core/tests/support/TestMain.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/posts/ui/DismissalDialogs.h"
#include "personnel/posts/ui/PostsForm.h"
#include "personnel/tests/PersonnelFixture.h"
#include "core/db/DataSet.h"
#include "shell/widgets/DateEdit.h"
#include "personnel/posts/EHealthFacing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstPostsWindow : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;

    template <class D>
    void whenShown(std::function<void(D*)> fill) { test::FillAndConfirmShown<D>(this, std::move(fill)); }
    std::unique_ptr<TPostsForm> open(const TWorkerKey& w) {
        auto form = std::make_unique<TPostsForm>(*f.db, w);
        form->show();
        return form;
    }
    int card(int worker) {
        return f.scalar("select dic_stan_zapisi_id from reg_kadr_pd where reg_kadr_pd_id = :w", {{"w", worker}}).toInt();
    }

private slots:
    void initTestCase() { f.open(); }

    void totalsCountLivePostsInHundredths() {
        const TWorkerKey w = f.addWorker(10, "Кам'янська Мар'яна");
        f.addPost(w, 1, 1, 1.0);
        f.addPost(w, 2, 3, 0.25, 2);
        f.addPost(w, 3, 4, 0.75, 0, "2");
        auto form = open(w);
        QCOMPARE(form->Totals(), (QStringList{"1.25", "1", "0.25", "0"}));
        QVERIFY(form->findChild<QWidget*>("ExternalLabel")->isHidden());
        // "діючі рядки": the left post is not shown
        QCOMPARE(form->Posts().recordCount(), 2);
        auto* shown = form->findChild<QComboBox*>("ComboBox1");
        shown->setCurrentIndex(1);
        QCOMPARE(form->Posts().recordCount(), 1);
        QCOMPARE(form->Posts().asInt("REG_KADR_RABOTA_ID"), 3);
        shown->setCurrentIndex(2);
        QCOMPARE(form->Posts().recordCount(), 3);
        // a left post on light red, a live one as every row
        QVERIFY(form->LocatePost(3));
        QCOMPARE(PostRowColour(form->PostsGrid(), form->Posts().currentRow()), QColor(0xFF, 0xD2, 0xD2));
        QVERIFY(form->LocatePost(1));
        QVERIFY(!PostRowColour(form->PostsGrid(), form->Posts().currentRow()).isValid());
        form->findChild<QLineEdit*>("Edit16")->setText("посада 4");
        QCOMPARE(form->Posts().recordCount(), 1);
        form->Action("CancelFilterZ")->trigger();
        QCOMPARE(form->Posts().recordCount(), 2);
    }

    // The commands each worker state allows (worker status, the posts, the current post's state).
    void commandsFollowTheWorkersState_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QString>("enabled");   // hire, dismiss post, temporary, dismiss worker, transfer, rotation, main
        QTest::addColumn<QString>("temporaryCaption");
        QTest::newRow("working, one post") << 0 << QStringList{"1"} << "1011110" << "Звільнити тимчасово";
        QTest::newRow("working, two posts") << 0 << QStringList{"1", "1"} << "1111110" << "Звільнити тимчасово";
        QTest::newRow("temporarily absent") << 4 << QStringList{"3"} << "1011100" << "Відновити на посаді";
        QTest::newRow("dismissed") << 9 << QStringList{"2"} << "1000000" << "Звільнити тимчасово";
    }
    void commandsFollowTheWorkersState() {
        QFETCH(int, status);
        QFETCH(QStringList, states);
        static int next = 20;
        const TWorkerKey w = f.addWorker(++next, "Стан Працівника", status);
        for (int i = 0; i < states.size(); ++i)
            f.addPost(w, i + 1, 1 + i * 2, 0.5, 0, states.at(i), {{"noviy", i == 0 ? "так" : "ні"}});
        auto form = open(w);
        if (status == 9)
            QCOMPARE(form->findChild<QComboBox*>("ComboBox1")->currentIndex(), 2);
        QString enabled;
        for (const char* a : {"SpeedButton145Z", "SpeedButton146Z", "SpeedButton147Z", "SpeedButton148Z", "SpeedButton149Z",
                              "ExchangePostAction", "SetMainButtonZ"})
            enabled += form->Action(a)->isEnabled() ? "1" : "0";
        QTEST(enabled, "enabled");
        QTEST(form->Action("SpeedButton147Z")->text(), "temporaryCaption");
    }

    void restrictedViewDisablesEveryChange() {
        test::DeniedRole role("перегляд", TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saView);
        currentRoleProvider() = [&role]() -> const ISecurityRole* { return &role; };
        const TWorkerKey w = f.addWorker(40, "Обмежений Перегляд");
        f.addPost(w, 1, 1, 1.0, 0, "1", {{"noviy", "ні"}});
        auto form = open(w);
        for (const char* a : {"NewZ", "EditZ", "DeleteZ", "SpeedButton145Z", "SpeedButton149Z", "ExchangePostAction", "SpeedButton146Z",
                              "SpeedButton147Z", "SpeedButton148Z", "SetMainButtonZ", "NewDiscardRecoveryAction",
                              "EditDiscardRecoveryAction", "RemoveDiscardRecoveryAction"})
            QVERIFY2(!form->Action(a)->isEnabled(), a);
        // reached anyway (a stored shortcut, another window): refused inside
        const QStringList before = f.snapshot();
        for (const char* a : {"SetMainButtonZ", "NewDiscardRecoveryAction"}) {
            form->Action(a)->setEnabled(true);
            form->Action(a)->trigger();
        }
        currentRoleProvider() = {};
        QCOMPARE(f.snapshot(), before);
    }

    void chainPanelShowsAbsentWorkersAndSubstitutes() {
        const TWorkerKey absent = f.addWorker(50, "Декретна Ганна", 4);
        f.addPost(absent, 1, 1, 1.0, 0, "3");
        const TWorkerKey sub = f.addWorker(51, "Замінник Іван");
        f.addPost(sub, 1, 1, 1.0, 0, "1", {{"postiyno", "тимчасово"}, {"za_osn", "так"}, {"reg_kadr_pd_id_v", 50},
                                            {"v_dic_oblast_id", 3}, {"v_gruppa", 1}, {"v_territoriy", 2}, {"v_nom_ustan", 1}});
        auto form = open(absent);
        QVERIFY(form->Action("DekretAction")->isChecked());
        QVERIFY(form->ChainPanelVisible());
        QVERIFY(form->Chain().isOpen());
        QCOMPARE(form->Chain().recordCount(), 2);
        QVERIFY(form->Chain().locate("REG_KADR_PD_ID", 50));
        QCOMPARE(PostRowColour(form->ChainGrid(), form->Chain().currentRow()), QColor(0xFF, 0xE7, 0xAF));
        QVERIFY(form->Chain().locate("REG_KADR_PD_ID", 51));
        QVERIFY(!PostRowColour(form->ChainGrid(), form->Chain().currentRow()).isValid());
        // a worker without an absent post in his chain: the panel stays hidden even when asked for
        const TWorkerKey plain = f.addWorker(52, "Звичайна Ліна");
        f.addPost(plain, 1, 3, 1.0);
        auto other = open(plain);
        other->Action("DekretAction")->setChecked(true);
        other->Action("DekretAction")->trigger();
        QVERIFY(!other->Action("DekretAction")->isChecked());
        QVERIFY(!other->ChainPanelVisible());
    }

    // The hidden eHealth commands: without a token nothing changes; with one the employee id the
    // request ended in is stored, and the deactivation clears it.
    void eHealthCommands() {
        const TWorkerKey w = f.addWorker(65, "Ехелс Оксана");
        f.addPost(w, 1, 1, 1.0, 0, "1", {{"e_health_request_id", "req-1"}});
        auto form = open(w);
        QVERIFY(!form->Action("zEHealthStatus")->isVisible());
        f.messages.clear();
        form->Action("zEHealthStatus")->trigger();
        QCOMPARE(f.messages.value(0), QString("Помилка авторизації в системі eHealth"));
        QCOMPARE(f.scalar("select e_health_request_id from reg_kadr_rabota where reg_kadr_pd_id = 65").toString(), QString("req-1"));
        auto& facing = personnel::eHealthFacing();
        const auto saved = facing;
        facing.token = [](const TInstitutionKey&) { return QString("token"); };
        facing.employeeId = [](const QString&, const QString& request) {
            return personnel::TEHealthCallResult{request == "req-1", "emp-7", {}};
        };
        facing.deactivateEmployee = [](const QString&, const QString& employee) {
            return personnel::TEHealthCallResult{employee == "emp-7", {}, {}};
        };
        form->Action("zEHealthStatus")->trigger();
        QCOMPARE(f.scalar("select e_health_id from reg_kadr_rabota where reg_kadr_pd_id = 65").toString(), QString("emp-7"));
        QVERIFY(!f.scalar("select e_health_request_id from reg_kadr_rabota where reg_kadr_pd_id = 65").isValid());
        form->Action("zEHealthDeactivate")->trigger();
        QVERIFY(!f.scalar("select e_health_id from reg_kadr_rabota where reg_kadr_pd_id = 65").isValid());
        facing = saved;
    }

    void dockedInAPage() {
        const TWorkerKey w = f.addWorker(66, "Вкладка Посад");
        f.addPost(w, 1, 1, 1.0);
        QWidget page;
        TPostsForm* form = DockPostsForm(*f.db, w, &page);
        page.show();
        QVERIFY(form->isVisible());
        QCOMPARE(form->FormAction, 254);
        QVERIFY(!form->isWindow());
        QCOMPARE(form->Posts().recordCount(), 1);
        QVERIFY(form->Action("SpeedButton145Z")->isEnabled());
    }

    void pickingModeSelectsThePost() {
        const TWorkerKey w = f.addWorker(60, "Вибір Посади");
        f.addPost(w, 1, 1, 0.5);
        f.addPost(w, 2, 3, 0.5, 2);
        TPostsForm form(*f.db, w);
        form.FormAction = 1;
        form.show();
        QVERIFY(form.Action("SelectZ")->isVisible());
        QVERIFY(!form.Action("NewZ")->isEnabled());
        QVERIFY(!form.Action("SpeedButton145Z")->isEnabled());
        form.LocatePost(2);
        QTest::keyClick(form.PostsGrid(), Qt::Key_Return);
        QCOMPARE(form.SelectedId, 2);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    // 1 → 5 → 1 for an external part-timer, 0 → 4 → 0 for anyone else: the window leaves the
    // status the operations set; the temporary-dismissal record appears in its panel.
    void temporaryDismissalAndReinstatementKeepTheStatus_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("absent");
        QTest::newRow("external part-timer") << 1 << 1 << 5;
        QTest::newRow("main place") << 0 << 0 << 4;
    }
    void temporaryDismissalAndReinstatementKeepTheStatus() {
        QFETCH(int, status);
        QFETCH(int, type);
        static int next = 70;
        const TWorkerKey w = f.addWorker(++next, "Сумісник Зовнішній", status);
        f.addPost(w, 1, 1, 0.5, type);
        auto form = open(w);
        whenShown<TFormZviln_Dek_Ext>([](TFormZviln_Dek_Ext* d) { d->findChild<TDateEdit*>("DiscardDate")->setDate(QDate(2024, 3, 1)); });
        form->Action("SpeedButton147Z")->trigger();
        QTEST(card(w.Worker), "absent");
        QVERIFY(form->Modified);
        QCOMPARE(form->Action("SpeedButton147Z")->text(), QString("Відновити на посаді"));
        QVERIFY(form->DiscardPanelVisible());
        QCOMPARE(form->Discards().recordCount(), 1);
        f.answer = mrYes;
        whenShown<TFormZviln_Dek>([](TFormZviln_Dek* d) {
            d->findChild<TDateEdit*>("DateEdit__REG_KADR_RABOTA__PRIYIOM_DATE_OFF")->setDate(QDate(2024, 9, 1));
        });
        form->Action("SpeedButton147Z")->trigger();
        f.answer = mrNo;
        QCOMPARE(card(w.Worker), status);
        QCOMPARE(form->Discards().asString("STATENAME").trimmed(), QString("відновлено"));
    }

    // After a command changed the posts the card takes the status they imply: a main worker whose
    // only post is deleted is a candidate again; a command that changes nothing writes nothing.
    void statusFollowsThePostsAfterACommand() {
        const TWorkerKey w = f.addWorker(90, "Кам'янська Мар'яна", 0);
        f.addPost(w, 1, 1, 1);
        auto form = open(w);
        f.answer = mrNo;
        form->Action("DeleteZ")->trigger();
        QCOMPARE(card(w.Worker), 0);
        QVERIFY(!form->Modified);
        f.answer = mrYes;
        form->Action("DeleteZ")->trigger();
        f.answer = mrNo;
        QVERIFY(form->Modified);
        QCOMPARE(f.scalar("select count(*) from reg_kadr_rabota where reg_kadr_pd_id = 90").toInt(), 0);
        QCOMPARE(card(w.Worker), 8);
    }
};

VC_TEST_MAIN(TstPostsWindow)
#include "tst_postswindow.moc"

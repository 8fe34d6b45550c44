// Orders as a personnel officer writes them, through the program's own start-up on the demo
// database: a new order in the register of the main menu ("Накази"); the hiring item of a demo
// worker made from the post editor's order button (the register in selection mode, then the
// order kind), its text generated with the worker's declined name once the post is stored; the
// order signed, printed to ODT and read back; the item shown from the posts window's "Наказ на
// прийом". Then the items of the order merged, deleted with renumbering, and the order deleted
// with its records after the question, row by row in the personnel tables. Vacation items: the
// vacation editor of a new item stores the vacation with the item's link, the recall item picks
// the worker's vacation in the vacations window and stores the recall with its link.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/CommandReach.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/PersonnelRegister.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/WindowActions.h"
#include "app/tests/support/StoredOrders.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/state/RegisterState.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "orders/LinkedOrderItem.h"
#include "orders/OrderLinks.h"
#include "orders/ui/OrderEditors.h"
#include "orders/ui/OrderForm.h"
#include "personnel/posts/ui/DismissalDialogs.h"
#include "personnel/posts/ui/PostEditor.h"
#include "personnel/posts/ui/PostsForm.h"
#include "personnel/posts/ui/TransferDialogs.h"
#include "personnel/cardtabs/ui/PayTabForm.h"
#include "personnel/workhistory/ui/WorkHistoryTabs.h"
#include "shell/framework/TableEditForm.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "shell/declension/PersonalName.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/pickers/WorkerSelect.h"
#include "app/tests/support/OrderPickers.h"
#include "shell/widgets/DateEdit.h"
#include "app/tests/support/VacationsPage.h"
#include "vacations/ui/VacationForm.h"
#include "vacations/ui/VacationsForm.h"

#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTimer>
#include <QPointer>
#include <QTest>

using namespace vc;

namespace {

using apptest::WithWindows;

QString text(db::Database& d, const TOrderItemKey& k) {
    return apptest::Scalar(d,
                           "select txt_punkt from reg_nakaz_txt_p where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                           "nom_ustan = :u and dic_gr_nakaz_id = :gr and reg_nakaz_id = :o and reg_nakaz_txt_id = :p and "
                           "reg_nakaz_txt_p_id = :i",
                           {{"r", k.Order.Institution.Region}, {"g", k.Order.Institution.Group}, {"t", k.Order.Institution.Territory},
                            {"u", k.Order.Institution.Institution}, {"gr", k.Order.Group}, {"o", k.Order.Order}, {"p", k.Paragraph},
                            {"i", k.Item}})
        .toString();
}

} // namespace

class TstOrdersE2E : public apptest::TOfficeProgramTest {
    Q_OBJECT
    TWorkerKey W;
    int post = 0;
    QString surname, name;
    bool woman = false;
    int order = 0;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    const QString kOfInstitution = QStringLiteral(" dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u");
    int m_payRow = 0; // the pay row an item set, which the next item ends
    QVariantMap orderParams() const {
        QVariantMap p = apptest::WorkerKeyParams(W);
        p.remove("w");
        p.insert("o", order);
        return p;
    }

    int storeNewOrder(QVariantMap& p, int group, const QDate& date) { return apptest::StoreNewOrder(database(), p, group, date); }
    void withRegister(const std::function<void(orders::TOrderForm*)>& whileOpen) {
        apptest::WithMenuWindow(*m_program, QStringLiteral("N88z"), whileOpen);
    }
    // The order register on the order `order` of the group `group`, its items' commands in use,
    // while `whileOpen` runs.
    void withOrder(int group, int order, const std::function<void(orders::TOrderForm*)>& whileOpen) {
        withRegister([&](orders::TOrderForm* reg) {
            QVERIFY(reg->LocateGroup(group));
            reg->LoadOrders();
            QVERIFY(reg->LocateOrder(order));
            reg->SetItemAction(false);
            whileOpen(reg);
        });
    }
    void withPosts(const std::function<void(personnel::TPostsForm*)>& whileOpen) { withPostsOf(W, post, whileOpen); }
    void withPostsOf(const TWorkerKey& who, int at, const std::function<void(personnel::TPostsForm*)>& whileOpen) {
        apptest::WithPostsFromRegister(*m_program, who, [&](personnel::TPostsForm* form) {
            QVERIFY(form->LocatePost(at));
            whileOpen(form);
        });
    }

    // The answer of the order item kinds' window: the kind of `group`, `type` and `kind` chosen;
    // `chosen` tells it was.
    static std::function<void(QWidget*)> chooseKind(int group, int type, int kind, bool& chosen) {
        return [group, type, kind, &chosen](QWidget* w) {
            auto* kinds = qobject_cast<orders::TDicOrderItemsForm*>(w);
            QVERIFY(kinds);
            kinds->Locate(group, type, kind);
            QVERIFY(kinds->Choose());
            chosen = true;
        };
    }
    // A click on an order button of the post editor ("Створити"): the order register it opens for
    // choosing (in selection mode) answered with the personnel order `order`, then the kind
    // (`type`, `kind`) of the personnel orders chosen; false unless both were chosen.
    static bool itemMadeThrough(QPushButton* button, int order, int type, int kind) {
        bool chose = false, kindChosen = false;
        const bool shown = WithWindows([&] { button->click(); },
                                       {[&](QWidget* r) {
                                            auto* reg = qobject_cast<orders::TOrderForm*>(r);
                                            QVERIFY(reg);
                                            QCOMPARE(reg->FormAction(), 1);
                                            QVERIFY(reg->LocateGroup(1));
                                            reg->LoadOrders();
                                            QVERIFY(reg->LocateOrder(order));
                                            reg->SetItemAction(false);
                                            QAction* select = apptest::ReachAction(reg, QStringLiteral("SelectZ"));
                                            QVERIFY(select);
                                            select->trigger();
                                            chose = true;
                                        },
                                        chooseKind(1, type, kind, kindChosen)});
        return shown && chose && kindChosen;
    }

private slots:
    void initTestCase() {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram());
        // A working worker of the institution the register lists, on a main post not made by an order.
        TInstitutionKey inst = RegisterState::instance().CurrentInstitution;
        const auto ws = apptest::Rows(database(),
                                      "select k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, r.reg_kadr_rabota_id, "
                                      "k.prizvische, k.imya, k.sex from reg_kadr_pd k join reg_kadr_rabota r on (r.dic_oblast_id = k.dic_oblast_id "
                                      "and r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and "
                                      "r.reg_kadr_pd_id = k.reg_kadr_pd_id) where k.dic_stan_zapisi_id = 0 and r.stan_zapisi = '1' and "
                                      "r.noviy = 'так' and r.reg_nakaz_id is null order by 1, 2, 3, 4, 5");
        QVERIFY(!ws.isEmpty());
        const QVariantList* pick = &ws.first();
        for (const QVariantList& r : ws)
            if (TInstitutionKey{r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()} == inst) {
                pick = &r;
                break;
            }
        W = {{(*pick)[0].toInt(), (*pick)[1].toInt(), (*pick)[2].toInt(), (*pick)[3].toInt()}, (*pick)[4].toInt()};
        RegisterState::instance().CurrentInstitution = W.Institution;
        post = (*pick)[5].toInt();
        surname = (*pick)[6].toString();
        name = (*pick)[7].toString();
        woman = (*pick)[8].toString().startsWith(QStringLiteral("ж"));
    }

    void orderWrittenSignedPrintedAndShown() {
        db::Database& d = database();
        // A new order of the personnel orders; the kind of its first item is not chosen.
        withRegister([&](orders::TOrderForm* reg) {
            QVERIFY(reg->LocateGroup(1));
            const int before = reg->OrdersGrid()->rowCount();
            QAction* make = apptest::ReachAction(reg, QStringLiteral("NewOrderButtonZ"));
            QVERIFY(make);
            bool edited = false, kinds = false;
            QVERIFY(WithWindows([&] { make->trigger(); },
                                {[&](QWidget* w) {
                                     auto* ed = qobject_cast<orders::TFormReg_NakazEd*>(w);
                                     QVERIFY(ed);
                                     apptest::Find<TDateEdit>(ed, "DateEdit")->setDate(QDate(2025, 2, 3));
                                     apptest::Find<QLineEdit>(ed, "NoteEdit")->setText(QStringLiteral("Про особовий склад"));
                                     QTest::mouseClick(apptest::Find<QPushButton>(ed, "bOk"), Qt::LeftButton);
                                     edited = true;
                                 },
                                 [&](QWidget* w) {
                                     QVERIFY(qobject_cast<orders::TDicOrderItemsForm*>(w));
                                     kinds = true;
                                 }}));
            QVERIFY(edited && kinds);
            QCOMPARE(reg->OrdersGrid()->rowCount(), before + 1);
            order = reg->CurrentOrder();
            QVERIFY(order > 0);
            QCOMPARE(reg->ItemsGrid()->rowCount(), 0);
        });
        QCOMPARE(apptest::Scalar(d, "select primitka from reg_nakaz where" + kOfInstitution + " and dic_gr_nakaz_id = 1 and reg_nakaz_id = :o",
                                 orderParams())
                     .toString(),
                 QStringLiteral("Про особовий склад"));

        // The hiring item from the post editor's order button; stored with the post.
        withPosts([&](personnel::TPostsForm* form) {
            QAction* edit = form->Action("EditZ");
            QVERIFY(edit && edit->isEnabled());
            QVERIFY(apptest::WithNextWindow([&] { edit->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<personnel::TFormPost*>(w);
                QVERIFY(ed);
                auto* button = apptest::Find<QPushButton>(ed, "OrderButton");
                QVERIFY(button);
                QCOMPARE(button->text(), QStringLiteral("Створити"));
                QVERIFY(itemMadeThrough(button, order, 1, 1));
                QVERIFY(ed->OrderItem(QString()).Loaded());
                QCOMPARE(apptest::Find<QLineEdit>(ed, "NAKAZ_NOM")->text(), ed->OrderItem(QString()).Number());
                QTest::mouseClick(apptest::Find<QPushButton>(ed, "bOk"), Qt::LeftButton);
                QVERIFY2(!ed->isVisible(), qPrintable(m_program->Errors().join('\n')));
            }));
        });
        const auto link = apptest::Rows(d,
                                        "select dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id, dic_tip_dogov_id "
                                        "from reg_kadr_rabota where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                                        "nom_ustan = :u and reg_kadr_pd_id = :w and reg_kadr_rabota_id = :p",
                                        [&] {
                                            QVariantMap p = apptest::WorkerKeyParams(W);
                                            p.insert("p", post);
                                            return p;
                                        }());
        QCOMPARE(link.size(), 1);
        QCOMPARE(link.first()[0].toInt(), 1);
        QCOMPARE(link.first()[1].toInt(), order);
        QCOMPARE(link.first()[4].toInt(), 1);
        const TOrderItemKey item{{W.Institution, 1, order}, link.first()[2].toInt(), link.first()[3].toInt()};
        const QString generated = text(d, item);
        const TGender g = woman ? gFeminine : gMasculine;
        const QString accusative = TPersonalName::Alter(surname, g, cAccusative, awLastName).toUpper();
        QVERIFY2(generated.contains(accusative), qPrintable(generated + " / " + accusative));
        QVERIFY2(!generated.contains(QLatin1Char('[')), qPrintable(generated));

        // Signed in the order editor, then printed.
        withRegister([&](orders::TOrderForm* reg) {
            QVERIFY(reg->LocateGroup(1));
            QVERIFY(reg->LocateOrder(order));
            QCOMPARE(reg->ItemsGrid()->rowCount(), 1);
            reg->SetItemAction(false);
            QVERIFY(apptest::WithNextWindow([&] { apptest::ReachAction(reg, QStringLiteral("EditOrderButtonZ"))->trigger(); },
                                            [&](QWidget* w) {
                                                auto* ed = qobject_cast<orders::TFormReg_NakazEd*>(w);
                                                QVERIFY(ed);
                                                apptest::Find<QComboBox>(ed, "SignBox")->setCurrentIndex(1);
                                                QTest::mouseClick(apptest::Find<QPushButton>(ed, "bOk"), Qt::LeftButton);
                                            }));
            QCOMPARE(apptest::Scalar(d, "select pidpis from reg_nakaz where" + kOfInstitution + " and dic_gr_nakaz_id = 1 and reg_nakaz_id = :o",
                                     orderParams())
                         .toString()
                         .trimmed(),
                     QStringLiteral("1"));
            const QString before = output::lastStoredDocument();
            QAction* print = apptest::ReachAction(reg, QStringLiteral("SpeedButton9z"));
            QVERIFY(print);
            print->trigger();
            const QString stored = output::lastStoredDocument();
            QVERIFY2(stored != before && stored.endsWith(QStringLiteral(".odt")), qPrintable(m_program->Errors().join('\n')));
            const QString printed = test::readOdt(stored).plain;
            QVERIFY2(printed.contains(accusative), qPrintable(printed));
        });

        // "Наказ на прийом" of the posts window shows the item.
        withPosts([&](personnel::TPostsForm* form) {
            QAction* show = apptest::ReachAction(form, QStringLiteral("Button3Z"));
            QVERIFY(show);
            QVERIFY(apptest::WithNextWindow([&] { show->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<orders::TOrderItemForm*>(w);
                QVERIFY(ed);
                QCOMPARE(apptest::Find<QPlainTextEdit>(ed, "TextMemo")->toPlainText(), generated);
                // A signed order's texts are not stored.
                QVERIFY(!apptest::Find<QPushButton>(ed, "bOk")->isEnabled());
            }));
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
    }

    // The personnel register's "Накази": the worker's order items, the hiring item made above
    // among them, opened in the item editor; a worker without items gets an empty list.
    void workerOrdersFromThePersonnelRegister() {
        QVERIFY(order > 0);
        const auto withOrders = [&](const TWorkerKey& worker, const std::function<void(orders::TFormNakaz_Kadr*)>& inWindow) {
            bool shown = false;
            QVERIFY(m_program->RunMenuCommand(QStringLiteral("N18z"), [&](QWidget* window) {
                auto* reg = qobject_cast<personnel::TFormReg_Kadr_PD*>(window);
                QVERIFY(reg);
                reg->ChooseInstitutions(worker.Institution.Region, worker.Institution.Group, worker.Institution.Territory,
                                        worker.Institution.Institution);
                reg->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setCurrentIndex(0);
                reg->KadrFilter();
                QVERIFY(reg->LocateWorker(worker));
                QAction* command = apptest::ReachCommand(reg, {QStringLiteral("Правка"), QStringLiteral("Накази")});
                QVERIFY(command);
                QVERIFY(apptest::WithNextWindow([command] { command->trigger(); }, [&](QWidget* w) {
                    auto* list = qobject_cast<orders::TFormNakaz_Kadr*>(w);
                    QVERIFY(list);
                    shown = true;
                    inWindow(list);
                }));
            }));
            QVERIFY(shown);
        };
        withOrders(W, [&](orders::TFormNakaz_Kadr* list) {
            int at = -1;
            for (int i = 0; i < list->Rows().size(); ++i)
                if (list->Rows()[i].Key.Order.Order == order && list->Rows()[i].Key.Order.Group == 1)
                    at = i;
            QVERIFY(at >= 0);
            QVERIFY(list->Grid()->item(at, 6)->text().contains(surname.left(4), Qt::CaseInsensitive));
            list->Grid()->selectRow(at);
            QVERIFY(apptest::WithNextWindow([list] { list->OpenCurrent(); },
                                            [](QWidget* w) { QVERIFY(qobject_cast<orders::TOrderItemForm*>(w)); }));
        });
        // A demo worker whose hiring order's number is not its key: every row shows the number the
        // order carries, not the key ("№ наказа" 12, not 172).
        const auto numbered = apptest::Rows(database(),
                                            "select first 1 r.reg_kadr_pd_id from reg_kadr_rabota r join reg_nakaz n on "
                                            "n.dic_oblast_id = r.dic_oblast_id and n.gruppa = r.gruppa and n.territoriy = r.territoriy "
                                            "and n.nom_ustan = r.nom_ustan and n.dic_gr_nakaz_id = r.dic_gr_nakaz_id and "
                                            "n.reg_nakaz_id = r.reg_nakaz_id where r.dic_oblast_id = :r and r.gruppa = :g and "
                                            "r.territoriy = :t and r.nom_ustan = :u and n.number <> n.reg_nakaz_id "
                                            "and r.reg_nakaz_txt_id is not null and r.reg_nakaz_txt_p_id is not null order by 1",
                                            apptest::InstitutionKeyParams(W.Institution));
        QCOMPARE(numbered.size(), 1);
        withOrders(TWorkerKey{W.Institution, numbered.first().first().toInt()}, [&](orders::TFormNakaz_Kadr* list) {
            QVERIFY(list->Grid()->rowCount() > 0);
            int differing = 0;
            for (int i = 0; i < list->Grid()->rowCount(); ++i) {
                const TOrderItemKey& k = list->Rows()[i].Key;
                const QVariant number = apptest::Scalar(
                    database(), "select number from reg_nakaz where" + kOfInstitution + " and dic_gr_nakaz_id = :gr and reg_nakaz_id = :o",
                    {{"r", W.Institution.Region}, {"g", W.Institution.Group}, {"t", W.Institution.Territory},
                     {"u", W.Institution.Institution}, {"gr", k.Order.Group}, {"o", k.Order.Order}});
                QCOMPARE(list->Grid()->item(i, 0)->text(), number.toString());
                if (number.toInt() != k.Order.Order)
                    ++differing;
            }
            QVERIFY(differing > 0);
        });
        // A worker of the institution that no order names.
        const auto none = apptest::Rows(database(),
                                        "select first 1 k.reg_kadr_pd_id from reg_kadr_pd k where k.dic_oblast_id = :r and k.gruppa = :g "
                                        "and k.territoriy = :t and k.nom_ustan = :u and k.dic_stan_zapisi_id = 0 and not exists (select 1 "
                                        "from reg_kadr_rabota r where r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and "
                                        "r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id "
                                        "and r.reg_nakaz_id is not null) order by 1",
                                        apptest::InstitutionKeyParams(W.Institution));
        if (none.isEmpty())
            return;
        TWorkerKey other{W.Institution, none.first().first().toInt()};
        m_program->ClearMessages();
        withOrders(other, [&](orders::TFormNakaz_Kadr* list) {
            if (list->Rows().isEmpty())
                QCOMPARE(list->Grid()->rowCount(), 0);
        });
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
    }

    // "Повтор пункту": new items one after another (a kind that only names its worker, the worker
    // picked) until the kind choice is cancelled; the cancelled pass leaves nothing behind.
    void itemsRepeatedUntilTheKindIsCancelled() {
        db::Database& d = database();
        QVariantMap p = orderParams();
        const int id = storeNewOrder(p, 3, QDate(2025, 4, 1));
        const auto items = [&] {
            return apptest::Scalar(d, "select count(*) from reg_nakaz_txt_p where" + kOfInstitution +
                                          " and dic_gr_nakaz_id = 3 and reg_nakaz_id = :o", p)
                .toInt();
        };
        int kindsShown = 0;
        withOrder(3, id, [&](orders::TOrderForm* reg) {
            auto* repeat = reg->findChild<QCheckBox*>(QStringLiteral("RepeatItemCheck"));
            QVERIFY(repeat);
            repeat->setChecked(true);
            const auto kinds = [&](bool choose) {
                return [&, choose](QWidget* w) {
                    auto* picker = qobject_cast<orders::TDicOrderItemsForm*>(w);
                    QVERIFY(picker);
                    ++kindsShown;
                    if (choose) {
                        picker->Locate(3, 1, 1);
                        QVERIFY(picker->Choose());
                    }
                };
            };
            QVERIFY(WithWindows([reg] { reg->Command(QStringLiteral("NewItemButtonZ"))->trigger(); },
                                {kinds(true),
                                 [&](QWidget* w) {
                                     auto* picker = qobject_cast<TWorkerSelectForm*>(w);
                                     QVERIFY(picker);
                                     // the picker names the order (its number with the group's
                                     // abbreviation "од") and the kind it enters workers into
                                     QCOMPARE(picker->windowTitle(),
                                              QStringLiteral("Вибір працівника:   введення наказу №%1-од від 01.04.2025     "
                                                             "Покладання обов'язків тимчасово відсутнього працівника")
                                                  .arg(id));
                                     picker->Worker = W;
                                     picker->WorkerSet = true;
                                     picker->OpenList();
                                     QVERIFY(picker->SelectCurrent());
                                 },
                                 kinds(false)}));
            repeat->setChecked(false);
            QCOMPARE(reg->ItemsGrid()->rowCount(), 1);
        });
        QCOMPARE(kindsShown, 2);
        QCOMPARE(items(), 1);
    }

    // "Вибір декількох працівників" with "Створювати нові пункти": the worker picker comes back
    // after each worker stored (closed before the item is written), each worker gets an item of
    // his own of the kind chosen; closing the picker ends it and leaves no empty item.
    void severalWorkersEachInANewItem() {
        db::Database& d = database();
        QVariantMap p = orderParams();
        const int id = storeNewOrder(p, 3, QDate(2025, 4, 2));
        const int other = apptest::Scalar(d, "select min(reg_kadr_pd_id) from reg_kadr_pd where" + kOfInstitution +
                                                 " and reg_kadr_pd_id <> :w and dic_stan_zapisi_id = 0",
                                          {{"r", p["r"]}, {"g", p["g"]}, {"t", p["t"]}, {"u", p["u"]}, {"w", W.Worker}})
                              .toInt();
        QVERIFY(other > 0);
        const QList<int> script{W.Worker, other, 0}; // per showing of the picker: the worker, 0 closes
        int showing = 0;
        bool pickerHiddenBetween = true;
        withOrder(3, id, [&](orders::TOrderForm* reg) {
            auto* multi = reg->findChild<QCheckBox*>(QStringLiteral("MultiWorkersCheck"));
            auto* newItems = reg->findChild<QCheckBox*>(QStringLiteral("NewItemsCheck"));
            QVERIFY(multi && newItems);
            QVERIFY(!newItems->isEnabled());
            multi->setChecked(true);
            QVERIFY(newItems->isEnabled());
            newItems->setChecked(true);
            bool kindChosen = false;
            QPointer<QWidget> shownPicker;
            QTimer poll;
            poll.setInterval(20);
            bool handled = false;
            connect(&poll, &QTimer::timeout, this, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (auto* kinds = qobject_cast<orders::TDicOrderItemsForm*>(modal); kinds && !kindChosen) {
                    kindChosen = true;
                    kinds->Locate(3, 1, 1);
                    QVERIFY(kinds->Choose());
                    return;
                }
                auto* picker = qobject_cast<TWorkerSelectForm*>(modal);
                if (!picker || !picker->isVisible()) {
                    handled = false;
                    return;
                }
                if (handled || showing >= script.size())
                    return;
                handled = true;
                const int worker = script[showing++];
                if (worker == 0) {
                    picker->reject();
                    return;
                }
                picker->Worker = {W.Institution, worker};
                picker->WorkerSet = true;
                picker->OpenList();
                QVERIFY(picker->SelectCurrent());
                pickerHiddenBetween = pickerHiddenBetween && !picker->isVisible();
                handled = false;
            });
            poll.start();
            reg->Command(QStringLiteral("NewItemButtonZ"))->trigger();
            poll.stop();
            QVERIFY(kindChosen);
            multi->setChecked(false);
        });
        QCOMPARE(showing, 3);
        QVERIFY(pickerHiddenBetween);
        const auto rows = apptest::Rows(d, "select reg_nakaz_txt_p_id, txt_punkt from reg_nakaz_txt_p where" + kOfInstitution +
                                               " and dic_gr_nakaz_id = 3 and reg_nakaz_id = :o order by 1", p);
        QCOMPARE(rows.size(), 2);
        for (const QVariantList& r : rows)
            QVERIFY2(!r[1].toString().trimmed().isEmpty(), "each item has its worker's text");
        QVERIFY(rows[0][1].toString() != rows[1][1].toString());
    }

    // The register's copy of the main menu: its own commands under "Правка", its own register
    // entry ticked and inert, another register's entry enabled as the main window's, and a
    // dictionary ("Вид наказу") opened over the register.
    void menuCopyOfTheRegister() {
        withRegister([&](orders::TOrderForm* reg) {
            auto* bar = reg->findChild<QMenuBar*>(QStringLiteral("ActionMainMenuBar1"));
            QVERIFY(bar);
            QAction* own = apptest::ActionNamed(bar, QStringLiteral("N88z"));
            QAction* personnel = apptest::ActionNamed(bar, QStringLiteral("N18z"));
            QAction* kinds = apptest::ActionNamed(bar, QStringLiteral("N73z"));
            QVERIFY(own && personnel && kinds);
            QVERIFY(apptest::ReachCommand(reg, {QStringLiteral("Правка"), QStringLiteral("Новий наказ")}));
            QVERIFY(own->isChecked());
            own->trigger();
            QVERIFY(reg->isVisible());
            QCOMPARE(int(RegisterState::instance().NextRegisterCode), 0);
            QCOMPARE(personnel->isEnabled(), m_program->MainForm().Action(QStringLiteral("N18z"))->isEnabled());
            QVERIFY(apptest::WithNextWindow([kinds] { kinds->trigger(); }, [](QWidget* w) {
                auto* dictionary = qobject_cast<orders::TDicOrderItemsForm*>(w);
                QVERIFY(dictionary);
                QVERIFY(!dictionary->SelectMode());
            }));
            QVERIFY(reg->isVisible());
        });
    }

    // In the register: two vacation items of the worker merged into one; an item deleted keeping
    // its record (the default answer), the later item moving up with its record's link; the
    // order deleted with its records after the question.
    void itemsMergedDeletedAndOrderDeleted() {
        db::Database& d = database();
        QVariantMap k = apptest::WorkerKeyParams(W);
        // Binds the worker's key and `extra`, each where the statement names it.
        const auto exec = [&](const QString& sql, const QVariantMap& extra) {
            QVariantMap all = k, p;
            for (auto it = extra.begin(); it != extra.end(); ++it)
                all.insert(it.key(), it.value());
            for (auto it = all.begin(); it != all.end(); ++it)
                if (sql.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(it.key()))))
                    p.insert(it.key(), it.value());
            apptest::Exec(d, sql, p);
        };
        const auto next = [&](const char* table, const char* column) {
            return apptest::Scalar(d, QStringLiteral("select coalesce(max(%1), 0) + 1 from %2").arg(column, table)).toInt();
        };
        const QString inst = QStringLiteral("(:r, :g, :t, :u");
        // Order A of the vacation orders: the worker's two vacations in items 1.1 and 1.2.
        const int a = next("reg_nakaz", "reg_nakaz_id");
        exec("insert into reg_nakaz (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, nakaz_date, number, "
             "pidpis) values " + inst + ", 2, :o, '2025-03-03', 901, '0')", {{"o", a}});
        exec("insert into reg_nakaz_txt (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id, "
             "dic_gr_pitan_id) values " + inst + ", 2, :o, 1, 1)", {{"o", a}});
        int vacation = next("reg_kadr_vidp", "reg_kadr_vidp_id");
        for (int i = 1; i <= 2; ++i) {
            exec("insert into reg_nakaz_txt_p (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, dic_gr_pitan_id, "
                 "dic_tip_dogov_id, reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id, txt_punkt) values " + inst +
                     ", 2, 1, 1, :o, 1, :i, 'відпустка')", {{"o", a}, {"i", i}});
            exec("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_vidp_id, "
                 "vidp_date_from, vidp_date_to, vikor_dni, dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id) "
                 "values " + inst + ", :w, :v, :f, :to, 7, 2, :o, 1, :i)",
                 {{"v", vacation++}, {"o", a}, {"i", i}, {"f", QDate(2025, 3, 10 + 10 * i)}, {"to", QDate(2025, 3, 16 + 10 * i)}});
        }
        // Order B of the personnel orders: items 1.1 to 1.3, each linked from an attestation.
        const int b = next("reg_nakaz", "reg_nakaz_id");
        exec("insert into reg_nakaz (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, nakaz_date, number, "
             "pidpis) values " + inst + ", 1, :o, '2025-03-04', 902, '0')", {{"o", b}});
        exec("insert into reg_nakaz_txt (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id, "
             "dic_gr_pitan_id) values " + inst + ", 1, :o, 1, 7)", {{"o", b}});
        const int attest = next("reg_kadr_attest", "reg_kadr_attest_id");
        for (int i = 1; i <= 3; ++i) {
            exec("insert into reg_nakaz_txt_p (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, dic_gr_pitan_id, "
                 "dic_tip_dogov_id, reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id, txt_punkt) values " + inst +
                     ", 1, 7, 1, :o, 1, :i, :txt)", {{"o", b}, {"i", i}, {"txt", QStringLiteral("атестація %1").arg(i)}});
            exec("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_attest_id, "
                 "dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id) values " + inst + ", :w, :id, 1, :o, 1, :i)",
                 {{"id", attest + i - 1}, {"o", b}, {"i", i}});
        }
        const auto attestLink = [&](int id) {
            const auto r = apptest::Rows(d, "select coalesce(reg_nakaz_txt_id || '.' || reg_nakaz_txt_p_id, '-') from reg_kadr_attest "
                                            "where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                            "reg_kadr_pd_id = :w and reg_kadr_attest_id = :id",
                                         [&] { QVariantMap p = k; p.insert("id", id); return p; }());
            return r.isEmpty() ? QStringLiteral("gone") : r.first().value(0).toString();
        };

        withRegister([&](orders::TOrderForm* reg) {
            // Merge: item 1.2 joins 1.1, whose text now covers both vacations.
            QVERIFY(reg->LocateGroup(2));
            QVERIFY(reg->LocateOrder(a));
            QCOMPARE(reg->ItemsGrid()->rowCount(), 2);
            QVERIFY(reg->LocateItem(1, 2));
            reg->SetItemAction(true);
            // offered on the vacation items (the tool bar lays the button out on its next pass)
            QAction* merge = nullptr;
            QTRY_VERIFY((merge = apptest::ReachAction(reg, QStringLiteral("acMergeItems"))) != nullptr);
            merge->trigger();
            QCOMPARE(reg->ItemsGrid()->rowCount(), 1);
            QVariantMap p = k;
            p.insert("o", a);
            p.remove("w");
            QCOMPARE(apptest::Scalar(d, "select merged_p_id from reg_nakaz_txt_p where" + kOfInstitution +
                                            " and dic_gr_nakaz_id = 2 and reg_nakaz_id = :o and reg_nakaz_txt_p_id = 2", p).toInt(), 1);
            const QString merged = apptest::Scalar(d, "select txt_punkt from reg_nakaz_txt_p where" + kOfInstitution +
                                                          " and dic_gr_nakaz_id = 2 and reg_nakaz_id = :o and reg_nakaz_txt_p_id = 1", p)
                                       .toString();
            QVERIFY2(merged.contains(QStringLiteral("20.03.2025")) && merged.contains(QStringLiteral("30.03.2025")), qPrintable(merged));

            // Item 1.2 of order B deleted, its attestation kept without the link (the default No).
            QVERIFY(reg->LocateGroup(1));
            QVERIFY(reg->LocateOrder(b));
            // no merging of items on an order of another group, though its first row stands where
            // the vacation item stood
            QCOMPARE(reg->ItemsGrid()->currentRow(), 0);
            QVERIFY(!reg->findChild<QAction*>(QStringLiteral("acMergeItems"))->isVisible());
            QVERIFY(!apptest::ReachAction(reg, QStringLiteral("acMergeItems")));
            QVERIFY(reg->LocateItem(1, 2));
            reg->SetItemAction(true);
            m_program->ClearMessages();
            apptest::ReachAction(reg, QStringLiteral("DeleteOrderButtonZ"))->trigger();
            QVERIFY(!m_program->Messages().isEmpty());
            QVERIFY(m_program->Messages().last().text.startsWith(QStringLiteral("Вилучення пункту наказу №")));
            QCOMPARE(reg->ItemsGrid()->rowCount(), 2);
            QCOMPARE(attestLink(attest), QStringLiteral("1.1"));
            QCOMPARE(attestLink(attest + 1), QStringLiteral("-"));
            QCOMPARE(attestLink(attest + 2), QStringLiteral("1.2"));

            // The whole order with its records.
            reg->SetItemAction(false);
            m_program->SetAnswerer([](const MessageRequest& r) {
                return r.text.startsWith(QStringLiteral("Вилучення наказу №")) ? int(mrYes) : ModalResultOf(r.defaultButton);
            });
            apptest::ReachAction(reg, QStringLiteral("DeleteOrderButtonZ"))->trigger();
            m_program->SetAnswerer({});
            QVERIFY(!reg->LocateOrder(b));
        });
        QCOMPARE(attestLink(attest), QStringLiteral("gone"));
        QCOMPARE(attestLink(attest + 1), QStringLiteral("-"));
        QCOMPARE(attestLink(attest + 2), QStringLiteral("gone"));
        QVariantMap p = k;
        p.remove("w");
        p.insert("o", b);
        QCOMPARE(apptest::Scalar(d, "select count(*) from reg_nakaz_txt_p where" + kOfInstitution + " and dic_gr_nakaz_id = 1 and "
                                    "reg_nakaz_id = :o", p).toInt(), 0);
        // No record of the eight tables keeps a link to the deleted order.
        for (const orders::TOrderLinkSet& set : orders::OrderLinkSets())
            QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from %1 where").arg(set.table.table) + kOfInstitution +
                                            QStringLiteral(" and dic_gr_nakaz_id%1 = 1 and reg_nakaz_id%1 = :o").arg(set.suffix), p)
                         .toInt(),
                     0);
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
    }
    // A vacation order: an item of "Щорічна основна відпустка" opens the vacation editor for the
    // picked worker with the order's number, and the stored vacation carries the item's link (the
    // item's text names its days); an item of "Відкликання з щорічної відпустки" shows the
    // worker's vacations for picking one and stores the recall from it with its own link.
    void vacationItems() {
        db::Database& d = database();
        QVariantMap p = orderParams();
        const int id = storeNewOrder(p, 2, QDate(2033, 2, 20));
        const auto linked = [&](const QString& columns) {
            return apptest::Rows(d, "select " + columns + " from reg_kadr_vidp where" + kOfInstitution +
                                        " and reg_kadr_pd_id = :w and dic_gr_nakaz_id = 2 and reg_nakaz_id = :o order by reg_kadr_vidp_id",
                                 [&] {
                                     QVariantMap q = apptest::WorkerKeyParams(W);
                                     q["o"] = id;
                                     return q;
                                 }());
        };
        const auto kind = [](int type, int kindId) { return apptest::ChooseOrderItemKind(2, type, kindId); };
        const auto worker = apptest::PickWorker(W);
        int granted = 0;
        withOrder(2, id, [&](orders::TOrderForm* reg) {
            QString number;
            QVERIFY(WithWindows([reg] { reg->Command(QStringLiteral("NewItemButtonZ"))->trigger(); },
                                {kind(1, 1), worker, [&](QWidget* w) {
                                     auto* ed = qobject_cast<vacations::TVacationForm*>(w);
                                     QVERIFY(ed);
                                     number = ed->OrderNumberEdit()->text();
                                     apptest::PlanVacation(ed, 3, QDate(2033, 3, 1));
                                     QVERIFY2(ed->Save(), qPrintable(m_program->Errors().join('\n')));
                                     granted = ed->SavedId();
                                 }}));
            QVERIFY(granted > 0);
            QVERIFY(number.startsWith(QString::number(id) + QLatin1Char('-'))); // with the group's abbreviation
            QCOMPARE(reg->ItemsGrid()->rowCount(), 1);
            QList<QVariantList> rows = linked("reg_kadr_vidp_id, nakaz_nom, vidp_date_from, reg_nakaz_txt_id, reg_nakaz_txt_p_id");
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows[0][0].toInt(), granted);
            QCOMPARE(rows[0][1].toString(), number);
            QCOMPARE(rows[0][2].toDate(), QDate(2033, 3, 1));
            const TOrderItemKey first{{W.Institution, 2, id}, rows[0][3].toInt(), rows[0][4].toInt()};
            QVERIFY(text(d, first).contains(QStringLiteral("01.03.2033")));
            // the recall: the worker's vacations shown for picking, the new one picked
            bool picked = false;
            QVERIFY(WithWindows([reg] { reg->Command(QStringLiteral("NewItemButtonZ"))->trigger(); },
                                {kind(2, 1), worker,
                                 [&](QWidget* w) {
                                     auto* form = w->findChild<vacations::TVacationsForm*>();
                                     QVERIFY(form);
                                     QCOMPARE(form->Mode(), vacations::TVacationsMode::Picking);
                                     QVERIFY(form->SelectAction()->isVisible());
                                     QVERIFY(form->ShownIds().size() > 1);
                                     QVERIFY(form->Locate(granted));
                                     form->SelectAction()->trigger();
                                     picked = true;
                                 },
                                 [&](QWidget* w) {
                                     auto* ed = qobject_cast<vacations::TVacationForm*>(w);
                                     QVERIFY(ed);
                                     QCOMPARE(ed->RecallFromEdit()->date(), QDate(2033, 3, 1));
                                     ed->RecallFromEdit()->setDate(QDate(2033, 3, 3));
                                     QVERIFY2(ed->Save(), qPrintable(m_program->Errors().join('\n')));
                                 }}));
            QVERIFY(picked);
            rows = linked("reg_kadr_vidp_id, otziv_date_from, reg_nakaz_txt_id, reg_nakaz_txt_p_id");
            QCOMPARE(rows.size(), 2);
            QCOMPARE(rows[1][1].toDate(), QDate(2033, 3, 3));
            QVERIFY(TOrderItemKey({{W.Institution, 2, id}, rows[1][2].toInt(), rows[1][3].toInt()}) != first);
        });
    }
    // The register keeps between openings the ticks that steer new items and the filter, the bars
    // it shows ("Вид"), the height of the groups and the width of the left panel.
    void registerViewKeptBetweenOpenings() {
        const QStringList checks{QStringLiteral("EditItemCheck"), QStringLiteral("RepeatItemCheck"),
                                 QStringLiteral("MultiWorkersCheck"), QStringLiteral("NewItemsCheck"),
                                 QStringLiteral("CheckBoxAuto")};
        const auto splitter = [](orders::TOrderForm* reg, const char* name) {
            auto* s = reg->findChild<QSplitter*>(QString::fromLatin1(name));
            return s;
        };
        QList<int> groupsHeight, leftWidth;
        withRegister([&](orders::TOrderForm* reg) {
            QVERIFY(reg->findChild<QCheckBox*>(QStringLiteral("CheckBoxAuto"))->isChecked());
            for (const QString& name : checks)
                reg->findChild<QCheckBox*>(name)->setChecked(name != QLatin1String("CheckBoxAuto"));
            QAction* panel = apptest::ReachCommand(reg, {QStringLiteral("Вид"), QStringLiteral("Панель інструментів")});
            QAction* filter = apptest::ReachCommand(reg, {QStringLiteral("Вид"), QStringLiteral("Фільтрація записів")});
            QVERIFY(panel && filter);
            QVERIFY(panel->isChecked() && filter->isChecked());
            panel->trigger();
            filter->trigger();
            QVERIFY(!reg->findChild<QToolBar*>(QStringLiteral("ToolBar"))->isVisible());
            QVERIFY(!reg->findChild<QWidget*>(QStringLiteral("BottomPanel"))->isVisible());
            for (const auto& [name, kept] : {std::pair{"LeftPanel", &groupsHeight}, std::pair{"ClientSplitter", &leftWidth}}) {
                QSplitter* s = splitter(reg, name);
                QVERIFY(s);
                QList<int> sizes = s->sizes();
                QCOMPARE(sizes.size(), 2);
                const int total = sizes[0] + sizes[1];
                QVERIFY(total > 100);
                // three fifths of the whole to the first part, unlike the designed share
                const int first = total * 3 / 5;
                QVERIFY(qAbs(sizes[0] - first) > 10);
                s->setSizes({first, total - first});
                *kept = s->sizes();
                QVERIFY(qAbs(kept->at(0) - first) <= 2);
            }
        });
        withRegister([&](orders::TOrderForm* reg) {
            for (const QString& name : checks)
                QVERIFY2(reg->findChild<QCheckBox*>(name)->isChecked() == (name != QLatin1String("CheckBoxAuto")), qPrintable(name));
            QAction* panel = apptest::ReachCommand(reg, {QStringLiteral("Вид"), QStringLiteral("Панель інструментів")});
            QAction* filter = apptest::ReachCommand(reg, {QStringLiteral("Вид"), QStringLiteral("Фільтрація записів")});
            QVERIFY(panel && filter);
            QVERIFY(!panel->isChecked() && !filter->isChecked());
            QVERIFY(!reg->findChild<QToolBar*>(QStringLiteral("ToolBar"))->isVisible());
            QVERIFY(!reg->findChild<QWidget*>(QStringLiteral("BottomPanel"))->isVisible());
            QVERIFY(qAbs(splitter(reg, "LeftPanel")->sizes().value(0) - groupsHeight.value(0)) <= 2);
            QVERIFY(qAbs(splitter(reg, "ClientSplitter")->sizes().value(0) - leftWidth.value(0)) <= 2);
            // back to the designed view for the tests after this one
            for (const QString& name : checks)
                reg->findChild<QCheckBox*>(name)->setChecked(name == QLatin1String("CheckBoxAuto"));
            panel->trigger();
            filter->trigger();
            QVERIFY(reg->findChild<QWidget*>(QStringLiteral("BottomPanel"))->isVisible());
        });
        withRegister([&](orders::TOrderForm* reg) {
            QVERIFY(reg->findChild<QCheckBox*>(QStringLiteral("CheckBoxAuto"))->isChecked());
            QVERIFY(!reg->findChild<QCheckBox*>(QStringLiteral("RepeatItemCheck"))->isChecked());
            QVERIFY(reg->findChild<QToolBar*>(QStringLiteral("ToolBar"))->isVisible());
        });
    }

    // A dismissal order: an item of "Звільнення за власним бажанням" (its kind names "Посада" with
    // stan_zapisi=2) opens the dismissal dialog for the picked worker with one post, the order's
    // number shown; the post left carries the item's link and the item's text names the date.
    void dismissalItem() {
        db::Database& d = database();
        QVariantMap p = orderParams();
        const QVariantMap inst{{"r", p["r"]}, {"g", p["g"]}, {"t", p["t"]}, {"u", p["u"]}};
        // a working worker with one post not left (the dismissal goes without the post picker)
        const int worker = apptest::Scalar(d, "select min(pd.reg_kadr_pd_id) from reg_kadr_pd pd where pd.dic_oblast_id = :r "
                                                  "and pd.gruppa = :g and pd.territoriy = :t and pd.nom_ustan = :u"
                                                  " and pd.dic_stan_zapisi_id = 0 and pd.reg_kadr_pd_id <> :w and (select count(*) "
                                                  "from reg_kadr_rabota r where r.dic_oblast_id = pd.dic_oblast_id and r.gruppa = "
                                                  "pd.gruppa and r.territoriy = pd.territoriy and r.nom_ustan = pd.nom_ustan and "
                                                  "r.reg_kadr_pd_id = pd.reg_kadr_pd_id and r.stan_zapisi <> '2') = 1",
                                              [&] { QVariantMap q = inst; q["w"] = W.Worker; return q; }())
                               .toInt();
        QVERIFY(worker > 0);
        const int id = storeNewOrder(p, 1, QDate(2033, 5, 4));
        QString shownNumber;
        withOrder(1, id, [&](orders::TOrderForm* reg) {
            QVERIFY(WithWindows([reg] { reg->Command(QStringLiteral("NewItemButtonZ"))->trigger(); },
                                {apptest::ChooseOrderItemKind(1, 3, 3), apptest::PickWorker({W.Institution, worker}),
                                 [&](QWidget* w) {
                                     auto* dialog = qobject_cast<personnel::TFormZviln_Dek*>(w);
                                     QVERIFY(dialog);
                                     shownNumber = dialog->findChild<QLineEdit*>(QStringLiteral("Edit__REG_KADR_RABOTA__NAKAZ_NOM0"))->text();
                                     QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("OrderButton"))->isVisible());
                                     // the item's kind, not to be changed here
                                     QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("Edit__REG_KADR_RABOTA__DIC_TIP_DOGOV_ID0"))->text(),
                                              QStringLiteral("Звільнення за власним бажанням"));
                                     QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("Button__REG_KADR_RABOTA__DIC_TIP_DOGOV_ID0"))
                                                  ->isEnabled());
                                     dialog->findChild<TDateEdit*>(QStringLiteral("DateEdit__REG_KADR_RABOTA__PRIYIOM_DATE_OFF"))
                                         ->setDate(QDate(2033, 5, 5));
                                     QVERIFY(dialog->Save());
                                     dialog->accept();
                                 }}));
            QCOMPARE(reg->ItemsGrid()->rowCount(), 1);
        });
        QVERIFY(shownNumber.startsWith(QString::number(id)));
        QVariantMap k = inst;
        k["w"] = worker;
        k["o"] = id;
        const auto rows = apptest::Rows(d, "select stan_zapisi, priyiom_date_off, nakaz_nom0, reg_nakaz_txt_id0, reg_nakaz_txt_p_id0, "
                                           "dic_gr_pitan_id0, dic_tip_dogov_id0 "
                                           "from reg_kadr_rabota where" + kOfInstitution +
                                           " and reg_kadr_pd_id = :w and dic_gr_nakaz_id0 = 1 and reg_nakaz_id0 = :o", k);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][0].toString().trimmed(), QStringLiteral("2"));
        QCOMPARE(rows[0][1].toDate(), QDate(2033, 5, 5));
        QCOMPARE(rows[0][2].toString(), shownNumber);
        QCOMPARE(rows[0][5].toInt(), 3);
        QCOMPARE(rows[0][6].toInt(), 3);
        const QString itemText = text(d, {{W.Institution, 1, id}, rows[0][3].toInt(), rows[0][4].toInt()});
        QVERIFY2(itemText.contains(QStringLiteral(", 05.05.2033 за власним бажанням")), qPrintable(itemText));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
    }

    // The record editors of the kinds an item of the personnel orders brings about, from the
    // register's new item: the kind, the worker, then the kind's record editor, whose record is
    // stored linked to the item (the pay end on the withdrawal link of the row picked in the pay
    // window; the transfer on the new post's hiring link and the old post's dismissal link).
    void itemRecordEditors_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("Атестація") << 7 << 1 << "REG_KADR_ATTEST" << "";
        QTest::newRow("Прізвище") << 4 << 1 << "REG_KADR_PRIZV" << "";
        QTest::newRow("Оплата") << 6 << 1 << "REG_KADR_OPL" << "";
        QTest::newRow("ЗняттяОплати") << 10 << 1 << "REG_KADR_OPL" << "0";
        QTest::newRow("Кваліфікація") << 8 << 1 << "REG_KADR_KVAL" << "";
        QTest::newRow("Відрядження") << 8 << 2 << "REG_KADR_NEPRAC" << "";
        QTest::newRow("Переведення") << 2 << 1 << "REG_KADR_RABOTA" << "0";
    }
    void itemRecordEditors() {
        QFETCH(int, type);
        QFETCH(int, kind);
        QFETCH(QString, table);
        QFETCH(QString, suffix);
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        db::Database& d = database();
        QVariantMap p = orderParams();
        const QVariantMap inst{{"r", p["r"]}, {"g", p["g"]}, {"t", p["t"]}, {"u", p["u"]}};
        const int id = storeNewOrder(p, 1, QDate(2033, 6, 1));
        // values a user would choose, taken from the demo's own records
        const auto sample = [&](const QString& columns, const QString& from) {
            const auto rows = apptest::Rows(d, "select first 1 " + columns + " from " + from, {});
            return rows.isEmpty() ? QVariantList() : rows.first();
        };
        const auto setValues = [](TTableEditForm* e, const QVariantMap& values) {
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                e->DataSet().setValue(it.key(), it.value());
            e->Binding().load();
        };
        bool editorShown = false;
        QString shownNumber;
        const auto editor = [&](QWidget* w) {
            editorShown = true;
            if (tag == QStringLiteral("Переведення")) {
                auto* dialog = qobject_cast<personnel::TTransferPostForm*>(w);
                QVERIFY(dialog);
                shownNumber = dialog->findChild<QLineEdit*>(QStringLiteral("NAKAZ_NOM"))->text();
                dialog->findChild<TDateEdit*>(QStringLiteral("DiscardDateEditSrc"))->setDate(QDate(2033, 6, 4));
                dialog->findChild<TDateEdit*>(QStringLiteral("PRIYIOM_DATE_ON"))->setDate(QDate(2033, 6, 5));
                QVERIFY2(dialog->Save(), qPrintable(m_program->Errors().join('\n')));
                dialog->accept();
            } else if (tag == QStringLiteral("Прізвище")) {
                auto* ed = qobject_cast<personnel::TFormReg_Kadr_PrizvEd*>(w);
                QVERIFY(ed);
                shownNumber = ed->OrderNumber()->text();
                QCOMPARE(ed->OrderButton()->text(), QStringLiteral("Перегляд"));
                ed->Previous()->setText(QStringLiteral("Кам'янська"));
                QVERIFY2(ed->Save(), qPrintable(m_program->Errors().join('\n')));
            } else if (tag == QStringLiteral("ЗняттяОплати")) {
                // the pay window for picking the row to end; its editor then takes the item
                auto* pay = qobject_cast<cardtabs::TFormReg_Kadr_Opl*>(w);
                QVERIFY(pay);
                QVERIFY(pay->Action(QStringLiteral("SelectZ"))->isVisible());
                QVERIFY(pay->d_s().locate(QStringList{QStringLiteral("REG_KADR_OPL_ID")}, QVariantList{m_payRow}));
                QVERIFY(apptest::WithWindows([pay] { pay->Action(QStringLiteral("SelectZ"))->trigger(); }, {[&](QWidget* e) {
                    auto* ed = qobject_cast<TTableEditForm*>(e);
                    QVERIFY(ed);
                    shownNumber = ed->DataSet().asString(QStringLiteral("NAKAZ_NOM0"));
                    setValues(ed, {{"OPL_TO", QDate(2033, 6, 30)}});
                    QVERIFY2(ed->Save(), qPrintable(m_program->Errors().join('\n')));
                }}));
            } else {
                auto* ed = qobject_cast<TTableEditForm*>(w);
                QVERIFY2(ed, w->metaObject()->className());
                QCOMPARE(ed->DataSet().state(), db::DataSetState::Insert);
                shownNumber = ed->DataSet().asString(tag == QStringLiteral("Атестація") ? QStringLiteral("ATTEST_NAKAZ_NOM")
                                                                                          : QStringLiteral("NAKAZ_NOM"));
                QVariantMap values;
                if (tag == QStringLiteral("Атестація")) {
                    const QVariantList v = sample("dic_kateg_id, dic_spec_id, nazva_spec, dic_a_organ_id", "reg_kadr_attest where dic_kateg_id is not null and dic_spec_id is not null");
                    values = {{"DIC_KATEG_ID", v.value(0)}, {"DIC_SPEC_ID", v.value(1)}, {"NAZVA_SPEC", v.value(2)},
                              {"DIC_A_ORGAN_ID", v.value(3)}, {"ATTEST_DATE", QDate(2033, 5, 30)},
                              {"TERMIN_DATE_TO", QDate(2038, 5, 30)}};
                } else if (tag == QStringLiteral("Оплата")) {
                    const QVariantList v = sample("dic_opl_id", "dic_opl where dic_opl_id not in (select dic_opl_id from reg_kadr_opl "
                                                                "where opl_to is null and reg_kadr_pd_id = " + QString::number(W.Worker) + ")");
                    values = {{"DIC_OPL_ID", v.value(0)}, {"PROCENT", 10}, {"SUMMA", 650}, {"OPL_FROM", QDate(2033, 6, 1)}};
                } else if (tag == QStringLiteral("Кваліфікація")) {
                    // a speciality and a kind of training of one kind of medical staff
                    const QVariantList v = sample("s.dic_spec_id, s.nazva, v.dic_vid_pidg_id",
                                                  "dic_spec s join dic_vid_pidg v on v.dic_med_prac_id = s.dic_med_prac_id "
                                                  "where s.dic_med_prac_id in (1, 2) and s.dic_spec_id > 0 and v.dic_vid_pidg_id > 0");
                    values = {{"DIC_SPEC_ID", v.value(0)}, {"NAZVA_SPEC", v.value(1)}, {"DIC_VID_PIDG_ID", v.value(2)},
                              {"PROHOD_DATE_FROM", QDate(2033, 9, 1)}, {"PROHOD_DATE_TO", QDate(2033, 9, 28)}};
                } else {
                    values = {{"DIC_VIDSUTNIST_ID", 11}, {"LOCALITY", QStringLiteral("Кам'янець-Подільський")},
                              {"NEPRAC_DATE_FROM", QDate(2033, 6, 10)}, {"NEPRAC_DATE_TO", QDate(2033, 6, 12)}};
                }
                setValues(ed, values);
                QVERIFY2(ed->Save(), qPrintable(m_program->Errors().join('\n')));
            }
        };
        QList<std::function<void(QWidget*)>> windows{apptest::ChooseOrderItemKind(1, type, kind), apptest::PickWorker(W)};
        if (tag == QStringLiteral("Переведення")) // the post to transfer from
            windows << [](QWidget* w) {
                auto* pick = qobject_cast<QInputDialog*>(w);
                QVERIFY(pick);
                pick->accept();
            };
        windows << editor;
        // the surname is kept in the card
        m_program->SetAnswerer([](const MessageRequest& m) {
            return m.text.contains(QStringLiteral("паспортній")) ? int(mrNo) : ModalResultOf(m.defaultButton);
        });
        withOrder(1, id, [&](orders::TOrderForm* reg) {
            const bool all = WithWindows([reg] { reg->Command(QStringLiteral("NewItemButtonZ"))->trigger(); }, windows);
            QStringList said;
            for (const auto& m : m_program->Messages())
                said << m.text;
            QVERIFY2(all, qPrintable(said.join('\n')));
            QCOMPARE(reg->ItemsGrid()->rowCount(), 1);
        });
        m_program->SetAnswerer({});
        QVERIFY(editorShown);
        QVERIFY2(shownNumber.startsWith(QString::number(id)), qPrintable(shownNumber));
        QVariantMap k = inst;
        k["w"] = W.Worker;
        k["o"] = id;
        const auto item = apptest::Rows(d, "select reg_nakaz_txt_id, reg_nakaz_txt_p_id, txt_punkt from reg_nakaz_txt_p where" +
                                               kOfInstitution + " and dic_gr_nakaz_id = 1 and reg_nakaz_id = :o", p);
        QCOMPARE(item.size(), 1);
        QVERIFY2(!item[0][2].toString().trimmed().isEmpty(), "the item's text names the worker");
        const auto linked = [&](const QString& sfx) {
            return apptest::Rows(d, "select reg_nakaz_txt_id" + sfx + ", reg_nakaz_txt_p_id" + sfx + ", " +
                                        (table == QLatin1String("REG_KADR_OPL") ? QStringLiteral("reg_kadr_opl_id") : QStringLiteral("1")) +
                                        " from " + table + " where" + kOfInstitution + " and reg_kadr_pd_id = :w and dic_gr_nakaz_id" + sfx +
                                        " = 1 and reg_nakaz_id" + sfx + " = :o", k);
        };
        QList<QVariantList> rows = linked(suffix);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][0].toInt(), item[0][0].toInt());
        QCOMPARE(rows[0][1].toInt(), item[0][1].toInt());
        if (tag == QStringLiteral("Оплата"))
            m_payRow = rows[0][2].toInt();
        if (tag == QStringLiteral("ЗняттяОплати"))
            QCOMPARE(rows[0][2].toInt(), m_payRow);
        if (tag == QStringLiteral("Переведення"))
            QCOMPARE(linked(QString()).size(), 1); // the new post, hired by the same item
    }

    // The post editor's dismissal of a second post: "Звільнити з посади" of the posts window, the date typed, then
    // the order button makes an item of "Звільнення за власним бажанням" in an order picked from
    // the register; stored with the post, the item's text names the dismissal date typed.
    void postEditorDismissalItem() {
        db::Database& d = database();
        // a working worker with a second post beside the main one (the post dismissed), other than W
        const auto found = apptest::Rows(d, "select first 1 r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, "
                                            "r.reg_kadr_rabota_id from reg_kadr_rabota r join "
                                            "reg_kadr_pd pd on (pd.dic_oblast_id = r.dic_oblast_id and pd.gruppa = r.gruppa and "
                                            "pd.territoriy = r.territoriy and pd.nom_ustan = r.nom_ustan and pd.reg_kadr_pd_id = "
                                            "r.reg_kadr_pd_id) where pd.dic_stan_zapisi_id = 0 and r.reg_kadr_pd_id <> :w and "
                                            "r.stan_zapisi = '1' and coalesce(r.noviy, '') <> 'так' and r.reg_nakaz_id0 is null "
                                            "order by 5 desc, 6",
                                         {{"w", W.Worker}});
        QCOMPARE(found.size(), 1);
        const TWorkerKey who = apptest::WorkerKeyOf(found[0]);
        const int at = found[0][5].toInt();
        const QVariantMap inst = apptest::InstitutionKeyParams(who.Institution);
        QVariantMap k = inst;
        k["w"] = who.Worker;
        QVariantMap p = inst;
        const int id = storeNewOrder(p, 1, QDate(2033, 6, 6));
        withPostsOf(who, at, [&](personnel::TPostsForm* form) {
            QVERIFY(form->Action("SpeedButton146Z")->isEnabled());
            QVERIFY2(apptest::WithNextWindow([&] { form->Action("SpeedButton146Z")->trigger(); }, [&](QWidget* w) {
                auto* ed = qobject_cast<personnel::TFormPost*>(w);
                QVERIFY2(ed, w->metaObject()->className());
                apptest::Find<TDateEdit>(ed, "PRIYIOM_DATE_OFF")->setDate(QDate(2033, 6, 7));
                auto* button = apptest::Find<QPushButton>(ed, "OrderButton0");
                QCOMPARE(button->text(), QStringLiteral("Створити"));
                QVERIFY(itemMadeThrough(button, id, 3, 3));
                QVERIFY(ed->OrderItem(QStringLiteral("0")).Loaded());
                QTest::mouseClick(apptest::Find<QPushButton>(ed, "bOk"), Qt::LeftButton);
                QVERIFY2(!ed->isVisible(), qPrintable(m_program->Errors().join('\n')));
            }), qPrintable(m_program->Errors().join('\n')));
        });
        k["o"] = id;
        const auto rows = apptest::Rows(d, "select priyiom_date_off, reg_nakaz_txt_id0, reg_nakaz_txt_p_id0 from reg_kadr_rabota where" +
                                               kOfInstitution + " and reg_kadr_pd_id = :w and dic_gr_nakaz_id0 = 1 and reg_nakaz_id0 = :o",
                                           k);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][0].toDate(), QDate(2033, 6, 7));
        const QString itemText = text(d, {{who.Institution, 1, id}, rows[0][1].toInt(), rows[0][2].toInt()});
        QVERIFY2(itemText.contains(QStringLiteral(", 07.06.2033 за власним бажанням")), qPrintable(itemText));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
    }
};

VC_TEST_MAIN(TstOrdersE2E)
#include "tst_orders_e2e.moc"

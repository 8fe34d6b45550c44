// The order links of the work history through the program's start-up on the demo database, from
// the length-of-service report's "Трудова книжка" of a worker: the book's "Перегляд наказу" shows
// the order item of an entry in the item editor; an entry's "Створити" picks an order in the
// register and makes an item that cancelling the editor deletes again and saving keeps with its
// text; the surname list's "Перегляд наказу" shows the order point in the paragraph window,
// whose ending is edited there (its sign, a worker's name from the picker "Персонал") and
// stored with the item's text. From the card (the personnel register's "Змінити"), "Перегляд"
// beside the hiring order shows the item of the work-book entry of that order.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "app/tests/support/CommandReach.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/PersonnelRegister.h"
#include "app/tests/support/OrderPickers.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StoredOrders.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/state/RegisterState.h"
#include "orders/ui/OrderEditors.h"
#include "orders/ui/OrderForm.h"
#include "orders/ui/OrderPointForm.h"
#include "personnel/card/ui/CardEditor.h"
#include "personnel/register/ui/FormReg_Kadr_PD.h"
#include "personnel/workhistory/ui/ReportExperiencies.h"
#include "personnel/workhistory/ui/WorkBookEditors.h"
#include "personnel/workhistory/ui/WorkHistoryTabs.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QCheckBox>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstOrderLinksE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
    TWorkerKey W;
    QString surname;
    int order = 0; // an unsigned order of the personnel orders of W's institution

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    QVariantMap params() const { return apptest::WorkerKeyParams(W); }
    // The institution's values alone (the statements refuse a value they do not name).
    QVariantMap institution() const {
        QVariantMap p = params();
        p.remove("w");
        return p;
    }
    int itemsOfOrder() {
        QVariantMap p = institution();
        p.insert("o", order);
        return apptest::Scalar(database(), "select count(*) from reg_nakaz_txt_p where dic_oblast_id = :r and gruppa = :g and "
                                           "territoriy = :t and nom_ustan = :u and dic_gr_nakaz_id = 1 and reg_nakaz_id = :o", p)
            .toInt();
    }

    // The work history of W opened from the length-of-service report; `inHistory` runs while it
    // is shown.
    void withHistory(const std::function<void(TFormWorkHistory*)>& inHistory) {
        apptest::WithWorkHistoryFromReport(
            *m_program, [&](const TWorkerKey& worker) { return worker == W; }, "the worker is listed",
            [&](TFormWorkHistory* history, const TWorkerKey&) { inHistory(history); });
    }

private slots:
    void initTestCase() {
        QVERIFY(StartProgram());
        // A worker the report lists with a work-book entry linked to an order item that exists.
        const auto candidates = apptest::Rows(
            database(),
            "select distinct t.dic_oblast_id, t.gruppa, t.territoriy, t.nom_ustan, t.reg_kadr_pd_id from reg_kadr_trud t join "
            "reg_nakaz_txt_p p on (p.dic_oblast_id = t.dic_oblast_id and p.gruppa = t.gruppa and p.territoriy = t.territoriy and "
            "p.nom_ustan = t.nom_ustan and p.dic_gr_nakaz_id = t.dic_gr_nakaz_id and p.reg_nakaz_id = t.reg_nakaz_id and "
            "p.reg_nakaz_txt_id = t.reg_nakaz_txt_id and p.reg_nakaz_txt_p_id = t.reg_nakaz_txt_p_id)");
        QList<TWorkerKey> keys;
        for (const QVariantList& c : candidates)
            keys << apptest::WorkerKeyOf(c);
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("ExperienciesReportAction"), [&](QWidget* window) {
            auto* w = qobject_cast<TReportExperienciesForm*>(window);
            QVERIFY(w);
            w->ExecuteButtonClick();
            for (const TExperienceReportRow& r : w->model()->rows())
                if (r.worker && keys.contains(*r.worker) && W.Worker == 0)
                    W = *r.worker;
        }));
        QVERIFY2(W.Worker > 0, "a listed worker with a work-book entry of an order");
        surname = apptest::Scalar(database(), "select prizvische from reg_kadr_pd where dic_oblast_id = :r and gruppa = :g and "
                                              "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w", params())
                      .toString();
        QVariantMap p = institution();
        order = apptest::StoreNewOrder(database(), p, 1, QDate(2025, 3, 3));
    }

    void workBookOrders() {
        const QVariantList entry =
            apptest::Rows(database(),
                          "select first 1 t.reg_kadr_trud_id, p.txt_punkt from reg_kadr_trud t join reg_nakaz_txt_p p on "
                          "(p.dic_oblast_id = t.dic_oblast_id and p.gruppa = t.gruppa and p.territoriy = t.territoriy and "
                          "p.nom_ustan = t.nom_ustan and p.dic_gr_nakaz_id = t.dic_gr_nakaz_id and p.reg_nakaz_id = "
                          "t.reg_nakaz_id and p.reg_nakaz_txt_id = t.reg_nakaz_txt_id and p.reg_nakaz_txt_p_id = "
                          "t.reg_nakaz_txt_p_id) where t.dic_oblast_id = :r and t.gruppa = :g and t.territoriy = :t and "
                          "t.nom_ustan = :u and t.reg_kadr_pd_id = :w order by 1",
                          params())
                .first();
        const QString entries = QStringLiteral("select count(*) from reg_kadr_trud where dic_oblast_id = :r and gruppa = :g and "
                                               "territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w");
        const int entriesBefore = apptest::Scalar(database(), entries, params()).toInt();
        withHistory([&](TFormWorkHistory* history) {
            history->Pages()->setCurrentIndex(0);
            TFormReg_Kadr_Trud* book = history->BookTab();
            QTRY_VERIFY(book->d_s().isOpen());
            QVERIFY(book->d_s().locate({QStringLiteral("REG_KADR_TRUD_ID")}, {entry[0]}));
            // "Перегляд наказу" of the entry: its item in the item editor
            QString why;
            QAction* view = apptest::ReachAction(book, QStringLiteral("Button6Z"), &why);
            QVERIFY2(view, qPrintable(why));
            QVERIFY(apptest::WithNextWindow([view] { view->trigger(); }, [&](QWidget* w) {
                auto* editor = qobject_cast<orders::TOrderItemForm*>(w);
                QVERIFY(editor);
                QCOMPARE(editor->findChild<QPlainTextEdit*>(QStringLiteral("TextMemo"))->toPlainText(), entry[1].toString());
            }));

            // "Створити" in a new entry, the order chosen in the register and the kind picked;
            // cancelling the editor deletes the item, saving keeps it with its text
            for (const bool save : {false, true}) {
                const int itemsBefore = itemsOfOrder();
                bool made = false;
                test::OnShown<TFormReg_Kadr_TrudEd>([&](TFormReg_Kadr_TrudEd* ed) {
                    QCOMPARE(ed->OrderViewButton()->text(), QStringLiteral("Створити"));
                    made = apptest::WithWindows([ed] { ed->OrderViewButton()->click(); },
                                       {[&](QWidget* r) {
                                            auto* reg = qobject_cast<orders::TOrderForm*>(r);
                                            QVERIFY(reg);
                                            QVERIFY(reg->LocateGroup(1));
                                            reg->LoadOrders();
                                            QVERIFY(reg->LocateOrder(order));
                                            reg->SetItemAction(false);
                                            reg->SelectCommand();
                                        },
                                        apptest::ChooseOrderItemKind(1, 1, 1)});
                    QCOMPARE(itemsOfOrder(), itemsBefore + 1);
                    QCOMPARE(ed->OrderViewButton()->text(), QStringLiteral("Перегляд"));
                    QCOMPARE(ed->OrderNumber()->text(), ed->MadeOrderItem().Number());
                    QVERIFY(!ed->OrderKindEdit()->text().isEmpty());
                    if (save) {
                        ed->DateFrom()->setDate(QDate(2025, 3, 3));
                        ed->ApplyTemplate();
                        ed->SetTickedKinds({});
                        ed->Save();
                    }
                    if (ed->isVisible())
                        ed->reject();
                });
                book->NewRecord();
                test::OnShown<TFormReg_Kadr_TrudEd>({});
                QVERIFY(made);
                QCOMPARE(itemsOfOrder(), itemsBefore + (save ? 1 : 0));
            }
        });
        QCOMPARE(apptest::Scalar(database(), entries, params()).toInt(), entriesBefore + 1);
        QVariantMap p = params();
        p.insert("o", order);
        const auto made = apptest::Rows(database(),
                                        "select p.txt_punkt from reg_kadr_trud t join reg_nakaz_txt_p p on (p.dic_oblast_id = "
                                        "t.dic_oblast_id and p.gruppa = t.gruppa and p.territoriy = t.territoriy and p.nom_ustan = "
                                        "t.nom_ustan and p.dic_gr_nakaz_id = t.dic_gr_nakaz_id and p.reg_nakaz_id = t.reg_nakaz_id "
                                        "and p.reg_nakaz_txt_id = t.reg_nakaz_txt_id and p.reg_nakaz_txt_p_id = t.reg_nakaz_txt_p_id) "
                                        "where t.dic_oblast_id = :r and t.gruppa = :g and t.territoriy = :t and t.nom_ustan = :u and "
                                        "t.reg_kadr_pd_id = :w and t.dic_gr_nakaz_id = 1 and t.reg_nakaz_id = :o",
                                        p);
        QCOMPARE(made.size(), 1);
        QVERIFY2(!made.first()[0].toString().isEmpty() && !made.first()[0].toString().contains(QLatin1Char('[')),
                 qPrintable(made.first()[0].toString()));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
    }

    // The card's "Перегляд" beside the hiring order: the item of the work-book entry with the
    // order number and date the card shows, in the item editor; beside a dismissal order that
    // no entry links, the warning and nothing else.
    void cardHiringOrderShown() {
        const QVariantList entry =
            apptest::Rows(database(),
                          "select first 1 t.nakaz_nom, t.nakaz_date, p.txt_punkt from reg_kadr_trud t join reg_nakaz_txt_p p on "
                          "(p.dic_oblast_id = t.dic_oblast_id and p.gruppa = t.gruppa and p.territoriy = t.territoriy and "
                          "p.nom_ustan = t.nom_ustan and p.dic_gr_nakaz_id = t.dic_gr_nakaz_id and p.reg_nakaz_id = "
                          "t.reg_nakaz_id and p.reg_nakaz_txt_id = t.reg_nakaz_txt_id and p.reg_nakaz_txt_p_id = "
                          "t.reg_nakaz_txt_p_id) where t.dic_oblast_id = :r and t.gruppa = :g and t.territoriy = :t and "
                          "t.nom_ustan = :u and t.reg_kadr_pd_id = :w and t.nakaz_nom is not null and t.nakaz_date is not null "
                          "order by t.reg_kadr_trud_id",
                          params())
                .first();
        QVariantMap p = params();
        p.insert("n", entry[0]);
        p.insert("d", entry[1]);
        apptest::Exec(database(), "update reg_kadr_pd set prin_nakaz_nom = :n, prin_nakaz_data = :d, zviln_nakaz_nom = 'немає-1', "
                                  "zviln_nakaz_data = '2025-01-02' where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                  "and nom_ustan = :u and reg_kadr_pd_id = :w",
                      p);
        bool shown = false;
        QVERIFY(apptest::WithCardFromRegister(*m_program, W, [&](TFormReg_Kadr_PDEd* card) {
            auto* hiring = card->findChild<QPushButton*>(QStringLiteral("Button__REG_KADR_RABOTA__NAKAZ_NOM"));
            QVERIFY(hiring);
            QVERIFY(apptest::WithNextWindow([hiring] { hiring->click(); }, [&](QWidget* e) {
                auto* editor = qobject_cast<orders::TOrderItemForm*>(e);
                QVERIFY(editor);
                QCOMPARE(editor->findChild<QPlainTextEdit*>(QStringLiteral("TextMemo"))->toPlainText(), entry[2].toString());
                shown = true;
            }));
            m_program->ClearMessages();
            card->findChild<QPushButton*>(QStringLiteral("Button15"))->click();
            QCOMPARE(m_program->Messages().size(), 1);
            QCOMPARE(m_program->Messages().first().text, QStringLiteral("Наказ відсутній в реєстрі наказів!"));
        }));
        QVERIFY(shown);
    }

    void surnameOrderPointEdited() {
        // A surname change of W recorded by the item made above.
        QVariantMap p = institution();
        p.insert("o", order);
        const auto item = apptest::Rows(database(),
                                        "select first 1 reg_nakaz_txt_id, reg_nakaz_txt_p_id from reg_nakaz_txt_p where dic_oblast_id = "
                                        ":r and gruppa = :g and territoriy = :t and nom_ustan = :u and dic_gr_nakaz_id = 1 and "
                                        "reg_nakaz_id = :o order by 1, 2",
                                        p);
        QCOMPARE(item.size(), 1);
        p.insert("w", W.Worker);
        p.insert("pa", item.first()[0]);
        p.insert("it", item.first()[1]);
        p.insert("id", apptest::Scalar(database(), "select coalesce(max(reg_kadr_prizv_id), 0) + 1 from reg_kadr_prizv where "
                                                   "dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and "
                                                   "reg_kadr_pd_id = :w", params()));
        apptest::Exec(database(), "insert into reg_kadr_prizv (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                  "reg_kadr_prizv_id, prizv, nakaz_nom, nakaz_date, dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id, "
                                  "reg_nakaz_txt_p_id) values (:r, :g, :t, :u, :w, :id, 'Дем''яненко', :o, '2025-03-03', 1, :o, "
                                  ":pa, :it)", p);
        bool edited = false;
        withHistory([&](TFormWorkHistory* history) {
            history->Pages()->setCurrentIndex(1);
            TFormReg_Kadr_Prizv* list = history->SurnameTab();
            QTRY_VERIFY(list->d_s().isOpen());
            QVERIFY(list->d_s().locate({QStringLiteral("REG_KADR_PRIZV_ID")}, {p["id"]}));
            QString why;
            QAction* view = apptest::ReachAction(list, QStringLiteral("Button5Z"), &why);
            QVERIFY2(view, qPrintable(why));
            QVERIFY(apptest::WithWindows([view] { view->trigger(); }, {[&](QWidget* w) {
                auto* point = qobject_cast<orders::TFormNakaz_Kadr_Punkt*>(w);
                QVERIFY(point);
                QVERIFY(!point->EditMode());
                QTest::mouseClick(point->findChild<QPushButton*>(QStringLiteral("EditModeButton")), Qt::LeftButton);
                QVERIFY(point->EditMode());
                point->findChild<QComboBox*>(QStringLiteral("SignBox"))->setCurrentText(QStringLiteral("."));
                point->EndingMemo()->setPlainText(QStringLiteral("Ознайомити "));
                // a worker from "Персонал": his full name appended
                QVERIFY(apptest::WithWindows([point] { point->findChild<QPushButton*>(QStringLiteral("WorkerButton"))->click(); },
                                    {[&](QWidget* s) {
                                        auto* picker = qobject_cast<orders::TFormPersonnelSelect*>(s);
                                        QVERIFY(picker);
                                        picker->findChild<QLineEdit*>(QStringLiteral("LastNameEdit"))->setText(surname);
                                        QVERIFY(picker->LocateWorker(W.Worker));
                                        QVERIFY(picker->Choose());
                                    }}));
                QTest::mouseClick(point->findChild<QPushButton*>(QStringLiteral("PhraseAddButton")), Qt::LeftButton);
                QVERIFY(point->EndingMemo()->toPlainText().startsWith(QStringLiteral("Ознайомити ") + surname));
                QTest::mouseClick(point->findChild<QPushButton*>(QStringLiteral("bOk")), Qt::LeftButton);
                edited = !point->isVisible();
            }}));
        });
        QVERIFY2(edited, qPrintable(m_program->Errors().join('\n')));
        p.remove("w");
        p.remove("id");
        const auto stored = apptest::Rows(database(),
                                          "select txt_end, txt_punkt from reg_nakaz_txt_p where dic_oblast_id = :r and gruppa = :g and "
                                          "territoriy = :t and nom_ustan = :u and dic_gr_nakaz_id = 1 and reg_nakaz_id = :o and "
                                          "reg_nakaz_txt_id = :pa and reg_nakaz_txt_p_id = :it",
                                          p);
        QCOMPARE(stored.size(), 1);
        const QString ending = stored.first()[0].toString();
        QVERIFY2(ending.startsWith(QStringLiteral(". Ознайомити ") + surname), qPrintable(ending));
        QVERIFY2(stored.first()[1].toString().endsWith(ending), qPrintable(stored.first()[1].toString()));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
    }

    // The paragraph window of the same surname change: an application date that is no date
    // ("31.04.2025") is refused on "Зберегти" with a message, the window and the text kept, the
    // item's application date unchanged.
    void pointNoticeDateNotADateRefused() {
        QVariantMap p = params();
        p.insert("o", order);
        const int id = apptest::Scalar(database(), "select max(reg_kadr_prizv_id) from reg_kadr_prizv where dic_oblast_id = :r and "
                                                   "gruppa = :g and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w and "
                                                   "reg_nakaz_id = :o", p)
                           .toInt();
        QVERIFY2(id > 0, "the surname change of surnameOrderPointEdited");
        const auto noticeDates = [&] {
            QVariantMap q = institution();
            q.insert("o", order);
            return apptest::Rows(database(),
                                 "select zayava_date from reg_nakaz_txt_p where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                 "and nom_ustan = :u and dic_gr_nakaz_id = 1 and reg_nakaz_id = :o order by reg_nakaz_txt_id, "
                                 "reg_nakaz_txt_p_id",
                                 q);
        };
        const auto before = noticeDates();
        m_program->ClearMessages();
        bool refused = false;
        withHistory([&](TFormWorkHistory* history) {
            history->Pages()->setCurrentIndex(1);
            TFormReg_Kadr_Prizv* list = history->SurnameTab();
            QTRY_VERIFY(list->d_s().isOpen());
            QVERIFY(list->d_s().locate({QStringLiteral("REG_KADR_PRIZV_ID")}, {id}));
            QAction* view = apptest::ReachAction(list, QStringLiteral("Button5Z"));
            QVERIFY(view);
            QVERIFY(apptest::WithWindows([view] { view->trigger(); }, {[&](QWidget* w) {
                auto* point = qobject_cast<orders::TFormNakaz_Kadr_Punkt*>(w);
                QVERIFY(point);
                QTest::mouseClick(point->findChild<QPushButton*>(QStringLiteral("EditModeButton")), Qt::LeftButton);
                point->findChild<QCheckBox*>(QStringLiteral("ReasonStdCheck"))->setChecked(true);
                auto* date = point->findChild<TDateEdit*>(QStringLiteral("NoticeDateEdit"));
                date->setText(QStringLiteral("31.04.2025"));
                QTest::mouseClick(point->findChild<QPushButton*>(QStringLiteral("bOk")), Qt::LeftButton);
                QCOMPARE(m_program->Errors(), QStringList{QStringLiteral("Некоректна дата")});
                QVERIFY(point->isVisible());
                QCOMPARE(date->text(), QStringLiteral("31.04.2025"));
                refused = true;
            }}));
        });
        QVERIFY(refused);
        QCOMPARE(noticeDates(), before);
    }
};

VC_TEST_MAIN(TstOrderLinksE2E)
#include "tst_orderlinks_e2e.moc"

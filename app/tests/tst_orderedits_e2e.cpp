// Orders edited as a personnel officer edits them in the register "Накази" of the main menu, on
// the demo database, while another workstation works on the same orders: the head of an order
// ("Редагувати номер і дату наказу", F4) and an item's text in the item editor. A save that would
// write over the other workstation's change, or over an order it deleted, is refused with a
// message and the window keeps what was typed; a change of another field stays. The number of
// an order is a whole number (with the group's abbreviation as the order shows it); the number
// shown is kept when only the note is edited, whatever the abbreviation.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/CommandReach.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/state/RegisterState.h"
#include "orders/ui/OrderEditors.h"
#include "orders/ui/OrderForm.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace vc;

class TstOrderEditsE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
    TInstitutionKey m_inst;
    int m_nextOrder = 7001;

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    const QString kOrder = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u "
                                          "and dic_gr_nakaz_id = :gr and reg_nakaz_id = :o");
    QVariantMap orderParams(int group, int order) const {
        return {{"r", m_inst.Region}, {"g", m_inst.Group}, {"t", m_inst.Territory}, {"u", m_inst.Institution},
                {"gr", group}, {"o", order}};
    }
    // An order of the group with one item, as an earlier session stored it.
    int storeOrder(int group, int number, const QString& note, const QString& itemText = QStringLiteral("Пункт наказу.")) {
        const int order = m_nextOrder++;
        const QVariantMap key = orderParams(group, order);
        QVariantMap p = key;
        p.insert("n", number);
        p.insert("note", note);
        db::Database& d = database();
        apptest::Exec(d,
                      "insert into reg_nakaz (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, "
                      "nakaz_date, primitka, pidpis, number) values (:r, :g, :t, :u, :gr, :o, date '2025-03-03', :note, '0', :n)",
                      p);
        p = key;
        apptest::Exec(d,
                      "insert into reg_nakaz_txt (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, "
                      "reg_nakaz_txt_id, dic_gr_pitan_id) values (:r, :g, :t, :u, :gr, :o, 1, 1)",
                      p);
        p.insert("txt", itemText);
        apptest::Exec(d,
                      "insert into reg_nakaz_txt_p (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, dic_gr_pitan_id, "
                      "dic_tip_dogov_id, reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id, txt_punkt) values (:r, :g, :t, :u, :gr, "
                      "1, 1, :o, 1, 1, :txt)",
                      p);
        return order;
    }
    QVariantList orderRow(int group, int order) {
        const auto rows = apptest::Rows(database(), "select nakaz_date, primitka, number from reg_nakaz" + kOrder,
                                        orderParams(group, order));
        return rows.isEmpty() ? QVariantList() : rows.first();
    }
    int ordersOfGroup(int group) {
        QVariantMap p = orderParams(group, 0);
        p.remove("o");
        return apptest::Scalar(database(),
                               "select count(*) from reg_nakaz where dic_oblast_id = :r and gruppa = :g and territoriy = :t and "
                               "nom_ustan = :u and dic_gr_nakaz_id = :gr",
                               p)
            .toInt();
    }
    // The register of the main menu on the order; `inWindow` runs in the window F4 opens on it
    // (the head editor, or the item editor when `items`).
    void onOrder(int group, int order, bool items, const std::function<void(QWidget*)>& inWindow) {
        bool ran = false;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N88z"), [&](QWidget* w) {
            auto* reg = qobject_cast<orders::TOrderForm*>(w);
            QVERIFY(reg);
            QVERIFY(reg->LocateGroup(group));
            QVERIFY(reg->LocateOrder(order));
            if (items)
                QVERIFY(reg->LocateItem(1, 1));
            // the user's click into the list F4 then acts on
            (items ? reg->ItemsGrid() : reg->OrdersGrid())->setFocus();
            reg->SetItemAction(items);
            QVERIFY(apptest::WithNextWindow([&] { apptest::PressKey(reg, Qt::Key_F4); }, [&](QWidget* opened) {
                ran = true;
                inWindow(opened);
            }));
        }), qPrintable(m_program->LastFailure()));
        QVERIFY(ran);
    }

    // "OK" of the head editor `ed` pressed: refused, one error that `isTheRefusal` accepts and the
    // editor still open; taken, no error and the editor closed.
    void pressOk(QWidget* ed, bool refused, const std::function<bool(const QString& error)>& isTheRefusal) {
        QTest::mouseClick(apptest::Find<QPushButton>(ed, "bOk"), Qt::LeftButton);
        if (refused) {
            QCOMPARE(m_program->Errors().size(), 1);
            QVERIFY2(isTheRefusal(m_program->Errors().first()), qPrintable(m_program->Errors().first()));
            QVERIFY(ed->isVisible());
        } else {
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
            QVERIFY(!ed->isVisible());
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(StartProgram());
        // the institution the register lists
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N88z"), [&](QWidget* w) {
            auto* reg = qobject_cast<orders::TOrderForm*>(w);
            QVERIFY(reg);
            m_inst = reg->Institution();
        }));
        QVERIFY(!m_inst.IsEmpty());
    }
    void init() { m_program->ClearMessages(); }

    // The note edited in the head editor while another workstation changed the same order.
    void headEditedWhileAnotherWorkstationSaves_data() {
        QTest::addColumn<QString>("elsewhere");   // what the other workstation ran on the order
        QTest::addColumn<bool>("refused");        // this save is refused, the other's change stays
        QTest::newRow("note changed") << QStringLiteral("update reg_nakaz set primitka = 'Змінено в кадровому відділі'") << true;
        QTest::newRow("order deleted") << QStringLiteral("delete from reg_nakaz") << true;
        QTest::newRow("date changed") << QStringLiteral("update reg_nakaz set nakaz_date = date '2025-03-05'") << false;
    }
    void headEditedWhileAnotherWorkstationSaves() {
        QFETCH(QString, elsewhere);
        QFETCH(bool, refused);
        const QString typed = QStringLiteral("Про відпустку Мар'яни Ґудзь (Кам'янець-Подільський)");
        const int order = storeOrder(1, 41, QStringLiteral("Про особовий склад"));
        const QVariantList before = orderRow(1, order);
        const int orders = ordersOfGroup(1);
        onOrder(1, order, false, [&](QWidget* w) {
            auto* ed = qobject_cast<orders::TFormReg_NakazEd*>(w);
            QVERIFY(ed);
            auto* note = apptest::Find<QLineEdit>(ed, "NoteEdit");
            note->setText(typed);
            apptest::ExecElsewhere(database(), elsewhere + kOrder, orderParams(1, order));
            QTest::mouseClick(apptest::Find<QPushButton>(ed, "bOk"), Qt::LeftButton);
            if (refused) {
                QCOMPARE(m_program->Errors().size(), 1);
                QVERIFY2(m_program->Errors().first().contains(QStringLiteral("іншим користувачем")) ||
                             m_program->Errors().first().contains(QStringLiteral("інший користувач")),
                         qPrintable(m_program->Errors().first()));
                // the order as the user knows it, never its table and key columns
                for (const char* name : {"REG_NAKAZ", "DIC_GR_NAKAZ_ID", "NOM_USTAN"})
                    QVERIFY2(!m_program->Errors().first().contains(QLatin1String(name)), qPrintable(m_program->Errors().first()));
                if (elsewhere.startsWith(QStringLiteral("update")))
                    QVERIFY2(m_program->Errors().first().contains(QStringLiteral("наказу №41")), qPrintable(m_program->Errors().first()));
                // the window stays with what was typed
                QVERIFY(ed->isVisible());
                QCOMPARE(note->text(), typed);
                // a second try is refused the same way, it makes no other order
                QTest::mouseClick(apptest::Find<QPushButton>(ed, "bOk"), Qt::LeftButton);
                QVERIFY(ed->isVisible());
                QCOMPARE(m_program->Errors().size(), 2);
            } else {
                QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
                QVERIFY(!ed->isVisible());
            }
        });
        const QVariantList after = orderRow(1, order);
        if (elsewhere.startsWith(QStringLiteral("delete"))) {
            QVERIFY(after.isEmpty());
            QCOMPARE(ordersOfGroup(1), orders - 1);
        } else if (refused) {
            QCOMPARE(after.value(1).toString(), QStringLiteral("Змінено в кадровому відділі"));
            QCOMPARE(ordersOfGroup(1), orders);
        } else {
            // the other workstation's date stays, this one's note is stored as typed
            QCOMPARE(after.value(0).toDate(), QDate(2025, 3, 5));
            QCOMPARE(after.value(1).toString(), typed);
            QCOMPARE(after.value(2).toInt(), before.value(2).toInt());
            QCOMPARE(ordersOfGroup(1), orders);
        }
    }

    // The number field of the head editor: what is stored as the order's number, or refused
    // with a message that keeps the window open. The group's abbreviation is "/од", which
    // brings its own separator: the order shows "15/од".
    void headNumberTyped_data() {
        QTest::addColumn<QString>("typed");  // empty: the number as shown, only the note edited
        QTest::addColumn<int>("stored");     // 0: refused
        QTest::newRow("shown, note edited") << QString() << 15;
        QTest::newRow("whole number") << QStringLiteral("12") << 12;
        QTest::newRow("with the abbreviation") << QStringLiteral("12/од") << 12;
        QTest::newRow("spaces around") << QStringLiteral(" 27 ") << 27;
        QTest::newRow("letter after") << QStringLiteral("12а") << 0;
        QTest::newRow("another abbreviation") << QStringLiteral("12-к") << 0;
        QTest::newRow("no number") << QStringLiteral("б/н") << 0;
    }
    void headNumberTyped() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        apptest::Exec(database(), "update dic_gr_nakaz set skor = '/од' where dic_gr_nakaz_id = 3");
        const int order = storeOrder(3, 15, QStringLiteral("Про основну діяльність"));
        onOrder(3, order, false, [&](QWidget* w) {
            auto* ed = qobject_cast<orders::TFormReg_NakazEd*>(w);
            QVERIFY(ed);
            auto* number = apptest::Find<QLineEdit>(ed, "NumberEdit");
            QCOMPARE(number->text(), QStringLiteral("15/од"));
            apptest::Find<QLineEdit>(ed, "NoteEdit")->setText(QStringLiteral("Про роботу в Кам'янці"));
            if (!typed.isNull())
                number->setText(typed);
            pressOk(ed, stored == 0, [](const QString& error) { return error.contains(QStringLiteral("15/од")); });
            if (stored == 0)
                QCOMPARE(number->text(), typed);
        });
        const QVariantList row = orderRow(3, order);
        QCOMPARE(row.value(2).toInt(), stored == 0 ? 15 : stored);
        QCOMPARE(row.value(1).toString(),
                 stored == 0 ? QStringLiteral("Про основну діяльність") : QStringLiteral("Про роботу в Кам'янці"));
    }

    // The date typed in the head editor: a date is stored, text that is no date is refused with
    // a message and kept in the field, the order keeping its date.
    void headDateTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("stored"); // invalid: refused
        QTest::newRow("day outside the month") << QStringLiteral("31.02.2025") << QDate();
        QTest::newRow("month 13") << QStringLiteral("12.13.2025") << QDate();
        QTest::newRow("leap day of a common year") << QStringLiteral("29.02.2025") << QDate();
        QTest::newRow("leap day") << QStringLiteral("29.02.2024") << QDate(2024, 2, 29);
        QTest::newRow("last day") << QStringLiteral("31.03.2025") << QDate(2025, 3, 31);
    }
    void headDateTyped() {
        QFETCH(QString, typed);
        QFETCH(QDate, stored);
        const int order = storeOrder(1, 43, QStringLiteral("Про особовий склад"));
        onOrder(1, order, false, [&](QWidget* w) {
            auto* ed = qobject_cast<orders::TFormReg_NakazEd*>(w);
            QVERIFY(ed);
            auto* date = apptest::Find<TDateEdit>(ed, "DateEdit");
            date->setText(typed);
            // the refusal names the field as the window shows it
            pressOk(ed, !stored.isValid(),
                    [](const QString& error) { return error.startsWith(QStringLiteral("Некоректна дата \"Дата наказу\"")); });
            if (!stored.isValid())
                QCOMPARE(date->text(), typed);
        });
        QCOMPARE(orderRow(1, order).value(0).toDate(), stored.isValid() ? stored : QDate(2025, 3, 3));
    }

    // The date emptied in the head editor: refused with a message, the window open, the order
    // keeping its date (an order without a date was stored).
    void headDateEmptied() {
        const int order = storeOrder(1, 44, QStringLiteral("Про особовий склад"));
        onOrder(1, order, false, [&](QWidget* w) {
            auto* ed = qobject_cast<orders::TFormReg_NakazEd*>(w);
            QVERIFY(ed);
            apptest::Find<TDateEdit>(ed, "DateEdit")->setText(QString());
            QTest::mouseClick(apptest::Find<QPushButton>(ed, "bOk"), Qt::LeftButton);
            QCOMPARE(m_program->Errors(), QStringList{QStringLiteral("Не заповнена дата наказу. Наказ не збережено.")});
            QVERIFY(ed->isVisible());
        });
        QCOMPARE(orderRow(1, order).value(0).toDate(), QDate(2025, 3, 3));
    }

    // The item editor (F4 on an item): another workstation changed the item's text meanwhile.
    void itemTextEditedWhileAnotherWorkstationSaves() {
        const int order = storeOrder(1, 42, QStringLiteral("Про особовий склад"), QStringLiteral("Прийняти Ґудзь Мар'яну."));
        const QString typed = QStringLiteral("Прийняти Ґудзь Мар'яну Іванівну на посаду медичної сестри.");
        const QString theirs = QStringLiteral("Прийняти Ґудзь Мар'яну Ігорівну.");
        QVariantMap p = orderParams(1, order);
        p.insert("txt", theirs);
        onOrder(1, order, true, [&](QWidget* w) {
            auto* ed = qobject_cast<orders::TOrderItemForm*>(w);
            QVERIFY(ed);
            auto* memo = apptest::Find<QPlainTextEdit>(ed, "TextMemo");
            QCOMPARE(memo->toPlainText(), QStringLiteral("Прийняти Ґудзь Мар'яну."));
            memo->setPlainText(typed);
            apptest::ExecElsewhere(database(), "update reg_nakaz_txt_p set txt_punkt = :txt" + kOrder, p);
            QTest::mouseClick(apptest::Find<QPushButton>(ed, "bOk"), Qt::LeftButton);
            QCOMPARE(m_program->Errors().size(), 1);
            QVERIFY2(m_program->Errors().first().contains(QStringLiteral("інший користувач")), qPrintable(m_program->Errors().first()));
            QVERIFY(ed->isVisible());
            QCOMPARE(memo->toPlainText(), typed);
            m_program->SetAnswerer([](const MessageRequest&) { return int(mrNo); });
        });
        m_program->SetAnswerer({});
        QCOMPARE(apptest::Scalar(database(), "select txt_punkt from reg_nakaz_txt_p" + kOrder, orderParams(1, order)).toString(),
                 theirs);

        // Unchanged by anyone else, the typed text is stored as typed.
        m_program->ClearMessages();
        onOrder(1, order, true, [&](QWidget* w) {
            auto* ed = qobject_cast<orders::TOrderItemForm*>(w);
            QVERIFY(ed);
            auto* memo = apptest::Find<QPlainTextEdit>(ed, "TextMemo");
            QCOMPARE(memo->toPlainText(), theirs);
            memo->setPlainText(typed);
            QTest::mouseClick(apptest::Find<QPushButton>(ed, "bOk"), Qt::LeftButton);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
            QVERIFY(!ed->isVisible());
        });
        QCOMPARE(apptest::Scalar(database(), "select txt_punkt from reg_nakaz_txt_p" + kOrder, orderParams(1, order)).toString(),
                 typed);
    }
};

VC_TEST_MAIN(TstOrderEditsE2E)
#include "tst_orderedits_e2e.moc"

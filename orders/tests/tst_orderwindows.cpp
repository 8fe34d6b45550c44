// The order windows over a small institution: the order head editor refuses to sign an empty
// order; the item text editor steps through the items, stores every changed text in one go
// (without a trailing line break) and asks before changes are dropped; text inserted at the
// caret gets a space only after a letter; the worker's orders window lists the items of the
// worker and nothing (without an error) for a worker without any; the register deletes an item
// (the later items move up with their links) and an order with or without its records, after
// questions whose default keeps the records.
#include "core/tests/support/TestMain.h"
#include "OrdersFixture.h"

#include "core/state/RegisterState.h"
#include "orders/LinkedOrderItem.h"
#include "orders/Order.h"
#include "orders/ui/OrderEditors.h"
#include "orders/ui/OrderForm.h"
#include "orders/OrderText.h"
#include "core/files/IniFile.h"
#include "shell/settingsui/PrgTuningData.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QTextCursor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace vc;
using namespace vc::orders;

class TstOrderWindows : public QObject {
    Q_OBJECT
    test::OrdersFixture f;
    QList<MessageRequest> asked;
    int answer = mrOk;

    void answerWith(int a) {
        answer = a;
        asked.clear();
        SetMessageHandler([this](const MessageRequest& r) -> int {
            asked << r;
            return answer == mrNone ? ModalResultOf(r.defaultButton) : answer;
        });
    }

    // An order of group 1 with `n` items of hiring, item i linked from a post of worker 1.
    TOrder hiringOrder(int n, int firstPost) {
        TOrder o(*f.db, f.inst);
        if (!o.NewOrder(1))
            return o;
        o.SetOrderDate(QDate(2024, 3, 4));
        o.Save();
        for (int i = 0; i < n; ++i) {
            TOrderItem item(o);
            item.DicOrderItem().Load(1, 1, 1);
            item.SaveText(QStringLiteral("Пункт %1").arg(i + 1));
            f.link(QStringLiteral("REG_KADR_ATTEST"), QString(), 1, firstPost + i, item.Key());
        }
        return o;
    }

private slots:
    void initTestCase() {
        f.open();
        f.addTwoWorkers();
        RegisterState::instance().CurrentInstitution = f.inst;
    }

    void orderHeadSigning() {
        answerWith(mrOk);
        TOrder empty(*f.db, f.inst);
        QVERIFY(empty.NewOrder(3));
        empty.SetOrderDate(QDate(2024, 5, 1));
        QVERIFY(empty.Save());
        {
            TFormReg_NakazEd editor(empty);
            auto* sign = editor.findChild<QComboBox*>(QStringLiteral("SignBox"));
            editor.findChild<QLineEdit*>(QStringLiteral("NoteEdit"))->setText(QStringLiteral("Про Кам'янець-Подільський"));
            sign->setCurrentIndex(1);
            QVERIFY(!editor.Save());
            QCOMPARE(sign->currentIndex(), 0);
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked.first().text, QStringLiteral("Наказ, що ви редагуєте нічого не містить, тому підписати його неможливо"));
            QVERIFY(!empty.Signed());
            // Unsigned it is written: the note as typed.
            QVERIFY(editor.Save());
            QCOMPARE(empty.Note(), QStringLiteral("Про Кам'янець-Подільський"));
        }
        TOrder full = hiringOrder(1, 10);
        TFormReg_NakazEd editor(full);
        editor.findChild<QComboBox*>(QStringLiteral("SignBox"))->setCurrentIndex(1);
        editor.findChild<QLineEdit*>(QStringLiteral("NumberEdit"))->setText(QStringLiteral("77-к"));
        editor.findChild<TDateEdit*>(QStringLiteral("DateEdit"))->setDate(QDate(2024, 3, 6));
        QVERIFY(editor.Save());
        QVERIFY(full.Save());
        QCOMPARE(f.dump("select number, nakaz_date, pidpis from reg_nakaz where dic_gr_nakaz_id = 1 and reg_nakaz_id = :o",
                        {{"o", full.Order()}}),
                 QStringList{"77|2024-03-06|1"});
    }

    void insertAtCaret_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("result");
        QTest::newRow("at the start") << "кінець" << 0 << "Хкінець";
        QTest::newRow("after a letter") << "слово" << 5 << "слово Х";
        QTest::newRow("after a space") << "слово " << 6 << "слово Х";
        QTest::newRow("after a line break") << "рядок\n" << 6 << "рядок\nХ";
        QTest::newRow("after a tab") << "а\t" << 2 << "а\tХ";
    }
    void insertAtCaret() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, result);
        QPlainTextEdit memo(text);
        QTextCursor c = memo.textCursor();
        c.setPosition(caret);
        memo.setTextCursor(c);
        TOrderItemForm::InsertAtCaret(QStringLiteral("Х"), &memo);
        QCOMPARE(memo.toPlainText(), result);
    }

    void itemTextsStepAndStore() {
        TOrder o = hiringOrder(3, 20);
        TOrderItem item(o);
        QVERIFY(item.Load(1, 2));
        answerWith(mrNone);
        {
            TOrderItemForm editor(item);
            auto* text = editor.findChild<QPlainTextEdit*>(QStringLiteral("TextMemo"));
            auto* basis = editor.findChild<QPlainTextEdit*>(QStringLiteral("BasisMemo"));
            auto* next = editor.findChild<QPushButton*>(QStringLiteral("NextButton"));
            QCOMPARE(editor.CurrentItem(), 2);
            QCOMPARE(text->toPlainText(), QStringLiteral("Пункт 2"));
            text->setPlainText(QStringLiteral("Кам'янській Мар'яні\n"));
            basis->setPlainText(QStringLiteral("Заява від 01.03.2024"));
            next->click();
            QCOMPARE(editor.CurrentItem(), 3);
            QVERIFY(!next->isEnabled());
            QVERIFY(!editor.findChild<QPushButton*>(QStringLiteral("LastButton"))->isEnabled());
            editor.findChild<QPushButton*>(QStringLiteral("ResetTextButton"))->click();
            editor.findChild<QPushButton*>(QStringLiteral("FirstButton"))->click();
            QCOMPARE(editor.CurrentItem(), 1);
            // Closing asks; Cancel keeps the window and the texts, nothing is stored yet.
            answerWith(mrCancel);
            editor.show();
            editor.reject();
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked.first().text, QStringLiteral("Текст наказу був змінений. Зберегти зміни?"));
            QVERIFY(editor.isVisible());
            QCOMPARE(f.scalar("select txt_punkt from reg_nakaz_txt_p where reg_nakaz_id = :o and dic_gr_nakaz_id = 1 and "
                              "reg_nakaz_txt_p_id = 2",
                              {{"o", o.Order()}})
                         .toString(),
                     QStringLiteral("Пункт 2"));
            answerWith(mrYes);
            editor.reject();
            QVERIFY(!editor.isVisible());
        }
        QCOMPARE(f.dump("select reg_nakaz_txt_p_id, coalesce(txt_punkt, ''), coalesce(txt_pidstava, '') from reg_nakaz_txt_p "
                        "where reg_nakaz_id = :o and dic_gr_nakaz_id = 1 order by 1",
                        {{"o", o.Order()}}),
                 (QStringList{"1|Пункт 1|", "2|Кам'янській Мар'яні|Заява від 01.03.2024", "3||"}));
        // No drops the changes without asking again.
        TOrderItemForm editor(item);
        editor.findChild<QPlainTextEdit*>(QStringLiteral("TextMemo"))->setPlainText(QStringLiteral("інше"));
        answerWith(mrNo);
        editor.show();
        editor.reject();
        QVERIFY(!editor.isVisible());
        QCOMPARE(f.scalar("select txt_punkt from reg_nakaz_txt_p where reg_nakaz_id = :o and dic_gr_nakaz_id = 1 and "
                          "reg_nakaz_txt_p_id = 2",
                          {{"o", o.Order()}})
                     .toString(),
                 QStringLiteral("Кам'янській Мар'яні"));
    }

    // The worker strip: the item's worker in the box, each phrase of the phrase box, the numbered
    // personal application advancing the number, "Додати" at the caret of the item text, and
    // "Дата" with the application date.
    void workerStripPhrases() {
        f.addPost(1, 61, QStringLiteral("лікар-терапевт"), QStringLiteral("терапевтичне відділення"), 1.0, QDate(2024, 2, 1));
        TOrder o = hiringOrder(1, 60);
        TOrderItem item(o);
        QVERIFY(item.Load(1, 1));
        QCOMPARE(item.Workers(), QList<int>{1});
        const QString fio = f.scalar("select fio from reg_kadr_pd where reg_kadr_pd_id = 1").toString();
        QVERIFY(fio.contains(QStringLiteral("Мар'яна")));
        TOrderItemForm editor(item);
        QCOMPARE(editor.WorkerBox()->count(), 1);
        QCOMPARE(editor.WorkerBox()->currentText(), fio);
        editor.ApplicationDate()->setDate(QDate(2024, 3, 1));
        const QStringList expected{fio,
                                   QStringLiteral("Кам'янська Мар'яна Іванівна"),
                                   QStringLiteral("лікар-терапевт терапевтичне відділення"),
                                   QStringLiteral("лікар-терапевт"),
                                   QStringLiteral("Особиста заява ") + fio + QStringLiteral(" від 01.03.2024р."),
                                   QStringLiteral("Особисті заяви ") + fio,
                                   QStringLiteral("з наказом ознайомлена"),
                                   QStringLiteral("з наказом ознайомлена ") + fio};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(editor.WorkerPhrase(i), expected[i]);
        editor.WithNumberBox()->setChecked(true);
        QCOMPARE(editor.WorkerPhrase(4), QStringLiteral("1. Особиста заява ") + fio + QStringLiteral(" від 01.03.2024р.\r\n"));
        QCOMPARE(editor.WorkerPhrase(4), QStringLiteral("2. Особиста заява ") + fio + QStringLiteral(" від 01.03.2024р.\r\n"));
        // "Додати" and "Дата" at the caret of the item text (entered last)
        editor.TextMemo()->setPlainText(QStringLiteral("Прийняти"));
        editor.TextMemo()->moveCursor(QTextCursor::End);
        editor.PhraseBox()->setCurrentIndex(1);
        editor.AddWorkerPhrase();
        editor.InsertDate();
        QCOMPARE(editor.TextMemo()->toPlainText(), QStringLiteral("Прийняти Кам'янська Мар'яна Іванівна 01.03.2024р."));
        QVERIFY(!editor.WithNumberBox()->isEnabled()); // only with a personal application

        // The acting-duties sentence: the built-in text, then the settings' own, then with pay.
        editor.DutyBox()->setCurrentIndex(0);
        const QString builtIn = editor.DutySentence();
        QVERIFY2(builtIn.startsWith(QStringLiteral("На період відпустки Кам'янської Мар'яни Іванівни, виконання обов’язків ")), qPrintable(builtIn));
        QVERIFY2(builtIn.contains(QStringLiteral(" покласти на ")), qPrintable(builtIn));
        QVERIFY2(builtIn.endsWith(QStringLiteral("Кам'янську Мар'яну Іванівну, без змін посадового окладу.")), qPrintable(builtIn));
        {
            IniFile ini(settingsui::LayoutIniPath());
            ini.writeString(QStringLiteral("Nakaz"), QStringLiteral("ChargeMissing"),
                            QStringLiteral("На час хвороби [[FIO<GL>]] [доручити [PRIZVISCHE<DL>] [IMYA<DN>]]"));
        }
        editor.DutyBox()->setCurrentIndex(1);
        editor.WithPayBox()->setChecked(true);
        const QString own = editor.DutySentence();
        {
            IniFile ini(settingsui::LayoutIniPath());
            ini.writeString(QStringLiteral("Nakaz"), QStringLiteral("ChargeMissing"), QString());
        }
        QCOMPARE(own, QStringLiteral("На час хвороби Кам'янської Мар'яни Іванівни доручити Кам'янській Мар'яні") +
                          TOrderText::DefaultChargeTemplate(2));
    }

    void workerOrdersWindow() {
        answerWith(mrOk);
        TFormNakaz_Kadr none(*f.db, {f.inst, 2});
        QCOMPARE(none.Grid()->rowCount(), 0);
        QVERIFY(asked.isEmpty());
        TOrder o = hiringOrder(1, 30);
        TFormNakaz_Kadr one(*f.db, {f.inst, 1});
        QVERIFY(one.Grid()->rowCount() >= 1);
        bool found = false;
        for (const TWorkerOrderRow& r : one.Rows())
            found = found || r.Key.Order.Order == o.Order();
        QVERIFY(found);
    }

    // A title click orders the worker's items by that column (numbers as numbers; "№ наказа" by
    // the orders' own numbers), the second click the other way; the current item stays current.
    void workerOrdersSorted() {
        const TOrder first = hiringOrder(1, 70);
        const TOrder second = hiringOrder(2, 72);
        TFormNakaz_Kadr window(*f.db, {f.inst, 1});
        const int rows = window.Grid()->rowCount();
        QVERIFY(rows >= 3);
        const auto orders = [&] {
            QList<int> out;
            for (const TWorkerOrderRow& r : window.Rows())
                out << r.Number;
            return out;
        };
        window.SortBy(0);
        QList<int> ascending = orders();
        QVERIFY(std::is_sorted(ascending.begin(), ascending.end()));
        QCOMPARE(window.Grid()->item(0, 0)->text(), QString::number(ascending.first()));
        window.Grid()->selectRow(rows - 1);
        const TOrderItemKey current = window.Rows().last().Key;
        window.SortBy(0);
        QList<int> descending = orders();
        QVERIFY(std::is_sorted(descending.rbegin(), descending.rend()));
        QCOMPARE(descending.first(), ascending.last());
        QVERIFY(window.Rows().at(window.Grid()->currentRow()).Key == current);
        // the items of one order by their number
        window.SortBy(5);
        QList<int> items;
        for (const TWorkerOrderRow& r : window.Rows())
            if (r.Key.Order.Order == second.Order())
                items << r.Key.Item;
        QCOMPARE(items, (QList<int>{1, 2}));
        QVERIFY(first.Order() != second.Order());
    }

    void registerDeletions() {
        TOrder o = hiringOrder(3, 40);
        TOrderForm reg(*f.db);
        QVERIFY(reg.LocateGroup(1));
        QVERIFY(reg.LocateOrder(o.Order()));
        QCOMPARE(reg.ItemsGrid()->rowCount(), 3);
        // Item 1.2 deleted, its record kept (No, the default): item 3 becomes 2 with its record.
        QVERIFY(reg.LocateItem(1, 2));
        reg.SetItemAction(true);
        answerWith(mrNone);
        reg.Command(QStringLiteral("DeleteOrderButtonZ"))->trigger();
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().text.startsWith(QStringLiteral("Вилучення пункту наказу №")));
        QCOMPARE(f.linkOf(QStringLiteral("REG_KADR_ATTEST"), QString(), 1, 41), QStringLiteral("-"));
        QCOMPARE(f.linkOf(QStringLiteral("REG_KADR_ATTEST"), QString(), 1, 42), QStringLiteral("1.2"));
        QCOMPARE(reg.ItemsGrid()->rowCount(), 2);
        // Cancel changes nothing.
        const QStringList before = f.snapshot();
        answerWith(mrCancel);
        reg.Command(QStringLiteral("DeleteOrderButtonZ"))->trigger();
        QCOMPARE(f.snapshot(), before);
        // The whole order with its records (Yes).
        reg.SetItemAction(false);
        answerWith(mrYes);
        reg.Command(QStringLiteral("DeleteOrderButtonZ"))->trigger();
        QVERIFY(asked.first().text.startsWith(QStringLiteral("Вилучення наказу №")));
        QCOMPARE(f.scalar("select count(*) from reg_nakaz where dic_gr_nakaz_id = 1 and reg_nakaz_id = :o", {{"o", o.Order()}}).toInt(),
                 0);
        QCOMPARE(f.linkOf(QStringLiteral("REG_KADR_ATTEST"), QString(), 1, 40), QStringLiteral("gone"));
        QCOMPARE(f.linkOf(QStringLiteral("REG_KADR_ATTEST"), QString(), 1, 42), QStringLiteral("gone"));
        QCOMPARE(f.linkOf(QStringLiteral("REG_KADR_ATTEST"), QString(), 1, 41), QStringLiteral("-"));
        QVERIFY(!reg.LocateOrder(o.Order()));
    }

    // The register opens with the default dates of the settings window's "Накази" page; a value
    // that is no date leaves its field empty.
    void registerDefaultDates() {
        {
            IniFile ini(settingsui::LayoutIniPath());
            ini.writeString(QStringLiteral("Nakaz"), QStringLiteral("FromDate"), QStringLiteral("01.01.2024"));
            ini.writeString(QStringLiteral("Nakaz"), QStringLiteral("ToDate"), QStringLiteral("31.13.2024"));
        }
        TOrder old(*f.db, f.inst);
        QVERIFY(old.NewOrder(1));
        old.SetOrderDate(QDate(2023, 12, 29));
        QVERIFY(old.Save());
        TOrderForm reg(*f.db);
        {
            IniFile ini(settingsui::LayoutIniPath());
            ini.writeString(QStringLiteral("Nakaz"), QStringLiteral("FromDate"), QString());
            ini.writeString(QStringLiteral("Nakaz"), QStringLiteral("ToDate"), QString());
        }
        QCOMPARE(reg.findChild<TDateEdit*>(QStringLiteral("DateOrderEdit"))->date(), QDate(2024, 1, 1));
        QVERIFY(!reg.findChild<TDateEdit*>(QStringLiteral("DateOrderEdit2"))->date().isValid());
        QVERIFY(reg.LocateGroup(1));
        reg.ApplyFilters();
        QVERIFY(!reg.LocateOrder(old.Order())); // before the default range
    }

    void registerFiltersAreTexts() {
        TOrder o = hiringOrder(2, 50);
        TOrderForm reg(*f.db);
        QVERIFY(reg.LocateGroup(1));
        QVERIFY(reg.LocateOrder(o.Order()));
        auto* note = reg.findChild<QLineEdit*>(QStringLiteral("NoteEdit"));
        note->setText(QStringLiteral("Пункт 2"));
        QVERIFY(reg.LocateOrder(o.Order()));
        reg.LoadOrderItems();
        QCOMPARE(reg.ItemsGrid()->rowCount(), 1);
        note->setText(QStringLiteral("%' or 1=1 --"));
        reg.LoadOrderItems();
        QCOMPARE(reg.ItemsGrid()->rowCount(), 0);
        reg.ClearFilters();
        QVERIFY(reg.LocateOrder(o.Order()));
        QCOMPARE(reg.ItemsGrid()->rowCount(), 2);
        // A signed order takes no new item: told so, nothing opened.
        o.SetSigned(true);
        QVERIFY(o.Save());
        answerWith(mrOk);
        reg.ApplyFilters();
        QVERIFY(reg.LocateOrder(o.Order()));
        reg.Command(QStringLiteral("NewItemButtonZ"))->trigger();
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().text.contains(QStringLiteral("Змінити або додати до нього пункти неможливо.")), qPrintable(asked.first().text));
    }
};

VC_TEST_MAIN(TstOrderWindows)
#include "tst_orderwindows.moc"

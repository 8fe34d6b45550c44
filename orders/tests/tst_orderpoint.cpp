// The paragraph window and its worker picker over a small institution: the picker's filters
// match the beginning of a column without regard to case, bound (an apostrophe name found), with
// a typed "%" or "_" taken literally; personnel numbers sort as numbers and a title click sorts
// descending first; the ending's separating sign is split off and joined back as stored; the
// window stores the ending, basis and personal application and the item's text generated with
// the ending once; a signed order's item is not stored.
#include "core/tests/support/TestMain.h"
#include "OrdersFixture.h"

#include "core/db/Database.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/state/RegisterState.h"
#include "orders/LinkedOrderItem.h"
#include "orders/Order.h"
#include "orders/PersonnelSelect.h"
#include "orders/ui/OrderPointForm.h"
#include "orders/ui/OrderUtil.h"
#include "shell/widgets/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QScopeGuard>
#include <QTranslator>

using namespace vc;
using namespace vc::orders;

class TstOrderPoint : public QObject {
    Q_OBJECT
    test::OrdersFixture f;

    QList<int> found(const TPersonnelSelectFilter& filter, TPersonnelSort sort = TPersonnelSort::LastName, bool desc = false) {
        QList<int> ids;
        for (const TPersonnelSelectRow& r : LoadPersonnelForSelect(*f.db, f.inst, filter, sort, desc))
            ids << r.Worker;
        return ids;
    }

    // A new order of group 1 with one hiring item of worker 1 (linked from his post).
    TOrderItemKey hiringItem(bool sign) {
        TOrder o(*f.db, f.inst);
        if (!o.NewOrder(1))
            return {};
        o.SetOrderDate(QDate(2024, 9, 2));
        o.Save();
        TOrderItem item(o);
        item.DicOrderItem().Load(1, 1, 1);
        item.Save();
        f.linkPosts(item.Key(), QStringLiteral("reg_kadr_pd_id = 1 and reg_kadr_rabota_id = 1"));
        item.SaveText();
        if (sign) {
            o.Load(1, o.Order());
            o.SetSigned(true);
            o.Save();
        }
        return item.Key();
    }

private slots:
    void initTestCase() {
        f.open();
        f.addTwoWorkers();
        f.addWorker(3, QStringLiteral("Петрук"), QStringLiteral("Ольга"), QStringLiteral("Миколаївна"), true);
        f.addWorker(4, QStringLiteral("Бабій"), QStringLiteral("Ганна"), QStringLiteral("Олегівна"), true);
        for (const auto& [id, tab, born] : {std::tuple{1, "12", QDate(1980, 5, 1)}, std::tuple{2, "123", QDate(1975, 1, 9)},
                                            std::tuple{3, "1200", QDate(1990, 3, 3)}, std::tuple{4, "312", QDate(1985, 7, 7)}})
            f.exec("update reg_kadr_pd set tab_nom = :t, narodg_date = :b where reg_kadr_pd_id = :w",
                   {{"t", QString::fromLatin1(tab)}, {"b", born}, {"w", id}});
        f.addPost(1, 1, QStringLiteral("лікар-терапевт"), QStringLiteral("Терапевтичне відділення"), 1, QDate(2020, 1, 1));
        f.addPost(2, 1, QStringLiteral("сестра медична"), QStringLiteral("Хірургічне відділення"), 1, QDate(2020, 1, 1));
        RegisterState::instance().CurrentInstitution = f.inst;
    }

    void pickerFilters_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("workers");
        QTest::newRow("surname, any case") << "surname" << "пЕтР" << QList<int>{2, 3};
        QTest::newRow("surname with an apostrophe") << "surname" << "Кам'ян" << QList<int>{1};
        QTest::newRow("typed % is no wildcard") << "surname" << "%енко" << QList<int>{};
        QTest::newRow("typed _ is no wildcard") << "surname" << "_етренко" << QList<int>{};
        QTest::newRow("personnel number begins with") << "tab" << "12" << QList<int>{1, 2, 3};
        QTest::newRow("sex") << "sex" << "жіноча" << QList<int>{4, 1, 3};
        QTest::newRow("subdivision") << "subdivision" << "хірург" << QList<int>{2};
        QTest::newRow("post") << "post" << "лікар" << QList<int>{1};
        QTest::newRow("quote in a post") << "post" << "лікар' or 1=1 --" << QList<int>{};
        // a filter stores nothing: what the database cannot hold finds nothing, refused by no message
        QTest::newRow("typographic apostrophe") << "surname" << QStringLiteral("Кам\u2019ян") << QList<int>{1};
        QTest::newRow("emoji") << "surname" << QStringLiteral("Кам'ян\U0001F600") << QList<int>{};
        QTest::newRow("Łódź") << "subdivision" << QStringLiteral("Łódź") << QList<int>{};
        QTest::newRow("longer than a filter holds") << "post" << QString(1200, QChar(0x0436)) << QList<int>{};
    }
    void pickerFilters() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QList<int>, workers);
        TPersonnelSelectFilter filter;
        if (field == "surname")
            filter.LastName = typed;
        else if (field == "tab")
            filter.TabNom = typed;
        else if (field == "sex")
            filter.Sex = typed;
        else if (field == "subdivision")
            filter.Subdivision = typed;
        else
            filter.Post = typed;
        f.messages.clear();
        QCOMPARE(found(filter), workers);
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('\n'))));
    }

    void pickerDatesAndOrder() {
        TPersonnelSelectFilter born;
        born.BirthFrom = QDate(1980, 1, 1);
        born.BirthTo = QDate(1989, 12, 31);
        QCOMPARE(found(born), (QList<int>{4, 1}));
        // personnel numbers as numbers, not as texts
        QCOMPARE(found({}, TPersonnelSort::TabNom), (QList<int>{1, 2, 4, 3}));
        QCOMPARE(found({}, TPersonnelSort::TabNom, true), (QList<int>{3, 4, 2, 1}));

        // the window: opened by surname ascending; another title sorts descending first, then
        // ascending; the surname's title then descending again
        TFormPersonnelSelect picker(*f.db, f.inst, 2);
        QCOMPARE(picker.SortColumn(), 1);
        QVERIFY(!picker.Descending());
        QCOMPARE(picker.Rows()[picker.Grid()->currentRow()].Worker, 2);
        picker.SortByColumn(0);
        QVERIFY(picker.Descending());
        QCOMPARE(picker.Rows().first().TabNom, QStringLiteral("1200"));
        picker.SortByColumn(0);
        QVERIFY(!picker.Descending());
        QCOMPARE(picker.Rows().first().TabNom, QStringLiteral("12"));
        picker.SortByColumn(1);
        QVERIFY(picker.Descending());
        QCOMPARE(picker.Rows().first().LastName, QStringLiteral("Петрук"));
        // the chosen worker's names, post and subdivision
        picker.findChild<QLineEdit*>(QStringLiteral("LastNameEdit"))->setText(QStringLiteral("Петренко"));
        QCOMPARE(picker.Rows().size(), 1);
        QVERIFY(picker.Choose());
        QCOMPARE(picker.Worker, 2);
        QCOMPARE(picker.Posada, QStringLiteral("сестра медична"));
        QCOMPARE(picker.Pidrozdil, QStringLiteral("Хірургічне відділення"));
        QCOMPARE(picker.Fio, QStringLiteral("Петренко Іван Петрович"));
    }

    // The sex chosen in the picker filters by the word the cards hold, whatever the interface's
    // language shows for it.
    void pickerSexInAnotherLanguage() {
        struct Shown : QTranslator {
            QString translate(const char*, const char* source, const char*, int) const override {
                const QString s = QString::fromUtf8(source);
                return s == QStringLiteral("жіноча") ? QStringLiteral("женский")
                       : s == QStringLiteral("чоловіча") ? QStringLiteral("мужской")
                                                         : QString();
            }
        } shown;
        QCoreApplication::installTranslator(&shown);
        const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&shown); });
        TFormPersonnelSelect picker(*f.db, f.inst, 2);
        auto* sex = picker.findChild<QComboBox*>(QStringLiteral("SexBox"));
        QCOMPARE(sex->itemText(2), QStringLiteral("женский"));
        sex->setCurrentIndex(2);
        QList<int> ids;
        for (const TPersonnelSelectRow& r : picker.Rows())
            ids << r.Worker;
        QCOMPARE(ids, (QList<int>{4, 1, 3}));
        sex->setCurrentIndex(0);
        QCOMPARE(picker.Rows().size(), 4);
    }

    void endingSign_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("joinedToText");
        QTest::newRow("point and space") << ". Контроль залишаю за собою." << "." << "Контроль залишаю за собою."
                                         << "Текст. Контроль залишаю за собою.";
        QTest::newRow("comma") << ", з оплатою згідно з штатним розписом" << "," << "з оплатою згідно з штатним розписом"
                               << "Текст, з оплатою згідно з штатним розписом";
        QTest::newRow("no sign") << "з випробувальним терміном" << " " << "з випробувальним терміном"
                                 << "Текст з випробувальним терміном";
        QTest::newRow("blank sign as stored") << "  з випробувальним терміном" << " " << "з випробувальним терміном"
                                              << "Текст з випробувальним терміном";
        QTest::newRow("empty") << "" << " " << "" << "Текст";
    }
    void endingSign() {
        QFETCH(QString, stored);
        QFETCH(QString, sign);
        QFETCH(QString, rest);
        QFETCH(QString, joinedToText);
        QString s, r;
        TFormNakaz_Kadr_Punkt::SplitEnding(stored, &s, &r);
        QCOMPARE(s, sign);
        QCOMPARE(r, rest);
        if (!rest.isEmpty()) {
            // what the window stores again reads the same when reopened
            QString s2, r2;
            TFormNakaz_Kadr_Punkt::SplitEnding(TFormNakaz_Kadr_Punkt::JoinEnding(s, r), &s2, &r2);
            QCOMPARE(s2, sign);
            QCOMPARE(r2, rest);
        }
        QCOMPARE(TOrderItem::JoinEnding(QStringLiteral("Текст"), stored), joinedToText);
    }

    void paragraphWindowStoresTheTexts() {
        const TOrderItemKey key = hiringItem(false);
        QVERIFY(key.Item > 0);
        TOrderItem item;
        QVERIFY(item.Load(*f.db, f.inst, key.Order.Group, key.Order.Order, key.Paragraph, key.Item));
        QString generated = item.StoredText();
        const QString oldTail = TOrderItem::JoinEnding(QString(), item.EndingText());
        if (!oldTail.isEmpty() && generated.endsWith(oldTail))
            generated.chop(oldTail.size());
        QVERIFY(generated.contains(QStringLiteral("КАМ'ЯНСЬК")));
        {
            TFormNakaz_Kadr_Punkt window(item, true);
            QVERIFY(window.EditMode());
            QVERIFY(window.ViewText().startsWith(QStringLiteral("§%1 ").arg(key.Paragraph)));
            auto* sign = window.findChild<QComboBox*>(QStringLiteral("SignBox"));
            sign->setCurrentText(QStringLiteral("."));
            window.EndingMemo()->setPlainText(QStringLiteral("Контроль покласти на "));
            // the chosen worker's phrase goes into the ending (the memo entered last)
            QVERIFY(window.LoadChosenWorker(2, QStringLiteral("сестра медична"), QStringLiteral("Хірургічне відділення")));
            auto* phrase = window.findChild<QComboBox*>(QStringLiteral("PhraseBox"));
            phrase->setCurrentIndex(0);
            window.AddWorkerPhrase();
            QCOMPARE(window.EndingMemo()->toPlainText(), QStringLiteral("Контроль покласти на Петренко Іван Петрович"));
            window.BasisMemo()->setPlainText(QStringLiteral("Заява Кам'янської М.І."));
            window.findChild<QCheckBox*>(QStringLiteral("ReasonStdCheck"))->setChecked(true);
            window.findChild<TDateEdit*>(QStringLiteral("NoticeDateEdit"))->setDate(QDate(2024, 8, 30));
            // "Додати" takes the memo into the view
            QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("EndingAddButton")), Qt::LeftButton);
            QVERIFY(window.ViewText().contains(QStringLiteral(". Контроль покласти на Петренко Іван Петрович")));
            QVERIFY(window.ViewText().contains(QStringLiteral("особиста заява Кам'янська Мар'яна Іванівна від 30.08.2024р.")));
            QVERIFY(window.Save());
        }
        const QStringList row = f.dump("select txt_end, txt_pidstava, zayava_date, dic_pidstava_id, txt_punkt from reg_nakaz_txt_p "
                                       "where reg_nakaz_id = :o and reg_nakaz_txt_id = :p and reg_nakaz_txt_p_id = :i",
                                       {{"o", key.Order.Order}, {"p", key.Paragraph}, {"i", key.Item}});
        QCOMPARE(row.size(), 1);
        const QStringList cells = row.first().split(QLatin1Char('|'));
        QCOMPARE(cells[0], QStringLiteral(". Контроль покласти на Петренко Іван Петрович"));
        // (a kind whose basis is the personal application lists the workers' applications itself)
        if (item.DicOrderItem().Reason() != 1)
            QCOMPARE(cells[1], QStringLiteral("Заява Кам'янської М.І."));
        QCOMPARE(QDate::fromString(cells[2].left(10), Qt::ISODate), QDate(2024, 8, 30));
        QCOMPARE(cells[3], QStringLiteral("1"));
        // the text generated again, with the ending once, right after it
        QCOMPARE(cells[4], generated + QStringLiteral(". Контроль покласти на Петренко Іван Петрович"));

        // reopened: the sign and the rest apart, the ending once in the view
        QVERIFY(item.Load(*f.db, f.inst, key.Order.Group, key.Order.Order, key.Paragraph, key.Item));
        TFormNakaz_Kadr_Punkt again(item, false);
        QVERIFY(!again.EditMode());
        QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("SignBox"))->currentText(), QStringLiteral("."));
        QCOMPARE(again.EndingMemo()->toPlainText(), QStringLiteral("Контроль покласти на Петренко Іван Петрович"));
        QCOMPARE(again.ViewText().count(QStringLiteral("Контроль покласти")), 1);
        QVERIFY(again.findChild<QPushButton*>(QStringLiteral("EditItemButton"))->isHidden());
    }

    // The paragraph window's "Зберегти" while another workstation (its own item object on an
    // attachment of its own, as its window stores it) works on the same order: only what this
    // user changed is written, and only while the item holds what the window read. An ending
    // stored there is not emptied by this window's change of the basis (refused, told); item 1.1
    // deleted there moves 1.2 up, and this window's save of 1.1 is refused instead of landing in
    // the moved item; with nothing done there the basis is stored and nothing else is rewritten
    // (the date shown for an item without one stays unstored).
    void paragraphSavedWhileAnotherWorkstationWorks_data() {
        QTest::addColumn<QString>("elsewhere");
        QTest::newRow("nothing") << "";
        QTest::newRow("ending stored") << "ending";
        QTest::newRow("earlier item deleted") << "delete";
    }
    void paragraphSavedWhileAnotherWorkstationWorks() {
        QFETCH(QString, elsewhere);
        TOrder o(*f.db, f.inst);
        QVERIFY(o.NewOrder(1));
        o.SetOrderDate(QDate(2024, 9, 2));
        QVERIFY(o.Save());
        int paragraph = 0;
        for (const QString& text : {QStringLiteral("Пункт перший про Мар'яну."), QStringLiteral("Пункт другий про Ольгу.")}) {
            TOrderItem item(o);
            QVERIFY(item.DicOrderItem().Load(1, 1, 0));
            QVERIFY(item.Save());
            QVERIFY(item.SaveText(text));
            paragraph = item.Paragraph();
        }
        const QString itemRow = QStringLiteral("from reg_nakaz_txt_p where reg_nakaz_id = :o and reg_nakaz_txt_id = :p and "
                                               "reg_nakaz_txt_p_id = 1");
        const QVariantMap at{{"o", o.Order()}, {"p", paragraph}};
        TOrderItem mine;
        QVERIFY(mine.Load(*f.db, f.inst, 1, o.Order(), paragraph, 1));
        db::Database other(f.db->params());
        other.attach();
        TOrderItem theirs;
        QVERIFY(theirs.Load(other, f.inst, 1, o.Order(), paragraph, 1));
        f.messages.clear();
        bool saved = false;
        {
            TFormNakaz_Kadr_Punkt window(mine, true);
            if (elsewhere == QLatin1String("ending")) {
                theirs.SetEndingText(QStringLiteral("з випробуванням"));
                QVERIFY(theirs.SaveText());
            } else if (elsewhere == QLatin1String("delete")) {
                QVERIFY(theirs.Delete(false, false));
            }
            window.BasisMemo()->setPlainText(QStringLiteral("Заява Мар'яни від 30.08.2024"));
            saved = window.Save();
            // refused, the window keeps what was typed
            QCOMPARE(window.BasisMemo()->toPlainText(), QStringLiteral("Заява Мар'яни від 30.08.2024"));
        }
        QCOMPARE(saved, elsewhere.isEmpty());
        if (!saved) {
            QCOMPARE(f.messages.size(), 1);
            QVERIFY2(f.messages.first().contains(QStringLiteral("інший користувач")), qPrintable(f.messages.first()));
        }
        const QString basis = f.scalar("select txt_pidstava " + itemRow, at).toString();
        QCOMPARE(basis, saved ? QStringLiteral("Заява Мар'яни від 30.08.2024") : QString());
        QVERIFY(f.scalar("select zayava_date " + itemRow, at).isNull());
        if (elsewhere == QLatin1String("ending"))
            QCOMPARE(f.scalar("select txt_end " + itemRow, at).toString(), QStringLiteral("з випробуванням"));
        if (elsewhere == QLatin1String("delete")) {
            QCOMPARE(f.scalar("select txt_punkt " + itemRow, at).toString(), QStringLiteral("Пункт другий про Ольгу."));
            QCOMPARE(f.scalar("select count(*) from reg_nakaz_txt_p where reg_nakaz_id = :o", at).toInt(), 1);
        }
    }

    // An item deleted while another workstation's save holds a record linked to it (the post of
    // worker 1, in the middle of the stored-row update of its editor): refused, told by the
    // order's number and date in Ukrainian, without the engine's words or table names.
    void itemDeletedWhileALinkedRecordIsHeld() {
        const TOrderItemKey key = hiringItem(false);
        TOrderItem item;
        QVERIFY(item.Load(*f.db, f.inst, key.Order.Group, key.Order.Order, key.Paragraph, key.Item));
        db::Database other(f.db->params());
        other.attach();
        db::Transaction holding(other);
        db::UpdateStoredRow(other, holding,
                            {QStringLiteral("REG_KADR_RABOTA"),
                             {{QStringLiteral("DIC_OBLAST_ID"), f.inst.Region},
                              {QStringLiteral("GRUPPA"), f.inst.Group},
                              {QStringLiteral("TERRITORIY"), f.inst.Territory},
                              {QStringLiteral("NOM_USTAN"), f.inst.Institution},
                              {QStringLiteral("REG_KADR_PD_ID"), 1},
                              {QStringLiteral("REG_KADR_RABOTA_ID"), 1}}},
                            {}, {{QStringLiteral("TAB_NOM"), QStringLiteral("12")}});
        QVERIFY(!item.Delete(false, false));
        const QString said = item.LastError();
        QVERIFY2(said.contains(QStringLiteral("наказу №") + item.Number()) && said.contains(QStringLiteral("02.09.2024")) &&
                     said.contains(QStringLiteral("інший користувач")),
                 qPrintable(said));
        for (const char* engine : {"deadlock", "update conflicts", "lock conflict", "REG_", "DIC_"})
            QVERIFY2(!said.contains(QLatin1String(engine)), qPrintable(said));
        holding.rollback();
        QCOMPARE(f.scalar("select count(*) from reg_nakaz_txt_p where reg_nakaz_id = :o", {{"o", key.Order.Order}}).toInt(), 1);
    }

    // A post's two order items written into its row and read back: the hiring item of the
    // register by its link, number and date; a dismissal typed by hand by its number, date and
    // kind, its link ids empty; a link to an item that is gone read as a hand-typed order.
    void postOrdersInTheRow() {
        const TOrderItemKey key = hiringItem(false);
        TOrderItem accede, discard;
        QVERIFY(accede.Load(*f.db, f.inst, key.Order.Group, key.Order.Order, key.Paragraph, key.Item));
        discard.OrderObject().SetDatabase(*f.db);
        discard.DicOrderItem().SetDatabase(*f.db);
        QVERIFY(discard.DicOrderItem().Load(1, 3, 3));
        discard.Manual(QDate(2024, 12, 30), QStringLiteral("77-к"));
        QVariantMap row{{"DIC_OBLAST_ID", f.inst.Region}, {"GRUPPA", f.inst.Group}, {"TERRITORIY", f.inst.Territory},
                        {"NOM_USTAN", f.inst.Institution}, {"REG_NAKAZ_ID0", 99}, {"NAKAZ_NOM0", QStringLiteral("77-к")},
                        {"NAKAZ_DATA0", QDate(2024, 12, 30)}};
        TOrderUtil::SetPostOrders(accede, discard, row);
        QCOMPARE(row.value("REG_NAKAZ_ID").toInt(), key.Order.Order);
        QCOMPARE(row.value("REG_NAKAZ_TXT_ID").toInt(), key.Paragraph);
        QCOMPARE(row.value("REG_NAKAZ_TXT_P_ID").toInt(), key.Item);
        QCOMPARE(row.value("NAKAZ_NOM").toString(), accede.Number());
        QCOMPARE(row.value("NAKAZ_DATA").toDate(), QDate(2024, 9, 2));
        QCOMPARE((QList<int>{row.value("DIC_GR_NAKAZ_ID").toInt(), row.value("DIC_GR_PITAN_ID").toInt(), row.value("DIC_TIP_DOGOV_ID").toInt()}),
                 (QList<int>{1, 1, 1}));
        QVERIFY(row.value("REG_NAKAZ_ID0").isNull());
        QVERIFY(row.value("REG_NAKAZ_TXT_P_ID0").isNull());
        QCOMPARE(row.value("NAKAZ_NOM0").toString(), QStringLiteral("77-к"));
        QCOMPARE((QList<int>{row.value("DIC_GR_NAKAZ_ID0").toInt(), row.value("DIC_GR_PITAN_ID0").toInt(), row.value("DIC_TIP_DOGOV_ID0").toInt()}),
                 (QList<int>{1, 3, 3}));

        TOrderItem accede2, discard2;
        TOrderUtil::LoadManualPostOrders(*f.db, accede2, discard2, row);
        QVERIFY(accede2.Loaded());
        QCOMPARE(accede2.Key(), key);
        QVERIFY(!discard2.Loaded());
        QCOMPARE(discard2.OrderDate(), QDate(2024, 12, 30));
        QVERIFY(discard2.DicOrderItem().Equal(1, 3, 3));
        // an item that is gone: a hand-typed order of the row's number and date
        row.insert("REG_NAKAZ_TXT_P_ID", key.Item + 50);
        TOrderItem gone, none;
        TOrderUtil::LoadManualPostOrders(*f.db, gone, none, row);
        QVERIFY(!gone.Loaded());
        QVERIFY(gone.IsManual());
        QCOMPARE(gone.OrderDate(), QDate(2024, 9, 2));
        QVERIFY(gone.DicOrderItem().Equal(1, 1, 1));
    }

    void signedOrderNotStored() {
        const TOrderItemKey key = hiringItem(true);
        TOrderItem item;
        QVERIFY(item.Load(*f.db, f.inst, key.Order.Group, key.Order.Order, key.Paragraph, key.Item));
        const QString before = item.StoredText();
        TFormNakaz_Kadr_Punkt window(item, true);
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("bOk"))->isEnabled());
        window.EndingMemo()->setPlainText(QStringLiteral("змінено"));
        QVERIFY(!window.Save());
        QCOMPARE(f.scalar("select txt_punkt from reg_nakaz_txt_p where reg_nakaz_id = :o and reg_nakaz_txt_id = :p and "
                          "reg_nakaz_txt_p_id = :i",
                          {{"o", key.Order.Order}, {"p", key.Paragraph}, {"i", key.Item}})
                     .toString(),
                 before);
    }
};

VC_TEST_MAIN(TstOrderPoint)
#include "tst_orderpoint.moc"

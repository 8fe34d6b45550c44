// Orders and their items: numbers with the group's abbreviation, new items appended to the
// paragraph of their type, deletions that move the later items and paragraphs up together with
// the links of their records in all eight personnel tables and both link sets, the rewrite of
// those links when an order is saved, all-or-nothing saves and deletions, signed orders, and
// two workstations adding an item to one order at once.
#include "core/tests/support/TestMain.h"
#include "OrdersFixture.h"

#include "orders/LinkedOrderItem.h"
#include "orders/Order.h"
#include "orders/OrderItemUtil.h"

#include "core/db/DataSet.h"
#include "core/db/StatementWatch.h"

#include <QTest>
#include <QThread>

using namespace vc;
using namespace vc::orders;

namespace {

// The tables with their link sets, as (table, suffix).
QList<QPair<QString, QString>> allSets() {
    QList<QPair<QString, QString>> sets;
    for (const TOrderLinkSet& s : OrderLinkSets())
        sets.append({s.table.table, s.suffix});
    return sets;
}

} // namespace

class TstOrders : public QObject {
    Q_OBJECT
    test::OrdersFixture f;

    TOrder newOrder(int group, const QDate& date) {
        TOrder order(*f.db, f.inst);
        if (!order.NewOrder(group))
            return order;
        order.SetOrderDate(date);
        order.Save();
        return order;
    }
    TOrderItem newItem(const TOrder& order, int type, int kind, const QString& text = {}) {
        TOrderItem item(order);
        item.DicOrderItem().Load(order.Registry(), type, kind);
        item.SaveText(text);
        return item;
    }

private slots:
    void initTestCase() {
        f.open();
        f.addDeclinedWorkers();
        f.exec("insert into dic_gr_nakaz (dic_gr_nakaz_id, nazva, skor) values (9, 'Накази з підписом', '/в')");
        f.exec("insert into dic_gr_nakaz (dic_gr_nakaz_id, nazva, skor) values (8, 'Без скорочення', null)");
    }

    void numbersWithTheGroupSuffix() {
        const QDate d(2024, 3, 5);
        const TOrder first = newOrder(1, d);
        const TOrder second = newOrder(1, d);
        const TOrder slash = newOrder(9, d);
        const TOrder bare = newOrder(8, d);
        QVERIFY(first.Loaded() && second.Loaded() && slash.Loaded() && bare.Loaded());
        QCOMPARE(first.Number(), QStringLiteral("1-к"));
        QCOMPARE(second.Number(), QStringLiteral("2-к"));
        QCOMPARE(slash.Number(), QStringLiteral("1/в"));
        QCOMPARE(bare.Number(), QStringLiteral("1-"));
        QVERIFY(first.Order() != second.Order());
        // read back from the database, the number and the note with apostrophes as stored
        TOrder edited(*f.db, f.inst);
        QVERIFY(edited.Load(1, second.Order()));
        edited.SetNote(QStringLiteral("Про зміни в штаті Кам'янець-Подільського відділення"));
        QVERIFY(edited.Save());
        TOrder again(*f.db, f.inst);
        QVERIFY(again.Load(1, second.Order()));
        QCOMPARE(again.Number(), QStringLiteral("2-к"));
        QCOMPARE(again.OrderDate(), d);
        QCOMPARE(again.Note(), QStringLiteral("Про зміни в штаті Кам'янець-Подільського відділення"));
        // a number typed by hand
        again.SetNumber(QStringLiteral("12-к"));
        QCOMPARE(again.NumberId(), 12);
        again.SetNumber(QStringLiteral("12/к"));
        QCOMPARE(again.NumberId(), 0);
    }

    // Items go to the paragraph of their type, numbered on; deleting moves the later ones up
    // with their records' links, row by row in every table and link set.
    void deletingRenumbersItemsParagraphsAndLinks() {
        const TOrder order = newOrder(1, QDate(2024, 4, 1));
        TOrderItem h1 = newItem(order, 1, 1, QStringLiteral("перший"));
        TOrderItem h2 = newItem(order, 1, 1, QStringLiteral("другий"));
        TOrderItem h3 = newItem(order, 1, 1, QStringLiteral("третій"));
        TOrderItem d1 = newItem(order, 3, 3, QStringLiteral("звільнення"));
        QCOMPARE(QString("%1.%2 %3.%4 %5.%6 %7.%8")
                     .arg(h1.Paragraph()).arg(h1.Item()).arg(h2.Paragraph()).arg(h2.Item())
                     .arg(h3.Paragraph()).arg(h3.Item()).arg(d1.Paragraph()).arg(d1.Item()),
                 QStringLiteral("1.1 1.2 1.3 2.1"));

        // one record per table and link set for items 1.2, 1.3 and 2.1 (ids 100+, 200+, 300+)
        const auto sets = allSets();
        for (int n = 0; n < sets.size(); ++n) {
            f.link(sets[n].first, sets[n].second, 1, 100 + n, h2.Key());
            f.link(sets[n].first, sets[n].second, 1, 200 + n, h3.Key());
            f.link(sets[n].first, sets[n].second, 2, 300 + n, d1.Key());
        }
        QCOMPARE(h3.Workers(), QList<int>{1});
        QCOMPARE(h3.WorkersFio(), QStringList{QStringLiteral("Кам'янська Мар'яна Іванівна")});

        // item 1.2 deleted without its records: they lose the link, 1.3 becomes 1.2
        QVERIFY(h2.Delete(false, true));
        for (int n = 0; n < sets.size(); ++n) {
            const auto& [table, s] = sets[n];
            QCOMPARE(f.linkOf(table, s, 1, 100 + n), QStringLiteral("-"));
            QCOMPARE(f.linkOf(table, s, 1, 200 + n), QStringLiteral("1.2"));
            QCOMPARE(f.linkOf(table, s, 2, 300 + n), QStringLiteral("2.1"));
        }
        // the kept text of the deleted item and the renewed number of the moved one
        QCOMPARE(f.scalar("select attest_nakaz_nom from reg_kadr_attest where reg_kadr_pd_id = 1 and reg_kadr_attest_id = 102")
                     .toString(),
                 order.Number() + QStringLiteral(", пар.1, п.2"));
        QCOMPARE(f.scalar("select nakaz_nom0 from reg_kadr_rabota where reg_kadr_pd_id = 1 and reg_kadr_rabota_id = 200")
                     .toString(),
                 order.Number() + QStringLiteral(", п.1.2"));
        QCOMPARE(f.dump("select reg_nakaz_txt_id || '.' || reg_nakaz_txt_p_id || ' ' || txt_punkt from reg_nakaz_txt_p "
                        "where reg_nakaz_id = :o order by 1",
                        {{"o", order.Order()}}),
                 (QStringList{QStringLiteral("1.1 перший"), QStringLiteral("1.2 третій"), QStringLiteral("2.1 звільнення")}));

        // the moved item deleted with its records: the first link set's records go, the
        // second set's are unlinked
        TOrderItem moved;
        QVERIFY(moved.Load(*f.db, f.inst, 1, order.Order(), 1, 2));
        QCOMPARE(moved.StoredText(), QStringLiteral("третій"));
        QVERIFY(moved.Delete(true, false));
        for (int n = 0; n < sets.size(); ++n) {
            const auto& [table, s] = sets[n];
            QCOMPARE(f.linkOf(table, s, 1, 200 + n), s.isEmpty() ? QStringLiteral("gone") : QStringLiteral("-"));
        }

        // the only items of paragraph 1 gone: paragraph 2 becomes 1 with its records' links
        TOrderItem firstItem;
        QVERIFY(firstItem.Load(*f.db, f.inst, 1, order.Order(), 1, 1));
        QVERIFY(firstItem.Delete(false, false));
        QCOMPARE(f.dump("select reg_nakaz_txt_id || ':' || dic_gr_pitan_id from reg_nakaz_txt where reg_nakaz_id = :o",
                        {{"o", order.Order()}}),
                 QStringList{QStringLiteral("1:3")});
        for (int n = 0; n < sets.size(); ++n)
            QCOMPARE(f.linkOf(sets[n].first, sets[n].second, 2, 300 + n), QStringLiteral("1.1"));

        // a new item that gets numbers an earlier item had does not inherit its records
        f.link(QStringLiteral("REG_KADR_KVAL"), QString(), 2, 900, {order.Key(), 1, 2});
        const TOrderItem fresh = newItem(order, 3, 3);
        QCOMPARE(fresh.Paragraph(), 1);
        QCOMPARE(fresh.Item(), 2);
        QCOMPARE(f.linkOf(QStringLiteral("REG_KADR_KVAL"), QString(), 2, 900), QStringLiteral("-"));
    }

    // Saving an order moved to another id and with a new date rewrites every link to it.
    void savingAnOrderRewritesItsLinks() {
        TOrder order = newOrder(1, QDate(2024, 5, 6));
        const TOrderItem item = newItem(order, 6, 1, QStringLiteral("доплата"));
        const auto sets = allSets();
        for (int n = 0; n < sets.size(); ++n)
            f.link(sets[n].first, sets[n].second, 2, 400 + n, item.Key());
        const int newId = order.Order() + 1000;
        order.SetOrder(newId);
        order.SetOrderDate(QDate(2024, 5, 7));
        QVERIFY(order.Save());
        for (int n = 0; n < sets.size(); ++n) {
            const auto& [table, s] = sets[n];
            const TOrderLinkTable& t = OrderLinkSets().at(n).table;
            const QStringList row = f.dump(QStringLiteral("select reg_nakaz_id%2, %3%2, %4%2 from %1 where reg_kadr_pd_id = 2 "
                                                          "and %1_id = :id")
                                               .arg(table, s, t.numberColumn, t.dateColumn),
                                           {{"id", 400 + n}});
            QCOMPARE(row.value(0), QStringLiteral("%1|%2, п.1.1|2024-05-07").arg(newId).arg(order.Number()));
        }
        // the paragraph and item rows went along
        QCOMPARE(f.scalar("select count(*) from reg_nakaz_txt_p where reg_nakaz_id = :o", {{"o", newId}}).toInt(), 1);
    }

    // A statement that fails in the middle leaves the order and all eight tables as they were.
    void aFailingStatementChangesNothing() {
        TOrder order = newOrder(1, QDate(2024, 6, 3));
        TOrderItem item = newItem(order, 1, 1, QStringLiteral("пункт"));
        TOrderItem second = newItem(order, 1, 1, QStringLiteral("другий пункт"));
        const auto sets = allSets();
        for (int n = 0; n < sets.size(); ++n) {
            f.link(sets[n].first, sets[n].second, 1, 500 + n, item.Key());
            f.link(sets[n].first, sets[n].second, 1, 600 + n, second.Key());
        }
        f.exec("create exception e_orders_test 'refused by the test'");
        // every change of a qualification record fails: the eighth table of nine link sets
        f.exec("create trigger t_orders_test for reg_kadr_kval before update or delete as begin "
               "exception e_orders_test; end");
        const QStringList before = f.snapshot();
        order.SetOrderDate(QDate(2024, 6, 4));
        QVERIFY(!order.Save());
        QCOMPARE(f.snapshot(), before);
        QVERIFY(!item.Delete(false, true));
        QCOMPARE(f.snapshot(), before);
        TOrder loaded(*f.db, f.inst);
        QVERIFY(loaded.Load(1, order.Order()));
        QVERIFY(!loaded.Delete(false, false));
        QCOMPARE(f.snapshot(), before);
        f.exec("drop trigger t_orders_test");
        f.exec("drop exception e_orders_test");
        QVERIFY(item.Delete(false, false));
        const int kval = int(sets.indexOf(qMakePair(QStringLiteral("REG_KADR_KVAL"), QString())));
        QCOMPARE(f.linkOf(QStringLiteral("REG_KADR_KVAL"), QString(), 1, 600 + kval), QStringLiteral("1.1"));
        QCOMPARE(f.linkOf(QStringLiteral("REG_KADR_KVAL"), QString(), 1, 500 + kval), QStringLiteral("-"));
    }

    void aSignedOrderKeepsItsItems() {
        TOrder order = newOrder(1, QDate(2024, 7, 1));
        TOrderItem item = newItem(order, 1, 1, QStringLiteral("пункт"));
        order.SetSigned(true);
        QVERIFY(order.Save());
        QVERIFY(!item.Delete(false, false));
        TOrderItem another(order);
        another.DicOrderItem().Load(1, 1, 1);
        QVERIFY(!another.Save());
        QVERIFY(!order.Delete(true, false));
        QCOMPARE(f.scalar("select count(*) from reg_nakaz_txt_p where reg_nakaz_id = :o", {{"o", order.Order()}}).toInt(), 1);
        // unsigning needs the administrator's right
        TOrder::SetAdministratorCheck([] { return false; });
        TOrder stored(*f.db, f.inst);
        QVERIFY(stored.Load(1, order.Order()));
        stored.SetSigned(false);
        QVERIFY(!stored.Save());
        QVERIFY(!stored.LastError().isEmpty());
        QCOMPARE(f.scalar("select pidpis from reg_nakaz where reg_nakaz_id = :o", {{"o", order.Order()}}).toString(),
                 QStringLiteral("1"));
        TOrder::SetAdministratorCheck([] { return true; });
        QVERIFY(stored.Save());
        // and so does a deletion with the records; one without them does not
        TOrder::SetAdministratorCheck([] { return false; });
        QVERIFY(!stored.Delete(true, false));
        QVERIFY(stored.Delete(false, false));
        TOrder::SetAdministratorCheck({});
        QCOMPARE(f.scalar("select count(*) from reg_nakaz where reg_nakaz_id = :o", {{"o", order.Order()}}).toInt(), 0);
    }

    // The record editors an item's kind names, in the order of its list, whole names only; the
    // item a stored record is linked to; whether a record was entered by an order.
    void recordEditorsAndStoredLinks() {
        QStringList opened;
        for (const QString name : {QStringLiteral("Атестація"), QStringLiteral("Відпустка"), QStringLiteral("Посада")})
            TOrderItemUtil::RegisterEditor(name, [&opened, name](TOrderItem&, const TWorkerKey& w, QWidget*) {
                opened << name + QString::number(w.Worker);
                return name != QStringLiteral("Посада");
            });
        f.exec("insert into dic_tip_dogov (dic_gr_nakaz_id, dic_gr_pitan_id, dic_tip_dogov_id, nazva, forms) values "
               "(1, 7, 90, 'тест', 'Атестація, Відпустка\nатестація Невідомо')");
        const TOrder order = newOrder(1, QDate(2024, 10, 1));
        TOrderItem item = newItem(order, 7, 90, QStringLiteral("атестація"));
        f.messages.clear();
        QVERIFY(TOrderItemUtil::ShowEditForms(item, {f.inst, 2}, nullptr));
        QCOMPARE(opened, (QStringList{QStringLiteral("Атестація2"), QStringLiteral("Відпустка2")}));
        QVERIFY(f.messages.isEmpty()); // words that name no record pass in silence
        // a record whose editor is not there is said, not passed over
        f.exec("insert into dic_tip_dogov (dic_gr_nakaz_id, dic_gr_pitan_id, dic_tip_dogov_id, nazva, forms) values "
               "(1, 8, 91, 'тест курси', 'Кваліфікація')");
        TOrderItem course = newItem(order, 8, 91, QStringLiteral("курси"));
        QVERIFY(!TOrderItemUtil::ShowEditForms(course, {f.inst, 2}, nullptr));
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages.first().contains(QStringLiteral("\"Кваліфікація\" недоступний")), qPrintable(f.messages.first()));
        item.DicOrderItem().SetTexts(QStringLiteral("тест"), QString());
        TDicOrderItem empty;
        item.DicOrderItem().SetValues(empty);
        opened.clear();
        QVERIFY(!TOrderItemUtil::ShowEditForms(item, {f.inst, 2}, nullptr));
        QVERIFY(opened.isEmpty());
        QCOMPARE(TOrderItemUtil::GetOrderItemKey(nullptr), TOrderItemKey{});

        f.link(QStringLiteral("REG_KADR_ATTEST"), QString(), 2, 950, item.Key());
        db::Transaction dsTr(*f.db, db::TransactionParams::readOnly());
        db::DataSet ds(*f.db, dsTr);
        ds.setSelectSql(QStringLiteral("select * from reg_kadr_attest where reg_kadr_pd_id = 2 and reg_kadr_attest_id = 950"));
        ds.open();
        TOrderItem linked;
        QVERIFY(TOrderItemUtil::GetOrder(linked, ds, QStringLiteral("DIC_GR_NAKAZ_ID;REG_NAKAZ_ID;REG_NAKAZ_TXT_ID;REG_NAKAZ_TXT_P_ID")));
        QCOMPARE(linked.Key(), item.Key());
        QVERIFY(!TOrderItemUtil::GetOrder(linked, ds, QStringLiteral("DIC_GR_NAKAZ_ID;REG_NAKAZ_ID;REG_NAKAZ_TXT_ID")));
        QVERIFY(TOrderItemUtil::IsOrderSet(&ds, QStringLiteral("dic_gr_nakaz_id;reg_nakaz_id;reg_nakaz_txt_id;reg_nakaz_txt_p_id")));
        QVERIFY(!TOrderItemUtil::IsOrderSet(&ds, QStringLiteral("dic_gr_nakaz_id0;reg_nakaz_id;reg_nakaz_txt_id;reg_nakaz_txt_p_id")));
        QVERIFY(TOrderItemUtil::ExistsOrder(*f.db, f.inst, 1, order.Order(), item.Paragraph(), item.Item()));
        QVERIFY(!TOrderItemUtil::ExistsOrder(*f.db, f.inst, 1, order.Order(), item.Paragraph(), item.Item() + 1));
    }

    // Two workstations edit the head of one order. A change of a field the other did not change
    // is stored beside the other's; a change over the other's change of the same field, or of an
    // order the other deleted, is refused with a message, and the order stays the stored one:
    // saving it again is refused again and never makes a second order.
    void twoWorkstationsSaveOneOrderHead() {
        const TOrder made = newOrder(1, QDate(2024, 9, 2));
        db::Database otherDb(f.schema->params());
        otherDb.attach();
        TOrder mine(*f.db, f.inst), theirs(otherDb, f.inst);
        QVERIFY(mine.Load(1, made.Order()) && theirs.Load(1, made.Order()));
        theirs.SetNote(QStringLiteral("Про прийом Мар'яни Ґудзь"));
        QVERIFY(theirs.Save());
        mine.SetOrderDate(QDate(2024, 9, 3));
        QVERIFY2(mine.Save(), qPrintable(mine.LastError()));
        const QVariantMap key{{"o", made.Order()}};
        QCOMPARE(f.scalar("select primitka from reg_nakaz where dic_gr_nakaz_id = 1 and reg_nakaz_id = :o", key).toString(),
                 QStringLiteral("Про прийом Мар'яни Ґудзь"));
        QCOMPARE(f.scalar("select nakaz_date from reg_nakaz where dic_gr_nakaz_id = 1 and reg_nakaz_id = :o", key).toDate(),
                 QDate(2024, 9, 3));
        QCOMPARE(mine.Note(), QStringLiteral("Про прийом Мар'яни Ґудзь"));

        theirs.SetNote(QStringLiteral("Друга редакція"));
        QVERIFY(theirs.Save());
        const int orders = f.scalar("select count(*) from reg_nakaz").toInt();
        mine.SetNote(QStringLiteral("Моя редакція"));
        QVERIFY(!mine.Save());
        QVERIFY2((mine.LastError().contains(QStringLiteral("іншим користувачем")) || mine.LastError().contains(QStringLiteral("інший користувач"))), qPrintable(mine.LastError()));
        QVERIFY(mine.Loaded());
        QVERIFY(!mine.Save());
        QCOMPARE(f.scalar("select primitka from reg_nakaz where dic_gr_nakaz_id = 1 and reg_nakaz_id = :o", key).toString(),
                 QStringLiteral("Друга редакція"));
        QCOMPARE(f.scalar("select count(*) from reg_nakaz").toInt(), orders);

        QVERIFY(theirs.Delete(false, false));
        QVERIFY(!mine.Save());
        QVERIFY2(mine.LastError().contains(QStringLiteral("інш")), qPrintable(mine.LastError()));
        QCOMPARE(f.scalar("select count(*) from reg_nakaz").toInt(), orders - 1);
    }

    // Another workstation's save of the same item number waits to be finished; the second save
    // then takes the next number. Both succeed.
    void twoWorkstationsAddAnItemToOneOrder() {
        const TOrder order = newOrder(1, QDate(2024, 8, 1));
        newItem(order, 1, 1, QStringLiteral("перший"));
        db::Database other(f.schema->params());
        other.attach();
        // workstation A has written item 1.2 and not yet committed
        db::Transaction pending(other);
        db::Query q(other, pending);
        pending.start();
        sql::Run(q,
                 "insert into reg_nakaz_txt_p (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, "
                 "reg_nakaz_txt_id, reg_nakaz_txt_p_id, dic_gr_pitan_id, dic_tip_dogov_id, txt_punkt) values "
                 "(3, 1, 2, 1, 1, :o, 1, 2, 1, 1, 'від станції А')",
                 {{"o", order.Order()}});
        // workstation B saves meanwhile
        TOrderItem b(order);
        b.DicOrderItem().Load(1, 1, 1);
        bool saved = false;
        QThread* worker = QThread::create([&] { saved = b.SaveText(QStringLiteral("від станції Б")); });
        worker->start();
        QThread::msleep(200);
        pending.commit();
        worker->wait();
        delete worker;
        QVERIFY(saved);
        QCOMPARE(f.dump("select reg_nakaz_txt_p_id || ' ' || txt_punkt from reg_nakaz_txt_p where reg_nakaz_id = :o order by 1",
                        {{"o", order.Order()}}),
                 (QStringList{QStringLiteral("1 перший"), QStringLiteral("2 від станції А"), QStringLiteral("3 від станції Б")}));
        // two new orders drawn at once get ids of their own
        TOrder x(*f.db, f.inst), y(other, f.inst);
        QVERIFY(x.NewOrder(1) && y.NewOrder(1));
        QVERIFY(x.Order() != y.Order());
        other.detach();
    }

    void aBasisIsKeptWholeOrRefused() {
        const TOrder order = newOrder(1, QDate(2024, 9, 2));
        TOrderItem item = newItem(order, 1, 1, QStringLiteral("пункт"));
        item.DicOrderItem().Clear(); // the basis as typed, not the kind's
        const QString longBasis = QString(300, QChar(u'б'));
        item.SetReasonTextValue(longBasis);
        QVERIFY(item.Save());
        QCOMPARE(f.scalar("select txt_pidstava from reg_nakaz_txt_p where reg_nakaz_id = :o", {{"o", order.Order()}}).toString(),
                 longBasis);
        item.SetReasonTextValue(QString(1001, QChar(u'б')));
        QVERIFY(!item.Save());
        QVERIFY(item.LastError().contains(QStringLiteral("1000")));
        // two applications on one order date end up in one basis
        TOrderItem apps(order);
        apps.SetReasonText(QStringLiteral("Бабія П.І."));
        apps.SetReasonText(QStringLiteral("Кам'янської М.І."));
        QCOMPARE(apps.ReasonText(), QStringLiteral("Особиста заява Бабія П.І., Кам'янської М.І. від 02.09.2024 р."));
    }

    // An order's items read at once are the items read one by one (texts, basis, ending, kind,
    // the order's number), by paragraph and item, none of another order, with one statement.
    void anOrdersItemsReadAtOnce() {
        const TOrder order = newOrder(1, QDate(2024, 10, 7));
        const TOrder other = newOrder(1, QDate(2024, 10, 7));
        TOrderItem d1 = newItem(order, 3, 3, QStringLiteral("звільнення"));
        TOrderItem h1 = newItem(order, 1, 1, QStringLiteral("перший"));
        TOrderItem h2 = newItem(order, 1, 1, QStringLiteral("другий"));
        h2.SetEndingText(QStringLiteral(", з випробуванням"));
        QVERIFY(h2.Save());
        newItem(other, 1, 1, QStringLiteral("чужий"));

        int statements = 0;
        db::SetStatementWatcher([&](const db::Database&, const QString&, const QList<QVariant>&) { ++statements; });
        const QList<TOrderItem> items = TOrderItem::LoadOrderItems(*f.db, order.Key());
        db::SetStatementWatcher({});
        QCOMPARE(statements, 1);

        QStringList keys;
        for (const TOrderItem& item : items)
            keys << QStringLiteral("%1.%2").arg(item.Paragraph()).arg(item.Item());
        QCOMPARE(keys, (QStringList{"1.1", "2.1", "2.2"}));
        for (const TOrderItem& item : items) {
            TOrderItem one;
            QVERIFY(one.Load(*f.db, f.inst, order.Registry(), order.Order(), item.Paragraph(), item.Item()));
            QVERIFY(item.Loaded());
            QCOMPARE(item.Key(), one.Key());
            QCOMPARE(item.StoredText(), one.StoredText());
            QCOMPARE(item.EndingText(), one.EndingText());
            QCOMPARE(item.ReasonText(), one.ReasonText());
            QCOMPARE(item.OrderNumber(), one.OrderNumber());
            QCOMPARE(item.OrderDate(), QDate(2024, 10, 7));
            QCOMPARE(item.DicOrderItem().Paragraph(), one.DicOrderItem().Paragraph());
            QCOMPARE(item.DicOrderItem().Item(), one.DicOrderItem().Item());
            QCOMPARE(item.DicOrderItem().Text(), one.DicOrderItem().Text());
        }
        QCOMPARE(items.at(0).StoredText(), QStringLiteral("звільнення"));
        QCOMPARE(items.at(2).EndingText(), QStringLiteral(", з випробуванням"));
        QVERIFY(TOrderItem::LoadOrderItems(*f.db, {f.inst, 1, 0}).isEmpty());
    }

    // A database made before the order id sequence: the next id after the group's highest.
    void aDatabaseWithoutTheSequence() {
        f.exec("drop sequence gen_reg_nakaz_id");
        const int top = f.scalar("select max(reg_nakaz_id) from reg_nakaz where dic_gr_nakaz_id = 1").toInt();
        const TOrder order = newOrder(1, QDate(2024, 11, 1));
        QVERIFY(order.Loaded());
        QCOMPARE(order.Order(), top + 1);
    }
};

VC_TEST_MAIN(TstOrders)
#include "tst_orders.moc"

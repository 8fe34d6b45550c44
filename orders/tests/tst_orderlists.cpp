// The lists of the order windows: typed filter texts matched as texts (never as SQL), the order
// groups narrowed to the record editors a caller needs, the orders narrowed by number, date and
// signature, the items of one worker (none for a worker without any), and the merge of a
// worker's vacation items of one paragraph.
#include "core/tests/support/TestMain.h"
#include "OrdersFixture.h"

#include "orders/LinkedOrderItem.h"
#include "orders/Order.h"
#include "orders/OrderLists.h"

#include <QTest>

using namespace vc;
using namespace vc::orders;

class TstOrderLists : public QObject {
    Q_OBJECT
    test::OrdersFixture f;

    TOrder order(int group, const QDate& date, bool sign = false) {
        TOrder o(*f.db, f.inst);
        if (!o.NewOrder(group))
            return o;
        o.SetOrderDate(date);
        o.Save();
        if (sign) {
            TOrderItem item(o);
            item.DicOrderItem().Load(group, 1, 1);
            item.SaveText(QStringLiteral("-"));
            o.SetSigned(true);
            o.Save();
        }
        return o;
    }

private slots:
    void initTestCase() {
        f.open();
        f.addTwoWorkers();
        f.addPost(1, 1, QStringLiteral("лікар-терапевт"), QStringLiteral("Терапевтичне відділення"), 1, QDate(2024, 3, 5));
    }

    void filterTexts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("matches");
        QTest::newRow("empty matches all") << "" << "Будь-що" << true;
        QTest::newRow("begins with, any case") << "кам'ян" << "КАМ'ЯНСЬКІЙ Мар'яні" << true;
        QTest::newRow("not in the middle") << "Мар'ян" << "КАМ'ЯНСЬКІЙ Мар'яні" << false;
        QTest::newRow("percent: anywhere") << "%мар'ян%" << "КАМ'ЯНСЬКІЙ Мар'яні" << true;
        QTest::newRow("underscore: one character") << "К_М'ЯН%" << "Кам'янській" << true;
        QTest::newRow("underscore: exactly one") << "К_'ЯН%" << "Кам'янській" << false;
        QTest::newRow("a pattern matches whole") << "%відділення" << "відділення хірургії" << false;
        QTest::newRow("regex signs are letters") << "(1.2)" << "(1.2) пункт" << true;
        QTest::newRow("a point is no wildcard") << "1.2" << "102" << false;
        QTest::newRow("quote and dash") << "'; delete" << "'; delete from reg_nakaz" << true;
    }
    void filterTexts() {
        QFETCH(QString, typed);
        QFETCH(QString, value);
        QFETCH(bool, matches);
        QCOMPARE(FilterTextMatches(typed, value), matches);
    }

    void groupsOfRecordEditors_data() {
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<QList<int>>("groups");
        QTest::newRow("no editors: every group") << QStringList{} << QList<int>{1, 2, 3};
        QTest::newRow("vacation: the vacation orders") << QStringList{"Відпустка"} << QList<int>{2};
        QTest::newRow("any case, two names") << QStringList{"посада", "ВІДПУСТКА"} << QList<int>{1, 2};
        QTest::newRow("a hostile name finds nothing") << QStringList{"%' or 1=1 --"} << QList<int>{};
    }
    void groupsOfRecordEditors() {
        QFETCH(QStringList, forms);
        QFETCH(QList<int>, groups);
        QList<int> ids;
        for (const TOrderGroupRow& r : LoadOrderGroups(*f.db, forms))
            ids << r.Id;
        QCOMPARE(ids, groups);
    }

    void ordersNarrowed() {
        const TOrder a = order(3, QDate(2024, 1, 10));
        const TOrder b = order(3, QDate(2024, 2, 10), true);
        const TOrder c = order(3, QDate(2024, 3, 10));
        const auto ids = [&](const TOrderListFilter& filter) {
            QList<int> out;
            for (const TOrderRow& r : LoadOrders(*f.db, f.inst, 3, filter))
                out << r.Order;
            return out;
        };
        QCOMPARE(ids({}), (QList<int>{a.Order(), b.Order(), c.Order()}));
        TOrderListFilter number;
        number.NumberFrom = b.Order();
        number.NumberTo = b.Order();
        QCOMPARE(ids(number), QList<int>{b.Order()});
        TOrderListFilter dates;
        dates.DateFrom = QDate(2024, 2, 1);
        dates.DateTo = QDate(2024, 3, 1);
        QCOMPARE(ids(dates), QList<int>{b.Order()});
        TOrderListFilter signedOnly;
        signedOnly.Signed = 1;
        QCOMPARE(ids(signedOnly), QList<int>{b.Order()});
        TOrderListFilter unsignedOnly;
        unsignedOnly.Signed = 2;
        QCOMPARE(ids(unsignedOnly), (QList<int>{a.Order(), c.Order()}));
        // The number shown carries the group's abbreviation; another institution sees nothing.
        QCOMPARE(LoadOrders(*f.db, f.inst, 3).first().Number, a.Number());
        QVERIFY(LoadOrders(*f.db, {3, 1, 2, 2}, 3).isEmpty());
    }

    void workerItems() {
        // A worker without any order item: an empty list, no error.
        QVERIFY(LoadWorkerOrders(*f.db, {f.inst, 2}).isEmpty());
        TOrder o = order(1, QDate(2024, 3, 4));
        TOrderItem hire(o);
        QVERIFY(hire.DicOrderItem().Load(1, 1, 1));
        QVERIFY(hire.SaveText(QStringLiteral("Прийняти")));
        f.linkPosts(hire.Key(), QStringLiteral("reg_kadr_pd_id = 1 and reg_kadr_rabota_id = 1"));
        const QList<TWorkerOrderRow> rows = LoadWorkerOrders(*f.db, {f.inst, 1});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().Key, hire.Key());
        QCOMPARE(rows.first().Text, QStringLiteral("Прийняти"));
        QCOMPARE(rows.first().Date, QDate(2024, 3, 4));
        QVERIFY(LoadWorkerOrders(*f.db, {f.inst, 2}).isEmpty());
    }

    void mergeOfVacationItems() {
        TOrder o = order(2, QDate(2024, 6, 3));
        QList<TOrderItem> items;
        for (int i = 0; i < 3; ++i) {
            TOrderItem v(o);
            QVERIFY(v.DicOrderItem().Load(2, 1, 1));
            QVERIFY(v.SaveText(QStringLiteral("-")));
            items << v;
        }
        // The worker's two vacations in items 1 and 2; item 3 is another worker's.
        int id = 100;
        for (int i = 0; i < 3; ++i)
            f.exec("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_vidp_id, "
                   "nazva_dolgn, nazva_podr, vidp_date_from, vidp_date_to, vikor_dni, dic_gr_nakaz_id, reg_nakaz_id, "
                   "reg_nakaz_txt_id, reg_nakaz_txt_p_id) values (3, 1, 2, 1, :w, :id, 'лікар-терапевт', 'Терапевтичне відділення', "
                   ":from, :to, 7, 2, :o, :p, :i)",
                   {{"w", i < 2 ? 1 : 2}, {"id", id++}, {"from", QDate(2024, 6, 10 + 10 * i)}, {"to", QDate(2024, 6, 16 + 10 * i)},
                    {"o", o.Order()}, {"p", items[i].Paragraph()}, {"i", items[i].Item()}});
        // Item 3 alone: nothing to merge.
        QVERIFY(!MergeWorkerItems(*f.db, items[2].Key()));
        QVERIFY(MergeWorkerItems(*f.db, items[1].Key()));
        const QStringList rows = f.dump("select reg_nakaz_txt_p_id, coalesce(merged_p_id, 0) from reg_nakaz_txt_p where "
                                        "reg_nakaz_id = :o and dic_gr_nakaz_id = 2 order by 1",
                                        {{"o", o.Order()}});
        QCOMPARE(rows, (QStringList{"1|0", "2|1", "3|0"}));
        const QString text = f.scalar("select txt_punkt from reg_nakaz_txt_p where reg_nakaz_id = :o and dic_gr_nakaz_id = 2 and "
                                      "reg_nakaz_txt_p_id = 1",
                                      {{"o", o.Order()}})
                                 .toString();
        // One text for both vacations, the worker's name declined.
        QVERIFY2(text.contains(QStringLiteral("КАМ'ЯНСЬКІЙ Мар'яні")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("з 10.06.2024 по 16.06.2024")) && text.contains(QStringLiteral("з 20.06.2024 по 26.06.2024")),
                 qPrintable(text));
        // The merged item is no longer listed; merging again finds one item only.
        QCOMPARE(o.LoadItems().size(), 2);
        QVERIFY(!MergeWorkerItems(*f.db, items[0].Key()));
    }
};

VC_TEST_MAIN(TstOrderLists)
#include "tst_orderlists.moc"

// Staff orders as stored: a new order takes an identifier of 36 characters; the header and its
// link are one transaction (a header the database refuses leaves no link behind); saving again
// updates the one header; the list names only the orders with a record in the institution; a
// deleted order takes its links with it.
#include "core/tests/support/TestMain.h"
#include "orders/StaffOrder.h"
#include "orders/tests/OrdersFixture.h"

#include "core/db/DbError.h"

#include <QTest>

using namespace vc;
using namespace vc::orders;

class TstStaffOrdersStore : public QObject {
    Q_OBJECT
    test::OrdersFixture f;

    int count(const char* table, const QString& id) {
        return f.scalar(QStringLiteral("select count(*) from %1 where %2 = :id")
                            .arg(QString::fromLatin1(table), QString::fromLatin1(qstrcmp(table, "stafforders") == 0 ? "id" : "orderid")),
                        {{QStringLiteral("id"), id}})
            .toInt();
    }

private slots:
    void initTestCase() { f.open(); }

    void storedListedAndDeleted() {
        TStaffOrder order = TStaffOrder::Create(*f.db);
        QCOMPARE(order.Id.size(), 36);
        QVERIFY(TStaffOrder::Create(*f.db).Id != order.Id);
        order.Number = QStringLiteral("12-в");
        order.OrderDate = QDate(2025, 6, 2);
        order.Name = QStringLiteral("Відпустка Мар'яні Кам'янській");
        const TStaffOrderLink link{TStaffOrderLink::Vacation, {f.inst, 1}, 7};
        order.Save(*f.db, &link);
        // a second save of the same order: still one header, the description changed
        order.Name = QStringLiteral("Щорічна відпустка");
        order.Save(*f.db);
        QCOMPARE(count("stafforders", order.Id), 1);
        QCOMPARE(count("stafforderdepends", order.Id), 1);
        TStaffOrder read;
        QVERIFY(TStaffOrder::Load(*f.db, order.Id, read));
        QCOMPARE(read.Name, QStringLiteral("Щорічна відпустка"));
        QCOMPARE(read.Number, QStringLiteral("12-в"));
        QCOMPARE(read.OrderDate, QDate(2025, 6, 2));
        const QList<TStaffOrderLink> links = TStaffOrder::Links(*f.db, order.Id);
        QCOMPARE(links.size(), 1);
        QCOMPARE(links[0].tableCode, 2);
        QCOMPARE(links[0].worker.Institution, f.inst);
        QCOMPARE(links[0].worker.Worker, 1);
        QCOMPARE(links[0].dataId, 7);

        // an order of another institution is not listed here
        TStaffOrder other = TStaffOrder::Create(*f.db);
        other.Number = QStringLiteral("3");
        const TStaffOrderLink elsewhere{TStaffOrderLink::Vacation, {{f.inst.Region, f.inst.Group, f.inst.Territory, f.inst.Institution + 1}, 1}, 1};
        other.Save(*f.db, &elsewhere);
        const QList<TStaffOrder> listed = TStaffOrder::List(*f.db, f.inst);
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed[0].Id, order.Id);

        TStaffOrder::Delete(*f.db, order.Id);
        QCOMPARE(count("stafforders", order.Id), 0);
        QCOMPARE(count("stafforderdepends", order.Id), 0);
        QCOMPARE(count("stafforders", other.Id), 1);
    }

    // A header the database refuses (a description beyond its 256 characters) is not stored, and
    // neither is its link.
    void refusedHeaderLeavesNoLink() {
        TStaffOrder order = TStaffOrder::Create(*f.db);
        order.Number = QStringLiteral("13-в");
        order.Name = QString(300, QLatin1Char('x'));
        const TStaffOrderLink link{TStaffOrderLink::Vacation, {f.inst, 1}, 8};
        QVERIFY_THROWS_EXCEPTION(db::DbError, order.Save(*f.db, &link));
        QCOMPARE(count("stafforders", order.Id), 0);
        QCOMPARE(count("stafforderdepends", order.Id), 0);
    }
};

VC_TEST_MAIN(TstStaffOrdersStore)
#include "tst_staffordersstore.moc"

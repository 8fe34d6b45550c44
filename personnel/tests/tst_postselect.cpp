// "Посади", the post picker of the status change: a worker's posts of main employment only; one
// post is chosen by a double click; two or more ticks give the ticked posts in list order; one
// tick gives the ticked post, whichever row is current.
#include "core/tests/support/TestMain.h"
#include "core/connection/MainConnection.h"
#include "core/objects/DefaultTransaction.h"
#include "personnel/register/ui/PostSelectForm.h"
#include "personnel/tests/PersonnelFixture.h"

#include <QTableView>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TestPostSelect : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;
    std::unique_ptr<db::Transaction> m_tr;
    TWorkerKey one, three;

private slots:
    void initTestCase()
    {
        f.open();
        m_tr = std::make_unique<db::Transaction>(*f.db);
        setMainConnection(f.db.get());
        setDefaultTransaction(m_tr.get());
        one = f.addWorker(1, QStringLiteral("Кам'янська Ольга Іллівна"), 9);
        f.addPost(one, 1, 1, 1.0, 0, QStringLiteral("2"));
        three = f.addWorker(2, QStringLiteral("Ґалаґан Ігор Євгенович"), 9);
        f.addPost(three, 11, 1, 0.5, 0, QStringLiteral("2"), {{"priyiom_date_on", QDate(2011, 1, 1)}});
        f.addPost(three, 12, 4, 0.5, 0, QStringLiteral("2"), {{"priyiom_date_on", QDate(2012, 1, 1)}});
        f.addPost(three, 13, 3, 0.25, 1, QStringLiteral("2"), {{"priyiom_date_on", QDate(2013, 1, 1)}}); // part-time
        f.addPost(three, 14, 4, 0.25, 0, QStringLiteral("2"), {{"priyiom_date_on", QDate(2014, 1, 1)}});
    }
    void cleanupTestCase()
    {
        setDefaultTransaction(nullptr);
        setMainConnection(nullptr);
        m_tr.reset();
    }

    void onePostChosenByDoubleClick()
    {
        TPostSelectForm form;
        form.PostKey.Worker = one;
        form.Load();
        QCOMPARE(form.RowCount(), 1);
        const QModelIndex cell = form.PostGrid()->model()->index(0, 2);
        emit form.PostGrid()->doubleClicked(cell);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.PostKey.Post, 1);
        QVERIFY(form.PostKeys.isEmpty());
    }

    void ticks_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("post");
        QTest::addColumn<QList<int>>("posts");
        QTest::newRow("two of three ticked") << QList<int>{0, 2} << 1 << 0 << QList<int>{11, 14};
        QTest::newRow("one ticked, another current") << QList<int>{2} << 0 << 14 << QList<int>{};
        QTest::newRow("none ticked: the current row") << QList<int>{} << 1 << 12 << QList<int>{};
    }
    void ticks()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(int, current);
        QFETCH(int, post);
        QFETCH(QList<int>, posts);
        TPostSelectForm form;
        form.PostKey.Worker = three;
        form.Load();
        QCOMPARE(form.RowCount(), 3); // the part-time post is not offered
        for (int r : ticked)
            form.SetTicked(r, true);
        form.PostGrid()->setCurrentIndex(form.PostGrid()->model()->index(current, 1));
        form.Select();
        QCOMPARE(form.PostKey.Post, post);
        QList<int> got;
        for (const TPostKey& k : form.PostKeys) {
            QVERIFY(k.Worker == three);
            got << k.Post;
        }
        QCOMPARE(got, posts);
    }
};

VC_TEST_MAIN(TestPostSelect)
#include "tst_postselect.moc"

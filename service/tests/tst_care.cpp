// The care tools over a small demo database: the cards with one identification code.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "service/care/DuplicateIdCodes.h"
#include "service/tests/SmallDemo.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;

class TstCare : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("care.fdb"));
        QVERIFY(test::MakeSmallDemo(m_path));
    }

    // Codes shared by: two working cards; a working and a dismissed card; a working card and an
    // external part-timer's; three cards; two cards with an empty code; two cards without one.
    void duplicateCodesEqualAnIndependentCount()
    {
        db::Database d(test::embeddedParams(m_path));
        d.attach();
        const QList<QVariantList> cards = test::SelectRows(
            d, QStringLiteral("select reg_kadr_pd_id from reg_kadr_pd order by reg_kadr_pd_id"));
        QVERIFY(cards.size() >= 12);
        const auto set = [&](int i, const QVariant& code, int status) {
            test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_pd set ident_kod = :c, dic_stan_zapisi_id = :s "
                                                     "where reg_kadr_pd_id = :id"),
                                   {{QStringLiteral("c"), code}, {QStringLiteral("s"), status},
                                    {QStringLiteral("id"), cards[i][0]}});
        };
        // every other card gets a code of its own
        test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_pd set ident_kod = lpad(reg_kadr_pd_id, 10, '7')"));
        set(0, QStringLiteral("1111111111"), 0);
        set(1, QStringLiteral("1111111111"), 0);
        set(2, QStringLiteral("2222222222"), 0);
        set(3, QStringLiteral("2222222222"), 9);
        set(4, QStringLiteral("3333333333"), 0);
        set(5, QStringLiteral("3333333333"), 1);
        set(6, QStringLiteral("4444444444"), 0);
        set(7, QStringLiteral("4444444444"), 0);
        set(8, QStringLiteral("4444444444"), 0);
        set(9, QString(""), 0);
        set(10, QString(""), 0);
        set(11, QVariant(), 0);
        set(12 < cards.size() ? 12 : 11, QVariant(), 0);

        struct Case {
            bool external, dismissed;
            const char* leftOut;
        };
        for (const Case& c : {Case{false, false, "(1, 9)"}, Case{true, false, "(9)"}, Case{false, true, "(1)"},
                              Case{true, true, "(-1)"}}) {
            // independent: the codes held by two participating cards or more, and how many cards
            const QList<QVariantList> groups = test::SelectRows(
                d, QStringLiteral("select ident_kod, count(*) from reg_kadr_pd where ident_kod is not null "
                                  "and coalesce(dic_stan_zapisi_id, 0) not in %1 group by ident_kod having count(*) > 1")
                       .arg(QString::fromLatin1(c.leftOut)));
            QMap<QString, int> expected;
            for (const QVariantList& g : groups)
                expected.insert(g[0].toString(), g[1].toInt());
            const QList<care::TDuplicateIdCode> found = care::FindDuplicateIdCodes(d, c.external, c.dismissed);
            QMap<QString, int> got;
            QString previous;
            for (const care::TDuplicateIdCode& r : found) {
                got[r.identCode] += 1;
                QVERIFY(r.identCode >= previous); // ordered by the code
                previous = r.identCode;
                QVERIFY(!r.institution.isEmpty());
            }
            QCOMPARE(got, expected);
            QCOMPARE(got.value(QStringLiteral("4444444444")), 3);
            QCOMPARE(got.contains(QStringLiteral("2222222222")), c.dismissed);
            QCOMPARE(got.contains(QStringLiteral("3333333333")), c.external);
            QVERIFY(got.contains(QString()));
        }
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

VC_TEST_GUILESS_MAIN(TstCare)
#include "tst_care.moc"

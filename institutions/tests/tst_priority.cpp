// Subdivision priority codes: the input form, the next proposed code and renumbering with
// descendants, as pure rules and against a database.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/keys/KeyParams.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/SchemaTest.h"
#include "institutions/podrazd/PriorityCodes.h"

#include <QTest>
#include <memory>

using namespace vc;

Q_DECLARE_METATYPE(vc::TRenumberShift)

class TstPriority : public test::SchemaTest {
    Q_OBJECT

    TInstitutionKey m_key;

    void setRows(const QStringList& codes) {
        exec("delete from dic_podrazd where dic_oblast_id=:r and gruppa=:g and territoriy=:t and nom_ustan=:u",
             InstitutionKeyMap(m_key));
        int id = 1;
        for (const QString& c : codes) {
            exec("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, nazva) "
                 "values (:r, :g, :t, :u, :id, :code, :name)",
                 InstitutionKeyMap(m_key, {{"id", id++}, {"code", c},
                                           {"name", QStringLiteral("Підрозділ %1 (Кам'янець-Подільський)").arg(c)}}));
        }
    }
    QStringList storedCodes() {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(*m_db, tr);
        q.prepare("select prioritet from dic_podrazd where dic_oblast_id=:r and gruppa=:g and territoriy=:t "
                  "and nom_ustan=:u order by dic_podrazd_id");
        BindInstitutionKey(q, m_key);
        q.execute();
        QStringList out;
        while (q.next())
            out << q.asString("PRIORITET");
        return out;
    }

private slots:
    void initTestCase() {
        attachSchema();
        db::Transaction tr(*m_db);
        tr.start();
        db::Query q(*m_db, tr);
        q.prepare("select first 1 dic_oblast_id from dic_oblast order by dic_oblast_id");
        q.execute();
        QVERIFY(q.next());
        m_key = {q.asInt("DIC_OBLAST_ID"), 1, 2, 7};
        q.close();
        tr.commit();
        exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (:r, :g, :t, :u, 'Лікарня')",
             InstitutionKeyMap(m_key));
    }

    void input_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("one group") << "1" << true << "001";
        QTest::newRow("final dot") << "1.2." << true << "001.002";
        QTest::newRow("three levels") << "1.2.10" << true << "001.002.010";
        QTest::newRow("three digits") << "999.100" << true << "999.100";
        QTest::newRow("leading zero") << "1.02" << false << "";
        QTest::newRow("zero first") << "0.1" << false << "";
        QTest::newRow("double dot") << "1..2" << false << "";
        QTest::newRow("four digits") << "1234" << false << "";
        QTest::newRow("dot first") << ".1" << false << "";
        QTest::newRow("two final dots") << "1.." << false << "";
        QTest::newRow("letters") << "1.a" << false << "";
    }
    void input() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, stored);
        QCOMPARE(IsValidPriorityInput(text), valid);
        if (valid)
            QCOMPARE(PriorityInputToStorage(text), stored);
    }

    void next_data() {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("expected");
        QTest::newRow("only top-level row") << QStringList{"001"} << "001" << "002";
        QTest::newRow("after 001.009 with 001.010") << QStringList{"001", "001.009", "001.010"} << "001.009" << "001.011";
        QTest::newRow("siblings 1..4") << QStringList{"001", "001.001", "001.002", "001.003", "001.004"} << "001.002"
                                       << "001.005";
        QTest::newRow("deeper greatest at top level") << QStringList{"001", "003", "003.002"} << "001" << "003.003";
        QTest::newRow("no row with the prefix") << QStringList{"001"} << "002.005" << "002.";
        QTest::newRow("empty institution") << QStringList{} << "001" << "";
        QTest::newRow("level full, gap taken") << QStringList{"001", "003", "999"} << "003" << "002";
        QTest::newRow("under a parent, up to 999") << QStringList{"004", "004.001", "004.999"} << "004.001" << "004.002";
    }
    void next() {
        QFETCH(QStringList, codes);
        QFETCH(QString, from);
        QFETCH(QString, expected);
        QCOMPARE(NextPriorityFrom(from, codes), expected);

        setRows(codes);
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        QCOMPARE(NextPrioritet(*m_db, tr, m_key, from), expected);
        tr.commit();
    }

    void nextLevelFull() {
        QStringList codes;
        for (int i = 1; i <= 999; ++i)
            codes << QString::asprintf("005.%03d", i);
        QCOMPARE(NextPriorityFrom("005.001", codes), QString("005."));
    }

    void renumber_data() {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("current");
        QTest::addColumn<TRenumberShift>("shift");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("expected");
        const QStringList gaps{"001", "003", "003.001", "007"};
        QTest::newRow("recount closes gaps") << gaps << 0 << TRenumberShift::Recount << "001"
                                             << QStringList{"001", "002", "002.001", "003"};
        QTest::newRow("increase carries children") << gaps << 1 << TRenumberShift::Increase << "004"
                                                   << QStringList{"001", "004", "004.001", "005"};
        QTest::newRow("decrease") << gaps << 1 << TRenumberShift::Decrease << "002"
                                  << QStringList{"001", "002", "002.001", "003"};
        QTest::newRow("decrease at 001 does nothing") << gaps << 0 << TRenumberShift::Decrease << "000" << gaps;
        QTest::newRow("inner level stops at the next parent")
            << QStringList{"001", "001.002", "001.002.001", "001.005", "002", "002.007"} << 1 << TRenumberShift::Increase
            << "001.003" << QStringList{"001", "001.003", "001.003.001", "001.004", "002", "002.007"};
        QTest::newRow("orphan under another parent is not a sibling")
            << QStringList{"001", "001.004", "002.003"} << 1 << TRenumberShift::Recount << "001.004"
            << QStringList{"001", "001.004", "002.003"};
        QTest::newRow("999 is the last one, with its children")
            << QStringList{"997", "998", "998.001", "999"} << 0 << TRenumberShift::Increase << "998"
            << QStringList{"998", "999", "999.001", "999"};
        QTest::newRow("increase at 999 does nothing") << QStringList{"001", "999"} << 1 << TRenumberShift::Increase
                                                      << "1000" << QStringList{"001", "999"};
    }
    void renumber() {
        QFETCH(QStringList, codes);
        QFETCH(int, current);
        QFETCH(TRenumberShift, shift);
        QFETCH(QString, target);
        QFETCH(QStringList, expected);
        if (target.size() <= 7 || target == "1000")
            QCOMPARE(RenumberTargetCode(codes.at(current), shift).right(3), target.right(3));
        const TRenumberResult r = RenumberPriorityCodes(codes, current, shift);
        QCOMPARE(r.codes, expected);
        QCOMPARE(r.changed, expected != codes || shift == TRenumberShift::Recount);

        // The same through the database: the rows are stored in list order with ids 1..n.
        setRows(codes);
        db::Transaction tr(*m_db);
        RenumberSubdivisions(*m_db, tr, m_key, current + 1, shift);
        tr.commit();
        QCOMPARE(storedCodes(), expected);
    }
};

VC_TEST_GUILESS_MAIN(TstPriority)
#include "tst_priority.moc"

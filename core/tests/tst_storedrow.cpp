#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"

#include <QTest>
#include <memory>

using namespace vc::db;

// The write of a user's edit of a row read earlier: the columns changed are written only while
// they hold what was read, with an empty text read and a null stored taken as the same value.
class TstStoredRow : public QObject {
    Q_OBJECT

    std::unique_ptr<vc::test::ScratchDatabase> m_scratch;
    std::unique_ptr<Database> m_db;

    static StoredRowKey row() { return {QStringLiteral("STORED_TYPES"), {{QStringLiteral("ID"), 1}}}; }

    QVariant stored(const char* column) {
        Transaction tr(*m_db, TransactionParams::readOnly());
        Query q(*m_db, tr);
        q.setSql(QStringLiteral("select %1 from stored_types where id = 1").arg(QLatin1String(column)));
        q.execute();
        const QVariant v = q.next() ? q.value(0) : QVariant();
        q.close();
        tr.commit();
        return v;
    }

private slots:
    void init() {
        m_scratch = std::make_unique<vc::test::ScratchDatabase>();
        m_db = std::make_unique<Database>(m_scratch->params());
        m_db->attach();
        Transaction tr(*m_db);
        m_db->executeImmediate(tr, QStringLiteral("create table stored_types (id integer not null primary key, "
                                                  "name varchar(40), code char(4), parent integer)"));
        tr.commit();
    }
    void cleanup() {
        m_db.reset();
        m_scratch.reset();
    }

    void emptyTextIsNull_data() {
        QTest::addColumn<QString>("insert");     // the row as another workstation left it
        QTest::addColumn<QVariant>("readName");  // NAME as the editor read it
        QTest::addColumn<bool>("written");
        QTest::newRow("null stored, empty text read") << "insert into stored_types values (1, null, null, null)"
                                                      << QVariant(QString()) << true;
        QTest::newRow("empty stored, null read") << "insert into stored_types values (1, '', null, null)" << QVariant() << true;
        QTest::newRow("blanks stored, empty read") << "insert into stored_types values (1, '  ', null, null)"
                                                   << QVariant(QStringLiteral("")) << true;
        QTest::newRow("changed meanwhile") << "insert into stored_types values (1, 'Мар''яна', null, null)"
                                           << QVariant(QString()) << false;
    }
    void emptyTextIsNull() {
        QFETCH(QString, insert);
        QFETCH(QVariant, readName);
        QFETCH(bool, written);
        {
            Transaction tr(*m_db);
            m_db->executeImmediate(tr, insert);
            tr.commit();
        }
        const QVariant before = stored("name");
        Transaction tr(*m_db);
        bool refused = false;
        try {
            UpdateStoredRow(*m_db, tr, row(), {{QStringLiteral("NAME"), readName}, {QStringLiteral("CODE"), QString()}},
                            {{QStringLiteral("NAME"), QStringLiteral("Кам'янець")}, {QStringLiteral("CODE"), QStringLiteral("A1")}});
            tr.commit();
        } catch (const DbError& e) {
            QVERIFY2(e.isForUser(), qPrintable(e.text()));
            refused = true;
            tr.rollback();
        }
        QCOMPARE(!refused, written);
        QCOMPARE(stored("name"), written ? QVariant(QStringLiteral("Кам'янець")) : before);
        if (written)
            QCOMPARE(stored("code").toString(), QStringLiteral("A1  "));
    }
};

VC_TEST_MAIN(TstStoredRow)
#include "tst_storedrow.moc"

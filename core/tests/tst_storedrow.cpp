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
        m_db = vc::test::AttachScratch(m_scratch);
        Transaction tr(*m_db);
        m_db->executeImmediate(tr, QStringLiteral("create table stored_types (id integer not null primary key, "
                                                  "name varchar(40), code char(4), parent integer)"));
        m_db->executeImmediate(tr, QStringLiteral("create table stored_large (id integer not null primary key, nazva varchar(40), "
                                                  "template blob sub_type text, picture blob sub_type binary, "
                                                  "at_time time, stamp timestamp, note varchar(40))"));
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

    // A BLOB, a time of day and a time stamp are compared too: another workstation's save of
    // the same column (through the same update, on an attachment of its own) is not replaced; an
    // unchanged one is written over; a change of another column stays beside this one.
    void largeColumnsCompared_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("theirs");
        QTest::addColumn<QVariant>("mine");
        QTest::newRow("text blob") << "TEMPLATE" << QVariant(QStringLiteral("Прийняти <ПІБ> з <Дата>"))
                                   << QVariant(QStringLiteral("Звільнити <ПІБ> з <Дата>"));
        QTest::newRow("binary blob") << "PICTURE" << QVariant(QByteArray("\x89PNG\x01", 5)) << QVariant(QByteArray("\x89PNG\x02", 5));
        QTest::newRow("time") << "AT_TIME" << QVariant(QTime(9, 30, 15, 250)) << QVariant(QTime(18, 0));
        QTest::newRow("time stamp") << "STAMP" << QVariant(QDateTime(QDate(2025, 3, 3), QTime(10, 0, 0, 5)))
                                    << QVariant(QDateTime(QDate(2025, 3, 4), QTime(11, 0)));
    }
    void largeColumnsCompared() {
        QFETCH(QString, column);
        QFETCH(QVariant, theirs);
        QFETCH(QVariant, mine);
        const StoredRowKey key{QStringLiteral("STORED_LARGE"), {{QStringLiteral("ID"), 1}}};
        const auto readRow = [&](Database& d) {
            Transaction tr(d, TransactionParams::readOnly());
            Query q(d, tr);
            q.setSql(QStringLiteral("select nazva, template, picture, at_time, stamp, note from stored_large where id = 1"));
            q.execute();
            QVariantMap row;
            if (q.next())
                for (int i = 0; i < q.fieldCount(); ++i)
                    row.insert(q.field(i).name, q.value(i));
            q.close();
            tr.commit();
            return row;
        };
        const auto save = [&](Database& d, const QVariantMap& read, const QString& c, const QVariant& v) {
            Transaction tr(d);
            QVariantMap edited = read;
            edited.insert(c, v);
            UpdateStoredRow(d, tr, key, read, edited);
            tr.commit();
        };
        Database other(m_scratch->params());
        other.attach();
        for (const char* meanwhile : {"same column", "other column", "nothing"}) {
            {
                Transaction tr(*m_db);
                m_db->executeImmediate(tr, QStringLiteral("delete from stored_large"));
                m_db->executeImmediate(tr, QStringLiteral("insert into stored_large (id, nazva, template, picture, at_time, stamp) "
                                                          "values (1, 'Вид', 'Шаблон', x'00', '08:00:00.1234', "
                                                          "'2025-01-01 08:00:00.1234')"));
                tr.commit();
            }
            const QVariantMap mineRead = readRow(*m_db);
            const QVariantMap theirsRead = readRow(other);
            if (QLatin1String(meanwhile) == QLatin1String("same column"))
                save(other, theirsRead, column, theirs);
            else if (QLatin1String(meanwhile) == QLatin1String("other column"))
                save(other, theirsRead, QStringLiteral("NOTE"), QStringLiteral("Кам'янець"));
            bool refused = false;
            try {
                save(*m_db, mineRead, column, mine);
            } catch (const DbError& e) {
                QVERIFY2(e.isForUser(), qPrintable(e.text()));
                QVERIFY2(!e.text().contains(QStringLiteral("STORED_LARGE")) && !e.text().contains(QStringLiteral("ID =")),
                         qPrintable(e.text()));
                QVERIFY2(e.text().contains(QStringLiteral("«Вид»")), qPrintable(e.text()));
                refused = true;
            }
            const QVariantMap after = readRow(*m_db);
            QCOMPARE(refused, QLatin1String(meanwhile) == QLatin1String("same column"));
            QVERIFY2(SameStoredValue(after.value(column), refused ? theirs : mine), meanwhile);
            if (QLatin1String(meanwhile) == QLatin1String("other column"))
                QCOMPARE(after.value(QStringLiteral("NOTE")).toString(), QStringLiteral("Кам'янець"));
        }
    }

    // A save refused tells which of the two happened: the row another workstation changed
    // (whose name it gives) or the row it deleted; both through the engine's condition (a text
    // column) and through the locked read (a BLOB), and the error marks the row as out of date.
    void saveTellsChangedFromDeleted_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("text changed") << "STORED_LARGE" << "NOTE" << "update stored_large set note = 'Кам''янець'" << false;
        QTest::newRow("text, row deleted") << "STORED_LARGE" << "NOTE" << "delete from stored_large" << true;
        QTest::newRow("blob changed") << "STORED_LARGE" << "TEMPLATE" << "update stored_large set template = 'Інший'" << false;
        QTest::newRow("blob, row deleted") << "STORED_LARGE" << "TEMPLATE" << "delete from stored_large" << true;
    }
    void saveTellsChangedFromDeleted() {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, meanwhile);
        QFETCH(bool, deleted);
        {
            Transaction tr(*m_db);
            m_db->executeImmediate(tr, QStringLiteral("insert into stored_large (id, nazva, template, note) values "
                                                      "(1, 'Вид', 'Шаблон', 'Примітка')"));
            tr.commit();
        }
        const QVariantMap read{{column, column == QLatin1String("NOTE") ? QStringLiteral("Примітка") : QStringLiteral("Шаблон")}};
        {
            Database other(m_scratch->params());
            other.attach();
            Transaction tr(other);
            other.executeImmediate(tr, meanwhile);
            tr.commit();
        }
        Transaction tr(*m_db);
        try {
            UpdateStoredRow(*m_db, tr, {table, {{QStringLiteral("ID"), 1}}}, read, {{column, QStringLiteral("Мар'яна")}});
            QFAIL("saved");
        } catch (const DbError& e) {
            QVERIFY(e.isForUser());
            QVERIFY(e.isStaleRow());
            QCOMPARE(e.staleRowDeleted(), deleted);
            const QString said = e.text();
            if (deleted) {
                QVERIFY2(said.contains(QStringLiteral("не збережено: його тим часом вилучив інший користувач")), qPrintable(said));
                QVERIFY2(!said.contains(QStringLiteral("змінив")), qPrintable(said));
            } else {
                QVERIFY2(said.contains(QStringLiteral("Запис «Вид» не збережено: його тим часом змінив інший користувач")),
                         qPrintable(said));
                QVERIFY2(!said.contains(QStringLiteral("вилучив")), qPrintable(said));
            }
            QVERIFY2(!said.contains(QStringLiteral("змінено або")), qPrintable(said));
        }
        tr.rollback();
    }

    // A delete checks the values read like an update: a row another workstation changed is
    // refused and stays, a row deleted meanwhile is told, an unchanged one goes.
    void deleteChecksTheValuesRead_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("told"); // empty: deleted
        QTest::newRow("unchanged") << "" << "";
        QTest::newRow("changed") << "update stored_types set name = 'Кам''янець' where id = 1" << "змінив інший користувач";
        QTest::newRow("deleted") << "delete from stored_types where id = 1" << "вже вилучив інший користувач";
        QTest::newRow("changed, a column not read") << "update stored_types set parent = 7 where id = 1" << "";
    }
    void deleteChecksTheValuesRead() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, told);
        {
            Transaction tr(*m_db);
            m_db->executeImmediate(tr, QStringLiteral("insert into stored_types values (1, 'Мар''яна', null, null)"));
            tr.commit();
        }
        const QVariantMap read{{QStringLiteral("NAME"), QStringLiteral("Мар'яна")}, {QStringLiteral("CODE"), QString()}};
        if (!meanwhile.isEmpty()) {
            Database other(m_scratch->params());
            other.attach();
            Transaction tr(other);
            Query q(other, tr);
            q.setSql(meanwhile);
            q.execute();
            tr.commit();
        }
        Transaction tr(*m_db);
        QString said;
        try {
            DeleteStoredRow(*m_db, tr, row(), read);
            tr.commit();
        } catch (const DbError& e) {
            QVERIFY(e.isForUser());
            said = e.text();
            tr.rollback();
        }
        QVERIFY2(told.isEmpty() ? said.isEmpty() : said.contains(told), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("STORED_TYPES")), qPrintable(said));
        const bool changedStays = meanwhile.startsWith(QStringLiteral("update")) && !told.isEmpty();
        QCOMPARE(stored("name").isValid(), changedStays);
    }

    // An action that writes a row read earlier through statements of its own checks the row
    // first: a column read that another workstation changed is told as a change, the row gone as
    // deleted (without the values read: only whether it is there); a column not read may have
    // changed. A row that passes stays locked for the action: another workstation's write of it
    // is refused until the action ends.
    void actionChecksTheRowRead_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("compared"); // the values read given
        QTest::addColumn<QString>("told");  // empty: passes
        QTest::newRow("unchanged") << "" << true << "";
        QTest::newRow("changed") << "update stored_types set name = 'Кам''янець' where id = 1" << true
                                 << "Запис не збережено: його тим часом змінив інший користувач.";
        QTest::newRow("changed, a column not read") << "update stored_types set parent = 7 where id = 1" << true << "";
        QTest::newRow("changed, nothing read") << "update stored_types set name = 'Кам''янець' where id = 1" << false << "";
        QTest::newRow("deleted") << "delete from stored_types where id = 1" << true
                                 << "Запис не збережено: його тим часом вилучив інший користувач.";
        QTest::newRow("deleted, nothing read") << "delete from stored_types where id = 1" << false
                                               << "Запис не збережено: його тим часом вилучив інший користувач.";
    }
    void actionChecksTheRowRead() {
        QFETCH(QString, meanwhile);
        QFETCH(bool, compared);
        QFETCH(QString, told);
        {
            Transaction tr(*m_db);
            m_db->executeImmediate(tr, QStringLiteral("insert into stored_types values (1, 'Мар''яна', null, null)"));
            tr.commit();
        }
        const QVariantMap read{{QStringLiteral("ID"), 1}, {QStringLiteral("NAME"), QStringLiteral("Мар'яна")},
                               {QStringLiteral("CODE"), QString()}};
        Database other(m_scratch->params());
        other.attach();
        if (!meanwhile.isEmpty()) {
            Transaction tr(other);
            other.executeImmediate(tr, meanwhile);
            tr.commit();
        }
        Transaction tr(*m_db);
        QString said;
        bool stale = false;
        try {
            CheckStoredRow(*m_db, tr, row(), compared ? read : QVariantMap());
        } catch (const DbError& e) {
            QVERIFY(e.isForUser());
            said = e.text();
            stale = e.isStaleRow();
        }
        QVERIFY2(told.isEmpty() ? said.isEmpty() : said.startsWith(told), qPrintable(said));
        QCOMPARE(stale, !told.isEmpty());
        if (told.isEmpty()) {
            // held by this action: the other workstation's write waits for nothing and is refused
            Transaction theirs(other);
            bool refusedThere = false;
            try {
                other.executeImmediate(theirs, QStringLiteral("update stored_types set parent = 9 where id = 1"));
            } catch (const DbError& e) {
                refusedThere = e.isLockConflict();
            }
            if (theirs.isActive())
                theirs.rollback();
            QVERIFY(refusedThere);
        }
        if (tr.isActive())
            tr.rollback();
    }
};

VC_TEST_MAIN(TstStoredRow)
#include "tst_storedrow.moc"

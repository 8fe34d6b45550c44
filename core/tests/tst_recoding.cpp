#include "core/tests/support/TestMain.h"
#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/metadata/DatabaseStruct.h"
#include "core/metadata/DictionaryData.h"
#include "core/metadata/SysTable.h"
#include "core/objects/ApplicationInstance.h"
#include "core/objects/DefaultTransaction.h"
#include "core/tests/support/TestDatabase.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;

namespace {

// What the import does with an incoming record, in its calling order.
enum class Outcome { Skipped, Recoded, RecodedWritten, Appended, Written };

Outcome importDictionaryRecord(TDictionaryData &dictionary, db::Query &insert) {
    bool replaced = false;
    if (dictionary.ExistsRecodedValues())
        replaced = dictionary.ApplyRecode(insert);
    const std::unique_ptr<TRecordDifferences> d = dictionary.ExistsRecord(insert);
    if (d->FDifferencesType.testFlag(dtKey)) {
        dictionary.RecodeKey(insert, *d);
        d->FDataKey->SetParams(insert);
        if (!replaced)
            return Outcome::Recoded;
        insert.execute();
        return Outcome::RecodedWritten;
    }
    if (d->FDifferencesType.testFlag(dtValues)) {
        dictionary.AppendRecord(insert, *d);
        insert.execute();
        return Outcome::Appended;
    }
    return Outcome::Skipped;
}

Outcome importOtherRecord(TDictionaryData &table, db::Query &insert) {
    if (table.ExistsRecodedValues())
        table.ApplyRecode(insert);
    insert.execute();
    return Outcome::Written;
}

} // namespace

// The recoding of imported dictionary rows: skip, recode to our key, append under a fresh key,
// and the rewriting of later rows' references through the mappings.
class TstRecoding : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Transaction> m_tr;
    std::unique_ptr<TDatabaseStruct> m_struct;
    std::unique_ptr<TDictionaryDataSets> m_sets;

    // The incoming record of `table` in the import's insert statement (every column a parameter).
    std::unique_ptr<db::Query> incoming(const QString &table, const QVariantMap &values, const QString &sql = {}) {
        auto q = std::make_unique<db::Query>(*m_db, *m_tr);
        q->setSql(sql.isEmpty() ? BuildInsertSql(table, m_tr.get()) : sql);
        for (const QString &p : q->paramNames())
            q->setParam(p, values.value(p));
        return q;
    }

    QVariant value(const QString &sql) {
        db::Query q(*m_db, *m_tr);
        q.setSql(sql);
        return q.scalar();
    }

private slots:
    void init() {
        m_db = test::AttachScratch(m_scratch);
        test::ExecuteStatementsCommitted(*m_db,
            {
                // An unnamed primary key: its index is not named after its constraint.
                QStringLiteral("create table DIC_KIND (DIC_KIND_ID integer not null primary key, NAZVA varchar(100), "
                               "C_USER varchar(32), C_DATE timestamp)"),
                QStringLiteral("create table DIC_ITEM (DIC_KIND_ID integer not null, DIC_ITEM_ID integer not null, "
                               "NAZVA varchar(100), CODE varchar(10), C_USER varchar(32), "
                               "constraint PK_DIC_ITEM primary key (DIC_KIND_ID, DIC_ITEM_ID), "
                               "constraint FK_DIC_ITEM_1 foreign key (DIC_KIND_ID) references DIC_KIND)"),
                QStringLiteral("create table REG_CARD (REG_CARD_ID integer not null primary key, FIO varchar(100), "
                               "DIC_KIND_ID integer, DIC_ITEM_ID integer, "
                               "constraint FK_REG_CARD_1 foreign key (DIC_KIND_ID, DIC_ITEM_ID) references DIC_ITEM, "
                               "constraint FK_REG_CARD_2 foreign key (DIC_KIND_ID) references DIC_KIND)"),
                // refers to an item only: the item's kind within that reference has no key of its own
                QStringLiteral("create table REG_PLACE (REG_PLACE_ID integer not null primary key, "
                               "PLACE_KIND_ID integer, PLACE_ITEM_ID integer, "
                               "constraint FK_REG_PLACE_1 foreign key (PLACE_KIND_ID, PLACE_ITEM_ID) references DIC_ITEM)"),
                QStringLiteral("create table DIC_TREE (DIC_TREE_ID integer not null primary key, PARENT_ID integer, "
                               "NAZVA varchar(100), constraint FK_DIC_TREE_1 foreign key (PARENT_ID) references DIC_TREE)"),
                QStringLiteral("create table DIC_A (A_ID integer not null primary key, B_ID integer, NAZVA varchar(50))"),
                QStringLiteral("create table DIC_B (B_ID integer not null primary key, A_ID integer, NAZVA varchar(50))"),
                QStringLiteral("create table DIC_KEYONLY (K1 integer not null primary key, C_USER varchar(32))"),
            });
        test::ExecuteStatementsCommitted(
            *m_db, {QStringLiteral("alter table DIC_A add constraint FK_DIC_A_1 foreign key (B_ID) references DIC_B"),
                    QStringLiteral("alter table DIC_B add constraint FK_DIC_B_1 foreign key (A_ID) references DIC_A")});
        test::ExecuteStatementsCommitted(*m_db, {
                       QStringLiteral("insert into DIC_KIND values (1, 'лікарі', 'SYSDBA', null)"),
                       QStringLiteral("insert into DIC_KIND values (2, 'Кам''янець-Подільський', 'SYSDBA', null)"),
                       QStringLiteral("insert into DIC_KIND values (3, 'стоматологи', null, null)"),
                       QStringLiteral("insert into DIC_ITEM values (1, 1, 'хірург', 'X1', null)"),
                       QStringLiteral("insert into DIC_ITEM values (1, 5, 'терапевт', null, null)"),
                       QStringLiteral("insert into DIC_ITEM values (1, 100004, 'з обміну', 'I4', null)"),
                       QStringLiteral("insert into DIC_ITEM values (2, 100010, 'з обміну', 'I10', null)"),
                       QStringLiteral("insert into DIC_TREE values (1, null, 'корінь')"),
                       QStringLiteral("insert into DIC_KEYONLY values (1, null)"),
                   });
        m_tr = std::make_unique<db::Transaction>(*m_db);
        m_tr->start();
        m_struct = std::make_unique<TDatabaseStruct>(m_tr.get());
        m_sets = std::make_unique<TDictionaryDataSets>(m_tr.get(), m_struct.get());
    }

    void cleanup() {
        m_sets.reset();
        m_struct.reset();
        m_tr.reset();
        m_db.reset();
        m_scratch.reset();
    }

    // --- keys and mappings --------------------------------------------------------------

    void dataKey() {
        TDataKey key(QStringLiteral("dic_kind_id; DIC_ITEM_ID"));
        QCOMPARE(key.Fields(), QStringLiteral("DIC_KIND_ID;DIC_ITEM_ID"));
        QCOMPARE(key.Condition(), QStringLiteral("DIC_KIND_ID is null and DIC_ITEM_ID is null"));
        key.SetValue(QStringLiteral("dic_item_id"), QStringLiteral("12"));
        key.SetValue(QStringLiteral("DIC_KIND_ID"), 2);
        QCOMPARE(key.Condition(QStringLiteral("d")), QStringLiteral("d.DIC_KIND_ID = 2 and d.DIC_ITEM_ID = 12"));
        QCOMPARE(key.GetValue(QStringLiteral("dic_item_id")), QVariant(qlonglong(12)));
        QVERIFY(!key.GetValue(QStringLiteral("NAZVA")).isValid());
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, key.SetValue(QStringLiteral("NAZVA"), 1));

        // The same values under other names: equal by values, not by names.
        TDataKey other(QStringLiteral("PARENT;CHILD"));
        other.Assign(key);
        QVERIFY(other.IsEqual(key, true));
        QVERIFY(!other.IsEqual(key, false));
        // The same names in another order: equal by names, not by values.
        TDataKey swapped(QStringLiteral("DIC_ITEM_ID;DIC_KIND_ID"));
        swapped.SetValue(QStringLiteral("DIC_KIND_ID"), 2);
        swapped.SetValue(QStringLiteral("DIC_ITEM_ID"), 12);
        QVERIFY(swapped.IsEqual(key, false));
        QVERIFY(!swapped.IsEqual(key, true));
        QVERIFY(!TDataKey().IsEqual(TDataKey(), true));

        key.SetFields(QStringLiteral("A"));
        QCOMPARE(key.Count(), 1);
        QVERIFY(!key.Value(0).isValid());
        QVERIFY(!TDataKey::KeyValue(QStringLiteral("abc")).isValid());
    }

    void recodedKeys() {
        TDataKey a(QStringLiteral("ID")), b(QStringLiteral("ID")), c(QStringLiteral("ID"));
        a.SetValue(QStringLiteral("ID"), 7);
        b.SetValue(QStringLiteral("ID"), 7);
        c.SetValue(QStringLiteral("ID"), 2);
        TRecodedKeys keys;
        QVERIFY(keys.Append(a, b) == nullptr);
        QCOMPARE(keys.Count(), 0);
        QVERIFY(keys.Append(a, c) != nullptr);
        TDataKey d(QStringLiteral("ID"));
        d.SetValue(QStringLiteral("ID"), 3);
        keys.Append(a, d); // a later mapping of the same key does not replace the first
        QCOMPARE(keys.Count(), 2);
        QCOMPARE(keys.Find(b)->FDestination.Value(0), QVariant(qlonglong(2)));
        QVERIFY(keys.Find(c) == nullptr);
    }

    // --- the Part's cases -----------------------------------------------------------------

    // The same record (audit columns aside, nulls alike) is skipped.
    void identicalRecordIsSkipped() {
        TDictionaryData &kinds = m_sets->GetDictionary(QStringLiteral("DIC_KIND"));
        QCOMPARE(kinds.DataKey().Fields(), QStringLiteral("DIC_KIND_ID"));
        auto q = incoming(QStringLiteral("DIC_KIND"), {{"DIC_KIND_ID", 1}, {"NAZVA", "лікарі"}, {"C_USER", "ОЛЕНА"},
                                                       {"C_DATE", QDateTime::currentDateTime()}});
        const auto d = kinds.ExistsRecord(*q);
        QVERIFY(!d->FDifferencesType);
        QVERIFY(d->FFields.isEmpty());
        QCOMPARE(d->FDataKey->Fields(), QStringLiteral("DIC_KIND_ID"));

        TDictionaryData &items = m_sets->GetDictionary(QStringLiteral("DIC_ITEM"));
        auto item = incoming(QStringLiteral("DIC_ITEM"), {{"DIC_KIND_ID", 1}, {"DIC_ITEM_ID", 5}, {"NAZVA", "терапевт"}});
        QCOMPARE(importDictionaryRecord(items, *item), Outcome::Skipped);
    }

    // Our record under another key: the incoming key is recoded, and a later record of another
    // table that refers to it is rewritten to our key.
    void sameDataUnderAnotherKey() {
        TDictionaryData &kinds = m_sets->GetDictionary(QStringLiteral("DIC_KIND"));
        auto q = incoming(QStringLiteral("DIC_KIND"), {{"DIC_KIND_ID", 7}, {"NAZVA", "Кам'янець-Подільський"}});
        const auto d = kinds.ExistsRecord(*q);
        QCOMPARE(d->FDifferencesType, TDifferencesTypes(dtKey));
        QCOMPARE(d->FDataKey->Value(0), QVariant(qlonglong(2)));
        QCOMPARE(importDictionaryRecord(kinds, *q), Outcome::Recoded);
        QCOMPARE(q->param(QStringLiteral("DIC_KIND_ID")).toInt(), 2);
        QCOMPARE(kinds.RecodedKeys().Count(), 1);

        TDataKey seven(QStringLiteral("DIC_KIND_ID"));
        seven.SetValue(QStringLiteral("DIC_KIND_ID"), 7);
        QVERIFY(kinds.ExistsRecodeKey(seven));
        QVERIFY(kinds.RecodedValue(seven));
        QCOMPARE(seven.Value(0), QVariant(qlonglong(2)));

        TDictionaryData &cards = m_sets->GetDictionary(QStringLiteral("REG_CARD"));
        QVERIFY(cards.ExistsRecodedValues());
        auto card = incoming(QStringLiteral("REG_CARD"), {{"REG_CARD_ID", 1}, {"FIO", "Мар'яна"}, {"DIC_KIND_ID", 7}});
        QCOMPARE(importOtherRecord(cards, *card), Outcome::Written);
        QCOMPARE(value(QStringLiteral("select DIC_KIND_ID from REG_CARD where REG_CARD_ID = 1")).toInt(), 2);
    }

    // A new record gets the next key of the reserved range under its parent key.
    void newRecordGetsAFreshKey_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("freshId");
        QTest::newRow("next after our largest") << 1 << 100005;
        QTest::newRow("another parent") << 2 << 100011;
        QTest::newRow("empty range") << 3 << 100001;
    }
    void newRecordGetsAFreshKey() {
        QFETCH(int, kind);
        QFETCH(int, freshId);
        TDictionaryData &items = m_sets->GetDictionary(QStringLiteral("DIC_ITEM"));
        auto q = incoming(QStringLiteral("DIC_ITEM"),
                          {{"DIC_KIND_ID", kind}, {"DIC_ITEM_ID", 9}, {"NAZVA", "педіатр"}, {"CODE", "P9"}});
        const auto d = items.ExistsRecord(*q);
        QCOMPARE(d->FDifferencesType, TDifferencesTypes(dtValues));
        QVERIFY(d->FFields.contains(QStringLiteral("NAZVA")));
        QCOMPARE(importDictionaryRecord(items, *q), Outcome::Appended);
        QCOMPARE(q->param(QStringLiteral("DIC_ITEM_ID")).toInt(), freshId);
        QCOMPARE(value(QStringLiteral("select NAZVA from DIC_ITEM where DIC_KIND_ID = %1 and DIC_ITEM_ID = %2")
                           .arg(kind)
                           .arg(freshId))
                     .toString(),
                 QStringLiteral("педіатр"));
        QCOMPARE(items.RecodedKeys().Count(), 1);
        QCOMPARE(items.RecodedKeys().GetItem(0).FKey.Values(), (QVariantList{qlonglong(kind), qlonglong(9)}));

        // The next new record of the same parent takes the key after it.
        auto next = incoming(QStringLiteral("DIC_ITEM"), {{"DIC_KIND_ID", kind}, {"DIC_ITEM_ID", 10}, {"NAZVA", "ЛОР"}});
        QCOMPARE(importDictionaryRecord(items, *next), Outcome::Appended);
        QCOMPARE(next->param(QStringLiteral("DIC_ITEM_ID")).toInt(), freshId + 1);
    }

    // A record whose parent key was recoded is compared, appended and noted under our parent; a
    // later reference to it through both foreign keys ends on the appended record.
    void compositeReferenceAfterTheParent() {
        TDictionaryData &kinds = m_sets->GetDictionary(QStringLiteral("DIC_KIND"));
        TDictionaryData &items = m_sets->GetDictionary(QStringLiteral("DIC_ITEM"));
        TDictionaryData &cards = m_sets->GetDictionary(QStringLiteral("REG_CARD"));
        auto kind = incoming(QStringLiteral("DIC_KIND"), {{"DIC_KIND_ID", 7}, {"NAZVA", "Кам'янець-Подільський"}});
        QCOMPARE(importDictionaryRecord(kinds, *kind), Outcome::Recoded);
        auto item = incoming(QStringLiteral("DIC_ITEM"),
                             {{"DIC_KIND_ID", 7}, {"DIC_ITEM_ID", 3}, {"NAZVA", "акушер"}, {"CODE", "A3"}});
        QCOMPARE(importDictionaryRecord(items, *item), Outcome::Appended);
        QCOMPARE(item->param(QStringLiteral("DIC_KIND_ID")).toInt(), 2);
        QCOMPARE(item->param(QStringLiteral("DIC_ITEM_ID")).toInt(), 100011);

        auto card = incoming(QStringLiteral("REG_CARD"),
                             {{"REG_CARD_ID", 2}, {"FIO", "Петро"}, {"DIC_KIND_ID", 7}, {"DIC_ITEM_ID", 3}});
        QVERIFY(cards.ApplyRecode(*card));
        QCOMPARE(card->param(QStringLiteral("DIC_KIND_ID")).toInt(), 2);
        QCOMPARE(card->param(QStringLiteral("DIC_ITEM_ID")).toInt(), 100011);
        card->execute();

        // An incoming record that names an item which was ours all along is left as it is.
        auto own = incoming(QStringLiteral("REG_CARD"),
                            {{"REG_CARD_ID", 3}, {"FIO", "Ганна"}, {"DIC_KIND_ID", 1}, {"DIC_ITEM_ID", 1}});
        QVERIFY(!cards.ApplyRecode(*own));
        QCOMPARE(own->param(QStringLiteral("DIC_ITEM_ID")).toInt(), 1);
    }

    // A table that refers to an item by kind and number but not to the kind on its own: the
    // reference is found after the kind was recoded, for an appended item (its fresh key) and for
    // an item that was ours under the recoded kind (our key).
    void compositeReferenceWithoutTheParentsKey() {
        TDictionaryData &kinds = m_sets->GetDictionary(QStringLiteral("DIC_KIND"));
        TDictionaryData &items = m_sets->GetDictionary(QStringLiteral("DIC_ITEM"));
        TDictionaryData &places = m_sets->GetDictionary(QStringLiteral("REG_PLACE"));
        auto kind = incoming(QStringLiteral("DIC_KIND"), {{"DIC_KIND_ID", 7}, {"NAZVA", "Кам'янець-Подільський"}});
        QCOMPARE(importDictionaryRecord(kinds, *kind), Outcome::Recoded);
        auto item = incoming(QStringLiteral("DIC_ITEM"),
                             {{"DIC_KIND_ID", 7}, {"DIC_ITEM_ID", 3}, {"NAZVA", "акушер"}, {"CODE", "A3"}});
        QCOMPARE(importDictionaryRecord(items, *item), Outcome::Appended);
        auto same = incoming(QStringLiteral("DIC_ITEM"),
                             {{"DIC_KIND_ID", 7}, {"DIC_ITEM_ID", 100010}, {"NAZVA", "з обміну"}, {"CODE", "I10"}});
        QCOMPARE(importDictionaryRecord(items, *same), Outcome::Skipped);
        QVERIFY(places.ExistsRecodedValues());

        const struct {
            int item, kindAfter, itemAfter;
        } cases[] = {{3, 2, 100011}, {100010, 2, 100010}};
        int id = 1;
        for (const auto &c : cases) {
            auto place = incoming(QStringLiteral("REG_PLACE"),
                                  {{"REG_PLACE_ID", id++}, {"PLACE_KIND_ID", 7}, {"PLACE_ITEM_ID", c.item}});
            QVERIFY(places.ApplyRecode(*place));
            QCOMPARE(place->param(QStringLiteral("PLACE_KIND_ID")).toInt(), c.kindAfter);
            QCOMPARE(place->param(QStringLiteral("PLACE_ITEM_ID")).toInt(), c.itemAfter);
            place->execute(); // the foreign key takes it
        }
    }

    // A record is recognised under another key only within its own parent: the same name and
    // code under another kind (a village of the same name in another district) is another
    // record, appended under its own parent; a reference to it ends on that record.
    void sameDataUnderAnotherParent_data() {
        QTest::addColumn<int>("kind");      // the incoming item's kind (7: recoded to our 2 first)
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("kindAfter");
        QTest::addColumn<int>("itemAfter");
        QTest::newRow("ours only under another kind") << 3 << 4 << QStringLiteral("хірург") << QStringLiteral("X1") << int(Outcome::Appended) << 3 << 100001;
        QTest::newRow("recoded kind, ours only under another kind")
            << 7 << 4 << QStringLiteral("з обміну") << QStringLiteral("I4") << int(Outcome::Appended) << 2 << 100011;
        QTest::newRow("recoded kind, ours under it") << 7 << 100010 << QStringLiteral("з обміну") << QStringLiteral("I10") << int(Outcome::Skipped) << 2 << 100010;
        QTest::newRow("same kind, another key") << 1 << 60 << QStringLiteral("хірург") << QStringLiteral("X1") << int(Outcome::Recoded) << 1 << 1;
    }
    void sameDataUnderAnotherParent() {
        QFETCH(int, kind);
        QFETCH(int, item);
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(int, outcome);
        QFETCH(int, kindAfter);
        QFETCH(int, itemAfter);
        TDictionaryData &kinds = m_sets->GetDictionary(QStringLiteral("DIC_KIND"));
        TDictionaryData &items = m_sets->GetDictionary(QStringLiteral("DIC_ITEM"));
        TDictionaryData &cards = m_sets->GetDictionary(QStringLiteral("REG_CARD"));
        QCOMPARE(items.ParentKeyFields(), QStringList{QStringLiteral("DIC_KIND_ID")});
        auto recodedKind = incoming(QStringLiteral("DIC_KIND"), {{"DIC_KIND_ID", 7}, {"NAZVA", "Кам'янець-Подільський"}});
        QCOMPARE(importDictionaryRecord(kinds, *recodedKind), Outcome::Recoded);

        auto q = incoming(QStringLiteral("DIC_ITEM"), {{"DIC_KIND_ID", kind}, {"DIC_ITEM_ID", item}, {"NAZVA", name}, {"CODE", code}});
        const Outcome got = importDictionaryRecord(items, *q);
        QCOMPARE(int(got), outcome);
        QCOMPARE(q->param(QStringLiteral("DIC_KIND_ID")).toInt(), kindAfter);
        QCOMPARE(q->param(QStringLiteral("DIC_ITEM_ID")).toInt(), itemAfter);
        QCOMPARE(value(QStringLiteral("select count(*) from DIC_ITEM where DIC_KIND_ID = %1 and DIC_ITEM_ID = %2 and NAZVA = '%3'")
                           .arg(kindAfter)
                           .arg(itemAfter)
                           .arg(name))
                     .toInt(),
                 1);

        // a card that names the incoming item ends on the record it became
        auto card = incoming(QStringLiteral("REG_CARD"), {{"REG_CARD_ID", 9}, {"FIO", "Ярина"}, {"DIC_KIND_ID", kind}, {"DIC_ITEM_ID", item}});
        cards.ApplyRecode(*card);
        card->execute();
        QCOMPARE(value(QStringLiteral("select i.NAZVA || '/' || k.NAZVA from REG_CARD c join DIC_ITEM i on i.DIC_KIND_ID = c.DIC_KIND_ID and "
                                      "i.DIC_ITEM_ID = c.DIC_ITEM_ID join DIC_KIND k on k.DIC_KIND_ID = c.DIC_KIND_ID where c.REG_CARD_ID = 9"))
                     .toString(),
                 name + u'/' + value(QStringLiteral("select NAZVA from DIC_KIND where DIC_KIND_ID = %1").arg(kindAfter)).toString());
    }

    // A null column matches our null column: the record is recognised under our key.
    void nullsMatchNulls() {
        TDictionaryData &items = m_sets->GetDictionary(QStringLiteral("DIC_ITEM"));
        auto q = incoming(QStringLiteral("DIC_ITEM"), {{"DIC_KIND_ID", 1}, {"DIC_ITEM_ID", 50}, {"NAZVA", "терапевт"}});
        const auto d = items.ExistsRecord(*q);
        QCOMPARE(d->FDifferencesType, TDifferencesTypes(dtKey));
        QCOMPARE(d->FDataKey->Values(), (QVariantList{qlonglong(1), qlonglong(5)}));
    }

    // A statement without a referencing column's parameter keeps that reference as it is.
    void missingParameterLeavesTheReference() {
        TDictionaryData &kinds = m_sets->GetDictionary(QStringLiteral("DIC_KIND"));
        TDictionaryData &cards = m_sets->GetDictionary(QStringLiteral("REG_CARD"));
        auto kind = incoming(QStringLiteral("DIC_KIND"), {{"DIC_KIND_ID", 7}, {"NAZVA", "Кам'янець-Подільський"}});
        importDictionaryRecord(kinds, *kind);

        auto card = incoming(QStringLiteral("REG_CARD"), {{"REG_CARD_ID", 4}, {"FIO", "Остап"}, {"DIC_KIND_ID", 7}},
                             QStringLiteral("insert into REG_CARD (REG_CARD_ID, FIO, DIC_KIND_ID) "
                                            "values (:REG_CARD_ID, :FIO, :DIC_KIND_ID)"));
        QVERIFY(cards.ApplyRecode(*card));
        QCOMPARE(card->param(QStringLiteral("DIC_KIND_ID")).toInt(), 2);
        auto bare = incoming(QStringLiteral("REG_CARD"), {{"REG_CARD_ID", 5}, {"FIO", "Леся"}},
                             QStringLiteral("insert into REG_CARD (REG_CARD_ID, FIO) values (:REG_CARD_ID, :FIO)"));
        QVERIFY(!cards.ApplyRecode(*bare));
    }

    // A table of key columns only has nothing to recognise a record by: a record we lack is new,
    // never taken for whichever row comes first.
    void keyOnlyTable() {
        TDictionaryData &keys = m_sets->GetDictionary(QStringLiteral("DIC_KEYONLY"));
        QVERIFY(keys.DataFields().isEmpty());
        auto ours = incoming(QStringLiteral("DIC_KEYONLY"), {{"K1", 1}, {"C_USER", "ІНШИЙ"}});
        QCOMPARE(importDictionaryRecord(keys, *ours), Outcome::Skipped);
        auto q = incoming(QStringLiteral("DIC_KEYONLY"), {{"K1", 77}});
        QCOMPARE(keys.ExistsRecord(*q)->FDifferencesType, TDifferencesTypes(dtValues));
        QCOMPARE(importDictionaryRecord(keys, *q), Outcome::Appended);
        QCOMPARE(q->param(QStringLiteral("K1")).toInt(), 100001);
    }

    // Foreign keys that lead back to a table whose entry is being made end the descent; a
    // dictionary that refers to itself is recoded through its own mappings.
    void cycles() {
        TDictionaryData &tree = m_sets->GetDictionary(QStringLiteral("DIC_TREE"));
        QCOMPARE(tree.DependDictionaries().size(), size_t(1));
        QCOMPARE(tree.DependDictionaries().front()->FDictionary, &tree);
        QCOMPARE(tree.DependDictionaries().front()->FDataKey.Fields(), QStringLiteral("PARENT_ID"));
        QCOMPARE(m_sets->Cycles(), QStringList{"DIC_TREE -> DIC_TREE"});

        TDictionaryData &a = m_sets->GetDictionary(QStringLiteral("dic_a"));
        QCOMPARE(m_sets->Count(), 3);
        TDictionaryData *b = m_sets->FindByName(QStringLiteral("DIC_B"));
        QVERIFY(b);
        QCOMPARE(b->DependDictionaries().front()->FDictionary, &a);
        QCOMPARE(a.DependDictionaries().front()->FDictionary, b);
        QCOMPARE(m_sets->Cycles().last(), QStringLiteral("DIC_B -> DIC_A"));

        auto root = incoming(QStringLiteral("DIC_TREE"), {{"DIC_TREE_ID", 20}, {"NAZVA", "корінь"}});
        QCOMPARE(importDictionaryRecord(tree, *root), Outcome::Recoded);
        auto branch = incoming(QStringLiteral("DIC_TREE"), {{"DIC_TREE_ID", 21}, {"PARENT_ID", 20}, {"NAZVA", "гілка"}});
        QCOMPARE(importDictionaryRecord(tree, *branch), Outcome::Appended);
        QCOMPARE(branch->param(QStringLiteral("PARENT_ID")).toInt(), 1);
        QCOMPARE(branch->param(QStringLiteral("DIC_TREE_ID")).toInt(), 100001);
    }

    void collection() {
        QVERIFY(m_sets->FindByName(QStringLiteral("DIC_ITEM")) == nullptr);
        TDictionaryData &items = m_sets->GetDictionary(QStringLiteral("dic_item"));
        QCOMPARE(&m_sets->GetDictionary(QStringLiteral("DIC_ITEM")), &items);
        QCOMPARE(m_sets->FindByName(QStringLiteral("Dic_Item")), &items);
        QVERIFY(m_sets->FindByName(QStringLiteral("DIC_KIND"))); // built with it
        QCOMPARE(items.DataFields(), (QStringList{"NAZVA", "CODE"}));
        QCOMPARE(items.IgnoredFields(), (QStringList{"C_USER", "C_DATE", "P_USER", "P_DATE"}));

        // A name that is not a plain name is refused and leaves the collection as it was.
        const int before = m_sets->Count();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, m_sets->GetDictionary(QStringLiteral("DIC_ITEM; drop")));
        QCOMPARE(m_sets->Count(), before);
        // A table without a key cannot be compared.
        TDictionaryData &none = m_sets->GetDictionary(QStringLiteral("NO_SUCH_TABLE"));
        auto q = incoming(QStringLiteral("DIC_KIND"), {{"DIC_KIND_ID", 1}});
        QVERIFY_THROWS_EXCEPTION(db::DbError, none.ExistsRecord(*q));
        m_sets->Clear();
        QCOMPARE(m_sets->Count(), 0);
    }

    // The whole schema: the application instance's collection builds a worker card's dictionaries
    // (its references lead on to the institutions and their dictionaries) and ends.
    void schemaDictionaries() {
        test::SchemaDatabase schema;
        db::Database d(schema.params());
        d.attach();
        db::Transaction tr(d, db::TransactionParams::readOnly());
        setMainConnection(&d);
        setDefaultTransaction(&tr);
        TApplicationInstance::FreeInstance();
        TDictionaryDataSets &sets = TApplicationInstance::Instance().DictionaryDataSets();
        TDictionaryData &cards = sets.GetDictionary(QStringLiteral("REG_KADR_PD"));
        QVERIFY(sets.FindByName(QStringLiteral("REG_USTAN")));
        QVERIFY(sets.FindByName(QStringLiteral("DIC_OBLAST")));
        QVERIFY(sets.Count() > 10);
        QCOMPARE(cards.DataKey().Fields(),
                 QStringLiteral("DIC_OBLAST_ID;GRUPPA;TERRITORIY;NOM_USTAN;REG_KADR_PD_ID"));
        bool settlement = false;
        for (const auto &dep : cards.DependDictionaries()) {
            if (dep->FDataKey.Fields()
                == QStringLiteral("PROP_DIC_OBLAST_ID;PROP_DIC_RAYON_USTAN_ID;PROP_DIC_NAS_PUNKT_ID")) {
                QCOMPARE(dep->FDictionary->TableName(), QStringLiteral("DIC_NAS_PUNKT"));
                settlement = true;
            }
        }
        QVERIFY(settlement);
        QVERIFY(!cards.ExistsRecodedValues());
        TApplicationInstance::FreeInstance();
        setDefaultTransaction(nullptr);
        setMainConnection(nullptr);
    }
};

VC_TEST_GUILESS_MAIN(TstRecoding)
#include "tst_recoding.moc"

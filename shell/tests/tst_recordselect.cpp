// The dictionary selection memory: entries per table, the key hierarchy filled from one choice,
// relocation of a list's data set and the cancel flag of a picker's caller.
#include "core/tests/support/TestMain.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/metadata/SysTable.h"
#include "core/rules/RecordRights.h"
#include "core/rules/RulesHooks.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/SchemaCopyTest.h"
#include "shell/framework/RecordSelect.h"

#include <QTemporaryDir>
#include <QTest>

using namespace vc;

class TstRecordSelect : public test::SchemaCopyTest {
    Q_OBJECT

    std::unique_ptr<db::DataSet> housing() {
        auto ds = std::make_unique<db::DataSet>(m_data->pFIBDatabase(), m_data->pFIBTransaction1());
        ds->setSelectSql(QStringLiteral("select * from dic_gitlo order by dic_gitlo_id"));
        ds->setUpdateTable(QStringLiteral("DIC_GITLO"));
        ds->open();
        return ds;
    }

private slots:
    void initTestCase() {
        attachSchemaCopy();
    }
    void cleanupTestCase() {
        FreeDSPKeyValueList();
        m_data.reset();
    }

    void relocationOffDoesNothing() {
        TDSPKeyValueList list;
        auto ds = housing();
        QVERIFY(!list.Locate(*ds));
        QCOMPARE(list.Count(), 0);
        QCOMPARE(ds->recNo(), 1);
    }

    void unknownTableGetsCancelledEntry() {
        TDSPKeyValueList list;
        list.isNeedLocate = true;
        auto ds = housing();
        QVERIFY(!list.Locate(*ds));
        TDSPKeyValue* e = list.Get(QStringLiteral("DIC_GITLO"));
        QVERIFY(e);
        QVERIFY(e->IsCancel());
        QCOMPARE(e->PKName(), QStringList{QStringLiteral("DIC_GITLO_ID")});
        QVERIFY(!list.Get(QStringLiteral("dic_gitlo"))); // names compare exactly
    }

    // The caller stores its field's value, the list relocates on it and sets the flag; a choice
    // stores the key and the name and clears the flag.
    void pickerRoundTrip() {
        TDSPKeyValueList list;
        list.isNeedLocate = true;
        list.Add(QStringLiteral("DIC_GITLO"), QVariant(4));
        QVERIFY(!list.Get(QStringLiteral("DIC_GITLO"))->IsCancel());
        auto ds = housing();
        QVERIFY(list.Locate(*ds));
        QCOMPARE(ds->asInt(QStringLiteral("DIC_GITLO_ID")), 4);
        TDSPKeyValue* e = list.Get(QStringLiteral("DIC_GITLO"));
        QVERIFY(e->IsCancel());
        QCOMPARE(e->Name(), QStringLiteral("гуртожиток"));

        ds->locate(QStringLiteral("DIC_GITLO_ID"), 7);
        list.Add(*ds);
        QVERIFY(!e->IsCancel());
        QCOMPARE(e->PKValue(), QStringList{QStringLiteral("7")});
        QCOMPARE(e->Name(), QStringLiteral("службове житло"));
        QCOMPARE(e->ToString(), QStringLiteral("DIC_GITLO_ID = <7>\r\nNAZVA = <службове житло>"));

        // A remembered key no longer in the list: no move, the flag set.
        list.Add(QStringLiteral("DIC_GITLO"), QVariant(99));
        ds->first();
        QVERIFY(!list.Locate(*ds));
        QCOMPARE(ds->recNo(), 1);
        QVERIFY(e->IsCancel());
    }

    // One choice of a composite key fills the entries of the tables the key is built on with
    // as many leading values as they have key columns.
    void keyHierarchyIsFilled() {
        TDSPKeyValueList list;
        const QStringList tables = GetKeyHierarchyTables(QStringLiteral("DIC_PODRAZD"));
        QVERIFY2(tables.size() == 5, qPrintable(tables.join(u',')));
        list.Add(QStringLiteral("DIC_PODRAZD"), QVariant(QVariantList{1, 2, 3, 4, 5}));
        QCOMPARE(list.Get(QStringLiteral("DIC_PODRAZD"))->PKValue(), QStringList({"1", "2", "3", "4", "5"}));
        for (int i = 0; i + 1 < tables.size(); ++i) {
            if (tables[i].isEmpty())
                continue;
            TDSPKeyValue* e = list.Get(tables[i]);
            QVERIFY2(e, qPrintable(tables[i]));
            QCOMPARE(e->PKValue().size(), e->PKName().size());
            QCOMPARE(e->PKValue(), QStringList({"1", "2", "3", "4", "5"}).mid(0, e->PKName().size()));
        }
        QVERIFY(list.Get(QStringLiteral("REG_USTAN")));
        QCOMPARE(list.Get(QStringLiteral("REG_USTAN"))->GetLocateFields(),
                 QStringLiteral("DIC_OBLAST_ID;GRUPPA;TERRITORIY;NOM_USTAN"));
        QCOMPARE(list.Get(QStringLiteral("REG_USTAN"))->GetLocateValues().toList().size(), 4);
        list.RemoveDependOn(QStringLiteral("DIC_PODRAZD"));
        QVERIFY(!list.Get(QStringLiteral("DIC_PODRAZD")));
        QVERIFY(!list.Get(QStringLiteral("REG_USTAN")));
    }

    void entryDetails() {
        TDSPKeyValue e(QStringLiteral("DIC_GITLO"));
        e.SetName(QStringLiteral("було"));
        auto ds = std::make_unique<db::DataSet>(m_data->pFIBDatabase(), m_data->pFIBTransaction1());
        ds->setSelectSql(QStringLiteral("select dic_gitlo_id, c_user from dic_gitlo"));
        ds->open();
        e.Save(*ds); // neither nazva nor name: the name stays
        QCOMPARE(e.Name(), QStringLiteral("було"));
        e.SetPKValue({QStringLiteral("1"), QStringLiteral("2")});
        QVERIFY(!e.Validate());
        QVERIFY(e.ToString().isEmpty());
        TDSPKeyValue none;
        QVERIFY(none.IsEmpty());
        QVERIFY(!none.GetLocateValues().isValid());
    }

    // The record rules remember a picker's choice in the program's list.
    void rulesRememberChoices() {
        TDSPKeyValueList* list = CreateDSPKeyValueList();
        QVERIFY(rulesHooks().rememberSelection);
        auto ds = housing();
        ds->locate(QStringLiteral("DIC_GITLO_ID"), 3);
        QVERIFY(SelectDictionaryRecord(*ds, QStringLiteral("DIC_GITLO_ID")));
        QVERIFY(list->Get(QStringLiteral("DIC_GITLO")));
        QCOMPARE(list->Get(QStringLiteral("DIC_GITLO"))->PKValue(), QStringList{QStringLiteral("3")});
        FreeDSPKeyValueList();
        QVERIFY(!DSPKeyValueList());
        QVERIFY(!rulesHooks().rememberSelection);
    }
};

VC_TEST_MAIN(TstRecordSelect)
#include "tst_recordselect.moc"

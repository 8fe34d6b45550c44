// The dictionaries of the card's tabs: each opens over its table (its select, filter and grid
// columns agree with the schema), its editor shows every described field, and the multi-select
// ones tick records; a new record of an extendable dictionary is stored with a local code.
#include "core/tests/support/TestMain.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/RecordRights.h"
#include "core/tests/support/SchemaCopyTest.h"
#include "core/tests/support/TestDatabase.h"
#include "personnel/cardtabs/CardDictionaries.h"
#include "shell/forms/FormStorage.h"
#include "shell/framework/ShellHooks.h"
#include "shell/framework/TableEditForm.h"
#include "shell/framework/TableListForm.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/tests/ShellTestSupport.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;

Q_DECLARE_METATYPE(const vc::TTableDef*)

class TstCardDictionaries : public test::SchemaCopyTest {
    Q_OBJECT

    db::Database* m_db = nullptr;

    QVariant scalar(const QString& sql) {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        db::Query q(*m_db, tr);
        q.prepare(sql);
        const QVariant v = q.scalar();
        tr.commit();
        return v;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        test::KeepWindowLayoutsIn(m_home);
        m_db = &attachSchemaCopy();
        db::Transaction& tr = m_data->pFIBTransaction1();
        db::Query q(*m_db, tr);
        tr.startIfNeeded();
        q.prepare(QStringLiteral("update prg_tuning set pa_obl = 3, pa_nom_u = 45"));
        q.execute();
        tr.commit();
        InstallShellHooks();
        vc::cardtabs::RegisterCardDictionaries();
    }
    void cleanupTestCase() {
        RemoveShellHooks();
        m_data.reset();
    }

    void opensOverItsTable_data() {
        QTest::addColumn<const TTableDef*>("def");
        for (const TTableDef* d : vc::cardtabs::CardDictionaries())
            QTest::newRow(qPrintable(d->name)) << d;
    }
    void opensOverItsTable() {
        QFETCH(const TTableDef*, def);
        QCOMPARE(FindTableDef(def->name), def);
        TTableListForm list(*def);
        QAbstractItemModelTester tester(list.RxDBGrid1()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.d_s().isOpen());
        QCOMPARE(list.d_s().recordCount(), scalar(QStringLiteral("select count(*) from ") + def->table).toInt());
        // The name filter runs with an apostrophe in the text.
        list.NameEdit()->setText(QStringLiteral("Кам'"));
        list.ApplyFilter();
        QVERIFY(list.d_s().isOpen());
        for (const TColumnDef& c : def->columns)
            QVERIFY2(list.d_s().hasField(c.field), qPrintable(c.field));
        // The editor has a widget for every described field, over the list's row.
        list.d_s().append();
        TTableEditForm editor(*def, list.d_s());
        for (const TFieldDef& f : def->fields)
            QVERIFY2(editor.Editor(f.field), qPrintable(f.field));
        list.d_s().cancel();
    }

    // Languages may be added by every user: a new record gets this installation's local code.
    void extendableDictionaryTakesALocalCode() {
        AllowSystemCodes = false;
        AllowPrefixedCodes = false;
        test::MessageRecorder messages;
        TTableListForm list(vc::cardtabs::FormDic_Mova());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        test::OnNextEditor([](TTableEditForm* ed) {
            auto* name = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")));
            name->setText(QStringLiteral("Кримськотатарська"));
            ed->SaveRecord();
        });
        list.Action(QStringLiteral("NewZ"))->trigger();
        const int code = scalar(QStringLiteral("select dic_mova_id from dic_mova where nazva = 'Кримськотатарська'")).toInt();
        QVERIFY2(code > 100000000, qPrintable(messages.lastText()));
        QCOMPARE(QString::number(code).left(5), QStringLiteral("93045"));
    }
};

VC_TEST_MAIN(TstCardDictionaries)
#include "tst_card_dictionaries.moc"

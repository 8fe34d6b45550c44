// The categories and pensions tab: a new row's defaults, a row saved with category 0 staying
// listed, the end date refused before the start, a copy without the document, the category filter.
#include "core/tests/support/TestMain.h"
#include "personnel/cardtabs/ui/PracticeTabForms.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/FieldEditors.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/widgets/DateEdit.h"

#include <QLineEdit>
#include <QTest>

using namespace vc;
using namespace vc::cardtabs;
using test::edit;
using test::setDate;

class TstCardTabCategories : public QObject {
    Q_OBJECT

    test::CardTabFixture f;

    std::unique_ptr<TCardTabForm> openTab() { return f.openTab(QStringLiteral("TFormReg_Kadr_Kateg")); }

private slots:
    void initTestCase() {
        f.create();
        f.exec(QStringLiteral("update or insert into dic_invalidnist (dic_invalidnist_id, nazva, pensiya) values (40, 'учасник бойових дій', 'ні') matching (dic_invalidnist_id)"));
        SetWorkingDateSource([] { return QDate(2024, 3, 20); });
    }
    void cleanupTestCase() { f.destroy(); }
    void init() { f.exec(QStringLiteral("delete from reg_kadr_kateg")); }

    void rows() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        // nothing is required: a new row as it is stays listed
        QVERIFY(edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) {
            QCOMPARE(ed->DataSet().value(QStringLiteral("DIC_INVALIDNIST_ID")).toInt(), 0);
            QCOMPARE(ed->DataSet().value(QStringLiteral("INVAL_DATE_FROM")).toDate(), QDate(2024, 3, 20));
        }));
        QCOMPARE(tab->d_s().recordCount(), 1);

        // an end before the start is refused
        QVERIFY(!edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) { setDate(ed, "INVAL_DATE_TO", QDate(2024, 3, 19)); }));
        QVERIFY(messages.saw(QStringLiteral("\"З якого часу\"")));
        QCOMPARE(f.rows(QStringLiteral("select count(*) from reg_kadr_kateg")), QStringList{QStringLiteral("1")});
        // a date before the worker's birth too
        QVERIFY(!edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) { setDate(ed, "INVAL_DATE_FROM", QDate(1979, 1, 1)); }));

        QVERIFY(edit(*tab, Qt::Key_F4, [](TTableEditForm* ed) {
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_INVALIDNIST_ID")))->setValue(40);
            setDate(ed, "INVAL_DATE_FROM", QDate(2015, 6, 1));
            qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("POSV_SER")))->setText(QStringLiteral("АБ"));
            qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("POSV_NOM")))->setText(QStringLiteral("123456"));
        }));
        // a copy keeps the category and the dates, not the document
        QVERIFY(edit(*tab, Qt::Key_F5, [](TTableEditForm*) {}));
        QCOMPARE(f.rows(QStringLiteral("select dic_invalidnist_id, inval_date_from, inval_date_to, posv_ser, posv_nom "
                                       "from reg_kadr_kateg order by reg_kadr_kateg_id")),
                 (QStringList{QStringLiteral("40|01.06.2015||АБ|123456"),
                              QStringLiteral("40|01.06.2015|||")}));
        tab->FilterEdit(0)->setText(QStringLiteral("учасник"));
        tab->ApplyFilter();
        QCOMPARE(tab->d_s().recordCount(), 2);
    }
};

VC_TEST_MAIN(TstCardTabCategories)
#include "tst_cardtab_categories.moc"

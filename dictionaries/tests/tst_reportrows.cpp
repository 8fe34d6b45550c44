// The report rows' own SQL runs read-only: a statement that writes is refused by the server and
// changes nothing; a select returns its rows. Each condition value is stored with its operator,
// and a new definition, made by an administrator, takes the report's next row number.
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/tests/support/TestDatabase.h"
#include "dictionaries/ReportRows.h"
#include "dictionaries/tests/DictFixture.h"

#include "core/state/RegisterState.h"
#include "dictionaries/ui/DictionaryWindows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

using namespace vc;
using namespace vc::dictionaries;

class TstReportRows : public QObject {
    Q_OBJECT
    QTemporaryDir home;

private slots:
    void initTestCase() { qputenv("VELLUMCARE_HOME", QFile::encodeName(home.path())); }

    void ownSelectRunsReadOnly() {
        test::SchemaDatabase schema;
        db::Database db;
        db.setParams(schema.params());
        db.attach();
        test::execOn(db, "insert into dic_spec (dic_spec_id, nazva) values (905, 'Кардіологія')");
        test::execOn(db, "insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva, prim) values (77, 1, 100, 'Рядок', "
                         ":p)", {{"p", "update dic_spec set nazva = 'змінено'"}});
        const QList<TReportRowDef> rows = ReportRowsOf(db, 77);
        QCOMPARE(rows.size(), 1);
        QVERIFY_THROWS_EXCEPTION(db::DbError, RunReportRowSql(db, rows.first().ownSelect));
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 RunReportRowSql(db, "execute block as begin delete from dic_spec where dic_spec_id = 905; end"));
        QCOMPARE(test::scalarOn(db, "select nazva from dic_spec where dic_spec_id = 905").toString(), QStringLiteral("Кардіологія"));
        const QList<QVariantList> read = RunReportRowSql(db, "select nazva from dic_spec where dic_spec_id = :id", {{"id", 905}});
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().first().toString(), QStringLiteral("Кардіологія"));
    }

    void operatorStoredWithItsValue_data() {
        QTest::addColumn<QVariant>("op");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("value without operator") << QVariant() << QVariant("1075") << QVariant("=");
        QTest::newRow("blank operator") << QVariant(" ") << QVariant(905) << QVariant("=");
        QTest::newRow("operator kept") << QVariant("<>") << QVariant(905) << QVariant("<>");
        QTest::newRow("operator without value") << QVariant(">=") << QVariant() << QVariant();
        QTest::newRow("blank value") << QVariant("=") << QVariant("  ") << QVariant();
    }
    void operatorStoredWithItsValue() {
        QFETCH(QVariant, op);
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        const QVariant got = ReportRowOperator(op, value);
        QCOMPARE(got.isValid(), stored.isValid());
        if (stored.isValid())
            QCOMPARE(got.toString(), stored.toString());
    }

    // Through the editor: the next code and row number, the second code locked while the first
    // is empty, the first post picked in the classifier, and the operators stored on saving.
    void newDefinitionThroughTheEditor() {
        test::DictFixture f;
        f.create(true);
        f.exec("insert into dic_zvit_n (dic_zvit_n_id, nazva) values (906, 'Звіт про інтернів')");
        f.exec("insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva) values (906, 57, 11000, 'Лікарі')");
        f.exec("update or insert into dic_dolgnost (k4_prof, nazva) values (1075, 'Лікар-терапевт дільничний') matching (k4_prof)");
        RegisterState::instance().CurrentReportId = 906;
        {
            TFormDic_Zvit list;
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            QVERIFY(list.IsEditingAllowed());
            bool saved = false;
            test::onModal<TTableEditForm>([&] { list.NewRecord(); }, [&](TTableEditForm* ed) {
                QCOMPARE(qobject_cast<QLineEdit*>(ed->Editor("NOM_STR"))->text(), QStringLiteral("11100"));
                QVERIFY(!ed->Editor("KOD_PO")->isEnabled());
                qobject_cast<QLineEdit*>(ed->Editor("NAZVA"))->setText(QStringLiteral("Лікарі-інтерни Кам'янця"));
                // The first post picked in the classifier, its name shown beside its code.
                test::onModal<TFormDic_Dolgnost>([&] { ed->findChild<QToolButton*>("SpeedButtonPost1")->click(); },
                                                 [&](TFormDic_Dolgnost* posts) {
                                                     QVERIFY(posts->IsPickerMode());
                                                     QVERIFY(posts->d_s().locate(QStringList{"K4_PROF"}, QVariantList{1075}));
                                                     QVERIFY(posts->SelectRecord());
                                                 });
                QCOMPARE(qobject_cast<QLineEdit*>(ed->Editor("KOD_Z"))->text(), QStringLiteral("1075"));
                QCOMPARE(ed->findChild<QLineEdit*>("EPostName1")->text(), QStringLiteral("Лікар-терапевт дільничний"));
                QVERIFY(ed->Editor("KOD_PO")->isEnabled());
                qobject_cast<QLineEdit*>(ed->Editor("KOD_PO"))->setText(QStringLiteral("*"));
                QVERIFY(ed->findChild<QLineEdit*>("EPostName2")->text().isEmpty());
                qobject_cast<QLineEdit*>(ed->Editor("KOD_PO"))->clear();
                saved = ed->SaveRecord();
            });
            QVERIFY(saved);
        }
        QCOMPARE(test::dumpOn(*f.db, "select kod_str, nom_str, nazva, u_kod_z, kod_z, coalesce(u_kod_po, '-'), "
                                     "coalesce(u_dic_spec_id, '-') from dic_zvit where dic_zvit_id = 906 and nom_str = 11100"),
                 QStringList{QStringLiteral("58|11100|Лікарі-інтерни Кам'янця|=|1075|-|-")});
        f.destroy();
    }
};

QTEST_MAIN(TstReportRows)
#include "tst_reportrows.moc"

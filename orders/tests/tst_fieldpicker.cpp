// The field picker of the order-kind templates: the placeholder built from a table, a column
// and a case (the name-part letter by the column), the picker opened on a placeholder with its
// table, column and case preselected, and the placeholder around the caret of a template that
// "Вибрати поле" replaces.
#include "core/tests/support/TestMain.h"
#include "OrdersFixture.h"

#include "orders/ui/FieldPicker.h"
#include "orders/ui/OrderKindEditors.h"

#include <QTableWidget>
#include <QTest>

using namespace vc;
using namespace vc::orders;

class TstFieldPicker : public QObject {
    Q_OBJECT
    test::OrdersFixture f;

    void ensureField(int table, const QString& tableName, int id, const QString& name) {
        if (f.scalar("select count(*) from dic_tables where dic_tables_id = :t", {{"t", table}}).toInt() == 0)
            f.exec("insert into dic_tables (dic_tables_id, nazva, nazva_rus) values (:t, :n, :n)", {{"t", table}, {"n", tableName}});
        if (f.scalar("select count(*) from dic_fields where dic_tables_id = :t and nazva = :n", {{"t", table}, {"n", name}}).toInt() == 0)
            f.exec("insert into dic_fields (dic_tables_id, dic_fields_id, nazva, nazva_rus) values (:t, :id, :n, :n)",
                   {{"t", table}, {"id", id}, {"n", name}});
    }

private slots:
    void initTestCase() {
        f.open();
        const int pd = f.scalar("select min(dic_tables_id) from dic_tables where nazva = 'REG_KADR_PD'").toInt();
        const int rabota = f.scalar("select min(dic_tables_id) from dic_tables where nazva = 'REG_KADR_RABOTA'").toInt();
        QVERIFY(pd > 0 && rabota > 0);
        ensureField(pd, QStringLiteral("REG_KADR_PD"), 9001, QStringLiteral("IMYA"));
        ensureField(pd, QStringLiteral("REG_KADR_PD"), 9002, QStringLiteral("TAB_NOM"));
        ensureField(rabota, QStringLiteral("REG_KADR_RABOTA"), 9003, QStringLiteral("NAZVA_POS_SHTAT"));
    }

    void placeholder_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first name, genitive") << "REG_KADR_PD" << "IMYA" << "G" << "[REG_KADR_PD.IMYA<GN>]";
        QTest::newRow("patronymic, dative") << "reg_kadr_pd" << "pobatkovi" << "D" << "[REG_KADR_PD.POBATKOVI<DN>]";
        QTest::newRow("surname, instrumental") << "REG_KADR_PD" << "PRIZVISCHE" << "A" << "[REG_KADR_PD.PRIZVISCHE<AL>]";
        QTest::newRow("not declined") << "REG_KADR_PD" << "TAB_NOM" << "" << "[REG_KADR_PD.TAB_NOM]";
        QTest::newRow("another table") << "REG_KADR_RABOTA" << "NAZVA_POS_SHTAT" << "Z" << "[REG_KADR_RABOTA.NAZVA_POS_SHTAT<ZU>]";
    }
    void placeholder() {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, letter);
        QFETCH(QString, expected);
        QCOMPARE(TSelectFieldForm::Placeholder(table, column, letter), expected);
    }

    void pickerPreselects() {
        {
            TSelectFieldForm picker(*f.db, QStringLiteral("[REG_KADR_RABOTA.NAZVA_POS_SHTAT<ZU>]"), QStringLiteral("REG_KADR_PD"), {});
            QCOMPARE(picker.Tables()->item(picker.Tables()->currentRow(), 1)->text(), QStringLiteral("REG_KADR_RABOTA"));
            QCOMPARE(picker.Fields()->item(picker.Fields()->currentRow(), 1)->text(), QStringLiteral("NAZVA_POS_SHTAT"));
            QCOMPARE(picker.CaseLetter(), QStringLiteral("Z"));
            QVERIFY(picker.Choose());
            QCOMPARE(picker.Field, QStringLiteral("[REG_KADR_RABOTA.NAZVA_POS_SHTAT<ZU>]"));
        }
        {
            // no placeholder: the presets, not declined until a case is chosen
            TSelectFieldForm picker(*f.db, {}, QStringLiteral("REG_KADR_PD"), QStringLiteral("IMYA"));
            QCOMPARE(picker.CaseLetter(), QString());
            QVERIFY(picker.LocateField(QStringLiteral("TAB_NOM")));
            QVERIFY(picker.Choose());
            QCOMPARE(picker.Field, QStringLiteral("[REG_KADR_PD.TAB_NOM]"));
        }
        {
            TSelectFieldForm picker(*f.db, {}, QStringLiteral("REG_KADR_PD"), QStringLiteral("IMYA"));
            picker.SetCase(QStringLiteral("G"));
            QVERIFY(picker.Choose());
            QCOMPARE(picker.Field, QStringLiteral("[REG_KADR_PD.IMYA<GN>]"));
        }
    }

    void placeholderAtTheCaret_data() {
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        // "Прийняти [REG_KADR_PD.IMYA<ZN>] з [REG_KADR_RABOTA.PRIYIOM_DATE_ON]"
        //           9                    30  34
        QTest::newRow("inside the first") << 12 << 9 << 22;
        QTest::newRow("right after its [") << 10 << 9 << 22;
        QTest::newRow("between the two") << 32 << -1 << 0;
        QTest::newRow("inside the second") << 40 << 34 << 33;
        QTest::newRow("at the start") << 0 << -1 << 0;
    }
    void placeholderAtTheCaret() {
        QFETCH(int, caret);
        QFETCH(int, start);
        QFETCH(int, length);
        const QString text = QStringLiteral("Прийняти [REG_KADR_PD.IMYA<ZN>] з [REG_KADR_RABOTA.PRIYIOM_DATE_ON]");
        const auto [s, l] = TDicOrderItemForm::PlaceholderAt(text, caret);
        QCOMPARE(s, start);
        if (start >= 0)
            QCOMPARE(l, length);
    }
};

VC_TEST_MAIN(TstFieldPicker)
#include "tst_fieldpicker.moc"

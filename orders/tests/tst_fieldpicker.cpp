// The field picker of the order-kind templates: the placeholder built from a table, a column
// and a case (the name-part letter by the column), the picker opened on a placeholder with its
// table, column and case preselected, and the placeholder around the caret of a template that
// "Вибрати поле" replaces.
#include "core/tests/support/TestMain.h"
#include "OrdersFixture.h"

#include "orders/ui/FieldPicker.h"
#include "orders/ui/OrderKindEditors.h"
#include "orders/ui/OrderChargeSetting.h"
#include "orders/OrderText.h"

#include <QListWidget>
#include <QPlainTextEdit>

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

    // "Додати поле" of the acting-duties editor: the column of the field line, the case letter
    // and the name-part letter (L for the names and the surname, N for the first name and the
    // patronymic, U for the post and the subdivision); no case letter for "Не відмінювати".
    void actingDutiesPlaceholders_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("grammaticalCase");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("ПІБ, родовий") << 0 << 2 << "[FIO<GL>]";
        QTest::newRow("підрозділ, орудний") << 5 << 4 << "[NAZVA_PODR<AU>]";
        QTest::newRow("ім'я, знахідний") << 2 << 5 << "[IMYA<ZN>]";
        QTest::newRow("по батькові, місцевий") << 3 << 6 << "[POBATKOVI<LN>]";
        QTest::newRow("посада, не відмінювати") << 4 << 0 << "[NAZVA_POS_SHTAT]";
        QTest::newRow("прізвище, без відмінка") << 1 << -1 << "[PRIZVISCHE]";
        QTest::newRow("без поля") << -1 << 2 << "";
    }
    void actingDutiesPlaceholders() {
        QFETCH(int, field);
        QFETCH(int, grammaticalCase);
        QFETCH(QString, placeholder);
        QCOMPARE(TOrderChargeSettingForm::Placeholder(field, grammaticalCase), placeholder);
    }

    // Typing changes only the template chosen; nothing chosen, nothing is shown or changed.
    void actingDutiesTextsKeptApart() {
        TOrderChargeSettingForm form;
        form.SetTexts({QStringLiteral("відпустка"), QStringLiteral("відсутність"), QStringLiteral("оплата")});
        QVERIFY(form.TemplateMemo()->toPlainText().isEmpty());
        form.AddDefault(); // nothing chosen: nothing added
        QCOMPARE(form.Texts(), (QStringList{"відпустка", "відсутність", "оплата"}));
        form.TemplateList()->setCurrentRow(1);
        QCOMPARE(form.TemplateMemo()->toPlainText(), QStringLiteral("відсутність"));
        form.TemplateMemo()->setPlainText(QStringLiteral("На час відсутності Кам'янської"));
        form.TemplateList()->setCurrentRow(2);
        form.AddDefault();
        QCOMPARE(form.Texts(), (QStringList{"відпустка", "На час відсутності Кам'янської", "оплата\n" + TOrderText::DefaultChargeTemplate(2)}));
    }
};

VC_TEST_MAIN(TstFieldPicker)
#include "tst_fieldpicker.moc"

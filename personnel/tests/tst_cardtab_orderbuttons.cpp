// The order buttons of the card's record editors. A row linked to an order item of the worker's
// institution shows "Перегляд", which shows the item in the item editor (the order's number and
// date in its caption, the item's text); a row without a link, or linked to another institution's item, shows "Створити", which opens the
// order register in selection mode for the editor's order kinds; cancelled, it changes nothing
// in the row. Also: the order number texts, the link written into a row with and without a suffix, and a loaded
// item shown in the item editor on that item.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "CardTabTestSupport.h"

#include "core/state/RegisterNavigation.h"
#include "core/state/RegisterState.h"
#include "orders/LinkedOrderItem.h"
#include "orders/ui/OrderForm.h"
#include "orders/ui/OrderEditors.h"
#include "orders/ui/OrderUtil.h"
#include "personnel/cardtabs/ui/PracticeTabForms.h"
#include "personnel/workhistory/ui/WorkHistoryTabs.h"
#include "shell/tests/ShellTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>

using namespace vc;
using namespace vc::cardtabs;

namespace {

const QString kItemText = QStringLiteral("Кам'янській Мар'яні Іванівні встановити надбавку, Кам'янець-Подільський");

// Presses the Ctrl+F1 shortcut of a field; false when it has none.
bool pressCtrlF1(QWidget* field) {
    if (!field)
        return false;
    for (QShortcut* s : field->findChildren<QShortcut*>())
        if (s->key() == QKeySequence(Qt::CTRL | Qt::Key_F1)) {
            emit s->activated();
            return true;
        }
    return false;
}

struct ShownItem {
    QString caption, text;
};

// Runs `press` and reads the item editor it opens.
ShownItem showThrough(const std::function<void()>& press) {
    ShownItem shown;
    test::OnNextModal([&](QWidget* w) {
        shown.caption = w->windowTitle();
        if (auto* text = w->findChild<QPlainTextEdit*>(QStringLiteral("TextMemo")))
            shown.text = text->toPlainText();
        w->close();
    });
    press();
    return shown;
}

// Runs `press` and cancels the order register it opens; the register's mode and groups.
struct OfferedRegister {
    bool shown = false;
    int mode = -1;
    QStringList groups;
};
OfferedRegister cancelRegister(const std::function<void()>& press) {
    OfferedRegister offered;
    test::OnNextModal([&](QWidget* w) {
        if (auto* reg = qobject_cast<orders::TOrderForm*>(w)) {
            offered.shown = true;
            offered.mode = reg->FormAction();
            for (int r = 0; r < reg->RegistryGrid()->rowCount(); ++r)
                offered.groups << reg->RegistryGrid()->item(r, 0)->text();
        }
        qobject_cast<QDialog*>(w)->reject();
    });
    press();
    return offered;
}

} // namespace

class TstCardTabOrderButtons : public QObject {
    Q_OBJECT
    test::CardTabFixture f;

private slots:
    void initTestCase() {
        f.create();
        f.exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) "
                              "values (3, 1, 2, 11, 'Районна лікарня')"));
        // order 12-к of 12.03.2024, paragraph 1, item 2, in the worker's institution
        f.exec(QStringLiteral("insert into reg_nakaz (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, "
                              "reg_nakaz_id, nakaz_date, number) values (3, 1, 2, 10, 1, 5, '2024-03-12', 12)"));
        f.exec(QStringLiteral("insert into reg_nakaz_txt (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, "
                              "reg_nakaz_id, reg_nakaz_txt_id, dic_gr_pitan_id) values (3, 1, 2, 10, 1, 5, 1, 1)"));
        f.exec(QStringLiteral("insert into reg_nakaz_txt_p (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, "
                              "reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id, txt_punkt) values (3, 1, 2, 10, 1, 5, 1, 2, "
                              "'Кам''янській Мар''яні Іванівні встановити надбавку, Кам''янець-Подільський')"));
        // order 6 with its item 1.1 only in the other institution
        f.exec(QStringLiteral("insert into reg_nakaz (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, "
                              "reg_nakaz_id, nakaz_date, number) values (3, 1, 2, 11, 1, 6, '2024-04-01', 3)"));
        f.exec(QStringLiteral("insert into reg_nakaz_txt (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, "
                              "reg_nakaz_id, reg_nakaz_txt_id) values (3, 1, 2, 11, 1, 6, 1)"));
        f.exec(QStringLiteral("insert into reg_nakaz_txt_p (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, "
                              "reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id, txt_punkt) values (3, 1, 2, 11, 1, 6, 1, 1, 'Інший')"));
        // the worker's post, for the pay rows
        f.addDoctorPost();
    }
    void cleanupTestCase() { f.destroy(); }

    void orderNumberText_data() {
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QVariant>("abbreviation");
        QTest::addColumn<bool>("groupFound");
        QTest::addColumn<QString>("expected");
        QTest::newRow("number and abbreviation") << QVariant(12) << QVariant(QStringLiteral("к")) << true << QStringLiteral("12-к");
        QTest::newRow("abbreviation with its own hyphen") << QVariant(15) << QVariant(QStringLiteral("-ос")) << true << QStringLiteral("15-ос");
        QTest::newRow("abbreviation with a slash") << QVariant(7) << QVariant(QStringLiteral("/в")) << true << QStringLiteral("7/в");
        QTest::newRow("empty abbreviation") << QVariant(3) << QVariant(QString()) << true << QStringLiteral("3-");
        QTest::newRow("no group row") << QVariant(4) << QVariant() << false << QStringLiteral("4");
        QTest::newRow("no group row, no number") << QVariant(0) << QVariant() << false << QString();
        QTest::newRow("number not stored") << QVariant() << QVariant(QStringLiteral("к")) << true << QString();
    }
    void orderNumberText() {
        QFETCH(QVariant, number);
        QFETCH(QVariant, abbreviation);
        QFETCH(bool, groupFound);
        QFETCH(QString, expected);
        QCOMPARE(orders::OrderNumberText(number, abbreviation, groupFound), expected);
    }

    // Each editor's order button over a row linked to the institution's item, a row without a
    // link and a row linked to another institution's item.
    void editorButton_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("numberField");
        QTest::addColumn<QStringList>("keyFields");
        QTest::addColumn<QString>("link");
        const struct {
            const char* name;
            const char* tab;
            const char* table;
            QString insert;
            const char* button;
            const char* suffix;
            const char* numberField;
            QStringList keyFields;
        } editors[] = {
            {"attestation", "TFormReg_Kadr_Attest", "reg_kadr_attest",
             QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_attest_id, nazva_spec, attest_nakaz_nom, attest_nakaz_date) "
                            "values (3, 1, 2, 10, 1, 1, 'Терапія', 'вручну', '2024-03-12')"),
             "bNAKAZ_NOM", "", "ATTEST_NAKAZ_NOM",
             {QStringLiteral("ATTEST_NAKAZ_DATE"), QStringLiteral("A_ORGAN_TXT"), QStringLiteral("CERTIFICATE_NUM_A")}},
            {"course", "TFormReg_Kadr_Kval", "reg_kadr_kval",
             QStringLiteral("insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_kval_id, nazva_spec, nakaz_nom, nakaz_data) "
                            "values (3, 1, 2, 10, 1, 1, 'Терапія', 'вручну', '2024-03-12')"),
             "bNAKAZ_NOM", "", "NAKAZ_NOM", {QStringLiteral("NAKAZ_DATA")}},
            {"pay assignment", "TFormReg_Kadr_Opl", "reg_kadr_opl",
             QStringLiteral("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, "
                            "reg_kadr_rabota_id, procent, summa, opl_from, nakaz_nom, nakaz_data) values "
                            "(3, 1, 2, 10, 1, 1, 3, 1, 2, 10, 1, 4, 0, 100, '2024-03-12', 'вручну', '2024-03-12')"),
             "bNAKAZ_NOM", "", "NAKAZ_NOM", {QStringLiteral("NAKAZ_DATA")}},
            {"pay withdrawal", "TFormReg_Kadr_Opl", "reg_kadr_opl",
             QStringLiteral("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, "
                            "reg_kadr_rabota_id, procent, summa, opl_from, opl_to, nakaz_nom0, nakaz_data0) values "
                            "(3, 1, 2, 10, 1, 1, 3, 1, 2, 10, 1, 4, 0, 100, '2024-01-01', '2030-06-30', 'вручну', '2024-03-12')"),
             "bNAKAZ_NOM0", "0", "NAKAZ_NOM0", {QStringLiteral("NAKAZ_DATA0")}},
            {"business trip", "TFormReg_Kadr_Neprac", "reg_kadr_neprac",
             QStringLiteral("insert into reg_kadr_neprac (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_neprac_id, neprac_date_from, neprac_date_to, neprac_dni, locality, nakaz_nom, nakaz_data) "
                            "values (3, 1, 2, 10, 1, 1, '2024-03-13', '2024-03-14', 2, 'Кам''янець-Подільський', 'вручну', "
                            "'2024-03-12')"),
             "bNAKAZ_NOM", "", "NAKAZ_NOM", {QStringLiteral("NAKAZ_DATA")}},
        };
        for (const auto& e : editors)
            for (const char* link : {"own", "none", "other institution"})
                QTest::addRow("%s, %s", e.name, link)
                    << QString::fromLatin1(e.tab) << QString::fromLatin1(e.table) << e.insert << QString::fromLatin1(e.button)
                    << QString::fromLatin1(e.suffix) << QString::fromLatin1(e.numberField) << e.keyFields
                    << QString::fromLatin1(link);
    }
    void editorButton() {
        QFETCH(QString, tab);
        QFETCH(QString, table);
        QFETCH(QString, insert);
        QFETCH(QString, button);
        QFETCH(QString, suffix);
        QFETCH(QString, numberField);
        QFETCH(QStringList, keyFields);
        QFETCH(QString, link);
        f.exec(QStringLiteral("delete from ") + table);
        f.exec(insert);
        if (link != QStringLiteral("none"))
            f.exec(QStringLiteral("update %1 set dic_gr_nakaz_id%2 = 1, reg_nakaz_id%2 = %3, reg_nakaz_txt_id%2 = 1, "
                                  "reg_nakaz_txt_p_id%2 = %4")
                       .arg(table, suffix, link == QStringLiteral("own") ? QStringLiteral("5") : QStringLiteral("6"),
                            link == QStringLiteral("own") ? QStringLiteral("2") : QStringLiteral("1")));
        const QStringList before = f.rows(QStringLiteral("select * from ") + table);
        auto list = f.show(std::unique_ptr<TCardTabForm>(CreateCardTab(tab)));
        QVERIFY(list);
        QCOMPARE(list->d_s().recordCount(), 1);

        QString caption, hint, numberBefore, numberAfter, linkAfter;
        QStringList unwiredKeys;
        ShownItem shown;
        OfferedRegister offered;
        bool pressedByKey = false;
        test::OnNextEditor([&](TTableEditForm* ed) {
            auto* b = ed->findChild<QPushButton*>(button);
            if (b) {
                caption = b->text();
                hint = b->toolTip();
                for (const QString& field : QStringList{numberField} + keyFields)
                    if (!ed->Editor(field) || !ed->Editor(field)->findChild<QShortcut*>())
                        unwiredKeys << field;
                db::DataSet& ds = ed->DataSet();
                numberBefore = ds.asString(numberField);
                if (caption == QStringLiteral("Перегляд"))
                    shown = showThrough([b] { b->click(); });
                else
                    offered = cancelRegister([&] { pressedByKey = pressCtrlF1(ed->Editor(numberField)); });
                ed->Binding().store();
                numberAfter = ds.asString(numberField);
                QStringList l;
                for (const QString& c : orders::OrderLinkColumns(suffix))
                    l << ds.value(c).toString();
                linkAfter = l.join(QLatin1Char(';'));
            }
            ed->reject();
        });
        test::PressListKey(*list, Qt::Key_F4);
        QCOMPARE(hint, QStringLiteral("Ctrl    F1"));
        QCOMPARE(unwiredKeys, QStringList());
        QCOMPARE(numberAfter, numberBefore);
        if (link == QStringLiteral("own")) {
            QCOMPARE(caption, QStringLiteral("Перегляд"));
            QCOMPARE(shown.caption, QStringLiteral("Наказ №12-к від 12.03.2024  (непідписаний)"));
            QCOMPARE(shown.text, kItemText);
            QCOMPARE(linkAfter, QStringLiteral("1;5;1;2"));
        } else {
            QCOMPARE(caption, QStringLiteral("Створити"));
            QVERIFY(pressedByKey);
            QVERIFY(offered.shown);
            QCOMPARE(offered.mode, 1);
            QCOMPARE(linkAfter, link == QStringLiteral("none") ? QStringLiteral(";;;") : QStringLiteral("1;6;1;1"));
        }
        QCOMPARE(f.rows(QStringLiteral("select * from ") + table), before);
        f.exec(QStringLiteral("delete from ") + table);
    }

    // The surname editor's button: "Перегляд" for a change recorded by the institution's order
    // item, "Створити" for one typed by hand (pressing it tells so and changes nothing).
    void surnameEditorButton_data() {
        QTest::addColumn<bool>("linked");
        QTest::newRow("linked") << true;
        QTest::newRow("typed") << false;
    }
    void surnameEditorButton() {
        QFETCH(bool, linked);
        f.exec(QStringLiteral("delete from reg_kadr_prizv"));
        f.exec(QStringLiteral("insert into reg_kadr_prizv (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_prizv_id, prizv, nakaz_nom, nakaz_date) values (3, 1, 2, 10, 1, 1, 'Кам''янська', "
                              "'12-к, п.1.2', '2024-03-12')"));
        if (linked)
            f.exec(QStringLiteral("update reg_kadr_prizv set dic_gr_nakaz_id = 1, reg_nakaz_id = 5, reg_nakaz_txt_id = 1, "
                                  "reg_nakaz_txt_p_id = 2"));
        const QStringList before = f.rows(QStringLiteral("select * from reg_kadr_prizv"));
        auto tab = f.show(std::make_unique<personnel::TFormReg_Kadr_Prizv>());
        QVERIFY(tab);
        QString caption, number;
        ShownItem shown;
        OfferedRegister offered;
        bool pressedByKey = false;
        test::OnShown<personnel::TFormReg_Kadr_PrizvEd>([&](personnel::TFormReg_Kadr_PrizvEd* ed) {
            QPushButton* b = ed->OrderButton();
            caption = b->text();
            QCOMPARE(b->objectName(), QStringLiteral("Button__REG_KADR_PRIZV__NAKAZ_NOM"));
            if (linked)
                shown = showThrough([b] { b->click(); });
            else
                offered = cancelRegister([&] { pressedByKey = pressCtrlF1(ed->OrderNumber()); });
            number = ed->OrderNumber()->text();
            ed->reject();
        });
        tab->EditRecord();
        test::OnShown<personnel::TFormReg_Kadr_PrizvEd>({});
        QCOMPARE(number, QStringLiteral("12-к, п.1.2"));
        if (linked) {
            QCOMPARE(caption, QStringLiteral("Перегляд"));
            QCOMPARE(shown.caption, QStringLiteral("Наказ №12-к від 12.03.2024  (непідписаний)"));
            QCOMPARE(shown.text, kItemText);
        } else {
            QCOMPARE(caption, QStringLiteral("Створити"));
            QVERIFY(pressedByKey);
            QVERIFY(offered.shown);
            QCOMPARE(offered.mode, 1);
            // only the personnel orders have a kind that changes a surname
            QCOMPARE(offered.groups, QStringList{QStringLiteral("1")});
        }
        QCOMPARE(f.rows(QStringLiteral("select * from reg_kadr_prizv")), before);
        f.exec(QStringLiteral("delete from reg_kadr_prizv"));
    }

    // The link written into a row: the date, the item's number and the four ids, with the
    // suffix of a second link or into an editor's own number and date columns; the row's other
    // link keeps its values.
    void setDataset_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("numberField");
        QTest::addColumn<QString>("dateField");
        QTest::addColumn<QString>("otherSuffix");
        QTest::newRow("assignment") << QStringLiteral("reg_kadr_opl") << QString() << QStringLiteral("NAKAZ_NOM")
                                    << QStringLiteral("NAKAZ_DATA") << QStringLiteral("0");
        QTest::newRow("withdrawal") << QStringLiteral("reg_kadr_opl") << QStringLiteral("0") << QStringLiteral("NAKAZ_NOM")
                                    << QStringLiteral("NAKAZ_DATA") << QString();
        QTest::newRow("own columns") << QStringLiteral("reg_kadr_attest") << QString() << QStringLiteral("ATTEST_NAKAZ_NOM")
                                     << QStringLiteral("ATTEST_NAKAZ_DATE") << QStringLiteral("-");
    }
    void setDataset() {
        QFETCH(QString, table);
        QFETCH(QString, suffix);
        QFETCH(QString, numberField);
        QFETCH(QString, dateField);
        QFETCH(QString, otherSuffix);
        f.exec(QStringLiteral("delete from reg_kadr_opl"));
        f.exec(QStringLiteral("delete from reg_kadr_attest"));
        f.exec(QStringLiteral("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, "
                              "reg_kadr_rabota_id, procent, summa, opl_from, dic_gr_nakaz_id%1, reg_nakaz_id%1, reg_nakaz_txt_id%1, "
                              "reg_nakaz_txt_p_id%1) values (3, 1, 2, 10, 1, 1, 3, 1, 2, 10, 1, 4, 0, 100, '2024-01-01', 1, 9, 9, 9)")
                   .arg(otherSuffix == QStringLiteral("-") ? QString() : otherSuffix));
        f.exec(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_attest_id, nazva_spec) values (3, 1, 2, 10, 1, 1, 'Терапія')"));
        orders::TOrderItem item;
        QVERIFY(item.Load(*f.db, {3, 1, 2, 10}, 1, 5, 1, 2));
        QCOMPARE(item.OrderNumber(), QStringLiteral("12-к, п.1.2"));
        db::Transaction tr(*f.db, db::TransactionParams::readOnly());
        db::DataSet ds(*f.db, tr);
        ds.setSelectSql(QStringLiteral("select * from ") + table);
        tr.startIfNeeded();
        ds.open();
        item.SetDataset(ds, suffix, numberField, dateField);
        QCOMPARE(ds.state(), db::DataSetState::Edit);
        QCOMPARE(ds.asString(numberField + suffix), QStringLiteral("12-к, п.1.2"));
        QCOMPARE(ds.value(dateField + suffix).toDate(), QDate(2024, 3, 12));
        QStringList link;
        for (const QString& c : orders::OrderLinkColumns(suffix))
            link << ds.value(c).toString();
        QCOMPARE(link.join(QLatin1Char(';')), QStringLiteral("1;5;1;2"));
        if (otherSuffix != QStringLiteral("-")) {
            QStringList other;
            for (const QString& c : orders::OrderLinkColumns(otherSuffix))
                other << ds.value(c).toString();
            QCOMPARE(other.join(QLatin1Char(';')), QStringLiteral("1;9;9;9"));
            QVERIFY(ds.value(QStringLiteral("NAKAZ_NOM") + otherSuffix).toString().isEmpty());
        }
        ds.cancel();
        ds.close();
        tr.commit();
    }

    // Items of another institution, missing items and rows without a link load nothing; the
    // order-point window, once installed, shows the item in place of the read-only view.
    void loadingAndShowing() {
        orders::TOrderItem item;
        QVERIFY(!item.Load(*f.db, {3, 1, 2, 10}, 1, 6, 1, 1));
        QVERIFY(item.OrderNumber().isEmpty());
        QVERIFY(item.Load(*f.db, {3, 1, 2, 11}, 1, 6, 1, 1));
        QCOMPARE(item.OrderNumber(), QStringLiteral("3-к, п.1.1"));
        QVERIFY(!item.Load(*f.db, {3, 1, 2, 10}, 1, 5, 1, 3));
        QVERIFY(!item.Load(*f.db, {3, 1, 2, 10}, -1, -1, -1, -1));
        QVERIFY(!item.Loaded());

        // a loaded item shows in the item editor, on that item
        QVERIFY(item.Load(*f.db, {3, 1, 2, 10}, 1, 5, 1, 2));
        int paragraph = 0, point = 0;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* editor = qobject_cast<orders::TOrderItemForm*>(QApplication::activeModalWidget())) {
                paragraph = editor->CurrentParagraph();
                point = editor->CurrentItem();
                editor->done(QDialog::Rejected);
            }
        });
        poll.start();
        orders::TOrderUtil::ShowOrderItem(item, nullptr);
        poll.stop();
        QCOMPARE(paragraph, 1);
        QCOMPARE(point, 2);
    }
};

VC_TEST_MAIN(TstCardTabOrderButtons)
#include "tst_cardtab_orderbuttons.moc"

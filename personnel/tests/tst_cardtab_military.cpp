// The military registration tab: the registration group by relation, the required fields of
// those liable for service, the "not liable" offer for a removed record, and through the tab
// window a new record's defaults, a conscript saved without composition or office, an officer
// losing group and fitness, and the relation shown in the list with its apostrophe.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "personnel/cardtabs/MilitaryRules.h"
#include "personnel/cardtabs/ui/PracticeTabForms.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/FieldEditors.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/tests/WindowFit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTest>


using namespace vc;
using namespace vc::cardtabs;
using test::edit;
using test::number;
using test::choose;

class TstCardTabMilitary : public QObject {
    Q_OBJECT

    test::CardTabFixture f;

    std::unique_ptr<TCardTabForm> openTab() { return f.openTab(QStringLiteral("TFormReg_Kadr_Viysk")); }
    // An officer (composition 1) liable for service, fully registered.
    static void officer(TTableEditForm* ed) {
        number(ed, "DIC_RID_VIYSK_ID", 1);
        number(ed, "DIC_SKLAD_ID", 3);
        number(ed, "DIC_VIYSK_ZVAN_ID", 5);
        number(ed, "DIC_VIYSKOMAT_ID", 7);
        number(ed, "DIC_GR_OBLIK_ID", 2);
        number(ed, "DIC_PRIDATNIST_ID", 1);
    }

private slots:
    void initTestCase() {
        f.create();
        f.exec(QStringLiteral("update or insert into dic_rid_viysk (dic_rid_viysk_id, nazva) values (1, 'офіцерський') matching (dic_rid_viysk_id)"));
        f.exec(QStringLiteral("update or insert into dic_sklad (dic_rid_viysk_id, dic_sklad_id, nazva) values (1, 3, 'командний') matching (dic_rid_viysk_id, dic_sklad_id)"));
        f.exec(QStringLiteral("update or insert into dic_viysk_zvan (dic_viysk_zvan_id, nazva) values (5, 'лейтенант') matching (dic_viysk_zvan_id)"));
        f.exec(QStringLiteral("update or insert into dic_viyskomat (dic_oblast_id, dic_viyskomat_id, nazva) values (3, 7, 'Кам''янець-Подільський РТЦК та СП') matching (dic_oblast_id, dic_viyskomat_id)"));
        SetWorkingDateSource([] { return QDate(2024, 3, 20); });
    }
    void cleanupTestCase() { f.destroy(); }
    void init() { f.exec(QStringLiteral("delete from reg_kadr_viysk")); }

    void group_data() {
        QTest::addColumn<QVariant>("relation");
        QTest::addColumn<QVariant>("group");
        QTest::addColumn<QVariant>("kept");
        QTest::newRow("призовник, група 5") << QVariant(2) << QVariant(5) << QVariant(100);
        QTest::newRow("призовник, 0") << QVariant(2) << QVariant(0) << QVariant(0);
        QTest::newRow("призовник, без групи") << QVariant(2) << QVariant() << QVariant();
        QTest::newRow("військовозобов'язаний, 100") << QVariant(0) << QVariant(100) << QVariant(0);
        QTest::newRow("резервіст, 5") << QVariant(3) << QVariant(5) << QVariant(5);
        QTest::newRow("без відношення, без групи") << QVariant() << QVariant() << QVariant(0);
    }
    void group() {
        QFETCH(QVariant, relation);
        QFETCH(QVariant, group);
        QFETCH(QVariant, kept);
        const QVariant got = NormalisedRegistrationGroup(relation, group);
        QCOMPARE(got.isValid(), kept.isValid());
        if (kept.isValid())
            QCOMPARE(got.toInt(), kept.toInt());
    }

    void required() {
        TMilitaryCheckInput in{0, QStringLiteral("офіцерський"), QStringLiteral("командний"), QStringLiteral("лейтенант"),
                               QStringLiteral("РТЦК")};
        QVERIFY(CheckMilitaryRow(in).isEmpty());
        in.profileName = QStringLiteral("  ");
        QCOMPARE(CheckMilitaryRow(in).value(0).field, QStringLiteral("DIC_SKLAD_ID"));
        in.profileName = QStringLiteral("командний");
        in.rankName = QStringLiteral("-");
        QCOMPARE(CheckMilitaryRow(in).value(0).field, QStringLiteral("DIC_VIYSK_ZVAN_ID"));
        in.compositionName.clear();
        QCOMPARE(CheckMilitaryRow(in).value(0).field, QStringLiteral("DIC_RID_VIYSK_ID"));
        QVERIFY(CheckMilitaryRow(in).value(0).message.contains(QStringLiteral("\"Військовозобов'язаний\"")));
        in.relation = 2;
        QVERIFY(CheckMilitaryRow(in).isEmpty());
        in.relation = 3;
        QCOMPARE(CheckMilitaryRow(in).size(), 1);
        QVERIFY(OffersNotLiable(QStringLiteral("Знятий з обліку"), 3));
        QVERIFY(!OffersNotLiable(QStringLiteral("Знятий з обліку"), 1));
        QVERIFY(!OffersNotLiable(QStringLiteral("Перебуває на обліку"), 3));
        QCOMPARE(MilitaryRelationNames().first(), QStringLiteral("Військовозобов'язаний"));
    }

    // A new record: liable for service, both offices in the worker's region; saving it refuses the
    // missing composition; a conscript saves without it, with group 100 and no offices.
    void newRecordAndConscript() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QVERIFY(!edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) {
            QCOMPARE(ed->DataSet().value(QStringLiteral("VIDNOSHENNYA")).toInt(), 0);
            QCOMPARE(ed->DataSet().value(QStringLiteral("VIYSKOMAT_DIC_OBLAST_ID")).toInt(), 3);
            QCOMPARE(ed->DataSet().value(QStringLiteral("KATEG_OBLIK")).toString(), QStringLiteral("-"));
        }));
        QVERIFY(messages.saw(QStringLiteral("поле - \"Військовозобов'язаний\"!")));
        QVERIFY(edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) {
            choose(ed, "VIDNOSHENNYA", QStringLiteral("Призовник"));
            number(ed, "DIC_GR_OBLIK_ID", 4);
        }));
        QCOMPARE(f.rows(QStringLiteral("select vidnoshennya, dic_gr_oblik_id, viyskomat_dic_oblast_id, dic_viyskomat_id from reg_kadr_viysk")),
                 QStringList{QStringLiteral("2|100||")});
        QCOMPARE(tab->d_s().value(QStringLiteral("VIDNOSHENNYA1")).toString(), QStringLiteral("Призовник"));
    }

    // An officer loses group and fitness; the list shows the relation with its apostrophe; a
    // removed record is offered "not liable", and No keeps the relation.
    void officerAndRemoval() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QVERIFY(edit(*tab, Qt::Key_F7, officer));
        QCOMPARE(messages.requests.size(), 0);
        QCOMPARE(f.rows(QStringLiteral("select dic_gr_oblik_id, dic_pridatnist_id from reg_kadr_viysk")), QStringList{QStringLiteral("0|0")});
        QCOMPARE(tab->d_s().value(QStringLiteral("VIDNOSHENNYA1")).toString(), QStringLiteral("Військовозобов'язаний"));
        QCOMPARE(tab->d_s().value(QStringLiteral("VIYSKOMAT_NAZVA")).toString(), QStringLiteral("Кам'янець-Подільський РТЦК та СП"));

        messages.answers = {int(mrNo)};
        QVERIFY(edit(*tab, Qt::Key_F4, [](TTableEditForm* ed) {
            choose(ed, "VIDNOSHENNYA", QStringLiteral("Резервіст"));
            choose(ed, "STATUS", QStringLiteral("Знятий з обліку"));
        }));
        QVERIFY(messages.saw(QStringLiteral("Встановити знятому з обліку статус \"Невійськовозобов'язаний\"?")));
        QCOMPARE(f.rows(QStringLiteral("select vidnoshennya, status from reg_kadr_viysk")),
                 QStringList{QStringLiteral("3|Знятий з обліку")});
    }

    // The profile is picked among the profiles of the row's composition; the registration office
    // among the offices of the row's region, and it becomes the residence office too; closing the
    // office list asks for the region, closing that leaves the record as it was.
    void restrictedPickers() {
        f.exec(QStringLiteral("update or insert into dic_sklad (dic_rid_viysk_id, dic_sklad_id, nazva) values (2, 9, 'рядовий') matching (dic_rid_viysk_id, dic_sklad_id)"));
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QStringList compositions, regions, tables;
        QVERIFY(edit(*tab, Qt::Key_F7, [&](TTableEditForm* ed) {
            number(ed, "DIC_RID_VIYSK_ID", 1);
            number(ed, "DIC_VIYSK_ZVAN_ID", 5);
            test::DriveNextLists({[&](TTableListForm* l) {
                            compositions = test::ListColumn(*l, "DIC_RID_VIYSK_ID", true);
                            l->d_s().locate(QStringList{QStringLiteral("DIC_SKLAD_ID")}, QVariantList{3});
                            l->SelectRecord();
                        },
                        [&](TTableListForm* l) {
                            regions = test::ListColumn(*l, "DIC_OBLAST_ID", true);
                            l->d_s().locate(QStringList{QStringLiteral("DIC_VIYSKOMAT_ID")}, QVariantList{7});
                            l->SelectRecord();
                        }});
            auto* profile = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_SKLAD_ID")));
            QVERIFY(profile && profile->pick());
            QCOMPARE(profile->displayName(), QStringLiteral("командний"));
            auto* office = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VIYSKOMAT_ID")));
            QVERIFY(office && office->pick());
            QCOMPARE(office->displayName(), QStringLiteral("Кам'янець-Подільський РТЦК та СП"));
            auto* residence = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("ADDRESS_DIC_VIYSKOMAT_ID")));
            QCOMPARE(residence->displayName(), QStringLiteral("Кам'янець-Подільський РТЦК та СП"));
            // Closed without a choice: the region list, closed too: nothing changes.
            test::DriveNextLists({[&](TTableListForm* l) { tables << l->Def().table; l->reject(); },
                        [&](TTableListForm* l) { tables << l->Def().table; l->reject(); }});
            QVERIFY(!office->pick());
            test::OnShown<TTableListForm>({});
        }));
        test::OnShown<TTableListForm>({});
        QCOMPARE(compositions, QStringList{QStringLiteral("1")});
        QCOMPARE(regions, QStringList{QStringLiteral("3")});
        QCOMPARE(tables.size(), 2);
        QCOMPARE(tables.first(), QStringLiteral("DIC_VIYSKOMAT"));
        QVERIFY(tables.last() != QStringLiteral("DIC_VIYSKOMAT"));
        QCOMPARE(f.rows(QStringLiteral("select dic_rid_viysk_id, dic_sklad_id, viyskomat_dic_oblast_id, dic_viyskomat_id, "
                                       "address_viyskomat_dic_oblast_id, address_dic_viyskomat_id from reg_kadr_viysk")),
                 QStringList{QStringLiteral("1|3|3|7|3|7")});
    }

    // The call-up order, the list entry, the deferment and reservation terms, the notice to the
    // recruitment office and the service passed are kept; the list shows the profile, the special
    // registration number, the deferment date, the list number and its section. The editor holds
    // its fields in two columns and fits a laptop screen.
    void recordsOfDefermentAndCallUp() {
        f.exec(QStringLiteral("update or insert into dic_rozdil_punkt (dic_rozdil_punkt_id, nazva) values (4, 'Розділ 2, пункт 7') matching (dic_rozdil_punkt_id)"));
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QStringList faults;
        QVERIFY(edit(*tab, Qt::Key_F7, [&](TTableEditForm* ed) {
            QTest::qWait(20);
            faults = test::WindowFitFaults(ed);
            QVERIFY(ed->findChild<QFormLayout*>(QStringLiteral("FieldsLayoutRight")));
            officer(ed);
            choose(ed, "MP", QStringLiteral("Мобілізаційне розпорядження"));
            for (const auto& [field, text] : {std::pair{"MPNUMBER", "К-12"}, {"POSTAN_NOM", "3"}, {"BRON", "15"},
                                             {"VIDST_TERMIN", "до 01.08.2025"}, {"DELAYREASON", "навчання"},
                                             {"RESERVATIONTERM", "на період мобілізації"}, {"MESSAGE_NUMBER", "45/3"},
                                             {"VOS_R", "водій"}})
                qobject_cast<QLineEdit*>(ed->Editor(QString::fromLatin1(field)))->setText(QString::fromUtf8(text));
            number(ed, "DIC_ROZDIL_PUNKT_ID", 4);
            choose(ed, "RESERVATION", QStringLiteral("так"));
            choose(ed, "PASSERVICE", QStringLiteral("ні"));
        }));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(f.rows(QStringLiteral("select mp, mpnumber, postan_nom, dic_rozdil_punkt_id, bron, vidst_termin, delayreason, "
                                       "reservation, reservationterm, message_number, passervice, vos_r from reg_kadr_viysk")),
                 QStringList{QStringLiteral("Мобілізаційне предписання|К-12|3|4|15|до 01.08.2025|навчання|1|на період мобілізації|"
                                            "45/3|ні |водій")});
        QCOMPARE(tab->d_s().value(QStringLiteral("SKLAD_NAZVA")).toString(), QStringLiteral("командний"));
        QCOMPARE(tab->d_s().value(QStringLiteral("ROZDIL_PUNKT_NAZVA")).toString(), QStringLiteral("Розділ 2, пункт 7"));
        QStringList titles;
        for (int c = 0; c < tab->RxDBGrid1()->model()->columnCount(); ++c)
            titles << tab->RxDBGrid1()->model()->headerData(c, Qt::Horizontal).toString();
        for (const char* t : {"Склад", "№ спец. обліку", "Дата оформлення відстрочки", "№ переліку", "Розділ, пункт", "Наявність \"МП\""})
            QVERIFY2(titles.contains(QString::fromUtf8(t)), t);
    }
};

VC_TEST_MAIN(TstCardTabMilitary)
#include "tst_cardtab_military.moc"

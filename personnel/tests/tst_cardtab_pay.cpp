// The pay components tab: the checks before a save as table cases over the pure function, and
// through the tab window a new row starting on the worker's post from its hiring date, a saved
// row staying listed although its staff row has no category and its kind has neither a type
// nor a tariff-list column, a second row of a kind in force refused, and the amount computed from the kind's
// calculation list over the post's other components.
#include "core/tests/support/TestMain.h"
#include "personnel/cardtabs/PayTab.h"
#include "personnel/cardtabs/ui/PayTabForm.h"
#include "personnel/cardtabs/ui/PracticeTabForms.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/FieldEditors.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/widgets/DateEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace vc;
using namespace vc::cardtabs;
using test::edit;

namespace {
using Tweak = std::function<void(TPayCheckInput&)>;

TPayCheckInput goodRow() {
    TPayCheckInput in;
    in.percent = 10.0;
    in.amount = db::Decimal(50000, 2);
    in.kind = 301;
    in.dateFrom = QDate(2024, 1, 1);
    return in;
}
QStringList findingsOf(const TPayCheckInput& in) { return test::FindingCodes(CheckPayRow(in)); }
} // namespace

Q_DECLARE_METATYPE(Tweak)

class TstCardTabPay : public QObject {
    Q_OBJECT

    test::CardTabFixture f;

    std::unique_ptr<TCardTabForm> openTab() { return f.openTab(QStringLiteral("TFormReg_Kadr_Opl")); }
    static void number(TTableEditForm* ed, const char* field, const QString& value) {
        QWidget* w = ed->Editor(QString::fromLatin1(field));
        if (auto* l = qobject_cast<TLookupEdit*>(w))
            l->setValue(value.toInt());
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            line->setText(value);
        else
            QFAIL(field);
    }
    static std::function<void(TTableEditForm*)> payRow(int kind, const QString& percent, const QString& amount) {
        return [=](TTableEditForm* ed) {
            number(ed, "DIC_OPL_ID", QString::number(kind));
            number(ed, "PROCENT", percent);
            number(ed, "SUMMA", amount);
        };
    }
    int count() { return f.rows(QStringLiteral("select count(*) from reg_kadr_opl")).value(0).toInt(); }

private slots:
    void initTestCase() {
        f.create();
        // a staff row without a category and the worker's post on it, hired 15.01.2020
        f.addDoctorPost();
        f.exec(QStringLiteral("update or insert into dic_opl (dic_opl_id, nazva, calculation_method) "
                              "values (200, 'Надбавка за складність', '') matching (dic_opl_id)"));
        f.exec(QStringLiteral("update or insert into dic_opl (dic_opl_id, nazva, calculation_method) "
                              "values (300, 'Доплата від надбавки', '200') matching (dic_opl_id)"));
        SetWorkingDateSource([] { return QDate(2024, 3, 20); });
    }
    void cleanupTestCase() { f.destroy(); }
    void init() { f.exec(QStringLiteral("delete from reg_kadr_opl")); }

    void checks_data() {
        QTest::addColumn<Tweak>("tweak");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a good row") << Tweak([](TPayCheckInput&) {}) << QStringList{};
        QTest::newRow("percent 1000 is accepted") << Tweak([](TPayCheckInput& i) { i.percent = 1000.0; }) << QStringList{};
        QTest::newRow("percent 1000.01 is refused")
            << Tweak([](TPayCheckInput& i) { i.percent = 1000.01; }) << QStringList{QStringLiteral("E:PROCENT")};
        QTest::newRow("an over-large percent stops before the kind in force")
            << Tweak([](TPayCheckInput& i) { i.percent = 2000.0; i.sameKindInForce = true; })
            << QStringList{QStringLiteral("E:PROCENT")};
        QTest::newRow("amount 10000 asks nothing") << Tweak([](TPayCheckInput& i) { i.amount = db::Decimal(1000000, 2); }) << QStringList{};
        QTest::newRow("amount 10000.01 is asked about")
            << Tweak([](TPayCheckInput& i) { i.amount = db::Decimal(1000001, 2); }) << QStringList{QStringLiteral("C:SUMMA")};
        QTest::newRow("a kind in force for the post")
            << Tweak([](TPayCheckInput& i) { i.sameKindInForce = true; })
            << QStringList{QStringLiteral("E:REG_KADR_RABOTA_ID")};
        QTest::newRow("empty percent") << Tweak([](TPayCheckInput& i) { i.percent = QVariant(); })
                                       << QStringList{QStringLiteral("E:PROCENT")};
        QTest::newRow("empty amount") << Tweak([](TPayCheckInput& i) { i.amount.reset(); })
                                      << QStringList{QStringLiteral("E:SUMMA")};
        QTest::newRow("amount 0.99 is zero as a whole number")
            << Tweak([](TPayCheckInput& i) { i.amount = db::Decimal(99, 2); }) << QStringList{QStringLiteral("E:SUMMA")};
        QTest::newRow("kind 102 needs no amount")
            << Tweak([](TPayCheckInput& i) { i.kind = 102; i.amount.reset(); }) << QStringList{};
        QTest::newRow("kind 102 may have a zero amount")
            << Tweak([](TPayCheckInput& i) { i.kind = 102; i.amount = db::Decimal(0, 2); }) << QStringList{};
    }
    void checks() {
        QFETCH(Tweak, tweak);
        QFETCH(QStringList, expected);
        TPayCheckInput in = goodRow();
        tweak(in);
        QCOMPARE(findingsOf(in), expected);
    }

    // A new row starts on the worker's post from its hiring date; saved, it is written with the
    // post's institution, committed, and stays listed although the staff row has no category and
    // the kind has neither a type nor a column; a second row of the kind in force is refused.
    void savedRowStaysListed() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QVERIFY(edit(*tab, Qt::Key_F7, [&](TTableEditForm* ed) {
            QCOMPARE(ed->DataSet().value(QStringLiteral("REG_KADR_RABOTA_ID")).toInt(), 4);
            QCOMPARE(ed->DataSet().value(QStringLiteral("OPL_FROM")).toDate(), QDate(2020, 1, 15));
            payRow(200, QStringLiteral("10"), QStringLiteral("500.25"))(ed);
        }));
        QCOMPARE(messages.requests.size(), 0);
        QCOMPARE(f.rows(QStringLiteral("select org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, "
                                       "reg_kadr_rabota_id, dic_opl_id, cast(summa as varchar(20)), opl_from from reg_kadr_opl")),
                 QStringList{QStringLiteral("3|1|2|10|1|4|200|500.25|15.01.2020")});
        QCOMPARE(tab->d_s().recordCount(), 1);
        QCOMPARE(tab->d_s().value(QStringLiteral("POSADA")).toString(), QStringLiteral("Лікар-терапевт"));

        QVERIFY(!edit(*tab, Qt::Key_F7, payRow(200, QStringLiteral("5"), QStringLiteral("100"))));
        QVERIFY(messages.saw(QStringLiteral("Працівник вже має діючий запис по вибраному виду доплати для даної посади")));
        QCOMPARE(count(), 1);
        // once the first is withdrawn before the new one starts, the kind may be granted again
        f.exec(QStringLiteral("update reg_kadr_opl set opl_to = '2020-12-31'"));
        QVERIFY(edit(*tab, Qt::Key_F7, [&](TTableEditForm* ed) {
            qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("OPL_FROM")))->setDate(QDate(2021, 1, 1));
            payRow(200, QStringLiteral("5"), QStringLiteral("100"))(ed);
        }));
        QCOMPARE(count(), 2);
        // "Показувати" starts on the rows in force: the withdrawn one shows among all rows
        QCOMPARE(tab->d_s().recordCount(), 1);
        auto* shown = tab->findChild<QComboBox*>(QStringLiteral("ComboBoxShown"));
        QVERIFY(shown);
        shown->setCurrentIndex(int(TPayRowsShown::All));
        tab->ApplyFilter();
        QCOMPARE(tab->d_s().recordCount(), 2);
    }

    // An over-large amount is asked about: No keeps the editor and stores nothing.
    void largeAmountAsked() {
        test::MessageRecorder messages;
        messages.answers = {int(mrNo)};
        auto tab = openTab();
        QVERIFY(tab);
        QVERIFY(!edit(*tab, Qt::Key_F7, payRow(200, QStringLiteral("10"), QStringLiteral("10000.01"))));
        QVERIFY(messages.saw(QStringLiteral("Занадто велике значення в полі \"Сума на повн.ст.\" (10000.01)")));
        QCOMPARE(count(), 0);
    }

    // The amount of kind 300 is 10% of the post's other valid components of kind 200; withdrawn
    // ones and those of other kinds do not count.
    void amountFromCalculationList() {
        f.exec(QStringLiteral("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, "
                              "reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from, opl_to) values "
                              "(3, 1, 2, 10, 1, 1, 3, 1, 2, 10, 1, 4, 200, 0, 1234.50, '2020-01-15', null)"));
        f.exec(QStringLiteral("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, "
                              "reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from, opl_to) values "
                              "(3, 1, 2, 10, 1, 2, 3, 1, 2, 10, 1, 4, 200, 0, 900, '2019-01-15', '2020-01-01')"));
        auto tab = openTab();
        QVERIFY(tab);
        auto* pay = qobject_cast<TFormReg_Kadr_Opl*>(tab.get());
        QVERIFY(pay);
        QVERIFY(edit(*tab, Qt::Key_F7, [&](TTableEditForm* ed) {
            number(ed, "DIC_OPL_ID", QStringLiteral("300"));
            number(ed, "PROCENT", QStringLiteral("10"));
            ed->Binding().store();
            QVERIFY(pay->CalculateAmount(ed));
            QCOMPARE(qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("SUMMA")))->text().remove(QLatin1Char(' ')),
                     QStringLiteral("123.45"));
        }));
        QCOMPARE(f.rows(QStringLiteral("select cast(summa as varchar(20)) from reg_kadr_opl where dic_opl_id = 300")),
                 QStringList{QStringLiteral("123.45")});
    }
    // A row of the kind withdrawn on the new row's start date is still in force then; one
    // withdrawn the day before is not; the row itself never counts.
    void kindInForceBoundary_data() {
        QTest::addColumn<QDate>("withdrawn");
        QTest::addColumn<int>("ownId");
        QTest::addColumn<bool>("inForce");
        QTest::newRow("not withdrawn") << QDate() << 9 << true;
        QTest::newRow("withdrawn on the start date") << QDate(2024, 3, 1) << 9 << true;
        QTest::newRow("withdrawn the day before") << QDate(2024, 2, 29) << 9 << false;
        QTest::newRow("the row itself") << QDate() << 1 << false;
    }
    void kindInForceBoundary() {
        QFETCH(QDate, withdrawn);
        QFETCH(int, ownId);
        QFETCH(bool, inForce);
        f.exec(QStringLiteral("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_opl_id, reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from, opl_to) values "
                              "(3, 1, 2, 10, 1, 1, 4, 200, 5, 100, '2023-01-01', %1)")
                   .arg(withdrawn.isValid() ? withdrawn.toString(QStringLiteral("''yyyy-MM-dd''")) : QStringLiteral("null")));
        db::Transaction tr(*f.db, db::TransactionParams::readOnly());
        const TWorkerKey worker{{3, 1, 2, 10}, 1};
        QCOMPARE(HasPayRowInForce(tr, worker, 4, 200, ownId, QDate(2024, 3, 1)), inForce);
        QVERIFY(!HasPayRowInForce(tr, worker, 4, 300, ownId, QDate(2024, 3, 1)));
        tr.commit();
    }
};

VC_TEST_MAIN(TstCardTabPay)
#include "tst_cardtab_pay.moc"

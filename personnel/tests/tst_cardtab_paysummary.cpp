// The pay summary of the pay components tab as table cases over the worker's posts and
// components (runs of posts on one staff row sharing a salary, the main post's category raising
// the salary and the grade, the stored amounts per type on the post's rate with their rounding,
// withdrawn components, components filed under another worker key, dismissed posts and the post
// filter); "Показувати" at the working date; the staff schedule's recommendations granted one by
// one through the editor and all at once (twice grants nothing more; a failing second grant leaves
// nothing); the recommendations sorted by a click on a title; the panel's share of a low window; the
// date filters typed only while "авто" is off; and the recalculation asking per kind whose stored
// amount differs.
#include "core/tests/support/TestMain.h"
#include "core/objects/CommonDataUtil.h"
#include "personnel/cardtabs/PaySummary.h"
#include "personnel/cardtabs/ui/PayTabForm.h"
#include "personnel/cardtabs/ui/PracticeTabForms.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/forms/WorkingDate.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/widgets/DateEdit.h"
#include "staff/ui/FormZvitRabota.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstdlib>

using namespace vc;
using namespace vc::cardtabs;

namespace {
const TWorkerKey kWorkerCardtabPaysummary{{3, 1, 2, 10}, 1};

// A post of the worker: number, staff row, rate, combination type, main, attestation, state, name.
QString post(int id, int staffRow, const char* rate, int combination, bool main, const char* attestation = "null",
             const char* state = "1", const char* name = "Лікар-терапевт") {
    return QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                          "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                          "stavka, dic_tip_sumis_id, noviy, reg_kadr_attest_id, stan_zapisi, nazva_pos_shtat, priyiom_date_on) "
                          "values (3, 1, 2, 10, 1, %1, 3, 1, 2, 10, %2, %3, %4, '%5', %6, '%7', '%8', '2020-01-15')")
        .arg(id).arg(staffRow).arg(QLatin1String(rate)).arg(combination)
        .arg(main ? QStringLiteral("так") : QStringLiteral("ні"), QLatin1String(attestation), QLatin1String(state),
             QString::fromUtf8(name).replace(QLatin1Char('\''), QStringLiteral("''")));
}
// A component of the worker's post: number, post, kind, amount, withdrawal date, the institution of its worker key.
QString component(int id, int postId, int kind, const char* amount, const char* to = "null", int orgInstitution = 10) {
    return QStringLiteral("insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                          "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, "
                          "reg_kadr_rabota_id, dic_opl_id, procent, summa, opl_from, opl_to) values "
                          "(3, 1, 2, 10, 1, %1, 3, 1, 2, %2, 1, %3, %4, 10, %5, '2020-01-15', %6)")
        .arg(id).arg(orgInstitution).arg(postId).arg(kind).arg(QLatin1String(amount), QLatin1String(to));
}
QString summaryText(const TPaySummary& s) {
    return QStringList{s.salary.toString(), s.increase.toString(), s.surcharge.toString(), s.perks.toString(), s.category,
                       QString::number(s.tariff)}
        .join(QLatin1Char('|'));
}
} // namespace

class TstCardTabPaySummary : public QObject {
    Q_OBJECT

    test::CardTabFixture f;
    std::unique_ptr<TCommonDataUtil> pool; // the order register is asked through the shared queries

    std::unique_ptr<TFormReg_Kadr_Opl> openTab() {
        auto tab = f.openTab(QStringLiteral("TFormReg_Kadr_Opl"));
        return std::unique_ptr<TFormReg_Kadr_Opl>(qobject_cast<TFormReg_Kadr_Opl*>(tab.release()));
    }
    int count() { return f.rows(QStringLiteral("select count(*) from reg_kadr_opl")).value(0).toInt(); }

private slots:
    void initTestCase() {
        f.create();
        pool = std::make_unique<TCommonDataUtil>();
        f.exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, nazva, "
                              "dic_med_prac_id, oklad_shtat, oklad_shtat_2, oklad_shtat_1, oklad_shtat_v, dic_tarif_id, "
                              "is_percent_chief_salar1, k_sklad) values (3, 1, 2, 10, 7, 'Лікар-терапевт', 1, 8000, 9000, 10000, "
                              "11000, 10, 0, 'спеціаліст')"));
        f.exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, nazva, "
                              "dic_med_prac_id, oklad_shtat, oklad_shtat_1, dic_tarif_id, is_percent_chief_salar1, k_sklad) "
                              "values (3, 1, 2, 10, 8, 'Завідувач відділення', 1, 6000, 7000, 12, 0, 'керівник')"));
        f.exec(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_attest_id, dic_kateg_id, termin_date_to) values (3, 1, 2, 10, 1, 1, 3, '2026-01-01')"));
        for (const char* k : {"(901, 'Підвищення за вислугу', 2, '1')", "(902, 'Доплата за суміщення', 3, '1')",
                              "(903, 'Надбавка за складність', 4, '1')"})
            f.exec(QStringLiteral("update or insert into dic_opl (dic_opl_id, nazva, dic_tip_opl_id, calculation_method) "
                                  "values %1 matching (dic_opl_id)").arg(QString::fromUtf8(k)));
        // the staff schedule's components of row 7: two in force, one ended
        f.exec(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                              "reg_shtat_opl_id, dic_opl_id, procent, opl_from, opl_to) values (3, 1, 2, 10, 7, 1, 901, 10, '2019-01-01', null)"));
        f.exec(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                              "reg_shtat_opl_id, dic_opl_id, procent, opl_from, opl_to) values (3, 1, 2, 10, 7, 2, 903, 5, '2022-05-01', null)"));
        f.exec(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                              "reg_shtat_opl_id, dic_opl_id, procent, opl_from, opl_to) values (3, 1, 2, 10, 7, 3, 902, 7, '2019-01-01', '2023-01-01')"));
        f.exec(QStringLiteral("create exception E_PAY_TEST 'provoked'"));
        SetWorkingDateSource([] { return QDate(2024, 3, 20); });
    }
    void cleanupTestCase() {
        pool.reset();
        f.destroy();
    }
    void init() {
        f.exec(QStringLiteral("delete from reg_kadr_opl"));
        f.exec(QStringLiteral("delete from reg_kadr_rabota"));
        f.exec(QStringLiteral("delete from reg_shtat_opl where reg_shtat_id = 8"));
    }

    // A click on a title of the recommendations sorts them on that column (the percent as a
    // number), a second click the other way; rows of equal values keep their order; the grid's
    // rows stay those a double click grants, and the recommendation in use stays current.
    void recommendedSortedByTitle_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("kinds");
        // as read: by post (Завідувач... before Лікар...), then by kind
        QTest::newRow("none") << QList<int>{} << QList<int>{902, 901, 903};
        QTest::newRow("percent") << QList<int>{3} << QList<int>{903, 902, 901};
        QTest::newRow("percent twice") << QList<int>{3, 3} << QList<int>{901, 902, 903};
        QTest::newRow("kind name") << QList<int>{2} << QList<int>{902, 903, 901};
        QTest::newRow("post twice, ties kept") << QList<int>{0, 0} << QList<int>{901, 903, 902};
        QTest::newRow("percent, then post") << QList<int>{3, 0} << QList<int>{902, 903, 901};
    }
    void recommendedSortedByTitle() {
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, kinds);
        f.exec(post(4, 7, "1", 0, true));
        f.exec(post(5, 8, "1", 1, false, "null", "1", "Завідувач відділення"));
        f.exec(QStringLiteral("insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                              "reg_shtat_opl_id, dic_opl_id, procent, opl_from, opl_to) values (3, 1, 2, 10, 8, 1, 902, 7, '2019-01-01', null)"));
        auto tab = openTab();
        QVERIFY(tab);
        auto* grid = tab->findChild<QTableWidget*>(QStringLiteral("GridStaffPayments"));
        QCOMPARE(tab->Recommended().size(), 3);
        grid->setCurrentCell(2, 0); // 903 as read
        const int inUse = tab->Recommended().at(2).kind;
        for (int column : clicks)
            emit grid->horizontalHeader()->sectionClicked(column);
        QList<int> listed;
        for (int i = 0; i < tab->Recommended().size(); ++i) {
            const TRecommendedPayment& p = tab->Recommended().at(i);
            listed << p.kind;
            QCOMPARE(grid->item(i, 0)->text(), p.postName);
            QCOMPARE(grid->item(i, 2)->text(), p.kindName);
        }
        QCOMPARE(listed, kinds);
        QCOMPARE(tab->Recommended().at(grid->currentRow()).kind, inUse);
        // the post box's change reads them again in their first order
        auto* posts = tab->findChild<QComboBox*>(QStringLiteral("ComboBoxPost"));
        posts->setCurrentIndex(posts->findText(QStringLiteral("Лікар-терапевт")));
        posts->setCurrentIndex(0);
        QCOMPARE(tab->Recommended().first().kind, 902);
    }

    // A title of the list sorts on its column, then on the kind and the assignment date, all in the
    // column's direction.
    void listSortedByTitle_data() {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("percent") << 1 << QStringList{QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")};
        QTest::newRow("percent, descending") << 2 << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    }
    void listSortedByTitle() {
        QFETCH(int, clicks);
        QFETCH(QStringList, ids);
        for (const QString& sql : {post(4, 7, "1", 0, true), component(1, 4, 903, "100"), component(2, 4, 901, "100"),
                                   component(3, 4, 901, "100", "'2021-06-01'"), component(4, 4, 902, "100")})
            f.exec(sql);
        f.exec(QStringLiteral("update reg_kadr_opl set opl_from = '2021-06-01' where reg_kadr_opl_id = 2"));
        f.exec(QStringLiteral("update reg_kadr_opl set procent = 5 where reg_kadr_opl_id = 4"));
        auto tab = openTab();
        QVERIFY(tab);
        tab->findChild<QComboBox*>(QStringLiteral("ComboBoxShown"))->setCurrentIndex(int(TPayRowsShown::All));
        tab->ApplyFilter();
        QAbstractItemModel* model = tab->RxDBGrid1()->model();
        int percent = -1;
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Відсоток"))
                percent = c;
        QVERIFY(percent >= 0);
        for (int i = 0; i < clicks; ++i)
            emit tab->RxDBGrid1()->horizontalHeader()->sectionClicked(percent);
        QStringList listed;
        db::DataSet& ds = tab->d_s();
        for (ds.first(); !ds.eof(); ds.next())
            listed << ds.value(QStringLiteral("REG_KADR_OPL_ID")).toString();
        QCOMPARE(listed, ids);
    }

    // The panel takes half of the height it shares with the list when the list would get less
    // than it needs and 15 more; otherwise it keeps its height.
    void staffPanelHeight_data() {
        QTest::addColumn<int>("client");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("height");
        QTest::newRow("room enough") << 400 << 150 << 100 << -1;
        QTest::newRow("exactly enough") << 265 << 150 << 100 << -1;
        QTest::newRow("one short") << 264 << 150 << 100 << 132;
        QTest::newRow("panel alone too high") << 300 << 320 << 0 << 150;
        QTest::newRow("odd height") << 101 << 90 << 60 << 50;
    }
    void staffPanelHeight() {
        QFETCH(int, client);
        QFETCH(int, panel);
        QFETCH(int, grid);
        QFETCH(int, height);
        QCOMPARE(CrowdedPanelHeight(client, panel, grid, 15), height);
    }

    // A window so low that the panel crowds the list out shares the height half and half.
    void panelSharesALowWindow() {
        f.exec(post(4, 7, "1", 0, true));
        auto tab = openTab();
        QVERIFY(tab);
        auto* splitter = tab->findChild<QSplitter*>(QStringLiteral("rxSplitter1"));
        auto* panel = tab->findChild<QWidget*>(QStringLiteral("PanelStaffPayments"));
        QTableView* grid = tab->RxDBGrid1();
        const int g = splitter->indexOf(grid), p = splitter->indexOf(panel);
        QVERIFY(g >= 0 && p >= 0);
        tab->resize(800, 460);
        QTRY_COMPARE(tab->height(), 460);
        QList<int> sizes = splitter->sizes();
        const int shared = sizes[g] + sizes[p];
        sizes[p] += sizes[g];
        sizes[g] = 0; // the list crowded out
        splitter->setSizes(sizes);
        tab->findChild<QAction*>(QStringLiteral("actStaffPayments"))->setChecked(false);
        tab->findChild<QAction*>(QStringLiteral("actStaffPayments"))->setChecked(true);
        QTRY_VERIFY(std::abs(splitter->sizes()[g] - splitter->sizes()[p]) <= 1);
        QVERIFY(splitter->sizes()[g] + splitter->sizes()[p] >= shared - 1);
        // and again after the window is resized
        sizes = splitter->sizes();
        sizes[p] += sizes[g];
        sizes[g] = 0;
        splitter->setSizes(sizes);
        tab->resize(800, 470);
        QTRY_VERIFY(std::abs(splitter->sizes()[g] - splitter->sizes()[p]) <= 1);
        tab->close();
    }

    // While "авто" is ticked the date filters are picked, not typed (a half-typed date would
    // filter); unticked they take typing. A picked date filters.
    void datesTypedOnlyWithoutAuto() {
        for (const QString& sql : {post(4, 7, "1", 0, true), component(1, 4, 901, "100")})
            f.exec(sql);
        auto tab = openTab();
        QVERIFY(tab);
        auto* from = tab->findChild<TDateEdit*>(QStringLiteral("DateEditFrom"));
        auto* to = tab->findChild<TDateEdit*>(QStringLiteral("DateEditTo"));
        QCheckBox* autoBox = tab->AutoBox();
        QVERIFY(autoBox->isChecked());
        for (TDateEdit* box : {from, to}) {
            box->setFocus();
            box->home(false);
            QTest::keyClicks(box, QStringLiteral("01022021"));
            QVERIFY2(box->isEmpty(), qPrintable(box->objectName()));
        }
        // picked from the calendar (or Ctrl+F7): taken, and the list filtered
        from->setDate(QDate(2021, 2, 1));
        QTRY_COMPARE(tab->d_s().recordCount(), 0);
        // a part of the picked date is not deleted by a key either
        from->setCursorPosition(2);
        QTest::keyClick(from, Qt::Key_Backspace);
        QCOMPARE(from->date(), QDate(2021, 2, 1));

        autoBox->setChecked(false);
        to->clearDate();
        to->setFocus();
        to->home(false);
        QTest::keyClicks(to, QStringLiteral("31122019"));
        QCOMPARE(to->date(), QDate(2019, 12, 31));
        autoBox->setChecked(true);
        QVERIFY(!from->directInput());
        QVERIFY(!to->directInput());
        tab->close();
    }

    // Enter in the date box "з" or in "Показувати" moves on and, with "авто" ticked, filters at
    // once (the values below are set without telling the window, so only Enter filters).
    void enterInFilterBoxesFilters() {
        for (const QString& sql : {post(4, 7, "1", 0, true), component(1, 4, 901, "100"),
                                   component(2, 4, 902, "100", "'2024-03-19'")})
            f.exec(sql);
        auto tab = openTab();
        QVERIFY(tab);
        QVERIFY(tab->AutoBox()->isChecked());
        QCOMPARE(tab->d_s().recordCount(), 1);
        auto* shown = tab->findChild<QComboBox*>(QStringLiteral("ComboBoxShown"));
        {
            const QSignalBlocker quiet(shown);
            shown->setCurrentIndex(int(TPayRowsShown::All));
        }
        shown->setFocus();
        QTRY_VERIFY(shown->hasFocus());
        QTest::keyClick(shown, Qt::Key_Return);
        QVERIFY(!shown->hasFocus());
        QCOMPARE(tab->d_s().recordCount(), 2);

        auto* from = tab->findChild<TDateEdit*>(QStringLiteral("DateEditFrom"));
        {
            const QSignalBlocker quiet(from);
            from->setDate(QDate(2021, 2, 1));
        }
        from->setFocus();
        QTRY_VERIFY(from->hasFocus());
        QTest::keyClick(from, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!from->hasFocus());
        QCOMPARE(tab->d_s().recordCount(), 0);
        tab->close();
    }

    void summary_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("postName");
        QTest::addColumn<QString>("expected"); // salary|increase|surcharge|perks|category|grade
        QTest::newRow("one post without components") << QStringList{post(4, 7, "1", 0, true)} << QString()
                                                     << QStringLiteral("8000.00|0.00|0.00|0.00||10");
        QTest::newRow("rates 0.5 and 0.25 on one staff row and type share one salary")
            << QStringList{post(4, 7, "0.5", 0, true), post(5, 7, "0.25", 0, false)} << QString()
            << QStringLiteral("6000.00|0.00|0.00|0.00||10");
        QTest::newRow("two staff rows give two salaries; the grade is the last row's")
            << QStringList{post(4, 7, "0.5", 0, true), post(5, 8, "0.25", 1, false)} << QString()
            << QStringLiteral("5500.00|0.00|0.00|0.00||12");
        QTest::newRow("the main post's category raises the salary and the grade")
            << QStringList{post(4, 7, "1", 0, true, "1")} << QString()
            << QStringLiteral("10000.00|0.00|0.00|0.00|І кат.|12");
        QTest::newRow("a head's row keeps its grade and salary whatever the category")
            << QStringList{post(4, 8, "1", 0, true, "1")} << QString()
            << QStringLiteral("6000.00|0.00|0.00|0.00|І кат.|12");
        QTest::newRow("stored amounts per type on the rate; withdrawn and foreign ones not counted")
            << QStringList{post(4, 7, "0.5", 0, true), component(1, 4, 901, "1001"), component(2, 4, 902, "200"),
                           component(3, 4, 903, "300"), component(4, 4, 903, "1000", "'2024-01-01'"),
                           component(5, 4, 902, "500", "null", 11)}
            << QString() << QStringLiteral("4000.00|501.00|100.00|150.00||10");
        QTest::newRow("withdrawn on the working date itself no longer counts")
            << QStringList{post(4, 7, "1", 0, true), component(1, 4, 903, "300", "'2024-03-20'"),
                           component(2, 4, 903, "100", "'2024-03-21'")}
            << QString() << QStringLiteral("8000.00|0.00|0.00|100.00||10");
        QTest::newRow("a dismissed post is not counted")
            << QStringList{post(4, 7, "1", 0, true, "1", "2"), component(1, 4, 901, "100")} << QString()
            << QStringLiteral("0.00|0.00|0.00|0.00||0");
        QTest::newRow("the post filter, case-insensitive")
            << QStringList{post(4, 7, "1", 0, true, "null", "1", "Лікар-терапевт"),
                           post(5, 8, "1", 1, false, "null", "1", "Завідувач відділення"), component(1, 5, 903, "300")}
            << QStringLiteral("лікар") << QStringLiteral("8000.00|0.00|0.00|0.00||10");
        QTest::newRow("a name with an apostrophe is bound")
            << QStringList{post(4, 7, "1", 0, true, "null", "1", "Сестра-господиня п'ятого поверху")}
            << QStringLiteral("Сестра-господиня п'ятого") << QStringLiteral("8000.00|0.00|0.00|0.00||10");
    }
    void summary() {
        QFETCH(QStringList, rows);
        QFETCH(QString, postName);
        QFETCH(QString, expected);
        for (const QString& sql : rows)
            f.exec(sql);
        QCOMPARE(summaryText(ReCalcSummary(*f.db, kWorkerCardtabPaysummary, postName, nullptr, QDate(2024, 3, 20))), expected);
    }

    // What the record editor shows of the row's post.
    void salaryFields_data() {
        QTest::addColumn<QString>("postRow");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("expected"); // grade|category|rate|full-rate salary|salary|amount on the rate
        QTest::newRow("no category, a full rate") << post(4, 7, "1", 0, true) << QStringLiteral("500")
                                                  << QStringLiteral("10|б/к|1.00|8000.00|8000.00|500.00");
        QTest::newRow("the first category on half a rate")
            << post(4, 7, "0.5", 0, true, "1") << QStringLiteral("501")
            << QStringLiteral("12|І кат.|0.50|10000.00|5000.00|251.00");
        QTest::newRow("a head's row is not raised")
            << post(4, 8, "0.25", 0, true, "1") << QStringLiteral("100")
            << QStringLiteral("12|І кат.|0.25|6000.00|1500.00|25.00");
    }
    void salaryFields() {
        QFETCH(QString, postRow);
        QFETCH(QString, amount);
        QFETCH(QString, expected);
        f.exec(postRow);
        db::Transaction tr(*f.db, db::TransactionParams::readOnly());
        const TPaySalaryFields s = PaySalaryFields(tr, kWorkerCardtabPaysummary, 4, db::Decimal::fromString(amount).rescaled(2), QDate(2024, 3, 20));
        QVERIFY(!PaySalaryFields(tr, kWorkerCardtabPaysummary, 99, db::Decimal(0, 2), QDate(2024, 3, 20)).found);
        tr.commit();
        QVERIFY(s.found);
        QCOMPARE(QStringList({s.tariff, s.category, s.rate.toString(), s.fullSalary.toString(), s.salary.toString(),
                              s.amountOnRate.toString()})
                     .join(QLatin1Char('|')),
                 expected);
    }

    // The tab shows the summary after filtering, with the total and the yearly fund.
    void summaryLabels() {
        for (const QString& sql : {post(4, 7, "0.5", 0, true), component(1, 4, 901, "1001"), component(2, 4, 903, "300")})
            f.exec(sql);
        auto tab = openTab();
        QVERIFY(tab);
        QStringList texts;
        for (int i = 1; i <= 7; ++i)
            texts << tab->findChild<QLabel*>(QStringLiteral("LabelSummary%1").arg(i))->text();
        QCOMPARE(texts, (QStringList{QStringLiteral("Оклад: 4000"), QStringLiteral("Підвищення: 501"),
                                     QStringLiteral("Оклад + підвищ.: 4501"), QStringLiteral("Доплати: 0"),
                                     QStringLiteral("Надбавки: 150"), QStringLiteral("Всього: 4651"),
                                     QStringLiteral("ФЗП за рік: 55812")}));
    }

    // The tab follows its worker: another worker's posts in the post box, that worker's summary.
    void followsTheWorker() {
        f.exec(post(4, 7, "1", 0, true));
        f.exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) "
                              "values (3, 1, 2, 10, 2, 'Друга')"));
        f.exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                              "stavka, dic_tip_sumis_id, noviy, stan_zapisi, nazva_pos_shtat) values "
                              "(3, 1, 2, 10, 2, 1, 3, 1, 2, 10, 8, 0.5, 0, 'так', '1', 'Завідувач відділення')"));
        auto tab = openTab();
        QVERIFY(tab);
        auto* posts = tab->findChild<QComboBox*>(QStringLiteral("ComboBoxPost"));
        QVERIFY(posts->findText(QStringLiteral("Лікар-терапевт")) > 0);
        posts->setCurrentIndex(posts->findText(QStringLiteral("Лікар-терапевт")));
        tab->SetWorker(TWorkerKey{{3, 1, 2, 10}, 2});
        tab->ApplyFilter();
        QCOMPARE(posts->findText(QStringLiteral("Лікар-терапевт")), -1);
        QVERIFY(posts->findText(QStringLiteral("Завідувач відділення")) > 0);
        QCOMPARE(tab->PostFilterText(), QString());
        QCOMPARE(tab->Summary().salary.toString(), QStringLiteral("3000.00"));
        f.exec(QStringLiteral("delete from reg_kadr_rabota where reg_kadr_pd_id = 2"));
        f.exec(QStringLiteral("delete from reg_kadr_pd where reg_kadr_pd_id = 2"));
    }

    // "Показувати" at the working date 20.03.2024: a row withdrawn that day is still in force.
    void shownRows_data() {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("in force") << int(TPayRowsShown::InForce) << QStringList{QStringLiteral("1"), QStringLiteral("2")};
        QTest::newRow("ended") << int(TPayRowsShown::Ended) << QStringList{QStringLiteral("3")};
        QTest::newRow("all") << int(TPayRowsShown::All)
                             << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    }
    void shownRows() {
        QFETCH(int, shown);
        QFETCH(QStringList, ids);
        for (const QString& sql : {post(4, 7, "1", 0, true), component(1, 4, 901, "100"),
                                   component(2, 4, 902, "100", "'2024-03-20'"), component(3, 4, 903, "100", "'2024-03-19'")})
            f.exec(sql);
        auto tab = openTab();
        QVERIFY(tab);
        tab->findChild<QComboBox*>(QStringLiteral("ComboBoxShown"))->setCurrentIndex(shown);
        tab->ApplyFilter();
        QStringList listed;
        db::DataSet& ds = tab->d_s();
        for (ds.first(); !ds.eof(); ds.next())
            listed << ds.value(QStringLiteral("REG_KADR_OPL_ID")).toString();
        listed.sort();
        QCOMPARE(listed, ids);
    }

    // The staff schedule recommends its components in force; granting all writes them from the
    // later of their date and the hiring, with the amounts of their lists, and a second time
    // nothing; a failure on the second grant leaves nothing written.
    void grantAll() {
        test::MessageRecorder messages;
        f.exec(post(4, 7, "1", 0, true));
        auto tab = openTab();
        QVERIFY(tab);
        QCOMPARE(tab->Recommended().size(), 2);
        f.exec(QStringLiteral("create trigger TR_PAY_TEST for reg_kadr_opl before insert as begin "
                              "if (new.dic_opl_id = 903) then exception E_PAY_TEST; end"));
        bool raised = false;
        try {
            tab->GrantAllRecommended();
        } catch (const std::exception&) {
            raised = true;
        }
        QVERIFY(raised);
        QCOMPARE(count(), 0);
        f.exec(QStringLiteral("drop trigger TR_PAY_TEST"));

        QVERIFY(tab->GrantAllRecommended());
        const QStringList granted{QStringLiteral("4|901|10|800.00|15.01.2020"), QStringLiteral("4|903|5|400.00|01.05.2022")};
        const QString read = QStringLiteral("select reg_kadr_rabota_id, dic_opl_id, procent, cast(summa as varchar(20)), opl_from "
                                            "from reg_kadr_opl order by dic_opl_id");
        QCOMPARE(f.rows(read), granted);
        QCOMPARE(tab->d_s().recordCount(), 2);
        QVERIFY(!tab->GrantAllRecommended());
        QCOMPARE(f.rows(read), granted);
    }

    // Hiding the staff schedule's panel is remembered with the window's layout.
    void panelSwitchRemembered() {
        f.exec(post(4, 7, "1", 0, true));
        {
            auto tab = openTab();
            QVERIFY(tab);
            auto* panel = tab->findChild<QWidget*>(QStringLiteral("PanelStaffPayments"));
            QVERIFY(panel->isVisible());
            tab->findChild<QAction*>(QStringLiteral("actStaffPayments"))->setChecked(false);
            QVERIFY(!panel->isVisible());
            QVERIFY(!tab->findChild<QAction*>(QStringLiteral("actGrantAll"))->isEnabled());
            tab->close();
        }
        auto tab = openTab();
        QVERIFY(tab);
        QVERIFY(!tab->findChild<QAction*>(QStringLiteral("actStaffPayments"))->isChecked());
        QVERIFY(!tab->findChild<QWidget*>(QStringLiteral("PanelStaffPayments"))->isVisible());
        QVERIFY(tab->Recommended().isEmpty());
        tab->findChild<QAction*>(QStringLiteral("actStaffPayments"))->setChecked(true);
        QCOMPARE(tab->Recommended().size(), 2);
        tab->close();
    }

    // A double click's new row starts with the recommendation from the hiring date; F3 computes it.
    void grantOneThroughTheEditor() {
        test::MessageRecorder messages;
        f.exec(post(4, 7, "1", 0, true));
        auto tab = openTab();
        QVERIFY(tab);
        QCOMPARE(tab->Recommended().size(), 2);
        bool stored = false;
        test::OnNextEditor([&](TTableEditForm* ed) {
            QCOMPARE(ed->DataSet().value(QStringLiteral("DIC_OPL_ID")).toInt(), 901);
            QCOMPARE(ed->DataSet().value(QStringLiteral("OPL_FROM")).toDate(), QDate(2020, 1, 15));
            QVERIFY(tab->CalculateAmount(ed));
            QCOMPARE(ed->findChild<QLineEdit*>(QStringLiteral("salary_stavka"))->text(), QStringLiteral("8000"));
            QCOMPARE(ed->findChild<QLineEdit*>(QStringLiteral("dic_tarif_id"))->text(), QStringLiteral("10"));
            stored = ed->SaveRecord();
            if (!stored)
                ed->reject();
        });
        QVERIFY(tab->NewPayment(&tab->Recommended().first()));
        QVERIFY(stored);
        QCOMPARE(f.rows(QStringLiteral("select dic_opl_id, procent, cast(summa as varchar(20)), opl_from from reg_kadr_opl")),
                 QStringList{QStringLiteral("901|10|800.00|15.01.2020")});
    }

    // A recalculation failing for the first post is told at the end; the second post's is written.
    void recalculationFailureTold() {
        f.exec(QStringLiteral("update or insert into dic_opl (dic_opl_id, nazva, dic_tip_opl_id, calculation_method) "
                              "values (904, 'Доплата від підвищення', 3, '901') matching (dic_opl_id)"));
        f.exec(post(4, 7, "1", 0, true));
        f.exec(post(5, 7, "0.5", 1, false));
        f.exec(component(1, 4, 901, "800"));
        f.exec(component(2, 4, 904, "50"));
        f.exec(component(3, 5, 901, "800"));
        f.exec(component(4, 5, 904, "50"));
        f.exec(QStringLiteral("create trigger TR_PAY_RECALC for reg_kadr_opl before update as begin "
                              "if (new.reg_kadr_rabota_id = 4) then exception E_PAY_TEST; end"));
        test::MessageRecorder recorder;
        auto tab = openTab();
        QVERIFY(tab);
        bool raised = false;
        try {
            tab->Recalculate();
        } catch (const std::exception&) {
            raised = true;
        }
        f.exec(QStringLiteral("drop trigger TR_PAY_RECALC"));
        QVERIFY(!raised);
        QVERIFY(recorder.lastText().contains(QStringLiteral("Помилка під час перерахунку")));
        QCOMPARE(f.rows(QStringLiteral("select reg_kadr_rabota_id, cast(summa as varchar(20)) from reg_kadr_opl "
                                       "where dic_opl_id = 904 order by 1")),
                 (QStringList{QStringLiteral("4|50.00"), QStringLiteral("5|80.00")}));
    }

    // The row's orders: none, nothing shown; one that is not in the order register, told so.
    void rowOrders() {
        f.exec(post(4, 7, "1", 0, true));
        f.exec(component(1, 4, 901, "800"));
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QVERIFY(!tab->ShowRowOrder(false));
        QVERIFY(!tab->ShowRowOrder(true));
        QVERIFY(messages.requests.isEmpty());
        f.exec(QStringLiteral("update reg_kadr_opl set dic_gr_nakaz_id = 1, reg_nakaz_id = 77, reg_nakaz_txt_id = 1, "
                              "reg_nakaz_txt_p_id = 1"));
        tab->ApplyFilter();
        QVERIFY(tab->ShowRowOrder(false));
        QVERIFY(messages.saw(QStringLiteral("Наказ відсутній в реєстрі наказів!")));
        QVERIFY(!tab->ShowRowOrder(true));
    }

    // Choosing a kind proposes its percent and amount from the dictionary.
    void kindProposesItsValues() {
        test::MessageRecorder messages;
        f.exec(QStringLiteral("update or insert into dic_opl (dic_opl_id, nazva, dic_tip_opl_id, procent, summa) "
                              "values (905, 'Надбавка за інтенсивність', 4, 15, 120.50) matching (dic_opl_id)"));
        f.exec(post(4, 7, "1", 0, true));
        auto tab = openTab();
        QVERIFY(tab);
        QString percent, amount;
        test::OnNextEditor([&](TTableEditForm* ed) {
            QWidget* box = ed->Editor(QStringLiteral("DIC_OPL_ID"));
            if (auto* l = qobject_cast<TLookupEdit*>(box)) {
                l->setValue(905);
            } else {
                auto* line = qobject_cast<QLineEdit*>(box);
                line->setText(QStringLiteral("905"));
                emit line->editingFinished();
            }
            percent = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("PROCENT")))->text();
            amount = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("SUMMA")))->text().remove(QLatin1Char(' '));
            ed->reject();
        });
        tab->NewRecord();
        QCOMPARE(percent, QStringLiteral("15"));
        QCOMPARE(amount, QStringLiteral("120.50"));
        QCOMPARE(count(), 0);
    }

    // The post picker lists the worker's posts; the chosen one is the row's, its salary shown.
    void postPicked() {
        test::MessageRecorder messages;
        f.exec(post(4, 7, "1", 0, true));
        f.exec(post(5, 8, "0.5", 1, false, "null", "1", "Завідувач відділення"));
        auto tab = openTab();
        QVERIFY(tab);
        QVariant chosen;
        QString salary;
        test::OnNextEditor([&](TTableEditForm* ed) {
            test::OnNextModal([&](QWidget* w) {
                auto* picker = qobject_cast<staff::TFormZvit_Rabota*>(w);
                QVERIFY(picker);
                for (int i = 0; i < picker->rowCount(); ++i) {
                    picker->setCurrentRow(i);
                    picker->Choose();
                    if (picker->aReg_kadr_rabota_id == 5)
                        break;
                    picker->setResult(0);
                }
                if (picker->isVisible())
                    picker->reject();
            }, ed);
            tab->PickPost(ed);
            chosen = ed->DataSet().value(QStringLiteral("REG_KADR_RABOTA_ID"));
            salary = ed->findChild<QLineEdit*>(QStringLiteral("salary_stavka"))->text();
            ed->reject();
        });
        tab->NewRecord();
        QCOMPARE(chosen.toInt(), 5);
        QCOMPARE(salary, QStringLiteral("3000"));
    }

    // Перерахувати asks only about a kind whose stored amount differs; Yes writes it and tells the
    // success, No keeps it; amounts that match ask nothing and tell nothing.
    void recalculate_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("messages");
        const QString ask = QStringLiteral("Провести перерахунок оплати праці?");
        QTest::newRow("differs, Yes") << QStringLiteral("50") << int(mrYes) << QStringLiteral("80.00")
                                      << QStringList{ask, QStringLiteral("50 грн. буде замінено на 80 грн."),
                                                     QStringLiteral("Перерахунок пройшов успішно")};
        QTest::newRow("differs, No") << QStringLiteral("50") << int(mrNo) << QStringLiteral("50.00")
                                     << QStringList{ask, QStringLiteral("50 грн. буде замінено на 80 грн.")};
        QTest::newRow("matches") << QStringLiteral("80") << int(mrYes) << QStringLiteral("80.00") << QStringList{ask};
    }
    void recalculate() {
        QFETCH(QString, stored);
        QFETCH(int, answer);
        QFETCH(QString, after);
        QFETCH(QStringList, messages);
        f.exec(QStringLiteral("update or insert into dic_opl (dic_opl_id, nazva, dic_tip_opl_id, calculation_method) "
                              "values (904, 'Доплата від підвищення', 3, '901') matching (dic_opl_id)"));
        f.exec(post(4, 7, "1", 0, true));
        f.exec(component(1, 4, 901, "800"));
        f.exec(component(2, 4, 904, stored.toLatin1().constData()));
        test::MessageRecorder recorder;
        recorder.answers = {int(mrYes), answer};
        auto tab = openTab();
        QVERIFY(tab);
        tab->Recalculate();
        QCOMPARE(recorder.requests.size(), messages.size());
        for (int i = 0; i < messages.size(); ++i)
            QVERIFY2(recorder.requests.at(i).text.contains(messages.at(i)), qPrintable(recorder.requests.at(i).text));
        QCOMPARE(f.rows(QStringLiteral("select cast(summa as varchar(20)) from reg_kadr_opl where dic_opl_id = 904")),
                 QStringList{after});
        QCOMPARE(f.rows(QStringLiteral("select cast(summa as varchar(20)) from reg_kadr_opl where dic_opl_id = 901")),
                 QStringList{QStringLiteral("800.00")});
    }
};

VC_TEST_MAIN(TstCardTabPaySummary)
#include "tst_cardtab_paysummary.moc"

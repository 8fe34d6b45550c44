// The licence and certificate lists as users see them: the titled columns, "авто" filtering,
// Enter and the grid row chosen by the user, title-click sorting; the certificate editor's
// commission picker (button and Ctrl+F1).
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "core/data/VellData.h"
#include "shell/widgets/TypingPause.h"
#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterState.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/UstanRecords.h"
#include "shell/framework/TableListForm.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <memory>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace vc;
using namespace vc::ustan;


class TstLicenceListKeys : public QObject {
    Q_OBJECT
    test::UstanFixture f;
    std::unique_ptr<TVellData> m_data;

    static QStringList titles(QTableView* grid) {
        QStringList out;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            out << grid->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
    static QStringList column(QTableView* grid, int c) {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << grid->model()->index(r, c).data().toString();
        return out;
    }

private slots:
    void initTestCase() {
        f.create();
        // the dictionary windows read through the data module's connection, as in the program
        m_data = f.dataModule();
        const QList<std::tuple<int, QString, QString, QString>> licences = {
            {1, "АВ 1", "Лікарська практика", "2020-05-01"},
            {2, "АВ 2", "Медична практика", "2019-01-10"},
            {3, "АВ 3", "лікарська практика з обігу", "2021-03-15"}};
        for (const auto& [id, number, what, issued] : licences)
            f.exec("insert into reg_ustan_license (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_ustan_license_id, "
                   "license_number, issued_by, what_licensed, order_no, issued_date, active_from_date) "
                   "values (3, 1, 2, 10, :i, :n, 'МОЗ', :w, '1', :d, :d)",
                   {{"i", id}, {"n", number}, {"w", what}, {"d", QDate::fromString(issued, Qt::ISODate)}});
        f.exec("insert into dic_akred (dic_akred_id, nazva) values (901, 'Комісія Мар''янівська')");
        f.exec("insert into dic_akred (dic_akred_id, nazva) values (902, 'Обласна комісія')");
        SetMessageHandler([](const MessageRequest&) { return int(mrOk); });
    }
    void cleanupTestCase() {
        SetMessageHandler({});
        test::OnShown<TTableListForm>({});
    }

    void licenceColumnsTitledInOrder() {
        TUstanRecordList list(TUstanRecordKind::Licence, *f.db, *f.tr, test::kFixtureHospital);
        QAbstractItemModelTester tester(list.Grid()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(titles(list.Grid()), (QStringList{"Серія та номер", "Ким видано", "Термін дії з", "Термін дії по",
                                                   "Тип ліцензії", "Дата видачі", "Номер наказу"}));
        QCOMPARE(list.Grid()->columnWidth(0), 160);
        QCOMPARE(list.Grid()->columnWidth(4), 239);
        // First shown by issue date.
        QCOMPARE(column(list.Grid(), 0), (QStringList{"АВ 2", "АВ 1", "АВ 3"}));
        for (const char* a : {"NewZ", "CopyZ", "EditZ", "DeleteZ", "FilterZ", "CancelFilterZ", "PrintZ", "VidPanelZ",
                              "VidFilterZ", "AutoGridZ", "AutoGridColZ"})
            QVERIFY2(list.Action(QLatin1String(a)), a);
        QCOMPARE(list.Action("PrintZ")->shortcut(), QKeySequence(Qt::Key_F11));
        QCOMPARE(list.Action("AutoGridZ")->shortcut(), QKeySequence(Qt::Key_F10));
    }

    void autoFilterOnlyWhileTicked() {
        TUstanRecordList list(TUstanRecordKind::Licence, *f.db, *f.tr, test::kFixtureHospital);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.CheckBoxAuto()->isChecked());
        // Any letter case, from the beginning of the type.
        list.FilterEdit()->setText(QStringLiteral("ЛІК"));
        TTypingPause::FlushAll(); // the typing has paused
        QCOMPARE(list.d_s().recordCount(), 2);
        list.CheckBoxAuto()->setChecked(false);
        list.FilterEdit()->setText(QStringLiteral("мед"));
        QCOMPARE(list.d_s().recordCount(), 2); // not filtered yet
        // Enter in the box does not filter either while "авто" is off; F12 does.
        list.FilterEdit()->setFocus();
        QTest::keyClick(list.FilterEdit(), Qt::Key_Return);
        QCOMPARE(list.d_s().recordCount(), 2);
        list.Action("FilterZ")->trigger();
        QCOMPARE(list.d_s().recordCount(), 1);
        // Ticking "авто" filters at once.
        list.FilterEdit()->setText(QStringLiteral("Мар'ян"));
        list.CheckBoxAuto()->setChecked(true);
        QCOMPARE(list.d_s().recordCount(), 0);
    }

    void enterEditsTheRowChosenInTheGrid() {
        TUstanRecordList list(TUstanRecordKind::Licence, *f.db, *f.tr, test::kFixtureHospital);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QString edited;
        list.runEditor = [&edited](TUstanRecordEditor& e) {
            edited = qobject_cast<QLineEdit*>(e.ControlOf("LICENSE_NUMBER"))->text();
            e.reject();
        };
        list.Grid()->setFocus();
        list.Grid()->setCurrentIndex(list.Grid()->model()->index(2, 0));
        QTest::keyClick(list.Grid(), Qt::Key_Return);
        QCOMPARE(edited, QStringLiteral("АВ 3"));
        list.Grid()->setCurrentIndex(list.Grid()->model()->index(0, 0));
        QTest::keyClick(list.Grid(), Qt::Key_Return);
        QCOMPARE(edited, QStringLiteral("АВ 2"));
    }

    void titleClickSorts() {
        TUstanRecordList list(TUstanRecordKind::Licence, *f.db, *f.tr, test::kFixtureHospital);
        emit list.Grid()->horizontalHeader()->sectionClicked(0);
        QCOMPARE(column(list.Grid(), 0), (QStringList{"АВ 1", "АВ 2", "АВ 3"}));
        emit list.Grid()->horizontalHeader()->sectionClicked(0);
        QCOMPARE(column(list.Grid(), 0), (QStringList{"АВ 3", "АВ 2", "АВ 1"}));
        // Filtering again keeps the user's order.
        list.Filter();
        QCOMPARE(column(list.Grid(), 0), (QStringList{"АВ 3", "АВ 2", "АВ 1"}));
    }

    void commissionPickerStoresTheChoice_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("button") << false;
        QTest::newRow("Ctrl+F1 in the list") << true;
    }
    void commissionPickerStoresTheChoice() {
        QFETCH(bool, byKey);
        TUstanRecordList list(TUstanRecordKind::Certificate, *f.db, *f.tr, test::kFixtureHospital);
        QString asked;
        int located = 0;
        // the commission list answered as the user does: the other commission, "Вибрати"
        test::OnShown<TTableListForm>([&](TTableListForm* l) {
            asked = TRegisterState::instance().SelectedRecordName;
            located = TRegisterState::instance().LocateRecordId;
            QVERIFY(l->d_s().locate(QStringList{QStringLiteral("DIC_AKRED_ID")}, QVariantList{902}));
            l->SelectRecord();
        });
        list.runEditor = [&](TUstanRecordEditor& e) {
            e.show();
            QVERIFY(QTest::qWaitForWindowExposed(&e));
            auto* box = qobject_cast<QComboBox*>(e.ControlOf("DIC_AKRED_ID"));
            box->setCurrentIndex(box->findData(901));
            if (byKey) {
                box->setFocus();
                QTest::keyClick(box, Qt::Key_F1, Qt::ControlModifier);
            } else {
                e.findChild<QPushButton*>("sbAkred")->click();
            }
            QCOMPARE(asked, QStringLiteral("Комісія Мар'янівська"));
            QCOMPARE(located, 901);
            QCOMPARE(box->currentData().toInt(), 902);
            QCOMPARE(e.findChild<QPushButton*>("sbAkred")->toolTip(), QStringLiteral("Вибрати (Ctrl+F1)"));
            e.reject();
        };
        list.NewRecord();
        QVERIFY(!asked.isEmpty());
        test::OnShown<TTableListForm>({});
    }
};

VC_TEST_MAIN(TstLicenceListKeys)
#include "tst_licence_list_keys.moc"

#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/CommonDataUtil.h"
#include "core/state/RegisterNavigation.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/WorkFolderTest.h"
#include "core/ui/OrderFieldsState.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;

namespace {

// A data set row as SetCurrentInstitution and SetOrderFieldsState read it.
struct FakeRow {
    QVariantMap values;
    QVariant value(const QString& name) const { return values.value(name.toLower()); }
};

} // namespace

class TstRegisterState : public test::WorkFolderTest {
    Q_OBJECT

    QList<int> m_opened;
    int m_freed = 0;
    QList<MessageRequest> m_messages;
    MessageHandler m_previousHandler;

private slots:
    void initTestCase() {
        QVERIFY(useWorkFolder());
        m_previousHandler = SetMessageHandler([this](const MessageRequest& r) {
            m_messages << r;
            return int(mrOk);
        });
    }
    void cleanupTestCase() { SetMessageHandler(m_previousHandler); }
    void init() {
        RegisterState::instance().Reset();
        registerNavigationHooks() = {};
        m_opened.clear();
        m_freed = 0;
        m_messages.clear();
    }

    void startValues() {
        TRegisterState& s = RegisterState::instance();
        s.SelectedRecordId = 5;
        s.NextCommandCode = 21;
        s.CurrentInstitution = {1, 2, 3, 4};
        s.Reset();
        QCOMPARE(s.SelectedRecordId, picker::ProgramStart);
        QCOMPARE(s.SelectedRecordId, -2);
        QCOMPARE(s.CurrentInstitution, TInstitutionKey{});
        QCOMPARE(s.UserInstitution, (TInstitutionKey{-1, -1, -1, -1}));
        QCOMPARE(s.NextRegisterCode, 0);
        QCOMPARE(s.NextCommandCode, 0);
        QVERIFY(s.SelectedRecordName.isEmpty());
    }

    // A choice in the region, group or territory picker changes the current institution.
    void pickerResultsAreTheCurrentInstitution() {
        TRegisterState& s = RegisterState::instance();
        s.CurrentInstitution = {7, 1, 2, 10};
        s.SelectedRegionId = 12;
        s.SelectedGroupId = 3;
        s.SelectedTerritoryId = 4;
        QCOMPARE(s.CurrentInstitution, (TInstitutionKey{12, 3, 4, 10}));
        s.CurrentInstitution.Institution = 0;
        QCOMPARE(s.SelectedInstitutionNo, 0);
        s.Reset();
        QCOMPARE(s.SelectedRegionId, 0); // still the same storage after a reset
        s.CurrentInstitution.Region = 9;
        QCOMPARE(s.SelectedRegionId, 9);
    }

    void institutionOrderBy_data() {
        QTest::addColumn<int>("sort");
        QTest::addColumn<QString>("tail");
        QTest::newRow("types") << 1 << "ustan.dic_tip_zakladu_id, ustan.povna_nazva";
        QTest::newRow("full names") << 2 << "ustan.povna_nazva";
        QTest::newRow("numbers") << 0 << "ustan.nom_ustan";
        QTest::newRow("other") << 7 << "ustan.nom_ustan";
    }
    void institutionOrderBy() {
        QFETCH(int, sort);
        QFETCH(QString, tail);
        const QString expected = "order by ustan.nazva_obl, ustan.gruppa, ustan.nazva_ter, " + tail;
        QCOMPARE(GetInstitutionOrderBy(sort), expected);
        QCOMPARE(RegisterState::instance().InstitutionOrderBy, expected);
    }

    void openNextRegister_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("opened");
        QTest::newRow("none") << 0 << QList<int>{};
        QTest::newRow("institutions") << 1 << QList<int>{1};
        QTest::newRow("personnel") << 5 << QList<int>{5};
        QTest::newRow("vacation schedules") << 8 << QList<int>{8};
        QTest::newRow("unknown") << 9 << QList<int>{};
        QTest::newRow("largest byte") << 255 << QList<int>{};
    }
    void openNextRegister() {
        QFETCH(int, code);
        QFETCH(QList<int>, opened);
        registerNavigationHooks().openRegister = [this](TRegisterCode c) { m_opened << int(c); };
        registerNavigationHooks().freeHiddenStaffSchedule = [this] { ++m_freed; };
        RegisterState::instance().NextRegisterCode = std::uint8_t(code);
        OpenNextRegister();
        QCOMPARE(m_opened, opened);
        QCOMPARE(m_freed, 1);
        QCOMPARE(RegisterState::instance().NextRegisterCode, 0);
    }

    void openNextRegisterClearsCodeWhenOpeningFails() {
        registerNavigationHooks().openRegister = [](TRegisterCode) { throw std::runtime_error("window failed"); };
        RegisterState::instance().NextRegisterCode = 3;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, OpenNextRegister());
        QCOMPARE(RegisterState::instance().NextRegisterCode, 0);
        OpenNextRegister(); // nothing left to open
        RegisterState::instance().NextRegisterCode = 2;
        registerNavigationHooks() = {};
        OpenNextRegister(); // no hooks registered: nothing happens
        QCOMPARE(RegisterState::instance().NextRegisterCode, 0);
    }

    void openWorkerCard() {
        TWorkerKey seen;
        registerNavigationHooks().openWorkerCard = [&](const TWorkerKey& w) {
            seen = w;
            QCOMPARE(RegisterState::instance().CurrentInstitution, w.Institution); // current before the card
        };
        RegisterState::instance().SelectedRecordId = 15;
        OpenWorkerCard(7, 1, 2, 10, 345);
        QCOMPARE(seen, (TWorkerKey{{7, 1, 2, 10}, 345}));
        QCOMPARE(RegisterState::instance().CurrentInstitution, (TInstitutionKey{7, 1, 2, 10}));
        QCOMPARE(RegisterState::instance().SelectedRecordId, -1);
    }

    void syncWithInstitution() {
        int refiltered = 0;
        registerNavigationHooks().refilterStaffScheduleForInstitution = [&] {
            ++refiltered;
            QCOMPARE(RegisterState::instance().CurrentInstitution, (TInstitutionKey{3, 1, 1, 0}));
        };
        SyncStaffScheduleWithInstitution({3, 1, 1, 0});
        QCOMPARE(refiltered, 1);
    }

    void setCurrentInstitutionFromRow() {
        FakeRow row{{{"dic_oblast_id", 21}, {"gruppa", 2}, {"territoriy", 5}, {"nom_ustan", 0}}};
        SetCurrentInstitution(row);
        QCOMPARE(RegisterState::instance().CurrentInstitution, (TInstitutionKey{21, 2, 5, 0}));
    }

    // The order point of a card record: shown when it is in the order register, a warning when not,
    // and a failing database is reported as the failure it is.
    void showOrderOfRecord() {
        test::ScratchDatabase scratch;
        db::Database database(scratch.params());
        database.attach();
        db::Transaction tr(database);
        database.executeImmediate(tr, QStringLiteral(
            "create table reg_nakaz_txt_p (dic_oblast_id integer, gruppa integer, territoriy integer, "
            "nom_ustan integer, dic_gr_nakaz_id integer, reg_nakaz_id integer, reg_nakaz_txt_id integer, "
            "reg_nakaz_txt_p_id integer)"));
        tr.commit();
        database.executeImmediate(tr, QStringLiteral("insert into reg_nakaz_txt_p values (7, 1, 2, 10, 1, 55, 2, 3)"));
        tr.commit();

        TCommonDataUtil pool(&database, &tr);
        QList<bool> shown;
        registerNavigationHooks().showOrderPoint = [&](bool editable) { shown << editable; };
        TRegisterState& s = RegisterState::instance();
        s.CurrentInstitution = {7, 1, 2, 10};
        s.OrderItemKey = {1, 55, 2, 3};
        ShowOrderOfRecordForEdit(true);
        ShowOrderOfRecord();
        QCOMPARE(shown, (QList<bool>{true, false}));
        QVERIFY(m_messages.isEmpty());

        s.OrderItemKey.Point = 4; // deleted meanwhile
        ShowOrderOfRecord();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].kind, TMsgDlgType::mtWarning);
        QCOMPARE(m_messages[0].text, QStringLiteral("Наказ відсутній в реєстрі наказів!"));

        s.OrderItemKey.Point = 3;
        s.CurrentInstitution.Institution = 11; // another institution's order
        QVERIFY(!OrderPointExists());

        db::Database detached(scratch.params());
        db::Transaction lost(detached);
        TCommonDataUtil broken(&detached, &lost);
        m_messages.clear();
        QVERIFY_THROWS_EXCEPTION(db::DbError, ShowOrderOfRecord());
        QVERIFY(m_messages.isEmpty()); // not taken for a missing order
        QCOMPARE(shown.size(), 2);
    }

    void orderFieldsState_data() {
        QTest::addColumn<QVariant>("orderId");
        QTest::addColumn<QVariant>("autoHand");
        QTest::addColumn<bool>("windowOpen");
        QTest::addColumn<bool>("editsEnabled");
        QTest::addColumn<bool>("buttonEnabled");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("no order") << QVariant(0) << QVariant("0") << false << true << false << false;
        QTest::newRow("null order") << QVariant() << QVariant() << false << true << false << false;
        QTest::newRow("negative order") << QVariant(-1) << QVariant("1") << false << true << false << true;
        QTest::newRow("linked") << QVariant(55) << QVariant("0") << false << false << true << false;
        QTest::newRow("linked, from order") << QVariant(55) << QVariant("1") << false << false << true << true;
        QTest::newRow("from order kind 2") << QVariant(55) << QVariant("2") << false << false << true << true;
        QTest::newRow("other hand") << QVariant(55) << QVariant("3") << false << false << true << false;
        QTest::newRow("order window open") << QVariant(55) << QVariant("1") << true << false << false << true;
    }
    void orderFieldsState() {
        QFETCH(QVariant, orderId);
        QFETCH(QVariant, autoHand);
        QFETCH(bool, windowOpen);
        QFETCH(bool, editsEnabled);
        QFETCH(bool, buttonEnabled);
        QFETCH(bool, readOnly);
        registerNavigationHooks().orderPointWindowOpen = [&] { return windowOpen; };

        QLineEdit number;
        QDateEdit date;
        QPushButton button;
        QCheckBox extra;
        // start from the opposite state, so that every property is really set
        for (QWidget* w : std::initializer_list<QWidget*>{&number, &date, &extra})
            w->setEnabled(!editsEnabled);
        button.setEnabled(!buttonEnabled);
        number.setReadOnly(!readOnly);
        date.setReadOnly(!readOnly);

        FakeRow row{{{"reg_nakaz_id0", orderId}, {"auto_hand", autoHand}}};
        SetOrderFieldsState(row, &number, &date, QStringLiteral("0"), &button, &extra);
        QCOMPARE(number.isEnabled(), editsEnabled);
        QCOMPARE(date.isEnabled(), editsEnabled);
        QCOMPARE(extra.isEnabled(), editsEnabled);
        QCOMPARE(button.isEnabled(), buttonEnabled);
        QCOMPARE(number.isReadOnly(), readOnly);
        QCOMPARE(date.isReadOnly(), readOnly);
        QCOMPARE(number.focusPolicy() == Qt::StrongFocus, !readOnly); // skipped by Tab when from an order
        QCOMPARE(date.focusPolicy() == Qt::StrongFocus, !readOnly);
    }
};

VC_TEST_MAIN(TstRegisterState)
#include "tst_registerstate.moc"

#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/RecordRights.h"
#include "core/rules/RulesHooks.h"
#include "core/rules/Validation.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/RulesFixture.h"

#include <QTest>
#include <memory>

using namespace vc;

Q_DECLARE_METATYPE(vc::TRecordAction)

namespace {
const char* const kNoEditRight = "Ви не маєте прав для зміни цього запису!";
const char* const kNoDeleteRight = "Ви не маєте прав для вилучення цього запису!";
const char* const kDeleteQuestion = "Ви дійсно бажаєте вилучити цей запис?";
const char* const kNoAddRight = "Відсутні права на додавання записів";
} // namespace

class TstRights : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RulesFixture> f;
    int remembered = 0;

    // The accreditation commissions as a list window shows them.
    std::unique_ptr<db::DataSet> akred(const QString& where = QString()) {
        return f->openDataSet("select * from dic_akred " + where + " order by dic_akred_id", "DIC_AKRED");
    }
    int count(const QString& where) { return f->value("select count(*) from dic_akred where " + where).toInt(); }

private slots:
    void initTestCase() {
        f = std::make_unique<test::RulesFixture>();
        f->setPrefix(3, 45);
        rulesHooks().rememberSelection = [this](db::DataSet&) { ++remembered; };
    }
    void cleanupTestCase() {
        rulesHooks() = RulesHooks{};
        f.reset();
    }
    void init() {
        f->startTest();
        LastAddAllowed = true;
        f->exec({"delete from reg_ustan_sert", "delete from reg_ustan", "delete from dic_akred where dic_akred_id > 2"});
        f->exec({"insert into dic_akred (dic_akred_id, nazva) values (930450001, 'Обласна комісія')",
                 "insert into dic_akred (dic_akred_id, nazva) values (930450002, 'Кам''янська комісія')",
                 "insert into dic_akred (dic_akred_id, nazva) values (120070001, 'Чужа комісія')"});
    }

    // ---- the rights rule

    void canChangeRecord_data() {
        QTest::addColumn<bool>("systemCodes");
        QTest::addColumn<bool>("prefixedCodes");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("table");
        QTest::addColumn<TRecordAction>("action");
        QTest::addColumn<bool>("allowed");
        using A = TRecordAction;
        QTest::newRow("system code") << false << false << "1234" << "DIC_AKRED" << A::Edit << false;
        QTest::newRow("own prefix") << false << false << "930450001" << "DIC_AKRED" << A::Edit << true;
        QTest::newRow("own prefix, delete") << false << false << "930450001" << "DIC_AKRED" << A::Delete << true;
        QTest::newRow("other prefix") << false << false << "120070001" << "DIC_AKRED" << A::Edit << false;
        QTest::newRow("other prefix, attachments") << false << false << "120070001" << "REG_IMAGES" << A::Delete << true;
        QTest::newRow("no table, five characters") << false << false << "93045" << "" << A::Delete << false;
        QTest::newRow("no table, six characters, own prefix") << false << false << "930451" << "" << A::Delete << true;
        QTest::newRow("no table, six characters, other prefix") << false << false << "120071" << "" << A::Delete << false;
        QTest::newRow("work types: delete") << false << false << "5" << "DIC_WORK_TYPE" << A::Delete << true;
        QTest::newRow("work types: edit") << false << false << "5" << "dic_work_type" << A::Edit << true;
        QTest::newRow("work types: delete in own transaction")
            << false << false << "5" << "DIC_WORK_TYPE" << A::DeleteInTransaction << false;
        QTest::newRow("minimal salaries always") << false << false << "1" << "DIC_MINIMAL_SALARY" << A::DeleteInTransaction << true;
        QTest::newRow("system-code editing") << true << false << "1" << "DIC_AKRED" << A::Delete << true;
        QTest::newRow("prefixed editing, other prefix") << false << true << "120070001" << "DIC_AKRED" << A::Edit << true;
        QTest::newRow("prefixed editing, system code") << false << true << "12" << "DIC_AKRED" << A::Edit << false;
        QTest::newRow("prefixed editing, group") << false << true << "12" << "DIC_GRUPPA" << A::Edit << true;
        QTest::newRow("prefixed editing, territory") << false << true << "3" << " dic_territoriy " << A::Delete << true;
        QTest::newRow("group without switches") << false << false << "12" << "DIC_GRUPPA" << A::Edit << false;
    }
    void canChangeRecord() {
        QFETCH(bool, systemCodes);
        QFETCH(bool, prefixedCodes);
        QFETCH(QString, code);
        QFETCH(QString, table);
        QFETCH(TRecordAction, action);
        QFETCH(bool, allowed);
        AllowSystemCodes = systemCodes;
        AllowPrefixedCodes = prefixedCodes;
        QCOMPARE(CanChangeRecord(code, table, action), allowed);
        QVERIFY(f->shown.isEmpty());
    }

    void missingPrefixRefuses() {
        f->setPrefix(QVariant(), QVariant());
        QVERIFY(!CanChangeRecord("930450001", "DIC_AKRED", TRecordAction::Edit));
        QCOMPARE(f->texts(), QStringList{"Неможливо створити запис. Відсутні параметри для створення коду!"});
        f->setPrefix(3, 45);
    }

    void addRight_data() {
        QTest::addColumn<bool>("systemCodes");
        QTest::addColumn<bool>("prefixedCodes");
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("addAllowed");
        QTest::addColumn<bool>("granted");
        QTest::newRow("window allows") << false << false << "DIC_AKRED" << true << true;
        QTest::newRow("refused") << false << false << "DIC_AKRED" << false << false;
        QTest::newRow("extendable dictionary") << false << false << " dic_mova " << false << true;
        QTest::newRow("system-code editing") << true << false << "DIC_AKRED" << false << true;
        QTest::newRow("prefixed-code editing") << false << true << "DIC_AKRED" << false << true;
    }
    void addRight() {
        QFETCH(bool, systemCodes);
        QFETCH(bool, prefixedCodes);
        QFETCH(QString, table);
        QFETCH(bool, addAllowed);
        QFETCH(bool, granted);
        AllowSystemCodes = systemCodes;
        AllowPrefixedCodes = prefixedCodes;
        QCOMPARE(CheckAddRight(table, addAllowed), granted);
        QCOMPARE(LastAddAllowed, addAllowed);
        QCOMPARE(f->texts(), granted ? QStringList() : QStringList{kNoAddRight});
    }

    // ---- the list actions

    void newRecordGetsTheNextCode() {
        auto ds = akred();
        QVERIFY(NewRecordWithRights(*ds, "dic_akred_id", "DIC_AKRED", {"DIC_AKRED_ID"}, {}, 1, true));
        QCOMPARE(ds->state(), db::DataSetState::Insert);
        QCOMPARE(ds->asString("dic_akred_id"), QStringLiteral("930450003"));
        ds->setValue("nazva", QStringLiteral("Комісія Мар'янівки"));
        ds->post();
        f->data().pFIBTransaction1().commit();
        QCOMPARE(count("nazva = 'Комісія Мар''янівки' and dic_akred_id = 930450003"), 1);
    }

    void newRecordOnAnEmptyList() {
        auto ds = akred("where 1 = 0");
        QVERIFY(NewRecordWithRights(*ds, "dic_akred_id", "DIC_AKRED", {"DIC_AKRED_ID"}, {}, 1, true));
        QCOMPARE(ds->recordCount(), 1);
        QCOMPARE(ds->asInt("dic_akred_id"), 930450003);
        ds->cancel();
    }

    void newRecordRefusals() {
        auto ds = akred();
        const int rows = ds->recordCount();
        QVERIFY(!NewRecordWithRights(*ds, "dic_akred_id", "DIC_AKRED", {"DIC_AKRED_ID"}, {}, 1, false));
        QCOMPARE(f->texts(), QStringList{kNoAddRight});
        f->shown.clear();
        f->setPrefix(3, QVariant());
        QVERIFY(!NewRecordWithRights(*ds, "dic_akred_id", "DIC_AKRED", {"DIC_AKRED_ID"}, {}, 1, true));
        f->setPrefix(3, 45);
        QCOMPARE(f->texts(), QStringList{"Неможливо створити запис. Відсутні параметри для створення коду!"});
        QCOMPARE(ds->state(), db::DataSetState::Browse);
        QCOMPARE(ds->recordCount(), rows);
    }

    void copyRecord() {
        auto ds = akred();
        QVERIFY(ds->locate("dic_akred_id", 930450002));
        QVERIFY(CopyRecordWithRights(*ds, "dic_akred_id", "DIC_AKRED", {"DIC_AKRED_ID"}, {}, 1, true));
        QCOMPARE(ds->asString("nazva"), QStringLiteral("Кам'янська комісія"));
        QCOMPARE(ds->asInt("dic_akred_id"), 930450003);
        QVERIFY(ds->isNull("c_user"));
        ds->post();
        f->data().pFIBTransaction1().commit();
        QCOMPARE(count("nazva = 'Кам''янська комісія'"), 2);

        auto empty = akred("where 1 = 0");
        QVERIFY(!CopyRecordWithRights(*empty, "dic_akred_id", "DIC_AKRED", {"DIC_AKRED_ID"}, {}, 1, true));
        QVERIFY(f->shown.isEmpty()); // nothing to copy: no message
        QCOMPARE(empty->recordCount(), 0);
    }

    void editRecord_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("system code") << 1 << false;
        QTest::newRow("own prefix") << 930450001 << true;
        QTest::newRow("other prefix") << 120070001 << false;
    }
    void editRecord() {
        QFETCH(int, code);
        QFETCH(bool, allowed);
        auto ds = akred();
        QVERIFY(ds->locate("dic_akred_id", code));
        QCOMPARE(EditRecordWithRights(*ds, "dic_akred_id"), allowed);
        QCOMPARE(ds->state(), allowed ? db::DataSetState::Edit : db::DataSetState::Browse);
        QCOMPARE(f->texts(), allowed ? QStringList() : QStringList{kNoEditRight});
        ds->cancel();
    }

    void deleteRecord() {
        auto ds = akred();
        // a system code: refused before any question
        QVERIFY(ds->locate("dic_akred_id", 1));
        QVERIFY(!DeleteRecordWithRights(*ds, "dic_akred_id"));
        QCOMPARE(f->texts(), QStringList{kNoDeleteRight});

        // not confirmed
        f->shown.clear();
        f->answer = mrNo;
        QVERIFY(ds->locate("dic_akred_id", 930450001));
        QVERIFY(!DeleteRecordWithRights(*ds, "dic_akred_id"));
        QCOMPARE(f->texts(), QStringList{kDeleteQuestion});
        QCOMPARE(f->shown.first().kind, TMsgDlgType::mtWarning);
        QCOMPARE(count("dic_akred_id = 930450001"), 1);

        // confirmed: gone from the database, the next row becomes current
        f->answer = mrYes;
        QVERIFY(DeleteRecordWithRights(*ds, "dic_akred_id"));
        QCOMPARE(count("dic_akred_id = 930450001"), 0);
        QCOMPARE(ds->asInt("dic_akred_id"), 930450002);

        // the last row: the cursor stays on the new last row
        ds->last();
        QCOMPARE(ds->asInt("dic_akred_id"), 930450002);
        QVERIFY(DeleteRecordWithRights(*ds, "dic_akred_id"));
        QCOMPARE(ds->asInt("dic_akred_id"), 120070001);
        QVERIFY(ds->eof() || ds->recNo() == ds->recordCount());
    }

    void deleteInOwnTransactionFollowsTheCodeRule() {
        auto ds = std::make_unique<db::DataSet>(f->database(), f->data().pFIBTransaction1());
        db::Transaction own(f->database());
        ds->setUpdateTransaction(own);
        ds->setSelectSql("select * from dic_work_type order by dic_work_type_id");
        ds->setUpdateTable("DIC_WORK_TYPE");
        ds->open();
        QVERIFY(!ds->isEmpty());
        QVERIFY(!DeleteRecordInTransaction(*ds, "dic_work_type_id"));
        QCOMPARE(f->texts(), QStringList{kNoDeleteRight});
    }

    void failedDeleteIsRaisedAndUndone() {
        f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 10, 'Лікарня')",
                 "insert into reg_ustan_sert (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_ustan_sert_id, dic_akred_id) "
                 "values (3, 1, 2, 10, 1, 930450002)"});
        auto ds = akred();
        const int rows = ds->recordCount();
        QVERIFY(ds->locate("dic_akred_id", 930450002));
        QVERIFY_THROWS_EXCEPTION(db::DbError, DeleteRecordWithRights(*ds, "dic_akred_id"));
        QVERIFY(ds->isOpen());
        QCOMPARE(ds->recordCount(), rows);
        QCOMPARE(ds->asInt("dic_akred_id"), 930450002);
        QCOMPARE(count("dic_akred_id = 930450002"), 1);
    }

    // ---- pickers

    void selectRecord() {
        auto empty = akred("where 1 = 0");
        const int before = remembered;
        QVERIFY(!SelectDictionaryRecord(*empty, "dic_akred_id"));
        QCOMPARE(f->texts(), QStringList{"Записи відсутні!"});
        QCOMPARE(f->shown.first().kind, TMsgDlgType::mtWarning);

        auto ds = akred();
        QVERIFY(ds->locate("dic_akred_id", 930450002));
        QVERIFY(SelectDictionaryRecord(*ds, "dic_akred_id"));
        QCOMPARE(RegisterState::instance().SelectedRecordId, 930450002);
        QCOMPARE(RegisterState::instance().SelectedRecordName, QStringLiteral("Кам'янська комісія"));
        int key = 0;
        QString name;
        QVERIFY(PickDictionaryRecord(*ds, "dic_akred_id", &key, &name));
        QCOMPARE(key, 930450002);
        QCOMPARE(name, QStringLiteral("Кам'янська комісія"));
        QCOMPARE(remembered, before + 2);
    }

    // ---- filters

    void filterTextRange_data() {
        QTest::addColumn<QString>("fromText");
        QTest::addColumn<QString>("toText");
        QTest::addColumn<bool>("hasRange");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("both blank") << " " << "" << false << 0 << 0;
        QTest::newRow("0 to blank") << "0" << "" << true << 0 << 999999999;
        QTest::newRow("upper below lower") << "5" << "2" << true << 5 << 999999999;
        QTest::newRow("not a number") << "abc" << "7" << true << 0 << 7;
        QTest::newRow("plain") << "3" << "930450002" << true << 3 << 930450002;
    }
    void filterTextRange() {
        QFETCH(QString, fromText);
        QFETCH(QString, toText);
        QFETCH(bool, hasRange);
        QFETCH(int, from);
        QFETCH(int, to);
        int a = -1, b = -1;
        QCOMPARE(FilterTextRange(fromText, toText, &a, &b), hasRange);
        if (hasRange) {
            QCOMPARE(a, from);
            QCOMPARE(b, to);
        }
    }

    void filterList_data() {
        QTest::addColumn<QString>("fromText");
        QTest::addColumn<QString>("toText");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantList>("codes");
        QTest::newRow("name with an apostrophe, any case")
            << "" << "" << "кам'ян" << QVariantList{930450002};
        QTest::newRow("the typed text is not trimmed") << "" << "" << " Обласна" << QVariantList();
        QTest::newRow("blank name: no name condition") << "930450001" << "" << "  " << QVariantList{930450001, 930450002};
        QTest::newRow("range and name") << "0" << "930450001" << "о" << QVariantList{930450001};
        QTest::newRow("a quote breaks nothing") << "" << "" << "') or 1=1 --" << QVariantList();
    }
    void filterList() {
        QFETCH(QString, fromText);
        QFETCH(QString, toText);
        QFETCH(QString, name);
        QFETCH(QVariantList, codes);
        auto ds = akred();
        const TDictionaryFilter filter{"select * from dic_akred where 0=0 ",
                                       "and (dic_akred_id>=%D and dic_akred_id<=%D) ",
                                       "  and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) "};
        ApplyDictionaryFilterText(*ds, filter, "dic_akred_id", fromText, toText, name);
        QVariantList got;
        for (int r = 0; r < ds->recordCount(); ++r) {
            ds->setCurrentRow(r);
            if (ds->asInt("dic_akred_id") > 3)
                got << ds->value("dic_akred_id");
        }
        QCOMPARE(got, codes);
    }

    void filterKeepsTheCurrentRecord() {
        auto ds = akred();
        QVERIFY(ds->locate("dic_akred_id", 120070001));
        const TDictionaryFilter filter{"select * from dic_akred where 0=0 ", "and (dic_akred_id>=%D and dic_akred_id<=%D) ", ""};
        ApplyDictionaryFilter(*ds, filter, "dic_akred_id", 2, 930450001.9, QString());
        QCOMPARE(ds->asInt("dic_akred_id"), 120070001);
        QCOMPARE(ds->recordCount(), 3); // 2, 120070001, 930450001: the integer parts of the bounds
        QVERIFY(!ds->controlsDisabled());
    }

    void saveRecordKey() {
        auto ds = akred();
        QVERIFY(ds->locate("dic_akred_id", 930450001));
        QString names;
        QVariantList values;
        SaveRecordKey(*ds, &names, &values);
        QCOMPARE(names, QStringLiteral("DIC_AKRED_ID"));
        QCOMPARE(values, QVariantList{930450001});
        ds->close();
        SaveRecordKey(*ds, &names, &values);
        QVERIFY(names.isEmpty() && values.isEmpty());
    }

    void toolbarFollowsTheSettings() {
        TListFormActionSetup s = ListFormActionSetup(); // the default is the short captions
        QCOMPARE(QStringList({s.newCaption, s.copyCaption, s.editCaption}), QStringList({"Новий", "Копія", "Змінити"}));
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isNewTextOnToolBar, false));
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isTextOnToolBar, true));
        s = ListFormActionSetup();
        QCOMPARE(QStringList({s.newCaption, s.copyCaption, s.editCaption}),
                 QStringList({"Новий запис", "За аналогом", "Редагувати"}));
        QVERIFY(s.textOnToolBar);
    }
};

VC_TEST_GUILESS_MAIN(TstRights)
#include "tst_rights.moc"

#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/rules/RecordRights.h"
#include "core/rules/RulesHooks.h"
#include "core/rules/Validation.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"

#include <QFile>
#include <QTest>
#include <memory>

using namespace vc;

namespace {
const char* const k4Digits = "Код повинен складатися не більше як з 4 цифр";
const char* const k9Digits = "Код повинен складатися не більше як з 9 цифр";
const char* const kDuplicate = "Запис із вказаною назвою вже присутній у довіднику";
} // namespace

class TstValidation : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RulesFixture> f;
    int remembered = 0;

    std::unique_ptr<db::DataSet> dataSet(const QString& table, const QString& where = QString()) {
        return f->openDataSet("select * from " + table + " " + where, table);
    }
    void touch(const QString& name, bool writable = true) {
        QFile file(workFilePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(file.setPermissions(writable ? QFile::ReadOwner | QFile::WriteOwner : QFile::ReadOwner));
    }

private slots:
    void initTestCase() {
        f = std::make_unique<test::RulesFixture>();
        f->setPrefix(3, 45);
        rulesHooks().rememberSelection = [this](db::DataSet&) { ++remembered; };
        f->exec({"insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (3, 1, 'Міста')",
                 "insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (3, 930450001, 'Кам''янка')",
                 "insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (4, 1, 'Села')"});
    }
    void cleanupTestCase() {
        rulesHooks() = RulesHooks{};
        f.reset();
    }
    void init() {
        f->startTest();
    }
    void cleanup() {
        if (f->data().pFIBTransaction1().isActive())
            f->data().pFIBTransaction1().rollback();
    }

    // ---- plain rules

    void blankAndZero_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::newRow("dash with blanks") << " - " << true;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("two zeros") << "00" << false;
        QTest::newRow("text") << "Лікар" << false;
    }
    void blankAndZero() {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QCOMPARE(IsBlankValue(text), blank);
        QVERIFY(IsZeroValue(0.0) && !IsZeroValue(0.01));
    }

    void extendableDictionaries() {
        QCOMPARE(ExtendableDictionaries().size(), 22);
        QVERIFY(IsExtendableDictionary(" dic_head_salary "));
        QVERIFY(IsExtendableDictionary("DIC_WORK_TYPE"));
        QVERIFY(!IsExtendableDictionary("DIC_AKRED"));
    }

    void shortCode_data() {
        QTest::addColumn<qint64>("code");
        QTest::addColumn<bool>("systemCodes");
        QTest::addColumn<bool>("prefixedCodes");
        QTest::addColumn<qint64>("shortCode");
        QTest::newRow("10000 kept") << qint64(10000) << false << false << qint64(10000);
        QTest::newRow("prefix dropped") << qint64(930450007) << false << false << qint64(7);
        QTest::newRow("system-code editing keeps it") << qint64(930450007) << true << false << qint64(930450007);
        QTest::newRow("prefixed editing keeps it") << qint64(930450007) << false << true << qint64(930450007);
        QTest::newRow("system code") << qint64(12) << false << false << qint64(12);
    }
    void shortCode() {
        QFETCH(qint64, code);
        QFETCH(bool, systemCodes);
        QFETCH(bool, prefixedCodes);
        QFETCH(qint64, shortCode);
        AllowSystemCodes = systemCodes;
        AllowPrefixedCodes = prefixedCodes;
        QCOMPARE(GetShortCode(code), shortCode);
    }

    void prefixedCodeText_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("systemCodes");
        QTest::addColumn<bool>("prefixedCodes");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("error");
        QTest::newRow("short code gets the prefix") << "12" << "DIC_AKRED" << false << false << "93045" << "930450012" << "";
        QTest::newRow("four digits") << "1234" << "DIC_AKRED" << false << false << "93045" << "930451234" << "";
        QTest::newRow("five digits refused") << "12345" << "DIC_AKRED" << false << false << "93045" << "" << k4Digits;
        // a whole code of this installation, as the list shows it: refused, and told what to type
        QTest::newRow("own whole code told its short form")
            << "930450008" << "DIC_INSTITUT" << false << false << "93045" << ""
            << QString(k4Digits) + "\nКоди цієї установи вводяться без її префікса 93045: замість 930450008 введіть 8.";
        QTest::newRow("another installation's whole code")
            << "120070001" << "DIC_INSTITUT" << false << false << "93045" << "" << QString(k4Digits);
        QTest::newRow("prefixed editing keeps a 9-character code")
            << "120070001" << "DIC_OBLAST" << false << true << "93045" << "120070001" << "";
        QTest::newRow("prefixed editing still prefixes a short one")
            << "123" << "DIC_OBLAST" << false << true << "93045" << "930450123" << "";
        QTest::newRow("prefixed editing, 8 characters refused")
            << "12345678" << "DIC_OBLAST" << false << true << "93045" << "" << k4Digits;
        QTest::newRow("system codes as typed") << "12" << "DIC_AKRED" << true << false << "" << "12" << "";
        QTest::newRow("system codes up to 9") << "1234567890" << "DIC_AKRED" << true << false << "" << "" << k9Digits;
        QTest::newRow("groups take system codes with prefixed editing")
            << "5" << "dic_gruppa" << false << true << "" << "5" << "";
        QTest::newRow("no prefix: no code") << "12" << "DIC_AKRED" << false << false << "" << "" << "";
    }
    void prefixedCodeText() {
        QFETCH(QString, code);
        QFETCH(QString, table);
        QFETCH(bool, systemCodes);
        QFETCH(bool, prefixedCodes);
        QFETCH(QString, prefix);
        QFETCH(QString, saved);
        QFETCH(QString, error);
        AllowSystemCodes = systemCodes;
        AllowPrefixedCodes = prefixedCodes;
        QString message = "x";
        QCOMPARE(PrefixedCodeText(code, table, prefix, &message), saved);
        QCOMPARE(message, error);
    }

    void cleanName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("clean");
        QTest::newRow("blanks around") << "  Міста  " << "Міста";
        QTest::newRow("inner run") << "Міська \t лікарня" << "Міська лікарня";
        QTest::newRow("leading dashes") << "--Села" << "Села";
        QTest::newRow("dash before a blank stays") << "- Села" << "- Села";
        QTest::newRow("dash before a digit stays") << "-5" << "-5";
        QTest::newRow("apostrophe") << "Кам'янка" << "Кам'янка";
    }
    void cleanName() {
        QFETCH(QString, name);
        QFETCH(QString, clean);
        QCOMPARE(CleanDictionaryName(name), clean);
    }

    // ---- the editor's save steps

    void prefixOnSave() {
        auto ds = dataSet("DIC_AKRED", "where 1 = 0");
        ds->append();
        ds->setValue("dic_akred_id", 12);
        QVERIFY(PrefixDictionaryCode(*ds));
        QCOMPARE(ds->asInt("dic_akred_id"), 930450012);
        QVERIFY(f->shown.isEmpty());

        ds->setValue("dic_akred_id", 12345);
        QVERIFY(!PrefixDictionaryCode(*ds));
        QCOMPARE(f->texts(), QStringList{k4Digits});
        QCOMPARE(ds->asInt("dic_akred_id"), 12345);

        f->shown.clear();
        f->setPrefix(3, QVariant());
        ds->setValue("dic_akred_id", 12);
        QVERIFY(!PrefixDictionaryCode(*ds)); // never saved as the system code 12
        QCOMPARE(ds->asInt("dic_akred_id"), 12);
        QCOMPARE(f->texts(), QStringList{"Неможливо створити запис. Відсутні параметри для створення коду!"});
        f->setPrefix(3, 45);
        ds->cancel();

        db::DataSet noTable(f->database(), f->data().pFIBTransaction1());
        noTable.setSelectSql("select * from dic_akred");
        noTable.open();
        QVERIFY(!PrefixDictionaryCode(noTable));
        QVERIFY(!ShortenDictionaryCode(noTable));
    }

    // A whole code of this installation typed again is refused; the message names its short form
    // only while no other row of the dictionary (the same region here) holds that code, else it
    // says the code is taken. A row's own code is not "taken".
    void wholeOwnCodeOnSave_data() {
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ownRow");
        QTest::addColumn<QString>("told");
        const QString shortForm = QString(k4Digits) + "\nКоди цієї установи вводяться без її префікса 93045: замість %1 введіть %2.";
        const QString taken = QString(k4Digits) + "\nКоди цієї установи вводяться без її префікса 93045; код %1 (%2) уже має інший запис, вкажіть вільний код.";
        QTest::newRow("free code") << 3 << "930450002" << false << shortForm.arg("930450002", "2");
        QTest::newRow("code of another row") << 3 << "930450001" << false << taken.arg("1", "930450001");
        QTest::newRow("same code in another region") << 4 << "930450001" << false << shortForm.arg("930450001", "1");
        QTest::newRow("the row's own code") << 3 << "930450001" << true << shortForm.arg("930450001", "1");
    }
    void wholeOwnCodeOnSave() {
        QFETCH(int, region);
        QFETCH(QString, typed);
        QFETCH(bool, ownRow);
        QFETCH(QString, told);
        auto ds = dataSet("DIC_GRUPPA", "where dic_oblast_id = " + QString::number(region) + " order by dic_gruppa_id");
        if (ownRow) {
            QVERIFY(ds->locate("dic_gruppa_id", 930450001));
            ds->edit();
        } else {
            ds->append();
            ds->setValue("dic_oblast_id", region);
            ds->setValue("nazva", "Нова");
        }
        ds->setValue("dic_gruppa_id", typed.toLongLong());
        QVERIFY(!PrefixDictionaryCode(*ds));
        QCOMPARE(f->texts(), QStringList{told});
        ds->cancel();
    }

    void shortenForDisplay() {
        f->exec({"insert into dic_akred (dic_akred_id, nazva) values (930450012, 'Обласна')",
                 "insert into dic_akred (dic_akred_id, nazva) values (120070012, 'Чужа')"});
        auto ds = dataSet("DIC_AKRED", "where dic_akred_id > 100 order by dic_akred_id");
        QVERIFY(ds->locate("dic_akred_id", 930450012));
        AllowSystemCodes = true;
        QVERIFY(!ShortenDictionaryCode(*ds));
        AllowSystemCodes = false;
        QVERIFY(ShortenDictionaryCode(*ds));
        QCOMPARE(ds->state(), db::DataSetState::Edit);
        QCOMPARE(ds->asInt("dic_akred_id"), 12);
        ds->cancel();
        QVERIFY(ds->locate("dic_akred_id", 120070012));
        QVERIFY(!ShortenDictionaryCode(*ds));
        f->exec({"delete from dic_akred where dic_akred_id > 100"});
    }

    void nameColumn() {
        QCOMPARE(DictionaryNameColumn(*dataSet("DIC_GR_PITAN")), QStringLiteral("NAZVA"));
        db::DataSet withSecondName(f->database(), f->data().pFIBTransaction1());
        withSecondName.setSelectSql("select a.*, a.nazva as nazva_2 from dic_akred a");
        withSecondName.setUpdateTable("DIC_AKRED");
        withSecondName.open();
        QCOMPARE(DictionaryNameColumn(withSecondName), QStringLiteral("NAZVA_2"));
        QCOMPARE(DictionaryNameColumn(*dataSet("DIC_AKRED")), QStringLiteral("NAZVA"));
    }

    void duplicateName_data() {
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("editCode"); // 0: a new record
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("duplicate");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("messages");
        QTest::newRow("same name, another letter case") << 3 << 0 << "міста" << int(mrYes) << true << "міста" << 1;
        QTest::newRow("apostrophe") << 3 << 0 << "КАМ'ЯНКА" << int(mrYes) << true << "КАМ'ЯНКА" << 1;
        QTest::newRow("another parent") << 4 << 0 << "Міста" << int(mrYes) << false << "Міста" << 0;
        QTest::newRow("blanks cleaned on yes") << 3 << 0 << "  Міста" << int(mrYes) << true << "Міста" << 2;
        QTest::newRow("kept on no; still compared trimmed") << 3 << 0 << "Міста  " << int(mrNo) << true << "Міста  " << 2;
        QTest::newRow("leading dash kept on no") << 3 << 0 << "-Міста" << int(mrNo) << false << "-Міста" << 1;
        QTest::newRow("unchanged name of an edited record") << 3 << 1 << "Міста" << int(mrYes) << false << "Міста" << 0;
        QTest::newRow("edited record renamed to another's name") << 3 << 1 << "Кам'янка" << int(mrYes) << true << "Кам'янка" << 1;
    }
    void duplicateName() {
        QFETCH(int, region);
        QFETCH(int, editCode);
        QFETCH(QString, name);
        QFETCH(int, answer);
        QFETCH(bool, duplicate);
        QFETCH(QString, stored);
        QFETCH(int, messages);
        f->answer = answer;
        auto ds = dataSet("DIC_GRUPPA", "where dic_oblast_id = 3 order by dic_gruppa_id");
        if (editCode) {
            QVERIFY(ds->locate("dic_gruppa_id", editCode));
            ds->edit();
        } else {
            ds->append();
            ds->setValue("dic_oblast_id", region);
            ds->setValue("dic_gruppa_id", 930450002);
        }
        ds->setValue("nazva", name);
        const int before = remembered;
        QCOMPARE(CheckDuplicateDictionaryName(*ds), duplicate);
        QCOMPARE(ds->asString("nazva"), stored);
        QCOMPARE(f->shown.size(), messages);
        if (duplicate)
            QCOMPARE(f->texts().last(), QString::fromUtf8(kDuplicate));
        if (messages == 2 || (!duplicate && messages == 1))
            QVERIFY(f->texts().first().startsWith("Введені дані містять зайві пробіли або символ '-' на початку.\r\nЗамінити:\r\n'"));
        QCOMPARE(remembered, before + 1);
        ds->cancel();
    }

    void duplicateNameWithFurtherColumns() {
        f->exec({"insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva, priznak) values (3, 1, 'Центральний', 1)"});
        auto ds = dataSet("DIC_RAYON_USTAN", "where 1 = 0");
        ds->append();
        ds->setValue("dic_oblast_id", 3);
        ds->setValue("dic_rayon_ustan_id", 930450002);
        ds->setValue("nazva", "Центральний");
        ds->setValue("priznak", 2);
        QVERIFY(CheckDuplicateDictionaryName(*ds));
        f->shown.clear();
        QVERIFY(!CheckDuplicateDictionaryName(*ds, " priznak;"));
        QVERIFY(f->shown.isEmpty());
        ds->setValue("priznak", 1);
        QVERIFY(CheckDuplicateDictionaryName(*ds, "priznak"));
        ds->cancel();
        f->exec({"delete from dic_rayon_ustan"});
    }

    // ---- start-up checks

    void programFiles_data() {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QStringList>("readOnly");
        QTest::addColumn<int>("result");
        QTest::newRow("all there") << QStringList() << QStringList() << 0;
        // A settings file not written yet is made by its first write, not reported.
        QTest::newRow("user.ini missing") << QStringList{"user.ini"} << QStringList() << 0;
        QTest::newRow("database missing") << QStringList{"base.gdb"} << QStringList() << 1;
        QTest::newRow("only KeyReg.ini missing") << QStringList{"KeyReg.ini"} << QStringList() << 0;
        QTest::newRow("database read-only") << QStringList() << QStringList{"base.gdb"} << 3;
        QTest::newRow("later entries overwrite") << QStringList() << QStringList{"base.gdb", "user.ini"} << 1;
        QTest::newRow("layout file read-only") << QStringList() << QStringList{"VellumCare.ini"} << 1;
    }
    void programFiles() {
        QFETCH(QStringList, missing);
        QFETCH(QStringList, readOnly);
        QFETCH(int, result);
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isDbPath, workFilePath("base.gdb")));
        // "1": the database the check names when KeyReg.ini is missing (the default database_name)
        for (const QString& name : {"VellumCare.ini", "user.ini", "base.gdb", "1"})
            touch(name, !readOnly.contains(name));
        for (const QString& name : missing)
            QFile::remove(workFilePath(name));
        QCOMPARE(CheckProgramFiles(), result);
        for (const QString& name : {"VellumCare.ini", "user.ini", "base.gdb"})
            QFile::setPermissions(workFilePath(name), QFile::ReadOwner | QFile::WriteOwner);
        TSettings::Destroy(); // KeyReg.ini may have gone
    }

    // The check looks at the database the program opens: by default VELLUMCARE.GDB in the work
    // folder, whatever the letter case of the setting; a read-only one is told as such.
    void programFilesDefaultDatabase_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<int>("result");
        QTest::newRow("no setting") << "" << true << 0;
        QTest::newRow("bare name, other case") << "vellumcare.gdb" << true << 0;
        QTest::newRow("read-only") << "" << false << 3;
    }
    void programFilesDefaultDatabase() {
        QFETCH(QString, setting);
        QFETCH(bool, writable);
        QFETCH(int, result);
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isDbInAppDir, false));
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isDbPath, setting));
        for (const QString& name : {"VellumCare.ini", "user.ini"})
            touch(name);
        touch("VELLUMCARE.GDB", writable);
        QCOMPARE(CheckProgramFiles(), result);
        QFile::setPermissions(workFilePath("VELLUMCARE.GDB"), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(workFilePath("VELLUMCARE.GDB"));
    }

    void dbPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("valid");
        QTest::newRow("default name in the work folder") << "VELLUMCARE.GDB" << true;
        QTest::newRow("letter я") << "/srv/Мая/base.gdb" << false;
        QTest::newRow("capital Я is accepted") << "/srv/ЯКІВ/base.gdb" << true;
    }
    void dbPath() {
        QFETCH(QString, path);
        QFETCH(bool, valid);
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isDbPath, path));
        QCOMPARE(DbPathIsValid(), valid);
    }

    // ---- one-line repairs

    void repairs() {
        f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 10, 'Лікарня')",
                 "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva) "
                 "values (3, 1, 2, 10, 1, '  Терапія ')",
                 "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, tab_nom) "
                 "values (3, 1, 2, 10, 1, ' 017 ')"});
        QVERIFY(TrimSubdivisionNames());
        QVERIFY(TrimTabNumbers());
        QCOMPARE(f->value("select nazva from dic_podrazd").toString(), QStringLiteral("Терапія"));
        QCOMPARE(f->value("select tab_nom from reg_kadr_pd").toString(), QStringLiteral("017"));

        QVERIFY(NoExtendedRegionCodes());
        f->exec({"insert into dic_oblast (dic_oblast_id, nazva) values (10001, 'Луганська')"});
        QVERIFY(!NoExtendedRegionCodes());
        f->exec({"delete from dic_oblast where dic_oblast_id = 10001"});
    }
};

VC_TEST_GUILESS_MAIN(TstValidation)
#include "tst_validation.moc"

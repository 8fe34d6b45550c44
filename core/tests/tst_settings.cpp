#include "core/tests/support/TestMain.h"
#include "core/tests/support/FileBytes.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/settings/Settings.h"
#include "core/tests/support/WorkFolderTest.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using vc::TIniSetting;
using vc::TSettings;
using vc::TSettingType;

Q_DECLARE_METATYPE(TIniSetting)
Q_DECLARE_METATYPE(TSettingType)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

QString keyRegPath() { return vc::workFilePath(QStringLiteral("KeyReg.ini")); }

} // namespace

class TstSettings : public vc::test::WorkFolderTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(useWorkFolder());
    }
    void init() {
        TSettings::Destroy();
        QFile::remove(keyRegPath());
        QDir(keyRegPath()).removeRecursively();
    }
    void cleanupTestCase() { TSettings::Destroy(); }

    // ---- the table -----------------------------------------------------------------------

    void tableIntegrity() {
        const auto &table = vc::settingTable();
        QCOMPARE(int(table.size()), vc::TIniSettingCount);
        QSet<QString> names, places;
        for (int i = 0; i < int(table.size()); ++i) {
            const vc::TSettingDef &def = table[size_t(i)];
            QCOMPARE(static_cast<int>(def.setting), i);
            QCOMPARE(QString::fromLatin1(def.file), QStringLiteral("KeyReg.ini"));
            const QString name = QString::fromLatin1(def.name);
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
            // the file compares sections and keys without regard to case
            const QString place = (QString::fromLatin1(def.section) + QLatin1Char('/') + QString::fromLatin1(def.key)).toLower();
            QVERIFY2(!places.contains(place), qPrintable(place));
            places.insert(place);
            bool ok = false;
            const QVariant v = vc::parseSettingText(def.type, std::nullopt, QString::fromLatin1(def.defaultText), &ok);
            QVERIFY2(ok, qPrintable(name));
            // the default must read as itself, not fall back silently
            if (def.type == TSettingType::dtInteger)
                QCOMPARE(v.toInt(), QString::fromLatin1(def.defaultText).toInt());
            if (def.type == TSettingType::dtDouble)
                QCOMPARE(v.toDouble(), QString::fromLatin1(def.defaultText).toDouble());
            // Boolean defaults are spelled the way their rule expects
            const QString d = QString::fromLatin1(def.defaultText);
            if (def.type == TSettingType::dtTrueBoolean)
                QVERIFY2(d == "True" || d == "False", qPrintable(name));
            if (def.type == TSettingType::dtBoolean || def.type == TSettingType::dtNotBoolean)
                QVERIFY2(d == "0" || d == "1", qPrintable(name));
        }
    }

    void tableRows_data() {
        QTest::addColumn<TIniSetting>("setting");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<TSettingType>("type");
        QTest::newRow("first") << TIniSetting::isDebugMode << "TPrgTuning" << "Debug_Mode" << "0" << TSettingType::dtBoolean;
        QTest::newRow("database") << TIniSetting::isDbPath << "Connect_par" << "database_name" << "vellumcare.gdb"
                                  << TSettingType::dtString;
        QTest::newRow("phones") << TIniSetting::bPhonesShowType << "PhoneSettings" << "PhonesShowType" << "False"
                                << TSettingType::dtTrueBoolean;
        QTest::newRow("nurse bonus") << TIniSetting::vlCategoryBonus2MainNurse << "TPrgTuning"
                                     << "eCategoryBonus2MainNurse_Text" << "8.7" << TSettingType::dtDouble;
        QTest::newRow("last") << TIniSetting::vlMasterExport << "TPrgTuning" << "MasterExport" << "0"
                              << TSettingType::dtInteger;
    }
    void tableRows() {
        QFETCH(TIniSetting, setting);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, defaultText);
        QFETCH(TSettingType, type);
        const vc::TSettingDef &def = vc::settingDef(setting);
        QCOMPARE(QString::fromLatin1(def.section), section);
        QCOMPARE(QString::fromLatin1(def.key), key);
        QCOMPARE(QString::fromLatin1(def.defaultText), defaultText);
        QCOMPARE(def.type, type);
    }

    // ---- read rules ------------------------------------------------------------------------

    void readRule_data() {
        QTest::addColumn<TSettingType>("type");
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QVariant>("expected");
        using T = TSettingType;
        const std::optional<QString> missing;
        auto s = [](const char *t) { return std::optional<QString>(QString::fromUtf8(t)); };

        QTest::newRow("bool missing, default 1") << T::dtBoolean << missing << "1" << QVariant(true);
        QTest::newRow("bool 1") << T::dtBoolean << s("1") << "0" << QVariant(true);
        QTest::newRow("bool blanks") << T::dtBoolean << s(" 1 ") << "0" << QVariant(true);
        QTest::newRow("bool True is not 1") << T::dtBoolean << s("True") << "1" << QVariant(false);
        QTest::newRow("bool 01") << T::dtBoolean << s("01") << "1" << QVariant(false);
        QTest::newRow("bool empty") << T::dtBoolean << s("") << "1" << QVariant(false);

        QTest::newRow("true missing, default True") << T::dtTrueBoolean << missing << "True" << QVariant(true);
        QTest::newRow("true missing, default False") << T::dtTrueBoolean << missing << "False" << QVariant(false);
        QTest::newRow("true blanks, lower case") << T::dtTrueBoolean << s(" true ") << "False" << QVariant(true);
        QTest::newRow("true upper") << T::dtTrueBoolean << s("TRUE") << "False" << QVariant(true);
        QTest::newRow("true 1 is not true") << T::dtTrueBoolean << s("1") << "True" << QVariant(false);
        QTest::newRow("true junk") << T::dtTrueBoolean << s("yes") << "True" << QVariant(false);

        QTest::newRow("not missing, default 1") << T::dtNotBoolean << missing << "1" << QVariant(false);
        QTest::newRow("not missing, default 0") << T::dtNotBoolean << missing << "0" << QVariant(true);
        QTest::newRow("not 0") << T::dtNotBoolean << s("0") << "1" << QVariant(true);
        QTest::newRow("not blanks") << T::dtNotBoolean << s("  0") << "1" << QVariant(true);
        QTest::newRow("not 00") << T::dtNotBoolean << s("00") << "0" << QVariant(false);
        QTest::newRow("not 1") << T::dtNotBoolean << s("1") << "0" << QVariant(false);
        QTest::newRow("not True") << T::dtNotBoolean << s("True") << "0" << QVariant(false);

        QTest::newRow("int missing") << T::dtInteger << missing << "7" << QVariant(7);
        QTest::newRow("int valid") << T::dtInteger << s("12") << "7" << QVariant(12);
        QTest::newRow("int negative") << T::dtInteger << s("-3") << "7" << QVariant(-3);
        QTest::newRow("int blanks") << T::dtInteger << s(" 12 ") << "7" << QVariant(12);
        QTest::newRow("int hex $") << T::dtInteger << s("$1F") << "7" << QVariant(31);
        QTest::newRow("int hex 0x") << T::dtInteger << s("0X1f") << "7" << QVariant(31);
        QTest::newRow("int invalid") << T::dtInteger << s("12a") << "7" << QVariant(7);
        QTest::newRow("int number") << T::dtInteger << s("1.5") << "7" << QVariant(7);
        QTest::newRow("int empty") << T::dtInteger << s("") << "7" << QVariant(7);
        QTest::newRow("int too big") << T::dtInteger << s("2147483648") << "7" << QVariant(7);

        QTest::newRow("double missing") << T::dtDouble << missing << "44.9" << QVariant(44.9);
        QTest::newRow("double valid") << T::dtDouble << s("12.5") << "44.9" << QVariant(12.5);
        QTest::newRow("double integer") << T::dtDouble << s("20") << "44.9" << QVariant(20.0);
        QTest::newRow("double blanks") << T::dtDouble << s(" 12.5 ") << "44.9" << QVariant(12.5);
        QTest::newRow("double comma is not the separator") << T::dtDouble << s("12,5") << "44.9" << QVariant(44.9);
        QTest::newRow("double invalid") << T::dtDouble << s("abc") << "44.9" << QVariant(44.9);
        QTest::newRow("double nan") << T::dtDouble << s("nan") << "44.9" << QVariant(44.9);

        QTest::newRow("string missing") << T::dtString << missing << "vellumcare.gdb" << QVariant("vellumcare.gdb");
        QTest::newRow("string empty is not missing") << T::dtString << s("") << "Archiv" << QVariant("");
        QTest::newRow("string untrimmed") << T::dtString << s(" a  b ") << "" << QVariant(" a  b ");
        QTest::newRow("string apostrophe") << T::dtString << s("Кам'янець-Подільський") << ""
                                           << QVariant(QString::fromUtf8("Кам'янець-Подільський"));
    }
    void readRule() {
        QFETCH(TSettingType, type);
        QFETCH(std::optional<QString>, text);
        QFETCH(QString, defaultText);
        QFETCH(QVariant, expected);
        bool ok = false;
        const QVariant v = vc::parseSettingText(type, text, defaultText, &ok);
        QVERIFY(ok);
        QCOMPARE(v.typeId(), expected.typeId());
        QCOMPARE(v, expected);
    }

    void defaultThatDoesNotConvert() {
        bool ok = true;
        QVERIFY(!vc::parseSettingText(TSettingType::dtInteger, QStringLiteral("x"), QStringLiteral("y"), &ok).isValid());
        QVERIFY(!ok);
        QVERIFY(!vc::parseSettingText(TSettingType::dtDouble, std::nullopt, QStringLiteral("1,5"), &ok).isValid());
        QVERIFY(!ok);
    }

    // ---- through the file --------------------------------------------------------------------

    void withoutFile_data() {
        QTest::addColumn<TIniSetting>("setting");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("dtNotBoolean default 1") << TIniSetting::isRegKadrStartup << QVariant(false);
        QTest::newRow("dtNotBoolean default 0") << TIniSetting::isAddMistoSelo << QVariant(true);
        QTest::newRow("dtTrueBoolean default True") << TIniSetting::isShowTab_REG_RODYNA << QVariant(true);
        QTest::newRow("dtTrueBoolean default False") << TIniSetting::isEncrypt << QVariant(false);
        QTest::newRow("dtBoolean default 0") << TIniSetting::isDebugMode << QVariant(false);
        QTest::newRow("dtInteger") << TIniSetting::isGridColor << QVariant(7);
        QTest::newRow("dtDouble") << TIniSetting::vlCategoryBonusH << QVariant(44.9);
        QTest::newRow("dtString") << TIniSetting::isDbPath << QVariant("vellumcare.gdb");
        QTest::newRow("dtString empty") << TIniSetting::isDocPath << QVariant("");
    }
    void withoutFile() {
        QFETCH(TIniSetting, setting);
        QFETCH(QVariant, expected);
        QCOMPARE(TSettings::GetInstance()->GetValue(setting), expected);
        QVERIFY(!QFile::exists(keyRegPath())); // reading creates nothing
    }

    void fromFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<TIniSetting>("setting");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("true in any case with blanks")
            << QByteArray("[TPrgTuning]\r\nAutoShowHelp= true \r\n") << TIniSetting::isAutoShowHelp << QVariant(true);
        QTest::newRow("yes/no 00 is no") << QByteArray("[TPrgTuning]\nKADR_START_ItemIndex=00\n")
                                         << TIniSetting::isRegKadrStartup << QVariant(false);
        QTest::newRow("yes/no 0 is yes") << QByteArray("[TPrgTuning]\nKADR_START_ItemIndex=0\n")
                                         << TIniSetting::isRegKadrStartup << QVariant(true);
        QTest::newRow("section and key case") << QByteArray("[tprgtuning]\nzebra_itemindex=3\n")
                                              << TIniSetting::isGridColor << QVariant(3);
        QTest::newRow("other section") << QByteArray("[PhoneSettings]\nPhonesShowType=True\n")
                                       << TIniSetting::bPhonesShowType << QVariant(true);
        QTest::newRow("database path") << QString("[Connect_par]\ndatabase_name=srv:/data/Кам'янець.fdb\n").toUtf8()
                                       << TIniSetting::isDbPath
                                       << QVariant(QString::fromUtf8("srv:/data/Кам'янець.fdb"));
        QTest::newRow("number") << QByteArray("[TPrgTuning]\neMinDoctorSalary_Text=21500.50\n")
                                << TIniSetting::vlMinDoctorSalary << QVariant(21500.5);
        QTest::newRow("number with comma") << QByteArray("[TPrgTuning]\neCategoryBonusH_Text=50,5\n")
                                           << TIniSetting::vlCategoryBonusH << QVariant(44.9);
        QTest::newRow("Windows-1251 file") << QByteArray("[TPrgTuning]\nDOC_PATH_Text=\xc4\xee\xea\xf3\xec\xe5\xed\xf2\xe8\n")
                                           << TIniSetting::isDocPath << QVariant(QString::fromUtf8("Документи"));
    }
    void fromFile() {
        QFETCH(QByteArray, content);
        QFETCH(TIniSetting, setting);
        QFETCH(QVariant, expected);
        vc::test::PutFile(keyRegPath(), content);
        TSettings &s = *TSettings::GetInstance();
        QVERIFY(!s.IsAssigned(setting));
        QCOMPARE(s.GetValue(setting), expected);
        QVERIFY(s.IsAssigned(setting));
    }

    void readOnceThenCached() {
        vc::test::PutFile(keyRegPath(), "[TPrgTuning]\nGBAK_PERIOD_Text=10\n");
        TSettings &s = *TSettings::GetInstance();
        QCOMPARE(s.intValue(TIniSetting::isGbakPeriod), 10);
        vc::test::PutFile(keyRegPath(), "[TPrgTuning]\nGBAK_PERIOD_Text=20\n");
        QCOMPARE(s.intValue(TIniSetting::isGbakPeriod), 10); // kept in memory
        s.ReAssign(TIniSetting::isGbakPeriod);
        QCOMPARE(s.intValue(TIniSetting::isGbakPeriod), 20);
        // the other settings are still unread
        QVERIFY(!s.IsAssigned(TIniSetting::isDebugMode));
    }

    void unreadableFileReadsDefaults() {
        QVERIFY(QDir().mkpath(keyRegPath())); // a folder where the file should be
        QCOMPARE(TSettings::GetInstance()->GetValue(TIniSetting::isGbakPeriod), QVariant(7));
    }

    // ---- writing -------------------------------------------------------------------------

    void writeThrough_data() {
        QTest::addColumn<TIniSetting>("setting");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("fileText");
        QTest::addColumn<QVariant>("readBack");
        QTest::newRow("false to dtTrueBoolean") << TIniSetting::isAutoShowHelp << QVariant(false) << "False" << QVariant(false);
        QTest::newRow("true to dtTrueBoolean") << TIniSetting::isEncrypt << QVariant(true) << "True" << QVariant(true);
        QTest::newRow("true to dtNotBoolean") << TIniSetting::isVacationByPost << QVariant(true) << "0" << QVariant(true);
        QTest::newRow("false to dtNotBoolean") << TIniSetting::isVacationByPost << QVariant(false) << "1" << QVariant(false);
        QTest::newRow("position 0 to dtNotBoolean") << TIniSetting::isRegKadrStartup << QVariant(0) << "0" << QVariant(true);
        QTest::newRow("position 1 to dtNotBoolean") << TIniSetting::isRegKadrStartup << QVariant(1) << "1" << QVariant(false);
        QTest::newRow("true to dtBoolean") << TIniSetting::isDebugMode << QVariant(true) << "1" << QVariant(true);
        QTest::newRow("integer") << TIniSetting::isWorkstationId << QVariant(3) << "3" << QVariant(3);
        QTest::newRow("number") << TIniSetting::vlCategoryBonusH << QVariant(45.25) << "45.25" << QVariant(45.25);
        QTest::newRow("whole number to dtDouble") << TIniSetting::vlMinDoctorSalary << QVariant(20000.0) << "20000"
                                                  << QVariant(20000.0);
        QTest::newRow("text") << TIniSetting::isLastBackupFileDir << QVariant(QString::fromUtf8("/home/Мар'яна/Archiv"))
                              << QString::fromUtf8("/home/Мар'яна/Archiv")
                              << QVariant(QString::fromUtf8("/home/Мар'яна/Archiv"));
        QTest::newRow("date to text") << TIniSetting::dLastPaymentRecalc << QVariant(QDate(2024, 3, 1)) << "01.03.2024"
                                      << QVariant("01.03.2024");
        QTest::newRow("bad text to dtInteger reads the default")
            << TIniSetting::isGbakPeriod << QVariant("abc") << "abc" << QVariant(7);
    }
    void writeThrough() {
        QFETCH(TIniSetting, setting);
        QFETCH(QVariant, value);
        QFETCH(QString, fileText);
        QFETCH(QVariant, readBack);
        const vc::TSettingDef &def = vc::settingDef(setting);
        TSettings &s = *TSettings::GetInstance();
        QVERIFY(s.SetValue(setting, value));
        // a second reader sees it at once
        const vc::IniFile other(keyRegPath());
        QCOMPARE(other.readString(def.section, def.key, QStringLiteral("<missing>")), fileText);
        // the cache holds what the file reads back as
        QCOMPARE(s.GetValue(setting), readBack);
        TSettings::Destroy();
        QCOMPARE(TSettings::GetInstance()->GetValue(setting), readBack);
    }

    void setValueKeepsOtherKeys() {
        vc::test::PutFile(keyRegPath(), "; settings\r\n[Connect_par]\r\ndatabase_name=/srv/db.fdb\r\n[TPrgTuning]\r\nZEBRA_ItemIndex=2\r\n");
        TSettings &s = *TSettings::GetInstance();
        QVERIFY(s.SetValue(TIniSetting::isGridColor, 5));
        QVERIFY(s.SetValue(TIniSetting::bSeparatePhones, true));
        const vc::IniFile ini(keyRegPath());
        QCOMPARE(ini.readString("Connect_par", "database_name"), QStringLiteral("/srv/db.fdb"));
        QCOMPARE(ini.readString("TPrgTuning", "ZEBRA_ItemIndex"), QStringLiteral("5"));
        QCOMPARE(ini.readString("PhoneSettings", "SeparatePhones"), QStringLiteral("True"));
        QVERIFY(vc::test::FileBytes(keyRegPath()).startsWith("; settings\r\n"));
    }

    void setValueWithoutReadIsNotReadAgain() {
        TSettings &s = *TSettings::GetInstance();
        QVERIFY(s.SetValue(TIniSetting::isAutoShowHelp, false));
        vc::test::PutFile(keyRegPath(), "[TPrgTuning]\nAutoShowHelp=True\n"); // changed behind the store's back
        QCOMPARE(s.GetValue(TIniSetting::isAutoShowHelp), QVariant(false));
    }

    void clearValue_data() {
        QTest::addColumn<TIniSetting>("setting");
        QTest::addColumn<QVariant>("readBack");
        QTest::newRow("text with a default") << TIniSetting::isBackupDir << QVariant("");
        QTest::newRow("integer") << TIniSetting::isGbakPeriod << QVariant(7);
        QTest::newRow("dtTrueBoolean") << TIniSetting::isShowNotes << QVariant(false);
    }
    void clearValue() {
        QFETCH(TIniSetting, setting);
        QFETCH(QVariant, readBack);
        const vc::TSettingDef &def = vc::settingDef(setting);
        TSettings &s = *TSettings::GetInstance();
        QVERIFY(s.ClearValue(setting));
        QCOMPARE(vc::IniFile(keyRegPath()).readString(def.section, def.key, QStringLiteral("<missing>")), QString(""));
        QCOMPARE(s.GetValue(setting), readBack);
        TSettings::Destroy();
        QCOMPARE(TSettings::GetInstance()->GetValue(setting), readBack);
    }

    void failedWriteKeepsValue() {
        QVERIFY(QDir().mkpath(keyRegPath())); // a folder where the file should be
        TSettings &s = *TSettings::GetInstance();
        QVERIFY(!s.SetValue(TIniSetting::isWorkstationId, 4));
        QCOMPARE(s.GetValue(TIniSetting::isWorkstationId), QVariant(4));
        QVERIFY(vc::test::FileBytes(vc::logFilePath()).contains("isWorkstationId"));
    }

    // ---- instance ---------------------------------------------------------------------

    void directCreationRefused() {
        TSettings::Destroy();
        try {
            TSettings direct;
            QFAIL("direct construction must be refused");
        } catch (const vc::SingletonAccessError &e) {
            QCOMPARE(e.text(), QString::fromUtf8("Доступ до класу TSettings можливий лише через GetInstance"));
        }
        QVERIFY(!TSettings::HasInstance());
        TSettings *one = TSettings::GetInstance();
        QCOMPARE(TSettings::GetInstance(), one);
    }

    void destroyForgetsInstance() {
        vc::test::PutFile(keyRegPath(), "[TPrgTuning]\nGBAK_PERIOD_Text=10\n");
        QCOMPARE(TSettings::GetInstance()->intValue(TIniSetting::isGbakPeriod), 10);
        vc::test::PutFile(keyRegPath(), "[TPrgTuning]\nGBAK_PERIOD_Text=11\n");
        TSettings::Destroy();
        TSettings::Destroy(); // nothing left to destroy
        TSettings &fresh = *TSettings::GetInstance();
        QVERIFY(!fresh.IsAssigned(TIniSetting::isGbakPeriod));
        QCOMPARE(fresh.intValue(TIniSetting::isGbakPeriod), 11);
    }

    void workstationRangeIndex_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("1") << "1" << 0;
        QTest::newRow("negative") << "-4" << 0;
        QTest::newRow("2") << "2" << 1;
        QTest::newRow("5") << "5" << 4;
        QTest::newRow("missing: default 1") << QString() << 0;
    }
    void workstationRangeIndex() {
        QFETCH(QString, stored);
        QFETCH(int, index);
        if (!stored.isNull())
            vc::test::PutFile(keyRegPath(), "[TPrgTuning]\neWorkstationId_Text=" + stored.toUtf8() + "\n");
        QCOMPARE(vc::GetWorkstationRangeIndex(), index);
    }
};

VC_TEST_GUILESS_MAIN(TstSettings)
#include "tst_settings.moc"

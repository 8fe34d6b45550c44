// The program settings window: each page's values written to their stores and read back by a
// new window after the settings are dropped (as after a restart), the checks that stop a save,
// cancelling, the protected switches and the old-defaults upgrade.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/FileBytes.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/rules/RecordRights.h"
#include "core/settings/Settings.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/SchemaCopyTest.h"
#include "shell/forms/FormBases.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/settingsui/PrgTuning.h"
#include "shell/startup/Appearance.h"
#include "shell/settingsui/PrgTuningData.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;
using namespace vc::settingsui;

class TstSettingsWindow : public test::SchemaCopyTest {
    Q_OBJECT

    QString keyReg(const QString& key) const {
        return IniFile(KeyRegPath()).readString(QStringLiteral("TPrgTuning"), key);
    }
    void restart() { TSettings::Destroy(); }

private slots:
    void initTestCase() {
        attachSchemaCopy();
    }
    void cleanupTestCase() { m_data.reset(); }
    void init() { restart(); }

    void linesFormat_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("один рядок") << QStringLiteral("Наказ") << QStringLiteral("Наказ");
        QTest::newRow("три рядки") << QStringLiteral("КНП \"Лікарня\"\nм. Кам'янець-Подільський\nНАКАЗ")
                                   << QStringLiteral("\"КНП \"\"Лікарня\"\"\"\t\"м. Кам'янець-Подільський\"\tНАКАЗ");
    }
    void linesFormat() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QCOMPARE(EncodeLines(text), stored);
        QCOMPARE(DecodeLines(stored), text);
    }

    void percents_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::newRow("ціле") << "30" << int(PercentCheck::Ok);
        QTest::newRow("з крапкою") << "24.1" << int(PercentCheck::Ok);
        QTest::newRow("100") << "100" << int(PercentCheck::Ok);
        QTest::newRow("101") << "101" << int(PercentCheck::TooBig);
        QTest::newRow("з комою") << "12,5" << int(PercentCheck::Invalid);
        QTest::newRow("порожньо") << "" << int(PercentCheck::Invalid);
        QTest::newRow("дві крапки") << "1.2.3" << int(PercentCheck::Invalid);
    }
    void percents() {
        QFETCH(QString, text);
        QFETCH(int, result);
        QCOMPARE(int(CheckPercent(text, u'.')), result);
    }

    // The Russian interface: the catalogue built with the program translates the main menu, the
    // settings window and the stored data words; going back to Ukrainian retranslates the main
    // menu that is already built.
    void russianInterface() {
        QVERIFY(InstallInterfaceLanguage(QStringLiteral("ru")));
        {
            TFMain main;
            QStringList tops;
            for (QAction* a : main.ActionMainMenuBar1()->actions())
                tops << a->text();
            QVERIFY2(tops.contains(QStringLiteral("Справочники")), qPrintable(tops.join(u'|')));
            QVERIFY(tops.contains(QStringLiteral("Выход")));
            QCOMPARE(main.Action(QStringLiteral("N14z"))->text(), QStringLiteral("Штатное расписание"));

            TPrgTuning w;
            QCOMPARE(w.windowTitle(), QStringLiteral("Настройки программы"));
            auto* pages = w.findChild<QTabWidget*>();
            QVERIFY(pages);
            QCOMPARE(pages->tabText(0), QStringLiteral("Общие"));
            QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("bOk"))->text(), QStringLiteral("Сохранить"));

            TSettings::GetInstance()->SetValue(TIniSetting::vlLanguage, 1);
            QCOMPARE(TFLanguage::TranslateFieldText(QStringLiteral("так")), QStringLiteral("да"));
            QCOMPARE(TFLanguage::GetDataWord(QStringLiteral("мужской")), QStringLiteral("чоловіча"));
            TSettings::GetInstance()->SetValue(TIniSetting::vlLanguage, 0);

            QVERIFY(InstallInterfaceLanguage(QStringLiteral("uk")));
            QTRY_COMPARE(main.Action(QStringLiteral("N14z"))->text(), QStringLiteral("Штатний розпис"));
            tops.clear();
            for (QAction* a : main.ActionMainMenuBar1()->actions())
                tops << a->text();
            QVERIFY(tops.contains(QStringLiteral("Довідники")));
        }
    }

    // Every page's values go to their stores and come back in a new window.
    void savedValuesComeBack() {
        const QString header = QStringLiteral("КНП \"Лікарня\"\nм. Кам'янець-Подільський\nНАКАЗ");
        {
            TPrgTuning w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.Control<QComboBox>(QStringLiteral("KADR_START"))->currentIndex(), 1);
            w.Control<QComboBox>(QStringLiteral("KADR_START"))->setCurrentIndex(0);
            w.Control<QComboBox>(QStringLiteral("ZEBRA"))->setCurrentIndex(3);
            w.Control<QLineEdit>(QStringLiteral("GBAK_PERIOD"))->setText(QStringLiteral("14"));
            w.Control<TDateEdit>(QStringLiteral("DBDateEdit1"))->setDate(QDate(2026, 5, 4));
            w.Control<QLineEdit>(QStringLiteral("DBEdit10"))->setText(QStringLiteral("Кам'янець-Подільська ЦРЛ"));
            w.Control<QLineEdit>(QStringLiteral("DBEdit9"))->setText(QStringLiteral("Мар'яна Коваль"));
            w.Control<QCheckBox>(QStringLiteral("cbRegLogMaxCount"))->setChecked(true);
            w.Control<QLineEdit>(QStringLiteral("dbeRegLogMaxCount"))->setText(QStringLiteral("5000"));
            w.Control<QLineEdit>(QStringLiteral("eSeniorityBonus3"))->setText(QStringLiteral("12.5"));
            w.Control<QComboBox>(QStringLiteral("cmbRoundBonusesMethod"))->setCurrentIndex(2);
            w.findChild<QRadioButton*>(QStringLiteral("HeadContent1"))->click();
            w.findChild<QPlainTextEdit*>(QStringLiteral("HeaderMemo"))->setPlainText(header);
            w.Control<QCheckBox>(QStringLiteral("SignBox"))->setChecked(false);
            w.Control<QLineEdit>(QStringLiteral("eFormP3"))->setText(QStringLiteral("/шаблони/П-3.dot"));
            w.Control<QCheckBox>(QStringLiteral("REG_RODYNA"))->setChecked(false);
            w.findChild<QPushButton*>(QStringLiteral("bOk"))->click();
            QVERIFY(w.IsSaved());
        }
        QCOMPARE(keyReg(QStringLiteral("KADR_START_ItemIndex")), QStringLiteral("0"));
        QCOMPARE(keyReg(QStringLiteral("eSeniorityBonus3_Text")), QStringLiteral("12.5"));
        QCOMPARE(keyReg(QStringLiteral("REG_RODYNA_Checked")), QStringLiteral("False"));
        QCOMPARE(IniFile(LayoutIniPath()).readString(QStringLiteral("Nakaz"), QStringLiteral("HeadText")),
                 EncodeLines(header));
        QCOMPARE(IniFile(ProgramIniPath()).readString(QStringLiteral("UserTemplates"), QStringLiteral("FormP3")),
                 QStringLiteral("/шаблони/П-3.dot"));
        const DatabaseTuning db = ReadDatabaseTuning(m_data->pFIBDatabase());
        QCOMPARE(db.systemDate, QDate(2026, 5, 4));
        QCOMPARE(db.organization, QStringLiteral("Кам'янець-Подільська ЦРЛ"));
        QVERIFY(db.regLog);
        QCOMPARE(db.regLogMaxCount.toInt(), 5000);

        restart();
        TSettings* s = TSettings::GetInstance();
        QVERIFY(s->boolValue(TIniSetting::isRegKadrStartup));
        QCOMPARE(s->intValue(TIniSetting::isGridColor), 3);
        QCOMPARE(s->intValue(TIniSetting::isGbakPeriod), 14);
        QCOMPARE(s->doubleValue(TIniSetting::vlSeniorityBonus3), 12.5);
        QVERIFY(!s->boolValue(TIniSetting::isShowTab_REG_RODYNA));

        TPrgTuning w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.Control<QComboBox>(QStringLiteral("KADR_START"))->currentIndex(), 0);
        QCOMPARE(w.Control<QComboBox>(QStringLiteral("cmbRoundBonusesMethod"))->currentIndex(), 2);
        QCOMPARE(w.Control<QLineEdit>(QStringLiteral("DBEdit9"))->text(), QStringLiteral("Мар'яна Коваль"));
        QCOMPARE(w.Control<TDateEdit>(QStringLiteral("DBDateEdit1"))->date(), QDate(2026, 5, 4));
        QCOMPARE(w.findChild<QPlainTextEdit*>(QStringLiteral("HeaderMemo"))->toPlainText(), header);
        QVERIFY(!w.Control<QCheckBox>(QStringLiteral("SignBox"))->isChecked());
        QCOMPARE(w.Control<QLineEdit>(QStringLiteral("eFormP3"))->text(), QStringLiteral("/шаблони/П-3.dot"));
        w.reject();
    }

    // A window that was never shown (the database upgrade) keeps the stored values when saving.
    void unshownSaveKeepsStoredValues() {
        QCOMPARE(keyReg(QStringLiteral("KADR_START_ItemIndex")), QStringLiteral("0"));
        TPrgTuning w;
        QVERIFY(w.SaveSettings());
        QCOMPARE(keyReg(QStringLiteral("KADR_START_ItemIndex")), QStringLiteral("0"));
        QCOMPARE(keyReg(QStringLiteral("eSeniorityBonus3_Text")), QStringLiteral("12.5"));
    }

    // The tariff defaults set differing coefficients; saving writes them, cancelling does not.
    void tariffCoefficients() {
        auto koef = [this](int grade) {
            db::Database& database = m_data->pFIBDatabase();
            db::Transaction tr(database);
            db::Query q(database, tr);
            q.setSql(QStringLiteral("select koef from dic_tarif where dic_tarif_id = :g"));
            q.setParam(QStringLiteral("g"), grade);
            return q.scalar().toDouble();
        };
        {
            db::Database& database = m_data->pFIBDatabase();
            db::Transaction tr(database);
            db::Query q(database, tr);
            q.setSql(QStringLiteral("update dic_tarif set koef = 9.99 where dic_tarif_id = 3"));
            q.execute();
            tr.commit();
        }
        {
            TPrgTuning w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.Pages()->setCurrentIndex(TPrgTuning::PagePayment);
            QVERIFY(w.Tariffs());
            w.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
            QTest::keyClick(&w, Qt::Key_Escape);
        }
        QCOMPARE(koef(3), 9.99);
        {
            TPrgTuning w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
            w.findChild<QPushButton*>(QStringLiteral("bOk"))->click();
            QVERIFY(w.IsSaved());
        }
        QCOMPARE(koef(3), 1.18);
        QCOMPARE(koef(25), 4.51);
    }

    void refusedPercentStopsSave_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("101") << "eCategoryBonus1" << "101" << QStringLiteral("Занадто велике значення, більше 100%");
        QTest::newRow("кома") << "eCategoryBonus1" << "12,5" << QStringLiteral("Невірне значення");
        QTest::newRow("водії 101") << "eDriverBonus20" << "101" << QStringLiteral("Занадто велике значення, більше 100%");
        QTest::newRow("мін. оклад") << "eMinDoctorSalary" << "20 000" << QStringLiteral("Невірне значення");
    }
    void refusedPercentStopsSave() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QByteArray before = test::FileBytes(KeyRegPath());
        test::MessageRecorder messages;
        TPrgTuning w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Control<QComboBox>(QStringLiteral("MISTO_SELO"))->setCurrentIndex(1);
        QLineEdit* edit = w.Control<QLineEdit>(field);
        edit->setValidator(nullptr); // typed text is filtered; a stored one is not
        edit->setText(text);
        QVERIFY(!w.SaveSettings());
        QCOMPARE(messages.lastText(), message);
        QCOMPARE(w.Pages()->currentIndex(), int(TPrgTuning::PagePayment));
        QCOMPARE(test::FileBytes(KeyRegPath()), before);
        w.reject();
    }

    void escapeLeavesFilesUnchanged() {
        const QByteArray before = test::FileBytes(KeyRegPath());
        TPrgTuning w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Control<QComboBox>(QStringLiteral("PrintGrouping"))->setCurrentIndex(1);
        w.Control<QLineEdit>(QStringLiteral("eDriverBonus3"))->setText(QStringLiteral("77"));
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(test::FileBytes(KeyRegPath()), before);
    }

    // For a user other than the administrator the switch needs the access code: cancelled or
    // wrong leaves it off; the code is a setting with the program's old value as default.
    void protectedSwitch() {
        QStringList answers;
        bool cancel = false;
        TPrgTuning::CodeAsker previous = TPrgTuning::SetCodeAsker([&](QString* code) {
            *code = answers.isEmpty() ? QString() : answers.takeFirst();
            return !cancel;
        });
        AllowSystemCodes = false;
        SetTuningAdministratorCheck([] { return false; });
        {
            TPrgTuning w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCheckBox* box = w.Control<QCheckBox>(QStringLiteral("Kod10000"));
            cancel = true;
            box->click();
            QVERIFY(!box->isChecked());
            cancel = false;
            answers << QStringLiteral("1111");
            box->click();
            QVERIFY(!box->isChecked());
            answers << QStringLiteral("7958");
            box->click();
            QVERIFY(box->isChecked());
            w.reject(); // not saved: back to the state at show
        }
        QVERIFY(!AllowSystemCodes);
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::vlSystemCodesAccess, QStringLiteral("2468")));
        {
            TPrgTuning w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCheckBox* box = w.Control<QCheckBox>(QStringLiteral("Kod10000"));
            answers << QStringLiteral("7958");
            box->click();
            QVERIFY(!box->isChecked());
            answers << QStringLiteral("2468");
            box->click();
            QVERIFY(box->isChecked());
            w.findChild<QPushButton*>(QStringLiteral("bOk"))->click();
        }
        QVERIFY(AllowSystemCodes);
        AllowSystemCodes = false;
        // The administrator switches it on without a code.
        SetTuningAdministratorCheck([] { return true; });
        {
            TPrgTuning w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCheckBox* box = w.Control<QCheckBox>(QStringLiteral("CBOblCode"));
            cancel = true;
            box->click();
            QVERIFY(box->isChecked());
            w.reject();
        }
        SetTuningAdministratorCheck({});
        TPrgTuning::SetCodeAsker(previous);
    }

    // The MASTER export: on with the code, off without one, each stored at once.
    void masterExportSwitch() {
        TPrgTuning::CodeAsker previous = TPrgTuning::SetCodeAsker([](QString* code) {
            *code = QStringLiteral("6859");
            return true;
        });
        SetTuningAdministratorCheck([] { return false; });
        TPrgTuning w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCheckBox* box = w.Control<QCheckBox>(QStringLiteral("cbMaster"));
        box->click();
        QVERIFY(box->isChecked());
        QCOMPARE(keyReg(QStringLiteral("MasterExport")), QStringLiteral("1"));
        box->click();
        QCOMPARE(keyReg(QStringLiteral("MasterExport")), QStringLiteral("0"));
        w.reject();
        SetTuningAdministratorCheck({});
        TPrgTuning::SetCodeAsker(previous);
    }

    void encryptionWithoutActivator() {
        TPrgTuning w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCheckBox* box = w.Control<QCheckBox>(QStringLiteral("cbEncodeDatabase"));
        QVERIFY(!box->isEnabled());
        QVERIFY(!box->isChecked());
        QCOMPARE(box->text(), QStringLiteral("Шифрування бази (доступно лише при локальному підключенні)"));
        QVERIFY(box->toolTip().contains(QStringLiteral("недоступне")));
        w.reject();
    }

    void clearDefaultValues_data() {
        QTest::addColumn<QString>("bonus2");
        QTest::addColumn<QString>("expected");
        QTest::newRow("старі значення") << "10" << "24.1";
        QTest::newRow("змінене значення") << "15" << "15";
    }
    void clearDefaultValues() {
        QFETCH(QString, bonus2);
        QFETCH(QString, expected);
        IniFile ini(KeyRegPath());
        const QString s = QStringLiteral("TPrgTuning");
        ini.writeString(s, QStringLiteral("eCategoryBonus2_Text"), bonus2);
        ini.writeString(s, QStringLiteral("eCategoryBonus1_Text"), QStringLiteral("20"));
        ini.deleteKey(s, QStringLiteral("eCategoryBonusH_Text")); // missing reads as the old default
        TPrgTuning::ClearDefaultValues();
        QCOMPARE(keyReg(QStringLiteral("eCategoryBonus2_Text")), expected);
        QCOMPARE(keyReg(QStringLiteral("eCategoryBonus1_Text")), expected == QLatin1String("15") ? QStringLiteral("20") : QStringLiteral("31.9"));
    }
};

VC_TEST_MAIN(TstSettingsWindow)
#include "tst_settingswindow.moc"

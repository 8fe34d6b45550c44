// The institution editor: every check refuses bad input with its message and focuses the field;
// a valid institution is stored with every field.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Query.h"
#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterState.h"
#include "institutions/dictionaries/Settlements.h"
#include "institutions/dictionaries/TerritoryLists.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/UstanData.h"
#include "institutions/ustan/UstanEditor.h"
#include "institutions/ustan/UstanRecords.h"
#include "shell/framework/TableListForm.h"

#include <QApplication>
#include <memory>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace vc;
using namespace vc::ustan;

namespace {
struct Message {
    QString text;
    TMsgDlgType kind;
};
} // namespace

class TstUstanEditor : public QObject {
    Q_OBJECT
    test::UstanFixture f;
    std::unique_ptr<TVellData> m_data;
    QList<Message> m_messages;
    int m_answer = mrNo;
    std::unique_ptr<db::DataSet> m_ds;

    void openOn(const TInstitutionKey& k) { QVERIFY(f.openForEdit(m_ds, k)); }
    static void setText(QWidget* w, const QString& text) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(text);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setPlainText(text);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setCurrentIndex(c->findText(text));
    }
    static void setData(QWidget* w, int id) {
        auto* c = qobject_cast<QComboBox*>(w);
        c->setCurrentIndex(c->findData(id));
    }

private slots:
    void initTestCase() {
        f.create();
        // the dictionary windows read through the data module's connection, as in the program
        m_data = f.dataModule();
        // Every check but the one under test passes for 3/1/2/10 after this.
        f.placeHospital();
        SetMessageHandler([this](const MessageRequest& r) {
            m_messages.push_back({r.text, r.kind});
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? m_answer : mrOk;
        });
    }
    void init() {
        m_messages.clear();
        m_answer = mrNo;
    }
    void cleanupTestCase() { SetMessageHandler({}); }

    void checkRefusesAndFocuses_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("question");
        QTest::newRow("edrpou 7 digits") << "KOD_EDRPOU" << "1234567" << "Поле \"Код ЄДРПОУ\" повинно мати 8 цифр!"
                                         << "KOD_EDRPOU" << false;
        QTest::newRow("edrpou zeros") << "KOD_EDRPOU" << "00000000" << "Поле \"Код ЄДРПОУ\" не може бути 00000000."
                                      << "KOD_EDRPOU" << false;
        QTest::newRow("edrpou duplicate, No")
            << "KOD_EDRPOU" << "11111111" << "Поле \"Код ЄДРПОУ\" повинно мати унікальне значення!\r\nПродовжити?"
            << "KOD_EDRPOU" << true;
        QTest::newRow("number empty") << "NOM_USTAN" << "" << "Вкажіть номер закладу" << "NOM_USTAN" << false;
        QTest::newRow("sign -") << "PRIZNAK" << "-" << "Поле \"Ознака\" не може бути \"-\"" << "PRIZNAK" << false;
        QTest::newRow("full name -") << "POVNA_NAZVA" << " - " << "Вкажіть повну назву закладу" << "POVNA_NAZVA" << false;
        QTest::newRow("short name empty") << "NAZVA" << "" << "Вкажіть скорочену назву закладу" << "NAZVA" << false;
        QTest::newRow("full type empty") << "DIC_TIP_ZAKLADU_ID" << "" << "Вкажіть тип закладу (повний)"
                                         << "DIC_TIP_ZAKLADU_ID" << false;
        QTest::newRow("short type empty") << "DIC_TIP_USTAN_ID" << "" << "Вкажіть тип закладу (скорочений)"
                                          << "DIC_TIP_USTAN_ID" << false;
        QTest::newRow("bad e-mail") << "E_MAIL" << "не адреса" << "Невірне значення, спробуйте ще раз" << "E_MAIL" << false;
        QTest::newRow("head's post, No") << "DIC_NACH_ID" << ""
                                         << "Не заповнено поле \"Посада керівника\"\r\nПродовжити?" << "DIC_NACH_ID" << true;
        QTest::newRow("region empty") << "DIC_OBLAST_ID" << "" << "Вкажіть область" << "DIC_OBLAST_ID" << false;
    }
    void checkRefusesAndFocuses() {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        QFETCH(bool, question);
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        setText(w.ControlOf(column), value);
        QVERIFY(!w.Save());
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].text, message);
        QCOMPARE(m_messages[0].kind, question ? TMsgDlgType::mtConfirmation : TMsgDlgType::mtError);
        QCOMPARE(QApplication::focusWidget(), w.ControlOf(focused));
        QVERIFY(!w.WasSaved());
        w.reject();
        QCOMPARE(f.scalar("select kod_edrpou from reg_ustan where territoriy = 2 and nom_ustan = 10").toString(),
                 QStringLiteral("01234567"));
    }

    // The three extra phones stand under their heading "Додаткові телефони", right after the
    // institution's category, with no other row between.
    void extraPhonesUnderTheirHeading() {
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        auto* heading = w.findChild<QLabel*>(QStringLiteral("lMorePhones"));
        QVERIFY(heading);
        QCOMPARE(heading->text(), QStringLiteral("Додаткові телефони"));
        int headingRow = -1, phoneRow = -1;
        QFormLayout::ItemRole role;
        for (QFormLayout* form : w.findChildren<QFormLayout*>()) {
            form->getWidgetPosition(heading, &headingRow, &role);
            if (headingRow < 0)
                continue;
            for (int r = headingRow + 1; r < form->rowCount() && phoneRow < 0; ++r)
                if (QLayoutItem* field = form->itemAt(r, QFormLayout::FieldRole))
                    if (field->widget() == w.ControlOf("REGISTRYPHONE") ||
                        (field->layout() && field->layout()->indexOf(w.ControlOf("REGISTRYPHONE")) >= 0))
                        phoneRow = r;
            break;
        }
        QVERIFY(headingRow >= 0);
        QCOMPARE(phoneRow, headingRow + 1);
        w.reject();
    }

    void regionChangeClearsGroupTerritoryNumber() {
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        auto* region = qobject_cast<QComboBox*>(w.ControlOf("DIC_OBLAST_ID"));
        region->setCurrentIndex(region->findData(1));
        emit region->activated(region->currentIndex());
        QVERIFY(m_ds->isNull("gruppa"));
        QVERIFY(m_ds->isNull("nom_ustan"));
        QVERIFY(!w.Save());
        QCOMPARE(m_messages.value(0).text, QStringLiteral("Вкажіть групу та територію"));
        w.reject();
    }

    void groupPickerAndValidInstitutionStoredWithEveryField() {
        // A new institution through the group/territory and settlement pickers, each list
        // answered as the user does: the row, then "Вибрати".
        f.exec("update or insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (3, 4, 'Села') "
               "matching (dic_oblast_id, dic_gruppa_id)");
        f.exec("update or insert into dic_territoriy (dic_oblast_id, dic_gruppa_id, dic_territoriy_id, nazva) "
               "values (3, 4, 9, 'Мар''янівка') matching (dic_oblast_id, dic_gruppa_id, dic_territoriy_id)");
        test::OnShown<QDialog>([](QDialog* d) {
            if (auto* groups = qobject_cast<TFormDic_Gruppa*>(d)) {
                QVERIFY(groups->d_s().locate(QStringList{QStringLiteral("DIC_GRUPPA_ID")}, QVariantList{4}));
                groups->SelectRecord();
            } else if (auto* settlements = qobject_cast<TFormDic_Nas_Punkt*>(d)) {
                QVERIFY(settlements->d_s().locate(QStringList{QStringLiteral("OBL_ID"), QStringLiteral("RAY_ID"),
                                                              QStringLiteral("DIC_NAS_PUNKT_ID")},
                                                  QVariantList{3, 1, 1}));
                settlements->SelectRowNode();
                settlements->SelectRecord();
            } else if (auto* list = qobject_cast<TTableListForm*>(d);
                       list && list->Def().name == QLatin1String("TFormDic_Territoriy")) {
                QVERIFY(list->d_s().locate(QStringList{QStringLiteral("DIC_TERRITORIY_ID")}, QVariantList{9}));
                list->SelectRecord();
            }
        });
        openOn({3, 1, 2, 10});
        m_ds->cancel();
        m_ds->append();
        TFormReg_UstanEd w(*m_ds);
        w.show();
        setData(w.ControlOf("DIC_OBLAST_ID"), 3);
        w.PickGroupTerritory();
        QCOMPARE(qobject_cast<QLineEdit*>(w.ControlOf("NAZVA_TER"))->text(), QStringLiteral("Мар'янівка"));
        w.PickSettlement(false);
        const QMap<QString, QString> texts{
            {"NOM_USTAN", "77"}, {"POVNA_NAZVA", "Центр первинної допомоги Мар'янівки"}, {"NAZVA", "ЦПМСД"},
            {"PUBLIC_NAME", "ЦПМСД Мар'янівка"}, {"KOD_EDRPOU", "87654321"}, {"PRIZNAK", "село"},
            {"ZIP_CODE", "32300"}, {"ADRES", "Шевченка"}, {"BUILDING", "5"}, {"APARTMENT", "1"},
            {"NAM_GL_VRACH", "Кам'янська Ольга"}, {"TEL_GL_VRACH", "0381234567"}, {"MAIL_GL_VRACH", "olga@likar.ua"},
            {"NAM_SEKR", "Іваненко"}, {"E_MAIL", "info@likar.ua"}, {"WEBSITE", "likar.ua"}, {"TEL_SEKR", "111"},
            {"FAX_SEKR", "222"}, {"NAM_NACH_KADR", "Петренко"}, {"TEL_NACH_KADR", "333"},
            {"OWNERSHIP_PATTERNS", "Комунальна"}, {"MED_LEVEL", "Первинний"}, {"SES_KATEG", "ІІ"},
            {"REGISTRYPHONE", "444"}, {"HELPPHONE", "555"}, {"DUTYPHONE", "666"}};
        for (auto it = texts.begin(); it != texts.end(); ++it)
            setText(w.ControlOf(it.key()), it.value());
        for (const char* c : {"DIC_TIP_ZAKLADU_ID", "DIC_TIP_USTAN_ID", "DIC_NACH_ID", "DIC_SUBORDINATE_ID",
                              "DIC_TIP_STREET_ID"})
            qobject_cast<QComboBox*>(w.ControlOf(c))->setCurrentIndex(2);
        QVERIFY2(w.Save(), qPrintable(m_messages.value(0).text));
        QVERIFY(w.WasSaved());
        // The third page: stored on leaving the page as well.
        w.Pages()->setCurrentIndex(2);
        QCOMPARE(w.Pages()->currentIndex(), 2);
        const QMap<QString, QString> extra{{"ORGAN", "міської"}, {"NDI", "ні"}, {"LPZ", "так"}, {"RURALDISTRICT", "так"},
                                           {"F20", "так"}, {"STAVKA", "12.5"}, {"STAVKA_MED6", "1.25"},
                                           {"ADDRESS_EQUALS", "так"}, {"KVEDS", "86.10; 86.21"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            setText(w.ControlOf(it.key()), it.value());
        setData(w.ControlOf("LEGAL_FORM"), f.scalar("select min(dic_legal_form_id) from dic_legal_form").toInt());
        QVERIFY2(w.Save(), qPrintable(m_messages.value(0).text));
        w.reject();
        QCOMPARE(w.result(), int(QDialog::Accepted)); // saved during the showing

        db::Query q(*f.db, *f.tr);
        q.prepare("select * from reg_ustan where dic_oblast_id = 3 and gruppa = 4 and territoriy = 9 and nom_ustan = 77");
        f.tr->startIfNeeded();
        q.execute();
        QVERIFY(q.next());
        for (auto it = texts.begin(); it != texts.end(); ++it)
            QCOMPARE(q.asString(it.key()), it.value());
        QCOMPARE(q.asString("NAZVA_TER"), QStringLiteral("Мар'янівка"));
        QCOMPARE(q.asString("NAZVA_OBL"), QStringLiteral("Луганська"));
        QCOMPARE(q.asInt("DIC_NAS_PUNKT_ID"), 1);
        QCOMPARE(q.asInt("RURALDISTRICT"), 1);
        QCOMPARE(q.asInt("ADDRESS_EQUALS"), 1);
        QCOMPARE(q.asString("ORGAN"), QStringLiteral("міської"));
        QCOMPARE(q.asString("KVEDS"), QStringLiteral("86.10; 86.21"));
        QCOMPARE(q.asDouble("STAVKA"), 12.5);
        QCOMPARE(q.asDouble("STAVKA_MED6"), 1.25);
        QVERIFY(!q.isNull("LEGAL_FORM"));
        for (const char* c : {"DIC_TIP_ZAKLADU_ID", "DIC_TIP_USTAN_ID", "DIC_NACH_ID", "DIC_SUBORDINATE_ID",
                              "DIC_TIP_STREET_ID", "NAZVA_TIP_ZAKLADU", "NAZVA_TIP_USTAN"})
            QVERIFY2(!q.isNull(c), c);
        // The real address follows the registered one.
        QCOMPARE(q.asString("REAL_STREET_NAME"), QStringLiteral("Шевченка"));
        QCOMPARE(q.asString("REAL_ZIP_CODE"), QStringLiteral("32300"));
        QCOMPARE(q.asInt("REAL_DIC_NAS_PUNKT_ID"), 1);
        q.close();
        test::OnShown<QDialog>({});
    }

    void pageChangeStoresAndEmbedsLists() {
        f.exec("update reg_ustan set priznak = 'місто', dic_tip_zakladu_id = 1, dic_tip_ustan_id = 1, dic_nach_id = 1, "
               "dic_oblast_nas_id = 3, dic_rayon_ustan_id = 1, dic_nas_punkt_id = 1 where territoriy = 2 and nom_ustan = 11");
        openOn({3, 1, 2, 11});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        setText(w.ControlOf("NAZVA"), "Поліклініка №2");
        w.Pages()->setCurrentIndex(3); // "Ліцензії": stores the row first
        QCOMPARE(w.Pages()->currentIndex(), 3);
        QCOMPARE(f.scalar("select nazva from reg_ustan where territoriy = 2 and nom_ustan = 11").toString(),
                 QStringLiteral("Поліклініка №2"));
        auto* licences = w.Pages()->widget(3)->findChild<TUstanRecordList*>();
        QVERIFY(licences);
        QCOMPARE(licences->objectName(), QStringLiteral("TFormReg_Ustan_License"));
        w.Pages()->setCurrentIndex(1);
        auto* certificates = w.Pages()->widget(1)->findChild<TUstanRecordList*>();
        QVERIFY(certificates);
        QCOMPARE(certificates->objectName(), QStringLiteral("TFormReg_Ustan_Sert"));
        // Showing the page again makes the list anew.
        w.Pages()->setCurrentIndex(3);
        QCOMPARE(w.Pages()->widget(3)->findChildren<TUstanRecordList*>().size(), 1);
        w.reject();
        QCOMPARE(w.result(), int(QDialog::Accepted)); // stored during the showing
    }

    // An institution whose list columns hold values the lists spell otherwise (another letter
    // case, a trailing blank): opened and saved on every data page
    // without a change, every column stays as stored.
    void listValuesSpelledOtherwiseKept() {
        f.exec("update reg_ustan set priznak = 'МІСТО', ownership_patterns = 'комунальна', med_level = 'первинний', "
               "ses_kateg = 'іі', organ = 'Міської', ndi = 'Так', lpz = 'НІ', f20 = 'так ', dic_tip_zakladu_id = 1, "
               "dic_tip_ustan_id = 1, dic_nach_id = 1, dic_oblast_nas_id = 3, "
               "dic_rayon_ustan_id = 1, dic_nas_punkt_id = 1, stavka = 12.50, adres = ' Соборна ', address_equals = 0 "
               "where territoriy = 5 and nom_ustan = 10");
        auto columns = [this] {
            db::Query q(*f.db, *f.tr);
            q.prepare("select * from reg_ustan where dic_oblast_id = 3 and gruppa = 1 and territoriy = 5 and nom_ustan = 10");
            f.tr->startIfNeeded();
            q.execute();
            QMap<QString, QVariant> out;
            if (q.next())
                for (int i = 0; i < q.fieldCount(); ++i)
                    out.insert(q.field(i).name, q.value(i));
            q.close();
            f.tr->commit();
            return out;
        };
        const QMap<QString, QVariant> before = columns();
        QVERIFY(!before.isEmpty());
        openOn({3, 1, 5, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        QCOMPARE(qobject_cast<QComboBox*>(w.ControlOf("OWNERSHIP_PATTERNS"))->currentText(), QStringLiteral("комунальна"));
        QCOMPARE(qobject_cast<QComboBox*>(w.ControlOf("PRIZNAK"))->currentText(), QStringLiteral("МІСТО"));
        // A coded list shows the dictionary's name of the stored code.
        auto* fullType = qobject_cast<QComboBox*>(w.ControlOf("DIC_TIP_ZAKLADU_ID"));
        QCOMPARE(fullType->currentData().toInt(), 1);
        QVERIFY(!fullType->currentText().isEmpty() && fullType->currentText() != QStringLiteral("1"));
        QCOMPARE(qobject_cast<QComboBox*>(w.ControlOf("ADDRESS_EQUALS"))->currentText(), QStringLiteral("ні"));
        QVERIFY2(w.Save(), qPrintable(m_messages.value(0).text));
        w.Pages()->setCurrentIndex(2);
        QCOMPARE(w.Pages()->currentIndex(), 2);
        QVERIFY2(w.Save(), qPrintable(m_messages.value(0).text));
        w.reject();
        const QMap<QString, QVariant> after = columns();
        QStringList changed;
        for (auto it = before.begin(); it != before.end(); ++it)
            if (after.value(it.key()) != it.value())
                changed << it.key() + ": [" + it.value().toString() + "] -> [" + after.value(it.key()).toString() + "]";
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join("; ")));
    }

    // A refused check leaves every field as the user left it; the correction saves everything
    // typed, and the editor, which stays open after a save, stores a later change as well.
    void refusedCheckKeepsTypedThenSaves() {
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* name = qobject_cast<QLineEdit*>(w.ControlOf("NAZVA"));
        auto* code = qobject_cast<QLineEdit*>(w.ControlOf("KOD_EDRPOU"));
        name->setText(QStringLiteral("Лікарня Мар'яни"));
        setText(w.ControlOf("ORGAN"), QStringLiteral("обласної"));
        code->setText(QStringLiteral("1234567"));
        QVERIFY(!w.Save());
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(name->text(), QStringLiteral("Лікарня Мар'яни"));
        QCOMPARE(code->text(), QStringLiteral("1234567"));
        QCOMPARE(qobject_cast<QComboBox*>(w.ControlOf("ORGAN"))->currentText(), QStringLiteral("обласної"));
        code->setText(QStringLiteral("12345678"));
        QVERIFY2(w.Save(), qPrintable(m_messages.value(1).text));
        const QString where = QStringLiteral(" from reg_ustan where territoriy = 2 and nom_ustan = 10");
        QCOMPARE(f.scalar("select nazva" + where).toString(), QStringLiteral("Лікарня Мар'яни"));
        QCOMPARE(f.scalar("select kod_edrpou" + where).toString(), QStringLiteral("12345678"));
        QCOMPARE(f.scalar("select organ" + where).toString(), QStringLiteral("обласної"));
        // Still open after the save: the next change is written by the next save.
        name->setText(QStringLiteral("Лікарня Кам'янська"));
        QVERIFY2(w.Save(), qPrintable(m_messages.value(1).text));
        QCOMPARE(f.scalar("select nazva" + where).toString(), QStringLiteral("Лікарня Кам'янська"));
        QCOMPARE(f.scalar("select kod_edrpou" + where).toString(), QStringLiteral("12345678"));
        w.reject();
        f.exec("update reg_ustan set nazva = 'Міська лікарня №1', kod_edrpou = '01234567', organ = null "
               "where territoriy = 2 and nom_ustan = 10");
    }

    // A value its column cannot hold is refused when typed and stays in view while the window
    // changes other fields, until the user corrects it.
    void refusedValueStaysInView() {
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* name = qobject_cast<QLineEdit*>(w.ControlOf("NAZVA"));
        const QString typed = QStringLiteral("Лікарня Łódź");
        name->setText(typed);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].text.contains(QStringLiteral("«Ł»")), qPrintable(m_messages[0].text));
        QCOMPARE(QApplication::focusWidget(), name);
        w.ResetMedLevel(); // the window sets another field of the row
        QCOMPARE(name->text(), typed);
        QVERIFY(!w.Save());
        QCOMPARE(name->text(), typed);
        name->setText(QStringLiteral("Лікарня Лодзь"));
        QVERIFY(w.Save());
        QCOMPARE(f.scalar("select nazva from reg_ustan where territoriy = 2 and nom_ustan = 10").toString(),
                 QStringLiteral("Лікарня Лодзь"));
        w.reject();
        f.exec("update reg_ustan set nazva = 'Міська лікарня №1' where territoriy = 2 and nom_ustan = 10");
    }

    // A question asked while leaving a page does not leave the window half-switched: the page
    // asked for is shown with its buttons, or the page left stays.
    void pageChangeQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("page");
        QTest::newRow("yes: goes on") << int(mrYes) << 2;
        QTest::newRow("no: stays") << int(mrNo) << 0;
    }
    void pageChangeQuestion() {
        QFETCH(int, answer);
        QFETCH(int, page);
        f.exec("update reg_ustan set dic_nach_id = null where territoriy = 2 and nom_ustan = 10");
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        m_answer = answer;
        w.Pages()->setCurrentIndex(2);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages[0].text.contains(QStringLiteral("Посада керівника")));
        QCOMPARE(w.Pages()->currentIndex(), page);
        QVERIFY(w.findChild<QPushButton*>(QStringLiteral("bOk"))->isVisible());
        w.reject();
        f.exec("update reg_ustan set dic_nach_id = 1 where territoriy = 2 and nom_ustan = 10");
    }

    // The SES category can be chosen only for an institution whose full type is a sanitary one.
    void sesCategoryFollowsFullType_data() {
        QTest::addColumn<int>("fullType");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("sanitary type") << 225 << true;
        QTest::newRow("clinic type") << 1 << false;
    }
    void sesCategoryFollowsFullType() {
        QFETCH(int, fullType);
        QFETCH(bool, enabled);
        f.exec("update reg_ustan set dic_tip_zakladu_id = :t where territoriy = 2 and nom_ustan = 10",
               {{"t", fullType}});
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        w.Pages()->setCurrentIndex(2);
        QCOMPARE(w.Pages()->currentIndex(), 2);
        QCOMPARE(w.ControlOf("SES_KATEG")->isEnabled(), enabled);
        w.reject();
        f.exec("update reg_ustan set dic_tip_zakladu_id = 1 where territoriy = 2 and nom_ustan = 10");
    }

    void kvedsRefusedOnExtraPage() {
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Pages()->setCurrentIndex(2);
        QCOMPARE(w.Pages()->currentIndex(), 2);
        m_messages.clear();
        setText(w.ControlOf("KVEDS"), "86.10, 86.21");
        QVERIFY(!w.Save());
        QVERIFY(m_messages.value(0).text.startsWith("Класи видів економічної діяльності"));
        QCOMPARE(QApplication::focusWidget(), w.ControlOf("KVEDS"));
        // Leaving the page is refused too.
        w.Pages()->setCurrentIndex(0);
        QCOMPARE(w.Pages()->currentIndex(), 2);
        w.reject();
    }
};

VC_TEST_MAIN(TstUstanEditor)
#include "tst_ustan_editor.moc"

// The staff-row editor over a small schema database: every check before storing refuses with its
// message and puts the focus on its field, with nothing written; a valid new row is stored and
// read back column by column, and a change of it (a name with an apostrophe) too; renumbering a
// subdivision from a row on; removing a row with its change-statement lines, payment rows and
// dismissed posts in one transaction, and nothing removed when the database refuses half-way.

#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/rules/StaffTypeRules.h"
#include "core/tests/support/RulesFixture.h"
#include "staff/StaffRowSave.h"
#include "staff/StaffSql.h"
#include "staff/ui/FormReSorting.h"
#include "staff/ui/FormReg_ShtatEd.h"
#include "staff/ui/FormReg_Shtat_Opl.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "shell/forms/FormStorage.h"
#include "staff/ui/StaffRowEditing.h"
#include "staff/tests/StaffTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace vc;
using namespace vc::staff;

namespace {

const QString kInst = QStringLiteral("dic_oblast_id = 3 and gruppa = 1 and territoriy = 2 and nom_ustan = 10");

QVariant money(const char* text) { return QVariant::fromValue(db::Decimal::fromString(QLatin1String(text))); }

// A new therapist's row in subdivision 1 that passes every check.
TStaffRowRecord validRow()
{
    TStaffRowRecord row = NewStaffRowRecord(kTestHospital, 1);
    row.set(QStringLiteral("K4_PROF"), 1118);
    row.set(QStringLiteral("NAZVA"), QStringLiteral("лікар-терапевт дільничний"));
    row.set(QStringLiteral("DIC_MED_PRAC_ID"), 1);
    row.set(QStringLiteral("DIC_TIP_PRAC_ID"), 20);
    row.set(QStringLiteral("DIC_SPEC_ID"), 114);
    row.set(QStringLiteral("K4_PROF_Z"), 1118);
    row.set(QStringLiteral("DIC_SPEC_ID_Z"), 114);
    row.set(QStringLiteral("IS_PERCENT_CHIEF_SALAR1"), int(scManual));
    row.set(QStringLiteral("OKLAD_SHTAT"), money("9000.00"));
    row.set(QStringLiteral("OKLAD_SHTAT_2"), money("9100.00"));
    row.set(QStringLiteral("OKLAD_SHTAT_1"), money("9200.00"));
    row.set(QStringLiteral("OKLAD_SHTAT_V"), money("9300.00"));
    return row;
}

} // namespace

class TstStaffRowEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;
    QString m_refuse;    // a question whose text has this is answered No
    QStringList m_errors;
    QStringList m_questions;

    int count(const QString& table, const QString& where = QString())
    {
        return m_f->value(QStringLiteral("select count(*) from ") + table + QStringLiteral(" where ") + kInst +
                          (where.isEmpty() ? QString() : QStringLiteral(" and ") + where))
            .toInt();
    }
    void exec(const QString& sql) { m_f->exec(sql); }

private slots:
    void initTestCase()
    {
        m_f = std::make_unique<test::RulesFixture>();
        SetMessageHandler([this](const MessageRequest& r) {
            if (r.kind == TMsgDlgType::mtError)
                m_errors << r.text;
            const bool question = r.buttons.contains(TMsgDlgBtn::mbNo);
            if (question)
                m_questions << r.text;
            return question && !m_refuse.isEmpty() && r.text.contains(m_refuse) ? int(mrNo) : int(mrYes);
        });
        exec(QStringLiteral("update prg_tuning set syst_date = '2026-06-01'"));
        TSettings::GetInstance()->SetValue(TIniSetting::vl4OthersVacanciesCalculatingMethod, 0);
        m_f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 10, "
                   "'Лікарня')",
                   "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, bud_hoz) "
                   "values (3, 1, 2, 10, 1, 'Терапевтичне відділення', '0')",
                   "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, bud_hoz) "
                   "values (3, 1, 2, 10, 2, 'Відділення ім. Кам''янця', '1')",
                   "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, bud_hoz) "
                   "values (3, 1, 2, 10, 3, 'Господарча частина', '0')",
                   "insert into dic_spec (dic_spec_id, nazva, dic_med_prac_id) values (480, 'стара спеціальність', null)",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "prioritet, nazva, k4_prof, dic_med_prac_id, dic_spec_id, shtat_bud_hoz, stavka, stavka_zan, "
                   "stavka_svob) values (3, 1, 2, 10, 1, 1, 1, 'лікар-терапевт', 1118, 1, 114, 'бюджет', 1, 0, 1)",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "prioritet, nazva, k4_prof, dic_med_prac_id, dic_spec_id, shtat_bud_hoz, stavka, stavka_zan, "
                   "stavka_svob) values (3, 1, 2, 10, 2, 2, 1, 'сестра медична дит''ячого', 2103, 2, 505, "
                   "'госпрозрахунок', 1, 0, 1)"});
    }
    void cleanupTestCase() { m_f.reset(); }

    void refusedThroughTheEditor_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("refuse");   // the question answered No
        QTest::addColumn<QString>("message");  // the error shown (empty: the refused question)
        QTest::addColumn<QString>("field");
        const auto m = [](std::initializer_list<std::pair<const char*, QVariant>> l) {
            QVariantMap out;
            for (const auto& [k, v] : l)
                out.insert(QLatin1String(k), v);
            return out;
        };
        const QString medPostMismatch = QStringLiteral(
            "Тип мед. персоналу \r\nвстановдений для даної посади в довіднику посад\r\nне відповідає типу мед. "
            "персоналу \r\nвстановленому в даному рядку штатного розпису!");
        const QString medSpecMismatch = QStringLiteral(
            "Тип мед. персоналу \r\nвстановдений для даної спеціальності в довіднику спеціальностей\r\nне відповідає "
            "типу мед. персоналу \r\nвстановленому в даному рядку штатного розпису!");
        QTest::newRow("no subdivision") << m({{"DIC_PODRAZD_ID", QVariant()}}) << QString()
                                        << QStringLiteral("Не вказаний підрозділ!") << rowfield::Subdivision;
        QTest::newRow("percent above 1000")
            << m({{"IS_PERCENT_CHIEF_SALAR1", int(scHeadPercent)}, {"PERCENT_CHIEF_SALARY", 1000.5}}) << QString()
            << QStringLiteral("Занадто велике значення в полі \"Відсоток\"!") << rowfield::Percent;
        QTest::newRow("occupied above all") << m({{"STAVKA_ZAN", money("1.50")}}) << QString()
                                            << QStringLiteral("Недопустимо мала кількість ставок всього!") << rowfield::Rates;
        QTest::newRow("temporary above free")
            << m({{"STAVKA_ZAN_DEK", money("1.00")}, {"STAVKA_SVOB", money("0.50")}}) << QString()
            << QStringLiteral("Недопустимо мала кількість вільних ставок!") << rowfield::Rates;
        QTest::newRow("no post") << m({{"K4_PROF", QVariant()}}) << QString()
                                 << QStringLiteral("Заповніть поле \"Посада з класифікатора\"!") << rowfield::Post;
        QTest::newRow("no medical type") << m({{"DIC_MED_PRAC_ID", QVariant()}}) << QString()
                                         << QStringLiteral("Заповніть поле \"Тип мед. персоналу\"!") << rowfield::MedType;
        QTest::newRow("type against the post") << m({{"DIC_MED_PRAC_ID", 2}}) << QString() << medPostMismatch
                                               << rowfield::MedType;
        QTest::newRow("type against the speciality") << m({{"DIC_SPEC_ID", 505}}) << QString() << medSpecMismatch
                                                     << rowfield::Speciality;
        QTest::newRow("speciality other than the post's")
            << m({{"DIC_SPEC_ID", 84}}) << QStringLiteral("Вибрана спеціальність не відповідає") << QString()
            << rowfield::Speciality;
        QTest::newRow("no speciality of a doctor")
            << m({{"DIC_SPEC_ID", 0}}) << QStringLiteral("Для посади не задана спеціальність!") << QString()
            << rowfield::Speciality;
        QTest::newRow("speciality of an intern post")
            << m({{"K4_PROF", 1035}, {"K4_PROF_Z", 1035}}) << QStringLiteral("Для даної посади спеціальність задавати")
            << QString() << rowfield::Speciality;
        QTest::newRow("outdated speciality")
            << m({{"K4_PROF", 2100}, {"DIC_MED_PRAC_ID", 2}, {"DIC_SPEC_ID", 480}, {"K4_PROF_Z", 2100}, {"DIC_SPEC_ID_Z", 480}})
            << QString() << QStringLiteral("Спеціальність застаріла для даного типу мед. персоналу!") << rowfield::Speciality;
        QTest::newRow("internship speciality")
            << m({{"DIC_SPEC_ID", 181}}) << QString()
            << InternshipSpecialityMessage(QStringLiteral("терапія (інтернатура)")) << rowfield::Speciality;
        QTest::newRow("internship report speciality")
            << m({{"DIC_SPEC_ID_Z", 181}}) << QString()
            << InternshipSpecialityMessage(QStringLiteral("терапія (інтернатура)")) << rowfield::ReportSpeciality;
        QTest::newRow("report post of another type")
            << m({{"K4_PROF_Z", 2103}}) << QString()
            << QStringLiteral("Посада (настройка звітів) не відповідає типу мед. персоналу!") << rowfield::ReportPost;
        QTest::newRow("report speciality of another type")
            << m({{"DIC_SPEC_ID_Z", 505}}) << QString()
            << QStringLiteral("Спеціальність (настройка звітів) не відповідає типу мед. персоналу!")
            << rowfield::ReportSpeciality;
        QTest::newRow("no report settings") << m({{"K4_PROF_Z", QVariant()}}) << QString()
                                            << QStringLiteral("Заповніть настройки звітів!") << rowfield::ReportPost;
        QTest::newRow("no rates") << m({{"STAVKA", money("0.00")}, {"STAVKA_SVOB", money("0.00")}})
                                  << QStringLiteral("кількість ставок яких дорівнює нулю") << QString() << rowfield::Rates;
        QTest::newRow("salary off the grid")
            << m({{"IS_PERCENT_CHIEF_SALAR1", int(scTariff)}, {"DIC_TARIF_ID", 5}})
            << QStringLiteral("Значення окладу не відповідають тарифній сітці!") << QString() << rowfield::Grade;
        QTest::newRow("grade below the range")
            << m({{"K4_PROF", 6017}, {"DIC_MED_PRAC_ID", 6}, {"DIC_SPEC_ID", 0}, {"K4_PROF_Z", 6017}, {"DIC_SPEC_ID_Z", 0},
                  {"IS_PERCENT_CHIEF_SALAR1", int(scTariff)}, {"DIC_TARIF_ID", 5}, {"OKLAD_SHTAT_2", money("7.00")},
                  {"OKLAD_SHTAT_1", money("9.00")}})
            << QString() << QStringLiteral("Значення тарифного розряду менше ніж мінімальне значення!") << rowfield::Grade;
        QTest::newRow("grade above the range")
            << m({{"K4_PROF", 6017}, {"DIC_MED_PRAC_ID", 6}, {"DIC_SPEC_ID", 0}, {"K4_PROF_Z", 6017}, {"DIC_SPEC_ID_Z", 0},
                  {"IS_PERCENT_CHIEF_SALAR1", int(scTariff)}, {"DIC_TARIF_ID", 5}, {"OKLAD_SHTAT_2", money("2.00")},
                  {"OKLAD_SHTAT_1", money("4.00")}})
            << QString() << QStringLiteral("Значення тарифного розряду більше за максимальне значення!") << rowfield::Grade;
        QTest::newRow("name of an active row")
            << m({{"NAZVA", QStringLiteral("лікар-терапевт")}}) << QString()
            << QStringLiteral("Запис з такою назвою вже занесено по даному підрозділу!") << rowfield::Name;
        QTest::newRow("name with an apostrophe of an active row")
            << m({{"DIC_PODRAZD_ID", 2}, {"SHTAT_BUD_HOZ", QStringLiteral("госпрозрахунок")},
                  {"NAZVA", QStringLiteral("сестра медична дит'ячого")}})
            << QString() << QStringLiteral("Запис з такою назвою вже занесено по даному підрозділу!") << rowfield::Name;
        QTest::newRow("number of another row")
            << m({{"PRIORITET", 1}}) << QStringLiteral("Запис з таким номером рядка вже існує") << QString()
            << rowfield::Number;
    }
    void refusedThroughTheEditor()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QString, refuse);
        QFETCH(QString, message);
        QFETCH(QString, field);
        TStaffRowRecord row = validRow();
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            row.set(it.key(), it.value());
        const int before = count(QStringLiteral("reg_shtat"));
        m_errors.clear();
        m_questions.clear();
        m_refuse = refuse;
        TFormReg_ShtatEd editor(row, false);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.findChild<QPushButton*>(QStringLiteral("bOk"))->click();
        m_refuse.clear();
        QVERIFY2(editor.isVisible(), "the editor stays open");
        if (message.isEmpty()) {
            QVERIFY(m_errors.isEmpty());
            QVERIFY2(!m_questions.isEmpty() && m_questions.last().contains(refuse), qPrintable(m_questions.join(u'|')));
        } else {
            QCOMPARE(m_errors, QStringList{message});
        }
        QVERIFY(editor.focusWidget());
        QCOMPARE(editor.focusWidget()->objectName(), field);
        QCOMPARE(count(QStringLiteral("reg_shtat")), before);
        QVERIFY(!editor.Stored());
    }

    void validRowStoredAndReadBack()
    {
        TStaffRowRecord row = validRow();
        m_errors.clear();
        TFormReg_ShtatEd editor(row, false);
        editor.show();
        editor.findChild<QPushButton*>(QStringLiteral("bOk"))->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'|')));
        QVERIFY(editor.Stored());
        QVERIFY(!editor.isVisible());
        const TStaffKey key = editor.Row().Key();
        QVERIFY(key.Staff > 2);
        TStaffRowRecord stored;
        QVERIFY(LoadStaffRow(key, stored));
        QCOMPARE(stored.value(QStringLiteral("NAZVA")).toString(), QStringLiteral("лікар-терапевт дільничний"));
        QCOMPARE(stored.intOf(QStringLiteral("DIC_PODRAZD_ID")), 1);
        QCOMPARE(stored.intOf(QStringLiteral("PRIORITET")), 2);
        QCOMPARE(stored.intOf(QStringLiteral("K4_PROF")), 1118);
        QCOMPARE(stored.intOf(QStringLiteral("DIC_SPEC_ID")), 114);
        QCOMPARE(stored.intOf(QStringLiteral("DIC_MED_PRAC_ID")), 1);
        QCOMPARE(stored.value(QStringLiteral("SHTAT_BUD_HOZ")).toString(), QStringLiteral("бюджет"));
        QCOMPARE(stored.moneyOf(QStringLiteral("OKLAD_SHTAT")).toString(), QStringLiteral("9000.00"));
        QCOMPARE(stored.moneyOf(QStringLiteral("OKLAD_SHTAT_V")).toString(), QStringLiteral("9300.00"));
        QCOMPARE(stored.moneyOf(QStringLiteral("STAVKA")).toString(), QStringLiteral("1.00"));
        QCOMPARE(stored.moneyOf(QStringLiteral("STAVKA_SVOB")).toString(), QStringLiteral("1.00"));
        QCOMPARE(stored.intOf(QStringLiteral("DIC_KATEG_ID")), 6);
        QVERIFY(stored.isNull(QStringLiteral("NOM_STR")));
        QVERIFY(stored.isNull(QStringLiteral("TRG")));

        // the stored row opened again, renamed with an apostrophe, saved
        TFormReg_ShtatEd again(stored, true);
        again.show();
        again.findChild<QLineEdit*>(rowfield::Name)->setText(QStringLiteral("лікар-терапевт м. Кам'янець-Подільський"));
        again.findChild<QPushButton*>(QStringLiteral("bOk"))->click();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'|')));
        QVERIFY(LoadStaffRow(key, stored));
        QCOMPARE(stored.value(QStringLiteral("NAZVA")).toString(), QStringLiteral("лікар-терапевт м. Кам'янець-Подільський"));
        QCOMPARE(stored.value(QStringLiteral("TRG")).toString(), QStringLiteral("1"));

        // a new total typed and saved by F2 from the field: the free rates follow
        {
            TFormReg_ShtatEd byKey(stored, true);
            byKey.show();
            QVERIFY(QTest::qWaitForWindowActive(&byKey));
            auto* total = byKey.findChild<QLineEdit*>(rowfield::Rates);
            total->setFocus();
            total->setText(QStringLiteral("2,5"));
            QTest::keyClick(total, Qt::Key_F2);
            QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'|')));
            QVERIFY(byKey.Stored());
        }
        QVERIFY(LoadStaffRow(key, stored));
        QCOMPARE(stored.moneyOf(QStringLiteral("STAVKA")).toString(), QStringLiteral("2.50"));
        QCOMPARE(stored.moneyOf(QStringLiteral("STAVKA_SVOB")).toString(), QStringLiteral("2.50"));
        QCOMPARE(stored.moneyOf(QStringLiteral("OKLAD_SHTAT")).toString(), QStringLiteral("9000.00"));

        // opened and saved without a change: nothing written, the editor closes
        TFormReg_ShtatEd unchanged(stored, true);
        unchanged.show();
        QVERIFY(unchanged.SaveRow());
        QVERIFY(!unchanged.Stored());
    }

    void copyAndSubdivisionNumbers()
    {
        // a copy takes the copied columns, the next number of its subdivision, fresh rates
        m_f->exec({"insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "prioritet, nazva, k4_prof, dic_med_prac_id, dic_spec_id, shtat_bud_hoz, stavka, stavka_zan, "
                   "stavka_svob, stavka_fiz, oklad_shtat, oklad_shtat_2, is_percent_chief_salar1, addpayment, nom_str) "
                   "values (3, 1, 2, 10, 90, 2, 40, 'сестра медична палатна', 2103, 2, 505, 'госпрозрахунок', 3, 2, 1, "
                   "2, 7000, 7100, 1, 500, 12)"});
        TStaffRowRecord copy;
        QVERIFY(CopyStaffRowRecord({kTestHospital, 90}, copy));
        QVERIFY(copy.IsNew);
        QCOMPARE(copy.value(QStringLiteral("NAZVA")).toString(), QStringLiteral("сестра медична палатна"));
        QCOMPARE(copy.intOf(QStringLiteral("K4_PROF")), 2103);
        QCOMPARE(copy.intOf(QStringLiteral("DIC_SPEC_ID")), 505);
        QCOMPARE(copy.value(QStringLiteral("SHTAT_BUD_HOZ")).toString(), QStringLiteral("госпрозрахунок"));
        QCOMPARE(copy.moneyOf(QStringLiteral("OKLAD_SHTAT_2")).toString(), QStringLiteral("7100.00"));
        QVERIFY(copy.isNull(QStringLiteral("DIC_TARIF_ID")));
        QCOMPARE(copy.intOf(QStringLiteral("PRIORITET")), 41);
        QCOMPARE(copy.moneyOf(QStringLiteral("STAVKA")).toString(), QStringLiteral("1.00"));
        QCOMPARE(copy.moneyOf(QStringLiteral("STAVKA_SVOB")).toString(), QStringLiteral("1.00"));
        QVERIFY(copy.isNull(QStringLiteral("STAVKA_ZAN")));
        QVERIFY(copy.isNull(QStringLiteral("STAVKA_FIZ")));
        QVERIFY(copy.isNull(QStringLiteral("IS_PERCENT_CHIEF_SALAR1")));
        QVERIFY(copy.isNull(QStringLiteral("NOM_STR")));
        // the editor: another subdivision gives its next number, back again the first one
        TFormReg_ShtatEd editor(copy, false);
        editor.show();
        auto* subdivision = editor.findChild<QComboBox*>(rowfield::Subdivision);
        auto* number = editor.findChild<QLineEdit*>(rowfield::Number);
        subdivision->setCurrentIndex(subdivision->findData(1));
        const int next1 = m_f->value(QStringLiteral("select max(prioritet) + 1 from reg_shtat where dic_podrazd_id = 1 "
                                                    "and ") +
                                     kInst)
                              .toInt();
        QCOMPARE(number->text(), QString::number(next1));
        subdivision->setCurrentIndex(subdivision->findData(2));
        QCOMPARE(number->text(), QStringLiteral("41"));
        // the subdivision register as the picker: the subdivision chosen there is the row's
        bool picked = false;
        QTimer::singleShot(0, [&] {
            auto* list = qobject_cast<TFormDic_Podrazd*>(QApplication::activeModalWidget());
            QVERIFY(list);
            QVERIFY(list->d_s().locate(QStringList{QStringLiteral("DIC_PODRAZD_ID")}, QVariantList{1}));
            picked = list->SelectRecord();
        });
        editor.findChild<QToolButton*>(QStringLiteral("bPodrazd"))->click();
        QVERIFY(picked);
        QCOMPARE(subdivision->currentData().toInt(), 1);
        QCOMPARE(number->text(), QString::number(next1));
    }

    // "авто" of the editor is kept with the window's layout: unticked in one editor, unticked in
    // the next one.
    void autoKeptWithTheLayout()
    {
        QTemporaryDir dir;
        TFormStorage::SetLayoutFilePath(dir.filePath(QStringLiteral("layout.ini")));
        const auto autoBoxOfANewEditor = [&](bool untick) {
            TFormReg_ShtatEd editor(NewStaffRowRecord(kTestHospital, 2), false);
            editor.show();
            auto* box = editor.findChild<QCheckBox*>(QStringLiteral("cbAuto"));
            const bool checked = box && box->isChecked();
            if (box && untick)
                box->setChecked(false);
            editor.hide();
            return checked;
        };
        QVERIFY(autoBoxOfANewEditor(true));
        QVERIFY(!autoBoxOfANewEditor(false));
        TFormStorage::SetLayoutFilePath(QString());
    }

    void rowWithEmptyColumnsOpensUnchanged()
    {
        m_f->exec({"insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "prioritet, nazva, k4_prof, dic_med_prac_id) values (3, 1, 2, 10, 70, 1, 70, 'рядок з пустими полями', "
                   "1118, 1)"});
        TStaffRowRecord stored;
        QVERIFY(LoadStaffRow({kTestHospital, 70}, stored));
        TFormReg_ShtatEd editor(stored, true);
        editor.show();
        const TStaffRowRecord& shown = editor.Row();
        QStringList changed;
        for (const QString& c : StaffRowColumns())
            if (shown.changed(c))
                changed << c;
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u',')));
        m_errors.clear();
        QVERIFY(editor.SaveRow());
        QVERIFY(!editor.Stored());
        QVERIFY(m_errors.isEmpty());
    }

    void specialityChangeMovesThePostsCategories()
    {
        // a row with two working posts: one worker attested in the new speciality, one not
        m_f->exec({"insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "prioritet, nazva, k4_prof, dic_med_prac_id, dic_spec_id, k4_prof_z, dic_spec_id_z, stavka, "
                   "stavka_zan, stavka_svob, is_percent_chief_salar1, oklad_shtat) values (3, 1, 2, 10, 80, 1, 80, 'лікар "
                   "відділення', 1118, 1, 114, 1118, 114, 2, 2, 0, 1, 9000)",
                   "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, "
                   "dic_med_prac_id2) values (3, 1, 2, 10, 9, 'Атестована', 1)",
                   "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, "
                   "dic_med_prac_id2) values (3, 1, 2, 10, 10, 'Без атестації', 1)",
                   "insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_attest_id, dic_kateg_id, dic_spec_id, attest_nakaz_date) values (3, 1, 2, 10, 9, 1, 3, 4, "
                   "'2025-01-01')",
                   "insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                   "stan_zapisi, stavka, dic_kateg_id) values (3, 1, 2, 10, 9, 1, 3, 1, 2, 10, 80, '1', 1, 6)",
                   "insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                   "stan_zapisi, stavka, dic_kateg_id) values (3, 1, 2, 10, 10, 1, 3, 1, 2, 10, 80, '1', 1, 4)"});
        const auto state = [&] {
            return m_f->value(QStringLiteral("select (select dic_spec_id from reg_shtat where reg_shtat_id = 80 and ") + kInst +
                              QStringLiteral(") || ';' || list(coalesce(dic_kateg_id, -1) || '/' || coalesce(reg_kadr_attest_id, "
                                             "-1), ';') from (select dic_kateg_id, reg_kadr_attest_id from reg_kadr_rabota "
                                             "where reg_shtat_id = 80 order by reg_kadr_pd_id)"))
                .toString();
        };
        QCOMPARE(state(), QStringLiteral("114;6/-1;4/-1"));
        const auto changeTo4 = [&] {
            TStaffRowRecord stored;
            QVERIFY(LoadStaffRow({kTestHospital, 80}, stored));
            TFormReg_ShtatEd editor(stored, true);
            editor.show();
            auto* speciality = editor.findChild<QComboBox*>(rowfield::Speciality);
            speciality->setCurrentIndex(speciality->findData(4));
            editor.findChild<QPushButton*>(QStringLiteral("bOk"))->click();
        };
        // the second post refuses the change: the row keeps its speciality and the first post its category
        m_f->exec({"create exception e_staffrow_posts 'refused for the test'",
                   "create trigger t_staffrow_posts for reg_kadr_rabota active before update position 0 as begin "
                   "if (old.reg_kadr_pd_id = 10) then exception e_staffrow_posts; end"});
        m_errors.clear();
        changeTo4();
        QCOMPARE(m_errors.size(), 1);
        QCOMPARE(state(), QStringLiteral("114;6/-1;4/-1"));
        m_f->exec({"drop trigger t_staffrow_posts", "drop exception e_staffrow_posts"});
        // the attested worker's post takes her category and attestation, the other the default category
        m_errors.clear();
        changeTo4();
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'|')));
        QCOMPARE(state(), QStringLiteral("4;3/1;6/-1"));
    }

    void headSalaryRecordedWithTheRow()
    {
        // the head's row: its salary differs from the dictionary, which is offered the new amount
        TStaffRowRecord row = validRow();
        row.set(QStringLiteral("K4_PROF"), 1);
        row.set(QStringLiteral("K4_PROF_Z"), 1);
        row.set(QStringLiteral("DIC_SPEC_ID"), 0);
        row.set(QStringLiteral("DIC_SPEC_ID_Z"), 0);
        row.set(QStringLiteral("NAZVA"), QStringLiteral("головний лікар"));
        row.set(QStringLiteral("IS_PERCENT_CHIEF_SALAR1"), int(scHeadSalary));
        row.set(QStringLiteral("OKLAD_SHTAT"), money("23456.00"));
        const QString heads = QStringLiteral("salary = 23456 and begindate = '2026-06-01'");
        // the row's insert refused by the database: the dictionary keeps nothing either
        m_f->exec({"create exception e_staffrow_head 'refused for the test'",
                   "create trigger t_staffrow_head for reg_shtat active before insert position 0 as begin "
                   "if (new.nazva = 'головний лікар') then exception e_staffrow_head; end"});
        m_errors.clear();
        m_questions.clear();
        {
            TFormReg_ShtatEd editor(row, false);
            editor.show();
            editor.findChild<QPushButton*>(QStringLiteral("bOk"))->click();
            QVERIFY(!editor.Stored());
        }
        QVERIFY2(m_questions.join(u'|').contains(QStringLiteral("Внести у довідник оклад керівника 23456 на 01.06.2026?")),
                 qPrintable(m_questions.join(u'|') + u'#' + m_errors.join(u'|')));
        QCOMPARE(m_errors.size(), 1);
        QCOMPARE(count(QStringLiteral("dic_head_salary"), heads), 0);
        m_f->exec({"drop trigger t_staffrow_head", "drop exception e_staffrow_head"});
        // stored: the row and the dictionary's amount together
        m_errors.clear();
        TFormReg_ShtatEd editor(row, false);
        editor.show();
        editor.findChild<QPushButton*>(QStringLiteral("bOk"))->click();
        QVERIFY2(editor.Stored(), qPrintable(m_errors.join(u'|')));
        QCOMPARE(count(QStringLiteral("dic_head_salary"), heads), 1);
        // a second head's row is asked about
        m_questions.clear();
        m_refuse = QStringLiteral("використовується в іншій посаді");
        row.set(QStringLiteral("NAZVA"), QStringLiteral("головний лікар (другий)"));
        TFormReg_ShtatEd second(row, false);
        second.show();
        second.findChild<QPushButton*>(QStringLiteral("bOk"))->click();
        m_refuse.clear();
        QVERIFY(!second.Stored());
        QVERIFY(m_questions.join(u'|').contains(QStringLiteral("Тип розрахунку \"оклад керівника\" використовується")));
    }

    void renumbering_data()
    {
        QTest::addColumn<QList<int>>("numbers");  // of rows 31.. in subdivision 3, in the list's order
        QTest::addColumn<int>("current");         // index of the current row
        QTest::addColumn<int>("shift");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<bool>("written");
        QTest::newRow("recount") << QList<int>{5, 6, 9, 12} << 1 << int(TRenumberShift::Keep) << QList<int>{5, 6, 7, 8}
                                 << true;
        QTest::newRow("increase") << QList<int>{5, 6, 9, 12} << 1 << int(TRenumberShift::Increase)
                                  << QList<int>{5, 7, 8, 9} << true;
        QTest::newRow("decrease") << QList<int>{5, 6, 9, 12} << 1 << int(TRenumberShift::Decrease)
                                  << QList<int>{5, 5, 6, 7} << true;
        QTest::newRow("decrease below one") << QList<int>{1, 3} << 0 << int(TRenumberShift::Decrease) << QList<int>{1, 3}
                                            << false;
        QTest::newRow("increase beyond the largest")
            << QList<int>{4, 999999} << 1 << int(TRenumberShift::Increase) << QList<int>{4, 999999} << false;
        QTest::newRow("recount at the largest keeps the rest")
            << QList<int>{7, 999999, 1000000} << 1 << int(TRenumberShift::Keep) << QList<int>{7, 999999, 1000000} << true;
    }
    void renumbering()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(int, current);
        QFETCH(int, shift);
        QFETCH(QList<int>, expected);
        QFETCH(bool, written);
        exec(QStringLiteral("delete from reg_shtat where dic_podrazd_id = 3"));
        for (int i = 0; i < numbers.size(); ++i)
            exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                                "dic_podrazd_id, prioritet, nazva) values (3, 1, 2, 10, %1, 3, %2, 'рядок %1')")
                     .arg(31 + i)
                     .arg(numbers.at(i)));
        TFormReSorting1 dialog({kTestHospital, 31 + current});
        dialog.RenumberRows(TRenumberShift(shift));
        QList<int> now;
        for (int i = 0; i < numbers.size(); ++i)
            now << m_f->value(QStringLiteral("select prioritet from reg_shtat where reg_shtat_id = %1 and ").arg(31 + i) +
                              kInst)
                       .toInt();
        QCOMPARE(now, expected);
        QCOMPARE(dialog.Changed(), written);
        // the other subdivisions keep their numbers
        QCOMPARE(m_f->value(QStringLiteral("select prioritet from reg_shtat where reg_shtat_id = 1 and ") + kInst).toInt(), 1);
    }

    void removal()
    {
        // a row with two change-statement lines, two payment rows and a dismissed post with a pay row
        m_f->exec({"insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "prioritet, nazva, stavka, stavka_zan) values (3, 1, 2, 10, 50, 1, 50, 'санітар', 1, 0)",
                   "insert into reg_shtat_zam_n (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_zam_n_id, "
                   "dokum_nom) values (3, 1, 2, 10, 1, 1)",
                   "insert into reg_shtat_zam (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_zam_n_id, "
                   "reg_shtat_zam_id, reg_shtat_id, shtat_dic_oblast_id, shtat_gruppa, shtat_territoriy, shtat_nom_ustan, "
                   "stavka) values (3, 1, 2, 10, 1, 1, 50, 3, 1, 2, 10, 1)",
                   "insert into reg_shtat_zam (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_zam_n_id, "
                   "reg_shtat_zam_id, reg_shtat_id, shtat_dic_oblast_id, shtat_gruppa, shtat_territoriy, shtat_nom_ustan, "
                   "stavka) values (3, 1, 2, 10, 1, 2, 50, 3, 1, 2, 10, 0.5)",
                   "insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                   "reg_shtat_opl_id, dic_opl_id, procent) values (3, 1, 2, 10, 50, 1, 120, 10)",
                   "insert into reg_shtat_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, "
                   "reg_shtat_opl_id, dic_opl_id, procent) values (3, 1, 2, 10, 50, 2, 101, 20)",
                   "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) values "
                   "(3, 1, 2, 10, 7, 'Мар''яна Звільнена')",
                   "insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                   "stan_zapisi, stavka) values (3, 1, 2, 10, 7, 1, 3, 1, 2, 10, 50, '2', 1)",
                   "insert into reg_kadr_opl (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_opl_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, org_reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, dic_opl_id, procent) values (3, 1, 2, 10, 7, 1, 3, 1, 2, 10, 7, 1, 120, 10)"});
        const TStaffKey key{kTestHospital, 50};
        const auto counts = [&] {
            return QList<int>{count(QStringLiteral("reg_shtat"), QStringLiteral("reg_shtat_id = 50")),
                              count(QStringLiteral("reg_shtat_zam"), QStringLiteral("reg_shtat_id = 50")),
                              count(QStringLiteral("reg_shtat_opl"), QStringLiteral("reg_shtat_id = 50")),
                              count(QStringLiteral("reg_kadr_rabota"), QStringLiteral("reg_shtat_id = 50")),
                              count(QStringLiteral("reg_kadr_opl"), QStringLiteral("reg_kadr_pd_id = 7")),
                              count(QStringLiteral("reg_kadr_pd"), QStringLiteral("reg_kadr_pd_id = 7"))};
        };
        QCOMPARE(counts(), (QList<int>{1, 2, 2, 1, 1, 1}));
        const TStaffRowRemoval what = InspectStaffRowRemoval(key);
        QVERIFY(what.Exists && !what.Occupied);
        QCOMPARE(what.DismissedPosts, 1);
        QCOMPARE(what.StatementLines, 2);
        QCOMPARE(what.PaymentRows, 2);

        // the database refuses the row itself after everything before it went: nothing goes
        m_f->exec({"create exception e_staffrow_test 'refused for the test'",
                   "create trigger t_staffrow_test for reg_shtat active before delete position 0 as begin "
                   "if (old.reg_shtat_id = 50) then exception e_staffrow_test; end"});
        m_errors.clear();
        m_questions.clear();
        QVERIFY(!DeleteStaffRow(nullptr, key));
        QCOMPARE(m_questions.size(), 3); // the row, its dismissed posts, its statement lines
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(m_errors.first().contains(QStringLiteral("не вилучено")));
        QCOMPARE(counts(), (QList<int>{1, 2, 2, 1, 1, 1}));
        m_f->exec({"drop trigger t_staffrow_test", "drop exception e_staffrow_test"});

        // a No to the statement lines leaves everything
        m_refuse = QStringLiteral("відомостях замін");
        QVERIFY(!DeleteStaffRow(nullptr, key));
        m_refuse.clear();
        QCOMPARE(counts(), (QList<int>{1, 2, 2, 1, 1, 1}));

        // what the questions named goes with the row; the worker stays
        m_errors.clear();
        QVERIFY(DeleteStaffRow(nullptr, key));
        QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'|')));
        QCOMPARE(counts(), (QList<int>{0, 0, 0, 0, 0, 1}));
        // the statement itself stays with its other lines
        QCOMPARE(count(QStringLiteral("reg_shtat_zam_n")), 1);
    }

    void occupiedRowIsNotRemoved()
    {
        m_f->exec({"insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "prioritet, nazva, stavka, stavka_zan) values (3, 1, 2, 10, 60, 1, 60, 'лаборант', 1, 0)",
                   "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) values "
                   "(3, 1, 2, 10, 8, 'Працююча')",
                   "insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                   "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                   "stan_zapisi, stavka) values (3, 1, 2, 10, 8, 1, 3, 1, 2, 10, 60, '1', 1)"});
        m_errors.clear();
        // the stored occupied rates say 0, the post on the row says otherwise
        QVERIFY(!DeleteStaffRow(nullptr, {kTestHospital, 60}));
        QCOMPARE(m_errors, QStringList{QStringLiteral("Вилучення не можливе!!!\nСпочатку треба звільнити людей з цієї посади.")});
        QCOMPARE(count(QStringLiteral("reg_shtat"), QStringLiteral("reg_shtat_id = 60")), 1);
    }

    void paymentRowsPage()
    {
        const TStaffKey key{kTestHospital, 1};
        TFormReg_Shtat_Opl page(key);
        page.Refresh();
        QCOMPARE(page.Rows().size(), 0);
        TStaffPaymentRow row;
        row.Staff = key;
        row.Kind = 120;
        row.Percent = 1000.5;
        row.From = QDate(2026, 1, 1);
        m_errors.clear();
        {
            TFormReg_Shtat_OplEd editor(row, true);
            QVERIFY(!editor.Save());
            QCOMPARE(m_errors, QStringList{QStringLiteral("Занадто велике значення в полі \"Відсоток\"!")});
        }
        row.Percent = 1000.0;
        row.To = QDate(2025, 12, 31);
        {
            TFormReg_Shtat_OplEd editor(row, true);
            QVERIFY(!editor.Save()); // ends before it starts
        }
        row.To = QDate();
        {
            TFormReg_Shtat_OplEd editor(row, true);
            QVERIFY(editor.Save());
            QCOMPARE(editor.Row().Id, 1);
        }
        page.Filter();
        QCOMPARE(page.Rows().size(), 1);
        QCOMPARE(doubleValue(page.Rows().first().Percent), 1000.0);
        // an ended row is listed only among the ended ones
        row.Id = 0;
        row.Percent = 5;
        row.To = QDate(2026, 3, 1);
        {
            TFormReg_Shtat_OplEd editor(row, true);
            QVERIFY(editor.Save());
            QCOMPARE(editor.Row().Id, 2);
        }
        page.Filter();
        QCOMPARE(page.Rows().size(), 1);
        QCOMPARE(ListStaffPaymentRows(key, TPaymentView::Ended, {}, {}, QDate(2026, 6, 1)).size(), 1);
        QCOMPARE(ListStaffPaymentRows(key, TPaymentView::All, {}, {}, QDate(2026, 6, 1)).size(), 2);
        // every row listed, sorted by the percent one way and the other
        page.findChild<QComboBox*>(QStringLiteral("cbView"))->setCurrentIndex(2);
        page.Filter();
        const auto percents = [&] {
            QStringList out;
            for (int r = 0; r < page.Grid()->rowCount(); ++r)
                out << page.Grid()->item(r, 3)->text();
            return out;
        };
        page.SortBy(3);
        QCOMPARE(percents(), (QStringList{QStringLiteral("5"), QStringLiteral("1000")}));
        page.SortBy(3);
        QCOMPARE(percents(), (QStringList{QStringLiteral("1000"), QStringLiteral("5")}));
        // the top-up: typed with a point, written; the box off writes 0
        page.findChild<QLineEdit*>(QStringLiteral("eAddPayment"))->setText(QStringLiteral("2500.50"));
        page.findChild<QCheckBox*>(QStringLiteral("cbAddPayment"))->setChecked(true);
        page.SaveAddPayment();
        QCOMPARE(moneyValue(StaffAddPayment(key)).toString(), QStringLiteral("2500.50"));
        page.findChild<QCheckBox*>(QStringLiteral("cbAddPayment"))->setChecked(false);
        page.SaveAddPayment();
        QCOMPARE(moneyValue(StaffAddPayment(key)).toString(), QStringLiteral("0.00"));
    }
};

VC_TEST_MAIN(TstStaffRowEditor)
#include "tst_staffroweditor.moc"

// The education tab: the ordered checks of a row before saving (as table cases over the pure
// function), and through the tab window the main education kept in step with the rows in the same
// transaction — the first row made main, a No keeping the old main, deleting the main row, a
// provoked failure of the main-education step leaving nothing stored — and rows of a level the
// dictionary lacks staying listed.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "personnel/cardtabs/EducationRules.h"
#include "personnel/cardtabs/EducationTab.h"
#include "personnel/cardtabs/ui/EducationTabForm.h"
#include "personnel/cardtabs/ui/PracticeTabForms.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/FieldEditors.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/widgets/DateEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace vc;
using namespace vc::cardtabs;
using test::edit;
using test::setText;
using test::choose;

namespace {
using Tweak = std::function<void(TEducationCheckInput&)>;

// A non-medical worker's secondary education that passes every check.
TEducationCheckInput plainRow() {
    TEducationCheckInput in;
    in.levelId = 5;
    in.levelName = QStringLiteral("Загальна середня");
    in.baseLevel = QStringLiteral("3");
    in.medNot = QStringLiteral("немедична");
    in.institution = QStringLiteral("Школа №1");
    in.birthDate = QDate(1980, 5, 1);
    in.issueDate = QDate(1998, 6, 20);
    in.speciality = QStringLiteral("-");
    in.qualification = QStringLiteral("-");
    in.staffType = 3;
    in.staffTypeName = QStringLiteral("Інші");
    in.documentNumber = QStringLiteral("123");
    in.qualificationNames = [](const QList<int>& ids) {
        QStringList names;
        for (int id : ids)
            names << QStringLiteral("к%1").arg(id);
        return names.join(QStringLiteral("; ")) + QLatin1Char('.');
    };
    return in;
}
// A doctor's main higher medical education picked from the dictionaries.
void doctor(TEducationCheckInput& in) {
    in.levelId = 1;
    in.levelName = QStringLiteral("Вища");
    in.baseLevel = QStringLiteral("1");
    in.medNot = QStringLiteral("медична");
    in.haveInstitutionId = true;
    in.institution = QStringLiteral("Національний медичний університет");
    in.issueDate = QDate(2003, 6, 30);
    in.speciality = QStringLiteral("Лікувальна справа");
    in.qualification = QStringLiteral("Лікар");
    in.specialityId = 81;
    in.qualificationId = 80;
    in.main = true;
    in.staffType = 4;
    in.staffTypeName = QStringLiteral("Лікарі");
}
// A nurse's main specialised secondary medical education.
void nurse(TEducationCheckInput& in) {
    doctor(in);
    in.levelId = 3;
    in.levelName = QStringLiteral("Середня спеціальна");
    in.baseLevel = QStringLiteral("2");
    in.specialityId = 76;
    in.qualificationId = 61;
    in.staffType = 5;
    in.staffTypeName = QStringLiteral("Молодші спеціалісти");
}

QStringList findingsOf(const TEducationCheckInput& in) { return test::FindingCodes(CheckEducationRow(in)); }
} // namespace

Q_DECLARE_METATYPE(Tweak)

class TstCardTabEducation : public QObject {
    Q_OBJECT

    test::CardTabFixture f;

    std::unique_ptr<TCardTabForm> openTab() { return f.openTab(QStringLiteral("TFormReg_Kadr_Obraz")); }
    // A higher non-medical education of the worker (born 01.05.1980) that passes every check.
    static void higherRow(TTableEditForm* ed, int level, const QString& institution) {
        qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_RIVEN_OSVIT_ID")))->setValue(level);
        choose(ed, "MED_NOT", QStringLiteral("немедична"));
        setText(ed, "NAZVA_INSTITUT", institution);
        setText(ed, "DIPLOM_NOM", QStringLiteral("АК 123"));
        qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("DIPLOM_VID_DATE")))->setDate(QDate(2003, 6, 30));
        setText(ed, "NAZVA_SPEC_DIPL", QStringLiteral("Економіка"));
        setText(ed, "NAZVA_KVAL_DIPL", QStringLiteral("Економіст"));
    }
    QString mainEducation() {
        return f.rows(QStringLiteral("select reg_kadr_obraz_id from reg_kadr_pd where reg_kadr_pd_id = 1")).value(0);
    }
    int rowCount(TCardTabForm& tab) { return tab.d_s().recordCount(); }

private slots:
    void initTestCase() {
        f.create();
        f.exec(QStringLiteral("update or insert into dic_riven_osvit (dic_riven_osvit_id, nazva, riven_base) values (1, 'Вища', '1') matching (dic_riven_osvit_id)"));
        f.exec(QStringLiteral("update or insert into dic_riven_osvit (dic_riven_osvit_id, nazva, riven_base) values (3, 'Середня спеціальна', '2') matching (dic_riven_osvit_id)"));
        f.exec(QStringLiteral("update or insert into dic_riven_osvit (dic_riven_osvit_id, nazva, riven_base) values (5, 'Загальна середня', '3') matching (dic_riven_osvit_id)"));
        f.exec(QStringLiteral("update or insert into dic_institut (dic_institut_id, nazva) values (77, 'Кам''янець-Подільський університет') matching (dic_institut_id)"));
        SetWorkingDateSource([] { return QDate(2024, 3, 15); });
    }
    void cleanupTestCase() { f.destroy(); }
    void init() {
        f.exec(QStringLiteral("update reg_kadr_pd set reg_kadr_obraz_id = null"));
        f.exec(QStringLiteral("delete from reg_kadr_obraz"));
    }

    // The ordered checks: the first error ends them; the questions come in their order.
    void checks_data() {
        QTest::addColumn<Tweak>("tweak");
        QTest::addColumn<QStringList>("expected");
        const auto row = [](const char* name, Tweak t, QStringList e) { QTest::newRow(name) << t << e; };
        row("все гаразд", [](auto&) {}, {});
        row("без рівня", [](auto& in) { in.levelId = 0; }, {"E:DIC_RIVEN_OSVIT_ID"});
        row("медична при базовому рівні 3", [](auto& in) { in.medNot = QStringLiteral("медична"); }, {"E:"});
        row("медична без базового рівня",
            [](auto& in) { in.medNot = QStringLiteral("медична"); in.baseLevel.clear(); }, {"E:"});
        row("лікар: 81 і 80 проходять", doctor, {});
        row("лікар: спеціальність 51", [](auto& in) { doctor(in); in.specialityId = 51; }, {"E:NAZVA_SPEC_DIPL"});
        row("лікар: кваліфікація 60", [](auto& in) { doctor(in); in.qualificationId = 60; }, {"E:NAZVA_KVAL_DIPL"});
        row("лікар: не основна, правила типу не діють",
            [](auto& in) { doctor(in); in.main = false; in.specialityId = 51; }, {});
        row("лікар: заклад текстом", [](auto& in) { doctor(in); in.haveInstitutionId = false; }, {"C:NAZVA_INSTITUT"});
        row("лікар: рівень не вища", [](auto& in) { doctor(in); in.levelId = 2; }, {"W:DIC_RIVEN_OSVIT_ID"});
        row("сестра: спеціальність 30 питає",
            [](auto& in) { nurse(in); in.specialityId = 30; }, {"W:NAZVA_SPEC_DIPL"});
        row("сестра: кваліфікація 20 питає",
            [](auto& in) { nurse(in); in.qualificationId = 20; }, {"W:NAZVA_KVAL_DIPL"});
        row("сестра: спеціальність 76 будь-яка кваліфікація", [](auto& in) { nurse(in); in.qualificationId = 99; }, {});
        row("сестра: спеціальність 41 і кваліфікація 60",
            [](auto& in) { nurse(in); in.specialityId = 41; in.qualificationId = 60; }, {"C:NAZVA_KVAL_DIPL"});
        row("вища без закладу", [](auto& in) { doctor(in); in.institution.clear(); }, {"E:NAZVA_INSTITUT"});
        row("вища, заклад «-»", [](auto& in) { doctor(in); in.institution = QStringLiteral("-"); }, {"W:NAZVA_INSTITUT"});
        row("вища, № «0», без дати",
            [](auto& in) { doctor(in); in.documentNumber = QStringLiteral("0"); in.issueDate = QDate(); },
            {"W:DIPLOM_NOM", "W:DIPLOM_VID_DATE"});
        row("до народження", [](auto& in) { in.issueDate = QDate(1980, 4, 30); }, {"E:DIPLOM_VID_DATE"});
        row("рівно 14 років: 17 питає", [](auto& in) { in.issueDate = QDate(1994, 5, 1); }, {"C:DIPLOM_VID_DATE"});
        row("14 років без дня", [](auto& in) { in.issueDate = QDate(1994, 4, 30); }, {"E:DIPLOM_VID_DATE"});
        row("75 років", [](auto& in) { in.issueDate = QDate(2055, 5, 1); }, {"E:DIPLOM_VID_DATE"});
        row("55 років питає", [](auto& in) { in.issueDate = QDate(2035, 5, 1); }, {"C:DIPLOM_VID_DATE"});
        row("вища у 20 років питає", [](auto& in) { doctor(in); in.issueDate = QDate(2000, 6, 1); }, {"C:DIPLOM_VID_DATE"});
        row("без спеціальності", [](auto& in) { in.speciality.clear(); }, {"E:NAZVA_SPEC_DIPL"});
        row("без кваліфікації", [](auto& in) { in.qualification.clear(); }, {"E:NAZVA_KVAL_DIPL"});
        row("лікар: спеціальність текстом",
            [](auto& in) { doctor(in); in.specialityId = -1; in.qualificationId = -1; },
            {"C:NAZVA_SPEC_DIPL", "C:NAZVA_KVAL_DIPL"});
        row("інший персонал з вищою освітою", [](auto& in) { doctor(in); in.staffType = 3; in.medNot = QStringLiteral("немедична"); },
            {"W:DIC_RIVEN_OSVIT_ID"});
    }
    void checks() {
        QFETCH(Tweak, tweak);
        QFETCH(QStringList, expected);
        TEducationCheckInput in = plainRow();
        tweak(in);
        QCOMPARE(findingsOf(in), expected);
    }

    // Speciality 11 with qualification 5 at base level 1 names the fitting qualification 6.
    void fitMessageNamesQualifications() {
        TEducationCheckInput in = plainRow();
        doctor(in);
        in.specialityId = 11;
        in.qualificationId = 5;
        const QList<TEducationFinding> found = CheckEducationRow(in);
        QCOMPARE(found.size(), 1);
        QVERIFY(found.first().message.contains(QStringLiteral("Коректні значення: к6.")));
    }

    void birthPlusYears() {
        QCOMPARE(BirthPlusYears(QDate(2000, 2, 29), 14), QDate(2014, 2, 28));
        QCOMPARE(BirthPlusYears(QDate(2000, 2, 29), 16), QDate(2016, 2, 29));
        QCOMPARE(BirthPlusYears(QDate(1980, 5, 1), 14), QDate(1994, 5, 1));
        TEducationCheckInput in = plainRow();
        in.birthDate = QDate(2000, 2, 29);
        in.issueDate = QDate(2014, 2, 28);
        QVERIFY(!findingsOf(in).contains(QStringLiteral("E:DIPLOM_VID_DATE")));
    }

    // The first education becomes main without a question; the institution typed exactly as the
    // dictionary names it (apostrophe included) gets its id; a second row asks, and No stores it
    // without taking the main mark; "Зробити основною" then moves it.
    void mainEducationFollowsTheRows() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QVERIFY(edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) {
            higherRow(ed, 1, QStringLiteral("  Кам'янець-Подільський університет "));
        }));
        QCOMPARE(messages.requests.size(), 0);
        QCOMPARE(f.rows(QStringLiteral("select reg_kadr_obraz_id, dic_institut_id, nazva_institut from reg_kadr_obraz")),
                 QStringList{QStringLiteral("1|77|Кам'янець-Подільський університет")});
        QCOMPARE(mainEducation(), QStringLiteral("1"));
        QCOMPARE(rowCount(*tab), 1);
        QCOMPARE(tab->d_s().value(QStringLiteral("OSNOVNA")).toString(), QStringLiteral("так"));
        QVERIFY(!tab->findChild<QAction*>(QStringLiteral("Button_All7Z"))->isEnabled());

        messages.answers = {int(mrNo)};
        QVERIFY(edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) {
            higherRow(ed, 3, QStringLiteral("кам'янець-подільський університет"));
        }));
        QVERIFY(messages.saw(QStringLiteral("Дана освіта не основна!")));
        QCOMPARE(mainEducation(), QStringLiteral("1"));
        QCOMPARE(f.rows(QStringLiteral("select dic_institut_id from reg_kadr_obraz where reg_kadr_obraz_id = 2")),
                 QStringList{QString()});
        QCOMPARE(rowCount(*tab), 2);

        // Level 3's base level 2 is outranked by the main row's level 1: asked, Yes moves it.
        auto* form = qobject_cast<TFormReg_Kadr_Obraz*>(tab.get());
        QVERIFY(tab->d_s().locate(QStringList{QStringLiteral("REG_KADR_OBRAZ_ID")}, QVariantList{2}));
        messages.clear();
        messages.answers = {int(mrYes)};
        QVERIFY(form->MakeMainEducation());
        QVERIFY(messages.saw(QStringLiteral("більш високим рівнем")));
        QCOMPARE(mainEducation(), QStringLiteral("2"));
    }

    // Deleting the main education clears the mark and the single remaining row becomes main, in
    // the deletion's transaction.
    void deletingTheMainRow() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QVERIFY(edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) { higherRow(ed, 1, QStringLiteral("Академія")); }));
        messages.answers = {int(mrNo)};
        QVERIFY(edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) { higherRow(ed, 3, QStringLiteral("Коледж")); }));
        QCOMPARE(mainEducation(), QStringLiteral("1"));
        QVERIFY(tab->d_s().locate(QStringList{QStringLiteral("REG_KADR_OBRAZ_ID")}, QVariantList{1}));
        messages.answers = {int(mrYes)};
        test::PressListKey(*tab, Qt::Key_F8);
        QCOMPARE(f.rows(QStringLiteral("select reg_kadr_obraz_id from reg_kadr_obraz")), QStringList{QStringLiteral("2")});
        QCOMPARE(mainEducation(), QStringLiteral("2"));
    }

    // A failure of the main-education step rolls the row back with it: a save leaves no row, a
    // deletion leaves the row and the mark.
    void failedMainStepLeavesNothing() {
        test::MessageRecorder messages;
        f.exec(QStringLiteral("create exception e_test_main 'провокована помилка'"));
        f.exec(QStringLiteral("create trigger t_test_main for reg_kadr_pd before update as begin "
                              "if (new.reg_kadr_obraz_id is distinct from old.reg_kadr_obraz_id) then exception e_test_main; end"));
        auto tab = openTab();
        QVERIFY(tab);
        QVERIFY(!edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) { higherRow(ed, 1, QStringLiteral("Академія")); }));
        QVERIFY(f.rows(QStringLiteral("select * from reg_kadr_obraz")).isEmpty());
        QCOMPARE(mainEducation(), QString());
        QCOMPARE(rowCount(*tab), 0);
        f.exec(QStringLiteral("drop trigger t_test_main"));

        QVERIFY(edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) { higherRow(ed, 1, QStringLiteral("Академія")); }));
        QCOMPARE(mainEducation(), QStringLiteral("1"));
        f.exec(QStringLiteral("create trigger t_test_main for reg_kadr_pd before update as begin "
                              "if (new.reg_kadr_obraz_id is distinct from old.reg_kadr_obraz_id) then exception e_test_main; end"));
        messages.answers = {int(mrYes)};
        bool raised = false;
        try {
            tab->DeleteRecord();
        } catch (const std::exception&) {
            raised = true;
        }
        QVERIFY(raised);
        QCOMPARE(f.rows(QStringLiteral("select reg_kadr_obraz_id from reg_kadr_obraz")), QStringList{QStringLiteral("1")});
        QCOMPARE(mainEducation(), QStringLiteral("1"));
        f.exec(QStringLiteral("drop trigger t_test_main"));
        f.exec(QStringLiteral("drop exception e_test_main"));
    }

    // What the diploma pickers offer: the fitting codes from the two tables, a wider offer than
    // the save's, any code, and no picker for a level whose diploma is typed.
    void diplomaOffers() {
        QCOMPARE(OfferedSpecialities(1, 2), (QList<int>{1, 40}));
        QCOMPARE(OfferedSpecialities(2, 63), (QList<int>{64, 65}));
        QVERIFY(OfferedSpecialities(1, 99).isEmpty());
        QCOMPARE(OfferedQualifications(1, 40), (QList<int>{1, 2, 3}));
        QCOMPARE(OfferedQualifications(2, 65), (QList<int>{63, 51, 50, 90, 91}));
        QCOMPARE(AcceptedQualifications(2, 65), (QList<int>{63, 51, 50}));
        QVERIFY(OfferedQualifications(1, 11).isEmpty());
        QCOMPARE(AcceptedQualifications(1, 11), QList<int>{6});
        QCOMPARE(DiplomaSpecialityRange(2)->from, 40);
        QCOMPARE(DiplomaQualificationRange(1)->to, 19);
        QVERIFY(!DiplomaSpecialityRange(3) && !DiplomaQualificationRange(0));
    }

    // In the editor the speciality picker offers the specialities that fit the qualification,
    // and the choice fills both the code and the name; a level without diploma codes says so.
    void diplomaPickersInTheEditor() {
        for (int id : {1, 2, 40, 41})
            f.exec(QStringLiteral("update or insert into dic_spec_dipl (dic_spec_dipl_id, nazva) values (%1, 'Спеціальність %1') "
                                  "matching (dic_spec_dipl_id)").arg(id));
        f.exec(QStringLiteral("update or insert into dic_kval_dipl (dic_kval_dipl_id, nazva) values (2, 'Лікар') matching (dic_kval_dipl_id)"));
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QStringList offered;
        QString name;
        QVariant code;
        test::OnNextEditor([&](TTableEditForm* ed) {
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_RIVEN_OSVIT_ID")))->setValue(5);
            auto* speciality = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_SPEC_DIPL_ID")));
            QVERIFY(!speciality->pick());
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_RIVEN_OSVIT_ID")))->setValue(1);
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_KVAL_DIPL_ID")))->setValue(2);
            test::DriveNextLists({[&](TTableListForm* l) {
                offered = test::ListColumn(*l, "DIC_SPEC_DIPL_ID");
                l->d_s().locate(QStringList{QStringLiteral("DIC_SPEC_DIPL_ID")}, QVariantList{40});
                l->SelectRecord();
            }});
            QVERIFY(speciality->pick());
            test::OnShown<TTableListForm>({});
            name = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA_SPEC_DIPL")))->text();
            code = ed->DataSet().value(QStringLiteral("DIC_SPEC_DIPL_ID"));
            ed->reject();
        });
        test::PressListKey(*tab, Qt::Key_F7);
        QVERIFY(messages.saw(QStringLiteral("Для рівня освіти \"Загальна середня\" спеціальність по диплому повинно вводитись текстом.")));
        QCOMPARE(offered, (QStringList{QStringLiteral("1"), QStringLiteral("40")}));
        QCOMPARE(code.toInt(), 40);
        QCOMPARE(name, QStringLiteral("Спеціальність 40"));
    }

    // The editor: the legalisation's note under its box, the series labelled by the kind of
    // document, and the date of issue refused on leaving it before the 14th birthday or after the
    // 80th (the worker was born on 01.05.1980).
    void editorNotesAndTheIssueDateLeft() {
        f.exec(QStringLiteral("update or insert into dic_diplom (dic_diplom_id, nazva) values (1, 'диплом') matching (dic_diplom_id)"));
        f.exec(QStringLiteral("update or insert into dic_diplom (dic_diplom_id, nazva) values (7, 'довідка про навчання') matching (dic_diplom_id)"));
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QStringList labels;
        QString note;
        QStringList refusals;
        test::OnNextEditor([&](TTableEditForm* ed) {
            if (auto* n = ed->findChild<QLabel*>(QStringLiteral("LabelLegalNote")))
                note = n->text();
            auto* kind = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_DIPLOM_ID")));
            auto* series = ed->findChild<QLabel*>(QStringLiteral("lDIPLOM_SER"));
            for (int k : {1, 7}) {
                kind->setValue(k);
                labels << series->text();
            }
            auto* issued = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("DIPLOM_VID_DATE")));
            const struct {
                QDate date;
                const char* refusal; // none: the date stands
            } cases[] = {{QDate(1994, 4, 30), "більша на 14 років"},
                         {QDate(1994, 5, 1), nullptr},
                         {QDate(2060, 5, 1), nullptr},
                         {QDate(2060, 5, 2), "не більша на 80 років"}};
            for (const auto& c : cases) {
                messages.clear();
                issued->setDate(c.date);
                emit issued->editingFinished();
                const QString shown = messages.requests.isEmpty() ? QString() : messages.requests.first().text;
                refusals << (c.refusal ? (shown.contains(QString::fromUtf8(c.refusal)) ? QStringLiteral("refused") : shown)
                                       : (shown.isEmpty() ? QStringLiteral("stands") : shown));
            }
            ed->reject();
        });
        test::PressListKey(*tab, Qt::Key_F7);
        QCOMPARE(note, QStringLiteral("для тих, хто закінчив ВУЗ після 1992 р. за межами України"));
        QCOMPARE(labels, (QStringList{QStringLiteral("Диплом: серія"), QStringLiteral("Довідка: серія")}));
        QCOMPARE(refusals, (QStringList{QStringLiteral("refused"), QStringLiteral("stands"), QStringLiteral("stands"),
                                        QStringLiteral("refused")}));
    }

    // A row of level 0 (the default for non-medical staff) or of a level the dictionary lacks
    // stays listed, its level empty; the level filter matches by prefix.
    void rowsWithoutALevelStayListed() {
        test::MessageRecorder messages;
        f.exec(QStringLiteral("update reg_kadr_pd set dic_med_prac_id2 = 3 where reg_kadr_pd_id = 1"));
        auto tab = openTab();
        QVERIFY(tab);
        // A non-medical worker's new row starts at level 0, which the save refuses.
        QVERIFY(!edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) {
            QCOMPARE(ed->DataSet().value(QStringLiteral("DIC_RIVEN_OSVIT_ID")).toInt(), 0);
            QCOMPARE(ed->DataSet().value(QStringLiteral("MED_NOT")).toString(), QStringLiteral("немедична"));
        }));
        QVERIFY(messages.saw(QStringLiteral("Заповніть рівень освіти!")));
        f.exec(QStringLiteral("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_obraz_id, dic_riven_osvit_id, nazva_institut) values (3, 1, 2, 10, 1, 5, 0, 'Школа')"));
        f.exec(QStringLiteral("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_obraz_id, dic_riven_osvit_id, nazva_institut) values (3, 1, 2, 10, 1, 6, 1, 'Академія')"));
        tab->ApplyFilter();
        QCOMPARE(rowCount(*tab), 2);
        tab->FilterEdit(0)->setText(QStringLiteral("вищ"));
        tab->ApplyFilter();
        QCOMPARE(rowCount(*tab), 1);
        f.exec(QStringLiteral("update reg_kadr_pd set dic_med_prac_id2 = null where reg_kadr_pd_id = 1"));
    }
};

VC_TEST_MAIN(TstCardTabEducation)
#include "tst_cardtab_education.moc"

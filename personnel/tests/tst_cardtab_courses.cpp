// The qualification courses tab: the checks before a save as table cases over the pure function,
// and through the tab window the defaults of a new course, the end date following the start, the
// overlap and second-internship questions, the places offered by the staff type, the deletion of
// a course sent by an order, and courses without a place or kind staying listed.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "dictionaries/DictionaryDefs.h"
#include "dictionaries/ui/DictionaryWindows.h"
#include "personnel/cardtabs/CourseRules.h"
#include "personnel/cardtabs/ui/PracticeTabForms.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/FieldEditors.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/widgets/DateEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using namespace vc;
using namespace vc::cardtabs;
using test::edit;
using test::number;
using test::setDate;

namespace {
using Tweak = std::function<void(TCourseCheckInput&)>;

// A doctor's advanced-training course in therapy.
TCourseCheckInput doctorCourse() {
    TCourseCheckInput in;
    in.dateFrom = QDate(2023, 2, 1);
    in.dateTo = QDate(2023, 2, 28);
    in.birthDate = QDate(1980, 5, 1);
    in.speciality = 4;
    in.specialityName = QStringLiteral("Терапія");
    in.specialityText = QStringLiteral("Терапія");
    in.specialityType = 1;
    in.kind = 10;
    in.kindSet = true;
    in.kindType = 1;
    in.workerType = 1;
    in.workerTypeName = QStringLiteral("лікарі");
    return in;
}
QStringList findingsOf(const TCourseCheckInput& in) { return test::FindingCodes(CheckCourseRow(in)); }
} // namespace

Q_DECLARE_METATYPE(Tweak)

class TstCardTabCourses : public QObject {
    Q_OBJECT

    test::CardTabFixture f;

    std::unique_ptr<TCardTabForm> openTab() { return f.openTab(QStringLiteral("TFormReg_Kadr_Kval")); }
    static std::function<void(TTableEditForm*)> course(int kind, const QDate& from, const QDate& to) {
        return [=](TTableEditForm* ed) {
            number(ed, "DIC_VID_PIDG_ID", kind);
            setDate(ed, "PROHOD_DATE_FROM", from);
            setDate(ed, "PROHOD_DATE_TO", to);
        };
    }

private slots:
    void initTestCase() {
        f.create();
        // the speciality picked from its dictionary, as in the program
        RegisterTableDef(&dictionaries::FormDic_Spec());
        f.exec(QStringLiteral("update or insert into dic_spec (dic_spec_id, nazva, dic_med_prac_id) values (4, 'Терапія', 1) matching (dic_spec_id)"));
        f.exec(QStringLiteral("update or insert into dic_vid_pidg (dic_vid_pidg_id, nazva, dic_med_prac_id) values (1, 'спеціалізація', 1) matching (dic_vid_pidg_id)"));
        f.exec(QStringLiteral("update or insert into dic_vid_pidg (dic_vid_pidg_id, nazva, dic_med_prac_id) values (10, 'тематичне удосконалення', 1) matching (dic_vid_pidg_id)"));
        f.exec(QStringLiteral("update reg_kadr_pd set dic_med_prac_id2 = 1, dic_spec_id2 = 4 where reg_kadr_pd_id = 1"));
        SetWorkingDateSource([] { return QDate(2024, 3, 20); });
    }
    void cleanupTestCase() { f.destroy(); }
    void init() { f.exec(QStringLiteral("delete from reg_kadr_kval")); }

    void checks_data() {
        QTest::addColumn<Tweak>("tweak");
        QTest::addColumn<QStringList>("expected");
        const auto row = [](const char* n, Tweak t, QStringList e) { QTest::newRow(n) << t << e; };
        row("все гаразд", [](auto&) {}, {});
        row("до народження", [](auto& in) { in.dateFrom = QDate(1979, 1, 1); }, {"E:PROHOD_DATE_FROM"});
        row("без початку", [](auto& in) { in.dateFrom = QDate(); }, {"E:PROHOD_DATE_FROM"});
        row("без кінця", [](auto& in) { in.dateTo = QDate(); }, {"E:PROHOD_DATE_TO"});
        row("спеціальність «-»", [](auto& in) { in.speciality = 0; in.specialityName = QStringLiteral("-"); }, {"E:DIC_SPEC_ID"});
        row("інтернатура зі спеціальністю «-»",
            [](auto& in) { in.speciality = 0; in.specialityName = QStringLiteral("-"); in.kind = 2; }, {"E:DIC_SPEC_ID"});
        row("без виду", [](auto& in) { in.kindSet = false; }, {"E:DIC_VID_PIDG_ID"});
        row("вид «-»", [](auto& in) { in.kind = 0; }, {"E:DIC_VID_PIDG_ID"});
        row("молодший: текст порожній",
            [](auto& in) { in.workerType = 3; in.speciality = QVariant(); in.specialityType = -1; in.specialityText.clear();
                           in.kindType = 3; }, {"E:NAZVA_SPEC"});
        row("молодший: текст є",
            [](auto& in) { in.workerType = 3; in.speciality = QVariant(); in.specialityType = -1;
                           in.specialityText = QStringLiteral("Санітар"); in.kindType = 3; }, {});
        row("лікар, вид 17, текстом",
            [](auto& in) { in.kind = 17; in.speciality = QVariant(); in.specialityType = -1;
                           in.specialityText = QStringLiteral("Ультразвукова діагностика"); }, {});
        row("вид не лікарський", [](auto& in) { in.kindType = 2; }, {"E:DIC_VID_PIDG_ID"});
        row("сестра: вид лікарський",
            [](auto& in) { in.specialityType = 2; in.workerType = 2; in.kindType = 1; }, {"E:DIC_VID_PIDG_ID"});
        row("спеціальність іншого типу",
            [](auto& in) { in.workerType = 6; in.kindType = 1; }, {"C:DIC_SPEC_ID"});
        row("заклад 208 не питає", [](auto& in) { in.workerType = 6; in.institutionType = 208; }, {});
        row("інтернатура-спеціальність не в інтернатурі",
            [](auto& in) { in.speciality = 181; in.internshipSpeciality = true; }, {"E:DIC_SPEC_ID"});
        row("інтернатура-спеціальність в інтернатурі",
            [](auto& in) { in.speciality = 181; in.internshipSpeciality = true; in.kind = 2; }, {});
        row("кінець раніше початку", [](auto& in) { in.dateTo = QDate(2023, 1, 31); }, {"E:PROHOD_DATE_FROM"});
        row("друга спеціалізація", [](auto& in) { in.kind = 1; in.sameKindCourse = true; }, {"C:DIC_VID_PIDG_ID"});
        row("друга — не для виду 10", [](auto& in) { in.sameKindCourse = true; }, {});
        row("перетин", [](auto& in) { in.overlap = true; }, {"W:PROHOD_DATE_FROM"});
        row("усі питання",
            [](auto& in) { in.workerType = 6; in.kind = 1; in.sameKindCourse = true; in.overlap = true; },
            {"C:DIC_SPEC_ID", "C:DIC_VID_PIDG_ID", "W:PROHOD_DATE_FROM"});
    }
    void checks() {
        QFETCH(Tweak, tweak);
        QFETCH(QStringList, expected);
        TCourseCheckInput in = doctorCourse();
        tweak(in);
        QCOMPARE(findingsOf(in), expected);
    }

    // A doctor's new course takes kind 10 and the worker's speciality; the end date follows the
    // start; an overlapping second course is asked about (No stores nothing, Yes stores it).
    void overlapQuestion() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QDate followed;
        QVERIFY(edit(*tab, Qt::Key_F7, [&](TTableEditForm* ed) {
            QCOMPARE(ed->DataSet().value(QStringLiteral("DIC_VID_PIDG_ID")).toInt(), 10);
            QCOMPARE(ed->DataSet().value(QStringLiteral("DIC_SPEC_ID")).toInt(), 4);
            setDate(ed, "PROHOD_DATE_FROM", QDate(2023, 2, 1));
            followed = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("PROHOD_DATE_TO")))->date();
            setDate(ed, "PROHOD_DATE_TO", QDate(2023, 2, 28));
        }));
        QCOMPARE(followed, QDate(2023, 2, 1));
        QCOMPARE(messages.requests.size(), 0);
        QCOMPARE(f.rows(QStringLiteral("select nazva_spec, prohod_date_from, prohod_date_to from reg_kadr_kval")),
                 QStringList{QStringLiteral("Терапія|01.02.2023|28.02.2023")});

        messages.answers = {int(mrNo)};
        QVERIFY(!edit(*tab, Qt::Key_F7, course(10, QDate(2023, 2, 20), QDate(2023, 3, 10))));
        QVERIFY(messages.saw(QStringLiteral("пересікається з уже існуючими курсами")));
        QCOMPARE(f.rows(QStringLiteral("select count(*) from reg_kadr_kval")), QStringList{QStringLiteral("1")});
        messages.answers = {int(mrYes)};
        QVERIFY(edit(*tab, Qt::Key_F7, course(10, QDate(2023, 2, 20), QDate(2023, 3, 10))));
        QCOMPARE(f.rows(QStringLiteral("select count(*) from reg_kadr_kval")), QStringList{QStringLiteral("2")});
        // a later course that touches neither asks nothing
        messages.clear();
        QVERIFY(edit(*tab, Qt::Key_F7, course(10, QDate(2023, 4, 1), QDate(2023, 4, 5))));
        QCOMPARE(messages.requests.size(), 0);
    }

    // A second specialisation in the same speciality is asked about.
    void secondSpecialisation() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QVERIFY(edit(*tab, Qt::Key_F7, course(1, QDate(2010, 9, 1), QDate(2010, 12, 20))));
        QCOMPARE(messages.requests.size(), 0);
        messages.answers = {int(mrNo)};
        QVERIFY(!edit(*tab, Qt::Key_F7, course(1, QDate(2015, 9, 1), QDate(2015, 12, 20))));
        QVERIFY(messages.saw(QStringLiteral("вже існує запис з інтернатури (або спеціалізації) за спеціальністю \"Терапія\"")));
        QCOMPARE(f.rows(QStringLiteral("select count(*) from reg_kadr_kval")), QStringList{QStringLiteral("1")});
    }

    // Courses without a place or kind stay listed.
    void rowsWithoutPlaceOrKindStayListed() {
        f.exec(QStringLiteral("insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_kval_id, nazva_spec, dic_prohodg_id, dic_vid_pidg_id) "
                              "values (3, 1, 2, 10, 1, 5, 'Кам''янецька школа', null, null)"));
        auto tab = openTab();
        QVERIFY(tab);
        QCOMPARE(tab->d_s().recordCount(), 1);
        tab->FilterEdit(0)->setText(QStringLiteral("кам'ян"));
        tab->ApplyFilter();
        QCOMPARE(tab->d_s().recordCount(), 1);
    }

    // The editor offers the places of the course's staff type (a doctor's here) and keeps the
    // course's present place listed; the institution's name is typed only for places 60 to 99.
    void placesOfTheStaffType() {
        f.exec(QStringLiteral("delete from dic_prohodg"));
        for (int id : {5, 65, 80, 99})
            f.exec(QStringLiteral("insert into dic_prohodg (dic_prohodg_id, nazva) values (%1, 'місце %1')").arg(id));
        f.exec(QStringLiteral("insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_kval_id, dic_spec_id, nazva_spec, dic_prohodg_id, nazva_prohodg, dic_vid_pidg_id, "
                              "prohod_date_from, prohod_date_to) values (3, 1, 2, 10, 1, 1, 4, 'Терапія', 80, "
                              "'Кам''янець-Подільський коледж', 10, '2019-02-01', '2019-02-28')"));
        auto tab = openTab();
        QVERIFY(tab);
        QStringList offered;
        bool nameWhile80 = false, nameWhile5 = true;
        test::OnNextEditor([&](TTableEditForm* ed) {
            auto* place = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_PROHODG_ID")));
            QVERIFY(place);
            nameWhile80 = ed->Editor(QStringLiteral("NAZVA_PROHODG"))->isEnabled();
            test::DriveNextLists({[&](TTableListForm* l) {
                offered = test::ListColumn(*l, "DIC_PROHODG_ID");
                l->reject();
            }});
            place->pick();
            place->setValue(5);
            nameWhile5 = ed->Editor(QStringLiteral("NAZVA_PROHODG"))->isEnabled();
            QVERIFY(ed->SaveRecord());
        });
        test::PressListKey(*tab, Qt::Key_F4);
        test::OnShown<TTableListForm>({});
        QCOMPARE(offered, (QStringList{QStringLiteral("5"), QStringLiteral("65"), QStringLiteral("80"), QStringLiteral("99")}));
        QVERIFY(nameWhile80);
        QVERIFY(!nameWhile5);
        // the name of the institution is not kept for a place that does not name one
        QCOMPARE(f.rows(QStringLiteral("select dic_prohodg_id, nazva_prohodg from reg_kadr_kval")), QStringList{QStringLiteral("5|")});

        // a new course of the same worker: the present place is not offered any more
        test::OnNextEditor([&](TTableEditForm* ed) {
            test::DriveNextLists({[&](TTableListForm* l) {
                offered = test::ListColumn(*l, "DIC_PROHODG_ID");
                l->reject();
            }});
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_PROHODG_ID")))->pick();
            ed->reject();
        });
        test::PressListKey(*tab, Qt::Key_F7);
        test::OnShown<TTableListForm>({});
        QCOMPARE(offered, (QStringList{QStringLiteral("5"), QStringLiteral("65"), QStringLiteral("99")}));
    }

    // A speciality chosen writes its name into the text; a text typed apart from the chosen
    // speciality's name empties the choice (the text then names a speciality not in the dictionary).
    void specialityTextFollowsTheChoice() {
        f.exec(QStringLiteral("update or insert into dic_spec (dic_spec_id, nazva, dic_med_prac_id) values (5, 'Кардіологія', 1) matching (dic_spec_id)"));
        f.exec(QStringLiteral("insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_kval_id, dic_spec_id, nazva_spec, dic_vid_pidg_id, prohod_date_from, prohod_date_to) "
                              "values (3, 1, 2, 10, 1, 1, 4, 'Терапія (стара назва)', 10, '2019-02-01', '2019-02-28')"));
        auto tab = openTab();
        QVERIFY(tab);
        QString loaded, chosen;
        QVariant afterTyping;
        test::OnNextEditor([&](TTableEditForm* ed) {
            QTest::qWait(10); // the row shown
            auto* speciality = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_SPEC_ID")));
            auto* text = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA_SPEC")));
            loaded = text->text();
            speciality->setValue(5);
            chosen = text->text();
            text->setFocus();
            QTest::keyClicks(text, QStringLiteral(" (2)"));
            afterTyping = speciality->value();
            ed->reject();
        });
        test::PressListKey(*tab, Qt::Key_F4);
        QCOMPARE(loaded, QStringLiteral("Терапія (стара назва)"));
        QCOMPARE(chosen, QStringLiteral("Кардіологія"));
        QVERIFY(afterTyping.isNull());
    }

    // The speciality is picked among those of the worker's staff type, starting on the course's;
    // a course whose speciality is of another type opens the whole dictionary.
    void specialityPickedAmongTheWorkersType() {
        f.exec(QStringLiteral("update or insert into dic_spec (dic_spec_id, nazva, dic_med_prac_id) values (6, 'Сестринська справа', 2) matching (dic_spec_id)"));
        const QString doctors = f.rows(QStringLiteral("select nazva from dic_med_prac where dic_med_prac_id = 1")).value(0);
        QVERIFY(!doctors.isEmpty());
        for (const auto& [speciality, filter] : {std::pair{4, doctors}, std::pair{6, QString()}}) {
            f.exec(QStringLiteral("delete from reg_kadr_kval"));
            f.exec(QStringLiteral("insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                  "reg_kadr_kval_id, dic_spec_id, nazva_spec) values (3, 1, 2, 10, 1, 1, %1, 'x')").arg(speciality));
            auto tab = openTab();
            QVERIFY(tab);
            QString shownFilter = QStringLiteral("?");
            int current = -1;
            test::OnNextEditor([&](TTableEditForm* ed) {
                test::DriveNextLists({[&](TTableListForm* l) {
                    if (auto* list = qobject_cast<dictionaries::TFormDic_Spec*>(l))
                        shownFilter = list->MedStaffTypeBox()->currentText();
                    current = l->d_s().value(QStringLiteral("DIC_SPEC_ID")).toInt();
                    l->reject();
                }});
                qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_SPEC_ID")))->pick();
                ed->reject();
            });
            test::PressListKey(*tab, Qt::Key_F4);
            test::OnShown<TTableListForm>({});
            QCOMPARE(shownFilter, filter);
            QCOMPARE(current, speciality);
        }
    }

    // A course sent by an order is deleted after the ordinary question alone.
    void orderCourseDeletedWithoutTheOrderQuestion() {
        f.exec(QStringLiteral("insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_kval_id, nazva_spec, dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id) "
                              "values (3, 1, 2, 10, 1, 1, 'Терапія', 1, 2, 3, 4)"));
        test::MessageRecorder messages;
        messages.answers = {int(mrYes)};
        auto tab = openTab();
        QVERIFY(tab);
        test::PressListKey(*tab, Qt::Key_F8);
        QCOMPARE(messages.requests.size(), 1);
        QVERIFY(f.rows(QStringLiteral("select * from reg_kadr_kval")).isEmpty());
    }
};

VC_TEST_MAIN(TstCardTabCourses)
#include "tst_cardtab_courses.moc"

// The attestation tab: the defaults of a new row, the term filled in from the order date, the
// checks refusing or asking in order, the worker's posts taking the latest attestation's category
// in the save's own transaction (a provoked failure of that step leaves no attestation, and a
// failed deletion leaves the row), and rows of category 0 staying listed.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "dictionaries/DictionaryDefs.h"
#include "personnel/cardtabs/AttestationTab.h"
#include "personnel/cardtabs/ui/AttestationTabForm.h"
#include "personnel/cardtabs/ui/CourseTabForm.h"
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

class TstCardTabAttestation : public QObject {
    Q_OBJECT

    test::CardTabFixture f;

    std::unique_ptr<TCardTabForm> openTab() { return f.openTab(QStringLiteral("TFormReg_Kadr_Attest")); }
    static void setLookup(TTableEditForm* ed, const char* field, int value) {
        // a dictionary field, or a number field for a dictionary the card does not register
        QWidget* w = ed->Editor(QString::fromLatin1(field));
        if (auto* l = qobject_cast<TLookupEdit*>(w))
            l->setValue(value);
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            line->setText(QString::number(value));
        else if (auto* spin = qobject_cast<QSpinBox*>(w))
            spin->setValue(value);
        else
            QFAIL(field);
    }
    static QDate dateOf(TTableEditForm* ed, const char* field) {
        return qobject_cast<TDateEdit*>(ed->Editor(QString::fromLatin1(field)))->date();
    }
    // A first category in therapy by the ministry's order 125-а of 15.03.2024.
    static void firstCategory(TTableEditForm* ed) {
        setLookup(ed, "DIC_KATEG_ID", 3);
        setLookup(ed, "DIC_A_ORGAN_ID", 1);
        qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("ATTEST_NAKAZ_NOM")))->setText(QStringLiteral("125-а"));
        setDate(ed, "ATTEST_NAKAZ_DATE", QDate(2024, 3, 15));
    }
    QString postCategory() {
        return f.rows(QStringLiteral("select dic_kateg_id, reg_kadr_attest_id from reg_kadr_rabota where reg_kadr_rabota_id = 1")).value(0);
    }
    void provoke(bool on) {
        if (on)
            f.exec(QStringLiteral("create trigger t_test_posts for reg_kadr_rabota before update as begin "
                                  "exception e_test_posts; end"));
        else
            f.exec(QStringLiteral("drop trigger t_test_posts"));
    }

private slots:
    void initTestCase() {
        f.create();
        // category and speciality picked from their dictionaries, as in the program
        RegisterTableDef(&dictionaries::FormDic_Kateg());
        RegisterTableDef(&dictionaries::FormDic_Spec());
        f.exec(QStringLiteral("update or insert into dic_spec (dic_spec_id, nazva, dic_med_prac_id) values (4, 'Терапія', 1) matching (dic_spec_id)"));
        f.exec(QStringLiteral("update or insert into dic_a_organ (dic_a_organ_id, nazva) values (1, 'МОЗ України') matching (dic_a_organ_id)"));
        f.exec(QStringLiteral("update reg_kadr_pd set dic_med_prac_id2 = 1, dic_spec_id2 = 4 where reg_kadr_pd_id = 1"));
        // the worker's current post in therapy, without a category yet
        f.exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_spec_id) "
                              "values (3, 1, 2, 10, 1, 4)"));
        f.exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_rabota_id, stan_zapisi, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                              "reg_shtat_id, dic_kateg_id) values (3, 1, 2, 10, 1, 1, '1', 3, 1, 2, 10, 1, 6)"));
        f.exec(QStringLiteral("update or insert into dic_vid_pidg (dic_vid_pidg_id, nazva, dic_med_prac_id) values (10, 'тематичне удосконалення', 1) matching (dic_vid_pidg_id)"));
        f.exec(QStringLiteral("create exception e_test_posts 'провокована помилка'"));
        SetWorkingDateSource([] { return QDate(2024, 3, 20); });
    }
    void cleanupTestCase() { f.destroy(); }
    void init() {
        f.exec(QStringLiteral("update reg_kadr_rabota set dic_kateg_id = 6, reg_kadr_attest_id = null"));
        f.exec(QStringLiteral("delete from reg_kadr_attest"));
        f.exec(QStringLiteral("delete from reg_kadr_kval"));
    }

    // A new row: assigned, category 0, the working date, the worker's speciality; saving it as it
    // is fails first on the issuer; the order date then gives the term of five years less a day.
    void newRowDefaultsAndTerm() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QDate term, leapTerm;
        QVERIFY(!edit(*tab, Qt::Key_F7, [&](TTableEditForm* ed) {
            const db::DataSet& ds = ed->DataSet();
            QCOMPARE(ds.value(QStringLiteral("KATEGORIYA_TIP")).toString(), QStringLiteral("присвоєна"));
            QCOMPARE(ds.value(QStringLiteral("DIC_KATEG_ID")).toInt(), 0);
            QCOMPARE(ds.value(QStringLiteral("DIC_SPEC_ID")).toInt(), 4);
            QCOMPARE(ds.value(QStringLiteral("ATTEST_DATE")).toDate(), QDate(2024, 3, 20));
            QVERIFY(!ed->SaveRecord());
            QCOMPARE(messages.requests.size(), 1);
            QVERIFY(messages.saw(QStringLiteral("\"Видавник наказу\" не може бути пустим")));
            setDate(ed, "ATTEST_NAKAZ_DATE", QDate(2024, 3, 15));
            term = dateOf(ed, "TERMIN_DATE_TO");
            setDate(ed, "TERMIN_DATE_TO", QDate());
            setDate(ed, "ATTEST_NAKAZ_DATE", QDate(2024, 2, 29));
            leapTerm = dateOf(ed, "TERMIN_DATE_TO");
        }));
        QCOMPARE(term, QDate(2029, 3, 14));
        QCOMPARE(leapTerm, QDate(2029, 2, 27));
        QVERIFY(f.rows(QStringLiteral("select * from reg_kadr_attest")).isEmpty());
    }

    // A prolonged category's term is not filled in; saving then fails on the empty term.
    void prolongedTermStaysEmpty() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QVERIFY(!edit(*tab, Qt::Key_F7, [&](TTableEditForm* ed) {
            auto* kind = qobject_cast<QComboBox*>(ed->Editor(QStringLiteral("KATEGORIYA_TIP")));
            kind->setCurrentIndex(kind->findText(QStringLiteral("подовжена")));
            firstCategory(ed);
            QVERIFY(!dateOf(ed, "TERMIN_DATE_TO").isValid());
        }));
        QVERIFY(messages.saw(QStringLiteral("\"Термін по\" не може бути пустим!")));
    }

    // A stored attestation gives the post its category in the same save; warnings are asked, and
    // No keeps the editor open with nothing stored.
    void savedAttestationCategorisesThePost() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        messages.answers = {int(mrNo)};
        QVERIFY(!edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) {
            firstCategory(ed);
            qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("ATTEST_NAKAZ_NOM")))->setText(QStringLiteral("0"));
        }));
        QVERIFY(messages.saw(QStringLiteral("Не заповнений номер наказу")));
        QVERIFY(f.rows(QStringLiteral("select * from reg_kadr_attest")).isEmpty());
        QCOMPARE(postCategory(), QStringLiteral("6|"));

        messages.clear();
        QVERIFY(edit(*tab, Qt::Key_F7, firstCategory));
        QCOMPARE(messages.requests.size(), 0);
        QCOMPARE(f.rows(QStringLiteral("select reg_kadr_attest_id, dic_kateg_id, nazva_spec, attest_nakaz_date, termin_date_to "
                                       "from reg_kadr_attest")),
                 QStringList{QStringLiteral("1|3|Терапія|15.03.2024|14.03.2029")});
        QCOMPARE(postCategory(), QStringLiteral("3|1"));
        QCOMPARE(tab->d_s().recordCount(), 1);
        QCOMPARE(tab->d_s().value(QStringLiteral("NAZVA")).toString(), QStringLiteral("перша категорія"));

        // deleting it releases the post
        messages.answers = {int(mrYes)};
        test::PressListKey(*tab, Qt::Key_F8);
        QVERIFY(f.rows(QStringLiteral("select * from reg_kadr_attest")).isEmpty());
        QCOMPARE(postCategory(), QStringLiteral("6|"));
    }

    // A failure of the posts' step rolls the attestation back with it.
    void failedPostStepLeavesNothing() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        provoke(true);
        QVERIFY(!edit(*tab, Qt::Key_F7, firstCategory));
        provoke(false);
        QVERIFY(messages.saw(QStringLiteral("провокована помилка")) || !messages.requests.isEmpty());
        QVERIFY(f.rows(QStringLiteral("select * from reg_kadr_attest")).isEmpty());
        QCOMPARE(postCategory(), QStringLiteral("6|"));
        QCOMPARE(tab->d_s().recordCount(), 0);

        QVERIFY(edit(*tab, Qt::Key_F7, firstCategory));
        QCOMPARE(postCategory(), QStringLiteral("3|1"));
        provoke(true);
        messages.answers = {int(mrYes)};
        bool raised = false;
        try {
            tab->DeleteRecord();
        } catch (const std::exception&) {
            raised = true;
        }
        provoke(false);
        QVERIFY(raised);
        QCOMPARE(f.rows(QStringLiteral("select reg_kadr_attest_id from reg_kadr_attest")), QStringList{QStringLiteral("1")});
        QCOMPARE(postCategory(), QStringLiteral("3|1"));
    }

    // A row of category 0 or of a category the dictionary lacks stays listed.
    void rowsWithoutACategoryStayListed() {
        f.exec(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_attest_id, dic_kateg_id, nazva_spec) values (3, 1, 2, 10, 1, 7, 0, 'Кам''янецька')"));
        f.exec(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_attest_id, dic_kateg_id, nazva_spec) values (3, 1, 2, 10, 1, 8, null, 'Терапія')"));
        auto tab = openTab();
        QVERIFY(tab);
        QCOMPARE(tab->d_s().recordCount(), 2);
        tab->FilterEdit(1)->setText(QStringLiteral("кам'ян"));
        tab->ApplyFilter();
        QCOMPARE(tab->d_s().recordCount(), 1);
    }

    // The categories offered are those of the worker's staff type and of the staff types of the
    // posts the worker holds (a doctor on a junior staff post gets the junior category too).
    void categoriesOfTheWorkersPosts() {
        QList<int> offered[2];
        for (int i = 0; i < 2; ++i) {
            f.exec(QStringLiteral("update reg_shtat set dic_med_prac_id = %1 where reg_shtat_id = 1").arg(i == 0 ? 1 : 3));
            auto tab = openTab();
            QVERIFY(tab);
            test::OnNextEditor([&](TTableEditForm* ed) {
                test::DriveNextLists({[&](TTableListForm* l) {
                    for (const QString& id : test::ListColumn(*l, "DIC_KATEG_ID"))
                        offered[i] << id.toInt();
                    l->reject();
                }});
                auto* box = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_KATEG_ID")));
                QVERIFY(box);
                box->pick();
                ed->reject();
            });
            test::PressListKey(*tab, Qt::Key_F7);
            test::OnShown<TTableListForm>({});
            std::sort(offered[i].begin(), offered[i].end());
        }
        f.exec(QStringLiteral("update reg_shtat set dic_med_prac_id = null where reg_shtat_id = 1"));
        QCOMPARE(offered[0], (QList<int>{1, 2, 3, 4}));
        QCOMPARE(offered[1], (QList<int>{1, 2, 3, 4, 5}));
    }

    // The worker's courses are listed under the attestations and filtered by the same speciality
    // box; the list keys work on the courses while their grid has the focus, on the attestations
    // otherwise.
    void coursesUnderTheAttestations() {
        f.exec(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_attest_id, dic_kateg_id, nazva_spec) values (3, 1, 2, 10, 1, 1, 3, 'Терапія')"));
        f.exec(QStringLiteral("insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_kval_id, nazva_spec, dic_vid_pidg_id, prohod_date_from, prohod_date_to) "
                              "values (3, 1, 2, 10, 1, 1, 'Кардіологія', 10, '2019-02-01', '2019-02-28')"));
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        auto* courses = qobject_cast<TFormReg_Kadr_Attest*>(tab.get())->Courses();
        QVERIFY(courses && courses->isVisible());
        QCOMPARE(courses->d_s().recordCount(), 1);

        const struct {
            const char* speciality;
            int attestations, courses;
        } filters[] = {{"кард", 0, 1}, {"тер", 1, 0}, {"", 1, 1}};
        for (const auto& c : filters) {
            tab->FilterEdit(1)->setText(QString::fromUtf8(c.speciality));
            tab->ApplyFilter();
            QCOMPARE(tab->d_s().recordCount(), c.attestations);
            QCOMPARE(courses->d_s().recordCount(), c.courses);
        }

        courses->RxDBGrid1()->setFocus(Qt::OtherFocusReason);
        QString editorName;
        QVERIFY(edit(*tab, Qt::Key_F7, [&](TTableEditForm* ed) {
            editorName = ed->objectName();
            number(ed, "DIC_VID_PIDG_ID", 10);
            setDate(ed, "PROHOD_DATE_FROM", QDate(2023, 2, 1));
            setDate(ed, "PROHOD_DATE_TO", QDate(2023, 2, 28));
        }));
        QCOMPARE(editorName, QStringLiteral("TFormReg_Kadr_KvalEd"));
        QCOMPARE(f.rows(QStringLiteral("select reg_kadr_kval_id, dic_spec_id, prohod_date_from from reg_kadr_kval order by 1")),
                 (QStringList{QStringLiteral("1||01.02.2019"), QStringLiteral("2|4|01.02.2023")}));
        QCOMPARE(courses->d_s().recordCount(), 2);
        QCOMPARE(tab->d_s().recordCount(), 1);
        QVERIFY(tab->Modified());

        courses->d_s().first();
        messages.answers = {int(mrYes)};
        test::PressListKey(*tab, Qt::Key_F8);
        QCOMPARE(f.rows(QStringLiteral("select reg_kadr_kval_id from reg_kadr_kval")), QStringList{QStringLiteral("2")});
        QCOMPARE(f.rows(QStringLiteral("select reg_kadr_attest_id from reg_kadr_attest")), QStringList{QStringLiteral("1")});

        tab->RxDBGrid1()->setFocus(Qt::OtherFocusReason);
        test::OnNextEditor([&](TTableEditForm* ed) {
            editorName = ed->objectName();
            ed->reject();
        });
        test::PressListKey(*tab, Qt::Key_F4);
        QCOMPARE(editorName, QStringLiteral("TFormReg_Kadr_AttestEd"));

        // a course changed from its own grid (Enter, a double click) marks the tab changed too
        auto fresh = openTab();
        QVERIFY(!fresh->Modified());
        auto* freshCourses = qobject_cast<TFormReg_Kadr_Attest*>(fresh.get())->Courses();
        test::OnNextEditor([](TTableEditForm* ed) { QVERIFY(ed->SaveRecord()); });
        QVERIFY(freshCourses->EditRecord());
        QVERIFY(fresh->Modified());
    }
};

VC_TEST_MAIN(TstCardTabAttestation)
#include "tst_cardtab_attestation.moc"

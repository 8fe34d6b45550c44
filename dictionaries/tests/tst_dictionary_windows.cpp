// The dictionary windows with rules of their own: the posts classifier's filter and the post
// choice, specialities preset by medical staff type, offices of one region, categories built from
// the caller's medical staff types, marital status by sex, multiple choice, the dependent-tables
// viewer, the report rows closed to users without the administrator role, the article editor's
// work-book text and the legal document's main document.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/RecordRights.h"
#include "core/rules/WaitWindow.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/TestWaitWindow.h"
#include "core/ui/SystemDialogs.h"
#include "dictionaries/DictionaryDefs.h"
#include "dictionaries/DictionaryFilters.h"
#include "dictionaries/tests/DictFixture.h"
#include "../../shell/tests/ShellTestSupport.h"
#include "dictionaries/ui/DictionaryWindows.h"
#include "dictionaries/ui/MinSalaryWindow.h"
#include "dictionaries/ui/Pickers.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableEditForm.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QTimer>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QScopeGuard>
#include <QTest>

using namespace vc;
using namespace vc::dictionaries;

namespace {

QList<int> codes(TTableListForm& list, const QString& field) {
    QList<int> out;
    db::DataSet& ds = list.d_s();
    for (int r = 0; r < ds.recordCount(); ++r)
        out << ds.valueAt(r, ds.fieldIndex(field)).toInt();
    std::sort(out.begin(), out.end());
    return out;
}


// A pick button is seen beside its field: shown, to the right of the field on its line, over no
// label or other field of the editor.
void verifyBesideItsField(QWidget* editor, QWidget* field, QWidget* button) {
    QVERIFY(field && button);
    QVERIFY(button->isVisible());
    const QRect b(button->mapTo(editor, QPoint(0, 0)), button->size());
    const QRect f(field->mapTo(editor, QPoint(0, 0)), field->size());
    QVERIFY2(b.left() >= f.right(), "the button is not to the right of its field");
    QVERIFY2(b.top() < f.bottom() && b.bottom() > f.top(), "the button is not on its field's line");
    for (QWidget* other : editor->findChildren<QWidget*>()) {
        if (other == button || other == field || !other->isVisible() || other->isAncestorOf(button) ||
            button->isAncestorOf(other) || !(qobject_cast<QLabel*>(other) || other->property("vcField").isValid() ||
                                             qobject_cast<QLineEdit*>(other)))
            continue;
        const QRect o(other->mapTo(editor, QPoint(0, 0)), other->size());
        QVERIFY2(!o.intersects(b), qPrintable(QStringLiteral("the button covers ") + other->metaObject()->className() + u' ' +
                                              other->objectName()));
    }
}

} // namespace

class TstDictionaryWindows : public QObject {
    Q_OBJECT
    test::DictFixture f;

private slots:
    void initTestCase() {
        f.create();
        f.exec("insert into dic_spec (dic_spec_id, nazva, dic_med_prac_id) values (905, 'Кардіологія', 1)");
        f.exec("insert into dic_spec (dic_spec_id, nazva, dic_med_prac_id) values (906, 'Хірургія', 1)");
        f.exec("insert into dic_spec (dic_spec_id, nazva, dic_med_prac_id) values (907, 'Соціальна робота', 6)");
        f.exec("insert into dic_spec (dic_spec_id, nazva, dic_med_prac_id) values (908, 'Сестринська справа', 2)");
        const QList<std::tuple<int, QString, QVariant, int, int, QVariant, QVariant>> posts = {
            {345450201, "Лікар-кардіолог", 905, 20, 1, 3, "вища"},
            {345450202, "Сестра медична", 908, 21, 2, 5, "середня спеціальна"},
            {345450203, "Прибиральниця", QVariant(), 90, 6, QVariant(), QVariant()},
            {345450204, "Лікар-хірург", 906, 20, 1, 7, "вища"}};
        for (const auto& [code, name, specId, tip, med, tarif, riven] : posts)
            f.exec("insert into dic_dolgnost (k4_prof, nazva, dic_spec_id, dic_tip_prac_id, dic_med_prac_id, dic_tarif_id, "
                   "riven_base, k_sklad) values (:c, :n, :s, :t, :m, :g, :r, '-')",
                   {{"c", code}, {"n", name}, {"s", specId}, {"t", tip}, {"m", med}, {"g", tarif}, {"r", riven}});
        f.exec("insert into dic_viyskomat (dic_oblast_id, dic_viyskomat_id, nazva) values (5, 1, 'Вінницький ТЦК')");
        f.exec("insert into dic_viyskomat (dic_oblast_id, dic_viyskomat_id, nazva) values (5, 2, 'Барський ТЦК')");
        f.exec("insert into dic_viyskomat (dic_oblast_id, dic_viyskomat_id, nazva) values (7, 1, 'Кам''янець-Подільський ТЦК')");
    }
    void cleanupTestCase() { f.destroy(); }

    void postsFilter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("speciality");
        QTest::addColumn<QString>("staffType");
        QTest::addColumn<QString>("medType");
        QTest::addColumn<int>("tariffFrom");
        QTest::addColumn<int>("tariffTo");
        QTest::addColumn<int>("codeFrom");
        QTest::addColumn<QList<int>>("expected");
        const QList<int> all = {345450201, 345450202, 345450203, 345450204};
        QTest::newRow("everything") << "" << "" << "" << "" << 1 << 25 << 345450200 << all;
        QTest::newRow("name") << "лікар" << "" << "" << "" << 1 << 25 << 345450200 << QList<int>{345450201, 345450204};
        QTest::newRow("speciality") << "" << "Кардіо" << "" << "" << 1 << 25 << 345450200 << QList<int>{345450201};
        QTest::newRow("staff type") << "" << "" << "фах" << "" << 1 << 25 << 345450200 << QList<int>{345450202};
        QTest::newRow("medical staff type") << "" << "" << "" << "лікарі" << 1 << 25 << 345450200 << QList<int>{345450201, 345450204};
        QTest::newRow("tariff 3 to 5 and none") << "" << "" << "" << "" << 3 << 5 << 345450200 << QList<int>{345450201, 345450202, 345450203};
        QTest::newRow("code range") << "" << "" << "" << "" << 1 << 25 << 345450203 << QList<int>{345450203, 345450204};
        QTest::newRow("apostrophe") << "Мар'" << "" << "" << "" << 1 << 25 << 345450200 << QList<int>{};
    }
    void postsFilter() {
        QFETCH(QString, name);
        QFETCH(QString, speciality);
        QFETCH(QString, staffType);
        QFETCH(QString, medType);
        QFETCH(int, tariffFrom);
        QFETCH(int, tariffTo);
        QFETCH(int, codeFrom);
        QFETCH(QList<int>, expected);
        TFormDic_Dolgnost list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.AutoBox()->setChecked(false);
        list.CodeFromEdit()->setValue(codeFrom);
        list.CodeToEdit()->setValue(345450299);
        list.NameEdit()->setText(name);
        list.SpecialityEdit()->setText(speciality);
        list.StaffTypeBox()->setEditText(staffType);
        list.MedStaffTypeBox()->setEditText(medType);
        list.TariffFromEdit()->setValue(tariffFrom);
        list.TariffToEdit()->setValue(tariffTo);
        list.ApplyFilter();
        QCOMPARE(codes(list, "K4_PROF"), expected);
        QAbstractItemModelTester tester(list.RxDBGrid1()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Cancel filter empties the window's own controls too.
        list.CancelFilter();
        QVERIFY(list.SpecialityEdit()->text().isEmpty());
        QCOMPARE(list.TariffToEdit()->value(), 25);
    }

    void postChoiceFillsThePostValues() {
        {
            TFormDic_Dolgnost list;
            list.SetPickerMode(true);
            list.SetStartPostCode(345450203);
            RegisterState::instance().SelectedRecordName = QStringLiteral("Лікар-хірург");
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            QCOMPARE(list.d_s().asInt("K4_PROF"), 345450203); // the code wins over the name
            QVERIFY(list.SelectRecord());
            const TPostChoice& c = list.Choice();
            QVERIFY(c.chosen);
            QCOMPARE(c.postCode, 345450203);
            QCOMPARE(c.postName, QStringLiteral("Прибиральниця"));
            QCOMPARE(c.staffTypeId, 90);
            QCOMPARE(c.medStaffTypeId, 6);
            QCOMPARE(c.tariffGrade, -11);
            QCOMPARE(c.baseLevel, QStringLiteral("-11"));
            QCOMPARE(c.headStaff, QStringLiteral("-"));
        }
        TFormDic_Dolgnost list;
        list.SetPickerMode(true);
        RegisterState::instance().SelectedRecordName = QStringLiteral("Лікар-хір");
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.d_s().asInt("K4_PROF"), 345450204);
        QVERIFY(list.SelectRecord());
        QCOMPARE(list.Choice().specialityId, 906);
        QCOMPARE(list.Choice().specialityName, QStringLiteral("Хірургія"));
        QCOMPARE(list.Choice().tariffGrade, 7);
        QCOMPARE(list.Choice().baseLevel, QStringLiteral("вища"));
        QCOMPARE(RegisterState::instance().SelectedRecordId, 906);
    }

    void specialitiesPresetByMedicalStaffType_data() {
        QTest::addColumn<QString>("medType");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("інші: exactly that type and none") << "інші" << QList<int>{0, 907};
        QTest::newRow("лікарі: every type beginning so") << "лікарі" << QList<int>{905, 906};
        QTest::newRow("none preset") << "" << QList<int>{0, 905, 906, 907, 908};
    }
    void specialitiesPresetByMedicalStaffType() {
        QFETCH(QString, medType);
        QFETCH(QList<int>, expected);
        TFormDic_Spec list;
        list.SetMedNameFilter(medType);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.MedStaffTypeBox()->currentText(), medType);
        QList<int> shown = codes(list, "DIC_SPEC_ID");
        shown.erase(std::remove_if(shown.begin(), shown.end(), [](int c) { return c != 0 && (c < 905 || c > 908); }),
                    shown.end());
        QCOMPARE(shown, expected);
    }

    void specialityPickerStartsOnTheGivenCode() {
        TFormDic_Spec list;
        list.SetPickerMode(true);
        list.SetStartSpecialityId(906);
        RegisterState::instance().SelectedRecordName = QStringLiteral("Кардіологія");
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.d_s().asInt("DIC_SPEC_ID"), 906);
    }

    void officesOfOneRegion() {
        RegisterState::instance().SelectedRegionId = 5;
        {
            TFormDic_Viyskomat list;
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            QCOMPARE(list.d_s().recordCount(), 2);
        }
        RegisterState::instance().SelectedRegionId = 7;
        TFormDic_Viyskomat list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.d_s().recordCount(), 1);
        QCOMPARE(list.d_s().value("NAZVA").toString(), QStringLiteral("Кам'янець-Подільський ТЦК"));
        RegisterState::instance().SelectedRegionId = picker::NoRestriction;
    }

    void officesCollectedRegionByRegion() {
        TSelectedViyskomatList offices;
        offices.Add(TViyskomatKey{5, 2});
        // Closed at once with "Вибрати": the ticks stay as they were.
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* list = qobject_cast<TFormDic_Viyskomat*>(w); list && list->isVisible()) {
                    QCOMPARE(list->MultiSelectList(), QStringList{"Барський ТЦК"});
                    list->SetMultiSelectList({"Вінницький ТЦК", "Барський ТЦК"});
                    list->Action("SelectZ")->trigger();
                }
        });
        QVERIFY(SelectMilitaryOffices(5, offices));
        QCOMPARE(offices.Count(), 2);
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* list = qobject_cast<TFormDic_Viyskomat*>(w); list && list->isVisible()) {
                    list->SetMultiSelectList({"Кам'янець-Подільський ТЦК"});
                    list->reject(); // Esc: not chosen, the tick stays
                }
        });
        QVERIFY(!SelectMilitaryOffices(7, offices));
        QCOMPARE(offices.Count(), 3);
        QVERIFY(offices.Exists(TViyskomatKey{7, 1}));
        QCOMPARE(RegisterState::instance().SelectedRegionId, picker::NoRestriction);
    }

    void categoriesOfTheCallersTypes_data() {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QString>("category1");
        QTest::newRow("pharmacists") << QStringList{"4"} << "провізор-спеціаліст";
        QTest::newRow("doctors: stored names") << QStringList{"1"}
                                               << f.scalar("select nazva from dic_kateg where dic_kateg_id = 1").toString();
        QTest::newRow("default: every category") << QStringList{"-1"} << "лікар (провізор)-спеціаліст";
    }
    void categoriesOfTheCallersTypes() {
        QFETCH(QStringList, types);
        QFETCH(QString, category1);
        TFormDic_Kateg list(types, false);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.d_s().locate(QStringList{"DIC_KATEG_ID"}, QVariantList{1}));
        QCOMPARE(list.d_s().value("NAZVA2").toString(), category1);
    }

    void maritalStatusByTheCardsSex() {
        TFormDic_Rod_Stan list(QStringLiteral("жіноча"));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(codes(list, "DIC_ROD_STAN_ID"), QList<int>({0, 5, 6, 7, 8}));
        TFormDic_Rod_Stan every;
        every.show();
        QVERIFY(QTest::qWaitForWindowExposed(&every));
        QCOMPARE(every.d_s().recordCount(), 9);
    }

    void staffTypesInMultiSelectMode() {
        TTableListForm list(FormDic_Tip_Prac());
        list.SetPickerMode(true);
        list.SetMultiSelect(true);
        list.SetMultiSelectList({QStringLiteral("фахівці"), QStringLiteral("керівники")});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QAbstractItemModelTester tester(list.RxDBGrid1()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList chosen = list.MultiSelectList();
        chosen.sort();
        QCOMPARE(chosen, QStringList({"керівники", "фахівці"}));
    }

    void dependentTablesOfASpeciality() {
        const QStringList titles = DependentTableTitles("DIC_SPEC", 905);
        QCOMPARE(titles.size(), 1);
        QVERIFY(titles.first().contains(QStringLiteral("Посад"), Qt::CaseInsensitive) || titles.first() == "DIC_DOLGNOST");
        QVERIFY(DependentTableTitles("DIC_SPEC", 907).isEmpty());
        TFZalTables viewer(titles);
        QAbstractItemModelTester tester(viewer.Grid()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(viewer.Grid()->model()->rowCount(), 1);
    }

    void reportRowsClosedWithoutTheAdministratorRole() {
        f.exec("insert into dic_zvit (dic_zvit_id, kod_str, nom_str, nazva, prim) values (1, 345450001, 1, 'Лікарі', "
               "'select * from reg_kadr_pd')");
        RegisterState::instance().CurrentReportId = 1;
        TFormDic_Zvit list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(!list.IsEditingAllowed());
        for (const char* name : {"NewZ", "CopyZ", "EditZ", "DeleteZ"})
            QVERIFY2(!list.Action(name)->isEnabled(), name);
        QVERIFY(!list.NewRecord());
        QVERIFY(!list.EditRecord());
        QVERIFY(!list.CopyRecord());
        QVERIFY(!list.DeleteRecord());
        QCOMPARE(f.scalar("select prim from dic_zvit where dic_zvit_id = 1 and kod_str = 345450001").toString(),
                 QStringLiteral("select * from reg_kadr_pd"));
    }

    void legalBaseOpensTheAttachedFileAndChecksDates() {
        f.exec("insert into dic_vidavnik (dic_vidavnik_id, nazva) values (901, 'Міністерство охорони здоров''я')");
        const QString path = f.home.filePath("наказ МОЗ's 1.pdf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        f.exec("insert into dic_zakon (dic_zakon_id, nazva, zakon_date, dic_vidavnik_id, file_nazva) values "
               "(345450001, 'Наказ № 1', '2024-01-15', 901, :f)", {{"f", path}});
        f.exec("insert into dic_zakon (dic_zakon_id, nazva, zakon_date) values (345450002, 'Без видавника', '2024-01-15')");
        QStringList opened;
        const DocumentOpener before = SetDocumentOpener([&](const QString& file) {
            opened << file;
            return true;
        });
        TFormDic_Zakon list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // A document without an issuer is not listed.
        QVERIFY(!list.d_s().locate(QStringList{"DIC_ZAKON_ID"}, QVariantList{345450002}));
        QVERIFY(list.d_s().locate(QStringList{"DIC_ZAKON_ID"}, QVariantList{345450001}));
        QCOMPARE(list.d_s().value("NAZVA1").toString(), QStringLiteral("Міністерство охорони здоров'я"));
        QVERIFY(list.OpenAttachedFile());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QFileInfo(opened.first()), QFileInfo(path));
        SetDocumentOpener(before);
        QVERIFY(!CheckLawDate(QDate(3030, 5, 12)).isEmpty());
        QVERIFY(!CheckLawDate(QDate(1899, 12, 31)).isEmpty());
        QVERIFY(CheckLawDate(QDate(2024, 1, 15)).isEmpty());
    }

    // The article editor picks its work-book entry text in the texts' own window: a choice
    // replaces the text and is saved with the article; a picker closed without one leaves it.
    void articleEditorPicksTheWorkBookText_data() {
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QString>("stored");
        QTest::newRow("chosen") << true << "Прийнято на посаду лікаря-інтерна в Кам'янець-Подільську лікарню";
        QTest::newRow("closed without a choice") << false << "Звільнено за угодою сторін";
    }
    void articleEditorPicksTheWorkBookText() {
        QFETCH(bool, choose);
        QFETCH(QString, stored);
        // Codes of this installation (its prefix), which a user may change.
        f.exec("update or insert into dic_vidom_rob (dic_vidom_rob_id, nazva) values (930450031, "
               "'Прийнято на посаду лікаря-інтерна в Кам''янець-Подільську лікарню') matching (dic_vidom_rob_id)");
        f.exec("update or insert into dic_kzot (dic_kzot_id, nazva, vidom_rob) values (930450032, 'ст. 36 п. 1', "
               "'Звільнено за угодою сторін') matching (dic_kzot_id)");
        TFormDic_Kzot list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.d_s().locate(QStringList{"DIC_KZOT_ID"}, QVariantList{930450032}));
        bool saved = false;
        test::onModal<TKzotEditor>([&] { list.EditRecord(); }, [&](TKzotEditor* ed) {
            verifyBesideItsField(ed, ed->Editor("VIDOM_ROB"), ed->findChild<QToolButton*>("SpeedButtonVidomRob"));
            test::onModal<TTableListForm>([&] { ed->PickWorkBookEntry(); }, [&](TTableListForm* texts) {
                QCOMPARE(texts->Def().table.toUpper(), QStringLiteral("DIC_VIDOM_ROB"));
                QVERIFY(texts->IsPickerMode());
                if (choose) {
                    QVERIFY(texts->d_s().locate(QStringList{"DIC_VIDOM_ROB_ID"}, QVariantList{930450031}));
                    QVERIFY(texts->SelectRecord());
                }
            });
            QCOMPARE(qobject_cast<QLineEdit*>(ed->Editor("VIDOM_ROB"))->text(), stored);
            saved = ed->SaveRecord();
        });
        QVERIFY(saved);
        QCOMPARE(f.scalar("select vidom_rob from dic_kzot where dic_kzot_id = 930450032").toString(), stored);
    }

    // A legal document names its main document, picked from the legal base itself; closing that
    // picker without a choice leaves the document without a main one.
    void legalDocumentNamesItsMainDocument_data() {
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("chosen") << true << QVariant(930450041);
        QTest::newRow("closed without a choice") << false << QVariant();
    }
    void legalDocumentNamesItsMainDocument() {
        QFETCH(bool, choose);
        QFETCH(QVariant, stored);
        f.exec("update or insert into dic_vidavnik (dic_vidavnik_id, nazva) values (902, 'Кабінет Міністрів України') "
               "matching (dic_vidavnik_id)");
        f.exec("update or insert into dic_zakon (dic_zakon_id, nazva, zakon_date, dic_vidavnik_id) values (930450041, "
               "'Кодекс законів про працю', '1971-12-10', 902) matching (dic_zakon_id)");
        f.exec("update or insert into dic_zakon (dic_zakon_id, nazva, zakon_date, dic_vidavnik_id, dic_zakon_osn_id) values "
               "(930450043, 'Кодекс про адміністративні правопорушення', '1984-12-07', 902, null) matching (dic_zakon_id)");
        // The amending document starts with another main document, so that emptying shows.
        f.exec("update or insert into dic_zakon (dic_zakon_id, nazva, zakon_date, dic_vidavnik_id, dic_zakon_osn_id) values "
               "(930450042, 'Зміни до Кодексу', '2024-02-01', 902, 930450043) matching (dic_zakon_id)");
        TFormDic_Zakon list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.d_s().locate(QStringList{"DIC_ZAKON_ID"}, QVariantList{930450042}));
        bool saved = false;
        test::onModal<TTableEditForm>([&] { list.EditRecord(); }, [&](TTableEditForm* ed) {
            auto* main = qobject_cast<TLookupEdit*>(ed->Editor("DIC_ZAKON_OSN_ID"));
            QVERIFY(main);
            verifyBesideItsField(ed, ed->Editor("FILE_NAZVA"), ed->findChild<QToolButton*>("SpeedButtonFile"));
            QCOMPARE(main->displayName(), QStringLiteral("Кодекс про адміністративні правопорушення"));
            test::onModal<TTableListForm>([&] { main->pick(); }, [&](TTableListForm* documents) {
                QCOMPARE(documents->Def().table.toUpper(), QStringLiteral("DIC_ZAKON"));
                QVERIFY(documents->IsPickerMode());
                // The list only chooses: the document under edit cannot be changed from it.
                for (const char* name : {"NewZ", "CopyZ", "EditZ", "DeleteZ"})
                    QVERIFY2(!documents->Action(QString::fromLatin1(name))->isEnabled(), name);
                QVERIFY(!documents->EditRecord());
                QVERIFY(!documents->DeleteRecord());
                if (choose) {
                    QVERIFY(documents->d_s().locate(QStringList{"DIC_ZAKON_ID"}, QVariantList{930450041}));
                    QVERIFY(documents->SelectRecord());
                }
            });
            QCOMPARE(main->displayName(), choose ? QStringLiteral("Кодекс законів про працю") : QString());
            saved = ed->SaveRecord();
        });
        QVERIFY(saved);
        const QVariant main = f.scalar("select dic_zakon_osn_id from dic_zakon where dic_zakon_id = 930450042");
        QCOMPARE(main.isNull(), stored.isNull());
        if (!stored.isNull())
            QCOMPARE(main.toInt(), stored.toInt());
    }

    // Lookups whose picker, closed without a choice, empties a field: the speciality's medical
    // staff type, and the payment kind's tariff-list column when its type picker was opened.
    // The posts classifier's medical staff type is left as it was.
    void pickersClosedWithoutAChoice_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");      // the lookup whose picker is opened
        QTest::addColumn<QString>("emptied");    // the field that is empty afterwards ("": none)
        QTest::addColumn<QString>("kept");       // a field that keeps its value
        QTest::newRow("speciality's staff type") << "TFormDic_Spec" << "DIC_MED_PRAC_ID" << "DIC_MED_PRAC_ID" << "";
        QTest::newRow("payment kind's type") << "TFormDic_Opl" << "DIC_TIP_OPL_ID" << "DIC_VID_OPL_ID" << "DIC_TIP_OPL_ID";
        QTest::newRow("post's staff type") << "TFormDic_Dolgnost" << "DIC_MED_PRAC_ID" << "" << "DIC_MED_PRAC_ID";
    }
    void pickersClosedWithoutAChoice() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, emptied);
        QFETCH(QString, kept);
        std::unique_ptr<TTableListForm> list;
        QString codeField;
        int code = 0;
        if (window == QLatin1String("TFormDic_Spec")) {
            f.exec("update or insert into dic_spec (dic_spec_id, nazva, dic_med_prac_id) values (930450071, "
                   "'Сестринська справа (Кам''янець)', 6) matching (dic_spec_id)");
            list = std::make_unique<TFormDic_Spec>();
            codeField = QStringLiteral("DIC_SPEC_ID");
            code = 930450071;
        } else if (window == QLatin1String("TFormDic_Opl")) {
            f.exec("update or insert into dic_tip_opl (dic_tip_opl_id, nazva) values (930450072, 'Доплати') matching (dic_tip_opl_id)");
            f.exec("update or insert into dic_vid_opl (dic_vid_opl_id, nazva, dic_tip_opl_id) values (930450073, "
                   "'Доплата за вислугу', 930450072) matching (dic_vid_opl_id)");
            f.exec("update or insert into dic_opl (dic_opl_id, nazva, dic_tip_opl_id, dic_vid_opl_id, necessary_opl) values "
                   "(930450074, 'Вислуга років', 930450072, 930450073, 'ні') matching (dic_opl_id)");
            list = std::make_unique<TFormDic_Opl>();
            codeField = QStringLiteral("DIC_OPL_ID");
            code = 930450074;
        } else {
            f.exec("update or insert into dic_dolgnost (k4_prof, nazva, dic_med_prac_id) values (930450075, "
                   "'Сестра медична з масажу', 6) matching (k4_prof)");
            list = std::make_unique<TFormDic_Dolgnost>();
            codeField = QStringLiteral("K4_PROF");
            code = 930450075;
        }
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        QVERIFY(list->d_s().locate(QStringList{codeField}, QVariantList{code}));
        QVariant keptBefore;
        if (!kept.isEmpty())
            keptBefore = list->d_s().value(kept);
        test::onModal<TTableEditForm>([&] { list->EditRecord(); }, [&](TTableEditForm* ed) {
            auto* lookup = qobject_cast<TLookupEdit*>(ed->Editor(field));
            QVERIFY(lookup);
            QVERIFY(!lookup->isReadOnly());
            test::onModal<TTableListForm>([&] { lookup->pick(); }, [&](TTableListForm* picker) {
                QVERIFY(picker->IsPickerMode());
            });
            if (!emptied.isEmpty()) {
                auto* gone = qobject_cast<TLookupEdit*>(ed->Editor(emptied));
                QVERIFY(gone);
                QVERIFY(gone->value().isNull() || !gone->value().isValid());
                QVERIFY(gone->displayName().isEmpty());
            }
            if (!kept.isEmpty())
                QCOMPARE(qobject_cast<TLookupEdit*>(ed->Editor(kept))->value().toInt(), keptBefore.toInt());
            ed->reject();
        });
    }

    // The payment kinds are narrowed by the type, the description and the tariff-list column,
    // each matched from its beginning whatever the letter case; the panel names its boxes.
    void paymentKindsFilteredByTypeDescriptionAndColumn_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("kinds");
        QTest::newRow("type") << "type" << "тестові пр" << QList<int>{930450096, 930450097};
        QTest::newRow("description") << "description" << "за стаж" << QList<int>{930450095, 930450097};
        QTest::newRow("column") << "column" << "ГРАФА ПЕРША" << QList<int>{930450095, 930450097};
        QTest::newRow("apostrophe") << "description" << "прем'ї" << QList<int>{930450096};
        QTest::newRow("no match") << "column" << "перша" << QList<int>{};
    }
    void paymentKindsFilteredByTypeDescriptionAndColumn() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QList<int>, kinds);
        f.exec("update or insert into dic_tip_opl (dic_tip_opl_id, nazva) values (930450091, 'Тестові надбавки') "
               "matching (dic_tip_opl_id)");
        f.exec("update or insert into dic_tip_opl (dic_tip_opl_id, nazva) values (930450092, 'Тестові премії') "
               "matching (dic_tip_opl_id)");
        f.exec("update or insert into dic_vid_opl (dic_vid_opl_id, nazva, dic_tip_opl_id) values (930450093, "
               "'Графа перша тестова', 930450091) matching (dic_vid_opl_id)");
        f.exec("update or insert into dic_vid_opl (dic_vid_opl_id, nazva, dic_tip_opl_id) values (930450094, "
               "'Графа друга тестова', 930450092) matching (dic_vid_opl_id)");
        f.exec("update or insert into dic_opl (dic_opl_id, nazva, description, dic_tip_opl_id, dic_vid_opl_id, necessary_opl) "
               "values (930450095, 'Вислуга', 'за стаж роботи', 930450091, 930450093, 'ні') matching (dic_opl_id)");
        f.exec("update or insert into dic_opl (dic_opl_id, nazva, description, dic_tip_opl_id, dic_vid_opl_id, necessary_opl) "
               "values (930450096, 'Премія', 'прем''ї за підсумками року', 930450092, 930450094, 'ні') matching (dic_opl_id)");
        f.exec("update or insert into dic_opl (dic_opl_id, nazva, description, dic_tip_opl_id, dic_vid_opl_id, necessary_opl) "
               "values (930450097, 'Вислуга сестер', 'За стаж медсестрам', 930450092, 930450093, 'ні') matching (dic_opl_id)");
        TFormDic_Opl list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QStringList labels;
        for (QLabel* l : list.findChildren<QLabel*>())
            if (l->isVisible())
                labels << l->text();
        for (const char* caption : {"Назва виду оплати", "Тип", "Опис", "Графа тариф. списку"})
            QVERIFY2(labels.contains(QString::fromUtf8(caption)), caption);
        list.AutoBox()->setChecked(false);
        list.CodeFromEdit()->setValue(930450090);
        list.CodeToEdit()->setValue(930450099);
        list.ApplyFilter();
        QCOMPARE(codes(list, "DIC_OPL_ID"), (QList<int>{930450095, 930450096, 930450097}));
        if (box == "type")
            list.TypeBox()->setEditText(text);
        else if (box == "description")
            list.DescriptionEdit()->setText(text);
        else
            list.ColumnBox()->setEditText(text);
        list.ApplyFilter();
        QCOMPARE(codes(list, "DIC_OPL_ID"), kinds);
        // "Скасувати фільтр" empties the boxes again
        list.CancelFilter();
        QVERIFY(list.TypeBox()->currentText().isEmpty() && list.DescriptionEdit()->text().isEmpty() &&
                list.ColumnBox()->currentText().isEmpty());
    }

    // Clearing a payment kind's type empties its tariff-list column too.
    void paymentKindColumnClearedWithItsType() {
        f.exec("update or insert into dic_tip_opl (dic_tip_opl_id, nazva) values (930450072, 'Доплати') matching (dic_tip_opl_id)");
        f.exec("update or insert into dic_vid_opl (dic_vid_opl_id, nazva, dic_tip_opl_id) values (930450073, "
               "'Доплата за вислугу', 930450072) matching (dic_vid_opl_id)");
        f.exec("update or insert into dic_opl (dic_opl_id, nazva, dic_tip_opl_id, dic_vid_opl_id, necessary_opl) values "
               "(930450076, 'Вислуга років медсестер', 930450072, 930450073, 'ні') matching (dic_opl_id)");
        TFormDic_Opl list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.d_s().locate(QStringList{"DIC_OPL_ID"}, QVariantList{930450076}));
        test::onModal<TTableEditForm>([&] { list.EditRecord(); }, [&](TTableEditForm* ed) {
            auto* type = qobject_cast<TLookupEdit*>(ed->Editor("DIC_TIP_OPL_ID"));
            auto* column = qobject_cast<TLookupEdit*>(ed->Editor("DIC_VID_OPL_ID"));
            QVERIFY(type && column);
            QCOMPARE(column->displayName(), QStringLiteral("Доплата за вислугу"));
            auto* clear = type->findChild<QToolButton*>("ClearButton");
            QVERIFY(clear);
            clear->click();
            QVERIFY(type->displayName().isEmpty());
            QVERIFY(column->displayName().isEmpty());
            QVERIFY(column->value().isNull() || !column->value().isValid());
            ed->reject();
        });
    }

    // The column picker of a payment kind's editor lists the columns of the kind's type only;
    // a column chosen there becomes the kind's.
    void paymentKindColumnPickedAmongItsType() {
        f.exec("update or insert into dic_tip_opl (dic_tip_opl_id, nazva) values (930450072, 'Доплати') matching (dic_tip_opl_id)");
        f.exec("update or insert into dic_tip_opl (dic_tip_opl_id, nazva) values (930450082, 'Надбавки за прем''ювання') "
               "matching (dic_tip_opl_id)");
        f.exec("update or insert into dic_vid_opl (dic_vid_opl_id, nazva, dic_tip_opl_id) values (930450073, "
               "'Доплата за вислугу', 930450072) matching (dic_vid_opl_id)");
        f.exec("update or insert into dic_vid_opl (dic_vid_opl_id, nazva, dic_tip_opl_id) values (930450074, "
               "'Доплата за шкідливість', 930450072) matching (dic_vid_opl_id)");
        f.exec("update or insert into dic_vid_opl (dic_vid_opl_id, nazva, dic_tip_opl_id) values (930450083, "
               "'Надбавка за прем''ювання', 930450082) matching (dic_vid_opl_id)");
        f.exec("update or insert into dic_opl (dic_opl_id, nazva, dic_tip_opl_id, dic_vid_opl_id, necessary_opl) values "
               "(930450076, 'Вислуга років медсестер', 930450072, 930450073, 'ні') matching (dic_opl_id)");
        for (const QString& typeName : {QStringLiteral("Доплати"), QStringLiteral("Надбавки за прем'ювання")}) {
            TFormDic_Vid_Opl columns;
            columns.SetTypeNameFilter(typeName);
            columns.show();
            QVERIFY(QTest::qWaitForWindowExposed(&columns));
            const db::DataSet& ds = columns.d_s();
            const int typeField = ds.fieldIndex(QStringLiteral("T_NAZVA"));
            QVERIFY(ds.recordCount() > 0);
            for (int r = 0; r < ds.recordCount(); ++r)
                QCOMPARE(ds.valueAt(r, typeField).toString().trimmed(), typeName);
            columns.close();
        }
        TFormDic_Opl list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.d_s().locate(QStringList{"DIC_OPL_ID"}, QVariantList{930450076}));
        test::onModal<TTableEditForm>([&] { list.EditRecord(); }, [&](TTableEditForm* ed) {
            auto* column = qobject_cast<TLookupEdit*>(ed->Editor("DIC_VID_OPL_ID"));
            QVERIFY(column);
            QStringList listed;
            test::onModal<TFormDic_Vid_Opl>([&] { column->pick(); }, [&](TFormDic_Vid_Opl* picker) {
                QCOMPARE(picker->TypeBox()->currentText(), QStringLiteral("Доплати"));
                db::DataSet& ds = picker->d_s();
                for (int r = 0; r < ds.recordCount(); ++r)
                    listed << ds.valueAt(r, ds.fieldIndex(QStringLiteral("DIC_VID_OPL_ID"))).toString();
                QVERIFY(ds.locate(QStringList{"DIC_VID_OPL_ID"}, QVariantList{930450074}));
                QVERIFY(picker->Action(QStringLiteral("SelectZ")));
                picker->Action(QStringLiteral("SelectZ"))->trigger();
            });
            QVERIFY(listed.contains(QStringLiteral("930450073")));
            QVERIFY(!listed.contains(QStringLiteral("930450083")));
            QCOMPARE(column->value().toLongLong(), 930450074LL);
            QCOMPARE(column->displayName(), QStringLiteral("Доплата за шкідливість"));
            ed->reject();
        });
    }

    void minimumWageListStartsAtTheRowInForce_data() {
        QTest::addColumn<QDate>("latest");
        QTest::addColumn<QDate>("from");
        QTest::newRow("row of the working year") << QDate(2024, 1, 1) << QDate(2024, 1, 1);
        QTest::newRow("row of an earlier year") << QDate(2023, 12, 1) << QDate(2023, 12, 1);
    }
    void minimumWageListStartsAtTheRowInForce() {
        QFETCH(QDate, latest);
        QFETCH(QDate, from);
        f.exec("delete from dic_minimal_salary");
        f.exec("update prg_tuning set syst_date = '2024-03-15'");
        f.exec("insert into dic_minimal_salary (dic_minimal_salary_id, begindate, minimal_salary, minimal_salary_calc) "
               "values (1, '2023-01-01', 6700, 6700)");
        f.exec("insert into dic_minimal_salary (dic_minimal_salary_id, begindate, minimal_salary, minimal_salary_calc) "
               "values (2, :d, 7100, 7100)", {{"d", latest}});
        f.exec("insert into dic_minimal_salary (dic_minimal_salary_id, begindate, minimal_salary, minimal_salary_calc) "
               "values (3, '2024-12-01', 8000, 8000)");
        TFormDic_MinSalary list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.RowInForce(), latest);
        QCOMPARE(list.DateFrom()->date(), from);
        QCOMPARE(list.d_s().value("BEGINDATE").toDate(), latest);
        QCOMPARE(list.d_s().recordCount(), 2); // the rows from the start date on
        // A date filter with both ends: bound dates, no locale text.
        list.DateTo()->setDate(QDate(2024, 6, 30));
        list.ApplyFilter();
        QCOMPARE(list.d_s().recordCount(), 1);
    }

    // The tariff grid stands beside the minimum-wage list; a recalculation from the current row
    // shows the new salaries there at once, on the grade the grid stood on.
    void tariffGridBesideTheList() {
        f.exec("delete from dic_minimal_salary");
        f.exec("update prg_tuning set syst_date = '2024-03-15'");
        f.exec("insert into dic_minimal_salary (dic_minimal_salary_id, begindate, minimal_salary, minimal_salary_calc) "
               "values (1, '2017-01-01', 1450, 1335)");
        const int grades = test::scalarOn(*f.db, "select count(*) from dic_tarif").toInt();
        QVERIFY(grades > 15);
        f.exec("update dic_tarif set oklad = 1 where dic_tarif_id = 20");
        TFormDic_MinSalary list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.TariffGrid()->isVisible());
        auto* beside = qobject_cast<QSplitter*>(list.TariffGrid()->parentWidget());
        QVERIFY(beside);
        QCOMPARE(beside->orientation(), Qt::Horizontal);
        QCOMPARE(beside->widget(0), list.RxDBGrid1());
        QCOMPARE(list.Tariffs().recordCount(), grades);
        QCOMPARE(list.TariffGrid()->model()->rowCount(), grades);
        QVERIFY(list.Tariffs().locate(QStringList{"DIC_TARIF_ID"}, QVariantList{20}));
        const auto salary = [&] { return list.Tariffs().value("OKLAD").value<db::Decimal>().toDouble(); };
        QCOMPARE(salary(), 1.0);
        list.DateFrom()->setDate(QDate(1900, 1, 1));
        list.ApplyFilter();
        const MessageHandler previous = SetMessageHandler([](const MessageRequest& r) {
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? int(mrYes) : int(mrOk);
        });
        // The wait window shows one gauge over the grades while they are recalculated.
        struct Wait : test::TestWaitWindow {
            bool shown = false;
            int gauges = -1, maximum = 0, position = 0;
            void setProgressCount(int c) override { gauges = c; }
            void setProgressParams(int, int, int max) override { maximum = max; }
            void setProgress(int, int v) override { position = v; }
            void incProgress(int, int v) override { position += v; }
            void show() override { showing = shown = true; }
        } wait;
        IWaitWindow* previousWait = SetWaitWindow(&wait);
        const bool done = list.RecalculateSalaries();
        SetWaitWindow(previousWait);
        SetMessageHandler(previous);
        QVERIFY(done);
        QVERIFY(wait.shown);
        QVERIFY(!wait.showing);
        QCOMPARE(wait.maximum, grades);
        QCOMPARE(wait.position, grades);
        const double stored = test::scalarOn(*f.db, "select cast(oklad as double precision) from dic_tarif where dic_tarif_id = 20").toDouble();
        QVERIFY(stored > 1);
        QCOMPARE(list.Tariffs().value("DIC_TARIF_ID").toInt(), 20);
        QCOMPARE(salary(), stored);
    }

    // "Код запису" hides the code column, and the window opens so again.
    void codeColumnShownOrHiddenAndKept() {
        {
            TFormDic_MinSalary list;
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            QVERIFY(list.CodeColumnAction()->isChecked());
            QVERIFY(!list.RxDBGrid1()->isColumnHidden(0));
            list.CodeColumnAction()->trigger();
            QVERIFY(list.RxDBGrid1()->isColumnHidden(0));
            list.close();
        }
        TFormDic_MinSalary again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QVERIFY(!again.CodeColumnAction()->isChecked());
        QVERIFY(again.RxDBGrid1()->isColumnHidden(0));
        again.CodeColumnAction()->trigger();
        QVERIFY(!again.RxDBGrid1()->isColumnHidden(0));
        again.close();
    }

    void minimumWageEditorChecks_data() {
        QTest::addColumn<QVariant>("minimal");
        QTest::addColumn<QVariant>("calc");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QVariant>("storedCalc");
        QTest::newRow("calc empty takes the wage") << QVariant("1450") << QVariant() << true << QVariant("1450");
        QTest::newRow("wage 0") << QVariant("0") << QVariant() << false << QVariant();
        QTest::newRow("wage not a number") << QVariant("14x") << QVariant() << false << QVariant();
        QTest::newRow("calc below zero") << QVariant("1450") << QVariant("-1") << false << QVariant("-1");
        QTest::newRow("both given") << QVariant("1450") << QVariant("1335") << true << QVariant("1335");
    }
    void minimumWageEditorChecks() {
        QFETCH(QVariant, minimal);
        QFETCH(QVariant, calc);
        QFETCH(bool, accepted);
        QFETCH(QVariant, storedCalc);
        bool calcField = false;
        QVariant c = calc;
        QCOMPARE(CheckMinimalSalaryAmounts(minimal, c, &calcField).isEmpty(), accepted);
        if (accepted)
            QCOMPARE(c.toString(), storedCalc.toString());
    }

    void calculationList_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("codes, range, percent") << "1,3-5,12%" << true;
        QTest::newRow("blanks around the comma") << "1 , 2" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("ends in a comma") << "1,2," << false;
        QTest::newRow("range without its end") << "3-" << false;
        QTest::newRow("a letter") << "1a" << false;
        QTest::newRow("two percent signs") << "12%%" << false;
    }
    void calculationList() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(IsCalculationListValid(text), valid);
    }

    void paymentKindChecks() {
        QString field;
        QVERIFY(!CheckPaymentKind(1, 5, "ні", "1", false, &field).isEmpty());
        QCOMPARE(field, QStringLiteral("DIC_VID_OPL_ID"));
        QVERIFY(!CheckPaymentKind(1, 0, "так", "1", true, &field).isEmpty());
        QVERIFY(CheckPaymentKind(1, 0, "ні", "1", true, &field).isEmpty());
        QVERIFY(!CheckPaymentKind(1, 5, "так", "1,", true, &field).isEmpty());
        QCOMPARE(field, QStringLiteral("CALCULATION_METHOD"));
    }

    // A new or copied local speciality or post is of the medical staff type "інші" (a post also
    // of no staff type) without a pick, and its type is locked. With the right to system codes a
    // new record gets a system code: its type is free and not preset.
    void newLocalRecordsOfTheOtherType_data() {
        QTest::addColumn<bool>("post");
        QTest::addColumn<int>("copyOf"); // 0: a new record
        QTest::addColumn<bool>("systemCodes");
        QTest::newRow("new speciality") << false << 0 << false;
        QTest::newRow("copied speciality of doctors") << false << 930450301 << false;
        QTest::newRow("new post") << true << 0 << false;
        QTest::newRow("copied doctor's post") << true << 930450302 << false;
        QTest::newRow("new speciality, system codes allowed") << false << 0 << true;
    }
    void newLocalRecordsOfTheOtherType() {
        QFETCH(bool, post);
        QFETCH(int, copyOf);
        QFETCH(bool, systemCodes);
        test::MessageRecorder messages;
        // records of this installation (its prefix 93045): a speciality and a post of doctors
        f.exec("update or insert into dic_spec (dic_spec_id, nazva, dic_med_prac_id) values (930450301, "
               "'Дитяча кардіологія', 1) matching (dic_spec_id)");
        f.exec("update or insert into dic_dolgnost (k4_prof, nazva, dic_spec_id, dic_tip_prac_id, dic_med_prac_id, k_sklad) "
               "values (930450302, 'Лікар-кардіолог дитячий', 930450301, 20, 1, '-') matching (k4_prof)");
        AllowSystemCodes = systemCodes;
        std::unique_ptr<TTableListForm> list;
        if (post)
            list = std::make_unique<TFormDic_Dolgnost>();
        else
            list = std::make_unique<TFormDic_Spec>();
        const QString codeField = post ? QStringLiteral("K4_PROF") : QStringLiteral("DIC_SPEC_ID");
        const QString table = post ? QStringLiteral("dic_dolgnost") : QStringLiteral("dic_spec");
        const QString name = QStringLiteral("Нова запис Кам'янець %1").arg(QTest::currentDataTag());
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        if (copyOf)
            QVERIFY(list->d_s().locate(QStringList{codeField}, QVariantList{copyOf}));
        bool saved = false;
        test::onModal<TTableEditForm>([&] { copyOf ? list->CopyRecord() : list->NewRecord(); }, [&](TTableEditForm* ed) {
            auto* type = qobject_cast<TLookupEdit*>(ed->Editor("DIC_MED_PRAC_ID"));
            QVERIFY(type);
            QCOMPARE(type->value().toInt(), systemCodes ? 0 : 6);
            QCOMPARE(type->isEnabled(), systemCodes);
            auto* nameEdit = qobject_cast<QLineEdit*>(ed->Editor("NAZVA"));
            QVERIFY(nameEdit);
            nameEdit->setText(name);
            saved = ed->SaveRecord();
            if (!saved)
                ed->reject();
        });
        AllowSystemCodes = false;
        QVERIFY2(saved, qPrintable(messages.lastText()));
        QCOMPARE(f.scalar("select dic_med_prac_id from " + table + " where nazva = :n", {{"n", name}}).toInt(), systemCodes ? 0 : 6);
        if (post)
            QCOMPARE(f.scalar("select dic_tip_prac_id from dic_dolgnost where nazva = :n", {{"n", name}}).toInt(), 0);
    }

    void medicalStaffTypesEditableOnlyWithSystemCodes() {
        for (bool allowed : {false, true}) {
            AllowSystemCodes = allowed;
            TSystemCodeDictionary list(FormDic_Med_Prac());
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            QCOMPARE(list.Action("EditZ")->isEnabled(), allowed);
            QCOMPARE(list.Action("DeleteZ")->isEnabled(), allowed);
        }
        AllowSystemCodes = false;
    }

    // The tariff grid is only shown (its salaries come from the recalculation): even with system
    // codes its editing actions stay disabled and their commands, which the keys, Enter and a
    // double click run, do nothing and say nothing.
    void tariffGridNeverEdited() {
        f.exec("update or insert into dic_tarif (dic_tarif_id, koef, oklad) values (1, 1, 6700) matching (dic_tarif_id)");
        AllowSystemCodes = true;
        const auto restore = qScopeGuard([] { AllowSystemCodes = false; });
        test::MessageRecorder messages;
        TSystemCodeDictionary list(FormDic_Tarif(), nullptr, true);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.d_s().recordCount() > 0);
        for (const char* name : {"NewZ", "CopyZ", "EditZ", "DeleteZ"})
            QVERIFY2(!list.Action(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(!list.NewRecord());
        QVERIFY(!list.CopyRecord());
        QVERIFY(!list.EditRecord());
        QVERIFY(!list.DeleteRecord());
        QVERIFY(messages.requests.isEmpty());
        QCOMPARE(f.scalar("select count(*) from dic_tarif where dic_tarif_id = 1").toInt(), 1);
    }

    void everyDescriptionOpens() {
        for (const TTableDef* def : AllDictionaryDefs()) {
            TTableListForm list(*def);
            list.show();
            QVERIFY2(QTest::qWaitForWindowExposed(&list), qPrintable(def->name));
            QVERIFY2(list.d_s().isOpen(), qPrintable(def->name));
        }
    }
};

VC_TEST_MAIN(TstDictionaryWindows)
#include "tst_dictionary_windows.moc"

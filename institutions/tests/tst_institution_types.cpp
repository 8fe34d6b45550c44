// The institution-type and subdivision-type dictionaries: form 20 is stored as "1"/"0" and shown
// as "так"/"ні", their editors carry their own captions, and sorting on one of the type columns
// sorts on the others after it.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/state/RegisterState.h"
#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "institutions/tests/PlacesFixture.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/TableEditForm.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

using namespace vc;

Q_DECLARE_METATYPE(const vc::TTableDef*)

class TstInstitutionTypes : public QObject {
    Q_OBJECT
    test::PlacesFixture f;

    static int columnOf(TTableListForm& list, const QString& caption) {
        QAbstractItemModel* m = list.RxDBGrid1()->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == caption)
                return c;
        return -1;
    }
    static QStringList shown(TTableListForm& list, const QString& caption) {
        QAbstractItemModel* m = list.RxDBGrid1()->model();
        const int c = columnOf(list, caption);
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, c).data().toString();
        return out;
    }

private slots:
    void initTestCase() {
        f.create();
        f.exec("delete from dic_tip_zakladu where dic_tip_zakladu_id >= 900");
        const QList<std::tuple<int, QString, QString, QString>> types = {
            {901, "Аптека", "1", "Б"}, {902, "Аптека", "0", "А"}, {903, "Лікарня Мар'янівська", "x", "А"},
            {904, "Бюро", "1", "А"}};
        for (const auto& [id, name, f20, dod3] : types)
            f.exec("insert into dic_tip_zakladu (dic_tip_zakladu_id, nazva, f20, dod3) values (:i, :n, :f, :d)",
                   {{"i", id}, {"n", name}, {"f", f20}, {"d", dod3}});
        f.exec("delete from dic_tip_podrazd where dic_tip_podrazd_id >= 900");
        const QList<std::tuple<int, QString, QString>> subdivisions = {
            {901, "Відділення", "так"}, {902, "Відділення", "ні"}, {903, "Амбулаторія", "так"}};
        for (const auto& [id, name, f20] : subdivisions)
            f.exec("insert into dic_tip_podrazd (dic_tip_podrazd_id, nazva, f20) values (:i, :n, :f)",
                   {{"i", id}, {"n", name}, {"f", f20}});
    }

    void fullTypeFormTwentyShownAsWords() {
        TTableListForm list(FormDic_Tip_Zakladu());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.CodeFromEdit()->setValue(901);
        list.CodeToEdit()->setValue(904);
        list.ApplyFilter();
        QAbstractItemModelTester tester(list.RxDBGrid1()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QMap<QString, QString> byCode;
        const QStringList codes = shown(list, "Код");
        const QStringList f20 = shown(list, "Форма 20");
        for (int i = 0; i < codes.size(); ++i)
            byCode[codes[i]] = f20[i];
        QCOMPARE(byCode.value("901"), QStringLiteral("так"));
        QCOMPARE(byCode.value("902"), QStringLiteral("ні"));
        QCOMPARE(byCode.value("903"), QString()); // neither "1" nor "0"
        // The rule stays after the list is filtered again.
        list.ApplyFilter();
        QCOMPARE(shown(list, "Форма 20").count(QStringLiteral("так")), 2);
    }

    void sortOnATypeColumnSortsOnTheOthers_data() {
        QTest::addColumn<const TTableDef*>("def");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("codes");
        // DOD3, then NAZVA, F20...: the two "А" rows by name, the two "Аптека" rows by F20 "0" < "1".
        QTest::newRow("full types on Дод. 3") << &FormDic_Tip_Zakladu() << "Дод. 3"
                                              << QStringList{"902", "904", "903", "901"};
        // NAZVA, then F20.
        QTest::newRow("full types on Назва") << &FormDic_Tip_Zakladu() << "Назва"
                                             << QStringList{"902", "901", "904", "903"};
        // Subdivision types on F20, then NAZVA; on NAZVA, then F20.
        QTest::newRow("subdivision types on F20") << &FormDic_Tip_Podrazd() << "Врах. в ф. 20"
                                                  << QStringList{"902", "903", "901"};
        QTest::newRow("subdivision types on Назва") << &FormDic_Tip_Podrazd() << "Назва"
                                                    << QStringList{"903", "902", "901"};
    }
    void sortOnATypeColumnSortsOnTheOthers() {
        QFETCH(const TTableDef*, def);
        QFETCH(QString, caption);
        QFETCH(QStringList, codes);
        TTableListForm list(*def);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.CodeFromEdit()->setValue(901);
        list.CodeToEdit()->setValue(904);
        list.ApplyFilter();
        const int c = columnOf(list, caption);
        QVERIFY(c >= 0);
        emit list.RxDBGrid1()->horizontalHeader()->sectionClicked(c);
        QCOMPARE(shown(list, "Код"), codes);
    }

    void fullTypeEditorStoresFormTwentyAsDigit() {
        TTableListForm list(FormDic_Tip_Zakladu());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.CodeFromEdit()->setValue(901);
        list.CodeToEdit()->setValue(901);
        list.ApplyFilter();
        QCOMPARE(list.d_s().recordCount(), 1);
        list.d_s().edit();
        TTableEditForm editor(FormDic_Tip_Zakladu(), list.d_s());
        QCOMPARE(editor.windowTitle(), QStringLiteral("Тип закладу"));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto* f20 = qobject_cast<QComboBox*>(editor.Editor("F20"));
        QVERIFY(f20);
        QCOMPARE(f20->currentText(), QStringLiteral("так"));
        f20->setCurrentIndex(f20->findText(QStringLiteral("ні")));
        QCOMPARE(EditorValue(f20, TFieldKind::List).toString(), QStringLiteral("0"));
        f20->setCurrentIndex(0);
        QVERIFY(!EditorValue(f20, TFieldKind::List).isValid());
        // The code cannot be typed.
        auto* code = qobject_cast<QLineEdit*>(editor.Editor("DIC_TIP_ZAKLADU_ID"));
        QVERIFY(code && code->isReadOnly());
        editor.reject();
        list.d_s().cancel();
    }

    void typesInUseWhenTheResultHoldsMinusEleven_data() {
        QTest::addColumn<const TTableDef*>("def");
        QTest::addColumn<int>("region");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("full types of region 5") << &FormDic_Tip_Zakladu() << 5 << QStringList{"901"};
        QTest::newRow("full types of every region") << &FormDic_Tip_Zakladu() << picker::NoRestriction
                                                    << QStringList{"901", "904"};
        QTest::newRow("short types of region 5") << &FormDic_Tip_Ustan() << 5 << QStringList{"1"};
    }
    void typesInUseWhenTheResultHoldsMinusEleven() {
        QFETCH(const TTableDef*, def);
        QFETCH(int, region);
        QFETCH(QStringList, codes);
        f.exec("delete from reg_ustan");
        f.exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva, "
               "dic_tip_zakladu_id, dic_tip_ustan_id) values (5, 1, 1, 1, 'Лікарня Мар''янівська', 'Лікарня', 901, 1)");
        f.exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva, "
               "dic_tip_zakladu_id, dic_tip_ustan_id) values (3, 1, 1, 1, 'Бюро', 'Бюро', 904, 2)");
        TRegisterState& s = TRegisterState::instance();
        const TInstitutionKey saved = s.CurrentInstitution;
        s.CurrentInstitution = {region, picker::NoRestriction, picker::NoRestriction, picker::NoRestriction};
        s.SelectedFullTypeId = picker::NoRestriction;
        s.SelectedShortTypeId = picker::NoRestriction;
        {
            TInstitutionTypeList list(*def);
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            list.ApplyFilter();
            QStringList got = shown(list, "Код");
            std::sort(got.begin(), got.end());
            QCOMPARE(got, codes);
        }
        // An ordinary picker (result -1) lists every type.
        s.SelectedFullTypeId = picker::NothingChosen;
        s.SelectedShortTypeId = picker::NothingChosen;
        {
            TInstitutionTypeList list(*def);
            list.show();
            list.ApplyFilter();
            QVERIFY(list.d_s().recordCount() > codes.size());
        }
        s.CurrentInstitution = saved;
    }

    void editorCaptions_data() {
        QTest::addColumn<const TTableDef*>("def");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("editor");
        QTest::newRow("short types") << &FormDic_Tip_Ustan() << "Типи закладу (скорочений)" << "Типи медичних установ";
        QTest::newRow("full types") << &FormDic_Tip_Zakladu() << "Тип закладу (повний)" << "Тип закладу";
        QTest::newRow("commissions") << &FormDic_Akred() << "Акредитаційна комісія" << "Акредитаційна комісія";
    }
    void editorCaptions() {
        QFETCH(const TTableDef*, def);
        QFETCH(QString, list);
        QFETCH(QString, editor);
        TTableListForm l(*def);
        QCOMPARE(l.windowTitle(), list);
        l.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l));
        if (l.d_s().isEmpty())
            QSKIP("no rows");
        l.d_s().edit();
        TTableEditForm e(*def, l.d_s());
        QCOMPARE(e.windowTitle(), editor);
        l.d_s().cancel();
    }
};

VC_TEST_MAIN(TstInstitutionTypes)
#include "tst_institution_types.moc"

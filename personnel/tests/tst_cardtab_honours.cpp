// The awards, elected bodies and languages tabs: the defaults of a new row, what a copy takes,
// the date checks, the language levels stored as codes and listed as texts, and rows saved
// without their dictionary entry staying in the list.
#include "core/tests/support/TestMain.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "personnel/cardtabs/CardDictionaries.h"
#include "personnel/cardtabs/HonourTabs.h"
#include "personnel/cardtabs/ui/HonourTabForms.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/ShellHooks.h"
#include "shell/framework/TableEditForm.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/widgets/DateEdit.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QAction>
#include <QTest>

using namespace vc;
using namespace vc::cardtabs;
using test::setDate;

class TstCardTabHonours : public QObject {
    Q_OBJECT

    test::CardTabFixture f;
    const TWorkerKey kWorker{{3, 1, 2, 10}, 1};
    std::unique_ptr<TCardTabForm> openTab(const QString& name) {
        return f.show(std::unique_ptr<TCardTabForm>(CreateHonourTab(name)));
    }
    // Runs `fill` in the next record editor, presses F2 there and, when the editor is still open
    // after it (refused), Esc.
    static void inEditor(std::function<void(TTableEditForm*)> fill, bool* refused = nullptr) {
        test::OnNextEditor([fill, refused](TTableEditForm* ed) {
            fill(ed);
            const bool open = !ed->SaveRecord(); // Зберегти as F2 runs it
            if (refused)
                *refused = open;
            if (open)
                ed->reject();
        });
    }
    static QStringList column(TCardTabForm& tab, const QString& field) {
        QStringList out;
        for (int r = 0; r < tab.d_s().recordCount(); ++r)
            out << tab.d_s().valueAt(r, tab.d_s().fieldIndex(field)).toString();
        return out;
    }

private slots:
    void initTestCase() {
        f.create();
        f.exec(QStringLiteral("insert into dic_poch_zvan (dic_poch_zvan_id, nazva) values (501, 'Заслужений лікар України')"));
        f.exec(QStringLiteral("insert into dic_vibir_organ (dic_vibir_organ_id, nazva) values (501, 'Кам''янець-Подільська міська рада')"));
        f.exec(QStringLiteral("insert into dic_vibir_posada (dic_vibir_posada_id, nazva) values (501, 'Депутат')"));
        f.exec(QStringLiteral("insert into dic_mova (dic_mova_id, nazva) values (501, 'Англійська (перевірка)')"));
        f.exec(QStringLiteral("insert into dic_mova (dic_mova_id, nazva) values (502, 'Німецька (перевірка)')"));
        f.exec(QStringLiteral("insert into reg_kadr_mova (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_mova_id, dic_mova_id, mova_stup) values (3, 1, 2, 10, 1, 1, 501, 'B2')"));
        f.exec(QStringLiteral("insert into reg_kadr_mova (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_mova_id, dic_mova_id, mova_stup) values (3, 1, 2, 10, 1, 2, 502, 'із словником')"));
        SetWorkingDateSource([] { return QDate(2024, 3, 15); });
    }
    void cleanupTestCase() {
        SetWorkingDateSource(nullptr);
        f.destroy();
    }

    // Levels are stored as codes and listed as the texts offered; a new language starts at "-".
    void languageLevels() {
        auto tab = openTab(QStringLiteral("TFormReg_Kadr_Mova"));
        QVERIFY(tab);
        QAbstractItemModelTester tester(tab->RxDBGrid1()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(column(*tab, QStringLiteral("MOVA_STUP_TEXT")),
                 (QStringList{QStringLiteral("Upper Intermediate – B2"), QStringLiteral("із словником")}));
        QString shown;
        inEditor([&](TTableEditForm* ed) {
            auto* level = qobject_cast<QComboBox*>(ed->Editor(QStringLiteral("MOVA_STUP")));
            QVERIFY(level);
            shown = level->currentText();
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_MOVA_ID")))->setValue(502);
            level->setCurrentIndex(level->findText(QStringLiteral("Advanced – C1")));
        });
        test::PressListKey(*tab, Qt::Key_F7);
        QCOMPARE(shown, QStringLiteral("-"));
        QCOMPARE(f.rows(QStringLiteral("select dic_mova_id, mova_stup from reg_kadr_mova where reg_kadr_mova_id = 3")),
                 QStringList{QStringLiteral("502|C1")});
    }

    // A new award carries the working date and an empty document; one saved without a title
    // stays in the list; a date before the birth is refused, the birth date itself accepted.
    void awards() {
        test::MessageRecorder messages;
        auto tab = openTab(QStringLiteral("TFormReg_Kadr_Nagorod"));
        QVERIFY(tab);
        QDate shownDate;
        inEditor([&](TTableEditForm* ed) {
            shownDate = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("NAGOROD_DATE_FROM")))->date();
        });
        test::PressListKey(*tab, Qt::Key_F7);
        QCOMPARE(shownDate, QDate(2024, 3, 15));
        QCOMPARE(f.rows(QStringLiteral("select dic_poch_zvan_id, coalesce(pidstava_nom, ''), nagorod_date_from from reg_kadr_nagorod")),
                 QStringList{QStringLiteral("0||15.03.2024")});
        QCOMPARE(tab->d_s().recordCount(), 1);

        bool refused = false;
        inEditor([&](TTableEditForm* ed) { setDate(ed, "NAGOROD_DATE_FROM", QDate(1980, 4, 30)); }, &refused);
        test::PressListKey(*tab, Qt::Key_F4);
        QVERIFY(refused);
        QVERIFY(messages.saw(QStringLiteral("дату народження")));
        inEditor([&](TTableEditForm* ed) { setDate(ed, "NAGOROD_DATE_FROM", QDate(1980, 5, 1)); }, &refused);
        test::PressListKey(*tab, Qt::Key_F4);
        QVERIFY(!refused);
        QCOMPARE(f.rows(QStringLiteral("select nagorod_date_from from reg_kadr_nagorod")), QStringList{QStringLiteral("01.05.1980")});
    }

    // The leaving date may equal the election date or be empty, never earlier; a copy keeps the
    // organ, post, place and election date and leaves the leaving date empty.
    void electedBodies() {
        test::MessageRecorder messages;
        auto tab = openTab(QStringLiteral("TFormReg_Kadr_Vibir"));
        QVERIFY(tab);
        bool refused = false;
        inEditor([&](TTableEditForm* ed) {
            QCOMPARE(qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("ORGAN_ADRES")))->text(), QStringLiteral("-"));
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VIBIR_ORGAN_ID")))->setValue(501);
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VIBIR_POSADA_ID")))->setValue(501);
            setDate(ed, "VIBIR_DATE_FROM", QDate(2020, 11, 1));
            setDate(ed, "VIBIR_DATE_TO", QDate(2020, 10, 31));
        }, &refused);
        test::PressListKey(*tab, Qt::Key_F7);
        QVERIFY(refused);
        QVERIFY(messages.saw(QStringLiteral("Дата обрання")));
        QVERIFY(f.rows(QStringLiteral("select * from reg_kadr_vibir")).isEmpty());

        inEditor([&](TTableEditForm* ed) {
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VIBIR_ORGAN_ID")))->setValue(501);
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_VIBIR_POSADA_ID")))->setValue(501);
            setDate(ed, "VIBIR_DATE_FROM", QDate(2020, 11, 1));
            setDate(ed, "VIBIR_DATE_TO", QDate(2020, 11, 1));
        }, &refused);
        test::PressListKey(*tab, Qt::Key_F7);
        QVERIFY(!refused);
        QCOMPARE(column(*tab, QStringLiteral("NAZVA1")), QStringList{QStringLiteral("Депутат")});

        inEditor([](TTableEditForm*) {}, &refused);
        test::PressListKey(*tab, Qt::Key_F5);
        QVERIFY(!refused);
        QCOMPARE(f.rows(QStringLiteral("select reg_kadr_vibir_id, dic_vibir_organ_id, dic_vibir_posada_id, organ_adres, "
                                     "vibir_date_from, coalesce(cast(vibir_date_to as varchar(10)), 'порожньо') "
                                     "from reg_kadr_vibir order by 1")),
                 (QStringList{QStringLiteral("1|501|501|-|01.11.2020|2020-11-01"),
                              QStringLiteral("2|501|501|-|01.11.2020|порожньо")}));
    }
};

VC_TEST_MAIN(TstCardTabHonours)
#include "tst_cardtab_honours.moc"

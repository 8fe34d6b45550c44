// The head-specialist, civil-service and licence tabs: their checks before saving in their order,
// the defaults of a new row and what a copy takes, the rank range filter, and rows without a
// speciality or licensing body staying listed.
#include "core/tests/support/TestMain.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "personnel/cardtabs/CardDictionaries.h"
#include "personnel/cardtabs/ui/PracticeTabForms.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/ShellHooks.h"
#include "shell/framework/TableEditForm.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/widgets/DateEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QAction>
#include <QTest>

using namespace vc;
using namespace vc::cardtabs;

namespace {
// What an editor's fields get before F2: column -> text (dates as dd.MM.yyyy).
using Fill = QList<std::pair<QString, QString>>;
} // namespace

Q_DECLARE_METATYPE(Fill)

class TstCardTabPractice : public QObject {
    Q_OBJECT

    test::CardTabFixture f;
    std::unique_ptr<TCardTabForm> openTab(const QString& name) {
        return f.show(std::unique_ptr<TCardTabForm>(CreateCardTab(name)));
    }
    static void fillField(TTableEditForm* ed, const QString& field, const QString& text) {
        QWidget* w = ed->Editor(field);
        QVERIFY2(w, qPrintable(field));
        if (auto* date = qobject_cast<TDateEdit*>(w))
            date->setDate(QDate::fromString(text, QStringLiteral("dd.MM.yyyy")));
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setCurrentIndex(combo->findText(text));
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            line->setText(text);
        else
            QFAIL(qPrintable(field));
    }
    // Opens the editor with `key`, fills it, presses F2; returns whether it refused (then Esc).
    bool edit(TCardTabForm& tab, Qt::Key key, const Fill& fill, QStringList* shown = nullptr) {
        bool refused = false;
        test::OnNextEditor([&](TTableEditForm* ed) {
            if (shown)
                for (const TFieldDef& f : tab.Def().fields)
                    if (auto* line = qobject_cast<QLineEdit*>(ed->Editor(f.field)))
                        *shown << f.field + QLatin1Char('=') + line->text();
            for (const auto& [field, text] : fill)
                fillField(ed, field, text);
            // Зберегти as F2 runs it; a refused editor is closed as Esc closes it.
            refused = !ed->SaveRecord();
            if (refused)
                ed->reject();
        });
        test::PressListKey(tab, key);
        return refused;
    }

private slots:
    void initTestCase() {
        f.create();
        f.exec(QStringLiteral("insert into dic_l_organ (dic_l_organ_id, nazva) values (501, 'МОЗ України')"));
        SetWorkingDateSource([] { return QDate(2024, 3, 15); });
    }
    void cleanupTestCase() {
        SetWorkingDateSource(nullptr);
        f.destroy();
    }

    // Each check refuses with its message, in the order the editor takes them; the last fill of
    // each tab is accepted and stored.
    void checksInOrder_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<QString>("message"); // empty: accepted
        const QString gol = QStringLiteral("TFormReg_Kadr_Gol");
        QTest::newRow("гол.: без спеціальності") << gol << Fill{} << QStringLiteral("Ви заповнили не всі необхідні поля");
        QTest::newRow("гол.: інтернатура") << gol << Fill{{"DIC_SPEC_ID", "180"}} << QStringLiteral("інтернатур");
        QTest::newRow("гол.: до народження") << gol << Fill{{"DIC_SPEC_ID", "114"}, {"GOL_DATE_FROM", "30.04.1980"}}
                                             << QStringLiteral("дату народження");
        QTest::newRow("гол.: кінець раніше") << gol
                                             << Fill{{"DIC_SPEC_ID", "114"}, {"GOL_DATE_FROM", "01.02.2010"}, {"GOL_DATE_TO", "31.01.2010"}}
                                             << QStringLiteral("Дата початку");
        QTest::newRow("гол.: без кінця") << gol << Fill{{"DIC_SPEC_ID", "114"}, {"GOL_DATE_FROM", "01.02.2010"}, {"RIVEN", "міський"}}
                                         << QString();
        const QString lic = QStringLiteral("TFormReg_Kadr_Licens");
        QTest::newRow("ліц.: номер 0") << lic << Fill{} << QStringLiteral("Заповніть номер ліцензії.");
        QTest::newRow("ліц.: дата рішення") << lic << Fill{{"LICENS_NOM", "123456"}, {"RISH_NOM", "77"}}
                                            << QStringLiteral("Заповніть дату прийняття рішення");
        QTest::newRow("ліц.: номер рішення") << lic << Fill{{"LICENS_NOM", "123456"}, {"RISH_DATE", "10.01.2015"}}
                                             << QStringLiteral("Заповніть номер рішення");
        QTest::newRow("ліц.: строк з") << lic << Fill{{"LICENS_NOM", "123456"}, {"RISH_DATE", "10.01.2015"}, {"RISH_NOM", "77"}}
                                       << QStringLiteral("Строк дії ліцензії з:");
        QTest::newRow("ліц.: прийнято") << lic
                                        << Fill{{"LICENS_NOM", "123456"}, {"RISH_DATE", "10.01.2015"}, {"RISH_NOM", "77"},
                                                {"SROK_DATE_FROM", "15.01.2015"}}
                                        << QString();
        const QString derg = QStringLiteral("TFormReg_Kadr_Derg");
        QTest::newRow("держ.: ранг по раніше") << derg << Fill{{"RANG_DATE_FROM", "01.01.2020"}, {"RANG_DATE_TO", "31.12.2019"}}
                                               << QStringLiteral("Ранг з");
        QTest::newRow("держ.: прийнято") << derg << Fill{{"RANG", "7"}} << QString();
    }
    void checksInOrder() {
        QFETCH(QString, tab);
        QFETCH(Fill, fill);
        QFETCH(QString, message);
        test::MessageRecorder messages;
        auto window = openTab(tab);
        QVERIFY(window);
        const int before = window->d_s().recordCount();
        const bool refused = edit(*window, Qt::Key_F7, fill);
        QCOMPARE(refused, !message.isEmpty());
        if (refused) {
            QVERIFY2(messages.saw(message), qPrintable(messages.lastText()));
            QCOMPARE(window->d_s().recordCount(), before);
        } else {
            QVERIFY2(messages.requests.isEmpty(), qPrintable(messages.lastText()));
            QCOMPARE(window->d_s().recordCount(), before + 1);
        }
    }

    // The licence saved with speciality and body at 0 is listed; a new civil-service rank starts on
    // the working date at rank and category 0; a copy keeps the start and drops the end; the rank
    // filter lists every rank with its defaults and narrows with its bounds.
    void defaultsCopiesAndRangeFilter() {
        QCOMPARE(f.rows(QStringLiteral("select dic_spec_id, dic_l_organ_id, licens_ser, licens_nom from reg_kadr_licens")),
                 QStringList{QStringLiteral("0|0|0|123456")});
        auto lic = openTab(QStringLiteral("TFormReg_Kadr_Licens"));
        QVERIFY(lic);
        QCOMPARE(lic->d_s().recordCount(), 1);

        QStringList shown;
        auto derg = openTab(QStringLiteral("TFormReg_Kadr_Derg"));
        QVERIFY(derg);
        QCOMPARE(derg->CodeFromEdit()->value(), 0);
        QCOMPARE(derg->CodeToEdit()->value(), 99);
        QVERIFY(!edit(*derg, Qt::Key_F7, {{"RANG", "3"}, {"RANG_DATE_TO", "01.01.2030"}}, &shown));
        QVERIFY(shown.contains(QStringLiteral("RANG=0")));
        QVERIFY(shown.contains(QStringLiteral("KATEG=0")));
        QVERIFY(shown.contains(QStringLiteral("RANG_DATE_FROM=15.03.2024")));
        QVERIFY(!edit(*derg, Qt::Key_F5, {}));
        QCOMPARE(f.rows(QStringLiteral("select rang, rang_date_from, coalesce(cast(rang_date_to as varchar(10)), '-') "
                                     "from reg_kadr_derg order by reg_kadr_derg_id")),
                 (QStringList{QStringLiteral("7|15.03.2024|-"), QStringLiteral("3|15.03.2024|2030-01-01"),
                              QStringLiteral("3|15.03.2024|-")}));
        QCOMPARE(derg->d_s().recordCount(), 3);
        derg->CodeFromEdit()->setValue(5);
        derg->ApplyFilter();
        QCOMPARE(derg->d_s().recordCount(), 1);
        QCOMPARE(derg->d_s().asInt(QStringLiteral("RANG")), 7);
    }
};

VC_TEST_MAIN(TstCardTabPractice)
#include "tst_cardtab_practice.moc"

// The dictionary commands of the main menu, as the program registers them: each command is
// available and opens its window (the window with rules of its own where there is one).
#include "core/tests/support/TestMain.h"
#include "dictionaries/tests/DictFixture.h"
#include "dictionaries/ui/DicCorrectionWindow.h"
#include "dictionaries/ui/DictionaryWindows.h"
#include "dictionaries/ui/MinSalaryWindow.h"
#include "dictionaries/ui/Register.h"
#include "shell/framework/PlainDictionaries.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/framework/TableListForm.h"
#include "core/db/DataSet.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>
#include <QTest>

using namespace vc;

class TstDictionaryMenu : public QObject {
    Q_OBJECT
    test::DictFixture f;

private slots:
    void initTestCase() {
        f.create(true);
        RegisterPlainDictionaries();
        dictionaries::RegisterSubsystem();
    }
    void cleanupTestCase() {
        TCommandDispatcher::instance().Clear();
        f.destroy();
    }

    void commandOpensItsWindow_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("className");
        QTest::newRow("Посада") << "N12z" << "TFormDic_Dolgnost" << "vc::dictionaries::TFormDic_Dolgnost";
        QTest::newRow("Спеціальність") << "N19z" << "TFormDic_Spec" << "vc::dictionaries::TFormDic_Spec";
        QTest::newRow("Тип персоналу") << "N39z" << "TFormDic_Tip_Prac" << "vc::TTableListForm";
        QTest::newRow("Тип мед. персоналу") << "N17z" << "TFormDic_Med_Prac" << "vc::dictionaries::TSystemCodeDictionary";
        QTest::newRow("Родинний стан") << "N16z" << "TFormDic_Rod_Stan" << "vc::dictionaries::TFormDic_Rod_Stan";
        QTest::newRow("Категорія") << "N34z" << "TFormDic_Kateg" << "vc::dictionaries::TFormDic_Kateg";
        QTest::newRow("Статті КЗпП") << "N127z" << "TFormDic_Kzot" << "vc::dictionaries::TFormDic_Kzot";
        QTest::newRow("Відомості про роботу") << "N126z" << "TFormDic_Vidom_Rob" << "vc::TTableListForm";
        QTest::newRow("Правова база") << "N123z" << "TFormDic_Zakon" << "vc::dictionaries::TFormDic_Zakon";
        QTest::newRow("Графа тарифікаційного списку") << "N_olp_1z" << "TFormDic_Vid_Opl" << "vc::dictionaries::TFormDic_Vid_Opl";
        QTest::newRow("Тип оплати праці") << "N_opl_2z" << "TFormDic_Tip_Opl" << "vc::TTableListForm";
        QTest::newRow("Вид оплати праці") << "N_opl_3z" << "TFormDic_Opl" << "vc::dictionaries::TFormDic_Opl";
        QTest::newRow("Тип відпустки") << "N50z" << "TFormDic_Tip_Vidp" << "vc::TTableListForm";
        QTest::newRow("Вид відпустки") << "N41z" << "TFormDic_Vidpustka_Vid" << "vc::dictionaries::TFormDic_Vidpustka_Vid";
        QTest::newRow("Статус працівника") << "N58z" << "TFormDic_Stan_Zapisi" << "vc::dictionaries::TSystemCodeDictionary";
        QTest::newRow("Назва звіту") << "N92z" << "TFormDic_Zvit_N" << "vc::dictionaries::TFormDic_Zvit_N";
        QTest::newRow("Тарифна сітка") << "N_opl_4z" << "TFormDic_Tarif" << "vc::dictionaries::TSystemCodeDictionary";
        QTest::newRow("Мінімальна заробітна плата") << "MinimalSalaryAction" << "TFormDic_MinSalary"
                                                    << "vc::dictionaries::TFormDic_MinSalary";
        QTest::newRow("Оклад головного лікаря") << "acHeadSalary" << "TFormDic_HeadSalary"
                                                << "vc::dictionaries::TFormDic_HeadSalary";
        QTest::newRow("Перекодування та корегування") << "N69z" << "TFDicCor_Tuning" << "vc::dictionaries::TFDicCor_Tuning";
    }
    void commandOpensItsWindow() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, className);
        TCommandDispatcher& d = TCommandDispatcher::instance();
        QVERIFY2(d.IsAvailable(command), qPrintable(command));
        QString seenName, seenClass;
        // A window may process events while it is made (its wait window), before it is modal:
        // look until the modal window is there, then close it.
        QTimer look;
        look.setInterval(0);
        connect(&look, &QTimer::timeout, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                look.stop();
                seenName = w->objectName();
                seenClass = QString::fromLatin1(w->metaObject()->className());
                w->close();
            }
        });
        look.start();
        QVERIFY(d.Run(command));
        look.stop();
        QCOMPARE(seenName, window);
        QCOMPARE(seenClass, className);
    }

    // "Тарифна сітка" from its menu command: the filter is the range of tariff grades, 1 to 25,
    // and narrows the list to the grades between its two bounds; clearing it gives 1 and 25 back.
    void tariffGridFilteredByGrade() {
        TCommandDispatcher& d = TCommandDispatcher::instance();
        bool seen = false;
        QTimer look;
        look.setInterval(0);
        connect(&look, &QTimer::timeout, [&] {
            auto* list = qobject_cast<TTableListForm*>(QApplication::activeModalWidget());
            if (!list)
                return;
            look.stop();
            seen = true;
            const auto finish = qScopeGuard([list] { list->close(); });
            auto* label = list->findChild<QLabel*>(QStringLiteral("Label1"));
            QVERIFY(label && label->isVisible());
            QVERIFY2(label->text().startsWith(QStringLiteral("Тарифний розряд:")), qPrintable(label->text()));
            QCOMPARE(list->CodeFromEdit()->minimum(), 1);
            QCOMPARE(list->CodeToEdit()->maximum(), 25);
            QCOMPARE(list->CodeFromEdit()->value(), 1);
            QCOMPARE(list->CodeToEdit()->value(), 25);
            QCOMPARE(list->d_s().recordCount(), 25);
            list->AutoBox()->setChecked(false);
            list->CodeFromEdit()->setValue(3);
            list->CodeToEdit()->setValue(5);
            list->ApplyFilter();
            QList<int> grades;
            for (int r = 0; r < list->d_s().recordCount(); ++r)
                grades << list->d_s().valueAt(r, list->d_s().fieldIndex(QStringLiteral("DIC_TARIF_ID"))).toInt();
            QCOMPARE(grades, (QList<int>{3, 4, 5}));
            list->CancelFilter();
            QCOMPARE(list->CodeFromEdit()->value(), 1);
            QCOMPARE(list->CodeToEdit()->value(), 25);
            QCOMPARE(list->d_s().recordCount(), 25);
        });
        look.start();
        QVERIFY(d.Run(QStringLiteral("N_opl_4z")));
        look.stop();
        QVERIFY(seen);
    }
};

VC_TEST_MAIN(TstDictionaryMenu)
#include "tst_dictionary_menu.moc"

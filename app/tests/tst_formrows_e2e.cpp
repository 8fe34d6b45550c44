// What a new database lacks for the statutory forms and the configured reports, as a user meets
// it through the main menu. The settings window of a statutory form names, above its conditions,
// the rows of the form that its computation names itself and that the report-row dictionary does
// not hold, and how to add them; a table whose rows are all there says nothing. The configured
// reports without a configuration in the database are not greyed silently: the item's status tip
// says where a configuration lives and choosing it says why nothing opens and how one is brought in.

#include "core/tests/support/TestMain.h"
#include "app/tests/support/CommandReach.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/FittingWindow.h"
#include "app/tests/support/WindowActions.h"
#include "reports/ui/ReportSettingsForm.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/tests/WindowFit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace vc;

class TstFormRowsE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
private slots:
    void statutoryNotice_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expected"); // the pieces the notice holds; empty: no notice
        // Table 1100 of a new database holds rows 1, 47, 90, 93, 106, 107. Its computation names
        // besides: 48 (the dental transfers with 1, 47, 93), 92, 109 and 112-133 (the posts held
        // without the base education), 2, 27, 74, 77, 78, 84, 88, 110 (where the persons of table
        // 1101 are deducted) and 91 (the reception doctors' exception, as rows 3-83 and 85-89).
        QTest::newRow("Form 20, table 1100")
            << QStringLiteral("N2011001z")
            << QStringList{QStringLiteral("немає рядків 2, 27, 48, 74, 77, 78, 84, 88, 91, 92, 109, 110, 112–133,"),
                           QStringLiteral("(є лише рядки 1, 47, 90, 93, 106, 107)")};
        // table 1101 counts its four columns from rows 1-4; a new database holds 1 and 2
        QTest::newRow("Form 20, table 1101") << QStringLiteral("N_f20_1101z")
                                             << QStringList{QStringLiteral("немає рядків 3, 4,"),
                                                            QStringLiteral("(є лише рядки 1, 2)")};
        // table 1106: rows 1-3 (staff posts, occupied posts, persons) are all there
        QTest::newRow("Form 20, table 1106") << QStringLiteral("zF201106") << QStringList{};
        // Forms 46 and 40 (2013): only the staff-category lines, no line of a speciality
        QTest::newRow("Form 46, table 1") << QStringLiteral("actF46_2013_t1")
                                          << QStringList{QStringLiteral("лише рядки за категоріями персоналу (1–5)"),
                                                         QStringLiteral("рядків окремих спеціальностей бланка немає")};
        QTest::newRow("Form 40, table 7") << QStringLiteral("actF40_2013_t7")
                                          << QStringList{QStringLiteral("лише рядки за категоріями персоналу (1)")};
    }
    void statutoryNotice()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        m_program->ClearMessages();
        const bool ran = apptest::RunFittingWindow<reports::TZvitTuning>(*m_program, action, [&](reports::TZvitTuning* window) {
            auto* notice = window->findChild<QLabel*>(QStringLiteral("lMissingRows"));
            if (expected.isEmpty()) {
                QVERIFY2(!notice, qPrintable(notice ? notice->text() : QString()));
            } else {
                QVERIFY(notice);
                // told before anything runs: on the conditions page, with no result yet
                QVERIFY(notice->isVisible());
                QVERIFY(window->Result().rows.isEmpty());
                for (const QString& piece : expected)
                    QVERIFY2(notice->text().contains(piece), qPrintable(notice->text()));
                // and how to add them
                QVERIFY2(notice->text().contains(QStringLiteral("у довіднику «Звіти» меню адміністратора")), qPrintable(notice->text()));
                QVERIFY2(notice->text().contains(QStringLiteral("архівом обміну")), qPrintable(notice->text()));
            }
            window->reject();
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
    }

    // The configured reports the demo database holds no configuration of (only report 1 is there).
    void configuredWithoutConfiguration_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Таблиця 1100") << QStringLiteral("Action4")
                                      << QStringLiteral("Таблиця 1100. Дані щодо інтернів з розподілом за спеціальностями");
        QTest::newRow("Таблиця 2000") << QStringLiteral("Action7")
                                      << QStringLiteral("Таблиця 2000. Дані щодо професіоналів з вищою немедичною освітою, "
                                                        "які займають посади лікарів");
        QTest::newRow("Таблиця 3000") << QStringLiteral("Action6")
                                      << QStringLiteral("Таблиця 3000. Дані щодо лікарів-інтернів, які проходять інтернатуру "
                                                        "за кошти фізичних");
        QTest::newRow("Таблиця 4000") << QStringLiteral("Action5")
                                      << QStringLiteral("Таблиця 4000. Дані щодо лікарів, які отримують інші види "
                                                        "післядипломної освіти, окрім інтернатури");
        QTest::newRow("Таблиця 5000") << QStringLiteral("Action3")
                                      << QStringLiteral("Таблиця 5000. Розподіл за віком та статтю фактично працюючих");
        QTest::newRow("Відомість") << QStringLiteral("acReportDodatok12")
                                   << QStringLiteral("Відомість оперативного обліку військовозобов'язаних");
    }
    void configuredWithoutConfiguration()
    {
        QFETCH(QString, action);
        QFETCH(QString, caption);
        QString why;
        QAction* a = apptest::ReachAction(&m_program->MainForm(), action, &why);
        QVERIFY2(a, qPrintable(why));
        QVERIFY2(a->statusTip().contains(QStringLiteral("таблиця «Налаштування звітів»")), qPrintable(a->statusTip()));
        m_program->ClearMessages();
        const auto shown = [] {
            QSet<QWidget*> out;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    out.insert(w);
            return out;
        };
        const QSet<QWidget*> before = shown();
        a->trigger();
        QCOMPARE(m_program->Messages().size(), 1);
        const QString text = m_program->Messages()[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("Звіт «%1» не налаштовано в цій базі даних.").arg(caption)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("«Сервіс» → «Імпорт інформації»")), qPrintable(text));
        // and no window opened
        QCOMPARE(shown(), before);
    }
};

VC_TEST_RUNNER(TstFormRowsE2E, test::RunOnLaptopScreen)
#include "tst_formrows_e2e.moc"

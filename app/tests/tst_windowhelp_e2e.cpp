// F1 in a window reached through the main menu opens the users' manual at the section about that
// window, in the program's own help window: the registers, the reports' settings window, the work
// and vacation schedules, form P-5, exchange, verification, pay recalculation and the settings window.
// A report window with its own explanation keeps it.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/CommandReach.h"
#include "app/tests/support/ProgramFixture.h"
#include "shell/widgets/HelpWindows.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTest>

using namespace vc;

namespace {

// What the help window showed: its title, whether the manual holds the heading and whether the
// heading is in sight.
struct TShownHelp {
    bool opened = false;
    QString title;
    bool hasHeading = false;
    bool headingInSight = false;
};

TShownHelp pressF1(QWidget* window, const QString& heading) {
    TShownHelp shown;
    apptest::WithNextWindow([window] { apptest::PressKey(window, Qt::Key_F1); },
                            [&](QWidget* help) {
                                auto* page = qobject_cast<TFormHelpPage*>(help);
                                if (!page)
                                    return;
                                shown.opened = true;
                                shown.title = page->windowTitle();
                                QTextBrowser* text = page->Text();
                                // the scroll to the section is made once the window has its size;
                                // the window then narrowed (a stored size, the desktop's placing):
                                // the text flows anew and the heading stays at the top
                                QTest::qWait(50);
                                QCoreApplication::processEvents();
                                help->resize(help->width() * 3 / 4, help->height());
                                QTest::qWait(50);
                                QCoreApplication::processEvents();
                                for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next()) {
                                    if (b.text() != heading)
                                        continue;
                                    shown.hasHeading = true;
                                    const QRectF r = text->document()->documentLayout()->blockBoundingRect(b);
                                    const QScrollBar* bar = text->verticalScrollBar();
                                    const int top = bar->value();
                                    const bool inSight = r.top() >= top - 1 && r.bottom() <= top + text->viewport()->height() + 1;
                                    // at the top, or in sight at the end of a text that scrolls no further
                                    shown.headingInSight = std::abs(r.top() - top) <= 1 || (top == bar->maximum() && inSight);
                                    break;
                                }
                            },
                            30000);
    return shown;
}

} // namespace

class TstWindowHelpE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(StartProgram(20));
    }

    // The window a menu command opens, the manual's title and the heading of the section F1
    // shows (the manuals' own texts).
    void f1OpensTheWindowsSection_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("manual");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Кадри") << "N18z" << "Посібник користувача" << "Кадри і особова картка";
        QTest::newRow("Штатний розпис") << "N14z" << "Посібник користувача" << "Штатний розпис";
        QTest::newRow("Накази") << "N88z" << "Реєстр наказів" << "Наказ";
        QTest::newRow("Форма 20, табл. 1103") << "zF201103" << "Посібник з формування звітів" << "Вікно налаштування звіту";
        QTest::newRow("Журнал обліку прийняття") << "N98z" << "Посібник з формування звітів" << "Вікно налаштування звіту";
        QTest::newRow("Форма П-5") << "actFormP5" << "Графік роботи та форма П-5" << "Табель за формою П-5";
        QTest::newRow("Графік роботи") << "actSchedule" << "Графік роботи та форма П-5" << "Реєстр графіків роботи";
        QTest::newRow("Графік відпусток") << "actVacationSchedule" << "Посібник користувача" << "Графік відпусток";
        QTest::newRow("Студенти") << "actIntern" << "Посібник користувача" << "Студенти та інтерни";
        QTest::newRow("Експорт інформації") << "N79z" << "Посібник користувача" << "Експорт та імпорт інформації";
        QTest::newRow("Імпорт інформації") << "N80z" << "Посібник користувача" << "Експорт та імпорт інформації";
        QTest::newRow("Перевірка") << "AVerify" << "Посібник користувача" << "Перевірка даних";
        QTest::newRow("Розрахунок по оплаті праці") << "actShtatSalaryRecalc" << "Оплата праці. Тарифікація" << "Перерахунок окладів";
        QTest::newRow("Налаштування програми") << "N74z" << "Посібник користувача" << "Налаштування програми";
    }
    void f1OpensTheWindowsSection() {
        QFETCH(QString, action);
        QFETCH(QString, manual);
        QFETCH(QString, heading);
        TShownHelp shown;
        QVERIFY2(m_program->RunMenuCommand(action, [&](QWidget* w) { shown = pressF1(w, heading); }),
                 qPrintable(m_program->LastFailure()));
        QVERIFY2(shown.opened, "F1 opened the help window");
        QVERIFY2(shown.title.contains(manual), qPrintable(shown.title));
        QVERIFY2(shown.hasHeading, qPrintable(heading));
        QVERIFY2(shown.headingInSight, qPrintable(heading));
    }

    // The help menu's manuals open in the program's help window with their own text, with no
    // desktop or office suite to open the document (the test machine has neither).
    void helpMenuManualsOpenInTheHelpWindow_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("manual");
        QTest::addColumn<QString>("heading");
        QTest::newRow("повний посібник") << "actUserGuide" << "Посібник користувача" << "Кадри і особова картка";
        QTest::newRow("зміни в програмі") << "actReleaseNotes" << "Зміни в програмі" << QString();
        QTest::newRow("поширені запитання") << "actReportsOperationalManual" << "Посібник найбільш поширених запитань" << QString();
        QTest::newRow("інсталяція та оновлення") << "actInstalManual" << "Посібник інсталяції та оновлення"
                                                << "Оновлення бази даних";
        QTest::newRow("мережева версія") << "actNetworkManual" << "Посібник інсталяції мережевої версії" << "Робочі місця";
    }
    void helpMenuManualsOpenInTheHelpWindow() {
        QFETCH(QString, action);
        QFETCH(QString, manual);
        QFETCH(QString, heading);
        bool opened = false, found = heading.isEmpty();
        QString title;
        int words = 0;
        QVERIFY2(m_program->RunMenuCommand(action, [&](QWidget* w) {
                                            auto* page = qobject_cast<TFormHelpPage*>(w);
                                            if (!page)
                                                return;
                                            opened = true;
                                            title = page->windowTitle();
                                            const QString text = page->Text()->toPlainText();
                                            words = int(text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size());
                                            found = found || text.contains(heading);
                                        }),
                 qPrintable(m_program->LastFailure()));
        QVERIFY2(opened, qPrintable(action));
        QVERIFY2(title.contains(manual), qPrintable(title));
        QVERIFY2(words > 100, qPrintable(QString::number(words)));
        QVERIFY2(found, qPrintable(heading));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }

    // A list of a manual shows each of its items as an item of its own: the main menu's section of
    // the full guide names each menu on its own bullet (they ran together into one, " - " between).
    void listItemsShowEachOnItsOwn() {
        QStringList items;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("actUserGuide"), [&](QWidget* w) {
                     auto* page = qobject_cast<TFormHelpPage*>(w);
                     if (!page)
                         return;
                     for (QTextBlock b = page->Text()->document()->begin(); b.isValid(); b = b.next())
                         if (b.textList())
                             items << b.text();
                 }),
                 qPrintable(m_program->LastFailure()));
        for (const QString& menu : {QStringLiteral("«Довідники» —"), QStringLiteral("«Реєстр» —"), QStringLiteral("«Документи» —"),
                                    QStringLiteral("«Сервіс» —"), QStringLiteral("«Допомога» —")})
            QVERIFY2(std::any_of(items.cbegin(), items.cend(), [&](const QString& item) { return item.startsWith(menu); }),
                     qPrintable(menu));
        for (const QString& item : items)
            QVERIFY2(!item.contains(QStringLiteral(" - «")), qPrintable(item));
    }

    // The registers that carry the main menu (personnel, staff schedule, orders): their help
    // menu's "Посібник найбільш поширених запитань користувачів" opens that manual, not the
    // operational reports' one; the institution register's own "Посібник: Звіти - оперативна
    // інформація" opens the operational reports' manual.
    void registerHelpItemsOpenTheManualTheyName_data() {
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("manual");
        QTest::newRow("Кадри") << "N18z" << "Посібник найбільш поширених запитань користувачів"
                               << "Посібник найбільш поширених запитань користувачів";
        QTest::newRow("Штатний розпис") << "N14z" << "Посібник найбільш поширених запитань користувачів"
                                        << "Посібник найбільш поширених запитань користувачів";
        QTest::newRow("Медичний заклад") << "N6z" << "Посібник: Звіти - оперативна інформація"
                                         << "Звіти — оперативна інформація";
    }
    void registerHelpItemsOpenTheManualTheyName() {
        QFETCH(QString, opens);
        QFETCH(QString, caption);
        QFETCH(QString, manual);
        QString shownCaption, title;
        QVERIFY2(m_program->RunMenuCommand(opens, [&](QWidget* w) {
                     QAction* item = nullptr;
                     for (QAction* a : w->findChildren<QAction*>())
                         if (a->objectName() == u"actReportsOperationalManual")
                             item = a;
                     QVERIFY(item);
                     shownCaption = QString(item->text()).remove(QLatin1Char('&'));
                     QVERIFY(apptest::WithNextWindow([item] { item->trigger(); },
                                                     [&](QWidget* help) {
                                                         if (auto* page = qobject_cast<TFormHelpPage*>(help))
                                                             title = page->windowTitle();
                                                     },
                                                     30000));
                 }),
                 qPrintable(m_program->LastFailure()));
        QCOMPARE(shownCaption, caption);
        QVERIFY2(title.endsWith(QStringLiteral(" — ") + manual), qPrintable(title));
    }

    // A report with its own explanation (form 20, table 1101) shows it, not the manual.
    void reportWithItsOwnTextKeepsIt() {
        bool own = false, manual = false;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N_f20_1101z"), [&](QWidget* w) {
                     apptest::WithNextWindow([w] { apptest::PressKey(w, Qt::Key_F1); },
                                             [&](QWidget* help) {
                                                 manual = qobject_cast<TFormHelpPage*>(help) != nullptr;
                                                 own = help->objectName() == QStringLiteral("FormHelp");
                                             },
                                             30000);
                 }),
                 qPrintable(m_program->LastFailure()));
        QVERIFY(own);
        QVERIFY(!manual);
    }
};

VC_TEST_MAIN(TstWindowHelpE2E)
#include "tst_windowhelp_e2e.moc"

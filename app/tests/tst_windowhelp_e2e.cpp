// F1 in a window reached through the main menu opens the users' manual at the section about that
// window, in the program's own help window: the registers, the reports' settings window, the work
// and vacation schedules, form P-5, exchange, verification, pay recalculation and the settings window.
// A report window with its own explanation keeps it. The walk-throughs of the year's work show as
// numbered steps.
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
#include <QTextList>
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

// The list under a manual's heading as the help window shows it: each item's number or mark as
// the list draws it, its text, and whether the list counts its items.
struct TShownList {
    QStringList marks;
    QStringList items;
    bool numbered = true;
};

TShownList listUnder(const QTextBrowser* text, const QString& heading) {
    TShownList shown;
    bool under = false;
    for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next()) {
        if (!under) {
            under = b.text() == heading;
            continue;
        }
        if (b.blockFormat().headingLevel() > 0)
            break; // the next section
        QTextList* list = b.textList();
        if (!list) {
            if (!shown.items.isEmpty())
                break;
            continue;
        }
        shown.numbered = shown.numbered && list->format().style() == QTextListFormat::ListDecimal;
        shown.marks << list->itemText(b);
        shown.items << b.text();
    }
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

    // The year's walk-throughs show as numbered steps ("1.", "2.", ...), one step an item, in the
    // help window: the full guide from the help menu, and the manuals F1 opens in the work
    // schedule, the orders, a statistical report and the pay recalculation. The first step and
    // the number of steps are the manuals' own, counted by hand.
    void walkThroughsShowNumberedSteps_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("byF1");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("firstStep");
        QTest::addColumn<int>("steps");
        QTest::newRow("прийом") << "actUserGuide" << false << "Робота протягом року: прийом працівника"
                                << "Меню «Реєстр» — «Кадри». Виберіть заклад ліворуч." << 7;
        QTest::newRow("відпустка") << "actUserGuide" << false << "Робота протягом року: відпустка і наказ про неї"
                                   << "Складіть графік відпусток на рік" << 5;
        QTest::newRow("переведення") << "actUserGuide" << false << "Робота протягом року: переведення"
                                     << "У реєстрі «Кадри» виберіть працівника, команда «Посади»" << 4;
        QTest::newRow("звільнення") << "actUserGuide" << false << "Робота протягом року: звільнення"
                                    << "У реєстрі «Кадри» виберіть працівника і натисніть «Звільнити з роботи»" << 5;
        QTest::newRow("резервування") << "actUserGuide" << false << "Робота протягом року: резервування"
                                      << "Регулярно (наприклад, щотижня і перед оновленням програми)" << 3;
        QTest::newRow("обмін") << "actUserGuide" << false << "Робота протягом року: обмін між закладами"
                               << "У закладі, який передає дані: «Сервіс» — «Експорт інформації»" << 5;
        QTest::newRow("користувачі") << "actUserGuide" << false << "Робота протягом року: нові користувачі"
                                     << "Увійдіть як SYSDBA з роллю POWERADMIN." << 4;
        QTest::newRow("табель П-5") << "actSchedule" << true << "Як скласти табель за місяць"
                                    << "Перевірте, що на сторінці «Посади» особових карток" << 5;
        QTest::newRow("наказ") << "N88z" << true << "Як оформити наказ" << "Створіть запис у картці працівника" << 4;
        QTest::newRow("статистичні звіти") << "zF201103" << true << "Статистичні звіти за рік"
                                           << "На початку січня перевірте дані" << 6;
        QTest::newRow("оплата") << "actShtatSalaryRecalc" << true
                                << "Як перерахувати оплату після зміни мінімальної заробітної плати"
                                << "Внесіть новий розмір і дату початку дії" << 5;
    }
    void walkThroughsShowNumberedSteps() {
        QFETCH(QString, action);
        QFETCH(bool, byF1);
        QFETCH(QString, heading);
        QFETCH(QString, firstStep);
        QFETCH(int, steps);
        TShownList shown;
        bool opened = false;
        const auto read = [&](QWidget* w) {
            if (auto* page = qobject_cast<TFormHelpPage*>(w)) {
                opened = true;
                shown = listUnder(page->Text(), heading);
            }
        };
        QVERIFY2(m_program->RunMenuCommand(action, [&](QWidget* w) {
                     if (byF1)
                         apptest::WithNextWindow([w] { apptest::PressKey(w, Qt::Key_F1); }, read, 30000);
                     else
                         read(w);
                 }),
                 qPrintable(m_program->LastFailure()));
        QVERIFY2(opened, qPrintable(action));
        QStringList marks;
        for (int n = 1; n <= steps; ++n)
            marks << QString::number(n) + QLatin1Char('.');
        QVERIFY2(shown.numbered, qPrintable(shown.marks.join(u' ')));
        QCOMPARE(shown.marks, marks);
        QVERIFY2(shown.items.value(0).startsWith(firstStep), qPrintable(shown.items.value(0)));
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

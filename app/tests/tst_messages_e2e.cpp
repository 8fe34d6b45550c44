// The stored messages of the registers ("Повідомлення") on the demo database: from the main menu,
// and at the program's start while the setting asks for it; "Більше не відображати" switches the
// showing at start off, and the next start shows nothing.

#include "core/tests/support/TestMain.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/ProgramFixture.h"
#include "shell/tests/WindowFit.h"
#include "core/data/VellData.h"
#include "core/settings/Settings.h"
#include "verification/ApplicationMessages.h"
#include "verification/ui/MessageForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace vc;

namespace {

// The message window showing after the start, or nullptr.
TMessageForm* shownMessageWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TMessageForm*>(w); form && form->isVisible())
            return form;
    return nullptr;
}

} // namespace

class TstMessagesE2E : public QObject {
    Q_OBJECT
    std::unique_ptr<apptest::TDemoHome> m_home;
    QString m_name;
    const QString m_text = QStringLiteral("Не вказано номер телефону працівника (Кам'янець-Подільський)");

    void checkRow(QWidget* w)
    {
        auto* form = qobject_cast<TMessageForm*>(w);
        QVERIFY(form);
        QCOMPARE(form->MessagesPageControl->currentWidget(), static_cast<QWidget*>(form->ErrorsGrid));
        QCOMPARE(form->ErrorsGrid->rowCount(), 1);
        QCOMPARE(form->ErrorsGrid->item(0, 0)->text().trimmed(), m_name);
        QCOMPARE(form->ErrorsGrid->item(0, 1)->text(), m_text);
        // no warnings, no tab of them: their grid does not paint over the errors
        QVERIFY(form->ErrorsGrid->isVisible());
        QVERIFY(!form->WarningsGrid->isVisible());
    }

private slots:
    void initTestCase() { m_home = std::make_unique<apptest::TDemoHome>(); }
    void cleanupTestCase() { m_home.reset(); }

    void fromTheMenuAndAtStart()
    {
        {
            apptest::TTestProgram program(*m_home);
            QVERIFY2(program.Start(), qPrintable(program.Errors().join(u'\n')));
            QVERIFY(!shownMessageWindow()); // the demo starts without showing them
            db::Database& database = program.Program().DataModule().pFIBDatabase();
            const QList<QVariantList> worker = apptest::Rows(
                database, QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio "
                                         "from reg_kadr_pd order by reg_kadr_pd_id"));
            QCOMPARE(worker.size(), 1);
            m_name = worker[0][5].toString().trimmed();
            apptest::Exec(database,
                          QStringLiteral("insert into usr$messages (id0, id1, id2, id3, id4, idtype, messagetype, messagetext) "
                                         "values (:r, :g, :t, :u, :w, 0, 1, :text)"),
                          {{"r", worker[0][0]}, {"g", worker[0][1]}, {"t", worker[0][2]}, {"u", worker[0][3]},
                           {"w", worker[0][4]}, {"text", m_text}});
            TApplicationMessages::instance().Clear(); // what this program read at its start
            QVERIFY2(program.RunMenuCommand(QStringLiteral("acShowMessages"), [&](QWidget* w) {
                checkRow(w);
                // a double click on the worker's error opens his personnel card
                auto* grid = qobject_cast<TMessageForm*>(w)->ErrorsGrid;
                QString opened;
                QVERIFY(apptest::WithNextWindow([&] {
                    const QPoint at = grid->visualItemRect(grid->item(0, 1)).center();
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
                    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
                }, [&](QWidget* card) {
                    opened = QString::fromLatin1(card->metaObject()->className());
                    qobject_cast<QDialog*>(card)->reject();
                }));
                QVERIFY2(opened.endsWith(QStringLiteral("TFormReg_Kadr_PDEd")), qPrintable(opened));
            }), qPrintable(program.LastFailure()));
            TSettings::GetInstance()->SetValue(TIniSetting::isAppMessages, true);
        }
        TApplicationMessages::instance().Clear();
        {
            // the next start shows them; "Більше не відображати" and "Закрити"
            apptest::TTestProgram program(*m_home);
            QVERIFY2(program.Start(), qPrintable(program.Errors().join(u'\n')));
            TMessageForm* form = shownMessageWindow();
            QVERIFY(form);
            checkRow(form);
            QVERIFY(!form->cbShowOnStart->isChecked());
            QTest::mouseClick(form->cbShowOnStart, Qt::LeftButton);
            auto* close = form->findChild<QPushButton*>(QStringLiteral("CloseButton"));
            QVERIFY(close);
            QTest::mouseClick(close, Qt::LeftButton);
            QVERIFY(!form->isVisible());
            QVERIFY(!TSettings::GetInstance()->boolValue(TIniSetting::isAppMessages));
        }
        TApplicationMessages::instance().Clear();
        {
            apptest::TTestProgram program(*m_home);
            QVERIFY2(program.Start(), qPrintable(program.Errors().join(u'\n')));
            QVERIFY(!shownMessageWindow());
        }
    }
};

VC_TEST_RUNNER(TstMessagesE2E, test::RunOnLaptopScreen)
#include "tst_messages_e2e.moc"

// The date fields of the report windows reached from the main menu (the internal lists of
// "Документи", "Звіти за штатним розписом", "Звіти з оплати праці"), typed as a user types them:
// a day outside its month or a thirteenth month is refused with a message naming the field and
// the text, a period ending before it starts is refused, the typing stays in its field and the
// window stays on its conditions; an empty end of a period is no fault.

#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/WindowActions.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/keys/Keys.h"
#include "core/state/RegisterState.h"
#include "shell/widgets/DateEdit.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace vc;

namespace {

// Types `digits` into the date field as a user does: the field emptied, then the keys.
void typeDate(TDateEdit* edit, const QString& digits)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, digits);
}

} // namespace

class TstReportDatesE2E : public apptest::TDemoProgramTest {
    Q_OBJECT
    TInstitutionKey m_inst;

    // the messages shown, but for the notes on data a list names
    QStringList faults() const { return apptest::ErrorsButDataNotes(*m_program); }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram());
        const QStringList p =
            apptest::Scalar(m_program->Program().DataModule().pFIBDatabase(),
                            QStringLiteral("select first 1 dic_oblast_id || '.' || gruppa || '.' || territoriy || '.' || "
                                           "nom_ustan from reg_shtat group by dic_oblast_id, gruppa, territoriy, nom_ustan "
                                           "order by count(*) desc"))
                .toString()
                .split(u'.');
        QCOMPARE(p.size(), 4);
        m_inst = {p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt()};
    }

    void datesTyped_data()
    {
        QTest::addColumn<QString>("command");   // the main-menu action
        QTest::addColumn<QString>("button");    // what builds: a button's name, or "F2"
        QTest::addColumn<QString>("field");     // the date field typed into
        QTest::addColumn<QString>("digits");    // the keys typed
        QTest::addColumn<QString>("field2");    // a second date field typed into first, or empty
        QTest::addColumn<QString>("digits2");
        QTest::addColumn<QString>("message");   // how the one message shown starts; empty: none, built

        const QString wrong = QStringLiteral("Некоректна дата");
        const QString order = QStringLiteral("Помилка при вводі дати");
        QTest::newRow("qualification: 31 February ends the period")
            << "zQualification" << "bOk" << "DateEdit2" << "31022026" << "" << "" << wrong;
        QTest::newRow("qualification: the end left empty") << "zQualificationS" << "bOk" << "DateEdit2" << "" << "" << ""
                                                          << "";
        QTest::newRow("attestation term: 31 April, built by F2")
            << "zAttest" << "F2" << "DateEdit1" << "31042026" << "" << "" << wrong;
        QTest::newRow("age distribution: month 13") << "N89z" << "bOk" << "DateEdit1" << "15132026" << "" << "" << wrong;
        QTest::newRow("hiring journal: 30 February starts the period")
            << "N98z" << "bOk" << "DateEdit1" << "30022026" << "" << "" << wrong;
        QTest::newRow("dismissal journal: the end before the start")
            << "N99z" << "bOk" << "DateEdit1" << "01062026" << "DateEdit2" << "01012026" << order;
        QTest::newRow("staff schedule: the period's end 31 June")
            << "N83z" << "Button4" << "DateEdit2" << "31062026" << "" << "" << wrong;
        QTest::newRow("staff schedule: the period's end before the report date")
            << "N83z" << "Button4" << "DateEdit2" << "31052026" << "DateEdit1" << "15062026" << order;
        QTest::newRow("subdivision summary: 29 February of 2026")
            << "N83z" << "Button2" << "DateEdit1" << "29022026" << "" << "" << wrong;
        QTest::newRow("tariff list: 31 September") << "DOC_OPL1z" << "Button2" << "ReportDate" << "31092026" << "" << ""
                                                   << wrong;
    }
    void datesTyped()
    {
        QFETCH(QString, command);
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, digits);
        QFETCH(QString, field2);
        QFETCH(QString, digits2);
        QFETCH(QString, message);
        TRegisterState::instance().CurrentInstitution = m_inst;
        m_program->ClearMessages();
        QString shown, shown2;
        int page = -1;
        bool open = false;
        const bool ran = m_program->RunMenuCommand(command, [&](QWidget* w) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            auto* edit = apptest::Find<TDateEdit>(w, field);
            QVERIFY2(edit && edit->isVisible(), qPrintable(field));
            TDateEdit* edit2 = field2.isEmpty() ? nullptr : apptest::Find<TDateEdit>(w, field2);
            if (edit2)
                typeDate(edit2, digits2);
            typeDate(edit, digits);
            if (button == QLatin1String("F2")) {
                QTest::keyClick(edit, Qt::Key_F2);
            } else {
                auto* b = apptest::Find<QPushButton>(w, button);
                QVERIFY2(b, qPrintable(button));
                QTest::mouseClick(b, Qt::LeftButton);
            }
            shown = edit->displayText();
            shown2 = edit2 ? edit2->displayText() : QString();
            page = apptest::Find<QTabWidget>(w, QStringLiteral("PageControl1"))->currentIndex();
            open = w->isVisible();
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
        const QStringList faults = this->faults();
        QVERIFY(open);
        if (message.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            QCOMPARE(page, 1); // the result
            return;
        }
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults[0].startsWith(message), qPrintable(faults[0]));
        if (message.startsWith(QStringLiteral("Некоректна"))) {
            QVERIFY2(faults[0].contains(shown.remove(u'_').trimmed()), qPrintable(faults[0]));
            QVERIFY2(!faults[0].contains(QStringLiteral(":\"")), qPrintable(faults[0])); // the field named without its colon
        }
        // the typing stays, the window stays on its conditions
        QCOMPARE(shown.remove(u'.').remove(u'_'), digits);
        if (!field2.isEmpty())
            QCOMPARE(shown2.remove(u'.'), digits2);
        QCOMPARE(page, 0);
    }
};

VC_TEST_MAIN(TstReportDatesE2E)

#include "tst_reportdates_e2e.moc"

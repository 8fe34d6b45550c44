// The holidays and day transfers through the program: "Святкові та неробочі дні" of the main menu
// lists the holidays (a yearly one without bounds by its day and month only) with the transfers of
// the current holiday docked under them; F7 while the transfer grid has the focus adds a transfer
// to that holiday (not a holiday); switching the transfers off hides them and scrolling no longer
// reads them; a validity bound cleared in the holiday editor is stored as no date; a validity that
// ends before it begins is refused with a message, the typed dates kept in the editor.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/CommandReach.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/VacationsPage.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/rules/RecordRights.h"
#include "shell/widgets/DateEdit.h"
#include "vacations/ui/HolidayWindows.h"

#include <QAction>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

using namespace vc;
using namespace vc::vacations;

namespace {

db::Database& database() { return requireVellData().pFIBDatabase(); }

// Moves the list's data set onto the holiday with that code.
bool goTo(TTableListForm* list, int code) {
    db::DataSet& ds = list->d_s();
    for (int row = 0; row < ds.recordCount(); ++row) {
        ds.setCurrentRow(row);
        if (ds.value(QStringLiteral("DIC_SVYATA_ID")).toInt() == code)
            return true;
    }
    return false;
}

// The text the holiday grid paints in a cell of its date column.
QString shownDate(QTableView* grid, int row, int column) {
    auto* delegate = qobject_cast<THolidayDateDelegate*>(grid->itemDelegateForColumn(column));
    return delegate ? delegate->DisplayText(row) : QStringLiteral("<no delegate>");
}

// The list's grid given the keyboard, as a click in it gives it.
void focusGrid(TFormDic_Svyata* list) {
    QApplication::setActiveWindow(list);
    list->RxDBGrid1()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list->RxDBGrid1()));
}

} // namespace

class TstHolidaysE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    // The holiday `id` edited as the user edits it: the list from the main menu, its row chosen,
    // F4 in the grid; `inEditor` runs on the editor that opened.
    void editHoliday(int id, const std::function<void(TFormDic_SvyataEd*)>& inEditor) {
        const bool ran = m_program->RunMenuCommand(QStringLiteral("N105z"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_Svyata*>(w);
            QVERIFY(list);
            QVERIFY(goTo(list, id));
            focusGrid(list);
            const bool edited = apptest::WithNextWindow([list] { apptest::PressKey(list, Qt::Key_F4); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TFormDic_SvyataEd*>(e);
                QVERIFY(ed);
                inEditor(ed);
            });
            QVERIFY(edited);
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
    }

private slots:
    void initTestCase() {
        QVERIFY(StartProgram());
        // the demo's administrator edits the system's own dictionary records
        AllowSystemCodes = true;
    }

    void listWithTransfers() {
        const int transfersBefore = apptest::Scalar(database(), QStringLiteral("select count(*) from dic_day_transfer")).toInt();
        const int holidaysBefore = apptest::Scalar(database(), QStringLiteral("select count(*) from dic_svyata")).toInt();
        const bool ran = m_program->RunMenuCommand(QStringLiteral("N105z"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_Svyata*>(w);
            QVERIFY(list);
            QCOMPARE(list->d_s().recordCount(), holidaysBefore);
            TFormDic_Day_Transfer* transfers = list->DayTransfer();
            QVERIFY(transfers->isVisible());
            // New Year has no bounds: its day and month; Christmas (07.01, valid before 2024) in full
            QVERIFY(goTo(list, 1));
            const int dateColumn = 2;
            QCOMPARE(shownDate(list->RxDBGrid1(), list->d_s().currentRow(), dateColumn), QStringLiteral("01 січня"));
            QVERIFY(goTo(list, 2));
            QCOMPARE(shownDate(list->RxDBGrid1(), list->d_s().currentRow(), dateColumn), QStringLiteral("07.01.2000"));
            // the transfers follow the current holiday
            QCOMPARE(transfers->ParentId(), 2);
            QCOMPARE(transfers->d_s().recordCount(), 1);
            QCOMPARE(transfers->d_s().value(QStringLiteral("DATE_FROM")).toDate(), QDate(2021, 1, 8));
            QVERIFY(goTo(list, 1));
            QCOMPARE(transfers->ParentId(), 1);
            QCOMPARE(transfers->d_s().recordCount(), 0);

            // F7 in the transfer grid: a transfer of New Year
            QApplication::setActiveWindow(list);
            transfers->RxDBGrid1()->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(transfers->RxDBGrid1()));
            const bool edited = apptest::WithNextWindow([list] { apptest::PressKey(list, Qt::Key_F7); }, [&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                QCOMPARE(ed->objectName(), QStringLiteral("TFormDic_Day_TransferEd"));
                auto* from = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("DATE_FROM")));
                auto* to = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("DATE_TO")));
                QVERIFY(from && to);
                from->setDate(QDate(2027, 1, 4));
                to->setDate(QDate(2027, 1, 9));
                QVERIFY2(ed->SaveRecord(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
            });
            QVERIFY(edited);
            QCOMPARE(transfers->d_s().recordCount(), 1);
            QCOMPARE(list->d_s().recordCount(), holidaysBefore); // no holiday was added

            // switched off: hidden, and moving to another holiday reads no transfers
            list->ViewDayTransferAction()->trigger();
            QVERIFY(!transfers->isVisible());
            QVERIFY(goTo(list, 2));
            QCOMPARE(transfers->ParentId(), 1);
            list->ViewDayTransferAction()->trigger();
            QVERIFY(transfers->isVisible());
            QCOMPARE(transfers->ParentId(), 2);
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from dic_day_transfer")).toInt(), transfersBefore + 1);
        const QList<QVariantList> added = apptest::Rows(
            database(), QStringLiteral("select dic_svyata_id, date_from, date_to from dic_day_transfer where date_from = :d"),
            {{QStringLiteral("d"), QDate(2027, 1, 4)}});
        QCOMPARE(added.size(), 1);
        QCOMPARE(added[0][0].toInt(), 1);
        QCOMPARE(added[0][2].toDate(), QDate(2027, 1, 9));
    }

    // Without the switches for system codes (the demo's administrator as the program starts), F7
    // adds a holiday and F5 a copy of a system one: each stored, not refused for want of rights.
    void administratorAddsHolidays() {
        AllowSystemCodes = false;
        const auto restore = qScopeGuard([] { AllowSystemCodes = true; });
        const int before = apptest::Scalar(database(), QStringLiteral("select count(*) from dic_svyata")).toInt();
        const int shown = int(m_program->Messages().size());
        const bool ran = m_program->RunMenuCommand(QStringLiteral("N105z"), [&](QWidget* w) {
            auto* list = qobject_cast<TFormDic_Svyata*>(w);
            QVERIFY(list);
            focusGrid(list);
            const auto fill = [&](int key, const QString& name, const QDate& date) {
                const bool edited = apptest::WithNextWindow([list, key] { apptest::PressKey(list, key); }, [&](QWidget* e) {
                    auto* ed = qobject_cast<TFormDic_SvyataEd*>(e);
                    QVERIFY(ed);
                    auto* nameEdit = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")));
                    auto* dateEdit = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("SVYATA_DATE")));
                    QVERIFY(nameEdit && dateEdit);
                    nameEdit->setText(name);
                    dateEdit->setDate(date);
                    QVERIFY2(ed->SaveRecord(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
                });
                QVERIFY2(edited, qPrintable(apptest::MessagesSince(*m_program, shown).join(QLatin1Char('\n'))));
            };
            fill(Qt::Key_F7, QStringLiteral("День медичного працівника"), QDate(2027, 7, 25));
            QVERIFY(goTo(list, 1));
            list->RxDBGrid1()->setFocus();
            fill(Qt::Key_F5, QStringLiteral("Новий рік (копія)"), QDate(2027, 1, 1));
        });
        QVERIFY2(ran, qPrintable(m_program->LastFailure()));
        QVERIFY2(!apptest::MessagesSince(*m_program, shown).contains(QStringLiteral("Відсутні права на додавання записів")),
                 qPrintable(apptest::MessagesSince(*m_program, shown).join(QLatin1Char('\n'))));
        QCOMPARE(apptest::Scalar(database(), QStringLiteral("select count(*) from dic_svyata")).toInt(), before + 2);
        const QList<QVariantList> added = apptest::Rows(
            database(), QStringLiteral("select nazva, svyata_date from dic_svyata where nazva in ('Новий рік (копія)',"
                                      " 'День медичного працівника') order by svyata_date"));
        QCOMPARE(added.size(), 2);
        QCOMPARE(added[0][0].toString(), QStringLiteral("Новий рік (копія)"));
        QCOMPARE(added[1][0].toString(), QStringLiteral("День медичного працівника"));
        QCOMPARE(added[1][1].toDate(), QDate(2027, 7, 25));
        apptest::Exec(database(), QStringLiteral("delete from dic_svyata where nazva in ('Новий рік (копія)',"
                                                 " 'День медичного працівника')"));
    }

    // Christmas's bound 01.01.2024 cleared in the editor: stored as null, not as the zero date.
    void clearedBoundIsNull() {
        editHoliday(2, [&](TFormDic_SvyataEd* ed) {
            // the holiday's transfers are docked in the editor
            QCOMPARE(ed->DayTransfer()->ParentId(), 2);
            QCOMPARE(ed->DayTransfer()->d_s().recordCount(), 1);
            auto* to = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("DIE_TO")));
            QVERIFY(to);
            QCOMPARE(to->date(), QDate(2024, 1, 1));
            to->clearDate();
            QVERIFY2(ed->SaveRecord(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        });
        if (QTest::currentTestFailed())
            return;
        const QList<QVariantList> stored =
            apptest::Rows(database(), QStringLiteral("select die_to, die_from from dic_svyata where dic_svyata_id = 2"));
        QCOMPARE(stored.size(), 1);
        QVERIFY(stored[0][0].isNull() || !stored[0][0].isValid());
        QVERIFY(!stored[0][1].isValid());
    }

    // New Year given a validity ending before it begins: refused with the message, nothing stored,
    // the dates still in the editor; with the end after the start it is stored.
    void validityEndBeforeStart() {
        const int shown = int(m_program->Messages().size());
        editHoliday(1, [&](TFormDic_SvyataEd* ed) {
            auto* from = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("DIE_FROM")));
            auto* to = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("DIE_TO")));
            QVERIFY(from && to);
            from->setDate(QDate(2025, 1, 1));
            to->setDate(QDate(2020, 1, 1));
            QVERIFY(!ed->SaveRecord());
            const QStringList errors = m_program->Errors();
            QVERIFY2(!errors.isEmpty() && errors.last().contains(QStringLiteral("\"Діє з\" повинно бути не більше за \"Діє по\"")),
                     qPrintable(errors.join(QLatin1Char('\n'))));
            QVERIFY(ed->isVisible());
            QCOMPARE(from->date(), QDate(2025, 1, 1));
            QCOMPARE(to->date(), QDate(2020, 1, 1));
            QVERIFY(!apptest::Scalar(database(), QStringLiteral("select die_to from dic_svyata where dic_svyata_id = 1")).isValid());
            to->setDate(QDate(2030, 1, 1));
            QVERIFY2(ed->SaveRecord(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(int(m_program->Messages().size()) > shown);
        const QList<QVariantList> stored =
            apptest::Rows(database(), QStringLiteral("select die_from, die_to from dic_svyata where dic_svyata_id = 1"));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0][0].toDate(), QDate(2025, 1, 1));
        QCOMPARE(stored[0][1].toDate(), QDate(2030, 1, 1));
        apptest::Exec(database(), QStringLiteral("update dic_svyata set die_from = null, die_to = null where dic_svyata_id = 1"));
    }
};

VC_TEST_MAIN(TstHolidaysE2E)
#include "tst_holidays_e2e.moc"

// The program started on a demo database: "Відомість замін штатного розпису" of the main menu
// opens the register of change statements of the current institution. A new statement is made
// through its editor (its note with apostrophes), its content window opens at once, two rows are
// added through the row editor and the staff-row picker, the totals follow, the statement is
// printed in both suites (ODT and DOCX read back: every marker filled, both tables), and deleted
// with its rows. The statements of one staff row open the content on the chosen row.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/StoredDocument.h"
#include "app/tests/FittingWindow.h"
#include "app/tests/support/WindowActions.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/rules/Lookups.h"
#include "core/rules/Money.h"
#include "core/settings/ProgramTuning.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/tests/WindowFit.h"
#include "shell/widgets/DateEdit.h"
#include "reports/lists/ui/ZvitOplat.h"
#include "reports/lists/ui/ZvitShtatPodr.h"
#include "staff/PaymentReport.h"
#include "staff/ui/ChangeStatementCalls.h"
#include "staff/ui/ChangeStatementContent.h"
#include "staff/ui/ChangeStatementRegister.h"
#include "staff/ui/FormReg_Shtat.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTest>

using namespace vc;
using namespace vc::staff;

namespace {

// Chooses the staff row `staffId` in the picker: the staff-schedule register, or the plain list
// (its first column).
void pickStaffRow(QWidget* picker, int staffId)
{
    if (auto* reg = qobject_cast<staff::TFormReg_Shtat*>(picker)) {
        QVERIFY2(reg->ChooseRow(staffId), "staff row not listed");
        return;
    }
    auto* grid = apptest::Find<QTableView>(picker, QStringLiteral("StaffGrid"));
    QVERIFY(grid);
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (grid->model()->index(r, 0).data().toString().trimmed() == QString::number(staffId)) {
            grid->setCurrentIndex(grid->model()->index(r, 0));
            apptest::ClickButton(picker, "bOk");
            return;
        }
    QFAIL("staff row not listed");
}

QString everything(const test::StoredText& doc)
{
    QString all = doc.plain;
    for (const auto& t : doc.tables)
        for (const auto& r : t)
            all += QLatin1Char('\n') + r.join(QLatin1Char('|'));
    return all;
}

} // namespace

class TstChangeStatementsE2E : public apptest::TOfficeProgramTest {
    Q_OBJECT
    TInstitutionKey m_inst;
    int m_staff[2] = {0, 0};

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    QVariantMap key() const
    {
        return apptest::InstitutionKeyParams(m_inst);
    }
    QVariant scalar(const QString& sql, QVariantMap params = {})
    {
        params.insert(key());
        return apptest::Scalar(database(), sql, params);
    }
    static QString of(const char* alias = "")
    {
        return QStringLiteral(" %1dic_oblast_id = :r and %1gruppa = :g and %1territoriy = :t and %1nom_ustan = :u")
            .arg(QString::fromLatin1(alias));
    }

private slots:
    void initTestCase()
    {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram());
        const QStringList p = apptest::Scalar(database(), QStringLiteral("select first 1 dic_oblast_id || '.' || gruppa || '.' || "
                                                                         "territoriy || '.' || nom_ustan from reg_shtat_zam_n"))
                                  .toString()
                                  .split(u'.');
        QCOMPARE(p.size(), 4);
        m_inst = {p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt()};
        TRegisterState::instance().CurrentInstitution = m_inst;
        // two staff rows with a salary: one gets rates, the other loses some
        m_staff[0] = scalar(QStringLiteral("select min(reg_shtat_id) from reg_shtat where oklad_shtat > 0 and") + of()).toInt();
        m_staff[1] = scalar(QStringLiteral("select max(reg_shtat_id) from reg_shtat where oklad_shtat > 0 and") + of()).toInt();
        QVERIFY(m_staff[0] > 0 && m_staff[1] > m_staff[0]);
    }

    void statementMadePrintedDeleted()
    {
        const QString note = QStringLiteral("Зміни для Кам'янець-Подільського відділення Мар'яни");
        const int demoStatements = scalar(QStringLiteral("select count(*) from reg_shtat_zam_n where") + of()).toInt();
        QVERIFY(demoStatements > 0);
        QStringList stored;
        QString totals;
        int statementId = 0;
        const auto addRow = [&](QWidget* content, int staffId, const QString& rates) {
            apptest::ModalHandlers answers({{QStringLiteral("TFormReg_Shtat_ZamEd"),
                                   [&](QWidget* editor) {
                                       apptest::ModalHandlers picker({{QStringLiteral("TStaffRowPickForm"),
                                                             [&](QWidget* w) { pickStaffRow(w, staffId); }},
                                                            {QStringLiteral("TFormReg_Shtat"),
                                                             [&](QWidget* w) { pickStaffRow(w, staffId); }}});
                                       apptest::ClickButton(editor, "sbStaffSelect");
                                       QVERIFY(!apptest::Find<QLineEdit>(editor, QStringLiteral("PostName"))->text().isEmpty());
                                       apptest::Find<QLineEdit>(editor, QStringLiteral("STAVKA"))->setText(rates);
                                       apptest::ClickButton(editor, "bOk");
                                   }}});
            qobject_cast<TFormReg_Shtat_Zam*>(content)->Action(QStringLiteral("NewZ"))->trigger();
            QCOMPARE(answers.seen(), QStringList{QStringLiteral("TFormReg_Shtat_ZamEd")});
        };
        const auto print = [&](TFormReg_Shtat_Zam* content, int suite) {
            const QString printed = apptest::StoredByPrinting(
                suite == 1 ? 1 : 0, [&] { content->Action(QStringLiteral("ZamPrnA"))->trigger(); });
            QVERIFY(!printed.isEmpty());
            stored << printed;
        };
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N122z"), [&](QWidget* w) {
            auto* reg = qobject_cast<TFormReg_Shtat_Zam_N*>(w);
            QVERIFY(reg);
            apptest::ExpectWindowFits(reg);
            QCOMPARE(reg->DataSet().recordCount(), demoStatements);
            // the filters: a note typed with an apostrophe finds its statement; dates in the wrong
            // order are refused with a warning and leave the list as it was
            auto* noteFilter = apptest::Find<QLineEdit>(reg, QStringLiteral("NoteEdit"));
            noteFilter->setText(QStringLiteral("зміни у зв'")); // as typed: the edit tells it was edited
            Q_EMIT noteFilter->textEdited(noteFilter->text());
            QCOMPARE(reg->DataSet().recordCount(), 1);
            m_program->ClearMessages();
            apptest::Find<TDateEdit>(reg, QStringLiteral("DateFrom"))->setDate(QDate(2030, 1, 1));
            QCOMPARE(reg->DataSet().recordCount(), 0);
            QVERIFY(m_program->Errors().isEmpty());
            apptest::Find<TDateEdit>(reg, QStringLiteral("DateTo"))->setDate(QDate(2020, 1, 1));
            QCOMPARE(m_program->Errors().size(), 1);
            QCOMPARE(reg->DataSet().recordCount(), 0);
            m_program->ClearMessages();
            reg->CancelFilterZ();
            QCOMPARE(reg->DataSet().recordCount(), demoStatements);
            apptest::ModalHandlers answers(
                {{QStringLiteral("TFormReg_Shtat_Zam_NEd"),
                  [&](QWidget* editor) {
                      QCOMPARE(apptest::Find<QSpinBox>(editor, QStringLiteral("DOKUM_NOM"))->value(), demoStatements + 1);
                      apptest::Find<QLineEdit>(editor, QStringLiteral("PRIMITKA"))->setText(note);
                      apptest::ClickButton(editor, "bOk");
                  }},
                 // stored, the new statement's content opens at once
                 {QStringLiteral("TFormReg_Shtat_Zam"), [&](QWidget* c) {
                      auto* content = qobject_cast<TFormReg_Shtat_Zam*>(c);
                      QVERIFY(content);
                      apptest::ExpectWindowFits(content);
                      QCOMPARE(content->DataSet().recordCount(), 0);
                      // refused: a row without its staff row, then rates that are no number
                      {
                          QStringList refusals;
                          apptest::ModalHandlers refuse({{QStringLiteral("TFormReg_Shtat_ZamEd"), [&](QWidget* editor) {
                                                    apptest::Find<QLineEdit>(editor, QStringLiteral("STAVKA"))->setText(QStringLiteral("1"));
                                                    m_program->ClearMessages();
                                                    apptest::ClickButton(editor, "bOk");
                                                    refusals << m_program->Errors();
                                                    apptest::ModalHandlers picker({{QStringLiteral("TStaffRowPickForm"),
                                                                          [&](QWidget* w) { pickStaffRow(w, m_staff[0]); }},
                                                                         {QStringLiteral("TFormReg_Shtat"),
                                                                          [&](QWidget* w) { pickStaffRow(w, m_staff[0]); }}});
                                                    apptest::ClickButton(editor, "sbStaffSelect");
                                                    apptest::Find<QLineEdit>(editor, QStringLiteral("STAVKA"))->setText(QStringLiteral("1,5.2"));
                                                    m_program->ClearMessages();
                                                    apptest::ClickButton(editor, "bOk");
                                                    refusals << m_program->Errors();
                                                    QVERIFY(editor->isVisible());
                                                    qobject_cast<QDialog*>(editor)->reject();
                                                }}});
                          content->Action(QStringLiteral("NewZ"))->trigger();
                          QCOMPARE(refusals, (QStringList{QStringLiteral("Виберіть посаду штатного розпису"),
                                                          QStringLiteral("Кількість ставок вказано невірно: число з не більше ніж двома знаками після крапки")}));
                          QCOMPARE(content->DataSet().recordCount(), 0);
                          m_program->ClearMessages();
                      }
                      addRow(content, m_staff[0], QStringLiteral("1.5"));
                      addRow(content, m_staff[1], QStringLiteral("-0,5"));
                      QCOMPARE(content->DataSet().recordCount(), 2);
                      QTableWidget* t = content->TotalsTable();
                      for (int r = 0; r < 3; ++r)
                          totals += t->item(r, 0)->text() + u'/' + t->item(r, 1)->text() + u';';
                      print(content, 1);
                      print(content, 2);
                      content->reject();
                  }}});
            reg->Action(QStringLiteral("NewZ"))->trigger();
            QCOMPARE(answers.seen(), (QStringList{QStringLiteral("TFormReg_Shtat_Zam_NEd"), QStringLiteral("TFormReg_Shtat_Zam")}));
            QCOMPARE(reg->DataSet().recordCount(), demoStatements + 1);
            QCOMPARE(reg->Current(QStringLiteral("PRIMITKA")).toString(), note);
            statementId = reg->Current(QStringLiteral("REG_SHTAT_ZAM_N_ID")).toInt();
            QCOMPARE(scalar(QStringLiteral("select count(*) from reg_shtat_zam where trg = '1' and reg_shtat_zam_n_id = :id and") +
                                of(),
                            {{QStringLiteral("id"), statementId}})
                         .toInt(),
                     2);

            // the register's own print of the current statement
            const QString printed = apptest::StoredByPrinting(
                1, [&] { reg->Action(QStringLiteral("ZamPrn"))->trigger(); });
            QVERIFY(!printed.isEmpty());
            stored << printed;

            // deleted on "Так": the statement and its rows together
            m_program->SetAnswerer([](const MessageRequest& r) {
                return r.text == QStringLiteral("Ви дійсно бажаєте вилучити цей запис?") ? int(mrYes) : int(mrOk);
            });
            reg->Action(QStringLiteral("DeleteZ"))->trigger();
            m_program->SetAnswerer({});
            QCOMPARE(reg->DataSet().recordCount(), demoStatements);
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        QCOMPARE(scalar(QStringLiteral("select count(*) from reg_shtat_zam_n where reg_shtat_zam_n_id = :id and") + of(),
                        {{QStringLiteral("id"), statementId}})
                     .toInt(),
                 0);
        QCOMPARE(scalar(QStringLiteral("select count(*) from reg_shtat_zam where reg_shtat_zam_n_id = :id and") + of(),
                        {{QStringLiteral("id"), statementId}})
                     .toInt(),
                 0);

        // the totals against the staff rows' salaries
        const auto salary = [&](int staff) {
            return scalar(QStringLiteral("select oklad_shtat from reg_shtat where reg_shtat_id = :s and") + of(),
                          {{QStringLiteral("s"), staff}})
                .value<db::Decimal>();
        };
        const db::Decimal added = DecimalMul(db::Decimal(15, 1), salary(m_staff[0]));
        const db::Decimal removed = DecimalMul(db::Decimal(5, 1), salary(m_staff[1]));
        QCOMPARE(totals, QStringLiteral("0.5/%1;1.5/%2;1/%3;")
                             .arg(NumberText(removed), NumberText(added), NumberText(DecimalSub(added, removed))));

        QCOMPARE(stored.size(), 3);
        QVERIFY2(stored[0].endsWith(QLatin1String(".odt")), qPrintable(stored[0]));
        QVERIFY2(stored[1].endsWith(QLatin1String(".docx")), qPrintable(stored[1]));
        QVERIFY2(stored[2].endsWith(QLatin1String(".odt")), qPrintable(stored[2]));
        const QString number = QString::number(demoStatements + 1);
        for (const QString& file : stored) {
            const test::StoredText doc = file.endsWith(QLatin1String(".odt")) ? test::readOdt(file) : test::readDocx(file);
            const QString all = everything(doc);
            QVERIFY2(!all.contains(u'<') && !all.contains(u'>'), qPrintable(file + ":\n" + all));
            QVERIFY2(all.contains(QStringLiteral("ВІДОМІСТЬ ЗАМІН ШТАТНОГО РОЗПИСУ № ") + number), qPrintable(all));
            QCOMPARE(doc.tables.size(), 2);
            // heading, the row, the bold total
            QCOMPARE(doc.tables[0].size(), 3);
            QCOMPARE(doc.tables[1].size(), 3);
            QCOMPARE(doc.tables[0][1].value(0), QStringLiteral("1"));
            QCOMPARE(doc.tables[0][1].value(3), QStringLiteral("1.5"));
            QCOMPARE(doc.tables[1][1].value(0), QStringLiteral("1"));
            QCOMPARE(doc.tables[1][1].value(3), QStringLiteral("0.5"));
            QCOMPARE(doc.tables[0][2].value(1), QStringLiteral("Всього:"));
            QCOMPARE(doc.tables[1][2].value(4), NumberText(removed));
            QVERIFY(doc.runWith(QStringLiteral("Всього:")).bold);
        }
    }

    // The view switches are kept in the layout file: a hidden filter panel stays hidden when the
    // register opens again.
    void viewSwitchesKept()
    {
        const auto open = [&](bool shown, bool setTo) {
            QVERIFY(m_program->RunMenuCommand(QStringLiteral("N122z"), [&](QWidget* w) {
                auto* reg = qobject_cast<TFormReg_Shtat_Zam_N*>(w);
                QVERIFY(reg);
                QCOMPARE(reg->Action(QStringLiteral("VidFilterZ"))->isChecked(), shown);
                QCOMPARE(apptest::Find<QWidget>(reg, QStringLiteral("FilterPanel"))->isVisible(), shown);
                reg->Action(QStringLiteral("VidFilterZ"))->setChecked(setTo);
            }));
        };
        open(true, false);
        open(false, true);
        open(true, true);
    }

    // The copy of the main menu carries the ADMIN menu last, with "Звіти" and "Таблиці", shown
    // exactly as the main window shows its own after the role gating of the log-on.
    void adminMenuAsTheMainWindow_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("reports");
        QTest::addColumn<bool>("tables");
        QTest::newRow("as the program starts") << false << false << false; // the demo user is no administrator
        QTest::newRow("administrator") << true << true << true;
        QTest::newRow("the menu with its tables only") << true << false << true;
    }
    void adminMenuAsTheMainWindow()
    {
        QFETCH(bool, admin);
        QFETCH(bool, reports);
        QFETCH(bool, tables);
        TFMain& main = m_program->MainForm();
        const auto shown = [&](const char* name) { return main.Action(QLatin1String(name)) && main.Action(QLatin1String(name))->isVisible(); };
        const bool was[] = {shown("ADMIN"), shown("N91z"), shown("N110z")};
        QVERIFY(!was[0] && !was[1] && !was[2]);
        main.SetActionVisible(QStringLiteral("ADMIN"), admin);
        main.SetActionVisible(QStringLiteral("N91z"), reports);
        main.SetActionVisible(QStringLiteral("N110z"), tables);
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N122z"), [&](QWidget* w) {
            auto* reg = qobject_cast<TFormReg_Shtat_Zam_N*>(w);
            QVERIFY(reg);
            const QList<QAction*> bar = reg->MenuBar()->actions();
            QVERIFY(!bar.isEmpty() && bar.last()->menu());
            QMenu* adminMenu = bar.last()->menu();
            QCOMPARE(adminMenu->objectName(), QStringLiteral("ADMIN"));
            QCOMPARE(adminMenu->menuAction()->isVisible(), admin);
            QCOMPARE(reg->MenuBar()->findChild<QMenu*>(QStringLiteral("N91z"))->menuAction()->isVisible(), reports);
            QCOMPARE(reg->MenuBar()->findChild<QMenu*>(QStringLiteral("N110z"))->menuAction()->isVisible(), tables);
            QVERIFY(reg->MenuBar()->findChild<QAction*>(QStringLiteral("N92z")));
            QVERIFY(reg->MenuBar()->findChild<QAction*>(QStringLiteral("n112z")));
        }));
        main.SetActionVisible(QStringLiteral("ADMIN"), was[0]);
        main.SetActionVisible(QStringLiteral("N91z"), was[1]);
        main.SetActionVisible(QStringLiteral("N110z"), was[2]);
    }

    // The statements of one staff row from the demo: Enter opens the content on that row.
    void statementsOfOneStaffRow()
    {
        const int staff = scalar(QStringLiteral("select first 1 reg_shtat_id from reg_shtat_zam where") + of() +
                                 QStringLiteral(" order by reg_shtat_zam_n_id, reg_shtat_zam_id"))
                              .toInt();
        const int rows = scalar(QStringLiteral("select count(*) from reg_shtat_zam where reg_shtat_id = :s and") + of(),
                                {{QStringLiteral("s"), staff}})
                             .toInt();
        QVERIFY(rows > 0);
        QStringList opened;
        QVERIFY(apptest::WithNextWindow(
            [&] { ShowPostChangeStatements(nullptr, {m_inst, staff}, QStringLiteral("Відділення"), QStringLiteral("Посада")); },
            [&](QWidget* w) {
                auto* list = qobject_cast<TFormShtat_Zam*>(w);
                QVERIFY(list);
                apptest::ExpectWindowFits(list);
                QCOMPARE(list->DataSet().recordCount(), rows);
                const int rowId = list->Current(QStringLiteral("REG_SHTAT_ZAM_ID")).toInt();
                apptest::ModalHandlers answers({{QStringLiteral("TFormReg_Shtat_Zam"), [&](QWidget* c) {
                                           auto* content = qobject_cast<TFormReg_Shtat_Zam*>(c);
                                           opened << content->Current(QStringLiteral("REG_SHTAT_ZAM_ID")).toString();
                                           opened << QString::number(content->Current(QStringLiteral("REG_SHTAT_ID")).toInt());
                                           content->reject();
                                       }}});
                list->Grid()->setFocus();
                QTest::keyClick(list->Grid(), Qt::Key_Return);
                QCOMPARE(opened, (QStringList{QString::number(rowId), QString::number(staff)}));
            }));
    }

    // "Звіти за штатним розписом" of the main menu builds the staff schedule of the current
    // institution and prints it with the print of the chosen view (ODS and XLSX read back).
    void staffScheduleFromTheMenu_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("suite");
        QTest::addColumn<int>("eachPage"); // "Друкувати на кожній сторінці:"; -1 as the window opens
        QTest::addColumn<int>("then");     // the view built next in the same window; -1 none
        QTest::newRow("ordinary, ODS, then extended 2") << 0 << 1 << -1 << 3;
        QTest::newRow("extended with its summary sheet, XLSX") << 2 << 2 << 1 << -1;
        QTest::newRow("short, XLSX, nothing on every page, then ordinary") << 1 << 2 << 0 << 0;
    }

    // The visible titles of the staff schedule's grid for a view, as the window lists them; the
    // fund of the period is titled by the report date and the period's end. Every amount shown
    // has two decimals after a comma and no thousands groups.
    static void scheduleGridShown(lists::TZvitShtatPodr* window, int view)
    {
        const QString period = QStringLiteral("ФЗП за період з %1 по %2")
                                   .arg(window->Conditions().reportDate.toString(QStringLiteral("dd.MM.yyyy")),
                                        window->Conditions().endDate.toString(QStringLiteral("dd.MM.yyyy")));
        const QString name = QStringLiteral("Назва структурного підрозділу та посада");
        const QStringList expected =
            view == 0   ? QStringList{"№", name, "Код посади", "Кільк. шт. посад", "Категорія", "Тарифний розряд",
                                    "Посадовий оклад", "Надбавки", "Доплати", "Підвищення", "ФЗП на місяць", period}
            : view == 1 ? QStringList{"№", name, "Код посади", "Тарифний розряд", "Доплати,надбавки,підвищення", "Підвищення", period}
            : view == 2 ? QStringList{"№", name, "Кільк. шт. посад", "Посадовий оклад", "за тривалість безперервної роботи",
                                      "за вислугу років", "за майстерність, класність", "за науковий ступінь ",
                                      "за шкідливі умови, деззасоби", "ФЗП на місяць", period}
                        : QStringList{"№", name, "Код посади", "Кільк. шт. посад", "Посадовий оклад",
                                      "за тривалість безперервної роботи", "за почесні звання", "за професійну майстерність",
                                      "водіям за класність", "інші надбавки", "за суміщення професій (посад)",
                                      "за роботу в нічний час", "за науковий ступінь", "за шкідливі і важкі умови праці",
                                      "інші доплати", "за використання дезінфікувальних засобів", "ФЗП на місяць", period};
        QTableWidget* grid = window->Grid();
        QStringList shown;
        for (int c = 0; c < grid->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                shown << grid->horizontalHeaderItem(c)->text();
        QCOMPARE(shown, expected);
        QCOMPARE(grid->objectName(), QString::fromLatin1(view == 2 ? "RxDBGrid4" : view == 3 ? "RxDBGrid5" : "RxDBGrid3"));
        int amounts = 0;
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QTableWidgetItem* it = grid->item(r, c);
                if (grid->isColumnHidden(c) || !it || it->data(Qt::UserRole).typeId() != QMetaType::Double)
                    continue;
                const QString text = QString::number(it->data(Qt::UserRole).toDouble(), 'f', 2).replace(u'.', u',');
                QCOMPARE(it->text(), text);
                ++amounts;
            }
        QVERIFY(amounts > 0);
        // the post codes of the staff rows stand in their column
        if (view != 2) {
            const int code = shown.indexOf(QStringLiteral("Код посади"));
            bool coded = false;
            for (int r = 0; r < grid->rowCount() && !coded; ++r)
                coded = grid->item(r, code) && !grid->item(r, code)->text().trimmed().isEmpty();
            QVERIFY(coded);
        }
    }
    void staffScheduleFromTheMenu()
    {
        QFETCH(int, view);
        QFETCH(int, suite);
        QFETCH(int, eachPage);
        QFETCH(int, then);
        QString stored;
        QString heading;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("N83z"), [&](QWidget* w) {
            auto* window = qobject_cast<lists::TZvitShtatPodr*>(w);
            QVERIFY(window);
            apptest::ExpectWindowFits(window);
            apptest::Find<QComboBox>(window, QStringLiteral("ReportViewMode"))->setCurrentIndex(view);
            // "Друкувати підсумки на різних аркушах": "так", "ні"; the standard head and signature
            apptest::Find<QComboBox>(window, QStringLiteral("cmbPrintResultsOnDifferentSheets"))->setCurrentIndex(view == 2 ? 0 : 1);
            apptest::Find<QRadioButton>(window, QStringLiteral("rbStdHead"))->setChecked(true);
            apptest::Find<QRadioButton>(window, QStringLiteral("rbStdEnd"))->setChecked(true);
            apptest::Find<QComboBox>(window, QStringLiteral("SummaryFormTypeBox"))->setCurrentIndex(view == 2 ? 1 : 0);
            auto* eachPageBox = apptest::Find<QComboBox>(window, QStringLiteral("cmbPrintOnEachPage"));
            QCOMPARE(eachPageBox->currentText(), QStringLiteral("номери стовпців"));
            if (eachPage >= 0)
                eachPageBox->setCurrentIndex(eachPage);
            apptest::ClickButton(window, "Button4");
            QVERIFY(window->Rows().size() > 3);
            QCOMPARE(window->Grid()->rowCount(), window->Rows().size());
            scheduleGridShown(window, view);
            for (const staff::TReportRow& r : window->Rows())
                if (r.style == 3 && heading.isEmpty())
                    heading = r.text.value(QStringLiteral("NAZVA_POS"));
            QVERIFY(!heading.isEmpty());
            stored = apptest::StoredByPrinting(
                suite == 1 ? 1 : 0, [&] { apptest::ClickButton(window, "SpeedButton8"); });
            QVERIFY(!stored.isEmpty());
            if (then >= 0) {
                apptest::Find<QComboBox>(window, QStringLiteral("ReportViewMode"))->setCurrentIndex(then);
                apptest::ClickButton(window, "Button4");
                scheduleGridShown(window, then);
            }
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const test::StoredSheet s = suite == 1 ? test::readOds(stored) : test::readXlsx(stored);
        // printed one page across in either suite (the title and the approval block on the first)
        QCOMPARE(s.pagesWide, 1);
        QString all;
        for (auto it = s.cells.begin(); it != s.cells.end(); ++it)
            all += it.value().text + u'\n';
        QVERIFY(all.contains(QStringLiteral("Затверджую")));
        QVERIFY(all.contains(heading));
        // the approval block names the list's own staff posts and monthly fund, not blanks: the
        // rates of the institution's rows summed here, and the fund of the printed grand total
        QString staffsLine, fundLine;
        for (auto it = s.cells.begin(); it != s.cells.end(); ++it) {
            if (it.value().text.startsWith(QStringLiteral("штат у кількості ")))
                staffsLine = it.value().text;
            if (it.value().text.startsWith(QStringLiteral("з місячним фондом заробітної плати ")))
                fundLine = it.value().text;
        }
        const double rates = scalar(QStringLiteral("select sum(stavka) from reg_shtat where stavka > 0 and") + of()).toDouble();
        QCOMPARE(staffsLine, QStringLiteral("штат у кількості %1 штатних одиниць").arg(QString::number(rates, 'g', 15)));
        QVERIFY2(!fundLine.contains(u'_'), qPrintable(fundLine));
        if (view == 0) {
            // the ordinary list: the fund of the line "Разом по ЛПЗ" (column 9), two decimals, the thousands apart
            double fund = -1;
            for (auto it = s.cells.begin(); it != s.cells.end(); ++it)
                if (it.key().first == 1 && it.value().text.trimmed().startsWith(QStringLiteral("Разом по ЛПЗ")))
                    fund = s.at(8, it.key().second).number;
            QVERIFY(fund > 0);
            QString text = QString::number(fund, 'f', 2);
            for (int at = int(text.indexOf(u'.')) - 3; at > 0; at -= 3)
                text.insert(at, u' ');
            QCOMPARE(fundLine, QStringLiteral("з місячним фондом заробітної плати %1 гривень").arg(text));
        }
        QVERIFY(all.contains(QStringLiteral("Керівник закладу:")));
        // the rows on every page: the template's column numbers, or its titles with them
        int titles = -1, numbers = -1, money = 0;
        for (auto it = s.cells.begin(); it != s.cells.end(); ++it) {
            if (it.key().first == 0 && it.value().text == QStringLiteral("№ з/п"))
                titles = it.key().second;
            if (it.key().first == 1 && it.value().text == QStringLiteral("2") && numbers < 0)
                numbers = it.key().second;
        }
        for (auto it = s.cells.begin(); it != s.cells.end(); ++it)
            if (it.value().isNumber && it.key().second > numbers && it.value().numberFormat == QStringLiteral("0.00"))
                ++money;
        QVERIFY(titles >= 0 && numbers > titles);
        const int choice = eachPage >= 0 ? eachPage : 2;
        QCOMPARE(s.repeatRows, choice == 1 ? qMakePair(titles, numbers) : choice == 2 ? qMakePair(numbers, numbers) : qMakePair(-1, -1));
        QVERIFY(money > 0); // the money of the list with two decimals
        if (view == 2) {
            const test::StoredSheet summary = test::readXlsx(stored, 2);
            QString second;
            for (auto it = summary.cells.begin(); it != summary.cells.end(); ++it)
                second += it.value().text + u'\n';
            QVERIFY2(second.contains(QStringLiteral("ВСЬОГО:")), qPrintable(second));
        }
    }

    // "Звіти з оплати праці" of the main menu: the summary by tariff grade of the current
    // institution as the computation gives it, printed (ODS read back).
    void gradeSummaryFromTheMenu()
    {
        QString stored;
        staff::TGradeFundResult shown;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("DOC_OPL1z"), [&](QWidget* w) {
            auto* window = qobject_cast<lists::TZvitOplat*>(w);
            QVERIFY(window);
            apptest::ExpectWindowFits(window);
            apptest::ClickButton(window, "BuildGrades");
            shown = window->Result();
            QCOMPARE(window->Grid()->rowCount(), shown.Grades.size());
            stored = apptest::StoredByPrinting(1, [&] { apptest::ClickButton(window, "SpeedButton7"); });
            QVERIFY(!stored.isEmpty());
        }));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(u'\n')));
        const staff::TGradeFundResult expected = staff::PaymentByCategory(m_inst, -1, GetSystemDate(database()));
        QVERIFY(!expected.Grades.isEmpty());
        QCOMPARE(shown.Grades.size(), expected.Grades.size());
        for (int i = 0; i < expected.Grades.size(); ++i) {
            QCOMPARE(shown.Grades[i].Grade, expected.Grades[i].Grade);
            QVERIFY(shown.Grades[i].Fund == expected.Grades[i].Fund);
        }
        const test::StoredSheet s = test::readOds(stored);
        QCOMPARE(s.text(0, 2), QStringLiteral("Тарифний розряд"));
        QCOMPARE(s.text(0, 1), GetInstitutionFullName(m_inst).trimmed());
        const staff::TGradeFund& last = expected.Grades.last();
        QCOMPARE(s.text(0, 2 + int(expected.Grades.size())), QString::number(last.Grade));
        QCOMPARE(s.at(2, 2 + int(expected.Grades.size())).number, last.Fund.toDouble());
    }

    // "Звіти з оплати праці", the tariff list: F2 on the conditions page without a report date is
    // refused with its warning; with the date, the list the window's options ask for (the top-up
    // to the minimum wage shown) is the builder's list of the same settings row by row; printed
    // with the standard head in both suites, read back: the institution in B1, the list from the
    // ninth row with its funds as numbers.
    void tariffListFromTheMenu()
    {
        QList<TReportRow> shown;
        QStringList stored;
        bool diffShown = false, extHidden = false;
        m_program->ClearMessages();
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("DOC_OPL1z"), [&](QWidget* w) {
            auto* window = qobject_cast<lists::TZvitOplat*>(w);
            QVERIFY(window);
            apptest::ExpectWindowFits(window);
            auto* date = apptest::Find<TDateEdit>(window, QStringLiteral("ReportDate"));
            const QDate reportDate = date->date();
            date->setDate(QDate());
            auto* build = apptest::Find<QPushButton>(window, QStringLiteral("Button2"));
            build->setFocus();
            QTest::keyClick(build, Qt::Key_F2);
            QVERIFY(m_program->Errors().contains(QStringLiteral("Необхідно вказати дату звіту!")));
            QVERIFY(!window->TariffGrid()->isVisible());
            m_program->ClearMessages();
            date->setDate(reportDate);
            apptest::Find<QComboBox>(window, QStringLiteral("cmbDiffPayment"))->setCurrentIndex(0); // "так"
            apptest::Find<QRadioButton>(window, QStringLiteral("rbStdHead"))->setChecked(true);
            build->setFocus();
            QTest::keyClick(build, Qt::Key_F2);
            QVERIFY(window->TariffGrid()->isVisible());
            shown = window->TariffRows();
            QCOMPARE(window->TariffGrid()->rowCount(), shown.size());
            diffShown = !window->TariffGrid()->isColumnHidden(21);
            extHidden = window->TariffGrid()->isColumnHidden(22);
            for (int suite : {1, 0}) {
                const QString printed = apptest::StoredByPrinting(
                    suite, [&] { apptest::ClickButton(window, "SpeedButton4"); });
                QVERIFY(!printed.isEmpty());
                stored << printed;
            }
        }));
        QVERIFY(diffShown && extHidden);
        // the builder set up as the options stand at the window's start, the top-up asked for
        TPaymentReport expected(TPaymentReportType::prtTariff);
        expected.Calculate = false;
        expected.ReportDate = GetSystemDate(database());
        expected.OnePostName = false;
        expected.NumberBySubdivision = false;
        expected.AllPostType = true;
        expected.AllowanceAndSurchargeOnRate = true;
        expected.SalaryAndIncreaseSummaryOnRate = false;
        expected.SalaryAndIncreaseOnRate = true;
        expected.Subdivision.Institution = m_inst;
        expected.Subdivision.Subdivision = -1;
        expected.SummaryByPayment = true;
        expected.SetSummaryMode(TSummaryMode::smCommon);
        expected.CommonSummary = true;
        expected.DiffPayment = true;
        expected.SelectedPayment = -1;
        const QList<TReportRow> rows = expected.Execute();
        QVERIFY(rows.size() > 3);
        QCOMPARE(shown.size(), rows.size());
        int withFund = -1;
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(shown[i].text.value(QStringLiteral("NAZVA_POS")), rows[i].text.value(QStringLiteral("NAZVA_POS")));
            QCOMPARE(shown[i].text.value(QStringLiteral("PIB")), rows[i].text.value(QStringLiteral("PIB")));
            QVERIFY(shown[i].number(QStringLiteral("FOND")) == rows[i].number(QStringLiteral("FOND")));
            if (withFund < 0 && rows[i].style == 0 && rows[i].number(QStringLiteral("FOND")).units != 0)
                withFund = i;
        }
        QVERIFY(withFund >= 0);
        const double fund = RoundDecimal(rows[withFund].number(QStringLiteral("FOND")), 2).toDouble();
        for (const QString& file : stored) {
            const test::StoredSheet s = file.endsWith(QLatin1String(".ods")) ? test::readOds(file) : test::readXlsx(file);
            QCOMPARE(s.text(1, 0), GetInstitutionFullName(m_inst).trimmed());
            QCOMPARE(s.text(1, 8), rows[0].text.value(QStringLiteral("NAZVA_POS")));
            int fundColumn = -1;
            for (int c = 0; c < 30 && fundColumn < 0; ++c)
                if (s.text(c, 6) == QStringLiteral("Фонд"))
                    fundColumn = c;
            QVERIFY2(fundColumn > 0, qPrintable(file));
            QCOMPARE(s.text(fundColumn - 1, 6), QStringLiteral("Доплата до МЗП"));
            QVERIFY(s.at(fundColumn, 8 + withFund).isNumber);
            QCOMPARE(s.at(fundColumn, 8 + withFund).number, fund);
        }
    }
};

VC_TEST_RUNNER(TstChangeStatementsE2E, test::RunOnLaptopScreen)
#include "tst_changestatements_e2e.moc"

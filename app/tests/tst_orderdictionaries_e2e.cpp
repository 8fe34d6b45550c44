// The text dictionaries of the orders and the field vocabulary of their templates, through the
// program's own start-up on the demo database, from the main menu: "Група наказів" (a new group
// stored under a code of this installation with its suffix; a group of the system's own keeps its
// code and name, only the suffix editable), "Тип наказу" (the group picked first, nothing without
// it; a copy through the type's editor refused with the text of another type of the same group,
// accepted with the text of another group's type; a type's code changed with "Змінити"),
// "Текст наказу" (the group filter lists the texts of the whole group and of each of its types, the type filter narrows them; a text whose group pick is cancelled keeps
// no group and no type), "Текст підстави в наказі", "Назва таблиць"/"Назва полів" with
// "Поновлення довідників", and the acting-duties texts of the settings window.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/CommandReach.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/RecordRights.h"
#include "core/state/RegisterState.h"
#include "orders/ui/OrderChargeSetting.h"
#include "orders/ui/OrderDictionaries.h"
#include "orders/ui/OrderKindEditors.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>
#include <QPointer>
#include <QTimer>
#include <QTest>

using namespace vc;

namespace {

// Types a text into the editor's field (a line or a memo).
void typeInto(QWidget* field, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->setText(text);
        emit line->textEdited(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        memo->setPlainText(text);
    }
}

// Chooses the order group `group` in the group list that opened as a picker.
void chooseGroup(QWidget* g, int group) {
    auto* groups = qobject_cast<orders::TFormDic_Gr_Nakaz*>(g);
    QVERIFY(groups);
    QVERIFY(groups->d_s().locate(QStringLiteral("DIC_GR_NAKAZ_ID"), group));
    QVERIFY(groups->SelectRecord());
}

} // namespace

class TstOrderDictionariesE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    db::Database& database() const { return m_program->Program().DataModule().pFIBDatabase(); }
    int count(const QString& sql, const QVariantMap& p = {}) { return apptest::Scalar(database(), sql, p).toInt(); }
    QAction* menuAction(const QString& name) {
        QString why;
        QAction* a = apptest::ReachAction(&m_program->MainForm(), name, &why);
        if (!a)
            qWarning("%s", qPrintable(why));
        return a;
    }

    // "OK" of a type editor taken: the editor closed (what the program said otherwise in the log).
    void okTaken(QWidget* ed) {
        m_program->ClearMessages();
        apptest::Find<QPushButton>(ed, "bOk")->click();
        QVERIFY2(!ed->isVisible(), qPrintable(m_program->Errors().join('\n')));
    }
    // "OK" of a type editor refused: a record of the name already in the dictionary, the editor
    // still open.
    void okRefusedAsPresent(QWidget* ed) {
        m_program->ClearMessages();
        apptest::Find<QPushButton>(ed, "bOk")->click();
        QVERIFY(ed->isVisible());
        QVERIFY(m_program->Errors().join('\n').contains(QStringLiteral("Запис із вказаною назвою вже присутній у довіднику")));
    }
    // The type editor the types' list command `action` ("NewZ", "CopyZ", "EditZ") opens, while
    // `inEditor` runs on it.
    static void withTypeEditor(QWidget* list, const char* action, const std::function<void(orders::TDicOrderParagraphForm*)>& inEditor) {
        QAction* command = apptest::ReachAction(list, QString::fromLatin1(action));
        QVERIFY(command);
        QVERIFY(apptest::WithWindows([command] { command->trigger(); }, {[&](QWidget* e) {
            auto* ed = qobject_cast<orders::TDicOrderParagraphForm*>(e);
            QVERIFY(ed);
            inEditor(ed);
        }}));
    }

private slots:
    void initTestCase() {
        QVERIFY(StartProgram(20));
        // As the settings window allows it to a user who extends the dictionaries: new records
        // of this installation, the system's own records closed.
        AllowSystemCodes = false;
        AllowPrefixedCodes = true;
    }
    void init() { m_program->ClearMessages(); }

    void orderGroupsWithTheirSuffix() {
        const QString name = QStringLiteral("Накази Кам'янець-Подільської філії");
        bool ran = false;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N85z"), [&](QWidget* w) {
            auto* list = qobject_cast<orders::TFormDic_Gr_Nakaz*>(w);
            QVERIFY(list);
            QVERIFY(list->windowTitle().startsWith(QStringLiteral("Група наказів")));
            QCOMPARE(list->d_s().recordCount(), count("select count(*) from dic_gr_nakaz"));
            // a new group
            QVERIFY(apptest::WithWindows([list] { list->NewRecord(); }, {[&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                typeInto(ed->Editor("NAZVA"), name);
                typeInto(ed->Editor("SKOR"), QStringLiteral("кп"));
                QVERIFY(ed->SaveRecord());
            }}));
            const auto stored = apptest::Rows(database(), "select dic_gr_nakaz_id, skor from dic_gr_nakaz where nazva = :n", {{"n", name}});
            QCOMPARE(stored.size(), 1);
            QVERIFY(stored[0][0].toString().startsWith(GetInstallationCodePrefix()));
            QVERIFY(stored[0][0].toInt() >= 10000);
            QCOMPARE(stored[0][1].toString(), QStringLiteral("кп"));
            // a group of the system's own: the code and the name kept, the suffix changed
            QVERIFY(list->d_s().locate(QStringLiteral("DIC_GR_NAKAZ_ID"), 1));
            QVERIFY(apptest::WithWindows([list] { list->EditRecord(); }, {[&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                QVERIFY(ed);
                QVERIFY(!ed->Editor("NAZVA")->isEnabled());
                QVERIFY(!ed->Editor("DIC_GR_NAKAZ_ID")->isEnabled());
                QVERIFY(ed->Editor("SKOR")->isEnabled());
                typeInto(ed->Editor("SKOR"), QStringLiteral("к-1"));
                QVERIFY2(ed->SaveRecord(), qPrintable(m_program->Errors().join('\n')));
            }}));
            QCOMPARE(apptest::Scalar(database(), "select skor from dic_gr_nakaz where dic_gr_nakaz_id = 1").toString(), QStringLiteral("к-1"));
            ran = true;
        }), qPrintable(m_program->LastFailure()));
        QVERIFY(ran);
        apptest::Exec(database(), "update dic_gr_nakaz set skor = 'к' where dic_gr_nakaz_id = 1");
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
    }

    // "Тип наказу": the group picker first; cancelled, no list.
    void orderTypesOfThePickedGroup() {
        QAction* types = menuAction(QStringLiteral("N86z"));
        QVERIFY(types);
        bool second = false;
        QVERIFY(!apptest::WithWindows([types] { types->trigger(); },
                                      {[](QWidget* g) { QVERIFY(qobject_cast<orders::TFormDic_Gr_Nakaz*>(g)); },
                                       [&](QWidget*) { second = true; }}));
        QVERIFY(!second);

        const int before = count("select count(*) from dic_gr_pitan where dic_gr_nakaz_id = 2");
        QVERIFY(apptest::WithWindows([types] { types->trigger(); }, {
            [](QWidget* g) {
                auto* groups = qobject_cast<orders::TFormDic_Gr_Nakaz*>(g);
                QVERIFY(groups);
                QVERIFY(groups->IsPickerMode());
                QVERIFY(groups->d_s().locate(QStringLiteral("DIC_GR_NAKAZ_ID"), 2));
                QVERIFY(groups->SelectRecord());
            },
            [&](QWidget* t) {
                auto* list = qobject_cast<orders::TFormDic_Gr_Pitan*>(t);
                QVERIFY(list);
                QCOMPARE(list->d_s().recordCount(), before);
                // a copy through the type's own editor: the copied text, and the text of another
                // type of the same group, refused with the editor open
                QVERIFY(list->d_s().locate(QStringLiteral("DIC_GR_PITAN_ID"), 1));
                bool copied = false;
                withTypeEditor(list, "CopyZ", [&](orders::TDicOrderParagraphForm* ed) {
                    QVERIFY(!apptest::Find<QLineEdit>(ed, "TextEdit")->text().isEmpty());
                    QVERIFY(apptest::Find<QLineEdit>(ed, "CodeEdit")->text().toInt() >= 10000);
                    okRefusedAsPresent(ed);
                    typeInto(apptest::Find<QLineEdit>(ed, "TextEdit"), QStringLiteral("ВІДКЛИКАТИ З ВІДПУСТКИ:"));
                    typeInto(apptest::Find<QLineEdit>(ed, "NameEdit"), QStringLiteral("Перенесення відпустки"));
                    okRefusedAsPresent(ed);
                    // the text of a type of another group
                    typeInto(apptest::Find<QLineEdit>(ed, "TextEdit"), QStringLiteral("ПРИЙНЯТИ:"));
                    okTaken(ed);
                    copied = true;
                });
                QVERIFY(copied);
                QCOMPARE(list->d_s().recordCount(), before + 1);
            }}));
        const auto made = apptest::Rows(database(), "select dic_gr_pitan_id, nazva_2 from dic_gr_pitan where dic_gr_nakaz_id = 2 and nazva = 'ПРИЙНЯТИ:'");
        QCOMPARE(made.size(), 1);
        QVERIFY(made[0][0].toInt() >= 10000);
        QCOMPARE(made[0][1].toString(), QStringLiteral("Перенесення відпустки"));
        // stored through the type object: with its placeholder kind
        QCOMPARE(count("select count(*) from dic_tip_dogov where dic_gr_nakaz_id = 2 and dic_gr_pitan_id = :t and dic_tip_dogov_id = 0",
                       {{"t", made[0][0]}}),
                 1);
        QCOMPARE(count("select count(*) from dic_gr_pitan where dic_gr_nakaz_id = 1 and nazva = 'ПРИЙНЯТИ:'"), 2); // untouched
    }

    // "Новий" and "Змінити" of the types list run the same check as "Копія": a text in orders
    // that another type of the group has is refused (letter case and blanks aside) and the editor
    // stays open; a text of another group's type, and a stored type's unchanged text, are taken.
    // A stored type's code changed in its editor is stored and shown, a taken one refused.
    // "Змінити" in "Тип наказу" while another workstation changes or deletes the same type: a
    // save over its change of the same field, or of a type it deleted, is refused with a message
    // and the editor keeps what was typed; its change of another field stays beside this one.
    void orderTypeEditedWhileAnotherWorkstationSaves_data() {
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<bool>("refused");
        QTest::newRow("list name changed") << QStringLiteral("update dic_gr_pitan set nazva_2 = 'Змінено іншим'") << true;
        QTest::newRow("type deleted") << QStringLiteral("delete from dic_gr_pitan") << true;
        QTest::newRow("order text changed") << QStringLiteral("update dic_gr_pitan set nazva = 'НАДАТИ ВІДПУСТКУ МАР''ЯНІ:'") << false;
    }
    void orderTypeEditedWhileAnotherWorkstationSaves() {
        QFETCH(QString, elsewhere);
        QFETCH(bool, refused);
        const int type = apptest::Scalar(database(), "select max(dic_gr_pitan_id) from dic_gr_pitan where dic_gr_nakaz_id = 2").toInt() + 1;
        const QVariantMap key{{"t", type}};
        const QString ofType = QStringLiteral(" where dic_gr_nakaz_id = 2 and dic_gr_pitan_id = :t");
        apptest::Exec(database(), "insert into dic_gr_pitan (dic_gr_nakaz_id, dic_gr_pitan_id, nazva, nazva_2) values "
                                  "(2, :t, 'НАДАТИ ВІДПУСТКУ:', 'Відпустки Кам''янець-Подільського')", key);
        const QString typed = QStringLiteral("Відпустки Ґудзь Мар'яни");
        QAction* types = menuAction(QStringLiteral("N86z"));
        QVERIFY(types);
        bool edited = false;
        QVERIFY(apptest::WithWindows([types] { types->trigger(); }, {
            [](QWidget* g) { chooseGroup(g, 2); },
            [&](QWidget* t) {
                auto* list = qobject_cast<orders::TFormDic_Gr_Pitan*>(t);
                QVERIFY(list);
                QVERIFY(list->d_s().locate(QStringLiteral("DIC_GR_PITAN_ID"), type));
                withTypeEditor(list, "EditZ", [&](orders::TDicOrderParagraphForm* ed) {
                    typeInto(apptest::Find<QLineEdit>(ed, "NameEdit"), typed);
                    apptest::ExecElsewhere(database(), elsewhere + ofType, key);
                    m_program->ClearMessages();
                    apptest::Find<QPushButton>(ed, "bOk")->click();
                    if (refused) {
                        QCOMPARE(m_program->Errors().size(), 1);
                        QVERIFY2((m_program->Errors().first().contains(QStringLiteral("іншим користувачем")) || m_program->Errors().first().contains(QStringLiteral("інший користувач"))),
                                 qPrintable(m_program->Errors().first()));
                        QVERIFY(ed->isVisible());
                        QCOMPARE(apptest::Find<QLineEdit>(ed, "NameEdit")->text(), typed);
                    } else {
                        QVERIFY2(!ed->isVisible(), qPrintable(m_program->Errors().join('\n')));
                    }
                    edited = true;
                });
            }}));
        QVERIFY(edited);
        const auto row = apptest::Rows(database(), "select nazva, nazva_2 from dic_gr_pitan" + ofType, key);
        if (elsewhere.startsWith(QStringLiteral("delete"))) {
            QVERIFY(row.isEmpty());
            return;
        }
        QCOMPARE(row.size(), 1);
        if (refused) {
            QCOMPARE(row[0][1].toString(), QStringLiteral("Змінено іншим"));
        } else {
            QCOMPARE(row[0][0].toString(), QStringLiteral("НАДАТИ ВІДПУСТКУ МАР'ЯНІ:"));
            QCOMPARE(row[0][1].toString(), typed);
        }
        apptest::Exec(database(), "delete from dic_gr_pitan" + ofType, key);
    }

    void orderTypeNewAndEditRefuseATakenText() {
        QAction* types = menuAction(QStringLiteral("N86z"));
        QVERIFY(types);
        const QString taken = apptest::Scalar(database(), "select nazva from dic_gr_pitan where dic_gr_nakaz_id = 2 and dic_gr_pitan_id = 1")
                                  .toString();
        QVERIFY(!taken.isEmpty());
        const QString fresh = QStringLiteral("ПЕРЕВЕСТИ НА ПІВСТАВКИ (м. Кам'янець-Подільський):");
        const int before = count("select count(*) from dic_gr_pitan where dic_gr_nakaz_id = 2");
        int moved = 0;
        QVERIFY(apptest::WithWindows([types] { types->trigger(); }, {
            [](QWidget* g) { chooseGroup(g, 2); },
            [&](QWidget* t) {
                auto* list = qobject_cast<orders::TFormDic_Gr_Pitan*>(t);
                QVERIFY(list);
                bool edited = false;
                withTypeEditor(list, "NewZ", [&](orders::TDicOrderParagraphForm* ed) {
                    typeInto(apptest::Find<QLineEdit>(ed, "NameEdit"), QStringLiteral("Переведення на півставки"));
                    typeInto(apptest::Find<QLineEdit>(ed, "TextEdit"), QStringLiteral("  ") + taken.toLower() + QStringLiteral(" "));
                    okRefusedAsPresent(ed);
                    typeInto(apptest::Find<QLineEdit>(ed, "TextEdit"), fresh);
                    okTaken(ed);
                    edited = true;
                });
                QVERIFY(edited);
                QCOMPARE(count("select count(*) from dic_gr_pitan where dic_gr_nakaz_id = 2"), before + 1);
                const int made = apptest::Scalar(database(), "select dic_gr_pitan_id from dic_gr_pitan where dic_gr_nakaz_id = 2 and nazva = :n",
                                                 {{"n", fresh}})
                                     .toInt();
                QVERIFY(made > 0);
                // "Змінити" on it: the taken text refused, the unchanged one stored.
                QVERIFY(list->d_s().locate(QStringLiteral("DIC_GR_PITAN_ID"), made));
                edited = false;
                withTypeEditor(list, "EditZ", [&](orders::TDicOrderParagraphForm* ed) {
                    typeInto(apptest::Find<QLineEdit>(ed, "TextEdit"), taken);
                    okRefusedAsPresent(ed);
                    typeInto(apptest::Find<QLineEdit>(ed, "TextEdit"), fresh);
                    typeInto(apptest::Find<QLineEdit>(ed, "NameEdit"), QStringLiteral("Переведення на 0,5 ставки"));
                    okTaken(ed);
                    edited = true;
                });
                QVERIFY(edited);
                // "Змінити" once more with another code: a code of another type refused, a free
                // one stored; the type, its kinds and its sub-types move, the list stands on it
                QVERIFY(list->d_s().locate(QStringLiteral("DIC_GR_PITAN_ID"), made));
                apptest::Exec(database(),
                              "insert into dic_gr_pitan (dic_gr_nakaz_id, dic_gr_pitan_id, nazva, nazva_2, parent) "
                              "values (2, :id, :n, 'Підтип на півставки', :p)",
                              {{"id", made + 1}, {"n", fresh}, {"p", made}});
                moved = made + 700;
                QCOMPARE(count("select count(*) from dic_gr_pitan where dic_gr_nakaz_id = 2 and dic_gr_pitan_id = :t", {{"t", moved}}), 0);
                edited = false;
                withTypeEditor(list, "EditZ", [&](orders::TDicOrderParagraphForm* ed) {
                    auto* code = apptest::Find<QLineEdit>(ed, "CodeEdit");
                    QVERIFY(code->isEnabled());
                    QCOMPARE(code->text(), QString::number(made));
                    typeInto(code, QStringLiteral("1"));
                    m_program->ClearMessages();
                    apptest::Find<QPushButton>(ed, "bOk")->click();
                    QVERIFY(ed->isVisible());
                    QVERIFY(m_program->Errors().join('\n').contains(QStringLiteral("Вид наказу з таким кодом вже існує")));
                    typeInto(code, QString::number(moved));
                    m_program->ClearMessages();
                    apptest::Find<QPushButton>(ed, "bOk")->click();
                    QVERIFY2(!ed->isVisible(), qPrintable(m_program->Errors().join('\n')));
                    edited = true;
                });
                QVERIFY(edited);
                QCOMPARE(list->d_s().value(QStringLiteral("DIC_GR_PITAN_ID")).toInt(), moved);
                QCOMPARE(list->d_s().asString(QStringLiteral("NAZVA")), fresh);
            }}));
        QCOMPARE(apptest::Rows(database(), "select dic_gr_pitan_id, nazva, nazva_2 from dic_gr_pitan where dic_gr_nakaz_id = 2 and "
                                           "nazva = :n and parent is null",
                               {{"n", fresh}}),
                 (QList<QVariantList>{{moved, fresh, QStringLiteral("Переведення на 0,5 ставки")}}));
        QCOMPARE(count("select count(*) from dic_tip_dogov where dic_gr_nakaz_id = 2 and dic_gr_pitan_id = :t", {{"t", moved}}), 1);
        QCOMPARE(count("select count(*) from dic_gr_pitan where dic_gr_nakaz_id = 2 and parent = :t", {{"t", moved}}), 1);
        QCOMPARE(apptest::Scalar(database(), "select nazva from dic_gr_pitan where dic_gr_nakaz_id = 2 and dic_gr_pitan_id = 1").toString(),
                 taken); // the type of the refused code
        QCOMPARE(count("select count(*) from dic_gr_pitan where dic_gr_nakaz_id = 2 and upper(nazva) = upper(:n)", {{"n", taken}}), 1);
    }

    // "Текст наказу": the group filter (the whole group's texts and its types'), the type filter,
    // and a new text whose group pick is cancelled.
    void endingTextsFilteredAndEdited() {
        const QString text = QStringLiteral("Ознайомити Мар'яну Кам'янську з наказом.");
        bool ran = false;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N119z"), [&](QWidget* w) {
            auto* list = qobject_cast<orders::TFormDic_Txt_Nakaz*>(w);
            QVERIFY(list);
            QCOMPARE(list->d_s().recordCount(), count("select count(*) from dic_txt_nakaz"));
            const int at = list->GroupBox()->findText(QStringLiteral("Накази з особового складу"));
            QVERIFY(at > 0);
            list->GroupBox()->setCurrentIndex(at);
            list->ApplyFilter();
            QCOMPARE(list->d_s().recordCount(), count("select count(*) from dic_txt_nakaz where dic_gr_nakaz_id = 1"));
            QVERIFY(list->d_s().recordCount() >= 2);
            QVERIFY(list->TypeBox()->findText(QStringLiteral("ПРИЙНЯТИ:")) > 0);
            QCOMPARE(list->TypeBox()->findText(QStringLiteral("НАДАТИ ВІДПУСТКУ:")), -1); // a type of another group
            list->TypeBox()->setCurrentIndex(list->TypeBox()->findText(QStringLiteral("ЗВІЛЬНИТИ:")));
            list->ApplyFilter();
            QCOMPARE(list->d_s().recordCount(), count("select count(*) from dic_txt_nakaz t join dic_gr_pitan p on "
                                                      "(p.dic_gr_nakaz_id = t.dic_gr_nakaz_id and p.dic_gr_pitan_id = t.dic_gr_pitan_id) "
                                                      "where t.dic_gr_nakaz_id = 1 and p.nazva = 'ЗВІЛЬНИТИ:'"));
            QCOMPARE(list->d_s().asString(QStringLiteral("NAZVA2")), QStringLiteral("Накази з особового складу"));
            list->CancelFilter();
            QCOMPARE(list->GroupBox()->currentIndex(), 0);
            QCOMPARE(list->d_s().recordCount(), count("select count(*) from dic_txt_nakaz"));
            // a new text: its group picked, then the pick cancelled: no group, no type
            QVERIFY(apptest::WithWindows([list] { list->NewRecord(); }, {[&](QWidget* e) {
                auto* ed = qobject_cast<orders::TTxtNakazEditor*>(e);
                QVERIFY(ed);
                typeInto(ed->Editor("NAZVA"), text);
                QVERIFY(apptest::WithWindows([ed] { ed->findChild<QToolButton*>(QStringLiteral("PickGroupButton"))->click(); },
                                             {[](QWidget* g) { chooseGroup(g, 3); },
                                              [](QWidget* t) {
                                                  auto* types = qobject_cast<orders::TFormDic_Gr_Pitan*>(t);
                                                  QVERIFY(types);
                                                  QVERIFY(types->SelectRecord());
                                              }}));
                QCOMPARE(ed->GroupEdit()->text(), QStringLiteral("Накази з основної діяльності"));
                QCOMPARE(ed->TypeEdit()->text(), QStringLiteral("Покладання обов'язків"));
                QVERIFY(apptest::WithWindows([ed] { ed->PickGroupAndType(); }, {[](QWidget* g) {
                    QVERIFY(qobject_cast<orders::TFormDic_Gr_Nakaz*>(g));
                }}));
                QVERIFY(ed->GroupEdit()->text().isEmpty());
                QVERIFY(ed->SaveRecord());
            }}));
            ran = true;
        }), qPrintable(m_program->LastFailure()));
        QVERIFY(ran);
        const auto stored = apptest::Rows(database(), "select dic_gr_nakaz_id, dic_gr_pitan_id from dic_txt_nakaz where nazva = :t", {{"t", text}});
        QCOMPARE(stored.size(), 1);
        QVERIFY(stored[0][0].isNull());
        QVERIFY(stored[0][1].isNull());
    }

    // A basis text picked the way the paragraph window picks one.
    void basisTextPicked() {
        bool ran = false;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N36z"), [&](QWidget* w) {
            auto* list = qobject_cast<orders::TFormDic_Pidstava*>(w);
            QVERIFY(list);
            QVERIFY(!list->IsPickerMode());
            QCOMPARE(list->d_s().recordCount(), count("select count(*) from dic_pidstava"));
            ran = true;
        }), qPrintable(m_program->LastFailure()));
        QVERIFY(ran);
        QString chosen;
        QVERIFY(apptest::WithWindows([&] { chosen = orders::TFormDic_Pidstava::SelectBasisText(QStringLiteral("листок")); },
                                     {[](QWidget* p) {
                                         auto* list = qobject_cast<orders::TFormDic_Pidstava*>(p);
                                         QVERIFY(list);
                                         QCOMPARE(list->d_s().asString(QStringLiteral("NAZVA")), QStringLiteral("листок непрацездатності"));
                                         QVERIFY(list->SelectRecord());
                                     }}));
        QCOMPARE(chosen, QStringLiteral("листок непрацездатності"));
        // closed without a choice: nothing
        QVERIFY(apptest::WithWindows([&] { chosen = orders::TFormDic_Pidstava::SelectBasisText(QString()); }, {[](QWidget*) {}}));
        QVERIFY(chosen.isEmpty());
    }

    // "Назва таблиць" with "Поновлення довідників"; "Назва полів": the columns of the table picked.
    void tablesAndTheirFields() {
        // The developers' menu holding "Назва таблиць" shows only for its own user: the command
        // run by name, as that menu runs it.
        bool ran = false;
        QVERIFY(apptest::WithNextWindow([] { TCommandDispatcher::instance().Run(QStringLiteral("n111z")); }, [&](QWidget* w) {
            auto* list = qobject_cast<orders::TFormDic_Tables*>(w);
            QVERIFY(list);
            QVERIFY(!list->Action(QStringLiteral("EditZ"))->isEnabled()); // system records, not editable here
            auto* refresh = list->findChild<QAction*>(QStringLiteral("RefreshDictionariesZ"));
            QVERIFY(refresh);
            refresh->trigger();
            QVERIFY(m_program->Errors().isEmpty());
            QVERIFY(!m_program->Messages().isEmpty());
            QCOMPARE(m_program->Messages().last().text, QStringLiteral("Операція виконана успішно"));
            QVERIFY(list->d_s().locate(QStringLiteral("NAZVA"), QStringLiteral("REG_KADR_PD")));
            ran = true;
        }));
        QVERIFY(ran);

        const int table = apptest::Scalar(database(), "select dic_tables_id from dic_tables where nazva = 'REG_KADR_PD'").toInt();
        // The tables come back after the fields: closed then.
        QPointer<QWidget> tablesWindow;
        QTimer closeTables;
        closeTables.setInterval(20);
        connect(&closeTables, &QTimer::timeout, this, [&] {
            if (tablesWindow && tablesWindow->isVisible() && QApplication::activeModalWidget() == tablesWindow) {
                closeTables.stop();
                qobject_cast<QDialog*>(tablesWindow.data())->reject();
            }
        });
        QVERIFY(apptest::WithWindows([] { TCommandDispatcher::instance().Run(QStringLiteral("n112z")); }, {
            [&](QWidget* t) {
                auto* tables = qobject_cast<orders::TFormDic_Tables*>(t);
                QVERIFY(tables);
                tablesWindow = tables;
                QVERIFY(tables->d_s().locate(QStringLiteral("NAZVA"), QStringLiteral("REG_KADR_PD")));
                QVERIFY(tables->SelectRecord());
            },
            [&](QWidget* f) {
                closeTables.start();
                auto* list = qobject_cast<orders::TFormDic_Fields*>(f);
                QVERIFY(list);
                QCOMPARE(list->windowTitle(), QStringLiteral("Поля. REG_KADR_PD"));
                QCOMPARE(list->d_s().recordCount(), count("select count(*) from dic_fields where dic_tables_id = :t", {{"t", table}}));
                QVERIFY(list->d_s().locate(QStringLiteral("NAZVA"), QStringLiteral("PRIZVISCHE")));
                QVERIFY(!list->d_s().asString(QStringLiteral("CHECK_TYPE_N")).isEmpty());
            }}));
        QVERIFY(!tablesWindow || !tablesWindow->isVisible());
    }

    // The acting-duties texts from "Налаштування програми", page "Накази": "Редагувати (Ctrl+F1)"
    // opens their editor; "Шаблон" and "Додати поле" build the vacation text, "Зберегти" hands it
    // back to the page (and the page to the settings file); "Скасувати" leaves the texts.
    void actingDutiesTextsEdited() {
        bool ran = false;
        QVERIFY2(m_program->RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* w) {
            auto* button = w->findChild<QPushButton*>(QStringLiteral("EditChargesButton"));
            QVERIFY(button);
            QVERIFY(button->isEnabled());
            auto* item = w->findChild<QComboBox*>(QStringLiteral("ChargeItemBox"));
            auto* memo = w->findChild<QPlainTextEdit*>(QStringLiteral("ChargeMemo"));
            QVERIFY(item && memo);
            item->setCurrentIndex(0);
            const QString before = memo->toPlainText();
            QVERIFY(apptest::WithWindows([button] { button->click(); }, {[](QWidget* e) {
                auto* ed = qobject_cast<orders::TOrderChargeSettingForm*>(e);
                QVERIFY(ed);
                ed->TemplateList()->setCurrentRow(0);
                ed->TemplateMemo()->setPlainText(QStringLiteral("змінено"));
            }}));
            QCOMPARE(memo->toPlainText(), before); // cancelled: nothing changed
            QVERIFY(apptest::WithWindows([button] { button->click(); }, {[](QWidget* e) {
                auto* ed = qobject_cast<orders::TOrderChargeSettingForm*>(e);
                QVERIFY(ed);
                QVERIFY(ed->TemplateMemo()->toPlainText().isEmpty()); // nothing chosen yet
                ed->TemplateList()->setCurrentRow(0);
                ed->TemplateMemo()->clear();
                ed->AddDefault();
                QVERIFY(ed->TemplateMemo()->toPlainText().startsWith(QStringLiteral("На період відпустки [[FIO<GL>]")));
                ed->TemplateMemo()->setPlainText(QStringLiteral("На період відпустки Мар'яни "));
                ed->TemplateMemo()->moveCursor(QTextCursor::End);
                ed->FieldBox()->setCurrentIndex(5);
                ed->CaseBox()->setCurrentIndex(4);
                ed->AddField();
                ed->TemplateList()->setCurrentRow(2);
                QVERIFY(ed->TemplateMemo()->toPlainText() != QStringLiteral("На період відпустки Мар'яни [NAZVA_PODR<AU>]"));
                ed->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
            }}));
            item->setCurrentIndex(0);
            QCOMPARE(memo->toPlainText(), QStringLiteral("На період відпустки Мар'яни [NAZVA_PODR<AU>]"));
            ran = true;
        }), qPrintable(m_program->LastFailure()));
        QVERIFY(ran);
    }
};

VC_TEST_MAIN(TstOrderDictionariesE2E)

#include "tst_orderdictionaries_e2e.moc"

// The order-kind dictionary as an administrator keeps it, through the program's own start-up on
// the demo database: "Вид наказу" of the dictionaries menu lists the kinds with the types that
// have none; a new kind is written in the kind editor (a name with an apostrophe, its text, its
// record editor, its usage) and stored under a code of this installation in the group and type
// of the row it was made from; a copy takes every text but not the usage; an edit changes one
// kind; a kind without a name is refused; deleting a kind leaves its type, deleting a type
// without kinds removes it with its placeholder.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/OfficeProgramTest.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/db/DataSet.h"
#include "orders/ui/OrderDictionaries.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/hooks/MessageDialog.h"
#include "office/engine/OfficeService.h"
#include "orders/DicOrderItem.h"
#include "orders/OrderKinds.h"
#include "orders/ui/OrderEditors.h"
#include "orders/ui/FieldPicker.h"
#include "orders/ui/OrderKindEditors.h"

#include <QAction>
#include <QComboBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTextCursor>
#include <QTableWidget>
#include <QTimer>
#include <QTest>

using namespace vc;

namespace {

// Runs `trigger`; `handler` runs on the next modal window that opens (rejected afterwards when
// still open). True when it ran.
bool WithModal(const std::function<void()>& trigger, const std::function<void(QWidget*)>& handler) {
    QWidget* const before = QApplication::activeModalWidget();
    bool ran = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (ran || !modal || modal == before || !modal->isVisible())
            return;
        ran = true;
        QPointer<QWidget> guard(modal);
        handler(modal);
        if (guard && guard->isVisible())
            if (auto* d = qobject_cast<QDialog*>(guard.data()))
                d->reject();
    });
    poll.start();
    trigger();
    return ran;
}

template <class T> T* find(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qWarning("no control %s", name);
    return c;
}

int rowOf(QTableWidget* grid, int group, int type, int kind) {
    for (int i = 0; i < grid->rowCount(); ++i)
        if (grid->item(i, 0)->data(Qt::UserRole).toInt() == group && grid->item(i, 1)->data(Qt::UserRole).toInt() == type &&
            grid->item(i, 2)->data(Qt::UserRole).toInt() == kind)
            return i;
    return -1;
}

} // namespace

class TstOrderKindsE2E : public apptest::TOfficeProgramTest {
    Q_OBJECT

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }
    QList<QVariantList> kindRow(int g, int t, int k) {
        return apptest::Rows(database(),
                             "select nazva, prikaz, forms, ratio, kzot, dic_pidstava_id, dic_txt_nakaz_id1 from dic_tip_dogov "
                             "where dic_gr_nakaz_id = :g and dic_gr_pitan_id = :t and dic_tip_dogov_id = :k",
                             {{"g", g}, {"t", t}, {"k", k}});
    }
    int maxKind(int g, int t) {
        return apptest::Scalar(database(), "select max(dic_tip_dogov_id) from dic_tip_dogov where dic_gr_nakaz_id = :g and dic_gr_pitan_id = :t",
                               {{"g", g}, {"t", t}})
            .toInt();
    }
    // Opens the dictionary from the main menu.
    void withKinds(const std::function<void(orders::TDicOrderItemsForm*)>& whileOpen) {
        apptest::WithMenuWindow<orders::TDicOrderItemsForm>(*m_program, QStringLiteral("N73z"), [&](orders::TDicOrderItemsForm* kinds) {
            QVERIFY(!kinds->SelectMode());
            whileOpen(kinds);
        });
    }
    // The kind (:k) of the personnel orders' first type.
    inline static const QString kOfKind =
        QStringLiteral(" where dic_gr_nakaz_id = 1 and dic_gr_pitan_id = 1 and dic_tip_dogov_id = :k");
    // A kind of the personnel orders' first type stored anew (after the last) with `columns` holding
    // `values`: its number.
    int newKind(const char* columns, const char* values) {
        const int kind = maxKind(1, 1) + 1;
        apptest::Exec(database(),
                      QStringLiteral("insert into dic_tip_dogov (dic_gr_nakaz_id, dic_gr_pitan_id, dic_tip_dogov_id, %1) values (1, 1, :k, %2)")
                          .arg(QString::fromLatin1(columns), QString::fromUtf8(values)),
                      {{"k", kind}});
        return kind;
    }
    // The dictionary's button `button` ("NewButton", "EditButton") pressed: `inEditor` runs on the
    // kind editor it opens; false when none opened.
    static bool withKindEditorOf(orders::TDicOrderItemsForm* kinds, const char* button,
                                 const std::function<void(orders::TDicOrderItemForm*)>& inEditor) {
        return WithModal([&] { QTest::mouseClick(find<QPushButton>(kinds, button), Qt::LeftButton); }, [&](QWidget* w) {
            auto* ed = qobject_cast<orders::TDicOrderItemForm*>(w);
            QVERIFY(ed);
            inEditor(ed);
        });
    }
    // The dictionary of the main menu, "Змінити" on the kind (1, 1, `kind`) of its list: `inEditor`
    // runs on the kind editor it opens.
    void withKindEditor(int kind, const std::function<void(orders::TDicOrderItemForm*)>& inEditor) {
        withKinds([&](orders::TDicOrderItemsForm* kinds) {
            QTableWidget* grid = kinds->Grid();
            const int at = rowOf(grid, 1, 1, kind);
            QVERIFY(at >= 0);
            grid->selectRow(at);
            QVERIFY(withKindEditorOf(kinds, "EditButton", inEditor));
        });
    }

private slots:
    void initTestCase() {
        qputenv("VC_OFFICE_STORE_ONLY", "1");
        QVERIFY(StartProgram(20));
    }

    // The filter panel (the group, type and kind texts, a typed "%" taken as a pattern, the
    // article, "Фільтрувати за значенням", "Скасувати фільтр") and the tree of groups, types
    // and kinds that follows it, its kind node moving the table to its row; "Друк" of the rows
    // shown.
    void kindsFilteredShownAsATreeAndPrinted() {
        withKinds([&](orders::TDicOrderItemsForm* kinds) {
            QTableWidget* grid = kinds->Grid();
            const int all = grid->rowCount();
            QVERIFY(all > 3);
            const QString group = grid->item(rowOf(grid, 1, 1, 1), 0)->text();
            const QString kind = grid->item(rowOf(grid, 1, 1, 1), 2)->text();
            find<QComboBox>(kinds, "GroupFilterBox")->setEditText(group);
            const int ofGroup = grid->rowCount();
            QVERIFY(ofGroup > 0 && ofGroup < all);
            for (int i = 0; i < ofGroup; ++i)
                QCOMPARE(grid->item(i, 0)->data(Qt::UserRole).toInt(), 1);
            find<QLineEdit>(kinds, "KindEdit")->setText(kind);
            QVERIFY(rowOf(grid, 1, 1, 1) >= 0);
            for (int i = 0; i < grid->rowCount(); ++i)
                QVERIFY(grid->item(i, 2)->text().startsWith(kind, Qt::CaseInsensitive));
            // "%" in the middle stands for any run of characters
            find<QLineEdit>(kinds, "KindEdit")->setText(kind.left(3) + QLatin1Char('%') + kind.right(3));
            QVERIFY(rowOf(grid, 1, 1, 1) >= 0);
            find<QLineEdit>(kinds, "KindEdit")->setText(QStringLiteral("%%немає такого"));
            QCOMPARE(grid->rowCount(), 0);
            QTest::mouseClick(find<QPushButton>(kinds, "ClearFilterButton"), Qt::LeftButton);
            QCOMPARE(grid->rowCount(), all);
            QVERIFY(find<QLineEdit>(kinds, "KindEdit")->text().isEmpty());

            // the value under the cursor: the article of the hiring kind
            const int at = rowOf(grid, 1, 1, 1);
            grid->setCurrentCell(at, 3);
            const QString article = grid->item(at, 3)->text();
            QVERIFY(!article.isEmpty());
            kinds->findChild<QAction*>(QStringLiteral("FilterByValueAction"))->trigger();
            QCOMPARE(find<QLineEdit>(kinds, "KzotFilterEdit")->text(), article);
            for (int i = 0; i < grid->rowCount(); ++i)
                QVERIFY(grid->item(i, 3)->text().startsWith(article));
            QTest::mouseClick(find<QPushButton>(kinds, "ClearFilterButton"), Qt::LeftButton);

            // the tree: groups at the top, the hiring kind under its type; choosing it moves the
            // table
            QTest::mouseClick(find<QPushButton>(kinds, "ViewModeButton"), Qt::LeftButton);
            QVERIFY(kinds->TreeView());
            QTreeWidget* tree = kinds->Tree();
            QVERIFY(tree->topLevelItemCount() > 1);
            QTreeWidgetItem* hiring = nullptr;
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if ((*it)->text(0) == kind && (*it)->parent() && (*it)->parent()->parent() &&
                    (*it)->parent()->parent()->text(0) == group)
                    hiring = *it;
            QVERIFY(hiring);
            grid->selectRow(0);
            tree->setCurrentItem(hiring);
            QCOMPARE(grid->currentRow(), rowOf(grid, 1, 1, 1));
            QCOMPARE(find<QPlainTextEdit>(kinds, "SampleMemo")->toPlainText(), grid->item(grid->currentRow(), 4)->text());
            QTest::mouseClick(find<QPushButton>(kinds, "ViewModeButton"), Qt::LeftButton);
            QVERIFY(!kinds->TreeView());

            m_program->ClearMessages();
            QVERIFY2(kinds->Print(), qPrintable(m_program->Errors().join('\n')));
        });
    }

    // The kind editor's "Вибрати поле": a new placeholder at the caret from the field picker
    // (table, column and case chosen), then the placeholder at the caret replaced, the picker
    // opening on it.
    void fieldChosenForTheTemplate() {
        withKinds([&](orders::TDicOrderItemsForm* kinds) {
            kinds->Grid()->selectRow(rowOf(kinds->Grid(), 1, 1, 1));
            QVERIFY(withKindEditorOf(kinds, "NewButton", [&](orders::TDicOrderItemForm* ed) {
                QPlainTextEdit* text = ed->TextMemo();
                text->setPlainText(QStringLiteral("Прийняти  на посаду"));
                QTextCursor c = text->textCursor();
                // "Вибрати поле" with the caret at `position`: `choose` sets the picker up, which then chooses
                const auto pickFieldAt = [&](int position, const std::function<void(orders::TSelectFieldForm*)>& choose) {
                    c.setPosition(position);
                    text->setTextCursor(c);
                    QVERIFY(WithModal([&] { QTest::mouseClick(find<QPushButton>(ed, "SelectFieldButton"), Qt::LeftButton); },
                                      [&](QWidget* p) {
                                          auto* picker = qobject_cast<orders::TSelectFieldForm*>(p);
                                          QVERIFY(picker);
                                          choose(picker);
                                          if (QTest::currentTestFailed())
                                              return;
                                          QVERIFY(picker->Choose());
                                      }));
                };
                pickFieldAt(9, [](orders::TSelectFieldForm* picker) {
                    QVERIFY(picker->LocateTable(QStringLiteral("REG_KADR_PD")));
                    QVERIFY(picker->LocateField(QStringLiteral("PRIZVISCHE")));
                    picker->SetCase(QStringLiteral("Z"));
                });
                QCOMPARE(text->toPlainText(), QStringLiteral("Прийняти [REG_KADR_PD.PRIZVISCHE<ZL>] на посаду"));
                pickFieldAt(15, [](orders::TSelectFieldForm* picker) {
                    QCOMPARE(picker->CaseLetter(), QStringLiteral("Z"));
                    picker->SetCase(QStringLiteral("G"));
                });
                QCOMPARE(text->toPlainText(), QStringLiteral("Прийняти [REG_KADR_PD.PRIZVISCHE<GL>] на посаду"));
            }));
        });
    }

    // The filter's pick buttons: the type from the types of the group the group filter names
    // (top-level types only), the text from the ending texts; the view (the tree) is kept for the
    // next showing.
    void filterPickedAndViewKept() {
        withKinds([&](orders::TDicOrderItemsForm* kinds) {
            QVERIFY(!kinds->TreeView());
            find<QComboBox>(kinds, "GroupFilterBox")->setEditText(QStringLiteral("Накази з особового"));
            QVERIFY(apptest::WithWindows([&] { find<QToolButton>(kinds, "TypePickButton")->click(); }, {[](QWidget* p) {
                auto* types = qobject_cast<orders::TFormDic_Gr_Pitan*>(p);
                QVERIFY(types);
                QCOMPARE(types->FilterMode(), orders::TFormDic_Gr_Pitan::fmOnlyTypes);
                QVERIFY(types->d_s().locate(QStringLiteral("DIC_GR_PITAN_ID"), 3));
                QCOMPARE(types->d_s().asInt(QStringLiteral("DIC_GR_NAKAZ_ID")), 1);
                QVERIFY(types->SelectRecord());
            }}));
            QCOMPARE(find<QComboBox>(kinds, "TypeFilterBox")->currentText(), QStringLiteral("Звільнення"));
            QVERIFY(kinds->Grid()->rowCount() > 0);
            for (int i = 0; i < kinds->Grid()->rowCount(); ++i)
                QVERIFY(kinds->Grid()->item(i, 1)->text().startsWith(QStringLiteral("Звільнення")));
            // a picker closed without a choice leaves the filter
            QVERIFY(apptest::WithWindows([&] { find<QToolButton>(kinds, "TextPickButton")->click(); }, {[](QWidget* p) {
                QVERIFY(qobject_cast<orders::TFormDic_Txt_Nakaz*>(p));
            }}));
            QVERIFY(find<QLineEdit>(kinds, "TextFilterEdit")->text().isEmpty());
            kinds->SetTreeView(true);
        });
        withKinds([&](orders::TDicOrderItemsForm* kinds) {
            QVERIFY(kinds->TreeView());
            kinds->SetTreeView(false);
        });
    }

    // The kind editor's pick buttons: the ending and the basis from their dictionaries, the group
    // and type of a new kind from theirs, and "Поле" (a table, then one of its columns) appended
    // to the text as a placeholder.
    void editorPicksFromTheDictionaries() {
        withKinds([&](orders::TDicOrderItemsForm* kinds) {
            kinds->Grid()->selectRow(rowOf(kinds->Grid(), 1, 1, 1));
            QVERIFY(withKindEditorOf(kinds, "NewButton", [&](orders::TDicOrderItemForm* ed) {
                const auto pickIn = [&](const char* button, const std::function<void(TTableListForm*)>& choose) {
                    return apptest::WithWindows([&] { find<QToolButton>(ed, button)->click(); }, {[&](QWidget* p) {
                        auto* list = qobject_cast<TTableListForm*>(p);
                        QVERIFY(list);
                        QVERIFY(list->IsPickerMode());
                        choose(list);
                    }});
                };
                // the row `id` (by its key column) chosen in the picker of `button` shows in `box`
                const auto pick = [&](const char* button, const char* key, int id, const char* box) {
                    QVERIFY(pickIn(button, [&](TTableListForm* l) {
                        QVERIFY(l->d_s().locate(QString::fromLatin1(key), id));
                        QVERIFY(l->SelectRecord());
                    }));
                    QCOMPARE(find<QComboBox>(ed, box)->currentData().toInt(), id);
                };
                pick("EndingButton", "DIC_TXT_NAKAZ_ID", 2, "EndingBox");
                pick("ReasonButton", "DIC_PIDSTAVA_ID", 4, "ReasonBox");
                // a picker closed without a choice changes nothing
                QVERIFY(pickIn("ReasonButton", [](TTableListForm* l) { l->reject(); }));
                QCOMPARE(find<QComboBox>(ed, "ReasonBox")->currentData().toInt(), 4);
                pick("GroupButton", "DIC_GR_NAKAZ_ID", 2, "GroupBox");
                pick("TypeButton", "DIC_GR_PITAN_ID", 2, "TypeBox");
                ed->TextMemo()->setPlainText(QStringLiteral("Відкликати "));
                QVERIFY(apptest::WithWindows([&] { find<QPushButton>(ed, "FieldButton")->click(); }, {
                    [](QWidget* p) {
                        auto* tables = qobject_cast<orders::TFormDic_Tables*>(p);
                        QVERIFY(tables);
                        QVERIFY(tables->d_s().locate(QStringLiteral("NAZVA"), QStringLiteral("REG_KADR_PD")));
                        QVERIFY(tables->SelectRecord());
                    },
                    [](QWidget* p) {
                        auto* fields = qobject_cast<orders::TFormDic_Fields*>(p);
                        QVERIFY(fields);
                        QVERIFY(fields->d_s().locate(QStringLiteral("NAZVA"), QStringLiteral("IMYA")));
                        QVERIFY(fields->SelectRecord());
                    }}));
                QCOMPARE(ed->TextMemo()->toPlainText(), QStringLiteral("Відкликати [REG_KADR_PD.IMYA]"));
            }));
        });
    }

    // New, copy, edit, a refused empty name and delete, each from its button.
    void kindWrittenCopiedEditedAndDeleted() {
        const int before = maxKind(1, 1);
        const QString name = QStringLiteral("Прийняти на посаду в Кам'янець-Подільський філіал");
        int made = 0, copy = 0;
        withKinds([&](orders::TDicOrderItemsForm* kinds) {
            QTableWidget* grid = kinds->Grid();
            const int at = rowOf(grid, 1, 1, 1);
            QVERIFY(at >= 0);
            grid->selectRow(at);
            QCOMPARE(find<QPlainTextEdit>(kinds, "SampleMemo")->toPlainText(), grid->item(at, 4)->text());
            // New: a kind of the row's group and type.
            bool edited = false;
            QVERIFY(withKindEditorOf(kinds, "NewButton", [&](orders::TDicOrderItemForm* ed) {
                QCOMPARE(find<QComboBox>(ed, "GroupBox")->currentData().toInt(), 1);
                QCOMPARE(find<QComboBox>(ed, "TypeBox")->currentData().toInt(), 1);
                // Without a name the kind is refused and the editor stays.
                m_program->ClearMessages();
                QTest::mouseClick(find<QPushButton>(ed, "bOk"), Qt::LeftButton);
                QVERIFY(ed->isVisible());
                QCOMPARE(m_program->Errors(), QStringList{QStringLiteral("Необхідно ввести назву виду наказу.")});
                find<QLineEdit>(ed, "NameEdit")->setText(name);
                find<QPlainTextEdit>(ed, "TextMemo")->setPlainText(QStringLiteral("[REG_KADR_PD.FIO_Z] прийняти на посаду"));
                find<QComboBox>(ed, "FormNameBox")->setCurrentText(QStringLiteral("Посада"));
                QTest::mouseClick(find<QPushButton>(ed, "AddFormButton"), Qt::LeftButton);
                find<QComboBox>(ed, "UsageBox")->setCurrentIndex(1); // "часто"
                find<QLineEdit>(ed, "KzotEdit")->setText(QStringLiteral("ст. 24"));
                QComboBox* reason = find<QComboBox>(ed, "ReasonBox");
                if (reason->count() > 1)
                    reason->setCurrentIndex(1);
                QTest::mouseClick(find<QPushButton>(ed, "bOk"), Qt::LeftButton);
                QVERIFY(!ed->isVisible());
                edited = true;
            }));
            QVERIFY(edited);
            made = maxKind(1, 1);
            QVERIFY(made > before);
            QVERIFY(made >= 10000); // a code of this installation, not of the system's own
            // The list shows it and stands on it.
            QCOMPARE(grid->currentRow(), rowOf(grid, 1, 1, made));
            QCOMPARE(grid->item(grid->currentRow(), 2)->text(), name);

            // Copy: every text, a new code, no usage.
            edited = false;
            QVERIFY(WithModal([&] { QTest::mouseClick(find<QPushButton>(kinds, "CopyButton"), Qt::LeftButton); }, [&](QWidget* w) {
                auto* ed = qobject_cast<orders::TDicOrderItemForm*>(w);
                QVERIFY(ed);
                QCOMPARE(find<QLineEdit>(ed, "NameEdit")->text(), name);
                QCOMPARE(find<QComboBox>(ed, "UsageBox")->currentIndex(), 0);
                find<QLineEdit>(ed, "NameEdit")->setText(name + QStringLiteral(" (копія)"));
                QTest::mouseClick(find<QPushButton>(ed, "bOk"), Qt::LeftButton);
                edited = true;
            }));
            QVERIFY(edited);
            copy = maxKind(1, 1);
            QVERIFY(copy > made);

            // Edit of the copy: its article only.
            grid->selectRow(rowOf(grid, 1, 1, copy));
            edited = false;
            QVERIFY(withKindEditorOf(kinds, "EditButton", [&](orders::TDicOrderItemForm* ed) {
                QVERIFY(!find<QComboBox>(ed, "GroupBox")->isEnabled());
                find<QLineEdit>(ed, "KzotEdit")->setText(QStringLiteral("п. 1 ст. 40"));
                QTest::mouseClick(find<QPushButton>(ed, "bOk"), Qt::LeftButton);
                edited = true;
            }));
            QVERIFY(edited);
        });
        const auto a = kindRow(1, 1, made);
        QCOMPARE(a.size(), 1);
        QCOMPARE(a[0][0].toString(), name);
        QCOMPARE(a[0][1].toString(), QStringLiteral("[REG_KADR_PD.FIO_Z] прийняти на посаду"));
        QCOMPARE(a[0][2].toString(), QStringLiteral("Посада"));
        QCOMPARE(a[0][3].toInt(), 2);
        QCOMPARE(a[0][4].toString(), QStringLiteral("ст. 24"));
        const auto b = kindRow(1, 1, copy);
        QCOMPARE(b.size(), 1);
        QCOMPARE(b[0][0].toString(), name + QStringLiteral(" (копія)"));
        QCOMPARE(b[0][1], a[0][1]);
        QCOMPARE(b[0][2], a[0][2]);
        QVERIFY(b[0][3].isNull());
        QCOMPARE(b[0][4].toString(), QStringLiteral("п. 1 ст. 40"));
        QCOMPARE(b[0][5], a[0][5]);
        QCOMPARE(b[0][6], a[0][6]);

        // Delete of the copy after the question (default No: the first answer keeps it).
        withKinds([&](orders::TDicOrderItemsForm* kinds) {
            QTableWidget* grid = kinds->Grid();
            grid->selectRow(rowOf(grid, 1, 1, copy));
            QTest::mouseClick(find<QPushButton>(kinds, "DeleteButton"), Qt::LeftButton);
            QVERIFY(rowOf(grid, 1, 1, copy) >= 0);
            m_program->SetAnswerer([](const MessageRequest& r) {
                return r.text == QStringLiteral("Ви дійсно бажаєте вилучити цей запис?") ? int(mrYes) : ModalResultOf(r.defaultButton);
            });
            QTest::mouseClick(find<QPushButton>(kinds, "DeleteButton"), Qt::LeftButton);
            m_program->SetAnswerer({});
            QCOMPARE(rowOf(grid, 1, 1, copy), -1);
            QVERIFY(rowOf(grid, 1, 1, made) >= 0);
        });
        QVERIFY(kindRow(1, 1, copy).isEmpty());
        QCOMPARE(kindRow(1, 1, made).size(), 1);
    }

    // A kind edited while another workstation changes it: a save over the other's change of the
    // same field, or over a kind it deleted, is refused with a message and the editor keeps what
    // was typed; the other's change of another field stays beside this one.
    void kindEditedWhileAnotherWorkstationSaves_data() {
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<bool>("refused");
        QTest::newRow("article changed") << QStringLiteral("update dic_tip_dogov set kzot = 'ст. 36'") << true;
        QTest::newRow("kind deleted") << QStringLiteral("delete from dic_tip_dogov") << true;
        QTest::newRow("sample changed") << QStringLiteral("update dic_tip_dogov set txt_help = 'Зразок для Мар''яни'") << false;
    }
    void kindEditedWhileAnotherWorkstationSaves() {
        QFETCH(QString, elsewhere);
        QFETCH(bool, refused);
        const int kind = newKind("nazva, kzot, red_nov, forms", "'Прийняти до Кам''янець-Подільської лікарні', 'ст. 24', '1', 'Посада'");
        const QVariantMap key{{"k", kind}};
        const QString typed = QStringLiteral("п. 5 ст. 36");
        m_program->ClearMessages();
        bool edited = false;
        withKindEditor(kind, [&](orders::TDicOrderItemForm* ed) {
            find<QLineEdit>(ed, "KzotEdit")->setText(typed);
            apptest::ExecElsewhere(database(), elsewhere + kOfKind, key);
            QTest::mouseClick(find<QPushButton>(ed, "bOk"), Qt::LeftButton);
            if (refused) {
                QCOMPARE(m_program->Errors().size(), 1);
                QVERIFY2((m_program->Errors().first().contains(QStringLiteral("іншим користувачем")) || m_program->Errors().first().contains(QStringLiteral("інший користувач"))),
                         qPrintable(m_program->Errors().first()));
                QVERIFY(ed->isVisible());
                QCOMPARE(find<QLineEdit>(ed, "KzotEdit")->text(), typed);
            } else {
                QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
                QVERIFY(!ed->isVisible());
            }
            edited = true;
        });
        QVERIFY(edited);
        const auto row = apptest::Rows(database(), "select kzot, txt_help from dic_tip_dogov" + kOfKind, key);
        if (elsewhere.startsWith(QStringLiteral("delete"))) {
            QVERIFY(row.isEmpty());
            return;
        }
        QCOMPARE(row.size(), 1);
        QCOMPARE(row[0][0].toString(), refused ? QStringLiteral("ст. 36") : typed);
        if (!refused)
            QCOMPARE(row[0][1].toString(), QStringLiteral("Зразок для Мар'яни"));
        apptest::Exec(database(), "delete from dic_tip_dogov" + kOfKind, key);
    }

    // A kind whose action and usage are stored empty, edited in the kind editor (its article
    // changed) while another workstation's kind editor (the same store on its own attachment)
    // has it open: the lists left as shown keep their empty values, and the other workstation's
    // later save of another field goes through.
    void untouchedListsKeptAsRead() {
        const int kind = newKind("nazva, kzot, red_nov, ratio", "'Перевести Мар''яну', 'ст. 32', null, null");
        const QVariantMap key{{"k", kind}};
        db::Database other(database().params());
        other.attach();
        orders::TDicOrderKindRow theirs;
        QVERIFY(orders::kinds::Read(other, 1, 1, kind, theirs));
        m_program->ClearMessages();
        bool edited = false;
        withKindEditor(kind, [&](orders::TDicOrderItemForm* ed) {
            find<QLineEdit>(ed, "KzotEdit")->setText(QStringLiteral("ст. 33"));
            QTest::mouseClick(find<QPushButton>(ed, "bOk"), Qt::LeftButton);
            QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join('\n')));
            edited = true;
        });
        QVERIFY(edited);
        auto row = apptest::Rows(database(), "select kzot, red_nov, ratio from dic_tip_dogov" + kOfKind, key);
        QCOMPARE(row.size(), 1);
        QCOMPARE(row[0][0].toString(), QStringLiteral("ст. 33"));
        QVERIFY2(row[0][1].isNull(), qPrintable(row[0][1].toString()));
        QVERIFY(row[0][2].isNull());
        orders::TDicOrderKindRow changed = theirs;
        changed.sample = QStringLiteral("Зразок для Кам'янця");
        try {
            QVERIFY(orders::kinds::Store(other, changed, false, &theirs));
        } catch (const db::DbError& e) {
            QFAIL(qPrintable(QStringLiteral("the other workstation's save refused: ") + e.text()));
        }
        row = apptest::Rows(database(), "select kzot, txt_help from dic_tip_dogov" + kOfKind, key);
        QCOMPARE(row[0][0].toString(), QStringLiteral("ст. 33"));
        QCOMPARE(row[0][1].toString(), QStringLiteral("Зразок для Кам'янця"));
        apptest::Exec(database(), "delete from dic_tip_dogov" + kOfKind, key);
    }

    // A type without kinds shows as a row of its own, edited in the type editor; deleting it
    // removes the type and its placeholder kind.
    void typeWithoutKindsDeleted() {
        orders::TDicOrderParagraph type(database());
        type.New(1);
        type.SetName(QStringLiteral("Про зарахування до кадрового резерву"));
        type.SetFullName(QStringLiteral("Кадровий резерв"));
        QVERIFY(type.Save());
        const int t = type.Paragraph();
        QVERIFY(t > 0);
        withKinds([&](orders::TDicOrderItemsForm* kinds) {
            QTableWidget* grid = kinds->Grid();
            const int at = rowOf(grid, 1, t, 0);
            QVERIFY(at >= 0);
            QCOMPARE(grid->item(at, 1)->text(), QStringLiteral("Кадровий резерв"));
            grid->selectRow(at);
            // "Змінити" on the type: the type editor, its list name changed.
            bool edited = false;
            QVERIFY(WithModal([&] { QTest::mouseClick(find<QPushButton>(kinds, "EditButton"), Qt::LeftButton); }, [&](QWidget* w) {
                auto* ed = qobject_cast<orders::TDicOrderParagraphForm*>(w);
                QVERIFY(ed);
                QCOMPARE(find<QLineEdit>(ed, "TextEdit")->text(), QStringLiteral("Про зарахування до кадрового резерву"));
                find<QLineEdit>(ed, "NameEdit")->setText(QStringLiteral("Кадровий резерв закладу"));
                QTest::mouseClick(find<QPushButton>(ed, "bOk"), Qt::LeftButton);
                edited = true;
            }));
            QVERIFY(edited);
            QCOMPARE(grid->currentRow(), rowOf(grid, 1, t, 0));
            QCOMPARE(grid->item(grid->currentRow(), 1)->text(), QStringLiteral("Кадровий резерв закладу"));
            m_program->SetAnswerer([](const MessageRequest&) { return int(mrYes); });
            QTest::mouseClick(find<QPushButton>(kinds, "DeleteButton"), Qt::LeftButton);
            m_program->SetAnswerer({});
            QCOMPARE(rowOf(grid, 1, t, 0), -1);
        });
        QCOMPARE(apptest::Scalar(database(), "select count(*) from dic_gr_pitan where dic_gr_nakaz_id = 1 and dic_gr_pitan_id = :t", {{"t", t}}).toInt(), 0);
        QCOMPARE(apptest::Scalar(database(), "select count(*) from dic_tip_dogov where dic_gr_nakaz_id = 1 and dic_gr_pitan_id = :t", {{"t", t}}).toInt(), 0);
    }
};

VC_TEST_MAIN(TstOrderKindsE2E)
#include "tst_orderkinds_e2e.moc"

// The form bases: the keys of editors and windows (Esc, F2, Enter, Shift+Enter, Ctrl+F7),
// trimming of typed text, the Russian-interface data words and the button pictures.
#include "core/tests/support/TestMain.h"
#include "ShellTestSupport.h"

#include "core/settings/Settings.h"
#include "core/tests/support/WorkFolderTest.h"
#include "shell/forms/FormBases.h"
#include "shell/forms/Glyphs.h"
#include "shell/forms/WorkingDate.h"
#include "shell/widgets/DateEdit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QMenuBar>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

using namespace vc;

namespace {

// An editor with three fields, a date field and the buttons bOk and bCancel.
class Editor : public TFParentEd {
public:
    explicit Editor(bool withOk = true) {
        auto* f = new QFormLayout(this);
        first = new QLineEdit(this);
        first->setObjectName(QStringLiteral("eFirst"));
        second = new QLineEdit(this);
        second->setObjectName(QStringLiteral("eSecond"));
        date = new TDateEdit(this);
        date->setObjectName(QStringLiteral("eDate"));
        f->addRow(QStringLiteral("1"), first);
        f->addRow(QStringLiteral("2"), second);
        f->addRow(QStringLiteral("3"), date);
        if (withOk) {
            ok = new QPushButton(QStringLiteral("Зберегти"), this);
            ok->setObjectName(QStringLiteral("bOk"));
            f->addRow(ok);
            connect(ok, &QPushButton::clicked, this, [this] { ++saves; });
        }
        TrimOnExit(first);
    }
    QLineEdit* first;
    QLineEdit* second;
    TDateEdit* date;
    QPushButton* ok = nullptr;
    int saves = 0;
};

// A window class that inherits the glyph entry of its base class name.
class TFormDic_Dolgnost : public TFParent {
    Q_OBJECT
public:
    TFormDic_Dolgnost() {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton10"));
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("SpeedButton4"));
    }
};
class TFormDic_DolgnostPicker : public TFormDic_Dolgnost {
    Q_OBJECT
};

} // namespace

class TstFormBases : public test::WorkFolderTest {
    Q_OBJECT

    void showEditor(Editor& e) {
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
    }

private slots:
    void initTestCase() {
        QVERIFY(useWorkFolder());
        SetWorkingDateSource([] { return QDate(2023, 11, 30); });
    }
    void cleanupTestCase() { SetWorkingDateSource(nullptr); }

    void escapeClosesWithCancel() {
        Editor e;
        e.setModal(true);
        showEditor(e);
        QSignalSpy rejected(&e, &QDialog::rejected);
        e.first->setFocus();
        QTest::keyClick(e.first, Qt::Key_Escape, Qt::ControlModifier); // nothing special
        QVERIFY(e.isVisible());
        QTest::keyClick(e.first, Qt::Key_Escape);
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(e.result(), int(QDialog::Rejected));
        QVERIFY(!e.isVisible());
    }

    // Esc on an open drop-down list (a plain window's and an editor's) closes the list only: the
    // window stays with what was typed; the next Esc closes the window.
    void escapeOnAnOpenListClosesOnlyTheList_data() {
        QTest::addColumn<bool>("editor");
        QTest::newRow("window") << false;
        QTest::newRow("editor") << true;
    }
    void escapeOnAnOpenListClosesOnlyTheList() {
        QFETCH(bool, editor);
        std::unique_ptr<TFParent> w = editor ? std::unique_ptr<TFParent>(std::make_unique<Editor>()) : std::make_unique<TFParent>();
        if (!w->layout())
            new QFormLayout(w.get());
        auto* typed = new QLineEdit(w.get());
        auto* combo = new QComboBox(w.get());
        combo->addItems({QStringLiteral("так"), QStringLiteral("ні")});
        w->layout()->addWidget(typed);
        w->layout()->addWidget(combo);
        w->setModal(true);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QSignalSpy rejected(w.get(), &QDialog::rejected);
        typed->setText(QStringLiteral("Кам'янець"));
        combo->setFocus();
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        QTRY_VERIFY(!combo->view()->isVisible());
        QVERIFY(w->isVisible());
        QCOMPARE(rejected.count(), 0);
        QCOMPARE(typed->text(), QStringLiteral("Кам'янець"));
        QTest::keyClick(combo, Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
    }

    // The keys are the window's: they work whatever child has the focus — a grid (which would
    // take F2 for cell editing), a cell being edited (Esc drops the edit first), or the menu bar
    // after one of its menus was opened and closed.
    void keysBelongToTheWindow() {
        Editor e;
        auto* bar = new QMenuBar(&e);
        QMenu* menu = bar->addMenu(QStringLiteral("Меню"));
        menu->addAction(QStringLiteral("Пункт"));
        auto* grid = new QTableWidget(2, 2, &e);
        grid->setObjectName(QStringLiteral("grid"));
        grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("а")));
        e.layout()->addWidget(bar);
        e.layout()->addWidget(grid);
        e.setModal(true);
        showEditor(e);
        e.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e));
        QSignalSpy rejected(&e, &QDialog::rejected);

        grid->setFocus();
        grid->setCurrentCell(0, 0);
        QTest::keyClick(grid, Qt::Key_F2);
        QCOMPARE(e.saves, 1);
        QVERIFY(!grid->viewport()->isAncestorOf(QApplication::focusWidget())); // no cell editor

        grid->editItem(grid->item(0, 0));
        QTRY_VERIFY(grid->viewport()->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!grid->viewport()->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(e.isVisible());
        QCOMPARE(rejected.count(), 0);

        // A menu opened and closed again leaves the focus where the menu bar put it.
        menu->popup(bar->mapToGlobal(QPoint(0, bar->height())));
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(bar);
        QTest::keyClick(focus, Qt::Key_Escape);
        QTRY_COMPARE(rejected.count(), 1);
        QVERIFY(!e.isVisible());
    }

    void enterMovesBetweenFields() {
        Editor e;
        showEditor(e);
        e.first->setFocus();
        QTest::keyClick(e.first, Qt::Key_Return);
        QCOMPARE(e.focusWidget(), static_cast<QWidget*>(e.second));
        QTest::keyClick(e.second, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(e.focusWidget(), static_cast<QWidget*>(e.first));
        QTest::keyClick(e.first, Qt::Key_Return, Qt::ControlModifier); // not a move
        QCOMPARE(e.focusWidget(), static_cast<QWidget*>(e.first));
        QCOMPARE(e.saves, 0);
        // Enter on the button presses it.
        e.ok->setFocus();
        QTest::keyClick(e.ok, Qt::Key_Return);
        QCOMPARE(e.saves, 1);
    }

    void f2SavesFromAnyField() {
        Editor e;
        showEditor(e);
        e.second->setFocus();
        QTest::keyClick(e.second, Qt::Key_F2);
        QCOMPARE(e.saves, 1);
        QTest::keyClick(e.second, Qt::Key_F2, Qt::ShiftModifier);
        QCOMPARE(e.saves, 1);
        e.ok->setEnabled(false);
        QTest::keyClick(e.second, Qt::Key_F2);
        QCOMPARE(e.saves, 1);
        Editor noOk(false);
        showEditor(noOk);
        noOk.first->setFocus();
        QTest::keyClick(noOk.first, Qt::Key_F2); // nothing to click, nothing happens
        QVERIFY(noOk.isVisible());
    }

    void ctrlF7PutsWorkingDate() {
        Editor e;
        showEditor(e);
        e.first->setFocus();
        QTest::keyClick(e.first, Qt::Key_F7, Qt::ControlModifier);
        QVERIFY(e.first->text().isEmpty());
        e.date->setFocus();
        QTest::keyClick(e.date, Qt::Key_F7, Qt::ControlModifier);
        QCOMPARE(e.date->date(), QDate(2023, 11, 30));
        QCOMPARE(e.date->text(), QStringLiteral("30.11.2023"));
    }

    void dateFieldMayBeEmpty() {
        TDateEdit d;
        QVERIFY(d.isEmpty());
        QVERIFY(!d.date().isValid());
        d.setDate(QDate(2020, 2, 29));
        QCOMPARE(d.date(), QDate(2020, 2, 29));
        d.setText(QStringLiteral("31.02.2020"));
        QVERIFY(!d.date().isValid());
        QVERIFY(d.isWrong());
        d.clearDate();
        QVERIFY(d.isEmpty());
        QVERIFY(!d.isWrong());
    }

    void leavingTrimsText() {
        Editor e;
        showEditor(e);
        e.first->setFocus();
        e.first->setText(QStringLiteral("  Кам'янець  "));
        e.second->setText(QStringLiteral("  як є  "));
        e.second->setFocus();
        QCOMPARE(e.first->text(), QStringLiteral("Кам'янець"));
        e.first->setFocus();
        QCOMPARE(e.second->text(), QStringLiteral("  як є  ")); // not bound to trimming
    }

    void escapeWithDroppedListStays() {
        Editor e;
        auto* combo = new QComboBox(&e);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        e.layout()->addWidget(combo);
        showEditor(e);
        QVERIFY(e.CanCloseByEscape(e.first));
        combo->showPopup();
        QVERIFY(!e.CanCloseByEscape(combo));
        combo->hidePopup();
        QVERIFY(e.CanCloseByEscape(combo));
    }

    void russianDataWords_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("ukrainian keeps yes") << 0 << "так" << "так";
        QTest::newRow("russian yes") << 1 << "да" << "так";
        QTest::newRow("russian no") << 1 << "нет" << "ні";
        QTest::newRow("russian other text") << 1 << "Кам'янець" << "Кам'янець";
    }
    void russianDataWords() {
        QFETCH(int, language);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        TSettings::GetInstance()->SetValue(TIniSetting::vlLanguage, language);
        QCOMPARE(TFLanguage::GetDataWord(shown), stored);
        // Without a Russian catalogue loaded a stored word is shown as it is.
        QCOMPARE(TFLanguage::TranslateFieldText(stored), stored);
        TSettings::GetInstance()->SetValue(TIniSetting::vlLanguage, 0);
    }

    void glyphTable() {
        // Every picture name of the table has theme names; an unknown one gives no icon.
        for (const TThemeIconName& n : ThemeIconNames()) {
            QVERIFY(qstrlen(n.themeName) > 0);
            QVERIFY(qstrlen(n.fallbackName) > 0);
        }
        QVERIFY(GlyphIcon(QStringLiteral("no_such_picture")).isNull());

        // A window without an entry gets the filter pair; a descendant gets its base's entry.
        TFParent plain;
        QCOMPARE(FormGlyphPairs(&plain).size(), 2);
        QCOMPARE(FormGlyphPairs(&plain).first().picture, QStringLiteral("bt_filter"));
        TFormDic_DolgnostPicker picker;
        const QList<TGlyphPair> pairs = FormGlyphPairs(&picker);
        QCOMPARE(pairs.size(), 3);
        QCOMPARE(pairs.last().component, QStringLiteral("SpeedButton10"));
        // Loading passes over what is no button (a label named SpeedButton4), and works without
        // an icon theme.
        LoadFormGlyphs(&picker);
        QVERIFY(picker.findChild<QLabel*>(QStringLiteral("SpeedButton4")));
    }
};

VC_TEST_MAIN(TstFormBases)
#include "tst_formbases.moc"

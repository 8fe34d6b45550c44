// The small widgets: criterion frames, the hint of cut texts, and the grouping and sorting of
// result rows.
#include "core/tests/support/TestMain.h"
#include "shell/widgets/CheckFrames.h"
#include "shell/widgets/ComboBoxPatch.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/GridHelpers.h"
#include "shell/widgets/PickerField.h"
#include "shell/tests/ShellTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>

using namespace vc;

Q_DECLARE_METATYPE(vc::TMemoryRows)

class TstWidgets : public QObject {
    Q_OBJECT

    static QStringList column(const TMemoryRows& rows, int field) {
        QStringList out;
        for (const auto& r : rows)
            out << (r.value(field).isValid() ? r.value(field).toString() : QStringLiteral("<null>"));
        return out;
    }

private slots:
    void numberRangeFrame() {
        TCheck_RxSpinEdit f;
        f.CheckBox1()->setChecked(true);
        f.RxSpinEdit1()->setValue(10);
        f.RxSpinEdit2()->setValue(20);
        QVERIFY(f.RxSpinEdit1()->isEnabled());
        f.CheckBox1()->setChecked(false);
        QVERIFY(!f.RxSpinEdit1()->isEnabled());
        QVERIFY(!f.RxSpinEdit2()->isEnabled());
        QVERIFY(!f.Label1()->isEnabled());
        QVERIFY(!f.Label2()->isEnabled());
        QCOMPARE(f.RxSpinEdit1()->palette().color(QPalette::Base), TCheckFrame::DisabledColor());
        f.ClearValue();
        QCOMPARE(f.RxSpinEdit1()->value(), 0);
        QCOMPARE(f.RxSpinEdit2()->value(), 999999);
    }

    void otherFrames() {
        TCheck_Edit e;
        e.Edit1()->setText(QStringLiteral("x"));
        e.ClearValue();
        QVERIFY(e.Edit1()->text().isEmpty());
        QVERIFY(!e.Edit1()->isEnabled()); // unticked at start
        TCheck_DateEdit d;
        d.CheckBox1()->setChecked(true);
        d.DateEdit1()->setDate(QDate(2024, 1, 1));
        QVERIFY(d.DateEdit2()->isEnabled());
        d.ClearValue();
        QVERIFY(d.DateEdit1()->isEmpty());
        TCheck_ComboBox c;
        c.ComboBox1()->setEditText(QStringLiteral("y"));
        c.ClearValue();
        QVERIFY(c.ComboBox1()->currentText().isEmpty());
    }

    // A date typed that is no date is refused naming the field as the window shows it: the
    // label beside it, or the caller's name where none shows or where that name ends with the
    // label and says more (a range's "з" beside the criterion "Дата народження").
    void typedDateRefusalNamesTheField_data() {
        QTest::addColumn<QString>("layout"); // "range": a criterion frame; "form": a labelled row; "bare": no label
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("message");
        const QString wrong = QStringLiteral("Некоректна дата \"%1\": 31.02.2026");
        QTest::newRow("range start named by its criterion") << "range" << "Дата народження з" << wrong.arg(QStringLiteral("Дата народження з"));
        QTest::newRow("range start, the caller's blanks") << "range" << "Дата народження   з " << wrong.arg(QStringLiteral("Дата народження з"));
        QTest::newRow("range start, nothing given") << "range" << "" << wrong.arg(QStringLiteral("з"));
        QTest::newRow("range start, a name not ending with the label") << "range" << "BIRTH_DATE" << wrong.arg(QStringLiteral("з"));
        QTest::newRow("labelled row over a column name") << "form" << "NAKAZ_DATE" << wrong.arg(QStringLiteral("Дата наказу"));
        QTest::newRow("labelled row, a word ending like the label") << "form" << "Нова дата наказу" << wrong.arg(QStringLiteral("Дата наказу"));
        QTest::newRow("no label: the caller's name") << "bare" << "Дата звіту" << wrong.arg(QStringLiteral("Дата звіту"));
    }
    void typedDateRefusalNamesTheField() {
        QFETCH(QString, layout);
        QFETCH(QString, caller);
        QFETCH(QString, message);
        QWidget window;
        TDateEdit* edit = nullptr;
        if (layout == QLatin1String("range")) {
            auto* frame = new TCheck_DateEdit(&window);
            frame->CheckBox1()->setText(QStringLiteral("Дата народження"));
            frame->CheckBox1()->setChecked(true);
            edit = frame->DateEdit1();
        } else if (layout == QLatin1String("form")) {
            auto* form = new QFormLayout(&window);
            edit = new TDateEdit(&window);
            form->addRow(QStringLiteral("Дата наказу:"), edit);
        } else {
            edit = new TDateEdit(&window);
        }
        edit->setText(QStringLiteral("31.02.2026"));
        QVERIFY(edit->isWrong());
        test::MessageRecorder messages;
        QVERIFY(!AcceptTypedDate(edit, caller));
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.lastText(), message);
        QCOMPARE(edit->text(), QStringLiteral("31.02.2026"));
    }

    // The hint shows a text that does not fit; an edit's text must be more than 10 pixels wider
    // than its text area.
    // Ctrl+F1 in a read-only box or on its button (where the box puts the focus) presses the
    // button once, even when two boxes share it; the window's own Ctrl+F1 does not run there, but
    // still runs elsewhere.
    void pickerButtonTakesCtrlF1() {
        QWidget window;
        auto* layout = new QFormLayout(&window);
        auto* other = new QLineEdit(&window);
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        auto* button = new QToolButton(&window);
        for (QLineEdit* e : {first, second})
            e->setReadOnly(true);
        layout->addRow(other);
        layout->addRow(first);
        layout->addRow(second, button);
        PickerField(first, button);
        PickerField(second, button);
        int pressed = 0, windowPick = 0;
        QObject::connect(button, &QToolButton::clicked, [&] { ++pressed; });
        auto* pick = new QAction(&window);
        pick->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
        pick->setShortcutContext(Qt::WindowShortcut);
        window.addAction(pick);
        QObject::connect(pick, &QAction::triggered, [&] { ++windowPick; });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        for (QWidget* at : std::initializer_list<QWidget*>{button, first, second}) {
            pressed = windowPick = 0;
            QTest::keyClick(at, Qt::Key_F1, Qt::ControlModifier);
            QCOMPARE(pressed, 1);
            QCOMPARE(windowPick, 0);
        }
        pressed = windowPick = 0;
        other->setFocus();
        QTest::keyClick(other, Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(pressed, 0);
        QCOMPARE(windowPick, 1);
        // a disabled button is not pressed
        button->setEnabled(false);
        pressed = 0;
        QTest::keyClick(first, Qt::Key_F1, Qt::ControlModifier);
        QCOMPARE(pressed, 0);
    }

    void cutTextHints() {
        TComboBoxPatch patch;
        QVERIFY_THROWS_EXCEPTION(EComboBoxPatchException, TComboBoxPatch second);
        QVERIFY(patch.Active());

        QLineEdit edit;
        edit.setFixedWidth(120);
        edit.show();
        const int area = edit.contentsRect().marginsRemoved(edit.textMargins()).width();
        // Texts of known widths: extend until the width passes the mark.
        auto textOfWidth = [&](int atLeast) {
            QString t;
            while (edit.fontMetrics().horizontalAdvance(t) < atLeast)
                t += u'ш';
            return t;
        };
        edit.setText(textOfWidth(area + 11));
        QCOMPARE(patch.HintFor(&edit, QPoint(5, 5)), edit.text());
        QString shortText = QStringLiteral("Кам'янець");
        while (edit.fontMetrics().horizontalAdvance(shortText) > area + 10)
            shortText.chop(1);
        edit.setText(shortText);
        QVERIFY(patch.HintFor(&edit, QPoint(5, 5)).isEmpty());
        patch.SetAlwaysShowHint(true);
        QCOMPARE(patch.HintFor(&edit, QPoint(5, 5)), shortText);
        patch.SetAlwaysShowHint(false);

        QListWidget list;
        list.setFixedWidth(80);
        list.addItem(QStringLiteral("Кам'янець-Подільська міська лікарня"));
        list.addItem(QStringLiteral("ЦРЛ"));
        list.show();
        const QRect first = list.visualItemRect(list.item(0));
        const QRect second = list.visualItemRect(list.item(1));
        QCOMPARE(patch.HintFor(list.viewport(), first.center()), list.item(0)->text());
        QVERIFY(patch.HintFor(list.viewport(), second.center()).isEmpty());

        patch.SetActive(false);
        QVERIFY(!patch.Active());
    }

    void groupRows() {
        TMemoryRows rows = {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}, {QStringLiteral("a"), 3},
                            {QStringLiteral("C"), 4}, {QStringLiteral("b"), 5}, {QVariant(), 6}, {QVariant(), 7}};
        QVERIFY(GroupMemoryDataByField(rows, 0));
        QCOMPARE(column(rows, 0), QStringList({"A", "a", "B", "b", "C", "<null>", "<null>"}));
        QCOMPARE(column(rows, 1), QStringList({"1", "3", "2", "5", "4", "6", "7"}));
        QVERIFY(!GroupMemoryDataByField(rows, 0)); // grouped already
    }

    void sortRows() {
        TMemoryRows rows = {{QStringLiteral("Б"), 2}, {QVariant(), 9}, {QStringLiteral("а"), 5},
                            {QStringLiteral("Б"), 1}, {QStringLiteral("А"), 3}};
        TMemoryRows unchanged = rows;
        SortMemoryData(unchanged, {}, true);
        QCOMPARE(unchanged, rows);
        SortMemoryData(rows, {{0, true}, {1, false}}, true);
        QCOMPARE(column(rows, 0).first(), QStringLiteral("<null>")); // nulls first when ascending
        QCOMPARE(column(rows, 0).mid(3), QStringList({"Б", "Б"}));
        QCOMPARE(column(rows, 1).mid(3), QStringList({"2", "1"})); // the second field decides between equals
        SortMemoryData(rows, {{0, false}}, true);
        QCOMPARE(column(rows, 0).last(), QStringLiteral("<null>"));
        TMemoryRows empty;
        SortMemoryData(empty, {{0, true}}, true);
        QVERIFY(empty.isEmpty());
    }
};

VC_TEST_MAIN(TstWidgets)
#include "tst_widgets.moc"

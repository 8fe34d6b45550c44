// The generic list and editor windows over a test table: new, copy, edit and delete with the
// record rights, the filters, picker and multi-select modes, the editor's required fields and
// database errors, and the stored layout.
#include "core/tests/support/TestMain.h"
#include "ShellTestSupport.h"

#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/RecordRights.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/SchemaCopyTest.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/PlainDictionaries.h"
#include "shell/framework/ShellHooks.h"
#include "shell/framework/TableEditForm.h"
#include "shell/framework/TableListForm.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/TypingPause.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTest>

using namespace vc;

namespace {

// A dictionary of the test: codes, a required name, a statistics number that must be positive
// (a constraint of the database) and a date.
TTableDef kindDef(TAddRight right = TAddRight::Always, bool multi = false) {
    TTableDef d;
    d.name = multi ? QStringLiteral("TFormDic_TestKindMulti") : QStringLiteral("TFormDic_TestKind");
    d.editorName = d.name + QStringLiteral("Ed");
    d.caption = QStringLiteral("Види для перевірки");
    d.table = QStringLiteral("T_KIND");
    d.codeField = QStringLiteral("T_KIND_ID");
    d.addRight = right;
    d.baseSql = multi ? QStringLiteral("select 0 as isselect, t_kind.* from t_kind ") : QStringLiteral("select * from t_kind ");
    d.rangeFormat = QStringLiteral("where (t_kind_id>=%D and t_kind_id<=%D) ");
    d.nameFormat = QStringLiteral("and (upper(nazva COLLATE WIN1251_UA) like upper(%S COLLATE WIN1251_UA)) ");
    d.multiSelect = multi;
    d.columns = {{QStringLiteral("T_KIND_ID"), QStringLiteral("Код"), 80},
                 {QStringLiteral("NAZVA"), QStringLiteral("Назва"), 200},
                 {QStringLiteral("KOD"), QStringLiteral("Код статистики"), 60},
                 {QStringLiteral("DATE_V"), QStringLiteral("Дата"), 80, QStringLiteral("dd.MM.yyyy")}};
    d.fields = {TFieldDef::code(QStringLiteral("T_KIND_ID"), QStringLiteral("Код")),
                TFieldDef::text(QStringLiteral("NAZVA"), QStringLiteral("Назва"), 0, true),
                TFieldDef::of(TFieldKind::Integer, QStringLiteral("KOD"), QStringLiteral("Код статистики")),
                TFieldDef::of(TFieldKind::Date, QStringLiteral("DATE_V"), QStringLiteral("Дата"))};
    return d;
}

const TTableDef& browseDef() {
    static const TTableDef d = kindDef();
    return d;
}
const TTableDef& generalDef() {
    static const TTableDef d = [] {
        TTableDef g = kindDef(TAddRight::General);
        g.name = QStringLiteral("TFormDic_TestKindGeneral");
        return g;
    }();
    return d;
}
// The same with a lookup field into the housing dictionary.
const TTableDef& lookupDef() {
    static const TTableDef d = [] {
        TTableDef l = kindDef();
        l.name = QStringLiteral("TFormDic_TestKindLookup");
        l.fields.append(TFieldDef::lookupOf(QStringLiteral("GITLO_ID"), QStringLiteral("Житло"), &FormDic_Gitlo()));
        return l;
    }();
    return d;
}
const TTableDef& multiDef() {
    static const TTableDef d = kindDef(TAddRight::Always, true);
    return d;
}
const TTableDef& multiLookupDef() {
    static const TTableDef d = [] {
        TTableDef l = kindDef(TAddRight::Always, true);
        l.name = QStringLiteral("TFormDic_TestKindMultiLookup");
        l.fields.append(TFieldDef::lookupOf(QStringLiteral("GITLO_ID"), QStringLiteral("Житло"), &FormDic_Gitlo()));
        return l;
    }();
    return d;
}

// The test list with filter controls of its own: a date box (the date of the row) and a combo box
// made editable only after it was put into the panel (the statistics code).
class TKindListWithOwnFilters : public TTableListForm {
public:
    TKindListWithOwnFilters() : TTableListForm(browseDef()) {
        date = new TDateEdit;
        date->setObjectName(QStringLiteral("DateEditKind"));
        AddFilterControl(new QLabel(QStringLiteral("Дата")), date);
        code = new QComboBox;
        code->setObjectName(QStringLiteral("ComboBoxCode"));
        AddFilterControl(new QLabel(QStringLiteral("Код статистики")), code);
        code->setEditable(true);
        connect(date, &TDateEdit::dateChanged, this, [this] { FilterControlChanged(); });
        connect(code, &QComboBox::editTextChanged, this, [this] { FilterControlChanged(); });
    }
    TDateEdit* date;
    QComboBox* code;

protected:
    void AddFilterConditions(TFilterStatement& st) const override {
        if (date->date().isValid()) {
            st.sql += QStringLiteral(" and (date_v = :FILTER_DATE)");
            st.params.insert(QStringLiteral("FILTER_DATE"), date->date());
        }
        bool number = false;
        if (const int kod = code->currentText().toInt(&number); number) {
            st.sql += QStringLiteral(" and (kod = :FILTER_KOD)");
            st.params.insert(QStringLiteral("FILTER_KOD"), kod);
        }
    }
};

// Ctrl+F1 in the editor's housing field; the picker that opens chooses the housing `code`.
void pickHousing(TTableEditForm* ed, TLookupEdit* lookup, int code) {
    test::OnNextModal([code](QWidget* p) {
        auto* picker = qobject_cast<TTableListForm*>(p);
        if (!picker)
            return;
        picker->d_s().locate(QStringList{QStringLiteral("DIC_GITLO_ID")}, QVariantList{code});
        QTest::keyClick(picker->RxDBGrid1(), Qt::Key_Return);
    }, ed);
    lookup->nameEdit()->setFocus();
    QTest::keyClick(lookup->nameEdit(), Qt::Key_F1, Qt::ControlModifier);
}

QStringList gridNames(TTableListForm& list) {
    QStringList out;
    QAbstractItemModel* m = list.RxDBGrid1()->model();
    const int column = list.Def().multiSelect ? 2 : 1;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, column).data().toString();
    return out;
}

} // namespace

class TstTableWindows : public test::SchemaCopyTest {
    Q_OBJECT

    db::Database* m_db = nullptr;
    db::Transaction* m_tr = nullptr;

    QVariant committed(const QString& sql, const QVariantMap& params = {}) { return test::SelectValue(*m_db, sql, params); }
    int kindCount() { return committed(QStringLiteral("select count(*) from t_kind")).toInt(); }

    // The list shown and active, as the user sees it.
    void showList(TTableListForm& list) {
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&list));
    }
    bool locate(TTableListForm& list, int code) {
        return list.d_s().locate(QStringList{QStringLiteral("T_KIND_ID")}, QVariantList{code});
    }

private slots:
    void initTestCase() {
        QVERIFY(useWorkFolder());
        test::KeepWindowLayoutsIn(m_home);
        // The data module registers its connection and default transaction with the program.
        m_db = &attachSchemaCopy();
        m_tr = &m_data->pFIBTransaction1();
        m_db->executeImmediate(*m_tr, QStringLiteral(
            "create table T_KIND (T_KIND_ID integer not null, NAZVA varchar(100) not null, KOD integer, "
            "DATE_V date, GITLO_ID integer, C_USER varchar(32), C_DATE timestamp, P_USER varchar(32), P_DATE timestamp, "
            "constraint PK_T_KIND primary key (T_KIND_ID), constraint CHK_T_KIND_KOD check (KOD is null or KOD > 0))"));
        m_tr->commit();
        db::Query q(*m_db, *m_tr);
        q.prepare(QStringLiteral("update prg_tuning set pa_obl = 3, pa_nom_u = 45"));
        q.execute();
        q.prepare(QStringLiteral("insert into t_kind (t_kind_id, nazva, kod) values (:id, :name, :kod)"));
        const QList<std::tuple<int, QString, int>> rows = {
            {1, QStringLiteral("Місто"), 10},
            {2, QStringLiteral("Кам'янець-Подільський"), 20},
            {3, QStringLiteral("Село"), 30},
            {930450005, QStringLiteral("Власний запис"), 40},
        };
        for (const auto& [id, name, kod] : rows) {
            q.setParam(QStringLiteral("id"), id);
            q.setParam(QStringLiteral("name"), name);
            q.setParam(QStringLiteral("kod"), kod);
            q.execute();
        }
        q.prepare(QStringLiteral("update t_kind set gitlo_id = 4 where t_kind_id = 3"));
        q.execute();
        m_tr->commit();
        InstallShellHooks();
        SetWorkingDateSource([] { return QDate(2024, 3, 15); });
    }
    void cleanupTestCase() {
        RemoveShellHooks();
        SetWorkingDateSource(nullptr);
        m_data.reset();
    }
    void init() {
        AllowSystemCodes = false;
        AllowPrefixedCodes = false;
    }

    // F7 opens the editor on a new row with a local code shown by its last four digits; Ctrl+F7
    // puts the working date into the date field; F2 saves, and the grid shows the new row as
    // its current one.
    void newRecordIsSavedAndSelected() {
        test::MessageRecorder messages;
        TTableListForm list(browseDef());
        QAbstractItemModelTester tester(list.RxDBGrid1()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        showList(list);
        QCOMPARE(list.d_s().recordCount(), 4);
        QVERIFY(list.Action(QStringLiteral("NewZ"))->isEnabled());

        QString shownCode;
        bool nameFocused = false;
        QDate dateAfterKey;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TTableEditForm*>(w);
            if (!ed)
                return;
            shownCode = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("T_KIND_ID")))->text();
            auto* name = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")));
            nameFocused = ed->focusWidget() == name;
            test::TypeText(name, QStringLiteral("Нова категорія"));
            auto* date = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("DATE_V")));
            date->setFocus();
            QTest::keyClick(date, Qt::Key_F7, Qt::ControlModifier);
            dateAfterKey = date->date();
            QTest::keyClick(name, Qt::Key_F2);
        }, &list);
        QTest::keyClick(list.RxDBGrid1(), Qt::Key_F7);

        QCOMPARE(shownCode, QStringLiteral("6")); // max + 1 of the own codes (930450005 is there)
        QVERIFY(nameFocused);
        QCOMPARE(dateAfterKey, QDate(2024, 3, 15));
        QVERIFY(messages.requests.isEmpty());
        QCOMPARE(committed(QStringLiteral("select nazva from t_kind where t_kind_id = 930450006")).toString(),
                 QStringLiteral("Нова категорія"));
        QCOMPARE(committed(QStringLiteral("select date_v from t_kind where t_kind_id = 930450006")).toDate(),
                 QDate(2024, 3, 15));
        QCOMPARE(list.d_s().recordCount(), 5);
        QCOMPARE(list.d_s().asInt(QStringLiteral("T_KIND_ID")), 930450006);
        const QModelIndex current = list.RxDBGrid1()->currentIndex();
        QCOMPARE(current.row(), list.d_s().currentRow());
        QCOMPARE(list.RxDBGrid1()->model()->index(current.row(), 1).data().toString(), QStringLiteral("Нова категорія"));
    }

    // F5 copies the current record under a new code (here with the switch for prefixed codes,
    // which shows codes whole).
    void copyMakesNewRecord() {
        test::MessageRecorder messages;
        AllowPrefixedCodes = true;
        TTableListForm list(browseDef());
        showList(list);
        QVERIFY(list.Action(QStringLiteral("CopyZ"))->isEnabled());
        QVERIFY(locate(list, 3));
        QString copiedName, copiedKod, code;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TTableEditForm*>(w);
            if (!ed)
                return;
            auto* name = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")));
            copiedName = name->text();
            copiedKod = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("KOD")))->text();
            code = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("T_KIND_ID")))->text();
            QTest::keyClick(name, Qt::Key_End);
            test::TypeText(name, QStringLiteral(" нове"));
            QTest::keyClick(name, Qt::Key_F2);
        }, &list);
        QTest::keyClick(list.RxDBGrid1(), Qt::Key_F5);
        QCOMPARE(copiedName, QStringLiteral("Село"));
        QCOMPARE(copiedKod, QStringLiteral("30"));
        QVERIFY2(code.size() == 9 && code.startsWith(QStringLiteral("93045")), qPrintable(code));
        QCOMPARE(committed(QStringLiteral("select kod from t_kind where nazva = :n"), {{QStringLiteral("n"), QStringLiteral("Село нове")}}).toInt(), 30);
        QCOMPARE(list.d_s().asString(QStringLiteral("NAZVA")), QStringLiteral("Село нове"));
        QVERIFY(messages.requests.isEmpty());
    }

    // A lookup field shows the name of its code; Ctrl+F1 opens the dictionary as a picker and the
    // choice goes into the field. A date typed wrong is refused with its field focused.
    void lookupFieldAndWrongDate() {
        test::MessageRecorder messages;
        AllowSystemCodes = true; // record 3 has a system code
        TTableListForm list(lookupDef());
        showList(list);
        QVERIFY(locate(list, 3));
        QString before, after;
        QVariant value;
        bool dateRefused = false;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TTableEditForm*>(w);
            if (!ed)
                return;
            auto* lookup = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("GITLO_ID")));
            before = lookup->displayName();
            pickHousing(ed, lookup, 7);
            after = lookup->displayName();
            value = lookup->value();

            auto* date = qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("DATE_V")));
            date->setText(QStringLiteral("31.02.2020"));
            QTest::keyClick(lookup->nameEdit(), Qt::Key_F2);
            dateRefused = ed->isVisible() && ed->focusWidget() == date;
            date->clearDate();
            QTest::keyClick(lookup->nameEdit(), Qt::Key_F2);
        }, &list);
        QTest::keyClick(list.RxDBGrid1(), Qt::Key_F4);
        QCOMPARE(before, QStringLiteral("гуртожиток"));
        QCOMPARE(after, QStringLiteral("службове житло"));
        QCOMPARE(value.toInt(), 7);
        QVERIFY(dateRefused);
        QVERIFY(messages.saw(QStringLiteral("Некоректна дата")));
        QCOMPARE(committed(QStringLiteral("select gitlo_id from t_kind where t_kind_id = 3")).toInt(), 7);
    }

    // F4 on an own record opens the editor; Esc closes it with nothing stored. A system record
    // cannot be edited without the switches.
    void editIsCancelledByEsc() {
        test::MessageRecorder messages;
        TTableListForm list(browseDef());
        showList(list);
        QVERIFY(locate(list, 930450005));
        bool opened = false;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TTableEditForm*>(w);
            if (!ed)
                return;
            opened = true;
            auto* name = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")));
            test::TypeText(name, QStringLiteral(" змінено"));
            QTest::keyClick(name, Qt::Key_Escape);
        }, &list);
        QTest::keyClick(list.RxDBGrid1(), Qt::Key_F4);
        QVERIFY(opened);
        QCOMPARE(list.d_s().state(), db::DataSetState::Browse);
        QCOMPARE(list.d_s().asString(QStringLiteral("NAZVA")), QStringLiteral("Власний запис"));
        QCOMPARE(committed(QStringLiteral("select nazva from t_kind where t_kind_id = 930450005")).toString(),
                 QStringLiteral("Власний запис"));

        QVERIFY(QTest::qWaitForWindowActive(&list)); // the list has the keys again
        QVERIFY(locate(list, 1));
        QTest::keyClick(list.RxDBGrid1(), Qt::Key_F4);
        QVERIFY(messages.saw(QStringLiteral("Ви не маєте прав для зміни цього запису!")));
        QCOMPARE(list.d_s().state(), db::DataSetState::Browse);
    }

    // F8 asks; "Ні" keeps the record, "Так" deletes it.
    void deleteAsksAndDeletes() {
        test::MessageRecorder messages;
        TTableListForm list(browseDef());
        showList(list);
        const int before = kindCount();
        QVERIFY(locate(list, 930450005));
        messages.answers = {mrNo};
        QTest::keyClick(list.RxDBGrid1(), Qt::Key_F8);
        QVERIFY(messages.saw(QStringLiteral("Ви дійсно бажаєте вилучити цей запис?")));
        QCOMPARE(kindCount(), before);
        QTest::keyClick(list.RxDBGrid1(), Qt::Key_F8);
        QCOMPARE(kindCount(), before - 1);
        QVERIFY(!committed(QStringLiteral("select 1 from t_kind where t_kind_id = 930450005")).isValid());
        QCOMPARE(list.RxDBGrid1()->model()->rowCount(), before - 1);
        QCOMPARE(list.RxDBGrid1()->currentIndex().row(), list.d_s().currentRow());
    }

    // F12 filters by the code range and by the beginning of the name (an apostrophe included,
    // and a text that would be SQL finds nothing and harms nothing); F9 cancels.
    void filtersByCodeAndName() {
        test::MessageRecorder messages;
        TTableListForm list(browseDef());
        showList(list);
        const int all = list.d_s().recordCount();
        list.AutoBox()->setChecked(false);
        list.CodeFromEdit()->setValue(2);
        list.CodeToEdit()->setValue(3);
        QCOMPARE(list.d_s().recordCount(), all); // "авто" off: nothing yet
        QTest::keyClick(list.RxDBGrid1(), Qt::Key_F12);
        QCOMPARE(gridNames(list), QStringList({QStringLiteral("Кам'янець-Подільський"), QStringLiteral("Село")}));

        list.CodeFromEdit()->setValue(5);
        list.CodeToEdit()->setValue(3);
        QTest::keyClick(list.RxDBGrid1(), Qt::Key_F12);
        QCOMPARE(list.d_s().recordCount(), 0);

        QTest::keyClick(list.RxDBGrid1(), Qt::Key_F9);
        QCOMPARE(list.CodeFromEdit()->value(), 0);
        QCOMPARE(list.CodeToEdit()->value(), 999999999);
        QCOMPARE(list.d_s().recordCount(), all);

        list.NameEdit()->setText(QStringLiteral("кам'"));
        QTest::keyClick(list.RxDBGrid1(), Qt::Key_F12);
        QCOMPARE(gridNames(list), QStringList({QStringLiteral("Кам'янець-Подільський")}));

        list.NameEdit()->setText(QStringLiteral("'; delete from t_kind; --"));
        QTest::keyClick(list.RxDBGrid1(), Qt::Key_F12);
        QCOMPARE(list.d_s().recordCount(), 0);
        QCOMPARE(kindCount(), all);
        QVERIFY(messages.requests.isEmpty());

        // With "авто" ticked a change filters once the typing pauses.
        list.AutoBox()->setChecked(true);
        list.NameEdit()->setText(QStringLiteral("МІС"));
        QTRY_COMPARE(gridNames(list), QStringList({QStringLiteral("Місто")}));
    }

    // Enter in a filter control a window added of its own (a date box, the line edit of a combo
    // box made editable later) moves on and, with "авто" ticked, filters at once; without "авто"
    // it only moves on.
    void enterInOwnFilterControls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("дата, авто") << QStringLiteral("DateEditKind") << true;
        QTest::newRow("дата, без авто") << QStringLiteral("DateEditKind") << false;
        QTest::newRow("список з рядком, авто") << QStringLiteral("ComboBoxCode") << true;
        QTest::newRow("список з рядком, без авто") << QStringLiteral("ComboBoxCode") << false;
    }
    void enterInOwnFilterControls() {
        QFETCH(QString, control);
        QFETCH(bool, automatic);
        test::MessageRecorder messages;
        db::Transaction tr(*m_db);
        m_db->executeImmediate(tr, QStringLiteral("update t_kind set date_v = null"));
        m_db->executeImmediate(tr, QStringLiteral("update t_kind set date_v = '2020-05-04' where t_kind_id = 1"));
        tr.commit();
        TKindListWithOwnFilters list;
        showList(list);
        list.AutoBox()->setChecked(automatic);
        const QStringList all = gridNames(list);
        QVERIFY(all.contains(QStringLiteral("Місто")) && all.size() > 1);
        // the value set quietly: only Enter may filter
        QWidget* box = nullptr;
        if (control == list.date->objectName()) {
            const QSignalBlocker quiet(list.date);
            list.date->setDate(QDate(2020, 5, 4));
            box = list.date;
        } else {
            QVERIFY(list.code->lineEdit());
            const QSignalBlocker quiet(list.code);
            const QSignalBlocker quietLine(list.code->lineEdit());
            list.code->lineEdit()->setText(QStringLiteral("10"));
            box = list.code->lineEdit();
        }
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        const int runs = list.FilterPause()->RunCount();
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!box->hasFocus()); // moved on
        QCOMPARE(gridNames(list), automatic ? QStringList{QStringLiteral("Місто")} : all);
        QCOMPARE(list.FilterPause()->RunCount(), runs);
        QVERIFY(messages.requests.isEmpty());
    }

    // Typing into the name filter with "авто" on: every key stays in the field, the field keeps
    // the focus and the caret, and the list is filtered once, after the typing pauses.
    void autoFilterWaitsForTypingPause() {
        test::MessageRecorder messages;
        TTableListForm list(browseDef());
        showList(list);
        QVERIFY(list.AutoBox()->isChecked());
        const int runsBefore = list.FilterPause()->RunCount();
        list.NameEdit()->setFocus();
        QTRY_VERIFY(list.NameEdit()->hasFocus());
        const QString word = QStringLiteral("Кам'янець");
        for (const QChar c : word) {
            QTest::sendKeyEvent(QTest::Click, list.NameEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
            QCoreApplication::processEvents();
        }
        QCOMPARE(list.NameEdit()->text(), word);
        QTRY_COMPARE(list.FilterPause()->RunCount(), runsBefore + 1);
        QCOMPARE(gridNames(list), QStringList({QStringLiteral("Кам'янець-Подільський")}));
        QVERIFY(list.NameEdit()->hasFocus());
        QCOMPARE(list.NameEdit()->cursorPosition(), int(word.size()));
        // More typing after the pause filters again, once.
        test::TypeText(list.NameEdit(), QStringLiteral("-П"));
        QTRY_COMPARE(list.FilterPause()->RunCount(), runsBefore + 2);
        QCOMPARE(list.NameEdit()->text(), word + QStringLiteral("-П"));
        QVERIFY(messages.requests.isEmpty());
    }

    // A picker starts on the record the caller's field names, and returns the chosen record's
    // code and name; closed with Esc it returns nothing.
    void pickerReturnsIdAndName() {
        test::MessageRecorder messages;
        QString startName;
        test::OnNextModal([&](QWidget* w) {
            auto* l = qobject_cast<TTableListForm*>(w);
            if (!l)
                return;
            startName = l->d_s().asString(QStringLiteral("NAZVA"));
            l->d_s().locate(QStringList{QStringLiteral("T_KIND_ID")}, QVariantList{3});
            QTest::keyClick(l->RxDBGrid1(), Qt::Key_Return);
        });
        const TPickResult r = TTableListForm::Pick(browseDef(), QStringLiteral("Кам"));
        QCOMPARE(startName, QStringLiteral("Кам'янець-Подільський"));
        QVERIFY(r.chosen);
        QCOMPARE(r.id, 3);
        QCOMPARE(r.name, QStringLiteral("Село"));
        QCOMPARE(RegisterState::instance().SelectedRecordId, 3);

        test::OnNextModal([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        const TPickResult none = TTableListForm::Pick(browseDef(), QStringLiteral("Село"));
        QVERIFY(!none.chosen);
        QCOMPARE(RegisterState::instance().SelectedRecordId, picker::NothingChosen);
    }

    // Multi-select: the rows carry check boxes (the caller's names ticked); "Вибрати" returns
    // the names ticked.
    void multiSelectReturnsNames() {
        test::MessageRecorder messages;
        bool boxesShown = false;
        test::OnNextModal([&](QWidget* w) {
            auto* l = qobject_cast<TTableListForm*>(w);
            if (!l)
                return;
            QAbstractItemModelTester tester(l->RxDBGrid1()->model(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
            QTableView* grid = l->RxDBGrid1();
            boxesShown = !grid->isColumnHidden(0) && grid->horizontalHeader()->visualIndex(0) == 0;
            l->d_s().locate(QStringList{QStringLiteral("T_KIND_ID")}, QVariantList{1});
            grid->setCurrentIndex(grid->model()->index(l->d_s().currentRow(), 0));
            QTest::keyClick(grid, Qt::Key_Space); // ticks "Місто"
            l->Action(QStringLiteral("SelectZ"))->trigger();
        });
        const auto names = TTableListForm::PickMany(multiDef(), {QStringLiteral("Село")});
        QVERIFY(boxesShown);
        QVERIFY(names.has_value());
        QCOMPARE(*names, QStringList({QStringLiteral("Село"), QStringLiteral("Місто")}));

        test::OnNextModal([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QVERIFY(!TTableListForm::PickMany(multiDef(), {QStringLiteral("Село")}).has_value());
    }

    // A picker opened inside a picker (by the lookup field of its editor) chooses a record, the
    // editor is cancelled and the outer list closed without "Вибрати": the outer list has chosen
    // nothing, and the shared values say so.
    void innerPickerChoiceIsNotTheOuterOne_data() {
        QTest::addColumn<bool>("many");
        QTest::addColumn<int>("closeKey");
        QTest::newRow("один, Esc") << false << int(Qt::Key_Escape);
        QTest::newRow("кілька, Esc") << true << int(Qt::Key_Escape);
        QTest::newRow("один, закрито") << false << 0;
    }
    void innerPickerChoiceIsNotTheOuterOne() {
        QFETCH(bool, many);
        QFETCH(int, closeKey);
        test::MessageRecorder messages;
        AllowSystemCodes = true; // record 2 has a system code
        QVariant innerChoice;
        bool ready = false;
        test::OnNextModal([&](QWidget* w) {
            auto* outer = qobject_cast<TTableListForm*>(w);
            if (!outer)
                return;
            ready = locate(*outer, 2) && QTest::qWaitForWindowActive(outer);
            test::OnNextModal([&](QWidget* e) {
                auto* ed = qobject_cast<TTableEditForm*>(e);
                if (!ed)
                    return;
                auto* lookup = qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("GITLO_ID")));
                QVERIFY(QTest::qWaitForWindowActive(ed));
                pickHousing(ed, lookup, 7);
                innerChoice = lookup->value();
                ed->reject();
            }, outer);
            if (ready)
                QTest::keyClick(outer->RxDBGrid1(), Qt::Key_F4);
            if (closeKey)
                QTest::keyClick(outer->RxDBGrid1(), Qt::Key(closeKey));
            else
                outer->close();
        });
        if (many) {
            QVERIFY(!TTableListForm::PickMany(multiLookupDef(), {QStringLiteral("Село")}).has_value());
        } else {
            const TPickResult r = TTableListForm::Pick(lookupDef(), QStringLiteral("Місто"));
            QVERIFY(!r.chosen);
            QCOMPARE(r.id, -1);
            QCOMPARE(RegisterState::instance().SelectedRecordName, QStringLiteral("Місто"));
        }
        QVERIFY(ready);
        QCOMPARE(innerChoice.toInt(), 7); // the inner picker did choose
        QCOMPARE(RegisterState::instance().SelectedRecordId, picker::NothingChosen);
        QCOMPARE(committed(QStringLiteral("select gitlo_id from t_kind where t_kind_id = 2")).toInt(), 0);
    }

    // The grid's models stay consistent through filtering, ticking and sorting.
    void gridModelsUnderTester() {
        test::MessageRecorder messages;
        TTableListForm list(multiDef());
        list.SetMultiSelect(true);
        QAbstractItemModelTester tester(list.RxDBGrid1()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        showList(list);
        QAbstractItemModel* model = list.RxDBGrid1()->model();
        QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(list.MultiSelectList().size(), 1);
        QCOMPARE(model->index(0, 2).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        QVERIFY(!model->setData(model->index(0, 2), QStringLiteral("x"))); // the grid edits nothing
        list.NameEdit()->setText(QStringLiteral("с"));
        QTRY_COMPARE(gridNames(list), QStringList({QStringLiteral("Село"), QStringLiteral("Село нове")}));
        list.CancelFilter();
        emit list.RxDBGrid1()->horizontalHeader()->sectionClicked(2); // sort on the names
        QStringList sorted = gridNames(list);
        QCOMPARE(sorted.first(), QStringLiteral("Кам'янець-Подільський"));
        emit list.RxDBGrid1()->horizontalHeader()->sectionClicked(2); // and back
        QCOMPARE(gridNames(list).last(), QStringLiteral("Кам'янець-Подільський"));
        emit list.RxDBGrid1()->horizontalHeader()->sectionClicked(0); // the boxes: refused
        QCOMPARE(gridNames(list).last(), QStringLiteral("Кам'янець-Подільський"));
        list.SetMultiSelectList({});
        QVERIFY(!list.IsAllSelected());
    }

    // Without the right to add, New and Copy are disabled, and the command itself checks again.
    void noAddRightNoNewRecord() {
        test::MessageRecorder messages;
        TTableListForm list(generalDef());
        showList(list);
        QVERIFY(!list.Action(QStringLiteral("NewZ"))->isEnabled());
        QVERIFY(!list.Action(QStringLiteral("CopyZ"))->isEnabled());
        const int rows = list.d_s().recordCount();
        // The keys of the disabled commands say why nothing happens, from any control.
        QTest::keyClick(list.RxDBGrid1(), Qt::Key_F7);
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.lastText(), QStringLiteral("Відсутні права на додавання записів"));
        QTest::keyClick(list.NameEdit(), Qt::Key_F5);
        QCOMPARE(messages.requests.size(), 2);
        QCOMPARE(messages.lastText(), QStringLiteral("Відсутні права на додавання записів"));
        messages.clear();
        QVERIFY(!list.NewRecord());
        QVERIFY(messages.saw(QStringLiteral("Відсутні права на додавання записів")));
        QCOMPARE(list.d_s().recordCount(), rows);
        QCOMPARE(list.d_s().state(), db::DataSetState::Browse);
    }

    // A required field left empty: F2 refuses and puts the focus there; Esc then drops the row.
    void requiredFieldRefusesSave() {
        test::MessageRecorder messages;
        TTableListForm list(browseDef());
        showList(list);
        const int rows = list.d_s().recordCount();
        bool stayedOpen = false, focused = false;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TTableEditForm*>(w);
            if (!ed)
                return;
            QWidget* name = ed->Editor(QStringLiteral("NAZVA"));
            auto* kod = ed->Editor(QStringLiteral("KOD"));
            kod->setFocus();
            QTest::keyClick(kod, Qt::Key_F2);
            stayedOpen = ed->isVisible();
            focused = ed->focusWidget() == name;
            QTest::keyClick(ed->focusWidget(), Qt::Key_Escape);
        }, &list);
        list.Action(QStringLiteral("NewZ"))->trigger();
        QVERIFY(stayedOpen);
        QVERIFY(focused);
        QVERIFY(messages.saw(QStringLiteral("Ви заповнили не всі необхідні поля")));
        QCOMPARE(list.d_s().recordCount(), rows);
        QCOMPARE(kindCount(), rows);
    }

    // A value the database refuses: the error handler's text, the focus on the field, the editor
    // open and the code shown short again.
    void databaseErrorFocusesField() {
        test::MessageRecorder messages;
        TTableListForm list(browseDef());
        showList(list);
        const int rows = kindCount();
        bool stayedOpen = false, focused = false;
        QString codeAfter;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TTableEditForm*>(w);
            if (!ed)
                return;
            auto* name = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("NAZVA")));
            auto* kod = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("KOD")));
            test::TypeText(name, QStringLiteral("Перевірка"));
            QTest::keyClicks(kod, QStringLiteral("-5"));
            name->setFocus();
            QTest::keyClick(name, Qt::Key_F2);
            stayedOpen = ed->isVisible();
            focused = ed->focusWidget() == kod;
            codeAfter = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("T_KIND_ID")))->text();
            ed->reject();
        }, &list);
        list.Action(QStringLiteral("NewZ"))->trigger();
        QVERIFY(messages.saw(QStringLiteral("Невірне значення")));
        QVERIFY(stayedOpen);
        QVERIFY(focused);
        QVERIFY2(codeAfter.size() <= 4, qPrintable(codeAfter));
        QCOMPARE(kindCount(), rows);
        QCOMPARE(list.d_s().state(), db::DataSetState::Browse);
    }

    // The window size, the column order and widths and the tool bar switch come back when the
    // list is opened again.
    void layoutSurvivesReopening() {
        test::MessageRecorder messages;
        {
            TTableListForm list(browseDef());
            showList(list);
            // wider than the least the filter row needs (its name box keeps room for a name)
            list.resize(std::max(760, list.minimumSizeHint().width() + 20), 500);
            QHeaderView* h = list.RxDBGrid1()->horizontalHeader();
            h->moveSection(h->visualIndex(1), 0);
            h->resizeSection(2, 155);
            list.Action(QStringLiteral("VidPanelZ"))->setChecked(false);
            list.reject();
        }
        TTableListForm again(browseDef());
        showList(again);
        QCOMPARE(again.size(), QSize(std::max(760, again.minimumSizeHint().width() + 20), 500));
        QHeaderView* h = again.RxDBGrid1()->horizontalHeader();
        QCOMPARE(h->visualIndex(1), 0);
        QCOMPARE(h->sectionSize(2), 155);
        QVERIFY(!again.Action(QStringLiteral("VidPanelZ"))->isChecked());
        QVERIFY(!again.findChild<QToolBar*>(QStringLiteral("ActionToolBar1"))->isVisible());
    }

    // The three plain dictionaries are descriptions only: their lists open on the seeded rows
    // with the add right of their kind.
    void plainDictionaries_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("canAdd");
        QTest::newRow("housing") << "TFormDic_Gitlo" << false;
        QTest::newRow("conditions") << "TFormDic_Shkidl" << false;
        QTest::newRow("issuer") << "TFormDic_Vidavnik" << true;
    }
    void plainDictionaries() {
        QFETCH(QString, name);
        QFETCH(bool, canAdd);
        RegisterPlainDictionaries();
        const TTableDef* def = FindTableDef(name);
        QVERIFY(def);
        TTableListForm list(*def);
        showList(list);
        QCOMPARE(list.objectName(), name);
        QCOMPARE(list.Action(QStringLiteral("NewZ"))->isEnabled(), canAdd);
        const int rows = committed(QStringLiteral("select count(*) from ") + def->table).toInt();
        QCOMPARE(list.d_s().recordCount(), rows);
        QCOMPARE(list.RxDBGrid1()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Назва"));
    }
};

VC_TEST_MAIN(TstTableWindows)
#include "tst_tablewindows.moc"

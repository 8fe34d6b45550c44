// The family tab: a new member with the worker's surname, the questions of saving in their order
// and the focus they leave, the birth-date checks by member kind, the copy, capital first letters,
// and the three name filters.
#include "core/tests/support/TestMain.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "personnel/cardtabs/CardDictionaries.h"
#include "personnel/cardtabs/ui/FamilyTabForm.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/FieldEditors.h"
#include "shell/framework/ShellHooks.h"
#include "shell/framework/TableEditForm.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/widgets/DateEdit.h"

#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QAction>
#include <QTest>

using namespace vc;
using namespace vc::cardtabs;

class TstCardTabFamily : public QObject {
    Q_OBJECT

    test::CardTabFixture f;
    std::unique_ptr<TFormReg_Rodyna> openTab() { return f.show(std::make_unique<TFormReg_Rodyna>()); }
    static QLineEdit* line(TTableEditForm* ed, const char* field) {
        return qobject_cast<QLineEdit*>(ed->Editor(QString::fromLatin1(field)));
    }
    struct Outcome {
        bool refused = false;
        QString focused;   // the field whose editor had the focus after a refusal
        QStringList shown; // surname, name, patronymic when the editor opened
    };
    // Opens the editor with `key`, runs `fill`, presses F2 and closes a refused editor.
    Outcome edit(TCardTabForm& tab, Qt::Key key, std::function<void(TTableEditForm*)> fill) {
        Outcome out;
        test::OnNextEditor([&](TTableEditForm* ed) {
            out.shown = {line(ed, "PRIZVISCHE")->text(), line(ed, "IMYA")->text(), line(ed, "POBATKOVI")->text()};
            fill(ed);
            out.refused = !ed->SaveRecord(); // Зберегти as F2 runs it
            if (out.refused) {
                for (const TFieldDef& f : tab.Def().fields) {
                    QWidget* e = ed->Editor(f.field);
                    QWidget* at = ed->focusWidget(); // where the focus is set, active window or not
                    if (e && at && (e == at || e->isAncestorOf(at)))
                        out.focused = f.field;
                }
                ed->reject();
            }
        });
        test::PressListKey(tab, key);
        return out;
    }
    static void member(TTableEditForm* ed, int kind, const QString& name, const QString& patronymic, const QDate& birth) {
        qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_CHLEN_ROD_ID")))->setValue(kind);
        line(ed, "IMYA")->setText(name);
        line(ed, "POBATKOVI")->setText(patronymic);
        qobject_cast<TDateEdit*>(ed->Editor(QStringLiteral("NARODG_DATE")))->setDate(birth);
    }

private slots:
    void initTestCase() {
        f.create();
    }
    void cleanupTestCase() {
        f.destroy();
    }
    void init() { f.exec(QStringLiteral("delete from reg_rodyna")); }

    // A new member starts with the worker's surname and dashes; saving asks about the first name,
    // and "Ні" leaves the editor open on it; "Так" goes on to the patronymic.
    void newMemberQuestions() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        messages.answers = {int(mrNo)};
        Outcome o = edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) {
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_CHLEN_ROD_ID")))->setValue(7);
        });
        QCOMPARE(o.shown, (QStringList{QStringLiteral("Кам'янська"), QStringLiteral("-"), QStringLiteral("-")}));
        QVERIFY(o.refused);
        QCOMPARE(o.focused, QStringLiteral("IMYA"));
        QVERIFY(messages.saw(QStringLiteral("Не заповнене ім'я!")));

        messages.clear();
        messages.answers = {int(mrYes), int(mrNo)};
        o = edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) {
            qobject_cast<TLookupEdit*>(ed->Editor(QStringLiteral("DIC_CHLEN_ROD_ID")))->setValue(7);
        });
        QVERIFY(o.refused);
        QCOMPARE(o.focused, QStringLiteral("POBATKOVI"));
        QVERIFY(f.rows(QStringLiteral("select * from reg_rodyna")).isEmpty());

        // No kind: an error, nothing asked.
        messages.clear();
        o = edit(*tab, Qt::Key_F7, [](TTableEditForm*) {});
        QVERIFY(o.refused);
        QCOMPARE(messages.requests.size(), 1);
        QVERIFY(messages.saw(QStringLiteral("Не заповнене поле \"Член родини\"!")));
    }

    // Children may not be born before the worker; parents may; a date from today on is asked
    // about; an empty date, confirmed, is stored empty.
    void birthDates_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("questions");
        const QDate beforeWorker(1980, 4, 30);
        QTest::newRow("дочка раніше працівника") << 8 << beforeWorker << QList<int>{} << false << 1;
        QTest::newRow("батько тієї ж дати") << 3 << beforeWorker << QList<int>{} << true << 0;
        QTest::newRow("сьогодні, Ні") << 7 << QDate::currentDate() << QList<int>{int(mrNo)} << false << 1;
        QTest::newRow("завтра, Так") << 7 << QDate::currentDate().addDays(1) << QList<int>{int(mrYes)} << true << 1;
        QTest::newRow("вчора") << 7 << QDate::currentDate().addDays(-1) << QList<int>{} << true << 0;
        QTest::newRow("порожня, Так") << 7 << QDate() << QList<int>{int(mrYes)} << true << 1;
    }
    void birthDates() {
        QFETCH(int, kind);
        QFETCH(QDate, birth);
        QFETCH(QList<int>, answers);
        QFETCH(bool, stored);
        QFETCH(int, questions);
        test::MessageRecorder messages;
        messages.answers = answers;
        auto tab = openTab();
        QVERIFY(tab);
        const Outcome o = edit(*tab, Qt::Key_F7, [&](TTableEditForm* ed) {
            member(ed, kind, QStringLiteral("Олег"), QStringLiteral("Петрович"), birth);
        });
        QCOMPARE(o.refused, !stored);
        QCOMPARE(messages.requests.size(), questions);
        const QStringList saved = f.rows(QStringLiteral("select dic_chlen_rod_id, narodg_date from reg_rodyna"));
        if (stored)
            QCOMPARE(saved, QStringList{QStringLiteral("%1|%2").arg(kind).arg(birth.toString(QStringLiteral("dd.MM.yyyy")))});
        else
            QVERIFY(saved.isEmpty());
    }

    // A copy takes every value, birth date included, under a new number; names get capital first
    // letters when a name box is left; the filters match by prefix in any case, apostrophes too.
    void copyCapitalsAndFilters() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        QVERIFY(!edit(*tab, Qt::Key_F7, [](TTableEditForm* ed) {
                     member(ed, 4, QStringLiteral("мар'яна"), QStringLiteral("олегівна"), QDate(1955, 2, 3));
                     Q_EMIT line(ed, "IMYA")->editingFinished(); // the name box left
                     QCOMPARE(line(ed, "IMYA")->text(), QStringLiteral("Мар'яна"));
                     QCOMPARE(line(ed, "POBATKOVI")->text(), QStringLiteral("Олегівна"));
                 }).refused);
        QVERIFY(!edit(*tab, Qt::Key_F5, [](TTableEditForm*) {}).refused);
        QCOMPARE(f.rows(QStringLiteral("select reg_rodyna_id, dic_chlen_rod_id, dic_invalidnist_id, prizvische, imya, pobatkovi, "
                                     "narodg_date, misce_rob from reg_rodyna order by reg_rodyna_id")),
                 (QStringList{QStringLiteral("1|4|999|Кам'янська|Мар'яна|Олегівна|03.02.1955|-"),
                              QStringLiteral("2|4|999|Кам'янська|Мар'яна|Олегівна|03.02.1955|-")}));
        QCOMPARE(tab->d_s().recordCount(), 2);
        tab->AutoBox()->setChecked(false);
        tab->FilterEdit(0)->setText(QStringLiteral("кА"));
        tab->ApplyFilter();
        QCOMPARE(tab->d_s().recordCount(), 2);
        tab->FilterEdit(1)->setText(QStringLiteral("мар'"));
        tab->ApplyFilter();
        QCOMPARE(tab->d_s().recordCount(), 2);
        tab->FilterEdit(2)->setText(QStringLiteral("п"));
        tab->ApplyFilter();
        QCOMPARE(tab->d_s().recordCount(), 0);
    }
};

VC_TEST_MAIN(TstCardTabFamily)
#include "tst_cardtab_family.moc"
